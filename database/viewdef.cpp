/*
 * Builds a ViewDef whose in-memory order and access-key order are the same columns, and whose
 * unknown codes do nothing.
 */
#include "database/viewdef.h"

#include <utility>

namespace zv {

ViewDef visao(const QString& name, const QString& table, const QString& command,
              QList<ds::FieldDef> fields, const QStringList& keys) {
    ViewDef d;
    d.name = name;
    d.table = table;
    d.command = command;
    d.fields = std::move(fields);
    d.index = d.keys = keys;
    d.silentUnknown = true;
    return d;
}

}  // namespace zv
