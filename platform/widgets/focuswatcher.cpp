#include "platform/widgets/focuswatcher.h"

#include <QApplication>
#include <QWidget>

namespace zv::widgets {

FocusWatcher::FocusWatcher(QWidget* watched) : QObject(watched), watched_(watched) {
    inside_ = contains(QApplication::focusWidget());
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusChanged(now); });
}

bool FocusWatcher::contains(const QWidget* widget) const {
    return widget && watched_ && (widget == watched_ || watched_->isAncestorOf(widget));
}

void FocusWatcher::focusChanged(QWidget* now) {
    // Only a move between controls of the watched widget's own window counts:
    // the focus going to nothing or to another window is no exit, and its
    // return is no entry.
    if (!watched_ || !now || now->window() != watched_->window()) return;
    const bool inside = contains(now);
    if (inside == inside_) return;
    inside_ = inside;
    emit inside ? entered() : exited();
}

}  // namespace zv::widgets
