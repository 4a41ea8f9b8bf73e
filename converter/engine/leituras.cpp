/*
 * Answers whether the current line's company, employee, payroll code, job function and pay item
 * exist and lie in the run's selections, writing each answer into the shared RunState. Each Ler_
 * method compares its code with the one it last read (Empresa_Lida, Funcionario_Lido, Folha_Lida,
 * Funcao_Anterior) and queries a module only when the code changed, so a valid flag may be the one
 * left by an earlier line. checa_tabver and checa_tabben fill caches indexed by pay-item code,
 * which Ler_Verba reads without any query. Lookups leave the module's view on the row they found,
 * and later reads of that view rely on it.
 */
#include "converter/engine/leituras.h"

#include "database/zvdcad.h"
#include "database/zvdtab.h"
#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

const QString kOK = QStringLiteral("OK");

// An empty text and the all-zero date both count as no date.
bool dataPreenchida(const QString& data) {
    return !data.isEmpty() && data != Sigla("00/00/0000");
}

}  // namespace

// Only a ConversionError is caught; any other failure of Checa_Selecao still leaves this function.
bool naSelecao(const QString& codigo, const QString& lista) {
    try {
        return Checa_Selecao(codigo, lista);
    } catch (const ConversionError&) {
        // A code the export or a translation made non-numeric; one line's bad
        // code must not end the whole run.
        return lista.isEmpty() || lista == Sigla("GERAL");
    }
}

Leituras::Leituras(RunState& estado, const Modulos& modulos,
                   std::function<void(const QString&)> grava)
    : e_(estado), m_(modulos), grava_(std::move(grava)) {}

void Leituras::Ler_Empresa() {
    // An empty memory means nothing has been read yet, so the first line always looks up; a
    // repeated code keeps the previous Empresa_Valida.
    if (!e_.Empresa_Lida.isEmpty() && e_.Codigo_Empresa == e_.Empresa_Lida) return;
    e_.Empresa_Lida = e_.Codigo_Empresa;
    // The selection is checked first: a company outside it is invalid without a query and zvtemp
    // stays where it was.
    if (!naSelecao(e_.Codigo_Empresa, e_.Selecao_Empresas)) {
        e_.Empresa_Valida = false;
        return;
    }
    // zvtemp already standing on this company answers without a query.
    if (m_.tab.zvtemp().text(QStringLiteral("CODEMP")) == e_.Codigo_Empresa.str()) {
        e_.Empresa_Valida = true;
        return;
    }
    QString retorno;
    m_.tab.acessa_zvtemp(acesso::Localiza, e_.Codigo_Empresa, retorno);
    // Any answer but "OK" makes the company invalid.
    e_.Empresa_Valida = retorno == kOK;
}

void Leituras::Ler_Empresa2() {
    QString retorno;
    // The answer is not looked at; the call is made for the row it leaves zvtemp2 on.
    m_.tab.acessa_zvtemp2(acesso::LinhaNoAnoMes, e_.Codigo_Empresa, QStringLiteral("0000-00"),
                          retorno);
}

void Leituras::Ler_Funcionario() {
    const QString& cadastro = e_.Codigo_Cadastro;
    View& zvccad = m_.cad.zvccad();
    bool posicionado = false;  // zvccad stands on this company's employee
    // Cleared on every call so a missing register of the previous employee is not carried over;
    // only the lookup branch below sets it.
    e_.funcionarioSemCadastro = false;
    if (cadastro == Sigla("9999999")) {
        // The company-wide items' employee exists in no register.
        e_.Funcionario_Valido = true;
    } else if (e_.Codigo_Registro == "02") {
        // The record that creates the employee: nothing to look up.
        e_.Funcionario_Valido = naSelecao(cadastro, e_.Selecao_Funcionarios);
    } else if (!naSelecao(cadastro, e_.Selecao_Funcionarios)) {
        // Outside the selection there is no lookup, so zvccad is not moved.
        e_.Funcionario_Valido = false;
    } else if (cadastro == e_.Funcionario_Lido.str() &&
               zvccad.text(QStringLiteral("CODEMP")) == e_.Codigo_Empresa.str() &&
               zvccad.text(QStringLiteral("CODCAD")) == cadastro) {
        // All three must match: Funcionario_Lido alone does not tell the company, and the view
        // must still stand on the row.
        e_.Funcionario_Valido = posicionado = true;
    } else {
        // Because the shortcut also needs zvccad's row to match, this memory alone never skips a
        // lookup.
        e_.Funcionario_Lido = cadastro;
        QString retorno;
        m_.cad.acessa_ZvcCad(acesso::Localiza, e_.Codigo_Empresa, cadastro, retorno);
        e_.Funcionario_Valido = posicionado = retorno == kOK;
        e_.funcionarioSemCadastro = !posicionado;
    }
    if (!e_.Funcionario_Valido) return;

    // The dismissal is read only from the employee's own row.
    const QString datdem = posicionado ? zvccad.text(QStringLiteral("DATDEM")) : QString();
    // The dismissal values are set only from a filled date; an empty one leaves them as they are.
    if (dataPreenchida(datdem)) {
        e_.Data_Demissao = datdem;
        // For a date written dd/mm/yyyy, Parte1 takes the four year digits and Parte2 the two
        // month digits, joined below as year-month.
        e_.Parte1 = datdem.mid(6, 4);
        e_.Parte2 = datdem.mid(3, 2);
        e_.AnoMes_Rescisao = e_.Parte1 + u'-' + e_.Parte2;
        e_.Folha_Rescisao = "90";
        e_.Funcionario_Demitido = true;
    }
    // The financial movement looks the new employee's union up again.
    if (e_.Tipo_Arquivo == "M" && e_.Codigo_Registro == "82") {
        // Clearing both makes the next union check query again instead of reusing the earlier
        // answer.
        e_.Sindicato_Consultado = false;
        e_.Sindicato_Encontrado = false;
    }
}

