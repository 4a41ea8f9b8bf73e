// A parameter file made of company lines only (record 041: one company row
// and one row of its parameters per line, every special field filled)
// converted with the sample work group's maps into a new data database,
// beside the same rows inserted in one transaction into a new database of
// the same kind through the Firebird client library itself
// (benchmarks/insercao_simples.h). A company line spends on its field loop (some 40 fields
// feeding two rows, the defaults of two new rows) as well as on its two
// INSERTs: the ratio of the two rates says how much the loop adds.
//
//   CompanyFile/forced:F/companies:N     the whole run of "Converter" with
//                                        "Parâmetros" ticked
//   OneTransaction/forced:F/companies:N  the rows that run wrote, inserted
//                                        again in one transaction
//   SideBySide/forced:F/companies:N      both, one after the other in every
//                                        iteration (the time measured is the
//                                        run's); "ratio" is the run's rate
//                                        over the one transaction's, each
//                                        summed over the iterations
//
// F is 1 for forced writes (a database as zvschema makes it), 0 without.
// The machine may be shared: read the ratio of SideBySide, or of the first
// two taken in the same run, with repetitions and random interleaving:
//   build/benchmarks/linhasempresa_benchmark --benchmark_enable_random_interleaving=true
//       --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"

namespace {

using namespace zv;

// What a run of company lines writes: the companies, their parameters and
// the registry's default rows that a first company makes.
const QStringList kTabelas = {"ZVTEMP", "ZVTEMP2", "ZVTTAB"};

bancada::ArquivoDeTabelas& ambiente() {
    static bancada::ArquivoDeTabelas a(bancada::empresas, kTabelas);
    return a;
}

void CompanyFile(benchmark::State& state) {
    const bool forcadas = state.range(0) != 0;
    bancada::ArquivoDeTabelas& a = ambiente();
    a.exportacao(static_cast<int>(state.range(1)));
    if (a.converteEmBancosNovos(state, forcadas, bancada::memoriaDeInicio) >= 0)
        bancada::relataLinhas(state, a.linhasEscritas());
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, ambiente().escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, std::numeric_limits<int>::max());
}

// The run and the plain loop of the same rows one right after the other, so
// that both meet the same load of a shared machine.
void SideBySide(benchmark::State& state) {
    const bool forcadas = state.range(0) != 0;
    const int empresas = static_cast<int>(state.range(1));
    bancada::ArquivoDeTabelas& a = ambiente();
    const QList<bancada::LinhasDaTabela>& escritas = a.escritas(empresas);
    a.exportacao(empresas);
    bancada::Tempo run, uma;
    int linhas = 0;
    for (auto _ : state) {
        QString diferenca = a.dadosNovos(forcadas);
        bancada::memoriaDeInicio();
        int escritasNoRun = 0;
        {
            const bancada::Cronometro c(run);
            escritasNoRun = diferenca.isEmpty() ? a.converte() : 0;
            state.SetIterationTime(double(c.decorrido()) / 1e9);
        }

        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("D.FDB"));
        if (diferenca.isEmpty()) {
            sql::Connection novo;
            diferenca = bancada::bancoNovo(novo, destino, forcadas);
        }
        if (!diferenca.isEmpty()) {
            state.SkipWithError(qPrintable(diferenca));
            return;
        }
        if (escritasNoRun < 0) {
            state.SkipWithError("the run reported errors");
            return;
        }
        linhas = bancada::umaTransacaoEm(destino, escritas, uma);
    }
    bancada::relataRazao(state, linhas, run, uma);
}

// Forced writes on, as zvschema makes a database, and off (where the disk
// of a busy machine weighs less); 1 809 and 18 009 rows.
void tamanhos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"forced", "companies"});
    for (int forcadas : {1, 0})
        for (int n : {bench::tamanho(900, 20), bench::tamanho(9000, 40)})
            b->Args({forcadas, n});
    b->Unit(benchmark::kMillisecond);
    if (!bench::pequeno()) b->MinTime(1.0);
}
BENCHMARK(CompanyFile)->Apply(tamanhos)->UseRealTime();
BENCHMARK(OneTransaction)->Apply(tamanhos)->UseRealTime();
BENCHMARK(SideBySide)->Apply(tamanhos)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
