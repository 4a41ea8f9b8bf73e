#include "converter/window/zvuini.h"

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "converter/engine/engine.h"
#include "converter/window/aplicacao.h"
#include "converter/window/controles.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginadepara.h"
#include "converter/window/paginaexclusoes.h"
#include "converter/window/paginagerais.h"
#include "converter/window/paginainformacoes.h"
#include "converter/window/paginapadroes.h"
#include "converter/window/paginaparametros.h"
#include "converter/window/painel.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "general/xxudir.h"
#include "general/xxuger.h"
#include "platform/os/paths.h"
#include "platform/widgets/cancelbutton.h"
#include "platform/widgets/datasetgrid.h"
#include "platform/widgets/keypreview.h"
#include "platform/widgets/radiogroup.h"

namespace zv {

template <typename Sender, typename Signal>
void Tzvfini::liga(Sender* sender, Signal signal, void (Tzvfini::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { executaProtegido([this, handler] { (this->*handler)(); }); });
}

Tzvfini::Tzvfini(Aplicacao& aplicacao) : app_(aplicacao) {
    setWindowTitle(QStringLiteral("Conversão de Dados"));

    painelTitulo = new QLabel(QStringLiteral("Zolvan DOS - Zolvan WIN"), this);
    painelTitulo->setAlignment(Qt::AlignCenter);
    painelTitulo->setFrameShape(QFrame::Panel);
    QFont titulo = painelTitulo->font();
    titulo.setPointSizeF(titulo.pointSizeF() * 1.6);
    titulo.setBold(true);
    painelTitulo->setFont(titulo);

    montaPaginas();
    montaRodape();
    painel_ = std::make_unique<PainelJanela>(*this);

    auto* janela = new QVBoxLayout(this);
    janela->addWidget(painelTitulo);
    janela->addWidget(Pagina, 1);
    janela->addWidget(LbMensagem->parentWidget());

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);

    OpenDialog1 = new QFileDialog(this);
    OpenDialog1->setOption(QFileDialog::DontUseNativeDialog);
    OpenDialog1->setFileMode(QFileDialog::AnyFile);
    OpenDialog1->setDefaultSuffix(QStringLiteral("ERR"));
    OpenDialog1->setNameFilters({QStringLiteral("Arquivos de Erros (*.ERR)"),
                                 QStringLiteral("Arquivos de Textos (*.TXT)"),
                                 QStringLiteral("Todos os Arquivos (*.*)")});
    OpenDialog1->setDirectory(os::mapPath(QStringLiteral("C:\\Drumo\\ZvCnv")));

    ligaControles();
    Timer1->start();
}

Tzvfini::~Tzvfini() = default;

RunState& Tzvfini::estado() {
    return app_.estado;
}

void Tzvfini::montaPaginas() {
    Pagina = new QTabWidget(this);
    paginaConversao = new PaginaConversao;
    paginaInformacoes = new PaginaInformacoes;
    paginaParametros = new PaginaParametros;
    paginaDePara = new PaginaDePara;
    paginaGerais = new PaginaGerais;
    paginaPadroes = new PaginaPadroes;
    paginaExclusoes = new PaginaExclusoes;
    Pagina->addTab(paginaConversao, QStringLiteral("Conversão"));
    Pagina->addTab(paginaInformacoes, QStringLiteral("Informações"));
    Pagina->addTab(paginaParametros, QStringLiteral("Parâmetros"));
    Pagina->addTab(paginaDePara, QStringLiteral("De -> Para"));
    Pagina->addTab(paginaGerais, QStringLiteral("Gerais"));
    Pagina->addTab(paginaPadroes, QStringLiteral("Padrões"));
    Pagina->addTab(paginaExclusoes, QStringLiteral("Exclusões"));
}

