#include <gtest/gtest.h>

#include <QFileInfo>
#include <functional>

#include "platform/dataset/clientdataset.h"
#include "platform/dataset/failures.h"
#include "platform/os/error.h"
#include "tests/support/testsupport.h"

namespace zv::ds {
namespace {

const QList<FieldDef> kFields = {
    {"CODEMP", 4, true}, {"ANOMES", 8, true}, {"DESCRI", 10}, {"DATINI", 10, false, true}};

class DataSetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        db.setParameters(test::createEmbeddedDatabase(drive.path("ds.fdb")));
        db.connect();
        db.executeScript(
            "CREATE TABLE EMP (CODEMP VARCHAR(4) NOT NULL, ANOMES VARCHAR(8) NOT NULL, "
            "DESCRI VARCHAR(20), DATINI DATE, PRIMARY KEY (CODEMP, ANOMES));");
        for (const char* row :
             {"'0002','2004-01','dois'", "'0001','2005-06','Um'", "'0001','2004-01','um'"})
            db.execute(
                QStringLiteral("INSERT INTO EMP (CODEMP, ANOMES, DESCRI) VALUES (%1)").arg(row));
        query.setCommandText("select * from EMP");
        data.setProvider(&provider);
    }

    QStringList keys() {
        QStringList out;
        for (data.first(); !data.eof(); data.next())
            out << data.fieldByName("CODEMP").asString() + "/" +
                       data.fieldByName("ANOMES").asString();
        return out;
    }
    QStringList stored() {
        QStringList out;
        for (const QStringList& r :
             db.select("select CODEMP, ANOMES, DESCRI from EMP order by 1, 2").rows)
            out << r.join("/");
        return out;
    }

    // A table of one keyed text column K holding `keys`, read into `data`.
    struct TabelaK {
        TabelaK(sql::Connection& db, const QString& nome, const QStringList& keys)
            : query(&db), provider(&query, nome), data(nome.toLower(), {{"K", 6, true}}, {"K"}) {
            db.executeScript(QStringLiteral("CREATE TABLE %1 (K VARCHAR(6));").arg(nome));
            for (const QString& k : keys)
                db.execute(QStringLiteral("INSERT INTO %1 VALUES (:k)").arg(nome), {{"k", k}});
            query.setCommandText("select * from " + nome);
            data.setProvider(&provider);
            data.open();
        }
        SqlDataSet query;
        Provider provider;
        ClientDataSet data;
    };

    test::TempDrive drive;
    sql::Connection db;
    SqlDataSet query{&db};
    Provider provider{&query, "EMP"};
    ClientDataSet data{"emp", kFields, {"CODEMP", "ANOMES"}};
    FailureReceiver refused;  // what the database refused during the test
};

TEST_F(DataSetTest, RowsStayInKeyOrderAndAPostedInsertTakesItsPlace) {
    data.open();
    EXPECT_TRUE(data.bof());
    EXPECT_EQ(keys(), QStringList({"0001/2004-01", "0001/2005-06", "0002/2004-01"}));
    data.insert();
    data.fieldByName("CODEMP").setAsString("0001");
    data.fieldByName("ANOMES").setAsString("2004-06");
    data.post();
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2004-06");
    data.next();
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2005-06");
    EXPECT_EQ(keys(),
              QStringList({"0001/2004-01", "0001/2004-06", "0001/2005-06", "0002/2004-01"}));
}

TEST_F(DataSetTest, EndsAndMovesFollowThePlatform) {
    data.open();
    data.last();
    EXPECT_TRUE(data.eof());
    data.next();  // on the last row: eof, stays
    EXPECT_TRUE(data.eof());
    EXPECT_EQ(data.fieldByName("CODEMP").asString(), "0002");
    data.first();
    data.prior();
    EXPECT_TRUE(data.bof());
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2004-01");

    query.close();
    query.setCommandText("select * from EMP where CODEMP = '9999'");
    data.close();
    data.open();
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(data.bof());
    EXPECT_TRUE(data.eof());
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "");
    EXPECT_THROW(data.edit(), Error);
    EXPECT_THROW(data.remove(), Error);
}

