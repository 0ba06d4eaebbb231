/*
 * Pins down the string helpers on UTF-8 text: cutting and padding by character, trimming,
 * replacing, splitting paths, and comparing without regard to case. Each test passes literals to
 * free functions and compares what they return, so the tests share no state and need no order.
 * Polish letters take two bytes each here, so a helper that counted bytes or folded only ASCII
 * would give a different answer.
 */
#include "platform/text/Strings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace platform::text {
namespace {

TEST(Strings, CutsCountCharactersNotBytes) {
    const std::string s = "ąbćdę";  // 5 characters, 8 bytes
    EXPECT_EQ(CharCount(s), 5u);
    EXPECT_EQ(LeftChars(s, 2), "ąb");
    // Counts and starts past the end are clamped: 9 of 5 characters is the whole string, and a
    // start at 7 gives an empty one.
    EXPECT_EQ(LeftChars(s, 9), s);
    EXPECT_EQ(MidChars(s, 1, 2), "bć");
    EXPECT_EQ(MidChars(s, 3), "dę");
    EXPECT_EQ(MidChars(s, 7), "");
    EXPECT_EQ(RightChars(s, 2), "dę");
    EXPECT_EQ(RightChars(s, 7), s);
    EXPECT_EQ(CutToChars(s, 0), "");
    // Two letters in four bytes: padding measured in bytes would add nothing.
    EXPECT_EQ(PadToChars("łą", 4), "łą  ");
    EXPECT_EQ(PadToChars("long", 2), "long");
}

TEST(Strings, TrimRightWs) {
    EXPECT_EQ(TrimRightWs("a b \t\r\n"), "a b");
    EXPECT_EQ(TrimRightWs(" \t"), "");
    EXPECT_EQ(TrimRightWs("  keep"), "  keep");
}

TEST(Strings, ReplaceAll) {
    struct Case {
        const char *s, *from, *to, *want;
    };
    const Case cases[] = {
        {"aaa", "aa", "b", "ba"},  // left to right, no overlap
        {"C:\\Pics\\a.bmp", "C:\\Pics\\", "IMPORTEDPICTURESPATH", "IMPORTEDPICTURESPATHa.bmp"},
        {"xAx", "a", "b", "xAx"},  // exact case
        {"abc", "", "z", "abc"},   // empty pattern replaces nothing
        {"ab", "a", "aa", "aab"},  // replacement not searched again
        {"", "a", "b", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ReplaceAll(c.s, c.from, c.to), c.want) << c.s;
}

TEST(Strings, PathPieces) {
    EXPECT_EQ(FolderOf("C:\\a\\b.txt"), "C:\\a\\");
    EXPECT_EQ(FolderOf("C:\\a\\"), "C:\\a\\");
    EXPECT_EQ(FolderOf("name.txt"), "");
    EXPECT_EQ(FolderOf("C:\\a/b\\c/d.txt"), "C:\\a/b\\c/");
    EXPECT_EQ(NameBeforeFirstDot("box.v2.veltra"), "box");
    EXPECT_EQ(NameBeforeFirstDot("box"), "box");
    // The name stops at the first dot and the extension starts after the last, so the "v2" of
    // "box.v2.DXF" belongs to neither.
    EXPECT_EQ(ExtAfterLastDot("box.v2.DXF"), "DXF");
    EXPECT_EQ(ExtAfterLastDot("box"), "");
    EXPECT_TRUE(StartsWith("Symbols\\x", "Symbols\\"));
    EXPECT_FALSE(StartsWith("symbols\\x", "Symbols\\"));
}

TEST(Strings, CaseInsensitiveCompareAndPrefix) {
    EXPECT_TRUE(StartsWithNoCase("E", "e"));
    EXPECT_TRUE(StartsWithNoCase("EB", "e"));
    EXPECT_FALSE(StartsWithNoCase("E", "EB"));
    EXPECT_TRUE(StartsWithNoCase("ŁÓDŹ", "łó"));
    EXPECT_TRUE(EqualsNoCase("Zażółć", "ZAŻÓŁĆ"));
    EXPECT_EQ(FoldCase("ĄĆĘŁŃÓŚŹŻ"), "ąćęłńóśźż");

    std::vector<std::string> items = {"0701 v2", "b", "ą", "0701 bottom+lid", "A", "z", "Ł", "l"};
    // Plain byte order would put "ą" and "Ł" after "z"; here they follow "A" and "l".
    std::sort(items.begin(), items.end(),
              [](const std::string& a, const std::string& b) { return CompareNoCase(a, b) < 0; });
    const std::vector<std::string> want = {
        "0701 bottom+lid", "0701 v2", "A", "ą", "b", "l", "Ł", "z"};
    EXPECT_EQ(items, want);
    EXPECT_LT(CompareNoCase("ab", "abc"), 0);
    EXPECT_EQ(CompareNoCase("", ""), 0);
}

}  // namespace
}  // namespace platform::text
