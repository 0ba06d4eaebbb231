// Tapered gift boxes (Geschenkebox_01 with a hook bottom, _02 with a crash-lock bottom): four
// walls leaning inwards from an L x W bottom to a B x C opening. The blank is drawn with the
// walls upright in a row beside the glue flap and then fanned out: each wall turns about a
// bottom corner until neighbouring walls share their slanted side edges.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "doc/Angles.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kCos30 = 0.8660254037844386;

// The walls whose records the fan-out turns; L2 stays where it is drawn.
enum Group { kNone = -1, kL1 = 0, kW1 = 1, kW2 = 2 };

struct Indexes {
    std::vector<int> lines, arcs, dimensions;
};

class Blank {
  public:
    explicit Blank(doc::CVeltranoDoc& d) : m_doc(d), m_sketch(Sketch::ToBottom(d)) {}

    // Each returns the index of the record it stored in layer 0, or -1.
    int Line(int kind, double x1, double y1, double x2, double y2, int group) {
        if (!m_sketch.Line(kind, x1, y1, x2, y2)) return -1;
        return Remember(m_group[Slot(group)].lines, m_doc.GetLineCount() - 1, group);
    }
    void Chain(int kind, std::initializer_list<std::pair<double, double>> points, int group) {
        const std::pair<double, double>* prev = nullptr;
        for (const auto& p : points) {
            if (prev) Line(kind, prev->first, prev->second, p.first, p.second, group);
            prev = &p;
        }
    }
    int Arc(double cx, double cy, double r, double start, double end, int group) {
        if (!m_sketch.Arc(kKnife, cx, cy, r, start, end)) return -1;
        return Remember(m_group[Slot(group)].arcs, m_doc.GetArcCount() - 1, group);
    }
    int ArcThrough(doc::CPunkt a, doc::CPunkt b, doc::CPunkt c, int group) {
        if (!m_sketch.ArcThrough(kKnife, a, b, c)) return -1;
        return Remember(m_group[Slot(group)].arcs, m_doc.GetArcCount() - 1, group);
    }
    int Dimension(double x1, double y1, double x2, double y2, int group) {
        if (!m_sketch.Dimension(x1, y1, x2, y2)) return -1;
        return Remember(m_group[Slot(group)].dimensions, m_doc.GetDimensionCount() - 1, group);
    }
    // Rounds the corner of two stored lines with a knife arc of radius r; the lines are cut
    // back to the tangent points. Lines that are missing, parallel or would be left without
    // length keep their corner unrounded. A radius of 0 or less, which a narrow tongue leaves,
    // meets the lines at their crossing: a sharp corner, not two loose ends.
    void Fillet(int a, int b, double r, int group) {
        if (a < 0 || b < 0) return;
        if (!(r > 0)) {
            Meet(*m_doc.GetBottomLine(a), *m_doc.GetBottomLine(b));
            return;
        }
        doc::CLinia* la = m_doc.GetBottomLine(a);
        doc::CLinia* lb = m_doc.GetBottomLine(b);
        doc::CLinia ca = *la, cb = *lb;
        doc::CLuk arc(kKnife, 0, 0, r, 0, 360);
        doc::Flag ok = 0, on = 0;
        doc::FilletLines(ca, cb, arc, r, &ok, &on);
        if (!ok || !AllFinite({ca.x1, ca.y1, ca.x2, ca.y2, cb.x1, cb.y1, cb.x2, cb.y2}) ||
            (ca.x1 == ca.x2 && ca.y1 == ca.y2) || (cb.x1 == cb.x2 && cb.y1 == cb.y2))
            return;
        if (Arc(arc.cx, arc.cy, arc.radius, arc.startAngle, arc.endAngle, group) < 0) return;
        *la = ca;
        *lb = cb;
    }
    doc::CLinia* LineAt(int i) const { return i < 0 ? nullptr : m_doc.GetBottomLine(i); }
    const Indexes& Group(int group) const { return m_group[Slot(group)]; }
    doc::CVeltranoDoc& Doc() const { return m_doc; }

    // Turns every record of the group by the angle about (px, py).
    void Turn(int group, double angle, double px, double py) {
        const Indexes& g = m_group[Slot(group)];
        for (int i : g.lines) doc::RotateLine(*m_doc.GetBottomLine(i), angle, px, py);
        for (int i : g.arcs) doc::RotateArc(*m_doc.GetBottomArc(i), angle, px, py);
        for (int i : g.dimensions) doc::RotateLine(*m_doc.GetBottomDimension(i), angle, px, py);
    }

  private:
    // Each line's end nearer to the crossing of the two moves onto it.
    static void Meet(doc::CLinia& la, doc::CLinia& lb) {
        doc::Flag ok = 0;
        const doc::CPunkt p = doc::IntersectLines(la, lb, &ok);
        if (!ok || !AllFinite({p.x, p.y})) return;
        for (doc::CLinia* l : {&la, &lb}) {
            const double d1 = std::hypot(l->x1 - p.x, l->y1 - p.y);
            const double d2 = std::hypot(l->x2 - p.x, l->y2 - p.y);
            double& x = d1 < d2 ? l->x1 : l->x2;
            double& y = d1 < d2 ? l->y1 : l->y2;
            if (std::hypot(x - p.x, y - p.y) > 1e-9) x = p.x, y = p.y;
        }
    }
    static std::size_t Slot(int group) { return group < 0 ? 3u : static_cast<std::size_t>(group); }
    static int Remember(std::vector<int>& list, int index, int group) {
        if (group >= 0) list.push_back(index);
        return index;
    }

    doc::CVeltranoDoc& m_doc;
    Sketch m_sketch;
    Indexes m_group[4];
};

