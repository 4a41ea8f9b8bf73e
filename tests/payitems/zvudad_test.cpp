/*
 * Tests of the pay-item converter against real databases on the temporary drive that
 * AmbienteVerbas prepares. They load FPAVER.TXT into the work table ZVTCNV9, filter and edit the
 * work table through TDados, and run the automatic code assignment. They also empty the work
 * table, include pay items into the group's ZVTVER and ZVTVER2, write FPAVERw.TXT and VERBAS.TXT,
 * and exercise the search. Each test first fills the databases or the export, then calls conecta,
 * then runs the engine call. Results are read back through separate connections, so the checks see
 * what reached the databases rather than what sits in TDados's datasets.
 */
#include <gtest/gtest.h>

#include "payitems/engine/atribuicao.h"
#include "payitems/engine/carga.h"
#include "payitems/engine/inclusao.h"
#include "payitems/engine/saidas.h"
#include "payitems/engine/zvudad.h"
#include "platform/os/error.h"
#include "tests/payitems/ambiente.h"

namespace zv {
namespace {

using test::linhaFpaver;

class Verbas : public test::AmbienteVerbas {
  protected:
    // The parameter database, and the data database of the group "Alfa".
    void conecta() {
        // The parameter database must be connected first. Arquivo_Dados is set to the path that
        // SetUp wrote into Alfa.GRU, because SetUp clears it. An empty selection of ZVTVER opens
        // the group's pay items.
        d.ConectarZolvanP();
        Arquivo_Dados = QStringLiteral("\\Dados\\A.FDB");
        d.ConectarZolvanD();
        d.abre_zvtcnv();
        d.seleciona_zvtver(QString());
    }
    void fpaver(const QStringList& linhas) {
        os::writeLines(drive.path("ZVCNV/FPAVER.TXT"), linhas);
    }
    // Work-table rows: VERANT, VERATU, NOMANT, TIPANT, TIPINF.
    void tabver(std::initializer_list<QStringList> rows) {
        // A null QString in the second column becomes SQL null, and any other value is quoted. The
        // values go into the statement unescaped, so none may contain a quote. NUMORD is always
        // '1' here.
        for (const QStringList& r : rows)
            parametros(QStringLiteral("insert into ZVTCNV9 (IDENTI, VERANT, VERATU, NOMANT, "
                                      "TIPANT, TIPINF, NUMORD) values ('CODVER', '%1', %2, '%3', "
                                      "'%4', '%5', '1')")
                           .arg(r[0], r[1].isNull() ? "null" : "'" + r[1] + "'", r[2], r[3], r[4]));
    }
    QStringList situacao() {
        // Each row reads as "VERANT|VERATU|STATUS", and a null value shows as empty.
        return linhas(parametros("select VERANT, VERATU, STATUS from ZVTCNV9 order by VERANT"));
    }

