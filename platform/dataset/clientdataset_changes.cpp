// The change log of a client dataset: inserts, edits, posts and deletes,
// applying the log through the provider, and undoing refused changes.
#include <utility>

#include "platform/dataset/clientdataset.h"
#include "platform/dataset/failures.h"
#include "platform/os/error.h"

namespace zv::ds {

void ClientDataSet::requireActive() const {
    if (!active())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
}

void ClientDataSet::requireBrowseRow() const {
    requireActive();
    if (isEmpty()) throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
}

void ClientDataSet::checkBrowseMode() {
    if (state_ != State::Edit && state_ != State::Insert) return;
    if (modified_)
        post();
    else
        cancel();
}

void ClientDataSet::insert() {
    requireActive();
    checkBrowseMode();
    buffer_ = emptyValues();
    state_ = State::Insert;
    modified_ = false;
}

void ClientDataSet::edit() {
    if (state_ == State::Edit || state_ == State::Insert) return;
    requireBrowseRow();
    buffer_ = storedValues(*current_);
    state_ = State::Edit;
    modified_ = false;
}

void ClientDataSet::cancel() {
    if (state_ != State::Edit && state_ != State::Insert) return;
    state_ = State::Browse;
    modified_ = false;
    // Let go of the buffer: clearing a list it shares with the row would
    // allocate a new one of the same capacity.
    buffer_ = QStringList();
    if (isEmpty()) current_ = end_;
}

// The index fields; without an index, the first three columns.
QList<int> ClientDataSet::keyColumns() const {
    if (!index_.isEmpty()) return index_;
    QList<int> columns;
    for (int i = 0; i < std::min<int>(defs_.size(), 3); ++i)
        columns << i;
    return columns;
}

QString ClientDataSet::keyText(const QStringList& values) const {
    QStringList parts;
    for (int i : keyColumns())
        parts << defs_[i].name + QLatin1Char('=') + values.value(i);
    return parts.join(QLatin1Char(' '));
}

void ClientDataSet::logChange(Row* row, Change::Kind kind, const QStringList& before,
                              std::optional<SourceLine> origin) {
    auto found = logged_.find(row->seq);
    if (found == logged_.end()) {
        log_.push_back({Change{kind, storedValues(row), before},
                        kind == Change::Kind::Delete ? nullptr : row, row->seq, std::move(origin)});
        logged_.insert(row->seq, std::prev(log_.end()));
        return;
    }
    LogEntry& entry = *found.value();
    if (kind == Change::Kind::Delete) {
        if (entry.change.kind == Change::Kind::Insert) {
            // Never reached the database: nothing to undo there.
            log_.erase(found.value());
            logged_.erase(found);
            return;
        }
        entry.change.kind = Change::Kind::Delete;
        entry.row = nullptr;
        return;
    }
    // An insert or update not yet applied takes the new values.
    entry.change.values = storedValues(row);
    if (origin) entry.origin = std::move(origin);
}

// Rows kept in memory hold many texts equal to those of the row posted
// before them (codes, flags, dates, places): such a text takes that row's
// copy, so a row costs only the memory of its own texts.
void ClientDataSet::shareTexts(QStringList& values) const {
    const Row* anterior = lastPosted_;
    if (!anterior || !values.isDetached()) return;
    for (int i = 0; i < values.size(); ++i) {
        const QString& velho = stored(anterior, i);
        const QString& atual = std::as_const(values).at(i);
        // A column the previous row holds as NULL gives a null text, which
        // no text that is not empty equals.
        if (!atual.isEmpty() && atual.constData() != velho.constData() && atual == velho)
            values[i] = velho;
    }
}

void ClientDataSet::post() {
    postRow({});
}

void ClientDataSet::post(SourceLine origin) {
    postRow(std::move(origin));
}

void ClientDataSet::postRow(std::optional<SourceLine> origin) {
    if (state_ != State::Edit && state_ != State::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name_));
    for (int i = 0; i < defs_.size(); ++i)
        if (defs_[i].required && buffer_.at(i).isEmpty())
            throw Error(QStringLiteral("Field '%1' must have a value").arg(defs_[i].name));
    if (compactStored_) shareTexts(buffer_);
    // The row takes the buffer's values over; the buffer is left empty.
    if (state_ == State::Insert) {
        Row* row = new Row{std::exchange(buffer_, QStringList()), ++nextSeq_, {}};
        state_ = State::Browse;
        modified_ = false;
        addRow(row);
        lastPosted_ = row;
        logChange(row, Change::Kind::Insert, {}, std::move(origin));
    } else {
        Row* row = *current_;
        const QStringList before = storedValues(row);
        dropRow(current_);
        row->values = std::exchange(buffer_, QStringList());
        row->compact = false;
        row->folded.clear();
        state_ = State::Browse;
        modified_ = false;
        addRow(row);
        lastPosted_ = row;
        logChange(row, Change::Kind::Update, before, std::move(origin));
    }
    if (afterPost) afterPost(*this);
}

