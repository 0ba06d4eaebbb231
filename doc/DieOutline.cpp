#include "doc/DieOutline.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <utility>

#include "doc/DieIndex.h"

namespace doc::diecheck {

namespace {

// The cells of the plane a node lies in, each with its nodes in the order they came: an open
// table, since a drawing's nodes are many and a tree of cells slow to walk.
class NodeCells {
  public:
    explicit NodeCells(std::size_t most) {
        std::size_t size = 16;
        while (size < 2 * most) size *= 2;
        slots_.resize(size);
    }
    // The first node of the cell that the test takes, or -1.
    template <class Take>
    int Find(long long cx, long long cy, Take take) const {
        for (int n = slots_[Slot(cx, cy)].head; n >= 0; n = next_[static_cast<std::size_t>(n)])
            if (take(n)) return n;
        return -1;
    }
    void Add(long long cx, long long cy, int n) {
        Cell& c = slots_[Slot(cx, cy)];
        c.cx = cx, c.cy = cy;
        if (next_.size() <= static_cast<std::size_t>(n))
            next_.resize(static_cast<std::size_t>(n) + 1, -1);
        if (c.head < 0)
            c.head = n;
        else
            next_[static_cast<std::size_t>(c.tail)] = n;
        c.tail = n;
    }

  private:
    struct Cell {
        long long cx = 0, cy = 0;
        int head = -1, tail = -1;
    };
    // The slot of the cell: its own, or the empty one where it would go. Cells in blocks of
    // four by four lie side by side in the table, so that a node's neighbours are read from
    // the few lines of memory just read for it.
    std::size_t Slot(long long cx, long long cy) const {
        const std::size_t mask = slots_.size() - 1;
        const auto bx = static_cast<unsigned long long>(cx) >> 2,
                   by = static_cast<unsigned long long>(cy) >> 2;
        std::size_t h =
            static_cast<std::size_t>((bx * 0x9E3779B97F4A7C15ULL) ^ (by * 0xC2B2AE3D27D4EB4FULL));
        h ^= h >> 29;
        h = (h << 4) | static_cast<std::size_t>(((cx & 3) << 2) | (cy & 3));
        for (std::size_t s = h & mask;; s = (s + 1) & mask) {
            const Cell& c = slots_[s];
            if (c.head < 0 || (c.cx == cx && c.cy == cy)) return s;
        }
    }
    std::vector<Cell> slots_;
    std::vector<int> next_;  // the next node of a node's cell
};

// A piece's box, sure to hold every place of it: an arc cut to less than a degree is boxed by
// its ends (PartOf), so its bulge is added.
DieBounds SureBox(const Piece& p) {
    DieBounds b = p.box;
    if (p.arc && p.sweep < 180.0) {
        const double bulge = p.a.r * (1 - std::cos(p.sweep * kPi / 360.0));
        b.minX -= bulge, b.minY -= bulge;
        b.maxX += bulge, b.maxY += bulge;
    }
    return b;
}

}  // namespace

bool Outline::AllBound() const {
    return std::all_of(bounds.begin(), bounds.end(), [](bool b) { return b; }) &&
           std::all_of(whole.begin(), whole.end(), [](bool w) { return w; });
}

Outline Split(const std::vector<Piece>& pieces, double tol, const BoxIndex* near) {
    Outline o;
    std::optional<Grid> ownGrid;
    const BoxIndex& grid = near ? *near : ownGrid.emplace(pieces, tol);
    // The places each piece is cut at inside its run: piece i's are inner[innerStart[i] ..
    // innerStart[i + 1]).
    std::vector<double> inner;
    std::vector<std::size_t> innerStart(pieces.size() + 1, 0);
    std::vector<double> cuts, along;
    // Each piece's ends, worked out once for all the pieces near it.
    std::vector<std::array<Pt, 2>> endsOf(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i)
        endsOf[i] = {EndOf(pieces[i], false), EndOf(pieces[i], true)};
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        // Places along p (fractions or degrees) where another piece's end lies on its run.
        cuts.assign({0.0, p.arc ? p.sweep : 1.0});
        const double len =
            p.arc ? p.a.r * p.sweep * kPi / 180.0 : std::hypot(p.s.x2 - p.s.x1, p.s.y2 - p.s.y1);
        // A place within tol of p lies within tol of its box every way (a line's run is
        // lengthened by tol and widened by tol, so twice that is a margin to spare): one outside
        // that is off p.
        DieBounds reach = SureBox(p);
        reach.minX -= 2 * tol, reach.minY -= 2 * tol;
        reach.maxX += 2 * tol, reach.maxY += 2 * tol;
        auto nearAnEnd = [&](Pt x) {
            if (FullCircle(p)) return false;
            for (const Pt& e : endsOf[i]) {
                // No hypot where one difference alone is past tol (hypot is never less).
                const double dx = e.x - x.x, dy = e.y - x.y;
                if (std::fabs(dx) <= tol && std::fabs(dy) <= tol && std::hypot(dx, dy) <= tol)
                    return true;
            }
            return false;
        };
        grid.Near(p.box, [&](std::size_t j) {
            if (j == i) return;
            const Piece& q = pieces[j];
            if (FullCircle(q)) return;
            for (const Pt& e : endsOf[j]) {
                if (e.x < reach.minX || e.x > reach.maxX || e.y < reach.minY || e.y > reach.maxY)
                    continue;
                if (!OnPiece(p, e, tol) || Inset(p, e) < 0 || nearAnEnd(e)) continue;
                if (p.arc) {
                    cuts.push_back(
                        Mod360(std::atan2(e.y - p.a.cy, e.x - p.a.cx) * 180.0 / kPi - p.a.start));
                } else {
                    const double dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1;
                    cuts.push_back(((e.x - p.s.x1) * dx + (e.y - p.s.y1) * dy) /
                                   (dx * dx + dy * dy));
                }
            }
        });
        if (FullCircle(p) && cuts.size() == 2) cuts.push_back(180.0);
        std::sort(cuts.begin(), cuts.end());
        const double span = p.arc ? p.sweep : 1.0;
        // Cuts closer together than tol along the piece are one; an end met within tol of the
        // piece's own end met that, so a cut left near an end is one of its own.
        along.assign(1, 0.0);
        for (std::size_t k = 1; k < cuts.size(); ++k) {
            if (!(cuts[k] > 0.0) || !(cuts[k] < span)) continue;
            if (along.size() == 1 || (cuts[k] - along.back()) / span * len > tol)
                along.push_back(cuts[k]);
        }
        inner.insert(inner.end(), along.begin() + 1, along.end());
        innerStart[i + 1] = inner.size();
    }
    // The parts: the pieces themselves where none is cut.
    if (inner.empty()) {
        o.parts = pieces;
        o.origin.resize(pieces.size());
        std::iota(o.origin.begin(), o.origin.end(), std::size_t{0});
        o.whole.assign(pieces.size(), true);
    } else {
        o.own.reserve(pieces.size() + inner.size());
        o.origin.reserve(pieces.size() + inner.size());
        o.whole.reserve(pieces.size() + inner.size());
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Piece& p = pieces[i];
            const std::size_t from = innerStart[i], to = innerStart[i + 1];
            if (from == to) {
                o.own.push_back(p);
                o.origin.push_back(i);
                o.whole.push_back(true);
                continue;
            }
            double last = 0.0;
            for (std::size_t k = from; k <= to; ++k) {
                const double next = k < to ? inner[k] : (p.arc ? p.sweep : 1.0);
                o.own.push_back(PartOf(p, last, next));
                o.origin.push_back(i);
                o.whole.push_back(false);
                last = next;
            }
        }
        o.parts = o.own;
    }
    inner = {};
    innerStart = {};
    // Nodes: the parts' ends, any two no further apart than tol one node (and so along a chain
    // of such ends). A line between ends of one node is no part (nor an arc shorter than tol):
    // a knife ending on another's run that near the other's end meets both there.
    std::vector<Pt> ends;
    ends.reserve(2 * o.parts.size());
    for (const Piece& part : o.parts) {
        ends.push_back(EndOf(part, false));
        ends.push_back(FullCircle(part) ? ends.back() : EndOf(part, true));
    }
    std::vector<std::size_t> root(ends.size());
    std::iota(root.begin(), root.end(), std::size_t{0});
    auto find = [&](std::size_t k) {
        while (root[k] != k) k = root[k] = root[root[k]];
        return k;
    };
    // Each end joins every earlier one within tol: the sets' roots come out the same whatever
    // the order they are met in (each set the end's own), so only the cells that can hold one
    // are read. An end in a cell twice tol wide has the ends within tol of it in its own cell
    // and the neighbours on the sides of the half it lies in (those across the middle too, for
    // the rounding of its place in the cell): two cells each way, mostly, not three.
    NodeCells cells(ends.size());
    const double cell = 2 * tol;
    for (std::size_t k = 0; k < ends.size(); ++k) {
        const Pt x = ends[k];
        const double qx = x.x / cell, qy = x.y / cell;
        const double fx = std::floor(qx), fy = std::floor(qy);
        const double inX = qx - fx, inY = qy - fy;
        // The band round the middle, wider far out where the places round more.
        const double bandX = 1e-6 + 1e-12 * std::fabs(qx), bandY = 1e-6 + 1e-12 * std::fabs(qy);
        const auto cx = static_cast<long long>(fx), cy = static_cast<long long>(fy);
        const long long a0 = inX < 0.5 + bandX ? cx - 1 : cx, a1 = inX > 0.5 - bandX ? cx + 1 : cx,
                        b0 = inY < 0.5 + bandY ? cy - 1 : cy, b1 = inY > 0.5 - bandY ? cy + 1 : cy;
        for (long long a = a0; a <= a1; ++a)
            for (long long b = b0; b <= b1; ++b)
                cells.Find(a, b, [&](int j) {
                    const Pt y = ends[static_cast<std::size_t>(j)];
                    // No hypot where one difference alone is past tol (hypot is never less).
                    const double dx = y.x - x.x, dy = y.y - x.y;
                    if (std::fabs(dx) <= tol && std::fabs(dy) <= tol && std::hypot(dx, dy) <= tol)
                        root[find(static_cast<std::size_t>(j))] = find(k);
                    return false;
                });
        cells.Add(cx, cy, static_cast<int>(k));
    }
    std::vector<int> nodeOf(ends.size(), -1);
    auto node = [&](std::size_t k) {
        const std::size_t r = find(k);
        if (nodeOf[r] < 0) {
            nodeOf[r] = static_cast<int>(o.places.size());
            o.places.push_back(ends[r]);
        }
        return nodeOf[r];
    };
    // The parts left: all, mostly.
    std::vector<bool> keep(o.parts.size(), true);
    std::size_t kept = 0;
    o.nodes.reserve(o.parts.size());
    for (std::size_t i = 0; i < o.parts.size(); ++i) {
        const std::array<int, 2> n{node(2 * i), node(2 * i + 1)};
        if (n[0] == n[1] && !FullCircle(o.parts[i]) &&
            (!o.parts[i].arc || !(LengthOf(o.parts[i]) > tol))) {
            keep[i] = false;
            continue;
        }
        ++kept;
        o.nodes.push_back(n);
    }
    if (kept < o.parts.size()) {
        if (o.own.empty()) o.own.assign(o.parts.begin(), o.parts.end());
        std::size_t at = 0;
        for (std::size_t i = 0; i < keep.size(); ++i) {
            if (!keep[i]) continue;
            o.own[at] = o.own[i];
            o.origin[at] = o.origin[i];
            o.whole[at] = o.whole[i];
            ++at;
        }
        o.own.resize(at);
        o.origin.resize(at);
        o.whole.resize(at);
        o.parts = o.own;
    }
    o.degree.assign(o.places.size(), 0);
    for (const auto& n : o.nodes)
        ++o.degree[static_cast<std::size_t>(n[0])], ++o.degree[static_cast<std::size_t>(n[1])];
    // Prune parts with a free end until none is left.
    std::vector<int> degree = o.degree;
    o.bounds.assign(o.parts.size(), true);
    // The parts at each node, in one array: those of node n are at[atStart[n] .. atStart[n + 1]).
    std::vector<std::size_t> atStart(o.places.size() + 1, 0), at(2 * o.parts.size());
    for (const auto& ends : o.nodes)
        for (int n : ends) ++atStart[static_cast<std::size_t>(n) + 1];
    for (std::size_t n = 1; n < atStart.size(); ++n) atStart[n] += atStart[n - 1];
    {
        std::vector<std::size_t> fill(atStart.begin(), atStart.end() - 1);
        for (std::size_t i = 0; i < o.parts.size(); ++i)
            for (int n : o.nodes[i]) at[fill[static_cast<std::size_t>(n)]++] = i;
    }
    std::vector<std::size_t> free;
    for (std::size_t n = 0; n < degree.size(); ++n)
        if (degree[n] == 1) free.push_back(n);
    while (!free.empty()) {
        const std::size_t n = free.back();
        free.pop_back();
        if (degree[n] != 1) continue;
        for (std::size_t k = atStart[n]; k < atStart[n + 1]; ++k) {
            const std::size_t i = at[k];
            if (!o.bounds[i]) continue;
            o.bounds[i] = false;
            for (int m : o.nodes[i])
                if (--degree[static_cast<std::size_t>(m)] == 1)
                    free.push_back(static_cast<std::size_t>(m));
        }
    }
    return o;
}

