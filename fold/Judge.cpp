// Where posed boards share space. Each panel's board is cut once into convex slabs (the outline
// itself where it is convex and has no holes, else its triangles merged while they stay
// convex); a folded box is judged by the boards' bounding boxes swept along x, then each two
// slabs by their separating axes: the least overlap over the faces' normals and the edges'
// cross products is how far one slab must move to leave the other.
#include "fold/Judge.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <numbers>
#include <optional>
#include <unordered_map>

#include "fold/CreaseSide.h"
#include "fold/HingeLines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace fold {
namespace {

double Cross2(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The ring without repeated points nor points on a straight run.
std::vector<Vec2> Clean(const std::vector<Vec2>& ring) {
    std::vector<Vec2> out;
    for (const Vec2& p : ring)
        if (out.empty() || std::hypot(p.x - out.back().x, p.y - out.back().y) > 1e-9)
            out.push_back(p);
    while (out.size() > 1 &&
           std::hypot(out.front().x - out.back().x, out.front().y - out.back().y) <= 1e-9)
        out.pop_back();
    bool dropped = true;
    while (dropped && out.size() > 3) {
        dropped = false;
        for (std::size_t i = 0; i < out.size() && out.size() > 3; ++i) {
            const std::size_t n = out.size();
            const Vec2 a = out[(i + n - 1) % n], b = out[i], c = out[(i + 1) % n];
            const double len = std::hypot(c.x - a.x, c.y - a.y);
            if (std::abs(Cross2(a, b, c)) <= 1e-9 * (1 + len * len)) {
                out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
                dropped = true;
                --i;
            }
        }
    }
    return out;
}

bool Convex(const std::vector<Vec2>& ring) {
    const std::size_t n = ring.size();
    if (n < 3) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % n], c = ring[(i + 2) % n];
        const double ab = std::hypot(b.x - a.x, b.y - a.y), bc = std::hypot(c.x - b.x, c.y - b.y);
        if (Cross2(a, b, c) < -1e-9 * (1 + ab * bc)) return false;
    }
    return true;
}

// The panel's board cut into convex pieces: its triangles merged two by two across a shared
// edge while the union stays convex.
std::vector<BoardJudge::Slab> SlabsOf(const Panel& panel) {
    std::vector<Vec2> outline = Clean(panel.outline);
    if (outline.size() < 3) return {};
    if (panel.holes.empty() && Convex(outline)) {
        std::vector<BoardJudge::Slab> whole(1);
        whole.front().ring = std::move(outline);
        return whole;
    }
    const PanelSolid solid = BuildPanelSolid(panel, 1);
    std::vector<std::vector<std::uint32_t>> polys;
    for (std::size_t i = 0; i + 2 < solid.inside.size(); i += 3)
        polys.push_back({solid.inside[i], solid.inside[i + 1], solid.inside[i + 2]});
    auto at = [&](std::uint32_t k) { return Vec2{solid.positions[k].x, solid.positions[k].y}; };
    auto convex = [&](const std::vector<std::uint32_t>& poly) {
        std::vector<Vec2> ring;
        for (std::uint32_t k : poly) ring.push_back(at(k));
        return Convex(ring);
    };
    // Each directed edge's polygon: a diagonal is an edge whose reverse another polygon has.
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::size_t> owner;
    for (std::size_t p = 0; p < polys.size(); ++p)
        for (std::size_t i = 0; i < polys[p].size(); ++i)
            owner[{polys[p][i], polys[p][(i + 1) % polys[p].size()]}] = p;
    std::vector<char> alive(polys.size(), 1);
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t p = 0; p < polys.size(); ++p) {
            if (!alive[p]) continue;
            for (std::size_t i = 0; i < polys[p].size(); ++i) {
                const std::vector<std::uint32_t>& P = polys[p];
                const std::uint32_t u = P[i], v = P[(i + 1) % P.size()];
                const auto across = owner.find({v, u});
                if (across == owner.end() || across->second == p || !alive[across->second])
                    continue;
                const std::size_t q = across->second;
                const std::vector<std::uint32_t>& Q = polys[q];
                std::size_t j = 0;
                while (j < Q.size() && !(Q[j] == v && Q[(j + 1) % Q.size()] == u)) ++j;
                if (j == Q.size()) continue;
                // P from v round to u, then Q's points past u up to v.
                std::vector<std::uint32_t> m;
                for (std::size_t k = 0; k < P.size(); ++k) m.push_back(P[(i + 1 + k) % P.size()]);
                for (std::size_t k = 2; k < Q.size(); ++k) m.push_back(Q[(j + k) % Q.size()]);
                if (!convex(m)) continue;
                owner.erase({u, v});
                owner.erase({v, u});
                for (std::size_t k = 0; k < m.size(); ++k) owner[{m[k], m[(k + 1) % m.size()]}] = p;
                polys[p] = std::move(m);
                alive[q] = 0;
                merged = true;
                i = static_cast<std::size_t>(-1);  // the merged polygon's edges afresh
            }
        }
    }
    std::size_t kept = 0;
    for (std::size_t p = 0; p < polys.size(); ++p)
        if (alive[p]) {
            if (kept != p) polys[kept] = std::move(polys[p]);
            ++kept;
        }
    polys.resize(kept);
    std::vector<BoardJudge::Slab> slabs;
    for (const auto& poly : polys) {
        BoardJudge::Slab s;
        for (std::uint32_t k : poly) s.ring.push_back(at(k));
        slabs.push_back(std::move(s));
    }
    return slabs;
}

// A line of a panel's flat frame that its board is judged beyond: the part of the board at least
// margin from it on the side given (+1 left of p -> q, -1 right).
struct Cut {
    Vec2 p, q;
    double side = 1, margin = 0;
    mutable double length = -1;  // |q - p|, once worked out (the cut clips many slabs)
    double Length() const {
        if (length < 0) length = std::hypot(q.x - p.x, q.y - p.y);
        return length;
    }
};

// The part of a convex ring beyond the cut; clipped says whether any of it was not.
std::vector<Vec2> ClipBeyond(const std::vector<Vec2>& ring, const Cut& cut, bool& clipped) {
    const double len = cut.Length();
    if (len <= 0) return ring;
    auto across = [&](Vec2 v) {
        return cut.side *
                   ((cut.q.x - cut.p.x) * (v.y - cut.p.y) - (cut.q.y - cut.p.y) * (v.x - cut.p.x)) /
                   len -
               cut.margin;
    };
    std::vector<Vec2> out;
    const std::size_t n = ring.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 a = ring[i], b = ring[(i + 1) % n];
        const double da = across(a), db = across(b);
        if (da >= 0) out.push_back(a);
        clipped = clipped || da < 0;
        if ((da >= 0) != (db >= 0)) {
            const double s = da / (da - db);
            out.push_back({a.x + (b.x - a.x) * s, a.y + (b.y - a.y) * s});
        }
    }
    return out.size() >= 3 ? out : std::vector<Vec2>{};
}

