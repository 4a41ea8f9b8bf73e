#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>

class QBoxLayout;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;

namespace zv {

class AplicacaoVer;
class TDados;
struct InicioTipo;
namespace widgets {
class DataSetGrid;
}

// The pay-item converter's main window ("Converte Verbas"). Its start-up,
// once, at its first showing, connects the parameter database and lists the
// work groups; leaving the group list connects the group's data database,
// entering it disconnects it; closing the window disconnects both. The
// operator loads the DOS pay-item export into the work table, gives the pay
// items their new codes, includes the new ones into the group's pay items and
// writes the translation file and the list of what was included.
//
// Every handler catches its own failures and shows them in the message
// dialog; the work itself is done by the data module and the routines of the
// pay-item engine, which hold no widget.
class TZvfVer : public QWidget {
    Q_OBJECT
  public:
    // The window is the first thing the program creates; it reaches the data
    // module through the application, and only from its start-up on.
    explicit TZvfVer(AplicacaoVer& aplicacao);
    ~TZvfVer() override;

    // Group "Grupo de Trabalho".
    QComboBox* EdGrupoArq;
    QLabel* LbMensagem;
    // The DOS export to load.
    QLineEdit* EdCaminho;
    QToolButton* BtOpen;
    QFileDialog* OpenArq;
    // Counters.
    QLabel* LbTotal;
    QLabel* LbErros;
    QLabel* LbOk;
    // Start codes by kind of pay item.
    QLineEdit* EdProv;
    QLineEdit* EdVant;
    QLineEdit* EdDesc;
    QLineEdit* EdVisi;
    QLineEdit* EdInvi;
    QLineEdit* EdHidd;
    QLineEdit* EdOutras;
    // Commands.
    QPushButton* BtCarrega;
    QPushButton* BtExcluir;
    QPushButton* BtSaida1;
    QPushButton* BtAltera;
    QPushButton* BtInclui;
    QPushButton* BtSalva;
    QPushButton* Btsaida;  // the window's cancel button: Esc presses it
    // Output files and their viewer buttons.
    QLineEdit* EDSaida;
    QLineEdit* EdVerbas;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    // The group's pay items and the work table.
    widgets::DataSetGrid* DBTabVer;
    widgets::DataSetGrid* DbgFpaver;
    QLineEdit* Edpesquisa1;
    QLineEdit* EdPesquisa2;
    QToolButton* BtPesquisa1;
    QToolButton* BtFiltrar1;
    QPushButton* BtPesquisa2;
    QPushButton* BtFiltrar2;
    QMenu* menuConversao;

    // Globals of the program.
    QString Biblioteca_Cliente;
    QString Nome_Servidor;
    int Estado_Grupo = 0;  // 5 while a group is connected
    int Codigo_Atual = 1;
    int posicaoPesquisa1 = 0;
    int posicaoPesquisa2 = 0;

    // The standard Yes/No box (replaceable, for tests): true for Yes.
    std::function<bool(const QString& pergunta)> confirma;

    void FormActivate();
    void FormClose();
    bool FormKeyPress(QWidget* focused, QKeyEvent* key);
    bool FormKeyDown(QKeyEvent* key);
    void inicializa_parametros();
    void monta_grupos();
    void Abre_ZolvanP();
    void Fecha_ZolvanP();
    void Abre_ZolvanD();
    void Fecha_ZolvanD();
    void checa_Grupo();
    void EdGrupoArqEnter();
    void EdGrupoArqExit();
    void BtsaidaClick();
    void Mostra_Mensagem(const QString& texto = {});

    void BtOpenClick();
    void BtCarregaClick();
    void BtExcluirClick();
    void BtSalvaClick();
    void BtSaida1Click();
    void BtAlteraClick();
    void BtIncluiClick();
    // `situacoes`: STATUS the work table could not keep (zv::gera_arquivo).
    void gera_arquivo(const QHash<QString, QString>& situacoes = {});
    void SpeedButton1Click();
    void SpeedButton2Click();

    void DBTabVerDblClick();
    void EdProvDblClick();
    void EdProvExit();
    void DbgFpaverDblClick();
    void DbgFpaverTitleClick();
    void CapturaCodigoVerba1Click();
    void Atrio1Click();
    void Atribuicdigo1Click();
    void Atribuimesmocdigo1Click();
    void ZeraVerba1Click();
    void BrancosCdigoVerba1Click();
    void ordena(const QString& comando, const QString& branco = {});

    void BtPesquisa1Click();
    void pesquisaConversao();
    void Edpesquisa1Exit();
    void EdPesquisa2Exit();
    void BtFiltrar1Click();
    void BtFiltrar2Click();

    QList<InicioTipo> inicios() const;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    TDados& Dados();
    void montaGrupo(QWidget* pai);
    QWidget* montaControles();
    QWidget* montaGrades();
    QGroupBox* montaTabelaAtual(QWidget* pai);
    QGroupBox* montaTabelaConversao(QWidget* pai);
    void montaNavegador(QBoxLayout* linha, widgets::DataSetGrid* grade);
    QToolButton* botaoExcluiVerba();
    QMenu* montaMenu();
    void ligaControles();
    void atualizaContadores();
    void habilitaCarga();
    void habilitaGrupo(bool conectado);
    void atualizaGrades();
    template <typename Sender, typename Signal>
    void liga(Sender* sender, Signal signal, void (TZvfVer::*handler)());
    void aoSair(QWidget* controle, void (TZvfVer::*handler)());
    void aoEntrar(QWidget* controle, void (TZvfVer::*handler)());

    AplicacaoVer& app_;
    bool iniciado_ = false;
    bool fechado_ = false;
};

}  // namespace zv
