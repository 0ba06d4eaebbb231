#include "models/ecma/KnifeRow.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Points.h"

namespace models::ecma {

namespace {

// Whether the direction at that angle (degrees) lies on the arc, which runs counter-clockwise
// from its start to its end angle. An angle worked out again from a point's height falls a
// hair to either side of an end: the slack is on both.
bool OnArc(const doc::CLuk& a, double angle) {
    auto turn = [](double x) {
        x = std::fmod(x, 360.0);
        return x < 0.0 ? x + 360.0 : x;
    };
    const double sweep = turn(a.endAngle - a.startAngle), along = turn(angle - a.startAngle);
    return along <= (sweep == 0.0 ? 360.0 : sweep) + 1e-9 || along >= 360.0 - 1e-9;
}

// The arc's point at that angle (degrees), whose height the levels take.
doc::CPunkt PointAt(const doc::CLuk& a, double angle) {
    return {a.cx + a.radius * std::cos(angle * doc::kPi / 180.0),
            a.cy + a.radius * std::sin(angle * doc::kPi / 180.0)};
}

// How far from an arc's height the rounding of its levels may put them.
double Spare(const doc::CLuk& a) {
    return 1e-9 * (std::abs(a.cy) + std::abs(a.radius));
}

// The leftmost and rightmost x met at one height.
struct Row {
    double lo = 1e300, hi = -1e300;
    void Take(double x) {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
};

// Where the line meets the height y, both ends of a level line.
void Meet(const doc::CLinia& l, double y, Row& row) {
    if (y < std::min(l.y1, l.y2) || y > std::max(l.y1, l.y2)) return;
    if (l.y1 == l.y2) {
        row.Take(l.x1);
        row.Take(l.x2);
    } else {
        row.Take(l.x1 + (l.x2 - l.x1) * (y - l.y1) / (l.y2 - l.y1));
    }
}

// Where the arc meets the height y: on its right half and on its left half, and its own ends
// at their heights (near the top or the bottom the angle from the sine is far less exact than
// the end's own point). A height a rounding above the top or below the bottom meets it there.
void Meet(const doc::CLuk& a, double y, Row& row) {
    const double spare = Spare(a);
    for (const double end : {a.startAngle, a.endAngle}) {
        const doc::CPunkt p = PointAt(a, end);
        if (std::abs(p.y - y) <= spare) row.Take(p.x);
    }
    const double v = std::clamp((y - a.cy) / a.radius, -1.0, 1.0);
    if (!(std::abs(y - a.cy) <= std::abs(a.radius) + spare)) return;
    const double angle = std::asin(v) * 180.0 / doc::kPi;
    if (OnArc(a, angle)) row.Take(a.cx + a.radius * std::cos(angle * doc::kPi / 180.0));
    if (OnArc(a, 180.0 - angle)) row.Take(a.cx - a.radius * std::cos(angle * doc::kPi / 180.0));
}

// The heights of the arc's points at directions whose sine is s, when such a point lies on
// the arc.
void AddSine(const doc::CLuk& a, double s, std::vector<double>& levels) {
    if (!(s >= -1.0 && s <= 1.0)) return;
    const double angle = std::asin(s) * 180.0 / doc::kPi;
    if (OnArc(a, angle) || OnArc(a, 180.0 - angle)) levels.push_back(a.cy + a.radius * s);
}

}  // namespace

// Between two heights at which an element starts, ends or turns (an arc's top, bottom, left
// or right point), each element's x is a line's straight run or one quarter of a circle. The
// row is the difference of the rightmost and the leftmost of them. Where two straight runs
// give it, it changes linearly, so the widest is at an end of the stretch; where the right or
// the left element changes, the row bends the other way (the rightmost x turns up, the
// leftmost down), so no widest row lies there either. What is left are smooth stretches in
// which the two elements' x changes at the same rate, which needs an arc: its tangent there
// parallels the other element's. Those heights are taken with the ends, and the row measured
// at every one of them.
double WidestRow(std::span<const doc::CLinia> lines, std::span<const doc::CLuk> arcs) {
    std::vector<double> levels;
    levels.reserve(2 * lines.size() + 8 * arcs.size());
    for (const doc::CLinia& l : lines) {
        levels.push_back(l.y1);
        levels.push_back(l.y2);
    }
    for (const doc::CLuk& a : arcs)
        for (const double angle : {a.startAngle, a.endAngle, 0.0, 90.0, 180.0, 270.0})
            if (OnArc(a, angle)) levels.push_back(PointAt(a, angle).y);
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const doc::CLuk& a = arcs[i];
        // Where the tangent parallels a sloping line: x changes by m for each unit of height
        // on the line and by -tan(angle) on the circle, so the sine is -+m / sqrt(1 + m^2).
        for (const doc::CLinia& l : lines) {
            if (l.y1 == l.y2 || std::max(l.y1, l.y2) < a.cy - a.radius ||
                std::min(l.y1, l.y2) > a.cy + a.radius)
                continue;
            const double m = (l.x2 - l.x1) / (l.y2 - l.y1), s = m / std::sqrt(1.0 + m * m);
            AddSine(a, s, levels);
            AddSine(a, -s, levels);
        }
        // Where it parallels another arc's at the same height: the same direction on both
        // circles, or opposite ones.
        for (std::size_t j = i + 1; j < arcs.size(); ++j) {
            const doc::CLuk& b = arcs[j];
            if (b.cy - b.radius > a.cy + a.radius || b.cy + b.radius < a.cy - a.radius) continue;
            if (a.radius != b.radius) AddSine(a, (b.cy - a.cy) / (a.radius - b.radius), levels);
            AddSine(a, (b.cy - a.cy) / (a.radius + b.radius), levels);
        }
    }
    if (levels.empty()) return 0.0;
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    // The elements by the lowest height they reach (an arc's circle, with a little to spare:
    // Meet decides), swept upwards through the heights.
    struct Reach {
        double low, high;
        std::size_t index;  // lines first, then arcs
    };
    std::vector<Reach> reaches;
    reaches.reserve(lines.size() + arcs.size());
    for (std::size_t i = 0; i < lines.size(); ++i)
        reaches.push_back(
            {std::min(lines[i].y1, lines[i].y2), std::max(lines[i].y1, lines[i].y2), i});
    for (std::size_t i = 0; i < arcs.size(); ++i) {
        const doc::CLuk& a = arcs[i];
        const double spare = Spare(a);
        reaches.push_back({a.cy - std::abs(a.radius) - spare, a.cy + std::abs(a.radius) + spare,
                           lines.size() + i});
    }
    std::sort(reaches.begin(), reaches.end(),
              [](const Reach& a, const Reach& b) { return a.low < b.low; });
    std::vector<Reach> active;
    std::size_t next = 0;
    double widest = 0.0;
    for (const double y : levels) {
        while (next < reaches.size() && reaches[next].low <= y) active.push_back(reaches[next++]);
        std::erase_if(active, [y](const Reach& r) { return r.high < y; });
        Row row;
        for (const Reach& r : active) {
            if (r.index < lines.size())
                Meet(lines[r.index], y, row);
            else
                Meet(arcs[r.index - lines.size()], y, row);
        }
        if (row.hi > row.lo) widest = std::max(widest, row.hi - row.lo);
    }
    return widest;
}

}  // namespace models::ecma
