#include <gtest/gtest.h>

#include "converter/writers/cadastro/camposcadastro.h"
#include "converter/writers/cadastro/familiacadastro.h"
#include "database/acesso.h"
#include "database/zvdcad.h"
#include "database/zvdmov.h"
#include "platform/dataset/failures.h"
#include "tests/converter/amostra.h"

namespace zv {
namespace {

using Linhas = QList<QStringList>;

// One field of a table through its rule, on the table's row for the line.
struct CasoRegra {
    const char* tabela;
    const char* coluna;
    const char* valor;
    const char* bruto;                            // the raw slice, when it differs from the value
    QList<std::pair<QString, QString>> antes;     // the row's columns before
    QList<std::pair<QString, QString>> esperado;  // the row's columns after
    const char* chave3 = "2008";                  // the line's third key (benefit, price item)
};

// The register's writers driven table by table, as the field loop drives
// them, over the sample group's databases; companies 0001 and 0002 exist.
class Cadastro : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        for (const char* empresa : {"0001", "0002"})
            sql("insert into ZVTEMP (CODEMP, NOMINT) values ('%1', 'EMPRESA %1')", {empresa});
        recusas.received().clear();
        estado.Tipo_Arquivo = "C";
        estado.SubTipo_Arquivo = "C";
        linha("0001", "0000101", "0000-00", "00");
    }

    void sql(const QString& texto, const QStringList& valores = {}) {
        QString comando = texto;
        for (const QString& v : valores)
            comando = comando.arg(v);
        mapas.SGDBZolvanD.execute(comando);
    }
    void linha(const QString& empresa, const QString& cadastro, const QString& anoMes,
               const QString& folha) {
        estado.Codigo_Empresa = empresa;
        estado.Codigo_Cadastro = cadastro;
        estado.Ano_Mes = anoMes;
        estado.Codigo_Folha = folha;
    }
    View& visao(const QString& tabela) { return *familia.visaoDaTabela(tabela); }
    // One table of a line: its row, the columns given, then the post.
    void grava(const QString& tabela, const QList<std::pair<QString, QString>>& colunas) {
        familia.Acessa_ArqCAD(tabela);
        for (const auto& [coluna, valor] : colunas)
            cadastro::escreveSeDifere(visao(tabela), coluna, valor);
        familia.Grava_ArqCAD(tabela);
    }
    // One mapped field of the register row through its column rule.
    void campo(const QString& coluna, const QString& valor) {
        estado.Campo_Lido = estado.Campo_Convertido = valor;
        estado.Campo_Tratado = false;
        familia.Trata_ARQCAD("ZVCCAD", coluna);
        if (!estado.Campo_Tratado)
            cadastro::escreveSeDifere(visao("ZVCCAD"), coluna, estado.Campo_Convertido);
    }

    // Each case's field through its column rule and, unless the rule handled
    // it, the generic write; the row's columns as the rules leave them.
    template <size_t N>
    void confere(const CasoRegra (&casos)[N]) {
        estado.Sequencia = "0001";
        for (const CasoRegra& regra : casos) {
            const QString tabela = regra.tabela;
            const QString caso = QString("%1.%2 \"%3\"").arg(tabela, regra.coluna, regra.valor);
            estado.Valor_Chave3 = regra.chave3;
            familia.Acessa_ArqCAD(tabela);
            View& v = visao(tabela);
            for (const auto& [coluna, valor] : regra.antes)
                v.setText(coluna, valor);
            estado.Campo_Lido = estado.Campo_Convertido = regra.valor;
            estado.Campo_Bruto =
                QString(regra.bruto).isEmpty() ? QString(regra.valor) : QString(regra.bruto);
            estado.Campo_Tratado = false;
            familia.Trata_ARQCAD(tabela, regra.coluna);
            if (!estado.Campo_Tratado)
                cadastro::escreveSeDifere(v, regra.coluna, estado.Campo_Convertido);
            for (const auto& [coluna, valor] : regra.esperado)
                EXPECT_EQ(v.text(coluna), valor)
                    << caso.toStdString() << " " << coluna.toStdString();
            v.cancelPending();
        }
    }

    ConversorComEscritores conversor{estado, dados.modulos(), painel};
    FamiliaCadastro familia{conversor};
    ds::FailureReceiver recusas;  // what the database refused
};

// ---- histories ----

struct Historico {
    const char* tabela;
    const char* coluna;  // a column the line changes
    const char* marca;   // IDENTI of a new history row
};
void PrintTo(const Historico& h, std::ostream* os) {
    *os << h.tabela;
}
const Historico kHistoricos[] = {
    {"ZVCCAD2", "CODCAT", "ALTERAÇÃO"},
    {"ZVCFUN", "CODFUN1", "ALTERAÇÃO"},
    {"ZVCSAL", "VALSL1", "Alteração"},
    {"ZVCLOT", "CODDEP", "Alteração"},
};

class Historicos : public Cadastro, public ::testing::WithParamInterface<Historico> {
  protected:
    QString tabela() const { return GetParam().tabela; }
    QString coluna() const { return GetParam().coluna; }
    void existe(const QString& anoMes, const QString& folha, const QString& valor,
                const QString& cadastro = "0000101") {
        sql("insert into %1 (CODEMP, CODCAD, ANOMES, CODFOL, IDENTI, %2) "
            "values ('0001', '%3', '%4', '%5', 'ANTES', '%6')",
            {tabela(), coluna(), cadastro, anoMes, folha, valor});
    }
    // The employee's rows: year-month, payroll, the changed column, IDENTI.
    Linhas linhasDe(const QString& cadastro = "0000101") {
        return linhas(QString("select ANOMES, CODFOL, %1, IDENTI from %2 where CODCAD = '%3' "
                              "order by ANOMES, CODFOL")
                          .arg(coluna(), tabela(), cadastro));
    }
    void grava(const QString& valor) { Cadastro::grava(tabela(), {{coluna(), valor}}); }
};

TEST_P(Historicos, TheLinesOwnPeriodIsEditedInPlace) {
    existe("0000-00", "00", "A");
    existe("2008-03", "01", "B");
    linha("0001", "0000101", "2008-03", "01");
    grava("C");
    EXPECT_EQ(linhasDe(),
              (Linhas{{"0000-00", "00", "A", "ANTES"}, {"2008-03", "01", "C", "ANTES"}}));
    EXPECT_EQ(estado.Total_Incluidos, 1);
}

TEST_P(Historicos, AChangeForALaterPeriodBecomesANewRowAndNoChangeWritesNothing) {
    existe("0000-00", "00", "A");
    linha("0001", "0000101", "2008-03", "01");
    grava("A");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "A", "ANTES"}}));
    EXPECT_EQ(estado.Total_Incluidos, 0);

    grava("B");
    EXPECT_EQ(linhasDe(),
              (Linhas{{"0000-00", "00", "A", "ANTES"}, {"2008-03", "01", "B", GetParam().marca}}));
    EXPECT_EQ(estado.Total_Incluidos, 1);
}

