/*
 * Checks how the program reads, converts and writes the files that hold its folders, and how it
 * judges a database folder that gives nothing. The tests put exact bytes into a temporary folder,
 * call a reader or the startup load, and compare the folders, the reported flags and warnings, and
 * the bytes left on disk. The startup load reads the path file if there is one, otherwise converts
 * the older calc file, otherwise writes the defaults. The folders passed in must already hold the
 * defaults, because a read that supplies nothing leaves them as they are.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "TestSupport.h"
#include "app/FolderFiles.h"
#include "platform/text/Strings.h"

namespace veltrano {
namespace {

using apptest::Bytes;
using apptest::I32At;
using apptest::TempFolder;

TEST(DbPathFile, VersionsDecideWhichFoldersAreRead) {
    const std::string programFolder = "C:\\Prog\\";
    struct Case {
        std::string bytes;
        DatabaseFolders expected;
    };
    // Version 4 skips its string and keeps both defaults, version 5 reads the database folder and
    // derives the bitmaps folder below it, and version 6 reads both.
    const Case cases[] = {
        {Bytes().I32(4).Str("X:\\Ignored\\").Data(),
         {"C:\\Prog\\Database\\", "C:\\Prog\\Database\\BitmapsForImport\\"}},
        {Bytes().I32(5).Str("D:\\Other\\").Data(),
         {"D:\\Other\\", "D:\\Other\\BitmapsForImport\\"}},
        {Bytes().I32(6).Str("D:\\Db\\").Str("E:\\Pics\\").Data(), {"D:\\Db\\", "E:\\Pics\\"}},
        // A folder stored without its separator gets one.
        {Bytes().I32(6).Str("D:\\Db").Str("E:\\Pics").Data(), {"D:\\Db\\", "E:\\Pics\\"}},
        // The version compares unsigned: -1 counts as a version above 6.
        {Bytes().I32(-1).Str("D:\\Db\\").Str("E:\\P\\").Data(), {"D:\\Db\\", "E:\\P\\"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.DatabaseFolder);
        TempFolder dir;
        dir.Write("SettingsDBPath.db", c.bytes);
        // These starting values matter for the version 4 case, which passes only if the read
        // leaves them alone.
        DatabaseFolders folders = DefaultDatabaseFolders(programFolder);
        ASSERT_TRUE(ReadDbPathSettings(dir.Win(), folders));
        EXPECT_EQ(folders.DatabaseFolder, c.expected.DatabaseFolder);
        EXPECT_EQ(folders.ImportBitmapsFolder, c.expected.ImportBitmapsFolder);
    }
}

TEST(DbPathFile, ALongFolderUsesTheThreeBytePrefixAndRoundTrips) {
    TempFolder dir;
    // In Windows-1250 the first folder has 3 + 295 + 1 + 1 = 300 bytes. In UTF-8 it has 301, since
    // 'ł' takes two there, so the stored length must be counted after the conversion.
    const DatabaseFolders folders{"D:\\" + std::string(295, 'a') + "ł\\", "E:\\b\\"};
    WriteDbPathSettings(dir.Win(), folders);
    const std::string b = dir.Read("SettingsDBPath.db");
    EXPECT_EQ(I32At(b, 0), 6);
    // A length too big for one byte is written as 0xFF followed by 16 bits, low byte first.
    EXPECT_EQ(static_cast<unsigned char>(b[4]), 0xFFu);
    EXPECT_EQ(static_cast<unsigned char>(b[5]) | (static_cast<unsigned char>(b[6]) << 8), 300);
    // The text starts at 7, after the 4-byte version and the 3-byte prefix; 'ł' follows 3 + 295
    // characters, so its index in the text is 298.
    EXPECT_EQ(static_cast<unsigned char>(b[7 + 298]), 0xB3u);  // 'ł' in Windows-1250
    // Version, long prefix, first folder, then a one-byte prefix and the five characters of E:\b\,
    // 313 in all.
    EXPECT_EQ(b.size(), 4u + 3 + 300 + 1 + 5);

    DatabaseFolders read;
    ASSERT_TRUE(ReadDbPathSettings(dir.Win(), read));
    EXPECT_EQ(read, folders);
}

TEST(DbPathFile, FirstStartWritesTheDefaults) {
    TempFolder dir;
    DatabaseFolders folders = DefaultDatabaseFolders(dir.Win());
    float price = 2.0f;
    SettingsWarnings warnings;
    const DbPathStartup done = LoadDbPathAtStartup(dir.Win(), folders, price, warnings);
    EXPECT_TRUE(done.wrote);
    EXPECT_FALSE(done.convertedLegacy);
    EXPECT_TRUE(warnings.empty());
    const std::string expected = Bytes()
                                     .I32(6)
                                     .Str(dir.Win() + "Database\\")
                                     .Str(dir.Win() + "Database\\BitmapsForImport\\")
                                     .Data();
    EXPECT_EQ(dir.Read("SettingsDBPath.db"), expected);
}

TEST(DbPathFile, MissingFileIsConvertedFromTheCalcFile) {
    TempFolder dir;
    // The calc file holds its folder as text ended by CR LF, here without a closing separator,
    // which the conversion adds.
    std::string calc = "D:\\Baza\r\n";
    calc.resize(259, '\0');
    calc[257] = 0x01;  // 256 hundredths
    dir.Write("SettingsCalc.db", calc);
    DatabaseFolders folders = DefaultDatabaseFolders(dir.Win());
    float price = 2.0f;
    SettingsWarnings warnings;
    const DbPathStartup done = LoadDbPathAtStartup(dir.Win(), folders, price, warnings);
    EXPECT_TRUE(done.convertedLegacy);
    EXPECT_EQ(folders.DatabaseFolder, "D:\\Baza\\");
    // The bitmaps folder keeps the default made from the default database folder.
    EXPECT_EQ(folders.ImportBitmapsFolder, dir.Win() + "Database\\BitmapsForImport\\");
    // The price starts at 2.0, so 2.56 must have come from the calc file.
    EXPECT_FLOAT_EQ(price, 2.56f);
    // The conversion only reads the calc file; it stays byte for byte as it was.
    EXPECT_EQ(dir.Read("SettingsCalc.db"), calc);

    DatabaseFolders read;
    // The converted folders are also written in the new form, so the path file is there for the
    // next start.
    ASSERT_TRUE(ReadDbPathSettings(dir.Win(), read));
    EXPECT_EQ(read, folders);
}

TEST(DbPathFile, ATruncatedFileWarnsAndKeepsTheDefaults) {
    TempFolder dir;
    // The prefix 0x20 promises 32 characters and only five follow, so the data runs out inside the
    // first folder.
    dir.Write("SettingsDBPath.db", Bytes()
                                       .I32(6)
                                       .Raw("\x20"
                                            "short")
                                       .Data());
    DatabaseFolders folders = DefaultDatabaseFolders("C:\\P\\");
    float price = 2.0f;
    SettingsWarnings warnings;
    const DbPathStartup done = LoadDbPathAtStartup(dir.Win(), folders, price, warnings);
    // Still true for a file that was opened but ended too early; the trouble shows in the warning.
    // As nothing is written, the damaged file stays on disk.
    EXPECT_TRUE(done.read);
    EXPECT_FALSE(done.wrote);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].path, dir.Win() + "SettingsDBPath.db");
    EXPECT_EQ(folders, DefaultDatabaseFolders("C:\\P\\"));
}

TEST(DbPathFile, AReadOnlyFileIsReadAndNotReplaced) {
    TempFolder dir;
    const std::string bytes = Bytes().I32(6).Str("D:\\Mine\\").Str("D:\\Pics\\").Data();
    dir.Write("SettingsDBPath.db", bytes);
    ASSERT_EQ(chmod(dir.NativeFile("SettingsDBPath.db").c_str(), 0444), 0);
    DatabaseFolders folders = DefaultDatabaseFolders(dir.Win());
    float price = 2.0f;
    SettingsWarnings warnings;
    const DbPathStartup done = LoadDbPathAtStartup(dir.Win(), folders, price, warnings);
    EXPECT_TRUE(done.read);
    EXPECT_FALSE(done.wrote);
    EXPECT_EQ(folders.DatabaseFolder, "D:\\Mine\\");
    // Comparing the bytes also covers a run as root, whom the file mode does not stop from
    // writing.
    EXPECT_EQ(dir.Read("SettingsDBPath.db"), bytes);
}

TEST(DbPathFile, AFolderOfItsNameIsUnreadableAndKept) {
    TempFolder dir;
    // A directory under the file's name exists but cannot be read as a file. It must not be taken
    // for a missing file, which would lead to writing the defaults.
    ASSERT_EQ(::mkdir(dir.NativeFile("SettingsDBPath.db").c_str(), 0755), 0);
    DatabaseFolders folders = DefaultDatabaseFolders(dir.Win());
    float price = 2.0f;
    SettingsWarnings warnings;
    const DbPathStartup done = LoadDbPathAtStartup(dir.Win(), folders, price, warnings);
    EXPECT_FALSE(done.read);
    EXPECT_FALSE(done.wrote);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::Unreadable);
    EXPECT_EQ(folders, DefaultDatabaseFolders(dir.Win()));
    EXPECT_TRUE(std::filesystem::is_directory(dir.NativeFile("SettingsDBPath.db")));
}

// The database folder is there but gives nothing: empty, or (for a user other than root, who
// reads every folder) without read permission. A missing one has its own message.
TEST(DatabaseFolder, AnEmptyOrUnreadableFolderIsUnusable) {
    TempFolder dir;
    EXPECT_FALSE(DatabaseFolderUnusable(dir.Win() + "Database\\"));
    ASSERT_EQ(::mkdir(dir.NativeFile("Database").c_str(), 0755), 0);
    EXPECT_TRUE(DatabaseFolderUnusable(dir.Win() + "Database\\"));
    // The empty user symbol list a start makes in it leaves it empty for the next start.
    dir.Write("Database/SymbolsSet.db", "");
    EXPECT_TRUE(DatabaseFolderUnusable(dir.Win() + "Database\\"));
    dir.Write("Database/Paper.db", "paper");
    EXPECT_FALSE(DatabaseFolderUnusable(dir.Win() + "Database\\"));
    std::filesystem::remove(dir.NativeFile("Database/Paper.db"));
    // With Paper.db gone, only the empty symbol list and this subfolder are left, so a subfolder
    // counts as content even with nothing in it.
    ASSERT_EQ(::mkdir(dir.NativeFile("Database/Symbols").c_str(), 0755), 0);
    EXPECT_FALSE(DatabaseFolderUnusable(dir.Win() + "Database\\"));
    if (::geteuid() != 0) {
        // The folder still holds Symbols, so the answer can change only because of the missing
        // permission.
        ASSERT_EQ(chmod(dir.NativeFile("Database").c_str(), 0), 0);
        EXPECT_TRUE(DatabaseFolderUnusable(dir.Win() + "Database\\"));
        // Permission is given back because a folder of mode 0 could not be emptied by an ordinary
        // user.
        ASSERT_EQ(chmod(dir.NativeFile("Database").c_str(), 0755), 0);
    }
}

TEST(OneLineFiles, ReadTheFirstLineOrTheWholeContent) {
    struct Case {
        std::string bytes;
        std::string folder;
    };
    const Case cases[] = {
        {"D:\\Save\\\r\nsecond line\r\n", "D:\\Save\\"},
        {"D:\\NoEnd\\", "D:\\NoEnd\\"},
        {"\r\n", ""},
        {"D:\\Pi\xB3ka\\\r\n", "D:\\Piłka\\"},
    };
    for (const Case& c : cases) {
        TempFolder dir;
        dir.Write("SettingsPathSave.db", c.bytes);
        dir.Write("SettingsPathExport.db", c.bytes);
        EXPECT_EQ(ReadSaveFolder(dir.Win()), c.folder);
        EXPECT_EQ(ReadExportFolder(dir.Win()), c.folder);
    }
    TempFolder empty;
    EXPECT_EQ(ReadSaveFolder(empty.Win()), "C:\\");
    EXPECT_EQ(ReadExportFolder(empty.Win()), "C:\\");
}

TEST(OneLineFiles, WriteTheFolderAndCrLf) {
    TempFolder dir;
    WriteFolderFile(dir.Win(), kExportFolderFileName,
                    platform::text::FolderOf("D:\\Rysunki\\pudło.dxf"));
    EXPECT_EQ(dir.Read("SettingsPathExport.db"), "D:\\Rysunki\\\r\n");
}

TEST(Folders, CutAndSeparator) {
    EXPECT_EQ(platform::text::FolderOf("D:\\a\\b.dxf"), "D:\\a\\");
    EXPECT_EQ(platform::text::FolderOf("D:\\a\\"), "D:\\a\\");
    EXPECT_EQ(platform::text::FolderOf("file.dxf"), "");
    EXPECT_EQ(WithTrailingSeparator("D:\\a"), "D:\\a\\");
    EXPECT_EQ(WithTrailingSeparator("D:\\a\\"), "D:\\a\\");
    // Empty stays empty: a separator added here would turn no folder into the root folder.
    EXPECT_EQ(WithTrailingSeparator(""), "");
}

}  // namespace
}  // namespace veltrano
