/*
 * Tests ClientDataSet::applyTogether on two datasets over two tables of one embedded database, and
 * positional row access on one dataset. SetUp creates the tables, seeds one row in each, gives
 * each ClientDataSet a Provider over its own SqlDataSet and opens both. The helpers insert rows,
 * read the database back and read a dataset's rows from memory in one shared "a/b" format, so both
 * views compare against the same lists. The tests expect one refusal to leave both tables and both
 * datasets as the database holds them, and a clean apply to post a pending insert and empty both
 * change logs.
 */
#include <gtest/gtest.h>

#include "platform/dataset/clientdataset.h"
#include "platform/dataset/failures.h"
#include "platform/os/error.h"
#include "tests/support/testsupport.h"

namespace zv::ds {
namespace {

// Two tables of one database, each read by its own dataset chain.
class TogetherTest : public ::testing::Test {
  protected:
    // The seed rows go in before open, so each dataset starts with that row as its only record.
    void SetUp() override {
        db.setParameters(test::createEmbeddedDatabase(drive.path("juntos.fdb")));
        db.connect();
        db.executeScript(
            "CREATE TABLE VER (CODVER VARCHAR(4) NOT NULL PRIMARY KEY, NOMVER VARCHAR(20));"
            "CREATE TABLE VER2 (CODVER VARCHAR(4) NOT NULL, ANOMES VARCHAR(7) NOT NULL, "
            "PRIMARY KEY (CODVER, ANOMES));");
        db.execute("INSERT INTO VER (CODVER, NOMVER) VALUES ('0100', 'antiga')");
        db.execute("INSERT INTO VER2 (CODVER, ANOMES) VALUES ('0100', '0000-00')");
        q1.setCommandText("select * from VER");
        q2.setCommandText("select * from VER2");
        ver.setProvider(&p1);
        ver2.setProvider(&p2);
        ver.open();
        ver2.open();
    }

    // Fields are filled by position in the dataset's field order; with posta false the row stays
    // in insert state for applyTogether to post.
    void novo(ClientDataSet& set, const QStringList& values, bool posta = true) {
        set.insert();
        for (int i = 0; i < values.size(); ++i)
            set.field(i).setAsString(values[i]);
        if (posta) set.post();
    }
    // Each database row is joined with "/", so the seeded VER row reads "0100/antiga".
    QStringList linhas(const QString& select) {
        QStringList out;
        for (const QStringList& r : db.select(select).rows)
            out << r.join("/");
        return out;
    }
    // Reads through valueAt in the same "/" format as linhas, so memory and database compare
    // against one list.
    static QStringList emMemoria(ClientDataSet& set) {
        QStringList out;
        for (int r = 0; r < set.recordCount(); ++r) {
            QStringList row;
            for (int c = 0; c < set.fieldCount(); ++c)
                row << set.valueAt(r, c);
            out << row.join("/");
        }
        return out;
    }