// A line older than the latest row (a second run of the same files) compares
// with the row in force at its own period: no copy onto a key in use, and no
// new row when it changes nothing there. Another payroll of a month that has
// a row becomes a row of its own.
TEST_P(Historicos, OlderLinesAndOtherPayrollsOfAMonthNeverTouchAKeyInUse) {
    existe("0000-00", "00", "A");
    existe("2008-03", "00", "B");
    linha("0001", "0000101", "2008-01", "01");
    grava("A");
    EXPECT_EQ(estado.Total_Incluidos, 0);

    linha("0001", "0000101", "2008-03", "51");
    grava("C");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "A", "ANTES"},
                                  {"2008-03", "00", "B", "ANTES"},
                                  {"2008-03", "51", "C", GetParam().marca}}));
    // A second run: each payroll's line edits its own row, never the month's
    // first one.
    linha("0001", "0000101", "2008-03", "00");
    grava("B");
    linha("0001", "0000101", "2008-03", "51");
    grava("D");
    EXPECT_EQ(linhasDe().last(), (QStringList{"2008-03", "51", "D", GetParam().marca}));
    EXPECT_EQ(linhasDe().size(), 3);
    EXPECT_TRUE(recusas.received().isEmpty());
}

// A column a rule writes and then writes back (the category's group, then
// the night shift's) leaves the row as stored: neither a new history row for
// a later line nor a post of the line's own row, and nothing counted.
TEST_P(Historicos, AValueWrittenAndWrittenBackChangesNothing) {
    existe("0000-00", "00", "A");
    existe("2008-03", "01", "A");
    for (const char* anoMes : {"2008-03", "2008-05"}) {
        linha("0001", "0000101", anoMes, "01");
        familia.Acessa_ArqCAD(tabela());
        visao(tabela()).setText(coluna(), "B");
        visao(tabela()).setText(coluna(), "A");
        familia.Grava_ArqCAD(tabela());
    }
    EXPECT_EQ(linhasDe(),
              (Linhas{{"0000-00", "00", "A", "ANTES"}, {"2008-03", "01", "A", "ANTES"}}));
    EXPECT_EQ(estado.Total_Incluidos, 0);
    EXPECT_TRUE(recusas.received().isEmpty());
}

// Without rows the employee gets the initial row, and the line's next
// tables are keyed with it.
TEST_P(Historicos, WithoutRowsTheInitialRowIsMadeAndTheLineFollowsIt) {
    linha("0001", "0000101", "2008-03", "01");
    grava("B");
    const QString identi = tabela() == "ZVCSAL" ? QString() : QString("INICIAL");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "B", identi}}));
    EXPECT_EQ(estado.Ano_Mes, "0000-00");
    EXPECT_EQ(estado.Codigo_Folha, "00");
    EXPECT_EQ(estado.Total_Incluidos, 1);
}

// The register file finds the employee's rows even where the monthly file
// left the view on another employee.
TEST_P(Historicos, TheRegisterFileFindsTheEmployeeWhateverTheViewHolds) {
    if (tabela() == "ZVCCAD2") GTEST_SKIP() << "kept to the company by the key routines";
    existe("0000-00", "00", "A", "0000101");
    existe("0000-00", "00", "X", "0000102");
    QString retorno;
    visao(tabela()).acessa(acesso::Restringe, {"0001", "0000102", "", ""}, retorno);
    grava("B");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "B", "ANTES"}}));
    EXPECT_TRUE(recusas.received().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cadastro, Historicos, ::testing::ValuesIn(kHistoricos),
                         [](const auto& parametro) { return std::string(parametro.param.tabela); });

TEST_F(Cadastro, TheSalaryHistoryMarksANewRowAsAnAdjustment) {
    sql("insert into ZVCSAL (CODEMP, CODCAD, ANOMES, CODFOL, TIPAJU, DESAJU, VALSL1) "
        "values ('0001', '0000101', '2008-01', '00', '0', 'Admissional', '1.500,00')");
    linha("0001", "0000101", "2008-03", "01");
    grava("ZVCSAL", {{"VALSL1", "1.650,00"}});
    EXPECT_EQ(linhas("select ANOMES, CODFOL, TIPAJU, DESAJU, IDENTI, VALSL1 from ZVCSAL "
                     "order by ANOMES"),
              (Linhas{{"2008-01", "00", "0", "Admissional", QString(), "1.500,00"},
                      {"2008-03", "01", "1", "Reajuste", "Alteração", "1.650,00"}}));
}

// ---- insert defaults ----

TEST_F(Cadastro, ANewContractTakesTheRegisterDefaultsOfTheSettings) {
    const QStringList caixas = {"CALADT", "INSALU", "PERICU", "ADINOT",
                                "ASSIDU", "PRODUT", "VTRANS"};
    for (const bool marcado : {true, false}) {
        RunSettings& controles = estado.controles;
        controles.CkADTSAL = controles.CkINSALU = controles.CkPERICU = controles.CkADINOT =
            controles.CkASSIDU = controles.CkPRODUT = controles.CkVTRANS = marcado;
        linha("0001", marcado ? "0000101" : "0000102", "2008-03", "01");
        familia.Acessa_ArqCAD("ZVCCAD2");
        View& v = visao("ZVCCAD2");
        for (const QString& coluna : caixas)
            EXPECT_EQ(v.text(coluna), marcado ? "S" : "N") << coluna.toStdString();
        EXPECT_EQ(v.text("ANOMES"), "0000-00");
        EXPECT_EQ(v.text("CODFOL"), "00");
        EXPECT_EQ(v.text("IDENTI"), "INICIAL");
        EXPECT_EQ(v.text("HORDIA"), "7:20");
        EXPECT_EQ(v.text("HORMES"), "220:00");
        EXPECT_EQ(v.text("CODGRU"), "0000");
        EXPECT_EQ(v.text("CALMEN"), "N");
        EXPECT_EQ(v.text("CALSIN"), "S");
        familia.Grava_ArqCAD("ZVCCAD2");
    }
    EXPECT_EQ(linhas("select CODCAD, CALADT, VTRANS from ZVCCAD2 order by CODCAD"),
              (Linhas{{"0000101", "S", "S"}, {"0000102", "N", "N"}}));
}

// ---- termination rows ----

TEST_F(Cadastro, ADismissalInTheRegisterWritesItsTerminationRowFirst) {
    QStringList aoContar;  // rows of both tables each time a row is counted
    conversor.pipeline().Mostra_RegInc = [&](int n) {
        aoContar << QString("%1: ZVCRES %2, ZVCCAD %3")
                        .arg(n)
                        .arg(linhas("select count(*) from ZVCRES")[0][0])
                        .arg(linhas("select count(*) from ZVCCAD")[0][0]);
    };
    estado.Codigo_Registro = "02";
    familia.Acessa_ArqCAD("ZVCCAD");
    campo("DATADM", "20050201");
    campo("CAUDEM", "11");
    campo("DATDEM", "20080315");
    familia.Grava_ArqCAD("ZVCCAD");

    EXPECT_EQ(aoContar, (QStringList{"1: ZVCRES 1, ZVCCAD 0", "2: ZVCRES 1, ZVCCAD 1"}));
    EXPECT_EQ(
        linhas("select ANOMES, CODFOL, DATDEM, CAUDEM, TIPRES, DATAVI, LIQRES, PERBAS "
               "from ZVCRES"),
        (Linhas{{"2008-03", "90", "15/03/2008", "11", "1", "00/00/0000", "0,00", "0000-00"}}));
    EXPECT_EQ(linhas("select DATDEM, CAUDEM, ANORES, MESRES, FOLRES from ZVCCAD"),
              (Linhas{{"15/03/2008", "11", "2008", "03", "90"}}));
}