std::vector<Piece> Boundary(const std::vector<Piece>& pieces, double tol) {
    return Split(pieces, tol).Boundary();
}

namespace {

// Which way a part leaves one of its ends: the angle of its tangent there (turned by an odd
// amount, so that no drawing's direction falls on the cut of the circle) and its curvature, a
// left turn positive, so that a line and an arc leaving one node the same way stay in order.
std::pair<double, double> Leaving(const Piece& p, bool fromSecond) {
    double dx = 0, dy = 0, curve = 0;
    if (!p.arc) {
        dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1;
        if (fromSecond) dx = -dx, dy = -dy;
    } else {
        const double t = (fromSecond ? p.a.start + p.sweep : p.a.start) * kPi / 180.0;
        dx = -std::sin(t), dy = std::cos(t);  // along the arc, anticlockwise
        curve = 1.0 / p.a.r;
        if (fromSecond) dx = -dx, dy = -dy, curve = -curve;
    }
    double a = std::atan2(dy, dx) - 0.3183098861837907;
    while (a < 0) a += 2 * kPi;
    return {a, curve};
}

// Twice the area a part sweeps about the origin, run from its first end or from its second.
double SweptArea(const Piece& p, bool fromSecond) {
    double twice = 0;
    if (!p.arc) {
        twice = p.s.x1 * p.s.y2 - p.s.x2 * p.s.y1;
    } else {
        const double t0 = p.a.start * kPi / 180.0, dt = p.sweep * kPi / 180.0, t1 = t0 + dt;
        twice = p.a.r * p.a.r * dt + p.a.cx * p.a.r * (std::sin(t1) - std::sin(t0)) -
                p.a.cy * p.a.r * (std::cos(t1) - std::cos(t0));
    }
    return fromSecond ? -twice : twice;
}

}  // namespace

