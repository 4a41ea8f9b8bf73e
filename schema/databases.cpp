/*
 * Describes the two databases, the parameter one and the data one. Each gets its list of views and
 * the tables derived from them, plus, for the data database, the tables no view reads. Its script
 * is that table DDL followed by fixed SQL files. createDatabase puts these together: it creates
 * the file, loads the script with forced writes off, then connects once more with them on when the
 * parameters ask for it.
 */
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

QList<TableSpec> tabelasSemVisao() {
    // Each has a key of its own; those holding a company's rows (register
    // and movement tables) have its code in CODEMP, so the company deletions
    // reach them.
    const auto coluna = [](const char* nome, int largura, bool chave = false) {
        return ColumnSpec{QLatin1String(nome), largura, false, chave};
    };
    // A table's key is its required columns in their order, and a column is made required only
    // when it is marked as a key: ZVCGPS gets the key CODEMP, CODCAD, ANOMES.
    const auto tabela = [](const char* nome, QList<ColumnSpec> colunas) {
        TableSpec t{QLatin1String(nome), std::move(colunas), {}};
        for (const ColumnSpec& c : t.columns)
            if (c.required) t.key << c.name;
        return t;
    };
    return {
        tabela("ZVTSIN4",
               {coluna("CODSIN", 4, true), coluna("SEQUEN", 4, true), coluna("DESCRI", 40)}),
        tabela("ZVWHIS", {coluna("IDENTI", 10, true), coluna("SEQUEN", 10, true),
                          coluna("DATHIS", 10), coluna("DESCRI", 80)}),
        tabela("ZVWPRT1",
               {coluna("CODPRT", 10, true), coluna("SEQUEN", 6, true), coluna("CONTEU", 200)}),
        tabela("ZVWPRT2",
               {coluna("CODPRT", 10, true), coluna("SEQUEN", 6, true), coluna("CONTEU", 200)}),
        tabela("ZVCAFA2", {coluna("CODEMP", 4, true), coluna("CODCAD", 10, true),
                           coluna("SEQUEN", 4, true), coluna("IDENTI", 40), coluna("DATINI", 10)}),
        tabela("ZVCGPS", {coluna("CODEMP", 4, true), coluna("CODCAD", 10, true),
                          coluna("ANOMES", 8, true), coluna("VALOR", 17)}),
        tabela("ZVCVIN", {coluna("CODEMP", 4, true), coluna("CODCAD", 10, true),
                          coluna("CODVIN", 4, true), coluna("DESCRI", 40)}),
        tabela("ZVMCST",
               {coluna("CODEMP", 4, true), coluna("ANOMES", 8, true), coluna("CODFOL", 2, true),
                coluna("CODCEN", 10, true), coluna("VALOR", 17)}),
        tabela("ZVMPRV",
               {coluna("CODEMP", 4, true), coluna("CODCAD", 7, true), coluna("ANOMES", 8, true),
                coluna("CODVER", 4, true), coluna("VALOR", 17)}),
    };
}

QList<TableSpec> tables(Database which) {
    QList<TableSpec> lista = tablesOf(views(which));
    // The tables no view reads go after those of the views, and only into the data database.
    if (which == Database::Dados) lista << tabelasSemVisao();
    return lista;
}

QString script(Database which) {
    const QString ddl = tableScript(tables(which));
    // The table DDL comes before the SQL files; the parameter database adds zvddad.sql, and the
    // data one adds zvdtab.sql, zvdmov.sql and zvdcad.sql in that order.
    if (which == Database::Parametros) return ddl + sqlFile(QStringLiteral("zvddad.sql"));
    return ddl + sqlFile(QStringLiteral("zvdtab.sql")) + sqlFile(QStringLiteral("zvdmov.sql")) +
           sqlFile(QStringLiteral("zvdcad.sql"));
}

QStringList withDatabase(const QStringList& parameterLines, const QString& path) {
    QStringList lines;
    // Any line whose trimmed text starts with "database", in any case, is dropped, and one
    // Database= line goes last: {"User=a", " DATABASE=old"} with path "new" gives {"User=a",
    // "Database=new"}.
    for (const QString& l : parameterLines)
        if (!l.trimmed().startsWith(QLatin1String("database"), Qt::CaseInsensitive)) lines << l;
    lines << QStringLiteral("Database=") + path;
    return lines;
}

void createDatabase(Database which, const QString& path, const QStringList& parameterLines) {
    const QStringList lines = withDatabase(parameterLines, path);
    // The schema goes in without synchronous writes; the database then gets
    // the setting asked for (synchronous unless ForcedWrites=False).
    const bool forced = sql::ParameterList(lines)
                            .value(QStringLiteral("ForcedWrites"))
                            .compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
    // The same lines with ForcedWrites=False put in front serve both to create the file and to run
    // the schema script.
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
        // Nothing runs on this connection: connecting with ForcedWrites=True is the whole step.
        sql::Connection db;
        db.setParameters(safe);
        db.connect();
    }
}

}  // namespace zv::schema
