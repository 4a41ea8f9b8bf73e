#pragma once

#include <QLineEdit>

namespace zv::widgets {

// A numeric edit that keeps its text as a fixed number of digits, filled
// with "0" on the left: only digits can be typed, and the text is filled
// when the operator leaves the edit or the program sets it with setDigits.
// Entering it selects the whole text, so that typing replaces it.
class ZeroEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit ZeroEdit(int length, QWidget* parent = nullptr);

    int length() const { return length_; }
    // The digits of the text, right-aligned in the length ("" counts as "0";
    // digits beyond the length are dropped on the left).
    void setDigits(const QString& text);
    static QString filled(const QString& text, int length);

  protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    int length_;
};

}  // namespace zv::widgets
