#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <memory>

#include "payitems/window/aplicacao.h"
#include "platform/widgets/datasetgrid.h"
#include "tests/payitems/ambiente.h"

namespace zv {
namespace {

class Janela : public test::AmbienteVerbas {
  protected:
    void TearDown() override {
        if (app) app->ZvfVer.close();
        app.reset();
    }
    // Starts the program: the window shown runs its start-up.
    void inicia() {
        app = std::make_unique<AplicacaoVer>();
        janela().confirma = [this](const QString& pergunta) {
            perguntas << pergunta;
            return !respostas.isEmpty() && respostas.takeFirst();
        };
        janela().show();
        janela().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela()));
        QApplication::processEvents();
    }
    TZvfVer& janela() { return app->ZvfVer; }
    TDados& modulo() { return app->Dados; }
    static void tecla(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), mods);
    }
    QStringList avisos() { return recordingPresenter().avisos; }
    // The work table with two pay items given new codes: 0001 as 0600, 0002 as 0700.
    void duasVerbasComCodigo() {
        parametros(
            "insert into ZVTCNV9 (IDENTI, VERANT, VERATU, NOMANT, TIPANT, NUMORD) values "
            "('CODVER', '0001', '0600', 'SALARIO', 'P', '1')");
        parametros(
            "insert into ZVTCNV9 (IDENTI, VERANT, VERATU, NOMANT, TIPANT, NUMORD) values "
            "('CODVER', '0002', '0700', 'HORAS', 'P', '1')");
    }

    std::unique_ptr<AplicacaoVer> app;
    QStringList perguntas;
    QList<bool> respostas;
};

