#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "TestSupport.h"
#include "app/PdfDieSettingsFile.h"
#include "app/SettingsDlg.h"
#include "app/SettingsFile.h"
#include "app/SettingsWarnings.h"
#include "export/PdfDie.h"
#include "platform/io/Archive.h"
#include "platform/io/AtomicFile.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
using namespace pdfdlg;

std::string Bytes(const std::string& native) {
    std::ifstream in(native, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void PutBytes(const std::string& native, const std::string& bytes) {
    std::ofstream(native, std::ios::binary) << bytes;
}

// "SettingsV5.db" is the same file whatever the PDF die settings are: the old program, the
// pallet add-on and the new program read and write it as they did.
TEST(PdfDieSettingsFile, TheMainSettingsFileStaysAsItWas) {
    apptest::TempFolder a, b;
    AppSettings s = DefaultSettings(false);
    WriteSettingsFile(a.Win(), s);
    s.PdfDie.margin = 3;
    s.PdfDie.spots[0].name = "Stanzkontur";
    WriteSettingsFile(b.Win(), s);
    EXPECT_EQ(Bytes(a.NativeFile(kSettingsFileName)), Bytes(b.NativeFile(kSettingsFileName)));
    // And reading it leaves the PDF die settings alone.
    AppSettings read = DefaultSettings(false);
    read.PdfDie.margin = 7;
    ASSERT_TRUE(ReadSettingsFile(b.Win(), read, false));
    EXPECT_EQ(read.PdfDie.margin, 7);
}

TEST(PdfDieSettingsFile, WritesAndReadsEveryField) {
    apptest::TempFolder dir;
    exporting::PdfDieSettings s;
    EXPECT_FALSE(ReadPdfDieSettingsFile(dir.Win(), s));  // none yet: the defaults
    EXPECT_EQ(s, exporting::PdfDieSettings{});
    s.margin = 2.5;
    s.spots[3] = {"Nożobiga \xE2\x9C\x82", 12.5, 0, 100, 7, 0.35};  // and a sign no code page has
    WritePdfDieSettingsFile(dir.Win(), s);
    exporting::PdfDieSettings read;
    SettingsWarnings warnings;
    EXPECT_TRUE(ReadPdfDieSettingsFile(dir.Win(), read, &warnings));
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(read, s);
    EXPECT_FALSE(std::filesystem::exists(dir.NativeFile(kSettingsFileName)));
}

// A later version's file: more spots than the groups known and fields after them are left
// unread, and the file is told as a newer program's; a number out of its range keeps the value it
// had; a file cut short keeps what came before the cut and says the file is damaged.
TEST(PdfDieSettingsFile, LaterDamagedAndOddFiles) {
    apptest::TempFolder dir;
    const std::string path = dir.NativeFile(kPdfDieSettingsFileName);
    exporting::PdfDieSettings s;
    s.margin = 4;
    s.spots[0].width = 20;  // beyond the widths the reader takes
    s.spots[1].cyan = -1;
    s.spots[2].name = "Perf";
    WritePdfDieSettingsFile(dir.Win(), s);
    std::string bytes = Bytes(path);
    // Version 2 with a twelfth spot and a trailing field.
    const std::int32_t two = 2, twelve = 12;
    std::memcpy(bytes.data(), &two, 4);
    std::memcpy(bytes.data() + 12, &twelve, 4);
    // The last spot, "Texts": a wide string's mark and length, ten bytes, five numbers.
    const std::string spot = bytes.substr(bytes.size() - (4 + 10 + 5 * 8));
    PutBytes(path, bytes + spot + std::string(8, '\x01'));
    exporting::PdfDieSettings read;
    SettingsWarnings warnings;
    ASSERT_TRUE(ReadPdfDieSettingsFile(dir.Win(), read, &warnings));
    ASSERT_EQ(warnings.size(), 1u);  // told: a newer program wrote it
    EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::NewerVersion);
    warnings.clear();
    EXPECT_EQ(read.margin, 4);
    EXPECT_EQ(read.spots[0].width, exporting::PdfDieSettings{}.spots[0].width);
    EXPECT_EQ(read.spots[1].cyan, exporting::PdfDieSettings{}.spots[1].cyan);
    EXPECT_EQ(read.spots[2].name, "Perf");

    PutBytes(path, bytes.substr(0, 30));
    exporting::PdfDieSettings cut;
    ASSERT_TRUE(ReadPdfDieSettingsFile(dir.Win(), cut, &warnings));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::Damaged);
    EXPECT_EQ(cut.margin, 4);
    EXPECT_EQ(cut.spots[5], exporting::PdfDieSettings{}.spots[5]);
}

