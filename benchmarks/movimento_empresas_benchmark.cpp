// The movement files of two companies (0001 and 0002) converted with the
// sample maps into a new data database, in company order and with the
// companies taking turns every 17 lines (an export appended to another, a
// file merged by hand). Forced writes on, as zvschema makes a database.
//
//   KeyedInCompanyOrder/forced:1/lines:N   FpaDig.TXT of N record-50 lines of
//                                          three entries each (three ZVMDIG
//                                          rows a line), each company's lines
//                                          together
//   KeyedInAlternating/forced:1/lines:N    the same lines, the companies
//                                          taking turns
//   VacationCompanyOrder/forced:1/lines:N  FpaMov.TXT of N record-82 lines of
//                                          a vacation payroll, three items
//                                          each, with the vacation
//                                          distribution on: every other
//                                          employee has a vacation record of
//                                          the line's month over two months
//                                          (three ZVMFIN and six ZVMMFR rows
//                                          a line), the others none (three
//                                          ZVMFIN rows)
//   VacationAlternating/forced:1/lines:N   the same lines, the companies
//                                          taking turns
//
// A company change costs nothing that grows with the rows the run wrote
// before when Alternating takes about as long as CompanyOrder, and ten
// times the lines about ten times as long.
//
// Run by hand: build/benchmarks/movimento_empresas_benchmark
#include <benchmark/benchmark.h>

#include <memory>

#include "benchmarks/exportacao.h"
#include "benchmarks/insercao_simples.h"
#include "benchmarks/tamanho.h"

namespace {

using namespace zv;
using bancada::numero;

constexpr int kBloco = 17;
constexpr int kEntradas = 3;  // entries of a keyed-in line, items of a calculated one
constexpr int kMeses = 12;
const char* const kEmpresas[] = {"0001", "0002"};
const char* const kVerbas[kEntradas] = {"1110", "1111", "1112"};

enum class Arquivo { Digitado, Ferias };

// The group with the file of one kind and size, in company order or with
// the companies taking turns; each run converts it into a new data database
// that holds the companies, the payrolls, the pay items and the employees'
// vacation records.
struct Ambiente : bancada::Conversao {
    Ambiente(Arquivo qual, int quantas, bool alternando)
        : arquivo(qual), linhas(quantas), alternadas(alternando) {
        c.CkDigitado = arquivo == Arquivo::Digitado;
        c.Ckcalculado = arquivo == Arquivo::Ferias;
        c.CkDisFer = arquivo == Arquivo::Ferias;
        c.EdIniFer = QStringLiteral("01/2008");
        c.EdFolFer = QStringLiteral("60");
        c.EdVerAbo = QStringLiteral("1120");
        preparo = QStringLiteral(
            "insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('01', '00', 'Folha Mensal');\n"
            "insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('60', '00', 'Ferias');\n");
        for (const char* e : kEmpresas)
            preparo += QStringLiteral("insert into ZVTEMP (CODEMP) values ('%1');\n")
                           .arg(QLatin1String(e));
        // Split by quantity, by price, by quantity.
        const char* const tipos[kEntradas] = {"2", "0", "2"};
        for (int v = 0; v < kEntradas; ++v)
            preparo += QStringLiteral(
                           "insert into ZVTVER (TABVER, CODVER, NOMVER) values "
                           "('0000', '%1', 'VERBA %1');\n"
                           "insert into ZVTVER2 (TABVER, CODVER, ANOMES, TIPINF, PERCEN, "
                           "ROTINA) values ('0000', '%1', '0000-00', '%2', '0,00', '0000');\n")
                           .arg(QLatin1String(kVerbas[v]), QLatin1String(tipos[v]));
        QByteArray texto;
        for (const char* empresa : kEmpresas)
            texto += arquivo == Arquivo::Digitado ? digitado(empresa) : ferias(empresa);
        if (alternadas) texto = bancada::alternadas(texto, kBloco);
        drive.writeFile(arquivo == Arquivo::Digitado ? "Dados/FpaDig.TXT" : "Dados/FpaMov.TXT",
                        texto);
    }

    // Rows of the movement a run writes (those "Incluídos" counts), and the
    // vacation month rows.
    int movimento() const { return linhas * kEntradas; }
    int meses() const { return mesesFerias; }

    const Arquivo arquivo;
    const int linhas;
    const bool alternadas;

  private:
    int porEmpresa() const { return linhas / 2; }

    // Line j of the company: month j % 12 + 1, its entries for three
    // employees of its own (none twice in a month), each under its own
    // sequence.
    QByteArray digitado(const char* empresa) {
        QByteArray texto;
        for (int j = 0; j < porEmpresa(); ++j) {
            const int q = j / kMeses;
            QByteArray linha(25 + kEntradas * 62, ' ');
            linha.replace(0, 4, empresa);
            linha.replace(8, 6, "2008" + numero(j % kMeses + 1, 2));
            linha.replace(14, 2, "50");
            linha.replace(16, 4, numero(q * kEntradas + 1, 4));
            linha.replace(20, 2, "01");
            for (int k = 0; k < kEntradas; ++k) {
                const int o = 25 + k * 62;
                linha.replace(o, 7, numero(q * kEntradas + k + 1, 7));
                linha.replace(o + 8, 4, kVerbas[k]);
                linha.replace(o + 12, 9, numero(1000, 9));
                linha.replace(o + 21, 15, numero(2500000, 15));
                linha.replace(o + 36, 13, numero(2500 + j, 13));
            }
            texto += linha + "\r\n";
        }
        return texto;
    }

