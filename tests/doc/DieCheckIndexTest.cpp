// The die check through its index against the check that looks at every pair: random small
// drawings from seeded generators, on a coarse grid so that rules meet, end on each other,
// cross, touch, double and come within the tolerance of each other often, copies of one rule
// among them. Every verdict, place, length and text must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "FakeEnv.h"
#include "doc/BlankRim.h"
#include "doc/DieCheck.h"
#include "doc/DieIndex.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "platform/text/Format.h"

namespace {

using doc::DieArc;
using doc::DieLine;
using doc::DieShape;

// A drawing of knife rectangles (some with round corners), creases and perforations in and
// across them, stray rules, and copies of some of them: a few rectangles anywhere in 80 x 80 mm,
// or `rows` rows of them, one to a square of 80 mm.
DieShape RandomDrawing(std::mt19937& rng, int extra, int rows = 0) {
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    // Places on a 5 mm grid, now and then a hair (within the tolerance or just past it) off.
    auto at = [&](int range) {
        double v = 5.0 * pick(range / 5 + 1);
        switch (pick(12)) {
            case 0:
                v += 0.004;
                break;
            case 1:
                v -= 0.013;
                break;
            default:
                break;
        }
        return v;
    };
    const int kinds[] = {doc::kind::Knife,  doc::kind::Knife,         doc::kind::Crease,
                         doc::kind::Crease, doc::kind::Perforation,   doc::kind::CutCrease,
                         doc::kind::Knife,  doc::kind::BalancingKnife};
    DieShape s;
    const int rectangles = rows > 0 ? rows * rows : 1 + pick(3);
    const int span = rows > 0 ? 80 * rows : 80;
    for (int r = 0; r < rectangles; ++r) {
        const double cx = rows > 0 ? 80.0 * (r % rows) : 0, cy = rows > 0 ? 80.0 * (r / rows) : 0;
        const double x0 = cx + at(rows > 0 ? 20 : 40), y0 = cy + at(rows > 0 ? 20 : 40),
                     w = 15 + at(25), h = 15 + at(25);
        if (pick(3) == 0) {
            // Corners rounded with a radius of 5.
            const double c = 5;
            s.lines.push_back({1, x0 + c, y0, x0 + w - c, y0});
            s.lines.push_back({1, x0 + w, y0 + c, x0 + w, y0 + h - c});
            s.lines.push_back({1, x0 + w - c, y0 + h, x0 + c, y0 + h});
            s.lines.push_back({1, x0, y0 + h - c, x0, y0 + c});
            s.arcs.push_back({1, x0 + w - c, y0 + c, c, 270, 0});
            s.arcs.push_back({1, x0 + w - c, y0 + h - c, c, 0, 90});
            s.arcs.push_back({1, x0 + c, y0 + h - c, c, 90, 180});
            s.arcs.push_back({1, x0 + c, y0 + c, c, 180, 270});
        } else {
            s.lines.push_back({1, x0, y0, x0 + w, y0});
            s.lines.push_back({1, x0 + w, y0, x0 + w, y0 + h});
            s.lines.push_back({1, x0 + w, y0 + h, x0, y0 + h});
            s.lines.push_back({1, x0, y0 + h, x0, y0});
        }
        // A crease across it, end to end, or part of the way.
        const double y = y0 + 5.0 * (1 + pick(static_cast<int>(h / 5)));
        s.lines.push_back(
            {pick(4) == 0 ? 3 : 2, x0, y, pick(3) == 0 ? x0 + 5 + at(55) : x0 + w, y});
    }
    for (int k = 0; k < extra; ++k) {
        const int kind = kinds[pick(static_cast<int>(std::size(kinds)))];
        if (pick(4) == 0) {
            const double starts[] = {0, 45, 90, 180, 270, 30};
            const double start = starts[pick(6)];
            s.arcs.push_back({kind, at(span - 20), at(span - 20), 5.0 * (1 + pick(4)), start,
                              pick(5) == 0 ? start : start + 90.0 * (1 + pick(3))});
        } else {
            const double x = at(span - 10), y = at(span - 10);
            const double x2 = x + at(30) - 15, y2 = y + at(30) - 15;
            s.lines.push_back({kind, x, y, x2 == x && y2 == y ? x + 5 : x2, y2});
        }
    }
    // Copies: the same record again, a few times, and now and then one drawn the other way.
    for (int k = rows > 0 ? pick(2) * pick(2) : pick(4); k > 0 && !s.lines.empty(); --k) {
        const DieLine l = s.lines[static_cast<std::size_t>(pick(static_cast<int>(s.lines.size())))];
        for (int c = 1 + pick(4); c > 0; --c) s.lines.push_back(l);
        if (pick(3) == 0) s.lines.push_back({l.kind, l.x2, l.y2, l.x1, l.y1});
    }
    if (!s.arcs.empty() && pick(rows > 0 ? 9 : 3) == 0)
        s.arcs.push_back(s.arcs[static_cast<std::size_t>(pick(static_cast<int>(s.arcs.size())))]);
    // Shuffled, so that copies and their originals lie anywhere in the records' order.
    std::shuffle(s.lines.begin(), s.lines.end(), rng);
    std::shuffle(s.arcs.begin(), s.arcs.end(), rng);
    const doc::DieBounds box = doc::DieElementBox(s);
    s.die = {box.minX, box.minY, box.maxX, box.maxY};
    return s;
}

std::string Told(const doc::DieFault& f) {
    if (!f) return "sound";
    return platform::text::Format("%d at (%.9f, %.9f) for %.9f: %s", static_cast<int>(f.kind), f.x,
                                  f.y, f.length, f.text.c_str());
}

// Every check of the shape, as one text. The rules, the blank's board and the copies' knives
// are read as every caller reads them: where the knives are sound (no two crossing, touching or
// doubled), the outline they close being one of joined loops.
std::string Checks(const DieShape& s, const DieShape& other) {
    const doc::DieFault soundness = doc::SoundnessFault(s);
    std::string out = "soundness " + Told(soundness);
    out += "\noutline " + Told(doc::OutlineFault(s));
    out += "\nlayout " + Told(doc::LayoutDieFault(s));
    for (doc::OutlineKind kind : {doc::OutlineKind::KnifeLoop, doc::OutlineKind::PerforatedEdges,
                                  doc::OutlineKind::ScoresPastBlank})
        out += "\nblank " + Told(doc::BlankFault(s, kind));
    if (soundness) return out;
    for (doc::OutlineKind kind : {doc::OutlineKind::KnifeLoop, doc::OutlineKind::PerforatedEdges,
                                  doc::OutlineKind::ScoresPastBlank})
        out += "\nrules " + Told(doc::RuleFault(s, kind));
    if (!doc::SoundnessFault(other)) {
        out += "\nbetween " + doc::CrossingBetween(s, other, 12.5, 7.5);
        out += "\nbetween apart " + doc::CrossingBetween(s, other, 60, 0);
    }
    const doc::BlankRim rim(s, doc::OutlineKind::KnifeLoop);
    const doc::DieBounds box = doc::DieElementBox(s);
    out += "\nboard ";
    // Places on a lattice of some 50 x 50 over the drawing, at a step no drawn place falls on.
    const double step = std::max(2.5, (box.maxX - box.minX) / 50) + 0.1234;
    for (double y = box.minY - 2.5; y < box.maxY + 5; y += step)
        for (double x = box.minX - 2.5; x < box.maxX + 5; x += step)
            out += rim.Inside(x, y) ? '#' : '.';
    return out;
}

struct Exhaustive {
    Exhaustive() { doc::diecheck::SetExhaustiveSearch(true); }
    ~Exhaustive() { doc::diecheck::SetExhaustiveSearch(false); }
};

std::string ByBruteForce(const DieShape& s, const DieShape& other) {
    Exhaustive every;
    return Checks(s, other);
}

TEST(DieCheckIndex, FindsWhatLookingAtEveryPairFinds) {
    // Small drawings, and larger ones whose index has more than one level.
    for (const auto& [seed, drawings, extra, rows] :
         {std::tuple{1u, 300, 6, 0}, std::tuple{2u, 300, 14, 0}, std::tuple{3u, 80, 3, 5},
          std::tuple{4u, 20, 2, 8}}) {
        std::mt19937 rng(seed);
        int faulty = 0;
        for (int n = 0; n < drawings; ++n) {
            const DieShape s = RandomDrawing(rng, extra, rows),
                           other = RandomDrawing(rng, extra / 2);
            SCOPED_TRACE(platform::text::Format("seed %u, drawing %d", seed, n));
            const std::string indexed = Checks(s, other);
            EXPECT_EQ(indexed, ByBruteForce(s, other));
            if (indexed.find("soundness sound") == std::string::npos) ++faulty;
        }
        // The drawings find faults and sound dies both.
        EXPECT_GT(faulty, 0);
        EXPECT_LT(faulty, drawings);
    }
}

// The outline check of a blank bounded as kind says, as Check die makes it on its own: the
// perforated edges made knives, or the knives alone in a box of their own.
doc::DieFault OutlineAlone(DieShape s, doc::OutlineKind kind) {
    if (kind == doc::OutlineKind::PerforatedEdges) {
        for (DieLine& l : s.lines)
            if (l.kind == doc::kind::Perforation) l.kind = doc::kind::Knife;
        for (DieArc& a : s.arcs)
            if (a.kind == doc::kind::Perforation) a.kind = doc::kind::Knife;
    }
    if (kind == doc::OutlineKind::ScoresPastBlank) {
        std::erase_if(s.lines, [](const DieLine& l) { return l.kind != doc::kind::Knife; });
        std::erase_if(s.arcs, [](const DieArc& a) { return a.kind != doc::kind::Knife; });
        const doc::DieBounds box = doc::DieElementBox(s);
        s.die = {box.minX, box.minY, box.maxX, box.maxY};
    }
    return doc::OutlineFault(s);
}

TEST(DieCheckIndex, OneSplitForEveryPassFindsWhatEachPassFindsAlone) {
    // The check of a blank splits its knives once for the soundness, the outline and the other
    // rules, and the fold reads the blank's rim from that split: each finding and the board
    // must be what the passes made one by one, each with its own split, find.
    std::mt19937 rng(7);
    int sound = 0;
    for (int n = 0; n < 400; ++n) {
        const DieShape s = RandomDrawing(rng, 4 + n % 8, n % 5 == 0 ? 3 : 0);
        SCOPED_TRACE(platform::text::Format("drawing %d", n));
        for (doc::OutlineKind kind :
             {doc::OutlineKind::KnifeLoop, doc::OutlineKind::PerforatedEdges,
              doc::OutlineKind::ScoresPastBlank}) {
            const doc::BlankFaults once = doc::BlankFaultsOf(s, kind);
            const doc::DieFault soundness = doc::SoundnessFault(s);
            EXPECT_EQ(Told(once.soundness), Told(soundness));
            const doc::DieFault outline = soundness ? doc::DieFault{} : OutlineAlone(s, kind);
            EXPECT_EQ(Told(once.outline), Told(outline));
            const doc::DieFault rules =
                soundness || outline ? doc::DieFault{} : doc::RuleFault(s, kind);
            EXPECT_EQ(Told(once.rules), Told(rules));
            std::unique_ptr<doc::BlankRim> rim;
            const doc::DieFault blank = doc::BlankFault(s, kind, rim);
            EXPECT_EQ(Told(blank), Told(soundness ? soundness : outline ? outline : rules));
            // A search judging sizes stops at the first fault it meets: the same verdict.
            const doc::DieFault judged = doc::BlankFault(s, kind, true);
            EXPECT_EQ(judged.kind == doc::DieFaultKind::None, !blank);
            ASSERT_EQ(rim != nullptr, !blank);
            if (!rim) continue;
            ++sound;
            const doc::BlankRim alone(s, kind);
            const doc::DieBounds box = doc::DieElementBox(s);
            const double step = (box.maxX - box.minX) / 40 + 0.1234;
            for (double y = box.minY - 2.5; y < box.maxY + 5; y += step)
                for (double x = box.minX - 2.5; x < box.maxX + 5; x += step)
                    ASSERT_EQ(rim->Inside(x, y), alone.Inside(x, y)) << x << ", " << y;
        }
    }
    EXPECT_GT(sound, 10);
}

TEST(DieCheckIndex, ASearchJudgingOneShapeAfterAnotherFindsWhatTheWholeCheckFinds) {
    // Judged one after another, as a search judges its sizes: each shape's verdict the whole
    // check's, whichever two knives crossed in the shape before.
    auto square = [](double x, double y, double side) {
        DieShape s;
        s.lines = {{1, x, y, x + side, y},
                   {1, x + side, y, x + side, y + side},
                   {1, x + side, y + side, x, y + side},
                   {1, x, y + side, x, y}};
        return s;
    };
    // The die box round what is drawn, as a layer keeps it.
    auto with = [](DieShape s, std::vector<DieLine> more) {
        s.lines.insert(s.lines.end(), more.begin(), more.end());
        const doc::DieBounds box = doc::DieElementBox(s);
        s.die = {box.minX, box.minY, box.maxX, box.maxY};
        return s;
    };
    const struct {
        const char* what;
        DieShape shape;
        bool sound;
    } kCases[] = {
        {"a knife across the square", with(square(0, 0, 50), {{1, -10, 25, 60, 25}}), false},
        {"the same knife beside it", with(square(0, 0, 50), {{1, -10, 60, 60, 60}}), false},
        {"a knife across it again", with(square(0, 0, 50), {{1, 25, -10, 25, 60}}), false},
        {"the square alone", with(square(0, 0, 50), {}), true},
        {"two knives crossing far along",
         with(square(0, 0, 50), {{1, 100, 0, 140, 40}, {1, 100, 40, 140, 0}}), false},
        {"fewer knives than those", with(square(0, 0, 50), {}), true},
        {"the square drawn twice over", with(square(0, 0, 50), square(0, 0, 50).lines), false},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.what);
            const doc::DieFault whole = doc::BlankFault(c.shape, doc::OutlineKind::KnifeLoop);
            const doc::DieFault judged =
                doc::BlankFault(c.shape, doc::OutlineKind::KnifeLoop, true);
            EXPECT_EQ(!whole, c.sound) << Told(whole);
            EXPECT_EQ(!judged, c.sound) << Told(judged);
        }
}

