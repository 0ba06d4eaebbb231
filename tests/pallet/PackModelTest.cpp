// The collective-pack search, the list lookups and the picture of the opened carton.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>

#include "pallet/PackModel.h"

using namespace corvesta;

namespace {

std::array<std::string, kPackSizeEntries> Sizes(int language) {
    std::array<std::string, kPackSizeEntries> out;
    for (int i = 0; i < kPackSizeEntries; ++i) out[i] = PackSizeNames(language)[i];
    return out;
}
std::array<std::string, 6> Boards(int language) {
    std::array<std::string, 6> out;
    for (int i = 0; i < 6; ++i) out[i] = BoardNames(language)[i];
    return out;
}

// The state as the owner hands it over for the examples: FEFCO 0201, 3 mm board, gaps 5, 5
// and 0, pallet base 1200 x 800, the lists filled in English.
struct Pack : ArrangeBoxesState {
    Pack() {
        FillTables(Sizes(0), Boards(0));
        m_boardThickness = 3.0f;
        m_gapL = 5, m_gapW = 5, m_gapH = 0;
        m_palletUsableL = 1200, m_palletUsableW = 800;
        m_typeText = "FEFCO 0201";
        m_typeIndex = 0;
        m_keepSolids = true;
    }
    void Box(double L, double W, double H, unsigned layers) {
        m_boxL = L, m_boxW = W, m_boxH = H;
        m_layerCount = layers;
    }
    int drawn = 0;
    void PaintPack() override { ++drawn; }
};

}  // namespace

TEST(PackSearch, ModeZeroOptimalCartonIsTheBase400x300) {
    for (int oneDirection : {1, 0}) {
        Pack p;
        p.Box(200, 150, 100, 2);
        p.m_oneDirection = oneDirection;
        p.m_sizeText = kOptimalCartonPl;
        p.Recalculate();
        EXPECT_EQ(p.m_sizeIndex, 7);
        EXPECT_EQ(p.m_sizeText, "Carton with base 400x300mm");
        EXPECT_EQ(p.m_packOuterL, 400u);
        EXPECT_EQ(p.m_packOuterW, 300u);
        EXPECT_EQ(p.m_packInnerL, 394u);
        EXPECT_EQ(p.m_packInnerW, 294u);
        EXPECT_EQ(p.m_packInnerH, 200u);
        EXPECT_EQ(p.m_packOuterH, 212u);
        EXPECT_EQ(p.m_patternCode, 90);
        EXPECT_EQ(p.m_countL, 2);
        EXPECT_EQ(p.m_countW, 1);
        EXPECT_DOUBLE_EQ(p.m_usedL, 300);
        EXPECT_DOUBLE_EQ(p.m_usedW, 200);
        EXPECT_EQ(p.m_boxesPerLayer, 2);
        EXPECT_EQ(p.m_boxesInPack, 4);
        EXPECT_EQ(p.m_formulaText, oneDirection ? "(2 x 1 x 2)" : "[(2 x 1 + 0 x 0) x 2]");
        EXPECT_EQ(p.m_layerCalc.itemCount, 8);
        EXPECT_EQ(p.m_boxesPerPalletLayer, 32);
        EXPECT_EQ(p.drawn, 1);
    }
}

TEST(PackSearch, ModeZeroBase600x400) {
    Pack p;
    p.Box(120, 80, 50, 3);
    p.m_sizeIndex = 10;
    p.m_sizeText = p.m_sizeNames[10];
    p.Recalculate();
    EXPECT_EQ(p.m_packInnerL, 594u);
    EXPECT_EQ(p.m_packInnerW, 394u);
    EXPECT_EQ(p.m_packInnerH, 150u);
    EXPECT_EQ(p.m_packOuterH, 162u);
    EXPECT_EQ(p.m_patternCode, 90);
    EXPECT_EQ(p.m_countL, 7);
    EXPECT_EQ(p.m_countW, 3);
    EXPECT_DOUBLE_EQ(p.m_usedL, 560);
    EXPECT_DOUBLE_EQ(p.m_usedW, 360);
    EXPECT_EQ(p.m_boxesInPack, 63);
    EXPECT_EQ(p.m_formulaText, "[(7 x 3 + 0 x 0) x 3]");
    EXPECT_EQ(p.m_layerCalc.patternCode, 0);
    EXPECT_EQ(p.m_boxesPerPalletLayer, 252);
}

