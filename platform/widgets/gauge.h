#pragma once

#include <QWidget>

namespace zv::widgets {

// Progress through a task: a bar of boxes that fill from the left, with the
// percentage written over them. The progress stays within 0 and the maximum.
// The gauge is opaque and repaints only when its boxes or percentage change.
class Gauge : public QWidget {
    Q_OBJECT
  public:
    explicit Gauge(QWidget* parent = nullptr, int boxes = 20);

    int maxValue() const { return max_; }
    void setMaxValue(int value);
    int progress() const { return progress_; }
    void setProgress(int value);
    void addProgress(int step) { setProgress(progress_ + step); }

    int percent() const { return percent_; }  // whole per cent done; 0 with no maximum
    int filledBoxes() const;                  // boxes shown full

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void mostra(int max, int progress);

    int boxes_;
    int max_ = 100;
    int progress_ = 0;
    int percent_ = 0;
};

}  // namespace zv::widgets
