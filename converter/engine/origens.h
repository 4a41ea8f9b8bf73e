#pragma once

#include <QString>

#include "converter/engine/runsettings.h"

namespace zv {

// One export file of a run: its name, kind and sub-kind, the length a line
// must exceed to be analysed (also the characters the window shows of the
// current line) and the status messages of its count and its conversion.
struct Origem {
    QString arquivo;
    QString tipo;
    QString subtipo;
    int minimo;
    QString contando;  // empty: the status line stays as it is
    QString convertendo;
};

const Origem& origem(Passo passo);

}  // namespace zv
