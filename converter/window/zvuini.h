#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "converter/engine/runsettings.h"

class QFileDialog;
class QKeyEvent;
class QLabel;
class QPushButton;
class QTabWidget;
class QTimer;

namespace zv {

class Aplicacao;
class Conversor;
class Exclusoes;
struct TipoExclusao;
class PainelJanela;
struct RunState;
class PaginaConversao;
class PaginaDePara;
class PaginaParametros;
class PaginaExclusoes;
class PaginaGerais;
class PaginaInformacoes;
class PaginaPadroes;

// The data converter's main window: the pages of the conversion, of the
// maps' maintenance, of the run options and of the deletions, with the status
// line and the buttons below them. Its first showing connects the
// parameter database, loads the settings and lists the work groups; leaving
// the group list connects the group's data database, entering it disconnects
// it; closing it saves the settings and disconnects both databases.
//
// Every handler catches its own failures and shows them in the message
// dialog. The window holds no conversion logic: the run reads its controls.
class Tzvfini : public QWidget {
    Q_OBJECT
  public:
    // The window is the first thing the program creates; it reaches the
    // dialogs and data modules through the application, and only once they
    // exist (from its first showing on).
    explicit Tzvfini(Aplicacao& aplicacao);
    ~Tzvfini() override;

    QLabel* painelTitulo;
    QTabWidget* Pagina;
    PaginaConversao* paginaConversao;      // 0 "Conversão"
    PaginaInformacoes* paginaInformacoes;  // 1 "Informações"
    PaginaParametros* paginaParametros;    // 2 "Parâmetros"
    PaginaDePara* paginaDePara;            // 3 "De -> Para"
    PaginaGerais* paginaGerais;            // 4 "Gerais"
    PaginaPadroes* paginaPadroes;          // 5 "Padrões"
    PaginaExclusoes* paginaExclusoes;      // 6 "Exclusões"

    QLabel* LbMensagem;  // status line
    QPushButton* BtConverter;
    QPushButton* BtSaida;  // Esc presses it
    QPushButton* BtCancelamento;

    QTimer* Timer1;            // the run's clock, every second
    QFileDialog* OpenDialog1;  // the error file

    // The state the converter's routines share: the work group chosen and
    // the one last chosen, what the settings put in force, the run's clock.
    RunState& estado();

    // Start-up, run once when the window is first shown.
    void FormActivate();
    // Shut-down, run when the window closes.
    void FormClose();
    // Enter moves the focus to the next control, and never reaches the
    // control itself; a focused button is pressed by it.
    bool FormKeyPress(QWidget* focused, QKeyEvent* key);

    void BtSaidaClick();
    void EdGrupoArqEnter();
    void EdGrupoArqExit();
    void EdGrupoArqClick();
    void Checa_Grupo();
    void Monta_Grupos();
    void monta_MsgGerais();
    void Mostra_Mensagem(const QString& texto = {});
    void Timer1Timer();
    // Shows the time the run ended and its length ("Finalizado às").
    void relogioFinal();
    void SpeedButton1Click();
    void SpeedButton3Click();

    // The run: the controls are copied into the run's settings and the
    // engine converts on them; the window shows what it reports. Cancel asks
    // the engine to stop after the current line.
    void BtConverterClick();
    void BtCancelamentoClick();
    void SpEdArqErrClick();  // the error file in the text viewer
    RunSettings copiaControles() const;
    Conversor& conversor();
    // What the window shows of a run (the engine reports to it).
    PainelJanela& painel() { return *painel_; }

    // Settings: load into the controls, and save from them. The save answers
    // the keys of the settings whose text was cut to its column.
    void Inicializa_Parametros();
    QStringList Finaliza_Parametros();

    // "Converter" is enabled only while the data database is connected and
    // no run is going on; during a run, closing the window asks to cancel.
    void habilitaConverter();
    void setConversaoAtiva(bool ativa);
    bool conversaoAtiva() const { return conversaoAtiva_; }

    // A request to end the program (from the system): the window closes as
    // "Saida" would close it (settings saved, databases disconnected). During
    // a run it asks to cancel first; on "Sim" the run stops after its line
    // and the window then closes.
    void pedidoEncerramento();

    // Deletion of the work group's data: by kind for every company (page
    // "Conversão"; "GERAL" presses the four others in turn and stops at the
    // first that fails), of one company's data and of one table (page
    // "Exclusões"). Each asks first; none runs without a connected group.
    void BtExcGerClick();
    void BtExcParClick();
    void BtExcCadClick();
    void BtExcDigClick();
    void BtExcCalClick();
    void BtExcEmpClick();
    void BitBtn1Click();

    // Exchange of the translation table with the pay-item translation file
    // (page "De -> Para"): export of the listed rows, import (all or
    // nothing), the file in the text viewer, its chooser; and ZvVer started
    // as a program of its own.
    void BtExpConvClick();
    void BtImpConvClick();
    void SpeedButton2Click();
    void SpeedButton9Click();
    void SpeedButton4Click();

    // The start-up failed or found no work group, and told the program to end.
    bool programaEncerrado() const { return encerrado_; }

  signals:
    // The program is to end, without closing the window (nothing is saved).
    void encerraPrograma();

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    template <typename Sender, typename Signal>
    void liga(Sender* sender, Signal signal, void (Tzvfini::*handler)());
    void montaPaginas();
    void montaRodape();
    void ligaControles();
    void ligaMapas();
    void mostraMapas();
    void habilitaExclusoes(bool habilitar);
    void ligaExclusoes();
    void ligaTroca();
    Exclusoes exclusoes();
    void excluiTipo(const TipoExclusao& tipo, const TipoExclusao* seguinte = nullptr);
    void avisaCortados(const QStringList& chaves, bool gravados);
    void avisaParametrosLongos();
    void mostraRelogio();

    Aplicacao& app_;
    std::unique_ptr<PainelJanela> painel_;
    std::unique_ptr<Conversor> conversor_;
    bool ativado_ = false;
    bool fechado_ = false;
    bool centrado_ = false;
    bool encerrado_ = false;
    bool conversaoAtiva_ = false;
    bool encerramentoPedido_ = false;
};

}  // namespace zv
