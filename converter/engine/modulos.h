#pragma once

#include <array>

namespace zv {

class DataModule;
class TZvmdad;
class TZvmTab;
class Tzvmtab2;
class TZvmCad;
class TZvmMov;

// The data modules a conversion reads and writes: the conversion maps and
// connections, then the code tables, the date-effective parameter tables, the
// employee register and the movements of the work group's data database.
// The program creates each once; a conversion only refers to them.
struct Modulos {
    TZvmdad& mapas;
    TZvmTab& tab;
    Tzvmtab2& tab2;
    TZvmCad& cad;
    TZvmMov& mov;

    // The modules of the data database: the views a run reads and writes.
    std::array<DataModule*, 4> dados() const;
};

}  // namespace zv
