#pragma once

// A Firebird server of a test's own. The test program defines
// ZV_FIREBIRD_SERVER and ZV_FIREBIRD_ISQL (the server and isql programs of
// the machine) and, for the user of its connections, ZV_SERVER_CONNECTION
// (tests/database/server.ini).

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <stdexcept>
#include <string>

#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "platform/sql/engineconfig.h"
#include "platform/sql/parameters.h"
#include "tests/support/testsupport.h"

namespace zv::test {

// Firebird's own wait for a server that does not answer is minutes: three to
// connect (its connection timeout), and for a call already sent as long as
// the connection lives. Ours is seconds. A test that tells the two apart
// asserts that the call ended and why; its ceiling on the time taken stays
// this far below Firebird's wait, so that no load of the machine reaches it.
inline constexpr std::chrono::milliseconds kAntesDaEsperaDoFirebird{std::chrono::seconds(60)};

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

inline bool accepts(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<uint16_t>(port));
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return ok;
}

inline QString quotedSql(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QLatin1String("''")) +
           QLatin1Char('\'');
}

// A Firebird server of the test's own: its own folder (configuration,
// security database with the one user of the test's connection file, lock
// files) and a free loopback port. A test may kill it, stop it (it then
// hangs: it takes connections and answers nothing) and start it again on the
// same port. Stopped when it goes.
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
        environment_ = QProcessEnvironment::systemEnvironment();
        environment_.insert(QStringLiteral("FIREBIRD"), root);
        environment_.insert(QStringLiteral("FIREBIRD_LOCK"), dir_.filePath(QStringLiteral("lock")));

        // The security database and its user, written by the engine itself.
        const QString user = login.value(QStringLiteral("User_Name"));
        login_ = {QStringLiteral("User_Name=") + user,
                  QStringLiteral("Password=") + login.value(QStringLiteral("Password"))};
        QProcess isql;
        isql.setProcessEnvironment(environment_);
        isql.start(QStringLiteral(ZV_FIREBIRD_ISQL), {QStringLiteral("-q"), QStringLiteral("-b")});
        isql.write(QStringLiteral("CREATE DATABASE %1 USER %2;\n"
                                  "CREATE USER %3 PASSWORD %4 USING PLUGIN Srp;\n"
                                  "COMMIT;\n")
                       .arg(quotedSql(security), quotedSql(user), user,
                            quotedSql(login.value(QStringLiteral("Password"))))
                       .toUtf8());
        isql.closeWriteChannel();
        if (!isql.waitForFinished(60000) || isql.exitCode() != 0)
            throw std::runtime_error("security database: " +
                                     isql.readAllStandardError().toStdString());
        start();
    }
    ~TestServer() { stop(); }

    void start() {
        server_.setProcessEnvironment(environment_);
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
        // Taking connections is not yet answering them (a loaded machine, a
        // server that recovers from one killed before it): it is ready once
        // an attach gets its answer, here that the file does not exist:
        // tried every 100 ms within the same 30 seconds.
        for (;;) {
            sql::Connection probe;
            probe.setParameters(QStringList(login_) << QStringLiteral("Database=") +
                                                           database(QStringLiteral("nenhum.fdb")));
            try {
                probe.connect();
                return;
            } catch (const Error& e) {
                if (!e.message().contains(QLatin1String("connection rejected by remote interface")))
                    return;
                if (server_.state() == QProcess::NotRunning || waited.elapsed() > 30000)
                    throw std::runtime_error("server " ZV_FIREBIRD_SERVER " does not answer: " +
                                             e.message().toStdString());
            }
            server_.waitForFinished(100);
        }
    }
    void stop() {
        if (server_.state() == QProcess::NotRunning) return;
        resume();
        server_.terminate();
        if (!server_.waitForFinished(10000)) kill();
    }
    // Dies at once, as a server whose machine failed.
    void kill() {
        server_.kill();
        server_.waitForFinished();
    }
    // Stops answering: its process is stopped, its connections stay open.
    void pause() { ::kill(static_cast<pid_t>(server_.processId()), SIGSTOP); }
    void resume() {
        if (server_.state() != QProcess::NotRunning)
            ::kill(static_cast<pid_t>(server_.processId()), SIGCONT);
    }

    int port() const { return port_; }
    QString folder(const QString& name) const { return dir_.filePath(name); }
    // The name of a database on this server, as connection and group files give it.
    QString database(const QString& name) const { return serverPath(folder(name)); }
    // The name on this server of a database file anywhere on the machine.
    QString serverPath(const QString& file) const {
        return QStringLiteral("127.0.0.1/%1:%2").arg(port_).arg(file);
    }

  private:
    QTemporaryDir dir_;
    QStringList login_;
    int port_ = 0;
    QProcessEnvironment environment_;
    QProcess server_;
};

// The one server of a test suite, for a fixture that derives from this beside
// its own base: its SetUpTestSuite calls startServer(), its TearDownTestSuite
// stopServer(), and each test's SetUp first asserts serverStarted(). A server
// that cannot start fails each test of the suite with the reason, and the
// other suites of the program still run.
class SuiteServer {
  protected:
    static void startServer() {
        connection = new QStringList(os::readLines(QStringLiteral(ZV_SERVER_CONNECTION)));
        try {
            server = new TestServer(sql::ParameterList(*connection));
        } catch (const std::exception& e) {
            failure = e.what();
        }
    }
    static void stopServer() {
        delete server;
        server = nullptr;
        delete connection;
        connection = nullptr;
        failure.clear();
    }
    static ::testing::AssertionResult serverStarted() {
        if (server) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << failure;
    }

    // The lines of the test's connection file, whose user the server knows.
    static inline QStringList* connection = nullptr;
    static inline TestServer* server = nullptr;

  private:
    static inline std::string failure;
};

}  // namespace zv::test
