#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>

#include "TestSupport.h"
#include "app/MainFrm.h"
#include "app/StartupLanguage.h"
#include "app/StartupLog.h"
#include "app/VeltranoApp.h"
#include "costing/PriceBackup.h"
#include "platform/svc/IniProfileStore.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/Document.h"

namespace veltrano {
namespace {

// The whole program started on a scratch program folder through the scripted host.
class StartupTest : public ::testing::Test {
  protected:
    bool Start(bool systemIsPolish, std::vector<std::string> args = {}) {
        host.SystemFake().polish = systemIsPolish;
        app = std::make_unique<CVeltranoApp>(std::move(args), dir.Win());
        return app->InitInstance();
    }
    CMainFrame& Frame() { return *app->Frame(); }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    std::unique_ptr<CVeltranoApp> app;
};

constexpr const char* kFirstStartLogEnglish =
    "1.Read settings\r\n"
    "2.Read settingsCalculations\r\n"
    "3.settingsCalc saved\r\n"
    "4.Choose language\r\n"
    "5.English\r\n"
    "6.mainfrm_txt read\r\n"
    "9.\r\n"
    "10.Read fontTable\r\n"
    "11.\r\n12.\r\n13.\r\n14.\r\n15.\r\n16.\r\n17.\r\n"
    "res: 1, res2: 1, statErr: 0, statErr2: 0\r\n"
    "18.\r\n19.\r\n20.\r\n21.\r\n32.\r\n";

TEST_F(StartupTest, FirstStartLeavesTheLogAndBothSettingsFiles) {
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(dir.Read("Log1.txt"), kFirstStartLogEnglish);
    EXPECT_EQ(Frame().Log().Text(), kFirstStartLogEnglish);
    EXPECT_EQ(dir.Read("SettingsV5.db").size(), 1001u);
    EXPECT_TRUE(dir.Exists("SettingsDBPath.db"));
    EXPECT_EQ(Frame().HelpFile, dir.Win() + "Manual\\EN\\index.htm");
    EXPECT_EQ(Frame().DefaultSymbolsFile, "SymbolsSetDefaultEN.db");
    EXPECT_EQ(Frame().DatabaseFolder, dir.Win() + "Database\\");
    EXPECT_EQ(app->DatabaseFolder, Frame().DatabaseFolder);
    EXPECT_EQ(app->ImportBitmapsFolder, dir.Win() + "Database\\BitmapsForImport\\");
    EXPECT_EQ(Frame().ExportFolder, "C:\\");
    // A new, empty document is open, as no file was named.
    EXPECT_EQ(Frame().Children().size(), 1u);
}

// An empty database folder is named at start (in the start's language), as a missing one is.
TEST_F(StartupTest, AnEmptyDatabaseFolderIsNamedAtStart) {
    for (const bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        const std::size_t before = host.Messages().size();
        std::filesystem::remove_all(dir.NativeFile("Database"));
        std::filesystem::remove(dir.NativeFile("SettingsV5.db"));
        ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile("Database")));
        ASSERT_TRUE(Start(polish));
        // The folder in the system's form, as every message names a path.
        const std::string folder = dir.Native() + "/Database/";
        const std::string text =
            polish ? "Nie można odczytać folderu bazy danych \"" + folder +
                         "\" lub folder jest pusty. Proszę ustawić folder tu: "
                         "Menu/Ustawienia/Ustawienia bazy danych"
                   : "The database directory \"" + folder +
                         "\" cannot be read or is empty. Please set directory here: "
                         "Menu/Settings/Database settings";
        int shown = 0;
        for (std::size_t i = before; i < host.Messages().size(); ++i)
            shown += host.Messages()[i].text == text ? 1 : 0;
        EXPECT_EQ(shown, 1);
        app.reset();
    }
}

