// Trays with corner flaps: a base, side walls along the length, end walls across it, and at each
// corner a flap that the construction trims against the walls' free edges.
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// The construction edits its lines after adding them and removes some again; it runs on this
// list, in the order the lines are added, and the survivors reach layer 0 in that order.
class Draft {
  public:
    // Returns the line's index, which stays good because Remove marks entries and erases none. A
    // reference from operator[] does not: the next Add may move the vector, so index again after
    // it.
    int Add(int kind, double x1, double y1, double x2, double y2) {
        m_lines.push_back({doc::CLinia(kind, x1, y1, x2, y2), true});
        return static_cast<int>(m_lines.size()) - 1;
    }
    int AddArc(int kind, double cx, double cy, double r, double start, double end) {
        doc::CLuk arc;
        arc.kind = kind, arc.cx = cx, arc.cy = cy, arc.radius = r;
        arc.startAngle = start, arc.endAngle = end;
        m_arcs.push_back({arc, true});
        return static_cast<int>(m_arcs.size()) - 1;
    }
    doc::CLinia& operator[](int i) { return m_lines[static_cast<std::size_t>(i)].line; }
    doc::CLuk& Arc(int i) { return m_arcs[static_cast<std::size_t>(i)].arc; }
    void Remove(int i) { m_lines[static_cast<std::size_t>(i)].alive = false; }
    void RemoveArc(int i) { m_arcs[static_cast<std::size_t>(i)].alive = false; }
    // Lines go out first and arcs after them, whatever order they were added in relative to each
    // other.
    void Emit(const Sketch& s) const {
        for (const Entry& e : m_lines)
            if (e.alive) s.Line(e.line.kind, e.line.x1, e.line.y1, e.line.x2, e.line.y2);
        for (const ArcEntry& e : m_arcs)
            if (e.alive)
                s.Arc(e.arc.kind, e.arc.cx, e.arc.cy, e.arc.radius, e.arc.startAngle,
                      e.arc.endAngle);
    }

  private:
    struct Entry {
        doc::CLinia line;
        bool alive;
    };
    struct ArcEntry {
        doc::CLuk arc;
        bool alive;
    };
    std::vector<Entry> m_lines;
    std::vector<ArcEntry> m_arcs;
};

void SetEnd(doc::CLinia& l, doc::CPunkt p) {
    l.x2 = p.x, l.y2 = p.y;
}
void SetStart(doc::CLinia& l, doc::CPunkt p) {
    l.x1 = p.x, l.y1 = p.y;
}

// a cE of the trays: the length a times |cos E|.
double TimesCosE(double a, double E) {
    // Pythagoras in place of a cosine: a 10 and E 30 give sa 5 and the root of 75, 8.66. fabs
    // keeps a difference just below zero from becoming NaN.
    const double sa = a * doc::SinDeg(E);
    return std::sqrt(std::fabs(a * a - sa * sa));
}

// The tray dimension lines, with the grain symbol the tray runs by.
void TrayDimensions(doc::CVeltranoDoc& d, const Sketch& s, double xi, double xo, double yo,
                    double L, double W, bool grainAlongY) {
    d.RecalcLayerExtents();
    // The 0.3 offsets keep both rows of dimensions off the base's middle, where the grain symbol
    // is placed, yet within the walls' spans.
    s.Dimension(-xi, -0.3 * W, xi, -0.3 * W);
    s.Dimension(xi, -0.3 * W, xo, -0.3 * W);
    s.Dimension(0.3 * L, -yo, 0.3 * L, -W / 2);
    s.Dimension(0.3 * L, -W / 2, 0.3 * L, W / 2);
    d.AddBottomOverallDimensions();
    const Inputs in(d);
    if (AllFinite({in.L, in.W, in.H}))
        d.InsertDirectionSymbol(
            grainAlongY ? "Symbols\\GrainDir_Y.veltra" : "Symbols\\GrainDir_X.veltra", 0, 0,
            "auto");
}

// The crossing is that of the infinite lines, so it lengthens a line as readily as it trims one.
// The flag is dropped, and parallel lines give (0, 0), so callers need lines that do cross.
doc::CPunkt Cross(const doc::CLinia& a, const doc::CLinia& b) {
    doc::Flag ok = 0;
    return doc::IntersectLines(a, b, &ok);
}

