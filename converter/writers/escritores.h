#pragma once

#include "converter/engine/engine.h"

namespace zv {

// Makes the three writer families over the conversion and gives them to it,
// with the special treatments of the register and movement families.
void instalaEscritores(Conversor& conversor);

// A conversion with its writers: the one the program runs, and the one every
// test or benchmark that runs a conversion makes (or derives from).
class ConversorComEscritores : public Conversor {
  public:
    ConversorComEscritores(RunState& estado, const Modulos& modulos, Painel& painel);
};

}  // namespace zv
