// The line loop over a large export file must take seconds: reading a line
// and identifying its record is all the work a line costs when nothing of it
// is selected. The second argument selects every record of the file (the
// processing itself is a later step and does nothing here), so each line also
// loads its record layout.
#include <benchmark/benchmark.h>

#include <QFile>

#include "converter/engine/engine.h"
#include "database/zvddad.h"
#include "schema/databases.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace {

using namespace zv;

constexpr int kLinhas = 1000000;

class Bancada : public Conversor {
  public:
    using Conversor::Conversor;
    // The loop over one file, as the run calls it.
    void converte(const RunSettings& c) {
        e_.Controles = c;
        Monta_Selecionados();
        prepara_variaveis();
        Define_Arquivo(Passo::Calculado);
        ConverterRegistro();
    }
};

struct Ambiente {
    Ambiente() {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        drive.writeFile("Drumo/ZvCnv/ZolvanP.INI",
                        "DriverName=Interbase\r\nDatabase=\\ZOLVANP.FDB\r\nUser_Name=sysdba\r\n");
        mapas.ConectarZolvanP();
        schema::createDatabase(schema::Database::Dados, drive.path("ZolvanD.FDB"),
                               test::fastDatabase());
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        mapas.SGDBZolvanD.connect();
        for (const char* registro : {"M51", "M52", "M82"}) {
            mapas.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV2 (CODREG, CODOPC) values ('%1', 'S')")
                    .arg(QLatin1String(registro)));
            mapas.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV4 (IDEREG, NOMTAB1) values ('%1', 'ZVMFIN')")
                    .arg(QLatin1String(registro)));
        }
        mapas.Seleciona_zvtcnv4(QString());
        // Blocks of 40 lines of one record code, as a movement export has them.
        QByteArray texto;
        texto.reserve(kLinhas * 122);
        const char* codigos[] = {"51", "52", "82"};
        for (int i = 0; i < kLinhas; ++i) {
            QByteArray linha(120, ' ');
            linha.replace(0, 4, QByteArray::number(i % 9000).rightJustified(4, '0'));
            linha.replace(4, 7, QByteArray::number(i).rightJustified(7, '0'));
            linha.replace(21, 2, codigos[i / 40 % 3]);
            texto += linha + "\r\n";
        }
        drive.writeFile("Dados/FpaMov.TXT", texto);
        c.EdDirTxt = "\\Dados";
        c.EdDirErr = "\\Dados\\ZvConv.ERR";
        c.Ckcalculado = true;
    }
    void seleciona(bool todos) {
        mapas.Seleciona2_zvtcnv2(todos ? QStringLiteral("$%") : QStringLiteral("%"));
    }

    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

void LineLoop(benchmark::State& state) {
    Ambiente& a = ambiente();
    a.seleciona(state.range(0) != 0);
    RunState estado;
    Painel painel;
    Bancada conversor(estado, a.dados.modulos(), painel);
    for (auto _ : state) {
        conversor.converte(a.c);
        if (estado.Numero_Linha != kLinhas) state.SkipWithError("lines missing");
    }
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(LineLoop)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The whole run: counting the file, then converting it.
void WholeRun(benchmark::State& state) {
    Ambiente& a = ambiente();
    a.seleciona(false);
    RunState estado;
    Painel painel;
    Conversor conversor(estado, a.dados.modulos(), painel);
    for (auto _ : state)
        conversor.Converter(a.c);
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
