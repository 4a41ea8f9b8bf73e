#pragma once

#include <QString>

namespace zv {

class View;
struct RunState;

// Makes the register or movement view `v` hold the rows of the company: its
// access operation acesso::Restringe (restrict to the leading key values)
// for the company, whose rows join those of the companies the view already
// holds in the run instead of replacing them. A company met again reads nothing, whatever its
// size: its rows are in memory with those the run wrote since. The
// companies held are the run state's memory of the view, valid while the
// view keeps the rows as read (another restriction, a close, a reopen start
// it anew) and forgotten at the start and end of each run and with the
// work group.
void selecionaEmpresa(View& v, const QString& empresa, RunState& e);

// Makes the view `v` hold the rows of one employee of the company: its
// restriction to the two leading key values, read only when the view does
// not hold that employee's selection from this run already (the same
// memory: the selections a view holds are a company's or an employee's).
void selecionaFuncionario(View& v, const QString& empresa, const QString& cadastro, RunState& e);

}  // namespace zv