struct Gift {
    double L, W, H, t, A, B, C, N, K, pi;
    double x0, x1, x2, x3, x4, xe, h, gamma, sE, delta, hW, yT, e, r1, r0, g, f, k4, yG, rho1, rho2,
        yB, sG;

    explicit Gift(const doc::CVeltranoDoc& d, const Inputs& in) {
        L = in.L, W = in.W, H = in.H, t = in.t, pi = d.m_dPi;
        A = in.P('A'), B = in.P('B'), C = in.P('C'), N = in.P('N'), K = in.P('K');
        h = H / 2;
        x0 = A, x1 = A + L, x2 = x1 + W, x3 = x2 + L, x4 = x3 + W, xe = x4 - t;
        gamma = std::atan(((L - B) / 2) / H) * 180 / pi;
        sE = H / std::cos(gamma * pi / 180);
        delta = std::asin(((W - C) / 2) / sE) * 180 / pi;
        hW = sE * std::cos(delta * pi / 180);
        yT = -h + hW;
        e = kTan15Rounded7 * A;
        r1 = B / 2 - 2 * t;
        r0 = std::min(r1, std::trunc(C - 10));
        g = t <= 0.7 ? 3 : 4;
        f = std::trunc(C / 20);
        if (f < 2) f = 2;
        if (f > 10) f = 10;
        k4 = std::trunc(C / 4);
        yG = B / 2 + h + std::trunc(0.4 * C);
        rho1 = rho2 = std::trunc(0.18 * C);
        yB = -h - (W / 2 + N);
        sG = std::sqrt(H * H + ((L - B) / 2) * ((L - B) / 2));
    }
};

// The points the three arcs of a half elliptical tab pass through, each arc's three in turn.
std::array<doc::CPunkt, 9> EllipseTabPoints(double cx, double h, double r1, double r0) {
    const double s1 = 0.9238795325, s2 = 0.3826834324, q = std::sqrt(2.0) / 2;
    return {{{cx - r1, h},
             {cx - s1 * r1, h + s2 * r0},
             {cx - q * r1, h + q * r0},
             {cx - q * r1, h + q * r0},
             {cx, h + r0},
             {cx + q * r1, h + q * r0},
             {cx + r1, h},
             {cx + s1 * r1, h + s2 * r0},
             {cx + q * r1, h + q * r0}}};
}

struct Tab {
    double cx = 0;
    int group = kNone;
    std::vector<int> arcs;
};

// The tabs on top of the two L walls: half circles of radius B/2 - 2t, or half ellipses of
// three arcs when the tab is lower than wide.
std::array<Tab, 2> LTabs(Blank& b, const Gift& k) {
    std::array<Tab, 2> tabs;
    int n = 0;
    for (double cx : {k.A + k.L / 2, k.A + 1.5 * k.L + k.W}) {
        Tab& tab = tabs[static_cast<std::size_t>(n++)];
        const int group = cx < k.x2 ? kL1 : kNone;
        tab.cx = cx, tab.group = group;
        const double h = k.h, r1 = k.r1, r0 = k.r0;
        b.Line(kCrease, cx - r1, h, cx + r1, h, group);
        b.Line(kKnife, cx - k.B / 2, h, cx - r1, h, group);
        if (r0 == r1) {
            tab.arcs.push_back(b.Arc(cx, h, r1, 0, 180, group));
        } else {
            const auto p = EllipseTabPoints(cx, h, r1, r0);
            for (std::size_t i = 0; i < 9; i += 3)
                tab.arcs.push_back(b.ArcThrough(p[i], p[i + 1], p[i + 2], group));
        }
        b.Line(kKnife, cx + k.B / 2, h, cx + r1, h, group);
    }
    return tabs;
}

// Lowering the tabs of a low box. The fan-out leans each W wall's tongue over its L
// neighbours' tabs, the more the lower the walls are for their lean: a tab as high as half the
// wall's width then runs into the tongue. Such tabs are drawn lower, as half ellipses under the
// tongues, 1 mm clear of them.
constexpr double kTabClearance = 1;

struct Point {
    double x, y;
};
// The line or circle a chord was taken from.
struct Carrier {
    bool arc = false;
    double cx = 0, cy = 0, r = 0;  // an arc's circle
    Point p{0, 0}, q{0, 0};        // a line's ends
};
struct Chord {
    Point first, second;
    Carrier from;
};
using Chords = std::vector<Chord>;

// Whether two records only touch as the die check sees it: a line and an arc, or two arcs,
// whose carriers are tangent within a die's tolerance.
bool Tangent(const Carrier& a, const Carrier& b) {
    const double tol = doc::kDieTolerance;
    if (a.arc && b.arc) {
        const double d = std::hypot(b.cx - a.cx, b.cy - a.cy);
        return std::fabs(d - (a.r + b.r)) <= tol || std::fabs(d - std::fabs(a.r - b.r)) <= tol;
    }
    if (!a.arc && !b.arc) return false;
    const Carrier& l = a.arc ? b : a;
    const Carrier& c = a.arc ? a : b;
    const double dx = l.q.x - l.p.x, dy = l.q.y - l.p.y;
    const double dist = std::fabs(dx * (c.cy - l.p.y) - dy * (c.cx - l.p.x)) / std::hypot(dx, dy);
    return std::fabs(dist - c.r) <= tol;
}

