#pragma once

#include <QString>
#include <QWidget>

#include "converter/engine/runsettings.h"
#include "converter/window/controles.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

class PaginaConversao;
class TZvmdad;
struct RunState;

namespace widgets {
class DataSetGrid;
}

// Page "Informações" of the main window: the record-selection list (which
// record ids the next run converts: double click or space toggles "S/N") and
// the field map of the current record id. The five filter boxes mark or
// unmark every record id of one file and keep the kind boxes of the page
// "Conversão" in step; they are kept as settings.
class PaginaInformacoes : public controles::PaginaComParametros {
    Q_OBJECT
  public:
    explicit PaginaInformacoes(QWidget* parent = nullptr);

    // The views, the run state (the filter boxes do nothing while the
    // settings are being loaded) and the kind boxes. The views are used from
    // the start-up on.
    void liga(TZvmdad& dad, RunState& estado, PaginaConversao& conversao);
    // Shows the lists as the views hold them (after the start-up loaded
    // them, or after anything else changed them).
    void mostra();

    QLabel* Label8;
    QLabel* Label3;
    QLineEdit* EdSelecao;
    widgets::DataSetGrid* DbZvtCnv2;
    QLabel* Label7;
    QCheckBox* CkTAB;
    QCheckBox* CkCAD;
    QCheckBox* CkCDS;
    QCheckBox* CkDIG;
    QCheckBox* CkMOV;
    widgets::DataSetGrid* DbZvtCnv1Y;
    QPushButton* BtAtualizarZvtCnv1Y;

    void EdSelecaoChange();
    void DbZvtCnv2DblClick();
    void EdNOMCAMxChange();  // the field map follows the list's current row
    void trataFiltro(QCheckBox* box, QChar letra);
    void DbZvtCnv1YDblClick();
    void Atualiza_ZvtCnv1y();
    void DbZvtCnv1YExit();

  private:
    QCheckBox* caixa(Passo passo) const;  // the kind box of the page "Conversão"

    TZvmdad* dad_ = nullptr;
    RunState* estado_ = nullptr;
    PaginaConversao* conversao_ = nullptr;
    QString prefixoMapa_;  // the record id whose field map the lower grid lists
};

}  // namespace zv
