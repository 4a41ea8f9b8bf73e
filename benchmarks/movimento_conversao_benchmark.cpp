// The movement writers converting a generated FpaMov.TXT on the sample maps,
// beside a plain loop of prepared INSERTs of the same rows read back, on the
// same database (benchmarks/insercao_simples.h):
//
// PayrollMasters/<companies>: record 10 lines, one payroll master (ZVMMST)
// each, of the companies given x 12 months x 10 payrolls; each row is
// located, inserted with its defaults and posted, and a post applies at
// once, so the plain loop commits each row on its own.
//
// FinancialMovement/<employees>: record 82 lines of 9 calculated pay items,
// one line per employee and month (12 months), 100 employees a company;
// each item is a ZVMFIN row, and the rows are written in batches of 50, so
// the plain loop commits every 50 rows.
//
// KeyedInMovement/<employees>: record 50 lines of 9 keyed-in entries, one
// entry per employee and month; each entry is a ZVMDIG row applied at its
// post, so the plain loop commits each row on its own.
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

// The two databases of a run on the sample maps, and the settings of a run
// over every company, employee and period.
struct Bancos {
    Bancos() {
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
        c = test::execucaoGeral(QStringLiteral("DEMO"));
    }

    // The table emptied, and its view with it; reading the table once
    // collects the deleted rows' garbage, so no timed run pays for it.
    void esvazia(View& visao) {
        visao.fecha();
        mapas.SGDBZolvanD.execute("delete from " + visao.def().table);
        mapas.SGDBZolvanD.select("select count(*) from " + visao.def().table);
    }

    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
};

struct Ambiente : Bancos {
    explicit Ambiente(int empresas) {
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
        c.Ckcalculado = true;
    }

    int linhas = 0;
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

// ---- keyed-in and financial movement ----

constexpr int kPorEmpresa = 100;
constexpr int kItens = 9;
const char* const kVerbas[kItens] = {"0001", "0002", "0003", "0004", "0005",
                                     "0006", "0007", "0008", "0009"};

QByteArray zeros(qint64 n, int largura) {
    return QByteArray::number(n).rightJustified(largura, '0');
}

// The databases with 9 pay items and the payroll 01, and both export files
// of `funcionarios` employees.
struct AmbienteMovimento : Bancos {
    explicit AmbienteMovimento(int funcionarios) {
        const int empresas = (funcionarios + kPorEmpresa - 1) / kPorEmpresa;
        QString script = QStringLiteral(
            "insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('01', '00', 'Folha Mensal');\n");
        for (const char* v : kVerbas)
            script += QStringLiteral("insert into ZVTVER (TABVER, CODVER, NOMVER) values "
                                     "('0000', '%1', 'VERBA %1');\n"
                                     "insert into ZVTVER2 (TABVER, CODVER, ANOMES, TIPINF, PERCEN, "
                                     "ROTINA) values ('0000', '%1', 'Inicial', '0', '0,00', "
                                     "'0000');\n")
                          .arg(QLatin1String(v));
        script += QStringLiteral("SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE E INTEGER = 1; BEGIN "
                                 "WHILE (E <= %1) DO BEGIN "
                                 "INSERT INTO ZVTEMP (CODEMP) VALUES (LPAD(:E, 4, '0')); "
                                 "E = E + 1; END END^")
                      .arg(empresas);
        mapas.SGDBZolvanD.executeScript(script);

        // Calculated: one line of 9 items per employee and month.
        QByteArray texto;
        for (int f = 0; f < funcionarios; ++f)
            for (int m = 1; m <= kMeses; ++m) {
                QByteArray linha(31 + kItens * 55, ' ');
                linha.replace(0, 4, zeros(f / kPorEmpresa + 1, 4));
                linha.replace(4, 7, zeros(f + 1, 7));
                linha.replace(11, 6, "2008" + zeros(m, 2));
                linha.replace(17, 2, "01");
                linha.replace(21, 2, "82");
                for (int i = 0; i < kItens; ++i) {
                    const int o = 31 + i * 55;
                    linha.replace(o, 4, kVerbas[i]);
                    linha.replace(o + 4, 9, zeros(100 * (i + 1), 9));
                    linha.replace(o + 13, 15, zeros(12500000, 15));
                    linha.replace(o + 28, 13, zeros(1000 * (f % 97 + i + m), 13));
                    linha[o + 53] = 'P';
                }
                texto += linha + "\r\n";
                linhasFinanceiras += kItens;
            }
        drive.writeFile("Dados/FpaMov.TXT", texto);

        // Keyed-in: per company and month, lines of 9 entries of its employees.
        texto.clear();
        for (int e = 0; e < empresas; ++e) {
            const int primeiro = e * kPorEmpresa;
            const int ultimo = std::min(funcionarios, primeiro + kPorEmpresa);
            for (int m = 1; m <= kMeses; ++m)
                for (int f = primeiro; f < ultimo; f += kItens) {
                    const int n = std::min(kItens, ultimo - f);
                    QByteArray linha(25 + n * 62, ' ');
                    linha.replace(0, 4, zeros(e + 1, 4));
                    linha.replace(8, 6, "2008" + zeros(m, 2));
                    linha.replace(14, 2, "50");
                    linha.replace(16, 4, zeros(f - primeiro + 1, 4));
                    linha.replace(20, 2, "01");
                    for (int i = 0; i < n; ++i) {
                        const int o = 25 + i * 62;
                        linha.replace(o, 7, zeros(f + i + 1, 7));
                        linha.replace(o + 8, 4, kVerbas[i]);
                        linha.replace(o + 12, 9, zeros(1000, 9));
                        linha.replace(o + 21, 15, zeros(2500000, 15));
                        linha.replace(o + 36, 13, zeros(2500, 13));
                    }
                    texto += linha + "\r\n";
                    linhasDigitadas += n;
                }
        }
        drive.writeFile("Dados/FpaDig.TXT", texto);
    }

