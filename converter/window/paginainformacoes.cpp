/*
 * Builds the "Informações" page and wires it to the data module: the upper grid lists zvtcnv2, the
 * record ids with their S/N option, and the lower grid lists zvtcnv1Y, the field map selected by
 * the first three characters of the upper grid's current record id. The constructor only builds
 * the controls and binds the five filter boxes to Parametros; liga must run first, since the
 * handlers use dad_, estado_ and conversao_, and mostra attaches the grids to their views on its
 * first call. Marking a record id also checks the matching kind box on the page "Conversão". The
 * field map is edited in place after a double click and applied by F8 or "Atualizar".
 */
#include "converter/window/paginainformacoes.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "converter/engine/runstate.h"
#include "converter/window/grades.h"
#include "converter/window/mapas.h"
#include "converter/window/paginaconversao.h"
#include "database/zvddad.h"
#include "general/messages.h"
#include "general/xxuger.h"
#include "platform/widgets/datasetgrid.h"

namespace zv {

using controles::aoSair;
using controles::executa;
using controles::rotulo;
using widgets::DataSetGrid;

PaginaInformacoes::PaginaInformacoes(QWidget* parent) : PaginaComParametros(parent) {
    Label8 = rotulo(this, controles::kTeclasMapa);
    Label3 = rotulo(this, QStringLiteral("Selecione os Tipos "));
    EdSelecao = controles::maiusculas(this, 6);
    Label7 = rotulo(this, QStringLiteral("S/N - Espaço"));

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(Label3);
    filtros->addWidget(EdSelecao);
    filtros->addSpacing(12);
    filtros->addWidget(Label7);
    // Each call appends its box to the filter row after Label7, so call order is display order:
    // TAB, CAD, CDS, DIG, MOV.
    const auto marca = [&](const char* texto) {
        auto* box = new QCheckBox(QLatin1String(texto), this);
        filtros->addWidget(box);
        return box;
    };
    CkTAB = marca("TAB");
    CkCAD = marca("CAD");
    CkCDS = marca("CDS");
    CkDIG = marca("DIG");
    CkMOV = marca("MOV");
    filtros->addStretch();

    DbZvtCnv2 = controles::gradeMapa(this);  // never edited in place
    // Every column of the field map is a code or a name.
    DbZvtCnv1Y = controles::gradeMapa(
        this, {"NOMCAM", "TIPCAM", "TAMCAM", "INICAM", "FINCAM", "LOCCAM", "NEWCAM", "TABCNV"});
    // Stays disabled until a double click puts the field map in edit mode.
    BtAtualizarZvtCnv1Y = new QPushButton(QStringLiteral("Atualizar"), this);
    BtAtualizarZvtCnv1Y->setEnabled(false);
    // Pressing it leaves the focus in the grid, whose edits it applies.
    BtAtualizarZvtCnv1Y->setFocusPolicy(Qt::NoFocus);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtAtualizarZvtCnv1Y);

    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(Label8);
    pagina->addLayout(filtros);
    // Stretch factors 2 and 3 split the spare height, two fifths to the list and three fifths to
    // the field map.
    pagina->addWidget(DbZvtCnv2, 2);
    pagina->addWidget(DbZvtCnv1Y, 3);
    pagina->addLayout(botoes);

    using controles::vincula;
    using P = Parametros;
    vinculos_ << vincula(CkTAB, &P::CkTAB) << vincula(CkCAD, &P::CkCAD) << vincula(CkCDS, &P::CkCDS)
              << vincula(CkDIG, &P::CkDIG) << vincula(CkMOV, &P::CkMOV);
}

