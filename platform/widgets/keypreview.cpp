#include "platform/widgets/keypreview.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace zv::widgets {

KeyPreview::KeyPreview(QWidget* window, Handler handler)
    : QObject(window), window_(window), handler_(std::move(handler)) {
    qApp->installEventFilter(this);
}

bool KeyPreview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !window_) return false;
    // A key the focused control leaves travels on to its parents; the window
    // sees it once, on its way to the focused control.
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget != QApplication::focusWidget() || widget->window() != window_)
        return false;
    return handler_(widget, static_cast<QKeyEvent*>(event));
}

}  // namespace zv::widgets