// Chords along the circle through a, b and c, from a past b to c, within sag of it.
void ChordsThrough(const Point& a, const Point& b, const Point& c, double sag, Chords& out) {
    const double d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (!(std::fabs(d) > 1e-12)) {
        Carrier line;
        line.p = a, line.q = c;
        out.push_back({a, c, line});
        return;
    }
    const double a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    const double ux = (a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d;
    const double uy = (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d;
    const double r = std::hypot(a.x - ux, a.y - uy), turn = 2 * std::acos(-1.0);
    auto ccw = [&](double from, double to) {
        return std::fmod(std::fmod(to - from, turn) + turn, turn);
    };
    const double ta = std::atan2(a.y - uy, a.x - ux), tb = std::atan2(b.y - uy, b.x - ux);
    const double tc = std::atan2(c.y - uy, c.x - ux);
    double sweep = ccw(ta, tc);
    if (ccw(ta, tb) > sweep) sweep -= turn;
    const int n =
        std::clamp(static_cast<int>(std::ceil(std::fabs(sweep) / std::sqrt(8 * sag / r))), 8, 1024);
    Carrier circle;
    circle.arc = true, circle.cx = ux, circle.cy = uy, circle.r = r;
    Point prev = a;
    for (int i = 1; i <= n; ++i) {
        const double t = ta + sweep * i / n;
        const Point p = i == n ? c : Point{ux + r * std::cos(t), uy + r * std::sin(t)};
        out.push_back({prev, p, circle});
        prev = p;
    }
}

// Whether two segments cross or touch, and where.
bool Meets(const Chord& s, const Chord& u, Point& at) {
    const double rx = s.second.x - s.first.x, ry = s.second.y - s.first.y;
    const double qx = u.second.x - u.first.x, qy = u.second.y - u.first.y;
    const double den = rx * qy - ry * qx;
    if (den == 0) return false;
    const double wx = u.first.x - s.first.x, wy = u.first.y - s.first.y;
    const double a = (wx * qy - wy * qx) / den, c = (wx * ry - wy * rx) / den;
    at = {s.first.x + a * rx, s.first.y + a * ry};
    return a >= 0 && a <= 1 && c >= 0 && c <= 1;
}

// The knives of the W walls (their tongues), as chords within sag of their arcs, where the
// fan-out left them.
Chords TongueChordsOf(const Blank& b, int only, double sag) {
    Chords out;
    const doc::CVeltranoDoc& d = b.Doc();
    for (int group : {kW1, kW2}) {
        if (only != kNone && group != only) continue;
        for (int i : b.Group(group).lines) {
            const doc::CLinia* l = d.GetBottomLine(i);
            if (l->kind != kKnife) continue;
            Carrier line;
            line.p = {l->x1, l->y1}, line.q = {l->x2, l->y2};
            out.push_back({line.p, line.q, line});
        }
        for (int i : b.Group(group).arcs) {
            const doc::CLuk* a = d.GetBottomArc(i);
            double sweep = std::fmod(a->endAngle - a->startAngle, 360.0);
            if (sweep <= 0) sweep += 360;
            const double s0 = a->startAngle * std::acos(-1.0) / 180,
                         sw = sweep * std::acos(-1.0) / 180;
            const int n = std::clamp(
                static_cast<int>(std::ceil(sw / std::sqrt(8 * sag / a->radius))), 8, 1024);
            Carrier circle;
            circle.arc = true, circle.cx = a->cx, circle.cy = a->cy, circle.r = a->radius;
            Point prev{a->cx + a->radius * std::cos(s0), a->cy + a->radius * std::sin(s0)};
            for (int j = 1; j <= n; ++j) {
                const double t = s0 + sw * j / n;
                const Point p{a->cx + a->radius * std::cos(t), a->cy + a->radius * std::sin(t)};
                out.push_back({prev, p, circle});
                prev = p;
            }
        }
    }
    return out;
}

// A point of L1 as the fan-out turns it.
doc::CPunkt TurnedL1(const Gift& k, doc::CPunkt p) {
    const double phi = k.gamma + k.delta;
    doc::CLinia l(kKnife, p.x, p.y, p.x, p.y);
    doc::RotateLine(l, -phi, k.x1, -k.h);
    doc::RotateLine(l, -phi, k.x2, -k.h);
    return {l.x1, l.y1};
}

// An end of the tab's arcs on the wall's top edge (side -1 the left one, 1 the right one),
// where the fan-out puts it.
doc::CPunkt TabFoot(const Gift& k, const Tab& tab, int side) {
    const doc::CPunkt p{tab.cx + side * k.r1, k.h};
    return tab.group == kL1 ? TurnedL1(k, p) : p;
}

Chords TongueChords(const Blank& b, double sag) {
    return TongueChordsOf(b, kNone, sag);
}

// The tab's outline at the height r0 (r1 draws the half circle), where the fan-out puts it.
Chords TabChords(const Gift& k, const Tab& tab, double r0, double sag) {
    Chords out;
    auto at = [&](doc::CPunkt p) {
        const doc::CPunkt q = tab.group == kL1 ? TurnedL1(k, p) : p;
        return Point{q.x, q.y};
    };
    if (r0 >= k.r1) {
        ChordsThrough(at({tab.cx - k.r1, k.h}), at({tab.cx, k.h + k.r1}), at({tab.cx + k.r1, k.h}),
                      sag, out);
        return out;
    }
    const auto p = EllipseTabPoints(tab.cx, k.h, k.r1, r0);
    for (std::size_t i = 0; i < 9; i += 3)
        ChordsThrough(at(p[i]), at(p[i + 1]), at(p[i + 2]), sag, out);
    return out;
}

// Whether a chord of one set crosses one of the other, as the die check sees it: a tangent
// touch, or a meeting where joint says the two are joined, does not count.
template <class Joint>
bool ChordsCross(const Chords& one, const Chords& other, Joint joint) {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& [p, q, from] : one) {
        minX = std::min({minX, p.x, q.x}), maxX = std::max({maxX, p.x, q.x});
        minY = std::min({minY, p.y, q.y}), maxY = std::max({maxY, p.y, q.y});
    }
    // Two chords whose boxes lie apart do not meet: each chord of the one set is met only by
    // those of the other whose box reaches its own (a hair wider, for the rounding of Meets).
    constexpr double hair = 1e-9;
    Point at{0, 0};
    for (const auto& u : other) {
        const double ux0 = std::min(u.first.x, u.second.x), ux1 = std::max(u.first.x, u.second.x);
        const double uy0 = std::min(u.first.y, u.second.y), uy1 = std::max(u.first.y, u.second.y);
        if (ux1 < minX || ux0 > maxX || uy1 < minY || uy0 > maxY) continue;
        for (const auto& c : one) {
            if (std::max(c.first.x, c.second.x) < ux0 - hair ||
                std::min(c.first.x, c.second.x) > ux1 + hair ||
                std::max(c.first.y, c.second.y) < uy0 - hair ||
                std::min(c.first.y, c.second.y) > uy1 + hair)
                continue;
            if (Meets(c, u, at) && !joint(at) && !Tangent(c.from, u.from)) return true;
        }
    }
    return false;
}

bool TabRunsIntoTongues(const Gift& k, const Tab& tab, double r0, const Chords& tongues,
                        double sag) {
    // A tongue passing through a tab's foot, by no more than a die's tolerance, meets the
    // tab's end: no height of the tab changes that.
    const doc::CPunkt f1 = TabFoot(k, tab, -1), f2 = TabFoot(k, tab, 1);
    return ChordsCross(TabChords(k, tab, r0, sag), tongues, [&](const Point& p) {
        return std::hypot(p.x - f1.x, p.y - f1.y) <= doc::kDieTolerance ||
               std::hypot(p.x - f2.x, p.y - f2.y) <= doc::kDieTolerance;
    });
}

// The least distance from p to the segment a b, and the segment's nearest point.
double GapTo(const Point& p, const Point& a, const Point& b, Point& nearest) {
    const double dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    const double u =
        len2 > 0 ? std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / len2, 0.0, 1.0) : 0.0;
    nearest = {a.x + u * dx, a.y + u * dy};
    return std::hypot(p.x - nearest.x, p.y - nearest.y);
}

