/*
 * Checks the TZvmTab module of the code tables against an embedded database. That database is
 * built once per suite from the module's own view definitions plus zvdtab.sql, and every table is
 * emptied before each test. Tests insert rows with raw SQL and drive views through numbered access
 * codes with call, which seeds a preset answer and returns what acessa leaves in it. They then
 * compare that answer, the text of the row reached, record counts and table contents. Further
 * tests compare the declarations with the database catalogue, run the module's stored procedures
 * and call its module-level members.
 */
#include <gtest/gtest.h>

#include <QDate>
#include <QHash>
#include <QSet>

#include "database/acesso.h"
#include "database/schema.h"
#include "database/zvdtab.h"
#include "general/messages.h"
#include "schema/databases.h"
#include "schema/sqlfiles.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// One data database for the suite, made from the module's own descriptors and
// procedures; every test starts with empty tables.
class ZvdtabTest : public ::testing::Test {
  protected:
    // The table DDL comes from tablesOf over the view definitions, so columns and widths follow
    // the declarations. zvdtab.sql runs after the tables, which its procedures work on.
    static void SetUpTestSuite() {
        drive = new test::TempDrive;
        db = new sql::Connection;
        db->setParameters(test::createEmbeddedDatabase(drive->path("dados.fdb")));
        db->connect();
        // This module instance only supplies viewDefs for building the tables.
        TZvmTab schemaOf(db);
        tables = new QList<TableSpec>(tablesOf(schemaOf.viewDefs()));
        db->executeScript(tableScript(*tables));
        db->executeScript(schema::sqlFile("zvdtab.sql"));
    }
    // Teardown runs in reverse order of creation: the table list, then the connection, then the
    // drive holding the database file.
    static void TearDownTestSuite() {
        delete tables;
        delete db;
        delete drive;
    }
    // Deleting from every table gives each test empty tables while keeping the one database.
    // Warnings are cleared as well, since several tests read the first one.
    void SetUp() override {
        for (const TableSpec& t : *tables)
            db->execute("DELETE FROM " + t.name);
        recordingPresenter().avisos.clear();
    }

    // Each string in rows is one VALUES list inserted verbatim, so values carry their own SQL
    // quotes.
    static void insert(const QString& table, const QString& columns, const QStringList& rows) {
        for (const QString& values : rows)
            db->execute(
                QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, columns, values));
    }
    static QList<QStringList> rows(const QString& select) { return db->select(select).rows; }
    // The preset answer defaults to "--", so a code that never sets it shows up. Tests pass "xx"
    // or "99" where a code must leave the answer unchanged.
    static QString call(View& v, int code, const QStringList& keys, QString ret = "--") {
        v.acessa(code, keys, ret);
        return ret;
    }

    // These suite-wide objects are shared by every test and live from SetUpTestSuite to
    // TearDownTestSuite.
    static inline test::TempDrive* drive = nullptr;
    static inline sql::Connection* db = nullptr;
    static inline QList<TableSpec>* tables = nullptr;
    TZvmTab m{db};
};

// The module's views are the 52 of the code tables, each once, on 46 tables.
TEST_F(ZvdtabTest, TheViewsAreThoseOfTheCodeTables) {
    const QStringList expectedViews = {
        "zvttab",  "zvtver",  "zvtvrb",  "zvtver2", "zvtvrb2", "zvtemp",  "zvtemp2", "zvtemp3",
        "zvttom",  "zvttom2", "zvttom3", "zvtdep",  "zvtdep2", "zvtdep3", "zvtorg",  "zvtorg2",
        "zvtorg3", "zvtset",  "zvtset2", "zvtset3", "zvtsec",  "zvtsec2", "zvtsec3", "zvtcen",
        "zvtcen2", "zvtcen3", "zvtfol",  "zvtfol2", "zvtbco",  "zvtage",  "zvtsin",  "zvtsin2",
        "zvtsin3", "zvtsin5", "zvthor",  "zvtfun",  "zvtfun2", "zvtfun3", "zvtcau",  "zvtcau2",
        "zvtsal",  "zvtsal2", "zvttbx",  "zvttbx2", "zvtben",  "zvtbas",  "zvtacu",  "zvtcmp",
        "zvtats",  "zvtctc",  "zvtctl",  "zvtfer"};
    QSet<QString> names;
    for (const ViewDef& def : m.viewDefs())
        names.insert(def.name);
    EXPECT_EQ(names, QSet<QString>(expectedViews.begin(), expectedViews.end()));
    // A set hides a view declared twice, so the number of definitions must also equal the 52
    // names.
    EXPECT_EQ(m.viewDefs().size(), expectedViews.size());
    // 52 views on 46 tables means several views share a table.
    EXPECT_EQ(tables->size(), 46);
}

