/*
 * Tests how view descriptions become tables and unique keys. tablesOf merges the views that share
 * a table into one table spec, and tableScript creates those tables in a new embedded database.
 * The tests then read the Firebird system tables to check column lengths, types and unique
 * indexes. Further tests create both shipped databases and check every table's key, post duplicate
 * rows through a View and watch the FailureReceiver collect each refusal, and look up the built-in
 * SQL files.
 */
#include <gtest/gtest.h>

#include <QMap>

#include "database/schema.h"
#include "database/view.h"
#include "platform/dataset/failures.h"
#include "platform/sql/connection.h"
#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// Views a and b share table MAPA and declare NOMCAM with widths 12 and 14. View c's DATA carries a
// fourth item, and it is stored with a different type code and no character length.
TEST(Schema, TakesTheWidestColumnOverTheViewsAndKeysWhereNoKeyColumnMayBeEmpty) {
    ViewDef narrow{.name = "a",
                   .table = "MAPA",
                   .fields = {{"NOMCAM", 12, true}, {"TIPCAM", 2}},
                   .index = {"NOMCAM"}};
    ViewDef wide{.name = "b",
                 .table = "MAPA",
                 .fields = {{"NOMCAM", 14, true}, {"TABCNV", 12}},
                 .index = {"NOMCAM"}};
    ViewDef loose{.name = "c",
                  .table = "SOLTA",
                  .fields = {{"E-MAIL", 40}, {"DATA", 10, false, true}},
                  .index = {"E-MAIL"}};
    // Merged MAPA holds NOMCAM, TIPCAM and TABCNV, so it has 3 columns, and NOMCAM takes the wider
    // width, 14. MAPA comes first because a is listed first.
    const QList<TableSpec> tables = tablesOf({narrow, wide, loose});
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].columns.size(), 3);
    EXPECT_EQ(tables[0].columns[0].width, 14);

    test::TempDrive drive;
    sql::Connection db;
    db.setParameters(test::createEmbeddedDatabase(drive.path("s.fdb")));
    db.connect();
    db.executeScript(tableScript(tables));
    // The names are trimmed because the system tables pad them. Ordering by relation and then
    // field position gives MAPA before SOLTA, each in its declared column order.
    const sql::Rows columns = db.select(
        "select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH, "
        "f.RDB$FIELD_TYPE "
        "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME in ('MAPA','SOLTA') order by 1, r.RDB$FIELD_POSITION");
    QStringList seen;
    for (const QStringList& r : columns.rows)
        seen << r.join(' ');
    // The double space in "SOLTA DATA  12" is the empty character length of the non-text column,
    // joined between its neighbours.
    EXPECT_EQ(seen, QStringList({"MAPA NOMCAM 14 37", "MAPA TIPCAM 2 37", "MAPA TABCNV 12 37",
                                 "SOLTA E-MAIL 40 37", "SOLTA DATA  12"}));
    // Both keys refuse a second row, also where the key column may be empty.
    db.execute("insert into MAPA (NOMCAM) values ('$SNC')");
    // These values differ only in case, and the second insert is accepted, so the key compares
    // bytes.
    db.execute("insert into MAPA (NOMCAM) values ('$SNc')");  // binary collation: another key
    EXPECT_THROW(db.execute("insert into MAPA (NOMCAM) values ('$SNC')"), sql::Error);
    // E-MAIL is not required, yet a second NULL is refused just like a second 'x'. The column is
    // quoted because of its hyphen.
    for (const char* value : {"'x'", "NULL"}) {
        const QString insert =
            QStringLiteral("insert into SOLTA (\"E-MAIL\") values (%1)").arg(value);
        db.execute(insert);
        EXPECT_THROW(db.execute(insert), sql::Error) << value;
    }
}

// The unique indexes of a table: for each, its columns in order, or the
// expression of a computed one.
QStringList uniqueIndexes(sql::Connection& db, const QString& table) {
    // The left join keeps computed indexes, which have no segments. For those rows the field name
    // is empty, so the expression source is used instead.
    const sql::Rows rows = db.select(
        "select trim(i.RDB$INDEX_NAME), trim(s.RDB$FIELD_NAME), "
        "cast(i.RDB$EXPRESSION_SOURCE as varchar(400)) "
        "from RDB$INDICES i left join RDB$INDEX_SEGMENTS s on s.RDB$INDEX_NAME = i.RDB$INDEX_NAME "
        "where i.RDB$RELATION_NAME = :t and i.RDB$UNIQUE_FLAG = 1 "
        "order by i.RDB$INDEX_NAME, s.RDB$FIELD_POSITION",
        {{"t", table}});
    // QMap groups the segments under their index name and iterates in name order. An index on
    // CODEMP then ANOMES yields "CODEMP,ANOMES".
    QMap<QString, QStringList> byIndex;
    for (const QStringList& r : rows.rows)
        byIndex[r[0]] << (r[1].isEmpty() ? r[2] : r[1]);
    QStringList out;
    for (const QStringList& columns : byIndex)
        out << columns.join(',');
    return out;
}

