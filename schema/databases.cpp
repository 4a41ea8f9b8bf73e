#include "schema/databases.h"

#include "database/schema.h"
#include "database/zvddad.h"
#include "database/zvdtab_views.h"
#include "platform/dataset/storedproc.h"
#include "platform/sql/connection.h"
#include "schema/sqlfiles.h"

namespace zv::schema {

namespace {

// Every view of the data database's modules.
QList<ViewDef> dataViews() {
    ds::StoredProc unused;
    QList<ViewDef> views = zvdtab::views(unused);
    return views;
}

}  // namespace

QString script(Database which) {
    if (which == Database::Parametros)
        return tableScript(tablesOf(TZvmdad::definicoes())) + sqlFile(QStringLiteral("zvddad.sql"));
    return tableScript(tablesOf(dataViews())) + sqlFile(QStringLiteral("zvdtab.sql"));
}

void createDatabase(Database which, const QString& path, const QStringList& parameterLines) {
    QStringList lines;
    for (const QString& l : parameterLines)
        if (!l.trimmed().startsWith(QLatin1String("database"), Qt::CaseInsensitive)) lines << l;
    lines << QStringLiteral("Database=") + path;
    sql::Connection::createDatabase(path, lines);
    sql::Connection db;
    db.setParameters(lines);
    db.connect();
    db.executeScript(script(which));
    db.disconnect();
}

}  // namespace zv::schema
