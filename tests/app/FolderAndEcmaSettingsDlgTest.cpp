/*
 * Runs the database-folder and ECMA settings dialogs against a scripted host and checks what
 * reaches the controls, the caller's data and the settings files. Each fixture queues a script
 * under the dialog's template id and then opens the dialog; the script works the controls while it
 * is open, and the test looks at the outcome after the call returns. Every test has its own
 * temporary folder, so a settings file found there was written by that test. The program keeps
 * folders with backslashes, while the fields show them in the system's form.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "app/DatabaseSettingsDlg.h"
#include "app/EcmaSettingsDlg.h"
#include "app/FolderFiles.h"
#include "app/SettingsFile.h"
#include "platform/io/Path.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
namespace ui = platform::ui;

std::string Native(const std::string& winPath) {
    return platform::io::ToNativePath(winPath);
}

class DatabaseSettingsDlgTest : public ::testing::Test {
  protected:
    // The script must be queued before the dialog opens, because RunDatabaseSettings returns only
    // when the dialog has ended, with the id of the button that ended it. A second Run in one test
    // opens with the folders the first one left.
    int Run(std::function<void(DialogDriver&)> script, int language = 0) {
        host.OnceDialog(dbdlg::kTemplateId, std::move(script));
        return RunDatabaseSettings(dialog, language, folders, dir.Win());
    }

    platform::testing::ScriptedHost host;
    // Declared after host and before dialog: members are destroyed in reverse order, so the dialog
    // goes first, then the scope, and the host it refers to last.
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    DatabaseFolders folders{"C:\\Veltrano\\Database\\", "C:\\Veltrano\\Database\\Bitmaps\\"};
    CDatabaseSettingsDlg dialog;
};

TEST_F(DatabaseSettingsDlgTest, OpensWithTheFoldersInTheLanguage) {
    struct Case {
        int language;
        const char *caption, *database, *bitmaps, *cancel;
    };
    const Case cases[] = {
        {0, "Database/Paths settings", "Indicate database folder", "Indicate bitmap folder",
         "Cancel"},
        {1, "Ustawienia bazy danych/ścieżek", "Wskaż katalog bazy danych", "Wskaż katalog bitmap",
         "Anuluj"},
    };
    for (const Case& c : cases) {
        Run(
            [&](DialogDriver& d) {
                EXPECT_EQ(d.Caption(), c.caption);
                EXPECT_EQ(d.Text(dbdlg::kBrowseDatabase), c.database);
                EXPECT_EQ(d.Text(dbdlg::kBrowseBitmaps), c.bitmaps);
                EXPECT_EQ(d.Text(dbdlg::kCancel), c.cancel);
                // The folders are shown as the system writes them.
                EXPECT_EQ(d.Text(dbdlg::kDatabaseFolder), Native("C:\\Veltrano\\Database\\"));
                EXPECT_EQ(d.Text(dbdlg::kBitmapsFolder),
                          Native("C:\\Veltrano\\Database\\Bitmaps\\"));
                // Guards the two checks above: if Native gave its argument back unchanged, they
                // would also pass with backslashes in the fields.
                EXPECT_EQ(Native("C:\\Veltrano\\Database\\").find('\\'), std::string::npos);
            },
            c.language);
    }
}

// The browser's choice gets one trailing separator; a cancelled browser, or a choice without a
// file-system path, leaves the field; a folder typed into the other field survives a browse.
TEST_F(DatabaseSettingsDlgTest, BrowsingFillsTheFieldWithItsSeparator) {
    host.AnswerFolder("D:\\Data");
    host.AnswerFolder("D:\\");
    host.AnswerFolder(std::nullopt);
    host.AnswerFolder(std::string());
    EXPECT_EQ(Run([](DialogDriver& d) {
                  // Typed before any browsing, so that refilling both fields from the stored
                  // folders after a browse would be noticed.
                  d.SetText(dbdlg::kBitmapsFolder, "/srv/typed");
                  d.Click(dbdlg::kBrowseDatabase);
                  EXPECT_EQ(d.Text(dbdlg::kDatabaseFolder), Native("D:\\Data\\"));
                  EXPECT_EQ(d.Text(dbdlg::kBitmapsFolder), "/srv/typed");
                  d.Click(dbdlg::kBrowseBitmaps);
                  EXPECT_EQ(d.Text(dbdlg::kBitmapsFolder), Native("D:\\"));
                  d.Click(dbdlg::kBrowseDatabase);
                  d.Click(dbdlg::kBrowseDatabase);
                  EXPECT_EQ(d.Text(dbdlg::kDatabaseFolder), Native("D:\\Data\\"));
                  d.Click(dbdlg::kOk);
              }),
              ui::kOk);
    // A browse that ends without a folder is recorded too, hence four requests for two changes.
    EXPECT_EQ(host.FolderRequests(),
              (std::vector<std::string>{"Choose database folder", "Choose bitmap folder",
                                        "Choose database folder", "Choose database folder"}));
    EXPECT_EQ(folders, (DatabaseFolders{"D:\\Data\\", "D:\\"}));
    // Starts empty, so the equality below can only come from what OK wrote to the file.
    DatabaseFolders read;
    ASSERT_TRUE(ReadDbPathSettings(dir.Win(), read));
    EXPECT_EQ(read, folders);
}

// Every user appends file names to the folders, so a typed folder gets its separator on OK.
TEST_F(DatabaseSettingsDlgTest, ATypedFolderGetsItsSeparatorOnOk) {
    Run([](DialogDriver& d) {
        d.SetText(dbdlg::kDatabaseFolder, "D:\\Dane");
        d.Click(dbdlg::kOk);
    });
    EXPECT_EQ(folders.DatabaseFolder, "D:\\Dane\\");
    // A native folder typed in is kept in the program's own form.
    Run([](DialogDriver& d) {
        // /srv/dane becomes \srv\dane\: the slashes are turned round, the leading one stays, and
        // the closing separator is added.
        d.SetText(dbdlg::kDatabaseFolder, "/srv/dane");
        d.Click(dbdlg::kOk);
    });
    EXPECT_EQ(folders.DatabaseFolder, "\\srv\\dane\\");
}

// The folder file holds Windows-1250: a folder with a character it cannot keep is refused with
// a message, the dialog stays open on the field; Polish letters are kept.
TEST_F(DatabaseSettingsDlgTest, AFolderTheFileCannotHoldIsRefused) {
    Run([this](DialogDriver& d) {
        d.SetText(dbdlg::kBitmapsFolder, "D:\\Фото\\");
        d.Click(dbdlg::kOk);
        // The refused OK leaves the same dialog running, so the script can go on, correct the
        // field and confirm again.
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), dbdlg::kBitmapsFolder);
        EXPECT_NE(host.LastMessageText().find("cannot be kept"), std::string::npos);
        d.SetText(dbdlg::kBitmapsFolder, "D:\\Zdjęcia łąki\\");
        d.Click(dbdlg::kOk);
        EXPECT_TRUE(d.IsEnded());
    });
    EXPECT_EQ(folders.ImportBitmapsFolder, "D:\\Zdjęcia łąki\\");
    DatabaseFolders read;
    // Reading the file back shows that the Polish letters survive the way into Windows-1250 and
    // out again.
    ASSERT_TRUE(ReadDbPathSettings(dir.Win(), read));
    EXPECT_EQ(read, folders);
}

TEST_F(DatabaseSettingsDlgTest, CancelChangesNothingAndOkAlwaysWrites) {
    host.AnswerFolder("D:\\Data");
    EXPECT_EQ(Run([](DialogDriver& d) {
                  // Browsing changes only the field; the caller's folders are set on OK, so Cancel
                  // has nothing to undo.
                  d.Click(dbdlg::kBrowseDatabase);
                  d.Click(dbdlg::kCancel);
              }),
              ui::kCancel);
    EXPECT_EQ(folders.DatabaseFolder, "C:\\Veltrano\\Database\\");
    EXPECT_FALSE(dir.Exists("SettingsDBPath.db"));
    // This run opens with unchanged folders, which shows that OK writes the file without looking
    // for a difference first.
    Run([](DialogDriver& d) { d.Click(dbdlg::kOk); });
    EXPECT_TRUE(dir.Exists("SettingsDBPath.db"));
}

TEST_F(DatabaseSettingsDlgTest, AFailedWriteIsReportedAndTheFoldersStay) {
    host.OnceDialog(dbdlg::kTemplateId, [](DialogDriver& d) {
        d.SetText(dbdlg::kDatabaseFolder, "D:\\Dane\\");
        d.Click(dbdlg::kOk);
    });
    // Called directly instead of through Run, to pass a folder that was never created, where the
    // file cannot be opened for writing.
    RunDatabaseSettings(dialog, 0, folders, dir.Win() + "missing\\");
    // The new folder holds for the running program although it could not be saved; the user gets
    // one message, which names the file.
    EXPECT_EQ(folders.DatabaseFolder, "D:\\Dane\\");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_NE(host.Messages()[0].text.find("SettingsDBPath.db"), std::string::npos);
}

class EcmaSettingsDlgTest : public ::testing::Test {
  protected:
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(ecmadlg::kTemplateId, std::move(script));
        // No language is passed here: the dialog takes it from settings.Language, as the reset
        // test shows by changing that field between two runs.
        return RunEcmaSettings(dialog, settings, factory, dir.Win());
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    AppSettings settings = DefaultSettings(false);
    FactorySettings factory;
    CEcmaSettingsDlg dialog;
};

TEST_F(EcmaSettingsDlgTest, OkStoresBothFlagsAndWritesTheirBytes) {
    // Written before the glue flag is set, so expected holds the starting bytes and both flags
    // have to be put in below.
    WriteSettingsFile(dir.Win(), settings);
    std::string expected = dir.Read("SettingsV5.db");
    settings.EcmaGluePerforation = true;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "ECMA settings");
        EXPECT_EQ(d.Text(ecmadlg::kDustFlaps), "Don't let dust flaps (DH) to overlap");
        EXPECT_EQ(d.Text(ecmadlg::kGluePerforation), "Glue perforation on flaps / no varnish area");
        EXPECT_EQ(d.Text(ecmadlg::kReset), "Reset settings");
        EXPECT_EQ(d.Text(ecmadlg::kCancel), "Cancel");
        EXPECT_FALSE(d.IsChecked(ecmadlg::kDustFlaps));
        EXPECT_TRUE(d.IsChecked(ecmadlg::kGluePerforation));
        d.Click(ecmadlg::kDustFlaps);
        d.Click(ecmadlg::kOk);
    });
    EXPECT_TRUE(settings.EcmaInnerFlapsNoOverlap);
    EXPECT_TRUE(settings.EcmaGluePerforation);
    // The two flags sit at 524 and 532 as 32-bit ones; nothing else moves.
    expected.replace(524, 4, apptest::Bytes().I32(1).Data());
    // Four bytes replace four, so the length and all later offsets stay as they were.
    expected.replace(532, 4, apptest::Bytes().I32(1).Data());
    EXPECT_EQ(dir.Read("SettingsV5.db"), expected);
}

// Reset puts the dust-flap box to its factory value and shows the glue box as it opened.
TEST_F(EcmaSettingsDlgTest, ResetRestoresTheFactoryDustFlapsAndTheOpeningGlueState) {
    EXPECT_EQ(Run([](DialogDriver& d) {
                  EXPECT_EQ(d.Caption(), "ECMA settings");
                  d.Click(ecmadlg::kDustFlaps);
                  d.Click(ecmadlg::kGluePerforation);
                  d.Click(ecmadlg::kReset);
                  EXPECT_FALSE(d.IsChecked(ecmadlg::kDustFlaps));
                  EXPECT_FALSE(d.IsChecked(ecmadlg::kGluePerforation));
                  // Ticked again after the reset, so that Cancel has a change to throw away.
                  d.Click(ecmadlg::kDustFlaps);
                  d.Click(ecmadlg::kCancel);
              }),
              ui::kCancel);
    EXPECT_FALSE(settings.EcmaInnerFlapsNoOverlap);
    EXPECT_FALSE(dir.Exists("SettingsV5.db"));
    // Unchanged and confirmed, the file is written all the same.
    settings.Language = 1;
    Run([](DialogDriver& d) {
        EXPECT_EQ(d.Caption(), "Ustawienia ECMA");
        EXPECT_EQ(d.Text(ecmadlg::kReset), "Resetuj ustawienia");
        d.Click(ecmadlg::kOk);
    });
    EXPECT_TRUE(dir.Exists("SettingsV5.db"));
}

}  // namespace
}  // namespace veltrano
