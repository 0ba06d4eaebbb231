#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "doc/ModelData.h"
#include "doc/Records.h"
#include "models/ecma/EcmaGenerator.h"
#include "models/ecma/Styles.h"
#include "tests/models/ecma/EcmaProbe.h"
#include "tests/models/ecma/EcmaTestParams.h"

using namespace ecma_test;
namespace me = models::ecma;

// The 94 dialog names each reach exactly their own test, and every test is reached once.
TEST(EcmaFrame, EveryDialogNameMatchesExactlyItsOwnTest) {
    const std::vector<std::string>& texts = me::AllEcmaStyleTexts();
    ASSERT_EQ(texts.size(), 94u);
    EXPECT_EQ(std::set<std::string>(texts.begin(), texts.end()).size(), 94u);
    for (int i = 1; i <= 94; ++i) {
        const std::string name = ModelNameOf(texts[i - 1]);
        EXPECT_EQ(me::MatchingEcmaStyles(name), std::vector<int>{i}) << name;
    }
    EXPECT_EQ(texts[81], "ECMA C10.40.20.20 HehagonalSamePanelTuck");
}

// The chain the families register runs in the order it always had, across families (texts at
// their places, counted from 0).
TEST(EcmaFrame, ChainOrderStaysAsItWas) {
    const std::vector<std::string>& texts = me::AllEcmaStyleTexts();
    ASSERT_EQ(texts.size(), 94u);
    const std::pair<std::size_t, const char*> places[] = {
        {0, "ECMA A01.01.00.00"},
        {5, "A20.20.01.01 v2 Pharmacy"},
        {20, "ECMA A20.20.04.04 AeroplaneTuckEnd v2"},
        {21, "ECMA A20.21.01.01"},
        {40, "ECMA A55.21.01.01"},
        {66, "ECMA B10.02.00.00 SelfLockingTray"},
        {80, "ECMA B21.05.00.00 GluedBufferWallTray"},
        {88, "ECMA C20.20.60.20"},
        {93, "ECMA F80.51.00.00"},
    };
    for (const auto& [at, text] : places) EXPECT_EQ(texts[at], text) << at;
}

