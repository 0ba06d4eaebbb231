// A panel's board as a closed solid: its outline and holes triangulated by ear clipping, each
// hole joined to the outline by a bridge first, so that one ring is clipped.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fold/Fold.h"

namespace fold {
namespace {

double Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

double RingArea(const std::vector<Vec2>& ring) {
    double a = 0;
    for (std::size_t i = 0, n = ring.size(); i < n; ++i)
        a += ring[i].x * ring[(i + 1) % n].y - ring[(i + 1) % n].x * ring[i].y;
    return a / 2;
}

// A ring without repeated points (nor the closing one) nor points that turn it by nothing
// (a point on the straight run between its neighbours within a hair, a spike out and back),
// turned as wanted; empty when it encloses nothing. What is dropped is below anything a board
// shows, and a solid's facets stay clear of slivers that a file's floats would turn to no area
// or wind the wrong way.
std::vector<Vec2> CleanRing(const std::vector<Vec2>& ring, bool counterClockwise) {
    constexpr double kHair = 1e-4;  // mm
    std::vector<Vec2> out;
    for (const Vec2& p : ring)
        if (std::isfinite(p.x) && std::isfinite(p.y)) out.push_back(p);
    for (bool dropped = true; dropped && out.size() >= 3;) {
        dropped = false;
        std::vector<Vec2> kept;
        kept.reserve(out.size());
        const std::size_t n = out.size();
        for (std::size_t i = 0; i < n; ++i) {
            const Vec2 a = kept.empty() ? out[n - 1] : kept.back();
            const Vec2 b = out[i], c = out[(i + 1) % n];
            const double ab = std::hypot(b.x - a.x, b.y - a.y);
            const double ac = std::hypot(c.x - a.x, c.y - a.y);
            const bool repeated = ab <= kHair;
            // Off the line a -> c by a hair: on its run, or a spike back along it.
            const bool straight = ac <= kHair || std::abs(Cross(a, c, b)) / ac <= kHair;
            if (repeated || straight) {
                dropped = true;
                continue;
            }
            kept.push_back(b);
        }
        out = std::move(kept);
    }
    if (out.size() < 3) return {};
    const double area = RingArea(out);
    if (area == 0 || !std::isfinite(area)) return {};
    if ((area > 0) != counterClockwise) std::reverse(out.begin(), out.end());
    return out;
}

// The ring being clipped, a doubly linked list over the points (a bridge visits two points
// twice, so a node is not a point).
struct Ring {
    const std::vector<Vec2>& pts;
    std::vector<int> point, prev, next;
    explicit Ring(const std::vector<Vec2>& p) : pts(p) {}
    int Add(int pointIndex, int after) {
        const int n = static_cast<int>(point.size());
        point.push_back(pointIndex);
        if (after < 0) {
            prev.push_back(n);
            next.push_back(n);
        } else {
            prev.push_back(after);
            next.push_back(next[static_cast<std::size_t>(after)]);
            prev[static_cast<std::size_t>(next[static_cast<std::size_t>(after)])] = n;
            next[static_cast<std::size_t>(after)] = n;
        }
        return n;
    }
    Vec2 At(int node) const {
        return pts[static_cast<std::size_t>(point[static_cast<std::size_t>(node)])];
    }
    void Remove(int node) {
        const auto k = static_cast<std::size_t>(node);
        next[static_cast<std::size_t>(prev[k])] = next[k];
        prev[static_cast<std::size_t>(next[k])] = prev[k];
    }
};

// Joins the hole whose points are [from, to) into the ring at start: from the hole's
// rightmost point a bridge goes right to the nearest point of the ring it can see.
void Bridge(Ring& ring, int start, int from, int to) {
    const auto& pts = ring.pts;
    int m = from;
    for (int i = from; i < to; ++i)
        if (pts[static_cast<std::size_t>(i)].x > pts[static_cast<std::size_t>(m)].x) m = i;
    const Vec2 mp = pts[static_cast<std::size_t>(m)];

    // The nearest edge a ray from m to the right crosses, going up (the board lies left of
    // every edge of the ring, so the first one met from inside goes up).
    int best = -1;
    double bestX = std::numeric_limits<double>::infinity();
    int node = start;
    do {
        const Vec2 a = ring.At(node), b = ring.At(ring.next[static_cast<std::size_t>(node)]);
        if (a.y <= mp.y && mp.y <= b.y && b.y > a.y) {
            const double x = a.x + (mp.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x >= mp.x && x < bestX) {
                bestX = x;
                // The end of the edge that lies farther right (the hit itself when on an end).
                best = b.x > a.x || mp.y == b.y ? ring.next[static_cast<std::size_t>(node)] : node;
                if (mp.y == a.y) best = node;
            }
        }
        node = ring.next[static_cast<std::size_t>(node)];
    } while (node != start);
    if (best < 0) return;  // not inside the outline: left out

    // A point of the ring inside the triangle m, hit, candidate hides the candidate: of those,
    // the one at the smallest angle from the ray is seen.
    const Vec2 hit{bestX, mp.y};
    Vec2 cp = ring.At(best);
    if (cp.x != hit.x || cp.y != hit.y) {
        const bool up = cp.y > mp.y;
        const Vec2 t0 = mp, t1 = up ? hit : cp, t2 = up ? cp : hit;  // counter-clockwise
        double bestTan = std::numeric_limits<double>::infinity(), bestDist = bestTan;
        const int chosen = best;
        node = start;
        do {
            const Vec2 p = ring.At(node);
            if (node != chosen && Cross(t0, t1, p) >= 0 && Cross(t1, t2, p) >= 0 &&
                Cross(t2, t0, p) >= 0 && p.x > mp.x) {
                const double tan = std::abs(p.y - mp.y) / (p.x - mp.x);
                const double dist = std::hypot(p.x - mp.x, p.y - mp.y);
                const Vec2 pp = ring.At(ring.prev[static_cast<std::size_t>(node)]);
                const Vec2 pn = ring.At(ring.next[static_cast<std::size_t>(node)]);
                // Only a point where the bridge runs into the board (between its two edges).
                const bool convex = Cross(pp, p, pn) >= 0;
                const bool inside = convex ? Cross(pp, p, mp) >= 0 && Cross(p, pn, mp) >= 0
                                           : Cross(pp, p, mp) >= 0 || Cross(p, pn, mp) >= 0;
                if (inside && (tan < bestTan || (tan == bestTan && dist < bestDist))) {
                    bestTan = tan;
                    bestDist = dist;
                    best = node;
                }
            }
            node = ring.next[static_cast<std::size_t>(node)];
        } while (node != start);
        cp = ring.At(best);
    }

    // best -> m -> the hole round to m again -> best again -> on.
    int at = ring.Add(m, best);
    const int count = to - from;
    for (int k = 1; k <= count; ++k) at = ring.Add(from + (m - from + k) % count, at);
    ring.Add(ring.point[static_cast<std::size_t>(best)], at);
}

// Whether p lies in the triangle a, b, c (counter-clockwise) or on its edges, within a hair: a
// point of the ring the rounding leaves a hair outside the ear's new edge (a crease's end on
// the line of two corners) would be cut off from its edges, the faces and the walls no longer
// meeting there.
// The edges' lengths, |b - a|, |c - b| and |a - c|, are the ear's, worked out once for every
// point tested against it.
bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 p, const double (&lengths)[3]) {
    constexpr double kHair = 1e-7;  // mm
    auto on = [&](Vec2 u, Vec2 v, double length) { return Cross(u, v, p) >= -kHair * length; };
    return on(a, b, lengths[0]) && on(b, c, lengths[1]) && on(c, a, lengths[2]);
}
bool Same(Vec2 a, Vec2 b) {
    return a.x == b.x && a.y == b.y;
}

// Triangles (counter-clockwise) of the ring pts[0, outer) with the holes that follow it,
// each hole [holeStart[k], holeStart[k + 1]).
std::vector<std::uint32_t> Triangulate(const std::vector<Vec2>& pts, int outer,
                                       const std::vector<int>& holeStart) {
    std::vector<std::uint32_t> out;
    Ring ring(pts);
    int start = -1;
    for (int i = 0; i < outer; ++i) start = ring.Add(i, start);
    start = ring.next[static_cast<std::size_t>(start)];

    // Holes farthest right first, so that a later bridge may run to an earlier hole.
    std::vector<std::pair<int, int>> holes;
    for (std::size_t k = 0; k + 1 < holeStart.size(); ++k)
        holes.emplace_back(holeStart[k], holeStart[k + 1]);
    auto rightmost = [&](const std::pair<int, int>& h) {
        double x = -std::numeric_limits<double>::infinity();
        for (int i = h.first; i < h.second; ++i)
            x = std::max(x, pts[static_cast<std::size_t>(i)].x);
        return x;
    };
    std::stable_sort(holes.begin(), holes.end(),
                     [&](const auto& a, const auto& b) { return rightmost(a) > rightmost(b); });
    for (const auto& h : holes) Bridge(ring, start, h.first, h.second);

    int left = 0;
    for (int node = ring.next[static_cast<std::size_t>(start)];;
         node = ring.next[static_cast<std::size_t>(node)]) {
        ++left;
        if (node == start) break;
    }

    int node = start, stuck = 0;
    while (left > 3) {
        const int a = ring.prev[static_cast<std::size_t>(node)];
        const int c = ring.next[static_cast<std::size_t>(node)];
        const Vec2 pa = ring.At(a), pb = ring.At(node), pc = ring.At(c);
        const double turn = Cross(pa, pb, pc);
        const double scale =
            std::hypot(pb.x - pa.x, pb.y - pa.y) * std::hypot(pc.x - pb.x, pc.y - pb.y);
        bool clip = false, emit = true;
        const bool flat = std::abs(turn) <= 1e-12 * scale;
        if (flat && (pb.x - pa.x) * (pc.x - pb.x) + (pb.y - pa.y) * (pc.y - pb.y) <= 0) {
            // A spike, out and back on one line: no board. (A point on a straight run stays,
            // so that the faces meet the walls edge to edge; a neighbour's ear takes it.)
            clip = true;
            emit = false;
        } else if ((turn > 0 && !flat) || stuck > 2 * left) {
            clip = true;
            if (stuck <= 2 * left) {
                const double lengths[3] = {std::hypot(pb.x - pa.x, pb.y - pa.y),
                                           std::hypot(pc.x - pb.x, pc.y - pb.y),
                                           std::hypot(pa.x - pc.x, pa.y - pc.y)};
                for (int k = ring.next[static_cast<std::size_t>(c)]; k != a;
                     k = ring.next[static_cast<std::size_t>(k)]) {
                    const Vec2 p = ring.At(k);
                    if (Same(p, pa) || Same(p, pb) || Same(p, pc)) continue;
                    if (InTriangle(pa, pb, pc, p, lengths)) {
                        clip = false;
                        break;
                    }
                }
            } else {
                emit = turn > 0 && !flat;  // rounding left no ear: cut the knot, keep the board
            }
        }
        if (clip) {
            if (emit) {
                out.push_back(static_cast<std::uint32_t>(ring.point[static_cast<std::size_t>(a)]));
                out.push_back(
                    static_cast<std::uint32_t>(ring.point[static_cast<std::size_t>(node)]));
                out.push_back(static_cast<std::uint32_t>(ring.point[static_cast<std::size_t>(c)]));
            }
            ring.Remove(node);
            --left;
            node = c;
            stuck = 0;
        } else {
            node = c;
            ++stuck;
        }
    }
    if (left == 3) {
        const int a = ring.prev[static_cast<std::size_t>(node)];
        const int c = ring.next[static_cast<std::size_t>(node)];
        if (Cross(ring.At(a), ring.At(node), ring.At(c)) > 0) {
            out.push_back(static_cast<std::uint32_t>(ring.point[static_cast<std::size_t>(a)]));
            out.push_back(static_cast<std::uint32_t>(ring.point[static_cast<std::size_t>(node)]));
            out.push_back(static_cast<std::uint32_t>(ring.point[static_cast<std::size_t>(c)]));
        }
    }
    return out;
}

}  // namespace

