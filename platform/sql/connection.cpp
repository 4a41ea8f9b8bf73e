#include "platform/sql/connection.h"

#include <firebird/Interface.h>

#include <QHash>
#include <QRegularExpression>
#include <atomic>
#include <optional>
#include <csignal>
#include <cstring>
#include <vector>

#include "platform/os/paths.h"
#include "platform/sql/engineconfig.h"
#include "platform/sql/script.h"
#include "platform/sql/watchdog.h"

using namespace Firebird;

namespace zv::sql {

namespace {

constexpr unsigned kCharsetUtf8 = 4;
constexpr unsigned kMaxVarying = 32000;
constexpr int kCacheLimit = 512;
// A server that does not answer is given up after this many seconds.
constexpr int kConnectTimeoutSeconds = 5;
// A call to a server that has had no answer for this long is ended.
std::atomic<std::chrono::milliseconds::rep> answerLimitMs{60000};

IMaster* master() {
    // The engine reads its configuration when first used.
    static IMaster* instance = [] {
        configureEngine();
        return fb_get_master_interface();
    }();
    return instance;
}

QString statusText(IStatus* status) {
    char buffer[4096];
    master()->getUtilInterface()->formatStatus(buffer, sizeof buffer, status);
    return QString::fromUtf8(buffer).trimmed();
}

// A status of its own for each call, disposed when the call ends.
class Status {
  public:
    Status() : status_(master()->getStatus()), wrapper_(status_) {}
    ~Status() { status_->dispose(); }
    ThrowStatusWrapper* operator&() { return &wrapper_; }

  private:
    IStatus* status_;
    ThrowStatusWrapper wrapper_;
};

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

// Runs a Firebird call made outside a connection (connecting, creating a
// database) and turns its failure into our Error.
template <typename F>
auto guarded(F&& call) -> decltype(call()) {
    try {
        return call();
    } catch (const FbException& e) {
        throw Error(statusText(e.getStatus()));
    }
}

QString isoToProgramDate(const QString& iso) {
    // "YYYY-MM-DD" -> "dd/mm/yyyy"
    if (iso.size() < 10) return iso;
    return iso.mid(8, 2) + QLatin1Char('/') + iso.mid(5, 2) + QLatin1Char('/') + iso.left(4);
}

// "dd/mm/yyyy" -> "YYYY-MM-DD"; "00/00/0000" and empty mean no date (null).
QString programToIsoDate(const QString& date) {
    if (date.isEmpty() || date == QLatin1String("00/00/0000")) return {};
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    const auto m = form.match(date);
    if (!m.hasMatch()) return date;
    return m.captured(3) + QLatin1Char('-') + m.captured(2).rightJustified(2, QLatin1Char('0')) +
           QLatin1Char('-') + m.captured(1).rightJustified(2, QLatin1Char('0'));
}

// Bytes of the widest character of a Firebird character set.
unsigned bytesPerCharacter(unsigned charset) {
    switch (charset) {
        case 3:  // UNICODE_FSS
            return 3;
        case 4:   // UTF8
        case 69:  // GB18030
            return 4;
        case 5:   // SJIS_0208
        case 6:   // EUCJ_0208
        case 44:  // KSC_5601
        case 56:  // BIG_5
        case 57:  // GB_2312
        case 67:  // GBK
        case 68:  // CP943C
            return 2;
        default:
            return 1;
    }
}

struct Field {
    unsigned offset = 0;
    unsigned nullOffset = 0;
    unsigned length = 0;
    unsigned characters = 0;  // what the statement takes, for a text (0: not a text)
    bool date = false;
};

// A message of the statement in which every item is a nullable VARCHAR in
// UTF-8; the engine converts to and from the real types.
struct Message {
    IMessageMetadata* metadata = nullptr;
    unsigned length = 0;
    std::vector<Field> fields;
    QStringList names;