// A locking cut drawn at one wall's free corner and turned about the base corner lands on the
// other wall's free corner only while B to E hold their exact relation; the dialog hands them
// over rounded to hundredths, and the cut then misses the corner by that much and leaves the
// outline open. What the turned cut must move by to start on the corner: nothing while it
// does.
doc::CPunkt CornerMiss(doc::CPunkt drawnAt, double turn, doc::CPunkt about, doc::CPunkt corner) {
    // A line of no length carries the point, so it turns by the same arithmetic as the drawn cut.
    doc::CLinia landed(kKnife, drawnAt.x, drawnAt.y, drawnAt.x, drawnAt.y);
    doc::RotateLine(landed, turn, about.x, about.y);
    const doc::CPunkt miss(corner.x - landed.x1, corner.y - landed.y1);
    // A miss of up to 1e-6 comes back as an exact zero, so callers can compare with 0 and leave
    // the cut where it is.
    return std::hypot(miss.x, miss.y) > 1e-6 ? miss : doc::CPunkt(0, 0);
}
// Both ends move alike, so the line keeps its angle and length.
void Shift(doc::CLinia& l, doc::CPunkt by) {
    if (by.x == 0 && by.y == 0) return;
    l.x1 += by.x, l.y1 += by.y, l.x2 += by.x, l.y2 += by.y;
}

// Steps by the full blank, 2 xo by 2 yo, with no interlocking. The drawing must be on layer 0 by
// now, since FlatSize is given that layer's die.
void TrayLayout(doc::CVeltranoDoc& d, double xo, double yo, double t) {
    PlainStep(d, 0, 2 * xo, 2 * yo);
    PairSet(d, 0, 1, 0, 2 * xo, 2 * yo, 2 * yo);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 1);
    FlatSize(d, DieOf(d, 0), t);
}

