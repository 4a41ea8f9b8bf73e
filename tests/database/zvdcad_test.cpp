/*
 * Tests the register module TZvmCad against a real embedded data database, which is created once
 * for the whole suite. ZvdCadTest builds the database file and one shared connection. Before each
 * test it empties every view's table, and it offers helpers that insert rows, count rows and read
 * a view's current row as text. The first test compares each view's declared fields with the
 * database catalogue. RegisterTest seeds two companies and drives the views through numeric access
 * codes, checking three things: the answer left in ret, the rows held in memory, and what reached
 * the database or the recorded avisos.
 */
#include <gtest/gtest.h>

#include "database/acesso.h"
#include "database/zvdcad.h"
#include "general/messages.h"
#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// One data database for the suite, made by the data database's own script;
// every test starts with empty register tables.
class ZvdCadTest : public ::testing::Test {
  protected:
    // Runs once before the suite's first test. The database is created from its own schema script
    // before the connection parameters point at it, so connect finds an existing file. drive and
    // db are raw pointers that TearDownTestSuite deletes.
    static void SetUpTestSuite() {
        drive = new test::TempDrive;
        db = new sql::Connection;
        const QString path = drive->path("dados.fdb");
        schema::createDatabase(schema::Database::Dados, path, test::fastDatabase());
        db->setParameters(test::embeddedParameters(path));
        db->connect();
    }
    // The connection is deleted before the drive that holds its file, the reverse of their
    // creation order.
    static void TearDownTestSuite() {
        delete db;
        delete drive;
    }
    void SetUp() override {
        // Only the tables behind the module's views are emptied. Tables that no view reads, such
        // as ZVCGPS or ZVMBSS, keep whatever an earlier test left in them.
        for (View* v : cad.views())
            db->execute("DELETE FROM " + v->def().table);
        // Tests compare avisos with exact lists, so the messages recorded by earlier tests must
        // go.
        recordingPresenter().avisos.clear();
    }

    // Inserts rows given as value lists of the table's first columns.
    void insert(const QString& table, const QStringList& columns, const QList<QStringList>& rows) {
        // The placeholders ":v0,:v1,..." are built once from the column count. For columns
        // {"CODEMP","CODCAD"} the statement becomes INSERT INTO t (CODEMP,CODCAD) VALUES
        // (:v0,:v1).
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks << QStringLiteral(":v%1").arg(i);
        for (const QStringList& row : rows) {
            sql::Params params;
            // The i-th value of a row is bound to vi, so each row lists its values in the same
            // order as columns.
            for (int i = 0; i < row.size(); ++i)
                params << sql::Param{QStringLiteral("v%1").arg(i), row[i]};
            db->execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                            .arg(table, columns.join(','), marks.join(',')),
                        params);
        }
    }
    int count(const QString& table, const QString& where = "1=1") {
        // The where text is pasted into the statement as it stands, not bound. The default "1=1"
        // counts every row, and the first cell of the single result row is read as an int.
        return db->select(QStringLiteral("select count(*) from %1 where %2").arg(table, where))
            .rows[0][0]
            .toInt();
    }
    // The current row's values of the columns, joined by blanks.
    static QString row(View& v, const QStringList& columns) {
        // The values are read from whatever row the view is on. On the first contract history row,
        // columns {"CODEMP","CODCAD","ANOMES"} give "0001 000001 2004-01", which is the form the
        // cases compare against.
        QStringList values;
        for (const QString& c : columns)
            values << v.text(c);
        return values.join(' ');
    }

    // Shared by every test of the suite and of RegisterTest, which inherits this fixture.
    static inline test::TempDrive* drive = nullptr;
    static inline sql::Connection* db = nullptr;
    // Built anew for every test from db. This works because gtest runs SetUpTestSuite, which sets
    // db, before it constructs any fixture object.
    TZvmCad cad{db};
};

// Columns and widths as the register's documentation gives them: the first
// columns, a few further ones, the last one and the number of columns.
struct TableSample {
    QString table;
    QString columns;  // "NAME width[R]" entries; R: required in the view
    // Name of the view's final column. It is checked as the prefix of the last declared entry.
    QString last;
    // Total number of columns the view declares, dates included.
    int count;
};