TEST(DieCheckIndex, ADrawingJudgedAfterAnotherIsRefusedOnWhicheverLayerItFails) {
    // A search judging one drawing after another looks first at the layer that refused the one
    // before: each drawing's verdict must still be the whole check's.
    doctest::FakeEnv env;
    struct Layer {
        int code;
        bool crossed;  // a knife across the square
    };
    const struct {
        const char* what;
        std::vector<Layer> layers;
        bool sound;
    } kCases[] = {
        {"refused on the lid", {{doc::layer::Bottom, false}, {doc::layer::Lid, true}}, false},
        {"then on the bottom, the lid sound",
         {{doc::layer::Bottom, true}, {doc::layer::Lid, false}},
         false},
        {"both sound", {{doc::layer::Bottom, false}, {doc::layer::Lid, false}}, true},
        {"refused on the bottom's liner",
         {{doc::layer::Bottom, false}, {doc::layer::BottomLiner, true}},
         false},
        {"the bottom alone, sound", {{doc::layer::Bottom, false}}, true},
        {"a lid alone, no bottom", {{doc::layer::Lid, false}}, false},
    };
    for (int round = 0; round < 2; ++round)
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.what);
            doc::CVeltranoDoc d{env};
            for (const Layer& l : c.layers) {
                d.m_nCurrentLayer = l.code;
                d.AddLine(doc::kind::Knife, 0, 0, 50, 0);
                d.AddLine(doc::kind::Knife, 50, 0, 50, 50);
                d.AddLine(doc::kind::Knife, 50, 50, 0, 50);
                d.AddLine(doc::kind::Knife, 0, 50, 0, 0);
                if (l.crossed) d.AddLine(doc::kind::Knife, 25, -10, 25, 60);
            }
            d.m_nCurrentLayer = doc::layer::Bottom;
            d.RecalcLayerExtents();
            const doc::DieFault whole = doc::CheckDie(d, doc::OutlineKind::KnifeLoop, false);
            const doc::DieFault judged = doc::CheckDie(d, doc::OutlineKind::KnifeLoop, false, true);
            EXPECT_EQ(!whole, c.sound) << Told(whole);
            EXPECT_EQ(!judged, c.sound) << Told(judged);
        }
}

