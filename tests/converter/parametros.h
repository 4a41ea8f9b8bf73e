#pragma once

#include "converter/engine/modulos.h"
#include "converter/engine/runsettings.h"
#include "converter/engine/texto.h"
#include "database/zvdcad.h"
#include "database/zvddad.h"
#include "database/zvdmov.h"
#include "database/zvdtab.h"
#include "database/zvdtab2.h"
#include "tests/support/modelo.h"
#include "tests/support/testsupport.h"

namespace zv {
// Readable Texto values in failure messages.
template <int N>
void PrintTo(const Texto<N>& texto, std::ostream* os) {
    ::PrintTo(texto.str(), os);
}
}  // namespace zv

namespace zv::test {

// The four data modules on the maps' data connection, registered with it so
// that a disconnection closes their views, as the program has them.
struct ModulosDados {
    explicit ModulosDados(TZvmdad& m)
        : mapas(m),
          tab(&m.SGDBZolvanD),
          tab2(&m.SGDBZolvanD),
          cad(&m.SGDBZolvanD),
          mov(&m.SGDBZolvanD) {
        for (DataModule* modulo : std::initializer_list<DataModule*>{&tab, &tab2, &cad, &mov})
            mapas.registraModulo(modulo);
    }
    Modulos modulos() { return {mapas, tab, tab2, cad, mov}; }

    TZvmdad& mapas;
    TZvmTab tab;
    Tzvmtab2 tab2;
    TZvmCad cad;
    TZvmMov mov;
};

// A line of the length given, "x" everywhere but the texts placed at their
// columns (counted from 1).
inline QString linha(int tamanho, std::initializer_list<std::pair<int, QString>> partes) {
    return test::emColunas(QString(tamanho, QLatin1Char('x')), partes);
}

// The settings of a run of the group over the export folder "\Dados": every
// company, every employee and the window's default period; no kind ticked.
inline RunSettings execucaoGeral(const QString& grupo) {
    RunSettings c;
    c.EdGrupoArq = grupo;
    c.EdDirTxt = QStringLiteral("\\Dados");
    c.EdDirErr = QStringLiteral("\\Dados\\ZvConv.ERR");
    c.EdCnvEmp = c.EdCnvFun = QStringLiteral("GERAL");
    c.EdPerIni = QStringLiteral("00/0000");
    c.EdPerFin = QStringLiteral("99/9999");
    return c;
}

}  // namespace zv::test
