#pragma once

#include <QLatin1StringView>
#include <QString>
#include <span>

namespace zv {

// The work groups whose conversion differs from every other group's. Their
// names are compared with the chosen group in upper case; nothing else in
// the program spells them.
namespace grupos {
inline constexpr QLatin1StringView kTavrindados{"TAVRINDADOS"};      // renumbering, payroll copies
inline constexpr QLatin1StringView kTavrinfazenda{"TAVRINFAZENDA"};  // register and company values
inline constexpr QLatin1StringView kKorve{"KORVE"};                  // hour-class price table
inline constexpr QLatin1StringView kBaltro{"BALTRO"};                // hour-class prices

// KORVE's price table begins in this month: an employee who left before it
// gets no hour-class prices.
inline constexpr QLatin1StringView kKorveInicioPrecos{"2008-01"};
// ... and its last month: an open-ended price is looked up to it.
inline constexpr QLatin1StringView kKorveFimPrecos{"2009-08"};
}  // namespace grupos

// A pay item of a work group that is paid by the hour-class: its code as the
// DOS export writes it (columns 31-34 of a fixed-item line) and, for KORVE,
// the slot of the group's price table that holds its price.
struct ItemHoraAula {
    QLatin1StringView item;
    QLatin1StringView slot;  // empty for BALTRO
};

// The hour-class items of KORVE (36, each with its price slot) and BALTRO (9).
std::span<const ItemHoraAula> itensHoraAulaKorve();
std::span<const ItemHoraAula> itensHoraAulaBaltro();

// The entry of the item in the list (compared as text), none when it is not one.
const ItemHoraAula* itemHoraAula(std::span<const ItemHoraAula> itens, const QString& item);

}  // namespace zv