TEST_F(ZvdCadTest, EveryViewOpensWithTheDocumentedColumnsAndWidths) {
    // Each columns string is split at ", ". An entry such as "CODEMP 4R" names a column, its width
    // and, through the trailing R, that the view requires it.
    const TableSample samples[] = {
        {"ZVCCAD", "CODEMP 6, CODCAD 12, NOMFUN 42, ARQFOT 82, REMCGD 17, CAUDEM 5, TFECAD 10",
         "ZERDEM", 60},
        {"ZVCCAD2", "CODEMP 6, CODCAD 12, ANOMES 10, CODFOL 6, IDENTI 42, HORDIA 7, INIATS 12",
         "DEPIRF", 49},
        {"ZVCFUN", "CODEMP 4R, CODCAD 10R, ANOMES 8R, CODFOL 4R, CODFUN3 8, DESFUN3 40", "OBSERV",
         12},
        {"ZVCLOT", "CODEMP 4R, CODCAD 10R, CODTOM 4, OBSERV 40", "OBSERV", 11},
        {"ZVCSAL", "CODFOL 4R, DESAJU 18, VALSL3 15, NIVSLP 8", "VALSLP", 20},
        {"ZVCRES", "CAUDEM 3, PERBAS 8, PERPEN 5, QMSBHR 2", "QMSBHR", 60},
        {"ZVCSIN", "CODVER 4R, NOMSIN 50, NOMCLA 30", "NOMCLA", 12},
        {"ZVCGRU", "CODGRU 4R, DESCRI 40, CODGPS 4, VTRANS 2", "VTRANS", 26},
        {"ZVCDOC", "NUMLIV 5, SMLSER 6, NUMCVT 20", "NUMCVT", 27},
        {"ZVCEND", "E_MAIL 50, NUMCEP 6", "OBSERV", 15},
        {"ZVCCNJ", "NOMCON 40, NUMCPF 15", "NUMCPF", 10},
        {"ZVCCAR", "OLHOS 20, PESO 10", "OBSERV", 10},
        {"ZVCDEP", "SEQUEN 4R, LOCNAS 40, CARTOR 20", "BNFCPA", 19},
        {"ZVCNAT", "OBSERV 60, NOMMAE 80, NOMPAI 80", "NOMPAI", 13},
        {"ZVCPIS", "BANPIS 5, AGEPIS 5", "OBSERV", 6},
        {"ZVCEST", "IDENTI 30, REGGER 20, EHNATU 2", "EHNATU", 9},
        {"ZVCEMP", "SEQUEN 4R, COMPLE 30, NUMCEP 10", "OBSERV", 15},
        {"ZVCDSP", "CODDSP 4R, CONTEU 50", "CONTEU", 4},
        {"ZVCFER", "ANOREF 4R, SEQUEN 4R, SITUAC 12, MEDHRS 9, NAOFER 60", "CHKDBR", 43},
        {"ZVCFIX", "QUAVER 9, PERVER 9, IDENTI 10", "REAFIN", 14},
        {"ZVCEXP", "QUADIA 4, OBSPRO 40", "QUAPRO", 11},
        {"ZVCAFA", "DIAEMP 2, MOTIVO 40", "RAIAFA", 12},
        {"ZVCEXA", "DATEXA 10, OBSER2 40", "OBSER2", 9},
        {"ZVCPRO", "SEQPRO 2R, CODPRO 4, PROTU4 250", "PROTU4", 10},
        {"ZVCPRE", "CODPRC 4R, ANOMES 8R, QUAPRC 15, REATIP 2", "REATIP", 9},
        {"ZVCBEN", "CODBEN 4R, BENMES 3, OBSERV 50", "BENBLQ", 14},
    };
    // Reads every field of every table whose name starts with ZVC, in field position order, with
    // its character length and its field type. Type 12 is the Firebird DATE type, which has no
    // character length.
    const sql::Rows catalogue = db->select(
        "select trim(r.RDB$RELATION_NAME), trim(r.RDB$FIELD_NAME), f.RDB$CHARACTER_LENGTH, "
        "f.RDB$FIELD_TYPE from RDB$RELATION_FIELDS r "
        "join RDB$FIELDS f on f.RDB$FIELD_NAME = r.RDB$FIELD_SOURCE "
        "where r.RDB$RELATION_NAME starting with 'ZVC' order by 1, r.RDB$FIELD_POSITION");
    QMap<QString, QStringList> stored;  // table -> "NAME width" in the database's order
    // Builds entries such as "CODEMP 6", or "DATPRO date" for a date column, so they match the
    // format of declared below. ZVC tables with no view also land in stored but are never looked
    // up.
    for (const QStringList& c : catalogue.rows)
        stored[c[0]] << c[1] + ' ' + (c[3] == "12" ? QString("date") : c[2]);

    // The module must have 26 views and there must be 26 samples. Adding or removing a view fails
    // here before any sample is checked.
    ASSERT_EQ(cad.views().size(), 26);
    ASSERT_EQ(std::size(samples), 26u);
    for (const TableSample& s : samples) {
        // Every failure inside the loop is tagged with the sample's table name.
        SCOPED_TRACE(s.table.toStdString());
        View& v = cad.view(s.table);
        // active() confirms that opening ran the view's select against the real table.
        v.abre();
        EXPECT_TRUE(v.data().active());
        // The view declares exactly the table's columns, in the same order and widths.
        QStringList declared;
        // Declared is built in the same "NAME width" or "NAME date" form as stored, so a single
        // list comparison checks names, widths and order together.
        for (const ds::FieldDef& f : v.def().fields)
            declared << f.name + ' ' + (f.date ? QString("date") : QString::number(f.width));
        EXPECT_EQ(declared, stored.value(s.table));
        EXPECT_EQ(declared.size(), s.count);
        EXPECT_TRUE(declared.last().startsWith(s.last + ' '));
        // For example, "CODCAD 10R" is seen as required, chopped to "CODCAD 10" and looked for
        // among the declared entries. section then takes "CODCAD" to fetch the field and compare
        // its required flag.
        for (QString entry : s.columns.split(", ")) {
            const bool required = entry.endsWith('R');
            if (required) entry.chop(1);
            EXPECT_TRUE(declared.contains(entry)) << entry.toStdString();
            EXPECT_EQ(v.field(entry.section(' ', 0, 0)).required(), required)
                << entry.toStdString();
        }
    }
    // These spot checks go beyond the samples. DATPRO is a required date. CODEMP is not required
    // in ZVCCAD, although the samples require it in ZVCFUN. Two value columns are right-aligned.
    EXPECT_TRUE(cad.zvcpro().field("DATPRO").isDate());
    EXPECT_TRUE(cad.zvcpro().field("DATPRO").required());
    EXPECT_FALSE(cad.zvccad().field("CODEMP").required());
    EXPECT_EQ(cad.zvcsal().field("VALSL2").alignment, Qt::AlignRight);
    EXPECT_EQ(cad.zvcfix().field("PERVER").alignment, Qt::AlignRight);
}

