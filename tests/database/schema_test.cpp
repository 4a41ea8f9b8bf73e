#include <gtest/gtest.h>

#include "database/schema.h"
#include "platform/sql/connection.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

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
    const QList<TableSpec> tables = tablesOf({narrow, wide, loose});
    ASSERT_EQ(tables.size(), 2);
    EXPECT_EQ(tables[0].columns.size(), 3);
    EXPECT_EQ(tables[0].columns[0].width, 14);

    test::TempDrive drive;
    sql::Connection db;
    db.setParameters(test::createEmbeddedDatabase(drive.path("s.fdb")));
    db.connect();
    db.executeScript(tableScript(tables));
    const sql::Rows columns = db.select(
        "select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH, "
        "f.RDB$FIELD_TYPE "
        "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME in ('MAPA','SOLTA') order by 1, r.RDB$FIELD_POSITION");
    QStringList seen;
    for (const QStringList& r : columns.rows)
        seen << r.join(' ');
    EXPECT_EQ(seen, QStringList({"MAPA NOMCAM 14 37", "MAPA TIPCAM 2 37", "MAPA TABCNV 12 37",
                                 "SOLTA E-MAIL 40 37", "SOLTA DATA  12"}));
    // A key on MAPA refuses duplicates; SOLTA has only an index.
    db.execute("insert into MAPA (NOMCAM) values ('$SNC')");
    db.execute("insert into MAPA (NOMCAM) values ('$SNc')");  // binary collation: another key
    EXPECT_THROW(db.execute("insert into MAPA (NOMCAM) values ('$SNC')"), sql::Error);
    db.execute("insert into SOLTA (\"E-MAIL\") values ('x')");
    db.execute("insert into SOLTA (\"E-MAIL\") values ('x')");
}

}  // namespace
}  // namespace zv

#include "schema/sqlfiles.h"

namespace zv {
namespace {

TEST(Schema, SqlFilesAreBuiltIn) {
    EXPECT_TRUE(schema::sqlFile("empty.sql").contains("Placeholder"));
    EXPECT_THROW(schema::sqlFile("none.sql"), std::runtime_error);
}

}  // namespace
}  // namespace zv
