/*
 * Reads connection parameter lines and turns a command's named parameters into positional marks.
 * parseNamedParameters copies quoted texts and comments unchanged and records each name with the
 * offset of its colon in the original command. widenParameters applies those offsets to the text
 * it is given, so it must receive the command that was parsed, not parsed.text.
 */
#include "platform/sql/parameters.h"

#include <algorithm>

namespace zv::sql {

void splitParameterLine(const QString& line, QString& name, QString& value) {
    const qsizetype eq = line.indexOf(QLatin1Char('='));
    if (eq < 0) {
        name = line;
        value.clear();
    } else {
        name = line.left(eq);
        value = line.mid(eq + 1);
    }
}

int ParameterList::indexOf(const QString& name) const {
    QString key, value;
    for (int i = 0; i < lines_.size(); ++i) {
        splitParameterLine(lines_[i], key, value);
        // The name is trimmed before the case-insensitive compare, so " Host = x" matches "host";
        // the loop returns at the first match, so a later line of the same name is never reached.
        if (key.trimmed().compare(name, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

bool ParameterList::contains(const QString& name) const {
    return indexOf(name) >= 0;
}

QString ParameterList::value(const QString& name) const {
    const int i = indexOf(name);
    if (i < 0) return {};
    QString key, value;
    splitParameterLine(lines_[i], key, value);
    return value.trimmed();
}

ParsedCommand parseNamedParameters(const QString& command) {
    ParsedCommand parsed;
    parsed.text.reserve(command.size());
    const qsizetype n = command.size();
    auto isNameChar = [](QChar c) {
        return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = command[i];
        // Quoted texts, quoted identifiers and comments pass unchanged.
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (command[j] == c) {
                    // A doubled quote inside the quotes stands for one quote and does not close
                    // the text, so 'it''s' is copied whole.
                    if (j + 1 < n && command[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // One past the closing quote; an unclosed quote takes the rest of the command.
            j = std::min(j + 1, n);
            parsed.text += command.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && command[i + 1] == QLatin1Char('-')) {
            // The comment stops before its newline, which the next pass copies as an ordinary
            // character.
            qsizetype j = command.indexOf(QLatin1Char('\n'), i);
            if (j < 0) j = n;
            parsed.text += command.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('/') && i + 1 < n && command[i + 1] == QLatin1Char('*')) {
            qsizetype j = command.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            parsed.text += command.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char(':') && i + 1 < n &&
                   (command[i + 1].isLetter() || command[i + 1] == QLatin1Char('_'))) {
            // Only a colon followed by a letter or underscore starts a name, so a time such as
            // "10:30" stays as it is; the name runs over letters, digits, "_" and "$".
            qsizetype j = i + 1;
            while (j < n && isNameChar(command[j]))
                ++j;
            parsed.names << command.mid(i + 1, j - i - 1);
            // The offset is in the original command, not in parsed.text, where each name has
            // shrunk to one "?".
            parsed.at << i;
            parsed.text += QLatin1Char('?');
            i = j;
        } else {
            parsed.text += c;
            ++i;
        }
    }
    return parsed;
}

QString widenParameters(const QString& command, const ParsedCommand& parsed,
                        const QList<std::pair<int, int>>& widths) {
    QString text = command;
    QList<std::pair<int, int>> marks = widths;
    // From the last mark back, so the earlier positions stay valid.
    std::sort(marks.begin(), marks.end(), [](const auto& a, const auto& b) { return a > b; });
    for (const auto& [mark, width] : marks) {
        // The name plus its colon: ":id" at offset 10 with width 40 gives length 3, and those
        // three characters become "CAST(:id AS VARCHAR(40))".
        const qsizetype length = parsed.names[mark].size() + 1;
        text.replace(parsed.at[mark], length,
                     QStringLiteral("CAST(%1 AS VARCHAR(%2))")
                         .arg(text.mid(parsed.at[mark], length))
                         .arg(width));
    }
    return text;
}

}  // namespace zv::sql
