#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

namespace zv::widgets {

// Enter and exit of a control, or of a group of controls: `entered` when the
// focus moves onto the watched widget (or a widget inside it) from another
// control of the same window, `exited` when it moves from there to another
// control of that window. Focus that leaves the window (another window is
// activated, a dialog opens) and comes back does not count, so a handler may
// open a modal dialog without being called again by it.
class FocusWatcher : public QObject {
    Q_OBJECT
  public:
    explicit FocusWatcher(QWidget* watched);  // owned by the watched widget

    bool focusInside() const { return inside_; }

  signals:
    void entered();
    void exited();

  private:
    void focusChanged(QWidget* now);
    bool contains(const QWidget* widget) const;

    QPointer<QWidget> watched_;
    bool inside_ = false;
};

}  // namespace zv::widgets