// Two companies; the first has three employees' contract histories.
class RegisterTest : public ZvdCadTest {
  protected:
    // Seeds the data. ZVCCAD2 gets three rows of company 0001 (employee 000001 twice, 000002 once)
    // and one of company 0002. ZVCCAD gets employees 000001 and 000003. ZVCFUN, ZVCLOT and ZVCSAL
    // each get the same four keyed rows. ZVCFER gets five rows, ZVCPRE three and ZVCGRU two
    // groups. The expected counts in later tests come from these rows.
    void SetUp() override {
        // The base SetUp must run first; otherwise its deletes would wipe the rows seeded here.
        ZvdCadTest::SetUp();
        const QStringList key{"CODEMP", "CODCAD", "ANOMES", "CODFOL"};
        insert("ZVCCAD2", key,
               {{"0001", "000001", "2004-01", "01"},
                {"0001", "000001", "2005-06", "01"},
                {"0001", "000002", "2006-01", "01"},
                {"0002", "000001", "2003-01", "01"}});
        insert("ZVCCAD", {"CODEMP", "CODCAD"}, {{"0001", "000001"}, {"0001", "000003"}});
        for (const char* table : {"ZVCFUN", "ZVCLOT", "ZVCSAL"})
            insert(table, key,
                   {{"0001", "000001", "2004-01", "01"},
                    {"0001", "000001", "2005-01", "01"},
                    {"0001", "000002", "2004-01", "01"},
                    {"0002", "000001", "2004-01", "01"}});
        insert("ZVCFER", {"CODEMP", "CODCAD", "ANOREF", "SEQUEN"},
               {{"0001", "000001", "2004", "0001"},
                {"0001", "000001", "2005", "0001"},
                {"0001", "000001", "2005", "0002"},
                {"0001", "000002", "2005", "0001"},
                {"0002", "000001", "2005", "0001"}});
        insert("ZVCPRE", {"CODEMP", "CODCAD", "CODPRC", "ANOMES"},
               {{"0001", "000001", "0010", "2005-01"},
                {"0001", "000001", "0020", "2004-01"},
                {"0002", "000001", "0010", "2004-01"}});
        insert("ZVCGRU", {"CODGRU"}, {{"0001"}, {"0005"}});
    }
    // Runs an access code with the key values; answers what it left in the answer.
    QString call(View& v, int code, const QStringList& keys, QString ret = "--") {
        // ret starts as "--" unless a test passes something else. A code that leaves the answer
        // alone therefore returns the value passed in, which is how the tests pass "xx" to detect
        // untouched answers.
        v.acessa(code, keys, ret);
        return ret;
    }
    static std::string trace(View& v, int code, const QStringList& keys) {
        // Produces text such as "zvccad2 15 0001 000001 2005-01 01" for SCOPED_TRACE, so a failing
        // case names its view, code and keys.
        return QStringLiteral("%1 %2 %3").arg(v.name()).arg(code).arg(keys.join(' ')).toStdString();
    }
};

