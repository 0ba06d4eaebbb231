// The packed price-list backup: the packing rules, round trips, and restores that refuse a
// damaged file before any list is touched.
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "costing/PriceBackup.h"
#include "platform/io/AtomicFile.h"
#include "tests/costing/TempFolder.h"
#include "tests/killpoints/KillPoints.h"

using namespace costing;
using namespace costingtest;

namespace {

std::string B(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s += static_cast<char>(b);
    return s;
}

TEST(BackupPacking, WorkedExamplesAndRuns) {
    const std::string image = B({0, 4, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0});
    const std::string packed = PackImage(image);
    EXPECT_EQ(packed, B({0, 0, 0, 12, 4, 1, 0, 4, 2, 1, 0, 4, 0, 2, 2, 6, 0, 0x1C, 0, 0}));
    EXPECT_EQ(UnpackBackup(packed), image);

    // 300 equal bytes: 256 and 44.
    const std::string run = PackImage(std::string(300, 'v'));
    EXPECT_EQ(run.substr(4), B({2, 0xFF, 'v', 2, 0x2B, 'v', 0x1C, 0}));
    // A lone last byte is a literal of one; a full multiple of 4 still gets four zeros.
    EXPECT_EQ(PackImage(B({0, 0, 0, 0x41})), B({0, 0, 0, 4, 2, 2, 0, 4, 0, 0x41, 0x1C, 0}));
    const std::string pad = PackImage(B({1, 2, 3, 4, 5}));
    EXPECT_EQ(pad.substr(4), B({4, 4, 1, 2, 3, 4, 5, 0x1C, 0, 0, 0, 0}));
}

TEST(BackupPacking, PackThenUnpackIsTheIdentity) {
    std::mt19937 random(35);
    for (int round = 0; round < 200; ++round) {
        const std::size_t size = random() % 3000;
        const int alphabet = 1 + static_cast<int>(random() % 4);  // few values: many runs
        std::string image(size, '\0');
        for (char& c : image)
            c = static_cast<char>(random() % 3 == 0 ? random() % 256 : random() % alphabet);
        const std::string packed = PackImage(image);
        EXPECT_EQ(packed.size() % 4, 0u);
        const std::size_t end = packed.find_last_not_of('\0');
        ASSERT_NE(end, std::string::npos);
        EXPECT_EQ(static_cast<unsigned char>(packed[end]), 0x1C);
        EXPECT_GE(packed.size() - end - 1, 1u);
        EXPECT_LE(packed.size() - end - 1, 4u);
        ASSERT_EQ(UnpackBackup(packed), image) << "round " << round;
    }
}

TEST(BackupPacking, DamagedFilesAreRefused) {
    const std::string good = PackImage(std::string(40, 'a') + "xyz");
    struct Case {
        const char* name;
        std::string file;
    } cases[] = {
        {"shorter than the header", B({0, 0, 1})},
        {"cut inside a token", good.substr(0, 6)},
        {"fewer bytes than the header says", B({0, 0, 0, 50, 2, 9, 'a', 0x1C})},
        {"more bytes than the header says", B({0, 0, 0, 5, 2, 9, 'a', 0x1C})},
        {"literal past the end of the file", B({0, 0, 0, 5, 4, 4, 'a', 'b'})},
        {"a length no file can give", B({0xFF, 0xFF, 0xFF, 0xFF, 2, 0xFF, 0, 0x1C})},
    };
    for (const Case& c : cases) EXPECT_FALSE(UnpackBackup(c.file)) << c.name;

    EXPECT_FALSE(SplitImage(B({0, 3, 0, 0, 0, 0})));                       // N = 3
    EXPECT_FALSE(SplitImage(BuildImage({"a", "b", "c", "d"}) + "extra"));  // lengths too short
    std::string overlong = BuildImage({"a", "b", "c", "d"});
    overlong[5] = 9;  // the first length claims more than the image holds
    EXPECT_FALSE(SplitImage(overlong));
    EXPECT_EQ(SplitImage(BuildImage({"a", "", "c", "dd", "eee"})),
              (std::vector<std::string>{"a", "", "c", "dd", "eee"}));
}

TEST(BackupPacking, DefaultName) {
    platform::LocalTime t;
    t.year = 2026;
    t.month = 3;
    t.day = 7;
    EXPECT_EQ(DefaultBackupName(t), "veltrano_pricelist_2026-03-07.dat");
}

class BackupFiles : public ::testing::Test {
  protected:
    void WriteLists(const std::string& tag, bool reserve) {
        const std::string bodies[] = {std::string(1024, 'P') + tag, std::string(512, ' ') + tag, "",
                                      std::string(512, '\0') + tag, std::string(256, 'R') + tag};
        for (int i = 0; i < 5; ++i) {
            if (i == 4 && !reserve) {
                std::filesystem::remove(db_.File(kBackupFiles[i]));
                continue;
            }
            WriteBytes(db_.File(kBackupFiles[i]), bodies[i]);
        }
    }
    std::vector<std::string> Lists() const {
        std::vector<std::string> all;
        for (const char* name : kBackupFiles)
            all.push_back(std::filesystem::exists(db_.File(name)) ? ReadBytes(db_.File(name))
                                                                  : std::string("(none)"));
        return all;
    }

