/*
 * Builds the "De -> Para" page: a group filter and a grid over zvtcnv3, buttons to edit or add,
 * and a manual panel whose row handling goes through a ManutencaoDePara. Nothing is wired until
 * liga gives the TZvmdad, and mostra binds the grid on its first show. The panel is enabled by a
 * double click, "Alterar" or "Novo", and disabled again when the focus leaves it. Leaving "DE"
 * looks up or inserts the row, "ok" posts it, and leaving the panel drops whatever is pending;
 * most handlers run through executa and refresh the grid after.
 */
#include "converter/window/paginadepara.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "converter/window/controles.h"
#include "converter/window/grades.h"
#include "converter/window/mapas.h"
#include "database/zvddad.h"
#include "general/messages.h"
#include "platform/widgets/datasetgrid.h"

namespace zv {

using controles::aoEntrar;
using controles::aoSair;
using controles::executa;
using controles::rotulo;
using widgets::DataSetGrid;

PaginaDePara::PaginaDePara(QWidget* parent) : QWidget(parent) {
    Label33 = rotulo(
        this, QStringLiteral("Duplo Ckick - EDITAR       F3 - DELETAR       F8 - CONFIRMAR"));
    Label2 = rotulo(this, QStringLiteral("Selecione o Grupo "));
    // The filter takes up to 8 upper-case characters, the panel's group edit up to 10.
    EdGrupo = controles::maiusculas(this, 8);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(Label2);
    filtro->addWidget(EdGrupo);
    filtro->addStretch();

    // No field names are given, so no column of this grid is upper-cased.
    DbZvtCnv3 = controles::gradeMapa(this);

    BtAtualizarZvtCnv3 = new QPushButton(QStringLiteral("Atualizar"), this);
    BtAtualizarZvtCnv3->setEnabled(false);  // the table is never edited in place
    BtAltDPA = new QPushButton(QStringLiteral("Alterar"), this);
    BtIncDPA = new QPushButton(QStringLiteral("Novo"), this);
    linhaBotoes = new QHBoxLayout;
    linhaBotoes->addWidget(BtAltDPA);
    linhaBotoes->addWidget(BtIncDPA);
    linhaBotoes->addStretch();
    linhaBotoes->addWidget(BtAtualizarZvtCnv3);

    Gbmanutencao = new QGroupBox(QStringLiteral("Manutenção"), this);
    // Stays disabled until a double click, "Alterar" or "Novo" opens it.
    Gbmanutencao->setEnabled(false);
    Label4 = rotulo(Gbmanutencao, QStringLiteral("Selecione um Grupo"));
    ManGrupo = controles::maiusculas(Gbmanutencao, 10);
    Label5 = rotulo(Gbmanutencao, QStringLiteral("DE"));
    ManDE = new QLineEdit(Gbmanutencao);
    ManDE->setMaxLength(10);
    Label6 = rotulo(Gbmanutencao, QStringLiteral("PARA"));
    ManPARA = new QLineEdit(Gbmanutencao);
    ManPARA->setMaxLength(10);
    ManOBSE = new QLineEdit(Gbmanutencao);
    ManOBSE->setMaxLength(30);
    ManOK = new QPushButton(QStringLiteral("ok"), Gbmanutencao);
    // Enabled only while the panel has a row pending.
    ManOK->setEnabled(false);
    auto* manual = new QGridLayout(Gbmanutencao);
    manual->addWidget(Label4, 0, 0);
    manual->addWidget(ManGrupo, 0, 1);
    manual->addWidget(Label5, 1, 0);
    manual->addWidget(ManDE, 1, 1);
    manual->addWidget(Label6, 2, 0);
    manual->addWidget(ManPARA, 2, 1);
    manual->addWidget(ManOBSE, 3, 0, 1, 2);
    manual->addWidget(ManOK, 4, 1, Qt::AlignRight);
    manual->setRowStretch(5, 1);
    // Tab runs group, DE, PARA, note, ok; the event filter sends Tab on ok back to DE.
    setTabOrder(ManGrupo, ManDE);
    setTabOrder(ManDE, ManPARA);
    setTabOrder(ManPARA, ManOBSE);
    setTabOrder(ManOBSE, ManOK);

    comandos = new QVBoxLayout;
    comandos->addWidget(Gbmanutencao);
    comandos->addStretch();

    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(filtro);
    esquerda->addWidget(DbZvtCnv3, 1);
    esquerda->addLayout(linhaBotoes);
    auto* corpo = new QHBoxLayout;
    corpo->addLayout(esquerda, 3);
    corpo->addLayout(comandos, 2);
    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(Label33);
    pagina->addLayout(corpo, 1);

    // While the panel has the focus, Esc does not close the window; Tab on
    // "ok" goes back to "DE".
    Gbmanutencao->installEventFilter(this);
    ManOK->installEventFilter(this);
    montaTroca();
}

PaginaDePara::~PaginaDePara() = default;

void PaginaDePara::liga(TZvmdad& dad) {
    // Each call connects every handler again, so liga is to be called once, before mostra.
    dad_ = &dad;
    painel_ = std::make_unique<ManutencaoDePara>(dad);
    connect(EdGrupo, &QLineEdit::textChanged, this, [this] { EdGrupoChange(); });
    connect(DbZvtCnv3, &DataSetGrid::doubleClicked, this,
            [this] { executa([this] { abreManutencao(ManGrupo); }, {DbZvtCnv3}); });
    connect(BtAltDPA, &QPushButton::clicked, this,
            [this] { executa([this] { abreManutencao(ManDE); }, {DbZvtCnv3}); });
    connect(BtIncDPA, &QPushButton::clicked, this,
            [this] { executa([this] { BitBtn3Click(); }, {DbZvtCnv3}); });
    controles::teclasGrade(
        DbZvtCnv3, dad.zvtcnv3,
        {.f8 = [this] { Atualiza_zvtcnv3(); }, .f9 = [this] { cancelaPendentes(dad_->zvtcnv3); }});
    connect(BtAtualizarZvtCnv3, &QPushButton::clicked, this,
            [this] { executa([this] { Atualiza_zvtcnv3(); }, {DbZvtCnv3}); });
    aoSair(DbZvtCnv3, [this] { BtAtualizarZvtCnv3->setEnabled(false); });

    aoSair(Gbmanutencao, [this] { executa([this] { GbmanutencaoExit(); }, {DbZvtCnv3}); });
    // Entering the group or DE disables "ok": either edit changes which row is to be looked up.
    aoEntrar(ManGrupo, [this] { ManOK->setEnabled(false); });
    aoEntrar(ManDE, [this] { ManOK->setEnabled(false); });
    connect(ManGrupo, &QLineEdit::textChanged, this, [this] { ManGrupoChange(); });
    aoSair(ManDE, [this] { executa([this] { ManDEExit(); }, {DbZvtCnv3}); });
    connect(ManOK, &QPushButton::clicked, this,
            [this] { executa([this] { ManOKClick(); }, {DbZvtCnv3}); });
}

void PaginaDePara::mostra() {
    // Before liga there is no view to show.
    if (!dad_) return;
    // The grid is bound on the first show only; later shows just refresh it.
    if (!DbZvtCnv3->model().dataSet())
        controles::ligaGrade(DbZvtCnv3, dad_->zvtcnv3,
                             {{"CAMPID", "Grupo"},
                              {"CAMPDE", "Campo DE"},
                              {"CAMPPA", "Campo PARA"},
                              {"OBSERV", "OBSERV"}});
    DbZvtCnv3->refresh();
}

void PaginaDePara::limpaFiltro() {
    // Signals blocked: clearing the filter does not select the list again.
    const QSignalBlocker semSelecao(EdGrupo);
    EdGrupo->clear();
}

bool PaginaDePara::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(event);
        if (watched == Gbmanutencao && tecla->key() == Qt::Key_Escape) return true;
        if (watched == ManOK && tecla->key() == Qt::Key_Tab) {
            ManDE->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void PaginaDePara::seleciona(const QString& grupo) {
    // An empty group passes an empty string rather than "%"; "FUN" passes "FUN%".
    dad_->Seleciona2_zvtcnv3(grupo.isEmpty() ? QString() : grupo + u'%');
}

void PaginaDePara::EdGrupoChange() {
    executa([this] { seleciona(EdGrupo->text()); }, {DbZvtCnv3});
}

void PaginaDePara::Atualiza_zvtcnv3() {
    aplicaPendentes(dad_->zvtcnv3);
    // Reached only if the apply did not throw; a failure leaves the button as it was.
    BtAtualizarZvtCnv3->setEnabled(false);
}

// The row's four values are taken before any edit is filled: filling the
// group selects that group's rows, which moves the current row.
void PaginaDePara::abreManutencao(QLineEdit* foco) {
    const TextosDePara linha = painel_->atual();
    Gbmanutencao->setEnabled(true);
    ManGrupo->setText(linha.grupo);
    ManDE->setText(linha.de);
    ManPARA->setText(linha.para);
    ManOBSE->setText(linha.obs);
    foco->setFocus(Qt::OtherFocusReason);
}

void PaginaDePara::BitBtn3Click() {
    // No row is created here: the lookup or insert happens when the focus leaves DE.
    Gbmanutencao->setEnabled(true);
    for (QLineEdit* e : {ManGrupo, ManDE, ManPARA, ManOBSE})
        e->clear();
    ManGrupo->setFocus(Qt::OtherFocusReason);
}

void PaginaDePara::GbmanutencaoExit() {
    painel_->sai();  // a row the panel left pending is dropped
    {
        // Blocked so that clearing the group edit does not trigger ManGrupoChange; the list is
        // selected once, below.
        const QSignalBlocker semSelecao(ManGrupo);
        for (QLineEdit* e : {ManGrupo, ManDE, ManPARA, ManOBSE})
            e->clear();
    }
    ManOK->setEnabled(false);
    // Not blocked: when the filter held text, this runs EdGrupoChange as well.
    EdGrupo->clear();
    seleciona(QString());  // every row again, even when the filter was empty
    Gbmanutencao->setEnabled(false);
}

void PaginaDePara::ManGrupoChange() {
    executa([this] { seleciona(ManGrupo->text()); }, {DbZvtCnv3});
}

void PaginaDePara::ManDEExit() {
    // The widget the focus has just moved to.
    QWidget* foco = QApplication::focusWidget();
    if (!foco || !Gbmanutencao->isAncestorOf(foco)) {
        // Out of the panel: its exit empties the edits, and no row of the
        // list is to show in them again.
        painel_->sai();
        ManOK->setEnabled(false);
        return;
    }
    // Only a move to PARA or the note counts as forward; going back to the group cancels the
    // pending row through saiDe.
    const bool adiante = foco == ManPARA || foco == ManOBSE;
    const TextosDePara t = painel_->saiDe(adiante, ManGrupo->text(), ManDE->text());
    // A new row answers empty texts, which clear both edits.
    ManPARA->setText(t.para);
    ManOBSE->setText(t.obs);
    // "ok" writes only a row the panel looked up or inserted.
    ManOK->setEnabled(painel_->pendente());
}

void PaginaDePara::ManOKClick() {
    // confirma does nothing when no row is pending.
    painel_->confirma(ManPARA->text(), ManOBSE->text());
    // "DE" takes the focus first: disabling the focused button would send
    // the focus out of the panel, which closes it.
    ManDE->setFocus(Qt::OtherFocusReason);
    ManOK->setEnabled(false);
}

}  // namespace zv
