#pragma once

#include <QString>

namespace zv {

class TDados;

// Loads the DOS pay-item export into the work table: one row per pay item,
// with the description of its new code, when it has one, from the group's
// pay items. Rows already in the table stay. It needs the work group's data
// database connected before it reads a line. Every row reaches the database
// together, or none: a line the database refuses stops the load, and the
// message names the file, the line and the refusal. Answers the number of
// rows loaded.
int carregaFpaver(TDados& dados, const QString& arquivo);

// Deletes every row of the work table, together: a deletion the database
// refuses leaves the table as it was.
void esvaziaTabver(TDados& dados);

}  // namespace zv