// Each corner is worked out for the positive quadrant and mirrored by the signs u and v, so a turn
// changes sign with u v. The flap is cut from the end wall along W/2 and folds on a diagonal
// crease; its hinge and outer edge are the side wall's lines turned by phi, twice E, as a mirror
// image across a crease leaning by E would be. Lines get provisional ends first and are then
// trimmed to their crossings.
void DiagonalCreaseTray(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, t = in.t, D = in.P('D'), B = in.P('B'), C = in.P('C'),
                 H = in.H, phi = 2 * in.P('E');
    const double xi = L / 2 + t, xo = L / 2 + t + D, yo = W / 2 + D;
    const double sn = doc::SinDeg(phi), cs = doc::CosDeg(phi);
    Draft g;
    for (double v : {-1.0, 1.0}) {
        g.Add(kCrease, -L / 2, v * W / 2, L / 2, v * W / 2);
        g.Add(kKnife, -B / 2, v * yo, B / 2, v * yo);
    }
    for (double u : {-1.0, 1.0}) {
        g.Add(kCrease, u * xi, -W / 2, u * xi, W / 2);
        g.Add(kKnife, u * xo, -W / 2, u * xo, W / 2);
        for (double v : {-1.0, 1.0}) {
            // (X, Y) stands for (u X, v Y); turns go by -u v phi.
            auto add = [&](int kind, double x1, double y1, double x2, double y2) {
                return g.Add(kind, u * x1, v * y1, u * x2, v * y2);
            };
            const double turn = -u * v * phi;
            auto rotate = [&](int i, double px, double py) {
                doc::RotateLine(g[i], turn, u * px, v * py);
            };
            // The flap's two free edges: a continues the end wall's edge, and b is the side wall's
            // edge turned about its end. They are cut to their crossing; a is vertical, so just
            // its y changes.
            const int a = add(kKnife, xo, W / 2, xo, C / 2);
            const int b = add(kKnife, B / 2, yo, B / 2 + H, yo);
            rotate(b, B / 2, yo);
            const doc::CPunkt p1 = Cross(g[a], g[b]);
            g[a].y2 = p1.y;
            g[b].x2 = p1.x, g[b].y2 = p1.y;
            add(kCrease, L / 2, W / 2, B / 2, yo);
            const int c = add(kKnife, L / 2, W / 2, xo, W / 2);
            const int dd = add(kGraver, L / 2, W / 2, L / 2, yo);
            rotate(dd, L / 2, W / 2);
            // Four graver lines run 2 inside the flap. g1 and g4 share a point before they are
            // turned together, and g2 and g3 share (xo - 2, W/2 + 2), which leaves two corners to
            // be joined through p2 and p3.
            const int g1 = add(kGraver, L / 2 + 2, W / 2, L / 2 + 2, yo - 2);
            const int g2 = add(kGraver, xi, W / 2 + 2, xo - 2, W / 2 + 2);
            const int g3 = add(kGraver, xo - 2, W / 2 + 2, xo - 2, yo);
            const int g4 = add(kGraver, L / 2 + 2, yo - 2, xo, yo - 2);
            rotate(g1, L / 2, W / 2);
            rotate(g4, L / 2, W / 2);
            const doc::CPunkt p2 = Cross(g[g1], g[g2]);
            g[g1].x1 = g[g2].x1 = p2.x, g[g1].y1 = g[g2].y1 = p2.y;
            const doc::CPunkt p3 = Cross(g[g3], g[g4]);
            g[g3].y2 = p3.y;
            g[g4].x2 = p3.x, g[g4].y2 = p3.y;

            // The flap is no wider than W/2 - 2 beside its graver hinge.
            const doc::CLinia& dl = g[dd];
            // (mx, my) is the hinge's normal, turned with it, so e runs parallel to the hinge.
            const double mx = u * (W / 2 - 2) * cs, my = -v * (W / 2 - 2) * sn;
            const int e = g.Add(kKnife, dl.x1 + mx, dl.y1 + my, dl.x2 + mx, dl.y2 + my);
            const doc::CPunkt p4 = Cross(g[a], g[e]);
            // The limit meets the wall's edge line no higher than the flap's lower cut, so the
            // flap is narrow enough already and keeps the lines drawn so far.
            if (std::fabs(p4.y) <= W / 2) {
                g.Remove(e);
                continue;
            }
            if (std::fabs(p4.y) >= W / 2 + 3) {
                g[e].x2 = p4.x, g[e].y2 = p4.y;
                const doc::CPunkt p5 = Cross(g[c], g[e]);
                g[e].x1 = p5.x, g[e].y1 = p5.y;
            } else {
                // A limit less than 3 above the lower cut is replaced by one at the same angle and
                // exactly 3 high. For phi 30 it starts 3 tan 30 = 1.73 back from the edge.
                g[e] = doc::CLinia(kKnife, u * (xo - 3 * doc::TanDeg(phi)), v * W / 2, u * xo,
                                   v * (W / 2 + 3));
            }
            g[a].y1 = g[e].y2;
            // The offset goes back towards the hinge, so f follows e 2 inside the flap and is then
            // joined to g2 and g3.
            const double fx = -u * 2 * cs, fy = v * 2 * sn;
            const doc::CLinia& el = g[e];
            const int f = g.Add(kGraver, el.x1 + fx, el.y1 + fy, el.x2 + fx, el.y2 + fy);
            const doc::CPunkt p6 = Cross(g[f], g[g2]);
            g[f].x1 = p6.x, g[f].y1 = p6.y;
            g[g2].x2 = p6.x;
            const doc::CPunkt p7 = Cross(g[f], g[g3]);
            g[f].x2 = p7.x, g[f].y2 = p7.y;
            g[g3].y1 = p7.y;
            // When a's start lies past its end, say 70 against 65, the limit meets b before it
            // reaches the wall's edge. Nothing of a is left, so b joins e directly and g4 joins f,
            // and a and g3 are dropped.
            if (std::fabs(g[a].y1) > std::fabs(g[a].y2)) {
                const doc::CPunkt p8 = Cross(g[b], g[e]);
                g[b].x2 = g[e].x2 = p8.x, g[b].y2 = g[e].y2 = p8.y;
                const doc::CPunkt p9 = Cross(g[g4], g[f]);
                g[g4].x2 = g[f].x2 = p9.x, g[g4].y2 = g[f].y2 = p9.y;
                g.Remove(g3);
                g.Remove(a);
            }
        }
    }
    // Emitting comes first because the extents, dimensions and steps that follow work on layer 0.
    g.Emit(s);
    TrayDimensions(d, s, xi, xo, yo, L, W, true);
    TrayLayout(d, xo, yo, t);
}

