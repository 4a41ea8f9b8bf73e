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
// F is 1 for forced writes (a database as zvschema makes it), 0 without
// (benchmarks/insercao_simples.h).
//
// Run by hand: build/benchmarks/cadastro_benchmark
#include <benchmark/benchmark.h>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"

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

}  // namespace

BENCHMARK_MAIN();