void Tzvfini::montaRodape() {
    auto* rodape = new QFrame(this);
    rodape->setFrameShape(QFrame::Panel);
    LbMensagem = new QLabel(rodape);
    LbMensagem->setAlignment(Qt::AlignCenter);
    BtConverter = new QPushButton(QStringLiteral("Converter"), rodape);
    BtSaida = new QPushButton(QStringLiteral("Saida"), rodape);
    BtCancelamento = new QPushButton(QStringLiteral("Cancelar processo de conversão "), rodape);
    BtConverter->setEnabled(false);
    BtCancelamento->setEnabled(false);
    BtCancelamento->hide();
    auto* linha = new QHBoxLayout(rodape);
    linha->addWidget(LbMensagem, 1);
    linha->addWidget(BtCancelamento);
    linha->addWidget(BtConverter);
    linha->addWidget(BtSaida);
}

void Tzvfini::ligaControles() {
    using controles::aoEntrar;
    using controles::aoSair;
    PaginaConversao& c = *paginaConversao;
    habilitaExclusoes(false);

    new widgets::KeyPreview(
        this, [this](QWidget* focused, QKeyEvent* key) { return FormKeyPress(focused, key); });
    liga(Timer1, &QTimer::timeout, &Tzvfini::Timer1Timer);
    liga(BtSaida, &QPushButton::clicked, &Tzvfini::BtSaidaClick);
    liga(BtConverter, &QPushButton::clicked, &Tzvfini::BtConverterClick);
    liga(BtCancelamento, &QPushButton::clicked, &Tzvfini::BtCancelamentoClick);

    aoEntrar(c.EdGrupoArq, [this] { EdGrupoArqEnter(); });
    aoSair(c.EdGrupoArq, [this] { EdGrupoArqExit(); });
    liga(c.EdGrupoArq, &QComboBox::activated, &Tzvfini::EdGrupoArqClick);
    liga(c.SpeedButton1, &QToolButton::clicked, &Tzvfini::SpeedButton1Click);
    liga(c.SpeedButton3, &QToolButton::clicked, &Tzvfini::SpeedButton3Click);
    liga(c.SpEdArqErr, &QToolButton::clicked, &Tzvfini::SpEdArqErrClick);
    // The kind boxes, and entering their group, enable "Converter" while the
    // data database is connected.
    for (QCheckBox* tipo : c.tiposConversao())
        liga(tipo, &QCheckBox::toggled, &Tzvfini::habilitaConverter);
    aoEntrar(c.GbConversao, [this] { habilitaConverter(); });
    // A page of the maps shows its view as it is now (a run, or another
    // page, may have selected it again).
    connect(Pagina, &QTabWidget::currentChanged, this, [this] { mostraMapas(); });
    for (QLineEdit* texto : {c.EdDirTxt, c.EdDirErr, c.EdCnvEmp, c.EdCnvFun})
        aoSair(texto, [this] { avisaParametrosLongos(); });

    PaginaGerais& g = *paginaGerais;
    aoSair(g.RgTabCAUDEM, [this] { monta_MsgGerais(); });
    aoSair(g.GbTabelas, [this] { monta_MsgGerais(); });
    connect(g.CKEliDVC, &QCheckBox::toggled, this, [this](bool on) { estado().Eliminar_DV = on; });
    connect(g.CkEliNVS, &QCheckBox::toggled, this,
            [this](bool on) { estado().Eliminar_Niveis = on; });
    ligaExclusoes();
    ligaTroca();
}

// The window's cancel button: an Esc that the focused control leaves presses
// "Saida".
void Tzvfini::keyPressEvent(QKeyEvent* event) {
    if (!widgets::pressOnEscape(event, BtSaida)) QWidget::keyPressEvent(event);
}

// The start-up runs once, when the window is first shown: a window system
// without a window manager may never activate it before the operator clicks.
void Tzvfini::showEvent(QShowEvent* event) {
    if (!centrado_) {
        centrado_ = true;
        if (QScreen* tela = screen()) move(tela->availableGeometry().center() - rect().center());
        QTimer::singleShot(0, this, [this] { FormActivate(); });
    }
    QWidget::showEvent(event);
}

