// The hinged-lid box with turned-in side walls (Krempelbox_01): a bottom with doubled side
// walls whose locking tabs go into slots at the bottom's folds, front and back walls with
// rounded end flaps, a lid hinged on the back wall with side flaps, and the lid's front wall
// with quarter-circle side flaps; a wood outline runs 5 mm outside the knife contour.
#include <algorithm>
#include <cmath>

#include "doc/Angles.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

constexpr double kRoot5Less2 = 0.2360679775;  // the wood's run along a 1-in-2 edge, per mm
// Tabs a side beyond this no die could hold.
constexpr double kMostTabs = 1000;

doc::CLinia* StoredLine(doc::CVeltranoDoc& d, int added) {
    return added ? d.GetLine(d.GetLineCount() - 1) : nullptr;
}
doc::CLuk* StoredArc(doc::CVeltranoDoc& d, int added) {
    return added ? d.GetArc(d.GetArcCount() - 1) : nullptr;
}

// Sets an arc's angles in place and refreshes its box; a value that is not finite changes
// nothing.
void SetAngles(doc::CLuk* a, double start, double end) {
    if (!a || !AllFinite({start, end})) return;
    a->startAngle = start;
    a->endAngle = end;
    doc::UpdateArcBounds(*a);
}

void HingedLidBox(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double pi = d.m_dPi;
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A'), B = in.P('B');
    // The count is read as an unsigned value: -1 is no small count.
    const double n = static_cast<double>(static_cast<unsigned>(in.N('A')));
    const double tan15 = doc::kTan15, sin15 = std::sin(pi / 12), cos15 = std::cos(pi / 12);
    const double tan22 = std::tan(pi / 8);
    const double a = L / 2, b = W / 2, a1 = a - 1, a2 = a - 0.5;
    const double s5 = std::sqrt(1.25), q = 1.5 * cos15;
    // Where the hinge reliefs of radius 1.5 about (a1 + 1.5, Y1) and (a1 + 1.5, Y2) turn into
    // the 15-degree edges of the lid's flaps (their 105-degree points).
    const double c105 = 1.5 - 1.5 * sin15;
    const double X1 = a + H, X2 = a + H + H - 0.5, X3 = X2 + B, X4 = 0.8 * H + a1;
    const double X5 = X2 + (t < 0.6 ? 2.1 : 2.35);
    const double X6 = std::min(a - 0.5 + b - 5, X1 - 2);
    const double Y1 = b + H, Y2 = Y1 + W + 0.5, Y3 = Y2 + H;
    const double h = 0.8 * H, m = X4 - a1 - 3, k = t / 0.6 + 0.4166666666666667;
    const double Ys = (n - 1) * W / n / 2 + A / 2;
    const double x7 = X4 - 4 + 4 * sin15;
    const double y7 = (x7 - (a1 + c105)) * tan15 + Y1 + q;
    const bool flag = X6 + 5 <= X1 + 5 * tan22;
    const double xw = flag ? X1 + 5 * tan22 : X6 + 5;
    const double yw = flag ? 5 : 5 * tan22 + X1 - X6;

    doc::CLinia* woodP[2] = {nullptr, nullptr};
    for (double u : {-1.0, 1.0}) {
        const int side = u < 0 ? 0 : 1;
        for (double v : {-1.0, 1.0}) {
            s.Line(kKnife, u * a2, v * b, u * X1, v * b);
            s.Line(kKnife, u * X1, v * b, u * (X1 + 3), v * (b - 3));
            s.Line(kWood, u * xw, v * (b + yw), u * (X1 + 3 + 5 * tan22), v * (b + 2));
            if (flag) s.Line(kWood, u * (X6 + 5), v * (b + yw), u * xw, v * (b + yw));
            s.Line(kKnife, u * (X1 + 3), v * (b - 3), u * X3, v * (b - 3));
            s.Line(kWood, u * (X1 + 3 + 5 * tan22), v * (b + 2), u * (X3 + 5), v * (b + 2));
            s.Line(kCrease, u * X2, v * (b - 3), u * X2, v * (Ys - 1));
            s.Line(kCrease, u * a, v * b, u * a, v * Ys);
        }
        s.Line(kKnife, u * X3, b - 3, u * X3, -b + 3);
        s.Line(kWood, u * (X3 + 5), b + 2, u * (X3 + 5), -b - 2);
        s.Line(kKnife, u * (X6 - 4), Y1 - 1.5, u * (a + 0.5), Y1 - 1.5);
        s.Line(kWood, u * (X6 - 4), Y1 + 3.5, u * (X4 + 5), Y1 + 3.5);
        s.Line(kKnife, u * (X6 - 4), -Y1 + 1.5, u * (a + 2.5), -Y1 + 1.5);
        s.Line(kWood, u * (X6 - 4), -Y1 - 3.5, u * (a + 2.5 + 5 * kRoot5Less2), -Y1 - 3.5);
        s.Line(kKnife, u * X6, Y1 - 5.5, u * X6, b);
        s.Line(kWood, u * (X6 + 5), Y1 - 5.5, u * (X6 + 5), b + yw);
        s.Line(kKnife, u * X6, -Y1 + 5.5, u * X6, -b);
        s.Line(kWood, u * (X6 + 5), -Y1 + 5.5, u * (X6 + 5), -b - yw);
        s.Arc(kKnife, u * (X6 - 4), Y1 - 5.5, 4, 45 - 45 * u, 135 - 45 * u);
        s.Arc(kWood, u * (X6 - 4), Y1 - 5.5, 9, 45 - 45 * u, 135 - 45 * u);
        s.Arc(kKnife, u * (X6 - 4), -Y1 + 5.5, 4, 225 + 45 * u, 315 + 45 * u);
        s.Arc(kWood, u * (X6 - 4), -Y1 + 5.5, 9, 225 + 45 * u, 315 + 45 * u);
        s.Line(kCrease, u * a2, b, u * a2, Y1 - s5);
        s.Line(kCrease, u * a2, -b, u * a2, -Y1);
        s.Line(kCrease, u * X1, b, u * X1, -b);
        s.Line(kCrease, u * a1, Y1, u * a1, Y2);
        s.Line(kKnife, u * (a + 2.5), -Y1 + 1.5, u * a2, -Y1);
        s.Line(kWood, u * (a + 2.5 + 5 * kRoot5Less2), -Y1 - 3.5, u * (a2 + 5 * kRoot5Less2),
               -Y1 - 5);
        if (u < 0) {
            s.Arc(kKnife, -(a1 + 1.5), Y1, 1.5, -90, 75);
            s.Arc(kKnife, -(a1 + 1.5), Y2, 1.5, -53.13010235, 75);
        } else {
            s.Arc(kKnife, a1 + 1.5, Y1, 1.5, 105, 270);
            s.Arc(kKnife, a1 + 1.5, Y2, 1.5, 105, 233.13010235);
        }

        // The lid front wall's side flap: its lower edge p, rounded with radius 4 into the
        // quarter circle Q.
        const double px1 = u * (a1 + c105), py1 = Y2 + q;
        const double px2 = u * (a1 + c105 + h), py2 = Y2 + q + tan15 * h;
        doc::CLinia* p = StoredLine(d, s.Line(kKnife, px1, py1, px2, py2));
        const double qx = u * (a2 + 2), qy = Y3 - h - 2;
        doc::CLuk* Q = StoredArc(d, s.Arc(kKnife, qx, qy, h, 45 - 45 * u, 135 - 45 * u));
        const doc::CLinia shifted(0, px1, py1 + 4 / cos15, px2, py2 + 4 / cos15);
        const doc::CLuk inner(0, qx, qy, h - 4, 0, 360);
        doc::CPunkt c1, c2;
        doc::Flag ok = 0;
        doc::IntersectLineCircle(c1, c2, shifted, inner, &ok);
        if (ok && p && Q) {
            const doc::CPunkt cf = std::fabs(c1.x) >= std::fabs(c2.x) ? c1 : c2;
            doc::CLuk* fillet =
                StoredArc(d, s.Arc(kKnife, cf.x, cf.y, 4, u < 0 ? 180 : -75, u < 0 ? 255 : 0));
            p->x2 = cf.x + u * 4 * sin15;
            p->y2 = cf.y - 4 * cos15;
            const double phi = std::asin((cf.y - qy) / doc::Distance({qx, qy}, cf)) * 180 / pi;
            if (u < 0) {
                SetAngles(Q, Q->startAngle, 180 - phi);
                if (fillet) SetAngles(fillet, 180 - phi, fillet->endAngle);
            } else {
                SetAngles(Q, phi, Q->endAngle);
                if (fillet) SetAngles(fillet, fillet->startAngle, phi);
            }
            const double ox = u * 5 * 0.258819052, oy = -5 * 0.965925824;
            woodP[side] =
                StoredLine(d, s.Line(kWood, p->x1 + ox, p->y1 + oy, p->x2 + ox, p->y2 + oy));
            doc::CLuk* woodQ =
                StoredArc(d, s.Arc(kWood, qx, qy, h + 5, Q->startAngle, Q->endAngle));
            if (fillet) s.Arc(kWood, cf.x, cf.y, 9, fillet->startAngle, fillet->endAngle);
            s.Line(kKnife, u * a2, Y3, u * (a2 + 2), Y3 - 2);
            doc::CLinia* w = StoredLine(
                d, s.Line(kWood, u * (a2 + 5 * tan22), Y3 + 5, u * (a2 + 5 * tan22 + 5), Y3));
            s.Line(kCrease, u * a2, Y3, u * a2, Y2 + s5);
            if (w && woodQ) {
                doc::CPunkt w1, w2;
                doc::IntersectLineCircle(w1, w2, *w, *woodQ, &ok);
                if (ok) {
                    const doc::CPunkt at = w1.y >= w2.y ? w1 : w2;
                    w->x2 = at.x;
                    w->y2 = at.y;
                    const double psi = std::asin(std::fabs(at.x - qx) / (h + 5)) * 180 / pi;
                    if (u < 0)
                        SetAngles(woodQ, 90 + psi, woodQ->endAngle);
                    else
                        SetAngles(woodQ, woodQ->startAngle, 90 - psi);
                }
            }
        } else {
            s.Line(kKnife, u * a2, Y3, u * (a2 + 2), Y3 - 2);
            s.Line(kWood, u * (a2 + 5 * tan22), Y3 + 5, u * (a2 + 5 * tan22 + 5), Y3);
            s.Line(kCrease, u * a2, Y3, u * a2, Y2 + s5);
        }
    }

    s.Line(kCrease, a2, b, -a2, b);
    s.Line(kCrease, a2, -b, -a2, -b);
    s.Line(kKnife, a2, -Y1, -a2, -Y1);
    s.Line(kWood, a2 + 5 * kRoot5Less2, -Y1 - 5, -a2 - 5 * kRoot5Less2, -Y1 - 5);

    // The lid's side flaps, right and then left.
    for (double u : {1.0, -1.0}) {
        const int side = u < 0 ? 0 : 1;
        s.Line(kKnife, u * (a1 + c105), Y1 + q, u * x7, y7);
        s.Arc(kKnife, u * (X4 - 4), y7 + 4 * cos15, 4, u > 0 ? 285 : 180, u > 0 ? 360 : 255);
        // A flap deeper (0.8 H) than the lid is long (W) has no room for a quarter circle of
        // its depth: the quarter takes the flap's height above the corner's rounding, and the
        // flap's edge runs straight to it.
        const double low = y7 + 4 * cos15;
        const double rise = Y2 - 3 - low;
        // Where that height and the flap's depth differ by no more than a die holds apart, the
        // straight between them would have no length: the quarter takes the height and meets
        // the rounding itself, and the slant from the hinge ends on the quarter's top.
        const bool meet = rise > 0 && std::fabs(rise - m) <= doc::kDieTolerance;
        const double r = meet || (m > rise && rise > 0) ? rise : m;
        const double cx = meet || r < m ? u * (X4 - r) : u * (a1 + 3), cy = Y2 - 3 - r;
        s.Line(kKnife, u * (a1 + 0.6), Y2 - 1.2, meet ? cx : u * (a1 + 3), Y2 - 3);
        s.Arc(kKnife, cx, cy, r, u > 0 ? 0 : 90, u > 0 ? 90 : 180);
        doc::CLuk* wood =
            StoredArc(d, s.Arc(kWood, cx, cy, r + 5, u > 0 ? 0 : 90, u > 0 ? 90 : 180));
        if (!meet && r < m) {
            s.Line(kKnife, u * (a1 + 3), Y2 - 3, cx, Y2 - 3);
            s.Line(kWood, u * (a1 + 3), Y2 + 2, cx, Y2 + 2);
        }
        if (doc::CLinia* wp = woodP[side]; wp && wood) {
            doc::CPunkt w1, w2;
            doc::Flag ok = 0;
            doc::IntersectLineCircle(w1, w2, *wp, *wood, &ok);
            if (ok) {
                const doc::CPunkt at = (u > 0) == (w1.x >= w2.x) ? w1 : w2;
                wp->x1 = at.x;
                wp->y1 = at.y;
                const double turn = std::asin(u * (at.x - cx) / (r + 5)) * 180 / pi;
                if (u > 0)
                    SetAngles(wood, wood->startAngle, 90 - turn);
                else
                    SetAngles(wood, 90 + turn, wood->endAngle);
            }
        }
        if (!meet && r == m) s.Line(kKnife, u * X4, Y2 - 3 - m, u * X4, y7 + 4 * cos15);
        s.Line(kWood, u * (X4 + 5), cy, u * (X4 + 5), Y1 + 3.5);
    }

    s.Line(kKnife, -a2, Y3, a2, Y3);
    s.Line(kWood, -a2 - 5 * tan22, Y3 + 5, a2 + 5 * tan22, Y3 + 5);
    s.Line(kCrease, -a1, Y1, a1, Y1);
    s.Line(kCrease, -a1, Y2, a1, Y2);

    // The locking slots in the bottom's folds and the tabs of the inner walls; a count below
    // one or beyond any die, or a width of no pitch, has none.
    const double step = W / n;
    if (n >= 1 && n <= kMostTabs && step > 0 && AllFinite({step, Ys, A})) {
        const double first = -(n - 1) * W / n / 2;
        const int most = static_cast<int>(2 * kMostTabs);
        for (double u : {-1.0, 1.0}) {
            for (int i = 0; i < most; ++i) {
                const double y0 = first - A / 2 + i * step;
                if (!(y0 < Ys)) break;
                s.Line(kKnife, u * a, y0 + A, u * (a - k), y0 + A);
                s.Line(kKnife, u * (a - k), y0 + A, u * (a - k), y0);
                s.Line(kKnife, u * (a - k), y0, u * a, y0);
                s.Line(kKnife, u * X2, y0 + 1, u * X5, y0 + 2);
                s.Line(kKnife, u * X2, y0 + A - 1, u * X5, y0 + A - 2);
                s.Line(kKnife, u * X5, y0 + 2, u * X5, y0 + A - 2);
            }
            for (int i = 0; i < most; ++i) {
                const double y0 = first + A / 2 + i * step;
                if (!(y0 < -first - A / 2)) break;
                s.Line(kCrease, u * a, y0, u * a, y0 + step - A);
                s.Line(kCrease, u * X2, y0 - 1, u * X2, y0 + step - A + 1);
            }
        }
    }

    const Sketch bottom = Sketch::ToBottom(d);
    const double yd = -0.3 * W, xd = 0.3 * L;
    bottom.DimensionsAcross(yd, {-X3, -X2, -X1, -a, a, X1, X2, X3});
    bottom.DimensionsDown(xd, {-Y1, -b, b, Y1, Y2, Y3});
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.Height();
    st[2] = st[3] = X4 + die.maxX >= 2 * X6 ? X4 + die.maxX : 2 * X6;
    st[4] = st[12] = die.maxY + die.minY;
    st[5] = st[13] = die.Height();
    st[10] = st[11] = X4 + die.maxX;
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterHingedLidSamples(SampleRegistry& r) {
    r.Add(52, {"FOLDING Kormat Krempelbox_01", kContains}, HingedLidBox);
}

}  // namespace models::folding