TEST(PackSearch, ModeOneTurnsACartonShorterThanWide) {
    for (int allow : {0, 1}) {
        Pack p;
        p.Box(100, 150, 80, 2);
        p.m_inputMode = 1;
        p.m_oneDirection = 1;
        p.m_countL = 2, p.m_countW = 3;
        p.m_allowLengthBelowWidth = allow;
        p.Recalculate();
        if (allow == 0) {
            EXPECT_EQ(p.m_countL, 3);
            EXPECT_EQ(p.m_countW, 2);
            EXPECT_EQ(p.m_boxLText, "150.00");
            EXPECT_EQ(p.m_boxWText, "100.00");
            EXPECT_EQ(p.m_packInnerL, 455u);
            EXPECT_EQ(p.m_packInnerW, 205u);
            EXPECT_EQ(p.m_packOuterL, 461u);
            EXPECT_EQ(p.m_packOuterW, 211u);
            EXPECT_EQ(p.m_formulaText, "(3 x 2 x 2)");
            EXPECT_EQ(p.m_layerCalc.patternCode, 2);
        } else {
            EXPECT_EQ(p.m_packInnerL, 205u);
            EXPECT_EQ(p.m_packInnerW, 455u);
            EXPECT_EQ(p.m_packOuterL, 211u);
            EXPECT_EQ(p.m_packOuterW, 461u);
            EXPECT_EQ(p.m_formulaText, "(2 x 3 x 2)");
            EXPECT_EQ(p.m_layerCalc.patternCode, 22);
        }
        EXPECT_EQ(p.m_patternCode, 0);
        EXPECT_EQ(p.m_boxesPerLayer, 6);
        EXPECT_EQ(p.m_boxesInPack, 12);
        EXPECT_EQ(p.m_boxesPerPalletLayer, 84);
    }
}

TEST(PackSearch, FailedValidityKeepsTheEarlierResults) {
    Pack p;
    p.Box(100, 150, 80, 2);
    p.m_inputMode = 1;
    p.m_oneDirection = 1;
    p.m_countL = 3, p.m_countW = 0;
    p.m_patternCode = 92, p.m_stripCountL = 4, p.m_usedL = 7.5, p.m_boxesPerLayer = 9;
    p.Recalculate();
    EXPECT_EQ(p.m_packInnerL, 305u);
    EXPECT_EQ(p.m_packInnerW, 5u);
    EXPECT_EQ(p.m_packOuterL, 311u);
    EXPECT_EQ(p.m_packOuterW, 11u);
    EXPECT_EQ(p.m_patternCode, 92);
    EXPECT_EQ(p.m_stripCountL, 4);
    EXPECT_EQ(p.m_usedL, 7.5);
    EXPECT_EQ(p.m_boxesPerLayer, 9);
    EXPECT_EQ(p.m_formulaText, "(3 x 0 x 2)");
    EXPECT_EQ(p.drawn, 0);  // a count of 0 draws nothing

    Pack flat;
    flat.Box(200, 150, 0, 2);
    flat.m_sizeIndex = 7;
    flat.m_sizeText = flat.m_sizeNames[7];
    flat.m_boxesPerLayer = 5;
    flat.Recalculate();
    EXPECT_EQ(flat.m_packInnerH, 0u);
    EXPECT_EQ(flat.m_packOuterH, 12u);
    EXPECT_EQ(flat.m_boxesInPack, 10);

    Pack square;
    square.Box(100, 100, 50, 1);
    square.m_sizeIndex = 8;
    square.m_sizeText = square.m_sizeNames[8];
    square.m_oneDirection = 1;
    square.Recalculate();
    EXPECT_EQ(square.m_patternCode, 0);
}

