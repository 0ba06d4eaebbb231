#include <gtest/gtest.h>

#include "tests/tools/ToolDriver.h"

using namespace toolstest;
using tools::CDrawingTools;

namespace {

// Every tool code with its snap and axis-lock flags, as the tool table gives them.
struct Flags {
    int code, snap, lock;
};
constexpr Flags kToolFlags[] = {
    {1, 0, 0},   {2, 0, 0},   {10, 1, 1},  {11, 1, 1},  {12, 1, 1},  {13, 1, 1},  {17, 1, 1},
    {14, 0, 0},  {15, 0, 0},  {16, 1, 1},  {20, 1, 1},  {21, 1, 1},  {40, 1, 1},  {41, 1, 1},
    {30, 1, 1},  {31, 1, 1},  {49, 1, 1},  {50, 1, 1},  {52, 1, 0},  {53, 1, 0},  {51, 1, 0},
    {90, 0, 0},  {91, 0, 0},  {120, 0, 0}, {121, 0, 0}, {122, 0, 0}, {123, 0, 0}, {124, 0, 0},
    {125, 0, 0}, {126, 0, 0}, {128, 0, 0}, {140, 1, 1}, {141, 1, 0}, {142, 1, 1}, {143, 1, 0},
    {144, 1, 0}, {145, 1, 0}, {146, 0, 0}, {147, 1, 1}, {148, 1, 0}, {160, 0, 0}, {161, 1, 0},
    {162, 0, 0}, {163, 0, 0}, {164, 1, 0}, {165, 1, 0}, {170, 1, 1}, {171, 1, 0}, {172, 1, 0},
    {173, 1, 0}, {174, 1, 0}, {180, 0, 0},
};

}  // namespace

TEST(ToolState, FlagsOfEveryToolAndInitialValues) {
    ToolRig rig;
    const view::CVeltranoView& v = rig.view;
    ASSERT_EQ(std::size(kToolFlags), 52u);
    for (std::size_t slot = 0; slot < std::size(kToolFlags); ++slot) {
        const Flags& f = kToolFlags[slot];
        EXPECT_EQ(v.m_toolCodes[slot], f.code) << "slot " << slot;
        EXPECT_EQ(v.m_snapAllowed[static_cast<std::size_t>(f.code)], f.snap) << f.code;
        EXPECT_EQ(v.m_axisLockAllowed[static_cast<std::size_t>(f.code)], f.lock) << f.code;
    }
    EXPECT_EQ(v.m_snapCodes, (std::array<int, 8>{0, 2, 4, 5, 6, 10, 11, 14}));
    EXPECT_EQ(v.m_tool, 1);
    EXPECT_EQ(v.m_toolStep, 0);
    EXPECT_EQ(v.m_lineKind, 1);
    EXPECT_EQ(v.m_snapMode, 0);
    EXPECT_EQ(v.m_lockX + v.m_lockY + v.m_snapPickCount, 0);
    EXPECT_EQ(v.m_segmentLength, 100.0);
    EXPECT_EQ(v.m_angle, 90.0);
    EXPECT_EQ(v.m_circleRadius, 10.0);
    EXPECT_EQ(v.m_parallelDistance, 10.0);
}

TEST(Preamble, SnapWithNothingInReachDropsTheClick) {
    ToolRig rig;
    rig.Command(32803);  // polyline
    rig.Click(10, 10);
    rig.Command(32831);  // snap to end (Polish id)
    EXPECT_EQ(rig.view.m_snapMode, 2);
    rig.Click(50, 50);
    EXPECT_EQ(rig.document.GetLineCount(), 0);
    EXPECT_EQ(rig.view.m_toolStep, 1);
    EXPECT_EQ(rig.tools->Last().x, 10);
    // A line now in reach: the click lands on its end.
    rig.document.AddLine(1, 40, 40, 60, 60);
    rig.Click(59, 59);
    ASSERT_EQ(rig.document.GetLineCount(), 2);
    EXPECT_EQ(rig.document.GetLine(1)->x2, 60);
    EXPECT_EQ(rig.document.GetLine(1)->y2, 60);
}

