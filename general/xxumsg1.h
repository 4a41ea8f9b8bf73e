#pragma once

#include "general/animateddialog.h"

namespace zv {

// Confirmation dialog: shows Msg_Texto and answers in Msg_Resposta "S", "N"
// or "C". The default answer the caller put in Msg_Resposta decides which of
// "Sim" and "Não" Enter presses; the close box leaves that default.
class Txxfmsg1 : public AnimatedDialog {
    Q_OBJECT
  public:
    explicit Txxfmsg1(QWidget* parent = nullptr);

    QLabel* LbMensagem;
    QPushButton* BtSim;
    QPushButton* BtNao;
    QPushButton* BitBtn1;

  protected:
    void activate() override;
};

}  // namespace zv
