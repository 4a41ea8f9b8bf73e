#include <gtest/gtest.h>

#include <functional>

#include "converter/engine/grupos.h"
#include "converter/writers/escritores.h"
#include "general/messages.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "tests/converter/conversao.h"
#include "tests/support/testsupport.h"

namespace zv {
namespace {

using test::linha;

// What reached the writers: each target table of the field loop and each
// special treatment, with the line's keys and values at that moment.
class Chegadas : public WriterFamily, public TratamentosCadastro, public TratamentosMovimento {
  public:
    explicit Chegadas(Conversor& c) : WriterFamily(c.pipeline()), cad_(c.modulos().cad) {}

    QStringList lista;     // "file:line destination keys values"
    QStringList destinos;  // "file:line destination"

    void Acessa_Arquivo(const QString& tabela) override { anota(tabela); }
    void Analisar_Campo_Registro(const QString&, const QString&) override {}
    void Grava_Arquivo(const QString&) override {}
    View* visaoDaTabela(const QString&) override { return nullptr; }

    void Tratamento_Especial_ZVCFIX() override { anota("*ZVCFIX"); }
    void Tratamento_Especial_ZVCFIX_HORA_AULA() override { anota("*HORA_AULA"); }
    void Tratamento_Especial_ZVCFIX_HORA_AULA_2() override { anota("*HORA_AULA_2"); }
    void Tratamento_Especial_ZVMDIG() override { anota("*ZVMDIG"); }
    void Tratamento_Especial_ZVMFIN() override { anota("*ZVMFIN"); }
    // The service taker 0007 of every company is translated into 0070.
    void checa_conversao_tomador() override {
        if (e_.Codigo_Tomador_Conv == "0007") e_.Codigo_Tomador_Conv = "0070";
    }

  private:
    void anota(const QString& destino) {
        const QString onde = QStringLiteral("%1:%2 %3")
                                 .arg(e_.Nome_Arquivo.left(6))
                                 .arg(e_.Numero_Linha)
                                 .arg(destino);
        destinos << onde;
        QStringList partes{
            onde,
            QStringList{e_.Valor_Chave1, e_.Valor_Chave2, e_.Valor_Chave3, e_.Valor_Chave4}.join(
                '/'),
            "per=" + e_.Ano_Mes, "fol=" + e_.Codigo_Folha, "seq=" + e_.Sequencia};
        if (e_.Tipo_Arquivo == "D") partes << "tom=" + e_.Codigo_Tomador;
        if (e_.Tipo_Arquivo == "C" || e_.Tipo_Arquivo == "M")
            partes << "@" + cad_.zvccad().text("CODEMP") + "/" + cad_.zvccad().text("CODCAD");
        if (e_.Funcionario_Demitido)
            partes << "res=" + e_.AnoMes_Rescisao + "/" + e_.Folha_Rescisao;
        lista << partes.join(' ');
    }

    TZvmCad& cad_;
};

// The conversion with a hook after each processed line.
class Registrador : public ConversorComEscritores {
  public:
    using ConversorComEscritores::ConversorComEscritores;
    std::function<void()> aoProcessar;

