#pragma once

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <optional>

#include "platform/dataset/clientdataset.h"

namespace zv {

class TDados;
struct Verba;

// The columns of a new pay item's initial version in ZVTVER2 (the others
// stay empty).
QList<QPair<QString, QString>> versaoInicial(const QString& codigo, const Verba& v);

// The inclusion of the work table's new pay items into the group's pay-item
// table "0000": every row whose code names a pay item (codigoVerba) greater
// than zero that is not a pay item yet becomes one, in ZVTVER and, as its
// initial version, in ZVTVER2; each row's STATUS tells what became of it ("1"
// included, "2" the code existed, "9" no code, or one that names no pay item). ZVTVER and ZVTVER2
// are applied in one transaction: when the database refuses any row, nothing is included, the rows'
// STATUS stay as they were, the group's pay items are read again as the database holds them and the
// refusals are answered. The group's pay items (zvtver) must be selected whole.
// The rows' STATUS are written once the pay items are in, in one transaction
// of the parameter database; when it refuses any (another program holds the
// row), the pay items stay included, the work table keeps the STATUS it had,
// and the refusal is answered with the STATUS the inclusion gave.
struct ResultadoInclusao {
    int existentes = 0;
    int incluidas = 0;
    QList<ds::Failure> recusas;
    std::optional<ds::Failure> situacaoRecusada;  // the first STATUS refused
    QHash<QString, QString> situacoes;            // STATUS by old code
};
ResultadoInclusao incluiVerbas(TDados& dados);

}  // namespace zv