// Whether a point of the outline lies off the line p -> q, along its span, by more than
// tolerance on the side opposite to the one given (+1 left, -1 right). A point square off an end
// of the span (a corner of the outline where the line ends) is beside it, not along it, wherever
// the die lies on the sheet: the span is taken a micrometre short at each end.
bool ReachesPast(std::span<const Vec2> outline, Vec2 p, Vec2 q, double side, double tolerance) {
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    if (len <= 0) return false;
    const Vec2 along{(q.x - p.x) / len, (q.y - p.y) / len};
    const double end = 1e-3;
    for (const Vec2& v : outline) {
        const Vec2 e{v.x - p.x, v.y - p.y};
        const double s = e.x * along.x + e.y * along.y;
        if (s > end && s < len - end && -side * (along.x * e.y - along.y * e.x) > tolerance)
            return true;
    }
    return false;
}

// How far the segment a -> b comes to the point p.
double PointToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 d{b.x - a.x, b.y - a.y};
    const double dd = d.x * d.x + d.y * d.y;
    const double s =
        dd > 0 ? std::clamp(((p.x - a.x) * d.x + (p.y - a.y) * d.y) / dd, 0.0, 1.0) : 0.0;
    return std::hypot(a.x + d.x * s - p.x, a.y + d.y * s - p.y);
}

// How far the ring's edges come to the point p.
double PointToRing(Vec2 p, std::span<const Vec2> ring) {
    double best = 1e300;
    for (std::size_t k = 0; k < ring.size(); ++k)
        best = std::min(best, PointToSegment(p, ring[k], ring[(k + 1) % ring.size()]));
    return best;
}

// How far the ring's edges come to the segment a -> b (0 where one crosses it).
double SegmentToRing(Vec2 a, Vec2 b, std::span<const Vec2> ring) {
    double best = 1e300;
    for (std::size_t k = 0; k < ring.size(); ++k) {
        const Vec2 c = ring[k], d = ring[(k + 1) % ring.size()];
        const double s1 = Cross2(a, b, c), s2 = Cross2(a, b, d);
        const double s3 = Cross2(c, d, a), s4 = Cross2(c, d, b);
        if (((s1 > 0) != (s2 > 0)) && ((s3 > 0) != (s4 > 0))) return 0;
        best = std::min({best, PointToSegment(c, a, b), PointToSegment(d, a, b),
                         PointToSegment(a, c, d), PointToSegment(b, c, d)});
    }
    return best;
}

// A panel's point placed by its pose (Pose::Apply, the same sums, inline).
inline Vec3 Placing(const Pose& pose, Vec3 p) {
    const double* r = pose.r;
    return {r[0] * p.x + r[1] * p.y + r[2] * p.z + pose.t.x,
            r[3] * p.x + r[4] * p.y + r[5] * p.z + pose.t.y,
            r[6] * p.x + r[7] * p.y + r[8] * p.z + pose.t.z};
}

// A point of the box in a panel's flat frame.
Vec2 Into(const Pose& pose, Vec3 w) {
    const Vec3 d = Minus(w, pose.t);
    return {pose.r[0] * d.x + pose.r[3] * d.y + pose.r[6] * d.z,
            pose.r[1] * d.x + pose.r[4] * d.y + pose.r[7] * d.z};
}

// A slab placed in the box: its inside face's points, the board's normal and thickness.
// Edges within three degrees of each other give one axis: an arc's chords turn slowly, and the
// axes' pairs grow as their square. An axis left out can only find two slabs apart less often:
// along a long edge a few degrees off the axis kept (a sliver of a notched panel, a tab standing
// in its notch beside it) by as much as the edge's length times the angle, so slabs the kept axes
// find in each other are judged again by the edges' own.
const double kSameDirection = std::pow(std::sin(3 * std::numbers::pi / 180), 2);

struct Placed {
    std::vector<Vec3> pts;    // the ring at the inside face
    std::vector<Vec3> edges;  // pts[k + 1] - pts[k]
    std::vector<Vec3> dirs;   // the edges' directions, unit, each line once (either sense)
    std::vector<Vec3> near;   // the directions given dirs' axes, not quite theirs
    std::vector<double> xyz;  // pts' x, then their y, then their z (for the projections)
    Vec3 n;                   // inside normal, unit
    double t = 0;
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};  // both faces' box
};

