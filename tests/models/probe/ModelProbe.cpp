#include "tests/models/probe/ModelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "platform/text/Format.h"

namespace model_probe {

namespace {

constexpr double kPi = 3.141592653589793;

double Mod360(double a) {
    double m = std::fmod(a, 360.0);
    if (m < 0) m += 360.0;
    return m;
}

bool SameAngle(double a, double b, double tol) {
    double d = std::fabs(Mod360(a) - Mod360(b));
    d = std::min(d, 360.0 - d);
    return d <= tol;
}

double Sweep(double start, double end) {
    double s = Mod360(end - start);
    if (s == 0.0) s = 360.0;
    return s;
}

bool Finite(std::initializer_list<double> v) {
    for (double x : v)
        if (!std::isfinite(x)) return false;
    return true;
}

struct Pt {
    double x, y;
};

Pt ArcPoint(const ArcRec& a, double angle) {
    const double r = angle * kPi / 180.0;
    return {a.cx + a.r * std::cos(r), a.cy + a.r * std::sin(r)};
}

bool Near(Pt a, Pt b, double tol) {
    return std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol;
}

// Point strictly inside a segment (not at its ends).
bool OnSegmentInterior(Pt p, const Seg& s, double tol) {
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
double OnArcInterior(Pt p, const ArcRec& a, double tol) {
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
    Box box;
    bool alive = true;
};

}  // namespace

void Box::Add(double x, double y) {
    minX = std::min(minX, x);
    minY = std::min(minY, y);
    maxX = std::max(maxX, x);
    maxY = std::max(maxY, y);
}

Box ArcBox(double cx, double cy, double r, double start, double end) {
    Box b;
    ArcRec a{0, cx, cy, r, start, end};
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

LayerProbe::LayerProbe(const doc::CVeltranoDoc& d, int layerCode) {
    const doc::LayerGroup* g = d.Layer(layerCode);
    if (const doc::LayerExtents* box = d.DieBox(layerCode)) die = *box;
    if (!g) return;
    for (const auto& l : g->m_aLines) lines.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& l : g->m_aDimensions)
        dimensions.push_back({l->kind, l->x1, l->y1, l->x2, l->y2});
    for (const auto& a : g->m_aArcs)
        arcs.push_back({a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle});
    for (const auto& t : g->m_aTexts) texts.push_back(t->text);
}

static bool SameSeg(const Seg& s, double x1, double y1, double x2, double y2, double tol) {
    auto eq = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
    return (eq(s.x1, x1) && eq(s.y1, y1) && eq(s.x2, x2) && eq(s.y2, y2)) ||
           (eq(s.x1, x2) && eq(s.y1, y2) && eq(s.x2, x1) && eq(s.y2, y1));
}

bool LayerProbe::hasSegment(int kind, double x1, double y1, double x2, double y2,
                            double tol) const {
    for (const Seg& s : lines)
        if (s.kind == kind && SameSeg(s, x1, y1, x2, y2, tol)) return true;
    return false;
}

bool LayerProbe::hasDimension(double x1, double y1, double x2, double y2, double tol) const {
    for (const Seg& s : dimensions)
        if (SameSeg(s, x1, y1, x2, y2, tol)) return true;
    return false;
}

bool LayerProbe::hasArc(int kind, double cx, double cy, double r, double start, double end,
                        double tol) const {
    for (const ArcRec& a : arcs) {
        if (a.kind != kind || std::fabs(a.cx - cx) > tol || std::fabs(a.cy - cy) > tol ||
            std::fabs(a.r - r) > tol)
            continue;
        if (SameAngle(a.start, start, tol) && SameAngle(a.end, end, tol) &&
            std::fabs(Sweep(a.start, a.end) - Sweep(start, end)) <= tol)
            return true;
    }
    return false;
}

int LayerProbe::countByKind(int kind) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [kind](const Seg& s) { return s.kind == kind; }));
}

int LayerProbe::arcCountByKind(int kind) const {
    return static_cast<int>(std::count_if(arcs.begin(), arcs.end(),
                                          [kind](const ArcRec& a) { return a.kind == kind; }));
}

