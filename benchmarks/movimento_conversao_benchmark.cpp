// The movement writers converting generated export files on the sample maps
// into a new data database, beside the plain loops of prepared INSERTs of
// the same rows read back (benchmarks/insercao_simples.h): a commit per row
// and one transaction for all, into a new database of the same write setting.
// F is 1 for forced writes (a database as zvschema makes it), 0 without.
//
// PayrollMasters/forced:F/companies:N: record 10 lines of FpaMov.TXT, one
// payroll master (ZVMMST) each, of the companies given x 12 months x 10
// payrolls; each row is located, inserted with its defaults and posted, and
// a post applies at once.
//
// FinancialMovement/forced:F/employees:N: record 82 lines of FpaMov.TXT of 9
// calculated pay items, one line per employee and month (12 months), 100
// employees a company; each item is a ZVMFIN row, and the rows are written
// in batches of 50 (FinancialMovementBatchCommit: the plain loop committing
// every 50 rows).
//
// KeyedInMovement/forced:F/employees:N: record 50 lines of FpaDig.TXT of 9
// keyed-in entries, one entry per employee and month; each entry is a
// ZVMDIG row applied at its post.
#include <benchmark/benchmark.h>

#include <limits>
#include <map>
#include <memory>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"

namespace {

using namespace zv;

constexpr int kMeses = 12;
constexpr int kFolhas = 10;
constexpr int kPorEmpresa = 100;
constexpr int kItens = 9;
const char* const kVerbas[kItens] = {"0001", "0002", "0003", "0004", "0005",
                                     "0006", "0007", "0008", "0009"};

using bancada::numero;

enum class Escritor { Folhas, Financeiro, Digitado };

// The sample group with the export file of one writer on a drive of its
// own; each run converts into a new data database that holds what the lines
// name (companies, payroll 01, 9 pay items).
struct Ambiente : bancada::Conversao {
    Ambiente(Escritor qual, int quantos) : escritor(qual), tamanho(quantos) {
        c.Ckcalculado = escritor != Escritor::Digitado;
        c.CkDigitado = escritor == Escritor::Digitado;
        if (escritor == Escritor::Folhas) {
            empresas = tamanho;
            folhas();
        } else {
            empresas = (tamanho + kPorEmpresa - 1) / kPorEmpresa;
            if (escritor == Escritor::Financeiro)
                financeiro();
            else
                digitado();
        }
        preparaDados();
    }

    QString tabela() const {
        return escritor == Escritor::Folhas       ? QStringLiteral("ZVMMST")
               : escritor == Escritor::Financeiro ? QStringLiteral("ZVMFIN")
                                                  : QStringLiteral("ZVMDIG");
    }

    const Escritor escritor;
    const int tamanho;
    int empresas = 0;
    int linhas = 0;  // rows a run writes

  private:
    // What each data database holds: the rows the lines name.
    void preparaDados() {
        preparo = QStringLiteral(
            "insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('01', '00', 'Folha Mensal');\n");
        for (const char* v : kVerbas)
            preparo += QStringLiteral(
                           "insert into ZVTVER (TABVER, CODVER, NOMVER) values "
                           "('0000', '%1', 'VERBA %1');\n"
                           "insert into ZVTVER2 (TABVER, CODVER, ANOMES, TIPINF, PERCEN, "
                           "ROTINA) values ('0000', '%1', 'Inicial', '0', '0,00', "
                           "'0000');\n")
                           .arg(QLatin1String(v));
        preparo += QStringLiteral(
                       "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE E INTEGER = 1; BEGIN "
                       "WHILE (E <= %1) DO BEGIN "
                       "INSERT INTO ZVTEMP (CODEMP) VALUES (LPAD(:E, 4, '0')); "
                       "E = E + 1; END END^")
                       .arg(empresas);
    }

    // Payroll masters: one line per company, month and payroll.
    void folhas() {
        QByteArray texto;
        for (int e = 1; e <= empresas; ++e)
            for (int m = 1; m <= kMeses; ++m)
                for (int f = 1; f <= kFolhas; ++f) {
                    QByteArray linha(50, ' ');
                    const QByteArray mes = numero(m, 2);
                    linha.replace(0, 4, numero(e, 4));
                    linha.replace(4, 7, "0000000");
                    linha.replace(11, 6, "2008" + mes);
                    linha.replace(17, 2, numero(f, 2));
                    linha.replace(21, 2, "10");
                    linha.replace(23, 8, "2008" + mes + "01");
                    linha.replace(31, 8, "2008" + mes + "28");
                    linha.replace(39, 8, "2008" + mes + "28");
                    texto += linha + "\r\n";
                    ++linhas;
                }
        drive.writeFile("Dados/FpaMov.TXT", texto);
    }

    // Calculated: one line of 9 items per employee and month.
    void financeiro() {
        QByteArray texto;
        for (int f = 0; f < tamanho; ++f)
            for (int m = 1; m <= kMeses; ++m) {
                QByteArray linha(31 + kItens * 55, ' ');
                linha.replace(0, 4, numero(f / kPorEmpresa + 1, 4));
                linha.replace(4, 7, numero(f + 1, 7));
                linha.replace(11, 6, "2008" + numero(m, 2));
                linha.replace(17, 2, "01");
                linha.replace(21, 2, "82");
                for (int i = 0; i < kItens; ++i) {
                    const int o = 31 + i * 55;
                    linha.replace(o, 4, kVerbas[i]);
                    linha.replace(o + 4, 9, numero(100 * (i + 1), 9));
                    linha.replace(o + 13, 15, numero(12500000, 15));
                    linha.replace(o + 28, 13, numero(1000 * (f % 97 + i + m), 13));
                    linha[o + 53] = 'P';
                }
                texto += linha + "\r\n";
                linhas += kItens;
            }
        drive.writeFile("Dados/FpaMov.TXT", texto);
    }

