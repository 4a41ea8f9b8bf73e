/*
 * Reads an SQL file from the program's built-in Qt resources under ":/schema/" and decodes it as
 * UTF-8.
 */
#include "schema/sqlfiles.h"

#include <QFile>
#include <stdexcept>

namespace zv::schema {

QString sqlFile(const QString& name) {
    QFile file(QStringLiteral(":/schema/") + name);
    // A name that is not built in raises std::runtime_error instead of answering empty text.
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("SQL file not built in: " + name.toStdString());
    return QString::fromUtf8(file.readAll());
}

}  // namespace zv::schema
