/*
 * Checks where the sheet is placed round a finished layout, what drawing it adds to the layer, how
 * a sample's records are turned when copied, and that a saved document looks the same after
 * loading and painting. The first tests feed known boxes to the placing and drawing calls. The
 * last one goes the whole way: build the layouts, save to bytes, load into a fresh document, paint
 * once and compare snapshots.
 */
#include <gtest/gtest.h>

#include "doc/Document.h"
#include "layout/Arrange.h"
#include "layout/LayoutCommands.h"
#include "tests/doc/FileTestSupport.h"
#include "tests/layout/LayoutRig.h"

using layouttest::Rig;

// Mode 1 puts the margins round the cut and ignores the sheet size: 800 + 40 = 840 and 500 + 20 =
// 520. Mode 2 centres the sheet both ways: (1000 - 800) / 2 = 100. Mode 3 centres it across but
// sets it the bottom margin below the cut, so it runs from -10 to 690. Other modes give an empty
// default box.
TEST(SheetPlacement, FittingModes) {
    const doc::LayerExtents cut{0, 0, 800, 500};
    doc::SheetSpec s;
    s.width = 1000;
    s.height = 700;
    s.bottomMargin = 10;
    s.minTopMargin = 20;
    s.minLeftMargin = 30;
    s.minRightMargin = 40;
    struct Case {
        int mode;
        doc::LayerExtents want;
    } cases[] = {
        {1, {-30, -10, 840, 520}},
        {2, {-100, -100, 900, 600}},
        {3, {-100, -10, 900, 690}},
        {0, {}},
        {7, {}},
    };
    for (const Case& c : cases) {
        s.choice = c.mode;
        EXPECT_EQ(layout::PlaceSheet(cut, s), c.want) << "mode " << c.mode;
    }
}

// The draw-sheet work on a layout layer: the outline as four description lines and the four
// dimension lines at d and 2d from it (d = 800 / 20), for every layout layer and mode.
TEST(SheetPlacement, DrawSheetOnEveryLayoutLayer) {
    struct Mode {
        int mode;
        doc::LayerExtents sheet;
    } modes[] = {
        {1, {-30, -10, 840, 520}}, {2, {-100, -100, 900, 600}}, {3, {-100, -10, 900, 690}}};
    for (int layer : {2, 3, 4, 8, 9, 10, 5}) {
        for (const Mode& m : modes) {
            Rig rig;
            // The free layout's box is set by hand and no lines are drawn, while the other layers
            // get a rectangle of the same size.
            if (layer == 5)
                *rig.document.DieBox(5) = {0, 0, 800, 500};  // as placed blocks widen it
            else
                rig.Rect(layer, 0, 0, 800, 500);
            doc::SheetSpec& s = *rig.document.Sheet(layer);
            s = {m.mode, 0, "", 1000, 700, 10, 20, 30, 40};
            // The current layer is deliberately not the one being drawn on: the sheet must still
            // land on the requested layer.
            rig.document.m_nCurrentLayer = 0;
            if (layer == 5)
                layout::DrawFreeLayoutSheet(rig.document);
            else
                layout::DrawSheetOnLayer(rig.document, layer);
            const doc::LayerGroup& g = *rig.document.Layer(layer);
            const doc::LayerExtents& b = m.sheet;
            // The rectangle's four lines come first on the other layers, so the outline starts at
            // index 4 there and at 0 on the free layout.
            const int first = layer == 5 ? 0 : 4;
            ASSERT_EQ(g.m_aLines.GetSize(), first + 4) << layer << " mode " << m.mode;
            const doc::CLinia& bottom = *g.m_aLines[first];
            EXPECT_EQ(bottom.kind, 20);
            EXPECT_EQ(bottom.x1, b.minX);
            EXPECT_EQ(bottom.y1, b.minY);
            EXPECT_EQ(bottom.x2, b.maxX);
            EXPECT_EQ(*rig.document.SheetBox(layer), b) << layer << " mode " << m.mode;
            ASSERT_EQ(g.m_aDimensions.GetSize(), 4) << layer;
            // Even entries lie below the sheet, odd ones to its right. The distance comes from the
            // cut's width of 800, not the sheet's, so it is 40 in each mode; in mode 1 the first
            // is at -10 - 40 = -50.
            EXPECT_DOUBLE_EQ(g.m_aDimensions[0]->y1, b.minY - 40);
            EXPECT_DOUBLE_EQ(g.m_aDimensions[1]->x1, b.maxX + 40);
            EXPECT_DOUBLE_EQ(g.m_aDimensions[2]->y1, b.minY - 80);
            EXPECT_DOUBLE_EQ(g.m_aDimensions[3]->x1, b.maxX + 80);
        }
    }
    // Mode 0: nothing drawn on a layout layer, the stored outline kept; the free layout still
    // gets its layout width and height.
    Rig rig;
    rig.Rect(2, 0, 0, 800, 500);
    *rig.document.SheetBox(2) = {1, 2, 3, 4};
    layout::DrawSheetOnLayer(rig.document, 2);
    EXPECT_EQ(rig.document.Layer(2)->m_aLines.GetSize(), 4);
    EXPECT_EQ(*rig.document.SheetBox(2), (doc::LayerExtents{1, 2, 3, 4}));
    *rig.document.DieBox(5) = {0, 0, 800, 500};
    layout::DrawFreeLayoutSheet(rig.document);
    EXPECT_EQ(rig.document.Layer(5)->m_aLines.GetSize(), 0);
    ASSERT_EQ(rig.document.Layer(5)->m_aDimensions.GetSize(), 2);
    // With no outline the distance counts from the die box: 0 - 40.
    EXPECT_DOUBLE_EQ(rig.document.Layer(5)->m_aDimensions[0]->y1, -40);
}