// What writes that a kill cut short left behind is settled at start: the program's own
// temporary files go, and a price-list restore whose journal was written is finished.
TEST_F(StartupTest, AStartClearsWhatAKilledWriteLeft) {
    ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile("Database")));
    dir.Write(".SettingsV5.db.0123abcd.tmp", "half a file");
    dir.Write("notes.0123abcd.tmp", "the user's");
    dir.Write("Database/.Paper.db.89abcdef.tmp", "half a list");
    dir.Write("Database/Paper.db", "old paper");
    dir.Write("Database/Print.db", "old print");
    dir.Write("Database/.Paper.db.restore", "backup paper");
    dir.Write("Database/.Print.db.restore", "backup print");
    dir.Write("Database/PriceListRestore.db", "Paper.db\r\nPrint.db\r\n");
    ASSERT_TRUE(Start(false));
    EXPECT_FALSE(dir.Exists(".SettingsV5.db.0123abcd.tmp"));
    EXPECT_FALSE(dir.Exists("Database/.Paper.db.89abcdef.tmp"));
    EXPECT_TRUE(dir.Exists("notes.0123abcd.tmp"));
    EXPECT_EQ(dir.Read("Database/Paper.db"), "backup paper");
    EXPECT_EQ(dir.Read("Database/Print.db"), "backup print");
    EXPECT_FALSE(dir.Exists("Database/.Paper.db.restore"));
    EXPECT_FALSE(dir.Exists("Database/PriceListRestore.db"));
}

// A pipe in place of a file the start reads is no file: the start goes on at once (a blocking
// open would wait for a writer for ever) and names it as a file that cannot be read, with the
// reason and the path in the system's form, in the start's language.
TEST_F(StartupTest, APipeInPlaceOfAFileTheStartReadsIsNamedAsUnreadable) {
    const std::string settings = " Default settings are used.";
    const struct {
        const char* file;
        std::string says;
    } cases[] = {
        {"SettingsV5.db", settings},
        {"SettingsDBPath.db", settings},
        {"Settings.db", settings},
        {"SettingsCalc.db", settings},
        {"SettingsPathExport.db", settings},
        {"Fonts/laser.font", " The single-stroke font is not available."},
        {"Database/PriceListRestore.db",
         " The restore of the price lists from a backup that was cut short has been rolled back; "
         "the price lists are as they were before it."},
        {"Database/SymbolsSetDefaultEN.db", " The symbols of this file are not available."},
        {"Database/SymbolsSet.db", " The symbols of this file are not available."},
        {"Database/exrates.db", settings},
        {"SettingsPathSave.db", settings},
        {"Veltrano.ini", settings},  // the profile, where the host keeps it
    };
    for (const bool polish : {false, true})
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.file) + (polish ? " Polish" : " English"));
            for (const auto& e : std::filesystem::directory_iterator(dir.Native()))
                std::filesystem::remove_all(e.path());
            std::filesystem::create_directories(dir.NativeFile("Fonts"));
            std::filesystem::create_directories(dir.NativeFile("Database"));
            dir.Write("Database/Paper.db", "paper");
            const std::string file =
                std::string(c.file) == "Database/SymbolsSetDefaultEN.db" && polish
                    ? "Database/SymbolsSetDefaultPL.db"
                    : c.file;
            ASSERT_EQ(::mkfifo(dir.NativeFile(file).c_str(), 0600), 0);
            std::optional<platform::svc::IniProfileStore> profile;
            if (file == "Veltrano.ini") host.UseProfile(&profile.emplace(dir.NativeFile(file)));
            const std::size_t before = host.Messages().size();
            ASSERT_TRUE(Start(polish));
            host.UseProfile(nullptr);
            const std::string quoted = "\"" + dir.NativeFile(file) + "\"";
            const std::string english =
                "The file " + quoted + " cannot be read: it is a named pipe (FIFO), not a file.";
            const std::string polishStart =
                "Nie można odczytać pliku " + quoted + ": to potok nazwany (FIFO), nie plik.";
            int named = 0, missingFont = 0;
            for (std::size_t i = before; i < host.Messages().size(); ++i) {
                const std::string& text = host.Messages()[i].text;
                named += polish ? text.starts_with(polishStart) : text == english + c.says;
                missingFont += text.starts_with(polish ? "Brak pliku" : "No file");
            }
            EXPECT_EQ(named, 1);
            // Only a font that is not there at all is missing.
            EXPECT_EQ(missingFont, std::string_view(c.file) == "Fonts/laser.font" ? 0 : 1);
            app.reset();
        }
}

