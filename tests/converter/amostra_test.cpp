#include <gtest/gtest.h>

#include <QRegularExpression>
#include <utility>

#include "general/messages.h"
#include "tests/converter/amostra.h"
#include "tests/support/testsupport.h"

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

// An export file an editor saved as UTF-8 would be read as other letters and,
// each accented letter taking two bytes, with every column after it shifted:
// the file is refused before its first line, with one line naming it, and the
// run goes on with the other kinds, which write what they write on their own.
// A byte-order mark alone marks UTF-8 too. The DOS edition's Windows-1252
// files, accents and all, convert as always, and so does a file of ASCII only.
TEST_F(Amostra, AFileSavedAsUtf8IsRefusedWholeAndTheOtherKindsConvert) {
    const auto bytes = [&](const char* nome) {
        QFile f(drive.path(QStringLiteral("Dados/") + nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    };
    const auto grava = [&](const char* nome, const QByteArray& conteudo) {
        QFile f(drive.path(QStringLiteral("Dados/") + nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(conteudo), conteudo.size());
    };
    const auto recusado = [](const QString& nome) {
        return QStringList{nome.toUpper() + "(0000000)=",
                           "   *** \\Dados\\" + nome +
                               " está gravado em UTF-8; os arquivos do sistema DOS são "
                               "Windows-1252 - nada convertido"};
    };
    const QByteArray cad1252 = bytes("FpaCad.TXT"), cds = bytes("FpaCds.TXT");
    const QByteArray cadUtf8 = os::decode1252(cad1252).toUtf8();
    ASSERT_NE(cadUtf8, cad1252);  // the sample's register holds accented letters

    // The parameter file (with accents) and the keyed-in file (ASCII only)
    // on their own.
    c.CkParametro = c.CkDigitado = true;
    converte();
    ASSERT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select RAZSOC from ZVTEMP where CODEMP = '0001'"),
              QList<QStringList>({{"PADARIA BOM PÃO LTDA"}}));
    const auto semCadastro = retrato();

    dadosNovos();
    grava("FpaCad.TXT", cadUtf8);
    c.CkCadastro = true;
    converte();
    EXPECT_EQ(erros(), recusado("FpaCad.TXT"));
    EXPECT_EQ(estado.Total_Erros, 1);
    confereRetrato(retrato(), semCadastro, "FpaCad.TXT in UTF-8");

    // The register in Windows-1252 on its own, then with the monthly file
    // (ASCII only) behind a byte-order mark.
    dadosNovos();
    grava("FpaCad.TXT", cad1252);
    c.CkDigitado = false;
    converte();
    ASSERT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select NOMFUN from ZVCCAD where CODEMP = '0002' and CODCAD = '0000201'"),
              QList<QStringList>({{"JOÃO PEREIRA"}}));
    const auto soCadastro = retrato();
    dadosNovos();
    grava("FpaCds.TXT", "\xEF\xBB\xBF" + cds);
    c.CkCadMensal = true;
    converte();
    EXPECT_EQ(erros(), recusado("FpaCds.TXT"));
    confereRetrato(retrato(), soCadastro, "FpaCds.TXT with a byte-order mark");
}

// An employee the register does not hold gets no rows: neither from the rest
// of the line that was to make him, nor from his other lines of either
// employee file, which are counted and named once per employee and file.
// Employees 0000101 (eight register lines and three monthly ones) and
// 0000102 (a dismissal, whose termination row the register line writes
// before the register row, and a leave) end as a run without their lines
// leaves the database; everything else is converted as ever.
class SemCadastro : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        c.CkParametro = c.CkCadastro = c.CkCadMensal = true;
        cad = os::readLines(drive.path("Dados/FpaCad.TXT"));
        cds = os::readLines(drive.path("Dados/FpaCds.TXT"));
        ASSERT_EQ(cad.filter(QRegularExpression("^0001000010[12]")).size(), 10);

        // The reference: the same files without a line of the two.
        arquivo("FpaCad.TXT", QStringList(cad).filter(QRegularExpression("^(?!0001000010[12])")));
        arquivo("FpaCds.TXT", QStringList(cds).filter(QRegularExpression("^(?!0001000010[12])")));
        converte();
        ASSERT_EQ(erros(), QStringList());
        semOsDois = retrato();
        incluidosSemOsDois = estado.Total_Incluidos;
        dadosNovos();
        arquivo("FpaCad.TXT", cad);
        arquivo("FpaCds.TXT", cds);
    }

    // The error lines of the two employees' lines left, after those of the
    // register lines that did not make them.
    QStringList deixadas() const {
        return {"FPACAD.TXT(0000002)=" + cad[1],
                "   *** Funcionário 0000101 da empresa 0001 não está no cadastro (ZVCCAD) do banco "
                "de dados: 7 linhas dele em FpaCad.TXT ignoradas",
                "FPACAD.TXT(0000010)=" + cad[9],
                "   *** Funcionário 0000102 da empresa 0001 não está no cadastro (ZVCCAD) do banco "
                "de dados: 1 linha dele em FpaCad.TXT ignorada",
                "FPACDS.TXT(0000001)=" + cds[0],
                "   *** Funcionário 0000101 da empresa 0001 não está no cadastro (ZVCCAD) do banco "
                "de dados: 3 linhas dele em FpaCds.TXT ignoradas"};
    }

    QStringList cad, cds;
    QMap<QString, QList<QStringList>> semOsDois;
    int incluidosSemOsDois = 0;
};

