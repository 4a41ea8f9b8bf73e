/*
 * Exercises the TZvmMov movement module against a fresh database. The fixture builds the schema
 * and seeds rows through parameterised inserts. Each test drives views through call with a numeric
 * access code and a key list, then reads the answer, the row count and the current field texts.
 * Code 52 restricts a view by its keys. Changes to zvmfin stay pending until baixa_zvmfin, a new
 * restriction or a close applies them, and rows the database rejects are reported to refused. The
 * company-deletion procedures are driven directly through zvproc.
 */
#include <gtest/gtest.h>

#include "database/acesso.h"
#include "database/zvdmov.h"
#include "schema/databases.h"
#include "schema/sqlfiles.h"
#include "tests/database/modulecheck.h"

namespace zv {
namespace {

// Fixture over a TZvmMov module; db, module, call, rows, text, count, recordingPresenter and
// refused are used here but not declared, so they come from test::ModuleTest.
class MovTest : public test::ModuleTest<TZvmMov> {
  protected:
    // The base SetUp runs first so db and module exist before the scripts run; then the view-less
    // tables are created, and zvdmov.sql runs after them.
    void SetUp() override {
        ModuleTest::SetUp();
        // The movement tables that no view reads, which the procedures empty too.
        db.executeScript(tableScript(schema::tabelasSemVisao()));
        db.executeScript(schema::sqlFile("zvdmov.sql"));
    }
    // Rows given as texts of comma-separated values for the columns.
    void insert(const QString& table, const QString& columns, const QStringList& rows) {
        // The column count decides how many placeholders each row gets and how many values are
        // bound.
        const int n = static_cast<int>(columns.split(',').size());
        QStringList marks;
        for (int i = 0; i < n; ++i)
            marks << QStringLiteral(":v%1").arg(i);
        for (const QString& row : rows) {
            sql::Params params;
            const QStringList values = row.split(',');
            for (int i = 0; i < n; ++i)
                params << sql::Param{QStringLiteral("v%1").arg(i), values.value(i)};
            // The single multi-argument arg fills table, column list and placeholder list in that
            // order.
            db.execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                           .arg(table, columns, marks.join(',')),
                       params);
        }
    }

