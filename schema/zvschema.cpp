// Creates a new, empty database of the converter from its schema:
//   zvschema parametros <database> [connection file]
//   zvschema dados <database> [connection file]
// The connection file (name=value lines) gives the user and password for a
// server database; a plain path creates an embedded database file.
#include <QCoreApplication>
#include <cstdio>

#include "platform/os/error.h"
#include "platform/os/textfile.h"
#include "schema/databases.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3 ||
        (args[1] != QLatin1String("parametros") && args[1] != QLatin1String("dados"))) {
        std::fprintf(stderr, "usage: zvschema parametros|dados <database> [connection file]\n");
        return 2;
    }
    try {
        QStringList lines = {QStringLiteral("User_Name=SYSDBA")};
        if (args.size() > 3) lines = zv::os::readLines(args[3]);
        zv::schema::createDatabase(args[1] == QLatin1String("dados")
                                       ? zv::schema::Database::Dados
                                       : zv::schema::Database::Parametros,
                                   args[2], lines);
    } catch (const zv::Error& e) {
        std::fprintf(stderr, "zvschema: %s\n", e.what());
        return 1;
    }
    return 0;
}