// The flap hangs on the end wall along a score leaning by E, and a slot parts it from the side
// wall. Its locking edge is drawn at the side wall's free corner and turned onto the end wall's.
// That fits exactly when B/2 - L/2 and C/2 - W/2 both equal D tan E; CornerMiss makes up small
// differences.
void CutCornerTray(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, D = in.P('D'), B = in.P('B'), C = in.P('C'), E = in.P('E');
    const double xo = L / 2 + D, yo = W / 2 + D;
    // The flap's far edge yk stays at least 8 short of the side wall's free edge: L 200 and E 10
    // give a reach of 114.3, so with D 50 the limit of 42 is taken.
    const double reach = (L / 2) / doc::CosDeg(2.9 * E);
    const double yk = reach < D - 8 ? W / 2 + reach : W / 2 + (D - 8);
    // Makes the slot 4 wide. Its edge m starts f along the leaning score, a point f cos 2E away
    // from the side wall's cut: E 15 gives f 4.62, and 4.62 times 0.866 is 4.
    const double f = 4 / doc::CosDeg(2 * E);
    const double sE = doc::SinDeg(E);
    auto cE = [E](double a) { return TimesCosE(a, E); };
    Draft g;
    for (double v : {-1.0, 1.0}) g.Add(kKnife, -B / 2, v * yo, B / 2, v * yo);
    int lastG = -1, lastK = -1;
    for (double u : {-1.0, 1.0}) {
        g.Add(kKnife, u * xo, -C / 2, u * xo, C / 2);
        for (double v : {-1.0, 1.0}) {
            auto add = [&](int kind, double x1, double y1, double x2, double y2) {
                return g.Add(kind, u * x1, v * y1, u * x2, v * y2);
            };
            add(kScore, 2, W / 2, L / 2 - 10, W / 2);
            add(kCrease, L / 2, W / 2, L / 2 - 10, W / 2);
            add(kScore, L / 2, 2, L / 2, W / 2 - 10);
            add(kCrease, L / 2, W / 2, L / 2, W / 2 - 10);
            const int cut = add(kKnife, L / 2, W / 2, B / 2, yo);
            add(kScore, L / 2 + cE(2), W / 2 + 2 * sE, xo - cE(2), C / 2 - 2 * sE);
            const int m = add(kKnife, L / 2 + cE(f), W / 2 + f * sE, B / 2 + cE(4), yo - 4 * sE);
            // q closes the slot 10 away from the leaning score line. It is trimmed to run from the
            // side wall's cut to m, and m then starts at its end.
            const int q = add(kKnife, L / 2 - 10 * sE, W / 2 + cE(10), L / 2 + cE(f) - 10 * sE,
                              W / 2 + f * sE + cE(10));
            const doc::CPunkt p1 = Cross(g[m], g[q]);
            SetStart(g[m], p1);
            SetEnd(g[q], p1);
            SetStart(g[q], Cross(g[cut], g[q]));
            const int k = add(kKnife, B / 2, yk, xo, yk);

            // The locking notch at the side wall's free corner, turned about the base corner.
            const double alpha = v > 0 ? (u > 0 ? 287 : 253) : (u > 0 ? 73 : 107);
            const int arc = g.AddArc(kKnife, u * (B / 2 - 10), v * (yo + 17.32050808), 20,
                                     alpha - 13, alpha + 13);
            // (nx, ny) is the arc's other end, at 274 degrees, and the 4 degree slope of n carries
            // on the tangent there. A change to the arc's radius, centre or span needs these
            // numbers worked out again.
            const double nx = B / 2 - 8.60487053, ny = yo - 2.63077293, run = yk - W / 2;
            const int n = add(kKnife, nx, ny, nx - run, ny - doc::TanDeg(4) * run);
            // Seen from the base corner, the side wall's free corner lies at 90 - E and the end
            // wall's at E, hence 2E - 90, or -60 for E 15. Arc and line take the same turn and
            // shift so that they stay joined.
            const double turn = u * v * (2 * E - 90);
            doc::RotateArc(g.Arc(arc), turn, u * L / 2, v * W / 2);
            doc::RotateLine(g[n], turn, u * L / 2, v * W / 2);
            const doc::CPunkt miss =
                CornerMiss({u * B / 2, v * yo}, turn, {u * L / 2, v * W / 2}, {u * xo, v * C / 2});
            if (miss.x != 0 || miss.y != 0) {
                g.Arc(arc).cx += miss.x;
                g.Arc(arc).cy += miss.y;
                Shift(g[n], miss);
            }

            const doc::CPunkt p3 = Cross(g[k], g[n]);
            g[k].x2 = p3.x;
            SetEnd(g[n], p3);
            const doc::CPunkt p4 = Cross(g[k], g[m]);
            g[k].x1 = p4.x;
            SetEnd(g[m], p4);
            // If n and m meet nearer the base than yk, the flap ends in a point there and its far
            // edge k is dropped.
            const doc::CPunkt p5 = Cross(g[n], g[m]);
            if (v * g[k].y1 > v * p5.y) {
                SetEnd(g[n], p5);
                SetEnd(g[m], p5);
                g.Remove(k);
            }
            lastG = cut, lastK = k;
        }
    }
    g.Emit(s);
    TrayDimensions(d, s, L / 2, xo, yo, L, W, true);
    // The last corner is u = v = 1, so its coordinates are positive, and k can be read even if
    // removed. xg is the side wall's half width at yk, where a neighbour's edge of half width B/2
    // comes alongside: 110 + 105 gives a step of 215.
    const double xg = Cross(g[lastG], g[lastK]).x;
    PlainStep(d, 0, 2 * xo, 2 * yo);
    PairSet(d, 0, 1, B / 2 + xg, B / 2 + xg > xo ? 2 * (B / 2 + xg) : 2 * xo, yo + yk, yo + yk);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 1);
    GapRule(d, 0, 1);
    Arrangement(d, 0, 2);
    FlatSize(d, DieOf(d, 0), in.t);
}