// A restore that its journal cannot settle is settled at start and said so, naming the file in
// the system's form, in the start's language.
TEST_F(StartupTest, ARestoreTheJournalCannotSettleIsNamedAtStart) {
    for (const bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        std::filesystem::remove_all(dir.NativeFile("Database"));
        std::filesystem::remove(dir.NativeFile("SettingsV5.db"));
        ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile("Database")));
        dir.Write("Database/Paper.db", "old paper");
        dir.Write("Database/Print.db", "old print");
        dir.Write("Database/.Paper.db.restore", "backup paper");
        ASSERT_TRUE(
            std::filesystem::create_directory(dir.NativeFile("Database/PriceListRestore.db")));
        const std::size_t before = host.Messages().size();
        ASSERT_TRUE(Start(polish));
        const std::string quoted = "\"" + dir.NativeFile("Database/PriceListRestore.db") + "\"";
        const std::string text =
            polish ? "Nie można odczytać pliku " + quoted +
                         ": to folder, nie plik. Przerwane odtwarzanie cenników z kopii zapasowej "
                         "zostało wycofane; cenniki są takie jak przed nim."
                   : "The file " + quoted +
                         " cannot be read: it is a folder, not a file. The restore of the price "
                         "lists from a backup that was cut short has been rolled back; the price "
                         "lists are as they were before it.";
        int shown = 0;
        for (std::size_t i = before; i < host.Messages().size(); ++i)
            shown += host.Messages()[i].text == text ? 1 : 0;
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(dir.Read("Database/Paper.db"), "old paper");
        EXPECT_FALSE(dir.Exists("Database/.Paper.db.restore"));
        EXPECT_FALSE(dir.Exists("Database/PriceListRestore.db"));
        app.reset();
    }
}

// A folders file that names a database folder which is not there (random bytes, a folder
// removed) or holds no database is told at start, in the start's language, and the default
// folder is used; the file keeps naming its folder until another is chosen.
TEST_F(StartupTest, AFoldersFileNamingNoDatabaseIsToldAndTheDefaultUsed) {
    std::string noise = apptest::Bytes().I32(6).Data() + "\x0C";
    for (int i = 0; i < 12; ++i) noise += static_cast<char>(0x81 + i * 7);
    noise += "\x05\x02\x03";  // the second folder ends early: damaged too
    const struct {
        std::string bytes;
        std::string named;  // shown in the message, in the system's form; empty: not shown
    } cases[] = {
        {apptest::Bytes().I32(6).Str(dir.Win() + "Gone\\").Str(dir.Win() + "Gone\\B\\").Data(),
         dir.Native() + "/Gone/"},
        {apptest::Bytes().I32(6).Str(dir.Win() + "Empty\\").Str(dir.Win()).Data(),
         dir.Native() + "/Empty/"},
        {apptest::Bytes().I32(6).Str("D:\\Ba\x01se\\").Str(dir.Win()).Data(), ""},
        {noise, "?"},
    };
    for (const bool polish : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.named);
            std::filesystem::remove_all(dir.NativeFile("Database"));
            std::filesystem::remove_all(dir.NativeFile("Empty"));
            std::filesystem::remove(dir.NativeFile("SettingsV5.db"));
            ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile("Database")));
            ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile("Empty")));
            dir.Write("Database/Paper.db", "paper");
            dir.Write("SettingsDBPath.db", c.bytes);
            const std::size_t before = host.Messages().size();
            ASSERT_TRUE(Start(polish));
            EXPECT_EQ(Frame().DatabaseFolder, dir.Win() + "Database\\");
            EXPECT_EQ(app->DatabaseFolder, Frame().DatabaseFolder);
            EXPECT_EQ(dir.Read("SettingsDBPath.db"), c.bytes);
            const std::string file = "\"" + dir.NativeFile("SettingsDBPath.db") + "\"";
            const std::string used = "\"" + dir.Native() + "/Database/\"";
            std::vector<std::string> told;
            for (std::size_t i = before; i < host.Messages().size(); ++i)
                if (host.Messages()[i].text.find(used) != std::string::npos)
                    told.push_back(host.Messages()[i].text);
            ASSERT_EQ(told.size(), 1u);
            if (c.named == "?") {
                // Random bytes: said either way, never as another message about the folder.
                EXPECT_NE(told[0].find(file), std::string::npos);
            } else if (c.named.empty()) {
                EXPECT_EQ(told[0], polish ? "Plik " + file +
                                                " nie podaje poprawnego folderu bazy danych. "
                                                "Używany jest folder domyślny " +
                                                used +
                                                ". Proszę ustawić folder tu: "
                                                "Menu/Ustawienia/Ustawienia bazy danych"
                                          : "The file " + file +
                                                " does not name a usable database directory. "
                                                "The default directory " +
                                                used +
                                                " is used. Please set directory here: "
                                                "Menu/Settings/Database settings");
            } else {
                const std::string named = "\"" + c.named + "\"";
                EXPECT_EQ(told[0], polish
                                       ? "Folder bazy danych " + named + " podany w pliku " + file +
                                             " nie istnieje lub nie zawiera bazy danych. "
                                             "Używany jest folder domyślny " +
                                             used +
                                             ". Proszę ustawić folder tu: "
                                             "Menu/Ustawienia/Ustawienia bazy danych"
                                       : "The database directory " + named + " named in " + file +
                                             " does not exist or holds no database. The "
                                             "default directory " +
                                             used +
                                             " is used. Please set directory here: "
                                             "Menu/Settings/Database settings");
            }
            // Nothing more about the folder: the default holds the database.
            for (std::size_t i = before; i < host.Messages().size(); ++i)
                EXPECT_FALSE(host.Messages()[i].text.starts_with("Missing database") ||
                             host.Messages()[i].text.starts_with("Brak folderu"));
            app.reset();
        }
    }
    // A folder that holds the database is kept, as is a bitmaps folder that is there.
    std::filesystem::create_directories(dir.NativeFile("Mine"));
    dir.Write("Mine/Paper.db", "paper");
    dir.Write("SettingsDBPath.db",
              apptest::Bytes().I32(6).Str(dir.Win() + "Mine\\").Str(dir.Win()).Data());
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(Frame().DatabaseFolder, dir.Win() + "Mine\\");
    EXPECT_EQ(app->ImportBitmapsFolder, dir.Win());
}