int LayerProbe::countHorizontal(int kind, double y, double tol) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Seg& s) {
        return s.kind == kind && std::fabs(s.y1 - y) <= tol && std::fabs(s.y2 - y) <= tol;
    }));
}

int LayerProbe::countVertical(int kind, double x, double tol) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Seg& s) {
        return s.kind == kind && std::fabs(s.x1 - x) <= tol && std::fabs(s.x2 - x) <= tol;
    }));
}

Box LayerProbe::dieBox() const {
    Box b;
    if (die.IsEmpty()) return b;
    b.Add(die.minX, die.minY);
    b.Add(die.maxX, die.maxY);
    return b;
}

Box LayerProbe::dieElementBox() const {
    Box b;
    for (const Seg& s : lines)
        if (doc::IsDieKind(s.kind)) {
            b.Add(s.x1, s.y1);
            b.Add(s.x2, s.y2);
        }
    for (const ArcRec& a : arcs)
        if (doc::IsDieKind(a.kind)) {
            Box ab = ArcBox(a.cx, a.cy, a.r, a.start, a.end);
            b.Add(ab.minX, ab.minY);
            b.Add(ab.maxX, ab.maxY);
        }
    return b;
}

bool LayerProbe::allFinite() const {
    for (const Seg& s : lines)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const Seg& s : dimensions)
        if (!Finite({s.x1, s.y1, s.x2, s.y2})) return false;
    for (const ArcRec& a : arcs)
        if (!Finite({a.cx, a.cy, a.r, a.start, a.end})) return false;
    return Finite({die.minX, die.minY, die.maxX, die.maxY});
}

std::string LayerProbe::asymmetryUnder(bool mirrorX, bool mirrorY, double tol) const {
    const double fx = mirrorX ? -1.0 : 1.0, fy = mirrorY ? -1.0 : 1.0;
    for (const Seg& s : lines)
        if (!hasSegment(s.kind, fx * s.x1, fy * s.y1, fx * s.x2, fy * s.y2, tol))
            return platform::text::Format("line of kind %d (%g, %g) - (%g, %g)", s.kind, s.x1, s.y1,
                                          s.x2, s.y2);
    for (const ArcRec& a : arcs) {
        double start = a.start, end = a.end;
        // A full circle is its own mirror image and keeps its angles (0 to 360).
        const bool full = Sweep(start, end) >= 360.0 - tol;
        if (mirrorX && !full) {
            const double s0 = start;
            start = 180.0 - end;
            end = 180.0 - s0;
        }
        if (mirrorY && !full) {
            const double s0 = start;
            start = -end;
            end = -s0;
        }
        if (!hasArc(a.kind, fx * a.cx, fy * a.cy, a.r, start, end, tol))
            return platform::text::Format("arc of kind %d about (%g, %g) r %g, %g..%g", a.kind,
                                          a.cx, a.cy, a.r, a.start, a.end);
    }
    return {};
}

