#include <gtest/gtest.h>

#include <QRegularExpression>
#include <utility>

#include "general/messages.h"
#include "tests/converter/amostra.h"

namespace zv {
namespace {

using Amostra = test::AmostraTeste;

// Whatever the sample files hold, they convert without a line in the error
// file, and converting them again leaves every table as the first run left it.
// The second run posts only the rows whose rules write a column on every line
// (the register row's full name, the termination row's type, a benefit's
// name, a dependant's end of income-tax dependency, a vacation's return
// date); a row that holds the values the line brings is not posted again,
// nor counted.
TEST_F(Amostra, EveryFileConvertsWithoutErrorsAndASecondRunChangesNothing) {
    c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
    // The vacation distribution as the window proposes it: it looks the
    // employees' vacations up one employee at a time, and the next run in
    // the same session must still find every employee's vacations.
    c.CkDisFer = true;
    c.EdIniFer = "09/2006";
    c.EdFolFer = "41,42";
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Erros, 0);
    // The sample's companies send their service takers to the social-security
    // file (SFPEMP "P" and "C" in the parameter file): the department, the
    // run's service-taker level, goes into the location's CODTOM.
    EXPECT_EQ(linhas("select CODEMP, CODCAD, ANOMES, CODDEP, CODTOM from ZVCLOT "
                     "order by CODEMP, CODCAD, ANOMES"),
              (QList<QStringList>{{"0001", "0000101", "0000-00", QString(), "0001"},
                                  {"0001", "0000101", "2008-03", QString(), "0001"},
                                  {"0001", "0000102", "0000-00", QString(), "0001"},
                                  {"0001", "0000103", "0000-00", QString(), "0001"},
                                  {"0002", "0000201", "0000-00", QString(), "0003"}}));
    const auto primeira = retrato();
    const auto versoesPrimeira = versoes();

    // The keyed-in and financial movement is only inserted: the second run
    // reports each of its rows as refused, and nothing else.
    converte();
    EXPECT_EQ(repostadas(versoesPrimeira, versoes()),
              QStringList({"ZVCBEN 1", "ZVCCAD 4", "ZVCDEP 2", "ZVCFER 1", "ZVCRES 2"}));
    EXPECT_EQ(estado.Total_Incluidos, 10);
    const QStringList e = erros();
    const QStringList repetidas = e.filter(QRegularExpression("^   \\*\\*\\* ZVM(DIG|FIN) "));
    const int recusadas = repetidas.size();
    // Each says what the refusal means before Firebird's text.
    for (const QString& l : repetidas)
        EXPECT_TRUE(
            l.contains(" - A linha já existe no banco (gravada antes, como numa conversão "
                       "repetida). "))
            << l.toStdString();
    EXPECT_EQ(recusadas, primeira.value("ZVMDIG").size() + primeira.value("ZVMFIN").size());
    EXPECT_EQ(e.filter(QRegularExpression("^   \\*\\*\\* ")).size(), recusadas)
        << e.join('\n').toStdString();
    EXPECT_EQ(estado.Total_Erros, recusadas);
    confereRetrato(retrato(), primeira, "second run");
}

// A NUL byte in an export line is damage: in a key or in a field the
// record's map reads, the line goes to the error file, naming the field, and
// nothing of it is written; in a column no map reads it is left alone. The
// error file stays text, so the next run takes it again.
TEST_F(Amostra, LinesWithNulBytesInTheirFieldsAreReportedAndNotWritten) {
    const QStringList amostra = os::readLines(drive.path("Dados/FpaCad.TXT"));
    const QString modelo = amostra.filter(QRegularExpression("^00010000101 {10}02")).value(0);
    ASSERT_FALSE(modelo.isEmpty());
    const auto comNulos = [&](const QString& cadastro, int coluna, int quantos) {
        QString l = modelo;
        l.replace(4, 7, cadastro);
        l.replace(coluna - 1, quantos, QString(quantos, QChar()));
        return l;
    };
    const QStringList danificadas = {
        comNulos("0000101", 31, 3),  // the name: ANA SOU and three NULs
        comNulos("0000102", 9, 1),   // the employee's code
        comNulos("0000103", 15, 2),  // between the code and the record: no map reads it
    };
    arquivo("FpaCad.TXT", danificadas);
    const auto semNulos = [](QString l) { return l.replace(QChar(), QLatin1Char(' ')); };
    const QStringList esperados = {
        "FPACAD.TXT(0000001)=" + semNulos(danificadas[0]),
        "   *** Campo C02-NOMFUN contém caractere nulo (NUL) na coluna 31 - linha ignorada",
        "FPACAD.TXT(0000002)=" + semNulos(danificadas[1]),
        "   *** Campo C02-CODCAD contém caractere nulo (NUL) na coluna 9 - linha ignorada",
    };
    c.CkParametro = c.CkCadastro = true;
    recordingPresenter().avisos.clear();
    for (int execucao = 1; execucao <= 2; ++execucao) {
        recordingPresenter().respostas = {"N"};
        converte();
        EXPECT_TRUE(recordingPresenter().avisos.isEmpty()) << execucao;
        EXPECT_EQ(erros(), esperados) << execucao;
        QFile arquivoErros(drive.path("Dados/ZvConv.ERR"));
        ASSERT_TRUE(arquivoErros.open(QIODevice::ReadOnly));
        EXPECT_FALSE(arquivoErros.readAll().contains('\0')) << execucao;
        EXPECT_EQ(linhas("select CODCAD, NOMFUN from ZVCCAD order by CODCAD"),
                  QList<QStringList>({{"0000103", "ANA SOUZA"}}))
            << execucao;
        for (const char* tabela : {"ZVCCAD2", "ZVCFUN", "ZVCSAL", "ZVCLOT"})
            EXPECT_EQ(linhas(QString("select distinct CODCAD from %1").arg(tabela)),
                      QList<QStringList>({{"0000103"}}))
                << tabela;
    }
}

// The operator's own road: ZvVer gives the fixed items' pay items new codes
// and writes the translation file, which "Importar" loads into group CODVER;
// the register's fixed items, the company's included, then find their pay
// items under the new codes.
TEST_F(Amostra, FixedItemsTakeTheNewCodesOfTheImportedTranslation) {
    auto& banco = mapas.SGDBZolvanD;
    for (const char* verba : {"0001", "0010"}) {
        banco.execute(QStringLiteral("delete from ZVTVER2 where CODVER = :c"), {{"c", verba}});
        banco.execute(QStringLiteral("delete from ZVTVER where CODVER = :c"), {{"c", verba}});
    }
    for (const auto& [dos, nova] : {std::pair{"0001", "1300"}, std::pair{"0010", "2550"}}) {
        banco.execute(QStringLiteral("insert into ZVTVER (TABVER, CODVER, NOMVER) "
                                     "values ('0000', :c, 'VERBA ' || :c)"),
                      {{"c", QLatin1String(nova)}});
        mapas.SGDBZolvanP.execute(
            QStringLiteral(
                "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODVER', :d, :n)"),
            {{"d", QLatin1String(dos)}, {"n", QLatin1String(nova)}});
    }
    c.CkParametro = c.CkCadastro = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select distinct CODVER from ZVCFIX order by 1"),
              QList<QStringList>({{"2550"}}));
    EXPECT_EQ(linhas("select CODVER, NOMVER from ZVMFXE"),
              QList<QStringList>({{"1300", "VERBA 1300"}}));
}

}  // namespace
}  // namespace zv
