#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <filesystem>
#include <random>

#include "export/Dxf.h"
#include "export/ExportCommand.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/text/CodePage.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/Strings.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::ReadFile;
using exporttest::TestDoc;
using exporttest::WriteFile;

TEST(ExportNames, TitlesExtensionsAndFolders) {
    const std::pair<const char*, const char*> titles[] = {
        {"box.veltra", "box"}, {"a.b.c", "a.b"}, {"plain", "plain"}, {".x", ""}};
    for (const auto& [title, name] : titles) EXPECT_EQ(DefaultExportName(title), name) << title;

    const std::pair<const char*, ExportFormat> exts[] = {
        {"dxf", ExportFormat::Dxf},        {"DXF", ExportFormat::Dxf},
        {"Ai", ExportFormat::Illustrator}, {"cf2", ExportFormat::Cf2},
        {"HPG", ExportFormat::Hpgl},       {"nc", ExportFormat::Gcode},
        {"SvG", ExportFormat::Svg},        {"txt", ExportFormat::None},
        {"", ExportFormat::None},          {"dxf ", ExportFormat::None},
        {"pdf", ExportFormat::Pdf},        {"PDF", ExportFormat::Pdf}};
    for (const auto& [ext, format] : exts) EXPECT_EQ(FormatOfExtension(ext), format) << ext;

    EXPECT_EQ(platform::text::FolderOf("D:\\jobs\\plan.dxf"), "D:\\jobs\\");
    EXPECT_EQ(platform::text::FolderOf("plan.dxf"), "");
    const std::pair<int, const char*> batch[] = {{0, "E:\\q\\A123.dxf"},
                                                 {1, "E:\\q\\A123Lid.dxf"},
                                                 {2, "E:\\q\\A123Layout.dxf"},
                                                 {3, "E:\\q\\A123LidLayout.dxf"},
                                                 {5, "E:\\q\\A123.dxf"}};
    for (const auto& [layer, path] : batch)
        EXPECT_EQ(BatchExportPath("E:\\q\\", "A123", layer), path);
    // A query number never leads out of the batch folder.
    EXPECT_EQ(BatchExportPath("E:\\q\\", "..\\..\\x", 0), "E:\\q\\.._.._x.dxf");
    EXPECT_EQ(BatchExportPath("E:\\q\\", "a/b", 0), "E:\\q\\a_b.dxf");
    EXPECT_EQ(SafeFileNameComponent(".."), "_");

    EXPECT_EQ(ExportFilter(ExportTextsFor(0)),
              "AutoCad Interchange File (*.DXF)|*.dxf|CFF2 File (*.CF2)|*.cf2|HPGL File "
              "(*.HPG)|*.hpg|CNC Machine Tool Path File (*.NC)|*.nc|Scalable Vector Graphics "
              "File (*.SVG)|*.svg|PDF Die File (*.PDF)|*.pdf||");
    EXPECT_EQ(ExportTextsFor(1).saveError, "Podczas zapisu pliku wystąpił błąd!");
}

// The file writers' numbers are printf's "%.Nf" digits, without a sign on zero.
TEST(ExportNumbers, FixedAgreesWithFormat) {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> mag(-12, 12);
    for (int i = 0; i < 20000; ++i) {
        const double v = (i % 2 ? -1 : 1) * std::pow(10.0, mag(rng));
        const int decimals = i % 11;
        std::string s;
        platform::text::AppendFixed(s, v, decimals);
        std::string f = platform::text::Format("%.*f", decimals, v);
        if (f.find_first_not_of("-0.") == std::string::npos && f[0] == '-') f.erase(0, 1);
        ASSERT_EQ(s, f) << v << " " << decimals;
    }
    std::string z;
    platform::text::AppendFixed(z, -0.0, 4);
    platform::text::AppendFixed(z, -0.00004, 4);
    EXPECT_EQ(z, "0.00000.0000");
}

