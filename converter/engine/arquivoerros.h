#pragma once

#include <QString>

namespace zv {

// A database's message as one line of the error file: its continuation
// lines (which begin with "-") joined by blanks. A refusal and the line of
// a run that its database ended both take it.
QString numaLinha(const QString& mensagem);

// "linha N de FILE", as the run's messages name a line of an export file.
QString nomeDaLinha(int numero, const QString& arquivo);

}  // namespace zv