TEST_F(RegisterTest, PositioningAnswersAndRows) {
    const QStringList cad2{"CODEMP", "CODCAD", "ANOMES"};
    const QStringList pre{"CODEMP", "CODCAD", "CODPRC", "ANOMES"};
    // Each case runs one code on one view. When columns is empty, as in every "99" case, the
    // current row is not checked.
    struct Case {
        View& view;
        int code;
        QStringList keys;
        QString answer;
        QStringList columns;  // what the current row must hold (on "OK")
        QString row;
    } cases[] = {
        // The contract history restricted to the company, as the converter keeps it.
        {cad.zvccad2(), 52, {"0001", "", "", ""}, "OK", cad2, "0001 000001 2004-01"},
        {cad.zvccad2(), 15, {"0001", "000001", "2005-01", "01"}, "OK", cad2, "0001 000001 2004-01"},
        {cad.zvccad2(), 15, {"0001", "000001", "2003-12", "01"}, "OK", cad2, "0001 000001 2004-01"},
        {cad.zvccad2(), 15, {"0001", "000001", "2006-01", "99"}, "OK", cad2, "0001 000001 2005-06"},
        {cad.zvccad2(), 15, {"0001", "000002", "2005-01", "01"}, "OK", cad2, "0001 000002 2006-01"},
        {cad.zvccad2(), 15, {"0001", "000003", "2005-01", "01"}, "99", {}, {}},
        // The company form re-queries with the other company's rows.
        {cad.zvccad2(), 16, {"0002", "000001", "2005-01", "01"}, "OK", cad2, "0002 000001 2003-01"},
        {cad.zvccad2(), 16, {"0002", "000002", "2005-01", "01"}, "99", {}, {}},
        {cad.zvccad2(), 16, {"0001", "000001", "2005-07", "01"}, "OK", cad2, "0001 000001 2005-06"},
        // Prices are open for every company: the row in force stays in its company.
        {cad.zvcpre(),
         15,
         {"0001", "000001", "0010", "2009-01"},
         "OK",
         pre,
         "0001 000001 0010 2005-01"},
        {cad.zvcpre(),
         15,
         {"0002", "000001", "0010", "2009-01"},
         "OK",
         pre,
         "0002 000001 0010 2004-01"},
        {cad.zvcpre(),
         15,
         {"0001", "000001", "0010", "2004-06"},
         "OK",
         pre,
         "0001 000001 0010 2005-01"},
        {cad.zvcpre(),
         15,
         {"0001", "000001", "0020", "2004-06"},
         "OK",
         pre,
         "0001 000001 0020 2004-01"},
        {cad.zvcpre(), 15, {"0003", "000001", "0010", "2009-01"}, "99", {}, {}},
        {cad.zvcpre(), 15, {"0002", "000001", "0020", "2009-01"}, "99", {}, {}},
        {cad.zvcpre(), 15, {"0001", "000002", "0010", "2009-01"}, "99", {}, {}},
        // Nearest key: the key itself, else not found (the end included).
        {cad.zvccad(), 15, {"0001", "000003"}, "OK", {"CODCAD"}, "000003"},
        {cad.zvccad(), 15, {"0001", "000002"}, "99", {}, {}},
        {cad.zvccad(), 15, {"0009", "000001"}, "99", {}, {}},
        {cad.zvcgru(), 15, {"0005"}, "OK", {"CODGRU"}, "0005"},
        {cad.zvcgru(), 15, {"0003"}, "99", {}, {}},
        {cad.zvcgru(), 15, {"0009"}, "99", {}, {}},
    };
    // The cases trace the seeded rows. Employee 000001 has history rows 2004-01 and 2005-06. With
    // 15 at 2005-01 the expected row is 2004-01, at 2006-01 it is 2005-06, and at 2003-12, before
    // the first row, it is still 2004-01. Employee 000003 has no history and answers "99". ZVCCAD
    // only finds an exact key, so 000002 answers "99".
    for (Case& c : cases) {
        SCOPED_TRACE(trace(c.view, c.code, c.keys));
        EXPECT_EQ(call(c.view, c.code, c.keys), c.answer);
        if (!c.columns.isEmpty()) {
            EXPECT_EQ(row(c.view, c.columns), c.row);
        }
    }
}

TEST_F(RegisterTest, CompanyFormRequeriesOnlyForAnotherCompany) {
    // Loads company 0001's three history rows.
    EXPECT_EQ(call(cad.zvccad2(), 16, {"0001", "000002", "2006-01", "01"}), "OK");
    EXPECT_EQ(cad.zvccad2().data().recordCount(), 3);
    // Same company: the rows already read serve, a row added since is not seen.
    insert("ZVCCAD2", {"CODEMP", "CODCAD", "ANOMES", "CODFOL"},
           {{"0001", "000009", "2004-01", "01"}});
    // The same company again, after a row was inserted directly into the table. The count stays 3,
    // so the rows read earlier are not re-queried.
    EXPECT_EQ(call(cad.zvccad2(), 16, {"0001", "000001", "2005-01", "01"}), "OK");
    EXPECT_EQ(cad.zvccad2().data().recordCount(), 3);
    // A pending insert is dropped, never posted.
    call(cad.zvccad2(), 22, {"0001", "000008", "", ""});
    // Switching to company 0002 re-queries and drops the pending insert started by code 22 with
    // key 000008.
    EXPECT_EQ(call(cad.zvccad2(), 16, {"0002", "000001", "2005-01", "01"}), "OK");
    EXPECT_EQ(cad.zvccad2().data().recordCount(), 1);
    // Back to company 0001, the view re-reads the table and now sees four rows, 000009 among them.
    EXPECT_EQ(call(cad.zvccad2(), 16, {"0001", "000009", "2005-01", "01"}), "OK");
    EXPECT_EQ(cad.zvccad2().data().recordCount(), 4);
    // Four seeded rows plus the one inserted directly make 5, so the pending 000008 never reached
    // the table.
    EXPECT_EQ(count("ZVCCAD2"), 5);
}

