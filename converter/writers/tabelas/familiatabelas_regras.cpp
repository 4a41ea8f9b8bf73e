// The rules of each table of the parameter file, as data, and the steps of
// the tables that find, make or post their rows in a way of their own.
#include "converter/engine/modulos.h"
#include "converter/engine/servicos.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "database/zvdtab.h"
#include "general/sigla.h"

namespace zv {

namespace {

using F = FamiliaTabelas;
using C = F::Chave;
using V = F::Valor;

// ZVTSIN3: the hours and values of vacation, notice and 13th salary, the
// percentages of the additional pays, the salary levels and the vacation
// bonus of a new class and year-month.
QList<F::Padrao> padroesSindicato3() {
    QList<F::Padrao> p = {
        {"HORFER", "12"},    {"ACFERH", "1"},     {"VLRFER", "12"},    {"ACFERV", "2"},
        {"HORVEN", "12"},    {"ACVENH", "1"},     {"VLRVEN", "12"},    {"ACVENV", "1"},
        {"HOR13S", "12"},    {"AC13SH", "1"},     {"VLR13S", "12"},    {"AC13SV", "1"},
        {"HORMRM", "12"},    {"VLRMRM", "12"},    {"HORMAT", "12"},    {"VLRMAT", "12"},
        {"INSALUP", "0,00"}, {"PERICUP", "0,00"}, {"ADINOTP", "0,00"}, {"ASSIDUP", "0,00"},
        {"PRODUTP", "0,00"}, {"VTRANSP", "0,00"},
    };
    static const char* const pis[] = {"PISSAL0", "PISSAL1", "PISSAL2", "PISSAL3", "PISSAL4"};
    static const char* const tip[] = {"TIPSAL0", "TIPSAL1", "TIPSAL2", "TIPSAL3", "TIPSAL4"};
    for (int n = 0; n < 5; ++n)
        p << F::Padrao{pis[n], "0,00"} << F::Padrao{tip[n], "0"};
    p << F::Padrao{"MESVR1", "3"} << F::Padrao{"ACUADM", "1"} << F::Padrao{"ADCFER", "33,333333"}
      << F::Padrao{"ADCABO", "33,333333"};
    return p;
}

}  // namespace

const QList<FamiliaTabelas::Regra>& FamiliaTabelas::regras() {
    static const QList<Regra> tabela = [] {
        const QList<C> v1 = {C::V1};
        const QList<C> v1v2 = {C::V1, C::V2};
        const QList<C> v1v2AnoMes = {C::V1, C::V2, C::AnoMes};
        const QList<Padrao> nivel = {{"NIVCNT", "", V::V2}, {"CODCID", "0000"}};
        const QList<Padrao> valoresAuxiliares = {{"VALAUX1", "0,00"}, {"VALAUX2", "0,00"},
                                                 {"VALAUX3", "0,00"}, {"VALAUX4", "0,00"},
                                                 {"VALAUX5", "0,00"}, {"VALAUX6", "0,00"}};
        QList<Regra> t = {
            {.tabela = "ZVTTAB",
             .visao = "zvttab",
             .chaves = v1v2,
             .posiciona = &F::posicionaZvttab},
            {.tabela = "ZVTBCO", .visao = "zvtbco", .chaves = v1},
            {.tabela = "ZVTAGE",
             .visao = "zvtage",
             .chaves = v1v2,
             .padroes = {{"NUMAGE", "", V::V2Zeros4}, {"CODCID", "0000"}}},
            {.tabela = "ZVTEMP",
             .visao = "zvtemp",
             .chaves = v1,
             .padroes = {{"NIVCNT", "", V::V1},
                         {"DATPAR", "00/00/0000"},
                         {"CODCID", "0000"},
                         {"CTRFIC", "N"},
                         {"NUMFIC", "000000"},
                         {"CTRPRT", "S"},
                         {"NUMPRT", "000000"},
                         {"SABUTE", "S"},
                         {"CONTAB", "1"}}},
            {.tabela = "ZVTEMP2",
             .visao = "zvtemp2",
             .chaves = {C::V1, C::AnoMes},
             .localiza = acesso::LinhaNoAnoMes,
             .padroes =
                 {{"TABFER", "0000"},        {"TABCFG", "0000"},        {"TABCNT", "0000"},
                  {"TABBEN", "B000"},        {"TABTOM", "0000"},        {"GPSGER", "1"},
                  {"SFPGER", "1"},           {"CGDGER", "1"},           {"RAIGER", "1"},
                  {"DRFGER", "1"},           {"GPSGRU", "0000"},        {"SFPGRU", "0000"},
                  {"CGDGRU", "0000"},        {"RAIGRU", "0000"},        {"DRFGRU", "0000"},
                  {"FILANT", "0,00"},        {"CUSTOS", "0"},           {"PERPIS", "0,00"},
                  {"REGIRF", "", V::REGIRF}, {"IRADTO", "", V::IRADTO}, {"CALPRV", "", V::CALPRV},
                  {"DSTFER", "S"},           {"DTBINS", "S"},           {"GPSFAP", "0,0000"}},
             .aoInserir = &F::empresaInserida,
             .antesDeGravar = &F::regrasEmpresa},
            {.tabela = "ZVTDEP",
             .visao = "zvtdep",
             .chaves = v1v2,
             .padroes = {{"NIVCNT", "", V::V2}},
             .registro = "TABORG"},
            {.tabela = "ZVTSET",
             .visao = "zvtset",
             .chaves = v1v2,
             .padroes = nivel,
             .registro = "TABORG"},
            {.tabela = "ZVTSEC",
             .visao = "zvtsec",
             .chaves = v1v2,
             .padroes = nivel,
             .registro = "TABORG"},
            {.tabela = "ZVTCEN",
             .visao = "zvtcen",
             .chaves = v1v2,
             .padroes = nivel,
             .registro = "TABORG"},
            {.tabela = "ZVTTOM",
             .visao = "zvttom",
             .chaves = v1v2,
             .padroes = nivel,
             .registro = "TABTOM"},
            {.tabela = "ZVTDEP2", .visao = "zvtdep2", .chaves = v1v2AnoMes},
            {.tabela = "ZVTSET2", .visao = "zvtset2", .chaves = v1v2AnoMes},
            {.tabela = "ZVTSEC2", .visao = "zvtsec2", .chaves = v1v2AnoMes},
            {.tabela = "ZVTCEN2", .visao = "zvtcen2", .chaves = v1v2AnoMes},
            {.tabela = "ZVTTOM2",
             .visao = "zvttom2",
             .chaves = v1v2AnoMes,
             .padroes = {{"SFPTPR", "1"}}},
            {.tabela = "ZVTFUN", .visao = "zvtfun", .chaves = v1},
            {.tabela = "ZVTFUN2",
             .visao = "zvtfun2",
             .chaves = {C::V1, C::AnoMes},
             .padroes = {{"SALVIN", "N"}}},
            {.tabela = "ZVTSAL", .visao = "zvtsal", .chaves = v1v2, .registro = "TABSAL"},
            {.tabela = "ZVTSAL2",
             .visao = "zvtsal2",
             .chaves = v1v2AnoMes,
             .localiza = acesso::LinhaNoAnoMes,
             .antesDeInserir = &F::anoMesInicial,
             .antesDeGravar = &F::novaVersao},
            {.tabela = "ZVTCTL",
             .visao = "zvtctl",
             .chaves = v1v2,
             .padroes = {{"CPLHIS", "FOLHA REF "},
                         {"CPLZOL", "1"},
                         {"SELSIT", "GERAL"},
                         {"SELCAT", "GERAL"}},
             .registro = "TABCNT",
             .registraAntes = true,
             .posiciona = &F::posicionaZvtctl,
             .depoisDeGravar = &F::contabilGravado},
            {.tabela = "ZVTSIN",
             .visao = "zvtsin",
             .chaves = v1,
             .padroes = {{"CODCID", "0000"}},
             .aoEncontrar = &F::sindicatoEncontrado,
             .aoInserir = &F::sindicatoInserido},
            {.tabela = "ZVTSIN2",
             .visao = "zvtsin2",
             .chaves = {C::V1, C::Classe},
             .padroes = {{"DESCRI", "Classe Principal"}}},
            {.tabela = "ZVTSIN3",
             .visao = "zvtsin3",
             .chaves = {C::V1, C::Classe, C::AnoMes},
             .padroes = padroesSindicato3(),
             .antesDoTeste = &F::limpaGruposSindicato,
             .antesDeGravar = &F::dadosBancariosSindicato},
            {.tabela = "ZVTHOR", .visao = "zvthor", .chaves = v1, .padroes = {{"DESAUT", "S"}}},
            {.tabela = "ZVTBEN",
             .visao = "zvtben",
             .chaves = {C::TabelaPadrao, C::TabelaPadrao, C::V1, C::Inicial},
             .padroes = {{"BENUTE", "0"},
                         {"BENSAB", "0"},
                         {"BENDOM", "0"},
                         {"BENFER", "0"},
                         {"BENMES", "0"}}},
            {.tabela = "ZVTINS",
             .visao = "zvtins",
             .modulo = Modulo::Tab2,
             .chaves = {C::AnoMes},
             .padroes =
                 QList<Padrao>{{"SALMIN1", "0,00"}, {"SALMIN2", "0,00"}, {"SALMIN3", "0,00"}} +
                 valoresAuxiliares,
             .valores = true,
             .posiciona = &F::posicionaVersaoUnica,
             .antesDeGravar = &F::novaVersao},
            {.tabela = "ZVTIRF",
             .visao = "zvtirf",
             .modulo = Modulo::Tab2,
             .chaves = {C::AnoMes},
             .padroes = valoresAuxiliares,
             .valores = true,
             .posiciona = &F::posicionaVersaoUnica,
             .antesDeGravar = &F::novaVersao},
        };
        // Numbered description lines: no row of their own here; each field
        // finds, writes and posts its line, keyed by its owner and its code.
        const QList<C> nivel2 = {C::V1, C::V2};
        t << Regra{.tabela = "ZVTEMP3", .linhas = "zvtemp3", .dono = {C::Empresa}}
          << Regra{.tabela = "ZVTDEP3", .linhas = "zvtdep3", .dono = nivel2}
          << Regra{.tabela = "ZVTSET3", .linhas = "zvtset3", .dono = nivel2}
          << Regra{.tabela = "ZVTSEC3", .linhas = "zvtsec3", .dono = nivel2}
          << Regra{.tabela = "ZVTCEN3", .linhas = "zvtcen3", .dono = nivel2}
          << Regra{.tabela = "ZVTTOM3", .linhas = "zvttom3", .dono = nivel2}
          << Regra{.tabela = "ZVTSIN5", .linhas = "zvtsin5", .dono = v1};

        // The special conversions of the fields, by table; the tables not
        // listed write every field as captured.
        const std::pair<QStringList, Especial> especiais[] = {
            {{"ZVTEMP", "ZVTEMP2", "ZVTEMP3"}, &F::Trata_ZVTEMP},
            {{"ZVTDEP", "ZVTDEP2", "ZVTDEP3", "ZVTSET", "ZVTSET2", "ZVTSET3", "ZVTSEC", "ZVTSEC2",
              "ZVTSEC3", "ZVTCEN", "ZVTCEN2", "ZVTCEN3", "ZVTTOM", "ZVTTOM2", "ZVTTOM3"},
             &F::Trata_ZVTORG},
            {{"ZVTHOR"}, &F::Trata_ZVTHOR},
            {{"ZVTSAL2"}, &F::Trata_ZVTSAL2},
            {{"ZVTBEN"}, &F::trataZvtben},
            {{"ZVTCTL"}, &F::trataZvtctl},
            {{"ZVTSIN"}, &F::trataZvtsin},
            {{"ZVTSIN3"}, &F::trataZvtsin3},
            {{"ZVTSIN5"}, &F::linhaDescricao},
        };
        for (Regra& r : t)
            for (const auto& [tabelas, especial] : especiais)
                if (tabelas.contains(QLatin1String(r.tabela))) r.especial = especial;
        return t;
    }();
    return tabela;
}

// ZVTTAB: the registry row of the group and code, found or started on the
// dataset itself.
void FamiliaTabelas::posicionaZvttab(const Regra& r, View& v) {
    if (!v.data().active()) acessa(v, acesso::TabelaInteira, chaves(r));
    if (acessa(v, acesso::Localiza, chaves(r)) == Sigla("OK")) {
        v.data().edit();
        antes_.insert(&v, v.data().currentValues());
        return;
    }
    v.data().insert();
    v.setText(QStringLiteral("IDENTI"), e_.Valor_Chave1);
    v.setText(QStringLiteral("CODIGO"), e_.Valor_Chave2);
}

// ZVTINS and ZVTIRF: one row per year-month. The first row is the initial
// version; a later record edits the version in force at its year-month (its
// own when it exists, else the latest before it, else the earliest), which
// the post turns into a new version of the record's year-month when the
// record changes it. So a record never copies values of a later version, a
// version of its own year-month takes its fields itself (a copy onto it
// would be refused), and converting the same file again changes nothing.
void FamiliaTabelas::posicionaVersaoUnica(const Regra& r, View& v) {
    v.abre();
    ds::ClientDataSet& d = v.data();
    if (d.isEmpty()) {
        e_.Ano_Mes = "0000-00";
        acessa(v, acesso::IncluiComChave, chaves(r));
        padroes(r, v);
        return;
    }
    d.findNearest({e_.Ano_Mes});
    // On the first row not before the year-month; past the end, on the last.
    if (!d.eof() && v.text(QStringLiteral("ANOMES")) != e_.Ano_Mes) d.prior();
    edita(r, v);
}

// ZVTSAL2: a new salary step starts as the initial version, and the rest of
// the record sees that year-month.
void FamiliaTabelas::anoMesInicial(const Regra&, View&) {
    e_.Ano_Mes = "0000-00";
}

// A changed row of another year-month becomes a new version: a copy of the
// edited values under the record's year-month, the older version untouched.
void FamiliaTabelas::novaVersao(const Regra&, View& v) {
    if (v.text(QStringLiteral("ANOMES")) == e_.Ano_Mes) return;
    v.duplica();
    v.setText(QStringLiteral("ANOMES"), e_.Ano_Mes);
}

void FamiliaTabelas::empresaInserida(const Regra&, View&) {
    Checa_tabelas();
}

// ZVTEMP2 before its post: the work groups' own rules, then a company that
// takes service (SFPEMP "1" or "2") is its own service-taker table.
void FamiliaTabelas::regrasEmpresa(const Regra&, View& v) {
    const auto zero = [&](std::initializer_list<const char*> colunas) {
        for (const char* coluna : colunas)
            v.setText(QLatin1String(coluna), QStringLiteral("0"));
    };
    if (e_.Grupo_TAVRINDADOS) {
        if (QString::compare(e_.Valor_Chave1, QLatin1String("2000")) > 0)
            zero({"CGDGER", "RAIGER"});
    } else if (e_.Grupo_TAVRINFAZENDA) {
        zero({"GPSGER", "SFPGER", "CGDGER", "RAIGER", "DRFGER"});
    }
    const QString sfpemp = v.text(QStringLiteral("SFPEMP"));
    if (sfpemp == Sigla("1") || sfpemp == Sigla("2")) {
        v.setText(QStringLiteral("TABTOM"), e_.Valor_Chave1);
        v.setText(QStringLiteral("CUSTOS"), QStringLiteral("1"));
    }
}

// The union's bank and due data belong to the union of the row: a new union
// starts without them, a stored one with what it holds, and its fields
// change them as they are converted.
void FamiliaTabelas::sindicatoInserido(const Regra&, View&) {
    e_.Dados_Sindicato = DadosSindicato();
    e_.Dados_Sindicato.CODSIN = e_.Valor_Chave1;
}

void FamiliaTabelas::sindicatoEncontrado(const Regra&, View& v) {
    leSindicato(v);
}

void FamiliaTabelas::leSindicato(View& s) {
    DadosSindicato& d = e_.Dados_Sindicato;
    d.CODSIN = s.text(QStringLiteral("CODSIN"));
    d.DATBAS = s.text(QStringLiteral("DATBAS"));
    d.CODBAN = s.text(QStringLiteral("CODBAN"));
    d.CODAGE = s.text(QStringLiteral("CODAGE"));
    d.NUMCTA = s.text(QStringLiteral("NUMCTA"));
    d.DIAVCT = s.text(QStringLiteral("DIAVCT"));
    d.TIPVCT = s.text(QStringLiteral("TIPVCT"));
}

// ZVTSIN3 before its post: the bank and due data of its own union, from the
// union's line when it was converted last, else from the stored union.
void FamiliaTabelas::dadosBancariosSindicato(const Regra&, View& v) {
    DadosSindicato& d = e_.Dados_Sindicato;
    if (d.CODSIN != e_.Valor_Chave1) {
        View& sindicatos = c_.modulos().tab.zvtsin();
        sindicatos.abre();
        if (sindicatos.data().locate(QStringLiteral("CODSIN"), {e_.Valor_Chave1}))
            leSindicato(sindicatos);
        else
            d = DadosSindicato();
        d.CODSIN = e_.Valor_Chave1;
    }
    v.setText(QStringLiteral("DATBAS"), d.DATBAS);
    v.setText(QStringLiteral("CODBAN"), d.CODBAN);
    v.setText(QStringLiteral("CODAGE"), d.CODAGE);
    v.setText(QStringLiteral("NUMCTA"), d.NUMCTA);
    v.setText(QStringLiteral("DIAVCT"), d.DIAVCT);
    v.setText(QStringLiteral("TIPVCT"), d.TIPVCT);
}

// ZVTCTL after its post: the accounting code of the entry's sequence.
void FamiliaTabelas::contabilGravado(const Regra&, View& v) {
    Checa_zvtctc(QStringLiteral("0000"), e_.Valor_Chave2, v.text(QStringLiteral("DESCRI")));
}

}  // namespace zv
