/*
 * Reads a query's rows in field order and writes change logs back to one table. load hands each
 * fetched row to a callback, together with the column of every field. apply builds the INSERT,
 * UPDATE and DELETE statements once per field list and runs each change through an executor: a
 * given transaction, the connection inside a run, or a transaction of its own. Each change yields
 * an empty text or a message; only a database failure aborts the list.
 */
#include "platform/dataset/provider.h"

#include <QRegularExpression>

#include "platform/dataset/clientdataset.h"

namespace zv::ds {

// Names of capital letters, digits, _ and $ that begin with a letter stay bare. Anything else is
// quoted with inner quotes doubled: ORDER_ID stays as it is, while Order "x" becomes "Order
// ""x""".
QString quoteIdentifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch()) return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

namespace {

// The fields' columns among those the query answers, then each row.
class ColumnsOfFields : public sql::RowReceiver {
  public:
    ColumnsOfFields(const QList<FieldDef>& fields, const Provider::EachRow& each)
        : fields_(fields), each_(each) {}

    void columns(const QStringList& names) override {
        columns_.clear();
        columns_.reserve(fields_.size());
        for (const FieldDef& f : fields_) {
            // The query mostly answers the columns in the order of the fields,
            // named as they are declared.
            const qsizetype at = columns_.size();
            // Tries the column at the same position first, and searches by name only when that
            // column does not match.
            const int c = at < names.size() && names[at] == f.name
                              ? static_cast<int>(at)
                              : sql::columnIndex(names, f.name);
            if (c < 0) throw Error(QStringLiteral("Field '%1' not found").arg(f.name));
            columns_ << c;
        }
    }
    void row(const sql::FetchedRow& row) override { each_(row, columns_); }

  private:
    // Both are references, so the receiver must not outlive the fields or the callback; load keeps
    // it on its stack.
    const QList<FieldDef>& fields_;
    const Provider::EachRow& each_;
    QList<int> columns_;
};

}  // namespace

void Provider::load(const QList<FieldDef>& fields, const EachRow& each) {
    if (!query_) throw Error(QStringLiteral("Missing DataSet property"));
    ColumnsOfFields receiver(fields, each);
    query_->fetch(receiver);
}

namespace {

// One condition per field, binding :o0, :o1 and so on, in which IS NOT DISTINCT FROM makes NULL
// match NULL. For fields A and B this gives "A IS NOT DISTINCT FROM :o0 AND B IS NOT DISTINCT FROM
// :o1".
QString whereAll(const QList<FieldDef>& fields, const QString& prefix) {
    QStringList conditions;
    for (int i = 0; i < fields.size(); ++i)
        conditions << QStringLiteral("%1 IS NOT DISTINCT FROM :%2%3")
                          .arg(quoteIdentifier(fields[i].name), prefix)
                          .arg(i);
    return conditions.join(QLatin1String(" AND "));
}

}  // namespace

QStringList Provider::apply(const QList<FieldDef>& fields, const QList<const Change*>& changes) {
    if (!query_ || !query_->connection())
        throw Error(QStringLiteral("Missing SQLConnection property"));
    sql::Connection* connection = query_->connection();
    if (connection->inRun())
        return apply(fields, changes,
                     [connection](sql::Statement& statement, const sql::Values& values) {
                         return connection->execute(statement, values);
                     });
    // Refused changes do not stop the commit: the accepted ones still land, and the refusals come
    // back in the outcome.
    sql::Transaction transaction = connection->begin();
    QStringList outcome = apply(fields, changes, transaction);
    transaction.commit();
    return outcome;
}

Provider::Statements& Provider::statements(const QList<FieldDef>& fields) {
    // The statements are reused while the field names and their order stay the same; otherwise all
    // three are rebuilt.
    bool same = statements_.fields.size() == fields.size();
    for (int i = 0; same && i < fields.size(); ++i)
        same = statements_.fields[i] == fields[i].name;
    if (same) return statements_;

    Statements t;
    const QString table = quoteIdentifier(table_);
    QStringList names, marks, sets;
    for (int i = 0; i < fields.size(); ++i) {
        t.fields << fields[i].name;
        names << quoteIdentifier(fields[i].name);
        marks << QStringLiteral(":n%1").arg(i);
        sets << names.last() + QLatin1Char('=') + marks.last();
    }
    t.insert = sql::Statement::oneRow(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    // Every field is set, and the row is found by all of its original values, so a row changed in
    // the meantime matches nothing.
    t.update = sql::Statement(
        QStringLiteral("UPDATE %1 SET %2 WHERE %3")
            .arg(table, sets.join(QLatin1Char(',')), whereAll(fields, QStringLiteral("o"))));
    t.remove = sql::Statement(QStringLiteral("DELETE FROM %1 WHERE %2")
                                  .arg(table, whereAll(fields, QStringLiteral("o"))));
    statements_ = std::move(t);
    return statements_;
}

QStringList Provider::apply(const QList<FieldDef>& fields, const QList<const Change*>& changes,
                            sql::Transaction& transaction) {
    return apply(fields, changes,
                 [&transaction](sql::Statement& statement, const sql::Values& values) {
                     return transaction.execute(statement, values);
                 });
}

QStringList Provider::apply(const QList<FieldDef>& fields, const QList<const Change*>& changes,
                            const Executor& execute) {
    Statements& t = statements(fields);
    QStringList outcome;
    outcome.reserve(changes.size());
    for (const Change* change : changes) {
        // The new values, then the original ones that find the row.
        sql::Statement* statement = &t.insert;
        sql::Values values(change->values);
        if (change->kind == Change::Kind::Update) {
            statement = &t.update;
            // New values fill :n0, :n1 and so on, then the original values fill :o0, :o1 and so
            // on.
            values = sql::Values(change->values, change->original);
        } else if (change->kind == Change::Kind::Delete) {
            statement = &t.remove;
            values = sql::Values(change->original);
        }
        try {
            const int affected = execute(*statement, values);
            // Zero affected rows counts as a refusal, for example when the originals no longer
            // match any row.
            outcome << (affected > 0
                            ? QString()
                            : QStringLiteral("Record not found or changed by another user"));
        } catch (const sql::DatabaseFailure&) {
            // Not about this change: the database cannot take any.
            throw;
        } catch (const sql::Error& e) {
            outcome << e.message();
        }
    }
    return outcome;
}

}  // namespace zv::ds