void Tzvfini::closeEvent(QCloseEvent* event) {
    // The window never closes beneath a run: closing it asks to cancel.
    if (conversaoAtiva_) {
        event->ignore();
        executaProtegido([this] { BtCancelamentoClick(); });
        return;
    }
    FormClose();
    event->accept();
}

// ---- start-up and shut-down ----

// The map pages work on the parameter database's views, which exist once
// the data modules do.
void Tzvfini::ligaMapas() {
    paginaInformacoes->liga(app_.Zvmdad, estado(), *paginaConversao);
    paginaParametros->liga(app_.Zvmdad);
    paginaDePara->liga(app_.Zvmdad);
}

void Tzvfini::mostraMapas() {
    if (!estado().Parametros_Carregados) return;
    executaProtegido([this] {
        paginaInformacoes->mostra();
        paginaParametros->mostra();
        paginaDePara->mostra();
    });
}

void Tzvfini::FormActivate() {
    if (ativado_) return;
    ativado_ = true;
    ligaMapas();
    bool semGrupos = false;
    const bool iniciado = executaProtegido([this, &semGrupos] {
        TZvmdad& dad = app_.Zvmdad;
        PaginaConversao& c = *paginaConversao;
        Pagina->setCurrentIndex(0);
        repaint();

        Mostra_Mensagem(QStringLiteral("Conectando ZolvanP ..."));
        dad.ConectarZolvanP();
        const QString banco = dad.SGDBZolvanP.parameters().value(QStringLiteral("DataBase"));
        c.LbArqPar->setText(QStringLiteral("Parametro ") + banco);
        try {
            Mostra_Mensagem(QStringLiteral("Abrindo ZvtCnv ..."));
            dad.abre_zvtcnv1();
            Mostra_Mensagem(QStringLiteral("Abrindo ZvtCnv1X ..."));
            dad.abre_zvtcnv1X();
            Inicializa_Parametros();
        } catch (const Error& e) {
            throw Error(falhaBancoParametros(banco, TZvmdad::kArquivoP, e.message()));
        }
        monta_MsgGerais();
        Mostra_Mensagem();

        Monta_Grupos();
        if (c.EdGrupoArq->count() == 0) {
            Mostra_Aviso(QStringLiteral("Falta Arquivo de Grupo"), QStringLiteral("S"));
            semGrupos = true;
            return;
        }
        habilitaExclusoes(false);

        int item = 0;
        if (!estado().Ultimo_Grupo.isEmpty()) {
            const QString procurado = emMaiusculas(estado().Ultimo_Grupo);
            for (int i = 0; i < c.EdGrupoArq->count(); ++i)
                if (emMaiusculas(c.EdGrupoArq->itemText(i)) == procurado) {
                    item = i;
                    break;
                }
        }
        c.EdGrupoArq->setCurrentIndex(item);

        // Entering the list keeps the data database disconnected until the
        // operator leaves it. When the list already holds the focus, it was
        // entered before the settings were there.
        if (QApplication::focusWidget() == c.EdGrupoArq)
            EdGrupoArqEnter();
        else
            c.EdGrupoArq->setFocus(Qt::OtherFocusReason);
    });
    // Without its parameter database, its maps, its settings or a work group
    // the window has nothing to offer: the program ends (the message said
    // why) instead of leaving an empty window.
    if (!iniciado || semGrupos) {
        Mostra_Mensagem();
        encerrado_ = true;
        emit encerraPrograma();
    }
}

