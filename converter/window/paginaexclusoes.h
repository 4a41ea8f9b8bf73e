#pragma once

#include <QList>
#include <QWidget>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

namespace widgets {
class ZeroEdit;
}

// Page "Exclusões" of the main window: deletion of one company's data, kind
// by kind, and of the rows of one table of the work group's data database.
class PaginaExclusoes : public QWidget {
    Q_OBJECT
  public:
    explicit PaginaExclusoes(QWidget* parent = nullptr);

    QGroupBox* GroupBox5;  // "Exclusao de Dados da Empresa"
    widgets::ZeroEdit* EdExcEmp;
    QCheckBox* CkExcPar;
    QCheckBox* CkExcCad;
    QCheckBox* CkExcDig;
    QCheckBox* CkExcCal;
    QPushButton* BtExcEmp;

    QGroupBox* GroupBox6;  // "Exclusão de Registros"
    QLabel* Label43;
    QLineEdit* EdNomTab;  // letters become upper case as they are typed
    QPushButton* BitBtn1;
    QLabel* LbExcluindo;

    // The company boxes in the order they are deleted.
    QList<QCheckBox*> tiposEmpresa() const { return {CkExcPar, CkExcCad, CkExcDig, CkExcCal}; }
};

}  // namespace zv
