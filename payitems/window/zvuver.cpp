// The window's controls, their layout and their wiring.
#include "payitems/window/zvuver.h"

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "general/messages.h"
#include "payitems/engine/atribuicao.h"
#include "payitems/window/aplicacao.h"
#include "platform/os/paths.h"
#include "platform/widgets/cancelbutton.h"
#include "platform/widgets/datasetgrid.h"
#include "platform/widgets/focuswatcher.h"
#include "platform/widgets/keypreview.h"

namespace zv {

namespace {

// The edit takes at most largura characters and is sized for largura plus three average characters
// and 8 pixels: a four-character code gets seven character widths plus 8.
QLineEdit* edicao(QWidget* pai, const QString& texto, int largura) {
    auto* e = new QLineEdit(texto, pai);
    e->setMaxLength(largura);
    e->setFixedWidth(e->fontMetrics().averageCharWidth() * (largura + 3) + 8);
    return e;
}

// A sunken, right-aligned panel for a count, starting at "0" and wide enough for about seven
// characters.
QLabel* contador(QWidget* pai) {
    auto* l = new QLabel(QStringLiteral("0"), pai);
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(l->fontMetrics().averageCharWidth() * 7);
    return l;
}

QToolButton* botao(QWidget* pai, const QString& texto, const QString& dica = {}) {
    auto* b = new QToolButton(pai);
    b->setText(texto);
    // An empty dica sets no tooltip.
    if (!dica.isEmpty()) b->setToolTip(dica);
    return b;
}

// The navigator's buttons never take the focus from the grid.
QToolButton* botaoNavegador(QWidget* pai, const QString& texto, const QString& dica) {
    QToolButton* b = botao(pai, texto, dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A grid's box: the search line (its shortcut key, the text, search and
// filter), the grid, and below it an empty row for the grid's navigator, the
// row answered.
QBoxLayout* dispoeGrade(QGroupBox* caixa, const QString& tecla, QLineEdit* texto, QWidget* pesquisa,
                        QWidget* filtro, widgets::DataSetGrid* grade) {
    // Both grids select whole rows and take nothing typed: a new code comes
    // only from the assignment commands (automatic, menu, double click).
    grade->setMode(widgets::DataSetGrid::Mode::Browse);
    // The grid gets the box's spare height (stretch 1) and the search text gets the spare width of
    // its line; the row this returns stays empty until the caller adds the navigator.
    auto* coluna = new QVBoxLayout(caixa);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(tecla, caixa));
    linha->addWidget(new QLabel(QStringLiteral("+Ctrl"), caixa));
    linha->addWidget(texto, 1);
    linha->addWidget(pesquisa);
    linha->addWidget(filtro);
    coluna->addLayout(linha);
    coluna->addWidget(grade, 1);
    auto* navegador = new QHBoxLayout;
    coluna->addLayout(navegador);
    return navegador;
}

// The component pack's balloon hints start a new line at each "&".
QString dicaBalao(QString texto) {
    // "Dê um duplo click na verba &para ..." shows "para ..." on a new line; the & is not a
    // mnemonic here.
    return texto.replace(QLatin1Char('&'), QLatin1Char('\n'));
}

// The start code of each kind of pay item: its edit, caption and design text.
struct TipoInicio {
    const char* tipo;
    const char* rotulo;
    const char* padrao;
    QLineEdit* TZvfVer::*edicao;
};
// This order is the order of the edits on screen and of the list inicios() answers; the last entry
// has an empty letter.
const TipoInicio kTipos[] = {
    {"P", "Proventos", "1300", &TZvfVer::EdProv}, {"V", "Vantagens", "2550", &TZvfVer::EdVant},
    {"D", "Descontos", "6300", &TZvfVer::EdDesc}, {"O", "Outras", "3001", &TZvfVer::EdVisi},
    {"I", "Invisivel", "0000", &TZvfVer::EdInvi}, {"H", "Hidden", "0000", &TZvfVer::EdHidd},
    {"", "Lixo", "0000", &TZvfVer::EdOutras},
};

}  // namespace

// Every handler wired through liga runs inside executaProtegido, as do the navigator buttons and
// the grids' guarded actions.
template <typename Sender, typename Signal>
void TZvfVer::liga(Sender* sender, Signal signal, void (TZvfVer::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { executaProtegido([this, handler] { (this->*handler)(); }); });
}

// The handler runs when focus leaves controle, as watched by a FocusWatcher made on it; aoEntrar
// does the same for focus entering.
void TZvfVer::aoSair(QWidget* controle, void (TZvfVer::*handler)()) {
    auto* w = new widgets::FocusWatcher(controle);
    liga(w, &widgets::FocusWatcher::exited, handler);
}

void TZvfVer::aoEntrar(QWidget* controle, void (TZvfVer::*handler)()) {
    auto* w = new widgets::FocusWatcher(controle);
    liga(w, &widgets::FocusWatcher::entered, handler);
}

TZvfVer::TZvfVer(AplicacaoVer& aplicacao) : app_(aplicacao) {
    setWindowTitle(QStringLiteral("Converte Verbas"));
    // No is the default button, so Enter alone answers no; the & in the captions gives Alt+S and
    // Alt+N.
    confirma = [this](const QString& pergunta) {
        QMessageBox caixa(QMessageBox::Question, windowTitle(), pergunta,
                          QMessageBox::Yes | QMessageBox::No, this);
        caixa.button(QMessageBox::Yes)->setText(QStringLiteral("&Sim"));
        caixa.button(QMessageBox::No)->setText(QStringLiteral("&Não"));
        caixa.setDefaultButton(QMessageBox::No);
        return caixa.exec() == QMessageBox::Yes;
    };

    // From top to bottom: the work-group box; the paths, counters, start codes and command
    // buttons; the two grids, which take the spare height; and the Saída button on the right.
    auto* janela = new QVBoxLayout(this);
    auto* topo = new QHBoxLayout;
    auto* grupo = new QGroupBox(QStringLiteral("Grupo de Trabalho"), this);
    montaGrupo(grupo);
    topo->addWidget(grupo, 1);
    janela->addLayout(topo);
    janela->addWidget(montaControles());
    janela->addWidget(montaGrades(), 1);
    Btsaida = new QPushButton(QStringLiteral("&Saída"), this);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    rodape->addWidget(Btsaida);
    janela->addLayout(rodape);

    // Qt's own file dialog, limited to existing files and to the *.TXT filter.
    OpenArq = new QFileDialog(this);
    OpenArq->setOption(QFileDialog::DontUseNativeDialog);
    OpenArq->setFileMode(QFileDialog::ExistingFile);
    OpenArq->setNameFilter(QStringLiteral("*.TXT"));

    // Built before ligaControles, which connects the work grid's right click to this menu.
    menuConversao = montaMenu();
    ligaControles();
    // The window opens with the work-group controls off and with the load, delete and save-files
    // buttons disabled.
    habilitaGrupo(false);
    for (QPushButton* b : {BtCarrega, BtExcluir, BtSaida1})
        b->setEnabled(false);
}

TZvfVer::~TZvfVer() = default;

// The data module belongs to AplicacaoVer; the window reaches it only through app_.
TDados& TZvfVer::Dados() {
    return app_.Dados;
}

void TZvfVer::montaGrupo(QWidget* pai) {
    EdGrupoArq = new QComboBox(pai);
    EdGrupoArq->setMinimumContentsLength(20);
    LbMensagem = new QLabel(pai);
    // Room for about fifty characters of message; the label takes the rest of the line.
    LbMensagem->setMinimumWidth(LbMensagem->fontMetrics().averageCharWidth() * 50);
    auto* linha = new QHBoxLayout(pai);
    linha->addWidget(EdGrupoArq);
    linha->addWidget(LbMensagem, 1);
}

QWidget* TZvfVer::montaControles() {
    auto* pai = new QWidget(this);
    auto* g = new QGridLayout(pai);
    g->setContentsMargins(0, 0, 0, 0);

    // Default paths of the DOS export and of the two output files.
    EdCaminho = new QLineEdit(QStringLiteral("C:\\ZVCNV\\FPAVER.TXT"), pai);
    BtOpen = botao(pai, QStringLiteral("..."));
    EDSaida = new QLineEdit(QStringLiteral("C:\\ZVCNV\\FPAVERw.TXT"), pai);
    SpeedButton1 = botao(pai, QStringLiteral("..."));
    EdVerbas = new QLineEdit(QStringLiteral("C:\\ZVCNV\\VERBAS.TXT"), pai);
    SpeedButton2 = botao(pai, QStringLiteral("..."));
    const struct {
        const char* rotulo;
        QLineEdit* edicao;
        QToolButton* botao;
    } caminhos[] = {{"Entrada", EdCaminho, BtOpen},
                    {"Saída (1)", EDSaida, SpeedButton1},
                    {"Saída (2)", EdVerbas, SpeedButton2}};
    int linha = 0;
    // Each path is a row: its label in column 0, its edit across columns 1 to 5, and its browse
    // button in column 6.
    for (const auto& c : caminhos) {
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo), pai), linha, 0);
        g->addWidget(c.edicao, linha, 1, 1, 5);
        g->addWidget(c.botao, linha, 6);
        ++linha;
    }

    LbTotal = contador(pai);
    LbErros = contador(pai);
    LbOk = contador(pai);
    const struct {
        const char* rotulo;
        QLabel* valor;
    } contadores[] = {{"Total Verbas", LbTotal}, {"Existentes", LbErros}, {"Incluidas", LbOk}};
    // The counts share row 3: for i = 2 the "Incluidas" label goes to column 4 and its panel to
    // column 5. LbErros shows the "Existentes" count.
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromUtf8(contadores[i].rotulo), pai), linha, 2 * i);
        g->addWidget(contadores[i].valor, linha, 2 * i + 1);
    }
    ++linha;

    auto* inicios = new QGroupBox(pai);
    auto* li = new QHBoxLayout(inicios);
    for (const TipoInicio& t : kTipos) {
        // Each edit starts with the kind's design text and takes four characters, one pay-item
        // code.
        this->*t.edicao = edicao(inicios, QLatin1String(t.padrao), 4);
        li->addWidget(new QLabel(QLatin1String(t.rotulo), inicios));
        li->addWidget(this->*t.edicao);
    }
    li->addStretch(1);
    // The start codes span all seven columns of row 4.
    g->addWidget(inicios, linha++, 0, 1, 7);

    BtCarrega = new QPushButton(QStringLiteral("Carregar Tab Verbas  do ZvCnvD"), pai);
    BtExcluir = new QPushButton(QStringLiteral("Excluir TabVer"), pai);
    BtSaida1 = new QPushButton(QStringLiteral("Salvar Tab Verbas para conversão ZvCnvW"), pai);
    BtAltera = new QPushButton(QStringLiteral("&Altera CodVer Atual em branco"), pai);
    BtInclui = new QPushButton(QStringLiteral("&Incluir Verbas novas no Banco"), pai);
    // BtExcluir is not in this row: it sits with BtSalva in the work table's navigator.
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {BtCarrega, BtAltera, BtInclui, BtSaida1})
        botoes->addWidget(b);
    botoes->addStretch(1);
    g->addLayout(botoes, linha, 0, 1, 7);
    return pai;
}

