#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "doc/Points.h"
#include "export/Layers.h"
#include "export/PathOrder.h"
#include "export/Plotter.h"
#include "tests/export/Support.h"

using namespace exporting;
using exporttest::TestDoc;

namespace {

// The nearest-next rule as it reads, pass by pass over every segment. A pass that finds
// nothing within 999999 mm takes the nearest segment however far it lies. A distance that is
// not a number (an end at infinity seen from infinity) is never near: its segment is found by
// its other end and entered from its first end only where d1 <= d2 holds. Where nothing is at a
// finite distance, the first segment with an end at infinity is taken, else the first one.
std::vector<doc::CPathSegment> DirectOrder(std::vector<doc::CPathSegment> segs, double sx,
                                           double sy) {
    std::vector<doc::CPathSegment> out;
    doc::CPunkt p{sx, sy};
    double theta = 0.0;
    const auto dist = [](doc::CPunkt a, doc::CPunkt b) {
        return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
    };
    for (std::size_t taken = 0; taken < segs.size(); ++taken) {
        int best = -1;
        bool fromFirst = true;
        double bestD = 0;
        for (double limit : {999999.0, static_cast<double>(INFINITY)}) {
            double D = limit;
            for (std::size_t i = 0; i < segs.size(); ++i) {
                const doc::CPathSegment& s = segs[i];
                if (s.flags & kSegUsed) continue;
                const double d1 = dist(p, SegmentFirstPoint(s)),
                             d2 = dist(p, SegmentSecondPoint(s));
                const double a1 = EntryDirectionFirst(s), a2 = EntryDirectionSecond(s);
                if (d1 < D || d2 < D) {
                    if (d1 < D && d1 <= d2) {
                        best = static_cast<int>(i);
                        fromFirst = true;
                        D = d1;
                    }
                    if (d2 < D && d2 < d1) {
                        best = static_cast<int>(i);
                        fromFirst = false;
                        D = d2;
                    }
                    if (std::isnan(d1) || std::isnan(d2)) {
                        best = static_cast<int>(i);
                        fromFirst = d1 <= d2;
                        D = std::isnan(d1) ? d2 : d1;
                    }
                } else if (d1 == D || d2 == D) {
                    if (d1 == D && a1 == theta) {
                        best = static_cast<int>(i);
                        fromFirst = true;
                    }
                    if (d2 == D && a2 == theta) {
                        best = static_cast<int>(i);
                        fromFirst = false;
                    }
                }
            }
            bestD = D;
            if (best >= 0) break;
        }
        for (bool anyEnd : {false, true}) {
            for (std::size_t i = 0; i < segs.size() && best < 0; ++i) {
                const doc::CPathSegment& s = segs[i];
                const double d1 = dist(p, SegmentFirstPoint(s)),
                             d2 = dist(p, SegmentSecondPoint(s));
                if (!(s.flags & kSegUsed) && (anyEnd || std::isinf(d1) || std::isinf(d2))) {
                    best = static_cast<int>(i);
                    fromFirst = d1 <= d2;
                    bestD = std::isinf(d1) || std::isinf(d2) ? INFINITY : NAN;
                }
            }
        }
        doc::CPathSegment& s = segs[static_cast<std::size_t>(best)];
        s.flags |= kSegUsed;
        doc::CPathSegment c = s;
        if (fromFirst) c.flags |= kSegForward;
        if (taken > 0 && bestD == 0.0) c.flags |= kSegContinues;
        out.push_back(c);
        p = fromFirst ? SegmentSecondPoint(s) : SegmentFirstPoint(s);
        theta = ExitDirection(s, fromFirst);
    }
    return out;
}

doc::CPathSegment Line(double x1, double y1, double x2, double y2, int src = 0) {
    return {0, x1, y1, x2, y2, 0.0, src};
}
doc::CPathSegment Arc(double cx, double cy, double r, double s, double e, int src = 0) {
    return {kSegArc, cx, cy, r, s, e, src};
}

// Source index and flags (Forward "F", Continues "C") of each ordered segment.
std::string Trace(const std::vector<doc::CPathSegment>& v) {
    std::string t;
    for (const auto& s : v) {
        t += std::to_string(s.sourceIndex);
        if (s.flags & kSegForward) t += "F";
        if (s.flags & kSegContinues) t += "C";
        t += " ";
    }
    return t;
}

}  // namespace