    int linhasFinanceiras = 0;
    int linhasDigitadas = 0;
};

AmbienteMovimento& ambienteMovimento(int funcionarios) {
    static std::map<int, std::unique_ptr<AmbienteMovimento>> ambientes;
    auto& a = ambientes[funcionarios];
    if (!a) a = std::make_unique<AmbienteMovimento>(funcionarios);
    return *a;
}

// One run of the converter over one of the two files; the rows it must write.
void converteMovimento(benchmark::State& state, bool financeiro) {
    AmbienteMovimento& a = ambienteMovimento(static_cast<int>(state.range(0)));
    View& visao = financeiro ? a.dados.mov.zvmfin() : a.dados.mov.zvmdig();
    const int linhas = financeiro ? a.linhasFinanceiras : a.linhasDigitadas;
    RunSettings c = a.c;
    c.Ckcalculado = financeiro;
    c.CkDigitado = !financeiro;
    const auto converte = [&](bool cronometrado) {
        if (cronometrado) state.PauseTiming();
        a.esvazia(visao);
        RunState estado;
        Painel painel;
        Conversor conversor(estado, a.dados.modulos(), painel);
        conversor.setIntervaloEventos(1000);
        if (cronometrado) state.ResumeTiming();
        conversor.Converter(c);
        if (estado.Total_Incluidos != linhas || estado.Total_Erros != 0)
            state.SkipWithError("rows missing");
    };
    // A first run, not timed, grows the database file; the timed run then
    // writes into the pages a delete freed, as the plain loop does after it.
    converte(false);
    for (auto _ : state)
        converte(true);
    state.SetItemsProcessed(state.iterations() * linhas);
}

void insereMovimento(benchmark::State& state, bool financeiro) {
    AmbienteMovimento& a = ambienteMovimento(static_cast<int>(state.range(0)));
    View& visao = financeiro ? a.dados.mov.zvmfin() : a.dados.mov.zvmdig();
    const int esperadas = financeiro ? a.linhasFinanceiras : a.linhasDigitadas;
    const auto linhas = bancada::leTabelas(a.mapas.SGDBZolvanD, {visao.def().table});
    if (bancada::contaLinhas(linhas) != esperadas) state.SkipWithError("run the writer first");
    for (auto _ : state) {
        state.PauseTiming();
        a.esvazia(visao);
        state.ResumeTiming();
        if (financeiro)
            bancada::insereEmLotes(a.mapas.SGDBZolvanD, linhas, 50);
        else
            bancada::insereUmaAUma(a.mapas.SGDBZolvanD, linhas);
    }
    state.SetItemsProcessed(state.iterations() * esperadas);
}

void FinancialMovement(benchmark::State& state) {
    converteMovimento(state, true);
}
void FinancialMovementPlainInsert(benchmark::State& state) {
    insereMovimento(state, true);
}
void KeyedInMovement(benchmark::State& state) {
    converteMovimento(state, false);
}
void KeyedInMovementPlainInsert(benchmark::State& state) {
    insereMovimento(state, false);
}

BENCHMARK(PayrollMasters)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PayrollMastersPlainInsert)
    ->Arg(50)
    ->Arg(500)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(FinancialMovement)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(FinancialMovementPlainInsert)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(KeyedInMovement)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(KeyedInMovementPlainInsert)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
