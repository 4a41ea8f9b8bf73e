/*
 * Checks shared text routines: the Sigla code comparison, zero-filling and digit extraction,
 * trimming, tax-number masks, selection lists, dates and periods, hours, and amounts in the
 * Brazilian form. Most tests are tables run through two helpers. expectAll compares a routine's
 * output for each input. expectConversionError requires every bad input to throw ConversionError
 * with the input quoted in its message. The rows record the edge cases: empty and zero input,
 * two-digit year pivots, signs at either end, and widths past old limits.
 */
#include <gtest/gtest.h>

#include <functional>

#include "general/sigla.h"
#include "general/xxuger.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// A code written in the program equals a text only when every character
// does: no case folding, no prefix, no accent taken for its letter.
TEST(Sigla, EqualsOnlyTheSameCharacters) {
    EXPECT_TRUE(QString("TIPINS") == Sigla("TIPINS"));
    EXPECT_TRUE(QString() == Sigla(""));
    // The comparison also works on a QStringView: the first three characters of "T04-x" match.
    EXPECT_TRUE(QStringView(u"T04-x").left(3) == Sigla("T04"));
    for (const QString& t : {QString("tipins"), QString("TIPIN"), QString("TIPINSX"),
                             QString("TIPINS "), QString::fromUtf8("TÍPINS"), QString()})
        EXPECT_FALSE(t == Sigla("TIPINS")) << t.toStdString();
    EXPECT_TRUE(QString("ZVTEMP2") != Sigla("ZVTEMP"));
}

struct Case {
    QString input;
    QString expected;
};

// Runs a table of text-in, text-out cases through a routine.
void expectAll(const std::function<QString(const QString&)>& routine,
               std::initializer_list<Case> cases) {
    for (const Case& c : cases)
        EXPECT_EQ(routine(c.input), c.expected) << "input: " << c.input.toStdString();
}

// Every text must raise ConversionError naming itself.
void expectConversionError(const std::function<void(const QString&)>& routine,
                           std::initializer_list<QString> texts) {
    for (const QString& text : texts) {
        try {
            routine(text);
            // Reaching this line means the routine returned without throwing.
            ADD_FAILURE() << "no error for " << text.toStdString();
        } catch (const ConversionError& e) {
            // The text must appear inside single quotes, so a message naming some other value
            // fails the check.
            EXPECT_TRUE(e.message().contains(QLatin1Char('\'') + text + QLatin1Char('\'')))
                << e.message().toStdString();
        }
    }
}

TEST(Codes, CompletaZerosKeepsTheRightmostDigitsInTheWidth) {
    // Binds the width so that expectAll can run a one-argument routine.
    const auto width = [](int n) { return [n](const QString& t) { return Completa_Zeros(t, n); }; };
    // "12.345-6" keeps its digits 123456 and gains one leading zero to reach 7; "abc" has no
    // digits and becomes all zeros.
    expectAll(width(7), {{"12.345-6", "0123456"}, {"abc", "0000000"}});
    // "1234567" is cut from the left to its last four digits, 4567; in "0x12" the x is not a
    // digit.
    expectAll(width(4), {{"", "0000"}, {"1234567", "4567"}, {"0x12", "0012"}});
    expectAll(width(40), {{"7", QString(39, QLatin1Char('0')) + "7"}});
    EXPECT_EQ(Completa_Zeros("123", 0), "");
}

TEST(Codes, DigitsSeparatorsAndUpperCase) {
    expectAll(Extrai_Digitos, {{"12.345-6/a", "123456"}, {"", ""}, {"x", ""}});
    // A '.' cuts first when there is one; only without it does a blank cut, as "a b.c" keeping "a
    // b" shows.
    expectAll(Corta_Separador,
              {{"12.34 x", "12"}, {"ab cd", "ab"}, {"a b.c", "a b"}, {"abc", "abc"}, {"", ""}});
    // Only a to z change: accented letters stay as they are.
    expectAll(emMaiusculas, {{"ação dirdad", "AçãO DIRDAD"}, {"Key=v", "KEY=V"}});

    EXPECT_TRUE(So_Numeros("0123"));
    EXPECT_TRUE(So_Numeros(""));
    // Only ASCII digits count: digits of other scripts, signs, commas and blanks fail, while empty
    // text passes.
    for (const QString& t : {QString("12 "), QString("1,5"), QString("-1"), QStringLiteral(u"١٢")})
        EXPECT_FALSE(So_Numeros(t)) << t.toStdString();
    for (const QString& t : {QString(" 0012 "), QString(""), QString("   ")})
        EXPECT_TRUE(digitosEBrancos(t)) << t.toStdString();
    // Blanks are allowed around the digits, but tabs, letters and '-' are not.
    for (const QString& t :
         {QString("00009X4"), QString("12\t3"), QString("1-3"), QStringLiteral(u"١٢")})
        EXPECT_FALSE(digitosEBrancos(t)) << t.toStdString();
}