// Whether a tongue comes within a die's tolerance of the tab's outline away from the tab's
// feet without crossing it: the two knives touch there with no board between them.
bool TabTouchesTongues(const Gift& k, const Tab& tab, const Chords& tongues, double sag) {
    const Chords outline = TabChords(k, tab, k.r0, sag);
    const doc::CPunkt f1 = TabFoot(k, tab, -1), f2 = TabFoot(k, tab, 1);
    const double reach = doc::kDieTolerance + sag, clearOfFeet = 0.5;
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    for (const auto& [p, q, from] : outline) {
        minX = std::min({minX, p.x, q.x}), maxX = std::max({maxX, p.x, q.x});
        minY = std::min({minY, p.y, q.y}), maxY = std::max({maxY, p.y, q.y});
    }
    for (const auto& u : tongues) {
        if (std::max(u.first.x, u.second.x) < minX - reach ||
            std::min(u.first.x, u.second.x) > maxX + reach ||
            std::max(u.first.y, u.second.y) < minY - reach ||
            std::min(u.first.y, u.second.y) > maxY + reach)
            continue;
        for (const auto& c : outline) {
            Point at{0, 0};
            // The tab's point nearest the tongue's segment: of its own ends on the tongue, or
            // of the tongue's ends on it.
            const double gaps[] = {
                GapTo(c.first, u.first, u.second, at), GapTo(c.second, u.first, u.second, at),
                GapTo(u.first, c.first, c.second, at), GapTo(u.second, c.first, c.second, at)};
            for (int i = 0; i < 4; ++i) {
                if (!(gaps[i] <= reach)) continue;
                Point on = i == 0 ? c.first : i == 1 ? c.second : at;
                if (i >= 2) GapTo(i == 2 ? u.first : u.second, c.first, c.second, on);
                if (std::hypot(on.x - f1.x, on.y - f1.y) > clearOfFeet &&
                    std::hypot(on.x - f2.x, on.y - f2.y) > clearOfFeet)
                    return true;
            }
        }
    }
    return false;
}

// After the fan-out: where a tongue leans over a tab, both tabs are drawn again at the height
// that keeps each clear of the tongues.
void LowerTabs(Blank& b, const Gift& k, const std::array<Tab, 2>& tabs) {
    // Fine chords tell whether a tab runs into a tongue; coarser ones serve to find a height
    // 1 mm clear of the tongues.
    const double fine = 0.001, coarse = 0.05;
    const Chords tongues = TongueChords(b, fine);
    bool runsIn = false;
    // A tab reaching into a tongue by no more than a die's tolerance meets it where it ends:
    // that die is sound. One resting on a tongue's run touches it with no board between.
    for (const Tab& tab : tabs)
        runsIn = runsIn || TabRunsIntoTongues(k, tab, k.r0 - doc::kDieTolerance, tongues, fine) ||
                 TabTouchesTongues(k, tab, tongues, fine);
    if (!runsIn) return;
    const Chords near = TongueChords(b, coarse);
    double r0 = k.r0;
    for (const Tab& tab : tabs) {
        double lo = 0, hi = r0;
        for (int i = 0; i < 40; ++i) {
            const double mid = (lo + hi) / 2;
            (TabRunsIntoTongues(k, tab, mid + kTabClearance, near, coarse) ? hi : lo) = mid;
        }
        r0 = lo;
    }
    r0 = std::floor(r0);
    if (r0 < 1) return;
    doc::CVeltranoDoc& d = b.Doc();
    std::vector<int> old;
    for (const Tab& tab : tabs)
        for (int i : tab.arcs)
            if (i >= 0) old.push_back(i);
    std::sort(old.rbegin(), old.rend());
    for (int i : old) d.GetArcArray()->RemoveAt(i);
    for (const Tab& tab : tabs) {
        const auto p = EllipseTabPoints(tab.cx, k.h, k.r1, r0);
        for (std::size_t i = 0; i < 9; i += 3) {
            auto at = [&](doc::CPunkt q) { return tab.group == kL1 ? TurnedL1(k, q) : q; };
            b.ArcThrough(at(p[i]), at(p[i + 1]), at(p[i + 2]), kNone);
        }
    }
}

