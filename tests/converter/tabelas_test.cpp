#include <gtest/gtest.h>

#include <QMap>

#include "converter/engine/engine.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "platform/dataset/failures.h"
#include "tests/converter/amostra.h"
#include "tests/converter/conversao.h"
#include "tests/converter/tabelas.h"

namespace zv {
namespace {

using test::Colunas;
using Tabelas = test::TabelasTeste;

// The date-effective tables keep one version per year-month: the first row
// is the initial version; a record that changes the version in force at its
// year-month makes a new version of its own year-month; its own version is
// edited in place; a record that changes nothing posts nothing. Converting
// the same records again (an older one included) changes nothing.
TEST_F(Tabelas, HistoryVersionsOfSalaryStepsAndTaxTables) {
    struct Tabela {
        QString nome, coluna, v1, v2, chave;
    } tabelas[] = {
        {"ZVTSAL2", "VALSAL", "0001", "0101", "TABSAL = '0001' and CODSAL = '0101'"},
        {"ZVTINS", "SALMIN1", "", "", "1 = 1"},
        {"ZVTIRF", "VALDEP", "", "", "1 = 1"},
    };
    struct Passo {
        QString anoMes, valor;
        int incluidos;  // rows counted so far
        QStringList versoes;
    } passos[] = {
        // An empty table: the initial version, whatever the record's period.
        {"2006-01", "100,00", 1, {"0000-00|100,00"}},
        // The version in force holds the value: nothing posted.
        {"2006-01", "100,00", 1, {"0000-00|100,00"}},
        // A later period with a change: a copy, the older version untouched.
        {"2007-05", "120,00", 2, {"0000-00|100,00", "2007-05|120,00"}},
        // The same period: the version is edited in place.
        {"2007-05", "130,00", 3, {"0000-00|100,00", "2007-05|130,00"}},
        // A period before the latest version starts from the one in force.
        {"2006-06", "110,00", 4, {"0000-00|100,00", "2006-06|110,00", "2007-05|130,00"}},
        // The same records again (a second run): nothing changes.
        {"2006-06", "110,00", 4, {"0000-00|100,00", "2006-06|110,00", "2007-05|130,00"}},
        {"2006-01", "100,00", 4, {"0000-00|100,00", "2006-06|110,00", "2007-05|130,00"}},
        {"2007-05", "130,00", 4, {"0000-00|100,00", "2006-06|110,00", "2007-05|130,00"}},
        {"2006-06", "115,00", 5, {"0000-00|100,00", "2006-06|115,00", "2007-05|130,00"}},
    };
    for (const Tabela& t : tabelas) {
        SCOPED_TRACE(t.nome.toStdString());
        e.Total_Incluidos = 0;
        for (const Passo& p : passos) {
            SCOPED_TRACE(p.anoMes.toStdString() + " " + p.valor.toStdString());
            chaves(t.v1, t.v2, p.anoMes);
            registro(t.nome, {{t.coluna, p.valor}});
            EXPECT_EQ(e.Total_Incluidos, p.incluidos);
            EXPECT_EQ(linhas("select ANOMES, " + t.coluna + " from " + t.nome + " where " +
                             t.chave + " order by ANOMES"),
                      p.versoes);
        }
    }
    EXPECT_EQ(recusas, QStringList());
}

// A copy carries every value of the version it starts from.
TEST_F(Tabelas, ANewVersionCopiesTheVersionInForce) {
    chaves("", "", "2005-01");
    registro("ZVTINS", {{"SALMIN1", "300,00"}, {"FXINS1", "800,47"}});
    chaves("", "", "2006-01");
    registro("ZVTINS", {{"SALMIN1", "350,00"}});
    EXPECT_EQ(linhas("select ANOMES, SALMIN1, SALMIN2, FXINS1, VALAUX6 from ZVTINS order by 1"),
              QStringList({"0000-00|300,00|0,00|800,47|0,00", "2006-01|350,00|0,00|800,47|0,00"}));
}

// The defaults of a new row, written in their order, some from the record's
// keys and three from the window's controls as the run took them.
TEST_F(Tabelas, InsertDefaults) {
    struct Caso {
        QString tabela, v1, v2, anoMes;
        int regirf;
        bool marcados;
        QString select;
        QString linha;
    } casos[] = {
        {"ZVTEMP", "0007", "", "", 1, false,
         "select CODEMP, NIVCNT, DATPAR, CODCID, CTRFIC, NUMFIC, CTRPRT, NUMPRT, SABUTE, CONTAB "
         "from ZVTEMP",
         "0007|0007|00/00/0000|0000|N|000000|S|000000|S|1"},
        {"ZVTEMP2", "0007", "", "2006-03", 0, false,
         "select CODEMP, ANOMES, TABFER, TABCFG, TABCNT, TABBEN, TABTOM, GPSGER, SFPGER, CGDGER, "
         "RAIGER, DRFGER, GPSGRU, SFPGRU, CGDGRU, RAIGRU, DRFGRU, FILANT, CUSTOS, PERPIS, REGIRF, "
         "IRADTO, CALPRV, DSTFER, DTBINS, GPSFAP from ZVTEMP2",
         "0007|2006-03|0000|0000|0000|B000|0000|1|1|1|1|1|0000|0000|0000|0000|0000|0,00|0|0,00|0|N|"
         "N|S|S|0,0000"},
        {"ZVTEMP2", "0007", "", "2006-03", 1, true, "select REGIRF, IRADTO, CALPRV from ZVTEMP2",
         "1|S|S"},
        {"ZVTEMP2", "0007", "", "2006-03", 2, false, "select REGIRF, IRADTO, CALPRV from ZVTEMP2",
         "2|N|N"},
        {"ZVTAGE", "0001", "00123", "", 1, false,
         "select CODBAN, CODAGE, NUMAGE, CODCID from ZVTAGE", "0001|00123|0123|0000"},
        // A department leaves its city empty; the other levels do not.
        {"ZVTDEP", "0001", "0010", "", 1, false,
         "select CODTAB, CODNIV, NIVCNT, CODCID from ZVTDEP", "0001|0010|0010|"},
        {"ZVTSET", "0001", "0011", "", 1, false, "select NIVCNT, CODCID from ZVTSET", "0011|0000"},
        {"ZVTTOM", "0001", "0100", "", 1, false, "select NIVCNT, CODCID from ZVTTOM", "0100|0000"},
        {"ZVTDEP2", "0001", "0010", "2006-03", 1, false,
         "select CODTAB, CODNIV, ANOMES, SFPTPR from ZVTDEP2", "0001|0010|2006-03|"},
        {"ZVTTOM2", "0001", "0100", "2006-03", 1, false,
         "select CODTAB, CODNIV, ANOMES, SFPTPR from ZVTTOM2", "0001|0100|2006-03|1"},
        {"ZVTFUN2", "000123", "", "2006-03", 1, false, "select CODFUN, ANOMES, SALVIN from ZVTFUN2",
         "000123|2006-03|N"},
        {"ZVTCTL", "0002", "0001", "", 1, false,
         "select TABCNT, SEQUEN, CPLHIS, CPLZOL, SELSIT, SELCAT from ZVTCTL",
         "0002|0001|FOLHA REF |1|GERAL|GERAL"},
        {"ZVTSIN", "0001", "", "", 1, false, "select CODSIN, CODCID from ZVTSIN", "0001|0000"},
        {"ZVTSIN2", "0001", "", "", 1, false, "select CODSIN, CLASSE, DESCRI from ZVTSIN2",
         "0001|0000|Classe Principal"},
        {"ZVTSIN3", "0001", "", "2006-05", 1, false,
         "select CODSIN, CLASSE, ANOMES, HORFER, ACFERH, VLRFER, ACFERV, HORVEN, ACVENH, VLRVEN, "
         "ACVENV, HOR13S, AC13SH, VLR13S, AC13SV, HORMRM, VLRMRM, HORMAT, VLRMAT, INSALUP, "
         "VTRANSP, PISSAL0, TIPSAL0, PISSAL4, TIPSAL4, MESVR1, ACUADM, ADCFER, ADCABO from ZVTSIN3",
         "0001|0000|2006-05|12|1|12|2|12|1|12|1|12|1|12|1|12|12|12|12|0,00|0,00|0,00|0|0,00|0|3|1|"
         "33,333333|33,333333"},
        {"ZVTHOR", "0008", "", "", 1, false, "select CODHOR, DESAUT from ZVTHOR", "0008|S"},
        // Benefits are always of the default table and group, initial version.
        {"ZVTBEN", "0005", "", "2006-03", 1, false,
         "select CODTAB, GRUBEN, CODBEN, ANOMES, BENUTE, BENSAB, BENDOM, BENFER, BENMES "
         "from ZVTBEN",
         "B000|B000|0005|0000-00|0|0|0|0|0"},
        {"ZVTINS", "", "", "2005-01", 1, false,
         "select ANOMES, SALMIN1, SALMIN2, SALMIN3, VALAUX1, VALAUX6, FXINS1 from ZVTINS",
         "0000-00|0,00|0,00|0,00|0,00|0,00|"},
        {"ZVTIRF", "", "", "2005-01", 1, false,
         "select ANOMES, VALAUX1, VALAUX6, VALDEP from ZVTIRF", "0000-00|0,00|0,00|"},
        {"ZVTSAL2", "0001", "0101", "2006-03", 1, false,
         "select TABSAL, CODSAL, ANOMES from ZVTSAL2", "0001|0101|0000-00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela.toStdString() + " " + c.select.toStdString());
        mapas.SGDBZolvanD.execute("delete from " + c.tabela);
        dados.tab.closeAll();
        dados.tab2.closeAll();
        e.controles.CkREGIRF = c.regirf;
        e.controles.CkIRADTO = e.controles.CkCALPRV = c.marcados;
        chaves(c.v1, c.v2, c.anoMes);
        registro(c.tabela);
        EXPECT_EQ(linhas(c.select), QStringList({c.linha}));
        EXPECT_EQ(e.Total_Incluidos, (&c - casos) + 1);
    }
    EXPECT_EQ(recusas, QStringList());
}

// Before its post, a company's parameters follow the rules of the work
// groups, and a company that takes service is its own service-taker table.
TEST_F(Tabelas, CompanyRulesBeforeThePost) {
    struct Caso {
        bool dados, fazenda;
        QString empresa, sfpemp, linha;  // GPSGER SFPGER CGDGER RAIGER DRFGER TABTOM CUSTOS
    } casos[] = {
        {false, false, "0001", "0", "1|1|1|1|1|0000|0"},
        {false, false, "0001", "2", "1|1|1|1|1|0001|1"},
        {false, false, "0002", "1", "1|1|1|1|1|0002|1"},
        {true, false, "2001", "0", "1|1|0|0|1|0000|0"},
        {true, false, "2000", "0", "1|1|1|1|1|0000|0"},
        {false, true, "0003", "2", "0|0|0|0|0|0003|1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa.toStdString());
        e.Grupo_TAVRINDADOS = c.dados;
        e.Grupo_TAVRINFAZENDA = c.fazenda;
        chaves(c.empresa, "", "2006-03");
        registro("ZVTEMP2", {{"SFPEMP", c.sfpemp}});
        EXPECT_EQ(linhas("select GPSGER, SFPGER, CGDGER, RAIGER, DRFGER, TABTOM, CUSTOS from "
                         "ZVTEMP2 where CODEMP = '" +
                         c.empresa + "'"),
                  QStringList({c.linha}));
    }
}

// A union's parameters take the bank and due data of their own union: from
// the union's line converted last, else from the stored union, never from
// another union. A pay-item group without percentage and value is emptied.
TEST_F(Tabelas, UnionParametersTakeTheirOwnUnionsBankData) {
    mapas.SGDBZolvanD.execute(
        "insert into ZVTSIN (CODSIN, DATBAS, CODBAN, CODAGE, NUMCTA, DIAVCT, TIPVCT) values "
        "('0002', '09', '0237', '00456', '112233-4', '15', '2')");
    chaves("0001");
    registro("ZVTSIN", {{"DATBAS", "05"}, {"CODBAN", "0001"}});
    // The union just converted.
    chaves("0001", "0000", "2006-05");
    registro("ZVTSIN3", {{"FERPRO", "S"}});
    // Another union, stored; then one that does not exist.
    chaves("0002", "0000", "2006-05");
    registro("ZVTSIN3", {{"FERPRO", "S"}});
    chaves("0003", "0000", "2006-05");
    registro("ZVTSIN3", {{"FERPRO", "S"}});
    EXPECT_EQ(linhas("select CODSIN, DATBAS, CODBAN, CODAGE, NUMCTA, DIAVCT, TIPVCT from ZVTSIN3 "
                     "order by 1"),
              QStringList({"0001||||||", "0002|09|0237|00456|112233-4|15|2", "0003||||||"}));

    // A stored union found again brings its own data along.
    chaves("0002");
    registro("ZVTSIN");
    chaves("0002", "0000", "2007-01");
    registro("ZVTSIN3", {{"PERVR3", "0,0000"},
                         {"VLRVR3", "0,00"},
                         {"CODVR3", "5403"},
                         {"PERVR4", "1,5000"},
                         {"VLRVR4", "0,00"},
                         {"CODVR4", "5407"}});
    EXPECT_EQ(linhas("select CODBAN, CODVR3, PERVR3, VLRVR3, CODVR4, PERVR4 from ZVTSIN3 "
                     "where ANOMES = '2007-01'"),
              QStringList({"0237||||5407|1,5000"}));
}

// The registry describes a code table from its group and code.
TEST_F(Tabelas, RegistryDescriptions) {
    mapas.SGDBZolvanD.execute("insert into ZVTEMP (CODEMP, NOMINT) values ('0001', 'PADARIA')");
    struct Caso {
        QString identi, codigo, descricao;
    } casos[] = {
        {"TABSAL", "0003", "Tabela Salário  0003"},
        {"TABCNT", "0002", "Tabela Contabilização  0002"},
        {"TABORG", "0005", "Tabela Organograma  0005"},
        {"TABFER", "0001", "Tabela Feriado  0001"},
        {"TABORG", "0000", "Tabela Padrão"},
        {"TABBEN", "B000", "Tabela Padrão"},
        {"TABTOM", "0001", "Tomadores PADARIA"},
        {"TABTOM", "0099", "Tabela Tomadores 0099"},
        {"GRURAI", "0004", "Tabela 0004"},
    };
    for (const Caso& c : casos) {
        f.Checa_zvttab(c.identi, c.codigo);
        EXPECT_EQ(linhas("select DESCRI from ZVTTAB where IDENTI = '" + c.identi +
                         "' and CODIGO = '" + c.codigo + "'"),
                  QStringList({c.descricao}));
    }
    // A row that exists is left as it is, whatever its description.
    mapas.SGDBZolvanD.execute("update ZVTTAB set DESCRI = 'MINHA' where IDENTI = 'TABSAL'");
    for (const Caso& c : casos)
        f.Checa_zvttab(c.identi, c.codigo);
    f.Checa_zvttab("tabsal", "0003");  // found without regard to case
    EXPECT_EQ(linhas("select count(*) from ZVTTAB"), QStringList({"9"}));
    EXPECT_EQ(linhas("select DESCRI from ZVTTAB where IDENTI = 'TABSAL'"), QStringList({"MINHA"}));

    // The tables a new row relies on are registered with the record's first key.
    chaves("0007", "0010");
    registro("ZVTDEP");
    chaves("0001", "0100");
    registro("ZVTTOM");
    chaves("0008", "0101");
    registro("ZVTSAL");
    chaves("0006", "0001");
    registro("ZVTCTL");
    EXPECT_EQ(
        linhas("select IDENTI, CODIGO, DESCRI from ZVTTAB where CODIGO in ('0006', '0007', "
               "'0008') or IDENTI = 'TABTOM' order by 1, 2"),
        QStringList({"TABCNT|0006|Tabela Contabilização  0006",
                     "TABORG|0007|Tabela Organograma  0007", "TABSAL|0008|Tabela Salário  0008",
                     "TABTOM|0001|Tomadores PADARIA", "TABTOM|0099|Tabela Tomadores 0099"}));
    EXPECT_EQ(recusas, QStringList());
}

// The default registry rows are made with the first company parameters of a
// work group, once: again only for another work group's database.
TEST_F(Tabelas, DefaultRegistryRowsOncePerWorkGroup) {
    const QStringList padroes = {
        "GRUCGD|0000|Tabela Padrão", "GRUGPS|0000|Tabela Padrão", "GRURAI|0000|Tabela Padrão",
        "GRUSFP|0000|Tabela Padrão", "TABBEN|B000|Tabela Padrão", "TABCNT|0000|Tabela Padrão",
        "TABFER|0000|Tabela Padrão", "TABORG|0000|Tabela Padrão", "TABTOM|0000|Tabela Padrão"};
    const QString registro_ = "select IDENTI, CODIGO, DESCRI from ZVTTAB order by 1, 2";
    chaves("0001", "", "2006-03");
    registro("ZVTEMP2");
    EXPECT_EQ(linhas(registro_), padroes);

    mapas.SGDBZolvanD.execute("delete from ZVTTAB");
    chaves("0002", "", "2006-03");
    registro("ZVTEMP2");
    EXPECT_EQ(linhas(registro_), QStringList());

    // Another work group.
    mapas.DesconectarZolvanD();
    ASSERT_TRUE(test::DadosModelo::copia(drive.path("Outro.FDB")));
    mapas.SGDBZolvanD.setParameters(test::embeddedParameters(drive.path("Outro.FDB")));
    mapas.SGDBZolvanD.connect();
    chaves("0001", "", "2006-03");
    registro("ZVTEMP2");
    EXPECT_EQ(linhas(registro_), padroes);
}

// The accounting code of a posted entry carries the entry's description.
TEST_F(Tabelas, AccountingCodesFollowTheirEntries) {
    chaves("0001", "1001");
    registro("ZVTCTL", {{"DESCRI", "SALARIOS"}});
    chaves("0001", "1002");
    registro("ZVTCTL");  // no description: the code is stored all the same
    const QString ctc = "select TABVER, CODCTC, DESCRI from ZVTCTC order by 2";
    EXPECT_EQ(linhas(ctc), QStringList({"0000|1001|SALARIOS", "0000|1002|"}));

    // The same description posts nothing (the database's text stays).
    mapas.SGDBZolvanD.execute("update ZVTCTC set DESCRI = 'X' where CODCTC = '1001'");
    f.Checa_zvtctc("0000", "1001", "SALARIOS");
    EXPECT_EQ(linhas(ctc).first(), "0000|1001|X");
    dados.tab.zvtctc().fecha();
    chaves("0001", "1001");
    registro("ZVTCTL", {{"DESCRI", "SALARIOS E ORDENADOS"}});
    EXPECT_EQ(linhas(ctc).first(), "0000|1001|SALARIOS E ORDENADOS");
    EXPECT_EQ(recusas, QStringList());
}

// ---- the sample work group, converted through the engine ----

class AmostraTabelas : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        c.CkParametro = true;
    }
    QStringList tabela(const QString& select) {
        QStringList out;
        for (const QStringList& r : linhas(select))
            out << r.join('|');
        return out;
    }
};

const char* const kTabelasDaAmostra[] = {
    "ZVTEMP",  "ZVTEMP2", "ZVTEMP3", "ZVTTAB",  "ZVTDEP",  "ZVTDEP2", "ZVTDEP3",
    "ZVTSET",  "ZVTSET2", "ZVTSET3", "ZVTSEC",  "ZVTSEC2", "ZVTSEC3", "ZVTCEN",
    "ZVTCEN2", "ZVTCEN3", "ZVTTOM",  "ZVTTOM2", "ZVTTOM3", "ZVTSAL",  "ZVTSAL2",
    "ZVTSIN",  "ZVTSIN2", "ZVTSIN3", "ZVTSIN5", "ZVTINS",  "ZVTIRF",  "ZVTHOR",
    "ZVTBEN",  "ZVTCTL",  "ZVTCTC",  "ZVTFUN",  "ZVTFUN2",
};

TEST_F(AmostraTabelas, TheParameterFileConvertsAndASecondRunChangesNothing) {
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Incluidos, 59);

