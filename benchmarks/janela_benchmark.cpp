// A whole run of "Converter" through the real main window, on the offscreen
// Qt platform: the program's window started and activated as the program
// does it, the work group chosen, "Parâmetros" and "Funcionários" ticked over
// a FpaTab.TXT of N companies (register line, description line and one
// department each) and a FpaCad.TXT of N employees (register line and one
// dependant each, spread over ten companies), converted with the sample maps
// into a fresh data database. The second argument says how the databases are
// made: 1 as zvschema makes them (forced writes on), 0 with forced writes off.
//
//   Window/N/fw         the run through the window; "paint_share" is the part
//                       of the run the main thread spent in repaints and
//                       relayouts (the window's update, paint and layout
//                       events), "paints" the widgets painted and "box_paints"
//                       the group boxes and tab pages among them
//   Engine/N/fw         the same run of the engine with a panel that shows
//                       nothing: the difference to Window is the window's cost
//   PlainInserts/N/fw   the rows the window's run wrote, read back and inserted
//                       into a fresh copy of the same database through the
//                       Firebird client library itself: one prepared
//                       INSERT and one commit per row ("per_row"), and all in
//                       one transaction ("one_transaction")
//   CompanyLines/N/fw   a run through the window with "Parâmetros" alone
//                       ticked over a FpaTab.TXT of N company lines only,
//                       each iteration followed by the same rows inserted in
//                       one transaction through the client library itself:
//                       "ratio" is the run's rate over the
//                       one transaction's
//
// Run by hand: build/benchmarks/janela_benchmark
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <climits>
#include <cstdio>
#include <memory>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"
#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "converter/writers/escritores.h"
#include "database/schema.h"
#include "database/zvddad.h"
#include "general/messages.h"
#include "platform/os/textfile.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace {

using namespace zv;

// The application, timing what the main thread spends on the window's
// repaints and relayouts: every update request, paint, layout request,
// resize and move it dispatches, counted once (a paint inside an update
// request is part of that request's time).
class AplicacaoCronometrada : public QApplication {
  public:
    using QApplication::QApplication;

    bool notify(QObject* receptor, QEvent* evento) override {
        const QEvent::Type tipo = evento->type();
        if (tipo == QEvent::Paint) {
            ++pinturas;
            if (qobject_cast<QGroupBox*>(receptor) || qobject_cast<QTabWidget*>(receptor) ||
                qobject_cast<PaginaConversao*>(receptor))
                ++pinturasDeCaixas;
        }
        const bool daTela = tipo == QEvent::UpdateRequest || tipo == QEvent::Paint ||
                            tipo == QEvent::LayoutRequest || tipo == QEvent::Resize ||
                            tipo == QEvent::Move;
        if (!daTela || dentro_) return QApplication::notify(receptor, evento);
        dentro_ = true;
        QElapsedTimer t;
        t.start();
        const bool r = QApplication::notify(receptor, evento);
        nsTela += t.nsecsElapsed();
        dentro_ = false;
        return r;
    }
    void zera() { nsTela = pinturas = pinturasDeCaixas = 0; }

    qint64 nsTela = 0;
    qint64 pinturas = 0;
    qint64 pinturasDeCaixas = 0;

  private:
    bool dentro_ = false;
};

AplicacaoCronometrada* aplicacao() {
    return static_cast<AplicacaoCronometrada*>(QCoreApplication::instance());
}

// The drive of an office: the parameter database with the sample maps, a
// model data database (the function the employees hold), the group file,
// the connection files and the export folder. Every run converts into a
// fresh copy of the model.
struct Escritorio {
    // With `soEmpresas` the export folder holds a FpaTab.TXT of company lines
    // alone.
    Escritorio(int quantos, bool forcar, bool soEmpresas = false) : n(quantos), forcadas(forcar) {
        test::writeParameterConnection(drive, "\\Drumo\\ZvCnv\\ZolvanP.FDB");
        test::writeDataConnection(drive);
        drive.writeFile("Drumo/Zolvan/Bancada.GRU", "DIRDAD=\\Dados\\A.FDB\r\n");
        QDir().mkpath(drive.path("Dados"));
        const QString p = drive.path("Drumo/ZvCnv/ZolvanP.FDB");
        bancada::Modelos::copia(schema::Database::Parametros, forcadas, p);
        {
            sql::Connection db;
            db.setParameters(bancada::conexao(p, forcadas));
            db.connect();
            schema::carregaMapas(db, QStringLiteral(ZV_SAMPLES "/mapas"));
        }
        {
            sql::Connection db;
            falha = bancada::bancoNovo(db, modelo(), forcadas);
            db.execute(
                QStringLiteral("insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR')"));
            for (const TableSpec& t : schema::tables(schema::Database::Dados))
                if (db.select(QStringLiteral("select first 1 1 from ") + t.name).rows.isEmpty())
                    vazias << t.name;
        }
        if (soEmpresas) {
            drive.writeFile("Exporta/FpaTab.TXT", bancada::empresas(n));
            linhas = n;
            return;
        }
        drive.writeFile("Exporta/FpaTab.TXT", bancada::parametros(n, 1));
        drive.writeFile("Exporta/FpaCad.TXT", bancada::funcionarios(n, std::min(n, 10)));
        linhas = 4 * n;
    }
    QString modelo() const { return drive.path("Dados/Modelo.FDB"); }
    QString dados() const { return drive.path("Dados/A.FDB"); }
    void dadosNovos() const {
        QFile::remove(dados());
        QFile::copy(modelo(), dados());
    }
    // The rows the run wrote: every table the model had empty.
    QList<bancada::LinhasDaTabela> escritas() const {
        sql::Connection db;
        db.setParameters(bancada::conexao(dados(), forcadas));
        db.connect();
        QList<bancada::LinhasDaTabela> tabelas;
        for (const bancada::LinhasDaTabela& t : bancada::leTabelas(db, vazias))
            if (!t.linhas.isEmpty()) tabelas << t;
        return tabelas;
    }
    QStringList erros() const { return os::readLines(drive.path("Drumo/ZvCnv/ZvConv.ERR")); }

