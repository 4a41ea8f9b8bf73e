#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "converter/engine/traducao.h"
#include "general/messages.h"
#include "platform/os/textfile.h"
#include "tests/converter/parametros.h"

namespace zv {
namespace traducao {
void PrintTo(const Linha& l, std::ostream* os) {
    *os << '[' << l.grupo.toStdString() << '|' << l.de.toStdString() << '|' << l.para.toStdString()
        << '|' << l.descricao.toStdString() << ']';
}
}  // namespace traducao

namespace {

using traducao::Linha;

TEST(ArquivoTraducao, FieldsAreCutFromTheirColumnsWithoutTrailingBlanks) {
    struct Caso {
        QString linha;
        Linha esperada;
    };
    const Caso casos[] = {
        {"CODVER    0101      1101      SALARIO BASE                  resto de ZvVer",
         {"CODVER", "0101", "1101", "SALARIO BASE"}},
        // 24 characters: the new value and no description.
        {"CODVER    0102      0000", {"CODVER", "0102", "0000", ""}},
        // 25 characters: columns 21 to 25 are the new value.
        {"CODVER    0103      12345", {"CODVER", "0103", "12345", ""}},
        // Leading blanks stay; a line shorter than the old value's column.
        {"  TAB     ", {"  TAB", "", "", ""}},
        {"CODVER     010      ____      X", {"CODVER", " 010", "____", "X"}},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(traducao::leLinha(c.linha), c.esperada) << c.linha.toStdString();
    EXPECT_TRUE(traducao::semValor("____"));
    EXPECT_TRUE(traducao::semValor("_1"));
    EXPECT_FALSE(traducao::semValor("_"));
    EXPECT_FALSE(traducao::semValor("1_"));
    EXPECT_FALSE(traducao::linhaDados(""));
    EXPECT_FALSE(traducao::linhaDados("*CODVER    0101"));
    EXPECT_TRUE(traducao::linhaDados(" *"));
}

TEST(ArquivoTraducao, AnExportedFileHasTwoCommentsThenFixedColumns) {
    const QStringList texto = traducao::montaArquivo(
        {{"CODVER", "0101", "1101", "HORAS EXTRAS 50%"}, {"TABSAL", "", "", ""}});
    ASSERT_EQ(texto.size(), 4);
    EXPECT_EQ(texto[0], "*IDENTI  DE        PARA      DESCRICAO");
    EXPECT_EQ(texto[1], "*----------------------------------------------------------");
    EXPECT_EQ(texto[1].size(), 59);
    EXPECT_EQ(texto[2], "CODVER    0101      1101      HORAS EXTRAS 50%");
    EXPECT_EQ(texto[2].mid(0, 6), "CODVER");
    EXPECT_EQ(texto[2].mid(10, 4), "0101");
    EXPECT_EQ(texto[2].mid(20, 4), "1101");
    EXPECT_EQ(texto[2].mid(30), "HORAS EXTRAS 50%");
    EXPECT_EQ(texto[3], "TABSAL                        ");
}

// The fixture file: a lower-case group, the pay items in two runs split by
// another group, "____" values, comments, an empty line and a line without a
// group; the pay items 1103 and 1105 exist, 1104 does not.
const QStringList kArquivo = {
    "*IDENTI  DE        PARA      DESCRICAO",
    "*----------------------------------------------------------",
    "codver    0201      2201      minusculo",
    "CODVER    0101      1101      PRIMEIRA CORRIDA",
    "CODVER    0102      ____      SEM CODIGO NOVO",
    "TABSAL    01        A1        FAIXA",
    "",
    "CODVER    0103      1103",
    "          0999      9999      SEM GRUPO",
    "CODVER    0104      1104      ADICIONAL",
    "CODVER    0105      1105      PROPRIA",
    "CODVER    0106      ____",
    "CODVER    0103      A103      REPETIDA",
};

std::optional<QString> verbas(const QString& codigo) {
    if (codigo == "1103") return QStringLiteral("HORAS EXTRAS COM NOME MAIS LONGO QUE TRINTA");
    if (codigo == "1105") return QStringLiteral("NOME DA TABELA");
    return std::nullopt;
}

TEST(ArquivoTraducao, APlanReplacesEachGroupOnceByAllOfItsLines) {
    QStringList consultas;
    const traducao::Importacao plano =
        traducao::planejaImportacao(kArquivo, [&](const QString& codigo) {
            consultas << codigo;
            return verbas(codigo);
        });
    // The rows a group replaces are those of its name in upper case: "codver"
    // and "CODVER" both replace the "CODVER" rows.
    EXPECT_EQ(plano.grupos, QStringList({"CODVER", "TABSAL"}));
    QList<Linha> linhas;
    QList<int> numeros;
    for (const auto& item : plano.linhas) {
        linhas << item.valores;
        numeros << item.numero;
    }
    // Both runs of CODVER stay; the later 0103 line takes its row's place;
    // "____" leaves no new value and is not looked up.
    EXPECT_EQ(linhas, (QList<Linha>{{"codver", "0201", "2201", "minusculo"},
                                    {"CODVER", "0101", "1101", "*PRIMEIRA CORRIDA"},
                                    {"CODVER", "0102", "", "SEM CODIGO NOVO"},
                                    {"TABSAL", "01", "A1", "FAIXA"},
                                    {"CODVER", "0103", "A103", "REPETIDA"},
                                    {"CODVER", "0104", "1104", "*ADICIONAL"},
                                    {"CODVER", "0105", "1105", "PROPRIA"},
                                    {"CODVER", "0106", "", ""}}));
    EXPECT_EQ(numeros, (QList<int>{3, 4, 5, 6, 13, 10, 11, 12}));
    EXPECT_EQ(consultas, QStringList({"1101", "1103", "1104", "1105"}));
    EXPECT_EQ(plano.semGrupo, 1);
    EXPECT_TRUE(plano.naoCadastradas);
    EXPECT_EQ(traducao::avisoImportacao(plano),
              QStringLiteral("Há Verbas Importadas e NÃO cadastradas. Verifique\n"
                             "1 linha(s) sem grupo (colunas 1 a 10) não importada(s)"));

    // The warning is about the rows imported: a missing pay item that a
    // later line of the same row replaces by a known one warns of nothing.
    const traducao::Importacao trocada =
        traducao::planejaImportacao({"CODVER    0101      1104      FALTA",
                                     "CODEMP    01        02", "CODVER    0101      1105"},
                                    verbas);
    ASSERT_EQ(trocada.linhas.size(), 2);
    EXPECT_EQ(trocada.linhas[0].valores, (Linha{"CODVER", "0101", "1105", "NOME DA TABELA"}));
    EXPECT_EQ(trocada.linhas[0].numero, 3);
    EXPECT_FALSE(trocada.naoCadastradas);

    // A found pay item names a line without a description, cut to 30.
    const traducao::Importacao so =
        traducao::planejaImportacao({"CODVER    0103      1103"}, verbas);
    ASSERT_EQ(so.linhas.size(), 1);
    EXPECT_EQ(so.linhas[0].valores.descricao, "HORAS EXTRAS COM NOME MAIS LON");
    EXPECT_FALSE(so.naoCadastradas);
    EXPECT_EQ(traducao::avisoImportacao(so), "");
    // "0000", a letter or another group: no look-up.
    const traducao::Importacao sem = traducao::planejaImportacao(
        {"CODVER    0102      0000", "CODVER    0103      11A1", "CODVEX    0104      1104"},
        [](const QString&) -> std::optional<QString> { throw Error("no look-up expected"); });
    EXPECT_EQ(sem.linhas.size(), 3);
}

// The translation table in a parameter database and the pay-item table in a
// data database, both made by the schema tool.
class Troca : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        test::ParametrosModelo::cria();
        test::DadosModelo::cria();
    }
    static void TearDownTestSuite() {
        test::ParametrosModelo::apaga();
        test::DadosModelo::apaga();
    }
    void SetUp() override {
        ASSERT_TRUE(test::ParametrosModelo::copia(drive.path("p.fdb")));
        ASSERT_TRUE(test::DadosModelo::copia(drive.path("d.fdb")));
        mapas.SGDBZolvanP.setParameters(test::embeddedParameters(drive.path("p.fdb")));
        mapas.SGDBZolvanP.connect();
        mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("d.fdb")));
        mapas.SGDBZolvanD.connect();
        for (const char* linha :
             {"'CODVER', '0001', '9001', 'ANTIGA'", "'CAUDEM', '01', '02', 'OUTRO GRUPO'",
              "'codver', '0500', '2500', 'MINUSCULA ANTIGA'", "'TABSAL', '99', 'Z9', NULL"})
            mapas.SGDBZolvanP.execute(
                QStringLiteral("INSERT INTO ZVTCNV3 (CAMPID, CAMPDE, CAMPPA, OBSERV) VALUES (%1)")
                    .arg(QLatin1String(linha)));
        for (const char* linha : {"'0000', '1103', 'HORAS EXTRAS'", "'0000', '1105', 'PROPRIA'",
                                  "'0001', '1104', 'OUTRA TABELA'"})
            mapas.SGDBZolvanD.execute(
                QStringLiteral("INSERT INTO ZVTVER (TABVER, CODVER, NOMVER) VALUES (%1)")
                    .arg(QLatin1String(linha)));
        drive.writeFile("ZVCNV/FPAVERw.TXT", os::encode1252(kArquivo.join("\r\n") + "\r\n"));
    }
    QList<QStringList> tabela() {
        return mapas.SGDBZolvanP
            .select("SELECT CAMPID, CAMPDE, CAMPPA, OBSERV FROM ZVTCNV3 ORDER BY CAMPID, CAMPDE")
            .rows;
    }

    test::TempDrive drive;
    TZvmdad mapas;
    test::ModulosDados dados{mapas};
    TrocaTraducao troca{mapas, dados.tab};
};

