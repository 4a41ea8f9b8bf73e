#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "database/zvddad.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "tests/support/testserver.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

using test::AnswerLimit;
using test::LoopbackSocket;
using test::TestServer;

class ServerTest : public ::testing::Test, protected test::SuiteServer {
  protected:
    static void SetUpTestSuite() { startServer(); }
    static void TearDownTestSuite() { stopServer(); }
    void SetUp() override { ASSERT_TRUE(serverStarted()); }

    static QString password() {
        return sql::ParameterList(*connection).value(QStringLiteral("Password"));
    }
    // The test's connection file naming another database (and password).
    static QStringList file(const QString& database, const QString& pass = password()) {
        QStringList lines;
        for (const QString& line : *connection)
            if (!line.startsWith("Database=", Qt::CaseInsensitive) &&
                !line.startsWith("Password=", Qt::CaseInsensitive))
                lines << line;
        return lines << "Database=" + database << "Password=" + pass;
    }
    void writeFile(const QString& name, const QStringList& lines) {
        drive.writeFile(name, lines.join("\r\n").toLatin1() + "\r\n");
    }

    test::TempDrive drive;
};

void runSchemaTool(const QString& kind, const QString& database, const QString& connectionFile) {
    QProcess tool;
    tool.start(QStringLiteral(ZV_SCHEMA_TOOL), {kind, database, connectionFile});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
}

// An office names its databases on a server in the connection file and in
// the group file; the schema tool creates them there and the programs'
// connections write and read through it.
TEST_F(ServerTest, ParameterAndDataDatabasesLiveOnTheServer) {
    const QString parametros = server->database("ZOLVANP.FDB");
    const QString dados = server->database("DADOS.FDB");
    writeFile("Drumo/ZvCnv/ZolvanP.INI", file(parametros));
    writeFile("Drumo/ZvCnv/ZolvanD.INI", *connection);
    writeFile("Drumo/Zolvan/Escritorio.Gru", {"DIRDAD=" + dados});
    runSchemaTool("parametros", parametros, drive.path("Drumo/ZvCnv/ZolvanP.INI"));
    runSchemaTool("dados", dados, drive.path("Drumo/ZvCnv/ZolvanD.INI"));
    EXPECT_TRUE(QFileInfo::exists(server->folder("ZOLVANP.FDB")));
    EXPECT_TRUE(QFileInfo::exists(server->folder("DADOS.FDB")));

    TZvmdad m;
    m.ConectarZolvanP();
    EXPECT_EQ(m.SGDBZolvanP.databasePath(), parametros);
    m.SGDBZolvanP.execute("INSERT INTO ZVTCNV2 (CODREG, DESCRI) VALUES (:c, :d)",
                          {{"c", "T01"}, {"d", QString::fromUtf8("Cadastro de Ação")}});
    EXPECT_EQ(m.SGDBZolvanP.select("SELECT CODREG, DESCRI FROM ZVTCNV2").rows,
              QList<QStringList>({{"T01", QString::fromUtf8("Cadastro de Ação")}}));

    Arquivo_Grupo = "\\Drumo\\Zolvan\\Escritorio.Gru";
    Ler_ArqGru();
    m.ConectarZolvanD();
    EXPECT_EQ(m.SGDBZolvanD.databasePath(), dados);
    m.SGDBZolvanD.execute("INSERT INTO ZVTEMP (CODEMP, NOMINT) VALUES (:c, :n)",
                          {{"c", "0001"}, {"n", QString::fromUtf8("Padaria São João")}});
    EXPECT_EQ(m.SGDBZolvanD.select("SELECT CODEMP, NOMINT FROM ZVTEMP").rows,
              QList<QStringList>({{"0001", QString::fromUtf8("Padaria São João")}}));
    m.DesconectarZolvanD();
    m.DesconectarZolvanP();
}

