/*
 * Splits a script into statements at the current terminator, dropping comments and keeping quoted
 * texts whole, so a terminator inside quotes or comments ends nothing; a "SET TERM x" statement
 * changes the terminator instead of being returned.
 */
#include "platform/sql/script.h"

#include <QRegularExpression>

namespace zv::sql {

QStringList splitScript(const QString& script) {
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    QStringList statements;
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    qsizetype i = 0;
    // With ";" as terminator, "SET TERM ^ ;" ends as "SET TERM ^" and makes "^" the terminator;
    // "SET TERM ; ^" later restores ";".
    auto finish = [&] {
        const QString statement = current.trimmed();
        current.clear();
        if (statement.isEmpty()) return;
        const auto m = setTerm.match(statement);
        if (m.hasMatch())
            terminator = m.captured(1);
        else
            statements << statement;
    };
    while (i < n) {
        const QChar c = script[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = script.indexOf(c, i + 1);
            j = j < 0 ? n : j + 1;
            current += script.mid(i, j - i);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            // The comment is dropped, but its newline is kept.
            i = j < 0 ? n : j;
        } else if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
        } else if (script.mid(i, terminator.size()) == terminator) {
            i += terminator.size();
            finish();
        } else {
            current += c;
            ++i;
        }
    }
    // Text after the last terminator still becomes a statement.
    finish();
    return statements;
}

}  // namespace zv::sql
