// The main program's settings files as the add-on reads them, every version, damaged files,
// and the trace file. The fixtures are laid out here from the file tables, byte by byte.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string_view>

#include "pallet/PalletSettings.h"
#include "pallet/TraceLog.h"
#include "platform/io/Path.h"
#include "tests/pallet/PalletTestSupport.h"

using namespace corvesta;
using pallettest::Bytes;

namespace {

struct Env {
    pallettest::TempFolder tmp;
    SettingsEnvironment env;
    std::vector<std::pair<std::string, bool>> messages;
    explicit Env(bool polishSystem = false) {
        env.programFolder = tmp.Win();
        env.systemIsPolish = polishSystem;
        env.showMessage = [this](const std::string& t, bool e) { messages.emplace_back(t, e); };
    }
    void Put(const std::string& name, const std::string& bytes) {
        pallettest::WriteBytes(tmp.Native(name), bytes);
    }
};

const std::string kRunFirstPl =
    "\n\nUruchom najpierw program Veltrano i wskaż folder bazy danych. Domyślnie jest to folder "
    "\"Database\" znajdujący się w folderze programu.";
const std::string kRunFirstEn =
    "\n\nRun Veltrano first and choose the database folder there. By default it is the "
    "\"Database\" folder in the program's folder.";

const char kFooter[] = "\r\nul. D\xB3uga 5\r\n00-001 Warszawa";  // Windows-1250
const char kFooterUtf8[] = "\r\nul. Długa 5\r\n00-001 Warszawa";

// SettingsV5.db of a version 5 .. 11 with the groups of that version; strings 8-bit.
std::string SettingsV5(std::uint32_t version, std::int32_t language, const std::string& footer,
                       std::size_t* cncHeaderAt = nullptr) {
    Bytes b;
    b.u32(version).i32(language).i32s(6, 7);
    if (version >= 9) b.i32s(2, 1);
    b.f64s(60, 1.5);
    static const int kOptions[7] = {3, 3, 5, 5, 5, 6, 17};
    b.i32s(kOptions[version - 5], 0);
    b.f64(0.025).i32s(3, 2);
    if (cncHeaderAt) *cncHeaderAt = b.data.size();
    b.str("%\r\nG21 header");
    b.f64(5.0).i32(3000);
    for (int tool = 0; tool < 7; ++tool) {
        if (version == 5)
            b.i32(tool + 1);
        else
            b.str("T" + std::to_string(tool + 1));
        b.i32(18000).f64(1.5).i32(600).i32(300);
    }
    b.f64s(3, 10.0).i32(1);
    if (version >= 8) b.i32s(36, 0x00FF00);
    b.str(footer);
    return b.data;
}

}  // namespace

TEST(PalletSettings, SettingsV5OfEveryVersion) {
    const std::size_t expectedHeader[7] = {544, 544, 552, 552, 560, 564, 608};
    for (std::uint32_t v = 5; v <= 11; ++v) {
        std::size_t at = 0;
        const std::string file = SettingsV5(v, 1, kFooter, &at);
        EXPECT_EQ(at, expectedHeader[v - 5]) << "fixture of version " << v;
        Env e;
        e.Put("SettingsV5.db", file + "trailing bytes never read");
        e.Put("Settings.db", std::string(1, '\0'));
        PalletSettings s(e.env);
        EXPECT_EQ(s.m_language, 1) << v;
        EXPECT_EQ(s.m_footerText, kFooterUtf8) << v;
    }
    // A footer of 255 characters or more has the long length prefix.
    Env e;
    const std::string longFooter(300, 'x');
    e.Put("SettingsV5.db", SettingsV5(11, 0, longFooter));
    EXPECT_EQ(PalletSettings(e.env).m_footerText, longFooter);
}

TEST(PalletSettings, SettingsV5BeyondAndBelowTheKnownVersions) {
    for (std::uint32_t v : {12u, 99u, 0xFFFFFFFFu}) {
        Env e;
        Bytes b;
        b.u32(v).i32(1).i32s(6, 0).str("Firma");
        e.Put("SettingsV5.db", b.data);
        PalletSettings s(e.env);
        EXPECT_EQ(s.m_language, 1) << v;
        EXPECT_EQ(s.m_footerText, "Firma") << v;
    }
    // Below 5 the file gives nothing, and the older file is not asked either.
    Env old(true);
    old.Put("SettingsV5.db", Bytes().u32(4).i32(1).i32s(6, 0).str("x").data);
    old.Put("Settings.db", std::string(1, '\1'));
    PalletSettings s(old.env);
    EXPECT_EQ(s.m_language, 0);
    EXPECT_EQ(s.m_footerText, "");
}