// Placed anew in p, its lists' room kept. An edge along one of the lines given (the cuts beyond
// a hinge that clipped the ring) keeps an axis of its own even within three degrees of another:
// the boards on either side of a crease are apart by little more than the cut's margin, and an
// axis a few degrees off that line runs across both (a tapered tube's wall, its crease some
// degrees off its short side's, judged through the wall it stands from).
void PlaceInto(Placed& p, const std::vector<Vec2>& ring, const Pose& pose, double t,
               std::span<const Vec2> lines = {}) {
    p.pts.clear();
    p.edges.clear();
    p.dirs.clear();
    p.near.clear();
    p.lo = {1e300, 1e300, 1e300}, p.hi = {-1e300, -1e300, -1e300};
    p.t = t;
    p.n = pose.Turn({0, 0, 1});
    p.pts.reserve(ring.size());
    p.edges.reserve(ring.size());
    p.dirs.reserve(ring.size());
    for (const Vec2& v : ring) p.pts.push_back(Placing(pose, {v.x, v.y, 0}));
    const Vec3 down{-t * p.n.x, -t * p.n.y, -t * p.n.z};
    for (std::size_t k = 0; k < p.pts.size(); ++k) {
        const Vec3 e = Minus(p.pts[(k + 1) % p.pts.size()], p.pts[k]);
        p.edges.push_back(e);
        const double len = std::sqrt(Dot(e, e));
        if (len > 0) {
            const Vec3 u{e.x / len, e.y / len, e.z / len};
            bool seen = false, same = false;
            for (const Vec3& d : p.dirs) {
                const Vec3 c = Cross(d, u);
                seen = seen || Dot(c, c) < kSameDirection;
                same = same || Dot(c, c) < 1e-18;
            }
            if (seen && !lines.empty()) {
                const Vec2 a = ring[k], b = ring[(k + 1) % ring.size()];
                const double ex = b.x - a.x, ey = b.y - a.y, el = std::hypot(ex, ey);
                for (const Vec2& l : lines)
                    if (std::abs(ex * l.y - ey * l.x) <= 1e-9 * el * std::hypot(l.x, l.y)) {
                        // Along a cut: its own axis, unless one runs its way already.
                        seen = false;
                        for (const Vec3& d : p.dirs) {
                            const Vec3 c = Cross(d, u);
                            seen = seen || Dot(c, c) < 1e-18;
                        }
                        break;
                    }
            }
            if (!seen) {
                p.dirs.push_back(u);
            } else if (!same) {
                bool known = false;
                for (const Vec3& d : p.near) {
                    const Vec3 c = Cross(d, u);
                    known = known || Dot(c, c) < 1e-18;
                }
                if (!known) p.near.push_back(u);
            }
        }
        for (const Vec3& q :
             {p.pts[k], Vec3{p.pts[k].x + down.x, p.pts[k].y + down.y, p.pts[k].z + down.z}}) {
            p.lo = {std::min(p.lo.x, q.x), std::min(p.lo.y, q.y), std::min(p.lo.z, q.z)};
            p.hi = {std::max(p.hi.x, q.x), std::max(p.hi.y, q.y), std::max(p.hi.z, q.z)};
        }
    }
    const std::size_t count = p.pts.size();
    p.xyz.resize(3 * count);
    for (std::size_t k = 0; k < count; ++k) {
        p.xyz[k] = p.pts[k].x;
        p.xyz[count + k] = p.pts[k].y;
        p.xyz[2 * count + k] = p.pts[k].z;
    }
}

// Whether two slabs' boxes share more than tolerance along every axis.
bool BoxesMeet(const Placed& a, const Placed& b, double tolerance) {
    return std::min(a.hi.x, b.hi.x) - std::max(a.lo.x, b.lo.x) > tolerance &&
           std::min(a.hi.y, b.hi.y) - std::max(a.lo.y, b.lo.y) > tolerance &&
           std::min(a.hi.z, b.hi.z) - std::max(a.lo.z, b.lo.z) > tolerance;
}

// The slab's extent along the unit axis d. (Two points at a time where the machine has the
// instructions: the same sums, and the least and most of the same numbers.)
void Project(const Placed& s, Vec3 d, double& lo, double& hi) {
    lo = 1e300, hi = -1e300;
    const std::size_t count = s.pts.size();
    const double* x = s.xyz.data();
    const double* y = x + count;
    const double* z = y + count;
    std::size_t k = 0;
#if defined(__SSE2__)
    if (count >= 2) {
        const __m128d dx = _mm_set1_pd(d.x), dy = _mm_set1_pd(d.y), dz = _mm_set1_pd(d.z);
        __m128d least = _mm_set1_pd(1e300), most = _mm_set1_pd(-1e300);
        for (; k + 2 <= count; k += 2) {
            const __m128d v = _mm_add_pd(_mm_add_pd(_mm_mul_pd(_mm_loadu_pd(x + k), dx),
                                                    _mm_mul_pd(_mm_loadu_pd(y + k), dy)),
                                         _mm_mul_pd(_mm_loadu_pd(z + k), dz));
            least = _mm_min_pd(v, least);
            most = _mm_max_pd(v, most);
        }
        double l[2], m[2];
        _mm_storeu_pd(l, least);
        _mm_storeu_pd(m, most);
        lo = std::min(l[0], l[1]), hi = std::max(m[0], m[1]);
    }
#endif
    for (; k < count; ++k) {
        const double v = x[k] * d.x + y[k] * d.y + z[k] * d.z;
        lo = std::min(lo, v), hi = std::max(hi, v);
    }
    const double off = -s.t * Dot(s.n, d);  // the outside face
    lo += std::min(0.0, off), hi += std::max(0.0, off);
}

// How far one slab must move to leave the other (0 where they are apart); stops at the first
// axis that shows no more than enough. The axes are numbered as they are tried; hint, where
// given, is tried first and left at the axis that showed enough (the verdict, enough or more
// than enough, and the depth found where every axis shows more, are the same whatever the
// hint).
double Penetration(const Placed& a, const Placed& b, double enough, int* hint = nullptr) {
    double least = 1e300;
    auto axis = [&](Vec3 d) {
        const double len = std::sqrt(Dot(d, d));
        if (len < 1e-9) return true;
        d = {d.x / len, d.y / len, d.z / len};
        double alo, ahi, blo, bhi;
        Project(a, d, alo, ahi);
        Project(b, d, blo, bhi);
        // The shorter way out along d: a past b's far end, or b past a's.
        least = std::min(least, std::min(ahi - blo, bhi - alo));
        return least > enough;
    };
    const std::size_t na = a.dirs.size(), nb = b.dirs.size();
    const std::size_t count = 3 + na + nb + na * (1 + nb) + nb;
    // The k-th axis: both normals, each one's edges across its normal, the normals across each
    // other, then each of a's edges across b's normal and b's edges, and b's across a's normal.
    auto axisAt = [&](std::size_t k) -> Vec3 {
        if (k == 0) return a.n;
        if (k == 1) return b.n;
        k -= 2;
        if (k < na) return Cross(a.n, a.dirs[k]);
        k -= na;
        if (k < nb) return Cross(b.n, b.dirs[k]);
        k -= nb;
        if (k == 0) return Cross(a.n, b.n);
        k -= 1;
        if (k < na * (1 + nb)) {
            const std::size_t e = k / (1 + nb), f = k % (1 + nb);
            return f == 0 ? Cross(a.dirs[e], b.n) : Cross(a.dirs[e], b.dirs[f - 1]);
        }
        return Cross(a.n, b.dirs[k - na * (1 + nb)]);
    };
    const std::size_t first = hint && *hint >= 0 && static_cast<std::size_t>(*hint) < count
                                  ? static_cast<std::size_t>(*hint)
                                  : count;
    if (first < count && !axis(axisAt(first))) return std::max(0.0, least);
    auto parted = [&](std::size_t k) {
        if (hint) *hint = static_cast<int>(k);
        return std::max(0.0, least);
    };
    std::size_t k = 0;
    auto next = [&](Vec3 d) { return k++ == first || axis(d); };
    if (!next(a.n)) return parted(k - 1);
    if (!next(b.n)) return parted(k - 1);
    for (const Vec3& e : a.dirs)
        if (!next(Cross(a.n, e))) return parted(k - 1);
    for (const Vec3& e : b.dirs)
        if (!next(Cross(b.n, e))) return parted(k - 1);
    if (!next(Cross(a.n, b.n))) return parted(k - 1);
    for (const Vec3& e : a.dirs) {
        if (!next(Cross(e, b.n))) return parted(k - 1);
        for (const Vec3& f : b.dirs)
            if (!next(Cross(e, f))) return parted(k - 1);
    }
    for (const Vec3& f : b.dirs)
        if (!next(Cross(a.n, f))) return parted(k - 1);
    if (a.near.empty() && b.near.empty()) return std::max(0.0, least);
    // The edges a kept axis stood for, on their own axes: two slabs these part are apart (or
    // within enough); else the depth stands as the kept axes found it.
    const double found = least;
    auto edgesOwn = [&](const Placed& x, const Placed& y) {
        for (const Vec3& e : x.near) {
            if (!axis(Cross(x.n, e)) || !axis(Cross(e, y.n))) return false;
            for (const Vec3& f : y.dirs)
                if (!axis(Cross(e, f))) return false;
            for (const Vec3& f : y.near)
                if (!axis(Cross(e, f))) return false;
        }
        return true;
    };
    if (!edgesOwn(a, b) || !edgesOwn(b, a)) return std::max(0.0, least);
    return std::max(0.0, found);
}

