#pragma once

// The plain ways to write rows into a database, against which the writers'
// benchmarks measure a conversion: through the Firebird client library
// itself, not our SQL layer (benchmarks/cliente_direto.h), one prepared
// INSERT per table, with one commit per row or one transaction for all the
// rows, into a new database made with the same schema and the same write
// setting as the one the conversion wrote into. The rows are those the
// conversion wrote, read back.
//
// Every benchmark runs on both write settings: forced (synchronous) writes
// on, as zvschema makes a database and as an office has it, and off, as the
// tests make theirs. Each reports "rows/s" (a rate over real time), so the
// ratio of a conversion to the one-transaction loop of the same rows is read
// off the two lines; two sizes ten times apart show whether ten times the
// rows take ten times as long.
//
// The set-up the writers' benchmarks share is here too, so that a conversion
// and the plain loops meet the same databases: the new data database of a
// run and the work group converted run after run (Conversao). The export
// files they convert are generated in benchmarks/exportacao.h.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QList>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "benchmarks/cliente_direto.h"
#include "benchmarks/exportacao.h"
#include "benchmarks/tamanho.h"
#include "converter/writers/escritores.h"
#include "database/zvddad.h"
#include "platform/sql/connection.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace zv::bancada {

// The parameter lines that create a database: those of zvschema (forced
// writes stay on, the engine's default page size) or the tests' (off).
inline QStringList criacao(bool forcadas) {
    return forcadas ? QStringList{QStringLiteral("User_Name=SYSDBA")} : test::fastDatabase();
}

// The parameter lines of a connection to the database file. With forced
// writes they hold no ForcedWrites line, as the programs' connection files
// do: attaching then leaves the database's own setting alone.
inline QStringList conexao(const QString& arquivo, bool forcadas) {
    QStringList linhas = test::embeddedParameters(arquivo);
    if (forcadas)
        linhas.removeIf(
            [](const QString& l) { return l.startsWith(QLatin1String("ForcedWrites=")); });
    return linhas;
}

// What differs between the connected database and one made as `forcadas`
// says (write setting, page size); empty when nothing does.
inline QString confere(sql::Connection& db, bool forcadas) {
    const QStringList d =
        db.select(QStringLiteral("select MON$FORCED_WRITES, MON$PAGE_SIZE from MON$DATABASE"))
            .rows.value(0);
    if (d.value(0) != QLatin1String(forcadas ? "1" : "0"))
        return QStringLiteral("forced writes are %1").arg(d.value(0));
    if (d.value(1) != QLatin1String("8192"))
        return QStringLiteral("page size is %1").arg(d.value(1));
    return {};
}

// New databases of either kind and write setting, each made once and then
// copied: a copy is much faster than a database made afresh.
class Modelos {
  public:
    static void copia(schema::Database qual, bool forcadas, const QString& destino) {
        static Modelos m;
        const QString modelo = m.modelo(qual, forcadas);
        QFile::remove(destino);
        if (!QFile::copy(modelo, destino))
            throw std::runtime_error("cannot copy " + modelo.toStdString());
    }

  private:
    QString modelo(schema::Database qual, bool forcadas) {
        const QString nome = QStringLiteral("%1%2.fdb")
                                 .arg(qual == schema::Database::Dados ? "dados" : "parametros")
                                 .arg(forcadas ? "-forcadas" : "");
        const QString arquivo = dir_.filePath(nome);
        if (!QFile::exists(arquivo)) schema::createDatabase(qual, arquivo, criacao(forcadas));
        return arquivo;
    }
    QTemporaryDir dir_;
};

// An office converts once after the program starts: the memory the run's
// rows take is new to the process. The memory an earlier run freed goes back
// to the system, so a measured run does not find it ready.
inline void memoriaDeInicio() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// Everything written so far on the disk, before a measurement starts: the
// file system may make a synchronous write wait for every file's pending
// data (the copy of a database, the export files just written), which would
// burden the first measured commits with the preparation's writes. A run
// that measures nothing (the suite's, on small sizes) need not wait for it.
inline void assentaDisco() {
    if (!bench::pequeno()) ::sync();
}