TEST(Preamble, AxisLocks) {
    ToolRig rig;
    rig.Command(32804);  // polyline, English id
    rig.Click(10, 10);
    rig.Command(32836);  // X lock: the point keeps the base point's y
    rig.Click(30, 25);
    ASSERT_EQ(rig.document.GetLineCount(), 1);
    EXPECT_EQ(rig.document.GetLine(0)->y2, 10);
    EXPECT_EQ(rig.document.GetLine(0)->x2, 30);
    rig.Command(32871);  // Y lock replaces it
    EXPECT_EQ(rig.view.m_lockX, 0);
    rig.Click(50, 40);
    EXPECT_EQ(rig.document.GetLine(1)->x2, 30);
    EXPECT_EQ(rig.document.GetLine(1)->y2, 40);
    // Both locks set at once pin every click to the base point: nothing is added.
    rig.view.m_lockX = rig.view.m_lockY = 1;
    rig.Click(70, 70);
    EXPECT_EQ(rig.document.GetLineCount(), 2);
    // Without snapping clears both.
    rig.Command(32842);
    EXPECT_EQ(rig.view.m_lockX + rig.view.m_lockY, 0);
}

TEST(Preamble, ShiftClickPansAndTheToolGoesOn) {
    for (unsigned mods : {kShift, kCtrl}) {
        ToolRig rig;
        rig.Command(32803);
        rig.Click(10, 10);
        rig.Press(50, 50, mods);
        EXPECT_EQ(rig.view.m_tool, 2);
        EXPECT_EQ(rig.view.m_toolStep, 1);
        EXPECT_TRUE(rig.view.HasCapture());
        rig.Release(50, 50);
        rig.Keys(kNone);
        EXPECT_EQ(rig.view.m_tool, 10);
        EXPECT_FALSE(rig.view.HasCapture());
        rig.Click(20, 10);
        ASSERT_EQ(rig.document.GetLineCount(), 1);
        EXPECT_EQ(rig.document.GetLine(0)->x1, 10);
    }
    // The capture was lost before the release: the pan tool stays until a release with it.
    ToolRig lost;
    lost.Command(32803);
    lost.Press(50, 50, kShift);
    lost.host.SetCapture(nullptr);
    lost.Release(50, 50);
    EXPECT_EQ(lost.view.m_tool, 2);
    // The selection tools keep Shift for themselves.
    for (int tool : {90, 91}) {
        ToolRig sel;
        sel.view.m_tool = tool;
        sel.Press(5, 5, kShift);
        EXPECT_EQ(sel.view.m_tool, tool);
        EXPECT_FALSE(sel.view.HasCapture());
    }
}

TEST(Preamble, PendingIntersectionPickDropsClicks) {
    ToolRig rig;
    rig.document.AddLine(1, 0, 0, 100, 0);
    rig.document.AddLine(1, 50, -50, 50, 50);
    rig.Command(32803);
    rig.Command(32879);  // intersection snap
    rig.Click(20, 1);    // first pick: consumed
    EXPECT_EQ(rig.view.m_snapPickCount, 1);
    EXPECT_EQ(rig.view.m_toolStep, 0);
    // Shift does not start panning while a pick is pending.
    rig.Press(50, 20, kShift);
    EXPECT_EQ(rig.view.m_tool, 10);
    rig.Release(50, 20);
    rig.Keys(kNone);
    rig.Click(50, 20);  // second pick: the crossing
    EXPECT_EQ(rig.view.m_snapPickCount, 0);
    EXPECT_EQ(rig.view.m_toolStep, 1);
    EXPECT_EQ(rig.tools->Last().x, 50);
    EXPECT_EQ(rig.tools->Last().y, 0);
}

