/*
 * Holds an exact decimal as a 128-bit count of millionths, so sums and differences are plain
 * integer arithmetic. Every rounding step (parsing, arredonda, texto, products and quotients) goes
 * through one helper that rounds half away from zero. Parsing and formatting use a comma decimal
 * mark and dot thousands separators. ajustaNumero shrinks such a text to a column width without
 * changing its value.
 */
#include "general/decimal.h"

#include "platform/os/error.h"

namespace zv {

namespace {

constexpr __int128 kEscala = 1000000;

__int128 potencia10(int n) {
    __int128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// a / b rounded half away from zero (b > 0 or b < 0).
__int128 divide(__int128 a, __int128 b) {
    const bool negativo = (a < 0) != (b < 0);
    const __int128 na = a < 0 ? -a : a, nb = b < 0 ? -b : b;
    __int128 q = na / nb;
    // For 15 / 10 the quotient is 1 and twice the remainder, 10, reaches 10, so the result is 2,
    // and -15 / 10 gives -2.
    if ((na % nb) * 2 >= nb) ++q;
    return negativo ? -q : q;
}

}  // namespace

Decimal Decimal::inteiro(qint64 n) {
    return bruto(__int128(n) * kEscala);
}

Decimal Decimal::le(const QString& texto, bool* ok) {
    if (ok) *ok = true;
    const QString t = texto.trimmed();
    int i = 0;
    bool negativo = false;
    if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) {
        negativo = t[i] == QLatin1Char('-');
        ++i;
    }
    __int128 inteiros = 0, fracao = 0;
    int casas = 0, digitos = 0;
    bool virgula = false;
    for (; i < t.size(); ++i) {
        const QChar c = t[i];
        if (c.isDigit() && c.unicode() < 128) {
            ++digitos;
            const int d = c.unicode() - '0';
            if (!virgula) {
                inteiros = inteiros * 10 + d;
                // Breaking here leaves characters unread, so the check below rejects the text.
                if (inteiros > potencia10(24)) break;  // far beyond any amount
            } else if (casas < kCasas + 1) {
                fracao = fracao * 10 + d;
                ++casas;
            }
        } else if (c == QLatin1Char('.') && !virgula) {
            continue;
        } else if (c == QLatin1Char(',') && !virgula) {
            virgula = true;
        } else {
            break;
        }
    }
    // Leftover characters fail, and so does a lone sign, while an empty text parses as 0.
    if (i < t.size() || (digitos == 0 && !t.isEmpty())) {
        if (ok) *ok = false;
        return {};
    }
    // Seven decimals kept at most: the seventh rounds the sixth.
    __int128 u = inteiros * kEscala * 10 + fracao * potencia10(kCasas + 1 - casas);
    u = divide(u, 10);
    return bruto(negativo ? -u : u);
}

Decimal Decimal::arredonda(int decimais) const {
    if (decimais >= kCasas) return *this;
    if (decimais < 0) decimais = 0;
    const __int128 passo = potencia10(kCasas - decimais);
    // For 1,234568 to two decimals the step is 10^4, 1234568 rounds to 123, and the result is
    // 1230000.
    return bruto(divide(u_, passo) * passo);
}

QString Decimal::texto(int decimais, bool milhares) const {
    decimais = qBound(0, decimais, kCasas);
    const __int128 v = divide(u_, potencia10(kCasas - decimais));
    __int128 n = v < 0 ? -v : v;
    const __int128 p = potencia10(decimais);
    __int128 inteiros = n / p, fracao = n % p;

    QString dig;
    do {
        dig.prepend(QChar('0' + int(inteiros % 10)));
        inteiros /= 10;
    } while (inteiros > 0);
    if (milhares)
        for (int pos = dig.size() - 3; pos > 0; pos -= 3)
            dig.insert(pos, QLatin1Char('.'));
    if (decimais > 0) {
        QString f;
        for (int k = 0; k < decimais; ++k) {
            f.prepend(QChar('0' + int(fracao % 10)));
            fracao /= 10;
        }
        dig += QLatin1Char(',') + f;
    }
    if (v < 0) dig.prepend(QLatin1Char('-'));
    return dig;
}

Decimal Decimal::operator*(const Decimal& o) const {
    // The product is in units of 10^-12, so dividing by the scale brings it back to millionths.
    return bruto(divide(u_ * o.u_, kEscala));
}

Decimal Decimal::operator/(const Decimal& o) const {
    if (o.u_ == 0) throw Error(QStringLiteral("Divisão por zero"));
    // The numerator is scaled up first so the quotient keeps six decimals.
    return bruto(divide(u_ * kEscala, o.u_));
}

QString ajustaNumero(const QString& numero, int largura) {
    if (numero.size() <= largura) return numero;
    QString t = numero;
    t.remove(QLatin1Char('.'));
    if (t.size() <= largura) return t;
    if (t.contains(QLatin1Char(','))) {
        // Zeros are stripped only when a comma is present, so integer zeros stay.
        while (t.endsWith(QLatin1Char('0')))
            t.chop(1);
        if (t.endsWith(QLatin1Char(','))) t.chop(1);
    }
    if (t.size() <= largura) return t;
    return {};
}

}  // namespace zv
