// The tables of the employee files as data: view, key, defaults of a new
// row, how a row is closed.
#include "converter/writers/cadastro/tabelascadastro.h"

#include <QHash>

#include "database/zvdcad.h"
#include "database/zvdmov.h"
#include "general/xxuger.h"

namespace zv::cadastro {

namespace {

// Zero values in the formats the tables store: a dd/mm/yyyy date, a yyyy-mm year-month and an
// amount with a decimal comma.
const QString kDataZero = QStringLiteral("00/00/0000");
const QString kAnoMesZero = QStringLiteral("0000-00");
const QString kValorZero = QStringLiteral("0,00");

// ---- key values, in the order of each table's access operation ----

QStringList porFuncionario(const RunState& e) {
    // One row per employee: tables keyed by company and employee only, so every line of the same
    // employee finds and edits the same row.
    return {e.Codigo_Empresa, e.Codigo_Cadastro};
}
QStringList porPeriodo(const RunState& e) {
    // Adds the line's year-month and payroll; posicionaHistorico and gravaHistorico compare ANOMES
    // and CODFOL with these same two values to choose between editing in place and copying the
    // row.
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Ano_Mes, e.Codigo_Folha};
}
QStringList porSequencia(const RunState& e) {
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Sequencia};
}
QStringList porRescisao(const RunState& e) {
    // AnoMes_Rescisao and Folha_Rescisao are set by the dismissal steps just before the access:
    // anoMesRescisao takes characters 6–9 and 3–4 of a dd/mm/yyyy date as yyyy-mm, and the payroll
    // is "90" except for a partial termination in a line "52".
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.AnoMes_Rescisao, e.Folha_Rescisao};
}
QStringList porBeneficio(const RunState& e) {
    // The year-month key is always zero, so a benefit keeps one row per code whatever month the
    // line is of.
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Valor_Chave3, kAnoMesZero};
}
QStringList porPreco(const RunState& e) {
    // Unlike a benefit, a price is keyed by the line's year-month; Regra::EmVigor also takes the
    // row in force at that month, and closing copies it when its ANOMES differs.
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Valor_Chave3, e.Ano_Mes};
}
QStringList porFerias(const RunState& e) {
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Valor_Chave3, e.Sequencia};
}
QStringList porSindicato(const RunState& e) {
    // The payroll and the last key are fixed, so lines of the same employee and year-month reach
    // the same union contribution row.
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Ano_Mes, QStringLiteral("90"),
            QStringLiteral("5405")};
}
QStringList porBases(const RunState& e) {
    // Seven values, including the service taker and the vacation year and sequence, so bases of
    // different takers or vacation periods in one month are separate rows.
    return {e.Codigo_Empresa, e.Codigo_Cadastro, e.Ano_Mes,   e.Codigo_Folha,
            e.Codigo_Tomador, e.Ano_Ferias,      e.Seq_Ferias};
}

// ---- defaults taken from the run ----

QString anoMes(const RunState& e) {
    // Read when a row is inserted. For a history table, posicionaHistorico has already set Ano_Mes
    // to "0000-00" and Codigo_Folha to "00", so a new ZVCCAD2 row gets those values, not the
    // line's.
    return e.Ano_Mes;
}
QString folha(const RunState& e) {
    return e.Codigo_Folha;
}
QString tipoRescisao(const RunState& e) {
    // gravaRescisao writes the same choice into TIPRES before every post, so this default only
    // fills the row between insertion and closing.
    return e.Rescisao_Parcial ? QStringLiteral("3") : QStringLiteral("1");
}
QString parentesco(const RunState& e) {
    // For a dependant the third key value is the relationship; gravaDependente reads it back from
    // CODVIN and moves a spouse ("CJ") to ZVCCNJ.
    return e.Valor_Chave3;
}
// A box of "Padrões Cadastrais" as it stood when the run started.
template <bool RunSettings::*caixa>
QString marcado(const RunState& e) {
    // Each box is its own instantiation through a pointer to a RunSettings member, read from
    // e.controles each time a row is inserted.
    return sn(e.controles.*caixa);
}