// The text grows past its reserved room and its megabyte steps without losing a byte, and is
// handed over without a copy; the writer starts afresh after it.
TEST(ExportNumbers, TextOutGrowsAndHandsOver) {
    TextOut o;
    o.Reserve(1000);
    std::string expected;
    for (int i = 0; i < 70000; ++i) {  // past a megabyte
        o << "L,";
        o.Int(i) << ',';
        o.Fixed(i * 0.25, 2);
        o.Fill(static_cast<std::size_t>(i % 5), ' ') << '\n';
        expected += "L," + std::to_string(i) + ',' + platform::text::Format("%.2f", i * 0.25) +
                    std::string(static_cast<std::size_t>(i % 5), ' ') + '\n';
    }
    ASSERT_EQ(o.Size(), expected.size());
    const char* data = o.Text().data();
    EXPECT_EQ(o.Text(), expected);
    const std::string taken = o.Take();
    EXPECT_EQ(taken.data(), data);
    EXPECT_EQ(taken, expected);
    EXPECT_EQ(o.Size(), 0u);
    o << "again";
    EXPECT_EQ(o.Take(), "again");
}

// Under a comma-decimal locale a whole export still writes points. The Polish locale is
// compiled from the system's locale sources when it is not installed.
TEST(ExportNumbers, CommaDecimalLocale) {
    const char* pl = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
    if (!pl && exporttest::HaveTool("localedef")) {
        const std::string dir = exporttest::ArtifactFolder() + "/locale";
        exporttest::Shell("mkdir -p " + dir + " && localedef -i pl_PL -f UTF-8 " + dir +
                          "/pl_PL.UTF-8");
        ::setenv("LOCPATH", dir.c_str(), 1);
        pl = std::setlocale(LC_NUMERIC, "pl_PL.UTF-8");
        ::unsetenv("LOCPATH");
    }
    if (!pl) GTEST_SKIP() << "no Polish locale, and no locale sources to make one";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 1.5);
    EXPECT_STREQ(probe, "1,5");
    TestDoc t;
    t.d.AddLine(1, 0.5, 0, 100.25, 0);
    const std::string text = ExportDxf(t.d, 0, {});
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_NE(text.find("100.2500000000"), std::string::npos);
    EXPECT_NE(text.find("0.5000"), std::string::npos);
}

class ExportCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::ui::SetCurrentHost(&host);
        folder = (std::filesystem::temp_directory_path() /
                  ("veltrano_export_" + std::to_string(::getpid())))
                     .string() +
                 "/";
        std::filesystem::create_directories(folder);
        t.d.AddLine(1, 0, 0, 100, 0);
        request.document = &t.d;
        request.exportFolder = &exportFolder;
        request.programFolder = folder;
    }
    void TearDown() override {
        platform::ui::SetCurrentHost(nullptr);
        std::filesystem::remove_all(folder);
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(folder + name); }

    platform::testing::ScriptedHost host;
    TestDoc t;
    std::string folder, exportFolder = "C:\\";
    ExportRequest request;
};

TEST_F(ExportCommand, WritesTheFileAndRemembersTheFolder) {
    host.AnswerFile(folder + "plan.DXF");
    const ExportOutcome out = RunExportCommand(request);
    EXPECT_TRUE(out.written);
    EXPECT_EQ(ReadFile(folder + "plan.DXF"), ExportDxf(t.d, 0, {}));
    EXPECT_EQ(ReadFile(folder + "SettingsPathExport.db"), folder + "\r\n");
    EXPECT_EQ(exportFolder, folder);
    ASSERT_EQ(host.FileRequests().size(), 1u);
    const auto& q = host.FileRequests()[0];
    EXPECT_FALSE(q.open);
    EXPECT_EQ(q.initialName, "box");
    EXPECT_EQ(q.initialFolder, "C:\\");
    EXPECT_EQ(q.title, "Export to file");
    EXPECT_TRUE(q.overwritePrompt);
    EXPECT_TRUE(host.Messages().empty());

    // A second export replaces the first whole.
    t.d.ClearLayer(0);
    t.d.AddLine(2, 0, 0, 10, 0);
    host.AnswerFile(folder + "plan.DXF");
    RunExportCommand(request);
    EXPECT_EQ(ReadFile(folder + "plan.DXF"), ExportDxf(t.d, 0, {}));
}

// The remembered folder is a Windows-1250 line, as its readers take it: a folder with Polish
// letters comes back as it was.
TEST_F(ExportCommand, RemembersAFolderWithPolishLettersInItsCodePage) {
    const std::string polish = folder + "Pudełka łódź/";
    std::filesystem::create_directories(polish);
    host.AnswerFile(polish + "plan.DXF");
    ASSERT_TRUE(RunExportCommand(request).written);
    EXPECT_EQ(ReadFile(folder + "SettingsPathExport.db"),
              platform::text::Utf8ToCp1250(polish) + "\r\n");
}

