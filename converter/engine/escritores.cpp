// The writer families of converter/writers, made with the conversion and
// wired into its field pipeline; the register and movement families also
// give the special treatments.
#include "converter/engine/engine.h"
#include "converter/writers/cadastro/familiacadastro.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "converter/writers/tabelas/familiatabelas.h"

namespace zv {

void Conversor::instalaEscritores() {
    auto cadastro = std::make_unique<FamiliaCadastro>(*this);
    auto movimento = std::make_unique<FamiliaMovimento>(*this);
    cadastroProprio_ = cadastro.get();
    movimentoProprio_ = movimento.get();
    tabelas_ = std::make_unique<FamiliaTabelas>(*this);
    cadastro_ = std::move(cadastro);
    movimento_ = std::move(movimento);
    pipeline_.setFamilias(tabelas_.get(), cadastro_.get(), movimento_.get());
    setTratamentos(nullptr, nullptr);
}

}  // namespace zv
