// Change logs of several client datasets applied as one outcome.
#include "platform/dataset/clientdataset.h"
#include "platform/os/error.h"

namespace zv::ds {

// A first pass requires every set to be in browse mode and all sets with changes to share one
// connection, throwing before any database work. The method returns how many changes were refused,
// and 0 when all were applied or none were pending.
int ClientDataSet::applyTogether(const QList<ClientDataSet*>& sets) {
    sql::Connection* connection = nullptr;
    for (ClientDataSet* set : sets) {
        set->checkBrowseMode();
        if (set->log_.empty()) continue;
        if (!set->provider_ || !set->provider_->query() || !set->provider_->query()->connection())
            throw Error(QStringLiteral("%1: Missing data provider or data packet").arg(set->name_));
        sql::Connection* own = set->provider_->query()->connection();
        if (connection && own != connection)
            throw Error(QStringLiteral("%1: its changes go to another database").arg(set->name_));
        connection = own;
    }
    if (!connection) return 0;

    QList<Failure> refused;
    // One transaction covers every set, so either all of their changes land or none do.
    sql::Transaction transaction = connection->begin();
    for (ClientDataSet* set : sets) {
        QList<const Change*> changes;
        QList<const LogEntry*> entries;
        for (const LogEntry& entry : set->log_) {
            changes << &entry.change;
            entries << &entry;
        }
        if (changes.isEmpty()) continue;
        // The outcome lines up with the changes, and also with entries; an empty text means that
        // change was applied.
        const QStringList outcome = set->provider_->apply(set->defs_, changes, transaction);
        for (int i = 0; i < outcome.size(); ++i) {
            if (outcome[i].isEmpty()) continue;
            refused << set->failureOf(*entries[i], outcome[i]);
        }
    }
    // A single refusal rolls back everything and cancels the updates of every set that had
    // changes, including sets whose own changes were accepted.
    if (!refused.isEmpty()) {
        transaction.rollback();
        for (ClientDataSet* set : sets)
            if (!set->log_.empty()) set->cancelUpdates();
        // Reported once the rows are back, as applyUpdates reports them.
        for (const Failure& f : refused)
            reportFailure(f);
        return static_cast<int>(refused.size());
    }
    transaction.commit();
    for (ClientDataSet* set : sets) {
        set->log_.clear();
        set->logged_.clear();
    }
    return 0;
}

}  // namespace zv::ds
