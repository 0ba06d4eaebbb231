#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "doc/Rotate.h"
#include "export/ExportCommand.h"
#include "export/Layers.h"
#include "export/PathOrder.h"
#include "export/Plotter.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::Lines;
using exporttest::TestDoc;

namespace {

std::vector<std::string> Matching(const std::string& text, const std::string& prefix) {
    std::vector<std::string> out;
    for (const std::string& l : Lines(text))
        if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
}

doc::CPathSegment Seg(int flags, double a, double b, double c, double d, double e) {
    return {flags | kSegUsed, a, b, c, d, e, 0};
}

}  // namespace

TEST(Hpgl, EmptyAndSingleLine) {
    TestDoc t;
    EXPECT_EQ(ExportHpgl(t.d, 0, {}), "PA;\r\nPU;\r\n");
    t.d.AddLine(1, 25, 10, 35, 10);
    EXPECT_EQ(ExportHpgl(t.d, 0, {}), exporttest::Golden("knife_line.hpg"));
    TextOut back;
    WriteHpglLine(back, Seg(0, 25, 10, 35, 10, 0), 40, -1000, -400);
    EXPECT_EQ(back.Text(), "PA400.00000000,0.00000000;\r\nPD0.00000000,0.00000000;\r\nPU;\r\n");
}

TEST(Hpgl, ArcSweeps) {
    struct Case {
        double start, end;
        bool forward;
        const char* sweep;
    };
    for (const Case& c : {Case{0, 360, true, "360.0000"}, Case{0, 360, false, "-360.0000"},
                          Case{350, 10, true, "20.0000"}, Case{350, 10, false, "-20.0000"}}) {
        TextOut o;
        WriteHpglArc(o, Seg(kSegArc | (c.forward ? kSegForward : 0), 0, 0, 10, c.start, c.end), 40,
                     0, 0);
        const auto lines = Lines(o.Text());
        ASSERT_EQ(lines.size(), 5u);
        EXPECT_EQ(lines[1], "PD;");
        EXPECT_EQ(lines[2], std::string("AA0.00000000,0.00000000,") + c.sweep + ";");
    }
}

TEST(Hpgl, PensInKindOrder) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 0);
    t.d.AddLine(3, 0, 10, 100, 10);
    t.d.AddLine(4, 0, 20, 100, 20);
    t.d.AddLine(6, -30, -10, 100, -10);  // a graver line below and left of the die box
    t.d.AddLine(2, 0, 30, 100, 30);
    const std::string text = ExportHpgl(t.d, 0, {});
    EXPECT_EQ(Matching(text, "SP"),
              (std::vector<std::string>{"SP5;", "SP2;", "SP3;", "SP3;", "SP1;"}));
    EXPECT_EQ(Matching(text, "PA-").size(), 1u);
    const auto pu = Matching(text, "PU;");
    EXPECT_EQ(pu.size(), 6u);  // one at the start, one after each element
}

TEST(Hpgl, UnitMustBePositive) {
    TestDoc t;
    ExportSettings s;
    for (double unit : {0.0, -0.025}) {
        s.hpglUnit = unit;
        const WriterOutput out = RunWriter(ExportFormat::Hpgl, t.d, 0, s, "x", ExportTextsFor(0));
        EXPECT_TRUE(out.text.empty());
        EXPECT_EQ(out.error, ExportTextsFor(0).badHpglUnit);
    }
}

TEST(Gcode, WorkedExample) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 0);
    *t.d.DieBox(0) = doc::LayerExtents{0, 0, 100, 50};
    EXPECT_EQ(ExportGcode(t.d, 0, {}, "box"), exporttest::Golden("knife_line_box.nc"));

    TestDoc empty;
    EXPECT_EQ(Lines(ExportGcode(empty.d, 0, {}, "")),
              (std::vector<std::string>{";", "%", "G21 G17 G40 G50 G80 G90 G49", "G49", "", "",
                                        "G0 X0.000 Y0.000 Z0.000", "M30", "%"}));
}

