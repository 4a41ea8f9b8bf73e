#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "database/zvddad.h"
#include "general/falhas.h"
#include "general/grupo.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "platform/sql/engineconfig.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// A TCP socket on a free loopback port. Listening, it completes connections
// without ever answering them: a server that hangs.
class LoopbackSocket {
  public:
    explicit LoopbackSocket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        auto* any = reinterpret_cast<sockaddr*>(&address);
        if (fd_ < 0 || ::bind(fd_, any, sizeof address) != 0 ||
            ::getsockname(fd_, any, &length) != 0 || (listening && ::listen(fd_, 8) != 0))
            throw std::runtime_error("no loopback port");
        port_ = ntohs(address.sin_port);
    }
    ~LoopbackSocket() { ::close(fd_); }
    int port() const { return port_; }

  private:
    int fd_;
    int port_ = 0;
};

bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

QString quoted(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

// A Firebird server of the test's own: its own folder (configuration,
// security database with the one user of the test's connection file, lock
// files) and a free loopback port. Stopped when the test program ends.
class TestServer {
  public:
    explicit TestServer(const sql::ParameterList& login) {
        if (!dir_.isValid()) throw std::runtime_error("no temporary folder");
        port_ = LoopbackSocket(false).port();
        const QString root = dir_.filePath(QStringLiteral("root"));
        const QString security = dir_.filePath(QStringLiteral("security3.fdb"));
        sql::prepareEngineRoot(root, QStringLiteral("ServerMode = Super\n"
                                                    "RemoteServicePort = %1\n"
                                                    "RemoteBindAddress = 127.0.0.1\n"
                                                    "SecurityDatabase = %2\n"
                                                    "AuthServer = Srp\n"
                                                    "UserManager = Srp\n")
                                         .arg(port_)
                                         .arg(security));
        QDir(dir_.path()).mkdir(QStringLiteral("lock"));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("FIREBIRD"), root);
        environment.insert(QStringLiteral("FIREBIRD_LOCK"), dir_.filePath(QStringLiteral("lock")));

        // The security database and its user, written by the engine itself.
        const QString user = login.value(QStringLiteral("User_Name"));
        QProcess isql;
        isql.setProcessEnvironment(environment);
        isql.start(QStringLiteral(ZV_FIREBIRD_ISQL), {QStringLiteral("-q"), QStringLiteral("-b")});
        isql.write(QStringLiteral("CREATE DATABASE %1 USER %2;\n"
                                  "CREATE USER %3 PASSWORD %4 USING PLUGIN Srp;\n"
                                  "COMMIT;\n")
                       .arg(quoted(security), quoted(user), user,
                            quoted(login.value(QStringLiteral("Password"))))
                       .toUtf8());
        isql.closeWriteChannel();
        if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
            throw std::runtime_error("security database: " +
                                     isql.readAllStandardError().toStdString());

        server_.setProcessEnvironment(environment);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(QStringLiteral(ZV_FIREBIRD_SERVER), QStringList());
        QElapsedTimer waited;
        waited.start();
        while (!accepts(port_)) {
            if (server_.state() == QProcess::NotRunning || waited.elapsed() > 30000)
                throw std::runtime_error("server " ZV_FIREBIRD_SERVER " did not start: " +
                                         server_.readAll().toStdString());
            server_.waitForFinished(100);
        }
    }
    ~TestServer() {
        server_.terminate();
        if (!server_.waitForFinished(10000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
    int port() const { return port_; }
    QString folder(const QString& name) const { return dir_.filePath(name); }
    // The name of a database on this server, as connection and group files give it.
    QString database(const QString& name) const {
        return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(folder(name));
    }

  private:
    QTemporaryDir dir_;
    int port_ = 0;
    QProcess server_;
};

class ServerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        connection = new QStringList(os::readLines(QStringLiteral(ZV_SERVER_CONNECTION)));
        try {
            server = new TestServer(sql::ParameterList(*connection));
        } catch (const std::exception& e) {
            failure = new std::string(e.what());
        }
    }
    static void TearDownTestSuite() {
        delete server;
        delete connection;
        delete failure;
    }
    void SetUp() override { ASSERT_TRUE(server) << *failure; }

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

    static inline QStringList* connection = nullptr;
    static inline TestServer* server = nullptr;
    static inline std::string* failure = nullptr;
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

// Each failure comes within seconds, names the database and never shows the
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
        EXPECT_LT(clock.elapsed(), 15000);  // the engine's own wait is three minutes
        EXPECT_FALSE(m.SGDBZolvanP.isConnected());
    }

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
    EXPECT_TRUE(test::cabeNoTexto(lines[2], razao))
        << lines[2].toStdString() << "\n--\n" << razao.toStdString();
}

}  // namespace
}  // namespace zv