TEST_F(Janela, FromTheGroupToThePayItemsInTheDataDatabaseAndTheFiles) {
    drive.writeFile("ZVCNV/FPAVER.TXT", [] {
        QFile f(QStringLiteral(ZV_SAMPLES "/exportacao/FPAVER.TXT"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }());
    // The data converter that started ZvVer holds both databases open.
    QProcess zvcnv;
    zvcnv.start(QStringLiteral(ZV_ZVCNV_PEER), {"\\Drumo\\Zolvan\\Alfa.GRU"});
    const auto linha = [&zvcnv] {
        while (!zvcnv.canReadLine())
            if (!zvcnv.waitForReadyRead(30000))
                return QString::fromUtf8(zvcnv.readAllStandardError());
        return QString::fromUtf8(zvcnv.readLine()).trimmed();
    };
    ASSERT_EQ(linha(), "0");  // the pay items it sees before

    inicia();
    TZvfVer& j = janela();
    EXPECT_TRUE(modulo().SGDBZolvanP.isConnected());
    EXPECT_EQ(j.EdGrupoArq->currentText(), "Alfa");
    EXPECT_EQ(QApplication::focusWidget(), j.EdGrupoArq);
    EXPECT_FALSE(modulo().SGDBZolvanD.isConnected());
    EXPECT_TRUE(j.BtCarrega->isEnabled());
    EXPECT_FALSE(j.BtExcluir->isEnabled());
    EXPECT_FALSE(j.BtInclui->isEnabled());

    tecla(Qt::Key_Tab);  // leaves the list: the group's database connects
    ASSERT_TRUE(modulo().SGDBZolvanD.isConnected()) << avisos().join("|").toStdString();
    EXPECT_EQ(Arquivo_Dados, "\\Dados\\A.FDB");
    EXPECT_EQ(j.LbMensagem->text(), "Banco \\Dados\\A.FDB");
    EXPECT_EQ(QApplication::focusWidget(), j.DBTabVer);
    EXPECT_TRUE(j.BtInclui->isEnabled());

    j.BtCarrega->click();
    EXPECT_EQ(j.LbTotal->text(), "13");
    EXPECT_FALSE(j.BtCarrega->isEnabled());
    EXPECT_TRUE(j.BtExcluir->isEnabled());
    EXPECT_EQ(j.DbgFpaver->model().rowCount(), 13);

    respostas = {true, true};
    j.BtAltera->click();
    j.BtInclui->click();
    EXPECT_EQ(perguntas, QStringList({"Confirma a ALTERAÇÃO das Verbas ? ",
                                      "Confirma a INCLUSÃO das Verbas ? "}));
    EXPECT_TRUE(avisos().isEmpty()) << avisos().join("|").toStdString();
    EXPECT_EQ(j.LbOk->text(), "10");
    EXPECT_EQ(j.LbErros->text(), "0");
    EXPECT_TRUE(j.Btsaida->isEnabled());
    EXPECT_EQ(linhas(dados("select CODVER, NOMVER from ZVTVER order by CODVER")),
              QStringList({"1300|SALÁRIO MENSAL", "1301|HORAS EXTRAS 50%", "2000|DIÁRIAS DE VIAGEM",
                           "2550|ADICIONAL NOTURNO", "2551|ADICIONAL DE INSALUBRIDADE",
                           "3001|FÉRIAS", "3002|1/3 CONSTITUCIONAL DE FÉRIAS", "6300|INSS",
                           "6301|IRRF", "6302|ADIANTAMENTO SALARIAL"}));
    EXPECT_EQ(dados("select count(*) from ZVTVER2").rows[0][0], "10");
    EXPECT_EQ(linhas(parametros("select VERANT, VERATU, STATUS from ZVTCNV9 where STATUS <> '1' "
                                "order by VERANT")),
              QStringList({"0080|0000|9", "0081|0000|9", "0099|0000|9"}));
    EXPECT_EQ(arquivo("ZVCNV/FPAVERw.TXT").size(), 13);
    EXPECT_EQ(arquivo("ZVCNV/VERBAS.TXT").size(), 11);
    // The data converter reads them too.
    zvcnv.write("\n");
    EXPECT_EQ(linha(), "10");
    ASSERT_TRUE(zvcnv.waitForFinished(30000));
    EXPECT_EQ(zvcnv.exitCode(), 0);

    // Saída: the first press leaves the group, the second closes.
    j.Btsaida->click();
    EXPECT_FALSE(modulo().SGDBZolvanD.isConnected());
    EXPECT_TRUE(j.isVisible());
    j.Btsaida->click();
    EXPECT_FALSE(j.isVisible());
    EXPECT_FALSE(modulo().SGDBZolvanP.isConnected());
}

// An output file that cannot be written is named as the operator typed it,
// with the system's reason, whichever of the two it is.
TEST_F(Janela, AnOutputFileThatCannotBeWrittenIsNamed) {
    parametros(
        "insert into ZVTCNV9 (IDENTI, VERANT, NOMANT, NUMORD) values "
        "('CODVER', '0001', 'SALARIO', '1')");
    const struct {
        QString saida1, saida2, esperado;
    } casos[] = {
        {"C:\\Falta\\FPAVERw.TXT", "C:\\ZVCNV\\VERBAS.TXT",
         "Arquivos de saída não gravados: C:\\Falta\\FPAVERw.TXT\nNo such file or directory"},
        {"C:\\ZVCNV\\FPAVERw.TXT", "\\Falta\\VERBAS.TXT",
         "Arquivos de saída não gravados: \\Falta\\VERBAS.TXT\nNo such file or directory"},
    };
    QDir().mkpath(drive.path("ZVCNV"));
    inicia();
    for (const auto& c : casos) {
        recordingPresenter().avisos.clear();
        janela().EDSaida->setText(c.saida1);
        janela().EdVerbas->setText(c.saida2);
        janela().BtSaida1->click();
        EXPECT_EQ(avisos(), QStringList({c.esperado}));
    }
}

TEST_F(Janela, QuestionsCancelledChoosersSearchesAndKeys) {
    parametros(
        "insert into ZVTCNV9 (IDENTI, VERANT, NOMANT, NUMORD) values "
        "('CODVER', '0001', 'SALARIO', '1')");
    parametros(
        "insert into ZVTCNV9 (IDENTI, VERANT, NOMANT, NUMORD) values "
        "('CODVER', '0002', 'HORAS', '1')");
    parametros(
        "insert into ZVTCNV9 (IDENTI, VERANT, NOMANT, NUMORD) values "
        "('CODVER', '0003', 'SALARIO FAMILIA', '2')");
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0500', 'FAMILIA')");
    inicia();
    TZvfVer& j = janela();
    EXPECT_EQ(j.LbTotal->text(), "3");
    EXPECT_FALSE(j.BtCarrega->isEnabled());
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(modulo().SGDBZolvanD.isConnected());

    // A question answered "No" changes nothing, and the start-up does not run
    // again when the window is active again.
    j.Codigo_Atual = 7;
    respostas = {false};
    j.BtAltera->click();
    EXPECT_EQ(j.Codigo_Atual, 7);
    EXPECT_TRUE(modulo().SGDBZolvanD.isConnected());
    EXPECT_EQ(parametros("select count(*) from ZVTCNV9 where VERATU is not null").rows[0][0], "0");

    // "Pesquisar" of the work table searches the work table.
    j.EdPesquisa2->setText("salario");
    j.BtPesquisa2->click();
    EXPECT_EQ(j.posicaoPesquisa2, 1);
    j.BtPesquisa2->click();
    EXPECT_EQ(j.posicaoPesquisa2, 3);
    EXPECT_EQ(modulo().Zvtcnv.text("VERANT"), "0003");
    EXPECT_EQ(j.DbgFpaver->currentIndex().row(), 2);
    EXPECT_EQ(j.posicaoPesquisa1, 0);

    // Double clicks give codes in sequence from the current code.
    j.Codigo_Atual = 1299;
    j.DbgFpaverDblClick();
    EXPECT_EQ(j.Codigo_Atual, 1300);
    EXPECT_EQ(linhas(parametros("select VERANT, VERATU from ZVTCNV9 where VERATU is not null")),
              QStringList({"0003|1300"}));
    j.Atribuicdigo1Click();  // the current pay item of the group, with its description
    EXPECT_EQ(linhas(parametros("select VERATU, NOMATU from ZVTCNV9 where VERANT = '0003'")),
              QStringList({"0500|FAMILIA"}));

    // F4 and F5 go to the grids, with Ctrl to their search edits.
    tecla(Qt::Key_F4, Qt::ControlModifier);
    EXPECT_EQ(QApplication::focusWidget(), j.Edpesquisa1);
    tecla(Qt::Key_F5);
    EXPECT_EQ(QApplication::focusWidget(), j.DbgFpaver);
    tecla(Qt::Key_F5, Qt::ControlModifier | Qt::ShiftModifier);  // Ctrl only alone
    EXPECT_EQ(QApplication::focusWidget(), j.DbgFpaver);

    // A pay item the database refuses undoes the inclusion, and says so.
    dados("alter table ZVTVER2 add constraint CK_TESTE check (CODVER <> '0500')");
    parametros("update ZVTCNV9 set VERATU = '0600' where VERANT = '0001'");
    dados("delete from ZVTVER");
    modulo().seleciona_zvtcnv(QString());
    respostas = {true};
    j.BtInclui->click();
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith(
        "Inclusão desfeita, nenhuma verba gravada em \\Dados\\A.FDB: ZVTVER2 "))
        << avisos()[0].toStdString();
    EXPECT_EQ(j.LbOk->text(), "0");
    EXPECT_TRUE(j.Btsaida->isEnabled());
    EXPECT_EQ(dados("select count(*) from ZVTVER").rows[0][0], "0");
    EXPECT_EQ(parametros("select count(*) from ZVTCNV9 where STATUS is not null").rows[0][0], "0");
    EXPECT_FALSE(QFile::exists(drive.path("ZVCNV/VERBAS.TXT")));

    // The file chooser cancelled keeps the path.
    j.EdCaminho->setText("C:\\ZVCNV\\OUTRO.TXT");
    QTimer::singleShot(0, j.OpenArq, [&j] { j.OpenArq->reject(); });
    j.BtOpen->click();
    EXPECT_EQ(j.EdCaminho->text(), "C:\\ZVCNV\\OUTRO.TXT");

    // Shown and activated again: the start-up does not run a second time.
    j.Codigo_Atual = 7;
    j.hide();
    j.show();
    j.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&j));
    QApplication::processEvents();
    EXPECT_EQ(j.Codigo_Atual, 7);
}

