#include "doc/DieCheck.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <tuple>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "platform/text/Format.h"

namespace doc {

namespace {

constexpr double kPi = 3.141592653589793;

double Mod360(double a) {
    double m = std::fmod(a, 360.0);
    if (m < 0) m += 360.0;
    return m;
}

double Sweep(double start, double end) {
    return ArcSweep(start, end);
}

bool Finite(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

struct Pt {
    double x, y;
};

Pt ArcPoint(const DieArc& a, double angle) {
    const double r = angle * kPi / 180.0;
    return {a.cx + a.r * std::cos(r), a.cy + a.r * std::sin(r)};
}

bool Near(Pt a, Pt b, double tol) {
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// Point strictly inside a segment (not at its ends).
bool OnSegmentInterior(Pt p, const DieLine& s, double tol) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    if (len2 <= 0) return false;
    const double u = ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / len2;
    const double len = std::sqrt(len2);
    if (u * len <= tol || (1 - u) * len <= tol) return false;
    const double cross = std::fabs((p.x - s.x1) * dy - (p.y - s.y1) * dx) / len;
    return cross <= tol;
}

// Angle offset of p along the arc from its start, or -1 when p is not on it (ends excluded).
double OnArcInterior(Pt p, const DieArc& a, double tol) {
    const double d = std::hypot(p.x - a.cx, p.y - a.cy);
    if (std::fabs(d - a.r) > tol) return -1;
    const double ang = std::atan2(p.y - a.cy, p.x - a.cx) * 180.0 / kPi;
    const double off = Mod360(ang - a.start);
    const double sw = Sweep(a.start, a.end);
    const double tolDeg = a.r > 0 ? tol / a.r * 180.0 / kPi : 0;
    if (off <= tolDeg || off >= sw - tolDeg) return -1;
    return off;
}

struct Edge {
    int a, b;
    DieBounds box;
    bool alive = true;
};

struct Piece {
    bool arc = false;
    DieLine s;
    DieArc a;
    double sweep = 0;
    DieBounds box;
};

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Where p lies along the arc, in millimetres from either end: the smaller of the two, or -1
// when p is off the arc's sweep.
double ArcInset(Pt p, const DieArc& a, double sweep) {
    const double ang = std::atan2(p.y - a.cy, p.x - a.cx) * 180.0 / kPi;
    const double off = Mod360(ang - a.start);
    if (off > sweep) {
        // Just before the start counts as at the start.
        const double back = 360.0 - off;
        return back * kPi / 180.0 * a.r <= 1e-9 ? 0.0 : -1.0;
    }
    return std::min(off, sweep - off) * kPi / 180.0 * a.r;
}

// Distance of a point along a segment from its nearer end; -1 when it is off the segment.
double SegInset(Pt p, const DieLine& s) {
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len = std::hypot(dx, dy);
    const double u = ((p.x - s.x1) * dx + (p.y - s.y1) * dy) / (len * len);
    if (u < 0 || u > 1) return -1;
    return std::min(u, 1 - u) * len;
}

std::string Describe(const Piece& p) {
    if (!p.arc)
        return platform::text::Format("(%.4f, %.4f)-(%.4f, %.4f)", p.s.x1, p.s.y1, p.s.x2, p.s.y2);
    return platform::text::Format("arc about (%.4f, %.4f) r %.4f %.3f..%.3f", p.a.cx, p.a.cy, p.a.r,
                                  p.a.start, p.a.end);
}

// The points where two pieces' carriers meet, for the crossing test; an overlap on one carrier
// is reported through overlap instead (its length).
std::vector<Pt> Meets(const Piece& p, const Piece& q, double tol, double& overlap) {
    overlap = 0;
    std::vector<Pt> out;
    if (!p.arc && !q.arc) {
        const DieLine &a = p.s, &b = q.s;
        const double rx = a.x2 - a.x1, ry = a.y2 - a.y1, sx = b.x2 - b.x1, sy = b.y2 - b.y1;
        const double la = std::hypot(rx, ry), lb = std::hypot(sx, sy);
        const double d = Cross(rx, ry, sx, sy);
        const double off1 = std::fabs(Cross(rx, ry, b.x1 - a.x1, b.y1 - a.y1)) / la;
        const double off2 = std::fabs(Cross(rx, ry, b.x2 - a.x1, b.y2 - a.y1)) / la;
        if (off1 <= tol && off2 <= tol) {
            // On one carrier line: the length the two share.
            const double u1 = ((b.x1 - a.x1) * rx + (b.y1 - a.y1) * ry) / la;
            const double u2 = ((b.x2 - a.x1) * rx + (b.y2 - a.y1) * ry) / la;
            overlap = std::min(la, std::max(u1, u2)) - std::max(0.0, std::min(u1, u2));
            return out;
        }
        if (std::fabs(d) <= 1e-12 * la * lb) return out;  // parallel apart
        const double t = Cross(b.x1 - a.x1, b.y1 - a.y1, sx, sy) / d;
        out.push_back({a.x1 + t * rx, a.y1 + t * ry});
        return out;
    }
    if (p.arc && q.arc) {
        const DieArc &a = p.a, &b = q.a;
        const double dx = b.cx - a.cx, dy = b.cy - a.cy, dist = std::hypot(dx, dy);
        if (dist <= tol && std::fabs(a.r - b.r) <= tol) {
            // One circle: the length the two sweeps share.
            const double s0 = Mod360(b.start - a.start);
            double shared = std::max(0.0, std::min(p.sweep, s0 + q.sweep) - s0);
            if (s0 + q.sweep > 360.0)
                shared += std::max(0.0, std::min(p.sweep, s0 + q.sweep - 360.0));
            overlap = shared * kPi / 180.0 * a.r;
            return out;
        }
        if (dist <= tol || dist > a.r + b.r || dist < std::fabs(a.r - b.r)) return out;
        const double along = (a.r * a.r - b.r * b.r + dist * dist) / (2 * dist);
        const double h2 = a.r * a.r - along * along;
        const double h = h2 > 0 ? std::sqrt(h2) : 0;
        const double mx = a.cx + along * dx / dist, my = a.cy + along * dy / dist;
        out.push_back({mx - h * dy / dist, my + h * dx / dist});
        if (h > 0) out.push_back({mx + h * dy / dist, my - h * dx / dist});
        return out;
    }
    const DieLine& s = p.arc ? q.s : p.s;
    const DieArc& a = p.arc ? p.a : q.a;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double fx = s.x1 - a.cx, fy = s.y1 - a.cy;
    const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy),
                 C = fx * fx + fy * fy - a.r * a.r;
    const double disc = B * B - 4 * A * C;
    if (disc < 0) return out;
    const double root = std::sqrt(disc);
    for (double t : {(-B - root) / (2 * A), (-B + root) / (2 * A)})
        out.push_back({s.x1 + t * dx, s.y1 + t * dy});
    if (root == 0) out.pop_back();
    return out;
}

// How far inside a piece a point lies (from its nearer end), or -1 when it is off it.
double Inset(const Piece& p, Pt x) {
    return p.arc ? ArcInset(x, p.a, p.sweep) : SegInset(x, p.s);
}

// Two pieces that only touch (a copy's arc resting on the next one's edge or arc): their
// carriers are tangent, so neither cuts into the other.
bool Tangent(const Piece& p, const Piece& q) {
    const double eps = 1e-6;
    if (!p.arc && !q.arc) return false;
    if (p.arc && q.arc) {
        const double d = std::hypot(q.a.cx - p.a.cx, q.a.cy - p.a.cy);
        return std::fabs(d - (p.a.r + q.a.r)) <= eps ||
               std::fabs(d - std::fabs(p.a.r - q.a.r)) <= eps;
    }
    const DieLine& s = p.arc ? q.s : p.s;
    const DieArc& a = p.arc ? p.a : q.a;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double dist = std::fabs(Cross(dx, dy, a.cx - s.x1, a.cy - s.y1)) / std::hypot(dx, dy);
    return std::fabs(dist - a.r) <= eps;
}

// The knife pieces of a layer moved by (dx, dy).
std::vector<Piece> KnifePieces(const DieShape& shape, double dx, double dy) {
    std::vector<Piece> pieces;
    for (DieLine s : shape.lines)
        if (s.kind == 1) {
            s.x1 += dx, s.x2 += dx, s.y1 += dy, s.y2 += dy;
            Piece p;
            p.s = s;
            p.box.Add(s.x1, s.y1);
            p.box.Add(s.x2, s.y2);
            pieces.push_back(p);
        }
    for (DieArc a : shape.arcs)
        if (a.kind == 1) {
            a.cx += dx, a.cy += dy;
            Piece p;
            p.arc = true;
            p.a = a;
            p.sweep = Sweep(a.start, a.end);
            p.box = ArcBounds(a.cx, a.cy, a.r, a.start, a.end);
            pieces.push_back(p);
        }
    return pieces;
}

// A piece's end points and its middle.
Pt EndOf(const Piece& p, bool second) {
    if (!p.arc) return second ? Pt{p.s.x2, p.s.y2} : Pt{p.s.x1, p.s.y1};
    return ArcPoint(p.a, second ? p.a.start + p.sweep : p.a.start);
}
Pt MiddleOf(const Piece& p) {
    if (!p.arc) return {(p.s.x1 + p.s.x2) / 2, (p.s.y1 + p.s.y2) / 2};
    return ArcPoint(p.a, p.a.start + p.sweep / 2);
}

// Whether x lies on the piece (within tol).
bool OnPiece(const Piece& p, Pt x, double tol) {
    if (!p.arc) {
        const double dx = p.s.x2 - p.s.x1, dy = p.s.y2 - p.s.y1, len = std::hypot(dx, dy);
        const double u = ((x.x - p.s.x1) * dx + (x.y - p.s.y1) * dy) / (len * len);
        if (u < -tol / len || u > 1 + tol / len) return false;
        return std::fabs(Cross(dx, dy, x.x - p.s.x1, x.y - p.s.y1)) / len <= tol;
    }
    if (std::fabs(std::hypot(x.x - p.a.cx, x.y - p.a.cy) - p.a.r) > tol) return false;
    return ArcInset(x, p.a, p.sweep) >= 0 || Near(x, EndOf(p, false), tol) ||
           Near(x, EndOf(p, true), tol);
}

// The pieces that bound the blank: slits and other pieces with a free end are taken away,
// again and again, until every end meets another piece.
std::vector<Piece> Boundary(std::vector<Piece> pieces, double tol) {
    for (bool pruned = true; pruned;) {
        pruned = false;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            if (pieces[i].arc && pieces[i].sweep >= 360.0 - 1e-9) continue;
            for (bool second : {false, true}) {
                const Pt e = EndOf(pieces[i], second);
                bool met = false;
                for (std::size_t j = 0; j < pieces.size() && !met; ++j)
                    met = j != i && OnPiece(pieces[j], e, tol);
                if (!met) {
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(i));
                    pruned = true;
                    break;
                }
            }
            if (pruned) break;
        }
    }
    return pieces;
}

