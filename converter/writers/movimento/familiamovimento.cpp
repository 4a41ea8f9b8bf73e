#include "converter/writers/movimento/familiamovimento.h"

#include "converter/engine/engine.h"

namespace zv {

FamiliaMovimento::FamiliaMovimento(Conversor& conversor)
    : WriterFamily(conversor.pipeline()), c_(conversor) {}

void FamiliaMovimento::Acessa_Arquivo(const QString&) {}

void FamiliaMovimento::Analisar_Campo_Registro(const QString&, const QString&) {}

void FamiliaMovimento::Grava_Arquivo(const QString&) {}

View* FamiliaMovimento::Visao(const QString&) {
    return nullptr;
}

}  // namespace zv
