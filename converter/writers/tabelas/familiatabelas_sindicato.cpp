// The special fields of the unions (ZVTSIN, their parameters per class and
// year-month ZVTSIN3, their description lines ZVTSIN5), of the accounting
// entries (ZVTCTL) and of the benefits (ZVTBEN).
#include "converter/engine/conversoes.h"
#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "converter/writers/tabelas/regrastabelas.h"
#include "database/view.h"
#include "database/zvddad.h"
#include "general/decimal.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace tabelas {

namespace {

// The accounting codes of the DOS edition that became accounting
// sequences: the new sequence and its composition.
struct CodigoContabil {
    const char* codigo;
    const char* sequencia;
    const char* composicao;
};
const CodigoContabil kComposicoes[] = {
    {"4101", "1001", "+X1001"}, {"4102", "1002", "+X1002"},
    {"4103", "1101", "+X1101"}, {"4104", "1201", "+X1201+X1202+X1203+X1204"},
    {"4105", "1401", "+X1401"}, {"4132", "1301", "+X1301"},
    {"4135", "1402", "+X1402"}, {"4145", "1404", "+X1404"},
    {"4146", "1403", "+X1403"}, {"4147", "1201", "+X1201"},
    {"4148", "1204", "+X1204"}, {"4149", "1202", "+X1202+X1203"},
    {"4142", "1501", "+X1501"}, {"4161", "1502", "+X1502"},
    {"4162", "1502", "+X1502"},
};

// The union's default pay items of the first four extra groups.
const char* const kVerbasSindicato[] = {"5405", "5401", "5403", "5407"};

}  // namespace

std::optional<Composicao> composicaoContabil(const QString& codigo) {
    for (const CodigoContabil& c : kComposicoes)
        if (codigo == QLatin1String(c.codigo))
            return Composicao{QLatin1String(c.sequencia), QLatin1String(c.composicao)};
    return std::nullopt;
}

QString verbaSindicato(int n, const QString& codigo) {
    if (codigo == Sigla("0000") && n >= 1 && n <= 4) return QLatin1String(kVerbasSindicato[n - 1]);
    return codigo;
}

QString admissaoSindicato(const QString& valor) {
    if (valor == Sigla("1")) return QStringLiteral("1");
    if (valor == Sigla("2")) return QStringLiteral("0");
    return QString();
}

}  // namespace tabelas

// ---- unions ----

void FamiliaTabelas::trataZvtsin(const QString& tabela, const QString& campo) {
    QString& lido = e_.Campo_Lido;
    DadosSindicato& d = e_.Dados_Sindicato;
    if (campo == Sigla("RAZSOC")) {
        escreve(tabela, QStringLiteral("RAZSOC"), e_.Campo_Convertido);
        escreve(tabela, QStringLiteral("DESCRI"), e_.Campo_Convertido);
    } else if (campo == Sigla("TELEFO")) {
        telefone(tabela);
    } else if (campo == Sigla("NUMCEP")) {
        cep(tabela);
    } else if (campo == Sigla("NUMINS")) {
        if (!lido.isEmpty()) lido = Formata_CNPJ(lido);
        escreve(tabela, campo, lido);
    } else if (campo == Sigla("DATBAS") || campo == Sigla("NUMCTA") || campo == Sigla("DIAVCT") ||
               campo == Sigla("TIPVCT") || campo == Sigla("CODBAN") || campo == Sigla("CODAGE")) {
        if (campo == Sigla("CODBAN")) Trata_CODBAN(e_);
        if (campo == Sigla("CODAGE")) Trata_CODAGE(e_);
        escreve(tabela, campo, lido);
        // The bank and due data of this union, for its parameters' rows.
        if (campo == Sigla("DATBAS")) d.DATBAS = lido;
        if (campo == Sigla("CODBAN")) d.CODBAN = lido;
        if (campo == Sigla("CODAGE")) d.CODAGE = lido;
        if (campo == Sigla("NUMCTA")) d.NUMCTA = lido;
        if (campo == Sigla("DIAVCT")) d.DIAVCT = lido;
        if (campo == Sigla("TIPVCT")) d.TIPVCT = lido;
        d.CODSIN = e_.Valor_Chave1;
    } else {
        return;
    }
    e_.Campo_Tratado = true;
}

