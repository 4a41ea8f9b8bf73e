#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "converter/engine/modulos.h"
#include "converter/engine/runstate.h"

namespace zv {

class View;

namespace cadastro {

// How a line finds the row it writes in a table of the register.
enum class Regra {
    Nenhuma,    // no row of its own (free-form items, the pseudo table)
    Localiza,   // found by its key, else inserted with its defaults
    EmVigor,    // history by company and employee: the row of the line's year-month
                // and payroll, else the one in force, else the initial row
    Historico,  // the same over the employee's history rows (not restricted to the
                // employee by the key routines)
};

// What closing a table's row does before (or instead of) posting it.
enum class Gravacao {
    Comum,        // post when modified
    Historico,    // post, or a new history row for another year-month and payroll
    Cadastro,     // termination row first, the payment type, then post
    Rescisao,     // termination date, cause and type, always posted
    Beneficio,    // only a real benefit code; its blocked flag
    Preco,        // only a real price code; a new row for another year-month
    Dependente,   // the spouse goes to its own table instead
    Ferias,       // only a real period; its status from the rest dates
    Estrangeiro,  // nothing posted without any of its data
    Bases,        // the FGTS rates, then post
    Nenhuma,
};

// A column's value on a new row: a fixed text, or one of the run's state.
struct Padrao {
    QString coluna;
    QString valor;
    QString (*doEstado)(const RunState&) = nullptr;

    QString de(const RunState& e) const { return doEstado ? doEstado(e) : valor; }
};

// A target table of the employee files: its view, how its row is found,
// the key values its access operation takes (read when they are needed: a
// history's initial row changes the line's year-month and payroll), the
// defaults of a new row, how it is closed, and the marks of a new history
// row.
struct TabelaCadastro {
    QString nome;
    Regra regra = Regra::Nenhuma;
    View* (*visao)(const Modulos&) = nullptr;
    QStringList (*chaves)(const RunState&) = nullptr;
    QList<Padrao> padroes;
    Gravacao gravacao = Gravacao::Nenhuma;
    QList<Padrao> marcas;
    // Width of a captured field without a view of its own (0: no capture).
    int largura = 0;
};

// The table of that name (compared exactly); none outside the family.
const TabelaCadastro* tabela(const QString& nome);

}  // namespace cadastro
}  // namespace zv