// Makes `arquivo` a new data database of the write setting `forcadas`,
// connects `db` to it and runs `script` there (the rows a run's lines name),
// everything settled on the disk before a measurement. Answers what differs
// from the setting asked for; empty when nothing does.
inline QString bancoNovo(sql::Connection& db, const QString& arquivo, bool forcadas,
                         const QString& script = {}) {
    Modelos::copia(schema::Database::Dados, forcadas, arquivo);
    db.setParameters(conexao(arquivo, forcadas));
    db.connect();
    if (!script.isEmpty()) db.executeScript(script);
    assentaDisco();
    return confere(db, forcadas);
}

struct LinhasDaTabela {
    QString tabela;
    QStringList colunas;
    QList<QStringList> linhas;  // a null QString is NULL
};

// Every row of the tables, as the database holds them.
inline QList<LinhasDaTabela> leTabelas(sql::Connection& db, const QStringList& tabelas) {
    QList<LinhasDaTabela> todas;
    for (const QString& t : tabelas) {
        sql::Rows r = db.select(QStringLiteral("select * from ") + t);
        todas << LinhasDaTabela{t, r.columns, r.rows};
    }
    return todas;
}

inline int contaLinhas(const QList<LinhasDaTabela>& tabelas) {
    int n = 0;
    for (const LinhasDaTabela& t : tabelas)
        n += static_cast<int>(t.linhas.size());
    return n;
}

// Which columns of the data database's tables are dates.
inline bool ehData(const QString& tabela, const QString& coluna) {
    static const QSet<QString> datas = [] {
        QSet<QString> d;
        for (const TableSpec& t : schema::tables(schema::Database::Dados))
            for (const ColumnSpec& c : t.columns)
                if (c.date) d.insert(t.name + QLatin1Char('.') + c.name);
        return d;
    }();
    return datas.contains(tabela + QLatin1Char('.') + coluna);
}

// The rows as the INSERTs' messages take them (benchmarks/cliente_direto.h).
inline std::vector<direto::Imagens> imagens(const QList<LinhasDaTabela>& tabelas) {
    return direto::imagensDe(tabelas, ehData);
}

// What one side of a measurement took, summed over the iterations: real
// time; the processor time of the whole process (every thread of the
// engine), which a shared machine disturbs less and which leaves out the
// waits for the disk; and the pages of memory the process touched for the
// first time (minor page faults), which that side paid for in the kernel.
struct Tempo {
    qint64 ns = 0;
    qint64 cpu = 0;
    qint64 paginas = 0;
};

// Adds the time from its making to its end to a Tempo.
class Cronometro {
  public:
    explicit Cronometro(Tempo& soma) : soma_(soma), cpu_(cpu()), paginas_(paginas()) { t_.start(); }
    ~Cronometro() {
        soma_.ns += t_.nsecsElapsed();
        soma_.cpu += cpu() - cpu_;
        soma_.paginas += paginas() - paginas_;
    }
    Cronometro(const Cronometro&) = delete;
    Cronometro& operator=(const Cronometro&) = delete;
    qint64 decorrido() const { return t_.nsecsElapsed(); }

