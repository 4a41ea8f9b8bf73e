/*
 * Reads pay items from fixed-column lines of the DOS export and maps kind letters and codes to the
 * values the pay-item tables take. leLinhaFpaver cuts each field with colunas and sets NUMORD from
 * the kind. numeroOrdem, tipoVerba and tipoInformacao are lookups through porLetra. codigoVerba
 * decides whether a new code names a pay item and zero-fills it through codigo_ajustado.
 */
#include "payitems/engine/verbas.h"

#include "general/xxuger.h"

namespace zv {

namespace {

// Columns first to last (counted from 1), without the blanks on the right.
QString colunas(const QString& linha, int primeira, int ultima) {
    // colunas(linha, 11, 14) takes mid(10, 4), characters 11 to 14; past the end of the line, mid
    // gives the part that exists, or nothing.
    return semBrancosNoFim(linha.mid(primeira - 1, ultima - primeira + 1), Brancos::Espacos)
        .toString();
}

// letras and valores pair by position; anything but one matching character answers outro.
// numeroOrdem("D") finds D fourth in "PVODIH" and answers "4"; tipoVerba("D") finds it third in
// "PVDOIH" and answers "3".
QString porLetra(const QString& letra, const char* letras, const char* valores,
                 const QString& outro) {
    if (letra.size() == 1)
        for (int i = 0; letras[i]; ++i)
            if (letra[0] == QLatin1Char(letras[i])) return QString(QLatin1Char(valores[i]));
    return outro;
}

}  // namespace

std::optional<Verba> leLinhaFpaver(const QString& linha) {
    if (!linha.startsWith(QLatin1String("CODVER"))) return std::nullopt;
    Verba v;
    v.IDENTI = linha.left(6);
    v.VERANT = colunas(linha, 11, 14);
    // The old code is the work table's key, so a line without one is not taken.
    if (v.VERANT.isEmpty()) return std::nullopt;
    v.VERATU = colunas(linha, 21, 24);
    if (v.VERATU == QLatin1String("____")) v.VERATU.clear();
    v.NOMANT = colunas(linha, 31, 60);
    v.TIPANT = colunas(linha, 63, 63);
    v.TIPINF = colunas(linha, 107, 107);
    v.BASANT = colunas(linha, 109, 112);
    v.ROTANT = colunas(linha, 114, 116);
    v.NUMORD = numeroOrdem(v.TIPANT);
    return v;
}

QString numeroOrdem(const QString& TIPANT) {
    return porLetra(TIPANT, "PVODIH", "123456", QStringLiteral("7"));
}

QString tipoVerba(const QString& TIPANT) {
    return porLetra(TIPANT, "PVDOIH", "123457", QString());
}

QString tipoInformacao(const QString& TIPINF) {
    return porLetra(TIPINF, "VDHMP", "01236", QString());
}

QString codigo_ajustado(const QString& texto) {
    return Completa_Zeros(texto, 4);
}

QString codigo_ajustado(qint64 numero) {
    return Completa_Zeros(QString::number(numero), 4);
}

QString codigoVerba(const QString& VERATU) {
    // The blanks around the code go first: " 12 " becomes "12" and then "0012".
    const QString codigo = semBrancosNasPontas(VERATU, Brancos::Espacos).toString();
    return !codigo.isEmpty() && So_Numeros(codigo) ? codigo_ajustado(codigo) : QString();
}

}  // namespace zv
