/*
 * Tests a View's access operations, each picked by a number and run through acessa(code, keys,
 * ret). The operation writes its answer into ret: "OK", "99" when nothing is found or at an edge,
 * or nothing at all, which leaves the caller's value in place. historyView describes the small
 * ZVTHIS table and adds the standard operations for a style, then overrides 15, 52 and 53. The
 * fixture creates the table from that description, inserts four rows and clears the recorded
 * warnings. A FailureReceiver collects the rows the database refused.
 */
#include <gtest/gtest.h>

#include "database/operations.h"
#include "database/schema.h"
#include "database/view.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

using op::Cond;

// A small history view: key CODEMP, ANOMES.
ViewDef historyView(op::Style style) {
    ViewDef d;
    d.name = "zvthis";
    d.table = "ZVTHIS";
    d.command = "Select * from ZVTHIS Order By CODEMP,ANOMES";
    d.fields = {{"CODEMP", 4, true}, {"ANOMES", 8, true}, {"DESCRI", 20}};
    d.index = d.keys = {"CODEMP", "ANOMES"};
    d.suffix = " - ZvtHis";
    // The standard operations come first, so the assignments below replace whatever the style put
    // at 15, 52 and 53.
    op::addStandard(d, style);
    d.operations[15] = op::inForce({"CODEMP"});
    // Restrict compares CODEMP with key value 0 and ANOMES with key value 1. The restrict test
    // shows that an empty ANOMES leaves its condition out.
    d.operations[52] = op::requery(
        op::select("ZVTHIS", {{"CODEMP", 0}, {"ANOMES", 1, "=", true}}, "CODEMP,ANOMES"));
    d.operations[53] = op::defaultSelection();
    return d;
}

class ViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.setParameters(test::createEmbeddedDatabase(drive.path("v.fdb")));
        db.connect();
        // The table is built from the view's own description, so its column widths match the
        // view's fields.
        db.executeScript(tableScript(tablesOf({historyView({})})));
        // The rows are 0001/2004-01/a, 0001/2005-06/b, 0002/2004-01/c and 0003/2003-01/d. The
        // later expectations count on these four.
        for (const char* row : {"'0001','2004-01','a'", "'0001','2005-06','b'",
                                "'0002','2004-01','c'", "'0003','2003-01','d'"})
            db.execute(QStringLiteral("INSERT INTO ZVTHIS VALUES (%1)").arg(row));
        // Each test then sees only the warnings it produced itself.
        recordingPresenter().avisos.clear();
    }
    // ret starts as "--", so an operation that writes no answer returns "--".
    QString call(View& v, int code, QStringList keys, QString ret = "--") {
        v.acessa(code, keys, ret);
        return ret;
    }
    int stored() { return db.select("select count(*) from ZVTHIS").rows[0][0].toInt(); }

    test::TempDrive drive;
    sql::Connection db;
    ds::FailureReceiver refused;  // what the database refused during the test
};

TEST_F(ViewTest, LocateOnAnEmptySelectionAnswersNotFoundAndStaysOpen) {
    View v(historyView({}), &db);
    db.execute("DELETE FROM ZVTHIS");
    // Locate on an emptied table answers 99 and leaves the view open rather than failing.
    EXPECT_EQ(call(v, 13, {"0001", "2004-01"}), "99");
    EXPECT_TRUE(v.data().active());
    EXPECT_TRUE(v.data().isEmpty());
}

TEST_F(ViewTest, NextAtTheEndInBothVariants) {
    struct Case {
        op::Step step;
        QString answer;
    } cases[] = {{op::Step::StepThenTest, "99"}, {op::Step::TestThenStep, "--"}};
    for (const Case& c : cases) {
        View v(historyView({.step = c.step}), &db);
        EXPECT_EQ(call(v, 44, {}), "OK");
        if (c.step == op::Step::TestThenStep) {
            // In TestThenStep, next at the last row leaves the answer unwritten, both on this call
            // and on the one after it. StepThenTest answers 99 instead.
            EXPECT_EQ(call(v, 41, {}), "--");  // already at the end
        }
        EXPECT_EQ(call(v, 41, {}), c.answer);
        // In both styles the view stays on the last row, 0003.
        EXPECT_EQ(v.text("CODEMP"), "0003");
        EXPECT_EQ(call(v, 43, {}), "OK");
        EXPECT_EQ(call(v, 42, {}), c.step == op::Step::StepThenTest ? "99" : "--");
    }
}

