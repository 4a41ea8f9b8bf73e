/*
 * Tests how the converter's settings travel to and from their rows of key, description and option.
 * leParametrosDasLinhas builds a Parametros from rows and gives a default to anything no row sets.
 * gravaParametros turns a Parametros back into an ordered list of rows, where a description or
 * option may be absent. parametrosCortados names the saved rows whose texts overflow their column.
 * The save test reads back what it saved and saves again, so the read and the save must stay in
 * step key by key.
 */
#include <gtest/gtest.h>

#include <QVariant>
#include <functional>

#include "converter/window/parametros.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

using P = Parametros;

// The second argument, 1 here, is what RgTabCAUDEM keeps when no "$CAU" row sets it; the next
// test's last check passes 0 and gets 0.
TEST(Parametros, WithoutRowsEverySettingHasItsDefault) {
    const P p = leParametrosDasLinhas({}, 1);
    EXPECT_EQ(p.Ultimo_Grupo, "");
    EXPECT_EQ(p.EdDirTxt, "\\Drumo\\ZvCnv");
    EXPECT_EQ(p.EdDirErr, "\\Drumo\\ZvCnv\\ZvConv.ERR");
    EXPECT_FALSE(p.CkParametro || p.CkCadastro || p.CkCadMensal || p.CkDigitado || p.Ckcalculado);
    EXPECT_EQ(p.EdCnvEmp, "GERAL");
    EXPECT_EQ(p.EdCnvFun, "GERAL");
    EXPECT_EQ(p.EdPerIni, "00/0000");
    EXPECT_EQ(p.EdPerFin, "99/9999");
    EXPECT_EQ(p.CkREGIRF, 2);  // "Por Caixa"
    EXPECT_TRUE(p.CkIRADTO && p.CkCALPRV);
    EXPECT_TRUE(p.CkADTSAL && p.CkPERICU && p.CkINSALU && p.CkADINOT && p.CkASSIDU && p.CkPRODUT &&
                p.CkVTRANS);
    EXPECT_EQ(p.RgTabCAUDEM, 1);  // left as it was
    EXPECT_EQ(p.EdTabVer, "0000");
    EXPECT_EQ(p.EdTabBen, "B000");
    EXPECT_TRUE(p.CkDisFer);
    EXPECT_EQ(p.EdIniFer, "10/2006");
    EXPECT_EQ(p.EdFolFer, "41,42");
    EXPECT_EQ(p.EdVerAbo, "1631,1639,7002");
    EXPECT_EQ(p.EdResPar, "33");
    EXPECT_EQ(p.EdNivTom, 0);
    EXPECT_FALSE(p.CkEliNVS);
    EXPECT_EQ(p.EdPerNVS, "00-0000");
    EXPECT_FALSE(p.CKEliDVC || p.CkTAB || p.CkCAD || p.CkCDS || p.CkDIG || p.CkMOV);
}

