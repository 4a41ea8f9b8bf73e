// The views of the date-effective parameter tables: what each reads, its
// key, its access codes and their variants. Every value a selection takes is
// bound.
#include "database/fieldlist.h"
#include "database/operations.h"
#include "database/zvdtab2.h"

namespace zv {

namespace {

using op::Style;
using op::Undo;

// A view named after its table in lower case; its rows are in key order.
ViewDef tableView(const QString& table, const QString& command, const QString& columns,
                  const QStringList& keys, const QString& suffix) {
    // Only the identifying parts are filled here; each caller then adds its access codes and any
    // prepareKeys.
    ViewDef d;
    // For example, table ZVTSEL2 gives the view name zvtsel2.
    d.name = table.toLower();
    d.table = table;
    d.command = command;
    d.fields = fieldList(columns);
    // Index and keys get the same list, so for ZVTFPA both are CDFPAS then ANOMES, the order of
    // its default command's Order By.
    d.index = d.keys = keys;
    d.suffix = suffix;
    return d;
}

// Used by every view here except zvtfpa, zvtter and zvtrsp.
const Style kEditingUndo{.undo = Undo::DeleteOnlyWhileEditing};
// The contribution views: their locate and moves keep a pending row.
const Style kKeepPending{.cancelInMoves = false, .cancelInLocate = false};

// The group of a selection list or classification is one character: the
// first of the value passed.
void groupFirstCharacter(QStringList& keys) {
    // An empty list is left as it is; keys {"AB", "0001"} become {"A", "0001"}, matching the
    // declared width 1 of GRUREL.
    if (!keys.isEmpty()) keys[0] = keys[0].left(1);
}

ViewDef zvtinsDef() {
    // Each column reads "NAME width [R]"; ANOMES, the only key, is the only column marked R.
    ViewDef d = tableView(
        "ZVTINS", "Select * from ZVTINS Order By ANOMES",
        "ANOMES 8 R, SALMIN1 15, SALMIN2 15, SALMIN3 15, FXSFA1 15, VLSFA1 15, FXSFA2 15, "
        "VLSFA2 15, FXSFA3 15, VLSFA3 15, FXINS1 15, PRINS1 6, FXINS2 15, PRINS2 6, FXINS3 15, "
        "PRINS3 6, FXINS4 15, PRINS4 6, FXINS5 15, PRINS5 6, SAT15A 6, SAT20A 6, SAT25A 6, "
        "VALAUX1 15, VALAUX2 15, VALAUX3 15, VALAUX4 15, VALAUX5 15, VALAUX6 15",
        {"ANOMES"}, "- ZvtIns");
    // The standard codes are added before the specific assignment, so whatever addStandard put
    // under LinhaNoAnoMes, the assignment below decides it.
    op::addStandard(d, kEditingUndo);
    // Key 0 binds :xAnoMes and only rows at or before it are read, in ascending ANOMES; with one
    // row before the key's year-month and one after it, only the earlier row qualifies.
    d.operations[acesso::LinhaNoAnoMes] = op::restrictInForce(op::command(
        "Select * from ZVTINS Where ANOMES<=:xAnoMes Order By ANOMES", {{"xAnoMes", 0}}));
    return d;
}

ViewDef zvtirfDef() {
    ViewDef d = tableView(
        "ZVTIRF", "Select * from ZVTIRF Order By ANOMES",
        "ANOMES 8 R, VALDEP 15, VALAPO 15, FXIRF1 15, PRIRF1 6, DEIRF1 15, FXIRF2 15, PRIRF2 6, "
        "DEIRF2 15, FXIRF3 15, PRIRF3 6, DEIRF3 15, FXIRF4 15, PRIRF4 6, DEIRF4 15, FXIRF5 15, "
        "PRIRF5 6, DEIRF5 15, VALAUX1 15, VALAUX2 15, VALAUX3 15, VALAUX4 15, VALAUX5 15, "
        "VALAUX6 15",
        {"ANOMES"}, "- ZvtIrf");
    op::addStandard(d, kEditingUndo);
    // This is the same at-or-before read as zvtins, but under VigenteComReleitura, so callers of
    // the two band tables use different access codes.
    d.operations[acesso::VigenteComReleitura] = op::restrictInForce(op::command(
        "Select * from ZVTIRF Where ANOMES<=:xAnoMes Order By ANOMES", {{"xAnoMes", 0}}));
    return d;
}

ViewDef zvtfpaDef() {
    ViewDef d = tableView("ZVTFPA", "Select * from ZVTFPA Order By CDFPAS,ANOMES",
                          "CDFPAS 4 R, ANOMES 6 R, CODFPA 4, PEREMP 5, PERDIR 5, PERAUT 5",
                          {"CDFPAS", "ANOMES"}, "- ZvtFpa");
    // Only these four navigation codes are added, not the whole standard set, so zvtfpa and zvtter
    // have no standard Exclui; both keep a pending row through these moves.
    op::addStandard(d, kKeepPending,
                    {acesso::Localiza, acesso::Anterior, acesso::Primeiro, acesso::Ultimo});
    // Only later rows: the class's earliest row, with "999999" in place of the year-month.
    d.operations[acesso::VigenteComReleitura] = op::restrictInForce(
        op::command("Select * from ZVTFPA Where CDFPAS=:xCodFpa and   ANOMES<=:xAnoMes Order By "
                    "CODFPA,ANOMES",
                    {{"xCodFpa", 0}, {"xAnoMes", 1}}),
        1);
    return d;
}

ViewDef zvtterDef() {
    // Rows are ordered by class, entity and year-month, so each entity's versions within a class
    // sit together.
    ViewDef d = tableView("ZVTTER", "Select * from ZVTTER Order By CDFPAS,CODTER, ANOMES",
                          "CDFPAS 4 R, CODTER 4 R, ANOMES 6 R, PERTER 5",
                          {"CDFPAS", "CODTER", "ANOMES"}, "- ZvtTer");
    op::addStandard(d, kKeepPending,
                    {acesso::Localiza, acesso::Anterior, acesso::Primeiro, acesso::Ultimo});
    // CDFPAS, CODTER and ANOMES bind keys 0, 1 and 2; the 2 after the command is the position of
    // ANOMES, as the 1 is for zvtfpa's ANOMES.
    d.operations[acesso::VigenteComReleitura] = op::restrictInForce(
        op::command("Select * from ZVTTER Where CDFPAS=:xCodFpa and   CODTER=:xCodter and   "
                    "ANOMES<=:xAnoMes Order By CDFPAS,CODTER,ANOMES",
                    {{"xCodFpa", 0}, {"xCodter", 1}, {"xAnoMes", 2}}),
        2, false);
    return d;
}

ViewDef zvtindDef() {
    // The index table has no year-month key; it takes only the standard codes.
    ViewDef d = tableView("ZVTIND", "Select * from ZVTIND Order By INDICE",
                          "INDICE 10 R, DESCRI 40", {"INDICE"}, "- ZvtInd");
    op::addStandard(d, kEditingUndo);
    return d;
}

ViewDef zvtimpDef() {
    // Built the same way as zvtind: one key and the standard codes only.
    ViewDef d =
        tableView("ZVTIMP", "Select * from ZVTIMP Order By IMPCFG",
                  "IMPCFG 6 R, DESCRI 30, IMPRE0 80, IMPRE1 80, IMPRE2 80, IMPRE3 80, IMPRE4 80",
                  {"IMPCFG"}, "- ZvtImp");
    op::addStandard(d, kEditingUndo);
    return d;
}

// A list kept per group (GRUREL): Restringe selects one group, TabelaInteira
// the whole table.
ViewDef groupView(const QString& table, const QString& command, const QString& columns,
                  const QStringList& keys, const QString& suffix, const QString& group) {
    ViewDef d = tableView(table, command, columns, keys, suffix);
    // Applies the one-character cut to GRUREL for every group view.
    d.prepareKeys = groupFirstCharacter;
    op::addStandard(d, kEditingUndo);
    // Restringe rereads only the group in key 0, bound to :xGruRel; TabelaInteira goes back to the
    // view's default selection of every group.
    d.operations[acesso::Restringe] = op::requery(op::command(group, {{"xGruRel", 0}}));
    d.operations[acesso::TabelaInteira] = op::defaultSelection();
    return d;
}

ViewDef zvtselDef() {
    // The keys are GRUREL then CODSEL, the two values acessa_zvtsel passes.
    return groupView("ZVTSEL", "Select * from ZVTSEL Order By GRUREL,CODSEL",
                     "GRUREL 1 R, CODSEL 4 R, DESSEL 80", {"GRUREL", "CODSEL"}, "- ZvtSel",
                     "Select * from ZVTSEL Where GRUREL=:xGruRel Order By GRUREL,CODSEL");
}

ViewDef zvtsel2Def() {
    ViewDef d = tableView("ZVTSEL2", "Select * from ZVTSEL2 Order By GRUREL,CODSEL,SEQSEL",
                          "GRUREL 1 R, CODSEL 4 R, SEQSEL 4 R, DESSEL 80",
                          {"GRUREL", "CODSEL", "SEQSEL"}, "- ZvtSel2");
    // This view is set up like a group view, but it has its own Exclui, Restringe and
    // TabelaInteira below.
    d.prepareKeys = groupFirstCharacter;
    op::addStandard(d, kEditingUndo);
    // One selection by group and list code serves both Exclui and Restringe, so both act on the
    // rows of one list.
    const SelectBuilder selection = op::command(
        "Select * from ZVTSEL2 Where GRUREL=:xGruRel And   CODSEL=:xCodSel Order By "
        "GRUREL,CODSEL,SEQSEL",
        {{"xGruRel", 0}, {"xCodSel", 1}});
    d.operations[acesso::Exclui] = op::wholeSelection(selection);
    d.operations[acesso::Restringe] = op::requery(selection);
    // TabelaInteira brings back the group's rows, not the whole table.
    d.operations[acesso::TabelaInteira] = op::requery(
        op::command("Select * from ZVTSEL2 Where GRUREL=:xGruRel Order By GRUREL,CODSEL,SEQSEL",
                    {{"xGruRel", 0}}));
    return d;
}

ViewDef zvtclaDef() {
    // Built exactly like zvtsel, with the same group cut, codes and undo style.
    return groupView("ZVTCLA", "Select * from ZVTCLA Order By GRUREL,CODCLA",
                     "GRUREL 1 R, CODCLA 4 R, DESCLA 60, CAMPO1 8, ORDEM1 1, CAMPO2 8, ORDEM2 1, "
                     "CAMPO3 8, ORDEM3 1, CAMPO4 8, ORDEM4 1, CAMPO5 8, ORDEM5 1, CAMPO6 8, "
                     "ORDEM6 1, CLATOT 1, CLAQUE 1",
                     {"GRUREL", "CODCLA"}, "- ZvtCla",
                     "Select * from ZVTCLA Where GRUREL=:xGruRel Order By GRUREL,CODCLA");
}

ViewDef zvtrspDef() {
    ViewDef d = tableView(
        "ZVTRSP", "Select * from ZVTRSP Order By CODRSP",
        "CODRSP 4 R, IDENTI 40, TIPINS 2, NUMINS 20, RAZSOC 40, ENDERE 40, BAIRRO 40, CODCID 4, "
        "CIDADE 40, ESTADO 2, NUMCEP 6, CMPCEP 4, NUMDDD 4, NUMTEL 10, NUMRAM 6, CONTAT 40, "
        "E-MAIL 40, CNVCGE 8",
        {"CODRSP"}, "- ZvtRsp");
    // With no style and no code list, zvtrsp takes addStandard's defaults, unlike every other view
    // here.
    op::addStandard(d);
    // ReleituraChave rereads the single row of the code in key 0 and answers not found when no row
    // comes back.
    d.operations[acesso::ReleituraChave] =
        op::requery(op::command("Select * from ZVTRSP Where CODRSP=:XCodRsp", {{"xCodRsp", 0}}),
                    op::Answer::NotFoundIfEmpty);
    return d;
}

}  // namespace

// Each call builds a new list; the constructor moves its entries into the module in this order.
QList<ViewDef> Tzvmtab2::viewDescriptors() {
    return {zvtinsDef(), zvtirfDef(), zvtfpaDef(),  zvtterDef(), zvtindDef(),
            zvtimpDef(), zvtselDef(), zvtsel2Def(), zvtclaDef(), zvtrspDef()};
}

}  // namespace zv