TEST(PalletSettings, DamagedSettingsV5KeepsWhatItGave) {
    const std::string whole = SettingsV5(11, 1, kFooter);
    // Ends inside the body: the language stays, the footer does not come.
    Env body;
    body.Put("SettingsV5.db", whole.substr(0, 700));
    PalletSettings a(body.env);
    EXPECT_EQ(a.m_language, 1);
    EXPECT_EQ(a.m_footerText, "");
    EXPECT_EQ(a.m_databaseFolder, body.env.programFolder + "Database\\");
    // Ends inside the footer's characters.
    Env footer;
    footer.Put("SettingsV5.db", whole.substr(0, whole.size() - 3));
    EXPECT_EQ(PalletSettings(footer.env).m_footerText, "");
    // Ends before its language: the next source decides.
    Env head(true);
    head.Put("SettingsV5.db", whole.substr(0, 6));
    EXPECT_EQ(PalletSettings(head.env).m_language, 1);
    Env head2;
    head2.Put("SettingsV5.db", whole.substr(0, 6));
    head2.Put("Settings.db", std::string(1, '\1'));
    EXPECT_EQ(PalletSettings(head2.env).m_language, 1);
}

// A language word other than 0 and 1 is no language: the system's decides, or the older file,
// as for a file that ends before it; the footer of the file still counts.
TEST(PalletSettings, ALanguageWordOtherThanZeroOrOneIsNone) {
    for (std::int32_t word : {2, -1, 7, 0x7FFFFFFF}) {
        for (bool polish : {false, true}) {
            Env e(polish);
            e.Put("SettingsV5.db", SettingsV5(11, word, kFooter));
            PalletSettings s(e.env);
            EXPECT_EQ(s.m_language, polish ? 1 : 0) << word;
            EXPECT_EQ(s.m_footerText, kFooterUtf8) << word;
        }
        Env old;
        old.Put("SettingsV5.db", SettingsV5(11, word, kFooter));
        old.Put("Settings.db", std::string(1, '\1'));
        PalletSettings s(old.env);
        EXPECT_EQ(s.m_language, 1) << word;
        EXPECT_EQ(s.m_footerText, kFooterUtf8) << word;
    }
}

