// The ECMA tapered tubes (86 to 89): four panels with slanted side creases, drawn upright and
// then fanned out about the feet of their creases so that neighbouring sides meet.
#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "models/ecma/KnifeRow.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

// ---------------------------------------------------------------------------------------------
// Panel groups: every element belongs to the group of its panel (1 to 4). The elements are
// kept here until the fanning has turned them, then added to layer 0 in drawing order; only
// those the document accepts count as drawn.

enum class Kind { Line, Arc, Dim };

struct Element {
    Kind kind;
    int group;
    doc::CLinia line;
    doc::CLuk arc;
    bool accepted = false;
};

class Groups {
  public:
    // Returns the element's number, for the named records of the results.
    int Line(int group, int kind, double x1, double y1, double x2, double y2) {
        Element e{Kind::Line, group, doc::CLinia(kind, x1, y1, x2, y2), doc::CLuk(), false};
        m_all.push_back(e);
        return static_cast<int>(m_all.size()) - 1;
    }
    void Polyline(int group, int kind, std::initializer_list<double> xy) {
        const double* p = xy.begin();
        for (std::size_t i = 2; i + 1 < xy.size(); i += 2)
            Line(group, kind, p[i - 2], p[i - 1], p[i], p[i + 1]);
    }
    void Arc(int group, int kind, double cx, double cy, double r, double a, double b) {
        Element e{Kind::Arc, group, doc::CLinia(), doc::CLuk(), false};
        e.arc.kind = kind;
        e.arc.cx = cx;
        e.arc.cy = cy;
        e.arc.radius = r;
        e.arc.startAngle = a;
        e.arc.endAngle = b;
        m_all.push_back(e);
    }
    void Dim(int group, double x1, double y1, double x2, double y2) {
        Element e{Kind::Dim, group, doc::CLinia(kDescription, x1, y1, x2, y2), doc::CLuk(), false};
        m_all.push_back(e);
    }
    std::size_t Size() const { return m_all.size(); }

    // Turns the elements from number `from` on about (px, py).
    void TurnFrom(std::size_t from, double angle, double px, double py) {
        for (std::size_t i = from; i < m_all.size(); ++i) Turn(m_all[i], angle, px, py);
    }
    void TurnGroup(int group, double angle, double px, double py) {
        for (Element& e : m_all)
            if (e.group == group) Turn(e, angle, px, py);
    }

    // Adds every element to layer 0 (the current layer), in drawing order.
    void Commit(doc::CVeltranoDoc& d) {
        for (Element& e : m_all) {
            const doc::CLinia& l = e.line;
            const doc::CLuk& a = e.arc;
            if (e.kind == Kind::Arc) {
                e.accepted =
                    AllFinite({a.cx, a.cy, a.radius, a.startAngle, a.endAngle}) &&
                    d.AddArcToBottom(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle) != 0;
                continue;
            }
            if (!AllFinite({l.x1, l.y1, l.x2, l.y2})) continue;
            e.accepted = (e.kind == Kind::Line
                              ? d.AddLineToBottom(l.kind, l.x1, l.y1, l.x2, l.y2)
                              : d.AddDimensionToBottom(l.kind, l.x1, l.y1, l.x2, l.y2)) != 0;
        }
    }

    // The widest row of the accepted knife elements along x, rounded up to 0.01 mm with 1 um to
    // spare: a copy set beside at this step or more clears the blank at every height.
    double WidestKnifeRow() const {
        std::vector<doc::CLinia> lines;
        std::vector<doc::CLuk> arcs;
        for (const Element& e : m_all) {
            if (!e.accepted) continue;
            if (e.kind == Kind::Line && e.line.kind == kKnife) lines.push_back(e.line);
            if (e.kind == Kind::Arc && e.arc.kind == kKnife) arcs.push_back(e.arc);
        }
        if (lines.empty() && arcs.empty()) return 0.0;
        return std::ceil((WidestRow(lines, arcs) + 1e-3) * 100.0) / 100.0;
    }

    // A named line as it lies after the fanning; null when the document refused it.
    const doc::CLinia* Named(int number) const {
        if (number < 0 || number >= static_cast<int>(m_all.size())) return nullptr;
        const Element& e = m_all[number];
        return e.accepted && e.kind == Kind::Line ? &e.line : nullptr;
    }

  private:
    static void Turn(Element& e, double angle, double px, double py) {
        if (e.kind == Kind::Arc)
            doc::RotateArc(e.arc, angle, px, py);
        else
            doc::RotateLine(e.line, angle, px, py);
    }

    std::vector<Element> m_all;
};

// The elements of one group through the rows' sink.
class GroupSink : public RowSink {
  public:
    GroupSink(Groups& g, int group) : m_g(g), m_group(group) {}
    void Line(int kind, double x1, double y1, double x2, double y2) const override {
        m_g.Line(m_group, kind, x1, y1, x2, y2);
    }
    void Arc(int kind, double cx, double cy, double r, double start, double end) const override {
        m_g.Arc(m_group, kind, cx, cy, r, start, end);
    }

  private:
    Groups& m_g;
    int m_group;
};

// ---------------------------------------------------------------------------------------------
// The tube's quantities.

struct Taper {
    double GF, L, W, H, L2, W2, O, T;
    double dL, alpha, s, dW, beta, hW, tau;
    double x0, x1, x2, x3, x4, xe, yb, yt, yw;
    double g, c, D, yh, t, u, m1, m2, m3;
    bool usable;  // the panel angles are defined
};

