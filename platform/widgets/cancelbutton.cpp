/*
 * Presses a window's cancel button when an Esc key event reaches the window, and reports whether
 * the key was Esc.
 */
#include "platform/widgets/cancelbutton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace zv::widgets {

bool pressOnEscape(QKeyEvent* event, QAbstractButton* button) {
    if (!event->matches(QKeySequence::Cancel)) return false;
    event->accept();
    if (button->isEnabled() && button->isVisible()) button->click();
    return true;
}

}  // namespace zv::widgets
