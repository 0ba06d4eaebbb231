#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <optional>

#include "TestSupport.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "platform/testing/ScriptedHost.h"

namespace veltrano {
namespace {

using apptest::Bytes;
using apptest::F32At;
using apptest::F64At;
using apptest::I32At;
using apptest::TempFolder;

TEST(SettingsFile, DefaultsAreWrittenAs1001BytesAtTheirOffsets) {
    TempFolder dir;
    WriteSettingsFile(dir.Win(), DefaultSettings(true));
    const std::string b = dir.Read("SettingsV5.db");
    ASSERT_EQ(b.size(), 1001u);

    EXPECT_EQ(I32At(b, 0), 11);
    EXPECT_EQ(I32At(b, 4), 1);
    EXPECT_EQ(I32At(b, 8), 0);
    EXPECT_EQ(F32At(b, 12), 100.0f);
    EXPECT_EQ(F32At(b, 16), 60.0f);
    EXPECT_EQ(F32At(b, 20), 3.0f);
    EXPECT_EQ(I32At(b, 24), 2);
    EXPECT_EQ(F32At(b, 28), 2.0f);
    EXPECT_EQ(I32At(b, 32), 0);
    EXPECT_EQ(I32At(b, 36), 0);
    const double gf[] = {20, 25, 30, 30, 40, 40};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(F64At(b, 40 + 8 * i), gf[i]) << i;
    // PA column by column: every column repeats the per-flute values.
    const double pa[] = {1, 2, 3, 5, 6, 8};
    for (int col = 0; col < 4; ++col)
        for (int f = 0; f < 6; ++f) EXPECT_EQ(F64At(b, 88 + 48 * col + 8 * f), pa[f]);
    EXPECT_EQ(F64At(b, 280 + 8 * 5), 11.0);  // HA of BC
    EXPECT_EQ(F64At(b, 376), 0.5);           // SC of F
    EXPECT_EQ(F64At(b, 424 + 8 * 5), 7.0);   // THK of BC
    EXPECT_EQ(F64At(b, 472), 0.3);           // OT of F
    const int switches[] = {1, 0, 0, 0, 0};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(I32At(b, 520 + 4 * i), switches[i]);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(I32At(b, 540 + 4 * i), 0);
    EXPECT_EQ(I32At(b, 576), 1);
    EXPECT_EQ(I32At(b, 580), 0);
    EXPECT_EQ(I32At(b, 584), 0);
    EXPECT_EQ(F64At(b, 588), 0.025);
    EXPECT_EQ(I32At(b, 596), 0);
    EXPECT_EQ(I32At(b, 600), 3);
    EXPECT_EQ(I32At(b, 604), 2);
    EXPECT_EQ(static_cast<unsigned char>(b[608]), 39u);
    EXPECT_EQ(b.substr(609, 39), "%\r\nG21 G17 G40 G50 G80 G90 G49\r\nG49\r\n\r\n");
    EXPECT_EQ(F64At(b, 648), 10.0);
    EXPECT_EQ(I32At(b, 656), 20000);
    // The first tool: "T01", 2000, 0.0, 20000, 4000; the last: "T20", 2000, -18, 5000, 4000.
    EXPECT_EQ(b.substr(660, 4), std::string("\x03T01", 4));
    EXPECT_EQ(I32At(b, 664), 2000);
    EXPECT_EQ(F64At(b, 668), 0.0);
    EXPECT_EQ(I32At(b, 676), 20000);
    EXPECT_EQ(I32At(b, 680), 4000);
    EXPECT_EQ(b.substr(660 + 6 * 24, 4), std::string("\x03T20", 4));
    EXPECT_EQ(F64At(b, 660 + 6 * 24 + 8), -18.0);
    EXPECT_EQ(F64At(b, 828), 0.0);
    EXPECT_EQ(I32At(b, 852), 0);
    EXPECT_EQ(I32At(b, 856), 0x00FF00);               // screen colour of kind 1
    EXPECT_EQ(I32At(b, 856 + 4 * 8), 0xFFFFFF);       // screen colour of kind 20
    EXPECT_EQ(I32At(b, 856 + 48), 0x00C000);          // print colour of kind 1
    EXPECT_EQ(I32At(b, 856 + 48 + 4 * 8), 0);         // print colour of kind 20
    EXPECT_EQ(I32At(b, 856 + 96 + 4 * 7), 0x00C0C0);  // export colour of kind 10
    EXPECT_EQ(b[1000], '\0');                         // empty footer
}

AppSettings Changed() {
    AppSettings s = DefaultSettings(false);
    s.Language = 1;
    s.BackgroundColor = 0x123456;
    s.KnifePrice = 12.3456f;
    s.CompensationKnifePrice = 7.5f;
    s.PaperPrice = 0.1f;
    s.PriceDecimals = 5;
    s.DieCuttingPrice = 9.25f;
    s.ShowGrid = s.ShowBridges = true;
    for (int f = 0; f < kFluteCount; ++f) {
        s.FluteGF[f] = 100 + f;
        for (int k = 0; k < kPaColumns; ++k) s.FlutePA[f][k] = 10 * f + k + 0.25;
        s.FluteHA[f] = 200 + f;
        s.FluteFA[f] = -3.5 - f;
        s.FluteSC[f] = 300 + f;
        s.FluteTHK[f] = 400 + f;
        s.FluteOT[f] = 500 + f;
    }
    s.FefcoInnerFlapsNoOverlap = false;
    s.EcmaInnerFlapsNoOverlap = s.FefcoRoundTo1mm = s.EcmaGluePerforation = s.FefcoFitFlapsToSheet =
        true;
    s.DxfSaveDimensions = false;
    s.DxfBlocksAsBlocks = s.DxfTarget = true;
    s.HpglUnit = 0.0125;
    s.SvgUnit = 2;
    s.DimensionFontSize = 9;
    s.DimensionDecimals = 0;
    s.CncHeader = "%\r\nG90\r\n";
    s.CncRapidDepth = 4.5;
    s.CncRapidFeed = 65000;
    for (int t = 0; t < kCncToolCount; ++t)
        s.CncTools[t] = {s.CncTools[t].Number,
                         "Nóż " + std::to_string(t),
                         100u + t,
                         -0.25 * t,
                         200u + t,
                         300u + t};
    s.CncHomeX = 1.5;
    s.CncHomeY = -2.5;
    s.CncHomeZ = 30;
    s.CncZeroCorner = 3;
    for (int i = 0; i < kColorCount; ++i) {
        s.ScreenColors[i] = 0x010203u * (i + 1);
        s.PrintColors[i] = 0x030201u * (i + 1);
        s.ExportColors[i] = 0x000107u * (i + 1);
    }
    s.FooterText = std::string(300, 'x') + "\r\nZażółć gęślą jaźń";
    return s;
}

TEST(SettingsFile, EveryFieldRoundTrips) {
    TempFolder dir;
    const AppSettings written = Changed();
    WriteSettingsFile(dir.Win(), written);
    AppSettings read = DefaultSettings(false);
    ASSERT_TRUE(ReadSettingsFile(dir.Win(), read, false));
    EXPECT_EQ(read, written);
}

// A file of any version, built by hand from the version table with values unlike the
// defaults: v5 tool numbers 10+t, names "N<t>" from v6 on.
std::string VersionFile(std::int32_t version) {
    Bytes b;
    b.I32(version).I32(1).I32(0x123456).F32(11).F32(22).F32(33).I32(5).F32(44);
    if (version >= 9) b.I32(1).I32(7);  // any non-zero reads as 1
    for (int i = 0; i < 6; ++i) b.F64(90 + i);
    for (int i = 0; i < 24; ++i) b.F64(i);  // PA2 of F..BC, then PA3 ...
    for (int table = 0; table < 5; ++table)
        for (int i = 0; i < 6; ++i) b.F64(1000 * (table + 1) + i);
    if (version >= 7) b.I32(0).I32(1);
    if (version >= 10) b.I32(1);
    if (version >= 11) {
        b.I32(1).I32(1);
        for (int i = 0; i < 9; ++i) b.I32(-1);
    }
    b.I32(0).I32(1).I32(1).F64(0.5).I32(2).I32(7).I32(4).Str("H").F64(3.5).U32(1234);
    for (int t = 0; t < 7; ++t) {
        if (version == 5)
            b.I32(10 + t);
        else
            b.Str("N" + std::to_string(t));
        b.U32(100 + t).F64(-t).U32(200 + t).U32(300 + t);
    }
    b.F64(1).F64(2).F64(3).I32(2);
    if (version >= 8)
        for (int i = 0; i < 36; ++i) b.I32(0x010101 * (i + 1));
    if (version >= 11) b.Str("F");
    return b.Data();
}

TEST(SettingsFile, EachVersionReadsItsOwnFields) {
    const AppSettings d = DefaultSettings(false);
    for (std::int32_t version : {4, 5, 6, 7, 8, 9, 10, 11, 12, -1}) {
        SCOPED_TRACE(version);
        TempFolder dir;
        dir.Write("SettingsV5.db", VersionFile(version));
        AppSettings s = d;
        ASSERT_TRUE(ReadSettingsFile(dir.Win(), s, false));
        const bool header = version >= 5 || version < 0;
        const bool body = version >= 5 && version <= 11;
        EXPECT_EQ(s.Language, header ? 1 : 0);
        EXPECT_EQ(s.BackgroundColor, header ? 0x123456u : 0u);
        EXPECT_EQ(s.PriceDecimals, header ? 5 : 2);
        EXPECT_EQ(s.DieCuttingPrice, header ? 44.0f : 2.0f);

        EXPECT_EQ(s.FluteGF[5], body ? 95.0 : 40.0);
        EXPECT_EQ(s.FlutePA[0][1], body ? 6.0 : 1.0);  // PA3 of F is the 7th value
        EXPECT_EQ(s.FlutePA[5][3], body ? 23.0 : 8.0);
        EXPECT_EQ(s.FluteOT[5], body ? 5005.0 : 2.0);
        EXPECT_EQ(s.DxfSaveDimensions, !body);
        EXPECT_EQ(s.HpglUnit, body ? 0.5 : 0.025);
        EXPECT_EQ(s.CncRapidFeed, body ? 1234u : 20000u);
        EXPECT_EQ(s.CncZeroCorner, body ? 2 : 0);
        EXPECT_EQ(s.CncTools[6].PlungeFeed, body ? 306u : 4000u);
        if (version == 5) {
            EXPECT_EQ(s.CncTools[0].Name, "T10");
            EXPECT_EQ(s.CncTools[6].Number, 16);
        } else if (body) {
            EXPECT_EQ(s.CncTools[0].Name, "N0");
            EXPECT_EQ(s.CncTools[6].Number, 20);  // not in the file
        } else {
            EXPECT_EQ(s.CncTools[0].Name, "T01");
        }
        EXPECT_EQ(s.FefcoInnerFlapsNoOverlap, !(body && version >= 7));
        EXPECT_EQ(s.EcmaInnerFlapsNoOverlap, body && version >= 7);
        EXPECT_EQ(s.ScreenColors[0], body && version >= 8 ? 0x010101u : 0x00FF00u);
        EXPECT_EQ(s.ExportColors[11], body && version >= 8 ? 0x010101u * 36 : 0xA0A0A0u);
        EXPECT_EQ(s.ShowGrid, body && version >= 9);
        EXPECT_EQ(s.ShowBridges, body && version >= 9);
        EXPECT_EQ(s.FefcoRoundTo1mm, body && version >= 10);
        EXPECT_EQ(s.EcmaGluePerforation, body && version >= 11);
        EXPECT_EQ(s.FefcoFitFlapsToSheet, body && version >= 11);
        EXPECT_EQ(s.FooterText, body && version >= 11 ? "F" : "");
    }
}

TEST(SettingsFile, LanguageComesFromTheFileFromVersion5On) {
    struct Case {
        std::optional<std::int32_t> version;
        std::int32_t language;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {{std::nullopt, 1, std::nullopt},
                          {4, 1, std::nullopt},
                          {5, 1, 1},
                          {12, 1, 1},
                          {-1, 0, 0},
                          {11, 7, 1}};
    for (const Case& c : cases) {
        TempFolder dir;
        if (c.version) dir.Write("SettingsV5.db", Bytes().I32(*c.version).I32(c.language).Data());
        EXPECT_EQ(ReadSettingsLanguage(dir.Win(), true), c.expected);
    }
}

TEST(SettingsFile, AnInvalidLanguageBecomesTheSystemLanguage) {
    for (bool polish : {false, true}) {
        TempFolder dir;
        AppSettings s = DefaultSettings(false);
        s.Language = 7;
        WriteSettingsFile(dir.Win(), s);
        AppSettings read = DefaultSettings(false);
        ReadSettingsFile(dir.Win(), read, polish);
        EXPECT_EQ(read.Language, polish ? 1 : 0);
    }
}

TEST(SettingsStartup, FirstStartWritesTheDefaults) {
    TempFolder dir;
    AppSettings s = DefaultSettings(true);
    SettingsWarnings warnings;
    const SettingsStartup done =
        LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, true, warnings);
    EXPECT_TRUE(done.wroteCurrent);
    EXPECT_FALSE(done.readCurrent);
    EXPECT_TRUE(warnings.empty());
    const std::string b = dir.Read("SettingsV5.db");
    EXPECT_EQ(b.size(), 1001u);
    EXPECT_EQ(I32At(b, 4), 1);
    EXPECT_EQ(s, DefaultSettings(true));
}

// A file that does not open for reading and writing counts as missing; a read-only one also
// refuses the write of the defaults, so the user's file stays as it was.
TEST(SettingsStartup, AReadOnlyFileCountsAsMissingAndIsKept) {
    TempFolder dir;
    WriteSettingsFile(dir.Win(), Changed());
    const std::string before = dir.Read("SettingsV5.db");
    ASSERT_EQ(chmod(dir.NativeFile("SettingsV5.db").c_str(), 0444), 0);

    AppSettings s = DefaultSettings(false);
    SettingsWarnings warnings;
    const SettingsStartup done =
        LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, false, warnings);
    EXPECT_FALSE(done.readCurrent);
    EXPECT_FALSE(done.wroteCurrent);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::NotWritten);
    EXPECT_EQ(s, DefaultSettings(false));
    EXPECT_EQ(dir.Read("SettingsV5.db"), before);
}

