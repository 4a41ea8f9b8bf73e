#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

#include "platform/os/program.h"
#include "tests/support/testsupport.h"

namespace zv::os {
namespace {

TEST(Program, StartsTheMappedProgramWithoutExeAndPassesArgumentsUntouched) {
    test::TempDrive drive;
    const test::StandInProgram viewer(drive, "Drumo/Uteis/WordPad");
    ASSERT_TRUE(startProgram("\\Drumo\\Uteis\\WordPad.exe", {"a b; rm -rf x", "$HOME"}));
    EXPECT_EQ(viewer.arguments(), QStringList({"a b; rm -rf x", "$HOME"}));
}

// An operator who installs the program under the name the messages give
// ("WordPad.exe") gets it started too; without ".exe" it comes first.
TEST(Program, StartsAProgramNamedWithExeWhenNoneIsNamedWithout) {
    test::TempDrive drive;
    const test::StandInProgram comExe(drive, "Drumo/Uteis/WordPad.exe");
    ASSERT_TRUE(startProgram("\\Drumo\\Uteis\\WordPad.exe", {"ZvConv.ERR"}));
    EXPECT_EQ(comExe.arguments(), QStringList({"ZvConv.ERR"}));
}

TEST(Program, AMissingProgramDoesNotStart) {
    test::TempDrive drive;
    EXPECT_FALSE(startProgram("\\Drumo\\ZvVer\\ZvVer.exe"));
    EXPECT_FALSE(startProgram(""));
}

}  // namespace
}  // namespace zv::os
