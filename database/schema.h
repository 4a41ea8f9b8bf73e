#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "database/viewdef.h"

namespace zv {

struct ColumnSpec {
    QString name;
    int width = 20;
    bool date = false;
    bool required = false;  // every view that has the column requires it
};

struct TableSpec {
    QString name;
    QList<ColumnSpec> columns;
    QStringList key;
};

// The tables the views read: each column with its widest width over the
// views, in the order the columns first appear; the key (its table key, else
// its index) from the first view of the table that declares one.
QList<TableSpec> tablesOf(const QList<ViewDef>& views);

// Firebird DDL for the tables: VARCHAR columns (DATE for dates) in the
// database's character set; a primary key where no key column may be empty,
// a unique index on the key otherwise (and at most one row with an empty key).
QString tableScript(const QList<TableSpec>& tables);

}  // namespace zv
