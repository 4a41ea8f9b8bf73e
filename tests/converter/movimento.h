#pragma once

#include "tests/converter/amostra.h"

namespace zv::test {

// A line of blanks with the texts placed at their columns (counted from 1).
inline QString texto(int tamanho, std::initializer_list<std::pair<int, QString>> partes) {
    return emColunas(QString(tamanho, QLatin1Char(' ')), partes);
}

// An amount of the export: `centavos` as 13 digits with 2 implied decimals.
inline QString v13(qint64 centavos) {
    return QStringLiteral("%1").arg(centavos, 13, 10, QLatin1Char('0'));
}

// One entry of a keyed-in line, one item of a calculated line: the digits
// as the export holds them.
struct Lancamento {
    QString cadastro, verba, quantidade, preco, valor;
};
struct Item {
    QString verba, quantidade, preco, valor, tipo;
};

// Record 50: company 1-4, period 9-14, sequence 17-20, payroll 21-22,
// entries of 62 characters from column 26.
inline QString dig(const QString& empresa, const QString& folha, const QString& sequencia,
                   const QList<Lancamento>& entradas, int tamanho = 0) {
    QString l = texto(24, {{1, empresa}, {9, "200801"}, {15, "50"}, {17, sequencia}, {21, folha}});
    // An entry of 62 characters: a blank, then its texts.
    for (const Lancamento& e : entradas) {
        const QString entrada = texto(
            61, {{1, e.cadastro}, {9, e.verba}, {13, e.quantidade}, {22, e.preco}, {37, e.valor}});
        l += u' ' + entrada;
    }
    return tamanho > 0 ? l.leftJustified(tamanho, u' ', true) : l;
}

// Record 82: company 1-4, employee 5-11, period 12-17, payroll 18-19, items
// of 55 characters from column 32, the item's kind at its 54th.
inline QString mov(const QString& empresa, const QString& cadastro, const QString& periodo,
                   const QString& folha, const QList<Item>& itens) {
    QString l = texto(31, {{1, empresa}, {5, cadastro}, {12, periodo}, {18, folha}, {22, "82"}});
    for (const Item& i : itens)
        l += texto(55,
                   {{1, i.verba}, {5, i.quantidade}, {14, i.preco}, {29, i.valor}, {54, i.tipo}});
    return l;
}

// The movement files converted on the sample maps, over a data database that
// holds the companies 0001 (with its social-security parameters) and 0002
// (without them), the sample's kinds of payroll and the pay item 0116 of
// table 0000.
class Movimento : public test::AmostraTeste {
  protected:
    void SetUp() override {
        AmostraTeste::SetUp();
        if (HasFatalFailure()) return;
        soArquivosDoTeste();
        dadosDoMovimento();
    }

    // The companies, parameters and pay item the tests' lines name (again
    // after dadosNovos).
    void dadosDoMovimento() {
        dado("insert into ZVTEMP (CODEMP) values ('0001')");
        dado("insert into ZVTEMP (CODEMP) values ('0002')");
        dado(
            "insert into ZVTEMP2 (CODEMP, ANOMES, GPSFPA, GPSTER, GPSACI, FILANT, GPSPGT) "
            "values ('0001', '0000-00', '2100', '0115', '3', '123456', '1007')");
        dado("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '0116', 'HORA AULA')");
    }

