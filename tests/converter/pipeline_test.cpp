/*
 * Tests FieldPipeline against a parameter database that is copied for each test and filled with
 * map rows through SQL. PipelineTest checks how Captura reads a mapped field from e.Linha_Atual:
 * cut at the line's end, trimmed, narrowed and translated through ZVTCNV3. FieldLoopTest adds a
 * table ZVTTST and a RecordingFamily writer to follow the loop Seleciona_Campos then
 * Processa_zvtcnv1x, step by step. The pipeline and the tests share the RunState e, which the
 * tests set before each call and read after it. Map rows must be inserted before the selections
 * that read them.
 */
#include <gtest/gtest.h>

#include "converter/engine/pipeline.h"
#include "database/zvddad.h"
#include "general/xxuger.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// One ZVTCNV1 row, each member bound to the column of the same name; positions stay text so a
// malformed one such as "1A" can be stored.
struct MapRow {
    const char* nomcam;
    const char* tipcam;
    const char* tamcam;
    const char* inicam;
    const char* loccam;
    const char* newcam;
    const char* tabcnv;
};

// The conversion maps in a parameter database of their own.
class PipelineTest : public ::testing::Test {
  protected:
    // One new parameter database for the suite; each test works on a copy.
    static void SetUpTestSuite() { test::ParametrosModelo::cria(); }
    // Runs after every test's copy has been made and used.
    static void TearDownTestSuite() { test::ParametrosModelo::apaga(); }

    // A fatal failure of the copy stops SetUp before connect, and gtest then skips the test body.
    void SetUp() override {
        const QString path = drive.path("ZolvanP.FDB");
        ASSERT_TRUE(test::ParametrosModelo::copia(path));
        m.SGDBZolvanP.setParameters(test::embeddedParameters(path));
        m.SGDBZolvanP.connect();
    }

    // Rows are inserted as given; an empty tabcnv means no translation group, as the T01-CORTE
    // case shows.
    void mapa(std::initializer_list<MapRow> rows) {
        for (const MapRow& r : rows)
            m.SGDBZolvanP.execute(
                "insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM, TABCNV) "
                "values (:n, :t, :s, :i, :l, :c, :g)",
                {{"n", r.nomcam},
                 {"t", r.tipcam},
                 {"s", r.tamcam},
                 {"i", r.inicam},
                 {"l", r.loccam},
                 {"c", r.newcam},
                 {"g", r.tabcnv}});
    }

    // Rows are (group, from, to); a group may hold several rows, such as the two SITUAC ones
    // below.
    void dePara(std::initializer_list<std::array<const char*, 3>> rows) {
        for (const auto& [id, de, para] : rows)
            m.SGDBZolvanP.execute(
                "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values (:i, :d, :p)",
                {{"i", id}, {"d", de}, {"p", para}});
    }

    test::TempDrive drive;
    TZvmdad m;
    RunState e;
    // Declared after e and m, so both exist when the pipeline binds to them.
    FieldPipeline p{e, m};
};

