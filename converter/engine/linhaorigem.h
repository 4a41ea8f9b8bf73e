#pragma once

#include <QString>

namespace zv {

// A line of an export file as the error file heads it: the file's name, the
// line's number (0 for the file as a whole) and its text. A change written
// later than its line (a batch) carries its own, so its refusal is reported
// on the line it came from.
struct LinhaOrigem {
    QString arquivo;
    int numero = 0;
    QString texto;
};

}  // namespace zv
