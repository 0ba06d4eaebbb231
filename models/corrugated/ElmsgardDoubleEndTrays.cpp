// Open trays whose end walls are folded double (outer wall, top strip B, inner wall):
// "Elmsgard NORLO_0403" locks the inner wall with a tongue into a slot cut in the base,
// "Elmsgard NORLO_Glimmark_01" and "_02" end it in a slanted closing flap. The side walls carry
// end flaps. Symmetric about both axes, the base centred on the origin.
#include <algorithm>
#include <cmath>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/corrugated/Samples.h"

namespace models::corrugated {

namespace {

void Norlo0403(doc::CVeltranoDoc& d) {
    // The tray is sized with the board's thickness as its flute allowance, and the document
    // keeps it.
    Put(doc::ModelParams(d).FlapAllowance, static_cast<double>(doc::ModelParams(d).Thickness));
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, A = in.A, B = in.B, t = in.t;
    const double yW = (W + t) / 2, yH = yW + H + t, yT = 2 * yW + H + t, w2 = W / 2;
    const double x1 = (L + t) / 2 + B, x2 = x1 + H, x3 = x1 + H + B, x4 = x3 + H - t;
    const double x5 = x3 + H + B - 1.5 * t, xi = x1 - B - t;
    const double xj = std::min(x1 - 2 * t, xi + H - t / 2);

    for (double s : {-1.0, 1.0}) {
        const Pen e = pen.Mirrored(s, 1.0);
        e.Line(kCrease, x1, -w2, x1, w2);
        e.Line(kCrease, x2, -w2, x2, w2);
        e.Line(kCrease, x3, -w2, x3, A - 30);
        e.Line(kKnife, x3, A - 30, x3, A + 30);
        e.Line(kCrease, x3, A + 30, x3, w2);
        e.Line(kCrease, x4, -w2, x4, A - 25);
        e.Line(kKnife, x4, A - 25, x4, A + 25);
        e.Line(kCrease, x4, A + 25, x4, w2);
        e.Line(kKnife, x3, A + 30, x4, A + 25);
        e.Line(kKnife, x3, A - 30, x4, A - 25);
        e.Line(kKnife, xj, A - 30, xj, A + 30);
        e.Line(kCrease, xi, A - 25, xi, A + 25);
        e.Line(kKnife, xj, A - 30, xi, A - 25);
        e.Line(kKnife, xj, A + 30, xi, A + 25);
        e.Line(kKnife, x5, -w2, x5, w2);
        for (double u : {-1.0, 1.0}) {
            e.Line(kKnife, x1, u * yT, x1, u * yW);
            e.Line(kKnife, x1, u * yW, x1, u * w2);
            e.Line(kKnife, x1, u * w2, x5, u * w2);
            if (s > 0) {
                pen.Line(kCutCrease, -x1, u * yW, x1, u * yW);
                pen.Line(kCutCrease, -x1, u * yH, x1, u * yH);
                pen.Line(kKnife, -x1, u * yT, x1, u * yT);
            }
        }
    }

    pen.Dimension(-x5, 0.3 * W, -x4, 0.3 * W);
    pen.Dimension(-x4, 0.2 * W, -x3, 0.2 * W);
    pen.Dimension(-x3, -0.2 * W, -x2, -0.2 * W);
    pen.Dimension(-x2, -0.3 * W, -x1, -0.3 * W);
    pen.Dimension(-x1, -0.4 * W, x1, -0.4 * W);
    pen.Dimension(x1, -0.3 * W, x2, -0.3 * W);
    pen.Dimension(x2, -0.2 * W, x3, -0.2 * W);
    pen.Dimension(x3, 0.2 * W, x4, 0.2 * W);
    pen.Dimension(x4, 0.3 * W, x5, 0.3 * W);
    pen.Dimension(-x1, A + 20, -xj, A + 20);
    pen.Dimension(-xj, A - 20, -xi, A - 20);
    pen.Dimension(-xi, A + 20, xi, A + 20);
    pen.Dimension(xi, A - 20, xj, A - 20);
    pen.Dimension(xj, A + 20, x1, A + 20);
    pen.Dimension(0.3 * L, -yT, 0.3 * L, -yH);
    pen.Dimension(-0.3 * L, -yH, -0.3 * L, -yW);
    pen.Dimension(0.3 * L, -yW, 0.3 * L, yW);
    pen.Dimension(-0.3 * L, yW, -0.3 * L, yH);
    pen.Dimension(0.3 * L, yH, 0.3 * L, yT);

    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);
    // The hints come from the tray's own sizes, not from the die box.
    doc::NestingData n(d);
    PutNest(n.PitchX, 2 * x5);
    PutNest(n.PitchY, 2 * yT);
    models::fefco::AltVector v{x5 + x1, x5 + x1, W, 2 * yT};
    n.AlternateAlongY = 0;
    if (2 * x1 <= x5) {
        v = {2 * x1, 2 * x5, yT + W / 2, yT + W / 2};
        n.AlternateAlongY = 1;
    }
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), v, v);
    n.GapMode = 0;
    n.OptimalSet = 2;
    PutBottomTransport(d);
}

