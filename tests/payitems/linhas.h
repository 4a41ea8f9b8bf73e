#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

namespace zv::test {

// A line of the DOS pay-item export: blanks with the texts at their columns
// (counted from 1).
inline QString linhaFpaver(std::initializer_list<std::pair<int, QString>> textos,
                           int tamanho = 116) {
    QString l(tamanho, QLatin1Char(' '));
    for (const auto& [coluna, texto] : textos)
        l.replace(coluna - 1, texto.size(), texto);
    return l;
}

}  // namespace zv::test
