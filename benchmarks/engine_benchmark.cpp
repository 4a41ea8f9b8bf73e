// The line loop over a large export file must take seconds: reading a line
// and identifying its record is all the work a line costs when nothing of it
// is selected. The second argument selects every record of the file; the
// layouts name no keys, so each line loads its layout and is dropped by the
// record processing at once.
//
// RecordProcessing: 100 000 selected financial-movement lines of 50 companies
// x 200 employees, 10 lines each (with ZV_BENCHMARK_PEQUENO set, 1 000 lines
// of 5 companies x 20 employees), against a data database holding them. With
// the argument 0 the layout names no keys (the line loop alone); with 1 every
// line captures its keys, period and payroll code and is checked: the company
// is looked up and the register restricted at each company change, the
// employee at each employee change, the payroll code from memory.
#include <benchmark/benchmark.h>

#include <QFile>

#include "benchmarks/tamanho.h"
#include "converter/writers/escritores.h"
#include "database/zvddad.h"
#include "schema/databases.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace {

using namespace zv;

const int kLinhas = bench::tamanho(1000000, 2000);

class Bancada : public ConversorComEscritores {
  public:
    using ConversorComEscritores::ConversorComEscritores;
    // The loop over one file, as the run calls it: with the run's error file
    // and within its transaction, which the loop commits between lines.
    void converte(const RunSettings& c) {
        e_.controles = c;
        e_.esqueceMemorias();
        copiaParametros(c);
        montaSelecionados();
        prepara_variaveis();
        defineArquivo(Passo::Calculado);
        abreArquivoErros(c);
        iniciaTransacao();
        ConverterRegistro();
        encerraTransacao();
        fechaArquivoErros();
    }
};

struct Ambiente {
    Ambiente() {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        test::writeParameterConnection(drive, "\\ZOLVANP.FDB");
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
BENCHMARK(LineLoop)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::tamanho(3, 1));

// The whole run: counting the file, then converting it.
void WholeRun(benchmark::State& state) {
    Ambiente& a = ambiente();
    a.seleciona(false);
    RunState estado;
    Painel painel;
    ConversorComEscritores conversor(estado, a.dados.modulos(), painel);
    for (auto _ : state)
        conversor.converte(a.c);
    state.SetItemsProcessed(state.iterations() * kLinhas);
}
BENCHMARK(WholeRun)->Unit(benchmark::kMillisecond)->Iterations(bench::tamanho(3, 1));

const int kEmpresas = bench::tamanho(50, 5);
const int kFuncionarios = bench::tamanho(200, 20);
constexpr int kLinhasPorFuncionario = 10;
const int kLinhasMovimento = kEmpresas * kFuncionarios * kLinhasPorFuncionario;

struct AmbienteLeituras {
    AmbienteLeituras() {
        schema::createDatabase(schema::Database::Parametros, drive.path("ZolvanP.FDB"),
                               test::fastDatabase());
        schema::createDatabase(schema::Database::Dados, drive.path("ZolvanD.FDB"),
                               test::fastDatabase());
        mapas.SGDBZolvanP.setParameters(test::embeddedParameters(drive.path("ZolvanP.FDB")));
        mapas.SGDBZolvanP.connect();
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        mapas.SGDBZolvanD.connect();
        // M81 names its keys, M83 none.
        mapas.SGDBZolvanP.executeScript(
            "insert into ZVTCNV2 (CODREG, CODOPC) values ('M81', 'S');\n"
            "insert into ZVTCNV2 (CODREG, CODOPC) values ('M83', 'S');\n"
            "insert into ZVTCNV4 (IDEREG, CODREG, NOMTAB1, IDECHA1, IDECHA2, IDEPER, IDEFOL) "
            "values ('M81', 'M81', 'ZVMMST', 'M81-CODEMP', 'M81-CODCAD', 'M81-ANOMES', "
            "'M81-CODFOL');\n"
            "insert into ZVTCNV4 (IDEREG, CODREG, NOMTAB1) values ('M83', 'M83', 'ZVMMST');\n"
            "insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM) "
            "values ('M81-CODEMP', '9', '4', '1', 'ZVMMST', 'CODEMP');\n"
            "insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM) "
            "values ('M81-CODCAD', '9', '7', '5', 'ZVMMST', 'CODCAD');\n"
            "insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM) "
            "values ('M81-ANOMES', '9', '6', '12', 'ZVMMST', 'ANOMES');\n"
            "insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM) "
            "values ('M81-CODFOL', '9', '2', '18', 'ZVMMST', 'CODFOL');\n");
        mapas.Seleciona2_zvtcnv2("$%");
        mapas.Seleciona_zvtcnv4(QString());
        mapas.SGDBZolvanD.executeScript(
            QStringLiteral(
                "insert into ZVTFOL (CODFOL, MESREF) values ('01', '00');\n"
                "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE E INTEGER = 1; DECLARE F INTEGER; BEGIN "
                "WHILE (E <= %1) DO BEGIN "
                "INSERT INTO ZVTEMP (CODEMP) VALUES (LPAD(:E, 4, '0')); F = 1; "
                "WHILE (F <= %2) DO BEGIN "
                "INSERT INTO ZVCCAD (CODEMP, CODCAD) VALUES (LPAD(:E, 4, '0'), LPAD(:F, 7, '0')); "
                "F = F + 1; END E = E + 1; END END^")
                .arg(kEmpresas)
                .arg(kFuncionarios));
        c.EdDirTxt = "\\Dados";
        c.EdDirErr = "\\Dados\\ZvConv.ERR";
        c.Ckcalculado = true;
        c.EdPerIni = "01/2006";
        c.EdPerFin = "12/2006";
    }

    // Each employee's lines, in company and employee order, as a movement
    // export has them.
    void arquivo(const char* registro) {
        QByteArray texto;
        texto.reserve(kLinhasMovimento * 62);
        for (int e = 1; e <= kEmpresas; ++e)
            for (int f = 1; f <= kFuncionarios; ++f)
                for (int i = 0; i < kLinhasPorFuncionario; ++i) {
                    QByteArray linha(60, ' ');
                    linha.replace(0, 4, QByteArray::number(e).rightJustified(4, '0'));
                    linha.replace(4, 7, QByteArray::number(f).rightJustified(7, '0'));
                    linha.replace(11, 6, "200601");
                    linha.replace(17, 2, "01");
                    linha.replace(21, 2, registro);
                    texto += linha + "\r\n";
                }
        drive.writeFile("Dados/FpaMov.TXT", texto);
    }

    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
};

void RecordProcessing(benchmark::State& state) {
    static AmbienteLeituras a;
    const bool chaves = state.range(0) != 0;
    a.arquivo(chaves ? "81" : "83");
    RunState estado;
    Painel painel;
    Bancada conversor(estado, a.dados.modulos(), painel);
    for (auto _ : state) {
        conversor.converte(a.c);
        if (estado.Numero_Linha != kLinhasMovimento) state.SkipWithError("lines missing");
        if (chaves && (estado.Codigo_Empresa != QString::number(kEmpresas).rightJustified(4, '0') ||
                       !estado.Funcionario_Valido))
            state.SkipWithError("lines not checked");
    }
    state.SetItemsProcessed(state.iterations() * kLinhasMovimento);
}
BENCHMARK(RecordProcessing)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(bench::tamanho(3, 1));

}  // namespace

BENCHMARK_MAIN();