TEST_F(RegisterTest, RestrictionsOfTheRegister) {
    struct Case {
        View& view;
        int code;
        QStringList keys;
        QString answer;
        // The number of rows the view holds after the call, checked even when the answer is "99".
        int rows;
    } cases[] = {
        {cad.zvccad(), 52, {"0001", "000009"}, "OK", 2},  // the employee code is not used
        {cad.zvccad(), 52, {"0007", ""}, "99", 0},
        {cad.zvccad2(), 52, {"0001", "000001", "", ""}, "OK", 2},
        {cad.zvccad2(),
         52,
         {"", "000001", "", ""},
         "OK",
         3},  // every company's rows of the employee
        {cad.zvccad2(), 52, {"", "", "", ""}, "OK", 4},
        {cad.zvccad2(), 52, {"0009", "", "", ""}, "99", 0},
        {cad.zvcfun(), 52, {"0001", "000001", "", ""}, "OK", 2},
        {cad.zvcfun(), 52, {"0001", "", "", ""}, "OK", 3},
        {cad.zvcfun(), 52, {"0001", "000009", "", ""}, "OK", 0},
        {cad.zvcfun(), 53, {"0001", "000009", "", ""}, "OK", 4},
        {cad.zvclot(), 52, {"0002", "", "", ""}, "OK", 1},
        {cad.zvclot(), 53, {"0001", "000001", "", ""}, "OK", 3},  // the company's rows
        {cad.zvclot(), 53, {"", "", "", ""}, "OK", 0},
        {cad.zvcsal(), 52, {"0001", "000002", "", ""}, "OK", 1},
        {cad.zvcsal(), 53, {"0002", "", "", ""}, "OK", 1},
        {cad.zvcfer(), 52, {"0001", "000001", "0000", "0000"}, "OK", 3},
        {cad.zvcfer(), 52, {"0001", "000001", "2005", "0000"}, "OK", 2},
        {cad.zvcfer(), 52, {"0001", "000001", "2005", "0002"}, "OK", 1},
        {cad.zvcfer(), 52, {"", "000001", "2005", ""}, "OK", 3},
        {cad.zvcfer(), 52, {"0001", "000003", "", ""}, "99", 0},
        {cad.zvcfer(), 53, {"0001", "000001", "2004", "0001"}, "OK", 4},
        {cad.zvcfer(), 53, {"", "", "", ""}, "OK", 5},
        {cad.zvccad(), 52, {"0'1", ""}, "99", 0},  // a quote is part of the value
    };
    // Worked counts from the seed. On ZVCCAD2, an empty company with 000001 gives 3: two rows of
    // 0001 and one of 0002. On ZVCFER, "0000" and empty act alike: 0001/000001/0000/0000 gives all
    // 3 of that employee, 2005 narrows to 2, and 2005/0002 narrows to 1. On ZVCFUN, 53 gives all 4
    // rows whatever the keys, while on ZVCLOT, 53 with all keys empty gives 0.
    for (Case& c : cases) {
        SCOPED_TRACE(trace(c.view, c.code, c.keys));
        EXPECT_EQ(call(c.view, c.code, c.keys), c.answer);
        EXPECT_EQ(c.view.data().recordCount(), c.rows);
    }
    // An employee without function rows: the table is empty and 44 finds no last row.
    call(cad.zvcfun(), 52, {"0001", "000009", "", ""});
    EXPECT_EQ(call(cad.zvcfun(), 44, {}), "99");
}

// A restriction whose rows join those in memory: the rows of several
// companies, each read once, with the rows written since; on a closed view
// it is the restriction as it is.
TEST_F(RegisterTest, ARestrictionAddedReadsOnlyItsOwnRows) {
    View& v = cad.zvccad2();
    QString r;
    // Starts from company 0002 alone: one row.
    v.acrescenta(52, {"0002", "", "", ""}, r);
    EXPECT_EQ(r, "OK");
    EXPECT_EQ(v.data().recordCount(), 1);
    // The reading counter is kept so the test can show that adding a restriction does not re-read
    // the rows already held.
    const quint64 lida = v.data().reading();
    // Written through the view, and behind its back.
    EXPECT_EQ(call(v, 22, {"0002", "000005", "", ""}), "OK");
    v.setText("ANOMES", "2008-01");
    v.setText("CODFOL", "01");
    EXPECT_EQ(call(v, 21, {}), "OK");
    insert("ZVCCAD2", {"CODEMP", "CODCAD", "ANOMES", "CODFOL"},
           {{"0002", "000009", "2004-01", "01"}});
    v.acrescenta(52, {"0001", "", "", ""}, r);
    EXPECT_EQ(v.data().reading(), lida);
    EXPECT_EQ(v.data().recordCount(), 5);
    EXPECT_EQ(row(v, {"CODEMP", "CODCAD", "ANOMES"}), "0001 000001 2004-01");  // the first row
    EXPECT_EQ(call(v, 13, {"0002", "000005", "2008-01", "01"}), "OK");
    EXPECT_EQ(call(v, 13, {"0002", "000009", "2004-01", "01"}), "99");
    // The query's first parameter now holds the company of the latest restriction.
    EXPECT_EQ(v.query().params().value(0).value, "0001");
    // Restricted again, the view holds that selection only.
    EXPECT_EQ(call(v, 52, {"0002", "", "", ""}), "OK");
    EXPECT_EQ(v.data().recordCount(), 3);
    EXPECT_NE(v.data().reading(), lida);
}