// Whether x lies inside the region the boundary pieces enclose (even-odd along a ray in a
// direction no drawing's edges take), and off the pieces themselves.
bool Inside(const std::vector<Piece>& boundary, Pt x, double tol) {
    const double rx = 0.8017837257372732, ry = 0.5976143046671968;  // an odd slope
    int crossings = 0;
    for (const Piece& p : boundary) {
        if (OnPiece(p, x, tol)) return false;
        if (!p.arc) {
            const double sx = p.s.x2 - p.s.x1, sy = p.s.y2 - p.s.y1;
            const double d = Cross(rx, ry, sx, sy);
            if (d == 0) continue;
            const double t = Cross(p.s.x1 - x.x, p.s.y1 - x.y, sx, sy) / d;
            const double u = Cross(p.s.x1 - x.x, p.s.y1 - x.y, rx, ry) / d;
            if (t > 0 && u >= 0 && u < 1) ++crossings;
            continue;
        }
        const double fx = x.x - p.a.cx, fy = x.y - p.a.cy;
        const double B = fx * rx + fy * ry, C = fx * fx + fy * fy - p.a.r * p.a.r;
        const double disc = B * B - C;
        if (disc <= 0) continue;
        for (double t : {-B - std::sqrt(disc), -B + std::sqrt(disc)}) {
            if (t <= 0) continue;
            const Pt q{x.x + t * rx, x.y + t * ry};
            const double off =
                Mod360(std::atan2(q.y - p.a.cy, q.x - p.a.cx) * 180.0 / kPi - p.a.start);
            if (off < p.sweep || p.sweep >= 360.0 - 1e-9) ++crossings;
        }
    }
    return crossings % 2 == 1;
}

}  // namespace

