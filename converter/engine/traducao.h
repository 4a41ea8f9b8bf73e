#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "platform/os/error.h"

namespace zv {

class TZvmdad;
class TZvmTab;

// The pay-item translation file ("FPAVERw.TXT"): the rows of the translation
// table ZVTCNV3 as fixed columns, one row a line. ZvVer writes it after it
// has given the DOS pay items their new codes; the converter imports it into
// the translation table and exports the table's rows in the same form.
//   columns 1-10 group (CAMPID), 11-20 old value (CAMPDE), 21-30 new value
//   (CAMPPA), 31-60 description (OBSERV); anything after column 60 is
//   ignored. A line beginning with "*" is a comment; empty lines are skipped.
namespace traducao {

// The path the page shows at start.
extern const QString kArquivoPadrao;  // "\ZVCNV\FPAVERw.TXT"

struct Linha {
    QString grupo;
    QString de;
    QString para;
    QString descricao;
    bool operator==(const Linha&) const = default;
};

// True for a line that holds data: neither empty nor a comment.
bool linhaDados(const QString& linha);
// Each field is the part of the line within its columns (a short line gives
// a shorter or empty field) without its trailing blanks.
Linha leLinha(const QString& linha);
// The first three fields filled with blanks to the next field's column, the
// description after them as it is.
QString montaLinha(const Linha& linha);
// The two comment lines, then one line per row.
QStringList montaArquivo(const QList<Linha>& linhas);
// A new value of two or more characters beginning with "_" stands for none.
bool semValor(const QString& para);

// What an import writes: the groups whose rows it replaces and the rows it
// inserts. Each group the file names is replaced once by all of its lines,
// wherever they stand in the file; the rows replaced are those whose group
// is the name in upper case (a file's "codver" replaces the "CODVER" rows,
// and its rows are stored as "codver"). A line whose group (as written) and
// old value (letter case aside) repeat an earlier line's takes that row's
// place.
struct Importacao {
    struct Item {
        int numero;  // of its line in the file, from 1
        Linha valores;
    };
    QStringList grupos;           // CAMPID values whose rows are deleted first
    QList<Item> linhas;           // rows to insert, in the order of their first line
    int semGrupo = 0;             // data lines with an empty group, skipped
    bool naoCadastradas = false;  // a row's new pay item the pay-item table lacks
};

// The name of a pay item of the pay-item table (empty when it has none), or
// nothing when the table does not hold the code. Raises when it cannot look.
using ConsultaVerba = std::function<std::optional<QString>(const QString& codigo)>;

// A line of the file that cannot be imported: its number (from 1) and why.
class FalhaLinha : public Error {
  public:
    FalhaLinha(int numero, const QString& motivo) : Error(motivo), numero_(numero) {}
    int numero() const { return numero_; }

  private:
    int numero_;
};

// Reads the lines of a file into what the import writes. A new value of a
// "CODVER" line that holds only digits and sorts after "0000" is looked up:
// a code the table lacks gets "*" before its description (unless it begins
// with one already), a found one with no
// description gets the pay item's name. A failed look-up raises FalhaLinha.
Importacao planejaImportacao(const QStringList& linhas, const ConsultaVerba& consulta);

// The warning after an import: the pay items the table lacks and the lines
// skipped for want of a group; empty when there is nothing to tell.
QString avisoImportacao(const Importacao& importacao);

}  // namespace traducao

// Exchange of the translation table with the file. The import is all or
// nothing: the whole file is read and checked first, then the groups it names
// are replaced in one transaction of the parameter database; any failure
// (the file, a look-up, a refused row) leaves the table as it was and raises,
// naming the file and line.
class TrocaTraducao {
  public:
    TrocaTraducao(TZvmdad& mapas, TZvmTab& tab) : mapas_(mapas), tab_(tab) {}

    // The rows of zvtcnv3's current selection, in its order, into the file
    // (created, or emptied). The view stays on its last row.
    void exporta(const QString& arquivo);

    // Imports the file; new pay items are looked up in the pay-item table
    // given (ZVTVER of the work group's data database). Afterwards zvtcnv3
    // lists every row.
    traducao::Importacao importa(const QString& arquivo, const QString& tabelaVerbas);

  private:
    void grava(const traducao::Importacao& importacao, const QString& arquivo);

    TZvmdad& mapas_;
    TZvmTab& tab_;
};

}  // namespace zv
