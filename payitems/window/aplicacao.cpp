/*
 * Makes the window before the other members and ends it first.
 */
#include "payitems/window/aplicacao.h"

namespace zv {

AplicacaoVer::AplicacaoVer() : janela_(std::make_unique<TZvfVer>(*this)), ZvfVer(*janela_) {}

AplicacaoVer::~AplicacaoVer() {
    // Declared first, janela_ would otherwise end last.
    janela_.reset();
}

}  // namespace zv
