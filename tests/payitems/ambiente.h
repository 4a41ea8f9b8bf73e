#pragma once

#include <gtest/gtest.h>

#include <QDir>

#include "general/grupo.h"
#include "general/messages.h"
#include "platform/dataset/failures.h"
#include "platform/os/textfile.h"
#include "platform/sql/connection.h"
#include "tests/payitems/linhas.h"
#include "tests/support/modelo.h"
#include "tests/support/testsupport.h"

namespace zv::test {

// A drive as the pay-item converter finds it: the parameter database with
// its connection file, the data connection file, and the work group "Alfa"
// with its data database. New databases are slow to make: the suite makes
// one of each, and each test works on copies.
class AmbienteVerbas : public ::testing::Test {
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
        writeParameterConnection(drive, "\\Drumo\\ZvCnv\\ZolvanP.FDB");
        writeDataConnection(drive);
        QDir().mkpath(drive.path("Dados"));
        QDir().mkpath(drive.path("ZVCNV"));
        ASSERT_TRUE(ParametrosModelo::copia(drive.path("Drumo/ZvCnv/ZolvanP.FDB")));
        ASSERT_TRUE(DadosModelo::copia(drive.path("Dados/A.FDB")));
        drive.writeFile("Drumo/Zolvan/Alfa.GRU", "DIRDAD=\\Dados\\A.FDB\r\n");
        Arquivo_Grupo.clear();
        Arquivo_Dados.clear();
        RecordingPresenter& r = recordingPresenter();
        r.avisos.clear();
        r.perguntas.clear();
        r.respostas.clear();
    }

    // Statements and queries outside the program.
    static sql::Rows executa(const QString& banco, const QString& comando) {
        sql::Connection c;
        c.setParameters(embeddedParameters(banco));
        c.connect();
        if (comando.startsWith("select", Qt::CaseInsensitive)) return c.select(comando);
        c.execute(comando);
        return {};
    }
    sql::Rows parametros(const QString& comando) {
        return executa(drive.path("Drumo/ZvCnv/ZolvanP.FDB"), comando);
    }
    sql::Rows dados(const QString& comando) { return executa(drive.path("Dados/A.FDB"), comando); }
    // The rows of a query, each as its values joined by "|".
    QStringList linhas(const sql::Rows& rows) {
        QStringList out;
        for (const QStringList& r : rows.rows)
            out << r.join("|");
        return out;
    }
    // A file of the drive as its lines (Windows-1252, CR LF).
    QStringList arquivo(const QString& relativo) { return os::readLines(drive.path(relativo)); }

    TempDrive drive;
};

}  // namespace zv::test
