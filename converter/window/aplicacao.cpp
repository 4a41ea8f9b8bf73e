#include "converter/window/aplicacao.h"

namespace zv {

Aplicacao::Aplicacao()
    : janela_(std::make_unique<Tzvfini>(*this)),
      Zvfini(*janela_),
      ZvmTab(&Zvmdad.SGDBZolvanD),
      zvmtab2(&Zvmdad.SGDBZolvanD),
      ZvmCad(&Zvmdad.SGDBZolvanD),
      ZvmMov(&Zvmdad.SGDBZolvanD) {
    // A change of work group closes every view of the data database.
    for (DataModule* modulo :
         std::initializer_list<DataModule*>{&ZvmTab, &zvmtab2, &ZvmCad, &ZvmMov})
        Zvmdad.registraModulo(modulo);
}

Aplicacao::~Aplicacao() {
    janela_.reset();
}

}  // namespace zv
