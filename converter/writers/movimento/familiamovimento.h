#pragma once

#include "converter/engine/pipeline.h"
#include "converter/engine/tratamentos.h"

namespace zv {

class Conversor;

// The writers of the movements (kinds "D" and "M"), and the special
// treatments the record processing hands lines to: company-wide fixed items,
// hour-class prices, keyed-in and financial movement with their flushes, and
// the renumbering of one work group.
class FamiliaMovimento : public WriterFamily, public TratamentosMovimento {
  public:
    explicit FamiliaMovimento(Conversor& conversor);

    void Acessa_Arquivo(const QString& tabela) override;
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override;
    void Grava_Arquivo(const QString& tabela) override;
    View* Visao(const QString& tabela) override;

  private:
    Conversor& c_;
};

}  // namespace zv