bool Leituras::cadastroNoBanco() {
    View& zvccad = m_.cad.zvccad();
    // The shortcut holds only while the dataset is browsing on this employee's row; a row in
    // insert or edit is looked up again.
    if (zvccad.data().state() == ds::State::Browse &&
        zvccad.text(QStringLiteral("CODEMP")) == e_.Codigo_Empresa.str() &&
        zvccad.text(QStringLiteral("CODCAD")) == e_.Codigo_Cadastro.str())
        return true;
    QString retorno;
    m_.cad.acessa_ZvcCad(acesso::Localiza, e_.Codigo_Empresa, e_.Codigo_Cadastro, retorno);
    return retorno == kOK;
}

QString Leituras::demissaoFuncionario() {
    View& zvccad = m_.cad.zvccad();
    // Unlike cadastroNoBanco, the dataset's state is not checked: a row being edited with matching
    // keys is read as it is.
    if (zvccad.text(QStringLiteral("CODEMP")) != e_.Codigo_Empresa.str() ||
        zvccad.text(QStringLiteral("CODCAD")) != e_.Codigo_Cadastro.str()) {
        QString retorno;
        m_.cad.acessa_ZvcCad(acesso::Localiza, e_.Codigo_Empresa, e_.Codigo_Cadastro, retorno);
        // Not found gives the same empty answer as an employee without a dismissal date.
        if (retorno != kOK) return {};
    }
    return zvccad.text(QStringLiteral("DATDEM"));
}

void Leituras::Ler_Folha() {
    const QString& folha = e_.Codigo_Folha;
    // Code "00" is never valid and never looked up.
    if (folha == Sigla("00")) {
        e_.Folha_Valida = false;
    } else if (e_.Folha_Lida.isEmpty() || folha != e_.Folha_Lida.str()) {
        QString retorno;
        m_.tab.acessa_zvtfol(acesso::Localiza, folha, QStringLiteral("00"), retorno);
        e_.Folha_Valida = retorno == kOK;
    }
    // The comparison is of texts, so "00" and any code sorting below it write no error line.
    if (!e_.Folha_Valida && folha > u"00")
        grava_(u'(' + e_.Campo_Bruto + QStringLiteral(") Folha ") + folha +
               QStringLiteral(" Não Encontrada"));
    e_.Folha_Lida = folha;
}

void Leituras::Ler_Funcao() {
    if (!e_.Funcao_Anterior.isEmpty() && e_.Codigo_Funcao == e_.Funcao_Anterior.str()) return;
    e_.Funcao_Anterior = e_.Codigo_Funcao;
    if (e_.Codigo_Funcao.isEmpty()) {
        // No function: nothing to look up, and no name left from another's.
        e_.Funcao_Valida = true;
        e_.Nome_Funcao.clear();
        return;
    }
    QString retorno;
    m_.tab.acessa_zvtfun(acesso::Localiza, e_.Codigo_Funcao, retorno);
    e_.Funcao_Valida = retorno == kOK;
    // DESCRI is read only after a successful lookup, so a missing function leaves no old name.
    e_.Nome_Funcao = e_.Funcao_Valida ? m_.tab.zvtfun().text(QStringLiteral("DESCRI")) : QString();
}

int Leituras::indiceVerba(const QString& codigo) {
    const QString t = codigo.trimmed();
    // At most nine characters keep toInt within int range; for example " 0042 " gives 42, and a
    // number above CacheVerbas::kCodigos gives 0.
    if (t.isEmpty() || t.size() > 9 || !So_Numeros(t)) return 0;
    const int n = t.toInt();
    return n >= 1 && n <= CacheVerbas::kCodigos ? n : 0;
}

