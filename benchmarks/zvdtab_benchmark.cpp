// Looking up the salary in force for every salary level of a large salary
// history must grow with the number of levels times its logarithm: each
// lookup is a nearest-key search on the view's index, never a walk.
#include <benchmark/benchmark.h>

#include "benchmarks/tamanho.h"
#include "database/acesso.h"
#include "database/schema.h"
#include "database/zvdtab.h"
#include "tests/support/testsupport.h"

namespace {

void SalaryInForceForEveryLevel(benchmark::State& state) {
    const int levels = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    zv::sql::Connection db;
    db.setParameters(zv::test::createEmbeddedDatabase(drive.path("b.fdb")));
    db.connect();
    {
        zv::TZvmTab schema(&db);
        db.executeScript(zv::tableScript(zv::tablesOf(schema.viewDefs())));
    }
    // Three year-months per level.
    db.executeScript(
        QStringLiteral("SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) "
                       "DO BEGIN "
                       "INSERT INTO ZVTSAL2 (TABSAL, CODSAL, ANOMES, VALSAL) VALUES ('0001', "
                       "LPAD(:I, 8, '0'), '2004-01', '1'); "
                       "INSERT INTO ZVTSAL2 (TABSAL, CODSAL, ANOMES, VALSAL) VALUES ('0001', "
                       "LPAD(:I, 8, '0'), '2005-06', '2'); "
                       "INSERT INTO ZVTSAL2 (TABSAL, CODSAL, ANOMES, VALSAL) VALUES ('0001', "
                       "LPAD(:I, 8, '0'), '2007-01', '3'); "
                       "I = I + 1; END END^")
            .arg(levels));
    QStringList codes;
    for (int i = 0; i < levels; ++i)
        codes << QString::number(i).rightJustified(8, '0');

    for (auto _ : state) {
        zv::TZvmTab module(&db);
        int found = 0;
        for (const QString& code : codes) {
            QString ret;
            module.acessa_zvtsal2(zv::acesso::LinhaNoAnoMes, QStringLiteral("0001"), code,
                                  QStringLiteral("2006-03"), ret);
            found += ret == QLatin1String("OK") && module.zvtsal2().text("VALSAL") == "2";
        }
        if (found != levels) state.SkipWithError("a level was not found in force");
    }
    state.SetItemsProcessed(state.iterations() * levels);
}
BENCHMARK(SalaryInForceForEveryLevel)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(30000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
