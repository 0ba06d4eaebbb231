// The isometric pallet: the pallet builds, the separator schedule, the visible faces of units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "pallet/PalletLoad.h"

using namespace corvesta;

namespace {

PalletCalculation Load(double L, double W, double H, double maxH = 2000) {
    PalletCalculation c;
    c.m_dBoxLength = L, c.m_dBoxWidth = W, c.m_dBoxHeight = H;
    c.m_dMaxStackHeight = maxH;
    ArrangeLayers(c);
    return c;
}

std::vector<CBryla> OfKind(const PalletDrawing& d, int kind) {
    std::vector<CBryla> out;
    std::copy_if(d.blocks.begin(), d.blocks.end(), std::back_inserter(out),
                 [kind](const CBryla& b) { return b.kind == kind; });
    return out;
}

// The separator sheets: kind-10 blocks as large as the pallet.
std::vector<double> SheetHeights(const PalletDrawing& d, const PalletCalculation& c) {
    std::vector<double> z;
    for (const CBryla& b : OfKind(d, SolidBoard))
        if (b.dx == c.m_dPalletLength && b.dy == c.m_dPalletWidth) z.push_back(b.z);
    return z;
}

}  // namespace

TEST(PalletDrawing, PalletBuildsBySize) {
    struct Row {
        double Lp, Wp;
        std::size_t wood;
        double deckWidth;  // the first top-deck board's width
    } rows[] = {{1200, 800, 20, 145}, {1200, 1000, 22, 100}, {800, 600, 22, 600}};
    for (const Row& r : rows) {
        PalletCalculation c = Load(400, 300, 0);
        c.m_dPalletLength = r.Lp, c.m_dPalletWidth = r.Wp;
        PalletDrawing d;
        BuildPalletDrawing(c, d);
        ASSERT_EQ(d.blocks[0].kind, SolidBlack);
        EXPECT_EQ(d.blocks[0].dx, r.Lp - 50);
        EXPECT_EQ(d.blocks[0].z, -146);
        const std::vector<CBryla> wood = OfKind(d, SolidWood);
        ASSERT_EQ(wood.size(), r.wood) << r.Lp << " x " << r.Wp;
        const CBryla& firstDeck = wood[15];
        EXPECT_EQ(firstDeck.z, -22);
        EXPECT_DOUBLE_EQ(firstDeck.dy, r.deckWidth);
        // Shadow and wood show all three faces.
        EXPECT_EQ(d.faces.faces.size(), 3 * (r.wood + 1));
    }
    // The smaller pallet's blocks are min(Lp / 5, 100) by min(Wp / 5, 100).
    PalletCalculation small = Load(400, 300, 0);
    small.m_dPalletLength = 800, small.m_dPalletWidth = 600;
    PalletDrawing d;
    BuildPalletDrawing(small, d);
    const CBryla block = OfKind(d, SolidWood)[3];
    EXPECT_EQ(block.dx, 100);
    EXPECT_EQ(block.dy, 100);
    EXPECT_EQ(block.dz, 78);
    EXPECT_EQ(block.x, 700);
}

TEST(PalletDrawing, SeparatorSchedule) {
    const double H = 100, t = 2;
    struct Row {
        int level0, sheets, layers;
        std::vector<double> z;
    } rows[] = {
        {0, 2, 6, {2 * H, 4 * H + t}},
        {1, 3, 6, {0, 2 * H + t, 4 * H + 2 * t}},
        {0, 4, 6, {2 * H, 4 * H + t, 6 * H + 2 * t, 6 * H + 3 * t}},  // the rest on top
        {0, 3, 0, {}},  // no layer: no separators either
    };
    for (const Row& r : rows) {
        PalletCalculation c = Load(400, 300, H);
        c.m_nLayerCount = r.layers;
        c.m_bUseSeparators = 1;
        c.m_fSeparatorThickness = static_cast<float>(t);
        c.m_nSeparatorInterval = 2;
        c.m_bStartFromLevel0 = r.level0;
        c.m_nSeparatorCount = r.sheets;
        PalletDrawing d;
        BuildPalletDrawing(c, d);
        EXPECT_EQ(SheetHeights(d, c), r.z) << r.level0 << " " << r.sheets << " " << r.layers;
    }
}

