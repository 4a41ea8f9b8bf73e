// The views of the movement tables: what each reads, its key, its access
// codes and their variants. Every value a selection takes is bound.
#include "database/fieldlist.h"
#include "database/operations.h"
#include "database/view.h"
#include "database/zvdmov.h"

namespace zv {

namespace {

using op::Cond;

// Plain codes leave the answer, codes outside the set do nothing, Proximo and
// Anterior move only when not at the end, Desfaz cancels an insert or deletes.
const op::Style kMovement{.undo = op::Undo::CancelInsertElseDelete, .step = op::Step::TestThenStep};

// The employee code of the company-wide keyed-in items.
const QString kEveryEmployee = QStringLiteral("9999999");

Cond is(const QString& column, int arg) {
    return {.column = column, .arg = arg};
}

// Left out when not given (or when it is the zero code).
Cond given(const QString& column, int arg, const QString& zero = {}) {
    return {.column = column, .arg = arg, .optional = true, .zero = zero};
}

ViewDef movementView(const QString& name, const QString& table, const QString& command,
                     const QString& columns, const QStringList& keyColumns,
                     const op::Style& style = kMovement) {
    ViewDef d;
    d.name = name;
    d.table = table;
    d.command = command;
    d.fields = fieldList(columns);
    d.index = d.keys = keyColumns;
    d.silentUnknown = true;
    d.plainAnswersOk = false;
    op::addStandard(d, style);
    return d;
}

// Localiza on a pay item: from the first row forward to the first row of that
// CODVER; the last row stays current when none has it.
Operation firstOfItem(int arg) {
    return [arg](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        d.cancel();
        d.first();
        const QString item = a.key(arg);
        while (!d.eof() && a.view.text("CODVER") != item)
            d.next();
        a.answer(!d.isEmpty() && a.view.text("CODVER") == item);
    };
}

// ProximaLinha on a pay item: the next row, when it has the same CODVER.
Operation nextOfItem(int arg) {
    return [arg](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        d.cancel();
        if (!d.eof()) d.next();
        a.answer(!d.eof() && a.view.text("CODVER") == a.key(arg));
    };
}

// ProximaLinha of the views without a pay item: "99" at the end, else the next row.
Operation nextRow() {
    return [](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        d.cancel();
        if (d.eof()) {
            a.answer(false);
            return;
        }
        d.next();
        a.answer(true);
    };
}

ViewDef zvmmstDef() {
    return movementView(
        "zvmmst", "ZVMMST", "Select * from ZVMMST Order By CODEMP,ANOMES,CODFOL,CODTOM",
        "CODEMP 4 R, ANOMES 8 R, CODFOL 3 R, CODTOM 4 R, PERINI 10, PERFIN 10, DATPAG 10, "
        "DESCRI 50, SELGRU 20, SELSIT 20, SELVIN 20, SELCAT 20, SELPER 20, SELTUR 20, "
        "SELDEP 20, SELSET 20, SELSEC 20, SELCCU 20, SELTOM 20, IDEMST 10, IDEUSU 10, "
        "IDEDAT 10, CALUSU 10, CALDAT 10, IDENT1 10, IDENT2 10, PARAM1 2, PARAM2 2, "
        "PARAM3 2, PARAM4 2, PARAM5 2, PARAM6 2, PARAM7 2, PARAM8 2, PARAM9 2, FEXIND 2, "
        "FEXUSU 10, FEXDAT 10, ACUINS 2, FOLINS 20, PERINS 8, ACUIND 2, FOLIND 20, "
        "PERIND 8, ACUFGS 2, FOLFGS 20, PERFGS 8, ACUFGD 2, FOLFGD 20, PERFGD 8, ACUIRS 2, "
        "FOLIRS 20, PERIRS 8, ACUIRD 2, FOLIRD 20, PERIRD 8, PARAMS 255",
        {"CODEMP", "ANOMES", "CODFOL", "CODTOM"});
}

ViewDef zvmdigDef() {
    ViewDef d = movementView(
        "zvmdig", "ZVMDIG", "Select * from ZVMDIG Order By  CODEMP,ANOMES,CODFOL,CODCAD,CODVER",
        "CODEMP 4 R, ANOMES 8 R, CODFOL 2 R, CODCAD 7 R, CODVER 4 R, CODTOM 4 R, "
        "SEQVER 4 R, QUAVER 15, PREVER 15, VALVER 15, TIPENT 4",
        {"CODEMP", "ANOMES", "CODFOL", "CODCAD", "CODVER", "CODTOM", "SEQVER"});
    d.noPrologue = {acesso::Restringe, acesso::TabelaInteira, acesso::SelecaoDigitado};
    d.operations[acesso::Exclui] = op::wholeSelection();
    d.operations[acesso::Restringe] =
        op::requery(op::select("ZVMDIG",
                               {is("CODEMP", 0), given("ANOMES", 1), given("CODFOL", 2),
                                given("CODCAD", 3), given("CODVER", 4)},
                               "CODEMP,ANOMES,CODFOL,CODCAD,CODVER"));
    d.operations[acesso::TabelaInteira] = op::message("zvmmov.CNG zvmdig ? ");
    // The month's keyed-in items of one payroll; with an employee, that
    // employee's items together with the company-wide ones.
    const SelectBuilder month = op::select(
        "ZVMDIG", {is("CODEMP", 0), is("ANOMES", 1), is("CODFOL", 2), given("CODVER", 4)});
    d.operations[acesso::SelecaoDigitado] =
        op::requery([month](const QStringList& k, sql::Params& params) {
            QString text = month(k, params);
            if (!k.value(3).isEmpty()) {
                text += " And (CODCAD=:k3 Or CODCAD=:xTodos)";
                params << sql::Param{"k3", k.value(3)} << sql::Param{"xTodos", kEveryEmployee};
            }
            return text + " Order By CODEMP,ANOMES,CODFOL,CODVER,CODCAD";
        });
    return d;
}

const QString kFinancialCommand =
    QStringLiteral("Select * from ZVMFIN Order By CODEMP,CODCAD,CODTOM,ANOMES,CODFOL,SEQUEN");
const QString kFinancialColumns = QStringLiteral(
    "CODEMP 4 R, CODCAD 7 R, ANOMES 8 R, CODFOL 2 R, CODTOM 4, ANOFER 4 R, SEQFER 4 R, "
    "SEQUEN 4 R, ORIGEM 4, CODVER 6, TIPVER 2, BASCAL 15, QUAVER 15, TIPINF 2, "
    "DESTIP 7, PREVER 15, VALVER 15, VALINT 15, PERVER 15, CONTRO 10");

// Key values of the pay-item views: CODEMP, CODCAD, ANOMES, CODFOL, ANOFER,
// SEQFER, SEQUEN, CODVER; IncluiComChave sets all but CODVER.
const QStringList kItemKeys = {"CODEMP", "CODCAD", "ANOMES", "CODFOL",
                               "ANOFER", "SEQFER", "SEQUEN", "CODVER"};

// Localiza and ProximaLinha follow one pay item; IncluiComChave sets the
// key without CODVER; Restringe takes
// the company and each further value given, but not the zero vacation codes.
void addItemCodes(ViewDef& d, const QString& order) {
    d.keys = kItemKeys;
    d.operations[acesso::Localiza] = firstOfItem(7);
    d.operations[acesso::ProximaLinha] = nextOfItem(7);
    d.operations[acesso::IncluiComChave] = op::insertWithKey(7);
    d.operations[acesso::Restringe] = op::requery(
        op::select(d.table,
                   {is("CODEMP", 0), given("CODCAD", 1), given("ANOMES", 2), given("CODFOL", 3),
                    given("ANOFER", 4, "0000"), given("SEQFER", 5, "00")},
                   order));
}

ViewDef zvmfinDef() {
    ViewDef d = movementView("zvmfin", "ZVMFIN", kFinancialCommand, kFinancialColumns, {});
    // Rows in the order of the company selection, one pay item's rows together.
    d.index = {"CODEMP", "CODCAD", "ANOMES", "CODFOL", "ANOFER", "SEQFER", "CODVER", "SEQUEN"};
    d.tableKey = kItemKeys.mid(0, 7);
    addItemCodes(d, "CODEMP,CODCAD,ANOMES,CODFOL,ANOFER,SEQFER,CODVER,SEQUEN");
    // Posts and deletes wait for baixa_zvmfin, which the converter calls in
    // batches; a close or re-query applies what is still waiting.
    d.applyAtOnce = false;
    d.applyOnClose = true;
    d.noPrologue = {acesso::Restringe, acesso::TabelaInteira};
    d.operations[acesso::Exclui] = op::wholeSelection();
    d.operations[acesso::TabelaInteira] = op::message("zvmmov.CNG zvmfin ? ");
    return d;
}

// Further views of ZVMFIN, read by nothing but grids: no operations.
ViewDef financialGridView(const QString& name) {
    ViewDef d;
    d.name = name;
    d.table = "ZVMFIN";
    d.command = kFinancialCommand;
    d.fields = fieldList(kFinancialColumns);
    d.index = orderColumns(kFinancialCommand);
    d.silentUnknown = true;
    d.plainAnswersOk = false;
    d.applyAtOnce = false;
    return d;
}

ViewDef zvmbssDef() {
    ViewDef d = movementView(
        "zvmbss", "ZVMBSS", "Select * from ZVMBSS",
        "CODEMP 4 R, CODCAD 7 R, ANOMES 8 R, CODFOL 2 R, CODTOM 4, ANOFER 4 R, SEQFER 4 R, "
        "INSBASSL 20, INSCONSL 20, INSVALSL 15, INSALQSL 7, INSBAS13 20, INSCON13 20, "
        "INSVAL13 15, INSALQ13 7, IRFTRISL 20, IRFDEDSL 20, IRFDEPSL 20, IRFBASSL 20, "
        "IRFVALSL 15, IRFALQSL 7, IRFABASL 15, IRFPGTSL 10, IRFTRIFR 20, IRFDEDFR 20, "
        "IRFDEPFR 20, IRFBASFR 20, IRFVALFR 15, IRFALQFR 7, IRFABAFR 15, IRFPGTFR 10, "
        "IRFTRI13 20, IRFDED13 20, IRFDEP13 20, IRFBAS13 20, IRFVAL13 15, IRFALQ13 7, "
        "IRFABA13 15, IRFPGT13 10, FGTBASSL 15, FGTVALSL 15, FGTALQSL 15, FGTBAS13 15, "
        "FGTVAL13 15, FGTALQ13 15, SALFAM 15, SALMAT 15, TOTPRO 15, TOTVAN 15, TOTDES 15, "
        "TOTLIQ 15, SALHOR1 15, SALDIA1 15, SALMES1 15, SALHOR2 15, SALDIA2 15, "
        "SALMES2 15, SALHOR3 15, SALDIA3 15, SALMES3 15, NUMLOT 4, FGTRES 2, MAT13S 15, "
        "IRFQDPSL 2, IRFQDPFR 2, IRFQDP13 2, BASSFA 15",
        {"CODEMP", "CODCAD", "ANOMES", "CODFOL", "CODTOM", "ANOFER", "SEQFER"});
    d.noPrologue = {acesso::Restringe};
    d.operations[acesso::ProximaLinha] = nextRow();
    d.operations[acesso::Restringe] = op::requery(
        op::select("ZVMBSS",
                   {is("CODEMP", 0), given("CODCAD", 1), given("ANOMES", 2), given("CODFOL", 3),
                    given("CODTOM", 4), given("ANOFER", 5, "0000"), given("SEQFER", 6, "00")},
                   "CODEMP,CODCAD,ANOMES,CODFOL"));
    d.operations[acesso::TabelaInteira] = op::message("zvmmov.CNG zvmbss? ");
    return d;
}

const QStringList kLevelKeys = {"CODEMP", "CODNIV", "ANOMES", "CODFOL", "CODTOM"};

// Company and level always; the period, payroll and service taker when given.
SelectBuilder levelSelection(const QString& table, const QString& order) {
    return op::select(table,
                      {is("CODEMP", 0), is("CODNIV", 1), given("ANOMES", 2), given("CODFOL", 3),
                       given("CODTOM", 4)},
                      order);
}

// The social-security slips: ProximaLinha steps on, Restringe takes the
// company and level.
ViewDef slipView(const QString& name, const QString& table, const QString& columns) {
    ViewDef d = movementView(name, table,
                             "Select * from " + table + " Order By CODEMP,ANOMES,CODFOL,CODTOM",
                             columns, kLevelKeys);
    d.operations[acesso::ProximaLinha] = nextRow();
    d.operations[acesso::Restringe] =
        op::requery(levelSelection(table, "CODEMP,CODNIV,ANOMES,CODFOL,CODTOM"));
    d.operations[acesso::TabelaInteira] = op::message("zvmmov.CNG " + name + "? ");
    return d;
}

ViewDef zvmgpsDef() {
    return slipView("zvmgps", "ZVMGPS",
                    "CODEMP 6, CODNIV 2 R, ANOMES 10, CODFOL 4, CODTOM 6, GPSFPA 6, GPSTER 6, "
                    "GPSPGT 6, GPSACI 6, FILANT 8, REMFUN 17, REMPRO 17, REMAUT 17, INSSEG 17, "
                    "INSPRO 17, INSAUT 17, PEREFU 7, INSEFU 17, PEREPL 7, INSEPL 17, PEREAU 7, "
                    "INSEAU 17, PEREAC 7, INSEAC 17, SALFAM 17, SALMAT 17, DECMAT 17, PERTER 7, "
                    "TERCEI 17, CMPVAL 17, CMPINI 10, CMPFIN 10, COOTRA 17, RESTIT 17, TOTGPS 17, "
                    "EMITIU 4, DATEMI 12, NOMUSU 12, VALINS 15, VALCOO 15, ADCINS 15, ADCTER 15, "
                    "ARESTI 15, ACOMPE 15, GPSESP 2");
}

ViewDef zvmgps2Def() {
    return slipView(
        "zvmgps2", "ZVMGPS2",
        "CODEMP 4 R, CODNIV 2 R, ANOMES 8 R, CODFOL 2 R, CODTOM 4 R, NOTAS1 80, NOTAS2 80, "
        "NOTAS3 80, NOTAS4 80, TOTNFS 15, RETNFS 15");
}

ViewDef zvmsfpDef() {
    ViewDef d = movementView(
        "zvmsfp", "ZVMSFP", "Select * from ZVMSFP Order By CODEMP,ANOMES,CODFOL,CODTOM",
        "CODEMP 4 R, CODNIV 2 R, ANOMES 8 R, CODFOL 2 R, CODTOM 4 R, SFPREC 4, RECEVT 15, "
        "RECORI 1, PRCFIS 15, PRVFIS 15, PRCJUR 15, PRVJUR 15, PRCNUM 20, PRCANO 4, "
        "PRCJCJ 10, PRCINI 8, PRCFIM 8, REMSAL 15, FGTSAL 15, REM13S 15, FGT13S 15, "
        "CONSOC 15, LIQSFP 15, GERADO 2, DATGER 10, NOMUSU 10",
        kLevelKeys);
    d.noPrologue = {acesso::Restringe};
    d.operations[acesso::Restringe] =
        op::requery(levelSelection("ZVMSFP", "CODEMP,ANOMES,CODFOL,CODTOM"), op::Answer::Leave);
    // The whole table again, freshly read.
    d.operations[acesso::TabelaInteira] =
        op::requery(op::command("Select * from ZVMSFP Order By CODEMP,CODNIV,ANOMES,CODFOL,CODTOM"),
                    op::Answer::Leave);
    return d;
}

// The vacation filter of Exclui over the current selection: with no vacation
// given (or the zero codes) every row goes; else the rows of that vacation
// year, and of that sequence when one is given.
Operation deleteVacation() {
    return [](Access& a) {
        const QString year = a.key(4);
        const QString sequence = a.key(5);
        const bool every =
            (year.isEmpty() && sequence.isEmpty()) || (year == "0000" && sequence == "00");
        const auto goes = [&](const View& v) {
            if (every) return true;
            if (year.isEmpty() || year == "0000" || v.text("ANOFER") != year) return false;
            return sequence.isEmpty() || sequence == "00" || sequence == v.text("SEQFER");
        };
        ds::ClientDataSet& d = a.view.data();
        d.first();
        while (!d.eof()) {
            if (goes(a.view))
                d.remove();  // stands on the following row (the new last after the last)
            else
                d.next();
        }
        a.plain();
    };
}

ViewDef zvmmfrDef() {
    ViewDef d =
        movementView("zvmmfr", "ZVMMFR",
                     "Select * from ZVMMFR Order By  CODEMP,CODCAD,ANOMES,CODFOL,ANOFER,SEQFER",
                     "CODEMP 4 R, CODCAD 7 R, ANOMES 8 R, CODFOL 2 R, ANOFER 4 R, SEQFER 4 R, "
                     "SEQUEN 4 R, ORIGEM 4, CODVER 4, TIPVER 2, QUAVER 15, TIPINF 2, DESTIP 7, "
                     "PREVER 15, VALVER 15, VALINT 15, PERVER 15, CONTRO 10",
                     kItemKeys.mid(0, 7));
    addItemCodes(d, "CODEMP,CODCAD,ANOMES,CODFOL,ANOFER,SEQFER,SEQUEN");
    d.noPrologue = {acesso::Restringe};
    d.operations[acesso::Exclui] = deleteVacation();
    d.operations[acesso::TabelaInteira] = op::message("zvmmov.CNG zvmmfr ?");
    return d;
}

// The fixed pay items: one column layout after each table's key; the moves
// keep a pending row.
ViewDef fixedItems(const QString& name, const QString& table, const QString& keyColumns) {
    op::Style style = kMovement;
    style.cancelInMoves = false;
    const QString command = "Select * from " + table + " Order By  " + keyColumns;
    QStringList columns;
    for (const QString& k : keyColumns.split(','))
        columns << k + " 4 R";
    return movementView(
        name, table, command,
        columns.join(", ") + ", " +
            "CODVER 4, NOMVER 40, VALINI 10, VALFIN 10, QUAVER 9, PREVER 15, VALVER 15, "
            "PERVER 9, IDENTI 10",
        keyColumns.split(','), style);
}

ViewDef zvmsclDef() {
    return movementView(
        "zvmscl", "ZVMSCL", "Select * from ZVMSCL Order By  GRUFOL,GRUCAL",
        "GRUFOL 3 R, GRUCAL 5 R, DESGRU 45, SELEMP 40, SELCAD 40, SELDEP 30, SELSET 30, "
        "SELSEC 30, SELCCU 30, SELTOM 30, SELVIN 20, SELCAT 20, SELTUR 20, SELPER 20",
        {"GRUFOL", "GRUCAL"});
}

}  // namespace

QList<ViewDef> TZvmMov::viewDescriptors() {
    return {zvmmstDef(),
            zvmdigDef(),
            zvmfinDef(),
            financialGridView("zvmfin2"),
            financialGridView("zvmfin3"),
            zvmbssDef(),
            zvmgpsDef(),
            zvmgps2Def(),
            zvmsfpDef(),
            zvmmfrDef(),
            fixedItems("zvmfxe", "ZVMFXE", "CODEMP,SEQUEN"),
            fixedItems("zvmfxs", "ZVMFXS", "CODSIN,CLASSE,SEQUEN"),
            fixedItems("zvmfxt", "ZVMFXT", "CODEMP,CODNIV,SEQUEN"),
            fixedItems("zvmfx3", "ZVMFX3", "CODEMP,CODNIV,SEQUEN"),
            fixedItems("zvmfx4", "ZVMFX4", "CODEMP,CODNIV,SEQUEN"),
            fixedItems("zvmfx5", "ZVMFX5", "CODEMP,CODNIV,SEQUEN"),
            fixedItems("zvmfx6", "ZVMFX6", "CODEMP,CODNIV,SEQUEN"),
            fixedItems("zvmfxo", "ZVMFX3", "CODEMP,CODNIV,SEQUEN"),
            zvmsclDef()};
}

}  // namespace zv
