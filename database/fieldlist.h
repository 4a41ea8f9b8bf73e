#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "platform/dataset/clientdataset.h"

namespace zv {

// A column list written as data, one "NAME width" per column, "R" after the
// width for a required one, "date" in place of the width for a date:
// "CODEMP 4 R, NOMINT 30, DATFER date R". Raises on a malformed list.
QList<ds::FieldDef> fieldList(const QString& list);

// The same fields, each `by` characters wider and none required.
QList<ds::FieldDef> widened(QList<ds::FieldDef> fields, int by);

// The columns of a command text's "Order By" (empty when it has none).
QStringList orderColumns(const QString& command);

}  // namespace zv
