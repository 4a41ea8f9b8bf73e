// The keyed-in and the financial movement, the vacation distribution and
// the renumbering of the work group TAVRINDADOS, converted on the sample
// maps (records D50 and M82) over a fresh data database.
#include <gtest/gtest.h>

#include "general/messages.h"
#include "tests/converter/movimento.h"

namespace zv {
namespace {

using test::dig;
using test::Item;
using test::mov;
using test::texto;

class Lancamentos : public test::Movimento {
  protected:
    void SetUp() override {
        Movimento::SetUp();
        if (HasFatalFailure()) return;
        dado("insert into ZVTFOL (CODFOL, MESREF, DESCRI) values ('60', '00', 'Férias')");
    }
    void descricao(const QString& tipinf, const QString& texto) {
        parametro("insert into ZVTPAR (IDENTI, CODIGO, DESCRI) values ('TIPINF', '" + tipinf +
                  "', '" + texto + "')");
    }
};

TEST_F(Lancamentos, KeyedInEntriesBecomeRowsOfTheirEmployees) {
    verba("0124", "2");
    const QString q = "000012345", p = "000000001234567", v = "0000000150000";
    const QString linha =
        dig("0001", "01", "0001",
            {
                {"0000100", "0116", q, p, v},
                {"0000000", "0116", q, p, v},  // no employee: skipped
                {"0000200", "0000", q, p, v},  // no pay item: skipped
                {"0000300", "0999", q, p, v},  // missing pay item
                {"0000400", "0124", "000000100", "000000000000000", "0000000000150"},
            });
    const QString curta = dig("0001", "01", "0010",
                              {{"0000100", "0124", q, p, v}, {"0000200", "0124", q, p, v}}, 185);
    arquivo("FpaDig.TXT", {linha, curta});
    c.CkDigitado = true;
    converte();
    const QString select =
        "select CODEMP, ANOMES, CODFOL, CODCAD, CODVER, CODTOM, SEQVER, "
        "QUAVER, PREVER, VALVER, TIPENT from ZVMDIG order by CODCAD, SEQVER";
    const QList<QStringList> esperadas = {
        {"0001", "2008-01", "01", "0000100", "0116", "0000", "0001", "123,45", "1,234567",
         "1.500,00", "CNV"},
        {"0001", "2008-01", "01", "0000100", "0124", "0000", "0010", "123,45", "1,234567",
         "1.500,00", "CNV"},
        {"0001", "2008-01", "01", "0000200", "0124", "0000", "0011", "123,45", "1,234567",
         "1.500,00", "CNV"},
        {"0001", "2008-01", "01", "0000400", "0124", "0000", "0005", "1,00", "0,000000", "1,50",
         "CNV"},
    };
    EXPECT_EQ(linhas(select), esperadas);
    EXPECT_EQ(erros(), (QStringList{"FPADIG.TXT(0000001)=" + linha,
                                    "   *** (0999) Verba 0999 Não Encontrada"}));
    EXPECT_EQ(estado.Total_Incluidos, 4);

    // A second run: every row is refused, reported on its line, not counted.
    converte();
    EXPECT_EQ(linhas(select), esperadas);
    EXPECT_EQ(estado.Total_Incluidos, 0);
    const QStringList e = erros();
    EXPECT_EQ(e.filter("*** ZVMDIG ").size(), 4) << e.join('\n').toStdString();
    EXPECT_TRUE(e.contains("FPADIG.TXT(0000002)=" + curta));
}

// An entry whose employee code is no number, as exported or translated, is
// reported and not written; the line's other entries are.
TEST_F(Lancamentos, KeyedInEntriesOfAnEmployeeCodeThatIsNoNumberAreReported) {
    verba("0124", "2");
    parametro(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODCAD', '0000103', "
        "'A000103')");
    const QString q = "000000100", p = "000000000000000", v = "0000000000100";
    const QString linha = dig("0001", "01", "0001",
                              {{"0000103", "0124", q, p, v},
                               {"00009X4", "0124", q, p, v},
                               {QString("00001") + QChar() + "4", "0124", q, p, v},
                               {"0000100", "0124", q, p, v}});
    arquivo("FpaDig.TXT", {linha});
    recordingPresenter().respostas = {"N"};
    c.CkDigitado = true;
    converte();
    EXPECT_EQ(linhas("select CODCAD, SEQVER from ZVMDIG"),
              (QList<QStringList>{{"0000100", "0004"}}));
    EXPECT_EQ(erros(),
              (QStringList{"FPADIG.TXT(0000001)=" + QString(linha).replace(QChar(), u' '),
                           "   *** Funcionário A000103 (tradução de 0000103 no grupo CODCAD) do "
                           "lançamento 1 não é numérico - lançamento ignorado",
                           "   *** Funcionário 00009X4 do lançamento 2 não é numérico - "
                           "lançamento ignorado",
                           "   *** Funcionário 00001 4 do lançamento 3 não é numérico - "
                           "lançamento ignorado"}));
}

TEST_F(Lancamentos, KeyedInCodesLoseTheirCheckDigit) {
    verba("0124", "2");
    const QString q = "000000100", p = "000000000000000", v = "0000000000100";
    arquivo("FpaDig.TXT", {dig("0001", "01", "0001",
                               {{"0012345", "0124", q, p, v},
                                {"9999999", "0124", q, p, v},
                                {"0000008", "0124", q, p, v}})});
    c.CKEliDVC = true;
    c.CkDigitado = true;
    converte();
    EXPECT_EQ(linhas("select CODCAD, SEQVER from ZVMDIG order by SEQVER"),
              (QList<QStringList>{{"0001234", "0001"}, {"9999999", "0002"}, {"0000008", "0003"}}));
    EXPECT_TRUE(estado.Aviso_DV_Mostrado);
}

TEST_F(Lancamentos, FinancialItemsAreRemappedNumberedAndDescribed) {
    for (const char* codigo : {"1811", "1605", "1800", "1839", "1611", "7001", "7101"})
        verba(codigo, "0", "10,00");
    verba("0124", "2", "50,00", "0012");  // night shift: the union's percentage
    verba("0125", "2", "15,00", "0012");  // another pay item than the union's
    descricao("0", "Valor");
    descricao("2", "Horas trabalhadas");
    // The employee's union and class in force in 2008-01, and the union's
    // night-shift percentage in force then.
    dado(
        "insert into ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL, CODSIN, CLASIN) values "
        "('0001', '0000100', '2007-01', '01', '0005', '0001')");
    dado(
        "insert into ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL, CODSIN, CLASIN) values "
        "('0001', '0000100', '2008-06', '01', '0006', '0001')");
    dado(
        "insert into ZVTSIN3 (CODSIN, CLASSE, ANOMES, ADINOTV, ADINOTP) values "
        "('0005', '0001', '2007-01', '0124', '20,00')");
    dado(
        "insert into ZVTSIN3 (CODSIN, CLASSE, ANOMES, ADINOTV, ADINOTP) values "
        "('0005', '0001', '2008-03', '0124', '35,00')");

    const QString q = "000000100", p = "000000002500000";
    const auto item = [&](const QString& verba, const QString& valor, const QString& tipo = "P") {
        return Item{verba, q, p, valor, tipo};
    };
    const QStringList linhasMov = {
        mov("0001", "0000100", "200801", "90",
            {item("1611", "0000000010000"), item("1605", "0000000020000", "O"),
             item("1600", "000000003000#")}),
        mov("0001", "0000100", "200801", "90", {item("1639", "0000000040000")}),
        mov("0001", "0000100", "200801", "41",
            {item("1811", "0000000050000"), item("7101", "0000000060000")}),
        mov("0001", "0000100", "200801", "42", {item("7101", "0000000070000")}),
        mov("0001", "0000100", "200801", "01",
            {item("7101", "0000000080000"), item("0124", "0000000090000"),
             item("0999", "0000000000100"), item("0000", "0000000000100"),
             item("0125", "0000000000500")}),
    };
    arquivo("FpaMov.TXT", linhasMov);
    c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), (QStringList{"FPAMOV.TXT(0000005)=" + linhasMov[4],
                                    "   *** (0999) Verba 0999 Não Encontrada"}));
    const QString select =
        "select CODFOL, SEQUEN, CODVER, ANOFER, SEQFER, CODTOM, ORIGEM, BASCAL, TIPINF, DESTIP, "
        "QUAVER, PREVER, VALVER, VALINT, TIPVER, PERVER from ZVMFIN order by CODFOL, SEQUEN";
    const QString qq = "1,00", pp = "2,500000";
    const QList<QStringList> esperadas = {
        {"01", "0001", "7101", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "800,00",
         "800,00", "P", "10,00"},
        {"01", "0002", "0124", "0000", "00", "0000", "Cnv", "0,00", "2", "Horas", qq, pp, "900,00",
         "900,00", "P", "20,00"},
        {"01", "0003", "0125", "0000", "00", "0000", "Cnv", "0,00", "2", "Horas", qq, pp, "5,00",
         "5,00", "P", "15,00"},
        {"41", "0001", "1611", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "500,00",
         "500,00", "P", "10,00"},
        {"41", "0002", "7001", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "600,00",
         "600,00", "P", "10,00"},
        {"42", "0001", "7001", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "700,00",
         "700,00", "P", "10,00"},
        {"90", "0001", "1811", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "100,00",
         "100,00", "P", "10,00"},
        {"90", "0002", "1605", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "200,00",
         "200,00", "A", "10,00"},
        {"90", "0003", "1800", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "300,00",
         "300,00", "P", "10,00"},
        {"90", "0004", "1839", "0000", "00", "0000", "Cnv", "0,00", "0", "Valor", qq, pp, "400,00",
         "400,00", "P", "10,00"},
    };
    EXPECT_EQ(linhas(select), esperadas);
    EXPECT_EQ(estado.Total_Incluidos, 10);

