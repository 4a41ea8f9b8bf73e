#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <vector>

#include "platform/dataset/failures.h"
#include "platform/dataset/provider.h"

namespace zv::ds {

struct FieldDef {
    QString name;
    int width = 20;
    bool required = false;
    bool date = false;  // a date, "dd/mm/yyyy" as text
};

class ClientDataSet;

// A field of the current row. Values are text: an empty text is NULL and
// NULL reads as empty; a write keeps at most the field's width.
class Field {
  public:
    const QString& fieldName() const { return def_.name; }
    int size() const { return def_.width; }
    bool required() const { return def_.required; }
    bool isDate() const { return def_.date; }
    int index() const { return index_; }

    QString asString() const;
    // The same text without a copy, for a caller that reads it at once: it
    // stays valid only until the dataset moves, its row is written or its
    // changes are applied (a row the database took is kept smaller).
    const QString& text() const;
    void setAsString(const QString& value);
    bool isNull() const;
    void clear() { setAsString(QString()); }
    QVariant value() const;
    void setValue(const QVariant& value);

    // How grids show the field.
    Qt::Alignment alignment = Qt::AlignLeft;
    bool visible = true;

  private:
    friend class ClientDataSet;
    Field(ClientDataSet* owner, int index, FieldDef def)
        : owner_(owner), index_(index), def_(std::move(def)) {}
    ClientDataSet* owner_;
    int index_;
    FieldDef def_;
};

enum class State { Inactive, Browse, Edit, Insert };

// The rows of a provider's query in memory, in the order of the index fields
// (ordinal comparison; load order when there is no index), with a current
// row, a state, a modified flag and a change log that the provider applies.
class ClientDataSet {
  public:
    ClientDataSet(QString name, const QList<FieldDef>& fields, QStringList indexFields = {});
    ~ClientDataSet();
    ClientDataSet(const ClientDataSet&) = delete;
    ClientDataSet& operator=(const ClientDataSet&) = delete;

    const QString& name() const { return name_; }
    void setProvider(Provider* provider) { provider_ = provider; }
    // Rows the database took are kept small: without their NULL columns and
    // sharing the texts equal to those of the row posted before. Worth it
    // where posted rows stay in memory for the dataset's life; a dataset
    // that lets its rows go after each batch would only pay for it.
    void setCompactStored(bool compact) { compactStored_ = compact; }
    Provider* provider() const { return provider_; }
    const QStringList& indexFields() const { return indexNames_; }

    void open();
    void close();
    void refresh();  // reads the rows again, staying on the same key where it can
    // Lets go of every row in memory without reading the database again: a
    // view that only adds rows drops those a batch wrote and stays open on its
    // selection. A pending edit or insert is cancelled; changes not yet
    // applied refuse it.
    void dropRows();
    // Reads the provider's rows and adds them to those in memory, each in its
    // key position: a view that gathers several selections reads each once.
    // The rows already there stay as they are, with their logged changes, and
    // so does the current row (the first one when there was none); a pending
    // edit or insert is cancelled. The caller sees that no row read is there already.
    void addRows();
    // Whether a row's leading index fields equal the values (a range aside).
    bool holds(const QStringList& values) const;
    // Names the rows as read: another open, refresh, close or drop of the rows
    // gives another number (no dataset ever had it); rows added keep it.
    quint64 reading() const { return reading_; }
    bool active() const { return state_ != State::Inactive; }
    State state() const { return state_; }
    bool modified() const { return modified_; }
    // Whether the pending row holds values other than those stored: an edit
    // that left a field other than the row had it (a field written and
    // written back is no change, though it sets the modified flag); a new
    // row that had any field written. False in browse state.
    bool differsFromStored() const;

    int recordCount() const;
    bool isEmpty() const;
    bool bof() const { return bof_; }
    bool eof() const { return eof_; }

    // Moves, locates, nearest-key searches and ranges cancel a pending edit or insert.
    void first();
    void last();
    void next();
    void prior();
    // The first row whose fields (names joined by ";") equal the values,
    // compared without regard to case; the current row stays when none does.
    bool locate(const QString& fieldNames, const QStringList& values);
    // The first row whose leading index fields are not below the values; the
    // last row, with eof set, when every row is below.
    void findNearest(const QStringList& values);
    // Only the rows whose leading index fields lie between the two (both included).
    void setRange(const QStringList& low, const QStringList& high);
    void cancelRange();

