// The views of the code-table module: what each reads, its key, its access
// codes and their variants. Every value a selection takes is bound.
#include <QDate>

#include "database/fieldlist.h"
#include "database/operations.h"
#include "database/view.h"
#include "database/zvdtab_views.h"

namespace zv::zvdtab {

namespace {

using op::Answer;
using op::Cond;

// S: the common codes; S-23: the same without the delete.
enum class Set { S, S23 };

// One row of kViews describes one view; views() turns each row into a ViewDef, and addOwnCodes
// then adds whatever differs by name.
struct Entry {
    // Names are unique, but tables are not: zvtver and zvtvrb both read ZVTVER, and zvtorg reads
    // ZVTDEP.
    const char* name;
    const char* table;
    const char* command;  // default command text; its order is the order of the rows
    const char* keys;     // key values in the order the access operation takes them
    const char* suffix;   // message for a code outside the set
    // S23 views, such as zvtemp2, zvtsin2 and zvtsal2, are built without Exclui; the history views
    // zvtver2 and zvtvrb2 are S and keep it.
    Set set;
};

// clang-format off
const Entry kViews[] = {
    {"zvttab",  "ZVTTAB",  "Select * from ZVTTAB Order By IDENTI,CODIGO",                "IDENTI;CODIGO",               " - ZvtTab",   Set::S},
    {"zvtver",  "ZVTVER",  "Select * from ZVTVER Order By TABVER,CODVER",                "TABVER;CODVER",               " - ZvtVer",   Set::S},
    {"zvtvrb",  "ZVTVER",  "Select * from ZVTVER Order By TABVER,CODVER",                "TABVER;CODVER",               " - ZvtVrb",   Set::S},
    {"zvtver2", "ZVTVER2", "Select * from ZVTVER2 Order By TABVER,CODVER,ANOMES",        "TABVER;CODVER;ANOMES",        " - ZvtVer2",  Set::S},
    {"zvtvrb2", "ZVTVER2", "Select * from ZVTVER2 Order By TABVER,CODVER,ANOMES",        "TABVER;CODVER;ANOMES",        " - ZvtVrb2",  Set::S},
    {"zvtemp",  "ZVTEMP",  "Select * from ZVTEMP Order By CODEMP",                       "CODEMP",                      " - ZvtEmp",   Set::S},
    {"zvtemp2", "ZVTEMP2", "Select * from ZVTEMP2 Order By CODEMP,ANOMES",               "CODEMP;ANOMES",               " - ZvtEmp2",  Set::S23},
    {"zvtemp3", "ZVTEMP3", "Select * from ZVTEMP3 Order By CODEMP,CODDSP",               "CODEMP;CODDSP",               " - ZvtEmp3",  Set::S},
    {"zvttom",  "ZVTTOM",  "Select * from ZVTTOM Order By CODTAB, CODNIV",               "CODTAB;CODNIV",               " - ZvtTom",   Set::S},
    {"zvttom2", "ZVTTOM2", "Select * from ZVTTOM2 Order By CODTAB,CODNIV,ANOMES",        "CODTAB;CODNIV;ANOMES",        " - ZvtTom2",  Set::S23},
    {"zvttom3", "ZVTTOM3", "Select * from ZVTTOM3 Order By CODTAB,CODNIV,CODDSP",        "CODTAB;CODNIV;CODDSP",        " - ZvtTom3",  Set::S},
    {"zvtdep",  "ZVTDEP",  "Select * from ZVTDEP Order By CODTAB,CODNIV",                "CODTAB;CODNIV",               " - ZvtDep",   Set::S},
    {"zvtdep2", "ZVTDEP2", "Select * from ZVTDEP2 Order By CODTAB,CODNIV",               "CODTAB;CODNIV;ANOMES",        " - ZvtDep2",  Set::S23},
    {"zvtdep3", "ZVTDEP3", "Select * from ZVTDEP3 Order By CODTAB,CODNIV,CODDSP",        "CODTAB;CODNIV;CODDSP",        " - ZvtDep3",  Set::S},
    {"zvtorg",  "ZVTDEP",  "Select * from ZVTDEP Order By CODTAB,CODNIV",                "CODTAB;CODNIV",               " - ZvtOrg",   Set::S},
    {"zvtorg2", "ZVTDEP2", "Select * from ZVTDEP2 Order By CODTAB,CODNIV",               "CODTAB;CODNIV;ANOMES",        " - ZvtOrg2",  Set::S23},
    {"zvtorg3", "ZVTDEP3", "Select * from ZVTDEP3 Order By CODTAB,CODNIV,CODDSP",        "CODTAB;CODNIV;CODDSP",        " - ZvtOrg3",  Set::S},
    {"zvtset",  "ZVTSET",  "Select * from ZVTSET Order By CODTAB,CODNIV",                "CODTAB;CODNIV",               " - ZvtSet",   Set::S},
    {"zvtset2", "ZVTSET2", "Select * from ZVTSET2 Order By CODTAB,CODNIV",               "CODTAB;CODNIV;ANOMES",        " - ZvtSet2",  Set::S23},
    {"zvtset3", "ZVTSET3", "Select * from ZVTSET3 Order By CODTAB,CODNIV,CODDSP",        "CODTAB;CODNIV;CODDSP",        " - ZvtSet3",  Set::S},
    {"zvtsec",  "ZVTSEC",  "Select * from ZVTSEC Order By CODTAB,CODNIV",                "CODTAB;CODNIV",               " - ZvtSec",   Set::S},
    {"zvtsec2", "ZVTSEC2", "Select * from ZVTSEC2 Order By CODTAB,CODNIV",               "CODTAB;CODNIV;ANOMES",        " - ZvtSec2",  Set::S23},
    {"zvtsec3", "ZVTSEC3", "Select * from ZVTSEC3 Order By CODTAB,CODNIV,CODDSP",        "CODTAB;CODNIV;CODDSP",        " - ZvtSec3",  Set::S},
    {"zvtcen",  "ZVTCEN",  "Select * from ZVTCEN Order By CODTAB,CODNIV",                "CODTAB;CODNIV",               " - ZvtCen",   Set::S},
    {"zvtcen2", "ZVTCEN2", "Select * from ZVTCEN2 Order By CODTAB,CODNIV",               "CODTAB;CODNIV;ANOMES",        " - ZvtCen2",  Set::S23},
    {"zvtcen3", "ZVTCEN3", "Select * from ZVTCEN3 Order By CODTAB,CODNIV,CODDSP",        "CODTAB;CODNIV;CODDSP",        " - ZvtCen3",  Set::S},
    {"zvtfol",  "ZVTFOL",  "Select * from ZVTFOL Order By CODFOL,MESREF",                "CODFOL;MESREF",               " - ZvtFol",   Set::S},
    {"zvtfol2", "ZVTFOL",  "Select * from ZVTFOL Order By CODFOL,MESREF",                "CODFOL;MESREF",               " - ZvtFol2",  Set::S},
    {"zvtbco",  "ZVTBCO",  "Select * from ZVTBCO Order By CODBAN",                       "CODBAN",                      " - ZvtBco",   Set::S},
    {"zvtage",  "ZVTAGE",  "Select * from ZVTAGE Order By CODBAN,CODAGE",                "CODBAN;CODAGE",               " - ZvtAge",   Set::S},
    {"zvtsin",  "ZVTSIN",  "Select * from ZVTSIN Order By CODSIN",                       "CODSIN",                      " - ZvtSin",   Set::S},
    {"zvtsin2", "ZVTSIN2", "Select * from ZVTSIN2 Order By CODSIN,CLASSE",               "CODSIN;CLASSE",               " - ZvtSin2",  Set::S23},
    {"zvtsin3", "ZVTSIN3", "Select * from ZVTSIN3 Order By CODSIN,CLASSE,ANOMES",        "CODSIN;CLASSE;ANOMES",        " - ZvtSin3",  Set::S23},
    {"zvtsin5", "ZVTSIN5", "Select * from ZVTSIN5 Order By CODSIN,CODDSP",               "CODSIN;CODDSP",               " - ZvtSin5",  Set::S},
    {"zvthor",  "ZVTHOR",  "Select * from ZVTHOR Order By CODHOR",                       "CODHOR",                      " - ZvtHor",   Set::S},
    {"zvtfun",  "ZVTFUN",  "Select * from ZVTFUN Order By CODFUN",                       "CODFUN",                      " - ZvtFun",   Set::S},
    {"zvtfun2", "ZVTFUN2", "Select * from ZVTFUN2 Order By CODFUN,ANOMES",               "CODFUN;ANOMES",               " - ZvtFun2",  Set::S23},
    {"zvtfun3", "ZVTFUN3", "Select * from ZVTFUN3 Order By CODFUN,ANOTRA,MESTRA",        "CODFUN;ANOTRA;MESTRA",        " - ZvtFun3",  Set::S},
    {"zvtcau",  "ZVTCAU",  "Select * from ZVTCAU Order By CODCAU",                       "CODCAU",                      " - ZvtCau",   Set::S},
    {"zvtcau2", "ZVTCAU2", "Select * From ZVTCAU2 Order By CODCAU,ANOMES",               "CODCAU;ANOMES",               " - ZvtCau2",  Set::S23},
    {"zvtsal",  "ZVTSAL",  "Select * from ZVTSAL Order By TABSAL,CODSAL",                "TABSAL;CODSAL",               " - ZvtSal",   Set::S},
    {"zvtsal2", "ZVTSAL2", "Select * from ZVTSAL2 Order By TABSAL, CODSAL, ANOMES",      "TABSAL;CODSAL;ANOMES",        " - ZvtSal2",  Set::S23},
    {"zvttbx",  "ZVTTBX",  "Select * from ZVTTBX Order By TABAUX,CODNIV",                "TABAUX;CODNIV",               " - ZvtTbx",   Set::S},
    {"zvttbx2", "ZVTTBX2", "Select * from ZVTTBX2 Order By TABAUX, CODNIV, ANOMES",      "TABAUX;CODNIV;ANOMES",        " - ZvtTbx2",  Set::S23},
    {"zvtben",  "ZVTBEN",  "Select * from ZVTBEN Order By CODTAB,GRUBEN,ANOMES,CODBEN",  "CODTAB;GRUBEN;CODBEN;ANOMES", " - ZVTBEN",   Set::S},
    {"zvtbas",  "ZVTBAS",  "Select * from ZVTBAS Order By CODBAS",                       "TABVER;CODBAS",               " - ZvtBas",   Set::S},
    {"zvtacu",  "ZVTACU",  "Select * from ZVTACU Order By CODACU",                       "TABVER;CODACU",               " - ZvtAcu",   Set::S},
    {"zvtcmp",  "ZVTCMP",  "Select * from ZVTCMP Order By CODCMP",                       "TABVER;CODCMP",               " - ZvtCmp",   Set::S},
    {"zvtats",  "ZVTATS",  "Select * from ZVTATS Order By GRUATS,ANOTRA,MESTRA",         "GRUATS;ANOTRA;MESTRA",        " - ZvtAts",   Set::S},
    {"zvtctc",  "ZVTCTC",  "Select * from ZVTCTC Order By CODCTC",                       "TABVER;CODCTC",               " - zvtctc",   Set::S},
    {"zvtctl",  "ZVTCTL",  "Select * from ZVTCTL Order By TABCNT,SEQUEN",                "TABCNT;SEQUEN",               " - zvtctl",   Set::S},
    {"zvtfer",  "ZVTFER",  "Select * from ZVTFER  Order By TABFER, DATFER",              "TABFER;DATFER",               " - ZvtFer",   Set::S},
};
// clang-format on

// "OK" without moving when the current row already has every key value;
// else the given operation.
Operation unlessCurrent(Operation then) {
    // The wrapped operation is captured by value, so the returned operation holds its own copy.
    return [then](Access& a) {
        // A pending row is cancelled first, so both the key comparison and the wrapped operation
        // start from the stored row.
        a.view.cancelPending();
        // Every key column of the view is compared with the key values; for zvtver2, keys {"0001",
        // "0100", ym} on a row holding exactly those three values answer OK with no requery.
        if (op::currentHas(a.view, a.view.def().keys, a.keys)) {
            a.answer(true);
            return;
        }
        // Otherwise the wrapped operation runs with the same Access, as if unlessCurrent were not
        // there.
        then(a);
    };
}

// The register's stored-procedure read: the third parameter's text.
Operation readRegister(ds::StoredProc& proc) {
    // The stored procedure is captured by reference, so the object passed to views() must outlive
    // every view that holds this operation.
    return [&proc](Access& a) {
        // The name is set and the call prepared again on every access, so the operation does not
        // depend on how the shared procedure was last set up.
        proc.setStoredProcName(QStringLiteral("LER_ZVTTAB"));
        proc.prepare();
        // Keys 0 and 1 are IDENTI and CODIGO, following the entry's key order.
        proc.setParam(0, a.key(0));
        proc.setParam(1, a.key(1));
        proc.execProc();
        // Only a.ret gets a value; a.answer is not called, and no row of the view is located or
        // moved.
        a.ret = proc.param(2);
    };
}

// A holiday by table and date, else the same day of the year 9999, which
// stands for every year.
Operation locateHoliday() {
    return [](Access& a) {
        ds::ClientDataSet& d = a.view.data();
        // Cancelling first discards a pending row before locate moves the cursor.
        d.cancel();
        // The key columns are joined as "TABFER;DATFER", the form locate takes for a multi-column
        // search.
        const QString columns = a.view.def().keys.join(QLatin1Char(';'));
        if (d.locate(columns, {a.key(0), a.key(1)})) {
            a.answer(true);
            return;
        }
        // Positions 6 to 9 hold the year, so "dd/mm/" followed by any four-digit year becomes
        // "dd/mm/9999"; a value of another length is left unchanged and then checked as a date.
        QString everyYear = a.key(1);  // "dd/mm/yyyy"
        if (everyYear.size() == 10) everyYear.replace(6, 4, QStringLiteral("9999"));
        // 29 February has no such date: no recurring holiday can match it.
        if (!QDate::fromString(everyYear, QStringLiteral("dd/MM/yyyy")).isValid()) {
            a.answer(false);
            return;
        }
        // The second search keeps the same TABFER, so a recurring holiday is found only within the
        // table that was asked for.
        a.answer(d.locate(columns, {a.key(0), everyYear}));
    };
}

// The codes and variants that set a view apart from the common ones.
void addOwnCodes(ViewDef& d, ds::StoredProc& zvproc) {
    // t is the table, not the name; zvtvrb and zvtvrb2 build their selects on ZVTVER and ZVTVER2.
    const QString& t = d.table;
    const QString name = d.name;
    if (name == QLatin1String("zvttab")) {
        // Only zvttab turns plainAnswersOk off.
        d.plainAnswersOk = false;
        d.operations[acesso::LeituraProcedimento] = readRegister(zvproc);
        const Operation group = op::requery(op::command(
            QStringLiteral("Select * from ZVTTAB Where IDENTI=:xIdeTab Order By IDENTI,CODIGO"),
            {{QStringLiteral("xIdeTab"), 0}}));
        // ReleituraChave and Restringe share one operation; both reread the rows whose IDENTI is
        // key 0, ordered by code.
        d.operations[acesso::ReleituraChave] = d.operations[acesso::Restringe] = group;
        d.operations[acesso::TabelaInteira] = op::defaultSelection();
    } else if (name == QLatin1String("zvtver") || name == QLatin1String("zvtvrb")) {
        // The three codes replaced below are the ones listed in noPrologue.
        d.noPrologue = {acesso::ReleituraChave, acesso::Restringe, acesso::TabelaInteira};
        d.operations[acesso::ReleituraChave] =
            op::requery(op::select(t, {{"TABVER", 0}, {"CODVER", 1}}), Answer::NotFoundIfEmpty);
        // Restringe binds only TABVER, which brings back every pay item of one table, ordered by
        // code.
        d.operations[acesso::Restringe] =
            op::requery(op::select(t, {{"TABVER", 0}}, "TABVER,CODVER"));
        d.operations[acesso::TabelaInteira] = op::defaultSelection();
    } else if (name == QLatin1String("zvtver2") || name == QLatin1String("zvtvrb2")) {
        const QString order = QStringLiteral("TABVER,CODVER,ANOMES");
        d.noPrologue = {acesso::ReleituraChave, acesso::VigenteComReleitura, acesso::Exclui,
                        acesso::Restringe, acesso::TabelaInteira};
        d.operations[acesso::ReleituraChave] = op::requery(
            op::select(t, {{"TABVER", 0}, {"CODVER", 1}, {"ANOMES", 2}}), Answer::NotFoundIfEmpty);
        // The ANOMES condition is "<=", so the read holds every version of the item up to the
        // year-month asked for; unlessCurrent skips the read when the current row already has all
        // three keys, and the 2 is the key position of ANOMES.
        d.operations[acesso::VigenteComReleitura] = unlessCurrent(op::restrictInForce(
            op::select(t, {{"TABVER", 0}, {"CODVER", 1}, {"ANOMES", 2, "<="}}, order), 2));
        // Exclui works on every version of one item, because its selection binds TABVER and CODVER
        // but not ANOMES.
        d.operations[acesso::Exclui] =
            op::wholeSelection(op::select(t, {{"TABVER", 0}, {"CODVER", 1}}, order));
        // By the same flag the zvtsin3 note relies on, an empty CODVER drops that condition, so
        // every item of table TABVER comes back.
        d.operations[acesso::Restringe] =
            op::requery(op::select(t, {{"TABVER", 0}, {"CODVER", 1, "=", true}}, order));
        d.operations[acesso::TabelaInteira] = op::defaultSelection();
    } else if (name == QLatin1String("zvtemp") || name == QLatin1String("zvtsin5")) {
        // zvtemp and zvtsin5 share one LinhaNoAnoMes built with nearestKey(1).
        d.operations[acesso::LinhaNoAnoMes] = op::nearestKey(1);
    } else if (name == QLatin1String("zvtemp2")) {
        d.noPrologue = {acesso::ReleituraChave};
        d.operations[acesso::ReleituraChave] =
            op::requery(op::select(t, {{"CODEMP", 0}, {"ANOMES", 1}}), Answer::NotFoundIfEmpty);
        // inForce is given CODEMP, the key column before ANOMES; zvtsal2 similarly passes TABSAL
        // and CODSAL, the columns before its ANOMES.
        d.operations[acesso::LinhaNoAnoMes] = op::inForce({QStringLiteral("CODEMP")});
    } else if (name == QLatin1String("zvtemp3")) {
        // The 2 equals the number of key columns of zvtemp3.
        d.operations[acesso::LinhaNoAnoMes] = op::exactKey(2);
    } else if (name == QLatin1String("zvtsin3")) {
        // Without TabelaInteira, all three values empty bring back the whole table.
        d.operations[acesso::Restringe] = op::requery(
            op::select(
                t, {{"CODSIN", 0, "=", true}, {"CLASSE", 1, "=", true}, {"ANOMES", 2, "=", true}},
                "CODSIN,CLASSE,ANOMES"),
            Answer::NotFoundIfEmpty);
    } else if (name == QLatin1String("zvtfol") || name == QLatin1String("zvtfol2")) {
        // An empty payroll month stands for "00".
        d.prepareKeys = [](QStringList& keys) {
            // Keys {"01", ""} become {"01", "00"}; a list with a single value is left alone.
            if (keys.size() > 1 && keys[1].isEmpty()) keys[1] = QStringLiteral("00");
        };
    } else if (name == QLatin1String("zvtsal")) {
        // zvtsal has two key columns, which matches the 2; the false is passed as is.
        d.operations[acesso::LinhaNoAnoMes] = op::nearestKey(2, false);
    } else if (name == QLatin1String("zvtsal2")) {
        d.operations[acesso::LinhaNoAnoMes] =
            op::inForce({QStringLiteral("TABSAL"), QStringLiteral("CODSAL")}, false);
    } else if (name == QLatin1String("zvtfer")) {
        // Localiza is replaced for zvtfer only, which adds the every-year fallback of
        // locateHoliday.
        d.operations[acesso::Localiza] = locateHoliday();
    }
}

}  // namespace

// zvproc is captured by reference in zvttab's LeituraProcedimento, so it must outlive any use of
// the returned definitions.
QList<ViewDef> views(ds::StoredProc& zvproc) {
    QList<ViewDef> defs;
    for (const Entry& e : kViews) {
        ViewDef d;
        d.name = QLatin1String(e.name);
        d.table = QLatin1String(e.table);
        d.command = QLatin1String(e.command);
        // columns() throws when a name has no column list, so every name in kViews needs an entry
        // in the columns table.
        d.fields = columns(d.name);
        // The index is derived from the command text while keys come from the entry, so their
        // orders can differ; zvtben's command orders ANOMES before CODBEN, but its keys put CODBEN
        // first.
        d.index = orderColumns(d.command);
        d.keys = QString::fromLatin1(e.keys).split(QLatin1Char(';'));
        d.tableKey = d.keys;
        d.suffix = QLatin1String(e.suffix);
        // Each view starts from its own copy of kStandard, and for S23 removeOne takes out Exclui
        // once.
        QList<int> codes = op::kStandard;
        if (e.set == Set::S23) codes.removeOne(acesso::Exclui);
        // The standard codes are added before addOwnCodes, so any code that addOwnCodes assigns
        // replaces the standard operation under that code.
        op::addStandard(d, {}, codes);
        addOwnCodes(d, zvproc);
        // defs keeps the order of kViews.
        defs << d;
    }
    return defs;
}

}  // namespace zv::zvdtab
