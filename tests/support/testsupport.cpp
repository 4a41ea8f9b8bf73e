#include "tests/support/testsupport.h"

#include <sys/resource.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QThread>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "platform/os/textfile.h"
#include "platform/sql/connection.h"

namespace zv::test {

// Both the old value and whether `ZV_DRIVE` was set at all are kept, so the destructor can tell an
// unset variable from an empty one.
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

// An empty relative path gives the folder itself, with no trailing slash.
QString TempDrive::path(const QString& relative) const {
    return relative.isEmpty() ? dir_.path() : dir_.path() + QLatin1Char('/') + relative;
}

// Parent folders are made first, and an existing file is truncated. A short write throws, just
// like a failed open.
void TempDrive::writeFile(const QString& relative, const QByteArray& content) const {
    const QString full = path(relative);
    QDir().mkpath(QFileInfo(full).path());
    QFile file(full);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(content) != content.size())
        throw std::runtime_error("cannot write " + full.toStdString());
}

// Parameters for a local database as user SYSDBA with no password. `ForcedWrites` is off to make
// tests faster.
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

// Returns the parameters the database was created with, so the caller can connect with the same
// list.
QStringList createEmbeddedDatabase(const QString& databasePath) {
    const QStringList parameters = embeddedParameters(databasePath);
    sql::Connection::createDatabase(databasePath, parameters);
    return parameters;
}

// The lines are joined with CRLF, end with one, and are encoded in Windows-1252. The Database line
// is left out when the name is empty, which is how `writeDataConnection` writes its file.
QByteArray connectionFile(const QString& database, const QStringList& more) {
    QStringList lines{QStringLiteral("DriverName=Interbase")};
    if (!database.isEmpty()) lines << QStringLiteral("Database=") + database;
    lines << QStringLiteral("User_Name=SYSDBA") << QStringLiteral("SQLDialect=3") << more;
    return os::encode1252(lines.join(QLatin1String("\r\n")) + QLatin1String("\r\n"));
}

void writeParameterConnection(const TempDrive& drive, const QString& database,
                              const QStringList& more) {
    drive.writeFile(QStringLiteral("Drumo/ZvCnv/ZolvanP.INI"), connectionFile(database, more));
}

void writeDataConnection(const TempDrive& drive, const QStringList& more) {
    drive.writeFile(QStringLiteral("Drumo/ZvCnv/ZolvanD.INI"), connectionFile({}, more));
}

namespace {

// Whether a file another process writes has appeared before a wait far
// longer than any start of a program takes: the wait only ends a test whose
// program never runs.
bool waitForFile(const QString& path) {
    // The deadline is 60 seconds, and the file is checked every 20 ms.
    QDeadlineTimer prazo(60000);
    while (!QFileInfo::exists(path)) {
        if (prazo.hasExpired()) return false;
        QThread::msleep(20);
    }
    return true;
}

}  // namespace

// The script writes to a .tmp file and then renames it, so `waitForFile` never sees a half-written
// trace.
StandInProgram::StandInProgram(const TempDrive& drive, const QString& relative)
    : trace_(drive.path(relative) + QStringLiteral(".args")) {
    // The count of the arguments first, so that no argument and one empty
    // argument differ; then each argument on a line of its own.
    drive.writeFile(
        relative,
        "#!/bin/sh\n"
        "printf '%s\\n' \"$#\" \"$@\" > \"$0.args.tmp\" && mv \"$0.args.tmp\" \"$0.args\"\n");
    // Only owner read and execute are set, which is enough for the script to run.
    if (!QFile(drive.path(relative)).setPermissions(QFile::ReadOwner | QFile::ExeOwner))
        throw std::runtime_error("cannot make " + relative.toStdString() + " executable");
}

// Returns no value if the trace never appears or cannot be opened. A count that does not match the
// lines read throws. Example: a run with "a" and "" writes "2\na\n\n". Splitting gives
// "2","a","","", dropping the last gives three lines, 2 equals 3-1, and the result is "a","".
std::optional<QStringList> StandInProgram::arguments() const {
    if (!waitForFile(trace_)) return std::nullopt;
    QFile file(trace_);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    lines.removeLast();  // after the last line's end
    if (lines.isEmpty() || lines.first().toInt() != lines.size() - 1)
        throw std::runtime_error("unreadable trace " + trace_.toStdString());
    return lines.mid(1);
}

