#pragma once

#include "general/animateddialog.h"

namespace zv {

// Message dialog: shows Msg_Texto; "Ok" answers "S" in Msg_Resposta, closing
// it any other way leaves the caller's default there.
class Txxfmsg2 : public AnimatedDialog {
    Q_OBJECT
  public:
    explicit Txxfmsg2(QWidget* parent = nullptr);

    QLabel* LbMensagem;
    QPushButton* BtSim;

  protected:
    void activate() override;
};

}  // namespace zv
