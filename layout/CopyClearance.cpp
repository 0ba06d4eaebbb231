/*
 * Measures the gap between placed copies of a sample. The constructor flattens the sample's die
 * lines and arcs into straight pieces with a box around them. Distance turns and moves those
 * pieces to two placements, drops the ones too far off to matter, sorts one copy's pieces into a
 * grid and compares the other's with the cells nearby. NearestTwoCopies runs it over the pairs of
 * a plan, handing on the least distance so far as the next reach, so later pairs are dismissed
 * sooner.
 */
#include "layout/CopyClearance.h"

#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Records.h"

namespace layout {

namespace {

constexpr double kPi = 3.141592653589793;

// The point (x, y) of a sample placed by p (its quarter turn, then its place).
void Turn(const Placement& p, double& x, double& y) {
    // Both inputs are saved because x is overwritten before y is worked out. With a turn of 90 at
    // (10, 20), the point (2, 1) lands on (9, 22).
    const double X = x, Y = y;
    switch (p.rotation) {
        case 90:
            x = p.x - Y, y = p.y + X;
            break;
        case 180:
            x = p.x - X, y = p.y - Y;
            break;
        case 270:
            x = p.x + Y, y = p.y - X;
            break;
        default:
            x = p.x + X, y = p.y + Y;
            break;
    }
}

double PointToSegment(double px, double py, double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1, dy = y2 - y1, len2 = dx * dx + dy * dy;
    // A piece of zero length has no direction, so u stays 0 and the distance is taken to its
    // single point. The clamp keeps the nearest point between the ends.
    double u = len2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / len2 : 0;
    u = std::clamp(u, 0.0, 1.0);
    return std::hypot(px - (x1 + u * dx), py - (y1 + u * dy));
}

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Whether two segments cross or touch.
bool Meet(double ax, double ay, double bx, double by, double cx, double cy, double dx, double dy) {
    const double d1 = Cross(bx - ax, by - ay, cx - ax, cy - ay);
    const double d2 = Cross(bx - ax, by - ay, dx - ax, dy - ay);
    const double d3 = Cross(dx - cx, dy - cy, ax - cx, ay - cy);
    const double d4 = Cross(dx - cx, dy - cy, bx - cx, by - cy);
    // The signs are strict: each segment must have its ends on opposite sides of the other. A mere
    // touch gives a zero product and false, and Distance then finds it as a distance of about 0.
    return ((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0));
}

}  // namespace

SampleRules::SampleRules(const doc::CVeltranoDoc& d, int sampleLayer) {
    const doc::DieShape shape = doc::ReadDieShape(d, sampleLayer);
    auto add = [&](double x1, double y1, double x2, double y2) {
        pieces_.push_back({x1, y1, x2, y2});
        box_.Widen({std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)});
    };
    // The box starts inside out, so the first piece added sets all four sides.
    box_ = {1e300, 1e300, -1e300, -1e300};
    for (const doc::DieLine& l : shape.lines)
        if (doc::IsDieKind(l.kind) && std::isfinite(l.x1 + l.y1 + l.x2 + l.y2))
            add(l.x1, l.y1, l.x2, l.y2);
    for (const doc::DieArc& a : shape.arcs) {
        if (!doc::IsDieKind(a.kind) || !(a.r > 0) || !std::isfinite(a.cx + a.cy + a.r)) continue;
        const double sweep = doc::ArcSweep(a.start, a.end) * kPi / 180;
        // Chords no deeper than kChordDepth: each spans at most 2 acos(1 - depth / r).
        const double span = 2 * std::acos(std::max(-1.0, 1 - kChordDepth / a.r));
        // At radius 10 the span is about 0.02 radians, so a full circle takes 315 chords. The
        // clamp gives even a zero sweep one chord and bounds the pieces a huge arc can make.
        const int n = std::clamp(static_cast<int>(std::ceil(sweep / span)), 1, 4096);
        const double a0 = a.start * kPi / 180;
        double x = a.cx + a.r * std::cos(a0), y = a.cy + a.r * std::sin(a0);
        for (int i = 1; i <= n; ++i) {
            const double t = a0 + sweep * i / n;
            const double nx = a.cx + a.r * std::cos(t), ny = a.cy + a.r * std::sin(t);
            add(x, y, nx, ny);
            // Each chord starts at the very point where the last one ended, so the chain has no
            // gaps.
            x = nx, y = ny;
        }
    }
}

