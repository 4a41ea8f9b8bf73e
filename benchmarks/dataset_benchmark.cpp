// Loading a view and locating every row once by its key must grow with the
// number of rows times its logarithm, not with its square.
#include <benchmark/benchmark.h>

#include "database/operations.h"
#include "database/schema.h"
#include "database/view.h"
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
            view.acessa(13, key, ret);
            found += ret == QLatin1String("OK");
        }
        if (found != rows) state.SkipWithError("a row was not found");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(LoadAndLocateEveryRow)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
