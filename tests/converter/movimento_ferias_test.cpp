// The vacation distribution over records the register file writes in the
// same run: each employee's pay items are split by his own record of the
// period, whatever records the register file left in memory.
#include <gtest/gtest.h>

#include "tests/converter/movimento.h"

namespace zv {
namespace {

using test::Item;
using test::mov;
using test::texto;

using Linhas = QList<QStringList>;

class FeriasDoCadastro : public test::Movimento {
  protected:
    void SetUp() override {
        Movimento::SetUp();
        if (HasFatalFailure()) return;
        dadosDasFerias();
        // The cash bonus days of record 07, which the sample's map leaves out.
        mapa("C07-INIABO", "9", 70, 8, "ZVCFER");
        mapa("C07-FINABO", "9", 78, 8, "ZVCFER");
        c.CkDisFer = true;
        c.EdIniFer = "01/2008";
        c.EdFolFer = "60";
        c.EdVerAbo = "1120";
    }
    // The register rows and pay items the lines name.
    void dadosDasFerias() {
        dado("insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('60', '00', 'Férias')");
        verba("1110", "2");  // enjoyment days, split by quantity
        verba("1120", "2");  // cash bonus
        for (const char* cadastro : {"0000100", "0000101"})
            dado(QStringLiteral("insert into ZVCCAD (CODEMP, CODCAD, NOMFUN) values ('0001', "
                                "'%1', 'FUNCIONARIO %1')")
                     .arg(QLatin1String(cadastro)));
    }
    // Record 07 of the register file: company 1-4, employee 5-11, sequence
    // 12-15, reference year 24-27, period paid 28-33 (yyyymm), acquisition
    // 34-49, enjoyment 50-65, days 66-69, cash bonus 70-85 (yyyymmdd).
    static QString ferias(const QString& cadastro, const QString& seq, const QString& anoref,
                          const QString& percal, const QString& inigoz, const QString& fingoz,
                          const QString& iniabo, const QString& finabo) {
        return texto(85, {{1, "0001"},
                          {5, cadastro},
                          {12, seq},
                          {22, "07"},
                          {24, anoref},
                          {28, percal},
                          {34, QString::number(anoref.toInt() - 1) + "0101"},
                          {42, QString::number(anoref.toInt() - 1) + "1231"},
                          {50, inigoz},
                          {58, fingoz},
                          {66, "3000"},
                          {70, iniabo},
                          {78, finabo}});
    }
};

// Employee 0000100, first in key order, has a record paid in 2008-01 as
// employee 0000101 has; 0000101's is the last vacation line of the register
// file, after an older one of his of another period, and his vacation
// payroll is the first the movement reaches. Converted in one run and in
// two (the register file, then the movement), each employee's rows carry
// his own record and are split by its days.
TEST_F(FeriasDoCadastro, EachEmployeesItemsTakeHisOwnRecordInOneRunAsInTwo) {
    const QString zero = "00000000";
    arquivo("FpaCad.TXT",
            {// enjoyment 11/01-30/01 (20 days), bonus 31/01-09/02 (1 + 9 days)
             ferias("0000100", "0001", "2006", "200801", "20080111", "20080130", "20080131",
                    "20080209"),
             // paid in another period
             ferias("0000101", "0001", "2006", "200701", "20070102", "20070131", zero, zero),
             // enjoyment 26/01-14/02 (6 + 14 days), bonus 16/01-25/01 (10 days)
             ferias("0000101", "0002", "2007", "200801", "20080126", "20080214", "20080116",
                    "20080125")});
    const auto itens = [](const char* valor) {
        return QList<Item>{Item{"1110", "000003000", "000000000000000", valor, "P"},
                           Item{"1120", "000001000", "000000000000000", "0000000040000", "P"}};
    };
    arquivo("FpaMov.TXT",
            {mov("0001", "0000100", "200801", "01",
                 {Item{"1110", "000003000", "000000000000000", "0000000100000", "P"}}),
             mov("0001", "0000101", "200801", "60", itens("0000000120000")),
             mov("0001", "0000100", "200801", "60", itens("0000000120000"))});

    const QString financeiro = "select * from ZVMFIN order by CODCAD, ANOMES, CODFOL, SEQUEN";
    const QString meses = "select * from ZVMMFR order by CODCAD, ANOMES, CODFOL, SEQUEN";

    c.CkCadastro = c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODCAD, CODFOL, SEQUEN, CODVER, ANOFER, SEQFER from ZVMFIN "
                     "order by CODCAD, CODFOL, SEQUEN"),
              (Linhas{{"0000100", "01", "0001", "1110", "0000", "00"},
                      {"0000100", "60", "0001", "1110", "2006", "01"},
                      {"0000100", "60", "0002", "1120", "2006", "01"},
                      {"0000101", "60", "0001", "1110", "2007", "02"},
                      {"0000101", "60", "0002", "1120", "2007", "02"}}));
    // 1.200,00 and 30 over 20 days; 400,00 and 10 over the bonus days.
    EXPECT_EQ(
        linhas("select CODCAD, ANOMES, ANOFER, SEQFER, SEQUEN, CODVER, QUAVER, PREVER, "
               "VALVER from ZVMMFR order by CODCAD, SEQUEN, ANOMES"),
        (Linhas{{"0000100", "2008-01", "2006", "01", "0001", "1110", "30,00", "0,00", "1.200,00"},
                {"0000100", "2008-01", "2006", "01", "0002", "1120", "1,00", "0,00", "40,00"},
                {"0000100", "2008-02", "2006", "01", "0002", "1120", "9,00", "0,00", "360,00"},
                {"0000101", "2008-01", "2007", "02", "0001", "1110", "9,00", "0,00", "360,00"},
                {"0000101", "2008-02", "2007", "02", "0001", "1110", "21,00", "0,00", "840,00"},
                {"0000101", "2008-01", "2007", "02", "0002", "1120", "10,00", "0,00", "400,00"}}));
    const Linhas financeiroUmaVez = linhas(financeiro);
    const Linhas mesesUmaVez = linhas(meses);

