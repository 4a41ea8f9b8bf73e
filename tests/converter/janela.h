#pragma once

// The main window of the data converter on a temporary drive, for the window's
// tests: the program's start-up, run and close driven as the operator would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "converter/window/aplicacao.h"
#include "converter/window/paginaconversao.h"
#include "general/grupo.h"
#include "general/messages.h"
#include "platform/sql/connection.h"
#include "schema/databases.h"
#include "tests/converter/parametros.h"
#include "tests/support/testsupport.h"

namespace zv::test {

// A drive with the parameter database, the two connection files and two
// work groups, each with its own (empty) data database.
class Janela : public ::testing::Test {
  protected:
    void SetUp() override {
        writeParameterConnection(drive, "\\Drumo\\ZvCnv\\ZolvanP.FDB");
        writeDataConnection(drive);
        // New databases are slow to make: each test takes copies.
        QDir().mkpath(drive.path("Dados"));
        ASSERT_TRUE(test::ParametrosModelo::copia(drive.path("Drumo/ZvCnv/ZolvanP.FDB")));
        copia(drive.path("Dados/A.FDB"));
        copia(drive.path("Dados/B.FDB"));
        // Listed as "alfa" and "Beta", in that order; the folder is no group.
        drive.writeFile("Drumo/Zolvan/Beta.GRU", "DIRDAD=\\Dados\\B.FDB\r\n");
        drive.writeFile("Drumo/Zolvan/alfa.Def.GRU", "ARQDAD=C:\\Dados\\A.FDB\r\n");
        QDir().mkpath(drive.path("Drumo/Zolvan/Pasta.GRU"));

        RecordingPresenter& r = recordingPresenter();
        r.avisos.clear();
        r.perguntas.clear();
        r.respostas.clear();
        Arquivo_Grupo.clear();
        Arquivo_Dados.clear();
    }
    void TearDown() override {
        if (app) app->Zvfini.close();
    }
    static void SetUpTestSuite() {
        test::ParametrosModelo::cria();
        vazio = new QTemporaryDir;
        schema::createDatabase(schema::Database::Dados, vazio->filePath("dados.fdb"),
                               test::fastDatabase());
    }
    static void TearDownTestSuite() {
        test::ParametrosModelo::apaga();
        delete vazio;
        vazio = nullptr;
    }
    // A work group's data database (the data modules' tables, no rows).
    static void copia(const QString& destino) {
        ASSERT_TRUE(QFile::copy(vazio->filePath("dados.fdb"), destino)) << destino.toStdString();
    }
    static inline QTemporaryDir* vazio = nullptr;

    // Starts the program: the window shown and activated runs its start-up.
    void inicia() {
        if (app) app->Zvfini.close();
        app.reset();
        app = std::make_unique<Aplicacao>();
        app->Zvfini.show();
        app->Zvfini.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&app->Zvfini));
        QApplication::processEvents();
    }
    void fecha() {
        app->Zvfini.close();
        app.reset();
    }

    // Statements and queries on the parameter database, outside the program.
    sql::Rows parametros(const QString& comando) {
        sql::Connection c;
        c.setParameters(test::embeddedParameters(drive.path("Drumo/ZvCnv/ZolvanP.FDB")));
        c.connect();
        if (comando.startsWith("select", Qt::CaseInsensitive)) return c.select(comando);
        c.execute(comando);
        return {};
    }
    void grupoSalvo(const QString& grupo) {
        parametros(QStringLiteral("insert into ZVTCNV2 (CODREG, DESCRI) values ('$GRU', '%1')")
                       .arg(grupo));
    }

    Tzvfini& janela() { return app->Zvfini; }
    PaginaConversao& conversao() { return *app->Zvfini.paginaConversao; }
    QStringList grupos() {
        QStringList nomes;
        for (int i = 0; i < conversao().EdGrupoArq->count(); ++i)
            nomes << conversao().EdGrupoArq->itemText(i);
        return nomes;
    }
    bool dadosConectados() { return app->Zvmdad.SGDBZolvanD.isConnected(); }
    // A key as the operator types it: to the control that has the focus.
    static void tecla(int key) { QTest::keyClick(QApplication::focusWidget(), Qt::Key(key)); }

    test::TempDrive drive;
    std::unique_ptr<Aplicacao> app;
};

// The folder of the export files with a "FpaTab.TXT" of the given lines.
inline void exportacao(const test::TempDrive& drive, int linhas) {
    QByteArray texto;
    for (int i = 0; i < linhas; ++i)
        texto += "01    0001 EMPRESA DE TESTE\r\n";  // record T01
    drive.writeFile("Exporta/FpaTab.TXT", texto);
}

}  // namespace zv::test
