// The rows of a client dataset in the order of its index: comparing keys,
// keeping the rows and their case-folded indexes, the visible rows of a
// range, moves, locate and the nearest key.
#include <algorithm>

#include "platform/dataset/clientdataset.h"
#include "platform/os/error.h"

namespace zv::ds {

namespace {

// True when case changes no character, as with digits and punctuation: "00123" gives true, "a1"
// gives false. Empty text gives true, so a missing locate value never forces the case-folded
// search.
bool caseless(const QString& text) {
    for (const QChar c : text)
        if (c.toUpper() != c.toLower()) return false;
    return true;
}

}  // namespace

// ---- ordering ----

namespace {

// The ordinal order of two texts (their UTF-16 code units), as
// QString::compare with case: keys are a few characters long, where a plain
// loop is much cheaper than the library's general comparison.
int ordinal(const QString& a, const QString& b) {
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i)
        if (x[i] != y[i]) return x[i].unicode() < y[i].unicode() ? -1 : 1;
    // When one text begins the other, the shorter sorts first: "AB" before "ABC". A null and an
    // empty string both have size 0, so they compare equal.
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// "dd/mm/yyyy" as "yyyymmdd", so dates order by time.
QString sortableDate(const QString& date) {
    // Text that is not exactly 10 characters long, such as an empty value, is compared as it
    // stands.
    if (date.size() != 10) return date;
    // The characters at 6–9, then 3–4, then 0–1 are joined. The separators are not checked, so any
    // 10-character text is rearranged the same way.
    return date.mid(6, 4) + date.mid(3, 2) + date.left(2);
}

}  // namespace

// Columns whose definition has the date flag compare in their rearranged form. All other columns
// compare ordinally, with case. The column is not range-checked.
int ClientDataSet::compareValues(int column, const QString& a, const QString& b) const {
    if (defs_[column].date) return ordinal(sortableDate(a), sortableDate(b));
    return ordinal(a, b);
}

// Walks the index columns in index order, and the first column that differs decides. With an empty
// index every pair of rows gives 0.
int ClientDataSet::compareKey(const Row* a, const Row* b) const {
    for (int i : index_) {
        const int c = compareValues(i, stored(a, i), stored(b, i));
        if (c != 0) return c;
    }
    return 0;
}

// Compares only the first min(values, index) fields, so fewer values match a whole run of rows; an
// empty list gives 0 for every row. The sign is that of the row against the values.
int ClientDataSet::comparePrefix(const Row* row, const QStringList& values) const {
    const int n = std::min<int>(values.size(), index_.size());
    for (int k = 0; k < n; ++k) {
        const int c = compareValues(index_[k], stored(row, index_[k]), values[k]);
        if (c != 0) return c;
    }
    return 0;
}

// Builds the row's case-folded key on first request and keeps it in the row, so every later
// comparison reuses it. With an empty index the list stays empty.
const QStringList& ClientDataSet::foldedKey(Row* row) const {
    if (row->folded.isEmpty() && !index_.isEmpty())
        for (int i : index_)
            row->folded << stored(row, i).toCaseFolded();
    return row->folded;
}

// Compares the first count folded fields ordinally. The cached key has one entry per index field,
// so count must not exceed the index size.
int ClientDataSet::compareFolded(const Row* row, const QStringList& folded, int count) const {
    const QStringList& key = foldedKey(const_cast<Row*>(row));
    for (int k = 0; k < count; ++k) {
        const int c = ordinal(key[k], folded[k]);
        if (c != 0) return c;
    }
    return 0;
}

bool ClientDataSet::KeyLess::operator()(const Row* a, const Row* b) const {
    const int c = ds->compareKey(a, b);
    // Equal keys are ordered by seq, so rows with the same key still have distinct, fixed places,
    // and find can reach one exact row.
    return c != 0 ? c < 0 : a->seq < b->seq;
}
// This form and the next let lower_bound and upper_bound search by a partial key without building
// a row. Rows whose leading fields equal the prefix count as equivalent to it.
bool ClientDataSet::KeyLess::operator()(const Row* a, const Prefix& p) const {
    return ds->comparePrefix(a, *p.values) < 0;
}
bool ClientDataSet::KeyLess::operator()(const Prefix& p, const Row* b) const {
    return ds->comparePrefix(b, *p.values) > 0;
}

bool ClientDataSet::FoldLess::operator()(const Row* a, const Row* b) const {
    const int c = ds->compareFolded(a, ds->foldedKey(const_cast<Row*>(b)), count);
    // Ties on the folded fields fall back to the full key and seq order, so each row has a single
    // place in a fold index.
    return c != 0 ? c < 0 : KeyLess{ds}(a, b);
}
bool ClientDataSet::FoldLess::operator()(const Row* a, const Prefix& p) const {
    // The prefix values must already be case-folded and number at least count.
    return ds->compareFolded(a, *p.values, count) < 0;
}
bool ClientDataSet::FoldLess::operator()(const Prefix& p, const Row* b) const {
    return ds->compareFolded(b, *p.values, count) > 0;
}

// ---- keeping the rows ----

ClientDataSet::Iter ClientDataSet::insertRow(Row* row, Iter hint) {
    // Bumping the generation makes rowAt and recNo drop their remembered position.
    ++generation_;
    const Iter it = rows_.insert(hint, row);
    // Every fold index built so far takes the row as well, so each one holds exactly the rows of
    // rows_.
    for (auto& [count, fold] : folds_)
        fold.insert(row);
    return it;
}

void ClientDataSet::addRow(Row* row) {
    const Iter it = insertRow(row, rows_.end());
    // The new row may fall inside the range, so the visible bounds are recomputed before it is
    // tested.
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
        // equal_range narrows the search to the entries ordered like this row, and the pointer
        // test erases only this row's own entry.
        auto range = fold.equal_range(row);
        for (auto f = range.first; f != range.second; ++f)
            if (*f == row) {
                fold.erase(f);
                break;
            }
    }
    rows_.erase(it);
}

