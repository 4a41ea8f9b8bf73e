// The translation table's grid over N rows: opening the view, showing it in
// the grid and moving through it (end, start, pages in between) must cost
// about the same per row for 1 000 and for 100 000 rows; the grid reads only
// the rows it paints.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>

#include "benchmarks/tamanho.h"
#include "database/zvddad.h"
#include "platform/widgets/datasetgrid.h"
#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace {

// The translation table with the rows given, in a new parameter database.
void preenche(zv::TZvmdad& dad, const QString& arquivo, int rows) {
    zv::schema::createDatabase(zv::schema::Database::Parametros, arquivo, zv::test::fastDatabase());
    dad.SGDBZolvanP.setParameters(zv::test::embeddedParameters(arquivo));
    dad.SGDBZolvanP.connect();
    dad.SGDBZolvanP.executeScript(
        QStringLiteral("SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) "
                       "DO BEGIN INSERT INTO ZVTCNV3 VALUES ('G' || MOD(:I, 20), LPAD(:I, 8, '0'), "
                       "LPAD(:I, 6, '0'), 'Nota ' || :I); I = I + 1; END END^")
            .arg(rows));
}

// The view alone, for comparison: what the grid adds is the difference.
void OpenTheTranslationView(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    zv::TZvmdad dad;
    preenche(dad, drive.path("p.fdb"), rows);
    for (auto _ : state) {
        dad.Seleciona2_zvtcnv3({});
        if (dad.zvtcnv3.data().recordCount() != rows) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(OpenTheTranslationView)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(100000, 1000))
    ->Unit(benchmark::kMillisecond);

void OpenAndScrollTheTranslationGrid(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    zv::TZvmdad dad;
    preenche(dad, drive.path("p.fdb"), rows);

    for (auto _ : state) {
        dad.Seleciona2_zvtcnv3({});
        zv::widgets::DataSetGrid grade;
        grade.resize(600, 400);
        grade.bind(&dad.zvtcnv3.data(), {{"CAMPID", "Grupo"},
                                         {"CAMPDE", "Campo DE"},
                                         {"CAMPPA", "Campo PARA"},
                                         {"OBSERV", "OBSERV"}});
        grade.show();
        QApplication::processEvents();
        QScrollBar* barra = grade.verticalScrollBar();
        for (int passo = 0; passo <= 20; ++passo) {
            barra->setValue(passo % 2 ? barra->maximum() * passo / 20 : barra->maximum());
            grade.viewport()->repaint();
        }
        barra->setValue(0);
        grade.viewport()->repaint();
        if (grade.model().rowCount() != rows) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(OpenAndScrollTheTranslationGrid)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(100000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
