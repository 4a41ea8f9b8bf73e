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
        if (!keyRequired && !key.isEmpty())
            script +=
                QStringLiteral("CREATE INDEX IX_%1 ON %2 (%3);\n")
                    .arg(table.name, ds::quoteIdentifier(table.name), key.join(QLatin1Char(',')));
    }
    return script;
}

}  // namespace zv
