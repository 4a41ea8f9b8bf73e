#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <chrono>
#include <functional>
#include <memory>

#include "platform/os/error.h"
#include "platform/sql/breakdown.h"
#include "platform/sql/parameters.h"

namespace zv::sql {

// A failure of the database or of this layer, with Firebird's own message.
class Error : public zv::Error {
  public:
    using zv::Error::Error;
};

// A failure of the database itself, not of the statement or its row: its
// disk, its connection or its server failed, so whatever is written next
// would fail the same way. Carries the database as the connection opened it.
class DatabaseFailure : public Error {
  public:
    DatabaseFailure(const QString& message, Breakdown kind, QString database,
                    std::chrono::milliseconds waited = {})
        : Error(message), kind_(kind), database_(std::move(database)), waited_(waited) {}
    Breakdown kind() const { return kind_; }
    const QString& database() const { return database_; }
    // How long a call waited for its server before it was ended (NoAnswer).
    std::chrono::milliseconds waited() const { return waited_; }
    // The run's commit was on its way when the connection was lost or the
    // server stopped answering: the server may have committed it or not, so
    // what it held may or may not be in the database.
    bool unconfirmed() const { return unconfirmed_; }
    DatabaseFailure asUnconfirmed() const {
        DatabaseFailure failure(*this);
        failure.unconfirmed_ = true;
        return failure;
    }

  private:
    Breakdown kind_;
    QString database_;
    std::chrono::milliseconds waited_;
    bool unconfirmed_ = false;
};

// Rows of a select: every value is text; a null QString is NULL. Dates come
// as "dd/mm/yyyy".
struct Rows {
    QStringList columns;
    QList<QStringList> rows;
};

// Where the column `name` stands among a select's `columns`: the database
// answers with the names as declared, else the name without regard to case;
// -1 when absent.
int columnIndex(const QStringList& columns, const QString& name);

class Connection;
class Statement;
class Message;
struct Prepared;

class FetchedRow;
class RowReceiver;

// A write transaction in which the caller runs several statements; rolled
// back on destruction unless committed.
class Transaction {
  public:
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) noexcept;
    ~Transaction();

    Rows select(const QString& command, const Params& params = {});
    int execute(const QString& command, const Params& params = {});  // rows affected
    int execute(Statement& statement, const Values& values);
    QStringList executeProcedure(const QString& name, const QStringList& inputs);
    void commit();
    void rollback();
    bool isActive() const;