// On a data database made as the schema tool makes it, every view opens and
// each of its fields is a column of its table.
TEST_F(ZvdtabTest, EveryViewOpensOnANewDatabaseAndNamesOnlyColumnsOfItsTable) {
    // A second database, made by schema::createDatabase as the schema tool makes it, so the check
    // does not rely on the suite's own tableScript.
    const QString path = drive->path("novo.fdb");
    schema::createDatabase(schema::Database::Dados, path, test::fastDatabase());
    sql::Connection novo;
    novo.setParameters(test::embeddedParameters(path));
    novo.connect();
    // Catalogue names are space-padded, hence trim before comparing with field names.
    const sql::Rows catalogo = novo.select(
        "select trim(RDB$RELATION_NAME), trim(RDB$FIELD_NAME) from RDB$RELATION_FIELDS");
    QHash<QString, QSet<QString>> columns;
    for (const QStringList& r : catalogo.rows)
        columns[r[0]].insert(r[1]);
    TZvmTab modulo(&novo);
    for (View* v : modulo.views()) {
        SCOPED_TRACE(v->name().toStdString());
        EXPECT_NO_THROW(v->abre());
        EXPECT_TRUE(v->data().active());
        // An empty set means the view's table is missing from the new database; this is reported
        // before the per-field checks.
        const QSet<QString> ofTable = columns.value(v->def().table);
        EXPECT_FALSE(ofTable.isEmpty()) << v->def().table.toStdString();
        for (const ds::FieldDef& f : v->def().fields)
            EXPECT_TRUE(ofTable.contains(f.name)) << f.name.toStdString();
    }
}