std::vector<double> SampleRules::Key() const {
    std::vector<double> key;
    key.reserve(pieces_.size() * 4);
    for (const Piece& p : pieces_) key.insert(key.end(), {p.x1, p.y1, p.x2, p.y2});
    return key;
}

void SampleRules::Placed(const Placement& p, const doc::LayerExtents& near,
                         std::vector<Piece>& out) const {
    out.clear();
    // The piece is taken by value because Turn rewrites its ends in place, and pieces_ must stay
    // in sample coordinates.
    for (Piece q : pieces_) {
        Turn(p, q.x1, q.y1);
        Turn(p, q.x2, q.y2);
        if (std::max(q.x1, q.x2) < near.minX || std::min(q.x1, q.x2) > near.maxX ||
            std::max(q.y1, q.y2) < near.minY || std::min(q.y1, q.y2) > near.maxY)
            continue;
        out.push_back(q);
    }
}

double SampleRules::Distance(const Placement& a, const Placement& b, double reach) const {
    if (pieces_.empty()) return reach;
    const doc::LayerExtents boxA = PlacedBox(box_, a), boxB = PlacedBox(box_, b);
    // The largest of the four signed gaps between the boxes, negative when they overlap. It never
    // exceeds the true distance: boxes 3 apart across and 4 apart down give 4, while their corners
    // are 5 apart.
    const double apart = std::max({boxA.minX - boxB.maxX, boxB.minX - boxA.maxX,
                                   boxA.minY - boxB.maxY, boxB.minY - boxA.maxY});
    if (apart >= reach) return reach;
    auto grown = [reach](doc::LayerExtents e) {
        return doc::LayerExtents{e.minX - reach, e.minY - reach, e.maxX + reach, e.maxY + reach};
    };
    // The buffers keep their memory between calls, and one set per thread lets several threads
    // measure at once.
    thread_local std::vector<Piece> pa, pb;
    Placed(a, grown(boxB), pa);
    Placed(b, grown(boxA), pb);
    if (pa.empty() || pb.empty()) return reach;
    // The pieces of b in cells of a grid over their box, each in every cell its box covers.
    doc::LayerExtents over;
    for (const Piece& q : pb)
        over.Widen({std::min(q.x1, q.x2), std::min(q.y1, q.y2), std::max(q.x1, q.x2),
                    std::max(q.y1, q.y2)});
    // The cell is at least reach wide, and wide enough for at most 64 cells each way. A box of 320
    // by 100 with reach 3 gets cells of 5, so 64 by 20. The floor of 1e-3 keeps the divisor above
    // zero.
    const double cell =
        std::max({reach, (over.maxX - over.minX) / 64, (over.maxY - over.minY) / 64, 1e-3});
    const int nx = std::max(1, static_cast<int>(std::ceil((over.maxX - over.minX) / cell)));
    const int ny = std::max(1, static_cast<int>(std::ceil((over.maxY - over.minY) / cell)));
    auto column = [&](double x) {
        // The clamp puts a point on the far edge into the last cell, and lets searches that run
        // past the box end at its border cells.
        return std::clamp(static_cast<int>(std::floor((x - over.minX) / cell)), 0, nx - 1);
    };
    auto row = [&](double y) {
        return std::clamp(static_cast<int>(std::floor((y - over.minY) / cell)), 0, ny - 1);
    };
    thread_local std::vector<int> start, fill, items;
    start.assign(static_cast<std::size_t>(nx * ny + 1), 0);
    // The first pass counts entries per cell, the second files them. Counts of 2, 0 and 3 become
    // starts 0, 2, 2, 5, so cell c owns items from start[c] up to start[c + 1]. Filling advances a
    // copy, which leaves start intact for the search.
    for (int pass = 0; pass < 2; ++pass) {
        if (pass == 1) {
            for (std::size_t c = 1; c < start.size(); ++c) start[c] += start[c - 1];
            items.assign(static_cast<std::size_t>(start.back()), 0);
            fill = start;
        }
        for (std::size_t k = 0; k < pb.size(); ++k) {
            const Piece& q = pb[k];
            for (int cy = row(std::min(q.y1, q.y2)); cy <= row(std::max(q.y1, q.y2)); ++cy)
                for (int cx = column(std::min(q.x1, q.x2)); cx <= column(std::max(q.x1, q.x2));
                     ++cx) {
                    const auto c = static_cast<std::size_t>(cy * nx + cx);
                    if (pass == 0)
                        ++start[c + 1];
                    else
                        items[static_cast<std::size_t>(fill[c]++)] = static_cast<int>(k);
                }
        }
    }
    double best = reach;
    for (const Piece& p : pa) {
        const double pminX = std::min(p.x1, p.x2), pmaxX = std::max(p.x1, p.x2);
        const double pminY = std::min(p.y1, p.y2), pmaxY = std::max(p.y1, p.y2);
        if (pmaxX < over.minX - best || pminX > over.maxX + best || pmaxY < over.minY - best ||
            pminY > over.maxY + best)
            continue;
        // The window shrinks as best falls. A piece lying in several cells may be measured more
        // than once, which cannot change the minimum.
        for (int cy = row(pminY - best); cy <= row(pmaxY + best); ++cy)
            for (int cx = column(pminX - best); cx <= column(pmaxX + best); ++cx) {
                const auto c = static_cast<std::size_t>(cy * nx + cx);
                for (int k = start[c]; k < start[c + 1]; ++k) {
                    const Piece& q =
                        pb[static_cast<std::size_t>(items[static_cast<std::size_t>(k)])];
                    // Pieces whose boxes lie further apart than the best found cannot come
                    // nearer.
                    if (std::min(q.x1, q.x2) - pmaxX >= best ||
                        pminX - std::max(q.x1, q.x2) >= best ||
                        std::min(q.y1, q.y2) - pmaxY >= best ||
                        pminY - std::max(q.y1, q.y2) >= best)
                        continue;
                    // Crossing has to be tested first, because the ends of two crossing pieces can
                    // lie well away from each other.
                    if (Meet(p.x1, p.y1, p.x2, p.y2, q.x1, q.y1, q.x2, q.y2)) return -1;
                    // For pieces that do not cross, the least distance is reached at an end of one
                    // of them, so four end checks are enough.
                    best = std::min({best, PointToSegment(p.x1, p.y1, q.x1, q.y1, q.x2, q.y2),
                                     PointToSegment(p.x2, p.y2, q.x1, q.y1, q.x2, q.y2),
                                     PointToSegment(q.x1, q.y1, p.x1, p.y1, p.x2, p.y2),
                                     PointToSegment(q.x2, q.y2, p.x1, p.y1, p.x2, p.y2)});
                }
            }
    }
    return best;
}

NearestCopies NearestTwoCopies(const SampleRules& rules, const std::vector<Placement>& plan,
                               double reach) {
    // The indexes stay at -1 when no pair comes nearer than reach, as with a plan of fewer than
    // two copies.
    NearestCopies out{reach};
    for (std::size_t i = 0; i < plan.size(); ++i)
        for (std::size_t j = i + 1; j < plan.size(); ++j) {
            const double d = rules.Distance(plan[i], plan[j], out.distance);
            // The strict test keeps the first of several equally near pairs.
            if (d < out.distance) {
                out = {d, static_cast<int>(i), static_cast<int>(j)};
                // No result is lower than -1, so the search ends at the first crossing pair.
                if (d < 0) return out;
            }
        }
    return out;
}

}  // namespace layout