// Every column of a list gets the same fixed value.
QList<Padrao> todas(const QStringList& colunas, const QString& valor) {
    QList<Padrao> lista;
    for (const QString& c : colunas)
        lista << Padrao{c, valor};
    return lista;
}

// The view getter is a template argument, so each table holds a plain function pointer that
// fetches its view from the modules only when it is called.
template <View& (TZvmCad::*membro)()>
View* doCadastro(const Modulos& m) {
    return &(m.cad.*membro)();
}
View* bases(const Modulos& m) {
    // ZVMBSS is the only table whose view comes from the movement module instead of the register
    // module.
    return &m.mov.zvmbss();
}

// Built once by tabela(). Order matters only for a repeated name, where the later entry wins in
// the name index.
QList<TabelaCadastro> descreve() {
    QList<TabelaCadastro> t;
    t << TabelaCadastro{"ZVCCAD",
                        Regra::Localiza,
                        doCadastro<&TZvmCad::zvccad>,
                        porFuncionario,
                        {{"DATCON", kDataZero},
                         {"DATTRF", kDataZero},
                         {"ANORES", "0000"},
                         {"MESRES", "00"},
                         {"FOLRES", "00"},
                         {"CAUDEM", "00"},
                         {"TIPPAG", ""},
                         {"TRAPIS", "N"}},
                        Gravacao::Cadastro};

    // Defaults of a new contract row. The ANOMES and CODFOL entries take their value from the run
    // at insertion; the others are fixed.
    QList<Padrao> contrato = {{"ANOMES", "", anoMes}, {"CODFOL", "", folha}, {"IDENTI", "INICIAL"},
                              {"DATTRF", kDataZero},  {"CODCAT", "11"},      {"CODVIN", "11"},
                              {"PERPAG", "11"},       {"TURTRA", "11"},      {"CODSIN", "0000"},
                              {"CLASIN", "0000"},     {"CODHOR", "0000"},    {"HORDIA", "7:20"},
                              {"HORSEM", "44:00"},    {"HORMES", "220:00"},  {"INIATS", kDataZero},
                              {"ANOATS", "00"},       {"MESATS", "00"}};
    contrato << todas({"CALINS", "CALIRF", "CALFGT"}, "S");
    contrato << Padrao{"FILIAD", "N"} << Padrao{"CALMEN", "N"};
    contrato << todas({"CALSIN", "CALREV", "CALCON", "CAL13S"}, "S");
    contrato << Padrao{"CALADT", "", marcado<&RunSettings::CkADTSAL>}
             << Padrao{"INSALU", "", marcado<&RunSettings::CkINSALU>}
             << Padrao{"PERICU", "", marcado<&RunSettings::CkPERICU>}
             << Padrao{"ADINOT", "", marcado<&RunSettings::CkADINOT>}
             << Padrao{"ASSIDU", "", marcado<&RunSettings::CkASSIDU>}
             << Padrao{"PRODUT", "", marcado<&RunSettings::CkPRODUT>}
             << Padrao{"VTRANS", "", marcado<&RunSettings::CkVTRANS>};
    contrato << Padrao{"DSRSAL", "N"} << Padrao{"RFXHEX", "S"} << Padrao{"RFXCOM", "S"}
             << Padrao{"VINRAI", "10"} << Padrao{"CATSFP", "01"} << Padrao{"OCOSFP", "00"}
             << Padrao{"CODGRU", "0000"};
    // The last list holds the marks gravaHistorico writes when it copies a row to another
    // year-month or payroll, so a copy reads "ALTERAÇÃO" while the first row reads "INICIAL".
    t << TabelaCadastro{"ZVCCAD2", Regra::Historico,    doCadastro<&TZvmCad::zvccad2>, porPeriodo,
                        contrato,  Gravacao::Historico, {{"IDENTI", "ALTERAÇÃO"}}};

    const QList<Padrao> inicial = {
        {"ANOMES", kAnoMesZero}, {"CODFOL", "00"}, {"IDENTI", "INICIAL"}};
    t << TabelaCadastro{"ZVCFUN", Regra::Historico,    doCadastro<&TZvmCad::zvcfun>, porPeriodo,
                        inicial,  Gravacao::Historico, {{"IDENTI", "ALTERAÇÃO"}}};
    // The first salary row is the admission adjustment (TIPAJU 0), and each copy is a raise
    // (TIPAJU 1); IDENTI starts empty here.
    t << TabelaCadastro{"ZVCSAL",
                        Regra::Historico,
                        doCadastro<&TZvmCad::zvcsal>,
                        porPeriodo,
                        {{"ANOMES", kAnoMesZero},
                         {"CODFOL", "00"},
                         {"TIPAJU", "0"},
                         {"DESAJU", "Admissional"},
                         {"IDENTI", ""}},
                        Gravacao::Historico,
                        {{"TIPAJU", "1"}, {"DESAJU", "Reajuste"}, {"IDENTI", "Alteração"}}};
    t << TabelaCadastro{"ZVCLOT", Regra::Historico,    doCadastro<&TZvmCad::zvclot>, porPeriodo,
                        inicial,  Gravacao::Historico, {{"IDENTI", "Alteração"}}};

    QList<Padrao> rescisao = {
        {"CAUDEM", "00"}, {"TIPRES", "", tipoRescisao}, {"DATAVI", kDataZero}, {"TIPAVI", "0"},
        {"TIPDIS", "0"},  {"DATPAG", kDataZero},        {"CODSAQ", "00"},      {"CODSEF", "00"},
        {"CODCGD", "00"}};
    rescisao << todas({"MAIREM", "SALFGT", "REMCGD", "REMFER", "REMFEV", "REM13S", "REMULT",
                       "TOTDEV", "VALDEP", "LIQRES"},
                      kValorZero);
    rescisao << todas({"FGTANT", "INSACU", "IRFACU", "FGTACU"}, "N");
    rescisao << Padrao{"FOLBAS", "00"} << Padrao{"PERBAS", kAnoMesZero};
    // Localiza on porRescisao: a second termination line for the same year-month and payroll edits
    // the row the first one made.
    t << TabelaCadastro{"ZVCRES",    Regra::Localiza, doCadastro<&TZvmCad::zvcres>,
                        porRescisao, rescisao,        Gravacao::Rescisao};

    // Found by their whole key like the others, so that converting an
    // employee again edits the row instead of inserting one the database
    // refuses.
    t << TabelaCadastro{"ZVCDOC",
                        Regra::Localiza,
                        doCadastro<&TZvmCad::zvcdoc>,
                        porFuncionario,
                        todas({"DATCAR", "DATIDE", "DATHAB"}, kDataZero),
                        Gravacao::Comum};
    // No defaults. Closing posts only a row whose CODBEN is above "0000" and sets BENBLQ from
    // TIPOPE.
    t << TabelaCadastro{"ZVCBEN", Regra::Localiza,    doCadastro<&TZvmCad::zvcben>, porBeneficio,
                        {},       Gravacao::Beneficio};
    t << TabelaCadastro{"ZVCPRE", Regra::EmVigor, doCadastro<&TZvmCad::zvcpre>, porPreco,
                        {},       Gravacao::Preco};
    // The relationship default gives CODVIN a value even when no field of the line maps to it.
    t << TabelaCadastro{"ZVCDEP",
                        Regra::Localiza,
                        doCadastro<&TZvmCad::zvcdep>,
                        porSequencia,
                        {{"CODVIN", "", parentesco}, {"DTBXIR", kDataZero}},
                        Gravacao::Dependente};
    t << TabelaCadastro{"ZVCCNJ", Regra::Localiza, doCadastro<&TZvmCad::zvccnj>, porFuncionario,
                        {},       Gravacao::Comum};
    t << TabelaCadastro{"ZVCFIX", Regra::Localiza, doCadastro<&TZvmCad::zvcfix>, porSequencia,
                        {},       Gravacao::Comum};
    t << TabelaCadastro{"ZVCFER", Regra::Localiza, doCadastro<&TZvmCad::zvcfer>, porFerias,
                        {},       Gravacao::Ferias};
    t << TabelaCadastro{"ZVCAFA", Regra::Localiza, doCadastro<&TZvmCad::zvcafa>, porSequencia,
                        {},       Gravacao::Comum};
    t << TabelaCadastro{"ZVCEND",       Regra::Localiza,      doCadastro<&TZvmCad::zvcend>,
                        porFuncionario, {{"CODCID", "0000"}}, Gravacao::Comum};
    t << TabelaCadastro{"ZVCNAT",       Regra::Localiza,      doCadastro<&TZvmCad::zvcnat>,
                        porFuncionario, {{"CODCID", "0000"}}, Gravacao::Comum};
    t << TabelaCadastro{"ZVCCAR", Regra::Localiza, doCadastro<&TZvmCad::zvccar>, porFuncionario,
                        {},       Gravacao::Comum};
    t << TabelaCadastro{
        "ZVCEST", Regra::Localiza,      doCadastro<&TZvmCad::zvcest>, porFuncionario,
        {},       Gravacao::Estrangeiro};
    t << TabelaCadastro{"ZVCEXP", Regra::Localiza, doCadastro<&TZvmCad::zvcexp>, porSequencia,
                        {},       Gravacao::Comum};
    t << TabelaCadastro{"ZVCSIN",
                        Regra::Localiza,
                        doCadastro<&TZvmCad::zvcsin>,
                        porSindicato,
                        {{"NOMVER", "CONTR SINDICAL"}},
                        Gravacao::Comum};

    QList<Padrao> bss = {{"CODTOM", "0000"}};
    bss << todas({"IRFDEPSL", "IRFABASL", "IRFDEPFR", "IRFABAFR", "IRFDEP13", "IRFABA13",
                  "FGTALQSL", "FGTALQ13"},
                 kValorZero);
    bss << Padrao{"NUMLOT", "000"};
    // FGTALQSL and FGTALQ13 start at "0,00". gravaBases reads that as zero, so it keeps it unless
    // both a base and an amount are given.
    t << TabelaCadastro{"ZVMBSS", Regra::Localiza, bases, porBases, bss, Gravacao::Bases};

    // Free-form items write their own rows, field by field; the pseudo
    // table's fields are read and dropped.
    TabelaCadastro dsp{"ZVCDSP"};
    // A non-zero width lets Captura_Campo_RegCAD read ZVCDSP's fields though the table has no
    // view. ZVCXXX has neither and is skipped there, and Acessa_ArqCAD and Grava_ArqCAD return at
    // once for both.
    dsp.largura = 50;
    t << dsp << TabelaCadastro{"ZVCXXX"};
    return t;
}

}  // namespace

