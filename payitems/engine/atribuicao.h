#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "payitems/engine/verbas.h"

namespace zv {

class TDados;

// The start code of one kind of pay item, as typed in the window: the kind
// letter (empty for pay items without kind), the caption of its edit, and
// the text of the edit.
struct InicioTipo {
    QString tipo;
    QString rotulo;
    QString texto;
};

// The new codes of the automatic assignment, row by row: a row without a
// code gets its kind's start code, counted up from one row to the next; a
// start code that is empty or not greater than zero is copied as it is
// ("0000" too). Rows with a code, and rows of a kind without an edit, keep
// theirs. A code the count reaches is used only when it is not a pay item of
// the group yet, not the code of another row (those given and the codes in
// use elsewhere in the table), and has four digits: else the pass stops at
// that row, and the rows before it keep their new codes.
struct PlanoCodigos {
    QStringList codigos;  // the code of every row after the pass
    int parada = -1;      // the row the pass stopped at; -1: it went to the end
    QString mensagem;     // why it stopped
};
PlanoCodigos planejaCodigos(const QList<Verba>& verbas, const QList<InicioTipo>& inicios,
                            const std::function<bool(const QString& codigo)>& existe,
                            const QStringList& emUso = {});

// The automatic assignment over the work table's rows, in the order and
// selection the grid shows; the group's pay items (zvtver) must be open.
// The new codes reach the database together. Answers why the pass stopped
// (empty when it went to the end).
QString atribuiCodigos(TDados& dados, const QList<InicioTipo>& inicios);

// A code put by hand on the current row of the work table, with the new
// description (the description stays when none is given); applied at once.
// Nothing happens on an empty table.
void atribuiManual(TDados& dados, const QString& VERATU,
                   const std::optional<QString>& NOMATU = std::nullopt);

// The whole number of a text (blanks around it allowed); a text that is none
// raises, naming what it is.
int valorInteiro(const QString& texto, const QString& oque);

}  // namespace zv