Taper MakeTaper(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    Taper k{};
    k.GF = p.GF;
    k.L = p.L;
    k.W = p.W;
    k.H = p.H;
    k.L2 = p.L2;
    k.W2 = p.W2;
    k.O = p.O;
    k.T = static_cast<double>(p.Thickness);
    const double TH = k.T + k.H;
    k.dL = (k.L - k.L2) / 2.0;
    k.alpha = Deg(std::atan(k.dL / TH));
    k.s = TH / std::cos(k.alpha * doc::kPi / 180.0);
    k.dW = (k.W - k.W2) / 2.0;
    // A width offset beyond the side's length has no angle: it is held at a side lying flat.
    k.beta = Deg(std::asin(std::clamp(k.dW / k.s, -1.0, 1.0)));
    k.hW = k.s * std::cos(k.beta * doc::kPi / 180.0);
    k.tau = k.alpha + k.beta;
    // Without a height (T + H not above 0) the panels have no sides to turn about.
    k.usable = TH > 0.0 && AllFinite({k.alpha, k.s, k.beta, k.hW, k.tau});
    k.x0 = k.GF;
    k.x1 = k.x0 + k.L;
    k.x2 = k.x1 + k.W;
    k.x3 = k.x2 + k.L;
    k.x4 = k.x3 + k.W;
    k.xe = k.x4 - k.T;
    k.yb = -k.H / 2.0 - k.T;
    k.yt = k.H / 2.0;
    k.yw = k.yb + k.hW;
    k.g = k.GF * kTan15Rounded7;
    k.c = k.L / 4.0 <= k.W / 2.0 ? k.L / 4.0 : k.W / 2.0;
    k.D = k.W / 2.0 + k.O;
    k.yh = k.yb - std::min(k.D, k.L / 2.0 - 1.0);
    k.t = k.O * kTan15Rounded7;
    k.u = (k.yb - k.yh - k.c) * kTan15Rounded7;
    k.m1 = (k.x0 + k.x1) / 2.0;
    k.m2 = (k.x1 + k.x2) / 2.0;
    k.m3 = (k.x2 + k.x3) / 2.0;
    return k;
}

// The tuck lid, dust flaps and locked top edge of the closed tubes.
struct Lid {
    double SC, DH, SL, TFH, TC;
    int lockType;
    double yl, yc, yf, yd, r1, k, j, e;
    double rho, phi, q;
    bool rounded;  // the tuck flap's corners have an angle
    PostalRow locks;
};

Lid MakeLid(doc::CVeltranoDoc& d, const Taper& k) {
    doc::ModelParams p(d);
    Lid l{};
    const double T = k.T;
    l.SC = p.SC;
    l.DH = p.DH;
    l.SL = p.SL;
    l.TFH = p.TFH;
    l.TC = p.TC > 0.0 ? p.TC : 0.0;
    // A lock type the dialog never offers (a damaged file) closes plainly rather than leaving
    // the lid without a tuck crease and panel 3 without a top edge.
    l.lockType = (p.Closing >= 0 && p.Closing <= 2) ? p.Closing : 0;
    l.yl = k.yt + l.SC;
    l.yc = l.yl + k.W2 - T - 0.5;
    l.yf = l.yc + l.TFH;
    l.yd = k.yw + l.DH;
    l.r1 = l.SL + 1.0;
    l.k = T > 0.7 ? 4.0 : 3.0;
    if (k.W <= 10.0) l.k = 2.0;
    l.j = std::min(4.0 * T, (k.W - T - 2.0 * l.k) / 2.0);
    const double lean = std::tan(k.tau * doc::kPi / 180.0) * l.DH;
    if (lean > l.j) l.j = lean;
    l.e = doc::kTan15 * (l.yd - k.yt - l.r1) + T + l.k;
    l.rho = l.TFH + 1.0;
    const RoundedCorner corner = CornerOf(l.TFH - T - 0.5, l.rho);
    l.phi = corner.angle;
    l.q = T + corner.inset;
    l.rounded = corner.drawable;
    l.locks = PostalRow::Over(T, l.SL, l.TFH, p.LidLocksL, p.LidLLL, k.L2 - 2.0 * l.SL);
    return l;
}

// The records the results name.
struct Named {
    int E = -1, T1 = -1, T4 = -1, B1 = -1, K2 = -1, P2 = -1, F2 = -1, F3 = -1, K4 = -1, R4 = -1,
        V4 = -1, H4 = -1;
    int TF = -1, LS = -1, RS = -1, DF4 = -1;            // the lid
    int S1 = -1, B1c = -1, G4 = -1, H4c = -1, C1 = -1;  // the crash-lock bottom
};

// ---------------------------------------------------------------------------------------------
// Drawing pieces

// Bottom creases of the snap-lock form.
void SnapLockCreases(Groups& g, const Taper& k, Named& n) {
    const double T = k.T, yb = k.yb;
    n.C1 = g.Line(1, kCrease, k.x0, yb, k.x1, yb);
    g.Line(2, kCrease, k.x1 + T, yb, k.x2, yb);
    g.Line(3, kCrease, k.x2 + T, yb, k.x3 - T, yb);
    g.Line(4, kCrease, k.x3, yb, k.xe, yb);
}

void CrashLockCreases(Groups& g, const Taper& k, Named& n) {
    const double T = k.T, yb = k.yb;
    n.C1 = g.Line(1, kCrease, k.x0, yb, k.x1 - T, yb);
    g.Line(2, kCrease, k.x1, yb, k.x2, yb);
    g.Line(3, kCrease, k.x2, yb, k.x3 - T, yb);
    g.Line(4, kCrease, k.x3, yb, k.xe, yb);
}

void CrashLockFolds(Groups& g, const Taper& k, double DL) {
    const double T = k.T, yb = k.yb, W = k.W;
    g.Line(1, kPerforation, k.x1 - DL - T / 2, yb - DL - T / 2, k.x1 - W / 2, yb - W / 2);
    g.Line(3, kPerforation, k.x3 - DL - T / 2, yb - DL - T / 2, k.x3 - W / 2, yb - W / 2);
}

void SideCreases(Groups& g, const Taper& k, Named& n) {
    const double yb = k.yb;
    g.Line(1, kCrease, k.x0, yb, k.x0 + k.dL, k.yt);
    n.K2 = g.Line(2, kCrease, k.x1, yb, k.x1 + k.dW, k.yw);
    g.Line(3, kCrease, k.x2, yb, k.x2 + k.dL, k.yt);
    n.K4 = g.Line(4, kCrease, k.x3, yb, k.x3 + k.dW, k.yw);
}

// The glue flap along the first slanted crease, drawn upright and turned by -alpha about its
// foot; bevel: the rise of its lower end (g, or GF for the 45-degree end of the crash-lock
// tubes).
void GlueFlap(Groups& g, const Taper& k, Named& n, double bevel) {
    const std::size_t from = g.Size();
    const double x0 = k.x0, yb = k.yb, s = k.s;
    // A panel too low for both bevels (they met or crossed) keeps a board's thickness of
    // straight edge between them: the lower bevel gives way.
    if (!(s - k.g - bevel > doc::kDieTolerance)) bevel = std::max(0.0, s - k.g - k.T);
    g.Line(1, kKnife, x0, yb, 0.0, yb + bevel);
    n.E = g.Line(1, kKnife, 0.0, yb + bevel, 0.0, yb + s - k.g);
    g.Line(1, kKnife, 0.0, yb + s - k.g, x0, yb + s);
    g.TurnFrom(from, -k.alpha, x0, yb);
}