TEST_F(RegisterTest, WholeTableAfterARestrictionWhichOutlivesClosing) {
    EXPECT_EQ(call(cad.zvccad2(), 52, {"0002", "", "", ""}), "OK");
    cad.fecha_zvccad2();
    // After close and open, the view still holds only company 0002's single row. The restriction
    // outlives closing.
    cad.abre_zvccad2();
    EXPECT_EQ(cad.zvccad2().data().recordCount(), 1);
    // 53 reads the whole table, 4 rows, and leaves the view on the first one.
    EXPECT_EQ(call(cad.zvccad2(), 53, {}), "OK");
    EXPECT_EQ(cad.zvccad2().data().recordCount(), 4);
    EXPECT_EQ(row(cad.zvccad2(), {"CODEMP", "CODCAD", "ANOMES"}), "0001 000001 2004-01");

    // The same sequence on ZVCFUN: restricted to employee 000002 (1 row), kept across close and
    // open, then widened to 4 rows.
    call(cad.zvcfun(), 52, {"0001", "000002", "", ""});
    cad.fecha_zvcfun();
    cad.abre_zvcfun();
    EXPECT_EQ(cad.zvcfun().data().recordCount(), 1);
    EXPECT_EQ(call(cad.zvcfun(), 53, {}), "OK");
    EXPECT_EQ(cad.zvcfun().data().recordCount(), 4);
}

TEST_F(RegisterTest, UnionRowsDeleteOnlyTheEmployeesRowsAndStayOnThem) {
    const QStringList key{"CODEMP", "CODCAD", "ANOMES", "CODFOL", "CODVER"};
    // Four union rows: two for employee 000001 of company 0001, one for 000002 and one for company
    // 0002.
    insert("ZVCSIN", key,
           {{"0001", "000001", "2005-01", "01", "0100"},
            {"0001", "000001", "2005-02", "01", "0100"},
            {"0001", "000002", "2005-01", "01", "0100"},
            {"0002", "000001", "2005-01", "01", "0100"}});
    // Deletes both of employee 000001's rows and leaves the other two in the table.
    EXPECT_EQ(call(cad.zvcsin(), 23, {"0001", "000001", "", "", ""}), "OK");
    EXPECT_EQ(count("ZVCSIN"), 2);
    EXPECT_EQ(count("ZVCSIN", "CODEMP='0001' and CODCAD='000001'"), 0);
    // Afterwards the view stays on the deleted employee's rows, so 000002's row, though still in
    // the table, is not found.
    EXPECT_EQ(call(cad.zvcsin(), 13, {"0001", "000002", "2005-01", "01", "0100"}), "99");
    // 12, 52 and 53 neither open the view nor answer.
    cad.fecha_zvcsin();
    // With the view closed, each of these codes leaves "xx" as it was.
    for (int code : {12, 52, 53})
        EXPECT_EQ(call(cad.zvcsin(), code, {"0001", "000002", "", "", ""}, "xx"), "xx");
    EXPECT_FALSE(cad.zvcsin().data().active());
    // None of these codes records an aviso.
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
}

TEST_F(RegisterTest, VacationsDeleteTheSelectionAfterDroppingAPendingInsert) {
    // Loads the three vacation rows of employee 000001 of company 0001.
    EXPECT_EQ(call(cad.zvcfer(), 52, {"0001", "000001", "0000", "0000"}), "OK");
    EXPECT_EQ(call(cad.zvcfer(), 22, {"0001", "000001", "2006", "0001"}), "OK");
    // Code 22 leaves the view in insert state with a new 2006 row still pending.
    EXPECT_EQ(cad.zvcfer().data().state(), ds::State::Insert);
    // 23 drops the pending insert instead of posting it, then deletes the selection. The table
    // keeps only the other two seeded rows, and the view has no unapplied changes left.
    EXPECT_EQ(call(cad.zvcfer(), 23, {}), "OK");
    EXPECT_TRUE(cad.zvcfer().data().isEmpty());
    EXPECT_EQ(count("ZVCFER", "CODCAD='000001' and CODEMP='0001'"), 0);
    EXPECT_EQ(count("ZVCFER"), 2);
    EXPECT_EQ(cad.zvcfer().data().changeCount(), 0);
}

