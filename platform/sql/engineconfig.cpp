#include "platform/sql/engineconfig.h"

#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <cstdio>

#include "platform/sql/connection.h"

namespace zv::sql {

namespace {

constexpr char kRootVariable[] = "FIREBIRD";
constexpr char kConfigFile[] = "firebird.conf";

// Any number of processes may open one database file.
constexpr char kSharedSettings[] =
    "# Written by the converter's programs at start; changes are overwritten.\n"
    "ServerMode = SuperClassic\n";

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

void writeIfChanged(const QString& path, const QByteArray& content) {
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll() == content) return;
    current.close();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
        throw Error(QStringLiteral(
                        "Não foi possível gravar a configuração do motor do banco de dados %1: %2")
                        .arg(native(path), file.errorString()));
}

constexpr auto kEntries = QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System;

void makeFolder(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("Não foi possível criar a pasta %1 da configuração do motor "
                                   "do banco de dados")
                        .arg(native(folder)));
}

// Puts what `make` creates under a name of this process in place of `path`
// in one step, so that a program starting at the same time finds either the
// old entry or the new one.
template <typename Make>
bool replace(const QString& path, Make make) {
    const QString fresh = path + QStringLiteral(".%1").arg(QCoreApplication::applicationPid());
    QFile::remove(fresh);
    if (make(fresh) &&
        ::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(path).constData()) == 0)
        return true;
    QFile::remove(fresh);
    return false;
}

// A link at `link` to `target`; one that leads there already is kept.
void placeLink(const QString& target, const QString& link) {
    const QFileInfo existing(link);
    if (existing.isSymLink() && existing.symLinkTarget() == target) return;
    if (!replace(link, [&](const QString& fresh) { return QFile::link(target, fresh); }))
        throw Error(QStringLiteral(
                        "Não foi possível ligar %1 a %2 na configuração do motor do banco de dados")
                        .arg(native(link), native(target)));
}

// The engine loads a module only from the place it names, with no symbolic
// link on the way: a module gets a hard link, or a copy with the same time
// where the cache lies on another file system. A module that differs (after
// an update of the package) is replaced.
void placeModule(const QString& source, const QString& target) {
    const QFileInfo original(QFileInfo(source).canonicalFilePath());
    const QFileInfo existing(target);
    if (existing.exists() && !existing.isSymLink() && existing.size() == original.size() &&
        existing.lastModified() == original.lastModified())
        return;
    const auto make = [&](const QString& fresh) {
        if (::link(QFile::encodeName(original.filePath()).constData(),
                   QFile::encodeName(fresh).constData()) == 0)
            return true;
        QFile copy(fresh);
        return QFile::copy(original.filePath(), fresh) && copy.open(QIODevice::ReadWrite) &&
               copy.setFileTime(original.lastModified(), QFileDevice::FileModificationTime);
    };
    if (!replace(target, make))
        throw Error(
            QStringLiteral("Não foi possível copiar %1 para %2 para o motor do banco de dados")
                .arg(native(original.filePath()), native(target)));
}

// Makes the folder stand for the machine's Firebird folder: each entry but
// firebird.conf leads to the machine's, so what the engine finds under its
// root (messages, plugins.conf, databases.conf) stays where the machine keeps
// it. The character-set modules ("intl") are loaded by their path under the
// root, so that folder is a real one holding them (see placeModule).
void mirror(const QString& folder, const QString& machineRoot) {
    const QDir root(machineRoot);
    const QDir here(folder);
    for (const QString& name : root.entryList(kEntries)) {
        const QString target = root.filePath(name);
        const QString link = here.filePath(name);
        if (name == QLatin1String(kConfigFile)) continue;
        if (name != QLatin1String("intl") || !QFileInfo(target).isDir()) {
            placeLink(target, link);
            continue;
        }
        if (QFileInfo(link).isSymLink()) QFile::remove(link);
        makeFolder(link);
        const QDir modules(target);
        for (const QString& module : modules.entryList(kEntries)) {
            const QString source = modules.filePath(module);
            const QString place = link + QLatin1Char('/') + module;
            if (module.endsWith(QLatin1String(".so")))
                placeModule(source, place);
            else
                placeLink(source, place);
        }
    }
}

}  // namespace

QString engineConfigFolder() {
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) cache = QDir::homePath() + QStringLiteral("/.cache");
    return QDir::cleanPath(cache + QStringLiteral("/zolvan/firebird"));
}

QString machineEngineRoot() {
    // Read before this process names its own folder: the root the
    // environment named, else the folder the engine was installed in.
    static const QString root = [] {
        const QString named = qEnvironmentVariable(kRootVariable);
        return named.isEmpty() || QDir::cleanPath(named) == engineConfigFolder()
                   ? QStringLiteral(ZV_FIREBIRD_ROOT)
                   : named;
    }();
    return root;
}

void prepareEngineRoot(const QString& folder, const QString& settings) {
    const QString machineRoot = machineEngineRoot();
    makeFolder(folder);
    mirror(folder, machineRoot);
    QString text = settings;
    const QString machineConfig = QDir(machineRoot).filePath(QLatin1String(kConfigFile));
    if (QFileInfo::exists(machineConfig)) text += QStringLiteral("include %1\n").arg(machineConfig);
    writeIfChanged(QDir(folder).filePath(QLatin1String(kConfigFile)), text.toUtf8());
}

void configureEngine() {
    const QString folder = engineConfigFolder();
    machineEngineRoot();
    // A program started by one of ours finds the configuration in place.
    const bool inherited = QDir::cleanPath(qEnvironmentVariable(kRootVariable)) == folder &&
                           QFileInfo::exists(QDir(folder).filePath(QLatin1String(kConfigFile)));
    if (!inherited) prepareEngineRoot(folder, QLatin1String(kSharedSettings));
    qputenv(kRootVariable, QFile::encodeName(folder));
}

}  // namespace zv::sql
