/*
 * Builds the "Conversão" page. Each monta* method creates one group box with its controls,
 * dispoeGrupos places the boxes on one grid layout, and vinculaParametros links the editable
 * controls to fields of Parametros through vincula. Counter and clock labels get a fixed size so
 * that texts written during a run repaint only the label, and the figures keep their active
 * colours when the page is disabled. The constructor's order matters: builders run in tab order,
 * the palette change follows once every figure exists, and the links come last.
 */
#include "converter/window/paginaconversao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "converter/window/controles.h"
#include "converter/window/parametros.h"
#include "platform/widgets/gauge.h"

namespace zv {

using controles::edicao;
using controles::periodo;
using controles::rotulo;

namespace {

// A button that, like the speed buttons it stands for, never takes the focus.
QToolButton* botaoRapido(QWidget* parent, const QString& texto, const QString& dica) {
    // Built like a speed button: the text, a tooltip and no focus, so clicking it leaves the focus
    // where it was.
    auto* b = new QToolButton(parent);
    b->setText(texto);
    b->setToolTip(dica);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// A label a run writes into takes the size of the widest text it is to
// hold, whatever it shows: a new text then repaints the label alone and never
// relayouts the page.
void tamanhoFixo(QLabel* l, const QStringList& textos, int larguraMinima = 0) {
    // Polished first so sizeHint measures with the final style and font.
    l->ensurePolished();
    const QString texto = l->text();
    QSize tamanho(larguraMinima, 0);
    // Each sample text is set in turn and the sizes merged: for contador, "99999999" against a
    // starting width of 60, the larger width wins.
    for (const QString& t : textos) {
        l->setText(t);
        tamanho = tamanho.expandedTo(l->sizeHint());
    }
    // The label's own text comes back before the size is fixed.
    l->setText(texto);
    l->setFixedSize(tamanho);
}

// Lines counted, lines read, rows written, errors.
QLabel* contador(QWidget* parent) {
    // Starts at "0", right-aligned like the numbers it will hold.
    auto* l = rotulo(parent, QStringLiteral("0"));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    tamanhoFixo(l, {QStringLiteral("99999999")}, 60);
    return l;
}

QLabel* hora(QWidget* parent) {
    auto* l = rotulo(parent, QStringLiteral("00:00:00"));
    l->setAlignment(Qt::AlignCenter);
    // Sized for "000:00:00", so a run past 99 hours still fits.
    tamanhoFixo(l, {QStringLiteral("000:00:00")});
    return l;
}

constexpr Qt::Alignment kDireita = Qt::AlignRight | Qt::AlignVCenter;

// A run locks the pages (their controls are disabled), but what it shows
// there is for reading: a figure looks the same whether its page is locked
// or not.
void legivelBloqueado(QWidget* w) {
    QPalette p = w->palette();
    // Each listed role of the Disabled group takes the colour it has in the Active group.
    for (const QPalette::ColorRole papel :
         {QPalette::WindowText, QPalette::Text, QPalette::Window, QPalette::Base,
          QPalette::Highlight, QPalette::Mid, QPalette::Light, QPalette::Dark, QPalette::Shadow})
        p.setColor(QPalette::Disabled, papel, p.color(QPalette::Active, papel));
    w->setPalette(p);
}

}  // namespace

PaginaConversao::PaginaConversao(QWidget* parent) : PaginaComParametros(parent) {
    // Created in tab order: Enter walks the controls in this order.
    montaGrupoArquivos();
    montaOrigem();
    montaErros();
    montaParametros();
    montaConversao();
    montaExclusao();
    montaAndamento();
    montaHorario();
    montaObservacoes();
    montaAguarde();
    dispoeGrupos();

    // Counters, the current line, the gauge and the three times; LbhorAtual and the note labels
    // are not listed and keep the disabled palette.
    for (QWidget* figura :
         std::initializer_list<QWidget*>{LbRegErr, LbRegPar, LbEntPar, LbRegCad, LbEntCad, LbRegCds,
                                         LbEntCds, LbRegDig, LbEntDig, LbRegmov, LbEntmov, LbRegLid,
                                         LbRegInc, BrBarra, LbHoraIni, LbHoraFin, LbHoraTot})
        legivelBloqueado(figura);
    // Links come last, after every control they name exists.
    vinculaParametros();
}

void PaginaConversao::montaGrupoArquivos() {
    GbGrupoArq = new QGroupBox(QStringLiteral("Grupo de Trabalho"), this);
    EdGrupoArq = new QComboBox(GbGrupoArq);
    // Not editable: only the listed work groups can be picked.
    EdGrupoArq->setEditable(false);
    (new QHBoxLayout(GbGrupoArq))->addWidget(EdGrupoArq);
}

void PaginaConversao::montaOrigem() {
    GbOrigem = new QGroupBox(QStringLiteral("Caminho dos Arquivos de Origem"), this);
    EdDirTxt = edicao(GbOrigem, {});
    // The folder chooser follows the source edit on the same row.
    SpeedButton1 = botaoRapido(GbOrigem, QStringLiteral("..."), QStringLiteral("Escolher pasta"));
    auto* origem = new QHBoxLayout(GbOrigem);
    origem->addWidget(EdDirTxt);
    origem->addWidget(SpeedButton1);
}

void PaginaConversao::montaErros() {
    GbErros = new QGroupBox(QStringLiteral("Arquivo de Erros"), this);
    EdDirErr = edicao(GbErros, {});
    SpeedButton3 = botaoRapido(GbErros, QStringLiteral("..."), QStringLiteral("Escolher arquivo"));
    // "Ver" sits with the error-file chooser and the error counter on one row.
    SpEdArqErr = botaoRapido(GbErros, QStringLiteral("Ver"), QStringLiteral("Abrir o arquivo"));
    LbRegErr = contador(GbErros);
    auto* erros = new QHBoxLayout(GbErros);
    erros->addWidget(EdDirErr);
    erros->addWidget(SpeedButton3);
    erros->addWidget(SpEdArqErr);
    // The error counter is kept to the right end of the row.
    erros->addWidget(LbRegErr, 0, kDireita);
}

void PaginaConversao::montaParametros() {
    GbParametros = new QGroupBox(QStringLiteral("Parametros"), this);
    auto* faixas = new QGridLayout(GbParametros);
    EdCnvEmp = edicao(GbParametros, {});
    EdCnvFun = edicao(GbParametros, {});
    EdPerIni = periodo(GbParametros, {});
    EdPerFin = periodo(GbParametros, {});
    faixas->addWidget(rotulo(GbParametros, QStringLiteral("Empresa")), 0, 0);
    // The firm and employee edits span columns 1 to 3, as wide as the period row with its "a"
    // between the two dates.
    faixas->addWidget(EdCnvEmp, 0, 1, 1, 3);
    faixas->addWidget(rotulo(GbParametros, QStringLiteral("Funcionários")), 1, 0);
    faixas->addWidget(EdCnvFun, 1, 1, 1, 3);
    faixas->addWidget(rotulo(GbParametros, QStringLiteral("Período de")), 2, 0);
    faixas->addWidget(EdPerIni, 2, 1);
    faixas->addWidget(rotulo(GbParametros, QStringLiteral("a")), 2, 2);
    faixas->addWidget(EdPerFin, 2, 3);
}

void PaginaConversao::montaConversao() {
    GbConversao = new QGroupBox(QStringLiteral("Dados a Converter"), this);
    auto* tipos = new QGridLayout(GbConversao);
    // One row per kind: the box, the lines-read counter, "/" and the total counter; the counters
    // come back through the pointer references.
    const auto tipo = [&](int linha, const QString& texto, QLabel*& lidos, QLabel*& total) {
        auto* box = new QCheckBox(texto, GbConversao);
        lidos = contador(GbConversao);
        total = contador(GbConversao);
        tipos->addWidget(box, linha, 0);
        tipos->addWidget(lidos, linha, 1, kDireita);
        tipos->addWidget(rotulo(GbConversao, QStringLiteral("/")), linha, 2);
        tipos->addWidget(total, linha, 3, kDireita);
        return box;
    };
    // Rows are built in the same order tiposConversao answers them.
    CkParametro = tipo(0, QStringLiteral("Parâmetros"), LbRegPar, LbEntPar);
    CkCadastro = tipo(1, QStringLiteral("Funcionários"), LbRegCad, LbEntCad);
    CkCadMensal = tipo(2, QStringLiteral("Func Mensal"), LbRegCds, LbEntCds);
    CkDigitado = tipo(3, QStringLiteral("Digitado"), LbRegDig, LbEntDig);
    Ckcalculado = tipo(4, QStringLiteral("Movimento"), LbRegmov, LbEntmov);
}

void PaginaConversao::montaExclusao() {
    GbExclusao = new QGroupBox(QStringLiteral("Exclusão de Dados"), this);
    auto* exclusao = new QVBoxLayout(GbExclusao);
    // Buttons are stacked in the order they are created, which is also the order botoesExclusao
    // answers them.
    const auto botao = [&](const QString& texto) {
        auto* b = new QPushButton(texto, GbExclusao);
        exclusao->addWidget(b);
        return b;
    };
    BtExcGer = botao(QStringLiteral("GERAL"));
    BtExcPar = botao(QStringLiteral("Parametros"));
    BtExcCad = botao(QStringLiteral("Cadastros"));
    BtExcDig = botao(QStringLiteral("Digitado"));
    BtExcCal = botao(QStringLiteral("Financeiro"));
}

// The current line, the rows written and the gauge.
void PaginaConversao::montaAndamento() {
    GroupBox3 = new QGroupBox(QStringLiteral("Registro Atual"), this);
    LbRegLid = rotulo(GroupBox3, {});
    // The start of a line: at most 30 characters, mostly digits and blanks.
    tamanhoFixo(LbRegLid, {QString(30, QLatin1Char('0'))});
    (new QHBoxLayout(GroupBox3))->addWidget(LbRegLid, 0, Qt::AlignLeft | Qt::AlignVCenter);
    GroupBox7 = new QGroupBox(QStringLiteral("Incluídos"), this);
    LbRegInc = contador(GroupBox7);
    (new QHBoxLayout(GroupBox7))->addWidget(LbRegInc, 0, kDireita);
    GroupBox1 = new QGroupBox(this);
    // The gauge alone fills the untitled box.
    BrBarra = new widgets::Gauge(GroupBox1, 20);
    (new QHBoxLayout(GroupBox1))->addWidget(BrBarra);
}

void PaginaConversao::montaHorario() {
    GbHorario = new QGroupBox(this);
    auto* horario = new QGridLayout(GbHorario);
    LbHoraIni = hora(GbHorario);
    LbhorAtual = rotulo(GbHorario, QStringLiteral("Hora Atual"));
    LbhorAtual->setAlignment(Qt::AlignCenter);
    // Wide enough for "Hora Atual" and for "Finalizado às", so switching between them never
    // resizes it.
    tamanhoFixo(LbhorAtual, {QStringLiteral("Hora Atual"), QStringLiteral("Finalizado às")});
    LbHoraFin = hora(GbHorario);
    LbHoraTot = hora(GbHorario);
    // Row 0 holds the titles and row 1 the start, current or finish, and elapsed times beneath
    // them.
    horario->addWidget(rotulo(GbHorario, QStringLiteral("Iniciado às")), 0, 0, Qt::AlignCenter);
    horario->addWidget(LbhorAtual, 0, 1, Qt::AlignCenter);
    horario->addWidget(rotulo(GbHorario, QStringLiteral("Tempo Gasto ")), 0, 2, Qt::AlignCenter);
    horario->addWidget(LbHoraIni, 1, 0);
    horario->addWidget(LbHoraFin, 1, 1);
    horario->addWidget(LbHoraTot, 1, 2);
    horario->setRowStretch(1, 1);  // the times in the middle of the space below their titles
}

void PaginaConversao::montaObservacoes() {
    GroupBox2 = new QGroupBox(QStringLiteral("Observacoes"), this);
    auto* notas = new QVBoxLayout(GroupBox2);
    LbArqPar = rotulo(GroupBox2, {});
    LbGerais = rotulo(GroupBox2, {});
    LbArqDad = rotulo(GroupBox2, {});
    // The three note labels start empty and stack one per line.
    for (QLabel* l : {LbArqPar, LbGerais, LbArqDad})
        notas->addWidget(l);
}

void PaginaConversao::montaAguarde() {
    // The wait message sits in its own framed panel at the foot of the page.
    PnGeral = new QFrame(this);
    PnGeral->setFrameShape(QFrame::StyledPanel);
    LbAguarde = rotulo(PnGeral, {});
    LbAguarde->setAlignment(Qt::AlignCenter);
    (new QHBoxLayout(PnGeral))->addWidget(LbAguarde);
}

void PaginaConversao::dispoeGrupos() {
    auto* grade = new QGridLayout(this);
    // The left column takes the work group, source, error file and parameters in rows 0 to 3.
    grade->addWidget(GbGrupoArq, 0, 0);
    grade->addWidget(GbOrigem, 1, 0);
    grade->addWidget(GbErros, 2, 0);
    grade->addWidget(GbParametros, 3, 0);
    // Kinds to convert and deletion buttons each span rows 0 to 3, in columns 1 and 2.
    grade->addWidget(GbConversao, 0, 1, 4, 1);
    grade->addWidget(GbExclusao, 0, 2, 4, 1);
    grade->addWidget(GroupBox3, 4, 0);
    grade->addWidget(GroupBox7, 4, 1);
    // The gauge spans columns 0 and 1 below the current line and the rows-written counter.
    grade->addWidget(GroupBox1, 5, 0, 1, 2);
    // The clock takes column 2 across rows 4 and 5, beside the current line and the gauge.
    grade->addWidget(GbHorario, 4, 2, 2, 1);
    // Notes and the wait panel span all three columns at the bottom.
    grade->addWidget(GroupBox2, 6, 0, 1, 3);
    grade->addWidget(PnGeral, 7, 0, 1, 3);
}

void PaginaConversao::vinculaParametros() {
    using controles::vincula;
    using P = Parametros;
    // Source folder, error file, the five kind boxes, firm, employees and the period are linked;
    // the work-group combo and the buttons are not.
    vinculos_ << vincula(EdDirTxt, &P::EdDirTxt) << vincula(EdDirErr, &P::EdDirErr)
              << vincula(CkParametro, &P::CkParametro) << vincula(CkCadastro, &P::CkCadastro)
              << vincula(CkCadMensal, &P::CkCadMensal) << vincula(CkDigitado, &P::CkDigitado)
              << vincula(Ckcalculado, &P::Ckcalculado) << vincula(EdCnvEmp, &P::EdCnvEmp)
              << vincula(EdCnvFun, &P::EdCnvFun) << vincula(EdPerIni, &P::EdPerIni)
              << vincula(EdPerFin, &P::EdPerFin);
}

QList<QPushButton*> PaginaConversao::botoesExclusao() const {
    // General first, then parameters, registers, keyed-in and calculated.
    return {BtExcGer, BtExcPar, BtExcCad, BtExcDig, BtExcCal};
}

QList<QCheckBox*> PaginaConversao::tiposConversao() const {
    // The same order as the rows of the kinds group.
    return {CkParametro, CkCadastro, CkCadMensal, CkDigitado, Ckcalculado};
}

}  // namespace zv
