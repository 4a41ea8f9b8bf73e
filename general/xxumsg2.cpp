/*
 * Builds the one-button message dialog: a label that activate fills from Msg_Texto, and an Ok
 * button, default from the start, that writes "S" to Msg_Resposta and accepts.
 */
#include "general/xxumsg2.h"

#include <QLabel>
#include <QPushButton>

#include "general/messages.h"

namespace zv {

Txxfmsg2::Txxfmsg2(QWidget* parent)
    : AnimatedDialog(QStringLiteral("Mensagem"),
                     {{1, QStringLiteral("smiley2B.bmp")}, {2, QStringLiteral("smiley2A.bmp")}}, 20,
                     parent) {
    LbMensagem = addMessageLabel();
    BtSim = addButton(QStringLiteral("&Ok"), QStyle::SP_DialogOkButton);
    BtSim->setDefault(true);
    connect(BtSim, &QPushButton::clicked, this, [this] {
        Msg_Resposta = QStringLiteral("S");
        accept();
    });
}

void Txxfmsg2::activate() {
    LbMensagem->setText(Msg_Texto);
    BtSim->setFocus();
}

}  // namespace zv