// The glue flap's closed mark, drawn upright and turned with it. lower(x) is the lower mark
// line (parallel to the flap's lower end), the upper one parallels the 15-degree upper end.
template <typename Lower>
void GlueFlapMark(doc::CVeltranoDoc& d, Groups& g, const Taper& k, Lower lower) {
    const GlueMarks m = GlueMarkSettings(d);
    if (!m.on) return;
    const double left = m.gap, right = k.GF - m.gap;
    auto upper = [&](double x) { return k.yb + k.s - m.gap - kTan15Rounded7 * (k.GF - x); };
    const double ll = lower(left), lr = lower(right), ul = upper(left), ur = upper(right);
    if (!AllFinite({left, right, ll, lr, ul, ur}) || !(right > left) || !(ul > ll) || !(ur > lr))
        return;
    const std::size_t from = g.Size();
    g.Line(1, m.kind, left, ll, left, ul);
    g.Line(1, m.kind, right, lr, right, ur);
    g.Line(1, m.kind, right, lr, left, ll);
    g.Line(1, m.kind, left, ul, right, ur);
    g.TurnFrom(from, -k.alpha, k.x0, k.yb);
}

// The snap-lock bottom: panel 1's tongue, panel 2's and 4's hooks, panel 3's flap with ears.
void SnapLockBottom(Groups& g, const Taper& k, Named& n) {
    const double T = k.T, W = k.W, O = k.O, D = k.D, c = k.c, yb = k.yb, yh = k.yh;
    const double x0 = k.x0, x1 = k.x1, x2 = k.x2, x3 = k.x3, xe = k.xe;
    g.Line(1, kKnife, x0, yb, x0 + c, yb - W / 2);
    g.Line(1, kKnife, x0 + c, yb - W / 2, x0 + c, yb - D + O / 2);
    g.Arc(1, kKnife, x0 + c + O / 2, yb - D + O / 2, O / 2, 180.0, 270.0);
    n.B1 = g.Line(1, kKnife, x0 + c + O / 2, yb - D, x1 - c - O / 2, yb - D);
    g.Arc(1, kKnife, x1 - c - O / 2, yb - D + O / 2, O / 2, 270.0, 360.0);
    g.Line(1, kKnife, x1, yb, x1 - c, yb - W / 2);
    g.Line(1, kKnife, x1 - c, yb - W / 2, x1 - c, yb - D + O / 2);

    g.Line(2, kKnife, x1, yb, x1 + T, yb);
    n.F2 = g.Line(2, kKnife, x1 + T, yb, x1 + T, yh);
    g.Line(2, kKnife, x1 + T, yh, k.m2 - T + k.u, yh);
    g.Line(2, kKnife, k.m2 - T + k.u, yh, k.m2 - T, yb - c);
    g.Line(2, kKnife, k.m2 - T, yb - c, x2, yb);

    g.Line(3, kKnife, x2, yb, x2 + T, yb);
    g.Line(3, kKnife, x2 + T, yb, x2 + T, yb - D);
    g.Line(3, kKnife, x2 + T, yb - D, x2 + c + k.t, yb - D);
    g.Line(3, kKnife, x2 + c + k.t, yb - D, x2 + c, yb - W / 2);
    g.Line(3, kKnife, x2 + c, yb - W / 2, x3 - c, yb - W / 2);
    g.Line(3, kKnife, x3, yb, x3 - T, yb);
    n.F3 = g.Line(3, kKnife, x3 - T, yb, x3 - T, yb - D);
    g.Line(3, kKnife, x3 - T, yb - D, x3 - c - k.t, yb - D);
    g.Line(3, kKnife, x3 - c - k.t, yb - D, x3 - c, yb - W / 2);

    const double xk = x3 + W / 2 + T;
    n.H4 = g.Line(4, kKnife, xe, yh, xk - k.u, yh);
    g.Line(4, kKnife, xk - k.u, yh, xk, yb - c);
    g.Line(4, kKnife, xk, yb - c, x3, yb);
}

