// The chest boxes with an arched lid: a bottom panel, end walls topped by half circles, a strip
// of width A between the two, a back wall, and a front wall that runs on into the lid arched
// over the half circles and its closing flap. Truhe_01 ends the lid in a wide rounded flap with
// a tongue and slots the back wall; Truhe_02 ends it in a narrow tuck tongue and notches the
// back crease.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/folding/Samples.h"
#include "models/folding/Tracked.h"

namespace models::folding {

namespace {

struct Chest {
    double L, W, H, t, A, B, C, pi;
    double x0, xA, h1, xE, rW, y2, y3, y4, r1, k;
};

Chest Measure(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    Chest c{};
    c.L = in.L, c.W = in.W, c.H = in.H, c.t = in.t;
    c.A = in.P('A'), c.B = in.P('B'), c.C = in.P('C'), c.pi = d.m_dPi;
    c.x0 = c.L / 2, c.xA = c.L / 2 + c.A, c.h1 = c.H - c.W / 2;
    c.xE = c.xA + c.H - c.t / 2, c.rW = (c.W - c.t) / 2;
    c.y2 = c.W / 2 + c.h1, c.y3 = -c.W / 2 - c.h1, c.y4 = c.y3 - c.pi * c.W / 2;
    c.r1 = c.W / 2 - 1;
    c.k = std::trunc(std::trunc(c.h1) / 10);
    return c;
}

double Deg(const Chest& c, double radians) {
    return radians * 180 / c.pi;
}

// The rounded lid end's fillets of radius k, tangent to the lid's sides and to the end arc.
void Fillets(Tracked& k, const Chest& c, double cyS, double beta) {
    k.Arc(kKnife, -c.L / 2 + c.k, cyS, c.k, 180, 180 + beta);
    k.Arc(kKnife, c.L / 2 - c.k, cyS, c.k, 360 - beta, 360);
}

// The creases of the bottom panel's and strips' ends, the end walls' half circles and the lid's
// sides down to their fillets.
void EndWalls(Tracked& k, const Chest& c, double cyS) {
    for (double u : {-1.0, 1.0}) {
        k.Line(kCrease, u * c.x0, -c.W / 2, u * c.x0, c.W / 2);
        k.Line(kCrease, u * c.xA, -c.W / 2, u * c.xA, c.W / 2);
        k.Arc(kKnife, u * (c.xA + c.h1), 0, c.rW, -90 * u, -90 * u + 180);
        k.Line(kKnife, u * c.xA, c.y3, u * c.x0, c.y3);
        k.Line(kKnife, u * c.x0, c.y3, u * c.x0, cyS);
    }
}

// The four corner flaps with their perforated diagonals; true when the last corner was notched.
bool Corners(Tracked& k, const Chest& c) {
    const double W = c.W, xA = c.xA, x0 = c.x0, h1 = c.h1, r1 = c.r1;
    const double tan15 = doc::kTan15;
    bool notched = false;
    for (double s : {-1.0, 1.0}) {
        for (double u : {-1.0, 1.0}) {
            auto line = [&](int kind, double X1, double Y1, double X2, double Y2) {
                return k.Line(kind, u * X1, s * Y1, u * X2, s * Y2);
            };
            line(kCrease, xA, W / 2, xA + h1, W / 2);
            line(kCrease, xA, W / 2, x0, W / 2);
            line(kCrease, x0, W / 2, x0, W / 2 + h1);
            line(kCrease, xA, W / 2, xA, W / 2 + h1);
            line(kKnife, xA + h1, c.rW, xA + h1, W / 2);
            const int a = line(kKnife, xA + h1, W / 2, xA + h1 - r1 * tan15, W / 2 + r1);
            const int b = line(kKnife, xA, W / 2 + h1, xA + r1, W / 2 + h1 - r1 * tan15);
            const int p = line(kPerforation, xA, W / 2, xA + r1, W / 2 + r1);
            bool ok = false;
            const doc::CPunkt P = k.Cross(a, b, &ok);
            if (ok && std::fabs(P.y) - W / 2 > r1) {
                // The edges meet beyond the diagonal's end: the corner is notched.
                const int m1 = line(kKnife, xA + r1, W / 2 + r1, xA + r1, W / 2 + h1);
                const int m2 = line(kKnife, xA + r1, W / 2 + r1, xA + h1, W / 2 + r1);
                bool met = false;
                const doc::CPunkt Q1 = k.Cross(b, m1, &met);
                if (met) k.SetEnd(m1, {k.Point(m1, 2).x, Q1.y});
                const doc::CPunkt Q2 = k.Cross(a, m2, &met);
                if (met) k.SetEnd(m2, {Q2.x, k.Point(m2, 2).y});
                notched = true;
            } else {
                if (ok) {
                    k.SetEnd(a, P);
                    k.SetEnd(b, P);
                }
                bool met = false;
                const doc::CPunkt Q = k.Cross(a, p, &met);
                if (met) k.SetEnd(p, Q);
                notched = false;
            }
        }
    }
    return notched;
}

// Layer 0's die extents become the chest's own box. Where a die record lies outside it (sizes
// that make no chest) or a value is not finite, the box of the records holds instead, so that
// the overall dimensions and the layout never cut through what was drawn.
void SetDie(doc::CVeltranoDoc& d, double minX, double minY, double maxX, double maxY) {
    d.RecalcBottomExtents();
    doc::LayerExtents* box = d.DieBox(0);
    if (!box) return;
    auto low = [](double set, double drawn) {
        return std::isfinite(set) ? std::fmin(set, drawn) : drawn;
    };
    auto high = [](double set, double drawn) {
        return std::isfinite(set) ? std::fmax(set, drawn) : drawn;
    };
    box->minX = low(minX, box->minX), box->minY = low(minY, box->minY);
    box->maxX = high(maxX, box->maxX), box->maxY = high(maxY, box->maxY);
}

// The dimension lines, the overall dimensions from the extents just set, and the layout values;
// low is the lowest point of the lid's end, lowDim where the first vertical dimension starts.
void Finish(doc::CVeltranoDoc& d, const Sketch& s, const Chest& c, double low, doc::CPunkt lowDim,
            bool notched) {
    const double W = c.W, L = c.L;
    SetDie(d, -c.xE, low, c.xE, c.y2);
    s.Dimension(-c.xE, 0, -c.xA, 0);
    s.Dimension(-c.xA, -0.3 * W, -c.x0, -0.3 * W);
    s.Dimension(-c.x0, -0.3 * W, c.x0, -0.3 * W);
    s.Dimension(c.x0, -0.3 * W, c.xA, -0.3 * W);
    s.Dimension(c.xA, 0, c.xE, 0);
    s.Dimension(lowDim.x, lowDim.y, lowDim.x, -W / 2);
    s.Dimension(0.3 * L, -W / 2, 0.3 * L, W / 2);
    s.Dimension(0.3 * L, W / 2, 0.3 * L, c.y2);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    const double tan15 = doc::kTan15;
    const double D = c.y2 - low - 2 * (c.h1 + W), S = c.x0 + c.xE;
    auto& st = d.m_aNestData;
    st[0] = die.Width();
    st[1] = die.Height();
    if (notched && die.Height() / 2 >= c.y2 + W / 2 + c.r1) {
        st[2] = 2 * c.xA + c.h1 + c.r1;
    } else {
        st[2] = S;
        const double wide = 2 * (c.xA + c.h1) - tan15 * D;
        if (wide > st[2]) st[2] = wide;
    }
    st[3] = st[2];
    st[4] = c.y2 + low;
    st[5] = die.Height();
    st[10] = S;
    st[11] = S;
    st[12] =
        notched && S / 2 >= c.xA + c.r1 ? c.y3 - W / 2 - c.r1 : 2 * c.y3 + tan15 * (S - 2 * c.xA);
    st[13] = die.Height();
    PairDirection(d, 0, 0);
    GapRule(d, 0, 3);
}

void Chest01(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Chest c = Measure(d);
    Tracked k(d, false);
    const double L = c.L, W = c.W, B = c.B, C = c.C;
    const double y5 = c.y4 - C;
    k.Line(kKnife, -c.xA, c.y2, c.xA, c.y2);
    const int end = k.ArcThrough(kKnife, {-c.x0, c.y4 - c.k}, {0, y5}, {c.x0, c.y4 - c.k});
    double cyS = c.y4 - c.k, beta = 0;
    if (const doc::CLuk* arc = k.A(end)) {
        const double Rp = arc->radius - c.k;
        beta = Deg(c, std::acos((L / 2 - c.k) / Rp));
        const double s = std::sqrt(Rp * Rp - (L / 2 - c.k) * (L / 2 - c.k));
        if (AllFinite({beta, s})) {
            cyS = arc->cy - s;
            k.SetAngles(end, 180 + beta, 360 - beta);
        }
        Fillets(k, c, cyS, beta);
    }
    EndWalls(k, c, cyS);
    const bool notched = Corners(k, c);

    const double yc = c.y4 - C / 2 - 3;
    k.Line(kCrease, -0.42 * B, yc, 0.42 * B, yc);
    k.Arc(kKnife, 0, yc - 0.261 * B, 0.621 * B, 39.07330988, 140.92669012);
    k.Arc(kKnife, -0.42 * B, yc + 0.08 * B, 0.08 * B, 140.92669012, 270);
    k.Arc(kKnife, 0.42 * B, yc + 0.08 * B, 0.08 * B, 270, 39.07330988);
    const double ys = c.y2 - C / 2;
    k.Line(kKnife, -B / 2 + 1.5, ys, B / 2 - 1.5, ys);
    k.Line(kKnife, -B / 2 + 1.5, ys - 3, B / 2 - 1.5, ys - 3);
    k.Arc(kKnife, -B / 2 + 1.5, ys - 1.5, 1.5, 90, 270);
    k.Arc(kKnife, B / 2 - 1.5, ys - 1.5, 1.5, 270, 90);
    const Sketch bottom = Sketch::ToBottom(d);
    bottom.Line(kCrease, -c.x0, -W / 2, c.x0, -W / 2);
    bottom.Line(kCrease, -c.x0, W / 2, c.x0, W / 2);
    Finish(d, k.Pen(), c, y5, {0.3 * L, y5}, notched);
}

void Chest02(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Chest c = Measure(d);
    Tracked k(d, false);
    const double L = c.L, W = c.W, B = c.B, t = c.t;
    const double m = std::trunc(c.h1 / 3), y5 = c.y4 - c.h1 + t;
    const double b = B / 2 < 10 ? 10 : B / 2;
    const double bx = B / 2 - t;
    k.Line(kKnife, -c.xA, c.y2, c.xA, c.y2);

    // The lid's end: two arcs through Q1 whose centres stand straight above Q2 and its mirror.
    const doc::CPunkt Q1(c.x0, c.y4 - m - c.k), Q2(bx, y5);
    const double d1 = doc::PointDistance(doc::MidPoint(Q1, Q2), Q2);
    const double d2 = doc::PointDistance(Q1, Q2);
    const double cy = Q2.y + d1 * (d2 / (Q1.y - Q2.y)), R = cy - Q2.y;
    const int right = k.Arc(kKnife, bx, cy, R, 270, 360);
    const int left = k.Arc(kKnife, -bx, cy, R, 180, 270);
    const double Rp = R - c.k, e = c.x0 - c.k - bx;
    const double beta = Deg(c, std::acos(e / Rp));
    const double s = std::sqrt(Rp * Rp - e * e);
    double cyS = cy - s;
    if (AllFinite({beta, s})) {
        if (doc::CLuk* a = k.A(right)) k.SetAngles(right, a->startAngle, 360 - beta);
        if (doc::CLuk* a = k.A(left)) k.SetAngles(left, 180 + beta, a->endAngle);
    } else {
        cyS = Q1.y;
    }
    Fillets(k, c, cyS, beta);
    EndWalls(k, c, cyS);
    const bool notched = Corners(k, c);

    // The tuck tongue below the lid's end crease, and the notch in the back crease.
    const double tb = 0.288675134594812 * b, bo = B / 2 + t;
    k.Line(kCrease, -bx, y5, bx, y5);
    for (double u : {-1.0, 1.0}) {
        k.Line(kKnife, u * bx, y5, u * bo, y5 - 2 * t);
        k.Line(kKnife, u * bo, y5 - 2 * t, u * bo, y5 - b / 2 + 0.803847577);
        k.Line(kKnife, u * (bo - 0.401923789), y5 - b / 2 - 0.696152423,
               u * (bo - tb + 0.866025404), y5 - b + 1.5);
    }
    k.Line(kKnife, -bo + tb + 1.732050808, y5 - b, bo - tb - 1.732050808, y5 - b);
    k.Arc(kKnife, -bo + 3, y5 - b / 2 + 0.803847577, 3, 180, 210);
    k.Arc(kKnife, -bo + tb + 1.732050808, y5 - b + 3, 3, 210, 270);
    k.Arc(kKnife, bo - tb - 1.732050808, y5 - b + 3, 3, 270, 330);
    k.Arc(kKnife, bo - 3, y5 - b / 2 + 0.803847577, 3, -30, 0);
    k.Line(kKnife, -B / 2, W / 2, -B / 2, W / 2 + 2 * t);
    k.Line(kKnife, -B / 2, W / 2 + 2 * t, B / 2, W / 2 + 2 * t);
    k.Line(kKnife, B / 2, W / 2, B / 2, W / 2 + 2 * t);
    k.Arc(kKnife, 0, W / 2 + 2 * t, B / 4, 180, 360);
    k.Line(kCrease, -c.x0, -W / 2, c.x0, -W / 2);
    k.Line(kCrease, -c.x0, W / 2, -B / 2, W / 2);
    k.Line(kCrease, B / 2, W / 2, c.x0, W / 2);
    Finish(d, k.Pen(), c, y5 - b, {0, y5}, notched);
    (void)L;
}

}  // namespace

void RegisterChestSamples(SampleRegistry& r) {
    r.Add(59, {"FOLDING Kormat Truhe_01", kContains}, Chest01);
    r.Add(60, {"FOLDING Kormat Truhe_02", kContains}, Chest02);
}

}  // namespace models::folding
