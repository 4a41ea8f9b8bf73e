#pragma once

// The plain way to write rows into a database, against which the writers'
// benchmarks measure a conversion: one prepared INSERT per table and one
// commit per row, on the same connection and database settings the
// conversion used. The rows are those the conversion wrote, read back.

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/sql/connection.h"

namespace zv::bancada {

struct LinhasDaTabela {
    QString tabela;
    QStringList colunas;
    QList<QStringList> linhas;  // a null QString is NULL
};

// Every row of the tables, as the database holds them.
inline QList<LinhasDaTabela> leTabelas(sql::Connection& db, const QStringList& tabelas) {
    QList<LinhasDaTabela> todas;
    for (const QString& t : tabelas) {
        sql::Rows r = db.select(QStringLiteral("select * from ") + t);
        todas << LinhasDaTabela{t, r.columns, r.rows};
    }
    return todas;
}

inline int contaLinhas(const QList<LinhasDaTabela>& tabelas) {
    int n = 0;
    for (const LinhasDaTabela& t : tabelas)
        n += static_cast<int>(t.linhas.size());
    return n;
}

// Inserts the rows one by one, in transactions of `porTransacao` rows (the
// batches of a view that applies its changes in batches), each statement
// prepared once per table (the connection keeps it). Answers the rows inserted.
inline int insereEmLotes(sql::Connection& db, const QList<LinhasDaTabela>& tabelas,
                         int porTransacao) {
    int n = 0;
    for (const LinhasDaTabela& t : tabelas) {
        QStringList marcas;
        for (const QString& c : t.colunas)
            marcas << QLatin1Char(':') + c;
        const QString insert = QStringLiteral("insert into %1 (%2) values (%3)")
                                   .arg(t.tabela, t.colunas.join(QLatin1Char(',')),
                                        marcas.join(QLatin1Char(',')));
        sql::Params params;
        for (const QString& c : t.colunas)
            params << sql::Param{c, {}};
        for (qsizetype i = 0; i < t.linhas.size();) {
            sql::Transaction lote = db.begin();
            for (int k = 0; k < porTransacao && i < t.linhas.size(); ++k, ++i) {
                for (qsizetype c = 0; c < t.colunas.size(); ++c)
                    params[c].value = t.linhas[i][c];
                n += lote.execute(insert, params);
            }
            lote.commit();
        }
    }
    return n;
}

// Inserts the rows one by one, each in a transaction of its own committed
// at once. Answers the rows inserted.
inline int insereUmaAUma(sql::Connection& db, const QList<LinhasDaTabela>& tabelas) {
    return insereEmLotes(db, tabelas, 1);
}

}  // namespace zv::bancada
