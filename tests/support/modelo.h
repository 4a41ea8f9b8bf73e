#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace zv::test {

// A new database made once for a test suite (SetUpTestSuite); each test
// works on a copy of it, which is much faster than making one per test.
// (Header only: the programs that use it link the schema.)
template <schema::Database Banco>
class Modelo {
  public:
    static void cria() {
        dir_ = std::make_unique<QTemporaryDir>();
        schema::createDatabase(Banco, arquivo(), fastDatabase());
    }
    static void apaga() { dir_.reset(); }
    // Answers whether the copy was made.
    static bool copia(const QString& destino) { return QFile::copy(arquivo(), destino); }

  private:
    static QString arquivo() { return dir_->filePath("modelo.fdb"); }
    static inline std::unique_ptr<QTemporaryDir> dir_;
};
using ParametrosModelo = Modelo<schema::Database::Parametros>;
using DadosModelo = Modelo<schema::Database::Dados>;

}  // namespace zv::test
