#pragma once

#include <QString>

namespace zv::schema {

// The text of one of the SQL files built into the programs (schema/<name>).
QString sqlFile(const QString& name);

}  // namespace zv::schema
