#include <gtest/gtest.h>

#include <algorithm>

#include "tests/converter/amostra.h"

namespace zv {
namespace {

using Linhas = QList<QStringList>;

// The employee files converted as an office converts them: the sample
// group's maps, its companies converted from the parameter file first, and
// lines of several employees one after the other, each test with export
// files of its own.
class CadastroLinhas : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        soArquivosDoTeste();
        c.CkCadastro = c.CkCadMensal = true;
    }

    // The parameter file's company records of the sample for these companies
    // (each its first version at the export's year-month), and its records
    // of the kinds named (record code first).
    void empresas(const QStringList& codigos, const QStringList& registros = {}) {
        QStringList linhas;
        qsizetype achadas = 0;
        for (const QString& l :
             os::readLines(QStringLiteral(ZV_SAMPLES "/exportacao/FpaTab.TXT"))) {
            const bool empresa = l.startsWith("041") && codigos.contains(l.mid(3, 4));
            achadas += empresa;
            if (empresa || std::any_of(registros.begin(), registros.end(),
                                       [&](const QString& r) { return l.startsWith(r); }))
                linhas << l;
        }
        ASSERT_EQ(achadas, codigos.size());
        arquivo("FpaTab.TXT", linhas);
        c.CkParametro = true;
    }
    // An employee line: company, employee, year-month yyyymm, record code,
    // payroll, then the texts at their columns (counted from 1), blanks
    // elsewhere, as wide as the export's fixed layout.
    static QString linha(const QString& empresa, const QString& cadastro, const QString& periodo,
                         const QString& registro, const QString& folha,
                         std::initializer_list<std::pair<int, QString>> partes) {
        const QString chave = test::emColunas(
            QString(160, u' '),
            {{1, empresa}, {5, cadastro}, {16, periodo}, {22, registro}, {24, folha}});
        return test::emColunas(chave, partes);
    }
    // A monthly record of the test's own: its layout writes only `tabela`,
    // keyed by company, employee, year-month (16-21) and payroll (24-25);
    // each field {name, start, size} goes to the column of its name.
    void leiauteMensal(const QString& registro, const QString& tabela,
                       const QList<std::tuple<QString, int, int>>& campos) {
        auto& p = mapas.SGDBZolvanP;
        const QString id = "C" + registro;
        p.execute(
            "update or insert into ZVTCNV2 (CODREG, CODOPC) values (:r, 'S') "
            "matching (CODREG)",
            {{"r", id}});
        p.execute(
            "update or insert into ZVTCNV4 (IDEREG, CODREG, NOMTAB1, IDECHA1, IDECHA2, "
            "IDEPER, IDEFOL) values (:r, :r, :t, :r || '-CODEMP', :r || '-CODCAD', "
            ":r || '-ANOMES', :r || '-CODFOL') matching (IDEREG)",
            {{"r", id}, {"t", tabela}});
        QList<std::tuple<QString, int, int, QString>> mapa = {{"CODEMP", 1, 4, {}},
                                                              {"CODCAD", 5, 7, {}},
                                                              {"ANOMES", 16, 6, {}},
                                                              {"CODFOL", 24, 2, {}}};
        for (const auto& [campo, inicio, tamanho] : campos)
            mapa.append({campo, inicio, tamanho, tabela});
        for (const auto& [campo, inicio, tamanho, destino] : mapa)
            p.execute(
                "update or insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, FINCAM, "
                "LOCCAM, NEWCAM) values (:n, 'X', :t, :i, :f, :l, :c) matching (NOMCAM)",
                {{"n", id + "-" + campo},
                 {"t", QString::number(tamanho)},
                 {"i", QString::number(inicio)},
                 {"f", QString::number(inicio + tamanho - 1)},
                 {"l", destino},
                 {"c", destino.isEmpty() ? QString() : campo}});
        mapas.Seleciona2_zvtcnv2("$%");
    }
};

// Register (02): name 24, admission 73, dismissal 81, cause 89, FGTS 110,
// category 111, bond 113, shift 116, department 149, sector 153.
// Monthly (51): function 26, salary 36-48, department 49, sector 53.