// A field of a fixed-width line loses only the blanks that pad it; a line of
// the translation file, typed by hand, also loses tabs, CRs and NULs after
// its value. Nothing inside the value goes, nor anything in front of it but
// the blanks around a code typed into a grid.
TEST(Codes, SemBrancosTakesOffOnlyWhatItIsAskedTo) {
    struct Trim {
        QString texto;
        QString espacos, controles;  // what is left at the end by each
        QString pontas;              // what blanks at either end leave
    } cases[] = {
        {"", "", "", ""},
        {"   ", "", "", ""},
        {"ABC", "ABC", "ABC", "ABC"},
        {"  A B  ", "  A B", "  A B", "A B"},
        {"A\t", "A\t", "A", "A\t"},
        {"A \r", "A \r", "A", "A \r"},
        {QString("A ") + QChar(u'\0') + " ", QString("A ") + QChar(u'\0'), "A",
         QString("A ") + QChar(u'\0')},
        {"A\t ", "A\t", "A", "A\t"},
        {"\tA", "\tA", "\tA", "\tA"},
        {" \t12 ", " \t12", " \t12", "\t12"},
        {QStringLiteral(u"AÇÃO\u00a0"), QStringLiteral(u"AÇÃO\u00a0"),
         QStringLiteral(u"AÇÃO\u00a0"),
         QStringLiteral(u"AÇÃO\u00a0")},  // a no-break space is a character of the value
    };
    for (const Trim& c : cases) {
        SCOPED_TRACE(c.texto.toStdString());
        // Espacos removes only ' ' from the end, so "A \r" stays whole because its CR ends it.
        // Controles also removes tabs, CRs and NULs mixed with blanks, leaving "A".
        EXPECT_EQ(semBrancosNoFim(c.texto, Brancos::Espacos).toString(), c.espacos);
        EXPECT_EQ(semBrancosNoFim(c.texto, Brancos::Controles).toString(), c.controles);
        // Trimming both ends still leaves a leading tab, as " \t12 " giving "\t12" shows.
        EXPECT_EQ(semBrancosNasPontas(c.texto, Brancos::Espacos).toString(), c.pontas);
    }
}

TEST(Codes, TaxNumbersAreZeroFilledAndMasked) {
    // Masked input is reduced to its digits and then zero-filled to 14, so "190" becomes
    // 00000000000190 before the mask.
    expectAll(Formata_CNPJ, {{"12345678000190", "12.345.678/0001-90"},
                             {"12.345.678/0001-90", "12.345.678/0001-90"},
                             {"190", "00.000.000/0001-90"}});
    // The same works for 11 digits: "123" becomes 00000000123.
    expectAll(Formata_CPF, {{"12345678909", "123.456.789-09"}, {"123", "000.000.001-23"}});
}

