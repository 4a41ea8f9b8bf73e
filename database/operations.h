#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "database/viewdef.h"

// The steps of the numbered access operations, as building blocks that the
// view descriptors put together. Key values come from the call in the view's
// argument order (ViewDef::keys).
namespace zv::op {

enum class Undo { CancelInsertElseDelete, DeleteOnlyWhileEditing };
enum class Step { StepThenTest, TestThenStep };
enum class Ends { Plain, Guarded };
enum class Answer { Ok, NotFoundIfEmpty, Leave };
enum class Position { First, Last };

// The variants a view takes for the common codes.
struct Style {
    Undo undo = Undo::CancelInsertElseDelete;
    Step step = Step::StepThenTest;
    Ends ends = Ends::Plain;
    bool cancelInMoves = true;   // Proximo to Ultimo cancel a pending row first
    bool cancelInLocate = true;  // Localiza cancels a pending row first
};

// The codes most views share: Localiza, Posta, IncluiComChave, Exclui, Desfaz,
// Edita, Cancela, Proximo, Anterior, Primeiro, Ultimo and TestaModificado.
extern const QList<int> kStandard;
// Adds the listed common codes to the view with the style's variants.
void addStandard(ViewDef& def, const Style& style = {}, const QList<int>& codes = kStandard);

Operation locate(bool cancelPending = true,
                 int count = -1);         // Localiza: on the first count key columns (all)
Operation post();                         // Posta
Operation insertWithKey(int count = -1);  // IncluiComChave: the first count key columns (all: -1)
Operation insertWithColumns(
    const QStringList& columns);  // IncluiComChave: these columns from the values in order
Operation remove();               // Exclui
Operation undo(Undo variant);     // Desfaz
Operation edit();                 // Edita
Operation cancel();               // Cancela
Operation next(Step variant, bool cancelPending = true);   // Proximo
Operation prior(Step variant, bool cancelPending = true);  // Anterior
Operation first(Ends variant, bool cancelPending = true);  // Primeiro
Operation last(Ends variant, bool cancelPending = true);   // Ultimo
Operation modifiedTest();                                  // TestaModificado

// Re-query with a new selection, then stand on the first (or last) row.
Operation requery(SelectBuilder select, Answer answer = Answer::Ok,
                  Position position = Position::First);
// The view's default command text again (TabelaInteira).
Operation defaultSelection(Answer answer = Answer::Ok);
// Deletes every row of the selection (after restricting it, when a select is given).
Operation wholeSelection(SelectBuilder restrict = {});
// Shows a message and answers "OK".
Operation message(const QString& text);

// Row in force at a year-month (LinhaNoAnoMes): the key column ANOMES (else
// the last key column) holds the year-month, the columns before it lead, the
// columns after it take no part; the compared columns decide whether a row
// belongs to the wanted key.
Operation inForce(const QStringList& compared, bool cancelPending = true);
// Row in force within one owner's rows (VigenteComReleitura, company form):
// cancels a pending row; when the view is closed, empty or its current row's
// column differs from the wanted value, re-queries with the select; then the
// row in force.
Operation reselectInForce(const QString& column, SelectBuilder select, const QStringList& compared);
// Nearest key on the first key columns; "OK" when the row reached has them.
// (Past the end the last row is below the values, so it never matches.)
Operation nearestKey(int columns, bool cancelPending = true);
// "OK" at once when the current row has the key; else nearest key and compare.
Operation exactKey(int columns);
// Re-query restricted to the rows up to a year-month; the last row is the
// one in force. With a fallback argument, an empty selection is retried with
// "999999" in that argument, and the first row of the key is taken.
Operation restrictInForce(SelectBuilder select, int fallbackArg = -1, bool cancelPending = true);

// Whether the view's current row holds the values in the columns, in order
// (a closed or empty view holds none).
bool currentHas(View& v, const QStringList& columns, const QStringList& values);

// A condition of a select: column, comparison and the key value it takes.
struct Cond {
    QString column;
    int arg;
    QString comparison = QStringLiteral("=");
    bool optional = false;  // left out when the value is empty
    QString zero{};         // left out when the value equals this zero code
};
// "Select * from TABLE Where ... Order By ORDER" with each value bound.
SelectBuilder select(const QString& table, const QList<Cond>& conds, const QString& order = {});
// A parameter-form command text whose named parameters take key values.
SelectBuilder command(const QString& text, const QList<std::pair<QString, int>>& params = {});

}  // namespace zv::op
