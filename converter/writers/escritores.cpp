/*
 * Builds the register, movement and tables writer families over one conversion and installs them
 * in it as a single bundle. The register and movement families are also kept as the conversion's
 * special treatments. The conversion with writers does this in its constructor.
 */
#include "converter/writers/escritores.h"

#include "converter/writers/cadastro/familiacadastro.h"
#include "converter/writers/movimento/familiamovimento.h"
#include "converter/writers/tabelas/familiatabelas.h"

namespace zv {

void instalaEscritores(Conversor& conversor) {
    auto cadastro = std::make_unique<FamiliaCadastro>(conversor);
    auto movimento = std::make_unique<FamiliaMovimento>(conversor);
    Conversor::Escritores escritores;
    // These raw pointers are taken before the moves below, because afterwards the unique pointers
    // are empty and get() would give null.
    escritores.tratamentosCadastro = cadastro.get();
    escritores.tratamentosMovimento = movimento.get();
    escritores.tabelas = std::make_unique<FamiliaTabelas>(conversor);
    escritores.cadastro = std::move(cadastro);
    escritores.movimento = std::move(movimento);
    conversor.instalaEscritores(std::move(escritores));
}

ConversorComEscritores::ConversorComEscritores(RunState& estado, const Modulos& modulos,
                                               Painel& painel)
    : Conversor(estado, modulos, painel) {
    zv::instalaEscritores(*this);
}

}  // namespace zv
