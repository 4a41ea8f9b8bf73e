// Dates, periods, year-month keys and hours.
#include <cmath>

#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv {

namespace {

const QString kDataZero = QStringLiteral("00/00/0000");

// Characters first..last of a text, counted from 1 as the stored forms are
// described ("characters 7-10 of dd/mm/yyyy"); shorter texts give what exists.
QString chars(const QString& t, int first, int last) {
    // Counting from 1, chars("05/03/2007", 7, 10) is "2007"; QString::mid gives an empty text when
    // first lies past the end, so short input never raises here.
    return t.mid(first - 1, last - first + 1);
}

// Two-digit years: "00" to "49" are 20yy, the rest 19yy (a text comparison).
QString pivot(const QString& yy) {
    // A lexical comparison of two characters: "49" gives "2049" and "50" gives "1950", which is
    // why leData pads its year through twoDigits before calling this.
    return (yy < u"50" ? QStringLiteral("20") : QStringLiteral("19")) + yy;
}

QString twoDigits(qint64 n) {
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

const QString kNomesMeses[12] = {
    QStringLiteral("JANEIRO"), QStringLiteral("FEVEREIRO"), QStringLiteral("MARÇO"),
    QStringLiteral("ABRIL"),   QStringLiteral("MAIO"),      QStringLiteral("JUNHO"),
    QStringLiteral("JULHO"),   QStringLiteral("AGOSTO"),    QStringLiteral("SETEMBRO"),
    QStringLiteral("OUTUBRO"), QStringLiteral("NOVEMBRO"),  QStringLiteral("DEZEMBRO"),
};

}  // namespace

// The parts must have 1-2, 1-2 and 1-4 digits; QDate then rejects impossible days, so
// "31/02/2007", the zero date and year "0000" all raise.
QDate leData(const QString& texto) {
    const QStringList parts = texto.trimmed().split(u'/');
    const auto bad = [&]() -> QDate { throw ConversionError::notADate(texto); };
    if (parts.size() != 3) return bad();
    const int widths[3] = {2, 2, 4};
    int values[3];
    for (int i = 0; i < 3; ++i) {
        const QString& p = parts.at(i);
        if (p.isEmpty() || p.size() > widths[i] || !So_Numeros(p)) return bad();
        values[i] = p.toInt();
    }
    int year = values[2];
    // One- or two-digit years pivot: "5/3/07" reads year 7, which is padded to "07" and gives
    // 2007. A four-digit "0007" is taken literally as year 7.
    if (parts.at(2).size() <= 2) year = pivot(twoDigits(year)).toInt();
    const QDate date(year, values[1], values[0]);
    return date.isValid() ? date : bad();
}

bool Data_Zerada(const QString& data) {
    return data.isEmpty() || data == kDataZero || chars(data, 1, 2) == Sigla("00") ||
           chars(data, 4, 5) == Sigla("00");
}

// "05/03/2007" gives "2007-03"; an empty or zero date gives the initial key "0000-00".
QString Data_Para_AnoMes(const QString& data) {
    if (data.isEmpty() || data == kDataZero) return QStringLiteral("0000-00");
    return chars(data, 7, 10) + u'-' + chars(data, 4, 5);
}

QString Data_Para_Dia(const QString& data) {
    if (data.isEmpty() || data == kDataZero) return QStringLiteral("00");
    return chars(data, 1, 2);
}

QString AnoMes_Para_MesAno(const QString& anoMes) {
    return chars(anoMes, 6, 7) + u'/' + chars(anoMes, 1, 4);
}

QString MesAno_Para_AnoMes(const QString& mesAno) {
    return chars(mesAno, 4, 7) + u'-' + chars(mesAno, 1, 2);
}

QString Mostra_AnoMes(const QString& anoMes) {
    if (anoMes.isEmpty() || anoMes == Sigla("0000-00") || anoMes == Sigla("000000") ||
        anoMes == Sigla("0000/00"))
        return QStringLiteral("Inicial");
    return anoMes;
}

QString Soma_Meses(const QString& anoMes, const QString& meses) {
    if (anoMes.isEmpty() || anoMes == Sigla("0000-00") || meses.isEmpty() || meses == Sigla("00"))
        return anoMes;
    qint64 year = leInteiro(chars(anoMes, 1, 4));
    qint64 month = leInteiro(chars(anoMes, 6, 7)) + leInteiro(meses);
    // Whole years in one step; a negative count moves backwards.
    const qint64 carry = month > 0 ? (month - 1) / 12 : -((12 - month) / 12);
    year += carry;
    month -= carry * 12;
    return Completa_Zeros(QString::number(year), 4) + u'-' +
           Completa_Zeros(QString::number(month), 2);
}

QString Soma_Dias(const QString& data, int dias) {
    // An empty date or "0" becomes the zero date, which leData rejects, so those texts raise like
    // any other invalid date.
    const QString d = (data.isEmpty() || data == Sigla("0")) ? kDataZero : data;
    const QDate result = leData(d).addDays(dias);
    // The year is padded to four digits, as the dd/mm/yyyy form expects.
    return twoDigits(result.day()) + u'/' + twoDigits(result.month()) + u'/' +
           QStringLiteral("%1").arg(result.year(), 4, 10, QLatin1Char('0'));
}

// The shape is chosen by length and by whether a "/" is present. With a slash: "mm/yy" (5),
// "mm/yyyy" (7), "dd/mm/yy" (8) and "dd/mm/yyyy" (10). Without one: "mmyy" (4), "ddmmyy" (6) and
// "ddmmyyyy" (8). Any other length comes back unchanged.
QString Formata_Data(const QString& texto) {
    if (texto.isEmpty() || texto == Sigla("0")) return kDataZero;
    const QString& t = texto;
    const auto monthYear = [](const QString& mm, const QString& yy) {
        // A month of "00" gives the year "0000", so "00/07" becomes "00/0000" rather than a
        // pivoted year.
        return mm + u'/' + (mm == Sigla("00") ? QStringLiteral("0000") : pivot(yy));
    };
    // Without a slash, "012007" splits into dd "01", mm "20" and yy "07". Because "20" > "12" as
    // text, it comes out as the month-year "01/2007".
    const auto dayMonthYear = [](const QString& dd, const QString& mm, const QString& yy) {
        if (dd == Sigla("00") && mm == Sigla("00")) return kDataZero;
        // A "month" above 12 is the month and the year of a month-year date.
        if (mm > u"12") return dd + u'/' + mm + yy;
        return dd + u'/' + mm + u'/' + pivot(yy);
    };
    if (t.contains(u'/')) {
        switch (t.size()) {
            case 5:
                return monthYear(chars(t, 1, 2), chars(t, 4, 5));
            case 7:
                return chars(t, 1, 2) + u'/' + chars(t, 4, 7);
            case 8:
                return dayMonthYear(chars(t, 1, 2), chars(t, 4, 5), chars(t, 7, 8));
            case 10:
                return chars(t, 1, 2) + u'/' + chars(t, 4, 5) + u'/' + chars(t, 7, 10);
        }
    } else {
        switch (t.size()) {
            case 4:
                return monthYear(chars(t, 1, 2), chars(t, 3, 4));
            case 6:
                return dayMonthYear(chars(t, 1, 2), chars(t, 3, 4), chars(t, 5, 6));
            case 8:
                return chars(t, 1, 2) + u'/' + chars(t, 3, 4) + u'/' + chars(t, 5, 8);
        }
    }
    return t;
}

// The month is the digits of the first two characters, zero-filled. "03/07" and "0307" pivot to
// "03/2007", while "03/2007" and "032007" take the four year digits as typed. Month "00" gives
// year "0000" in every shape except the slashed four-digit one.
QString Formata_Periodo(const QString& texto) {
    if (texto.isEmpty() || texto == Sigla("0")) return QStringLiteral("00/0000");
    const QString& t = texto;
    const QString mm = Completa_Zeros(chars(t, 1, 2), 2);
    const auto shortYear = [&](const QString& yy) {
        return mm == Sigla("00") ? QStringLiteral("0000") : pivot(Completa_Zeros(yy, 2));
    };
    QString year;
    if (t.contains(u'/'))
        year = t.size() == 5 ? shortYear(chars(t, 4, 5)) : Completa_Zeros(chars(t, 4, 7), 4);
    else if (t.size() > 4)
        year = mm == Sigla("00") ? QStringLiteral("0000") : Completa_Zeros(chars(t, 3, 6), 4);
    else
        year = shortYear(chars(t, 3, 4));
    return mm + u'/' + year;
}

// ("5", "3", "2007") gives "5 de MARÇO de 2007", and ("", "3", "2007") gives "MARÇO/2007". A month
// that is not a number raises, and one outside 1..12 keeps its text, cut to nine characters.
QString Data_Extenso(const QString& dia, const QString& mes, const QString& ano) {
    if (dia.isEmpty() && mes.isEmpty() && ano.isEmpty()) return {};
    QString month = mes;
    if (!mes.isEmpty()) {
        const qint64 n = leInteiro(mes);
        month = (n >= 1 && n <= 12) ? kNomesMeses[n - 1] : mes.left(9);
    }
    if (!dia.isEmpty() && !mes.isEmpty() && !ano.isEmpty())
        return dia + QStringLiteral(" de ") + month + QStringLiteral(" de ") + ano;
    if (dia.isEmpty() && !mes.isEmpty() && !ano.isEmpty()) return month + u'/' + ano;
    return dia + u'/' + month + u'/' + ano;
}

QString MesAno_Extenso(const QString& mesAno) {
    if (mesAno.isEmpty()) return {};
    return Data_Extenso(QString(), chars(mesAno, 1, 2), chars(mesAno, 4, 7));
}

QString Formata_Horas(const QString& texto) {
    return texto.isEmpty() ? QString() : Monta_Horas(texto);
}

QString Monta_Horas(const QString& texto) {
    // The digits fill "00000:00" from the right: two minute digits, then up to
    // five hour digits; more digits on the left are ignored.
    const bool negative = texto.startsWith(u'-') || texto.endsWith(u'-');
    QString hours(5, u'0');
    QString minutes(2, u'0');
    int filled = 0;
    // Scanning from the right skips non-digits wherever they are, so "8:30" and "830" both give
    // "08:30"; digits beyond the seventh are ignored.
    for (qsizetype i = texto.size() - 1; i >= 0 && filled < 7; --i) {
        const QChar c = texto.at(i);
        if (c < u'0' || c > u'9') continue;
        if (filled < 2)
            minutes[1 - filled] = c;
        else
            hours[6 - filled] = c;
        ++filled;
    }
    qsizetype lead = 0;
    // At most three leading zeros are stripped, so at least two hour digits stay: "123456" fills
    // "01234" and shows "1234:56".
    while (lead < 3 && hours.at(lead) == u'0')
        ++lead;
    return (negative ? QStringLiteral("-") : QString()) + hours.mid(lead) + u':' + minutes;
}

QString Multiplica_Horas(const QString& quantidade, const QString& horas) {
    // Errors name the text as the caller gave it.
    double factor;
    // Only the first "." becomes a decimal comma, so "1.5" reads as 1.5, while a second "." makes
    // leNumero raise.
    try {
        QString q = quantidade.isEmpty() ? QStringLiteral("0") : quantidade;
        const qsizetype point = q.indexOf(u'.');
        if (point >= 0) q[point] = u',';
        factor = leNumero(q);
    } catch (const ConversionError&) {
        throw ConversionError::notANumber(quantidade);
    }

    const QString t = horas.isEmpty() ? QStringLiteral("00:00") : horas;
    const qsizetype colon = t.indexOf(u':');
    qint64 minutes;
    try {
        if (colon < 0) {
            minutes = leInteiro(t);
        } else {
            const QString h = t.left(colon);
            const qint64 m = leInteiro(t.mid(colon + 1));
            // "-01:30" is minus one hour and a half, not minus half an hour.
            minutes = leInteiro(h) * 60 + (h.trimmed().startsWith(u'-') ? -m : m);
        }
    } catch (const ConversionError&) {
        throw ConversionError::notANumber(horas);
    }

    // Rounded once to whole minutes, so the minutes never read 60 and a
    // negative product keeps its sign in front.
    const double product = minutes * factor;
    // For example, "1,5" times "01:30" is 90 × 1.5 = 135 minutes, shown as "02:15"; hours above 99
    // print every digit.
    const qint64 total = std::llround(std::fabs(product));
    // The sign goes only on a product that rounds to at least one minute, so -0.4 minutes gives
    // "00:00", not "-00:00".
    const QString sign = (product < 0 && total > 0) ? QStringLiteral("-") : QString();
    return sign + twoDigits(total / 60) + u':' + twoDigits(total % 60);
}

}  // namespace zv
