#include "platform/io/ProgramFolder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "TempDir.h"

namespace platform::io {
namespace {

using testing::TempDir;

// An install layout: <prefix>/bin/veltrano and <prefix>/share/veltrano/...
class ProgramFolderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir_.Write("prefix/bin/veltrano", "");
        dir_.Write("prefix/share/veltrano/Fonts/laser.font", "installed font");
        dir_.Write("prefix/share/veltrano/SettingsV5.db", "installed settings");
        dir_.Write(std::string("prefix/share/veltrano/") + kRuntimeMarker, "marker");
        ::chmod(dir_.Native("prefix/share/veltrano/SettingsV5.db").c_str(), 0444);
        in_.exePath = dir_.Native("prefix/bin/veltrano");
        in_.home = dir_.Native("home");
    }
    TempDir dir_;
    ProgramFolderInputs in_;
};

TEST_F(ProgramFolderTest, VeltranoHomeWins) {
    dir_.Write(std::string("prefix/bin/") + kRuntimeMarker, "");
    in_.veltranoHome = dir_.Native("vh");
    EXPECT_EQ(ProgramFolder(in_), dir_.Win("vh") + "\\");
    in_.veltranoHome = dir_.Native("vh") + "/";
    EXPECT_EQ(ProgramFolder(in_), dir_.Win("vh") + "\\");
}

TEST_F(ProgramFolderTest, ExecutableFolderWithTheRuntimeTree) {
    dir_.Write(std::string("prefix/bin/") + kRuntimeMarker, "");
    EXPECT_EQ(ProgramFolder(in_), dir_.Win("prefix\\bin") + "\\");
}

TEST_F(ProgramFolderTest, ReadOnlyExecutableFolderFallsBackToDataHome) {
    if (::geteuid() == 0) GTEST_SKIP() << "root can write to every folder";
    dir_.Write(std::string("prefix/bin/") + kRuntimeMarker, "");
    ::chmod(dir_.Native("prefix/bin").c_str(), 0555);
    EXPECT_EQ(ProgramFolder(in_), dir_.Win("home\\.local\\share\\veltrano") + "\\");
    ::chmod(dir_.Native("prefix/bin").c_str(), 0755);
}

TEST_F(ProgramFolderTest, DataHomeIsSeededWithoutOverwriting) {
    in_.xdgDataHome = dir_.Native("xdg");
    dir_.Write("xdg/veltrano/Fonts/laser.font", "user's own font");

    EXPECT_EQ(ProgramFolder(in_), dir_.Win("xdg\\veltrano") + "\\");
    EXPECT_EQ(dir_.Read("xdg/veltrano/Fonts/laser.font"), "user's own font");
    EXPECT_EQ(dir_.Read("xdg/veltrano/SettingsV5.db"), "installed settings");
    EXPECT_EQ(dir_.Read(std::string("xdg/veltrano/") + kRuntimeMarker), "marker");
    struct stat st {};
    ASSERT_EQ(::stat(dir_.Native("xdg/veltrano/SettingsV5.db").c_str(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IWUSR);  // the programs rewrite their settings

    // Seeded once: a later start leaves the user's changes and deletions alone.
    ::unlink(dir_.Native("xdg/veltrano/SettingsV5.db").c_str());
    ProgramFolder(in_);
    EXPECT_FALSE(std::filesystem::exists(dir_.Native("xdg/veltrano/SettingsV5.db")));
}

TEST_F(ProgramFolderTest, DefaultDataHomeUnderHome) {
    in_.xdgDataHome = "relative/ignored";
    EXPECT_EQ(ProgramFolder(in_), dir_.Win("home\\.local\\share\\veltrano") + "\\");
    EXPECT_EQ(dir_.Read("home/.local/share/veltrano/Fonts/laser.font"), "installed font");
}

}  // namespace
}  // namespace platform::io