// A company that sends its service takers to the social-security file
// (SFPEMP "1" or "2" in its parameters, which the parameter file converts
// as a first version at the export's year-month): the sector, the level
// chosen, goes translated into CODTOM and not into CODSET. A blank
// department is none.
TEST_F(CadastroLinhas, TheServiceTakerOfACompanyConvertedFromTheParameterFile) {
    empresas({"0001", "0002", "0003"});
    c.EdNivTom = "4";
    mapas.SGDBZolvanP.execute(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODTOM', '00010015', '00010033')");
    const auto cadastro = [](const QString& empresa, const QString& codigo, const QString& setor) {
        return linha(
            empresa, codigo, "", "02", "",
            {{24, "FUNCIONARIO " + codigo}, {73, "20050201"}, {149, "0001"}, {153, setor}});
    };
    arquivo("FpaCad.TXT", {cadastro("0001", "0000101", "0015"), cadastro("0002", "0000201", "0016"),
                           cadastro("0003", "0000301", "0015")});
    arquivo("FpaCds.TXT",
            {linha("0001", "0000101", "200803", "51", "01", {{49, "0001"}, {53, "0017"}}),
             linha("0003", "0000301", "200803", "51", "01", {{53, "0015"}})});
    converte();
    EXPECT_EQ(erros(), QStringList());
    ASSERT_EQ(
        linhas("select CODEMP, ANOMES, SFPEMP from ZVTEMP2 order by CODEMP"),
        (Linhas{{"0001", "2006-03", "1"}, {"0002", "2006-03", "2"}, {"0003", "2007-01", "0"}}));
    EXPECT_EQ(linhas("select CODEMP, CODCAD, ANOMES, CODDEP, CODSET, CODTOM from ZVCLOT "
                     "order by CODEMP, CODCAD, ANOMES"),
              (Linhas{{"0001", "0000101", "0000-00", "0001", QString(), "0033"},
                      {"0001", "0000101", "2008-03", "0001", QString(), "0017"},
                      {"0002", "0000201", "0000-00", "0001", QString(), "0016"},
                      {"0003", "0000301", "0000-00", "0001", "0015", QString()},
                      {"0003", "0000301", "2008-03", QString(), "0015", QString()}}));
}

// A dismissal's cause stays on its termination row when a later line of the
// same employee (other employees' lines between) brings none: a line that
// writes only the termination row, or a partial termination without its
// cause. Such a line writes the termination row of the dismissal the
// register holds, also right after another line of the employee, and never
// with another employee's dismissal date.
TEST_F(CadastroLinhas, ALaterLineWithoutACauseKeepsTheTerminationsCause) {
    empresas({"0001"});
    c.EdResPar = "33";
    leiauteMensal("53", "ZVCRES", {{"DATAVI", 26, 8}});
    arquivo("FpaCad.TXT",
            {linha("0001", "0000101", "", "02", "", {{24, "ANA"}, {73, "20050201"}}),
             linha("0001", "0000102", "", "02", "",
                   {{24, "BRUNO"}, {73, "20030610"}, {81, "20080315"}, {89, "11"}}),
             linha("0001", "0000103", "", "02", "", {{24, "CARLA"}, {73, "20060301"}})});
    arquivo("FpaCds.TXT",
            {// Carla's partial termination in payroll 33, with its cause 21
             linha("0001", "0000103", "200804", "52", "33", {{26, "21"}, {28, "20080410"}}),
             linha("0001", "0000101", "200803", "51", "01", {}),
             linha("0001", "0000102", "200804", "53", "01", {{26, "20080401"}}),
             linha("0001", "0000101", "200804", "51", "01", {}),
             linha("0001", "0000101", "200804", "53", "01", {{26, "20080402"}}),
             linha("0001", "0000102", "200805", "51", "01", {}),
             linha("0001", "0000102", "200805", "53", "01", {{26, "20080403"}}),
             // the same partial termination again, its notice date without a cause
             linha("0001", "0000103", "200804", "52", "33", {{28, "20080410"}, {36, "20080405"}})});
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODCAD, ANOMES, CODFOL, DATDEM, CAUDEM, TIPRES, DATAVI from ZVCRES "
                     "order by CODCAD"),
              (Linhas{{"0000101", "0000-00", "00", QString(), "00", "1", "02/04/2008"},
                      {"0000102", "2008-03", "90", "15/03/2008", "11", "1", "03/04/2008"},
                      {"0000103", "2008-04", "33", "10/04/2008", "21", "3", "05/04/2008"}}));
    EXPECT_EQ(linhas("select CODCAD, DATDEM, CAUDEM from ZVCCAD order by CODCAD"),
              (Linhas{{"0000101", QString(), "00"},
                      {"0000102", "15/03/2008", "11"},
                      {"0000103", QString(), "00"}}));
}

