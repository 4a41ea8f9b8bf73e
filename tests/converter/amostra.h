#pragma once

#include <QDir>
#include <QFile>
#include <QHash>
#include <QMap>
#include <algorithm>
#include <utility>

#include "converter/writers/escritores.h"
#include "database/schema.h"
#include "platform/os/textfile.h"
#include "schema/databases.h"
#include "schema/mapas.h"
#include "tests/converter/conversao.h"
#include "tests/converter/verbas_amostra.h"

namespace zv::test {

// The lines of several companies, each company's in the export's order,
// taking turns every `bloco` lines, as in an export appended to another or a
// file merged by hand.
inline QStringList empresasAlternadas(const QList<QStringList>& porEmpresa, int bloco) {
    QStringList linhas;
    qsizetype maior = 0;
    for (const QStringList& dela : porEmpresa)
        maior = std::max(maior, dela.size());
    for (qsizetype inicio = 0; inicio < maior; inicio += bloco)
        for (const QStringList& dela : porEmpresa)
            linhas += dela.mid(inicio, bloco);
    return linhas;
}

// The sample work group converted as the program converts it: the maps of
// samples/mapas loaded into the parameter database, the rows of
// samples/dados into the data database, the export files of
// samples/exportacao in the folder "Dados" of the drive, and a run of the
// real engine over the four data modules, after the group's pay items were
// included (incluiVerbasAmostra). The settings `c` start as an
// operator would leave them for a whole group: every company, employee and
// period; tick the files to convert before calling converte().
class AmostraTeste : public ConversaoTeste {
  protected:
    void SetUp() override {
        ConversaoTeste::SetUp();
        writeParameterConnection(drive, "\\ZOLVANP.FDB");
        mapas.ConectarZolvanP();
        schema::carregaMapas(mapas.SGDBZolvanP, QStringLiteral(ZV_SAMPLES "/mapas"));
        const QDir exportacao(QStringLiteral(ZV_SAMPLES "/exportacao"));
        for (const QString& nome : exportacao.entryList({"*.TXT"}, QDir::Files))
            ASSERT_TRUE(QFile::copy(exportacao.filePath(nome), drive.path("Dados/" + nome)));
        mapas.Seleciona2_zvtcnv2("$%");  // the record list as the window shows it
        dadosDaAmostra();
        c = execucaoGeral(QStringLiteral("DEMO"));
    }

    // The rows the sample's data database starts with.
    void dadosDaAmostra() {
        // The operator includes the group's pay items with ZvVer first.
        incluiVerbasAmostra(mapas.SGDBZolvanD);
        // The kinds of payroll the calculated movement names, as the Windows
        // edition's database holds them (scripts/demo loads the same rows).
        schema::carregaLinhas(mapas.SGDBZolvanD, QStringLiteral(ZV_SAMPLES "/dados"),
                              schema::Database::Dados);
    }

    // The data database as the test started with it, in place of the one
    // the test's runs wrote into; nothing read from that one is remembered,
    // as the program forgets it when the operator changes the group.
    void dadosNovos() {
        mapas.DesconectarZolvanD();
        estado.esqueceLeituras();
        QFile::remove(drive.path("ZolvanD.FDB"));
        ASSERT_TRUE(DadosModelo::copia(drive.path("ZolvanD.FDB")));
        conectaDados();
        dadosDaAmostra();
    }

    // Removes the sample's five export files from "Dados", so that a run
    // converts only the files the test writes.
    void soArquivosDoTeste() {
        for (const char* nome :
             {"FpaTab.TXT", "FpaCad.TXT", "FpaCds.TXT", "FpaDig.TXT", "FpaMov.TXT"})
            QFile::remove(drive.path(QStringLiteral("Dados/") + nome));
    }

    // One run of "Converter" on the settings `c`; a second call is a second
    // run of the same files, as an operator pressing the button again.
    void converte() {
        ConversorComEscritores conversor(estado, dados.modulos(), painel);
        conversor.setIntervaloEventos(0);
        conversor.converte(c);
    }

