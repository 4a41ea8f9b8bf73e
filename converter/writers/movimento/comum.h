#pragma once

// What the movement writers share: numbers written into columns of a fixed
// width, amounts read with implied decimals.
#include <QString>
#include <QStringList>

namespace zv {

class ServicosConversao;
class View;
namespace ds {
class Field;
}

namespace movimento {

// An amount of the export (digits with `lidos` implied decimals, a trailing
// "#" for a negative sign) as "9.999,99" with `escritos` decimals; the sign
// is dropped.
QString valor(const QString& digitos, int lidos, int escritos);

// The pay item a financial movement row of the payroll is kept under: the
// termination payroll (90) and the payrolls 41 and 42 move some codes.
QString trocaVerbaFolha(const QString& folha, const QString& verba);

// The pay item of an entry of a movement line: Codigo_Verba and Campo_Bruto
// take the four characters from `inicio` (0-based), and a code above "0000"
// is translated through the de-para group "CODVER".
void leVerba(ServicosConversao& c, int inicio);
// Looks the pay item up (Ler_Verba); one the table lacks is reported on the
// current line, naming the code as exported. Answers whether it was found.
bool verbaEncontrada(ServicosConversao& c);

// Writes a number into the column when its text differs, made to fit the
// column's width without changing its value; a number that cannot fit is
// reported on the current line, and the column keeps what it held. Answers
// whether the column holds the number.
bool escreveNumero(ServicosConversao& c, View& v, const QString& coluna, const QString& numero);
bool escreveNumero(ServicosConversao& c, View& v, ds::Field& campo, const QString& numero);

// Whether the view is open on the selection of these values (in the order
// its operation binds them): a writer restricts a view again only when the
// company or employee changes.
bool restrita(View& v, const QStringList& valores);

}  // namespace movimento
}  // namespace zv
