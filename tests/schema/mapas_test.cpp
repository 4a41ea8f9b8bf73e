#include <gtest/gtest.h>

#include <QDir>

#include "platform/os/error.h"
#include "platform/sql/connection.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

TEST(MapFiles, SectionsHeadersCommentsAndQuotedValues) {
    // CRLF and LF endings are mixed on purpose. A lowercase section name and lowercase headers
    // come back uppercased. Unquoted values lose their surrounding blanks, while quotes keep
    // blanks and a pipe as data.
    const QString texto =
        "# selection\r\n"
        "[zvtcnv2]\r\n"
        "CODREG | descri | CODOPC\r\n"
        "  T041 |  Empresas | S \r\n"
        "\r\n"
        "[ZVTCNV3]\n"
        "CAMPID|CAMPDE|CAMPPA\n"
        "CODSIT|\" 1\"|\"a|b\"\n"
        "CODSIT| |01\n";
    const QList<schema::MapaSecao> s = schema::leMapas("a.map", texto);
    ASSERT_EQ(s.size(), 2);
    EXPECT_EQ(s[0].tabela, "ZVTCNV2");
    EXPECT_EQ(s[0].colunas, QStringList({"CODREG", "DESCRI", "CODOPC"}));
    ASSERT_EQ(s[0].linhas.size(), 1);
    // The number is the physical line in the file, counting the comment: "# selection" is 1, the
    // section is 2, the header is 3, the row is 4.
    EXPECT_EQ(s[0].linhas[0].numero, 4);
    EXPECT_EQ(s[0].linhas[0].valores, QStringList({"T041", "Empresas", "S"}));
    // The quoted " 1" keeps its leading blank, and the quoted "a|b" stays one value.
    EXPECT_EQ(s[1].linhas[0].valores, QStringList({"CODSIT", " 1", "a|b"}));
    // A value of blanks alone becomes the empty string.
    EXPECT_EQ(s[1].linhas[1].valores, QStringList({"CODSIT", "", "01"}));
}

// Each case gives the line the message must name. These are parse faults, so no database is
// involved.
TEST(MapFiles, AFaultyLineIsNamedWithItsFileAndNumber) {
    struct Caso {
        const char* texto;
        int linha;
    } casos[] = {
        {"# x\nT041|a\n", 2},                          // a row before any section
        {"[ZVTCNV2]\nCODREG|DESCRI\nT041\n", 3},       // fewer values than columns
        {"[ZVTCNV2]\nCODREG\n\nT041|a\n", 4},          // more values
        {"[ZVTCNV2]\nCODREG|DESCRI\nT041|\"ab\n", 3},  // quote without its end
    };
    // A case that parses without throwing is itself a failure. Only the message's prefix is
    // checked, not its wording after the colon.
    for (const Caso& c : casos) {
        try {
            schema::leMapas("b.map", c.texto);
            ADD_FAILURE() << c.texto;
        } catch (const Error& e) {
            EXPECT_TRUE(
                e.message().startsWith(QStringLiteral("Mapa b.map, linha %1:").arg(c.linha)))
                << e.message().toStdString();
        }
    }
}

// Each test gets a temporary drive with a new parameter database P.FDB, and `db` is connected to
// it before the test body runs.
class LoadMaps : public ::testing::Test {
  protected:
    void SetUp() override {
        schema::createDatabase(schema::Database::Parametros, drive.path("P.FDB"),
                               test::fastDatabase());
        db.setParameters(test::embeddedParameters(drive.path("P.FDB")));
        db.connect();
    }
    // Maps are written under mapas/, the folder the tests hand to `carregaMapas`.
    void mapa(const QString& nome, const QByteArray& texto) {
        drive.writeFile("mapas/" + nome, texto);
    }
    // Returns the result rows as string lists. An SQL NULL compares equal to a null `QString`.
    QList<QStringList> linhas(const QString& sql) { return db.select(sql).rows; }

    test::TempDrive drive;
    sql::Connection db;
};