TEST(ZoomWindow, FitsTheWindowAndReturnsToTheTool) {
    const struct {
        double x1, y1, x2, y2;
        double scale, offsetX, offsetY;
    } cases[] = {
        {0, 0, 100, 50, 10, 0, 150},    // W/dx = 10, H/dy = 16
        {10, 0, 10, 100, 8, 420, 0},    // dx = 0: H/dy
        {0, 20, 250, 20, 4, 0, 320},    // dy = 0: W/dx
        {30, 30, 30, 30, 4, 400, 400},  // one point: the viewport stays
    };
    for (const auto& c : cases) {
        ToolRig rig;
        rig.Command(32803);
        rig.Click(1, 2);
        rig.view.m_toolPoints[3] = {7, 8};
        rig.Command(32939);  // zoom window
        EXPECT_EQ(rig.view.m_tool, 180);
        EXPECT_EQ(rig.host.CursorId(), 570);
        rig.Click(c.x1, c.y1);
        EXPECT_EQ(rig.host.CursorId(), 571);
        rig.Click(c.x2, c.y2);
        EXPECT_DOUBLE_EQ(rig.view.m_scale, c.scale) << c.x1 << "," << c.y1;
        EXPECT_DOUBLE_EQ(rig.view.m_offsetX, c.offsetX) << c.x1;
        EXPECT_DOUBLE_EQ(rig.view.m_offsetY, c.offsetY) << c.x1;
        EXPECT_EQ(rig.view.m_tool, 10);
        EXPECT_EQ(rig.view.m_toolStep, 1);
        EXPECT_EQ(rig.tools->Last().x, 1);
        EXPECT_EQ(rig.tools->Second().y, 8);
        EXPECT_EQ(rig.document.GetLineCount(), 0);
    }
}

TEST(Cursor, ByToolStepSnapShiftAndLanguage) {
    const struct {
        int tool, step, snap, mirror;
        bool shift;
        int english, polish;
    } cases[] = {
        {1, 0, 0, 0, false, 245, 245},   {1, 0, 0, 0, true, 246, 246},
        {10, 1, 0, 0, false, 247, 247},  {10, 0, 2, 0, false, 255, 474},
        {20, 0, 4, 0, false, 256, 478},  {31, 0, 5, 0, false, 419, 476},
        {15, 0, 6, 0, false, 261, 475},  {40, 0, 10, 0, false, 257, 473},
        {41, 0, 11, 0, false, 259, 477}, {16, 0, 14, 0, false, 1158, 1160},
        {14, 0, 2, 0, false, 261, 475},  {120, 0, 0, 0, false, 261, 475},
        {143, 0, 2, 0, false, 255, 474}, {143, 0, 2, 2, false, 261, 475},
        {147, 0, 4, 0, false, 255, 474}, {147, 1, 4, 0, false, 256, 478},
        {90, 0, 0, 0, false, 264, 264},  {90, 1, 0, 0, false, 265, 265},
        {180, 0, 0, 0, false, 570, 570}, {180, 1, 0, 0, false, 571, 571},
        {160, 0, 2, 0, false, 261, 475},
    };
    for (int language : {0, 1}) {
        for (const auto& c : cases) {
            ToolRig rig(language);
            rig.view.m_tool = c.tool;
            rig.view.m_toolStep = c.step;
            rig.view.m_snapMode = c.snap;
            rig.view.m_mirrorMode = c.mirror;
            rig.Keys(c.shift ? kShift : kNone);
            rig.tools->UpdateCursor();
            EXPECT_EQ(rig.host.CursorId(), language == 0 ? c.english : c.polish)
                << "tool " << c.tool << " step " << c.step << " snap " << c.snap;
        }
    }
    // No rule for the pan tool, nor for a later step of the area tools: the cursor stays.
    ToolRig rig;
    rig.view.m_tool = 2;
    const int calls = rig.host.CursorCalls();
    rig.tools->UpdateCursor();
    rig.view.m_tool = 90;
    rig.view.m_toolStep = 2;
    rig.tools->UpdateCursor();
    EXPECT_EQ(rig.host.CursorCalls(), calls);
}

TEST(Keys, ShiftInTheSelectToolAndTheSnapButtonOnRelease) {
    for (int language : {0, 1}) {
        ToolRig rig(language);
        rig.Keys(kShift);
        rig.KeyDown();
        EXPECT_EQ(rig.host.CursorId(), 246);
        rig.Keys(kNone);
        rig.Command(32831);  // snap to end by its key
        rig.KeyUp('E');
        EXPECT_EQ(rig.host.CursorId(), 245);
        ASSERT_FALSE(rig.frame.checkedButtons.empty());
        EXPECT_EQ(rig.frame.checkedButtons.back(), language == 0 ? 32845 : 32831);
    }
}