// Each case feeds one or two rows and reads one field, or several packed into a QVariantList, so
// one table covers flags, texts and numbers. "$TOM" accepts only a single digit in range: "2"
// gives 2, while "7", "10", "-1", "1A" and an empty option all give 0. "$PAR" takes "s" as ticked,
// but "$FER1" ticks only on "S".
TEST(Parametros, EachRowIsReadByItsEncoding) {
    struct Case {
        QList<LinhaParametro> linhas;
        std::function<QVariant(const P&)> valor;
        QVariant esperado;
    } cases[] = {
        {{{"$EMP", "", ""}}, [](const P& p) { return p.EdCnvEmp; }, ""},  // an empty text stays
        {{{"$DIR", "\\X", "S"}}, [](const P& p) { return p.EdDirTxt; }, "\\X"},
        {{{"$PAR", "", "s"}}, [](const P& p) { return p.CkParametro; }, true},
        {{{"$PAR", "", "x"}}, [](const P& p) { return p.CkParametro; }, false},
        {{{"$FER1", "", "N"}}, [](const P& p) { return p.CkDisFer; }, false},
        {{{"$FER1", "", "s"}}, [](const P& p) { return p.CkDisFer; }, false},  // only "S"
        {{{"$FER1", "INI=03/2007;FOL=41;", "S"}},
         [](const P& p) { return p.EdIniFer + "|" + p.EdFolFer; },
         "03/2007|41"},
        {{{"$FER1", "INI=03/2007;", "S"}}, [](const P& p) { return p.EdFolFer; }, "41,42"},
        {{{"$FER1", "FOL=", "S"}}, [](const P& p) { return p.EdFolFer; }, ""},
        {{{"$FER2", "", ""}}, [](const P& p) { return p.EdVerAbo; }, "1631,1639,7002"},
        {{{"$RSC1", "FOL=33,34;", ""}}, [](const P& p) { return p.EdResPar; }, "33,34"},
        {{{"$TBV", "", ""}}, [](const P& p) { return p.EdTabVer; }, "0000"},
        {{{"$TBB", "", "B002"}}, [](const P& p) { return p.EdTabBen; }, "B002"},
        {{{"$TOM", "", "2"}}, [](const P& p) { return p.EdNivTom; }, 2},
        {{{"$TOM", "", "7"}}, [](const P& p) { return p.EdNivTom; }, 0},
        {{{"$TOM", "", "-1"}}, [](const P& p) { return p.EdNivTom; }, 0},
        {{{"$TOM", "", ""}}, [](const P& p) { return p.EdNivTom; }, 0},
        {{{"$TOM", "", "10"}}, [](const P& p) { return p.EdNivTom; }, 0},
        {{{"$TOM", "", "1A"}}, [](const P& p) { return p.EdNivTom; }, 0},
        {{{"$CAU", "", "1"}}, [](const P& p) { return p.RgTabCAUDEM; }, 0},
        {{{"$CAU", "", "2"}}, [](const P& p) { return p.RgTabCAUDEM; }, 1},
        {{{"$OPD", "0NS", ""}},
         [](const P& p) {
             // The first character of the "$OPD" description is CkREGIRF as a digit, and the next
             // two are the CkIRADTO and CkCALPRV flags: "0NS" gives 0, false, true.
             return QVariantList{p.CkREGIRF, p.CkIRADTO, p.CkCALPRV};
         },
         QVariantList{0, false, true}},
        {{{"$OPD", "1", ""}},
         [](const P& p) {
             // A one-character description leaves both flags false rather than at their default of
             // true, and a non-digit such as "X" leaves CkREGIRF at its default 2.
             return QVariantList{p.CkREGIRF, p.CkIRADTO, p.CkCALPRV};
         },
         QVariantList{1, false, false}},
        {{{"$OPD", "X", ""}}, [](const P& p) { return p.CkREGIRF; }, 2},
        {{{"$CPD", "NNSNNNS", ""}},
         [](const P& p) {
             // The seven "$CPD" characters tick the seven flags in this order, each only on "S".
             return QVariantList{p.CkADTSAL, p.CkPERICU, p.CkINSALU, p.CkADINOT,
                                 p.CkASSIDU, p.CkPRODUT, p.CkVTRANS};
         },
         QVariantList{false, false, true, false, false, false, true}},
        {{{"$NVX", "ATE=05/2004;", "S"}},
         [](const P& p) {
             // The "$NVX" option "S" ticks the elimination, and the "ATE=" part of the description
             // gives its period.
             return QVariantList{p.CkEliNVS, p.EdPerNVS};
         },
         QVariantList{true, "05/2004"}},
        // Keys are exact: the two register filter boxes are two settings.
        {{{"$SNC", "", "S"}, {"$SNc", "", "N"}},
         [](const P& p) {
             // Keys are compared case by case: "$SNC" sets CkCAD and "$SNc" sets CkCDS, whichever
             // row comes first; "$snc" matches neither.
             return QVariantList{p.CkCAD, p.CkCDS};
         },
         QVariantList{true, false}},
        {{{"$SNc", "", "S"}, {"$SNC", "", "N"}},
         [](const P& p) {
             return QVariantList{p.CkCAD, p.CkCDS};
         },
         QVariantList{false, true}},
        {{{"$snc", "", "S"}}, [](const P& p) { return p.CkCAD; }, false},
    };
    // The failure message names the first row, because each case's rows differ there.
    for (const Case& c : cases)
        EXPECT_EQ(c.valor(leParametrosDasLinhas(c.linhas, 1)), c.esperado)
            << c.linhas.first().CODREG.toStdString() << " " << c.linhas.first().DESCRI.toStdString()
            << " " << c.linhas.first().CODOPC.toStdString();
    EXPECT_EQ(leParametrosDasLinhas({}, 0).RgTabCAUDEM, 0);
}

// The save of the given settings, by key.
GravacaoParametro gravacao(const P& p, const QString& chave) {
    // A linear search by key; when the key is absent it records a failure and returns an empty
    // row, so the test can go on.
    for (const GravacaoParametro& g : gravaParametros(p))
        if (g.CODREG == chave) return g;
    ADD_FAILURE() << "no row " << chave.toStdString();
    return {};
}

