#include <gtest/gtest.h>

#include <ibase.h>
#include <iberror.h>
#include <QFileInfo>
#include <QProcess>
#include <chrono>
#include <csignal>
#include <vector>

#include "platform/sql/causes.h"
#include "platform/sql/connection.h"
#include "tests/support/testsupport.h"

namespace zv::sql {
namespace {

// A procedure that reads the table.
const char* kProcedimento = R"(
SET TERM ^ ;
CREATE PROCEDURE NOME_DE (XCODIGO VARCHAR(4), XPREFIXO VARCHAR(10))
RETURNS (XNOME VARCHAR(40), XACHOU INTEGER) AS
BEGIN
  XACHOU = 0;
  SELECT :XPREFIXO || NOME, 1 FROM PESSOA WHERE CODIGO = :XCODIGO INTO :XNOME, :XACHOU;
END^
SET TERM ; ^
)";

class SqlTest : public ::testing::Test {
  protected:
    void SetUp() override {
        parameters = test::createEmbeddedDatabase(drive.path("teste.fdb"));
        db.setParameters(parameters);
        db.connect();
        db.executeScript(test::kTabelaPessoa);
        db.executeScript(kProcedimento);
    }
    test::TempDrive drive;
    QStringList parameters;
    Connection db;
};

TEST_F(SqlTest, TextWithAccentsNullAndDatesCrossBothWays) {
    EXPECT_EQ(db.execute("INSERT INTO PESSOA (CODIGO, NOME, NASCIMENTO, SALARIO) "
                         "VALUES (:cod, :Nome, :NASC, :sal)",
                         {{"COD", "0001"},
                          {"nome", QString::fromUtf8("João Ção")},
                          {"nasc", "29/02/2004"},
                          {"SAL", "1234.50"}}),
              1);
    db.execute("INSERT INTO PESSOA (CODIGO, NOME, NASCIMENTO) VALUES (:c, :n, :d)",
               {{"c", "0002"}, {"n", QString()}, {"d", "00/00/0000"}});
    db.execute("INSERT INTO PESSOA (CODIGO, NOME) VALUES (:c, :n)", {{"c", "0003"}, {"n", ""}});

    const Rows rows =
        db.select("SELECT CODIGO, NOME, NASCIMENTO, SALARIO FROM PESSOA ORDER BY CODIGO");
    ASSERT_EQ(rows.rows.size(), 3);
    EXPECT_EQ(rows.columns, QStringList({"CODIGO", "NOME", "NASCIMENTO", "SALARIO"}));
    EXPECT_EQ(rows.rows[0],
              QStringList({"0001", QString::fromUtf8("João Ção"), "29/02/2004", "1234.50"}));
    EXPECT_TRUE(rows.rows[1][1].isNull());
    EXPECT_TRUE(rows.rows[1][2].isNull());
    EXPECT_FALSE(rows.rows[2][1].isNull());
    EXPECT_EQ(rows.rows[2][1], "");

    // A date parameter in the program's form finds the row.
    const Rows byDate =
        db.select("SELECT CODIGO FROM PESSOA WHERE NASCIMENTO = :d", {{"D", "29/02/2004"}});
    ASSERT_EQ(byDate.rows.size(), 1);
    EXPECT_EQ(byDate.rows[0][0], "0001");
}

// Rows read one after the other share the texts they repeat: what each row
// holds stays its own (an empty text after a repeated one, NULL after an
// empty text, a date after the same date).
TEST_F(SqlTest, RowsThatRepeatTheirNeighboursTextsKeepTheirOwnValues) {
    const QString acentos = QString::fromUtf8("Ção");
    const QList<QStringList> linhas = {
        {"0001", acentos, "29/02/2004"}, {"0002", acentos, "29/02/2004"},
        {"0003", "", "29/02/2004"},      {"0004", QString(), QString()},
        {"0005", "", QString()},         {"0006", acentos + "s", "01/03/2004"},
    };
    for (const QStringList& l : linhas)
        db.execute("INSERT INTO PESSOA (CODIGO, NOME, NASCIMENTO) VALUES (:c, :n, :d)",
                   {{"c", l[0]}, {"n", l[1]}, {"d", l[2]}});
    const Rows rows = db.select("SELECT CODIGO, NOME, NASCIMENTO FROM PESSOA ORDER BY CODIGO");
    ASSERT_EQ(rows.rows, linhas);
    for (qsizetype i = 0; i < linhas.size(); ++i)
        for (qsizetype c = 0; c < 3; ++c)
            EXPECT_EQ(rows.rows[i][c].isNull(), linhas[i][c].isNull()) << i << " " << c;
}

// A select read row by row gives each row as Rows holds it, as one kept
// statement wrote it: the columns first, texts of every length one after the
// other in the same buffer, NULL apart from an empty text, Windows-1252
// letters, dates; a text equal to the one the caller kept of the row before
// is that text, shared. A receiver that fails ends the select, and the
// connection goes on.
TEST_F(SqlTest, ASelectReadRowByRowGivesWhatRowsHolds) {
    const QString letras = QString::fromUtf8("ÿŒ€çÃ");
    const QList<QStringList> linhas = {
        {"0001", QString(30, 'x'), "01/01/1900"},
        {"0002", "A", "29/02/2004"},
        {"0003", "A", QString()},
        {"0004", "", "31/12/2099"},
        {"0005", QString(), QString()},
        {"0006", letras, "29/02/2004"},
        {"0007", letras + "s", "01/03/2004"},
    };
    // Written by one kept statement, refusals between the rows: a name
    // longer than its column, a day that does not exist.
    Statement insert("INSERT INTO PESSOA (CODIGO, NOME, NASCIMENTO) VALUES (:c, :n, :d)");
    for (const QStringList& l : linhas) {
        db.execute(insert, l);
        EXPECT_THROW(db.execute(insert, QStringList{"0099", QString(31, 'y'), ""}), Error);
        EXPECT_THROW(db.execute(insert, QStringList{"0098", "B", "31/02/2004"}), Error);
    }
    const QString select = "SELECT CODIGO, NOME, NASCIMENTO FROM PESSOA ORDER BY CODIGO";

    struct Leitor : RowReceiver {
        void columns(const QStringList& names) override {
            EXPECT_TRUE(lidas.isEmpty());
            colunas = names;
        }
        void row(const FetchedRow& row) override {
            QStringList valores;
            for (qsizetype c = 0; c < row.size(); ++c) {
                EXPECT_EQ(row.isNull(c), row.text(c).isNull());
                valores << row.text(c, lidas.isEmpty() ? nullptr : &lidas.last()[c]);
            }
            lidas << valores;
        }
        QStringList colunas;
        QList<QStringList> lidas;
    } leitor;
    db.select(select, {}, leitor);
    const Rows rows = db.select(select);
    EXPECT_EQ(leitor.colunas, rows.columns);
    ASSERT_EQ(leitor.lidas, linhas);
    for (qsizetype i = 0; i < linhas.size(); ++i)
        for (qsizetype c = 0; c < 3; ++c)
            EXPECT_EQ(leitor.lidas[i][c].isNull(), linhas[i][c].isNull()) << i << " " << c;
    // "A" of the third row is the second row's; the sixth row's date is
    // not the fifth's NULL; the seventh's name only starts as the sixth's.
    EXPECT_TRUE(leitor.lidas[2][1].isSharedWith(leitor.lidas[1][1]));
    EXPECT_FALSE(leitor.lidas[6][1].isSharedWith(leitor.lidas[5][1]));

    struct Falha : RowReceiver {
        void columns(const QStringList&) override {}
        void row(const FetchedRow&) override {
            if (++vistas == 2) throw Error("parou");
        }
        int vistas = 0;
    } falha;
    EXPECT_THROW(db.select(select, {}, falha), Error);
    EXPECT_EQ(falha.vistas, 2);
    EXPECT_EQ(db.select(select).rows, linhas);
}

TEST_F(SqlTest, TextSurvivesAWindows1252Attachment) {
    QStringList lines = parameters;
    lines << "ServerCharSet=WIN1252";
    Connection other;
    other.setParameters(lines);
    other.connect();
    other.execute("INSERT INTO PESSOA (CODIGO, NOME) VALUES ('0009', :n)",
                  {{"n", QString::fromUtf8("Ação €")}});
    EXPECT_EQ(db.select("SELECT NOME FROM PESSOA").rows.value(0).value(0),
              QString::fromUtf8("Ação €"));
}

TEST_F(SqlTest, AValueLongerThanItsColumnIsComparedWhole) {
    for (const char* row : {"'0001','Ana'", "'0002','Çá'", "'0010','Bia'"})
        db.execute(QStringLiteral("INSERT INTO PESSOA (CODIGO, NOME) VALUES (%1)").arg(row));
    auto codes = [&](const QString& where, const QString& value, const QStringList& attach = {}) {
        Connection c;
        c.setParameters(parameters + attach);
        c.connect();
        QStringList out;
        for (const QStringList& r :
             c.select("SELECT CODIGO FROM PESSOA WHERE " + where + " ORDER BY CODIGO",
                      {{"v", value}})
                 .rows)
            out << r[0];
        return out;
    };
    // CODIGO holds 4 characters; each value below is longer.
    struct Case {
        const char* where;
        QString value;
        QStringList expected;
    } cases[] = {
        {"CODIGO = :v", "00012", {}},  // an equality is false
        {"CODIGO <> :v", "00012", {"0001", "0002", "0010"}},
        {"CODIGO <= :v", "00012", {"0001"}},  // "0001" < "00012" < "0002"
        {"CODIGO > :v", "00012", {"0002", "0010"}},
        {"CODIGO >= :v", "2004-05", {}},
        {"CODIGO < :v", "0010-0", {"0001", "0002", "0010"}},
        {"CODIGO LIKE :v", "000%%", {"0001", "0002"}},
        {"CODIGO LIKE :v", "0%%%%", {"0001", "0002", "0010"}},
        {"CODIGO LIKE :v", "00010%", {}},
        {"CODIGO = :v", "0001 ", {"0001"}},  // trailing blanks never counted
        {"CODIGO = :v OR NOME = :v", QString(300, 'x'), {}},
    };
    for (const Case& c : cases)
        for (const QStringList& attach : {QStringList(), QStringList({"ServerCharSet=WIN1252"})})
            EXPECT_EQ(codes(c.where, c.value, attach), c.expected)
                << c.where << " " << c.value.left(20).toStdString();
    EXPECT_EQ(codes("NOME = :v", QString::fromUtf8("Çá")), QStringList({"0002"}));
    EXPECT_EQ(codes("CODIGO <> :v AND NOME LIKE :v", QString::fromUtf8("Çá%%%")),
              QStringList({"0002"}));
    EXPECT_EQ(codes("NOME LIKE :v", QString::fromUtf8("Çá") + QString(40, '%')),
              QStringList({"0002"}));
    // A value too long for the column it is stored in is still refused.
    EXPECT_THROW(db.execute("INSERT INTO PESSOA (CODIGO) VALUES (:v)", {{"v", "00099"}}), Error);
}

TEST_F(SqlTest, ExecutableProcedureAnswersItsOutputsByPosition) {
    db.execute("INSERT INTO PESSOA (CODIGO, NOME) VALUES ('0001', 'Ana')");
    EXPECT_EQ(db.executeProcedure("NOME_DE", {"0001", "Sra. "}), QStringList({"Sra. Ana", "1"}));
    const QStringList none = db.executeProcedure("NOME_DE", {"0002", "x"});
    ASSERT_EQ(none.size(), 2);
    EXPECT_TRUE(none[0].isNull());
    EXPECT_EQ(none[1], "0");
}

TEST_F(SqlTest, ARefusedStatementCarriesFirebirdsMessage) {
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
    try {
        db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
        FAIL() << "duplicate key accepted";
    } catch (const Error& e) {
        // What it means comes first; Firebird's own text follows.
        EXPECT_TRUE(e.message().startsWith(
            "A linha já existe no banco (gravada antes, como numa conversão repetida).\n"))
            << e.what();
        EXPECT_TRUE(e.message().contains("PRIMARY or UNIQUE KEY")) << e.what();
    }
    EXPECT_THROW(db.select("SELECT NADA FROM PESSOA"), Error);
    EXPECT_THROW(db.select("SELECT * FROM PESSOA WHERE CODIGO = :x"), Error);  // no value given
}

TEST_F(SqlTest, ReadCommittedSeesRowsCommittedAfterItsTransactionBegan) {
    Connection other;
    other.setParameters(parameters);
    other.connect();
    Transaction reader = other.begin();
    EXPECT_TRUE(reader.select("SELECT * FROM PESSOA").rows.isEmpty());
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
    EXPECT_EQ(reader.select("SELECT * FROM PESSOA").rows.size(), 1);
    reader.commit();
}

// Another program (ZvVer started from ZvCnv) opens the same file while this
// one holds it open; each writes and sees what the other committed.
TEST_F(SqlTest, TwoProcessesShareOneDatabaseFile) {
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('A001')");
    QProcess peer;
    peer.start(ZV_SQL_PEER, QStringList{"B001"} + parameters);
    const auto line = [&peer] {
        while (!peer.canReadLine())
            if (!peer.waitForReadyRead(30000))
                return QString::fromUtf8(peer.readAllStandardError());
        return QString::fromUtf8(peer.readLine()).trimmed();
    };
    EXPECT_EQ(line(), "A001 B001");
    EXPECT_EQ(db.select("SELECT CODIGO FROM PESSOA ORDER BY CODIGO").rows,
              QList<QStringList>({{"A001"}, {"B001"}}));
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('A002')");
    peer.write("\n");
    EXPECT_EQ(line(), "A001 A002 B001");
    ASSERT_TRUE(peer.waitForFinished(30000));
    EXPECT_EQ(peer.exitCode(), 0);
}

TEST_F(SqlTest, ATransactionCommitsOrRollsBackItsStatementsTogether) {
    {
        Transaction t = db.begin();
        t.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
        t.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0002')");
    }  // rolled back
    EXPECT_TRUE(db.select("SELECT * FROM PESSOA").rows.isEmpty());
    Transaction t = db.begin();
    t.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
    t.commit();
    EXPECT_EQ(db.select("SELECT * FROM PESSOA").rows.size(), 1);
}

// The rows of PESSOA's codes, as a connection sees them.
QStringList codigos(Connection& c) {
    QStringList lista;
    for (const QStringList& r : c.select("SELECT CODIGO FROM PESSOA ORDER BY CODIGO").rows)
        lista << r.value(0);
    return lista;
}

// A run writes through one transaction: its own reads see its rows, another
// connection sees them once committed; a refused statement undoes only
// itself, a savepoint only its own statements, and abandoning the run only
// what was not committed.
TEST_F(SqlTest, ARunTransactionHoldsItsRowsUntilItCommits) {
    Connection other;
    other.setParameters(parameters);
    other.connect();
    db.beginRun();
    ASSERT_TRUE(db.inRun());
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
    EXPECT_THROW(db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')"), Error);
    db.executeProcedure("NOME_DE", {"0001", "x"});
    EXPECT_EQ(codigos(db), QStringList({"0001"}));
    EXPECT_TRUE(codigos(other).isEmpty());
    {
        Transaction kept = db.begin();
        kept.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0002')");
        kept.commit();
        Transaction undone = db.begin();
        undone.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0003')");
        undone.rollback();
        Transaction dropped = db.begin();
        dropped.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0004')");
    }
    EXPECT_THROW(db.executeScript("CREATE TABLE NADA (C INTEGER);"), Error);
    db.commitRun();
    EXPECT_EQ(codigos(other), QStringList({"0001", "0002"}));

    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0005')");
    db.abandonRun();
    EXPECT_FALSE(db.inRun());
    EXPECT_EQ(codigos(other), QStringList({"0001", "0002"}));
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0006')");  // on its own again
    EXPECT_EQ(codigos(other), QStringList({"0001", "0002", "0006"}));

    db.beginRun();
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0007')");
    db.endRun();
    EXPECT_FALSE(db.inRun());
    EXPECT_EQ(codigos(other), QStringList({"0001", "0002", "0006", "0007"}));
}

// Savepoints of a run nest, and a run sets many, one after another: each
// undoes only what was written since it began, however many came before.
TEST_F(SqlTest, SavepointsOfARunNestAndFollowOneAnother) {
    db.beginRun();
    const auto insere = [&](Transaction& t, const char* codigo) {
        t.execute("INSERT INTO PESSOA (CODIGO) VALUES (:c)", {{"c", QLatin1String(codigo)}});
    };
    {
        Transaction fora = db.begin();
        insere(fora, "0001");
        Transaction desfeito = db.begin();
        insere(desfeito, "0002");
        desfeito.rollback();
        Transaction mantido = db.begin();
        insere(mantido, "0003");
        mantido.commit();
        fora.commit();
    }
    {
        Transaction fora = db.begin();
        Transaction dentro = db.begin();
        insere(dentro, "0004");
        dentro.commit();
        fora.rollback();
    }
    for (int n = 0; n < 3; ++n) {
        Transaction seguinte = db.begin();
        insere(seguinte, n == 1 ? "0006" : "0005");
        if (n == 1)
            seguinte.commit();
        else
            seguinte.rollback();
    }
    EXPECT_EQ(codigos(db), QStringList({"0001", "0003", "0006"}));
    db.endRun();
    EXPECT_EQ(codigos(db), QStringList({"0001", "0003", "0006"}));
}

// A commit the database refuses loses what the run held since its last
// commit, and ends the run.
TEST_F(SqlTest, ARunWhoseCommitFailsLosesWhatItHeldAndEnds) {
    db.executeScript(R"(
CREATE EXCEPTION RECUSA 'commit refused';
SET TERM ^ ;
CREATE TRIGGER RECUSA_9999 ON TRANSACTION COMMIT AS
BEGIN
  IF (EXISTS (SELECT 1 FROM PESSOA WHERE CODIGO = '9999')) THEN EXCEPTION RECUSA;
END^
SET TERM ; ^
)");
    db.beginRun();
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
    db.commitRun();
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0002')");
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('9999')");
    try {
        db.commitRun();
        ADD_FAILURE() << "committed";
    } catch (const DatabaseFailure& e) {
        EXPECT_EQ(e.kind(), Breakdown::Commit);
        EXPECT_FALSE(e.unconfirmed());  // refused: nothing of it was written
        EXPECT_TRUE(e.message().contains("commit refused")) << e.message().toStdString();
    }
    // Lost until abandoned: nothing is written past the failure, not even
    // outside the run.
    EXPECT_TRUE(db.inRun());
    EXPECT_THROW(db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0003')"), DatabaseFailure);
    EXPECT_THROW(db.begin(), DatabaseFailure);
    EXPECT_THROW(db.endRun(), DatabaseFailure);
    db.abandonRun();
    EXPECT_FALSE(db.inRun());
    EXPECT_EQ(codigos(db), QStringList({"0001"}));
}

// A row another program holds and does not commit keeps a run waiting no
// longer than half the answer limit: the statement is refused like any other,
// the run goes on, and what it wrote before and after is kept.
TEST_F(SqlTest, ARunWaitsForARowAnotherProgramHoldsOnlyForALimitedTime) {
    db.execute("INSERT INTO PESSOA (CODIGO, NOME) VALUES ('0001', 'A')");
    const auto limit = Connection::answerLimit();
    Connection::setAnswerLimit(std::chrono::seconds(2));
    Connection other;
    other.setParameters(parameters);
    other.connect();
    Transaction holder = other.begin();
    holder.execute("UPDATE PESSOA SET NOME = 'B' WHERE CODIGO = '0001'");

    db.beginRun();
    Connection::setAnswerLimit(limit);
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0002')");
    try {
        db.execute("UPDATE PESSOA SET NOME = 'C' WHERE CODIGO = '0001'");
        ADD_FAILURE() << "the held row was written";
    } catch (const DatabaseFailure& e) {
        ADD_FAILURE() << "a held row ended the run: " << e.message().toStdString();
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().startsWith(
            "Outro programa segurou ou alterou a linha enquanto ela era gravada.\n"))
            << e.what();
        EXPECT_TRUE(e.message().contains("update conflicts with concurrent update")) << e.what();
    }
    holder.rollback();
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0003')");
    db.endRun();
    EXPECT_EQ(codigos(other), QStringList({"0001", "0002", "0003"}));
    EXPECT_EQ(other.select("SELECT NOME FROM PESSOA WHERE CODIGO = '0001'").rows.at(0).at(0), "A");
}

// Every statement, in a run or outside one, waits for a row another program
// holds uncommitted no longer than half the answer limit, and its refusal
// says why. Firebird refuses an insert over a row another program inserted,
// or deleted, and has not committed with the codes and the text of a plain
// repeat: only the wait that ran out tells them apart, and a plain repeat,
// which waits for nothing, keeps its own sentence.
TEST_F(SqlTest, ARowAnotherProgramHoldsIsRefusedAfterTheWaitAndToldApartFromARepeat) {
    for (const char* codigo : {"0001", "0002", "0003"})
        db.execute("INSERT INTO PESSOA (CODIGO) VALUES (:c)", {{"c", codigo}});
    test::OutroPrograma outro(parameters);
    outro.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0009')");
    outro.execute("DELETE FROM PESSOA WHERE CODIGO = '0001'");
    outro.execute("UPDATE PESSOA SET NOME = 'X' WHERE CODIGO = '0002'");

    const QString gravou =
        "Outro programa gravou ou excluiu esta linha e ainda não confirmou; tente de novo "
        "depois que ele terminar.\n";
    const QString segurou = "Outro programa segurou ou alterou a linha enquanto ela era gravada.\n";
    const QString existe =
        "A linha já existe no banco (gravada antes, como numa conversão repetida).\n";
    const QString chave = "violation of PRIMARY or UNIQUE KEY";
    const QString conflito = "update conflicts with concurrent update";
    struct Case {
        const char* what;
        const char* command;
        QString sentence;
        QString firebird;
    } cases[] = {
        {"an insert over a row another program inserted",
         "INSERT INTO PESSOA (CODIGO) VALUES ('0009')", gravou, chave},
        {"an insert over a row another program deleted",
         "INSERT INTO PESSOA (CODIGO) VALUES ('0001')", gravou, chave},
        {"an update of a row another program changed",
         "UPDATE PESSOA SET NOME = 'Y' WHERE CODIGO = '0002'", segurou, conflito},
    };
    const auto refusal = [](Connection& c, const QString& command) -> QString {
        try {
            c.execute(command);
            return "written";
        } catch (const DatabaseFailure& e) {
            return "the database failed: " + e.message();
        } catch (const Error& e) {
            return e.message();
        }
    };
    const auto repeat = [&](Connection& c, const char* where) {
        const QString got = refusal(c, "INSERT INTO PESSOA (CODIGO) VALUES ('0003')");
        EXPECT_TRUE(got.startsWith(existe) && got.contains(chave))
            << where << ", a plain repeat: " << got.toStdString();
    };

    // A wait of 2 s for the held rows. The plain repeats on the programs'
    // limit, which a statement that waits for nothing never comes near.
    Connection curta;
    {
        const test::AnswerLimit limite(std::chrono::seconds(4));
        curta.setParameters(parameters);
        curta.connect();
    }
    for (const Case& k : cases) {
        const QString got = refusal(curta, k.command);
        EXPECT_TRUE(got.startsWith(k.sentence) && got.contains(k.firebird))
            << "outside a run, " << k.what << ": " << got.toStdString();
    }
    repeat(db, "outside a run");
    {
        const test::AnswerLimit limite(std::chrono::seconds(4));
        db.beginRun();
    }
    // The run's own wait (its statements go through its transaction).
    const QString got = refusal(db, cases[0].command);
    EXPECT_TRUE(got.startsWith(gravou) && got.contains(chave)) << "in a run: " << got.toStdString();
    db.endRun();
    db.beginRun();
    repeat(db, "in a run");
    db.endRun();

    // Nothing was written over the held rows; once the other program lets
    // go of them, the rows it inserted and deleted are as they were.
    outro.libera();
    EXPECT_EQ(codigos(db), QStringList({"0001", "0002", "0003"}));
    EXPECT_EQ(refusal(curta, cases[0].command), "written");
    EXPECT_EQ(refusal(curta, cases[2].command), "written");
}

TEST_F(SqlTest, OpeningADatabaseLeavesTheProgramsSignalHandlersAlone) {
    struct sigaction term {};
    sigaction(SIGTERM, nullptr, &term);
    EXPECT_EQ(term.sa_handler, SIG_DFL);
    struct sigaction interrupt {};
    sigaction(SIGINT, nullptr, &interrupt);
    EXPECT_EQ(interrupt.sa_handler, SIG_DFL);
}

// A disk that fills up fails the database itself, whatever the row; a key
// it refuses is about the row. With room again it takes the row it could not.
TEST_F(SqlTest, AFullDiskFailsTheDatabaseWhereADuplicateKeyRefusesTheRow) {
    db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
    try {
        db.execute("INSERT INTO PESSOA (CODIGO) VALUES ('0001')");
        ADD_FAILURE() << "duplicate key accepted";
    } catch (const DatabaseFailure& f) {
        ADD_FAILURE() << "a refused row taken for a failure of the database: " << f.what();
    } catch (const Error&) {
    }

    const QString insert = "INSERT INTO PESSOA (CODIGO, NOME) VALUES (:c, :n)";
    int written = 0;
    {
        test::FileSizeLimit full(QFileInfo(db.databasePath()).size());
        try {
            for (; written < 5000; ++written)
                db.execute(insert, {{"c", QString::number(1000 + written)},
                                    {"n", test::randomLetters(30)}});
            ADD_FAILURE() << "the disk never filled";
        } catch (const DatabaseFailure& f) {
            EXPECT_EQ(f.kind(), Breakdown::Storage);
            EXPECT_EQ(f.database(), db.databasePath());
            EXPECT_TRUE(f.message().contains("File too large")) << f.what();
        }
    }
    EXPECT_EQ(db.execute(insert, {{"c", QString::number(1000 + written)}, {"n", "cabe"}}), 1);
}

// Firebird puts the general code of a failure first and the particular ones
// after it, each code followed by its arguments.
TEST(SqlBreakdown, OnlyAFailureOfTheDatabaseItselfIsOne) {
    const auto text = [](const char* t) { return reinterpret_cast<intptr_t>(t); };
    struct Case {
        const char* what;
        std::vector<intptr_t> status;
        Breakdown kind;
    } cases[] = {
        {"a duplicate key",
         {isc_arg_gds, isc_unique_key_violation, isc_arg_string, text("PK"), isc_arg_string,
          text("PESSOA"), isc_arg_end},
         Breakdown::None},
        {"a lock conflict and a deadlock",
         {isc_arg_gds, isc_lock_conflict, isc_arg_gds, isc_deadlock, isc_arg_gds,
          isc_update_conflict, isc_arg_end},
         Breakdown::None},
        {"an argument that reads like a code",
         {isc_arg_gds, isc_random, isc_arg_number, isc_io_error, isc_arg_end},
         Breakdown::None},
        {"a full disk",
         {isc_arg_gds, isc_io_error, isc_arg_string, text("write"), isc_arg_string, text("a.fdb"),
          isc_arg_gds, isc_io_write_err, isc_arg_unix, 28, isc_arg_end},
         Breakdown::Storage},
        {"a server that died",
         {isc_arg_gds, isc_network_error, isc_arg_string, text("srv"), isc_arg_gds,
          isc_net_read_err, isc_arg_end},
         Breakdown::Connection},
        {"an attachment refused",
         {isc_arg_gds, isc_connect_reject, isc_arg_end},
         Breakdown::Connection},
        {"a database shut down",
         {isc_arg_gds, isc_shutdown, isc_arg_string, text("a.fdb"), isc_arg_end},
         Breakdown::Shutdown},
        {"an attachment shut down",
         {isc_arg_gds, isc_att_shutdown, isc_arg_end},
         Breakdown::Shutdown},
    };
    for (const Case& c : cases)
        EXPECT_EQ(breakdownOf(c.status.data()), c.kind) << c.what;
}

// Where a common cause has a plain answer, the operator reads it first and
// Firebird's own text after it; the cause is read from Firebird's codes,
// wherever they stand in the status vector, never from its words.
TEST(SqlCause, ACommonCauseComesBeforeFirebirdsText) {
    const auto text = [](const char* t) { return reinterpret_cast<intptr_t>(t); };
    const QString retida = "Outro programa segurou ou alterou a linha enquanto ela era gravada.";
    const QString existe =
        "A linha já existe no banco (gravada antes, como numa conversão repetida).";
    const QString aberto = "Outro programa abriu o arquivo do banco sem o modo compartilhado.";
    const QString conflito =
        "deadlock\n-update conflicts with concurrent update\n-concurrent transaction number is 5";
    const QString chave =
        "violation of PRIMARY or UNIQUE KEY constraint \"PK_ZVMFIN\" on table \"ZVMFIN\"\n"
        "-Problematic key value is (\"CODEMP\" = '0001', \"SEQFIN\" = 1)";
    const QString indice =
        "attempt to store duplicate value (visible to active transactions) in unique index "
        "\"UX_ZVTVER\"\n-Problematic key value is (\"TABVER\" = '0000', \"CODVER\" = '0700')";
    const QString emUso =
        "I/O error during \"lock\" operation for file \"/dados/DEMO.FDB\"\n"
        "-Database already opened with engine instance, incompatible with current";
    const QString recusada = "connection rejected by remote interface";
    const QString coluna = "Dynamic SQL Error\n-SQL error code = -206\n-Column unknown\n-NADA";
    struct Case {
        const char* what;
        std::vector<intptr_t> status;
        bool connectTimedOut;
        QString firebird;
        QString operador;
    } cases[] = {
        {"the wait for a row another program holds ran out",
         {isc_arg_gds, isc_deadlock, isc_arg_gds, isc_update_conflict, isc_arg_gds,
          isc_concurrent_transaction, isc_arg_number, 5, isc_arg_end},
         false,
         conflito,
         retida + "\n" + conflito},
        {"a row another program changed, without waiting",
         {isc_arg_gds, isc_lock_conflict, isc_arg_gds, isc_deadlock, isc_arg_gds,
          isc_update_conflict, isc_arg_end},
         false,
         "lock conflict on no wait transaction\n-" + conflito,
         retida + "\nlock conflict on no wait transaction\n-" + conflito},
        {"a repeated row",
         {isc_arg_gds, isc_unique_key_violation, isc_arg_string, text("PK_ZVMFIN"), isc_arg_string,
          text("ZVMFIN"), isc_arg_gds, isc_idx_key_value, isc_arg_string, text("k"), isc_arg_end},
         false,
         chave,
         existe + "\n" + chave},
        {"a repeated row of a unique index",
         {isc_arg_gds, isc_no_dup, isc_arg_string, text("UX_ZVTVER"), isc_arg_gds,
          isc_idx_key_value, isc_arg_string, text("k"), isc_arg_end},
         false,
         indice,
         existe + "\n" + indice},
        {"a file another program holds without the shared mode",
         {isc_arg_gds, isc_io_error, isc_arg_string, text("lock"), isc_arg_string,
          text("/dados/DEMO.FDB"), isc_arg_gds, isc_already_opened, isc_arg_end},
         false,
         emUso,
         aberto + "\n" + emUso},
        {"a server that took the connection and never answered",
         {isc_arg_gds, isc_connect_reject, isc_arg_end},
         true,
         recusada,
         "O servidor não respondeu.\n" + recusada},
        {"a server that rejected the connection at once",
         {isc_arg_gds, isc_connect_reject, isc_arg_end},
         false,
         recusada,
         recusada},
        {"a statement refused for another reason",
         {isc_arg_gds, isc_dsql_error, isc_arg_gds, isc_sqlerr, isc_arg_number, -206, isc_arg_gds,
          isc_dsql_field_err, isc_arg_gds, isc_random, isc_arg_string, text("NADA"), isc_arg_end},
         false,
         coluna,
         coluna},
        {"an argument that reads like a code",
         {isc_arg_gds, isc_random, isc_arg_number, isc_update_conflict, isc_arg_end},
         false,
         "random",
         "random"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(explained(causeOf(c.status.data(), c.connectTimedOut), c.firebird), c.operador)
            << c.what;
}

TEST(SqlConnection, ConnectFailureLeavesTheConnectionDisconnected) {
    test::TempDrive drive;
    Connection db;
    db.setParameters(test::embeddedParameters(drive.path("nao-existe.fdb")));
    EXPECT_THROW(db.connect(), Error);
    EXPECT_FALSE(db.isConnected());
    EXPECT_THROW(db.select("SELECT 1 FROM RDB$DATABASE"), Error);
}

TEST(SqlConnection, PasswordNeverAppearsInAFailure) {
    test::TempDrive drive;
    Connection db;
    QStringList lines = test::embeddedParameters(drive.path("nao-existe.fdb"));
    lines << "Password=segredo123";
    db.setParameters(lines);
    try {
        db.connect();
        FAIL();
    } catch (const Error& e) {
        EXPECT_FALSE(e.message().contains("segredo123"));
    }
}

TEST(SqlConnection, ResolvesDatabasePaths) {
    test::TempDrive drive;
    EXPECT_EQ(Connection::resolveDatabase("C:\\Dados\\A.FDB"), drive.path("Dados/A.FDB"));
    EXPECT_EQ(Connection::resolveDatabase("srv:/dados/b.fdb"), "srv:/dados/b.fdb");
    EXPECT_EQ(Connection::resolveDatabase("srv/3051:c:\\b.fdb"), "srv/3051:c:\\b.fdb");
    EXPECT_EQ(Connection::resolveDatabase(drive.path("x.fdb")), drive.path("x.fdb"));
}

}  // namespace
}  // namespace zv::sql
