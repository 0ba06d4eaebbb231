#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "layout/BuiltInSheets.h"
#include "layout/SheetList.h"
#include "platform/io/FixedRecordFile.h"
#include "tests/killpoints/KillPoints.h"
#include "tests/layout/TempFolder.h"

using namespace layout;
using layouttest::ReadBytes;
using layouttest::TempFolder;
using layouttest::WriteBytes;

namespace {

std::string Hex3(double v) {
    unsigned char b[3];
    platform::io::WriteDecimalBE3(b, v);
    char out[9];
    std::snprintf(out, sizeof out, "%02X %02X %02X", b[0], b[1], b[2]);
    return out;
}

std::string Record(const std::string& name, std::array<double, 6> sizes) {
    return EncodeSheetRecord(name, sizes);
}

std::vector<std::string> Names(const SheetList& list) {
    std::vector<std::string> out;
    for (const CSheet& s : list.Listed()) out.push_back(s.shownName);
    return out;
}

}  // namespace

TEST(DecimalBE3, WritesHundredthsWithCarryAndNeverWraps) {
    struct Case {
        double value;
        const char* bytes;
    } cases[] = {
        {1000.0, "03 E8 00"},   {700.55, "02 BC 37"},  {12.5, "00 0C 32"},
        {1020.5, "03 FC 32"},   {5.0, "00 05 00"},     {2.675, "00 02 44"},  // rounded as typed
        {12.999, "00 0D 00"},                                                // carried, not 12.00
        {255.999, "01 00 00"},                          // carried into the high byte
        {65535.99, "FF FF 63"}, {70000.0, "FF FF 63"},  // the largest value, not 4464.00
        {-3.0, "00 00 00"},
    };
    for (const Case& c : cases) EXPECT_EQ(Hex3(c.value), c.bytes) << c.value;
    EXPECT_TRUE(platform::io::FitsDecimalBE3(65535.99));
    EXPECT_FALSE(platform::io::FitsDecimalBE3(65536.0));
    EXPECT_FALSE(platform::io::FitsDecimalBE3(-0.01));
}

TEST(DecimalBE3, ReadsForeignBytesAsTheyStand) {
    const unsigned char big[3] = {0x00, 0x01, 0xFF};  // a hundredths byte above 99
    EXPECT_DOUBLE_EQ(platform::io::ReadDecimalBE3(big), 1 + 2.55);
    const unsigned char b1[3] = {0x02, 0xBC, 0x37};
    EXPECT_DOUBLE_EQ(platform::io::ReadDecimalBE3(b1), 700.55);
}

TEST(SheetFiles, PlusAppendsTheExactRecordAndListsIt) {
    TempFolder tmp;
    WriteBytes(tmp.File(kUserSheetFile), "");
    SheetList list;
    list.Read(tmp.Folder());
    ASSERT_TRUE(list.Save(tmp.Folder(), -1, "B1", {1000, 700.55, 12.5, 5, 5, 5}));

    std::string expected = "B1" + std::string(48, ' ');
    expected +=
        std::string("\x03\xE8\x00\x02\xBC\x37\x00\x0C\x32\x00\x05\x00\x00\x05\x00\x00\x05\x00", 18);
    expected += std::string(188, '\0');
    EXPECT_EQ(ReadBytes(tmp.File(kUserSheetFile)), expected);
    list.Read(tmp.Folder());
    ASSERT_EQ(list.Listed().size(), 1u);
    EXPECT_EQ(list.Listed()[0].name, "B1");
    EXPECT_DOUBLE_EQ(list.Listed()[0].sizes[1], 700.55);
}

TEST(SheetFiles, ListRules) {
    TempFolder tmp;
    // A user file of 300 bytes holds one record; the rest is ignored.
    WriteBytes(tmp.File(kUserSheetFile),
               Record("A4", {210, 297, 5, 5, 5, 5}) + std::string(44, 'x'));
    WriteBytes(tmp.File(kDefaultSheetFile), Record("b2", {500, 700, 0, 0, 0, 0}) +
                                                Record("A4", {211, 298, 0, 0, 0, 0}) +
                                                Record("a3", {297, 420, 0, 0, 0, 0}));
    SheetList list;
    list.Read(tmp.Folder());
    // Sorted without regard to case; the clashing built-in A4 is marked in the list only.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a3", "A4", "A4Default", "b2"}));
    EXPECT_EQ(list.Listed()[2].name, "A4");
    EXPECT_EQ(list.Listed()[2].userFlag, 0);

    // A user a4 leaves a built-in A4 unmarked: the comparison heeds case.
    WriteBytes(tmp.File(kUserSheetFile), Record("a4", {210, 297, 5, 5, 5, 5}));
    list.Read(tmp.Folder());
    // Equal names without regard to case stay in reading order: the user's sheets first.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a3", "a4", "A4", "b2"}));

    // No user file: the built-in sheets only.
    std::filesystem::remove(tmp.File(kUserSheetFile));
    list.Read(tmp.Folder());
    EXPECT_EQ(list.Listed().size(), 3u);
    // ... and "+" creates no file.
    EXPECT_FALSE(list.Save(tmp.Folder(), -1, "New", {1, 1, 1, 1, 1, 1}));
    EXPECT_FALSE(std::filesystem::exists(tmp.File(kUserSheetFile)));
}

