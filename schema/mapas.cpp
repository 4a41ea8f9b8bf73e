#include "schema/mapas.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include "database/schema.h"
#include "general/xxuger.h"
#include "platform/os/error.h"
#include "platform/sql/connection.h"

namespace zv::schema {

namespace {

[[noreturn]] void falha(const QString& arquivo, int linha, const QString& texto) {
    throw Error(QStringLiteral("Mapa %1, linha %2: %3").arg(arquivo).arg(linha).arg(texto));
}

// Splits a row at "|"; a value between double quotes keeps its blanks and
// may hold "|".
QStringList divide(const QString& arquivo, int numero, const QString& texto) {
    QStringList valores;
    QString atual;
    bool aspas = false, citado = false;
    for (const QChar c : texto) {
        if (aspas) {
            if (c == QLatin1Char('"'))
                aspas = false;
            else
                atual += c;
        } else if (c == QLatin1Char('"') && atual.trimmed().isEmpty()) {
            aspas = citado = true;
            atual.clear();
        } else if (c == QLatin1Char('|')) {
            valores << (citado ? atual : atual.trimmed());
            atual.clear();
            citado = false;
        } else if (!citado) {
            atual += c;
        } else if (!c.isSpace()) {
            falha(arquivo, numero, QStringLiteral("texto depois das aspas"));
        }
    }
    if (aspas) falha(arquivo, numero, QStringLiteral("aspas sem fim"));
    valores << (citado ? atual : atual.trimmed());
    return valores;
}

// The sections of every "*.map" file of the folder, in name order.
QList<MapaSecao> leMapasDaPasta(const QString& pasta) {
    const QDir dir(pasta);
    if (!dir.exists()) throw Error(QStringLiteral("Pasta de mapas não encontrada: %1").arg(pasta));
    QList<MapaSecao> secoes;
    for (const QString& nome : dir.entryList({QStringLiteral("*.map")}, QDir::Files, QDir::Name)) {
        QFile f(dir.filePath(nome));
        if (!f.open(QIODevice::ReadOnly))
            throw Error(
                QStringLiteral("Mapa %1 não pode ser lido: %2").arg(f.fileName(), f.errorString()));
        secoes << leMapas(nome, QString::fromUtf8(f.readAll()));
    }
    return secoes;
}

// The table a section names, among the database's.
const TableSpec& tabelaDaSecao(const MapaSecao& s, const QHash<QString, TableSpec>& tabelas) {
    const auto t = tabelas.constFind(s.tabela);
    if (t == tabelas.constEnd())
        falha(s.arquivo, s.linha, QStringLiteral("tabela desconhecida %1").arg(s.tabela));
    return *t;
}

// The width of each column the header names; every one must be the table's,
// and every key column must be among them.
QList<int> largurasDoCabecalho(const MapaSecao& s, const TableSpec& t) {
    QList<int> larguras;
    for (const QString& c : s.colunas) {
        const auto col = std::find_if(t.columns.begin(), t.columns.end(),
                                      [&](const ColumnSpec& cs) { return cs.name.toUpper() == c; });
        if (col == t.columns.end())
            falha(s.arquivo, s.linha + 1,
                  QStringLiteral("coluna %1 não existe em %2").arg(c, s.tabela));
        larguras << col->width;
    }
    for (const QString& k : t.key)
        if (!s.colunas.contains(k.toUpper()))
            falha(s.arquivo, s.linha + 1,
                  QStringLiteral("falta a coluna-chave %1 de %2").arg(k, s.tabela));
    return larguras;
}

// No value wider than its column, and no key column that may not be empty
// left empty.
void confereLinhas(const MapaSecao& s, const TableSpec& t, const QList<int>& larguras) {
    QList<std::pair<QString, qsizetype>> exigidas;  // key column, its place in the header
    for (const QString& k : t.key)
        if (std::any_of(t.columns.begin(), t.columns.end(),
                        [&](const ColumnSpec& cs) { return cs.name == k && cs.required; }))
            exigidas << std::pair{k, s.colunas.indexOf(k.toUpper())};
    for (const MapaSecao::Linha& l : s.linhas) {
        for (int c = 0; c < s.colunas.size(); ++c) {
            if (l.valores[c].size() > larguras[c])
                falha(s.arquivo, l.numero,
                      QStringLiteral("%1 tem mais de %2 caracteres: \"%3\"")
                          .arg(s.colunas[c])
                          .arg(larguras[c])
                          .arg(l.valores[c]));
        }
        for (const auto& [k, c] : exigidas)
            if (l.valores[c].isEmpty())
                falha(s.arquivo, l.numero, QStringLiteral("chave %1 vazia").arg(k));
    }
}

// Where each key of the load was given first: its file and line.
using Chaves = QHash<QString, std::pair<QString, int>>;

// No key given twice in one load, in one file or in two: the database would
// keep the row given last and the count would hold both. Firebird compares
// the key's values without their trailing blanks, and an empty one (NULL)
// matches another empty one.
void confereChaves(const MapaSecao& s, const TableSpec& t, Chaves& dadas) {
    QList<qsizetype> colunas;  // the key's places in the header
    for (const QString& k : t.key)
        colunas << s.colunas.indexOf(k.toUpper());
    for (const MapaSecao::Linha& l : s.linhas) {
        QString chave = s.tabela;
        QStringList mostrada;
        for (int i = 0; i < colunas.size(); ++i) {
            const QString& valor = l.valores[colunas[i]];
            chave += QChar(u'\0');
            chave += semBrancosNoFim(valor, Brancos::Espacos);
            mostrada << QStringLiteral("%1 \"%2\"").arg(t.key[i], valor);
        }
        const auto onde = dadas.constFind(chave);
        if (onde == dadas.constEnd()) {
            dadas.insert(chave, {s.arquivo, l.numero});
            continue;
        }
        const auto& [arquivo, linha] = onde.value();
        falha(s.arquivo, l.numero,
              QStringLiteral("chave %1 repetida (%2linha %3)")
                  .arg(mostrada.join(QStringLiteral(", ")),
                       arquivo == s.arquivo ? QString() : arquivo + QStringLiteral(", "),
                       QString::number(linha)));
    }
}

// The section's rows go in by their key: one that exists is replaced.
struct Comando {
    QString texto;
    const MapaSecao* secao;
};

Comando comandoDaSecao(const MapaSecao& s, const TableSpec& t) {
    QStringList marcas;
    for (int c = 0; c < s.colunas.size(); ++c)
        marcas << QStringLiteral(":p%1").arg(c);
    return {QStringLiteral("update or insert into %1 (%2) values (%3) matching (%4)")
                .arg(s.tabela, s.colunas.join(QStringLiteral(", ")),
                     marcas.join(QStringLiteral(", ")), t.key.join(QStringLiteral(", "))),
            &s};
}

// Every row in one transaction; a row the database refuses names its file
// and line, and nothing is written.
void gravaComandos(sql::Connection& db, const QList<Comando>& comandos) {
    sql::Transaction tr = db.begin();
    for (const Comando& cmd : comandos)
        for (const MapaSecao::Linha& l : cmd.secao->linhas) {
            sql::Params params;
            for (int c = 0; c < l.valores.size(); ++c)
                params << sql::Param{QStringLiteral("p%1").arg(c),
                                     l.valores[c].isEmpty() ? QString() : l.valores[c]};
            try {
                tr.execute(cmd.texto, params);
            } catch (const Error& e) {
                falha(cmd.secao->arquivo, l.numero, e.message());
            }
        }
    tr.commit();
}

}  // namespace

QList<MapaSecao> leMapas(const QString& arquivo, const QString& texto) {
    QList<MapaSecao> secoes;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    for (int i = 0; i < linhas.size(); ++i) {
        const int numero = i + 1;
        QString linha = linhas[i];
        if (linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
        const QString limpa = linha.trimmed();
        if (limpa.isEmpty() || limpa.startsWith(QLatin1Char('#'))) continue;
        if (limpa.startsWith(QLatin1Char('[')) && limpa.endsWith(QLatin1Char(']'))) {
            MapaSecao s;
            s.arquivo = arquivo;
            s.linha = numero;
            s.tabela = limpa.mid(1, limpa.size() - 2).trimmed().toUpper();
            secoes << s;
            continue;
        }
        if (secoes.isEmpty()) falha(arquivo, numero, QStringLiteral("linha fora de uma seção"));
        MapaSecao& s = secoes.last();
        const QStringList valores = divide(arquivo, numero, linha);
        if (s.colunas.isEmpty()) {
            for (const QString& v : valores)
                s.colunas << v.toUpper();
            continue;
        }
        if (valores.size() != s.colunas.size())
            falha(arquivo, numero,
                  QStringLiteral("%1 valores para %2 colunas")
                      .arg(valores.size())
                      .arg(s.colunas.size()));
        s.linhas << MapaSecao::Linha{numero, valores};
    }
    return secoes;
}

int carregaMapas(sql::Connection& db, const QString& pasta) {
    return carregaLinhas(db, pasta, Database::Parametros);
}

int carregaLinhas(sql::Connection& db, const QString& pasta, Database qual) {
    const QList<MapaSecao> secoes = leMapasDaPasta(pasta);
    QHash<QString, TableSpec> tabelas;
    for (const TableSpec& t : tables(qual))
        tabelas.insert(t.name.toUpper(), t);

    // Every row is checked before anything is written.
    QList<Comando> comandos;
    Chaves dadas;
    int total = 0;
    for (const MapaSecao& s : secoes) {
        const TableSpec& t = tabelaDaSecao(s, tabelas);
        if (s.colunas.isEmpty()) continue;
        confereLinhas(s, t, largurasDoCabecalho(s, t));
        confereChaves(s, t, dadas);
        comandos << comandoDaSecao(s, t);
        total += s.linhas.size();
    }
    gravaComandos(db, comandos);
    return total;
}

}  // namespace zv::schema