// The planes bounding a slab, each as a point and an outward normal.
struct Plane {
    Vec3 at, out;
};
std::vector<Plane> PlanesOf(const Placed& s) {
    std::vector<Plane> planes{{s.pts.front(), s.n},
                              {{s.pts.front().x - s.t * s.n.x, s.pts.front().y - s.t * s.n.y,
                                s.pts.front().z - s.t * s.n.z},
                               {-s.n.x, -s.n.y, -s.n.z}}};
    for (std::size_t k = 0; k < s.pts.size(); ++k)
        planes.push_back({s.pts[k], Cross(s.edges[k], s.n)});  // the ring runs anticlockwise
    return planes;
}

// The stretches of the other slab's edges inside s: their middles summed into sum.
void EdgesInside(const Placed& s, const Placed& other, Vec3& sum, int& count) {
    const std::vector<Plane> planes = PlanesOf(s);
    auto clip = [&](Vec3 p, Vec3 q) {
        double s0 = 0, s1 = 1;
        for (const Plane& pl : planes) {
            const double dp = Dot(Minus(p, pl.at), pl.out), dq = Dot(Minus(q, pl.at), pl.out);
            if (dp > 0 && dq > 0) return;
            if (dp > 0) s0 = std::max(s0, dp / (dp - dq));
            if (dq > 0) s1 = std::min(s1, dp / (dp - dq));
            if (s1 <= s0) return;
        }
        const double m = (s0 + s1) / 2;
        sum = {sum.x + p.x + (q.x - p.x) * m, sum.y + p.y + (q.y - p.y) * m,
               sum.z + p.z + (q.z - p.z) * m};
        ++count;
    };
    const Vec3 down{-other.t * other.n.x, -other.t * other.n.y, -other.t * other.n.z};
    for (std::size_t k = 0; k < other.pts.size(); ++k) {
        const Vec3 p = other.pts[k], q = other.pts[(k + 1) % other.pts.size()];
        const Vec3 pd{p.x + down.x, p.y + down.y, p.z + down.z};
        const Vec3 qd{q.x + down.x, q.y + down.y, q.z + down.z};
        clip(p, q);
        clip(pd, qd);
        clip(p, pd);
    }
}

// A point of the space two slabs share: the middle of the stretches of each one's edges inside
// the other (the slabs' middle where no edge is: two boards crossed through their faces).
Vec3 SharedPoint(const Placed& a, const Placed& b) {
    Vec3 sum{};
    int count = 0;
    EdgesInside(a, b, sum, count);
    EdgesInside(b, a, sum, count);
    if (count > 0) return {sum.x / count, sum.y / count, sum.z / count};
    Vec3 mid{};
    for (const Placed* s : {&a, &b})
        for (const Vec3& p : s->pts)
            mid = {mid.x + p.x / static_cast<double>(s->pts.size()) / 2,
                   mid.y + p.y / static_cast<double>(s->pts.size()) / 2,
                   mid.z + p.z / static_cast<double>(s->pts.size()) / 2};
    return mid;
}

struct Box {
    Vec3 lo{1e300, 1e300, 1e300}, hi{-1e300, -1e300, -1e300};
};

// Whether two poses differ to the last bit.
bool Moved(const Pose& a, const Pose& b) {
    for (int k = 0; k < 9; ++k)
        if (a.r[k] != b.r[k]) return true;
    return a.t.x != b.t.x || a.t.y != b.t.y || a.t.z != b.t.z;
}

}  // namespace

struct BoardJudge::Kept {
    struct Board {
        bool placed = false;
        Pose pose;
        // Placed once, then placed again in place (no new lists) where stale.
        std::vector<std::optional<Placed>> slabs;
        std::vector<char> stale;
        std::optional<Placed> hull;
        bool hullStale = true;
        Box box;  // of its slabs' corners, both faces, where it stands
    };
    std::vector<Board> boards;
};

double CrossingTolerance(const Net& net) {
    return net.thickness / 10;
}

namespace {

void Bound(BoardJudge::Slab& s) {
    s.lo = {1e300, 1e300}, s.hi = {-1e300, -1e300};
    for (const Vec2& v : s.ring) {
        s.lo = {std::min(s.lo.x, v.x), std::min(s.lo.y, v.y)};
        s.hi = {std::max(s.hi.x, v.x), std::max(s.hi.y, v.y)};
    }
}

}  // namespace

BoardJudge::BoardJudge(const Net& net) : net_(net) {
    slabs_.reserve(net.panels.size());
    for (const Panel& p : net.panels) {
        slabs_.push_back(SlabsOf(p));
        for (Slab& s : slabs_.back()) Bound(s);
        Slab hull;
        if (slabs_.back().size() > 1) hull.ring = HullOf(p.outline);
        hulls_.push_back(std::move(hull));
    }
    hingesOf_.resize(net.panels.size());
    const auto on = HingesOfPanels(net);
    for (std::size_t i = 0; i < on.size(); ++i)
        for (std::size_t h : on[i]) hingesOf_[i].push_back(static_cast<int>(h));
    creases_.resize(net.panels.size());
    ids_.resize(net.panels.size());
    for (std::size_t i = 0; i < on.size(); ++i) {
        ids_[i] = static_cast<int>(i);
        for (std::size_t h : on[i]) creases_[i].push_back(net.hinges[h]);
    }
}