void PaginaInformacoes::liga(TZvmdad& dad, RunState& estado, PaginaConversao& conversao) {
    dad_ = &dad;
    estado_ = &estado;
    conversao_ = &conversao;

    // Fires on every keystroke, so the list is selected again as the prefix is typed.
    connect(EdSelecao, &QLineEdit::textChanged, this, [this] { EdSelecaoChange(); });
    connect(DbZvtCnv2, &DataSetGrid::doubleClicked, this, [this] { DbZvtCnv2DblClick(); });
    connect(DbZvtCnv2, &DataSetGrid::rowChanged, this, [this] { EdNOMCAMxChange(); });
    // In the list, F8 and Enter apply its pending changes and F9 drops them; space toggles the
    // current row through inverteSelecao and, when that names a Passo, checks its kind box without
    // ever unchecking it.
    controles::teclasGrade(DbZvtCnv2, dad.zvtcnv2,
                           {.f8 = [this] { aplicaPendentes(dad_->zvtcnv2); },
                            .f9 = [this] { cancelaPendentes(dad_->zvtcnv2); },
                            .enter = [this] { aplicaPendentes(dad_->zvtcnv2); },
                            .espaco =
                                [this] {
                                    if (std::optional<Passo> p = inverteSelecao(*dad_))
                                        caixa(*p)->setChecked(true);
                                }});
    // The list is never edited in place: it stays in browse mode.

    const struct {
        QCheckBox* box;
        char letra;
    } filtros[] = {{CkTAB, 'T'}, {CkCAD, 'C'}, {CkCDS, 'c'}, {CkDIG, 'D'}, {CkMOV, 'M'}};
    // Box and letter are captured by value, so each lambda keeps them after the local array is
    // gone.
    for (const auto& f : filtros)
        connect(f.box, &QCheckBox::toggled, this,
                [this, box = f.box, letra = QChar(f.letra)] { trataFiltro(box, letra); });

    connect(DbZvtCnv1Y, &DataSetGrid::doubleClicked, this, [this] { DbZvtCnv1YDblClick(); });
    // In the field map F8 runs the same update as "Atualizar", F9 drops pending changes and
    // returns to browse, and Enter does nothing.
    controles::teclasGrade(DbZvtCnv1Y, dad.zvtcnv1Y,
                           {.f8 = [this] { Atualiza_ZvtCnv1y(); },
                            .f9 =
                                [this] {
                                    cancelaPendentes(dad_->zvtcnv1Y);
                                    DbZvtCnv1Y->setMode(DataSetGrid::Mode::Browse);
                                },
                            .enter = [] {}});  // Enter does nothing in the field map
    connect(BtAtualizarZvtCnv1Y, &QPushButton::clicked, this,
            [this] { executa([this] { Atualiza_ZvtCnv1y(); }, {DbZvtCnv1Y}); });
    // Leaving the grid runs DbZvtCnv1YExit, which ends edit mode and reloads the map whether or
    // not anything was applied.
    aoSair(DbZvtCnv1Y, [this] { DbZvtCnv1YExit(); });
}

void PaginaInformacoes::mostra() {
    if (!dad_) return;
    // Both grids get their views in the same call, so checking DbZvtCnv2 alone tells whether
    // binding was already done; later calls only refresh.
    if (!DbZvtCnv2->model().dataSet()) {
        controles::ligaGrade(DbZvtCnv2, dad_->zvtcnv2,
                             {{"CODREG", "Reg"}, {"DESCRI", "Descrição"}, {"CODOPC", "S/N"}});
        controles::ligaGrade(DbZvtCnv1Y, dad_->zvtcnv1Y,
                             {{"NOMCAM", "Campo"},
                              {"TIPCAM", "Tip"},
                              {"TAMCAM", "Tam"},
                              {"INICAM", "INI"},
                              {"FINCAM", "FIN"},
                              {"LOCCAM", "NovaTAB"},
                              {"NEWCAM", "NovoCMP"},
                              {"TABCNV", "Tab DePara"}});
    }
    DbZvtCnv2->refresh();  // the field map follows its current row
    DbZvtCnv1Y->refresh();
}

QCheckBox* PaginaInformacoes::caixa(Passo passo) const {
    // The Passo's integer value is its index in the list of kind boxes of the page "Conversão".
    return conversao_->tiposConversao().value(static_cast<int>(passo));
}

// ---- the record-selection list ----