// A folder with files in it under the journal's or a staged list's name is no restore's: the
// start moves it aside with all it holds and says where, in the start's language, and a
// restore from a sound backup then works. Nothing is left to say at the next start.
TEST_F(StartupTest, AFolderInTheWayOfARestoreIsSetAsideAndTheRestoreWorks) {
    for (const char* name : {"PriceListRestore.db", ".Paper.db.restore"}) {
        for (const bool polish : {false, true}) {
            SCOPED_TRACE(std::string(name) + (polish ? " Polish" : " English"));
            for (const auto& e : std::filesystem::directory_iterator(dir.Native()))
                std::filesystem::remove_all(e.path());
            ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile("Database")));
            for (const char* list : {"Paper.db", "Print.db", "Foil.db", "Lacquer.db"})
                dir.Write(std::string("Database/") + list, std::string("backup ") + list);
            ASSERT_EQ(costing::BackupPriceLists(dir.Win() + "Database\\", dir.Win() + "b.dat"),
                      costing::BackupResult::Written);
            dir.Write("Database/Paper.db", "old paper");
            const std::string blocker = std::string("Database/") + name;
            ASSERT_TRUE(std::filesystem::create_directory(dir.NativeFile(blocker)));
            dir.Write(blocker + "/notes.txt", "the user's");

            const std::size_t before = host.Messages().size();
            ASSERT_TRUE(Start(polish));
            const std::string kept =
                std::string("Database/") + (name[0] == '.' ? name + 1 : name) + ".kept";
            const std::string text = costing::SetAsideText(
                {dir.Win() + "Database\\" + name, dir.Win() + "Database\\" + kept.substr(9)},
                polish ? 1 : 0);
            EXPECT_NE(text.find(dir.NativeFile(blocker)), std::string::npos);
            EXPECT_NE(text.find(dir.NativeFile(kept)), std::string::npos);
            int shown = 0;
            for (std::size_t i = before; i < host.Messages().size(); ++i)
                shown += host.Messages()[i].text == text ? 1 : 0;
            EXPECT_EQ(shown, 1);
            EXPECT_FALSE(dir.Exists(blocker));
            EXPECT_EQ(dir.Read(kept + "/notes.txt"), "the user's");
            EXPECT_EQ(dir.Read("Database/Paper.db"), "old paper");
            app.reset();

            EXPECT_EQ(costing::RestorePriceLists(dir.Win() + "Database\\", dir.Win() + "b.dat"),
                      costing::RestoreResult::Restored);
            EXPECT_EQ(dir.Read("Database/Paper.db"), "backup Paper.db");
            const std::size_t second = host.Messages().size();
            ASSERT_TRUE(Start(polish));
            for (std::size_t i = second; i < host.Messages().size(); ++i)
                EXPECT_EQ(host.Messages()[i].text.find(dir.NativeFile("Database/")),
                          std::string::npos)
                    << host.Messages()[i].text;
            app.reset();
        }
    }
}