    test::TempDrive drive;
    sql::Connection db;
    SqlDataSet q1{&db}, q2{&db};
    Provider p1{&q1, "VER"}, p2{&q2, "VER2"};
    // The last list names the key columns, and those columns carry true as their third value.
    ClientDataSet ver{"ver", {{"CODVER", 4, true}, {"NOMVER", 20}}, {"CODVER"}};
    ClientDataSet ver2{"ver2", {{"CODVER", 4, true}, {"ANOMES", 7, true}}, {"CODVER", "ANOMES"}};
    // Collects the failures applyTogether reports; refused binds to its list by reference, so it
    // sees failures that arrive after the binding.
    FailureReceiver recusas;
};

TEST_F(TogetherTest, OneRefusalLeavesBothTablesAndBothDataSetsAsTheDatabaseHoldsThem) {
    novo(ver, {"0200", "nova"});
    novo(ver2, {"0200", "0000-00"});
    novo(ver, {"0300", "outra"});
    ver2.insert();
    ver2.field(0).setAsString("0100");
    ver2.field(1).setAsString("0000-00");
    // The key 0100/0000-00 is already in VER2, so applying this row is refused; origin number 4 is
    // checked to come back with the failure.
    ver2.post({"FPAVER.TXT", 4, {}});  // the database already has it

    // Reported as a change log applied alone reports it, with its origin.
    const QList<Failure>& refused = recusas.received();
    // The result counts refusals. The three valid rows (0200 and 0300 in VER, 0200 in VER2) end up
    // neither in the database nor in memory.
    EXPECT_EQ(ClientDataSet::applyTogether({&ver, &ver2}), 1);
    ASSERT_EQ(refused.size(), 1);
    ASSERT_TRUE(refused[0].origin);
    EXPECT_EQ(refused[0].origin->number, 4);
    EXPECT_EQ(refused[0].table, "VER2");
    EXPECT_EQ(refused[0].key, "CODVER=0100 ANOMES=0000-00");
    EXPECT_TRUE(describe(refused[0]).startsWith("VER2 CODVER=0100 ANOMES=0000-00 - "));
    // The prefix "VER2 CODVER=0100 ANOMES=0000-00 - " has 34 characters, so more than 35 means at
    // least two characters of message follow.
    EXPECT_GT(describe(refused[0]).size(), 35);  // the database's message follows

    EXPECT_EQ(linhas("select CODVER, NOMVER from VER"), QStringList({"0100/antiga"}));
    EXPECT_EQ(linhas("select CODVER, ANOMES from VER2"), QStringList({"0100/0000-00"}));
    EXPECT_EQ(emMemoria(ver), QStringList({"0100/antiga"}));
    EXPECT_EQ(emMemoria(ver2), QStringList({"0100/0000-00"}));
    EXPECT_EQ(ver.changeCount() + ver2.changeCount(), 0);
}

TEST_F(TogetherTest, WithoutRefusalEveryChangeArrivesTheLastPendingRowIncluded) {
    novo(ver, {"0200", "nova"});
    novo(ver2, {"0200", "0000-00"}, false);  // still being inserted: posted by the apply
    EXPECT_EQ(ClientDataSet::applyTogether({&ver, &ver2}), 0);
    EXPECT_EQ(linhas("select CODVER from VER order by 1"), QStringList({"0100", "0200"}));
    EXPECT_EQ(linhas("select CODVER, ANOMES from VER2 order by 1"),
              QStringList({"0100/0000-00", "0200/0000-00"}));
    EXPECT_EQ(ver.changeCount() + ver2.changeCount(), 0);
    // Nothing is applied a second time.
    EXPECT_EQ(ClientDataSet::applyTogether({&ver, &ver2}), 0);
    EXPECT_TRUE(recusas.received().isEmpty());

    // Datasets of two databases cannot share one transaction.
    sql::Connection outro;
    outro.setParameters(test::createEmbeddedDatabase(drive.path("outro.fdb")));
    SqlDataSet q3{&outro};
    novo(ver, {"0400", "x"});
    Provider p3{&q3, "VER2"};
    // ver2 now writes through a second database while ver still uses the first, and applyTogether
    // is expected to throw.
    ver2.setProvider(&p3);
    novo(ver2, {"0400", "0000-00"});
    EXPECT_THROW(ClientDataSet::applyTogether({&ver, &ver2}), Error);
}

TEST_F(TogetherTest, RowsByPositionFollowMovesInsertsDeletesAndRanges) {
    for (const char* c : {"0300", "0200", "0500"})
        novo(ver, {c, c});
    // Records sit in key order whatever the insert order: 0300, 0200 and 0500 are inserted but
    // read back sorted.
    EXPECT_EQ(emMemoria(ver), QStringList({"0100/antiga", "0200/0200", "0300/0300", "0500/0500"}));
    EXPECT_EQ(ver.valueAt(3, 0), "0500");
    EXPECT_EQ(ver.valueAt(0, 0), "0100");  // back from the last row reached
    EXPECT_EQ(ver.valueAt(4, 0), "");      // past the end
    // 0500 was posted last and sorts last, at index 3.
    EXPECT_EQ(ver.recNo(), 3);             // the last row posted
    ver.moveTo(1);
    EXPECT_EQ(ver.fieldByName("CODVER").asString(), "0200");
    EXPECT_EQ(ver.recNo(), 1);
    ver.remove();  // the next row becomes current
    EXPECT_EQ(ver.recNo(), 1);
    EXPECT_EQ(ver.valueAt(1, 0), "0300");
    // 0000 sorts first, so it becomes record 0 and 0300 moves from index 1 to 2.
    novo(ver, {"0000", "primeira"});
    EXPECT_EQ(ver.recNo(), 0);
    EXPECT_EQ(ver.valueAt(2, 1), "0300");
    // The range keeps both ends, 0300 and 0500, so two records remain and index 2 is out of range.
    ver.setRange({"0300"}, {"0500"});
    EXPECT_EQ(ver.recordCount(), 2);
    EXPECT_EQ(ver.valueAt(1, 0), "0500");
    EXPECT_THROW(ver.moveTo(2), Error);
    ver.close();
    EXPECT_EQ(ver.recNo(), -1);
    EXPECT_EQ(ver.valueAt(0, 0), "");
}

}  // namespace
}  // namespace zv::ds
