/*
 * Turns the work table into the converter's two text files and searches a grid's rows. Each output
 * line is fixed-width text built by padding fields with delimita_espacos. gera_arquivo reselects
 * the whole work table and reads each row as a Verba through verbaAtual. It lets the STATUS map
 * override the row's own, then writes every row to the translation file but only rows with STATUS
 * "1" to the list. pesquisa stands apart: it moves the given data set's cursor and keeps the hit
 * position in the caller's variable between calls.
 */
#include "payitems/engine/saidas.h"

#include "general/xxuger.h"
#include "payitems/engine/verbas.h"
#include "payitems/engine/zvudad.h"
#include "platform/os/textfile.h"

namespace zv {

// leftJustified pads with spaces and, with its default of no truncation, returns a longer text
// whole: ("AB", 4) gives "AB  " and ("ABCDEF", 4) gives "ABCDEF", which pushes every later field
// of the line to the right.
QString delimita_espacos(const QString& texto, int n) {
    return texto.leftJustified(n);
}

namespace {

// The new code as the inclusion gives it to the pay item (four digits), so
// that the data converter finds the pay item by it; a code that names no pay
// item (a blank, letters) as it stands.
QString codigoEscrito(const QString& VERATU) {
    const QString codigo = codigoVerba(VERATU);
    return codigo.isEmpty() ? VERATU : codigo;
}

}  // namespace

// The widths 10, 10, 10, 32, 3, 41, 2, 6 and 5 put the kind letter at column 63 and TIPINF at
// column 107 when no field is longer than its width; those are the columns leLinhaFpaver reads
// them from.
QString linhaTraducao(const Verba& v) {
    const QString codigo = codigoEscrito(v.VERATU);
    return delimita_espacos(v.IDENTI, 10) + delimita_espacos(v.VERANT, 10) +
           delimita_espacos(codigo.isEmpty() ? QStringLiteral("____") : codigo, 10) +
           delimita_espacos(v.NOMANT, 32) + delimita_espacos(v.TIPANT, 3) +
           delimita_espacos(v.NOMATU, 41) + delimita_espacos(v.TIPINF, 2) +
           delimita_espacos(v.BASANT, 6) + delimita_espacos(v.ROTANT, 5);
}

const QString kCabecalhoVerbas =
    QStringLiteral("VerAnt VerAtu Descriçao da Verba             Td Ti Bas   Rotina");

QString linhaVerbas(const Verba& v) {
    return delimita_espacos(v.VERANT, 7) + delimita_espacos(codigoEscrito(v.VERATU), 7) +
           delimita_espacos(v.NOMANT, 32) + delimita_espacos(v.TIPANT, 3) +
           delimita_espacos(v.TIPINF, 2) + delimita_espacos(v.BASANT, 6) +
           delimita_espacos(v.ROTANT, 5);
}

void gera_arquivo(TDados& dados, const QString& saida1, const QString& saida2,
                  const QHash<QString, QString>& situacoes) {
    os::TextWriter traducao(saida1, os::TextWriter::Mode::Truncate);
    os::TextWriter verbas(saida2, os::TextWriter::Mode::Truncate);
    verbas.writeLine(kCabecalhoVerbas);
    dados.abre_zvtcnv();
    // Changes still held in the work table's log are applied before the table is read again, so
    // the files show what the database holds.
    dados.Zvtcnv.baixa();
    dados.seleciona_zvtcnv(QString());
    ds::ClientDataSet& cnv = dados.Zvtcnv.data();
    for (cnv.first(); !cnv.eof(); cnv.next()) {
        Verba v = dados.verbaAtual();
        // A row listed in situacoes writes the STATUS given there even when the table holds
        // another: a row saved with an empty STATUS but given "1" goes into both files.
        if (const auto dada = situacoes.constFind(v.VERANT); dada != situacoes.cend())
            v.STATUS = *dada;
        traducao.writeLine(linhaTraducao(v));
        if (v.STATUS == QLatin1String("1")) verbas.writeLine(linhaVerbas(v));
    }
    traducao.close();
    verbas.close();
    cnv.first();
}

bool pesquisa(ds::ClientDataSet& linhas, const QString& coluna, const QString& texto,
              int& posicao) {
    const QString procurado = emMaiusculas(texto);
    ds::Field& campo = linhas.fieldByName(coluna);
    // A posicao above zero means the current row is the last hit, so the search starts on the row
    // after it.
    if (posicao > 0) linhas.next();
    for (; linhas.active() && !linhas.eof(); linhas.next()) {
        if (!procurado.isEmpty() && emMaiusculas(campo.asString()).contains(procurado)) {
            // A hit on recNo 4 leaves posicao 5; the next call first steps to the following row.
            posicao = linhas.recNo() + 1;
            return true;
        }
    }
    posicao = 0;
    return false;
}

}  // namespace zv
