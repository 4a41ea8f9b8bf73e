#include "schema/databases.h"

#include "database/schema.h"
#include "database/zvdcad_views.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab2.h"
#include "database/zvdtab_views.h"
#include "payitems/engine/zvudad.h"
#include "platform/dataset/storedproc.h"
#include "platform/sql/connection.h"
#include "schema/sqlfiles.h"

namespace zv::schema {

QList<ViewDef> views(Database which) {
    if (which == Database::Parametros)
        return TZvmdad::definicoes() + TDados::definicoesParametros();
    ds::StoredProc unused;
    QList<ViewDef> views = zvdtab::views(unused);
    views << Tzvmtab2::viewDescriptors() << TZvmMov::viewDescriptors() << zvdcad::views();
    return views;
}

QString script(Database which) {
    const QString tables = tableScript(tablesOf(views(which)));
    if (which == Database::Parametros) return tables + sqlFile(QStringLiteral("zvddad.sql"));
    return tables + sqlFile(QStringLiteral("zvdtab.sql")) +
           sqlFile(QStringLiteral("zvdmov.sql")) + sqlFile(QStringLiteral("zvdcad.sql"));
}

void createDatabase(Database which, const QString& path, const QStringList& parameterLines) {
    QStringList lines;
    for (const QString& l : parameterLines)
        if (!l.trimmed().startsWith(QLatin1String("database"), Qt::CaseInsensitive)) lines << l;
    lines << QStringLiteral("Database=") + path;
    // The schema goes in without synchronous writes; the database then gets
    // the setting asked for (synchronous unless ForcedWrites=False).
    const bool forced = sql::ParameterList(lines)
                            .value(QStringLiteral("ForcedWrites"))
                            .compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
    QStringList fast = lines;
    fast.prepend(QStringLiteral("ForcedWrites=False"));
    sql::Connection::createDatabase(path, fast);
    {
        sql::Connection db;
        db.setParameters(fast);
        db.connect();
        db.executeScript(script(which));
    }
    if (forced) {
        QStringList safe = lines;
        safe.prepend(QStringLiteral("ForcedWrites=True"));
        sql::Connection db;
        db.setParameters(safe);
        db.connect();
    }
}

}  // namespace zv::schema
