#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include "platform/widgets/focuswatcher.h"
#include "platform/widgets/gauge.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/zeroedit.h"

namespace zv::widgets {
namespace {

// A window with an edit before a group of two edits and one after it.
struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&window);
        before = new QLineEdit(&window);
        group = new QGroupBox(&window);
        auto* inner = new QVBoxLayout(group);
        first = new QLineEdit(group);
        second = new QLineEdit(group);
        inner->addWidget(first);
        inner->addWidget(second);
        after = new QLineEdit(&window);
        layout->addWidget(before);
        layout->addWidget(group);
        layout->addWidget(after);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        before->setFocus();
        QApplication::processEvents();
    }
    QWidget window;
    QLineEdit* before;
    QGroupBox* group;
    QLineEdit* first;
    QLineEdit* second;
    QLineEdit* after;
};

TEST(FocusWatcher, CountsMovesBetweenControlsOfItsWindowOnly) {
    Window w;
    FocusWatcher watcher(w.group);
    QStringList events;
    QObject::connect(&watcher, &FocusWatcher::entered, [&] { events << "enter"; });
    QObject::connect(&watcher, &FocusWatcher::exited, [&] { events << "exit"; });

    w.first->setFocus();   // enters the group
    w.second->setFocus();  // stays inside it
    EXPECT_EQ(events, QStringList({"enter"}));

    // Another window takes the activation and gives it back: no exit, no entry.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
    EXPECT_EQ(QApplication::focusWidget(), w.second);
    EXPECT_EQ(events, QStringList({"enter"}));

    // An exit handler that opens a modal dialog is not called again by it.
    int dialogs = 0;
    QObject::connect(&watcher, &FocusWatcher::exited, [&] {
        ++dialogs;
        QDialog dialog(&w.window);
        QTimer::singleShot(0, &dialog, &QDialog::accept);
        dialog.exec();
    });
    w.after->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(events, QStringList({"enter", "exit"}));
    EXPECT_FALSE(watcher.focusInside());
}

TEST(KeyPreview, SeesTheKeysOfItsWindowBeforeTheFocusedControl) {
    Window w;
    QList<int> seen;
    new KeyPreview(&w.window, [&](QWidget* focused, QKeyEvent* key) {
        EXPECT_EQ(focused, w.before);
        seen << key->key();
        return key->key() == Qt::Key_X;  // takes "x" only
    });
    QTest::keyClicks(w.before, "axb");
    EXPECT_EQ(w.before->text(), "ab");
    EXPECT_EQ(seen, QList<int>({Qt::Key_A, Qt::Key_X, Qt::Key_B}));
}

TEST(ZeroEdit, KeepsItsDigitsZeroFilled) {
    struct {
        QString typed;
        QString expected;
    } cases[] = {{"12", "0012"}, {"", "0000"}, {"123456", "3456"}, {"1a2", "0012"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZeroEdit::filled(c.typed, 4), c.expected) << c.typed.toStdString();

    Window w;
    auto* edit = new ZeroEdit(4, &w.window);
    edit->show();
    edit->setFocus();
    QApplication::processEvents();
    QTest::keyClicks(edit, "7b");  // the letter is refused
    w.after->setFocus();
    EXPECT_EQ(edit->text(), "0007");
}

TEST(Gauge, FillsItsBoxesWithTheProgress) {
    Gauge gauge(nullptr, 20);
    gauge.setMaxValue(0);
    EXPECT_EQ(gauge.percent(), 0);
    gauge.setMaxValue(200);
    gauge.setProgress(100);
    EXPECT_EQ(gauge.percent(), 50);
    EXPECT_EQ(gauge.filledBoxes(), 10);
    gauge.addProgress(500);
    EXPECT_EQ(gauge.progress(), 200);
    EXPECT_EQ(gauge.filledBoxes(), 20);
}

}  // namespace
}  // namespace zv::widgets
