/*
 * These tests run the data-deletion features against a real embedded database. Each test copies a
 * prepared model database to a temporary drive and connects two things to it: the program's data
 * module and a separate connection, `banco`. It then writes key-only rows into every table.
 * Deletions run either directly through Exclusoes or through the window's buttons, and the
 * recording presenter supplies scripted answers while it collects the questions and warnings
 * shown. Afterwards `banco` counts the rows of each table and compares them with what was written,
 * so any table touched beyond the expected ones shows up.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <memory>

#include "converter/engine/exclusoes.h"
#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "converter/window/paginaexclusoes.h"
#include "general/messages.h"
#include "platform/widgets/zeroedit.h"
#include "tests/converter/parametros.h"

namespace zv {
namespace {

// The tables each kind of deletion empties, in order: parameters,
// accounting entries (asked after the parameters), register, keyed-in and
// calculated movement.
const QStringList kParametros = {"ZVTEMP",  "ZVTEMP2", "ZVTDEP",  "ZVTDEP2", "ZVTSET",  "ZVTSET2",
                                 "ZVTSEC",  "ZVTSEC2", "ZVTCEN",  "ZVTCEN2", "ZVTTOM",  "ZVTTOM2",
                                 "ZVTAGE",  "ZVTBCO",  "ZVTFUN",  "ZVTFUN2", "ZVTSAL",  "ZVTSAL2",
                                 "ZVTHOR",  "ZVTINS",  "ZVTIRF",  "ZVTSIN",  "ZVTSIN2", "ZVTSIN3",
                                 "ZVTSIN4", "ZVWHIS",  "ZVWPRT1", "ZVWPRT2"};
const QStringList kContabilizacao = {"ZVTCTC", "ZVTCTL"};
const QStringList kCadastros = {
    "ZVCAFA", "ZVCAFA2", "ZVCBEN", "ZVCPRE", "ZVCCAD", "ZVCCAD2", "ZVCFUN", "ZVCSAL", "ZVCLOT",
    "ZVCCAR", "ZVCCNJ",  "ZVCDEP", "ZVCDOC", "ZVCEMP", "ZVCEND",  "ZVCEST", "ZVCEXA", "ZVCFER",
    "ZVCFIX", "ZVCNAT",  "ZVCPIS", "ZVCPRO", "ZVCRES", "ZVCSIN",  "ZVCGPS", "ZVCVIN", "ZVMBSS"};
const QStringList kDigitado = {"ZVMMST", "ZVMCST", "ZVMDIG", "ZVMGPS", "ZVMGPS2",
                               "ZVMSFP", "ZVMFXE", "ZVMFXS", "ZVMFXT", "ZVMFX3",
                               "ZVMFX4", "ZVMFX5", "ZVMFX6"};
const QStringList kFinanceiro = {"ZVMPRV", "ZVMMFR", "ZVMFIN"};

// The program on a small data database made by the schema tool, with one row
// in every table (two, of companies 0001 and 0002, where the table has a
// company column), connected as a work group's data database is.
class Exclusao : public ::testing::Test {
  protected:
    // The model database is made once for the suite, and each test works on its own copy, so one
    // test's deletions never reach the next.
    static void SetUpTestSuite() { test::DadosModelo::cria(); }
    static void TearDownTestSuite() { test::DadosModelo::apaga(); }

    void SetUp() override {
        // ASSERT stops the test here, before anything tries to connect to a file that was not
        // copied.
        ASSERT_TRUE(test::DadosModelo::copia(drive.path("dados.fdb")));
        app = std::make_unique<Aplicacao>();
        app->Zvmdad.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("dados.fdb")));
        app->Zvmdad.SGDBZolvanD.connect();
        // This second connection is used only to fill and count tables, so the checks do not go
        // through the modules under test.
        banco.setParameters(test::embeddedParameters(drive.path("dados.fdb")));
        banco.connect();
        // The presenter is shared across tests through a reference, so entries left by an earlier
        // test are cleared before this one scripts its answers.
        RecordingPresenter& r = recordingPresenter();
        r.avisos.clear();
        r.perguntas.clear();
        r.respostas.clear();
        // Filling needs `banco` connected, so it must come after connect().
        preenche();
    }

    void preenche() {
        // Only key columns get values, bound by name through ':NAME' markers, so each insert
        // satisfies the key and leaves every other column out.
        for (const TableSpec& t : schema::tables(schema::Database::Dados)) {
            QStringList colunas, marcas;
            for (const ColumnSpec& c : t.columns)
                if (t.key.contains(c.name)) {
                    colunas << c.name;
                    marcas << QLatin1Char(':') + c.name;
                }
            // A table counts as per-company only when CODEMP is one of its key columns.
            const bool porEmpresa = colunas.contains(QLatin1String("CODEMP"));
            if (porEmpresa) comEmpresa << t.name;
            // A per-company table gets two rows, with CODEMP '0001' and '0002'. Any other table
            // breaks out after the first pass and gets one row. Date key columns take '01/01/2004'
            // and the rest take '1'.
            for (const char* empresa : {"0001", "0002"}) {
                sql::Params valores;
                for (const ColumnSpec& c : t.columns)
                    if (t.key.contains(c.name))
                        valores << sql::Param{c.name, c.name == QLatin1String("CODEMP")
                                                          ? QString::fromLatin1(empresa)
                                                      : c.date ? QStringLiteral("01/01/2004")
                                                               : QStringLiteral("1")};
                banco.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(t.name, colunas.join(','), marcas.join(',')),
                              valores);
                if (!porEmpresa) break;
            }
            // This records the expected count, 2 or 1, that alteradas() compares against.
            linhas[t.name] = porEmpresa ? 2 : 1;
        }
    }

    // An empty condition adds no WHERE. For example, conta("ZVTEMP", "CODEMP = '0001'") runs
    // SELECT COUNT(*) FROM ZVTEMP WHERE CODEMP = '0001' and reads the single cell of the result.
    int conta(const QString& tabela, const QString& condicao = {}) {
        return banco
            .select(QStringLiteral("SELECT COUNT(*) FROM %1%2")
                        .arg(tabela, condicao.isEmpty() ? QString() : " WHERE " + condicao))
            .rows[0][0]
            .toInt();
    }
    // The tables whose row count differs from what preenche wrote.
    QStringList alteradas() {
        QStringList lista;
        // It runs one COUNT per table that preenche wrote, so a table emptied by mistake anywhere
        // is reported.
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
            if (conta(it.key()) != it.value()) lista << it.key();
        return lista;
    }
    // The result of alteradas() follows map key order while the expected lists follow deletion
    // order, so both sides are sorted before comparing.
    static QStringList ordenada(QStringList lista) {
        lista.sort();
        return lista;
    }
    Exclusoes exclusoes() {
        // A fresh Exclusoes is built over the application's modules on each call.
        return Exclusoes(Modulos{app->Zvmdad, app->ZvmTab, app->zvmtab2, app->ZvmCad, app->ZvmMov});
    }
    RecordingPresenter& dialogos() { return recordingPresenter(); }
    Tzvfini& janela() { return app->Zvfini; }
    PaginaExclusoes& pagina() { return *app->Zvfini.paginaExclusoes; }

    test::TempDrive drive;
    std::unique_ptr<Aplicacao> app;
    sql::Connection banco;
    QMap<QString, int> linhas;  // rows written, by table
    QStringList comEmpresa;     // tables with a company column
};

TEST_F(Exclusao, EveryKindEmptiesExactlyItsTablesOfANewDatabase) {
    // The kinds are applied one after another without refilling, so after kind i the changed
    // tables are those of kinds 0 to i together.
    const QList<const TipoExclusao*> tipos = exclusoes::tipos();
    const QList<QStringList> tabelas = {kParametros, kContabilizacao, kCadastros, kDigitado,
                                        kFinanceiro};
    // This guards the indexing of `tabelas[i]` below.
    ASSERT_EQ(tipos.size(), tabelas.size());
    QStringList esperadas;
    for (qsizetype i = 0; i < tipos.size(); ++i) {
        SCOPED_TRACE(tipos[i]->nome.toStdString());
        EXPECT_EQ(tipos[i]->tabelas, tabelas[i]);  // their statements run in this order
        exclusoes().excluiDadosDoTipo(*tipos[i]);
        esperadas << tabelas[i];
        EXPECT_EQ(ordenada(alteradas()), ordenada(esperadas));
        for (const QString& tabela : tabelas[i])
            EXPECT_EQ(conta(tabela), 0) << tabela.toStdString();
    }
    EXPECT_TRUE(dialogos().avisos.isEmpty());
}

TEST_F(Exclusao, GeneralAnsweredYesNoNoYesNoEmptiesTheParametersAndTheKeyedInMovementOnly) {
    // What was read before is forgotten, as for a change of work group.
    int esquecidas = 0;
    // The callback counts each time the data module reports a disconnection, which is how
    // forgotten reads are detected.
    app->Zvmdad.aoDesconectarDados([&] { ++esquecidas; });
    // ZVTEMP is opened so the test can check afterwards that the deletion closed it.
    app->ZvmTab.abre_zvtemp();
    // The answers are taken in order: yes to parameters, no to accounting, no to register, yes to
    // keyed-in movement, no to financial movement.
    dialogos().respostas = {"S", "N", "N", "S", "N"};
    janela().BtExcGerClick();

    EXPECT_EQ(
        dialogos().perguntas,
        QStringList({"Confirma a EXCLUSAO dos PARAMETROS", "Deseja excluir a CONTABILIZACAO ?",
                     "Confirma a EXCLUSAO dos CADASTROS", "Confirma a EXCLUSAO dos MOV DIGITADO",
                     "Confirma a EXCLUSAO dos MOV FINANCEIRO ?"}));
    EXPECT_EQ(ordenada(alteradas()), ordenada(kParametros + kDigitado));
    EXPECT_FALSE(app->ZvmTab.zvtemp().data().active());
    EXPECT_GE(esquecidas, 1);
    // The waiting label must be empty again once the deletion ends.
    EXPECT_EQ(janela().paginaConversao->LbAguarde->text(), "");
}

TEST_F(Exclusao, AFailingStatementRollsItsKindBackAndGeneralStopsThere) {
    // The trigger makes every DELETE on ZVWHIS fail with this message, which should reach the
    // warning.
    banco.execute("CREATE EXCEPTION E_RECUSA 'historico preso'");
    banco.execute(
        "CREATE TRIGGER T_RECUSA FOR ZVWHIS BEFORE DELETE AS BEGIN EXCEPTION E_RECUSA; END");
    dialogos().respostas = {"S", "S", "S", "S", "S"};
    EXPECT_TRUE(executaProtegido([&] { janela().BtExcGerClick(); }) == false);

    // ZVWHIS comes after most parameter tables: they all have their rows.
    EXPECT_EQ(alteradas(), QStringList());
    // Only the first question was asked, because the general deletion stops after the failing
    // kind.
    EXPECT_EQ(dialogos().perguntas, QStringList({"Confirma a EXCLUSAO dos PARAMETROS"}));
    ASSERT_EQ(dialogos().avisos.size(), 1);
    const QString aviso = dialogos().avisos[0];
    // The warning names the kind, the failing table and the database path, followed by a newline
    // and the database's own message.
    EXPECT_TRUE(aviso.startsWith("Exclusão de PARAMETROS desfeita: falha na tabela ZVWHIS de " +
                                 drive.path("dados.fdb") + "\n"))
        << aviso.toStdString();
    EXPECT_TRUE(aviso.contains("historico preso")) << aviso.toStdString();
    EXPECT_EQ(janela().paginaConversao->LbAguarde->text(), "");
}

TEST_F(Exclusao, ACompanyDeletionRemovesOnlyThatCompanysRowsOfEveryModule) {
    for (QCheckBox* caixa : pagina().tiposEmpresa())
        caixa->setChecked(true);
    // The text "1" is expected to select company 0001, leaving company 0002's rows in place.
    pagina().EdExcEmp->setText("1");

    // Answered "N" four times: four questions, nothing deleted, the boxes cleared.
    dialogos().respostas = {"N", "N", "N", "N"};
    janela().BtExcEmpClick();
    EXPECT_EQ(dialogos().perguntas,
              QStringList({"Confirma a EXCLUSAO dos PARAMETROS desta EMPRESA",
                           "Confirma a EXCLUSAO dos CADASTROS desta EMPRESA",
                           "Confirma a EXCLUSAO dos MOV DIGITADO desta EMPRESA",
                           "Confirma a EXCLUSAO dos MOV CALCULADO desta EMPRESA"}));
    for (QCheckBox* caixa : pagina().tiposEmpresa())
        EXPECT_FALSE(caixa->isChecked());
    EXPECT_EQ(alteradas(), QStringList());

    for (QCheckBox* caixa : pagina().tiposEmpresa())
        caixa->setChecked(true);
    dialogos().respostas = {"S", "S", "S", "S"};
    janela().BtExcEmpClick();
    // This guards against the loop below checking almost nothing if the schema yielded few
    // per-company tables.
    EXPECT_GT(comEmpresa.size(), 40);
    for (const QString& tabela : comEmpresa) {
        EXPECT_EQ(conta(tabela, "CODEMP = '0001'"), 0) << tabela.toStdString();
        EXPECT_EQ(conta(tabela, "CODEMP = '0002'"), 1) << tabela.toStdString();
    }
    // Tables without a company column must keep their single row after a company deletion.
    QStringList semEmpresa = linhas.keys();
    for (const QString& t : comEmpresa)
        semEmpresa.removeAll(t);
    for (const QString& tabela : semEmpresa)
        EXPECT_EQ(conta(tabela), 1) << tabela.toStdString();
    EXPECT_TRUE(dialogos().avisos.isEmpty());
}

TEST_F(Exclusao, OneTableIsDeletedOnlyWhenTheTextIsExactlyATableOfTheDatabase) {
    banco.execute("INSERT INTO ZVTCTC (TABVER, CODCTC) VALUES ('1', '0999')");
    banco.execute("INSERT INTO ZVTCTC (TABVER, CODCTC) VALUES ('1', '1000')");
    struct Caso {
        const char* texto;
        // `restam` is the row count expected in `tabela` after the case runs.
        const char* pergunta;  // none: refused without a question
        const char* tabela;
        int restam;
    };
    // Surrounding spaces and lower case are accepted. A WHERE clause, a second statement, a system
    // table or an unknown name is refused with a warning, and no rows change.
    const Caso casos[] = {
        {"ZVTCTC", "DELETE FROM ZVTCTC Where CODCTC < '1000'. Confirma ?", "ZVTCTC", 1},
        {" zvtctl ", "DELETE FROM ZVTCTL. Confirma ?", "ZVTCTL", 0},
        {"ZVTEMP WHERE CODEMP = '0001'", nullptr, "ZVTEMP", 2},
        {"ZVTEMP; DELETE FROM ZVCCAD", nullptr, "ZVCCAD", 2},
        {"RDB$DATABASE", nullptr, "ZVTEMP", 2},
        {"ZVTNADA", nullptr, "ZVTEMP", 2},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.texto);
        dialogos().perguntas.clear();
        dialogos().avisos.clear();
        dialogos().respostas = {"S"};
        pagina().EdNomTab->setText(caso.texto);
        janela().BitBtn1Click();
        if (caso.pergunta) {
            EXPECT_EQ(dialogos().perguntas, QStringList({caso.pergunta}));
            EXPECT_TRUE(dialogos().avisos.isEmpty());
        } else {
            EXPECT_TRUE(dialogos().perguntas.isEmpty());
            ASSERT_EQ(dialogos().avisos.size(), 1);
            EXPECT_TRUE(
                dialogos().avisos[0].startsWith(QStringLiteral("A tabela \"%1\" não existe em ")
                                                    .arg(QString(caso.texto).trimmed())));
        }
        EXPECT_EQ(conta(caso.tabela), caso.restam);
        dialogos().respostas.clear();
    }
    // The accounting entries from "1000" on stay.
    EXPECT_EQ(banco.select("SELECT CODCTC FROM ZVTCTC").rows, QList<QStringList>({{"1000"}}));

    // An empty text does nothing; with no group connected nothing is asked.
    dialogos().perguntas.clear();
    dialogos().avisos.clear();
    pagina().EdNomTab->setText("");
    janela().BitBtn1Click();
    EXPECT_TRUE(dialogos().perguntas.isEmpty() && dialogos().avisos.isEmpty());
    // From here the module is disconnected, but `banco` stays connected, so ZVTEMP can still be
    // counted.
    app->Zvmdad.DesconectarZolvanD();
    pagina().EdNomTab->setText("ZVTEMP");
    EXPECT_FALSE(executaProtegido([&] { janela().BitBtn1Click(); }));
    pagina().tiposEmpresa()[0]->setChecked(true);
    EXPECT_FALSE(executaProtegido([&] { janela().BtExcEmpClick(); }));
    EXPECT_FALSE(executaProtegido([&] { janela().BtExcParClick(); }));
    EXPECT_TRUE(dialogos().perguntas.isEmpty());
    // Each of the three buttons warns once and asks nothing, and ZVTEMP keeps its two rows.
    EXPECT_EQ(dialogos().avisos.size(), 3);
    EXPECT_EQ(conta("ZVTEMP"), 2);
}

}  // namespace
}  // namespace zv