// A dismissal before the admission, or none, writes nothing; the cause of
// one employee is never another's: without a cause of its own the
// termination row has the register's.
TEST_F(Cadastro, NoTerminationRowWithoutAValidDismissal) {
    estado.Codigo_Registro = "02";
    familia.Acessa_ArqCAD("ZVCCAD");
    campo("DATADM", "20050201");
    campo("DATDEM", "20040101");
    familia.Grava_ArqCAD("ZVCCAD");

    linha("0001", "0000102", "0000-00", "00");
    familia.Acessa_ArqCAD("ZVCCAD");
    campo("CAUDEM", "11");
    campo("DATDEM", "00000000");
    familia.Grava_ArqCAD("ZVCCAD");
    EXPECT_EQ(estado.Causa_Demissao, "11");

    linha("0001", "0000103", "0000-00", "00");
    familia.Acessa_ArqCAD("ZVCCAD");
    campo("DATDEM", "20080315");
    familia.Grava_ArqCAD("ZVCCAD");
    EXPECT_EQ(linhas("select CODCAD, CAUDEM, TIPRES from ZVCRES"),
              (Linhas{{"0000103", "00", "1"}}));
    EXPECT_EQ(linhas("select CODCAD, DATDEM, CAUDEM from ZVCCAD order by CODCAD"),
              (Linhas{{"0000101", QString(), "00"},
                      {"0000102", QString(), "11"},
                      {"0000103", "15/03/2008", "00"}}));
}

// ---- tables found by their key ----

// Converting an employee again edits the rows of the tables that the
// register only ever inserted into.
TEST_F(Cadastro, TheSameRowTwiceIsOneRowWithTheSecondValues) {
    const QList<std::pair<QString, QString>> tabelas = {
        {"ZVCDOC", "NUMIDE"}, {"ZVCDEP", "NOMDEP"}, {"ZVCCNJ", "NOMCON"}, {"ZVCEND", "LOGRAD"},
        {"ZVCNAT", "NOMMAE"}, {"ZVCCAR", "OLHOS"},  {"ZVCEST", "IDENTI"}};
    estado.Sequencia = "0001";
    estado.Valor_Chave3 = "FI";
    for (const auto& [tabela, coluna] : tabelas) {
        grava(tabela, {{coluna, "PRIMEIRO"}});
        grava(tabela, {{coluna, "SEGUNDO"}});
        EXPECT_EQ(linhas(QString("select CODEMP, CODCAD, %1 from %2").arg(coluna, tabela)),
                  (Linhas{{"0001", "0000101", "SEGUNDO"}}))
            << tabela.toStdString();
    }
    EXPECT_EQ(estado.Total_Incluidos, 2 * tabelas.size());
    EXPECT_TRUE(recusas.received().isEmpty());
    EXPECT_EQ(linhas("select CODVIN, DTBXIR from ZVCDEP"), (Linhas{{"FI", "00/00/0000"}}));
}

// A row the database refuses is reported and not counted.
TEST_F(Cadastro, ARefusedRowIsReportedAndNotCounted) {
    visao("ZVCDOC").abre();
    sql("insert into ZVCDOC (CODEMP, CODCAD, NUMIDE) values ('0001', '0000101', 'OUTRO')");
    grava("ZVCDOC", {{"NUMIDE", "NOVO"}});
    EXPECT_EQ(estado.Total_Incluidos, 0);
    ASSERT_EQ(recusas.received().size(), 1);
    EXPECT_EQ(recusas.received()[0].table, "ZVCDOC");
    EXPECT_TRUE(recusas.received()[0].key.contains("CODCAD=0000101"));
    EXPECT_EQ(linhas("select NUMIDE from ZVCDOC"), (Linhas{{"OUTRO"}}));
}

// ---- tax bases ----

TEST_F(Cadastro, TheFgtsRatesAreWorkedOutAndComparedAsNumbers) {
    struct Caso {
        const char* base;
        const char* valor;
        const char* taxa;  // captured
        const char* esperada;
    } casos[] = {
        {"2.000,00", "150,00", "", "8,00"},   // 7,50 %
        {"1.000,00", "100,00", "", "10,00"},  // 10 %
        {"1.000,00", "17,50", "", "2,00"},    // 1,75 %
        {"", "", "12,00", "12,00"},           // never "8,00" as a text between "7" and "8"
        {"", "", "7,99", "8,00"},
        {"", "", "8,00", "8,00"},
        {"", "", "1,99", "2,00"},
        {"", "", "2,00", "2,00"},
        {"0,00", "15,00", "1,50", "2,00"},  // no base: the captured rate
    };
    int folha = 0;
    for (const Caso& caso : casos) {
        linha("0002", "0000201", "2008-03", QString("%1").arg(++folha, 2, 10, QChar('0')));
        estado.Codigo_Tomador = "0000";
        estado.Ano_Ferias = "0000";
        estado.Seq_Ferias = "00";
        grava("ZVMBSS", {{"FGTBAS13", caso.base},
                         {"FGTVAL13", caso.valor},
                         {"FGTALQ13", caso.taxa},
                         {"INSBASSL", "1,00"}});
        EXPECT_EQ(linhas(QString("select FGTALQ13, FGTALQSL from ZVMBSS where CODFOL = '%1'")
                             .arg(estado.Codigo_Folha)),
                  (Linhas{{caso.esperada, "0,00"}}))
            << caso.base << " " << caso.valor << " " << caso.taxa;
    }
}

// ---- column rules ----