// A monthly line whose values equal the contract row in force adds no row,
// even when a rule writes a column on the way (the category's group, then
// the night shift's).
TEST_F(CadastroLinhas, AMonthlyLineWithoutChangesAddsNoContractRow) {
    empresas({"0001"});
    leiauteMensal("54", "ZVCCAD2", {{"CODCAT", 26, 2}, {"TURTRA", 28, 2}});
    const auto cadastro = [](const QString& codigo) {
        return linha(
            "0001", codigo, "", "02", "",
            {{24, "FUNCIONARIO"}, {73, "20050201"}, {110, "S11"}, {113, "11"}, {116, "11"}});
    };
    const auto contrato = [](const QString& codigo, const QString& periodo,
                             const QString& valores) {
        return linha("0001", codigo, periodo, "54", "01", {{26, valores}});
    };
    arquivo("FpaCad.TXT", {cadastro("0000101"), cadastro("0000102")});
    arquivo("FpaCds.TXT",
            {contrato("0000101", "200802", "2121"), contrato("0000102", "200802", "1111"),
             contrato("0000101", "200804", "2121"), contrato("0000102", "200804", "2121")});
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODCAD, ANOMES, CODFOL, IDENTI, CODCAT, TURTRA, CODGRU, ADINOT "
                     "from ZVCCAD2 order by CODCAD, ANOMES"),
              (Linhas{{"0000101", "0000-00", "00", "INICIAL", "11", "11", "0011", "N"},
                      {"0000101", "2008-02", "01", "ALTERAÇÃO", "21", "21", "0022", "S"},
                      {"0000102", "0000-00", "00", "INICIAL", "11", "11", "0011", "N"},
                      {"0000102", "2008-04", "01", "ALTERAÇÃO", "21", "21", "0022", "S"}}));
}

// The monthly file finds each employee's histories among the company's rows,
// read once in the run as the register file reads them, not once per
// employee; the tax bases are read for the employee whose line writes them.
TEST_F(CadastroLinhas, TheMonthlyFileReadsTheCompanysHistoriesOnce) {
    empresas({"0001"}, {"15"});
    const auto cadastro = [](const QString& codigo) {
        return linha("0001", codigo, "", "02", "",
                     {{24, "FUNCIONARIO " + codigo}, {73, "20050201"}, {126, "AUX01"}});
    };
    const auto salario = [](const QString& codigo, const QString& valor) {
        return linha("0001", codigo, "200803", "51", "01", {{26, "AUX01"}, {36, "1"}, {37, valor}});
    };
    arquivo("FpaCad.TXT", {cadastro("0000101"), cadastro("0000102"), cadastro("0000103")});
    arquivo("FpaCds.TXT", {salario("0000101", "001500000000"), salario("0000102", "001600000000"),
                           linha("0001", "0000102", "200803", "58", "01", {{26, "000000250000"}}),
                           salario("0000103", "001700000000")});
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODCAD, ANOMES, CODFOL, VALSL1 from ZVCSAL where ANOMES > '0000-00' "
                     "order by CODCAD"),
              (Linhas{{"0000101", "2008-03", "01", "1.500,00"},
                      {"0000102", "2008-03", "01", "1.600,00"},
                      {"0000103", "2008-03", "01", "1.700,00"}}));
    EXPECT_EQ(linhas("select CODCAD, ANOMES, CODFOL, INSBASSL from ZVMBSS"),
              (Linhas{{"0000102", "2008-03", "01", "2.500,00"}}));
    const auto selecao = [](View& v) {
        QStringList valores;
        for (const sql::Param& p : v.query().params())
            valores << p.value;
        return valores;
    };
    for (View* historico : {&dados.cad.zvcfun(), &dados.cad.zvcsal(), &dados.cad.zvclot()})
        EXPECT_EQ(selecao(*historico), QStringList({"0001"})) << historico->name().toStdString();
    EXPECT_EQ(selecao(dados.mov.zvmbss()), QStringList({"0001", "0000102"}));
}

