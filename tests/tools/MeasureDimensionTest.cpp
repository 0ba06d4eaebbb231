// The measuring tools' result texts and the dimension-line tools' geometry.
#include <gtest/gtest.h>

#include "tests/tools/ToolDriver.h"

namespace {

using toolstest::ToolRig;

// These ids are sent to English rigs. The Polish test sends a different id, 32904, for the length
// tool.
constexpr int kLength = 32973, kDistance = 32974, kParallel = 32975, kRadius = 32976,
              kLineAngle = 32995, kAngleBetween = 32996;
constexpr int kDim = 32977, kDimParallel = 32978, kDimH = 32979, kDimV = 32980, kDimArc = 32981;

// The text last handed to the result dialog. It is empty until a measurement succeeds, which is
// how the failure tests tell that none was made.
std::string Result(ToolRig& r) {
    return r.tools->m_textResultDlg.m_text;
}

// Texts are compared whole, so the labels, the decimal comma, the eight decimals and the CR LF
// line breaks all count. Measuring has to leave no trace: no undo step, no modified flag, and the
// tool ready for a new first click.
TEST(MeasureTools, ResultTextsByteForByte) {
    // The shapes are put in the layer before the command, and the clicks are then sent in order,
    // one for a single shape and two for a pair.
    struct Case {
        const char* name;
        int command;
        std::vector<doc::CLinia> lines;
        std::vector<doc::CLuk> arcs;
        std::vector<doc::CPunkt> clicks;
        const char* english;
    };
    // Inclination ignores the drawing direction: (0, 0) to (-20, 20) and its reverse both give
    // 135. For an angle between lines, the clicks choose the sides of the crossing, so 60 becomes
    // 120 when the first click moves from x = 20 to x = -20. The steep line crosses y = 0 at x =
    // 50 and is clicked at (49.75, 30): by y that is the upper part, giving 88.98, while comparing
    // x would take the lower part and give 91.02.
    const Case kCases[] = {
        {"line",
         kLength,
         {{1, 0, 0, 30, 40}},
         {},
         {{15, 20}},
         "Line length: 50,00000000mm\r\nLength by X-axis: 30,00000000mm\r\nLength by Y-axis: "
         "40,00000000mm"},
        {"horizontal line",
         kLength,
         {{1, 0, 0, 100, 0}},
         {},
         {{50, 0}},
         "Line length: 100,00000000mm\r\nLength by X-axis: 100,00000000mm\r\nLength by Y-axis: "
         "0,00000000mm"},
        {"arc length, nothing added",
         kLength,
         {},
         {{1, 0, 0, 10, 0, 90}},
         {{7.071, 7.071}},
         "Arc length: 15,70796327mm"},
        {"two points",
         kDistance,
         {},
         {},
         {{0, 0}, {30, 40}},
         "Distance: 50,00000000mm\r\nDistance by X-axis: 30,00000000mm\r\nDistance by Y-axis: "
         "40,00000000mm"},
        {"one point twice",
         kDistance,
         {},
         {},
         {{5, 5}, {5, 5}},
         "Distance: 0,00000000mm\r\nDistance by X-axis: 0,00000000mm\r\nDistance by Y-axis: "
         "0,00000000mm"},
        {"circle",
         kRadius,
         {},
         {{1, 0, 0, 5, 0, 360}},
         {{0, 5}},
         "Arc radius: 5,00000000mm\r\nCircle diameter: 10,00000000mm"},
        {"vertical line",
         kLineAngle,
         {{1, 10, 0, 10, 50}},
         {},
         {{10, 20}},
         "Line inclination angle: 90,00000000"},
        {"horizontal line",
         kLineAngle,
         {{1, 0, 10, 50, 10}},
         {},
         {{20, 10}},
         "Line inclination angle: 0,00000000"},
        {"falling line",
         kLineAngle,
         {{1, 0, 0, -20, 20}},
         {},
         {{-10, 10}},
         "Line inclination angle: 135,00000000"},
        {"falling line drawn back",
         kLineAngle,
         {{1, -20, 20, 0, 0}},
         {},
         {{-10, 10}},
         "Line inclination angle: 135,00000000"},
        {"parallel verticals within 1e-5",
         kParallel,
         {{1, 0, 0, 0.000001, 40}, {1, 20, 0, 20, 40}},
         {},
         {{0, 20}, {20, 20}},
         "Distance: 20,00000000mm"},
        {"the same line twice",
         kParallel,
         {{1, 0, 0, 40, 20}},
         {},
         {{20, 10}, {20, 10}},
         "Distance: 0,00000000mm"},
        {"concentric arcs",
         kParallel,
         {},
         {{1, 0, 0, 10, 0, 90}, {1, 0, 0, 25, 0, 180}},
         {{7.0710678, 7.0710678}, {0, 25}},
         "Distance: 15,00000000mm"},
        {"right angle",
         kAngleBetween,
         {{1, -40, 0, 40, 0}, {1, 0, -40, 0, 40}},
         {},
         {{20, 0}, {0, -20}},
         "Angle between 2 lines: 90,00000000"},
        {"60 degrees",
         kAngleBetween,
         {{1, -40, 0, 40, 0}, {1, 0, 0, 20, 34.641016151377546}},
         {},
         {{20, 0}, {10, 17.320508}},
         "Angle between 2 lines: 60,00000000"},
        {"the other side gives 120",
         kAngleBetween,
         {{1, -40, 0, 40, 0}, {1, 0, 0, 20, 34.641016151377546}},
         {},
         {{-20, 0}, {10, 17.320508}},
         "Angle between 2 lines: 120,00000000"},
        {"a steep line is sided along y",
         kAngleBetween,
         {{1, 49.2, -45, 50.8, 45}, {1, 0, 0, 100, 0}},
         {},
         {{49.75, 30}, {80, 0}},
         "Angle between 2 lines: 88,98151565"},
        {"a nearly horizontal line is sided along x",
         kAngleBetween,
         {{1, -45, 49.2, 45, 50.8}, {1, 0, 0, 0, 100}},
         {},
         {{30, 49.75}, {0, 80}},
         "Angle between 2 lines: 88,98151565"},
    };
    // A fresh rig per row keeps a result text or a half-finished pick from carrying over to the
    // next one.
    for (const Case& c : kCases) {
        ToolRig r;
        for (const doc::CLinia& l : c.lines) r.document.AddLine(l.kind, l.x1, l.y1, l.x2, l.y2);
        for (const doc::CLuk& a : c.arcs)
            r.document.AddArc(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle);
        r.Command(c.command);
        for (const doc::CPunkt& p : c.clicks) r.Click(p.x, p.y);
        EXPECT_EQ(Result(r), c.english) << c.name;
        // Step 0 means the measurement finished. A refused second pick would have left the tool at
        // 1.
        EXPECT_EQ(r.view.m_toolStep, 0) << c.name;
        EXPECT_EQ(r.StackSize(), 0) << c.name;
        EXPECT_FALSE(r.document.IsModified()) << c.name;
    }
}

// The rig is built for language 1, which changes only the labels. The numbers are those of the
// first row of the English table.
TEST(MeasureTools, PolishLabels) {
    ToolRig r(1);
    r.document.AddLine(1, 0, 0, 30, 40);
    r.Command(32904);
    r.Click(15, 20);
    EXPECT_EQ(Result(r),
              "Długość linii: 50,00000000mm\r\nDługość w osi X: 30,00000000mm\r\nDługość w osi Y: "
              "40,00000000mm");
}

// After a second pick that does not fit, the tool stays at step 1 with its first pick intact, so
// the user can simply click another object.
TEST(MeasureTools, FailedSecondPicksKeepTheFirst) {
    {  // lines that are not parallel warn; another second line still measures
        ToolRig r;
        r.document.AddLine(1, 0, 0, 40, 0);
        r.document.AddLine(1, 0, 10, 40, 30);
        r.document.AddLine(1, 0, 25, 40, 25);
        r.Command(kParallel);
        r.Click(20, 0);
        // The line under this click rises 20 over its 40, while the first one is level.
        r.Click(20, 20);
        ASSERT_EQ(r.host.Messages().size(), 1u);
        EXPECT_EQ(r.host.Messages()[0].text, "Lines are not parallel.");
        EXPECT_EQ(r.view.m_toolStep, 1);
        // No new first click is made: the distance of 25 is measured from the line picked before
        // the warning.
        r.Click(20, 25);
        EXPECT_EQ(Result(r), "Distance: 25,00000000mm");
    }
    {  // an arc first looks only for arcs, and a line first only for lines
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 0, 360);
        r.document.AddLine(1, 30, -20, 30, 20);
        r.Command(kParallel);
        // The arc comes first here, so the line clicked next is not even considered. The tool
        // beeps as if nothing were there and shows no message.
        r.Click(0, 10);
        r.Click(30, 0);
        EXPECT_EQ(r.host.BeepCount(), 1);
        EXPECT_EQ(r.view.m_toolStep, 1);
    }
    {  // arcs of other centres
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 0, 360);
        r.document.AddArc(1, 0.5, 0, 30, 0, 360);
        r.Command(kParallel);
        r.Click(0, 10);
        // The top of the second circle, whose centre lies at x = 0.5. The pick succeeds, and only
        // the comparison of the centres refuses it.
        r.Click(0.5, 30);
        EXPECT_EQ(r.host.LastMessageText(), "Arcs are not concentric");
        EXPECT_EQ(r.view.m_toolStep, 1);
    }
}