// What is no file of ours (random bytes, a version of 0 or less) keeps the defaults and is
// told as damaged; a newer version is told as such, in both languages, never read silently.
TEST(PdfDieSettingsFile, NoVersionOrANewerOneIsTold) {
    apptest::TempFolder dir;
    const std::string path = dir.NativeFile(kPdfDieSettingsFileName);
    exporting::PdfDieSettings edited;
    edited.margin = 4;
    WritePdfDieSettingsFile(dir.Win(), edited);
    const std::string good = Bytes(path);
    std::string noise;
    std::uint32_t x = 2463534242u;
    for (int i = 0; i < 700; ++i) {
        x ^= x << 13, x ^= x >> 17, x ^= x << 5;
        noise += static_cast<char>(x >> 24);
    }
    const auto withVersion = [&](std::int32_t v) {
        std::string b = good;
        std::memcpy(b.data(), &v, 4);
        return b;
    };
    using Kind = SettingsWarning::Kind;
    const struct {
        std::string bytes;
        Kind told;
        double margin;  // read
    } cases[] = {{noise, Kind::Damaged, 10},
                 {withVersion(0), Kind::Damaged, 10},
                 {withVersion(-3), Kind::Damaged, 10},
                 {withVersion(9), Kind::NewerVersion, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes.size());
        PutBytes(path, c.bytes);
        exporting::PdfDieSettings read;
        SettingsWarnings warnings;
        ASSERT_TRUE(ReadPdfDieSettingsFile(dir.Win(), read, &warnings));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].kind, c.told);
        EXPECT_EQ(read.margin, c.margin);
        if (c.told == Kind::Damaged) {
            EXPECT_EQ(read.spots, exporting::PdfDieSettings{}.spots);
        }
    }
    const SettingsWarning newer{Kind::NewerVersion, dir.Win() + kPdfDieSettingsFileName};
    const std::string quoted = "\"" + path + "\"";
    EXPECT_EQ(SettingsWarningText(newer, 0),
              "The file " + quoted +
                  " was written by a newer version of the program. The settings this version "
                  "knows were read; the others are lost when this version saves the settings.");
    EXPECT_EQ(SettingsWarningText(newer, 1).substr(0, 6 + quoted.size()), "Plik " + quoted + " ");
}

// In Polish the separations start named as the layers are; a name that cannot name a plate
// falls back to the Polish one there.
TEST(PdfDieSettingsFile, PolishDefaultsNameTheSeparationsInPolish) {
    const AppSettings polish = DefaultSettings(true);
    EXPECT_EQ(polish.PdfDie.spots[0].name, "Nóż");
    EXPECT_EQ(polish.PdfDie.spots[1].name, "Biga");
    for (int g = 0; g < exporting::kPdfGroupCount; ++g)
        EXPECT_EQ(polish.PdfDie.spots[static_cast<std::size_t>(g)].name,
                  exporting::PdfGroupNames(1)[static_cast<std::size_t>(g)]);
    EXPECT_EQ(DefaultSettings(false).PdfDie, exporting::PdfDieSettings{});
    exporting::PdfDieSettings s;
    s.spots[2].name = "None";
    EXPECT_EQ(exporting::PdfSeparationName(s, 2, 1), "Perforacja");
    EXPECT_EQ(exporting::PdfSeparationName(s, 2, 0), "Perforation");
}

class PdfDieDialogTest : public ::testing::Test {
  protected:
    int Run(std::function<void(DialogDriver&)> main) {
        host.OnceDialog(settingsdlg::kTemplateId, std::move(main));
        return RunMainSettings(dialog, settings, dir.Win());
    }

    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    AppSettings settings = DefaultSettings(false);
    CSettingsDlg dialog;
};

