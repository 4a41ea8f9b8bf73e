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

#include "general/falhas.h"
#include "platform/os/error.h"
#include "platform/os/paths.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "schema/databases.h"
#include "schema/mapas.h"

namespace {

// The tool speaks as the programs do: what failed, in their language, then
// the library's own text (without its lines that only name the file again).
int falha(const QString& oQue, const QString& caminhoLocal, const zv::Error& e) {
    std::fprintf(stderr, "zvschema: %s\n%s\n", qPrintable(oQue),
                 qPrintable(zv::textoBiblioteca(e.message(), caminhoLocal)));
    return 1;
}

int uso() {
    std::fprintf(stderr,
                 "uso: zvschema parametros|dados <banco> [arquivo de conexão]\n"
                 "     zvschema mapas|linhas <banco> <pasta> [arquivo de conexão]\n");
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
    const bool carga = args[1] == QLatin1String("mapas") || args[1] == QLatin1String("linhas");
    if (!carga && args[1] != QLatin1String("parametros") && args[1] != QLatin1String("dados"))
        return uso();
    if (carga && args.size() < 4) return uso();
    const int posicaoConexao = carga ? 4 : 3;
    QStringList parametros;
    try {
        parametros = conexao(args, posicaoConexao);
    } catch (const zv::Error& e) {
        const QString arquivo = args[posicaoConexao];
        return falha(QStringLiteral("não foi possível ler o arquivo de conexão ") + arquivo,
                     zv::os::mapPath(arquivo), e);
    }
    const QString banco = args[2];
    const QString bancoLocal = zv::sql::Connection::resolveDatabase(banco);
    if (carga) {
        const bool mapas = args[1] == QLatin1String("mapas");
        try {
            zv::sql::Connection db;
            db.setParameters(zv::schema::withDatabase(parametros, banco));
            db.connect();
            const int n = zv::schema::carregaLinhas(
                db, args[3],
                mapas ? zv::schema::Database::Parametros : zv::schema::Database::Dados);
            std::printf("zvschema: %d %s de %s\n", n,
                        mapas ? "linhas de mapas carregadas" : "linhas carregadas",
                        qPrintable(args[3]));
        } catch (const zv::Error& e) {
            return falha(QStringLiteral("não foi possível carregar %1 no banco de dados %2")
                             .arg(args[3], banco),
                         bancoLocal, e);
        }
        return 0;
    }
    try {
        zv::schema::createDatabase(args[1] == QLatin1String("dados")
                                       ? zv::schema::Database::Dados
                                       : zv::schema::Database::Parametros,
                                   banco, parametros);
    } catch (const zv::Error& e) {
        return falha(QStringLiteral("não foi possível criar o banco de dados ") + banco, bancoLocal,
                     e);
    }
    return 0;
}
