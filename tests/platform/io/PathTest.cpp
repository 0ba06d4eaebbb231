#include "platform/io/Path.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include "TempDir.h"
#include "platform/io/File.h"
#include "platform/io/ProgramFolder.h"

namespace platform::io {
namespace {

using testing::TempDir;

class PathTest : public ::testing::Test {
  protected:
    void SetUp() override { SetDriveRoot(dir_.Native()); }
    void TearDown() override { SetDriveRoot({}); }
    TempDir dir_;
};

TEST_F(PathTest, DrivePrefixMapsToTheRoot) {
    const std::string root = dir_.Native();
    struct Case {
        const char* win;
        std::string native;
    };
    const Case cases[] = {
        {"C:\\Users\\a\\pic.bmp", root + "/Users/a/pic.bmp"},
        {"d:\\x\\", root + "/x/"},  // any letter, either case; trailing separator kept
        {"C:\\", root + "/"},
        {"C:", root},
        {"C:rel.txt", root + "/rel.txt"},
        {"C:/mixed\\seps", root + "/mixed/seps"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToNativePath(c.win), c.native) << c.win;

    SetDriveRoot("/");
    EXPECT_EQ(ToNativePath("C:\\tmp"), "/tmp");
}

TEST_F(PathTest, CaseDifferentNamesAreFound) {
    dir_.Write("Fonts/laser.font", "glyphs");
    dir_.Write("Symbols/Łódź Box.veltra", "doc");
    const std::string root = dir_.Native();
    struct Case {
        std::string win;
        std::string native;
    };
    const Case cases[] = {
        {dir_.Win("fonts\\LASER.FONT"), root + "/Fonts/laser.font"},
        {"C:\\FONTS\\Laser.Font", root + "/Fonts/laser.font"},
        {"c:\\symbols\\łÓDŹ BOX.VELTRA", root + "/Symbols/Łódź Box.veltra"},
        // What cannot be found keeps the resolved part and the rest as typed.
        {"C:\\fonts\\New\\A.txt", root + "/Fonts/New/A.txt"},
        {"C:\\fonts\\", root + "/Fonts/"},
        {"C:\\nothing\\here", root + "/nothing/here"},
    };
    for (const Case& c : cases) EXPECT_EQ(ToNativePath(c.win), c.native) << c.win;

    File f;
    ASSERT_TRUE(f.Open("C:\\fonts\\LASER.FONT", File::OpenRead));
    char buf[6];
    EXPECT_EQ(f.Read(buf, 6), 6u);
    EXPECT_EQ(std::string(buf, 6), "glyphs");
}

TEST_F(PathTest, AnExactMatchWinsOverOtherCases) {
    dir_.Write("a/File.txt", "upper");
    dir_.Write("a/file.txt", "lower");
    EXPECT_EQ(ToNativePath("C:\\a\\file.txt"), dir_.Native("a/file.txt"));
    EXPECT_EQ(ToNativePath("C:\\a\\File.txt"), dir_.Native("a/File.txt"));
    // Neither matches exactly: the choice is stable (byte-wise smallest).
    EXPECT_EQ(ToNativePath("C:\\a\\FILE.TXT"), dir_.Native("a/File.txt"));
}

TEST_F(PathTest, FilesUnderTheProgramFolderOpenByRelativeName) {
    dir_.Write("home/Fonts/laser.font", "LF");
    ::setenv("VELTRANO_HOME", dir_.Native("home").c_str(), 1);
    const std::string folder = ProgramFolder();
    ::unsetenv("VELTRANO_HOME");
    EXPECT_EQ(folder, dir_.Win("home") + "\\");

    File f;
    ASSERT_TRUE(f.Open(folder + "Fonts\\laser.font", File::OpenRead));
    EXPECT_EQ(f.GetNativePath(), dir_.Native("home/Fonts/laser.font"));
    ASSERT_TRUE(f.Open(folder + "fonts\\LASER.FONT", File::OpenRead));
    EXPECT_EQ(f.GetLength(), 2u);
}

TEST(Path, FormsAndTests) {
    EXPECT_EQ(FromNativePath("/home/a/Database/"), "\\home\\a\\Database\\");
    EXPECT_EQ(ToNativePath("\\no-such-root-folder\\x"), "/no-such-root-folder/x");
    EXPECT_EQ(ToNativePath("rel\\name"), "rel/name");
    EXPECT_EQ(ToNativePath(""), "");
    for (const char* p : {"C:\\", "z:/x", "\\tmp\\a", "/tmp"})
        EXPECT_TRUE(IsAbsoluteWinPath(p)) << p;
    for (const char* p : {"", "C:", "C:x", "Fonts\\a", "1:\\x"})
        EXPECT_FALSE(IsAbsoluteWinPath(p)) << p;
}

}  // namespace
}  // namespace platform::io
