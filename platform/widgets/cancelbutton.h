#pragma once

class QAbstractButton;
class QKeyEvent;

namespace zv::widgets {

// A window's cancel button, from the window's keyPressEvent: an Esc that
// no control of the window took presses `button` where it can be pressed
// (enabled and shown). An open list, menu or completer is a window of its
// own: its Esc closes it and never reaches this one. Answers whether the key
// was Esc (then taken); any other key is left to the window.
bool pressOnEscape(QKeyEvent* event, QAbstractButton* button);

}  // namespace zv::widgets