TEST_F(Troca, ImportReplacesTheGroupsOfTheFileByAllTheirLines) {
    const traducao::Importacao plano = troca.importa("\\ZVCNV\\FPAVERw.TXT", "0000");
    EXPECT_TRUE(plano.naoCadastradas);
    EXPECT_EQ(plano.semGrupo, 1);
    // Both runs of CODVER are in; CAUDEM, which the file does not name, and
    // the old "codver" row, which no group of the file selects, stay. NULL
    // reads as empty.
    EXPECT_EQ(tabela(), (QList<QStringList>{{"CAUDEM", "01", "02", "OUTRO GRUPO"},
                                            {"CODVER", "0101", "1101", "*PRIMEIRA CORRIDA"},
                                            {"CODVER", "0102", "", "SEM CODIGO NOVO"},
                                            {"CODVER", "0103", "A103", "REPETIDA"},
                                            {"CODVER", "0104", "1104", "*ADICIONAL"},
                                            {"CODVER", "0105", "1105", "PROPRIA"},
                                            {"CODVER", "0106", "", ""},
                                            {"TABSAL", "01", "A1", "FAIXA"},
                                            {"codver", "0201", "2201", "minusculo"},
                                            {"codver", "0500", "2500", "MINUSCULA ANTIGA"}}));
    // The view lists every row again.
    EXPECT_EQ(mapas.zvtcnv3.data().recordCount(), 10);

    // Exported and imported again: the same rows.
    troca.exporta("\\ZVCNV\\Copia.TXT");
    const QStringList copia = os::readLines("\\ZVCNV\\Copia.TXT");
    EXPECT_EQ(copia.size(), 12);
    EXPECT_EQ(copia[3], "CODVER    0101      1101      *PRIMEIRA CORRIDA");
    const QList<QStringList> antes = tabela();
    mapas.SGDBZolvanP.execute("DELETE FROM ZVTCNV3");
    troca.importa("\\ZVCNV\\Copia.TXT", "0000");
    EXPECT_EQ(tabela(), antes);
}

