/*
 * Checks the rules for reading and writing profile entries, first on the store in memory and then
 * on the one kept in an INI file. The file tests write through one store and read through another
 * opened on the same path, so the values compared have passed through the disk. Other tests cover
 * merging between stores, a save that fails and the folders chosen from the environment.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/svc/IniProfileStore.h"
#include "platform/svc/MemoryProfileStore.h"
#include "platform/svc/XdgFolders.h"
#include "tests/platform/svc/TempFolder.h"

namespace platform::svc {
namespace {

using svctest::TempFolder;

TEST(ProfileStore, IntegersReadTheLeadingNumberOrFallBack) {
    MemoryProfileStore store;
    // 99 is the fallback, so it marks the texts that give no number. "12 mm" stops after 12, while
    // "99999999999" does not fit in an int and falls back instead of being clamped. The last row
    // is the smallest int and must still be read.
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"12", 12},  {" -7", -7}, {"+3", 3},           {"12 mm", 12},
                 {"abc", 99}, {"", 99},    {"99999999999", 99}, {"-2147483648", -2147483648}};
    for (const auto& c : cases) {
        store.WriteString("Settings", "Value", c.text);
        EXPECT_EQ(store.GetInt("Settings", "Value", 99), c.expected) << '"' << c.text << '"';
    }
    EXPECT_EQ(store.GetInt("Settings", "Missing", 5), 5);
    store.WriteInt("Settings", "Count", -42);
    // An integer is stored as its decimal text, so both kinds of getter can read it.
    EXPECT_EQ(store.GetString("Settings", "Count"), "-42");
}

TEST(ProfileStore, NamesIgnoreCaseAndRemoveDropsTheEntry) {
    MemoryProfileStore store;
    store.WriteString("Recent File List", "File1", "C:\\a.veltra");
    EXPECT_EQ(store.GetString("recent file list", "FILE1"), "C:\\a.veltra");
    store.Remove("RECENT FILE LIST", "file1");
    // A removed entry gives no value at all, which differs from an entry holding an empty string.
    EXPECT_FALSE(store.GetString("Recent File List", "File1"));
    store.Remove("No Such Section", "x");  // nothing to do
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(IniProfileStore, AwkwardNamesAndValuesSurviveAFreshRead) {
    TempFolder dir;
    const std::string path = dir / "sub/folder/profile.ini";  // folders are made on write
    // Most of these would upset a plain line format: line breaks, a leading ';' or '#', brackets,
    // blanks at the ends, or a backslash that looks like an escape. The NUL value needs its length
    // of 3, since a string built from the bare literal would stop after "a".
    const std::pair<std::string, std::string> values[] = {
        {"newline", "first\nsecond"},
        {"crlf", "a\r\nb"},
        {"equals", "a=b==c"},
        {"brackets", "[Section]"},
        {"comment", ";not a comment"},
        {"hash", "#not a comment"},
        {"backslash", "C:\\Program Files\\"},
        {"escape-like", "\\n is not a newline"},
        {"spaces", "  both ends  "},
        {"empty", ""},
        {"polish", "Zażółć gęślą jaźń"},
        {"nul", std::string("a\0b", 3)},
        {"perspective", "layout2|name=Toolbar;caption=;state=2099196;dir=1;layer=10|"},
    };
    {
        IniProfileStore store(path);
        for (const auto& [entry, value] : values) store.WriteString("Awkward", entry, value);
        // Names get the same treatment as values: the section holds '=', ']' and a line break, and
        // the entry has both brackets and '='.
        store.WriteString("Name=With]Odd\nChars", "[entry=name]", "value");
        store.WriteString("Other", "#entry", "1");
        EXPECT_TRUE(store.LastSaveOk());
    }
    // A new store has nothing in memory from the first one, so what it returns was read from the
    // file.
    IniProfileStore again(path);
    for (const auto& [entry, value] : values)
        EXPECT_EQ(again.GetString("Awkward", entry), value) << entry;
    EXPECT_EQ(again.GetString("Name=With]Odd\nChars", "[entry=name]"), "value");
    EXPECT_EQ(again.GetString("other", "#ENTRY"), "1");

    // One line per entry, and no temporary files left beside it.
    const std::string text = ReadFile(path);
    // The line break is stored as a backslash and an 'n', which keeps the entry on one line.
    EXPECT_NE(text.find("newline=first\\nsecond\n"), std::string::npos);
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(dir / "sub/folder")) ++files, (void)e;
    EXPECT_EQ(files, 1);
}

TEST(IniProfileStore, ReadsHandWrittenFilesAndMergesOtherWriters) {
    TempFolder dir;
    const std::string path = dir / "p.ini";
    // A comment, a line without '=' and an empty section must not stop the entries around them
    // from being read.
    std::ofstream(path) << "; settings\r\n[Print]\r\nMargin=5\r\nbroken line\r\n\r\n[Empty]\r\n";
    IniProfileStore first(path);
    EXPECT_EQ(first.GetInt("Print", "Margin", 0), 5);

    // Opened before first writes, so it has not seen Copies. Its own save must therefore take in
    // what the file holds by then, or it would wipe out that entry; moving this line below the
    // write would no longer test that.
    IniProfileStore second(path);
    first.WriteInt("Print", "Copies", 2);
    second.WriteString("Bars", "Layout", "x");  // written after first, must keep its entry
    IniProfileStore third(path);
    EXPECT_EQ(third.GetInt("Print", "Copies", 0), 2);
    EXPECT_EQ(third.GetString("Bars", "Layout"), "x");
    EXPECT_EQ(third.GetInt("Print", "Margin", 0), 5);

    third.Remove("Print", "Margin");
    // The new store shows that the removal reached the file and that merging did not bring the
    // entry back.
    EXPECT_FALSE(IniProfileStore(path).GetString("Print", "Margin"));
}

TEST(IniProfileStore, AFailedWriteIsReportedAndKeepsTheValueInMemory) {
    TempFolder dir;
    std::ofstream(dir / "plain-file") << "x";
    // The path runs through an ordinary file, so making the folder fails whatever rights the user
    // has.
    IniProfileStore store(dir / "plain-file/p.ini");  // its folder cannot exist
    store.WriteString("A", "B", "new");
    EXPECT_FALSE(store.LastSaveOk());
    EXPECT_EQ(store.GetString("A", "B"), "new");
    // The file in the way must be left as it was.
    EXPECT_EQ(ReadFile(dir / "plain-file"), "x");
}

// A profile that is a pipe without a writer is no file to read: the store starts empty at
// once instead of waiting in the open.
TEST(IniProfileStore, APipeOfItsNameIsNotRead) {
    TempFolder dir;
    ASSERT_EQ(::mkfifo((dir / "p.ini").c_str(), 0600), 0);
    IniProfileStore store(dir / "p.ini");
    EXPECT_FALSE(store.GetString("Print", "Margin"));
}

TEST(XdgFolders, ProfileAndCacheFoldersFollowTheVariables) {
    // The texts are copied because setenv can invalidate them. The pointers are used later just to
    // tell an unset variable from an empty one.
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const char* oldCache = std::getenv("XDG_CACHE_HOME");
    const std::string savedConfig = oldConfig ? oldConfig : "",
                      savedCache = oldCache ? oldCache : "";
    ::setenv("XDG_CONFIG_HOME", "/cfg/", 1);
    ::setenv("XDG_CACHE_HOME", "relative/ignored", 1);
    // The slash at the end of "/cfg/" is not doubled.
    EXPECT_EQ(DefaultProfilePath("Local AppWizard-Generated Applications"),
              "/cfg/veltrano/Local AppWizard-Generated Applications.ini");
    // The name must stay a single file inside the folder: the leading dot and both slashes become
    // '_', so "../x/y" turns into "_._x_y".
    EXPECT_EQ(DefaultProfilePath("../x/y"), "/cfg/veltrano/_._x_y.ini");
    // A relative path in the variable is ignored and the folder under the home folder is used
    // instead.
    EXPECT_EQ(DefaultCacheFolder(), HomeFolder() + "/.cache/veltrano");
    // A variable that was unset is removed again rather than left empty, so later tests see the
    // same environment.
    oldConfig ? ::setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : ::unsetenv("XDG_CONFIG_HOME");
    oldCache ? ::setenv("XDG_CACHE_HOME", savedCache.c_str(), 1) : ::unsetenv("XDG_CACHE_HOME");
}

}  // namespace
}  // namespace platform::svc
