/*
 * Builds the confirmation dialog on AnimatedDialog, with a message label and Sim, Não and Cancela
 * buttons whose clicks write "S", "N" or "C" into Msg_Resposta before closing. activate fills the
 * label from Msg_Texto. It then gives default and focus to Sim when the preset answer is "S", and
 * to Não otherwise.
 */
#include "general/xxumsg1.h"

#include <QLabel>
#include <QPushButton>

#include "general/messages.h"
#include "general/sigla.h"

namespace zv {

Txxfmsg1::Txxfmsg1(QWidget* parent)
    : AnimatedDialog(QStringLiteral("Confirmação"),
                     {{1, QStringLiteral("smiley1B.bmp")},
                      {2, QStringLiteral("smiley1A.bmp")},
                      {3, QStringLiteral("smiley1B.bmp")},
                      {4, QStringLiteral("smiley1A.bmp")}},
                     20, parent) {
    LbMensagem = addMessageLabel();
    BtSim = addButton(QStringLiteral("&Sim"), QStyle::SP_DialogYesButton);
    BtNao = addButton(QStringLiteral("&Não"), QStyle::SP_DialogNoButton);
    BitBtn1 = addButton(QStringLiteral("&Cancela"), QStyle::SP_DialogCancelButton);
    setCancelButton(BitBtn1);

    connect(BtSim, &QPushButton::clicked, this, [this] {
        Msg_Resposta = QStringLiteral("S");
        accept();
    });
    connect(BtNao, &QPushButton::clicked, this, [this] {
        Msg_Resposta = QStringLiteral("N");
        // Não closes with the same Rejected result as Cancela, so callers tell the two apart by
        // Msg_Resposta, "N" against "C".
        done(Rejected);
    });
    connect(BitBtn1, &QPushButton::clicked, this, [this] {
        Msg_Resposta = QStringLiteral("C");
        reject();
    });
}

void Txxfmsg1::activate() {
    LbMensagem->setText(Msg_Texto);
    const bool yes = Msg_Resposta == Sigla("S");
    QPushButton* chosen = yes ? BtSim : BtNao;
    BtSim->setDefault(yes);
    BtNao->setDefault(!yes);
    chosen->setFocus();
}

}  // namespace zv