// Two companies' lines taking turns, as in an export appended to another or
// a file merged by hand, write the rows that the same lines write in company
// order, column by column, and a second run of them changes nothing. The
// companies number their employees alike, and the lines of several employees
// come before and after the other company's.
TEST_F(CadastroLinhas, CompaniesTakingTurnsWriteWhatCompanyOrderWrites) {
    empresas({"0001", "0002"}, {"15"});  // and the job functions
    // The lines of one of the sample's employees, for another company and employee.
    const auto modelo = [](const QString& arquivo, const QString& de) {
        QStringList linhas;
        for (const QString& l : os::readLines(QStringLiteral(ZV_SAMPLES "/exportacao/") + arquivo))
            if (l.startsWith(de)) linhas << l;
        return linhas;
    };
    // Every register record, a dismissal and a leave among them; the salary,
    // function and location of three months and the monthly bases.
    const QList<QStringList> cadastros = {modelo("FpaCad.TXT", "00010000101"),
                                          modelo("FpaCad.TXT", "00020000201"),
                                          modelo("FpaCad.TXT", "00010000102")};
    const QStringList mensal =
        modelo("FpaCds.TXT", "00010000101") + modelo("FpaCds.TXT", "00020000201");
    const QStringList daEmpresa = modelo("FpaCad.TXT", "00019999999");
    ASSERT_EQ(cadastros[0].size(), 8);
    ASSERT_EQ(mensal.size(), 4);
    ASSERT_EQ(daEmpresa.size(), 1);
    const auto de = [](const QStringList& linhas, const QString& empresa, const QString& cadastro) {
        QStringList suas;
        for (const QString& l : linhas)
            suas << empresa + cadastro + l.mid(11);
        return suas;
    };
    struct Funcionario {
        const char* cadastro;
        int modelo;
    };
    const std::pair<QString, QList<Funcionario>> funcionarios[] = {
        {"0001", {{"0000101", 0}, {"0000102", 1}, {"0000103", 2}}},
        {"0002", {{"0000101", 1}, {"0000102", 0}, {"0000104", 2}}},
    };
    QList<QStringList> cadastro, mensais;  // per company, in the export's order
    for (const auto& [empresa, deles] : funcionarios) {
        QStringList doCadastro = de(daEmpresa, empresa, "9999999"), doMensal;
        for (const Funcionario& f : deles) {
            doCadastro += de(cadastros[f.modelo], empresa, f.cadastro);
            doMensal += de(mensal, empresa, f.cadastro);
        }
        cadastro << doCadastro;
        mensais << doMensal;
    }
    arquivo("FpaCad.TXT", test::empresasAlternadas(cadastro, 4));
    arquivo("FpaCds.TXT", test::empresasAlternadas(mensais, 3));
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODEMP, CODCAD, NOMFUN from ZVCCAD order by CODEMP, CODCAD"),
              (Linhas{{"0001", "0000101", "ANA SOUZA"},
                      {"0001", "0000102", "JOÃO PEREIRA"},
                      {"0001", "0000103", "BRUNO LIMA"},
                      {"0002", "0000101", "JOÃO PEREIRA"},
                      {"0002", "0000102", "ANA SOUZA"},
                      {"0002", "0000104", "BRUNO LIMA"}}));
    const auto alternando = retrato();
    converte();
    EXPECT_EQ(erros(), QStringList());
    confereRetrato(retrato(), alternando, "second run");

    dadosNovos();
    arquivo("FpaCad.TXT", cadastro[0] + cadastro[1]);
    arquivo("FpaCds.TXT", mensais[0] + mensais[1]);
    converte();
    EXPECT_EQ(erros(), QStringList());
    confereRetrato(retrato(), alternando, "company order");
}

}  // namespace
}  // namespace zv
