#include "platform/os/program.h"

#include <QProcess>

#include "platform/os/paths.h"

namespace zv::os {

bool startProgram(const QString& program, const QStringList& arguments) {
    QString path = program;
    if (path.endsWith(QLatin1String(".exe"), Qt::CaseInsensitive)) path.chop(4);
    if (path.isEmpty()) return false;
    return QProcess::startDetached(mapPath(path), arguments);
}

}  // namespace zv::os
