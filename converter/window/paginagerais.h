#pragma once

#include <QWidget>

#include "converter/window/controles.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;

namespace zv {

namespace widgets {
class RadioGroup;
}

// Page "Gerais" of the main window: the run options (termination-cause
// table, pay-item and benefit tables, service-taker level, partial
// termination payrolls, vacation distribution, check digit and salary
// levels). Kept as settings; the run reads them when it starts.
class PaginaGerais : public controles::PaginaComParametros {
    Q_OBJECT
  public:
    explicit PaginaGerais(QWidget* parent = nullptr);

    widgets::RadioGroup* RgTabCAUDEM;
    QGroupBox* GbTabelas;
    QLineEdit* EdTabVer;
    QLineEdit* EdTabBen;
    QComboBox* EdNivTom;
    QLineEdit* EdResPar;
    QCheckBox* CkDisFer;
    QLineEdit* EdIniFer;
    QLineEdit* EdFolFer;
    QLineEdit* EdVerAbo;
    QCheckBox* CKEliDVC;
    QCheckBox* CkEliNVS;
    QLineEdit* EdPerNVS;
};

}  // namespace zv
