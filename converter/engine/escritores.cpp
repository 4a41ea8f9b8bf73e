// The writer families, made by the program over the conversion and wired
// into its field pipeline; the register and movement families also give the
// special treatments.
#include "converter/engine/engine.h"

namespace zv {

void Conversor::instalaEscritores(Escritores escritores) {
    tabelas_ = std::move(escritores.tabelas);
    cadastro_ = std::move(escritores.cadastro);
    movimento_ = std::move(escritores.movimento);
    cadastroProprio_ =
        escritores.tratamentosCadastro ? escritores.tratamentosCadastro : &nenhumCadastro_;
    movimentoProprio_ =
        escritores.tratamentosMovimento ? escritores.tratamentosMovimento : &nenhumMovimento_;
    pipeline_.setFamilias(tabelas_.get(), cadastro_.get(), movimento_.get());
    setTratamentos(nullptr, nullptr);
}

}  // namespace zv