// The rules of each family of tables, field by field.
TEST_F(Cadastro, ColumnRules) {
    const CasoRegra casos[] = {
        // the employee group of a category; temporary workers by FGTS
        {"ZVCCAD2", "CODCAT", "73", "", {{"CALFGT", "S"}}, {{"CODCAT", "73"}, {"CODGRU", "0081"}}},
        {"ZVCCAD2", "CODCAT", "73", "", {{"CALFGT", "N"}}, {{"CODGRU", "0082"}}},
        {"ZVCCAD2", "CODCAT", "74", "", {}, {{"CODGRU", "0083"}}},
        {"ZVCCAD2",
         "CODCAT",
         "99",
         "",
         {{"CODGRU", "0055"}},
         {{"CODCAT", "99"}, {"CODGRU", "0055"}}},
        // bonds
        {"ZVCCAD2", "CODVIN", "91", "", {{"CODCAT", "61"}}, {{"CODVIN", "11"}}},
        {"ZVCCAD2", "CODVIN", "91", "", {{"CODCAT", "11"}}, {{"CODVIN", "91"}}},
        {"ZVCCAD2",
         "CODVIN",
         "41X",
         "",
         {{"CODCAT", "11"}},
         {{"CODVIN", "41"}, {"CODCAT", "71"}, {"CODGRU", "0071"}}},
        {"ZVCCAD2",
         "CODVIN",
         "11X",
         "",
         {{"CODCAT", "11"}, {"CALFGT", "S"}},
         {{"CODVIN", "11"}, {"CODCAT", "73"}, {"CODGRU", "0081"}}},
        {"ZVCCAD2",
         "CODVIN",
         "11X",
         "",
         {{"CODCAT", "73"}, {"CODGRU", "0099"}},
         {{"CODVIN", "11"}, {"CODCAT", "73"}, {"CODGRU", "0099"}}},
        // night shift
        {"ZVCCAD2",
         "TURTRA",
         "21",
         "",
         {{"CODGRU", "0021"}, {"ADINOT", "N"}},
         {{"TURTRA", "21"}, {"ADINOT", "S"}, {"CODGRU", "0022"}}},
        {"ZVCCAD2",
         "TURTRA",
         "11",
         "",
         {{"CODGRU", "0021"}, {"ADINOT", "N"}},
         {{"ADINOT", "N"}, {"CODGRU", "0021"}}},
        // hours, schedule, union membership, union and class
        {"ZVCCAD2", "HORSEM", "4400", "", {}, {{"HORSEM", "44:00"}}},
        {"ZVCCAD2", "HORDIA", "0733", "", {}, {{"HORDIA", "07:20"}}},
        {"ZVCCAD2", "CODHOR", "12", "", {}, {{"CODHOR", "0012"}}},
        {"ZVCCAD2", "FILIAD", "S", "", {}, {{"FILIAD", "S"}, {"CALMEN", "S"}}},
        {"ZVCCAD2",
         "CODSIN",
         "0012",
         "",
         {{"CLASIN", "0000"}},
         {{"CODSIN", "0012"}, {"CLASIN", "0003"}}},
        {"ZVCCAD2",
         "CODSIN",
         "7",
         "",
         {{"CLASIN", "0000"}},
         {{"CODSIN", "0007"}, {"CLASIN", "0000"}}},
        // register
        {"ZVCCAD", "DEFFIS", "", "", {}, {{"DEFFIS", "0"}}},
        {"ZVCCAD", "DEFFIS", "N", "", {}, {{"DEFFIS", "0"}}},
        {"ZVCCAD", "DEFFIS", "2", "", {}, {{"DEFFIS", "2"}}},
        {"ZVCCAD", "CODINS", "7", "", {}, {{"CODINS", "07"}}},
        {"ZVCCAD", "CODINS", "A", "", {}, {{"CODINS", "A"}}},
        // salaries: the decimals of the first amount's type
        {"ZVCSAL", "VALSL1", "001500000000", "", {{"TIPSL1", "1"}}, {{"VALSL1", "1.500,00"}}},
        {"ZVCSAL", "VALSL1", "001500000000", "", {{"TIPSL1", "2"}}, {{"VALSL1", "1.500,00000"}}},
        {"ZVCSAL",
         "VALSL2",
         "000100000000",
         "",
         {{"TIPSL1", "1"}},
         {{"VALSL2", "100,00"}, {"TIPSL2", "1"}}},
        {"ZVCSAL",
         "VALSL3",
         "000000000000",
         "",
         {{"TIPSL1", "1"}, {"TIPSL3", "1"}},
         {{"VALSL3", "0,00"}, {"TIPSL3", ""}}},
        // documents: eleven digits, masked; thirteen zeros are none
        {"ZVCDOC", "NUMCPF", "0012345678909", "", {}, {{"NUMCPF", "123.456.789-09"}}},
        {"ZVCDOC", "NUMCPF", "12345678", "", {}, {{"NUMCPF", "000.123.456-78"}}},
        {"ZVCDOC", "NUMCPF", "0000000000000", "", {{"NUMCPF", "X"}}, {{"NUMCPF", ""}}},
        {"ZVCDOC", "NUMPIS", "12345678901", "", {}, {{"NUMPIS", "123.45678.90.1"}}},
        {"ZVCDOC", "NUMPIS", "", "", {}, {{"NUMPIS", ""}}},
        {"ZVCDOC", "DATIDE", "19990230", "", {}, {{"DATIDE", "28/02/1999"}}},
        // termination
        {"ZVCRES", "PERBAS", "000", "", {}, {{"PERBAS", "0000-00"}}},
        {"ZVCRES", "PERBAS", "200803", "", {}, {{"PERBAS", "2008-03"}}},
        {"ZVCRES", "FOLBAS", "0", "", {}, {{"FOLBAS", "00"}}},
        {"ZVCRES", "MAIREM", "000000180000", "", {}, {{"MAIREM", "1.800,00"}}},
        // tax bases: amounts, dates, and the codes and counts as they come
        {"ZVMBSS", "INSBASSL", "000000250000", "", {}, {{"INSBASSL", "2.500,00"}}},
        {"ZVMBSS", "IRFPGTSL", "20080405", "", {}, {{"IRFPGTSL", "05/04/2008"}}},
        {"ZVMBSS", "NUMLOT", "001", "", {}, {{"NUMLOT", "001"}}},
        {"ZVMBSS", "IRFQDPSL", "02", "", {}, {{"IRFQDPSL", "02"}}},
        {"ZVMBSS", "FGTRES", "1", "", {}, {{"FGTRES", "1"}}},
        // dependants: the types follow the raw kinship code
        {"ZVCDEP", "CODVIN", "FI", "2", {}, {{"CODVIN", "FI"}, {"TIPOSF", "1"}, {"TIPOIR", "1"}}},
        {"ZVCDEP", "CODVIN", "FI", "6", {}, {{"TIPOSF", "2"}, {"TIPOIR", "0"}}},
        {"ZVCDEP", "CODVIN", "EN", "8", {}, {{"TIPOSF", "2"}, {"TIPOIR", "2"}}},
        {"ZVCDEP", "CODVIN", "03", "D", {}, {{"TIPOSF", "0"}, {"TIPOIR", "2"}}},
        {"ZVCDEP", "CODVIN", "XX", "X", {}, {{"TIPOSF", "1"}, {"TIPOIR", "0"}}},
        {"ZVCDEP", "CODVIN", "YY", "Y", {}, {{"TIPOSF", "0"}, {"TIPOIR", "1"}}},
        {"ZVCDEP", "CODVIN", "ZZ", "Z", {}, {{"TIPOSF", "1"}, {"TIPOIR", "1"}}},
        {"ZVCDEP",
         "DTBXSF",
         "20100510",
         "",
         {},
         {{"DTBXSF", "10/05/2010"}, {"DTBXIR", "10/05/2017"}}},
        {"ZVCDEP", "DTBXSF", "20160229", "", {}, {{"DTBXIR", "28/02/2023"}}},
        {"ZVCDEP", "DTBXSF", "00000000", "", {}, {{"DTBXIR", "00/00/0000"}}},
        // vacation
        {"ZVCFER", "PERCAL", "200612", "", {}, {{"PERCAL", "2006-12"}}},
        {"ZVCFER", "PERCAL", "00", "", {}, {{"PERCAL", "0000-00"}}},
        {"ZVCFER", "PERCAL", "", "", {}, {{"PERCAL", "0000-00"}}},
        {"ZVCFER", "PERCAL", "2006", "", {}, {{"PERCAL", "0000-00"}}},
        {"ZVCFER", "INIGOZ", "00000000", "", {}, {{"SITUAC", "A Gozar"}}},
        {"ZVCFER",
         "INIGOZ",
         "20070702",
         "",
         {},
         {{"SITUAC", "Já Gozadas"}, {"INIGOZ", "02/07/2007"}}},
        {"ZVCFER", "FINGOZ", "20071231", "", {}, {{"DATRET", "01/01/2008"}}},
        {"ZVCFER", "FINGOZ", "00000000", "", {{"DATRET", "X"}}, {{"DATRET", "X"}}},
        {"ZVCFER", "DIAFER", "3000", "", {}, {{"DIAFER", "30,00"}}},
        // leaves
        {"ZVCAFA", "RAIAFA", "20", "", {{"CODSIT", "22"}}, {{"CODSIT", "23"}, {"RAIAFA", "20"}}},
        {"ZVCAFA", "RAIAFA", "40", "", {{"CODSIT", "22"}}, {{"CODSIT", "22"}}},
        {"ZVCAFA", "RAIAFA", "40", "", {{"CODSIT", "24"}}, {{"CODSIT", "25"}}},
        // addresses and birth data
        {"ZVCEND", "TELEFO", "(11)32345678", "", {}, {{"NUMDDD", "11"}, {"TELEFO", "32345678"}}},
        {"ZVCEND", "NUMCEP", "01310100", "", {}, {{"NUMCEP", "01310"}, {"CMPCEP", "100"}}},
        {"ZVCNAT", "NOMPAI", "JOSE", "", {}, {{"NACPAI", "10"}, {"NOMPAI", "JOSE"}}},
        {"ZVCNAT", "NOMPAI", "", "", {{"NACPAI", "20"}}, {{"NACPAI", "20"}, {"NOMPAI", ""}}},
        // fixed items: the line's name only where the row has none
        {"ZVCFIX", "NOMVER", "ABONO", "", {}, {{"NOMVER", "(*)ABONO"}}},
        {"ZVCFIX", "NOMVER", "ABONO", "", {{"NOMVER", "SALARIO"}}, {{"NOMVER", "SALARIO"}}},
        {"ZVCFIX", "CODVER", "0000", "", {}, {{"CODVER", "0000"}, {"NOMVER", ""}}},
        {"ZVCFIX", "QUAVER", "000001000", "", {}, {{"QUAVER", "10,00"}}},
        {"ZVCFIX", "PREVER", "000001500000", "", {}, {{"PREVER", "1,500000"}}},
    };
    confere(casos);
    EXPECT_EQ(estado.Total_Erros, 0);
}