TEST_F(RegisterTest, CodesOutsideTheSetShowTheCodeAndTheTable) {
    insert("ZVCDEP", {"CODEMP", "CODCAD", "SEQUEN"}, {{"0001", "000001", "0001"}});
    // ZVCDEP does not handle 23: the answer stays "xx" and the row stays in the table.
    EXPECT_EQ(call(cad.zvcdep(), 23, {"0001", "000001", "0001"}, "xx"), "xx");
    EXPECT_EQ(count("ZVCDEP"), 1);
    EXPECT_EQ(call(cad.zvccad(), 14, {"0001", "000001"}, "xx"), "xx");
    cad.fecha_zvccad2();
    // 11 on a closed ZVCCAD2 neither answers nor opens the view.
    EXPECT_EQ(call(cad.zvccad2(), 11, {"0001", "000001", "", ""}, "xx"), "xx");
    EXPECT_FALSE(cad.zvccad2().data().active());  // 11 does not open the contract history
    // 23 on ZVCFUN also leaves all 4 seeded rows.
    EXPECT_EQ(call(cad.zvcfun(), 23, {}, "xx"), "xx");
    EXPECT_EQ(count("ZVCFUN"), 4);
    // Each unhandled code adds one aviso made of the code, "- " and the view's mixed-case name, in
    // call order.
    EXPECT_EQ(recordingPresenter().avisos,
              QStringList({"23- ZvcDep", "14- ZvcCad", "11- ZvcCad2", "23- ZvcFun"}));
    // The union rows and the employee groups stay silent.
    EXPECT_EQ(call(cad.zvcsin(), 99, {}, "xx"), "xx");
    EXPECT_EQ(call(cad.zvcgru(), 99, {}, "xx"), "xx");
    // The 99 calls on ZVCSIN and ZVCGRU add nothing, so the list still has the four entries above.
    EXPECT_EQ(recordingPresenter().avisos.size(), 4);
}

TEST_F(RegisterTest, DatedEntriesTakeTheirDateAsText) {
    EXPECT_EQ(call(cad.zvcpro(), 22, {"0001", "000001", "1/2/2004", "01"}), "OK");
    cad.zvcpro().setText("IDENTI", "entrada");
    EXPECT_EQ(call(cad.zvcpro(), 21, {}), "OK");
    EXPECT_EQ(count("ZVCPRO", "DATPRO = DATE '2004-02-01'"), 1);
    cad.fecha_zvcpro();
    // After close, 13 finds the row again by the same text date.
    EXPECT_EQ(call(cad.zvcpro(), 13, {"0001", "000001", "1/2/2004", "01"}), "OK");
    EXPECT_EQ(cad.zvcpro().text("IDENTI"), "entrada");
    // "02/02/2004" is 2 February, a different day, so nothing is found.
    EXPECT_EQ(call(cad.zvcpro(), 13, {"0001", "000001", "02/02/2004", "01"}), "99");
    QString ret;
    // An impossible date, 31 February, throws instead of answering.
    EXPECT_THROW(cad.acessa_zvcpro(acesso::Localiza, "0001", "000001", "31/02/2004", "01", ret),
                 Error);
    // An empty date in the key of a new row throws as well.
    EXPECT_THROW(cad.acessa_zvcpro(acesso::IncluiComChave, "0001", "000001", "", "01", ret), Error);
}

TEST_F(RegisterTest, HistoryCopiesAndChangesReachTheDatabaseAtOnce) {
    QString ret;
    cad.acessa_zvcFun(acesso::Localiza, "0001", "000001", "2005-01", "01", ret);
    ASSERT_EQ(ret, "OK");
    // Puts the row of 2005-01 into edit mode so its CODFUN1 change stays pending.
    cad.acessa_zvcFun(acesso::Edita, "0001", "000001", "2005-01", "01", ret);
    cad.zvcfun().setText("CODFUN1", "0042");
    // The copy becomes the current row, and its ANOMES is then changed to 2006-01 before posting.
    cad.duplica_zvcFun();  // the pending change goes into the copy, not into the row in force
    cad.zvcfun().setText("ANOMES", "2006-01");
    cad.acessa_zvcFun(acesso::Posta, "", "", "", "", ret);
    // Only the new 2006-01 row carries "0042"; the rows of 2004-01 and 2005-01 keep their empty
    // CODFUN1.
    EXPECT_EQ(db->select("select ANOMES, CODFUN1 from ZVCFUN where CODEMP='0001' and "
                         "CODCAD='000001' order by ANOMES")
                  .rows,
              QList<QStringList>({{"2004-01", ""}, {"2005-01", ""}, {"2006-01", "0042"}}));
    // Desfaz is called in browse state here, and it removes the 2006-01 copy from the table
    // immediately.
    cad.acessa_zvcFun(acesso::Desfaz, "", "", "", "", ret);  // browse: deletes the current row
    EXPECT_EQ(count("ZVCFUN", "ANOMES='2006-01'"), 0);
    // A required key column left empty refuses the post.
    cad.acessa_zvcFun(acesso::IncluiComChave, "0001", "000001", "", "01", ret);
    // ANOMES is required in ZVCFUN (the sample lists "ANOMES 8R"), so posting a new row without it
    // throws.
    EXPECT_THROW(cad.acessa_zvcFun(acesso::Posta, "", "", "", "", ret), Error);
}