TEST(PathOrder, EdgeCases) {
    struct Case {
        const char* what;
        std::vector<doc::CPathSegment> segs;
        double sx, sy;
        const char* trace;
    };
    const Case cases[] = {
        {"single reversed line", {Line(10, 0, 0, 0)}, 0, 0, "0 "},
        {"chain forward", {Line(0, 0, 10, 0, 0), Line(10, 0, 20, 0, 1)}, 0, 0, "0F 1FC "},
        {"chain backward", {Line(10, 0, 0, 0, 0), Line(20, 0, 10, 0, 1)}, 0, 0, "0 1C "},
        {"closed square",
         {Line(0, 10, 0, 0, 0), Line(10, 10, 0, 10, 1), Line(10, 0, 10, 10, 2),
          Line(0, 0, 10, 0, 3)},
         0,
         0,
         "3F 2FC 1FC 0FC "},
        {"both ends as near", {Line(-5, 3, 5, 3)}, 0, 0, "0F "},
        {"tie: first in list", {Line(0, 5, 0, 15, 0), Line(5, 0, 5, 10, 1)}, 0, 0, "0F 1 "},
        {"tie: later one heading 0 degrees",
         {Line(0, 5, 0, 15, 0), Line(0, -5, 10, -5, 1)},
         0,
         0,
         "1F 0F "},
        {"arc entered at its end", {Arc(0, 0, 10, 0, 90)}, 0, 10, "0 "},
        {"line meets arc start exactly",
         {Line(0, 0, 10, 0, 0), Arc(0, 0, 10, 0, 90, 0)},
         0,
         0,
         "0F 0FC "},
        {"full circle comes back",
         {Arc(0, 0, 10, 0, 360, 0), Line(10, 0, 10, -20, 1)},
         10,
         0,
         "0F 1FC "},
        {"a join heading on wins the tie",
         {Arc(0, 0, 10, 0, 360, 0), Line(10, 0, 20, 0, 1)},
         10,
         0,
         "1F 0F "},
        {"at exactly 999999 mm the second end heading on wins",
         {Line(999999, 0, -999999, 0, 0)},
         0,
         0,
         "0 "},
        {"farther than 999999 mm",
         {Line(3e6, 0, 3e6, 1, 0), Line(-3e6, 5, -3e6, 9, 1)},
         0,
         0,
         "0F 1F "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Trace(OrderSegments(c.segs, c.sx, c.sy)), c.trace) << c.what;
        EXPECT_EQ(Trace(DirectOrder(c.segs, c.sx, c.sy)), c.trace) << c.what << " (direct)";
    }
}

TEST(PathOrder, KindOfLayerAndFreshCalls) {
    TestDoc t;
    t.d.AddLine(1, 0, 0, 10, 0);
    t.d.AddLine(2, 0, 0, 10, 0);
    t.d.AddArc(1, 0, 0, 10, 0, 90);
    t.d.AddLine(1, 10, 0, 20, 0);
    const auto knives = OrderCuttingPaths(t.d, 0, 1, 0, 0);
    ASSERT_EQ(knives.size(), 3u);
    EXPECT_EQ(Trace(knives), "0F 2FC 0F ");
    EXPECT_TRUE(knives[2].flags & kSegArc);
    for (const auto& s : knives) EXPECT_TRUE(s.flags & kSegUsed);
    EXPECT_TRUE(OrderCuttingPaths(t.d, 0, 3, 0, 0).empty());
    EXPECT_EQ(OrderCuttingPaths(t.d, 0, 1, 0, 0).size(), 3u);
}