  protected:
    void Processa_Registro() override {
        Conversor::Processa_Registro();
        if (aoProcessar) aoProcessar();
    }
};

// Lines of the five export files, each field at the columns its map gives.
QString tab(const QString& registro, int coluna, const QString& valor) {
    return linha(30, {{1, registro}, {coluna, valor}});
}
QString cad(const QString& empresa, const QString& cadastro, const QString& registro,
            const QString& periodo, const QString& item, const QString& folha = "01",
            const QString& sequencia = "7   ") {
    return linha(40, {{1, empresa},
                      {5, cadastro},
                      {12, sequencia},
                      {22, registro},
                      {24, periodo},
                      {31, item},
                      {36, folha}});
}
QString dig(const QString& empresa, const QString& tomador, const QString& periodo,
            const QString& registro, const QString& nivel, const QString& folha = "xx") {
    return linha(
        30, {{1, empresa}, {5, tomador}, {9, periodo}, {15, registro}, {17, nivel}, {18, folha}});
}
QString mov(const QString& empresa, const QString& cadastro, const QString& periodo,
            const QString& folha) {
    return linha(40, {{1, empresa}, {5, cadastro}, {12, periodo}, {18, folha}, {22, "82"}});
}

class RegistroTest : public test::ConversaoTeste {
  protected:
    void SetUp() override {
        ConversaoTeste::SetUp();
        if (HasFatalFailure()) return;
        mapas.SGDBZolvanP.setParameters(test::embeddedParameters(drive.path("ZolvanP.FDB")));
        mapas.SGDBZolvanP.connect();
        recordingPresenter().avisos.clear();
        recordingPresenter().respostas = {"N"};
        conversor.setIntervaloEventos(0);
        conversor.pipeline().setFamilias(&chegadas, &chegadas, &chegadas);
        conversor.setTratamentos(&chegadas, &chegadas);

        // Record ids, layouts and the maps of their keys.
        leiaute("T041", "T04", "ZVTEMP", {"T041-CODEMP"});
        leiaute("T17", "T17", "ZVTTAB", {"T17-CODTAB"});
        leiaute("T30", "T30", "ZVTINS", {}, "", "T30-ANOMES");
        leiaute("C08", "C08", "ZVCFIX", {"C08-CODEMP", "C08-CODCAD", "C08-CODVER"}, "C08-SEQUEN",
                "C08-ANOMES", "C08-CODFOL");
        leiaute("C58", "C58", "ZVMBSS", {"C58-CODEMP", "C58-CODCAD"}, "", "C58-ANOMES",
                "C58-CODFOL");
        leiaute("D58", "D58", "ZVMGPS", {"D58-CODEMP", "D58-CODTOM"}, "", "D58-ANOMES");
        leiaute("D10", "D10", "ZVMMST", {"D10-CODEMP"}, "", "D10-ANOMES", "D10-CODFOL");
        leiaute("M82", "M82", "ZVMFIN", {"M82-CODEMP", "M82-CODCAD"}, "", "M82-ANOMES",
                "M82-CODFOL");
        mapa("T041-CODEMP", 4, 4);
        mapa("T17-CODTAB", 3, 4);
        mapa("T30-ANOMES", 3, 6);
        for (const char* r : {"C08", "C58"}) {
            const QString p = QString(r) + "-";
            mapa(p + "CODEMP", 1, 4);
            mapa(p + "CODCAD", 5, 7);
            mapa(p + "ANOMES", 24, 6);
            mapa(p + "CODFOL", 36, 2);
        }
        mapa("C08-CODVER", 31, 4);
        mapa("C08-SEQUEN", 12, 4);
        for (const char* r : {"D58", "D10"}) {
            const QString p = QString(r) + "-";
            mapa(p + "CODEMP", 1, 4);
            mapa(p + "ANOMES", 9, 6);
        }
        mapa("D58-CODTOM", 5, 4);
        mapa("D10-CODFOL", 18, 2);
        mapa("M82-CODEMP", 1, 4);
        mapa("M82-CODCAD", 5, 7);
        mapa("M82-ANOMES", 12, 6);
        mapa("M82-CODFOL", 18, 2);
        mapas.SGDBZolvanP.execute(
            "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODEMP', '0012', '0002')");
        mapas.Seleciona2_zvtcnv2("$%");  // the list as the window shows it

        // Companies, employees (0000005 dismissed on 31/12/2007, 0000300 on
        // 15/12/2007) and one payroll.
        for (const char* empresa : {"0001", "0002", "0003"})
            dado("insert into ZVTEMP (CODEMP) values (:a)", {empresa});
        for (const auto& [empresa, cadastro, demissao] :
             {std::array<const char*, 3>{"0001", "0001234", ""},
              {"0001", "0000005", "31/12/2007"},
              {"0001", "0000100", ""},
              {"0001", "0000300", "15/12/2007"},
              {"0002", "0000200", ""}})
            dado("insert into ZVCCAD (CODEMP, CODCAD, DATDEM) values (:a, :b, :c)",
                 {empresa, cadastro, demissao});
        dado("insert into ZVTFOL (CODFOL, MESREF) values ('01', '00')", {});

        c.EdGrupoArq = "Demo";
        c.EdDirTxt = "\\Dados";
        c.EdDirErr = "\\Dados\\ZvConv.ERR";
        c.EdCnvEmp = "1-2";
        c.EdPerIni = "01/2006";
        c.EdPerFin = "12/2006";
        c.EdNivTom = "4 - Setor";
    }