double ArcSweep(double start, double end) {
    double s = Mod360(end - start);
    if (s == 0.0) s = 360.0;
    return s;
}

void DieBounds::Add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

DieBounds ArcBounds(double cx, double cy, double r, double start, double end) {
    DieBounds b;
    DieArc a{0, cx, cy, r, start, end};
    const double sw = Sweep(start, end);
    Pt p0 = ArcPoint(a, start), p1 = ArcPoint(a, start + sw);
    b.Add(p0.x, p0.y);
    b.Add(p1.x, p1.y);
    for (int q = 0; q < 8; ++q) {
        const double ang = q * 90.0;
        if (Mod360(ang - start) <= sw) {
            Pt p = ArcPoint(a, ang);
            b.Add(p.x, p.y);
        }
    }
    return b;
}

DieBounds KeptDieBox(const DieShape& shape) {
    DieBounds b;
    if (shape.die.IsEmpty()) return b;
    b.Add(shape.die.minX, shape.die.minY);
    b.Add(shape.die.maxX, shape.die.maxY);
    return b;
}

DieBounds DieElementBox(const DieShape& shape) {
    DieBounds b;
    for (const DieLine& s : shape.lines)
        if (IsDieKind(s.kind)) {
            b.Add(s.x1, s.y1);
            b.Add(s.x2, s.y2);
        }
    for (const DieArc& a : shape.arcs)
        if (IsDieKind(a.kind)) {
            const DieBounds ab = ArcBounds(a.cx, a.cy, a.r, a.start, a.end);
            b.Add(ab.minX, ab.minY);
            b.Add(ab.maxX, ab.maxY);
        }
    return b;
}

