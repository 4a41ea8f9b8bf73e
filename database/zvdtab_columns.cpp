// The columns every view of the code-table module declares, in the order the
// views declare them.
#include <QHash>

#include "database/fieldlist.h"
#include "database/zvdtab_views.h"
#include "platform/os/error.h"

namespace zv::zvdtab {

namespace {

struct Columns {
    const char* views;  // the views that declare them, separated by blanks
    const char* list;   // "NAME width [R]", separated by commas
};

const Columns kColumns[] = {
    // Code-table register: one row per code table of a group.
    {"zvttab", "IDENTI 6 R, CODIGO 10 R, DESCRI 80"},
    // Pay items.
    {"zvtver", "TABVER 4 R, CODVER 4 R, NOMVER 50"},
    // Pay items, the second view.
    {"zvtvrb", "TABVER 6, CODVER 6, TIPVER 4, NOMVER 52, VERTIP 4, INCCTC 302"},
    // Pay-item history by year-month.
    {"zvtvrb2",
     "TABVER 4 R, CODVER 4 R, ANOMES 8 R, TIPVER 2, ROTINA 6, VERREF 4, IDENT1 10, IDENT2 10, "
     "IDENT3 10, PERCEN 15, BASQUA 40, BASPRE 40, BASVAL 40, VLRQTD 15, BASSEL 30, OPESEL 2, "
     "RSTSEL 15, TIPLIM 2, LIMMIN 15, LIMMAX 15, TRACEN 2, TIPINF 2, PORSIT 20, CALFOL 20, CALGRU "
     "20, CALSIN 30, CALSIT 20, CALVIN 20, CALCAT 20, CALTUR 20, CALPER 20, VARACU 4, PROADM 2, "
     "PROMES 2, CMPPRO 7, PRODEM 2, INCBAS 300, INCCMP 300, INCACU 300, ORDCAL 6, DEDIRF 2, DEDIRS "
     "2, DEDIRD 2, DEDATI 2, CUSTOS 2, CALMES 20"},
    // Companies.
    {"zvtemp",
     "CODEMP 4 R, NOMINT 30, RAZSOC 50, ENDERE 40, NUMERO 10, COMPLE 30, BAIRRO 30, CODCID 4, "
     "CIDADE 40, ESTADO 2, NUMCEP 6, CMPCEP 4, NUMDDD 4, TELEFO 15, ENDNET 50, TIPINS 2, NUMINS "
     "20, NUMCEI 20, INSEST 20, OUTINS 20, RESNOM 40, RESDO1 20, RESDO2 20, RESFO1 20, RESFO2 20, "
     "ATIINI 10, ATIFIN 10, ATICOD 10, ATIDES 40, DATPAR 10, REGLIV 10, ARQLOG 80, BANLIQ 4, "
     "AGELIQ 5, CTALIQ 15, CONVEN 20, DIADEB 2, EXPLIQ 2, NIVCNT 20, LOGALT 6, LOGLAR 6, CONVE2 "
     "20, MATRIZ 8, CTRFIC 2, NUMFIC 8, CTRPRT 2, NUMPRT 8, SABUTE 2, NOMENT 20, OBSERV 150, "
     "INSMUN 14, CONTAB 2"},
    // Company settings from a year-month on.
    {"zvtemp2",
     "CODEMP 4 R, ANOMES 8 R, EMPSIM 2, MICEMP 2, PEQPOR 2, PARPAT 2, SFPGER 2, SFPBAN 4, SFPAGE "
     "5, SFPCON 20, SFPREC 4, SFPTPR 2, SFPQUE 2, SFPEMP 2, SFPGRU 4, RAIGER 2, RAINJR 6, RAIMUN "
     "10, RAIDTB 2, RAIGRU 4, RAIPRT 2, GPSGER 2, GPSQUE 2, GPSPGT 4, GPSFPA 4, GPSTER 4, GPSACI "
     "4, GPSGRU 4, CGDGER 2, CGDGRU 4, TABSAL 4, TABVER 4, TABBEN 4, TABCFG 4, TABCNT 4, TABFER 4, "
     "TABORG 4, TABTOM 4, ALTEND 1, ALTATI 1, FILANT 6, DRFGER 2, DRFGRU 4, CUSTOS 2, PERPIS 4, "
     "BLQMST 2, DTBINS 2, REGIRF 2, IRADTO 2, CALPRV 2, DSTFER 2, CALADT 2, ESPPRV 2, GPSFAP 8"},
    // Numbered description lines of a company.
    {"zvtemp3", "CODEMP 4 R, CODDSP 4 R, CONTEU 50"},
    // Organisation levels: service takers, departments (two sets of views), sectors,
    // sections and cost centres.
    {"zvttom zvtdep zvtorg zvtset zvtsec zvtcen",
     "CODTAB 4 R, CODNIV 4 R, NOMINT 30, RAZSOC 50, ENDERE 40, NUMERO 10, COMPLE 30, BAIRRO 30, "
     "CODCID 4, CIDADE 40, ESTADO 2, NUMCEP 6, CMPCEP 4, NUMDDD 4, TELEFO 15, TIPINS 2, NUMINS 20, "
     "NUMCEI 20, INSEST 20, OUTINS 20, NIVCNT 20, MATRIZ 8"},
    // Their history by year-month.
    {"zvttom2 zvtdep2 zvtorg2 zvtset2 zvtsec2 zvtcen2",
     "CODTAB 4 R, CODNIV 4 R, ANOMES 8 R, SFPREC 4, GPSPGT 4, GPSFPA 4, GPSTER 4, GPSACI 4, TABCNT "
     "4, TABFER 4, SFPTPR 2, SFPEMP 2, FILANT 6, GPSFAP 8"},
    // Their numbered description lines.
    {"zvttom3 zvtdep3 zvtorg3 zvtset3 zvtsec3 zvtcen3",
     "CODTAB 4 R, CODNIV 4 R, CODDSP 4 R, CONTEU 50"},
    // Payrolls.
    {"zvtfol",
     "CODFOL 2 R, MESREF 2 R, DESCRI 40, CLAFOL 2, DATPER 2, DATPAG 2, CALGRU 30, CALSIT 30, "
     "CALVIN 30, CALCAT 30, CALPER 30, CALTUR 30, CUSTOS 2, IDENT1 10, IDENT2 10, ACUINS 2, FOLINS "
     "20, PERINS 2, ACUIND 2, FOLIND 20, PERIND 2, ACUFGS 2, FOLFGS 20, PERFGS 2, ACUFGD 2, FOLFGD "
     "20, PERFGD 2, ACUIRS 2, FOLIRS 20, PERIRS 2, ACUIRD 2, FOLIRD 20, PERIRD 2, GRVBSS 2, GRVFIN "
     "2, CALDEM 2, GERFIX 2"},
    // Banks.
    {"zvtbco",
     "CODBAN 4 R, DESCRI 40, IDENT1 20, IDENT2 20, IDENT3 20, IDENT4 50, IDENT5 50, IDENT6 50, "
     "COMPEN 4"},
    // Bank branches.
    {"zvtage",
     "CODBAN 4 R, CODAGE 5 R, DESCRI 40, ENDERE 40, NUMERO 10, BAIRRO 40, CIDADE 40, ESTADO 2, "
     "NUMAGE 5, DIGAGE 2, IDENT1 20, IDENT2 20, IDENT3 20, IDENT4 50, IDENT5 50, IDENT6 50, CODCID "
     "4, AGECOM 6"},
    // Unions.
    {"zvtsin",
     "CODSIN 4 R, DESCRI 30, RAZSOC 80, ENDERE 40, NUMERO 10, BAIRRO 40, CODCID 4, CIDADE 40, "
     "ESTADO 2, NUMCEP 6, CMPCEP 4, NUMDDD 4, TELEFO 15, NUMINS 20, CODENT 20, DATBAS 2, CODBAN 4, "
     "CODAGE 5, NUMCTA 15, DIAVCT 2, TIPVCT 2, TELEF2 15, CATEGO 2"},
    // Union classes.
    {"zvtsin2", "CODSIN 4 R, CLASSE 4 R, DESCRI 30"},
    // Numbered description lines of a union.
    {"zvtsin5", "CODSIN 4 R, CODDSP 4 R, CONTEU 50"},
    // Work schedules.
    {"zvthor",
     "CODHOR 4 R, DESCRI 50, IDENT1 20, ENTR11 5, SAID11 5, ENTR21 5, SAID21 5, IDENT2 20, ENTR12 "
     "5, SAID12 5, ENTR22 5, SAID22 5, IDENT3 20, DESCR3 30, IDENT4 20, DESCR4 30, HORDIA 6, "
     "HORSEM 6, HORMES 6, HORNOT 6, IDENT5 20, ENTR15 5, SAID15 5, ENTR25 5, SAID25 5, IDENT6 20, "
     "DESCR6 30, OBSERV 100, DESAUT 2, HORDES1 120, HORDES2 120"},
    // Functions.
    {"zvtfun", "CODFUN 8 R, DESCRI 50, ABREVI 30, DESFUN 256"},
    // Function history by year-month.
    {"zvtfun2",
     "CODFUN 8 R, ANOMES 8 R, NUMCBO 10, SALVIN 2, CBOANT 10, TABORG 4, CODDEP 4, CODSET 4, CODSEC "
     "4, CODCCU 4"},
    // Salary levels of a function by years and months of service.
    {"zvtfun3", "CODFUN 8 R, ANOTRA 2 R, MESTRA 2 R, TABSAL 4, NIVSAL 8"},
    // Causes.
    {"zvtcau", "CODCAU 8 R, DESCRI 80, TIPCAU 3"},
    // Cause history by year-month.
    {"zvtcau2",
     "CODCAU 8 R, ANOMES 8 R, SQFGTS 3, CSEFIP 3, CCAGED 3, CDRAIS 3, CDXXX1 3, CDXXX2 3, CDXXX3 "
     "3, CDXXX4 3, CDXXX5 3, CDXXX6 3, CALAVI 2, CAL13S 2, CAL13I 2, CALFRV 2, CALFRP 2, CALADC 2, "
     "CALIND 2, CALART 2, CALFGT 2, CALMFG 2, CALXX1 2, CALXX2 2, CALXX3 2, CALXX4 2, CALXX5 2, "
     "CALXX6 2, PERFGT 2, EMIGRF 2, EMISDE 2"},
    // Salary tables and their levels.
    {"zvtsal", "TABSAL 4 R, CODSAL 8 R, DESCRI 50"},
    // Salary history by year-month.
    {"zvtsal2", "TABSAL 4 R, CODSAL 8 R, ANOMES 8 R, TIPSAL 2, VALSAL 15, OBSERV 40"},
    // Auxiliary tables (declared wider than their history).
    {"zvttbx", "TABVER 6, TABAUX 6, CODNIV 10, DESCRI 52"},
    // Auxiliary-table history by year-month.
    {"zvttbx2",
     "TABVER 4 R, TABAUX 4 R, CODNIV 8 R, ANOMES 8 R, TIPBAS 2, BASCAL 40, LIMMIN 15, LIMMAX 15, "
     "QUANIV 15, PRENIV 15, VALNIV 15, PERNIV 15, OBSERV 50"},
    // Benefits.
    {"zvtben",
     "CODTAB 4 R, GRUBEN 4 R, CODBEN 4 R, ANOMES 8 R, BENUTE 4, BENSAB 4, BENDOM 4, BENFER 4, "
     "BENMES 4, BENUNI 10"},
    // Bases.
    {"zvtbas", "TABVER 4 R, CODBAS 3 R, DESCRI 40"},
    // Accumulators.
    {"zvtacu",
     "TABVER 4 R, CODACU 3 R, DESCRI 40, TIPCAL 2, FINALI 2, QUAMES 2, FOLHAS 20, INDICE 10, "
     "ACUQUA 2, ACUVAL 2"},
    // Components.
    {"zvtcmp", "TABVER 4 R, CODCMP 3 R, DESCRI 40"},
    // Steps by group, years and months.
    {"zvtats", "GRUATS 4 R, ANOTRA 2 R, MESTRA 2 R, PERATS 15, VALATS 15"},
    // Accounting codes of a pay-item table.
    {"zvtctc", "TABVER 4 R, CODCTC 4 R, DESCRI 40"},
    // Accounting lines.
    {"zvtctl",
     "TABCNT 4 R, SEQUEN 4 R, DESCRI 50, CTADEB 20, CTACRE 20, CLADEB 30, CLACRE 30, CTAGER 20, "
     "CLAGER 20, CODHIS 10, CPLHIS 30, COMPOS 50, SELSIT 30, SELCAT 30, CPLZOL 2"},
    // Holidays; one of the year 9999 falls on the same day every year.
    {"zvtfer", "TABFER 4 R, DATFER date R, DESFER 40"},
};

// Union parameters by class and year-month, with their repeated groups.
QString zvtsin3() {
    QString list = QStringLiteral(
        "CODSIN 4 R, CLASSE 4 R, ANOMES 8 R, FERPRO 2, HORFER 2, VLRFER 2, ADCFER 9, ADCABO 9, "
        "HOR13S 2, VLR13S 2, HORMRM 2, VLRMRM 2, HORMAT 2, VLRMAT 2");
    for (int n = 0; n <= 4; ++n)  // salary levels
        list += QStringLiteral(", LIMSAL%1 4, NIVSAL%1 8, PISSAL%1 15, TIPSAL%1 2").arg(n);
    list += QStringLiteral(", GRUATS 4");
    for (int n = 1; n <= 6; ++n)  // pay items
        list += QStringLiteral(", CODVR%1 4, PERVR%1 9, VLRVR%1 15, MESVR%1 25, ADMVR%1 2").arg(n);
    for (int n = 1; n <= 6; ++n)  // notice periods
        list += QStringLiteral(", ANOTR%1 2, DIAAV%1 3").arg(n);
    list += QStringLiteral(
        ", INSALUP 9, INSALUV 4, PERICUP 9, PERICUV 4, ADINOTP 9, ADINOTV 4, ASSIDUP 9, "
        "ASSIDUV 4, PRODUTP 9, PRODUTV 4, VTRANSP 9, VTRANSV 4"
        ", ACITRAE 4, ACITRAI 2, AUXDOEE 4, AUXDOEI 2, SERMILE 4, SERMILI 2, AUXMATE 4, "
        "AUXMATI 2, NASFILE 4, NASFILI 2, AUXPATE 4, AUXPATI 2, FERIASE 4, FERIASI 2, "
        "CONVENE 4, CONVENI 2"
        ", CORRVL 2, INDICE 10, ACFERH 2, ACFERV 2, AC13SH 2, AC13SV 2, HORVEN 2, ACVENH 2, "
        "VLRVEN 2, ACVENV 2, ACUADM 2, DATBAS 2, CODBAN 4, CODAGE 5, NUMCTA 15, DIAVCT 2, "
        "TIPVCT 2"
        ", ANOTR7 2, DIAAV7 3, ANOTR8 2, DIAAV8 3, ANOTR9 2, DIAAV9 3"
        ", ACITRAT 2, AUXDOET 2, SERMILT 2, AUXMATT 2, NASFILT 2, AUXPATT 2, FERIAST 2, "
        "CONVENT 2, MAXEXP 4, INSAL1P 9, INSAL1V 4, INSAL2P 9, INSAL2V 4, TBLSAL 4");
    return list;
}

QHash<QString, QList<ds::FieldDef>> byView() {
    QHash<QString, QList<ds::FieldDef>> views;
    for (const Columns& c : kColumns) {
        const QList<ds::FieldDef> fields = fieldList(QLatin1String(c.list));
        for (const QString& view : QString::fromLatin1(c.views).split(QLatin1Char(' ')))
            views.insert(view, fields);
    }
    views.insert(QStringLiteral("zvtsin3"), fieldList(zvtsin3()));
    // Two views declare every field of another view two characters wider,
    // required nowhere, and add columns of their own.
    views.insert(QStringLiteral("zvtver2"), widened(views.value(QStringLiteral("zvtvrb2")), 2) +
                                                fieldList(QStringLiteral("CALCLA 30, RSTSEL2 15")));
    views.insert(QStringLiteral("zvtfol2"), widened(views.value(QStringLiteral("zvtfol")), 2) +
                                                fieldList(QStringLiteral("GERPRV 4")));
    return views;
}

}  // namespace

QList<ds::FieldDef> columns(const QString& view) {
    static const QHash<QString, QList<ds::FieldDef>> views = byView();
    const auto found = views.constFind(view);
    if (found == views.constEnd())
        throw Error(QStringLiteral("No columns for view '%1'").arg(view));
    return found.value();
}

}  // namespace zv::zvdtab