// A settings file that is there but does not open for reading (a folder of its name, or a file
// without read permission where the user is not root) is named as unreadable; the defaults are
// used, and neither it nor an older file is written over.
TEST(SettingsStartup, AnUnreadableFileIsSaidToBeUnreadableAndIsKept) {
    const bool root = ::geteuid() == 0;
    for (const bool folder : {true, false}) {
        if (!folder && root) continue;  // root reads a file of mode 000
        SCOPED_TRACE(folder ? "a folder" : "mode 000");
        TempFolder dir;
        std::string before;
        if (folder) {
            ASSERT_EQ(::mkdir(dir.NativeFile("SettingsV5.db").c_str(), 0755), 0);
        } else {
            WriteSettingsFile(dir.Win(), Changed());
            before = dir.Read("SettingsV5.db");
            ASSERT_EQ(chmod(dir.NativeFile("SettingsV5.db").c_str(), 0), 0);
        }
        dir.Write("Settings.db", std::string("\1\xFF\xFF\xFF\x00\x01\x00", 7));

        AppSettings s = DefaultSettings(true);
        SettingsWarnings warnings;
        const SettingsStartup done =
            LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, true, warnings);
        EXPECT_FALSE(done.readCurrent);
        EXPECT_FALSE(done.wroteCurrent);
        EXPECT_FALSE(done.convertedLegacy);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::Unreadable);
        EXPECT_EQ(warnings[0].path, dir.Win() + "SettingsV5.db");
        EXPECT_EQ(s, DefaultSettings(true));
        // The path in the system's form.
        EXPECT_EQ(SettingsWarningText(warnings[0], 0), "The file \"" +
                                                           dir.NativeFile("SettingsV5.db") +
                                                           "\" cannot be read. Default settings "
                                                           "are used.");
        if (folder) {
            EXPECT_TRUE(std::filesystem::is_directory(dir.NativeFile("SettingsV5.db")));
        } else {
            ASSERT_EQ(chmod(dir.NativeFile("SettingsV5.db").c_str(), 0644), 0);
            EXPECT_EQ(dir.Read("SettingsV5.db"), before);
        }
    }
}