    TempFolder db_;
    TempFolder out_;
};

TEST_F(BackupFiles, BackupAndRestoreFiveAndFourLists) {
    WriteLists("old", true);
    WriteBytes(db_.File("CollectBox.db"), "boxes");
    const std::vector<std::string> saved = Lists();
    ASSERT_EQ(BackupPriceLists(db_.Folder(), out_.File("five.dat")), BackupResult::Written);

    WriteLists("new", true);
    int count = 0;
    ASSERT_EQ(RestorePriceLists(db_.Folder(), out_.File("five.dat"), &count),
              RestoreResult::Restored);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(Lists(), saved);
    EXPECT_EQ(ReadBytes(db_.File("CollectBox.db")), "boxes");  // never part of a backup

    // Without "Reserve.db" the backup holds four files, and restoring it leaves the reserves.
    WriteLists("four", false);
    ASSERT_EQ(BackupPriceLists(db_.Folder(), out_.File("four.dat")), BackupResult::Written);
    const auto image = UnpackBackup(ReadBytes(out_.File("four.dat")));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->substr(0, 2), B({0, 4}));
    const std::vector<std::string> four = Lists();
    WriteLists("later", true);
    const std::string reserves = ReadBytes(db_.File("Reserve.db"));
    ASSERT_EQ(RestorePriceLists(db_.Folder(), out_.File("four.dat"), &count),
              RestoreResult::Restored);
    EXPECT_EQ(count, 4);
    std::vector<std::string> expected = four;
    expected[4] = reserves;
    EXPECT_EQ(Lists(), expected);
}

TEST_F(BackupFiles, ADamagedBackupTouchesNoList) {
    WriteLists("old", true);
    ASSERT_EQ(BackupPriceLists(db_.Folder(), out_.File("good.dat")), BackupResult::Written);
    const std::string good = ReadBytes(out_.File("good.dat"));
    WriteLists("current", true);
    const std::vector<std::string> current = Lists();

    std::string corrupt = good;
    corrupt[5] = static_cast<char>(corrupt[5] ^ 0x40);  // a token count changed: wrong length
    std::string badCount = PackImage(B({0, 6}) + std::string(24, '\0'));
    std::string overlong = good.substr(0, good.find_last_not_of('\0'));  // without the end
    overlong += B({4, 2, 'x', 'y', 'z', 0x1C, 0, 0});
    const struct {
        const char* name;
        std::string file;
        RestoreResult result;
    } cases[] = {
        {"corrupt", corrupt, RestoreResult::Damaged},
        {"short", good.substr(0, good.size() / 2), RestoreResult::Damaged},
        {"overlong", overlong, RestoreResult::Damaged},
        {"six files", badCount, RestoreResult::Damaged},
        {"empty", "", RestoreResult::Damaged},
    };
    for (const auto& c : cases) {
        WriteBytes(out_.File("bad.dat"), c.file);
        EXPECT_EQ(RestorePriceLists(db_.Folder(), out_.File("bad.dat")), c.result) << c.name;
        EXPECT_EQ(Lists(), current) << c.name;
    }
    EXPECT_EQ(RestorePriceLists(db_.Folder(), out_.File("missing.dat")), RestoreResult::Unreadable);
    EXPECT_EQ(Lists(), current);
    // Nothing but the lists is left in the folder: no temporary file stays behind.
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(db_.Folder()))
        ++files;
    EXPECT_EQ(files, 5u);
}

TEST_F(BackupFiles, ABackupNeedsTheFourLists) {
    WriteLists("x", true);
    std::filesystem::remove(db_.File("Foil.db"));
    EXPECT_EQ(BackupPriceLists(db_.Folder(), out_.File("b.dat")), BackupResult::ListMissing);
    EXPECT_FALSE(std::filesystem::exists(out_.File("b.dat")));
    WriteLists("x", true);
    EXPECT_EQ(BackupPriceLists(db_.Folder(), out_.File("no/such/folder.dat")),
              BackupResult::WriteFailed);
}