std::vector<Piece> OuterRim(const Outline& o) {
    std::vector<Piece> rim;
    for (std::size_t i : OuterRimParts(o)) rim.push_back(o.parts[i]);
    return rim;
}

std::vector<std::size_t> OuterRimParts(const Outline& o) {
    const std::size_t n = o.parts.size();
    // Half-edge 2i runs part i from its first end, 2i + 1 back from its second.
    // The half-edges leaving each node, in one array: node m's are out[start[m] .. start[m + 1]).
    std::vector<std::size_t> start(o.places.size() + 1, 0);
    for (std::size_t i = 0; i < n; ++i)
        if (o.bounds[i])
            for (int m : o.nodes[i]) ++start[static_cast<std::size_t>(m) + 1];
    for (std::size_t m = 1; m < start.size(); ++m) start[m] += start[m - 1];
    std::vector<std::size_t> out(start.back());
    std::vector<std::pair<double, double>> leave(2 * n);
    {
        std::vector<std::size_t> fill(start.begin(), start.end() - 1);
        for (std::size_t i = 0; i < n; ++i) {
            if (!o.bounds[i]) continue;
            for (std::size_t h : {2 * i, 2 * i + 1}) {
                leave[h] = Leaving(o.parts[i], h % 2 == 1);
                out[fill[static_cast<std::size_t>(o.nodes[i][h % 2])]++] = h;
            }
        }
    }
    std::vector<std::size_t> pos(2 * n, 0);
    for (std::size_t m = 0; m + 1 < start.size(); ++m) {
        const auto from = out.begin() + static_cast<std::ptrdiff_t>(start[m]),
                   to = out.begin() + static_cast<std::ptrdiff_t>(start[m + 1]);
        std::sort(from, to, [&](std::size_t a, std::size_t b) {
            const auto &la = leave[a], &lb = leave[b];
            if (std::fabs(la.first - lb.first) > 1e-9) return la.first < lb.first;
            if (la.second != lb.second) return la.second < lb.second;
            return a < b;
        });
        for (std::size_t k = start[m]; k < start[m + 1]; ++k) pos[out[k]] = k - start[m];
    }
    // Each face traced with it on the left: at the node a half-edge reaches, the next is the
    // one leaving just clockwise of the way back.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    std::vector<std::size_t> face(2 * n, kNone);
    std::vector<double> area;
    for (std::size_t i = 0; i < n; ++i) {
        if (!o.bounds[i]) continue;
        for (std::size_t h0 : {2 * i, 2 * i + 1}) {
            if (face[h0] != kNone) continue;
            const std::size_t f = area.size();
            area.push_back(0);
            for (std::size_t h = h0; face[h] == kNone;) {
                face[h] = f;
                area[f] += SweptArea(o.parts[h / 2], h % 2 == 1);
                const std::size_t back = h ^ 1;
                const std::size_t m = static_cast<std::size_t>(o.nodes[h / 2][back % 2]);
                const std::size_t count = start[m + 1] - start[m];
                h = out[start[m] + (pos[back] + count - 1) % count];
            }
        }
    }
    std::vector<std::size_t> rim;
    for (std::size_t i = 0; i < n; ++i)
        if (o.bounds[i] && ((area[face[2 * i]] < 0) != (area[face[2 * i + 1]] < 0)))
            rim.push_back(i);
    return rim;
}

