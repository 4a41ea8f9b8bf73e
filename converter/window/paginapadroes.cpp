/*
 * Builds the "Padrões" page from two top-aligned groups side by side and binds its ten controls to
 * the Parametros members named like them. The company group holds the income-tax regime combo and
 * two boxes; the employee group stacks seven boxes in the order the marca lambda is called. No
 * signal is connected; the bindings appended to vinculos_ are the controls' only link to the
 * settings.
 */
#include "converter/window/paginapadroes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zv {

PaginaPadroes::PaginaPadroes(QWidget* parent) : PaginaComParametros(parent) {
    auto* organograma = new QGroupBox(QStringLiteral("Padrões Organograma"), this);
    CkREGIRF = new QComboBox(organograma);
    CkREGIRF->addItems({QStringLiteral("Não Controla"), QStringLiteral("Por Competência"),
                        QStringLiteral("Por Caixa")});
    // Index 1 is "Por Competência", the regime shown when the page is built.
    CkREGIRF->setCurrentIndex(1);
    CkIRADTO = new QCheckBox(QStringLiteral("Tributar IR no Adto Salario"), organograma);
    CkCALPRV = new QCheckBox(QStringLiteral("Calcuar Provisões Férias / 13 Salário"), organograma);
    auto* empresa = new QGridLayout(organograma);
    empresa->addWidget(
        controles::rotulo(organograma, QStringLiteral("Empresa = Regime Calculo IR ")), 0, 0);
    empresa->addWidget(CkREGIRF, 0, 1);
    // Both boxes span the two columns under the label and the combo.
    empresa->addWidget(CkIRADTO, 1, 0, 1, 2);
    empresa->addWidget(CkCALPRV, 2, 0, 1, 2);

    auto* cadastrais = new QGroupBox(QStringLiteral("Padrões Cadastrais"), this);
    auto* funcionario = new QVBoxLayout(cadastrais);
    // Each new box goes into the group's vertical layout, so call order is display order.
    const auto marca = [&](const QString& texto) {
        auto* box = new QCheckBox(texto, cadastrais);
        funcionario->addWidget(box);
        return box;
    };
    CkADTSAL = marca(QStringLiteral("Adto Salario"));
    CkPERICU = marca(QStringLiteral("Periculosidade"));
    CkINSALU = marca(QStringLiteral("Insalubridade"));
    CkADINOT = marca(QStringLiteral("Adic Noturno"));
    CkASSIDU = marca(QStringLiteral("Assiduidade"));
    CkPRODUT = marca(QStringLiteral("Produtividade"));
    CkVTRANS = marca(QStringLiteral("V. Transporte"));

    auto* grade = new QGridLayout(this);
    // AlignTop keeps each group at its own height instead of stretching to its row, and the
    // stretched empty row 1 holds both at the top.
    grade->addWidget(organograma, 0, 0, Qt::AlignTop);
    grade->addWidget(cadastrais, 0, 1, Qt::AlignTop);
    grade->setRowStretch(1, 1);

    using controles::vincula;
    using P = Parametros;
    // One binding per control, ten in all.
    vinculos_ << vincula(CkREGIRF, &P::CkREGIRF) << vincula(CkIRADTO, &P::CkIRADTO)
              << vincula(CkCALPRV, &P::CkCALPRV) << vincula(CkADTSAL, &P::CkADTSAL)
              << vincula(CkPERICU, &P::CkPERICU) << vincula(CkINSALU, &P::CkINSALU)
              << vincula(CkADINOT, &P::CkADINOT) << vincula(CkASSIDU, &P::CkASSIDU)
              << vincula(CkPRODUT, &P::CkPRODUT) << vincula(CkVTRANS, &P::CkVTRANS);
}

}  // namespace zv
