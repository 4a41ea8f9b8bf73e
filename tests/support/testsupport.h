#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QtGlobal>
#include <initializer_list>
#include <memory>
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
