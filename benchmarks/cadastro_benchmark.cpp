// The employee files of N employees (10 companies, in company order) converted into a new data
// database with the sample maps: per employee a register line (the register
// row and its contract, function, salary and location histories), one
// dependant, and twelve monthly lines, each with a new salary (a new salary
// history row each). 18 rows per employee.
//
// PlainInserts: the same rows, read from a converted database, inserted one
// prepared INSERT at a time, each committed (as each post of the converter
// is), into a new database made with the same settings.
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

// Both databases of a group on a drive of their own, the sample maps loaded,
// the export files of N employees written, the companies registered.
struct Grupo {
    explicit Grupo(int funcionarios) {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        drive.writeFile("Drumo/ZvCnv/ZolvanP.INI",
                        "DriverName=Interbase\r\nDatabase=\\ZOLVANP.FDB\r\nUser_Name=sysdba\r\n");
        mapas.ConectarZolvanP();
        schema::carregaMapas(mapas.SGDBZolvanP, QStringLiteral(ZV_SAMPLES "/mapas"));
        mapas.Seleciona2_zvtcnv2("$%");
        schema::createDatabase(schema::Database::Dados, drive.path("ZolvanD.FDB"),
                               test::fastDatabase());
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        mapas.SGDBZolvanD.connect();
        // The office's function table holds the employees' function.
        mapas.SGDBZolvanD.execute(
            QStringLiteral("insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR')"));
        for (int e = 1; e <= 10; ++e)
            mapas.SGDBZolvanD.execute(
                QStringLiteral("insert into ZVTEMP (CODEMP) values ('%1')").arg(e, 4, 10, QChar('0')));

        QByteArray cadastro, mensal;
        for (int f = 0; f < funcionarios; ++f) {
            // The export lists each company's employees together.
            const QByteArray emp = numero(f * 10 / funcionarios + 1, 4), cad = numero(f + 1, 7);
            cadastro += linha({{1, emp}, {5, cad}, {22, "02"}, {24, "FUNCIONARIO " + cad},
                               {64, "19800101"}, {72, "F"}, {73, "20050201"}, {81, "00000000"},
                               {89, "00"}, {110, "S1111 "}, {116, "11"}, {118, "4400"},
                               {122, "0012"}, {126, "AUX01"}, {136, "1"},
                               {137, numero(1000000000 + f, 12)}, {149, "00010002"}});
            cadastro += linha({{1, emp}, {5, cad}, {12, "0001"}, {22, "05"}, {24, "FILHO " + cad},
                               {64, "2"}, {65, "20100101"}, {73, "M"}, {74, "20240101"}});
            for (int m = 1; m <= 12; ++m)
                mensal += linha({{1, emp}, {5, cad}, {16, "2008" + numero(m, 2)}, {22, "51"},
                                 {24, "01"}, {26, "AUX01"}, {36, "1"},
                                 {37, numero(1000000000 + f + m * 1000000, 12)}, {49, "00010002"}});
        }
        drive.writeFile("Dados/FpaCad.TXT", cadastro);
        drive.writeFile("Dados/FpaCds.TXT", mensal);
        c = test::execucaoGeral(QStringLiteral("BANCADA"));
        c.CkCadastro = c.CkCadMensal = true;
    }

    int converte() {
        Conversor conversor(estado, dados.modulos(), painel);
        conversor.setIntervaloEventos(0);
        conversor.Converter(c);
        if (estado.Total_Erros != 0) throw Error(QStringLiteral("a conversão escreveu erros"));
        return estado.Total_Incluidos;
    }

    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunState estado;
    Painel painel;
    RunSettings c;
};

void Conversion(benchmark::State& state) {
    const int funcionarios = static_cast<int>(state.range(0));
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto grupo = std::make_unique<Grupo>(funcionarios);
        state.ResumeTiming();
        linhas = grupo->converte();
        state.PauseTiming();
        grupo.reset();
        state.ResumeTiming();
    }
    if (linhas != funcionarios * 18) state.SkipWithError("unexpected number of rows");
    state.counters["rows"] = linhas;
    state.counters["rows/s"] =
        benchmark::Counter(linhas * double(state.iterations()), benchmark::Counter::kIsRate);
}

void PlainInserts(benchmark::State& state) {
    const int funcionarios = static_cast<int>(state.range(0));
    QList<bancada::LinhasDaTabela> tabelas;
    {
        Grupo grupo(funcionarios);
        grupo.converte();
        tabelas = bancada::leTabelas(grupo.mapas.SGDBZolvanD, kTabelas);
    }
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto drive = std::make_unique<test::TempDrive>();
        schema::createDatabase(schema::Database::Dados, drive->path("D.FDB"), test::fastDatabase());
        sql::Connection destino;
        destino.setParameters(test::embeddedParameters(drive->path("D.FDB")));
        destino.connect();
        state.ResumeTiming();
        linhas = bancada::insereUmaAUma(destino, tabelas);
        state.PauseTiming();
        destino.disconnect();
        drive.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = linhas;
    state.counters["rows/s"] =
        benchmark::Counter(linhas * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(Conversion)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(PlainInserts)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