// Both lines rise 20 over 40, so they have no crossing to measure at. The user gets one warning,
// no result text, and keeps the first pick.
TEST(MeasureTools, AngleOfParallelLinesIsAnError) {
    ToolRig r;
    r.document.AddLine(1, 0, 0, 40, 20);
    r.document.AddLine(1, 0, 10, 40, 30);
    r.Command(kAngleBetween);
    r.Click(20, 10);
    r.Click(20, 20);
    // The count is asserted before the first message is read by index.
    ASSERT_EQ(r.host.Messages().size(), 1u);
    EXPECT_EQ(r.host.Messages()[0].text, "Error! Lines are parallel.");
    EXPECT_EQ(r.host.Messages()[0].icon, platform::ui::Icon::Warning);
    EXPECT_EQ(Result(r), "");
    EXPECT_EQ(r.view.m_toolStep, 1);
}

// The same crossing lines as in the right-angle row of the table, which gives 90 on the layer a
// new rig starts with. On layer 1000 the first click is still taken, but the second neither
// measures nor ends the tool.
TEST(MeasureTools, AngleBetweenStaysAtTheFirstPickOnTheWorkingLayer) {
    ToolRig r;
    r.Layer(1000);
    r.document.AddLine(1, -40, 0, 40, 0);
    r.document.AddLine(1, 0, -40, 0, 40);
    r.Command(kAngleBetween);
    r.Click(20, 0);
    r.Click(0, 20);
    EXPECT_EQ(r.view.m_toolStep, 1);
    EXPECT_EQ(Result(r), "");
}