TEST_F(DataSetTest, LocateNearestKeyAndRange) {
    data.open();
    // Locate compares without regard to case, on key and other fields.
    EXPECT_TRUE(data.locate("DESCRI", {"UM"}));
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2004-01");
    EXPECT_TRUE(data.locate("codemp;anomes", {"0001", "2005-06"}));
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "Um");
    EXPECT_FALSE(data.locate("CODEMP;ANOMES", {"0003", "2004-01"}));
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "Um");  // stays
    // A leading key field and another: the first row of the key that matches.
    EXPECT_TRUE(data.locate("CODEMP;DESCRI", {"0001", "UM"}));
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2004-01");
    EXPECT_TRUE(data.locate("CODEMP;DESCRI", {"0002", "DOIS"}));
    EXPECT_FALSE(data.locate("CODEMP;DESCRI", {"0002", "um"}));
    EXPECT_EQ(data.fieldByName("CODEMP").asString(), "0002");  // stays

    data.findNearest({"0001", "2004-05"});
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2005-06");
    EXPECT_FALSE(data.eof());
    data.findNearest({"0003"});  // every row below: the last row, at the end
    EXPECT_EQ(data.fieldByName("CODEMP").asString(), "0002");
    EXPECT_TRUE(data.eof());

    data.setRange({"0001"}, {"0001"});
    EXPECT_EQ(data.recordCount(), 2);
    EXPECT_EQ(keys(), QStringList({"0001/2004-01", "0001/2005-06"}));
    EXPECT_FALSE(data.locate("CODEMP", {"0002"}));
    data.cancelRange();
    EXPECT_EQ(data.recordCount(), 3);
    EXPECT_THROW(data.locate("NADA", {"x"}), Error);
}

// Keys order by their characters' codes, case and accents included, as the
// rows are read and as a new row takes its place.
TEST_F(DataSetTest, KeysOrderByTheCodesOfTheirCharacters) {
    TabelaK y(db, "Y", {"b", "B", QString::fromUtf8("É"), "AB", "A", "~", "Z"});
    ClientDataSet& d = y.data;
    d.insert();
    d.fieldByName("K").setAsString("Ab");
    d.post();
    QStringList order;
    for (d.first(); !d.eof(); d.next())
        order << d.fieldByName("K").asString();
    EXPECT_EQ(order, QStringList({"A", "AB", "Ab", "B", "Z", "b", "~", QString::fromUtf8("É")}));
}

TEST_F(DataSetTest, LocateWithLettersFindsTheFirstRowWhateverItsCase) {
    TabelaK x(db, "X", {"$SNc", "$SNC", "$ABC", "$snc"});
    ClientDataSet& d = x.data;
    EXPECT_TRUE(d.locate("K", {"$snc"}));
    EXPECT_EQ(d.fieldByName("K").asString(), "$SNC");  // first in (ordinal) key order
    EXPECT_TRUE(d.locate("K", {"$abc"}));
    EXPECT_EQ(d.fieldByName("K").asString(), "$ABC");
    d.edit();
    d.fieldByName("K").setAsString("$ZZZ");
    d.post();
    EXPECT_TRUE(d.locate("K", {"$zzz"}));  // the index follows changed keys
    EXPECT_FALSE(d.locate("K", {"$abc"}));
}

TEST_F(DataSetTest, WritesCutToTheWidthAndReadsNeverCut) {
    db.execute("UPDATE EMP SET DESCRI = 'uma descricao longa' WHERE CODEMP = '0002'");
    data.open();
    data.last();
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "uma descricao longa");
    data.edit();
    data.fieldByName("DESCRI").setAsString("abcdefghijklmno");
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "abcdefghij");
    EXPECT_THROW(data.fieldByName("NADA"), Error);
    try {
        data.fieldByName("NADA");
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Field 'NADA' not found");
    }
}

TEST_F(DataSetTest, ARequiredFieldRefusesThePostAndTheRowStaysInInsert) {
    data.open();
    data.insert();
    data.fieldByName("CODEMP").setAsString("0003");
    try {
        data.post();
        FAIL();
    } catch (const Error& e) {
        EXPECT_EQ(e.message(), "Field 'ANOMES' must have a value");
    }
    EXPECT_EQ(data.state(), State::Insert);
    data.fieldByName("ANOMES").setAsString("");  // empty is no value
    EXPECT_THROW(data.post(), Error);
}

TEST_F(DataSetTest, AMoveOrLocateCancelsAPendingRow) {
    data.open();
    data.edit();
    data.fieldByName("DESCRI").setAsString("mudou");
    data.next();
    EXPECT_EQ(data.state(), State::Browse);
    data.first();
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "um");
    data.insert();
    data.fieldByName("CODEMP").setAsString("0009");
    data.locate("CODEMP", {"0002"});
    EXPECT_EQ(data.recordCount(), 3);
    EXPECT_EQ(data.changeCount(), 0);
}

TEST_F(DataSetTest, InsertAndApplyPostAModifiedPendingRowAndCancelAnUnmodifiedOne) {
    int posts = 0;
    data.afterPost = [&](ClientDataSet&) { ++posts; };
    data.open();
    data.edit();
    data.fieldByName("DESCRI").setAsString("editado");
    data.insert();  // posts the edit first
    EXPECT_EQ(posts, 1);
    data.insert();  // the unmodified insert is cancelled, not posted
    EXPECT_EQ(posts, 1);
    data.fieldByName("CODEMP").setAsString("0003");
    data.fieldByName("ANOMES").setAsString("2006-01");
    EXPECT_EQ(data.applyUpdates(), 0);  // posts the insert, then applies both changes
    EXPECT_EQ(posts, 2);
    EXPECT_EQ(data.changeCount(), 0);
    EXPECT_EQ(stored(), QStringList({"0001/2004-01/editado", "0001/2005-06/Um", "0002/2004-01/dois",
                                     "0003/2006-01/"}));
}

