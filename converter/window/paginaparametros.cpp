/*
 * Builds the "Parâmetros" page: the ZvtCnv4 layouts in a grid filtered by a group prefix and,
 * beside it, a disabled panel of upper-case edits, each tied to one field of the current layout. A
 * double click enables edit mode, the panel, "Atualizar" and OK; "Atualizar", F8, Enter and OK all
 * run Atualiza_zvtcnv4, which applies pending changes and returns the page to rest. As the
 * operator types, campo writes each panel edit into the view, and mostraCampos refills the panel
 * when the grid's row changes, sparing the edit that has focus. liga must run before any handler,
 * since they use dad_.
 */
#include "converter/window/paginaparametros.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QVBoxLayout>

#include "converter/window/controles.h"
#include "converter/window/grades.h"
#include "converter/window/mapas.h"
#include "database/zvddad.h"
#include "general/messages.h"
#include "platform/widgets/datasetgrid.h"

namespace zv {

using controles::executa;
using controles::rotulo;
using widgets::DataSetGrid;

PaginaParametros::PaginaParametros(QWidget* parent) : QWidget(parent) {
    Label32 = rotulo(this, controles::kTeclasMapa);
    Label10 = rotulo(this, QStringLiteral("Selecione o Grupo "));
    EdGrupo2 = controles::maiusculas(this, 6);
    auto* filtro = new QHBoxLayout;
    filtro->addWidget(Label10);
    filtro->addWidget(EdGrupo2);
    filtro->addStretch();

    // The description keeps its letters; the record id and the names of
    // tables and fields are upper case, as in the layout panel.
    DbZvtCnv4 = controles::gradeMapa(
        this, {"IDEREG", "NOMTAB4", "NOMTAB4X", "NOMTAB5", "NOMTAB5X", "IDEFOL"});
    BtAtualizarZvtCnv4 = new QPushButton(QStringLiteral("Atualizar"), this);
    BtAtualizarZvtCnv4->setEnabled(false);
    BtAtualizarZvtCnv4->setFocusPolicy(Qt::NoFocus);  // the focus stays where the edits are

    // The layout panel: the current layout's fields.
    PnParametros = new QGroupBox(QStringLiteral("Parametros"), this);
    // Disabled until a double click on the grid; Atualiza_zvtcnv4 and leaving the panel disable it
    // again.
    PnParametros->setEnabled(false);
    GroupBox9 = new QGroupBox(QStringLiteral("Identificação do Registro"), PnParametros);
    DBEdit11 = campo(GroupBox9, "CODREG");
    auto* registro = new QHBoxLayout(GroupBox9);
    registro->addWidget(rotulo(GroupBox9, QStringLiteral("Código do Registro")));
    registro->addWidget(DBEdit11);

    GbGrupo2 = new QGroupBox(QStringLiteral("Arquivos"), PnParametros);
    auto* arquivos = new QGridLayout(GbGrupo2);
    // Pointers to the members let the loop fill each pair: row n gets NOMTAB<n+1> and
    // NOMTAB<n+1>X, so n = 3 puts NOMTAB4 into DBEdit15 and NOMTAB4X into DBEdit16.
    QLineEdit** pares[5][2] = {{&DBEdit1, &DBEdit2},
                               {&DBEdit3, &DBEdit4},
                               {&DBEdit5, &DBEdit6},
                               {&DBEdit15, &DBEdit16},
                               {&DBEdit17, &DBEdit18}};
    for (int n = 0; n < 5; ++n) {
        const QByteArray tabela = "NOMTAB" + QByteArray::number(n + 1);
        *pares[n][0] = campo(GbGrupo2, tabela.constData());
        *pares[n][1] = campo(GbGrupo2, (tabela + "X").constData());
        arquivos->addWidget(rotulo(GbGrupo2, QStringLiteral("Arquivo %1").arg(n + 1)), n, 0);
        arquivos->addWidget(*pares[n][0], n, 1);
        arquivos->addWidget(rotulo(GbGrupo2, QStringLiteral("ou")), n, 2);
        arquivos->addWidget(*pares[n][1], n, 3);
    }

    GbGrupo3 = new QGroupBox(QStringLiteral("Identificações"), PnParametros);
    auto* chaves = new QGridLayout(GbGrupo3);
    // The edits are not in numeric order (DBEdit9 is "Chave 2", DBEdit8 "Chave 3"), so the table
    // fixes which member gets which field; rows 0 to 6 follow its order.
    const struct {
        QLineEdit** edit;
        const char* campo;
        const char* titulo;
    } identificacoes[] = {{&DBEdit7, "IDECHA1", "Chave 1"},   {&DBEdit9, "IDECHA2", "Chave 2"},
                          {&DBEdit8, "IDECHA3", "Chave 3"},   {&DBEdit10, "IDECHA4", "Chave 4"},
                          {&DBEdit12, "IDESEQ", "Sequência"}, {&DBEdit13, "IDEPER", "Ano e Mes"},
                          {&DBEdit14, "IDEFOL", "Folha"}};
    int linha = 0;
    for (const auto& i : identificacoes) {
        *i.edit = campo(GbGrupo3, i.campo);
        chaves->addWidget(rotulo(GbGrupo3, QString::fromUtf8(i.titulo)), linha, 0);
        chaves->addWidget(*i.edit, linha++, 1);
    }

    BtOK1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"),
                            PnParametros);
    // Enabled only together with the panel by the double click.
    BtOK1->setEnabled(false);
    auto* painel = new QVBoxLayout(PnParametros);
    painel->addWidget(GroupBox9);
    painel->addWidget(GbGrupo2);
    painel->addWidget(GbGrupo3);
    painel->addWidget(BtOK1, 0, Qt::AlignRight);
    painel->addStretch();

    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(filtro);
    esquerda->addWidget(DbZvtCnv4, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(BtAtualizarZvtCnv4);
    esquerda->addLayout(botoes);
    auto* corpo = new QHBoxLayout;
    // Stretch 3 to 2 gives the grid three fifths of the width and the panel two.
    corpo->addLayout(esquerda, 3);
    corpo->addWidget(PnParametros, 2);
    auto* pagina = new QVBoxLayout(this);
    pagina->addWidget(Label32);
    pagina->addLayout(corpo, 1);
}

// A data-aware edit of the layout panel: it shows the current layout's
// field; what the operator types goes into the layout, in edit state.
QLineEdit* PaginaParametros::campo(QWidget* parent, const char* nome) {
    // Each call also records the edit with its field name in campos_, the list mostraCampos walks.
    QLineEdit* edit = controles::maiusculas(parent, 12);
    campos_ << Campo{edit, QLatin1String(nome)};
    // The name is copied into a QString because nome can point into a temporary, as the QByteArray
    // built in the loop above.
    const QString campo = QLatin1String(nome);
    // textEdited fires only for typing, not for setText, so mostraCampos refilling the panel
    // writes nothing back into the view.
    connect(edit, &QLineEdit::textEdited, this, [this, edit, campo] {
        executaProtegido([this, edit, campo] {
            ds::ClientDataSet& d = dad_->ZvtCnv4.data();
            // Nothing is written when the view is closed or has no row, unless a row is being
            // inserted.
            if (!d.active() || (d.isEmpty() && d.state() != ds::State::Insert)) return;
            // The row is put in edit state before the field is set, so the typed text becomes a
            // pending change of that row.
            d.edit();
            dad_->ZvtCnv4.setText(campo, edit->text());
        });
        // The grid repaints and updates its row indicator so the typed value and the edit state
        // show at once.
        DbZvtCnv4->viewport()->update();
        DbZvtCnv4->updateIndicator();
    });
    return edit;
}

void PaginaParametros::liga(TZvmdad& dad) {
    dad_ = &dad;
    connect(EdGrupo2, &QLineEdit::textChanged, this, [this] { EdGrupo2Change(); });
    connect(DbZvtCnv4, &DataSetGrid::doubleClicked, this, [this] { DbZvtCnv4DblClick(); });
    // Every row change refills the panel from the new current layout.
    connect(DbZvtCnv4, &DataSetGrid::rowChanged, this, [this] { mostraCampos(); });
    // F8 and Enter apply the grid's edits; F9 drops pending changes and returns to browse.
    controles::teclasGrade(DbZvtCnv4, dad.ZvtCnv4,
                           {.f8 = [this] { Atualiza_zvtcnv4(); },
                            .f9 =
                                [this] {
                                    cancelaPendentes(dad_->ZvtCnv4);
                                    DbZvtCnv4->setMode(DataSetGrid::Mode::Browse);
                                },
                            .enter = [this] { Atualiza_zvtcnv4(); }});
    connect(BtAtualizarZvtCnv4, &QPushButton::clicked, this,
            [this] { executa([this] { Atualiza_zvtcnv4(); }, {DbZvtCnv4}); });
    connect(BtOK1, &QPushButton::clicked, this,
            [this] { executa([this] { BtOK1Click(); }, {DbZvtCnv4}); });
    controles::aoSair(PnParametros, [this] { PnParametrosExit(); });
}

void PaginaParametros::mostra() {
    if (!dad_) return;
    // Binds only on the first call; later calls just refresh.
    if (!DbZvtCnv4->model().dataSet())
        controles::ligaGrade(DbZvtCnv4, dad_->ZvtCnv4,
                             {{"IDEREG", "IDEREG"},
                              {"DESTAB", "DESTAB"},
                              {"NOMTAB4", "NOMTAB4"},
                              {"NOMTAB4X", "NOMTAB4X"},
                              {"NOMTAB5", "NOMTAB5"},
                              {"NOMTAB5X", "NOMTAB5X"},
                              {"IDEFOL", "IDEFOL"}});
    DbZvtCnv4->refresh();
}

void PaginaParametros::limpaFiltro() {
    // The blocker lasts until the function returns; the next typed character selects the list
    // again as usual.
    const QSignalBlocker semSelecao(EdGrupo2);
    EdGrupo2->clear();
}

void PaginaParametros::mostraCampos() {
    if (!dad_) return;
    const View& v = dad_->ZvtCnv4;
    // A row exists when the view is active and either has rows or is inserting one.
    const bool linha =
        v.data().active() && (!v.data().isEmpty() || v.data().state() == ds::State::Insert);
    for (const Campo& c : campos_)
        if (!c.edit->hasFocus() || !linha) c.edit->setText(linha ? v.text(c.nome) : QString());
}

void PaginaParametros::EdGrupo2Change() {
    executa(
        [this] {
            const QString texto = EdGrupo2->text();
            // An empty filter passes a null QString rather than "%"; "AB" selects "AB%".
            dad_->Seleciona_zvtcnv4(texto.isEmpty() ? QString() : texto + u'%');
        },
        {DbZvtCnv4});
}

void PaginaParametros::DbZvtCnv4DblClick() {
    DbZvtCnv4->setMode(DataSetGrid::Mode::Edit);
    PnParametros->setEnabled(true);
    BtAtualizarZvtCnv4->setEnabled(true);
    BtOK1->setEnabled(true);
}

void PaginaParametros::Atualiza_zvtcnv4() {
    // Whatever happens to the edits, the page returns to rest.
    struct Repouso {
        PaginaParametros* p;
        ~Repouso() {
            p->DbZvtCnv4->setMode(DataSetGrid::Mode::Browse);
            p->BtAtualizarZvtCnv4->setEnabled(false);
            p->BtOK1->setEnabled(false);
            p->PnParametros->setEnabled(false);
        }
    } repouso{this};
    DbZvtCnv4->commitEditor();  // "Atualizar" leaves the cell being typed open
    // The editor is committed first so the open cell's text is among the applied changes.
    aplicaPendentes(dad_->ZvtCnv4);
}

void PaginaParametros::BtOK1Click() {
    Atualiza_zvtcnv4();  // posts the layout being edited, then applies
}

// Leaving the panel disables it; an edit not yet posted stays pending until
// the next "Atualizar", F8, Enter or a move to another layout.
void PaginaParametros::PnParametrosExit() {
    PnParametros->setEnabled(false);
}

}  // namespace zv
