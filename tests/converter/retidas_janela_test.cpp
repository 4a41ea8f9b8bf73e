// Rows another program holds uncommitted, met outside a run by what the
// operator does in the main window: each command waits for them no longer
// than a run does, then the message dialog names the table and says that
// another program holds the row.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>
#include <chrono>
#include <functional>

#include "converter/window/paginaconversao.h"
#include "converter/window/paginadepara.h"
#include "converter/window/paginainformacoes.h"
#include "platform/widgets/datasetgrid.h"
#include "tests/converter/janela.h"

namespace zv {
namespace {

class Retidas : public test::Janela {
  protected:
    void SetUp() override {
        Janela::SetUp();
        parametros("insert into ZVTCNV2 (CODREG, DESCRI, CODOPC) values ('T041', 'Empresas', 'N')");
        parametros(
            "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA, OBSERV) "
            "values ('CODVER', '0101', '1001', 'verba')");
        {
            sql::Connection dados;
            dados.setParameters(test::embeddedParameters(drive.path("Dados/A.FDB")));
            dados.connect();
            dados.execute("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000101')");
        }
        drive.writeFile("ZVCNV/FPAVERw.TXT", "CODVER    0101      1103      NOVA\r\n");
        inicia();
        tecla(Qt::Key_Return);  // the data database of "alfa" connects
        ASSERT_TRUE(dadosConectados());
    }

    // The programs wait 30 s; the connections of this window, 2 s.
    const test::AnswerLimit limite{std::chrono::seconds(4)};
};

TEST_F(Retidas, EachCommandWaitsForAHeldRowNoLongerThanARunAndNamesTheTable) {
    const QString segurou = "Outro programa segurou ou alterou a linha enquanto ela era gravada.";
    const QString gravou =
        "Outro programa gravou ou excluiu esta linha e ainda não confirmou; tente de novo "
        "depois que ele terminar.";
    struct Caso {
        const char* what;
        QString banco;      // the database the other program writes
        const char* retem;  // what it writes and does not commit
        std::function<void()> comando;
        QString nosso;  // our text, naming the table
        QString causa;
    } casos[] = {
        {"the deletion of a kind", "Dados/A.FDB", "update ZVCCAD set CODEMP = CODEMP",
         [this] {
             recordingPresenter().respostas = QStringList{"S"};
             conversao().BtExcCad->click();
         },
         "Exclusão de CADASTROS desfeita: falha na tabela ZVCCAD de C:\\Dados\\A.FDB", segurou},
        {"the import of the translation file", "Drumo/ZvCnv/ZolvanP.FDB",
         "update ZVTCNV3 set CAMPPA = CAMPPA",
         [this] {
             janela().Pagina->setCurrentWidget(janela().paginaDePara);
             QTest::mouseClick(janela().paginaDePara->BtImpConv, Qt::LeftButton);
         },
         "Importação cancelada, nada foi alterado: \\ZVCNV\\FPAVERw.TXT, grupo CODVER, tabela "
         "ZVTCNV3",
         segurou},
        {"a post of the record list", "Drumo/ZvCnv/ZolvanP.FDB",
         "update ZVTCNV2 set CODOPC = CODOPC where CODREG = 'T041'",
         [this] {
             janela().Pagina->setCurrentWidget(janela().paginaInformacoes);
             widgets::DataSetGrid* lista = janela().paginaInformacoes->DbZvtCnv2;
             const QRect t041 = lista->visualRect(lista->model().index(0, 0));
             QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, t041.center());
             QTest::keyClick(lista, Qt::Key_Space);
         },
         "Gravação recusada em ZVTCNV2 CODREG=T041", segurou},
        // Last: it closes the window. The settings are new rows here.
        {"the settings written at the close", "Drumo/ZvCnv/ZolvanP.FDB",
         "insert into ZVTCNV2 (CODREG, DESCRI) values ('$GRU', 'outro')", [this] { fecha(); },
         "Gravação recusada em ZVTCNV2 CODREG=$GRU", gravou},
    };
    for (const Caso& caso : casos) {
        recordingPresenter().avisos.clear();
        {
            test::OutroPrograma outro(test::embeddedParameters(drive.path(caso.banco)));
            outro.execute(caso.retem);
            caso.comando();
        }
        const QStringList& avisos = recordingPresenter().avisos;
        ASSERT_EQ(avisos.size(), 1) << caso.what << ": " << avisos.join('|').toStdString();
        EXPECT_TRUE(avisos[0].startsWith(caso.nosso + "\n" + caso.causa + "\n"))
            << caso.what << ": " << avisos[0].toStdString();
    }
}

}  // namespace
}  // namespace zv
