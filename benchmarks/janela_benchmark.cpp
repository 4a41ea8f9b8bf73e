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
//                       into a fresh copy of the same database: one prepared
//                       INSERT and one commit per row ("per_row"), and all in
//                       one transaction ("one_transaction")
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

#include "benchmarks/insercao_simples.h"
#include "converter/engine/engine.h"
#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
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

// A connection that leaves the database's forced writes as they were made
// (the tests' parameters turn them off on attaching).
QStringList conexao(const QString& banco) {
    QStringList linhas = test::embeddedParameters(banco);
    linhas.removeIf([](const QString& l) { return l.startsWith(QLatin1String("ForcedWrites")); });
    return linhas;
}

AplicacaoCronometrada* aplicacao() {
    return static_cast<AplicacaoCronometrada*>(QCoreApplication::instance());
}

QByteArray colocado(int largura, std::initializer_list<std::pair<int, QByteArray>> partes) {
    QByteArray texto(largura, ' ');
    for (const auto& [coluna, parte] : partes)
        texto.replace(coluna - 1, parte.size(), parte);
    return texto + "\r\n";
}

QByteArray numero(qint64 n, int largura) {
    return QByteArray::number(n).rightJustified(largura, '0');
}

// Per company: its register line (every special field filled), a line of
// description and one department.
QByteArray parametros(int empresas) {
    QByteArray texto;
    for (int i = 1; i <= empresas; ++i) {
        const QByteArray codigo = numero(i, 4);
        texto += colocado(350, {{1, "041"},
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
        texto += colocado(350, {{1, "042"}, {4, codigo}, {8, "MATRIZ"}, {58, "SEGUNDA A SEXTA"}});
        texto += colocado(350, {{1, "06"},
                                {3, codigo},
                                {7, "0010"},
                                {11, "200603"},
                                {17, "DEPARTAMENTO 0010"},
                                {47, "DEPARTAMENTO " + codigo},
                                {97, "RUA " + codigo},
                                {137, "1"},
                                {138, "12345678000195"},
                                {166, "011 3222-1011"},
                                {181, "01310100"},
                                {189, "1551     2T2100507011503000100000001"},
                                {225, "DEPARTAMENTO " + codigo}});
    }
    return texto;
}

// Per employee: the register line and one dependant; the export lists each
// company's employees together.
QByteArray funcionarios(int quantos, int empresas) {
    QByteArray texto;
    for (int f = 0; f < quantos; ++f) {
        const QByteArray emp = numero(qint64(f) * empresas / quantos + 1, 4),
                         cad = numero(f + 1, 7);
        texto += colocado(160, {{1, emp},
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
        texto += colocado(160, {{1, emp},
                                {5, cad},
                                {12, "0001"},
                                {22, "05"},
                                {24, "FILHO " + cad},
                                {64, "2"},
                                {65, "20100101"},
                                {73, "M"},
                                {74, "20240101"}});
    }
    return texto;
}

// The drive of an office: the parameter database with the sample maps, a
// model data database (the function the employees hold), the group file,
// the connection files and the export folder. Every run converts into a
// fresh copy of the model.
struct Escritorio {
    Escritorio(int quantos, bool forcedWrites) : n(quantos) {
        const QStringList banco =
            forcedWrites ? QStringList{QStringLiteral("User_Name=SYSDBA")} : test::fastDatabase();
        drive.writeFile("Drumo/ZvCnv/ZolvanP.INI",
                        "DriverName=Interbase\r\nDatabase=\\Drumo\\ZvCnv\\ZolvanP.FDB\r\n"
                        "User_Name=SYSDBA\r\nSQLDialect=3\r\n");
        drive.writeFile("Drumo/ZvCnv/ZolvanD.INI",
                        "DriverName=Interbase\r\nUser_Name=SYSDBA\r\nSQLDialect=3\r\n");
        drive.writeFile("Drumo/Zolvan/Bancada.GRU", "DIRDAD=\\Dados\\A.FDB\r\n");
        QDir().mkpath(drive.path("Dados"));
        const QString p = drive.path("Drumo/ZvCnv/ZolvanP.FDB");
        schema::createDatabase(schema::Database::Parametros, p, banco);
        {
            sql::Connection db;
            db.setParameters(conexao(p));
            db.connect();
            schema::carregaMapas(db, QStringLiteral(ZV_SAMPLES "/mapas"));
        }
        schema::createDatabase(schema::Database::Dados, modelo(), banco);
        {
            sql::Connection db;
            db.setParameters(conexao(modelo()));
            db.connect();
            db.execute(
                QStringLiteral("insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR')"));
            for (const TableSpec& t : schema::tables(schema::Database::Dados))
                if (db.select(QStringLiteral("select first 1 1 from ") + t.name).rows.isEmpty())
                    vazias << t.name;
        }
        {
            sql::Connection db;
            db.setParameters(conexao(modelo()));
            db.connect();
            const QString fw =
                db.select(QStringLiteral("select MON$FORCED_WRITES from MON$DATABASE"))
                    .rows.value(0)
                    .value(0);
            if (fw != (forcedWrites ? QLatin1String("1") : QLatin1String("0")))
                falha = "the data database's forced writes are not as asked";
        }
        drive.writeFile("Exporta/FpaTab.TXT", parametros(n));
        drive.writeFile("Exporta/FpaCad.TXT", funcionarios(n, std::min(n, 10)));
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
        db.setParameters(conexao(dados()));
        db.connect();
        QList<bancada::LinhasDaTabela> tabelas;
        for (const bancada::LinhasDaTabela& t : bancada::leTabelas(db, vazias))
            if (!t.linhas.isEmpty()) tabelas << t;
        return tabelas;
    }
    QStringList erros() const { return os::readLines(drive.path("Drumo/ZvCnv/ZvConv.ERR")); }

    test::TempDrive drive;
    int n;
    int linhas = 0;
    QStringList vazias;
    const char* falha = nullptr;
};

// The settings the operator gives the run in the window and to the engine.
RunSettings configuracao() {
    RunSettings c = test::execucaoGeral(QStringLiteral("Bancada"));
    c.EdDirTxt = QStringLiteral("\\Exporta");
    c.EdDirErr = QStringLiteral("\\Drumo\\ZvCnv\\ZvConv.ERR");
    c.CkParametro = c.CkCadastro = true;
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
    Programa() {
        app.Zvfini.resize(app.Zvfini.sizeHint());
        app.Zvfini.show();
        app.Zvfini.activateWindow();
        espera([this] { return conversao().EdGrupoArq->count() > 0; });
        const RunSettings c = configuracao();
        conversao().EdDirTxt->setText(c.EdDirTxt);
        conversao().EdDirErr->setText(c.EdDirErr);
        conversao().EdCnvEmp->setText(c.EdCnvEmp);
        conversao().EdCnvFun->setText(c.EdCnvFun);
        conversao().EdPerIni->setText(c.EdPerIni);
        conversao().EdPerFin->setText(c.EdPerFin);
        for (QCheckBox* tipo : conversao().tiposConversao())
            tipo->setChecked(tipo == conversao().CkParametro || tipo == conversao().CkCadastro);
    }
    ~Programa() { app.Zvfini.close(); }
    PaginaConversao& conversao() { return *app.Zvfini.PgConversao; }
    Aplicacao app;
};

void relata(benchmark::State& state, int linhasLidas, int linhasGravadas) {
    state.counters["rows"] = linhasGravadas;
    state.counters["rows/s"] = benchmark::Counter(linhasGravadas * double(state.iterations()),
                                                  benchmark::Counter::kIsRate);
    state.counters["lines/s"] =
        benchmark::Counter(linhasLidas * double(state.iterations()), benchmark::Counter::kIsRate);
}

void Window(benchmark::State& state) {
    Escritorio escritorio(static_cast<int>(state.range(0)), state.range(1) != 0);
    if (escritorio.falha) {
        state.SkipWithError(escritorio.falha);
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
    if (escritorio.falha) {
        state.SkipWithError(escritorio.falha);
        return;
    }
    TZvmdad mapas;
    mapas.ConectarZolvanP();
    mapas.Seleciona2_zvtcnv2(QStringLiteral("$%"));
    test::ModulosDados dados{mapas};
    RunState estado;
    Painel painel;
    Conversor conversor(estado, dados.modulos(), painel);
    const RunSettings c = configuracao();
    for (auto _ : state) {
        state.PauseTiming();
        mapas.DesconectarZolvanD();
        escritorio.dadosNovos();
        mapas.SGDBZolvanD.setParameters(conexao(escritorio.dados()));
        mapas.SGDBZolvanD.connect();
        state.ResumeTiming();
        conversor.Converter(c);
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
    if (escritorio.falha) {
        state.SkipWithError(escritorio.falha);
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
    qint64 nsPorLinha = 0, nsUma = 0;
    int linhas = 0;
    for (auto _ : state) {
        for (const bool umaTransacao : {false, true}) {
            escritorio.dadosNovos();
            sql::Connection db;
            db.setParameters(conexao(escritorio.dados()));
            db.connect();
            QElapsedTimer t;
            t.start();
            linhas = bancada::insereEmLotes(db, tabelas, umaTransacao ? INT_MAX : 1);
            (umaTransacao ? nsUma : nsPorLinha) += t.nsecsElapsed();
        }
    }
    const double n = double(linhas) * double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["per_row rows/s"] = nsPorLinha > 0 ? n * 1e9 / double(nsPorLinha) : 0.0;
    state.counters["one_transaction rows/s"] = nsUma > 0 ? n * 1e9 / double(nsUma) : 0.0;
}

// Companies (and as many employees), then forced writes on (1) or off (0).
// With forced writes on every commit waits for the disk: fewer companies.
void tamanhos(benchmark::internal::Benchmark* b) {
    for (const int n : {100, 1000})
        b->Args({n, 1});
    for (const int n : {200, 2000})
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
