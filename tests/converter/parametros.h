#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "schema/databases.h"
#include "tests/support/testsupport.h"

namespace zv::test {

// A new parameter database made once for a test suite (SetUpTestSuite); each
// test works on a copy of it, which is much faster than making one per test.
class ParametrosModelo {
  public:
    static void cria() {
        dir_ = std::make_unique<QTemporaryDir>();
        schema::createDatabase(schema::Database::Parametros, arquivo(), fastDatabase());
    }
    static void apaga() { dir_.reset(); }
    // Answers whether the copy was made.
    static bool copia(const QString& destino) { return QFile::copy(arquivo(), destino); }

  private:
    static QString arquivo() { return dir_->filePath("ZolvanP.FDB"); }
    static inline std::unique_ptr<QTemporaryDir> dir_;
};

}  // namespace zv::test
