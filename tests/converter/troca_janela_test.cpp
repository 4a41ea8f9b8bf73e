// The exchange of the translation table with the pay-item translation file
// on the page "De -> Para", and the start of ZvVer, as the operator uses them.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include "converter/window/paginadepara.h"
#include "platform/os/textfile.h"
#include "platform/widgets/datasetgrid.h"
#include "tests/converter/janela.h"

namespace zv {
namespace {

class Troca : public test::Janela {
  protected:
    void SetUp() override {
        Janela::SetUp();
        for (const char* linha : {"'CODVER','0101','1001','verba'", "'SEXO','M','1',NULL"})
            parametros(
                QStringLiteral("insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA, OBSERV) values (%1)")
                    .arg(linha));
        {
            // The pay item ZvVer included into the group's table "0000".
            sql::Connection dados;
            dados.setParameters(test::embeddedParameters(drive.path("Dados/A.FDB")));
            dados.connect();
            dados.execute(
                "insert into ZVTVER (TABVER, CODVER, NOMVER) "
                "values ('0000', '1103', 'HORAS EXTRAS')");
        }
        inicia();
        tecla(Qt::Key_Return);  // the data database of "alfa" connects
        ASSERT_TRUE(dadosConectados());
        janela().Pagina->setCurrentWidget(janela().paginaDePara);
    }

    PaginaDePara& pagina() { return *janela().paginaDePara; }
    QStringList& avisos() { return recordingPresenter().avisos; }
    QStringList linhasGrade() {
        QStringList linhas;
        const auto& modelo = pagina().DbZvtCnv3->model();
        for (int r = 0; r < modelo.rowCount(); ++r)
            linhas << modelo.index(r, 0).data().toString() + '/' +
                          modelo.index(r, 1).data().toString();
        return linhas;
    }
    // Programs that leave a trace of their start.
    const test::StandInProgram viewer{drive, "Drumo/Uteis/WordPad"};
    const test::StandInProgram zvver{drive, "Drumo/ZvVer/ZvVer"};
};

TEST_F(Troca, ExportWritesTheListedRowsAndImportReplacesTheFilesGroups) {
    EXPECT_EQ(pagina().EdZvConv->text(), "\\ZVCNV\\FPAVERw.TXT");
    QTest::keyClicks(pagina().EdGrupo, "COD");  // the grid lists the pay items only
    ASSERT_EQ(linhasGrade(), QStringList({"CODVER/0101"}));
    // A file that cannot be created is named.
    QTest::mouseClick(pagina().BtExpConv, Qt::LeftButton);
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith(
        QStringLiteral("Não foi possível usar o arquivo de tradução \\ZVCNV\\FPAVERw.TXT\n")))
        << avisos()[0].toStdString();
    avisos().clear();
    QDir().mkpath(drive.path("ZVCNV"));
    QTest::mouseClick(pagina().BtExpConv, Qt::LeftButton);
    EXPECT_EQ(os::readLines("\\ZVCNV\\FPAVERw.TXT"),
              QStringList({"*IDENTI  DE        PARA      DESCRICAO",
                           "*----------------------------------------------------------",
                           "CODVER    0101      1001      verba"}));

    // The pay items come in two runs around the companies' lines; SEXO is
    // not in the file.
    drive.writeFile("ZVCNV/FPAVERw.TXT",
                    "CODVER    0101      1103\r\nCODVER    0102      1104      NOVA\r\n"
                    "CODEMP    0001      0002      EMPRESA\r\n"
                    "CODVER    0103      1103      OUTRA\r\n");
    QTest::mouseClick(pagina().BtImpConv, Qt::LeftButton);
    EXPECT_EQ(avisos(),
              QStringList({QStringLiteral("Há Verbas Importadas e NÃO cadastradas. Verifique")}));
    EXPECT_EQ(parametros("select CAMPID, CAMPDE, CAMPPA, OBSERV from ZVTCNV3 "
                         "order by CAMPID, CAMPDE")
                  .rows,
              (QList<QStringList>{{"CODEMP", "0001", "0002", "EMPRESA"},
                                  {"CODVER", "0101", "1103", "HORAS EXTRAS"},
                                  {"CODVER", "0102", "1104", "*NOVA"},
                                  {"CODVER", "0103", "1103", "OUTRA"},
                                  {"SEXO", "M", "1", ""}}));
    // Every row is listed again; the filter keeps its text.
    EXPECT_EQ(linhasGrade(),
              QStringList({"CODEMP/0001", "CODVER/0101", "CODVER/0102", "CODVER/0103", "SEXO/M"}));
    EXPECT_EQ(pagina().EdGrupo->text(), "COD");
}

TEST_F(Troca, AMissingFileIsToldAndTheViewerAndZvVerStart) {
    pagina().EdZvConv->setText("\\ZVCNV\\NADA.TXT");
    QTest::mouseClick(pagina().BtImpConv, Qt::LeftButton);
    EXPECT_EQ(avisos(), QStringList({QStringLiteral("Arq não Existe\n\\ZVCNV\\NADA.TXT")}));
    EXPECT_EQ(QApplication::focusWidget(), pagina().EdZvConv);
    EXPECT_EQ(parametros("select count(*) from ZVTCNV3").rows[0][0], "2");

    // The viewer does nothing for a file that does not exist.
    QTest::mouseClick(pagina().SpeedButton2, Qt::LeftButton);
    drive.writeFile("ZVCNV/Lista.txt", "CODVER    0101      1001\r\n");
    pagina().EdZvConv->setText("\\ZVCNV\\Lista.txt");
    QTest::mouseClick(pagina().SpeedButton2, Qt::LeftButton);
    EXPECT_EQ(viewer.arguments(), QStringList({drive.path("ZVCNV/Lista.txt")}));

    QTest::mouseClick(pagina().SpeedButton4, Qt::LeftButton);
    EXPECT_EQ(zvver.arguments(), QStringList());  // no arguments
    EXPECT_EQ(avisos().size(), 1);

    QFile::remove(drive.path("Drumo/ZvVer/ZvVer"));
    QTest::mouseClick(pagina().SpeedButton4, Qt::LeftButton);
    ASSERT_EQ(avisos().size(), 2);
    EXPECT_TRUE(avisos()[1].startsWith(
        QStringLiteral("Não foi possível iniciar o programa \\Drumo\\ZvVer\\ZvVer.exe")))
        << avisos()[1].toStdString();
}

TEST_F(Troca, TabGoesFromNovoToExecutarZvVerAndOnToTheExchange) {
    pagina().BtIncDPA->setFocus();
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pagina().SpeedButton4);
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), pagina().EdZvConv);
    tecla(Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), pagina().SpeedButton4);
}

}  // namespace
}  // namespace zv