QWidget* TZvfVer::montaGrades() {
    auto* pai = new QWidget(this);
    auto* lado = new QHBoxLayout(pai);
    lado->setContentsMargins(0, 0, 0, 0);
    // The group's pay items take two parts of the width and the work table takes three.
    lado->addWidget(montaTabelaAtual(pai), 2);
    lado->addWidget(montaTabelaConversao(pai), 3);
    return pai;
}

// The group's pay items.
QGroupBox* TZvfVer::montaTabelaAtual(QWidget* pai) {
    auto* caixa = new QGroupBox(QStringLiteral("Tabela Verbas Atual "), pai);
    DBTabVer = new widgets::DataSetGrid(caixa);
    DBTabVer->setToolTip(
        dicaBalao(QStringLiteral("Dê um duplo click na verba &para selecionar o código.")));
    Edpesquisa1 = new QLineEdit(caixa);
    BtPesquisa1 = botao(caixa, QStringLiteral("?"), QStringLiteral("Pesquisar"));
    BtFiltrar1 = botao(caixa, QStringLiteral("="), QStringLiteral("Filtrar"));
    QBoxLayout* navegador =
        dispoeGrade(caixa, QStringLiteral("F4 "), Edpesquisa1, BtPesquisa1, BtFiltrar1, DBTabVer);
    montaNavegador(navegador, DBTabVer);
    // The stretch keeps the navigator buttons at the left.
    navegador->addStretch(1);
    return caixa;
}