void FamiliaTabelas::trataZvtsin3(const QString& tabela, const QString& campo) {
    QString& lido = e_.Campo_Lido;
    QString& convertido = e_.Campo_Convertido;
    // The extra groups' columns end with their number, 1 to 6.
    const QString grupo = campo.left(5);
    const int n = campo.size() == 6 ? campo.right(1).toInt() : 0;
    if (campo == Sigla("VLRFER") || campo == Sigla("VLR13S")) {
        escreve(tabela, campo, convertido);
        escreve(tabela,
                campo == Sigla("VLRFER") ? QStringLiteral("HORFER") : QStringLiteral("HOR13S"),
                convertido);
    } else if (campo == Sigla("ADCFER") || campo == Sigla("ADINOTP")) {
        lido = Recebe_Valor(lido, 4);
        convertido = Formata_Numero(lido, 6);
        // A third, as the DOS edition keeps it with four decimals.
        if (campo == Sigla("ADCFER") && convertido == Sigla("33,333300"))
            convertido = QStringLiteral("33,333333");
        if (escreveNumeroTabela(tabela, campo, convertido) && campo == Sigla("ADCFER"))
            escreveNumeroTabela(tabela, QStringLiteral("ADCABO"), convertido);
    } else if (n >= 1 && n <= 6 && grupo == Sigla("CODVR")) {
        convertido = tabelas::verbaSindicato(n, convertido);
        escreve(tabela, campo, convertido);
    } else if (n >= 1 && n <= 6 && grupo == Sigla("ADMVR")) {
        convertido = tabelas::admissaoSindicato(lido);
        escreve(tabela, campo, convertido);
    } else if (n >= 1 && n <= 6 && (grupo == Sigla("PERVR") || grupo == Sigla("VLRVR"))) {
        const bool percentual = grupo == Sigla("PERVR");
        lido = Recebe_Valor(lido, percentual ? 4 : 2);
        convertido = Formata_Numero(lido, percentual ? 6 : 2);
        escreveNumeroTabela(tabela, campo, convertido);
    } else if (n >= 1 && n <= 6 && grupo == Sigla("MESVR")) {
        Trata_MESES(e_);
        escreve(tabela, campo, convertido);
    } else {
        return;
    }
    e_.Campo_Tratado = true;
}

// ZVTSIN3 before the test for changes: an extra pay-item group whose
// percentage and value are both zero is emptied. (Whatever the number of
// decimals the percentage was written with; an empty group stays as it is.)
void FamiliaTabelas::limpaGruposSindicato(const Regra&, View& v) {
    const auto zero = [](const QString& texto) {
        bool ok = false;
        return !texto.isEmpty() && Decimal::le(texto, &ok).eZero() && ok;
    };
    for (int n = 1; n <= 6; ++n) {
        const QString i = QString::number(n);
        if (!zero(v.text("PERVR" + i)) || !zero(v.text("VLRVR" + i))) continue;
        for (const char* coluna : {"CODVR", "PERVR", "VLRVR", "MESVR", "ADMVR"})
            if (!v.text(QLatin1String(coluna) + i).isEmpty())
                v.setText(QLatin1String(coluna) + i, QString());
    }
}

// ---- accounting entries ----

// An entry whose composition names a listed accounting code takes that
// code's sequence: its row is the one of that sequence. When another line
// of this run already gave an entry that sequence, the entry is positioned
// by its own sequence and renamed at its field, and the database refuses
// the second row of the sequence (reported with the line).
void FamiliaTabelas::posicionaZvtctl(const Regra& r, View& v) {
    const LeiauteRegistro& l = e_.Leiaute_Registro;
    QString alternativa;
    for (int n = 1; n <= 5; ++n)
        if (l.tabelaDestino(n) == QLatin1String(r.tabela)) alternativa = l.tabelaAlternativa(n);
    View& campos = c_.modulos().mapas.zvtcnv1X;
    ds::ClientDataSet& d = campos.data();
    std::optional<tabelas::Composicao> composicao;
    for (d.active() ? d.first() : void(); d.active() && !d.eof() && !composicao; d.next()) {
        const QString local = campos.text(QStringLiteral("LOCCAM"));
        if ((local != QLatin1String(r.tabela) && (alternativa.isEmpty() || local != alternativa)) ||
            campos.text(QStringLiteral("NEWCAM")) != Sigla("COMPOS") || !p_.Campo_Valido())
            continue;
        const QString codigo = p_.Captura(campos.text(QStringLiteral("NOMCAM")), 0);
        if (QString::compare(codigo, QLatin1String("1000")) > 0)
            composicao = tabelas::composicaoContabil(codigo);
    }
    if (composicao) {
        const QString chave = e_.Valor_Chave1 + u'|' + composicao->sequencia;
        if (!sequenciasDaExecucao_.contains(chave)) {
            sequenciasDaExecucao_.insert(chave);
            e_.Valor_Chave2 = composicao->sequencia;
        }
    }
    // Then as every keyed table: found and put into edit, or inserted.
    posiciona(r, v);
}

void FamiliaTabelas::trataZvtctl(const QString& tabela, const QString& campo) {
    if (campo != Sigla("COMPOS")) return;
    e_.Campo_Tratado = true;
    const QString& codigo = e_.Campo_Lido;
    if (QString::compare(codigo, QLatin1String("1000")) <= 0) return;
    if (const auto c = tabelas::composicaoContabil(codigo)) {
        e_.Valor_Chave2 = c->sequencia;
        escreve(tabela, QStringLiteral("SEQUEN"), e_.Valor_Chave2);
        e_.Campo_Convertido = c->composicao;
    } else {
        e_.Campo_Convertido = QStringLiteral("+X") + codigo;
    }
    escreve(tabela, campo, e_.Campo_Convertido);
}

// ---- benefits ----

void FamiliaTabelas::trataZvtben(const QString& tabela, const QString& campo) {
    if (campo != Sigla("BENUNI")) return;
    e_.Campo_Lido = Recebe_Valor(e_.Campo_Lido, 2);
    e_.Campo_Convertido = Formata_Numero(e_.Campo_Lido, 2);
    escreveNumeroTabela(tabela, campo, e_.Campo_Convertido);
    e_.Campo_Tratado = true;
}

}  // namespace zv