TEST_F(ZvdtabTest, EveryViewDeclaresItsColumns) {
    // A sample of each view's declaration: field, width, required.
    struct Field {
        const char* view;
        const char* column;
        int width;
        bool required;
    } fields[] = {
        {"zvttab", "CODIGO", 10, true},    {"zvttab", "DESCRI", 80, false},
        {"zvtemp", "OBSERV", 150, false},  {"zvtemp", "CONTAB", 2, false},
        {"zvtemp2", "ANOMES", 8, true},    {"zvtemp2", "ALTEND", 1, false},
        {"zvtemp2", "GPSFAP", 8, false},   {"zvtemp3", "CONTEU", 50, false},
        {"zvtorg", "MATRIZ", 8, false},    {"zvtcen2", "FILANT", 6, false},
        {"zvttom3", "CODDSP", 4, true},    {"zvtbco", "COMPEN", 4, false},
        {"zvtage", "AGECOM", 6, false},    {"zvtsin", "RAZSOC", 80, false},
        {"zvtsin2", "CLASSE", 4, true},    {"zvtsin3", "PISSAL3", 15, false},
        {"zvtsin3", "MESVR6", 25, false},  {"zvtsin3", "DIAAV9", 3, false},
        {"zvtsin3", "TBLSAL", 4, false},   {"zvtsin5", "CODSIN", 4, true},
        {"zvtver", "NOMVER", 50, false},   {"zvtvrb", "INCCTC", 302, false},
        {"zvtvrb", "TABVER", 6, false},    {"zvtvrb2", "TABVER", 4, true},
        {"zvtvrb2", "INCBAS", 300, false}, {"zvtver2", "TABVER", 6, false},
        {"zvtver2", "CALMES", 22, false},  {"zvtver2", "RSTSEL2", 15, false},
        {"zvtfol", "CODFOL", 2, true},     {"zvtfol", "FOLINS", 20, false},
        {"zvtfol2", "FOLINS", 22, false},  {"zvtfol2", "GERPRV", 4, false},
        {"zvtfer", "DESFER", 40, false},   {"zvthor", "HORDES2", 120, false},
        {"zvtfun", "DESFUN", 256, false},  {"zvtfun2", "CODCCU", 4, false},
        {"zvtfun3", "NIVSAL", 8, false},   {"zvtcau", "TIPCAU", 3, false},
        {"zvtcau2", "EMISDE", 2, false},   {"zvtsal", "CODSAL", 8, true},
        {"zvtsal2", "VALSAL", 15, false},  {"zvttbx", "DESCRI", 52, false},
        {"zvttbx", "CODNIV", 10, false},   {"zvttbx2", "CODNIV", 8, true},
        {"zvtben", "BENUNI", 10, false},   {"zvtbas", "CODBAS", 3, true},
        {"zvtacu", "FOLHAS", 20, false},   {"zvtcmp", "DESCRI", 40, false},
        {"zvtats", "VALATS", 15, false},   {"zvtctc", "CODCTC", 4, true},
        {"zvtctl", "CPLZOL", 2, false},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(std::string(f.view) + "." + f.column);
        // field throws Error for an undeclared column, as GERPRV on zvtfol shows below, so a
        // misspelt column fails its case.
        ds::Field& field = m.view(f.view).field(f.column);
        EXPECT_EQ(field.size(), f.width);
        EXPECT_EQ(field.required(), f.required);
    }
    // Declared field counts where the declaration is long or derived.
    const std::pair<const char*, int> counts[] = {
        {"zvtsin3", 142}, {"zvtvrb2", 46}, {"zvtver2", 48}, {"zvtfol", 37},
        {"zvtfol2", 38},  {"zvtemp", 52},  {"zvtemp2", 54}, {"zvthor", 31}};
    for (const auto& [view, count] : counts)
        EXPECT_EQ(m.view(view).data().fieldCount(), count) << view;
    EXPECT_TRUE(m.zvtfer().field("DATFER").isDate());
    // GERPRV exists as a ZVTFOL column in the catalogue, yet the zvtfol view declares no such
    // field.
    EXPECT_THROW(m.zvtfol().field("GERPRV"), Error);

    // The database's own catalogue: the widest declaration of each column.
    const QList<QStringList> catalogue = rows(
        "select trim(r.RDB$RELATION_NAME) || '.' || trim(r.RDB$FIELD_NAME), "
        "coalesce(f.RDB$CHARACTER_LENGTH, 0), f.RDB$FIELD_TYPE "
        "from RDB$RELATION_FIELDS r join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME starting with 'ZVT'");
    // Keys are TABLE.COLUMN. Values are the character length, with " date" appended when the type
    // code is "12"; coalesce makes a date's missing length 0, giving "0 date".
    QHash<QString, QString> stored;
    for (const QStringList& r : catalogue)
        stored.insert(r[0], r[1] + (r[2] == "12" ? " date" : ""));
    // Widths here can exceed a sampled declaration: ZVTVER2.INCBAS is stored at 302 while zvtvrb2
    // declares INCBAS at 300.
    const std::pair<const char*, const char*> widest[] = {
        {"ZVTVER.TABVER", "6"},      {"ZVTVER.INCCTC", "302"}, {"ZVTVER2.TABVER", "6"},
        {"ZVTVER2.INCBAS", "302"},   {"ZVTVER2.CALCLA", "30"}, {"ZVTFOL.DESCRI", "42"},
        {"ZVTFOL.GERPRV", "4"},      {"ZVTDEP.NOMINT", "30"},  {"ZVTDEP3.CONTEU", "50"},
        {"ZVTSIN3.INSAL2P", "9"},    {"ZVTTBX.DESCRI", "52"},  {"ZVTTBX2.OBSERV", "50"},
        {"ZVTFER.DATFER", "0 date"}, {"ZVTCAU2.CDXXX6", "3"},  {"ZVTEMP2.RAIMUN", "10"},
    };
    for (const auto& [column, width] : widest)
        EXPECT_EQ(stored.value(column), width) << column;

    // The tables' keys are the keys of the rows, not the order they are read in.
    insert("ZVTDEP2", "CODTAB, CODNIV, ANOMES",
           {"'0001','0001','0000-00'", "'0001','0001','2005-01'"});
    // Two ZVTDEP2 rows differing only in ANOMES are accepted. A second ('0001','001') in ZVTBAS
    // raises sql::Error, while ('0002','001') does not, so the key spans TABVER and CODBAS.
    insert("ZVTBAS", "TABVER, CODBAS", {"'0001','001'", "'0002','001'"});
    EXPECT_THROW(insert("ZVTBAS", "TABVER, CODBAS", {"'0001','001'"}), sql::Error);
}