void Leituras::Ler_Verba() {
    const int n = indiceVerba(e_.Codigo_Verba);
    // Index 0 stands for no code, so it is never found.
    e_.Verba_Encontrada = n > 0 && e_.Cache_Verbas.existe[n] == "S";
}

void Leituras::checa_tabver() {
    QString retorno;
    // The cache is rebuilt only when the table differs from the one loaded.
    if (e_.Tabela_Verbas_Carregada.isEmpty() ||
        e_.Tabela_Verbas != e_.Tabela_Verbas_Carregada.str()) {
        e_.Tabela_Verbas_Carregada = e_.Tabela_Verbas;
        CacheVerbas& cache = e_.Cache_Verbas;
        // Reset first so no code of the previous table stays marked.
        cache = CacheVerbas();
        // Restringe narrows both views to this table's rows, which the walk below reads.
        m_.tab.acessa_zvtver(acesso::Restringe, e_.Tabela_Verbas, QString(), retorno);
        m_.tab.acessa_zvtver2(acesso::Restringe, e_.Tabela_Verbas, QString(), QString(), retorno);

        // Both views hold the table's rows in code order: one walk over each,
        // the dated rows of a code following its pay item (the last wins).
        ds::ClientDataSet& verbas = m_.tab.zvtver().data();
        ds::ClientDataSet& datas = m_.tab.zvtver2().data();
        ds::Field& codigo = verbas.fieldByName(QStringLiteral("CODVER"));
        ds::Field& codigo2 = datas.fieldByName(QStringLiteral("CODVER"));
        ds::Field& tipinf = datas.fieldByName(QStringLiteral("TIPINF"));
        ds::Field& percen = datas.fieldByName(QStringLiteral("PERCEN"));
        ds::Field& rotina = datas.fieldByName(QStringLiteral("ROTINA"));
        datas.first();
        for (verbas.first(); !verbas.eof(); verbas.next()) {
            const QString cod = codigo.asString();
            const int n = indiceVerba(cod);
            if (n > 0) cache.existe[n] = "S";
            // A merge walk: CODVER is compared as text, so both views must sort their codes in
            // that same order or dated rows are skipped.
            while (!datas.eof() && codigo2.asString() < cod)
                datas.next();
            for (; !datas.eof() && codigo2.asString() == cod; datas.next()) {
                // Dated rows of a code with no cache index are still stepped over so the two walks
                // stay in step.
                if (n == 0) continue;
                cache.TIPINF[n] = tipinf.asString();
                cache.PERCEN[n] = percen.asString();
                cache.ROTINA[n] = rotina.asString();
            }
        }
    }
    // Whether or not it reloaded, zvtver is put back on the whole table, which nomeVerba's search
    // over table and code needs.
    m_.tab.acessa_zvtver(acesso::TabelaInteira, QString(), QString(), retorno);
}

void Leituras::checa_tabben() {
    QString retorno;
    if (e_.Tabela_Beneficios_Carregada.isEmpty() ||
        e_.Tabela_Beneficios != e_.Tabela_Beneficios_Carregada.str()) {
        e_.Tabela_Beneficios_Carregada = e_.Tabela_Beneficios;
        // kCodigos + 1 entries so every index from 1 to kCodigos fits; entry 0 is unused.
        e_.Cache_Beneficios = QList<Texto<1>>(CacheVerbas::kCodigos + 1);
        m_.tab.acessa_zvtver(acesso::Restringe, e_.Tabela_Beneficios, QString(), retorno);
        ds::ClientDataSet& beneficios = m_.tab.zvtver().data();
        ds::Field& codigo = beneficios.fieldByName(QStringLiteral("CODVER"));
        for (beneficios.first(); !beneficios.eof(); beneficios.next())
            if (const int n = indiceVerba(codigo.asString()); n > 0) e_.Cache_Beneficios[n] = "S";
    }
    m_.tab.acessa_zvtver(acesso::TabelaInteira, QString(), QString(), retorno);
}

QString Leituras::nomeVerba(const QString& tabela, const QString& codigo) {
    View& zvtver = m_.tab.zvtver();
    // Opens the view when it is closed before searching it.
    zvtver.abre();
    zvtver.data().findNearest({tabela, codigo});
    // The nearest row may belong to the next table: it must have both keys.
    if (zvtver.text(QStringLiteral("TABVER")) != tabela ||
        zvtver.text(QStringLiteral("CODVER")) != codigo)
        return {};
    return zvtver.text(QStringLiteral("NOMVER"));
}

void Leituras::Ler_NomVer() {
    e_.Nome_Verba = nomeVerba(e_.Tabela_Verbas, e_.Codigo_Verba);
}

void Leituras::Ler_Nomben() {
    e_.Nome_Beneficio = nomeVerba(e_.Tabela_Beneficios, e_.Codigo_Verba);
}

}  // namespace zv
