// The controls of the page "De -> Para" that exchange the translation table
// with the pay-item translation file and start ZvVer.
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "converter/engine/traducao.h"
#include "converter/window/paginadepara.h"

namespace zv {

void PaginaDePara::montaTroca() {
    GroupBox8 = new QGroupBox(QStringLiteral("Importar / Exportar"), this);
    EdZvConv = new QLineEdit(traducao::kArquivoPadrao, GroupBox8);
    SpeedButton2 = new QToolButton(GroupBox8);
    SpeedButton2->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    SpeedButton2->setToolTip(QStringLiteral("Ver o arquivo"));
    SpeedButton9 = new QToolButton(GroupBox8);
    SpeedButton9->setText(QStringLiteral("..."));
    BtImpConv = new QPushButton(QStringLiteral("Importar"), GroupBox8);
    BtExpConv = new QPushButton(QStringLiteral("Exportar"), GroupBox8);
    auto* troca = new QGridLayout(GroupBox8);
    troca->addWidget(EdZvConv, 0, 0, 1, 2);
    troca->addWidget(SpeedButton2, 0, 2);
    troca->addWidget(SpeedButton9, 0, 3);
    troca->addWidget(BtImpConv, 1, 0);
    troca->addWidget(BtExpConv, 1, 1);
    setTabOrder(EdZvConv, SpeedButton9);
    setTabOrder(SpeedButton9, SpeedButton2);
    setTabOrder(SpeedButton2, BtImpConv);
    setTabOrder(BtImpConv, BtExpConv);
    // Under the manual panel, above the stretch that ends the column.
    comandos->insertWidget(1, GroupBox8);

    OpenDialog2 = new QFileDialog(this);
    OpenDialog2->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog2->setFileMode(QFileDialog::AnyFile);
    OpenDialog2->setDefaultSuffix(QStringLiteral("txt"));
    OpenDialog2->setNameFilters({QStringLiteral("Arquivos Texto (*.txt *.TXT)"),
                                 QStringLiteral("Todos os Arquivos (*.*)")});

    SpeedButton4 = new QPushButton(QStringLiteral("Executar ZvVer"), this);
    linhaBotoes->insertWidget(2, SpeedButton4);
    // Tab follows the row of buttons under the grid.
    setTabOrder(BtIncDPA, SpeedButton4);
}

}  // namespace zv
