#include "tests/support/testsupport.h"

#include <sys/resource.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <csignal>
#include <stdexcept>

#include "platform/sql/connection.h"

namespace zv::test {

TempDrive::TempDrive()
    : previous_(qgetenv("ZV_DRIVE")), hadPrevious_(qEnvironmentVariableIsSet("ZV_DRIVE")) {
    if (!dir_.isValid()) throw std::runtime_error("cannot create a temporary folder");
    qputenv("ZV_DRIVE", dir_.path().toUtf8());
}

TempDrive::~TempDrive() {
    if (hadPrevious_)
        qputenv("ZV_DRIVE", previous_);
    else
        qunsetenv("ZV_DRIVE");
}

QString TempDrive::path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
}

void TempDrive::writeFile(const QString& relative, const QByteArray& content) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        throw std::runtime_error("cannot write " + full.toStdString());
}

QStringList embeddedParameters(const QString& databasePath) {
    return {QStringLiteral("DriverName=Interbase"),
            QStringLiteral("Database=") + databasePath,
            QStringLiteral("ForcedWrites=False"),
            QStringLiteral("User_Name=SYSDBA"),
            QStringLiteral("SQLDialect=3"),
            QStringLiteral("Interbase TransIsolation=ReadCommited"),
            QStringLiteral("WaitOnLocks=True")};
}

QStringList fastDatabase() {
    return {QStringLiteral("User_Name=SYSDBA"), QStringLiteral("ForcedWrites=False")};
}

QStringList createEmbeddedDatabase(const QString& databasePath) {
    const QStringList parameters = embeddedParameters(databasePath);
    sql::Connection::createDatabase(databasePath, parameters);
    return parameters;
}

bool cabeNoTexto(const QString& mostrado, const QString& biblioteca) {
    QStringList linhas;
    for (QString l : biblioteca.split(QLatin1Char('\n'))) {
        l = l.trimmed();
        if (l.startsWith(QLatin1Char('-'))) l = l.mid(1).trimmed();
        if (!l.isEmpty()) linhas << l;
    }
    const QStringList vistas = mostrado.split(QLatin1Char('\n'));
    for (int i = 0; i < vistas.size(); ++i) {
        if (i >= linhas.size()) return false;
        const QString& vista = vistas[i];
        const QString& inteira = linhas[i];
        if (vista == inteira) continue;
        // Only the last line may be cut, and only where a word ends.
        if (i != vistas.size() - 1 || !vista.endsWith(QLatin1String("..."))) return false;
        const QString parte = vista.chopped(3);
        return !parte.isEmpty() && inteira.startsWith(parte) && parte.size() < inteira.size() &&
               inteira.at(parte.size()) == QLatin1Char(' ');
    }
    return !vistas.isEmpty();
}

QString randomLetters(int count) {
    QString text(count, Qt::Uninitialized);
    for (QChar& c : text)
        c = QChar(u'A' + QRandomGenerator::global()->bounded(26));
    return text;
}

struct FileSizeLimit::Saved {
    rlimit limit{};
    struct sigaction signal {};
};

FileSizeLimit::FileSizeLimit(qint64 bytes) : saved_(std::make_unique<Saved>()) {
    // Past the limit the system sends SIGXFSZ, which would end the process:
    // ignored, the write fails with EFBIG instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::getrlimit(RLIMIT_FSIZE, &saved_->limit) != 0 ||
        ::sigaction(SIGXFSZ, &ignore, &saved_->signal) != 0)
        throw std::runtime_error("cannot read the file size limit");
    rlimit limit = saved_->limit;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file sizes");
    active_ = true;
}

FileSizeLimit::~FileSizeLimit() {
    lift();
}

void FileSizeLimit::lift() {
    if (!active_) return;
    ::setrlimit(RLIMIT_FSIZE, &saved_->limit);
    ::sigaction(SIGXFSZ, &saved_->signal, nullptr);
    active_ = false;
}

}  // namespace zv::test
