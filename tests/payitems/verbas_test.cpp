/*
 * Unit tests of the pay-item engine's pure functions, with no database behind them. They cover
 * cutting a DOS export line into a Verba, turning a kind letter into its sort group, version kind
 * and information kind, and planning new codes per kind from start codes. They also cover the
 * column values of a new pay item's first version and the layout of the translation and list
 * lines. Each test runs a table of cases in a loop and tags a failure with the case's line, code
 * or name, so one failing case does not hide the others.
 */
#include <gtest/gtest.h>

#include <QHash>
#include <QSet>

#include "payitems/engine/atribuicao.h"
#include "payitems/engine/inclusao.h"
#include "payitems/engine/saidas.h"
#include "payitems/engine/verbas.h"
#include "platform/os/error.h"
#include "tests/payitems/linhas.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

using test::linhaFpaver;

// Blank padding used to build expected lines field by field.
QString brancos(int n) {
    return QString(n, QLatin1Char(' '));
}

// The nine expected fields follow the kind in the ways the cases show. "____" at column 21 reads
// as an empty new code, and the old code "12" stays "12" without padding. NUMORD follows the kind:
// P gives 1, D gives 4, and a blank kind gives 7. A line is refused when its identifier is lower
// case or its old-code columns are blank.
TEST(FpaverTest, PayItemLinesAreCutIntoTheirColumns) {
    struct Caso {
        QString linha;
        bool verba;
        QStringList esperado;  // IDENTI VERANT VERATU NOMANT TIPANT TIPINF BASANT ROTANT NUMORD
    } casos[] = {
        {linhaFpaver({{1, "CODVER"},
                      {11, "0012"},
                      {21, "____"},
                      {31, "SALARIO MENSAL"},
                      {63, "P"},
                      {107, "V"},
                      {109, "0001"},
                      {114, "010"}}),
         true,
         {"CODVER", "0012", "", "SALARIO MENSAL", "P", "V", "0001", "010", "1"}},
        {linhaFpaver({{1, "CODVER"},
                      {11, "0450"},
                      {21, "6300"},
                      {31, "DESCONTO DE UM NOME DE 30 LETR"},
                      {63, "D"},
                      {107, "D"},
                      {114, "999"}}),
         true,
         {"CODVER", "0450", "6300", "DESCONTO DE UM NOME DE 30 LETR", "D", "D", "", "999", "4"}},
        // A blank kind is no kind; only six characters are compared.
        {linhaFpaver({{1, "CODVERX"}, {11, "0013"}, {31, "LIXO"}}),
         true,
         {"CODVER", "0013", "", "LIXO", "", "", "", "", "7"}},
        // Columns past the end of the line read as the part that exists.
        {"CODVER    12", true, {"CODVER", "12", "", "", "", "", "", "", "7"}},
        {"CODVER    0014      13        NOME",
         true,
         {"CODVER", "0014", "13", "NOME", "", "", "", "", "7"}},
        {linhaFpaver({{1, "codver"}, {11, "0015"}}), false, {}},
        {"CODVER    ", false, {}},
        {"CODVER" + brancos(10) + "X", false, {}},  // no old code
        {"TABELA DE VERBAS", false, {}},
        {"", false, {}},
    };
    for (const Caso& c : casos) {
        const std::optional<Verba> v = leLinhaFpaver(c.linha);
        // The ASSERT ends the whole test at the first case whose presence differs, so the field
        // check below never reads an empty optional.
        ASSERT_EQ(v.has_value(), c.verba) << c.linha.toStdString();
        if (!v) continue;
        EXPECT_EQ(QStringList({v->IDENTI, v->VERANT, v->VERATU, v->NOMANT, v->TIPANT, v->TIPINF,
                               v->BASANT, v->ROTANT, v->NUMORD}),
                  c.esperado)
            << c.linha.toStdString();
    }
}

