// Our SQL layer beside the Firebird client library itself, on the rows of the
// register tables and tax bases that the sample's two employee files, grown
// to C copies (benchmarks/amostra_cadastro.h; 400 copies: about 16 000
// rows), write when converted into a new data database. Forced writes on,
// as zvschema makes a database.
//
//   Insert/copies:C  every iteration inserts the rows in one transaction into
//                    two new copies of the database the conversion started
//                    from: through sql::Connection (one kept statement per
//                    table, its values bound by position, as a view's
//                    provider runs it) and through the client library's own
//                    interface (benchmarks/cliente_direto.h: one prepared
//                    INSERT per table, its message laid out once)
//   Read/copies:C    every iteration reads the same rows back, table by
//                    table in the views' order of their keys: through a query
//                    into a ds::ClientDataSet with the table's fields and key,
//                    and through the client library into plain memory; each
//                    side prepares a select once and runs it again in later
//                    iterations, as our connection keeps a view's statement
//
// Both sides of a case run in the same iteration, in turns (the first one
// alternates), each starting with memory the process has just been given;
// "rows/s" is our layer's rate, "library rows/s" the client library's and
// "ratio" the first over the second, each summed over the iterations; "cpu
// ratio" is the same over the processor time of the process, and "pages/row"
// and "library pages/row" the memory each side touched for the first time.
//
// Run by hand: build/benchmarks/camada_benchmark
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "benchmarks/amostra_cadastro.h"
#include "benchmarks/cliente_direto.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"
#include "platform/dataset/clientdataset.h"
#include "platform/dataset/provider.h"
#include "platform/dataset/sqldataset.h"

namespace {

using namespace zv;

// The rows a conversion of both files writes, read back once, and a
// database that holds them (the conversion's start and those rows).
struct Linhas {
    explicit Linhas(int n) : copias(n), amostra(n) {
        bancada::Tempo tempo;
        if (amostra.converteSobre(amostra.base(), true, true, tempo) < 0)
            throw std::runtime_error(amostra.erros().toStdString());
        escritas = amostra.escritasDesde(amostra.base());
        amostra.mapas.DesconectarZolvanD();
        QFile::copy(amostra.base(), lidas());
        bancada::insereEmLotes(lidas(), bancada::imagens(escritas), std::numeric_limits<int>::max(),
                               tempo);
        for (const bancada::LinhasDaTabela& t : escritas)
            linhas += static_cast<int>(t.linhas.size());
    }

    static Linhas& de(int copias) {
        static std::unique_ptr<Linhas> l;
        if (!l || l->copias != copias) {
            l.reset();
            l = std::make_unique<Linhas>(copias);
        }
        return *l;
    }

    QString lidas() const { return amostra.drive.path("Lidas.FDB"); }