    // Column lists for ZVMFIN and ZVMMFR; they differ only in CODTOM, which the ZVMMFR list lacks.
    static const inline QString kFin =
        "CODEMP,CODCAD,ANOMES,CODFOL,CODTOM,ANOFER,SEQFER,SEQUEN,CODVER";
    static const inline QString kMfr = "CODEMP,CODCAD,ANOMES,CODFOL,ANOFER,SEQFER,SEQUEN,CODVER";
    // Seeds six rows. Company 0001, employee 0000001 has three 2008-01 payroll 01 rows (SEQUEN
    // 0001–0003, items 0010, 0020, 0010) and one 2008-02 payroll 05 row for vacation 2007/01 with
    // item 0030. Employee 0000002 and company 0002 have one row each.
    void financialRows(const QString& table) {
        const QStringList rows = {
            "0001,0000001,2008-01,01,0000,0000,00,0001,0010",
            "0001,0000001,2008-01,01,0000,0000,00,0002,0020",
            "0001,0000001,2008-01,01,0000,0000,00,0003,0010",
            "0001,0000001,2008-02,05,0000,2007,01,0001,0030",
            "0001,0000002,2008-01,01,0000,0000,00,0001,0010",
            "0002,0000001,2008-01,01,0000,0000,00,0001,0010",
        };
        if (table == "ZVMFIN") {
            insert(table, kFin, rows);
        } else {
            QStringList withoutTaker;
            for (QString r : rows)
                withoutTaker << r.remove(24, 5);  // drop CODTOM
            insert(table, kMfr, withoutTaker);
        }
    }
};

// Checks each view's column count and a named column, then the widths of selected fields, and the
// alignment and visibility flags of the company-item and selection grids.
TEST_F(MovTest, EveryViewOpensOnANewDatabaseWithItsColumns) {
    test::expectShapes(
        *module, {
                     {"zvmmst", 57, "PARAMS"},  {"zvmdig", 11, "TIPENT"},  {"zvmfin", 20, "CONTRO"},
                     {"zvmfin2", 20, "CONTRO"}, {"zvmfin3", 20, "CONTRO"}, {"zvmbss", 67, "BASSFA"},
                     {"zvmgps", 45, "GPSESP"},  {"zvmgps2", 11, "RETNFS"}, {"zvmsfp", 26, "NOMUSU"},
                     {"zvmmfr", 18, "CONTRO"},  {"zvmfxe", 11, "IDENTI"},  {"zvmfxs", 12, "IDENTI"},
                     {"zvmfxt", 12, "IDENTI"},  {"zvmfx3", 12, "IDENTI"},  {"zvmfx4", 12, "IDENTI"},
                     {"zvmfx5", 12, "IDENTI"},  {"zvmfx6", 12, "IDENTI"},  {"zvmfxo", 12, "IDENTI"},
                     {"zvmscl", 14, "SELPER"},
                 });
    test::expectWidths(*module, db,
                       {
                           {"zvmmst", "CODFOL", 3, true},     {"zvmmst", "PARAM9", 2, false},
                           {"zvmmst", "FOLIRD", 20, false},   {"zvmmst", "PARAMS", 255, false},
                           {"zvmdig", "SEQVER", 4, true},     {"zvmdig", "QUAVER", 15, false},
                           {"zvmfin", "CODTOM", 4, false},    {"zvmfin", "SEQUEN", 4, true},
                           {"zvmfin", "CODVER", 6, false},    {"zvmfin", "DESTIP", 7, false},
                           {"zvmbss", "INSBASSL", 20, false}, {"zvmbss", "INSVALSL", 15, false},
                           {"zvmbss", "INSALQ13", 7, false},  {"zvmbss", "IRFDEPFR", 20, false},
                           {"zvmbss", "IRFPGT13", 10, false}, {"zvmbss", "SALMES3", 15, false},
                           {"zvmbss", "IRFQDPFR", 2, false},  {"zvmbss", "SEQFER", 4, true},
                           {"zvmgps", "CODEMP", 6, false},    {"zvmgps", "CODNIV", 2, true},
                           {"zvmgps", "ANOMES", 10, false},   {"zvmgps", "PEREAC", 7, false},
                           {"zvmgps", "INSEAC", 17, false},   {"zvmgps", "DATEMI", 12, false},
                           {"zvmgps2", "NOTAS4", 80, false},  {"zvmgps2", "CODNIV", 2, true},
                           {"zvmsfp", "RECORI", 1, false},    {"zvmsfp", "PRCNUM", 20, false},
                           {"zvmmfr", "CODVER", 4, false},    {"zvmmfr", "SEQUEN", 4, true},
                           {"zvmfx3", "QUAVER", 9, false},    {"zvmfxo", "NOMVER", 40, false},
                           {"zvmfxs", "CLASSE", 4, true},     {"zvmscl", "GRUCAL", 5, true},
                           {"zvmscl", "DESGRU", 45, false},   {"zvmscl", "SELTOM", 30, false},
                       });
    EXPECT_EQ(module->view("zvmfxs").field("PERVER").alignment, Qt::AlignRight);
    EXPECT_EQ(module->view("zvmfxs").field("NOMVER").alignment, Qt::AlignLeft);
    // Grids of the company items leave out the key and the amounts.
    EXPECT_FALSE(module->view("zvmfxo").field("CODNIV").visible);
    EXPECT_FALSE(module->view("zvmfxe").field("VALVER").visible);
    EXPECT_TRUE(module->view("zvmfxe").field("NOMVER").visible);
    EXPECT_TRUE(module->view("zvmfxs").field("VALVER").visible);
    EXPECT_FALSE(module->view("zvmscl").field("SELPER").visible);
    EXPECT_TRUE(module->view("zvmscl").field("DESGRU").visible);
}

// Code 52 restricts each view by its key list. An empty key, a vacation year of 0000 or a sequence
// of 00 adds no condition. zvmgps and zvmsfp always compare the level, so an empty level matches
// nothing. Trace: zvmfin with 0001 and 0000/00 keeps all five company 0001 rows; with 2007/00 the
// 00 drops out, and only the 2007/01 row remains.
TEST_F(MovTest, RestrictionsLeaveOutEmptyValuesAndTheZeroVacationCodes) {
    financialRows("ZVMFIN");
    financialRows("ZVMMFR");
    // These rows differ only by CODTOM. An empty taker key keeps both 2008-01 rows of employee
    // 0000001 (0000 and 0003), while 0003 picks one row.
    insert("ZVMBSS", "CODEMP,CODCAD,ANOMES,CODFOL,CODTOM,ANOFER,SEQFER",
           {"0001,0000001,2008-01,01,0000,0000,00", "0001,0000001,2008-01,01,0003,0000,00",
            "0001,0000001,2008-02,05,0000,2007,01", "0002,0000001,2008-01,01,0000,0000,00"});
    insert("ZVMGPS", "CODEMP,CODNIV,ANOMES,CODFOL,CODTOM",
           {"0001,01,2008-01,01,0000", "0001,01,2008-02,01,0000", "0001,06,2008-01,01,0003",
            "0002,01,2008-01,01,0000"});
    // Levels are given here as single digits, and the cases restrict with the same texts.
    insert("ZVMSFP", "CODEMP,CODNIV,ANOMES,CODFOL,CODTOM",
           {"0001,0,2008-01,01,0000", "0001,0,2008-02,01,0000", "0001,6,2008-01,01,0003"});
    // A view, its keys in the view's own order, the expected answer and the expected row count.
    struct Case {
        QString view;
        QStringList keys;
        QString answer;
        int rows;
    } cases[] = {
        // CODEMP, CODCAD, ANOMES, CODFOL, ANOFER, SEQFER, ...
        {"zvmfin", {"0001", "", "", "", "0000", "00"}, "OK", 5},
        {"zvmfin", {"0001", "0000001", "", "", "", ""}, "OK", 4},
        {"zvmfin", {"0001", "", "2008-01", "01", "", ""}, "OK", 4},
        {"zvmfin", {"0001", "0000001", "", "", "2007", "00"}, "OK", 1},
        {"zvmfin", {"0001", "0000001", "", "", "2006", "01"}, "OK", 0},
        {"zvmfin", {"0003", "", "", "", "", ""}, "OK", 0},
        {"zvmmfr", {"0001", "", "", "", "0000", "00"}, "OK", 5},
        {"zvmmfr", {"0001", "0000002", "", "", "", ""}, "OK", 1},
        {"zvmmfr", {"0001", "", "", "05", "2007", "01"}, "OK", 1},
        // CODEMP, CODCAD, ANOMES, CODFOL, CODTOM, ANOFER, SEQFER
        {"zvmbss", {"0001", "0000001", "2008-01", "", "", "0000", "00"}, "OK", 2},
        {"zvmbss", {"0001", "", "", "", "0003", "", ""}, "OK", 1},
        {"zvmbss", {"0001", "", "", "", "", "2007", ""}, "OK", 1},
        // CODEMP, CODNIV, ANOMES, CODFOL, CODTOM: the level always counts
        {"zvmgps", {"0001", "01", "", "", ""}, "OK", 2},
        {"zvmgps", {"0001", "06", "2008-01", "01", "0003"}, "OK", 1},
        {"zvmgps", {"0001", "", "", "", ""}, "OK", 0},
        {"zvmsfp", {"0001", "0", "", "", ""}, "--", 2},
        {"zvmsfp", {"0001", "6", "", "", ""}, "--", 1},
    };
    for (const Case& c : cases) {
        // Labels a failure with the view and its keys.
        const std::string where = (c.view + ' ' + c.keys.join(' ')).toStdString();
        EXPECT_EQ(call(c.view, 52, c.keys), c.answer) << where;
        EXPECT_EQ(rows(c.view), c.rows) << where;
        // Only a non-empty result has a current row to read.
        if (c.rows > 0) {
            // The first row's company equals the requested one, which shows the company key was
            // applied.
            EXPECT_EQ(text(c.view, "CODEMP"), c.keys[0]) << where;
        }
    }
    // zvmfin takes a fifth value that nothing uses.
    QString ret;
    // After the action come CODEMP, CODCAD, ANOMES, CODFOL and then 9999. If 9999 were compared,
    // no row would match; instead the one 2008-02 row of employee 0000001, with CODVER 0030, comes
    // back.
    module->acessa_zvmfin(acesso::Restringe, "0001", "0000001", "2008-02", "", "9999", "", "", "",
                          "", ret);
    EXPECT_EQ(ret, "OK");
    EXPECT_EQ(rows("zvmfin"), 1);
    EXPECT_EQ(text("zvmfin", "CODVER"), "0030");
    // 53 of zvmsfp brings back the whole table without answering.
    EXPECT_EQ(call("zvmsfp", 53, {}), "--");
    // All three ZVMSFP rows.
    EXPECT_EQ(rows("zvmsfp"), 3);
}

// On zvmdig, the employee 9999999 joins any employee's selection for the month. Trace: employee
// 0000001, 2008-01, payroll 01 gives its two items plus the one 9999999 row; employee 0000003 has
// no rows, so only 9999999 is left. Code 52 with 9999999 alone returns both months of company
// 0001. A key holding a quote still answers OK and matches nothing.
TEST_F(MovTest, KeyedInSelectionsOfTheMonthIncludeTheCompanyWideEmployee) {
    insert("ZVMDIG", "CODEMP,ANOMES,CODFOL,CODCAD,CODVER,CODTOM,SEQVER",
           {"0001,2008-01,01,0000001,0010,0000,0001", "0001,2008-01,01,0000001,0020,0000,0002",
            "0001,2008-01,01,9999999,0010,0000,0001", "0001,2008-01,01,0000002,0010,0000,0001",
            "0001,2008-01,02,0000001,0010,0000,0001", "0001,2008-02,01,9999999,0010,0000,0001",
            "0002,2008-01,01,9999999,0010,0000,0001"});
    struct Case {
        int code;
        QStringList keys;  // CODEMP, ANOMES, CODFOL, CODCAD, CODVER
        QStringList employees;
    } cases[] = {
        {55, {"0001", "2008-01", "01", "0000001", ""}, {"0000001", "0000001", "9999999"}},
        {55, {"0001", "2008-01", "01", "0000001", "0010"}, {"0000001", "9999999"}},
        {55, {"0001", "2008-01", "01", "0000003", ""}, {"9999999"}},
        {55, {"0001", "2008-01", "01", "", ""}, {"0000001", "0000001", "0000002", "9999999"}},
        {55, {"0001", "2008-01", "", "", ""}, {}},  // the payroll always counts
        {52, {"0001", "", "", "9999999", ""}, {"9999999", "9999999"}},
        {52, {"0001", "2008-01", "01", "", "0010"}, {"0000001", "0000002", "9999999"}},
        {52, {"0001", "'", "", "", ""}, {}},
    };
    for (const Case& c : cases) {
        const std::string where = c.keys.join(' ').toStdString();
        // Pads the five keys to the seven values that acessa_zvmdig takes, as its direct calls
        // further down show.
        EXPECT_EQ(call("zvmdig", c.code, c.keys + QStringList{"", ""}), "OK") << where;
        QStringList employees;
        ds::ClientDataSet& d = module->view("zvmdig").data();
        // Walks the whole data set; text reads CODCAD of the current row.
        for (d.first(); !d.eof(); d.next())
            employees << text("zvmdig", "CODCAD");
        employees.sort();  // the order of the rows is the view's key, not the selection's
        EXPECT_EQ(employees, c.employees) << where;
    }
}

// In zvmfin the rows run 0010/0001, 0010/0003, 0020/0002. Code 13 lands on the item's first row.
// Code 14 steps one row and answers OK only if that row has the item; otherwise it answers 99 on
// the row it reached, and at the last row it answers 99 without moving. A 13 for the absent item
// 0099 answers 99 on the last row. zvmmfr runs 0001, 0002, 0003, so 14 from 0001 gives 99 on 0002,
// then OK on 0003.
TEST_F(MovTest, PayItemSearchesFollowTheCodeInTheOrderOfTheSelection) {
    financialRows("ZVMFIN");
    financialRows("ZVMMFR");
    // zvmfin keeps one pay item's rows together; zvmmfr goes by sequence.
    struct Step {
        int code;
        QString item, answer, sequence, current;
    };
    const QList<Step> fin = {
        {13, "0010", "OK", "0001", "0010"}, {14, "0010", "OK", "0003", "0010"},
        {14, "0010", "99", "0002", "0020"}, {14, "0020", "99", "0002", "0020"},  // end
        {13, "0099", "99", "0002", "0020"},                                      // none: the last
        {13, "0020", "OK", "0002", "0020"},
    };
    const QList<Step> mfr = {
        {13, "0010", "OK", "0001", "0010"},
        {14, "0010", "99", "0002", "0020"},
        {14, "0010", "OK", "0003", "0010"},
        {14, "0010", "99", "0003", "0010"},
    };
    for (const auto& [view, steps] : {std::pair{QString("zvmfin"), fin}, {"zvmmfr", mfr}}) {
        // Both views are restricted to company 0001, employee 0000001, 2008-01: three rows.
        call(view, 52, {"0001", "0000001", "2008-01", "", "", ""});
        for (const Step& s : steps) {
            // The item goes in the eighth key; the first four match the restricted rows.
            QStringList keys = {"0001", "0000001", "2008-01", "01", "", "", "", s.item};
            EXPECT_EQ(call(view, s.code, keys), s.answer) << view.toStdString() << s.code;
            EXPECT_EQ(text(view, "SEQUEN"), s.sequence) << view.toStdString() << s.code;
            EXPECT_EQ(text(view, "CODVER"), s.current);
        }
    }
    // Company 0003 has no rows, so the view is left empty.
    call("zvmfin", 52, {"0003", "", "", "", "", ""});
    EXPECT_EQ(call("zvmfin", 13, {"", "", "", "", "", "", "", ""}), "99");  // empty selection
}

// With no restriction call, each view holds both rows, and after 43 the current row is 2008-01. A
// 14 from the last row still answers OK and stays put; only the 14 after it answers 99. The 41
// that follows returns the answer as passed.
TEST_F(MovTest, NextRowAnswersNotFoundOnlyOnceTheEndIsReached) {
    insert("ZVMBSS", "CODEMP,CODCAD,ANOMES,CODFOL,ANOFER,SEQFER",
           {"0001,0000001,2008-01,01,0000,00", "0001,0000001,2008-02,01,0000,00"});
    insert("ZVMGPS", "CODEMP,CODNIV,ANOMES", {"0001,0,2008-01", "0001,0,2008-02"});
    for (const QString view : {"zvmbss", "zvmgps"}) {
        EXPECT_EQ(call(view, 43, {}), "--");  // plain: no answer
        EXPECT_EQ(text(view, "ANOMES"), "2008-01");
        EXPECT_EQ(call(view, 14, {}), "OK");
        EXPECT_EQ(text(view, "ANOMES"), "2008-02");
        EXPECT_EQ(call(view, 14, {}), "OK");  // tries past the last row, which stays
        EXPECT_EQ(text(view, "ANOMES"), "2008-02");
        EXPECT_EQ(call(view, 14, {}), "99");
        EXPECT_EQ(call(view, 41, {}, "xx"), "xx");  // already at the end
    }
}

// Code 23 deletes company 0001's ZVMMFR rows by vacation year and sequence. Empty keys or 0000/00
// delete all four rows. A year alone, or with 00, deletes both sequences of that year. A year and
// a sequence delete one row. A sequence with no year, or with 0000, deletes nothing, as does a
// year with no rows. Company 0002's row always stays.
TEST_F(MovTest, VacationDeletionTakesTheYearAndTheSequenceWhenGiven) {
    struct Case {
        QString year, sequence;
        QStringList kept;  // ANOFER/SEQFER of the rows that stay
    } cases[] = {
        {"", "", {}},
        {"0000", "00", {}},
        {"2004", "00", {"2005/00", "2005/01"}},
        {"2004", "", {"2005/00", "2005/01"}},
        {"2005", "01", {"2004/00", "2004/01", "2005/00"}},
        {"", "01", {"2004/00", "2004/01", "2005/00", "2005/01"}},
        {"0000", "01", {"2004/00", "2004/01", "2005/00", "2005/01"}},
        {"2006", "00", {"2004/00", "2004/01", "2005/00", "2005/01"}},
    };
    for (const Case& c : cases) {
        // Each case starts from the same five rows.
        db.execute("DELETE FROM ZVMMFR");
        insert("ZVMMFR", kMfr,
               {"0001,0000001,2008-01,05,2004,00,0001,0010",
                "0001,0000001,2008-01,05,2004,01,0001,0010",
                "0001,0000001,2008-01,05,2005,00,0001,0010",
                "0001,0000001,2008-01,05,2005,01,0001,0010",
                "0002,0000001,2008-01,05,2004,00,0001,0010"});
        // Restricts to company 0001 so code 23 runs on a loaded view.
        call("zvmmfr", 52, {"0001", "", "", "", "", ""});
        // Keys follow kMfr: CODEMP, CODCAD, ANOMES, CODFOL, ANOFER, SEQFER, SEQUEN, CODVER.
        EXPECT_EQ(call("zvmmfr", 23, {"0001", "", "", "", c.year, c.sequence, "", ""}), "--");
        QStringList kept;
        // Reads ANOFER/SEQFER joined as text like 2004/01, sorted to match the kept lists.
        for (const QStringList& r :
             db.select("select ANOFER || '/' || SEQFER from ZVMMFR where CODEMP='0001' order by 1")
                 .rows)
            kept << r[0];
        EXPECT_EQ(kept, c.kept) << c.year.toStdString() << '/' << c.sequence.toStdString();
        // The view's row count follows the table after the delete.
        EXPECT_EQ(rows("zvmmfr"), c.kept.size());
        EXPECT_EQ(count("ZVMMFR", "CODEMP='0002'"), 1);
    }
}

// Works on one ZVMMST row. 44 and 41 give no answer, and 13 with the full key finds the row. After
// DESCRI is edited, 51 answers OK and 21 leaves the answer, while the new description reaches the
// table. A 22 with a 2008-02 key followed by 24 leaves the count at 1.
TEST_F(MovTest, PlainCodesAndCodesOutsideTheSetLeaveTheAnswer) {
    insert("ZVMMST", "CODEMP,ANOMES,CODFOL,CODTOM", {"0001,2008-01,01,0000"});
    EXPECT_EQ(call("zvmmst", 44, {}), "--");
    EXPECT_EQ(call("zvmmst", 41, {}), "--");  // at the end: nothing
    EXPECT_EQ(call("zvmmst", 13, {"0001", "2008-01", "01", "0000"}), "OK");
    EXPECT_EQ(call("zvmmst", 31, {}), "--");
    module->view("zvmmst").setText("DESCRI", "Folha 01 de JANEIRO/2008");
    EXPECT_EQ(call("zvmmst", 51, {}), "OK");
    EXPECT_EQ(call("zvmmst", 21, {}), "--");
    EXPECT_EQ(count("ZVMMST", "DESCRI='Folha 01 de JANEIRO/2008'"), 1);
    EXPECT_EQ(call("zvmmst", 22, {"0001", "2008-02", "01", "0000"}), "--");
    EXPECT_EQ(call("zvmmst", 24, {}), "--");  // cancels the insert
    EXPECT_EQ(count("ZVMMST"), 1);
    // Each pair is a view and a code it does not act on. Passing xx as the starting answer and
    // getting xx back shows the answer was left as it was.
    for (const auto& [view, code] :
         {std::pair{"zvmmst", 52}, {"zvmmst", 14}, {"zvmfxe", 52}, {"zvmscl", 53}, {"zvmsfp", 14}})
        EXPECT_EQ(call(view, code, {"0001"}, "xx"), "xx") << view << code;
    // None of those calls raised a warning.
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
}

// Each table holds one row per company, so a restriction has something to leave out. For each
// view, 52 restricts to one row, then 53 answers OK and posts exactly the given text, spacing
// included, to the presenter. The row count stays at 1.
TEST_F(MovTest, MessageOnly53KeepsTheSelection) {
    financialRows("ZVMFIN");
    financialRows("ZVMMFR");
    for (const QString company : {"0001", "0002"}) {
        insert("ZVMDIG", "CODEMP,ANOMES,CODFOL,CODCAD,CODVER,CODTOM,SEQVER",
               {company + ",2008-01,01,0000001,0010,0000,0001"});
        insert("ZVMBSS", "CODEMP,CODCAD,ANOMES,CODFOL,ANOFER,SEQFER",
               {company + ",0000001,2008-01,01,0000,00"});
        for (const QString table : {"ZVMGPS", "ZVMGPS2"})
            insert(table, "CODEMP,CODNIV,ANOMES,CODFOL,CODTOM", {company + ",0,2008-01,01,0000"});
    }
    struct Case {
        QString view, message;
        QStringList keys;
    } cases[] = {{"zvmdig", "zvmmov.CNG zvmdig ? ", {"0001"}},
                 {"zvmfin", "zvmmov.CNG zvmfin ? ", {"0001", "0000002"}},
                 {"zvmbss", "zvmmov.CNG zvmbss? ", {"0001"}},
                 {"zvmgps", "zvmmov.CNG zvmgps? ", {"0001", "0"}},
                 {"zvmgps2", "zvmmov.CNG zvmgps2? ", {"0001", "0"}},
                 {"zvmmfr", "zvmmov.CNG zvmmfr ?", {"0001", "0000002"}}};
    for (const Case& c : cases) {
        EXPECT_EQ(call(c.view, 52, c.keys), "OK");
        EXPECT_EQ(rows(c.view), 1) << c.view.toStdString();
        EXPECT_EQ(call(c.view, 53, {}), "OK");
        EXPECT_EQ(recordingPresenter().avisos, QStringList{c.message});
        EXPECT_EQ(rows(c.view), 1) << c.view.toStdString();
        // Cleared so the next case sees only its own message.
        recordingPresenter().avisos.clear();
    }
}

// Trace: restrict to three rows, insert SEQUEN 0004 with an empty CODTOM and CODVER 0040, post it,
// move to the first row and delete SEQUEN 0001.
TEST_F(MovTest, FinancialChangesReachTheDatabaseOnlyWhenApplied) {
    financialRows("ZVMFIN");
    QString ret;
    module->acessa_zvmfin(acesso::Restringe, "0001", "0000001", "2008-01", "01", "", "", "", "", "",
                          ret);
    module->acessa_zvmfin(acesso::IncluiComChave, "0001", "0000001", "2008-01", "01", "", "0000",
                          "00", "0004", "", ret);
    module->view("zvmfin").setText("CODVER", "0040");
    module->acessa_zvmfin(acesso::Posta, "", "", "", "", "", "", "", "", "", ret);
    module->acessa_zvmfin(acesso::Primeiro, "", "", "", "", "", "", "", "", "", ret);
    // Deletes SEQUEN 0001.
    module->acessa_zvmfin(acesso::Desfaz, "", "", "", "", "", "", "", "", "", ret);
    // Nothing is written yet: only the six seeded rows.
    EXPECT_EQ(count("ZVMFIN"), 6);
    // Applying the pending changes returns 0. The count stays at six, with one row added and one
    // removed, and the empty CODTOM is stored as null.
    EXPECT_EQ(module->baixa_zvmfin(), 0);
    EXPECT_EQ(count("ZVMFIN"), 6);
    EXPECT_EQ(count("ZVMFIN", "SEQUEN='0004' and CODVER='0040' and CODTOM is null"), 1);
    EXPECT_EQ(count("ZVMFIN",
                    "CODEMP='0001' and CODCAD='0000001' and ANOMES='2008-01' and SEQUEN='0001'"),
              0);

    // Keyed-in items are applied at each post.
    QString dig;
    module->acessa_zvmdig(acesso::IncluiComChave, "0001", "2008-01", "01", "0000001", "0010",
                          "0000", "0001", dig);
    module->acessa_zvmdig(acesso::Posta, "", "", "", "", "", "", "", dig);
    // Unlike zvmfin, zvmdig writes at Posta, so the row is there at once.
    EXPECT_EQ(count("ZVMDIG"), 1);
}

// post inserts a 2008-03 row through 22, sets CODVER and posts with 21, and the row stays pending.
// A new 52 applies the first pending row; Fecha_Arquivos applies the second. Rows the database
// rejects go to refused with the table and a key text such as CODCAD=0000002.
TEST_F(MovTest, FinancialChangesStillWaitingAreAppliedWhenTheViewClosesOrIsRequeried) {
    financialRows("ZVMFIN");
    const auto post = [&](const QString& employee, const QString& sequence) {
        // Keys: company, employee, month 2008-03, payroll 01, no vacation (0000/00), SEQUEN and an
        // empty CODVER.
        call("zvmfin", 22, {"0001", employee, "2008-03", "01", "0000", "00", sequence, ""});
        module->view("zvmfin").setText("CODVER", "0050");
        call("zvmfin", 21, {});
    };
    call("zvmfin", 52, {"0001", "0000001", "", "", "", ""});
    post("0000001", "0001");
    call("zvmfin", 52, {"0001", "0000002", "", "", "", ""});  // company or employee change
    // The new 52 applied employee 0000001's row.
    EXPECT_EQ(count("ZVMFIN", "ANOMES='2008-03'"), 1);
    post("0000002", "0001");
    module->Fecha_Arquivos();
    EXPECT_EQ(count("ZVMFIN", "ANOMES='2008-03'"), 2);

    // What the database refuses is reported, never dropped silently.
    call("zvmfin", 52, {"0001", "0000002", "", "", "", ""});
    // Same key as the row applied on close, so the database rejects it.
    post("0000002", "0001");  // the same key again
    module->fecha_zvmfin();
    // Exactly one report for the one rejected row.
    ASSERT_EQ(refused.received().size(), 1);
    EXPECT_EQ(refused.received()[0].table, "ZVMFIN");
    EXPECT_TRUE(refused.received()[0].key.contains("CODCAD=0000002"));

    // Also when the database cannot be reached any more.
    refused.received().clear();
    call("zvmfin", 52, {"0001", "0000002", "", "", "", ""});
    post("0000002", "0002");
    // Even with the connection gone, the close deactivates the data set and reports the pending
    // row with SEQUEN=0002.
    db.disconnect();
    module->fecha_zvmfin();
    EXPECT_FALSE(module->view("zvmfin").data().active());
    ASSERT_EQ(refused.received().size(), 1);
    EXPECT_TRUE(refused.received()[0].key.contains("SEQUEN=0002"));
}

// Ten tables get one row each for companies 0001 and 0002; ZVMFXS receives the company text in
// CODSIN. run names zvproc's procedure, prepares it, binds parameter 0 to company 0001 and
// executes it. DIGITADO clears six tables for 0001 only; MOVIMENTO then clears ZVMFIN, ZVMMFR and
// ZVMPRV. An unknown procedure name makes prepare throw Error.
TEST_F(MovTest, CompanyDeletionProceduresRemoveOneCompanysMovement) {
    for (const char* company : {"0001", "0002"}) {
        const QString c = company;
        insert("ZVMMST", "CODEMP,ANOMES,CODFOL,CODTOM", {c + ",2008-01,01,0000"});
        insert("ZVMDIG", "CODEMP,ANOMES,CODFOL,CODCAD,CODVER,CODTOM,SEQVER",
               {c + ",2008-01,01,0000001,0010,0000,0001"});
        insert("ZVMGPS", "CODEMP,CODNIV,ANOMES", {c + ",0,2008-01"});
        insert("ZVMFXE", "CODEMP,SEQUEN", {c + ",0001"});
        insert("ZVMFX4", "CODEMP,CODNIV,SEQUEN", {c + ",0001,0001"});
        insert("ZVMFXS", "CODSIN,CLASSE,SEQUEN", {c + ",0000,0001"});
        insert("ZVMFIN", kFin, {c + ",0000001,2008-01,01,0000,0000,00,0001,0010"});
        insert("ZVMMFR", kMfr, {c + ",0000001,2008-01,01,2007,01,0001,0010"});
        insert("ZVMCST", "CODEMP,ANOMES,CODFOL,CODCEN", {c + ",2008-01,01,0001"});
        insert("ZVMPRV", "CODEMP,CODCAD,ANOMES,CODVER", {c + ",0000001,2008-01,0010"});
    }
    const auto run = [&](const QString& procedure) {
        module->zvproc.setStoredProcName(procedure);
        module->zvproc.prepare();
        module->zvproc.setParam(0, "0001");
        module->zvproc.execProc();
    };
    const QStringList keyedIn = {"ZVMMST", "ZVMCST", "ZVMDIG", "ZVMGPS", "ZVMFXE", "ZVMFX4"};
    run("EXCLUIR_EMPRESA_DIGITADO");
    for (const QString& table : keyedIn) {
        EXPECT_EQ(count(table, "CODEMP='0001'"), 0) << table.toStdString();
        EXPECT_EQ(count(table, "CODEMP='0002'"), 1) << table.toStdString();
    }
    EXPECT_EQ(count("ZVMFXS"), 2);  // union items belong to no company
    // The first procedure leaves the financial movement alone.
    EXPECT_EQ(count("ZVMFIN"), 2);
    run("EXCLUIR_EMPRESA_MOVIMENTO");
    for (const QString table : {"ZVMFIN", "ZVMMFR", "ZVMPRV"}) {
        EXPECT_EQ(count(table, "CODEMP='0001'"), 0) << table.toStdString();
        EXPECT_EQ(count(table, "CODEMP='0002'"), 1) << table.toStdString();
    }
    module->zvproc.setStoredProcName("EXCLUIR_EMPRESA_NADA");
    EXPECT_THROW(module->zvproc.prepare(), Error);
}

// Opens every view; Fecha_Arquivos then closes all views except zvmfin2, zvmfin3, zvmsfp and
// zvmscl.
TEST_F(MovTest, FechaArquivosLeavesFourViewsAsTheyAre) {
    for (View* v : module->views())
        v->abre();
    module->Fecha_Arquivos();
    const QStringList open = {"zvmfin2", "zvmfin3", "zvmsfp", "zvmscl"};
    // Each view must be active exactly when it is listed.
    for (View* v : module->views())
        EXPECT_EQ(v->data().active(), open.contains(v->name())) << v->name().toStdString();
}

}  // namespace
}  // namespace zv