// ---------------------------------------------------------------- dimension lines

using DimRow = std::tuple<int, double, double, double, double>;

// Dimension lines live in a list of their own, apart from the drawn lines. Turning them into
// tuples lets a test compare the whole list at once, in order and with exact coordinates.
std::vector<DimRow> Dimensions(const doc::CVeltranoDoc& d) {
    std::vector<DimRow> out;
    for (int i = 0; i < d.GetDimensionCount(); ++i) {
        const doc::CLinia& l = *d.GetDimension(i);
        out.emplace_back(l.kind, l.x1, l.y1, l.x2, l.y2);
    }
    return out;
}

// A chain goes on from the end of its last dimension. The plain tool needs one click to start and
// then adds one per click. The horizontal and vertical tools take two points, then a third click
// that only sets the level, so (0, 5), (30, -7), (99, 40) gives 0 to 30 at y = 40, and the next
// click at x = 50 adds 30 to 50 on the same level. Points that would give a dimension without
// length add neither a line nor a step.
TEST(DimensionTools, ChainsOfPointsAndLevels) {
    const struct {
        const char* name;
        int command;
        std::vector<doc::CPunkt> clicks;
        std::vector<DimRow> dims;
        int step;
    } kCases[] = {
        {"chain",
         kDim,
         {{0, 0}, {10, 0}, {10, 0}, {10, 20}},
         {{20, 0, 0, 10, 0}, {20, 10, 0, 10, 20}},
         1},
        {"horizontal at the level's height",
         kDimH,
         {{0, 5}, {30, -7}, {99, 40}, {50, 0}},
         {{20, 0, 40, 30, 40}, {20, 30, 40, 50, 40}},
         3},
        {"vertical at the level's x",
         kDimV,
         {{5, 0}, {-7, 30}, {40, 99}, {0, 50}},
         {{20, 40, 0, 40, 30}, {20, 40, 30, 40, 50}},
         3},
        {"horizontal of one x adds nothing, the level is set",
         kDimH,
         {{10, 0}, {10, 30}, {0, 40}, {25, 0}},
         {{20, 10, 40, 25, 40}},
         3},
    };
    for (const auto& c : kCases) {
        ToolRig r;
        r.Command(32826);  // a crease kind is current: dimensions stay description lines
        r.Command(c.command);
        for (const doc::CPunkt& p : c.clicks) r.Click(p.x, p.y);
        EXPECT_EQ(Dimensions(r.document), c.dims) << c.name;
        // The tool does not return to 0: it waits for the next point of the chain at step 1, or at
        // step 3 once a level is set.
        EXPECT_EQ(r.view.m_toolStep, c.step) << c.name;
        EXPECT_EQ(r.StackSize(), static_cast<int>(c.dims.size())) << c.name;
        EXPECT_TRUE(r.document.IsModified()) << c.name;
        // One step per dimension, oldest first, so step i has to record dimension i with kind 20.
        for (int i = 0; i < r.StackSize(); ++i) {
            const doc::CUndoEntry& e = *r.Stack().GetAt(i)->GetEntry(0);
            EXPECT_EQ(std::make_tuple(e.code, e.index, e.newValues.int1),
                      std::make_tuple(doc::kUndoDimensionAdded, i, 20));
        }
    }
}