TEST(PalletDrawing, UnitsShowTheirExposedFaces) {
    PalletCalculation c = Load(600, 400, 100);
    ASSERT_EQ(c.m_nLayerPattern, 0);
    c.m_nLayerCount = 1;
    PalletDrawing d;
    BuildPalletDrawing(c, d);
    const std::vector<CBryla> units = OfKind(d, SolidBoard);
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0].faces, FaceTop);  // k = 0, l = 0: the far unit
    EXPECT_EQ(units[3].faces, FaceMinX | FaceMinY | FaceTop);
    EXPECT_DOUBLE_EQ(units[0].x, 600);
    EXPECT_DOUBLE_EQ(units[0].y, 400);
    // Faces: 20 wood and a shadow with three each, then 1 + 2 + 2 + 3 of the units.
    EXPECT_EQ(d.faces.faces.size(), 63u + 8u);

    // One pinwheel block: the first unit never shows its face at the smallest x.
    PalletCalculation p = Load(210, 180, 100);
    ASSERT_EQ(p.m_nLayerPattern, 20);
    p.m_nGroupColumns = 1, p.m_nGroupRows = 1, p.m_nLayerCount = 1;
    PalletDrawing q;
    BuildPalletDrawing(p, q);
    const std::vector<CBryla> four = OfKind(q, SolidBoard);
    ASSERT_EQ(four.size(), 4u);
    EXPECT_EQ(four[0].faces, FaceMinY | FaceTop);
    EXPECT_EQ(four[0].dx, 210);
    EXPECT_EQ(four[1].faces, FaceMinX | FaceMinY | FaceTop);
    EXPECT_EQ(four[1].dx, 180);
}

TEST(PalletDrawing, TheLoadIsCentredAndFacesProjected) {
    PalletCalculation c = Load(500, 300, 100);
    ASSERT_EQ(c.m_nLayerPattern, 92);
    c.m_nLayerCount = 1;
    PalletDrawing d;
    BuildPalletDrawing(c, d);
    // The far corner of the load is (Lp - (Lp - used) / 2, Wp - (Wp - used) / 2).
    const CBryla first = OfKind(d, SolidBoard)[0];
    EXPECT_DOUBLE_EQ(first.x + first.dx, 1200 - (1200 - c.m_dUsedLength) / 2);
    EXPECT_DOUBLE_EQ(first.y + first.dy, 800 - (800 - c.m_dUsedWidth) / 2);
    // The shadow's first face: (25, 25, -146) projects to (0, -146 + 0.433 * 50).
    EXPECT_DOUBLE_EQ(d.faces.faces[0].corners[0].x, 0.0);
    EXPECT_DOUBLE_EQ(d.faces.faces[0].corners[0].y, -146 + 0.433 * 50);
    EXPECT_EQ(d.faces.faces[0].fillColor, 0u);
}

TEST(PalletDrawing, AnyLoadDrawsInBoundedSize) {
    for (double size : {5.0, 1.0, 0.01}) {
        PalletCalculation c = Load(size, size, size);
        c.m_bUseSeparators = 1;
        c.m_nSeparatorInterval = 1;
        c.m_nSeparatorCount = c.m_nLayerCount;
        c.m_fSeparatorThickness = 0.5f;
        PalletDrawing d;
        BuildPalletDrawing(c, d);
        EXPECT_LT(d.blocks.size(), static_cast<std::size_t>(3 * kMaxDrawnUnits)) << size;
        EXPECT_GT(d.faces.maxY, d.faces.minY);
    }
}

TEST(PalletDrawing, AddersKeepOrderAndWidenStrictly) {
    PalletDrawing d;
    d.AddPalletBlock(1, 2, 3, 4, 5, 6, 9);
    EXPECT_EQ(d.blocks[0].kind, SolidBoard);
    EXPECT_EQ(d.blocks[0].faces, 9);
    EXPECT_EQ(d.faces.minX, 999999.0);
    d.AddPalletFace(7, 5, 5, 5, 5, 5, 5, 5, 5);
    EXPECT_EQ(d.faces.minX, 5);
    EXPECT_EQ(d.faces.maxX, 5);
    d.AddPalletFace(7, std::nan(""), -1, 5, 5, 5, 5, 5, 5);
    EXPECT_EQ(d.faces.minX, 5);
    EXPECT_EQ(d.faces.minY, -1);
    EXPECT_EQ(d.faces.faces.size(), 2u);
}