    TDados d;
};

TEST_F(Verbas, TheLoadNeedsAConnectedWorkGroupAndReadsNoLineWithout) {
    fpaver({linhaFpaver({{1, "CODVER"}, {11, "0001"}, {31, "SALARIO"}, {63, "P"}})});
    // Only ZolvanP is connected here, so the load must refuse to run.
    d.ConectarZolvanP();
    try {
        carregaFpaver(d, "C:\\ZVCNV\\FPAVER.TXT");
        FAIL() << "loaded without a work group";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(),
                  "Carga de C:\\ZVCNV\\FPAVER.TXT não feita: escolha antes o Grupo de Trabalho "
                  "(banco ZolvanD não conectado)");
    }
    // The refusal leaves the work table empty; no line was inserted before the check.
    EXPECT_EQ(parametros("select count(*) from ZVTCNV9").rows[0][0], "0");
}

TEST_F(Verbas, TheLoadTakesThePayItemLinesWithTheirNewDescriptions) {
    const QString longa = "DESCRICAO DE CINQUENTA E QUATRO LETRAS PARA O CORTE 30";
    // Only the first 52 letters fit in NOMVER. The new name taken from it is cut to 30.
    ASSERT_EQ(longa.size(), 54);
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '6300', '" + longa.left(52) +
          "')");
    // Code 1300 exists only in table 0001. The row whose new code is 1300 therefore gets no new
    // name, which shows that only table 0000 is looked up.
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0001', '1300', 'OUTRA TABELA')");
    fpaver(
        {"TABELA DE VERBAS DO ZOLVAN DOS",
         linhaFpaver({{1, "CODVER"},
                      {11, "0001"},
                      {21, "____"},
                      {31, "SALARIO"},
                      {63, "P"},
                      {107, "V"},
                      {109, "0001"},
                      {114, "010"}}),
         linhaFpaver({{1, "CODVER"}, {11, "0500"}, {21, "6300"}, {31, "INSS"}, {63, "D"}}),
         linhaFpaver({{1, "CODVER"}, {11, "0200"}, {21, "1300"}, {31, "HORAS EXTRAS"}, {63, "V"}}),
         linhaFpaver({{1, "codver"}, {11, "0300"}}), "CODVER    77"});
    conecta();
    // Four of the six lines are loaded. The heading and the lower-case line are skipped. "CODVER
    // 77" is loaded with a blank kind and NUMORD 7. STATUS stays empty after the load.
    EXPECT_EQ(carregaFpaver(d, "C:\\ZVCNV\\FPAVER.TXT"), 4);
    EXPECT_EQ(
        linhas(parametros("select IDENTI, VERANT, VERATU, NOMANT, NOMATU, TIPANT, TIPINF, "
                          "BASANT, ROTANT, NUMORD, STATUS from ZVTCNV9 order by VERANT")),
        QStringList(
            {"CODVER|0001||SALARIO||P|V|0001|010|1|", "CODVER|0200|1300|HORAS EXTRAS||V||||2|",
             "CODVER|0500|6300|INSS|" + longa.left(30) + "|D||||4|", "CODVER|77||||||||7|"}));
    EXPECT_EQ(d.Zvtcnv.data().recordCount(), 4);

    // A line the database refuses (the same old code again) undoes the load.
    parametros("delete from ZVTCNV9 where VERANT <> '0200'");
    d.seleciona_zvtcnv(QString());
    fpaver({linhaFpaver({{1, "CODVER"}, {11, "0100"}, {31, "NOVA"}}), "",
            linhaFpaver({{1, "CODVER"}, {11, "0200"}, {31, "REPETIDA"}})});
    try {
        carregaFpaver(d, "C:\\ZVCNV\\FPAVER.TXT");
        FAIL() << "the load went through";
    } catch (const Error& e) {
        const QString nosso = e.message().section('\n', 0, 0);
        EXPECT_TRUE(nosso.startsWith(
            "Carga de C:\\ZVCNV\\FPAVER.TXT desfeita: linha 3 recusada em ZVTCNV9 "))
            << e.message().toStdString();
        EXPECT_TRUE(nosso.contains("VERANT=0200")) << e.message().toStdString();
        // The first line of the message is the engine's, and the lines after it carry the
        // database's reason.
        EXPECT_GT(e.message().section('\n', 1).size(), 0);  // then the database's reason
    }
    EXPECT_EQ(linhas(parametros("select VERANT, NOMANT from ZVTCNV9")),
              QStringList({"0200|HORAS EXTRAS"}));
    EXPECT_EQ(d.Zvtcnv.data().recordCount(), 1);
}

