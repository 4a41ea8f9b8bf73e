// Loading a view and locating every row once by its key must grow with the
// number of rows times its logarithm, not with its square.
//
// PostAndApply/rows:N: rows of a wide view (a key and 59 texts, as wide as
// the widest tables of a parameter file) inserted and posted one by one,
// each post applied at once by the view's after-post, all in one run
// transaction, as a conversion run writes. PlainInsert/rows:N: the same rows
// through one prepared INSERT, their values bound by position, in one
// transaction. The difference is what the client dataset and its provider
// add to each row.
#include <benchmark/benchmark.h>

#include "benchmarks/tamanho.h"
#include "database/acesso.h"
#include "database/operations.h"
#include "database/schema.h"
#include "database/view.h"
#include "platform/dataset/clientdataset.h"
#include "tests/support/testsupport.h"

namespace {

zv::ViewDef employeeView() {
    zv::ViewDef d;
    d.name = "zvccad";
    d.table = "ZVCCAD";
    d.command = "Select * from ZVCCAD Order By CODEMP,CODCAD";
    d.fields = {{"CODEMP", 4, true}, {"CODCAD", 7, true}, {"NOMFUN", 40}};
    d.index = d.keys = {"CODEMP", "CODCAD"};
    zv::op::addStandard(d);
    return d;
}

void LoadAndLocateEveryRow(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    zv::sql::Connection db;
    db.setParameters(zv::test::createEmbeddedDatabase(drive.path("b.fdb")));
    db.connect();
    db.executeScript(zv::tableScript(zv::tablesOf({employeeView()})));
    db.executeScript(
        QStringLiteral(
            "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
            "INSERT INTO ZVCCAD VALUES (LPAD(MOD(:I, 50), 4, '0'), LPAD(:I, 7, '0'), 'Nome ' || "
            ":I); "
            "I = I + 1; END END^")
            .arg(rows));
    QList<QStringList> keys;
    for (int i = 0; i < rows; ++i)
        keys << QStringList{QString::number(i % 50).rightJustified(4, '0'),
                            QString::number(i).rightJustified(7, '0')};

    for (auto _ : state) {
        zv::View view(employeeView(), &db);
        view.abre();
        int found = 0;
        for (const QStringList& key : keys) {
            QString ret;
            view.acessa(zv::acesso::Localiza, key, ret);
            found += ret == QLatin1String("OK");
        }
        if (found != rows) state.SkipWithError("a row was not found");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(LoadAndLocateEveryRow)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(100000, 1000))
    ->Unit(benchmark::kMillisecond);

constexpr int kWideColumns = 60;

// A database with the wide table, new for each benchmark.
struct WideTable {
    WideTable() {
        db.setParameters(zv::test::createEmbeddedDatabase(drive.path("w.fdb")));
        db.connect();
        QStringList columns{"CHAVE VARCHAR(8) NOT NULL PRIMARY KEY"};
        for (int c = 1; c < kWideColumns; ++c)
            columns << QStringLiteral("C%1 VARCHAR(20)").arg(c, 2, 10, QLatin1Char('0'));
        db.executeScript(QStringLiteral("CREATE TABLE LARGA (%1);").arg(columns.join(',')));
        fields << zv::ds::FieldDef{"CHAVE", 8, true};
        for (int c = 1; c < kWideColumns; ++c)
            fields << zv::ds::FieldDef{QStringLiteral("C%1").arg(c, 2, 10, QLatin1Char('0')), 20};
    }
    // The values of the row numbered `n`.
    QStringList row(int n) const {
        QStringList values{QString::number(n).rightJustified(8, '0')};
        for (int c = 1; c < kWideColumns; ++c)
            values << QStringLiteral("valor %1 linha %2").arg(c).arg(n % 1000);
        return values;
    }

    zv::test::TempDrive drive;
    zv::sql::Connection db;
    QList<zv::ds::FieldDef> fields;
    int written = 0;
};

void PostAndApply(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    WideTable t;
    zv::ds::SqlDataSet query(&t.db);
    query.setCommandText("select * from LARGA where CHAVE = 'nenhuma'");
    zv::ds::Provider provider(&query, "LARGA");
    zv::ds::ClientDataSet data("larga", t.fields, {"CHAVE"});
    data.setProvider(&provider);
    data.afterPost = [](zv::ds::ClientDataSet& d) { d.applyUpdates(); };
    data.open();
    for (auto _ : state) {
        state.PauseTiming();
        QList<QStringList> values;
        for (int i = 0; i < rows; ++i)
            values << t.row(t.written++);
        data.dropRows();
        state.ResumeTiming();
        t.db.beginRun();
        for (const QStringList& row : values) {
            data.insert();
            for (int c = 0; c < kWideColumns; ++c)
                data.setValue(c, row[c]);
            data.post();
        }
        t.db.endRun();
    }
    if (data.refusedCount() > 0) state.SkipWithError("a row was refused");
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(PostAndApply)
    ->ArgName("rows")
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(10000, 1000))
    ->Unit(benchmark::kMillisecond);

void PlainInsert(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    WideTable t;
    QStringList marks;
    for (int c = 0; c < kWideColumns; ++c)
        marks << QStringLiteral(":v%1").arg(c);
    zv::sql::Statement insert(QStringLiteral("INSERT INTO LARGA VALUES (%1)").arg(marks.join(',')));
    for (auto _ : state) {
        state.PauseTiming();
        QList<QStringList> values;
        for (int i = 0; i < rows; ++i)
            values << t.row(t.written++);
        state.ResumeTiming();
        t.db.beginRun();
        for (const QStringList& row : values)
            t.db.execute(insert, row);
        t.db.endRun();
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(PlainInsert)
    ->ArgName("rows")
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(10000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
