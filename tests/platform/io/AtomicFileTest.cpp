#include "platform/io/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "TempDir.h"
#include "platform/io/Archive.h"
#include "tests/killpoints/KillPoints.h"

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

std::vector<std::string> Entries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A save killed at any moment leaves the old or the new file; what it left beside the file
// goes at the next save of that file.
TEST(AtomicFile, AKilledWriteLeavesTheOldFileAndItsLeftoverGoesAtTheNextWrite) {
    TempDir dir;
    const std::string before(100000, 'o'), after(300000, 'n');
    int leftovers = 0;
    const int changes = veltrano::testing::ForEachKillPoint(
        [&] {
            std::filesystem::remove_all(dir.Native("box"));
            dir.Write("box/doc.veltra", before);
        },
        [&] { WriteFileAtomically(dir.Win("box\\doc.veltra"), after); },
        [&](int n, bool finished) {
            const std::string now = dir.Read("box/doc.veltra");
            EXPECT_TRUE(now == before || now == after) << "killed before change " << n;
            if (finished) {
                EXPECT_EQ(now, after);
            }
            if (EntryCount(dir.Native("box")) > 1) ++leftovers;
            // A user's files of like names are no left-overs of this program.
            dir.Write("box/.doc.veltra.tmp", "user");
            dir.Write("box/doc.veltra.0badcafe.tmp", "user");
            dir.Write("box/.doc.veltra.0BADCAFE.tmp", "user");
            dir.Write("box/.other.veltra.0badcafe.tmp", "other");
            WriteFileAtomically(dir.Win("box\\doc.veltra"), "again");
            EXPECT_EQ(Entries(dir.Native("box")),
                      (std::vector<std::string>{".doc.veltra.0BADCAFE.tmp", ".doc.veltra.tmp",
                                                ".other.veltra.0badcafe.tmp", "doc.veltra",
                                                "doc.veltra.0badcafe.tmp"}))
                << "killed before change " << n;
        });
    EXPECT_GT(changes, 2);
    EXPECT_GT(leftovers, 0);  // the kills did leave temporary files to remove
}

// At start the program clears its own folders of every left-over of its own form, but not of
// a temporary file that a live writer (here: of this process) still holds.
TEST(AtomicFile, LeftoversOfAnyNameGoFromAFolderButALiveWritersStays) {
    TempDir dir;
    dir.Write("SettingsV5.db", "settings");
    dir.Write(".SettingsV5.db.0123abcd.tmp", "killed");
    dir.Write(".Paper.db.89abcdef.tmp", "killed");
    dir.Write(".Paper.db.89abcdef.tmp.keep", "user");
    dir.Write("notes.tmp", "user");
    AtomicWriter live(dir.Win("Log.db"));
    RemoveLeftoverTemporaryFiles(dir.Win());
    const std::vector<std::string> left = Entries(dir.Native());
    ASSERT_EQ(left.size(), 4u);
    EXPECT_TRUE(left[0].starts_with(".Log.db.")) << left[0];
    EXPECT_EQ(left[1], ".Paper.db.89abcdef.tmp.keep");
    EXPECT_EQ(left[2], "SettingsV5.db");
    EXPECT_EQ(left[3], "notes.tmp");
    live.GetFile().Write("x", 1);
    live.Commit();
    EXPECT_EQ(dir.Read("Log.db"), "x");
}

// Writers of one path at once (calls of the command line into one folder): each one's
// clean-up of left-overs leaves the others' live temporary files alone, so every write ends
// with a whole file and nothing is left beside it.
TEST(AtomicFile, WritersOfOnePathAtOnceEachEndWithAWholeFile) {
    TempDir dir;
    constexpr int kWriters = 8, kWrites = 150;
    std::vector<std::string> failures(kWriters);
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w)
        writers.emplace_back([&, w] {
            const std::string bytes(4096 + w, static_cast<char>('a' + w));
            for (int i = 0; i < kWrites && failures[w].empty(); ++i) {
                try {
                    WriteFileAtomically(dir.Win("out.dxf"), bytes);
                } catch (const FileException& e) {
                    failures[w] = e.what();
                }
            }
        });
    for (std::thread& t : writers) t.join();
    for (int w = 0; w < kWriters; ++w) EXPECT_EQ(failures[w], "") << "writer " << w;
    const std::string last = dir.Read("out.dxf");
    ASSERT_GE(last.size(), 4096u);
    EXPECT_EQ(last, std::string(last.size(), last[0]));
    EXPECT_EQ(last.size(), 4096u + static_cast<std::size_t>(last[0] - 'a'));
    EXPECT_EQ(EntryCount(dir.Native()), 1u);
}

}  // namespace
}  // namespace platform::io
