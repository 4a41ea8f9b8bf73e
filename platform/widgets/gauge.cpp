#include "platform/widgets/gauge.h"

#include <QPainter>
#include <algorithm>

namespace zv::widgets {

Gauge::Gauge(QWidget* parent, int boxes) : QWidget(parent), boxes_(std::max(1, boxes)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The gauge paints every pixel of its area: an update of it never
    // repaints the group box beneath.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void Gauge::setMaxValue(int value) {
    const int bounded = std::max(0, value);
    if (bounded == max_) return;
    mostra(bounded, std::min(progress_, bounded));
}

void Gauge::setProgress(int value) {
    const int bounded = std::clamp(value, 0, max_);
    if (bounded == progress_) return;
    mostra(max_, bounded);
}

// A long task moves its progress far more often than the gauge's picture
// changes: only a new percentage or box count repaints it.
void Gauge::mostra(int max, int progress) {
    const int percent = percent_, filled = filledBoxes();
    max_ = max;
    progress_ = progress;
    percent_ = max_ > 0 ? static_cast<int>(qint64(progress_) * 100 / max_) : 0;
    if (percent_ != percent || filledBoxes() != filled) update();
}

int Gauge::filledBoxes() const {
    return max_ > 0 ? static_cast<int>(qint64(progress_) * boxes_ / max_) : 0;
}

QSize Gauge::sizeHint() const {
    return {boxes_ * 12, fontMetrics().height() + 8};
}

void Gauge::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Base));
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
    painter.drawText(area, Qt::AlignCenter, QStringLiteral("%1%").arg(percent_));
}

}  // namespace zv::widgets