TEST_F(ZvdtabTest, RowPositioning) {
    insert("ZVTEMP", "CODEMP", {"'0001'", "'0003'"});
    insert("ZVTEMP2", "CODEMP, ANOMES",
           {"'0001','2004-01'", "'0001','2005-06'", "'0003','2003-01'"});
    insert("ZVTEMP3", "CODEMP, CODDSP", {"'0001','0001'", "'0001','0002'"});
    insert("ZVTSAL2", "TABSAL, CODSAL, ANOMES",
           {"'0001','00000001','2004-01'", "'0001','00000001','2005-06'",
            "'0001','00000003','2004-01'"});
    insert("ZVTSIN5", "CODSIN, CODDSP", {"'0010','0005'", "'0012','0001'"});
    insert("ZVTVER2", "TABVER, CODVER, ANOMES",
           {"'0001','0100','2004-01'", "'0001','0100','2005-06'", "'0001','0200','2001-01'"});
    insert("ZVTFOL", "CODFOL, MESREF", {"'01','00'", "'01','13'"});
    // '9999-12-25' is a holiday for every year; the 2005 row holds for 2005 alone.
    insert("ZVTFER", "TABFER, DATFER", {"'0001','9999-12-25'", "'0001','2005-09-07'"});

    struct Case {
        const char* view;
        int code;
        QStringList keys;
        QString answer;
        QStringList at;  // column=value of the row reached
    } cases[] = {
        // Row in force; a neighbouring key must not answer for a key without rows.
        {"zvtemp2", 15, {"0001", "2005-01"}, "OK", {"CODEMP=0001", "ANOMES=2004-01"}},
        {"zvtemp2", 15, {"0001", "2003-12"}, "OK", {"ANOMES=2004-01"}},
        {"zvtemp2", 15, {"0001", "2009-01"}, "OK", {"ANOMES=2005-06"}},
        {"zvtemp2", 15, {"0002", "2005-01"}, "99", {}},
        {"zvtemp2", 15, {"0009", "2005-01"}, "99", {}},
        {"zvtsal2", 15, {"0001", "00000001", "2005-05"}, "OK", {"ANOMES=2004-01"}},
        {"zvtsal2", 15, {"0001", "00000001", "2005-06"}, "OK", {"ANOMES=2005-06"}},
        {"zvtsal2", 15, {"0001", "00000003", "2003-01"}, "OK", {"CODSAL=00000003"}},
        {"zvtsal2", 15, {"0001", "00000002", "2005-01"}, "99", {}},
        {"zvtsal2", 15, {"0000", "00000003", "2005-01"}, "99", {}},
        // Nearest key, the end of the view included.
        {"zvtemp", 15, {"0003"}, "OK", {"CODEMP=0003"}},
        {"zvtemp", 15, {"0002"}, "99", {}},
        {"zvtemp", 15, {"0009"}, "99", {}},
        // Exact key.
        {"zvtemp3", 15, {"0001", "0002"}, "OK", {"CODDSP=0002"}},
        {"zvtemp3", 15, {"0001", "0003"}, "99", {}},
        // The union alone decides; the line code is not looked at.
        {"zvtsin5", 15, {"0010", "9999"}, "OK", {"CODSIN=0010", "CODDSP=0005"}},
        {"zvtsin5", 15, {"0011", "0001"}, "99", {}},
        // Pay-item history in force, else the item's earliest row.
        {"zvtver2", 16, {"0001", "0100", "2005-01"}, "OK", {"ANOMES=2004-01"}},
        {"zvtver2", 16, {"0001", "0100", "2003-01"}, "OK", {"ANOMES=2004-01"}},
        {"zvtver2", 16, {"0001", "0100", "2009-01"}, "OK", {"ANOMES=2005-06"}},
        {"zvtver2", 16, {"0001", "0300", "2009-01"}, "99", {}},
        // An empty payroll month is "00".
        {"zvtfol", 13, {"01", ""}, "OK", {"MESREF=00"}},
        {"zvtfol2", 13, {"01", ""}, "OK", {"MESREF=00"}},
        // A holiday of its own year, else of the year 9999; 29 February has none.
        {"zvtfer", 13, {"0001", "07/09/2005"}, "OK", {"DATFER=07/09/2005"}},
        {"zvtfer", 13, {"0001", "25/12/2006"}, "OK", {"DATFER=25/12/9999"}},
        {"zvtfer", 13, {"0001", "07/09/2006"}, "99", {}},
        {"zvtfer", 13, {"0001", "29/02/2008"}, "99", {}},
    };
    // For zvtemp2 at 0001/2005-01, 2004-01 is the latest row not after it. At 2003-12 the earliest
    // row, 2004-01, answers. Key 0002 answers "99" even though 0001 and 0003 surround it.
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QStringLiteral("%1 %2 %3").arg(c.view).arg(c.code).arg(c.keys.join(' ')).toStdString());
        View& v = m.view(c.view);
        EXPECT_EQ(call(v, c.code, c.keys), c.answer);
        for (const QString& pair : c.at)
            EXPECT_EQ(v.text(pair.section('=', 0, 0)), pair.section('=', 1));
    }
    // Code 16 keeps the selection it found until the next re-query.
    call(m.zvtver2(), 16, {"0001", "0100", "2005-01"});
    // At 2005-01 the row in force is selected alone. The 2003-12 fallback selects both rows of
    // item 0100.
    EXPECT_EQ(m.zvtver2().data().recordCount(), 1);
    call(m.zvtver2(), 16, {"0001", "0100", "2003-01"});  // the fallback: the whole item
    EXPECT_EQ(m.zvtver2().data().recordCount(), 2);

    // The members take the holiday's date as a date.
    QString ret = "--";
    // 25 December 2010 has no row of its own year and is answered by the 9999 row. 29 February
    // 2012 has none, so it answers "99".
    m.acessa_zvtfer(acesso::Localiza, "0001", QDate(2010, 12, 25), ret);
    EXPECT_EQ(ret, "OK");
    m.acessa_zvtfer(acesso::Localiza, "0001", QDate(2012, 2, 29), ret);
    EXPECT_EQ(ret, "99");
}

