// The field loop of a record over a field map of realistic size (20 records
// of 20 fields) and a translation table of 5000 rows: each field's map row
// and translation are found on the views' indexes, so the time per field
// must stay flat as the tables grow, and no view is read again per line.
#include <benchmark/benchmark.h>

#include "benchmarks/tamanho.h"
#include "converter/engine/pipeline.h"
#include "database/zvddad.h"
#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace {

constexpr int kRegistros = 20;
constexpr int kCampos = 20;

// Captures every field and writes nothing: what is measured is the pipeline.
class SemGravacao : public zv::WriterFamily {
  public:
    using WriterFamily::WriterFamily;
    void Acessa_Arquivo(const QString&) override {}
    void Analisar_Campo_Registro(const QString&, const QString&) override {}
    void Grava_Arquivo(const QString&) override {}
    zv::View* visaoDaTabela(const QString&) override { return nullptr; }
};

void FieldLoopOfARecord(benchmark::State& state) {
    const int traducoes = static_cast<int>(state.range(0));
    zv::test::TempDrive drive;
    const QString path = drive.path("ZolvanP.FDB");
    zv::schema::createDatabase(zv::schema::Database::Parametros, path, zv::test::fastDatabase());
    zv::TZvmdad m;
    m.SGDBZolvanP.setParameters(zv::test::embeddedParameters(path));
    m.SGDBZolvanP.connect();
    // Field j of record i: columns 5j+1 to 5j+5; every fourth one translated
    // in one of ten groups.
    m.SGDBZolvanP.executeScript(
        QStringLiteral(
            "SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN "
            "WHILE (I < %1) DO BEGIN J = 0; WHILE (J < %2) DO BEGIN "
            "INSERT INTO ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM, TABCNV) "
            "VALUES ('T' || LPAD(:I, 2, '0') || '-F' || LPAD(:J, 3, '0'), '9', '5', "
            ":J * 5 + 1, 'ZVTAAA', 'F' || LPAD(:J, 3, '0'), "
            "IIF(MOD(:J, 4) = 0, 'GRUPO' || MOD(:J, 10), NULL)); "
            "J = J + 1; END I = I + 1; END END^")
            .arg(kRegistros)
            .arg(kCampos));
    m.SGDBZolvanP.executeScript(
        QStringLiteral("SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN "
                       "WHILE (I < %1) DO BEGIN "
                       "INSERT INTO ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) VALUES ('GRUPO' || "
                       "MOD(:I, 10), LPAD(:I / 10, 5, '0'), 'P' || :I); "
                       "I = I + 1; END END^")
            .arg(traducoes));
    m.abre_zvtcnv1();
    m.abre_zvtcnv1X();
    m.Seleciona2_zvtcnv3(QString());

    zv::RunState e;
    e.Tipo_Arquivo = "T";
    zv::FieldPipeline p(e, m);
    SemGravacao familia(p);
    p.setFamilias(&familia, nullptr, nullptr);
    QString linha;
    for (int j = 0; j < kCampos; ++j)
        linha += QString::number(j * 37 % 1000).rightJustified(5, '0');
    e.Linha_Atual = linha;

    const int kLinhas = zv::bench::tamanho(1000, 100);
    for (auto _ : state) {
        // Runs of ten lines of one record, as an export file has them.
        for (int n = 0; n < kLinhas; ++n) {
            e.Leiaute_Registro.CODREG =
                "T" + QString::number(n / 10 % kRegistros).rightJustified(2, '0');
            p.Seleciona_Campos();
            p.Processa_zvtcnv1x("ZVTAAA", "");
        }
        benchmark::DoNotOptimize(e.Campo_Convertido);
    }
    if (e.Campo_Convertido.isEmpty()) state.SkipWithError("the last field was not captured");
    state.SetItemsProcessed(state.iterations() * kLinhas * kCampos);
}
BENCHMARK(FieldLoopOfARecord)
    ->Arg(zv::bench::tamanho(1000, 100))
    ->Arg(zv::bench::tamanho(5000, 500))
    ->Arg(zv::bench::tamanho(50000, 1000))
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