TEST_F(PipelineTest, CapturaCutsTranslatesTrimsAndNarrows) {
    mapa({
        {"T01-CORTE", "X", "5", "10", "ZVTAAA", "CORTE", ""},
        {"T01-LONGE", "X", "5", "40", "ZVTAAA", "LONGE", "SITUAC"},
        {"T01-BRANCO", "X", "5", "1", "ZVTAAA", "BRANCO", ""},
        {"T01-NUM", "9", "8", "1", "ZVTAAA", "NUM", ""},
        {"T01-SNUM", "S9", "8", "1", "ZVTAAA", "SNUM", ""},
        {"T01-TXT", "X", "8", "1", "ZVTAAA", "TXT", ""},
        {"T01-NUMCEP", "9", "8", "1", "ZVTAAA", "NUMCEP", ""},
        {"T01-ENTR11", "9", "8", "1", "ZVTAAA", "ENTR11", ""},
        {"T01-CODEMP", "9", "4", "1", "ZVTAAA", "CODEMP", "CODEMP"},
        {"T01-CODCAD", "9", "4", "1", "ZVTAAA", "CODCAD", "CODCAD"},
        {"T01-CAUDEM", "X", "2", "1", "ZVTAAA", "CAUDEM", "CAUDEM"},
        {"T01-SIT", "X", "8", "1", "ZVTAAA", "SITUAC", "SITUAC"},
    });
    // The map row names only CAUDEM; RgTabCAUDEM 0 picks group CAUDEM1 and 1 picks CAUDEM2, as the
    // two CAUDEM cases show.
    dePara({{"CODEMP", "0012", "0099"},
            {"CODCAD", "0012", "0077"},
            {"CAUDEM1", "01", "M1"},
            {"CAUDEM2", "01", "M2"},
            {"SITUAC", "ativo", "1"},
            {"SITUAC", "0001", "X"}});
    // Loads the translation rows, so it must follow the dePara inserts.
    m.Seleciona2_zvtcnv3(QString());

    // largura 0 leaves the value unnarrowed; bruto is the raw cut before trim, translation and
    // narrowing, and lido the final value.
    struct Case {
        QString linha;
        QString nome;
        int largura;
        int caudem;
        QString lido;
        QString bruto;
        bool traduzido;
    } cases[] = {
        // From column 10, five long, on a line of 12: the line's end cuts it.
        {"123456789ABC", "T01-CORTE", 0, 0, "ABC", "ABC", false},
        {"123456789ABC", "t01-corte", 0, 0, "ABC", "ABC", false},  // any case of the name
        // The field begins beyond the line: empty, and nothing is looked up.
        {QString(35, 'x'), "T01-LONGE", 0, 0, "", "", false},
        {"ABC  xyz", "T01-BRANCO", 0, 0, "ABC", "ABC  ", false},
        // Narrower target: numbers keep their last digits, texts their first.
        {"00012345", "T01-NUM", 4, 0, "2345", "00012345", false},
        {"00012345", "T01-SNUM", 4, 0, "2345", "00012345", false},
        {"00012345", "T01-TXT", 4, 0, "0001", "00012345", false},
        {"00012345", "T01-NUM", 8, 0, "00012345", "00012345", false},
        // Postal codes and the schedule's entries are never cut.
        {"12345678", "T01-NUMCEP", 4, 0, "12345678", "12345678", false},
        {"12345678", "T01-ENTR11", 4, 0, "12345678", "12345678", false},
        // Company and employee codes wait for the key routines.
        {"0012", "T01-CODEMP", 0, 0, "0012", "0012", false},
        {"0012", "T01-CODCAD", 0, 0, "0012", "0012", false},
        // The dismissal cause follows the model chosen in the settings.
        {"01", "T01-CAUDEM", 0, 0, "M1", "01", true},
        {"01", "T01-CAUDEM", 0, 1, "M2", "01", true},
        // Without regard to case, and without the trailing blanks.
        {"ATIVO   ", "T01-SIT", 0, 0, "1", "ATIVO   ", true},
        {"0001", "T01-SIT", 2, 0, "X", "0001", true},  // translated, then cut
        {"inativo", "T01-SIT", 0, 0, "inativo", "inativo", false},
        {"anything", "T01-NADA", 0, 0, "", "", false},  // no such map row
    };
    // Trace of T01-SIT on "0001" with largura 2: the cut is "0001", it matches SITUAC "0001" and
    // becomes "X", and narrowing leaves "X". T01-NUM on "00012345" with largura 4 keeps "2345".
    for (const Case& c : cases) {
        e.Linha_Atual = c.linha;
        e.controles.RgTabCAUDEM = c.caudem;
        // Reset before each case so a hit from an earlier case cannot pass this case's check.
        e.DePara_Encontrado = false;
        const QString result = p.Captura(c.nome, c.largura);
        // Names the case in any failure message.
        const std::string what = (c.nome + " on " + c.linha).toStdString();
        EXPECT_EQ(result, c.lido) << what;
        EXPECT_EQ(e.Campo_Lido, c.lido) << what;
        EXPECT_EQ(e.Campo_Bruto, c.bruto) << what;
        EXPECT_EQ(e.DePara_Encontrado, c.traduzido) << what;
    }
    // The key routines translate company codes themselves, once zero-filled.
    EXPECT_EQ(p.Converte_DePara("CODEMP", "0012"), "0099");
    EXPECT_EQ(p.Converte_DePara("CAUDEM", "01"), "M1");
    // The last case left RgTabCAUDEM at 0, so the group just used is CAUDEM1.
    EXPECT_EQ(p.Grupo_DePara(), "CAUDEM1");
    // With no row for 0013 the code comes back unchanged and nothing is marked as found.
    EXPECT_EQ(p.Converte_DePara("CODEMP", "0013"), "0013");
    EXPECT_FALSE(e.DePara_Encontrado);

    // A field beyond the line's end is not looked up at all.
    e.Linha_Atual = QString(35, 'x');
    p.Captura("T01-LONGE", 0);
    // Still the group of the call at 137, so T01-LONGE's SITUAC group was not consulted.
    EXPECT_EQ(p.Grupo_DePara(), "CODEMP");
}