// Each failure ends the connect, where Firebird would wait minutes for a
// server that does not answer, names the database and never shows the
// password.
TEST_F(ServerTest, AFailedConnectionNamesTheDatabaseAndGivesUpWithinSeconds) {
    const LoopbackSocket nobody(false);
    const LoopbackSocket silent(true);
    const QString parametros = server->database("ZOLVANP.FDB");
    const QString closed = QStringLiteral("127.0.0.1/%1:/dados/ZOLVANP.FDB").arg(nobody.port());
    const QString hanging = QStringLiteral("127.0.0.1/%1:/dados/ZOLVANP.FDB").arg(silent.port());
    const QString unknown = server->database("NAO-EXISTE.FDB");
    const QString wrong = password() + "x";
    struct Case {
        const char* what;
        QStringList file;
        QString database;
    } cases[] = {
        {"no server on the port", file(closed), closed},
        {"a server that never answers", file(hanging), hanging},
        {"a wrong password", file(parametros, wrong), parametros},
        {"a path the server does not know", file(unknown), unknown},
    };
    QHash<QString, QString> mensagens;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile("Drumo/ZvCnv/ZolvanP.INI", c.file);
        TZvmdad m;
        QElapsedTimer clock;
        clock.start();
        try {
            m.ConectarZolvanP();
            ADD_FAILURE() << "connected";
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().contains(c.database)) << e.what();
            EXPECT_FALSE(e.message().contains(password())) << e.what();
            EXPECT_FALSE(e.message().contains(wrong)) << e.what();
            EXPECT_LE(e.message().size(), kTamanhoMensagem) << e.what();
            mensagens[c.what] = e.message();
        }
        EXPECT_LT(clock.elapsed(), test::kAntesDaEsperaDoFirebird.count());
        EXPECT_FALSE(m.SGDBZolvanP.isConnected());
    }

    // A server that takes the connection and never answers: the client
    // library's words say it rejected the connection, so ours say first
    // what happened.
    const QStringList calado = mensagens.value("a server that never answers").split('\n');
    ASSERT_EQ(calado.size(), 4) << mensagens.value("a server that never answers").toStdString();
    EXPECT_EQ(calado[2], "O servidor não respondeu.");
    EXPECT_EQ(calado[3], "connection rejected by remote interface");

    // The server's own words for a wrong password are longer than the room
    // the dialog leaves after the database and the connection file: they are
    // cut after a whole word, and what is kept is theirs.
    sql::Connection direct;
    direct.setParameters(file(parametros, wrong));
    QString razao;
    try {
        direct.connect();
        FAIL() << "connected with a wrong password";
    } catch (const Error& e) {
        razao = e.message().section('\n', 1);  // after the line that names the database
    }
    const QStringList lines = mensagens.value("a wrong password").split('\n');
    ASSERT_EQ(lines.size(), 3) << mensagens.value("a wrong password").toStdString();
    EXPECT_EQ(lines[0], "Não foi possível abrir o banco de parâmetros " + parametros);
    EXPECT_EQ(lines[1], "Conexão: \\Drumo\\ZvCnv\\ZolvanP.INI");
    EXPECT_TRUE(lines[2].endsWith("...")) << lines[2].toStdString();
    EXPECT_TRUE(test::cabeNoTexto(lines[2], razao)) << lines[2].toStdString() << "\n--\n"
                                                    << razao.toStdString();
}

// A paused server answers again however the test ends.
struct Retoma {
    TestServer* s;
    ~Retoma() { s->resume(); }
};

