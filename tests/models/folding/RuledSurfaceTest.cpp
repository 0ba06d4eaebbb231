#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/models/folding/FoldingProbe.h"

using namespace folding_test;
using namespace model_probe;
namespace mf = models::folding;

namespace {

const char* const kSurface = "FOLDING Solid_Surface";

struct P3 {
    double x, y, z;
};

// A designer's wireframe in layer 0: the plans of curves A and B, their elevations (the
// heights as y, shifted along x by elevationX), the start, end and height markers.
struct Wireframe {
    std::vector<P3> a, b;
    double elevationX = 500;
    bool startMarker = true, endMarker = true, heightMarker = true;
    bool reverseEveryOther = false;  // knife lines drawn from their far end
    bool gapInB = false;             // plan B's last segment not drawn
    double endMarkerShift = 0;       // the end marker moved off the plans' ends

    void Draw(doc::CVeltranoDoc& d) const {
        auto chain = [&](const std::vector<P3>& c, bool elevation, double dx) {
            for (std::size_t i = 0; i + 1 < c.size(); ++i) {
                double x1 = c[i].x + dx, y1 = elevation ? c[i].z : c[i].y;
                double x2 = c[i + 1].x + dx, y2 = elevation ? c[i + 1].z : c[i + 1].y;
                if (reverseEveryOther && i % 2 == 1) std::swap(x1, x2), std::swap(y1, y2);
                d.AddLineToBottom(mf::kKnife, x1, y1, x2, y2);
            }
        };
        chain(a, false, 0);
        chain(gapInB ? std::vector<P3>(b.begin(), b.end() - 1) : b, false, 0);
        chain(a, true, elevationX);
        chain(b, true, elevationX + 3);
        if (startMarker) d.AddLineToBottom(3, a[0].x, a[0].y, b[0].x, b[0].y);
        if (endMarker)
            d.AddLineToBottom(4, a.back().x + endMarkerShift, a.back().y, b.back().x, b.back().y);
        if (heightMarker)
            d.AddLineToBottom(5, a[0].x + elevationX, a[0].z, b[0].x + elevationX + 3, b[0].z);
    }
};

// A frustum's band: curve A on a circle of radius 100 at height 0, B on radius 60 at height 80,
// n segments over a quarter turn.
Wireframe Frustum(int n) {
    Wireframe w;
    for (int i = 0; i <= n; ++i) {
        const double phi = M_PI / 2 * i / n;
        w.a.push_back({100 * std::cos(phi), 100 * std::sin(phi), 0});
        w.b.push_back({60 * std::cos(phi), 60 * std::sin(phi), 80});
    }
    return w;
}

struct Drawing : TestDoc {
    explicit Drawing(const Wireframe& w) {
        d.m_strModelName = kSurface;
        d.m_nCurrentLayer = 0;
        w.Draw(d);
    }
    void Generate() { models::folding::GenerateFoldingModel(d); }
};

double Len(double x1, double y1, double x2, double y2) {
    return std::hypot(x2 - x1, y2 - y1);
}
double Dist(const P3& p, const P3& q) {
    return std::sqrt((p.x - q.x) * (p.x - q.x) + (p.y - q.y) * (p.y - q.y) +
                     (p.z - q.z) * (p.z - q.z));
}

// The developed strip keeps the true lengths of the curves' segments, of the rungs and of the
// diagonals P0P3 it is cut along; two crease rungs close its ends.
void ExpectTrueLengths(const LayerProbe& dev, const Wireframe& w) {
    const std::size_t m = w.a.size() - 1;
    ASSERT_EQ(dev.lines.size(), 2 + 2 * m);
    EXPECT_EQ(dev.countByKind(mf::kCrease), 2);
    EXPECT_EQ(dev.countByKind(mf::kKnife), static_cast<int>(2 * m));
    for (std::size_t k = 0; k < m; ++k) {
        const Seg& a = dev.lines[2 + 2 * k];
        const Seg& b = dev.lines[3 + 2 * k];
        EXPECT_NEAR(Len(a.x1, a.y1, a.x2, a.y2), Dist(w.a[k], w.a[k + 1]), 1e-9) << k;
        EXPECT_NEAR(Len(b.x1, b.y1, b.x2, b.y2), Dist(w.b[k], w.b[k + 1]), 1e-9) << k;
        EXPECT_NEAR(Len(a.x1, a.y1, b.x1, b.y1), Dist(w.a[k], w.b[k]), 1e-9) << k;
        EXPECT_NEAR(Len(a.x1, a.y1, b.x2, b.y2), Dist(w.a[k], w.b[k + 1]), 1e-9) << k;
        EXPECT_NEAR(Len(a.x2, a.y2, b.x2, b.y2), Dist(w.a[k + 1], w.b[k + 1]), 1e-9) << k;
        if (k > 0) {
            // Each segment starts on the far rung of the one before.
            const Seg& pa = dev.lines[2 * k];
            const Seg& pb = dev.lines[1 + 2 * k];
            EXPECT_NEAR(Len(pa.x2, pa.y2, a.x1, a.y1), 0, 1e-12);
            EXPECT_NEAR(Len(pb.x2, pb.y2, b.x1, b.y1), 0, 1e-12);
        }
    }
    const Seg& first = dev.lines[0];
    EXPECT_NEAR(first.x1, 0, 1e-12);
    EXPECT_NEAR(first.y1, 0, 1e-12);
    EXPECT_NEAR(first.x2, 0, 1e-12);
    EXPECT_NEAR(first.y2, Dist(w.a[0], w.b[0]), 1e-9);
}

}  // namespace

