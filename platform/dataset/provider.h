#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/dataset/sqldataset.h"

namespace zv::ds {

struct FieldDef;

// One logged change of a client dataset.
struct Change {
    enum class Kind { Insert, Update, Delete };
    Kind kind;
    QStringList values;    // the row after the change (inserts and updates)
    QStringList original;  // the row as the database has it (updates and deletes)
};

// Reads the rows of an SQL dataset into a client dataset and writes its
// changes back to one table: one statement per change; an update or delete
// finds its row by the original values of all the view's columns, NULL-safe.
class Provider {
  public:
    Provider(SqlDataSet* query, QString table) : query_(query), table_(std::move(table)) {}

    SqlDataSet* query() const { return query_; }
    const QString& table() const { return table_; }

    // Runs the query and gives `each` its rows as they are fetched, with the
    // column that holds each field (`columns[i]` for field i, found by name
    // without regard to case); a field the query does not answer raises
    // "Field '%s' not found".
    using EachRow = std::function<void(const sql::FetchedRow& row, const QList<int>& columns)>;
    void load(const QList<FieldDef>& fields, const EachRow& each);

    // Applies the changes in one transaction (in the connection's run
    // transaction while it has one, where each change that fails undoes
    // only itself). Answers, per change, an empty
    // text when it was applied, else the database's message. A failure of the
    // database itself (sql::DatabaseFailure) is no answer about a change: it
    // is raised, and the changes stay where they were.
    QStringList apply(const QList<FieldDef>& fields, const QList<const Change*>& changes);
    // The same inside the caller's transaction, which the caller ends.
    QStringList apply(const QList<FieldDef>& fields, const QList<const Change*>& changes,
                      sql::Transaction& transaction);

  private:
    using Executor = std::function<int(sql::Statement&, const sql::Values&)>;
    QStringList apply(const QList<FieldDef>& fields, const QList<const Change*>& changes,
                      const Executor& execute);

    // The statements of a field list, made once and kept prepared: a view
    // applies its changes after every post. Their parameters stand in the
    // order of the fields, the new values first, so a change binds its rows
    // by position as they are.
    struct Statements {
        QStringList fields;  // the field names they were made for
        sql::Statement insert, update, remove;
    };
    Statements& statements(const QList<FieldDef>& fields);

    SqlDataSet* query_;
    QString table_;
    Statements statements_;
};

// A table or column name as SQL needs it: plain when it is a regular
// identifier, else between double quotes.
QString quoteIdentifier(const QString& name);

}  // namespace zv::ds
