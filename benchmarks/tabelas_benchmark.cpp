// The parameter file of an office of N companies (each with its register
// line, its parameters, a line of descriptions and two departments with
// their parameters and a description; every special field filled) converted
// into a fresh data database with the sample work group's maps, beside the
// plain way of writing the same rows: one prepared INSERT per table, one
// commit per row, on the same database settings. Each row is found or made
// through the views' key indexes, so ten times the companies take about ten
// times as long.
//
//   ParameterFile/N   the whole run of "Converter" with "Parâmetros" ticked
//   PlainInserts/N    the rows that run wrote, inserted again one by one
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>

#include "benchmarks/insercao_simples.h"
#include "converter/engine/engine.h"
#include "database/zvddad.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace {

using namespace zv;

const QStringList kTabelas = {"ZVTEMP", "ZVTEMP2", "ZVTEMP3", "ZVTDEP",
                               "ZVTDEP2", "ZVTDEP3", "ZVTTAB"};

// A line with the texts at their columns (counted from 1), Windows-1252.
QByteArray linha(std::initializer_list<std::pair<int, QString>> partes) {
    QByteArray texto(350, ' ');
    for (const auto& [coluna, parte] : partes)
        texto.replace(coluna - 1, parte.size(), parte.toLatin1());
    return texto + "\r\n";
}

QByteArray arquivo(int empresas) {
    QByteArray texto;
    for (int i = 1; i <= empresas; ++i) {
        const QString codigo = QString::number(i).rightJustified(4, u'0');
        texto += linha({{1, "041"},
                        {4, codigo},
                        {8, "200603"},
                        {14, "EMPRESA " + codigo},
                        {44, "EMPRESA " + codigo + " COMERCIO E SERVICOS LTDA"},
                        {94, "RUA " + codigo},
                        {134, "100"},
                        {144, "CENTRO"},
                        {174, "SAO PAULO"},
                        {204, "SP"},
                        {206, "01310100"},
                        {214, "011 3222-1010"},
                        {229, "1"},
                        {230, "12345678000195"},
                        {258, "19980301"},
                        {266, "0001"},
                        {270, "01234"},
                        {275, "12345-6"},
                        {285, "P11152100507011503000100000100"},
                        {315, "0001"},
                        {319, codigo},
                        {323, "00150000S3550308"}});
        texto += linha({{1, "042"}, {4, codigo}, {8, "MATRIZ"}, {58, "ABERTA DE SEGUNDA A SEXTA"}});
        for (const char* nivel : {"0010", "0020"})
            texto += linha({{1, "06"},
                            {3, codigo},
                            {7, nivel},
                            {11, "200603"},
                            {17, QStringLiteral("DEPARTAMENTO %1").arg(nivel)},
                            {47, "DEPARTAMENTO " + codigo + "/" + nivel},
                            {97, "RUA " + codigo},
                            {137, "1"},
                            {138, "12345678000195"},
                            {166, "011 3222-1011"},
                            {181, "01310100"},
                            {189, "1551     2T2100507011503000100000001"},
                            {225, "DEPARTAMENTO " + codigo + "/" + nivel}});
    }
    return texto;
}

// The parameter database with the sample maps of the parameter file, a
// model data database and the export folder; each measurement starts from a
// fresh copy of the model.
struct Ambiente {
    Ambiente() {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        schema::createDatabase(schema::Database::Dados, drive.path("Modelo.FDB"),
                               test::fastDatabase());
        mapas.SGDBZolvanP.setParameters(test::embeddedParameters(drive.path("ZolvanP.FDB")));
        mapas.SGDBZolvanP.connect();
        QDir().mkpath(drive.path("Mapas"));
        QFile::copy(QStringLiteral(ZV_SAMPLES "/mapas/tabelas.map"), drive.path("Mapas/t.map"));
        schema::carregaMapas(mapas.SGDBZolvanP, drive.path("Mapas"));
        mapas.Seleciona2_zvtcnv2(QStringLiteral("$%"));
        QDir().mkpath(drive.path("Dados"));
        c.EdGrupoArq = QStringLiteral("BANCADA");
        c.EdDirTxt = QStringLiteral("\\Dados");
        c.EdDirErr = QStringLiteral("\\Dados\\ZvConv.ERR");
        c.EdCnvEmp = c.EdCnvFun = QStringLiteral("GERAL");
        c.EdPerIni = QStringLiteral("01/1990");
        c.EdPerFin = QStringLiteral("12/2099");
        c.CkParametro = true;
        conversor.setIntervaloEventos(1000);
    }
    void dadosNovos() {
        mapas.DesconectarZolvanD();
        QFile::remove(drive.path("ZolvanD.FDB"));
        QFile::copy(drive.path("Modelo.FDB"), drive.path("ZolvanD.FDB"));
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        mapas.SGDBZolvanD.connect();
    }
    void exportacao(int empresas) {
        if (empresas_ == empresas) return;
        drive.writeFile("Dados/FpaTab.TXT", arquivo(empresas));
        empresas_ = empresas;
    }
    int converte() {
        conversor.Converter(c);
        return estado.Total_Erros > 0 ? -1 : estado.Total_Incluidos;
    }

    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
    // As in the program, one conversion state and engine for every run.
    RunState estado;
    Painel painel;
    Conversor conversor{estado, dados.modulos(), painel};
    int empresas_ = 0;
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

void ParameterFile(benchmark::State& state) {
    Ambiente& a = ambiente();
    a.exportacao(static_cast<int>(state.range(0)));
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.dadosNovos();
        state.ResumeTiming();
        if (a.converte() < 0) state.SkipWithError("the run wrote errors");
    }
    // Every row the run wrote, the registry's included: the rows the plain
    // loop inserts again.
    linhas = bancada::contaLinhas(bancada::leTabelas(a.mapas.SGDBZolvanD, kTabelas));
    state.counters["rows"] = linhas;
    state.counters["rows/s"] =
        benchmark::Counter(linhas * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(ParameterFile)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

void PlainInserts(benchmark::State& state) {
    Ambiente& a = ambiente();
    a.exportacao(static_cast<int>(state.range(0)));
    a.dadosNovos();
    a.converte();
    const QList<bancada::LinhasDaTabela> tabelas = bancada::leTabelas(a.mapas.SGDBZolvanD, kTabelas);
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        a.dadosNovos();
        state.ResumeTiming();
        linhas = bancada::insereUmaAUma(a.mapas.SGDBZolvanD, tabelas);
    }
    state.counters["rows"] = linhas;
    state.counters["rows/s"] =
        benchmark::Counter(linhas * double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(PlainInserts)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