void Glimmark(doc::CVeltranoDoc& d, bool first) {
    const FluteInputs in(d);
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    const double L = in.L, W = in.W, H = in.H, B = in.B, t = in.t, e = 8;
    const double x1 = (L + t) / 2 + B, x1h = x1 - t / 2, x2 = x1 + H + t, x3 = x2 + B;
    const double x4 = x3 + H, x5 = x3 + H + B - t / 2, x6 = x5 - t + std::sqrt(B * B + H * H);
    const double yW = first ? W / 2 + e : (W + t) / 2;
    const double yD =
        first ? yW + t + std::sqrt(e * e + (H + t / 2) * (H + t / 2)) : yW + H + 2 * t;
    const double yT = (W + t) / 2 + yD;
    // The end flaps' corners are cut back e across and e and 2e down; a flap less than 3e
    // high, (W + t) / 2, has its corners cut back by a third of its height (cut as deep they
    // turned into V-notches whose mouths the flap's crease ran across).
    const double c = std::min(e, (yT - yD) / 3);

    for (double s : {-1.0, 1.0}) {
        const Pen m = pen.Mirrored(s, 1.0);
        m.Line(kCrease, x1, t / 2 - yW, x1, yW - t / 2);
        m.Line(kCrease, x2, -W / 2, x2, W / 2);
        m.Line(kCrease, x3, -W / 2, x3, W / 2);
        m.Line(kCrease, x4, t / 2 - yW, x4, yW - t / 2);
        m.Line(kCrease, x5, t / 2 - yW, x5, yW - t / 2);
        m.Line(kKnife, x6, -W / 2, x6, W / 2);
    }
    for (double u : {-1.0, 1.0}) {
        pen.Line(kCrease, -x1, u * yW, x1, u * yW);
        pen.Line(kCrease, -x1h, u * yD, x1h, u * yD);
        pen.Line(kKnife, c - x1h, u * yT, x1h - c, u * yT);
        for (double s : {-1.0, 1.0}) {
            const Pen m = pen.Mirrored(s, u);
            m.Line(kKnife, x1, yW - t / 2, x2, W / 2);
            m.Line(kKnife, x2, W / 2, x3, W / 2);
            m.Line(kKnife, x3, W / 2, x4, yW - t / 2);
            m.Line(kKnife, x4, yW - t / 2, x5, yW - t / 2);
            m.Line(kKnife, x5, yW - t / 2, x6, W / 2);
            m.Line(kKnife, x1, yW - t / 2, x1, yW);
            m.Line(kKnife, x1, yW, x1h, yD);
            if (yT - 3 * c - yD > doc::kDieTolerance) m.Line(kKnife, x1h, yD, x1h, yT - 3 * c);
            m.Line(kKnife, x1h, yT - 3 * c, x1h - c, yT - c);
            m.Line(kKnife, x1h - c, yT - c, x1h - c, yT);
        }
    }

    const double xs[] = {-x6, -x5, -x4, -x3, -x2, -x1, x1, x2, x3, x4, x5, x6};
    const double ys[] = {0.2, 0.08, -0.04, -0.16, -0.28, -0.4, -0.28, -0.16, -0.04, 0.08, 0.2};
    for (int i = 0; i < 11; ++i) pen.Dimension(xs[i], ys[i] * W, xs[i + 1], ys[i] * W);
    pen.Dimension(0.3 * L, -yT, 0.3 * L, -yD);
    pen.Dimension(-0.3 * L, -yD, -0.3 * L, -yW);
    pen.Dimension(0.3 * L, -yW, 0.3 * L, yW);
    pen.Dimension(-0.3 * L, yW, -0.3 * L, yD);
    pen.Dimension(0.3 * L, yD, 0.3 * L, yT);

    d.AddBottomOverallDimensions();
    models::fefco::DirectionSymbol(d, 0, 0, false);
    doc::NestingData n(d);
    const models::fefco::DrawnBox box(d, 0);
    PutNest(n.PitchX, box.W());
    PutNest(n.PitchY, box.H());
    models::fefco::AltVector v2{x1 + x1h, 2 * box.maxX, yW - t / 2 + yT, yW - t / 2 + yT};
    n.GapMode = 1;
    if (2 * (x1 + x1h) > 2 * box.maxX) {
        v2.stepX = 2 * (x1 + x1h);
        n.GapMode = 2;
    }
    models::fefco::PutAltVectors(doc::NestingOf(d, doc::layer::Bottom),
                                 {0, 2 * box.maxX, 2 * box.maxY, 2 * box.maxY}, v2);
    n.AlternateAlongY = 1;
    PutBottomTransport(d);
}

void Glimmark01(doc::CVeltranoDoc& d) {
    Glimmark(d, true);
}
void Glimmark02(doc::CVeltranoDoc& d) {
    Glimmark(d, false);
}

}  // namespace

void RegisterElmsgardDoubleEndTraySamples(SampleRegistry& r) {
    r.Add(47, {"FLUTE Elmsgard NORLO_0403", kContained}, &Norlo0403);
    r.Add(48, {"FLUTE Elmsgard NORLO_Glimmark_01", kContained}, &Glimmark01);
    r.Add(49, {"FLUTE Elmsgard NORLO_Glimmark_02", kContained}, &Glimmark02);
}

}  // namespace models::corrugated
