#pragma once

// What the movement writers share: numbers written into columns of a fixed
// width, amounts read with implied decimals.
#include <QLatin1StringView>
#include <QString>
#include <QStringList>
#include <array>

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

// The amounts of an entry of the keyed-in or the financial movement, side by
// side from its quantity: the column each goes into, where it starts after
// the quantity's first character, its width and its implied decimals (it is
// written with as many).
struct ValorMovimento {
    QLatin1StringView coluna;
    int desloc, tamanho, decimais;
};
inline constexpr std::array<ValorMovimento, 3> kValoresMovimento = {{
    {QLatin1StringView("QUAVER"), 0, 9, 2},
    {QLatin1StringView("PREVER"), 9, 15, 6},
    {QLatin1StringView("VALVER"), 24, 13, 2},
}};

// An amount read by its own columns holds what the DOS edition writes there:
// digits, blanks, and a "#" (its minus sign) as its last character. Any
// other character, a NUL or a letter, would be read as a 0 and write another
// amount: the line is reported and must not be written.
//
// The column (from 1) of the first such character in the amount of
// `tamanho` characters at `inicio` (0-based) of the line, 0 when none.
int colunaIlegivel(const QString& linha, int inicio, int tamanho);
// Reports the current line, naming the field and that column.
void relataIlegivel(ServicosConversao& c, const QString& campo, int coluna);
// Whether the amount at `inicio` of the current line is readable; one that
// is not is reported, naming `campo`.
bool valorLegivel(ServicosConversao& c, const QString& campo, int inicio, int tamanho);
// The entries of `tamanho` characters the current line holds (nine at the
// most), whose amounts start `valores` characters into each. Each entry is a
// row of its own, so every entry's amounts are looked over before the first
// row is written: when one is not readable the line is reported, its process
// flag cleared, and the answer is 0.
int entradasLegiveis(ServicosConversao& c, int tamanho, int valores);
// The amounts of the entry whose quantity starts at `inicio`, into the
// row's fields of kValoresMovimento's columns, in its order.
void escreveValores(ServicosConversao& c, View& v, int inicio,
                    const std::array<ds::Field*, 3>& campos);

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
