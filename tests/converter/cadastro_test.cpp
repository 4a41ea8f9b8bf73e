#include <gtest/gtest.h>

#include "converter/writers/cadastro/camposcadastro.h"
#include "converter/writers/cadastro/familiacadastro.h"
#include "database/zvdcad.h"
#include "database/zvdmov.h"
#include "platform/dataset/failures.h"
#include "tests/converter/amostra.h"

namespace zv {
namespace {

using Linhas = QList<QStringList>;

// The register's writers driven table by table, as the field loop drives
// them, over the sample group's databases; companies 0001 and 0002 exist.
class Cadastro : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        for (const char* empresa : {"0001", "0002"})
            sql("insert into ZVTEMP (CODEMP, NOMINT) values ('%1', 'EMPRESA %1')", {empresa});
        ds::collectedFailures().clear();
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
    View& visao(const QString& tabela) { return *familia.Visao(tabela); }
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

    Conversor conversor{estado, dados.modulos(), painel};
    FamiliaCadastro familia{conversor};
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
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "A", "ANTES"}, {"2008-03", "01", "C", "ANTES"}}));
    EXPECT_EQ(estado.Total_Incluidos, 1);
}

TEST_P(Historicos, AChangeForALaterPeriodBecomesANewRowAndNoChangeWritesNothing) {
    existe("0000-00", "00", "A");
    linha("0001", "0000101", "2008-03", "01");
    grava("A");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "A", "ANTES"}}));
    EXPECT_EQ(estado.Total_Incluidos, 0);

    grava("B");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "A", "ANTES"},
                                  {"2008-03", "01", "B", GetParam().marca}}));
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
    EXPECT_TRUE(ds::collectedFailures().isEmpty());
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
    visao(tabela()).acessa(52, {"0001", "0000102", "", ""}, retorno);
    grava("B");
    EXPECT_EQ(linhasDe(), (Linhas{{"0000-00", "00", "B", "ANTES"}}));
    EXPECT_TRUE(ds::collectedFailures().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cadastro, Historicos, ::testing::ValuesIn(kHistoricos),
                         [](const auto& info) { return std::string(info.param.tabela); });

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
        RunSettings& c = estado.Controles;
        c.CkADTSAL = c.CkINSALU = c.CkPERICU = c.CkADINOT = c.CkASSIDU = c.CkPRODUT =
            c.CkVTRANS = marcado;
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
    EXPECT_EQ(linhas("select ANOMES, CODFOL, DATDEM, CAUDEM, TIPRES, DATAVI, LIQRES, PERBAS "
                     "from ZVCRES"),
              (Linhas{{"2008-03", "90", "15/03/2008", "11", "1", "00/00/0000", "0,00", "0000-00"}}));
    EXPECT_EQ(linhas("select DATDEM, CAUDEM, ANORES, MESRES, FOLRES from ZVCCAD"),
              (Linhas{{"15/03/2008", "11", "2008", "03", "90"}}));
}

// A dismissal before the admission, or none, writes nothing; the cause of
// one employee is never another's.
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
              (Linhas{{"0000103", QString(), "1"}}));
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
    EXPECT_TRUE(ds::collectedFailures().isEmpty());
    EXPECT_EQ(linhas("select CODVIN, DTBXIR from ZVCDEP"), (Linhas{{"FI", "00/00/0000"}}));
}

// A row the database refuses is reported and not counted.
TEST_F(Cadastro, ARefusedRowIsReportedAndNotCounted) {
    visao("ZVCDOC").abre();
    sql("insert into ZVCDOC (CODEMP, CODCAD, NUMIDE) values ('0001', '0000101', 'OUTRO')");
    grava("ZVCDOC", {{"NUMIDE", "NOVO"}});
    EXPECT_EQ(estado.Total_Incluidos, 0);
    ASSERT_EQ(ds::collectedFailures().size(), 1);
    EXPECT_EQ(ds::collectedFailures()[0].table, "ZVCDOC");
    EXPECT_TRUE(ds::collectedFailures()[0].key.contains("CODCAD=0000101"));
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
        {"2.000,00", "150,00", "", "8,00"},     // 7,50 %
        {"1.000,00", "100,00", "", "10,00"},    // 10 %
        {"1.000,00", "17,50", "", "2,00"},      // 1,75 %
        {"", "", "12,00", "12,00"},             // never "8,00" as a text between "7" and "8"
        {"", "", "7,99", "8,00"},
        {"", "", "8,00", "8,00"},
        {"", "", "1,99", "2,00"},
        {"", "", "2,00", "2,00"},
        {"0,00", "15,00", "1,50", "2,00"},      // no base: the captured rate
    };
    int folha = 0;
    for (const Caso& c : casos) {
        linha("0002", "0000201", "2008-03", QString("%1").arg(++folha, 2, 10, QChar('0')));
        estado.Codigo_Tomador = "0000";
        estado.Ano_Ferias = "0000";
        estado.Seq_Ferias = "00";
        grava("ZVMBSS", {{"FGTBAS13", c.base}, {"FGTVAL13", c.valor}, {"FGTALQ13", c.taxa},
                         {"INSBASSL", "1,00"}});
        EXPECT_EQ(linhas(QString("select FGTALQ13, FGTALQSL from ZVMBSS where CODFOL = '%1'")
                             .arg(estado.Codigo_Folha)),
                  (Linhas{{c.esperada, "0,00"}}))
            << c.base << " " << c.valor << " " << c.taxa;
    }
}