TEST_F(Verbas, FiltersAndWhatReachesTheDatabaseAtOnce) {
    tabver({{"0001", {}, "Salario", "P", "V"},
            {"0002", {}, "HORAS", "P", "V"},
            {"0003", {}, "SALARIO FAMILIA", "V", "V"}});
    conecta();
    // The filter "sal" matches "Salario" and "SALARIO FAMILIA" whatever their case, but not
    // "HORAS". An empty filter brings back all three rows.
    d.seleciona_zvtcnv("sal");
    ds::ClientDataSet& cnv = d.Zvtcnv.data();
    QStringList vistos;
    for (cnv.first(); !cnv.eof(); cnv.next())
        vistos << d.Zvtcnv.text("VERANT");
    EXPECT_EQ(vistos, QStringList({"0001", "0003"}));
    d.seleciona_zvtcnv("");
    EXPECT_EQ(cnv.recordCount(), 3);

    // The work table's changes arrive at once; a new pay item waits for the
    // inclusion's apply.
    cnv.first();
    cnv.edit();
    d.Zvtcnv.setText("VERATU", "1300");
    cnv.post();
    cnv.last();
    cnv.remove();
    // The edit and the delete posted on the work dataset are already visible through another
    // connection.
    EXPECT_EQ(situacao(), QStringList({"0001|1300|", "0002||"}));
    d.zvtver.data().insert();
    d.zvtver.setText("TABVER", "0000");
    d.zvtver.setText("CODVER", "1300");
    d.zvtver.data().post();
    // The posted ZVTVER row has not reached the data database; only the inclusion applies it.
    EXPECT_EQ(dados("select count(*) from ZVTVER").rows[0][0], "0");

    // Another work group closes the views of this one's database.
    d.DesconectarZolvanD();
    // Disconnecting ZolvanD leaves the views over it closed, so they must be reopened after a new
    // connection.
    EXPECT_FALSE(d.zvtver.data().active());
}

TEST_F(Verbas, TheAutomaticAssignmentStopsAtACodeThatExists) {
    // The code 1301 already exists, so the second P row's turn clashes: row 0001 gets 1300 and is
    // written. Row 0002 and every row after it, including the D row, stay empty.
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '1301', 'EXISTE')");
    tabver({{"0001", {}, "A", "P", "V"},
            {"0002", {}, "B", "P", "V"},
            {"0003", {}, "C", "P", "V"},
            {"0004", {}, "D", "D", "D"}});
    conecta();
    const QList<InicioTipo> inicios = {{"P", "Proventos", "1300"}, {"D", "Descontos", "6300"}};
    EXPECT_EQ(atribuiCodigos(d, inicios),
              "Atribuição parada na verba 0002: o código 1301 já existe em ZVTVER");
    EXPECT_EQ(situacao(), QStringList({"0001|1300|", "0002||", "0003||", "0004||"}));

    // The kinds the grid orders after the stop get theirs once it is mended.
    const QList<InicioTipo> depois = {{"P", "Proventos", "1302"}, {"D", "Descontos", "6300"}};
    // The second pass succeeds and returns an empty message. Row 0001 keeps its 1300, the P rows
    // 0002 and 0003 count on from 1302 to 1303, and D takes 6300.
    EXPECT_EQ(atribuiCodigos(d, depois), "");
    EXPECT_EQ(situacao(), QStringList({"0001|1300|", "0002|1302|", "0003|1303|", "0004|6300|"}));
}

// Emptying the work table ("Excluir TabVer") is one change: a row another
// program changed meanwhile is refused, named, and no row is deleted.
TEST_F(Verbas, EmptyingTheWorkTableIsUndoneWholeByARowChangedMeanwhile) {
    tabver({{"0001", {}, "A", "P", "V"}, {"0002", {}, "B", "P", "V"}, {"0003", {}, "C", "P", "V"}});
    conecta();
    // The row is changed behind the dataset that conecta loaded, so the dataset's copy of 0002 is
    // stale when the emptying posts.
    parametros("update ZVTCNV9 set NOMANT = 'OUTRO' where VERANT = '0002'");
    try {
        esvaziaTabver(d);
        FAIL() << "the work table was emptied";
    } catch (const Error& e) {
        const QString nosso = e.message().section('\n', 0, 0);
        EXPECT_TRUE(nosso.startsWith("Exclusão de TabVer desfeita: gravação recusada em ZVTCNV9 "))
            << e.message().toStdString();
        EXPECT_TRUE(nosso.contains("VERANT=0002")) << e.message().toStdString();
    }
    EXPECT_EQ(situacao(), QStringList({"0001||", "0002||", "0003||"}));
    // The client dataset also keeps its three rows, matching the table.
    EXPECT_EQ(d.Zvtcnv.data().recordCount(), 3);
}