bool AllFinite(const DieShape& shape) {
    for (const DieLine& s : shape.lines)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const DieLine& s : shape.dimensions)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const DieArc& a : shape.arcs)
        if (!Finite({a.cx, a.cy, a.r, a.start, a.end})) return false;
    const LayerExtents& d = shape.die;
    return Finite({d.minX, d.minY, d.maxX, d.maxY});
}

DieShape ReadDieShape(const CVeltranoDoc& d, int layerCode) {
    DieShape shape;
    if (const LayerExtents* box = d.DieBox(layerCode)) shape.die = *box;
    const LayerGroup* g = d.Layer(layerCode);
    if (!g) return shape;
    for (const auto& l : g->m_aLines) shape.lines.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& l : g->m_aDimensions)
        shape.dimensions.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& a : g->m_aArcs)
        shape.arcs.push_back({a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle});
    return shape;
}

DieFault OutlineFault(const DieShape& shape, double boxTolerance) {
    DieFault fault;
    fault.kind = DieFaultKind::Open;
    const double tol = 1e-6;
    std::vector<DieLine> segs;
    std::vector<DieArc> arcsK;
    for (const DieLine& s : shape.lines)
        if (s.kind == 1) segs.push_back(s);
    for (const DieArc& a : shape.arcs)
        if (a.kind == 1) arcsK.push_back(a);
    if (segs.empty() && arcsK.empty()) {
        fault.text = "no knife elements";
        return fault;
    }

    // End points of all knife elements.
    std::vector<Pt> ends;
    for (const DieLine& s : segs) {
        ends.push_back({s.x1, s.y1});
        ends.push_back({s.x2, s.y2});
    }
    for (const DieArc& a : arcsK) {
        const double sw = Sweep(a.start, a.end);
        if (sw < 360.0) {
            ends.push_back(ArcPoint(a, a.start));
            ends.push_back(ArcPoint(a, a.start + sw));
        }
    }

    std::vector<Pt> nodes;
    auto node = [&](Pt p) {
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (Near(nodes[i], p, 1e-5)) return static_cast<int>(i);
        nodes.push_back(p);
        return static_cast<int>(nodes.size() - 1);
    };
    std::vector<Edge> edges;

    // Split segments at every end point on their interior.
    for (const DieLine& s : segs) {
        std::vector<std::pair<double, Pt>> cuts{{0.0, {s.x1, s.y1}}, {1.0, {s.x2, s.y2}}};
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, len2 = dx * dx + dy * dy;
        for (Pt p : ends)
            if (OnSegmentInterior(p, s, tol))
                cuts.push_back({((p.x - s.x1) * dx + (p.y - s.y1) * dy) / len2, p});
        std::sort(cuts.begin(), cuts.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        for (std::size_t i = 1; i < cuts.size(); ++i) {
            Edge e{node(cuts[i - 1].second), node(cuts[i].second), {}};
            if (e.a == e.b) continue;
            e.box.Add(cuts[i - 1].second.x, cuts[i - 1].second.y);
            e.box.Add(cuts[i].second.x, cuts[i].second.y);
            edges.push_back(e);
        }
    }
    // Split arcs the same way; a full circle is a closed loop on its own.
    for (const DieArc& a : arcsK) {
        const double sw = Sweep(a.start, a.end);
        std::vector<double> offs{0.0, sw};
        for (Pt p : ends) {
            const double off = OnArcInterior(p, a, tol);
            if (off > 0) offs.push_back(off);
        }
        if (sw >= 360.0 && offs.size() == 2) offs.push_back(180.0);
        std::sort(offs.begin(), offs.end());
        for (std::size_t i = 1; i < offs.size(); ++i) {
            Pt p0 = ArcPoint(a, a.start + offs[i - 1]), p1 = ArcPoint(a, a.start + offs[i]);
            Edge e{node(p0), node(p1),
                   ArcBounds(a.cx, a.cy, a.r, a.start + offs[i - 1], a.start + offs[i])};
            if (e.a == e.b && offs[i] - offs[i - 1] < 1e-9) continue;
            edges.push_back(e);
        }
    }

    // Prune vertices of degree 1 until none is left.
    std::vector<int> degree(nodes.size(), 0);
    for (const Edge& e : edges) {
        ++degree[static_cast<std::size_t>(e.a)];
        ++degree[static_cast<std::size_t>(e.b)];
    }
    bool changed = true;
    while (changed) {
        changed = false;
        for (Edge& e : edges) {
            if (!e.alive) continue;
            if (degree[static_cast<std::size_t>(e.a)] == 1 ||
                degree[static_cast<std::size_t>(e.b)] == 1) {
                e.alive = false;
                --degree[static_cast<std::size_t>(e.a)];
                --degree[static_cast<std::size_t>(e.b)];
                changed = true;
            }
        }
    }
    DieBounds rest;
    for (const Edge& e : edges)
        if (e.alive) {
            rest.Add(e.box.minX, e.box.minY);
            rest.Add(e.box.maxX, e.box.maxY);
        }
    if (rest.Empty()) {
        fault.text = "the knife lines form no closed outline";
        return fault;
    }
    const DieBounds d = KeptDieBox(shape);
    const double bt = boxTolerance;
    if (std::fabs(rest.minX - d.minX) > bt || std::fabs(rest.minY - d.minY) > bt ||
        std::fabs(rest.maxX - d.maxX) > bt || std::fabs(rest.maxY - d.maxY) > bt) {
        fault.text = platform::text::Format(
            "closed outline spans %g,%g .. %g,%g but the die box is %g,%g .. %g,%g", rest.minX,
            rest.minY, rest.maxX, rest.maxY, d.minX, d.minY, d.maxX, d.maxY);
        return fault;
    }
    return {};
}

DieFault SoundnessFault(const DieShape& shape, double tol) {
    DieFault fault;
    int reported = 0;
    auto report = [&](DieFaultKind kind, double x, double y, const std::string& what) {
        if (reported == 0) fault.kind = kind, fault.x = x, fault.y = y;
        if (++reported <= 4) fault.text += (fault.text.empty() ? "" : "; ") + what;
    };
    if (!AllFinite(shape)) report(DieFaultKind::NotFinite, 0, 0, "a coordinate is not finite");
    for (const DieLine& s : shape.lines)
        if (s.kind != 2000 && std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= tol)
            report(DieFaultKind::ZeroLength, s.x1, s.y1,
                   platform::text::Format("a line of kind %d has zero length at (%.4f, %.4f)",
                                          s.kind, s.x1, s.y1));
    for (const DieArc& a : shape.arcs)
        if (a.kind != 2000 && a.r <= tol)
            report(DieFaultKind::ZeroLength, a.cx, a.cy,
                   platform::text::Format("an arc of kind %d has zero radius at (%.4f, %.4f)",
                                          a.kind, a.cx, a.cy));
    if (reported) return fault;

    const std::vector<Piece> pieces = KnifePieces(shape, 0, 0);
    // Pairs are found in the order of their left edges and told in the order of the records.
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t i, std::size_t j) {
        return pieces[i].box.minX < pieces[j].box.minX;
    });
    struct Found {
        std::size_t i, j;
        bool overlap;
        double length;
        Pt at;
    };
    std::vector<Found> found;
    for (std::size_t a = 0; a < order.size(); ++a)
        for (std::size_t b = a + 1; b < order.size(); ++b) {
            const std::size_t i = std::min(order[a], order[b]), j = std::max(order[a], order[b]);
            const Piece &p = pieces[i], &q = pieces[j];
            if (pieces[order[b]].box.minX > pieces[order[a]].box.maxX + tol) break;
            if (p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol) continue;
            double overlap = 0;
            for (Pt x : Meets(p, q, tol, overlap))
                if (Inset(p, x) > tol && Inset(q, x) > tol) {
                    found.push_back({i, j, false, 0, x});
                    break;
                }
            if (overlap > tol) found.push_back({i, j, true, overlap, MiddleOf(q)});
        }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return std::tie(a.i, a.j, a.overlap) < std::tie(b.i, b.j, b.overlap);
    });
    for (const Found& f : found) {
        const Piece &p = pieces[f.i], &q = pieces[f.j];
        if (!f.overlap) {
            report(
                DieFaultKind::Crossing, f.at.x, f.at.y,
                platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                       Describe(p).c_str(), Describe(q).c_str(), f.at.x, f.at.y));
        } else {
            if (reported == 0) fault.length = f.length;
            report(DieFaultKind::Overlap, f.at.x, f.at.y,
                   platform::text::Format("knives %s and %s overlap for %.4f mm",
                                          Describe(p).c_str(), Describe(q).c_str(), f.length));
        }
    }
    if (reported > 4) fault.text += platform::text::Format("; %d problems in all", reported);
    return fault;
}