// The dismissal steps of the register row and what they leave for the
// termination row.
TEST_F(Cadastro, DismissalSteps) {
    struct Caso {
        const char* datdem;
        bool parcial;
        const char* esperado;  // DATDEM, ANORES, FOLRES; pending; partial date; payroll
    } casos[] = {
        {"00000000", false, "||00|N||00"},                // none: nothing due
        {"20040101", false, "||00|N||00"},                // before the admission
        {"20080315", false, "15/03/2008|2008|90|S||90"},  // a dismissal
        {"20080410", true, "||00|S|10/04/2008|33"},       // partial: only prepared
    };
    for (const Caso& caso : casos) {
        estado.Demissao_Pendente = false;
        estado.Folha_Rescisao = "00";
        estado.Rescisao_Parcial = caso.parcial;
        estado.Data_Demissao_Parcial.clear();
        estado.Codigo_Folha = caso.parcial ? "33" : "00";
        familia.Acessa_ArqCAD("ZVCCAD");
        campo("DATADM", "20050201");
        campo("DATDEM", caso.datdem);
        View& v = visao("ZVCCAD");
        EXPECT_EQ(QStringList({v.text("DATDEM"),
                               v.text("ANORES").left(4) == "0000" ? "" : v.text("ANORES"),
                               v.text("FOLRES"), estado.Demissao_Pendente ? "S" : "N",
                               estado.Data_Demissao_Parcial, estado.Folha_Rescisao})
                      .join('|'),
                  caso.esperado)
            << caso.datdem;
        v.cancelPending();
    }
}

// The register's transfer and notice dates go into the line's employee's
// register row, whatever row the view stands on, posted at once.
TEST_F(Cadastro, TransferAndNoticeDatesReachTheEmployeesRegisterRow) {
    sql("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000101')");
    sql("insert into ZVCCAD (CODEMP, CODCAD) values ('0001', '0000102')");
    QString retorno;
    visao("ZVCCAD").acessa(acesso::Localiza, {"0001", "0000102"}, retorno);
    ASSERT_EQ(retorno, "OK");

    estado.AnoMes_Rescisao = "2008-04";
    estado.Folha_Rescisao = "90";
    familia.Acessa_ArqCAD("ZVCRES");
    estado.Campo_Lido = estado.Campo_Convertido = "20080401";
    familia.Trata_ARQCAD("ZVCRES", "DATAVI");
    EXPECT_EQ(linhas("select CODCAD, DATAVI from ZVCCAD order by CODCAD"),
              (Linhas{{"0000101", "01/04/2008"}, {"0000102", QString()}}));
    EXPECT_EQ(estado.Campo_Convertido, "01/04/2008");  // the termination row's own
    EXPECT_EQ(estado.Total_Incluidos, 0);
}