// How much of the top edge a tongue keeps beside its upper left rounding before the rounding
// shrinks for it: less than a die's tolerance leaves none.
constexpr double kNarrowTop = 0.01;

// The top of a tongue whose slanted right edge reaches the top edge within its upper left
// rounding (top, from the left edge xl): the left edge from yFoot, a smaller rounding and a
// short top edge, or a point where the two edges cross.
void NarrowTongueTop(Blank& b, const Gift& k, double cw, double xl, double top, double yFoot,
                     double xEnd, int group) {
    const double yS = k.yT + k.B / 2, yG = k.yG;
    if (top >= 2) {
        const double r = std::trunc(top - 1);
        b.Line(kKnife, xl, yFoot, xl, yG - r, group);
        b.Arc(xl + r, yG - r, r, 90, 180, group);
        b.Line(kKnife, xl + r, yG, xl + top, yG, group);
        b.Line(kKnife, xl + top, yG, xEnd, k.yT, group);
        return;
    }
    // The slanted edge, through (cw + W/4, yS) and (xEnd, yT), crosses the left edge.
    const double y = yS + (k.yT - yS) * (xl - (cw + k.W / 4)) / (xEnd - (cw + k.W / 4));
    b.Line(kKnife, xl, yFoot, xl, y, group);
    b.Line(kKnife, xl, y, xEnd, k.yT, group);
}

// A tongue's top edge (from its rounding's end to cw + 2) and slanted right edge meeting sharp:
// where they cross on the top edge nearer the rounding than its free end, the top edge is cut
// back from its free end, and the slanted edge ends there too. False, with nothing changed,
// elsewhere: the ends nearer the crossing then meet there as for any sharp corner.
bool SharpTopCorner(Blank& b, int l10, int l11) {
    doc::CLinia* top = b.LineAt(l10);
    doc::CLinia* edge = b.LineAt(l11);
    if (!top || !edge) return false;
    doc::Flag ok = 0;
    const doc::CPunkt p = doc::IntersectLines(*top, *edge, &ok);
    if (!ok || !AllFinite({p.x, p.y}) || !(p.x > top->x1 && p.x < top->x2) ||
        !(std::hypot(top->x1 - p.x, top->y1 - p.y) < std::hypot(top->x2 - p.x, top->y2 - p.y)))
        return false;
    top->x2 = p.x, top->y2 = p.y;
    edge->x1 = p.x, edge->y1 = p.y;
    return true;
}

// The tongues with their locking slots on top of the two W walls.
void WTongues(Blank& b, Gift& k) {
    const double C = k.C, W = k.W, t = k.t, g = k.g, f = k.f, yT = k.yT, yS = k.yT + k.B / 2;
    for (double cw : {k.A + k.L + W / 2, k.A + 2 * k.L + 1.5 * W}) {
        const bool first = cw < k.x2;
        const int group = first ? kW1 : kW2;
        b.Line(kKnife, cw - C / 4 + f, yS, cw + 1 - g / 2, yS, group);
        b.Arc(cw + 1 - g / 2, yS - g / 2, g / 2, 270, 90, group);
        const int l3 = b.Line(kKnife, cw - C / 4, yS - g, cw + 1 - g / 2, yS - g, group);
        const int l4 = b.Line(kKnife, cw - C / 4, yS - g, cw - C / 2 + 4 * t, yT, group);
        b.Line(kKnife, cw - C / 2, yT, cw - C / 2 + 4 * t, yT, group);
        b.Fillet(l3, l4, k.rho1, group);
        b.Arc(cw - C / 4 + f, yS + f, f, 180, 270, group);
        const double xEnd = first ? cw + C / 2 - 4 * t : k.xe - (W - C) / 2;
        // Where the slanted right edge reaches the tongue's top, measured from its left edge.
        // A tongue narrow for its length (W much more than L) is narrower there than the
        // rounding of its upper left corner: the rounding shrinks to leave 1 mm of top edge,
        // which meets the slanted edge sharp; under 2 mm the two edges meet in a point.
        const double xl = cw - C / 4;
        const double top = cw + W / 4 + (k.yG - yS) * (cw + W / 4 - xEnd) / (yS - yT) - xl;
        if (top < k.k4 + kNarrowTop) {
            NarrowTongueTop(b, k, cw, xl, top, yS + f, xEnd, group);
            continue;
        }
        b.Line(kKnife, cw - C / 4, yS + f, cw - C / 4, k.yG - k.k4, group);
        b.Arc(cw - C / 4 + k.k4, k.yG - k.k4, k.k4, 90, 180, group);
        const int l10 = b.Line(kKnife, cw - C / 4 + k.k4, k.yG, cw + 2, k.yG, group);
        const int l11 = b.Line(kKnife, cw + W / 4, yS, xEnd, yT, group);
        if (first && l10 >= 0 && l11 >= 0) {
            // A narrow tongue takes a smaller upper corner, which the second one inherits.
            doc::Flag ok = 0;
            const doc::CPunkt p = doc::IntersectLines(*b.LineAt(l10), *b.LineAt(l11), &ok);
            if (k.rho2 + 4 > p.x - cw) k.rho2 = std::trunc(p.x - cw - 4);
        }
        if (!(k.rho2 > 0) && SharpTopCorner(b, l10, l11)) continue;
        b.Fillet(l10, l11, k.rho2, group);
    }
}

