/*
 * Builds the "Gerais" page from five groups on a grid and binds its twelve option controls to the
 * Parametros members named like them, appending each binding to vinculos_, the list the
 * PaginaComParametros base keeps. The initial values set here (the first table model, level 3,
 * payroll 33, the vacation period and lists, the empty salary period) are what the controls hold
 * when built. No signal is connected here; the bindings are the only link between the controls and
 * the settings.
 */
#include "converter/window/paginagerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "platform/widgets/radiogroup.h"

namespace zv {

using controles::edicao;
using controles::periodo;
using controles::rotulo;

PaginaGerais::PaginaGerais(QWidget* parent) : PaginaComParametros(parent) {
    RgTabCAUDEM = new widgets::RadioGroup(
        QStringLiteral("Tab Conv CAUDEM"),
        {QStringLiteral("Modelo Padrão - CAUDEM1"), QStringLiteral("Modelo Antigo  - CAUDEM2")},
        this);
    // Selecting item 0 starts the group on the standard model instead of with no choice at all.
    RgTabCAUDEM->setItemIndex(0);

    GbTabelas = new QGroupBox(QStringLiteral("Tabela a serem Utilizada "), this);
    EdTabVer = edicao(GbTabelas, QStringLiteral("0000"), 4);
    EdTabBen = edicao(GbTabelas, QStringLiteral("B000"), 4);
    auto* tabelas = new QGridLayout(GbTabelas);
    tabelas->addWidget(rotulo(GbTabelas, QStringLiteral("Tabela Verbas")), 0, 0);
    tabelas->addWidget(EdTabVer, 0, 1);
    tabelas->addWidget(rotulo(GbTabelas, QStringLiteral("Table Benefícios")), 1, 0);
    tabelas->addWidget(EdTabBen, 1, 1);

    auto* tomador = new QGroupBox(QStringLiteral("Nível do Tomador de Serviços"), this);
    EdNivTom = new QComboBox(tomador);
    EdNivTom->addItems({QStringLiteral("3 - Departamento"), QStringLiteral("4 - Setor "),
                        QStringLiteral("5 - Seção "), QStringLiteral("6 - C Custo")});
    // Index 0 is "3 - Departamento"; each item's text begins with its level digit, from 3 to 6.
    EdNivTom->setCurrentIndex(0);
    (new QHBoxLayout(tomador))->addWidget(EdNivTom);

    auto* rescisao = new QGroupBox(QStringLiteral("Folha Rescisao Parcial"), this);
    EdResPar = edicao(rescisao, QStringLiteral("33"), 12);
    (new QHBoxLayout(rescisao))->addWidget(EdResPar);

    // This group has no title; the check box on its first row serves as its heading.
    auto* ferias = new QGroupBox(this);
    CkDisFer = new QCheckBox(QStringLiteral("Distribuir calculos de Férias "), ferias);
    EdIniFer = periodo(ferias, QStringLiteral("09/2006"), 7);
    EdFolFer = edicao(ferias, QStringLiteral("41,42"), 12);
    EdVerAbo = edicao(ferias, QStringLiteral("1631,1639,7002"), 30);
    auto* distribuicao = new QGridLayout(ferias);
    // The check box spans both columns; rows 1 to 3 each pair an edit in column 0 with the label
    // that explains it in column 1.
    distribuicao->addWidget(CkDisFer, 0, 0, 1, 2);
    distribuicao->addWidget(EdIniFer, 1, 0);
    distribuicao->addWidget(
        rotulo(ferias, QStringLiteral("é o período inicial para a distribuição")), 1, 1);
    distribuicao->addWidget(EdFolFer, 2, 0);
    distribuicao->addWidget(rotulo(ferias, QStringLiteral("são as folhas de férias atuais ")), 2,
                            1);
    distribuicao->addWidget(EdVerAbo, 3, 0);
    distribuicao->addWidget(rotulo(ferias, QStringLiteral("são as verbas de Abono Pecuniário")), 3,
                            1);

    // Also untitled: the two elimination boxes, the second followed by the period up to which
    // salary levels are removed.
    auto* cadastro = new QGroupBox(this);
    CKEliDVC = new QCheckBox(QStringLiteral("Eliminar DV do Código do Funcionário"), cadastro);
    CkEliNVS = new QCheckBox(QStringLiteral("Eliminar Niveis Salariais até "), cadastro);
    EdPerNVS = periodo(cadastro, QStringLiteral("00/0000"), 7);
    auto* eliminar = new QGridLayout(cadastro);
    eliminar->addWidget(CKEliDVC, 0, 0, 1, 2);
    eliminar->addWidget(CkEliNVS, 1, 0);
    eliminar->addWidget(EdPerNVS, 1, 1);

    // Rows 0 and 1 hold two groups side by side, rows 2 and 3 span both columns, and the empty row
    // 4 takes the spare height so the groups stay at the top.
    auto* grade = new QGridLayout(this);
    grade->addWidget(RgTabCAUDEM, 0, 0);
    grade->addWidget(GbTabelas, 0, 1);
    grade->addWidget(tomador, 1, 0);
    grade->addWidget(rescisao, 1, 1);
    grade->addWidget(ferias, 2, 0, 1, 2);
    grade->addWidget(cadastro, 3, 0, 1, 2);
    grade->setRowStretch(4, 1);

    using controles::vincula;
    using P = Parametros;
    // Each control is bound to the Parametros member of the same name, one binding per control
    // built above.
    vinculos_ << vincula(RgTabCAUDEM, &P::RgTabCAUDEM) << vincula(EdTabVer, &P::EdTabVer)
              << vincula(EdTabBen, &P::EdTabBen) << vincula(EdNivTom, &P::EdNivTom)
              << vincula(EdResPar, &P::EdResPar) << vincula(CkDisFer, &P::CkDisFer)
              << vincula(EdIniFer, &P::EdIniFer) << vincula(EdFolFer, &P::EdFolFer)
              << vincula(EdVerAbo, &P::EdVerAbo) << vincula(CKEliDVC, &P::CKEliDVC)
              << vincula(CkEliNVS, &P::CkEliNVS) << vincula(EdPerNVS, &P::EdPerNVS);
}

}  // namespace zv