TEST_F(PipelineTest, ABadPositionInTheMapEndsTheRun) {
    mapa({{"T01-RUIM", "X", "5", "1A", "ZVTAAA", "RUIM", ""}});
    e.Linha_Atual = "12345";
    // "1A" is not a number, so Captura throws ConversionError rather than guessing a column.
    EXPECT_THROW(p.Captura("T01-RUIM", 0), ConversionError);
}

// A writer family that records each step and writes into a table of its own.
class RecordingFamily : public WriterFamily {
  public:
    // A null view makes the family only record steps: Acessa opens nothing and Grava never posts.
    RecordingFamily(FieldPipeline& pipeline, View* visao) : WriterFamily(pipeline), visao_(visao) {}

    // Finds the row by Valor_Chave1 and edits it, or inserts it with that key; a second pass with
    // the same key edits the same row.
    void Acessa_Arquivo(const QString& tabela) override {
        passos << "Acessa " + tabela;
        if (!visao_) return;
        visao_->abre();
        if (visao_->data().locate("CODIGO", {e_.Valor_Chave1})) {
            visao_->data().edit();
        } else {
            visao_->data().insert();
            visao_->setText("CODIGO", e_.Valor_Chave1);
        }
    }
    // Records the map row's name before the base class reads the field.
    void Captura_Campo_Registro(const QString& tabela) override {
        passos << "Captura " + tabela + " " + p_.mapaNomcam();
        WriterFamily::Captura_Campo_Registro(tabela);
    }
    // Does not call the base class; setting Campo_Tratado for ESPECI makes the loop skip Recebe
    // for it, as the expected steps show.
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override {
        passos << "Analisar " + tabela + " " + campo;
        if (campo == "ESPECI") e_.Campo_Tratado = true;  // written by its own rule
    }
    void Recebe_Campo_Registro(const QString& tabela) override {
        passos << "Recebe " + tabela + " " + e_.Campo_Convertido;
        WriterFamily::Recebe_Campo_Registro(tabela);
    }
    // Posts only when the view holds a change, so a pass that changes nothing writes and counts
    // nothing.
    void Grava_Arquivo(const QString& tabela) override {
        const bool modificado = visao_ && visao_->data().modified();
        passos << "Grava " + tabela + (modificado ? " modificado" : "");
        if (modificado) postaConta(*visao_, [this] { visao_->data().post(); });
    }
    // Every table name gets the same view.
    View* visaoDaTabela(const QString&) override { return visao_; }

    QStringList passos;

  private:
    View* visao_;
};