// A watched call that has no answer within the limit is ended, as a failure
// of the database that names it. Nothing more is sent on that connection, and
// it lets go at once; the server itself goes on. A call that is not watched
// waits as long as it takes. A row another connection holds never keeps a
// call waiting that long: its wait ends at half the limit, and the call is
// refused as any statement is, the connection going on.
TEST_F(ServerTest, AWatchedCallWithoutAnswerWithinTheLimitIsEnded) {
    using namespace std::chrono_literals;
    const QString banco = server->database("ESPERA.FDB");
    sql::Connection::createDatabase(banco, file(banco));
    {
        // A limit of 4 s: the wait for a held row ends after 2 s at most.
        const AnswerLimit limit(4s);
        sql::Connection dono;
        dono.setParameters(file(banco));
        dono.connect();
        dono.executeScript("CREATE TABLE T (C VARCHAR(4) NOT NULL PRIMARY KEY, N VARCHAR(10));");
        dono.execute("INSERT INTO T (C, N) VALUES ('0001', 'um')");
        sql::Connection outra;
        outra.setParameters(file(banco));
        outra.connect();
        outra.watchAnswers(true);
        sql::Transaction bloqueio = dono.begin();
        bloqueio.execute("UPDATE T SET N = 'dono' WHERE C = '0001'");
        try {
            outra.execute("UPDATE T SET N = 'outra' WHERE C = '0001'");
            ADD_FAILURE() << "the held row was written";
        } catch (const sql::DatabaseFailure& f) {
            ADD_FAILURE() << "a held row was taken for a silent server: " << f.what();
        } catch (const sql::Error& e) {
            EXPECT_TRUE(e.message().startsWith("Outro programa segurou ou alterou a linha"))
                << e.what();
        }
        bloqueio.commit();
        EXPECT_EQ(outra.select("SELECT N FROM T").rows, QList<QStringList>({{"dono"}}));
    }

    const AnswerLimit limit(1s);

    const auto semResposta = [&](sql::Connection& conexao, const std::function<void()>& chamada) {
        QElapsedTimer clock;
        clock.start();
        try {
            chamada();
            ADD_FAILURE() << "answered";
        } catch (const sql::DatabaseFailure& f) {
            EXPECT_EQ(f.kind(), sql::Breakdown::NoAnswer) << f.what();
            EXPECT_EQ(f.database(), banco);
            EXPECT_EQ(f.message(), "O servidor não respondeu em 1 s");
        }
        EXPECT_GE(clock.elapsed(), 900);
        EXPECT_LT(clock.elapsed(), test::kAntesDaEsperaDoFirebird.count());
        // Nothing more goes to the server: the next call fails at once for the
        // same cause, and the connection lets go without waiting for it.
        clock.restart();
        try {
            conexao.select("SELECT C FROM T");
            ADD_FAILURE() << "answered after the limit";
        } catch (const sql::DatabaseFailure& f) {
            EXPECT_EQ(f.kind(), sql::Breakdown::NoAnswer) << f.what();
        }
        conexao.disconnect();
        EXPECT_FALSE(conexao.isConnected());
        EXPECT_LT(clock.elapsed(), test::kAntesDaEsperaDoFirebird.count());
    };

    {
        // Stopped for longer than the limit: a call that is not watched
        // ends only once it answers again.
        sql::Connection lenta;
        lenta.setParameters(file(banco));
        lenta.connect();
        std::atomic<bool> retomando = false;
        server->pause();
        std::thread retoma([&] {
            std::this_thread::sleep_for(1500ms);
            retomando = true;
            server->resume();
        });
        EXPECT_NO_THROW(lenta.select("SELECT C FROM T"));
        EXPECT_TRUE(retomando);
        retoma.join();
    }

    sql::Connection parado;
    parado.setParameters(file(banco));
    parado.connect();
    parado.watchAnswers(true);
    server->pause();
    const Retoma retoma{server};
    semResposta(parado, [&] { parado.select("SELECT C FROM T"); });
}