BoardJudge::BoardJudge(const Net& net, const BoardJudge& whole, std::span<const int> of)
    : net_(net) {
    for (int k : of) {
        slabs_.push_back(whole.slabs_[static_cast<std::size_t>(k)]);
        hulls_.push_back(whole.hulls_[static_cast<std::size_t>(k)]);
        creases_.push_back(whole.creases_[static_cast<std::size_t>(k)]);
        ids_.push_back(whole.ids_[static_cast<std::size_t>(k)]);
    }
    slabs_.resize(net.panels.size());
    hulls_.resize(net.panels.size());
    creases_.resize(net.panels.size());
    ids_.resize(net.panels.size(), -1);
    hingesOf_.resize(net.panels.size());
    const auto on = HingesOfPanels(net);
    for (std::size_t i = 0; i < on.size(); ++i)
        for (std::size_t h : on[i]) hingesOf_[i].push_back(static_cast<int>(h));
}

std::vector<BoardCrossing> BoardJudge::Crossings(std::span<const Pose> poses,
                                                 double tolerance) const {
    return Judged(poses, tolerance, -1, -1);
}

std::optional<BoardCrossing> BoardJudge::PairCrossing(std::span<const Pose> poses, int a, int b,
                                                      double tolerance) const {
    const std::vector<BoardCrossing> c = Judged(poses, tolerance, a, b);
    if (c.empty()) return std::nullopt;
    return c.front();
}

