/*
 * Splits vacation days over at most two calendar months and a pay item's amounts by those days:
 * divide turns the first and last dates into a Divisao, and distribui takes that Divisao and gives
 * one Parcela per month, using exact decimals.
 */
#include "converter/writers/movimento/ferias.h"

#include <QDate>

#include "general/sigla.h"
#include "general/xxuger.h"

namespace zv::ferias {

Divisao divide(const QString& inicio, const QString& fim) {
    Divisao d;
    // Either date zero leaves mes1 empty, so distribui returns no parcel.
    if (Data_Zerada(inicio) || Data_Zerada(fim)) return d;
    const QDate i = leData(inicio);
    const QDate f = leData(fim);
    d.mes1 = Data_Para_AnoMes(inicio);
    const QString mes2 = Data_Para_AnoMes(fim);
    if (d.mes1 != mes2) {
        d.mes2 = mes2;
        // Counts from the first day to the month's end, inclusive: 20/01 gives 31 - 20 + 1 = 12.
        d.dias1 = i.daysInMonth() - i.day() + 1;
        d.dias2 = f.day();
    } else {
        // Within one month, both ends count: 05/03 to 14/03 gives 10.
        d.dias1 = f.day() - i.day() + 1;
    }
    return d;
}

QList<Parcela> distribui(const Divisao& d, const QString& tipinf, Decimal q, Decimal p, Decimal v) {
    QList<Parcela> parcelas;
    if (d.mes1.isEmpty()) return parcelas;
    Parcela primeira{d.mes1, q, p, v};
    if (!d.mes2.isEmpty()) {
        // The first month's share in cents (multiplied before it is
        // divided); the second month gets the rest, so the two rows add up
        // to the whole.
        const Decimal dias1 = Decimal::inteiro(d.dias1);
        const Decimal total = Decimal::inteiro(d.total());
        const auto parte = [&](Decimal x) { return (x * dias1 / total).arredonda(2); };
        if (tipinf == Sigla("1") || tipinf == Sigla("2") || tipinf == Sigla("3")) {
            primeira.quantidade = parte(q);
            q -= primeira.quantidade;
        } else {
            primeira.preco = parte(p);
            p -= primeira.preco;
        }
        primeira.valor = parte(v);
        v -= primeira.valor;
    }
    if (primeira.valor > Decimal()) parcelas << primeira;
    // Value 100,00 over 12 + 10 days: the first month gets 54,55 (100 × 12 / 22, rounded) and the
    // second the rest, 45,45.
    if (!d.mes2.isEmpty() && v > Decimal()) parcelas << Parcela{d.mes2, q, p, v};
    return parcelas;
}

}  // namespace zv::ferias
