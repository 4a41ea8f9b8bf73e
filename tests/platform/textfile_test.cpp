#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QFile>
#include <csignal>

#include "platform/os/error.h"
#include "platform/os/textfile.h"
#include "tests/support/testsupport.h"

namespace zv::os {
namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

TEST(TextFile, WritesWindows1252WithCrLfAndReadsItBack) {
    test::TempDrive drive;
    writeLines("\\saida.txt", {QString::fromUtf8("ÇÃÉçãé"), QString::fromUtf8("€ x"), ""});
    EXPECT_EQ(bytesOf(drive.path("saida.txt")),
              QByteArray("\xC7\xC3\xC9\xE7\xE3\xE9\r\n\x80 x\r\n\r\n"));
    EXPECT_EQ(readLines("\\SAIDA.TXT"),
              QStringList({QString::fromUtf8("ÇÃÉçãé"), QString::fromUtf8("€ x"), ""}));
}

TEST(TextFile, SplitsAtLfDropsCrAndKeepsALastLineWithoutEnd) {
    test::TempDrive drive;
    const QByteArray longLine(5000, 'a');
    drive.writeFile("in.txt", "um\r\ndois\ntr\xEAs\r\n" + longLine);
    EXPECT_EQ(readLines("\\in.txt"), QStringList({"um", "dois", QString::fromUtf8("três"),
                                                  QString::fromLatin1(longLine)}));
}

// The reader takes the file in blocks: lines that cross a block's end, a
// CR and its LF on either side of it, a line longer than a block and a NUL
// byte all come out as the file holds them.
TEST(TextFile, LinesCrossingTheReadersBlocksComeOutWhole) {
    test::TempDrive drive;
    QByteArray file;
    QStringList expected;
    const auto add = [&](const QByteArray& line, const char* end) {
        file += line + end;
        expected << QString::fromLatin1(line);
    };
    for (int i = 0; file.size() < 65535 - 40; ++i)
        add(QByteArray::number(i).rightJustified(30, 'x'), "\r\n");
    add(QByteArray(65535 - file.size(), 'c'), "\r\n");  // CR last of a block, LF first of the next
    add(QByteArray(150000, 'L'), "\n");
    add(QByteArray("com\0nulo", 8), "\r\n");
    add("", "\r\n");
    add("fim", "");
    ASSERT_EQ(file.mid(65535, 2), QByteArray("\r\n"));
    drive.writeFile("blocos.txt", file);

    TextReader reader("\\blocos.txt");
    QStringList lines;
    QString line;
    while (reader.readLine(line))
        lines << line;
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(lines.value(lines.size() - 3).size(), 8);
}

// A file an editor saved as UTF-8 is told from one the DOS edition wrote:
// read to its end, the reader says whether its bytes are UTF-8 with
// characters of several bytes, or begin with UTF-8's byte-order mark.
TEST(TextFile, TheReaderTellsAFileWrittenAsUtf8) {
    test::TempDrive drive;
    const QByteArray ascii = "0001 ANA SOUZA\r\n0002 JOSE\r\n";
    const QByteArray bloco(65535, 'x');  // the reader's block ends after one more byte
    const struct {
        const char* caso;
        QByteArray bytes;
        bool utf8;
    } casos[] = {
        {"ASCII only", ascii, false},
        {"empty", "", false},
        {"Windows-1252 accents",
         "JO\xC3O S\xC3O PAULO\r\nDOEN\xC7"
         "A\r\n",
         false},
        {"Windows-1252 accents after UTF-8 ones", "JO\xC3\x83O\r\nS\xC3O\r\n", false},
        {"UTF-8 accents",
         "JO\xC3\x83O\r\nDOEN\xC3\x87"
         "A\r\n",
         true},
        {"UTF-8 euro and emoji", "\xE2\x82\xAC 5\r\n\xF0\x9F\x98\x80\r\n", true},
        {"byte-order mark and ASCII", "\xEF\xBB\xBF" + ascii, true},
        {"byte-order mark alone", "\xEF\xBB\xBF", true},
        {"two bytes of the mark", "\xEF\xBB" + ascii, false},
        {"a character cut by the end", "S\xC3\x83O\r\nJO\xC3", false},
        {"an overlong form", "\xC0\xAF\r\n", false},
        {"a surrogate", "\xED\xA0\x80\r\n", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80\r\n", false},
        {"a character across the reader's blocks", bloco + "\xC3\x83\r\n", true},
        {"a Windows-1252 letter across the reader's blocks", bloco + "\xC3O\r\n", false},
    };
    for (const auto& c : casos) {
        drive.writeFile("codificacao.txt", c.bytes);
        TextReader reader("\\codificacao.txt");
        QString line;
        while (reader.readLine(line)) {
        }
        EXPECT_EQ(reader.writtenAsUtf8(), c.utf8) << c.caso;
    }
}

TEST(TextFile, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(encode1252(QString::fromUtf8("a\u4e2db")), QByteArray("a?b"));
    EXPECT_EQ(decode1252(QByteArray("\x80\x9f")), QString::fromUtf8("€Ÿ"));
}

TEST(TextFile, AppendsLineByLine) {
    test::TempDrive drive;
    {
        TextWriter w("\\log.txt", TextWriter::Mode::Truncate);
        w.writeLine("a");
    }
    TextWriter w("\\log.txt", TextWriter::Mode::Append);
    w.writeLine("b");
    w.close();
    EXPECT_EQ(bytesOf(drive.path("log.txt")), QByteArray("a\r\nb\r\n"));
}

// One exclusive writer at a time: another is refused and leaves the file as
// it was, readers still read it, and a holder that dies lets go of it.
TEST(TextFile, AnExclusiveWriterKeepsOtherWritersOutUntilItEnds) {
    test::TempDrive drive;
    const auto truncate = TextWriter::Mode::Truncate;
    const auto exclusive = TextWriter::Lock::Exclusive;
    TextWriter first;
    first.open("\\erros.txt", truncate, exclusive);
    first.writeLine("primeira");
    EXPECT_TRUE(lockedExclusively("\\erros.txt"));
    TextWriter second;
    try {
        second.open("\\erros.txt", truncate, exclusive);
        ADD_FAILURE() << "a second exclusive writer";
    } catch (const FileLocked& e) {
        EXPECT_TRUE(e.message().contains(drive.path("erros.txt"))) << e.what();
    }
    EXPECT_FALSE(second.isOpen());
    EXPECT_NO_THROW(readLines("\\erros.txt"));
    first.close();
    EXPECT_EQ(readLines("\\erros.txt"), QStringList({"primeira"}));
    EXPECT_FALSE(lockedExclusively("\\erros.txt"));
    EXPECT_FALSE(lockedExclusively("\\nenhum.txt"));

    // A holder in another process, killed while it holds the file.
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const QByteArray file = QFile::encodeName(drive.path("erros.txt"));
    const pid_t holder = ::fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        const int fd = ::open(file.constData(), O_WRONLY);
        if (fd < 0 || ::flock(fd, LOCK_EX) != 0) ::_exit(1);
        if (::write(ready[1], "x", 1) != 1) ::_exit(1);
        for (;;)
            ::pause();
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    EXPECT_THROW(second.open("\\erros.txt", truncate, exclusive), FileLocked);
    ::kill(holder, SIGKILL);
    ::waitpid(holder, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    second.open("\\erros.txt", truncate, exclusive);
    second.writeLine("segunda");
    second.close();
    EXPECT_EQ(readLines("\\erros.txt"), QStringList({"segunda"}));
}

TEST(TextFile, AFileThatCannotBeOpenedNamesThePath) {
    test::TempDrive drive;
    try {
        readLines("\\Drumo\\falta.txt");
        FAIL() << "no exception";
    } catch (const Error& e) {
        EXPECT_TRUE(e.message().contains(drive.path("Drumo/falta.txt"))) << e.what();
    }
    EXPECT_THROW(TextWriter("\\Nao\\Existe\\x.txt", TextWriter::Mode::Truncate), Error);
}

}  // namespace
}  // namespace zv::os
