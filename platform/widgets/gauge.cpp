#include "platform/widgets/gauge.h"

#include <QPainter>
#include <algorithm>

namespace zv::widgets {

Gauge::Gauge(QWidget* parent, int boxes) : QWidget(parent), boxes_(std::max(1, boxes)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Gauge::setMaxValue(int value) {
    max_ = std::max(0, value);
    progress_ = std::min(progress_, max_);
    update();
}

void Gauge::setProgress(int value) {
    const int bounded = std::clamp(value, 0, max_);
    if (bounded == progress_) return;
    progress_ = bounded;
    update();
}

int Gauge::percent() const {
    return max_ > 0 ? static_cast<int>(qint64(progress_) * 100 / max_) : 0;
}

int Gauge::filledBoxes() const {
    return max_ > 0 ? static_cast<int>(qint64(progress_) * boxes_ / max_) : 0;
}

QSize Gauge::sizeHint() const {
    return {boxes_ * 12, fontMetrics().height() + 8};
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect().adjusted(0, 0, -1, -1);
    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRect(area);

    const int filled = filledBoxes();
    const double width = double(area.width() - 2) / boxes_;
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Highlight));
    for (int i = 0; i < filled; ++i) {
        const int left = area.left() + 2 + int(i * width);
        const int right = area.left() + int((i + 1) * width);
        painter.drawRect(QRect(QPoint(left, area.top() + 2), QPoint(right, area.bottom() - 1)));
    }

    painter.setPen(palette().color(QPalette::Text));
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("%1%").arg(percent()));
}

}  // namespace zv::widgets
