/*
 * Builds the help dialog on AnimatedDialog with a read-only text box in place of the message
 * label, plus two buttons. Ok writes "S" to Msg_Resposta and accepts, while Ajuda only shows a
 * notice through Mostra_Aviso. activate just focuses Ok, and the text box keeps its fixed text.
 */
#include "general/xxumsg3.h"

#include <QPushButton>
#include <QTextEdit>

#include "general/messages.h"

namespace zv {

Txxfmsg3::Txxfmsg3(QWidget* parent)
    : AnimatedDialog(QStringLiteral("Ajuda - Zolvan"),
                     {{1, QStringLiteral("smiley3B.bmp")},
                      {2, QStringLiteral("smiley3A.bmp")},
                      {20, QStringLiteral("smiley3C.bmp")},
                      {21, QStringLiteral("smiley3A.bmp")}},
                     30, parent) {
    Lbmensagem = new QTextEdit(this);
    Lbmensagem->setObjectName(QStringLiteral("Lbmensagem"));
    Lbmensagem->setReadOnly(true);
    Lbmensagem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Lbmensagem->setPlainText(QStringLiteral("Campo auto-explicativo ... "));
    // setAlignment acts on the selected paragraphs, so selecting everything first centres the
    // whole text; moving to the start afterwards drops the selection.
    Lbmensagem->selectAll();
    Lbmensagem->setAlignment(Qt::AlignCenter);
    Lbmensagem->moveCursor(QTextCursor::Start);
    setMessageWidget(Lbmensagem);

    BtSim = addButton(QStringLiteral("&Ok"), QStyle::SP_DialogOkButton);
    BtSim->setDefault(true);
    BtAjuda = addButton(QStringLiteral("&Ajuda"), QStyle::SP_DialogHelpButton);
    connect(BtSim, &QPushButton::clicked, this, [this] {
        Msg_Resposta = QStringLiteral("S");
        accept();
    });
    connect(BtAjuda, &QPushButton::clicked, this,
            [] { Mostra_Aviso(QStringLiteral("Ajuda em desenvolvimento"), QStringLiteral("S")); });
}

void Txxfmsg3::activate() {
    BtSim->setFocus();
}

}  // namespace zv
