// Statements a caller keeps, their parameters bound by position.
#include <gtest/gtest.h>

#include "platform/sql/connection.h"
#include "tests/support/testsupport.h"

namespace zv::sql {
namespace {

class StatementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        parameters = test::createEmbeddedDatabase(drive.path("a.fdb"));
        db.setParameters(parameters);
        db.connect();
        db.executeScript(test::kTabelaPessoa);
    }

    // Every row, as "CODIGO|NOME|NASCIMENTO" (a NULL as "-").
    static QStringList rowsOf(Connection& c) {
        QStringList out;
        for (const QStringList& r :
             c.select("SELECT CODIGO, NOME, NASCIMENTO FROM PESSOA ORDER BY CODIGO").rows) {
            QStringList shown;
            for (const QString& v : r)
                shown << (v.isNull() ? QStringLiteral("-") : v);
            out << shown.join('|');
        }
        return out;
    }

    test::TempDrive drive;
    QStringList parameters;
    Connection db;
};

// The same rows and the same refusals whether the values are bound by name
// (given in any order and case) or by position.
TEST_F(StatementTest, PositionalBindingAgreesWithNamedBinding) {
    const QString insert =
        "INSERT INTO PESSOA (CODIGO, NOME, NASCIMENTO) VALUES (:xCod, :xNome, :xNasc)";
    struct Case {
        QString codigo, nome, nascimento;
        bool refused;
    } cases[] = {
        {"0001", QString::fromUtf8("João Ação €"), "29/02/2004", false},
        {"0002", QString(), "1/2/2004", false},         // NULL; day and month of one digit
        {"0003", "", "00/00/0000", false},              // an empty text; no date
        {"0004", "Ana", "", false},                     // no date
        {"0005", "Bia", "31/02/2004", true},            // no such day
        {"0006", QString(31, 'x'), "", true},           // longer than its column
        {"00070", "Caio", "", true},                    // a key longer than its column
        {"0008", QString::fromUtf8("日本"), "", true},  // not in the column's character set
    };
    Connection other;
    other.setParameters(test::createEmbeddedDatabase(drive.path("b.fdb")));
    other.connect();
    other.executeScript(test::kTabelaPessoa);
    Statement kept(insert);
    for (const Case& c : cases) {
        const QString what = c.codigo + " " + c.nome;
        bool refusedByName = false;
        try {
            // In another order and case than the text's.
            db.execute(insert, {{"XNASC", c.nascimento}, {"xnome", c.nome}, {"xCod", c.codigo}});
        } catch (const Error&) {
            refusedByName = true;
        }
        bool refusedByPosition = false;
        try {
            other.execute(kept, QStringList{c.codigo, c.nome, c.nascimento});
        } catch (const Error&) {
            refusedByPosition = true;
        }
        EXPECT_EQ(refusedByName, c.refused) << what.toStdString();
        EXPECT_EQ(refusedByPosition, c.refused) << what.toStdString();
    }
    const QStringList expected = {"0001|" + QString::fromUtf8("João Ação €") + "|29/02/2004",
                                  "0002|-|01/02/2004", "0003||-", "0004|Ana|-"};
    EXPECT_EQ(rowsOf(db), expected);
    EXPECT_EQ(rowsOf(other), expected);
}

// A value longer than the column it is compared with is compared whole; a
// value that fits is bound as it is, also beside one that does not.
TEST_F(StatementTest, OnlyTheValuesLongerThanTheirColumnAreWidened) {
    for (const char* row : {"'0001','Ana'", "'0002','Bia'", "'0010','Ana'"})
        db.execute(QStringLiteral("INSERT INTO PESSOA (CODIGO, NOME) VALUES (%1)").arg(row));
    struct Case {
        const char* where;
        QStringList values;
        int rows;
    } cases[] = {
        {"CODIGO = :a", {"00012"}, 0},
        {"CODIGO <= :a", {"00012"}, 1},  // "0001" < "00012" < "0002"
        {"CODIGO LIKE :a", {"000%%"}, 2},
        {"NOME = :a AND CODIGO <= :b", {"Ana", "00012"}, 1},
        {"CODIGO <= :a AND NOME = :b", {"00012", "Ana"}, 1},
        {"CODIGO > :a AND NOME = :b", {"00012", QString(40, 'x')}, 0},
        {"CODIGO > :a AND NOME = :b", {"0001", "Ana"}, 1},
        {"CODIGO = :a OR CODIGO = :b", {"0002", "0010 "}, 2},  // trailing blanks never counted
    };
    for (const Case& c : cases) {
        // Touches the rows the condition finds and leaves them as they were.
        Statement touch(QStringLiteral("UPDATE PESSOA SET NOME = NOME WHERE ") + c.where);
        EXPECT_EQ(db.execute(touch, c.values), c.rows) << c.where;
        EXPECT_EQ(db.execute(touch, c.values), c.rows) << c.where << " (again)";
    }
    Statement update("UPDATE PESSOA SET NOME = :a WHERE CODIGO = :b");
    EXPECT_THROW(db.execute(update, QStringList{QString(31, 'x'), "0001"}), Error);
    EXPECT_EQ(db.execute(update, QStringList{"Ana Maria", "00011"}), 0);
    EXPECT_EQ(db.execute(update, QStringList{"Ana Maria", "0001"}), 1);
    EXPECT_EQ(rowsOf(db), QStringList({"0001|Ana Maria|-", "0002|Bia|-", "0010|Ana|-"}));
}