// The work table.
QGroupBox* TZvfVer::montaTabelaConversao(QWidget* pai) {
    auto* caixa = new QGroupBox(QStringLiteral("Tabela Verbas para conversão "), pai);
    DbgFpaver = new widgets::DataSetGrid(caixa);
    DbgFpaver->setToolTip(dicaBalao(
        QStringLiteral("Dê um duplo click na verba &para atribuir o código sequencial &ou botão "
                       "direito para zerar verba.")));
    // Right clicks raise customContextMenuRequested, which ligaControles turns into the conversion
    // menu.
    DbgFpaver->setContextMenuPolicy(Qt::CustomContextMenu);
    EdPesquisa2 = new QLineEdit(caixa);
    BtPesquisa2 = new QPushButton(QStringLiteral("Pesquisar"), caixa);
    BtFiltrar2 = new QPushButton(QStringLiteral("Filtrar"), caixa);
    BtSalva = new QPushButton(QStringLiteral("Salvar TabVer"), caixa);
    QBoxLayout* navegador =
        dispoeGrade(caixa, QStringLiteral("F5"), EdPesquisa2, BtPesquisa2, BtFiltrar2, DbgFpaver);
    montaNavegador(navegador, DbgFpaver);
    navegador->addWidget(botaoExcluiVerba());
    // The stretch pushes BtSalva and BtExcluir to the right end of the navigator row.
    navegador->addStretch(1);
    navegador->addWidget(BtSalva);
    navegador->addWidget(BtExcluir);
    return caixa;
}