    EXPECT_EQ(tabela("select CODEMP, NOMINT, RAZSOC, ENDERE, NUMERO, BAIRRO, CIDADE, ESTADO, "
                     "CTALIQ, NIVCNT, DATPAR, CODCID, CTRFIC, NUMFIC, CTRPRT, NUMPRT, SABUTE, "
                     "CONTAB from ZVTEMP where CODEMP < '0004' order by 1"),
              QStringList({"0001|PADARIA BOM PAO|PADARIA BOM PÃO LTDA|RUA DAS FLORES|120|CENTRO|"
                           "SÃO PAULO|SP|12345-6|0001|00/00/0000|0000|N|000000|S|000000|S|1",
                           "0002|OFICINA DO ZÉ|JOSÉ DA SILVA OFICINA ME|AV. BRASIL|1500|"
                           "JARDIM AMÉRICA|CAMPINAS|SP|98765-0|0002|00/00/0000|0000|N|000000|S|"
                           "000000|S|1",
                           "0003|CLINICA SAÚDE|CLÍNICA SAÚDE & VIDA S/A|RUA XV DE NOVEMBRO|45|"
                           "CENTRO|CURITIBA|PR||0003|00/00/0000|0000|N|000000|S|000000|S|1"}));
    EXPECT_EQ(tabela("select CODEMP, ANOMES, TABSAL, TABORG, RAIMUN, TABFER, TABBEN, FILANT, "
                     "REGIRF, IRADTO, CALPRV, DSTFER from ZVTEMP2 order by 1"),
              QStringList({"0001|2006-03|0001|0001|3550308|0000|B000|0,00|1|N|N|S",
                           "0002|2006-03|0001|0001|3509502|0000|B000|0,00|1|N|N|S",
                           "0003|2007-01|0000|0000|4106902|0000|B000|0,00|1|N|N|S",
                           "0004|2007-01|0000|0000|3548500|0000|B000|0,00|1|N|N|S"}));
    EXPECT_EQ(
        tabela("select IDENTI, CODIGO, DESCRI from ZVTTAB where DESCRI <> 'Tabela Padrão' "
               "order by 1, 2"),
        QStringList({"TABCNT|0001|Tabela Contabilização  0001", "TABORG|0001|ORGANOGRAMA PRINCIPAL",
                     "TABSAL|0001|TABELA GERAL DE SALÁRIOS",
                     "TABTOM|0001|Tomadores PADARIA BOM PAO"}));
    EXPECT_EQ(tabela("select count(*) from ZVTTAB"), QStringList({"13"}));
    EXPECT_EQ(
        tabela("select CODTAB, CODNIV, NOMINT, RAZSOC, NIVCNT, CODCID from ZVTDEP order by 2"),
        QStringList({"0001|0010|ADMINISTRACAO|DEPARTAMENTO ADMINISTRATIVO|0010|",
                     "0001|0020|PRODUCAO|DEPARTAMENTO DE PRODUÇÃO|0020|"}));
    EXPECT_EQ(tabela("select CODTAB, CODNIV, NOMINT, NIVCNT, CODCID from ZVTTOM order by 2"),
              QStringList({"0001|0100|OBRA CENTRO|0100|0000", "0001|0200|OBRA NORTE|0200|0000"}));
    EXPECT_EQ(tabela("select TABSAL, CODSAL, DESCRI from ZVTSAL order by 2"),
              QStringList({"0001|0101|AUXILIAR I", "0001|0102|HORISTA I"}));
    // Both step types: two decimals for a monthly step ("1"), five for another.
    EXPECT_EQ(tabela("select TABSAL, CODSAL, ANOMES, TIPSAL, VALSAL from ZVTSAL2 order by 2, 3"),
              QStringList({"0001|0101|0000-00|1|100,00", "0001|0101|2007-05|1|120,00",
                           "0001|0102|0000-00|2|5,12345"}));
    // A function's second year-month is a row of its own, with nothing of
    // the first but the default.
    EXPECT_EQ(tabela("select CODFUN, DESCRI, ABREVI, DESFUN from ZVTFUN order by 1"),
              QStringList({"ANL01|ANALISTA DE DEPARTAMENTO PESSOAL|ANALISTA DP|",
                           "AUX01|AUXILIAR ADMINISTRATIVO|AUX ADM|"}));
    EXPECT_EQ(tabela("select CODFUN, ANOMES, NUMCBO, SALVIN, CBOANT, TABORG, CODDEP from ZVTFUN2 "
                     "order by 1, 2"),
              QStringList({"ANL01|2006-03|252405|N|||", "AUX01|2006-01|411005|N|||",
                           "AUX01|2008-01|411010|N|||"}));
    EXPECT_EQ(tabela("select CODSIN, CLASSE, DESCRI from ZVTSIN2 order by 1"),
              QStringList({"0001|0000|Classe Principal", "0002|0000|Classe Principal"}));
    EXPECT_EQ(tabela("select ANOMES, SALMIN1, SALMIN2, FXINS1, PRINS1, FXINS2, PRINS2, VALAUX6 "
                     "from ZVTINS order by 1"),
              QStringList({"0000-00|300,00|0,00|800,47|7,65|2.668,27|11,00|0,00",
                           "2006-01|350,00|0,00|840,05|7,65|2.800,38|11,00|0,00"}));
    EXPECT_EQ(tabela("select ANOMES, VALDEP, FXIRF1, PRIRF1, DEIRF1, VALAUX1 from ZVTIRF "
                     "order by 1"),
              QStringList({"0000-00|126,58|1.164,00|0,00|0,00|0,00",
                           "2006-02|132,68|1.257,00|15,00|188,55|0,00"}));

