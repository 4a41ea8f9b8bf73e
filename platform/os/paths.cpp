/*
 * Maps paths written in the drive-letter, backslash form onto this machine and finds existing
 * entries whatever their case. mapPath rewrites the separators and roots drive paths at driveRoot.
 * It then walks the components one folder at a time through matchEntry. fileExists,
 * directoryExists and listFiles all work on the mapped path.
 */
#include "platform/os/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace zv::os {

QString driveRoot() {
    const QString root = qEnvironmentVariable("ZV_DRIVE");
    // A variable set to an empty text counts as unset.
    return root.isEmpty() ? QDir::homePath() : root;
}

bool isDrivePath(const QString& path) {
    if (path.startsWith(QLatin1Char('\\'))) return true;
    // Only an ASCII letter before the colon counts, so "é:\x" is treated as an ordinary relative
    // path.
    return path.size() >= 2 && path.at(1) == QLatin1Char(':') && path.at(0).isLetter() &&
           path.at(0).unicode() < 128;
}

namespace {

// Finds the entry of a folder whose name equals the given one without regard
// to case; an exact match wins. Empty when none.
QString matchEntry(const QString& folder, const QString& name) {
    // Checking the given spelling first avoids listing the folder when it is already right, and
    // makes an exact match win over other case variants.
    if (QFileInfo::exists(folder + QLatin1Char('/') + name)) return name;
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

}  // namespace

QString mapPath(const QString& path) {
    QString native = path;
    native.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (isDrivePath(path)) {
        // For "C:\DATA\a.txt" the text is "C:/DATA/a.txt"; removing "C:" leaves "/DATA/a.txt",
        // which becomes <drive root>/DATA/a.txt. A "\X" path already starts with the slash.
        if (native.size() >= 2 && native.at(1) == QLatin1Char(':')) native.remove(0, 2);
        if (!native.startsWith(QLatin1Char('/'))) native.prepend(QLatin1Char('/'));
        native.prepend(driveRoot());
    }
    if (native.isEmpty()) return native;

    // Walk the components from the first one; once a component is missing the
    // rest cannot exist and keeps the given spelling.
    const bool absolute = native.startsWith(QLatin1Char('/'));
    // cleanPath resolves "." and ".." where it can, so they remain only at the start of a relative
    // path, where they pass through unmatched.
    const QStringList parts = QDir::cleanPath(native).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString result = absolute ? QStringLiteral("/") : QString();
    // A relative path is matched in the working folder; after each step, folder is the path built
    // so far.
    QString folder = absolute ? QStringLiteral("/") : QStringLiteral(".");
    bool exists = true;
    for (const QString& part : parts) {
        QString name = part;
        if (exists && part != QLatin1String("..") && part != QLatin1String(".")) {
            const QString found = matchEntry(folder, part);
            if (found.isEmpty())
                exists = false;
            else
                name = found;
        }
        // A slash joins the components, except after the leading "/", which already ends in one.
        if (!result.isEmpty() && !result.endsWith(QLatin1Char('/'))) result += QLatin1Char('/');
        result += name;
        folder = result;
    }
    return result;
}

bool fileExists(const QString& path) {
    const QFileInfo info(mapPath(path));
    return info.exists() && info.isFile();
}

bool directoryExists(const QString& path) {
    const QFileInfo info(mapPath(path));
    return info.exists() && info.isDir();
}

QStringList listFiles(const QString& directory, const QString& pattern) {
    const QRegularExpression match(QRegularExpression::wildcardToRegularExpression(
                                       pattern, QRegularExpression::UnanchoredWildcardConversion),
                                   QRegularExpression::CaseInsensitiveOption);
    // The unanchored conversion is anchored here, so "*.GRU" must match the whole name: "X.GRU"
    // matches and "X.GRU.bak" does not.
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(match.pattern()),
                                      QRegularExpression::CaseInsensitiveOption);
    QStringList names;
    // Without QDir::Hidden, hidden files are left out; the list comes sorted by name before it is
    // filtered.
    const QStringList entries = QDir(mapPath(directory)).entryList(QDir::Files, QDir::Name);
    for (const QString& entry : entries)
        if (anchored.match(entry).hasMatch()) names << entry;
    return names;
}

}  // namespace zv::os
