#pragma once

#include <QDialog>
#include <QStyle>
#include <QVector>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

namespace zv {

// Base of the message dialogs: a small picture (Image1) animated by a 250 ms
// timer that runs only while the dialog is shown, plus the keyboard habits
// the operators know: a button's underlined letter alone presses it, and Esc
// presses the cancel button when the dialog has one (else it closes the
// dialog like the close box, leaving the answer at its default).
class AnimatedDialog : public QDialog {
    Q_OBJECT
  public:
    // A tick count at which a picture file (a name under Dir_Imagens) shows.
    struct Frame {
        int tick;
        QString file;
    };

    AnimatedDialog(const QString& caption, QVector<Frame> frames, int resetAt,
                   QWidget* parent = nullptr);

    QLabel* Image1;
    QTimer* Timer1;

    qint16 ticks() const { return ticks_; }

  public slots:
    // One animation step. A picture that cannot be loaded leaves the dialog
    // without a picture.
    void Timer1Timer();

  protected:
    // What the dialog does each time it is shown, after the counter and the
    // timer have been restarted.
    virtual void activate() {}

    // Builders for the derived dialogs: the widget beside the picture (a
    // centred, word-wrapped label for the message dialogs), and the buttons
    // of the row below, left to right.
    void setMessageWidget(QWidget* widget);
    QLabel* addMessageLabel();
    QPushButton* addButton(const QString& text, QStyle::StandardPixmap icon);

    // Esc presses this button when it is set.
    void setCancelButton(QPushButton* button) { cancelButton_ = button; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QVector<Frame> frames_;
    int resetAt_;
    qint16 ticks_ = 0;
    QPushButton* cancelButton_ = nullptr;
    QHBoxLayout* top_;
    QHBoxLayout* buttons_;
};

}  // namespace zv
