#include <gtest/gtest.h>

#include "converter/writers/tabelas/regrastabelas.h"
#include "tests/converter/amostra.h"
#include "tests/converter/tabelas.h"

namespace zv {
namespace {

using test::Colunas;
using Tabelas = test::TabelasTeste;

// ---- rules over texts ----

TEST(RegrasTabelas, RegistrationTypeAndMask) {
    struct Caso {
        QString tipo, numins, numcei, tipoFinal, mascara;
    } casos[] = {
        {"", "12345678000195", "", "1", "12.345.678/0001-95"},
        {"", "12345678000195", "123456789012", "2", "12.345.678/0001-95"},
        {"", "", "123456789012", "2", ""},
        {"", "", "", "", ""},
        {"1", "", "123456789012", "2", ""},
        {"1", "11222333000181", "", "1", "11.222.333/0001-81"},
        // An eleven-digit number without a building site is a company's.
        {"2", "12345678909", "", "1", "00.012.345/6789-09"},
        {"2", "12345678909", "123456789012", "2", "123.456.789-09"},
        {"2", "12345678000195", "123456789012", "2", "12.345.678/0001-95"},
        {"3", "98765432100", "", "3", "987.654.321-00"},
        {"5", "12345678000195", "", "5", "12345678000195"},
    };
    for (const Caso& c : casos) {
        const QString tipo = tabelas::tipoInscricao(c.tipo, c.numins, c.numcei);
        EXPECT_EQ(tipo, c.tipoFinal) << c.tipo.toStdString() << " " << c.numins.toStdString();
        // The mask of a type other than 1 to 3 leaves the number alone.
        EXPECT_EQ(tabelas::mascaraInscricao(tipo, c.numins), c.mascara)
            << c.tipo.toStdString() << " " << c.numins.toStdString();
    }
}

TEST(RegrasTabelas, DayDescriptionsAndClockTimes) {
    const std::pair<QString, QString> dias[] = {
        {"SEGUNDA A SEXTA", "SEG a SEX"},
        {"SEGUNDA, QUARTA E SEXTA", "SEG, QUA e SEX"},
        {"SEGUNDA A SABADO", "SEG a SAB"},  // the days between are not filled in
        {"TERCA, QUINTA, SABADO E DOMINGO", "TER, QUI, SAB e DOM"},
        {"SABADO", "SAB"},
        {"12X36", "12X36"},
        {"segunda a sexta", "segunda a sexta"},  // the marks are upper case
        {"", ""},
    };
    for (const auto& [texto, esperado] : dias)
        EXPECT_EQ(tabelas::Identifica_Horario(texto), esperado) << texto.toStdString();

    const std::pair<QString, QStringList> horas[] = {
        {"08:00 AS 12:00 E 13:00 AS 18:00", {"08:00", "12:00", "13:00", "18:00"}},
        {"07:00 AS 19:00", {"07:00", "19:00", "", ""}},
        {"0800-1200", {"08:00", "12:00", "", ""}},
        {"8 AS 12 E 13 AS 17 E 18 AS 22", {"00:08", "00:12", "00:13", "00:17"}},
        {"DAS 7:30 AS 16:48", {"07:30", "16:48", "", ""}},
        {"FOLGA", {"", "", "", ""}},
        {"", {"", "", "", ""}},
    };
    for (const auto& [texto, esperado] : horas)
        EXPECT_EQ(tabelas::Identifica_Horas(texto), esperado) << texto.toStdString();
}

TEST(RegrasTabelas, CodeTables) {
    const std::tuple<QString, QString, QString> composicoes[] = {
        {"4101", "1001", "+X1001"}, {"4104", "1201", "+X1201+X1202+X1203+X1204"},
        {"4147", "1201", "+X1201"}, {"4149", "1202", "+X1202+X1203"},
        {"4161", "1502", "+X1502"}, {"4162", "1502", "+X1502"},
    };
    for (const auto& [codigo, sequencia, composicao] : composicoes) {
        const auto c = tabelas::composicaoContabil(codigo);
        ASSERT_TRUE(c.has_value()) << codigo.toStdString();
        EXPECT_EQ(c->sequencia, sequencia);
        EXPECT_EQ(c->composicao, composicao);
    }
    EXPECT_FALSE(tabelas::composicaoContabil("4199").has_value());
    EXPECT_FALSE(tabelas::composicaoContabil("").has_value());

    EXPECT_EQ(tabelas::sfpempEmpresa("p"), "1");
    EXPECT_EQ(tabelas::sfpempEmpresa("C"), "2");
    EXPECT_EQ(tabelas::sfpempEmpresa("T"), "0");
    EXPECT_EQ(tabelas::sfptprEmpresa("2"), "3");
    EXPECT_EQ(tabelas::sfptprEmpresa(""), "1");
    EXPECT_EQ(tabelas::sfptprOrganizacao("0"), "1");
    EXPECT_EQ(tabelas::sfptprOrganizacao("9"), "0");
    EXPECT_EQ(tabelas::valorSalario("001234567000", "1"), "1.234,56");
    EXPECT_EQ(tabelas::valorSalario("001234567000", "2"), "1.234,56700");
    EXPECT_EQ(tabelas::valorSalario("", ""), "0,00000");
}

// ---- the conversions on the rows ----

// The company's parameters: codes, zero-filled codes, rates, the company's
// own group, the code tables and the "generate" flags; a rate wider than its
// column without changing its value is reported and left out.
TEST_F(Tabelas, CompanyParameterFields) {
    struct Caso {
        QString coluna, valor;
        bool tratado;
        QString resultado;  // the column when handled, else what the generic write gets
    } casos[] = {
        {"SFPEMP", "p", true, "1"},
        {"SFPEMP", "c", true, "2"},
        {"SFPEMP", "x", true, "0"},
        {"SFPTPR", "1", true, "2"},
        {"SFPTPR", "", true, "1"},
        {"SFPREC", "5", true, "005"},
        {"GPSPGT", "21", true, "0021"},
        {"GPSFPA", "", true, "000"},
        {"GPSTER", "abc", true, "0000"},
        {"GPSFAP", "020202", true, "0,0000"},
        {"GPSFAP", "012345", true, "1,2345"},
        {"GPSACI", "0300", true, "3,00"},
        // 10,00 keeps its value in four characters as 10.
        {"GPSACI", "1000", true, "10"},
        {"PERPIS", "", true, "0,00"},
        {"PERPIS", "12#", true, "1,20"},
        {"RAIGRU", "0007", true, "0000"},
        {"RAIGRU", "15", true, "0015"},
        {"RAIGRU", "", false, ""},
        {"RAINJR", "7", true, "0007"},
        {"RAINJR", "", true, ""},
        {"TABVER", "12", false, "0012"},
        {"TABVER", "AB1", false, "AB1"},
        {"TABVER", "", false, "0000"},
        {"GPSGER", "S", false, "1"},
        {"GPSGER", "", false, "1"},
        {"DRFGER", "N", false, "0"},
        {"RAIMUN", "3550308", false, "3550308"},
    };
    chaves("0007", "", "2006-03");
    f.Acessa_ArqTAB("ZVTEMP2");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna.toStdString() + " " + c.valor.toStdString());
        EXPECT_EQ(especial("ZVTEMP2", c.coluna, c.valor), c.tratado);
        EXPECT_EQ(c.tratado ? coluna("ZVTEMP2", c.coluna) : e.Campo_Convertido, c.resultado);
    }
    EXPECT_EQ(erros, QStringList());
    // 123,45 has no form of four characters: reported, the column keeps 10.
    EXPECT_TRUE(especial("ZVTEMP2", "GPSACI", "12345"));
    EXPECT_EQ(coluna("ZVTEMP2", "GPSACI"), "10");
    EXPECT_EQ(erros, QStringList({"Valor 123,45 não cabe no campo GPSACI da tabela ZVTEMP2 "
                                  "(4 posições); o campo ficou como estava"}));
}

