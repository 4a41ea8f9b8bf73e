#pragma once

#include <QString>

namespace zv {

class FieldPipeline;
class Leituras;
struct Modulos;
struct RunState;

// What a writer family needs of the conversion it writes for: the run state,
// the data modules, the lookups, the field pipeline, the error file and the
// two key rules the movement writers apply again to the lines they read
// ahead. The conversion implements it; the writers see nothing else of it,
// so converter/engine never needs to know the writers.
class ServicosConversao {
  public:
    virtual ~ServicosConversao() = default;

    virtual RunState& estado() = 0;
    virtual const Modulos& modulos() const = 0;
    virtual FieldPipeline& pipeline() = 0;
    virtual Leituras& leituras() = 0;

    // One error of the current line into the error file, counted.
    virtual void Grava_ArqErr(const QString& mensagem) = 0;
    // The line's company against the last line's: an empty one drops the
    // line; a new one is noted, and the movement pending for the company
    // before is written.
    virtual void notaEmpresa() = 0;
    // An employee code without its check digit, when the run drops it; a
    // code too short to carry one stays, and is warned of once.
    virtual QString eliminaDV(const QString& cadastro) = 0;
};

}  // namespace zv
