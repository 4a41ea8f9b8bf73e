// The maintenance of the conversion maps without the window: the letter of a
// filter box, the kind a marked record ticks, and the manual panel of the
// translation table.
#include <gtest/gtest.h>

#include "converter/window/mapas.h"
#include "database/zvddad.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

TEST(RegrasDosMapas, AFilterLetterCoversTheRecordIdsOfItsFile) {
    struct {
        const char* registro;
        char letra;
        bool cobre;
    } casos[] = {
        {"T041", 'T', true}, {"T12", 'T', true},   {"D40", 'T', false}, {"C08", 'C', true},
        {"C41", 'C', false}, {"C52", 'C', false},  {"C41", 'c', true},  {"C52", 'c', true},
        {"C08", 'c', false}, {"C6", 'c', false},   {"D40", 'D', true},  {"M51", 'M', true},
        {"", 'T', false},    {"$SNC", 'C', false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(registroDaLetra(c.registro, QChar(c.letra)), c.cobre)
            << c.registro << " " << c.letra;
}

TEST(RegrasDosMapas, AMarkedRecordTicksTheKindOfItsFile) {
    struct {
        const char* registro;
        std::optional<Passo> passo;
    } casos[] = {
        {"T041", Passo::Parametro}, {"C08", Passo::Cadastro}, {"C41", Passo::Cadastro},
        {"C52", Passo::CadMensal},  {"D40", Passo::Digitado}, {"M51", Passo::Calculado},
        {"X01", std::nullopt},      {"", std::nullopt},
    };
    for (const auto& c : casos)
        EXPECT_EQ(Checa_Dados_A_Converter(c.registro), c.passo) << c.registro;
}

// The parameter database with a handful of map rows.
class MapasTeste : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test::ParametrosModelo::cria(); }
    static void TearDownTestSuite() { test::ParametrosModelo::apaga(); }

    void SetUp() override {
        ASSERT_TRUE(test::ParametrosModelo::copia(drive.path("ZolvanP.FDB")));
        test::writeParameterConnection(drive, "\\ZOLVANP.FDB");
        recordingPresenter().avisos.clear();
        recordingPresenter().perguntas.clear();
        recordingPresenter().respostas.clear();
        dad.ConectarZolvanP();
        for (const char* linha : {"'T041','S'", "'C08','N'", "'C09','S'", "'C41','N'", "'C52','S'",
                                  "'D40','N'", "'$SNC','S'"})
            dad.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV2 (CODREG, CODOPC) values (%1)").arg(linha));
        for (const char* linha : {"'CODVER','0101','1001','verba'", "'SEXO','M','1',NULL"})
            dad.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA, OBSERV) values (%1)")
                    .arg(linha));
        dad.Seleciona2_zvtcnv2("$%");
        dad.Seleciona_zvtcnv3({});
    }

    QList<QStringList> linhas(const QString& select) { return dad.SGDBZolvanP.select(select).rows; }

    test::TempDrive drive;
    TZvmdad dad;
    // Outside a run a refused change goes to the message dialog.
    ds::FailureReceiver aoDialogo{[](const ds::Failure& f) { Mostra_Aviso(f.message, "S"); }};
};

TEST_F(MapasTeste, TheLetterSplitsTheRegisterFromTheMonthlyRegister) {
    Trata_Letra_Zvtcnv2(dad, 'c', "S");  // only C4x and C5x
    Trata_Letra_Zvtcnv2(dad, 'C', "N");  // only the others
    EXPECT_EQ(linhas("select CODREG, CODOPC from ZVTCNV2 where CODREG like 'C%' order by 1"),
              QList<QStringList>({{"C08", "N"}, {"C09", "N"}, {"C41", "S"}, {"C52", "S"}}));
    EXPECT_EQ(linhas("select CODOPC from ZVTCNV2 where CODREG in ('T041', '$SNC') order by 1"),
              QList<QStringList>({{"S"}, {"S"}}));
    // The list shows every row but the settings again.
    EXPECT_EQ(dad.zvtcnv2.data().recordCount(), 6);
}