TEST_F(ZvdtabTest, CodesOutsideTheSetAndTheRegistersPlainCodes) {
    insert("ZVTEMP2", "CODEMP, ANOMES", {"'0001','2004-01'"});
    insert("ZVTTAB", "IDENTI, CODIGO, DESCRI", {"'TABVER','0001','Verbas'"});
    struct Case {
        const char* view;
        int code;
        // Messages here put a space on both sides of the hyphen. The label keeps each view's own
        // spelling, so its case varies from view to view.
        QString message;
    } cases[] = {{"zvtemp2", 23, "23 - ZvtEmp2"},
                 {"zvtsin3", 53, "53 - ZvtSin3"},
                 {"zvtben", 15, "15 - ZVTBEN"},
                 {"zvtctc", 12, "12 - zvtctc"},
                 {"zvtfer", 16, "16 - ZvtFer"}};
    for (const Case& c : cases) {
        EXPECT_EQ(call(m.view(c.view), c.code, {"0001", "2004-01"}, "xx"), "xx");
        EXPECT_EQ(recordingPresenter().avisos.value(0), c.message);
        recordingPresenter().avisos.clear();
    }
    EXPECT_EQ(rows("select count(*) from ZVTEMP2")[0][0], "1");  // 23 deleted nothing

    View& tab = m.zvttab();
    // On zvttab, code 13 finds TABVER/0001 and answers "OK", while 31 answers with the preset
    // "99".
    for (int code : {13, 31})
        EXPECT_EQ(call(tab, code, {"TABVER", "0001"}, "99"), code == 13 ? "OK" : "99");
    tab.setText("DESCRI", "Tabela de Verbas");
    EXPECT_EQ(call(tab, 21, {}, "99"), "99");  // posted all the same
    EXPECT_EQ(rows("select DESCRI from ZVTTAB")[0][0], "Tabela de Verbas");
    EXPECT_EQ(call(tab, 22, {"TABSAL", "0002"}, "99"), "99");
    // Code 22 answers "99" yet leaves the dataset inserting a new row.
    EXPECT_EQ(tab.data().state(), ds::State::Insert);
    EXPECT_EQ(call(tab, 32, {}, "99"), "99");
    // Code 53 answers "OK" when called twice in a row.
    EXPECT_EQ(call(tab, 53, {}, "99"), "OK");
    EXPECT_EQ(call(tab, 53, {}, "99"), "OK");
    // None of these codes raised a warning, unlike the ones in the loop above.
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
}