// The fillet of radius r between the two lines into a new knife circle; lines that do not cross
// leave their corner sharp and draw no circle.
int Round(Draft& g, doc::CLinia& a, doc::CLinia& b, double r) {
    // A placeholder for FilletLines to work on. Its index is returned even when the arc is
    // removed, so callers can still read it. Adding an arc leaves the line list alone, so a and b
    // may refer into the draft.
    const int arc = g.AddArc(kKnife, 0, 0, r, 0, 360);
    doc::Flag ok = 0, on = 0;
    doc::FilletLines(a, b, g.Arc(arc), r, &ok, &on);
    if (!ok) g.RemoveArc(arc);
    return arc;
}

// The corner of CutCornerTray with the two directions exchanged: the flap hangs on the side wall
// by a score with a crease at each end, and a slot parts it from the end wall. The lock is drawn
// at the end wall's free corner and turned onto the side wall's.
void ScoredCornerTray(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, D = in.P('D'), B = in.P('B'), C = in.P('C'),
                 E = in.P('E'), A = in.P('A');
    const double xo = L / 2 + D, yo = W / 2 + D;
    const double reach = (W / 2) / doc::CosDeg(2.9 * E);
    const double xk = reach < D - 5 ? L / 2 + reach : L / 2 + (D - 5);
    // H picks both the crease length at the fold ends and the corner radius: H 30 gives gl 8 and r
    // 4.
    const double gl = H >= 34 ? 10 : H >= 30 ? 8 : 5;
    const double r = H >= 40 ? 5 : H >= 28 ? 4 : 3;
    const double f = 4 / doc::CosDeg(2 * E);
    // A does no more here than switch the rounding on, from 6 to 20 inclusive; the radius comes
    // from H.
    const bool rounding = A >= 6 && A <= 20 && H >= 25;
    const double sE = doc::SinDeg(E);
    auto cE = [E](double a) { return TimesCosE(a, E); };
    Draft g;
    for (double v : {-1.0, 1.0}) {
        g.Add(kScore, -L / 2 + gl, v * W / 2, L / 2 - gl, v * W / 2);
        g.Add(kKnife, -B / 2, v * yo, B / 2, v * yo);
    }
    int lastG = -1;
    doc::CLinia lastX;
    for (double u : {-1.0, 1.0}) {
        g.Add(kScore, u * L / 2, -W / 2 + gl, u * L / 2, W / 2 - gl);
        g.Add(kKnife, u * xo, -C / 2, u * xo, C / 2);
        for (double v : {-1.0, 1.0}) {
            auto add = [&](int kind, double x1, double y1, double x2, double y2) {
                return g.Add(kind, u * x1, v * y1, u * x2, v * y2);
            };
            add(kCrease, L / 2, W / 2, L / 2 - gl, W / 2);
            add(kCrease, L / 2, W / 2, L / 2, W / 2 - gl);
            const int cut = add(kKnife, L / 2, W / 2, xo, C / 2);
            const double fx = L / 2 + f * sE, fy = W / 2 + cE(f);
            add(kCrease, fx, fy, fx + gl * sE, fy + cE(gl));
            add(kCrease, B / 2, yo, B / 2 - gl * sE, yo - cE(gl));
            add(kScore, fx + gl * sE, fy + cE(gl), B / 2 - gl * sE, yo - cE(gl));
            const int m = add(kKnife, fx, fy, xo - 4 * sE, C / 2 + cE(4));
            add(kKnife, L / 2, W / 2, fx, fy);
            const int x = add(kKnife, xk, C / 2, xk, yo);
            const int k = add(kKnife, xo, C / 2, xo - 2, C / 2 - 3);
            const int y = add(kKnife, xo - 2, C / 2 - 3, xo - 2 - doc::TanDeg(5) * (xk - L / 2),
                              C / 2 - 3 - (xk - L / 2));
            // X continued across the base and beyond the side wall, for the fillets.
            doc::CLinia x1 = g[x], x2 = g[x];
            // Each copy keeps one end for the corner it shares with y or m and runs far past the
            // other, so a short X does not limit either fillet.
            x1.y1 = v * -W;
            x2.y2 = v * (yo + W);
            const double turn = u * v * (90 - 2 * E);
            doc::RotateLine(g[k], turn, u * L / 2, v * W / 2);
            doc::RotateLine(g[y], turn, u * L / 2, v * W / 2);
            const doc::CPunkt miss =
                CornerMiss({u * xo, v * C / 2}, turn, {u * L / 2, v * W / 2}, {u * B / 2, v * yo});
            Shift(g[k], miss);
            Shift(g[y], miss);

            const doc::CPunkt p1 = Cross(g[x], g[y]);
            g[x].y2 = x1.y2 = p1.y;
            SetEnd(g[y], p1);
            const doc::CPunkt p2 = Cross(g[x], g[m]);
            g[x].y1 = x2.y1 = p2.y;
            SetEnd(g[m], p2);
            if (rounding) {
                const int r1 = Round(g, x1, g[y], r);
                const int r2 = Round(g, x2, g[m], r);
                const double gap = v * (g.Arc(r1).cy - g.Arc(r2).cy);
                if (gap < 2) {
                    // The rounded corners overlap along the slot: move it inwards by the
                    // shortfall and round again.
                    const double dx = u * (gap - 2);
                    for (doc::CLinia* l : {&g[x], &x1, &x2}) l->x1 += dx, l->x2 += dx;
                    g[x].y2 = p1.y;
                    g[x].y1 = p2.y;
                    doc::Flag ok = 0, on = 0;
                    doc::FilletLines(x1, g[y], g.Arc(r1), r, &ok, &on);
                    doc::FilletLines(x2, g[m], g.Arc(r2), r, &ok, &on);
                }
                // X is vertical, so each fillet touches it level with its circle's centre, and the
                // straight part runs between the two centres' heights.
                g[x].y1 = g.Arc(r2).cy;
                g[x].y2 = g.Arc(r1).cy;
            } else {
                const doc::CPunkt p3 = Cross(g[y], g[m]);
                // Without rounding, X is dropped when y and m meet before reaching it, and the
                // flap ends in their point.
                if (u * g[x].x1 > u * p3.x) {
                    SetEnd(g[y], p3);
                    SetEnd(g[m], p3);
                    g.Remove(x);
                }
            }
            lastG = cut, lastX = g[x];
        }
    }
    g.Emit(s);
    TrayDimensions(d, s, L / 2, xo, yo, L, W, false);
    // lastX was copied after the trimming and any inward move, so yg is the end wall's half width
    // at the final X.
    const double yg = lastG >= 0 ? Cross(lastX, g[lastG]).y : 0;
    PlainStep(d, 0, 2 * xo, 2 * yo);
    // Neighbours interlock along y by C/2 + yg, and the last value is twice that but no less than
    // the full blank, 2 yo.
    PairSet(d, 0, 1, xo + xk, xo + xk, C / 2 + yg, C / 2 + yg > yo ? 2 * (C / 2 + yg) : 2 * yo);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 2);
    FlatSize(d, DieOf(d, 0), in.t);
}

}  // namespace

// None of the three texts contains another, which a match by containment needs to tell the trays
// apart.
void RegisterTraySamples(SampleRegistry& r) {
    r.Add(7, {"FOLDING Bralin Tacka_01", kContains}, DiagonalCreaseTray);
    r.Add(8, {"FOLDING Bralin Tacka_02", kContains}, CutCornerTray);
    r.Add(9, {"FOLDING Bralin Tacka_03", kContains}, ScoredCornerTray);
}

}  // namespace models::folding