TEST(Gcode, ZeroCornersAndHome) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 100, 0);
    t.d.AddLine(1, 100, 0, 100, 50);
    ExportSettings s;
    s.cncHomeX = 5;
    s.cncHomeY = 6;
    s.cncHomeZ = 7;
    s.cncZeroCorner = 3;
    const std::string text = ExportGcode(t.d, 0, s, "p");
    const auto rapid = Matching(text, "G0 X");
    // The start point is home shifted into drawing coordinates: (105, 56) lies nearest the
    // corner (100, 50), so the vertical line is cut downwards first.
    EXPECT_EQ(rapid.front(), "G0 X0.000 Y0.000 Z10.000");
    EXPECT_EQ(Matching(text, "G1 Y").front(), "G1 Y-50.000 F3000");
    EXPECT_EQ(Matching(text, "G1 X").front(), "G1 X-100.000 F3000");
    EXPECT_EQ(rapid[1], "G0 X0.000 Y-50.000");  // continues: no lift
    EXPECT_EQ(rapid.back(), "G0 X5.000 Y6.000 Z7.000");
    EXPECT_EQ(Matching(text, "G1 Z").size(), 2u);  // the plunge is repeated on the join
    EXPECT_EQ(Matching(text, "G0 Z").size(), 2u);  // one lift before the first, one at the end
}

TEST(Gcode, ArcsAndDegenerateLines) {
    struct Case {
        double start, end;
        bool forward;
        const char* move;
    };
    for (const Case& c : {Case{0, 360, true, "G3 X10.000 Y0.000 I-10.000 J0.000 F3000"},
                          Case{0, 360, false, "G2 X10.000 Y0.000 I-10.000 J0.000 F3000"},
                          Case{90, 90, true, "G3 X0.000 Y10.000 I0.000 J-10.000 F3000"},
                          Case{0, 90, false, "G2 X10.000 Y0.000 I0.000 J-10.000 F3000"}}) {
        TextOut o;
        WriteGcodeArc(o, Seg(kSegArc | (c.forward ? kSegForward : 0), 0, 0, 10, c.start, c.end), 1,
                      0, 0, -1, 10, 3000, 4000);
        EXPECT_EQ(Lines(o.Text()).back(), c.move);
    }
    TextOut o;
    WriteGcodeLine(o, Seg(kSegForward | kSegContinues, 3, 4, 3, 4, 0), 1, 0, 0, -1, 10, 3000, 4000);
    EXPECT_EQ(o.Text(), "G0 X3.000 Y4.000\r\nG1 Z-1.000 F4000\r\n\r\n");
    TextOut slanted;
    WriteGcodeLine(slanted, Seg(kSegForward, 0, 0, 10, 1e-9, 0), 1, 0, 0, -1, 10, 3000, 4000);
    EXPECT_EQ(Lines(slanted.Text()).back(), "G1 X10.000 Y0.000 F3000");
}

TEST(Gcode, HeaderIsWrittenRaw) {
    TestDoc t;
    t.d.AddLine(6, 0, 0, 10, 0);
    ExportSettings s;
    s.cncHeader = "G21";
    s.cncTools[0].name = "T07";
    const auto lines = Lines(ExportGcode(t.d, 0, s, "x"));
    EXPECT_EQ(lines[1], "G21M6 T07");
}