TEST_F(ZvdtabTest, ReQueriesBindTheirValues) {
    insert("ZVTTAB", "IDENTI, CODIGO", {"'TABVER','0001'", "'TABSAL','0001'"});
    insert("ZVTVER2", "TABVER, CODVER, ANOMES",
           {"'0001','0100','2004-01'", "'0001','0100','2005-06'", "'0001','0200','2001-01'",
            "'0002','0100','2001-01'"});
    insert("ZVTSIN3", "CODSIN, CLASSE, ANOMES",
           {"'0010','0001','2004-01'", "'0010','0002','2004-01'", "'0011','0001','2004-01'"});

    // Code 52 with "TABSAL" selects the single TABSAL row.
    EXPECT_EQ(call(m.zvttab(), 52, {"TABSAL", "x"}), "OK");
    EXPECT_EQ(m.zvttab().data().recordCount(), 1);
    m.fecha_zvttab();
    m.abre_zvttab();  // the selection stays across close and open
    EXPECT_EQ(m.zvttab().data().recordCount(), 1);
    // The quote is bound as part of the key, so the lookup finds nothing and still answers "OK"
    // instead of failing in SQL.
    EXPECT_EQ(call(m.zvttab(), 12, {"TAB'X", ""}), "OK");  // a quote is a value
    EXPECT_TRUE(m.zvttab().data().isEmpty());

    View& ver2 = m.zvtver2();
    EXPECT_EQ(call(ver2, 52, {"0001", "", ""}), "OK");  // every item of the table
    EXPECT_EQ(ver2.data().recordCount(), 3);
    // No row of 0001/0100 has ANOMES 2009-01, so the exact-key code 12 answers "99".
    EXPECT_EQ(call(ver2, 12, {"0001", "0100", "2009-01"}), "99");
    // Both 0100 rows of table 0001 are deleted, leaving 4 − 2 = 2 rows in ZVTVER2.
    EXPECT_EQ(call(ver2, 23, {"0001", "0100", ""}), "OK");  // every year-month of the item
    EXPECT_TRUE(ver2.data().isEmpty());
    EXPECT_EQ(rows("select count(*) from ZVTVER2")[0][0], "2");
    // Code 53 without keys re-reads every remaining row: 0001/0200 and 0002/0100.
    EXPECT_EQ(call(ver2, 53, {}), "OK");
    EXPECT_EQ(ver2.data().recordCount(), 2);

    // A class without a union selects that class of every union.
    View& sin3 = m.zvtsin3();
    // Class 0001 occurs in unions 0010 and 0011, giving 2 rows. Union 0012 has none and answers
    // "99". All keys empty selects all 3 rows.
    EXPECT_EQ(call(sin3, 52, {"", "0001", ""}), "OK");
    EXPECT_EQ(sin3.data().recordCount(), 2);
    EXPECT_EQ(call(sin3, 52, {"0012", "", ""}), "99");
    EXPECT_EQ(call(sin3, 52, {"", "", ""}), "OK");
    EXPECT_EQ(sin3.data().recordCount(), 3);
}

TEST_F(ZvdtabTest, DuplicaCarriesAPendingEditIntoTheCopy) {
    insert("ZVTSAL2", "TABSAL, CODSAL, ANOMES, VALSAL", {"'0001','00000001','2004-01','100,00'"});
    QString ret;
    // At 2005-01 the row in force is the 2004-01 row.
    m.acessa_zvtsal2(acesso::LinhaNoAnoMes, "0001", "00000001", "2005-01", ret);
    ASSERT_EQ(ret, "OK");
    m.acessa_zvtsal2(acesso::Edita, "", "", "", ret);
    m.zvtsal2().setText("VALSAL", "150,00");
    // The copy is taken while the edit is pending, so it carries 150,00, yet the stored 2004-01
    // row keeps 100,00.
    m.duplica_zvtsal2();
    EXPECT_EQ(m.zvtsal2().data().state(), ds::State::Insert);
    EXPECT_EQ(m.zvtsal2().text("VALSAL"), "150,00");
    m.zvtsal2().setText("ANOMES", "2005-01");
    m.acessa_zvtsal2(acesso::Posta, "", "", "", ret);
    EXPECT_EQ(rows("select ANOMES, VALSAL from ZVTSAL2 order by ANOMES"),
              QList<QStringList>({{"2004-01", "100,00"}, {"2005-01", "150,00"}}));
    // Posting leaves no pending changes.
    EXPECT_EQ(m.zvtsal2().data().changeCount(), 0);
}

