#pragma once

// The inside of a connection, shared by the files that build it: the
// connection itself (connection.cpp), its transactions and the run
// transaction (transactions.cpp), and its statements (statements.cpp).

#include <firebird/Interface.h>

#include <QHash>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "platform/sql/connection.h"
#include "platform/sql/firebird.h"
#include "platform/sql/message.h"
#include "platform/sql/watchdog.h"

namespace zv::sql {

// A statement prepared on a connection, kept in its cache by command text.
struct Prepared {
    Prepared() = default;
    ~Prepared();
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    bool returnsRows() const {
        return type == isc_info_sql_stmt_select || type == isc_info_sql_stmt_select_for_upd;
    }

    const Connection::Impl* owner = nullptr;
    Firebird::IStatement* statement = nullptr;
    unsigned type = 0;
    QString command;       // as the caller gave it, with its named parameters
    ParsedCommand parsed;  // the text the database prepared, "?" for each parameter
    Message input;
    Message output;
    // The buffers of the two messages, made once: a statement of the
    // provider runs for every posted row.
    std::vector<unsigned char> in;
    std::vector<unsigned char> out;
};

struct Connection::Impl {
    ParameterList parameters;
    Firebird::IAttachment* attachment = nullptr;
    QString path;
    // Only for a database on a server: there a call can wait for an answer
    // that never comes.
    std::unique_ptr<Watchdog> watchdog;
    bool watching = false;  // calls are held to the limit (watchAnswers)
    unsigned dialect = 3;
    // Every transaction waits for a row another transaction holds no longer
    // than its lock wait (whole seconds; 0: as long as it takes), taken from
    // the answer limit when the connection is made, and for the run
    // transaction when the run begins.
    std::vector<unsigned char> readTpb;
    std::vector<unsigned char> writeTpb;
    unsigned lockWait = 0;
    std::vector<unsigned char> runTpb;
    unsigned runLockWait = 0;
    QHash<QString, std::shared_ptr<Prepared>> cache;
    // The run transaction: open while running; its Firebird transaction is
    // started when a statement first needs it after each commit.
    bool running = false;
    Firebird::ITransaction* runTransaction = nullptr;
    int savepoints = 0;  // open in the run transaction
    // A run whose commit failed stays open, lost: nothing more is written
    // outside it, every statement fails as the commit did until the run is
    // abandoned.
    std::optional<DatabaseFailure> lost;
    std::function<void()> beforeRunCommit;  // Connection::setBeforeRunCommit

    void requireConnected() const {
        if (!attachment) throw Error(QStringLiteral("Banco de dados não conectado"));
    }

    // The server gave no answer within the limit: our text alone.
    DatabaseFailure noAnswer() const;

    // A failure of the database itself is told apart from a refused
    // statement by Firebird's error codes; once the watchdog closed the
    // connection, whatever Firebird says, the server gave no answer. `took`:
    // how long the failed call took, which tells a wait for another
    // transaction that ran out.
    [[noreturn]] void raise(Firebird::IStatus* status,
                            std::chrono::steady_clock::duration took) const;
    // Whether a call that took so long waited its transaction's lock wait
    // out. The engine counts that wait in whole seconds of its own clock, so
    // it may end up to a second short of the limit, by ours or a server's.
    bool lockWaitRanOut(std::chrono::steady_clock::duration took) const;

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
    // closed the connection nothing more is sent. Every call of a connection
    // to Firebird goes through here.
    template <typename F>
    auto call(F&& work) -> decltype(work()) {
        if (watchdog && watchdog->fired()) throw noAnswer();
        const Watch watch(timer());
        const auto started = std::chrono::steady_clock::now();
        try {
            return work();
        } catch (const Firebird::FbException& e) {
            raise(e.getStatus(), std::chrono::steady_clock::now() - started);
        }
    }

    // The connection (connection.cpp).
    void disconnect();
    void watchServer();

    // Transactions (transactions.cpp).
    // lockWaitSeconds > 0 ends a wait for another transaction's lock after
    // that many seconds (only when the parameters let it wait at all).
    std::vector<unsigned char> buildTpb(bool write, unsigned lockWaitSeconds) const;
    // Whether the parameters let a transaction wait for another's row at all
    // (WaitOnLocks), and for how long it waits: half the answer limit.
    bool waitsOnLocks() const;
    unsigned lockWaitLimit() const;
    Firebird::ITransaction* start(bool write);
    Firebird::ITransaction* start(const std::vector<unsigned char>& tpb);
    Firebird::ITransaction* runTx();  // the run's, started when first needed
    void end(Firebird::ITransaction* transaction, bool commit);
    // Rolls a transaction back whatever happens: one whose connection is
    // gone cannot be rolled back, and is only let go of.
    void discard(Firebird::ITransaction* transaction) noexcept;
    void abandonRun() noexcept;
    // Runs `work` with a transaction: the run's while a run is open, else
    // one of its own (a write or a read transaction), committed once `work`
    // returns and rolled back when it, or the commit, fails.
    template <typename F>
    auto inTransaction(bool write, F&& work) -> decltype(work(nullptr)) {
        if (running) return work(runTx());
        Firebird::ITransaction* t = start(write);
        try {
            auto result = work(t);
            end(t, true);
            return result;
        } catch (...) {
            discard(t);
            throw;
        }
    }

    // Statements (statements.cpp). Each runs a statement; gives `receiver`
    // the rows of a select, the outputs of a procedure as one row, and
    // answers the rows affected.
    int run(Firebird::ITransaction* transaction, const QString& command, const Params& params,
            RowReceiver* receiver);
    int run(Firebird::ITransaction* transaction, Statement& statement, const Values& values,
            RowReceiver* receiver);
    // Freeing a statement may ask the server.
    void clearCache();
    std::shared_ptr<Prepared> prepare(Firebird::ITransaction* transaction, const QString& command);

  private:
    // countRows false: a statement known to write one row answers 1.
    template <typename ValueAt>
    int run(Firebird::ITransaction* transaction, std::shared_ptr<Prepared> prepared,
            const ValueAt& valueAt, RowReceiver* receiver, bool countRows = true);
};

struct Transaction::Impl {
    Connection::Impl* connection = nullptr;
    Firebird::ITransaction* transaction = nullptr;
    QString savepoint;  // a savepoint in the run transaction, not a transaction

    Firebird::ITransaction* active() const {
        if (!savepoint.isEmpty() && connection->lost) throw *connection->lost;
        // A savepoint ends with the run transaction it was set in.
        if (!transaction || (!savepoint.isEmpty() && transaction != connection->runTransaction))
            throw Error(QStringLiteral("Transação não está ativa"));
        return transaction;
    }
};

}  // namespace zv::sql