// The lock is switched on in the middle of the chain. The second click at (30, 12) keeps its x but
// takes y = 0 from the previous point.
TEST(DimensionTools, TheChainFollowsTheXLock) {
    ToolRig r;
    r.Command(kDim);
    r.Click(0, 0);
    r.Command(32852);  // X axis lock
    r.Click(30, 12);
    EXPECT_EQ(Dimensions(r.document), (std::vector<DimRow>{{20, 0, 0, 30, 0}}));
}

TEST(DimensionTools, BetweenParallelObjects) {
    {  // across two oblique lines, through the second click, beyond their ends
        // The lines are y = x and y = x - 20. The second click (30, 10) lies on the second one,
        // and its foot on the first is (20, 20), which becomes the start. The first click only
        // chooses the line and leaves no coordinate behind.
        ToolRig r;
        r.document.AddLine(1, 0, 0, 40, 40);
        r.document.AddLine(1, 20, 0, 60, 40);
        r.Command(kDimParallel);
        r.Click(10, 10);
        r.Click(30, 10);
        ASSERT_EQ(r.document.GetDimensionCount(), 1);
        const doc::CLinia& d = *r.document.GetDimension(0);
        EXPECT_NEAR(d.x1, 20, 1e-9);
        EXPECT_NEAR(d.y1, 20, 1e-9);
        EXPECT_NEAR(d.x2, 30, 1e-9);
        EXPECT_NEAR(d.y2, 10, 1e-9);
        EXPECT_EQ(r.view.m_toolStep, 0);
    }
    {  // a ring on the side of the second click
        // The first click is at the top and the second at the bottom. The dimension runs from -10
        // to -20, so the second click alone decides the side.
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 0, 360);
        r.document.AddArc(1, 0, 0, 20, 0, 360);
        r.Command(kDimParallel);
        r.Click(0, 10);
        r.Click(0, -20);
        ASSERT_EQ(Dimensions(r.document), (std::vector<DimRow>{{20, 0, -10, 0, -20}}));
    }
    {  // a horizontal line and an oblique one
        // A rise of 1 over 40 is already too much to pass as parallel.
        ToolRig r;
        r.document.AddLine(1, 0, 0, 40, 0);
        r.document.AddLine(1, 0, 10, 40, 11);
        r.Command(kDimParallel);
        r.Click(20, 0);
        r.Click(20, 10.5);
        EXPECT_EQ(r.host.LastMessageText(), "Lines are not parallel.");
        EXPECT_EQ(r.view.m_toolStep, 1);
        // A line is parallel to itself at distance 0. The pick is therefore accepted and ends the
        // tool, although nothing is added.
        r.Click(20, 0);  // the same line: equal ends, nothing added
        EXPECT_EQ(r.document.GetDimensionCount(), 0);
        EXPECT_EQ(r.view.m_toolStep, 0);
    }
    {  // arcs whose centres differ
        // A shift of 0.001 between the centres is enough for a refusal. The second click lies on
        // the left edge of the shifted circle, at 0.001 - 20 = -19.999.
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 0, 360);
        r.document.AddArc(1, 0.001, 0, 20, 0, 360);
        r.Command(kDimParallel);
        r.Click(-10, 0);
        r.Click(-19.999, 0);
        EXPECT_EQ(r.host.LastMessageText(), "Arcs are not concentric");
    }
}

// One click is enough for this tool, and it has to fall on the arc itself, within its sweep.
TEST(DimensionTools, OnAnArc) {
    {  // from the centre towards the click
        // The point (6, 8) is exactly 10 from the centre, so the dimension ends where the click
        // was.
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 0, 180);
        r.Command(kDimArc);
        r.Click(6, 8);
        ASSERT_EQ(r.document.GetDimensionCount(), 1);
        const doc::CLinia& d = *r.document.GetDimension(0);
        EXPECT_EQ(std::make_tuple(d.x1, d.y1), std::make_tuple(0.0, 0.0));
        EXPECT_NEAR(d.x2, 6, 1e-9);
        EXPECT_NEAR(d.y2, 8, 1e-9);
    }
    {  // level with the centre: the circle's leftmost point
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 270, 90);
        r.Command(kDimArc);
        r.Click(10, 0);
        EXPECT_EQ(Dimensions(r.document), (std::vector<DimRow>{{20, 0, 0, -10, 0}}));
    }
    {  // near the circle but outside the sweep
        // The click is 10 from the centre but at 270 degrees, outside the quarter from 0 to 90,
        // and is treated as a miss.
        ToolRig r;
        r.document.AddArc(1, 0, 0, 10, 0, 90);
        r.Command(kDimArc);
        r.Click(0, -10);
        EXPECT_EQ(r.host.BeepCount(), 1);
        EXPECT_EQ(r.document.GetDimensionCount(), 0);
    }
}

}  // namespace