TEST(PalletSettings, AReadOnlySettingsFileCountsAsMissing) {
    Env e;
    e.Put("SettingsV5.db", SettingsV5(11, 1, "F"));
    e.Put("Settings.db", std::string(1, '\0'));
    std::filesystem::permissions(
        e.tmp.Native("SettingsV5.db"),
        std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    PalletSettings s(e.env);
    EXPECT_EQ(s.m_language, 0);
    EXPECT_EQ(s.m_footerText, "");
}

TEST(PalletSettings, OlderSettingsFile) {
    struct Row {
        std::string bytes;
        int language;
        std::string footer;
    };
    std::string lines(512, '\0');
    lines[0] = 1;
    const std::string text = "Firma\r\nul. D\xB3uga";
    lines.replace(256, text.size(), text);
    lines[300] = 'A', lines[302] = 'B';  // a zero between two letters joins them
    std::string blank(512, '\0');
    std::string longer(300, 'y');
    longer[0] = 1;
    // A language byte other than 0 and 1 is no language: the system's decides (-1 here), and
    // the footer of the file still counts.
    std::string otherLines = lines;
    otherLines[0] = 7;
    const Row rows[] = {
        {std::string(1, '\1'), 1, ""},
        {std::string(1, '\0'), 0, ""},
        {std::string(1, '\2'), -1, ""},
        {std::string(1, '\xFF'), -1, ""},
        {std::string(1, '\x80'), -1, ""},
        {longer, 1, ""},
        {blank, 0, ""},
        {lines, 1, "Firma\r\nul. DługaAB"},
        {otherLines, -1, "Firma\r\nul. DługaAB"},
    };
    for (const Row& r : rows) {
        for (bool polish : {false, true}) {
            Env e(polish);
            e.Put("Settings.db", r.bytes);
            PalletSettings s(e.env);
            EXPECT_EQ(s.m_language, r.language >= 0 ? r.language
                                    : polish        ? 1
                                                    : 0)
                << r.bytes.size() << " " << int(r.bytes[0]);
            EXPECT_EQ(s.m_footerText, r.footer) << r.bytes.size();
        }
    }
    // An empty file has no byte 0: the system's language decides.
    Env empty(true);
    empty.Put("Settings.db", "");
    EXPECT_EQ(PalletSettings(empty.env).m_language, 1);
}

// The four settings files as random bytes: whatever they hold, the language is one the window
// has texts for.
TEST(PalletSettings, RandomSettingsFilesGiveALanguage) {
    std::mt19937 random(67);
    for (int run = 0; run < 200; ++run) {
        Env e(run % 2 == 1);
        for (const char* name :
             {"SettingsV5.db", "Settings.db", "SettingsDBPath.db", "SettingsCalc.db"}) {
            std::string bytes(random() % 700, '\0');
            for (char& c : bytes) c = static_cast<char>(random());
            e.Put(name, bytes);
        }
        const PalletSettings s(e.env);
        EXPECT_TRUE(s.m_language == 0 || s.m_language == 1) << run << ": " << s.m_language;
    }
}

TEST(PalletSettings, NoSettingsFileAtAll) {
    for (bool polish : {false, true}) {
        Env e(polish);
        PalletSettings s(e.env);
        EXPECT_EQ(s.m_language, polish ? 1 : 0);
        EXPECT_EQ(s.m_footerText, "");
        EXPECT_EQ(s.m_databaseFolder, s.m_programFolder + "Database\\");
        EXPECT_TRUE(e.messages.empty());
    }
    // Without the program's own folder: the message, then the current folder stands in.
    SettingsEnvironment none;
    std::vector<std::string> shown;
    none.showMessage = [&shown](const std::string& t, bool) { shown.push_back(t); };
    PalletSettings s(none);
    EXPECT_EQ(shown, std::vector<std::string>{"Cannot access to file"});
    EXPECT_EQ(s.m_programFolder, ".\\");
}

// The folder of a card template, for the card named.
void PutCard(Env& e, const std::string& folder, const char* card) {
    std::filesystem::create_directories(e.tmp.Native(folder + "/ProjCards/Corvesta"));
    pallettest::WriteBytes(e.tmp.Native(folder + "/ProjCards/Corvesta/" + card), "x");
}

TEST(PalletSettings, DatabaseFolderFromThePathFile) {
    for (std::uint32_t v : {4u, 5u, 6u}) {
        Env e;
        PutCard(e, "Baza ż", "PalletCard_01_EN.veltra");
        Bytes b;
        b.u32(v).str(e.tmp.Win() + "Baza \xBF\\");
        if (v >= 6) b.str("D:\\Bitmapy\\");
        e.Put("SettingsDBPath.db", b.data);
        e.Put("SettingsCalc.db", "C:\\Other\\\r\n");
        PalletSettings s(e.env);
        // A version that holds no folder gives the default, as to the main program.
        EXPECT_EQ(s.m_databaseFolder,
                  v >= 5 ? e.tmp.Win() + "Baza ż\\" : e.env.programFolder + "Database\\")
            << v;
        EXPECT_TRUE(e.messages.empty());  // the older file is never opened
    }
    // A damaged path file falls back to the older file, and is told first.
    for (bool polish : {false, true}) {
        Env bad(polish);
        bad.Put("SettingsDBPath.db", Bytes().u32(6).data + "\x40short");
        bad.Put("SettingsCalc.db", bad.tmp.Win() + "\r\n");
        PalletSettings s(bad.env);
        EXPECT_EQ(s.m_databaseFolder, bad.tmp.Win());
        ASSERT_EQ(bad.messages.size(), 2u);
        EXPECT_EQ(bad.messages[0].first,
                  polish ? "Plik SettingsDBPath.db jest uszkodzony i nie podaje folderu bazy "
                           "danych programu. Używany jest folder:\n" +
                               bad.tmp.Native("") + kRunFirstPl
                         : "The file SettingsDBPath.db is damaged and does not name the program's "
                           "database folder. The folder used is:\n" +
                               bad.tmp.Native("") + kRunFirstEn);
        EXPECT_TRUE(bad.messages[1].first.starts_with("Nie znaleziono bazy danych"));
    }
}

// A folder the path file names that is not there, or holds no card, is told in the program's
// language and the default used: the card could not be printed from it. Bytes that cannot be
// a folder are not shown as one; the file stays as it is.
TEST(PalletSettings, APathFileFolderWithoutTheDatabaseIsToldAndTheDefaultUsed) {
    for (bool polish : {false, true}) {
        struct Row {
            std::string folder;  // in the file, after the program folder
            bool shown;
        };
        for (const Row& r : {Row{"Gone\\", true}, Row{"Empty\\", true}, Row{"Ba\x01za\\", false},
                             Row{std::string(300, 'a') + "\\", false}}) {
            Env e(polish);
            std::filesystem::create_directories(e.tmp.Native("Empty/ProjCards"));
            PutCard(e, "Database", "PalletCard_01_PL.veltra");
            const std::string bytes = Bytes().u32(6).str(e.tmp.Win() + r.folder).str("D:\\").data;
            e.Put("SettingsDBPath.db", bytes);
            PalletSettings s(e.env);
            EXPECT_EQ(s.m_databaseFolder, e.env.programFolder + "Database\\");
            EXPECT_EQ(pallettest::ReadBytes(e.tmp.Native("SettingsDBPath.db")), bytes);
            ASSERT_EQ(e.messages.size(), 1u) << r.folder;
            EXPECT_FALSE(e.messages[0].second);
            const std::string used = e.tmp.Native("Database/");
            const std::string named = platform::io::ToNativePath(e.tmp.Win() + r.folder);
            std::string expected;
            if (r.shown && polish)
                expected =
                    "Folder bazy danych podany w pliku SettingsDBPath.db nie istnieje lub "
                    "nie zawiera bazy danych programu:\n" +
                    named + "\n\nUżywany jest folder domyślny:\n" + used + kRunFirstPl;
            else if (r.shown)
                expected =
                    "The database folder named in SettingsDBPath.db does not exist or does "
                    "not hold the program's database:\n" +
                    named + "\n\nThe default folder is used:\n" + used + kRunFirstEn;
            else if (polish)
                expected =
                    "Plik SettingsDBPath.db jest uszkodzony i nie podaje folderu bazy "
                    "danych programu. Używany jest folder domyślny:\n" +
                    used + kRunFirstPl;
            else
                expected =
                    "The file SettingsDBPath.db is damaged and does not name the "
                    "program's database folder. The default folder is used:\n" +
                    used + kRunFirstEn;
            EXPECT_EQ(e.messages[0].first, expected) << r.folder;
        }
    }
}

// Random bytes in the path file never become the database folder: the default is used, and
// said unless the file's version holds no folder.
TEST(PalletSettings, RandomBytesInThePathFileAreNoFolder) {
    std::mt19937 random(75);
    for (int run = 0; run < 300; ++run) {
        Env e;
        std::string bytes(4 + random() % 300, '\0');
        for (char& c : bytes) c = static_cast<char>(random());
        if (run % 2 == 0) bytes[3] = 0, bytes[2] = 0, bytes[1] = 0, bytes[0] = 6;
        e.Put("SettingsDBPath.db", bytes);
        PalletSettings s(e.env);
        EXPECT_EQ(s.m_databaseFolder, e.env.programFolder + "Database\\") << run;
        const std::uint32_t version =
            static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8 |
            static_cast<unsigned char>(bytes[2]) << 16 |
            static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[3])) << 24;
        EXPECT_EQ(e.messages.size(), version < 5 ? 0u : 1u) << run;
    }
}