std::string CrossingBetween(const DieShape& shape, const DieShape& other, double dx, double dy,
                            double tol) {
    const std::vector<Piece> mine = KnifePieces(shape, 0, 0), theirs = KnifePieces(other, dx, dy);
    // Copies laid over each other along shared edges cross nowhere: a knife of one inside the
    // other's blank shows it.
    {
        const std::vector<Piece> myBoundary = Boundary(mine, tol);
        const std::vector<Piece> theirBoundary = Boundary(theirs, tol);
        auto boxOf = [](const std::vector<Piece>& v) {
            DieBounds b;
            for (const Piece& p : v) {
                b.Add(p.box.minX, p.box.minY);
                b.Add(p.box.maxX, p.box.maxY);
            }
            return b;
        };
        const DieBounds a = boxOf(myBoundary), b = boxOf(theirBoundary);
        for (const auto& [pieces, region, box] :
             {std::tuple{&theirs, &myBoundary, a}, std::tuple{&mine, &theirBoundary, b}})
            for (const Piece& p : *pieces) {
                const Pt m = MiddleOf(p);
                if (m.x < box.minX || m.x > box.maxX || m.y < box.minY || m.y > box.maxY) continue;
                if (Inside(*region, m, tol))
                    return platform::text::Format("knife %s runs inside the other blank",
                                                  Describe(p).c_str());
            }
    }
    for (const Piece& p : mine)
        for (const Piece& q : theirs) {
            if (p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol ||
                p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol)
                continue;
            double overlap = 0;
            for (Pt x : Meets(p, q, tol, overlap))
                if (Inset(p, x) > tol && Inset(q, x) > tol && !Tangent(p, q))
                    return platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                                  Describe(p).c_str(), Describe(q).c_str(), x.x,
                                                  x.y);
        }
    return {};
}