// Library lines are trimmed, stripped of one leading dash and dropped when empty. Each shown line
// must equal the library line at its index. Only the last shown line may end in "..." and stand
// for a cut at a blank. Example: "Folha mensal..." against "Folha mensal de x" keeps "Folha
// mensal" (12 chars), and the char at 12 is a blank, so it fits. "Folha mens..." fails on 'a'.
bool cabeNoTexto(const QString& mostrado, const QString& biblioteca) {
    QStringList linhas;
    for (QString l : biblioteca.split(QLatin1Char('\n'))) {
        l = l.trimmed();
        if (l.startsWith(QLatin1Char('-'))) l = l.mid(1).trimmed();
        if (!l.isEmpty()) linhas << l;
    }
    const QStringList vistas = mostrado.split(QLatin1Char('\n'));
    for (int i = 0; i < vistas.size(); ++i) {
        // A shown line with no library line left means more text was shown than the library holds.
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

// Each char is an uppercase letter A to Z, since `bounded(26)` gives 0 to 25.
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

// The old limit and the old `SIGXFSZ` handler are both saved in `Saved`, so `lift` can put both
// back.
FileSizeLimit::FileSizeLimit(qint64 bytes) : saved_(std::make_unique<Saved>()) {
    // Past the limit the system sends SIGXFSZ, which would end the process:
    // ignored, the write fails with EFBIG instead.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    if (::getrlimit(RLIMIT_FSIZE, &saved_->limit) != 0 ||
        ::sigaction(SIGXFSZ, &ignore, &saved_->signal) != 0)
        throw std::runtime_error("cannot read the file size limit");
    rlimit limit = saved_->limit;
    // Only the soft limit changes. The hard limit stays, so a later `setrlimit` can raise the soft
    // limit back.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit file sizes");
    // `active_` lets `lift` run explicitly and then again from the destructor without restoring
    // twice.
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

AnswerLimit::AnswerLimit(std::chrono::milliseconds limit)
    : before_(sql::Connection::answerLimit()) {
    sql::Connection::setAnswerLimit(limit);
}

AnswerLimit::~AnswerLimit() {
    sql::Connection::setAnswerLimit(before_);
}

// Shared by the test thread and the guard thread, and `mutex` guards every use of `transacao`.
// `desfaz` leaves `transacao` empty, which is what `execute` checks.
struct OutroPrograma::Estado {
    sql::Connection conexao;
    std::optional<sql::Transaction> transacao;
    std::mutex mutex;
    std::condition_variable liberar;
    bool liberado = false;
    std::thread guarda;

    void desfaz() {
        if (transacao) transacao->rollback();
        transacao.reset();
    }
};

OutroPrograma::OutroPrograma(const QStringList& parameters, std::chrono::seconds prazo)
    : e_(std::make_unique<Estado>()) {
    e_->conexao.setParameters(parameters);
    e_->conexao.connect();
    e_->transacao.emplace(e_->conexao.begin());
    // The thread holds a raw pointer to `Estado`. This works because the destructor joins the
    // thread before `e_` is freed.
    e_->guarda = std::thread([e = e_.get(), prazo] {
        std::unique_lock trava(e->mutex);
        // The predicate covers both a release that came before the wait and spurious wakeups. Only
        // when the deadline passes with no release does the guard roll back, so a test that never
        // releases still frees the rows after `prazo`.
        if (e->liberar.wait_for(trava, prazo, [e] { return e->liberado; })) return;
        try {
            e->desfaz();
        } catch (...) {
        }
    });
}

OutroPrograma::~OutroPrograma() {
    try {
        // `libera` sets `liberado`, and that is what lets the guard return so the join ends.
        libera();
    } catch (...) {
    }
    e_->guarda.join();
}

void OutroPrograma::execute(const QString& command) {
    // Holding the lock keeps the guard from rolling back while a command runs. After a rollback,
    // commands throw instead.
    const std::lock_guard trava(e_->mutex);
    if (!e_->transacao) throw std::runtime_error("the other program let go of its rows");
    e_->transacao->execute(command);
}

void OutroPrograma::libera() {
    {
        const std::lock_guard trava(e_->mutex);
        e_->liberado = true;
        e_->desfaz();
    }
    // The guard is notified after the lock is released, so it can take the lock at once and see
    // `liberado`.
    e_->liberar.notify_all();
}

}  // namespace zv::test
