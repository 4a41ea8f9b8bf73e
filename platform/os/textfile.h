#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>

#include "platform/os/error.h"

namespace zv::os {

// Every text file the programs read or write is Windows-1252, one byte one
// character. Lines are split at LF with a CR before it dropped; written lines
// end with CR LF. Paths go through mapPath. A file that cannot be opened
// raises zv::Error naming the path.

QString decode1252(const QByteArray& bytes);
QByteArray encode1252(const QString& text);  // characters outside the code page become '?'

QStringList readLines(const QString& path);
void writeLines(const QString& path, const QStringList& lines);

// Reads a file line by line, for files too large to hold at once.
class TextReader {
  public:
    explicit TextReader(const QString& path);
    ~TextReader();
    bool readLine(QString& line);  // false at the end of the file
    const QString& path() const { return path_; }
    // Once readLine has answered false: whether the file was written as
    // UTF-8 (an editor's default) rather than Windows-1252: it begins with
    // UTF-8's byte-order mark, or it holds characters of several bytes and
    // no byte UTF-8 forbids. Letters beyond ASCII in Windows-1252 almost
    // never make valid UTF-8; a file of ASCII only is both, and reads the
    // same either way.
    bool writtenAsUtf8() const;

  private:
    // UTF-8 looked for in each block as it is read: the bytes pass once.
    void scanUtf8(const char* data, qsizetype size);
    struct Utf8 {
        qint64 read = 0;    // bytes scanned
        int bomBytes = 0;   // leading bytes that match the byte-order mark
        bool valid = true;  // no byte so far that UTF-8 forbids
        bool multibyte = false;
        int pending = 0;                        // continuation bytes the last character still needs
        unsigned char low = 0x80, high = 0xBF;  // the range of the next one
    };

    QString path_;
    QFile file_;
    QByteArray buffer_;  // read ahead of the lines handed out
    qsizetype at_ = 0;   // where the next line starts in buffer_
    bool ended_ = false;
    Utf8 utf8_;
};

// A file another writer holds exclusively (TextWriter::Lock::Exclusive).
class FileLocked : public Error {
  public:
    using Error::Error;
};

// True when another writer holds the file exclusively, in this process or
// another; a missing file is held by no one.
bool lockedExclusively(const QString& path);

// Writes a file line by line; the file stays open until close() or destruction.
class TextWriter {
  public:
    enum class Mode { Truncate, Append };
    // Exclusive: no other exclusive writer may open the file while this one
    // holds it (readers still may); the hold ends with the file's close or
    // with the process, however it ends. The file is truncated only once it
    // is held, so a writer that is refused (FileLocked) changes nothing in it.
    enum class Lock { None, Exclusive };
    TextWriter() = default;
    TextWriter(const QString& path, Mode mode) { open(path, mode); }
    ~TextWriter();
    void open(const QString& path, Mode mode, Lock lock = Lock::None);
    void writeLine(const QString& line);
    // The lines written so far onto the disk now; raises zv::Error naming the
    // path when the disk refuses them.
    void flush();
    void close();
    bool isOpen() const { return file_ && file_->isOpen(); }
    const QString& path() const { return path_; }

  private:
    QString path_;
    std::unique_ptr<QFile> file_;
};

}  // namespace zv::os