TEST(PalletSettings, DatabaseFolderFromTheOldCalcFile) {
    struct Row {
        std::string bytes;
        std::string folder;
    } rows[] = {
        {"C:\\Baza\\\r\nsecond line\r\n", "C:\\Baza\\"},
        {"\r\nC:\\Baza\\", ""},
        {"C:\\Ba\rza\\\r\n", "C:\\Ba\rza\\"},
        {"C:\\\xBF\\\r\n", "C:\\ż\\"},
        {"C:\\No line end", "C:\\No line end"},
    };
    for (const Row& r : rows) {
        Env e;
        e.Put("SettingsCalc.db", r.bytes);
        PalletSettings s(e.env);
        EXPECT_EQ(s.m_databaseFolder, r.folder);
        ASSERT_EQ(e.messages.size(), 1u);
        EXPECT_FALSE(e.messages[0].second);
        // The folder in the system's form.
        EXPECT_EQ(e.messages[0].first,
                  "Nie znaleziono bazy danych programu w lokalizacji:\n" +
                      platform::io::ToNativePath(r.folder) +
                      "\n\nUruchom najpierw program Veltrano i wskaż folder bazy danych. "
                      "Domyślnie jest to folder \"Database\" znajdujący się w folderze programu.");
    }
    // The Polish template in the folder: no warning, even without the English one.
    Env ok;
    std::filesystem::create_directories(ok.tmp.Native("base/ProjCards/Corvesta"));
    pallettest::WriteBytes(ok.tmp.Native("base/ProjCards/Corvesta/PalletCard_01_PL.veltra"), "x");
    ok.Put("SettingsCalc.db", ok.tmp.Win() + "base\\\r\n");
    PalletSettings s(ok.env);
    EXPECT_TRUE(ok.messages.empty());
    EXPECT_EQ(s.m_databaseFolder, ok.tmp.Win() + "base\\");
}

