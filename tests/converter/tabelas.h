#pragma once

#include <gtest/gtest.h>

#include "converter/writers/escritores.h"
#include "converter/writers/tabelas/familiatabelas.h"
#include "platform/dataset/failures.h"
#include "tests/converter/conversao.h"

namespace zv::test {

using Colunas = QList<std::pair<QString, QString>>;

// The parameter-table writers on a fresh data database, driven table by
// table as the field loop drives them.
class TabelasTeste : public ConversaoTeste {
  protected:
    void SetUp() override {
        ConversaoTeste::SetUp();
        e.Tipo_Arquivo = "T";
        e.Codigo_Classe = "0000";
        conversor.pipeline().Grava_ArqErr = [this](const QString& m) { erros << m; };
    }

    // One table of a record: its row positioned, the columns written as the
    // generic write writes them (only when they differ), the row posted.
    void registro(const QString& tabela, const Colunas& colunas = {}) {
        f.Acessa_ArqTAB(tabela);
        View* v = f.visaoDaTabela(tabela);
        for (const auto& [coluna, valor] : colunas)
            if (v->text(coluna) != valor) v->setText(coluna, valor);
        f.Grava_ArqTAB(tabela);
    }
    // One field's special conversion on the table's current row: the value
    // as captured, then the rule. Answers whether the rule wrote the field
    // itself (else Campo_Convertido is what the generic write would write).
    bool especial(const QString& tabela, const QString& coluna, const QString& valor) {
        e.Campo_Lido = e.Campo_Convertido = valor;
        e.Campo_Tratado = false;
        f.Analisar_Campo_RegTab(tabela, coluna);
        return e.Campo_Tratado;
    }
    QString coluna(const QString& tabela, const QString& nome) {
        return f.visaoDaTabela(tabela)->text(nome);
    }
    void chaves(const QString& v1, const QString& v2 = {}, const QString& anoMes = "0000-00") {
        e.Valor_Chave1 = v1;
        e.Valor_Chave2 = v2;
        e.Ano_Mes = anoMes;
    }
    // Rows of the data database, joined by "|" per row (NULL reads empty).
    QStringList linhas(const QString& select) {
        QStringList out;
        for (const QStringList& r : mapas.SGDBZolvanD.select(select).rows)
            out << r.join('|');
        return out;
    }

    RunState e;
    Painel painel;
    ConversorComEscritores conversor{e, dados.modulos(), painel};
    FamiliaTabelas f{conversor};
    QStringList recusas;  // changes the database refused
    ds::FailureReceiver recebeRecusas{
        [this](const ds::Failure& falha) { recusas << ds::describe(falha); }};
    QStringList erros;  // lines for the error file
};

}  // namespace zv::test