class FieldLoopTest : public PipelineTest {
  protected:
    void SetUp() override {
        PipelineTest::SetUp();
        // NUMCEP holds 5 characters, narrower than its map row's 9.
        m.SGDBZolvanP.execute(
            "create table ZVTTST (CODIGO varchar(4) not null primary key, NOME varchar(10), "
            "ESPECI varchar(2), ZERDEM varchar(8), VALOR varchar(12), NUMCEP varchar(5))");
        ViewDef def;
        def.name = "zvttst";
        def.table = "ZVTTST";
        def.command = "select * from ZVTTST order by CODIGO";
        def.fields = {{"CODIGO", 4, true}, {"NOME", 10},  {"ESPECI", 2},
                      {"ZERDEM", 8},       {"VALOR", 12}, {"NUMCEP", 5}};
        def.index = def.keys = {"CODIGO"};
        // Built on the parameter connection, so the view sees the table created above.
        tabela = &modulo.addView(def);

        // T01-CODIGO is the layout's IDECHA1 and is left out of the loop; VALOR and FALTA are
        // under the alternative name ZVTTSX; T02-NOME has another prefix.
        mapa({
            {"T01-CODIGO", "9", "4", "1", "ZVTTST", "CODIGO", ""},  // the key: not a field
            {"T01-NOME", "X", "10", "5", "ZVTTST", "NOME", ""},
            {"T01-ESPECI", "X", "2", "15", "ZVTTST", "ESPECI", ""},
            {"T01-ZERDEM", "9", "8", "17", "ZVTTST", "ZERDEM", ""},
            {"T01-VALOR", "9", "6", "25", "ZVTTSX", "VALOR", ""},  // the alternative name
            // Never cut by the capture: wider than the field it is written into.
            {"T01-NUMCEP", "X", "9", "31", "ZVTTST", "NUMCEP", ""},
            {"T01-VAZIO", "X", "2", "1", "ZVTTST", "", ""},  // no target field
            {"T01-OUTRA", "X", "2", "1", "ZVTOUT", "OUTRA", ""},
            {"T01-FALTA", "X", "2", "1", "ZVTTSX", "FALTA", ""},  // no such column
            {"T02-NOME", "X", "10", "5", "ZVTTST", "NOME", ""},
        });
        m.abre_zvtcnv1();
        m.abre_zvtcnv1X();
        // Type T uses the first family slot; the other two are empty here.
        p.setFamilias(&familia, nullptr, nullptr);
        // Records the running count each time it is shown.
        p.Mostra_RegInc = [this](int n) { mostrados << n; };

        e.Tipo_Arquivo = "T";
        e.Leiaute_Registro.CODREG = "T01";
        // Names the key field that the field loop skips.
        e.Leiaute_Registro.IDECHA1 = "T01-CODIGO";
        e.Valor_Chave1 = "0001";
    }

    // Columns: 1-4 code, 5-14 name, 15-16 "ZZ", 17-24 ZERDEM, 25-30 VALOR, 31-39 the postal code,
    // matching the map's INICAM values.
    QString linha(const QString& nome, const QString& zerdem, const QString& valor) {
        return "0001" + nome.leftJustified(10) + "ZZ" + zerdem.leftJustified(8) +
               valor.leftJustified(6) + "12345-678";
    }
    QStringList linhaDaTabela() {
        tabela->data().locate("CODIGO", {"0001"});
        return {tabela->text("NOME"), tabela->text("ZERDEM"), tabela->text("VALOR"),
                tabela->text("NUMCEP")};
    }

    DataModule modulo{&m.SGDBZolvanP};
    View* tabela = nullptr;
    RecordingFamily familia{p, nullptr};
    QList<int> mostrados;
};