void ClientDataSet::remove() {
    if (state_ == State::Insert) {
        cancel();
        return;
    }
    if (state_ == State::Edit) cancel();
    requireBrowseRow();
    Row* row = *current_;
    const Iter following = std::next(current_);
    const bool wasLast = following == end_;
    const Row* nextRow = wasLast ? nullptr : *following;
    logChange(row, Change::Kind::Delete, storedValues(row));
    dropRow(current_);
    if (row == lastPosted_) lastPosted_ = nullptr;
    delete row;
    updateBounds();
    if (isEmpty()) {
        current_ = end_;
        bof_ = eof_ = true;
    } else {
        current_ = wasLast ? std::prev(end_) : rows_.find(const_cast<Row*>(nextRow));
        bof_ = eof_ = false;
    }
    if (afterDelete) afterDelete(*this);
}

int ClientDataSet::applyUpdates() {
    // A modified pending row is posted first; its after-post may apply the
    // log itself, and what it refuses counts here too.
    const int refusedBefore = refused_;
    checkBrowseMode();
    if (log_.empty()) return refused_ - refusedBefore;
    if (!provider_)
        throw Error(QStringLiteral("%1: Missing data provider or data packet").arg(name_));
    QList<const Change*> changes;
    for (const LogEntry& entry : log_)
        changes << &entry.change;
    const QStringList outcome = provider_->apply(defs_, changes);

    // A refused change leaves the log and is undone here, so that the rows
    // show what the database holds and no later apply reports it again.
    std::list<LogEntry> refused;
    QList<Failure> failures;
    int i = 0;
    for (auto it = log_.begin(); it != log_.end(); ++i) {
        logged_.remove(it->seq);
        if (outcome[i].isEmpty()) {
            Row* row = it->row;
            it = log_.erase(it);
            if (row && compactStored_) compactRow(row);
            continue;
        }
        failures << failureOf(*it, outcome[i]);
        const auto next = std::next(it);
        refused.splice(refused.end(), log_, it);
        it = next;
    }
    if (!refused.empty()) undo(refused);
    refused_ += static_cast<int>(failures.size());
    // Reported once the rows are consistent again: a receiver may show a dialog.
    for (const Failure& f : failures)
        reportFailure(f);
    return refused_ - refusedBefore;
}

Failure ClientDataSet::failureOf(const LogEntry& entry, const QString& message) const {
    const Change& c = entry.change;
    const QStringList& values = c.kind == Change::Kind::Delete ? c.original : c.values;
    Failure f{provider_ ? provider_->table() : name_, keyText(values), message, {}, entry.origin};
    for (int i : keyColumns())
        f.keyValues.append({defs_[i].name, values.value(i)});
    return f;
}

void ClientDataSet::reportPending(const QString& message) const {
    for (const LogEntry& entry : log_)
        reportFailure(failureOf(entry, message));
}

// when that row is gone, on the row that now holds its place.
void ClientDataSet::undo(const std::list<LogEntry>& entries) {
    Row* current = active() && !isEmpty() && current_ != rows_.end() ? *current_ : nullptr;
    const QStringList place = current ? storedValues(current) : QStringList();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Change& c = it->change;
        if (c.kind == Change::Kind::Delete) {
            insertRow(new Row{c.original, ++nextSeq_, {}}, rows_.end());
            continue;
        }
        const Iter row = rows_.find(it->row);
        if (row == rows_.end()) continue;
        dropRow(row);
        if (c.kind == Change::Kind::Insert) {
            if (it->row == current) current = nullptr;
            if (it->row == lastPosted_) lastPosted_ = nullptr;
            delete it->row;
        } else {
            it->row->values = c.original;
            it->row->compact = false;
            it->row->folded.clear();
            insertRow(it->row, rows_.end());
        }
    }
    updateBounds();
    if (isEmpty()) {
        current_ = end_;
        bof_ = eof_ = true;
        return;
    }
    if (current && inRange(current)) {
        goTo(rows_.find(current));
        return;
    }
    QStringList key;
    for (int i : index_)
        key << place.value(i);
    Iter it = index_.isEmpty() ? begin_ : rows_.lower_bound(Prefix{&key});
    if (before(it, begin_)) it = begin_;
    goTo(before(it, end_) ? it : std::prev(end_));
}

void ClientDataSet::cancelUpdates() {
    cancelPending();
    std::list<LogEntry> entries;
    entries.swap(log_);
    logged_.clear();
    undo(entries);
    first();
}

}  // namespace zv::ds