// The crash-lock bottom: the length panels' flaps fold on 45-degree perforations and carry a
// dog-leg; the width panels' flaps lean by MFA. kc: the middle chamfer of the length flaps.
void CrashLockBottom(doc::CVeltranoDoc& d, Groups& g, const Taper& k, Named& n, double kc) {
    doc::ModelParams p(d);
    const double T = k.T, W = k.W, O = k.O, D = k.D, yb = k.yb, DL = p.DLCB;
    const double mu = std::tan(p.MFA * doc::kPi / 180.0) * (W / 2 - DL);
    const double nu = std::tan(p.BEA * doc::kPi / 180.0) * (D - T);
    if (k.L > W) {
        g.Line(1, kKnife, k.m1, yb - W / 2, k.x1 - W / 2, yb - W / 2);
        g.Line(3, kKnife, k.m3, yb - W / 2, k.x3 - W / 2, yb - W / 2);
    }
    for (int grp : {1, 3}) {
        const double xa = grp == 1 ? k.x0 : k.x2, m = grp == 1 ? k.m1 : k.m3;
        g.Line(grp, kKnife, xa, yb, xa + T, yb - T);
        const int s1 = g.Line(grp, kKnife, xa + T, yb - T, xa + T + nu, yb - D);
        const int b1 = g.Line(grp, kKnife, xa + T + nu, yb - D, m - O + kc, yb - D);
        g.Line(grp, kKnife, m - O + kc, yb - D, m, yb - W / 2 - kc);
        g.Line(grp, kKnife, m, yb - W / 2 - kc, m, yb - W / 2);
        if (grp == 1) {
            n.S1 = s1;
            n.B1c = b1;
        }
    }
    for (int grp : {1, 3}) {
        const double xb = grp == 1 ? k.x1 : k.x3;
        // The flap's edge beside the next panel runs down from its knee. Fanned out, the next
        // panel turns by tau about their common corner; where its flap would then reach over
        // this edge (a top much wider than the bottom on a low tube), the edge leans from the
        // knee to run alongside the next flap's leaning edge.
        const double xk = xb - 4 * T, yk = yb - 2 * DL + 3 * T;
        double xd = xk;
        doc::CLinia lean(kKnife, xb + DL, yb - DL, xb + DL + mu, yb - W / 2);
        doc::CLinia low(kKnife, xb + DL + mu, yb - W / 2, xb + W / 2, yb - W / 2);
        doc::RotateLine(lean, k.tau, xb, yb);
        doc::RotateLine(low, k.tau, xb, yb);
        const doc::CLinia edge(kKnife, xk, yb - D, xk, yk);
        auto crosses = [&edge](const doc::CLinia& other) {
            doc::Flag ok = 0, onBoth = 0;
            doc::IntersectSegments(edge, other, 1, &ok, &onBoth);
            return ok == 1 && onBoth == 1;
        };
        if ((crosses(lean) || crosses(low)) && lean.y2 < lean.y1)
            xd = xk + (lean.x2 - lean.x1) / (lean.y2 - lean.y1) * (yb - D - yk);
        g.Polyline(grp, kKnife,
                   {xb - W / 2, yb - W / 2, xb - W / 2 + O, yb - D, xd, yb - D, xk, yk, xb - DL - T,
                    yb - DL, xb - T, yb});
        g.Line(grp, kKnife, xb - T, yb, xb, yb);
    }
    g.Polyline(2, kKnife,
               {k.x1, yb, k.x1 + DL, yb - DL, k.x1 + DL + mu, yb - W / 2, k.x2 - W / 2, yb - W / 2,
                k.x2, yb});
    g.Line(4, kKnife, k.x3, yb, k.x3 + DL, yb - DL);
    g.Line(4, kKnife, k.x3 + DL, yb - DL, k.x3 + DL + mu, yb - W / 2);
    n.H4c = g.Line(4, kKnife, k.x3 + DL + mu, yb - W / 2, k.xe - W / 2, yb - W / 2);
    n.G4 = g.Line(4, kKnife, k.xe, yb, k.xe - W / 2, yb - W / 2);
}

// The crossing of the infinite lines through a and b, when they are not parallel.
bool Cross(const doc::CLinia& a, const doc::CLinia& b, doc::CPunkt& at) {
    doc::Flag ok = 0;
    const doc::CPunkt p = doc::IntersectLines(a, b, &ok);
    if (!ok || !AllFinite({p.x, p.y})) return false;
    at = p;
    return true;
}

// The glue marks on the crash-lock flaps of panels 2 and 4.
void CrashLockFlapMarks(doc::CVeltranoDoc& d, Groups& g, const Taper& k) {
    const GlueMarks m = GlueMarkSettings(d);
    if (!m.on) return;
    const double r2 = std::sqrt(2.0), cut = m.cut, W = k.W, O = k.O, T = k.T, yb = k.yb;
    for (int grp : {2, 4}) {
        const double xb = grp == 2 ? k.x1 : k.x3;
        const doc::CPunkt A(xb + W / 2, yb - W / 2 + cut * r2);
        const doc::CLinia first(m.kind, A.x, A.y, xb + cut * r2, yb);
        const doc::CLinia second(m.kind, A.x, A.y, xb + W / 2 + O - cut / r2,
                                 yb - W / 2 + O + cut / r2);
        const double x3 = xb + W / 2 + O - cut;
        const doc::CLinia third(m.kind, x3, yb - W / 2 + O, x3, yb - 4 * T - cut);
        const doc::CLinia fourth(m.kind, x3, yb - 4 * T - cut, xb, yb - 4 * T - cut);
        doc::CPunkt C, B;
        if (!Cross(second, third, C) || !Cross(first, fourth, B)) continue;
        const doc::CPunkt Dp(third.x2, third.y2);
        g.Line(grp, m.kind, first.x1, first.y1, B.x, B.y);
        g.Line(grp, m.kind, second.x1, second.y1, C.x, C.y);
        g.Line(grp, m.kind, C.x, C.y, Dp.x, Dp.y);
        g.Line(grp, m.kind, Dp.x, Dp.y, B.x, B.y);
    }
}

// The dimension lines, drawn with their panels. lidLevels: the vertical chain of the closed
// tubes (yb - D, yb, yl, yc, yf), else yb - D, yb, yt.
void Dimensions(Groups& g, const Taper& k, const Lid* lid) {
    const double yLo = -k.yt + k.H / 5.0, yHi = k.yt - k.H / 5.0;
    const std::size_t from = g.Size();
    g.Dim(1, 0.0, yLo, k.x0, yLo);
    g.TurnFrom(from, -k.alpha, k.x0, k.yb);
    g.Dim(1, k.x0, yLo, k.x1, yLo);
    g.Dim(2, k.x1, yLo, k.x2, yLo);
    g.Dim(3, k.x2, yLo, k.x3, yLo);
    g.Dim(4, k.x3, yLo, k.xe, yLo);
    g.Dim(1, k.x0 + k.dL, yHi, k.x1 - k.dL, yHi);
    g.Dim(2, k.x1 + k.dW, yHi, k.x2 - k.dW, yHi);
    g.Dim(3, k.x2 + k.dL, yHi, k.x3 - k.dL, yHi);
    g.Dim(4, k.x3 + k.dW, yHi, k.xe - k.dW, yHi);
    const double x = k.x1 - k.L / 5.0, yb = k.yb;
    if (lid) {
        g.Dim(1, x, yb - k.D, x, yb);
        g.Dim(1, x, yb, x, lid->yl);
        g.Dim(1, x, lid->yl, x, lid->yc);
        g.Dim(1, x, lid->yc, x, lid->yf);
    } else {
        g.Dim(1, x, yb, x, k.yt);
        g.Dim(1, x, yb - k.D, x, yb);
    }
}

// Lid hinge and tuck crease (with the slots of the postal lock).
void LidFolds(Groups& g, const Taper& k, const Lid& l) {
    const double dL = k.dL, SL = l.SL;
    g.Line(1, kCrease, k.x0 + dL, l.yl, k.x1 - dL, l.yl);
    const GroupSink sink(g, 1);
    if (l.lockType == 1)
        SlotRow(sink, l.locks, l.yc, 1.0, k.x0 + SL + dL, k.x1 - SL - dL, k.m1);
    else
        g.Line(1, kCrease, k.x0 + SL + dL, l.yc, k.x1 - SL - dL, l.yc);
}

