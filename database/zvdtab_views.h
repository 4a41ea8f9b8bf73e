#pragma once

#include <QList>
#include <QString>

#include "database/viewdef.h"
#include "platform/dataset/storedproc.h"

// The views of the code-table module as data.
namespace zv::zvdtab {

// The fields a view declares, in order; raises for a view of another module.
QList<ds::FieldDef> columns(const QString& view);

// Every view of the module, in the order the module creates them.
// LeituraProcedimento of the register runs its procedure on `zvproc`.
QList<ViewDef> views(ds::StoredProc& zvproc);

}  // namespace zv::zvdtab
