/*
 * Checks the splitting of perforated and cut-crease elements into single pieces, and the reading
 * and writing of glyph records for the stroke font. The piece functions are tested on bare lengths
 * first, then the Explode command on a whole drawing with its lengths dialog. The glyph tests go
 * from encoding and decoding bytes in memory, through damaged input, to the two commands that read
 * and save font files. Dialog and file answers are queued on the host before the command that
 * needs them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "edit/Explode.h"
#include "edit/FontPatterns.h"
#include "tests/edit/EditRig.h"

using edittest::Dump;
using edittest::EditRig;
namespace cmd = edit::cmd;

namespace {

// Gives the knife pieces (kind 1) as low and high ends, because a piece drawn from the far end has
// from greater than to.
std::vector<std::pair<double, double>> Knives(const std::vector<edit::Piece>& pieces) {
    std::vector<std::pair<double, double>> out;
    for (const edit::Piece& p : pieces)
        if (p.kind == 1) out.emplace_back(std::min(p.from, p.to), std::max(p.from, p.to));
    return out;
}

}  // namespace

TEST(Explode, PiecesOfPerforationAndCutCrease) {
    using V = std::vector<std::pair<double, double>>;
    // Whole knives and gaps sit in the middle and the rest is halved between the ends: 20 - 5 - 2
    // * 3 = 9 gives ends of 4.5, and 8 - 3 = 5 gives ends of 2.5.
    EXPECT_EQ(Knives(edit::PerforationPieces(20, 5, 3)), (V{{0, 4.5}, {7.5, 12.5}, {15.5, 20}}));
    EXPECT_EQ(Knives(edit::PerforationPieces(8, 5, 3)), (V{{0, 2.5}, {5.5, 8}}));
    const auto forty = edit::PerforationPieces(40, 5, 3);
    EXPECT_EQ(forty.size(), 6u);  // n = 4: two end pieces and four between five gaps
    EXPECT_DOUBLE_EQ(forty.front().to, 2.5);
    // The last piece is drawn from the far end backwards.
    EXPECT_TRUE(forty.back().fromEnd);
    EXPECT_EQ(forty.back().from, 40);

    // The same layout with crease pieces (kind 2) in place of the gaps and at both ends: 2.5 + 5 +
    // 5 + 5 + 2.5 = 20.
    const auto cc = edit::CutCreasePieces(20, 5, 5);
    std::vector<std::tuple<int, double, double>> got;
    for (const auto& p : cc)
        got.emplace_back(p.kind, std::min(p.from, p.to), std::max(p.from, p.to));
    using T = std::vector<std::tuple<int, double, double>>;
    EXPECT_EQ(got, (T{{2, 0, 2.5}, {1, 2.5, 7.5}, {2, 7.5, 12.5}, {1, 12.5, 17.5}, {2, 17.5, 20}}));

    // Lengths that cannot divide the element leave it as it is.
    EXPECT_TRUE(edit::PerforationPieces(20, 0, 0).empty());
    EXPECT_TRUE(edit::PerforationPieces(2, 5, 3).empty());   // shorter than one gap
    EXPECT_TRUE(edit::CutCreasePieces(4, 5, 5).empty());     // shorter than one knife
    EXPECT_FALSE(edit::PerforationPieces(4, 5, 3).empty());  // shorter than a period: 2 ends
}

TEST(Explode, LinesCirclesAndTextsInOneStep) {
    EditRig rig;
    doc::CVeltranoDoc& d = rig.document;
    d.AddLine(3, 0, 0, 20, 0);
    d.AddLine(1, 0, 5, 20, 5);  // knife: stays
    d.AddLine(3, 0, 9, 20, 9);  // unselected: stays
    d.AddArc(3, 50, 50, 10, 0, 360);
    // Glyph coordinates are in units of the text height: a stroke from (0, 0) to (0.5, 1) and a
    // half circle of radius 0.25.
    rig.frame.glyphs[65] = {doc::CPathSegment(0, 0, 0, 0.5, 1, 0),
                            doc::CPathSegment(1, 0.25, 0.5, 0.25, 0, 180)};
    rig.frame.advances[65] = 0.8;
    d.AddText(1, 100, 0, 90, 10, 1, 0, "A");
    d.AddText(1, 100, 50, 0, 10, 0, 0, "window font stays");
    for (int i : {0, 1}) d.GetLine(i)->selected = 1;
    d.GetArc(0)->selected = 1;
    d.GetText(0)->selected = 1;
    d.GetText(1)->selected = 1;
    const std::string before = Dump(d, 0);
    bool shown = false;
    rig.host.OnceDialog(811, [&](platform::testing::DialogDriver& dlg) {
        shown = true;
        EXPECT_EQ(dlg.Text(1666), "5,00");
        EXPECT_EQ(dlg.Text(1667), "3,00");
        dlg.PressEnter();
    });
    // Puts the view in the middle of another tool; the command must bring it back to tool 1, step
    // 0.
    rig.view.m_tool = 20;
    rig.view.m_toolStep = 1;
    rig.Command(cmd::Explode.en);
    EXPECT_TRUE(shown);
    EXPECT_EQ(rig.view.m_tool, 1);
    EXPECT_EQ(rig.view.m_toolStep, 0);
    EXPECT_EQ(rig.StackSize(), 1);
    // Knife, 3 + 2 lines left; the first line's three knives and the text's line stroke added.
    ASSERT_EQ(d.GetLineCount(), 2 + 3 + 1);
    // The exploded line has left the list, so the two lines that stay are 0 and 1, the perforation
    // pieces 2 to 4 and the glyph stroke 5.
    const doc::CLinia& last = *d.GetLine(4);  // the far-end piece of the perforation line
    EXPECT_DOUBLE_EQ(last.x1, 20);
    EXPECT_DOUBLE_EQ(last.x2, 15.5);
    // Text turned by 90 degrees about its anchor: (0,0)-(0.5,1) x 10 becomes (100,0)-(90,5).
    const doc::CLinia& stroke = *d.GetLine(5);
    EXPECT_NEAR(stroke.x1, 100, 1e-9);
    EXPECT_NEAR(stroke.x2, 90, 1e-9);
    EXPECT_NEAR(stroke.y2, 5, 1e-9);
    EXPECT_EQ(stroke.selected, 1);
    // The circle: n 6, e about 5.916 mm = 33.9 degrees, 8 knives; plus the text's arc.
    ASSERT_EQ(d.GetArcCount(), 8 + 1);
    // The circumference of 62.83 mm less six knives of 5 and seven gaps of 3 leaves 11.83, so each
    // end piece is 5.916 mm, or 33.9 degrees at radius 10.
    EXPECT_NEAR(d.GetArc(0)->endAngle, 33.9, 0.05);
    EXPECT_NEAR(d.GetArc(7)->startAngle, 326.1, 0.05);
    EXPECT_EQ(d.GetArc(7)->endAngle, 360);
    EXPECT_EQ(d.GetTextCount(), 1);
    rig.Command(cmd::Undo.pl);
    EXPECT_EQ(Dump(d, 0), before);
}

TEST(Explode, EscKeepsTheLengthsAndAnEmptyRunStillPushes) {
    EditRig rig;
    rig.document.AddLine(3, 0, 0, 8, 0);
    rig.document.GetLine(0)->selected = 1;
    rig.host.OnceDialog(811, [](platform::testing::DialogDriver& dlg) {
        dlg.SetText(1666, "4.5");
        dlg.Focus(1667);
        EXPECT_EQ(dlg.Text(1666), "4,50");
        dlg.PressEscape();
    });
    rig.Command(cmd::Explode.pl);
    EXPECT_EQ(rig.view.m_perfKnifeLength, 5.0);
    // Escape drops the typed 4.5, yet the explode still runs with the old lengths of 5 and 3.
    EXPECT_EQ(rig.document.GetLineCount(), 2);  // [0, 2.5] and [5.5, 8]
    rig.Command(cmd::SelectNone.pl);
    rig.document.SetModifiedFlag(false);
    rig.Command(cmd::Explode.pl);
    EXPECT_EQ(rig.StackSize(), 2);
    EXPECT_TRUE(rig.document.IsModified());
}

TEST(FontService, GlyphFileBytesAndReadingThemBack) {
    edit::GlyphRecord g;
    g.code = 65;
    g.advance = 0.7;
    g.lines = {{0, 0, 0.5, 1}, {0.5, 1, 1, 0}};
    g.arcs = {{0.5, 0.5, 0.25, 0, 180}};
    const std::string bytes = edit::EncodeGlyphRecord(g);
    // A 20-byte header holds the code, the advance and two counts; two lines of four doubles add
    // 64 bytes and an arc of five doubles adds 40.
    ASSERT_EQ(bytes.size(), 124u);
    EXPECT_EQ(bytes.substr(0, 4), std::string("\x41\0\0\0", 4));
    // Records follow each other with no separator, so the second one is read right only if the
    // first is measured exactly.
    const auto back = edit::ReadGlyphRecords(bytes + bytes);
    EXPECT_TRUE(back.complete);
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_EQ(back.records[1].arcs[0][4], 180);
}

TEST(FontService, DamagedRecordsStopTheRead) {
    edit::GlyphRecord good;
    good.code = 66;
    good.lines = {{0, 0, 1, 1}};
    const std::string ok = edit::EncodeGlyphRecord(good);
    auto withHeader = [](int code, int nl, int na) {
        edit::GlyphRecord g;
        g.code = code;
        std::string b = edit::EncodeGlyphRecord(g);
        // Overwrites the line count at byte 12 and the arc count at byte 16, lowest byte first.
        // The cast to unsigned keeps the shifts of negative counts well defined.
        for (int i = 0; i < 4; ++i) {
            b[static_cast<std::size_t>(12 + i)] =
                static_cast<char>((static_cast<unsigned>(nl) >> (8 * i)) & 0xFF);
            b[static_cast<std::size_t>(16 + i)] =
                static_cast<char>((static_cast<unsigned>(na) >> (8 * i)) & 0xFF);
        }
        return b;
    };
    const std::vector<std::pair<const char*, std::string>> bad = {
        {"code 256", withHeader(256, 0, 0)},
        {"code -1", withHeader(-1, 0, 0)},
        {"negative lines", withHeader(65, -1, 0)},
        {"negative arcs", withHeader(65, 0, -5)},
        {"counts beyond the file", withHeader(65, 1000000, 0)},
        {"cut short", ok.substr(0, ok.size() - 3)},
        {"half a header", std::string("\x41\0\0", 3)},
    };
    for (const auto& [name, tail] : bad) {
        SCOPED_TRACE(name);
        const auto r = edit::ReadGlyphRecords(ok + tail);
        EXPECT_FALSE(r.complete);
        EXPECT_EQ(r.records.size(), 1u);
        // The offset is where the damaged record starts, here 52 after a 20-byte header and one
        // line, not where reading it failed.
        EXPECT_EQ(r.badOffset, ok.size());
    }
}

TEST(FontService, ReadDrawsEachGlyphShiftedByItsCodeAndTellsOfDamage) {
    const auto folder = std::filesystem::temp_directory_path() / "edit_font_read";
    std::filesystem::create_directories(folder / "Fonts");
    edit::GlyphRecord a;
    a.code = 65;
    a.advance = 0.9;
    a.lines = {{0, 0, 1, 1}};
    edit::GlyphRecord b = a;
    b.code = 66;
    b.arcs = {{0.5, 0.5, 0.5, 0, 90}};
    {
        // The enclosing scope closes the file, so its bytes are written out before the command
        // reads it.
        std::ofstream f(folder / "Fonts" / "laser.font", std::ios::binary);
        f << edit::EncodeGlyphRecord(a) << edit::EncodeGlyphRecord(b)
          << std::string("\x07\x01\0\0", 4);
    }
    EditRig rig;
    rig.view.m_programFolder = folder.string() + "/";
    rig.document.SetModifiedFlag(false);
    rig.Command(cmd::ReadFontPatterns);
    ASSERT_EQ(rig.document.GetLineCount(), 2);
    // Each glyph is moved right by its code: 0 + 65 here, then 1 + 66 = 67 for the end of the next
    // line and 0.5 + 66 = 66.5 for the arc.
    EXPECT_EQ(rig.document.GetLine(0)->x1, 65);
    EXPECT_EQ(rig.document.GetLine(1)->x2, 67);
    EXPECT_EQ(rig.document.GetArc(0)->cx, 66.5);
    EXPECT_EQ(rig.frame.advances[66], 0.9);
    EXPECT_TRUE(rig.document.IsModified());
    EXPECT_EQ(rig.StackSize(), 0);
    ASSERT_EQ(rig.host.Messages().size(), 1u);  // the damaged record at the end
    std::filesystem::remove_all(folder);
}

TEST(FontService, SaveWritesTheGlyphOfTheLayer) {
    const auto path = std::filesystem::temp_directory_path() / "edit_font_065.font";
    EditRig rig;
    doc::CVeltranoDoc& d = rig.document;
    d.AddLine(1, 0, 0, 0.5, 1);
    d.AddLine(1, 0.5, 1, 1, 0);
    d.AddLine(20, 0, 0, 0.5, 0);
    d.AddLine(2, 0, 0, 1, 1);  // a crease is no stroke
    // Unlike the crease line, an arc of kind 2 is saved: the 124 bytes below are a header, two
    // lines and one arc.
    d.AddArc(2, 0.5, 0.5, 0.25, 0, 180);
    std::string offered;
    rig.host.OnceDialog(480, [](platform::testing::DialogDriver& dlg) {
        dlg.SetText(1356, "65");
        dlg.PressEnter();
    });
    rig.host.AnswerFile(path.string());
    rig.Command(cmd::SaveFontPattern);
    std::ifstream f(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(f)), {});
    ASSERT_EQ(bytes.size(), 124u);
    const auto back = edit::ReadGlyphRecords(bytes);
    ASSERT_EQ(back.records.size(), 1u);
    EXPECT_DOUBLE_EQ(back.records[0].advance, 0.7);
    EXPECT_EQ(back.records[0].lines.size(), 2u);
    // Removed so that the last check can prove the refused save wrote nothing.
    std::filesystem::remove(path);
    // A code the font cannot hold is refused before any file is chosen.
    rig.host.OnceDialog(480, [](platform::testing::DialogDriver& dlg) {
        dlg.SetText(1356, "1000");
        dlg.PressEnter();
    });
    rig.Command(cmd::SaveFontPattern);
    EXPECT_EQ(rig.host.Messages().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(path));
}
