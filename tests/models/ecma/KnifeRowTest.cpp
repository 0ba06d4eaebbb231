#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "doc/Records.h"
#include "models/ecma/KnifeRow.h"
#include "tests/testmain/Sampling.h"

namespace {

constexpr double kPi = 3.141592653589793;

// The row at one height found the plain way: every line's crossing, and each arc's two
// circle points at that height (from the square root, their directions from atan2) where they
// lie on the arc, an arc's own ends always; the widest over the ends' and turning points'
// heights and a dense scan of every 0.05 mm between them, finer where it is widest.
double ScannedRow(const std::vector<doc::CLinia>& lines, const std::vector<doc::CLuk>& arcs) {
    auto sweepTo = [](const doc::CLuk& a, double radians) {
        double t = std::fmod(radians * 180.0 / kPi - a.startAngle, 360.0);
        if (t < 0.0) t += 360.0;
        double sweep = std::fmod(a.endAngle - a.startAngle, 360.0);
        if (sweep <= 0.0) sweep += 360.0;
        return t <= sweep + 1e-9 || t >= 360.0 - 1e-9;
    };
    auto point = [](const doc::CLuk& a, double degrees) {
        return doc::CPunkt{a.cx + a.radius * std::cos(degrees * kPi / 180.0),
                           a.cy + a.radius * std::sin(degrees * kPi / 180.0)};
    };
    std::vector<double> levels;
    for (const doc::CLinia& l : lines) levels.insert(levels.end(), {l.y1, l.y2});
    for (const doc::CLuk& a : arcs) {
        levels.insert(levels.end(), {point(a, a.startAngle).y, point(a, a.endAngle).y});
        for (const double d : {90.0, 270.0})
            if (sweepTo(a, d * kPi / 180.0)) levels.push_back(point(a, d).y);
    }
    if (levels.empty()) return 0.0;
    const auto rowAt = [&](double y) {
        double left = 1e300, right = -1e300;
        auto take = [&](double x) {
            left = std::min(left, x);
            right = std::max(right, x);
        };
        for (const doc::CLinia& l : lines) {
            if (y < std::min(l.y1, l.y2) || y > std::max(l.y1, l.y2)) continue;
            if (l.y1 == l.y2) {
                take(l.x1);
                take(l.x2);
            } else {
                take(l.x1 + (l.x2 - l.x1) * (y - l.y1) / (l.y2 - l.y1));
            }
        }
        for (const doc::CLuk& a : arcs) {
            for (const double end : {a.startAngle, a.endAngle}) {
                const doc::CPunkt p = point(a, end);
                if (std::abs(p.y - y) <= 1e-9) take(p.x);
            }
            const double dy = y - a.cy;
            if (std::abs(dy) > a.radius) continue;
            const double w = std::sqrt(a.radius * a.radius - dy * dy);
            if (sweepTo(a, std::atan2(dy, w))) take(a.cx + w);
            if (sweepTo(a, std::atan2(dy, -w))) take(a.cx - w);
        }
        return right > left ? right - left : 0.0;
    };
    const auto [lo, hi] = std::minmax_element(levels.begin(), levels.end());
    constexpr double kStep = 0.05;
    for (double y = *lo, top = *hi; y < top; y += kStep) levels.push_back(y);
    std::sort(levels.begin(), levels.end());
    std::vector<double> rows;
    double widest = 0.0;
    for (const double y : levels) widest = std::max(widest, rows.emplace_back(rowAt(y)));
    // Near an arc's top the row bends sharply: around every peak close to the widest the scan
    // looks again a hundred times as densely.
    for (std::size_t i = 0, n = levels.size(); i < n; ++i)
        if (const double below = i == 0 ? 0.0 : rows[i - 1], above = i + 1 == n ? 0.0 : rows[i + 1];
            rows[i] > widest - 0.02 && rows[i] >= below && rows[i] >= above &&
            (rows[i] > below || rows[i] > above))
            for (double y = levels[i] - kStep; y < levels[i] + kStep; y += kStep / 100)
                widest = std::max(widest, rowAt(y));
    return widest;
}

}  // namespace

// Random sets of lines and arcs, some joined end to end as outlines are, some arcs whole
// circles: the exact row is never narrower than a row the scan measures, and never wider than
// the scan's widest by more than the scan's step can miss at a smooth top. A sanitized run
// takes the first of the sets, its sweep share.
TEST(KnifeRow, WidestRowOfRandomLinesAndArcsAsADenseScanFindsIt) {
    std::uint64_t seed = 75;
    auto pick = [&](double lo, double hi) {
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        return lo + (hi - lo) * static_cast<double>(seed >> 11) / 9007199254740992.0;
    };
    int narrower = 0;
    for (int set = 0, sets = testsample::Count(1000); set < sets; ++set) {
        std::vector<doc::CLinia> lines;
        std::vector<doc::CLuk> arcs;
        const int lineCount = static_cast<int>(pick(0, 5)),
                  arcCount = 1 + static_cast<int>(pick(0, 4));
        for (int i = 0; i < arcCount; ++i) {
            const double start = pick(0, 4) < 1 ? 0.0 : pick(-90, 360);
            const double end = pick(0, 8) < 1 ? start + 360.0 : start + pick(5, 350);
            arcs.emplace_back(doc::kind::Knife, pick(0, 300), pick(0, 200), pick(5, 80), start,
                              end);
        }
        for (int i = 0; i < lineCount; ++i) {
            double x1 = pick(0, 300), y1 = pick(0, 200);
            // Half the lines start where an arc ends.
            if (pick(0, 2) < 1) {
                const doc::CLuk& a = arcs[static_cast<std::size_t>(pick(0, arcCount))];
                const double at = pick(0, 2) < 1 ? a.startAngle : a.endAngle;
                x1 = a.cx + a.radius * std::cos(at * kPi / 180.0);
                y1 = a.cy + a.radius * std::sin(at * kPi / 180.0);
            }
            lines.emplace_back(doc::kind::Knife, x1, y1, pick(0, 300), pick(0, 200));
        }
        const double scanned = ScannedRow(lines, arcs);
        const double found = models::ecma::WidestRow(lines, arcs);
        SCOPED_TRACE(testing::Message() << "set " << set);
        EXPECT_GE(found, scanned - 1e-9);
        EXPECT_LE(found, scanned + 1e-3);
        narrower += found < scanned - 1e-9;
    }
    EXPECT_EQ(narrower, 0);
}

// At an arc's start the angle recomputed from the height's sine falls a hair below the start
// angle: the arc still meets its own start point. Here the chord from that point across the
// arc, 14.461 wide at the height 138.405, is the widest row; the line ends lower.
TEST(KnifeRow, AnArcMeetsItsOwnStartPoint) {
    const std::vector<doc::CLinia> lines{
        doc::CLinia(doc::kind::Knife, 113.6405, 116.8342, 235.9312, 83.1775)};
    const std::vector<doc::CLuk> arcs{
        doc::CLuk(doc::kind::Knife, 248.4383, 108.0415, 31.2130, 76.6055, 116.4524)};
    EXPECT_NEAR(models::ecma::WidestRow(lines, arcs), ScannedRow(lines, arcs), 1e-6);
    EXPECT_NEAR(models::ecma::WidestRow(lines, arcs), 14.461, 5e-4);
    const double y = 108.0415 + 31.2130 * std::sin(76.6055 * kPi / 180.0);
    EXPECT_NEAR(y, 138.405, 5e-4);
}
