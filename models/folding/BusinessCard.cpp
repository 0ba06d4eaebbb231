// The business-card holder: a strip with a back panel (its top corners rounded, shiftable by F),
// a band, a pocket front, a fold band and a bottom panel whose two side pieces, tilted by E and
// ending in a large arc, carry a slot and a thumb tab. Wood lines follow the outer contour 5
// outside.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"
#include "models/folding/Tracked.h"

namespace models::folding {

namespace {

void BusinessCardHolder(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    Tracked k(d, false);
    const double L = in.L, W = in.W, H = in.H, A = in.P('A'), B = in.P('B'), F = in.P('F'),
                 pi = d.m_dPi;
    const double E = in.P('E') * pi / 180;
    const double sE = std::sin(E), cE = std::cos(E), tE = std::tan(E), th = std::tan(E / 2);
    const double s2E = std::sin(2 * E), c2E = std::cos(2 * E);
    const double Edeg = in.P('E');
    const double x0 = L / 2, x2 = L / 2 + 2, ah = A / 2;
    const double yW = -W / cE, y1 = yW - H + 4 * tE, y2 = y1 - 4, y3 = y2 - H;
    double S = (W + 4) / cE + B * sE;
    if (2 * W > S) S = 2 * W;
    const double u = S - 2 * H * sE, rr = u / (2 * cE);
    const double yr = H * cE - (u / 2) * tE + rr;
    const double lq = L / 5, yc = (W + 4) * tE + y3;
    // The slit beside the back panel runs up to 0.8 yr; on a wide pocket that is past the back's
    // top edge, and the slit then stops a slit's width below it.
    const double ySlit = 0.8 * yr < B ? 0.8 * yr : B - 1.5;

    k.Line(kKnife, -x2, y3, x2, y3);
    k.Line(kWood, -x2 - 5 * th, y3 - 5, x2 + 5 * th, y3 - 5);
    k.Line(kCrease, -x0, y2, x0, y2);
    k.Line(kCrease, -x0, y1, x0, y1);
    k.Line(kCrease, -lq / 2, yW, lq / 2, yW);
    k.Line(kCrease, -lq / 2, 0, lq / 2, 0);
    k.Arc(kKnife, ah - 10 - F, B - 10, 10, 0, 90);
    k.Line(kKnife, -ah + 10 - F, B, ah - 10 - F, B);
    k.Arc(kKnife, -ah + 10 - F, B - 10, 10, 90, 180);
    k.Arc(kWood, ah - 10 - F, B - 10, 15, 0, 90);
    k.Line(kWood, -ah + 10 - F, B + 5, ah - 10 - F, B + 5);
    k.Arc(kWood, -ah + 10 - F, B - 10, 15, 90, 180);

    for (double s : {-1.0, 1.0}) {
        k.Line(kKnife, s * lq / 2, yW, s * 1.5 * lq, yW);
        k.Line(kCrease, s * 1.5 * lq, yW, s * x0, yW);
        k.Line(kKnife, s * lq / 2, 0, s * 1.5 * lq, 0);
        k.Line(kCrease, s * 1.5 * lq, 0, s * x0, 0);
        k.Line(kKnife, s * x2, y2, s * x0, y2);
        k.Line(kKnife, s * x0, y2, s * x0, ySlit);
        k.Line(kKnife, s * x0, ySlit, s * (x0 + 1.5), ySlit);
        k.Line(kKnife, s * (x0 + 1.5), ySlit, s * (x0 + 1.5), 0);
        const int wood9 = k.Line(kWood, s * (x0 + 5), y2, s * (x0 + 5), -5);
        k.Line(kKnife, s * (x0 + 1.5), 0, s * (ah - 10) - F, 0);
        k.Arc(kKnife, s * (ah - 10) - F, 10, 10, 225 + 45 * s, 315 + 45 * s);
        k.Line(kKnife, s * ah - F, 10, s * ah - F, B - 10);
        k.Line(kWood, s * (x0 + 5), -5, s * (ah - 10) - F, -5);
        k.Arc(kWood, s * (ah - 10) - F, 10, 15, 225 + 45 * s, 315 + 45 * s);
        k.Line(kWood, s * (ah + 5) - F, 10, s * (ah + 5) - F, B - 10);
        k.Line(kCrease, s * x2, y3, s * x2, y2);
        const doc::CPunkt e2(s * (x2 + S * cE), y3 + S * sE);
        const int e = k.Line(kKnife, s * x2, y3, e2.x, e2.y);
        const int f = k.Line(kKnife, e2.x, e2.y, e2.x - s * H * s2E, e2.y + H * c2E);

        // The corner between e and f rounded with the radius 10 (and 15 for the wood). The
        // corner turns by 90 + E; on a low pocket (H under about 11.8 mm) a radius of 10 took
        // more of f than f is long, which then ran back along the side arc's end: there the
        // radius leaves f half a millimetre.
        const double rc = std::min(10.0, (H - 0.5) / std::tan((pi / 2 + E) / 2));
        doc::CLinia ie(0, s * x2, y3 + rc / cE, e2.x, e2.y + rc / cE);
        doc::CLinia jf(0, e2.x - s * rc / c2E, e2.y, e2.x - s * H * s2E - s * rc / c2E,
                       e2.y + H * c2E);
        doc::Flag flag = 0;
        const doc::CPunkt P = doc::IntersectLines(ie, jf, &flag);
        const double a1 = s > 0 ? 270 + Edeg : 180 - 2 * Edeg;
        const double a2 = s > 0 ? 2 * Edeg : 270 - Edeg;
        k.Arc(kKnife, P.x, P.y, rc, a1, a2);
        k.Arc(kWood, P.x, P.y, rc + 5, a1, a2);
        k.SetEnd(e, {P.x + s * rc * sE, P.y - rc * cE});
        k.SetStart(f, {P.x + s * rc * c2E, P.y + rc * s2E});
        const doc::CPunkt ee = k.Point(e, 2), f1 = k.Point(f, 1), f2 = k.Point(f, 2);
        k.Line(kWood, s * (x2 + 5 * th), y3 - 5, ee.x + s * 5 * sE, ee.y - 5 * cE);
        k.Line(kWood, f1.x + s * 5 * c2E, f1.y + 5 * s2E, f2.x + s * 5 * c2E, f2.y + 5 * s2E);

        // The side piece's arc, its wood line, and the wood line 9 that meets it.
        const double cx = s > 0 ? x2 + rr : -x2 - rr;
        const double k1 = s > 0 ? 2 * Edeg : 0, k2 = s > 0 ? 180 : 180 - 2 * Edeg;
        k.Arc(kKnife, cx, y2, rr, k1, k2);
        const int woodArc = k.Arc(kWood, cx, y2, rr + 5, k1, k2);
        if (const doc::CLinia* v = k.L(wood9)) {
            const doc::CLuk circle(kWood, cx, y2, rr + 5, 0, 360);
            doc::CPunkt p1, p2;
            doc::Flag met = 0;
            doc::IntersectLineCircle(p1, p2, *v, circle, &met);
            if (met) {
                const doc::CPunkt Pm = p1.y >= p2.y ? p1 : p2;
                double theta = std::atan((Pm.y - y2) / (Pm.x - cx)) * 180 / pi;
                if (s > 0 && theta > -90 && theta < 0) theta += 180;
                k.SetStart(wood9, {v->x1, Pm.y});
                if (const doc::CLuk* a = k.A(woodArc)) {
                    if (s > 0)
                        k.SetAngles(woodArc, a->startAngle, theta);
                    else
                        k.SetAngles(woodArc, theta, a->endAngle);
                }
            }
        }

        // The slot, its sides running up to the side arc, and the thumb tab.
        const double X4 = s * (x2 + W + 4), X6 = s * (x2 + W + 6);
        const int g1 = k.Line(kKnife, X4, yc + 0.8 * yr, X4, yc + yr);
        const int g2 = k.Line(kKnife, X6, yc + 0.8 * yr, X6, yc + yr);
        k.Line(kKnife, X4, yc + 0.8 * yr, X6, yc + 0.8 * yr);
        k.SetEnd(g1, {X4, y2 + std::sqrt(rr * rr - (X4 - cx) * (X4 - cx))});
        k.SetEnd(g2, {X6, y2 + std::sqrt(rr * rr - (X6 - cx) * (X6 - cx))});
        k.Line(kKnife, X4, yc + 0.2 * yr, X4, yc + 0.45 * yr);
        k.Line(kCrease, X4, yc + 0.2 * yr, s * (x2 + W + 4 + 0.25 * yr), yc + 0.2 * yr);
        k.Arc(kKnife, X4, yc + 0.2 * yr, 0.25 * yr, 45 - 45 * s, 135 - 45 * s);
    }

    d.RecalcLayerExtents();
    const Sketch& pen = k.Pen();
    pen.Dimension(-x2, y3 + 0.2 * H, x2, y3 + 0.2 * H);
    pen.Dimension(-ah - F, yr, ah - F, yr);
    const double xd = 0.3 * L;
    const double ys[] = {y3, y2, y1, yW, 0, B};
    for (int i = 0; i < 5; ++i) pen.Dimension(xd, ys[i], xd, ys[i + 1]);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.Height();
    st[2] = A / 2 + die.maxX;
    st[3] = st[2];
    st[4] = die.maxY + die.minY;
    st[5] = die.Height();
    st[10] = A;
    st[11] = A < die.maxX ? 2 * (die.maxX - A / 2) : A;
    st[12] = y2 + rr + die.maxY;
    st[13] = die.Height() + y2 + rr - die.minY;
    PairDirection(d, 0, 0);
    GapRule(d, 0, 0);
}

}  // namespace

void RegisterBusinessCardSamples(SampleRegistry& r) {
    r.Add(65, {"FOLDING Kormat BusinessCard_01", kContains}, BusinessCardHolder);
}

}  // namespace models::folding
