#pragma once

#include <QString>
#include <QStringList>

namespace zv::sql {

// Splits an SQL script into its statements. Statements end with ";" unless a
// "SET TERM x ;" line chose another terminator (as procedure bodies need);
// terminators inside quotes and comments do not count. SET TERM lines and
// empty statements are dropped.
QStringList splitScript(const QString& script);

}  // namespace zv::sql