// The indexed ordering takes exactly the segments, directions and joins of the direct rule,
// on drawings with shared ends, exact ties, arcs, repeated segments and far outliers.
TEST(PathOrder, SameAsTheDirectRuleOnRandomDrawings) {
    std::mt19937 rng(20261215);
    for (int drawing = 0; drawing < 60; ++drawing) {
        std::uniform_int_distribution<int> grid(0, 6 + drawing % 20);
        std::uniform_int_distribution<int> pick(0, 9);
        std::vector<doc::CPathSegment> segs;
        const int n = 5 + drawing * 4;
        for (int i = 0; i < n; ++i) {
            const int what = pick(rng);
            const double step = drawing % 3 == 0 ? 10.0 : 2.5;
            const double x = grid(rng) * step, y = grid(rng) * step;
            if (what < 6) {
                double x2 = grid(rng) * step, y2 = grid(rng) * step;
                if (x2 == x && y2 == y) x2 += step;
                segs.push_back(Line(x, y, x2, y2, i));
            } else if (what < 9) {
                const double angles[] = {0, 30, 45, 90, 180, 270, 300};
                std::uniform_int_distribution<int> a(0, 6);
                const double s = angles[a(rng)];
                double e = angles[a(rng)];
                if (e == s) e = s + 360;
                segs.push_back(Arc(x, y, step * (1 + pick(rng) % 3), s, std::min(e, 360.0), i));
            } else {
                segs.push_back(Line(x + 2e6, y, x + 2e6, y + 5, i));  // far away
            }
            if (i > 0 && pick(rng) == 0) segs.push_back(segs[segs.size() - 1]);  // a duplicate
        }
        const double sx = grid(rng) * 5.0, sy = -grid(rng) * 5.0;
        const auto fast = OrderSegments(segs, sx, sy);
        const auto direct = DirectOrder(segs, sx, sy);
        ASSERT_EQ(fast.size(), segs.size());
        ASSERT_EQ(fast.size(), direct.size());
        for (std::size_t i = 0; i < fast.size(); ++i) {
            ASSERT_EQ(fast[i].flags, direct[i].flags) << "drawing " << drawing << " step " << i;
            ASSERT_EQ(fast[i].sourceIndex, direct[i].sourceIndex)
                << "drawing " << drawing << " step " << i;
            ASSERT_EQ(fast[i].v1, direct[i].v1);
        }
    }
}

// Outlines joined end to end (most steps at distance 0, arcs meeting lines at axis points,
// repeated and reversed pieces), coordinates at -0 and 0 and below 1e-150 (distinct points at
// distance 0), and ends at infinity or far beyond the sheet: the segments, directions and joins
// of the direct rule.
TEST(PathOrder, SameAsTheDirectRuleOnJoinedOutlinesAndOddNumbers) {
    std::mt19937 rng(20261216);
    const double inf = INFINITY;
    const double tiny[] = {0.0, -0.0, 1e-160, -1e-160, 3e-161, 1e-300, 5e-324, 1e-140, 1, 2};
    const double odd[] = {0, 10, -10, inf, -inf, 1e300, -1e300, 999999, 1e6, 5};
    std::uniform_int_distribution<int> pick(0, 9);
    for (int drawing = 0; drawing < 150; ++drawing) {
        std::vector<doc::CPathSegment> segs;
        const int n = 10 + drawing % 50;
        const int mode = drawing % 3;
        double x = 0, y = 0;
        for (int i = 0; i < n; ++i) {
            if (mode == 0) {
                // A walk on a 5 mm grid: each piece starts where the last one ends.
                if (pick(rng) == 0) {
                    x = 5.0 * pick(rng);
                    y = 5.0 * pick(rng);
                }
                const int what = pick(rng);
                double nx = x, ny = y;
                if (what < 6) {
                    (what % 2 ? nx : ny) += what < 3 ? 5 : -5;
                    if (pick(rng) < 3)
                        segs.push_back(Line(nx, ny, x, y, i));
                    else
                        segs.push_back(Line(x, y, nx, ny, i));
                } else {
                    // A quarter arc of radius 5 from (x, y), counter-clockwise.
                    const int a = 90 * pick(rng) % 360;
                    const double cx = x - 5 * doc::CosDeg(a), cy = y - 5 * doc::SinDeg(a);
                    segs.push_back(Arc(cx, cy, 5, a, a + 90, i));
                    nx = cx + 5 * doc::CosDeg(a + 90);
                    ny = cy + 5 * doc::SinDeg(a + 90);
                }
                x = nx;
                y = ny;
            } else {
                const double* v = mode == 1 ? tiny : odd;
                if (pick(rng) == 0)
                    segs.push_back(Arc(v[pick(rng)], v[pick(rng)], 1 + pick(rng) % 3,
                                       90.0 * (pick(rng) % 4), 90.0 * (pick(rng) % 4) + 45, i));
                else
                    segs.push_back(Line(v[pick(rng)], v[pick(rng)], v[pick(rng)], v[pick(rng)], i));
            }
            if (pick(rng) == 0) segs.push_back(segs.back());  // a duplicate
        }
        const double sx = mode == 1 ? tiny[pick(rng)] : mode == 2 ? odd[pick(rng)] : 0.0;
        const double sy = mode == 1 ? tiny[pick(rng)] : mode == 2 ? odd[pick(rng)] : 0.0;
        const auto fast = OrderSegments(segs, sx, sy);
        const auto direct = DirectOrder(segs, sx, sy);
        ASSERT_EQ(Trace(fast), Trace(direct)) << "drawing " << drawing;
        ASSERT_EQ(fast.size(), segs.size());
        for (std::size_t i = 0; i < fast.size(); ++i)
            ASSERT_EQ(fast[i].flags, direct[i].flags) << "drawing " << drawing << " step " << i;
    }
}

