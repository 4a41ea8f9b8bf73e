// The exchange of the translation table with the pay-item translation file,
// on the page "De -> Para", and the start of ZvVer.
#include <QAbstractButton>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include "converter/engine/engine.h"
#include "converter/engine/traducao.h"
#include "converter/window/aplicacao.h"
#include "converter/window/grades.h"
#include "converter/window/paginadepara.h"
#include "converter/window/zvuini.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "general/xxudir.h"
#include "platform/os/paths.h"

namespace zv {

// Each of the five buttons is connected through `liga`, so every click runs its handler inside
// `controles::executa` with the `DbZvtCnv3` grid given to it.
void Tzvfini::ligaTroca() {
    PaginaDePara& p = *paginaDePara;
    // The grid shows the view again after each, whatever happened.
    const auto liga = [this, &p](QAbstractButton* botao, void (Tzvfini::*handler)()) {
        // The member-function pointer is captured by value, so each connection keeps the handler
        // it was made with.
        connect(botao, &QAbstractButton::clicked, this, [this, &p, handler] {
            controles::executa([this, handler] { (this->*handler)(); }, {p.DbZvtCnv3});
        });
    };
    liga(p.BtExpConv, &Tzvfini::BtExpConvClick);
    liga(p.BtImpConv, &Tzvfini::BtImpConvClick);
    liga(p.SpeedButton2, &Tzvfini::SpeedButton2Click);
    liga(p.SpeedButton9, &Tzvfini::SpeedButton9Click);
    liga(p.SpeedButton4, &Tzvfini::SpeedButton4Click);
}

void Tzvfini::BtExpConvClick() {
    // The path is used as typed, with no empty or existence check, unlike the import.
    TrocaTraducao(app_.Zvmdad, app_.ZvmTab).exporta(paginaDePara->EdZvConv->text());
}

void Tzvfini::BtImpConvClick() {
    QLineEdit* edit = paginaDePara->EdZvConv;
    const QString arquivo = edit->text();
    // An empty path does nothing and shows no message.
    if (arquivo.isEmpty()) return;
    if (!os::fileExists(arquivo)) {
        Mostra_Aviso(QStringLiteral("Arq não Existe\n") + arquivo, QStringLiteral("S"));
        // Focus goes back to the path box so the name can be corrected at once.
        edit->setFocus(Qt::OtherFocusReason);
        return;
    }
    const traducao::Importacao feita =
        TrocaTraducao(app_.Zvmdad, app_.ZvmTab).importa(arquivo, estado().Tabela_Verbas.str());
    const QString aviso = traducao::avisoImportacao(feita);
    // A warning is shown only when `avisoImportacao` gives text.
    if (!aviso.isEmpty()) Mostra_Aviso(aviso, QStringLiteral("S"));
}

void Tzvfini::SpeedButton2Click() {
    // The viewer, as for the error file: nothing when the file is missing.
    Conversor::SpEdArqErrClick(paginaDePara->EdZvConv->text());
}

void Tzvfini::SpeedButton9Click() {
    PaginaDePara& p = *paginaDePara;
    // The dialog opens in the folder `os::mapPath` gives for "\Zvcnv".
    p.OpenDialog2->setDirectory(os::mapPath(QStringLiteral("\\Zvcnv")));
    // Cancelling, or accepting with no file, leaves the path box unchanged.
    if (p.OpenDialog2->exec() != QDialog::Accepted || p.OpenDialog2->selectedFiles().isEmpty())
        return;
    // Only the first selected file is kept, in the form `Txxfdir::programPath` gives it.
    p.EdZvConv->setText(Txxfdir::programPath(p.OpenDialog2->selectedFiles().first()));
}

void Tzvfini::SpeedButton4Click() {
    const QString programa = QStringLiteral("\\Drumo\\ZvVer\\ZvVer.exe");
    // When `Executa_Programa` answers false, the failure text for that path is shown.
    if (!Executa_Programa(programa)) Mostra_Aviso(falhaPrograma(programa), QStringLiteral("S"));
}

}  // namespace zv
