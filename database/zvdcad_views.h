#pragma once

#include <QList>

#include "database/viewdef.h"

// The views of the employee-register module as data.
namespace zv::zvdcad {

// Every view of the module, in the order the module creates them.
QList<ViewDef> views();

}  // namespace zv::zvdcad
