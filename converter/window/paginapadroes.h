#pragma once

#include <QWidget>

#include "converter/window/controles.h"

class QCheckBox;
class QComboBox;

namespace zv {

// Page "Padrões" of the main window: the values a company ("Padrões
// Organograma") and an employee ("Padrões Cadastrais") get when the run
// creates them. Kept as settings.
class PaginaPadroes : public controles::PaginaComParametros {
    Q_OBJECT
  public:
    explicit PaginaPadroes(QWidget* parent = nullptr);

    QComboBox* CkREGIRF;
    QCheckBox* CkIRADTO;
    QCheckBox* CkCALPRV;
    QCheckBox* CkADTSAL;
    QCheckBox* CkPERICU;
    QCheckBox* CkINSALU;
    QCheckBox* CkADINOT;
    QCheckBox* CkASSIDU;
    QCheckBox* CkPRODUT;
    QCheckBox* CkVTRANS;
};

}  // namespace zv