TEST(PackSearch, HugeCountsSaturateAndDrawInBoundedSize) {
    Pack p;
    p.Box(0.001, 0.001, 0.001, 4000000000u);
    p.m_sizeIndex = 11;
    p.m_sizeText = p.m_sizeNames[11];
    p.Recalculate();
    EXPECT_EQ(p.m_boxesPerLayer, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(p.m_boxesInPack, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(p.m_packLayers, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(p.m_packInnerH, 4000000u);
    EXPECT_EQ(p.drawn, 1);
    EXPECT_LT(p.m_blocks.size(), 100u);
}

TEST(PackEntries, LookupsByTextAndByThicknessMark) {
    Pack en;
    en.m_typeText = "FEFCO 0201";
    en.m_fluteText = "Fala B - 3mm";
    en.m_sizeText = kOptimalCartonPl;
    en.SelectTypeEntry();
    en.SelectFluteEntry();
    en.SelectSizeEntry();
    EXPECT_EQ(en.m_typeIndex, 0);
    EXPECT_EQ(en.m_fluteIndex, 1);
    EXPECT_EQ(en.m_sizeIndex, 0);

    struct Row {
        const char* text;
        int index;
    } rows[] = {{"X 3mm 7mm", 4}, {"Board 12mm", 0}, {"Board 1mm", 3}, {"C flute - 4mm", 2}};
    for (const Row& r : rows) {
        Pack p;
        p.m_fluteIndex = 3;
        p.m_fluteText = r.text;
        p.SelectFluteEntry();
        EXPECT_EQ(p.m_fluteIndex, r.index) << r.text;
    }

    Pack t;
    t.m_boardThickness = 3.0f;
    t.m_fluteText = "Fala EBC - 9mm";
    t.UpdateThicknessFromFlute();
    EXPECT_EQ(t.m_boardThickness, 9.0f);
    t.m_fluteText = "no mark";
    t.UpdateThicknessFromFlute();
    EXPECT_EQ(t.m_boardThickness, 9.0f);
}

namespace {

// A carton already computed: inner 300 x 200 x 100, 2 x 2 boxes of 100 x 80 x 50 lengthwise.
Pack Carton(const char* type, int pattern = 0, unsigned layers = 1) {
    Pack p;
    p.m_typeText = type;
    p.m_typeIndex = -1;  // keep the text as given
    p.Box(100, 80, 50, layers);
    p.m_sizeIndex = 7;
    p.m_packInnerL = 300, p.m_packInnerW = 200, p.m_packInnerH = 100, p.m_packOuterH = 112;
    p.m_patternCode = pattern;
    p.m_countL = 2, p.m_countW = 2;
    p.m_packLayers = static_cast<int>(layers);
    p.m_usedL = 200, p.m_usedW = 160;
    return p;
}

std::size_t Boards(const Pack& p) {
    return static_cast<std::size_t>(
        std::count_if(p.m_blocks.begin(), p.m_blocks.end(),
                      [](const CBryla& b) { return b.kind == SolidBoard; }));
}
std::vector<int> BoxFaces(const Pack& p) {
    std::vector<int> out;
    for (const CBryla& b : p.m_blocks)
        if (b.kind == SolidBox) out.push_back(b.faces);
    return out;
}

}  // namespace

TEST(PackDrawing, CartonSolidsPerType) {
    for (const char* type :
         {"FEFCO 0201", "FEFCO 0203", "FEFCO 0204", "FEFCO 0216", "FEFCO 0402", "FEFCO 0427"}) {
        Pack p = Carton(type, 77);
        ASSERT_TRUE(p.DrawPack());
        EXPECT_EQ(Boards(p), 9u) << type;
        EXPECT_EQ(p.m_faces.size(), 27u) << type;
    }
    for (const char* type : {"FEFCO 0306", "FEFCO 0330"}) {
        Pack p = Carton(type, 77);
        p.DrawPack();
        EXPECT_EQ(Boards(p), 10u) << type;
    }
    // An unknown type: only the bottom, and the boxes.
    Pack other = Carton("FEFCO 9999");
    other.DrawPack();
    EXPECT_EQ(Boards(other), 1u);
    EXPECT_EQ(BoxFaces(other).size(), 4u);
}

TEST(PackDrawing, BoxesShowOnlyTheirExposedFaces) {
    Pack one = Carton("FEFCO 0201");
    one.DrawPack();
    // Far box first: top only; then the two side boxes; the near box shows all three.
    EXPECT_EQ(BoxFaces(one), (std::vector<int>{FaceTop, FaceMinY | FaceTop, FaceMinX | FaceTop,
                                               FaceMinX | FaceMinY | FaceTop}));
    EXPECT_EQ(one.m_faces.size(), 27u + 8u);

    Pack two = Carton("FEFCO 0201", 0, 2);
    two.DrawPack();
    EXPECT_EQ(BoxFaces(two), (std::vector<int>{0, FaceTop, FaceMinY, FaceMinY | FaceTop, FaceMinX,
                                               FaceMinX | FaceTop, FaceMinX | FaceMinY,
                                               FaceMinX | FaceMinY | FaceTop}));

    Pack strip = Carton("FEFCO 0201", 92);
    strip.m_stripCountL = 3, strip.m_stripCountW = 0;
    strip.DrawPack();
    EXPECT_EQ(BoxFaces(strip).size(), 4u);
    // The far box of the main block lies in the far corner of the centred area.
    const CBryla& far = *std::find_if(strip.m_blocks.begin(), strip.m_blocks.end(),
                                      [](const CBryla& b) { return b.kind == SolidBox; });
    EXPECT_DOUBLE_EQ(far.x, 300 - 50 - 80);
    EXPECT_DOUBLE_EQ(far.y, 200 - 20 - 100);
    EXPECT_EQ(far.dx, 80);
}

TEST(PackDrawing, FlapsAndTheFaceProjection) {
    Pack p = Carton("FEFCO 0204", 77);
    p.m_packInnerW = 201;
    p.DrawPack();
    // Rear: bottom, back wall, right wall, back flap (W/2 wide), right flap (L/2 long).
    EXPECT_EQ(p.m_blocks[3].dy, 100);
    EXPECT_EQ(p.m_blocks[4].dx, 150);
    EXPECT_DOUBLE_EQ(p.m_blocks[4].x, 303);
    Pack q = Carton("FEFCO 0201", 77);
    q.m_packInnerW = 301;
    q.DrawPack();
    EXPECT_EQ(q.m_blocks[3].dy, 150);
    EXPECT_EQ(q.m_blocks[4].dx, 150);

    // The bottom's first face (at the smallest y) projects (0,0,-3), (0,0,0), (300,0,0),
    // (300,0,-3).
    const CPolygon f = p.m_faces.Expanded().faces.at(0);
    EXPECT_EQ(f.fillColor, Rgb(196, 183, 166));
    EXPECT_EQ(f.lineColor, 0u);
    EXPECT_DOUBLE_EQ(f.corners[0].y, -3);
    EXPECT_DOUBLE_EQ(f.corners[2].x, 225);
    EXPECT_DOUBLE_EQ(f.corners[2].y, 0.433 * 300);
}

TEST(PackDrawing, APreconditionThatFailsKeepsTheLastPicture) {
    Pack p = Carton("FEFCO 0201");
    ASSERT_TRUE(p.DrawPack());
    const std::size_t faces = p.m_faces.size();
    const double minX = p.m_faces.minX;
    Pack bad = p;
    for (auto spoil :
         {+[](Pack& x) { x.m_boxL = 0; }, +[](Pack& x) { x.m_layerCount = 0; },
          +[](Pack& x) { x.m_sizeIndex = 0; }, +[](Pack& x) { x.m_inputMode = 1, x.m_countW = 0; },
          +[](Pack& x) { x.m_inputMode = 2; }}) {
        Pack y = p;
        spoil(y);
        EXPECT_FALSE(y.DrawPack());
        EXPECT_EQ(y.m_faces.size(), faces);
        EXPECT_EQ(y.m_faces.minX, minX);
    }
}

TEST(PackDrawing, AddFaceOnlyWidensTheBox) {
    Pack p;
    p.m_faces.Reset();
    p.AddFace(1, 5, 0, 1, 2, 3, 4, 1, 4, 3, 2);
    EXPECT_EQ(p.m_faces.minX, 1);
    EXPECT_EQ(p.m_faces.maxX, 3);
    EXPECT_EQ(p.m_faces.minY, 2);
    EXPECT_EQ(p.m_faces.maxY, 4);
    p.AddFace(1, 5, 0, 1, 2, 1, 2, 1, 2, 1, 2);   // on the bounds: nothing moves
    p.AddFace(3, 5, 0, -1, 2, 1, 2, 1, 2, 1, 2);  // no such list: bounds only
    EXPECT_EQ(p.m_faces.size(), 2u);
    EXPECT_EQ(p.m_faces.minX, -1);
}

TEST(PackDrawing, DrawingAreaFollowsTheWindowWidth) {
    struct Row {
        int width, left, top, right, bottom;
    } rows[] = {{788, 12, 512, 760, 712}, {1000, 15, 649, 964, 903}, {600, 9, 389, 578, 542}};
    for (const Row& r : rows) {
        ArrangeBoxesState p;
        p.SetDrawAreaFromWindowWidth(r.width);
        EXPECT_EQ(p.m_drawLeft, r.left) << r.width;
        EXPECT_EQ(p.m_drawTop, r.top) << r.width;
        EXPECT_EQ(p.m_drawRight, r.right) << r.width;
        EXPECT_EQ(p.m_drawBottom, r.bottom) << r.width;
    }
}

TEST(PackState, DefaultsAndTablesFilledOnce) {
    ArrangeBoxesState p;
    EXPECT_EQ(p.m_boxLText, "0.00");
    EXPECT_EQ(p.m_boxHText, "0.00");
    EXPECT_EQ(p.m_gapLText, "5.00");
    EXPECT_EQ(p.m_gapWText, "5.00");
    EXPECT_EQ(p.m_gapHText, "0.00");
    EXPECT_EQ(p.m_formulaText, "(X x Y x Z)");
    EXPECT_EQ(p.m_typeCount, 0);
    EXPECT_EQ(p.m_fluteCount, 0);
    EXPECT_EQ(p.m_factorL, 2);
    EXPECT_EQ(p.m_factorW, 2);
    EXPECT_EQ(p.m_factorH, 4);
    p.FillTables(Sizes(1), Boards(1));
    p.FillTables(Sizes(0), Boards(0));
    EXPECT_EQ(p.m_typeCount, 8);
    EXPECT_EQ(p.m_typeNames.size(), 8u);
    EXPECT_EQ(p.m_typeFactorL[5], 10);
    EXPECT_EQ(p.m_typeFactorH[1], 6);
    EXPECT_EQ(p.m_fluteNames[1], "Fala B - 3mm");  // the boards are taken the first time only
    EXPECT_EQ(p.m_sizeNames[7], "Carton with base 400x300mm");  // the sizes every time
    EXPECT_EQ(p.m_sizeOuterL[9], 600);
    EXPECT_EQ(p.m_sizeOuterW[9], 266);
    EXPECT_EQ(p.m_sizeOuterL[0], 0);
}

namespace {

FaceSet FacesOfSolids(const std::vector<CBryla>& blocks) {
    FaceSet f;
    for (const CBryla& b : blocks) AddSolidFaces(b, Projection::Pack, f);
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

// The picture as its solids give it, and without its solids the same.
void ExpectFacesOfTheSolids(Pack& p, const std::string& what) {
    p.m_keepSolids = true;
    ASSERT_TRUE(p.DrawPack()) << what;
    const FaceSet want = FacesOfSolids(p.m_blocks);
    ExpectSameFaces(p.m_faces.Expanded(), want, what);
    p.m_keepSolids = false;
    ASSERT_TRUE(p.DrawPack()) << what;
    EXPECT_TRUE(p.m_blocks.empty()) << what;
    ExpectSameFaces(p.m_faces.Expanded(), want, what + ", solids dropped");
}

}  // namespace

// The picture writes its boxes its own way (columns of boxes as runs of heights, shared
// shapes, boxes that show nothing left out): its faces are those of its solids, bit for bit,
// for every carton type and pattern, strips, layers, boxes that fill the carton to its corner
// (rows of 0), and cartons of up to 100,000 boxes, of layers drawn as blocks and of one block.
TEST(PackDrawing, FacesAreThoseOfTheSolids) {
    for (const char* type : {"FEFCO 0201", "FEFCO 0203", "FEFCO 0204", "FEFCO 0216", "FEFCO 0402",
                             "FEFCO 0427", "FEFCO 0306", "FEFCO 0330", "FEFCO 9999"})
        for (int pattern : {0, 90, 2, 92})
            for (unsigned layers : {1u, 2u, 5u}) {
                Pack p = Carton(type, pattern, layers);
                p.m_stripCountL = 2, p.m_stripCountW = 3;
                ExpectFacesOfTheSolids(p, std::string(type) + " " + std::to_string(pattern) +
                                              " x " + std::to_string(layers));
            }
    // Boxes to the carton's walls: the near box's corner at the origin.
    Pack full = Carton("FEFCO 0201", 0, 3);
    full.Box(100, 100, 50, 3);
    full.m_countL = 3, full.m_countW = 2;
    full.m_usedL = 300, full.m_usedW = 200;
    ExpectFacesOfTheSolids(full, "full");
    // Searched cartons of small boxes, as the benchmark's, one after another; every other
    // of a type the picture has no walls for, so that the boxes make the box of the picture.
    std::mt19937 rng(11);
    std::uniform_real_distribution<double> box(0.3, 3.0);
    std::uniform_int_distribution<int> layers(1, 40), size(1, 11);
    int large = 0;
    Pack p;
    for (int i = 0; i < 60; ++i) {
        // One draw at a time, in the order the counts below were taken in (a function's
        // arguments may be worked out in any order).
        const unsigned n = static_cast<unsigned>(layers(rng));
        const double h = box(rng), w = box(rng), l = box(rng);
        p.Box(l, w, h, n);
        p.m_sizeIndex = size(rng);
        p.m_sizeText = p.m_sizeNames[static_cast<std::size_t>(p.m_sizeIndex)];
        p.Recalculate();
        if (i % 2) p.m_typeText = "FEFCO 9999", p.m_typeIndex = -1;
        if (p.m_boxesInPack >= 30000 && p.m_boxesInPack <= 100000) ++large;
        ExpectFacesOfTheSolids(p, "carton " + std::to_string(i));
    }
    EXPECT_GT(large, 3);
    // Layers drawn as blocks, and the whole load as one.
    for (unsigned n : {30000u, 200000u}) {
        Pack q = Carton("FEFCO 0201", 0, n);
        q.m_boxH = 0.01;
        ExpectFacesOfTheSolids(q, "layers " + std::to_string(n));
    }
}