// How far the dust flaps stand off the creases of panel 3 (the panel the lid's tuck goes behind)
// and of the lid's panel 1 (panel 2's flap; panel 4's free edge stands a board short of it
// already). Where the tuck passes (the snap-lock base's lid), two boards off panel 3, on thin
// boards no less than a board and half a millimetre (a board-thick tuck coming in at a slant does
// not pass through one board), and a board off panel 1, so that, pushed back as the tuck passes,
// each has a board to go into; else a board off panel 3 and against panel 1, as first drawn.
struct DustEnds {
    double back, lid;
};
DustEnds DustEndsOf(double T, bool passes) {
    return passes ? DustEnds{std::max(2 * T, T + 0.5), T} : DustEnds{T, 0.0};
}

void DustFlapCreases(Groups& g, const Taper& k, bool passes) {
    const DustEnds d = DustEndsOf(k.T, passes);
    const double c = d.back;
    g.Line(2, kCrease, k.x1 + d.lid + k.dW, k.yw, k.x2 - c - k.dW, k.yw);
    g.Line(4, kCrease, k.x3 + c + k.dW, k.yw, k.xe - k.dW, k.yw);
}

// The lid's sides with their slits, the tuck flap's edge and corners.
void LidCuts(Groups& g, const Taper& k, const Lid& l, Named& n) {
    const double T = k.T, dL = k.dL, SL = l.SL, ya = l.yl + k.W2;
    const double x0 = k.x0, x1 = k.x1;
    n.LS = g.Line(1, kKnife, x0 + dL, k.yt, x0 + dL, ya);
    g.Line(1, kKnife, x0 + dL, ya, x0 + SL + dL, ya);
    g.Line(1, kKnife, x0 + SL + dL, ya, x0 + SL + dL, l.yc - 2 * T);
    n.RS = g.Line(1, kKnife, x1 - dL, k.yt, x1 - dL, ya);
    g.Line(1, kKnife, x1 - dL, ya, x1 - SL - dL, ya);
    g.Line(1, kKnife, x1 - SL - dL, ya, x1 - SL - dL, l.yc - 2 * T);
    if (l.rounded) {
        n.TF = g.Line(1, kKnife, x0 + l.q + dL, l.yf, x1 - l.q - dL, l.yf);
        g.Arc(1, kKnife, x0 + T + l.rho + dL, ya, l.rho, 180.0 - l.phi, 180.0);
        g.Arc(1, kKnife, x1 - T - l.rho - dL, ya, l.rho, 0.0, l.phi);
    } else {
        // Too low a tuck flap for rounded corners: square ones.
        g.Line(1, kKnife, x0 + T + dL, ya, x0 + T + dL, l.yf);
        n.TF = g.Line(1, kKnife, x0 + T + dL, l.yf, x1 - T - dL, l.yf);
        g.Line(1, kKnife, x1 - T - dL, l.yf, x1 - T - dL, ya);
    }
}

// The notches at the dust flaps' feet and panel 3's top edge by lock type.
void TopEdges(Groups& g, const Taper& k, const Lid& l, bool passes) {
    const double T = k.T, dW = k.dW, yw = k.yw, yt = k.yt;
    const DustEnds d = DustEndsOf(T, passes);
    const double c = d.back;
    if (d.lid > 0) g.Line(2, kKnife, k.x1 + dW, yw, k.x1 + d.lid + dW, yw);
    g.Line(2, kKnife, k.x2 - c - dW, yw + l.r1 - l.k, k.x2 - c - dW, yw);
    g.Line(2, kKnife, k.x2 - c - dW, yw, k.x2 - dW, yw);
    const double xa = k.x2 + k.dL, xb = k.x3 - k.dL, m = k.m3;
    if (l.lockType == 1) {
        TabRow(GroupSink(g, 3), l.locks, yt, 1.0, xa, xb, m);
    } else if (l.lockType == 2) {
        g.Line(3, kKnife, xa, yt, m - l.TC, yt);
        if (l.TC > 0.0) g.Arc(3, kKnife, m, yt, l.TC, 180.0, 360.0);
        g.Line(3, kKnife, m + l.TC, yt, xb, yt);
    } else {
        g.Line(3, kKnife, xa, yt, xb, yt);
    }
    g.Line(4, kKnife, k.x3 + dW, yw, k.x3 + c + dW, yw);
    g.Line(4, kKnife, k.x3 + c + dW, yw, k.x3 + c + dW, yw + l.r1 - l.k);
}

void DustFlaps(Groups& g, const Taper& k, const Lid& l, Named& n, bool passes) {
    const double dW = k.dW, yw = k.yw, kk = l.k, j = l.j, e = l.e, yd = l.yd;
    const DustEnds d = DustEndsOf(k.T, passes);
    const double c = d.back, in = d.lid;
    g.Polyline(2, kKnife,
               {k.x1 + in + dW, yw, k.x1 + in + kk + dW, yw + kk, k.x1 + in + kk + j + dW, yd,
                k.x2 - e - dW, yd, k.x2 - c - kk - dW, yw + l.r1, k.x2 - c - dW, yw + l.r1 - kk});
    g.Line(4, kKnife, k.xe - dW, yw, k.xe - kk - dW, yw + kk);
    g.Line(4, kKnife, k.xe - kk - dW, yw + kk, k.xe - kk - j - dW, yd);
    n.DF4 = g.Line(4, kKnife, k.xe - kk - j - dW, yd, k.x3 + e + dW, yd);
    g.Polyline(4, kKnife,
               {k.x3 + e + dW, yd, k.x3 + c + kk + dW, yw + l.r1, k.x3 + c + dW, yw + l.r1 - kk});
}

// Fans the panels out, adds them to layer 0 and recomputes its extents.
void FanAndCommit(doc::CVeltranoDoc& d, Groups& g, const Taper& k) {
    const double tau = k.tau, yb = k.yb;
    g.TurnGroup(1, -tau, k.x1, yb);
    g.TurnGroup(1, -tau, k.x2, yb);
    g.TurnGroup(2, -tau, k.x2, yb);
    g.TurnGroup(4, tau, k.x3, yb);
    g.Commit(d);
    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
}

// ---------------------------------------------------------------------------------------------
// Results