TEST_F(ExportCommand, CancelChangesNothing) {
    const ExportOutcome out = RunExportCommand(request);
    EXPECT_FALSE(out.written);
    EXPECT_EQ(exportFolder, "C:\\");
    EXPECT_FALSE(Exists("SettingsPathExport.db"));
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(ExportCommand, UnknownExtensionIsRefused) {
    WriteFile(folder + "plan.txt", "keep");
    host.AnswerFile(folder + "plan.txt");
    const ExportOutcome out = RunExportCommand(request);
    EXPECT_FALSE(out.written);
    EXPECT_EQ(ReadFile(folder + "plan.txt"), "keep");
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, ExportTextsFor(0).unknownType);
    EXPECT_EQ(host.Messages()[0].icon, platform::ui::Icon::Error);
}

TEST_F(ExportCommand, FileErrorsAreReported) {
    request.language = 1;
    host.AnswerFile(folder + "missing/plan.cf2");
    EXPECT_FALSE(RunExportCommand(request).written);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Podczas zapisu pliku wystąpił błąd!");
}

TEST_F(ExportCommand, GcodeGetsTheDefaultName) {
    host.AnswerFile(folder + "other.nc");
    ASSERT_TRUE(RunExportCommand(request).written);
    EXPECT_EQ(ReadFile(folder + "other.nc").substr(0, 5), ";box\r");
}

TEST_F(ExportCommand, BatchWritesDxfWithoutDialog) {
    request.batch = true;
    request.layer = 3;
    t.d.m_nCurrentLayer = 3;
    t.d.AddLine(1, 0, 0, 100, 0);
    exportFolder = folder;
    t.d.SetTitle("A123");
    EXPECT_TRUE(RunExportCommand(request).written);
    EXPECT_TRUE(Exists("A123LidLayout.dxf"));
    EXPECT_FALSE(Exists("SettingsPathExport.db"));
    EXPECT_TRUE(host.FileRequests().empty());
}