    void leiaute(const QString& id, const QString& codreg, const QString& tabela,
                 const QStringList& chaves, const QString& seq = "", const QString& per = "",
                 const QString& fol = "") {
        mapas.SGDBZolvanP.execute(
            QStringLiteral("insert into ZVTCNV2 (CODREG, CODOPC) values (:r, 'S')"), {{"r", id}});
        mapas.SGDBZolvanP.execute(
            "insert into ZVTCNV4 (IDEREG, CODREG, NOMTAB1, IDECHA1, IDECHA2, IDECHA3, IDESEQ, "
            "IDEPER, IDEFOL) values (:r, :c, :t, :k1, :k2, :k3, :s, :p, :f)",
            {{"r", id},
             {"c", codreg},
             {"t", tabela},
             {"k1", chaves.value(0)},
             {"k2", chaves.value(1)},
             {"k3", chaves.value(2)},
             {"s", seq},
             {"p", per},
             {"f", fol}});
    }
    void mapa(const QString& nome, int inicio, int tamanho) {
        mapas.SGDBZolvanP.execute(
            "insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM) "
            "values (:n, 'X', :t, :i, 'ZVTAAA', :c)",
            {{"n", nome},
             {"t", QString::number(tamanho)},
             {"i", QString::number(inicio)},
             {"c", nome.mid(nome.indexOf('-') + 1)}});
    }
    void dado(const QString& comando, const QStringList& valores) {
        sql::Params params;
        for (int i = 0; i < valores.size(); ++i)
            params << sql::Param{QString(QChar(u'a' + i)), valores[i]};
        mapas.SGDBZolvanD.execute(comando, params);
    }
    QStringList erros() { return os::readLines(drive.path("Dados/ZvConv.ERR")); }