std::string LayerProbe::outlineProblem(double boxTolerance) const {
    const double tol = 1e-6;
    std::vector<Seg> segs;
    std::vector<ArcRec> arcsK;
    for (const Seg& s : lines)
        if (s.kind == 1) segs.push_back(s);
    for (const ArcRec& a : arcs)
        if (a.kind == 1) arcsK.push_back(a);
    if (segs.empty() && arcsK.empty()) return "no knife elements";

    // End points of all knife elements.
    std::vector<Pt> ends;
    for (const Seg& s : segs) {
        ends.push_back({s.x1, s.y1});
        ends.push_back({s.x2, s.y2});
    }
    for (const ArcRec& a : arcsK) {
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
    for (const Seg& s : segs) {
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
    for (const ArcRec& a : arcsK) {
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
                   ArcBox(a.cx, a.cy, a.r, a.start + offs[i - 1], a.start + offs[i])};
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
    Box rest;
    for (const Edge& e : edges)
        if (e.alive) {
            rest.Add(e.box.minX, e.box.minY);
            rest.Add(e.box.maxX, e.box.maxY);
        }
    if (rest.Empty()) return "the knife lines form no closed outline";
    const Box d = dieBox();
    const double bt = boxTolerance;
    if (std::fabs(rest.minX - d.minX) > bt || std::fabs(rest.minY - d.minY) > bt ||
        std::fabs(rest.maxX - d.maxX) > bt || std::fabs(rest.maxY - d.maxY) > bt)
        return platform::text::Format(
            "closed outline spans %g,%g .. %g,%g but the die box is %g,%g .. %g,%g", rest.minX,
            rest.minY, rest.maxX, rest.maxY, d.minX, d.minY, d.maxX, d.maxY);
    return {};
}

namespace {

// One knife piece for the crossing checks: a segment, or an arc with its sweep.
struct Piece {
    bool arc = false;
    Seg s;
    ArcRec a;
    double sweep = 0;
    Box box;
};

double Cross(double ax, double ay, double bx, double by) {
    return ax * by - ay * bx;
}

// Where p lies along the arc, in millimetres from either end: the smaller of the two, or -1
// when p is off the arc's sweep.
double ArcInset(Pt p, const ArcRec& a, double sweep) {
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
double SegInset(Pt p, const Seg& s) {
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
        const Seg &a = p.s, &b = q.s;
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
        const ArcRec &a = p.a, &b = q.a;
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
    const Seg& s = p.arc ? q.s : p.s;
    const ArcRec& a = p.arc ? p.a : q.a;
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

}  // namespace

std::string LayerProbe::soundnessProblem(double tol) const {
    std::string out;
    int reported = 0;
    auto report = [&](const std::string& what) {
        if (++reported <= 4) out += (out.empty() ? "" : "; ") + what;
    };
    if (!allFinite()) report("a coordinate is not finite");
    for (const Seg& s : lines)
        if (s.kind != 2000 && std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= tol)
            report(platform::text::Format("a line of kind %d has zero length at (%.4f, %.4f)",
                                          s.kind, s.x1, s.y1));
    for (const ArcRec& a : arcs)
        if (a.kind != 2000 && a.r <= tol)
            report(platform::text::Format("an arc of kind %d has zero radius at (%.4f, %.4f)",
                                          a.kind, a.cx, a.cy));
    if (reported) return out;

    std::vector<Piece> pieces;
    for (const Seg& s : lines)
        if (s.kind == 1) {
            Piece p;
            p.s = s;
            p.box.Add(s.x1, s.y1);
            p.box.Add(s.x2, s.y2);
            pieces.push_back(p);
        }
    for (const ArcRec& a : arcs)
        if (a.kind == 1) {
            Piece p;
            p.arc = true;
            p.a = a;
            p.sweep = Sweep(a.start, a.end);
            p.box = ArcBox(a.cx, a.cy, a.r, a.start, a.end);
            pieces.push_back(p);
        }
    for (std::size_t i = 0; i < pieces.size(); ++i)
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece &p = pieces[i], &q = pieces[j];
            if (p.box.maxX < q.box.minX - tol || q.box.maxX < p.box.minX - tol ||
                p.box.maxY < q.box.minY - tol || q.box.maxY < p.box.minY - tol)
                continue;
            double overlap = 0;
            for (Pt x : Meets(p, q, tol, overlap)) {
                const double a = Inset(p, x), b = Inset(q, x);
                if (a > tol && b > tol) {
                    report(platform::text::Format("knives %s and %s cross at (%.4f, %.4f)",
                                                  Describe(p).c_str(), Describe(q).c_str(), x.x,
                                                  x.y));
                    break;
                }
            }
            if (overlap > tol)
                report(platform::text::Format("knives %s and %s overlap for %.4f mm",
                                              Describe(p).c_str(), Describe(q).c_str(), overlap));
        }
    if (reported > 4) out += platform::text::Format("; %d problems in all", reported);
    return out;
}

namespace {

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
    const Seg& s = p.arc ? q.s : p.s;
    const ArcRec& a = p.arc ? p.a : q.a;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double dist = std::fabs(Cross(dx, dy, a.cx - s.x1, a.cy - s.y1)) / std::hypot(dx, dy);
    return std::fabs(dist - a.r) <= eps;
}

// The knife pieces of a layer moved by (dx, dy).
std::vector<Piece> KnifePieces(const LayerProbe& probe, double dx, double dy) {
    std::vector<Piece> pieces;
    for (Seg s : probe.lines)
        if (s.kind == 1) {
            s.x1 += dx, s.x2 += dx, s.y1 += dy, s.y2 += dy;
            Piece p;
            p.s = s;
            p.box.Add(s.x1, s.y1);
            p.box.Add(s.x2, s.y2);
            pieces.push_back(p);
        }
    for (ArcRec a : probe.arcs)
        if (a.kind == 1) {
            a.cx += dx, a.cy += dy;
            Piece p;
            p.arc = true;
            p.a = a;
            p.sweep = Sweep(a.start, a.end);
            p.box = ArcBox(a.cx, a.cy, a.r, a.start, a.end);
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

std::string LayerProbe::crossingWith(const LayerProbe& other, double dx, double dy,
                                     double tol) const {
    const std::vector<Piece> mine = KnifePieces(*this, 0, 0), theirs = KnifePieces(other, dx, dy);
    // Copies laid over each other along shared edges cross nowhere: a knife of one inside the
    // other's blank shows it.
    {
        const std::vector<Piece> myBoundary = Boundary(mine, tol);
        const std::vector<Piece> theirBoundary = Boundary(theirs, tol);
        auto boxOf = [](const std::vector<Piece>& v) {
            Box b;
            for (const Piece& p : v) {
                b.Add(p.box.minX, p.box.minY);
                b.Add(p.box.maxX, p.box.maxY);
            }
            return b;
        };
        const Box a = boxOf(myBoundary), b = boxOf(theirBoundary);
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

bool SameRecords(const LayerProbe& a, const LayerProbe& b) {
    auto same = [](const Seg& s, const Seg& t) {
        return s.kind == t.kind && s.x1 == t.x1 && s.y1 == t.y1 && s.x2 == t.x2 && s.y2 == t.y2;
    };
    if (a.lines.size() != b.lines.size() || a.arcs.size() != b.arcs.size() ||
        a.dimensions.size() != b.dimensions.size())
        return false;
    for (std::size_t i = 0; i < a.lines.size(); ++i)
        if (!same(a.lines[i], b.lines[i])) return false;
    for (std::size_t i = 0; i < a.dimensions.size(); ++i)
        if (!same(a.dimensions[i], b.dimensions[i])) return false;
    for (std::size_t i = 0; i < a.arcs.size(); ++i)
        if (a.arcs[i].cx != b.arcs[i].cx || a.arcs[i].cy != b.arcs[i].cy ||
            a.arcs[i].r != b.arcs[i].r || a.arcs[i].start != b.arcs[i].start ||
            a.arcs[i].end != b.arcs[i].end)
            return false;
    return true;
}

void PrepareForGeneration(doc::CVeltranoDoc& d) {
    doc::ResetModelDrawing(d);
}

void SetBoard(doc::ModelParams& p, float thickness, float ot) {
    p.Thickness = thickness;
    p.OT = ot;
    p.EffectiveThickness = thickness - ot;
}

void NoAllowances(doc::ModelParams& p) {
    p.FirstWall = 0;
    p.SlotType = 0;
    p.FlapAllowance = p.PA2 = p.PA3 = p.PA4 = p.PA5 = 0;
    p.HA = 0;
    p.FA = 0;
    p.RoundTo1mm = 0;
    p.FitFlapsToSheet = 0;
}

Box SymbolBox(const std::function<void(doc::CVeltranoDoc&)>& draw, int layer) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    if (!src) {
        ADD_FAILURE() << "VELTRANO_SOURCE_DIR not set";
        return Box{};
    }
    doc::PlainDocEnvironment env("", std::string(src) + "/resources/runtime/Database\\");
    doc::CVeltranoDoc withSymbols{env};
    TestDoc plain;
    draw(withSymbols);
    draw(plain.d);
    const LayerProbe with(withSymbols, layer), without(plain.d, layer);
    const Box a = with.dieBox(), b = without.dieBox();
    EXPECT_TRUE(a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY)
        << "the symbol leaves the die box alone";
    Box box;
    for (std::size_t i = without.lines.size(); i < with.lines.size(); ++i) {
        box.Add(with.lines[i].x1, with.lines[i].y1);
        box.Add(with.lines[i].x2, with.lines[i].y2);
    }
    return box;
}

Seg K(double x1, double y1, double x2, double y2) {
    return {1, x1, y1, x2, y2};
}
Seg C(double x1, double y1, double x2, double y2) {
    return {2, x1, y1, x2, y2};
}
Seg CC(double x1, double y1, double x2, double y2) {
    return {4, x1, y1, x2, y2};
}
Seg D(double x1, double y1, double x2, double y2) {
    return {20, x1, y1, x2, y2};
}
ArcRec A(double cx, double cy, double r, double start, double end) {
    return {1, cx, cy, r, start, end};
}

namespace {

// Failures inside a check name the test line that called it.
struct CallerTrace {
    explicit CallerTrace(const std::source_location& where)
        : trace(where.file_name(), static_cast<int>(where.line()), "checked here") {}
    testing::ScopedTrace trace;
};

std::string Describe(const Seg& s) {
    return platform::text::Format("kind %d (%g, %g) - (%g, %g)", s.kind, s.x1, s.y1, s.x2, s.y2);
}

std::string Describe(const ArcRec& a) {
    return platform::text::Format("arc of kind %d (%g, %g) r %g %g..%g", a.kind, a.cx, a.cy, a.r,
                                  a.start, a.end);
}

}  // namespace

void ExpectLines(const LayerProbe& probe, const std::vector<Seg>& lines, double tol,
                 std::source_location where) {
    const CallerTrace trace(where);
    for (const Seg& s : lines)
        EXPECT_TRUE(probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2, tol)) << Describe(s);
}

void ExpectNoLines(const LayerProbe& probe, const std::vector<Seg>& lines, double tol,
                   std::source_location where) {
    const CallerTrace trace(where);
    for (const Seg& s : lines)
        EXPECT_FALSE(probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2, tol))
            << "unexpected " << Describe(s);
}

void ExpectArcs(const LayerProbe& probe, const std::vector<ArcRec>& arcs, double tol,
                std::source_location where) {
    const CallerTrace trace(where);
    for (const ArcRec& a : arcs)
        EXPECT_TRUE(probe.hasArc(a.kind, a.cx, a.cy, a.r, a.start, a.end, tol)) << Describe(a);
}

void ExpectArcs(const LayerProbe& probe, int kind, const std::vector<ArcRow>& arcs, double tol,
                std::source_location where) {
    const CallerTrace trace(where);
    for (const ArcRow& a : arcs)
        EXPECT_TRUE(probe.hasArc(kind, a.cx, a.cy, a.r, a.start, a.end, tol))
            << Describe(ArcRec{kind, a.cx, a.cy, a.r, a.start, a.end});
}

void ExpectDimensions(const LayerProbe& probe, const std::vector<Seg>& dimensions, double tol,
                      std::source_location where) {
    const CallerTrace trace(where);
    for (const Seg& s : dimensions)
        EXPECT_TRUE(probe.hasDimension(s.x1, s.y1, s.x2, s.y2, tol))
            << platform::text::Format("dimension (%g, %g) - (%g, %g)", s.x1, s.y1, s.x2, s.y2);
}

void ExpectDoublySymmetric(const LayerProbe& probe, std::source_location where) {
    const CallerTrace trace(where);
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
}

void ExpectCounts(const LayerProbe& probe, const Counts& counts, std::source_location where) {
    const CallerTrace trace(where);
    const std::pair<int, int> rows[] = {{counts.knives, probe.countByKind(1)},
                                        {counts.creases, probe.countByKind(2)},
                                        {counts.cutCreases, probe.countByKind(4)},
                                        {counts.lines, static_cast<int>(probe.lines.size())},
                                        {counts.arcs, probe.arcCountByKind(1)}};
    const char* names[] = {"knife lines", "crease lines", "cut-crease lines", "lines",
                           "knife arcs"};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].first >= 0) {
            EXPECT_EQ(rows[i].second, rows[i].first) << names[i];
        }
    }
}

void ExpectDieBox(const LayerProbe& probe, double minX, double minY, double maxX, double maxY,
                  double tol, std::source_location where) {
    const CallerTrace trace(where);
    EXPECT_NEAR(probe.die.minX, minX, tol);
    EXPECT_NEAR(probe.die.minY, minY, tol);
    EXPECT_NEAR(probe.die.maxX, maxX, tol);
    EXPECT_NEAR(probe.die.maxY, maxY, tol);
}

void ExpectDieBoxOfElements(const LayerProbe& probe, double tol, std::source_location where) {
    const Box elements = probe.dieElementBox();
    ExpectDieBox(probe, elements.minX, elements.minY, elements.maxX, elements.maxY, tol, where);
}

void ExpectFields(doc::CVeltranoDoc& d, const std::vector<FieldRow>& fields, double tol,
                  std::source_location where) {
    const CallerTrace trace(where);
    for (const FieldRow& f : fields) EXPECT_NEAR(f.get(d), f.value, tol) << f.name;
}

ModelDoc::ModelDoc(const Setup& base, const Setup& tweak) {
    if (base) base(p);
    if (tweak) tweak(p);
}

void Locked300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.SC = 2;
    SetBoard(p, 4.0f, 0.5f);
    p.BottomLocksW = 2;
    p.LLW = 30;
}