  private:
    static qint64 cpu() {
        timespec ts{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
        return qint64(ts.tv_sec) * 1000000000 + ts.tv_nsec;
    }
    static qint64 paginas() {
        rusage uso{};
        getrusage(RUSAGE_SELF, &uso);
        return uso.ru_minflt;
    }
    Tempo& soma_;
    QElapsedTimer t_;
    qint64 cpu_;
    qint64 paginas_;
};

// Inserts the rows into the database file `arquivo` through the client
// library itself, in transactions of `porTransacao` rows (the batches of a
// view that applies its changes in batches), each table's INSERT prepared
// once. Answers the rows inserted; `tempo` gets what the inserts and
// commits took (attaching is not timed).
inline int insereEmLotes(const QString& arquivo, const std::vector<direto::Imagens>& tabelas,
                         int porTransacao, Tempo& tempo) {
    direto::Banco banco(arquivo);
    const Cronometro c(tempo);
    return direto::insere(banco, tabelas, porTransacao);
}

// The rows inserted in one transaction, through the client library itself,
// into the database file `arquivo`, settled on the disk outside the timing;
// `tempo` gets what it took. Answers the rows inserted.
inline int umaTransacaoEm(const QString& arquivo, const QList<LinhasDaTabela>& tabelas,
                          Tempo& tempo) {
    const std::vector<direto::Imagens> valores = imagens(tabelas);
    assentaDisco();
    memoriaDeInicio();
    return insereEmLotes(arquivo, valores, std::numeric_limits<int>::max(), tempo);
}

// A work group converted run after run, as the program converts it: on a
// drive of its own, the parameter database (made as zvschema makes it) with
// the sample maps named, or all of them, and every record selected; one
// conversion state and engine for every run; the settings of a run over
// every company and employee of the export folder "\Dados", each benchmark
// ticking the kinds it converts. Each run writes into a new data database.
struct Conversao {
    explicit Conversao(const QStringList& mapasDaAmostra = {}) {
        Modelos::copia(schema::Database::Parametros, true, drive.path("ZolvanP.FDB"));
        mapas.SGDBZolvanP.setParameters(conexao(drive.path("ZolvanP.FDB"), true));
        mapas.SGDBZolvanP.connect();
        const QString amostra = QStringLiteral(ZV_SAMPLES "/mapas");
        QString pasta = amostra;
        if (!mapasDaAmostra.isEmpty()) {
            // Only these maps in the parameter database: a folder of their own.
            pasta = drive.path("Mapas");
            QDir().mkpath(pasta);
            for (const QString& m : mapasDaAmostra)
                if (!QFile::copy(amostra + QLatin1Char('/') + m, pasta + QLatin1Char('/') + m))
                    throw std::runtime_error("cannot copy the sample map " + m.toStdString());
        }
        schema::carregaMapas(mapas.SGDBZolvanP, pasta);
        mapas.Seleciona2_zvtcnv2(QStringLiteral("$%"));
        QDir().mkpath(drive.path("Dados"));
        c = test::execucaoGeral(QStringLiteral("BANCADA"));
        conversor.setIntervaloEventos(1000);
    }

    // A new data database for the next run, holding the rows of `preparo`;
    // what differs from the write setting asked for, if anything.
    QString dadosNovos(bool forcadas) {
        mapas.DesconectarZolvanD();
        return bancoNovo(mapas.SGDBZolvanD, drive.path("ZolvanD.FDB"), forcadas, preparo);
    }

    // One run; the rows it wrote, or -1 when it reported errors.
    int converte() {
        conversor.converte(c);
        return estado.Total_Erros != 0 ? -1 : estado.Total_Incluidos;
    }

    // The measured runs: each of the benchmark's iterations converts into a
    // new data database, made outside the timing, after which `emPausa`, if
    // given, runs outside the timing too. Answers the rows the last run
    // wrote, or -1 when the benchmark was skipped (a database not as asked, a
    // run that reported errors), saying why.
    int converteEmBancosNovos(benchmark::State& state, bool forcadas,
                              const std::function<void()>& emPausa = {}) {
        int linhas = 0;
        for (auto _ : state) {
            state.PauseTiming();
            const QString diferenca = dadosNovos(forcadas);
            if (emPausa) emPausa();
            state.ResumeTiming();
            if (!diferenca.isEmpty()) {
                state.SkipWithError(qPrintable(diferenca));
                return -1;
            }
            linhas = converte();
            if (linhas < 0) {
                state.SkipWithError("the run reported errors");
                return -1;
            }
        }
        return linhas;
    }