// Many ends on one point (a star, repeated segments, -0 beside 0) and parts of the drawing
// kilometres apart: the same segments, directions and joins as the direct rule.
TEST(PathOrder, StarsAndFarPartsAsTheDirectRule) {
    std::vector<doc::CPathSegment> segs;
    const double ends[][2] = {{10, 0}, {0, 10}, {-10, 0}, {0, -10}, {10, 10}, {-0.0, 10}};
    for (int i = 0; i < 48; ++i) {
        const auto& e = ends[i % 6];
        if (i % 4 == 3)
            segs.push_back(Line(e[0], e[1], 0, 0, i));
        else
            segs.push_back(Line(-0.0, 0, e[0], e[1], i));
    }
    segs.push_back(Arc(0, 0, 10, 0, 90, 48));
    segs.push_back(Arc(0, 0, 10, 90, 0, 49));
    segs.push_back(Line(1e7, 0, 1e7 + 10, 0, 50));  // 10 km away
    segs.push_back(Line(-1e7, 5, -1e7, 0, 51));
    segs.push_back(Line(10, 0, 20, 0, 52));
    for (const auto& [sx, sy] : {std::pair{0.0, 0.0}, std::pair{5e6, 0.0}, std::pair{10.0, 0.0}}) {
        const auto fast = OrderSegments(segs, sx, sy);
        const auto direct = DirectOrder(segs, sx, sy);
        EXPECT_EQ(Trace(fast), Trace(direct)) << sx;
    }
}

// One scratch for the kinds of a layer in turn, a big kind after a small one and again: each
// order is the direct rule's, and the plotter file is the one the direct order gives, byte for
// byte.
TEST(PathOrder, ScratchKeptFromKindToKindAsTheDirectRule) {
    TestDoc t;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> grid(0, 12);
    const int counts[] = {0, 300, 4, 120, 0, 0, 0};  // by kind: knife, crease, perforation
    for (int kind = 1; kind <= 3; ++kind)
        for (int i = 0; i < counts[kind]; ++i) {
            const double x = grid(rng) * 5.0, y = grid(rng) * 5.0;
            if (i % 5 == 4)
                t.d.AddArc(kind, x, y, 5, 90.0 * (i % 4), 90.0 * (i % 4) + 180);
            else
                t.d.AddLine(kind, x, y, grid(rng) * 5.0, grid(rng) * 5.0 + (i % 7 == 0 ? 1e6 : 0));
            if (i % 9 == 0) t.d.AddLine(kind, x, y, x, y + 5);  // shared ends, repeated
        }
    PathOrderScratch scratch;
    for (int kind : {1, 2, 3, 1, 4}) {
        const auto& kept = OrderCuttingPaths(t.d, 0, kind, 0, 0, scratch);
        EXPECT_EQ(Trace(kept), Trace(DirectOrder(CollectSegments(t.d, 0, kind), 0, 0))) << kind;
    }

    const doc::LayerExtents box = DieExtents(t.d, 0);
    TextOut expected;
    expected << "PA;\r\nPU;\r\n";
    for (const auto& [kind, pen] : {std::pair{2, "SP2;"}, std::pair{3, "SP3;"}, {1, "SP1;"}}) {
        expected << pen << "\r\n";
        for (const auto& s : DirectOrder(CollectSegments(t.d, 0, kind), box.minX, box.minY)) {
            const double f = 1.0 / ExportSettings{}.hpglUnit;
            if (s.flags & kSegArc)
                WriteHpglArc(expected, s, f, -box.minX * f, -box.minY * f);
            else
                WriteHpglLine(expected, s, f, -box.minX * f, -box.minY * f);
        }
    }
    EXPECT_EQ(ExportHpgl(t.d, 0, {}), expected.Text());
}

// Ends that are not numbers are never near: such segments come last, in list order, and
// every segment is taken once.
TEST(PathOrder, EndsThatAreNotNumbersComeLast) {
    const double nan = std::nan("");
    const std::vector<doc::CPathSegment> segs = {Line(nan, nan, nan, nan, 0), Line(0, 0, 10, 0, 1),
                                                 Line(nan, 1, nan, 2, 2), Line(10, 0, 20, 0, 3),
                                                 Line(nan, 0, 30, 0, 4)};
    EXPECT_EQ(Trace(OrderSegments(segs, 0, 0)), "1F 3FC 4 0 2 ");
}