void Mailer300(doc::ModelParams& p) {
    Locked300(p);
    p.TFH = 30;
    p.TC = 15;
    p.Closing = 0;
    p.LidLocksL = 2;
    p.LidLLL = 40;
}

void TuckLid300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 150;
    p.HA = 10;
    p.GF = 30;
    p.PA2 = 2;
    p.PA3 = 3;
    p.PA4 = 4;
    p.PA5 = 5;
    p.FlapAllowance = 6;
    p.FA = 1;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.DH = 60;
    p.TFH = 25;
    p.TC = 10;
    SetBoard(p, 4.0f, 1.0f);
    p.Closing = 0;
    p.FirstWall = 0;
    p.SlotType = 0;
    p.RoundTo1mm = 0;
    p.FitFlapsToSheet = 0;
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 1;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 40;
}

void Slotted400(doc::ModelParams& p) {
    NoAllowances(p);
    p.L = 400;
    p.W = 300;
    p.H = 250;
    p.GF = 35;
    p.SC = 2;
    p.SW = 6;
    p.SE = 1;
    SetBoard(p, 4.0f, 0.5f);
}

void LiddedTray400(doc::ModelParams& p) {
    p.L = 400;
    p.W = 300;
    p.H = 100;
    p.H2 = 60;
    p.GF = 35;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.TC = 0;
    NoAllowances(p);
    p.LidLengthCorrection = p.LidWidthCorrection = 0;
    SetBoard(p, 4.0f, 0.5f);
}

std::vector<HostilePreset> AllToPresets(void (*allTo)(doc::ModelParams&, double),
                                        std::vector<HostilePreset> more) {
    std::vector<HostilePreset> all = {
        {"zero", [allTo](doc::ModelParams& p) { allTo(p, 0.0); }},
        {"negative", [allTo](doc::ModelParams& p) { allTo(p, -50.0); }},
        {"huge", [allTo](doc::ModelParams& p) { allTo(p, 1e9); }},
        {"enormous", [allTo](doc::ModelParams& p) { allTo(p, 1.7e308); }},
        {"not a number",
         [allTo](doc::ModelParams& p) { allTo(p, std::numeric_limits<double>::quiet_NaN()); }},
    };
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

void CountsTo(doc::ModelParams& p, double v) {
    const int n = std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(v) : 1000000;
    for (int* c :
         {&p.BottomLocksL, &p.BottomLocksW, &p.LidLocksL, &p.LidLocksW, &p.CellsL, &p.CellsW})
        *c = n;
}

bool ResultsFinite(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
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

}  // namespace model_probe