struct Edges {
    int glueEdge = -1, glueFirst = -1, freeEdge = -1, flapEdge = -1;
};

// The wall outlines with the glue flap turned onto the first wall's slanted crease.
Edges WallOutlines(Blank& b, const Gift& k, bool crashLock) {
    const double W = k.W, C = k.C, L = k.L, B = k.B, t = k.t, h = k.h, yT = k.yT, A = k.A;
    Edges out;
    b.Line(kCrease, k.x1 + (W - C) / 2 + 4 * t, yT, k.x2 - (W - C) / 2 - 4 * t, yT, kW1);
    b.Line(kKnife, k.x2 - (W - C) / 2 - 4 * t, yT, k.x2 - (W - C) / 2, yT, kW1);
    b.Line(kCrease, k.x3 + (W - C) / 2 + 4 * t, yT, k.xe - (W - C) / 2, yT, kW2);
    if (crashLock) {
        const double o = 6 + t / 2;
        b.Line(kPerforation, k.x1 - o, -h - o, k.x1 - W / 2, -h - W / 2, kL1);
        b.Line(kPerforation, k.x3 - o, -h - o, k.x3 - W / 2, -h - W / 2, kNone);
    }
    b.Line(kCrease, A, -h, A + (L - B) / 2, h, kL1);
    b.Line(kCrease, k.x1, -h, k.x1 + (W - C) / 2, yT, kW1);
    b.Line(kCrease, k.x2, -h, k.x2 + (L - B) / 2, h, kNone);
    b.Line(kCrease, k.x3, -h, k.x3 + (W - C) / 2, yT, kW2);
    const double yFoot = crashLock ? -h + A : -h + k.e;
    const int g9 = b.Line(kKnife, A, -h, 0, yFoot, kL1);
    const int g10 = b.Line(kKnife, 0, yFoot, 0, k.sG - h - k.e, kL1);
    const int g11 = b.Line(kKnife, 0, k.sG - h - k.e, A, k.sG - h, kL1);
    for (int i : {g9, g10, g11})
        if (doc::CLinia* l = b.LineAt(i)) doc::RotateLine(*l, -k.gamma, A, -h);
    out.glueFirst = g9;
    out.glueEdge = g10;
    out.freeEdge = b.Line(kKnife, k.xe - (W - C) / 2, yT, k.xe, -h, kW2);
    return out;
}

// The hook bottom: a two-legged flap on L1, a plain flap on L2 and hook flaps on the W walls.
int HookBottom(Blank& b, const Gift& k) {
    const double L = k.L, W = k.W, t = k.t, h = k.h, A = k.A, x1 = k.x1, x2 = k.x2, x3 = k.x3;
    const double x4 = k.x4, xe = k.xe, yB = k.yB, pi = k.pi;
    const double a = L / 4 > W / 2 ? W / 2 : 0.275 * L;
    const double yW = -h - std::min(W / 2 + k.N, L / 2 - 1);
    const double hk = (-h - yW - a) * std::tan(30 * pi / 180);
    const double alpha = std::trunc(std::atan((-h - yW) / (W / 2)) * 180 / pi);
    const double tanA = std::tan(alpha * pi / 180), yw = -h - W / 2;
    const double r6 = 6.92820324, m = (x1 + x2) / 2;

    b.Line(kKnife, A, -h, A + t, -h, kL1);
    const int flapEdge = b.Line(kKnife, A + t, -h, A + t, yB, kL1);
    b.Line(kKnife, A + t, yB, A + a - 4, yB, kL1);
    b.Arc(A + a - 4, yB + 4, 4, 270, 360, kL1);
    b.Chain(kKnife, {{A + a, yB + 4}, {A + a, yw}, {x1 - a, yw}}, kL1);
    b.Chain(kKnife, {{x1, -h}, {x1 - t, -h}, {x1 - t, yB}, {x1 - a + 4, yB}}, kL1);
    b.Arc(x1 - a + 4, yB + 4, 4, 180, 270, kL1);
    b.Line(kKnife, x1 - a, yB + 4, x1 - a, yw, kL1);
    // W1's hook: drawn from its right corner, its tangent edge from x1.
    {
        const double xc = m + t - hk + r6;
        b.Chain(kKnife, {{x2, -h}, {x2 - t, -h}, {x2 - t, yW}, {xc, yW}}, kW1);
        b.Arc(xc, yW + 4, 4, 150, 270, kW1);
        b.Line(kKnife, m + t - hk + 4 * kCos30, yW + 6, m + t, -h - a, kW1);
        const int l10 = b.Line(kKnife, m + t, -h - a, x1, -h - 7 * t, kW1);
        const int l11 = b.Line(kKnife, x1, -h, x1 + 100, -h - 100 * tanA, kW1);
        if (doc::CLinia* p10 = b.LineAt(l10), *p11 = b.LineAt(l11); p10 && p11) {
            doc::Flag ok = 0;
            const doc::CPunkt p = doc::IntersectLines(*p10, *p11, &ok);
            if (ok && AllFinite({p.x, p.y})) {
                doc::SetLineEndPoint(*p10, p);
                doc::SetLineEndPoint(*p11, p);
            }
        }
    }
    b.Chain(kKnife, {{x2, -h}, {x2 + a, yw}, {x2 + a, yB + 4}}, kNone);
    b.Arc(x2 + a + 4, yB + 4, 4, 180, 270, kNone);
    b.Line(kKnife, x2 + a + 4, yB, x3 - a - 4, yB, kNone);
    b.Arc(x3 - a - 4, yB + 4, 4, 270, 360, kNone);
    b.Line(kKnife, x3 - a, yw, x3 - a, yB + 4, kNone);
    b.Line(kKnife, x3, -h, x3 - a, yw, kNone);
    {
        const double xm = x4 - W / 2 - t, xc = xm + hk - r6;
        b.Chain(kKnife, {{x3, -h}, {x3 + t, -h}, {x3 + t, yW}, {xc, yW}}, kW2);
        b.Arc(xc, yW + 4, 4, 270, 30, kW2);
        b.Line(kKnife, xm + hk - 4 * kCos30, yW + 6, xm, -h - a, kW2);
        const int l20 = b.Line(kKnife, xm, -h - a, x4, -h - 7 * t, kW2);
        const int l21 = b.Line(kKnife, xe, -h, xe - 100, -h - 100 * tanA, kW2);
        if (doc::CLinia* p20 = b.LineAt(l20), *p21 = b.LineAt(l21); p20 && p21) {
            doc::Flag ok = 0;
            const doc::CPunkt p = doc::IntersectLines(*p20, *p21, &ok);
            if (ok && AllFinite({p.x, p.y})) {
                doc::SetLineEndPoint(*p20, p);
                doc::SetLineEndPoint(*p21, p);
            }
        }
    }
    b.Line(kCrease, A + t, -h, x1 - t, -h, kL1);
    b.Line(kCrease, x1, -h, x2 - t, -h, kW1);
    b.Line(kCrease, x2, -h, x3, -h, kNone);
    b.Line(kCrease, x3 + t, -h, xe, -h, kW2);
    return flapEdge;
}