TEST_F(DataSetTest, TheChangeLogFindsRowsByTheirOriginalValuesAndDeletes) {
    data.open();
    data.locate("CODEMP;ANOMES", {"0002", "2004-01"});
    data.edit();
    data.fieldByName("ANOMES").setAsString("2004-02");  // a key change
    data.post();
    data.first();
    data.remove();
    data.insert();
    data.fieldByName("CODEMP").setAsString("0005");
    data.fieldByName("ANOMES").setAsString("2005-01");
    data.post();
    data.remove();  // an insert deleted before it was applied never reaches the database
    EXPECT_EQ(data.changeCount(), 2);
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_EQ(stored(), QStringList({"0001/2005-06/Um", "0002/2004-02/dois"}));
}

TEST_F(DataSetTest, ARefusedChangeIsReportedOnceAndUndoneInTheRows) {
    QList<Failure>& seen = refused.received();
    data.open();
    data.first();
    data.edit();
    data.fieldByName("DESCRI").setAsString("novo");
    data.post();
    db.execute(
        "DELETE FROM EMP WHERE CODEMP='0001' AND ANOMES='2004-01'");  // someone else removed it
    data.insert();
    data.fieldByName("CODEMP").setAsString("0002");
    data.fieldByName("ANOMES").setAsString("2004-01");  // a duplicate key
    data.post();
    data.locate("CODEMP;ANOMES", {"0001", "2005-06"});
    data.remove();
    db.execute("UPDATE EMP SET DESCRI='outro' WHERE CODEMP='0001' AND ANOMES='2005-06'");
    EXPECT_EQ(data.applyUpdates(), 3);
    ASSERT_EQ(seen.size(), 3);
    EXPECT_EQ(seen[0].table, "EMP");
    EXPECT_EQ(seen[0].key, "CODEMP=0001 ANOMES=2004-01");
    EXPECT_FALSE(seen[0].message.isEmpty());
    EXPECT_TRUE(seen[1].message.contains("PRIMARY or UNIQUE KEY")) << seen[1].message.toStdString();
    EXPECT_EQ(seen[2].key, "CODEMP=0001 ANOMES=2005-06");
    // Undone: the update has its stored values back, the insert is gone and
    // the delete is back (with the values it was read with).
    EXPECT_EQ(data.changeCount(), 0);
    QStringList rows;
    for (data.first(); !data.eof(); data.next())
        rows << data.currentValues().mid(0, 3).join("/");
    EXPECT_EQ(rows, QStringList({"0001/2004-01/um", "0001/2005-06/Um", "0002/2004-01/dois"}));
    // Nothing is applied or reported a second time.
    seen.clear();
    data.first();
    data.edit();
    data.fieldByName("DESCRI").setAsString("de novo");
    data.post();
    EXPECT_EQ(data.applyUpdates(), 1);  // the row is still gone from the database
    EXPECT_EQ(seen.size(), 1);
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_EQ(seen.size(), 1);
}

// What a poster attaches is the line its row came from and nothing else: any
// other value is refused when the poster is compiled, not found missing when
// its refusal is reported.
template <class T>
concept Attachable = requires(ClientDataSet& data, T origin) {
    data.post(origin);
};
static_assert(Attachable<SourceLine>);
static_assert(!Attachable<QString> && !Attachable<int> && !Attachable<const char*>);

// A refusal carries the key by column and what the poster attached to the
// row, the change a later edit merged into included.
TEST_F(DataSetTest, ARefusalCarriesTheKeyValuesAndTheOriginOfItsRow) {
    QList<Failure>& seen = refused.received();
    data.open();
    const auto insere = [&](const char* codemp, const char* anomes,
                            std::optional<SourceLine> origem) {
        data.insert();
        data.fieldByName("CODEMP").setAsString(codemp);
        data.fieldByName("ANOMES").setAsString(anomes);
        if (origem)
            data.post(*origem);
        else
            data.post();
    };
    insere("0004", "2004-01", SourceLine{"FpaMov.TXT", 7, "linha sete"});
    insere("0003", "2004-01", SourceLine{"FpaMov.TXT", 8, "linha oito"});
    insere("0001", "2005-06", {});  // a duplicate, nothing attached
    // Someone else writes the first row's key before the apply.
    db.execute("INSERT INTO EMP (CODEMP, ANOMES) VALUES ('0004', '2004-01')");
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0004", "2004-01"}));
    data.edit();
    data.fieldByName("DESCRI").setAsString("outro");
    data.post();  // an edit without an origin keeps the insert's
    EXPECT_EQ(data.applyUpdates(), 2);
    ASSERT_EQ(seen.size(), 2);
    using Par = std::pair<QString, QString>;
    EXPECT_EQ(seen[0].keyValues, QList<Par>({{"CODEMP", "0004"}, {"ANOMES", "2004-01"}}));
    ASSERT_TRUE(seen[0].origin);
    EXPECT_EQ(seen[0].origin->file, "FpaMov.TXT");
    EXPECT_EQ(seen[0].origin->number, 7);
    EXPECT_EQ(seen[0].origin->text, "linha sete");
    EXPECT_EQ(seen[1].keyValues, QList<Par>({{"CODEMP", "0001"}, {"ANOMES", "2005-06"}}));
    EXPECT_FALSE(seen[1].origin.has_value());
}