// Only single known letters map. "PP" sorts as 7 with no version kind, just like "X" and the blank
// kind. Note that D sorts 4 but has version kind 3, while O sorts 3 with version kind 4.
TEST(FpaverTest, KindsGiveTheirSortGroupVersionKindAndInformationKind) {
    const QString tipos[] = {"P", "V", "O", "D", "I", "H", "X", "", "PP"};
    const char* ordem[] = {"1", "2", "3", "4", "5", "6", "7", "7", "7"};
    const char* tipver[] = {"1", "2", "4", "3", "5", "7", "", "", ""};
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(numeroOrdem(tipos[i]), ordem[i]) << tipos[i].toStdString();
        EXPECT_EQ(tipoVerba(tipos[i]), tipver[i]) << tipos[i].toStdString();
    }
    // Each pair is checked on its own, so the hash's unspecified order does not matter. "M" has an
    // information kind but is not among the letters checked above.
    const QHash<QString, QString> informacao = {{"V", "0"}, {"D", "1"}, {"H", "2"}, {"M", "3"},
                                                {"P", "6"}, {"X", ""},  {"", ""}};
    for (auto it = informacao.begin(); it != informacao.end(); ++it)
        EXPECT_EQ(tipoInformacao(it.key()), it.value()) << it.key().toStdString();
    // codigo_ajustado pads to four digits on the left: "13" gives "0013", and a single blank gives
    // "0000". The int overload formats the number the same way.
    EXPECT_EQ(codigo_ajustado(QString("13")), "0013");
    EXPECT_EQ(codigo_ajustado(QString(" ")), "0000");
    EXPECT_EQ(codigo_ajustado(1301), "1301");
}

// ---- automatic assignment ----

Verba verba(const QString& tipo, const QString& atual = {}, const QString& antiga = "0001") {
    // The helper sets only VERANT, TIPANT and VERATU. Its default old code "0001" is the one that
    // stop messages name unless a case passes another.
    Verba v;
    v.VERANT = antiga;
    v.TIPANT = tipo;
    v.VERATU = atual;
    return v;
}

// These are the default start codes per kind. "X" has no entry, so its rows get nothing. The map
// replaces only the start text of the kinds it names.
QList<InicioTipo> inicios(const QHash<QString, QString>& textos) {
    QList<InicioTipo> lista = {{"P", "Proventos", "1300"}, {"V", "Vantagens", "2550"},
                               {"D", "Descontos", "6300"}, {"O", "Outras", "3001"},
                               {"I", "Invisivel", "0000"}, {"H", "Hidden", "0000"},
                               {"", "Lixo", "0000"}};
    for (InicioTipo& i : lista)
        if (textos.contains(i.tipo)) i.texto = textos.value(i.tipo);
    return lista;
}

