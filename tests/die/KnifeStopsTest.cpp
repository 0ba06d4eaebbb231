// The waste knives' index against the plain search through every line and arc, on drawings
// made to meet knives at ends, along lines, at tangents and at the margin of a line's span.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

#include "die/Dieboard.h"
#include "die/KnifeStops.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Undo.h"

using namespace die;

namespace {

using Met = std::vector<std::pair<double, double>>;

// The crossings of a knife, sorted; of an arc's two the lower (left) one, or the upper (right).
Met Crossings(const KnifeStops& stops, const doc::CLinia& knife, bool lowFirst = true) {
    Met out;
    const bool vertical = knife.x1 == knife.x2;
    stops.Each(
        knife, [&](doc::CPunkt p) { out.emplace_back(p.x, p.y); },
        [vertical, lowFirst](doc::CPunkt a, doc::CPunkt b) {
            const double u = vertical ? a.y : a.x, v = vertical ? b.y : b.x;
            return lowFirst ? u <= v : u >= v;
        });
    std::sort(out.begin(), out.end());
    return out;
}

// Coordinates on a 5 mm grid, now and then a hair beside it, so that knives on the grid run
// through ends, along lines and past them by less than the crossing test's tolerance.
double Coordinate(std::mt19937& rng) {
    const double v = 5.0 * static_cast<int>(rng() % 41);
    switch (rng() % 8) {
        case 0:
            return v + 0.00000005;
        case 1:
            return v - 0.0000002;
        case 2:
            return v + std::uniform_real_distribution<double>(0, 5)(rng);
        default:
            return v;
    }
}

void Drawing(doc::CVeltranoDoc& d, std::mt19937& rng, int lines, int arcs) {
    for (int i = 0; i < lines; ++i) {
        const double x = Coordinate(rng), y = Coordinate(rng);
        switch (rng() % 4) {
            case 0:
                d.AddLine(1, x, y, Coordinate(rng), y);
                break;
            case 1:
                d.AddLine(1, x, y, x, Coordinate(rng));
                break;
            default:
                d.AddLine(static_cast<int>(rng() % 6), x, y, Coordinate(rng), Coordinate(rng));
        }
    }
    for (int i = 0; i < arcs; ++i) {
        const double start = 45.0 * static_cast<int>(rng() % 8);
        d.AddArc(1, Coordinate(rng), Coordinate(rng), 5.0 * static_cast<int>(1 + rng() % 8), start,
                 start + 45.0 * static_cast<int>(1 + rng() % 8));
    }
}

}  // namespace

TEST(KnifeStops, TheIndexMeetsWhatThePlainSearchMeets) {
    std::mt19937 rng(2024);
    long long compared = 0, met = 0;
    for (int drawing = 0; drawing < 300; ++drawing) {
        doc::PlainDocEnvironment env;
        doc::CVeltranoDoc d(env);
        d.m_nCurrentLayer = 2;
        Drawing(d, rng, 1 + static_cast<int>(rng() % 80), static_cast<int>(rng() % 12));
        const KnifeStops indexed(d, d.GetLineCount(), d.GetArcCount());
        const KnifeStops plain(d, d.GetLineCount(), d.GetArcCount(), false);
        for (int k = 0; k < 60; ++k) {
            const double at = Coordinate(rng), from = Coordinate(rng) - 30, to = Coordinate(rng);
            const doc::CLinia knife =
                k % 2 == 0 ? doc::CLinia(1, at, from, at, to) : doc::CLinia(1, from, at, to, at);
            if (knife.x1 == knife.x2 && knife.y1 == knife.y2) continue;
            for (bool lowFirst : {true, false}) {
                const Met want = Crossings(plain, knife, lowFirst);
                ASSERT_EQ(Crossings(indexed, knife, lowFirst), want)
                    << "drawing " << drawing << ", knife " << k << " at " << at;
                ++compared;
                met += static_cast<long long>(want.size());
            }
        }
    }
    EXPECT_GT(compared, 10000);
    EXPECT_GT(met, compared);  // the knives meet plenty
}

// A whole board's waste knives over many layouts end where the plain search ends them: the
// knives are drawn with the index (hundreds of them), and each is checked against the plain
// search's rule.
TEST(KnifeStops, WasteKnivesEndAtTheFirstLineThePlainSearchFinds) {
    std::mt19937 rng(99);
    for (int drawing = 0; drawing < 60; ++drawing) {
        doc::PlainDocEnvironment env;
        doc::CVeltranoDoc d(env);
        d.m_nCurrentLayer = 2;
        Drawing(d, rng, 20 + static_cast<int>(rng() % 200), static_cast<int>(rng() % 20));
        const int lines = d.GetLineCount(), arcs = d.GetArcCount();
        double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
        d.GetLayerExtents(xmin, xmax, ymin, ymax);
        doc::DieboardParams p;
        p.balancingKnives = 1;
        p.balancingTopMargin = drawing % 3 == 0 ? 0.0 : 10.0;
        // Knives close enough for the drawing to take the index.
        p.balancingBottomMargin = 1.0 + static_cast<double>(rng() % 5);
        p.balancingAmount = 1.0 + static_cast<double>(rng() % 5) / 2;
        p.holders = p.engravedDescription = 0;
        doc::CUndoStep step;
        ASSERT_TRUE(DrawRotaryDieboard(d, p, {}, step));
        const KnifeStops plain(d, lines, arcs, false);
        const double e = p.balancingTopMargin;
        int knives = 0;
        for (int i = lines; i < d.GetLineCount(); ++i) {
            const doc::CLinia& k = *d.GetLine(i);
            if (k.kind != doc::kind::Knife) continue;
            ++knives;
            // Its full length, from the end outside the layout box, and where the rule ends it.
            const bool vertical = k.x1 == k.x2;
            const bool fromLow = vertical ? k.y1 == ymin - e : k.x1 == xmin - e;
            const doc::CLinia full = vertical
                                         ? (fromLow ? doc::CLinia(1, k.x1, ymin - e, k.x1, ymax)
                                                    : doc::CLinia(1, k.x1, ymin, k.x1, ymax + e))
                                         : (fromLow ? doc::CLinia(1, xmin - e, k.y1, xmax, k.y1)
                                                    : doc::CLinia(1, xmin, k.y1, xmax + e, k.y1));
            double end = vertical ? (fromLow ? ymax : ymin) : (fromLow ? xmax : xmin);
            for (const auto& [x, y] : Crossings(plain, full, fromLow)) {
                const double v = vertical ? y : x;
                end = fromLow ? std::min(end, v) : std::max(end, v);
            }
            if (end == (vertical ? (fromLow ? ymax : ymin) : (fromLow ? xmax : xmin)))
                end = vertical ? (fromLow ? ymin : ymax) : (fromLow ? xmin : xmax);
            const double got = vertical ? (fromLow ? k.y2 : k.y1) : (fromLow ? k.x2 : k.x1);
            EXPECT_EQ(got, end) << "drawing " << drawing << ", line " << i;
            EXPECT_FALSE(k.x1 == k.x2 && k.y1 == k.y2);
        }
        EXPECT_GT(knives, 0);
    }
}