// Refusals go to the receiver made last among those alive; one that ends,
// however its scope ends, gives the place back to the one it found.
TEST(FailureReceiverTest, TheReceiverMadeLastGetsARefusalUntilItsScopeEnds) {
    QStringList seen;
    const FailureReceiver antes([&](const Failure& f) { seen << "antes " + f.key; });
    {
        const FailureReceiver guarda([&](const Failure& f) { seen << "dentro " + f.key; });
        reportFailure({"T", "K=1", "m"});
    }
    reportFailure({"T", "K=2", "m"});
    try {
        const FailureReceiver guarda([&](const Failure& f) { seen << "dentro " + f.key; });
        reportFailure({"T", "K=3", "m"});
        throw Error("falhou");
    } catch (const Error&) {
    }
    reportFailure({"T", "K=4", "m"});
    {
        // Nested: each gives back the one it found, and may pass a refusal on to it.
        const FailureReceiver fora([&](const Failure& f) { seen << "fora " + f.key; });
        {
            const FailureReceiver dentro([&](const Failure& f) {
                seen << "dentro " + f.key;
                dentro.passOn(f);
            });
            reportFailure({"T", "K=5", "m"});
        }
        reportFailure({"T", "K=6", "m"});
    }
    reportFailure({"T", "K=7", "m"});
    // One without a handler keeps what it receives, for as long as it lives.
    {
        FailureReceiver lista;
        reportFailure({"T", "K=8", "m"});
        ASSERT_EQ(lista.received().size(), 1);
        EXPECT_EQ(lista.received()[0].key, "K=8");
    }
    reportFailure({"T", "K=9", "m"});
    EXPECT_EQ(seen, QStringList({"dentro K=1", "antes K=2", "dentro K=3", "antes K=4", "dentro K=5",
                                 "fora K=5", "fora K=6", "antes K=7", "antes K=9"}));
}

// With no receiver alive a refusal is still told (the warnings name the
// table, the key and the message) and kept nowhere; a receiver that ends
// before one made after it leaves the chain without breaking it.
TEST(FailureReceiverTest, WithoutAReceiverARefusalGoesToTheWarnings) {
    static QStringList avisos;
    avisos.clear();
    const QtMessageHandler anterior = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& m) { avisos << m; });
    reportFailure({"ZVMFIN", "CODEMP=0001", "violation of PRIMARY or UNIQUE KEY"});
    auto primeiro = std::make_unique<FailureReceiver>();
    QStringList depois;
    const FailureReceiver segundo([&](const Failure& f) {
        depois << f.key;
        segundo.passOn(f);
    });
    primeiro.reset();
    reportFailure({"ZVMFIN", "CODEMP=0002", "m"});
    qInstallMessageHandler(anterior);
    EXPECT_EQ(depois, QStringList({"CODEMP=0002"}));
    EXPECT_EQ(avisos, QStringList({"Gravação recusada: ZVMFIN CODEMP=0001 - violation of "
                                   "PRIMARY or UNIQUE KEY",
                                   "Gravação recusada: ZVMFIN CODEMP=0002 - m"}));
}

// A database that cannot write is no refusal of the row: the apply raises
// the failure, reports nothing, and the change stays logged for when it can.
TEST_F(DataSetTest, AFailureOfTheDatabaseIsRaisedAndTheChangeStaysLogged) {
    data.afterPost = [](ClientDataSet& d) { d.applyUpdates(); };
    data.open();
    int posted = 0;
    {
        test::FileSizeLimit full(QFileInfo(db.databasePath()).size());
        try {
            for (; posted < 5000; ++posted) {
                data.insert();
                data.fieldByName("CODEMP").setAsString(QString::number(1000 + posted));
                data.fieldByName("ANOMES").setAsString("2006-01");
                data.fieldByName("DESCRI").setAsString(test::randomLetters(10));
                data.post();
            }
            ADD_FAILURE() << "the disk never filled";
        } catch (const sql::DatabaseFailure& f) {
            EXPECT_EQ(f.kind(), sql::Breakdown::Storage) << f.what();
        }
    }
    EXPECT_TRUE(refused.received().isEmpty());
    EXPECT_EQ(data.refusedCount(), 0);
    EXPECT_EQ(data.changeCount(), 1);
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_EQ(db.select("select count(*) from EMP").rows.value(0).value(0),
              QString::number(3 + posted + 1));
}

