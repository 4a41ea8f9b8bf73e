/*
 * Parses the column lists written in view definitions into ds::FieldDef values and widens such
 * lists. It also pulls the column names out of a command text's last Order By phrase.
 */
#include "database/fieldlist.h"

#include "platform/os/error.h"

namespace zv {

QList<ds::FieldDef> fieldList(const QString& list) {
    QList<ds::FieldDef> fields;
    for (QStringView column : QStringView(list).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QList<QStringView> words =
            column.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        ds::FieldDef f;
        // A column is valid only as two words, or as three with a literal "R" last. "NOMINT 30"
        // gives width 30, not required; "CODEMP 4 R" gives width 4, required.
        bool ok = words.size() == 2 || (words.size() == 3 && words[2] == QLatin1String("R"));
        if (ok) {
            f.name = words[0].toString();
            f.required = words.size() == 3;
            if (words[1] == QLatin1String("date")) {
                f.date = true;
                f.width = 10;  // "dd/mm/yyyy"
            } else {
                // toInt clears ok on text that is not a number, and a zero or negative width is
                // refused too, so "X 0" raises.
                f.width = words[1].toInt(&ok);
                ok = ok && f.width > 0;
            }
        }
        if (!ok) throw Error(QStringLiteral("Malformed column '%1'").arg(column.trimmed()));
        fields << f;
    }
    return fields;
}

QList<ds::FieldDef> widened(QList<ds::FieldDef> fields, int by) {
    for (ds::FieldDef& f : fields) {
        f.width += by;
        f.required = false;
    }
    return fields;
}

QStringList orderColumns(const QString& command) {
    static const QLatin1String orderBy(" Order By ");
    // The last occurrence is taken, so an earlier Order By in the text is skipped. The spaces on
    // both sides of the phrase must be present.
    const int at = command.lastIndexOf(orderBy, -1, Qt::CaseInsensitive);
    if (at < 0) return {};
    QStringList columns;
    // Everything after the phrase is split on commas and trimmed, so "A, B DESC" gives "A" and "B
    // DESC".
    for (const QString& c : command.mid(at + orderBy.size()).split(QLatin1Char(',')))
        columns << c.trimmed();
    return columns;
}

}  // namespace zv