// A first line that cannot be a folder (a damaged file: binary bytes, or longer than any
// path) is not shown as one: the default folder stands in and the message names the file.
TEST(PalletSettings, ADamagedOldCalcFileIsNamedNotShownAsAFolder) {
    std::string binary;
    for (int i = 0; i < 512; ++i) binary += static_cast<char>((i * 37 + 11) % 256);
    const std::string noLineEnd = binary.substr(0, 200) + "\r";
    const std::string tooLong = "C:\\" + std::string(300, 'a') + "\r\n";
    for (bool polish : {false, true}) {
        for (const std::string& bytes : {binary, noLineEnd, tooLong,
                                         std::string("C:\\A\x01"
                                                     "B\\\r\n")}) {
            Env e(polish);
            e.Put("SettingsCalc.db", bytes);
            PalletSettings s(e.env);
            EXPECT_EQ(s.m_databaseFolder, e.env.programFolder + "Database\\");
            ASSERT_EQ(e.messages.size(), 1u);
            EXPECT_FALSE(e.messages[0].second);
            // In the program's language.
            EXPECT_EQ(e.messages[0].first,
                      polish ? "Plik SettingsCalc.db jest uszkodzony i nie podaje folderu bazy "
                               "danych programu. Używany jest folder domyślny:\n" +
                                   e.tmp.Native("Database/") + kRunFirstPl
                             : "The file SettingsCalc.db is damaged and does not name the "
                               "program's database folder. The default folder is used:\n" +
                                   e.tmp.Native("Database/") + kRunFirstEn);
        }
    }
}

// A pipe in place of a settings file is no file: the settings are made at once (a blocking
// open would wait for a writer for ever), the pipe counts as a file that does not open (the
// next source decides) and is named with what it is, in the program's language.
TEST(PalletSettings, APipeInPlaceOfASettingsFileDoesNotOpen) {
    for (const char* name :
         {"SettingsV5.db", "Settings.db", "SettingsDBPath.db", "SettingsCalc.db"}) {
        SCOPED_TRACE(name);
        // The language files stand alone (the system's language is left); the folder files
        // beside a main file of English.
        const bool languageFile =
            std::string_view(name) == "SettingsV5.db" || std::string_view(name) == "Settings.db";
        Env e(true);
        if (!languageFile) e.Put("SettingsV5.db", SettingsV5(11, 0, "Firma"));
        ASSERT_EQ(::mkfifo(e.tmp.Native(name).c_str(), 0600), 0);
        PalletSettings s(e.env);
        EXPECT_EQ(s.m_language, languageFile ? 1 : 0);
        EXPECT_EQ(s.m_databaseFolder, e.env.programFolder + "Database\\");
        ASSERT_EQ(e.messages.size(), 1u);
        EXPECT_FALSE(e.messages[0].second);
        EXPECT_EQ(e.messages[0].first,
                  languageFile ? "Nie można odczytać pliku \"" + e.tmp.Native(name) +
                                     "\": to potok nazwany (FIFO), nie plik. Program działa dalej "
                                     "bez niego."
                               : "The file \"" + e.tmp.Native(name) +
                                     "\" cannot be read: it is a named pipe (FIFO), not a file. "
                                     "The program goes on without it.");
    }
}

TEST(TraceLog, StartWritesExactly26Bytes) {
    pallettest::TempFolder tmp;
    pallettest::WriteBytes(tmp.Native("Log3.txt"), std::string(100, 'z'));
    TraceLog log(tmp.Win());
    log.Start();
    const std::string bytes = pallettest::ReadBytes(tmp.Native("Log3.txt"));
    EXPECT_EQ(bytes, std::string("P\0a\0l\0e\0t\0D\0l\0g\0000\0001\0.\0\r\0\n\0", 26));
    log.Append("11.Start: Card printing\r\n\r\n");
    EXPECT_EQ(pallettest::ReadBytes(tmp.Native("Log3.txt")).size(), 26u + 2 * 27);

    // A read-only trace keeps its old content, and nothing is reported.
    pallettest::TempFolder ro;
    pallettest::WriteBytes(ro.Native("Log3.txt"), "old");
    std::filesystem::permissions(ro.Native("Log3.txt"), std::filesystem::perms::owner_read);
    TraceLog kept(ro.Win());
    kept.Start();
    EXPECT_EQ(pallettest::ReadBytes(ro.Native("Log3.txt")), "old");
}