    // A second run: the rows wait in their batch and are refused when it is
    // written; each is reported on its own line and taken off the count.
    converte();
    EXPECT_EQ(linhas(select), esperadas);
    EXPECT_EQ(estado.Total_Incluidos, 0);
    const QStringList e = erros();
    EXPECT_EQ(e.filter("*** ZVMFIN ").size(), 10) << e.join('\n').toStdString();
    for (int n = 1; n <= 5; ++n)
        EXPECT_TRUE(e.contains(QStringLiteral("FPAMOV.TXT(%1)=").arg(n, 7, 10, QChar(u'0')) +
                               linhasMov[n - 1]))
            << n;
}

// The amounts of the keyed-in and the financial lines are read by columns of
// their own. The DOS edition writes digits there, blanks, and a "#" last for
// a minus sign; any other character, in any entry of the line, is damage that
// would be read as a 0: the line is reported with the field and the column,
// and nothing of it is written, not even its sound entries before the
// damaged one (its rows are only inserted: a run of the mended file writes
// them, where a wrong amount would stay).
TEST_F(Lancamentos, AmountsHoldingCharactersTheExportNeverWritesSkipTheirLine) {
    verba("0124", "2");
    const QChar nul;
    struct Caso {
        char arquivo;    // 'D' FpaDig.TXT, 'M' FpaMov.TXT
        int lancamento;  // the entry damaged: 1, or 2 after a sound one
        char campo;      // 'Q' quantity, 'P' unit price, 'V' value
        int posicao;     // in the field, from 0
        QChar caractere;
        QString valor;  // the VALVER written; empty when the line is refused
        QString erro;
    };
    const QString naColuna = " na coluna %1 - linha ignorada";
    const auto nulo = [&](const QString& campo, int n, int coluna) {
        return QStringLiteral("Campo %1 do lançamento %2 contém caractere nulo (NUL)")
                   .arg(campo)
                   .arg(n) +
               naColuna.arg(coluna);
    };
    const auto outro = [&](const QString& campo, int n, int coluna) {
        return QStringLiteral("Campo %1 do lançamento %2 contém caractere não numérico")
                   .arg(campo)
                   .arg(n) +
               naColuna.arg(coluna);
    };
    // Values: "0000000015000" keyed in (150,00), "0000000100000" calculated
    // (1.000,00); quantity "000001000" (10,00), price "000000002500000".
    const QList<Caso> casos = {
        {'D', 1, 'V', 8, u'1', "150,00", {}},
        {'D', 1, 'V', 8, u' ', "50,00", {}},
        {'D', 1, 'V', 12, u'#', "150,00", {}},  // negative, stored without its sign
        {'D', 1, 'V', 8, nul, {}, nulo("VALVER", 1, 70)},
        {'D', 1, 'V', 8, u'A', {}, outro("VALVER", 1, 70)},
        {'D', 1, 'V', 8, u'#', {}, outro("VALVER", 1, 70)},  // a sign is last
        {'D', 1, 'Q', 5, u'O', {}, outro("QUAVER", 1, 43)},
        {'D', 1, 'P', 8, nul, {}, nulo("PREVER", 1, 55)},
        {'D', 2, 'V', 8, u'A', {}, outro("VALVER", 2, 132)},
        {'M', 1, 'V', 7, u'1', "1.000,00", {}},
        {'M', 1, 'V', 7, u' ', "0,00", {}},
        {'M', 1, 'V', 12, u'#', "1.000,00", {}},
        {'M', 1, 'V', 7, nul, {}, nulo("VALVER", 1, 67)},
        {'M', 1, 'V', 7, u'l', {}, outro("VALVER", 1, 67)},
        {'M', 1, 'Q', 5, u'I', {}, outro("QUAVER", 1, 41)},
        {'M', 1, 'P', 8, nul, {}, nulo("PREVER", 1, 53)},
        {'M', 2, 'Q', 5, nul, {}, nulo("QUAVER", 2, 96)},
    };
    QStringList fpaDig, fpaMov, errosDig, errosMov;
    QList<QStringList> digitados, financeiros;
    for (qsizetype i = 0; i < casos.size(); ++i) {
        const Caso& k = casos[i];
        const bool digitado = k.arquivo == 'D';
        const QString cadastro = QStringLiteral("00001%1").arg(i, 2, 10, QChar(u'0'));
        const QString outroCadastro = QStringLiteral("00002%1").arg(i, 2, 10, QChar(u'0'));
        QString q = "000001000", p = "000000002500000";
        QString v = digitado ? "0000000015000" : "0000000100000";
        const QString qSao = q, pSao = p, vSao = v;
        QString& campo = k.campo == 'Q' ? q : k.campo == 'P' ? p : v;
        campo[k.posicao] = k.caractere;
        QString linha;
        if (digitado) {
            QList<test::Lancamento> entradas = {{cadastro, "0124", q, p, v}};
            if (k.lancamento == 2)
                entradas = {{cadastro, "0124", qSao, pSao, vSao}, {outroCadastro, "0124", q, p, v}};
            linha = dig("0001", "01", "0001", entradas);
            fpaDig << linha;
        } else {
            QList<Item> itens = {{"0124", q, p, v, "P"}};
            if (k.lancamento == 2)
                itens = {{"0124", qSao, pSao, vSao, "P"}, {"0124", q, p, v, "P"}};
            linha = mov("0001", cadastro, "200801", "01", itens);
            fpaMov << linha;
        }
        if (k.erro.isEmpty()) {
            (digitado ? digitados : financeiros)
                << QStringList{cadastro, "10,00", "2,500000", k.valor};
            continue;
        }
        const QStringList& linhas = digitado ? fpaDig : fpaMov;
        (digitado ? errosDig : errosMov)
            << (digitado ? "FPADIG.TXT(" : "FPAMOV.TXT(") +
                   QStringLiteral("%1)=").arg(linhas.size(), 7, 10, QChar(u'0')) +
                   QString(linha).replace(nul, u' ')
            << "   *** " + k.erro;
    }
    arquivo("FpaDig.TXT", fpaDig);
    arquivo("FpaMov.TXT", fpaMov);
    c.CkDigitado = c.Ckcalculado = true;
    converte();
    EXPECT_EQ(linhas("select CODCAD, QUAVER, PREVER, VALVER from ZVMDIG order by CODCAD"),
              digitados);
    EXPECT_EQ(linhas("select CODCAD, QUAVER, PREVER, VALVER from ZVMFIN order by CODCAD"),
              financeiros);
    EXPECT_EQ(erros(), errosDig + errosMov);
    EXPECT_EQ(estado.Total_Erros, (errosDig.size() + errosMov.size()) / 2);
    EXPECT_EQ(estado.Total_Incluidos, digitados.size() + financeiros.size());
}