// Record navigator: first, prior, next, last.
void TZvfVer::montaNavegador(QBoxLayout* linha, widgets::DataSetGrid* grade) {
    const struct {
        const char* texto;
        const char* dica;
        void (ds::ClientDataSet::*passo)();
    } passos[] = {{"|<", "Primeiro", &ds::ClientDataSet::first},
                  {"<", "Anterior", &ds::ClientDataSet::prior},
                  {">", "Próximo", &ds::ClientDataSet::next},
                  {">|", "Último", &ds::ClientDataSet::last}};
    // Each button asks the grid for its data set when clicked, so it moves whatever data set the
    // grid shows at that moment; with none, or an inactive one, the click does nothing.
    for (const auto& p : passos) {
        QToolButton* b = botaoNavegador(grade->parentWidget(), QString::fromUtf8(p.texto),
                                        QString::fromUtf8(p.dica));
        // passos is local to this function and ends with it, so the lambda keeps its own copy of
        // the step.
        const auto passo = p.passo;
        connect(b, &QToolButton::clicked, this, [grade, passo] {
            executaProtegido([grade, passo] {
                ds::ClientDataSet* dados = grade->model().dataSet();
                if (!dados || !dados->active()) return;
                (dados->*passo)();
                grade->refresh();
            });
        });
        linha->addWidget(b);
    }
}