TEST_F(StatementTest, AWrongNumberOfValuesIsRefused) {
    Statement insert("INSERT INTO PESSOA (CODIGO, NOME) VALUES (:c, :n)");
    EXPECT_THROW(db.execute(insert, QStringList{"0001"}), Error);
    EXPECT_THROW(db.execute(insert, QStringList{"0001", "Ana", "x"}), Error);
    const QStringList codigo = {"0001"}, nome = {"Ana"};
    EXPECT_EQ(db.execute(insert, Values(codigo, nome)), 1);
    EXPECT_EQ(rowsOf(db), QStringList({"0001|Ana|-"}));
}

// The data connection follows the work group: disconnected and connected to
// another database, a kept statement writes into the database connected now.
// A script may change the definitions a statement was prepared on.
TEST_F(StatementTest, AKeptStatementFollowsItsConnectionAndItsDefinitions) {
    Statement insert("INSERT INTO PESSOA (CODIGO, NOME) VALUES (:c, :n)");
    EXPECT_EQ(db.execute(insert, QStringList{"0001", "Ana"}), 1);

    const QStringList second = test::createEmbeddedDatabase(drive.path("b.fdb"));
    db.disconnect();
    db.setParameters(second);
    db.connect();
    db.executeScript(test::kTabelaPessoa);
    EXPECT_EQ(db.execute(insert, QStringList{"0002", "Bia"}), 1);
    EXPECT_EQ(rowsOf(db), QStringList({"0002|Bia|-"}));

    // The table made anew, its name column wider: the statement was let go
    // of, so the table could go, and is prepared on the new one.
    db.executeScript(
        "DROP TABLE PESSOA;\n"
        "CREATE TABLE PESSOA (CODIGO VARCHAR(4) NOT NULL PRIMARY KEY, NOME VARCHAR(60), "
        "NASCIMENTO DATE);");
    const QString longName(50, 'n');
    EXPECT_EQ(db.execute(insert, QStringList{"0003", longName}), 1);
    EXPECT_EQ(rowsOf(db), QStringList({"0003|" + longName + "|-"}));

    // The same statement on two connections at once runs on each.
    Connection first;
    first.setParameters(parameters);
    first.connect();
    EXPECT_EQ(first.execute(insert, QStringList{"0004", "Caio"}), 1);
    EXPECT_EQ(db.execute(insert, QStringList{"0005", "Davi"}), 1);
    EXPECT_EQ(rowsOf(first), QStringList({"0001|Ana|-", "0004|Caio|-"}));
    EXPECT_EQ(rowsOf(db), QStringList({"0003|" + longName + "|-", "0005|Davi|-"}));
}

// In the run transaction a kept statement writes into the run: its rows are
// seen by the run and reach other connections with the run's commit.
TEST_F(StatementTest, AKeptStatementRunsInTheRunTransaction) {
    Connection other;
    other.setParameters(parameters);
    other.connect();
    Statement insert("INSERT INTO PESSOA (CODIGO) VALUES (:c)");
    db.beginRun();
    db.execute(insert, QStringList{"0001"});
    EXPECT_THROW(db.execute(insert, QStringList{"0001"}), Error);
    db.execute(insert, QStringList{"0002"});
    EXPECT_EQ(rowsOf(db), QStringList({"0001|-|-", "0002|-|-"}));
    EXPECT_TRUE(rowsOf(other).isEmpty());
    db.endRun();
    EXPECT_EQ(rowsOf(other), QStringList({"0001|-|-", "0002|-|-"}));
}

}  // namespace
}  // namespace zv::sql
