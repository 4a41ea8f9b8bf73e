#include "database/schema.h"

#include <QHash>

#include "platform/dataset/provider.h"

namespace zv {

QList<TableSpec> tablesOf(const QList<ViewDef>& views) {
    QList<TableSpec> tables;
    QHash<QString, int> byName;
    for (const ViewDef& view : views) {
        const QString name = view.table.toUpper();
        auto found = byName.constFind(name);
        if (found == byName.constEnd()) {
            byName.insert(name, tables.size());
            tables << TableSpec{name, {}, {}};
            found = byName.constFind(name);
        }
        TableSpec& table = tables[found.value()];
        if (table.key.isEmpty()) table.key = view.tableKey.isEmpty() ? view.index : view.tableKey;
        for (const ds::FieldDef& f : view.fields) {
            auto column = std::find_if(table.columns.begin(), table.columns.end(),
                                       [&](const ColumnSpec& c) { return c.name == f.name; });
            if (column == table.columns.end()) {
                table.columns << ColumnSpec{f.name, f.width, f.date, f.required};
            } else {
                column->width = std::max(column->width, f.width);
                column->date = column->date || f.date;
                column->required = column->required && f.required;
            }
        }
    }
    return tables;
}

namespace {

// A key whose columns may be empty: a unique index refuses a second row with
// the same key as long as one key column holds a value (Firebird lets rows
// whose key columns are all NULL repeat). A second index, on a value that only
// such a row has, lets at most one row have an empty key where every key
// column may be empty.
QString uniqueWhereEmpty(const TableSpec& table, const QStringList& key) {
    const QString name = ds::quoteIdentifier(table.name);
    QString script = QStringLiteral("CREATE UNIQUE INDEX UX_%1 ON %2 (%3);\n")
                         .arg(table.name, name, key.join(QLatin1Char(',')));
    QStringList empty;
    for (const ColumnSpec& c : table.columns)
        if (table.key.contains(c.name)) {
            if (c.required) return script;
            empty << ds::quoteIdentifier(c.name) + QStringLiteral(" IS NULL");
        }
    return script + QStringLiteral(
                        "CREATE UNIQUE INDEX UE_%1 ON %2 COMPUTED BY "
                        "(CASE WHEN %3 THEN 0 END);\n")
                        .arg(table.name, name, empty.join(QStringLiteral(" AND ")));
}

}  // namespace

QString tableScript(const QList<TableSpec>& tables) {
    QString script;
    for (const TableSpec& table : tables) {
        QStringList lines;
        bool keyRequired = !table.key.isEmpty();
        for (const ColumnSpec& c : table.columns) {
            const QString type =
                c.date ? QStringLiteral("DATE") : QStringLiteral("VARCHAR(%1)").arg(c.width);
            const bool inKey = table.key.contains(c.name);
            if (inKey && !c.required) keyRequired = false;
            lines << QStringLiteral("    %1 %2%3")
                         .arg(ds::quoteIdentifier(c.name), type,
                              inKey && c.required ? QStringLiteral(" NOT NULL") : QString());
        }
        QStringList key;
        for (const QString& k : table.key)
            key << ds::quoteIdentifier(k);
        if (keyRequired)
            lines << QStringLiteral("    CONSTRAINT PK_%1 PRIMARY KEY (%2)")
                         .arg(table.name, key.join(QLatin1Char(',')));
        script += QStringLiteral("CREATE TABLE %1 (\n%2\n);\n")
                      .arg(ds::quoteIdentifier(table.name), lines.join(QStringLiteral(",\n")));
        if (!keyRequired && !key.isEmpty()) script += uniqueWhereEmpty(table, key);
    }
    return script;
}

}  // namespace zv