// The crash-lock bottom with its perforated 45-degree folds (drawn with the wall outlines).
int CrashLockBottom(Blank& b, const Gift& k) {
    const double L = k.L, W = k.W, t = k.t, h = k.h, A = k.A, x1 = k.x1, x2 = k.x2, x3 = k.x3;
    const double xe = k.xe, yB = k.yB, N = k.N, g = k.g, pi = k.pi, yw = -h - W / 2;
    const double v = std::tan(5 * pi / 180) * (W / 2 + N - t);
    const double j = std::tan(k.K * pi / 180) * (W / 2 - 6);
    if (L > W) {
        b.Line(kKnife, A + L / 2, yw, x1 - W / 2, yw, kL1);
        b.Line(kKnife, x2 + L / 2, yw, x3 - W / 2, yw, kNone);
    }
    const int flapEdge = b.Line(kKnife, A + t, -h - t, A + t + v, yB, kL1);
    b.Chain(kKnife,
            {{A + t + v, yB}, {A + L / 2 - N + g, yB}, {A + L / 2, yw - g}, {A + L / 2, yw}}, kL1);
    b.Chain(kKnife,
            {{x2, -h},
             {x2 + t, -h - t},
             {x2 + t + v, yB},
             {x2 + L / 2 - N + g, yB},
             {x2 + L / 2, yw - g},
             {x2 + L / 2, yw}},
            kNone);
    for (int second = 0; second < 2; ++second) {
        const double xi = second ? x3 : x1;
        b.Chain(kKnife,
                {{xi - W / 2, yw},
                 {xi - W / 2 + N, yB},
                 {xi - 4 * t, yB},
                 {xi - 4 * t, -h - 12 + 3 * t},
                 {xi - 6 - t, -h - 6},
                 {xi - t, -h},
                 {xi, -h}},
                second ? kNone : kL1);
    }
    b.Chain(kKnife, {{x1, -h}, {x1 + 6, -h - 6}, {x1 + 6 + j, yw}, {x2 - W / 2, yw}, {x2, -h}},
            kW1);
    b.Chain(kKnife, {{x3, -h}, {x3 + 6, -h - 6}, {x3 + 6 + j, yw}, {xe - W / 2, yw}, {xe, -h}},
            kW2);
    b.Line(kCrease, A, -h, x1 - t, -h, kL1);
    b.Line(kCrease, x1, -h, x2, -h, kW1);
    b.Line(kCrease, x2, -h, x3 - t, -h, kNone);
    b.Line(kCrease, x3, -h, xe, -h, kW2);
    return flapEdge;
}

// Whether the knives of the two W walls' tongues, where the fan-out leans both over L2, cross.
bool TonguesCross(const Blank& b) {
    const double fine = 0.001;
    return ChordsCross(TongueChordsOf(b, kW2, fine), TongueChordsOf(b, kW1, fine),
                       [](const Point&) { return false; });
}

// The height of the tongues' top edge that keeps W1's tongue (its top right corner) and W2's
// (its upper left rounding, of radius k4) each 0.5 mm on its own side of L2's middle after the
// fan-out.
double TongueTopApart(const Gift& k, double k4) {
    const double phi = (k.gamma + k.delta) * k.pi / 180, cp = std::cos(phi), sp = std::sin(phi);
    const double mid = k.A + 1.5 * k.L + k.W, yS = k.yT + k.B / 2;
    // W1: its slanted edge through (cw + W/4, yS) and (xEnd, yT), turned clockwise about x2.
    const double cw1 = k.A + k.L + k.W / 2, xEnd = cw1 + k.C / 2 - 4 * k.t;
    const double slope = (cw1 + k.W / 4 - xEnd) / (yS - k.yT);  // x per y
    // x' = x2 + (x11(y) - x2) cp + (y + h) sp, x11(y) = cw1 + W/4 + (y - yS) slope.
    const double a1 = k.x2 + (cw1 + k.W / 4 - yS * slope - k.x2) * cp + k.h * sp;
    const double b1 = slope * cp + sp;
    double y = k.yG;
    if (b1 > 0) y = std::min(y, (mid - 0.5 - a1) / b1);
    // W2: the rounding's centre (cw - C/4 + k4, y - k4), turned anticlockwise about x3.
    const double cw2 = k.A + 2 * k.L + 1.5 * k.W, xc = cw2 - k.C / 4 + k4;
    // left = x3 + (xc - x3) cp - (y - k4 + h) sp - k4.
    const double a2 = k.x3 + (xc - k.x3) * cp - (-k4 + k.h) * sp - k4;
    if (sp > 0) y = std::min(y, (a2 - mid - 0.5) / sp);
    return std::floor(y);
}