    void dado(const QString& comando) { mapas.SGDBZolvanD.execute(comando); }
    // A pay item of table 0000 with its kind of information, percentage and routine.
    void verba(const QString& codigo, const QString& tipinf, const QString& percen = "0,00",
               const QString& rotina = "0000") {
        dado("insert into ZVTVER (TABVER, CODVER, NOMVER) values ('0000', '" + codigo +
             "', 'VERBA " + codigo + "')");
        dado(
            "insert into ZVTVER2 (TABVER, CODVER, ANOMES, TIPINF, PERCEN, ROTINA) values "
            "('0000', '" +
            codigo + "', '0000-00', '" + tipinf + "', '" + percen + "', '" + rotina + "')");
    }
    void parametro(const QString& comando) { mapas.SGDBZolvanP.execute(comando); }
    // A record layout of the test's own (replacing the samples' one of the id).
    void leiaute(const QString& id, const QString& tabelas, const QString& chaves,
                 const QString& seq = {}, const QString& per = {}, const QString& fol = {}) {
        const QStringList t = tabelas.split(' ');
        const QStringList k = chaves.split(' ');
        mapas.SGDBZolvanP.execute(
            "update or insert into ZVTCNV2 (CODREG, CODOPC) values (:r, 'S') matching (CODREG)",
            {{"r", id}});
        mapas.SGDBZolvanP.execute(
            "update or insert into ZVTCNV4 (IDEREG, CODREG, NOMTAB1, NOMTAB2, IDECHA1, IDECHA2, "
            "IDESEQ, IDEPER, IDEFOL) values (:r, :r, :t1, :t2, :k1, :k2, :s, :p, :f) "
            "matching (IDEREG)",
            {{"r", id},
             {"t1", t.value(0)},
             {"t2", t.value(1)},
             {"k1", k.value(0)},
             {"k2", k.value(1)},
             {"s", seq},
             {"p", per},
             {"f", fol}});
        mapas.Seleciona2_zvtcnv2("$%");
    }
    void mapa(const QString& nome, const QString& tipo, int inicio, int tamanho,
              const QString& tabela) {
        mapas.SGDBZolvanP.execute(
            "update or insert into ZVTCNV1 (NOMCAM, TIPCAM, TAMCAM, INICAM, LOCCAM, NEWCAM) "
            "values (:n, :y, :t, :i, :l, :c) matching (NOMCAM)",
            {{"n", nome},
             {"y", tipo},
             {"t", QString::number(tamanho)},
             {"i", QString::number(inicio)},
             {"l", tabela},
             {"c", nome.mid(nome.indexOf('-') + 1)}});
    }
    // The register's fixed items (record 08): company 1-4, employee 5-11,
    // sequence 12-15, record 22-23, then the columns the hour-class
    // treatments read.
    void leiauteFixos() {
        leiaute("C08", "ZVCFIX", "C08-CODEMP C08-CODCAD", "C08-SEQUEN");
        mapa("C08-CODEMP", "9", 1, 4, "ZVCFIX");
        mapa("C08-CODCAD", "9", 5, 7, "ZVCFIX");
        mapa("C08-SEQUEN", "9", 12, 4, "ZVCFIX");
        mapa("C08-CODVER", "9", 31, 4, "ZVCFIX");
        mapa("C08-NOMVER", "X", 36, 40, "ZVCFIX");
        mapa("C08-VALINI", "9", 76, 8, "ZVCFIX");
        mapa("C08-VALFIN", "9", 84, 8, "ZVCFIX");
        mapa("C08-QUAVER", "9", 93, 9, "ZVCFIX");
        mapa("C08-PREVER", "9", 102, 15, "ZVCFIX");
        mapa("C08-VALVER", "9", 117, 13, "ZVCFIX");
        mapa("C08-PERVER", "9", 130, 9, "ZVCFIX");
    }
    QString fixo(const QString& empresa, const QString& cadastro, const QString& seq,
                 const QString& item, const QString& inicio, const QString& fim,
                 const QString& quantidade, const QString& preco, const QString& nota = {},
                 const QString& marca = " ") {
        return texto(170, {{1, empresa},
                           {5, cadastro},
                           {12, seq},
                           {22, "08"},
                           {31, item},
                           {36, "AULA " + item},
                           {76, inicio},
                           {84, fim},
                           {92, marca},
                           {93, quantidade},
                           {102, preco},
                           {139, nota}});
    }
    QList<QStringList> linhasP(const QString& select) {
        return mapas.SGDBZolvanP.select(select).rows;
    }
};

}  // namespace zv::test