TEST_F(LoadMaps, WritesEveryRowAndReplacesARowWhoseKeyExists) {
    mapa("a.map",
         "[ZVTCNV4]\nIDEREG|DESTAB|NOMTAB1|IDECHA1\nT041|Empresas|ZVTEMP|T041-CODEMP\n"
         "[ZVTCNV1]\nNOMCAM|TIPCAM|TAMCAM|INICAM|FINCAM|LOCCAM|NEWCAM|TABCNV\n"
         "T041-CODEMP|N|4|4|7|ZVTEMP|CODEMP|\n"
         "T041-NOMEMP|A|40|8|47|ZVTEMP|NOMEMP|\n");
    mapa("b.map", "[ZVTCNV3]\nCAMPID|CAMPDE|CAMPPA|OBSERV\nCODSIT|\" 1\"|01|Ativo\n");
    mapa("leia.txt", "not a map");
    EXPECT_EQ(schema::carregaMapas(db, drive.path("mapas")), 4);
    EXPECT_EQ(linhas("select NOMCAM, INICAM, FINCAM, NEWCAM, TABCNV from ZVTCNV1 order by NOMCAM"),
              (QList<QStringList>{{"T041-CODEMP", "4", "7", "CODEMP", QString()},
                                  {"T041-NOMEMP", "8", "47", "NOMEMP", QString()}}));
    // The quoted " 1" reaches the database with its leading blank.
    EXPECT_EQ(linhas("select CAMPID, CAMPDE, CAMPPA from ZVTCNV3"),
              (QList<QStringList>{{"CODSIT", " 1", "01"}}));

    // Loading again after an edit replaces the row and adds none.
    mapa("a.map",
         "[ZVTCNV4]\nIDEREG|DESTAB\nT041|Empresas novas\n"
         "[ZVTCNV1]\nNOMCAM|FINCAM\nT041-NOMEMP|50\n");
    // The second load writes a.map's 2 rows plus b.map's 1 again, giving 3. Columns missing from
    // the edited header keep their stored values: `NOMTAB1` stays ZVTEMP and the `FINCAM` of
    // T041-CODEMP stays 7.
    EXPECT_EQ(schema::carregaMapas(db, drive.path("mapas")), 3);
    EXPECT_EQ(linhas("select IDEREG, DESTAB, NOMTAB1 from ZVTCNV4"),
              (QList<QStringList>{{"T041", "Empresas novas", "ZVTEMP"}}));
    EXPECT_EQ(linhas("select FINCAM from ZVTCNV1 order by NOMCAM"),
              (QList<QStringList>{{"7"}, {"50"}}));
    EXPECT_EQ(linhas("select count(*) from ZVTCNV3"), (QList<QStringList>{{"1"}}));
}

// Each case is a z.map loaded beside a valid a.map. The expected messages show the checks: the
// table must be known, every header column must exist, the key column must be present, and a key
// must be non-empty, within length and unique. Uniqueness holds across sections of one file and
// across files.
TEST_F(LoadMaps, AFaultyRowWritesNothingAndIsNamed) {
    struct Caso {
        QByteArray texto;
        QString esperado;
    } casos[] = {
        {"[ZVTXXX]\nA\nb\n", "Mapa z.map, linha 1: tabela desconhecida ZVTXXX"},
        {"[ZVTCNV2]\nCODREG|NOPE\nT01|x\n",
         "Mapa z.map, linha 2: coluna NOPE não existe em ZVTCNV2"},
        {"[ZVTCNV2]\nDESCRI\nx\n", "Mapa z.map, linha 2: falta a coluna-chave CODREG de ZVTCNV2"},
        {"[ZVTCNV2]\nCODREG|CODOPC\nT01|S\nT0123456|S\n",
         "Mapa z.map, linha 4: CODREG tem mais de 6 caracteres: \"T0123456\""},
        {"[ZVTCNV2]\nCODREG|CODOPC\n|S\n", "Mapa z.map, linha 3: chave CODREG vazia"},
        // A key given twice: the database would keep the later row.
        {"[ZVTCNV2]\nCODREG|CODOPC\nT01|S\nT02|S\nT01|N\n",
         "Mapa z.map, linha 5: chave CODREG \"T01\" repetida (linha 3)"},
        {"[ZVTCNV2]\nCODREG|CODOPC\nT01|S\n[zvtcnv2]\nDESCRI|CODREG\nx|T01\n",
         "Mapa z.map, linha 6: chave CODREG \"T01\" repetida (linha 3)"},
        {"[ZVTCNV2]\nCODREG|CODOPC\nC08|N\n",
         "Mapa z.map, linha 3: chave CODREG \"C08\" repetida (a.map, linha 3)"},
        // Firebird matches a key without its trailing blanks, and NULL with NULL.
        {"[ZVTCNV3]\nCAMPID|CAMPDE|CAMPPA\nCODSIT|\"1 \"|01\nCODSIT|1|02\n",
         "Mapa z.map, linha 4: chave CAMPID \"CODSIT\", CAMPDE \"1\" repetida (linha 3)"},
        {"[ZVTCNV3]\nCAMPID|CAMPDE|CAMPPA\nCODSIT||01\nCODSIT|\" 1\"|02\nCODSIT| |03\n",
         "Mapa z.map, linha 5: chave CAMPID \"CODSIT\", CAMPDE \"\" repetida (linha 3)"},
    };
    // a.map is written once and stays in the folder for every case, so its C08 row always takes
    // part in the load.
    mapa("a.map", "[ZVTCNV2]\nCODREG|CODOPC\nC08|S\n");
    for (const Caso& c : casos) {
        mapa("z.map", c.texto);
        try {
            schema::carregaMapas(db, drive.path("mapas"));
            ADD_FAILURE() << c.texto.toStdString();
        } catch (const Error& e) {
            EXPECT_EQ(e.message(), c.esperado);
        }
        // Both tables stay empty, so even a.map's valid row is not written when z.map fails: the
        // load is all or nothing over the whole folder.
        EXPECT_EQ(linhas("select count(*) from ZVTCNV2"), (QList<QStringList>{{"0"}}));
        EXPECT_EQ(linhas("select count(*) from ZVTCNV3"), (QList<QStringList>{{"0"}}));
    }
}