// A register file of several companies leaves their contracts in one view;
// a financial line finds the union of its own company's contract in force,
// not that of another company's employee of the same code.
TEST_F(Lancamentos, TheUnionIsThatOfTheLinesCompanyAfterARegisterOfSeveralCompanies) {
    verba("0124", "2", "50,00", "0012");
    descricao("2", "Horas trabalhadas");
    // Company 0002's contract starts after the period: its earliest row is the one in force.
    dado(
        "insert into ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL, CODSIN, CLASIN) values "
        "('0001', '0000100', '2007-01', '01', '0006', '0001')");
    dado(
        "insert into ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL, CODSIN, CLASIN) values "
        "('0002', '0000100', '2008-06', '01', '0005', '0001')");
    for (const auto& [sindicato, adinotp] : {std::pair{"0005", "20,00"}, {"0006", "35,00"}})
        dado(QStringLiteral("insert into ZVTSIN3 (CODSIN, CLASSE, ANOMES, ADINOTV, ADINOTP) "
                            "values ('%1', '0001', '2007-01', '0124', '%2')")
                 .arg(sindicato, adinotp));
    // Register lines of both companies (of an employee neither has).
    const QStringList cadastro = {
        texto(40, {{1, "0001"}, {5, "0000999"}, {22, "11"}, {24, "NOTA"}}),
        texto(40, {{1, "0002"}, {5, "0000999"}, {22, "11"}, {24, "NOTA"}})};
    arquivo("FpaCad.TXT", cadastro);
    arquivo("FpaMov.TXT", {mov("0002", "0000100", "200801", "01",
                               {{"0124", "000000100", "000000002500000", "0000000090000", "P"}})});
    c.CkCadastro = c.Ckcalculado = true;
    converte();
    // The register lines write nothing, and say why; the movement converts
    // without a word.
    const auto semCadastro = [](const char* empresa) {
        return QStringLiteral(
                   "   *** Funcionário 0000999 da empresa %1 não está no cadastro "
                   "(ZVCCAD) do banco de dados: 1 linha dele em FpaCad.TXT ignorada")
            .arg(QLatin1String(empresa));
    };
    EXPECT_EQ(erros(), QStringList({"FPACAD.TXT(0000001)=" + cadastro[0], semCadastro("0001"),
                                    "FPACAD.TXT(0000002)=" + cadastro[1], semCadastro("0002")}));
    EXPECT_EQ(linhas("select CODEMP, CODVER, PERVER from ZVMFIN"),
              (QList<QStringList>{{"0002", "0124", "20,00"}}));
}

