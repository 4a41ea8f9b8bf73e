/*
 * Sizes the run state's code-indexed caches and maps a table number to one of a record layout's
 * five table-name fields.
 */
#include "converter/runstate.h"

namespace zv {

// Each vector has kCodigos + 1 entries, so every index from 0 to kCodigos is valid.
TCache_Verbas::TCache_Verbas()
    : existe(kCodigos + 1), TIPINF(kCodigos + 1), PERCEN(kCodigos + 1), ROTINA(kCodigos + 1) {}

RunState::RunState() : Cache_Beneficios(TCache_Verbas::kCodigos + 1) {}

namespace {
// Static, so the reference returned for an n outside 1 to 5 stays valid after the call.
const QString kVazio;
}

const QString& TLeiaute_Registro::NOMTAB(int n) const {
    switch (n) {
        case 1:
            return NOMTAB1;
        case 2:
            return NOMTAB2;
        case 3:
            return NOMTAB3;
        case 4:
            return NOMTAB4;
        case 5:
            return NOMTAB5;
    }
    return kVazio;
}

// Same mapping as NOMTAB, over the fields ending in X.
const QString& TLeiaute_Registro::NOMTABX(int n) const {
    switch (n) {
        case 1:
            return NOMTAB1X;
        case 2:
            return NOMTAB2X;
        case 3:
            return NOMTAB3X;
        case 4:
            return NOMTAB4X;
        case 5:
            return NOMTAB5X;
    }
    return kVazio;
}

}  // namespace zv