TEST_F(Verbas, TheInclusionMarksEachRowAndWritesThePayItemAndItsFirstVersion) {
    // Code 6300 already exists, so row 0005 will be marked as existing rather than included.
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '6300', 'INSS')");
    tabver({{"0001", "1300", "SALARIO", "P", "V"},
            {"0002", "1300", "SALARIO 2", "P", "V"},
            {"0003", "0000", "ZERADA", "P", "V"},
            {"0004", " ", "BRANCA", "I", "V"},
            {"0005", "6300", "INSS", "D", "D"},
            {"0006", {}, "SEM CODIGO", "H", "H"},
            {"0007", "2550", "ADICIONAL", "V", "H"}});  // the last row included
    conecta();
    d.seleciona_zvtcnv(QString());
    const ResultadoInclusao r = incluiVerbas(d);
    EXPECT_TRUE(r.recusas.isEmpty());
    EXPECT_EQ(r.incluidas, 2);
    EXPECT_EQ(r.existentes, 2);
    // STATUS 1 means included. STATUS 2 means the code already exists, including 0002, whose 1300
    // was included by 0001 earlier in the same pass. STATUS 9 is given for the codes "0000", " "
    // and null.
    EXPECT_EQ(situacao(), QStringList({"0001|1300|1", "0002|1300|2", "0003|0000|9", "0004| |9",
                                       "0005|6300|2", "0006||9", "0007|2550|1"}));
    EXPECT_EQ(linhas(dados("select TABVER, CODVER, NOMVER from ZVTVER order by CODVER")),
              QStringList({"0000|1300|SALARIO", "0000|2550|ADICIONAL", "0000|6300|INSS"}));
    // A ZVTVER2 first version is written only for the two included codes, not for the existing
    // 6300. Row 0007's kinds V and H give TIPVER 2 and TIPINF 2, and its ORDCAL is 025500.
    EXPECT_EQ(linhas(dados("select CODVER, ANOMES, TIPVER, TIPINF, ORDCAL, ROTINA, PERCEN, "
                           "VLRQTD, LIMMIN, LIMMAX, TRACEN, CALGRU, CALPER, CUSTOS, VERREF "
                           "from ZVTVER2 order by CODVER")),
              QStringList({"1300|0000-00|1|0|013000|0000|0,000000|0,000000|0,00|99.999.999,99|1|"
                           "GERAL|GERAL|N|",
                           "2550|0000-00|2|2|025500|0000|0,000000|0,000000|0,00|99.999.999,99|1|"
                           "GERAL|GERAL|N|"}));

    gera_arquivo(d, "C:\\ZVCNV\\FPAVERw.TXT", "C:\\ZVCNV\\VERBAS.TXT");
    const QStringList traducao = arquivo("ZVCNV/FPAVERw.TXT");
    // The translation file has one line per work row, whatever its status.
    ASSERT_EQ(traducao.size(), 7);
    EXPECT_EQ(traducao[0].left(62), "CODVER    0001      1300      SALARIO" + QString(25, ' '));
    EXPECT_EQ(traducao[5].left(40), "CODVER    0006      ____      SEM CODIGO");
    // The list file holds the heading and only the rows marked 1, in VERANT order.
    EXPECT_EQ(
        arquivo("ZVCNV/VERBAS.TXT"),
        QStringList({kCabecalhoVerbas,
                     "0001   1300   SALARIO" + QString(25, ' ') + "P  V" + QString(12, ' '),
                     "0007   2550   ADICIONAL" + QString(23, ' ') + "V  H" + QString(12, ' ')}));
    QFile bruto(drive.path("ZVCNV/VERBAS.TXT"));
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    // Reading the raw bytes shows the file is written in Windows-1252, with the heading's ç as one
    // byte.
    EXPECT_TRUE(
        bruto.readAll().startsWith("VerAnt VerAtu Descri\xe7"
                                   "ao da Verba"));

    // Again: the rows included before exist now; the list keeps what is marked.
    const ResultadoInclusao outra = incluiVerbas(d);
    // Rows 0001 and 0007 now exist too, so 0001, 0002, 0005 and 0007 make four. Rows 0003, 0004
    // and 0006 still count as neither included nor existing.
    EXPECT_EQ(outra.incluidas, 0);
    EXPECT_EQ(outra.existentes, 4);
}

