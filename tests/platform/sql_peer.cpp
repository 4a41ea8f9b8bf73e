// A second process on a test's database: sql_peer <code> <connection line>...
// Inserts a PESSOA row with the code, prints the codes it sees, waits for a
// line on its input and prints the codes it sees then.
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "platform/sql/connection.h"

namespace {

void printCodes(zv::sql::Connection& db) {
    QStringList codes;
    for (const QStringList& row : db.select("SELECT CODIGO FROM PESSOA ORDER BY CODIGO").rows)
        codes << row.value(0);
    std::printf("%s\n", qPrintable(codes.join(QLatin1Char(' '))));
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    try {
        zv::sql::Connection db;
        db.setParameters(args.mid(2));
        db.connect();
        db.execute("INSERT INTO PESSOA (CODIGO) VALUES (:c)", {{"c", args.value(1)}});
        printCodes(db);
        std::string line;
        std::getline(std::cin, line);
        printCodes(db);
    } catch (const zv::Error& e) {
        std::fprintf(stderr, "sql_peer: %s\n", e.what());
        return 1;
    }
    return 0;
}