// Work lines for the crossings of the results.
doc::CLinia Horizontal(double y) {
    return doc::CLinia(kKnife, -1000.0, y, 1000.0, y);
}
doc::CLinia Vertical(double x) {
    return doc::CLinia(kKnife, x, -1000.0, x, 1000.0);
}

// y strictly between the two values, in either order.
bool Between(double y, double a, double b) {
    return (y > a && y < b) || (y > b && y < a);
}

doc::CLinia Mirrored(const doc::CLinia& line, const doc::CLinia& axis) {
    doc::CLinia copy = line;
    doc::MirrorLine(copy, axis);
    return copy;
}

enum class Bottom { SnapLock, CrashLock };

struct ResultInputs {
    int style;
    Bottom bottom;
    bool lid;
};

// The folded size and the nesting data from the named records after the fanning. A step that
// needs a record the document refused (a zero-length edge) is left out.
void WriteTaperResults(doc::CVeltranoDoc& d, const Groups& g, const Taper& k, const Named& nm,
                       ResultInputs in) {
    WriteTableResults(d, in.style);
    doc::ModelParams p(d);
    doc::NestingData nd(d);
    const DieBox die = BottomDieBox(d);
    const double L = k.L, H = k.H, dieW = die.maxX - die.minX, dieH = die.maxY - die.minY;
    const double ym = (die.minY + die.maxY) / 2.0;
    const bool longer = k.L2 > k.L, crash = in.bottom == Bottom::CrashLock;
    const doc::CLinia *E = g.Named(nm.E), *T1 = g.Named(nm.T1), *T4 = g.Named(nm.T4);
    const doc::CLinia *B1 = g.Named(crash ? nm.B1c : nm.B1), *K2 = g.Named(nm.K2);
    const doc::CLinia *P2 = g.Named(nm.P2), *F2 = g.Named(nm.F2), *F3 = g.Named(nm.F3);
    const doc::CLinia *K4 = g.Named(nm.K4), *R4 = g.Named(nm.R4), *V4 = g.Named(nm.V4);
    const doc::CLinia *H4 = g.Named(crash ? nm.H4c : nm.H4), *TF = g.Named(nm.TF);
    const doc::CLinia *LS = g.Named(nm.LS), *RS = g.Named(nm.RS), *DF4 = g.Named(nm.DF4);
    const doc::CLinia *S1 = g.Named(nm.S1), *G4 = g.Named(nm.G4), *C1 = g.Named(nm.C1);
    // The top edge the results measure against: panel 1's, or the tuck flap's.
    const doc::CLinia* Top = in.lid ? TF : T1;
    // The lowest outer corner of panel 4: V4's end, or G4's on the crash-lock bottom.
    const doc::CLinia* Low4 = crash ? G4 : V4;
    doc::CPunkt X;
    auto crossAt = [&](double y, const doc::CLinia* line, doc::CPunkt& at) {
        return line && Cross(Horizontal(y), *line, at);
    };

    // Folded size.
    if (in.lid && K2 && RS && TF) {
        const doc::CLinia rs = Mirrored(*RS, *K2), tf = Mirrored(*TF, *K2);
        if (longer) {
            p.FoldedLength = (k.x3 - k.dL) - rs.x2;
            if (!crash && F2 && F3) p.FoldedWidth = tf.y1 - std::min(F2->y2, F3->y2);
            if (crash) p.FoldedWidth = tf.y1 - K2->y1;
        } else if (!crash && F2 && K4 && V4) {
            p.FoldedLength = k.x3 - std::min(K2->x1, F2->x2);
            p.FoldedWidth = tf.y2 - std::min(k.yb - k.D, Mirrored(*V4, *K4).y2);
        } else if (crash && C1) {
            p.FoldedLength = k.x3 - K2->x1;
            p.FoldedWidth = tf.y2 - std::min(k.yb, Mirrored(*C1, *K2).y1);
        }
    } else if (!in.lid && K2) {
        const double a = 2.0 * k.alpha * doc::kPi / 180.0 - doc::kPi;
        if (longer && P2 && T1) {
            // T1's start turned about its end by 2 alpha - 180 degrees.
            const double dx = T1->x1 - T1->x2, dy = T1->y1 - T1->y2;
            const double Vy = T1->y2 + dx * std::sin(a) + dy * std::cos(a);
            p.FoldedLength = (k.x3 - k.dL) - P2->x1;
            if (!crash && F2 && F3) p.FoldedWidth = Vy - std::min(F2->y2, F3->y2);
            if (crash) p.FoldedWidth = Vy - K2->y1;
        } else if (!longer && !crash && F2 && K4 && V4) {
            p.FoldedLength = k.x3 - std::min(K2->x1, F2->x2);
            p.FoldedWidth = K2->y2 - std::min(k.yb - k.D, Mirrored(*V4, *K4).y2);
        } else if (!longer && crash && C1) {
            p.FoldedLength = k.x3 - K2->x1;
            p.FoldedWidth = K2->y2 - std::min(k.yb, Mirrored(*C1, *K2).y1);
        }
    }

    // 1-2. The cell's width, measured across from the glue flap's outer edge.
    double cellW = dieW;
    if (E && R4) {
        bool found = false;
        doc::CPunkt Q;
        if (in.style == 88) {
            // In rising precedence: E's start, E's end on the left edge, S1's end.
            if (Between(E->y1, R4->y2, R4->y1) && k.L2 < L) Q = {E->x1, E->y1}, found = true;
            if (E->x2 == die.minX) Q = {E->x2, E->y2}, found = true;
            if (S1 && Between(S1->y2, R4->y2, R4->y1) && k.L2 < L)
                Q = {S1->x2, S1->y2}, found = true;
        } else {
            if (E->x1 == die.minX) Q = {E->x1, E->y1}, found = true;
            if (E->x2 == die.minX) Q = {E->x2, E->y2}, found = true;
        }
        const bool rightMost = R4->x2 == die.maxX;
        if (!crash && found) {
            if (Between(Q.y, R4->y2, R4->y1)) crossAt(Q.y, R4, X);
            if (V4 && Between(Q.y, V4->y2, V4->y1)) crossAt(Q.y, V4, X);
            cellW = X.x - Q.x;
        } else if (crash && (found || (in.style == 88 && rightMost))) {
            if (Between(Q.y, R4->y2, R4->y1) && crossAt(Q.y, R4, X)) cellW = X.x - Q.x;
            if (rightMost) {
                Q = {R4->x2, R4->y2};
                if (S1 && Between(Q.y, S1->y2, S1->y1) && crossAt(Q.y, S1, X))
                    cellW = std::max(cellW, Q.x - X.x);
            }
        }
    }
    // 3. A longer top: across the top edge at the right edge's ends.
    if (Top && E && R4 && longer && R4->y2 > E->y2 && R4->y2 < Top->y2) {
        if (crossAt(R4->y2, Top, X)) cellW = R4->x2 - X.x;
        if (crossAt(R4->y1, Top, X)) cellW = std::max(cellW, R4->x1 - X.x);
    }
    if (in.lid && TF && DF4 && R4 && longer) {
        if (DF4->y1 > TF->y1 && DF4->y1 < TF->y2 && crossAt(DF4->y1, TF, X))
            cellW = std::max(cellW, DF4->x1 - X.x);
        if (DF4->y1 > TF->y2 && R4->y1 < TF->y2 && DF4->y1 != R4->y1) {
            const double xq =
                DF4->x1 - (DF4->x1 - R4->x1) * (DF4->y1 - TF->y2) / (DF4->y1 - R4->y1);
            cellW = std::max(cellW, xq - TF->x2);
        }
    }
    // 4. The cell's height, from the bottom's lowest edge up to the top edge's line.
    double cellH = nd.PitchY;
    if (Top && B1 && Cross(Vertical(B1->x1), *Top, X)) cellH = X.y - B1->y1;
    // 5. The lowest corner of panel 4 against the glue flap's edge.
    if (Low4 && E && Low4->y2 + cellH < E->y2 && crossAt(Low4->y2 + cellH, E, X))
        cellW = std::max(cellW, Low4->x2 - X.x);
    // 6. Fallbacks.
    if (cellW > dieW || cellW < -2.0 * L) cellW = dieW;
    if (cellH > dieH || (in.lid && cellH < -2.0 * H)) cellH = dieH;
    // The fanned blank's ends lean, so rows nested by these measures run into the copies of
    // the next column, and a copy beside can reach past the one level measured: in a grid the
    // rows stand the die height apart and a copy beside clears the widest row.
    nd.PitchX = std::min(std::max(cellW, g.WidestKnifeRow()), dieW);
    nd.PitchY = dieH;

    // 7. Pair distance along x.
    double dx = nd.AltV1OffsetX;
    if (R4 && crossAt(ym, R4, X)) dx = 2.0 * X.x;
    if (crash) {
        if (G4 && Between(ym, G4->y2, G4->y1) && crossAt(ym, G4, X)) dx = 2.0 * X.x;
    } else if (longer && R4 && V4) {
        double branch = dx;
        if (R4->y1 - ym > ym - V4->y2) {
            if (crossAt(2.0 * ym - V4->y2, R4, X)) branch = X.x + V4->x2;
        } else if (crossAt(2.0 * ym - R4->y1, V4, X)) {
            branch = X.x + R4->x1;
        }
        dx = in.lid ? std::max(dx, branch) : branch;
    }

    // 8. The next pair's distance, from the blank's left side.
    double next = -2.0 * die.minX;
    auto lower = [&](const doc::CLinia* line) {
        if (line && crossAt(ym, line, X)) next = std::min(next, -2.0 * X.x);
    };
    auto crossingY = [&](const doc::CLinia* a, const doc::CLinia* b, double& y) {
        doc::CPunkt c;
        if (!a || !b || !Cross(*a, *b, c)) return false;
        y = c.y;
        return true;
    };
    double cy = 0.0;
    if (in.style == 86) {
        lower(E);
        if (crossingY(E, T1, cy) && cy < ym && T1 && T1->y2 > ym && crossAt(ym, T1, X))
            next = -2.0 * X.x;
        if (crossingY(E, B1, cy) && cy > ym) lower(B1);
    } else if (in.style == 88) {
        lower(E);
        if (S1 && E && k.L2 <= L && S1->y2 <= ym && ym <= (S1->y1 + E->y1) / 2.0 &&
            crossAt(2.0 * ym - E->y1, S1, X))
            next = -E->x1 - X.x;
        if (S1 && 2.0 * ym - S1->y2 <= S1->y1 && crossAt(ym, S1, X)) next = -2.0 * X.x;
        if (crossingY(E, T1, cy) && cy < ym && T1 && T1->y2 > ym && crossAt(ym, T1, X))
            next = -2.0 * X.x;
        if (crossingY(E, B1, cy) && cy > ym) lower(B1);
    } else if (E && LS && TF) {
        const double v = 2.0 * ym - E->y2;
        if (in.style == 87) {
            if (E->y1 < ym && E->y2 > ym) lower(E);
        } else if (G4 && G4->y1 < ym && ym < (E->y2 + LS->y1) / 2.0) {
            lower(E);
        }
        if (LS->y1 <= v && v <= TF->y1 && crossAt(v, LS, X)) next = -X.x - E->x2;
        if (in.style == 89) {
            if (S1 && k.L2 <= L && S1->y2 <= ym && ym <= (S1->y1 + E->y1) / 2.0 &&
                crossAt(2.0 * ym - E->y1, S1, X))
                next = -E->x1 - X.x;
            if (S1 && 2.0 * ym - S1->y2 <= S1->y1 && crossAt(ym, S1, X)) next = -2.0 * X.x;
        }
        if (LS->y1 <= ym && ym <= TF->y1 && v > TF->y1 && crossAt(ym, LS, X)) next = -2.0 * X.x;
        if (crossingY(E, TF, cy) && cy < ym) lower(TF);
        if (crossingY(E, B1, cy) && cy > ym) lower(B1);
    }
    if (next < -2.0 * L) next = -2.0 * die.minX;

    // 9-10. Pair distances along y.
    const double dy = die.maxY + die.minY;
    double nextDY = cellH;
    const doc::CLinia* top4 = in.lid ? DF4 : T4;
    if (R4 && top4 && 2.0 * R4->x1 > dx && Cross(Vertical(dx / 2.0), *top4, X))
        nextDY = std::max(nextDY, 2.0 * X.y - dy);
    if (Low4 && H4 && 2.0 * Low4->x2 > dx && Cross(Vertical(dx / 2.0), *H4, X))
        nextDY = std::max(nextDY, dy - 2.0 * X.y);
    if (in.lid && (nextDY > dieH || nextDY < -2.0 * H)) nextDY = dieH;

    // 11. The second set copies the first.
    nd.AltV1OffsetX = nd.AltV2OffsetX = dx;
    nd.AltV1StepX = nd.AltV2StepX = next;
    nd.AltV1OffsetY = nd.AltV2OffsetY = dy;
    nd.AltV1StepY = nd.AltV2StepY = nextDY;
}

