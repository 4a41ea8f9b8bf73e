// The parameter file of an office of N companies (each with its register
// line, its parameters, a line of descriptions and two departments with
// their parameters and a description; every special field filled) converted
// into a new data database with the sample work group's maps, beside the
// plain ways of writing the same rows (benchmarks/insercao_simples.h). Each
// row is found or made through the views' key indexes, so ten times the
// companies take about ten times as long.
//
//   ParameterFile/forced:F/companies:N   the whole run of "Converter" with
//                                        "Parâmetros" ticked
//   PerRowCommit/forced:F/companies:N    the rows that run wrote, inserted
//                                        again with a commit per row
//   OneTransaction/forced:F/companies:N  the same rows in one transaction
//
// F is 1 for forced writes (a database as zvschema makes it), 0 without.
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

const QStringList kTabelas = {"ZVTEMP",  "ZVTEMP2", "ZVTEMP3", "ZVTDEP",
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

// The parameter database with the sample maps of the parameter file, the
// export folder, and the data database of the run, new for each measurement.
struct Ambiente {
    Ambiente() {
        bancada::Modelos::copia(schema::Database::Parametros, true, drive.path("ZolvanP.FDB"));
        mapas.SGDBZolvanP.setParameters(bancada::conexao(drive.path("ZolvanP.FDB"), true));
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
    // A new data database; what differs from the setting asked for, if anything.
    QString dadosNovos(bool forcadas) {
        mapas.DesconectarZolvanD();
        bancada::Modelos::copia(schema::Database::Dados, forcadas, drive.path("ZolvanD.FDB"));
        mapas.SGDBZolvanD.setParameters(bancada::conexao(drive.path("ZolvanD.FDB"), forcadas));
        mapas.SGDBZolvanD.connect();
        bancada::assentaDisco();
        return bancada::confere(mapas.SGDBZolvanD, forcadas);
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
    // Every row a run of the companies wrote, the registry's included: the
    // rows the plain loops insert. Read once per size.
    const QList<bancada::LinhasDaTabela>& escritas(int empresas) {
        if (!escritas_.contains(empresas)) {
            exportacao(empresas);
            dadosNovos(false);
            converte();
            escritas_.insert(empresas, bancada::leTabelas(mapas.SGDBZolvanD, kTabelas));
        }
        return escritas_[empresas];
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
    QMap<int, QList<bancada::LinhasDaTabela>> escritas_;
};

Ambiente& ambiente() {
    static Ambiente a;
    return a;
}

void ParameterFile(benchmark::State& state) {
    const bool forcadas = state.range(0) != 0;
    Ambiente& a = ambiente();
    a.exportacao(static_cast<int>(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        const QString diferenca = a.dadosNovos(forcadas);
        state.ResumeTiming();
        if (!diferenca.isEmpty()) {
            state.SkipWithError(qPrintable(diferenca));
            break;
        }
        if (a.converte() < 0) state.SkipWithError("the run wrote errors");
    }
    bancada::relataLinhas(state,
                          bancada::contaLinhas(bancada::leTabelas(a.mapas.SGDBZolvanD, kTabelas)));
}

void PerRowCommit(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, ambiente().escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, 1);
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(state, ambiente().escritas(static_cast<int>(state.range(1))),
                               state.range(0) != 0, std::numeric_limits<int>::max());
}

// 1 109 and 11 009 rows.
void argumentos(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "companies", 100);
}
BENCHMARK(ParameterFile)->Apply(argumentos);
BENCHMARK(PerRowCommit)->Apply(argumentos);
BENCHMARK(OneTransaction)->Apply(argumentos);

}  // namespace

BENCHMARK_MAIN();