TEST(SettingsStartup, AReadOnlyOlderFileIsNotConverted) {
    TempFolder dir;
    dir.Write("Settings.db", std::string("\1\xFF\xFF\xFF\x00\x01\x00", 7));
    ASSERT_EQ(chmod(dir.NativeFile("Settings.db").c_str(), 0444), 0);

    AppSettings s = DefaultSettings(false);
    SettingsWarnings warnings;
    const SettingsStartup done =
        LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, false, warnings);
    EXPECT_FALSE(done.convertedLegacy);
    EXPECT_TRUE(done.wroteCurrent);
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(s, DefaultSettings(false));
}

// The language the program started in is the one kept and written, whatever the files say.
TEST(SettingsStartup, TheStartLanguageIsKeptAndWritten) {
    TempFolder dir;
    dir.Write("Settings.db", "");
    AppSettings s = DefaultSettings(true);
    SettingsWarnings warnings;
    LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, true, warnings, 1);
    EXPECT_EQ(s.Language, 1);
    // An empty older file carries nothing at all.
    EXPECT_EQ(s, DefaultSettings(true));
    EXPECT_EQ(I32At(dir.Read("SettingsV5.db"), 4), 1);
}

TEST(SettingsStartup, ATruncatedFileKeepsWhatWasReadAndWarnsOnce) {
    TempFolder dir;
    WriteSettingsFile(dir.Win(), Changed());
    // Cut inside the G-code header: everything before it is intact.
    const std::string cut = dir.Read("SettingsV5.db").substr(0, 612);
    dir.Write("SettingsV5.db", cut);

    AppSettings s = DefaultSettings(false);
    SettingsWarnings warnings;
    LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, false, warnings);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::Damaged);
    EXPECT_EQ(warnings[0].path, dir.Win() + "SettingsV5.db");
    EXPECT_EQ(s.KnifePrice, 12.3456f);
    EXPECT_EQ(s.DimensionDecimals, 0);
    EXPECT_EQ(s.CncHeader, DefaultSettings(false).CncHeader);
    EXPECT_EQ(s.FooterText, "");
    EXPECT_EQ(dir.Read("SettingsV5.db"), cut);  // the user's file is not replaced
    EXPECT_NE(
        SettingsWarningText(warnings[0], 0).find("\"" + dir.NativeFile("SettingsV5.db") + "\""),
        std::string::npos);

    // Shown once, however often it was collected.
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope(host);
    warnings.push_back(warnings[0]);
    ShowSettingsWarnings(warnings, 1);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, SettingsWarningText(warnings[0], 1));
}