std::vector<BoardCrossing> BoardJudge::Judged(std::span<const Pose> poses, double tolerance,
                                              int onlyA, int onlyB) const {
    std::vector<BoardCrossing> out;
    const std::size_t n = std::min(poses.size(), net_.panels.size());
    const double t = net_.thickness;
    // One pair alone: its two boards and those their hinges lead to (a board either lies on face
    // to face, whose crease cuts the laminate) are all it is judged among.
    const bool one = onlyA >= 0 && onlyB >= 0;
    if (one && (static_cast<std::size_t>(std::max(onlyA, onlyB)) >= n || onlyA == onlyB))
        return out;
    std::vector<char> needed(n, one ? 0 : 1);
    if (one)
        for (int p : {onlyA, onlyB}) {
            needed[static_cast<std::size_t>(p)] = 1;
            for (int h : hingesOf_[static_cast<std::size_t>(p)]) {
                const Hinge& g = net_.hinges[static_cast<std::size_t>(h)];
                const auto k = static_cast<std::size_t>(g.a == p ? g.b : g.a);
                if (k < n) needed[k] = 1;
            }
        }
    // Each board's slabs placed as the pairs without a cut take them, its hull uncut and its
    // box, kept while the board stands where it stood.
    if (!kept_) kept_ = std::make_shared<Kept>();
    Kept& kept = *kept_;
    kept.boards.resize(std::max(kept.boards.size(), n));
    std::vector<Box> boxes(n);
    for (std::size_t p = 0; p < n; ++p) {
        if (!needed[p]) continue;
        Kept::Board& b = kept.boards[p];
        if (!b.placed || Moved(b.pose, poses[p])) {
            b.placed = true;
            b.pose = poses[p];
            b.slabs.resize(slabs_[p].size());
            b.stale.assign(slabs_[p].size(), 1);
            b.hullStale = true;
            Box box;
            for (const Slab& s : slabs_[p])
                for (const Vec2& v : s.ring)
                    for (double z : {0.0, -t}) {
                        const Vec3 q = Placing(poses[p], {v.x, v.y, z});
                        box.lo = {std::min(box.lo.x, q.x), std::min(box.lo.y, q.y),
                                  std::min(box.lo.z, q.z)};
                        box.hi = {std::max(box.hi.x, q.x), std::max(box.hi.y, q.y),
                                  std::max(box.hi.z, q.z)};
                    }
            b.box = box;
        }
        boxes[p] = b.box;
    }
    std::vector<Vec3> normal(n), origin(n);
    for (std::size_t i = 0; i < n; ++i) {
        if (!needed[i]) continue;
        normal[i] = poses[i].Turn({0, 0, 1});
        origin[i] = poses[i].Apply({0, 0, 0});
    }
    // Whether board y lies on board k face to face: parallel (within a degree), their planes
    // within two boards, their boxes meeting.
    const double facing = std::cos(std::numbers::pi / 180);
    auto liesOn = [&](std::size_t y, std::size_t k) {
        if (slabs_[k].empty() || std::abs(Dot(normal[y], normal[k])) < facing) return false;
        if (std::abs(Dot(normal[k], Minus(origin[y], origin[k]))) > 2 * t + tolerance) return false;
        const Box &a = boxes[y], &b = boxes[k];
        return std::min(a.hi.x, b.hi.x) > std::max(a.lo.x, b.lo.x) - tolerance &&
               std::min(a.hi.y, b.hi.y) > std::max(a.lo.y, b.lo.y) - tolerance &&
               std::min(a.hi.z, b.hi.z) > std::max(a.lo.z, b.lo.z) - tolerance;
    };
    auto placedOf = [&](std::size_t p, std::size_t k) -> const Placed& {
        Kept::Board& b = kept.boards[p];
        std::optional<Placed>& slot = b.slabs[k];
        if (!slot) slot.emplace();
        if (b.stale[k]) PlaceInto(*slot, slabs_[p][k].ring, poses[p], t), b.stale[k] = 0;
        return *slot;
    };
    // Whether slab k of board p may meet a placed slab: the box of its flat box placed (each
    // corner's reach along each axis) meets that slab's box by more than the tolerance.
    auto mayMeet = [&](std::size_t p, std::size_t k, const Placed& other) {
        const Slab& s = slabs_[p][k];
        const Pose& pose = poses[p];
        const Vec3 mid = Placing(pose, {(s.lo.x + s.hi.x) / 2, (s.lo.y + s.hi.y) / 2, -t / 2});
        const double hx = (s.hi.x - s.lo.x) / 2, hy = (s.hi.y - s.lo.y) / 2, hz = t / 2;
        const double* r = pose.r;
        const double margin = 1e-9 * (1 + std::abs(mid.x) + std::abs(mid.y) + std::abs(mid.z));
        const double reach[3] = {
            std::abs(r[0]) * hx + std::abs(r[1]) * hy + std::abs(r[2]) * hz + margin,
            std::abs(r[3]) * hx + std::abs(r[4]) * hy + std::abs(r[5]) * hz + margin,
            std::abs(r[6]) * hx + std::abs(r[7]) * hy + std::abs(r[8]) * hz + margin};
        return std::min(mid.x + reach[0], other.hi.x) - std::max(mid.x - reach[0], other.lo.x) >
                   tolerance &&
               std::min(mid.y + reach[1], other.hi.y) - std::max(mid.y - reach[1], other.lo.y) >
                   tolerance &&
               std::min(mid.z + reach[2], other.hi.z) - std::max(mid.z - reach[2], other.lo.z) >
                   tolerance;
    };
    // The clipped slabs and hulls of the pair judged (own[0, owned)), placed in place.
    std::deque<Placed> own;
    std::size_t owned = 0;
    auto fresh = [&]() -> Placed& {
        if (owned == own.size()) own.emplace_back();
        return own[owned++];
    };
    std::vector<const Placed*> pi, pj;
    std::vector<std::size_t> ki, kj;  // the slabs pi and pj are of
    std::vector<Vec2> lines;          // the cuts that clipped a ring, each one's direction
    // The pair i, j judged, its crossing (if any) added to out.
    auto judgePair = [&](std::size_t i, std::size_t j) {
        // The hinges that join the two: each board is judged beyond them, past the corner
        // the fold itself makes (a board's thickness, more as the fold doubles the boards).
        // So too a hinge of one to a panel the other lies on face to face (a glue flap on its
        // wall, where the wall's flap folds round both): the laminate folds as one board.
        std::vector<Cut> cutsI, cutsJ;
        // The hints' places: the hulls, the two single slabs, and each slab of either.
        auto pairKey = [&](std::size_t slot, std::size_t slab = 0) {
            return (((static_cast<std::uint64_t>(std::min(i, j)) * n + std::max(i, j)) * 4 + slot)
                    << 24) +
                   slab;
        };
        // Folded in (b's board on a's inside), the two boards meet at the crease alone;
        // folded out, they share the corner's wedge, the longer the nearer they double. Doubled
        // into a's own board (facing it, the two boards' layers sharing more than the
        // tolerance), b is in a's place, not beside it: no corner is left for the wedge, and the
        // two meet at the crease alone as well.
        auto marginOf = [&](std::size_t a, std::size_t b) {
            const Vec2 c = net_.panels[b].centroid;
            const Vec3 mid = poses[b].Apply({c.x, c.y, -t / 2});
            const double above = Dot(normal[a], Minus(mid, origin[a]));
            if (above > 0) return t + 1e-6;
            const double cosine = Dot(normal[a], normal[b]);
            if (std::abs(cosine) >= facing && t - std::abs(above + t / 2) > tolerance)
                return t + 1e-6;
            const double phi = std::acos(std::clamp(cosine, -1.0, 1.0));
            return t * std::min(20.0, std::max(1.0, std::tan(phi / 2))) + 1e-6;
        };
        // The crease g of panel k in y's frame, y judged on k's side of it.
        auto creaseIn = [&](std::size_t y, std::size_t k, const Hinge& g, double margin) {
            const Pose& pk = poses[k];
            const Vec2 p = Into(poses[y], pk.Apply({g.p.x, g.p.y, 0}));
            const Vec2 q = Into(poses[y], pk.Apply({g.q.x, g.q.y, 0}));
            const Vec2 c =
                Into(poses[y], pk.Apply({net_.panels[k].centroid.x, net_.panels[k].centroid.y, 0}));
            const double side = (q.x - p.x) * (c.y - p.y) - (q.y - p.y) * (c.x - p.x) >= 0 ? 1 : -1;
            return Cut{p, q, side, margin};
        };
        // Whether y, lying on k, reaches past the crease g between k and x (off k's outline by
        // more than by) where x stands square from the face of k that y lies on, y
        // hung from neither; toward: across the crease to x, in k's flat frame.
        auto pastCrease = [&](std::size_t x, std::size_t y, std::size_t k, const Hinge& g,
                              Vec2& toward, double by) {
            if (std::abs(Dot(normal[x], normal[k])) > 1 - facing) return false;
            for (int h : hingesOf_[y]) {
                const Hinge& e = net_.hinges[static_cast<std::size_t>(h)];
                const auto o = static_cast<std::size_t>(e.a == static_cast<int>(y) ? e.b : e.a);
                if (o == x || o == k) return false;
            }
            auto above = [&](std::size_t p, double z) {
                const Vec2 c = net_.panels[p].centroid;
                return Dot(normal[k], Minus(poses[p].Apply({c.x, c.y, z}), origin[k]));
            };
            if (above(y, -t / 2) <= 0 || above(x, 0) <= t) return false;
            const Cut line = creaseIn(y, k, g, 0);
            if (!ReachesPast(net_.panels[y].outline, line.p, line.q, line.side, by)) return false;
            const double len = std::hypot(g.q.x - g.p.x, g.q.y - g.p.y);
            const double s = SideOf(net_.panels[k], g.p, g.q) > 0 ? -1 : 1;
            toward = {-s * (g.q.y - g.p.y) / len, s * (g.q.x - g.p.x) / len};
            return true;
        };
        // A flap wider than k, reaching past two of its creases on either side to the panels
        // standing square from the face it lies on (a lid's flap inside a wall whose side flaps
        // turn in), is no laminate with k there: judged whole against those panels, which it
        // runs into.
        auto widerThan = [&](std::size_t x, std::size_t y, std::size_t k, const Hinge& g) {
            Vec2 a, b;
            if (!pastCrease(x, y, k, g, a, tolerance)) return false;
            for (int h : hingesOf_[k]) {
                const Hinge& e = net_.hinges[static_cast<std::size_t>(h)];
                const auto o = static_cast<std::size_t>(e.a == static_cast<int>(k) ? e.b : e.a);
                if (o != x && o != y && o < n && pastCrease(o, y, k, e, b, tolerance) &&
                    a.x * b.x + a.y * b.y < -facing)
                    return true;
            }
            return false;
        };
        // A board lying on k that runs on past k's crease by more than two boards (the corner
        // crushed round what lies in the crease takes up to two, as far as y lies off k's
        // face) is no laminate with k there: the part past the corner is in the place of the
        // panel x standing square on that crease, and is judged whole against it.
        auto throughFlap = [&](std::size_t x, std::size_t y, std::size_t k, const Hinge& g) {
            Vec2 a;
            return pastCrease(x, y, k, g, a, 2 * t + tolerance);
        };
        // A board x turning about its crease swings its outside face out past the crease (by
        // its thickness times the sine of its turn, and by the rise the crease gives it); a
        // board y lying flat in the crease's plane beside the crease's end (within a board of
        // the end, and farther than a board from the rest of its run: an end wall's corner by
        // the ear of the side wall that folds inside it) meets that swing at the crease alone,
        // where the board is crushed round its crease. So x is judged against y beyond the
        // crease by that swing. Boards hinged to each other are judged by their own crease.
        auto endGive = [&](std::size_t x, std::size_t y, std::vector<Cut>& cx) {
            if (ids_[y] < 0) return;
            for (const Hinge& g : creases_[x])
                if (g.a == ids_[y] || g.b == ids_[y]) return;
            const double cosine = std::clamp(Dot(normal[x], normal[y]), -1.0, 1.0);
            const double phi = std::acos(std::abs(cosine));
            if (phi < std::numbers::pi / 180) return;
            const std::vector<Vec2>& outline = net_.panels[y].outline;
            for (const Hinge& g : creases_[x]) {
                const Vec3 p = Placing(poses[x], {g.p.x, g.p.y, 0});
                const Vec3 q = Placing(poses[x], {g.q.x, g.q.y, 0});
                if (std::abs(Dot(normal[y], Minus(p, origin[y]))) > t + tolerance ||
                    std::abs(Dot(normal[y], Minus(q, origin[y]))) > t + tolerance)
                    continue;
                const Vec2 a = Into(poses[y], p), b = Into(poses[y], q);
                const double len = std::hypot(b.x - a.x, b.y - a.y);
                if (len <= 4 * t) continue;
                const Vec2 u{(b.x - a.x) / len, (b.y - a.y) / len};
                const Vec2 a2{a.x + 2 * t * u.x, a.y + 2 * t * u.y};
                const Vec2 b2{b.x - 2 * t * u.x, b.y - 2 * t * u.y};
                if (InsideRing(outline, a2) || SegmentToRing(a2, b2, outline) <= t) continue;
                const bool nearA =
                    InsideRing(outline, a) || PointToRing(a, outline) <= t + tolerance;
                const bool nearB =
                    InsideRing(outline, b) || PointToRing(b, outline) <= t + tolerance;
                if (!nearA && !nearB) continue;
                const double degrees = (g.angle < 0 ? -phi : phi) * 180 / std::numbers::pi;
                const double rise = g.b == ids_[x] ? std::max(0.0, RiseAt(g, degrees)) : 0.0;
                const double swing = t * std::sin(std::min(phi, std::numbers::pi / 2)) + rise;
                cx.push_back({g.p, g.q, SideOf(net_.panels[x], g.p, g.q), swing + 1e-6});
            }
        };
        auto hingedCuts = [&](std::size_t x, std::size_t y, std::vector<Cut>& cx,
                              std::vector<Cut>& cy) {
            for (int h : hingesOf_[x]) {
                const Hinge& g = net_.hinges[static_cast<std::size_t>(h)];
                const auto k = static_cast<std::size_t>(g.a == static_cast<int>(x) ? g.b : g.a);
                if (k == y) {
                    const double m = marginOf(x, y);
                    cx.push_back({g.p, g.q, BoardSideAlong(net_.panels[x], g.p, g.q), m});
                    cy.push_back({g.p, g.q, BoardSideAlong(net_.panels[y], g.p, g.q), m});
                    continue;
                }
                if (!liesOn(y, k) || widerThan(x, y, k, g) || throughFlap(x, y, k, g)) continue;
                const double m = marginOf(x, k);
                cx.push_back({g.p, g.q, SideOf(net_.panels[x], g.p, g.q), m});
                cy.push_back(creaseIn(y, k, g, m));
            }
        };
        hingedCuts(i, j, cutsI, cutsJ);
        hingedCuts(j, i, cutsJ, cutsI);
        endGive(i, j, cutsI);
        endGive(j, i, cutsJ);
        // Each board's slabs beyond the cuts: those the cuts leave whole as placed, the
        // others clipped and placed anew.
        owned = 0;
        // A slab whose box cannot meet the other board's hull (where the two are judged by
        // their hulls) meets none of its pieces: it is left out at once, though counted
        // with the pieces (a board of one piece is not judged by the other's hull).
        auto pieces = [&](std::size_t p, const std::vector<Cut>& cuts,
                          std::vector<const Placed*>& out, std::vector<std::size_t>& of,
                          const Placed* other) {
            out.clear();
            of.clear();
            std::size_t count = 0;
            for (std::size_t k = 0; k < slabs_[p].size(); ++k) {
                const bool left = other && !mayMeet(p, k, *other);
                if (cuts.empty()) {
                    ++count;
                    if (left) continue;
                    of.push_back(k);
                    out.push_back(&placedOf(p, k));
                    continue;
                }
                std::vector<Vec2> ring = slabs_[p][k].ring;
                bool clipped = false;
                lines.clear();
                for (const Cut& c : cuts) {
                    if (ring.empty()) break;
                    bool by = false;
                    ring = ClipBeyond(ring, c, by);
                    if (by) lines.push_back({c.q.x - c.p.x, c.q.y - c.p.y});
                    clipped = clipped || by;
                }
                if (clipped && ring.empty()) continue;
                ++count;
                if (left) continue;
                of.push_back(k);
                if (!clipped) {
                    out.push_back(&placedOf(p, k));
                } else if (!ring.empty()) {
                    Placed& q = fresh();
                    PlaceInto(q, ring, poses[p], t, lines);
                    out.push_back(&q);
                }
            }
            return count;
        };
        // Boards cut into many pieces are first judged by their hulls, beyond the same cuts;
        // then each piece by the other's hull, and only the pieces that meet it in pairs.
        const Placed *hullI = nullptr, *hullJ = nullptr;
        if (!hulls_[i].ring.empty() || !hulls_[j].ring.empty()) {
            auto hull = [&](std::size_t p, const std::vector<Cut>& cuts) {
                std::vector<Vec2> ring =
                    hulls_[p].ring.empty() ? slabs_[p].front().ring : hulls_[p].ring;
                for (const Cut& c : cuts) {
                    if (ring.empty()) break;
                    bool by = false;
                    ring = ClipBeyond(ring, c, by);
                    if (by) lines.push_back({c.q.x - c.p.x, c.q.y - c.p.y});
                }
                return ring;
            };
            lines.clear();
            const std::vector<Vec2> hi = hull(i, cutsI);
            const std::vector<Vec2> linesI = lines;
            lines.clear();
            const std::vector<Vec2> hj = hull(j, cutsJ);
            if (hi.empty() || hj.empty()) return;
            // An uncut hull as kept, else placed anew.
            auto placedHull = [&](std::size_t p, const std::vector<Vec2>& ring,
                                  const std::vector<Cut>& cuts,
                                  std::span<const Vec2> along) -> const Placed* {
                if (!cuts.empty()) {
                    Placed& q = fresh();
                    PlaceInto(q, ring, poses[p], t, along);
                    return &q;
                }
                Kept::Board& b = kept.boards[p];
                if (!b.hull) b.hull.emplace();
                if (b.hullStale) PlaceInto(*b.hull, ring, poses[p], t), b.hullStale = false;
                return &*b.hull;
            };
            hullI = placedHull(i, hi, cutsI, linesI);
            hullJ = placedHull(j, hj, cutsJ, lines);
            if (!BoxesMeet(*hullI, *hullJ, tolerance) ||
                Penetration(*hullI, *hullJ, tolerance, &parted_[pairKey(0)]) <= tolerance)
                return;
        }
        const std::size_t countI = pieces(i, cutsI, pi, ki, hullJ);
        const std::size_t countJ = pieces(j, cutsJ, pj, kj, hullI);
        auto near = [&](std::vector<const Placed*>& ps, const std::vector<std::size_t>& ks,
                        std::size_t count, const Placed* other, std::size_t slot) {
            if (!other || count < 2) return;
            std::size_t kept = 0;
            for (std::size_t m = 0; m < ps.size(); ++m) {
                const Placed* a = ps[m];
                if (!BoxesMeet(*a, *other, tolerance) ||
                    Penetration(*a, *other, tolerance, &parted_[pairKey(slot, ks[m])]) <= tolerance)
                    continue;
                ps[kept++] = a;
            }
            ps.resize(kept);
        };
        near(pi, ki, countI, hullJ, i < j ? 2 : 3);
        near(pj, kj, countJ, hullI, i < j ? 3 : 2);
        double deepest = 0;
        const Placed *da = nullptr, *db = nullptr;
        int* hint = pi.size() == 1 && pj.size() == 1 ? &parted_[pairKey(1)] : nullptr;
        for (const Placed* a : pi)
            for (const Placed* b : pj) {
                if (!BoxesMeet(*a, *b, tolerance)) continue;
                const double d = Penetration(*a, *b, std::max(tolerance, deepest), hint);
                if (d > tolerance && d > deepest) deepest = d, da = a, db = b;
            }
        if (!da) return;
        BoardCrossing c;
        c.a = static_cast<int>(std::min(i, j));
        c.b = static_cast<int>(std::max(i, j));
        c.depth = deepest;
        c.at = SharedPoint(*da, *db);
        out.push_back(c);
    };
    std::vector<std::size_t> byX;
    if (one) {
        // The two in the sweep's order (the one whose box starts first along x first).
        if (!slabs_[static_cast<std::size_t>(onlyA)].empty() &&
            !slabs_[static_cast<std::size_t>(onlyB)].empty()) {
            auto i = static_cast<std::size_t>(std::min(onlyA, onlyB));
            auto j = static_cast<std::size_t>(std::max(onlyA, onlyB));
            if (boxes[j].lo.x < boxes[i].lo.x) std::swap(i, j);
            const Box &bi = boxes[i], &bj = boxes[j];
            if (bj.lo.x < bi.hi.x - tolerance &&
                std::min(bi.hi.y, bj.hi.y) - std::max(bi.lo.y, bj.lo.y) > tolerance &&
                std::min(bi.hi.z, bj.hi.z) - std::max(bi.lo.z, bj.lo.z) > tolerance)
                judgePair(i, j);
        }
        return out;
    }
    for (std::size_t i = 0; i < n; ++i)
        if (!slabs_[i].empty()) byX.push_back(i);
    std::sort(byX.begin(), byX.end(),
              [&](std::size_t a, std::size_t b) { return boxes[a].lo.x < boxes[b].lo.x; });
    for (std::size_t k = 0; k < byX.size(); ++k) {
        const std::size_t i = byX[k];
        for (std::size_t l = k + 1; l < byX.size(); ++l) {
            const std::size_t j = byX[l];
            const Box &bi = boxes[i], &bj = boxes[j];
            if (bj.lo.x >= bi.hi.x - tolerance) break;
            if (std::min(bi.hi.y, bj.hi.y) - std::max(bi.lo.y, bj.lo.y) <= tolerance ||
                std::min(bi.hi.z, bj.hi.z) - std::max(bi.lo.z, bj.lo.z) <= tolerance)
                continue;
            judgePair(i, j);
        }
    }
    std::sort(out.begin(), out.end(), [](const BoardCrossing& x, const BoardCrossing& y) {
        return x.depth != y.depth ? x.depth > y.depth : std::pair(x.a, x.b) < std::pair(y.a, y.b);
    });
    return out;
}

