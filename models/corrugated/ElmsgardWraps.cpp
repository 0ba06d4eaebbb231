// The Elmsgard NORLO wraps: one strip of panels side by side along x, each as tall as L, folded
// round the product. "_01" and "_02" close with tuck tabs on the left edge that go into slots in
// the last crease, "_03" and "_04" have a thumb notch in the right edge instead; all but "_02"
// cut an insert tongue from one panel and carry oblong holes on the insert's crease lines.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

enum class Wrap { k01, k02, k03, k04 };

// An oblong hole of length len and width dh centred at (x, y).
void OblongHole(const Pen& pen, double x, double y, double len, double dh) {
    pen.Line(kKnife, x - len / 2 + dh / 2, y - dh / 2, x + len / 2 - dh / 2, y - dh / 2);
    pen.Line(kKnife, x - len / 2 + dh / 2, y + dh / 2, x + len / 2 - dh / 2, y + dh / 2);
    pen.Arc(kKnife, x - len / 2 + dh / 2, y, dh / 2, 90, 270);
    pen.Arc(kKnife, x + len / 2 - dh / 2, y, dh / 2, 270, 90);
}

// Hole widths by board: 4, 6, 8 (the first holes of "_03": 7, 9, 11).
double HoleWidth(double t, double thin, double mid, double thick) {
    return t < 3 ? thin : t < 5 ? mid : thick;
}

// The insert tongue's foot in pass u: its two sides cut in from the side cuts at xl and xr
// to the foot of width foot centred at xb, depth g below the tongue's end yC - len. The foot's
// end line is drawn once when it lies on y = 0 (the two tongues' feet meet there).
void TongueFoot(const Pen& pen, double u, double xb, double foot, double xl, double xr, double yC,
                double len, double g, double t) {
    const double yEnd = yC - len, yFoot = yC - len - g;
    pen.Line(kKnife, xb - foot / 2 + t / 4, u * yFoot, xb - foot / 2, u * yEnd);
    pen.Line(kKnife, xb - foot / 2, u * yEnd, xl, u * yEnd);
    pen.Line(kKnife, xb + foot / 2 - t / 4, u * yFoot, xb + foot / 2, u * yEnd);
    pen.Line(kKnife, xb + foot / 2, u * yEnd, xr, u * yEnd);
    if (u > 0 || yFoot != 0)
        pen.Line(kKnife, xb - foot / 2 + t / 4, u * yFoot, xb + foot / 2 - t / 4, u * yFoot);
}

// The dimension chain along y of a tongue of length len with its foot g, on x (outer parts)
// and x2 (the part between the feet).
void TongueDimensions(const Pen& pen, double x, double x2, double yL, double yC, double len,
                      double g) {
    pen.DimensionChainY(x, {-yL, -yC, len - yC});
    pen.Dimension(x2, len - yC + g, x2, yC - len - g);
    pen.DimensionChainY(x, {yC - len, yC, yL});
}