TEST(EcmaFrame, ExactAndPrefixlessTests) {
    struct Case {
        const char* name;
        std::vector<int> styles;
    };
    const Case cases[] = {
        {"ECMA A20.21.01.01", {22}},
        {"ECMA A20.21.01.01 v4 Stand", {23}},
        {"ECMA A20.21.03.03 v4 Stand", {29}},
        {"ECMA A20.21.01.01 ", {}},  // exact: a trailing blank matches nothing
        {"ECMA A20.20.01.01 v2 Pharmacy", {6}},
        {"ECMA A55.75.01.03", {45}},
        {"ECMA A55.75.01.03 v2", {46}},
        {"ECMA B10.02.00.00 bottom+lid", {68}},
        // Substring tests match anywhere in the name.
        {"my ECMA A01.01.00.00 copy", {1}},
        {"ECMA", {}},
        {"ECMA a01.01.00.00", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(me::MatchingEcmaStyles(c.name), c.styles) << c.name;
    std::vector<int> exact;
    for (int i = 1; i <= 94; ++i)
        if (me::IsExactEcmaTest(i)) exact.push_back(i);
    EXPECT_EQ(exact, (std::vector<int>{22, 23, 24, 25, 26, 27, 28, 29, 32, 33,
                                       45, 46, 50, 51, 63, 64, 67, 68, 69, 70}));
}

// Every test is evaluated: a name holding two substring texts draws both styles.
TEST(EcmaFrame, EveryTestIsEvaluated) {
    Fixture one, both;
    const LayerProbe a = one.Run("ECMA A01.01.00.00");
    const LayerProbe ab = both.Run("ECMA A01.01.00.00 + ECMA A10.01.03.00");
    // The open tube's bottom edge, and the closed tube's dust flap (x1 + 3 = 118, D = 73).
    EXPECT_TRUE(ab.hasSegment(1, 15, -40, 294.6, -40, 1e-5));
    EXPECT_TRUE(ab.hasSegment(1, 118, -73, 152, -73));
    EXPECT_FALSE(a.hasSegment(1, 118, -73, 152, -73));
    EXPECT_GT(ab.lines.size(), a.lines.size());
}

// A name with no test draws nothing and leaves the entry values and the dispatcher's zeros.
TEST(EcmaFrame, UnmatchedNameDrawsNothing) {
    TestDoc t;
    doc::NestingData n(t.d);
    n.OptimalSet = 7;
    n.LidOptimalSet = 7;
    n.BottomLinerOptimalSet = 7;
    n.LidLinerOptimalSet = 7;
    n.AltV1OffsetX = 12345;
    Generate(t.d, "ECMA Z99.99.99.99");
    const LayerProbe probe(t.d);
    EXPECT_TRUE(probe.lines.empty());
    EXPECT_TRUE(probe.arcs.empty());
    EXPECT_TRUE(probe.dimensions.empty());
    EXPECT_EQ(n.OptimalSet, 0);
    EXPECT_EQ(n.LidOptimalSet, 0);
    EXPECT_EQ(n.BottomLinerOptimalSet, 1);
    EXPECT_EQ(n.LidLinerOptimalSet, 1);
    EXPECT_EQ(n.AltV1OffsetX, 12345);
    doc::ModelParams p(t.d);
    EXPECT_EQ(p.FoldedLength, 0);
    EXPECT_EQ(p.FoldedWidth, 0);
    EXPECT_EQ(p.FoldedThickness, 0);
    EXPECT_EQ(p.GluingPoints, 0);
    EXPECT_TRUE(me::MatchingEcmaStyles("ECMA Z99.99.99.99").empty());
}

TEST(EcmaFrame, InstallMakesTheDocumentGenerate) {
    doc::ModelGenerator before = doc::InstalledGenerators()[doc::GeneratorKey::Ecma];
    me::Install();
    TestDoc t;
    Typical(t.d);
    doc::ModelParams(t.d).ModelName = "ECMA A01.01.00.00";
    PrepareForGeneration(t.d);
    doc::RunGenerator(t.d, doc::GeneratorKey::Ecma);
    EXPECT_EQ(LayerProbe(t.d).countByKind(1), 6);
    doc::InstalledGenerators()[doc::GeneratorKey::Ecma] = before;
}

// The model table's fixed values, spot-checked where the lists change, and the rows of the
// built styles against what the styles write.
TEST(EcmaFrame, ResultTable) {
    struct Row {
        int n, column, gap, optimal, height, glue;
        bool nextDX;
    };
    const Row rows[] = {
        {1, 1, 0, 1, 3, 1, false},  {21, 1, 3, 3, 3, 1, true},  {22, 1, 0, -1, 3, 1, false},
        {35, 1, 5, 3, 3, 1, true},  {53, 1, 5, -1, 5, 3, true}, {62, 1, 0, 2, 5, 3, false},
        {66, 1, 0, 3, 3, 1, false}, {71, 1, 0, 1, 2, 2, false}, {72, 0, 0, 1, 1, 0, true},
        {74, 0, 0, 3, 1, 0, true},  {78, 1, 0, 2, 7, 6, false}, {80, 0, 3, 3, 6, 4, true},
        {81, 1, 0, 1, 1, 0, false}, {85, 1, 0, 1, 3, 1, false}, {88, 0, 1, 2, 5, 3, true},
        {91, 1, 0, 3, 3, 2, true},  {92, 1, 1, 2, 3, 2, true},  {94, 1, 0, 1, 1, 0, false},
    };
    for (const Row& r : rows) {
        const me::StyleResultRow* row = me::ResultRow(r.n);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->pairInColumn, r.column) << r.n;
        EXPECT_EQ(row->pairGapMode, r.gap) << r.n;
        EXPECT_EQ(row->optimalLayoutSet, r.optimal) << r.n;
        EXPECT_EQ(row->flatHeightFactor, r.height) << r.n;
        EXPECT_EQ(row->gluingPoints, r.glue) << r.n;
        EXPECT_EQ(row->writesPairNextDX, r.nextDX) << r.n;
    }
    EXPECT_EQ(me::ResultRow(0), nullptr);
    EXPECT_EQ(me::ResultRow(95), nullptr);

    // Each style writes its row; the styles that leave PairNextDX leave the old value.
    for (int i = 1; i <= 94; ++i) {
        const std::string name = ModelNameOf(me::AllEcmaStyleTexts()[i - 1]);
        SCOPED_TRACE(name);
        Fixture f;
        const doc::ModelParams& p = f.p;
        doc::NestingData& n = f.n;
        n.AltV1StepX = n.AltV2StepX = 4321;
        n.GapMode = 9;
        n.AlternateAlongY = 9;
        Generate(f.d, name);
        const me::StyleResultRow* row = me::ResultRow(i);
        EXPECT_EQ(n.AlternateAlongY, row->pairInColumn);
        EXPECT_EQ(n.GapMode, row->pairGapMode);
        EXPECT_EQ(n.OptimalSet, row->optimalLayoutSet < 0 ? 0 : row->optimalLayoutSet);
        EXPECT_DOUBLE_EQ(p.FoldedThickness, row->flatHeightFactor * double(0.4f));
        EXPECT_EQ(p.GluingPoints, row->gluingPoints);
        if (!row->writesPairNextDX) {
            EXPECT_EQ(n.AltV1StepX, 4321);
            EXPECT_EQ(n.AltV2StepX, 4321);
        }
        // The tubes keep the frame's cell and flat width, the die box; other styles set their
        // own, which their families' tests check.
        if (i <= 4) {
            const doc::LayerExtents& die = *f.d.DieBox(0);
            EXPECT_DOUBLE_EQ(n.PitchX, die.maxX - die.minX);
            EXPECT_DOUBLE_EQ(n.PitchY, die.maxY - die.minY);
            EXPECT_DOUBLE_EQ(p.FoldedWidth, die.maxY - die.minY);
        }
    }
}

namespace {

// The style numbers of a list written as "1-2 67-73 76": single numbers and ranges.
std::vector<int> Numbers(const std::string& list) {
    std::vector<int> out;
    std::istringstream in(list);
    std::string item;
    while (in >> item) {
        const std::size_t dash = item.find('-');
        const int from = std::stoi(item.substr(0, dash));
        const int to = dash == std::string::npos ? from : std::stoi(item.substr(dash + 1));
        for (int i = from; i <= to; ++i) out.push_back(i);
    }
    return out;
}

// value -> the styles that have it, as the model table lists them.
using Listing = std::vector<std::pair<int, std::string>>;

void ExpectListing(const Listing& listing, int me::StyleResultRow::*field, const char* what) {
    std::vector<int> seen(95, 0);
    for (const auto& [value, list] : listing)
        for (int n : Numbers(list)) {
            ++seen[n];
            EXPECT_EQ(me::ResultRow(n)->*field, value) << what << " of style " << n;
        }
    for (int n = 1; n <= 94; ++n) EXPECT_EQ(seen[n], 1) << what << ": style " << n << " listed";
}

}  // namespace

// The model table's lists for all 94 styles, as the frame states them.
TEST(EcmaFrame, ResultTableForAllStyles) {
    ExpectListing({{0, "72-77 80 86-89"}, {1, "1-71 78-79 81-85 90-94"}},
                  &me::StyleResultRow::pairInColumn, "PairInColumn");
    ExpectListing({{1, "82 83 86-89 92"},
                   {3, "21 38 40 56 58 80"},
                   {5, "35 53"},
                   {0, "1-20 22-34 36-37 39 41-52 54-55 57 59-79 81 84-85 90-91 93-94"}},
                  &me::StyleResultRow::pairGapMode, "PairGapMode");
    ExpectListing({{1, "1 2 67-73 76 77 81 85 90 94"},
                   {2, "62 78 79 86-89 92"},
                   {3, "3-21 35 40 45-52 54-61 63-66 74 75 80 82-84 91 93"},
                   {-1, "22-34 36-39 41-44 53"}},
                  &me::StyleResultRow::optimalLayoutSet, "OptimalLayoutSet");
    ExpectListing({{1, "67-70 72-75 81 90 94"},
                   {2, "71"},
                   {3, "1-47 66 82-87 91-93"},
                   {5, "48-65 76 77 79 88 89"},
                   {6, "80"},
                   {7, "78"}},
                  &me::StyleResultRow::flatHeightFactor, "FlatHeightBottom");
    ExpectListing({{0, "67-70 72-75 81 90 94"},
                   {1, "1-47 66 82-87 93"},
                   {2, "71 91 92"},
                   {3, "48-65 88 89"},
                   {4, "76 77 79 80"},
                   {6, "78"}},
                  &me::StyleResultRow::gluingPoints, "GluingPointsBottom");
    const std::vector<int> nextDX = Numbers("21 35 38 40 53 56 58 72-77 80 82 83 86-89 91 92");
    for (int n = 1; n <= 94; ++n)
        EXPECT_EQ(me::ResultRow(n)->writesPairNextDX,
                  std::find(nextDX.begin(), nextDX.end(), n) != nextDX.end())
            << n;
}

// ---------------------------------------------------------------------------------------------
// Glue-perforation marks

namespace {

// Every end point of the mark lines is shared by exactly two of them.
bool MarksClosed(const std::vector<Seg>& marks) {
    for (const Seg& s : marks) {
        for (int end = 0; end < 2; ++end) {
            const double x = end ? s.x2 : s.x1, y = end ? s.y2 : s.y1;
            int touching = 0;
            for (const Seg& o : marks)
                if ((std::fabs(o.x1 - x) < 1e-9 && std::fabs(o.y1 - y) < 1e-9) ||
                    (std::fabs(o.x2 - x) < 1e-9 && std::fabs(o.y2 - y) < 1e-9))
                    ++touching;
            if (touching != 2) return false;
        }
    }
    return true;
}

std::vector<Seg> Marks(const LayerProbe& probe) {
    std::vector<Seg> out;
    for (const Seg& s : probe.lines)
        if (s.kind == 21) out.push_back(s);
    return out;
}

}  // namespace

TEST(EcmaGlueMarks, GlueFlapQuadrilateral) {
    Fixture f;
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run("ECMA A01.01.00.00");
    const std::vector<Seg> marks = Marks(probe);
    ASSERT_EQ(marks.size(), 4u);
    EXPECT_TRUE(MarksClosed(marks));
    // GF 15, H 80, gap 3: the bevels moved in by 3 cross x = 3 and x = 12.
    const double t15 = 0.2679492;
    const double yl = -40 + 3 + t15 * 12, yr = -40 + 3 + t15 * 3;
    EXPECT_TRUE(probe.hasSegment(21, 3, yl, 3, -yl));
    EXPECT_TRUE(probe.hasSegment(21, 12, yr, 12, -yr));
    EXPECT_TRUE(probe.hasSegment(21, 3, yl, 12, yr));
    EXPECT_TRUE(probe.hasSegment(21, 3, -yl, 12, -yr));
}

// The marks change neither the die box nor any result, and are absent when the setting is off
// or the flap is too narrow for them; the rest of the drawing stays the same.
TEST(EcmaGlueMarks, OffOrNoRoomDrawsNone) {
    struct Case {
        double GF;
        bool on;
        size_t marks;
    };
    for (const Case& c : {Case{15, false, 0}, Case{6, true, 0}, Case{6.5, true, 4},
                          Case{0, true, 0}, Case{4, true, 0}}) {
        SCOPED_TRACE(c.GF);
        Fixture with, without;
        with.p.GF = without.p.GF = c.GF;
        if (c.on) GlueMarksOn(with.d);
        const LayerProbe a = with.Run("ECMA A01.01.00.00"), b = without.Run("ECMA A01.01.00.00");
        EXPECT_EQ(Marks(a).size(), c.marks);
        EXPECT_EQ(a.lines.size() - Marks(a).size(), b.lines.size());
        EXPECT_EQ(a.dieBox().minX, b.dieBox().minX);
        EXPECT_EQ(a.dieBox().maxY, b.dieBox().maxY);
        EXPECT_EQ(with.n.AltV1StepY, without.n.AltV1StepY);
        if (c.marks) {
            EXPECT_TRUE(MarksClosed(Marks(a)));
        }
    }
}

// The dust flaps of the closed tubes carry rectangles PerfCut inside their edges.
TEST(EcmaGlueMarks, DustFlapRectangles) {
    Fixture f;
    GlueMarksOn(f.d);
    const LayerProbe probe = f.Run("ECMA A10.01.03.00");
    const double cut = 8.0 * 0.4f;
    ASSERT_EQ(Marks(probe).size(), 12u);
    // x1 = 115, x2 = 155, x3 = 255, x4 = 294.6, e = 3, h = 40, D = 73.
    EXPECT_TRUE(probe.hasSegment(21, 118 + cut, -73 + cut, 152 - cut, -73 + cut, 1e-6));
    EXPECT_TRUE(probe.hasSegment(21, 118 + cut, -40 - cut, 152 - cut, -40 - cut, 1e-6));
    EXPECT_TRUE(probe.hasSegment(21, 258 + cut, -73 + cut, 294.6 - cut, -73 + cut, 1e-5));
    EXPECT_TRUE(MarksClosed(Marks(probe)));

    // Dust flaps too short for the insets carry none.
    Fixture shallow;
    shallow.p.L = 20;  // D = trunc(40 + 6.67) = 46: 6 mm deep, less than two insets
    GlueMarksOn(shallow.d);
    EXPECT_EQ(Marks(shallow.Run("ECMA A10.01.03.00")).size(), 4u);
}

// ---------------------------------------------------------------------------------------------
// Point assignment: a bit-exact value copy that chains.

TEST(EcmaPoint, AssignmentCopiesBitsAndChains) {
    const double nan = std::nan("0x7"), inf = std::numeric_limits<double>::infinity();
    for (const doc::CPunkt& source : {doc::CPunkt(-0.0, inf), doc::CPunkt(nan, -inf)}) {
        doc::CPunkt a(1, 2), b(3, 4);
        a = b = source;
        for (const doc::CPunkt* p : {&a, &b}) {
            EXPECT_EQ(std::memcmp(&p->x, &source.x, sizeof(double)), 0);
            EXPECT_EQ(std::memcmp(&p->y, &source.y, sizeof(double)), 0);
        }
    }
    doc::CPunkt a, b(5, 6);
    a = b;
    b.x = 7;
    EXPECT_EQ(a.x, 5);
    const doc::CPunkt& same = a;
    a = same;
    EXPECT_EQ(a.y, 6);
}

// The pen's handles name the record it stored in layer 0, whatever layer is current, and are
// null for elements the adders refuse or the pen drops.
TEST(EcmaPen, RecordsOfAddedElements) {
    TestDoc t;
    t.d.m_nCurrentLayer = 1;
    const me::Pen pen(t.d, 1.0, -1.0);
    doc::CLinia* line = pen.LineRecord(1, 1, 2, 3, 4);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->y1, -2);
    EXPECT_EQ(line, t.d.GetBottomLine(0));
    EXPECT_EQ(pen.LineRecord(1, 1, 2, 1, 2), nullptr);
    EXPECT_EQ(pen.LineRecord(1, 1, std::nan(""), 1, 2), nullptr);
    doc::CLuk* arc = pen.ArcRecord(1, 0, 5, 2, 10, 80);
    ASSERT_NE(arc, nullptr);
    EXPECT_EQ(arc->cy, -5);
    EXPECT_DOUBLE_EQ(arc->startAngle, 280);  // mirrored in y: 10..80 becomes -80..-10
    EXPECT_DOUBLE_EQ(arc->endAngle, 350);
    EXPECT_EQ(pen.ArcRecord(1, 0, 0, 0, 10, 80), nullptr);
    EXPECT_EQ(t.d.Layer(1)->m_aLines.GetSize(), 0);
}
