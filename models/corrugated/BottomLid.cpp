// "Bottom+Lid_01" and "Bottom+Lid_02": a tray (layer 0) with corner flaps that fold in against
// its end walls, and a telescoping lid (layer 1) with double end walls, locked into rows of
// slots along the lid's end creases (01) or marked for a wave knife at their edge (02).
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/NorloShared.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void Tray(doc::CVeltranoDoc& d, const FluteInputs& in) {
    const double L = in.L, W = in.W, H = in.H, t = in.t, fa = in.fa;
    const double a = (L + fa + 2 * t) / 2, b = a - in.B, c = a + H + t / 2;
    const double dd = (W + fa) / 2, e = dd + H + t / 2;
    double r = 25;
    if (8 * t > 25) r = 8 * t;
    if (H / 2 < r) r = H / 2;
    if (W / 3 < r) r = std::trunc(W / 3);
    const Pen pen(d);
    for (double s : {-1.0, 1.0}) {
        const Pen x = pen.Mirrored(s, 1.0);
        x.Line(kCrease, a, -dd - t / 2, a, dd + t / 2);
        x.Line(kKnife, c, -dd + r, c, dd - r);
        for (double m : {-1.0, 1.0}) {
            const Pen q = x.Mirrored(1.0, m);
            if (r > 0) {
                q.Line(kKnife, c, e, c, dd + t / 2 + r);
                q.Line(kKnife, c, dd + t / 2 + r, c - r, dd + t / 2);
            } else {
                q.Line(kKnife, c, e, c, dd + t / 2);
            }
            q.Line(kKnife, b, e - r, b + r, e - r);
            q.Line(kKnife, b + r, e - r, b + r, e - 3 * t);
            q.Line(kCrease, b, dd, b, e);
            q.Line(kKnife, b, dd, a, dd + t / 2);
            q.Line(kKnife, a, dd + t / 2, c - r, dd + t / 2);
            q.Line(kKnife, c - r, dd + t / 2, c - r, dd - 2 * t);
            if (8 * t <= r) {
                q.Line(kKnife, c - r, dd - 2 * t, c - r / 2, dd - 2 * t);
                q.Line(kKnife, c - r / 2, dd - 2 * t, c - 4 * t, dd - r);
            } else {
                // On a wall lower than 4.5 t the notch, 4t in from the wall's edge, ran across
                // the wall's fold: it stops a board's thickness short of it.
                const double xn = std::max(c - 4 * t, a + t);
                q.Line(kKnife, c - r, dd - 2 * t, xn, dd - 2 * t);
                q.Line(kKnife, xn, dd - 2 * t, xn, dd - r);
            }
            q.Line(kKnife, c, dd - r, c - r, dd - r);
        }
    }
    for (double m : {-1.0, 1.0}) {
        const Pen q = pen.Mirrored(1.0, m);
        q.Line(kCrease, -b, dd, b, dd);
        q.Line(kKnife, -c, e, c, e);
    }
    pen.DimensionChainX(-0.3 * W, {-c, -a, a, c});
    pen.DimensionChainY(0.3 * L, {-e, -dd, dd, e});
    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);

    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    const models::fefco::AltVector v1{2 * box.maxX, 2 * box.maxX, 0.0, 2 * box.maxY};
    const models::fefco::AltVector v2{c + box.maxX, c + box.maxX, W + fa + t, 2 * box.maxY};
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v1, v2);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

// The rows of slots along the lid's end creases: starts from y0, one pitch apart (added up),
// while they stay below the row's end; a count or pitch that makes no row gives none.
std::vector<double> Rows(double from, double below, double p) {
    std::vector<double> ys;
    if (!(p > 0) || !std::isfinite(p) || !std::isfinite(from)) return ys;
    double y = from;
    for (int k = 0; k < kMaxRowCount && y < below; ++k, y += p) ys.push_back(y);
    return ys;
}

