/*
 * Removes a work group's data from the connected data database, by kind, by company or by one
 * table the operator names. Each kind is a fixed list of tables emptied in one transaction; a
 * company's data goes through a stored procedure chosen by kind; a single table is first matched
 * against the database's own catalog. Every entry point checks the connection first and calls
 * esqueceDados before any rows go. Every failure is raised again as an sql::Error whose message
 * names the kind, company or table together with the database.
 */
#include "converter/engine/exclusoes.h"

#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "general/falhas.h"
#include "general/xxuger.h"
#include "platform/dataset/provider.h"
#include "platform/sql/connection.h"

namespace zv {
namespace exclusoes {

namespace {
// Splits on spaces and drops empty parts, so the blank that ends one concatenated literal adds no
// empty table name: "ZVTCTC ZVTCTL" gives two names.
QStringList lista(const char* nomes) {
    return QString::fromLatin1(nomes).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
}  // namespace

const TipoExclusao kParametros{
    QStringLiteral("PARAMETROS"), QStringLiteral("Confirma a EXCLUSAO dos PARAMETROS"),
    QStringLiteral("Aguarde ... Excluindo PARAMETROS ..."),
    lista("ZVTEMP ZVTEMP2 ZVTDEP ZVTDEP2 ZVTSET ZVTSET2 ZVTSEC ZVTSEC2 ZVTCEN ZVTCEN2 "
          "ZVTTOM ZVTTOM2 ZVTAGE ZVTBCO ZVTFUN ZVTFUN2 ZVTSAL ZVTSAL2 ZVTHOR ZVTINS ZVTIRF "
          "ZVTSIN ZVTSIN2 ZVTSIN3 ZVTSIN4 ZVWHIS ZVWPRT1 ZVWPRT2")};

const TipoExclusao kContabilizacao{
    QStringLiteral("CONTABILIZAÇÃO"), QStringLiteral("Deseja excluir a CONTABILIZACAO ?"),
    QStringLiteral("Aguarde ... Excluindo CONTABILIZAÇÃO ..."), lista("ZVTCTC ZVTCTL")};

const TipoExclusao kCadastros{
    QStringLiteral("CADASTROS"), QStringLiteral("Confirma a EXCLUSAO dos CADASTROS"),
    QStringLiteral("Aguarde ... Excluindo CADASTROS ..."),
    lista("ZVCAFA ZVCAFA2 ZVCBEN ZVCPRE ZVCCAD ZVCCAD2 ZVCFUN ZVCSAL ZVCLOT ZVCCAR ZVCCNJ "
          "ZVCDEP ZVCDOC ZVCEMP ZVCEND ZVCEST ZVCEXA ZVCFER ZVCFIX ZVCNAT ZVCPIS ZVCPRO "
          "ZVCRES ZVCSIN ZVCGPS ZVCVIN ZVMBSS")};

const TipoExclusao kDigitado{
    QStringLiteral("MOV DIGITADO"), QStringLiteral("Confirma a EXCLUSAO dos MOV DIGITADO"),
    QStringLiteral("Aguarde ... Excluindo MOV DIGITADO ..."),
    lista("ZVMMST ZVMCST ZVMDIG ZVMGPS ZVMGPS2 ZVMSFP ZVMFXE ZVMFXS ZVMFXT ZVMFX3 ZVMFX4 "
          "ZVMFX5 ZVMFX6")};

const TipoExclusao kFinanceiro{
    QStringLiteral("MOV FINANCEIRO"), QStringLiteral("Confirma a EXCLUSAO dos MOV FINANCEIRO ?"),
    QStringLiteral("Aguarde ... Excluindo MOV FINANCEIRO ..."), lista("ZVMPRV ZVMMFR ZVMFIN")};

QList<const TipoExclusao*> tipos() {
    return {&kParametros, &kContabilizacao, &kCadastros, &kDigitado, &kFinanceiro};
}

// Indexed by exclusoes::TipoEmpresa, so the entries must keep that enum's order.
const std::array<Empresa, 4> kEmpresa = {{
    {QStringLiteral("PARAMETROS"),
     QStringLiteral("Confirma a EXCLUSAO dos PARAMETROS desta EMPRESA"),
     QStringLiteral("EXCLUIR_EMPRESA_PARAMETRO")},
    {QStringLiteral("CADASTROS"), QStringLiteral("Confirma a EXCLUSAO dos CADASTROS desta EMPRESA"),
     QStringLiteral("EXCLUIR_EMPRESA_CADASTRO")},
    {QStringLiteral("MOV DIGITADO"),
     QStringLiteral("Confirma a EXCLUSAO dos MOV DIGITADO desta EMPRESA"),
     QStringLiteral("EXCLUIR_EMPRESA_DIGITADO")},
    {QStringLiteral("MOV CALCULADO"),
     QStringLiteral("Confirma a EXCLUSAO dos MOV CALCULADO desta EMPRESA"),
     QStringLiteral("EXCLUIR_EMPRESA_MOVIMENTO")},
}};

const QString kTabelaContabil = QStringLiteral("ZVTCTC");

}  // namespace exclusoes

sql::Connection& Exclusoes::dados() const {
    return m_.mapas.SGDBZolvanD;
}

QString Exclusoes::banco() const {
    return dados().parameters().value(QStringLiteral("DataBase"));
}

void Exclusoes::checaConexao() const {
    if (!dados().isConnected()) throw Error(falhaSemGrupo(QStringLiteral("Nada foi excluído")));
}

void Exclusoes::excluiDadosDoTipo(const TipoExclusao& tipo) {
    checaConexao();
    // Anything a view still holds is applied or dropped now, before the rows
    // go, and nothing read before stays for the next conversion.
    m_.mapas.esqueceDados();
    // The tables are emptied in the order of the kind's list.
    sql::Transaction t = dados().begin();  // rolled back unless committed
    // Holds the table whose DELETE is running, so a failure can name it. It is cleared before the
    // commit, so a failure there is reported as "na gravação".
    QString tabela;
    try {
        for (const QString& nome : tipo.tabelas) {
            tabela = nome;
            t.execute(QStringLiteral("DELETE FROM ") + ds::quoteIdentifier(nome));
        }
        tabela.clear();
        t.commit();
    } catch (const sql::Error& e) {
        // If the DELETE on ZVTCTL fails, the message says "na tabela ZVTCTL", and the rows the
        // same transaction had already removed from ZVTCTC are undone with it.
        const QString onde = tabela.isEmpty() ? QStringLiteral("na gravação")
                                              : QStringLiteral("na tabela ") + tabela;
        throw sql::Error(mensagemFalha(
            QStringLiteral("Exclusão de %1 desfeita: falha %2 de").arg(tipo.nome, onde), banco(),
            e.message()));
    }
}

void Exclusoes::excluiEmpresa(int tipo, const QString& empresa) {
    checaConexao();
    // std::array::at throws std::out_of_range for a kind outside 0..3, before any view is touched.
    const exclusoes::Empresa& e = exclusoes::kEmpresa.at(tipo);
    // Parameters run on the parameter module's procedure and register data on the register
    // module's. Both keyed-in and calculated movement use the movement module's.
    ds::StoredProc& proc = tipo == exclusoes::Parametros ? m_.tab.zvproc
                           : tipo == exclusoes::Cadastro ? m_.cad.zvproc
                                                         : m_.mov.zvproc;
    m_.mapas.esqueceDados();
    try {
        // The procedure name comes from the kind's entry; its one parameter, at index 0, is the
        // company as given.
        proc.setStoredProcName(e.procedimento);
        proc.prepare();
        proc.setParam(0, empresa);
        proc.execProc();
    } catch (const Error& falha) {
        throw sql::Error(
            mensagemFalha(QStringLiteral("Exclusão de %1 da empresa %2 não feita (%3) em")
                              .arg(e.nome, empresa, e.procedimento),
                          banco(), falha.message()));
    }
}

QString Exclusoes::checaTabela(const QString& texto) const {
    checaConexao();
    const QString procurado = texto.trimmed();
    // Lists the Firebird user tables: the system flag is 0 or null, and views are excluded. TRIM
    // drops the blanks that pad the catalog's fixed-width names.
    const sql::Rows tabelas = dados().select(
        QStringLiteral("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS "
                       "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL"));
    QString semCaixa;
    // An exact match returns at once; a match that differs only in letter case is remembered, and
    // the last such match wins. Example: " zvtctc " is trimmed to "zvtctc", matches nothing
    // exactly, and so returns "ZVTCTC".
    for (const QStringList& linha : tabelas.rows) {
        const QString& nome = linha.value(0);
        if (nome == procurado) return nome;
        if (emMaiusculas(nome) == emMaiusculas(procurado)) semCaixa = nome;
    }
    if (semCaixa.isEmpty())
        throw Error(mensagemFalha(QStringLiteral("A tabela \"%1\" não existe em").arg(procurado),
                                  banco() + QStringLiteral(": nada foi excluído.")));
    return semCaixa;
}

QString Exclusoes::comandoTabela(const QString& tabela) {
    QString comando = QStringLiteral("DELETE FROM ") + tabela;
    // The name is compared in upper case, so "zvtctc" also gets the condition.
    if (emMaiusculas(tabela) == exclusoes::kTabelaContabil)
        comando += QStringLiteral(" Where CODCTC < '1000'");
    return comando;
}

void Exclusoes::excluiTabela(const QString& texto) {
    // checaTabela raises before esqueceDados, so a name it refuses leaves memory as it was.
    const QString tabela = checaTabela(texto);
    m_.mapas.esqueceDados();
    // The catalog's name is quoted, so the statement keeps the table's exact spelling.
    QString comando = QStringLiteral("DELETE FROM ") + ds::quoteIdentifier(tabela);
    sql::Params valores;
    if (emMaiusculas(tabela) == exclusoes::kTabelaContabil) {
        // The limit is bound as a text parameter, so codes compare as text: '0999' is deleted and
        // '1000' is kept.
        comando += QStringLiteral(" WHERE CODCTC < :xCodCtc");
        valores << sql::Param{QStringLiteral("xCodCtc"), QStringLiteral("1000")};
    }
    try {
        dados().execute(comando, valores);
    } catch (const sql::Error& e) {
        throw sql::Error(
            mensagemFalha(QStringLiteral("Exclusão da tabela %1 não feita em").arg(tabela), banco(),
                          e.message()));
    }
}

}  // namespace zv
