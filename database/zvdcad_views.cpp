// The views of the employee-register module: what each reads, its key, its
// access codes and their variants. Every value a selection takes is bound.
#include "database/zvdcad_views.h"
#include "database/fieldlist.h"
#include "database/operations.h"
#include "general/xxuger.h"
#include "platform/os/error.h"

namespace zv::zvdcad {

namespace {

using op::Answer;

// How a member answers the common codes (op::kStandard).
enum class Common {
    All,          // every common code
    Without23,    // the same without Exclui (a code outside the set)
    WholeDelete,  // Exclui deletes every row of the open selection
};

// One row of the view table: describe() turns each row into a ViewDef, and addOwnOperations then
// adds codes to single views, found by their name.
struct Member {
    const char* name;    // dataset name; the table is its upper case
    const char* keys;    // locate key: the values the access operation takes, in order
    const char* suffix;  // message for codes outside the set (empty: silent)
    // describe reads this twice, once to drop Exclui from the common codes and once to put the
    // whole-selection delete back for WholeDelete.
    Common common;
    bool cancelInMoves;   // Proximo to Ultimo cancel a pending row first
    bool cancelInLocate;  // Localiza cancels a pending row first
    const char* command;  // default command text
    // Column names, each with a width, parsed by fieldList into the view's fields.
    const char* columns;
};

// clang-format off
const Member kMembers[] = {
    {"zvccad", "CODEMP;CODCAD", "- ZvcCad", Common::All, true, true,
     "Select * from ZVCCAD Order By CODEMP,CODCAD",
     "CODEMP 6, CODCAD 12, NOMFUN 42, NOMCOM 70, ARQFOT 82, DATNAS 12, CODSEX 4, CODINS 4, "
     "ESTCIV 4, DATADM 12, DATCON 12, TIPADM 4, RELEMP 4, DEFFIS 4, CODRAC 4, PAGSIN 4, PAGREV 4, "
     "PAGCON 4, BANLIQ 7, AGELIQ 7, TIPCON 4, TIPPAG 4, CONLIQ 15, ANORES 6, MESRES 4, FOLRES 6, "
     "DATDEM 12, CAUDEM 5, EMICGD 4, REMCGD 17, EMIDRF 4, EMIRAI 4, EMISFP 4, TIPAVI 2, DATAVI 10, "
     "DIAAVI 4, VCTAVI 10, TFEEMP 4, TFECAD 10, TFEDAT 10, TFSEMP 4, TFSCAD 10, TFSDAT 10, "
     "DATTRF 10, SALFGT 15, PERCPL 8, FOLCPL 2, PERPAR 8, FOLPAR 2, TIPRES 2, TIPPRO 2, TRAPIS 2, "
     "PERRC1 8, FOLRC1 2, PGTRC1 10, PERRC2 8, FOLRC2 2, PGTRC2 10, DATOPC 10, ZERDEM 2"},
    {"zvccad2", "CODEMP;CODCAD;ANOMES;CODFOL", "- ZvcCad2", Common::Without23, true, true,
     "Select * from ZVCCAD2 Order By CODEMP,CODCAD,ANOMES,CODFOL",
     "CODEMP 6, CODCAD 12, ANOMES 10, CODFOL 6, IDENTI 42, CODVIN 4, CODCAT 4, PERPAG 4, "
     "TURTRA 4, CODSIN 6, FILIAD 4, CODHOR 6, QDRHOR 8, HORDIA 7, HORSEM 7, HORMES 8, CALINS 4, "
     "CALIRF 4, CALFGT 4, CALSIN 4, CALREV 4, CALCON 4, CAL13S 4, CALMEN 4, CODGPS 6, TIPPAG 4, "
     "DATTRF 12, CODGRU 6, VINRAI 4, CATSFP 4, OCOSFP 4, CALADT 4, CLASIN 6, INSALU 4, PERICU 4, "
     "ADINOT 4, ASSIDU 4, PRODUT 4, VTRANS 4, GRUATS 6, INIATS 12, ANOATS 4, MESATS 4, DSRSAL 2, "
     "RFXHEX 2, RFXCOM 2, INSALG 4, DEPSFA 4, DEPIRF 4"},
    {"zvcfun", "CODEMP;CODCAD;ANOMES;CODFOL", "- ZvcFun", Common::Without23, true, true,
     "Select * from ZVCFUN Order By CODEMP,CODCAD,ANOMES,CODFOL",
     "CODEMP 4 R, CODCAD 10 R, ANOMES 8 R, CODFOL 4 R, IDENTI 40, CODFUN1 8, DESFUN1 40, "
     "CODFUN2 8, DESFUN2 40, CODFUN3 8, DESFUN3 40, OBSERV 50"},
    {"zvclot", "CODEMP;CODCAD;ANOMES;CODFOL", "- ZvcLot", Common::Without23, true, true,
     "Select * from ZVCLOT Order By CODEMP,CODCAD,ANOMES,CODFOL",
     "CODEMP 4 R, CODCAD 10 R, ANOMES 8 R, CODFOL 4 R, IDENTI 40, CODDEP 4, CODSET 4, CODSEC 4, "
     "CODCCU 4, CODTOM 4, OBSERV 40"},
    {"zvcsal", "CODEMP;CODCAD;ANOMES;CODFOL", "- ZvcSal", Common::Without23, true, true,
     "Select * from ZVCSAL Order By CODEMP,CODCAD,ANOMES,CODFOL",
     "CODEMP 4 R, CODCAD 10 R, ANOMES 8 R, CODFOL 4 R, TIPAJU 2, DESAJU 18, IDENTI 40, TIPSL1 2, "
     "NIVSL1 8, VALSL1 15, TIPSL2 2, NIVSL2 8, VALSL2 15, TIPSL3 2, NIVSL3 8, VALSL3 15, "
     "OBSERV 50, TIPSLP 2, NIVSLP 8, VALSLP 15"},
    {"zvcres", "CODEMP;CODCAD;ANOMES;CODFOL", "- ZvcRes", Common::Without23, true, true,
     "Select * from ZVCRES Order By CODEMP,CODCAD,ANOMES,CODFOL",
     "CODEMP 4 R, CODCAD 10 R, ANOMES 8 R, CODFOL 4 R, DATDEM 10, CAUDEM 3, DATAVI 10, TIPAVI 2, "
     "TIPDIS 2, DATPAG 10, MAIREM 15, SALFGT 15, CODSAQ 2, CODSEF 2, CODCGD 2, REMCGD 15, "
     "REMFER 15, REMFEV 15, REM13S 15, REMULT 15, FGTANT 2, TOTDEV 15, VALDEP 15, LIQRES 15, "
     "INSACU 2, IRFACU 2, FGTACU 2, FOLBAS 2, PERBAS 8, FGBQUI 15, FGVQUI 15, FGVANT 15, "
     "FGB13S 15, FGV13S 15, FGB13A 15, FGV13A 15, FGBRES 15, FGVRES 15, FGBCTA 15, FGVCTA 15, "
     "FGBANT 15, FGBAVI 15, FGVAVI 15, ULTMCD 2, ULTRCD 15, PENMCD 2, PENRCD 15, ANTMCD 2, "
     "ANTRCD 15, TIPRES 2, TIPPRO 2, NUMLOT 4, REPVAG 2, DATHOM 10, FGTDIS 15, INDPEN 2, "
     "PERPEN 5, VALPEN 15, DEPBAN 2, QMSBHR 2"},
    {"zvcdoc", "CODEMP;CODCAD", "- ZvcDoc", Common::All, false, true,
     "Select * from ZVCDOC Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, NUMCAR 10, SERCAR 8, ESTCAR 2, VIACAR 2, DATCAR 10, NUMPIS 15, "
     "NUMCPF 15, NUMIDE 15, ORGIDE 8, DATIDE 10, NUMLIV 5, NUMFOL 3, NUMTIT 15, ZONTIT 5, "
     "SECTIT 5, SMLCER 15, SMLSER 6, SMLCAT 3, CARHAB 15, CATHAB 4, DATHAB 10, TIPSAN 5, "
     "NUMNIT 15, NFICHA 8, NUMCVT 20"},
    {"zvcend", "CODEMP;CODCAD", "- ZvcEnd", Common::All, false, true,
     "Select * from ZVCEND Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, LOGRAD 40, NUMERO 10, COMPLE 40, BAIRRO 40, CODCID 4, CIDADE 40, "
     "ESTADO 2, NUMCEP 6, CMPCEP 4, NUMDDD 4, TELEFO 15, E_MAIL 50, OBSERV 50"},
    {"zvccnj", "CODEMP;CODCAD", "- ZvcCnj", Common::All, false, true,
     "Select * from ZVCCNJ Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, DATCAS 10, NOMCON 40, DATNAS 10, CODSEX 2, CODNAC 2, DEPIRF 2, "
     "BNFCPA 2, NUMCPF 15"},
    {"zvccar", "CODEMP;CODCAD", "- ZvcCar", Common::All, false, true,
     "Select * from ZVCCAR Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, OLHOS 20, ALTURA 20, PELE 20, CABELO 20, PESO 10, SINAL1 40, "
     "SINAL2 40, OBSERV 40"},
    {"zvcdep", "CODEMP;CODCAD;SEQUEN", "- ZvcDep", Common::Without23, false, false,
     "Select * from ZVCDEP Order By CODEMP,CODCAD,SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, SEQUEN 4 R, NOMDEP 40, CODSEX 2, DATNAS 10, CODVIN 2, LOCNAS 40, "
     "TIPOSF 2, DATENT 10, DTBXSF 10, TIPOIR 2, DTBXIR 10, CARTOR 20, NUMREG 10, NUMLIV 10, "
     "NUMFOL 10, OBSERV 40, BNFCPA 2"},
    {"zvcnat", "CODEMP;CODCAD", "- ZvcNat", Common::All, false, true,
     "select * from ZVCNAT",
     "CODEMP 4 R, CODCAD 10 R, CODNAC 2, OBSERV 60, CODCID 4, CIDADE 40, ESTADO 2, NUMCEP 6, "
     "CMPCEP 4, NACPAI 2, NACMAE 2, NOMMAE 80, NOMPAI 80"},
    {"zvcpis", "CODEMP;CODCAD", "- ZvcPis", Common::All, false, true,
     "Select * from ZVCPIS Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, DATPIS 10, BANPIS 5, AGEPIS 5, OBSERV 40"},
    {"zvcest", "CODEMP;CODCAD", "- ZvcEst", Common::All, false, true,
     "Select * from ZVCEST Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, IDENTI 30, REGGER 20, NUMFIL 2, ANOCHE 4, NUMDEC 20, OBSERV 40, "
     "EHNATU 2"},
    {"zvcemp", "CODEMP;CODCAD;SEQUEN", "- ZvcEmp", Common::Without23, false, false,
     "Select * from ZVCEMP  Order By CODEMP,CODCAD,SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, SEQUEN 4 R, NOMEMP 40, ENDERE 40, NUMERO 10, COMPLE 30, "
     "BAIRRO 30, CIDADE 40, ESTADO 2, NUMCEP 10, FUNCAO 40, PERINI 10, PERFIN 10, OBSERV 40"},
    {"zvcfix", "CODEMP;CODCAD;SEQUEN", "- ZvcFix", Common::WholeDelete, false, false,
     "Select * from ZVCFIX Order By CODEMP,CODCAD,SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, SEQUEN 4 R, CODVER 4, NOMVER 40, VALINI 10, VALFIN 10, QUAVER 9, "
     "PREVER 15, VALVER 15, PERVER 9, IDENTI 10, REAINI 2, REAFIN 2"},
    {"zvcexp", "CODEMP;CODCAD;SEQUEN", "- ZvcExp", Common::WholeDelete, false, false,
     "Select * from ZVCEXP Order By CODEMP,CODCAD,SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, SEQUEN 4 R, IDENTI 40, DATINI 10, DATFIN 10, QUADIA 4, "
     "OBSERV 40, DATPRO 10, OBSPRO 40, QUAPRO 4"},
    {"zvcafa", "CODEMP;CODCAD;SEQUEN", "- ZvcAfa", Common::WholeDelete, false, false,
     "Select * from ZVCAFA Order By CODEMP,CODCAD,SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, SEQUEN 4 R, IDENTI 40, DATINI 10, DATFIN 10, DIAEMP 2, CODSIT 2, "
     "MOTIVO 40, OBSERV 40, SFPAFA 2, RAIAFA 2"},
    {"zvcexa", "CODEMP;CODCAD;SEQUEN", "- ZvcExa", Common::WholeDelete, false, false,
     "Select * from ZVCEXA Order By CODEMP,CODCAD,SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, SEQUEN 4 R, DATEXA 10, IDENTI 40, DESCR1 40, DESCR2 40, "
     "OBSER1 40, OBSER2 40"},
    {"zvcpro", "CODEMP;CODCAD;DATPRO;SEQPRO", "- ZvcPro", Common::WholeDelete, false, true,
     "Select * from ZVCPRO Order By CODEMP,CODCAD,DATPRO",
     "CODEMP 4 R, CODCAD 10 R, DATPRO date R, SEQPRO 2 R, CODPRO 4, IDENTI 250, PROTU1 250, "
     "PROTU2 250, PROTU3 250, PROTU4 250"},
    {"zvcpre", "CODEMP;CODCAD;CODPRC;ANOMES", "- ZvcPre", Common::WholeDelete, false, false,
     "Select * from ZVCPRE Order By CODEMP,CODCAD,CODPRC,ANOMES",
     "CODEMP 4 R, CODCAD 10 R, CODPRC 4 R, ANOMES 8 R, NOMPRC 40, QUAPRC 15, VALPRC 15, "
     "OBSPRC 40, REATIP 2"},
    {"zvcben", "CODEMP;CODCAD;CODBEN;ANOMES", "- ZvcBen", Common::WholeDelete, false, false,
     "Select * from ZVCBEN Order By CODEMP,CODCAD,ANOMES,CODBEN",
     "CODEMP 4 R, CODCAD 10 R, CODBEN 4 R, ANOMES 8 R, NOMBEN 40, BENUTE 2, BENSAB 2, BENDOM 2, "
     "BENFER 2, BENMES 3, TIPBEN 2, TIPOPE 2, OBSERV 50, BENBLQ 2"},
    {"zvcfer", "CODEMP;CODCAD;ANOREF;SEQUEN", "- ZvcFer", Common::WholeDelete, false, false,
     "Select * from ZVCFER Order By CODEMP,CODCAD, ANOREF, SEQUEN",
     "CODEMP 4 R, CODCAD 10 R, ANOREF 4 R, SEQUEN 4 R, INIAQU 10, FINAQU 10, DIAFER 5, DIAABO 5, "
     "DIAGOZ 5, DIALIC 5, INIGOZ 10, FINGOZ 10, INIABO 10, FINABO 10, INILIC 10, FINLIC 10, "
     "DATAVI 10, SOLABO 10, DATPAG 10, PREINI 10, PREFIN 10, VCTFER 10, NUMFAL 5, SITUAC 12, "
     "PERCAL 8, MEDHRS 9, VALHRS 15, MEDVAL 15, PER13S 8, BASFER 15, BASABO 15, BASLIC 15, "
     "DOBRAR 2, ABONAF 2, TIPFER 2, TIPPRO 2, NUMLOT 4, COLFOL 2, COLPER 8, COLREG 2, "
     "DATRET 10, NAOFER 60, CHKDBR 2"},
    {"zvcgru", "CODGRU", "", Common::All, true, true,
     "Select * from ZVCGRU Order By CODGRU",
     "CODGRU 4 R, DESCRI 40, CODVIN 2, CODCAT 2, PERPAG 2, TURTRA 2, CALINS 2, CALFGT 2, "
     "CALIRF 2, CALADT 2, CAL13S 2, CODGPS 4, EMIRAI 2, VINRAI 2, EMISFP 2, CATSFP 2, OCOSFP 2, "
     "DIVSAL 2, EMICGD 2, EMIDRF 2, INSALU 2, PERICU 2, ADINOT 2, ASSIDU 2, PRODUT 2, VTRANS 2"},
    {"zvcdsp", "CODEMP;CODCAD;CODDSP", "- ZvcDsp", Common::All, false, true,
     "Select * from ZVCDSP Order By CODEMP,CODCAD",
     "CODEMP 4 R, CODCAD 10 R, CODDSP 4 R, CONTEU 50"},
    {"zvcsin", "CODEMP;CODCAD;ANOMES;CODFOL;CODVER", "", Common::All, true, true,
     "Select * from ZVCSIN Order By CODEMP,CODCAD,ANOMES,CODFOL,CODVER",
     "CODEMP 4 R, CODCAD 10 R, ANOMES 8 R, CODFOL 4 R, CODVER 4 R, NOMVER 40, VALVER 15, "
     "DATDES 10, CODSIN 4, NOMSIN 50, CLASIN 4, NOMCLA 30"},
};
// clang-format on

ViewDef describe(const Member& m) {
    // Starts from the ViewDef defaults, so every member applies posts and deletes at once and does
    // not apply on close.
    ViewDef d;
    d.name = QString::fromLatin1(m.name);
    // The table name is the dataset name in upper case, so "zvccad2" reads and writes ZVCCAD2; the
    // command names its table separately.
    d.table = d.name.toUpper();
    d.command = QString::fromLatin1(m.command);
    d.fields = fieldList(QString::fromLatin1(m.columns));
    // Rows stay in memory in the order of the key, so that locate and nearest
    // key search the index: the benefits' read order (ANOMES before CODBEN)
    // and the birth places' (none) do not show there.
    d.index = d.keys = QString::fromLatin1(m.keys).split(QLatin1Char(';'));
    // An empty suffix makes codes outside the set silent: zvcgru and zvcsin have one, while zvccad
    // gives the code followed by "- ZvcCad".
    d.suffix = QString::fromLatin1(m.suffix);
    d.silentUnknown = d.suffix.isEmpty();
    // A copy of the common list; both Without23 and WholeDelete lose Exclui here, and WholeDelete
    // members get it back only from the line below.
    QList<int> codes = op::kStandard;
    if (m.common != Common::All) codes.removeOne(acesso::Exclui);
    // The cancel flags come from the member; zvcdep, for example, has both false, so neither moves
    // nor Localiza cancel a pending row first.
    op::addStandard(d,
                    {.ends = op::Ends::Guarded,
                     .cancelInMoves = m.cancelInMoves,
                     .cancelInLocate = m.cancelInLocate},
                    codes);
    // The cancel before the delete loop drops a pending row in any state.
    if (m.common == Common::WholeDelete) d.operations[acesso::Exclui] = op::wholeSelection();
    return d;
}

// The order shared by the contract, function, unit and salary histories in their company
// selections.
const QString kHistoryOrder = QStringLiteral("CODEMP,CODCAD,ANOMES,CODFOL");

// Replaces a standard operation so that the code changes nothing and leaves the answer as passed.
Operation nothing() {
    return [](Access&) {};
}

// The dated entries take their date as text and read it with the system's
// date reader; the dataset holds it as "dd/mm/yyyy", so "1/2/2004" finds and
// stores 01/02/2004. A text that is no date raises the reader's error.
Operation withDate(int arg, Operation inner) {
    // Captures arg and inner by value, so the wrapped operation is the one in the map when
    // withDate is called.
    return [=](Access& a) {
        a.keys[arg] = leData(a.key(arg)).toString(QStringLiteral("dd/MM/yyyy"));
        inner(a);
    };
}

// The operations of the members beyond the common codes.
void addOwnOperations(QList<ViewDef>& defs) {
    // Finds a described view by name; a name not in kMembers throws Error, so a misspelt name
    // fails while the views are built instead of changing nothing.
    const auto def = [&](const char* name) -> ViewDef& {
        for (ViewDef& d : defs)
            if (d.name == QLatin1String(name)) return d;
        throw Error(QStringLiteral("View '%1' not described").arg(QLatin1String(name)));
    };

    ViewDef& cad = def("zvccad");
    // zvccad's key has two columns, CODEMP and CODCAD.
    cad.operations[acesso::LinhaNoAnoMes] = op::nearestKey(2);
    // Restringe reads only the company from key 0 and answers not found when no row comes back; it
    // skips the prologue, so the view is not opened on the whole table first.
    cad.operations[acesso::Restringe] = op::requery(
        op::select("ZVCCAD", {{"CODEMP", 0}}, "CODEMP,CODCAD"), Answer::NotFoundIfEmpty);
    // TabelaInteira replaces the selection with every row of the table, in key order.
    cad.operations[acesso::TabelaInteira] =
        op::requery(op::command("Select * from ZVCCAD Order by CODEMP,CODCAD"));
    cad.noPrologue = {acesso::Restringe};

    // The contract history is kept to one company at a time (Restringe,
    // VigenteComReleitura); the row in force compares the employee only, as
    // the selection holds one company.
    ViewDef& cad2 = def("zvccad2");
    // One company's contract rows, with CODEMP bound from key 0; VigenteComReleitura reselects
    // with it.
    const auto companyRows = op::select("ZVCCAD2", {{"CODEMP", 0}}, kHistoryOrder);
    cad2.operations[acesso::LinhaNoAnoMes] = op::inForce({"CODCAD"});
    // Passes the company column, the one-company selection and the compared column; the code runs
    // without the prologue.
    cad2.operations[acesso::VigenteComReleitura] =
        op::reselectInForce("CODEMP", companyRows, {"CODCAD"});
    cad2.operations[acesso::IncluiComChave] = op::insertWithKey(2);
    // An empty company leaves its condition out like an empty employee code,
    // so no value pair builds an invalid command.
    cad2.operations[acesso::Restringe] =
        op::requery(op::select("ZVCCAD2",
                               {{.column = "CODEMP", .arg = 0, .optional = true},
                                {.column = "CODCAD", .arg = 1, .optional = true}},
                               kHistoryOrder),
                    Answer::NotFoundIfEmpty);
    // Unlike the other selection codes of this view, TabelaInteira goes through the prologue.
    cad2.operations[acesso::TabelaInteira] =
        op::requery(op::command("Select * from ZVCCAD2 Order by CODEMP,CODCAD"));
    cad2.noPrologue = {acesso::LeituraProcedimento, acesso::VigenteComReleitura, acesso::Restringe};

    // The three histories restrict to one company with an optional employee: Restringe with CODEMP
    // "0001" and an empty CODCAD reads all of that company's rows.
    for (const char* name : {"zvcfun", "zvclot", "zvcsal"}) {
        ViewDef& h = def(name);
        h.operations[acesso::Restringe] = op::requery(
            op::select(h.table, {{"CODEMP", 0}, {.column = "CODCAD", .arg = 1, .optional = true}},
                       kHistoryOrder));
        h.noPrologue = {acesso::LeituraProcedimento, acesso::Restringe, acesso::TabelaInteira};
    }
    // zvcfun's TabelaInteira goes back to the default selection, while zvclot and zvcsal keep it
    // to the company in key 0.
    def("zvcfun").operations[acesso::TabelaInteira] = op::defaultSelection();
    for (const char* name : {"zvclot", "zvcsal"}) {
        ViewDef& h = def(name);
        h.operations[acesso::TabelaInteira] =
            op::requery(op::select(h.table, {{"CODEMP", 0}}, kHistoryOrder));
    }

    ViewDef& fer = def("zvcfer");
    // Every condition is optional, so an empty value drops that condition as in the contract
    // history; NotFoundIfEmpty answers not found when no row matches.
    fer.operations[acesso::Restringe] =
        op::requery(op::select("ZVCFER",
                               {{.column = "CODEMP", .arg = 0, .optional = true},
                                {.column = "CODCAD", .arg = 1, .optional = true},
                                {.column = "ANOREF", .arg = 2, .optional = true, .zero = "0000"},
                                {.column = "SEQUEN", .arg = 3, .optional = true, .zero = "0000"}},
                               "CODEMP,CODCAD,ANOREF,SEQUEN"),
                    Answer::NotFoundIfEmpty);
    // Only the company condition is used, and it is optional, so an empty company reads every
    // vacation row in key order.
    fer.operations[acesso::TabelaInteira] =
        op::requery(op::select("ZVCFER", {{.column = "CODEMP", .arg = 0, .optional = true}},
                               "CODEMP,CODCAD,ANOREF,SEQUEN"));
    fer.noPrologue = {acesso::Restringe, acesso::TabelaInteira};

    // Exclui empties the employee's union rows and leaves the view on that
    // employee's (now empty) selection; ReleituraChave, Restringe and
    // TabelaInteira do nothing at all.
    ViewDef& sin = def("zvcsin");
    // Deletes every row of the selection built from keys 0 and 1, whatever the year-month, payroll
    // and event keys hold.
    sin.operations[acesso::Exclui] =
        op::wholeSelection(op::select("ZVCSIN", {{"CODEMP", 0}, {"CODCAD", 1}}, "CODEMP,CODCAD"));
    for (int code : {acesso::ReleituraChave, acesso::Restringe, acesso::TabelaInteira})
        sin.operations[code] = nothing();
    // Without the prologue these four codes do not open the view, so the three that do nothing
    // touch neither the dataset nor the answer.
    sin.noPrologue = {acesso::ReleituraChave, acesso::Exclui, acesso::Restringe,
                      acesso::TabelaInteira};

    // withDate wraps whatever is in the map at this point, so these lines must follow describe's
    // standard codes; an empty inner function would throw std::bad_function_call when called. Key
    // 2 is DATPRO in CODEMP;CODCAD;DATPRO;SEQPRO.
    ViewDef& pro = def("zvcpro");
    pro.operations[acesso::Localiza] = withDate(2, pro.operations[acesso::Localiza]);
    pro.operations[acesso::IncluiComChave] = withDate(2, pro.operations[acesso::IncluiComChave]);

    // Prices are kept for every company at once: the row in force compares
    // the company too, so a price never moves to another company's employee.
    def("zvcpre").operations[acesso::LinhaNoAnoMes] = op::inForce({"CODEMP", "CODCAD", "CODPRC"});

    // zvcgru's key has one column, CODGRU.
    def("zvcgru").operations[acesso::LinhaNoAnoMes] = op::nearestKey(1);
}

}  // namespace

// Describes every member in table order, then adds the views' own operations; that order matters,
// because addOwnOperations overwrites and wraps what describe installed.
QList<ViewDef> views() {
    QList<ViewDef> defs;
    for (const Member& m : kMembers)
        defs << describe(m);
    addOwnOperations(defs);
    return defs;
}

}  // namespace zv::zvdcad
