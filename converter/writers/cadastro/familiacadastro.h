#pragma once

#include "converter/engine/pipeline.h"
#include "converter/engine/tratamentos.h"

namespace zv {

class Conversor;

// The writers of the employee register (kind "C": the register and the
// monthly file), and the service-taker translation the keys also use.
class FamiliaCadastro : public WriterFamily, public TratamentosCadastro {
  public:
    explicit FamiliaCadastro(Conversor& conversor);

    void Acessa_Arquivo(const QString& tabela) override;
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override;
    void Grava_Arquivo(const QString& tabela) override;
    View* Visao(const QString& tabela) override;

  private:
    Conversor& c_;
};

}  // namespace zv
