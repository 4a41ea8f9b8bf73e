#pragma once

#include <QString>
#include <QStringList>

namespace zv::os {

// Starts a program without waiting for it. The program's path goes through
// mapPath and loses a trailing ".exe" (when no program of that name exists,
// one named with the ".exe" is started); the arguments are passed as they
// are, never through a shell. Answers whether the program started.
bool startProgram(const QString& program, const QStringList& arguments = {});

}  // namespace zv::os