// Codes come only from the commands: the grids select whole rows and no
// cell takes what is typed into it.
TEST_F(Janela, TheGridsTakeNoTypedCodesOnlyTheCommandsSetThem) {
    parametros(
        "insert into ZVTCNV9 (IDENTI, VERANT, NOMANT, TIPANT, NUMORD) values "
        "('CODVER', '0001', 'SALARIO', 'P', '1')");
    parametros(
        "insert into ZVTCNV9 (IDENTI, VERANT, NOMANT, TIPANT, NUMORD) values "
        "('CODVER', '0002', 'HORAS', 'P', '1')");
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0500', 'FAMILIA')");
    inicia();
    TZvfVer& j = janela();
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(modulo().SGDBZolvanD.isConnected());
    for (widgets::DataSetGrid* grade : {j.DBTabVer, j.DbgFpaver}) {
        EXPECT_EQ(grade->selectionBehavior(), QAbstractItemView::SelectRows);
        for (int c = 0; c < grade->model().columnCount(); ++c)
            EXPECT_FALSE(grade->model().flags(grade->model().index(0, c)) & Qt::ItemIsEditable)
                << grade->model().fieldAt(c).toStdString();
    }

    // Typed into "Atual" and "Descrição Atual" (F2 included), then left.
    widgets::DataSetGrid* grade = j.DbgFpaver;
    for (const char* campo : {"VERATU", "NOMATU"}) {
        int coluna = 0;
        while (coluna < grade->model().columnCount() && grade->model().fieldAt(coluna) != campo)
            ++coluna;
        ASSERT_LT(coluna, grade->model().columnCount()) << campo;
        const QRect celula = grade->visualRect(grade->model().index(0, coluna));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula.center());
        ASSERT_EQ(QApplication::focusWidget(), grade);
        QTest::keyClick(grade, Qt::Key_F2);
        QTest::keyClicks(QApplication::focusWidget(), "12345");
        tecla(Qt::Key_Tab);
    }
    EXPECT_EQ(linhas(parametros("select VERANT from ZVTCNV9 where VERATU is not null or "
                                "NOMATU is not null")),
              QStringList());

    // A double click on a row gives it the next code in sequence.
    j.Codigo_Atual = 1299;
    const QRect segunda = grade->visualRect(grade->model().index(1, 0));
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, segunda.center());
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, segunda.center());
    EXPECT_EQ(linhas(parametros("select VERANT, VERATU from ZVTCNV9 where VERATU is not null")),
              QStringList({"0002|1300"}));
    EXPECT_EQ(j.Codigo_Atual, 1300);
}

