#pragma once

#include <QString>

#include "converter/engine/runsettings.h"

namespace zv {

class TZvmdad;

// What a run checks before it counts or opens anything. The company and
// employee selections must be "GERAL" (or empty) or codes and ranges made of
// digits, blanks, "," and "-" naming at least one code. The error file is
// truncated by the run, so it may be none of the files the converter lives
// on (an export file of the run, the parameter or data database, a
// connection or work-group file) nor any existing file that is not text, and
// it must be creatable and writable.
// The folder of the export files must exist and be readable, and so must each
// ticked export file that is there (a ticked file that is missing is
// reported by the run).
// Answers the message that refuses the run, naming the setting, file or
// folder, or an empty text when the run may start. An error file that another
// run holds while it writes its report is refused too.
QString checaInicioConversao(const RunSettings& controles, const TZvmdad& mapas);

// The path of a kind's export file in the folder, as the program writes it.
QString caminhoOrigem(const QString& pasta, Passo passo);

}  // namespace zv
