// The employee files of N employees of two companies (the first half of
// 0001, the rest of 0002) converted into a new data database with the
// sample maps: per employee a register line, one dependant and twelve
// monthly lines, each with a new salary. 14 lines and 18 rows per employee.
//
//   CompanyOrder/forced:1/employees:N    the run of "Converter" over both
//                                        files in company order
//   Alternating/forced:1/employees:N     the same lines, the two companies
//                                        taking turns every 17 lines (an
//                                        export appended to another, a file
//                                        merged by hand)
//   OneTransaction/forced:1/employees:N  the rows the run wrote, read back,
//                                        inserted in one transaction through
//                                        the client library itself
//
// Forced writes on, as zvschema makes a database. A company change costs as
// much whatever the size of the companies when Alternating takes about as
// long as CompanyOrder, and ten times the employees about ten times as long.
//
// Run by hand: build/benchmarks/empresas_benchmark
#include <benchmark/benchmark.h>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"

namespace {

using namespace zv;

constexpr int kEmpresas = 2;
constexpr int kBloco = 17;

void CompanyOrder(benchmark::State& state) {
    bancada::GrupoDeFuncionarios::de(static_cast<int>(state.range(1)), kEmpresas).mede(state);
}

void Alternating(benchmark::State& state) {
    bancada::GrupoDeFuncionarios::de(static_cast<int>(state.range(1)), kEmpresas, kBloco)
        .mede(state);
}

// The rows a run in company order wrote, in one transaction.
void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(
        state, bancada::GrupoDeFuncionarios::escritas(static_cast<int>(state.range(1)), kEmpresas),
        state.range(0) != 0, std::numeric_limits<int>::max());
}

// 7 000 and 70 000 lines (9 000 and 90 000 rows), forced writes on.
void argumentos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"forced", "employees"});
    for (int n : {bench::tamanho(500, 20), bench::tamanho(5000, 40)})
        b->Args({1, n});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    if (!bench::pequeno()) b->MinTime(1.0);
}
BENCHMARK(CompanyOrder)->Apply(argumentos);
BENCHMARK(Alternating)->Apply(argumentos);
BENCHMARK(OneTransaction)->Apply(argumentos);

}  // namespace

BENCHMARK_MAIN();