// Loads the sample maps and checks the returned count against the rows actually in the four
// tables.
TEST_F(LoadMaps, TheSampleWorkGroupsMapsLoad) {
    const QDir dir(ZV_SAMPLES "/mapas");
    ASSERT_TRUE(dir.exists());
    const int n = schema::carregaMapas(db, dir.path());
    EXPECT_EQ(linhas("select count(*) from ZVTCNV1")[0][0].toInt() +
                  linhas("select count(*) from ZVTCNV2")[0][0].toInt() +
                  linhas("select count(*) from ZVTCNV3")[0][0].toInt() +
                  linhas("select count(*) from ZVTCNV4")[0][0].toInt(),
              n);
    // Every layout a selected record needs is there.
    const QList<QStringList> semLeiaute = linhas(
        "select CODREG from ZVTCNV2 s where CODOPC = 'S' and CODREG not starting with '$' "
        "and not exists (select 1 from ZVTCNV4 l where upper(l.IDEREG) starting with "
        "upper(s.CODREG))");
    // Every selected record (`CODOPC` 'S', `CODREG` not starting with '$') must have a `ZVTCNV4`
    // row whose `IDEREG` starts with its `CODREG`, case-insensitively.
    EXPECT_TRUE(semLeiaute.isEmpty()) << semLeiaute.size();
}

// Rows of a data database's own tables, in the same format: the sample work
// group's kinds of payroll. Tables of the parameter database are unknown
// there, and a data table is unknown to the maps.
TEST(LoadRows, TheSampleKindsOfPayrollLoadIntoADataDatabase) {
    test::TempDrive drive;
    // The database made here is the data kind, not the parameter one.
    schema::createDatabase(schema::Database::Dados, drive.path("D.FDB"), test::fastDatabase());
    sql::Connection db;
    db.setParameters(test::embeddedParameters(drive.path("D.FDB")));
    db.connect();
    // The sample folder yields 4 rows. Loading it again also returns 4, and the table still holds
    // only those 4.
    EXPECT_EQ(schema::carregaLinhas(db, ZV_SAMPLES "/dados", schema::Database::Dados), 4);
    // Loaded again, the rows are replaced, not doubled.
    EXPECT_EQ(schema::carregaLinhas(db, ZV_SAMPLES "/dados", schema::Database::Dados), 4);
    EXPECT_EQ(db.select("select CODFOL, MESREF, DESCRI, CLAFOL from ZVTFOL order by 1, 2").rows,
              (QList<QStringList>{{"01", "00", "Folha Mensal", QString()},
                                  {"41", "00", "Adiantamento", QString()},
                                  {"42", "00", "Segundo Adiantamento", QString()},
                                  {"90", "00", "Rescisão", QString()}}));

    // A kind of payroll given twice is named, and nothing is written.
    drive.writeFile("d2/b.map", "[ZVTFOL]\nCODFOL|MESREF|DESCRI\n60|00|x\n60|01|y\n60|00|z\n");
    try {
        schema::carregaLinhas(db, drive.path("d2"), schema::Database::Dados);
        ADD_FAILURE() << "a key given twice was loaded";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(),
                  "Mapa b.map, linha 5: chave CODFOL \"60\", MESREF \"00\" repetida (linha 3)");
    }
    // Not even the distinct 60/01 row was written.
    EXPECT_EQ(db.select("select count(*) from ZVTFOL where CODFOL = '60'").rows,
              (QList<QStringList>{{"0"}}));

    drive.writeFile("p/a.map", "[ZVTCNV2]\nCODREG|CODOPC\nC08|S\n");
    drive.writeFile("d/a.map", "[ZVTFOL]\nCODFOL|MESREF\n60|00\n");
    for (const auto& [pasta, qual] :
         {std::pair{"p", schema::Database::Dados}, std::pair{"d", schema::Database::Parametros}}) {
        try {
            schema::carregaLinhas(db, drive.path(pasta), qual);
            ADD_FAILURE() << pasta;
        } catch (const Error& e) {
            EXPECT_TRUE(e.message().startsWith("Mapa a.map, linha 1: tabela desconhecida"))
                << e.message().toStdString();
        }
    }
}

}  // namespace
}  // namespace zv
