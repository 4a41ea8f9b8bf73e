// Amounts in the Brazilian form 9.999,99.
#include <algorithm>
#include <cmath>

#include "general/xxuger.h"

namespace zv {

namespace {

// Puts a "." before every third digit from the right of a whole part.
QString withThousands(const QString& whole) {
    QString r;
    r.reserve(whole.size() + whole.size() / 3);
    const qsizetype n = whole.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) r += u'.';
        r += whole.at(i);
    }
    return r;
}

QString withoutMarks(QString text) {
    text.remove(u',');
    text.remove(u'.');
    return text;
}

}  // namespace

QString Formata_Numero(const QString& texto, int decimais) {
    QString kept;
    kept.reserve(texto.size());
    for (QChar c : texto)
        if ((c >= u'0' && c <= u'9') || c == u',' || c == u'.') kept += c;

    // The last "," is the decimal mark; without a comma, the last ".".
    qsizetype mark = kept.lastIndexOf(u',');
    if (mark < 0) mark = kept.lastIndexOf(u'.');
    const int places = qMax(decimais, 0);
    QString whole = kept;
    QString fraction(places, u'0');
    if (mark >= 0) {
        whole = withoutMarks(kept.left(mark));
        fraction = withoutMarks(kept.mid(mark + 1)).left(places).leftJustified(places, u'0');
    }
    const QString head = whole.isEmpty() ? QStringLiteral("0") : withThousands(whole);
    return places > 0 ? head + u',' + fraction : head;
}

QString Formata_Valor(double valor) {
    if (!std::isfinite(valor)) throw ConversionError::notANumber(QString::number(valor));
    // Nine significant digits and at most two decimals, rounded once from the
    // value itself (half away from zero).
    const double magnitude = std::fabs(valor);
    const int wholeDigits = magnitude < 1 ? 1 : int(std::floor(std::log10(magnitude))) + 1;
    const int decimals = qMin(2, 9 - wholeDigits);
    QString digits;
    if (decimals >= 0) {
        digits = QString::number(magnitude, 'f', decimals);
    } else {
        const double unit = std::pow(10.0, -decimals);
        digits = QString::number(std::round(magnitude / unit) * unit, 'f', 0);
    }
    const qsizetype point = digits.indexOf(u'.');
    const QString whole = point < 0 ? digits : digits.left(point);
    const QString fraction = (point < 0 ? QString() : digits.mid(point + 1)).leftJustified(2, u'0');
    const bool zero =
        std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0' || c == u'.'; });
    return (valor < 0 && !zero ? QStringLiteral("-") : QString()) + withThousands(whole) + u',' +
           fraction;
}

double Valor_Numerico(const QString& texto) {
    QString t = texto;
    t.remove(u'.');
    if (t.isEmpty()) return 0.0;
    try {
        return leNumero(t);
    } catch (const ConversionError&) {
        throw ConversionError::notANumber(texto);  // as the caller gave it, points and all
    }
}

}  // namespace zv
