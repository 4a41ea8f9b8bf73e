// The converter finds each employee's contract row in force, and each price
// row in force, once per line: over a company's restricted contract history
// and over the whole price table. Each search must grow with the logarithm of
// the rows, so the whole walk stays near rows times log rows.
#include <benchmark/benchmark.h>

#include "benchmarks/tamanho.h"
#include "database/acesso.h"
#include "database/schema.h"
#include "database/zvdcad.h"
#include "database/zvdcad_views.h"
#include "tests/support/testsupport.h"

namespace {

// Every employee has four contract versions and four price versions; the
// employees are spread over five companies in blocks.
void fill(zv::sql::Connection& db, int employees) {
    db.executeScript(
        QStringLiteral(
            "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE V INTEGER; BEGIN "
            "WHILE (I < %1) DO BEGIN V = 1; WHILE (V <= 4) DO BEGIN "
            "INSERT INTO ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL) VALUES (LPAD(:I * 5 / %1, 4, "
            "'0'), LPAD(:I, 6, '0'), (2000 + :V) || '-01', '01'); "
            "INSERT INTO ZVCPRE (CODEMP, CODCAD, CODPRC, ANOMES) VALUES (LPAD(:I * 5 / %1, 4, "
            "'0'), LPAD(:I, 6, '0'), '0010', (2000 + :V) || '-01'); "
            "V = V + 1; END I = I + 1; END END^")
            .arg(employees));
}

QString code(int n, int width) {
    return QString::number(n).rightJustified(width, QLatin1Char('0'));
}

void RowInForceForEveryEmployee(benchmark::State& state) {
    const int employees = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    zv::sql::Connection db;
    db.setParameters(zv::test::createEmbeddedDatabase(drive.path("b.fdb")));
    db.connect();
    db.executeScript(zv::tableScript(zv::tablesOf(zv::zvdcad::views())));
    fill(db, employees);

    for (auto _ : state) {
        zv::TZvmCad cad(&db);
        int found = 0;
        QString ret;
        // Company by company, as the export files come.
        for (int i = 0; i < employees; ++i) {
            const QString company = code(i * 5 / employees, 4);
            const QString employee = code(i, 6);
            cad.acessa_ZvcCad2(zv::acesso::VigenteComReleitura, company, employee, "2002-06", "01",
                               ret);
            found += ret == QLatin1String("OK");
            cad.acessa_ZvcPre(zv::acesso::LinhaNoAnoMes, company, employee, "0010", "2003-06", ret);
            found += ret == QLatin1String("OK");
        }
        if (found != 2 * employees) state.SkipWithError("a row in force was not found");
    }
    state.SetItemsProcessed(state.iterations() * employees);
}
BENCHMARK(RowInForceForEveryEmployee)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(20000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
