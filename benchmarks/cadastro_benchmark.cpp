// The employee files of N employees (10 companies, in company order) converted into a new data
// database with the sample maps: per employee a register line (the register
// row and its contract, function, salary and location histories), one
// dependant, and twelve monthly lines, each with a new salary (a new salary
// history row each). 18 rows per employee.
//
//   Conversion/forced:F/employees:N      the run of "Converter" with both
//                                        employee files ticked
//   PerRowCommit/forced:F/employees:N    the rows that run wrote, read back,
//                                        inserted with a commit per row
//   OneTransaction/forced:F/employees:N  the same rows in one transaction
//
// F is 1 for forced writes (a database as zvschema makes it), 0 without
// (benchmarks/insercao_simples.h).
//
// The sample's employee files, with every kind of record the sample's
// register and monthly files hold (register, documents, address, fixed
// items, vacations, benefits, prices, leaves, dependants, terminations, tax
// bases...), grown into an office's: C copies of each file's lines under new
// employee codes, each company's lines together (company order), the
// company-wide item of employee 9999999 left out: with 400 copies 6 800 and
// 2 000 lines, 16 000 rows (the 17 register tables and the tax bases). The
// data database holds what the sample's parameter file, pay items and kinds
// of payroll give it.
//
//   SampleMix/file:K/copies:C   the run and, right after it in every
//                               iteration, the rows it wrote (new or
//                               changed, each counted once, read back)
//                               inserted in one transaction into the same
//                               tables of a new database; "ratio" is the
//                               run's rate over the one transaction's. K 0
//                               converts both files, 1 "FpaCad.TXT" alone,
//                               2 "FpaCds.TXT" alone (onto the rows of
//                               "FpaCad.TXT"). Forced writes on.
//
// Run by hand: build/benchmarks/cadastro_benchmark
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QSet>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"
#include "tests/converter/amostra_ampliada.h"
#include "tests/converter/verbas_amostra.h"

namespace {

using namespace zv;

constexpr int kEmpresas = 10;

void Conversion(benchmark::State& state) {
    bancada::GrupoDeFuncionarios::de(static_cast<int>(state.range(1)), kEmpresas).mede(state);
}

void PerRowCommit(benchmark::State& state) {
    bancada::insereEmBancoNovo(
        state, bancada::GrupoDeFuncionarios::escritas(static_cast<int>(state.range(1)), kEmpresas),
        state.range(0) != 0, 1);
}

void OneTransaction(benchmark::State& state) {
    bancada::insereEmBancoNovo(
        state, bancada::GrupoDeFuncionarios::escritas(static_cast<int>(state.range(1)), kEmpresas),
        state.range(0) != 0, std::numeric_limits<int>::max());
}

// 1 800 and 18 000 rows.
void argumentos(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "employees", 100);
}
BENCHMARK(Conversion)->Apply(argumentos);
BENCHMARK(PerRowCommit)->Apply(argumentos);
BENCHMARK(OneTransaction)->Apply(argumentos);

// The sample's employee files grown to `copias` copies (see the top), with
// the data databases a run starts from: "base" holds what the parameter
// file, the pay items and the kinds of payroll give, "cadastro" that and
// the register file's rows.
class AmostraDeCadastro : public bancada::Conversao {
  public:
    explicit AmostraDeCadastro(int copias) : copias_(copias) {
        const QString exportacao = QStringLiteral(ZV_SAMPLES "/exportacao/");
        if (!QFile::copy(exportacao + "FpaTab.TXT", drive.path("Dados/FpaTab.TXT")))
            throw std::runtime_error("cannot copy the sample's parameter file");
        for (const char* nome : {"FpaCad.TXT", "FpaCds.TXT"})
            drive.writeFile(QStringLiteral("Dados/") + nome, copiasDe(exportacao, nome));
        preparaBase();
    }

    // Converts the kinds ticked into a copy of the model `de`; answers the
    // run's time in nanoseconds, or -1 when it reported errors.
    qint64 converteSobre(const QString& de, bool cadastro, bool mensal) {
        mapas.DesconectarZolvanD();
        estado.esqueceLeituras();
        QFile::remove(drive.path("ZolvanD.FDB"));
        if (!QFile::copy(de, drive.path("ZolvanD.FDB")))
            throw std::runtime_error("cannot copy " + de.toStdString());
        mapas.SGDBZolvanD.setParameters(bancada::conexao(drive.path("ZolvanD.FDB"), true));
        mapas.SGDBZolvanD.connect();
        bancada::assentaDisco();
        c.CkParametro = false;
        c.CkCadastro = cadastro;
        c.CkCadMensal = mensal;
        bancada::memoriaDeInicio();
        QElapsedTimer t;
        t.start();
        const int escritas = converte();
        return escritas < 0 ? -1 : t.nsecsElapsed();
    }

