#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "platform/os/textfile.h"
#include "tests/converter/parametros.h"

namespace zv::test {

// A conversion's two databases, fresh for each test: copies of models made
// once per suite, in the drive as ZolvanP.FDB and ZolvanD.FDB, the data
// database connected with its four modules; the folder "Dados" exists.
class ConversaoTeste : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ParametrosModelo::cria();
        DadosModelo::cria();
    }
    static void TearDownTestSuite() {
        ParametrosModelo::apaga();
        DadosModelo::apaga();
    }

    void SetUp() override {
        ASSERT_TRUE(ParametrosModelo::copia(drive.path("ZolvanP.FDB")));
        ASSERT_TRUE(DadosModelo::copia(drive.path("ZolvanD.FDB")));
        conectaDados();
        QDir().mkpath(drive.path("Dados"));
    }

    void conectaDados() {
        mapas.SGDBZolvanD.setParameters(embeddedParameters(drive.path("ZolvanD.FDB")));
        mapas.SGDBZolvanD.connect();
    }

    // An export file in "Dados" as the DOS edition leaves it: the lines in
    // Windows-1252, each ended by CR LF.
    void arquivo(const QString& nome, const QStringList& linhas) {
        drive.writeFile("Dados/" + nome, os::encode1252(linhas.join("\r\n") + "\r\n"));
    }

    TempDrive drive;
    TZvmdad mapas;
    ModulosDados dados{mapas};
};

}  // namespace zv::test
