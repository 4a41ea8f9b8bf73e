#include "platform/os/textfile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/os/error.h"
#include "platform/os/paths.h"

namespace zv::os {

namespace {

// 0x80..0x9F of Windows-1252; the five unassigned bytes keep their C1 code.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toByte(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

Error openError(const QString& path, const QFile& file) {
    return Error(
        QStringLiteral("Não foi possível abrir o arquivo %1: %2").arg(path, file.errorString()));
}

// The file, then the system's reason after ": ": a message that names the
// file already keeps only the reason.
Error writeError(const QString& path, const QString& reason) {
    return Error(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(path, reason));
}

// The bytes as characters: one byte, one character.
void decodeInto(const char* data, qsizetype size, QChar* out) {
    for (qsizetype i = 0; i < size; ++i) {
        const auto u = static_cast<unsigned char>(data[i]);
        out[i] = QChar(u >= 0x80 && u < 0xA0 ? kHigh[u - 0x80] : char16_t(u));
    }
}

// The line without its LF and the CR before it, decoded into `line` (whose
// storage is reused when it is its own).
void chopLine(const char* data, qsizetype size, QString& line) {
    if (size > 0 && data[size - 1] == '\n') --size;
    if (size > 0 && data[size - 1] == '\r') --size;
    line.resize(size);
    decodeInto(data, size, line.data());
}

// Whether the eight bytes at `p` are all ASCII.
bool ascii8(const unsigned char* p) {
    std::uint64_t oito = 0;
    std::memcpy(&oito, p, 8);
    return (oito & 0x8080808080808080ULL) == 0;
}

// What a reader asks of the file at a time.
constexpr qsizetype kBloco = 64 * 1024;

}  // namespace

QString decode1252(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    decodeInto(bytes.constData(), bytes.size(), text.data());
    return text;
}

QByteArray encode1252(const QString& text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text)
        *out++ = toByte(c.unicode());
    return bytes;
}

QStringList readLines(const QString& path) {
    QStringList lines;
    TextReader reader(path);
    QString line;
    while (reader.readLine(line))
        lines << line;
    return lines;
}

void writeLines(const QString& path, const QStringList& lines) {
    TextWriter writer(path, TextWriter::Mode::Truncate);
    for (const QString& line : lines)
        writer.writeLine(line);
    writer.close();
}

TextReader::TextReader(const QString& path) : path_(mapPath(path)), file_(path_) {
    // Read in blocks of our own: the device's buffer would only copy them again.
    if (!file_.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) throw openError(path_, file_);
}

TextReader::~TextReader() = default;

bool TextReader::readLine(QString& line) {
    for (;;) {
        const char* inicio = buffer_.constData() + at_;
        const qsizetype resta = buffer_.size() - at_;
        if (const void* fim = resta > 0 ? std::memchr(inicio, '\n', resta) : nullptr) {
            const qsizetype tamanho = static_cast<const char*>(fim) - inicio + 1;
            chopLine(inicio, tamanho, line);
            at_ += tamanho;
            return true;
        }
        if (ended_) {
            if (resta == 0) return false;
            chopLine(inicio, resta, line);  // the last line, without its LF
            at_ = buffer_.size();
            return true;
        }
        buffer_.remove(0, at_);
        at_ = 0;
        const qsizetype guardados = buffer_.size();
        buffer_.resize(guardados + kBloco);
        const qint64 lidos = file_.read(buffer_.data() + guardados, kBloco);
        if (lidos < 0)
            throw Error(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                            .arg(path_, file_.errorString()));
        buffer_.resize(guardados + lidos);
        ended_ = lidos == 0;
        scanUtf8(buffer_.constData() + guardados, lidos);
    }
}

