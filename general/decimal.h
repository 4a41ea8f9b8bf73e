#pragma once

#include <QString>
#include <compare>

namespace zv {

// An exact decimal number for amounts, rates and their totals, with six
// decimals kept: sums, differences, products and quotients never pass
// through binary floating point, so "0,1" + "0,2" is exactly "0,3" and a
// total of many amounts keeps every cent.
class Decimal {
  public:
    static constexpr int kCasas = 6;

    constexpr Decimal() = default;
    static Decimal inteiro(qint64 n);

    // Reads the system's number form: blanks around it trimmed, an optional
    // "-" or "+" in front, digits with "." thousands separators (dropped) and
    // at most one "," decimal mark ("1.234,56", "-12,5", ",5", "7"). More
    // than six decimals are rounded half away from zero. Empty (or blank) is
    // 0. Anything else is 0, and *ok is set false.
    static Decimal le(const QString& texto, bool* ok = nullptr);

    // The number with `decimais` decimals (0 to 6; rounded half away from
    // zero), a decimal comma and, when `milhares`, "." every three integer
    // digits; "-" in front of a negative value, never "-0".
    QString texto(int decimais, bool milhares = true) const;

    Decimal arredonda(int decimais) const;  // half away from zero
    Decimal abs() const { return u_ < 0 ? -*this : *this; }
    bool eZero() const { return u_ == 0; }
    bool negativo() const { return u_ < 0; }

    Decimal operator-() const { return bruto(-u_); }
    Decimal operator+(const Decimal& o) const { return bruto(u_ + o.u_); }
    Decimal operator-(const Decimal& o) const { return bruto(u_ - o.u_); }
    Decimal operator*(const Decimal& o) const;  // rounded to six decimals
    Decimal operator/(const Decimal& o) const;  // rounded to six decimals; raises zv::Error on 0
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    std::strong_ordering operator<=>(const Decimal& o) const { return u_ <=> o.u_; }
    bool operator==(const Decimal& o) const { return u_ == o.u_; }

  private:
    static Decimal bruto(__int128 u) {
        Decimal d;
        d.u_ = u;
        return d;
    }
    __int128 u_ = 0;  // units of 10^-6
};

// A number text (as Decimal::texto writes it) made to fit a column of
// `largura` characters without changing its value: as it is when it fits;
// else without its thousands separators; else also without the zeros at the
// end of its decimals (and the comma when none remain). A null QString when
// even that is too wide: the writer then reports the line and leaves the
// column as it was, instead of cutting the number into another number.
QString ajustaNumero(const QString& numero, int largura);

}  // namespace zv
