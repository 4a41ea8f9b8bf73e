#include "platform/os/program.h"

#include <QProcess>

#include "platform/os/paths.h"

namespace zv::os {

bool startProgram(const QString& program, const QStringList& arguments) {
    QString path = program;
    const bool exe = path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive);
    if (exe) path.chop(4);
    if (path.isEmpty()) return false;
    // A program installed under the name the messages give, ".exe" and all,
    // is started when none is found without it.
    if (exe && !fileExists(path) && fileExists(program)) path = program;
    return QProcess::startDetached(mapPath(path), arguments);
}

}  // namespace zv::os
