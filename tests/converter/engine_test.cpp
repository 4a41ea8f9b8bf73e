/*
 * Tests of the conversion engine, each run on fresh copies of the model databases and on export
 * files written into a temporary drive. A test marks records in ZVTCNV2 and their layouts in
 * ZVTCNV4 through the parameter database, writes files in "Dados", calls converte and then reads
 * four things: what Gravador kept of each line that reached record processing, what Tela kept of
 * what the window would show, the error file ZvConv.ERR, and the questions put to the recording
 * presenter. Gravador replaces the record processing and its later checks, so identification,
 * counting, error reporting and the run's start and end are what gets tested, and no rows are
 * written.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <functional>

#include "converter/writers/escritores.h"
#include "database/zvddad.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"
#include "platform/os/textfile.h"
#include "tests/converter/conversao.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

// Texto<N> keeps at most N characters, so "B0001" in a Texto<4> becomes "B000". Converting to a
// narrower Texto cuts to the narrower width. Comparison is ordinal, so "a" (0x61) sorts after "B"
// (0x42). Joining Texto values of different widths gives plain text: "T" + "04" + "1" is "T041".
TEST(Texto, KeepsItsWidthAndComparesOrdinally) {
    Texto<4> tabela = "B0001";
    EXPECT_EQ(tabela.str(), "B000");
    tabela = QStringLiteral("12");
    EXPECT_EQ(tabela, "12");
    Texto<2> curto = Texto<10>("2006-01");
    EXPECT_EQ(curto, "20");
    EXPECT_TRUE(Texto<10>("2006-01") <= QStringLiteral("2006-02"));
    EXPECT_TRUE(Texto<1>("a") > "B");  // ordinal: lower case after upper case
    EXPECT_EQ(Texto<1>("T") + Texto<10>("04") + Texto<5>("1"), "T041");

    // tabelaAlternativa(2) gives NOMTAB2X cut to its first ten characters, here "ZVTEMP2_CO";
    // after limpa it is empty.
    LeiauteRegistro leiaute;
    leiaute.NOMTAB2X = "ZVTEMP2_COM_NOME_LONGO";
    EXPECT_EQ(leiaute.tabelaAlternativa(2), "ZVTEMP2_CO");
    leiaute.limpa();
    EXPECT_TRUE(leiaute.tabelaAlternativa(2).isEmpty());
}

// atualizaRelogio returns false while the clock is not active. From 23:59:30 to 00:01:15 of the
// next day is 30 + 75 = 105 seconds, shown as "00:01:45". The hours of mostraTempo go past 24:
// 25*3600 + 61 seconds is "25:01:01".
TEST(Relogio, CountsTheElapsedTimeAcrossMidnight) {
    RunState e;
    EXPECT_FALSE(atualizaRelogio(e, QDateTime::currentDateTime()));
    e.Hora_Inicio = QDateTime(QDate(2024, 3, 1), QTime(23, 59, 30));
    e.Relogio_Ativo = true;
    const QDateTime agora(QDate(2024, 3, 2), QTime(0, 1, 15));
    ASSERT_TRUE(atualizaRelogio(e, agora));
    EXPECT_EQ(e.Hora_Atual, agora);
    EXPECT_EQ(mostraTempo(e.Tempo_Gasto), "00:01:45");
    EXPECT_EQ(mostraTempo(25 * 3600 + 61), "25:01:01");
}

// What the window would show.
struct Tela : Painel {
    void inicioConversao() override { ++inicios; }
    void fimConversao() override { ++fins; }
    void Mostra_Mensagem(const QString& texto) override { mensagens << texto; }
    void mostraTotal(Passo passo, int n) override { totais[passo] << n; }
    void mostraLidos(Passo passo, int n, const QString& linha) override {
        lidos[passo] = n;
        linhaAtual = linha;
        if (aoLer) aoLer(passo, n);
    }
    void mostraErros(int n) override { erros = n; }
    void mostraBarra(int posicao, int maximo) override { barra = {posicao, maximo}; }
    void iniciaRelogio(const QDateTime&) override { relogio = true; }
    void paraRelogio() override { relogio = false; }

    // erros starts at -1, so a count that was never shown differs from a shown zero.
    int inicios = 0, fins = 0, erros = -1;
    bool relogio = false;
    QStringList mensagens;
    // totais keeps every count shown for each step, so a test can check the marks between the
    // first count and the last. lidos keeps only the last count of each step.
    QMap<Passo, QList<int>> totais;
    QMap<Passo, int> lidos;
    QString linhaAtual;
    std::pair<int, int> barra;
    // Called on every line read, so a test can act in the middle of a run, as the cancel test
    // does.
    std::function<void(Passo, int)> aoLer;
};

// A line that reached the record processing, with what the identification
// left for it.
struct Processada {
    QString arquivo;
    int linha;
    QString registro;
    // True when identification saw a record different from the line before; repeats and sub-codes
    // of the same kind give false.
    bool novo;
    QString leiaute;  // DESTAB of the layout loaded
    QString tabela;   // NOMTAB1

    bool operator==(const Processada&) const = default;
    // Lets gtest print a differing Processada in one readable line.
    friend void PrintTo(const Processada& p, std::ostream* os) {
        *os << p.arquivo.toStdString() << ':' << p.linha << ' ' << p.registro.toStdString()
            << (p.novo ? " novo " : " ") << p.leiaute.toStdString() << '/'
            << p.tabela.toStdString();
    }
};

// The engine with its later steps recorded; a processed line passes its checks.
class Gravador : public ConversorComEscritores {
  public:
    using ConversorComEscritores::ConversorComEscritores;
    QList<Processada> processadas;
    QStringList passos;
    std::function<void()> aoProcessar;

  protected:
    // Records the state that identification left, then runs aoProcessar, then
    // Trata_Registro_Diferente. The base Processa_Registro is never called, so nothing is
    // converted into the data database.
    void Processa_Registro() override {
        processadas << Processada{e_.Nome_Arquivo,
                                  e_.Numero_Linha,
                                  e_.Tipo_Arquivo + e_.Codigo_Registro + e_.SubCodigo_Registro,
                                  e_.Novo_Tipo_Registro,
                                  e_.Leiaute_Registro.DESTAB,
                                  e_.Leiaute_Registro.NOMTAB1};
        if (aoProcessar) aoProcessar();
        Trata_Registro_Diferente();
    }
    // These three checks only note their file and line, so a test sees when the engine reaches
    // them without anything they would write.
    void Checa_DigGra() override { anota("DigGra"); }
    void Checa_FinGra() override { anota("FinGra"); }
    void Trata_Registro_Precos_FPADIG() override { anota("Precos"); }
    void anota(const char* passo) {
        passos << QStringLiteral("%1 %2:%3").arg(passo, e_.Nome_Arquivo).arg(e_.Numero_Linha);
    }
};

using test::linha;

class EngineTest : public test::ConversaoTeste {
  protected:
    void SetUp() override {
        ConversaoTeste::SetUp();
        // A failed copy of the databases stops here, before anything uses them.
        if (HasFatalFailure()) return;
        // Writes the drive's connection to the parameter database, named "\ZOLVANP.FDB" in the
        // root of the drive.
        test::writeParameterConnection(drive, "\\ZOLVANP.FDB");
        // The recording presenter outlives each test, so its lists are cleared here and a test
        // sees only its own warnings, questions and answers.
        RecordingPresenter& p = recordingPresenter();
        p.avisos.clear();
        p.perguntas.clear();
        p.respostas.clear();
        mapas.ConectarZolvanP();
        mapas.Seleciona2_zvtcnv2("$%");
        conversor.setIntervaloEventos(0);
        // Every path is relative to the drive and uses backslashes. The error file lies in the
        // export folder.
        c.EdGrupoArq = "Demo";
        c.EdDirTxt = "\\Dados";
        c.EdDirErr = "\\Dados\\ZvConv.ERR";
    }

    // Option "S" marks a row as selected and "N" as not. The list is read again afterwards,
    // because the engine works from the list as loaded.
    void seleciona(const QStringList& registros, const QString& opcao = "S") {
        for (const QString& r : registros)
            mapas.SGDBZolvanP.execute(
                QStringLiteral("insert into ZVTCNV2 (CODREG, CODOPC) values ('%1', '%2')")
                    .arg(r, opcao));
        mapas.Seleciona2_zvtcnv2("$%");  // the list as the window shows it
    }
    void leiaute(const QString& registro, const QString& descricao, const QString& tabela) {
        mapas.SGDBZolvanP.execute(
            QStringLiteral("insert into ZVTCNV4 (IDEREG, DESTAB, NOMTAB1) values ('%1', '%2', "
                           "'%3')")
                .arg(registro, descricao, tabela));
    }
    // Layouts that name nothing: the records are described (a selected record
    // without a layout is an error of its file).
    void descreve(const QStringList& registros) {
        for (const QString& r : registros)
            leiaute(r, "", "");
        // A layout with an empty description and table still counts as one, so a selected record
        // is not reported for having none.
        mapas.Seleciona_zvtcnv4(QString());  // the layouts as the window shows them
    }
    // An error file that does not exist is expected to read as no lines, which the tests use for
    // "no errors".
    QStringList erros() { return os::readLines(drive.path("Dados/ZvConv.ERR")); }
    QStringList& perguntas() { return recordingPresenter().perguntas; }

    RunState estado;
    Tela tela;
    Gravador conversor{estado, dados.modulos(), tela};
    RunSettings c;
};

TEST_F(EngineTest, IdentifiesEachLineFromTheColumnsOfItsFile) {
    seleciona({"T041", "T042", "T12", "T05", "D32", "D34", "D58"});
    leiaute("T041", "Empresas", "zvtemp");
    // The code and table are in lower case here; the results expected below show the record
    // matched and the table name in upper case.
    leiaute("t042", "Empresas 2", "ZVTEMP2");
    leiaute("T121", "Sindicatos", "zvtsin");
    leiaute("D32", "Digitado", "ZVMDIG");
    arquivo("FpaTab.TXT",
            {
                linha(20, {{1, "041"}}),  // not longer than 20: only counted
                linha(21, {{1, "041"}}), linha(21, {{1, "041"}}), linha(21, {{1, "042"}}),
                linha(21, {{1, "12"}, {6, "1"}}),
                linha(21, {{1, "12"}, {6, "2"}}),  // sub-code noted, same kind
                linha(21, {{1, "12"}, {6, " "}}), linha(21, {{1, "99"}}),  // not selected
                linha(21, {{1, "05"}}),                                    // selected, no layout
            });
    arquivo("FpaDig.TXT", {
                              linha(26, {{1, "32"}, {15, "58"}}),
                              linha(26, {{1, "34"}, {15, "58"}}),
                              linha(26, {{1, "10"}, {15, "58"}}),
                              linha(26, {{1, "10"}, {15, "77"}}),
                              linha(25, {{1, "32"}}),
                          });
    c.CkParametro = c.CkDigitado = true;
    conversor.converte(c);

    const QList<Processada> esperadas = {
        {"FpaTab.TXT", 2, "T041", true, "Empresas", "ZVTEMP"},
        {"FpaTab.TXT", 3, "T041", false, "Empresas", "ZVTEMP"},
        {"FpaTab.TXT", 4, "T042", true, "Empresas 2", "ZVTEMP2"},
        {"FpaTab.TXT", 5, "T121", true, "Sindicatos", "ZVTSIN"},
        {"FpaTab.TXT", 6, "T122", false, "Sindicatos", "ZVTSIN"},
        {"FpaTab.TXT", 7, "T12", false, "Sindicatos", "ZVTSIN"},
        {"FpaTab.TXT", 9, "T05", true, "", ""},
        {"FpaDig.TXT", 1, "D32", true, "Digitado", "ZVMDIG"},
        {"FpaDig.TXT", 2, "D34", true, "", ""},
        {"FpaDig.TXT", 3, "D58", true, "", ""},
    };
    EXPECT_EQ(conversor.processadas, esperadas);
    // lidos counts every line read, the short and skipped ones included: 9 in FpaTab.TXT and 5 in
    // FpaDig.TXT.
    EXPECT_EQ(tela.lidos[Passo::Parametro], 9);
    EXPECT_EQ(tela.totais[Passo::Parametro].last(), 9);
    EXPECT_EQ(tela.lidos[Passo::Digitado], 5);
    EXPECT_EQ(tela.linhaAtual, linha(25, {{1, "32"}}));  // the first 25 characters
    EXPECT_EQ(tela.barra, std::make_pair(5, 5));
}

// Keyed-in lines start with their company, so companies 3200-3299 and
// 3400-3499 begin "32" and "34" as records 32 and 34 do. Columns 1-2 name the
// record only when that record is selected; otherwise the line is read from
// columns 15-16 like any other, or the movement of those companies vanishes.
TEST_F(EngineTest, KeyedInLinesOfCompanies32And34KeepTheirRecordUnlessThatRecordIsSelected) {
    arquivo("FpaDig.TXT",
            {
                linha(26, {{1, "3101"}, {15, "58"}}), linha(26, {{1, "3201"}, {15, "58"}}),
                linha(26, {{1, "3201"}, {15, "10"}}), linha(26, {{1, "3401"}, {15, "58"}}),
                linha(26, {{1, "3401"}, {15, "59"}}),
                linha(26, {{1, "32"}, {15, "58"}}),  // a record 32
                linha(26, {{1, "34"}, {15, "77"}}),  // a record 34
            });
    c.CkDigitado = true;
    const auto dig = [](int numero, const char* registro, bool novo) {
        return Processada{"FpaDig.TXT", numero, registro, novo, "", ""};
    };

    seleciona({"D58", "D59", "D10"});
    descreve({"D58", "D59", "D10"});
    conversor.converte(c);
    EXPECT_EQ(conversor.processadas,
              QList<Processada>({
                  dig(1, "D58", true), dig(2, "D58", false), dig(3, "D10", true),
                  dig(4, "D58", true), dig(5, "D59", true), dig(6, "D58", true),
                  // "77" names no selected record
              }));
    EXPECT_TRUE(erros().isEmpty());

    // With record 34 selected, the lines of company 3401 are read as it.
    conversor.processadas.clear();
    seleciona({"D34"});
    descreve({"D34"});
    conversor.converte(c);
    EXPECT_EQ(conversor.processadas, QList<Processada>({
                                         dig(1, "D58", true),
                                         dig(2, "D58", false),
                                         dig(3, "D10", true),
                                         dig(4, "D34", true),
                                         dig(5, "D34", false),
                                         dig(6, "D58", true),
                                         dig(7, "D34", true),
                                     }));
    EXPECT_TRUE(erros().isEmpty());
}

// A NUL byte where the record is named leaves the line's record unknown: it
// goes to the error file like a NUL in a key, not passed over as a record the
// run does not convert. The lines after it are read as ever.
TEST_F(EngineTest, ANulByteInTheColumnsOfTheRecordIsReportedAndItsLineSkipped) {
    seleciona({"T041", "T12", "C08", "D32", "D58", "M82"});
    descreve({"T041", "T121", "C08", "D32", "D58", "M82"});
    // Puts a NUL in place of the character at the 1-based column.
    const auto nulo = [](QString texto, int coluna) {
        texto[coluna - 1] = QChar();
        return texto;
    };
    const QStringList tabs = {
        nulo(linha(21, {{1, "041"}}), 2),            // the record code
        nulo(linha(21, {{1, "041"}}), 3),            // its sub-code
        linha(21, {{1, "041"}}),                     //
        nulo(linha(21, {{1, "12"}, {10, "x"}}), 6),  // the sub-code of "12"
        linha(21, {{1, "12"}, {6, "1"}}),            //
    };
    const QStringList cads = {nulo(linha(31, {{22, "08"}}), 23), linha(31, {{22, "08"}})};
    // The NUL at column 2 falls inside the "32": the line could be a record 32 or company 32xx, so
    // it is reported like the others.
    const QStringList digs = {
        nulo(linha(26, {{1, "3201"}, {15, "58"}}), 2),  // record 32 or company 32xx?
        nulo(linha(26, {{1, "0001"}, {15, "58"}}), 15),
        linha(26, {{1, "0001"}, {15, "58"}}),
    };
    const QStringList movs = {nulo(linha(31, {{22, "82"}}), 22), linha(31, {{22, "82"}})};
    arquivo("FpaTab.TXT", tabs);
    arquivo("FpaCad.TXT", cads);
    arquivo("FpaDig.TXT", digs);
    arquivo("FpaMov.TXT", movs);
    recordingPresenter().respostas = {"N"};
    c.CkParametro = c.CkCadastro = c.CkDigitado = c.Ckcalculado = true;
    conversor.converte(c);

    // Each expected error entry is a header, with the file name upper-cased and the line number in
    // seven digits, followed by the line with its NUL shown as a blank. After it comes the message
    // naming the column.
    const auto erro = [](const QString& cabecalho, QString texto, int coluna) {
        return QStringList{cabecalho + texto.replace(QChar(), u' '),
                           QStringLiteral("   *** Campo CODREG contém caractere nulo (NUL) na "
                                          "coluna %1 - linha ignorada")
                               .arg(coluna)};
    };
    EXPECT_EQ(
        erros(),
        erro("FPATAB.TXT(0000001)=", tabs[0], 2) + erro("FPATAB.TXT(0000002)=", tabs[1], 3) +
            erro("FPATAB.TXT(0000004)=", tabs[3], 6) + erro("FPACAD.TXT(0000001)=", cads[0], 23) +
            erro("FPADIG.TXT(0000001)=", digs[0], 2) + erro("FPADIG.TXT(0000002)=", digs[1], 15) +
            erro("FPAMOV.TXT(0000001)=", movs[0], 22));
    EXPECT_EQ(estado.Total_Erros, 7);
    EXPECT_EQ(conversor.processadas, QList<Processada>({
                                         {"FpaTab.TXT", 3, "T041", true, "", ""},
                                         {"FpaTab.TXT", 5, "T121", true, "", ""},
                                         {"FpaCad.TXT", 2, "C08", true, "", ""},
                                         {"FpaDig.TXT", 3, "D58", true, "", ""},
                                         {"FpaMov.TXT", 2, "M82", true, "", ""},
                                     }));
}

TEST_F(EngineTest, WithNothingSelectedOnlyThePriceTreatmentAndTheFlushesRun) {
    arquivo("FpaDig.TXT",
            {linha(26, {{15, "40"}}), linha(26, {{15, "40"}}), linha(26, {{15, "41"}})});
    arquivo("FpaMov.TXT", {linha(31, {{22, "82"}}), linha(31, {{22, "82"}}),
                           linha(31, {{22, "51"}}), linha(31, {{22, "51"}})});
    c.CkDigitado = c.Ckcalculado = true;
    c.EdGrupoArq = "Korve";
    conversor.converte(c);
    EXPECT_TRUE(conversor.processadas.isEmpty());
    EXPECT_EQ(estado.Total_Selecionados, 0);
    // The price treatment sees every "40" line; leaving "82" and each file's
    // end flush the pending movement.
    EXPECT_EQ(conversor.passos,
              QStringList({"Precos FpaDig.TXT:1", "Precos FpaDig.TXT:2", "DigGra FpaDig.TXT:3",
                           "FinGra FpaMov.TXT:3", "FinGra FpaMov.TXT:4"}));
    // The price lines are converted; nothing of the calculated movement is.
    EXPECT_EQ(erros(), QStringList({"FPAMOV.TXT(0000000)=",
                                    "   *** Nenhum registro selecionado em \\Dados\\FpaMov.TXT - "
                                    "nada convertido"}));
}

// A ticked file of which no line is a selected record (empty, of short lines
// only, or of lines of no selected record) converts nothing: each is an error
// of the run, as a missing file is, so its end does not read as a success.
TEST_F(EngineTest, ATickedFileWithoutASelectedRecordIsAnErrorOfTheRun) {
    seleciona({"T041", "C08", "D58"});
    seleciona({"C09"}, "N");
    descreve({"D58"});
    // Three ways to select nothing. FpaTab.TXT holds only short lines of a selected record;
    // FpaCad.TXT holds 770 lines of C09, marked "N"; FpaCds.TXT is an empty file of zero bytes.
    // FpaDig.TXT has one selected line, so it adds no error.
    arquivo("FpaTab.TXT", QStringList(3, linha(20, {{1, "041"}})));  // too short to analyse
    arquivo("FpaCad.TXT", QStringList(770, linha(31, {{22, "09"}})));
    drive.writeFile("Dados/FpaCds.TXT", "");
    arquivo("FpaDig.TXT", {linha(26, {{15, "99"}}), linha(26, {{15, "58"}})});
    recordingPresenter().respostas = {"N"};
    c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = true;
    conversor.converte(c);

    const auto nada = [](const QString& arquivo) {
        return "   *** Nenhum registro selecionado em \\Dados\\" + arquivo + " - nada convertido";
    };
    EXPECT_EQ(erros(), QStringList({"FPATAB.TXT(0000000)=", nada("FpaTab.TXT"),
                                    "FPACAD.TXT(0000000)=", nada("FpaCad.TXT"),
                                    "FPACDS.TXT(0000000)=", nada("FpaCds.TXT")}));
    EXPECT_EQ(conversor.processadas.size(), 1);  // the one line of FpaDig.TXT
    // Three file errors give the closing offer "3 Erro(s). Abrir ?", answered "N" so nothing
    // opens.
    EXPECT_EQ(perguntas(), QStringList({"3 Erro(s). Abrir ?"}));
    // All 770 lines are read, though none of them converts.
    EXPECT_EQ(tela.lidos[Passo::Cadastro], 770);
}

TEST_F(EngineTest, TheSelectionHasNoFixedLimitAndLeavesOutSettingsAndUnmarkedRows) {
    QStringList muitos;
    // A000 to A119, 120 records; with C08 the selection holds 121.
    for (int i = 0; i < 120; ++i)
        muitos << QStringLiteral("A%1").arg(i, 3, 10, QLatin1Char('0'));
    seleciona(muitos);
    seleciona({"C08"});  // the 121st
    seleciona({"C09"}, "N");
    seleciona({"$C08"});
    // Loads the settings rows too, so the selection itself has to leave out "$C08", as well as
    // C09, which is marked "N".
    mapas.Seleciona_zvtcnv2("");  // settings rows loaded too
    arquivo("FpaCad.TXT", {linha(31, {{22, "08"}}), linha(31, {{22, "09"}})});
    c.CkCadastro = true;
    conversor.converte(c);

    EXPECT_EQ(estado.Total_Selecionados, 121);
    EXPECT_EQ(estado.Registros_Selecionados.last(), "C08");
    ASSERT_EQ(conversor.processadas.size(), 1);
    EXPECT_EQ(conversor.processadas[0].registro, "C08");
    // The row under the cursor is "$C08" again, the one the list started on.
    EXPECT_EQ(mapas.zvtcnv2.text("CODREG"), "$C08");  // back on the first row
}

TEST_F(EngineTest, ErrorsOfALineShareOneHeaderAndEveryRunStartsAfresh) {
    seleciona({"T041", "C08"});
    descreve({"T041", "C08"});
    const QString tab5 = linha(21, {{1, "041"}, {10, "quinta"}});
    const QString cad5 = linha(31, {{22, "08"}, {1, "Ação"}});
    arquivo("FpaTab.TXT", {linha(21, {{1, "041"}}), linha(21, {{1, "041"}}),
                           linha(21, {{1, "041"}}), linha(21, {{1, "041"}}), tab5});
    arquivo("FpaCad.TXT", {linha(31, {{22, "08"}}), linha(31, {{22, "08"}}),
                           linha(31, {{22, "08"}}), linha(31, {{22, "08"}}), cad5});
    // A FailureReceiver made before the run. Refusals reported during the run go to the error file
    // instead, and reach this receiver again after the run.
    ds::FailureReceiver anterior;
    conversor.aoProcessar = [&] {
        if (estado.Numero_Linha != 5) return;
        if (estado.Nome_Arquivo == "FpaTab.TXT") {
            conversor.Grava_ArqErr("(77) Folha 77 Não Encontrada");
            // a change the database refused goes to the same line
            ds::reportFailure({"ZVTEMP", "CODEMP=0001", "violation of PRIMARY KEY"});
        } else {
            conversor.Grava_ArqErr("terceiro");
        }
    };
    recordingPresenter().respostas = {"N"};
    c.CkParametro = c.CkCadastro = true;
    conversor.converte(c);

    EXPECT_EQ(erros(),
              QStringList({"FPATAB.TXT(0000005)=" + tab5, "   *** (77) Folha 77 Não Encontrada",
                           "   *** ZVTEMP CODEMP=0001 - violation of PRIMARY KEY",
                           "FPACAD.TXT(0000005)=" + cad5, "   *** terceiro"}));
    QFile bruto(drive.path("Dados/ZvConv.ERR"));
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    // On disk the file is Windows-1252, with "ã" as byte 0xE3 and each line ended by CR LF.
    EXPECT_TRUE(bruto.readAll().contains("N\xE3o Encontrada\r\n"));
    // Total_Erros counts the messages, three, not the two headers.
    EXPECT_EQ(estado.Total_Erros, 3);
    EXPECT_EQ(tela.erros, 3);
    EXPECT_EQ(perguntas(), QStringList({"3 Erro(s). Abrir ?"}));
    EXPECT_EQ(tela.mensagens.last(), "PROCESSO CONCLUIDO");
    // After the run refused changes go where they went before.
    ds::reportFailure({"ZVTSIN", "CODSIN=0002", "depois"});
    ASSERT_EQ(anterior.received().size(), 1);
    EXPECT_EQ(anterior.received()[0].message, "depois");

    // The next run truncates the file, and line 5 of FpaCad.TXT, the last
    // header of the previous run, gets its header again. Answering "S" opens
    // the file in the text viewer.
    const test::StandInProgram viewer(drive, "Drumo/Uteis/WordPad");
    recordingPresenter().respostas = {"S"};
    c.CkParametro = false;
    conversor.converte(c);
    EXPECT_EQ(erros(), QStringList({"FPACAD.TXT(0000005)=" + cad5, "   *** terceiro"}));
    EXPECT_EQ(perguntas().last(), "1 Erro(s). Abrir ?");
    EXPECT_EQ(viewer.arguments(), QStringList({drive.path("Dados/ZvConv.ERR")}));
}

TEST_F(EngineTest, ARunWithNoBoxTickedLeavesAnEmptyErrorFile) {
    // A run with no box ticked still truncates the previous run's report. It starts and ends once,
    // with the clock stopped, and asks nothing since there are no errors.
    drive.writeFile("Dados/ZvConv.ERR", "of the last run\r\n");
    conversor.converte(c);
    EXPECT_EQ(QFileInfo(drive.path("Dados/ZvConv.ERR")).size(), 0);
    EXPECT_EQ(tela.mensagens, QStringList({"PROCESSO CONCLUIDO"}));
    EXPECT_TRUE(perguntas().isEmpty());
    EXPECT_EQ(tela.inicios, 1);
    EXPECT_EQ(tela.fins, 1);
    EXPECT_FALSE(tela.relogio);
    EXPECT_FALSE(estado.Relogio_Ativo);
}

TEST_F(EngineTest, AMissingFileIsSkippedAndNamedInTheErrorFile) {
    seleciona({"C08"});
    descreve({"C08"});
    arquivo("FpaCad.TXT", {linha(31, {{22, "08"}}), linha(31, {{22, "08"}})});
    recordingPresenter().respostas = {"N"};
    c.CkParametro = c.CkCadastro = true;
    conversor.converte(c);
    EXPECT_TRUE(recordingPresenter().avisos.isEmpty());
    // The missing file gets no count and no warning. Only its entry in the error file shows it;
    // counting and converting still show their messages for both files.
    EXPECT_FALSE(tela.totais.contains(Passo::Parametro));
    EXPECT_EQ(tela.mensagens,
              QStringList({"Contando Registro Tabela de Parametros",
                           "Contando Registro Cadastro Funcionários",
                           "Convertendo Tabela de ParametrosFpaTab.TXT",
                           "Convertendo Cadastro FuncionáriosFpaCad.TXT", "PROCESSO CONCLUIDO"}));
    // The other ticked file still converts.
    EXPECT_EQ(conversor.processadas.size(), 2);
    // The missing file is an error of the run, so its end asks to open them.
    EXPECT_EQ(erros(), QStringList({"FPATAB.TXT(0000000)=",
                                    "   *** Arquivo não encontrado: \\Dados\\FpaTab.TXT - nada "
                                    "convertido"}));
    EXPECT_EQ(tela.erros, 1);
    EXPECT_EQ(perguntas(), QStringList({"1 Erro(s). Abrir ?"}));
}

TEST_F(EngineTest, CancelFinishesTheLineSkipsTheRestAndTheNextRunCountsAgain) {
    seleciona({"C08", "D58"});
    descreve({"C08", "D58"});
    arquivo("FpaCad.TXT", {linha(31, {{22, "08"}}), linha(31, {{22, "08"}}),
                           linha(31, {{22, "08"}}), linha(31, {{22, "08"}})});
    arquivo("FpaDig.TXT", {linha(26, {{15, "58"}})});
    tela.aoLer = [&](Passo passo, int n) {
        if (passo != Passo::Cadastro || n < 1 || n > 2) return;
        recordingPresenter().respostas = {n == 1 ? "N" : "S"};
        conversor.BtCancelamentoClick();
    };
    conversor.aoProcessar = [&] { conversor.Grava_ArqErr("erro"); };
    c.CkCadastro = c.CkDigitado = true;
    conversor.converte(c);

    QStringList linhas;
    for (const Processada& p : conversor.processadas)
        linhas << p.arquivo + ":" + QString::number(p.linha);
    EXPECT_EQ(linhas, QStringList({"FpaCad.TXT:1", "FpaCad.TXT:2"}));
    EXPECT_EQ(tela.mensagens.last(), "PROCESSO CANCELADO PELO USUÁRIO");
    EXPECT_EQ(perguntas(), QStringList({"Deseja cancelar a Conversão ?",
                                        "Deseja cancelar a Conversão ?"}));  // no offer to open
    // Two headers, each with one "erro": the file is closed holding what was written before the
    // cancel.
    EXPECT_EQ(erros().size(), 4);  // closed with what was written

    tela.aoLer = nullptr;
    tela.totais.clear();
    conversor.processadas.clear();
    recordingPresenter().respostas = {"N"};
    conversor.converte(c);
    // Counting starts again from 0 for the next run, and every line converts: 4 of FpaCad.TXT and
    // 1 of FpaDig.TXT.
    EXPECT_EQ(tela.totais[Passo::Cadastro], QList<int>({0, 4}));
    EXPECT_EQ(tela.totais[Passo::Digitado], QList<int>({0, 1}));
    EXPECT_EQ(conversor.processadas.size(), 5);
    EXPECT_EQ(tela.mensagens.last(), "PROCESSO CONCLUIDO");
}

TEST_F(EngineTest, CountingShowsEveryThousandLinesAndTheFinalCount) {
    // "curta" lines are too short to be processed, so only the counting is seen.
    arquivo("FpaTab.TXT", QStringList(2500, "curta"));
    arquivo("FpaCad.TXT", QStringList(1500, "curta"));
    c.CkParametro = c.CkCadastro = true;
    conversor.converte(c);
    // The count is shown at 0, at every thousand lines and once more at the end: 2500 gives 0,
    // 1000, 2000, 2500.
    EXPECT_EQ(tela.totais[Passo::Parametro], QList<int>({0, 1000, 2000, 2500}));
    EXPECT_EQ(tela.totais[Passo::Cadastro], QList<int>({0, 1000, 1500}));
    // The bar ends at 1500 of 1500, the count of the last file.
    EXPECT_EQ(tela.barra, std::make_pair(1500, 1500));
}

TEST_F(EngineTest, ARunEndingInAnExceptionGivesTheWindowBackAndClosesTheErrorFile) {
    ds::FailureReceiver foraDaConversao;  // where refusals go outside the run
    seleciona({"T041"});
    descreve({"T041"});
    arquivo("FpaTab.TXT", {linha(21, {{1, "041"}}), linha(21, {{1, "041"}})});
    conversor.aoProcessar = [&] {
        conversor.Grava_ArqErr("antes");
        if (estado.Numero_Linha == 2) throw Error("falha");
    };
    c.CkParametro = true;
    EXPECT_THROW(conversor.converte(c), Error);
    EXPECT_EQ(tela.fins, 1);
    EXPECT_FALSE(tela.relogio);
    EXPECT_FALSE(estado.Relogio_Ativo);
    EXPECT_FALSE(estado.ArqErr_Aberto);
    EXPECT_FALSE(conversor.emExecucao());
    EXPECT_EQ(erros().size(), 4);
    ds::reportFailure({"ZVTEMP", "CODEMP=0001", "fora da conversão"});
    ASSERT_FALSE(foraDaConversao.received().isEmpty());
    EXPECT_EQ(foraDaConversao.received().takeLast().message, "fora da conversão");

    conversor.aoProcessar = nullptr;
    conversor.converte(c);  // the error file is truncated again
    EXPECT_TRUE(erros().isEmpty());
}

// Two runs on one error file: the second refuses to start, naming the file,
// and leaves the first one's report whole; a run's own report can still be
// read while it writes it, and is let go of at its end.
TEST_F(EngineTest, ARunHoldsItsErrorFileAndASecondRunRefusesIt) {
    seleciona({"T041"});
    arquivo("FpaTab.TXT", {linha(21, {{1, "041"}})});
    c.CkParametro = true;
    drive.writeFile("Dados/ZvConv.ERR", "relatorio da outra conversao\r\n");
    {
        // Another writer holds the error file exclusively, so the run refuses with a warning that
        // names it. It never starts, and the other report stays as it was.
        os::TextWriter outra;
        outra.open(c.EdDirErr, os::TextWriter::Mode::Append, os::TextWriter::Lock::Exclusive);
        conversor.converte(c);
    }
    EXPECT_EQ(recordingPresenter().avisos,
              QStringList({"Arquivo de Erros em uso por outra conversão: \\Dados\\ZvConv.ERR"}));
    EXPECT_EQ(tela.inicios, 0);
    EXPECT_EQ(erros(), QStringList({"relatorio da outra conversao"}));

    bool vista = false;
    // While the run goes on, the error file is held exclusively: a second exclusive open throws
    // FileLocked. The file can still be read, and it is empty because no error has been written
    // yet.
    conversor.aoProcessar = [&] {
        EXPECT_TRUE(os::lockedExclusively(c.EdDirErr));
        os::TextWriter outra;
        EXPECT_THROW(
            outra.open(c.EdDirErr, os::TextWriter::Mode::Truncate, os::TextWriter::Lock::Exclusive),
            os::FileLocked);
        vista = os::readLines(c.EdDirErr).isEmpty();
    };
    conversor.converte(c);
    EXPECT_EQ(conversor.processadas.size(), 1);
    EXPECT_TRUE(vista);
    EXPECT_FALSE(os::lockedExclusively(c.EdDirErr));
}

TEST_F(EngineTest, AnErrorFileThatIsAnExportFileIsRefused) {
    arquivo("FpaCad.TXT", {linha(31, {{22, "08"}})});
    // This matches FpaCad.TXT despite the different case of its letters. The run refuses before it
    // starts, though that file is not ticked, and FpaCad.TXT keeps its line.
    c.EdDirErr = "\\DADOS\\fpacad.txt";
    conversor.converte(c);  // not even ticked: it would still be truncated
    EXPECT_EQ(recordingPresenter().avisos,
              QStringList({"Arquivo de Erros não pode ser o arquivo de origem FpaCad.TXT"}));
    EXPECT_EQ(tela.inicios, 0);
    EXPECT_EQ(os::readLines(drive.path("Dados/FpaCad.TXT")),
              QStringList({linha(31, {{22, "08"}})}));
}

}  // namespace
}  // namespace zv