// The union's night-shift percentage is that of the employee's history row
// and the union's row in force at the period, also when the wanted key lies
// after the last row of the company's history or of ZVTSIN3. The rows are
// those a conversion leaves: the employee's initial row "0000-00" with
// payroll "00", a monthly row with its payroll, the unions' rows under class
// "0000" at the export's month.
TEST_F(Lancamentos, TheNightShiftRateIsFoundAfterTheLastRowOfEachTable) {
    verba("0124", "2", "20,00", "0012");
    for (const auto& [sindicato, adinotp] :
         {std::pair<QString, QString>{"0001", "25,00"}, {"0002", "40,00"}, {"0009", "30,00"}})
        dado("insert into ZVTSIN3 (CODSIN, CLASSE, ANOMES, ADINOTP) values ('" + sindicato +
             "', '0000', '2006-05', '" + adinotp + "')");
    // Another company's employee after the company's last one in the table.
    dado(
        "insert into ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL, CODSIN, CLASIN) values "
        "('0002', '0000050', '0000-00', '00', '0001', '0000')");
    struct Historico {
        QString anomes, folha, sindicato;
    };
    struct Caso {
        QString cadastro;
        QList<Historico> historico;
        QString perver;
    } casos[] = {
        // Its union is the last one of ZVTSIN3.
        {"0000100", {{"0000-00", "00", "0009"}}, "30,00"},
        // A union after the last one of ZVTSIN3 has no rate: the pay item's.
        {"0000150", {{"0000-00", "00", "0010"}}, "20,00"},
        // The company's last employee: its latest row before the period.
        {"0000200", {{"0000-00", "00", "0001"}, {"2007-06", "01", "0002"}}, "40,00"},
    };
    QStringList linhasMov;
    QList<QStringList> esperadas;
    for (const Caso& caso : casos) {
        for (const Historico& h : caso.historico)
            dado(
                "insert into ZVCCAD2 (CODEMP, CODCAD, ANOMES, CODFOL, CODSIN, CLASIN) "
                "values ('0001', '" +
                caso.cadastro + "', '" + h.anomes + "', '" + h.folha + "', '" + h.sindicato +
                "', '0000')");
        linhasMov << mov("0001", caso.cadastro, "200801", "01",
                         {Item{"0124", "000000100", "000000000000000", "0000000001000", "P"}});
        esperadas << QStringList{caso.cadastro, caso.perver};
    }
    arquivo("FpaMov.TXT", linhasMov);
    c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODCAD, PERVER from ZVMFIN order by CODCAD"), esperadas);
}

