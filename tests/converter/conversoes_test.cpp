#include <gtest/gtest.h>

#include "converter/engine/conversoes.h"
#include "converter/engine/runstate.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

TEST(RecebeValor, ExactDecimalTextFromTheDigits) {
    struct Case {
        QString texto;
        int decimais;
        QString esperado;
    } cases[] = {
        {"00012345", 2, "123,45"},
        {"0001234#", 2, "-123,4"},  // "#" reads as 0 and makes it negative
        {"5#", 1, "-5"},
        {"12A4", 0, "1204"},
        {"00-12", 2, "0,12"},
        {"", 2, ""},
        {"0000", 2, "0"},
        {"#", 2, "0"},  // no negative zero
        {"00012300", 2, "123"},
        {"1", 6, "0,000001"},   // never an exponent
        {"12345", 7, "12345"},  // outside 1 to 6 nothing is divided
        {"12345", -1, "12345"},
        {"1234567890123456789", 2, "12345678901234567,89"},  // every digit kept
    };
    for (const Case& c : cases)
        EXPECT_EQ(Recebe_Valor(c.texto, c.decimais), c.esperado)
            << c.texto.toStdString() << " / " << c.decimais;
}

TEST(TrataData, CompletesAndClampsToARealDate) {
    struct Case {
        QString fonte;
        QString esperado;
    } cases[] = {
        {"20070229", "28/02/2007"},
        {"20080231", "29/02/2008"},
        {"20160229", "29/02/2016"},  // leap years are those of the calendar
        {"19360229", "29/02/1936"},
        {"20000229", "29/02/2000"},
        {"19000229", "28/02/1900"},
        {"20070000", "01/01/2007"},
        {"00000015", "15/01/1900"},
        {"00001300", "01/12/1900"},
        {"20071131", "30/11/2007"},
        {"20071300", "01/12/2007"},
        {"20070132", "31/01/2007"},
        {"20070400", "01/04/2007"},
        {"", "00/00/0000"},
        {"0", "00/00/0000"},
        {"0000000", "00/00/0000"},
        {"00000000", "00/00/0000"},
        {" 2007010", "00/00/0000"},  // sorts below "0000000"
        // Shortened by the capture's removal of trailing blanks.
        {"200702", "01/02/2007"},
        {"2007", "01/01/2007"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(converteData(c.fonte).texto(), c.esperado) << c.fonte.toStdString();

    RunState e;
    e.Campo_Lido = "20080231";
    Trata_DATA(e);
    EXPECT_EQ(e.Campo_Convertido, "29/02/2008");
    EXPECT_EQ(e.Campo_Lido, "29/02/2008");
    EXPECT_EQ(QStringList({e.Parte1, e.Parte2, e.Parte3}), QStringList({"29", "02", "2008"}));
    e.Campo_Lido.clear();
    Trata_DATA(e);
    EXPECT_EQ(QStringList({e.Parte1, e.Parte2, e.Parte3}), QStringList({"00", "00", "0000"}));
}

TEST(TrataValor, TwoImpliedDecimalsFormattedWithoutTheSign) {
    RunState e;
    for (const auto& [fonte, esperado] : {std::pair<QString, QString>{"00012345", "123,45"},
                                          {"0001234#", "123,40"},
                                          {"123456789", "1.234.567,89"},
                                          {"1", "0,01"}}) {
        e.Campo_Convertido = fonte;
        Trata_VALOR(e);
        EXPECT_EQ(e.Campo_Convertido, esperado) << fonte.toStdString();
        EXPECT_EQ(e.Campo_Lido, esperado);
    }
}

TEST(TrataTelefo, AreaCodeAndNumber) {
    struct Case {
        QString fonte, ddd, numero;
    } cases[] = {
        {"(011) 5555-1234", "011", "5555-1234"},
        {"1155551234", "11", "55551234"},
        {"011 5555-1234", "11", "5555-1234"},  // leading zeros and blanks go first
        {"[11]-55551234", "11", "55551234"},
        {"5555-123", "", "5555-123"},             // too short to hold an area code
        {"55551234", "", "55551234"},             // eight digits: the number alone
        {"(11)123", "", "(11)123"},               // the number would be too short
        {")11( 5555-1234", "", "11( 5555-1234"},  // ")" before "(": no area code
        {"000", "", "000"},
        {"", "", ""},
    };
    RunState e;
    for (const Case& c : cases) {
        e.Campo_Convertido = c.fonte;
        Trata_TELEFO(e);
        EXPECT_EQ(QStringList({e.Parte1, e.Parte2}), QStringList({c.ddd, c.numero}))
            << c.fonte.toStdString();
        EXPECT_EQ(e.Campo_Convertido, c.fonte);
    }
}

TEST(TrataNumcep, NumberAndComplementOfEveryLength) {
    struct Case {
        QString fonte, campo, numero, complemento;
    } cases[] = {
        {"", "00000-000", "00000", "000"},
        {"123", "123", "00123", "000"},
        {"12345", "12345", "12345", "000"},
        {"12345678", "12345678", "12345", "678"},
        {"12345-678", "12345-678", "12345", "678"},
        {"  12345-678", "12345-678", "12345", "678"},
        // The length without the blanks around the code chooses the form.
        {" 12345", "12345", "12345", "000"},
        {" 1234", "1234", "01234", "000"},
        {"1234 ", "1234 ", "01234", "000"},
        {"  12345678", "12345678", "12345", "678"},
        // Lengths without a rule of their own: from the digits; six or seven
        // digits lost their leading zeros.
        {"12345 678", "12345 678", "12345", "678"},
        {"12.345.678", "12.345.678", "12345", "678"},
        {"1310100", "1310100", "01310", "100"},
        {" 1310100", "1310100", "01310", "100"},
        {"131010", "131010", "00131", "010"},
        {"1.310-100", "1.310-100", "1.310", "100"},
    };
    RunState e;
    for (const Case& c : cases) {
        // An earlier code's complement never stays behind.
        e.Complemento_CEP = "999";
        e.Campo_Convertido = c.fonte;
        Trata_NUMCEP(e);
        EXPECT_EQ(QStringList({e.Campo_Convertido, e.Numero_CEP, e.Complemento_CEP}),
                  QStringList({c.campo, c.numero, c.complemento}))
            << c.fonte.toStdString();
    }
}

TEST(TrataMeses, RunsOfIncludedMonths) {
    struct Case {
        QString flags, esperado;
    } cases[] = {
        {"SSSNSNSSSSSS", "1-3,5,7-12"},
        {"NSNNNNNNNNNS", "2,12"},
        {"NNNNNNNNNNNN", ""},
        {"", ""},
        {"sSS", "2-3"},  // only the upper-case S counts
        {"SNSNSNSNSNSN", "1,3,5,7,9,11"},
        {"SSSSSSSSSSSSS", "1-12"},  // a thirteenth flag is no month
    };
    RunState e;
    for (const Case& c : cases) {
        e.Campo_Convertido = c.flags;
        Trata_MESES(e);
        EXPECT_EQ(e.Campo_Convertido, c.esperado) << c.flags.toStdString();
    }
}

TEST(TrataCodigos, YearMonthBankAndAgency) {
    RunState e;
    e.Campo_Lido = "200703";
    Trata_ANOMES(e);
    EXPECT_EQ(QStringList({e.Parte1, e.Parte2}), QStringList({"2007", "03"}));

    struct Case {
        void (*conversao)(RunState&);
        QString fonte, esperado;
    } cases[] = {
        {Trata_CODBAN, "1", "0001"},    {Trata_CODBAN, "A1", "A1"},
        {Trata_CODBAN, "", ""},         {Trata_CODAGE, "123", "00123"},
        {Trata_CODAGE, "12-3", "12-3"}, {Trata_CODAGE, "1234", "01234"},
    };
    for (const Case& c : cases) {
        e.Campo_Lido = c.fonte;
        c.conversao(e);
        EXPECT_EQ(e.Campo_Lido, c.esperado) << c.fonte.toStdString();
    }
}

// A date or postal code with letters is reported, naming the field last cut
// from the line, its value and its first column, and converted as an empty
// value. What the date conversion itself takes for none (empty, zeros, a
// value beginning with a blank or a sign) and codes of digits in any form
// are no error.
TEST(ValoresComLetras, AreReportedAndConvertedAsEmptyValues) {
    struct Case {
        void (*conversao)(RunState&);
        QString fonte;
        QStringList resultado;  // date: day, month, year; postal code: field, number, complement
        bool avisa;
    } cases[] = {
        {Trata_DATA, "19X50412", {"00", "00", "0000"}, true},
        {Trata_DATA, "1985041A", {"00", "00", "0000"}, true},
        {Trata_DATA, "0000000X", {"00", "00", "0000"}, true},
        {Trata_DATA, "1985 412", {"00", "00", "0000"}, true},
        {Trata_DATA, "12/04/1985", {"00", "00", "0000"}, true},
        {Trata_DATA, "198504", {"01", "04", "1985"}, false},
        {Trata_DATA, "", {"00", "00", "0000"}, false},
        {Trata_DATA, "00000", {"00", "00", "0000"}, false},
        {Trata_DATA, " 19X5041", {"00", "00", "0000"}, false},
        {Trata_DATA, "-1985041", {"00", "00", "0000"}, false},
        {Trata_NUMCEP, "1234A-678", {"00000-000", "00000", "000"}, true},
        {Trata_NUMCEP, "12345-67B", {"00000-000", "00000", "000"}, true},
        {Trata_NUMCEP, "A2345", {"00000-000", "00000", "000"}, true},
        {Trata_NUMCEP, "0131O100", {"00000-000", "00000", "000"}, true},
        {Trata_NUMCEP, "12a", {"00000-000", "00000", "000"}, true},
        {Trata_NUMCEP, "13101ÇÃ00", {"00000-000", "00000", "000"}, true},
        {Trata_NUMCEP, "12345-678", {"12345-678", "12345", "678"}, false},
        {Trata_NUMCEP, "01310100", {"01310100", "01310", "100"}, false},
        {Trata_NUMCEP, "", {"00000-000", "00000", "000"}, false},
    };
    RunState e;
    QStringList avisos;
    e.avisaValor = [&](const QString& mensagem) { avisos << mensagem; };
    e.mapaCapturado = "C02-DATNAS";
    e.colunaCapturada = 64;
    for (const Case& c : cases) {
        avisos.clear();
        e.Complemento_CEP = "999";
        const bool data = c.conversao == Trata_DATA;
        (data ? e.Campo_Lido : e.Campo_Convertido) = c.fonte;
        c.conversao(e);
        EXPECT_EQ(data ? QStringList({e.Parte1, e.Parte2, e.Parte3})
                       : QStringList({e.Campo_Convertido, e.Numero_CEP, e.Complemento_CEP}),
                  c.resultado)
            << c.fonte.toStdString();
        EXPECT_EQ(avisos.size(), c.avisa ? 1 : 0) << c.fonte.toStdString();
    }

    avisos.clear();
    e.Campo_Lido = "19X50412";
    Trata_DATA(e);
    EXPECT_EQ(e.Campo_Convertido, "00/00/0000");
    EXPECT_EQ(avisos, QStringList({"Campo C02-DATNAS com valor inválido \"19X50412\" na coluna 64 "
                                   "- gravado como data vazia (00/00/0000)"}));
    avisos.clear();
    e.mapaCapturado = "C04-NUMCEP";
    e.colunaCapturada = 112;
    e.Campo_Convertido = "1234A-678";
    Trata_NUMCEP(e);
    EXPECT_EQ(avisos, QStringList({"Campo C04-NUMCEP com valor inválido \"1234A-678\" na coluna "
                                   "112 - gravado como CEP vazio (00000-000)"}));
}

}  // namespace
}  // namespace zv
