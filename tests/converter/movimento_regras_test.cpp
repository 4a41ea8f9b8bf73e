// The movement writers' rules that depend on texts and dates only: the
// amounts, the pay items a payroll keeps under other codes, the vacation
// split and the renumbering of the work group TAVRINDADOS.
#include <gtest/gtest.h>

#include "converter/engine/conversoes.h"
#include "converter/writers/movimento/comum.h"
#include "converter/writers/movimento/ferias.h"
#include "converter/writers/movimento/renumeracao.h"
#include "general/xxuger.h"

namespace zv {
namespace {

// Each case gives the digit text, the implied decimals read, the decimals written and the expected
// text: dots group thousands, a comma separates decimals, and "12345" read with 6 and written with
// 2 becomes 0,012345 cut to "0,01".
TEST(MovimentoValor, AmountsReadWithImpliedDecimalsAndWrittenUnsigned) {
    const struct {
        const char* digitos;
        int lidos, escritos;
        const char* esperado;
    } casos[] = {
        {"000000012", 2, 2, "0,12"},
        {"000012500000", 6, 6, "12,500000"},
        {"0000000100", 2, 2, "1,00"},
        {"123456789", 2, 2, "1.234.567,89"},
        {"0001234#", 2, 2, "123,40"},  // "#" is a digit 0 and a sign, dropped
        {"-12", 0, 2, "12,00"},
        {"1 2a", 0, 2, "1.020,00"},  // anything but a digit counts as 0
        {"", 2, 2, "0,00"},
        {"000000000", 2, 2, "0,00"},
        {"5", 6, 6, "0,000005"},  // fewer digits than decimals
        {"12345", 6, 2, "0,01"},  // decimals cut, not rounded
        {"123456", 3, 4, "123,4560"},
        {"1234567", 2, 0, "12.345"},  // no decimals, no comma
        {"1000", 7, 2, "1.000,00"},   // beyond 6 implied decimals: none
        {"999999", 0, 2, "999.999,00"},
    };
    // Streaming the inputs after the check names the failing case, since one test runs the whole
    // table.
    for (const auto& c : casos)
        EXPECT_EQ(movimento::valor(c.digitos, c.lidos, c.escritos), c.esperado)
            << c.digitos << " " << c.lidos << " " << c.escritos;
}

// The table above pins chosen cases, and this sweep checks 5000 generated inputs against the
// general pair of functions.
TEST(MovimentoValor, AgreesWithTheGeneralConversions) {
    // Reading the digits (Recebe_Valor) and formatting the amount
    // (Formata_Numero) give the same text, for every shape of input.
    const QString alfabeto = QStringLiteral("0000123456789# -a");
    // A fixed seed makes every run draw the same inputs, so a failure printed below can be
    // reproduced.
    quint32 semente = 12345;
    const auto sorteio = [&](int limite) {
        // A linear congruential step, wrapping modulo 2^32 through unsigned overflow.
        semente = semente * 1103515245u + 12345u;
        // Only bits 16 and up are used before reducing to 0..limite-1, because the low bits of
        // such a generator repeat in short cycles.
        return static_cast<int>((semente >> 16) % static_cast<quint32>(limite));
    };
    for (int caso = 0; caso < 5000; ++caso) {
        QString digitos;
        // Lengths run from 0 to 15, so the empty text is drawn too.
        for (int n = sorteio(16); n > 0; --n)
            digitos += alfabeto.at(sorteio(static_cast<int>(alfabeto.size())));
        // Both counts range from -1 to 7, covering negative counts and counts above the 6 decimals
        // that valor still reads.
        const int lidos = sorteio(9) - 1;
        const int escritos = sorteio(9) - 1;
        // ASSERT stops the loop at the first mismatch instead of reporting thousands of them.
        ASSERT_EQ(movimento::valor(digitos, lidos, escritos),
                  Formata_Numero(Recebe_Valor(digitos, lidos), escritos))
            << digitos.toStdString() << " " << lidos << " " << escritos;
    }
}

// Payroll 90 moves 16xx codes to 18xx, payrolls 41 and 42 move them back and turn 7101/7102 into
// 7001/7002, and payroll 01 keeps every code.
TEST(TrocaVerbaFolha, ThePayrollDecidesTheCode) {
    const struct {
        const char *folha, *verba, *esperada;
    } casos[] = {
        {"90", "1611", "1811"}, {"90", "1600", "1800"}, {"90", "1639", "1839"},
        {"90", "1605", "1605"},  // in the range, without a code of its own
        {"90", "7101", "7101"}, {"41", "1811", "1611"}, {"41", "1800", "1600"},
        {"41", "1805", "1805"}, {"41", "7101", "7001"}, {"41", "7102", "7002"},
        {"42", "1839", "1639"}, {"42", "7101", "7001"}, {"01", "7101", "7101"},
        {"01", "1611", "1611"}, {"01", "1811", "1811"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(movimento::trocaVerbaFolha(c.folha, c.verba), c.esperada)
            << c.folha << " " << c.verba;
}

// The first month counts from the start day to its end, the last from day 1 to the end day: 20/01
// to 31/01 is 12 days and 01/02 to 08/02 is 8, while in 2008 February 20 to 29 gives 10.
TEST(FeriasDivide, DaysFallIntoTheFirstAndLastMonth) {
    using ferias::Divisao;
    const struct {
        const char *inicio, *fim;
        Divisao esperada;
    } casos[] = {
        {"20/01/2008", "08/02/2008", {"2008-01", "2008-02", 12, 8}},
        // The months between are not counted.
        {"20/01/2008", "10/03/2008", {"2008-01", "2008-03", 12, 10}},
        {"20/02/2008", "05/03/2008", {"2008-02", "2008-03", 10, 5}},  // leap year
        {"28/12/2008", "10/01/2009", {"2008-12", "2009-01", 4, 10}},
        {"05/03/2008", "24/03/2008", {"2008-03", "", 20, 0}},
        {"25/03/2008", "20/03/2008", {"2008-03", "", -4, 0}},  // no days: total below 1
        {"00/00/0000", "10/03/2008", {}},
        {"10/03/2008", "00/00/0000", {}},
        {"", "", {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ferias::divide(c.inicio, c.fim), c.esperada) << c.inicio << " " << c.fim;
    // The total adds only the two counted months, 12 + 10, leaving February's days out.
    EXPECT_EQ(ferias::divide("20/01/2008", "10/03/2008").total(), 22);
}

TEST(FeriasDistribui, AmountsFollowTheDaysOfEachMonth) {
    using ferias::Divisao;
    using ferias::Parcela;
    // Decimal::le takes texts with a comma as the decimal separator, as in "0,33".
    const auto d = [](const char* texto) { return Decimal::le(texto); };
    // The 20 days split 12 and 8, so the shares are 12/20 and 8/20: 30 becomes 18 and 12, and 1200
    // becomes 720 and 480.
    const Divisao duas{"2008-01", "2008-02", 12, 8};
    const struct {
        const char* nome;
        Divisao divisao;
        const char* tipinf;
        const char *q, *p, *v;
        QList<Parcela> esperadas;
    } casos[] = {
        {"kind 2 splits the quantity; the price goes whole into both",
         duas,
         "2",
         "30",
         "40",
         "1200",
         {{"2008-01", d("18"), d("40"), d("720")}, {"2008-02", d("12"), d("40"), d("480")}}},
        {"kind 0 splits the price; the quantity goes whole into both",
         duas,
         "0",
         "30",
         "40",
         "1200",
         {{"2008-01", d("30"), d("24"), d("720")}, {"2008-02", d("30"), d("16"), d("480")}}},
        {"one month takes everything",
         {"2008-03", "", 20, 0},
         "2",
         "30",
         "40",
         "1200",
         {{"2008-03", d("30"), d("40"), d("1200")}}},
        {"the first month's cents, the rest to the second",
         {"2008-01", "2008-02", 1, 2},
         "1",
         "1",
         "5",
         "100",
         {{"2008-01", d("0,33"), d("5"), d("33,33")}, {"2008-02", d("0,67"), d("5"), d("66,67")}}},
        {"a first month without value writes only the second",
         {"2008-01", "2008-02", 1, 30},
         "2",
         "1",
         "0",
         "0,01",
         {{"2008-02", d("0,97"), d("0"), d("0,01")}}},
        {"no value: nothing", duas, "2", "30", "40", "0", {}},
        {"no dates: nothing", {}, "2", "30", "40", "1200", {}},
    };
    // Parcela lists are compared whole, so the order of the months and the dropping of an empty
    // month both matter.
    for (const auto& c : casos)
        EXPECT_EQ(ferias::distribui(c.divisao, c.tipinf, d(c.q), d(c.p), d(c.v)), c.esperadas)
            << c.nome;
}

// When the company lies from 1001 to 2000, the leading digits of the employee code can change
// along with the company: "0101123" becomes "0111123" under company "0111".
TEST(Renumeracao, EmployeeCodesCarryTheirCompany) {
    using renumeracao::Codigos;
    const struct {
        const char *empresa, *cadastro;
        Codigos esperados;
    } casos[] = {
        // Above 2000: the second digit goes, a 0 comes before the fifth.
        {"2010", "1234567", {"2010", "1345067"}},
        {"4050", "1234567", {"4050", "1345067"}},
        // 2066: the fourth digit goes, a 0 comes in front.
        {"2066", "1234567", {"2066", "0123567"}},
        {"2066", "123456789A", {"2066", "012356789A"}},
        {"2001", "1234567", {"2001", "1234567"}},
        // 1001 to 2000: the company is digits 2-4 of the employee code.
        {"1500", "0101123", {"0111", "0111123"}},
        {"1500", "0102456", {"0112", "0112456"}},
        {"1500", "0100789", {"0971", "0971789"}},
        {"1500", "0200123", {"0200", "0200123"}},
        {"2000", "0350123", {"0350", "0350123"}},
        {"1001", "1035123", {"0035", "1035123"}},
        // 1000 and below, or none: nothing changes.
        {"1000", "1234567", {"1000", "1234567"}},
        {"0500", "1234567", {"0500", "1234567"}},
        {"", "1234567", {"", "1234567"}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(renumeracao::renumeraCadastro(c.empresa, c.cadastro), c.esperados)
            << c.empresa << " " << c.cadastro;
}

// Companies from 1001 up are renumbered the same way as for the employee codes, and a nonzero,
// non-empty service taker is renumbered too ("0102" gives "0112") before it replaces the company.
TEST(Renumeracao, SocialSecurityCompaniesAndPayrollMasterCopies) {
    const struct {
        const char *empresa, *tomador, *esperada;
    } casos[] = {
        {"1019", "0000", "0191"}, {"1019", "", "0191"},     {"1001", "0000", "0011"},
        {"0500", "0000", "0500"}, {"0001", "0102", "0112"}, {"0001", "0045", "0451"},
        {"1019", "0007", "0007"},  // the service taker becomes the company
    };
    for (const auto& c : casos)
        EXPECT_EQ(renumeracao::empresaGps(c.empresa, c.tomador), c.esperada)
            << c.empresa << " " << c.tomador;

    // Each copy code is the renumbered company with a last digit counting from 1: three copies for
    // 1035 and six for 1001.
    EXPECT_EQ(renumeracao::copiasFolha("1035"), (QStringList{"0351", "0352", "0353"}));
    EXPECT_EQ(renumeracao::copiasFolha("1001"),
              (QStringList{"0011", "0012", "0013", "0014", "0015", "0016"}));
    // A company of 1000 or below has no copies.
    EXPECT_EQ(renumeracao::copiasFolha("0500"), QStringList());
}

}  // namespace
}  // namespace zv
