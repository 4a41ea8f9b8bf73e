/*
 * Shows a message dialog with a 48×48 picture that a 250 ms timer steps through a list of frames
 * while the dialog is visible, plus a row of buttons the derived dialogs add. Showing restarts the
 * tick counter and the timer, then calls activate(); hiding stops the timer. Keys are handled
 * before QDialog: Esc presses the cancel button when one is set, and an unmodified key presses the
 * button whose mnemonic letter it matches.
 */
#include "general/animateddialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "general/messages.h"
#include "platform/os/paths.h"

namespace zv {

AnimatedDialog::AnimatedDialog(const QString& caption, QVector<Frame> frames, int resetAt,
                               QWidget* parent)
    : QDialog(parent), frames_(std::move(frames)), resetAt_(resetAt) {
    setWindowTitle(caption);
    // A dialog border with the system menu and the close box only.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFixedSize(48, 48);
    Image1->setScaledContents(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(250);
    connect(Timer1, &QTimer::timeout, this, &AnimatedDialog::Timer1Timer);

    auto* layout = new QVBoxLayout(this);
    // The derived dialog's message widget is later added to this row, to the right of the picture,
    // with stretch 1.
    top_ = new QHBoxLayout;
    top_->addWidget(Image1, 0, Qt::AlignTop);
    layout->addLayout(top_, 1);
    buttons_ = new QHBoxLayout;
    buttons_->addStretch();
    layout->addLayout(buttons_);
    setMinimumSize(380, 150);
}

void AnimatedDialog::setMessageWidget(QWidget* widget) {
    top_->addWidget(widget, 1);
}

QLabel* AnimatedDialog::addMessageLabel() {
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("LbMensagem"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    setMessageWidget(label);
    return label;
}

QPushButton* AnimatedDialog::addButton(const QString& text, QStyle::StandardPixmap icon) {
    auto* button = new QPushButton(style()->standardIcon(icon), text, this);
    buttons_->addWidget(button);
    // A stretch after every button, plus the one added at the start, spreads the buttons evenly
    // across the row.
    buttons_->addStretch();
    return button;
}

void AnimatedDialog::Timer1Timer() {
    // An empty picture folder falls back to a fixed default before the path is mapped.
    if (Dir_Imagens.isEmpty()) Dir_Imagens = QStringLiteral("\\drumo\\imagens");
    ++ticks_;
    for (const Frame& frame : frames_) {
        // Every frame whose tick equals the new count is loaded, so the last matching frame in the
        // list wins.
        if (frame.tick != ticks_) continue;
        QPixmap picture;
        if (picture.load(os::mapPath(Dir_Imagens + u'\\' + frame.file)))
            Image1->setPixmap(picture);
        else
            Image1->clear();
    }
    // With resetAt_ 4 the counts run 1, 2, 3, 4, then 0, so the next tick is 1 again and the cycle
    // repeats.
    if (ticks_ == resetAt_) ticks_ = 0;
}

void AnimatedDialog::showEvent(QShowEvent* event) {
    ticks_ = 0;
    Timer1->start();
    activate();
    QDialog::showEvent(event);
}

void AnimatedDialog::hideEvent(QHideEvent* event) {
    Timer1->stop();
    QDialog::hideEvent(event);
}

void AnimatedDialog::keyPressEvent(QKeyEvent* event) {
    // Without a cancel button, Esc falls through to QDialog.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && cancelButton_) {
        cancelButton_->click();
        return;
    }
    if (event->modifiers() == Qt::NoModifier) {
        for (QPushButton* button : findChildren<QPushButton*>()) {
            const QKeySequence mnemonic = QKeySequence::mnemonic(button->text());
            // The first visible, enabled button, in findChildren order, whose '&' letter equals
            // the key is clicked.
            if (!mnemonic.isEmpty() && mnemonic[0].key() == event->key() && button->isVisible() &&
                button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zv
