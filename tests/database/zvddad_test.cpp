/*
 * Tests TZvmdad, the module for the parameter database, together with the schema tool. A
 * standalone test checks how parametrosDados rewrites the lines of a connection file. ZvmdadTest
 * creates a parameter database on a temporary drive, writes both connection files, connects, and
 * seeds the conversion tables ZVTCNV1 and ZVTCNV2. The tests cover connecting and disconnecting
 * both databases, the wording of failed connections, selections and ranges on the conversion
 * tables, and views whose posts wait for an explicit apply. They also start the schema tool as an
 * external process to create the parameter and data databases and check that every view opens. The
 * globals Arquivo_Grupo and Arquivo_Dados are set before each ConectarZolvanD.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "database/acesso.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "database/zvdtab2.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

TEST(ConnectionFile, TheDataBaseLineFollowsTheWorkGroup) {
    struct Case {
        QStringList file;
        QString dados;
        QStringList expected;
    } cases[] = {
        {{"DriverName=Interbase", "Database=c:\\old.fdb", "User_Name=sysdba"},
         "C:\\Dados\\A.FDB",
         {"DriverName=Interbase", "DataBase=C:\\Dados\\A.FDB", "User_Name=sysdba"}},
        {{"DATABASE=x", "database=y"}, "srv:/b.fdb", {"DataBase=srv:/b.fdb", "database=y"}},
        {{"User_Name=sysdba"}, "C:\\A.FDB", {"User_Name=sysdba", "DataBase=C:\\A.FDB"}},
        {{"Database=x", "User_Name=sysdba"}, "", {"User_Name=sysdba"}},
    };
    // From the cases: the first line whose key is "database" in any letter case is replaced in
    // place by "DataBase=" plus the path. A later such line is kept, a missing line is appended at
    // the end, and an empty path removes the line.
    for (const Case& c : cases)
        EXPECT_EQ(TZvmdad::parametrosDados(c.file, c.dados), c.expected);
}

class ZvmdadTest : public ::testing::Test {
  protected:
    // The order matters. The database file must exist before the connection files point at it, and
    // the module must be connected before the seed rows are inserted through its connection.
    void SetUp() override {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        test::writeParameterConnection(drive, "\\ZOLVANP.FDB", {"Password=segredo"});
        test::writeDataConnection(drive);
        recordingPresenter().avisos.clear();
        m.ConectarZolvanP();
        // Seeds five names beginning "T01-" in two LOCCAM tables, one of them "T01-" alone, plus a
        // "T02-" name. The selection and range tests count against these rows.
        for (const char* row :
             {"'T01-CODEMP','T','ZVTEMP'", "'T01-NOMINT','T','ZVTEMP'", "'T01-ZZ','T','ZVTEMP2'",
              "'T01-ZERO','T','ZVTEMP'", "'T02-CODEMP','T','ZVTEMP'", "'T01-','T','X'"})
            m.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV1 (NOMCAM, TIPCAM, LOCCAM) values (%1)")
                    .arg(row));
        // "$SNC" and "$SNc" differ only in letter case, so upper-casing the argument can be told
        // apart from a case-insensitive search.
        for (const char* row : {"'$SNC','a'", "'$SNc','b'", "'T01','c'", "'C08','d'"})
            m.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV2 (CODREG, DESCRI) values (%1)").arg(row));
    }
    QStringList names(View& v, const QString& column) {
        QStringList out;
        // Walks the view from first to eof, collecting one column. The view is left at eof
        // afterwards.
        for (v.data().first(); !v.data().eof(); v.data().next())
            out << v.text(column);
        return out;
    }

    // Declared before m, so m is destroyed first and its connection closes while the drive still
    // exists.
    test::TempDrive drive;
    TZvmdad m;
};

TEST_F(ZvmdadTest, ConnectsAgainWithAMessageAndNeverShowsThePassword) {
    EXPECT_TRUE(m.SGDBZolvanP.isConnected());
    EXPECT_EQ(m.SGDBZolvanP.databasePath(), drive.path("ZolvanP.FDB"));
    // A second connect while already connected records the aviso and keeps the connection.
    m.ConectarZolvanP();
    EXPECT_EQ(recordingPresenter().avisos, QStringList({"ZolvanP.FDB já Conectado"}));
    EXPECT_TRUE(m.SGDBZolvanP.isConnected());

    schema::createDatabase(schema::Database::Parametros, drive.path("grupo.fdb"),
                           test::fastDatabase());
    // The group database is created with the parameter schema; only whether it can be connected to
    // matters here.
    Arquivo_Dados = drive.path("grupo.fdb");
    m.ConectarZolvanD();
    EXPECT_TRUE(m.SGDBZolvanD.isConnected());
    m.ConectarZolvanD();
    EXPECT_EQ(recordingPresenter().avisos.last(), "ZolvanD.GDB já Conectado");
    EXPECT_TRUE(m.SGDBZolvanD.isConnected());

    // No database for the group: the connect fails and stays disconnected.
    Arquivo_Dados.clear();
    // Disconnects first so that the connect below starts from nothing. With Arquivo_Dados empty it
    // throws.
    m.DesconectarZolvanD();
    EXPECT_THROW(m.ConectarZolvanD(), Error);
    EXPECT_FALSE(m.SGDBZolvanD.isConnected());
    m.DesconectarZolvanD();  // not connected: nothing
}

// A connection that fails says what failed and names the connection file,
// the database or the group file before the library's own text.
TEST_F(ZvmdadTest, AFailedConnectionNamesItsFileDatabaseOrGroup) {
    const QByteArray ini = test::connectionFile();
    // Each case runs against a fresh ZolvanD.INI: the file is removed and rewritten only when
    // dadosIni is not empty.
    struct Case {
        const char* caso;
        QByteArray dadosIni;  // empty: no ZolvanD.INI
        QString dados;
        QString primeiraLinha;
        bool textoDaBiblioteca;
    } cases[] = {
        {"no connection file",
         {},
         "\\Dados\\A.FDB",
         "Não foi possível ler o arquivo de conexão \\Drumo\\ZvCnv\\ZolvanD.INI",
         true},
        {"missing database", ini, "C:\\Dados\\Falta.FDB",
         "Não foi possível abrir o banco de dados C:\\Dados\\Falta.FDB do grupo "
         "\\Drumo\\Zolvan\\Demo.Gru",
         true},
        {"no database line", ini, "",
         "Falta a linha DIRDAD ou ARQDAD no arquivo de grupo \\Drumo\\Zolvan\\Demo.Gru", false},
    };
    for (const Case& c : cases) {
        // Removes the file left by the previous case so that the first case really has none.
        QFile::remove(drive.path("Drumo/ZvCnv/ZolvanD.INI"));
        if (!c.dadosIni.isEmpty()) drive.writeFile("Drumo/ZvCnv/ZolvanD.INI", c.dadosIni);
        Arquivo_Grupo = "\\Drumo\\Zolvan\\Demo.Gru";
        Arquivo_Dados = c.dados;
        try {
            m.ConectarZolvanD();
            ADD_FAILURE() << c.caso << ": connected";
        } catch (const Error& e) {
            const QStringList linhas = e.message().split('\n');
            EXPECT_EQ(linhas.value(0), c.primeiraLinha) << c.caso;
            // The library's text, when it is expected, is on the second line. The case with no
            // database line fails before the library is reached, so it expects none.
            EXPECT_EQ(linhas.size() > 1 && !linhas[1].isEmpty(), c.textoDaBiblioteca) << c.caso;
            // The password written into the parameter connection file must not leak into any
            // failure message.
            EXPECT_FALSE(e.message().contains("segredo")) << c.caso;
        }
        // A failed connect leaves the data database disconnected in every case.
        EXPECT_FALSE(m.SGDBZolvanD.isConnected()) << c.caso;
    }

    // The parameter database that cannot be opened, with its connection file.
    m.DesconectarZolvanP();
    test::writeParameterConnection(drive, "\\Drumo\\Nada.FDB", {"Password=segredo"});
    try {
        m.ConectarZolvanP();
        ADD_FAILURE() << "connected";
    } catch (const Error& e) {
        EXPECT_TRUE(
            e.message().startsWith("Não foi possível abrir o banco de parâmetros "
                                   "\\Drumo\\Nada.FDB\n"
                                   "Conexão: \\Drumo\\ZvCnv\\ZolvanP.INI\n"))
            << e.message().toStdString();
        // Firebird's reason stays; its line that only names the file again goes.
        EXPECT_GE(e.message().count('\n'), 2);
        // Besides the path given in the file, the message names no resolved path on the temporary
        // drive.
        EXPECT_FALSE(e.message().contains(drive.path("Drumo/Nada.FDB")));
        EXPECT_FALSE(e.message().contains("segredo"));
    }
}

// A program that opened the group's database with the engine's default
// (exclusive) configuration, as isql does without our configuration folder,
// keeps ours out: the message says so before Firebird's words, within the
// dialog's 200 characters.
TEST_F(ZvmdadTest, ADatabaseAnotherProgramHoldsWithoutTheSharedModeIsSaidToBe) {
    schema::createDatabase(schema::Database::Parametros, drive.path("grupo.fdb"),
                           test::fastDatabase());
    QProcess isql;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    // Removing FIREBIRD from isql's environment makes it use the engine's default configuration
    // instead of the test's.
    ambiente.remove("FIREBIRD");
    isql.setProcessEnvironment(ambiente);
    isql.start(QStringLiteral(ZV_FIREBIRD_ISQL),
               {"-q", "-user", "SYSDBA", drive.path("grupo.fdb")});
    isql.write("select 'aberto' from rdb$database;\n");
    QByteArray saida;
    // Reads isql's output until the query's answer appears or 30 seconds pass without new output,
    // so the database is known to be held before the connect is tried.
    while (!saida.contains("aberto") && isql.waitForReadyRead(30000))
        saida += isql.readAllStandardOutput();
    ASSERT_TRUE(saida.contains("aberto")) << isql.readAllStandardError().toStdString();

    Arquivo_Grupo = "\\Drumo\\Zolvan\\Demo.Gru";
    Arquivo_Dados = "\\grupo.fdb";
    QString mensagem;
    try {
        m.ConectarZolvanD();
        ADD_FAILURE() << "connected";
    } catch (const Error& e) {
        mensagem = e.message();
    }
    // The data database must stay disconnected while the other program holds the file.
    EXPECT_FALSE(m.SGDBZolvanD.isConnected());
    // Closing isql's input ends its session, so it exits and releases the file before the test
    // ends.
    isql.closeWriteChannel();
    EXPECT_TRUE(isql.waitForFinished(30000));

    const QStringList linhas = mensagem.split('\n');
    // Exactly three lines: the failed database with its group, the explanation about the shared
    // mode, and the engine's own text.
    ASSERT_EQ(linhas.size(), 3) << mensagem.toStdString();
    EXPECT_EQ(linhas[0],
              "Não foi possível abrir o banco de dados \\grupo.fdb do grupo "
              "\\Drumo\\Zolvan\\Demo.Gru");
    EXPECT_EQ(linhas[1], "Outro programa abriu o arquivo do banco sem o modo compartilhado.");
    EXPECT_TRUE(test::cabeNoTexto(
        linhas[2], "Database already opened with engine instance, incompatible with current"))
        << mensagem.toStdString();
    // kTamanhoMensagem bounds the whole message, all three lines included.
    EXPECT_LE(mensagem.size(), kTamanhoMensagem);
}

TEST_F(ZvmdadTest, DisconnectingTheDataDatabaseClosesTheRegisteredViews) {
    // A second module on the parameter connection whose view owner must close, although owner
    // never opened it.
    DataModule other(&m.SGDBZolvanP);
    View& v = other.addView(TZvmdad::definicoes().first());
    TZvmdad owner;  // lives shorter than the module it knows
    owner.registraModulo(&other);
    int hooks = 0;
    // A hook that must run exactly once on disconnect.
    owner.aoDesconectarDados([&] { ++hooks; });
    // An action taken back by its owner (which is gone) is not called.
    int gone = 0;
    // The handle that aoDesconectarDados returns is passed straight to esqueceAcao, so this action
    // is removed before any disconnect happens.
    owner.esqueceAcao(owner.aoDesconectarDados([&] { ++gone; }));
    v.abre();
    // Disconnecting closes the registered module's open view and calls only the remaining hook.
    owner.DesconectarZolvanD();
    EXPECT_FALSE(v.data().active());
    EXPECT_EQ(hooks, 1);
    EXPECT_EQ(gone, 0);
}

TEST_F(ZvmdadTest, SelectionsUpperCaseTheirArgumentsAndLeaveOutEmptyOnes) {
    // "$%" matches both "$SNC" and "$SNc", while Seleciona2 gives the other rows, C08 and T01, in
    // order.
    m.Seleciona_zvtcnv2("$%");
    EXPECT_EQ(names(m.zvtcnv2, "CODREG"), QStringList({"$SNC", "$SNc"}));
    m.Seleciona2_zvtcnv2("$%");
    EXPECT_EQ(names(m.zvtcnv2, "CODREG"), QStringList({"C08", "T01"}));
    // The lower-case "t0%" still finds "T01".
    m.Seleciona_zvtcnv2("t0%");  // searched as "T0%"
    EXPECT_EQ(names(m.zvtcnv2, "CODREG"), QStringList({"T01"}));
    m.Seleciona_zvtcnv2("");
    // An empty argument leaves the condition out and shows all 4 rows.
    EXPECT_EQ(m.zvtcnv2.data().recordCount(), 4);
    m.fecha_zvtcnv2();
    m.abre_zvtcnv2();  // the selection stays across close and open
    EXPECT_EQ(m.zvtcnv2.data().recordCount(), 4);

    // "T01%" after upper-casing matches the five seeded names that begin with T01, "T01-" alone
    // included.
    m.Seleciona_zvtcnv1Y("t01%");
    EXPECT_EQ(m.zvtcnv1Y.data().recordCount(), 5);
    // Narrows by name prefix and by the upper-cased LOCCAM "ZVTEMP2", which leaves only T01-ZZ.
    m.Seleciona_zvtcnv1Xb("T01%", "zvtemp2");
    EXPECT_EQ(names(m.zvtcnv1X, "NOMCAM"), QStringList({"T01-ZZ"}));
}

TEST_F(ZvmdadTest, ASelectionLongerThanItsColumnComparesTheWholeValue) {
    // Two CAMPID values where one is a prefix of the other, so a comparison that cut the argument
    // to 10 characters would find the wrong row.
    for (const char* row : {"'GRUPO56789','A'", "'GRUPO5678','B'"})
        m.SGDBZolvanP.execute(
            QStringLiteral("insert into ZVTCNV3 (CAMPID, CAMPDE) values (%1)").arg(row));
    // CODREG holds 6 characters, CAMPID 10.
    m.Seleciona_zvtcnv2("T01-ZZ%");
    // Seven characters against a six-character column: nothing is found.
    EXPECT_TRUE(m.zvtcnv2.data().isEmpty());
    // Extra wildcards beyond the column width still match "T01".
    m.Seleciona_zvtcnv2("T0%%%%%");
    EXPECT_EQ(names(m.zvtcnv2, "CODREG"), QStringList({"T01"}));
    // Eleven characters against CAMPID's 10. "GRUPO56789" is not found, so the value is not cut.
    m.Seleciona_zvtcnv3("GRUPO567890");
    EXPECT_TRUE(m.zvtcnv3.data().isEmpty());
    // The trailing % still matches only "GRUPO56789", not the shorter "GRUPO5678".
    m.Seleciona2_zvtcnv3("GRUPO56789%");
    EXPECT_EQ(names(m.zvtcnv3, "CAMPDE"), QStringList({"A"}));
}

TEST_F(ZvmdadTest, RangeOfARecordKeepsEveryFieldOfThePrefixFollowedByALetter) {
    m.abre_zvtcnv1X();
    // The range holds the four names longer than "T01-". "T01-" alone and "T02-CODEMP" stay out.
    m.SetRange_zvtcnv1Xb("T01-");
    // Names beginning with "Z" and more letters belong to the record too.
    EXPECT_EQ(names(m.zvtcnv1X, "NOMCAM"),
              QStringList({"T01-CODEMP", "T01-NOMINT", "T01-ZERO", "T01-ZZ"}));
    m.SetRange_zvtcnv1Xb("");
    // An empty range brings back all 6 seeded rows.
    EXPECT_EQ(m.zvtcnv1X.data().recordCount(), 6);
}

TEST_F(ZvmdadTest, ParameterDescriptionsAndCatalogueWaitForTheirApply) {
    QString ret = "--";
    m.acessa_zvtpar(acesso::IncluiComChave, "TIPINF", "01", ret);
    EXPECT_EQ(ret, "--");  // plain codes leave the answer
    m.zvtpar.setText("DESCRI", "Horas");
    // The posted row is not yet in ZVTPAR; the select below shows the table still empty.
    m.acessa_zvtpar(acesso::Posta, "", "", ret);
    EXPECT_EQ(m.SGDBZolvanP.select("select * from ZVTPAR").rows.size(), 0);
    // baixa_zvtpar writes the pending rows. After it, the procedure read finds the description
    // "Horas".
    EXPECT_EQ(m.baixa_zvtpar(), 0);
    m.acessa_zvtpar(acesso::LeituraProcedimento, "TIPINF", "01", ret);
    EXPECT_EQ(ret, "Horas");
    m.acessa_zvtpar(acesso::LeituraProcedimento, "TIPINF", "99", ret);
    // An unknown code leaves an empty answer rather than "--".
    EXPECT_EQ(ret, "");

    m.acessa_zvtcam(acesso::IncluiComChave, "CODEMP", "001", "", ret);
    EXPECT_EQ(m.zvtcam.text("CODGRU"), "");  // 22 sets CODCAM only
    m.zvtcam.setText("SUBGRU", "A1");
    m.acessa_zvtcam(acesso::Posta, "", "", "", ret);
    EXPECT_EQ(m.SGDBZolvanP.select("select * from ZVTCAM").rows.size(), 0);
    // Writes the first catalogue row so that the second insert starts from an applied view.
    m.baixa_zvtcam();
    m.acessa_zvtcam(acesso::IncluiComChave, "NOMFUN", "", "", ret);
    m.zvtcam.setText("CODGRU", "002");
    m.acessa_zvtcam(acesso::Posta, "", "", "", ret);
    m.baixa_zvtcam();
    ret = "xx";
    // Restricting by SUBGRU "A1" alone selects CODEMP and leaves ret untouched.
    m.acessa_zvtcam(acesso::Restringe, "", "", "A1", ret);
    EXPECT_EQ(ret, "xx");
    EXPECT_EQ(names(m.zvtcam, "CODCAM"), QStringList({"CODEMP"}));
    // Restricting by code and group together selects only NOMFUN.
    m.acessa_zvtcam(acesso::Restringe, "NOMFUN", "002", "", ret);
    EXPECT_EQ(names(m.zvtcam, "CODCAM"), QStringList({"NOMFUN"}));
    m.fecha_zvtcam();  // back to the whole catalogue
    m.abre_zvtcam();
    EXPECT_EQ(m.zvtcam.data().recordCount(), 2);
    // The code is found although it was given in lower case, and the other two arguments do not
    // stop the match.
    m.acessa_zvtcam(acesso::Localiza, "nomfun", "x", "y", ret);
    EXPECT_EQ(ret, "OK");
    m.acessa_zvtcam(17, "", "", "", ret = "zz");
    EXPECT_EQ(ret, "zz");
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
}

TEST(SchemaTool, CreatesADatabaseThatEveryViewOpens) {
    test::TempDrive drive;
    QProcess tool;
    // Creates a parameter database through the schema tool's command line, not through
    // schema::createDatabase.
    tool.start(QStringLiteral(ZV_SCHEMA_TOOL), {"parametros", drive.path("novo.fdb")});
    ASSERT_TRUE(tool.waitForFinished(60000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    test::writeParameterConnection(drive, drive.path("novo.fdb"));
    TZvmdad m;
    m.ConectarZolvanP();
    // Sets an empty ZVTCNV1Y selection before every view is opened.
    m.Seleciona_zvtcnv1Y("");
    for (View* v : m.views()) {
        v->abre();
        EXPECT_TRUE(v->data().active()) << v->name().toStdString();
    }
    QProcess again;
    // Running the tool again on the same file must fail instead of replacing the database.
    again.start(QStringLiteral(ZV_SCHEMA_TOOL), {"parametros", drive.path("novo.fdb")});
    ASSERT_TRUE(again.waitForFinished(60000));
    EXPECT_NE(again.exitCode(), 0);  // an existing database is never overwritten
    // The tool speaks as the programs do: what failed first, in their
    // language, then the engine's own text.
    const QStringList erro = QString::fromUtf8(again.readAllStandardError()).split('\n');
    // The first line of standard error names the failing path, and a second line with the engine's
    // text follows.
    EXPECT_EQ(erro.value(0),
              "zvschema: não foi possível criar o banco de dados " + drive.path("novo.fdb"));
    EXPECT_FALSE(erro.value(1).isEmpty());
    QProcess semArgumentos;
    semArgumentos.start(QStringLiteral(ZV_SCHEMA_TOOL), QStringList());
    ASSERT_TRUE(semArgumentos.waitForFinished(60000));
    // Without arguments the tool exits with 2 and prints its usage text.
    EXPECT_EQ(semArgumentos.exitCode(), 2);
    EXPECT_TRUE(semArgumentos.readAllStandardError().startsWith("uso: zvschema parametros|dados "));
}

TEST(SchemaTool, CreatesADataDatabaseThatEveryViewOfEveryModuleOpens) {
    test::TempDrive drive;
    QProcess tool;
    tool.start(QStringLiteral(ZV_SCHEMA_TOOL), {"dados", drive.path("dados.fdb")});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    sql::Connection db;
    db.setParameters(test::embeddedParameters(drive.path("dados.fdb")));
    db.connect();
    TZvmTab tab(&db);
    Tzvmtab2 tab2(&db);
    TZvmCad cad(&db);
    TZvmMov mov(&db);
    int opened = 0;
    // Opens every view of the four modules on the new data database and counts those that become
    // active.
    for (DataModule* m : std::initializer_list<DataModule*>{&tab, &tab2, &cad, &mov})
        for (View* v : m->views()) {
            v->abre();
            EXPECT_TRUE(v->data().active()) << v->name().toStdString();
            opened += v->data().active();
        }
    EXPECT_GT(opened, 100);
    // Each listed procedure must exist exactly once in the catalogue; count(*) comes back as the
    // text "1".
    for (const char* procedure :
         {"LER_ZVTTAB", "EXCLUIR_EMPRESA_PARAMETRO", "EXCLUIR_EMPRESA_CADASTRO",
          "EXCLUIR_EMPRESA_DIGITADO", "EXCLUIR_EMPRESA_MOVIMENTO"})
        EXPECT_EQ(db.select("select count(*) from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :p",
                            {{"p", procedure}})
                      .rows[0][0],
                  "1")
            << procedure;
    // The company deletions take a code longer than any company column and find nothing.
    db.execute("insert into ZVTEMP (CODEMP) values ('0001')");
    // A company row in a parameter table and in a movement table that the deletions could reach.
    db.execute(
        "insert into ZVMMST (CODEMP, ANOMES, CODFOL, CODTOM) values "
        "('0001', '2008-01', '01', '0000')");
    // The 20-character code is longer than any company column. Every deletion must run without
    // error and delete nothing.
    for (const char* procedure : {"EXCLUIR_EMPRESA_PARAMETRO", "EXCLUIR_EMPRESA_CADASTRO",
                                  "EXCLUIR_EMPRESA_DIGITADO", "EXCLUIR_EMPRESA_MOVIMENTO"})
        EXPECT_NO_THROW(db.executeProcedure(procedure, {"00012345678901234567"})) << procedure;
    // The company 0001 rows are still there, one in each table.
    EXPECT_EQ(db.select("select count(*) from ZVTEMP").rows[0][0], "1");
    EXPECT_EQ(db.select("select count(*) from ZVMMST").rows[0][0], "1");
}

}  // namespace
}  // namespace zv