TEST(DieCheckIndex, CopiesOfOneKnifeAreEachPairOfThem) {
    // A thousand copies of one knife, two crossing knives among them, and a crease copied: every
    // pair is told or counted as the brute force counts them, the first four in the records'
    // order.
    DieShape s;
    for (int i = 0; i < 1000; ++i) s.lines.push_back({1, 0, 0, 100, 0});
    s.lines.insert(s.lines.begin() + 10, {1, 50, -5, 50, 5});
    s.lines.insert(s.lines.begin() + 500, {1, 60, -5, 60, 5});
    for (int i = 0; i < 300; ++i) s.lines.push_back({2, 0, 50, 100, 50});
    s.lines.push_back({1, 0, 0, 0, 50});
    s.die = {0, -5, 100, 50};
    const doc::DieFault indexed = doc::SoundnessFault(s);
    EXPECT_EQ(indexed.kind, doc::DieFaultKind::Overlap);
    EXPECT_NE(indexed.text.find("; 501500 problems in all"), std::string::npos) << indexed.text;
    EXPECT_EQ(Told(indexed), Told([&] {
                  Exhaustive every;
                  return doc::SoundnessFault(s);
              }()));
    const doc::DieFault rules = doc::RuleFault(s, doc::OutlineKind::KnifeLoop);
    EXPECT_EQ(rules.kind, doc::DieFaultKind::Overlap);
    EXPECT_EQ(Told(rules), Told([&] {
                  Exhaustive every;
                  return doc::RuleFault(s, doc::OutlineKind::KnifeLoop);
              }()));
}

}  // namespace

