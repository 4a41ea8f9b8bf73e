#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "schema/databases.h"

namespace zv::sql {
class Connection;
}

namespace zv::schema {

// Conversion maps kept as readable text files ("*.map", UTF-8), so that a
// work group's maps can be read, reviewed and versioned outside a database.
// A file holds sections, each a table of the parameter database, a header
// line naming some of its columns, and rows of values in the same order:
//
//   # Companies
//   [ZVTCNV4]
//   IDEREG | DESTAB   | NOMTAB1 | IDECHA1
//   T041   | Empresas | ZVTEMP  | T041-CODEMP
//
// Blank lines and lines starting with "#" are skipped. Values are trimmed;
// a value between double quotes keeps its blanks (" 12"). An empty value is
// NULL. Columns not named keep their defaults (NULL).
struct MapaSecao {
    QString arquivo;  // file name, for messages
    int linha = 0;    // line of the section header
    QString tabela;   // upper case
    QStringList colunas;
    struct Linha {
        int numero;
        QStringList valores;
    };
    QList<Linha> linhas;
};

// Parses the text of one map file. Raises zv::Error naming the file and the
// line of the first fault: a row before any section or header, a row with
// more or fewer values than its header, an unterminated quote.
QList<MapaSecao> leMapas(const QString& arquivo, const QString& texto);

// Reads every "*.map" file of the folder, in name order, checks every row
// against the parameter database's tables (a known table and columns, values
// no wider than their columns, the key given, and given once in all the
// files) and writes them in one transaction: a row whose key exists in the
// database is replaced. Nothing is written when any row is faulty; the error
// names the file and line. Answers the number of rows written.
int carregaMapas(sql::Connection& db, const QString& pasta);

// The same for rows of any table of the database `qual`: every "*.map" file
// of the folder, checked against that database's tables and written in one
// transaction, replacing rows whose key exists. The sample work group keeps
// in this form the rows of its data database that no export file brings
// (the kinds of payroll). Answers the number of rows written.
int carregaLinhas(sql::Connection& db, const QString& pasta, Database qual);

}  // namespace zv::schema
