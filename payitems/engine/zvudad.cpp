/*
 * Builds the pay-item converter's data module: the view definitions of both databases, the
 * connection sequences, the filtered selections, the copy between the work table's columns and a
 * Verba, and the batching of the work table's changes. The constructor adds zvtver and ZvtVer2 to
 * the data database's module and Zvtcnv to the parameter database's. It then hooks Zvtcnv's
 * after-post and after-delete so each change is applied through baixa at once. A Lote raises the
 * shared counter adiado_ for its lifetime; while that counter is above zero the hooks leave the
 * changes in the log, which the Lote applies together or cancels.
 */
#include "payitems/engine/zvudad.h"

#include "general/falhas.h"
#include "general/xxuger.h"
#include "platform/os/error.h"

namespace zv {

namespace {

// Shared by the view definition and by seleciona_zvtver, which append the filter and the ordering
// to it, so every selection of zvtver keeps to table "0000".
const QString kZvtverSelecao =
    QStringLiteral("Select TABVER, CODVER, NOMVER from ZVTVER where TABVER = '0000'");

// Columns that grids do not show.
void oculta(View& v, const QStringList& colunas) {
    for (const QString& c : colunas)
        v.field(c).visible = false;
}

}  // namespace

QList<ViewDef> TDados::definicoesParametros() {
    // The rows stay in the order the command text reads them (no index): the
    // grid's orderings are command texts. The table's key is the old code.
    ViewDef cnv = visao(QStringLiteral("Zvtcnv"), QStringLiteral("ZVTCNV9"),
                        QStringLiteral("Select * from ZVTCNV9 \norder by NumOrd,VerAnt"),
                        {{"IDENTI", 8},
                         {"VERANT", 6, true},
                         {"VERATU", 6},
                         {"NOMANT", 32},
                         {"NOMATU", 32},
                         {"TIPANT", 3},
                         {"TIPINF", 3},
                         {"ROTANT", 5},
                         {"NUMORD", 3},
                         {"BASANT", 6},
                         {"STATUS", 1}},
                        {});
    cnv.tableKey = {QStringLiteral("VERANT")};
    cnv.applyAtOnce = false;  // applied by its own handlers
    return {cnv};
}

QList<ViewDef> TDados::definicoesDados() {
    QList<ViewDef> defs;
    defs << visao(QStringLiteral("zvtver"), QStringLiteral("ZVTVER"),
                  kZvtverSelecao + QStringLiteral(" \nOrder By CODVER"),
                  {{"TABVER", 8, true}, {"CODVER", 8, true}, {"NOMVER", 54}},
                  {QStringLiteral("TABVER"), QStringLiteral("CODVER")});
    QList<ds::FieldDef> versao = {{"TABVER", 6, true}, {"CODVER", 6, true}, {"ANOMES", 10, true}};
    for (const char* coluna :
         {"TIPVER 4",   "ROTINA 8",   "VERREF 6",  "IDENT1 12", "IDENT2 12", "IDENT3 12",
          "PERCEN 17",  "BASQUA 42",  "BASPRE 42", "BASVAL 42", "VLRQTD 17", "BASSEL 32",
          "OPESEL 4",   "RSTSEL 17",  "TIPLIM 4",  "LIMMIN 17", "LIMMAX 17", "TRACEN 4",
          "TIPINF 4",   "PORSIT 22",  "CALFOL 22", "CALGRU 22", "CALMES 20", "CALSIN 32",
          "CALCLA 30",  "CALSIT 22",  "CALVIN 22", "CALCAT 22", "CALTUR 22", "CALPER 22",
          "VARACU 6",   "PROADM 4",   "PROMES 4",  "CMPPRO 9",  "PRODEM 4",  "INCBAS 302",
          "INCCMP 302", "INCACU 302", "ORDCAL 8",  "DEDIRF 4",  "DEDIRS 4",  "DEDIRD 4",
          "DEDATI 4",   "CUSTOS 4"}) {
        // Each entry is a column name and its size, split at the blank: "INCBAS 302" gives
        // {"INCBAS", 302}. After the three key columns, the order of this list is the column
        // order.
        const QStringList partes = QString::fromLatin1(coluna).split(QLatin1Char(' '));
        versao << ds::FieldDef{partes[0], partes[1].toInt()};
    }
    defs << visao(QStringLiteral("ZvtVer2"), QStringLiteral("ZVTVER2"),
                  QStringLiteral("Select * from ZVTVER2 Order By TABVER,CODVER,ANOMES"), versao,
                  {QStringLiteral("TABVER"), QStringLiteral("CODVER"), QStringLiteral("ANOMES")});
    // Applied by the inclusion, in one transaction.
    for (ViewDef& d : defs)
        d.applyAtOnce = false;
    return defs;
}

// Members start in declaration order, so conexoes_ exists before the modules and the references
// bound to it. Each definicoesDados() call builds both definitions; [0] is zvtver and [1] is
// ZvtVer2.
TDados::TDados()
    : parametros_(&conexoes_.SGDBZolvanP),
      dados_(&conexoes_.SGDBZolvanD),
      SGDBZolvanD(conexoes_.SGDBZolvanD),
      SGDBZolvanP(conexoes_.SGDBZolvanP),
      zvtver(dados_.addView(definicoesDados()[0])),
      ZvtVer2(dados_.addView(definicoesDados()[1])),
      Zvtcnv(parametros_.addView(definicoesParametros()[0])) {
    // Only the data module is registered with the connections; on the parameter side,
    // ConectarZolvanP closes Zvtcnv itself.
    conexoes_.registraModulo(&dados_);
    oculta(zvtver, {QStringLiteral("TABVER")});
    oculta(Zvtcnv, {QStringLiteral("IDENTI"), QStringLiteral("NUMORD")});
    // The handlers capture this; TDados cannot be copied or assigned, so the pointer stays the
    // object's own.
    Zvtcnv.data().afterPost = [this](ds::ClientDataSet&) { ZvtcnvAfterPost(); };
    Zvtcnv.data().afterDelete = [this](ds::ClientDataSet&) { ZvtcnvAfterDelete(); };
}

TDados::~TDados() {
    // Closing can throw, and a destructor must not, so failures here are dropped.
    try {
        fecha_zvtcnv();
        fecha_zvtver2();
        fecha_zvtver();
    } catch (...) {
    }
}

// ---- connections ----

void TDados::ConectarZolvanD() {
    // An open connection is dropped first; when it is still connected after that, no new
    // connection is made.
    if (SGDBZolvanD.isConnected()) {
        DesconectarZolvanD();
        if (SGDBZolvanD.isConnected()) return;
    }
    conexoes_.ConectarZolvanD();
}

void TDados::DesconectarZolvanD() {
    conexoes_.DesconectarZolvanD();
}

void TDados::ConectarZolvanP() {
    if (SGDBZolvanP.isConnected()) {
        // Zvtcnv is closed before its connection goes.
        fecha_zvtcnv();
        DesconectarZolvanP();
    }
    conexoes_.ConectarZolvanP();
}

void TDados::DesconectarZolvanP() {
    conexoes_.DesconectarZolvanP();
}

// ---- selections ----

namespace {
// "%" + the filter in upper case + "%", bound to :xFiltro.
sql::Params filtro(const QString& texto) {
    // "sal" becomes "%SAL%"; with UPPER(...) LIKE on the other side, it matches the text anywhere
    // and in any case.
    return {sql::Param{QStringLiteral("xFiltro"),
                       QLatin1Char('%') + emMaiusculas(texto) + QLatin1Char('%')}};
}
}  // namespace

void TDados::seleciona_zvtver(const QString& texto) {
    // An empty filter selects all of table "0000" and binds no parameter.
    if (texto.isEmpty()) {
        zvtver.requery(kZvtverSelecao + QStringLiteral(" Order By CODVER"));
        return;
    }
    zvtver.requery(
        kZvtverSelecao + QStringLiteral(" and UPPER(NOMVER) LIKE :xFiltro Order By CODVER"),
        filtro(texto));
}

void TDados::seleciona_zvtcnv(const QString& texto) {
    if (texto.isEmpty()) {
        // Ordered by old code only, unlike the view's own NumOrd,VerAnt order.
        Zvtcnv.requery(QStringLiteral("Select * from ZVTCNV9  Order By VERANT"));
        return;
    }
    Zvtcnv.requery(
        QStringLiteral("Select * from ZVTCNV9  WHERE UPPER(NOMANT) LIKE :xFiltro Order By VERANT"),
        filtro(texto));
}

void TDados::ordenaZvtcnv(const QString& comando, const sql::Params& parametros) {
    Zvtcnv.requery(comando, parametros);
}

// ---- the work table's changes ----

namespace {
// One column of ZVTCNV9 and the Verba member that holds it. kColunas drives both verbaAtual and
// escreveVerba, so a new column needs only one entry here.
struct Coluna {
    const char* nome;
    QString Verba::*membro;
};
const Coluna kColunas[] = {
    {"IDENTI", &Verba::IDENTI}, {"VERANT", &Verba::VERANT}, {"VERATU", &Verba::VERATU},
    {"NOMANT", &Verba::NOMANT}, {"NOMATU", &Verba::NOMATU}, {"TIPANT", &Verba::TIPANT},
    {"TIPINF", &Verba::TIPINF}, {"ROTANT", &Verba::ROTANT}, {"NUMORD", &Verba::NUMORD},
    {"BASANT", &Verba::BASANT}, {"STATUS", &Verba::STATUS},
};
}  // namespace

Verba TDados::verbaAtual() const {
    Verba v;
    for (const Coluna& c : kColunas)
        v.*c.membro = Zvtcnv.text(QLatin1String(c.nome));
    return v;
}

void TDados::escreveVerba(const Verba& v) {
    for (const Coluna& c : kColunas)
        Zvtcnv.setText(QLatin1String(c.nome), v.*c.membro);
}

void TDados::ZvtcnvAfterPost() {
    // adiado_ is zero outside any Lote, so each post reaches the database at once.
    if (adiado_ == 0) Zvtcnv.baixa();
}

void TDados::ZvtcnvAfterDelete() {
    if (adiado_ == 0) Zvtcnv.baixa();
}

TDados::Lote::Lote(TDados& dados) : dados_(dados) {
    // What an earlier command left in the log is not part of this one.
    dados_.Zvtcnv.baixa();
    // It is a count, not a flag, so a Lote opened inside another keeps the hooks held back until
    // the outer one ends.
    ++dados_.adiado_;
}

TDados::Lote::~Lote() {
    --dados_.adiado_;
    // A Lote that never reached aplicaRecebendo, as when the command threw, discards every change
    // it held, and the table is as it was before the command.
    if (!aplicado_) dados_.Zvtcnv.data().cancelUpdates();
}

void TDados::Lote::aplica(const QString& desfeito) {
    // The same text is used for every refusal.
    aplica([&desfeito](const ds::Failure&) { return desfeito; });
}

void TDados::Lote::aplica(const std::function<QString(const ds::Failure&)>& desfeito) {
    const QList<ds::Failure> recusas = aplicaRecebendo();
    if (recusas.isEmpty()) return;
    const ds::Failure& f = recusas.first();
    // Only the first refusal is raised; the others are not told.
    throw Error(falhaRecusa(desfeito(f), f.table, f.key, f.message));
}

QList<ds::Failure> TDados::Lote::aplicaRecebendo() {
    // aplicado_ is set before the apply, whatever the apply answers, so after any apply the
    // destructor leaves the log alone.
    aplicado_ = true;
    // This receiver exists only for the apply and collects the refusals reported during it.
    ds::FailureReceiver recusas;
    ds::ClientDataSet::applyTogether({&dados_.Zvtcnv.data()});
    return recusas.received();
}

}  // namespace zv