// The top edges of a tube open at the top: each panel's edge between its neighbours' tapers and
// the last panel's slanted end down to the body.
void OpenTopEdges(Groups& g, const Taper& k, Named& n) {
    const double yt = k.yt, yw = k.yw, dL = k.dL, dW = k.dW;
    n.T1 = g.Line(1, kKnife, k.x0 + dL, yt, k.x1 - dL, yt);
    n.P2 = g.Line(2, kKnife, k.x1 + dW, yw, k.x2 - dW, yw);
    g.Line(3, kKnife, k.x2 + dL, yt, k.x3 - dL, yt);
    n.T4 = g.Line(4, kKnife, k.x3 + dW, yw, k.xe - dW, yw);
    n.R4 = g.Line(4, kKnife, k.xe - dW, yw, k.xe, k.yb);
}

// ---------------------------------------------------------------------------------------------
// The styles

// "ECMA C20.20.55.01": open at the top, snap-lock bottom.
void TaperedSnapLockOpen(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Taper k = MakeTaper(d);
    if (!k.usable) return;
    Groups g;
    Named n;
    SnapLockCreases(g, k, n);
    SideCreases(g, k, n);
    GlueFlap(g, k, n, k.g);
    OpenTopEdges(g, k, n);
    n.V4 = g.Line(4, kKnife, k.xe, k.yb, k.xe, k.yh);
    SnapLockBottom(g, k, n);
    GlueFlapMark(d, g, k, [&](double x) {
        return k.yb + GlueMarkSettings(d).gap + kTan15Rounded7 * (k.GF - x);
    });
    Dimensions(g, k, nullptr);
    FanAndCommit(d, g, k);
    WriteTaperResults(d, g, k, n, {86, Bottom::SnapLock, false});
}