// A layer without a rule of the die (descriptions alone, as a drawing whose every colour read
// as a description) writes no DXF, CF2 or PDF die file, whose extents would be the empty box,
// nor an HPGL or G-code program without a line to draw: the user hears so in the program's
// language, and a file of that name stays as it was. Graver, wood or balancing knives are
// rules: DXF and CF2 take them with their own box as the extents, the PDF die draws them, and
// the plotter and the machine are told apart when none of their kinds is there.
TEST_F(ExportCommand, ALayerWithoutDieLinesIsNotExported) {
    EXPECT_EQ(ExportTextsFor(0).noDieLines,
              "The layer holds no die lines (knives, creases, perforations) to export; no file "
              "was written.");
    EXPECT_EQ(ExportTextsFor(1).noDieLines,
              "Warstwa nie zawiera linii wykrojnika (noży, bigów, perforacji) do eksportu; nie "
              "zapisano pliku.");
    const auto exportTo = [&](const std::string& name) {
        WriteFile(folder + name, "keep");
        host.AnswerFile(folder + name);
        const std::size_t before = host.Messages().size();
        const ExportOutcome out = RunExportCommand(request);
        EXPECT_EQ(out.written, ReadFile(folder + name) != "keep") << name;
        if (out.written) return std::string("written");
        const ExportTexts& texts = ExportTextsFor(request.language);
        if (host.Messages().size() != before + 1) return std::string("?");
        const std::string& told = host.Messages().back().text;
        return told == texts.noDieLines       ? std::string("no die lines")
               : told == texts.noPlotterLines ? std::string("none to plot")
               : told == texts.noCncLines     ? std::string("none to cut")
                                              : told;
    };
    t.d.ClearLayer(0);
    t.d.AddLine(20, 0, 0, 100, 0);
    t.d.AddText(20, 0, 10, 0, 5, 0, 0, "note");
    for (int language : {0, 1}) {
        request.language = language;
        for (const char* name : {"plan.dxf", "plan.cf2", "plan.hpg", "plan.nc", "plan.pdf"})
            EXPECT_EQ(exportTo(name), "no die lines") << name;
        EXPECT_EQ(exportTo("plan.svg"), "written");
    }
    request.language = 0;
    struct Case {
        int kind;
        const char *hpgl, *gcode;
    };
    for (const Case& c : {Case{doc::kind::Graver, "written", "written"},
                          Case{doc::kind::Wood, "none to plot", "written"},
                          Case{doc::kind::BalancingKnife, "none to plot", "none to cut"}}) {
        SCOPED_TRACE(c.kind);
        t.d.ClearLayer(0);
        t.d.AddLine(20, 0, 0, 100, 0);
        t.d.AddLine(c.kind, 10, 20, 110, 20);
        t.d.AddArc(c.kind, 60, 20, 30, 0, 180);
        EXPECT_EQ(exportTo("plan.dxf"), "written");
        const std::string dxf = ReadFile(folder + "plan.dxf");
        EXPECT_NE(dxf.find("$EXTMIN\r\n10\r\n10.0000\r\n20\r\n20.0000\r\n"), std::string::npos);
        EXPECT_NE(dxf.find("$EXTMAX\r\n10\r\n110.0000\r\n20\r\n50.0000\r\n"), std::string::npos);
        EXPECT_EQ(exportTo("plan.cf2"), "written");
        const std::string cf2 = ReadFile(folder + "plan.cf2");
        EXPECT_NE(cf2.find("\r\nLL,10.0000,20.0000\r\nUR,110.0000,50.0000\r\n"), std::string::npos)
            << cf2;
        EXPECT_NE(cf2.find("L,2," + std::to_string(c.kind) + ",1,10.0000000000,20.0000000000,"),
                  std::string::npos);
        EXPECT_EQ(exportTo("plan.hpg"), c.hpgl);
        EXPECT_EQ(exportTo("plan.nc"), c.gcode);
        EXPECT_EQ(exportTo("plan.pdf"), "written");
    }
    request.language = 1;
    EXPECT_EQ(ExportTextsFor(1).noPlotterLines,
              "Warstwa nie zawiera noży, bigów, perforacji, nożobigów, ryc ani grawerki do "
              "wykreślenia ploterem; nie zapisano pliku.");
    EXPECT_EQ(exportTo("plan.hpg"), "none to plot");
    EXPECT_EQ(exportTo("plan.nc"), "none to cut");
    t.d.AddLine(1, 0, 30, 100, 30);
    for (const char* name : {"plan.dxf", "plan.cf2", "plan.hpg", "plan.nc", "plan.pdf"})
        EXPECT_EQ(exportTo(name), "written") << name;
    EXPECT_EQ(ReadFile(folder + "plan.pdf").substr(0, 8), "%PDF-1.5");
}

// The free layout's knives come from the blocks it places: the plotter and the machine get
// them as the DXF inserts place them, although the layer holds no die line of its own.
TEST_F(ExportCommand, TheFreeLayoutsBlocksArePlottedAndCut) {
    exporttest::BuildLayoutWithBlocks(t.d);
    t.d.m_nCurrentLayer = 5;
    t.d.RecalcLayerExtents();
    request.layer = 5;
    for (const char* name : {"free.hpg", "free.nc", "free.dxf", "free.cf2"}) {
        host.AnswerFile(folder + name);
        EXPECT_TRUE(RunExportCommand(request).written) << name;
    }
    EXPECT_TRUE(host.Messages().empty()) << host.LastMessageText();
    EXPECT_NE(ReadFile(folder + "free.hpg").find("SP1;"), std::string::npos);
    EXPECT_NE(ReadFile(folder + "free.nc").find("G3 X"), std::string::npos);
}

