#include "converter/writers/tabelas/familiatabelas.h"

#include "converter/engine/engine.h"

namespace zv {

FamiliaTabelas::FamiliaTabelas(Conversor& conversor)
    : WriterFamily(conversor.pipeline()), c_(conversor) {}

void FamiliaTabelas::Acessa_Arquivo(const QString&) {}

void FamiliaTabelas::Analisar_Campo_Registro(const QString&, const QString&) {}

void FamiliaTabelas::Grava_Arquivo(const QString&) {}

View* FamiliaTabelas::Visao(const QString&) {
    return nullptr;
}

}  // namespace zv