// A pay item's percentage reaches the row with every decimal it holds.
TEST_F(Lancamentos, FinancialRowsKeepThePayItemsWholePercentage) {
    verba("0130", "0", "12,345678");
    verba("0131", "0", "1.234,567891234");  // as wide as both columns
    arquivo("FpaMov.TXT",
            {mov("0001", "0000100", "200801", "01",
                 {Item{"0130", "000000100", "000000000000000", "0000000001000", "P"},
                  Item{"0131", "000000100", "000000000000000", "0000000001000", "P"}})});
    c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODVER, PERVER from ZVMFIN order by CODVER"),
              (QList<QStringList>{{"0130", "12,345678"}, {"0131", "1.234,567891234"}}));
}

// A painel that looks into the database while the rows are counted, and
// cancels the run at a given count; and that acts once a line is converted.
struct Espiao : Painel {
    std::function<void(int)> aoIncluir;
    std::function<void(int)> aoLer;
    void mostraIncluidos(int n) override {
        if (aoIncluir) aoIncluir(n);
    }
    void mostraLidos(Passo, int n, const QString&) override {
        if (aoLer) aoLer(n);
    }
};

TEST_F(Lancamentos, FinancialRowsAreWrittenInBatchesOfFiftyAndOnCancel) {
    verba("1000", "0");
    QStringList arquivoMov;
    for (int linha = 0; linha < 14; ++linha) {
        QList<Item> itens;
        for (int i = 0; i < 5; ++i)
            itens << Item{"1000", "000000100", "000000000000000", "0000000000100", "P"};
        arquivoMov << mov("0001", "0000100", "200801", "01", itens);
    }
    arquivo("FpaMov.TXT", arquivoMov);
    c.Ckcalculado = true;
    QMap<int, QString> noBanco;
    Espiao espiao;
    espiao.aoIncluir = [&](int n) {
        if (n == 49 || n == 51 || n == 57)
            noBanco.insert(n, linhas("select count(*) from ZVMFIN").value(0).value(0));
        // Cancelled within the twelfth line: the line ends, nothing after it.
        if (n == 57) estado.Conversao_Cancelada = true;
    };
    ConversorComEscritores conversor(estado, dados.modulos(), espiao);
    conversor.setIntervaloEventos(0);
    // The run's clock stands still: no commit between lines writes the
    // rows waiting for their batch.
    conversor.setRelogio([] { return qint64(0); });
    conversor.converte(c);
    EXPECT_EQ(noBanco, (QMap<int, QString>{{49, "0"}, {51, "50"}, {57, "50"}}));
    EXPECT_EQ(linhas("select count(*), max(SEQUEN) from ZVMFIN"),
              (QList<QStringList>{{"60", "0060"}}));
    EXPECT_EQ(estado.Total_Incluidos, 60);
}

// A run that an error ends still writes the rows waiting in the batch.
TEST_F(Lancamentos, ARunEndedByAnErrorWritesThePendingFinancialRows) {
    verba("1000", "0");
    QStringList arquivoMov;
    for (int linha = 0; linha < 14; ++linha) {
        QList<Item> itens;
        for (int i = 0; i < 5; ++i)
            itens << Item{"1000", "000000100", "000000000000000", "0000000000100", "P"};
        arquivoMov << mov("0001", "0000100", "200801", "01", itens);
    }
    arquivo("FpaMov.TXT", arquivoMov);
    c.Ckcalculado = true;
    Espiao espiao;
    espiao.aoIncluir = [](int n) {
        if (n == 57) throw std::runtime_error("falha no painel");
    };
    ConversorComEscritores conversor(estado, dados.modulos(), espiao);
    conversor.setIntervaloEventos(0);
    EXPECT_THROW(conversor.converte(c), std::runtime_error);
    // 50 written with the first batch; the 7 after them when the run ended.
    EXPECT_EQ(linhas("select count(*) from ZVMFIN"), (QList<QStringList>{{"57"}}));
}