TEST_F(RegisterTest, CurrentPositionShowsTheYearMonthAndThePayroll) {
    insert("ZVCCAD2", {"CODEMP", "CODCAD", "ANOMES", "CODFOL"},
           {{"0001", "000004", "0000-00", "02"}});
    QString posicao;
    // Positions on a row whose ANOMES is "0000-00".
    call(cad.zvccad2(), 13, {"0001", "000004", "0000-00", "02"});
    cad.posicao_atual_ZvcCad2(posicao);
    // The "ANOMES / CODFOL" text shows "0000-00" as "Inicial".
    EXPECT_EQ(posicao, "Inicial / 02");
    call(cad.zvcsal(), 13, {"0001", "000001", "2005-01", "01"});
    cad.posicao_atual_ZvcSal(posicao);
    // An ordinary year and month is shown as stored, followed by the payroll code.
    EXPECT_EQ(posicao, "2005-01 / 01");
}

TEST_F(RegisterTest, ClosingTheFilesLeavesTheDescriptionLinesOpen) {
    // Must not fail when no view is open.
    cad.fecha_arquivos();  // nothing open yet: nothing happens
    for (View* v : cad.views())
        v->abre();
    cad.fecha_arquivos();
    for (View* v : cad.views())
        EXPECT_EQ(v->data().active(), v->name() == "zvcdsp") << v->name().toStdString();
}

TEST_F(RegisterTest, DeletingACompanysRegisterLeavesTheOtherCompaniesAndTheGroups) {
    // Register tables that no view reads, and the tax bases.
    insert("ZVCGPS", {"CODEMP", "CODCAD", "ANOMES"},
           {{"0001", "000001", "2004-01"}, {"0002", "000001", "2004-01"}});
    // ZVMBSS rows carry the full seven-column key, with zeros in the columns that do not apply.
    insert("ZVMBSS", {"CODEMP", "CODCAD", "ANOMES", "CODFOL", "CODTOM", "ANOFER", "SEQFER"},
           {{"0001", "000001", "2004-01", "01", "0000", "0000", "00"},
            {"0002", "000001", "2004-01", "01", "0000", "0000", "00"}});
    for (const char* table : {"ZVCAFA2", "ZVCVIN"})
        insert(table, {"CODEMP", "CODCAD", table == QLatin1String("ZVCVIN") ? "CODVIN" : "SEQUEN"},
               {{"0001", "000001", "0001"}, {"0002", "000001", "0001"}});
    // ZVCDSP gets only a company 0001 row, so it is missing from the company 0002 list below.
    insert("ZVCDSP", {"CODEMP", "CODCAD", "CODDSP"}, {{"0001", "000001", "0001"}});
    // The date is inserted as text into the DATE column and converted by the database.
    insert("ZVCPRO", {"CODEMP", "CODCAD", "DATPRO", "SEQPRO"},
           {{"0001", "000001", "01/02/2004", "01"}, {"0002", "000001", "01/02/2004", "01"}});

    // The procedure is prepared by name and takes exactly one parameter, the company code.
    cad.zvproc.setStoredProcName("EXCLUIR_EMPRESA_CADASTRO");
    cad.zvproc.prepare();
    EXPECT_EQ(cad.zvproc.paramCount(), 1);
    cad.zvproc.setParam(0, "0001");
    cad.zvproc.execProc();

    // Every listed table, including those no view reads, loses all of company 0001's rows.
    for (const char* table : {"ZVCCAD", "ZVCCAD2", "ZVCFUN", "ZVCLOT", "ZVCSAL", "ZVCFER", "ZVCPRE",
                              "ZVCDSP", "ZVCPRO", "ZVCGPS", "ZVMBSS", "ZVCAFA2", "ZVCVIN"})
        EXPECT_EQ(count(table, "CODEMP='0001'"), 0) << table;
    // Company 0002 keeps its single row in every table where one was seeded.
    for (const char* table : {"ZVCCAD2", "ZVCFUN", "ZVCFER", "ZVCPRE", "ZVCPRO", "ZVCGPS", "ZVMBSS",
                              "ZVCAFA2", "ZVCVIN"})
        EXPECT_EQ(count(table, "CODEMP='0002'"), 1) << table;
    // The employee groups have no company key and both rows remain.
    EXPECT_EQ(count("ZVCGRU"), 2);

    cad.zvproc.setStoredProcName("EXCLUIR_EMPRESA_INEXISTENTE");
    // A procedure name that does not exist fails at prepare, before any execution.
    EXPECT_THROW(cad.zvproc.prepare(), Error);
}

}  // namespace
}  // namespace zv
