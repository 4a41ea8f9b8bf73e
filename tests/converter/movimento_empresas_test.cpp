// The movement files with the lines of two companies taking turns, as in an
// export appended to another or a file merged by hand: a company the run
// meets again finds what the run wrote for it before.
#include <gtest/gtest.h>

#include "tests/converter/movimento.h"

namespace zv {
namespace {

using test::dig;
using test::Item;
using test::mov;

using Linhas = QList<QStringList>;

class MovimentoEmpresas : public test::Movimento {
  protected:
    void SetUp() override {
        Movimento::SetUp();
        if (HasFatalFailure()) return;
        dado("insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('60', '00', 'Férias')");
        verba("0124", "2");
        verba("1110", "2");  // enjoyment days, split by quantity
        verba("1111", "0");  // enjoyment days, split by price
        verba("1120", "2");  // cash bonus
        c.CkDigitado = c.Ckcalculado = true;
        c.CkDisFer = true;
        c.EdIniFer = "01/2008";
        c.EdFolFer = "60";
        c.EdVerAbo = "1120";
    }
    // A vacation record of the employee paid in `percal`: enjoyment and bonus
    // days (dd/mm/yyyy, "00/00/0000" for none).
    void ferias(const QString& empresa, const QString& cadastro, const QString& percal,
                const QString& inigoz, const QString& fingoz, const QString& iniabo,
                const QString& finabo) {
        dado(QStringLiteral("insert into ZVCFER (CODEMP, CODCAD, ANOREF, SEQUEN, PERCAL, INIGOZ, "
                            "FINGOZ, INIABO, FINABO) values ('%1', '%2', '2007', '0001', '%3', "
                            "'%4', '%5', '%6', '%7')")
                 .arg(empresa, cadastro, percal, inigoz, fingoz, iniabo, finabo));
    }
};

// Keyed-in lines of three entries and calculated lines of a vacation payroll
// (with the distribution over the vacation months) and of the monthly one,
// of employees with a vacation record of the period, with one of another
// period and without one: the companies taking turns write the rows that
// company order writes. A second run of them finds every month row again,
// from whichever company, and writes it over; it adds none and refuses none
// (the movement rows, which it only inserts, are refused as repeats).
TEST_F(MovimentoEmpresas, CompaniesTakingTurnsWriteWhatCompanyOrderWrites) {
    const QString zero = "00/00/0000";
    ferias("0001", "0000100", "2008-01", "20/01/2008", "08/02/2008", "10/01/2008", "19/01/2008");
    ferias("0001", "0000300", "2008-01", "05/01/2008", "24/01/2008", zero, zero);
    ferias("0002", "0000100", "2008-01", "25/01/2008", "13/02/2008", "02/01/2008", "11/01/2008");
    ferias("0002", "0000200", "2007-12", "20/12/2007", "08/01/2008", zero, zero);

    const QString q = "000003000", p = "000000040000000";
    QList<QStringList> digitado, calculado;  // per company, in the export's order
    int valor = 0;
    for (const QString empresa : {"0001", "0002"}) {
        QStringList dela;
        for (int n = 0; n < 5; ++n) {
            QList<test::Lancamento> entradas;
            for (int k = 0; k < 3; ++k)
                entradas << test::Lancamento{
                    QStringLiteral("00001%1").arg(k * 3 + n % 3, 2, 10, QLatin1Char('0')),
                    k == 1 ? "0124" : "0116", q, p, test::v13(++valor)};
            dela << dig(empresa, "01", QStringLiteral("%1").arg(n * 3 + 1, 4, 10, QChar(u'0')),
                        entradas);
        }
        digitado << dela;
        dela.clear();
        for (const char* cadastro : {"0000100", "0000200", "0000300"}) {
            const auto item = [&](const char* verba) {
                return Item{verba, q, p, test::v13(100000 + ++valor), "P"};
            };
            dela << mov(empresa, cadastro, "200801", "60",
                        {item("1110"), item("1111"), item("1120")})
                 << mov(empresa, cadastro, "200801", "01", {item("1110")});
        }
        calculado << dela;
    }

    arquivo("FpaDig.TXT", test::empresasAlternadas(digitado, 2));
    arquivo("FpaMov.TXT", test::empresasAlternadas(calculado, 1));
    converte();
    EXPECT_EQ(erros(), QStringList());
    // 30 keyed-in rows, 24 financial rows and the month rows of the vacation
    // payroll of both companies' employees with a record of the period.
    EXPECT_EQ(linhas("select CODEMP, count(*) from ZVMDIG group by CODEMP"),
              (Linhas{{"0001", "15"}, {"0002", "15"}}));
    EXPECT_EQ(linhas("select CODEMP, count(*) from ZVMFIN group by CODEMP"),
              (Linhas{{"0001", "12"}, {"0002", "12"}}));
    EXPECT_EQ(linhas("select CODEMP, CODCAD, ANOMES, count(*) from ZVMMFR "
                     "group by CODEMP, CODCAD, ANOMES"),
              (Linhas{{"0001", "0000100", "2008-01", "3"},
                      {"0001", "0000100", "2008-02", "2"},
                      {"0001", "0000300", "2008-01", "2"},
                      {"0002", "0000100", "2008-01", "3"},
                      {"0002", "0000100", "2008-02", "2"}}));
    const auto alternando = retrato();

    // Again, over month rows changed meanwhile.
    dado("update ZVMMFR set VALVER = '1,00'");
    converte();
    const QStringList e = erros();
    EXPECT_TRUE(e.filter("*** ZVMMFR").isEmpty()) << e.join('\n').toStdString();
    EXPECT_EQ(e.filter("*** ZVMDIG ").size(), 30) << e.join('\n').toStdString();
    EXPECT_EQ(e.filter("*** ZVMFIN ").size(), 24) << e.join('\n').toStdString();
    confereRetrato(retrato(), alternando, "second run");

    // The movement deleted, as before a new attempt, and converted in company order.
    for (const char* tabela : {"ZVMDIG", "ZVMFIN", "ZVMMFR"})
        dado(QStringLiteral("delete from ") + QLatin1String(tabela));
    arquivo("FpaDig.TXT", digitado[0] + digitado[1]);
    arquivo("FpaMov.TXT", calculado[0] + calculado[1]);
    converte();
    EXPECT_EQ(erros(), QStringList());
    confereRetrato(retrato(), alternando, "company order");
}

}  // namespace
}  // namespace zv
