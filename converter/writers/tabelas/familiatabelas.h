#pragma once

#include "converter/engine/pipeline.h"

namespace zv {

class Conversor;

// The writers of the parameter file's code and parameter tables (kind "T").
class FamiliaTabelas : public WriterFamily {
  public:
    explicit FamiliaTabelas(Conversor& conversor);

    void Acessa_Arquivo(const QString& tabela) override;
    void Analisar_Campo_Registro(const QString& tabela, const QString& campo) override;
    void Grava_Arquivo(const QString& tabela) override;
    View* Visao(const QString& tabela) override;

  private:
    Conversor& c_;
};

}  // namespace zv