    // Rows of a select on the data database, every value as text (NULL is a
    // null QString).
    QList<QStringList> linhas(const QString& select) {
        return mapas.SGDBZolvanD.select(select).rows;
    }
    // Every row of every table of the data database, in key order.
    QMap<QString, QList<QStringList>> retrato() {
        QMap<QString, QList<QStringList>> tabelas;
        for (const TableSpec& t : tablesOf(schema::views(schema::Database::Dados))) {
            QString ordem = t.key.join(", ");
            if (ordem.isEmpty()) ordem = "1";
            tabelas.insert(t.name, linhas("select * from " + t.name + " order by " + ordem));
        }
        return tabelas;
    }

    // Each row of every table of the data database with its record version
    // (the transaction that wrote it last), by table: a row a run posts
    // again gets a new version, even when it holds the values it held.
    QMap<QString, QList<std::pair<QStringList, QString>>> versoes() {
        QMap<QString, QList<std::pair<QStringList, QString>>> tabelas;
        for (const TableSpec& t : tablesOf(schema::views(schema::Database::Dados))) {
            QList<std::pair<QStringList, QString>>& dela = tabelas[t.name];
            for (QStringList l : linhas("select t.*, RDB$RECORD_VERSION from " + t.name + " t")) {
                const QString versao = l.takeLast();
                dela.append({l, versao});
            }
        }
        return tabelas;
    }
    // How many rows of each table hold the same values in both and another
    // record version in the second ("ZVCCAD 4"): rows posted in between.
    static QStringList repostadas(
        const QMap<QString, QList<std::pair<QStringList, QString>>>& antes,
        const QMap<QString, QList<std::pair<QStringList, QString>>>& depois) {
        QStringList tabelas;
        for (auto t = antes.begin(); t != antes.end(); ++t) {
            QHash<QStringList, QString> agora;
            for (const auto& [valores, versao] : depois.value(t.key()))
                agora.insert(valores, versao);
            int n = 0;
            for (const auto& [valores, versao] : t.value())
                if (agora.contains(valores) && agora.value(valores) != versao) ++n;
            if (n > 0) tabelas << QStringLiteral("%1 %2").arg(t.key()).arg(n);
        }
        return tabelas;
    }

    // The data database refuses to commit, with the text `motivo`, a
    // transaction after which `condicao` (an SQL condition on its tables)
    // holds: a commit that fails though every statement before it went in.
    void recusaConfirmacaoSe(const QString& condicao, const QString& motivo) {
        mapas.SGDBZolvanD.executeScript(QStringLiteral(R"(
CREATE EXCEPTION CONFIRMACAO_RECUSADA '%1';
SET TERM ^ ;
CREATE TRIGGER RECUSA_CONFIRMACAO ON TRANSACTION COMMIT AS
BEGIN
  IF (%2) THEN
    EXCEPTION CONFIRMACAO_RECUSADA;
END^
SET TERM ; ^
)")
                                            .arg(motivo, condicao));
    }
    void aceitaConfirmacao() {
        mapas.SGDBZolvanD.executeScript(QStringLiteral("DROP TRIGGER RECUSA_CONFIRMACAO;"));
    }

    // Two snapshots of the data database hold the same rows in every table
    // of `esperado`; a table that differs is named with `caso`.
    static void confereRetrato(const QMap<QString, QList<QStringList>>& obtido,
                               const QMap<QString, QList<QStringList>>& esperado,
                               const char* caso) {
        for (auto t = esperado.begin(); t != esperado.end(); ++t)
            EXPECT_EQ(obtido.value(t.key()), t.value()) << caso << " " << t.key().toStdString();
    }
    // The error file of the last run (empty when it holds nothing).
    QStringList erros() {
        const QString arquivo = drive.path("Dados/ZvConv.ERR");
        return QFile::exists(arquivo) ? os::readLines(arquivo) : QStringList();
    }

    RunState estado;
    Painel painel;
    RunSettings c;
};

}  // namespace zv::test
