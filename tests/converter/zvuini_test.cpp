/*
 * Drives the converter's main window the way an operator would: start-up, which opens the
 * parameter database and lists the group files; leaving the group list, which connects that
 * group's data database; running or cancelling a conversion; and closing, which saves the
 * settings. Tests open the window with inicia() and, where they check what is saved, close it with
 * fecha(). Keys and clicks go through tecla and QTest. Warnings and questions land in
 * recordingPresenter, and the saved settings are read back with SQL through parametros(). Tests
 * that loop over cases restart the window on each round, because the settings and the connections
 * are set up at start-up.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVariant>
#include <functional>
#include <memory>

#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginagerais.h"
#include "converter/window/paginainformacoes.h"
#include "converter/window/paginapadroes.h"
#include "database/acesso.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "platform/sql/connection.h"
#include "platform/widgets/radiogroup.h"
#include "schema/databases.h"
#include "tests/converter/janela.h"
#include "tests/support/testsupport.h"

#include <QDebug>
#include <QFile>

// Declared in the global namespace, where QVariant lives, so Google Test's lookup finds it and a
// failed comparison of QVariant values prints QDebug's text instead of raw bytes.
inline void PrintTo(const QVariant& value, std::ostream* os) {
    QString text;
    // The temporary QDebug writes into text and is destroyed at the end of this statement, so the
    // string is complete before the next line reads it.
    QDebug(&text) << value;
    *os << text.toStdString();
}

namespace zv {
namespace {

using test::exportacao;
using test::Janela;

// Before any group is chosen, only the parameter side is live: the data database stays closed, so
// "Converter" and every deletion button start disabled.
TEST_F(Janela, StartUpConnectsTheParametersAndListsTheGroups) {
    inicia();
    EXPECT_TRUE(app->Zvmdad.SGDBZolvanP.isConnected());
    EXPECT_EQ(conversao().LbArqPar->text(), "Parametro \\Drumo\\ZvCnv\\ZolvanP.FDB");
    EXPECT_TRUE(app->Zvmdad.ZvtCnv1.data().active());
    EXPECT_TRUE(app->Zvmdad.zvtcnv1X.data().active());
    EXPECT_EQ(grupos(), QStringList({"alfa", "Beta"}));
    EXPECT_EQ(conversao().EdGrupoArq->currentText(), "alfa");
    EXPECT_EQ(QApplication::focusWidget(), conversao().EdGrupoArq);
    EXPECT_FALSE(dadosConectados());
    EXPECT_FALSE(janela().BtConverter->isEnabled());
    for (QPushButton* b : conversao().botoesExclusao())
        EXPECT_FALSE(b->isEnabled()) << b->text().toStdString();
    EXPECT_FALSE(janela().BtCancelamento->isVisible());
    // The summary shows the defaults of the general options page, before the operator changes
    // anything there.
    EXPECT_EQ(conversao().LbGerais->text(),
              "( Tab Causas Resc = Padrão CAUDEM1 )   ( Tab Verbas=0000   Tab Benef=B000 )");
    EXPECT_EQ(janela().LbMensagem->text(), "");
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty())
        << recordingPresenter().avisos.join("|").toStdString();

    // The option summary follows the options when the operator leaves them.
    PaginaGerais& gerais = *janela().paginaGerais;
    // Shows the page that holds the general options, so its controls are on screen while the focus
    // moves among them.
    janela().Pagina->setCurrentIndex(4);
    // Button 1 is the choice that the summary below reports as "Antigo CAUDEM2".
    gerais.RgTabCAUDEM->button(1)->click();
    gerais.RgTabCAUDEM->button(1)->setFocus();
    gerais.EdTabVer->setFocus();
    EXPECT_TRUE(conversao().LbGerais->text().startsWith("( Tab Causas Resc = Antigo CAUDEM2 )"));

    // Closing saves the settings under keys beginning with '$'; a fresh start writes 28 of them,
    // the same count that the settings test below reaches with one foreign key added.
    fecha();
    EXPECT_EQ(parametros("select count(*) from ZVTCNV2 where CODREG like '$%'").rows.value(0),
              QStringList({"28"}));
}

// A saved name is matched to a group file without regard to case ("BETA" picks "Beta"). A name
// with no file ("Gamma") falls back to the first group, "alfa".
TEST_F(Janela, TheLastGroupIsPreselectedWhateverItsCase) {
    struct {
        QString salvo;
        QString escolhido;
    } cases[] = {{"BETA", "Beta"}, {"Gamma", "alfa"}};
    for (const auto& c : cases) {
        // Each round's fecha() saves the group it ended on, so the table is cleared to keep one
        // round's choice from deciding the next.
        parametros("delete from ZVTCNV2");
        grupoSalvo(c.salvo);
        inicia();
        EXPECT_EQ(conversao().EdGrupoArq->currentText(), c.escolhido) << c.salvo.toStdString();
        fecha();
    }
}

// The data database follows the focus: it connects when the group list is left and disconnects
// when the list is entered again.
TEST_F(Janela, LeavingTheGroupListConnectsItsDataAndEnteringItDisconnects) {
    inicia();
    tecla(Qt::Key_Return);  // leaves the list for the next control
    EXPECT_EQ(QApplication::focusWidget(), conversao().EdDirTxt);
    ASSERT_TRUE(dadosConectados()) << recordingPresenter().avisos.join("|").toStdString();
    EXPECT_EQ(app->Zvmdad.SGDBZolvanD.databasePath(), drive.path("Dados/A.FDB"));
    // The group's name is held in upper case, while Ultimo_Grupo keeps the spelling shown in the
    // list.
    EXPECT_EQ(janela().estado().Nome_Grupo, "ALFA");
    EXPECT_EQ(Arquivo_Grupo, "\\Drumo\\Zolvan\\alfa.Def.GRU");  // its own file
    EXPECT_EQ(conversao().LbArqDad->text(), "Arq Dados C:\\Dados\\A.FDB");
    EXPECT_EQ(janela().estado().Ultimo_Grupo, "alfa");
    EXPECT_TRUE(janela().BtConverter->isEnabled());
    for (QPushButton* b : conversao().botoesExclusao())
        EXPECT_TRUE(b->isEnabled()) << b->text().toStdString();
    // No "Converter" during a run.
    janela().setConversaoAtiva(true);
    EXPECT_FALSE(janela().BtConverter->isEnabled());
    janela().setConversaoAtiva(false);

    conversao().EdGrupoArq->setFocus();
    EXPECT_FALSE(dadosConectados());
    EXPECT_FALSE(janela().BtConverter->isEnabled());
    // Ticking a kind does not bring "Converter" back while the data database is closed.
    conversao().CkParametro->click();  // a kind box alone enables nothing
    EXPECT_FALSE(janela().BtConverter->isEnabled());

    // The choice is recorded as soon as the selection moves, before the list is left.
    tecla(Qt::Key_Down);  // the operator chooses the other group
    EXPECT_EQ(janela().estado().Ultimo_Grupo, "Beta");
    tecla(Qt::Key_Tab);
    ASSERT_TRUE(dadosConectados());
    EXPECT_EQ(app->Zvmdad.SGDBZolvanD.databasePath(), drive.path("Dados/B.FDB"));
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty())
        << recordingPresenter().avisos.join("|").toStdString();
}

// Another page chosen while the group list has the focus leaves the list
// too: by a click on its tab (the list's page is hidden, and the focus passes
// over "Saida" on its way to the new page) or by Ctrl+Tab, which the list
// would otherwise take for a search.
TEST_F(Janela, ChoosingAnotherPageFromTheGroupListConnectsItsData) {
    // Each case names how the page is chosen and the page index it must end on. Ctrl+Tab gives the
    // next page, 1, and Ctrl+Shift+Tab wraps from the first page back to the last, 6.
    const struct {
        const char* como;
        std::function<void(Tzvfini&)> escolhe;
        int pagina;
    } casos[] = {
        {"click on the tab",
         [](Tzvfini& w) {
             QTabBar* abas = w.Pagina->tabBar();
             QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(3).center());
         },
         3},
        {"Ctrl+Tab",
         [](Tzvfini&) {
             // The key goes to whichever widget has the focus, here the group list itself, so this
             // checks that the list passes it on to the pages.
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
         },
         1},
        {"Ctrl+Shift+Tab",
         [](Tzvfini&) {
             QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                             Qt::ControlModifier | Qt::ShiftModifier);
         },
         6},
    };
    // The window is started afresh for each case, so the focus is back in the group list and the
    // data database is closed.
    for (const auto& caso : casos) {
        inicia();
        ASSERT_EQ(QApplication::focusWidget(), conversao().EdGrupoArq) << caso.como;
        caso.escolhe(janela());
        EXPECT_EQ(janela().Pagina->currentIndex(), caso.pagina) << caso.como;
        EXPECT_TRUE(dadosConectados()) << caso.como;
        EXPECT_EQ(conversao().LbArqDad->text(), "Arq Dados C:\\Dados\\A.FDB") << caso.como;
        EXPECT_EQ(conversao().EdGrupoArq->currentText(), "alfa") << caso.como;
        // Passing over "Saida" on the way to the new page must not close the window.
        EXPECT_TRUE(janela().isVisible()) << caso.como;
        fecha();
    }
}

// A missing data file met on the way to another page is told once, and the
// focus stays on the page the operator chose (the list's page is hidden).
TEST_F(Janela, AMissingDataFileMetOnTheWayToAnotherPageIsToldOnce) {
    // Zeta's data file is named with a local path that the drive does not have.
    drive.writeFile("Drumo/Zolvan/Zeta.GRU", "DIRDAD=\\Dados\\Falta.FDB\r\n");
    grupoSalvo("Zeta");
    inicia();
    QTabBar* abas = janela().Pagina->tabBar();
    QTest::mouseClick(abas, Qt::LeftButton, {}, abas->tabRect(3).center());
    EXPECT_EQ(recordingPresenter().avisos,
              QStringList({"Arq Dados não encontrado\n\\Dados\\Falta.FDB do grupo "
                           "\\Drumo\\Zolvan\\Zeta.GRU"}));
    // The page chosen stays current, and the focus ends on a control that is visible, not on the
    // hidden list.
    EXPECT_EQ(janela().Pagina->currentIndex(), 3);
    ASSERT_TRUE(QApplication::focusWidget());
    EXPECT_TRUE(QApplication::focusWidget()->isVisible());
    EXPECT_FALSE(dadosConectados());
    EXPECT_FALSE(janela().BtConverter->isEnabled());
}

TEST_F(Janela, ConverterRunsTheTickedFilesAndGivesTheWindowBack) {
    // The number given here comes back below as both the count read (LbEntPar) and the count of
    // parameter records written (LbRegPar).
    exportacao(drive, 2500);
    // Its lines are records the run converts (a file of none is an error),
    // described by a layout (a selected record without one is an error too).
    parametros("insert into ZVTCNV2 (CODREG, CODOPC) values ('T01', 'S')");
    parametros("insert into ZVTCNV4 (IDEREG) values ('T01')");
    inicia();
    tecla(Qt::Key_Return);  // leaves the group list: the data database connects
    ASSERT_TRUE(janela().BtConverter->isEnabled());
    // The source folder is given as a host path, while the error file is drive-relative:
    // "\\Drumo\\ZvCnv\\ZvConv.ERR" ends up at Drumo/ZvCnv/ZvConv.ERR on the test drive.
    conversao().EdDirTxt->setText(drive.path("Exporta"));
    conversao().EdDirErr->setText("\\Drumo\\ZvCnv\\ZvConv.ERR");
    conversao().CkParametro->setChecked(true);
    conversao().CkCadastro->setChecked(false);
    // The click returns only after the run has ended, which is why the results can be checked
    // straight away.
    janela().BtConverter->click();

    EXPECT_EQ(janela().LbMensagem->text(), "PROCESSO CONCLUIDO");
    EXPECT_EQ(conversao().LbEntPar->text(), "2500");
    EXPECT_EQ(conversao().LbRegPar->text(), "2500");
    EXPECT_EQ(conversao().LbRegErr->text(), "0");
    EXPECT_EQ(conversao().LbhorAtual->text(), "Finalizado às");
    EXPECT_TRUE(QFile::exists(drive.path("Drumo/ZvCnv/ZvConv.ERR")));
    EXPECT_FALSE(janela().BtCancelamento->isVisible());
    EXPECT_TRUE(janela().BtSaida->isEnabled());
    EXPECT_TRUE(janela().Pagina->isEnabled());
    EXPECT_FALSE(janela().conversaoAtiva());
    // "Converter" waits until the operator leaves the group list again or
    // ticks a kind (the data database is still connected).
    EXPECT_FALSE(janela().BtConverter->isEnabled());
    // Ticking a kind again is enough, because the data database is still connected.
    conversao().CkCadastro->click();
    EXPECT_TRUE(janela().BtConverter->isEnabled());
}

TEST_F(Janela, ClosingDuringARunAsksToCancelAndTheWindowStays) {
    // The run has to be long enough to still be going when the zero-delay timer below fires.
    exportacao(drive, 300000);
    inicia();
    tecla(Qt::Key_Return);
    conversao().EdDirTxt->setText(drive.path("Exporta"));
    conversao().EdDirErr->setText("\\Drumo\\ZvCnv\\ZvConv.ERR");
    conversao().CkParametro->setChecked(true);
    // The "S" answers the cancel question that the close will ask.
    recordingPresenter().respostas = {"S"};
    bool ativaAoFechar = false;
    // The timer fires only once control reaches an event loop, which here happens inside the run
    // started by the click. So the lambda sees the run from inside it and records whether it was
    // active and could be cancelled.
    QTimer::singleShot(0, &janela(), [&] {
        ativaAoFechar = janela().conversaoAtiva() && janela().BtCancelamento->isVisible();
        janela().close();
    });
    janela().BtConverter->click();

    EXPECT_TRUE(ativaAoFechar);
    // Closing during a run turns into a question. The "S" answer cancels the run, and the window
    // stays open.
    EXPECT_EQ(recordingPresenter().perguntas, QStringList({"Deseja cancelar a Conversão ?"}));
    EXPECT_EQ(janela().LbMensagem->text(), "PROCESSO CANCELADO PELO USUÁRIO");
    EXPECT_TRUE(janela().isVisible());
    EXPECT_FALSE(janela().conversaoAtiva());
}

// Runs the real program as a separate process on the test drive, with the offscreen platform, and
// asks it to end the way the operating system would.
TEST_F(Janela, TheProgramAskedToEndClosesItsWindowAndSavesItsSettings) {
    QProcess programa;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert("ZV_DRIVE", drive.path());
    ambiente.insert("QT_QPA_PLATFORM", "offscreen");
    programa.setProcessEnvironment(ambiente);
    programa.start(QStringLiteral(ZV_PROGRAM));
    ASSERT_TRUE(programa.waitForStarted(10000));
    // The request to end waits for the event being handled. Once the program
    // has the parameter database open, that is its start-up, which then loads
    // the settings before the request is taken.
    const auto conectado = [this] {
        // Counts user attachments to the parameter database other than this query's own
        // connection. A count other than "0" means the program has opened it.
        return parametros(
                   "select count(*) from MON$ATTACHMENTS "
                   "where MON$SYSTEM_FLAG = 0 and MON$ATTACHMENT_ID <> CURRENT_CONNECTION")
                   .rows.value(0)
                   .value(0) != "0";
    };
    // Polls every 50 ms for up to two minutes. The loop stops with the program's output if the
    // program exits first.
    QDeadlineTimer prazo(120000);
    while (!conectado()) {
        ASSERT_EQ(programa.state(), QProcess::Running) << programa.readAll().toStdString();
        ASSERT_FALSE(prazo.hasExpired()) << "the program never opened its parameter database";
        QThread::msleep(50);
    }
    // QProcess::terminate asks the program to end rather than killing it. A normal exit with code
    // 0 shows that the request was handled as a close.
    programa.terminate();
    ASSERT_TRUE(programa.waitForFinished(30000)) << "the program did not end";
    EXPECT_EQ(programa.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programa.exitCode(), 0);
    // The close saved the settings (the drive's parameter database had none).
    EXPECT_FALSE(parametros("select * from ZVTCNV2 where CODREG like '$%'").rows.isEmpty());
}

TEST_F(Janela, AChangeTheDatabaseRefusesOutsideARunIsShown) {
    inicia();
    tecla(Qt::Key_Return);  // the data database of "alfa" connects
    ASSERT_TRUE(dadosConectados());
    // The row is written straight to the database, so the table view does not know it yet and
    // offers the key as new.
    app->Zvmdad.ExSQLZolvanD(
        "insert into ZVTBCO (CODBAN, DESCRI) values ('0001', 'outro programa')");
    QString ret;
    // The view does not know the row yet.
    app->ZvmTab.acessa_zvtbco(acesso::IncluiComChave, "0001", ret);
    app->ZvmTab.zvtbco().setText("DESCRI", "Banco");
    // Posting the same key is refused by the database. The warning starts with the table and key,
    // followed by the database's own reason.
    app->ZvmTab.acessa_zvtbco(acesso::Posta, "", ret);
    ASSERT_EQ(recordingPresenter().avisos.size(), 1);
    const QString aviso = recordingPresenter().avisos[0];
    const QString nosso = "Gravação recusada em ZVTBCO CODBAN=0001\n";
    ASSERT_TRUE(aviso.startsWith(nosso)) << aviso.toStdString();
    // Then the database's own reason, as far as it fits.
    QString razao;
    // Repeating the insert directly gets the database's own text for the same refusal, to compare
    // with the rest of the warning.
    try {
        app->Zvmdad.ExSQLZolvanD(
            "insert into ZVTBCO (CODBAN, DESCRI) values ('0001', 'outro programa')");
    } catch (const Error& e) {
        razao = e.message();
    }
    EXPECT_TRUE(test::cabeNoTexto(aviso.mid(nosso.size()), razao))
        << aviso.toStdString() << "\n--\n"
        << razao.toStdString();
}

// A data path on this machine is checked for existence before connecting, while a "host:path" name
// is left for the database to resolve.
TEST_F(Janela, OnlyALocalDataFileThatIsMissingIsRefused) {
    drive.writeFile("Drumo/Zolvan/Zeta.GRU", "DIRDAD=\\Dados\\Falta.FDB\r\n");
    drive.writeFile("Drumo/Zolvan/Servidor.GRU", "DIRDAD=127.0.0.1:/dados/x.fdb\r\n");
    grupoSalvo("Zeta");
    inicia();
    tecla(Qt::Key_Tab);
    // The message names the file it looked for and the group file that names it.
    EXPECT_EQ(recordingPresenter().avisos,
              QStringList({"Arq Dados não encontrado\n\\Dados\\Falta.FDB do grupo "
                           "\\Drumo\\Zolvan\\Zeta.GRU"}));
    // After the refusal the focus stays in the list, and nothing that needs the data database is
    // enabled.
    EXPECT_EQ(QApplication::focusWidget(), conversao().EdGrupoArq);
    EXPECT_FALSE(dadosConectados());
    EXPECT_FALSE(janela().BtConverter->isEnabled());
    EXPECT_FALSE(conversao().BtExcGer->isEnabled());

    // A server's path is not looked for on this machine: the connection is
    // tried (and fails here: the message names the database and the group
    // file, then gives the database's own text).
    recordingPresenter().avisos.clear();
    // Moves from Zeta to the entry just before it in the list.
    tecla(Qt::Key_Up);
    ASSERT_EQ(conversao().EdGrupoArq->currentText(), "Servidor");
    tecla(Qt::Key_Tab);
    ASSERT_EQ(recordingPresenter().avisos.size(), 1);
    const QStringList aviso = recordingPresenter().avisos[0].split('\n');
    EXPECT_EQ(aviso[0],
              "Não foi possível abrir o banco de dados 127.0.0.1:/dados/x.fdb do grupo "
              "\\Drumo\\Zolvan\\Servidor.GRU");
    // The second line carries the database's own error text, which differs from one machine to
    // another, so only its presence is checked.
    EXPECT_GT(aviso.value(1).size(), 0);
    EXPECT_EQ(janela().LbMensagem->text(), "");  // no "Conectando ..." left
    EXPECT_FALSE(dadosConectados());
    EXPECT_FALSE(janela().BtConverter->isEnabled());
}

// "Saida" pressed while still in the group list ends the program without connecting any data, and
// the parameter database is closed too.
TEST_F(Janela, SaidaFromTheGroupListClosesWithoutConnecting) {
    inicia();
    QTest::mouseClick(janela().BtSaida, Qt::LeftButton);
    EXPECT_FALSE(janela().isVisible());
    EXPECT_TRUE(Arquivo_Dados.isEmpty());
    EXPECT_EQ(conversao().LbArqDad->text(), "");
    EXPECT_FALSE(app->Zvmdad.SGDBZolvanP.isConnected());
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
}

TEST_F(Janela, AStartUpThatFailedSavesNoSettings) {
    parametros("insert into ZVTCNV2 (CODREG, DESCRI) values ('$DIR', '\\Exportados')");
    // With the saved $DIR in place, a start-up that fails must leave the table exactly as it was.
    parametros("drop table ZVTCNV1");  // the field map cannot be opened
    inicia();
    EXPECT_EQ(recordingPresenter().avisos.size(), 1);
    fecha();
    // Only the row inserted above remains: none of the usual 28 settings rows were written over it
    // at close.
    EXPECT_EQ(parametros("select CODREG, DESCRI from ZVTCNV2").rows,
              QList<QStringList>({{"$DIR", "\\Exportados"}}));
}

TEST_F(Janela, WithoutGroupFilesTheProgramEnds) {
    QDir(drive.path("Drumo/Zolvan")).removeRecursively();
    // The application is built and shown directly so that the missing group folder is met during
    // its own start-up.
    app = std::make_unique<Aplicacao>();
    QSignalSpy fim(&janela(), &Tzvfini::encerraPrograma);
    janela().show();
    janela().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&janela()));
    // Runs any pending events so that the work following activation has happened before the
    // checks.
    QApplication::processEvents();
    EXPECT_EQ(recordingPresenter().avisos, QStringList({"Falta Arquivo de Grupo"}));
    EXPECT_EQ(fim.count(), 1);
    EXPECT_TRUE(janela().programaEncerrado());
}

TEST_F(Janela, EnterMovesToTheNextControlAndPeriodsAreFormatted) {
    inicia();
    QLineEdit* inicio = conversao().EdPerIni;
    // The spy shows that Enter is taken to move the focus and never reaches the line edit's own
    // returnPressed.
    QSignalSpy enter(inicio, &QLineEdit::returnPressed);
    inicio->setFocus();
    // A four-digit month and two-digit year, "0106", is shown as "01/2006" once the field is left.
    inicio->setText("0106");
    tecla(Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), conversao().EdPerFin);
    EXPECT_EQ(enter.count(), 0);
    EXPECT_EQ(inicio->text(), "01/2006");
    conversao().EdPerFin->clear();
    // The keypad Enter works like Return, and an empty period is shown as "00/0000".
    tecla(Qt::Key_Enter);
    EXPECT_EQ(conversao().EdPerFin->text(), "00/0000");
    EXPECT_EQ(QApplication::focusWidget(), conversao().CkParametro);

    // Esc presses "Saida"; during a run the window stays open.
    janela().setConversaoAtiva(true);
    // Escape acts as "Saida", which is refused while a run is marked active.
    tecla(Qt::Key_Escape);
    EXPECT_TRUE(janela().isVisible());
    janela().setConversaoAtiva(false);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(janela().isVisible());
}

TEST_F(Janela, SettingsSurviveACloseAndANewStart) {
    // A key that the window does not own must come through a save and a restart unchanged.
    parametros("insert into ZVTCNV2 (CODREG, DESCRI, CODOPC) values ('$XYZ', 'outro', 'Q')");
    inicia();
    const QString pastaLonga = "\\Drumo\\Exportados\\Escritorio\\X\\2006";  // 35 characters
    ASSERT_EQ(pastaLonga.size(), 35);
    // One setting: its '$' key; how to change it; how to read it back after a restart; the value
    // expected then; and the DESCRI and CODOPC stored for it. A null string means that column is
    // not checked.
    struct Ajuste {
        QString chave;
        std::function<void(Tzvfini&)> muda;
        std::function<QVariant(Tzvfini&)> le;
        QVariant lido;
        QString DESCRI;  // null: not checked
        QString CODOPC;
    };
    // Values are chosen to differ from the defaults, so that a save that was skipped would show up
    // after the restart.
    const QList<Ajuste> ajustes = {
        {"$GRU",
         [](Tzvfini& j) { j.paginaConversao->EdGrupoArq->setCurrentIndex(1); },
         [](Tzvfini& j) { return j.paginaConversao->EdGrupoArq->currentText(); },
         "Beta",
         "Beta",
         {}},
        {"$DIR",
         [&](Tzvfini& j) { j.paginaConversao->EdDirTxt->setText(pastaLonga); },
         [](Tzvfini& j) { return j.paginaConversao->EdDirTxt->text(); },
         pastaLonga.left(30),
         pastaLonga.left(30),
         {}},
        {"$ERR",
         [](Tzvfini& j) { j.paginaConversao->EdDirErr->setText("\\Erros\\A.ERR"); },
         [](Tzvfini& j) { return j.paginaConversao->EdDirErr->text(); },
         "\\Erros\\A.ERR",
         "\\Erros\\A.ERR",
         {}},
        {"$CDS", [](Tzvfini& j) { j.paginaConversao->CkCadMensal->setChecked(true); },
         [](Tzvfini& j) { return j.paginaConversao->CkCadMensal->isChecked(); }, true,
         "Cadastro Func Mensal", "S"},
        {"$EMP",
         [](Tzvfini& j) { j.paginaConversao->EdCnvEmp->clear(); },
         [](Tzvfini& j) { return j.paginaConversao->EdCnvEmp->text(); },
         "",
         "",
         {}},
        {"$PRF",
         [](Tzvfini& j) { j.paginaConversao->EdPerFin->setText("12/2006"); },
         [](Tzvfini& j) { return j.paginaConversao->EdPerFin->text(); },
         "12/2006",
         "12/2006",
         {}},
        {"$OPD",
         [](Tzvfini& j) {
             // The stored DESCRI packs this page's options one character each; the two changed
             // values show up as the '0' and 'N' at its start.
             j.paginaPadroes->CkREGIRF->setCurrentIndex(0);
             j.paginaPadroes->CkIRADTO->setChecked(false);
         },
         [](Tzvfini& j) {
             return QVariantList{j.paginaPadroes->CkREGIRF->currentIndex(),
                                 j.paginaPadroes->CkIRADTO->isChecked()};
         },
         QVariantList{0, false},
         "0NSSSSSSSS",
         {}},
        {"$CPD",
         [](Tzvfini& j) { j.paginaPadroes->CkVTRANS->setChecked(false); },
         [](Tzvfini& j) { return j.paginaPadroes->CkVTRANS->isChecked(); },
         false,
         "SSSSSSNSSS",
         {}},
        {"$CAU", [](Tzvfini& j) { j.paginaGerais->RgTabCAUDEM->setItemIndex(1); },
         [](Tzvfini& j) { return j.paginaGerais->RgTabCAUDEM->itemIndex(); }, 1, "Tab Cnv CAUDEM",
         "2"},
        {"$TBB",
         [](Tzvfini& j) { j.paginaGerais->EdTabBen->setText("B003"); },
         [](Tzvfini& j) { return j.paginaGerais->EdTabBen->text(); },
         "B003",
         {},
         "B003"},
        {"$FER1",
         [](Tzvfini& j) {
             // Unticking the box is stored as CODOPC 'N', and the two fields go into DESCRI as
             // "INI=03/2007;FOL=41;".
             j.paginaGerais->CkDisFer->setChecked(false);
             j.paginaGerais->EdIniFer->setText("03/2007");
             j.paginaGerais->EdFolFer->setText("41");
         },
         [](Tzvfini& j) {
             return QVariantList{j.paginaGerais->CkDisFer->isChecked(),
                                 j.paginaGerais->EdIniFer->text(),
                                 j.paginaGerais->EdFolFer->text()};
         },
         QVariantList{false, "03/2007", "41"}, "INI=03/2007;FOL=41;", "N"},
        {"$RSC1",
         [](Tzvfini& j) { j.paginaGerais->EdResPar->setText("33,34"); },
         [](Tzvfini& j) { return j.paginaGerais->EdResPar->text(); },
         "33,34",
         "FOL=33,34;",
         {}},
        {"$TOM", [](Tzvfini& j) { j.paginaGerais->EdNivTom->setCurrentIndex(2); },
         [](Tzvfini& j) { return j.paginaGerais->EdNivTom->currentText(); }, "5 - Seção ",
         "Nivel Tomador de Serviço", "2"},
        {"$NVX",
         [](Tzvfini& j) {
             j.paginaGerais->CkEliNVS->setChecked(true);
             j.paginaGerais->EdPerNVS->setText("05/2004");
         },
         [](Tzvfini& j) {
             return QVariantList{j.estado().Eliminar_Niveis, j.paginaGerais->EdPerNVS->text()};
         },
         QVariantList{true, "05/2004"}, "ATE=05/2004;", "S"},
        {"$DGX",
         [](Tzvfini& j) { j.paginaGerais->CKEliDVC->setChecked(true); },
         [](Tzvfini& j) { return j.estado().Eliminar_DV; },
         true,
         {},
         "S"},
        {"$SNC", [](Tzvfini& j) { j.paginaInformacoes->CkCAD->setChecked(true); },
         [](Tzvfini& j) { return j.paginaInformacoes->CkCAD->isChecked(); }, true,
         "Reg Cadastro S/N", "S"},
        {"$SNc", [](Tzvfini& j) { j.paginaInformacoes->CkCDS->setChecked(false); },
         [](Tzvfini& j) { return j.paginaInformacoes->CkCDS->isChecked(); }, false,
         "Reg Cadastro2 S/N", "N"},
    };
    // Every change is made before the focus moves, so the check on leaving EdDirTxt below sees the
    // long path.
    for (const Ajuste& a : ajustes)
        a.muda(janela());

    // The operator hears of the text that will not fit when leaving it.
    conversao().EdDirTxt->setFocus();
    // Leaving the source folder field warns that its 35 characters exceed the 30 that are stored.
    // The path is saved as "\\Drumo\\Exportados\\Escritorio\\X", which drops "\\2006".
    conversao().EdDirErr->setFocus();
    EXPECT_EQ(janela().LbMensagem->text(),
              "Texto longo, será cortado na gravação: Caminho dos Arquivos de Origem");
    fecha();

    const sql::Rows linhas =
        parametros("select CODREG, DESCRI, CODOPC from ZVTCNV2 where CODREG like '$%'");
    QHash<QString, QStringList> porChave;
    for (const QStringList& l : linhas.rows)
        porChave.insert(l[0], l);
    // 28 keys saved by the window plus the foreign $XYZ. $SNC and $SNc differ only in case and are
    // counted as two separate rows.
    EXPECT_EQ(porChave.size(), 29);
    EXPECT_EQ(porChave.value("$XYZ"), QStringList({"$XYZ", "outro", "Q"}));
    for (const Ajuste& a : ajustes) {
        const QStringList linha = porChave.value(a.chave);
        // QHash::value gives an empty list for a key that was not saved, so this check fails for a
        // missing row.
        ASSERT_EQ(linha.size(), 3) << a.chave.toStdString();
        if (!a.DESCRI.isNull()) {
            EXPECT_EQ(linha[1], a.DESCRI) << a.chave.toStdString();
        }
        if (!a.CODOPC.isNull()) {
            EXPECT_EQ(linha[2], a.CODOPC) << a.chave.toStdString();
        }
    }

    // After the restart each control must show the stored value, for instance the level "5 - Seção
    // " chosen again from its stored index "2".
    inicia();
    for (const Ajuste& a : ajustes)
        EXPECT_EQ(a.le(janela()), a.lido) << a.chave.toStdString();
    EXPECT_EQ(janela().estado().Tabela_Beneficios, "B003");
    EXPECT_EQ(janela().estado().Nivel_Tomador, "5");
    fecha();
    // The foreign key still has its values after a second save.
    EXPECT_EQ(parametros("select DESCRI, CODOPC from ZVTCNV2 where CODREG = '$XYZ'").rows.value(0),
              QStringList({"outro", "Q"}));
}

}  // namespace
}  // namespace zv
