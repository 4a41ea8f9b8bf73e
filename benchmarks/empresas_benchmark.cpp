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
//                                        inserted in one transaction
//
// Forced writes on, as zvschema makes a database. A company change costs as
// much whatever the size of the companies when Alternating takes about as
// long as CompanyOrder, and ten times the employees about ten times as long.
//
// Run by hand: build/benchmarks/empresas_benchmark
#include <benchmark/benchmark.h>

#include <map>
#include <memory>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"

namespace {

using namespace zv;

const QStringList kTabelas = {"ZVCCAD", "ZVCCAD2", "ZVCFUN", "ZVCSAL", "ZVCLOT", "ZVCDEP"};
constexpr int kEmpresas = 2;
constexpr int kBloco = 17;

// The export files of N employees on a drive of their own, in company order
// or alternating; each run converts into a new data database that holds the
// two companies and their employees' function.
struct Grupo : bancada::Conversao {
    Grupo(int quantos, bool alternando) : funcionarios(quantos), alternado(alternando) {
        QByteArray cadastro = bancada::funcionarios(funcionarios, kEmpresas);
        QByteArray mensal = bancada::mensais(funcionarios, kEmpresas);
        if (alternado) {
            cadastro = bancada::alternadas(cadastro, kBloco);
            mensal = bancada::alternadas(mensal, kBloco);
        }
        drive.writeFile("Dados/FpaCad.TXT", cadastro);
        drive.writeFile("Dados/FpaCds.TXT", mensal);
        c.CkCadastro = c.CkCadMensal = true;
        preparo = QStringLiteral(
            "insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR');\n"
            "insert into ZVTEMP (CODEMP) values ('0001');\n"
            "insert into ZVTEMP (CODEMP) values ('0002');\n");
    }

    const int funcionarios;
    const bool alternado;
};

// The group asked for. One at a time: a group's drive is the drive
// (ZV_DRIVE) while it lives.
Grupo& grupo(int funcionarios, bool alternado) {
    static std::unique_ptr<Grupo> g;
    if (!g || g->funcionarios != funcionarios || g->alternado != alternado) {
        g.reset();
        g = std::make_unique<Grupo>(funcionarios, alternado);
    }
    return *g;
}

void conversao(benchmark::State& state, bool alternado) {
    Grupo& g = grupo(static_cast<int>(state.range(1)), alternado);
    const int linhas = g.converteEmBancosNovos(state, state.range(0) != 0);
    if (linhas >= 0 && linhas != g.funcionarios * 18)
        state.SkipWithError("unexpected number of rows");
    bancada::relataLinhas(state, linhas);
}

void CompanyOrder(benchmark::State& state) {
    conversao(state, false);
}

void Alternating(benchmark::State& state) {
    conversao(state, true);
}

// The rows a run in company order wrote, read back once.
const QList<bancada::LinhasDaTabela>& escritas(int funcionarios) {
    static std::map<int, QList<bancada::LinhasDaTabela>> lidas;
    auto& linhas = lidas[funcionarios];
    if (linhas.isEmpty()) {
        Grupo& g = grupo(funcionarios, false);
        g.dadosNovos(false);
        g.converte();
        linhas = bancada::leTabelas(g.mapas.SGDBZolvanD, kTabelas);
    }
    return linhas;
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, std::numeric_limits<int>::max());
}

// 7 000 and 70 000 lines (9 000 and 90 000 rows), forced writes on.
void argumentos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"forced", "employees"});
    for (int n : {500, 5000})
        b->Args({1, n});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
}
BENCHMARK(CompanyOrder)->Apply(argumentos);
BENCHMARK(Alternating)->Apply(argumentos);
BENCHMARK(OneTransaction)->Apply(argumentos);

}  // namespace

BENCHMARK_MAIN();