    RunState estado;
    Painel painel;
    Registrador conversor{estado, dados.modulos(), painel};
    Chegadas chegadas{conversor};
    RunSettings c;
};

TEST_F(RegistroTest, KeysPeriodAndChecksDecideWhatReachesTheWriters) {
    arquivo("FpaTab.TXT", {
                              tab("041", 4, "12  "),   // 0012, translated
                              tab("041", 4, "7   "),   // 0007: not selected
                              tab("041", 4, "0001"),   //
                              tab("17", 3, "5   "),    // code-table registry
                              tab("30", 3, "200601"),  // in the period
                              tab("30", 3, "200701"),  // after it
                          });
    arquivo("FpaCad.TXT",
            {
                cad("0001", "0012345", "08", "200801", "0116"),  // check digit dropped
                cad("0001", "0000005", "08", "200801", "0116"),  // no check digit: warning
                cad("0001", "0000005", "08", "200801", "0116"),  // ... once
                cad("0001", "9999999", "08", "200801", "0116"),  // company-wide items
                cad("0001", "0001000", "58", "200601", ""),      // C58 in the period
                cad("0001", "0001000", "58", "200701", ""),      // C58 after it
                // A new company's first line is dropped (a line too short for
                // its third key); its next line is still checked: the company
                // is not selected.
                linha(31, {{1, "0003"}, {5, "0001000"}, {22, "08"}, {24, "200801"}, {31, " "}}),
                cad("0003", "0001000", "08", "200801", "0116"),
                // The same with a selected company: the register follows it.
                linha(31, {{1, "0002"}, {5, "0002000"}, {22, "08"}, {24, "200801"}, {31, " "}}),
                cad("0002", "0002000", "08", "200801", "0116", "01", "1   "),
            });
    arquivo("FpaCds.TXT", {
                              cad("0001", "0001000", "08", "200601", "0116", "51"),
                              cad("0001", "0001000", "08", "200601", "0116", "01"),
                              cad("0001", "0001000", "58", "200601", "", "51"),
                          });
    arquivo("FpaDig.TXT", {
                              dig("0001", "0007", "200601", "58", "3"),  // level 3, run's 4
                              dig("0001", "0007", "200601", "58", "4"),
                              dig("0001", "0007", "200601", "58", "2"),
                              dig("0001", "0000", "200601", "58", "4"),  // no service taker
                              dig("0001", "0007", "200701", "58", "4"),  // after the period
                              dig("0001", "", "200601", "10", "x", "01"),
                          });
    arquivo("FpaMov.TXT", {
                              mov("0001", "0012345", "200601", "01"),
                              mov("0001", "0000005", "200601", "01"),
                              mov("0001", "0012345", "200701", "01"),
                          });
    c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
    c.CKEliDVC = true;
    conversor.converte(c);

    const QString per08 = " per=2008-01 fol=01 seq=0007";
    EXPECT_EQ(chegadas.lista,
              QStringList({
                  "FpaTab:1 ZVTEMP 0002/// per=0000-00 fol=00 seq=",
                  "FpaTab:3 ZVTEMP 0001/// per=0000-00 fol=00 seq=",
                  "FpaTab:4 ZVTTAB TABSAL/0005// per=0000-00 fol=00 seq=",
                  "FpaTab:5 ZVTINS 2006-01/// per=2006-01 fol=00 seq=",
                  "FpaCad:1 ZVCFIX 0001/0001234/0116/" + per08 + " @0001/0001234",
                  "FpaCad:2 ZVCFIX 0001/0000005/0116/" + per08 + " @0001/0000005 res=2007-12/90",
                  "FpaCad:3 ZVCFIX 0001/0000005/0116/" + per08 + " @0001/0000005",
                  "FpaCad:4 *ZVCFIX 0001/9999999/0116/" + per08 + " @0001/0000005",
                  "FpaCad:5 ZVMBSS 0001/0000100// per=2006-01 fol=01 seq=0 @0001/0000100",
                  "FpaCad:10 ZVCFIX 0002/0000200/0116/ per=2008-01 fol=01 seq=0001 @0002/0000200",
                  "FpaCds:2 ZVCFIX 0001/0000100/0116/ per=2006-01 fol=01 seq=0007 @0001/0000100",
                  "FpaCds:3 ZVMBSS 0001/0000100// per=2006-01 fol=51 seq=0 @0001/0000100",
                  "FpaDig:2 ZVMGPS 0001/0070// per=2006-01 fol=00 seq= tom=0070",
                  "FpaDig:3 ZVMGPS 0001/0070// per=2006-01 fol=00 seq= tom=0070",
                  "FpaDig:4 ZVMGPS 0001/0000// per=2006-01 fol=00 seq= tom=0000",
                  "FpaDig:6 ZVMMST 0001/// per=2006-01 fol=01 seq= tom=0000",
                  "FpaMov:1 *ZVMFIN 0001/0001234// per=2006-01 fol=01 seq= @0001/0001234",
                  "FpaMov:2 *ZVMFIN 0001/0000005// per=2006-01 fol=01 seq= @0001/0000005 "
                  "res=2007-12/90",
              }));
    EXPECT_EQ(recordingPresenter().avisos, QStringList({"Há Cadastros s/ DV # Verifique !!"}));
    EXPECT_EQ(estado.Total_Erros, 0);

    // The warning is shown once in the program's life, not once per run.
    arquivo("FpaCad.TXT", {cad("0001", "0000005", "08", "200801", "0116")});
    c.CkParametro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = false;
    conversor.converte(c);
    EXPECT_EQ(recordingPresenter().avisos.size(), 1);
}

// A company or employee code that is not a number, as exported or after its
// translation, is no code the run can select or write: the zero fill would
// make another employee of it, a movement line would be written under it.
// Nor is a year-month with letters, which keys the rows as well.
// Such a line goes to the error file, naming the field or the code and what
// it became, and is skipped; leading blanks stay a number's. A selection is
// named only where it is one the code could not be checked against: the
// whole selection (empty or "GERAL") is no cause of the skip.
TEST_F(RegistroTest, CodesThatAreNoNumbersAreReportedAndTheirLinesSkipped) {
    mapas.SGDBZolvanP.execute(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODEMP', '0004', 'X004')");
    mapas.SGDBZolvanP.execute(
        "insert into ZVTCNV3 (CAMPID, CAMPDE, CAMPPA) values ('CODCAD', '0000103', 'A000103')");
    const QStringList cads = {
        cad("0004", "0000100", "08", "200801", "0116"),  // translated into X004
        cad("0001", "0000103", "08", "200801", "0116"),  // translated into A000103
        cad("0001", "00009X4", "08", "200801", "0116"),  // would be 0000094
        cad("0X01", "0000100", "08", "200801", "0116"),  // would be 0001
        cad("0001", "  100  ", "08", "200801", "0116"),  // blanks: 0000100
        cad("0001", "0000100", "08", "2008X1", "0116"),  // the year-month keys the rows
    };
    const QStringList movs = {mov("0001", "0000103", "200601", "01"),
                              mov("0001", "0000100", "200601", "01"),
                              // would be dropped unseen as outside the period
                              mov("0001", "0000100", "2006O1", "01")};
    const QString tab1 = tab("041", 4, "0004");
    const QString dig1 = dig("0004", "", "200601", "10", "x", "01");
    arquivo("FpaCad.TXT", cads);
    arquivo("FpaMov.TXT", movs);
    arquivo("FpaTab.TXT", {tab1});
    arquivo("FpaDig.TXT", {dig1, dig("0001", "", "200601", "10", "x", "01")});
    c.CkParametro = c.CkCadastro = c.CkDigitado = c.Ckcalculado = true;

    const QString empresa =
        "   *** Empresa X004 (tradução de 0004 no grupo CODEMP) não é numérica - linha ignorada";
    const QString funcionario =
        "   *** Funcionário A000103 (tradução de 0000103 no grupo CODCAD) não é numérico - linha "
        "ignorada";
    const struct {
        QString empresas, funcionarios;
        QString empresa, funcionario;  // the messages of the translated codes
    } casos[] = {
        {"GERAL", "GERAL", empresa, funcionario},
        {"", "", empresa, funcionario},
        {"0-9", "GERAL",
         "   *** Empresa X004 (tradução de 0004 no grupo CODEMP) não é numérica: não pode ser "
         "conferida com a seleção de Empresa \"0-9\" - linha ignorada",
         funcionario},
        {"GERAL", "1-200", empresa,
         "   *** Funcionário A000103 (tradução de 0000103 no grupo CODCAD) não é numérico: não "
         "pode ser conferido com a seleção de Funcionários \"1-200\" - linha ignorada"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE((caso.empresas + " / " + caso.funcionarios).toStdString());
        chegadas.destinos.clear();
        chegadas.lista.clear();
        recordingPresenter().respostas = {"N"};
        c.EdCnvEmp = caso.empresas;
        c.EdCnvFun = caso.funcionarios;
        conversor.converte(c);

        EXPECT_EQ(chegadas.destinos,
                  QStringList({"FpaCad:5 ZVCFIX", "FpaDig:2 ZVMMST", "FpaMov:2 *ZVMFIN"}));
        EXPECT_EQ(chegadas.lista.value(0).section(' ', 2, 2), "0001/0000100/0116/");
        EXPECT_EQ(erros(), QStringList({
                               "FPATAB.TXT(0000001)=" + tab1,
                               caso.empresa,
                               "FPACAD.TXT(0000001)=" + cads[0],
                               caso.empresa,
                               "FPACAD.TXT(0000002)=" + cads[1],
                               caso.funcionario,
                               "FPACAD.TXT(0000003)=" + cads[2],
                               "   *** Campo C08-CODCAD não numérico: \"00009X4\" - linha ignorada",
                               "FPACAD.TXT(0000004)=" + cads[3],
                               "   *** Campo C08-CODEMP não numérico: \"0X01\" - linha ignorada",
                               "FPACAD.TXT(0000006)=" + cads[5],
                               "   *** Campo C08-ANOMES não numérico: \"2008X1\" - linha ignorada",
                               "FPADIG.TXT(0000001)=" + dig1,
                               caso.empresa,
                               "FPAMOV.TXT(0000001)=" + movs[0],
                               caso.funcionario,
                               "FPAMOV.TXT(0000003)=" + movs[2],
                               "   *** Campo M82-ANOMES não numérico: \"2006O1\" - linha ignorada",
                           }));
        EXPECT_EQ(estado.Total_Erros, 9);
    }
}

// Only "GERAL" (or nothing) and codes and ranges of digits between "," and
// "-", with blanks around them, naming a code are selections the run can
// read as typed; any other text refuses the run, which would convert nothing
// ("geral", "   ", ",") or other companies ("1-3;5" as 1 to 35, "1, ,3" with
// 0, "1 2" as 12).
TEST_F(RegistroTest, ASelectionTheRunCannotReadRefusesTheRun) {
    arquivo("FpaDig.TXT",
            {dig("0001", "", "200601", "10", "x", "01"), dig("0002", "", "200601", "10", "x", "01"),
             dig("0003", "", "200601", "10", "x", "01")});
    c.CkDigitado = true;
    const auto recusa = [](const QString& campo, const QString& texto) {
        return QStringLiteral(
                   "Seleção de %1 inválida: \"%2\". Use GERAL ou códigos e faixas "
                   "separados por \",\" (ex.: 1,3-5)")
            .arg(campo, texto);
    };
    const struct {
        QString empresas, funcionarios;
        QString aviso;       // the refusal; empty: the run starts
        QStringList linhas;  // the lines converted
    } casos[] = {
        {"geral", "GERAL", recusa("Empresa", "geral"), {}},
        {"1-3;5", "GERAL", recusa("Empresa", "1-3;5"), {}},
        {" GERAL", "GERAL", recusa("Empresa", " GERAL"), {}},
        {"GERAL", "1-5 a", recusa("Funcionários", "1-5 a"), {}},
        // Separators and blanks alone name no code.
        {"   ", "GERAL", recusa("Empresa", "   "), {}},
        {",", "GERAL", recusa("Empresa", ","), {}},
        {"-", "GERAL", recusa("Empresa", "-"), {}},
        {" , - ", "GERAL", recusa("Empresa", " , - "), {}},
        {"GERAL", "   ", recusa("Funcionários", "   "), {}},
        {"GERAL", ",", recusa("Funcionários", ","), {}},
        {"GERAL", "-", recusa("Funcionários", "-"), {}},
        // A part of blanks names no code (it would read as 0), and a blank
        // inside a code joins two codes (a comma forgotten: "1 2" as 12).
        {"1, ,3", "GERAL", recusa("Empresa", "1, ,3"), {}},
        {"1,3, ", "GERAL", recusa("Empresa", "1,3, "), {}},
        {"1- ,3", "GERAL", recusa("Empresa", "1- ,3"), {}},
        {"1 2", "GERAL", recusa("Empresa", "1 2"), {}},
        {"1-3 5", "GERAL", recusa("Empresa", "1-3 5"), {}},
        {"GERAL", "1 2", recusa("Funcionários", "1 2"), {}},
        {"GERAL", "5, ,9", recusa("Funcionários", "5, ,9"), {}},
        // A code past the part's first nine characters would be read as 0.
        {"2," + QString(9, ' ') + "3",
         "GERAL",
         recusa("Empresa", "2," + QString(9, ' ') + "3"),
         {}},
        {"0000000003", "GERAL", recusa("Empresa", "0000000003"), {}},
        // Past its 99th character the run would cut a code short.
        {QString("1,").repeated(50) + "3",
         "GERAL",
         "Seleção de Empresa com mais de 99 caracteres: a conversão lê só os primeiros. Use "
         "faixas (ex.: 1,3-5)",
         {}},
        {"", "", "", {"FpaDig:1", "FpaDig:2", "FpaDig:3"}},
        {"GERAL", "GERAL", "", {"FpaDig:1", "FpaDig:2", "FpaDig:3"}},
        {"1,3-5", "GERAL", "", {"FpaDig:1", "FpaDig:3"}},
        {" 2 - 4 ", "0-9999999", "", {"FpaDig:2", "FpaDig:3"}},
        {"-3,", "GERAL", "", {"FpaDig:3"}},
        // Blanks around a code and empty parts read as typed.
        {"1, 3", "GERAL", "", {"FpaDig:1", "FpaDig:3"}},
        {"2,,3", "GERAL", "", {"FpaDig:2", "FpaDig:3"}},
        {"1 -2", "GERAL", "", {"FpaDig:1", "FpaDig:2"}},
        {"1," + QString(8, ' ') + "3", "GERAL", "", {"FpaDig:1", "FpaDig:3"}},
        {"3" + QString(120, ' '), "GERAL", "", {"FpaDig:3"}},
    };
    for (const auto& caso : casos) {
        const std::string nome = (caso.empresas + " / " + caso.funcionarios).toStdString();
        chegadas.destinos.clear();
        recordingPresenter().avisos.clear();
        c.EdCnvEmp = caso.empresas;
        c.EdCnvFun = caso.funcionarios;
        conversor.converte(c);
        EXPECT_EQ(recordingPresenter().avisos,
                  caso.aviso.isEmpty() ? QStringList() : QStringList({caso.aviso}))
            << nome;
        QStringList linhas;
        for (const QString& d : chegadas.destinos)
            linhas << d.section(' ', 0, 0);
        EXPECT_EQ(linhas, caso.linhas) << nome;
    }
}

// A record the operator selected and no layout describes writes nothing: each
// such record id, as its layout is looked for ("T121" where the selection
// reads "T12"), is one error of its file, with the lines it read. Here the
// keyed-in records 32 and 34 take the lines of companies 32xx and 34xx.
TEST_F(RegistroTest, ASelectedRecordWithoutALayoutIsOneErrorOfItsFile) {
    for (const char* registro : {"T12", "D32", "D34"})
        mapas.SGDBZolvanP.execute("insert into ZVTCNV2 (CODREG, CODOPC) values (:r, 'S')",
                                  {{"r", registro}});
    mapas.Seleciona2_zvtcnv2("$%");
    arquivo("FpaTab.TXT", {tab("12", 6, "1"), tab("12", 6, "1"), tab("041", 4, "0001")});
    arquivo("FpaDig.TXT", {
                              dig("3201", "", "200601", "10", "x", "01"),
                              dig("3202", "", "200601", "10", "x", "01"),
                              dig("0001", "", "200601", "10", "x", "01"),
                              dig("3299", "", "200601", "10", "x", "01"),
                              dig("3401", "", "200601", "10", "x", "01"),
                          });
    c.CkParametro = c.CkDigitado = true;
    c.EdCnvEmp = "GERAL";
    recordingPresenter().perguntas.clear();
    conversor.converte(c);

    EXPECT_EQ(chegadas.destinos, QStringList({"FpaTab:3 ZVTEMP", "FpaDig:3 ZVMMST"}));
    EXPECT_EQ(erros(),
              QStringList({
                  "FPATAB.TXT(0000000)=",
                  "   *** Registro T121 selecionado sem leiaute: 2 linhas de FpaTab.TXT "
                  "lidas sem gravação",
                  "FPADIG.TXT(0000000)=",
                  "   *** Registro D32 selecionado sem leiaute: 3 linhas de FpaDig.TXT "
                  "lidas sem gravação",
                  "   *** Registro D34 selecionado sem leiaute: 1 linha de FpaDig.TXT lida "
                  "sem gravação",
              }));
    EXPECT_EQ(estado.Total_Erros, 3);
    EXPECT_EQ(recordingPresenter().perguntas, QStringList({"3 Erro(s). Abrir ?"}));
}

TEST_F(RegistroTest, HourClassItemsGoToTheirGroupsTreatment) {
    arquivo("FpaCad.TXT", {
                              cad("0001", "0000300", "08", "200801", "0116"),  // left 12/2007
                              cad("0001", "0000300", "08", "200801", "9999"),
                              cad("0001", "0000100", "08", "200801", "0116"),
                              cad("0001", "9999999", "08", "200801", "0116"),
                              cad("0001", "0000100", "08", "200801", "0990"),
                          });
    c.CkCadastro = true;
    const struct {
        QString grupo;
        QStringList destinos;
    } casos[] = {
        {"Korve",
         {"FpaCad:2 ZVCFIX", "FpaCad:3 *HORA_AULA", "FpaCad:4 *ZVCFIX", "FpaCad:5 *HORA_AULA"}},
        {"Baltro",
         {"FpaCad:1 ZVCFIX", "FpaCad:2 ZVCFIX", "FpaCad:3 ZVCFIX", "FpaCad:4 *ZVCFIX",
          "FpaCad:5 *HORA_AULA_2"}},
        {"Demo",
         {"FpaCad:1 ZVCFIX", "FpaCad:2 ZVCFIX", "FpaCad:3 ZVCFIX", "FpaCad:4 *ZVCFIX",
          "FpaCad:5 ZVCFIX"}},
    };
    for (const auto& caso : casos) {
        chegadas.destinos.clear();
        c.EdGrupoArq = caso.grupo;
        conversor.converte(c);
        EXPECT_EQ(chegadas.destinos, caso.destinos) << caso.grupo.toStdString();
    }
    EXPECT_EQ(itensHoraAulaKorve().size(), 36u);
    EXPECT_EQ(itemHoraAula(itensHoraAulaKorve(), "0116")->slot, QLatin1String("09"));
    EXPECT_EQ(itensHoraAulaBaltro().size(), 9u);
}

TEST_F(RegistroTest, LookupsReadOnlyWhenTheCodeChanges) {
    // Company 0003 is not selected; payroll 77 is missing. After the first
    // line of 77 the payroll is added: the next line keeps the answer given.
    const QStringList linhas = {
        dig("0003", "", "200601", "10", "x", "01"),
        dig("0001", "", "200601", "10", "x", "77"),
        dig("0001", "", "200601", "10", "x", "77"),
        dig("0001", "", "200601", "10", "x", "01"),
    };
    arquivo("FpaDig.TXT", linhas);
    bool empresasLidas = true;
    conversor.aoProcessar = [&] {
        if (estado.Numero_Linha == 1) empresasLidas = dados.tab.zvtemp().data().active();
        if (estado.Numero_Linha == 2) {
            View& folhas = dados.tab.zvtfol();
            folhas.data().insert();
            folhas.setText("CODFOL", "77");
            folhas.setText("MESREF", "00");
            folhas.data().post();
        }
    };
    c.CkDigitado = true;
    conversor.converte(c);

    EXPECT_FALSE(empresasLidas);
    EXPECT_EQ(chegadas.destinos, QStringList({"FpaDig:4 ZVMMST"}));
    EXPECT_EQ(
        erros(),
        QStringList({"FPADIG.TXT(0000002)=" + linhas[1], "   *** (77) Folha 77 Não Encontrada",
                     "FPADIG.TXT(0000003)=" + linhas[2], "   *** (77) Folha 77 Não Encontrada"}));
    EXPECT_EQ(estado.Total_Erros, 2);

    // A new run answers again: payroll 77 now exists.
    arquivo("FpaDig.TXT", {linhas[1]});
    chegadas.destinos.clear();
    conversor.converte(c);
    EXPECT_EQ(chegadas.destinos, QStringList({"FpaDig:1 ZVMMST"}));
    EXPECT_EQ(estado.Total_Erros, 0);
}

TEST_F(RegistroTest, PayItemCachesLoadAtTheStartOfEachRunAndForgetTheWorkGroup) {
    for (const auto& [tabela, codigo, nome] :
         {std::array<const char*, 3>{"0000", "0001", "Salario"},
          {"0000", "0003", "Horas"},
          {"0000", "ABCD", "Letras"},
          {"0000", "10000", "Grande"},
          {"0001", "0005", "De outra tabela"},
          {"B000", "0007", "Cesta"},
          {"B001", "0008", "Outro beneficio"}})
        dado("insert into ZVTVER (TABVER, CODVER, NOMVER) values (:a, :b, :c)",
             {tabela, codigo, nome});
    for (const auto& [codigo, anomes, tipo, percentual, rotina] :
         {std::array<const char*, 5>{"0001", "2005-01", "V", "1,00", "0001"},
          {"0001", "2006-01", "H", "2,00", "0002"},
          {"0002", "2006-01", "X", "9,00", "0009"},  // no pay item of its own
          {"0003", "2006-01", "D", "50,00", "0012"}})
        dado(
            "insert into ZVTVER2 (TABVER, CODVER, ANOMES, TIPINF, PERCEN, ROTINA) "
            "values ('0000', :a, :b, :c, :d, :e)",
            {codigo, anomes, tipo, percentual, rotina});
    conversor.converte(c);  // nothing ticked: the run only takes its settings

    const CacheVerbas& cache = estado.Cache_Verbas;
    EXPECT_EQ(cache.existe[1], "S");
    EXPECT_EQ(cache.TIPINF[1], "H");  // the last dated row
    EXPECT_EQ(cache.PERCEN[1], "2,00");
    EXPECT_EQ(cache.ROTINA[1], "0002");
    EXPECT_EQ(cache.existe[3], "S");
    EXPECT_EQ(cache.ROTINA[3], "0012");
    EXPECT_EQ(cache.existe[2], "");
    EXPECT_EQ(cache.TIPINF[2], "");
    EXPECT_EQ(estado.Cache_Beneficios[7], "S");
    EXPECT_EQ(estado.Cache_Beneficios[8], "");
    EXPECT_EQ(dados.tab.zvtver().data().recordCount(), 7);  // whole again

    Leituras& leituras = conversor.leituras();
    const struct {
        QString codigo;
        bool encontrada;
        QString nome;
    } verbas[] = {
        {"0001", true, "Salario"},  {"1", true, ""},
        {"0003", true, "Horas"},    {"0002", false, ""},
        {"0005", false, ""},        {"ABCD", false, "Letras"},
        {"10000", false, "Grande"}, {"0", false, ""},
        {"-1", false, ""},          {"", false, ""},
    };
    for (const auto& v : verbas) {
        estado.Codigo_Verba = v.codigo;
        leituras.Ler_Verba();
        leituras.Ler_NomVer();
        EXPECT_EQ(estado.Verba_Encontrada, v.encontrada) << v.codigo.toStdString();
        EXPECT_EQ(estado.Nome_Verba, v.nome) << v.codigo.toStdString();
    }
    estado.Codigo_Verba = "0007";
    leituras.Ler_Nomben();
    EXPECT_EQ(estado.Nome_Beneficio, "Cesta");
    // The nearest row is the next table's row of the same code: not taken.
    estado.Codigo_Verba = "0008";
    leituras.Ler_Nomben();
    EXPECT_EQ(estado.Nome_Beneficio, "");

    // The office's loop: a pay item the run did not find is included by the
    // pay-item converter while this program stays connected; the same
    // conversion again finds it, and the benefit included with it.
    estado.Codigo_Verba = "1500";
    leituras.Ler_Verba();
    EXPECT_FALSE(estado.Verba_Encontrada);
    {
        sql::Connection outro;
        outro.setParameters(test::embeddedParameters(drive.path("ZolvanD.FDB")));
        outro.connect();
        outro.execute(
            "insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '1500', 'Nova')");
        outro.execute(
            "insert into ZVTVER2 (TABVER, CODVER, ANOMES, TIPINF, PERCEN, ROTINA) "
            "values ('0000', '1500', '0000-00', 'P', '3,00', '0150')");
        outro.execute("insert into ZVTVER (TABVER, CODVER) values ('B000', '0009')");
    }
    conversor.converte(c);
    estado.Codigo_Verba = "1500";
    leituras.Ler_Verba();
    EXPECT_TRUE(estado.Verba_Encontrada);
    EXPECT_EQ(cache.TIPINF[1500], "P");
    EXPECT_EQ(cache.PERCEN[1500], "3,00");
    EXPECT_EQ(cache.ROTINA[1500], "0150");
    EXPECT_EQ(cache.existe[1], "S");
    EXPECT_EQ(estado.Cache_Beneficios[9], "S");
    EXPECT_EQ(estado.Cache_Beneficios[7], "S");

    // Another work group's database: everything read before is forgotten.
    mapas.DesconectarZolvanD();
    EXPECT_EQ(cache.existe[1], "");
    EXPECT_EQ(cache.existe[1500], "");
    EXPECT_EQ(estado.Cache_Beneficios[7], "");
    conectaDados();
    conversor.converte(c);
    EXPECT_EQ(cache.existe[1500], "S");
    EXPECT_EQ(cache.existe[1], "S");
    EXPECT_EQ(estado.Cache_Beneficios[9], "S");
}

}  // namespace
}  // namespace zv
