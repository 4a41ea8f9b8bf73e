#pragma once

#include "general/animateddialog.h"

class QTextEdit;

namespace zv {

// Help dialog. Created with the others but not shown by any code yet; its
// help button only says that help is being written.
class Txxfmsg3 : public AnimatedDialog {
    Q_OBJECT
  public:
    explicit Txxfmsg3(QWidget* parent = nullptr);

    QTextEdit* Lbmensagem;
    QPushButton* BtSim;
    QPushButton* BtAjuda;

  protected:
    void activate() override;
};

}  // namespace zv
