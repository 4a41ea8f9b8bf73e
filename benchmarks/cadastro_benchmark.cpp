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

#include <map>
#include <memory>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"

namespace {

using namespace zv;

const QStringList kTabelas = {"ZVCCAD", "ZVCCAD2", "ZVCFUN", "ZVCSAL", "ZVCLOT", "ZVCDEP"};

// The sample group with the export files of N employees on a drive of its
// own; each run converts into a new data database that holds the companies
// and their employees' function.
struct Grupo : bancada::Conversao {
    explicit Grupo(int quantos) : funcionarios(quantos) {
        drive.writeFile("Dados/FpaCad.TXT", bancada::funcionarios(funcionarios, 10));
        drive.writeFile("Dados/FpaCds.TXT", bancada::mensais(funcionarios, 10));
        c.CkCadastro = c.CkCadMensal = true;
        // Each data database holds the office's function table and companies.
        preparo = QStringLiteral(
            "insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR');\n"
            "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE E INTEGER = 1; BEGIN "
            "WHILE (E <= 10) DO BEGIN "
            "INSERT INTO ZVTEMP (CODEMP) VALUES (LPAD(:E, 4, '0')); E = E + 1; END END^");
    }

    const int funcionarios;
};

// The group of the size asked for. One at a time: a group's drive is the
// drive (ZV_DRIVE) while it lives.
Grupo& grupo(int funcionarios) {
    static std::unique_ptr<Grupo> g;
    if (!g || g->funcionarios != funcionarios) {
        g.reset();
        g = std::make_unique<Grupo>(funcionarios);
    }
    return *g;
}

// The rows a run of the size wrote, read back once: those the plain loops insert.
const QList<bancada::LinhasDaTabela>& escritas(int funcionarios) {
    static std::map<int, QList<bancada::LinhasDaTabela>> lidas;
    auto& linhas = lidas[funcionarios];
    if (linhas.isEmpty()) {
        Grupo& g = grupo(funcionarios);
        g.dadosNovos(false);
        g.converte();
        linhas = bancada::leTabelas(g.mapas.SGDBZolvanD, kTabelas);
    }
    return linhas;
}

void Conversion(benchmark::State& state) {
    const bool forcadas = state.range(0) != 0;
    Grupo& g = grupo(static_cast<int>(state.range(1)));
    const int linhas = g.converteEmBancosNovos(state, forcadas);
    if (linhas >= 0 && linhas != g.funcionarios * 18)
        state.SkipWithError("unexpected number of rows");
    bancada::relataLinhas(state, linhas);
}

void PerRowCommit(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, 1);
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, escritas(static_cast<int>(state.range(1))),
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
