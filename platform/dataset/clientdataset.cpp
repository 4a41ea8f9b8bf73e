#include "platform/dataset/clientdataset.h"

#include <algorithm>

#include "platform/dataset/failures.h"
#include "platform/os/error.h"

namespace zv::ds {

namespace {

bool caseless(const QString& text) {
    for (const QChar c : text)
        if (c.toUpper() != c.toLower()) return false;
    return true;
}

const QString& emptyText() {
    static const QString empty = QLatin1String("");
    return empty;
}

}  // namespace

// ---- fields ----

QString Field::asString() const {
    return owner_->value(index_);
}
void Field::setAsString(const QString& value) {
    owner_->setValue(index_, value);
}
bool Field::isNull() const {
    return asString().isEmpty();
}

QVariant Field::value() const {
    const QString text = asString();
    return text.isEmpty() ? QVariant() : QVariant(text);
}

void Field::setValue(const QVariant& value) {
    setAsString(value.isNull() ? QString() : value.toString());
}

// ---- ordering ----

namespace {

// "dd/mm/yyyy" as "yyyymmdd", so dates order by time.
QString sortableDate(const QString& date) {
    if (date.size() != 10) return date;
    return date.mid(6, 4) + date.mid(3, 2) + date.left(2);
}

}  // namespace

int ClientDataSet::compareValues(int column, const QString& a, const QString& b) const {
    if (defs_[column].date)
        return QString::compare(sortableDate(a), sortableDate(b), Qt::CaseSensitive);
    return QString::compare(a, b, Qt::CaseSensitive);
}

int ClientDataSet::compareKey(const Row* a, const Row* b) const {
    for (int i : index_) {
        const int c = compareValues(i, a->values[i], b->values[i]);
        if (c != 0) return c;
    }
    return 0;
}

int ClientDataSet::comparePrefix(const Row* row, const QStringList& values) const {
    const int n = std::min<int>(values.size(), index_.size());
    for (int k = 0; k < n; ++k) {
        const int c = compareValues(index_[k], row->values[index_[k]], values[k]);
        if (c != 0) return c;
    }
    return 0;
}

const QStringList& ClientDataSet::foldedKey(Row* row) const {
    if (row->folded.isEmpty() && !index_.isEmpty())
        for (int i : index_)
            row->folded << row->values[i].toCaseFolded();
    return row->folded;
}

int ClientDataSet::compareFolded(const Row* row, const QStringList& folded, int count) const {
    const QStringList& key = foldedKey(const_cast<Row*>(row));
    for (int k = 0; k < count; ++k) {
        const int c = QString::compare(key[k], folded[k], Qt::CaseSensitive);
        if (c != 0) return c;
    }
    return 0;
}

bool ClientDataSet::KeyLess::operator()(const Row* a, const Row* b) const {
    const int c = ds->compareKey(a, b);
    return c != 0 ? c < 0 : a->seq < b->seq;
}
bool ClientDataSet::KeyLess::operator()(const Row* a, const Prefix& p) const {
    return ds->comparePrefix(a, *p.values) < 0;
}
bool ClientDataSet::KeyLess::operator()(const Prefix& p, const Row* b) const {
    return ds->comparePrefix(b, *p.values) > 0;
}

bool ClientDataSet::FoldLess::operator()(const Row* a, const Row* b) const {
    const int c = ds->compareFolded(a, ds->foldedKey(const_cast<Row*>(b)), count);
    return c != 0 ? c < 0 : KeyLess{ds}(a, b);
}
bool ClientDataSet::FoldLess::operator()(const Row* a, const Prefix& p) const {
    return ds->compareFolded(a, *p.values, count) < 0;
}
bool ClientDataSet::FoldLess::operator()(const Prefix& p, const Row* b) const {
    return ds->compareFolded(b, *p.values, count) > 0;
}

// ---- construction, open and close ----

ClientDataSet::ClientDataSet(QString name, const QList<FieldDef>& fields, QStringList indexFields)
    : name_(std::move(name)),
      defs_(fields),
      indexNames_(std::move(indexFields)),
      rows_(KeyLess{this}) {
    for (int i = 0; i < defs_.size(); ++i) {
        fields_.push_back(std::unique_ptr<Field>(new Field(this, i, defs_[i])));
        byName_.insert(defs_[i].name.toUpper(), i);
    }
    for (const QString& n : indexNames_)
        index_ << fieldByName(n).index();
    current_ = begin_ = end_ = rows_.end();
}

ClientDataSet::~ClientDataSet() {
    clearRows();
}

Field* ClientDataSet::findField(const QString& name) {
    // Callers mostly name fields as they are declared, in upper case: only
    // another spelling pays for the conversion.
    auto it = byName_.constFind(name);
    if (it == byName_.constEnd()) it = byName_.constFind(name.toUpper());
    return it == byName_.constEnd() ? nullptr : fields_[it.value()].get();
}

Field& ClientDataSet::fieldByName(const QString& name) {
    Field* f = findField(name);
    if (!f) throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

void ClientDataSet::clearRows() {
    ++generation_;
    folds_.clear();
    log_.clear();
    logged_.clear();
    for (Row* r : rows_)
        delete r;
    rows_.clear();
    current_ = begin_ = end_ = rows_.end();
}

void ClientDataSet::loadRows(const QList<QStringList>& rows) {
    for (const QStringList& values : rows)
        rows_.insert(rows_.end(), new Row{values, ++nextSeq_, {}});
    updateBounds();
}

void ClientDataSet::open() {
    if (active()) return;
    if (!provider_)
        throw Error(QStringLiteral("%1: Missing data provider or data packet").arg(name_));
    const QList<QStringList> rows = provider_->load(defs_);
    clearRows();
    loadRows(rows);
    state_ = State::Browse;
    modified_ = false;
    buffer_.clear();
    current_ = begin_;
    bof_ = true;
    eof_ = isEmpty();
}

void ClientDataSet::close() {
    clearRows();
    ranged_ = false;
    rangeLow_.clear();
    rangeHigh_.clear();
    state_ = State::Inactive;
    modified_ = false;
    buffer_.clear();
    bof_ = eof_ = true;
}

void ClientDataSet::refresh() {
    if (!active())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
    if (changeCount() > 0) throw Error(QStringLiteral("Must apply updates before refreshing data"));
    cancelPending();
    QStringList key;
    if (!isEmpty())
        for (int i : index_)
            key << (*current_)->values[i];
    const QList<QStringList> rows = provider_->load(defs_);
    clearRows();
    loadRows(rows);
    if (key.isEmpty() || index_.isEmpty()) {
        current_ = begin_;
        bof_ = true;
        eof_ = isEmpty();
    } else {
        findNearest(key);
    }
}

void ClientDataSet::dropRows() {
    if (!active())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
    if (changeCount() > 0) throw Error(QStringLiteral("Must apply updates before dropping rows"));
    cancel();
    clearRows();
    updateBounds();
    current_ = end_;
    bof_ = eof_ = true;
}

// ---- visible rows and moves ----

bool ClientDataSet::before(Iter a, Iter b) const {
    if (a == rows_.end()) return false;
    if (b == rows_.end()) return true;
    return KeyLess{this}(*a, *b);
}

bool ClientDataSet::inRange(const Row* row) const {
    if (!ranged_) return true;
    return comparePrefix(row, rangeLow_) >= 0 && comparePrefix(row, rangeHigh_) <= 0;
}

void ClientDataSet::updateBounds() {
    ++generation_;
    if (ranged_) {
        begin_ = rows_.lower_bound(Prefix{&rangeLow_});
        end_ = rows_.upper_bound(Prefix{&rangeHigh_});
        if (!before(begin_, end_)) end_ = begin_;  // an empty or inverted range shows no row
    } else {
        begin_ = rows_.begin();
        end_ = rows_.end();
    }
}

int ClientDataSet::recordCount() const {
    if (!active()) return 0;
    return ranged_ ? static_cast<int>(
                         std::distance(Rows::const_iterator(begin_), Rows::const_iterator(end_)))
                   : static_cast<int>(rows_.size());
}

bool ClientDataSet::isEmpty() const {
    return begin_ == end_;
}

void ClientDataSet::goTo(Iter it) {
    current_ = it;
    bof_ = eof_ = false;
}

void ClientDataSet::cancelPending() {
    if (state_ == State::Edit || state_ == State::Insert) cancel();
}

void ClientDataSet::first() {
    cancelPending();
    current_ = begin_;
    bof_ = true;
    eof_ = isEmpty();
}

void ClientDataSet::last() {
    cancelPending();
    if (isEmpty()) {
        current_ = end_;
        bof_ = eof_ = true;
        return;
    }
    current_ = std::prev(end_);
    eof_ = true;
    bof_ = false;
}

void ClientDataSet::next() {
    cancelPending();
    if (isEmpty()) {
        bof_ = eof_ = true;
        return;
    }
    if (std::next(current_) == end_) {
        eof_ = true;
        return;
    }
    goTo(std::next(current_));
}

void ClientDataSet::prior() {
    cancelPending();
    if (isEmpty()) {
        bof_ = eof_ = true;
        return;
    }
    if (current_ == begin_) {
        bof_ = true;
        return;
    }
    goTo(std::prev(current_));
}

std::multiset<ClientDataSet::Row*, ClientDataSet::FoldLess>& ClientDataSet::foldIndex(int count) {
    auto it = folds_.find(count);
    if (it == folds_.end()) {
        it = folds_.emplace(count, std::multiset<Row*, FoldLess>(FoldLess{this, count})).first;
        for (Row* r : rows_)
            it->second.insert(r);
    }
    return it->second;
}

bool ClientDataSet::locate(const QString& fieldNames, const QStringList& values) {
    cancelPending();
    if (!active())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
    // A dataset is located on the same few field lists again and again.
    if (fieldNames != locateNames_) {
        QList<int> columns;
        for (const QString& n : fieldNames.split(QLatin1Char(';')))
            columns << fieldByName(n.trimmed()).index();
        locateColumns_ = columns;
        locateNames_ = fieldNames;
    }
    const QList<int> columns = locateColumns_;
    QStringList wanted = values;
    while (wanted.size() < columns.size())
        wanted << QString();

    // Leading index fields: search the index. Values without letters compare
    // the same with or without case, so the ordinal index serves them.
    bool onIndex = columns.size() <= index_.size();
    for (int k = 0; onIndex && k < columns.size(); ++k)
        onIndex = columns[k] == index_[k];
    if (onIndex) {
        const int count = static_cast<int>(columns.size());
        bool plain = true;
        for (const QString& v : wanted)
            plain = plain && caseless(v);
        if (plain) {
            Iter it = rows_.lower_bound(Prefix{&wanted});
            for (; it != rows_.end() && comparePrefix(*it, wanted) == 0; ++it)
                if (inRange(*it)) {
                    goTo(it);
                    return true;
                }
            return false;
        }
        QStringList folded;
        for (const QString& v : wanted)
            folded << v.toCaseFolded();
        auto& fold = foldIndex(count);
        for (auto it = fold.lower_bound(Prefix{&folded});
             it != fold.end() && compareFolded(*it, folded, count) == 0; ++it)
            if (inRange(*it)) {
                goTo(rows_.find(*it));
                return true;
            }
        return false;
    }
    const auto matches = [&](const Row* row, int from) {
        for (int k = from; k < columns.size(); ++k)
            if (QString::compare(row->values[columns[k]], wanted[k], Qt::CaseInsensitive) != 0)
                return false;
        return true;
    };

    // Leading index fields followed by others: the index narrows the search
    // to the rows of the leading values (in key order, as the walk below
    // would meet them), and only those rows compare the other fields.
    int lead = 0;
    while (lead < columns.size() && lead < index_.size() && columns[lead] == index_[lead])
        ++lead;
    const QStringList leading = wanted.mid(0, lead);
    if (lead > 0 && std::all_of(leading.begin(), leading.end(), caseless)) {
        for (Iter it = rows_.lower_bound(Prefix{&leading});
             it != rows_.end() && comparePrefix(*it, leading) == 0; ++it)
            if (inRange(*it) && matches(*it, lead)) {
                goTo(it);
                return true;
            }
        return false;
    }

    for (Iter it = begin_; it != end_; ++it) {
        if (matches(*it, 0)) {
            goTo(it);
            return true;
        }
    }
    return false;
}

void ClientDataSet::findNearest(const QStringList& values) {
    cancelPending();
    if (isEmpty()) {
        current_ = end_;
        bof_ = eof_ = true;
        return;
    }
    Iter it = rows_.lower_bound(Prefix{&values});
    if (before(it, begin_)) it = begin_;
    if (!before(it, end_)) {
        current_ = std::prev(end_);
        bof_ = false;
        eof_ = true;
        return;
    }
    goTo(it);
}

void ClientDataSet::setRange(const QStringList& low, const QStringList& high) {
    cancelPending();
    ranged_ = true;
    rangeLow_ = low;
    rangeHigh_ = high;
    updateBounds();
    first();
}

void ClientDataSet::cancelRange() {
    cancelPending();
    ranged_ = false;
    rangeLow_.clear();
    rangeHigh_.clear();
    updateBounds();
    first();
}

// ---- values ----

QString ClientDataSet::value(int index) const {
    const QString* v = nullptr;
    if (state_ == State::Edit || state_ == State::Insert)
        v = &buffer_[index];
    else if (active() && !isEmpty() && current_ != rows_.end())
        v = &(*current_)->values[index];
    if (!v || v->isNull()) return emptyText();
    return *v;
}

void ClientDataSet::setValue(int index, const QString& value) {
    if (state_ != State::Edit && state_ != State::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name_));
    QString& slot = buffer_[index];
    const qsizetype width = defs_[index].width;
    slot = width >= 0 && value.size() > width ? value.left(width) : value;
    if (slot.isEmpty()) slot = QString();
    modified_ = true;
}

bool ClientDataSet::differsFromStored() const {
    if (state_ == State::Insert) return modified_;
    if (state_ != State::Edit || !modified_) return false;
    const QStringList& stored = (*current_)->values;
    for (int i = 0; i < buffer_.size(); ++i) {
        const QString& a = buffer_[i];
        const QString& b = stored[i];
        if (a.isEmpty() != b.isEmpty() || (!a.isEmpty() && compareValues(i, a, b) != 0))
            return true;
    }
    return false;
}

QStringList ClientDataSet::currentValues() const {
    QStringList values;
    for (int i = 0; i < defs_.size(); ++i)
        values << value(i);
    return values;
}

// ---- changes ----

void ClientDataSet::requireBrowseRow() const {
    if (!active())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
    if (isEmpty())
        throw Error(QStringLiteral("Cannot perform this operation on an empty dataset"));
}

void ClientDataSet::checkBrowseMode() {
    if (state_ != State::Edit && state_ != State::Insert) return;
    if (modified_)
        post();
    else
        cancel();
}

void ClientDataSet::insert() {
    if (!active())
        throw Error(
            QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(name_));
    checkBrowseMode();
    buffer_ = QStringList(defs_.size());
    state_ = State::Insert;
    modified_ = false;
}

void ClientDataSet::edit() {
    if (state_ == State::Edit || state_ == State::Insert) return;
    requireBrowseRow();
    buffer_ = (*current_)->values;
    state_ = State::Edit;
    modified_ = false;
}

void ClientDataSet::cancel() {
    if (state_ != State::Edit && state_ != State::Insert) return;
    state_ = State::Browse;
    modified_ = false;
    buffer_.clear();
    if (isEmpty()) current_ = end_;
}

void ClientDataSet::addRow(Row* row) {
    const Iter it = insertRow(row);
    updateBounds();
    if (inRange(row))
        goTo(it);
    else
        first();
}

void ClientDataSet::dropRow(Iter it) {
    ++generation_;
    Row* row = *it;
    for (auto& [count, fold] : folds_) {
        auto range = fold.equal_range(row);
        for (auto f = range.first; f != range.second; ++f)
            if (*f == row) {
                fold.erase(f);
                break;
            }
    }
    rows_.erase(it);
}

QString ClientDataSet::keyText(const QStringList& values) const {
    QStringList parts;
    const QList<int> columns = index_.isEmpty() ? QList<int>() : index_;
    for (int i : columns)
        parts << defs_[i].name + QLatin1Char('=') + values.value(i);
    if (parts.isEmpty())
        for (int i = 0; i < std::min<int>(defs_.size(), 3); ++i)
            parts << defs_[i].name + QLatin1Char('=') + values.value(i);
    return parts.join(QLatin1Char(' '));
}

void ClientDataSet::logChange(Row* row, Change::Kind kind, const QStringList& before) {
    auto found = logged_.find(row->seq);
    if (found == logged_.end()) {
        log_.push_back({Change{kind, row->values, before},
                        kind == Change::Kind::Delete ? nullptr : row, row->seq});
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
    entry.change.values = row->values;  // an insert or update not yet applied takes the new values
}

void ClientDataSet::post() {
    if (state_ != State::Edit && state_ != State::Insert)
        throw Error(QStringLiteral("%1: Dataset not in edit or insert mode").arg(name_));
    for (int i = 0; i < defs_.size(); ++i)
        if (defs_[i].required && buffer_[i].isEmpty())
            throw Error(QStringLiteral("Field '%1' must have a value").arg(defs_[i].name));
    if (state_ == State::Insert) {
        Row* row = new Row{buffer_, ++nextSeq_, {}};
        state_ = State::Browse;
        modified_ = false;
        buffer_.clear();
        addRow(row);
        logChange(row, Change::Kind::Insert, {});
    } else {
        Row* row = *current_;
        const QStringList before = row->values;
        dropRow(current_);
        row->values = buffer_;
        row->folded.clear();
        state_ = State::Browse;
        modified_ = false;
        buffer_.clear();
        addRow(row);
        logChange(row, Change::Kind::Update, before);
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
    logChange(row, Change::Kind::Delete, row->values);
    dropRow(current_);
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
            it = log_.erase(it);
            continue;
        }
        failures << failureOf(it->change, outcome[i]);
        const auto next = std::next(it);
        refused.splice(refused.end(), log_, it);
        it = next;
    }
    if (!refused.empty()) undo(refused);
    refused_ += static_cast<int>(failures.size());
    // Reported once the rows are consistent again: a sink may show a dialog.
    for (const Failure& f : failures)
        reportFailure(f);
    return refused_ - refusedBefore;
}

Failure ClientDataSet::failureOf(const Change& c, const QString& message) const {
    return {provider_ ? provider_->table() : name_,
            keyText(c.kind == Change::Kind::Delete ? c.original : c.values), message};
}

void ClientDataSet::reportPending(const QString& message) const {
    for (const LogEntry& entry : log_)
        reportFailure(failureOf(entry.change, message));
}

ClientDataSet::Iter ClientDataSet::insertRow(Row* row) {
    ++generation_;
    const Iter it = rows_.insert(row).first;
    for (auto& [count, fold] : folds_)
        fold.insert(row);
    return it;
}

// Takes back the changes, the latest first, and stays on the current row;
// when that row is gone, on the row that now holds its place.
void ClientDataSet::undo(const std::list<LogEntry>& entries) {
    Row* current = active() && !isEmpty() && current_ != rows_.end() ? *current_ : nullptr;
    const QStringList place = current ? current->values : QStringList();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        const Change& c = it->change;
        if (c.kind == Change::Kind::Delete) {
            insertRow(new Row{c.original, ++nextSeq_, {}});
            continue;
        }
        const Iter row = rows_.find(it->row);
        if (row == rows_.end()) continue;
        dropRow(row);
        if (c.kind == Change::Kind::Insert) {
            if (it->row == current) current = nullptr;
            delete it->row;
        } else {
            it->row->values = c.original;
            it->row->folded.clear();
            insertRow(it->row);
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