// ---- visible rows and moves ----

bool ClientDataSet::before(Iter a, Iter b) const {
    // The end position counts as after every row: before(end, x) is false, and before(x, end) is
    // true for any real row.
    if (a == rows_.end()) return false;
    if (b == rows_.end()) return true;
    return KeyLess{this}(*a, *b);
}

bool ClientDataSet::inRange(const Row* row) const {
    if (!ranged_) return true;
    // Both bounds are inclusive on the fields they give. An empty bound gives 0, so it admits
    // every row.
    return comparePrefix(row, rangeLow_) >= 0 && comparePrefix(row, rangeHigh_) <= 0;
}

void ClientDataSet::updateBounds() {
    ++generation_;
    if (ranged_) {
        // The first row whose prefix is at or above low, and the first whose prefix is past high.
        // With index (A,B) and low = high = ["1"], every row with A=1 shows.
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
    // A range is counted by walking it, which is linear in its size; without a range, the
    // container size is used.
    return ranged_ ? static_cast<int>(
                         std::distance(Rows::const_iterator(begin_), Rows::const_iterator(end_)))
                   : static_cast<int>(rows_.size());
}

bool ClientDataSet::isEmpty() const {
    // Tests the visible bounds only, not whether the dataset is active.
    return begin_ == end_;
}

void ClientDataSet::goTo(Iter it) {
    current_ = it;
    bof_ = eof_ = false;
}

void ClientDataSet::cancelPending() {
    // A pending edit or insert is discarded before any move, so no move ever carries an unposted
    // row to another place.
    if (state_ == State::Edit || state_ == State::Insert) cancel();
}

void ClientDataSet::first() {
    cancelPending();
    current_ = begin_;
    // bof is true even when rows exist, while eof is true only when no row is visible.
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
    // On the last visible row, next only sets eof and leaves the current row in place.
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
    // On the first visible row, prior only sets bof and stays.
    if (current_ == begin_) {
        bof_ = true;
        return;
    }
    goTo(std::prev(current_));
}

// A fold index is kept per field count, because FoldLess compares only that many fields. It is
// filled from every row on first request and then kept in step by insertRow and dropRow.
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
    requireActive();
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
    // Missing values are padded with null strings, which compare equal to empty stored values.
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
            // The first row with a matching prefix that also lies within the range wins, in key
            // order.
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
                // The fold entry is mapped back to rows_ through find, which, with seq breaking
                // ties, reaches this exact row.
                goTo(rows_.find(*it));
                return true;
            }
        return false;
    }
    // Compares the located fields from position from onward, without case.
    const auto matches = [&](const Row* row, int from) {
        for (int k = from; k < columns.size(); ++k)
            if (QString::compare(stored(row, columns[k]), wanted[k], Qt::CaseInsensitive) != 0)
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
    // Case-sensitive ordinal search would miss case variants, so leading values with letters fall
    // through to the full walk.
    if (lead > 0 && std::all_of(leading.begin(), leading.end(), caseless)) {
        for (Iter it = rows_.lower_bound(Prefix{&leading});
             it != rows_.end() && comparePrefix(*it, leading) == 0; ++it)
            if (inRange(*it) && matches(*it, lead)) {
                goTo(it);
                return true;
            }
        return false;
    }

    // Walks only the visible rows in key order, so the range needs no separate test here.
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
    // Example: values above every key land past end_, so the last visible row becomes current with
    // eof set.
    Iter it = rows_.lower_bound(Prefix{&values});
    // Values below the range's low bound start at its first row.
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
    // Each range change repositions on the first visible row.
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

}  // namespace zv::ds