PanelSolid BuildPanelSolid(const Panel& panel, double thickness) {
    PanelSolid solid;
    std::vector<Vec2> pts = CleanRing(panel.outline, true);
    if (pts.empty()) return solid;
    const int outer = static_cast<int>(pts.size());
    std::vector<int> holeStart{outer};
    for (const auto& hole : panel.holes) {
        std::vector<Vec2> ring = CleanRing(hole, false);
        if (ring.empty()) continue;
        pts.insert(pts.end(), ring.begin(), ring.end());
        holeStart.push_back(static_cast<int>(pts.size()));
    }
    const std::vector<std::uint32_t> faces = Triangulate(pts, outer, holeStart);

    const double z = -thickness;
    const auto n = static_cast<std::uint32_t>(pts.size());
    for (const Vec2& p : pts) {
        solid.positions.push_back({p.x, p.y, 0});
        solid.normals.push_back({0, 0, 1});
    }
    for (const Vec2& p : pts) {
        solid.positions.push_back({p.x, p.y, z});
        solid.normals.push_back({0, 0, -1});
    }
    solid.inside = faces;
    for (std::size_t i = 0; i + 2 < faces.size(); i += 3) {
        solid.outside.push_back(faces[i] + n);
        solid.outside.push_back(faces[i + 2] + n);
        solid.outside.push_back(faces[i + 1] + n);
    }

    // The walls: each ring's edge a quad facing away from the board, to its right.
    std::vector<int> rings{0};
    rings.insert(rings.end(), holeStart.begin(), holeStart.end());
    for (std::size_t r = 0; r + 1 < rings.size(); ++r) {
        const int from = rings[r], to = rings[r + 1];
        for (int i = from; i < to; ++i) {
            const Vec2 u = pts[static_cast<std::size_t>(i)];
            const Vec2 v = pts[static_cast<std::size_t>(i + 1 < to ? i + 1 : from)];
            const double len = std::hypot(v.x - u.x, v.y - u.y);
            const Vec3 normal{(v.y - u.y) / len, -(v.x - u.x) / len, 0};
            const auto k = static_cast<std::uint32_t>(solid.positions.size());
            for (Vec3 corner :
                 {Vec3{u.x, u.y, 0}, Vec3{u.x, u.y, z}, Vec3{v.x, v.y, z}, Vec3{v.x, v.y, 0}}) {
                solid.positions.push_back(corner);
                solid.normals.push_back(normal);
            }
            for (std::uint32_t j : {0u, 1u, 2u, 0u, 2u, 3u}) solid.edge.push_back(k + j);
        }
    }
    return solid;
}

}  // namespace fold