TEST_F(DataSetTest, ARefusedInsertLeavesTheCurrentRowOnTheRowThatTakesItsPlace) {
    data.afterPost = [](ClientDataSet& d) { d.applyUpdates(); };
    data.open();
    data.insert();
    data.fieldByName("CODEMP").setAsString("0001");
    data.fieldByName("ANOMES").setAsString("2005-06");  // a duplicate key
    data.post();
    ASSERT_EQ(refused.received().size(), 1);
    EXPECT_EQ(data.recordCount(), 3);
    EXPECT_EQ(data.state(), State::Browse);
    EXPECT_FALSE(data.eof());
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2005-06");
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "Um");
    // A refused row after every other: the last row becomes current.
    db.execute("INSERT INTO EMP (CODEMP, ANOMES) VALUES ('0003', '2006-01')");
    data.insert();
    data.fieldByName("CODEMP").setAsString("0003");
    data.fieldByName("ANOMES").setAsString("2006-01");
    data.post();
    EXPECT_EQ(refused.received().size(), 2);
    EXPECT_EQ(data.currentValues().mid(0, 2), QStringList({"0002", "2004-01"}));
    EXPECT_EQ(data.recordCount(), 3);
}

TEST_F(DataSetTest, EditOrDeleteOnAnEmptyDatasetRaisesThePlatformsMessage) {
    query.setCommandText("select * from EMP where CODEMP = 'none'");
    data.open();
    for (auto action : {&ClientDataSet::edit, &ClientDataSet::remove}) {
        try {
            (data.*action)();
            ADD_FAILURE() << "no error";
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), "Cannot perform this operation on an empty dataset");
        }
    }
}

TEST_F(DataSetTest, DatesAndNulls) {
    data.open();
    data.insert();
    data.fieldByName("CODEMP").setAsString("0007");
    data.fieldByName("ANOMES").setAsString("2004-02");
    data.fieldByName("DATINI").setAsString("29/02/2004");
    data.post();
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_EQ(db.select("select DATINI, DESCRI from EMP where CODEMP='0007'").rows[0],
              QStringList({"29/02/2004", QString()}));
    data.close();
    data.open();
    data.locate("CODEMP", {"0007"});
    EXPECT_EQ(data.fieldByName("DATINI").asString(), "29/02/2004");
    // An update finds a row whose columns are NULL.
    data.edit();
    data.fieldByName("DATINI").setAsString("");
    data.post();
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_TRUE(db.select("select DATINI from EMP where CODEMP='0007'").rows[0][0].isNull());
}

// A row the database took is kept without its NULL columns: read, ordered,
// found, changed, refused and deleted by its values as before, an empty text
// read from the database staying apart from NULL.
TEST_F(DataSetTest, RowsTheDatabaseTookKeepTheirValues) {
    QList<Failure>& seen = refused.received();
    db.execute("INSERT INTO EMP (CODEMP, ANOMES, DESCRI) VALUES ('0003', '2004-01', '')");
    data.setCompactStored(true);
    data.open();
    const auto linhas = [&] {
        QStringList out;
        for (data.first(); !data.eof(); data.next())
            out << data.currentValues().join("/");
        return out;
    };
    // A new row with a NULL between texts, and a stored row changed.
    data.insert();
    data.fieldByName("CODEMP").setAsString("0002");
    data.fieldByName("ANOMES").setAsString("2003-12");
    data.fieldByName("DATINI").setAsString("31/12/2003");
    data.post();
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0003", "2004-01"}));
    data.edit();
    data.fieldByName("DATINI").setAsString("01/01/2004");
    data.post();
    EXPECT_EQ(data.applyUpdates(), 0);
    const QStringList esperadas = {"0001/2004-01/um/", "0001/2005-06/Um/",
                                   "0002/2003-12//31/12/2003", "0002/2004-01/dois/",
                                   "0003/2004-01//01/01/2004"};
    EXPECT_EQ(linhas(), esperadas);
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0002", "2003-12"}));
    EXPECT_EQ(data.fieldByName("DATINI").asString(), "31/12/2003");
    EXPECT_TRUE(data.fieldByName("DESCRI").isNull());

    // Both are found by their values again: the empty text, the NULL and
    // the date each match what the database holds.
    data.edit();
    data.fieldByName("DESCRI").setAsString("novo");
    data.post();
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0003", "2004-01"}));
    data.edit();
    data.fieldByName("DESCRI").setAsString("tres");
    data.post();
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_EQ(stored(), QStringList({"0001/2004-01/um", "0001/2005-06/Um", "0002/2003-12/novo",
                                     "0002/2004-01/dois", "0003/2004-01/tres"}));

    // A change the database refuses gives the row its stored values back.
    db.execute("UPDATE EMP SET DESCRI='outro' WHERE CODEMP='0002' AND ANOMES='2003-12'");
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0002", "2003-12"}));
    data.edit();
    data.fieldByName("DATINI").setAsString("");
    data.post();
    EXPECT_EQ(data.applyUpdates(), 1);
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0002", "2003-12"}));
    EXPECT_EQ(data.currentValues(), QStringList({"0002", "2003-12", "novo", "31/12/2003"}));

    data.remove();
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0003", "2004-01"}));
    data.remove();
    EXPECT_EQ(data.applyUpdates(), 1);  // the first is no longer as read
    EXPECT_EQ(stored(), QStringList({"0001/2004-01/um", "0001/2005-06/Um", "0002/2003-12/outro",
                                     "0002/2004-01/dois"}));
}

