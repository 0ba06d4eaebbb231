// The isometric pallet: the pallet builds, the separator schedule, the visible faces of units.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include "pallet/CorvestinoDlg.h"
#include "pallet/PalletLoad.h"
#include "platform/gfx/ImageCanvas.h"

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
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        ASSERT_EQ(d.blocks[0].kind, SolidBlack);
        EXPECT_EQ(d.blocks[0].dx, r.Lp - 50);
        EXPECT_EQ(d.blocks[0].z, -146);
        const std::vector<CBryla> wood = OfKind(d, SolidWood);
        ASSERT_EQ(wood.size(), r.wood) << r.Lp << " x " << r.Wp;
        const CBryla& firstDeck = wood[15];
        EXPECT_EQ(firstDeck.z, -22);
        EXPECT_DOUBLE_EQ(firstDeck.dy, r.deckWidth);
        // Shadow and wood show all three faces.
        EXPECT_EQ(d.faces.size(), 3 * (r.wood + 1));
    }
    // The smaller pallet's blocks are min(Lp / 5, 100) by min(Wp / 5, 100).
    PalletCalculation small = Load(400, 300, 0);
    small.m_dPalletLength = 800, small.m_dPalletWidth = 600;
    PalletDrawing d;
    BuildPalletDrawing(small, d, PalletSolids::Kept);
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
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        EXPECT_EQ(SheetHeights(d, c), r.z) << r.level0 << " " << r.sheets << " " << r.layers;
    }
    // Layers drawn as blocks keep the schedule of layers drawn unit by unit, bit for bit:
    // every interval, from level 0 or not, sheets left over on top, and an interval of none.
    struct Schedule {
        int interval, level0, sheets;
    };
    for (const Schedule q :
         {Schedule{7, 0, 300}, Schedule{7, 1, 300}, Schedule{1, 1, 5000}, Schedule{3, 0, 9000},
          Schedule{0, 1, 40}, Schedule{-2, 0, 40}, Schedule{6000, 0, 3}}) {
        std::vector<double> heights[2];
        for (int blocks = 0; blocks < 2; ++blocks) {
            // 72 units a layer, or one, in 5000 layers of 0.3 mm.
            PalletCalculation c = blocks ? Load(130, 90, 0.3) : Load(1100, 700, 0.3);
            c.m_nLayerCount = 5000;
            c.m_bUseSeparators = 1;
            c.m_fSeparatorThickness = 0.1f;
            c.m_nSeparatorInterval = q.interval;
            c.m_bStartFromLevel0 = q.level0;
            c.m_nSeparatorCount = q.sheets;
            PalletDrawing d;
            BuildPalletDrawing(c, d, PalletSolids::Kept);
            heights[blocks] = SheetHeights(d, c);
            if (blocks) {
                EXPECT_EQ(OfKind(d, SolidBoard).size(), 5000 + heights[1].size());
            }
        }
        EXPECT_FALSE(heights[0].empty());
        EXPECT_EQ(heights[1], heights[0]) << q.interval << " " << q.level0 << " " << q.sheets;
    }
}

TEST(PalletDrawing, UnitsShowTheirExposedFaces) {
    PalletCalculation c = Load(600, 400, 100);
    ASSERT_EQ(c.m_nLayerPattern, 0);
    c.m_nLayerCount = 1;
    PalletDrawing d;
    BuildPalletDrawing(c, d, PalletSolids::Kept);
    const std::vector<CBryla> units = OfKind(d, SolidBoard);
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0].faces, FaceTop);  // k = 0, l = 0: the far unit
    EXPECT_EQ(units[3].faces, FaceMinX | FaceMinY | FaceTop);
    EXPECT_DOUBLE_EQ(units[0].x, 600);
    EXPECT_DOUBLE_EQ(units[0].y, 400);
    // Faces: 20 wood and a shadow with three each, then 1 + 2 + 2 + 3 of the units.
    EXPECT_EQ(d.faces.size(), 63u + 8u);

    // One pinwheel block: the first unit never shows its face at the smallest x.
    PalletCalculation p = Load(210, 180, 100);
    ASSERT_EQ(p.m_nLayerPattern, 20);
    p.m_nGroupColumns = 1, p.m_nGroupRows = 1, p.m_nLayerCount = 1;
    PalletDrawing q;
    BuildPalletDrawing(p, q, PalletSolids::Kept);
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
    BuildPalletDrawing(c, d, PalletSolids::Kept);
    // The far corner of the load is (Lp - (Lp - used) / 2, Wp - (Wp - used) / 2).
    const CBryla first = OfKind(d, SolidBoard)[0];
    EXPECT_DOUBLE_EQ(first.x + first.dx, 1200 - (1200 - c.m_dUsedLength) / 2);
    EXPECT_DOUBLE_EQ(first.y + first.dy, 800 - (800 - c.m_dUsedWidth) / 2);
    // The shadow's first face: (25, 25, -146) projects to (0, -146 + 0.433 * 50).
    const FaceSet f = d.faces.Expanded();
    EXPECT_DOUBLE_EQ(f.faces[0].corners[0].x, 0.0);
    EXPECT_DOUBLE_EQ(f.faces[0].corners[0].y, -146 + 0.433 * 50);
    EXPECT_EQ(f.faces[0].fillColor, 0u);
}