    const int copias;
    bancada::AmostraDeCadastro amostra;
    QList<bancada::LinhasDaTabela> escritas;
    int linhas = 0;
};

// The measured parts of the two cases are functions of their own, never
// inlined, so that a profiler (valgrind --tool=callgrind --toggle-collect)
// can count them apart from the set-up.

// The rows inserted through our layer in one transaction: per table one
// statement kept and run row after row with the row's values by position.
[[gnu::noinline]] int insereNaCamada(sql::Connection& db,
                                     const QList<bancada::LinhasDaTabela>& tabelas) {
    int n = 0;
    sql::Transaction t = db.begin();
    for (const bancada::LinhasDaTabela& tabela : tabelas) {
        QStringList marcas;
        for (qsizetype i = 0; i < tabela.colunas.size(); ++i)
            marcas << QStringLiteral(":c%1").arg(i);
        sql::Statement insert =
            sql::Statement::oneRow(QStringLiteral("insert into %1 (%2) values (%3)")
                                       .arg(tabela.tabela, tabela.colunas.join(QLatin1Char(',')),
                                            marcas.join(QLatin1Char(','))));
        for (const QStringList& linha : tabela.linhas)
            n += t.execute(insert, linha);
    }
    t.commit();
    return n;
}

// The counters of a case: both rates and their ratios (the layer in the
// place of the run), and each side's new pages per row.
void relata(benchmark::State& state, int linhas, const bancada::Tempo& camada,
            const bancada::Tempo& direto) {
    bancada::relataRazao(state, linhas, camada, direto, "library rows/s");
    const double n = double(linhas) * double(state.iterations());
    state.counters["pages/row"] = n > 0 ? double(camada.paginas) / n : 0.0;
    state.counters["library pages/row"] = n > 0 ? double(direto.paginas) / n : 0.0;
}

void Insert(benchmark::State& state) {
    Linhas& l = Linhas::de(static_cast<int>(state.range(0)));
    const std::vector<bancada::direto::Imagens> valores = bancada::imagens(l.escritas);
    bancada::Tempo camada, direto;
    bool primeira = true;
    for (auto _ : state) {
        QTemporaryDir pasta;
        const QString naCamada = pasta.filePath(QStringLiteral("Camada.FDB"));
        const QString diretas = pasta.filePath(QStringLiteral("Direto.FDB"));
        QFile::copy(l.amostra.base(), naCamada);
        QFile::copy(l.amostra.base(), diretas);
        bancada::assentaDisco();
        for (int lado = 0; lado < 2; ++lado) {
            bancada::memoriaDeInicio();
            if ((lado == 0) == (state.iterations() % 2 == 0)) {
                sql::Connection db;
                db.setParameters(bancada::conexao(naCamada, true));
                db.connect();
                const bancada::Cronometro c(camada);
                if (insereNaCamada(db, l.escritas) != l.linhas)
                    state.SkipWithError("our layer inserted other rows");
                state.SetIterationTime(double(c.decorrido()) / 1e9);
            } else {
                bancada::direto::Banco banco(diretas);
                const bancada::Cronometro c(direto);
                if (bancada::direto::insere(banco, valores, std::numeric_limits<int>::max()) !=
                    l.linhas)
                    state.SkipWithError("the client library inserted other rows");
            }
        }
        if (primeira) {
            // Both wrote the same rows, read back through the same layer.
            primeira = false;
            QStringList nomes;
            for (const bancada::LinhasDaTabela& t : l.escritas)
                nomes << t.tabela;
            sql::Connection a, b;
            a.setParameters(bancada::conexao(naCamada, true));
            b.setParameters(bancada::conexao(diretas, true));
            a.connect();
            b.connect();
            const QList<bancada::LinhasDaTabela> ta = bancada::leTabelas(a, nomes);
            const QList<bancada::LinhasDaTabela> tb = bancada::leTabelas(b, nomes);
            for (qsizetype i = 0; i < ta.size(); ++i)
                if (ta[i].linhas != tb[i].linhas) state.SkipWithError("the two sides differ");
        }
    }
    relata(state, l.linhas, camada, direto);
}

// The table's columns as a view declares its fields, and its key.
struct Tabela {
    QString nome;
    QList<ds::FieldDef> campos;
    QStringList chave;
    QString select() const {
        QStringList colunas;
        for (const ds::FieldDef& f : campos)
            colunas << f.name;
        QString texto = QStringLiteral("select %1 from %2").arg(colunas.join(','), nome);
        if (!chave.isEmpty()) texto += QStringLiteral(" order by ") + chave.join(',');
        return texto;
    }
};

QList<Tabela> tabelasDe(const QList<bancada::LinhasDaTabela>& escritas) {
    QList<Tabela> tabelas;
    for (const TableSpec& spec : schema::tables(schema::Database::Dados)) {
        bool escrita = false;
        for (const bancada::LinhasDaTabela& t : escritas)
            escrita = escrita || t.tabela == spec.name;
        if (!escrita) continue;
        Tabela t{spec.name, {}, spec.key};
        for (const ColumnSpec& c : spec.columns)
            t.campos << ds::FieldDef{c.name, c.width, c.required, c.date};
        tabelas << t;
    }
    return tabelas;
}

// Opens the datasets: what a view reads when first used.
[[gnu::noinline]] void abre(std::vector<std::unique_ptr<ds::ClientDataSet>>& conjuntos) {
    for (auto& conjunto : conjuntos)
        conjunto->open();
}

void Read(benchmark::State& state) {
    Linhas& l = Linhas::de(static_cast<int>(state.range(0)));
    const QList<Tabela> tabelas = tabelasDe(l.escritas);
    QStringList selects;
    for (const Tabela& t : tabelas)
        selects << t.select();
    sql::Connection db;
    db.setParameters(bancada::conexao(l.lidas(), true));
    db.connect();
    bancada::direto::Banco banco(l.lidas());
    bancada::direto::Leitor leitor(banco);
    bancada::Tempo camada, direto;
    int linhas = 0;
    for (auto _ : state) {
        int naCamada = 0, diretas = 0;
        for (int lado = 0; lado < 2; ++lado) {
            bancada::memoriaDeInicio();
            if ((lado == 0) == (state.iterations() % 2 == 0)) {
                // What a view holds: the query, its provider and the dataset.
                std::vector<std::unique_ptr<ds::SqlDataSet>> consultas;
                std::vector<std::unique_ptr<ds::Provider>> provedores;
                std::vector<std::unique_ptr<ds::ClientDataSet>> conjuntos;
                for (const Tabela& t : tabelas) {
                    consultas.push_back(std::make_unique<ds::SqlDataSet>(&db));
                    consultas.back()->setCommandText(t.select());
                    provedores.push_back(
                        std::make_unique<ds::Provider>(consultas.back().get(), t.nome));
                    conjuntos.push_back(
                        std::make_unique<ds::ClientDataSet>(t.nome, t.campos, t.chave));
                    conjuntos.back()->setProvider(provedores.back().get());
                }
                {
                    const bancada::Cronometro c(camada);
                    abre(conjuntos);
                    state.SetIterationTime(double(c.decorrido()) / 1e9);
                }
                for (auto& conjunto : conjuntos)
                    naCamada += conjunto->recordCount();
            } else {
                std::vector<std::vector<unsigned char>> memoria;
                const bancada::Cronometro c(direto);
                diretas = leitor.le(selects, memoria);
            }
        }
        if (naCamada != diretas || naCamada < l.linhas) state.SkipWithError("rows missing");
        linhas = naCamada;
    }
    relata(state, linhas, camada, direto);
}

void argumentos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"copies"})
        ->Arg(bench::tamanho(400, 4))
        ->Unit(benchmark::kMillisecond)
        ->MinTime(bench::pequeno() ? 0.001 : 1.0)
        ->UseManualTime();
}
BENCHMARK(Insert)->Apply(argumentos);
BENCHMARK(Read)->Apply(argumentos);

}  // namespace

BENCHMARK_MAIN();