TEST(SettingsStartup, AFailedWriteIsReportedAndTheStartGoesOn) {
    TempFolder dir;
    const std::string missing = dir.Win() + "no-such-folder\\";
    AppSettings s = DefaultSettings(false);
    SettingsWarnings warnings;
    const SettingsStartup done =
        LoadSettingsAtStartup(missing, s, FactorySettings{}, false, warnings);
    EXPECT_FALSE(done.wroteCurrent);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].kind, SettingsWarning::Kind::NotWritten);
    EXPECT_EQ(s, DefaultSettings(false));
}

TEST(SettingsContrast, UsesTheWeightedExpression) {
    struct Case {
        platform::Color background;
        platform::Color description;
        platform::Color expected;
    };
    const Case cases[] = {
        {0xFFFFFF, 0xFFFFFF, 0x000000},
        {0x000000, 0x000000, 0xFFFFFF},
        // red 128 + green 1: a plain byte sum (129) would give white; the weighting gives 384.
        {0x000180, 0x000180, 0x000000},
        {0x00017F, 0x00017F, 0xFFFFFF},
        {0x000000, 0xFFFFFF, 0xFFFFFF},  // different colours: left alone
    };
    for (const Case& c : cases) {
        AppSettings s = DefaultSettings(false);
        s.BackgroundColor = c.background;
        s.ScreenColors[kDescriptionColorIndex] = c.description;
        ApplyBackgroundContrast(s);
        EXPECT_EQ(s.ScreenColors[kDescriptionColorIndex], c.expected) << std::hex << c.background;
    }
}

TEST(SettingsContrast, TheFixIsStoredOnlyAtTheNextWrite) {
    TempFolder dir;
    AppSettings white = DefaultSettings(false);
    white.BackgroundColor = 0xFFFFFF;
    WriteSettingsFile(dir.Win(), white);
    const std::string before = dir.Read("SettingsV5.db");

    AppSettings s = DefaultSettings(false);
    SettingsWarnings warnings;
    LoadSettingsAtStartup(dir.Win(), s, FactorySettings{}, false, warnings);
    EXPECT_EQ(s.ScreenColors[kDescriptionColorIndex], 0x000000u);
    EXPECT_EQ(dir.Read("SettingsV5.db"), before);
    WriteSettingsFile(dir.Win(), s);
    EXPECT_EQ(I32At(dir.Read("SettingsV5.db"), 856 + 4 * 8), 0);
}

}  // namespace
}  // namespace veltrano