namespace {

// Every box i whose box widened by pad meets b widened by pad, ascending: the index's answer.
std::vector<std::size_t> EveryBoxNear(const std::vector<doc::DieBounds>& boxes, double pad,
                                      const doc::DieBounds& b) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const doc::DieBounds& a = boxes[i];
        if (a.minX - pad <= b.maxX + pad && b.minX - pad <= a.maxX + pad &&
            a.minY - pad <= b.maxY + pad && b.minY - pad <= a.maxY + pad)
            out.push_back(i);
    }
    return out;
}

// Every box (widened by pad) that the ray from p along (rx, ry) meets: where it crosses each
// axis's slab of the box, the two stretches overlapping. A box with a coordinate not a number
// meets none (as the index has it).
std::vector<std::size_t> EveryBoxAlongRay(const std::vector<doc::DieBounds>& boxes, double pad,
                                          doc::diecheck::Pt p, double rx, double ry) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const doc::DieBounds& b = boxes[i];
        if (std::isnan(b.minX + b.minY + b.maxX + b.maxY)) continue;
        double lo = 0, hi = 1e300;
        bool meets = true;
        for (const auto& [from, dir, min, max] :
             {std::tuple{p.x, rx, b.minX - pad, b.maxX + pad},
              std::tuple{p.y, ry, b.minY - pad, b.maxY + pad}}) {
            if (dir == 0) {
                meets = meets && !(from < min || from > max);
                continue;
            }
            const double t0 = (min - from) / dir, t1 = (max - from) / dir;
            lo = std::max(lo, std::min(t0, t1));
            hi = std::min(hi, std::max(t0, t1));
            meets = meets && !(lo > hi);
        }
        if (meets) out.push_back(i);
    }
    return out;
}

}  // namespace