// A frustum band of 6 segments: the strip grows from the y axis toward +x with true lengths;
// layer 0 keeps its drawing and gains its two overall dimension lines; layer 1 is current.
TEST(FoldingRuledSurface, DevelopsWithTrueLengths) {
    const Wireframe w = Frustum(6);
    Drawing r(w);
    r.Generate();
    const LayerProbe dev(r.d, 1), plan(r.d, 0);
    ExpectTrueLengths(dev, w);
    for (const Seg& l : dev.lines) EXPECT_GE(std::min(l.x1, l.x2), -1e-9);
    EXPECT_EQ(plan.lines.size(), 4u * 6 + 3);
    EXPECT_EQ(plan.dimensions.size(), 2u);
    EXPECT_EQ(dev.dimensions.size(), 2u);
    EXPECT_EQ(r.d.m_nCurrentLayer, 1);
    EXPECT_EQ(doc::NestingData(r.d).OptimalSet, 1);
    ExpectDieBoxOfElements(dev, 1e-9);
}

// A flat band (all heights 0) develops into a copy of its plan: every distance between the
// band's points is kept. Elevations drawn elsewhere along x change nothing.
TEST(FoldingRuledSurface, FlatBandDevelopsIntoItsPlanAndElevationXIsIgnored) {
    Wireframe w;
    for (int i = 0; i <= 4; ++i) {
        w.a.push_back({40.0 * i, 10.0 * (i % 2), 0});
        w.b.push_back({40.0 * i + 5, 60.0 + 7 * (i % 3), 0});
    }
    Drawing r(w);
    r.Generate();
    const LayerProbe dev(r.d, 1);
    ExpectTrueLengths(dev, w);
    // Q0 of segment 2 to Q3 of segment 3: a distance no single triangle holds.
    EXPECT_NEAR(Len(dev.lines[6].x1, dev.lines[6].y1, dev.lines[9].x2, dev.lines[9].y2),
                Dist(w.a[2], w.b[4]), 1e-9);
    w.elevationX = -900;
    Drawing moved(w);
    moved.Generate();
    EXPECT_TRUE(SameRecords(dev, LayerProbe(moved.d, 1)));
}

// Chains drawn with every other line from its far end are followed, and those lines are turned
// round in layer 0; a twisted band (rungs turning over) still keeps its lengths.
TEST(FoldingRuledSurface, ReversedLinesAreTurnedAndTwistedBandsDevelop) {
    Wireframe w;
    for (int i = 0; i <= 5; ++i) {
        const double phi = M_PI * i / 5;
        w.a.push_back({30.0 * i, 40 * std::cos(phi), 40 * std::sin(phi)});
        w.b.push_back({30.0 * i, -40 * std::cos(phi), -40 * std::sin(phi) + 1});
    }
    w.reverseEveryOther = true;
    Drawing r(w);
    r.Generate();
    ExpectTrueLengths(LayerProbe(r.d, 1), w);
    const LayerProbe plan(r.d, 0);
    for (std::size_t i = 0; i < 5; ++i) {
        const Seg& l = plan.lines[i];
        EXPECT_EQ(l.x1, w.a[i].x);
        EXPECT_EQ(l.y1, w.a[i].y);
    }
}