// A refused inclusion leaves the group's pay items shown as the database
// holds them, and says which row was refused, with the database's reason.
TEST_F(Janela, ARefusedInclusionShowsTheGroupsPayItemsAndNamesTheRow) {
    duasVerbasComCodigo();
    dados("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0500', 'FAMILIA')");
    inicia();
    TZvfVer& j = janela();
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(modulo().SGDBZolvanD.isConnected());
    ASSERT_EQ(j.DBTabVer->model().rowCount(), 1);

    // While the question waits, another program adds one of the codes.
    j.confirma = [this](const QString&) {
        dados(
            "insert into ZVTVER (TABVER, CODVER, NOMVER) values "
            "('0000', '0700', 'INCLUIDA POR OUTRO PROGRAMA')");
        return true;
    };
    j.BtInclui->click();
    ASSERT_EQ(avisos().size(), 1);
    const QString aviso = avisos()[0];
    const QString nosso =
        "Inclusão desfeita, nenhuma verba gravada em \\Dados\\A.FDB: "
        "ZVTVER TABVER=0000 CODVER=0700";
    EXPECT_TRUE(aviso.startsWith(nosso + "\n")) << aviso.toStdString();
    EXPECT_LE(aviso.size(), 200);
    EXPECT_EQ(linhas(dados("select CODVER from ZVTVER order by CODVER")),
              QStringList({"0500", "0700"}));
    EXPECT_EQ(parametros("select count(*) from ZVTCNV9 where STATUS is not null").rows[0][0], "0");
    // The grid shows both: the one that was there and the one that caused the refusal.
    ASSERT_EQ(j.DBTabVer->model().rowCount(), 2);
    EXPECT_EQ(j.DBTabVer->model().data(j.DBTabVer->model().index(1, 0), Qt::DisplayRole), "0700");

    // Firebird's reason follows, cut only after a whole word.
    sql::Connection c;
    c.setParameters(test::embeddedParameters(drive.path("Dados/A.FDB")));
    c.connect();
    QString razao;
    try {
        c.execute("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0700', 'X')");
        FAIL() << "the database took the same key twice";
    } catch (const Error& e) {
        razao = e.message();
    }
    const QString resto = aviso.mid(nosso.size() + 1);
    ASSERT_FALSE(resto.isEmpty());
    // What the refusal means is kept whole within the dialog's 200
    // characters; Firebird's longer text after it is what gets cut.
    EXPECT_TRUE(resto.startsWith(
        "A linha já existe no banco (gravada antes, como numa conversão repetida).\n"))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.endsWith("...")) << aviso.toStdString();
    EXPECT_TRUE(test::cabeNoTexto(resto, razao)) << aviso.toStdString() << "\n--\n"
                                                 << razao.toStdString();
}