// "existe" stands in for ZVTVER holding 1301 and 2551. The cases show that a row that already has
// a code, even a single blank, keeps it and uses up no number. Codes planned from a start are
// padded to four digits: start "12" gives "0012". At a stop, the stopping row and every later row
// keep their old value. The emUso codes count after trimming, so " 13" clashes with 13 while "1 2"
// names nothing.
TEST(AtribuicaoTest, StartCodesCountUpByKindAndAClashStopsThePass) {
    const QSet<QString> existentes = {"1301", "2551"};
    const auto existe = [&](const QString& c) { return existentes.contains(c); };
    struct Caso {
        const char* nome;
        QList<Verba> verbas;
        QHash<QString, QString> textos;
        QStringList emUso;
        QStringList codigos;
        int parada;
        QString motivo;
    } casos[] = {
        {"a P code that exists stops at its row",
         {verba("P"), verba("P", {}, "0002"), verba("P")},
         {},
         {},
         {"1300", "", ""},
         1,
         "Atribuição parada na verba 0002: o código 1301 já existe em ZVTVER"},
        {"an empty start code is copied",
         {verba("D"), verba("D")},
         {{"D", ""}},
         {},
         {"", ""},
         -1,
         ""},
        {"D counts up from 6300",
         {verba("D"), verba("P"), verba("D"), verba("D")},
         {{"P", ""}},
         {},
         {"6300", "", "6301", "6302"},
         -1,
         ""},
        {"0000 is copied, other letters get nothing",
         {verba("I"), verba("H"), verba(""), verba("X"), verba("I")},
         {},
         {},
         {"0000", "0000", "0000", "", "0000"},
         -1,
         ""},
        {"rows with a code keep it",
         {verba("P", "1500"), verba("P"), verba("O", " ")},
         {},
         {},
         {"1500", "1300", " "},
         -1,
         ""},
        {"a code another row holds stops",
         {verba("P"), verba("P", {}, "0007"), verba("V", "1300")},
         {{"P", "1299"}},
         {},
         {"1299", "", "1300"},
         1,
         "Atribuição parada na verba 0007: o código 1300 já é o código de outra verba da TabVer"},
        {"a code given to an earlier row stops",
         {verba("P"), verba("P"), verba("V", {}, "0009")},
         {{"P", "1400"}, {"V", "1401"}},
         {},
         {"1400", "1401", ""},
         2,
         "Atribuição parada na verba 0009: o código 1401 já é o código de outra verba da TabVer"},
        {"codes held by rows outside the selection count",
         {verba("P", {}, "0003")},
         {},
         {"1300"},
         {""},
         0,
         "Atribuição parada na verba 0003: o código 1300 já é o código de outra verba da TabVer"},
        {"no code past 9999",
         {verba("P"), verba("P", {}, "0004")},
         {{"P", "9999"}},
         {},
         {"9999", ""},
         1,
         "Atribuição parada na verba 0004: o código 10000 passa de 9999"},
        {"a code with letters or inner blanks holds no pay item's code",
         {verba("P", "12B"), verba("P", {}, "0005"), verba("P", {}, "0006")},
         {{"P", "12"}},
         {"1 2", " 13"},
         {"12B", "0012", ""},
         2,
         "Atribuição parada na verba 0006: o código 13 já é o código de outra verba da TabVer"},
    };
    for (const Caso& c : casos) {
        // In the case "D counts up from 6300", the P row's empty start is copied, and the three D
        // rows take 6300, 6301 and 6302 around it.
        const PlanoCodigos p = planejaCodigos(c.verbas, inicios(c.textos), existe, c.emUso);
        EXPECT_EQ(p.codigos, c.codigos) << c.nome;
        // parada is the index of the stopping row, or -1 when every row was planned.
        EXPECT_EQ(p.parada, c.parada) << c.nome;
        EXPECT_EQ(p.mensagem, c.motivo) << c.nome;
    }
    // A start code that is no number stops before any row changes.
    try {
        // A start code that is not a number throws rather than returning a plan; the message names
        // the kind by its text.
        planejaCodigos({verba("D")}, inicios({{"D", "63a0"}}), existe);
        FAIL() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Início de Descontos não é um número: '63a0'");
    }
}

// ---- inclusion and output files ----

TEST(InclusaoTest, TheInitialVersionOfANewPayItem) {
    // The kind D gives version kind "3", and the information kind "H" gives "2". ORDCAL is the
    // code with one leading and two trailing zeros: "1300" becomes "013000".
    Verba v = verba("D");
    v.TIPINF = "H";
    // The pairs are gathered into a hash so the comparison ignores their order.
    QHash<QString, QString> colunas;
    for (const auto& [c, valor] : versaoInicial("1300", v))
        colunas.insert(c, valor);
    const QHash<QString, QString> esperado = {
        {"TABVER", "0000"},   {"CODVER", "1300"},          {"ANOMES", "0000-00"},
        {"TIPVER", "3"},      {"PERCEN", "0,000000"},      {"VLRQTD", "0,000000"},
        {"LIMMIN", "0,00"},   {"LIMMAX", "99.999.999,99"}, {"TRACEN", "1"},
        {"TIPINF", "2"},      {"CALGRU", "GERAL"},         {"CALMES", "GERAL"},
        {"CALFOL", "GERAL"},  {"CALSIN", "GERAL"},         {"CALCLA", "GERAL"},
        {"CALSIT", "GERAL"},  {"CALVIN", "GERAL"},         {"CALCAT", "GERAL"},
        {"CALTUR", "GERAL"},  {"CALPER", "GERAL"},         {"CUSTOS", "N"},
        {"ORDCAL", "013000"}, {"ROTINA", "0000"}};
    EXPECT_EQ(colunas, esperado);
    // An unknown kind and an unknown information kind leave TIPVER and TIPINF empty. Only those
    // two columns are checked here.
    v.TIPANT = "X";
    v.TIPINF = "Z";
    for (const auto& [c, valor] : versaoInicial("0001", v)) {
        if (c == "TIPVER" || c == "TIPINF") {
            EXPECT_EQ(valor, "") << c.toStdString();
        }
    }
}