// A wide row read from the database holds each column as the database has
// it, whichever columns are NULL (before and after the 64th), empty or equal
// to the row read before; such rows are found, changed and read again by
// those values.
TEST_F(DataSetTest, WideRowsReadHoldEveryColumnWhateverTheirNulls) {
    constexpr int kColunas = 70;
    QList<FieldDef> campos = {{"K", 2, true}};
    QStringList definicoes = {"K VARCHAR(2) NOT NULL PRIMARY KEY"};
    for (int i = 1; i < kColunas; ++i) {
        campos << FieldDef{QStringLiteral("C%1").arg(i), 4};
        definicoes << QStringLiteral("C%1 VARCHAR(4)").arg(i);
    }
    db.executeScript(QStringLiteral("CREATE TABLE LARGA (%1);").arg(definicoes.join(", ")));
    const auto insere = [&](const QString& k, const std::function<QString(int)>& valor) {
        sql::Params p{{"c0", k}};
        QStringList marcas = {":c0"};
        for (int i = 1; i < kColunas; ++i) {
            p << sql::Param{QStringLiteral("c%1").arg(i), valor(i)};
            marcas << QStringLiteral(":c%1").arg(i);
        }
        db.execute(QStringLiteral("INSERT INTO LARGA VALUES (%1)").arg(marcas.join(",")), p);
    };
    insere("01", [](int i) { return QStringLiteral("v%1").arg(i); });  // every column
    insere("02", [](int) { return QString(); });                       // the key alone
    // Every third column, and the last ones, past the first 64.
    insere("03", [](int i) {
        return i % 3 == 0 || i > 64 ? QStringLiteral("x%1").arg(i % 7) : QString();
    });
    // Some texts equal to the row before's, NULL where it had one, empty texts.
    insere("04", [](int i) {
        return i % 6 == 0   ? QStringLiteral("x%1").arg(i % 7)
               : i % 5 == 0 ? QStringLiteral("")
               : i == 67    ? QStringLiteral("y")
                            : QString();
    });
    // The rows as the database holds them, NULL shown as `nulo`.
    const auto comoNoBanco = [&](const QString& nulo) {
        QStringList linhas;
        for (const QStringList& r : db.select("select * from LARGA order by K").rows) {
            QStringList mostrada;
            for (const QString& v : r)
                mostrada << (v.isNull() ? nulo : v);
            linhas << mostrada.join('|');
        }
        return linhas;
    };
    SqlDataSet q(&db);
    q.setCommandText("select * from LARGA");
    Provider p(&q, "LARGA");
    ClientDataSet d("larga", campos, {"K"});
    d.setProvider(&p);
    d.open();
    // NULL and an empty text both read as empty; the change log tells them
    // apart below.
    const auto lidas = [&] {
        QStringList linhas;
        for (d.first(); !d.eof(); d.next())
            linhas << d.currentValues().join('|');
        return linhas;
    };
    EXPECT_EQ(lidas(), comoNoBanco(""));
    ASSERT_TRUE(d.locate("C67", {"y"}));
    EXPECT_EQ(d.fieldByName("K").asString(), "04");
    EXPECT_EQ(d.fieldByName("C65").asString(), "");
    ASSERT_TRUE(d.locate("C69", {"x6"}));
    EXPECT_EQ(d.fieldByName("K").asString(), "03");

    // Each row changed in a column past the 64th and one before: every
    // UPDATE finds its row by the values as read, NULL and empty apart.
    for (const char* k : {"01", "02", "03", "04"}) {
        ASSERT_TRUE(d.locate("K", {k}));
        d.edit();
        d.fieldByName("C67").setAsString("n");
        d.fieldByName("C2").setAsString("m");
        d.post();
    }
    EXPECT_EQ(d.applyUpdates(), 0);
    EXPECT_TRUE(refused.received().isEmpty());
    for (const QString& linha : comoNoBanco("-")) {
        EXPECT_EQ(linha.split('|').value(67), "n") << linha.toStdString();
        EXPECT_EQ(linha.split('|').value(2), "m") << linha.toStdString();
    }
    d.refresh();
    EXPECT_EQ(lidas(), comoNoBanco(""));
}

