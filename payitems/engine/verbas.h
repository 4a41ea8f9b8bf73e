#pragma once

#include <QString>
#include <optional>

namespace zv {

// A pay item of the DOS export "FPAVER.TXT", as the work table ZVTCNV9 keeps it.
struct Verba {
    QString IDENTI;  // "CODVER"
    QString VERANT;  // code in the DOS edition
    QString VERATU;  // code in the Windows edition; empty while none is chosen
    QString NOMANT;  // description in the DOS edition
    QString NOMATU;  // description of the chosen Windows pay item
    QString TIPANT;  // kind letter: P, V, O, D, I, H, other or empty
    QString TIPINF;  // kind of information: V, D, H, M, P ...
    QString ROTANT;  // calculation routine in the DOS edition
    QString NUMORD;  // sort group of the kind
    QString BASANT;  // base code in the DOS edition
    QString STATUS;  // outcome of the inclusion: "1" included, "2" existed, "9" no code
};

// The pay item of one line of "FPAVER.TXT": lines that begin with "CODVER"
// and have an old code in columns 11-14 (the others are no pay items). The
// columns are fixed; a column past the end of the line reads as the part
// that exists; each loses the blanks that pad it on the right, so a blank
// kind is the empty kind and "____" (no new code) is an empty code.
std::optional<Verba> leLinhaFpaver(const QString& linha);

// Sort group of a kind: "1" P, "2" V, "3" O, "4" D, "5" I, "6" H, "7" others.
QString numeroOrdem(const QString& TIPANT);
// ZVTVER2.TIPVER of a kind: "1" P, "2" V, "3" D, "4" O, "5" I, "7" H; others empty.
QString tipoVerba(const QString& TIPANT);
// ZVTVER2.TIPINF of a kind of information: "0" V, "1" D, "2" H, "3" M, "6" P;
// others empty.
QString tipoInformacao(const QString& TIPINF);

// A pay-item code: the digits of the text, four of them, zero-filled.
QString codigo_ajustado(const QString& texto);
QString codigo_ajustado(qint64 numero);

// The pay item a row's new code names: its four-digit code when the code is
// digits only once the blanks around it are gone; empty for any other code
// (none, a blank, letters, blanks between digits), which names no pay item:
// zero-filling only its digits would take it for another pay item's code.
QString codigoVerba(const QString& VERATU);

}  // namespace zv