TEST_F(FieldLoopTest, FiveStepsInOrderWithTheAlternativeNameFeedingTheSameRow) {
    RecordingFamily gravando(p, tabela);
    p.setFamilias(&gravando, nullptr, nullptr);
    p.Seleciona_Campos();
    e.Linha_Atual = linha("JOSE", "20070101", "001234");
    // The steps show the ZVTTST rows first, in name order, then the ZVTTSX rows (VALOR), all
    // written into the one view; T01-FALTA never reaches Captura.
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");

    EXPECT_EQ(gravando.passos, QStringList({
                                   "Acessa ZVTTST",
                                   "Captura ZVTTST T01-ESPECI",
                                   "Analisar ZVTTST ESPECI",
                                   "Captura ZVTTST T01-NOME",
                                   "Analisar ZVTTST NOME",
                                   "Recebe ZVTTST JOSE",
                                   "Captura ZVTTST T01-NUMCEP",
                                   "Analisar ZVTTST NUMCEP",
                                   "Recebe ZVTTST 12345-678",
                                   "Captura ZVTTST T01-ZERDEM",
                                   "Analisar ZVTTST ZERDEM",
                                   "Recebe ZVTTST 20070101",
                                   "Captura ZVTTST T01-VALOR",
                                   "Analisar ZVTTST VALOR",
                                   "Recebe ZVTTST 001234",
                                   "Grava ZVTTST modificado",
                               }));
    // The postal code "12345-678" is cut to the column's 5 characters when written.
    EXPECT_EQ(linhaDaTabela(), QStringList({"JOSE", "20070101", "001234", "12345"}));
    EXPECT_EQ(m.SGDBZolvanP.select("select NOME from ZVTTST").rows.size(), 1);
    EXPECT_EQ(e.Total_Incluidos, 1);

    // The same line again changes no field (the postal code compares as its
    // field holds it): the row is not posted.
    gravando.passos.clear();
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");
    // No field changed, so Grava reports no modification.
    EXPECT_EQ(gravando.passos.last(), "Grava ZVTTST");
    EXPECT_EQ(e.Total_Incluidos, 1);

    // One field differs: only it is written, and the row is posted.
    e.Linha_Atual = linha("MARIA", "20070101", "001234");
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");
    EXPECT_EQ(linhaDaTabela(), QStringList({"MARIA", "20070101", "001234", "12345"}));
    EXPECT_EQ(e.Total_Incluidos, 2);
    // Shown once per counted post, with the running total.
    EXPECT_EQ(mostrados, QList<int>({1, 2}));
}

// A map row whose target the table does not have is skipped, and reported
// once per run; the other fields of the record are written.
TEST_F(FieldLoopTest, AMapRowNamingNoColumnIsReportedOncePerRunAndSkipped) {
    RecordingFamily gravando(p, tabela);
    p.setFamilias(&gravando, nullptr, nullptr);
    QStringList erros;
    // Collects each message sent to the error file.
    p.Grava_ArqErr = [&](const QString& mensagem) { erros << mensagem; };
    p.Seleciona_Campos();
    e.Linha_Atual = linha("JOSE", "20070101", "001234");
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");
    const QString erro =
        "Mapa de campos T01-FALTA: a tabela ZVTTST não tem o campo FALTA; "
        "campo ignorado";
    // Two passes, one message: the report is remembered for the run.
    EXPECT_EQ(erros, QStringList({erro}));
    EXPECT_FALSE(gravando.passos.contains("Captura ZVTTST T01-FALTA"));
    EXPECT_EQ(linhaDaTabela(), QStringList({"JOSE", "20070101", "001234", "12345"}));

    // Clears what the run remembered, so the same row is reported again.
    p.iniciaExecucao();  // the next run tells it again
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");
    EXPECT_EQ(erros, QStringList({erro, erro}));
}

// A post the database refuses is reported and undone, and not counted.
TEST_F(FieldLoopTest, ARefusedPostIsNotCounted) {
    // The second key, 0002, with the same NOME makes the database refuse its post.
    m.SGDBZolvanP.execute("create unique index UX_ZVTTST_NOME on ZVTTST (NOME)");
    RecordingFamily gravando(p, tabela);
    p.setFamilias(&gravando, nullptr, nullptr);
    // Collects the refused posts while it exists.
    ds::FailureReceiver recusadas;
    p.Seleciona_Campos();
    e.Linha_Atual = linha("JOSE", "20070101", "001234");
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");
    e.Valor_Chave1 = "0002";  // another row with the same unique name
    p.Processa_zvtcnv1x("ZVTTST", "ZVTTSX");

    const QList<ds::Failure>& recusas = recusadas.received();
    ASSERT_EQ(recusas.size(), 1);
    EXPECT_EQ(recusas[0].table, "ZVTTST");
    EXPECT_EQ(e.Total_Incluidos, 1);
    EXPECT_EQ(mostrados, QList<int>({1}));
    EXPECT_EQ(m.SGDBZolvanP.select("select CODIGO from ZVTTST").rows.size(), 1);
}

