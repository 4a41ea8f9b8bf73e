#include "converter/engine/traducao.h"

#include <QHash>

#include "database/zvddad.h"
#include "database/zvdtab.h"
#include "general/falhas.h"
#include "general/xxuger.h"
#include "platform/os/textfile.h"

namespace zv {
namespace traducao {

const QString kArquivoPadrao = QStringLiteral("\\ZVCNV\\FPAVERw.TXT");

namespace {

// Columns of the fields, counted from 0, and their widths.
constexpr int kGrupo = 0, kDe = 10, kPara = 20, kDescricao = 30;
constexpr int kLargura = 10, kLarguraDescricao = 30;

QString campo(const QString& linha, int coluna, int largura) {
    return semBrancosNoFim(linha.mid(coluna, largura), Brancos::Controles).toString();
}

void completa(QString& linha, int coluna) {
    if (linha.size() < coluna) linha += QString(coluna - linha.size(), QLatin1Char(' '));
}

}  // namespace

bool linhaDados(const QString& linha) {
    return !linha.isEmpty() && !linha.startsWith(QLatin1Char('*'));
}

Linha leLinha(const QString& linha) {
    return {campo(linha, kGrupo, kLargura), campo(linha, kDe, kLargura),
            campo(linha, kPara, kLargura), campo(linha, kDescricao, kLarguraDescricao)};
}

QString montaLinha(const Linha& l) {
    QString linha = l.grupo;
    completa(linha, kDe);
    linha += l.de;
    completa(linha, kPara);
    linha += l.para;
    completa(linha, kDescricao);
    return linha + l.descricao;
}

QStringList montaArquivo(const QList<Linha>& linhas) {
    QStringList texto{QStringLiteral("*IDENTI  DE        PARA      DESCRICAO"),
                      QLatin1Char('*') + QString(58, QLatin1Char('-'))};
    for (const Linha& l : linhas)
        texto << montaLinha(l);
    return texto;
}

bool semValor(const QString& para) {
    return para.size() >= 2 && para.startsWith(QLatin1Char('_'));
}

Importacao planejaImportacao(const QStringList& linhas, const ConsultaVerba& consulta) {
    Importacao plano;
    // The rows to insert by group as written and old value in upper case.
    QHash<std::pair<QString, QString>, int> linhaDe;
    // Whether each row's new pay item is missing from the pay-item table.
    QList<bool> faltando;
    for (int i = 0; i < linhas.size(); ++i) {
        if (!linhaDados(linhas[i])) continue;
        Linha l = leLinha(linhas[i]);
        if (l.grupo.isEmpty()) {
            ++plano.semGrupo;
            continue;
        }
        if (semValor(l.para)) l.para.clear();
        bool falta = false;
        if (l.grupo == QLatin1String("CODVER") && So_Numeros(l.para) &&
            l.para > QLatin1String("0000")) {
            std::optional<QString> nome;
            try {
                nome = consulta(l.para);
            } catch (const Error& e) {
                throw FalhaLinha(i + 1, e.message());
            }
            if (!nome) {
                // Marked once: a file exported and imported again keeps its text.
                if (!l.descricao.startsWith(QLatin1Char('*')))
                    l.descricao = (QLatin1Char('*') + l.descricao).left(kLarguraDescricao);
                falta = true;
            } else if (l.descricao.isEmpty()) {
                l.descricao = nome->left(kLarguraDescricao);
            }
        }
        // A group is replaced once, however its lines are spread over the
        // file. Its rows are those of its name in upper case, as the list
        // selects a group; the rows keep the group as the file writes it.
        const QString substituido = emMaiusculas(l.grupo);
        if (!plano.grupos.contains(substituido)) plano.grupos << substituido;
        const std::pair chave{l.grupo, emMaiusculas(l.de)};
        const auto achado = linhaDe.constFind(chave);
        if (achado == linhaDe.constEnd()) {
            linhaDe.insert(chave, plano.linhas.size());
            plano.linhas << Importacao::Item{i + 1, l};
            faltando << falta;
        } else {
            Importacao::Item& item = plano.linhas[achado.value()];
            item.numero = i + 1;
            item.valores.para = l.para;
            item.valores.descricao = l.descricao;
            faltando[achado.value()] = falta;
        }
    }
    // Only a row that is imported is worth the warning.
    plano.naoCadastradas = faltando.contains(true);
    return plano;
}

QString avisoImportacao(const Importacao& importacao) {
    QStringList partes;
    if (importacao.naoCadastradas)
        partes << QStringLiteral("Há Verbas Importadas e NÃO cadastradas. Verifique");
    if (importacao.semGrupo > 0)
        partes << QStringLiteral("%1 linha(s) sem grupo (colunas 1 a 10) não importada(s)")
                      .arg(importacao.semGrupo);
    return partes.join(QLatin1Char('\n'));
}

}  // namespace traducao

using traducao::Importacao;

namespace {
const QString kCancelada = QStringLiteral("Importação cancelada, nada foi alterado:");
}

void TrocaTraducao::exporta(const QString& arquivo) {
    if (arquivo.isEmpty()) return;
    View& v = mapas_.zvtcnv3;
    v.abre();
    ds::ClientDataSet& d = v.data();
    QList<traducao::Linha> linhas;
    for (d.first(); !d.eof(); d.next())
        linhas << traducao::Linha{
            v.text(QStringLiteral("CAMPID")), v.text(QStringLiteral("CAMPDE")),
            v.text(QStringLiteral("CAMPPA")), v.text(QStringLiteral("OBSERV"))};
    try {
        os::writeLines(arquivo, traducao::montaArquivo(linhas));
    } catch (const Error& e) {
        throw Error(falhaArquivoTraducao(arquivo, e.message()));
    }
}

Importacao TrocaTraducao::importa(const QString& arquivo, const QString& tabelaVerbas) {
    QStringList linhas;
    try {
        linhas = os::readLines(arquivo);
    } catch (const Error& e) {
        throw Error(falhaArquivoTraducao(arquivo, e.message()));
    }
    bool verbasLidas = false;
    const traducao::ConsultaVerba consulta = [&](const QString& codigo) -> std::optional<QString> {
        if (!mapas_.SGDBZolvanD.isConnected())
            throw Error(
                falhaSemGrupo(QStringLiteral("A verba %1 não pode ser verificada").arg(codigo)));
        QString retorno;
        // ZvVer may have added pay items since the view was read.
        if (!verbasLidas) tab_.acessa_zvtver(acesso::TabelaInteira, {}, {}, retorno);
        verbasLidas = true;
        tab_.acessa_zvtver(acesso::Localiza, tabelaVerbas, codigo, retorno);
        if (retorno != QLatin1String("OK")) return std::nullopt;
        return tab_.zvtver().text(QStringLiteral("NOMVER"));
    };
    Importacao plano;
    try {
        plano = traducao::planejaImportacao(linhas, consulta);
    } catch (const traducao::FalhaLinha& e) {
        throw Error(mensagemFalha(
            kCancelada, arquivo + QStringLiteral(", linha %1").arg(e.numero()), e.message()));
    }
    grava(plano, arquivo);
    mapas_.Seleciona_zvtcnv3(QString());
    return plano;
}

void TrocaTraducao::grava(const Importacao& plano, const QString& arquivo) {
    // Rolled back when it is left without its commit.
    sql::Transaction t = mapas_.SGDBZolvanP.begin();
    // The table is named, as in any refusal: the database's reason (a row
    // another program holds, say) concerns one of its rows.
    const QString tabela = QStringLiteral("tabela ZVTCNV3");
    const auto falha = [&](const QString& onde, const sql::Error& e) {
        return sql::Error(
            mensagemFalha(kCancelada, arquivo + QStringLiteral(", ") + onde, e.message()));
    };
    for (const QString& grupo : plano.grupos) {
        try {
            t.execute(QStringLiteral("DELETE FROM ZVTCNV3 WHERE CAMPID = :xGrupo"),
                      {{QStringLiteral("xGrupo"), grupo}});
        } catch (const sql::Error& e) {
            throw falha(QStringLiteral("grupo %1, ").arg(grupo) + tabela, e);
        }
    }
    // An empty text is stored as NULL, as the views store it.
    const auto valor = [](const QString& texto) { return texto.isEmpty() ? QString() : texto; };
    for (const Importacao::Item& item : plano.linhas) {
        const traducao::Linha& l = item.valores;
        try {
            t.execute(QStringLiteral("INSERT INTO ZVTCNV3 (CAMPID, CAMPDE, CAMPPA, OBSERV) "
                                     "VALUES (:xGrupo, :xDe, :xPara, :xObs)"),
                      {{QStringLiteral("xGrupo"), l.grupo},
                       {QStringLiteral("xDe"), valor(l.de)},
                       {QStringLiteral("xPara"), valor(l.para)},
                       {QStringLiteral("xObs"), valor(l.descricao)}});
        } catch (const sql::Error& e) {
            throw falha(QStringLiteral("linha %1, ").arg(item.numero) + tabela, e);
        }
    }
    try {
        t.commit();
    } catch (const sql::Error& e) {
        throw falha(tabela, e);
    }
}

}  // namespace zv