TEST_F(ViewTest, RestrictingLeavesOutEmptyValuesAndStaysAcrossCloseUntil53) {
    View v(historyView({}), &db);
    // The empty ANOMES drops its condition, leaving both 0001 rows. Giving both values then
    // narrows the view to one row.
    EXPECT_EQ(call(v, 52, {"0001", ""}), "OK");
    EXPECT_EQ(v.data().recordCount(), 2);
    EXPECT_EQ(call(v, 52, {"0001", "2005-06"}), "OK");
    EXPECT_EQ(v.data().recordCount(), 1);
    // The restriction survives a close and reopen. Only 53 brings back all four rows.
    v.fecha();
    v.abre();
    EXPECT_EQ(v.data().recordCount(), 1);
    EXPECT_EQ(call(v, 53, {}), "OK");
    EXPECT_EQ(v.data().recordCount(), 4);
    EXPECT_EQ(v.text("CODEMP"), "0001");
    // A value with a quote is a value, not SQL.
    EXPECT_EQ(call(v, 52, {"0'1", ""}), "OK");
    EXPECT_TRUE(v.data().isEmpty());
}

TEST_F(ViewTest, PostWithoutAWriteDoesNothing) {
    View v(historyView({}), &db);
    EXPECT_EQ(call(v, 31, {}), "OK");
    // Nothing has been written since the edit, so the modified test answers 99. The post then
    // answers OK but keeps the view in Edit.
    EXPECT_EQ(call(v, 51, {}), "99");
    EXPECT_EQ(call(v, 21, {}), "OK");
    EXPECT_EQ(v.data().state(), ds::State::Edit);
    v.setText("DESCRI", "a");  // the same value still counts as a write
    EXPECT_EQ(call(v, 51, {}), "OK");
    EXPECT_EQ(call(v, 21, {}), "OK");
    EXPECT_EQ(v.data().state(), ds::State::Browse);
}

TEST_F(ViewTest, UndoInBothVariants) {
    {
        // Undo in browse does nothing here. After an edit it deletes the current row, the first
        // one, 0001/2004-01.
        View v(historyView({.undo = op::Undo::DeleteOnlyWhileEditing}), &db);
        EXPECT_EQ(call(v, 24, {}), "OK");  // browse: nothing
        EXPECT_EQ(stored(), 4);
        call(v, 31, {});
        call(v, 24, {});  // editing: deletes, applied at once
        EXPECT_EQ(stored(), 3);
    }
    View v(historyView({.undo = op::Undo::CancelInsertElseDelete}), &db);
    // The table now holds 3 rows. The inserted 0009 row is cancelled, so the count stays 3, and
    // the undo after it deletes the current row.
    call(v, 22, {"0009", "2009-01"});
    call(v, 24, {});  // cancels the insert
    EXPECT_EQ(stored(), 3);
    EXPECT_EQ(v.data().state(), ds::State::Browse);
    call(v, 24, {});  // browse: deletes the current row
    EXPECT_EQ(stored(), 2);
}

TEST_F(ViewTest, InsertWhileEditingDiscardsTheEditAndAppliesOnPost) {
    View v(historyView({}), &db);
    call(v, 31, {});
    v.setText("DESCRI", "perdida");
    // Starting an insert during an edit drops the unposted DESCRI, so the edited row keeps "a".
    EXPECT_EQ(call(v, 22, {"0004", "2006-01"}), "OK");
    v.setText("DESCRI", "nova");
    EXPECT_EQ(call(v, 21, {}), "OK");
    EXPECT_EQ(
        db.select("select DESCRI from ZVTHIS where CODEMP='0001' and ANOMES='2004-01'").rows[0][0],
        "a");
    EXPECT_EQ(db.select("select DESCRI from ZVTHIS where CODEMP='0004'").rows[0][0], "nova");
    // A change count of zero shows that the post was applied and nothing is left pending.
    EXPECT_EQ(v.data().changeCount(), 0);
}

