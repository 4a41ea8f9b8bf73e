#include "platform/dataset/provider.h"

#include <QRegularExpression>

#include "platform/dataset/clientdataset.h"

namespace zv::ds {

QString quoteIdentifier(const QString& name) {
    static const QRegularExpression plain(QStringLiteral("^[A-Z][A-Z0-9_$]*$"));
    if (plain.match(name).hasMatch()) return name;
    QString quoted = name;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QList<QStringList> Provider::load(const QList<FieldDef>& fields) {
    if (!query_) throw Error(QStringLiteral("Missing DataSet property"));
    sql::Rows result = query_->takeRows();
    QList<int> columns;
    for (const FieldDef& f : fields) {
        const int c = result.columnIndex(f.name);
        if (c < 0) throw Error(QStringLiteral("Field '%1' not found").arg(f.name));
        columns << c;
    }
    QList<QStringList> rows;
    rows.reserve(result.rows.size());
    for (QStringList& source : result.rows) {
        QStringList row;
        row.reserve(columns.size());
        for (int c : columns)
            row << source[c];
        rows << row;
    }
    return rows;
}

namespace {

QString whereAll(const QList<FieldDef>& fields, const QString& prefix) {
    QStringList conditions;
    for (int i = 0; i < fields.size(); ++i)
        conditions << QStringLiteral("%1 IS NOT DISTINCT FROM :%2%3")
                          .arg(quoteIdentifier(fields[i].name), prefix)
                          .arg(i);
    return conditions.join(QLatin1String(" AND "));
}

void bind(sql::Params& params, const QStringList& names, const QStringList& values) {
    for (int i = 0; i < values.size(); ++i)
        params << sql::Param{names[i], values[i]};
}

// The parameters of a change: named once for a run of changes of one kind,
// only their values set for each.
class Binding {
  public:
    const sql::Params& of(const Change& change, const QStringList& newNames,
                          const QStringList& oldNames) {
        const bool values = change.kind != Change::Kind::Delete;
        const bool original = change.kind != Change::Kind::Insert;
        if ((values && change.values.size() != newNames.size()) ||
            (original && change.original.size() != oldNames.size())) {
            // Not a whole row: only what it has is bound.
            named_ = false;
            params_.clear();
            if (values) bind(params_, newNames, change.values);
            if (original) bind(params_, oldNames, change.original);
            return params_;
        }
        if (!named_ || kind_ != change.kind) {
            params_.clear();
            if (values)
                for (const QString& n : newNames)
                    params_ << sql::Param{n, {}};
            if (original)
                for (const QString& n : oldNames)
                    params_ << sql::Param{n, {}};
            named_ = true;
            kind_ = change.kind;
        }
        qsizetype p = 0;
        if (values)
            for (const QString& v : change.values)
                params_[p++].value = v;
        if (original)
            for (const QString& v : change.original)
                params_[p++].value = v;
        return params_;
    }

  private:
    sql::Params params_;
    bool named_ = false;
    Change::Kind kind_ = Change::Kind::Insert;
};

}  // namespace

QStringList Provider::apply(const QList<FieldDef>& fields, const QList<const Change*>& changes) {
    if (!query_ || !query_->connection())
        throw Error(QStringLiteral("Missing SQLConnection property"));
    sql::Connection* connection = query_->connection();
    if (connection->inRun())
        return apply(fields, changes, [connection](const QString& text, const sql::Params& params) {
            return connection->execute(text, params);
        });
    sql::Transaction transaction = connection->begin();
    QStringList outcome = apply(fields, changes, transaction);
    transaction.commit();
    return outcome;
}

const Provider::Statements& Provider::statements(const QList<FieldDef>& fields) {
    bool same = statements_.fields.size() == fields.size();
    for (int i = 0; same && i < fields.size(); ++i)
        same = statements_.fields[i] == fields[i].name;
    if (same) return statements_;

    Statements t;
    const QString table = quoteIdentifier(table_);
    QStringList names, marks, sets;
    for (int i = 0; i < fields.size(); ++i) {
        t.fields << fields[i].name;
        t.newNames << QStringLiteral("n%1").arg(i);
        t.oldNames << QStringLiteral("o%1").arg(i);
        names << quoteIdentifier(fields[i].name);
        marks << QLatin1Char(':') + t.newNames.last();
        sets << names.last() + QLatin1Char('=') + marks.last();
    }
    t.insert = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                   .arg(table, names.join(QLatin1Char(',')), marks.join(QLatin1Char(',')));
    t.update = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                   .arg(table, sets.join(QLatin1Char(',')), whereAll(fields, QStringLiteral("o")));
    t.remove =
        QStringLiteral("DELETE FROM %1 WHERE %2").arg(table, whereAll(fields, QStringLiteral("o")));
    statements_ = std::move(t);
    return statements_;
}

QStringList Provider::apply(const QList<FieldDef>& fields, const QList<const Change*>& changes,
                            sql::Transaction& transaction) {
    return apply(fields, changes, [&transaction](const QString& text, const sql::Params& params) {
        return transaction.execute(text, params);
    });
}

QStringList Provider::apply(const QList<FieldDef>& fields, const QList<const Change*>& changes,
                            const Executor& execute) {
    const Statements& t = statements(fields);
    const QString& insert = t.insert;
    const QString& update = t.update;
    const QString& remove = t.remove;

    QStringList outcome;
    outcome.reserve(changes.size());
    Binding binding;
    for (const Change* change : changes) {
        const sql::Params& params = binding.of(*change, t.newNames, t.oldNames);
        const QString* text = &insert;
        if (change->kind == Change::Kind::Update) text = &update;
        if (change->kind == Change::Kind::Delete) text = &remove;
        try {
            const int affected = execute(*text, params);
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
