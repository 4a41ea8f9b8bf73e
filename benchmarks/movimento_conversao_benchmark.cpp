// The movement writers converting a generated FpaMov.TXT on the sample maps,
// beside a plain loop of prepared INSERTs of the same rows read back, on the
// same database (benchmarks/insercao_simples.h):
//
// PayrollMasters/<companies>: record 10 lines, one payroll master (ZVMMST)
// each, of the companies given x 12 months x 10 payrolls; each row is
// located, inserted with its defaults and posted, and a post applies at
// once, so the plain loop commits each row on its own.
#include <benchmark/benchmark.h>

#include "benchmarks/insercao_simples.h"
#include "converter/engine/engine.h"
#include "database/zvddad.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace {

using namespace zv;

constexpr int kMeses = 12;
constexpr int kFolhas = 10;

struct Ambiente {
    explicit Ambiente(int empresas) {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        schema::createDatabase(schema::Database::Dados, drive.path("ZolvanD.FDB"),
                               test::fastDatabase());
        mapas.SGDBZolvanP.setParameters(test::embeddedParameters(drive.path("ZolvanP.FDB")));
        mapas.SGDBZolvanP.connect();
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        mapas.SGDBZolvanD.connect();
        schema::carregaMapas(mapas.SGDBZolvanP, QStringLiteral(ZV_SAMPLES "/mapas"));
        mapas.Seleciona2_zvtcnv2("$%");
        mapas.SGDBZolvanD.executeScript(
            QStringLiteral("insert into ZVTFOL (CODFOL, MESREF, DESCRI) "
                           "values ('01', '00', 'Folha Mensal');\n"
                           "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE E INTEGER = 1; BEGIN "
                           "WHILE (E <= %1) DO BEGIN "
                           "INSERT INTO ZVTEMP (CODEMP) VALUES (LPAD(:E, 4, '0')); "
                           "E = E + 1; END END^")
                .arg(empresas));

        QByteArray texto;
        for (int e = 1; e <= empresas; ++e)
            for (int m = 1; m <= kMeses; ++m)
                for (int f = 1; f <= kFolhas; ++f) {
                    QByteArray linha(50, ' ');
                    const QByteArray mes = QByteArray::number(m).rightJustified(2, '0');
                    linha.replace(0, 4, QByteArray::number(e).rightJustified(4, '0'));
                    linha.replace(4, 7, "0000000");
                    linha.replace(11, 6, "2008" + mes);
                    linha.replace(17, 2, QByteArray::number(f).rightJustified(2, '0'));
                    linha.replace(21, 2, "10");
                    linha.replace(23, 8, "2008" + mes + "01");
                    linha.replace(31, 8, "2008" + mes + "28");
                    linha.replace(39, 8, "2008" + mes + "28");
                    texto += linha + "\r\n";
                    ++linhas;
                }
        drive.writeFile("Dados/FpaMov.TXT", texto);
        c.EdGrupoArq = "DEMO";
        c.EdDirTxt = "\\Dados";
        c.EdDirErr = "\\Dados\\ZvConv.ERR";
        c.EdCnvEmp = c.EdCnvFun = "GERAL";
        c.EdPerIni = "00/0000";
        c.EdPerFin = "99/9999";
        c.Ckcalculado = true;
    }

    // The table emptied, and its view with it.
    void esvazia(View& visao) {
        visao.fecha();
        mapas.SGDBZolvanD.execute("delete from " + visao.def().table);
    }

    int linhas = 0;
    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
};

Ambiente& ambiente(int empresas) {
    static std::map<int, std::unique_ptr<Ambiente>> ambientes;
    auto& a = ambientes[empresas];
    if (!a) a = std::make_unique<Ambiente>(empresas);
    return *a;
}

void PayrollMasters(benchmark::State& state) {
    Ambiente& a = ambiente(static_cast<int>(state.range(0)));
    View& zvmmst = a.dados.mov.zvmmst();
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia(zvmmst);
        RunState estado;
        Painel painel;
        Conversor conversor(estado, a.dados.modulos(), painel);
        conversor.setIntervaloEventos(1000);
        state.ResumeTiming();
        conversor.Converter(a.c);
        if (estado.Total_Incluidos != a.linhas) state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * a.linhas);
}

void PayrollMastersPlainInsert(benchmark::State& state) {
    Ambiente& a = ambiente(static_cast<int>(state.range(0)));
    const auto linhas = bancada::leTabelas(a.mapas.SGDBZolvanD, {"ZVMMST"});
    if (bancada::contaLinhas(linhas) != a.linhas) state.SkipWithError("run PayrollMasters first");
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia(a.dados.mov.zvmmst());
        state.ResumeTiming();
        bancada::insereUmaAUma(a.mapas.SGDBZolvanD, linhas);
    }
    state.SetItemsProcessed(state.iterations() * a.linhas);
}

BENCHMARK(PayrollMasters)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PayrollMastersPlainInsert)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