void Draw(doc::CVeltranoDoc& d, Wrap kind) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, A = in.A, B = in.B, C = in.C, t = in.t;
    const bool tabs = kind == Wrap::k01 || kind == Wrap::k02;
    double x0, xm, x1, x2, x3, x4;
    if (tabs) {
        x0 = A + H - t - B;
        xm = x0 - H + t;
        x1 = x0 + W - t;
        x2 = x1 + H - t;
        x3 = x2 + W - t - B;
        x4 = x3 + H - 2 * t;
    } else {
        x0 = H - t;
        xm = 0;
        x1 = x0 + W - t;
        x2 = x1 + H - t;
        x3 = x2 + W - t - B;
        x4 = x3 + H - 2 * t + 1;
    }
    const double x1B = x1 + B, x2B = x2 - B, yL = L / 2, yC = C / 2;
    const double a1 = A - 1.75 * t, a4 = 0.4 * a1, wB = W - 1.5 * t - B, g = 1.75 * t;
    const double h2 = H / 2, dh = HoleWidth(t, 4, 6, 8);
    const double hs = L / 6 < 47 ? std::ceil(L / 6) : 47;
    double yS = yL - yC - 14 >= hs ? std::min(yC + 35, (yL + yC) / 2) : std::max(yC - 35, yC / 2);
    if (kind == Wrap::k02) yS = 0.3 * L;
    const double xa = x0 - (H - t) / 2, xb = (x1 + x2) / 2, xc = x3 + (H - t) / 2;

    // A tab's fold set back further than its shoulder slit reaches (B above 0.75t) leaves the
    // first panel's left edge xm beside the tab's slanted side, which would cross it: the edge
    // then stops where it meets that side, past the tab's base (lo) and top (hi) by past.
    double past = 0;
    if (tabs && xm < A - 0.75 * t) {
        const double a1 = A - 1.75 * t, a4 = 0.4 * a1;
        if (xm >= a1)
            past = A - 0.75 * t - xm;
        else if (xm >= 0 && a1 > 0)
            past = t - a4 * (a1 - xm) / a1;
    }
    if (tabs) {
        pen.Line(kKnife, xm, hs / 2 - yS + past, xm, yS - hs / 2 - past);
        pen.Line(kKnife, x4, -yL, x4, yL);
        pen.Line(kCrease, x0, -yL, x0, yL);
        pen.Line(kCrease, x3, hs / 2 - yS, x3, yS - hs / 2);
    } else {
        pen.Line(kKnife, 0, -yL, 0, yL);
        pen.Arc(kKnife, x4, 0, 5, 90, 270);
    }
    switch (kind) {
        case Wrap::k01:
        case Wrap::k03:
            if (kind == Wrap::k03) {
                pen.Line(kCrease, x0, -yL, x0, yL);
                pen.Line(kCrease, x3, -yL, x3, yL);
            }
            pen.Line(kKnife, x1B, B - yC, x1B, yC - B);
            pen.Line(kKnife, x2B, B - yC, x2B, yC - B);
            break;
        case Wrap::k02:
            pen.Line(kCrease, x1, -yL, x1, yL);
            pen.Line(kCrease, x2, -yL, x2, yL);
            break;
        case Wrap::k04:
            pen.Line(kCrease, x2, -yL, x2, yL);
            pen.Line(kCrease, x3, -yL, x3, yL);
            pen.Line(kKnife, x0 + 2 * B, 2 * B - yC, x0 + 2 * B, yC - 2 * B);
            pen.Line(kKnife, x1 - B, B - yC, x1 - B, yC - B);
            break;
    }

    const double hB = H - 1.5 * t - B, w4 = 0.4 * W, xb4 = (x0 + x1) / 2, xc4 = x2 + (W - t) / 2;
    const double dh1 = HoleWidth(t, 7, 9, 11);
    for (double u : {-1.0, 1.0}) {
        if (tabs) {
            pen.Line(kKnife, xm, u * (yS + hs / 2 + past), xm, u * yL);
            pen.Line(kKnife, xm, u * yL, x4, u * yL);
        } else {
            pen.Line(kKnife, 0, u * yL, x4, u * yL);
            pen.Line(kKnife, x4, 5 * u, x4, u * yL);
        }
        if (kind == Wrap::k01 || kind == Wrap::k03) {
            pen.Line(kCrease, x1, u * yC, x1, u * yL);
            pen.Line(kCrease, x2, u * yC, x2, u * yL);
        }
        if (tabs) pen.Line(kCrease, x3, u * (yS + hs / 2), x3, u * yL);
        if (kind == Wrap::k01 || kind == Wrap::k03) pen.Line(kCutCrease, x1, u * yC, x2, u * yC);
        if (tabs) {
            const double lo = yS - hs / 2, hi = yS + hs / 2;
            pen.Line(kCrease, A, u * lo, A, u * hi);
            pen.Line(kKnife, A, u * lo, A - 0.75 * t, u * lo);
            pen.Line(kKnife, A - 0.75 * t, u * lo, a1, u * (lo - t));
            pen.Line(kKnife, a1, u * (lo - t), 0, u * (lo - t + a4));
            pen.Line(kKnife, A, u * hi, A - 0.75 * t, u * hi);
            pen.Line(kKnife, A - 0.75 * t, u * hi, a1, u * (hi + t));
            pen.Line(kKnife, a1, u * (hi + t), 0, u * (hi + t - a4));
            pen.Line(kKnife, 0, u * (lo - t + a4), 0, u * (hi + t - a4));
            // The slot in the last crease; its quarter arcs sit at the slot's lower and upper
            // corner in both passes.
            pen.Line(kKnife, x3 + t, u * (lo + t / 2), x3 + t, u * (hi - t / 2));
            pen.Line(kKnife, x3, u * lo, x3 + t / 2, u * lo);
            pen.Arc(kKnife, x3 + t / 2, u * yS - hs / 2 + t / 2, t / 2, 270, 360);
            pen.Line(kKnife, x3, u * hi, x3 + t / 2, u * hi);
            pen.Arc(kKnife, x3 + t / 2, u * yS + hs / 2 - t / 2, t / 2, 0, 90);
        }
        switch (kind) {
            case Wrap::k01:
            case Wrap::k03:
                OblongHole(pen, xa, u * yC, h2, kind == Wrap::k03 ? dh1 : dh);
                OblongHole(pen, xc, u * yC, h2, dh);
                pen.Line(kKnife, x1, u * yC, x1B, u * (yC - B));
                pen.Line(kKnife, x2, u * yC, x2B, u * (yC - B));
                TongueFoot(pen, u, xb, h2, x1B, x2B, yC, wB, g, t);
                break;
            case Wrap::k04:
                pen.Line(kCrease, x0, u * yC, x0, u * yL);
                pen.Line(kCrease, x1, u * yC, x1, u * yL);
                pen.Line(kCutCrease, x0, u * yC, x1, u * yC);
                OblongHole(pen, xc4, u * yC, w4, dh);
                pen.Line(kKnife, x0, u * yC, x0 + 2 * B, u * (yC - 2 * B));
                pen.Line(kKnife, x1, u * yC, x1 - B, u * (yC - B));
                TongueFoot(pen, u, xb4, w4, x0 + 2 * B, x1 - B, yC, hB, g, t);
                break;
            case Wrap::k02:
                break;
        }
    }

    switch (kind) {
        case Wrap::k01:
            pen.Dimension(0, -yS, A, -yS);
            pen.DimensionChainX(10 - yL, {xm, x0, x1, x2, x3, x4});
            TongueDimensions(pen, xb + 0.6 * h2, xb + 0.3 * h2, yL, yC, wB, g);
            pen.Dimension(x2 + 0.2 * W, -yC, x2 + 0.2 * W, yC);
            break;
        case Wrap::k02:
            pen.Dimension(0, -yS, A, -yS);
            pen.DimensionChainX(-0.2 * L, {xm, x0, x1, x2, x3, x4});
            break;
        case Wrap::k03:
            pen.DimensionChainX(20 - yL, {0, x0, x1, x2, x3, x4});
            TongueDimensions(pen, xb + 0.6 * h2, xb + 0.3 * h2, yL, yC, wB, g);
            pen.Dimension(x2 + 0.2 * W, -yC, x2 + 0.2 * W, yC);
            pen.Dimension(x0 - 0.4 * H, -yC - dh1 / 2, x0 - 0.4 * H, dh1 / 2 - yC);
            pen.Dimension(x3 + 0.6 * H, -yC - dh / 2, x3 + 0.6 * H, dh / 2 - yC);
            break;
        case Wrap::k04:
            pen.DimensionChainX(20 - yL, {0, x0, x1, x2, x3, x4});
            TongueDimensions(pen, xb4 + 0.6 * w4, xb4 + 0.3 * w4, yL, yC, hB, g);
            pen.Dimension(x2 + 0.2 * W, -yC, x2 + 0.2 * W, yC);
            pen.Dimension(x2 + 0.6 * W, -yC - dh / 2, x2 + 0.6 * W, dh / 2 - yC);
            break;
    }

    d.AddBottomOverallDimensions();
    if (kind == Wrap::k04)
        models::fefco::DirectionSymbol(d, (x2 + x3) / 2, 0, false);
    else
        models::fefco::DirectionSymbol(d, (x0 + x1) / 2, 0, false);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    const doc::SampleNesting bottom = doc::NestingOf(d, doc::layer::Bottom);
    if (tabs) {
        models::fefco::PutAltVectors(bottom, {box.maxX, 2 * box.maxX, 2 * box.maxY, 2 * box.maxY},
                                     {xm + box.maxX, xm + box.maxX, 2 * box.maxY, 2 * box.maxY});
        n.AlternateAlongY = 1;
    } else {
        const models::fefco::AltVector v{2 * box.maxX, 0, 0, 2 * box.maxY};
        models::fefco::PutAltVectors(bottom, v, v);
        n.AlternateAlongY = 0;
    }
    n.GapMode = 0;
    n.OptimalSet = 1;
    PutBottomTransport(d);
}

void Wrap01(doc::CVeltranoDoc& d) {
    Draw(d, Wrap::k01);
}
void Wrap02(doc::CVeltranoDoc& d) {
    Draw(d, Wrap::k02);
}
void Wrap03(doc::CVeltranoDoc& d) {
    Draw(d, Wrap::k03);
}
void Wrap04(doc::CVeltranoDoc& d) {
    Draw(d, Wrap::k04);
}

}  // namespace

void RegisterElmsgardWrapSamples(SampleRegistry& r) {
    r.Add(53, {"FLUTE Elmsgard NORLO_Wrap_01", kContained}, &Wrap01);
    r.Add(54, {"FLUTE Elmsgard NORLO_Wrap_02", kContained}, &Wrap02);
    r.Add(55, {"FLUTE Elmsgard NORLO_Wrap_03", kContained}, &Wrap03);
    r.Add(56, {"FLUTE Elmsgard NORLO_Wrap_04", kContained}, &Wrap04);
}

}  // namespace models::corrugated
