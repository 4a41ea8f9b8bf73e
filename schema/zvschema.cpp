// Creates a new, empty database of the converter from its schema, or loads
// conversion maps kept as text into a parameter database:
//   zvschema parametros <database> [connection file]
//   zvschema dados <database> [connection file]
//   zvschema mapas <database> <folder of *.map files> [connection file]
//   zvschema linhas <database> <folder of *.map files> [connection file]
// "linhas" loads rows of the data database's own tables, kept in the format
// of the maps (the sample work group's kinds of payroll).
// The connection file (name=value lines) gives the user and password for a
// server database; a plain path is an embedded database file.
#include <QCoreApplication>
#include <cstdio>

#include "platform/os/error.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "schema/databases.h"
#include "schema/mapas.h"

namespace {

int uso() {
    std::fprintf(stderr,
                 "usage: zvschema parametros|dados <database> [connection file]\n"
                 "       zvschema mapas|linhas <database> <folder> [connection file]\n");
    return 2;
}

QStringList conexao(const QStringList& args, int posicao) {
    if (args.size() > posicao) return zv::os::readLines(args[posicao]);
    return {QStringLiteral("User_Name=SYSDBA")};
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return uso();
    try {
        if (args[1] == QLatin1String("mapas") || args[1] == QLatin1String("linhas")) {
            if (args.size() < 4) return uso();
            QStringList linhas;
            for (const QString& l : conexao(args, 4))
                if (!l.trimmed().startsWith(QLatin1String("database"), Qt::CaseInsensitive)) linhas << l;
            linhas << QStringLiteral("Database=") + args[2];
            zv::sql::Connection db;
            db.setParameters(linhas);
            db.connect();
            const bool mapas = args[1] == QLatin1String("mapas");
            const int n = zv::schema::carregaLinhas(
                db, args[3],
                mapas ? zv::schema::Database::Parametros : zv::schema::Database::Dados);
            std::printf("zvschema: %d %s loaded from %s\n", n, mapas ? "map rows" : "rows",
                        qPrintable(args[3]));
            return 0;
        }
        if (args[1] != QLatin1String("parametros") && args[1] != QLatin1String("dados")) return uso();
        zv::schema::createDatabase(args[1] == QLatin1String("dados")
                                       ? zv::schema::Database::Dados
                                       : zv::schema::Database::Parametros,
                                   args[2], conexao(args, 3));
    } catch (const zv::Error& e) {
        std::fprintf(stderr, "zvschema: %s\n", e.what());
        return 1;
    }
    return 0;
}