void TextReader::scanUtf8(const char* data, qsizetype size) {
    Utf8& u = utf8_;
    const auto* bytes = reinterpret_cast<const unsigned char*>(data);
    static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
    for (qsizetype i = 0; i < size && u.read + i < 3; ++i)
        if (u.bomBytes == u.read + i && bytes[i] == kBom[u.read + i]) ++u.bomBytes;
    u.read += size;
    if (size == 0 && u.pending > 0) u.valid = false;  // a character cut by the end
    for (qsizetype i = 0; i < size && u.valid; ++i) {
        // Export files are mostly ASCII: eight bytes at a time while they are.
        if (u.pending == 0) {
            while (i + 8 <= size && ascii8(bytes + i))
                i += 8;
            if (i == size) break;
        }
        const unsigned char b = bytes[i];
        if (u.pending > 0) {
            u.valid = b >= u.low && b <= u.high;
            u.low = 0x80;
            u.high = 0xBF;
            --u.pending;
            continue;
        }
        if (b < 0x80) continue;
        u.multibyte = true;
        // The lead byte: how many continuation bytes follow, and the range
        // of the first one that keeps out overlong forms, surrogates and
        // code points past U+10FFFF.
        if (b >= 0xC2 && b <= 0xDF) {
            u.pending = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            u.pending = 2;
            if (b == 0xE0) u.low = 0xA0;
            if (b == 0xED) u.high = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            u.pending = 3;
            if (b == 0xF0) u.low = 0x90;
            if (b == 0xF4) u.high = 0x8F;
        } else {
            u.valid = false;
        }
    }
}

bool TextReader::writtenAsUtf8() const {
    const Utf8& u = utf8_;
    return u.bomBytes == 3 || (u.valid && u.pending == 0 && u.multibyte);
}

TextWriter::~TextWriter() {
    try {
        close();
    } catch (...) {
    }
}

bool lockedExclusively(const QString& path) {
    const int fd = ::open(QFile::encodeName(mapPath(path)).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    // A shared hold (a database engine's on its file) is no writer's.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);  // lets go of the hold, when it was taken
    return held;
}

void TextWriter::open(const QString& path, Mode mode, Lock lock) {
    close();
    path_ = mapPath(path);
    file_ = std::make_unique<QFile>(path_);
    const bool exclusive = lock == Lock::Exclusive;
    const auto flags = mode == Mode::Append || exclusive
                           ? QIODevice::WriteOnly | QIODevice::Append
                           : QIODevice::WriteOnly | QIODevice::Truncate;
    if (!file_->open(flags)) {
        const Error error = openError(path_, *file_);
        file_.reset();
        throw error;
    }
    if (!exclusive) return;
    // A lock on the open file: the system lets go of it when the process
    // ends, so a run that was killed never keeps the next one out.
    if (::flock(file_->handle(), LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        file_.reset();
        if (error == EWOULDBLOCK)
            throw FileLocked(
                QStringLiteral("O arquivo %1 está em uso por outro programa").arg(path_));
        throw Error(QStringLiteral("Não foi possível reservar o arquivo %1: %2")
                        .arg(path_, QString::fromLocal8Bit(std::strerror(error))));
    }
    if (mode == Mode::Truncate && !file_->resize(0)) {
        const Error error = writeError(path_, file_->errorString());
        file_.reset();
        throw error;
    }
}

void TextWriter::writeLine(const QString& line) {
    if (!isOpen()) throw Error(QStringLiteral("Arquivo não está aberto"));
    QByteArray bytes = encode1252(line);
    bytes.append("\r\n", 2);
    // A write cut short (a full disk, a size limit) gives no reason: the rest
    // is written again, and the attempt that fails tells the system's.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file_->write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) throw writeError(path_, file_->errorString());
        written += n;
    }
}

void TextWriter::flush() {
    if (!isOpen()) throw Error(QStringLiteral("Arquivo não está aberto"));
    // A flush cut short gives no reason; the second attempt tells the system's.
    if (!file_->flush() && !file_->flush()) throw writeError(path_, file_->errorString());
}

void TextWriter::close() {
    if (!file_) return;
    const bool flushed = file_->flush();
    const QString reason = file_->errorString();
    file_->close();
    file_.reset();
    if (!flushed) throw writeError(path_, reason);
}

}  // namespace zv::os