bool GeneratorResultsFinite(CVeltranoDoc& d) {
    ModelParams p(d);
    NestingData n(d);
    return Finite({p.FoldedLength,
                   p.FoldedWidth,
                   p.FoldedThickness,
                   p.LidFoldedLength,
                   p.LidFoldedWidth,
                   p.LidFoldedThickness,
                   p.PieceCount1,
                   p.PieceCount2,
                   p.PieceCount3,
                   p.PieceCount4,
                   n.PitchX,
                   n.PitchY,
                   n.AltV1OffsetX,
                   n.AltV1StepX,
                   n.AltV1OffsetY,
                   n.AltV1StepY,
                   n.LidAltV1OffsetX,
                   n.LidAltV1StepX,
                   n.LidAltV1OffsetY,
                   n.LidAltV1StepY,
                   n.AltV2OffsetX,
                   n.AltV2StepX,
                   n.AltV2OffsetY,
                   n.AltV2StepY,
                   n.LidAltV2OffsetX,
                   n.LidAltV2StepX,
                   n.LidAltV2OffsetY,
                   n.LidAltV2StepY,
                   n.AltV3OffsetX,
                   n.AltV3StepX,
                   n.AltV3OffsetY,
                   n.AltV3StepY,
                   n.BottomLinerPitchX,
                   n.BottomLinerPitchY,
                   n.BottomLinerAltV1OffsetX,
                   n.BottomLinerAltV1StepX,
                   n.BottomLinerAltV1OffsetY,
                   n.BottomLinerAltV1StepY,
                   n.LidLinerAltV1OffsetX,
                   n.LidLinerAltV1StepX,
                   n.LidLinerAltV1OffsetY,
                   n.LidLinerAltV1StepY,
                   n.BottomLinerAltV2OffsetX,
                   n.BottomLinerAltV2StepX,
                   n.BottomLinerAltV2OffsetY,
                   n.BottomLinerAltV2StepY,
                   n.LidLinerAltV2OffsetX,
                   n.LidLinerAltV2StepX,
                   n.LidLinerAltV2OffsetY,
                   n.LidLinerAltV2StepY});
}

