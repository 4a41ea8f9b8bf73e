/*
 * Drives the program's modal dialogs through DialogPresenter: the three-answer question, the
 * message, the picture animation and the folder chooser. Each test queues an action with whenShown
 * and then calls the routine that opens a dialog. The zero-delay timer fires inside that dialog's
 * own event loop, so the action finds it as the active modal widget and answers it by keys or
 * clicks. SetUp installs the fixture's presenter and a watchdog that closes any dialog still open
 * after ten seconds; TearDown removes the presenter. The folder tests work on a temporary drive
 * holding a small tree of folders.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "general/dialogpresenter.h"
#include "general/xxudir.h"
#include "general/xxumsg1.h"
#include "general/xxumsg2.h"
#include "general/xxumsg3.h"
#include "platform/os/error.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

class Dialogs : public ::testing::Test {
  protected:
    void SetUp() override {
        setPresenter(&dialogs);
        // Dir_Imagens is shared with the code under test; clearing it makes every test find the
        // picture folder afresh.
        Dir_Imagens.clear();
        // A dialog a test leaves open would block it for good.
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [] {
            if (QWidget* open = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a dialog was left open";
                // Closing the dialog hands control back to the test, which then fails instead of
                // hanging.
                open->close();
            }
        });
        watchdog.start(10000);
    }
    // Removes the presenter so nothing reached after this test points at the fixture's dialogs,
    // which are destroyed with it.
    void TearDown() override { setPresenter(nullptr); }

    // Runs the action on the modal dialog once it is up.
    static void whenShown(std::function<void(QDialog&)> action) {
        // A zero-delay single shot runs only when an event loop turns. Here that is the modal loop
        // of the dialog opened right after this call, so whenShown must always come before the
        // routine that shows the dialog.
        QTimer::singleShot(0, [action] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            // An ASSERT inside the lambda returns only from the lambda, but the failure is still
            // recorded for the test.
            ASSERT_NE(dialog, nullptr);
            action(*dialog);
        });
    }
    // A key as the operator types it: to the widget that has the focus.
    static void type(QDialog& dialog, int key) {
        QWidget* focus = dialog.focusWidget();
        // With no focus widget, the key goes to the dialog itself.
        QTest::keyClick(focus ? focus : &dialog, Qt::Key(key));
    }

    test::TempDrive drive;
    DialogPresenter dialogs;
    QTimer watchdog;
};

TEST_F(Dialogs, EnterAnswersTheDefaultAndEscCancels) {
    struct {
        QString defaultAnswer;
        int key;
        QString expected;
    } cases[] = {
        {"N", Qt::Key_Return, "N"},
        {"S", Qt::Key_Return, "S"},
        {"S", Qt::Key_Enter, "S"},
        {"N", Qt::Key_Escape, "C"},
        {"S", Qt::Key_Escape, "C"},
        {"S", Qt::Key_N, "N"},  // the underlined letter alone presses its button
        {"N", Qt::Key_S, "S"},
        {"N", Qt::Key_C, "C"},
    };
    // The same dialog object serves every case, so its buttons can be compared by pointer with the
    // focus widget.
    Txxfmsg1& question = dialogs.xxfmsg1();
    for (const auto& c : cases) {
        // c is captured by reference; it still lives when the timer fires, because Mostra_Pergunta
        // blocks until the dialog closes.
        whenShown([&](QDialog& d) {
            const bool yes = c.defaultAnswer == "S";
            EXPECT_EQ(d.focusWidget(), yes ? question.BtSim : question.BtNao);
            EXPECT_EQ(question.BtSim->isDefault(), yes);
            EXPECT_EQ(question.BtNao->isDefault(), !yes);
            type(d, c.key);
        });
        EXPECT_EQ(Mostra_Pergunta("Confirma ?", c.defaultAnswer), c.expected)
            << c.defaultAnswer.toStdString() << " key " << c.key;
    }
}

TEST_F(Dialogs, TheCloseBoxLeavesTheDefault) {
    // "X" is no button's answer, yet the close box is expected to return whatever default was
    // passed, unchanged.
    for (const QString answer : {"N", "S", "X"}) {
        whenShown([](QDialog& d) { d.close(); });
        EXPECT_EQ(Mostra_Pergunta("Confirma ?", answer), answer);
        whenShown([](QDialog& d) { d.close(); });
        EXPECT_EQ(Mostra_Aviso("Aviso", answer), answer);
    }
}

TEST_F(Dialogs, TheMessageDialogAnswersSOnOk) {
    // Return presses OK, which answers "S" even when the default is "N"; Esc leaves the default.
    whenShown([](QDialog& d) { type(d, Qt::Key_Return); });
    EXPECT_EQ(Mostra_Aviso("Aviso", "N"), "S");
    whenShown([](QDialog& d) { type(d, Qt::Key_Escape); });
    EXPECT_EQ(Mostra_Aviso("Aviso", "N"), "N");
}

TEST_F(Dialogs, ShowTheFirst200CharactersAndRunTheTimerOnlyWhileShown) {
    QString message;
    // Twenty-five 10-character pieces, each led by its two-digit index ("00-3456789"), so a cut at
    // 200 falls exactly before piece 20.
    for (int i = 0; i < 25; ++i)
        message += QStringLiteral("%1-3456789").arg(i, 2, 10, QLatin1Char('0'));
    ASSERT_EQ(message.size(), 250);
    QString shown;
    bool ticking = false;
    whenShown([&](QDialog& d) {
        shown = d.findChild<QLabel*>("LbMensagem")->text();
        ticking = d.findChild<QTimer*>("Timer1")->isActive();
        type(d, Qt::Key_Return);
    });
    Mostra_Aviso(message, "S");
    EXPECT_EQ(shown, message.left(200));
    EXPECT_TRUE(ticking);
    // Once the dialog has closed, its animation timer must be stopped.
    EXPECT_FALSE(dialogs.xxfmsg2().Timer1->isActive());

    whenShown([&](QDialog& d) {
        shown = d.findChild<QLabel*>("LbMensagem")->text();
        type(d, Qt::Key_Escape);
    });
    Mostra_Pergunta(message, "S");
    EXPECT_EQ(shown, message.left(200));
    EXPECT_FALSE(dialogs.xxfmsg1().Timer1->isActive());
}

TEST_F(Dialogs, AMessageWhileTheMessageDialogIsOpenGetsADialogOfItsOwn) {
    QString inner;
    // The inner whenShown is queued from inside the outer action, so it fires in the loop of the
    // second dialog while the first is still open.
    whenShown([&](QDialog& outer) {
        whenShown([&](QDialog& d) {
            inner = d.findChild<QLabel*>("LbMensagem")->text();
            type(d, Qt::Key_Return);
        });
        EXPECT_EQ(Mostra_Aviso("segunda", "N"), "S");
        outer.close();
    });
    Mostra_Aviso("primeira", "S");
    EXPECT_EQ(inner, "segunda");
}

TEST_F(Dialogs, TheHelpButtonSaysHelpIsBeingWritten) {
    // Without the fixture's presenter, the help text is expected to reach the recording presenter,
    // whose avisos list captures it.
    setPresenter(nullptr);
    recordingPresenter().avisos.clear();
    dialogs.xxfmsg3().BtAjuda->click();
    EXPECT_EQ(recordingPresenter().avisos, QStringList{"Ajuda em desenvolvimento"});
}

// Which picture each tick shows, through a whole cycle and into the next.
TEST_F(Dialogs, PicturesFollowEachDialogsCycle) {
    // The pictures are copied from the source images folder onto the temporary drive so the
    // dialogs can load them from there.
    QDir().mkpath(drive.path("Drumo/imagens"));
    QMap<QString, QImage> pictures;
    for (const QString& name : QDir(ZV_IMAGES_DIR).entryList({"*.bmp"})) {
        ASSERT_TRUE(
            QFile::copy(QString(ZV_IMAGES_DIR "/") + name, drive.path("Drumo/imagens/" + name)));
        pictures[name] =
            QImage(drive.path("Drumo/imagens/" + name)).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(pictures[name].isNull()) << name.toStdString();
    }
    // The test expects seven bitmaps in the images folder.
    ASSERT_EQ(pictures.size(), 7);

    // tick -> picture at the ticks where it changes; the cycle length last.
    struct {
        AnimatedDialog* dialog;
        QMap<int, QString> changes;
        int cycle;
    } cases[] = {
        {&dialogs.xxfmsg1(),
         {{1, "smiley1B.bmp"}, {2, "smiley1A.bmp"}, {3, "smiley1B.bmp"}, {4, "smiley1A.bmp"}},
         20},
        {&dialogs.xxfmsg2(), {{1, "smiley2B.bmp"}, {2, "smiley2A.bmp"}}, 20},
        {&dialogs.xxfmsg3(),
         {{1, "smiley3B.bmp"}, {2, "smiley3A.bmp"}, {20, "smiley3C.bmp"}, {21, "smiley3A.bmp"}},
         30},
    };
    for (auto& c : cases) {
        // The first dialog ever shown may be any of them: each finds the folder.
        Dir_Imagens.clear();
        c.dialog->Image1->clear();
        QString current;
        // Two full cycles check that the animation wraps around.
        for (int tick = 1; tick <= 2 * c.cycle; ++tick) {
            c.dialog->Timer1Timer();
            // For a 20-tick cycle, tick 21 gives (21 - 1) % 20 + 1 = 1, so it must show what tick
            // 1 showed.
            const int inCycle = (tick - 1) % c.cycle + 1;
            // Between change points the last picture stays, so current carries over from tick to
            // tick.
            if (c.changes.contains(inCycle)) current = c.changes[inCycle];
            const QImage shown =
                c.dialog->Image1->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
            ASSERT_EQ(shown, pictures[current])
                << c.dialog->windowTitle().toStdString() << " tick " << tick;
        }
        // The folder was created as Drumo/imagens, yet it is expected here in lower case with
        // backslashes.
        EXPECT_EQ(Dir_Imagens, "\\drumo\\imagens");
        // After exactly two cycles, the tick count must be back at zero.
        EXPECT_EQ(c.dialog->ticks(), 0);
    }
}

TEST_F(Dialogs, AMissingPictureLeavesTheDialogWithoutOne) {
    Txxfmsg1& d = dialogs.xxfmsg1();
    Dir_Imagens = QStringLiteral("\\Drumo\\SemImagens");
    // Gives Image1 a picture first, so that the timer clearing it can be observed.
    d.Image1->setPixmap(QPixmap(8, 8));
    EXPECT_NO_THROW(d.Timer1Timer());
    EXPECT_TRUE(d.Image1->pixmap().isNull());
}

class FolderChooser : public Dialogs {
  protected:
    void SetUp() override {
        Dialogs::SetUp();
        // Two subfolders give the chooser a list to pick from.
        QDir().mkpath(drive.path("Drumo/ZvCnv/Sub"));
        QDir().mkpath(drive.path("Drumo/ZvCnv/Outra"));
    }
    // Opens the folder of the list whose text ends with the name.
    static void open(Txxfdir& d, const QString& name) {
        // MatchEndsWith, because items are indented by depth, as the listing test shows.
        const auto items = d.DirectoryListBox1->findItems(name, Qt::MatchEndsWith);
        ASSERT_EQ(items.size(), 1) << name.toStdString();
        d.DirectoryListBox1->setCurrentItem(items.first());
        // Return on a list item opens that folder and updates LbNomdir.
        QTest::keyClick(d.DirectoryListBox1, Qt::Key_Return);
    }
};

TEST_F(FolderChooser, OkReturnsTheChosenFolderAsTheProgramsWriteIt) {
    Dir_Selecionado = "\\drumo\\zvcnv";
    QString start;
    whenShown([&](QDialog& dialog) {
        auto& d = static_cast<Txxfdir&>(dialog);
        start = d.LbNomdir->text();
        open(d, "Sub");
        d.BitBtn1->click();
    });
    // The start folder is given in lower case without a drive letter. The chooser shows it with
    // the letter and the case found on disk, and OK stores the chosen folder in that same form.
    presenter()->escolheDiretorio();
    EXPECT_EQ(start, "C:\\Drumo\\ZvCnv");
    EXPECT_EQ(Dir_Selecionado, "C:\\Drumo\\ZvCnv\\Sub");
}

TEST_F(FolderChooser, CancellingKeepsTheFolder) {
    for (int key : {int(Qt::Key_Escape), 0}) {  // Esc, then the button
        Dir_Selecionado = "\\Drumo\\ZvCnv";
        whenShown([&](QDialog& dialog) {
            auto& d = static_cast<Txxfdir&>(dialog);
            open(d, "Outra");
            EXPECT_EQ(d.LbNomdir->text(), "C:\\Drumo\\ZvCnv\\Outra");
            if (key)
                QTest::keyClick(d.DirectoryListBox1, Qt::Key(key));
            else
                d.BitBtn2->click();
        });
        presenter()->escolheDiretorio();
        // After browsing into Outra and cancelling, the folder keeps its earlier text exactly,
        // with no drive letter added.
        EXPECT_EQ(Dir_Selecionado, "\\Drumo\\ZvCnv");
    }
}

TEST_F(FolderChooser, ListsTheOpenFoldersAndTheSubfolders) {
    Txxfdir& d = dialogs.xxfdir();
    // A folder that does not exist starts at the nearest one that does.
    d.setDirectory(drive.path("Drumo/ZvCnv/Nao/Existe"));
    QStringList texts;
    for (int i = 0; i < d.DirectoryListBox1->count(); ++i)
        texts << d.DirectoryListBox1->item(i)->text();
    // Each level is indented two more spaces, and the subfolders of the current folder follow it,
    // Outra before Sub.
    EXPECT_EQ(texts, QStringList({"C:\\", "  Drumo", "    ZvCnv", "      Outra", "      Sub"}));
    EXPECT_EQ(d.DirectoryListBox1->currentItem()->text(), "    ZvCnv");

    // Choosing a drive shows its root.
    d.DriveComboBox1->setCurrentIndex(1);
    // setCurrentIndex alone does not emit activated, which Qt emits only on user interaction, so
    // the test emits it by hand.
    emit d.DriveComboBox1->activated(1);
    EXPECT_EQ(d.LbNomdir->text(), "/");
    emit d.DriveComboBox1->activated(0);
    EXPECT_EQ(d.LbNomdir->text(), "C:\\");
    // Back on the first drive, its root is current, so only the root and its one folder are
    // listed.
    EXPECT_EQ(d.DirectoryListBox1->count(), 2);  // the root and Drumo
}

// The action before a dialog holds while its scope lives; however the scope
// ends, the action it found is the one that runs again.
TEST(AntesDeMostrarTest, RunsBeforeEachDialogWhileItLivesAndGivesTheOneItFoundBack) {
    QStringList feitas;
    {
        const AntesDeMostrar fora([&] { feitas << "fora"; });
        Mostra_Aviso("a", "S");
        try {
            const AntesDeMostrar dentro([&] { feitas << "dentro"; });
            Mostra_Pergunta("b", "N");
            mostraEscolhaDiretorio();
            // The throw ends the inner scope by unwinding, and "c" must then run the outer action
            // again.
            throw Error("falhou");
        } catch (const Error&) {
        }
        Mostra_Aviso("c", "S");
    }
    // With both scopes gone, neither "d" nor the explicit call adds an entry: before "fora" there
    // was no action to restore.
    Mostra_Aviso("d", "S");
    executaAntesDeMostrar();
    EXPECT_EQ(feitas, QStringList({"fora", "dentro", "dentro", "fora"}));
}

}  // namespace
}  // namespace zv