    void insert();  // posts a modified pending row first, cancels an unmodified one
    void edit();
    void post();
    // Posts and attaches the line the row came from to its pending change: a
    // refusal of that change carries it back (Failure::origin).
    void post(SourceLine origin);
    void cancel();
    void remove();
    void checkBrowseMode();

    int changeCount() const { return static_cast<int>(log_.size()); }
    // Changes refused since the dataset was made: a caller compares the
    // count before and after a post to learn whether the database took it.
    int refusedCount() const { return refused_; }
    // Applies the change log with no error limit and answers the number of
    // changes refused. Each refused change is reported once (to the
    // FailureReceiver in place) and undone, so the rows show what the database
    // holds (an insert goes, an update takes its stored values back, a delete
    // comes back); the current row stays where it can.
    // A failure of the database itself is raised with the log left whole.
    int applyUpdates();
    // Reports every change still in the log as refused, with the message.
    void reportPending(const QString& message) const;
    void cancelUpdates();  // undoes every logged change

    // Several change logs applied as one, in one transaction on the connection
    // they share: either every change reaches the database, or, when it
    // refuses any, none does; then every dataset drops its changes and shows
    // what the database holds. Each refused change is reported as
    // applyUpdates reports it, once the rows are back; a caller that tells
    // what the refusal means itself keeps them in a FailureReceiver of its
    // own. Answers the number of changes refused (0: all applied).
    static int applyTogether(const QList<ClientDataSet*>& sets);

    // The visible rows by position (0 first), as grids reach them.
    int recNo() const;          // the current row's position; -1 when there is none
    void moveTo(int position);  // a move: cancels a pending edit or insert
    QString valueAt(int position, int index) const;

    std::function<void(ClientDataSet&)> afterPost;
    std::function<void(ClientDataSet&)> afterDelete;

    int fieldCount() const { return static_cast<int>(fields_.size()); }
    Field& field(int index) { return *fields_[index]; }
    Field& fieldByName(const QString& name);  // raises "Field '%s' not found"
    Field* findField(const QString& name);
    const QList<FieldDef>& fieldDefs() const { return defs_; }

    QString value(int index) const;
    // The same without a copy: valid until the dataset moves, is written or
    // applies its changes.
    const QString& text(int index) const;
    void setValue(int index, const QString& value);
    QStringList currentValues() const;
    // A number that names the current row as long as the dataset lives (no
    // other row ever has it; a row read again gets a new one); 0 when no
    // row is current or a pending edit or insert changes what it holds.
    quint64 currentRowId() const;

  private:
    struct Row {
        // Every column's text; once the database has the row, only the
        // texts that are not NULL (see compact).
        QStringList values;
        quint64 seq;
        QStringList folded;  // index fields without regard to case, made when first needed
        bool compact = false;
        std::array<quint64, 2> present{};  // compact: the columns that hold a text
    };
    // A search for rows whose leading index fields equal (or follow) the values.
    struct Prefix {
        const QStringList* values;
    };
    struct KeyLess {
        using is_transparent = void;
        const ClientDataSet* ds;
        bool operator()(const Row* a, const Row* b) const;
        bool operator()(const Row* a, const Prefix& p) const;
        bool operator()(const Prefix& p, const Row* b) const;
    };
    struct FoldLess {
        using is_transparent = void;
        const ClientDataSet* ds;
        int count;
        bool operator()(const Row* a, const Row* b) const;
        bool operator()(const Row* a, const Prefix& p) const;
        bool operator()(const Prefix& p, const Row* b) const;
    };
    using Rows = std::set<Row*, KeyLess>;
    using Iter = Rows::iterator;
    struct LogEntry {
        Change change;
        Row* row;  // null once deleted
        quint64 seq;
        std::optional<SourceLine> origin;  // what the poster attached (Failure::origin)
    };