// The row in force is the latest ANOMES not after the one wanted. If every row of the code is
// later, the earliest is taken. For 0001 at 2005-01 that gives 2004-01, and at 2003-12 it still
// gives 2004-01.
TEST_F(ViewTest, RowInForceAtAYearMonth) {
    View v(historyView({}), &db);
    struct Case {
        QString codemp, anomes, answer, found;
    } cases[] = {
        {"0001", "2005-01", "OK", "2004-01"},
        {"0001", "2003-12", "OK", "2004-01"},
        {"0001", "2006-01", "OK", "2005-06"},
        {"0001", "2005-06", "OK", "2005-06"},
        {"0002", "2009-12", "OK", "2004-01"},
        {"0003", "2000-01", "OK", "2003-01"},
        {"0000", "2005-01", "99", ""},
        {"0009", "2005-01", "99", ""},
        // The last key of the table, wanted after its every row: the search
        // ends past the last row, which is the one in force.
        {"0003", "2009-12", "OK", "2003-01"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(call(v, 15, {c.codemp, c.anomes}), c.answer)
            << c.codemp.toStdString() << c.anomes.toStdString();
        if (c.answer == "OK") {
            EXPECT_EQ(v.text("CODEMP"), c.codemp);
            EXPECT_EQ(v.text("ANOMES"), c.found);
        }
    }
}

TEST_F(ViewTest, ACodeOutsideTheSetShowsTheCodeAndLeavesTheAnswer) {
    View v(historyView({}), &db);
    // No operation 17 is set, so the answer stays "xx" and the warning joins the number with the
    // view's suffix.
    EXPECT_EQ(call(v, 17, {}, "xx"), "xx");
    EXPECT_EQ(recordingPresenter().avisos, QStringList({"17 - ZvtHis"}));
    EXPECT_TRUE(v.data().active());  // the prologue ran

    ViewDef silent = historyView({});
    // silentUnknown keeps the answer unchanged but records no warning, so the count stays at 1.
    silent.silentUnknown = true;
    View s(silent, &db);
    EXPECT_EQ(call(s, 17, {}, "xx"), "xx");
    EXPECT_EQ(recordingPresenter().avisos.size(), 1);

    // A named code the view does not answer shows its number, not its name.
    recordingPresenter().avisos.clear();
    EXPECT_EQ(call(v, acesso::SelecaoDigitado, {}, "xx"), "xx");
    EXPECT_EQ(recordingPresenter().avisos, QStringList({"55 - ZvtHis"}));
}

// Callers, views and messages all know the operations by these numbers.
TEST(AcessoTest, EveryNamedOperationKeepsItsNumber) {
    // The asserts tie each named constant to its number, and the meaning labels any failure.
    const struct {
        int name;
        int number;
        const char* meaning;
    } codes[] = {
        {acesso::LeituraProcedimento, 11, "stored-procedure read"},
        {acesso::ReleituraChave, 12, "re-query by the full key"},
        {acesso::Localiza, 13, "locate by key"},
        {acesso::ProximaLinha, 14, "next row of the same item"},
        {acesso::LinhaNoAnoMes, 15, "row at a year-month"},
        {acesso::VigenteComReleitura, 16, "row in force with re-query"},
        {acesso::Posta, 21, "post if modified"},
        {acesso::IncluiComChave, 22, "insert with the key"},
        {acesso::Exclui, 23, "delete"},
        {acesso::Desfaz, 24, "undo"},
        {acesso::Edita, 31, "edit"},
        {acesso::Cancela, 32, "cancel"},
        {acesso::Proximo, 41, "next"},
        {acesso::Anterior, 42, "prior"},
        {acesso::Primeiro, 43, "first"},
        {acesso::Ultimo, 44, "last"},
        {acesso::TestaModificado, 51, "modified test"},
        {acesso::Restringe, 52, "restrict to leading key values"},
        {acesso::TabelaInteira, 53, "whole table again"},
        {acesso::SelecaoDigitado, 55, "keyed-in movement selection"},
    };
    for (const auto& c : codes)
        EXPECT_EQ(c.name, c.number) << c.meaning;
}

TEST_F(ViewTest, DuplicaCopiesTheCurrentRowIntoAnUnpostedOne) {
    View v(historyView({}), &db);
    call(v, 13, {"0002", "2004-01"});
    call(v, 31, {});
    v.setText("DESCRI", "editada");
    // duplica copies the current values, including the unposted "editada", into a new row being
    // inserted. The edit to the source row is not posted, so that row keeps "c".
    v.duplica();
    EXPECT_EQ(v.data().state(), ds::State::Insert);
    EXPECT_EQ(v.text("DESCRI"), "editada");
    // Changing ANOMES gives the copy its own key, so the post succeeds.
    v.setText("ANOMES", "2006-01");
    call(v, 21, {});
    EXPECT_EQ(db.select("select ANOMES, DESCRI from ZVTHIS where CODEMP='0002' order by 1").rows,
              QList<QStringList>({{"2004-01", "c"}, {"2006-01", "editada"}}));
}

TEST_F(ViewTest, CurrentPositionShowsTheInitialVersionByName) {
    // ANOMES 0000-00 sorts first and is shown as "Inicial". Other rows show their ANOMES
    // unchanged.
    db.execute("INSERT INTO ZVTHIS VALUES ('0000', '0000-00', 'x')");
    View v(historyView({}), &db);
    call(v, 43, {});
    EXPECT_EQ(v.posicaoAtual(), "Inicial");
    call(v, 41, {});
    EXPECT_EQ(v.posicaoAtual(), "2004-01");
}

TEST_F(ViewTest, WholeSelectionDeletesEveryRowOfTheRestriction) {
    ViewDef d = historyView({});
    // Here 23 deletes every row whose CODEMP equals key value 0: both 0001 rows, leaving 2.
    d.operations[23] = op::wholeSelection(op::select("ZVTHIS", {{"CODEMP", 0}}, "CODEMP,ANOMES"));
    View v(d, &db);
    EXPECT_EQ(call(v, 23, {"0001"}), "OK");
    EXPECT_EQ(stored(), 2);
    EXPECT_TRUE(v.data().isEmpty());
}

TEST_F(ViewTest, RestrictedInForceWithAndWithoutFallback) {
    // The selection takes rows of CODEMP key value 0 with ANOMES at or before key value 1.
    // Operation 16 is given a fallback and 17 is not.
    auto sel = op::select("ZVTHIS", {{"CODEMP", 0}, {"ANOMES", 1, "<="}}, "CODEMP,ANOMES");
    ViewDef d = historyView({});
    d.operations[16] = op::restrictInForce(sel, 1);
    d.operations[17] = op::restrictInForce(sel);
    View v(d, &db);
    EXPECT_EQ(call(v, 16, {"0001", "2005-01"}), "OK");
    EXPECT_EQ(v.text("ANOMES"), "2004-01");
    // No 0001 row is at or before 2003-01, so the fallback takes the earliest later row, 2004-01.
    // The view holds both 0001 rows.
    EXPECT_EQ(call(v, 16, {"0001", "2003-01"}), "OK");  // only later rows: the earliest
    EXPECT_EQ(v.text("ANOMES"), "2004-01");
    EXPECT_EQ(v.data().recordCount(), 2);
    // Without the fallback the same request answers 99. An unknown code answers 99 even with it.
    EXPECT_EQ(call(v, 17, {"0001", "2003-01"}), "99");
    EXPECT_EQ(call(v, 16, {"0009", "2003-01"}), "99");
}

TEST_F(ViewTest, ARefusedChangeIsReportedOnceAndTheViewShowsTheDatabasesRows) {
    View v(historyView({}), &db);
    // A second row for a key that the table holds is refused.
    EXPECT_EQ(call(v, 22, {"0001", "2005-06"}), "OK");
    v.setText("DESCRI", "meu");
    EXPECT_EQ(call(v, 21, {}), "OK");
    ASSERT_EQ(refused.received().size(), 1);
    EXPECT_EQ(refused.received()[0].table, "ZVTHIS");
    EXPECT_EQ(refused.received()[0].key, "CODEMP=0001 ANOMES=2005-06");
    // Ten further posts on the same view apply only their own changes.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(call(v, 13, {"0001", "2004-01"}), "OK");
        call(v, 31, {});
        v.setText("DESCRI", QString::number(i));
        call(v, 21, {});
    }
    EXPECT_EQ(refused.received().size(), 1);
    EXPECT_EQ(v.data().changeCount(), 0);
    QStringList shown;
    for (v.data().first(); !v.data().eof(); v.data().next())
        shown << v.data().currentValues().join("/");
    QStringList held;
    for (const QStringList& r : db.select("select * from ZVTHIS order by CODEMP, ANOMES").rows)
        held << r.join("/");
    EXPECT_EQ(held, QStringList(
                        {"0001/2004-01/9", "0001/2005-06/b", "0002/2004-01/c", "0003/2003-01/d"}));
    // The view shows the table's rows, without the refused insert.
    EXPECT_EQ(shown, held);
}