TEST(PalletDrawing, AnyLoadDrawsInBoundedSize) {
    for (double size : {5.0, 1.0, 0.01}) {
        PalletCalculation c = Load(size, size, size);
        c.m_bUseSeparators = 1;
        c.m_nSeparatorInterval = 1;
        c.m_nSeparatorCount = c.m_nLayerCount;
        c.m_fSeparatorThickness = 0.5f;
        PalletDrawing d;
        BuildPalletDrawing(c, d, PalletSolids::Kept);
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
    EXPECT_EQ(d.faces.size(), 2u);
    // The faces read back as they were added.
    const FaceSet f = d.faces.Expanded();
    ASSERT_EQ(f.faces.size(), 2u);
    EXPECT_EQ(f.faces[0].fillColor, 7u);
    EXPECT_TRUE(std::isnan(f.faces[1].corners[0].x));
    EXPECT_EQ(f.faces[1].corners[0].y, -1);
}

namespace {

std::uint64_t Fnv(std::uint64_t h, const void* data, std::size_t n) {
    const auto* b = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    return h;
}

}  // namespace

// Loads of 40,000 to 100,000 small units, one of every pattern, as the main dialog paints
// them: the faces and the pixels are those the drawing made unit by unit (the hashes were
// taken from it), now that units which show no face are left out.
TEST(PalletDrawing, DenseLoadsPaintAsTheyDidUnitByUnit) {
    struct Row {
        double L, W, H, Lp, Wp;
        std::size_t faces;
        std::uint64_t faceHash, pixelHash;
    } rows[] = {
        {53.177675717351953, 25.203640913077265, 28.433000092350166, 1544.0625966275834,
         1541.244175099629, 5720, 0x9966bd3d404eecd5ULL, 0x8d1b10e0a3c99f6bULL},
        {42.697559978830206, 30.854068145341621, 48.650246618522452, 1558.4804874225715,
         1631.3442456942573, 4357, 0xee1b79f9ca92d1faULL, 0x844b4b619acb5ba6ULL},
        {57.46947928439036, 21.413639424735422, 35.033847397030861, 1815.3449680388114,
         1243.1060815031983, 4786, 0x3d3d920abf6223c4ULL, 0xe23828b2a64baa7aULL},
        {34.924563940895233, 25.03606542648874, 13.136208179459951, 1393.4729753057181,
         901.29110980508813, 6895, 0xb1c6dd997dca3de1ULL, 0xcaf84cd2868c82f4ULL},
        {35.97684201297853, 34.612020567806113, 20.593666203024526, 608.64741665422594,
         1637.7734518714676, 31968, 0x5bd5f6fc3f36136eULL, 0x8d8b24111bd274f6ULL},
        {24.915976348907531, 23.554899877454677, 40.335069725075471, 1460.1788799102578,
         1148.8546432353062, 34462, 0xd51348704f14b1c6ULL, 0x4bede29a4b3e836cULL},
        {49.428892466166374, 52.555674038110453, 23.568081117971474, 1625.7369506058149,
         1573.1786645748248, 30533, 0xda4d8b053f0d3a6bULL, 0x7f1a4114acfb8147ULL},
        {15.627362582406025, 15.31025828740616, 50.672666793526837, 900.70783133655618,
         1114.3654622145023, 37962, 0x75c6505827e302b4ULL, 0x9183a3b1e2662d8fULL},
        {16.513173939391407, 13.955480812138784, 13.973199629303949, 1559.1147301616015,
         608.24346915507499, 50870, 0xebaa58c496aedbccULL, 0xb893265d2ea1ddf0ULL},
    };
    for (const Row& r : rows) {
        CCorvestinoDlg dlg{SettingsEnvironment{}};
        dlg.m_dBoxLength = r.L, dlg.m_dBoxWidth = r.W, dlg.m_dBoxHeight = r.H;
        dlg.m_dPalletLength = dlg.m_dUsableLength = r.Lp;
        dlg.m_dPalletWidth = dlg.m_dUsableWidth = r.Wp;
        dlg.m_dMaxStackHeight = 300 + r.Wp - 600;
        dlg.m_bUseSeparators = 1;
        dlg.m_nSeparatorInterval = 3;
        dlg.m_nSeparatorCount = 4;
        dlg.m_fSeparatorThickness = 2.0f;
        ArrangeLayers(dlg);
        dlg.m_rcDrawArea = {0, 0, 553, 803};
        platform::gfx::ImageCanvas canvas(554, 804, 0xFFFFFF);
        dlg.DrawPalletView(canvas);
        const FaceSet f = dlg.Drawing().faces.Expanded();
        std::uint64_t faces = 14695981039346656037ULL;
        for (const CPolygon& p : f.faces) faces = Fnv(faces, &p, sizeof p);
        const std::uint64_t pixels = Fnv(
            14695981039346656037ULL, canvas.Data(),
            static_cast<std::size_t>(canvas.Stride()) * static_cast<std::size_t>(canvas.Height()));
        EXPECT_EQ(f.faces.size(), r.faces) << dlg.m_nLayerPattern;
        EXPECT_EQ(faces, r.faceHash) << dlg.m_nLayerPattern;
        EXPECT_EQ(pixels, r.pixelHash) << dlg.m_nLayerPattern;
    }
}

namespace {

// The faces as the solids make them one by one, the general way.
FaceSet FacesOfSolids(const PalletDrawing& d) {
    FaceSet f;
    f.Reset();
    for (const CBryla& b : d.blocks) AddSolidFaces(b, Projection::Pallet, f);
    return f;
}

// Faces, their order and the box, bit for bit.
void ExpectSameFaces(const FaceSet& got, const FaceSet& want, const std::string& what) {
    ASSERT_EQ(got.faces.size(), want.faces.size()) << what;
    EXPECT_EQ(std::memcmp(got.faces.data(), want.faces.data(), got.faces.size() * sizeof(CPolygon)),
              0)
        << what;
    const double a[4] = {got.minX, got.minY, got.maxX, got.maxY};
    const double b[4] = {want.minX, want.minY, want.maxX, want.maxY};
    EXPECT_EQ(std::memcmp(a, b, sizeof a), 0) << what;
}

}  // namespace

// The picture writes its faces and repeats its layers its own way: they are those of its
// solids, bit for bit, with every pattern, separators, layers drawn as blocks, units whose
// corners meet the origin at height 0 (rows of 0), a height that is not a number and one
// below 0 (the lower layers lowest in the box), the flattest load, whose box is taken from a
// few corners, and tops where it is not: one at the row 0 and one not a number.
TEST(PalletDrawing, FacesAreThoseOfTheSolids) {
    struct Row {
        double L, W, H, maxH;
        int layers;  // forced when not negative
        int sheets;  // separators every 2 layers from level 0, when positive
    } rows[] = {
        {400, 400, 0, 0, 3, 0},
        {600, 400, 100, 2000, -1, 0},
        {500, 300, 100, 2000, -1, 3},
        {210, 180, 100, 1000, -1, 0},
        {53.2, 25.2, 28.4, 1241, -1, 4},
        {42.7, 30.9, 48.7, 1331, -1, 0},
        {57.5, 21.4, 35.0, 943, -1, 2},
        {34.9, 25.0, 13.1, 601, -1, 0},
        {36.0, 34.6, 20.6, 1338, -1, 5},
        {24.9, 23.6, 40.3, 849, -1, 0},
        {16.5, 14.0, 14.0, 308, -1, 1},
        {5, 5, 5, 2000, -1, 0},
        {400, 300, std::nan(""), 0, 3, 0},
        {400, 300, -100, 0, 5, 0},
        {3.3, 2.9, 200, 300, -1, 0},     // one layer of 99,946 units
        {100, 90, 0.0201, 2000, -1, 0},  // 99,502 layers drawn as blocks
        {100, 90, 0.05, 2000, -1, 5},    // blocks between sheets
    };
    for (const Row& r : rows) {
        PalletCalculation c = Load(r.L, r.W, r.H, r.maxH);
        if (r.layers >= 0) c.m_nLayerCount = r.layers;
        if (r.sheets > 0) {
            c.m_bUseSeparators = 1;
            c.m_nSeparatorInterval = 2;
            c.m_bStartFromLevel0 = 1;
            c.m_nSeparatorCount = r.sheets;
            c.m_fSeparatorThickness = 2.5f;
        }
        PalletDrawing d;
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        const std::string what = std::to_string(r.L) + " x " + std::to_string(r.W) + " pattern " +
                                 std::to_string(c.m_nLayerPattern);
        ExpectSameFaces(d.faces.Expanded(), FacesOfSolids(d), what);
        // Without its solids the picture has the same faces.
        PalletDrawing faces;
        BuildPalletDrawing(c, faces);
        EXPECT_TRUE(faces.blocks.empty()) << what;
        ExpectSameFaces(faces.faces.Expanded(), d.faces.Expanded(), what + ", solids dropped");
    }
    // One layer of 3 by 2 units with a top whose far corner's row is 0 (the height less its
    // share), and with one that is not a number.
    for (double H : {-(0.433 * (1200.0 + 800.0)), std::nan("")}) {
        PalletCalculation c = Load(400, 400, 100);
        c.m_nLayerCount = 1;
        c.m_dBoxHeight = H;
        PalletDrawing d;
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        ASSERT_EQ(OfKind(d, SolidBoard).size(), 6u);
        ExpectSameFaces(d.faces.Expanded(), FacesOfSolids(d), "top " + std::to_string(H));
    }
    // Layers drawn as blocks on a usable area beyond the pallet, so that the blocks' corners
    // lie below 0 and the second block's lowest row is 0; and with a height that is infinite.
    for (double H : {0.433 * 1500.0, std::numeric_limits<double>::infinity()}) {
        PalletCalculation c = Load(100, 100, 0.433 * 1500.0, 0.433 * 1500.0 * 300);
        c.m_dUsableLength = 3000, c.m_dUsableWidth = 2000;
        ArrangeLayers(c);
        ASSERT_EQ(c.m_nUnitsPerLayer, 600);
        c.m_dBoxHeight = H;
        PalletDrawing d;
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        ASSERT_EQ(OfKind(d, SolidBoard).size(), 300u);
        ExpectSameFaces(d.faces.Expanded(), FacesOfSolids(d), "blocks " + std::to_string(H));
    }
    // Blocks between sheets of a thickness below 0 (a file may hold one) on a usable area
    // longer than the pallet: the blocks after a sheet lie lower, and those between them are
    // the lowest and the highest of the box.
    for (int sheets : {50, 6000}) {
        PalletCalculation c = Load(100, 90, 0.05, 2000);
        c.m_dPalletLength = 600, c.m_dPalletWidth = 400;
        c.m_dUsableLength = 3000, c.m_dUsableWidth = 400;
        c.m_bUseSeparators = 1;
        c.m_nSeparatorInterval = 7;
        c.m_nSeparatorCount = sheets;
        c.m_fSeparatorThickness = -30.0f;
        ArrangeLayers(c);
        // Sheets to the top: the load sinks from the seventh layer on.
        if (sheets == 6000) c.m_nLayerCount = 42000;
        PalletDrawing d;
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        ExpectSameFaces(d.faces.Expanded(), FacesOfSolids(d), "sheets " + std::to_string(sheets));
    }
    // The benchmark's small boxes, one drawing after another as the dialog keeps it.
    std::mt19937 rng(7);
    std::uniform_real_distribution<double> box(8, 60), pallet(600, 2000);
    PalletDrawing d;
    for (int i = 0; i < 256; ++i) {
        const double L = box(rng), W = box(rng), H = box(rng), Lp = pallet(rng), Wp = pallet(rng);
        PalletCalculation c;
        c.m_dBoxLength = L, c.m_dBoxWidth = W, c.m_dBoxHeight = H;
        c.m_dPalletLength = c.m_dUsableLength = Lp;
        c.m_dPalletWidth = c.m_dUsableWidth = Wp;
        c.m_dMaxStackHeight = 300 + Wp - 600;
        ArrangeLayers(c);
        BuildPalletDrawing(c, d, PalletSolids::Kept);
        const FaceSet want = FacesOfSolids(d);
        ExpectSameFaces(d.faces.Expanded(), want, "pair " + std::to_string(i));
        // The dialog's drawing keeps no solids, after one that kept them too.
        BuildPalletDrawing(c, d);
        EXPECT_TRUE(d.blocks.empty());
        ExpectSameFaces(d.faces.Expanded(), want, "pair " + std::to_string(i) + ", solids dropped");
    }
}