// The index's own answers, whichever of its grid and its tree holds a box: small boxes, long
// ones across many cells, points, empty and not finite boxes, a crowd of copies in one place
// and a cluster far from the rest (the grid too crowded, all in the tree), and as few boxes as
// the index reads in a row.
TEST(DieCheckIndex, EveryBoxNearAPlaceWhereverTheIndexKeepsIt) {
    std::mt19937 rng(8406);
    auto real = [&](double lo, double hi) {
        return std::uniform_real_distribution<double>(lo, hi)(rng);
    };
    auto box = [](double x0, double y0, double x1, double y1) {
        doc::DieBounds b;
        b.Add(x0, y0);
        b.Add(x1, y1);
        return b;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Layout 3: as few boxes as the index reads in a row.
    for (int layout = 0; layout < 4; ++layout) {
        std::vector<doc::DieBounds> boxes;
        const int count = layout == 3 ? static_cast<int>(doc::diecheck::kFewBoxes) - 3 : 3000;
        for (int k = 0; k < count; ++k) {
            const double x = real(0, 500), y = real(0, 500);
            switch (k % 10) {
                case 0:  // long, across many cells
                    boxes.push_back(box(x, y, x + real(50, 400), y + real(0, 3)));
                    break;
                case 1:  // a point
                    boxes.push_back(box(x, y, x, y));
                    break;
                default: {
                    const double w = real(0, 20);
                    boxes.push_back(box(x, y, x + w, y + real(0, w)));
                }
            }
        }
        boxes.push_back(doc::DieBounds{});           // empty
        boxes.push_back({std::nan(""), 0, 10, 10});  // not a number
        boxes.push_back({-inf, 100, inf, 101});      // infinitely long
        if (layout == 1 || layout == 2)              // a crowd of copies of one box
            for (int k = 0; k < 4000; ++k) boxes.push_back(box(250, 250, 255, 252));
        if (layout == 2)  // a cluster far from the rest
            for (int k = 0; k < 500; ++k)
                boxes.push_back(box(1e6 + real(0, 1), 1e6 + real(0, 1), 1e6 + 1, 1e6 + 1));
        const double pad = 0.01;
        const doc::diecheck::BoxIndex index(boxes, pad);
        std::vector<std::size_t> found;
        for (int q = 0; q < 600; ++q) {
            const double x = real(-20, 520), y = real(-20, 520), w = real(0, q % 7 == 0 ? 300 : 15);
            const doc::DieBounds b = q % 50 == 0 ? box(1e6, 1e6, 1e6 + 0.5, 1e6 + 0.5)
                                                 : box(x, y, x + w, y + real(0, 15));
            index.Near(b, found);
            ASSERT_EQ(found, EveryBoxNear(boxes, pad, b)) << "layout " << layout << " query " << q;
        }
        // Along rays, from an index built for them and from one built for the boxes near a place.
        const doc::diecheck::BoxIndex rays(boxes, pad, doc::diecheck::Asked::AlongRays);
        constexpr double kDirections[][2] = {{1, 0},  {0, 1},     {-1, 0},
                                             {0, -1}, {0.6, 0.8}, {-0.28, 0.96}};
        for (int q = 0; q < 120; ++q) {
            const doc::diecheck::Pt p{real(-20, 520), real(-20, 520)};
            const auto& d = kDirections[q % std::size(kDirections)];
            const std::vector<std::size_t> every = EveryBoxAlongRay(boxes, pad, p, d[0], d[1]);
            auto placed = [&](std::vector<std::size_t> v) {
                std::erase_if(v, [&](std::size_t i) {
                    const doc::DieBounds& b = boxes[i];
                    return std::isnan(b.minX + b.minY + b.maxX + b.maxY);
                });
                return v;
            };
            rays.AlongRay(p, d[0], d[1], found);
            ASSERT_EQ(placed(found), every) << "layout " << layout << " ray " << q;
            index.AlongRay(p, d[0], d[1], found);
            ASSERT_EQ(placed(found), every)
                << "layout " << layout << " ray " << q << ", index of places";
        }
        // Boxes found at their own place, and near a box of no place, none.
        index.Near(boxes[5], found);
        EXPECT_TRUE(std::binary_search(found.begin(), found.end(), std::size_t{5}));
        index.Near(doc::DieBounds{}, found);
        EXPECT_EQ(found, EveryBoxNear(boxes, pad, doc::DieBounds{}));
    }
}