TEST_F(MapasTeste, ToggleMarksAndUnmarksTheCurrentRecord) {
    ASSERT_TRUE(dad.zvtcnv2.data().locate("CODREG", {"C52"}));
    EXPECT_EQ(inverteSelecao(dad), std::nullopt);  // "S" becomes "N": nothing to tick
    EXPECT_EQ(inverteSelecao(dad), Passo::CadMensal);
    ASSERT_TRUE(dad.zvtcnv2.data().locate("CODREG", {"C08"}));
    EXPECT_EQ(inverteSelecao(dad), Passo::Cadastro);
    EXPECT_EQ(
        linhas("select CODREG, CODOPC from ZVTCNV2 where CODREG in ('C08', 'C52') order by 1"),
        QList<QStringList>({{"C08", "S"}, {"C52", "S"}}));
}

// Leaving "DE" for "PARA" looks the row up (letter case aside) and edits it,
// or inserts it; "ok" writes that row only.
TEST_F(MapasTeste, TheManualPanelEditsAnExistingRowOrInsertsANewOne) {
    ManutencaoDePara painel(dad);
    TextosDePara t = painel.saiDe(true, "codver", "0101");
    EXPECT_EQ(t.para, "1001");
    EXPECT_EQ(t.obs, "verba");
    ASSERT_TRUE(painel.pendente());
    painel.confirma("2001", "verba nova");

    t = painel.saiDe(true, "CODVER", "0102");
    EXPECT_EQ(t.para, "");  // a new row
    EXPECT_EQ(t.obs, "");
    painel.confirma("2002", "");
    EXPECT_FALSE(painel.pendente());
    painel.confirma("9999", "nothing pending: nothing written");

    EXPECT_EQ(linhas("select CAMPID, CAMPDE, CAMPPA, OBSERV from ZVTCNV3 order by 1, 2"),
              QList<QStringList>({{"CODVER", "0101", "2001", "verba nova"},
                                  {"CODVER", "0102", "2002", QString()},
                                  {"SEXO", "M", "1", QString()}}));
}

// A row the panel left pending is never posted by anything but "ok": going
// back from "DE", or leaving the panel, drops it.
TEST_F(MapasTeste, LeavingThePanelOrGoingBackDropsItsPendingRow) {
    ManutencaoDePara painel(dad);
    painel.saiDe(true, "CODVER", "0103");
    ASSERT_TRUE(painel.pendente());
    painel.saiDe(false, "CODVER", "0103");  // Shift+Tab back to the group
    EXPECT_FALSE(painel.pendente());
    painel.saiDe(true, "CODVER", "0101");
    painel.sai();
    EXPECT_FALSE(painel.pendente());
    painel.sai();                // nothing pending: nothing happens
    dad.zvtcnv3.data().first();  // a move posts nothing
    EXPECT_EQ(linhas("select count(*) from ZVTCNV3").value(0), QStringList({"2"}));
    EXPECT_EQ(linhas("select CAMPPA from ZVTCNV3 where CAMPDE = '0101'").value(0),
              QStringList({"1001"}));
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
}

TEST_F(MapasTeste, ADeleteAnsweredNoDeletesNothing) {
    ASSERT_TRUE(dad.zvtcnv2.data().locate("CODREG", {"C08"}));
    recordingPresenter().respostas = {"N"};
    EXPECT_FALSE(deletaRegistro(dad.zvtcnv2));
    recordingPresenter().respostas = {"S"};
    EXPECT_TRUE(deletaRegistro(dad.zvtcnv2));
    EXPECT_EQ(recordingPresenter().perguntas,
              QStringList({"Deletar Registro? ", "Deletar Registro? "}));
    EXPECT_EQ(linhas("select count(*) from ZVTCNV2 where CODREG = 'C08'").value(0),
              QStringList({"0"}));
    EXPECT_EQ(linhas("select count(*) from ZVTCNV2").value(0), QStringList({"6"}));
}

}  // namespace
}  // namespace zv
