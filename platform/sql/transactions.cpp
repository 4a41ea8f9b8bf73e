// The transactions of a connection: those a caller begins, those a single
// statement runs in, and the run transaction that holds every statement of a
// conversion run.
#include <algorithm>
#include <chrono>

#include "platform/sql/connection_impl.h"

using namespace Firebird;

namespace zv::sql {

// Builds the transaction parameter block from the connection parameters: "RepeatableRead" gives a
// concurrency (snapshot) transaction; any other value, or none, gives read committed, where
// "DirtyRead" picks no_rec_version and anything else rec_version.
std::vector<unsigned char> Connection::Impl::buildTpb(bool write, unsigned lockWaitSeconds) const {
    Status s;
    IXpbBuilder* tpb =
        master()->getUtilInterface()->getXpbBuilder(&s, IXpbBuilder::TPB, nullptr, 0);
    const QString isolation = parameters.value(QStringLiteral("Interbase TransIsolation"));
    if (isolation.compare(QLatin1String("RepeatableRead"), Qt::CaseInsensitive) == 0) {
        tpb->insertTag(&s, isc_tpb_concurrency);
    } else {
        tpb->insertTag(&s, isc_tpb_read_committed);
        const bool dirty = isolation.compare(QLatin1String("DirtyRead"), Qt::CaseInsensitive) == 0;
        tpb->insertTag(&s, dirty ? isc_tpb_no_rec_version : isc_tpb_rec_version);
    }
    const bool wait = waitsOnLocks();
    tpb->insertTag(&s, wait ? isc_tpb_wait : isc_tpb_nowait);
    // The timeout is only added when waiting and positive; with no timeout tag a waiting
    // transaction has no set end to its wait.
    if (wait && lockWaitSeconds > 0) tpb->insertInt(&s, isc_tpb_lock_timeout, int(lockWaitSeconds));
    tpb->insertTag(&s, write ? isc_tpb_write : isc_tpb_read);
    const unsigned char* buffer = tpb->getBuffer(&s);
    // The bytes are copied out before dispose(), since the buffer belongs to the builder.
    std::vector<unsigned char> bytes(buffer, buffer + tpb->getBufferLength(&s));
    tpb->dispose();
    return bytes;
}

bool Connection::Impl::waitsOnLocks() const {
    return parameters.value(QStringLiteral("WaitOnLocks"))
               .compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

unsigned Connection::Impl::lockWaitLimit() const {
    // A row another program holds keeps a statement waiting for half the
    // time a server may take to answer: the statement is then refused, well
    // before the watchdog would take the server for dead.
    if (!waitsOnLocks()) return 0;
    // Example: an answer limit of 15 s gives ceil(7.5 s) = 8 s; a limit under 2 s, or zero, gives
    // at least 1 s, so the timeout tag is still written.
    const auto half = std::chrono::ceil<std::chrono::seconds>(answerLimit() / 2).count();
    return unsigned(std::max<long long>(half, 1));
}

ITransaction* Connection::Impl::start(bool write) {
    return start(write ? writeTpb : readTpb);
}

ITransaction* Connection::Impl::start(const std::vector<unsigned char>& tpb) {
    requireConnected();
    return call([&] {
        Status s;
        return attachment->startTransaction(&s, static_cast<unsigned>(tpb.size()), tpb.data());
    });
}

ITransaction* Connection::Impl::runTx() {
    // Once a commit of the run has failed, every later statement of the run throws that same
    // failure until abandonRun clears it.
    if (lost) throw *lost;
    // Started lazily, with the block beginRun built, so a run that sends nothing never opens a
    // transaction.
    if (!runTransaction) runTransaction = start(runTpb);
    return runTransaction;
}

void Connection::Impl::end(ITransaction* transaction, bool commit) {
    if (!transaction) return;
    call([&] {
        Status s;
        if (commit)
            transaction->commit(&s);
        else
            transaction->rollback(&s);
    });
}

// If the rollback throws, only the interface is released, and any error of that release is
// swallowed as well, keeping the call noexcept.
void Connection::Impl::discard(ITransaction* transaction) noexcept {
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

void Connection::Impl::abandonRun() noexcept {
    running = false;
    lost.reset();
    savepoints = 0;
    // The pointer is cleared before the discard, so a second abandonRun finds nothing to discard.
    discard(std::exchange(runTransaction, nullptr));
}

// ---- a transaction the caller begins ----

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

// Inside a run only the savepoint is released; the run transaction stays open. The handle is
// cleared only after success, so a failed commit leaves it active and the destructor rolls it
// back.
void Transaction::commit() {
    ITransaction* t = impl_->active();
    if (!impl_->savepoint.isEmpty()) {
        impl_->connection->run(t, QStringLiteral("RELEASE SAVEPOINT ") + impl_->savepoint, {},
                               nullptr);
        impl_->transaction = nullptr;
        --impl_->connection->savepoints;
        return;
    }
    impl_->connection->end(t, true);
    impl_->transaction = nullptr;
}

void Transaction::rollback() {
    ITransaction* t = impl_->active();
    // Cleared first, so a rollback that throws is not tried again by the destructor.
    impl_->transaction = nullptr;
    if (!impl_->savepoint.isEmpty()) {
        --impl_->connection->savepoints;
        impl_->connection->run(t, QStringLiteral("ROLLBACK TO SAVEPOINT ") + impl_->savepoint, {},
                               nullptr);
        impl_->connection->run(t, QStringLiteral("RELEASE SAVEPOINT ") + impl_->savepoint, {},
                               nullptr);
        return;
    }
    impl_->connection->end(t, false);
}

bool Transaction::isActive() const {
    return impl_ && impl_->transaction;
}

Transaction Connection::begin() {
    auto impl = std::make_unique<Transaction::Impl>();
    impl->connection = impl_.get();
    // Inside a run, begin nests as a savepoint of the run transaction, named by depth: the first
    // is ZV_PASSO_1, one begun inside it ZV_PASSO_2.
    if (impl_->running) {
        impl->transaction = impl_->runTx();
        // Named after its depth: a run that sets a savepoint for many of its
        // lines prepares the same three statements for all of them.
        impl->savepoint = QStringLiteral("ZV_PASSO_%1").arg(impl_->savepoints + 1);
        impl_->run(impl->transaction, QStringLiteral("SAVEPOINT ") + impl->savepoint, {}, nullptr);
        // Counted only once the SAVEPOINT statement has succeeded.
        ++impl_->savepoints;
        return Transaction(std::move(impl));
    }
    impl->transaction = impl_->start(true);
    return Transaction(std::move(impl));
}

// ---- the run transaction ----

void Connection::beginRun() {
    impl_->requireConnected();
    if (impl_->running) throw Error(QStringLiteral("A transação da conversão já está aberta"));
    // The lock wait and block are fixed once per run, from the parameters as they stand now.
    impl_->runLockWait = impl_->lockWaitLimit();
    impl_->runTpb = impl_->buildTpb(true, impl_->runLockWait);
    impl_->running = true;
    impl_->savepoints = 0;
}

bool Connection::inRun() const {
    return impl_->running;
}

void Connection::commitRun() {
    if (!impl_->running) throw Error(QStringLiteral("Nenhuma transação de conversão está aberta"));
    if (impl_->lost) throw *impl_->lost;
    // Taken out before committing, so after any outcome the next runTx starts a new transaction.
    ITransaction* t = std::exchange(impl_->runTransaction, nullptr);
    impl_->savepoints = 0;  // they end with the transaction
    if (!t) return;
    if (impl_->beforeRunCommit) impl_->beforeRunCommit();
    bool sent = false;
    try {
        impl_->call([&] {
            // Set inside the call, so it tells a commit that reached the server from one refused
            // before it was sent.
            sent = true;
            Status s;
            t->commit(&s);
        });
    } catch (const Error& e) {
        // Still open after a failed commit: what it holds is lost, unless
        // the server committed it and its answer was what got lost.
        impl_->discard(t);
        const auto* failure = dynamic_cast<const DatabaseFailure*>(&e);
        if (!failure) {
            impl_->lost = DatabaseFailure(e.message(), Breakdown::Commit, impl_->path);
        } else if (sent && (failure->kind() == Breakdown::Connection ||
                            failure->kind() == Breakdown::NoAnswer)) {
            // A broken link or a missing answer after sending leaves the outcome unknown: the
            // failure is kept as unconfirmed.
            impl_->lost = failure->asUnconfirmed();
        } else {
            impl_->lost = *failure;
        }
        // Kept in lost, so runTx and commitRun rethrow it until abandonRun.
        throw *impl_->lost;
    }
}

void Connection::setBeforeRunCommit(std::function<void()> action) {
    impl_->beforeRunCommit = std::move(action);
}

void Connection::endRun() {
    commitRun();
    // Reached only after a successful commit; after a failure the run stays open until abandonRun.
    impl_->running = false;
}

void Connection::abandonRun() noexcept {
    impl_->abandonRun();
}

}  // namespace zv::sql