// Whether a pending row differs from the row stored: by its values, not by
// the modified flag that any write sets.
TEST_F(DataSetTest, APendingRowDiffersFromTheStoredOneByItsValues) {
    data.open();
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0001", "2004-01"}));
    EXPECT_FALSE(data.differsFromStored());  // browse
    data.edit();
    data.fieldByName("DESCRI").setAsString("outro");
    data.fieldByName("DESCRI").setAsString("um");  // written back
    data.fieldByName("DATINI").setAsString("");    // NULL stays NULL
    EXPECT_TRUE(data.modified());
    EXPECT_FALSE(data.differsFromStored());
    data.fieldByName("DATINI").setAsString("01/01/2004");
    EXPECT_TRUE(data.differsFromStored());
    data.cancel();
    data.insert();
    EXPECT_FALSE(data.differsFromStored());
    data.fieldByName("CODEMP").setAsString("0003");
    EXPECT_TRUE(data.differsFromStored());
}

TEST_F(DataSetTest, DatesInTheIndexOrderByTime) {
    db.executeScript("CREATE TABLE FER (TABFER VARCHAR(4), DATFER DATE);");
    for (const char* d : {"2004-02-01", "2003-12-25", "2004-01-02"})
        db.execute(
            "INSERT INTO FER VALUES ('0001', :d)",
            {{"d", QString(d).mid(8, 2) + "/" + QString(d).mid(5, 2) + "/" + QString(d).left(4)}});
    SqlDataSet q(&db);
    q.setCommandText("select * from FER");
    Provider p(&q, "FER");
    ClientDataSet d("fer", {{"TABFER", 4}, {"DATFER", 10, false, true}}, {"TABFER", "DATFER"});
    d.setProvider(&p);
    d.open();
    QStringList order;
    for (d.first(); !d.eof(); d.next())
        order << d.fieldByName("DATFER").asString();
    EXPECT_EQ(order, QStringList({"25/12/2003", "02/01/2004", "01/02/2004"}));
    d.findNearest({"0001", "01/01/2004"});
    EXPECT_EQ(d.fieldByName("DATFER").asString(), "02/01/2004");
}

TEST_F(DataSetTest, CancelUpdatesRestoresTheRowsAsRead) {
    data.open();
    data.first();
    data.remove();
    data.edit();
    data.fieldByName("DESCRI").setAsString("x");
    data.post();
    data.insert();
    data.fieldByName("CODEMP").setAsString("0000");
    data.fieldByName("ANOMES").setAsString("0000-00");
    data.post();
    data.cancelUpdates();
    EXPECT_EQ(data.changeCount(), 0);
    EXPECT_EQ(keys(), QStringList({"0001/2004-01", "0001/2005-06", "0002/2004-01"}));
    data.locate("CODEMP;ANOMES", {"0001", "2005-06"});
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "Um");
}

// Another selection's rows join those in memory, in key order; the rows
// already there are not read again and keep their changes not yet applied,
// the current row stays, and the rows keep the reading they had.
TEST_F(DataSetTest, AddedRowsJoinThoseReadKeepingTheirChangesAndTheCurrentRow) {
    EXPECT_THROW(data.addRows(), Error);  // closed
    query.setCommandText("select * from EMP where CODEMP = '0001'");
    data.open();
    const quint64 lida = data.reading();
    EXPECT_TRUE(data.holds({"0001"}));
    EXPECT_FALSE(data.holds({"0002"}));
    ASSERT_TRUE(data.locate("CODEMP;ANOMES", {"0001", "2005-06"}));
    data.edit();
    data.fieldByName("DESCRI").setAsString("mudado");
    data.post();
    data.insert();  // pending: cancelled
    data.fieldByName("CODEMP").setAsString("0003");
    db.execute("UPDATE EMP SET DESCRI = 'lido' WHERE CODEMP = '0001' AND ANOMES = '2004-01'");
    db.execute("INSERT INTO EMP (CODEMP, ANOMES) VALUES ('0002', '2003-01')");
    query.close();
    query.setCommandText("select * from EMP where CODEMP = '0002'");
    data.addRows();
    EXPECT_EQ(data.state(), State::Browse);
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2005-06");
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "mudado");
    EXPECT_EQ(data.reading(), lida);
    EXPECT_TRUE(data.holds({"0002"}));
    EXPECT_EQ(keys(),
              QStringList({"0001/2004-01", "0001/2005-06", "0002/2003-01", "0002/2004-01"}));
    data.first();
    EXPECT_EQ(data.fieldByName("DESCRI").asString(), "um");  // not read again
    EXPECT_EQ(data.changeCount(), 1);
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_EQ(stored(), QStringList({"0001/2004-01/lido", "0001/2005-06/mudado", "0002/2003-01/",
                                     "0002/2004-01/dois"}));
    // Added to no rows: the first one is current.
    data.dropRows();
    EXPECT_NE(data.reading(), lida);
    data.addRows();
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2003-01");
    data.refresh();
    const quint64 relida = data.reading();
    data.close();
    EXPECT_NE(data.reading(), relida);
}

