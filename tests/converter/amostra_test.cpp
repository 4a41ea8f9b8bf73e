#include <gtest/gtest.h>

#include <QMap>

#include "database/schema.h"
#include "schema/databases.h"
#include "tests/converter/amostra.h"

namespace zv {
namespace {

class Amostra : public test::AmostraTeste {
  protected:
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
};

// Whatever the sample files hold, they convert without a line in the error
// file, and converting them again leaves every table as the first run left it.
TEST_F(Amostra, EveryFileConvertsWithoutErrorsAndASecondRunChangesNothing) {
    c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Erros, 0);
    const auto primeira = retrato();

    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Erros, 0);
    const auto segunda = retrato();
    for (auto t = primeira.begin(); t != primeira.end(); ++t)
        EXPECT_EQ(segunda.value(t.key()), t.value()) << t.key().toStdString();
}

}  // namespace
}  // namespace zv
