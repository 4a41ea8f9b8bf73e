#pragma once

#include <QChar>
#include <QString>
#include <optional>

#include "converter/engine/runsettings.h"

namespace zv {

class TZvmdad;
class View;

// The maintenance of the conversion maps behind the pages "Informações",
// "Parâmetros" and "De -> Para", on the views of the parameter database;
// every post and delete reaches the database at once. No widgets: the pages
// wire their controls to these.

// ---- record selection (ZVTCNV2) ----

// The kind of file whose box a record id ticks when it is marked "S": "T"
// the parameter file, "C" the register ("C5x" the monthly register), "D" the
// keyed-in movement, "M" the calculated movement; nothing for other letters.
std::optional<Passo> Checa_Dados_A_Converter(const QString& CODREG);

// The kind of file of a filter letter: "T", "C" (the register), "c" (the
// monthly register), "D", "M".
Passo passoDaLetra(QChar letra);

// Whether the filter letter covers the record id: its first character is
// the upper-cased letter; for "C" its second character is neither "4" nor
// "5", for "c" it is one of them.
bool registroDaLetra(const QString& CODREG, QChar letra);

// Marks every record id of the letter with the value ("S" or "N"), each row
// posted on its own; the list then holds every row but the settings again.
void Trata_Letra_Zvtcnv2(TZvmdad& dad, QChar letra, const QString& valor);

// Toggles the current record id: "S" becomes "N", anything else "S". Answers
// the kind whose box is to be ticked (it became "S").
std::optional<Passo> inverteSelecao(TZvmdad& dad);

// ---- field map (ZVTCNV1) ----

// The field map the conversion reads, both views, read again from the
// database: a run never works on a map that was edited since.
void recarregaMapa(TZvmdad& dad);

// ---- any map grid ----

// Asks "Deletar Registro? " (default "N") and deletes the current row on
// "S". Answers whether it deleted.
bool deletaRegistro(View& visao);
// Applies what is pending: a changed row not yet posted is posted, then the
// change log applied.
void aplicaPendentes(View& visao);
// Drops what is pending: the unposted edit or insert and every change not
// yet applied.
void cancelaPendentes(View& visao);

// ---- translation table (ZVTCNV3): the manual panel ----

// What the manual panel shows: group, from-value, to-value, note.
struct TextosDePara {
    QString grupo;
    QString de;
    QString para;
    QString obs;
};

// The manual panel of the translation table. It works on the row it puts
// into edit or insert state when the operator leaves "DE" for "PARA" or the
// note, and on no other: leaving the panel cancels that row, and nothing
// else posts it but "ok".
class ManutencaoDePara {
  public:
    explicit ManutencaoDePara(TZvmdad& dad) : dad_(dad) {}

    // The current row's four values (empty without a row), taken at once:
    // filling the group edit filters the list, which moves the current row.
    TextosDePara atual() const;

    // Leaving "DE". Toward "PARA" or the note: the row (group, from-value)
    // is looked up without regard to letter case and put into edit state, or
    // inserted with both values. Elsewhere: the pending row is cancelled.
    // Answers the to-value and the note of the current row (empty for a new
    // row) for the panel's edits.
    TextosDePara saiDe(bool paraParaOuObs, const QString& grupo, const QString& de);
    // A row waits for "ok".
    bool pendente() const;
    // "ok": the to-value and the note into the pending row, posted.
    void confirma(const QString& para, const QString& obs);
    // Leaving the panel: the pending row, if any, is cancelled.
    void sai();

  private:
    TZvmdad& dad_;
    bool iniciado_ = false;  // the pending row is this panel's
};

}  // namespace zv
