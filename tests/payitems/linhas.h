#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

#include "tests/support/testsupport.h"

namespace zv::test {

// A line of the DOS pay-item export: blanks with the texts at their columns
// (counted from 1).
inline QString linhaFpaver(std::initializer_list<std::pair<int, QString>> textos,
                           int tamanho = 116) {
    return emColunas(QString(tamanho, QLatin1Char(' ')), textos);
}

}  // namespace zv::test