TEST_F(DataSetTest, DroppedRowsLeaveTheDatasetOpenAndReadNothing) {
    EXPECT_THROW(data.dropRows(), Error);  // closed
    data.open();
    db.execute("INSERT INTO EMP (CODEMP, ANOMES) VALUES ('0004', '2004-01')");  // after the read
    data.insert();
    data.fieldByName("CODEMP").setAsString("0003");
    data.fieldByName("ANOMES").setAsString("2006-01");
    data.post();
    EXPECT_THROW(data.dropRows(), Error);  // a change waits
    EXPECT_EQ(data.recordCount(), 4);
    EXPECT_EQ(data.applyUpdates(), 0);
    data.insert();  // unmodified: cancelled
    data.dropRows();
    EXPECT_TRUE(data.active());
    EXPECT_EQ(data.state(), State::Browse);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_TRUE(data.bof() && data.eof());
    EXPECT_EQ(data.recordCount(), 0);  // the row added after the read is not read either
    EXPECT_EQ(data.fieldByName("CODEMP").asString(), "");
    // Rows added later are kept, ordered and applied as before.
    for (const char* anomes : {"2007-02", "2007-01"}) {
        data.insert();
        data.fieldByName("CODEMP").setAsString("0005");
        data.fieldByName("ANOMES").setAsString(anomes);
        data.post();
    }
    EXPECT_EQ(data.fieldByName("ANOMES").asString(), "2007-01");
    EXPECT_EQ(keys(), QStringList({"0005/2007-01", "0005/2007-02"}));
    EXPECT_EQ(data.applyUpdates(), 0);
    EXPECT_EQ(stored(),
              QStringList({"0001/2004-01/um", "0001/2005-06/Um", "0002/2004-01/dois",
                           "0003/2006-01/", "0004/2004-01/", "0005/2007-01/", "0005/2007-02/"}));
}

// The data connection follows the work group: a view's changes go to the
// database its connection holds now, also after a script changed the table.
TEST_F(DataSetTest, ChangesGoToTheDatabaseConnectedNow) {
    data.afterPost = [](ClientDataSet& d) { d.applyUpdates(); };
    data.open();
    data.insert();
    data.fieldByName("CODEMP").setAsString("0003");
    data.fieldByName("ANOMES").setAsString("2006-01");
    data.post();

    const QStringList first = db.parameters().lines();
    db.disconnect();
    db.setParameters(test::createEmbeddedDatabase(drive.path("outro.fdb")));
    db.connect();
    db.executeScript(
        "CREATE TABLE EMP (CODEMP VARCHAR(4) NOT NULL, ANOMES VARCHAR(8) NOT NULL, "
        "DESCRI VARCHAR(20), DATINI DATE, PRIMARY KEY (CODEMP, ANOMES));");
    data.insert();
    data.fieldByName("CODEMP").setAsString("0004");
    data.fieldByName("ANOMES").setAsString("2006-02");
    data.post();
    db.executeScript("ALTER TABLE EMP ALTER DESCRI TYPE VARCHAR(30);");
    data.edit();
    data.fieldByName("DESCRI").setAsString("quatro");
    data.post();
    EXPECT_EQ(data.refusedCount(), 0);
    EXPECT_EQ(stored(), QStringList({"0004/2006-02/quatro"}));

    sql::Connection before;
    before.setParameters(first);
    before.connect();
    EXPECT_EQ(before.select("select count(*) from EMP").rows.value(0).value(0), "4");
}

TEST_F(DataSetTest, CommandTextChangesOnlyWhileClosed) {
    query.open();
    EXPECT_THROW(query.setCommandText("select 1 from RDB$DATABASE"), Error);
    query.close();
    query.setCommandText("select * from EMP where CODEMP = :xCod");
    query.setParam("XCOD", "0002");
    data.open();
    EXPECT_EQ(data.recordCount(), 1);
}

}  // namespace
}  // namespace zv::ds