// A commit holds whole lines. The batch of 50 ends inside a line; the rows of
// that line still waiting, and the vacation months they give, go to the
// database before the commit between lines, so a later commit that the
// database refuses undoes exactly the lines the error file names, and none
// of them left a row behind.
TEST_F(Lancamentos, ACommitHoldsTheWholeLineABatchSplit) {
    verba("1110", "2");
    dado(
        "insert into ZVCFER (CODEMP, CODCAD, ANOREF, SEQUEN, PERCAL, INIGOZ, FINGOZ, INIABO, "
        "FINABO) values ('0001', '0000100', '2007', '0002', '2008-01', '20/01/2008', "
        "'08/02/2008', '00/00/0000', '00/00/0000')");
    recusaConfirmacaoSe("EXISTS (SELECT 1 FROM ZVMFIN WHERE CODCAD = '0000200')",
                        "movement refused at commit");
    // Three items a line: the 50th row is the second of line 17.
    const Item ferias{"1110", "000003000", "000000000000000", "0000000120000", "P"};
    QStringList arquivoMov;
    for (int linha = 1; linha <= 17; ++linha)
        arquivoMov << mov("0001", "0000100", "200801", "60", {ferias, ferias, ferias});
    arquivoMov << mov("0001", "0000200", "200801", "60", {ferias});
    arquivo("FpaMov.TXT", arquivoMov);
    c.Ckcalculado = true;
    c.CkDisFer = true;
    c.EdIniFer = "01/2008";
    c.EdFolFer = "60";
    c.EdVerAbo = "1120";  // 1110 is split by the days of enjoyment
    // The run's clock passes 100 ms during line 17: the run commits at its
    // end; the commit at the end of the file is refused.
    qint64 agora = 0;
    Espiao espiao;
    espiao.aoLer = [&](int n) {
        if (n == 16) agora += Conversor::kIntervaloConfirmacao;
    };
    ConversorComEscritores conversor(estado, dados.modulos(), espiao);
    conversor.setIntervaloEventos(0);
    conversor.setRelogio([&] { return agora; });
    EXPECT_THROW(conversor.converte(c), Error);
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2) << e.join('\n').toStdString();
    EXPECT_TRUE(e.value(1).endsWith(" - gravações desfeitas: linha 18 de FpaMov.TXT"))
        << e.value(1).toStdString();
    // Lines 1 to 17 whole, each item with its two vacation months; nothing of
    // line 18; "Incluídos" counts what the database holds.
    EXPECT_EQ(linhas("select CODCAD, count(*), max(SEQUEN) from ZVMFIN group by CODCAD"),
              (QList<QStringList>{{"0000100", "51", "0051"}}));
    EXPECT_EQ(linhas("select count(*), max(SEQUEN) from ZVMMFR"),
              (QList<QStringList>{{"102", "0051"}}));
    EXPECT_EQ(linhas("select count(*) from ZVMMFR m where not exists (select 1 from ZVMFIN f "
                     "where f.CODEMP = m.CODEMP and f.CODCAD = m.CODCAD and f.CODFOL = m.CODFOL "
                     "and f.SEQUEN = m.SEQUEN)"),
              (QList<QStringList>{{"0"}}));
    EXPECT_EQ(estado.Total_Incluidos, 51);
}

// The cancel question, answered no, commits between two lines: the line
// converted before it is lasting, and a later commit that the database
// refuses undoes only the lines after it.
TEST_F(Lancamentos, TheLineBeforeTheCancelQuestionIsNotReportedUndone) {
    verba("1000", "0");
    recusaConfirmacaoSe("EXISTS (SELECT 1 FROM ZVMFIN WHERE CODCAD = '0000200')",
                        "movement refused at commit");
    const Item item{"1000", "000001000", "000000000000000", "0000000010000", "P"};
    QStringList arquivoMov;
    for (int linha = 1; linha <= 5; ++linha)
        arquivoMov << mov("0001", "0000100", "200801", "60", {item});
    arquivoMov << mov("0001", "0000200", "200801", "60", {item});
    arquivo("FpaMov.TXT", arquivoMov);
    c.Ckcalculado = true;
    Espiao espiao;
    ConversorComEscritores conversor(estado, dados.modulos(), espiao);
    conversor.setIntervaloEventos(0);
    conversor.setRelogio([] { return qint64(0); });  // no commit of the clock's
    espiao.aoLer = [&](int n) {
        if (n != 3) return;
        recordingPresenter().respostas = {"N"};
        conversor.BtCancelamentoClick();
    };
    EXPECT_THROW(conversor.converte(c), Error);
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2) << e.join('\n').toStdString();
    EXPECT_TRUE(e.value(1).endsWith(" - gravações desfeitas: linhas 4 a 6 de FpaMov.TXT"))
        << e.value(1).toStdString();
    EXPECT_EQ(linhas("select CODCAD, count(*) from ZVMFIN group by CODCAD"),
              (QList<QStringList>{{"0000100", "3"}}));
}

// A message shown inside a line commits what the line wrote before it (no
// dialog waits on rows the run holds). When a later commit is refused, the
// report says that line stays written in part, and "Incluídos" counts what
// the database holds.
TEST_F(Lancamentos, ALineCutByAMessageIsReportedAsWrittenInPart) {
    verba("0124", "2");
    recusaConfirmacaoSe("EXISTS (SELECT 1 FROM ZVMDIG WHERE CODCAD = '0000200')",
                        "movement refused at commit");
    const QString q = "000000100", p = "000000000000000", v = "0000000000100";
    arquivo("FpaDig.TXT", {dig("0001", "01", "0001", {{"0001002", "0124", q, p, v}}),
                           dig("0001", "01", "0002",
                               {{"0012345", "0124", q, p, v},
                                {"0000008", "0124", q, p, v},  // no check digit: the message
                                {"0002001", "0124", q, p, v}}),
                           dig("0001", "01", "0003", {{"0002001", "0124", q, p, v}})});
    c.CKEliDVC = true;
    c.CkDigitado = true;
    recordingPresenter().avisos.clear();
    Espiao espiao;
    ConversorComEscritores conversor(estado, dados.modulos(), espiao);
    conversor.setIntervaloEventos(0);
    conversor.setRelogio([] { return qint64(0); });  // no commit of the clock's
    QString mensagem;
    try {
        conversor.converte(c);
    } catch (const Error& falha) {
        mensagem = falha.message();
    }
    // The message that ends the run says it too, in short.
    EXPECT_TRUE(
        mensagem.contains("gravações desfeitas: linhas 2 a 3 de FpaDig.TXT (a linha 2 em "
                          "parte)"))
        << mensagem.toStdString();
    EXPECT_EQ(recordingPresenter().avisos.value(0), "Há Cadastros s/ DV # Verifique !!")
        << recordingPresenter().avisos.join('\n').toStdString();
    const QStringList e = erros();
    ASSERT_EQ(e.size(), 2) << e.join('\n').toStdString();
    EXPECT_TRUE(
        e.value(1).endsWith(" - gravações desfeitas: linhas 2 a 3 de FpaDig.TXT (a linha "
                            "2 só em parte: o que ela gravou antes de um aviso ficou "
                            "gravado)"))
        << e.value(1).toStdString();
    // Line 1 whole, and the first entry of line 2, written before the message.
    EXPECT_EQ(linhas("select CODCAD, SEQVER from ZVMDIG order by SEQVER"),
              (QList<QStringList>{{"0000100", "0001"}, {"0001234", "0002"}}));
    EXPECT_EQ(estado.Total_Incluidos, 2);
}