TEST_F(SemCadastro, ARegisterLineLeftForANulByteLeavesTheEmployeesOtherLines) {
    QStringList danificado = cad;
    ASSERT_TRUE(cad[0].startsWith("00010000101          02") &&
                cad[8].startsWith("00010000102          02"));
    danificado[0][26] = QChar();  // the blank in "ANA SOUZA"
    danificado[8][28] = QChar();  // the blank in "BRUNO LIMA"
    arquivo("FpaCad.TXT", danificado);
    converte();
    const QString nulo =
        "   *** Campo C02-NOMFUN contém caractere nulo (NUL) na coluna %1 - linha ignorada";
    EXPECT_EQ(erros(), QStringList({"FPACAD.TXT(0000001)=" + cad[0], nulo.arg(27),
                                    "FPACAD.TXT(0000009)=" + cad[8], nulo.arg(29)}) +
                           deixadas());
    EXPECT_EQ(estado.Total_Erros, 5);
    confereRetrato(retrato(), semOsDois, "lines left");
    EXPECT_EQ(estado.Total_Incluidos, incluidosSemOsDois);
}

// Another program holds an insert of the two register rows and does not
// commit it: the run waits for each as long as it waits for any row, and
// then goes on without them. Once the other program lets them go, a run of
// the same files converts the two as a run on a database without them does.
// A register row that exists and is held is only a refused update: the
// employee's lines are written as ever.
TEST_F(SemCadastro, ARegisterRowTheDatabaseRefusesLeavesItsLineAndTheEmployeesOtherLines) {
    const auto inteiro = [&] {
        converte();
        return retrato();
    };
    const auto tudo = inteiro();
    dadosNovos();

    sql::Connection outro;
    outro.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
    outro.connect();
    sql::Transaction segura = outro.begin();
    for (const char* cadastro : {"0000101", "0000102"})
        segura.execute("insert into ZVCCAD (CODEMP, CODCAD, NOMFUN) values ('0001', :c, 'OUTRO')",
                       {{"c", QLatin1String(cadastro)}});
    {
        // The run waits a second for a held row, not the half minute of an office's run.
        const test::AnswerLimit limite(std::chrono::seconds(2));
        converte();
    }
    QStringList e = erros();
    const QStringList recusas = e.mid(0, 4);
    ASSERT_EQ(recusas.size(), 4) << e.join('\n').toStdString();
    EXPECT_EQ(recusas[0], "FPACAD.TXT(0000001)=" + cad[0]);
    EXPECT_TRUE(recusas[1].startsWith("   *** ZVCCAD ")) << recusas[1].toStdString();
    EXPECT_TRUE(recusas[1].contains("0000101")) << recusas[1].toStdString();
    EXPECT_EQ(recusas[2], "FPACAD.TXT(0000009)=" + cad[8]);
    EXPECT_TRUE(recusas[3].startsWith("   *** ZVCCAD ")) << recusas[3].toStdString();
    EXPECT_TRUE(recusas[3].contains("0000102")) << recusas[3].toStdString();
    EXPECT_EQ(e.mid(4), deixadas());
    EXPECT_EQ(estado.Total_Erros, 5);
    confereRetrato(retrato(), semOsDois, "rows refused");
    EXPECT_EQ(estado.Total_Incluidos, incluidosSemOsDois);

    segura.rollback();
    converte();
    EXPECT_EQ(erros(), QStringList());
    confereRetrato(retrato(), tudo, "rows let go");

    // An employee the register holds keeps his lines when the update of
    // his register row is refused: his identity card's new date is written.
    QStringList novaData = cad;
    ASSERT_TRUE(novaData[1].endsWith("20000115"));
    novaData[1].replace(novaData[1].size() - 8, 8, "20000116");
    arquivo("FpaCad.TXT", novaData);
    sql::Transaction altera = outro.begin();
    altera.execute("update ZVCCAD set NOMFUN = 'OUTRO' where CODCAD = '0000101'");
    {
        const test::AnswerLimit limite(std::chrono::seconds(2));
        converte();
    }
    altera.rollback();
    e = erros();
    ASSERT_EQ(e.size(), 2) << e.join('\n').toStdString();
    EXPECT_EQ(e[0], "FPACAD.TXT(0000001)=" + cad[0]);
    EXPECT_TRUE(e[1].startsWith("   *** ZVCCAD ")) << e[1].toStdString();
    EXPECT_EQ(linhas("select NOMFUN from ZVCCAD where CODCAD = '0000101'"),
              QList<QStringList>({{"ANA SOUZA"}}));
    EXPECT_EQ(linhas("select DATIDE from ZVCDOC where CODCAD = '0000101'"),
              QList<QStringList>({{"16/01/2000"}}));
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
