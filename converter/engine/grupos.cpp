/*
 * Holds the hour-class pay items of two work groups as constant tables and finds an item's entry
 * by its code. KORVE pairs each code with a price slot, while BALTRO's slots are empty. The
 * accessors return spans over the static arrays. The lookup searches a span in order and returns a
 * pointer to the first entry with the same text, or null.
 */
#include "converter/engine/grupos.h"

namespace zv {

namespace {

using L = QLatin1StringView;

// The arrays have static storage, so the spans and the pointers handed out stay valid for the
// whole run.
constexpr ItemHoraAula kKORVE[] = {
    {L("0116"), L("09")}, {L("0124"), L("01")}, {L("0132"), L("02")}, {L("0140"), L("03")},
    {L("0159"), L("04")}, {L("0167"), L("05")}, {L("0175"), L("06")}, {L("0183"), L("07")},
    {L("0205"), L("08")}, {L("0264"), L("10")}, {L("0280"), L("11")}, {L("0299"), L("12")},
    {L("0345"), L("02")}, {L("0370"), L("03")}, {L("0507"), L("01")}, {L("0515"), L("06")},
    {L("0787"), L("04")}, {L("0990"), L("17")}, {L("1015"), L("01")}, {L("1023"), L("21")},
    {L("1040"), L("22")}, {L("1058"), L("22")}, {L("1082"), L("08")}, {L("1163"), L("06")},
    {L("1171"), L("07")}, {L("1180"), L("08")}, {L("1236"), L("08")}, {L("1295"), L("02")},
    {L("1325"), L("01")}, {L("5479"), L("30")}, {L("5487"), L("31")}, {L("5495"), L("32")},
    {L("5592"), L("34")}, {L("5614"), L("33")}, {L("5622"), L("31")}, {L("5630"), L("35")},
};

constexpr ItemHoraAula kBALTRO[] = {
    {L("0981"), {}}, {L("0990"), {}}, {L("1201"), {}}, {L("1210"), {}}, {L("1317"), {}},
    {L("1414"), {}}, {L("1740"), {}}, {L("2224"), {}}, {L("2321"), {}},
};

}  // namespace

std::span<const ItemHoraAula> itensHoraAulaKorve() {
    return kKORVE;
}

std::span<const ItemHoraAula> itensHoraAulaBaltro() {
    return kBALTRO;
}

const ItemHoraAula* itemHoraAula(std::span<const ItemHoraAula> itens, const QString& item) {
    // The comparison is exact and case-sensitive, so leading zeros count: "116" does not find
    // "0116".
    for (const ItemHoraAula& i : itens)
        if (item == i.item) return &i;
    return nullptr;
}

}  // namespace zv