DieFault CheckDie(CVeltranoDoc& d, OutlineKind kind) {
    if (kind == OutlineKind::NotFromSizes) return {};
    for (int code : {layer::Bottom, layer::Lid, layer::BottomLiner, layer::LidLiner}) {
        DieShape shape = ReadDieShape(d, code);
        const bool knives = std::any_of(shape.lines.begin(), shape.lines.end(),
                                        [](const DieLine& l) { return l.kind == 1; }) ||
                            std::any_of(shape.arcs.begin(), shape.arcs.end(),
                                        [](const DieArc& a) { return a.kind == 1; });
        if (!knives) {
            if (code != layer::Bottom) continue;
            DieFault none;
            none.kind = DieFaultKind::NoArea;
            none.text = "layer 0 has no knife";
            return none;
        }
        DieFault fault = SoundnessFault(shape);
        // A style cut out along its perforated edges closes its outline with them; one whose
        // scores run past the blank is bounded by its knives alone.
        if (!fault && kind == OutlineKind::PerforatedEdges) {
            for (DieLine& l : shape.lines)
                if (l.kind == 3) l.kind = 1;
            for (DieArc& a : shape.arcs)
                if (a.kind == 3) a.kind = 1;
        }
        if (!fault && kind == OutlineKind::ScoresPastBlank) {
            std::erase_if(shape.lines, [](const DieLine& l) { return l.kind != 1; });
            std::erase_if(shape.arcs, [](const DieArc& a) { return a.kind != 1; });
            const DieBounds box = DieElementBox(shape);
            shape.die = {box.minX, box.minY, box.maxX, box.maxY};
        }
        // Arcs bound the die box from their single-precision angles: 0.2 um a metre.
        if (!fault) fault = OutlineFault(shape, 1e-3);
        if (!fault) {
            d.CopyLayerToWorkLayer(code);
            if (!(d.ComputeKnifeOutlineArea(layer::Work) > 0)) {
                fault.kind = DieFaultKind::NoArea;
                fault.text = "cuts no area";
            }
        }
        if (fault) {
            fault.layer = code;
            return fault;
        }
    }
    if (!GeneratorResultsFinite(d)) {
        DieFault fault;
        fault.kind = DieFaultKind::NotFinite;
        fault.text = "results not finite";
        return fault;
    }
    return {};
}

}  // namespace doc