// Rows another program holds uncommitted keep the inclusion waiting no
// longer than a run would wait. A pay item of the group's table that it
// inserted: nothing is included, and the message says why. A row of the work
// table that it holds: the pay items are included, but their rows keep the
// STATUS they had; the output files are written all the same, listing the
// pay items included now, and the message says both.
TEST_F(Janela, AHeldRowEndsTheInclusionsWaitAndTheFilesListWhatWasIncluded) {
    duasVerbasComCodigo();
    {
        const test::AnswerLimit limite(std::chrono::seconds(4));  // a wait of 2 s
        inicia();
        tecla(Qt::Key_Tab);
    }
    ASSERT_TRUE(modulo().SGDBZolvanD.isConnected());
    TZvfVer& j = janela();

    {
        test::OutroPrograma outro(test::embeddedParameters(drive.path("Dados/A.FDB")));
        outro.execute(
            "insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0700', 'OUTRO')");
        respostas = {true};
        j.BtInclui->click();
    }
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith(
        "Inclusão desfeita, nenhuma verba gravada em \\Dados\\A.FDB: ZVTVER TABVER=0000 "
        "CODVER=0700\nOutro programa gravou ou excluiu esta linha e ainda não confirmou; tente "
        "de novo depois que ele terminar."))
        << avisos()[0].toStdString();
    EXPECT_EQ(dados("select count(*) from ZVTVER").rows[0][0], "0");
    EXPECT_FALSE(QFile::exists(drive.path("ZVCNV/VERBAS.TXT")));

    recordingPresenter().avisos.clear();
    {
        test::OutroPrograma outro(test::embeddedParameters(drive.path("Drumo/ZvCnv/ZolvanP.FDB")));
        outro.execute("update ZVTCNV9 set NOMATU = 'OUTRO' where VERANT = '0001'");
        respostas = {true};
        j.BtInclui->click();
    }
    EXPECT_EQ(linhas(dados("select CODVER from ZVTVER order by CODVER")),
              QStringList({"0600", "0700"}));
    EXPECT_EQ(j.LbOk->text(), "2");
    EXPECT_EQ(parametros("select count(*) from ZVTCNV9 where STATUS is not null").rows[0][0], "0");
    EXPECT_EQ(arquivo("ZVCNV/FPAVERw.TXT").size(), 2);
    const QStringList verbas = arquivo("ZVCNV/VERBAS.TXT");
    ASSERT_EQ(verbas.size(), 3);
    EXPECT_TRUE(verbas[1].startsWith("0001   0600   SALARIO")) << verbas[1].toStdString();
    EXPECT_TRUE(verbas[2].startsWith("0002   0700   HORAS")) << verbas[2].toStdString();
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(avisos()[0].startsWith(
        "As verbas foram incluídas e os arquivos de saída gravados, mas a situação da TabVer não "
        "foi gravada em ZVTCNV9 VERANT=0001\nOutro programa segurou ou alterou a linha enquanto "
        "ela era gravada."))
        << avisos()[0].toStdString();
    EXPECT_LE(avisos()[0].size(), 200);
}