// A built-in sheet is never rewritten: "+" on one saves the user's sheet of its own name, which
// is rewritten when the user has one and appended otherwise.
TEST(SheetFiles, SavingABuiltInSheetWritesTheUsersSheet) {
    TempFolder tmp;
    WriteBytes(tmp.File(kUserSheetFile), Record("A4", {210, 297, 5, 5, 5, 5}));
    const std::string defaults =
        Record("A4", {211, 298, 0, 0, 0, 0}) + Record("B1", {1000, 700, 12, 5, 5, 5});
    WriteBytes(tmp.File(kDefaultSheetFile), defaults);
    SheetList list;
    list.Read(tmp.Folder());
    ASSERT_EQ(Names(list), (std::vector<std::string>{"A4", "A4Default", "B1"}));
    // The built-in A4, shown as A4Default: the user's A4 takes the sizes.
    ASSERT_TRUE(list.Save(tmp.Folder(), 1, "A4Default", {212, 299, 1, 2, 3, 4}));
    EXPECT_EQ(ReadBytes(tmp.File(kUserSheetFile)), Record("A4", {212, 299, 1, 2, 3, 4}));
    // The built-in B1, which the user has not: a user B1 is appended and the built-in one is
    // listed beside it as B1Default.
    ASSERT_TRUE(list.Save(tmp.Folder(), 2, "B1", {1020, 720, 10, 5, 5, 5}));
    EXPECT_EQ(ReadBytes(tmp.File(kUserSheetFile)),
              Record("A4", {212, 299, 1, 2, 3, 4}) + Record("B1", {1020, 720, 10, 5, 5, 5}));
    EXPECT_EQ(ReadBytes(tmp.File(kDefaultSheetFile)), defaults);
    list.Read(tmp.Folder());
    EXPECT_EQ(Names(list), (std::vector<std::string>{"A4", "A4Default", "B1", "B1Default"}));
    // A name of 60 characters is stored cut to 50.
    ASSERT_TRUE(list.Save(tmp.Folder(), 0, std::string(60, 'n'), {1, 1, 1, 1, 1, 1}));
    list.Read(tmp.Folder());
    EXPECT_EQ(list.Listed().back().name, std::string(50, 'n'));
    EXPECT_EQ(ReadBytes(tmp.File(kDefaultSheetFile)), defaults);
}

TEST(SheetFiles, MinusShiftsTheLaterRecords) {
    TempFolder tmp;
    const std::string a = Record("A", {1, 1, 1, 1, 1, 1}), b = Record("B", {2, 2, 2, 2, 2, 2}),
                      c = Record("C", {3, 3, 3, 3, 3, 3});
    WriteBytes(tmp.File(kUserSheetFile), a + b + c);
    SheetList list;
    list.Read(tmp.Folder());
    ASSERT_TRUE(list.Delete(tmp.Folder(), 0));
    EXPECT_EQ(ReadBytes(tmp.File(kUserSheetFile)), b + c);
    // A file cut short of the listed record changes nothing.
    list.Read(tmp.Folder());
    WriteBytes(tmp.File(kUserSheetFile), b);
    EXPECT_FALSE(list.Delete(tmp.Folder(), 1));
    EXPECT_EQ(ReadBytes(tmp.File(kUserSheetFile)), b);
}

// The shipped built-in sheets are what the table makes, and read back whole.
TEST(SheetFiles, ShippedBuiltInSheets) {
    const char* source = std::getenv("VELTRANO_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    const std::string folder = std::string(source) + "/resources/runtime/Database/";
    EXPECT_EQ(ReadBytes(folder + kDefaultSheetFile), BuiltInSheetFile());
    SheetList list;
    list.Read(folder);
    ASSERT_GE(list.Listed().size(), 5u);
    for (const CSheet& s : list.Listed()) {
        EXPECT_EQ(s.userFlag, 0);
        EXPECT_GT(s.sizes[0], 0) << s.name;
    }
}

// "-" is killed at every change it makes to the file: the next read finds the list as it was
// or with just that sheet gone, never another sheet missing.
TEST(SheetFiles, MinusKilledAtAnyMomentLeavesTheOldOrTheNewList) {
    TempFolder tmp;
    std::string all, rest;
    for (int i = 1; i <= 5; ++i) {
        const std::string r = Record("N" + std::to_string(i), {1.0 * i, 1, 1, 1, 1, 1});
        all += r;
        if (i != 1) rest += r;
    }
    int old = 0, deleted = 0;
    const int changes = veltrano::testing::ForEachKillPoint(
        [&] { WriteBytes(tmp.File(kUserSheetFile), all); },
        [&] {
            SheetList list;
            list.Read(tmp.Folder());
            list.Delete(tmp.Folder(), 0);
        },
        [&](int n, bool finished) {
            const std::string now = ReadBytes(tmp.File(kUserSheetFile));
            EXPECT_TRUE(now == all || now == rest) << "killed before change " << n;
            if (finished) {
                EXPECT_EQ(now, rest);
            }
            (now == all ? old : deleted)++;
        });
    EXPECT_GT(changes, 0);
    EXPECT_GT(old, 0);
    EXPECT_GT(deleted, 0);
}