    // The text of a stored row's column (a null text for NULL), and all of them.
    static const QString& stored(const Row* row, int column) {
        return row->compact ? storedCompact(row, column) : row->values.at(column);
    }
    static const QString& storedCompact(const Row* row, int column);
    // Whether a compact row holds a text for the column.
    static bool present(const Row* row, int column) {
        return row->present[column >> 6] & (quint64(1) << (column & 63));
    }
    QStringList storedValues(const Row* row) const;
    // One null text per field, for a new buffer.
    QStringList emptyValues() const;
    // A row the database has keeps only its texts that are not NULL: rows
    // stay in memory for the dataset's life, and a wide table's rows are
    // mostly NULL.
    void compactRow(Row* row) const;
    int compareValues(int column, const QString& a, const QString& b) const;  // dates by time
    int compareKey(const Row* a, const Row* b) const;
    int comparePrefix(const Row* row, const QStringList& values) const;
    int compareFolded(const Row* row, const QStringList& folded, int count) const;
    const QStringList& foldedKey(Row* row) const;
    void clearRows();
    // The provider's rows, read into rows not yet among the dataset's.
    std::vector<std::unique_ptr<Row>> readRows();
    // A row as read (`columns[i]`: the column of field i); `before` is the row
    // read before it.
    std::unique_ptr<Row> rowOf(const sql::FetchedRow& read, const QList<int>& columns,
                               const Row* before);
    // Takes the rows read as the dataset's, in the order read.
    void loadRows(std::vector<std::unique_ptr<Row>> rows);
    void updateBounds();
    void cancelPending();
    void requireActive() const;
    void requireBrowseRow() const;
    void addRow(Row* row);
    void dropRow(Iter it);
    void postRow(std::optional<SourceLine> origin);
    void logChange(Row* row, Change::Kind kind, const QStringList& before,
                   std::optional<SourceLine> origin = {});
    QList<int> keyColumns() const;
    void shareTexts(QStringList& values) const;
    QString keyText(const QStringList& values) const;
    Failure failureOf(const LogEntry& entry, const QString& message) const;
    // Into the rows and the case-folded indexes; hint: the row it most likely
    // goes before (rows_.end() when nothing is known).
    Iter insertRow(Row* row, Iter hint);
    void undo(const std::list<LogEntry>& entries);
    std::multiset<Row*, FoldLess>& foldIndex(int count);
    bool inRange(const Row* row) const;
    bool before(Iter a, Iter b) const;  // a comes before b; end() comes last
    void goTo(Iter it);
    Iter rowAt(int position) const;

    QString name_;
    QList<FieldDef> defs_;
    std::vector<std::unique_ptr<Field>> fields_;
    QHash<QString, int> byName_;
    // The fields found last by the exact name they are declared with, in
    // slots chosen by the name's length and ends: a name asked for again
    // costs one comparison instead of a hash lookup.
    mutable std::array<int, 32> recentFields_;
    QString locateNames_;  // the field list of the last locate and its columns
    QList<int> locateColumns_;
    QStringList indexNames_;
    QList<int> index_;
    Provider* provider_ = nullptr;

    State state_ = State::Inactive;
    bool modified_ = false;
    QStringList buffer_;
    // A list of one null text per field that a row made compact gave back.
    mutable QStringList spare_;
    bool compactStored_ = false;
    Row* lastPosted_ = nullptr;  // the row posted last, whose texts a post shares
    Rows rows_;
    Iter current_;
    Iter begin_;  // visible rows: [begin_, end_)
    Iter end_;
    bool bof_ = true;
    bool eof_ = true;
    quint64 nextSeq_ = 0;
    quint64 reading_ = 0;
    bool ranged_ = false;
    QStringList rangeLow_;
    QStringList rangeHigh_;
    std::map<int, std::multiset<Row*, FoldLess>> folds_;
    std::list<LogEntry> log_;
    QHash<quint64, std::list<LogEntry>::iterator> logged_;
    int refused_ = 0;  // changes refused so far
    // The rows by position: the last one reached, until the rows change.
    quint64 generation_ = 0;
    mutable quint64 reachedGeneration_ = 0;
    mutable int reachedPosition_ = -1;
    mutable Iter reached_;
};

}  // namespace zv::ds
