// The statements of a connection: prepared once and kept, their parameters
// bound by name or by position, run in a transaction.
#include <QVarLengthArray>
#include <algorithm>

#include "platform/sql/connection_impl.h"

using namespace Firebird;

namespace zv::sql {

namespace {

constexpr int kCacheLimit = 512;
// The widest text a parameter is widened to: what a message holds in UTF-8.
constexpr int kWidest = 8000;

// The value named `name`, without regard to case. A caller mostly gives the
// values in the order of the parameters and named as they stand in the text,
// so the value at the parameter's own place is tried first.
const QString& valueOf(const Params& params, const QString& name, qsizetype at) {
    if (at < params.size() && params[at].name == name) return params[at].value;
    for (const Param& p : params)
        if (p.name.compare(name, Qt::CaseInsensitive) == 0) return p.value;
    throw Error(QStringLiteral("Nenhum valor para o parâmetro '%1'").arg(name));
}

QString procedureCall(const QString& prefix, const QString& name, const QStringList& values,
                      Params& params) {
    QString text = prefix + name;
    if (!values.isEmpty()) {
        QStringList marks;
        for (qsizetype i = 0; i < values.size(); ++i) {
            marks << QStringLiteral(":p%1").arg(i);
            params << Param{QStringLiteral("p%1").arg(i), values[i]};
        }
        text += QLatin1Char('(') + marks.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    return text;
}

// The rows of a select kept in Rows: a text list per row, the texts equal
// to those of the row before shared.
class RowList : public RowReceiver {
  public:
    explicit RowList(Rows& rows) : rows_(rows) {}
    void columns(const QStringList& names) override { rows_.columns = names; }
    void row(const FetchedRow& fetched) override {
        const qsizetype columns = fetched.size();
        QStringList row;
        row.reserve(columns);
        const QStringList* before = rows_.rows.isEmpty() ? nullptr : &rows_.rows.constLast();
        for (qsizetype c = 0; c < columns; ++c)
            row << fetched.text(c, before ? &before->at(c) : nullptr);
        rows_.rows << row;
    }

  private:
    Rows& rows_;
};

// EXECUTE PROCEDURE in the transaction: its outputs, as one row.
QStringList executeProcedure(Connection::Impl& connection, ITransaction* transaction,
                             const QString& name, const QStringList& inputs) {
    Params params;
    const QString text = procedureCall(QStringLiteral("EXECUTE PROCEDURE "), name, inputs, params);
    Rows rows;
    RowList list(rows);
    connection.run(transaction, text, params, &list);
    return rows.rows.isEmpty() ? QStringList() : rows.rows.first();
}

}  // namespace

qsizetype FetchedRow::size() const {
    return static_cast<qsizetype>(message_.size());
}

bool FetchedRow::isNull(qsizetype column) const {
    return message_.isNull(buffer_, static_cast<size_t>(column));
}

QString FetchedRow::text(qsizetype column, const QString* same) const {
    return message_.read(buffer_, static_cast<size_t>(column), same);
}

int columnIndex(const QStringList& columns, const QString& name) {
    // An exact match is the rule, and much cheaper than comparing without
    // case.
    const qsizetype exata = columns.indexOf(name);
    if (exata >= 0) return static_cast<int>(exata);
    for (int i = 0; i < columns.size(); ++i)
        if (columns[i].compare(name, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

Prepared::~Prepared() {
    if (!statement) return;
    try {
        Status s;
        statement->free(&s);
    } catch (const FbException&) {
        statement->release();
    }
}

void Connection::Impl::clearCache() {
    const Watch watch(timer());
    cache.clear();
}

std::shared_ptr<Prepared> Connection::Impl::prepare(ITransaction* transaction,
                                                    const QString& command) {
    if (auto it = cache.constFind(command); it != cache.constEnd()) return it.value();
    auto prepared = std::make_shared<Prepared>();
    prepared->owner = this;
    prepared->command = command;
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
    prepared->in.resize(prepared->input.length());
    prepared->out.resize(prepared->output.length());
    if (cache.size() >= kCacheLimit) clearCache();
    cache.insert(command, prepared);
    return prepared;
}

int Connection::Impl::run(ITransaction* transaction, const QString& command, const Params& params,
                          RowReceiver* receiver) {
    requireConnected();
    std::shared_ptr<Prepared> prepared = prepare(transaction, command);
    const QStringList& names = prepared->parsed.names;
    QVarLengthArray<const QString*, 32> bound(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        bound[i] = &valueOf(params, names[i], i);
    return run(
        transaction, std::move(prepared), [&](qsizetype i) -> const QString& { return *bound[i]; },
        receiver);
}

int Connection::Impl::run(ITransaction* transaction, Statement& statement, const Values& values,
                          RowReceiver* receiver) {
    requireConnected();
    std::shared_ptr<Prepared> prepared = statement.prepared_.lock();
    if (!prepared || prepared->owner != this) {
        prepared = prepare(transaction, statement.command_);
        statement.prepared_ = prepared;
    }
    const qsizetype marks = prepared->parsed.names.size();
    if (values.size() != marks)
        throw Error(QStringLiteral("%1 valores dados para os %2 parâmetros do comando")
                        .arg(values.size())
                        .arg(marks));
    return run(
        transaction, std::move(prepared), [&](qsizetype i) -> const QString& { return values[i]; },
        receiver, !statement.oneRow_);
}

template <typename ValueAt>
int Connection::Impl::run(ITransaction* transaction, std::shared_ptr<Prepared> prepared,
                          const ValueAt& valueAt, RowReceiver* receiver, bool countRows) {
    const qsizetype marks =
        std::min<qsizetype>(prepared->parsed.names.size(), prepared->input.size());
    // A text longer than the column its parameter stands for would fail to
    // convert. Such a parameter is cast to a text wide enough, so the
    // condition compares the value whole: an equality with it is false, an
    // order comparison or LIKE sees every character (and an INSERT or UPDATE
    // of it is still refused by the column). Values that fit, the rule, cost
    // one comparison of lengths each.
    QList<std::pair<int, int>> widths;
    for (qsizetype i = 0; i < marks; ++i) {
        const unsigned characters = prepared->input.field(i).characters;
        const qsizetype size = valueAt(i).size();
        if (characters == 0 || size <= characters || size > kWidest) continue;
        int width = 16;  // in steps, so a few statements serve every length
        while (width < size)
            width *= 2;
        widths << std::pair{static_cast<int>(i), std::min(width, kWidest)};
    }
    if (!widths.isEmpty())
        prepared =
            prepare(transaction, widenParameters(prepared->command, prepared->parsed, widths));

    Prepared& p = *prepared;
    unsigned char* const in = p.in.data();
    for (qsizetype i = 0; i < marks; ++i)
        p.input.write(in, static_cast<size_t>(i), valueAt(i));
    if (receiver) receiver->columns(p.output.names());
    return call([&] {
        Status s;
        IMessageMetadata* inMeta = p.input.metadata();
        IMessageMetadata* outMeta = p.output.metadata();
        unsigned char* const out = p.out.data();
        const FetchedRow fetched(p.output, out);
        if (p.returnsRows()) {
            IResultSet* cursor = p.statement->openCursor(&s, transaction, inMeta, in, outMeta, 0);
            try {
                while (cursor->fetchNext(&s, out) == IStatus::RESULT_OK) {
                    if (Watchdog* w = timer()) w->answered();
                    if (receiver) receiver->row(fetched);
                }
                cursor->close(&s);
            } catch (...) {
                cursor->release();
                throw;
            }
            return 0;
        }
        p.statement->execute(&s, transaction, inMeta, in, outMeta, outMeta ? out : nullptr);
        if (receiver && outMeta) receiver->row(fetched);
        return countRows ? static_cast<int>(p.statement->getAffectedRecords(&s)) : 1;
    });
}

Rows Transaction::select(const QString& command, const Params& params) {
    Rows rows;
    RowList list(rows);
    impl_->connection->run(impl_->active(), command, params, &list);
    return rows;
}

int Transaction::execute(const QString& command, const Params& params) {
    return impl_->connection->run(impl_->active(), command, params, nullptr);
}

int Transaction::execute(Statement& statement, const Values& values) {
    return impl_->connection->run(impl_->active(), statement, values, nullptr);
}

QStringList Transaction::executeProcedure(const QString& name, const QStringList& inputs) {
    return sql::executeProcedure(*impl_->connection, impl_->active(), name, inputs);
}

Rows Connection::select(const QString& command, const Params& params) {
    Rows rows;
    RowList list(rows);
    select(command, params, list);
    return rows;
}

void Connection::select(const QString& command, const Params& params, RowReceiver& receiver) {
    impl_->inTransaction(
        false, [&](ITransaction* t) { return impl_->run(t, command, params, &receiver); });
}

// A failing statement undoes only itself, also inside the run.
int Connection::execute(const QString& command, const Params& params) {
    return impl_->inTransaction(
        true, [&](ITransaction* t) { return impl_->run(t, command, params, nullptr); });
}

int Connection::execute(Statement& statement, const Values& values) {
    return impl_->inTransaction(
        true, [&](ITransaction* t) { return impl_->run(t, statement, values, nullptr); });
}

QStringList Connection::executeProcedure(const QString& name, const QStringList& inputs) {
    return impl_->inTransaction(
        true, [&](ITransaction* t) { return sql::executeProcedure(*impl_, t, name, inputs); });
}

Rows Connection::selectProcedure(const QString& name, const QStringList& inputs) {
    Params params;
    const QString text = procedureCall(QStringLiteral("SELECT * FROM "), name, inputs, params);
    return select(text, params);
}

}  // namespace zv::sql