// The run's commit on its way when its server stops answering may have been
// committed or not: the failure says its outcome is unknown. A commit that
// never left, because the connection had given up already, wrote nothing,
// and neither does one the server refuses (see the SQL tests).
TEST_F(ServerTest, ARunCommitWhoseAnswerNeverCameIsUnconfirmed) {
    using namespace std::chrono_literals;
    const AnswerLimit limit(1s);
    const QString banco = server->database("CONFIRMA.FDB");
    sql::Connection::createDatabase(banco, file(banco));
    {
        sql::Connection dono;
        dono.setParameters(file(banco));
        dono.connect();
        dono.executeScript("CREATE TABLE T (C VARCHAR(4) NOT NULL PRIMARY KEY);");
    }
    const Retoma retoma{server};
    const auto falhaAoConfirmar = [&](const QString& codigo, bool pausaAntesDoInsert) {
        sql::Connection conexao;
        conexao.setParameters(file(banco));
        conexao.connect();
        conexao.watchAnswers(true);
        conexao.beginRun();
        conexao.execute("INSERT INTO T (C) VALUES (:c)", {{"c", codigo}});
        if (pausaAntesDoInsert) {
            server->pause();
            EXPECT_THROW(conexao.execute("INSERT INTO T (C) VALUES (:c)", {{"c", codigo + "1"}}),
                         sql::DatabaseFailure);
        } else {
            conexao.setBeforeRunCommit([] { server->pause(); });
        }
        std::optional<sql::DatabaseFailure> falha;
        try {
            conexao.commitRun();
            ADD_FAILURE() << "committed";
        } catch (const sql::DatabaseFailure& f) {
            falha = f;
        }
        conexao.abandonRun();
        server->resume();
        return falha;
    };

    const auto enviada = falhaAoConfirmar("001", false);
    ASSERT_TRUE(enviada);
    EXPECT_EQ(enviada->kind(), sql::Breakdown::NoAnswer);
    EXPECT_TRUE(enviada->unconfirmed());

    const auto naoEnviada = falhaAoConfirmar("002", true);
    ASSERT_TRUE(naoEnviada);
    EXPECT_EQ(naoEnviada->kind(), sql::Breakdown::NoAnswer);
    EXPECT_FALSE(naoEnviada->unconfirmed());
}

// The schema tool on a server that takes the connection and never answers:
// creating a database says so as opening one does, first what failed, then
// that the server did not answer, then the client library's words (which
// say it rejected the connection).
TEST(SchemaToolOnAServer, ASilentServerIsNamedAsSuchWhetherTheToolCreatesOrLoads) {
    const LoopbackSocket silent(true);
    const QString banco = QStringLiteral("127.0.0.1/%1:/dados/NOVO.FDB").arg(silent.port());
    test::TempDrive drive;
    drive.writeFile("ZolvanD.INI", "User_Name=SYSDBA\r\n");
    const QString conexao = drive.path("ZolvanD.INI");
    const QString pasta = drive.path("mapas");
    struct Case {
        QStringList args;
        QString what;
    } cases[] = {
        {{"parametros", banco, conexao}, "não foi possível criar o banco de dados " + banco},
        {{"dados", banco, conexao}, "não foi possível criar o banco de dados " + banco},
        {{"mapas", banco, pasta, conexao},
         "não foi possível carregar " + pasta + " no banco de dados " + banco},
        {{"linhas", banco, pasta, conexao},
         "não foi possível carregar " + pasta + " no banco de dados " + banco},
    };
    // All at once: each waits out the connect's time.
    std::vector<std::unique_ptr<QProcess>> tools;
    for (const Case& c : cases) {
        tools.push_back(std::make_unique<QProcess>());
        tools.back()->start(QStringLiteral(ZV_SCHEMA_TOOL), c.args);
    }
    for (size_t i = 0; i < tools.size(); ++i) {
        SCOPED_TRACE(cases[i].args.value(0).toStdString());
        ASSERT_TRUE(tools[i]->waitForFinished(120000));
        EXPECT_EQ(tools[i]->exitCode(), 1);
        EXPECT_EQ(QString::fromUtf8(tools[i]->readAllStandardError()).split('\n'),
                  QStringList({"zvschema: " + cases[i].what, "O servidor não respondeu.",
                               "connection rejected by remote interface", ""}));
    }
}

}  // namespace
}  // namespace zv
