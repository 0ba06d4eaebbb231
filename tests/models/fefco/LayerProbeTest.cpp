#include <gtest/gtest.h>

#include "doc/Document.h"
#include "tests/models/fefco/LayerProbe.h"

using namespace fefco_test;

namespace {

// A 100 x 50 rectangle with its corner at the origin, drawn on layer 0.
void Rectangle(doc::CVeltranoDoc& d, bool withTop = true) {
    d.m_nCurrentLayer = 0;
    d.AddLine(1, 0, 0, 100, 0);
    d.AddLine(1, 100, 0, 100, 50);
    if (withTop) d.AddLine(1, 100, 50, 0, 50);
    d.AddLine(1, 0, 50, 0, 0);
}

}  // namespace

// The outline check accepts closed outlines with slits, T-junctions and rounded corners, and
// rejects open ones and outlines that do not span the die box.
TEST(LayerProbe, OutlineCheck) {
    {
        TestDoc t;
        Rectangle(t.d);
        t.d.AddLine(1, 50, 0, 50, 20);   // a slit from the edge
        t.d.AddLine(1, 20, 20, 30, 30);  // a free cut inside
        EXPECT_EQ(LayerProbe(t.d).outlineProblem(), "");
    }
    {
        // Top edge in two pieces meeting a vertical one in the middle: a T-junction.
        TestDoc t;
        Rectangle(t.d, false);
        t.d.AddLine(1, 0, 50, 60, 50);
        t.d.AddLine(1, 60, 50, 100, 50);
        t.d.AddLine(1, 60, 50, 60, 0);
        EXPECT_EQ(LayerProbe(t.d).outlineProblem(), "");
    }
    {
        // A rounded corner: quarter arc from (90, 50) to (100, 40).
        TestDoc t;
        t.d.AddLine(1, 0, 0, 100, 0);
        t.d.AddLine(1, 100, 0, 100, 40);
        t.d.AddArc(1, 90, 40, 10, 0, 90);
        t.d.AddLine(1, 90, 50, 0, 50);
        t.d.AddLine(1, 0, 50, 0, 0);
        EXPECT_EQ(LayerProbe(t.d).outlineProblem(), "");
        // An arc about the wrong centre misses both lines and leaves the outline open.
        TestDoc u;
        u.d.AddLine(1, 0, 0, 100, 0);
        u.d.AddLine(1, 100, 0, 100, 40);
        u.d.AddArc(1, 90, 45, 10, 0, 90);
        u.d.AddLine(1, 90, 50, 0, 50);
        u.d.AddLine(1, 0, 50, 0, 0);
        EXPECT_NE(LayerProbe(u.d).outlineProblem(), "");
    }
    {
        TestDoc t;
        Rectangle(t.d, false);
        EXPECT_NE(LayerProbe(t.d).outlineProblem(), "");
    }
    {
        // A crease sticking out of the outline widens the die box beyond it.
        TestDoc t;
        Rectangle(t.d);
        t.d.AddLine(2, 100, 25, 120, 25);
        EXPECT_NE(LayerProbe(t.d).outlineProblem(), "");
    }
}

TEST(LayerProbe, FindsRecordsUndirected) {
    TestDoc t;
    Rectangle(t.d);
    t.d.AddArc(1, 10, 10, 5, 270, 360);
    t.d.AddDimension(20, 0, -5, 100, -5);
    const LayerProbe probe(t.d);
    EXPECT_TRUE(probe.hasSegment(1, 100, 50, 100, 0));
    EXPECT_FALSE(probe.hasSegment(2, 100, 50, 100, 0));
    EXPECT_TRUE(probe.hasArc(1, 10, 10, 5, -90, 0));
    EXPECT_FALSE(probe.hasArc(1, 10, 10, 5, 0, 270));
    EXPECT_TRUE(probe.hasDimension(100, -5, 0, -5));
    EXPECT_EQ(probe.countByKind(1), 4);
    EXPECT_EQ(probe.countHorizontal(1, 50), 1);
    EXPECT_EQ(probe.countVertical(1, 0), 1);
    const Box b = ArcBox(0, 0, 10, 350, 100);
    EXPECT_NEAR(b.maxX, 10, 1e-12);
    EXPECT_NEAR(b.maxY, 10, 1e-12);
    EXPECT_NEAR(b.minY, 10 * std::sin(-10 * 3.141592653589793 / 180), 1e-9);
}
