#include "converter/writers/cadastro/familiacadastro.h"

#include "converter/engine/engine.h"

namespace zv {

FamiliaCadastro::FamiliaCadastro(Conversor& conversor)
    : WriterFamily(conversor.pipeline()), c_(conversor) {}

void FamiliaCadastro::Acessa_Arquivo(const QString&) {}

void FamiliaCadastro::Analisar_Campo_Registro(const QString&, const QString&) {}

void FamiliaCadastro::Grava_Arquivo(const QString&) {}

View* FamiliaCadastro::Visao(const QString&) {
    return nullptr;
}

}  // namespace zv
