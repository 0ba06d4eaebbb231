/*
 * Checks two things the view keeps between commands: an undo stack with its position for each
 * layer that has one, and the selection buffer, whose elements are stored relative to a base
 * point. The undo tests push empty steps and read sizes and positions; the buffer tests mark
 * elements as selected, copy them and read the lists. Copying appends, so a fresh copy needs
 * ClearSelectionBuffer first.
 */
#include <gtest/gtest.h>

#include "tests/view/ViewFixture.h"

using viewtest::ViewRig;

TEST(PushUndo, DropsTheRedoTailPerLayer) {
    ViewRig rig;
    for (int i = 0; i < 3; ++i) rig.view.PushUndo(std::make_unique<doc::CUndoStep>());
    *rig.view.UndoPosition(0) -= 2;  // two undos
    // Three steps put the position at 3 and two undos bring it to 1. The push cuts off the two
    // steps beyond it and adds its own, which leaves 2.
    rig.view.PushUndo(std::make_unique<doc::CUndoStep>());
    EXPECT_EQ(rig.view.UndoStack(0)->GetSize(), 2);
    EXPECT_EQ(*rig.view.UndoPosition(0), 2);

    rig.Layer(1);
    EXPECT_EQ(rig.view.UndoStack(1)->GetSize(), 0);
    rig.view.PushUndo(std::make_unique<doc::CUndoStep>());
    EXPECT_EQ(rig.view.UndoStack(1)->GetSize(), 1);
    EXPECT_EQ(rig.view.UndoStack(0)->GetSize(), 2);

    rig.Layer(1000);  // the working layer keeps no history
    rig.view.PushUndo(std::make_unique<doc::CUndoStep>());
    EXPECT_EQ(rig.view.UndoStack(1000), nullptr);
    // Storage order: layer 6 is the third stack, layer 5 the last.
    EXPECT_EQ(rig.view.UndoStack(6), &rig.view.m_undoStacks[2]);
    EXPECT_EQ(rig.view.UndoStack(5), &rig.view.m_undoStacks[10]);
}

TEST(PushUndo, ClearUndoStackTouchesOnlyTheCurrentLayer) {
    ViewRig rig;
    rig.view.PushUndo(std::make_unique<doc::CUndoStep>());
    rig.Layer(2);
    rig.view.PushUndo(std::make_unique<doc::CUndoStep>());
    rig.view.ClearUndoStack();
    EXPECT_EQ(rig.view.UndoStack(2)->GetSize(), 0);
    EXPECT_EQ(*rig.view.UndoPosition(2), 0);
    EXPECT_EQ(rig.view.UndoStack(0)->GetSize(), 1);
    rig.view.ClearUndoStack();  // empty: nothing changes
    EXPECT_EQ(rig.view.UndoStack(0)->GetSize(), 1);
}

TEST(SelectionBuffer, CopiesRelativeWithoutBridges) {
    ViewRig rig;
    rig.document.AddLineWithBridges(1, 15, 25, 30, 20, 5, 2);
    rig.document.AddLine(1, 0, 0, 1, 1);
    rig.document.GetLine(0)->selected = 1;
    rig.document.AddCardArea(0, 0, 0, 10, 10);
    rig.document.GetCardArea(0)->selected = 1;
    rig.view.CopySelectionToBuffer({10, 20});
    ASSERT_EQ(rig.view.m_bufLines.GetSize(), 1);
    const doc::CLinia& l = *rig.view.m_bufLines.GetAt(0);
    // The base point (10, 20) is subtracted: (15, 25) becomes (5, 5) and (30, 20) becomes (20, 0).
    // The unselected second line is left out.
    EXPECT_EQ(l.x1, 5);
    EXPECT_EQ(l.y1, 5);
    EXPECT_EQ(l.x2, 20);
    EXPECT_EQ(l.y2, 0);
    EXPECT_EQ(l.bridgeCount, 0);
    EXPECT_EQ(rig.view.m_bufLineIndices, std::vector<unsigned>{0});
    rig.view.CopySelectionToBuffer({10, 20});
    EXPECT_EQ(rig.view.m_bufLines.GetSize(), 2);
    rig.view.ClearSelectionBuffer();
    EXPECT_EQ(rig.view.m_bufLines.GetSize(), 0);
    EXPECT_TRUE(rig.view.m_bufLineIndices.empty());
}

TEST(SelectionBuffer, PlacementsOnlyOnLayer5AndRotatedCopies) {
    ViewRig rig;
    rig.Layer(5);
    rig.document.AddFreeLayoutPlacement(0, 30, 40, 0, 1);
    rig.document.AddLine(1, 5, 0, 10, 0);
    rig.document.GetLine(0)->selected = 1;
    rig.view.m_angle = 90;
    rig.view.CopySelectionToBufferRotated({0, 0});
    ASSERT_EQ(rig.view.m_bufPlacements.GetSize(), 1);
    ASSERT_EQ(rig.view.m_bufLines.GetSize(), 1);
    const doc::CLinia& l = *rig.view.m_bufLines.GetAt(0);
    // Turned by 90 degrees about the origin, (5, 0) becomes (0, 5) and (10, 0) becomes (0, 10).
    // The cosine of 90 degrees is not exactly 0 in floating point, hence the tolerance.
    EXPECT_NEAR(l.x1, 0, 1e-12);
    EXPECT_NEAR(l.y1, 5, 1e-12);
    EXPECT_NEAR(l.x2, 0, 1e-12);
    EXPECT_NEAR(l.y2, 10, 1e-12);

    rig.view.ClearSelectionBuffer();
    rig.Layer(2);
    // The placement is still in the document; only the layer keeps it out of the buffer now.
    rig.view.CopySelectionToBuffer({0, 0});
    EXPECT_EQ(rig.view.m_bufPlacements.GetSize(), 0);
}