// "77" in the export is pay item 0077 in the group, and both files say so.
TEST_F(Verbas, AShortCodeIsIncludedAndWrittenAsFourDigits) {
    fpaver({linhaFpaver({{1, "CODVER"}, {11, "0010"}, {21, "77"}, {31, "SALARIO"}, {63, "P"}}),
            linhaFpaver({{1, "CODVER"}, {11, "0011"}, {21, "____"}, {31, "HORAS"}, {63, "P"}})});
    conecta();
    carregaFpaver(d, "C:\\ZVCNV\\FPAVER.TXT");
    d.seleciona_zvtcnv(QString());
    const ResultadoInclusao r = incluiVerbas(d);
    ASSERT_TRUE(r.recusas.isEmpty());
    // Only the row with a code is included, and its code is padded to four digits.
    EXPECT_EQ(linhas(dados("select CODVER, NOMVER from ZVTVER")), QStringList({"0077|SALARIO"}));

    gera_arquivo(d, "C:\\ZVCNV\\FPAVERw.TXT", "C:\\ZVCNV\\VERBAS.TXT");
    const QStringList traducao = arquivo("ZVCNV/FPAVERw.TXT");
    ASSERT_EQ(traducao.size(), 2);
    EXPECT_EQ(traducao[0].left(37), "CODVER    0010      0077      SALARIO");
    EXPECT_EQ(traducao[1].left(35), "CODVER    0011      ____      HORAS");
    const QStringList verbas = arquivo("ZVCNV/VERBAS.TXT");
    ASSERT_EQ(verbas.size(), 2);
    EXPECT_EQ(verbas[1].left(21), "0010   0077   SALARIO");
    // The work table keeps the code as the export gave it.
    EXPECT_EQ(situacao(), QStringList({"0010|77|1", "0011||9"}));
}

// A code is a pay item's only when it is digits once the blanks around it are
// gone; any other stays the row's own, names no pay item and is not included.
TEST_F(Verbas, ACodeWithLettersOrInnerBlanksNamesNoPayItem) {
    // Only the existing 0123 is put in ZVTVER beforehand, so only the code "123" finds it.
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0123', 'EXISTENTE')");
    const struct {
        QString verant, colunas21a24;
        QString veratu, nomatu, status, escrito;  // the row, and FPAVERw.TXT's columns 21-30
    } casos[] = {
        {"0001", "12B ", "12B", "", "9", "12B"},
        {"0002", "A123", "A123", "", "9", "A123"},
        {"0003", "1 2 ", "1 2", "", "9", "1 2"},
        {"0004", " 12 ", " 12", "", "1", "0012"},
        {"0005", "ABCD", "ABCD", "", "9", "ABCD"},
        {"0006", "0500", "0500", "", "1", "0500"},
        {"0007", "123 ", "123", "EXISTENTE", "2", "0123"},
    };
    QStringList export_, esperado;
    for (const auto& c : casos) {
        export_ << linhaFpaver({{1, "CODVER"},
                                {11, c.verant},
                                {21, c.colunas21a24},
                                {31, "VERBA " + c.verant},
                                {63, "P"}});
        esperado << c.verant + "|" + c.veratu + "|" + c.nomatu + "|" + c.status;
    }
    fpaver(export_);
    conecta();
    carregaFpaver(d, "C:\\ZVCNV\\FPAVER.TXT");
    d.seleciona_zvtcnv(QString());
    const ResultadoInclusao r = incluiVerbas(d);
    ASSERT_TRUE(r.recusas.isEmpty());
    EXPECT_EQ(r.incluidas, 2);
    EXPECT_EQ(r.existentes, 1);
    EXPECT_EQ(linhas(parametros("select VERANT, VERATU, NOMATU, STATUS from ZVTCNV9 "
                                "order by VERANT")),
              esperado);
    EXPECT_EQ(linhas(dados("select CODVER, NOMVER from ZVTVER order by CODVER")),
              QStringList({"0012|VERBA 0004", "0123|EXISTENTE", "0500|VERBA 0006"}));
    EXPECT_EQ(linhas(dados("select CODVER from ZVTVER2 order by CODVER")),
              QStringList({"0012", "0500"}));

    gera_arquivo(d, "C:\\ZVCNV\\FPAVERw.TXT", "C:\\ZVCNV\\VERBAS.TXT");
    const QStringList traducao = arquivo("ZVCNV/FPAVERw.TXT");
    ASSERT_EQ(traducao.size(), std::size(casos));
    for (qsizetype i = 0; i < traducao.size(); ++i)
        EXPECT_EQ(traducao[i].mid(10, 20), (casos[i].verant + QString(10, ' ')).left(10) +
                                               (casos[i].escrito + QString(10, ' ')).left(10));
    const QStringList verbas = arquivo("ZVCNV/VERBAS.TXT");
    // The list file has the heading plus the two included rows, 0004 and 0006.
    ASSERT_EQ(verbas.size(), 3);
    EXPECT_EQ(verbas[1].left(24), "0004   0012   VERBA 0004");
    EXPECT_EQ(verbas[2].left(24), "0006   0500   VERBA 0006");
}

