#pragma once

#include <QList>
#include <QString>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zv {

class TZvmdad;
class View;

namespace widgets {
class DataSetGrid;
}

// Page "Parâmetros" of the main window: the record layouts (per record id,
// its target tables and the field-map entries of its keys, sequence, period
// and payroll code) in their grid, and the layout panel that edits the
// current layout. A double click opens the editing; F8, Enter, "Atualizar"
// or the panel's OK button apply it.
class PaginaParametros : public QWidget {
    Q_OBJECT
  public:
    explicit PaginaParametros(QWidget* parent = nullptr);

    void liga(TZvmdad& dad);
    void mostra();
    // Clears the prefix filter without selecting again (a run reads every
    // layout).
    void limpaFiltro();

    QLabel* Label32;
    QLabel* Label10;
    QLineEdit* EdGrupo2;
    widgets::DataSetGrid* DbZvtCnv4;
    QPushButton* BtAtualizarZvtCnv4;
    QGroupBox* PnParametros;
    QGroupBox* GroupBox9;
    QGroupBox* GbGrupo2;
    QGroupBox* GbGrupo3;
    QLineEdit* DBEdit11;  // CODREG
    // NOMTAB1 / NOMTAB1X ... NOMTAB5 / NOMTAB5X
    QLineEdit* DBEdit1;
    QLineEdit* DBEdit2;
    QLineEdit* DBEdit3;
    QLineEdit* DBEdit4;
    QLineEdit* DBEdit5;
    QLineEdit* DBEdit6;
    QLineEdit* DBEdit15;
    QLineEdit* DBEdit16;
    QLineEdit* DBEdit17;
    QLineEdit* DBEdit18;
    // IDECHA1, IDECHA2, IDECHA3, IDECHA4, IDESEQ, IDEPER, IDEFOL
    QLineEdit* DBEdit7;
    QLineEdit* DBEdit9;
    QLineEdit* DBEdit8;
    QLineEdit* DBEdit10;
    QLineEdit* DBEdit12;
    QLineEdit* DBEdit13;
    QLineEdit* DBEdit14;
    QPushButton* BtOK1;

    void EdGrupo2Change();
    void DbZvtCnv4DblClick();
    void Atualiza_zvtcnv4();
    void BtOK1Click();
    void PnParametrosExit();

  private:
    QLineEdit* campo(QWidget* parent, const char* nome);
    void mostraCampos();

    struct Campo {
        QLineEdit* edit;
        QString nome;
    };
    QList<Campo> campos_;
    TZvmdad* dad_ = nullptr;
};

}  // namespace zv