// The location's organisation codes; the level chosen as service taker goes
// translated into CODTOM when the company sends service takers to the
// social-security file.
TEST_F(Cadastro, LocationAndServiceTakers) {
    // The parameters as the parameter file leaves them: each company's first
    // version at the export's year-month; company 0001 stops sending service
    // takers from 2008-01.
    sql("insert into ZVTEMP2 (CODEMP, ANOMES, SFPEMP) values ('0001', '2006-03', '1')");
    sql("insert into ZVTEMP2 (CODEMP, ANOMES, SFPEMP) values ('0001', '2008-01', '0')");
    sql("insert into ZVTEMP2 (CODEMP, ANOMES, SFPEMP) values ('0002', '2007-01', '0')");
    mapas.SGDBZolvanP.execute(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODTOM', '00010015', '00010033')");
    mapas.SGDBZolvanP.execute(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODTOM', '99990016', '44')");
    mapas.SGDBZolvanP.execute(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODTOM', '0017', '0055')");
    mapas.Seleciona2_zvtcnv3(QString());
    estado.Nivel_Tomador = "4";

    // The translation alone: company and code, every company, the code.
    for (const auto& [empresa, codigo, traduzido] :
         QList<std::tuple<QString, QString, QString>>{{"0001", "0015", "0033"},
                                                      {"0002", "0015", "0015"},
                                                      {"0002", "0016", "0044"},
                                                      {"0001", "0017", "0055"},
                                                      {"0001", "0018", "0018"}}) {
        estado.Empresa_Tomador = empresa;
        estado.Codigo_Tomador_Conv = codigo;
        familia.checa_conversao_tomador();
        EXPECT_EQ(estado.Codigo_Tomador_Conv, traduzido)
            << empresa.toStdString() << codigo.toStdString();
    }

    struct Caso {
        const char* empresa;
        const char* coluna;
        const char* valor;
        const char* esperado;  // CODDEP|CODSET|CODTOM
    } casos[] = {
        {"0001", "CODSET", "15", "|0002|0033"},  // SFPEMP "1", the level: CODTOM
        {"0001", "CODSET", "16", "|0002|0044"}, {"0001", "CODSET", "0", "|0002|"},
        {"0001", "CODSET", "", "|0002|"},       // a blank field, as the capture leaves it
        {"0001", "CODDEP", "5", "0005|0002|"},  // not the level
        {"0002", "CODSET", "15", "|0015|"},     // SFPEMP "0"
        {"0003", "CODSET", "15", "|0015|"},     // no parameters
        {"0003", "CODSET", "000", "||"},        {"0003", "CODSET", "", "||"},
        {"0003", "CODDEP", "", "|0002|"},
    };
    const auto confere = [&](const Caso& caso) {
        linha(caso.empresa, "0000101", "0000-00", "00");
        familia.Acessa_ArqCAD("ZVCLOT");
        View& v = visao("ZVCLOT");
        v.setText("CODSET", "0002");
        estado.Campo_Lido = estado.Campo_Convertido = caso.valor;
        estado.Campo_Tratado = false;
        familia.Trata_ARQCAD("ZVCLOT", caso.coluna);
        EXPECT_TRUE(estado.Campo_Tratado);
        EXPECT_EQ(QStringList({v.text("CODDEP"), v.text("CODSET"), v.text("CODTOM")}).join('|'),
                  caso.esperado)
            << caso.empresa << " " << caso.coluna << " " << caso.valor;
        v.cancelPending();
    };
    for (const Caso& caso : casos)
        confere(caso);

    // The company's later parameters (SFPEMP "0" from 2008-01) in view: the
    // rule still reads its first version.
    QString retorno;
    dados.modulos().tab.acessa_zvtemp2(acesso::Localiza, "0001", "2008-01", retorno);
    ASSERT_EQ(retorno, "OK");
    confere({"0001", "CODSET", "15", "|0002|0033"});
}

// Free-form items: one row per non-empty field, numbered by its target's
// last two characters, up to "20".
TEST_F(Cadastro, FreeFormItems) {
    for (const auto& [coluna, valor] : QList<std::pair<QString, QString>>{{"OBSE01", "PRIMEIRA"},
                                                                          {"OBSE02", ""},
                                                                          {"OBSE20", "VIGESIMA"},
                                                                          {"OBSE21", "DEMAIS"}}) {
        estado.Campo_Lido = estado.Campo_Convertido = valor;
        familia.Trata_ARQCAD("ZVCDSP", coluna);
    }
    EXPECT_EQ(linhas("select CODDSP, CONTEU from ZVCDSP order by CODDSP"),
              (Linhas{{"01", "PRIMEIRA"}, {"20", "VIGESIMA"}}));
    EXPECT_EQ(estado.Total_Incluidos, 2);

    // The same text again is no new row, and leaves no row half edited.
    estado.Campo_Lido = estado.Campo_Convertido = "PRIMEIRA";
    familia.Trata_ARQCAD("ZVCDSP", "OBSE01");
    EXPECT_EQ(estado.Total_Incluidos, 2);
    EXPECT_EQ(dados.modulos().cad.zvcdsp().data().state(), ds::State::Browse);
}

// Names the rules take from the group's tables: benefits from the run's
// benefit table, pay items from its pay-item table, unions from theirs;
// the line's text wherever the table has none.
TEST_F(Cadastro, NamesFromTheGroupsTables) {
    for (const auto& [tabela, codigo, nome] :
         QList<std::tuple<QString, QString, QString>>{{"0077", "0010", "ADICIONAL NOTURNO"},
                                                      {"0078", "0003", "VALE-TRANSPORTE"},
                                                      {"0078", "0004", ""}})
        sql("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('%1', '%2', '%3')",
            {tabela, codigo, nome});
    sql("insert into ZVTSIN (CODSIN, DESCRI) values ('0912', 'SIND DOS COMERCIARIOS')");
    estado.Tabela_Verbas = "0077";
    estado.Tabela_Beneficios = "0078";
    conversor.leituras().checa_tabver();
    conversor.leituras().checa_tabben();

    const CasoRegra casos[] = {
        {"ZVCBEN", "NOMBEN", "VT", "", {}, {{"NOMBEN", "VALE-TRANSPORTE"}}, "0003"},
        {"ZVCBEN", "NOMBEN", "VT", "", {}, {{"NOMBEN", "VT"}}, "0004"},  // no name in the table
        {"ZVCBEN", "NOMBEN", "VT", "", {}, {{"NOMBEN", "VT"}}, "0010"},  // no benefit
        {"ZVCBEN", "NOMBEN", "VT", "", {}, {{"NOMBEN", "VT"}}, "0000"},
        {"ZVCPRE", "NOMPRC", "HORA", "", {}, {{"NOMPRC", "ADICIONAL NOTURNO"}}, "0010"},
        {"ZVCPRE", "NOMPRC", "HORA", "", {}, {{"NOMPRC", "HORA"}}, "0000"},
        {"ZVCPRE", "VALPRC", "000006818182", "", {}, {{"VALPRC", "6,81818"}}, "0010"},
        {"ZVCFIX", "CODVER", "0010", "", {}, {{"CODVER", "0010"}, {"NOMVER", "ADICIONAL NOTURNO"}}},
        {"ZVCSIN", "CODSIN", "912", "", {}, {{"CODSIN", "0912"}}},
        {"ZVCSIN",
         "NOMSIN",
         "SINDICATO",
         "",
         {{"CODSIN", "0912"}},
         {{"NOMSIN", "SIND DOS COMERCIARIOS"}}},
        {"ZVCSIN", "NOMSIN", "SINDICATO", "", {{"CODSIN", "0913"}}, {{"NOMSIN", "SINDICATO"}}},
        {"ZVCSIN", "VALVER", "000000015050", "", {}, {{"VALVER", "150,50"}}},
    };
    confere(casos);
    EXPECT_EQ(estado.Total_Erros, 0);
}

// ---- the sample files ----

class CadastroAmostra : public Cadastro {
  protected:
    void SetUp() override {
        Cadastro::SetUp();
        if (HasFatalFailure()) return;
        // The pay items the sample's fixed items and prices name, as ZvVer
        // includes them from FPAVER.TXT, unless they are there already.
        for (const auto& [codigo, nome] : QList<std::pair<QString, QString>>{
                 {"0001", "SALÁRIO MENSAL"}, {"0010", "ADICIONAL NOTURNO"}})
            sql("insert into ZVTVER (TABVER, CODVER, NOMVER) select '0000', '%1', '%2' "
                "from RDB$DATABASE where not exists (select 1 from ZVTVER where TABVER = '0000' "
                "and CODVER = '%1')",
                {codigo, nome});
        // The functions the employees hold come from the parameter file,
        // which a run converts before the employee files: here its function
        // lines alone.
        QStringList funcoes;
        for (const QString& l : os::readLines(drive.path("Dados/FpaTab.TXT")))
            if (l.startsWith("15")) funcoes << l;
        ASSERT_FALSE(funcoes.isEmpty());
        arquivo("FpaTab.TXT", funcoes);
        c.CkParametro = c.CkCadastro = c.CkCadMensal = true;
    }

    // A line of the register file: the texts at their columns, blanks elsewhere.
    static QString registro(std::initializer_list<std::pair<int, QString>> partes) {
        return test::emColunas(QString(160, u' '), partes).trimmed();
    }
};

TEST_F(CadastroAmostra, TheEmployeeFilesConvertColumnByColumnAndASecondRunChangesNothing) {
    converte();
    EXPECT_EQ(erros(), QStringList());
    // 40 rows of the employee files, Ana's new function in 2008-03, and 5
    // rows of the function lines: two functions, three year-months.
    EXPECT_EQ(estado.Total_Incluidos, 46);

    EXPECT_EQ(linhas("select CODCAD, NOMCOM, DATNAS, DATADM, DATDEM, CAUDEM, ANORES, MESRES, "
                     "FOLRES, DEFFIS, CODINS, BANLIQ, AGELIQ, TIPPAG, DATAVI "
                     "from ZVCCAD order by CODEMP, CODCAD"),
              (Linhas{{"0000101", "ANA SOUZA", "12/04/1985", "01/02/2005", QString(), "00", "0000",
                       "00", "00", "0", "07", "0341", "01234", "1", QString()},
                      {"0000102", "BRUNO LIMA", "23/08/1979", "10/06/2003", "15/03/2008", "11",
                       "2008", "03", "90", "0", "07", "0000", "00000", QString(), QString()},
                      {"0000103", "CARLA DIAS", "30/01/1990", "01/03/2006", QString(), "00", "0000",
                       "00", "00", "0", "07", "0000", "00000", QString(), "01/04/2008"},
                      {"0000201", "JOÃO PEREIRA", "02/11/1978", "15/01/2001", QString(), "00",
                       "0000", "00", "00", "0", "07", "0000", "00000", QString(), QString()}}));
    // The register's dismissal; the partial termination of payroll 33.
    EXPECT_EQ(
        linhas("select CODCAD, ANOMES, CODFOL, DATDEM, CAUDEM, TIPRES, DATAVI, MAIREM, "
               "LIQRES from ZVCRES order by CODCAD"),
        (Linhas{{"0000102", "2008-03", "90", "15/03/2008", "11", "1", "00/00/0000", "0,00", "0,00"},
                {"0000103", "2008-04", "33", "10/04/2008", "21", "3", "01/04/2008", "1.800,00",
                 "0,00"}}));
    EXPECT_EQ(linhas("select CODCAD, CODCAT, CODVIN, CODGRU, TURTRA, ADINOT, HORSEM, CODSIN, "
                     "CLASIN from ZVCCAD2 where CODCAD in ('0000101', '0000201') order by CODCAD"),
              (Linhas{{"0000101", "11", "11", "0012", "21", "S", "44:00", "0012", "0003"},
                      {"0000201", "71", "41", "0071", "11", "N", "44:00", "0012", "0003"}}));
    // Functions by name from the parameter file's function rows: the
    // register's, and Ana's new function in 2008-03 (January and February
    // name the one she had).
    EXPECT_EQ(
        linhas("select CODCAD, ANOMES, CODFOL, IDENTI, CODFUN1, DESFUN1 from ZVCFUN "
               "order by CODEMP, CODCAD, ANOMES"),
        (Linhas{
            {"0000101", "0000-00", "00", "INICIAL", "AUX01", "AUXILIAR ADMINISTRATIVO"},
            {"0000101", "2008-03", "01", "ALTERAÇÃO", "ANL01", "ANALISTA DE DEPARTAMENTO PESSOAL"},
            {"0000102", "0000-00", "00", "INICIAL", "AUX01", "AUXILIAR ADMINISTRATIVO"},
            {"0000103", "0000-00", "00", "INICIAL", "ANL01", "ANALISTA DE DEPARTAMENTO PESSOAL"},
            {"0000201", "0000-00", "00", "INICIAL", "AUX01", "AUXILIAR ADMINISTRATIVO"}}));
    // Ana's history: the register's initial rows; a raise and another
    // sector in 2008-03; January and February changed nothing.
    EXPECT_EQ(linhas("select ANOMES, CODFOL, TIPAJU, DESAJU, IDENTI, VALSL1 from ZVCSAL "
                     "where CODCAD = '0000101' order by ANOMES"),
              (Linhas{{"0000-00", "00", "0", "Admissional", QString(), "1.500,00"},
                      {"2008-03", "01", "1", "Reajuste", "Alteração", "1.650,00"}}));
    EXPECT_EQ(linhas("select ANOMES, CODFOL, IDENTI, CODDEP, CODSET from ZVCLOT "
                     "where CODCAD = '0000101' order by ANOMES"),
              (Linhas{{"0000-00", "00", "INICIAL", "0001", "0002"},
                      {"2008-03", "01", "Alteração", "0001", "0005"}}));
    EXPECT_EQ(linhas("select CODCAD, NUMCPF, NUMPIS, DATIDE from ZVCDOC order by CODCAD"),
              (Linhas{{"0000101", "123.456.789-09", "123.45678.90.1", "15/01/2000"},
                      {"0000201", QString(), "000.12345.67.8", "28/02/1999"}}));
    EXPECT_EQ(linhas("select NUMCEP, CMPCEP, NUMDDD, TELEFO, CIDADE, CODCID from ZVCEND"),
              (Linhas{{"01310", "100", "11", "32345678", "SÃO PAULO", "0000"}}));
    EXPECT_EQ(linhas("select CIDADE, NOMPAI, NACPAI, NOMMAE, NACMAE from ZVCNAT"),
              (Linhas{{"CAMPINAS", "JOSÉ PEREIRA", "10", QString(), QString()}}));
    // The spouse is no dependant; the types follow the DOS kinship codes.
    EXPECT_EQ(
        linhas("select SEQUEN, NOMDEP, CODVIN, TIPOSF, TIPOIR, DATNAS, DTBXSF, DTBXIR "
               "from ZVCDEP order by SEQUEN"),
        (Linhas{
            {"0002", "PEDRO PEREIRA", "FI", "1", "1", "20/06/2005", "20/06/2019", "20/06/2026"},
            {"0003", "LUCAS SANTOS", "EN", "2", "0", "29/02/2000", "29/02/2016", "28/02/2023"}}));
    EXPECT_EQ(linhas("select NOMCON, DATNAS, CODSEX from ZVCCNJ"),
              (Linhas{{"MARIA PEREIRA", "05/03/1980", "F"}}));
    EXPECT_EQ(linhas("select ANOREF, SEQUEN, PERCAL, INIGOZ, FINGOZ, DATRET, DIAFER, SITUAC, "
                     "CHKDBR from ZVCFER order by ANOREF"),
              (Linhas{{"2007", "01", "2007-02", "02/07/2007", "31/07/2007", "01/08/2007", "30,00",
                       "Já Gozadas", "N"},
                      {"2008", "01", "2008-02", "00/00/0000", "00/00/0000", QString(), "30,00",
                       "A Gozar", "S"}}));
    EXPECT_EQ(linhas("select DATINI, DATFIN, CODSIT, RAIAFA from ZVCAFA"),
              (Linhas{{"10/09/2007", "09/10/2007", "23", "20"}}));
    EXPECT_EQ(linhas("select CODBEN, ANOMES, NOMBEN, BENBLQ from ZVCBEN"),
              (Linhas{{"0003", "0000-00", "VALE TRANSPORTE", "S"}}));
    // Pay-item names from the pay-item table win over the line's.
    EXPECT_EQ(linhas("select CODPRC, ANOMES, NOMPRC, QUAPRC, VALPRC from ZVCPRE"),
              (Linhas{{"0001", "2008-01", "SALÁRIO MENSAL", "220,00", "6,81818"}}));
    EXPECT_EQ(linhas("select SEQUEN, CODVER, NOMVER, VALINI, VALFIN, QUAVER, VALVER from ZVCFIX"),
              (Linhas{{"0001", "0010", "ADICIONAL NOTURNO", "01/01/2008", "00/00/0000", "10,00",
                       "150,50"}}));
    EXPECT_EQ(linhas("select CODDSP, CONTEU from ZVCDSP"),
              (Linhas{{"01", "PREFERE TURNO DA NOITE"}}));
    EXPECT_EQ(
        linhas("select ANOMES, CODFOL, INSBASSL, FGTBASSL, FGTVALSL, FGTALQSL, IRFPGTSL, "
               "NUMLOT from ZVMBSS"),
        (Linhas{{"2008-03", "01", "2.500,00", "2.000,00", "150,00", "8,00", "05/04/2008", "001"}}));

    const auto primeira = retrato();
    converte();
    EXPECT_EQ(erros(), QStringList());
    confereRetrato(retrato(), primeira, "second run");
}

// Lines of the operator's own: an unknown function and a number too wide for
// its column are reported with their line; nothing is cut.
TEST_F(CadastroAmostra, UnknownFunctionsAndNumbersTooWideAreReported) {
    sql("insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR ADMINISTRATIVO')");
    const QStringList linhasCad = {
        registro({{1, "0001"},
                  {5, "0000101"},
                  {22, "02"},
                  {24, "ANA SOUZA"},
                  {73, "20050201"},
                  {126, "AUX01"}}),
        registro({{1, "0001"},
                  {5, "0000102"},
                  {22, "02"},
                  {24, "BRUNO LIMA"},
                  {73, "20030610"},
                  {126, "XYZ"}}),
        registro({{1, "0001"},
                  {5, "0000101"},
                  {12, "0001"},
                  {22, "06"},
                  {24, "0010"},
                  {74, "999999999"},
                  {83, "000000015050"}}),
        // Pay items missing from the run's pay-item table: the row keeps the
        // line's text.
        registro(
            {{1, "0001"}, {5, "0000101"}, {12, "0002"}, {22, "06"}, {24, "0098"}, {28, "PREMIO"}}),
        registro({{1, "0001"},
                  {5, "0000101"},
                  {16, "200801"},
                  {22, "10"},
                  {24, "0097"},
                  {28, "HORA EXTRA"}}),
    };
    arquivo("FpaCad.TXT", linhasCad);
    c.CkParametro = c.CkCadMensal = false;
    converte();
    EXPECT_EQ(erros(),
              (QStringList{
                  "FPACAD.TXT(0000002)=" + linhasCad[1], "   *** (XYZ) Funcao XYZ Não Encontrada",
                  "FPACAD.TXT(0000003)=" + linhasCad[2],
                  "   *** (999999999) Valor 9.999.999,99 não cabe em "
                  "ZVCFIX.QUAVER (9 posições)",
                  "FPACAD.TXT(0000004)=" + linhasCad[3], "   *** (0098) Verba 0098 Não Encontrada ",
                  "FPACAD.TXT(0000005)=" + linhasCad[4],
                  "   *** (HORA EXTRA) Verba 0097 Não Encontrada "}));
    EXPECT_EQ(
        linhas("select CODCAD, CODFUN1, DESFUN1 from ZVCFUN order by CODCAD"),
        (Linhas{{"0000101", "AUX01", "AUXILIAR ADMINISTRATIVO"}, {"0000102", "XYZ", QString()}}));
    EXPECT_EQ(linhas("select SEQUEN, CODVER, NOMVER from ZVCFIX order by SEQUEN"),
              (Linhas{{"0001", "0010", "ADICIONAL NOTURNO"}, {"0002", "0098", "(*)PREMIO"}}));
    EXPECT_EQ(linhas("select QUAVER, VALVER from ZVCFIX where SEQUEN = '0001'"),
              (Linhas{{QString(), "150,50"}}));
    EXPECT_EQ(linhas("select CODPRC, NOMPRC from ZVCPRE"), (Linhas{{"0097", "HORA EXTRA"}}));
}

// A date or postal code with letters is none: its line is reported with the
// field, the value and the field's first column, the empty value is written
// and the line goes on with its other fields. A date the conversion itself
// takes for none (blanks, zeros) is no error.
TEST_F(CadastroAmostra, DatesAndPostalCodesWithLettersAreReportedAndWrittenEmpty) {
    const QStringList linhasCad = {
        registro({{1, "0001"},
                  {5, "0000101"},
                  {22, "02"},
                  {24, "ANA SOUZA"},
                  {64, "19X50412"},
                  {73, "20050201"}}),
        registro({{1, "0001"}, {5, "0000102"}, {22, "02"}, {24, "BRUNO LIMA"}, {73, "20030610"}}),
        registro({{1, "0001"},
                  {5, "0000101"},
                  {22, "04"},
                  {24, "RUA DAS FLORES"},
                  {90, "SAO PAULO"},
                  {112, "0131O100"}}),
    };
    arquivo("FpaCad.TXT", linhasCad);
    c.CkParametro = c.CkCadMensal = false;
    converte();
    EXPECT_EQ(erros(), (QStringList{"FPACAD.TXT(0000001)=" + linhasCad[0],
                                    "   *** Campo C02-DATNAS com valor inválido \"19X50412\" na "
                                    "coluna 64 - gravado como data vazia (00/00/0000)",
                                    "FPACAD.TXT(0000003)=" + linhasCad[2],
                                    "   *** Campo C04-NUMCEP com valor inválido \"0131O100\" na "
                                    "coluna 112 - gravado como CEP vazio (00000-000)"}));
    EXPECT_EQ(linhas("select CODCAD, NOMCOM, DATNAS, DATADM from ZVCCAD order by CODCAD"),
              (Linhas{{"0000101", "ANA SOUZA", "00/00/0000", "01/02/2005"},
                      {"0000102", "BRUNO LIMA", "00/00/0000", "10/06/2003"}}));
    EXPECT_EQ(linhas("select CODCAD, LOGRAD, CIDADE, NUMCEP, CMPCEP from ZVCEND"),
              (Linhas{{"0000101", "RUA DAS FLORES", "SAO PAULO", "00000", "000"}}));
}

}  // namespace
}  // namespace zv