    // Keyed-in: per company and month, lines of 9 entries of its employees.
    void digitado() {
        QByteArray texto;
        for (int e = 0; e < empresas; ++e) {
            const int primeiro = e * kPorEmpresa;
            const int ultimo = std::min(tamanho, primeiro + kPorEmpresa);
            for (int m = 1; m <= kMeses; ++m)
                for (int f = primeiro; f < ultimo; f += kItens) {
                    const int n = std::min(kItens, ultimo - f);
                    QByteArray linha(25 + n * 62, ' ');
                    linha.replace(0, 4, numero(e + 1, 4));
                    linha.replace(8, 6, "2008" + numero(m, 2));
                    linha.replace(14, 2, "50");
                    linha.replace(16, 4, numero(f - primeiro + 1, 4));
                    linha.replace(20, 2, "01");
                    for (int i = 0; i < n; ++i) {
                        const int o = 25 + i * 62;
                        linha.replace(o, 7, numero(f + i + 1, 7));
                        linha.replace(o + 8, 4, kVerbas[i]);
                        linha.replace(o + 12, 9, numero(1000, 9));
                        linha.replace(o + 21, 15, numero(2500000, 15));
                        linha.replace(o + 36, 13, numero(2500, 13));
                    }
                    texto += linha + "\r\n";
                    linhas += n;
                }
        }
        drive.writeFile("Dados/FpaDig.TXT", texto);
    }
};

// The environment of the writer and size asked for. One at a time: an
// environment's drive is the drive (ZV_DRIVE) while it lives.
Ambiente& ambiente(Escritor escritor, int tamanho) {
    static std::unique_ptr<Ambiente> a;
    if (!a || a->escritor != escritor || a->tamanho != tamanho) {
        a.reset();
        a = std::make_unique<Ambiente>(escritor, tamanho);
    }
    return *a;
}

void converte(benchmark::State& state, Escritor escritor) {
    Ambiente& a = ambiente(escritor, static_cast<int>(state.range(1)));
    const int linhas = a.converteEmBancosNovos(state, state.range(0) != 0);
    if (linhas >= 0 && linhas != a.linhas) state.SkipWithError("rows missing");
    bancada::relataLinhas(state, a.linhas);
}

// The rows a run of the writer and size wrote, read back once.
const QList<bancada::LinhasDaTabela>& escritas(Escritor escritor, int tamanho) {
    static std::map<std::pair<Escritor, int>, QList<bancada::LinhasDaTabela>> lidas;
    auto& linhas = lidas[{escritor, tamanho}];
    if (linhas.isEmpty()) {
        Ambiente& a = ambiente(escritor, tamanho);
        a.dadosNovos(false);
        a.converte();
        linhas = bancada::leTabelas(a.mapas.SGDBZolvanD, {a.tabela()});
    }
    return linhas;
}

void insere(benchmark::State& state, Escritor escritor, int porTransacao) {
    bancada::insereEmBancoNovo(state, escritas(escritor, static_cast<int>(state.range(1))),
                               state.range(0) != 0, porTransacao);
}

constexpr int kUmaTransacao = std::numeric_limits<int>::max();

void PayrollMasters(benchmark::State& state) {
    converte(state, Escritor::Folhas);
}
void PayrollMastersPerRowCommit(benchmark::State& state) {
    insere(state, Escritor::Folhas, 1);
}
void PayrollMastersOneTransaction(benchmark::State& state) {
    insere(state, Escritor::Folhas, kUmaTransacao);
}
void FinancialMovement(benchmark::State& state) {
    converte(state, Escritor::Financeiro);
}
void FinancialMovementPerRowCommit(benchmark::State& state) {
    insere(state, Escritor::Financeiro, 1);
}
void FinancialMovementBatchCommit(benchmark::State& state) {
    insere(state, Escritor::Financeiro, 50);
}
void FinancialMovementOneTransaction(benchmark::State& state) {
    insere(state, Escritor::Financeiro, kUmaTransacao);
}
void KeyedInMovement(benchmark::State& state) {
    converte(state, Escritor::Digitado);
}
void KeyedInMovementPerRowCommit(benchmark::State& state) {
    insere(state, Escritor::Digitado, 1);
}
void KeyedInMovementOneTransaction(benchmark::State& state) {
    insere(state, Escritor::Digitado, kUmaTransacao);
}

// 600 and 6 000 payroll masters; 2 160 and 21 600 financial rows; 1 200 and
// 12 000 keyed-in rows.
void empresas(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "companies", 5);
}
void funcionariosFinanceiro(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "employees", 20);
}
void funcionariosDigitado(benchmark::internal::Benchmark* b) {
    bancada::argumentos(b, "employees", 100);
}
BENCHMARK(PayrollMasters)->Apply(empresas);
BENCHMARK(PayrollMastersPerRowCommit)->Apply(empresas);
BENCHMARK(PayrollMastersOneTransaction)->Apply(empresas);
BENCHMARK(FinancialMovement)->Apply(funcionariosFinanceiro);
BENCHMARK(FinancialMovementPerRowCommit)->Apply(funcionariosFinanceiro);
BENCHMARK(FinancialMovementBatchCommit)->Apply(funcionariosFinanceiro);
BENCHMARK(FinancialMovementOneTransaction)->Apply(funcionariosFinanceiro);
BENCHMARK(KeyedInMovement)->Apply(funcionariosDigitado);
BENCHMARK(KeyedInMovementPerRowCommit)->Apply(funcionariosDigitado);
BENCHMARK(KeyedInMovementOneTransaction)->Apply(funcionariosDigitado);

}  // namespace

BENCHMARK_MAIN();
