// The employee files of N employees (10 companies, in company order) converted into a new data
// database with the sample maps: per employee a register line (the register
// row and its contract, function, salary and location histories), one
// dependant, and twelve monthly lines, each with a new salary (a new salary
// history row each). 18 rows per employee.
//
//   Conversion/forced:F/employees:N      the run of "Converter" with both
//                                        employee files ticked
//   PerRowCommit/forced:F/employees:N    the rows that run wrote, read back,
//                                        inserted with a commit per row
//   OneTransaction/forced:F/employees:N  the same rows in one transaction
//
// F is 1 for forced writes (a database as zvschema makes it), 0 without.
// Both plain loops go through the Firebird client library itself, not our
// SQL layer (benchmarks/insercao_simples.h).
//
// The sample's employee files, with every kind of record the sample's
// register and monthly files hold (register, documents, address, fixed
// items, vacations, benefits, prices, leaves, dependants, terminations, tax
// bases...), grown into an office's: C copies of each file's lines under new
// employee codes, each company's lines together (company order), the
// company-wide item of employee 9999999 left out: with 400 copies 6 800 and
// 2 000 lines, 16 000 rows (the 17 register tables and the tax bases). The
// data database holds what the sample's parameter file, pay items and kinds
// of payroll give it.
//
//   SampleMix/file:K/copies:C   the run and, right after it in every
//                               iteration, the rows it wrote (new or
//                               changed, each counted once, read back)
//                               inserted in one transaction into the same
//                               tables of a new database through the
//                               client library itself; "ratio" is the
//                               run's rate over the one transaction's. K 0
//                               converts both files, 1 "FpaCad.TXT" alone,
//                               2 "FpaCds.TXT" alone (onto the rows of
//                               "FpaCad.TXT"). Forced writes on.
//
// Run by hand: build/benchmarks/cadastro_benchmark
#include <benchmark/benchmark.h>

#include "benchmarks/amostra_cadastro.h"
#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"

namespace {

using namespace zv;

constexpr int kEmpresas = 10;

void Conversion(benchmark::State& state) {
    bancada::GrupoDeFuncionarios::de(static_cast<int>(state.range(1)), kEmpresas).mede(state);
}

void PerRowCommit(benchmark::State& state) {
    bancada::insereEmBancoNovo(
        state, bancada::GrupoDeFuncionarios::escritas(static_cast<int>(state.range(1)), kEmpresas),
        state.range(0) != 0, 1);
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(
        state, bancada::GrupoDeFuncionarios::escritas(static_cast<int>(state.range(1)), kEmpresas),
        state.range(0) != 0, std::numeric_limits<int>::max());
}

// 1 800 and 18 000 rows.
void argumentos(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "employees", 100);
}
BENCHMARK(Conversion)->Apply(argumentos);
BENCHMARK(PerRowCommit)->Apply(argumentos);
BENCHMARK(OneTransaction)->Apply(argumentos);

void SampleMix(benchmark::State& state) {
    const int arquivo = static_cast<int>(state.range(0));
    static std::unique_ptr<bancada::AmostraDeCadastro> a;
    if (!a) a = std::make_unique<bancada::AmostraDeCadastro>(static_cast<int>(state.range(1)));
    const QString de = arquivo == 2 ? a->cadastro() : a->base();
    bancada::Tempo run, uma;
    int linhas = 0;
    for (auto _ : state) {
        const qint64 antes = run.ns;
        if (a->converteSobre(de, arquivo != 2, arquivo != 1, run) < 0) {
            state.SkipWithError(qPrintable(a->erros()));
            return;
        }
        state.SetIterationTime(double(run.ns - antes) / 1e9);
        const QList<bancada::LinhasDaTabela> escritas = a->escritasDesde(de);
        a->mapas.DesconectarZolvanD();

        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("D.FDB"));
        if (!QFile::copy(a->base(), destino)) {
            state.SkipWithError("cannot copy the new database");
            return;
        }
        linhas = bancada::umaTransacaoEm(destino, escritas, uma);
    }
    bancada::relataRazao(state, linhas, run, uma);
}
BENCHMARK(SampleMix)
    ->ArgNames({"file", "copies"})
    ->Args({0, zv::bench::tamanho(400, 4)})
    ->Args({1, zv::bench::tamanho(400, 4)})
    ->Args({2, zv::bench::tamanho(400, 4)})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(zv::bench::pequeno() ? 0.001 : 1.0)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