namespace {

constexpr double kRays[][2] = {{0.8017837257372732, 0.5976143046671968},
                               {-0.4472135954999579, 0.8944271909999159},
                               {0.2425356250363330, -0.9701425001453319}};

// How often the ray from x along (rx, ry) crosses the piece, into crossings; clean false where
// it runs through an end of it or touches it there.
void RayCrossings(const Piece& p, Pt x, double rx, double ry, int& crossings, bool& clean) {
    const double grazing = 1e-9;
    if (!p.arc) {
        const double sx = p.s.x2 - p.s.x1, sy = p.s.y2 - p.s.y1;
        const double d = Cross(rx, ry, sx, sy);
        if (d == 0) return;
        const double t = Cross(p.s.x1 - x.x, p.s.y1 - x.y, sx, sy) / d;
        const double u = Cross(p.s.x1 - x.x, p.s.y1 - x.y, rx, ry) / d;
        if (t > 0 && u > -grazing && u < 1 + grazing &&
            (std::abs(u) < grazing || std::abs(u - 1) < grazing))
            clean = false;
        if (t > 0 && u >= 0 && u < 1) ++crossings;
        return;
    }
    const double fx = x.x - p.a.cx, fy = x.y - p.a.cy;
    const double B = fx * rx + fy * ry, C = fx * fx + fy * fy - p.a.r * p.a.r;
    const double disc = B * B - C;
    if (disc <= 0) return;
    for (double t : {-B - std::sqrt(disc), -B + std::sqrt(disc)}) {
        if (t <= 0) continue;
        const Pt q{x.x + t * rx, x.y + t * ry};
        const double off = Mod360(std::atan2(q.y - p.a.cy, q.x - p.a.cx) * 180.0 / kPi - p.a.start);
        if (p.sweep < 360.0 - 1e-9 &&
            (std::abs(off - p.sweep) < 1e-7 || off < 1e-7 || 360.0 - off < 1e-7))
            clean = false;
        if (off < p.sweep || p.sweep >= 360.0 - 1e-9) ++crossings;
    }
}

// The parity of the crossings along the first ray that grazes nothing, of the pieces
// pieces(ray) gives, each once; the first ray's where every one grazes something.
template <class Pieces>
bool OddCrossings(Pt x, Pieces pieces) {
    int first = -1;
    for (const auto& ray : kRays) {
        int crossings = 0;
        bool clean = true;
        pieces(ray[0], ray[1],
               [&](const Piece& p) { RayCrossings(p, x, ray[0], ray[1], crossings, clean); });
        if (clean) return crossings % 2 == 1;
        if (first < 0) first = crossings;
    }
    // Every direction grazed something: the first one's count.
    return first % 2 == 1;
}

}  // namespace