    void build(IMessageMetadata* original) {
        Status s;
        const unsigned count = original->getCount(&s);
        if (count == 0) return;
        IMetadataBuilder* builder = original->getBuilder(&s);
        std::vector<bool> dates(count);
        std::vector<unsigned> characters(count);
        for (unsigned i = 0; i < count; ++i) {
            const unsigned type = original->getType(&s, i) & ~1u;
            const unsigned length = original->getLength(&s, i);
            const bool text = type == SQL_TEXT || type == SQL_VARYING;
            dates[i] = type == SQL_TYPE_DATE;
            if (text)
                characters[i] =
                    std::max(length / bytesPerCharacter(original->getCharSet(&s, i)), 1u);
            builder->setType(&s, i, SQL_VARYING + 1);
            builder->setCharSet(&s, i, kCharsetUtf8);
            builder->setScale(&s, i, 0);
            builder->setLength(&s, i, text ? std::min(std::max(length, 1u) * 4, kMaxVarying) : 64);
            const char* alias = original->getAlias(&s, i);
            names << QString::fromUtf8(alias && *alias ? alias : original->getField(&s, i));
        }
        metadata = builder->getMetadata(&s);
        builder->release();
        length = metadata->getMessageLength(&s);
        fields.resize(count);
        for (unsigned i = 0; i < count; ++i) {
            fields[i].offset = metadata->getOffset(&s, i);
            fields[i].nullOffset = metadata->getNullOffset(&s, i);
            fields[i].length = metadata->getLength(&s, i);
            fields[i].date = dates[i];
            fields[i].characters = characters[i];
        }
    }

    ~Message() {
        if (metadata) metadata->release();
    }

    QString read(const unsigned char* buffer, size_t i) const {
        const Field& f = fields[i];
        if (*reinterpret_cast<const short*>(buffer + f.nullOffset)) return {};
        unsigned short size;
        std::memcpy(&size, buffer + f.offset, sizeof size);
        QString value =
            QString::fromUtf8(reinterpret_cast<const char*>(buffer + f.offset + 2), size);
        if (value.isNull()) value = QLatin1String("");
        return f.date ? isoToProgramDate(value) : value;
    }

    void write(unsigned char* buffer, size_t i, QString value) const {
        const Field& f = fields[i];
        if (f.date) value = programToIsoDate(value);
        short null = value.isNull() ? -1 : 0;
        std::memcpy(buffer + f.nullOffset, &null, sizeof null);
        if (null) return;
        const QByteArray bytes = value.toUtf8();
        if (static_cast<unsigned>(bytes.size()) > f.length)
            throw Error(QStringLiteral("Value too long for parameter %1").arg(i + 1));
        const unsigned short size = static_cast<unsigned short>(bytes.size());
        std::memcpy(buffer + f.offset, &size, sizeof size);
        std::memcpy(buffer + f.offset + 2, bytes.constData(), bytes.size());
    }
};

struct Prepared {
    IStatement* statement = nullptr;
    unsigned type = 0;
    ParsedCommand parsed;
    Message input;
    Message output;