// P{} holds every default, so this pins the full key order and which rows carry a title.
TEST(Parametros, SaveWritesEverySettingInItsOrderAndEncoding) {
    QStringList chaves;
    QStringList titulados;
    for (const GravacaoParametro& g : gravaParametros(P{})) {
        chaves << g.CODREG;
        if (!g.titulo.isEmpty()) titulados << g.CODREG + "=" + g.titulo;
    }
    EXPECT_EQ(chaves.join(" "),
              "$GRU $DIR $ERR $PAR $CAD $CDS $DIG $MOV $EMP $FUN $PRI $PRF $OPD $CPD $CAU $TBV "
              "$TBB $FER1 $FER2 $RSC1 $TOM $NVX $DGX $SNT $SNC $SNc $SND $SNM");
    EXPECT_EQ(
        titulados,
        QStringList({"$PAR=Tabela de Parametros", "$CAD=Cadastro de Funcionarios",
                     "$CDS=Cadastro Func Mensal", "$DIG=Movimento Digitado",
                     "$MOV=Movimento Calculado", "$CAU=Tab Cnv CAUDEM", "$TBV=Tab Verba Utilizada",
                     "$TBB=Tab Beneficio Utilizada", "$TOM=Nivel Tomador de Serviço",
                     "$DGX=Eliminar DV do Cadastro", "$SNT=Reg Tabela S/N", "$SNC=Reg Cadastro S/N",
                     "$SNc=Reg Cadastro2 S/N", "$SND=Reg Digitado S/N", "$SNM=Reg Movimento S/N"}));

    P p;
    p.CkREGIRF = 0;
    p.CkIRADTO = false;
    // With CkREGIRF 0 and CkIRADTO false the description begins "0N"; CkCALPRV keeps its default
    // and gives the third character, "S".
    EXPECT_EQ(gravacao(p, "$OPD").DESCRI, "0NSSSSSSSS");
    p.CkADTSAL = p.CkPERICU = p.CkADINOT = p.CkASSIDU = p.CkPRODUT = false;
    // Of the seven flags only CkINSALU and CkVTRANS stay ticked, giving "NNSNNNS" before the
    // trailing "SSS".
    EXPECT_EQ(gravacao(p, "$CPD").DESCRI, "NNSNNNSSSS");
    EXPECT_EQ(gravacao(P{}, "$FER1").DESCRI, "INI=10/2006;FOL=41,42;");
    EXPECT_EQ(gravacao(P{}, "$FER1").CODOPC, "S");
    EXPECT_EQ(gravacao(P{}, "$RSC1").DESCRI, "FOL=33;");
    EXPECT_EQ(gravacao(P{}, "$NVX").DESCRI, "ATE=00/0000;");
    EXPECT_EQ(gravacao(P{}, "$NVX").CODOPC, "N");
    // DESCRI is optional. "$NVX" always writes one, even at its defaults, while "$PAR" writes
    // none, so the title in that column is kept.
    EXPECT_FALSE(gravacao(P{}, "$NVX").DESCRI->isEmpty());
    EXPECT_FALSE(gravacao(P{}, "$PAR").DESCRI.has_value());  // the title stays
    p.RgTabCAUDEM = 1;
    p.EdNivTom = 3;
    p.EdTabBen = "B007";
    p.CkCAD = true;
    EXPECT_EQ(gravacao(p, "$CAU").CODOPC, "2");
    EXPECT_EQ(gravacao(p, "$TOM").CODOPC, "3");
    EXPECT_EQ(gravacao(p, "$TBB").CODOPC, "B007");
    EXPECT_EQ(gravacao(p, "$SNC").CODOPC, "S");
    EXPECT_EQ(gravacao(p, "$SNc").CODOPC, "N");

    // A read of what was saved gives the settings back.
    QList<LinhaParametro> linhas;
    // The rows are rebuilt as the table would hold them: a missing DESCRI falls back to the title
    // and a missing CODOPC to an empty text. A second save of what is read back must then give
    // every DESCRI and CODOPC again.
    for (const GravacaoParametro& g : gravaParametros(p))
        linhas << LinhaParametro{g.CODREG, g.DESCRI.value_or(g.titulo), g.CODOPC.value_or("")};
    const P lido = leParametrosDasLinhas(linhas, 0);
    EXPECT_EQ(gravaParametros(lido).size(), gravaParametros(p).size());
    for (const GravacaoParametro& g : gravaParametros(lido)) {
        EXPECT_EQ(g.DESCRI, gravacao(p, g.CODREG).DESCRI) << g.CODREG.toStdString();
        EXPECT_EQ(g.CODOPC, gravacao(p, g.CODREG).CODOPC) << g.CODREG.toStdString();
    }
}

// The defaults fit their columns. 31 characters overflow "$DIR" and "00001" overflows "$TBV",
// while 30 characters in EdCnvFun are not named, so "$FUN" holds at least 30.
TEST(Parametros, TextsLongerThanTheirColumnAreNamed) {
    P p;
    EXPECT_TRUE(parametrosCortados(gravaParametros(p)).isEmpty());
    p.EdDirTxt = QString(31, u'x');
    p.EdCnvFun = QString(30, u'1');
    p.EdTabVer = "00001";
    EXPECT_EQ(parametrosCortados(gravaParametros(p)), QStringList({"$DIR", "$TBV"}));
}

}  // namespace
}  // namespace zv