TEST_F(ViewTest, BaixaPostsAPendingEditAndReportsEachRefusalOnce) {
    ViewDef d = historyView({});
    // With applyAtOnce off, posted changes wait for baixa.
    d.applyAtOnce = false;  // changes wait for baixa_
    View v(d, &db);
    EXPECT_EQ(call(v, 13, {"0002", "2004-01"}), "OK");
    call(v, 31, {});
    v.setText("DESCRI", "x");
    call(v, 21, {});
    // The pending change to 0002 now targets a row that is gone, so its apply is refused.
    db.execute("DELETE FROM ZVTHIS WHERE CODEMP='0002'");  // gone before the apply
    EXPECT_EQ(call(v, 13, {"0003", "2003-01"}), "OK");
    call(v, 31, {});
    v.setText("DESCRI", "y");  // pending, posted by baixa_
    // baixa posts the open edit to 0003 and applies both changes. It returns 1 here, with the one
    // refusal, and 0 on a second call with nothing pending.
    EXPECT_EQ(v.baixa(), 1);
    ASSERT_EQ(refused.received().size(), 1);
    EXPECT_EQ(refused.received()[0].key, "CODEMP=0002 ANOMES=2004-01");
    EXPECT_EQ(db.select("select DESCRI from ZVTHIS where CODEMP='0003'").rows[0][0], "y");
    EXPECT_EQ(v.baixa(), 0);
    EXPECT_EQ(refused.received().size(), 1);
    // The refused change is undone in the view, so 0002 is still found there with its value as
    // read, "c".
    EXPECT_EQ(call(v, 13, {"0002", "2004-01"}), "OK");  // undone: as read
    EXPECT_EQ(v.text("DESCRI"), "c");
}

TEST_F(ViewTest, KeyValuesLongerThanTheirColumnsFindNoRow) {
    View v(historyView({}), &db);
    // CODEMP has width 4, so the five-character "00012" matches no row in locate, restrict or
    // setRange. The same holds for an ANOMES longer than 8.
    EXPECT_EQ(call(v, 13, {"00012", "2004-01"}), "99");  // locate
    EXPECT_EQ(call(v, 52, {"00012"}), "OK");             // re-query
    EXPECT_TRUE(v.data().isEmpty());
    EXPECT_EQ(call(v, 52, {"0001", "2004-01-"}), "OK");
    EXPECT_TRUE(v.data().isEmpty());
    EXPECT_EQ(call(v, 52, {"0001"}), "OK");
    v.data().setRange({"00012"}, {"00012"});
    EXPECT_TRUE(v.data().isEmpty());
}

}  // namespace
}  // namespace zv