// "ECMA C20.20.60.01": open at the top, crash-lock bottom.
void TaperedCrashLockOpen(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Taper k = MakeTaper(d);
    if (!k.usable) return;
    doc::ModelParams p(d);
    Groups g;
    Named n;
    CrashLockCreases(g, k, n);
    CrashLockFolds(g, k, p.DLCB);
    SideCreases(g, k, n);
    GlueFlap(g, k, n, k.GF);
    OpenTopEdges(g, k, n);
    CrashLockBottom(d, g, k, n, p.Thickness > 0.7 ? 4.0 : 3.0);
    CrashLockFlapMarks(d, g, k);
    const double gap = GlueMarkSettings(d).gap;
    GlueFlapMark(d, g, k, [&](double x) { return k.yb + gap * std::sqrt(2.0) + (k.GF - x); });
    Dimensions(g, k, nullptr);
    FanAndCommit(d, g, k);
    WriteTaperResults(d, g, k, n, {88, Bottom::CrashLock, false});
}

// "ECMA C20.20.55.20": tuck lid on panel 1, dust flaps, snap-lock bottom.
void TaperedSnapLockLid(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Taper k = MakeTaper(d);
    if (!k.usable) return;
    const Lid l = MakeLid(d, k);
    Groups g;
    Named n;
    LidFolds(g, k, l);
    SnapLockCreases(g, k, n);
    DustFlapCreases(g, k, true);
    SideCreases(g, k, n);
    GlueFlap(g, k, n, k.g);
    LidCuts(g, k, l, n);
    TopEdges(g, k, l, true);
    n.R4 = g.Line(4, kKnife, k.xe - k.dW, k.yw, k.xe, k.yb);
    n.V4 = g.Line(4, kKnife, k.xe, k.yb, k.xe, k.yh);
    DustFlaps(g, k, l, n, true);
    SnapLockBottom(g, k, n);
    GlueFlapMark(d, g, k, [&](double x) {
        return k.yb + GlueMarkSettings(d).gap + kTan15Rounded7 * (k.GF - x);
    });
    Dimensions(g, k, &l);
    FanAndCommit(d, g, k);
    WriteTaperResults(d, g, k, n, {87, Bottom::SnapLock, true});
}

// "ECMA C20.20.60.20": tuck lid on panel 1, dust flaps, crash-lock bottom.
void TaperedCrashLockLid(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Taper k = MakeTaper(d);
    if (!k.usable) return;
    doc::ModelParams p(d);
    const Lid l = MakeLid(d, k);
    Groups g;
    Named n;
    LidFolds(g, k, l);
    CrashLockCreases(g, k, n);
    DustFlapCreases(g, k, false);
    CrashLockFolds(g, k, p.DLCB);
    SideCreases(g, k, n);
    GlueFlap(g, k, n, k.GF);
    LidCuts(g, k, l, n);
    TopEdges(g, k, l, false);
    n.R4 = g.Line(4, kKnife, k.xe - k.dW, k.yw, k.xe, k.yb);
    DustFlaps(g, k, l, n, false);
    CrashLockBottom(d, g, k, n, l.k);
    CrashLockFlapMarks(d, g, k);
    const double gap = GlueMarkSettings(d).gap;
    GlueFlapMark(d, g, k, [&](double x) { return k.yb + gap * std::sqrt(2.0) + (k.GF - x); });
    Dimensions(g, k, &l);
    FanAndCommit(d, g, k);
    WriteTaperResults(d, g, k, n, {89, Bottom::CrashLock, true});
}

}  // namespace

void RegisterTaperedTubeStyles(StyleRegistry& r) {
    r.Add(86, {"ECMA C20.20.55.01", kContained}, &TaperedSnapLockOpen);
    r.Add(87, {"ECMA C20.20.55.20", kContained}, &TaperedSnapLockLid);
    r.Add(88, {"ECMA C20.20.60.01", kContained}, &TaperedCrashLockOpen);
    r.Add(89, {"ECMA C20.20.60.20", kContained}, &TaperedCrashLockLid);
}

}  // namespace models::ecma
