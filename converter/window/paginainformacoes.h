#pragma once

#include <QWidget>

#include "converter/window/controles.h"

class QCheckBox;

namespace zv {

// Page "Informações" of the main window: the record-selection list and the
// field map of the chosen records. For now it holds the five filter boxes,
// which are kept as settings; the lists come with their maintenance.
class PaginaInformacoes : public controles::PaginaComParametros {
    Q_OBJECT
  public:
    explicit PaginaInformacoes(QWidget* parent = nullptr);

    QCheckBox* CkTAB;
    QCheckBox* CkCAD;
    QCheckBox* CkCDS;
    QCheckBox* CkDIG;
    QCheckBox* CkMOV;
};

}  // namespace zv