    QMap<QString, QStringList> primeira;
    for (const char* t : kTabelasDaAmostra)
        primeira.insert(t, tabela(QStringLiteral("select * from %1 order by 1, 2, 3").arg(t)));
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Incluidos, 0);
    for (const char* t : kTabelasDaAmostra)
        EXPECT_EQ(tabela(QStringLiteral("select * from %1 order by 1, 2, 3").arg(t)),
                  primeira.value(t))
            << t;
}

// The special fields of the sample: companies with each kind of
// registration number, organisation levels, unions, schedules, benefits and
// accounting entries, column by column.
TEST_F(AmostraTabelas, SpecialFieldsOfTheSample) {
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(
        tabela("select CODEMP, TIPINS, NUMINS, NUMCEI, NUMDDD, TELEFO, NUMCEP, CMPCEP, "
               "ATIINI, BANLIQ, AGELIQ from ZVTEMP order by 1"),
        QStringList({"0001|1|12.345.678/0001-95||11|3222-1010|01310|100|01/03/1998|0001|01234",
                     "0002|2|123.456.789-09|123456789012|19|3232-4545|13010|001|15/06/2001|"
                     "0237|00456",
                     "0003|3|987.654.321-00||41|3333-0000|80020|310|02/01/2007|0104|00789",
                     "0004|2||511234567890|||00000|000|00/00/0000||"}));
    EXPECT_EQ(tabela("select CODEMP, SFPEMP, SFPTPR, SFPREC, GPSPGT, GPSFPA, GPSTER, GPSACI, "
                     "GPSFAP, PERPIS, RAIGRU, RAINJR, GPSGER, TABTOM, CUSTOS from ZVTEMP2 "
                     "order by 1"),
              QStringList({"0001|1|2|115|2100|507|0115|3,00|1,0000|1,00|0015||1|0001|1",
                           "0002|2|3|155|2003|515|0000|2,00|0,0000|0,00|0000|0007|0|0002|1",
                           "0003|0|1|000|0000|000|0000|0,00|0,0000|0,00|||1|0000|0",
                           // GPSACI 10,00 kept in four characters: 10.
                           "0004|1|1|150|0000|000|0000|10|0,0000|0,00|0000||1|0004|1"}));
    EXPECT_EQ(tabela("select CODEMP, CODDSP, CONTEU from ZVTEMP3 order by 1, 2"),
              QStringList({"0001|01|MATRIZ", "0001|02|ABERTA DE SEGUNDA A SABADO"}));

    // Organisation levels: the base tables' registration, telephone and
    // postal code; the social-security columns only the service takers keep.
    EXPECT_EQ(
        tabela("select CODNIV, TIPINS, NUMINS, NUMCEI, NUMDDD, TELEFO, NUMCEP, CMPCEP from "
               "ZVTDEP order by 1"),
        QStringList({"0010|1|12345678000195||11|3222-1011|01310|100", "0020||||||00000|000"}));
    EXPECT_EQ(tabela("select CODNIV, TIPINS from ZVTSET union all select CODNIV, TIPINS from "
                     "ZVTSEC union all select CODNIV, TIPINS from ZVTTOM order by 1"),
              QStringList({"0011|2", "0012|2", "0100|1", "0200|"}));
    EXPECT_EQ(tabela("select CODNIV, NUMDDD, TELEFO, NUMCEP, CMPCEP from ZVTCEN"),
              QStringList({"0300|11|3222-1012|01310|100"}));
    const QString colunas2 =
        "CODNIV, SFPREC, SFPEMP, GPSPGT, GPSFPA, GPSTER, GPSACI, GPSFAP, "
        "SFPTPR, TABCNT, FILANT";
    EXPECT_EQ(tabela("select " + colunas2 + " from ZVTDEP2 order by 1"),
              QStringList({"0010|||||||1,0000|3||1", "0020|||||||0,0000|0||1"}));
    EXPECT_EQ(
        tabela("select " + colunas2 + " from ZVTTOM2 order by 1"),
        QStringList({"0100|155|2|2631|507|0079|2,50|0,0000|2||2", "0200||0|||||0,0000|0||2"}));
    EXPECT_EQ(tabela("select CODNIV, SFPTPR from ZVTSET2 union all select CODNIV, SFPTPR from "
                     "ZVTSEC2 union all select CODNIV, SFPTPR from ZVTCEN2 order by 1"),
              QStringList({"0011|1", "0012|3", "0300|0"}));
    EXPECT_EQ(tabela("select CODNIV, CODDSP, CONTEU from ZVTDEP3 union all select CODNIV, "
                     "CODDSP, CONTEU from ZVTTOM3 union all select CODNIV, CODDSP, CONTEU from "
                     "ZVTCEN3 order by 1"),
              QStringList({"0010|01|DIRETORIA E RH", "0100|01|TOMADOR DE SERVIÇO DA OBRA",
                           "0300|01|RATEIO POR FUNCIONÁRIO"}));

    // A union, its parameters (bank data of its own union, an empty group
    // cleared) and its description lines.
    EXPECT_EQ(tabela("select RAZSOC, DESCRI, ENDERE, NUMDDD, TELEFO, NUMCEP, CMPCEP, NUMINS, "
                     "DATBAS, CODBAN, CODAGE, NUMCTA, DIAVCT, TIPVCT, CODCID from ZVTSIN "
                     "where CODSIN = '0001'"),
              QStringList({"SINDICATO DOS PADEIROS DE SP|SINDICATO DOS PADEIROS DE SP|"
                           "RUA DO TRIGO 10|11|3311-2200|03010|000|61.234.567/0001-10|05|0001|"
                           "01234|5566-7|10|01|0000"}));
    EXPECT_EQ(tabela("select NUMINS, DATBAS, CODBAN, CODAGE from ZVTSIN where CODSIN = '0002'"),
              QStringList({"|09|0237|00456"}));
    EXPECT_EQ(tabela("select CODSIN, FERPRO, VLRFER, HORFER, VLR13S, HOR13S, ADCFER, ADCABO, "
                     "ADINOTP, CODVR1, PERVR1, VLRVR1, MESVR1, ADMVR1, CODVR2, PERVR2, VLRVR2, "
                     "MESVR2, ADMVR2, INDICE, DATBAS, CODBAN, CODAGE, NUMCTA, DIAVCT, TIPVCT "
                     "from ZVTSIN3 order by 1"),
              QStringList({"0001|S|12|12|12|12|33,333333|33,333333|20,000000|5405|5,000000|"
                           "0,00|3|1||||||INPC|05|0001|01234|5566-7|10|01",
                           "0002|N|10|10|10|10|50,000000|50,000000|0,000000|1234|10,000000|15,00|"
                           "1-12|||||||IPCA|09|0237|00456|112233-4|15|02"}));
    EXPECT_EQ(tabela("select CODSIN, CODDSP, CONTEU from ZVTSIN5 order by 1, 2"),
              QStringList({"0001|01|CONVENÇÃO COLETIVA 2006/2007",
                           "0001|07|CONTRIBUIÇÃO ASSISTENCIAL EM MARÇO"}));

    // Two schedules.
    EXPECT_EQ(tabela("select CODHOR, DESCRI, IDENT1, ENTR11, SAID11, ENTR21, SAID21, IDENT2, "
                     "ENTR12, SAID12, ENTR22, SAID22, HORDIA, HORSEM, HORMES, HORNOT, DESAUT "
                     "from ZVTHOR order by 1"),
              QStringList({"0001|COMERCIAL|SEG a SEX|08:00|12:00|13:00|18:00|SAB|08:00|12:00|||"
                           "08:48|44:00|220:00|00:00|S",
                           "0002|PLANTAO 12X36|12X36|07:00|19:00|||SEG, QUA e SEX|19:00|07:00|||"
                           "12:00|36:00|180:00|07:00|S"}));
    EXPECT_EQ(tabela("select CODTAB, GRUBEN, CODBEN, ANOMES, BENUNI, BENUTE from ZVTBEN "
                     "order by 3"),
              QStringList({"B000|B000|0001|0000-00|4,50|1", "B000|B000|0002|0000-00|25,00|0"}));
    // Accounting entries renamed by their composition, and their codes.
    EXPECT_EQ(tabela("select TABCNT, SEQUEN, DESCRI, CTADEB, COMPOS, CPLHIS from ZVTCTL "
                     "order by 2"),
              QStringList({"0001|0003|OUTROS DESCONTOS|2.1.03.001|+X4199|FOLHA REF ",
                           "0001|0004|SEM COMPOSICAO|3.1.09.001||FOLHA REF ",
                           "0001|1001|SALARIOS|3.1.01.001|+X1001|FOLHA REF ",
                           "0001|1201|13 SALARIO|3.1.01.002|+X1201+X1202+X1203+X1204|FOLHA REF "}));
    EXPECT_EQ(tabela("select TABVER, CODCTC, DESCRI from ZVTCTC order by 2"),
              QStringList({"0000|0003|OUTROS DESCONTOS", "0000|0004|SEM COMPOSICAO",
                           "0000|1001|SALARIOS", "0000|1201|13 SALARIO"}));
}