    // The script every new data database runs before a conversion: the rows
    // the export lines name but do not bring (companies, functions, ...).
    QString preparo;
    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    RunSettings c;
    RunState estado;
    Painel painel;
    ConversorComEscritores conversor{estado, dados.modulos(), painel};
};

// The group with the sample maps of the parameter file only and a
// FpaTab.TXT that `gera` makes for the number of companies asked for; the
// rows a run of it writes into `tabelas`, read once per size, are what the
// plain loops insert.
class ArquivoDeTabelas : public Conversao {
  public:
    ArquivoDeTabelas(std::function<QByteArray(int)> gera, QStringList tabelas)
        : Conversao({QStringLiteral("tabelas.map")}),
          gera_(std::move(gera)),
          tabelas_(std::move(tabelas)) {
        c.CkParametro = true;
    }
    void exportacao(int empresas) {
        if (empresas_ == empresas) return;
        drive.writeFile("Dados/FpaTab.TXT", gera_(empresas));
        empresas_ = empresas;
    }
    const QList<LinhasDaTabela>& escritas(int empresas) {
        if (!escritas_.contains(empresas)) {
            exportacao(empresas);
            dadosNovos(false);
            converte();
            escritas_.insert(empresas, leTabelas(mapas.SGDBZolvanD, tabelas_));
        }
        return escritas_[empresas];
    }
    // The rows the last run wrote.
    int linhasEscritas() { return contaLinhas(leTabelas(mapas.SGDBZolvanD, tabelas_)); }

  private:
    std::function<QByteArray(int)> gera_;
    QStringList tabelas_;
    int empresas_ = 0;
    QMap<int, QList<LinhasDaTabela>> escritas_;
};

// The counters every writer's benchmark reports: the rows written and their
// rate over the benchmark's time (real time: forced writes wait for the disk).
inline void relataLinhas(benchmark::State& state, int linhas) {
    state.counters["rows"] = linhas;
    state.counters["rows/s"] =
        benchmark::Counter(linhas * double(state.iterations()), benchmark::Counter::kIsRate);
}

// The counters of a benchmark that runs a conversion and the one
// transaction of the same rows in every iteration: both rates over the
// summed times (the other side's under the name `outro`), "ratio", the run's
// rate over the other side's, and "cpu ratio", the same over their
// processor times (see Tempo).
inline void relataRazao(benchmark::State& state, int linhas, const Tempo& run, const Tempo& uma,
                        const char* outro = "one_transaction rows/s") {
    const double n = double(linhas) * double(state.iterations());
    state.counters["rows"] = linhas;
    state.counters["rows/s"] = run.ns > 0 ? n * 1e9 / double(run.ns) : 0.0;
    state.counters[outro] = uma.ns > 0 ? n * 1e9 / double(uma.ns) : 0.0;
    state.counters["ratio"] = run.ns > 0 ? double(uma.ns) / double(run.ns) : 0.0;
    state.counters["cpu ratio"] = run.cpu > 0 ? double(uma.cpu) / double(run.cpu) : 0.0;
}

// The plain loop: the rows inserted `porTransacao` to a commit, through the
// client library itself, into a new data database of the write setting
// `forcadas`, each iteration into a new copy (made and attached outside the
// timing).
inline void insereEmBancoNovo(benchmark::State& state, const QList<LinhasDaTabela>& tabelas,
                              bool forcadas, int porTransacao) {
    const std::vector<direto::Imagens> valores = imagens(tabelas);
    int linhas = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto pasta = std::make_unique<QTemporaryDir>();
        const QString arquivo = pasta->filePath(QStringLiteral("D.FDB"));
        QString diferenca;
        {
            sql::Connection destino;
            diferenca = bancoNovo(destino, arquivo, forcadas);
        }
        if (!diferenca.isEmpty()) {
            state.SkipWithError(qPrintable(diferenca));
            state.ResumeTiming();
            break;
        }
        auto banco = std::make_unique<direto::Banco>(arquivo);
        state.ResumeTiming();
        linhas = direto::insere(*banco, valores, porTransacao);
        state.PauseTiming();
        banco.reset();
        pasta.reset();
        state.ResumeTiming();
    }
    relataLinhas(state, linhas);
}

