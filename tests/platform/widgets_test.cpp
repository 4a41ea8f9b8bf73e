#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <functional>

#include "platform/widgets/datasetgrid.h"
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

// A grid destroyed while it holds the focus (its page or window closing)
// loses the focus in the widget's destructor, when it is no grid any more:
// it is not told of the move then (an undefined call, which the sanitizer
// build reports), and the window goes on.
TEST(DataSetGrid, DestroyedWhileItHoldsTheFocus) {
    Window w;
    auto* grade = new DataSetGrid(w.group);
    w.group->layout()->addWidget(grade);
    QApplication::processEvents();
    grade->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(grade->hasFocus());
    delete grade;
    QApplication::processEvents();
    w.after->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(w.after->hasFocus());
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

// Counts the paint events of a widget.
struct Pinturas : QObject {
    explicit Pinturas(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++n;
        return false;
    }
    int n = 0;
};

// The gauge covers its whole area itself, so its updates never repaint what
// lies beneath it, and it repaints only when its boxes or percentage change.
TEST(Gauge, PaintsOpaquelyAndOnlyWhenWhatItShowsChanges) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* gauge = new Gauge(&window, 20);
    layout->addWidget(gauge);
    window.resize(300, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(gauge->testAttribute(Qt::WA_OpaquePaintEvent));

    // Painted without its background over a marker colour: none of it remains.
    gauge->setMaxValue(3);
    gauge->setProgress(1);
    QImage image(gauge->size(), QImage::Format_ARGB32);
    const QColor marker(255, 0, 255);
    image.fill(marker);
    gauge->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int marked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            marked += image.pixelColor(x, y) == marker;
    EXPECT_EQ(marked, 0);

    gauge->setMaxValue(1000);
    gauge->setProgress(0);
    QApplication::processEvents();
    Pinturas pinturas(gauge);
    const struct {
        const char* change;
        std::function<void()> apply;
        int paints;
    } steps[] = {
        {"progress within 0 %",
         [&] {
             for (int i = 1; i <= 9; ++i)
                 gauge->setProgress(i);
         },
         0},
        {"the same maximum", [&] { gauge->setMaxValue(1000); }, 0},
        {"1 %", [&] { gauge->setProgress(10); }, 1},
        {"within 1 %", [&] { gauge->setProgress(15); }, 0},
        {"a box more", [&] { gauge->setProgress(50); }, 1},
        {"another maximum", [&] { gauge->setMaxValue(100); }, 1},
    };
    for (const auto& step : steps) {
        pinturas.n = 0;
        step.apply();
        QApplication::processEvents();
        EXPECT_EQ(pinturas.n, step.paints) << step.change;
    }
    EXPECT_EQ(gauge->percent(), 50);
}

}  // namespace
}  // namespace zv::widgets
