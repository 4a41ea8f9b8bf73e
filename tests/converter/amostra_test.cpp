#include <gtest/gtest.h>

#include <QRegularExpression>

#include "tests/converter/amostra.h"

namespace zv {
namespace {

using Amostra = test::AmostraTeste;

// Whatever the sample files hold, they convert without a line in the error
// file, and converting them again leaves every table as the first run left it.
TEST_F(Amostra, EveryFileConvertsWithoutErrorsAndASecondRunChangesNothing) {
    c.CkParametro = c.CkCadastro = c.CkCadMensal = c.CkDigitado = c.Ckcalculado = true;
    converte();
    EXPECT_EQ(erros(), QStringList());
    EXPECT_EQ(estado.Total_Erros, 0);
    const auto primeira = retrato();

    // The keyed-in and financial movement is only inserted: the second run
    // reports each of its rows as refused, and nothing else.
    converte();
    const QStringList e = erros();
    const int recusadas = e.filter(QRegularExpression("^   \\*\\*\\* ZVM(DIG|FIN) ")).size();
    EXPECT_EQ(recusadas, primeira.value("ZVMDIG").size() + primeira.value("ZVMFIN").size());
    EXPECT_EQ(e.filter(QRegularExpression("^   \\*\\*\\* ")).size(), recusadas)
        << e.join('\n').toStdString();
    EXPECT_EQ(estado.Total_Erros, recusadas);
    const auto segunda = retrato();
    for (auto t = primeira.begin(); t != primeira.end(); ++t)
        EXPECT_EQ(segunda.value(t.key()), t.value()) << t.key().toStdString();
}

}  // namespace
}  // namespace zv
