#pragma once

#include <QObject>
#include <QPointer>
#include <functional>

class QKeyEvent;
class QWidget;

namespace zv::widgets {

// The window sees every key pressed in it before the focused control does:
// the handler gets each key press aimed at the focused control of the window
// and answers whether it took the key (the control then never sees it).
// Keys pressed in other windows (dialogs, a combo box's open list) pass.
class KeyPreview : public QObject {
  public:
    using Handler = std::function<bool(QWidget* focused, QKeyEvent* key)>;
    KeyPreview(QWidget* window, Handler handler);  // owned by the window

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPointer<QWidget> window_;
    Handler handler_;
};

}  // namespace zv::widgets
