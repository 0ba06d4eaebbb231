// "Elmsgard NORLO_TuckLid_03": a one-piece box drawn as one strip along y (front wall, base,
// back wall, lid and the lid's front flap), with side flaps on the base and the lid, rounded
// reliefs where the panel creases meet the flaps, slits in the lid's side flaps and matching cuts
// in the side flaps of the back wall and of the front flap. Symmetric about x = 0.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

// The slope of the slits (tan 30 degrees as the drawing writes it).
constexpr double kSlope = 0.57735;

void ElmsgardTuckLid03(doc::CVeltranoDoc& d) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, B = in.B, t = in.t, THK = in.THK, td = in.td;
    const double dr = std::min(std::max(2 * t, 6.0), 8.0), r = dr / 2;
    const double ya = H - 2 * t + B + THK, yb = ya + W + 2 * t, yc = yb + H + t;
    const double yd = yc + W + t, ye = yd + H + t, yf = ye - td;
    const double xh = (L + t) / 2, xB = xh + B, x2 = xh + 2 * t, xo = xB + H + THK;
    const double xf = std::min(xo, xh + W / 2);
    const double rc = H <= 25 ? 4 : 8;
    const double q1 = r <= B ? r : std::sqrt(r * r - (r - B) * (r - B));
    const double q2 = td >= t ? t : std::sqrt(t * t - (t - td) * (t - td));
    const double q3 = r <= td ? r : r - std::sqrt(r * r - td * td);
    const double w = xf - xh, k = w / H, h1 = 0.55 * H, w1 = 0.65 * w;
    const double z = w1 - (h1 - r) * kSlope * k;
    const double ym = (yc + yd) / 2, sp = yd - yc;

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kKnife, x2 - td, 0, x2 - td, ya);
        e.Arc(kKnife, x2 - td + t, ya, t, 90, 180);
        e.Line(kKnife, x2 - td + t, ya + t, xo, ya + t);
        e.Line(kKnife, xo, ya + t, xo, yb - r);
        e.Line(kKnife, xo, yb - r, xh + r, yb - r);
        e.Arc(kKnife, xh + r, yb, r, 90, 270);
        e.Line(kKnife, xh + r, yb + r, xf, yb + r);
        e.Line(kKnife, xf, yb + r, xf, yc - r - rc - 2);
        e.Arc(kKnife, xf - rc - 2, yc - r - rc, rc, 0, 90);
        e.Arc(kKnife, xf, yc - r - rc, 2, 180, 270);
        e.Line(kKnife, xf - rc - 2, yc - r, xh + r, yc - r);
        e.Arc(kKnife, xh + r, yc, r, 90, 270);
        e.Line(kKnife, xh + r, yc + r, xo, yc + r);
        e.Line(kKnife, xo, yc + r, xo, yd - r);
        e.Line(kKnife, xo, yd - r, xh + r, yd - r);
        e.Arc(kKnife, xh + r, yd, r, 90, 270);
        e.Line(kKnife, xh + r, yd + r, xf - rc - 2, yd + r);
        e.Arc(kKnife, xf - rc - 2, yd + r + rc, rc, 270, 360);
        e.Arc(kKnife, xf, yd + r + rc, 2, 90, 180);
        e.Line(kKnife, xf, yd + r + rc + 2, xf, ye - r);
        e.Line(kKnife, xf, ye - r, xh + r, ye - r);
        e.Line(kCrease, x2, ya + q2, x2, yb - r);
        e.Line(kCrease, xh, yb, xh, yc);
        e.Line(kCrease, xB, yc + q1, xB, yd - q1);
        e.Line(kCrease, xh, yd, xh, yf);
    }

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        for (double u : {-1.0, 1.0}) {
            e.Line(kKnife, xB + h1, u * (sp / 2 - w1) + ym, xB + h1, u * (sp / 2 - w) + ym);
            e.Line(kKnife, xB + h1, u * (sp / 2 - w1) + ym, xB + r, u * (sp / 2 - z) + ym);
            const double y3 = u * (sp / 2 + h1) + ym;
            if (xf - 2 * t > xh + w1 + 3 * t)
                e.Line(kKnife, xh + w1 + 3 * t, y3, xh + w, y3);
            else
                e.Line(kKnife, (xh + w1 + xf) / 2, y3, xh + w, y3);
            e.Line(kKnife, xh + w1 - 0.25 * H * kSlope * k, u * (sp / 2 + 0.3 * H) + ym, xh + z,
                   u * (sp / 2 + r) + ym);
        }
    }

    pen.Line(kKnife, td - x2, 0, x2 - td, 0);
    pen.Line(kCrease, td - x2, ya, x2 - td, ya);
    pen.Line(kCrease, -xh, yb, xh, yb);
    pen.Line(kCrease, -xh, yc, xh, yc);
    pen.Line(kCrease, -xh, yd, xh, yd);
    pen.Line(kKnife, -xh - q3, yf, xh + q3, yf);
    if (r > td) {
        const double alpha = std::asin(td / r) / models::fefco::kDeg;
        pen.Arc(kKnife, -xh - r, ye, r, 270, 360 - alpha);
        pen.Arc(kKnife, xh + r, ye, r, 180 + alpha, 270);
    } else if (td > r) {
        // The free edge lies below the side flaps' top edge: close the corner between them (the
        // drawing leaves it open).
        for (double s : {-1.0, 1.0}) pen.Mirrored(s, 1.0).Line(kKnife, xh + r, ye - r, xh + r, yf);
    }

    pen.DimensionChainX(ya + 0.3 * W, {-xo, -x2, x2, xo});
    pen.DimensionChainX(yc + 0.3 * W, {-xo, -xB, xB, xo});
    pen.DimensionChainY(0.3 * L, {0, ya, yb, yc, yd, yf});

    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, (ya + yb) / 2, false);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    const models::fefco::AltVector v{2 * xo, 2 * xo, box.H(), box.H()};
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v, v);
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
    PutBottomTransport(d);
}

}  // namespace

void RegisterElmsgardTuckLid03Samples(SampleRegistry& r) {
    r.Add(51, {"FLUTE Elmsgard NORLO_TuckLid_03", kContained}, &ElmsgardTuckLid03);
}

}  // namespace models::corrugated