TEST_F(ZvdtabTest, StoredProceduresOfTheModule) {
    insert("ZVTTAB", "IDENTI, CODIGO, DESCRI", {"'TABVER','0001','Verbas da empresa'"});
    // Code 11 returns DESCRI as the answer, and an empty string when no row matches.
    EXPECT_EQ(call(m.zvttab(), 11, {"TABVER", "0001"}), "Verbas da empresa");
    EXPECT_EQ(call(m.zvttab(), 11, {"TABVER", "0002"}), "");

    insert("ZVTEMP", "CODEMP", {"'0012'", "'0013'"});
    insert("ZVTEMP2", "CODEMP, ANOMES",
           {"'0012','0000-00'", "'0012','2005-01'", "'0013','0000-00'"});
    insert("ZVTEMP3", "CODEMP, CODDSP", {"'0012','0001'", "'0013','0001'"});
    insert("ZVTDEP", "CODTAB, CODNIV", {"'0012','0001'"});
    // With 0012, the procedure deletes that company's rows from ZVTEMP, ZVTEMP2 (both of them) and
    // ZVTEMP3, leaving one 0013 row in each.
    m.zvproc.setStoredProcName("EXCLUIR_EMPRESA_PARAMETRO");
    m.zvproc.prepare();
    m.zvproc.setParam(0, "0012");
    m.zvproc.execProc();
    EXPECT_EQ(rows("select CODEMP from ZVTEMP union all select CODEMP from ZVTEMP2 "
                   "union all select CODEMP from ZVTEMP3"),
              QList<QStringList>({{"0013"}, {"0013"}, {"0013"}}));
    EXPECT_EQ(rows("select count(*) from ZVTDEP")[0][0], "1");  // shared tables stay

    m.zvproc.setStoredProcName("EXCLUIR_EMPRESA_NADA");
    // prepare throws Error for a procedure the database does not have.
    EXPECT_THROW(m.zvproc.prepare(), Error);
}

TEST_F(ZvdtabTest, ModuleMembers) {
    m.abre_zvtemp();
    m.abre_zvtorg();
    // fecha_arquivos closes zvtemp but leaves zvtorg open.
    m.fecha_arquivos();
    EXPECT_FALSE(m.zvtemp().data().active());
    EXPECT_TRUE(m.zvtorg().data().active());  // not among the views it closes

    struct Case {
        QString identifier, title;
    } cases[] = {{"TABVER", "Tabela de Verbas"},
                 {"GRURAI", "Grupo Exportação RAIS"},
                 {"tabver", "antes"},
                 {"TABXXX", "antes"}};
    // Known identifiers overwrite the title. Matching is case-sensitive, so "tabver" and the
    // unknown "TABXXX" leave "antes" unchanged.
    for (const Case& c : cases) {
        QString title = "antes";
        TZvmTab::verifica_idetab(c.identifier, title);
        EXPECT_EQ(title, c.title);
    }

    insert("ZVTEMP2", "CODEMP, ANOMES", {"'0001','0000-00'", "'0001','2005-01'"});
    QString ret, posicao;
    // The position is "Inicial" on the 0000-00 row and the ANOMES text on any other.
    for (const char* anomes : {"0000-00", "2005-01"}) {
        m.acessa_zvtemp2(acesso::Localiza, "0001", anomes, ret);
        m.posicao_atual_zvtemp2(posicao);
        EXPECT_EQ(posicao, QString(anomes) == "0000-00" ? "Inicial" : anomes);
    }
}

}  // namespace
}  // namespace zv
