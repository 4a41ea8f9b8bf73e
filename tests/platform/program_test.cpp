#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <csignal>

#include "platform/os/program.h"
#include "tests/support/testsupport.h"

namespace zv::os {
namespace {

TEST(Program, StartsTheMappedProgramWithoutExeAndPassesArgumentsUntouched) {
    test::TempDrive drive;
    const QString out = drive.path("args.txt");
    drive.writeFile("Drumo/Uteis/WordPad", "#!/bin/sh\nprintf '%s|' \"$@\" > \"" + out.toUtf8() +
                                               ".tmp\"\nmv \"" + out.toUtf8() + ".tmp\" \"" +
                                               out.toUtf8() + "\"\n");
    QFile(drive.path("Drumo/Uteis/WordPad")).setPermissions(QFile::ReadOwner | QFile::ExeOwner);

    ASSERT_TRUE(startProgram("\\Drumo\\Uteis\\WordPad.exe", {"a b; rm -rf x", "$HOME"}));
    QDeadlineTimer deadline(10000);
    while (!QFileInfo::exists(out) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a b; rm -rf x|$HOME|"));
}

TEST(Program, AMissingProgramDoesNotStart) {
    test::TempDrive drive;
    EXPECT_FALSE(startProgram("\\Drumo\\ZvVer\\ZvVer.exe"));
    EXPECT_FALSE(startProgram(""));
}

}  // namespace
}  // namespace zv::os