TEST(SaidasTest, TheTranslationAndListLinesKeepTheirColumns) {
    Verba v;
    v.IDENTI = "CODVER";
    v.VERANT = "0012";
    v.NOMANT = "SALARIO";
    v.TIPANT = "P";
    v.TIPINF = "V";
    v.BASANT = "0001";
    v.ROTANT = "010";
    // The minimum widths are IDENTI, VERANT and VERATU 10 each, NOMANT 32, TIPANT 3, NOMATU 41,
    // TIPINF 2, BASANT 6 and ROTANT 5, 119 in all. An empty new code is written as "____".
    const QString semCodigo = "CODVER    0012      ____      SALARIO" + brancos(25) + "P  " +
                              brancos(41) + "V 0001  010  ";
    EXPECT_EQ(linhaTraducao(v), semCodigo);
    EXPECT_EQ(linhaTraducao(v).size(), 119);

    v.VERATU = "0000";
    v.NOMATU = "SALARIO BASE";
    v.NOMANT = "DESCRICAO DE TRINTA E DOIS LETRA";  // 32: columns 31-62 exactly
    v.TIPINF = "VVV";                               // pushes the rest one column
    // Fields are padded and never cut. The three-letter TIPINF shifts BASANT and ROTANT one column
    // to the right, which the call at the end shows directly: delimita_espacos returns "ABCDEF"
    // unchanged at width 3.
    EXPECT_EQ(linhaTraducao(v),
              "CODVER    0012      0000      DESCRICAO DE TRINTA E DOIS LETRA"
              "P  SALARIO BASE" +
                  brancos(29) + "VVV0001  010  ");

    v.VERATU = "1300";
    v.TIPINF = "V";
    v.NOMANT = "SALARIO";
    // The list line uses widths 7, 7, 32, 3, 2, 6 and 5, and it has no identifier and no new name.
    EXPECT_EQ(linhaVerbas(v), "0012   1300   SALARIO" + brancos(25) + "P  V 0001  010  ");
    // The words of the heading begin at columns 1, 8, 15, 46, 49, 52 and 58.
    const char* palavras[] = {"VerAnt", "VerAtu", "Descriçao", "Td", "Ti", "Bas", "Rotina"};
    const int colunas[] = {1, 8, 15, 46, 49, 52, 58};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(kCabecalhoVerbas.indexOf(QString::fromUtf8(palavras[i])) + 1, colunas[i])
            << palavras[i];
    EXPECT_EQ(delimita_espacos("ABCDEF", 3), "ABCDEF");
}

// A numeric new code is written as the four-digit code the inclusion gives
// the pay item, so the data converter finds it; other values as they stand.
TEST(SaidasTest, BothFilesCarryANumericNewCodeAsTheCodeIncluded) {
    struct Caso {
        QString VERATU;
        QString escrito;
    } casos[] = {
        {"77", "0077"},   {"0077", "0077"}, {"1300", "1300"}, {"12345", "2345"},
        {"0000", "0000"}, {" ", " "},       {"", "____"},     {"A1", "A1"},
        {" 12", "0012"},  {"12B", "12B"},   {"1 2", "1 2"},   {"A123", "A123"},
    };
    Verba v;
    v.IDENTI = "CODVER";
    v.VERANT = "0077";
    v.NOMANT = "SALARIO";
    for (const Caso& c : casos) {
        v.VERATU = c.VERATU;
        // mid(20, 10) covers columns 21-30 of the translation line, and mid(7, 7) below covers
        // columns 8-14 of the list line.
        EXPECT_EQ(linhaTraducao(v).mid(20, 10), (c.escrito + brancos(10)).left(10))
            << c.VERATU.toStdString();
        if (c.VERATU.isEmpty()) continue;  // the list holds included pay items only
        EXPECT_EQ(linhaVerbas(v).mid(7, 7), (c.escrito + brancos(7)).left(7))
            << c.VERATU.toStdString();
    }
}

}  // namespace
}  // namespace zv
