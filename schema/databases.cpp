#include "schema/databases.h"

#include "database/schema.h"
#include "database/zvddad.h"
#include "platform/sql/connection.h"
#include "schema/sqlfiles.h"

namespace zv::schema {

QString script(Database which) {
    if (which == Database::Parametros)
        return tableScript(tablesOf(TZvmdad::definicoes())) + sqlFile(QStringLiteral("zvddad.sql"));
    return {};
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