    ~Prepared() {
        if (statement) {
            try {
                Status s;
                statement->free(&s);
            } catch (const FbException&) {
                statement->release();
            }
        }
    }
    bool returnsRows() const {
        return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    }
};

}  // namespace

int Rows::columnIndex(const QString& name) const {
    // The database answers with the names as declared: an exact match is
    // the rule, and much cheaper than comparing without case.
    const qsizetype exata = columns.indexOf(name);
    if (exata >= 0) return static_cast<int>(exata);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

struct Connection::Impl {
    ParameterList parameters;
    IAttachment* attachment = nullptr;
    QString path;
    // Only for a database on a server: there a call can wait for an answer
    // that never comes.
    std::unique_ptr<Watchdog> watchdog;
    bool watching = false;  // calls are held to the limit (watchAnswers)
    unsigned dialect = 3;
    std::vector<unsigned char> readTpb;
    std::vector<unsigned char> writeTpb;
    QHash<QString, std::shared_ptr<Prepared>> cache;
    // The run transaction: open while running; its Firebird transaction is
    // started when a statement first needs it after each commit.
    bool running = false;
    ITransaction* runTransaction = nullptr;
    int savepoints = 0;
    // A run whose commit failed stays open, lost: nothing more is written
    // outside it, every statement fails as the commit did until the run is
    // abandoned.
    std::optional<DatabaseFailure> lost;

    void requireConnected() const {
        if (!attachment) throw Error(QStringLiteral("Database not connected"));
    }

    DatabaseFailure noAnswer(const QString& detail) const {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(watchdog->limit());
        QString text = QStringLiteral("No answer from the server in %1 s").arg(seconds.count());
        if (!detail.isEmpty()) text += QLatin1Char('\n') + detail;
        return DatabaseFailure(text, Breakdown::NoAnswer, path, watchdog->limit());
    }

    // A failure of the database itself is told apart from a refused
    // statement by Firebird's error codes; once the watchdog closed the
    // connection, whatever Firebird says, the server gave no answer.
    [[noreturn]] void raise(IStatus* status) const {
        const QString text = statusText(status);
        if (watchdog && watchdog->fired()) throw noAnswer(text);
        const Breakdown kind = breakdownOf(status->getErrors());
        if (kind != Breakdown::None) throw DatabaseFailure(text, kind, path);
        throw Error(text);
    }

    // The watchdog, while calls are held to the limit.
    Watchdog* timer() const { return watching ? watchdog.get() : nullptr; }

    // The watchdog's time of one call: from enter to leave, however it ends.
    class Watch {
      public:
        explicit Watch(Watchdog* watchdog) : watchdog_(watchdog) {
            if (watchdog_) watchdog_->enter();
        }
        ~Watch() {
            if (watchdog_) watchdog_->leave();
        }
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

      private:
        Watchdog* watchdog_;
    };

    // Runs Firebird calls on the attachment, timed by the watchdog, and turns
    // their failure into our Error or DatabaseFailure. After the watchdog
    // closed the connection nothing more is sent.
    template <typename F>
    auto call(F&& work) -> decltype(work()) {
        if (watchdog && watchdog->fired()) throw noAnswer(QString());
        const Watch watch(timer());
        try {
            return work();
        } catch (const FbException& e) {
            raise(e.getStatus());
        }
    }

    std::vector<unsigned char> buildTpb(bool write) const {
        Status s;
        IXpbBuilder* tpb =
            master()->getUtilInterface()->getXpbBuilder(&s, IXpbBuilder::TPB, nullptr, 0);
        const QString isolation = parameters.value(QStringLiteral("Interbase TransIsolation"));
        if (isolation.compare(QLatin1String("RepeatableRead"), Qt::CaseInsensitive) == 0) {
            tpb->insertTag(&s, isc_tpb_concurrency);
        } else {
            tpb->insertTag(&s, isc_tpb_read_committed);
            const bool dirty =
                isolation.compare(QLatin1String("DirtyRead"), Qt::CaseInsensitive) == 0;
            tpb->insertTag(&s, dirty ? isc_tpb_no_rec_version : isc_tpb_rec_version);
        }
        const bool noWait = parameters.value(QStringLiteral("WaitOnLocks"))
                                .compare(QLatin1String("False"), Qt::CaseInsensitive) == 0;
        tpb->insertTag(&s, noWait ? isc_tpb_nowait : isc_tpb_wait);
        tpb->insertTag(&s, write ? isc_tpb_write : isc_tpb_read);
        const unsigned char* buffer = tpb->getBuffer(&s);
        std::vector<unsigned char> bytes(buffer, buffer + tpb->getBufferLength(&s));
        tpb->dispose();
        return bytes;
    }

    ITransaction* start(bool write) {
        requireConnected();
        const auto& tpb = write ? writeTpb : readTpb;
        return call([&] {
            Status s;
            return attachment->startTransaction(&s, static_cast<unsigned>(tpb.size()), tpb.data());
        });
    }

    ITransaction* runTx() {
        if (lost) throw *lost;
        if (!runTransaction) runTransaction = start(true);
        return runTransaction;
    }

    // Rolls a transaction back whatever happens: one whose connection is
    // gone cannot be rolled back, and is only let go of.
    void discard(ITransaction* transaction) noexcept {
        if (!transaction) return;
        try {
            end(transaction, false);
        } catch (...) {
            try {
                transaction->release();
            } catch (...) {
            }
        }
    }

    void abandonRun() noexcept {
        running = false;
        lost.reset();
        discard(std::exchange(runTransaction, nullptr));
    }

    void end(ITransaction* transaction, bool commit) {
        if (!transaction) return;
        call([&] {
            Status s;
            if (commit)
                transaction->commit(&s);
            else
                transaction->rollback(&s);
        });
    }

    // Freeing a statement may ask the server.
    void clearCache() {
        const Watch watch(timer());
        cache.clear();
    }

    std::shared_ptr<Prepared> prepare(ITransaction* transaction, const QString& command) {
        if (auto it = cache.constFind(command); it != cache.constEnd()) return it.value();
        auto prepared = std::make_shared<Prepared>();
        prepared->parsed = parseNamedParameters(command);
        call([&] {
            Status s;
            const QByteArray text = prepared->parsed.text.toUtf8();
            prepared->statement = attachment->prepare(&s, transaction, 0, text.constData(), dialect,
                                                      IStatement::PREPARE_PREFETCH_METADATA);
            prepared->type = prepared->statement->getType(&s);
            IMessageMetadata* in = prepared->statement->getInputMetadata(&s);
            prepared->input.build(in);
            in->release();
            IMessageMetadata* out = prepared->statement->getOutputMetadata(&s);
            prepared->output.build(out);
            out->release();
        });
        if (cache.size() >= kCacheLimit) clearCache();
        cache.insert(command, prepared);
        return prepared;
    }

    static const Param& valueOf(const Params& params, const QString& name) {
        for (const Param& p : params)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p;
        throw Error(QStringLiteral("No value for parameter '%1'").arg(name));
    }

    std::vector<unsigned char> inputBuffer(const Prepared& prepared, const Params& params) const {
        std::vector<unsigned char> buffer(prepared.input.length);
        const QStringList& names = prepared.parsed.names;
        for (int i = 0; i < names.size(); ++i)
            prepared.input.write(buffer.data(), i, valueOf(params, names[i]).value);
        return buffer;
    }

    // A text longer than the column its parameter stands for would fail to
    // convert. Such a parameter is cast to a text wide enough, so the
    // condition compares the value whole: an equality with it is false, an
    // order comparison or LIKE sees every character. Empty when none is.
    static QString widened(const QString& command, const Prepared& prepared,
                           const Params& params) {
        constexpr int kWidest = 8000;  // what a parameter message holds in UTF-8
        QList<std::pair<int, int>> widths;
        const QStringList& names = prepared.parsed.names;
        for (int i = 0; i < names.size(); ++i) {
            const Field& f = prepared.input.fields[i];
            const qsizetype size = valueOf(params, names[i]).value.size();
            if (f.characters == 0 || size <= f.characters || size > kWidest) continue;
            int width = 16;  // in steps, so a few statements serve every length
            while (width < size)
                width *= 2;
            widths << std::pair{i, std::min(width, kWidest)};
        }
        return widths.isEmpty() ? QString() : widenParameters(command, prepared.parsed, widths);
    }

    // Runs a statement; fills rows for a select, the outputs of a procedure
    // as one row, and answers the rows affected.
    int run(ITransaction* transaction, const QString& command, const Params& params, Rows* rows) {
        requireConnected();
        auto prepared = prepare(transaction, command);
        if (const QString wider = widened(command, *prepared, params); !wider.isEmpty())
            prepared = prepare(transaction, wider);
        std::vector<unsigned char> in = inputBuffer(*prepared, params);
        if (rows) rows->columns = prepared->output.names;
        return call([&] {
            Status s;
            IStatement* statement = prepared->statement;
            IMessageMetadata* inMeta = prepared->input.metadata;
            IMessageMetadata* outMeta = prepared->output.metadata;
            const auto columns = prepared->output.fields.size();
            std::vector<unsigned char> out(prepared->output.length);
            auto collect = [&] {
                QStringList row;
                row.reserve(static_cast<qsizetype>(columns));
                for (size_t c = 0; c < columns; ++c)
                    row << prepared->output.read(out.data(), c);
                rows->rows << row;
            };
            if (prepared->returnsRows()) {
                IResultSet* cursor =
                    statement->openCursor(&s, transaction, inMeta, in.data(), outMeta, 0);
                try {
                    while (cursor->fetchNext(&s, out.data()) == IStatus::RESULT_OK) {
                        if (Watchdog* w = timer()) w->answered();
                        if (rows) collect();
                    }
                    cursor->close(&s);
                } catch (...) {
                    cursor->release();
                    throw;
                }
                return 0;
            }
            statement->execute(&s, transaction, inMeta, in.data(), outMeta,
                               outMeta ? out.data() : nullptr);
            if (rows && outMeta) collect();
            return static_cast<int>(statement->getAffectedRecords(&s));
        });
    }

    void disconnect() {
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

    void watchServer() {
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
};

struct Transaction::Impl {
    Connection::Impl* connection = nullptr;
    ITransaction* transaction = nullptr;
    QString savepoint;  // a savepoint in the run transaction, not a transaction

    ITransaction* active() const {
        if (!savepoint.isEmpty() && connection->lost) throw *connection->lost;
        // A savepoint ends with the run transaction it was set in.
        if (!transaction ||
            (!savepoint.isEmpty() && transaction != connection->runTransaction))
            throw Error(QStringLiteral("Transaction not active"));
        return transaction;
    }
};

Transaction::Transaction(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Transaction::Transaction(Transaction&&) noexcept = default;
Transaction& Transaction::operator=(Transaction&&) noexcept = default;

Transaction::~Transaction() {
    if (impl_ && impl_->transaction) {
        try {
            rollback();
        } catch (...) {
        }
    }
}

Rows Transaction::select(const QString& command, const Params& params) {
    Rows rows;
    impl_->connection->run(impl_->active(), command, params, &rows);
    return rows;
}

int Transaction::execute(const QString& command, const Params& params) {
    return impl_->connection->run(impl_->active(), command, params, nullptr);
}

namespace {

QString procedureCall(const QString& prefix, const QString& name, int inputs, Params& params,
                      const QStringList& values) {
    QString text = prefix + name;
    if (inputs > 0) {
        QStringList marks;
        for (int i = 0; i < inputs; ++i) {
            marks << QStringLiteral(":p%1").arg(i);
            params << Param{QStringLiteral("p%1").arg(i), values[i]};
        }
        text += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return text;
}

}  // namespace

QStringList Transaction::executeProcedure(const QString& name, const QStringList& inputs) {
    Params params;
    const QString text =
        procedureCall(QStringLiteral("EXECUTE PROCEDURE "), name, inputs.size(), params, inputs);
    Rows rows;
    impl_->connection->run(impl_->active(), text, params, &rows);
    return rows.rows.isEmpty() ? QStringList() : rows.rows.first();
}

void Transaction::commit() {
    ITransaction* t = impl_->active();
    if (!impl_->savepoint.isEmpty()) {
        impl_->connection->run(t, QStringLiteral("RELEASE SAVEPOINT ") + impl_->savepoint, {},
                               nullptr);
        impl_->transaction = nullptr;
        return;
    }
    impl_->connection->end(t, true);
    impl_->transaction = nullptr;
}

void Transaction::rollback() {
    ITransaction* t = impl_->active();
    impl_->transaction = nullptr;
    if (!impl_->savepoint.isEmpty()) {
        impl_->connection->run(t, QStringLiteral("ROLLBACK TO SAVEPOINT ") + impl_->savepoint,
                               {}, nullptr);
        impl_->connection->run(t, QStringLiteral("RELEASE SAVEPOINT ") + impl_->savepoint, {},
                               nullptr);
        return;
    }
    impl_->connection->end(t, false);
}

bool Transaction::isActive() const {
    return impl_ && impl_->transaction;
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
    try {
        guarded([&] {
            const std::vector<unsigned char> dpb = buildDpb(p, path, false);
            impl_->readTpb = impl_->buildTpb(false);
            impl_->writeTpb = impl_->buildTpb(true);
            Status s;
            const QByteArray file = path.toUtf8();
            const KeepSignalHandlers keepHandlers;
            impl_->attachment = master()->getDispatcher()->attachDatabase(
                &s, file.constData(), static_cast<unsigned>(dpb.size()), dpb.data());
        });
    } catch (const Error& e) {
        throw Error(QStringLiteral("Cannot open the database %1\n%2").arg(path, e.message()));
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

Rows Connection::select(const QString& command, const Params& params) {
    if (impl_->running) {
        Rows rows;
        impl_->run(impl_->runTx(), command, params, &rows);
        return rows;
    }
    ITransaction* t = impl_->start(false);
    Rows rows;
    try {
        impl_->run(t, command, params, &rows);
    } catch (...) {
        try {
            impl_->end(t, false);
        } catch (...) {
        }
        throw;
    }
    impl_->end(t, true);
    return rows;
}

Transaction Connection::begin() {
    auto impl = std::make_unique<Transaction::Impl>();
    impl->connection = impl_.get();
    if (impl_->running) {
        impl->transaction = impl_->runTx();
        impl->savepoint = QStringLiteral("ZV_PASSO_%1").arg(++impl_->savepoints);
        impl_->run(impl->transaction, QStringLiteral("SAVEPOINT ") + impl->savepoint, {}, nullptr);
        return Transaction(std::move(impl));
    }
    impl->transaction = impl_->start(true);
    return Transaction(std::move(impl));
}

void Connection::beginRun() {
    impl_->requireConnected();
    if (impl_->running) throw Error(QStringLiteral("A run transaction is already open"));
    impl_->running = true;
    impl_->savepoints = 0;
}

bool Connection::inRun() const {
    return impl_->running;
}

void Connection::commitRun() {
    if (!impl_->running) throw Error(QStringLiteral("No run transaction is open"));
    if (impl_->lost) throw *impl_->lost;
    ITransaction* t = std::exchange(impl_->runTransaction, nullptr);
    try {
        impl_->end(t, true);
    } catch (const Error& e) {
        // Still open after a failed commit: what it holds is lost.
        impl_->discard(t);
        const auto* failure = dynamic_cast<const DatabaseFailure*>(&e);
        impl_->lost = failure ? *failure
                              : DatabaseFailure(e.message(), Breakdown::Commit, impl_->path);
        throw *impl_->lost;
    }
}

void Connection::endRun() {
    commitRun();
    impl_->running = false;
}

void Connection::abandonRun() noexcept {
    impl_->abandonRun();
}

int Connection::execute(const QString& command, const Params& params) {
    // A failing statement undoes only itself, also inside the run.
    if (impl_->running) return impl_->run(impl_->runTx(), command, params, nullptr);
    Transaction t = begin();
    const int affected = t.execute(command, params);
    t.commit();
    return affected;
}

QStringList Connection::executeProcedure(const QString& name, const QStringList& inputs) {
    if (impl_->running) {
        Params params;
        const QString text = procedureCall(QStringLiteral("EXECUTE PROCEDURE "), name,
                                           inputs.size(), params, inputs);
        Rows rows;
        impl_->run(impl_->runTx(), text, params, &rows);
        return rows.rows.isEmpty() ? QStringList() : rows.rows.first();
    }
    Transaction t = begin();
    QStringList outputs = t.executeProcedure(name, inputs);
    t.commit();
    return outputs;
}

Rows Connection::selectProcedure(const QString& name, const QStringList& inputs) {
    Params params;
    const QString text =
        procedureCall(QStringLiteral("SELECT * FROM "), name, inputs.size(), params, inputs);
    return select(text, params);
}

void Connection::executeScript(const QString& script) {
    impl_->requireConnected();
    if (impl_->running)
        throw Error(QStringLiteral("A script cannot run inside the run transaction"));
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
    try {
        guarded([&] {
            const std::vector<unsigned char> dpb = buildDpb(p, target, true);
            Status s;
            const QByteArray file = target.toUtf8();
            const KeepSignalHandlers keepHandlers;
            IAttachment* attachment = master()->getDispatcher()->createDatabase(
                &s, file.constData(), static_cast<unsigned>(dpb.size()), dpb.data());
            attachment->detach(&s);
        });
    } catch (const Error& e) {
        throw Error(QStringLiteral("Cannot create the database %1\n%2").arg(target, e.message()));
    }
}

}  // namespace zv::sql