// ---- the sample files ----

class CadastroAmostra : public Cadastro {
  protected:
    void SetUp() override {
        Cadastro::SetUp();
        c.CkCadastro = c.CkCadMensal = true;
    }
};

TEST_F(CadastroAmostra, TheEmployeeFilesConvertAndASecondRunChangesNothing) {
    converte();
    EXPECT_EQ(erros(), QStringList());
    // Register: 4 employees x 5 tables, 2 termination rows, documents,
    // vacation, leave, address, spouse, dependant; monthly: the function and
    // salary of 2008-03, the tax bases.
    EXPECT_EQ(estado.Total_Incluidos, 31);

    EXPECT_EQ(linhas("select CODEMP, CODCAD, NOMFUN, NOMCOM, DATADM, DATDEM, CAUDEM, ANORES, "
                     "MESRES, FOLRES, TIPPAG, BANLIQ, AGELIQ from ZVCCAD order by CODEMP, CODCAD"),
              (Linhas{{"0001", "0000101", "ANA SOUZA", "ANA SOUZA", "01/02/2005", QString(), "00",
                       "0000", "00", "00", "1", "0341", "01234"},
                      {"0001", "0000102", "BRUNO LIMA", "BRUNO LIMA", "10/06/2003", "15/03/2008",
                       "11", "2008", "03", "90", QString(), "0000", "00000"},
                      {"0001", "0000103", "CARLA DIAS", "CARLA DIAS", "01/03/2006", QString(), "00",
                       "0000", "00", "00", QString(), "0000", "00000"},
                      {"0002", "0000201", "JOÃO PEREIRA", "JOÃO PEREIRA", "15/01/2001", QString(),
                       "00", "0000", "00", "00", QString(), "0000", "00000"}}));
    // The dismissal of the register, the partial termination of payroll 33.
    EXPECT_EQ(linhas("select CODCAD, ANOMES, CODFOL, DATDEM, CAUDEM, TIPRES from ZVCRES "
                     "order by CODCAD"),
              (Linhas{{"0000102", "2008-03", "90", "15/03/2008", "11", "1"},
                      {"0000103", "2008-04", "33", "10/04/2008", "21", "3"}}));
    // Ana's history: the register's initial row, a raise and a new function
    // in 2008-03; January and February changed nothing.
    EXPECT_EQ(linhas("select ANOMES, CODFOL, TIPAJU, DESAJU, IDENTI, TIPSL1 from ZVCSAL "
                     "where CODCAD = '0000101' order by ANOMES"),
              (Linhas{{"0000-00", "00", "0", "Admissional", QString(), "1"},
                      {"2008-03", "01", "1", "Reajuste", "Alteração", "1"}}));
    EXPECT_EQ(linhas("select ANOMES, CODFOL, IDENTI, CODFUN1 from ZVCFUN "
                     "where CODCAD = '0000101' order by ANOMES"),
              (Linhas{{"0000-00", "00", "INICIAL", "AUX01"}, {"2008-03", "01", "ALTERAÇÃO", "ANL01"}}));
    EXPECT_EQ(linhas("select count(*) from ZVCLOT"), (Linhas{{"4"}}));
    // The spouse is no dependant.
    EXPECT_EQ(linhas("select SEQUEN, NOMDEP, CODVIN from ZVCDEP"),
              (Linhas{{"0002", "PEDRO PEREIRA", "FI"}}));
    EXPECT_EQ(linhas("select CODCAD, NOMCON, CODSEX, CODNAC, DEPIRF, DATCAS from ZVCCNJ"),
              (Linhas{{"0000201", "MARIA PEREIRA", "F", "10", "S", "00/00/0000"}}));
    EXPECT_EQ(linhas("select ANOREF, SEQUEN, SITUAC, CHKDBR from ZVCFER"),
              (Linhas{{"2007", "01", "Já Gozadas", "N"}}));
    EXPECT_EQ(linhas("select ANOMES, CODFOL, CODTOM, ANOFER, SEQFER, FGTALQSL, NUMLOT from ZVMBSS"),
              (Linhas{{"2008-03", "01", "0000", "0000", "00", "8,00", "001"}}));

    const auto primeira = retrato();
    converte();
    EXPECT_EQ(erros(), QStringList());
    const auto segunda = retrato();
    for (auto t = primeira.begin(); t != primeira.end(); ++t)
        EXPECT_EQ(segunda.value(t.key()), t.value()) << t.key().toStdString();
}

}  // namespace
}  // namespace zv