// Every table of both databases: its key is unique in the database, and
// where every key column may be empty, at most one row has an empty key.
TEST(Schema, EveryTableOfBothDatabasesHasAUniqueKey) {
    test::TempDrive drive;
    // The keys of the tables whose key columns may be empty, from their descriptions.
    const QMap<QString, QString> keys = {
        {"ZVTCNV1", "NOMCAM"},
        {"ZVTCNV3", "CAMPID,CAMPDE"},
        {"ZVTVER", "TABVER,CODVER"},
        {"ZVTVER2", "TABVER,CODVER,ANOMES"},
        {"ZVTFOL", "CODFOL,MESREF"},
        {"ZVTTBX", "TABAUX,CODNIV"},
        {"ZVMBSS", "CODEMP,CODCAD,ANOMES,CODFOL,CODTOM,ANOFER,SEQFER"},
        {"ZVMGPS", "CODEMP,CODNIV,ANOMES,CODFOL,CODTOM"},
        {"ZVCCAD", "CODEMP,CODCAD"},
        {"ZVCCAD2", "CODEMP,CODCAD,ANOMES,CODFOL"},
    };
    int checked = 0;
    // Each database is created at its own path and checked through its own connection.
    for (const schema::Database which : {schema::Database::Parametros, schema::Database::Dados}) {
        const QString path = drive.path(which == schema::Database::Dados ? "d.fdb" : "p.fdb");
        schema::createDatabase(which, path, test::fastDatabase());
        sql::Connection db;
        db.setParameters(test::embeddedParameters(path));
        db.connect();
        for (const TableSpec& table : schema::tables(which)) {
            ++checked;
            const std::string name = table.name.toStdString();
            if (keys.contains(table.name)) {
                EXPECT_EQ(table.key.join(','), keys[table.name]) << name;
            }
            const QStringList unique = uniqueIndexes(db, table.name);
            // Some unique index must hold exactly the key columns, in key order.
            EXPECT_TRUE(unique.contains(table.key.join(','))) << name;
            bool everyKeyColumnMayBeEmpty = true;
            for (const ColumnSpec& c : table.columns)
                if (table.key.contains(c.name) && c.required) everyKeyColumnMayBeEmpty = false;
            // When no key column is required, a second unique index is expected besides the key's.
            // Otherwise the key's index is the only one.
            EXPECT_EQ(unique.size(), everyKeyColumnMayBeEmpty ? 2 : 1) << name;
        }
    }
    // Keeps the test from passing on an empty or truncated table list.
    EXPECT_GT(checked, 100);
}

TEST(Schema, ASecondRowForAKeyIsRefusedAndReportedWhereKeyColumnsMayBeEmpty) {
    test::TempDrive drive;
    const QString path = drive.path("d.fdb");
    schema::createDatabase(schema::Database::Dados, path, test::fastDatabase());
    sql::Connection db;
    db.setParameters(test::embeddedParameters(path));
    db.connect();
    ViewDef def;
    for (const ViewDef& v : schema::views(schema::Database::Dados))
        if (v.name == "zvccad2") def = v;
    // Fails early if no view named zvccad2 was found, since def would then be empty.
    ASSERT_EQ(def.table, "ZVCCAD2");
    View v(def, &db);
    v.abre();
    ds::FailureReceiver refused;
    const QList<QStringList> rows = {
        {"0001", "0000001", "2004-01", "01"},
        {"0001", "0000001", "2004-01", ""},  // the payroll code may be empty
        {"", "", "", ""},                    // so may the whole key
    };
    // Each key is posted twice, with IDENTI differing, so every second post is a duplicate: three
    // refusals in all.
    for (const QStringList& key : rows)
        for (int time = 0; time < 2; ++time) {
            v.data().insert();
            for (int i = 0; i < key.size(); ++i)
                v.setText(def.keys[i], key[i]);
            v.setText("IDENTI", QString::number(time));  // a row differing outside its key
            v.data().post();
        }
    ASSERT_EQ(refused.received().size(), 3);
    for (const ds::Failure& f : refused.received())
        EXPECT_EQ(f.table, "ZVCCAD2");
    // The refusal for the second key lists each key column as NAME=value. An empty value leaves
    // nothing after the equals sign.
    EXPECT_EQ(refused.received()[1].key, "CODEMP=0001 CODCAD=0000001 ANOMES=2004-01 CODFOL=");
    EXPECT_EQ(db.select("select count(*) from ZVCCAD2").rows[0][0], "3");
    // The refused rows do not stay in the view, which shows the same 3 rows the table holds.
    EXPECT_EQ(v.data().recordCount(), 3);
}

}  // namespace
}  // namespace zv

#include "schema/sqlfiles.h"

namespace zv {
namespace {

TEST(Schema, SqlFilesAreBuiltIn) {
    EXPECT_TRUE(schema::sqlFile("empty.sql").contains("Placeholder"));
    // An unknown name throws rather than returning empty text.
    EXPECT_THROW(schema::sqlFile("none.sql"), std::runtime_error);
}

}  // namespace
}  // namespace zv