TEST_F(Lancamentos, VacationPaymentsAreSpreadOverTheVacationMonths) {
    verba("1110", "2");  // enjoyment days, split by quantity
    verba("1111", "0");  // enjoyment days, split by price
    verba("1120", "2");  // cash bonus
    // Enjoyment 20/01-08/02 (12 + 8 days), bonus 10/01-19/01, paid in 2008-01;
    // an older record never paid in a payroll.
    dado(
        "insert into ZVCFER (CODEMP, CODCAD, ANOREF, SEQUEN, PERCAL, INIGOZ, FINGOZ, INIABO, "
        "FINABO) values ('0001', '0000100', '2006', '0001', '0000-00', '20/01/2008', "
        "'08/02/2008', '00/00/0000', '00/00/0000')");
    dado(
        "insert into ZVCFER (CODEMP, CODCAD, ANOREF, SEQUEN, PERCAL, INIGOZ, FINGOZ, INIABO, "
        "FINABO) values ('0001', '0000100', '2007', '0002', '2008-01', '20/01/2008', "
        "'08/02/2008', '10/01/2008', '19/01/2008')");
    // A record whose last day comes before its first.
    dado(
        "insert into ZVCFER (CODEMP, CODCAD, ANOREF, SEQUEN, PERCAL, INIGOZ, FINGOZ, INIABO, "
        "FINABO) values ('0001', '0000200', '2007', '0001', '2008-01', '25/03/2008', "
        "'20/03/2008', '00/00/0000', '00/00/0000')");
    const QStringList linhasMov = {
        mov("0001", "0000100", "200801", "60",
            {Item{"1110", "000003000", "000000000000000", "0000000120000", "P"},
             Item{"1111", "000003000", "000000040000000", "0000000120000", "P"},
             Item{"1120", "000001000", "000000000000000", "0000000040000", "P"}}),
        // Not a vacation payroll: no vacation keys.
        mov("0001", "0000100", "200801", "01",
            {Item{"1110", "000003000", "000000000000000", "0000000120000", "P"}}),
        mov("0001", "0000200", "200801", "60",
            {Item{"1110", "000003000", "000000000000000", "0000000120000", "P"}}),
    };
    arquivo("FpaMov.TXT", linhasMov);
    c.Ckcalculado = true;
    c.CkDisFer = true;
    c.EdIniFer = "01/2008";
    c.EdFolFer = "60";
    c.EdVerAbo = "1120";
    converte();
    EXPECT_EQ(erros(), (QStringList{"FPAMOV.TXT(0000003)=" + linhasMov[2],
                                    "   *** Férias 2007/0001 sem dias de gozo: verba 1110 não "
                                    "distribuída"}));
    EXPECT_EQ(linhas("select CODCAD, CODFOL, SEQUEN, CODVER, ANOFER, SEQFER from ZVMFIN "
                     "order by CODCAD, CODFOL, SEQUEN"),
              (QList<QStringList>{{"0000100", "01", "0001", "1110", "0000", "00"},
                                  {"0000100", "60", "0001", "1110", "2007", "0002"},
                                  {"0000100", "60", "0002", "1111", "2007", "0002"},
                                  {"0000100", "60", "0003", "1120", "2007", "0002"},
                                  {"0000200", "60", "0001", "1110", "2007", "0001"}}));
    const QString select =
        "select ANOMES, CODFOL, ANOFER, SEQFER, SEQUEN, CODVER, ORIGEM, TIPINF, QUAVER, PREVER, "
        "VALVER, VALINT from ZVMMFR order by SEQUEN, ANOMES";
    const QList<QStringList> meses = {
        {"2008-01", "60", "2007", "0002", "0001", "1110", "Cnv", "2", "18,00", "0,00", "720,00",
         "1.200,00"},
        {"2008-02", "60", "2007", "0002", "0001", "1110", "Cnv", "2", "12,00", "0,00", "480,00",
         "1.200,00"},
        {"2008-01", "60", "2007", "0002", "0002", "1111", "Cnv", "0", "30,00", "24,00", "720,00",
         "1.200,00"},
        {"2008-02", "60", "2007", "0002", "0002", "1111", "Cnv", "0", "30,00", "16,00", "480,00",
         "1.200,00"},
        {"2008-01", "60", "2007", "0002", "0003", "1120", "Cnv", "2", "10,00", "0,00", "400,00",
         "400,00"},
    };
    EXPECT_EQ(linhas(select), meses);

    // Again: the month rows are found and written over, not added.
    dado("update ZVMMFR set VALVER = '1,00'");
    converte();
    EXPECT_EQ(linhas(select), meses);
}