// The navigator's delete button of the work table.
QToolButton* TZvfVer::botaoExcluiVerba() {
    // DbgFpaver must already exist: its parent holds the button, and it is the grid the click acts
    // on.
    widgets::DataSetGrid* grade = DbgFpaver;
    QToolButton* b =
        botaoNavegador(grade->parentWidget(), QStringLiteral("-"), QStringLiteral("Excluir"));
    connect(b, &QToolButton::clicked, this, [this, grade] {
        executaProtegido([this, grade] {
            ds::ClientDataSet* dados = grade->model().dataSet();
            // Nothing happens on an empty or closed table, so the question never names a missing
            // row.
            if (!dados || !dados->active() || dados->isEmpty()) return;
            // The question names the current row's old code, e.g. "Confirma a EXCLUSÃO da verba
            // 0012 ? ".
            if (!confirma(QStringLiteral("Confirma a EXCLUSÃO da verba ") +
                          dados->fieldByName(QStringLiteral("VERANT")).asString() +
                          QStringLiteral(" ? ")))
                return;
            dados->remove();
            atualizaContadores();
            habilitaCarga();
            grade->refresh();
        });
    });
    return b;
}

QMenu* TZvfVer::montaMenu() {
    auto* menu = new QMenu(this);
    // Adds an action and wires it through liga, so the menu's handlers run the same way as the
    // buttons'.
    const auto item = [this, menu](const QString& texto, void (TZvfVer::*handler)()) {
        QAction* a = menu->addAction(texto);
        liga(a, &QAction::triggered, handler);
        return a;
    };
    item(QStringLiteral("Atribui código Igual"), &TZvfVer::Atribuicdigo1Click);
    item(QStringLiteral("Zera Código Verba"), &TZvfVer::ZeraVerba1Click);
    item(QStringLiteral("Brancos Código Verba"), &TZvfVer::BrancosCdigoVerba1Click);
    item(QStringLiteral("Atribui Código Ant"), &TZvfVer::Atribuimesmocdigo1Click);
    menu->addSeparator();
    item(QStringLiteral("Captura Codigo Verba"), &TZvfVer::CapturaCodigoVerba1Click);
    item(QStringLiteral("Atribui Codigo Igual"), &TZvfVer::Atrio1Click);
    menu->addSeparator();
    // Each ordering replaces the work table's command. Only "Ordena Tipo/Rotina/VerAtu" has a
    // parameter, and it selects just the rows whose VERATU equals it; the others show every row.
    const struct {
        const char* texto;
        const char* comando;
    } ordens[] = {
        {"Ordena Verba Anterior", "Select * from ZVTCNV9 order by VERANT"},
        {"Ordena Verba Atual", "Select * from ZVTCNV9 order by VERATU,NOMANT"},
        {"Ordena Nome Anterior", "Select * from ZVTCNV9 order by NOMANT"},
        {"Ordena Nome Atual", "Select * from ZVTCNV9 order by NOMATU,VERATU"},
        {"Ordena Tipo/Rotina/VerAtu",
         "Select * from ZVTCNV9 Where VERATU = :xVERATU order by NUMORD,ROTANT,VERATU"},
        {"Ordena Original", "Select * from ZVTCNV9 order by NUMORD,VERANT"},
    };
    for (const auto& o : ordens) {
        QAction* a = menu->addAction(QString::fromUtf8(o.texto));
        const QString comando = QString::fromUtf8(o.comando);
        connect(a, &QAction::triggered, this, [this, comando] {
            executaProtegido([this, comando] {
                // The rows marked blank (" "): the ones still to be decided.
                ordena(comando, comando.contains(QLatin1String(":xVERATU")) ? QStringLiteral(" ")
                                                                            : QString());
            });
        });
    }
    return menu;
}

// Esc that no control took (an open list closes itself) presses "Saída".
void TZvfVer::keyPressEvent(QKeyEvent* event) {
    if (!widgets::pressOnEscape(event, Btsaida)) QWidget::keyPressEvent(event);
}