TEST_F(Tabelas, CompanyRegisterFields) {
    chaves("0001");
    f.Acessa_ArqTAB("ZVTEMP");
    struct Caso {
        QString coluna, valor;
        Colunas resultado;
    } casos[] = {
        {"NUMINS", "12345678909", {{"NUMINS", "12345678909"}}},  // generic: nothing here
        {"NUMCEI", "123456789012", {}},
        {"TIPINS", "2", {{"TIPINS", "2"}, {"NUMINS", "123.456.789-09"}}},
        {"TELEFO", "011 3222-1010", {{"NUMDDD", "11"}, {"TELEFO", "3222-1010"}}},
        {"NUMCEP", "01310100", {{"NUMCEP", "01310"}, {"CMPCEP", "100"}}},
        {"BANLIQ", "237", {{"BANLIQ", "0237"}}},
        {"AGELIQ", "456", {{"AGELIQ", "00456"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna.toStdString());
        if (!especial("ZVTEMP", c.coluna, c.valor))
            f.visaoDaTabela("ZVTEMP")->setText(c.coluna, c.valor);
        for (const auto& [nome, valor] : c.resultado)
            EXPECT_EQ(coluna("ZVTEMP", nome), valor) << nome.toStdString();
    }
    // Dates are prepared for the generic write.
    EXPECT_FALSE(especial("ZVTEMP", "ATIINI", "20010615"));
    EXPECT_EQ(e.Campo_Convertido, "15/06/2001");
    EXPECT_FALSE(especial("ZVTEMP", "DATPAR", ""));
    EXPECT_EQ(e.Campo_Convertido, "00/00/0000");
}

// The columns every organisation table examines first: the service taker's
// "2" table converts them, the other levels empty them, but for SFPTPR and
// GPSFAP, which every level converts, and the code tables, which every level
// empties. None of them is written by the rule itself.
TEST_F(Tabelas, OrganisationFirstColumns) {
    struct Caso {
        QString coluna, valor, tomador, outro;
    } casos[] = {
        {"SFPREC", "155", "155", ""},
        {"SFPREC", "0", "", ""},
        {"GPSPGT", "2631", "2631", ""},
        {"GPSPGT", "0", "", ""},
        {"GPSFPA", "507", "507", ""},
        {"GPSTER", "79", "0079", ""},
        {"GPSACI", "0250", "2,50", ""},
        {"GPSACI", "", "", ""},
        {"SFPTPR", "2", "3", "3"},
        {"SFPTPR", "", "0", "0"},
        {"GPSFAP", "020202", "0,0000", "0,0000"},
        {"GPSFAP", "012345", "1,2345", "1,2345"},
        {"TABCNT", "0001", "", ""},
        {"TABFER", "0002", "", ""},
    };
    chaves("0001", "0100", "2006-03");
    f.Acessa_ArqTAB("ZVTTOM2");
    f.Acessa_ArqTAB("ZVTDEP2");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna.toStdString() + " " + c.valor.toStdString());
        EXPECT_FALSE(especial("ZVTTOM2", c.coluna, c.valor));
        EXPECT_EQ(e.Campo_Convertido, c.tomador);
        EXPECT_FALSE(especial("ZVTDEP2", c.coluna, c.valor));
        EXPECT_EQ(e.Campo_Convertido, c.outro);
    }
    // The service taker's SFPEMP reads the SFPREC its row holds.
    const std::tuple<QString, QString, QString> sfpemp[] = {
        {"155", "t", "2"}, {"115", "T", "1"}, {"", "T", "1"}, {"155", "X", "0"}};
    for (const auto& [sfprec, valor, esperado] : sfpemp) {
        f.visaoDaTabela("ZVTTOM2")->setText("SFPREC", sfprec);
        especial("ZVTTOM2", "SFPEMP", valor);
        EXPECT_EQ(e.Campo_Convertido, esperado) << sfprec.toStdString() << valor.toStdString();
        especial("ZVTDEP2", "SFPEMP", valor);
        EXPECT_EQ(e.Campo_Convertido, "");
    }
    // Any other column of a "2" table is written as captured; so is a base
    // table's, but for its registration type, telephone and postal code.
    EXPECT_TRUE(especial("ZVTDEP2", "FILANT", "9"));
    EXPECT_EQ(coluna("ZVTDEP2", "FILANT"), "9");
    chaves("0001", "0012");
    f.Acessa_ArqTAB("ZVTSEC");
    EXPECT_TRUE(especial("ZVTSEC", "NUMCEI", "123456789012"));
    EXPECT_TRUE(especial("ZVTSEC", "NUMINS", "12345678000195"));
    EXPECT_TRUE(especial("ZVTSEC", "TIPINS", ""));
    EXPECT_EQ(coluna("ZVTSEC", "TIPINS"), "2");
    EXPECT_EQ(coluna("ZVTSEC", "NUMINS"), "12345678000195");  // no mask here
    EXPECT_TRUE(especial("ZVTSEC", "TELEFO", "(11) 3222-1012"));
    EXPECT_EQ(coluna("ZVTSEC", "NUMDDD") + " " + coluna("ZVTSEC", "TELEFO"), "11 3222-1012");
    EXPECT_TRUE(especial("ZVTSEC", "RAZSOC", "SECAO DE FOLHA"));
    EXPECT_EQ(coluna("ZVTSEC", "RAZSOC"), "SECAO DE FOLHA");
}