// An employee without a vacation record is looked up once for his vacation
// payroll, not again for each of its pay items: every row of his line is
// written with the same reading of the vacation records.
TEST_F(Lancamentos, AnEmployeeWithoutAVacationRecordIsLookedUpOnce) {
    verba("1110", "2");
    const Item item{"1110", "000003000", "000000000000000", "0000000120000", "P"};
    arquivo("FpaMov.TXT", {mov("0001", "0000200", "200801", "60", {item, item, item})});
    c.Ckcalculado = true;
    c.CkDisFer = true;
    c.EdIniFer = "01/2008";
    c.EdFolFer = "60";
    QSet<quint64> leituras;
    Espiao espiao;
    espiao.aoIncluir = [&](int n) {
        if (n > 0) leituras.insert(dados.modulos().cad.zvcfer().data().reading());
    };
    ConversorComEscritores conversor(estado, dados.modulos(), espiao);
    conversor.setIntervaloEventos(0);
    conversor.converte(c);
    EXPECT_EQ(estado.Total_Incluidos, 3);
    EXPECT_EQ(linhas("select ANOFER, SEQFER, count(*) from ZVMFIN group by ANOFER, SEQFER"),
              (QList<QStringList>{{"0000", "00", "3"}}));
    EXPECT_EQ(leituras.size(), 1);
}

// The work group TAVRINDADOS renumbers companies and employees.
TEST_F(Lancamentos, TavrindadosRenumbersCompaniesAndCopiesPayrollMasters) {
    verba("0124", "2");
    for (const char* empresa : {"0111", "0200", "0351", "0352", "0353"})
        dado(QStringLiteral("insert into ZVTEMP (CODEMP) values ('%1')")
                 .arg(QLatin1String(empresa)));
    const QString q = "000000100", p = "000000000000000", v = "0000000000100";
    arquivo("FpaDig.TXT", {
                              // The employee's digits give the company.
                              dig("1500", "01", "0001",
                                  {{"0101123", "0124", q, p, v}, {"0200456", "0124", q, p, v}}),
                              // The service taker becomes the company; a company of a split
                              // moves to its first company, once for the line's two tables.
                              texto(130, {{1, "0001"},
                                          {5, "0102"},
                                          {9, "200801"},
                                          {15, "58"},
                                          {18, "01"},
                                          {33, test::v13(1000)},
                                          {104, test::v13(5000)}}),
                              texto(130, {{1, "0001"},
                                          {5, "1019"},
                                          {9, "200801"},
                                          {15, "58"},
                                          {18, "01"},
                                          {33, test::v13(1000)},
                                          {104, test::v13(5000)}}),
                              texto(130, {{1, "1019"},
                                          {5, "0000"},
                                          {9, "200801"},
                                          {15, "58"},
                                          {18, "01"},
                                          {33, test::v13(1000)}}),
                          });
    // A line of a company checked first; then the payroll master of 1035.
    const QString folha = texto(50, {{1, "1035"},
                                     {5, "0000000"},
                                     {12, "200801"},
                                     {18, "01"},
                                     {22, "10"},
                                     {24, "20080101"},
                                     {32, "20080131"},
                                     {40, "20080205"}});
    arquivo("FpaMov.TXT",
            {mov("0351", "0000100", "200801", "01",
                 {Item{"0124", "000000100", "000000000000000", "0000000000100", "P"}}),
             folha});
    c.EdGrupoArq = "TAVRINDADOS";
    c.CkDigitado = c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(linhas("select CODEMP, CODCAD, SEQVER from ZVMDIG order by CODEMP"),
              (QList<QStringList>{{"0111", "0111123", "0001"}, {"0200", "0200456", "0002"}}));
    EXPECT_EQ(
        linhas("select CODEMP, CODNIV, CODTOM from ZVMGPS order by CODEMP"),
        (QList<QStringList>{{"0112", "0", "0000"}, {"0191", "0", "0000"}, {"1019", "0", "0000"}}));
    EXPECT_EQ(linhas("select CODEMP, CODNIV, CODTOM from ZVMGPS2 order by CODEMP"),
              (QList<QStringList>{{"0112", "0", "0000"}, {"1019", "0", "0000"}}));
    EXPECT_EQ(linhas("select CODEMP, ANOMES, CODFOL, PERINI from ZVMMST order by CODEMP"),
              (QList<QStringList>{{"0351", "2008-01", "01", "01/01/2008"},
                                  {"0352", "2008-01", "01", "01/01/2008"},
                                  {"0353", "2008-01", "01", "01/01/2008"}}));
    // 2 keyed-in entries, 3 forms, 2 invoice rows, 1 financial row, 3 payroll masters.
    EXPECT_EQ(estado.Total_Incluidos, 11);

    // A second run: the copies are refused, and each refusal is reported.
    converte();
    EXPECT_EQ(linhas("select count(*) from ZVMMST"), (QList<QStringList>{{"3"}}));
    const QStringList e = erros();
    EXPECT_EQ(e.filter("*** ZVMMST ").size(), 3) << e.join('\n').toStdString();
}

}  // namespace
}  // namespace zv