TEST_F(Janela, EscInAnOpenListClosesOnlyTheListElsewhereItPressesSaida) {
    inicia();
    TZvfVer& j = janela();
    ASSERT_EQ(QApplication::focusWidget(), j.EdGrupoArq);
    j.EdGrupoArq->showPopup();
    QWidget* popup = j.EdGrupoArq->view()->window();
    ASSERT_TRUE(popup->isVisible());
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(popup->isVisible());
    EXPECT_TRUE(j.isVisible());
    // In the closed list (no group connected) Esc presses "Saída", which
    // closes the window.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(j.isVisible());
}

// A database whose pay-item table cannot be read is named, with its group or
// connection file, before the library's reason.
TEST_F(Janela, ADatabaseWhoseTableCannotBeReadIsNamed) {
    dados("drop table ZVTVER");
    inicia();
    TZvfVer& j = janela();
    tecla(Qt::Key_Tab);
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(
        avisos()[0].startsWith("Não foi possível abrir o banco de dados \\Dados\\A.FDB "
                               "do grupo \\Drumo\\Zolvan\\Alfa.GRU\n"))
        << avisos()[0].toStdString();
    // Nothing of the group stays connected: the operator chooses again.
    EXPECT_FALSE(modulo().SGDBZolvanD.isConnected());
    EXPECT_FALSE(j.BtInclui->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), j.EdGrupoArq);

    j.close();
    app.reset();
    recordingPresenter().avisos.clear();
    parametros("drop table ZVTCNV9");
    inicia();
    ASSERT_EQ(avisos().size(), 1);
    EXPECT_TRUE(
        avisos()[0].startsWith("Não foi possível abrir o banco de parâmetros "
                               "\\Drumo\\ZvCnv\\ZolvanP.FDB\n"
                               "Conexão: \\Drumo\\ZvCnv\\ZolvanP.INI\n"))
        << avisos()[0].toStdString();
}

TEST_F(Janela, WithoutGroupFilesTheStatusLineSaysSo) {
    QFile::remove(drive.path("Drumo/Zolvan/Alfa.GRU"));
    inicia();
    EXPECT_EQ(janela().LbMensagem->text(), "Falta Arquivo de Grupo ...");
    EXPECT_EQ(janela().EdGrupoArq->count(), 0);
    EXPECT_TRUE(modulo().SGDBZolvanP.isConnected());
}

}  // namespace
}  // namespace zv
