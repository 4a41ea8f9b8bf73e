#pragma once

#include <QWidget>
#include <memory>

class QFileDialog;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace zv {

class ManutencaoDePara;
class TZvmdad;

namespace widgets {
class DataSetGrid;
}

// Page "De -> Para" of the main window: the translation table in its grid
// (never edited in place) and the manual panel "Manutenção", opened on the
// current row ("Alterar", double click) or empty ("Novo"). The panel writes
// only the row it looked up or inserted when the operator left "DE" for
// "PARA" or the note, and only on "ok"; leaving the panel drops that row.
class PaginaDePara : public QWidget {
    Q_OBJECT
  public:
    explicit PaginaDePara(QWidget* parent = nullptr);
    ~PaginaDePara() override;

    void liga(TZvmdad& dad);
    void mostra();
    // Clears the group filter without selecting again (a run reads every
    // translation row).
    void limpaFiltro();

    QLabel* Label33;
    QLabel* Label2;
    QLineEdit* EdGrupo;
    widgets::DataSetGrid* DbZvtCnv3;
    // The row of buttons under the grid; other commands of the page go
    // into it (linhaBotoes) or under it (comandos).
    QHBoxLayout* linhaBotoes;
    QVBoxLayout* comandos;
    QPushButton* BtAtualizarZvtCnv3;
    QPushButton* BtAltDPA;
    QPushButton* BtIncDPA;
    QGroupBox* Gbmanutencao;
    QLabel* Label4;
    QLineEdit* ManGrupo;
    QLabel* Label5;
    QLineEdit* ManDE;
    QLabel* Label6;
    QLineEdit* ManPARA;
    QLineEdit* ManOBSE;
    QPushButton* ManOK;

    // Exchange with the pay-item translation file, and ZvVer, which writes it
    // (the main window runs them).
    QGroupBox* GroupBox8;  // "Importar / Exportar"
    QLineEdit* EdZvConv;   // the file
    QPushButton* BtImpConv;
    QPushButton* BtExpConv;
    QToolButton* SpeedButton2;  // the file in the text viewer
    QToolButton* SpeedButton9;  // "...": OpenDialog2
    QFileDialog* OpenDialog2;
    QPushButton* SpeedButton4;  // "Executar ZvVer", beside the grid

    void EdGrupoChange();
    void abreManutencao(QLineEdit* foco);  // on the current row
    void BitBtn3Click();                   // "Novo"
    void Atualiza_zvtcnv3();
    void GbmanutencaoExit();
    void ManGrupoChange();
    void ManDEExit();
    void ManOKClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void seleciona(const QString& grupo);
    void montaTroca();

    TZvmdad* dad_ = nullptr;
    std::unique_ptr<ManutencaoDePara> painel_;
};

}  // namespace zv