void PaginaInformacoes::EdSelecaoChange() {
    executa(
        [this] {
            // Empty text selects with "$%" through Seleciona2_zvtcnv2; otherwise the typed prefix
            // gets a '%', so "AB" selects "AB%".
            const QString texto = EdSelecao->text();
            if (texto.isEmpty())
                dad_->Seleciona2_zvtcnv2(QStringLiteral("$%"));
            else
                dad_->Seleciona_zvtcnv2(texto + u'%');
        },
        {DbZvtCnv2});
}

void PaginaInformacoes::DbZvtCnv2DblClick() {
    executa(
        [this] {
            // The box is only checked here, never unchecked, even when the toggle turned the row's
            // option off.
            if (std::optional<Passo> p = inverteSelecao(*dad_)) caixa(*p)->setChecked(true);
        },
        {DbZvtCnv2});
}

void PaginaInformacoes::EdNOMCAMxChange() {
    // Nothing to follow when the list's view is closed or has no rows.
    if (!dad_ || !dad_->zvtcnv2.data().active() || dad_->zvtcnv2.data().isEmpty()) return;
    const QString registro = dad_->zvtcnv2.text(QStringLiteral("CODREG"));
    // A settings row has no field map: the lower grid keeps the one it shows.
    if (registro.isEmpty() || registro.startsWith(u'$')) return;
    // Only the first three characters key the field map: record id "ABC12" gives the prefix
    // "ABC%".
    const QString prefixo = registro.left(3) + u'%';
    // Moving between rows that share a prefix, with the map already open, skips the reselection,
    // so the lower grid is not reloaded.
    if (prefixo == prefixoMapa_ && dad_->zvtcnv1Y.data().active()) return;
    executa(
        [this, prefixo] {
            prefixoMapa_ = prefixo;
            dad_->Seleciona_zvtcnv1Y(prefixo);
        },
        {DbZvtCnv1Y});
}

void PaginaInformacoes::trataFiltro(QCheckBox* box, QChar letra) {
    // Setting the boxes from the settings marks no record id.
    if (!estado_ || !estado_->Parametros_Carregados) return;
    executa(
        [this, box, letra] {
            const bool marcar = box->isChecked();
            Trata_Letra_Zvtcnv2(*dad_, letra, sn(marcar));
            // Unlike the double click, the kind box follows the filter box both ways, checked or
            // unchecked.
            caixa(passoDaLetra(letra))->setChecked(marcar);
            // The list holds every record id again: the prefix no longer shows.
            const QSignalBlocker semFiltro(EdSelecao);
            // The blocker keeps clear() from running EdSelecaoChange, which would select the list
            // again by the empty text.
            EdSelecao->clear();
        },
        {DbZvtCnv2});
}

// ---- the field map ----

void PaginaInformacoes::DbZvtCnv1YDblClick() {
    // Edit mode lasts until "Atualizar", F8, F9 or leaving the grid.
    DbZvtCnv1Y->setMode(DataSetGrid::Mode::Edit);
    BtAtualizarZvtCnv1Y->setEnabled(true);
}

void PaginaInformacoes::Atualiza_ZvtCnv1y() {
    DbZvtCnv1Y->commitEditor();  // "Atualizar" leaves the cell being typed open
    // The editor is committed first so the open cell's text is among the pending changes applied
    // here.
    aplicaPendentes(dad_->zvtcnv1Y);
    DbZvtCnv1Y->setMode(DataSetGrid::Mode::Browse);
    BtAtualizarZvtCnv1Y->setEnabled(false);
    recarregaMapa(*dad_);
}

// Leaving the field map: whatever was edited is what the next run reads,
// both views of the map included.
void PaginaInformacoes::DbZvtCnv1YExit() {
    // Unlike Atualiza_ZvtCnv1y, this neither commits the open editor nor applies pending changes
    // before resetting the mode and the button.
    DbZvtCnv1Y->setMode(DataSetGrid::Mode::Browse);
    BtAtualizarZvtCnv1Y->setEnabled(false);
    recarregaMapa(*dad_);
}

}  // namespace zv
