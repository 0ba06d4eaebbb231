#include <gtest/gtest.h>

#include "doc/Document.h"
#include "layout/Arrange.h"
#include "tests/layout/LayoutRig.h"

using layouttest::Rig;

namespace {

struct SearchRig : Rig {
    SearchRig(double w, double h, double sheetW, double sheetH) {
        Rect(0, 0, 0, w, h);
        doc::SheetSpec& s = *document.Sheet(2);
        s.choice = 2;
        s.width = sheetW;
        s.height = sheetH;
        Set(2, 20, 0, 0);
    }
    void Search() { layout::SearchOptimalKind(document, 2); }
};

}  // namespace

TEST(OptimalSearch, PicksTheKindWithTheMostUps) {
    struct Case {
        const char* what;
        double w, h, sheetW, sheetH, gapX;
        int kind, across, down;
    } cases[] = {
        // 10 x 11 upright against 16 x 7 turned.
        {"the turned grid holds more", 100, 60, 1000, 700, 0, 1, 16, 7},
        // 9 x 14 against 20 x 6.
        {"the upright grid holds more", 100, 50, 1000, 700, 1, 0, 9, 14},
        // 10 x 14 and 20 x 7 on the same area: the earlier kind stays.
        {"a tie keeps the earlier kind", 100, 50, 1000, 700, 0, 0, 10, 14},
    };
    for (const Case& c : cases) {
        SearchRig rig(c.w, c.h, c.sheetW, c.sheetH);
        rig.Grid(2).gapX = c.gapX;
        rig.Search();
        EXPECT_EQ(rig.Grid(2).pattern, c.kind) << c.what;
        EXPECT_EQ(rig.Grid(2).columns, c.across) << c.what;
        EXPECT_EQ(rig.Grid(2).rows, c.down) << c.what;
    }
}

TEST(OptimalSearch, KindSetAndItsFallback) {
    // Nesting values not set: only kinds 0 and 1, and the set is stored as 1.
    SearchRig rig(100, 60, 1000, 700);
    rig.n.OptimalSet = 0;
    rig.Search();
    EXPECT_EQ(rig.n.OptimalSet, 1);

    // A complete sample of set 0 tries the nested kinds too: stacked pairs that nest into
    // each other beat both grids.
    SearchRig nested(100, 60, 1000, 700);
    nested.document.m_strModelName = "X";
    nested.BottomNest1({0, 100, 40, 20});
    nested.BottomNest2({0, 100, 40, 20});
    nested.n.AlternateAlongY = 1;
    nested.n.GapMode = 1;
    nested.n.OptimalSet = 0;
    nested.Search();
    EXPECT_EQ(nested.n.OptimalSet, 0);
    EXPECT_GE(nested.Grid(2).pattern, 4);
    EXPECT_GT(nested.Grid(2).columns * nested.Grid(2).rows, 112);
}

TEST(OptimalSearch, NoCandidate) {
    // Without a sheet nothing fits.
    SearchRig rig(100, 60, 1000, 700);
    rig.document.Sheet(2)->choice = 0;
    rig.Search();
    EXPECT_EQ(rig.Grid(2).columns, 0);
    EXPECT_EQ(rig.Grid(2).rows, 0);
    EXPECT_EQ(rig.Grid(2).pattern, 0);  // a kind the builders and the dialog know
    // A sample without height has no starting counts.
    SearchRig flat(100, 0, 1000, 700);
    flat.Search();
    EXPECT_EQ(flat.Grid(2).columns, 0);
}