    // The same files over a new database, the register file first.
    dadosNovos();
    dadosDoMovimento();
    dadosDasFerias();
    c.Ckcalculado = false;
    converte();
    EXPECT_EQ(erros(), QStringList());
    c.CkCadastro = false;
    c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas(financeiro), financeiroUmaVez);
    EXPECT_EQ(linhas(meses), mesesUmaVez);
}

// The program keeps its converter from one "Converter" to the next. A record
// that a later register file changes splits the pay items by its new days,
// never by the days worked out in an earlier run (of it, or of the record
// the run before looked up last).
TEST_F(FeriasDoCadastro, ARecordTheNextRunChangesSplitsByItsNewDays) {
    const QString zero = "00000000";
    const auto cadastro = [&](const QString& inigoz, const QString& fingoz) {
        arquivo("FpaCad.TXT",
                {ferias("0000100", "0001", "2006", "200801", "20080111", "20080130", zero, zero),
                 ferias("0000101", "0002", "2007", "200801", inigoz, fingoz, zero, zero)});
    };
    const Item item{"1110", "000003000", "000000000000000", "0000000120000", "P"};
    arquivo("FpaMov.TXT", {mov("0001", "0000101", "200801", "60", {item}),
                           mov("0001", "0000100", "200801", "60", {item})});
    const QString meses =
        "select CODCAD, ANOMES, ANOFER, SEQFER, QUAVER, VALVER from ZVMMFR order by CODCAD, ANOMES";
    c.CkCadastro = c.Ckcalculado = true;
    ConversorComEscritores conversor(estado, dados.modulos(), painel);
    conversor.setIntervaloEventos(0);

    // Enjoyment 26/01-14/02: 6 + 14 days.
    cadastro("20080126", "20080214");
    conversor.converte(c);
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas(meses), (Linhas{{"0000100", "2008-01", "2006", "01", "30,00", "1.200,00"},
                                     {"0000101", "2008-01", "2007", "02", "9,00", "360,00"},
                                     {"0000101", "2008-02", "2007", "02", "21,00", "840,00"}}));

    // The movement deleted before a new attempt; the enjoyment now runs
    // from 21/01 to 09/02: 11 + 9 days.
    for (const char* tabela : {"ZVMFIN", "ZVMMFR"})
        dado(QStringLiteral("delete from ") + QLatin1String(tabela));
    cadastro("20080121", "20080209");
    conversor.converte(c);
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas(meses), (Linhas{{"0000100", "2008-01", "2006", "01", "30,00", "1.200,00"},
                                     {"0000101", "2008-01", "2007", "02", "16,50", "660,00"},
                                     {"0000101", "2008-02", "2007", "02", "13,50", "540,00"}}));
}

}  // namespace
}  // namespace zv
