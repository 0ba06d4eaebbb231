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

namespace {

// The search exactly as the layout rules state it: every pass lays the whole layout out and
// takes its box. Slow, and the reference for the real one, which counts ups without placing
// them.
void SearchByFullLayouts(doc::CVeltranoDoc& d, int layoutLayer, const std::vector<int>& kinds) {
    doc::LayoutGrid& grid = *d.Grid(layoutLayer);
    const doc::SheetSpec& sheet = *d.Sheet(layoutLayer);
    const doc::LayerExtents sample = *d.DieBox(layout::SampleLayerOf(layoutLayer));
    const double dim = std::min(sample.maxX - sample.minX, sample.maxY - sample.minY);
    unsigned bestProduct = 0;
    double bestArea = 0;
    int bestKind = kinds.front(), bestAcross = 0, bestDown = 0;
    for (int kind : kinds) {
        grid.pattern = kind;
        int across = static_cast<int>(std::trunc(2 * sheet.width / dim));
        int down = static_cast<int>(std::trunc(2 * sheet.height / dim));
        if (across < 1 || down < 1) continue;
        bool fitsAcross = false, fitsDown = false;
        doc::LayerExtents L;
        while (!(fitsAcross && fitsDown) && across > 0 && down > 0) {
            grid.columns = across;
            grid.rows = down;
            L = layout::PlacedBox({}, sample, layout::PlanOneSampleLayout(d, layoutLayer));
            const doc::LayerExtents S = layout::PlaceSheet(L, sheet);
            if (S.maxX - L.maxX >= sheet.minRightMargin && L.minX - S.minX >= sheet.minLeftMargin)
                fitsAcross = true;
            else
                --across;
            if (S.maxY - L.maxY >= sheet.minTopMargin && L.minY - S.minY >= sheet.bottomMargin)
                fitsDown = true;
            else
                --down;
        }
        if (!(fitsAcross && fitsDown)) continue;
        const unsigned p = static_cast<unsigned>(across * down);
        const double area = (L.maxX - L.minX) * (L.maxY - L.minY);
        if (p > 0 && (p > bestProduct || (p == bestProduct && area < bestArea))) {
            bestProduct = p;
            bestArea = area;
            bestKind = kind;
            bestAcross = across;
            bestDown = down;
        }
    }
    grid.pattern = bestKind;
    grid.columns = bestAcross;
    grid.rows = bestDown;
}

}  // namespace

// Every kind of both families of forms, nested and plain, with gaps, margins and the models
// laid out in bands or in columns: the kind and counts of the direct search.
TEST(OptimalSearch, SameResultAsLayingOutEveryPass) {
    struct Case {
        const char* model;
        int layer;  // the layout layer
        bool stacked;
        int gapMode;
        std::array<double, 4> nest1, nest2;
        double gapX, gapY;
    } cases[] = {
        {"X", 2, true, 1, {0, 100, 40, 20}, {3, 90, 35, 25}, 0, 0},
        {"X", 2, false, 2, {12, 80, 30, 50}, {-5, 95, 45, 15}, 2.5, 1},
        {"X", 2, true, 4, {7.3, 61.7, 23.1, 37.9}, {2.2, 70.1, 19.5, 41.3}, 1.7, 0.3},
        {"FEFCO 0427", 2, false, 0, {10, 90, 20, 40}, {15, 85, 25, 35}, 1, 1},
        {"FEFCO 0469", 2, true, 3, {10, 90, 20, 40}, {15, 85, 25, 35}, 0.5, 2},
        {"Y", 3, false, 0, {10, 90, 20, 40}, {15, 85, 25, 35}, 1, 1},
        {"Y", 3, true, 0, {10, 90, 20, 40}, {15, 85, 25, 35}, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.model) + " on layer " + std::to_string(c.layer));
        Rig fast, slow;
        for (Rig* r : {&fast, &slow}) {
            const int sampleLayer = c.layer == 2 ? 0 : 1;
            r->Rect(sampleLayer, 0, 0, 101.3, 63.7);
            r->document.m_nCurrentLayer = sampleLayer;
            r->document.RecalcLayerExtents();
            r->document.m_strModelName = c.model;
            if (c.layer == 2) {
                r->BottomNest1(c.nest1);
                r->BottomNest2(c.nest2);
                r->n.AlternateAlongY = c.stacked;
                r->n.GapMode = c.gapMode;
            } else {
                r->LidNest1(c.nest1);
                r->LidNest2(c.nest2);
                r->n.LidAlternateAlongY = c.stacked;
            }
            doc::NestingOf(r->document, sampleLayer).OptimalSet = 0;
            doc::SheetSpec& s = *r->document.Sheet(c.layer);
            s.choice = 3;
            s.width = 1020;
            s.height = 720;
            s.bottomMargin = 12;
            s.minTopMargin = 5;
            s.minLeftMargin = 4;
            s.minRightMargin = 6;
            r->Set(c.layer, 20, 0, 0, c.gapX, c.gapY);
        }
        layout::SearchOptimalKind(fast.document, c.layer);
        SearchByFullLayouts(slow.document, c.layer,
                            c.layer == 2 ? std::vector<int>{4, 5, 6, 7, 8, 9, 0, 1}
                                         : std::vector<int>{4, 5, 6, 7, 8, 9, 0, 1});
        EXPECT_EQ(fast.Grid(c.layer), slow.Grid(c.layer));
        EXPECT_GT(fast.Grid(c.layer).columns * fast.Grid(c.layer).rows, 0);
    }
}