    // Line j of the company: employee j / 12 + 1 in month j % 12 + 1 of the
    // vacation payroll. The employees of odd codes have a vacation record
    // paid in each month, from the 20th to the 8th of the next month.
    QByteArray ferias(const char* empresa) {
        QByteArray texto;
        for (int j = 0; j < porEmpresa(); ++j) {
            const int f = j / kMeses + 1, m = j % kMeses + 1;
            const QByteArray cadastro = numero(f, 7), mes = numero(m, 2);
            QByteArray linha(31 + kEntradas * 55, ' ');
            linha.replace(0, 4, empresa);
            linha.replace(4, 7, cadastro);
            linha.replace(11, 6, "2008" + mes);
            linha.replace(17, 2, "60");
            linha.replace(21, 2, "82");
            for (int i = 0; i < kEntradas; ++i) {
                const int o = 31 + i * 55;
                linha.replace(o, 4, kVerbas[i]);
                linha.replace(o + 4, 9, numero(3000, 9));
                linha.replace(o + 13, 15, numero(40000000, 15));
                linha.replace(o + 28, 13, numero(120000 + 100 * i + j % 97, 13));
                linha[o + 53] = 'P';
            }
            texto += linha + "\r\n";
            if (f % 2 == 0) continue;
            mesesFerias += 2 * kEntradas;
            const QString fim = m == 12
                                    ? QStringLiteral("08/01/2009")
                                    : QStringLiteral("08/%1/2008").arg(m + 1, 2, 10, QChar(u'0'));
            preparo += QStringLiteral(
                           "insert into ZVCFER (CODEMP, CODCAD, ANOREF, SEQUEN, PERCAL, INIGOZ, "
                           "FINGOZ, INIABO, FINABO) values ('%1', '%2', '2007', '%3', '2008-%4', "
                           "'20/%4/2008', '%5', '00/00/0000', '00/00/0000');\n")
                           .arg(QLatin1String(empresa), QLatin1String(cadastro),
                                QLatin1String(numero(m, 4)), QLatin1String(mes), fim);
        }
        return texto;
    }

    int mesesFerias = 0;
};

// The group asked for. One at a time: a group's drive is the drive
// (ZV_DRIVE) while it lives.
Ambiente& ambiente(Arquivo arquivo, int linhas, bool alternadas) {
    static std::unique_ptr<Ambiente> a;
    if (!a || a->arquivo != arquivo || a->linhas != linhas || a->alternadas != alternadas) {
        a.reset();
        a = std::make_unique<Ambiente>(arquivo, linhas, alternadas);
    }
    return *a;
}

// The measured runs; skipped when a run wrote other rows than its lines make.
void converte(benchmark::State& state, Arquivo arquivo, bool alternadas) {
    Ambiente& a = ambiente(arquivo, static_cast<int>(state.range(1)), alternadas);
    const int escritas = a.converteEmBancosNovos(state, state.range(0) != 0);
    if (escritas < 0) return;
    int meses = 0;
    if (arquivo == Arquivo::Ferias)
        meses = a.mapas.SGDBZolvanD.select(QStringLiteral("select count(*) from ZVMMFR"))
                    .rows.value(0)
                    .value(0)
                    .toInt();
    if (escritas != a.movimento() || meses != a.meses()) {
        state.SkipWithError("unexpected number of rows");
        return;
    }
    bancada::relataLinhas(state, escritas + meses);
}

void KeyedInCompanyOrder(benchmark::State& state) {
    converte(state, Arquivo::Digitado, false);
}
void KeyedInAlternating(benchmark::State& state) {
    converte(state, Arquivo::Digitado, true);
}
void VacationCompanyOrder(benchmark::State& state) {
    converte(state, Arquivo::Ferias, false);
}
void VacationAlternating(benchmark::State& state) {
    converte(state, Arquivo::Ferias, true);
}

// 600 and 6 000 lines, forced writes on.
void argumentos(benchmark::internal::Benchmark* b) {
    b->ArgNames({"forced", "lines"});
    for (int n : {bench::tamanho(600, 68), bench::tamanho(6000, 136)})
        b->Args({1, n});
    b->Unit(benchmark::kMillisecond)->UseRealTime();
    // A size that runs for less than a second is run again, for steadier figures.
    if (!bench::pequeno()) b->MinTime(1.0);
}
BENCHMARK(KeyedInCompanyOrder)->Apply(argumentos);
BENCHMARK(KeyedInAlternating)->Apply(argumentos);
BENCHMARK(VacationCompanyOrder)->Apply(argumentos);
BENCHMARK(VacationAlternating)->Apply(argumentos);

}  // namespace

BENCHMARK_MAIN();
