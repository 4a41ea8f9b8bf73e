#pragma once

#include <QHash>
#include <QString>

namespace zv {

class TDados;
struct Verba;
namespace ds {
class ClientDataSet;
}

// The text, with blanks added on the right up to n characters; never cut.
QString delimita_espacos(const QString& texto, int n);

// A line of the pay-item translation file, which the data converter imports
// (old code in columns 11-20, new code in 21-30, "____" when there is none,
// the old description from column 31); the rest is for the operator. Both
// files write a numeric new code as the four-digit code it was included as.
QString linhaTraducao(const Verba& v);
// The heading and a line of the list of the pay items included.
extern const QString kCabecalhoVerbas;
QString linhaVerbas(const Verba& v);

// Writes both files from the whole work table, by old code: the translation
// file with every row, the list with the rows the last inclusion included.
// `situacoes`: the STATUS an inclusion gave rows (by old code) that the work
// table could not keep; the files take them in place of the table's. The work
// table is selected whole afterwards.
void gera_arquivo(TDados& dados, const QString& saida1, const QString& saida2,
                  const QHash<QString, QString>& situacoes = {});

// The search of a grid: from the row after the last hit (from the current
// row when there was none) to the end, the first row whose column holds the
// text, compared in upper case, becomes current and posicao its position
// (from 1); without a hit the search ends on the last row with posicao 0.
// An empty text is never found.
bool pesquisa(ds::ClientDataSet& linhas, const QString& coluna, const QString& texto, int& posicao);

}  // namespace zv