TEST_F(Troca, AnImportThatFailsOnItsLastLineChangesNothing) {
    const QList<QStringList> antes = tabela();
    mapas.abre_zvtcnv3();
    const int vistas = mapas.zvtcnv3.data().recordCount();

    // A pay item that cannot be looked up: no work group connected.
    mapas.DesconectarZolvanD();
    try {
        troca.importa("\\ZVCNV\\FPAVERw.TXT", "0000");
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral(
                      "Importação cancelada, nada foi alterado: \\ZVCNV\\FPAVERw.TXT, linha 4\n"
                      "A verba 1101 não pode ser verificada: nenhum grupo de trabalho conectado"))
            << e.message().toStdString();
    }
    EXPECT_EQ(tabela(), antes);

    // A row the database refuses, on the last line.
    mapas.SGDBZolvanP.execute("CREATE EXCEPTION E_RECUSA 'linha recusada'");
    mapas.SGDBZolvanP.execute(
        "CREATE TRIGGER T_RECUSA FOR ZVTCNV3 BEFORE INSERT AS BEGIN "
        "IF (NEW.CAMPDE = '0107') THEN EXCEPTION E_RECUSA; END");
    QStringList linhas = kArquivo;
    linhas.removeAll("CODVER    0101      1101      PRIMEIRA CORRIDA");
    linhas << "CODVER    0107      ____      RECUSADA";
    drive.writeFile("ZVCNV/FPAVERw.TXT", os::encode1252(linhas.join("\r\n")));
    mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("d.fdb")));
    mapas.SGDBZolvanD.connect();
    try {
        troca.importa("\\ZVCNV\\FPAVERw.TXT", "0000");
        ADD_FAILURE() << "no failure";
    } catch (const Error& e) {
        EXPECT_TRUE(
            e.message().startsWith("Importação cancelada, nada foi alterado: "
                                   "\\ZVCNV\\FPAVERw.TXT, linha 13, tabela ZVTCNV3\n"))
            << e.message().toStdString();
        EXPECT_TRUE(e.message().contains("linha recusada")) << e.message().toStdString();
    }
    EXPECT_EQ(tabela(), antes);
    EXPECT_EQ(mapas.zvtcnv3.data().recordCount(), vistas);
}

}  // namespace
}  // namespace zv