TEST(RightButton, CancelsTheStepThenSelects) {
    ToolRig rig;
    rig.Command(32803);
    rig.Click(10, 10);
    rig.Command(32836);
    rig.Right();
    EXPECT_EQ(rig.view.m_tool, 10);
    EXPECT_EQ(rig.view.m_toolStep, 0);
    EXPECT_EQ(rig.view.m_lockX, 0);
    rig.Right();
    EXPECT_EQ(rig.view.m_tool, 1);
    EXPECT_EQ(rig.document.GetLineCount(), 0);

    // During a pan entered at step 0 the tool becomes select and stays so after the release.
    ToolRig drag;
    drag.Command(32803);
    drag.Press(5, 5, kShift);
    drag.Right();
    drag.Release(5, 5);
    EXPECT_EQ(drag.view.m_tool, 1);
    // Entered at a later step only the step goes, and the tool comes back on release.
    ToolRig later;
    later.Command(32803);
    later.Click(1, 1);
    later.Press(5, 5, kShift);
    later.Right();
    later.Release(5, 5);
    EXPECT_EQ(later.view.m_tool, 10);
    EXPECT_EQ(later.view.m_toolStep, 0);
}

TEST(MiddleButton, ReleaseEndsTheCaptureAsTheLeftOneDoes) {
    ToolRig rig;
    rig.Middle(10, 10);
    EXPECT_TRUE(rig.view.HasCapture());
    rig.MiddleUp(10, 10);
    EXPECT_FALSE(rig.view.HasCapture());
    // No pan afterwards when the mouse moves without a button.
    rig.Move(20, 20);
    rig.Move(40, 40);
    EXPECT_EQ(rig.view.m_offsetX, 400);
    EXPECT_EQ(rig.view.m_offsetY, 400);
    // A Shift-middle pan in a drawing tool returns to it on the middle release.
    rig.Command(32803);
    rig.Middle(10, 10, kShift);
    EXPECT_EQ(rig.view.m_tool, 2);
    rig.MiddleUp(10, 10);
    EXPECT_EQ(rig.view.m_tool, 10);
}

TEST(Commands, EnabledAndCheckedByTheToolState) {
    ToolRig rig;
    EXPECT_TRUE(rig.Enabled(32809));
    EXPECT_FALSE(rig.Checked(32809));
    rig.Command(32809);
    EXPECT_TRUE(rig.Checked(32809));
    EXPECT_TRUE(rig.Checked(32814));
    EXPECT_FALSE(rig.Checked(32803));
    // Every tool is built: the transform and modify tools are bound too.
    for (int id : {32886, 32862})
        EXPECT_TRUE(rig.view.Binds(static_cast<platform::res::CommandId>(id))) << id;
    EXPECT_TRUE(rig.view.Binds(static_cast<platform::res::CommandId>(32843)));
}

TEST(Commands, GuardsKeepACurrentToolAndItsStep) {
    const struct {
        int command;
        bool keeps;
    } cases[] = {
        {32809, true}, {32808, true},  {32811, true},  {32813, true},
        {32838, true}, {32803, false}, {32952, false},
    };
    for (const auto& c : cases) {
        ToolRig rig;
        rig.Command(c.command);
        const int tool = rig.view.m_tool;
        rig.view.m_toolStep = 1;
        rig.view.m_snapPickCount = 1;
        rig.Command(c.command);
        EXPECT_EQ(rig.view.m_tool, tool);
        EXPECT_EQ(rig.view.m_toolStep, c.keeps ? 1 : 0) << c.command;
        EXPECT_EQ(rig.view.m_snapPickCount, 0);
    }
    // The coordinates polyline keeps the step of the tool before it.
    ToolRig rig;
    rig.Command(32803);
    rig.Click(1, 1);
    rig.Command(32838);
    EXPECT_EQ(rig.view.m_tool, 11);
    EXPECT_EQ(rig.view.m_toolStep, 1);
}
