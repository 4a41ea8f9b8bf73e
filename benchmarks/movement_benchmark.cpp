// Writing one company's financial movement: rows inserted into zvmfin and
// applied in batches of 50, as the converter does. The time per row must
// not grow with the number of rows already in the view.
#include <benchmark/benchmark.h>

#include "benchmarks/tamanho.h"
#include "database/acesso.h"
#include "database/schema.h"
#include "database/zvdmov.h"
#include "tests/support/testsupport.h"

namespace {

void FinancialMovementInBatches(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    zv::sql::Connection db;
    db.setParameters(zv::test::createEmbeddedDatabase(drive.path("b.fdb")));
    db.connect();
    db.executeScript(zv::tableScript(zv::tablesOf(zv::TZvmMov::viewDescriptors())));
    zv::TZvmMov mov(&db);
    int run = 0;
    for (auto _ : state) {
        // The counter gives each iteration a company code of its own (run 3 gives "0003"), so the
        // rows of earlier iterations stay in the database under other companies.
        const QString company = QString::number(++run).rightJustified(4, '0');
        QString ret;
        mov.acessa_zvmfin(zv::acesso::Restringe, company, "", "", "", "", "", "", "", "", ret);
        zv::View& fin = mov.view("zvmfin");
        for (int i = 0; i < rows; ++i) {
            // Twenty sequences per employee keep every key unique within a company: row 45 gives
            // employee "0000002" and sequence "0006".
            const QString employee = QString::number(i / 20).rightJustified(7, '0');
            const QString sequence = QString::number(i % 20 + 1).rightJustified(4, '0');
            mov.acessa_zvmfin(zv::acesso::IncluiComChave, company, employee, "2008-01", "01", "",
                              "0000", "00", sequence, "", ret);
            fin.setText("CODVER", "0010");
            fin.setText("VALVER", "1.234,56");
            mov.acessa_zvmfin(zv::acesso::Posta, "", "", "", "", "", "", "", "", "", ret);
            // The result of these batch calls is ignored. Only the final call below, which applies
            // any rows left after the last full batch of 50, can skip the benchmark.
            if ((i + 1) % 50 == 0) mov.baixa_zvmfin();
        }
        if (mov.baixa_zvmfin() != 0) state.SkipWithError("a row was refused");
    }
    // Counting each inserted row as an item makes the reported rate rows per second across all
    // iterations.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(FinancialMovementInBatches)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(10000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
