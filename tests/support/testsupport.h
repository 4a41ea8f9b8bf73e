#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <chrono>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <utility>

// Readable QString values in failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"' << (text.isNull() ? " (null)" : "");
}
inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '[';
    for (const QString& text : list)
        PrintTo(text, os), *os << ' ';
    *os << ']';
}

namespace zv::test {

// A temporary folder that stands for the drive root (ZV_DRIVE) while it lives.
class TempDrive {
  public:
    TempDrive();
    ~TempDrive();
    QString path(const QString& relative = {}) const;  // native path inside the drive
    void writeFile(const QString& relative, const QByteArray& content) const;

  private:
    QTemporaryDir dir_;
    QByteArray previous_;
    bool hadPrevious_;
};

// Parameter lines for creating test databases (schema::createDatabase):
// embedded, without synchronous writes.
QStringList fastDatabase();

// The parameter lines of a connection to an embedded database file.
QStringList embeddedParameters(const QString& databasePath);

// Creates an empty embedded database at the path and returns its parameter lines.
QStringList createEmbeddedDatabase(const QString& databasePath);

// A connection file as an office keeps it (Windows-1252, CR LF lines): the
// driver, the database when one is named (the data database's file names
// none: the work group's file does), the embedded engine's user and the SQL
// dialect, then the lines given.
QByteArray connectionFile(const QString& database = {}, const QStringList& more = {});
// The connection files of the drive, "\Drumo\ZvCnv\ZolvanP.INI" naming the
// parameter database (a path as the file gives it) and
// "\Drumo\ZvCnv\ZolvanD.INI", with the lines given.
void writeParameterConnection(const TempDrive& drive, const QString& database,
                              const QStringList& more = {});
void writeDataConnection(const TempDrive& drive, const QStringList& more = {});

// The table of the SQL layer's tests.
inline constexpr char kTabelaPessoa[] = R"(
CREATE TABLE PESSOA (
    CODIGO VARCHAR(4) NOT NULL PRIMARY KEY,
    NOME VARCHAR(30),
    NASCIMENTO DATE,
    SALARIO NUMERIC(12,2)
);
)";

// A stand-in for a program the system starts (the text viewer, ZvVer): an
// executable script at `relative` on the drive that leaves the arguments it
// was started with in a file beside it, written aside and renamed, so that it
// is never read half written.
class StandInProgram {
  public:
    StandInProgram(const TempDrive& drive, const QString& relative);
    // The arguments of its start, once it has run (waited for, without
    // processing events); nothing when it did not run.
    std::optional<QStringList> arguments() const;

  private:
    QString trace_;
};

// Whether what a message shows of a library's text (the lines after our own)
// is that text fitted to the message dialog: its lines in order, whole, the
// last one possibly cut after a whole word and marked "...". Firebird's
// continuation lines count without their leading "-".
bool cabeNoTexto(const QString& mostrado, const QString& biblioteca);
// A line of the export files' fixed layout: `base` (blanks, or a filler the
// test would notice being read) with the texts placed at their columns,
// counted from 1. For texts (QString) and for the bytes of a file (QByteArray).
template <class Texto>
Texto emColunas(Texto base, std::initializer_list<std::pair<int, Texto>> partes) {
    for (const auto& [coluna, parte] : partes)
        base.replace(coluna - 1, parte.size(), parte);
    return base;
}

// The answer limit of the connections made, and of the runs begun, while it
// lives (and so their wait for a row another program holds: half of it).
class AnswerLimit {
  public:
    explicit AnswerLimit(std::chrono::milliseconds limit);
    ~AnswerLimit();
    AnswerLimit(const AnswerLimit&) = delete;
    AnswerLimit& operator=(const AnswerLimit&) = delete;

  private:
    std::chrono::milliseconds before_;
};

// Another program holding rows of a database: what it writes stays in a
// transaction it does not commit until it is released (rolled back). A
// program that waited for those rows without a limit would hang the test, so
// after `prazo` it releases them by itself: the waiting statement then goes
// on, and the test sees it written instead of refused.
class OutroPrograma {
  public:
    explicit OutroPrograma(const QStringList& parameters,
                           std::chrono::seconds prazo = std::chrono::seconds(120));
    ~OutroPrograma();
    OutroPrograma(const OutroPrograma&) = delete;
    OutroPrograma& operator=(const OutroPrograma&) = delete;
    void execute(const QString& command);
    void libera();

  private:
    struct Estado;
    std::unique_ptr<Estado> e_;
};

// Letters at random: rows of them fill a database file, where repeated ones
// would be compressed to almost nothing.
QString randomLetters(int count);

// A disk that fills up, while it lives: no file of this process grows past
// the size given (a write past it fails as on a full disk, with "File too
// large" instead of "No space left on device"); files already larger are
// read and rewritten below it. Lifted again when it goes.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    void lift();

  private:
    bool active_ = false;
    struct Saved;
    std::unique_ptr<Saved> saved_;
};

}  // namespace zv::test