// The main settings' "PDF die..." opens the PDF die settings in the dialog's language; what
// its OK takes goes into "SettingsPdfDie.db" on the main OK, and only then.
TEST_F(PdfDieDialogTest, EditedFromTheMainSettingsAndSavedOnItsOk) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        settings.Language = language;
        host.OnceDialog(kTemplateId, [language](DialogDriver& d) {
            const PdfDieDialogTexts& t = PdfDieDialogTextsFor(language);
            EXPECT_EQ(d.Caption(), t.caption);
            EXPECT_EQ(d.Text(kMargin), "10,00");
            EXPECT_EQ(d.Text(RowId(0, kRowLabel)), language ? "Nóż" : "Knife");
            EXPECT_EQ(d.Text(RowId(0, kRowName)), "Knife");
            EXPECT_EQ(d.Text(RowId(0, kRowMagenta)), "100");
            EXPECT_EQ(d.Text(RowId(8, kRowWidth)), "0,50");
            d.SetText(RowId(0, kRowName), "Stanzkontur");
            d.SetText(RowId(0, kRowBlack), "12,5");
            d.SetText(kMargin, "3");
            d.Click(kOk);
        });
        EXPECT_EQ(Run([language](DialogDriver& d) {
                      EXPECT_EQ(d.Text(settingsdlg::kPdfDie),
                                PdfDieDialogTextsFor(language).button);
                      d.Click(settingsdlg::kPdfDie);
                      d.Click(settingsdlg::kCancel);
                  }),
                  platform::ui::kCancel);
        EXPECT_EQ(settings.PdfDie, exporting::PdfDieSettings{});
        EXPECT_FALSE(std::filesystem::exists(dir.NativeFile(kPdfDieSettingsFileName)));
    }
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        d.SetText(RowId(0, kRowName), "Stanzkontur");
        d.SetText(RowId(0, kRowBlack), "12,5");
        d.SetText(kMargin, "3");
        d.Click(kOk);
    });
    Run([](DialogDriver& d) {
        d.Click(settingsdlg::kPdfDie);
        d.Click(settingsdlg::kOk);
    });
    EXPECT_EQ(settings.PdfDie.margin, 3);
    EXPECT_EQ(settings.PdfDie.spots[0].name, "Stanzkontur");
    EXPECT_EQ(settings.PdfDie.spots[0].black, 12.5);
    exporting::PdfDieSettings stored;
    ASSERT_TRUE(ReadPdfDieSettingsFile(dir.Win(), stored));
    EXPECT_EQ(stored, settings.PdfDie);
}

// Enter in a field confirms as OK does, what was typed taken; Reset in Polish brings the
// Polish names back.
TEST_F(PdfDieDialogTest, EnterConfirmsAndResetGivesTheLanguagesDefaults) {
    settings.Language = 1;
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        d.SetText(RowId(0, kRowName), "x");
        d.Click(kReset);
        EXPECT_EQ(d.Text(RowId(0, kRowName)), "Nóż");
        d.SetText(kMargin, "4");
        d.PressEnter();
        EXPECT_TRUE(d.Dialog().IsEnded());
    });
    Run([](DialogDriver& d) {
        d.Click(settingsdlg::kPdfDie);
        d.Focus(settingsdlg::kKnifePrice);
        d.PressEnter();
        EXPECT_TRUE(d.Dialog().IsEnded());
    });
    EXPECT_EQ(settings.PdfDie.margin, 4);
    EXPECT_EQ(settings.PdfDie.spots[0].name, "Nóż");
}

// OK refuses a name that gives no plate of its own and a number out of its range, names the
// layer, and keeps the dialog open; Reset brings the defaults back.
TEST_F(PdfDieDialogTest, UnsoundValuesAreRefused) {
    host.OnceDialog(kTemplateId, [](DialogDriver& d) {
        const struct {
            int id;
            const char* text;
        } cases[] = {{RowId(1, kRowName), "None"},
                     {RowId(1, kRowName), ""},
                     {RowId(2, kRowCyan), "101"},
                     {RowId(2, kRowCyan), "1e2"},
                     {RowId(3, kRowWidth), "0"},
                     {RowId(3, kRowWidth), "-1"},
                     {kMargin, "abc"}};
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            const std::string before = d.Text(c.id);
            d.SetText(c.id, c.text);
            d.Click(kOk);
            EXPECT_FALSE(d.Dialog().IsEnded());
            EXPECT_EQ(d.FocusId(), c.id);
            d.SetText(c.id, before);
        }
        d.SetText(RowId(4, kRowName), "x");
        d.Click(kReset);
        EXPECT_EQ(d.Text(RowId(4, kRowName)), "Half-cut");
        // Enter in a field refuses as OK does.
        d.SetText(RowId(2, kRowCyan), "101");
        d.PressEnter();
        EXPECT_FALSE(d.Dialog().IsEnded());
        EXPECT_EQ(d.FocusId(), RowId(2, kRowCyan));
        d.Click(kCancel);
    });
    Run([](DialogDriver& d) {
        d.Click(settingsdlg::kPdfDie);
        d.Click(settingsdlg::kCancel);
    });
    ASSERT_EQ(host.Messages().size(), 8u);
    EXPECT_NE(host.Messages()[0].text.find("\"Crease\""), std::string::npos);
    EXPECT_NE(host.Messages()[4].text.find("\"Cut-crease\""), std::string::npos);
}

}  // namespace
}  // namespace veltrano
