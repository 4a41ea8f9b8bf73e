#pragma once

// A vacation payroll pays in one month what belongs to the days of
// enjoyment (or of cash bonus), which may fall into two calendar months: the
// split of those days over the months and of a pay item's amounts by them,
// as pure functions over dates and exact decimals.
#include <QList>
#include <QString>

#include "general/decimal.h"

namespace zv::ferias {

// The days from a first to a last date over at most two months.
struct Divisao {
    QString mes1;  // yyyy-mm of the first day; empty when there are no dates
    QString mes2;  // yyyy-mm of the last day; empty when both fall in one month
    int dias1 = 0;
    int dias2 = 0;
    int total() const { return dias1 + dias2; }
    bool operator==(const Divisao&) const = default;
};

// Dates as dd/mm/yyyy; a zero date on either end gives no split. The months
// between the two are not counted (20/01 to 10/03: 12 + 10 days).
Divisao divide(const QString& inicio, const QString& fim);

// One month's share of a pay item.
struct Parcela {
    QString mes;
    Decimal quantidade, preco, valor;
    bool operator==(const Parcela&) const = default;
};

// The pay item's amounts split by the days: for kinds of information "1",
// "2" and "3" the quantity is split and the price goes whole into each
// month, for the others the price is split and the quantity goes whole; the
// value is always split. The first month's share is rounded to cents and
// the second month gets the rest. A month gets its share only when its value
// is above zero. A split of two months must hold at least one day.
QList<Parcela> distribui(const Divisao& d, const QString& tipinf, Decimal quantidade, Decimal preco,
                         Decimal valor);

}  // namespace zv::ferias
