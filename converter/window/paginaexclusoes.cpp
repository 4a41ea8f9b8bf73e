/*
 * Builds the page's two group boxes and stacks them above a stretch; no signal is connected here,
 * so the boxes, the code edit and the buttons only hold what the operator enters. The company
 * group places the four kind boxes in the order tiposEmpresa returns them, one per row under the
 * company code, and the delete button spans the row after the last box. The table group holds the
 * upper-case table name, its button and a status label that starts empty.
 */
#include "converter/window/paginaexclusoes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "converter/window/controles.h"
#include "converter/window/grades.h"
#include "platform/widgets/zeroedit.h"

namespace zv {

using controles::rotulo;

PaginaExclusoes::PaginaExclusoes(QWidget* parent) : QWidget(parent) {
    GroupBox5 = new QGroupBox(QStringLiteral("Exclusao de Dados da Empresa"), this);
    EdExcEmp = new widgets::ZeroEdit(4, GroupBox5);
    EdExcEmp->setDigits(QStringLiteral("0000"));
    // The width is the advance of eight zeros plus 16 pixels.
    EdExcEmp->setMaximumWidth(
        EdExcEmp->fontMetrics().horizontalAdvance(QStringLiteral("00000000")) + 16);
    CkExcPar = new QCheckBox(QStringLiteral("Parametros"), GroupBox5);
    CkExcCad = new QCheckBox(QStringLiteral("Cadastro"), GroupBox5);
    CkExcDig = new QCheckBox(QStringLiteral("Digitado"), GroupBox5);
    CkExcCal = new QCheckBox(QStringLiteral("Calculado"), GroupBox5);
    BtExcEmp = new QPushButton(QStringLiteral("Excluir dados da Empresa"), GroupBox5);
    auto* empresa = new QGridLayout(GroupBox5);
    empresa->addWidget(rotulo(GroupBox5, QStringLiteral("Empresa")), 0, 0);
    empresa->addWidget(EdExcEmp, 0, 1);
    int linha = 1;
    // Row 0 holds the company label and code, so the boxes fill rows 1 to 4 and linha ends at 5,
    // the row the button takes across both columns.
    for (QCheckBox* tipo : tiposEmpresa())
        empresa->addWidget(tipo, linha++, 1);
    empresa->addWidget(BtExcEmp, linha, 0, 1, 2);
    // The empty column 2 takes the spare width, keeping the label, code and boxes packed to the
    // left.
    empresa->setColumnStretch(2, 1);

    GroupBox6 = new QGroupBox(QStringLiteral("Exclusão de Registros"), this);
    Label43 = rotulo(GroupBox6, QStringLiteral("Excluir Todos os Registroas da Tabela "));
    EdNomTab = controles::maiusculas(GroupBox6);
    BitBtn1 = new QPushButton(QStringLiteral("Excluir "), GroupBox6);
    LbExcluindo = rotulo(GroupBox6, {});
    auto* registros = new QGridLayout(GroupBox6);
    registros->addWidget(Label43, 0, 0);
    registros->addWidget(EdNomTab, 0, 1);
    registros->addWidget(BitBtn1, 0, 2);
    registros->addWidget(LbExcluindo, 1, 0, 1, 3);

    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(GroupBox5);
    pagina->addWidget(GroupBox6);
    pagina->addStretch(1);
}

}  // namespace zv
