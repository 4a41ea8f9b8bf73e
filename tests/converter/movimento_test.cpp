/*
 * Tests for the movement converter. Each test lays fixed-column text lines out with the helpers
 * below and writes them into input files through the fixture. It then sets the option flags on c,
 * runs converte() and checks three things: the rows in the destination tables through linhas or
 * linhasP, the report lines from erros(), and the insert count in estado.Total_Incluidos. Most
 * tests run converte() a second time on the same files to show that nothing is inserted twice, or
 * that a report comes back.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QRegularExpression>

#include "general/messages.h"
#include "tests/converter/movimento.h"

namespace zv {
namespace {

using test::Movimento;
using test::texto;
using test::v13;

// Keyed-in records 58 and 59 and calculated record 10 as the sample maps
// place their fields.
QString gps(const QString& empresa, const QString& tomador, const QString& nivel,
            const QString& folha, std::initializer_list<std::pair<int, QString>> valores) {
    // Builds a 130-column record 58 with the company at column 1, the service taker at 5, the
    // period at 9, the record type at 15, the level at 17 and the payroll at 18, and hands it to
    // test::emColunas with the given column and value pairs.
    return test::emColunas(
        texto(130,
              {{1, empresa}, {5, tomador}, {9, "200801"}, {15, "58"}, {17, nivel}, {18, folha}}),
        valores);
}
// Builds record 59 with the service taker fixed at "0000". The three amounts start 13 columns
// apart at 20, 33 and 46, matching the width of a v13 value.
QString sfp(const QString& empresa, const QString& folha, qint64 remsal, qint64 fgtsal,
            qint64 liqsfp) {
    return texto(60, {{1, empresa},
                      {5, "0000"},
                      {9, "200801"},
                      {15, "59"},
                      {18, folha},
                      {20, v13(remsal)},
                      {33, v13(fgtsal)},
                      {46, v13(liqsfp)}});
}
// Record type "10" sits at column 22. The three yyyymmdd dates at 24, 32 and 40 become PERINI,
// PERFIN and DATPAG in the payroll master test.
QString mst(const QString& empresa, const QString& folha) {
    return texto(50, {{1, empresa},
                      {5, "0000000"},
                      {12, "200801"},
                      {18, folha},
                      {22, "10"},
                      {24, "20080101"},
                      {32, "20080131"},
                      {40, "20080205"}});
}

// Columns of the sample's record 58.
constexpr int REMFUN = 20, INSSEG = 33, INSEFU = 46, SALFAM = 59, TERCEI = 72, COOTRA = 85,
              CMPINI = 98, TOTNFS = 104, RETNFS = 117;

// The first line, company 0001 level 0, is traced here. v13 has two implied decimals, so
// v13(100000) is 1.000,00. VALCOO is 15 % of COOTRA 100,00, which is 15,00. INSEFU drops from
// 100,00 to 85,00. VALINS = INSSEG + INSEFU + VALCOO − SALFAM = 200 + 85 + 15 − 10 = 290,00.
// TOTGPS = VALINS + TERCEI = 290 + 58 = 348,00.
TEST_F(Movimento, SocialSecurityFormsTakeTheirLevelDefaultsAndTotals) {
    arquivo("FpaDig.TXT", {
                              // No service taker: level "0"; 15 % of the cooperative's 100,00
                              // is taken from INSEFU and counted back into VALINS; no
                              // invoices, so no ZVMGPS2 row.
                              gps("0001", "0000", " ", "01",
                                  {{REMFUN, v13(100000)},
                                   {INSSEG, v13(20000)},
                                   {INSEFU, v13(10000)},
                                   {SALFAM, v13(1000)},
                                   {TERCEI, v13(5800)},
                                   {COOTRA, v13(10000)},
                                   {CMPINI, "200803"},
                                   {TOTNFS, v13(0)},
                                   {RETNFS, v13(0)}}),
                              // A service taker: level "6"; deductions above the
                              // contributions leave only the third parties to pay.
                              gps("0001", "0007", "3", "01",
                                  {{INSSEG, v13(1000)},
                                   {SALFAM, v13(3000)},
                                   {TERCEI, v13(500)},
                                   {TOTNFS, v13(50000)},
                                   {RETNFS, v13(5500)}}),
                              // A company without parameters of its own.
                              gps("0002", "0000", " ", "01", {{INSSEG, v13(100)}}),
                              sfp("0001", "01", 100000, 8000, 8000),
                              sfp("0001", "02", 0, 0, 0),  // all zero: no return
                          });
    // Only the keyed-in input is selected for this run.
    c.CkDigitado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());

    const QString colunas =
        "CODEMP, CODNIV, ANOMES, CODFOL, CODTOM, GPSFPA, GPSTER, GPSACI, FILANT, GPSPGT, REMFUN, "
        "INSSEG, INSEFU, COOTRA, VALCOO, SALFAM, TERCEI, VALINS, TOTGPS, CMPINI, DATEMI, RESTIT";
    // The taker line comes out at level "6" although its level field holds "3". Its VALINS is 10 −
    // 30 = −20,00 and its TOTGPS is TERCEI alone, 5,00. Company 0002 has no parameters of its own,
    // so the GPSFPA to GPSPGT columns stay null while its amounts are still worked out.
    EXPECT_EQ(
        linhas("select " + colunas + " from ZVMGPS order by CODEMP, CODNIV"),
        (QList<QStringList>{
            {"0001",   "0",      "2008-01",  "01",      "0000",       "2100",   "0115",  "3",
             "123456", "1007",   "1.000,00", "200,00",  "85,00",      "100,00", "15,00", "10,00",
             "58,00",  "290,00", "348,00",   "03/2008", "00/00/0000", "0,00"},
            {"0001",   "6",      "2008-01", "01",      "0007",       "2100", "0115", "3",
             "123456", "1007",   "0,00",    "10,00",   "0,00",       "0,00", "0,00", "30,00",
             "5,00",   "-20,00", "5,00",    QString(), "00/00/0000", "0,00"},
            {"0002",    "0",       "2008-01",    "01",      "0000", QString(),
             QString(), QString(), QString(),    QString(), "0,00", "1,00",
             "0,00",    "0,00",    "0,00",       "0,00",    "0,00", "1,00",
             "1,00",    QString(), "00/00/0000", "0,00"},
        }));
    // Only the taker line, with TOTNFS 500,00 and RETNFS 55,00, gets a row here. The RETNFS of
    // 55,00 does not enter that line's VALINS of −20,00.
    EXPECT_EQ(linhas("select CODEMP, CODNIV, CODTOM, TOTNFS, RETNFS from ZVMGPS2"),
              (QList<QStringList>{{"0001", "6", "0007", "500,00", "55,00"}}));
    // The payroll-02 return, whose amounts are all zero, is dropped, and RECEVT is filled as 0,00.
    EXPECT_EQ(linhas("select CODFOL, REMSAL, FGTSAL, LIQSFP, RECEVT from ZVMSFP"),
              (QList<QStringList>{{"01", "1.000,00", "80,00", "80,00", "0,00"}}));
    // Three forms, one invoice row and one return; the dropped rows count nothing.
    EXPECT_EQ(estado.Total_Incluidos, 5);

    // The second run over the same file inserts nothing and reports nothing.
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Incluidos, 0);
    EXPECT_EQ(linhas("select " + colunas + " from ZVMGPS order by CODEMP, CODNIV").size(), 3);
    // INSEFU is still 85,00 and not 70,00, so the 15 % is not taken off a second time.
    EXPECT_EQ(linhas("select INSEFU, VALINS from ZVMGPS where CODEMP = '0001' and CODNIV = '0'"),
              (QList<QStringList>{{"85,00", "290,00"}}));
}

// The description follows the payroll code: "01" gives "Folha Mensal" and "41" gives
// "Adiantamento", each followed by the month name and year taken from the period. The three dates
// come straight from the line.
TEST_F(Movimento, PayrollMastersAreDescribedByTheirPayrollAndMonth) {
    arquivo("FpaMov.TXT", {mst("0001", "01"), mst("0001", "41")});
    c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    // IDEDAT is expected to carry the date of the run, so the expected value is read from the
    // clock.
    const QString hoje = QDate::currentDate().toString("dd/MM/yyyy");
    EXPECT_EQ(linhas("select CODEMP, ANOMES, CODFOL, CODTOM, DESCRI, PERINI, PERFIN, DATPAG, "
                     "SELGRU, SELTOM, IDEMST, IDEDAT from ZVMMST order by CODFOL"),
              (QList<QStringList>{
                  {"0001", "2008-01", "01", "0000", "Folha Mensal de JANEIRO/2008", "01/01/2008",
                   "31/01/2008", "05/02/2008", "GERAL", "GERAL", "CNV", hoje},
                  {"0001", "2008-01", "41", "0000", "Adiantamento de JANEIRO/2008", "01/01/2008",
                   "31/01/2008", "05/02/2008", "GERAL", "GERAL", "CNV", hoje},
              }));
    // Both masters are counted as new. The repeat run at the next line finds them present and
    // counts none.
    EXPECT_EQ(estado.Total_Incluidos, 2);
    converte();
    EXPECT_EQ(estado.Total_Incluidos, 0);
}

// Fields mapped to the keyed-in or financial movement outside their own
// treatments are skipped, and each such layout is reported once per run.
TEST_F(Movimento, OwnTreatmentTablesInTheFieldLoopAreSkippedAndReportedOncePerLayout) {
    // Layout M11 names ZVMMST and ZVMFIN. CODEMP, ANOMES and CODFOL are passed as its key fields,
    // and the record type "11" sits at column 22.
    leiaute("M11", "ZVMMST ZVMFIN", "M11-CODEMP", "", "M11-ANOMES", "M11-CODFOL");
    mapa("M11-CODEMP", "9", 1, 4, "ZVMMST");
    mapa("M11-ANOMES", "9", 12, 6, "ZVMMST");
    mapa("M11-CODFOL", "9", 18, 2, "ZVMMST");
    mapa("M11-PERINI", "9", 24, 8, "ZVMMST");
    // CODVER, at columns 32 to 35, is mapped to ZVMFIN. The field loop must skip that table.
    mapa("M11-CODVER", "9", 32, 4, "ZVMFIN");
    const QString m11 = texto(
        40, {{1, "0001"}, {12, "200801"}, {18, "01"}, {22, "11"}, {24, "20080101"}, {32, "0116"}});
    // The same line twice gives one ZVMMST row and only one report pair, because the warning is
    // raised once per layout.
    arquivo("FpaMov.TXT", {m11, m11});
    c.Ckcalculado = true;
    converte();
    const QString aviso =
        "   *** Leiaute M11: a tabela ZVMFIN só é gravada pelo seu tratamento próprio; campos "
        "ignorados";
    EXPECT_EQ(erros(), (QStringList{"FPAMOV.TXT(0000001)=" + m11, aviso}));
    // The fields mapped to ZVMMST, such as PERINI, are still written.
    EXPECT_EQ(linhas("select PERINI from ZVMMST"), (QList<QStringList>{{"01/01/2008"}}));
    EXPECT_EQ(linhas("select count(*) from ZVMFIN"), (QList<QStringList>{{"0"}}));
    // Once per run: the next run reports it again.
    converte();
    // The second run reports it again, so the memory of reported layouts does not outlast a run.
    EXPECT_EQ(erros(), (QStringList{"FPAMOV.TXT(0000001)=" + m11, aviso}));
}

// Company fixed items arrive through a D61 layout keyed by CODEMP and SEQUEN. PERVER is a 7-digit
// field, and "1234567" comes out as 12,345670. QUAVER takes a v13 value, so v13(150) is 1,50.
TEST_F(Movimento, CompanyFixedItemsThroughTheFieldLoopCheckTheirPayItem) {
    leiaute("D61", "ZVMFXE", "D61-CODEMP", "D61-SEQUEN");
    mapa("D61-CODEMP", "9", 1, 4, "ZVMFXE");
    mapa("D61-SEQUEN", "9", 5, 4, "ZVMFXE");
    mapa("D61-CODVER", "9", 20, 4, "ZVMFXE");
    mapa("D61-PERVER", "9", 24, 7, "ZVMFXE");
    mapa("D61-QUAVER", "9", 31, 13, "ZVMFXE");
    arquivo("FpaDig.TXT", {
                              texto(44, {{1, "0001"},
                                         {5, "0001"},
                                         {15, "61"},
                                         {20, "0116"},
                                         {24, "1234567"},
                                         {31, v13(150)}}),
                              // Missing pay item: stored all the same, and reported.
                              texto(44, {{1, "0001"},
                                         {5, "0002"},
                                         {15, "61"},
                                         {20, "0999"},
                                         {24, "0000000"},
                                         {31, v13(0)}}),
                              // A quantity too wide for its column (9): not cut.
                              texto(44, {{1, "0001"},
                                         {5, "0003"},
                                         {15, "61"},
                                         {20, "0116"},
                                         {24, "0000000"},
                                         {31, v13(123456789012)}}),
                          });
    c.CkDigitado = true;
    converte();
    // The row with the missing pay item 0999 is still stored, with a null NOMVER. The row whose
    // quantity is too wide keeps its other fields, and its QUAVER is left null rather than cut to
    // fit.
    EXPECT_EQ(linhas("select SEQUEN, CODVER, NOMVER, PERVER, QUAVER from ZVMFXE order by SEQUEN"),
              (QList<QStringList>{{"0001", "0116", "HORA AULA", "12,345670", "1,50"},
                                  {"0002", "0999", QString(), "0,000000", "0,00"},
                                  {"0003", "0116", "HORA AULA", "0,000000", QString()}}));
    const QStringList e = erros();
    // The report holds an echo and a message for each of the two bad lines. ASSERT_EQ stops the
    // test before the indexing below if the count differs.
    ASSERT_EQ(e.size(), 4);
    EXPECT_EQ(e[1], "   *** (0999) Verba 0999 Não Encontrada ");
    EXPECT_EQ(e[3], "   *** (" + v13(123456789012) +
                        ") Valor 1.234.567.890,12 não cabe em ZVMFXE.QUAVER");
}

// Lines of the register file whose employee is "9999999" become company items in ZVMFXE. Their
// sequences 0005 and 0006 are stored as 0035 and 0036. The quantity has two implied decimals
// ("000001000" → 10,00) and the price has six ("000000001500000" → 1,500000).
TEST_F(Movimento, CompanyWideFixedItemsOfTheRegisterBecomeCompanyItems) {
    leiauteFixos();
    arquivo("FpaCad.TXT", {
                              fixo("0001", "9999999", "0005", "0116", "20080101", "20081231",
                                   "000001000", "000000001500000") +
                                  "",
                              fixo("0001", "9999999", "0006", "0999", "20080101", "00000000",
                                   "000000000", "000000000000000"),
                              fixo("0001", "9999999", "0007", "0000", "20080101", "00000000",
                                   "000000000", "000000000000000"),
                          });
    c.CkCadastro = true;
    converte();
    // A pay item that is not found keeps the line and gets the name "(*)AULA 0999". The line with
    // pay item "0000" yields neither a row nor a report.
    EXPECT_EQ(
        linhas("select CODEMP, SEQUEN, CODVER, NOMVER, VALINI, VALFIN, QUAVER, PREVER "
               "from ZVMFXE order by SEQUEN"),
        (QList<QStringList>{
            {"0001", "0035", "0116", "HORA AULA", "01/01/2008", "31/12/2008", "10,00", "1,500000"},
            {"0001", "0036", "0999", "(*)AULA 0999", "01/01/2008", "00/00/0000", "0,00",
             "0,000000"},
        }));
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2);
    EXPECT_TRUE(e[0].startsWith("FPACAD.TXT(0000002)="));
    EXPECT_EQ(e[1], "   *** (AULA 0999" + QString(31, ' ') + ") Verba 0999 Não Encontrada ");
}

// KORVE's keyed-in price lines (record 40, not selected) fill its price
// table: company 3-5, period 6-11, "001" at 12-14, slot group at 20, twenty
// prices of 15 digits with 6 implied decimals from column 26.
TEST_F(Movimento, KorvePriceLinesFillThePriceTable) {
    // Builds a 325-column record 40 with company "001", the period, the type and the slot group.
    // Each price is laid into its 15-character slot with QString::replace, which counts from zero.
    // Slot 1 starts at index 25, which is column 26. Slot 20 starts at index 310 and runs to the
    // last column, 325.
    const auto precos = [](const QString& periodo, const QString& tipo, const QString& grupo,
                           std::initializer_list<std::pair<int, QString>> valores) {
        QString l =
            texto(25 + 20 * 15, {{3, "001"}, {6, periodo}, {12, tipo}, {15, "40"}, {20, grupo}});
        for (const auto& [slot, preco] : valores)
            l.replace(25 + 15 * (slot - 1), preco.size(), preco);
        return l;
    };
    // Fifteen digits with six implied decimals read as 123456789,123456. That is too wide for
    // ZVTCNV3.CAMPPA.
    const QString largo = "123456789123456";
    arquivo("FpaDig.TXT",
            {
                precos("200712", "001", "0", {{1, "000000010000000"}}),  // too early
                precos("200801", "001", "1",
                       {{1, "000000010500000"},  // 10,5 in slot 21
                        {3, "000000000000000"},  // zero: skipped
                        {20, "000000012000000"}}),
                precos("200801", "002", "0", {{1, "000000010000000"}}),  // no price line
                precos("200802", "001", "2", {{1, largo}}),              // wider than CAMPPA
            });
    c.EdGrupoArq = "KORVE";
    c.CkDigitado = true;
    converte();
    // The key is "P", the slot plus 20 times the group, and the period. Group 1, slot 1 gives
    // P21200801 and group 1, slot 20 gives P40200801. The price is written without trailing zeros,
    // so 10500000 becomes "10,5". The 200712 line, the zero slot, the type-002 line and the
    // too-wide price add no row.
    EXPECT_EQ(
        linhasP("select CAMPID, CAMPDE, CAMPPA from ZVTCNV3 where CAMPID starting 'TPRE' "
                "order by CAMPDE"),
        (QList<QStringList>{{"TPRE0001", "P21200801", "10,5"}, {"TPRE0001", "P40200801", "12"}}));
    // Only the two price rows count as inserted. The repeat run at the end counts none.
    EXPECT_EQ(estado.Total_Incluidos, 2);
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[1], "   *** (" + largo + ") Valor 123456789,123456 não cabe em ZVTCNV3.CAMPPA");

    converte();
    EXPECT_EQ(estado.Total_Incluidos, 0);
}

// Employee 0000100 is active from May to October 2008. A ZVCPRE row is written only when the table
// price changes in value. April falls before the admission. June's 10,50 equals May's 10,5, and
// September's 11,000000 equals July's 11, so neither adds a row. November's 12 falls after the
// dismissal. A closing row with zero quantity and price is written for November, the month after
// the dismissal.
TEST_F(Movimento, KorveHourClassItemsFollowThePriceTableOverTheEmployeesMonths) {
    leiauteFixos();
    // Admitted in May 2008, dismissed in October 2008; another employee
    // admitted long before.
    dado(
        "insert into ZVCCAD (CODEMP, CODCAD, DATADM, DATDEM) "
        "values ('0001', '0000100', '15/05/2008', '20/10/2008')");
    dado("insert into ZVCCAD (CODEMP, CODCAD, DATADM) values ('0001', '0000200', '01/01/2000')");
    // The table's prices of slot 09 (item 0116), compared as numbers.
    for (const auto& [campde, preco] : {std::pair<QString, QString>{"P09200804", "9"},
                                        {"P09200805", "10,5"},
                                        {"P09200806", "10,50"},
                                        {"P09200807", "11"},
                                        {"P09200809", "11,000000"},
                                        {"P09200811", "12"}})
        parametro("insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('TPRE0001', '" + campde +
                  "', '" + preco + "')");
    // The quantity "000000200" is read with two decimals as 2,00, and the note "TURMA A" goes only
    // to the rows that carry a price.
    arquivo("FpaCad.TXT", {
                              // No price of its own: the table's price of each month from
                              // the admission to the dismissal, then the closing month.
                              fixo("0001", "0000100", "0001", "0116", "20070301", "20081231",
                                   "000000200", "000000000000000", "TURMA A"),
                              // A price of its own: its first month and the month after its last.
                              fixo("0001", "0000200", "0002", "0124", "20080301", "20081231",
                                   "000000300", "000000015000000"),
                              // Marked "B": nothing.
                              fixo("0001", "0000200", "0003", "0132", "20080301", "20081231",
                                   "000000300", "000000015000000", "", "B"),
                          });
    c.EdGrupoArq = "KORVE";
    c.CkCadastro = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    // Item 0124 has a price of its own, 15,00, so only its first month, 2008-03, and the month
    // after its last, 2009-01, get rows. The item marked "B" writes nothing.
    EXPECT_EQ(
        linhas("select CODEMP, CODCAD, CODPRC, ANOMES, NOMPRC, QUAPRC, VALPRC, OBSPRC "
               "from ZVCPRE order by CODCAD, ANOMES"),
        (QList<QStringList>{
            {"0001", "0000100", "0116", "2008-05", "HORA AULA", "2,00", "10,500000", "TURMA A"},
            {"0001", "0000100", "0116", "2008-07", "HORA AULA", "2,00", "11,000000", "TURMA A"},
            {"0001", "0000100", "0116", "2008-11", "HORA AULA", "0,00", "0,00", QString()},
            {"0001", "0000200", "0124", "2008-03", "AULA 0124", "3,00", "15,000000", QString()},
            {"0001", "0000200", "0124", "2009-01", "AULA 0124", "0,00", "0,00", QString()},
        }));
}

// Under BALTRO an item gets a row in its first month and a zero closing row in the month after its
// end date: 2009-06 closes in 2009-07. An end date of "00000000" leaves the item open with no
// closing row, and the item marked "B" is skipped.
TEST_F(Movimento, BaltroHourClassItemsGetAStartRowAndAClosingRow) {
    leiauteFixos();
    dado("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000300')");
    arquivo("FpaCad.TXT", {
                              fixo("0001", "0000300", "0001", "0981", "20090301", "20090630",
                                   "000000100", "000000020000000", "NOITE"),
                              fixo("0001", "0000300", "0002", "0990", "20090301", "00000000",
                                   "000000100", "000000020000000"),  // open: no closing row
                              fixo("0001", "0000300", "0003", "1201", "20090301", "20090630",
                                   "000000100", "000000020000000", "", "B"),
                          });
    c.EdGrupoArq = "BALTRO";
    c.CkCadastro = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODPRC, ANOMES, QUAPRC, VALPRC, OBSPRC from ZVCPRE "
                     "order by CODPRC, ANOMES"),
              (QList<QStringList>{{"0981", "2009-03", "1,00", "20,000000", "NOITE"},
                                  {"0981", "2009-07", "0,00", "0,00", QString()},
                                  {"0990", "2009-03", "1,00", "20,000000", QString()}}));
}

// The price and hour-class treatments read the line by columns of their own:
// a NUL byte in such a line is reported and nothing of the line is written
// (the note and the period would carry it into the tables).
TEST_F(Movimento, PriceAndHourClassLinesWithANulByteAreReportedAndNotWritten) {
    leiauteFixos();
    dado("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000300')");
    QString nota = fixo("0001", "0000300", "0001", "0981", "20090301", "20090630", "000000100",
                        "000000020000000", "NOITE");
    // The index counts from zero, so 143 is the column 144 that the report names.
    nota[143] = QChar();  // "NOITE" becomes "NOIT" and a NUL
    QString preco = texto(
        25 + 20 * 15,
        {{3, "001"}, {6, "200801"}, {12, "001"}, {15, "40"}, {20, "0"}, {26, "000000010000000"}});
    // Index 10 is column 11, inside the period field at columns 6 to 11.
    preco[10] = QChar();  // the period "200801" becomes "20080" and a NUL
    arquivo("FpaCad.TXT", {nota});
    arquivo("FpaDig.TXT", {preco});
    // The presenter is primed with a single "N" answer before each run.
    recordingPresenter().respostas = {"N"};
    c.CkCadastro = true;
    c.EdGrupoArq = "BALTRO";
    converte();
    // The echo of the input line shows the NUL as a blank, and no ZVCPRE row is written for the
    // line.
    EXPECT_EQ(erros(), (QStringList{"FPACAD.TXT(0000001)=" + QString(nota).replace(QChar(), u' '),
                                    "   *** Linha com caractere nulo (NUL) na coluna 144 - linha "
                                    "ignorada"}));
    // The second run converts only the keyed-in price line, under KORVE.
    c.CkCadastro = false;
    c.CkDigitado = true;
    c.EdGrupoArq = "KORVE";
    recordingPresenter().respostas = {"N"};
    converte();
    EXPECT_EQ(linhas("select count(*) from ZVCPRE"), (QList<QStringList>{{"0"}}));
    EXPECT_EQ(linhasP("select count(*) from ZVTCNV3 where CAMPID starting 'TPRE'"),
              (QList<QStringList>{{"0"}}));
    // replace also changes preco in place, and the echo shows its NUL as a blank.
    EXPECT_EQ(erros(), (QStringList{"FPADIG.TXT(0000001)=" + preco.replace(QChar(), u' '),
                                    "   *** Linha com caractere nulo (NUL) na coluna 11 - linha "
                                    "ignorada"}));
}

// The same treatments read their quantities and prices by their own columns
// too: a letter there, which the DOS edition never writes, would be read as a
// 0. The line is reported with the field and its column, and none of its
// rows is written, the price line's sound prices before the damaged one
// included; blanks read as zeros, as they always did.
TEST_F(Movimento, PriceAndHourClassLinesWithALetterInAnAmountAreReportedAndNotWritten) {
    leiauteFixos();
    dado("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000300')");
    // The 8th character of the price is the letter O, and the report names column 109 for it. The
    // 8th character of the second line's quantity is the letter l, at column 100. The third line's
    // quantity has a blank, which reads as a zero, and its open end date leaves it without a
    // closing row.
    const QStringList fixos = {
        fixo("0001", "0000300", "0001", "0981", "20090301", "20090630", "000000100",
             "0000000O0000000"),  // the price's 2 a letter O
        fixo("0001", "0000300", "0002", "0990", "20090301", "20090630", "0000001l0",
             "000000020000000"),
        fixo("0001", "0000300", "0003", "1201", "20090301", "00000000", "000000 00",
             "000000020000000"),
    };
    // Slot 1 holds 10 at column 26, and slot 2 holds the given price at columns 41 to 55.
    const auto precos = [](const QString& periodo, const QString& segundo) {
        return texto(25 + 20 * 15, {{3, "001"},
                                    {6, periodo},
                                    {12, "001"},
                                    {15, "40"},
                                    {20, "0"},
                                    {26, "000000010000000"},
                                    {41, segundo}});
    };
    const QStringList linhasPrecos = {precos("200801", "0000000O0000000"),
                                      precos("200802", "000000020000000")};
    arquivo("FpaCad.TXT", fixos);
    arquivo("FpaDig.TXT", linhasPrecos);
    recordingPresenter().respostas = {"N"};
    c.CkCadastro = true;
    c.EdGrupoArq = "BALTRO";
    converte();
    // Only the third item is written: its quantity with the blank comes out as 0,00, and its price
    // is 20,000000.
    EXPECT_EQ(linhas("select CODPRC, ANOMES, QUAPRC, VALPRC from ZVCPRE"),
              (QList<QStringList>{{"1201", "2009-03", "0,00", "20,000000"}}));
    EXPECT_EQ(erros(),
              (QStringList{"FPACAD.TXT(0000001)=" + fixos[0],
                           "   *** Campo VALPRC contém caractere não numérico na coluna 109 - "
                           "linha ignorada",
                           "FPACAD.TXT(0000002)=" + fixos[1],
                           "   *** Campo QUAPRC contém caractere não numérico na coluna 100 - "
                           "linha ignorada"}));
    c.CkCadastro = false;
    c.CkDigitado = true;
    c.EdGrupoArq = "KORVE";
    recordingPresenter().respostas = {"N"};
    converte();
    // The whole 200801 line is dropped, including its sound slot-1 price, and only the two prices
    // of 200802 arrive, as 10 and 20.
    EXPECT_EQ(linhasP("select CAMPDE, CAMPPA from ZVTCNV3 where CAMPID starting 'TPRE' "
                      "order by CAMPDE"),
              (QList<QStringList>{{"P01200802", "10"}, {"P02200802", "20"}}));
    // The O is the 8th character of slot 2, which starts at column 41, so the report names column
    // 48.
    EXPECT_EQ(erros(), (QStringList{"FPADIG.TXT(0000001)=" + linhasPrecos[0],
                                    "   *** Campo preço 2 contém caractere não numérico na "
                                    "coluna 48 - linha ignorada"}));
}

// The sample work group converted whole: the movement tables hold the
// sample's lines, and a second run changes nothing in them.
class AmostraMovimento : public test::AmostraTeste {};

// Every input group is selected, so the whole sample work group converts in one run.
TEST_F(AmostraMovimento, TheSampleMovementLinesConvert) {
    c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    const QString gps =
        "select CODEMP, CODNIV, ANOMES, CODFOL, CODTOM, REMFUN, INSSEG, INSEFU, COOTRA, VALCOO, "
        "SALFAM, TERCEI, VALINS, TOTGPS, CMPINI from ZVMGPS order by CODEMP, CODNIV";
    // The form figures follow the same rules. VALCOO 30,00 is 15 % of COOTRA 200,00. VALINS =
    // 1.375,00 + 220,00 + 30,00 − 45,60 = 1.579,40, and TOTGPS = 1.579,40 + 725,00 = 2.304,40. The
    // taker row has 330,00 + 174,00 = 504,00.
    const QList<QStringList> formas = {
        {"0001", "0", "2008-01", "01", "0000", "12.500,00", "1.375,00", "220,00", "200,00", "30,00",
         "45,60", "725,00", "1.579,40", "2.304,40", "01/2008"},
        {"0001", "6", "2008-01", "01", "0007", "3.000,00", "330,00", "0,00", "0,00", "0,00", "0,00",
         "174,00", "330,00", "504,00", "01/2008"},
    };
    EXPECT_EQ(linhas(gps), formas);
    EXPECT_EQ(linhas("select CODEMP, CODNIV, ANOMES, CODFOL, CODTOM, TOTNFS, RETNFS from ZVMGPS2"),
              (QList<QStringList>{{"0001", "6", "2008-01", "01", "0007", "8.000,00", "880,00"}}));
    EXPECT_EQ(
        linhas("select CODEMP, CODNIV, CODFOL, REMSAL, FGTSAL, LIQSFP, CONSOC from ZVMSFP"),
        (QList<QStringList>{{"0001", "0", "01", "12.500,00", "1.000,00", "1.000,00", "0,00"}}));
    const QString mst =
        "select CODEMP, ANOMES, CODFOL, DESCRI, PERINI, PERFIN, DATPAG from ZVMMST "
        "order by CODFOL";
    const QList<QStringList> folhas = {
        {"0001", "2008-01", "01", "Folha Mensal de JANEIRO/2008", "01/01/2008", "31/01/2008",
         "05/02/2008"},
        {"0001", "2008-01", "41", "Adiantamento de JANEIRO/2008", "01/01/2008", "15/01/2008",
         "20/01/2008"},
    };
    EXPECT_EQ(linhas(mst), folhas);
    const QString fxe =
        "select CODEMP, SEQUEN, CODVER, NOMVER, VALINI, VALFIN, QUAVER, PREVER, "
        "VALVER, PERVER from ZVMFXE";
    const QList<QStringList> fixos = {{"0001", "0031", "0001", "SALÁRIO MENSAL", "01/01/2008",
                                       "00/00/0000", "10,00", "0,000000", "500,00", "0,000000"}};
    EXPECT_EQ(linhas(fxe), fixos);
    const QString dig =
        "select CODEMP, ANOMES, CODFOL, CODCAD, CODVER, SEQVER, QUAVER, PREVER, "
        "VALVER, TIPENT from ZVMDIG order by SEQVER";
    const QList<QStringList> digitados = {
        {"0001", "2008-01", "01", "0000101", "0002", "0001", "10,00", "15,000000", "150,00", "CNV"},
        {"0001", "2008-01", "01", "0000102", "0010", "0002", "5,00", "2,000000", "10,00", "CNV"},
        {"0001", "2008-01", "01", "0000103", "0011", "0003", "0,00", "0,000000", "200,00", "CNV"},
    };
    EXPECT_EQ(linhas(dig), digitados);
    const QString fin =
        "select CODEMP, CODCAD, ANOMES, CODFOL, ANOFER, SEQFER, SEQUEN, CODVER, "
        "QUAVER, PREVER, VALVER, VALINT, TIPVER, ORIGEM from ZVMFIN "
        "order by CODCAD, CODFOL, SEQUEN";
    // Shorthand for the zero price shared by most ZVMFIN rows below.
    const QString z = "0,000000";
    const QList<QStringList> financeiros = {
        {"0001", "0000101", "2008-01", "01", "0000", "00", "0001", "0001", "30,00", z, "2.500,00",
         "2.500,00", "P", "Cnv"},
        {"0001", "0000101", "2008-01", "01", "0000", "00", "0002", "0002", "10,00", "15,000000",
         "150,00", "150,00", "P", "Cnv"},
        {"0001", "0000101", "2008-01", "01", "0000", "00", "0003", "0050", "0,00", z, "275,00",
         "275,00", "D", "Cnv"},
        {"0001", "0000101", "2008-01", "41", "0000", "00", "0001", "0052", "0,00", z, "1.000,00",
         "1.000,00", "D", "Cnv"},
        {"0001", "0000102", "2008-01", "42", "0000", "00", "0001", "0052", "0,00", z, "500,00",
         "500,00", "D", "Cnv"},
        {"0001", "0000103", "2008-01", "90", "0000", "00", "0001", "0001", "0,00", z, "1.250,00",
         "1.250,00", "P", "Cnv"},
        {"0001", "0000103", "2008-01", "90", "0000", "00", "0002", "0020", "30,00", z, "2.500,00",
         "2.500,00", "P", "Cnv"},
        {"0001", "0000103", "2008-01", "90", "0000", "00", "0003", "0021", "0,00", z, "833,33",
         "833,33", "P", "Cnv"},
    };
    EXPECT_EQ(linhas(fin), financeiros);

    // The keyed-in and financial movement is only inserted: a second run
    // has each of its rows refused and reported, and changes nothing.
    converte();
    const QStringList e = erros();
    // There is one refusal for each of the 3 ZVMDIG rows and each of the 8 ZVMFIN rows.
    EXPECT_EQ(e.filter(QRegularExpression("^   \\*\\*\\* ZVMDIG ")).size(), 3);
    EXPECT_EQ(e.filter(QRegularExpression("^   \\*\\*\\* ZVMFIN ")).size(), 8);
    // The total of 11 means that no other table reports anything on the repeat run. On failure the
    // whole report is printed.
    EXPECT_EQ(e.filter(QRegularExpression("^   \\*\\*\\* ")).size(), 11)
        << e.join('\n').toStdString();
    // All five tables read back exactly as after the first run.
    EXPECT_EQ(linhas(gps), formas);
    EXPECT_EQ(linhas(mst), folhas);
    EXPECT_EQ(linhas(fxe), fixos);
    EXPECT_EQ(linhas(dig), digitados);
    EXPECT_EQ(linhas(fin), financeiros);
}

}  // namespace
}  // namespace zv