TEST_F(StartupTest, PolishStartAndTheStatusErrorCodesInTheLog) {
    host.SystemFake().lastError = 183;
    ASSERT_TRUE(Start(true));
    const std::string log = dir.Read("Log1.txt");
    EXPECT_NE(log.find("4.Choose language\r\n5.Polish\r\n6.mainfrm_txt read\r\n"),
              std::string::npos);
    EXPECT_NE(log.find("17.\r\nres: 1, res2: 1, statErr: 183, statErr2: 183\r\n18.\r\n"),
              std::string::npos);
    EXPECT_EQ(Frame().HelpFile, dir.Win() + "Manual\\PL\\index.htm");
    EXPECT_EQ(Frame().Title(), "Veltrano (PL) - Veltrano1");
}

TEST_F(StartupTest, ALaterStartKeepsNoLineOfTheEarlierOne) {
    dir.Write("Log1.txt", std::string(5000, 'x'));
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(dir.Read("Log1.txt"), kFirstStartLogEnglish);
}

TEST_F(StartupTest, AReadOnlyLogIsSkippedWithoutAWord) {
    dir.Write("Log1.txt", "old\r\n");
    ASSERT_EQ(chmod(dir.NativeFile("Log1.txt").c_str(), 0444), 0);
    ASSERT_TRUE(Start(false));
    EXPECT_EQ(dir.Read("Log1.txt"), "old\r\n");
    // Only the first step keeps its line: it is set before the file is tried.
    EXPECT_EQ(Frame().Log().Text(), "1.Read settings\r\n");
    for (const auto& m : host.Messages()) EXPECT_EQ(m.text.find("Log1"), std::string::npos);
    EXPECT_EQ(dir.Read("SettingsV5.db").size(), 1001u);
}

TEST(StartupLogTest, AStepWhoseFileWouldNotOpenIsLostForGood) {
    apptest::TempFolder dir;
    StartupLog log(dir.Win());
    log.Begin("1.a\r\n");
    log.Append("2.b\r\n");
    ASSERT_EQ(chmod(dir.NativeFile("Log1.txt").c_str(), 0444), 0);
    log.Append("3.c\r\n");
    ASSERT_EQ(chmod(dir.NativeFile("Log1.txt").c_str(), 0644), 0);
    log.Append("4.d\r\n");
    EXPECT_EQ(dir.Read("Log1.txt"), "1.a\r\n2.b\r\n4.d\r\n");
}