std::vector<BoardCrossing> BoardCrossings(const Net& net, std::span<const Pose> poses,
                                          double tolerance) {
    return BoardJudge(net).Crossings(poses, tolerance);
}

double SummedDepth(std::span<const BoardCrossing> crossings) {
    double depth = 0;
    for (const BoardCrossing& c : crossings) depth += c.depth;
    return depth;
}

std::map<std::pair<int, int>, double> DeepestByPair(std::span<const BoardCrossing> crossings) {
    std::map<std::pair<int, int>, double> pairs;
    for (const BoardCrossing& c : crossings) {
        double& d = pairs[std::minmax(c.a, c.b)];
        d = std::max(d, c.depth);
    }
    return pairs;
}

bool CrossesLessNoPairDeeper(std::span<const BoardCrossing> before,
                             std::span<const BoardCrossing> after, double margin) {
    if (SummedDepth(after) >= SummedDepth(before) - margin) return false;
    const std::map<std::pair<int, int>, double> was = DeepestByPair(before);
    for (const auto& [pair, depth] : DeepestByPair(after)) {
        const auto at = was.find(pair);
        if (at == was.end() || depth > at->second + 1e-9) return false;
    }
    return true;
}

double CrossedDepth(const Net& net) {
    return SummedDepth(
        BoardCrossings(net, FoldPoses(net, AnglesOf(net), 1, net.base), CrossingTolerance(net)));
}

}  // namespace fold