// A row the database refuses is reported with the line, the table and the
// key, is not counted, and the run goes on.
TEST_F(AmostraTabelas, ARefusedRowIsReportedAndTheRunGoesOn) {
    mapas.SGDBZolvanD.execute("create exception RECUSADA 'empresa recusada'");
    mapas.SGDBZolvanD.execute(
        "create trigger RECUSA_EMPRESA for ZVTEMP before insert as begin "
        "if (new.CODEMP = '0002') then exception RECUSADA; end");
    converte();
    const QStringList linhasErro = erros();
    ASSERT_EQ(linhasErro.size(), 2) << linhasErro.join("\n").toStdString();
    EXPECT_TRUE(linhasErro[0].startsWith("FPATAB.TXT(0000003)=0410002200603OFICINA"))
        << linhasErro[0].toStdString();
    EXPECT_TRUE(linhasErro[1].startsWith("   *** ZVTEMP CODEMP=0002 - "))
        << linhasErro[1].toStdString();
    EXPECT_TRUE(linhasErro[1].contains("empresa recusada")) << linhasErro[1].toStdString();
    EXPECT_EQ(estado.Total_Erros, 1);
    EXPECT_EQ(estado.Total_Incluidos, 58);  // one fewer than the whole sample
    EXPECT_EQ(tabela("select CODEMP from ZVTEMP order by 1"),
              QStringList({"0001", "0003", "0004"}));
    EXPECT_EQ(tabela("select CODEMP from ZVTEMP2 order by 1"),
              QStringList({"0001", "0002", "0003", "0004"}));
}

}  // namespace
}  // namespace zv