// The start's language from the system and the two settings files.
TEST(StartLanguage, SystemAndSettingsFiles) {
    using Bytes = apptest::Bytes;
    using File = std::optional<std::string>;
    const File none;
    struct Case {
        const char* name;
        bool systemIsPolish;
        File v5;
        File legacy;
        int expected;
    };
    const Case cases[] = {
        {"no file, Polish system", true, none, none, 1},
        {"no file, English system", false, none, none, 0},
        {"v5 English beats a Polish system", true, Bytes().I32(11).I32(0).Data(), none, 0},
        {"v5 Polish beats an English system", false, Bytes().I32(5).I32(1).Data(), none, 1},
        {"v4 keeps the system's even with Settings.db", true, Bytes().I32(4).I32(0).Data(),
         std::string(1, '\0'), 1},
        {"a version of -1 counts as large", true, Bytes().I32(-1).I32(0).Data(), none, 0},
        {"only Settings.db, byte 0", true, none, std::string(1, '\0'), 0},
        {"only Settings.db, byte 1", false, none, std::string("\1rest"), 1},
        {"empty Settings.db", true, none, std::string(), 1},
        {"v5 shorter than its version", false, std::string("\5\0", 2), none, 0},
        {"damaged language value", true, Bytes().I32(11).I32(7).Data(), none, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        apptest::TempFolder dir;
        if (c.v5) dir.Write("SettingsV5.db", *c.v5);
        if (c.legacy) dir.Write("Settings.db", *c.legacy);
        EXPECT_EQ(ChooseStartLanguage(dir.Win(), c.systemIsPolish), c.expected);
    }
}

// A file that does not open for reading and writing is not there, for the start language as
// for the frame's settings.
TEST(StartLanguage, ReadOnlyFilesCountAsMissing) {
    using Bytes = apptest::Bytes;
    apptest::TempFolder dir;
    dir.Write("SettingsV5.db", Bytes().I32(11).I32(1).Data());
    ASSERT_EQ(chmod(dir.NativeFile("SettingsV5.db").c_str(), 0444), 0);
    EXPECT_EQ(ChooseStartLanguage(dir.Win(), false), 0);
    dir.Write("Settings.db", std::string(1, '\1'));
    EXPECT_EQ(ChooseStartLanguage(dir.Win(), false), 1);
    ASSERT_EQ(chmod(dir.NativeFile("Settings.db").c_str(), 0444), 0);
    EXPECT_EQ(ChooseStartLanguage(dir.Win(), false), 0);
}

// An empty "Settings.db" under a Polish system: menus, frame texts and the new settings file
// all take the one start language.
TEST_F(StartupTest, AnEmptyOlderSettingsFileStartsInOneLanguage) {
    dir.Write("Settings.db", "");
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(app->Language, 1);
    EXPECT_EQ(Frame().Language(), 1);
    EXPECT_EQ(Frame().AppTitle(), "Veltrano (PL)");
    EXPECT_EQ(Frame().HelpFile, dir.Win() + "Manual\\PL\\index.htm");
    EXPECT_NE(dir.Read("Log1.txt").find("5.Polish\r\n"), std::string::npos);
    EXPECT_EQ(apptest::I32At(dir.Read("SettingsV5.db"), 4), 1);
}

TEST_F(StartupTest, TheStartLanguagePicksTheMenusAndTheTitle) {
    dir.Write("SettingsV5.db", apptest::Bytes().I32(5).I32(0).Data());
    ASSERT_TRUE(Start(true));
    EXPECT_EQ(app->Language, 0);
    EXPECT_EQ(Frame().AppTitle(), "Veltrano (EN)");
    // A document is open, so the document menu of the language is shown.
    EXPECT_EQ(Frame().CurrentMenu().id, 471);
    EXPECT_EQ(Frame().CurrentMenu().popups.front().text, "&File");
    ASSERT_NE(Frame().Accelerators(), nullptr);
    EXPECT_EQ(Frame().Accelerators()->entries.size(), 100u);
}

TEST_F(StartupTest, ACommandLineFileIsOpenedInsteadOfANewDocument) {
    apptest::WriteNewDrawing(dir.Win() + "box.veltra");
    ASSERT_TRUE(Start(false, {dir.Win() + "box.veltra"}));
    ASSERT_EQ(Frame().Children().size(), 1u);
    EXPECT_EQ(Frame().ActiveDocument()->Title(), "box.veltra");
}

TEST_F(StartupTest, AMissingCommandLineFileEndsTheStart) {
    EXPECT_FALSE(Start(false, {dir.Win() + "missing.veltra"}));
}

TEST_F(StartupTest, EmbeddingStartsHiddenWithoutADocument) {
    ASSERT_TRUE(Start(false, {"/Embedding"}));
    EXPECT_TRUE(Frame().Children().empty());
}

}  // namespace
}  // namespace veltrano
