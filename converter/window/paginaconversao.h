#pragma once

#include <QList>
#include <QWidget>

#include "converter/window/controles.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace zv {

namespace widgets {
class Gauge;
}

// Page "Conversão" of the main window: work group, source folder, error
// file, ranges and period of the run, kinds to convert, the run's counters,
// gauge and clock, notes and the deletion buttons. The window and the run
// drive its controls; the page itself only formats its period edits.
class PaginaConversao : public controles::PaginaComParametros {
    Q_OBJECT
  public:
    explicit PaginaConversao(QWidget* parent = nullptr);

    QGroupBox* GbGrupoArq;
    QComboBox* EdGrupoArq;  // work groups: the names shown, each item's data its file name

    QGroupBox* GbOrigem;
    QLineEdit* EdDirTxt;
    QToolButton* SpeedButton1;  // folder chooser

    QGroupBox* GbErros;
    QLineEdit* EdDirErr;
    QToolButton* SpeedButton3;  // error-file dialog
    QToolButton* SpEdArqErr;    // error file in the text viewer
    QLabel* LbRegErr;

    QGroupBox* GbParametros;
    QLineEdit* EdCnvEmp;
    QLineEdit* EdCnvFun;
    QLineEdit* EdPerIni;
    QLineEdit* EdPerFin;

    QGroupBox* GbConversao;
    QCheckBox* CkParametro;
    QCheckBox* CkCadastro;
    QCheckBox* CkCadMensal;
    QCheckBox* CkDigitado;
    QCheckBox* Ckcalculado;
    // Lines read, then total lines, of each kind.
    QLabel* LbRegPar;
    QLabel* LbEntPar;
    QLabel* LbRegCad;
    QLabel* LbEntCad;
    QLabel* LbRegCds;
    QLabel* LbEntCds;
    QLabel* LbRegDig;
    QLabel* LbEntDig;
    QLabel* LbRegmov;
    QLabel* LbEntmov;

    QGroupBox* GbExclusao;
    QPushButton* BtExcGer;
    QPushButton* BtExcPar;
    QPushButton* BtExcCad;
    QPushButton* BtExcDig;
    QPushButton* BtExcCal;

    QGroupBox* GroupBox3;
    QLabel* LbRegLid;
    QGroupBox* GroupBox7;
    QLabel* LbRegInc;
    QGroupBox* GroupBox1;
    widgets::Gauge* BrBarra;

    QGroupBox* GbHorario;
    QLabel* LbHoraIni;
    QLabel* LbhorAtual;  // "Hora Atual", then "Finalizado às"
    QLabel* LbHoraFin;
    QLabel* LbHoraTot;

    QGroupBox* GroupBox2;  // notes
    QLabel* LbArqPar;
    QLabel* LbGerais;
    QLabel* LbArqDad;

    QFrame* PnGeral;
    QLabel* LbAguarde;

    QList<QPushButton*> botoesExclusao() const;
    QList<QCheckBox*> tiposConversao() const;

  private:
    // One builder for each group box, called in tab order.
    void montaGrupoArquivos();
    void montaOrigem();
    void montaErros();
    void montaParametros();
    void montaConversao();
    void montaExclusao();
    void montaAndamento();
    void montaHorario();
    void montaObservacoes();
    void montaAguarde();
    void dispoeGrupos();
    void vinculaParametros();
};

}  // namespace zv