    // The rows of the data database's tables that `de` does not hold as
    // they are: those the last run wrote or changed, each once.
    QList<bancada::LinhasDaTabela> escritasDesde(const QString& de) {
        QStringList nomes;
        for (const TableSpec& t : schema::tables(schema::Database::Dados))
            nomes << t.name;
        const QList<bancada::LinhasDaTabela> depois = bancada::leTabelas(mapas.SGDBZolvanD, nomes);
        sql::Connection antes;
        antes.setParameters(bancada::conexao(de, true));
        antes.connect();
        QList<bancada::LinhasDaTabela> novas;
        for (const bancada::LinhasDaTabela& t : depois) {
            QSet<QString> havia;
            for (const QStringList& r : bancada::leTabelas(antes, {t.tabela}).value(0).linhas)
                havia.insert(chave(r));
            bancada::LinhasDaTabela n{t.tabela, t.colunas, {}};
            for (const QStringList& r : t.linhas)
                if (!havia.contains(chave(r))) n.linhas << r;
            if (!n.linhas.isEmpty()) novas << n;
        }
        return novas;
    }

    QString base() const { return drive.path("Base.FDB"); }
    QString cadastro() const { return drive.path("Cadastro.FDB"); }
    QString erros() const {
        return os::readLines(drive.path("Dados/ZvConv.ERR")).mid(0, 4).join(QLatin1Char('|'));
    }

  private:
    // The lines of the sample's file, copy by copy, company by company.
    QByteArray copiasDe(const QString& pasta, const QString& nome) const {
        const QStringList amostra = os::readLines(pasta + nome);
        QStringList empresas;
        for (const QString& l : amostra)
            if (!empresas.contains(l.left(4))) empresas << l.left(4);
        QStringList linhas;
        for (const QString& empresa : empresas)
            for (int k = 1; k <= copias_; ++k)
                for (const QString& l : amostra) {
                    if (!l.startsWith(empresa)) continue;
                    const QString copia = test::AmostraAmpliada::copiaDaLinha(nome, l, k);
                    if (!copia.isNull()) linhas << copia;
                }
        return os::encode1252(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    }

    // A row as one text, NULL told apart from an empty text.
    static QString chave(const QStringList& r) {
        QString k;
        for (const QString& v : r)
            k += (v.isNull() ? QStringLiteral("\x01") : v) + QLatin1Char('\x1f');
        return k;
    }

    // The models: the parameter file converted into a new database with the
    // pay items and kinds of payroll, then the register file over that.
    void preparaBase() {
        const QString diferenca = dadosNovos(true);
        if (!diferenca.isEmpty()) throw std::runtime_error(diferenca.toStdString());
        test::incluiVerbasAmostra(mapas.SGDBZolvanD);
        schema::carregaLinhas(mapas.SGDBZolvanD, QStringLiteral(ZV_SAMPLES "/dados"),
                              schema::Database::Dados);
        c.CkParametro = true;
        c.CkCadastro = c.CkCadMensal = false;
        if (converte() < 0) throw std::runtime_error("the parameter file reported errors");
        guarda(base());
        if (converteSobre(base(), true, false) < 0)
            throw std::runtime_error("the register file reported errors");
        guarda(cadastro());
    }

    // The data database of the last run as the model `modelo`.
    void guarda(const QString& modelo) {
        mapas.DesconectarZolvanD();
        if (!QFile::copy(drive.path("ZolvanD.FDB"), modelo))
            throw std::runtime_error("cannot copy " + modelo.toStdString());
    }

    int copias_;
};

void SampleMix(benchmark::State& state) {
    const int arquivo = static_cast<int>(state.range(0));
    static std::unique_ptr<AmostraDeCadastro> a;
    if (!a) a = std::make_unique<AmostraDeCadastro>(static_cast<int>(state.range(1)));
    const QString de = arquivo == 2 ? a->cadastro() : a->base();
    qint64 nsRun = 0, nsUma = 0;
    int linhas = 0;
    for (auto _ : state) {
        const qint64 ns = a->converteSobre(de, arquivo != 2, arquivo != 1);
        if (ns < 0) {
            state.SkipWithError(qPrintable(a->erros()));
            return;
        }
        nsRun += ns;
        state.SetIterationTime(double(ns) / 1e9);
        const QList<bancada::LinhasDaTabela> escritas = a->escritasDesde(de);
        a->mapas.DesconectarZolvanD();

        QTemporaryDir pasta;
        const QString destino = pasta.filePath(QStringLiteral("D.FDB"));
        if (!QFile::copy(a->base(), destino)) {
            state.SkipWithError("cannot copy the new database");
            return;
        }
        nsUma += bancada::umaTransacaoEm(destino, true, escritas, linhas);
    }
    bancada::relataRazao(state, linhas, nsRun, nsUma);
}
BENCHMARK(SampleMix)
    ->ArgNames({"file", "copies"})
    ->Args({0, zv::bench::tamanho(400, 4)})
    ->Args({1, zv::bench::tamanho(400, 4)})
    ->Args({2, zv::bench::tamanho(400, 4)})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(zv::bench::pequeno() ? 0.001 : 1.0)
    ->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
