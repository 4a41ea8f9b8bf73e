/*
 * Checks Decimal, a number read from and written in the Brazilian form ('.' for thousands, ',' for
 * decimals), and ajustaNumero, which fits such a text into a width. Reading is checked through the
 * six-place text of what was read, and writing through rows of value, places and thousands flag.
 * The arithmetic checks use sums and quotients whose exact results a binary double would miss,
 * such as 0,1 + 0,2.
 */
#include <gtest/gtest.h>

#include "general/decimal.h"
#include "platform/os/error.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// Blanks around the number and thousands dots are skipped, and empty or blank text reads as zero
// without failing. A bare sign, a second comma, a letter or an exponent refuses the read.
TEST(Decimal, ReadsTheSystemsNumberForm) {
    struct Caso {
        const char* texto;
        bool ok;
        const char* seisCasas;  // texto(6, false) of what was read
    } casos[] = {
        {"1.234,56", true, "1234,560000"},
        {" -12,5 ", true, "-12,500000"},
        {"+7", true, "7,000000"},
        {",5", true, "0,500000"},
        {"", true, "0,000000"},
        {"   ", true, "0,000000"},
        {"0,0000005", true, "0,000001"},  // the seventh decimal rounds half away from zero
        {"-0,0000005", true, "-0,000001"},
        {"0,00000049", true, "0,000000"},
        {"12.345.678.901,99", true, "12345678901,990000"},
        {"12a", false, "0,000000"},
        {"1,2,3", false, "0,000000"},
        {"-", false, "0,000000"},
        {"1e5", false, "0,000000"},
    };
    for (const Caso& c : casos) {
        // ok starts as the opposite of the expected flag, so a row passes only if le actually
        // writes it.
        bool ok = !c.ok;
        const Decimal d = Decimal::le(c.texto, &ok);
        EXPECT_EQ(ok, c.ok) << c.texto;
        // A refused read is expected to give zero, as every false row shows.
        EXPECT_EQ(d.texto(6, false), c.seisCasas) << c.texto;
    }
}

// 999,5 at zero places rounds to 1000 and only then gains its thousands dot; -0,004 rounds to zero
// and loses its sign.
TEST(Decimal, WritesWithTheDecimalsAskedForRoundedHalfAwayFromZero) {
    struct Caso {
        const char* valor;
        int decimais;
        bool milhares;
        const char* esperado;
    } casos[] = {
        {"1234567,891", 2, true, "1.234.567,89"},
        {"1234567,895", 2, true, "1.234.567,90"},
        {"-1234567,895", 2, true, "-1.234.567,90"},
        {"10000000", 2, true, "10.000.000,00"},  // ten million keeps its cents
        {"999,5", 0, true, "1.000"},
        {"-0,004", 2, true, "0,00"},  // never "-0,00"
        {"123", 0, false, "123"},
        {"33,3333", 4, false, "33,3333"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Decimal::le(c.valor).texto(c.decimais, c.milhares), c.esperado) << c.valor;
}

TEST(Decimal, ArithmeticIsExact) {
    EXPECT_EQ(Decimal::le("0,1") + Decimal::le("0,2"), Decimal::le("0,3"));
    Decimal total;
    // A thousand additions of 0,01 must land exactly on 10,00; any accumulated binary error would
    // show in the cents.
    for (int i = 0; i < 1000; ++i)
        total += Decimal::le("0,01");
    EXPECT_EQ(total.texto(2), "10,00");
    EXPECT_EQ((Decimal::le("1.500,00") - Decimal::le("2.000,10")).texto(2), "-500,10");
    EXPECT_EQ((Decimal::le("1234,56") * Decimal::le("7,5")).texto(3, false), "9259,200");
    // 18 of 30 days of 1.000,00, and the rest: the two parts make the whole.
    const Decimal parte = Decimal::le("1000") * Decimal::inteiro(18) / Decimal::inteiro(30);
    // 1000 × 18 = 18000, and 18000 / 30 = 600, so multiplying before dividing leaves an exact
    // quotient.
    EXPECT_EQ(parte.texto(2), "600,00");
    EXPECT_EQ((Decimal::le("100") / Decimal::inteiro(3)).texto(6), "33,333333");
    // 200 / 3 = 66,666…, which rounds up to 66,67 at two places.
    EXPECT_EQ((Decimal::le("200") / Decimal::inteiro(3)).arredonda(2).texto(2), "66,67");
    // At zero places, -2,5 goes to -3: halves round away from zero, not to the even neighbour.
    EXPECT_EQ(Decimal::le("-2,5").arredonda(0), Decimal::le("-3"));
    EXPECT_TRUE(Decimal::le("-0,01").negativo());
    EXPECT_TRUE(Decimal::le("7,99") < Decimal::le("8"));
    EXPECT_TRUE(Decimal::le("12,00") > Decimal::le("8"));  // by value, not as text
    // A default Decimal is zero (the running total above starts from one), so dividing by it must
    // throw Error.
    EXPECT_THROW(Decimal::le("1") / Decimal(), Error);
}

// Each width removes one more thing. At 7 the thousands dots go (1.234,56 has 8 characters,
// 1234,56 has 7), at 6 a trailing decimal zero goes, and at 4 the whole ",00" goes. Anything that
// would lose a significant digit is refused.
TEST(AjustaNumero, KeepsTheValueOrRefusesInsteadOfCutting) {
    struct Caso {
        const char* numero;
        int largura;
        const char* esperado;  // nullptr: does not fit
    } casos[] = {
        {"1.234,56", 8, "1.234,56"},
        {"1.234,56", 7, "1234,56"},
        {"1.234,50", 6, "1234,5"},
        {"1.234,00", 4, "1234"},
        {"-1.234,00", 5, "-1234"},
        {"33,3333", 4, nullptr},
        {"12.345.678", 5, nullptr},
        {"100", 2, nullptr},  // integer zeros are never dropped
        {"", 0, ""},
    };
    for (const Caso& c : casos) {
        // A null QString means the number does not fit; an empty one is a valid fit, as in the
        // last row with width 0.
        const QString r = ajustaNumero(c.numero, c.largura);
        if (c.esperado)
            EXPECT_EQ(r, c.esperado) << c.numero;
        else
            EXPECT_TRUE(r.isNull()) << c.numero << " -> " << r.toStdString();
    }
}

}  // namespace
}  // namespace zv
