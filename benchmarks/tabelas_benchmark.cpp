// The parameter file of an office of N companies (each with its register
// line, its parameters, a line of descriptions and two departments with
// their parameters and a description; every special field filled) converted
// into a new data database with the sample work group's maps, beside the
// plain ways of writing the same rows (benchmarks/insercao_simples.h). Each
// row is found or made through the views' key indexes, so ten times the
// companies take about ten times as long.
//
//   ParameterFile/forced:F/companies:N   the whole run of "Converter" with
//                                        "Parâmetros" ticked
//   PerRowCommit/forced:F/companies:N    the rows that run wrote, inserted
//                                        again with a commit per row
//   OneTransaction/forced:F/companies:N  the same rows in one transaction
//
// F is 1 for forced writes (a database as zvschema makes it), 0 without.
#include <benchmark/benchmark.h>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"

namespace {

using namespace zv;

const QStringList kTabelas = {"ZVTEMP",  "ZVTEMP2", "ZVTEMP3", "ZVTDEP",
                              "ZVTDEP2", "ZVTDEP3", "ZVTTAB"};

// The group with the sample maps of the parameter file only, and that file
// of the size asked for; each measurement converts into a new data database.
bancada::ArquivoDeTabelas& ambiente() {
    static bancada::ArquivoDeTabelas a([](int n) { return bancada::parametros(n, 2); }, kTabelas);
    return a;
}

void ParameterFile(benchmark::State& state) {
    const bool forcadas = state.range(0) != 0;
    bancada::ArquivoDeTabelas& a = ambiente();
    a.exportacao(static_cast<int>(state.range(1)));
    a.converteEmBancosNovos(state, forcadas);
    bancada::relataLinhas(state, a.linhasEscritas());
}

void PerRowCommit(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, ambiente().escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, 1);
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, ambiente().escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, std::numeric_limits<int>::max());
}

// 1 109 and 11 009 rows.
void argumentos(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "companies", 100);
}
BENCHMARK(ParameterFile)->Apply(argumentos);
BENCHMARK(PerRowCommit)->Apply(argumentos);
BENCHMARK(OneTransaction)->Apply(argumentos);

}  // namespace

BENCHMARK_MAIN();