  private:
    friend class Connection;
    struct Impl;
    explicit Transaction(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// A connection to one Firebird database, set up from a parameter list
// (Database, User_Name, Password, SQLDialect, RoleName, ServerCharSet,
// Interbase TransIsolation, WaitOnLocks; other keys are ignored). A plain path
// opens the database in this process; "host:path" goes to a server. A failure
// raises Error, or DatabaseFailure when the database itself failed. Named
// parameters (":name") are bound by name without regard to case, or by
// position (Values) to a Statement its caller keeps; every value crosses as
// text. Prepared statements are kept per command text.
class Connection {
  public:
    Connection();
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void setParameters(const QStringList& lines);
    const ParameterList& parameters() const;

    // A failure names the database and carries Firebird's text; a server that
    // does not answer is given up after 5 seconds.
    void connect();
    // While answers are watched, a call to a server that has had no answer
    // for the limit is ended from a thread of the connection's own (the
    // server may be stopped, or a lock another program holds may keep it
    // waiting), and the call and every later one fail with DatabaseFailure
    // (NoAnswer) until the connection is made again. A conversion run watches
    // its calls, each of which the server answers at once; unwatched, a call
    // such as the deletion of a large table takes as long as the server
    // needs. A database opened in this process is never watched.
    void watchAnswers(bool on);
    // The limit, taken when a connection is made; the programs keep the
    // default of 60 seconds. Half of it, in whole seconds (at least one), is
    // how long any statement waits for a row another transaction holds
    // uncommitted (unless WaitOnLocks is False: then it does not wait); the
    // statement is then refused like any other, and a row refused as a
    // repeat after that wait is told as one another program holds. Taken
    // when the connection is made, and for the run transaction when the run
    // begins. Tests set a short limit to reach that refusal soon; a wait of
    // under 2 seconds cannot tell a held row from a repeat.
    static void setAnswerLimit(std::chrono::milliseconds limit);
    static std::chrono::milliseconds answerLimit();
    void disconnect();
    bool isConnected() const;
    // The database as it was opened: the mapped local path or the server path.
    QString databasePath() const;

    // Runs in a read transaction committed after the fetch (in the run
    // transaction while there is one).
    Rows select(const QString& command, const Params& params = {});
    // The same, each row given to `receiver` as it is fetched (every row
    // before this returns) instead of kept in a list of its texts.
    void select(const QString& command, const Params& params, RowReceiver& receiver);
    // Each runs in a write transaction of its own (in the run transaction
    // while there is one).
    int execute(const QString& command, const Params& params = {});
    // The same for a statement its caller keeps, its parameters bound by
    // position: what a caller that runs one statement row after row uses.
    int execute(Statement& statement, const Values& values);
    QStringList executeProcedure(const QString& name, const QStringList& inputs);
    Rows selectProcedure(const QString& name, const QStringList& inputs);
    // Runs a script of statements (see splitScript), each committed at once;
    // refused while a run transaction is open.
    void executeScript(const QString& script);

    // A write transaction; while a run transaction is open, a savepoint in
    // it instead, which commit releases and rollback goes back to.
    // Savepoints nest: the last one begun ends first.
    Transaction begin();

    // The run transaction. While it is open every statement of the
    // connection runs in it: reads see the rows it wrote, and no statement
    // opens a transaction of its own (one that met a row of the run would
    // wait for it for ever). A statement that fails undoes only itself.
    // Nothing it writes is committed until commitRun. Read statements fetch
    // all their rows at once, so a commit never cuts a cursor short.
    void beginRun();
    bool inRun() const;
    // Commits what the run wrote so far; the run goes on in a new
    // transaction, started when a statement first needs it. A commit that
    // fails is rolled back (a failing rollback is ignored) and raises a
    // DatabaseFailure (Breakdown::Commit when the database itself did not
    // fail): the run is lost, and every statement, commit or savepoint of
    // the connection raises that failure again until abandonRun, so nothing
    // after it is written outside the run. A commit sent whose answer never
    // came (the connection lost, the server silent) raises it unconfirmed():
    // only one refused, or never sent, certainly wrote nothing.
    void commitRun();
    // Runs `action` each time the run's commit is about to be sent: a test
    // stops or kills the server there, so that the commit is on its way
    // when the server fails. The action must not replace itself.
    void setBeforeRunCommit(std::function<void()> action);
    // Commits and ends the run, failing as commitRun does.
    void endRun();
    // Rolls back what was not committed and ends the run; never raises.
    void abandonRun() noexcept;

    // Creates a new database file (character set WIN1252, dialect 3) with the
    // user and password of the parameter list. "ForcedWrites=False" among the
    // parameters (here or when connecting) turns synchronous writes off.
    static void createDatabase(const QString& path, const QStringList& parameterLines = {});

    // Where a "Database" value leads: a drive path or a local path is mapped
    // to this machine; a server path ("host:path") is left as it is.
    static QString resolveDatabase(const QString& database);
    // True for a server path ("host:path", "host/port:path"); a drive letter
    // ("C:\X") is no host.
    static bool isServerPath(const QString& database);

    struct Impl;

  private:
    std::unique_ptr<Impl> impl_;
};

// The row a select has just fetched, read as Rows holds its values (a null
// QString for NULL, dates as "dd/mm/yyyy"); valid only until the next row
// comes.
class FetchedRow {
  public:
    qsizetype size() const;
    bool isNull(qsizetype column) const;
    // The column's text; a text equal to `same` (what the caller kept of the
    // row before) is `same` itself, shared, and costs no memory of its own.
    QString text(qsizetype column, const QString* same = nullptr) const;

  private:
    friend struct Connection::Impl;
    FetchedRow(const Message& message, const unsigned char* buffer)
        : message_(message), buffer_(buffer) {}
    const Message& message_;
    const unsigned char* buffer_;
};

// Takes the rows of a select one by one as they are fetched, for a caller
// that keeps them its own way instead of in Rows.
class RowReceiver {
  public:
    virtual ~RowReceiver() = default;
    // The select's columns, before its first row.
    virtual void columns(const QStringList& names) = 0;
    virtual void row(const FetchedRow& row) = 0;
};

// A statement its caller keeps and runs row after row (the provider keeps
// its INSERT, UPDATE and DELETE), its parameters bound by position. The
// connection prepares it when it first runs and reaches it again through
// this handle, without looking its text up. The handle never keeps what the
// connection prepared alive: when the connection lets go of it (a
// disconnect, a script that may change definitions, a full cache), the
// statement is prepared again at its next run; run on another connection, it
// is prepared there.
class Statement {
  public:
    Statement() = default;
    explicit Statement(QString command) : command_(std::move(command)) {}
    const QString& command() const { return command_; }

    // A statement that writes exactly one row whenever it runs without an
    // error (an INSERT ... VALUES): its run answers 1 without asking the
    // database to count the rows.
    static Statement oneRow(QString command) {
        Statement s(std::move(command));
        s.oneRow_ = true;
        return s;
    }

  private:
    friend struct Connection::Impl;
    QString command_;
    bool oneRow_ = false;
    std::weak_ptr<Prepared> prepared_;
};

}  // namespace zv::sql
