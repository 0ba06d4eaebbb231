#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestSupport.h"
#include "app/LaserFont.h"
#include "devtools/HersheyFont.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/text/CodePage.h"

namespace veltrano {
namespace {

using apptest::Bytes;
using apptest::TempFolder;

// The runtime data tree of the source, in Windows form.
std::string RuntimeFolder() {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    std::string folder = std::string(src ? src : "/work/main") + "/resources/runtime/";
    for (char& c : folder)
        if (c == '/') c = '\\';
    return folder;
}

std::string PolishLetters() {
    return "ĄąĆćĘęŁłŃńÓóŚśŹźŻż";
}

TEST(LaserFont, TheCommittedFontHasEveryPrintableAndPolishLetter) {
    GlyphTable table;
    SettingsWarnings warnings;
    const FontReadResult r = LoadLaserFont(RuntimeFolder(), table, &warnings);
    ASSERT_TRUE(r.opened);
    EXPECT_TRUE(r.complete);
    EXPECT_TRUE(warnings.empty());

    std::vector<int> codes;
    for (int c = 33; c <= 126; ++c) codes.push_back(c);
    for (char b : platform::text::Utf8ToCp1250(PolishLetters()))
        codes.push_back(static_cast<unsigned char>(b));
    ASSERT_EQ(codes.size(), 94u + 18u);
    for (int code : codes) {
        SCOPED_TRACE(code);
        EXPECT_GT(table.StrokeCount(code), 0);
        EXPECT_GT(table.GlyphAdvance[code], 0.2);
        EXPECT_LT(table.GlyphAdvance[code], 1.5);  // "m" is the widest
        for (int j = 0; j < table.StrokeCount(code); ++j) {
            const doc::CPathSegment& s = *table.GetGlyphStroke(code, j);
            EXPECT_EQ(s.flags, 0);
            for (double v : {s.v1, s.v2, s.v3, s.v4}) {
                EXPECT_GE(v, -0.6);
                EXPECT_LE(v, 1.6);
            }
        }
    }
    EXPECT_EQ(table.StrokeCount(32), 0);
    EXPECT_NE(table.GlyphAdvance[32], kDefaultGlyphAdvance);
    // An accented letter is its base letter plus the accent.
    EXPECT_GT(table.StrokeCount(0xB3), table.StrokeCount('l'));
    EXPECT_GT(table.StrokeCount(0xBF), table.StrokeCount('z'));
    EXPECT_EQ(table.GlyphAdvance[0xB3], table.GlyphAdvance['l']);
}

TEST(LaserFont, TheCommittedFontIsWhatTheConverterMakes) {
    const char* jhf = "/usr/share/hershey-fonts/rowmans.jhf";
    std::ifstream in(jhf, std::ios::binary);
    if (!in) GTEST_SKIP() << "hershey-fonts-data is not installed";
    const std::string source{std::istreambuf_iterator<char>(in), {}};
    std::string committedPath = RuntimeFolder() + "Fonts/laser.font";
    for (char& c : committedPath)
        if (c == '\\') c = '/';
    std::ifstream font(committedPath, std::ios::binary);
    const std::string committed{std::istreambuf_iterator<char>(font), {}};
    EXPECT_EQ(devtools::ConvertJhfToFont(source), committed);
}

// Draws the text's strokes black on white, one pixel per hundredth of the text height.
TEST(LaserFont, APangramDrawnFromTheFontHasInkWhereTheGlyphsAre) {
    GlyphTable table;
    ASSERT_TRUE(LoadLaserFont(RuntimeFolder(), table).complete);
    const std::string text = "Zażółć gęślą jaźń 0123 ABC";
    const double height = 40.0, x0 = 10.0, baseline = 60.0;
    const int width = static_cast<int>(LaserTextWidth(table, text, height) + 2 * x0);
    platform::gfx::ImageCanvas canvas(width, 90, 0xFFFFFF);
    canvas.SelectPen({platform::gfx::PenStyle::Solid, 2, 0x000000});
    for (const doc::CPathSegment& s : LaserTextStrokes(table, text, x0, 0.0, height)) {
        canvas.MoveTo(static_cast<int>(s.v1), static_cast<int>(baseline - s.v2));
        canvas.LineTo(static_cast<int>(s.v3), static_cast<int>(baseline - s.v4));
    }
    TempFolder dir;
    ASSERT_TRUE(canvas.WritePng(dir.NativeFile("pangram.png")));
    if (const char* keep = std::getenv("VELTRANO_KEEP_PNG")) canvas.WritePng(keep);
    EXPECT_EQ(dir.Read("pangram.png").substr(1, 3), "PNG");

    // Ink in a column range, between two rows.
    auto inkIn = [&](int left, int right, int top = 0, int bottom = 90) {
        int ink = 0;
        for (int x = std::max(left, 0); x < std::min(right, width); ++x)
            for (int y = top; y < bottom; ++y)
                if ((canvas.GetPixel(x, y) & 0xFFFFFF) == 0) ++ink;
        return ink;
    };
    // Every glyph's cell holds ink and every blank's cell holds none.
    std::vector<std::pair<int, int>> cells;
    double pen = x0;
    for (char ch : platform::text::Utf8ToCp1250(text)) {
        const int code = static_cast<unsigned char>(ch);
        const double advance = height * table.GlyphAdvance[code];
        cells.emplace_back(static_cast<int>(pen) + 3, static_cast<int>(pen + advance) - 3);
        const int ink = inkIn(cells.back().first, cells.back().second);
        if (code == ' ')
            EXPECT_EQ(ink, 0);
        else
            EXPECT_GT(ink, 10) << "code " << code;
        pen += advance;
    }
    // Above the x-height "ż" (third) has its dot and "a" (second) nothing; below the baseline
    // "ą" (tenth, in "gęślą") has its ogonek and "l" (ninth) nothing.
    const int aboveX = static_cast<int>(baseline - height * 16 / 21);
    EXPECT_GT(inkIn(cells[2].first, cells[2].second, 0, aboveX), 0);
    EXPECT_EQ(inkIn(cells[1].first, cells[1].second, 0, aboveX), 0);
    const int below = static_cast<int>(baseline) + 3;
    EXPECT_GT(inkIn(cells[11].first, cells[11].second, below, 90), 0);
    EXPECT_EQ(inkIn(cells[10].first, cells[10].second, below, 90), 0);
}

TEST(FontRecords, OneRecordOfTwoLinesAndAnArc) {
    Bytes b;
    b.I32(65).F64(0.75).I32(2).I32(1);
    b.F64(0).F64(0).F64(0.5).F64(1);
    b.F64(0.5).F64(1).F64(1).F64(0);
    b.F64(0.5).F64(0.5).F64(0.25).F64(0).F64(180);
    ASSERT_EQ(b.Size(), 124u);
    GlyphTable table;
    const FontReadResult r = ReadFontRecords(b.Data(), table);
    EXPECT_TRUE(r.complete);
    EXPECT_EQ(r.records, 1);
    ASSERT_EQ(table.StrokeCount(65), 3);
    EXPECT_EQ(table.GetGlyphStroke(65, 0)->v3, 0.5);
    EXPECT_EQ(table.GetGlyphStroke(65, 1)->v1, 0.5);
    EXPECT_EQ(table.GetGlyphStroke(65, 1)->flags, 0);
    EXPECT_EQ(table.GetGlyphStroke(65, 2)->flags, doc::CPathSegment::kArc);
    EXPECT_EQ(table.GetGlyphStroke(65, 2)->v5, 180.0);
    EXPECT_EQ(table.GlyphAdvance[65], 0.75);
    for (int c = 0; c < kGlyphCodes; ++c)
        if (c != 65) {
            EXPECT_EQ(table.StrokeCount(c), 0);
        }
    EXPECT_EQ(table.GlyphAdvance[66], 0.6);
    // A text of height 10 with advances of 0.6 is 6 per character.
    EXPECT_DOUBLE_EQ(LaserTextWidth(table, "BB", 10.0), 12.0);
}

TEST(FontRecords, DuplicateCodesAddStrokesAndTakeTheLastAdvance) {
    Bytes b;
    b.I32(0xB3).F64(0.5).I32(1).I32(0).F64(0).F64(0).F64(1).F64(1);
    b.I32(0xB3).F64(0.9).I32(1).I32(0).F64(2).F64(2).F64(3).F64(3);
    GlyphTable table;
    EXPECT_TRUE(ReadFontRecords(b.Data(), table).complete);
    ASSERT_EQ(table.StrokeCount(0xB3), 2);
    EXPECT_EQ(table.GetGlyphStroke(0xB3, 1)->v1, 2.0);
    EXPECT_EQ(table.GlyphAdvance[0xB3], 0.9);
    // 'ł' in a UTF-8 text finds the glyph of its Windows-1250 byte.
    EXPECT_EQ(LaserTextStrokes(table, "ł", 0, 0, 10).size(), 2u);
}

TEST(FontRecords, MalformedRecordsEndTheReadKeepingWhatCameBefore) {
    const std::string good =
        Bytes().I32(66).F64(0.7).I32(1).I32(0).F64(0).F64(0).F64(1).F64(1).Data();
    const std::string cases[] = {
        Bytes().I32(256).F64(1).I32(0).I32(0).Data(),
        Bytes().I32(-1).F64(1).I32(0).I32(0).Data(),
        Bytes().I32(67).F64(1).I32(-1).I32(0).Data(),
        Bytes().I32(67).F64(1).I32(0).I32(0x7FFFFFFF).Data(),
        Bytes().I32(67).F64(1).I32(2).I32(0).F64(0).F64(0).F64(1).F64(1).Data(),  // one line short
        Bytes().I32(67).F64(1).Data(),                                            // cut in the head
    };
    for (const std::string& bad : cases) {
        GlyphTable table;
        const FontReadResult r = ReadFontRecords(good + bad, table);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.records, 1);
        EXPECT_EQ(table.StrokeCount(66), 1);
        EXPECT_EQ(table.StrokeCount(67), 0);
        EXPECT_EQ(table.GlyphAdvance[67], 0.6);
    }
    GlyphTable empty;
    EXPECT_FALSE(ReadFontRecords("", empty).complete);
}

TEST(FontRecords, MissingAndDamagedFiles) {
    TempFolder dir;
    GlyphTable table;
    SettingsWarnings warnings;
    EXPECT_FALSE(LoadLaserFont(dir.Win(), table, &warnings).opened);
    EXPECT_TRUE(warnings.empty());
    // The path as the system writes it, a missing program folder's too.
    EXPECT_EQ(MissingFontMessage("Brak pliku", dir.Win() + "Gone\\"),
              "Brak pliku: \"" + dir.NativeFile("Gone/Fonts/laser.font") + "\"");

    std::filesystem::create_directory(dir.NativeFile("Fonts"));
    dir.Write("Fonts/laser.font", Bytes().I32(65).F64(0.5).Data());
    const FontReadResult r = LoadLaserFont(dir.Win(), table, &warnings);
    EXPECT_TRUE(r.opened);
    EXPECT_FALSE(r.complete);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].path, dir.Win() + "Fonts\\laser.font");
    // The message says what a damaged font means, not that settings took defaults.
    EXPECT_EQ(SettingsWarningText(warnings[0], 0),
              "The file \"" + dir.NativeFile("Fonts/laser.font") +
                  "\" is damaged or incomplete. The single-stroke font is not "
                  "available; only the characters read before the damage are drawn.");
    EXPECT_NE(SettingsWarningText(warnings[0], 1).find("Czcionka jednokreskowa jest niedostępna"),
              std::string::npos);
}

}  // namespace
}  // namespace veltrano