// Only pictures are copied beside the SVG; the user hears once of those that were not.
TEST_F(ExportCommand, SvgPicturesAreCopied) {
    std::filesystem::create_directories(folder + "pics");
    WriteFile(folder + "pics/a.bmp", "BM-a bitmap");
    const std::string png("\x89PNG\r\n\x1a\n-a png", 14);
    WriteFile(folder + "pics/b.png", png);
    WriteFile(folder + "pics/c.jpg", "\xFF\xD8\xFF-a jpeg");
    t.d.AddPicture(0, 0, 10, 10, 0, folder + "pics/b.png");
    t.d.AddPicture(0, 0, 10, 10, 0, folder + "pics/c.jpg");
    WriteFile(folder + "pics/key.bmp", "-----BEGIN PRIVATE KEY-----");
    t.d.AddPicture(0, 0, 10, 10, 0, folder + "pics/a.bmp");
    t.d.AddPicture(0, 0, 10, 10, 0, folder + "pics/key.bmp");
    t.d.AddPicture(0, 0, 10, 10, 0, folder + "pics/gone.bmp");
    host.AnswerFile(folder + "plan.svg");
    EXPECT_TRUE(RunExportCommand(request).written);
    EXPECT_EQ(ReadFile(folder + "a.bmp"), "BM-a bitmap");
    EXPECT_EQ(ReadFile(folder + "b.png"), png);
    EXPECT_EQ(ReadFile(folder + "c.jpg"), "\xFF\xD8\xFF-a jpeg");
    EXPECT_FALSE(Exists("key.bmp"));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, ExportTextsFor(0).picturesNotCopied + "\nkey.bmp\ngone.bmp");

    // A picture that already lies beside the SVG is left alone.
    host.AnswerFile(folder + "pics/plan.svg");
    RunExportCommand(request);
    EXPECT_EQ(ReadFile(folder + "pics/a.bmp"), "BM-a bitmap");
}

// Two pictures of one bare name from two folders are both copied, each under the name its
// element names.
TEST_F(ExportCommand, SvgPicturesOfOneNameStayApart) {
    std::filesystem::create_directories(folder + "one");
    std::filesystem::create_directories(folder + "two");
    WriteFile(folder + "one/logo.bmp", "BM-first");
    WriteFile(folder + "two/logo.bmp", "BM-second");
    t.d.AddPicture(0, 0, 10, 10, 0, folder + "one/logo.bmp");
    t.d.AddPicture(20, 0, 10, 10, 0, folder + "two/logo.bmp");
    host.AnswerFile(folder + "plan.svg");
    EXPECT_TRUE(RunExportCommand(request).written);
    EXPECT_EQ(ReadFile(folder + "logo.bmp"), "BM-first");
    EXPECT_EQ(ReadFile(folder + "logo_2.bmp"), "BM-second");
    EXPECT_NE(ReadFile(folder + "plan.svg").find("href=\"logo_2.bmp\""), std::string::npos);
    EXPECT_TRUE(host.Messages().empty());
}

// The bridges that do not fit are told once, as a notice, and the file is written.
TEST_F(ExportCommand, BridgesLeftOutAreToldOnce) {
    t.d.AddLineWithBridges(1, 0, 0, 6, 0, 4, 2);
    t.d.AddLineWithBridges(1, 0, 10, 6, 10, 4, 2);
    request.settings.showBridges = true;
    host.AnswerFile(folder + "plan.dxf");
    const ExportOutcome out = RunExportCommand(request);
    EXPECT_TRUE(out.written);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, platform::text::Format(ExportTextsFor(0).bridgesLeftOut, 2));
    EXPECT_EQ(out.message, host.Messages()[0].text);
}

// Exact halves round to even, as printf rounds them, at every number of decimals.
TEST(ExportNumbers, FixedRoundsTiesAsFormat) {
    for (int decimals = 0; decimals <= 17; ++decimals)
        for (int k = -4100; k <= 4100; k += 7) {
            for (int e = 0; e <= 12; e += 3) {
                const double v = std::ldexp(static_cast<double>(k), -e);
                std::string s;
                platform::text::AppendFixed(s, v, decimals);
                std::string f = platform::text::Format("%.*f", decimals, v);
                if (f.find_first_not_of("-0.") == std::string::npos && f[0] == '-') f.erase(0, 1);
                ASSERT_EQ(s, f) << v << " " << decimals;
            }
        }
    for (const double v : {1e300, -4.5e18, 9.2e18, 1.8e19, 5e-324, 0.5, 2.5, 1e-5})
        for (int decimals = 0; decimals <= 17; ++decimals) {
            std::string s;
            platform::text::AppendFixed(s, v, decimals);
            ASSERT_EQ(s, platform::text::Format("%.*f", decimals, v)) << v << " " << decimals;
        }
}