void GiftBox(doc::CVeltranoDoc& d, bool crashLock) {
    const Inputs in(d);
    {
        doc::ModelParams p(d);
        ParamField(p, 'H') = 10 * in.t + 13;
    }
    d.m_nCurrentLayer = 0;
    const int lines0 = d.GetLineCount(), arcs0 = d.GetArcCount(), dims0 = d.GetDimensionCount();
    Gift k(d, in);
    Blank first(d), again(d);
    Blank* drawn = &first;
    Edges edges;
    int flapEdge = -1;
    auto draw = [&](Blank& b, Gift& g) {
        const double h = g.h, A = g.A;
        const std::array<Tab, 2> tabs = LTabs(b, g);
        WTongues(b, g);
        edges = WallOutlines(b, g, crashLock);
        flapEdge = crashLock ? CrashLockBottom(b, g) : HookBottom(b, g);

        const double yd = -h + g.H / 5, xd = g.x3 - g.L / 5;
        if (const int dim = b.Dimension(0, yd, A, yd, kL1); dim >= 0)
            doc::RotateLine(*d.GetBottomDimension(dim), -g.gamma, A, -h);
        b.Dimension(A, yd, g.x1, yd, kL1);
        b.Dimension(g.x1, yd, g.x2, yd, kW1);
        b.Dimension(g.x2, yd, g.x3, yd, kNone);
        b.Dimension(g.x3, yd, g.xe, yd, kW2);
        b.Dimension(xd, g.yB, xd, -h, kNone);
        b.Dimension(xd, -h, xd, h, kNone);

        const double phi = g.gamma + g.delta;
        b.Turn(kL1, -phi, g.x1, -h);
        b.Turn(kL1, -phi, g.x2, -h);
        b.Turn(kW1, -phi, g.x2, -h);
        b.Turn(kW2, phi, g.x3, -h);
        LowerTabs(b, g, tabs);
    };
    draw(first, k);
    // So low a box that the two tongues leaning over L2 run into each other: both are drawn
    // again, shorter, each on its own side of L2's middle.
    if (TonguesCross(first)) {
        Gift shorter(d, in);
        // The left edge keeps at least 1 mm above its lower rounding: the upper one shrinks
        // for it where the tongue grows that short.
        const double foot = shorter.yT + shorter.B / 2 + shorter.f + 1;
        double k4 = shorter.k4, yG = TongueTopApart(shorter, k4);
        for (int i = 0; i < 8 && yG - k4 < foot; ++i) {
            k4 = std::trunc(yG - foot);
            yG = TongueTopApart(shorter, k4);
        }
        if (yG < shorter.yG && k4 >= 1 && yG - k4 >= foot) {
            auto cut = [](auto* list, int keep) {
                while (list->GetSize() > keep) list->RemoveAt(list->GetSize() - 1);
            };
            cut(d.GetLineArray(), lines0);
            cut(d.GetArcArray(), arcs0);
            cut(d.GetDimensionArray(), dims0);
            shorter.yG = yG;
            shorter.k4 = k4;
            k = shorter;
            draw(again, k);
            drawn = &again;
        }
    }
    Blank& b = *drawn;
    for (int i = 0; i < d.GetArcCount(); ++i) doc::UpdateArcBounds(*d.GetBottomArc(i));
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.Height();
    st[4] = die.maxY + die.minY;
    st[5] = die.Height();
    doc::CLinia* lg = b.LineAt(edges.glueEdge);
    doc::CLinia* lw = b.LineAt(edges.freeEdge);
    doc::CLinia* ll = b.LineAt(flapEdge);
    if (lg && lw && ll) {
        if (doc::CLinia* ly = b.LineAt(edges.glueFirst); crashLock && ly) {
            doc::Flag ok = 0;
            const doc::CPunkt p = doc::IntersectLines(*ly, *ll, &ok);
            if (ok && AllFinite({p.x, p.y})) {
                doc::SetLineStartPoint(*ly, p);
                doc::SetLineStartPoint(*ll, p);
            }
        }
        const double ym = (die.minY + die.maxY) / 2;
        const doc::CLinia mid(0, -1000, ym, 1000, ym);
        doc::Flag ok = 0;
        const doc::CPunkt p1 = doc::IntersectLines(mid, *lg, &ok);
        const doc::CPunkt p2 = doc::IntersectLines(mid, *lw, &ok);
        const doc::CPunkt p3 = doc::IntersectLines(mid, *ll, &ok);
        st[2] = 2 * p2.x;
        if ((lg->y1 + ll->y1) / 2 > ym)
            st[3] = ym - ll->y2 < ll->y1 - ym ? -2 * p3.x : -p1.x - p3.x;
        else
            st[3] = -2 * p1.x;
    }
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 0);
    GapRule(d, 0, 1);
}

void HookGiftBox(doc::CVeltranoDoc& d) {
    GiftBox(d, false);
}
void CrashLockGiftBox(doc::CVeltranoDoc& d) {
    GiftBox(d, true);
}

}  // namespace

void RegisterGiftBoxSamples(SampleRegistry& r) {
    r.Add(49, {"FOLDING Kormat Geschenkebox_01", kContains}, HookGiftBox);
    r.Add(50, {"FOLDING Kormat Geschenkebox_02", kContains}, CrashLockGiftBox);
}

}  // namespace models::folding
