/*
 * Tests how drive-style paths map under a TempDrive root and how lookups there ignore case. SetUp
 * writes a tree whose names differ in case from the paths the tests give, plus a hidden file, a
 * file of another extension and a folder whose name matches the pattern.
 */
#include <gtest/gtest.h>

#include <QDir>

#include "platform/os/paths.h"
#include "tests/support/testsupport.h"

namespace zv::os {
namespace {

class PathsTest : public ::testing::Test {
  protected:
    // The hidden file, notes.txt and the folder pasta.GRU are there to be left out of listFiles.
    void SetUp() override {
        drive.writeFile("Drumo/zvcnv/fpatab.txt", "x");
        drive.writeFile("Drumo/Zolvan/DEMO.Gru", "DIRDAD=x");
        drive.writeFile("Drumo/Zolvan/outro.gru", "");
        drive.writeFile("Drumo/Zolvan/.escondido.GRU", "");
        drive.writeFile("Drumo/Zolvan/notes.txt", "");
        QDir().mkpath(drive.path("Drumo/Zolvan/pasta.GRU"));
    }
    test::TempDrive drive;
};

// Both "\" and "C:\" forms land under the root; existing folders and files take their on-disk
// spelling, and only the new tail keeps the spelling given.
TEST_F(PathsTest, MapsDrivePathsAndFindsExistingNamesWhateverTheirCase) {
    const QString root = drive.path();
    struct Case {
        QString given;
        QString expected;
    } cases[] = {
        {"\\Drumo\\ZvCnv\\FpaTab.TXT", root + "/Drumo/zvcnv/fpatab.txt"},
        {"C:\\DRUMO\\ZVCNV\\FPATAB.TXT", root + "/Drumo/zvcnv/fpatab.txt"},
        {"c:/drumo/zvcnv", root + "/Drumo/zvcnv"},
        // A new name keeps the spelling given; existing folders above it are found.
        {"\\Drumo\\ZVCNV\\ZvConv.ERR", root + "/Drumo/zvcnv/ZvConv.ERR"},
        {"\\Novo\\Pasta\\Arq.TXT", root + "/Novo/Pasta/Arq.TXT"},
        // A native path is only looked up without regard to case.
        {root + "/DRUMO/ZvCnv/FPATAB.txt", root + "/Drumo/zvcnv/fpatab.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(mapPath(c.given), c.expected) << c.given.toStdString();
}

TEST_F(PathsTest, DrivePathForms) {
    EXPECT_TRUE(isDrivePath("\\Drumo"));
    EXPECT_TRUE(isDrivePath("C:\\Drumo"));
    // A prefix longer than one letter before the colon is a server path, not a drive path.
    EXPECT_FALSE(isDrivePath("srv:/dados/b.fdb"));
    EXPECT_FALSE(isDrivePath("/home/x"));
    EXPECT_FALSE(isDrivePath("relativo/x"));
}

TEST_F(PathsTest, ListsPlainVisibleFilesMatchingThePatternWithoutRegardToCase) {
    // Only plain visible files match; a missing folder gives an empty list rather than an error.
    EXPECT_EQ(listFiles("\\Drumo\\Zolvan\\", "*.GRU"), QStringList({"DEMO.Gru", "outro.gru"}));
    EXPECT_TRUE(listFiles("\\Drumo\\Nada\\", "*.GRU").isEmpty());
}

TEST_F(PathsTest, ExistenceTestsTellFilesFromFolders) {
    EXPECT_TRUE(fileExists("\\drumo\\zolvan\\demo.gru"));
    EXPECT_FALSE(fileExists("\\drumo\\zolvan\\pasta.gru"));
    EXPECT_TRUE(directoryExists("\\drumo\\zolvan\\pasta.gru"));
    EXPECT_FALSE(fileExists("\\drumo\\zolvan\\none.gru"));
}

// ZV_DRIVE is saved and put back so that later tests keep the drive setting they were started
// with.
TEST(DriveRoot, FallsBackToTheHomeFolder) {
    const QByteArray saved = qgetenv("ZV_DRIVE");
    qunsetenv("ZV_DRIVE");
    EXPECT_EQ(driveRoot(), QDir::homePath());
    if (!saved.isEmpty()) qputenv("ZV_DRIVE", saved);
}

}  // namespace
}  // namespace zv::os
