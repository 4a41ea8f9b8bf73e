#pragma once

#include <QString>
#include <QStringList>

namespace zv::os {

// The folder that stands for the root of the current drive: $ZV_DRIVE, or the
// user's home folder when it is not set.
QString driveRoot();

// True when the text is a path of the drive-rooted form: "\X\Y" or "C:\X\Y".
bool isDrivePath(const QString& path);

// Maps a path as the programs write it to a path on this machine.
// "\X\Y" and "C:\X\Y" become <drive root>/X/Y; other paths only have their
// backslashes turned into slashes. Every component that exists is found
// whatever its case; the components that do not exist keep the spelling given.
QString mapPath(const QString& path);

bool fileExists(const QString& path);       // a plain file, after mapPath
bool directoryExists(const QString& path);  // a folder, after mapPath

// Names of the plain, visible files of a folder whose name matches a wildcard
// pattern such as "*.GRU", compared without regard to case; sorted by name.
QStringList listFiles(const QString& directory, const QString& pattern);

}  // namespace zv::os