void Lid(doc::CVeltranoDoc& d, const FluteInputs& in, bool wave) {
    const double W = in.W, E = in.E, M = in.M, t = in.t, fa = in.fa, B = in.B;
    const double a = (in.L + fa + 2 * t) / 2;
    const double P = 2 * (a + in.J), Pi = P - 5 * t, Q = 2 * in.K + W, Qs = Q + fa;
    const double x5 = wave ? P / 2 + 2 * E + 3 * t : P / 2 + 2 * E + 2.5 * t;
    const double xe = P / 2 + E + t / 2, xw = P / 2 + E + 2.5 * t;
    double x6 = x5 + 1.5 * t;
    bool narrow = false;
    if (P / 2 - B + Q / 2 < x6) {
        x6 = P / 2 - B + Q / 2;
        narrow = P / 2 + E + 2.5 * t > x6;
        if (narrow && P / 2 + E - 1 < x6) x6 = P / 2 + E - 1;
    }
    // A side wall too low for the corner flap's step into the double end wall (its edge not
    // above Q/2 + 4t, as an E kept from a thinner board leaves it) would cross the step: the
    // flap ends as a narrow lid's does.
    if (!narrow && Qs / 2 + E <= Q / 2 + 4 * t) narrow = true, x6 = P / 2 + E - 1;
    const int nB = RowCount(in.nB);
    const double p = nB > 0 ? Q / nB : 0.0;
    // Without a count there is no slot row: the end walls' edges and the end creases then run
    // through from side to side.
    const double y0 = -(nB - 1) * p / 2 - M / 2;
    const double ys = nB > 0 ? (nB - 1) * p / 2 + M / 2 : 0.0;

    d.m_nCurrentLayer = 1;
    const Pen pen(d);
    for (double s : {-1.0, 1.0}) {
        const Pen x = pen.Mirrored(s, 1.0);
        if (!wave) {
            for (double y : Rows(y0, ys, p)) {
                x.Line(kKnife, P / 2, y, P / 2, y + M);
                x.Line(kKnife, Pi / 2, y, Pi / 2, y + M);
                x.Line(kKnife, Pi / 2, y + M, P / 2, y + M);
                x.Line(kKnife, Pi / 2, y, P / 2, y);
                x.Line(kKnife, x5, y, x5 + 1.5 * t, y + t / 2);
                x.Line(kKnife, x5, y + M, x5 + 1.5 * t, y + M - t / 2);
                x.Line(kKnife, x5 + 1.5 * t, y + t / 2, x5 + 1.5 * t, y + M - t / 2);
            }
            for (double y : Rows(y0 + M, ys - M, p)) {
                x.Line(kCrease, P / 2, y, P / 2, y + p - M);
                x.Line(kKnife, x5, y, x5, y + p - M);
            }
        }
        x.Line(kCrease, xe, -Q / 2 - t, xe, Q / 2 + t);
        x.Line(kCrease, xw, -Q / 2, xw, Q / 2);
        if (wave) {
            x.Line(kPerforation, x5, -Qs / 2, x5, Qs / 2);
            const double h = W < 125 ? W / 25 : 5.0;
            d.AddText(kDescription, s * (x5 - 2), 0, 90 * s, h, 0, 1, "WAVE EDGE (SPECIAL KNIFE)");
            x.Line(kCrease, P / 2, -Q / 2 - t, P / 2, Q / 2 + t);
        }
        for (double m : {-1.0, 1.0}) {
            const Pen q = x.Mirrored(1.0, m);
            q.Line(kKnife, P / 2 - B, Qs / 2, P / 2, Q / 2 + t);
            q.Line(kKnife, P / 2, Q / 2 + t, xe, Q / 2 + t);
            q.Line(kKnife, xe, Q / 2 + t, xw, Q / 2);
            if (!wave) {
                q.Line(kKnife, xw, Q / 2, x5, Q / 2);
                q.Line(kKnife, x5, Q / 2, x5, ys);
            } else {
                const double xk = P / 2 + 1.5 * E + 2.5 * t;
                q.Line(kKnife, xw, Q / 2, xk - 2.5, Q / 2);
                q.Line(kKnife, xk - 2.5, Q / 2, xk + 2.5, Qs / 2);
                q.Line(kPerforation, xk + 2.5, Qs / 2, x5, Qs / 2);
            }
            q.Line(kCrease, P / 2 - B, Qs / 2, P / 2 - B, Qs / 2 + E);
            if (!wave) q.Line(kCrease, P / 2, ys, P / 2, Q / 2 + t);
            if (narrow) {
                q.Line(kKnife, x6, Qs / 2 + E, x6, Q / 2 + t);
            } else {
                q.Line(kKnife, x6, Qs / 2 + E, x6, Q / 2 + 4 * t);
                q.Line(kKnife, x6, Q / 2 + 4 * t, xe, Q / 2 + 2.5 * t);
                q.Line(kKnife, xe, Q / 2 + 2.5 * t, xe, Q / 2 + t);
            }
        }
    }
    for (double m : {1.0, -1.0}) pen.Line(kCrease, -P / 2 + B, m * Qs / 2, P / 2 - B, m * Qs / 2);
    for (double m : {1.0, -1.0}) pen.Line(kKnife, -x6, m * (Qs / 2 + E), x6, m * (Qs / 2 + E));
    pen.DimensionChainX(-0.3 * W, {-x5, -xw, -xe, -P / 2, P / 2, xe, xw, x5});
    pen.DimensionChainY(0.3 * in.L, {-(Qs / 2 + E), -Qs / 2, Qs / 2, Qs / 2 + E});
    d.AddLidOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);

    const models::fefco::DrawnBox box(d, 1);
    const double toTurned = wave ? Qs / 2 + Q / 2 + t : t + Q;
    const double upright = toTurned > box.maxY && x6 < x5 ? 2 * toTurned : 2 * box.maxY;
    const models::fefco::AltVector v1{2 * box.maxX, 2 * box.maxX, 0.0, 2 * box.maxY};
    const models::fefco::AltVector v2{x6 + box.maxX, x6 + box.maxX, toTurned, upright};
    FinishLid(d, box, v1, v2, t);
}

void Draw(doc::CVeltranoDoc& d, bool wave) {
    {
        doc::ModelParams p(d);
        p.TC = 0;  // parameter O
        p.LidLengthCorrection = 0;
        p.LidWidthCorrection = 0;
    }
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    Tray(d, in);
    Lid(d, in, wave);
}

void BottomLid01(doc::CVeltranoDoc& d) {
    Draw(d, false);
}
void BottomLid02(doc::CVeltranoDoc& d) {
    Draw(d, true);
}

}  // namespace

void RegisterBottomLidSamples(SampleRegistry& r) {
    r.Add(6, {"FLUTE Bottom+Lid_01", kExact}, &BottomLid01);
    r.Add(7, {"FLUTE Bottom+Lid_02", kExact}, &BottomLid02);
}

}  // namespace models::corrugated