TEST(Selection, CodesAndRanges) {
    struct {
        QString code, list;
        bool expected;
    } cases[] = {
        {"0012", "1-5,12,30-40", true},
        {"0035", "1-5,12,30-40", true},
        {"0041", "1-5,12,30-40", false},
        {"0012", "13-20", false},
        {"5", "", true},
        {"abc", "GERAL", true},  // the code is not read for everything
        {"5", "geral", false},   // only "GERAL" in upper case means everything
        {"", "0-3", true},       // an empty code is 0
        {"5", "5-", true},       // an empty upper bound is the lower one
        {"7", "5-", false},
        {"3", "1-5-8", true},  // "-" after a range starts the next item
        {"8", "1-5-8", true},
        {"6", "1-5-8", false},
        {"12", ",,12,", true},  // empty items are skipped
        {"12", " 12 , 30", true},
        {"123456789", "1234567890", true},  // an item counts with 9 characters at most
        {"1234567890", "1234567890", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Checa_Selecao(c.code, c.list), c.expected)
            << c.code.toStdString() << " in " << c.list.toStdString();
    // A code that is not a number, such as "12a" or a lone "-", must raise rather than count as 0,
    // unlike the empty code.
    expectConversionError([](const QString& code) { Checa_Selecao(code, "1-5"); }, {"12a", "-"});
}

TEST(Dates, ZeroDatesAndParts) {
    // A date with day or month zero counts as zero; a zero year alone does not, as "05/05/0000"
    // shows.
    for (const QString& d :
         {QString(), QString("00/00/0000"), QString("00/05/2007"), QString("05/00/2007")})
        EXPECT_TRUE(Data_Zerada(d)) << d.toStdString();
    EXPECT_FALSE(Data_Zerada("05/05/2007"));
    EXPECT_FALSE(Data_Zerada("05/05/0000"));

    // Empty and zero dates both give the zero key or day.
    expectAll(Data_Para_AnoMes,
              {{"25/12/2007", "2007-12"}, {"", "0000-00"}, {"00/00/0000", "0000-00"}});
    expectAll(Data_Para_Dia, {{"25/12/2007", "25"}, {"", "00"}, {"00/00/0000", "00"}});
    expectAll(AnoMes_Para_MesAno, {{"2007-12", "12/2007"}});
    expectAll(MesAno_Para_AnoMes, {{"12/2007", "2007-12"}});
    // A zero key with '-', with '/', with no separator, and empty text all read as "Inicial".
    expectAll(Mostra_AnoMes, {{"2006-01", "2006-01"},
                              {"000000", "Inicial"},
                              {"0000-00", "Inicial"},
                              {"0000/00", "Inicial"},
                              {"", "Inicial"}});
}

// Six digits read as day, month and two-digit year when the middle pair is a valid month.
// Otherwise they read as month and four-digit year: "010203" gives 01/02/2003, but "012006" has 20
// in the middle and gives 01/2006. Forms that cannot be read, like "123" or "1/2/03", come back
// unchanged.
TEST(Dates, FormataDataReadsEveryTypedForm) {
    expectAll(Formata_Data, {
                                {"", "00/00/0000"},
                                {"0", "00/00/0000"},
                                {"000000", "00/00/0000"},
                                {"00/00/00", "00/00/0000"},
                                {"010203", "01/02/2003"},
                                {"012006", "01/2006"},  // a "month" above 12 is month and year
                                {"01/20/06", "01/2006"},
                                {"1299", "12/1999"},
                                {"0149", "01/2049"},  // two-digit years pivot at 50
                                {"0150", "01/1950"},
                                {"0049", "00/0000"},
                                {"01/50", "01/1950"},
                                {"00/49", "00/0000"},
                                {"12/2007", "12/2007"},
                                {"25/12/49", "25/12/2049"},
                                {"25/12/50", "25/12/1950"},
                                {"25/12/2007", "25/12/2007"},
                                {"25122007", "25/12/2007"},
                                {"123", "123"},
                                {"1/2/03", "1/2/03"},
                            });
}

TEST(Dates, FormataPeriodoReadsEveryTypedForm) {
    // A one-digit month before '/' pads the year instead of pivoting it: "1/06" gives 01/0006
    // while "01/06" gives 01/2006. A zero month gives the zero period whatever the year, and "106"
    // reads as month 10 of 06.
    expectAll(Formata_Periodo, {
                                   {"0106", "01/2006"},
                                   {"0", "00/0000"},
                                   {"", "00/0000"},
                                   {"1/06", "01/0006"},
                                   {"01/06", "01/2006"},
                                   {"01/55", "01/1955"},
                                   {"00/06", "00/0000"},
                                   {"01/2007", "01/2007"},
                                   {"012007", "01/2007"},
                                   {"002007", "00/0000"},
                                   {"0049", "00/0000"},
                                   {"106", "10/2006"},
                               });
}

TEST(Dates, SomaMesesCarriesIntoTheYear) {
    struct {
        QString key, months, expected;
    } cases[] = {
        {"2007-11", "3", "2008-02"},  {"2007-01", "12", "2008-01"},
        {"2007-01", "24", "2009-01"}, {"2007-12", "0", "2007-12"},
        {"2007-03", "-3", "2006-12"}, {"2007-05", "-17", "2005-12"},
        {"0000-00", "5", "0000-00"},  {"", "5", ""},
        {"2007-05", "", "2007-05"},   {"2007-05", "00", "2007-05"},
    };
    // Months past 12 carry into the year and negative counts borrow from it: 2007-05 minus 17 is
    // 2005-12. A zero or empty key comes back as it was, and an empty month count adds nothing.
    for (const auto& c : cases)
        EXPECT_EQ(Soma_Meses(c.key, c.months), c.expected)
            << c.key.toStdString() << " + " << c.months.toStdString();
    expectConversionError([](const QString& m) { Soma_Meses("2007-01", m); }, {"a", "1,5"});
    // "xx" is no year-month key, so it must raise.
    expectConversionError([](const QString& k) { Soma_Meses(k, "1"); }, {"xx"});
}

TEST(Dates, SomaDiasFollowsTheCalendar) {
    struct {
        QString date;
        int days;
        QString expected;
    } cases[] = {
        {"28/02/2008", 1, "29/02/2008"},   {"28/02/2007", 1, "01/03/2007"},
        {"01/03/2008", -1, "29/02/2008"},  {"28/02/1900", 1, "01/03/1900"},
        {"29/02/2000", 365, "28/02/2001"}, {"31/12/2007", 1, "01/01/2008"},
        {"1/3/2008", 0, "01/03/2008"},     {"31/12/49", 1, "01/01/2050"},
    };
    // Leap years follow the Gregorian rule: 2008 and 2000 have a 29 February, 1900 and 2100 do
    // not; "31/12/49" pivots to 2049.
    for (const auto& c : cases)
        EXPECT_EQ(Soma_Dias(c.date, c.days), c.expected) << c.date.toStdString();
    expectConversionError([](const QString& d) { Soma_Dias(d, 1); },
                          {"00/00/0000", "29/02/2007", "29/02/2100", "31/04/2007", "13/13/2007",
                           "abc", "1/2", "01/02/2007x"});
    // Empty and "0" stand for the zero date, which is no date.
    EXPECT_THROW(Soma_Dias("", 1), ConversionError);
    EXPECT_THROW(Soma_Dias("0", 1), ConversionError);
}

TEST(Dates, DatesInWords) {
    struct {
        QString day, month, year, expected;
    } cases[] = {
        {"5", "3", "2007", "5 de MARÇO de 2007"},
        {"5", "03", "2007", "5 de MARÇO de 2007"},
        {"", "3", "2007", "MARÇO/2007"},
        {"", "", "", ""},
        {"5", "13", "2007", "5 de 13 de 2007"},
        {"5", "3", "", "5/MARÇO/"},
        {"", "12", "", "/DEZEMBRO/"},
    };
    // Without a day the text becomes month/year; a month outside 1 to 12 is written as its number;
    // a month that is not a number raises.
    for (const auto& c : cases)
        EXPECT_EQ(Data_Extenso(c.day, c.month, c.year), c.expected) << c.month.toStdString();
    expectConversionError([](const QString& m) { Data_Extenso("5", m, "2007"); }, {"x"});
    expectAll(MesAno_Extenso, {{"03/2007", "MARÇO/2007"}, {"02/2008", "FEVEREIRO/2008"}, {"", ""}});
}

TEST(Hours, MontaHorasFillsFromTheRight) {
    // The last two digits are minutes and the rest are hours, padded to two: 830 gives 08:30 and
    // 12345 gives 123:45. Only the last seven digits are kept, so 123456789 gives 34567:89, and
    // ':' is ignored.
    expectAll(Monta_Horas, {
                               {"830", "08:30"},
                               {"12345", "123:45"},
                               {"-5", "-00:05"},
                               {"5-", "-00:05"},  // a sign at either end
                               {"1-2", "00:12"},  // a "-" inside is no sign
                               {"8:30", "08:30"},
                               {"123456789", "34567:89"},
                               {"0", "00:00"},
                               {"", "00:00"},
                           });
    // Formata_Horas leaves empty input empty, where Monta_Horas gives 00:00.
    expectAll(Formata_Horas, {{"", ""}, {"830", "08:30"}});
}

TEST(Hours, MultiplicaHorasMultipliesTheMinutes) {
    struct {
        QString quantity, time, expected;
    } cases[] = {
        {"1,5", "01:30", "02:15"},  {"1.5", "01:30", "02:15"},
        {"44", "1:00", "44:00"},    {"", "01:00", "00:00"},
        {"2", "", "00:00"},         {"2", "45", "01:30"},
        {"7,33", "1:00", "07:20"},  {"150", "1:00", "150:00"},
        {"0,999", "1:00", "01:00"},  // 59,94 minutes round to a whole hour, never "00:60"
        {"-1,5", "1:00", "-01:30"}, {"1", "-01:30", "-01:30"},
    };
    // The quantity multiplies the minutes, and the result is rounded to whole minutes. 1,5 × 90 =
    // 135, giving 02:15; 7,33 × 60 = 439,8, which rounds to 440, giving 07:20. A comma or a dot
    // works as the decimal mark.
    for (const auto& c : cases)
        EXPECT_EQ(Multiplica_Horas(c.quantity, c.time), c.expected)
            << c.quantity.toStdString() << " x " << c.time.toStdString();
    // A trailing sign is refused here, though Monta_Horas accepts one.
    expectConversionError([](const QString& q) { Multiplica_Horas(q, "1:00"); },
                          {"1.2.3", "abc", "1,5-"});
    expectConversionError([](const QString& t) { Multiplica_Horas("1", t); }, {"xx", "1:a"});
}

TEST(Amounts, FormataNumeroChoosesTheDecimalMark) {
    const auto places = [](int n) {
        return [n](const QString& t) { return Formata_Numero(t, n); };
    };
    expectAll(places(2), {
                             {"1234567,891", "1.234.567,89"},
                             {"1.234.567", "1.234,56"},  // the last "." is the decimal mark
                             {"1.234,5", "1.234,50"},    // a "," wins over any "."
                             {"1,234.5", "1,23"},
                             {"", "0,00"},
                             {",5", "0,50"},
                             {"12,5-", "12,50"},
                             {"-12,5", "12,50"},
                             {"abc", "0,00"},
                             {"123", "123,00"},
                             {"1000000", "1.000.000,00"},
                             // Past the old 15-character width nothing is cut.
                             {"123456789012345678,5", "123.456.789.012.345.678,50"},
                         });
    // Decimals beyond the asked places are cut, not rounded: "1,23456789" at six places gives
    // 1,234567. A minus sign at either end is dropped.
    expectAll(places(6), {{"33,3333", "33,333300"}, {"1,23456789", "1,234567"}});
    expectAll(places(4), {{"0,5", "0,5000"}, {"12", "12,0000"}});
    expectAll(places(5), {{"1,23456789", "1,23456"}});
    // At zero places the decimals go and only the thousands dot remains.
    expectAll(places(0), {{"1234,5", "1.234"}});
}

TEST(Amounts, FormataValorWritesNineSignificantDigits) {
    struct {
        double value;
        QString expected;
    } cases[] = {
        {1234567.891, "1.234.567,89"},
        {0, "0,00"},
        {0.5, "0,50"},
        {-1234.5, "-1.234,50"},
        {0.125, "0,13"},
        {-0.001, "0,00"},
        {8.0 / 100 * 100, "8,00"},
        {12345678.91, "12.345.678,90"},
        {123456789.7, "123.456.790,00"},
        {1234567891.0, "1.234.567.890,00"},
    };
    // The value is first rounded to nine significant digits and then written with two places.
    // 12345678,91 becomes 12345678,9, shown as 12.345.678,90; 123456789,7 becomes 123456790;
    // -0,001 shows with no minus.
    for (const auto& c : cases)
        EXPECT_EQ(Formata_Valor(c.value), c.expected) << c.value;
}

TEST(Amounts, ValorNumericoReadsTheBrazilianForm) {
    EXPECT_DOUBLE_EQ(Valor_Numerico("1.234,56"), 1234.56);
    EXPECT_DOUBLE_EQ(Valor_Numerico("-12,5"), -12.5);
    EXPECT_DOUBLE_EQ(Valor_Numerico(" 12 "), 12);
    EXPECT_DOUBLE_EQ(Valor_Numerico(""), 0);
    // A comma mantissa with an exponent is accepted, and so are blanks around the number.
    EXPECT_DOUBLE_EQ(Valor_Numerico("1,5E2"), 150);
    // Round trip with the writer.
    EXPECT_DOUBLE_EQ(Valor_Numerico(Formata_Valor(9876543.21)), 9876543.21);
    // Non-finite words, a trailing sign, a second comma and currency text all raise, where
    // Formata_Numero reads unreadable text as zero.
    expectConversionError([](const QString& t) { Valor_Numerico(t); },
                          {"abc", "1,2,3", "12,50-", "1.5e", "nan", "inf", "R$ 5"});
}

}  // namespace
}  // namespace zv
