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

#include <QDir>
#include <memory>

#include "benchmarks/insercao_simples.h"
#include "converter/engine/engine.h"
#include "database/zvddad.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace {

using namespace zv;

const QStringList kTabelas = {"ZVCCAD", "ZVCCAD2", "ZVCFUN", "ZVCSAL", "ZVCLOT", "ZVCDEP"};

// A line of the employee files: the texts placed at their columns (from 1).
QByteArray linha(std::initializer_list<std::pair<int, QByteArray>> partes) {
    QByteArray texto(160, ' ');
    for (const auto& [coluna, parte] : partes)
        texto.replace(coluna - 1, parte.size(), parte);
    return texto + "\r\n";
}

QByteArray numero(qint64 n, int largura) {
    return QByteArray::number(n).rightJustified(largura, '0');
}

// The parameter database of a group with the sample maps and the export
// files of N employees on a drive of their own; each run converts into a new
// data database that holds the companies and their employees' function.
struct Grupo {
    explicit Grupo(int funcionarios) : funcionarios(funcionarios) {
        bancada::Modelos::copia(schema::Database::Parametros, true, drive.path("ZolvanP.FDB"));
        drive.writeFile("Drumo/ZvCnv/ZolvanP.INI",
                        "DriverName=Interbase\r\nDatabase=\\ZOLVANP.FDB\r\nUser_Name=sysdba\r\n");
        mapas.ConectarZolvanP();
        schema::carregaMapas(mapas.SGDBZolvanP, QStringLiteral(ZV_SAMPLES "/mapas"));
        mapas.Seleciona2_zvtcnv2("$%");

        QByteArray cadastro, mensal;
        for (int f = 0; f < funcionarios; ++f) {
            // The export lists each company's employees together.
            const QByteArray emp = numero(f * 10 / funcionarios + 1, 4), cad = numero(f + 1, 7);
            cadastro += linha({{1, emp},
                               {5, cad},
                               {22, "02"},
                               {24, "FUNCIONARIO " + cad},
                               {64, "19800101"},
                               {72, "F"},
                               {73, "20050201"},
                               {81, "00000000"},
                               {89, "00"},
                               {110, "S1111 "},
                               {116, "11"},
                               {118, "4400"},
                               {122, "0012"},
                               {126, "AUX01"},
                               {136, "1"},
                               {137, numero(1000000000 + f, 12)},
                               {149, "00010002"}});
            cadastro += linha({{1, emp},
                               {5, cad},
                               {12, "0001"},
                               {22, "05"},
                               {24, "FILHO " + cad},
                               {64, "2"},
                               {65, "20100101"},
                               {73, "M"},
                               {74, "20240101"}});
            for (int m = 1; m <= 12; ++m)
                mensal += linha({{1, emp},
                                 {5, cad},
                                 {16, "2008" + numero(m, 2)},
                                 {22, "51"},
                                 {24, "01"},
                                 {26, "AUX01"},
                                 {36, "1"},
                                 {37, numero(1000000000 + f + m * 1000000, 12)},
                                 {49, "00010002"}});
        }
        drive.writeFile("Dados/FpaCad.TXT", cadastro);
        drive.writeFile("Dados/FpaCds.TXT", mensal);
        c = test::execucaoGeral(QStringLiteral("BANCADA"));
        c.CkCadastro = c.CkCadMensal = true;
        conversor.setIntervaloEventos(1000);
    }

    // A new data database with the office's function table and companies;
    // what differs from the write setting asked for, if anything.
    QString dadosNovos(bool forcadas) {
        mapas.DesconectarZolvanD();
        bancada::Modelos::copia(schema::Database::Dados, forcadas, drive.path("ZolvanD.FDB"));
        mapas.SGDBZolvanD.setParameters(bancada::conexao(drive.path("ZolvanD.FDB"), forcadas));
        mapas.SGDBZolvanD.connect();
        mapas.SGDBZolvanD.executeScript(QStringLiteral(
            "insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR');\n"
            "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE E INTEGER = 1; BEGIN "
            "WHILE (E <= 10) DO BEGIN "
            "INSERT INTO ZVTEMP (CODEMP) VALUES (LPAD(:E, 4, '0')); E = E + 1; END END^"));
        bancada::assentaDisco();
        return bancada::confere(mapas.SGDBZolvanD, forcadas);
    }

    int converte() {
        conversor.Converter(c);
        return estado.Total_Erros != 0 ? -1 : estado.Total_Incluidos;
    }

    const int funcionarios;
    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
    // As in the program, one conversion state and engine for every run.
    RunState estado;
    Painel painel;
    Conversor conversor{estado, dados.modulos(), painel};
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
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString diferenca = g.dadosNovos(forcadas);
        state.ResumeTiming();
        if (!diferenca.isEmpty()) {
            state.SkipWithError(qPrintable(diferenca));
            break;
        }
        linhas = g.converte();
    }
    if (linhas != g.funcionarios * 18) state.SkipWithError("unexpected number of rows");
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