// A restore killed at any moment, then the next start: every list is from the backup, or every
// list is as it was, and nothing of the restore is left in the folder.
TEST_F(BackupFiles, ARestoreKilledAtAnyMomentIsFinishedOrRolledBackAtTheNextStart) {
    WriteLists("backup", true);
    ASSERT_EQ(BackupPriceLists(db_.Folder(), out_.File("b.dat")), BackupResult::Written);
    const std::vector<std::string> backup = Lists();
    WriteLists("before", true);
    const std::vector<std::string> before = Lists();
    int rolledBack = 0, finished = 0;
    const int changes = veltrano::testing::ForEachKillPoint(
        [&] {
            for (const auto& e : std::filesystem::directory_iterator(db_.Folder()))
                std::filesystem::remove(e.path());
            WriteLists("before", true);
        },
        [&] { RestorePriceLists(db_.Folder(), out_.File("b.dat")); },
        [&](int n, bool done) {
            const RestoreSettlement settled = FinishPriceListRestore(db_.Folder());
            EXPECT_TRUE(settled.done) << "killed before change " << n;
            EXPECT_EQ(settled.outcome, RestoreSettlement::Outcome::Settled)
                << "killed before change " << n;
            platform::io::RemoveLeftoverTemporaryFiles(db_.Folder());
            const std::vector<std::string> now = Lists();
            EXPECT_TRUE(now == before || now == backup) << "killed before change " << n;
            if (done) {
                EXPECT_EQ(now, backup);
            }
            (now == before ? rolledBack : finished)++;
            std::size_t files = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(db_.Folder()))
                ++files;
            EXPECT_EQ(files, 5u) << "killed before change " << n;
        });
    EXPECT_GT(changes, 5);
    EXPECT_GT(rolledBack, 0);
    EXPECT_GT(finished, 1);
}

// A restore that its journal alone cannot settle: a journal's name that holds no file (a
// folder, a pipe) rolls it back, a journal that will not be read finishes it with the lists
// written aside for it, and a list that cannot be replaced leaves the lists as far as the
// restore got. Each outcome names its file, nothing of the restore is left, and the next
// restore works.
TEST_F(BackupFiles, WhatTheJournalCannotSettleIsSettledAndNamed) {
    WriteLists("backup", true);
    ASSERT_EQ(BackupPriceLists(db_.Folder(), out_.File("b.dat")), BackupResult::Written);
    const std::vector<std::string> backup = Lists();
    WriteLists("before", true);
    const std::vector<std::string> before = Lists();
    using Outcome = RestoreSettlement::Outcome;
    const std::string journal = db_.File("PriceListRestore.db");
    const std::string names = "Paper.db\r\nPrint.db\r\n";
    const struct {
        const char* name;
        std::function<void()> make;
        Outcome outcome;
        std::string file;
        std::string paper, print;  // the two lists afterwards
    } cases[] = {
        {"a folder", [&] { std::filesystem::create_directory(journal); }, Outcome::RolledBack,
         journal, before[0], before[1]},
        {"a pipe", [&] { ASSERT_EQ(::mkfifo(journal.c_str(), 0600), 0); }, Outcome::RolledBack,
         journal, before[0], before[1]},
        {"mode 000",
         [&] {
             WriteBytes(journal, names);
             ::chmod(journal.c_str(), 0);
         },
         Outcome::Finished, journal, "staged paper", "staged print"},
        {"a list that is a folder",
         [&] {
             WriteBytes(journal, names);
             std::filesystem::remove(db_.File("Print.db"));
             std::filesystem::create_directory(db_.File("Print.db"));
             WriteBytes(db_.File("Print.db/kept"), "kept");
         },
         Outcome::LeftAsTheyAre, db_.File("Print.db"), "staged paper", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.outcome == Outcome::Finished && ::geteuid() == 0) continue;  // root reads mode 000
        for (const auto& e : std::filesystem::directory_iterator(db_.Folder()))
            std::filesystem::remove_all(e.path());
        WriteLists("before", true);
        WriteBytes(db_.File(".Paper.db.restore"), "staged paper");
        WriteBytes(db_.File(".Print.db.restore"), "staged print");
        c.make();

        const RestoreSettlement settled = FinishPriceListRestore(db_.Folder());
        EXPECT_EQ(settled.outcome, c.outcome);
        EXPECT_EQ(settled.file, c.file);
        EXPECT_TRUE(settled.done);
        EXPECT_EQ(ReadBytes(db_.File("Paper.db")), c.paper);
        if (!c.print.empty()) {
            EXPECT_EQ(ReadBytes(db_.File("Print.db")), c.print);
        }
        EXPECT_EQ(ReadBytes(db_.File("Foil.db")), before[2]);
        EXPECT_FALSE(std::filesystem::exists(journal));
        EXPECT_FALSE(std::filesystem::exists(db_.File(".Paper.db.restore")));
        EXPECT_FALSE(std::filesystem::exists(db_.File(".Print.db.restore")));

        // The user mends what stood in the way; the next restore works.
        if (std::filesystem::is_directory(db_.File("Print.db"))) {
            EXPECT_EQ(ReadBytes(db_.File("Print.db/kept")), "kept");
            std::filesystem::remove_all(db_.File("Print.db"));
        }
        EXPECT_EQ(RestorePriceLists(db_.Folder(), out_.File("b.dat")), RestoreResult::Restored);
        EXPECT_EQ(Lists(), backup);
    }
}