TEST_F(Verbas, ARefusedPayItemUndoesTheWholeInclusion) {
    // The check constraint makes ZVTVER2 refuse code 2550 only, so 1300 would otherwise go
    // through.
    dados("alter table ZVTVER2 add constraint CK_TESTE check (CODVER <> '2550')");
    tabver({{"0001", "1300", "SALARIO", "P", "V"}, {"0007", "2550", "ADICIONAL", "V", "H"}});
    conecta();
    const ResultadoInclusao r = incluiVerbas(d);
    ASSERT_EQ(r.recusas.size(), 1);
    // The refusal takes back 1300 as well. Nothing is written to either table, STATUS stays empty,
    // and the work dataset is left with no pending change.
    EXPECT_EQ(r.incluidas, 0);
    EXPECT_EQ(r.recusas[0].table, "ZVTVER2");
    EXPECT_TRUE(r.recusas[0].key.contains("CODVER=2550"));
    EXPECT_EQ(dados("select count(*) from ZVTVER").rows[0][0], "0");
    EXPECT_EQ(dados("select count(*) from ZVTVER2").rows[0][0], "0");
    EXPECT_EQ(situacao(), QStringList({"0001|1300|", "0007|2550|"}));
    EXPECT_EQ(d.zvtver.data().recordCount(), 0);
    EXPECT_EQ(d.Zvtcnv.data().changeCount(), 0);
    d.Zvtcnv.data().first();
    EXPECT_EQ(d.Zvtcnv.text("STATUS"), "");
}

TEST_F(Verbas, TheSearchGoesFromHitToHit) {
    tabver({{"0001", {}, "SALARIO", "P", "V"},
            {"0002", {}, "HORAS", "P", "V"},
            {"0003", {}, "salario familia", "V", "V"}});
    conecta();
    d.seleciona_zvtcnv(QString());
    ds::ClientDataSet& cnv = d.Zvtcnv.data();
    int posicao = 0;
    cnv.first();
    // With posicao at 0, the search starts at the current row. It matches "Sal" in both capitals
    // and lower case, and posicao gets the 1-based number of the row it found.
    EXPECT_TRUE(pesquisa(cnv, "NOMANT", "Sal", posicao));
    EXPECT_EQ(posicao, 1);
    // After a hit, the next call resumes past that hit and skips row 2.
    EXPECT_TRUE(pesquisa(cnv, "NOMANT", "Sal", posicao));
    EXPECT_EQ(posicao, 3);
    EXPECT_EQ(d.Zvtcnv.text("VERANT"), "0003");
    EXPECT_FALSE(pesquisa(cnv, "NOMANT", "Sal", posicao));  // from the last hit on: none
    EXPECT_EQ(posicao, 0);
    cnv.first();
    // An empty text finds nothing. The cursor is still left on the last row and posicao on 0.
    EXPECT_FALSE(pesquisa(cnv, "NOMANT", "", posicao));
    EXPECT_EQ(d.Zvtcnv.text("VERANT"), "0003");  // every row passed
}

}  // namespace
}  // namespace zv
