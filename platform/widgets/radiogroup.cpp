/*
 * Builds a titled box of radio buttons in an exclusive button group, where each button's id is its
 * place in the list. A click emits itemClicked with that place, and itemIndex reads the checked
 * id, which is -1 when none is checked.
 */
#include "platform/widgets/radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace zv::widgets {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QVBoxLayout(this);
    for (const QString& item : items) {
        auto* button = new QRadioButton(item, this);
        group_->addButton(button, static_cast<int>(buttons_.size()));
        buttons_ << button;
        layout->addWidget(button);
    }
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemClicked);
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (QRadioButton* button = buttons_.value(index)) {
        button->setChecked(true);
        return;
    }
    // No button chosen: the group must let go of the one it holds.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_)
        b->setChecked(false);
    group_->setExclusive(true);
}

}  // namespace zv::widgets