// The arguments of every writer's benchmark: forced writes (1 on, 0 off),
// then the size, at two sizes ten times apart (when the suite only runs the
// benchmark, a twentieth of the smaller and twice that).
inline void argumentos(benchmark::internal::Benchmark* b, const char* tamanho, int menor) {
    b->ArgNames({"forced", tamanho});
    const int reduzido = std::max(1, menor / 20);
    for (int forcadas : {1, 0})
        for (int n : {bench::tamanho(menor, reduzido), bench::tamanho(menor * 10, reduzido * 2)})
            b->Args({forcadas, n});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    // A size that runs for less than a second is run again, for steadier figures.
    if (!bench::pequeno()) b->MinTime(1.0);
}

// The sample group with the employee files of N employees of `empresas`
// companies on a drive of its own: per employee a register line, one
// dependant and twelve monthly lines, 18 rows; each company's employees
// together, or with `bloco` the companies taking turns every `bloco` lines.
// Each run converts both files into a new data database that holds the
// companies and their employees' function.
class GrupoDeFuncionarios : public Conversao {
  public:
    // The tables a run writes, and its rows per employee.
    static inline const QStringList kTabelas = {"ZVCCAD", "ZVCCAD2", "ZVCFUN",
                                                "ZVCSAL", "ZVCLOT",  "ZVCDEP"};
    static constexpr int kLinhasPorFuncionario = 18;

    GrupoDeFuncionarios(int quantos, int quantas, int alternando)
        : funcionarios(quantos), empresas(quantas), bloco(alternando) {
        QByteArray cadastro = bancada::funcionarios(funcionarios, empresas);
        QByteArray mensal = bancada::mensais(funcionarios, empresas);
        if (bloco > 0) {
            cadastro = alternadas(cadastro, bloco);
            mensal = alternadas(mensal, bloco);
        }
        drive.writeFile("Dados/FpaCad.TXT", cadastro);
        drive.writeFile("Dados/FpaCds.TXT", mensal);
        c.CkCadastro = c.CkCadMensal = true;
        // Each data database holds the office's function table and companies.
        preparo =
            QStringLiteral("insert into ZVTFUN (CODFUN, DESCRI) values ('AUX01', 'AUXILIAR');\n");
        for (int e = 1; e <= empresas; ++e)
            preparo += QStringLiteral("insert into ZVTEMP (CODEMP) values ('%1');\n")
                           .arg(e, 4, 10, QLatin1Char('0'));
    }

    // The group asked for (`bloco` 0: in company order). One at a time: a
    // group's drive is the drive (ZV_DRIVE) while it lives.
    static GrupoDeFuncionarios& de(int funcionarios, int empresas, int bloco = 0) {
        static std::unique_ptr<GrupoDeFuncionarios> g;
        if (!g || g->funcionarios != funcionarios || g->empresas != empresas || g->bloco != bloco) {
            g.reset();
            g = std::make_unique<GrupoDeFuncionarios>(funcionarios, empresas, bloco);
        }
        return *g;
    }

    // The rows a run in company order wrote, read back once: those the plain
    // loops insert.
    static const QList<LinhasDaTabela>& escritas(int funcionarios, int empresas) {
        static std::map<std::pair<int, int>, QList<LinhasDaTabela>> lidas;
        auto& linhas = lidas[{funcionarios, empresas}];
        if (linhas.isEmpty()) {
            GrupoDeFuncionarios& g = de(funcionarios, empresas);
            g.dadosNovos(false);
            g.converte();
            linhas = leTabelas(g.mapas.SGDBZolvanD, kTabelas);
        }
        return linhas;
    }

    // The measured runs, forced writes or not as the benchmark's first
    // argument says; skipped when a run wrote other than 18 rows per employee.
    void mede(benchmark::State& state) {
        const int linhas = converteEmBancosNovos(state, state.range(0) != 0);
        if (linhas >= 0 && linhas != funcionarios * kLinhasPorFuncionario)
            state.SkipWithError("unexpected number of rows");
        relataLinhas(state, linhas);
    }

    const int funcionarios;
    const int empresas;
    const int bloco;
};

}  // namespace zv::bancada