bool BoxHoldsIt(const Piece& p) {
    return !(p.arc && p.sweep < 180.0);
}

namespace {

// The run's pieces that the index may leave to a plain walk.
constexpr std::size_t kShortRun = 32;

}  // namespace

bool Inside(std::span<const Piece> boundary, Pt x, double tol) {
    for (const Piece& p : boundary)
        if (OnPiece(p, x, tol)) return false;
    return OddCrossings(x, [&](double, double, auto each) {
        for (const Piece& p : boundary) each(p);
    });
}

Region::Region(std::vector<Piece> boundary, double tol) : own_(std::move(boundary)), tol_(tol) {
    pieces_ = own_;
    std::vector<DieBounds> boxes;
    boxes.reserve(pieces_.size());
    for (const Piece& p : pieces_) boxes.push_back(SureBox(p));
    ownNear_ = BoxIndex(boxes, tol);
    Build(boxes);
}

Region::Region(std::span<const Piece> boundary, const BoxIndex& near, double tol)
    : pieces_(boundary), tol_(tol), lentNear_(&near) {
    std::vector<DieBounds> boxes;
    boxes.reserve(pieces_.size());
    for (const Piece& p : pieces_) boxes.push_back(SureBox(p));
    Build(boxes);
}

void Region::Build(const std::vector<DieBounds>& boxes) {
    const double tol = tol_;
    const BoxIndex& index = Near();
    // Runs: pieces whose boxes come within a node's reach of each other (ends joined at one
    // node lie up to 3 tol apart) are one run, so that a closed loop is never parted.
    std::vector<std::size_t> parent(pieces_.size());
    std::iota(parent.begin(), parent.end(), std::size_t{0});
    auto root = [&](std::size_t i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    };
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        DieBounds b = boxes[i];
        b.minX -= 2 * tol, b.minY -= 2 * tol;
        b.maxX += 2 * tol, b.maxY += 2 * tol;
        index.Near(b, near);
        for (std::size_t j : near) parent[root(j)] = root(i);
    }
    // The runs in the order of their first pieces, each run's pieces ascending, in one array.
    constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    std::vector<std::uint32_t> runOf(pieces_.size(), kNone), runAt(pieces_.size());
    std::size_t runs = 0;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        std::uint32_t& r = runOf[root(i)];
        if (r == kNone) r = static_cast<std::uint32_t>(runs++);
        runAt[i] = r;
    }
    runStart_.assign(runs + 1, 0);
    for (std::uint32_t r : runAt) ++runStart_[r + 1];
    for (std::size_t r = 1; r <= runs; ++r) runStart_[r] += runStart_[r - 1];
    runPieces_.resize(pieces_.size());
    {
        std::vector<std::uint32_t> fill(runStart_.begin(), runStart_.end() - 1);
        for (std::size_t i = 0; i < pieces_.size(); ++i)
            runPieces_[fill[runAt[i]]++] = static_cast<std::uint32_t>(i);
    }
    std::vector<DieBounds> runBoxes(runs);
    longOf_.assign(runs, kNone);
    // The long runs' indexes made in place, none moved as the list grows.
    std::size_t longRuns = 0;
    for (std::size_t r = 0; r < runs; ++r) longRuns += runStart_[r + 1] - runStart_[r] > kShortRun;
    longRuns_.reserve(longRuns);
    for (std::size_t r = 0; r < runs; ++r) {
        std::vector<DieBounds> own;
        for (std::uint32_t k = runStart_[r]; k < runStart_[r + 1]; ++k) {
            const DieBounds& b = boxes[runPieces_[k]];
            runBoxes[r].Add(b.minX, b.minY);
            runBoxes[r].Add(b.maxX, b.maxY);
            own.push_back(b);
        }
        if (own.size() > kShortRun) {
            longOf_[r] = static_cast<std::uint32_t>(longRuns_.size());
            longRuns_.emplace_back(own, tol, Asked::AlongRays);
        }
    }
    runBoxes_ = BoxIndex(runBoxes, tol);
}

bool Region::Inside(Pt x) const {
    if (ExhaustiveSearch()) return diecheck::Inside(pieces_, x, tol_);
    bool on = false;
    Near().Near(PointBox(x), [&](std::size_t i) { on = on || OnPiece(pieces_[i], x, tol_); });
    if (on) return false;
    LentList runs, along;
    runBoxes_.Near(PointBox(x), *runs);
    return OddCrossings(x, [&](double rx, double ry, auto each) {
        for (std::size_t r : *runs) {
            const std::uint32_t* run = runPieces_.data() + runStart_[r];
            if (longOf_[r] == static_cast<std::uint32_t>(-1)) {
                for (std::uint32_t k = runStart_[r]; k < runStart_[r + 1]; ++k)
                    each(pieces_[runPieces_[k]]);
                continue;
            }
            longRuns_[longOf_[r]].AlongRay(x, rx, ry, *along);
            for (std::size_t k : *along) each(pieces_[run[k]]);
        }
    });
}

}  // namespace doc::diecheck