// Kind 1 turns the sample by 90 degrees, taking (x, y) to (-y, x) and adding 90 to angles. The arc
// centre (20, 10) lands on (-10, 20) and its 0 to 90 becomes 90 to 180; the text at (10, 20) with
// angle 30 lands on (-20, 10) with 120.
TEST(OneSampleBuild, CopiesTurnedRecordsAndSkipsRefusedOnes) {
    Rig rig;
    rig.Rect(0, 0, 0, 100, 50);
    rig.document.m_nCurrentLayer = 0;
    rig.document.AddArc(1, 20, 10, 5, 0, 90);
    rig.document.AddText(20, 10, 20, 30, 5, 0, 0, "A");
    // Put straight into the array, so the sample really holds a text with no characters when the
    // layout is built.
    rig.document.Layer(0)->m_aTexts.Add(std::make_unique<doc::CNapis>(20, 1, 1, 0, 5, 0, 0, ""));
    rig.Set(2, 1, 1, 1);
    layout::BuildLayout(rig.document, 2);
    const doc::LayerGroup& g = *rig.document.Layer(2);
    ASSERT_EQ(g.m_aArcs.GetSize(), 1);
    EXPECT_DOUBLE_EQ(g.m_aArcs[0]->cx, -10);
    EXPECT_DOUBLE_EQ(g.m_aArcs[0]->cy, 20);
    EXPECT_DOUBLE_EQ(g.m_aArcs[0]->startAngle, 90);
    EXPECT_DOUBLE_EQ(g.m_aArcs[0]->endAngle, 180);
    ASSERT_EQ(g.m_aTexts.GetSize(), 1);  // the empty text is left out
    EXPECT_DOUBLE_EQ(g.m_aTexts[0]->x, -20);
    EXPECT_DOUBLE_EQ(g.m_aTexts[0]->angle, 120);
    EXPECT_EQ(g.m_aLines.GetSize(), 4);  // no sheet in mode 0
    EXPECT_EQ(g.m_aDimensions.GetSize(), 4);
}

// The first paint after a load rebuilds only the placements: the layer shows what it showed
// before the save.
TEST(FirstPaintAfterLoad, RebuildsTheLayoutsAsSaved) {
    doctest::FileEnv env;
    doctest::TempFolder tmp;
    std::string bytes;
    std::vector<std::tuple<int, double, double, double, double>> lines, dims;
    std::vector<std::tuple<int, double, double, int>> placements;
    // Each call overwrites the shared vectors, so the saved state has to be copied out before the
    // second call.
    auto snapshot = [&](doc::CVeltranoDoc& d) {
        lines.clear();
        dims.clear();
        placements.clear();
        for (int layer : {2, 4}) {
            for (const auto& l : d.Layer(layer)->m_aLines)
                lines.emplace_back(l->kind, l->x1, l->y1, l->x2, l->y2);
            for (const auto& l : d.Layer(layer)->m_aDimensions)
                dims.emplace_back(l->kind, l->x1, l->y1, l->x2, l->y2);
            for (const auto& p : d.Layer(layer)->m_aPlacements)
                placements.emplace_back(p->index, p->x, p->y, p->rotation);
        }
    };
    {
        // The first document lives only in this block; just the bytes and the snapshot outlast it.
        Rig rig;
        rig.Rect(0, 0, 0, 100, 50);
        rig.Rect(1, 0, 0, 80, 40);
        rig.Set(2, 0, 3, 2, 5, 5);
        doc::SheetSpec& s = *rig.document.Sheet(2);
        s.choice = 3;
        s.width = 500;
        s.height = 300;
        s.bottomMargin = 12;
        layout::BuildLayout(rig.document, 2);
        rig.Set(4, 1, 2, 1, 3, 3);
        // The combined layout has separate counts for the lid, set besides the grid's own.
        rig.Grid(4).lidColumns = 2;
        rig.Grid(4).lidRows = 1;
        layout::BuildLayout(rig.document, 4);
        bytes = doctest::SaveToBytes(rig.document);
        snapshot(rig.document);
    }
    const auto savedLines = lines, savedDims = dims;
    const auto savedPlacements = placements;
    // Without this, a build that placed nothing would pass the final comparison with two empty
    // lists.
    ASSERT_FALSE(savedPlacements.empty());
    doc::CVeltranoDoc loaded(env);
    doctest::LoadFromBytes(loaded, bytes, tmp.File("b.veltra"));
    // The file holds the drawing, not the placements: the paint brings those back.
    ASSERT_EQ(loaded.Layer(2)->m_aPlacements.GetSize(), 0);
    viewtest::ViewRig view;
    view.view.AttachDocument(&loaded);
    layout::LayoutCommands commands(view.view);
    // The commands must be attached before the paint, which is what triggers the rebuild.
    view.view.SetLayoutCommands(&commands);
    platform::gfx::RecordingCanvas canvas;
    view.view.OnDraw(canvas);
    EXPECT_EQ(loaded.m_bLoaded, 0);
    snapshot(loaded);
    // Lines and dimensions came from the file, so equal lists also show that the rebuild added no
    // second set.
    EXPECT_EQ(lines, savedLines);
    EXPECT_EQ(dims, savedDims);
    EXPECT_EQ(placements, savedPlacements);
}
