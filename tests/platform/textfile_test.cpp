#include <gtest/gtest.h>

#include <QFile>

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