void Tzvfini::FormClose() {
    if (fechado_) return;
    fechado_ = true;
    executaProtegido([this] {
        TZvmdad& dad = app_.Zvmdad;
        // Settings that never reached the controls are not written over the
        // saved ones.
        if (estado().Parametros_Carregados) Finaliza_Parametros();
        Mostra_Mensagem(QStringLiteral("Fechando Arqs TAB ..."));
        app_.ZvmTab.fecha_arquivos();
        Mostra_Mensagem(QStringLiteral("Fechando Arqs TAB2 ..."));
        app_.zvmtab2.fecha_arquivos();
        Mostra_Mensagem(QStringLiteral("Fechando Arqs CAD ..."));
        app_.ZvmCad.fecha_arquivos();
        Mostra_Mensagem(QStringLiteral("Fechando Arqs MOV ..."));
        app_.ZvmMov.Fecha_Arquivos();
        Mostra_Mensagem(QStringLiteral("Fechando ZvtCnv ..."));
        dad.fecha_zvtcnv1();
        dad.fecha_zvtcnv1X();
        dad.fecha_zvtcnv4();
        Mostra_Mensagem(QStringLiteral("Desconectando ZolvanD ..."));
        dad.DesconectarZolvanD();
        dad.DesconectarZolvanP();
    });
}