// Union parameters: vacation bonus, night pay, extra pay-item groups and
// their months; amounts with more digits than the column keep their value.
TEST_F(Tabelas, UnionParameterFields) {
    chaves("0001", "0000", "2006-05");
    f.Acessa_ArqTAB("ZVTSIN3");
    struct Caso {
        QString coluna, valor;
        Colunas resultado;
    } casos[] = {
        {"ADCFER", "333333", {{"ADCFER", "33,333333"}, {"ADCABO", "33,333333"}}},
        {"ADCFER", "500000", {{"ADCFER", "50,000000"}, {"ADCABO", "50,000000"}}},
        {"ADINOTP", "200000", {{"ADINOTP", "20,000000"}}},
        {"ADINOTP", "1000000", {{"ADINOTP", "100"}}},  // 100,000000 in nine characters
        {"VLRFER", "10", {{"VLRFER", "10"}, {"HORFER", "10"}}},
        {"VLR13S", "11", {{"VLR13S", "11"}, {"HOR13S", "11"}}},
        {"CODVR1", "0000", {{"CODVR1", "5405"}}},
        {"CODVR2", "0000", {{"CODVR2", "5401"}}},
        {"CODVR3", "0000", {{"CODVR3", "5403"}}},
        {"CODVR4", "0000", {{"CODVR4", "5407"}}},
        {"CODVR5", "0000", {{"CODVR5", "0000"}}},
        {"CODVR6", "1234", {{"CODVR6", "1234"}}},
        {"ADMVR1", "1", {{"ADMVR1", "1"}}},
        {"ADMVR3", "2", {{"ADMVR3", "0"}}},
        {"ADMVR4", "3", {{"ADMVR4", ""}}},
        {"PERVR1", "050000", {{"PERVR1", "5,000000"}}},
        {"PERVR2", "", {{"PERVR2", "0,000000"}}},
        {"VLRVR1", "1500", {{"VLRVR1", "15,00"}}},
        {"VLRVR2", "x1", {{"VLRVR2", "0,01"}}},
        {"MESVR1", "SSNNNNNNNNNS", {{"MESVR1", "1-2,12"}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna.toStdString() + " " + c.valor.toStdString());
        EXPECT_TRUE(especial("ZVTSIN3", c.coluna, c.valor));
        for (const auto& [nome, valor] : c.resultado)
            EXPECT_EQ(coluna("ZVTSIN3", nome), valor) << nome.toStdString();
    }
    EXPECT_FALSE(especial("ZVTSIN3", "INDICE", "INPC"));  // the generic write's
    EXPECT_EQ(erros, QStringList());
    EXPECT_TRUE(especial("ZVTSIN3", "ADINOTP", "9999999999"));
    EXPECT_EQ(coluna("ZVTSIN3", "ADINOTP"), "100");
    EXPECT_EQ(erros.size(), 1);

    // The union itself: its name is also its description; a union without a
    // registration number gets no mask.
    chaves("0001");
    f.Acessa_ArqTAB("ZVTSIN");
    EXPECT_TRUE(especial("ZVTSIN", "RAZSOC", "SINDICATO DOS PADEIROS"));
    EXPECT_EQ(coluna("ZVTSIN", "DESCRI"), "SINDICATO DOS PADEIROS");
    EXPECT_TRUE(especial("ZVTSIN", "NUMINS", ""));
    EXPECT_EQ(coluna("ZVTSIN", "NUMINS"), "");
    EXPECT_TRUE(especial("ZVTSIN", "CODBAN", "1"));
    EXPECT_TRUE(especial("ZVTSIN", "CODAGE", "1234"));
    EXPECT_EQ(e.Dados_Sindicato.CODBAN, "0001");
    EXPECT_EQ(e.Dados_Sindicato.CODAGE, "01234");
    EXPECT_EQ(e.Dados_Sindicato.CODSIN, "0001");
}

// Schedules: hour totals as hours and minutes, day descriptions, the four
// times of a line; a salary step's amount by its type; a benefit's amount.
TEST_F(Tabelas, ScheduleSalaryAndBenefitFields) {
    chaves("0001");
    f.Acessa_ArqTAB("ZVTHOR");
    struct Caso {
        QString coluna, valor;
        Colunas resultado;
    } casos[] = {
        {"HORSEM", "4400", {{"HORSEM", "44:00"}}},
        {"HORDIA", "0880", {{"HORDIA", "08:48"}}},
        {"HORMES", "22000", {{"HORMES", "220:00"}}},
        {"HORNOT", "", {{"HORNOT", "00:00"}}},
        {"HORNOT", "ab", {{"HORNOT", "00:00"}}},
        {"IDENT1", "SEGUNDA A SEXTA", {{"IDENT1", "SEG a SEX"}}},
        {"ENTR11",
         "08:00 AS 12:00 E 13:00 AS 18:00",
         {{"ENTR11", "08:00"}, {"SAID11", "12:00"}, {"ENTR21", "13:00"}, {"SAID21", "18:00"}}},
        {"ENTR12",
         "0800-1200",
         {{"ENTR12", "08:00"}, {"SAID12", "12:00"}, {"ENTR22", ""}, {"SAID22", ""}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.coluna.toStdString() + " " + c.valor.toStdString());
        EXPECT_TRUE(especial("ZVTHOR", c.coluna, c.valor));
        for (const auto& [nome, valor] : c.resultado)
            EXPECT_EQ(coluna("ZVTHOR", nome), valor) << nome.toStdString();
    }
    EXPECT_FALSE(especial("ZVTHOR", "DESCRI", "COMERCIAL"));

    // VALSAL takes the step type its row holds: the record's own when it
    // came first, else none (five decimals).
    chaves("0001", "0101", "2006-01");
    f.Acessa_ArqTAB("ZVTSAL2");
    EXPECT_TRUE(especial("ZVTSAL2", "VALSAL", "00100123456"));
    EXPECT_EQ(coluna("ZVTSAL2", "VALSAL"), "100,12345");
    f.visaoDaTabela("ZVTSAL2")->setText("TIPSAL", "1");
    EXPECT_TRUE(especial("ZVTSAL2", "VALSAL", "00100123456"));
    EXPECT_EQ(coluna("ZVTSAL2", "VALSAL"), "100,12");
    EXPECT_FALSE(especial("ZVTSAL2", "TIPSAL", "2"));

    chaves("0005");
    f.Acessa_ArqTAB("ZVTBEN");
    EXPECT_TRUE(especial("ZVTBEN", "BENUNI", "000000450"));
    EXPECT_EQ(coluna("ZVTBEN", "BENUNI"), "4,50");
    EXPECT_FALSE(especial("ZVTBEN", "BENUTE", "1"));
}

// An accounting entry's composition: a listed code renames the entry's
// sequence and writes its composition; another code above 1000 is kept as
// "+X" and the code; 1000 or less, or empty, writes nothing.
TEST_F(Tabelas, AccountingCompositions) {
    struct Caso {
        QString valor, sequencia, composicao;
    } casos[] = {
        {"4104", "1201", "+X1201+X1202+X1203+X1204"},
        {"4199", "0001", "+X4199"},
        {"0999", "0001", ""},
        {"", "0001", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        mapas.SGDBZolvanD.execute("delete from ZVTCTL");
        dados.tab.zvtctl().fecha();
        chaves("0001", "0001");
        f.Acessa_ArqTAB("ZVTCTL");
        EXPECT_TRUE(especial("ZVTCTL", "COMPOS", c.valor));
        EXPECT_EQ(e.Valor_Chave2, c.sequencia);
        EXPECT_EQ(coluna("ZVTCTL", "SEQUEN"), c.sequencia);
        EXPECT_EQ(coluna("ZVTCTL", "COMPOS"), c.composicao);
    }
}

// Description lines: one line per non-empty field, its code the 5th and 6th
// characters of the target; an empty field leaves its line as it was; a
// line is counted when it changed.
TEST_F(Tabelas, DescriptionLines) {
    e.Codigo_Empresa = "0001";
    chaves("0009");  // the company's lines are keyed by the company code
    EXPECT_TRUE(especial("ZVTEMP3", "DESC07", "MATRIZ"));
    EXPECT_TRUE(especial("ZVTEMP3", "DESC07", "MATRIZ"));
    EXPECT_TRUE(especial("ZVTEMP3", "DESC08", ""));
    chaves("0002");
    EXPECT_TRUE(especial("ZVTSIN5", "LINH12", "CONVENCAO"));
    chaves("0001", "0100");
    EXPECT_TRUE(especial("ZVTTOM3", "DESC01", "OBRA"));
    EXPECT_EQ(linhas("select CODEMP, CODDSP, CONTEU from ZVTEMP3"),
              QStringList({"0001|07|MATRIZ"}));
    EXPECT_EQ(linhas("select CODSIN, CODDSP, CONTEU from ZVTSIN5"),
              QStringList({"0002|12|CONVENCAO"}));
    EXPECT_EQ(linhas("select CODTAB, CODNIV, CODDSP, CONTEU from ZVTTOM3"),
              QStringList({"0001|0100|01|OBRA"}));
    EXPECT_EQ(e.Total_Incluidos, 3);

    chaves("0009");
    EXPECT_TRUE(especial("ZVTEMP3", "DESC07", ""));
    EXPECT_TRUE(especial("ZVTEMP3", "DESC07", "FILIAL"));
    EXPECT_EQ(linhas("select CONTEU from ZVTEMP3"), QStringList({"FILIAL"}));
    EXPECT_EQ(e.Total_Incluidos, 4);
}

// Two accounting codes that become the same sequence in one run: the second
// entry's row is refused by the database and reported with its line; the
// run goes on, and a second run reports it again and changes nothing.
class AmostraContabil : public test::AmostraTeste {
  protected:
    static QString lancamento(const QString& seq, const QString& descri, const QString& compos) {
        QString linha = "630001" + seq + descri.leftJustified(50) + QString(40, ' ') + compos;
        return linha;
    }
};

TEST_F(AmostraContabil, TwoCodesOfOneSequenceAreReportedWithTheirLine) {
    const QStringList linhas = {lancamento("0001", "13 SALARIO", "4104"),
                                lancamento("0002", "13 SALARIO ADIANTADO", "4147"),
                                lancamento("0003", "RESCISAO A", "4161"),
                                lancamento("0004", "RESCISAO B", "4162"),
                                lancamento("0005", "SALARIOS", "4101")};
    arquivo("FpaTab.TXT", linhas);
    c.CkParametro = true;
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        converte();
        const QStringList erro = erros();
        ASSERT_EQ(erro.size(), 4) << erro.join("\n").toStdString();
        EXPECT_TRUE(erro[0].startsWith("FPATAB.TXT(0000002)=6300010002")) << erro[0].toStdString();
        EXPECT_TRUE(erro[1].startsWith("   *** ZVTCTL TABCNT=0001 SEQUEN=1201 - "))
            << erro[1].toStdString();
        EXPECT_TRUE(erro[2].startsWith("FPATAB.TXT(0000004)=6300010004")) << erro[2].toStdString();
        EXPECT_TRUE(erro[3].startsWith("   *** ZVTCTL TABCNT=0001 SEQUEN=1502 - "))
            << erro[3].toStdString();
        EXPECT_EQ(estado.Total_Erros, 2);
        EXPECT_EQ(
            mapas.SGDBZolvanD.select("select SEQUEN, DESCRI, COMPOS from ZVTCTL order by 1").rows,
            QList<QStringList>({{"1001", "SALARIOS", "+X1001"},
                                {"1201", "13 SALARIO", "+X1201+X1202+X1203+X1204"},
                                {"1502", "RESCISAO A", "+X1502"}}));
    }
    EXPECT_EQ(estado.Total_Incluidos, 0);
}

}  // namespace
}  // namespace zv
