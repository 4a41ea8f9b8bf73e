// The connection itself: its parameters, connecting and disconnecting,
// scripts, and new database files.
#include <QRegularExpression>
#include <atomic>
#include <csignal>

#include "platform/os/paths.h"
#include "platform/sql/causes.h"
#include "platform/sql/connection_impl.h"
#include "platform/sql/script.h"

using namespace Firebird;

namespace zv::sql {

namespace {

// A server that does not answer is given up after this many seconds.
constexpr int kConnectTimeoutSeconds = 5;
// A call to a server that has had no answer for this long is ended.
std::atomic<std::chrono::milliseconds::rep> answerLimitMs{60000};

// The embedded engine sets its own handlers for SIGTERM and SIGINT when it
// first opens a database, and they keep the process from ending. The
// program's handlers (the default: end the process) are put back.
class KeepSignalHandlers {
  public:
    KeepSignalHandlers() {
        sigaction(SIGTERM, nullptr, &term_);
        sigaction(SIGINT, nullptr, &interrupt_);
    }
    ~KeepSignalHandlers() {
        sigaction(SIGTERM, &term_, nullptr);
        sigaction(SIGINT, &interrupt_, nullptr);
    }

  private:
    struct sigaction term_ {};
    struct sigaction interrupt_ {};
};

// Firebird's text of an attach or a create that failed, with the operator's
// sentence first for a known cause. A rejection that came only when the
// connect ran out its time (the library may count it in whole seconds) is a
// server that took the connection and never answered.
QString attachFailure(const QString& path, std::chrono::steady_clock::time_point started,
                      IStatus* status) {
    const bool timedOut =
        Connection::isServerPath(path) &&
        std::chrono::steady_clock::now() - started >=
            std::chrono::seconds(kConnectTimeoutSeconds) - std::chrono::milliseconds(500);
    return explained(causeOf(status->getErrors(), timedOut), statusText(status));
}

}  // namespace

DatabaseFailure Connection::Impl::noAnswer() const {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(watchdog->limit());
    return DatabaseFailure(QStringLiteral("O servidor não respondeu em %1 s").arg(seconds.count()),
                           Breakdown::NoAnswer, path, watchdog->limit());
}

void Connection::Impl::raise(IStatus* status, std::chrono::steady_clock::duration took) const {
    // The call that the watchdog ended got no answer: what the client library
    // gives back for it says nothing of the server (it may even be the text
    // of an earlier call's refusal).
    if (watchdog && watchdog->fired()) throw noAnswer();
    const QString text = statusText(status);
    const Breakdown kind = breakdownOf(status->getErrors());
    if (kind != Breakdown::None) throw DatabaseFailure(text, kind, path);
    throw Error(
        explained(causeAfterWait(causeOf(status->getErrors()), lockWaitRanOut(took)), text));
}

bool Connection::Impl::lockWaitRanOut(std::chrono::steady_clock::duration took) const {
    const unsigned limit = running ? runLockWait : lockWait;
    // A wait of one second may end at once: nothing tells it from no wait.
    return limit >= 2 && took >= std::chrono::seconds(limit - 1);
}

void Connection::Impl::disconnect() {
    abandonRun();
    clearCache();
    if (!attachment) return;
    try {
        call([&] {
            Status s;
            attachment->detach(&s);
        });
    } catch (const Error&) {
        attachment->release();
    }
    // No call is left for the watchdog to end.
    watchdog.reset();
    attachment = nullptr;
    path.clear();
}

void Connection::Impl::watchServer() {
    if (!Connection::isServerPath(path)) return;
    watchdog = std::make_unique<Watchdog>(Connection::answerLimit(), [this] {
        // Closes our side of the connection: the waiting call returns
        // with an error, and the server rolls back what was not committed.
        IStatus* status = master()->getStatus();
        CheckStatusWrapper wrapper(status);
        attachment->cancelOperation(&wrapper, fb_cancel_abort);
        status->dispose();
    });
}

Connection::Connection() : impl_(std::make_unique<Impl>()) {}
Connection::~Connection() {
    impl_->disconnect();
}

void Connection::setParameters(const QStringList& lines) {
    impl_->parameters = ParameterList(lines);
}
const ParameterList& Connection::parameters() const {
    return impl_->parameters;
}
bool Connection::isConnected() const {
    return impl_->attachment != nullptr;
}
QString Connection::databasePath() const {
    return impl_->path;
}

QString Connection::resolveDatabase(const QString& database) {
    if (os::isDrivePath(database)) return os::mapPath(database);
    return isServerPath(database) ? database : os::mapPath(database);
}

bool Connection::isServerPath(const QString& database) {
    // "host:path" and "host/port:path" name a server; one letter is a drive.
    static const QRegularExpression server(QStringLiteral("^[^/\\\\:]{2,}(/\\d+)?:"));
    return !os::isDrivePath(database) && server.match(database).hasMatch();
}

namespace {

// The connection's database parameter block.
std::vector<unsigned char> buildDpb(const ParameterList& parameters, const QString& database,
                                    bool create) {
    Status s;
    IXpbBuilder* dpb =
        master()->getUtilInterface()->getXpbBuilder(&s, IXpbBuilder::DPB, nullptr, 0);
    auto put = [&](unsigned char tag, const QString& value) {
        const QByteArray bytes = value.toUtf8();
        dpb->insertString(&s, tag, bytes.constData());
    };
    const QString user = parameters.value(QStringLiteral("User_Name"));
    if (!user.isEmpty()) put(isc_dpb_user_name, user);
    const QString password = parameters.value(QStringLiteral("Password"));
    if (!password.isEmpty()) put(isc_dpb_password, password);
    const QString role = parameters.value(QStringLiteral("RoleName"));
    if (!role.isEmpty() && role.compare(QLatin1String("RoleName"), Qt::CaseInsensitive) != 0)
        put(isc_dpb_sql_role_name, role);
    const QString charset = parameters.value(QStringLiteral("ServerCharSet"));
    put(isc_dpb_lc_ctype, charset.isEmpty() ? QStringLiteral("UTF8") : charset);
    // Not a key of the connection files: the schema tool and the tests use it
    // to create databases without waiting for the disk on every statement.
    const QString forcedWrites = parameters.value(QStringLiteral("ForcedWrites"));
    if (!forcedWrites.isEmpty())
        dpb->insertInt(
            &s, isc_dpb_force_write,
            forcedWrites.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0 ? 0 : 1);
    if (Connection::isServerPath(database))
        dpb->insertInt(&s, isc_dpb_connect_timeout, kConnectTimeoutSeconds);
    if (create) {
        put(isc_dpb_set_db_charset, QStringLiteral("WIN1252"));
        dpb->insertInt(&s, isc_dpb_sql_dialect, 3);
    }
    const unsigned char* buffer = dpb->getBuffer(&s);
    std::vector<unsigned char> bytes(buffer, buffer + dpb->getBufferLength(&s));
    dpb->dispose();
    return bytes;
}

}  // namespace

void Connection::connect() {
    if (impl_->attachment) return;
    const ParameterList& p = impl_->parameters;
    const QString dialect = p.value(QStringLiteral("SQLDialect"));
    impl_->dialect = dialect.isEmpty() ? 3 : dialect.toUInt();
    const QString path = resolveDatabase(p.value(QStringLiteral("Database")));
    const auto started = std::chrono::steady_clock::now();
    try {
        const std::vector<unsigned char> dpb = buildDpb(p, path, false);
        impl_->lockWait = impl_->lockWaitLimit();
        impl_->readTpb = impl_->buildTpb(false, impl_->lockWait);
        impl_->writeTpb = impl_->buildTpb(true, impl_->lockWait);
        Status s;
        const QByteArray file = path.toUtf8();
        const KeepSignalHandlers keepHandlers;
        impl_->attachment = master()->getDispatcher()->attachDatabase(
            &s, file.constData(), static_cast<unsigned>(dpb.size()), dpb.data());
    } catch (const FbException& e) {
        throw Error(QStringLiteral("Não foi possível abrir o banco de dados %1\n%2")
                        .arg(path, attachFailure(path, started, e.getStatus())));
    }
    impl_->path = path;
    impl_->watchServer();
}

void Connection::watchAnswers(bool on) {
    impl_->watching = on;
}

void Connection::setAnswerLimit(std::chrono::milliseconds limit) {
    answerLimitMs = limit.count();
}

std::chrono::milliseconds Connection::answerLimit() {
    return std::chrono::milliseconds(answerLimitMs.load());
}

void Connection::disconnect() {
    impl_->disconnect();
}

void Connection::executeScript(const QString& script) {
    impl_->requireConnected();
    if (impl_->running)
        throw Error(
            QStringLiteral("Um script não pode ser executado dentro da transação da conversão"));
    // Prepared statements hold their tables; definitions may change now.
    impl_->clearCache();
    for (const QString& statement : splitScript(script)) {
        if (statement.compare(QLatin1String("COMMIT"), Qt::CaseInsensitive) == 0) continue;
        ITransaction* t = impl_->start(true);
        try {
            impl_->call([&] {
                Status s;
                const QByteArray text = statement.toUtf8();
                impl_->attachment->execute(&s, t, 0, text.constData(), impl_->dialect, nullptr,
                                           nullptr, nullptr, nullptr);
            });
        } catch (const DatabaseFailure&) {
            try {
                impl_->end(t, false);
            } catch (...) {
            }
            throw;
        } catch (Error& e) {
            try {
                impl_->end(t, false);
            } catch (...) {
            }
            throw Error(e.message() + QStringLiteral("\n") + statement.left(200));
        }
        impl_->end(t, true);
    }
}

void Connection::createDatabase(const QString& path, const QStringList& parameterLines) {
    const ParameterList p(parameterLines);
    const QString target = resolveDatabase(path);
    // Told as an open is: a server that never answers is named as such.
    const auto started = std::chrono::steady_clock::now();
    try {
        const std::vector<unsigned char> dpb = buildDpb(p, target, true);
        Status s;
        const QByteArray file = target.toUtf8();
        const KeepSignalHandlers keepHandlers;
        IAttachment* attachment = master()->getDispatcher()->createDatabase(
            &s, file.constData(), static_cast<unsigned>(dpb.size()), dpb.data());
        attachment->detach(&s);
    } catch (const FbException& e) {
        throw Error(QStringLiteral("Não foi possível criar o banco de dados %1\n%2")
                        .arg(target, attachFailure(target, started, e.getStatus())));
    }
}

}  // namespace zv::sql