const TabelaCadastro* tabela(const QString& nome) {
    // Function-local statics: the list is built on the first call and never changed, so the
    // pointers the index holds into it stay valid.
    static const QList<TabelaCadastro> tabelas = descreve();
    static const QHash<QString, const TabelaCadastro*> porNome = [] {
        QHash<QString, const TabelaCadastro*> h;
        // QHash::insert replaces an existing key, so a repeated name resolves to its last entry.
        for (const TabelaCadastro& t : tabelas)
            h.insert(t.nome, &t);
        return h;
    }();
    // A line asks for the same table in every step of every field.
    static QString ultimoNome;
    static const TabelaCadastro* ultima = nullptr;
    // A one-entry cache. A null ultimoNome forces the first lookup. After "ZVCRES", another
    // "ZVCRES" returns the saved pointer and "ZVCDOC" looks up again; an unknown name caches
    // nullptr the same way.
    if (ultimoNome.isNull() || nome != ultimoNome) {
        ultima = porNome.value(nome);
        // A null name is stored as an empty one so the cache counts as filled. Qt compares null
        // and empty strings as equal, so a later null or empty name returns the cached nullptr.
        ultimoNome = nome.isNull() ? QLatin1String("") : nome;
    }
    return ultima;
}

}  // namespace zv::cadastro
