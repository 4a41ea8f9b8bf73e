#pragma once

#include <QGroupBox>
#include <QList>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace zv::widgets {

// A titled group of radio buttons, one per item, of which one (or none:
// -1) is chosen. `itemClicked` tells the operator's choice.
class RadioGroup : public QGroupBox {
    Q_OBJECT
  public:
    RadioGroup(const QString& title, const QStringList& items, QWidget* parent = nullptr);

    int itemIndex() const;
    void setItemIndex(int index);  // out of range: none is chosen
    QRadioButton* button(int index) const { return buttons_.value(index); }

  signals:
    void itemClicked(int index);

  private:
    QButtonGroup* group_;
    QList<QRadioButton*> buttons_;
};

}  // namespace zv::widgets