void TZvfVer::ligaControles() {
    // FormKeyDown sees each key first; FormKeyPress gets it only when FormKeyDown answers false.
    new widgets::KeyPreview(this, [this](QWidget* focused, QKeyEvent* key) {
        return FormKeyDown(key) || FormKeyPress(focused, key);
    });

    aoEntrar(EdGrupoArq, &TZvfVer::EdGrupoArqEnter);
    aoSair(EdGrupoArq, &TZvfVer::EdGrupoArqExit);
    liga(Btsaida, &QPushButton::clicked, &TZvfVer::BtsaidaClick);
    liga(BtOpen, &QToolButton::clicked, &TZvfVer::BtOpenClick);
    liga(BtCarrega, &QPushButton::clicked, &TZvfVer::BtCarregaClick);
    liga(BtExcluir, &QPushButton::clicked, &TZvfVer::BtExcluirClick);
    liga(BtSaida1, &QPushButton::clicked, &TZvfVer::BtSaida1Click);
    liga(BtAltera, &QPushButton::clicked, &TZvfVer::BtAlteraClick);
    liga(BtInclui, &QPushButton::clicked, &TZvfVer::BtIncluiClick);
    liga(BtSalva, &QPushButton::clicked, &TZvfVer::BtSalvaClick);
    liga(SpeedButton1, &QToolButton::clicked, &TZvfVer::SpeedButton1Click);
    liga(SpeedButton2, &QToolButton::clicked, &TZvfVer::SpeedButton2Click);
    liga(BtPesquisa1, &QToolButton::clicked, &TZvfVer::BtPesquisa1Click);
    liga(BtFiltrar1, &QToolButton::clicked, &TZvfVer::BtFiltrar1Click);
    liga(BtPesquisa2, &QPushButton::clicked, &TZvfVer::pesquisaConversao);
    liga(BtFiltrar2, &QPushButton::clicked, &TZvfVer::BtFiltrar2Click);
    aoSair(Edpesquisa1, &TZvfVer::Edpesquisa1Exit);
    aoSair(EdPesquisa2, &TZvfVer::EdPesquisa2Exit);
    aoSair(EdProv, &TZvfVer::EdProvExit);
    // The double click on EdProv is caught in eventFilter.
    EdProv->installEventFilter(this);
    liga(DBTabVer, &QAbstractItemView::doubleClicked, &TZvfVer::DBTabVerDblClick);
    liga(DbgFpaver, &QAbstractItemView::doubleClicked, &TZvfVer::DbgFpaverDblClick);
    liga(DbgFpaver, &widgets::DataSetGrid::titleClicked, &TZvfVer::DbgFpaverTitleClick);
    connect(DbgFpaver, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        // The point comes in the viewport's coordinates, and popup needs screen coordinates.
        menuConversao->popup(DbgFpaver->viewport()->mapToGlobal(at));
    });
    // The grids' models run their own actions through the same wrapper as the buttons.
    const auto guarda = [](const std::function<void()>& acao) { return executaProtegido(acao); };
    DBTabVer->model().setGuard(guarda);
    DbgFpaver->model().setGuard(guarda);
}

// One entry for each kTipos row, in its order, with the edit's current text rather than the design
// default.
QList<InicioTipo> TZvfVer::inicios() const {
    QList<InicioTipo> lista;
    for (const TipoInicio& t : kTipos)
        lista << InicioTipo{QLatin1String(t.tipo), QLatin1String(t.rotulo),
                            (this->*t.edicao)->text()};
    return lista;
}

bool TZvfVer::eventFilter(QObject* objeto, QEvent* evento) {
    // The double click runs EdProvDblClick, and the event is not consumed: the base eventFilter
    // answers false, so the edit still gets it.
    if (objeto == EdProv && evento->type() == QEvent::MouseButtonDblClick)
        executaProtegido([this] { EdProvDblClick(); });
    return QWidget::eventFilter(objeto, evento);
}

}  // namespace zv
