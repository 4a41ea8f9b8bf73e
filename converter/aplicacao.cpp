#include "converter/aplicacao.h"

namespace zv {

Aplicacao::Aplicacao() : Zvfini(*this), ZvmTab(&Zvmdad.SGDBZolvanD) {
    // A change of work group closes every view of the data database.
    Zvmdad.registraModulo(&ZvmTab);
}

Aplicacao::~Aplicacao() = default;

}  // namespace zv