// What stands under the journal's or a staged list's name and cannot be removed (a folder with
// files in it) is renamed beside it with all it holds; when no name is free it stays, is named
// as blocking at every settling, and a restore is refused before anything is written.
TEST_F(BackupFiles, WhatStandsInARestoresWayIsSetAsideOrNamedEveryTime) {
    WriteLists("backup", true);
    ASSERT_EQ(BackupPriceLists(db_.Folder(), out_.File("b.dat")), BackupResult::Written);
    const std::vector<std::string> backup = Lists();
    WriteLists("before", true);
    const std::vector<std::string> before = Lists();
    const std::string journal = db_.File("PriceListRestore.db");
    const std::string staged = db_.File(".Print.db.restore");
    for (const std::string& name : {journal, staged}) {
        std::filesystem::create_directory(name);
        WriteBytes(name + "/kept", "the user's");
    }
    // One name of each run is taken already: the next is used.
    std::filesystem::create_directory(db_.File("Print.db.restore.kept"));
    const RestoreSettlement settled = FinishPriceListRestore(db_.Folder());
    EXPECT_TRUE(settled.done);
    ASSERT_EQ(settled.setAside.size(), 2u);
    EXPECT_EQ(settled.setAside[0].from, journal);
    EXPECT_EQ(settled.setAside[0].to, db_.File("PriceListRestore.db.kept"));
    EXPECT_EQ(settled.setAside[1].from, staged);
    EXPECT_EQ(settled.setAside[1].to, db_.File("Print.db.restore.kept2"));
    EXPECT_EQ(ReadBytes(db_.File("PriceListRestore.db.kept/kept")), "the user's");
    EXPECT_EQ(ReadBytes(db_.File("Print.db.restore.kept2/kept")), "the user's");
    EXPECT_EQ(Lists(), before);
    EXPECT_EQ(SetAsideText(settled.setAside[0], 0),
              "The folder \"" + journal +
                  "\" stood in the way of restoring the price lists from a backup. It has been "
                  "moved with all it holds to \"" +
                  db_.File("PriceListRestore.db.kept") + "\".");

    // Every name taken: it stays and blocks every restore, said each time.
    std::filesystem::create_directory(staged);
    WriteBytes(staged + "/kept", "the user's");
    for (int n = 2; n <= kMostKeptNames; ++n)
        std::filesystem::create_directory(db_.File("Print.db.restore.kept" + std::to_string(n)));
    for (int time = 0; time < 2; ++time) {
        RestoreSettlement first;
        EXPECT_EQ(RestorePriceLists(db_.Folder(), out_.File("b.dat"), nullptr, &first),
                  RestoreResult::Blocked);
        EXPECT_FALSE(first.done);
        EXPECT_EQ(first.blocked, std::vector<std::string>{staged});
        EXPECT_EQ(Lists(), before);
        EXPECT_EQ(ReadBytes(staged + "/kept"), "the user's");
    }
    EXPECT_NE(BlockedText(staged, 1).find(staged), std::string::npos);

    std::filesystem::remove_all(db_.File("Print.db.restore.kept5"));
    EXPECT_EQ(RestorePriceLists(db_.Folder(), out_.File("b.dat")), RestoreResult::Restored);
    EXPECT_EQ(Lists(), backup);
    EXPECT_EQ(ReadBytes(db_.File("Print.db.restore.kept5/kept")), "the user's");
}

}  // namespace