// The kinds are ordered and written side by side, yet the program is the one written kind after
// kind in the rows' order, each kind with its own row's tool, depth and rates, the kinds that
// are absent (4, 5) and the others (20) left out, byte for byte.
TEST(Gcode, KindsSideBySideAsOneAfterAnother) {
    TestDoc t;
    for (int i = 0; i < 400; ++i) {
        const int kind = std::array{1, 2, 3, 6, 10, 20, 1, 1}[static_cast<std::size_t>(i % 8)];
        const double x = (i * 37 % 101) * 2.5, y = (i * 53 % 89) * 2.5;
        if (i % 5 == 0)
            t.d.AddArc(kind, x, y, 5, 90.0 * (i % 4), 90.0 * (i % 4) + 135);
        else
            t.d.AddLine(kind, x, y, x + (i % 3) * 5, y + 5);
    }
    ExportSettings s;
    s.cncZeroCorner = 1;
    for (std::size_t k = 0; k < s.cncTools.size(); ++k) {
        s.cncTools[k].name = "T" + std::to_string(k);
        s.cncTools[k].depth = -0.5 * static_cast<double>(k);
        s.cncTools[k].feed = 1000 + static_cast<std::uint32_t>(k);
    }
    const doc::LayerExtents box = DieExtents(t.d, 0);
    TextOut expected;
    expected << ";p\r\n" << s.cncHeader;
    for (std::size_t k = 0; k < kCncKinds.size(); ++k) {
        const auto ordered =
            OrderCuttingPaths(t.d, 0, kCncKinds[k], s.cncHomeX + box.maxX, s.cncHomeY + box.minY);
        if (ordered.empty()) continue;
        const CncToolRow& tool = s.cncTools[k];
        expected << "M6 " << tool.name << "\r\nM3 S";
        expected.Unsigned(tool.spindleSpeed) << "\r\n";
        for (const doc::CPathSegment& seg : ordered) {
            if (seg.flags & kSegArc)
                WriteGcodeArc(expected, seg, 1, -box.maxX, -box.minY, tool.depth, s.cncSafeHeight,
                              tool.feed, tool.plungeFeed);
            else
                WriteGcodeLine(expected, seg, 1, -box.maxX, -box.minY, tool.depth, s.cncSafeHeight,
                               tool.feed, tool.plungeFeed);
        }
        expected << "G0 Z";
        expected.Fixed(s.cncSafeHeight, 3) << "\r\nM5\r\n";
    }
    expected << "\r\nG0 X";
    expected.Fixed(s.cncHomeX, 3) << " Y";
    expected.Fixed(s.cncHomeY, 3) << " Z";
    expected.Fixed(s.cncHomeZ, 3) << "\r\nM30\r\n%\r\n";
    const std::string text = ExportGcode(t.d, 0, s, "p");
    EXPECT_EQ(Matching(text, "M6 "),
              (std::vector<std::string>{"M6 T0", "M6 T1", "M6 T3", "M6 T5", "M6 T6"}));
    EXPECT_EQ(text, expected.Text());
}

// The free layout plots and cuts the lines and arcs of the blocks it places, turned and moved
// as placed, after its own: the program is the one of the same elements drawn on a sample
// layer in that order, and no placement's block is left out or taken twice.
TEST(PlotterFiles, TheFreeLayoutTakesItsPlacedBlocks) {
    TestDoc t;
    exporttest::BuildLayoutWithBlocks(t.d);
    t.d.m_nCurrentLayer = 5;
    t.d.RecalcLayerExtents();
    TestDoc flat;
    for (const auto& l : t.d.Layer(5)->m_aLines) flat.d.AddLineCopy(*l);
    for (const auto& p : t.d.Layer(5)->m_aPlacements) {
        const doc::CBlock& b = *t.d.GetBlock(p->index);
        for (const auto& l : b.m_aLines) {
            doc::CLinia c(l->kind, l->x1 + p->x, l->y1 + p->y, l->x2 + p->x, l->y2 + p->y);
            doc::RotateLine(c, p->rotation, p->x, p->y);
            flat.d.AddLineCopy(c);
        }
    }
    for (const auto& p : t.d.Layer(5)->m_aPlacements) {
        const doc::CBlock& b = *t.d.GetBlock(p->index);
        for (const auto& a : b.m_aArcs) {
            doc::CLuk c(a->kind, a->cx + p->x, a->cy + p->y, a->radius, a->startAngle, a->endAngle);
            doc::RotateArc(c, p->rotation, p->x, p->y);
            flat.d.AddArcCopy(c);
        }
    }
    flat.d.m_nCurrentLayer = 0;
    flat.d.RecalcLayerExtents();
    ASSERT_EQ(*flat.d.DieBox(0), *t.d.DieBox(5));
    ExportSettings s;
    s.cncZeroCorner = 3;
    const std::string hpgl = ExportHpgl(t.d, 5, s), gcode = ExportGcode(t.d, 5, s, "free");
    EXPECT_EQ(hpgl, ExportHpgl(flat.d, 0, s));
    EXPECT_EQ(gcode, ExportGcode(flat.d, 0, s, "free"));
    // Four placements of three lines and an arc each; the block no placement names is absent.
    EXPECT_EQ(Matching(hpgl, "PU;").size(), 1u + 4 * 4);
    EXPECT_EQ(Matching(gcode, "G3 ").size() + Matching(gcode, "G2 ").size(), 4u);
    EXPECT_TRUE(HasHpglPaths(t.d, 5));
    EXPECT_TRUE(HasCncPaths(t.d, 5));
    // Without its placements the layer has nothing of its own to plot.
    t.d.Layer(5)->m_aPlacements.RemoveAll();
    EXPECT_FALSE(HasHpglPaths(t.d, 5));
    EXPECT_EQ(ExportHpgl(t.d, 5, s), "PA;\r\nPU;\r\n");
}
