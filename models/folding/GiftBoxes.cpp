// Tapered gift boxes (Geschenkebox_01 with a hook bottom, _02 with a crash-lock bottom): four
// walls leaning inwards from an L x W bottom to a B x C opening. The blank is drawn with the
// walls upright in a row beside the glue flap and then fanned out: each wall turns about a
// bottom corner until neighbouring walls share their slanted side edges.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kBevel = 0.2679492;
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
    void ArcThrough(doc::CPunkt a, doc::CPunkt b, doc::CPunkt c, int group) {
        if (m_sketch.ArcThrough(kKnife, a, b, c))
            Remember(m_group[Slot(group)].arcs, m_doc.GetArcCount() - 1, group);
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
        e = kBevel * A;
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

// The tabs on top of the two L walls: half circles of radius B/2 - 2t, or half ellipses of
// three arcs when the tab is lower than wide.
void LTabs(Blank& b, const Gift& k) {
    const double s1 = 0.9238795325, s2 = 0.3826834324, q = std::sqrt(2.0) / 2;
    for (double cx : {k.A + k.L / 2, k.A + 1.5 * k.L + k.W}) {
        const int group = cx < k.x2 ? kL1 : kNone;
        const double h = k.h, r1 = k.r1, r0 = k.r0;
        b.Line(kCrease, cx - r1, h, cx + r1, h, group);
        b.Line(kKnife, cx - k.B / 2, h, cx - r1, h, group);
        if (r0 == r1) {
            b.Arc(cx, h, r1, 0, 180, group);
        } else {
            b.ArcThrough({cx - r1, h}, {cx - s1 * r1, h + s2 * r0}, {cx - q * r1, h + q * r0},
                         group);
            b.ArcThrough({cx - q * r1, h + q * r0}, {cx, h + r0}, {cx + q * r1, h + q * r0}, group);
            b.ArcThrough({cx + r1, h}, {cx + s1 * r1, h + s2 * r0}, {cx + q * r1, h + q * r0},
                         group);
        }
        b.Line(kKnife, cx + k.B / 2, h, cx + r1, h, group);
    }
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
        b.Line(kKnife, cw - C / 4, yS + f, cw - C / 4, k.yG - k.k4, group);
        b.Arc(cw - C / 4 + k.k4, k.yG - k.k4, k.k4, 90, 180, group);
        const int l10 = b.Line(kKnife, cw - C / 4 + k.k4, k.yG, cw + 2, k.yG, group);
        const double xEnd = first ? cw + C / 2 - 4 * t : k.xe - (W - C) / 2;
        const int l11 = b.Line(kKnife, cw + W / 4, yS, xEnd, yT, group);
        if (first && l10 >= 0 && l11 >= 0) {
            // A narrow tongue takes a smaller upper corner, which the second one inherits.
            doc::Flag ok = 0;
            const doc::CPunkt p = doc::IntersectLines(*b.LineAt(l10), *b.LineAt(l11), &ok);
            if (k.rho2 + 4 > p.x - cw) k.rho2 = std::trunc(p.x - cw - 4);
        }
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

void GiftBox(doc::CVeltranoDoc& d, bool crashLock) {
    const Inputs in(d);
    {
        doc::ModelParams p(d);
        ParamField(p, 'H') = 10 * in.t + 13;
    }
    d.m_nCurrentLayer = 0;
    Gift k(d, in);
    Blank b(d);
    const double h = k.h, A = k.A;

    LTabs(b, k);
    WTongues(b, k);
    const Edges edges = WallOutlines(b, k, crashLock);
    const int flapEdge = crashLock ? CrashLockBottom(b, k) : HookBottom(b, k);

    const double yd = -h + k.H / 5, xd = k.x3 - k.L / 5;
    if (const int first = b.Dimension(0, yd, A, yd, kL1); first >= 0)
        doc::RotateLine(*d.GetBottomDimension(first), -k.gamma, A, -h);
    b.Dimension(A, yd, k.x1, yd, kL1);
    b.Dimension(k.x1, yd, k.x2, yd, kW1);
    b.Dimension(k.x2, yd, k.x3, yd, kNone);
    b.Dimension(k.x3, yd, k.xe, yd, kW2);
    b.Dimension(xd, k.yB, xd, -h, kNone);
    b.Dimension(xd, -h, xd, h, kNone);

    const double phi = k.gamma + k.delta;
    b.Turn(kL1, -phi, k.x1, -h);
    b.Turn(kL1, -phi, k.x2, -h);
    b.Turn(kW1, -phi, k.x2, -h);
    b.Turn(kW2, phi, k.x3, -h);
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