bool Tzvfini::FormKeyPress(QWidget* focused, QKeyEvent* key) {
    // Ctrl+Tab changes the page wherever the focus is; a combo box (the group
    // list) would take it for its search instead.
    const bool trocaPagina = (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) &&
                             key->modifiers().testFlag(Qt::ControlModifier);
    if (trocaPagina && qobject_cast<QComboBox*>(focused) && Pagina->isAncestorOf(focused)) {
        QKeyEvent copia(key->type(), key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(Pagina, &copia);
        return true;
    }
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // A grid of the maps takes Enter itself (its cell editor, or its page's
    // command).
    for (QWidget* w = focused; w; w = w->parentWidget())
        if (qobject_cast<widgets::DataSetGrid*>(w)) return false;
    if (auto* botao = qobject_cast<QPushButton*>(focused))
        botao->click();
    else
        focusNextChild();
    return true;
}

void Tzvfini::BtSaidaClick() {
    BtSaida->setFocus(Qt::OtherFocusReason);
    close();
}

// ---- work group ----

void Tzvfini::EdGrupoArqEnter() {
    BtConverter->setEnabled(false);
    habilitaExclusoes(false);
    Mostra_Mensagem(QStringLiteral("Desconectando ZolvanD ..."));
    app_.Zvmdad.DesconectarZolvanD();
    Mostra_Mensagem();
}

void Tzvfini::EdGrupoArqExit() {
    PaginaConversao& c = *paginaConversao;
    // The operator is leaving the program. (When another page is chosen, the
    // list is hidden with its page and the focus passes over "Saida" on its
    // way to the new page: that is leaving the list, not the program.)
    if (QApplication::focusWidget() == BtSaida && c.EdGrupoArq->isVisible()) return;
    Checa_Grupo();
    c.LbArqDad->setText(QStringLiteral("Arq Dados ") + Arquivo_Dados);
    // Only a local file can be looked for; a server's path is for the server.
    if (!Arquivo_Dados.isEmpty() && !sql::Connection::isServerPath(Arquivo_Dados) &&
        !os::fileExists(Arquivo_Dados)) {
        Mostra_Aviso(falhaArquivoDadosAusente(Arquivo_Dados, Arquivo_Grupo), QStringLiteral("S"));
        habilitaExclusoes(false);
        // Back to the list, unless it was left for another page: its page is
        // hidden then, and the focus belongs to the page the operator chose.
        if (c.EdGrupoArq->isVisible()) c.EdGrupoArq->setFocus(Qt::OtherFocusReason);
        return;
    }
    Mostra_Mensagem(QStringLiteral("Conectando ..."));
    try {
        app_.Zvmdad.ConectarZolvanD();
    } catch (...) {
        Mostra_Mensagem();  // the message dialog says what failed
        throw;
    }
    habilitaExclusoes(true);
    habilitaConverter();
    Mostra_Mensagem();
    estado().Ultimo_Grupo = c.EdGrupoArq->currentText();
}

void Tzvfini::EdGrupoArqClick() {
    estado().Ultimo_Grupo = paginaConversao->EdGrupoArq->currentText();
}

void Tzvfini::Checa_Grupo() {
    const QComboBox* lista = paginaConversao->EdGrupoArq;
    estado().Nome_Grupo = emMaiusculas(lista->currentText());
    Arquivo_Grupo = arquivoDoGrupo(lista->currentText(), lista->currentData().toString());
    Ler_ArqGru();
}

void Tzvfini::Monta_Grupos() {
    QComboBox* lista = paginaConversao->EdGrupoArq;
    lista->clear();
    for (const Grupo& g : listaGrupos())
        lista->addItem(g.nome, g.arquivo);
}

void Tzvfini::habilitaExclusoes(bool habilitar) {
    for (QPushButton* b : paginaConversao->botoesExclusao())
        b->setEnabled(habilitar);
}

void Tzvfini::habilitaConverter() {
    BtConverter->setEnabled(app_.Zvmdad.SGDBZolvanD.isConnected() && !conversaoAtiva_);
}

// The end of a run leaves "Converter" disabled until the operator leaves the
// group list again (or ticks a kind).
void Tzvfini::setConversaoAtiva(bool ativa) {
    conversaoAtiva_ = ativa;
    if (ativa) BtConverter->setEnabled(false);
    if (!ativa && encerramentoPedido_) QTimer::singleShot(0, this, [this] { close(); });
}

void Tzvfini::pedidoEncerramento() {
    if (!conversaoAtiva_) {
        close();
        return;
    }
    if (encerramentoPedido_) return;
    executaProtegido([this] { BtCancelamentoClick(); });
    encerramentoPedido_ = estado().Conversao_Cancelada;
}

// ---- status line, notes and clock ----

void Tzvfini::Mostra_Mensagem(const QString& texto) {
    LbMensagem->setText(texto);
    LbMensagem->repaint();
}

void Tzvfini::monta_MsgGerais() {
    const int item = paginaGerais->RgTabCAUDEM->itemIndex();
    const QString causas = item == 0   ? QStringLiteral("Padrão CAUDEM1 )")
                           : item == 1 ? QStringLiteral("Antigo CAUDEM2 )")
                                       : QStringLiteral("???? )");
    paginaConversao->LbGerais->setText(
        QStringLiteral("( Tab Causas Resc = ") + causas + QStringLiteral("   ( Tab Verbas=") +
        paginaGerais->EdTabVer->text() + QStringLiteral("   Tab Benef=") +
        paginaGerais->EdTabBen->text() + QStringLiteral(" )"));
}

void Tzvfini::Timer1Timer() {
    if (!atualizaRelogio(estado(), QDateTime::currentDateTime())) return;
    mostraRelogio();
}

void Tzvfini::relogioFinal() {
    // The end of the run, also when it came before the clock's first tick.
    RunState& e = estado();
    e.Hora_Atual = QDateTime::currentDateTime();
    e.Tempo_Gasto = std::max<qint64>(0, e.Hora_Inicio.secsTo(e.Hora_Atual));
    mostraRelogio();
}

void Tzvfini::mostraRelogio() {
    const RunState& e = estado();
    PaginaConversao& c = *paginaConversao;
    c.LbHoraFin->setText(e.Hora_Atual.time().toString(QStringLiteral("HH:mm:ss")));
    c.LbHoraFin->repaint();
    c.LbHoraTot->setText(mostraTempo(e.Tempo_Gasto));
    c.LbHoraTot->repaint();
}

// ---- folder and error file ----

void Tzvfini::SpeedButton1Click() {
    QLineEdit* pasta = paginaConversao->EdDirTxt;
    Dir_Selecionado = pasta->text().left(99);
    mostraEscolhaDiretorio();
    pasta->setText(Dir_Selecionado);
    avisaParametrosLongos();
}

void Tzvfini::SpeedButton3Click() {
    QLineEdit* arquivo = paginaConversao->EdDirErr;
    OpenDialog1->selectFile(os::mapPath(arquivo->text()));
    if (OpenDialog1->exec() != QDialog::Accepted || OpenDialog1->selectedFiles().isEmpty()) return;
    arquivo->setText(Txxfdir::programPath(OpenDialog1->selectedFiles().first()));
    avisaParametrosLongos();
}

}  // namespace zv