// Where several knife lines meet at the start, the last in drawing order starts the chain and
// all that reach the point with their second end are turned; at a far end, the first line in
// drawing order continues it.
TEST(FoldingRuledSurface, MeetingLinesChooseByDrawingOrder) {
    Wireframe w = Frustum(3);
    const P3 a0 = w.a[0], a1 = w.a[1];
    // Before everything else: a spur ending at A's start (turned, then replaced as the first
    // segment by the plan's own line, drawn later) and one leaving A's first vertex (taken
    // before the plan's own second segment, so the chain breaks off and nothing is drawn).
    TestDoc spurs;
    spurs.d.m_strModelName = kSurface;
    spurs.d.AddLineToBottom(mf::kKnife, a0.x - 50, a0.y - 50, a0.x, a0.y);
    w.Draw(spurs.d);
    models::folding::GenerateFoldingModel(spurs.d);
    ExpectTrueLengths(LayerProbe(spurs.d, 1), w);
    const LayerProbe plan(spurs.d, 0);
    EXPECT_EQ(plan.lines[0].x1, a0.x);  // the spur, turned round
    EXPECT_EQ(plan.lines[0].y1, a0.y);

    TestDoc detour;
    detour.d.m_strModelName = kSurface;
    detour.d.AddLineToBottom(mf::kKnife, a1.x, a1.y, a1.x + 5, a1.y + 70);
    w.Draw(detour.d);
    models::folding::GenerateFoldingModel(detour.d);
    EXPECT_TRUE(LayerProbe(detour.d, 1).lines.empty());
}

// Plan A is finished only from its second segment on: a first segment ending on the end marker
// goes on to the next one that does.
TEST(FoldingRuledSurface, EndTestStartsWithTheSecondSegment) {
    Wireframe w = Frustum(4);
    Drawing r(w);
    // An end marker on A's first vertex, drawn after the plan's: the last end marker counts.
    r.d.AddLineToBottom(4, w.a[1].x, w.a[1].y, w.a[2].x, w.a[2].y);
    r.Generate();
    const LayerProbe dev(r.d, 1);
    // The marker's second end (A's vertex 2) ends the chain after two segments.
    EXPECT_EQ(dev.lines.size(), 2u + 2 * 2);
}

// A drawing that describes no surface adds nothing and turns no line round: a missing marker, a
// chain that breaks off, a plan A that never reaches the end marker, more than 256 segments.
TEST(FoldingRuledSurface, UnsoundDrawingsChangeNothing) {
    struct Case {
        const char* what;
        Wireframe w;
    };
    std::vector<Case> cases;
    for (int marker = 0; marker < 3; ++marker) {
        Wireframe w = Frustum(4);
        (marker == 0 ? w.startMarker : marker == 1 ? w.endMarker : w.heightMarker) = false;
        cases.push_back({"a marker missing", w});
    }
    cases.push_back({"plan B breaks off", Frustum(4)});
    cases.back().w.gapInB = true;
    cases.push_back({"plan A never reaches the end marker", Frustum(4)});
    cases.back().w.endMarkerShift = 7;
    cases.push_back({"more than 256 segments", Frustum(300)});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.w.reverseEveryOther = true;
        Drawing r(c.w);
        r.d.AddLineToLid(mf::kKnife, 0, 0, 10, 10);
        const LayerProbe before(r.d, 0);
        r.Generate();
        EXPECT_TRUE(SameRecords(before, LayerProbe(r.d, 0)));
        EXPECT_EQ(LayerProbe(r.d, 1).lines.size(), 1u);
    }
    // The same drawings with 256 segments and with every marker and line develop.
    Drawing sound(Frustum(256));
    sound.Generate();
    EXPECT_EQ(LayerProbe(sound.d, 1).lines.size(), 2u + 2 * 256);
}

// A second run of the same wireframe finds the first development in place and draws nothing
// twice: no line, and no overall dimension line in layer 0 or 1.
TEST(FoldingRuledSurface, SecondRunReplacesTheDevelopment) {
    const Wireframe w = Frustum(5);
    Drawing r(w);
    r.Generate();
    const LayerProbe once(r.d, 1);
    r.d.m_nCurrentLayer = 0;
    r.Generate();
    const LayerProbe twice(r.d, 1);
    EXPECT_EQ(twice.lines.size(), once.lines.size());
    EXPECT_EQ(twice.dimensions.size(), 2u);
    EXPECT_EQ(LayerProbe(r.d, 0).dimensions.size(), 2u);
}
