/*
 * A right-aligned line edit that takes only typed digits, brings its text back to exactly length
 * digits when editing ends or focus leaves, and selects its whole text on entry.
 */
#include "platform/widgets/zeroedit.h"

#include <QRegularExpressionValidator>
#include <QTimer>

namespace zv::widgets {

ZeroEdit::ZeroEdit(int length, QWidget* parent) : QLineEdit(parent), length_(length) {
    setMaxLength(length);
    setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this));
    setAlignment(Qt::AlignRight);
    setText(filled({}, length));
    connect(this, &QLineEdit::editingFinished, this, [this] { setDigits(text()); });
}

// Keeps only the digits, then the last length of them, padded with zeros on the left: "12a3" at
// length 5 gives "00123", "1234567" gives "34567", and "" gives "00000".
QString ZeroEdit::filled(const QString& text, int length) {
    QString digits;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') digits += c;
    return digits.right(length).rightJustified(length, u'0');
}

void ZeroEdit::setDigits(const QString& text) {
    const QString value = filled(text, length_);
    if (value != this->text()) setText(value);
}

void ZeroEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // After the mouse press that may have brought the focus has placed the cursor.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void ZeroEdit::focusOutEvent(QFocusEvent* event) {
    setDigits(text());
    QLineEdit::focusOutEvent(event);
}

}  // namespace zv::widgets