    test::TempDrive drive;
    int n;
    bool forcadas;
    int linhas = 0;
    QStringList vazias;
    QString falha;  // what differs from the databases asked for, if anything
};

// The settings the operator gives the run in the window and to the engine;
// with `soParametros` only "Parâmetros" is ticked.
RunSettings configuracao(bool soParametros = false) {
    RunSettings c = test::execucaoGeral(QStringLiteral("Bancada"));
    c.EdDirTxt = QStringLiteral("\\Exporta");
    c.EdDirErr = QStringLiteral("\\Drumo\\ZvCnv\\ZvConv.ERR");
    c.CkParametro = true;
    c.CkCadastro = !soParametros;
    return c;
}

void espera(const std::function<bool()>& pronto) {
    QElapsedTimer t;
    t.start();
    while (!pronto() && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The program: its window shown, its start-up run, the group chosen.
struct Programa {
    explicit Programa(const RunSettings& c = configuracao()) {
        app.Zvfini.resize(app.Zvfini.sizeHint());
        app.Zvfini.show();
        app.Zvfini.activateWindow();
        espera([this] { return conversao().EdGrupoArq->count() > 0; });
        conversao().EdDirTxt->setText(c.EdDirTxt);
        conversao().EdDirErr->setText(c.EdDirErr);
        conversao().EdCnvEmp->setText(c.EdCnvEmp);
        conversao().EdCnvFun->setText(c.EdCnvFun);
        conversao().EdPerIni->setText(c.EdPerIni);
        conversao().EdPerFin->setText(c.EdPerFin);
        for (QCheckBox* tipo : conversao().tiposConversao())
            tipo->setChecked((tipo == conversao().CkParametro && c.CkParametro) ||
                             (tipo == conversao().CkCadastro && c.CkCadastro));
    }
    ~Programa() { app.Zvfini.close(); }
    PaginaConversao& conversao() { return *app.Zvfini.paginaConversao; }
    Aplicacao app;
};

// The rows written and their rate, and the rate of the export lines read.
void relata(benchmark::State& state, int linhasLidas, int linhasGravadas) {
    bancada::relataLinhas(state, linhasGravadas);
    state.counters["lines/s"] =
        benchmark::Counter(linhasLidas * double(state.iterations()), benchmark::Counter::kIsRate);
}

void Window(benchmark::State& state) {
    Escritorio escritorio(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!escritorio.falha.isEmpty()) {
        state.SkipWithError(qPrintable(escritorio.falha));
        return;
    }
    Programa programa;
    Tzvfini& janela = programa.app.Zvfini;
    recordingPresenter().respostas.clear();
    qint64 nsRun = 0, nsTela = 0, pinturas = 0, caixas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        janela.EdGrupoArqEnter();
        escritorio.dadosNovos();
        janela.EdGrupoArqExit();
        if (!programa.app.Zvmdad.SGDBZolvanD.isConnected()) {
            state.SkipWithError("the group's data database did not connect");
            break;
        }
        QCoreApplication::processEvents();
        aplicacao()->zera();
        QElapsedTimer t;
        state.ResumeTiming();
        t.start();
        janela.BtConverter->click();
        nsRun += t.nsecsElapsed();
        state.PauseTiming();
        nsTela += aplicacao()->nsTela;
        pinturas += aplicacao()->pinturas;
        caixas += aplicacao()->pinturasDeCaixas;
        state.ResumeTiming();
    }
    if (programa.app.estado.Total_Erros != 0) {
        state.SkipWithError(qPrintable(escritorio.erros().mid(0, 4).join(QLatin1Char('|'))));
        return;
    }
    relata(state, escritorio.linhas, bancada::contaLinhas(escritorio.escritas()));
    state.counters["paint_share"] = nsRun > 0 ? double(nsTela) / double(nsRun) : 0.0;
    state.counters["paints"] = double(pinturas) / double(state.iterations());
    state.counters["box_paints"] = double(caixas) / double(state.iterations());
}

void Engine(benchmark::State& state) {
    Escritorio escritorio(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!escritorio.falha.isEmpty()) {
        state.SkipWithError(qPrintable(escritorio.falha));
        return;
    }
    TZvmdad mapas;
    mapas.ConectarZolvanP();
    mapas.Seleciona2_zvtcnv2(QStringLiteral("$%"));
    test::ModulosDados dados{mapas};
    RunState estado;
    Painel painel;
    ConversorComEscritores conversor(estado, dados.modulos(), painel);
    const RunSettings c = configuracao();
    for (auto _ : state) {
        state.PauseTiming();
        mapas.DesconectarZolvanD();
        escritorio.dadosNovos();
        mapas.SGDBZolvanD.setParameters(bancada::conexao(escritorio.dados(), escritorio.forcadas));
        mapas.SGDBZolvanD.connect();
        state.ResumeTiming();
        conversor.converte(c);
    }
    mapas.DesconectarZolvanD();
    if (estado.Total_Erros != 0) {
        state.SkipWithError(qPrintable(escritorio.erros().mid(0, 4).join(QLatin1Char('|'))));
        return;
    }
    relata(state, escritorio.linhas, bancada::contaLinhas(escritorio.escritas()));
}

void PlainInserts(benchmark::State& state) {
    Escritorio escritorio(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (!escritorio.falha.isEmpty()) {
        state.SkipWithError(qPrintable(escritorio.falha));
        return;
    }
    QList<bancada::LinhasDaTabela> tabelas;
    {
        Programa programa;
        escritorio.dadosNovos();
        programa.app.Zvfini.EdGrupoArqExit();
        programa.app.Zvfini.BtConverter->click();
        programa.app.Zvfini.EdGrupoArqEnter();
        tabelas = escritorio.escritas();
    }
    const std::vector<bancada::direto::Imagens> valores = bancada::imagens(tabelas);
    bancada::Tempo porLinha, uma;
    int linhas = 0;
    for (auto _ : state) {
        for (const bool umaTransacao : {false, true}) {
            escritorio.dadosNovos();
            linhas = bancada::insereEmLotes(escritorio.dados(), valores, umaTransacao ? INT_MAX : 1,
                                            umaTransacao ? uma : porLinha);
        }
    }
    const double n = double(linhas) * double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["per_row rows/s"] = porLinha.ns > 0 ? n * 1e9 / double(porLinha.ns) : 0.0;
    state.counters["one_transaction rows/s"] = uma.ns > 0 ? n * 1e9 / double(uma.ns) : 0.0;
}

// The window's run of company lines and, right after it in every iteration,
// the rows it wrote inserted in one transaction into a fresh copy of the
// same database: both meet the same load of a shared machine.
void CompanyLines(benchmark::State& state) {
    Escritorio escritorio(static_cast<int>(state.range(0)), state.range(1) != 0, true);
    if (!escritorio.falha.isEmpty()) {
        state.SkipWithError(qPrintable(escritorio.falha));
        return;
    }
    Programa programa(configuracao(true));
    Tzvfini& janela = programa.app.Zvfini;
    recordingPresenter().respostas.clear();
    bancada::Tempo run, uma;
    int linhas = 0;
    for (auto _ : state) {
        janela.EdGrupoArqEnter();
        escritorio.dadosNovos();
        janela.EdGrupoArqExit();
        if (!programa.app.Zvmdad.SGDBZolvanD.isConnected()) {
            state.SkipWithError("the group's data database did not connect");
            return;
        }
        QCoreApplication::processEvents();
        {
            const bancada::Cronometro c(run);
            janela.BtConverter->click();
            state.SetIterationTime(double(c.decorrido()) / 1e9);
        }
        if (programa.app.estado.Total_Erros != 0) {
            state.SkipWithError(qPrintable(escritorio.erros().mid(0, 4).join(QLatin1Char('|'))));
            return;
        }

        janela.EdGrupoArqEnter();  // lets go of the data database
        const QList<bancada::LinhasDaTabela> tabelas = escritorio.escritas();
        escritorio.dadosNovos();
        linhas = bancada::umaTransacaoEm(escritorio.dados(), tabelas, uma);
    }
    bancada::relataRazao(state, linhas, run, uma);
}
BENCHMARK(CompanyLines)
    ->ArgNames({"companies", "forced"})
    ->Args({bench::tamanho(9000, 20), 1})
    ->Args({bench::tamanho(9000, 20), 0})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseManualTime();

// Companies (and as many employees), then forced writes on (1) or off (0).
// With forced writes on every commit waits for the disk: fewer companies.
void tamanhos(benchmark::internal::Benchmark* b) {
    for (const int n : {bench::tamanho(100, 10), bench::tamanho(1000, 20)})
        b->Args({n, 1});
    for (const int n : {bench::tamanho(200, 10), bench::tamanho(2000, 20)})
        b->Args({n, 0});
    b->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
}
BENCHMARK(Window)->Apply(tamanhos);
BENCHMARK(Engine)->Apply(tamanhos);
BENCHMARK(PlainInserts)->Apply(tamanhos);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    AplicacaoCronometrada app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
