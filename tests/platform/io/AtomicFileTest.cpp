#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "TempDir.h"
#include "platform/io/Archive.h"

namespace platform::io {
namespace {

using testing::TempDir;

std::size_t EntryCount(const std::string& folder) {
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

TEST(AtomicFile, ReplacesWholeAndLeavesNoTemporaryFile) {
    TempDir dir;
    dir.Write("doc.veltra", "old old old");
    ::chmod(dir.Native("doc.veltra").c_str(), 0640);
    WriteFileAtomically(dir.Win("doc.veltra"), "new");
    EXPECT_EQ(dir.Read("doc.veltra"), "new");
    EXPECT_EQ(EntryCount(dir.Native()), 1u);
    struct stat st {};
    ::stat(dir.Native("doc.veltra").c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);  // the replacement keeps the permissions

    WriteFileAtomically(dir.Win("fresh.db"), "");
    EXPECT_EQ(dir.Read("fresh.db"), "");
}

TEST(AtomicFile, OldFileSurvivesAFailedWrite) {
    TempDir dir;
    dir.Write("SettingsV5.db", "good settings");
    try {
        AtomicWriter writer(dir.Win("SettingsV5.db"));
        Archive ar(writer.GetFile(), Archive::Mode::Store);
        ar << std::int32_t{5} << "half";
        throw std::runtime_error("writer failed half way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(dir.Read("SettingsV5.db"), "good settings");
    EXPECT_EQ(EntryCount(dir.Native()), 1u);

    {
        AtomicWriter writer(dir.Win("SettingsV5.db"));
        Archive ar(writer.GetFile(), Archive::Mode::Store);
        ar << std::int32_t{5};
        ar.Close();
        writer.Commit();
    }
    EXPECT_EQ(dir.Read("SettingsV5.db"), std::string("\x05\0\0\0", 4));
}

TEST(AtomicFile, RefusedTargets) {
    TempDir dir;
    dir.Write("ro.db", "read only");
    ::chmod(dir.Native("ro.db").c_str(), 0444);
    const auto causeOf = [](const std::string& path) {
        try {
            WriteFileAtomically(path, "x");
        } catch (const FileException& e) {
            EXPECT_EQ(e.fileName, path);
            return e.cause;
        }
        return FileCause::None;
    };
    EXPECT_EQ(causeOf(dir.Win("nofolder\\a.db")), FileCause::PathNotFound);
    EXPECT_EQ(causeOf(dir.Win("ro.db")), FileCause::AccessDenied);
    EXPECT_EQ(causeOf(dir.Win()), FileCause::AccessDenied);
    EXPECT_EQ(dir.Read("ro.db"), "read only");
}

TEST(AtomicFile, CopyFile) {
    TempDir dir;
    const std::string big(200000, 'b');
    dir.Write("src.bmp", big);
    dir.Write("dst.bmp", "old");

    FileException e;
    EXPECT_FALSE(CopyFile(dir.Win("src.bmp"), dir.Win("dst.bmp"), false, &e));
    EXPECT_EQ(e.osError, EEXIST);
    EXPECT_EQ(dir.Read("dst.bmp"), "old");

    EXPECT_TRUE(CopyFile(dir.Win("src.bmp"), dir.Win("dst.bmp"), true));
    EXPECT_EQ(dir.Read("dst.bmp"), big);
    EXPECT_TRUE(CopyFile(dir.Win("src.bmp"), dir.Win("new.bmp"), false));
    EXPECT_EQ(dir.Read("new.bmp"), big);

    EXPECT_FALSE(CopyFile(dir.Win("none.bmp"), dir.Win("x.bmp"), true, &e));
    EXPECT_EQ(e.cause, FileCause::FileNotFound);
    EXPECT_FALSE(std::filesystem::exists(dir.Native("x.bmp")));
    EXPECT_EQ(EntryCount(dir.Native()), 3u);
}

}  // namespace
}  // namespace platform::io