TEST_F(FieldLoopTest, TheRecordsFieldsAreTheNamesOfItsPrefixFollowedByALetter) {
    p.Seleciona_Campos();
    // For T01 the prefix is CODREG followed by "-".
    EXPECT_EQ(e.Prefixo_Campos, "T01-");
    EXPECT_EQ(e.Prefixo_Anterior, "T01-");
    QStringList nomes;
    for (m.zvtcnv1X.data().first(); !m.zvtcnv1X.data().eof(); m.zvtcnv1X.data().next())
        nomes << m.zvtcnv1X.text("NOMCAM");
    // Only rows with the T01- prefix, so T02-NOME is left out.
    EXPECT_EQ(nomes, QStringList({"T01-CODIGO", "T01-ESPECI", "T01-FALTA", "T01-NOME", "T01-NUMCEP",
                                  "T01-OUTRA", "T01-VALOR", "T01-VAZIO", "T01-ZERDEM"}));

    // The company record is keyed by its sequence, the others by the sub-code.
    e.Leiaute_Registro.CODREG = "T04";
    e.Sequencia = "2";
    e.SubCodigo_Registro = "9";
    p.Seleciona_Campos();
    // T04 adds Sequencia: "T04" + "2" + "-". T12 below adds the sub-code instead, giving "T129-".
    EXPECT_EQ(e.Prefixo_Campos, "T042-");
    e.Leiaute_Registro.CODREG = "T12";
    p.Seleciona_Campos();
    EXPECT_EQ(e.Prefixo_Anterior, "T129-");
}

TEST_F(FieldLoopTest, ValidFieldsLeaveOutTheLayoutsKeys) {
    p.Seleciona_Campos();
    e.Leiaute_Registro.IDEPER = "T01-NOME";
    QStringList validos;
    for (m.zvtcnv1X.data().first(); !m.zvtcnv1X.data().eof(); m.zvtcnv1X.data().next())
        if (p.Campo_Valido()) validos << m.zvtcnv1X.text("NOMCAM");
    EXPECT_EQ(validos, QStringList({"T01-ESPECI", "T01-FALTA", "T01-NUMCEP", "T01-OUTRA",
                                    "T01-VALOR", "T01-ZERDEM"}));
}

TEST_F(FieldLoopTest, TheFileKindChoosesTheFamily) {
    RecordingFamily cadastro(p, nullptr), movimento(p, nullptr);
    p.setFamilias(&familia, &cadastro, &movimento);
    p.Seleciona_Campos();
    e.Linha_Atual = linha("JOSE", "", "");
    // T goes to familia, C to cadastro, D and M both to movimento, and X to none, as the
    // expectations below show.
    for (const char* tipo : {"T", "C", "D", "M", "X"}) {
        e.Tipo_Arquivo = tipo;
        p.Processa_zvtcnv1x("ZVTOUT", "");
    }
    // An empty first name processes nothing, even with an alternative name given.
    p.Processa_zvtcnv1x("", "ZVTOUT");  // no table: nothing at all
    // "00" is columns 1-2 of the line, T01-OUTRA's position.
    const QStringList umaVez = {"Acessa ZVTOUT", "Captura ZVTOUT T01-OUTRA",
                                "Analisar ZVTOUT OUTRA", "Recebe ZVTOUT 00", "Grava ZVTOUT"};
    EXPECT_EQ(familia.passos, umaVez);
    EXPECT_EQ(cadastro.passos, umaVez);
    EXPECT_EQ(movimento.passos, umaVez + umaVez);
}

}  // namespace
}  // namespace zv
