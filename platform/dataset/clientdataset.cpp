// A client dataset: its fields, opening and closing, and the values of the
// current row. Its rows and their order are in clientdataset_order.cpp, the
// change log in clientdataset_changes.cpp.
#include "platform/dataset/clientdataset.h"

#include <atomic>
#include <utility>

#include "platform/os/error.h"

namespace zv::ds {

namespace {

const QString& emptyText() {
    static const QString empty = QLatin1String("");
    return empty;
}

}  // namespace

// ---- fields ----

QString Field::asString() const {
    return owner_->value(index_);
}
const QString& Field::text() const {
    return owner_->text(index_);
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

// ---- construction, open and close ----

ClientDataSet::ClientDataSet(QString name, const QList<FieldDef>& fields, QStringList indexFields)
    : name_(std::move(name)),
      defs_(fields),
      indexNames_(std::move(indexFields)),
      rows_(KeyLess{this}) {
    recentFields_.fill(-1);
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

namespace {

size_t recentSlot(const QString& name) {
    return (static_cast<size_t>(name.size()) * 7 + name.front().unicode() * 3 +
            name.back().unicode()) %
           32;
}

}  // namespace

Field* ClientDataSet::findField(const QString& name) {
    if (name.isEmpty()) return nullptr;
    int& recent = recentFields_[recentSlot(name)];
    if (recent >= 0 && defs_[recent].name == name) return fields_[recent].get();
    // Callers mostly name fields as they are declared, in upper case: only
    // another spelling pays for the conversion.
    auto it = byName_.constFind(name);
    if (it == byName_.constEnd()) it = byName_.constFind(name.toUpper());
    if (it == byName_.constEnd()) return nullptr;
    if (defs_[it.value()].name == name) recent = it.value();
    return fields_[it.value()].get();
}

Field& ClientDataSet::fieldByName(const QString& name) {
    Field* f = findField(name);
    if (!f) throw Error(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

void ClientDataSet::clearRows() {
    static std::atomic<quint64> readings{0};
    reading_ = ++readings;
    ++generation_;
    lastPosted_ = nullptr;
    folds_.clear();
    log_.clear();
    logged_.clear();
    for (Row* r : rows_)
        delete r;
    rows_.clear();
    current_ = begin_ = end_ = rows_.end();
}

std::vector<std::unique_ptr<ClientDataSet::Row>> ClientDataSet::readRows() {
    if (!provider_)
        throw Error(QStringLiteral("%1: Missing data provider or data packet").arg(name_));
    std::vector<std::unique_ptr<Row>> read;
    provider_->load(defs_, [&](const sql::FetchedRow& row, const QList<int>& columns) {
        read.push_back(rowOf(row, columns, read.empty() ? nullptr : read.back().get()));
    });
    return read;
}

void ClientDataSet::loadRows(std::vector<std::unique_ptr<Row>> rows) {
    for (std::unique_ptr<Row>& row : rows)
        rows_.insert(rows_.end(), row.release());
    updateBounds();
}

void ClientDataSet::open() {
    if (active()) return;
    std::vector<std::unique_ptr<Row>> rows = readRows();
    clearRows();
    loadRows(std::move(rows));
    state_ = State::Browse;
    modified_ = false;
    buffer_.clear();
    current_ = begin_;
    bof_ = true;
    eof_ = isEmpty();
}

void ClientDataSet::addRows() {
    requireActive();
    cancel();
    const bool semAtual = isEmpty() || current_ == rows_.end();
    std::vector<std::unique_ptr<Row>> rows = readRows();
    // The rows come in key order: each goes next to the one before.
    Iter hint = rows_.end();
    for (std::unique_ptr<Row>& row : rows)
        hint = std::next(insertRow(row.release(), hint));
    updateBounds();
    if (semAtual) first();
}

bool ClientDataSet::holds(const QStringList& values) const {
    const auto it = rows_.lower_bound(Prefix{&values});
    return it != rows_.end() && comparePrefix(*it, values) == 0;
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
    requireActive();
    if (changeCount() > 0) throw Error(QStringLiteral("Must apply updates before refreshing data"));
    cancelPending();
    QStringList key;
    if (!isEmpty())
        for (int i : index_)
            key << stored(*current_, i);
    std::vector<std::unique_ptr<Row>> rows = readRows();
    clearRows();
    loadRows(std::move(rows));
    if (key.isEmpty() || index_.isEmpty()) {
        current_ = begin_;
        bof_ = true;
        eof_ = isEmpty();
    } else {
        findNearest(key);
    }
}

void ClientDataSet::dropRows() {
    requireActive();
    if (changeCount() > 0) throw Error(QStringLiteral("Must apply updates before dropping rows"));
    cancel();
    clearRows();
    updateBounds();
    current_ = end_;
    bof_ = eof_ = true;
}

// ---- values ----

namespace {

const QString& nullText() {
    static const QString null;
    return null;
}

constexpr int kCompactColumns = 128;

// The bits set in a word (the processor's own instruction is not assumed).
int bitsSet(quint64 x) {
    x = x - ((x >> 1) & 0x5555555555555555ULL);
    x = (x & 0x3333333333333333ULL) + ((x >> 2) & 0x3333333333333333ULL);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return static_cast<int>((x * 0x0101010101010101ULL) >> 56);
}

}  // namespace

const QString& ClientDataSet::storedCompact(const Row* row, int column) {
    if (!present(row, column)) return nullText();
    const int word = column >> 6;
    const quint64 bit = quint64(1) << (column & 63);
    // Keys lead the columns and are never NULL: their places did not move.
    if (word == 0 && (row->present[0] & (bit - 1)) == bit - 1) return row->values.at(column);
    int before = bitsSet(row->present[word] & (bit - 1));
    if (word > 0) before += bitsSet(row->present[0]);
    return row->values.at(before);
}

QStringList ClientDataSet::storedValues(const Row* row) const {
    if (!row->compact) return row->values;
    QStringList values = emptyValues();
    for (int i = 0, k = 0; i < defs_.size(); ++i)
        if (present(row, i)) values[i] = row->values.at(k++);
    return values;
}

QStringList ClientDataSet::emptyValues() const {
    if (spare_.size() == defs_.size()) return std::exchange(spare_, QStringList());
    return QStringList(defs_.size());
}

// The texts move into a list of their own size; the row's full list, left
// with none, is kept for the next insert or edit (emptyValues): a wide row's
// list is thousands of bytes, which the allocator would otherwise give and
// take back once more for every row posted.
void ClientDataSet::compactRow(Row* row) const {
    QStringList& values = row->values;
    if (row->compact || values.size() > kCompactColumns || !values.isDetached()) return;
    std::array<quint64, 2> present{};
    qsizetype textos = 0;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (std::as_const(values).at(i).isNull()) continue;
        present[i >> 6] |= quint64(1) << (i & 63);
        ++textos;
    }
    if (textos == values.size()) return;
    QStringList compacta;
    compacta.reserve(textos);
    for (qsizetype i = 0; i < values.size(); ++i)
        if (present[i >> 6] & (quint64(1) << (i & 63))) compacta.append(std::move(values[i]));
    if (spare_.isEmpty()) spare_ = std::exchange(values, QStringList());
    values = std::move(compacta);
    row->present = present;
    row->compact = true;
}

// A row as read keeps only its texts that are not NULL, as a row the database
// took does (compactRow): every row read stays in memory while the dataset is
// open, and a wide table's rows are mostly NULL. A text equal to that of the
// row read before shares its copy.
std::unique_ptr<ClientDataSet::Row> ClientDataSet::rowOf(const sql::FetchedRow& read,
                                                         const QList<int>& columns,
                                                         const Row* before) {
    auto row = std::make_unique<Row>();
    row->seq = ++nextSeq_;
    const int n = static_cast<int>(defs_.size());
    qsizetype textos = n;
    if (n <= kCompactColumns) {
        textos = 0;
        for (int i = 0; i < n; ++i) {
            if (read.isNull(columns[i])) continue;
            row->present[i >> 6] |= quint64(1) << (i & 63);
            ++textos;
        }
        row->compact = textos < n;
    }
    row->values.reserve(textos);
    for (int i = 0; i < n; ++i)
        if (!row->compact || present(row.get(), i))
            row->values.append(read.text(columns[i], before ? &stored(before, i) : nullptr));
    return row;
}

QString ClientDataSet::value(int index) const {
    return text(index);
}

const QString& ClientDataSet::text(int index) const {
    const QString* v = nullptr;
    if (state_ == State::Edit || state_ == State::Insert)
        v = &buffer_[index];
    else if (active() && !isEmpty() && current_ != rows_.end())
        v = &stored(*current_, index);
    if (!v || v->isNull()) return emptyText();
    return *v;
}

quint64 ClientDataSet::currentRowId() const {
    if (state_ != State::Browse || isEmpty() || current_ == rows_.end()) return 0;
    return (*current_)->seq;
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
    for (int i = 0; i < buffer_.size(); ++i) {
        const QString& a = buffer_[i];
        const QString& b = stored(*current_, i);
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

}  // namespace zv::ds
