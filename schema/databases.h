#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "database/schema.h"
#include "database/viewdef.h"

namespace zv::schema {

enum class Database { Parametros, Dados };

// Every view that reads a table of the database (its tables are generated from them).
QList<ViewDef> views(Database which);

// Tables of the data database that no view reads: the deletions of a work
// group's data empty them, so a new database has them too.
QList<TableSpec> tabelasSemVisao();

// Every table of a new database: those of its views, then (data database)
// the tables no view reads.
QList<TableSpec> tables(Database which);

// The whole script of a new database: its tables, generated from the views
// that read them, and the stored procedures.
QString script(Database which);

// The parameter lines (a connection file's) with their database lines
// replaced by one Database= line for the path.
QStringList withDatabase(const QStringList& parameterLines, const QString& path);

// Creates a new database file and gives it its schema. The parameter lines
// (a connection file's) give the user and password; a plain path makes an
// embedded database.
void createDatabase(Database which, const QString& path, const QStringList& parameterLines);

}  // namespace zv::schema
