// The ECMA glued tubes with simple ends: open tubes (A01) and tubes closed by four flaps with
// an optional postal lock (A10).
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/CartonParts.h"
#include "models/ecma/PostalRows.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

namespace {

// The tube layout: glue flap 0..GF, then panels L, W, L and a last W panel narrowed by T; the
// body between y = -h and y = +h.
struct Tube {
    double GF, L, W, H, T;
    double b;  // glue-flap bevel GF x tan 15
    double t;  // thickness bevel T x tan 15
    double x1, x2, x3, x4;
    double h;   // half height
    double yT;  // -h - T
};

Tube MakeTube(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    Tube k{};
    k.GF = p.GF;
    k.L = p.L;
    k.W = p.W;
    k.H = p.H;
    k.T = static_cast<double>(p.Thickness);
    k.b = k.GF * kTan15;
    k.t = k.T * kTan15;
    k.x1 = k.GF + k.L;
    k.x2 = k.x1 + k.W;
    k.x3 = k.x2 + k.L;
    k.x4 = k.x3 + k.W - k.T;
    k.h = k.H / 2.0;
    k.yT = -k.h - k.T;
    return k;
}

// The closure of the A10 styles, measured from the body's middle.
struct Closure {
    double s;       // step-crease level h + SC
    double f;       // flap edge s + W - 2T
    double D;       // dust-flap depth
    double e;       // dust-flap inset
    double c1, c2;  // centres of the first and the second L panel
};

Closure MakeClosure(doc::CVeltranoDoc& d, const Tube& k) {
    doc::ModelParams p(d);
    const float T = p.Thickness;
    Closure c{};
    c.s = k.h + p.SC;
    c.f = c.s + k.W - 2.0 * k.T;
    c.D = Trunc(k.h + k.L / 3.0);
    if (c.D > c.f) c.D = c.f;
    c.e = T > 0.7f ? 4.0 : 3.0;
    c.c1 = k.GF + k.L / 2.0;
    c.c2 = k.x2 + k.L / 2.0;
    return c;
}

LockSeries MakeLocks(int n, double P, double L, double SL) {
    return LockSeries::Over(n, P, L - 2.0 * SL);
}

// The common lines of the four styles: the glue-flap marks and the panel-width dimensions.
void DrawGlueMarksAndWidths(doc::CVeltranoDoc& d, const Tube& k) {
    GlueFlapMarks(d, k.GF, -k.h, k.h);
    Pen(d).DimensionChainX(-k.h + k.H / 5.0, {0.0, k.GF, k.x1, k.x2, k.x3, k.x4});
}

void DrawBodyCreases(const Pen& pen, const Tube& k) {
    for (double x : {k.GF, k.x1, k.x2, k.x3}) pen.Line(kCrease, x, -k.h, x, k.h);
}

// One closed end of an A10 tube. The construction is told for the bottom (negative y); the top
// is its mirror image (z = +1).
void DrawClosedEnd(doc::CVeltranoDoc& d, const Tube& k, const Closure& c, int z,
                   const LockSeries& locks) {
    doc::ModelParams p(d);
    const Pen pen(d, 1.0, z < 0 ? 1.0 : -1.0);
    const double T = k.T, SL = p.SL, W = k.W;
    const double h = k.h, s = c.s, f = c.f, D = c.D, e = c.e;
    const bool postal = p.Closing == 1 && locks.Usable();

    // The glue-flap bevel runs on past the crease under the first L panel's flap.
    pen.Line(kKnife, 0.0, -h + k.b, k.GF + T, -h - k.t);

    // Creases at the W panels' edge; the L panels fold on the step crease.
    pen.Line(kCrease, k.x1, -h, k.x2, -h);
    pen.Line(kCrease, k.x3, -h, k.x4, -h);

    // First L panel: the flap with the lock slots.
    pen.Polyline(kKnife, {k.GF + T, -h - k.t, k.GF + T, -f, k.x1 - T, -f, k.x1 - T, -h});
    pen.Line(kKnife, k.x1 - T, -h, k.x1, -h);
    if (!postal) {
        pen.Line(kCrease, k.GF + T, -s, k.x1 - T, -s);
    } else {
        SlottedCreaseLeftToRight(PenSink(pen), locks, c.c1, -s, -s - T - 0.5, k.GF + T, k.x1 - T,
                                 SL, T);
    }

    // First W panel: dust flap.
    pen.Polyline(kKnife, {k.x1, -h, k.x1 + e, -h - e, k.x1 + e, -D, k.x2 - e, -D, k.x2 - e, -h - e,
                          k.x2, -h});

    // Second L panel: the flap with the lock tabs.
    pen.Line(kKnife, k.x2, -h, k.x2 + T, -h);
    pen.Line(kKnife, k.x3 - T, -h, k.x3, -h);
    pen.Line(kCrease, k.x2 + T, -s, k.x3 - T, -s);
    // Tabs whose rounded corner has no angle (too low a tuck flap) cannot be cut: the flap then
    // keeps its plain edge with square corners.
    const double R = p.TFH + 1.0;
    const double q = p.TFH - 3.0 - T - 0.5;
    const RoundedCorner corner = RaisedCornerOf(q, R);
    if (!postal || !corner.drawable) {
        pen.Polyline(kKnife, {k.x2 + T, -h, k.x2 + T, -f, k.x3 - T, -f, k.x3 - T, -h});
    } else {
        const double yb = -s - W;
        const double a = corner.angle;
        const double i = corner.inset;
        pen.Line(kKnife, k.x2 + T, -h, k.x2 + T, yb);
        double from = k.x2 + T;
        for (int j = 0; j < locks.n; ++j) {
            const double u = locks.Start(c.c2, j), P = locks.P;
            pen.Line(kKnife, from, yb, u + SL, yb);
            pen.Line(kKnife, u + i, yb - q, u + P - i, yb - q);
            pen.Arc(kKnife, u + R, yb, R, 180.0, 180.0 + a);
            pen.Arc(kKnife, u + P - R, yb, R, -a, 0.0);
            pen.Line(kKnife, u + SL, yb + 3.0 * T + 0.5, u + SL, yb);
            pen.Line(kKnife, u + P - SL, yb + 3.0 * T + 0.5, u + P - SL, yb);
            pen.Line(kCrease, u + SL, yb + T + 0.5, u + P - SL, yb + T + 0.5);
            from = u + P - SL;
        }
        pen.Line(kKnife, from, yb, k.x3 - T, yb);
        pen.Line(kKnife, k.x3 - T, yb, k.x3 - T, -h);
    }

    // Second W panel: dust flap, up to the narrowed panel's edge.
    pen.Polyline(kKnife, {k.x3, -h, k.x3 + e, -h - e, k.x3 + e, -D, k.x4, -D});

    // Glue areas of the dust flaps.
    const double cut = GlueMarkSettings(d).cut;
    const double yNear = h + cut, yFar = D - cut;
    const double y1 = z < 0 ? -yFar : yNear;
    const double y2 = z < 0 ? -yNear : yFar;
    GlueRectangle(d, k.x1 + e + cut, y1, k.x2 - e - cut, y2);
    GlueRectangle(d, k.x3 + e + cut, y1, k.x4 - cut, y2);
}

// The results of the open tubes; pairDYFromDie: PairDY from the die box (A01.70) instead of
// the body height.
void WriteOpenTubeResults(doc::CVeltranoDoc& d, int style, const Tube& k, bool pairDYFromDie) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = k.x4;
    n.AltV1OffsetY = pairDYFromDie ? 2.0 * die.maxY : 2.0 * k.h;
    n.AltV1StepY = -2.0 * die.minY;
    n.AltV2OffsetX = 2.0 * k.x2;
    n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV2StepY = -2.0 * die.minY;
    p.FoldedLength = k.x3 - k.x1;
}

// The results of the A10 tubes; bothEnds: the skillet, whose pair offsets follow the steps.
void WriteClosedTubeResults(doc::CVeltranoDoc& d, int style, const Tube& k, const Closure& c,
                            bool bothEnds) {
    WriteTableResults(d, style);
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    n.AltV1OffsetX = k.x4;
    n.AltV1OffsetY = 2.0 * die.maxY;
    n.AltV2OffsetX = 2.0 * k.x2;
    n.AltV2OffsetY = 2.0 * die.maxY;
    n.AltV1StepY = -2.0 * die.minY;
    n.AltV2StepY = -2.0 * die.minY;
    auto setFirst = [&](double v) {
        n.AltV1StepY = v - die.minY;
        if (bothEnds) n.AltV1OffsetY = v + die.maxY;
    };
    auto setSecond = [&](double v) {
        n.AltV2StepY = v - die.minY;
        if (bothEnds) n.AltV2OffsetY = v + die.maxY;
    };
    if (p.Closing == 1) {
        setFirst(c.f);
        setSecond(c.f);
    }
    if (k.W >= k.L) {
        setSecond(c.D);
        if (k.GF + k.L - k.T <= k.W) setFirst(c.D);
    }
    p.FoldedLength = k.x3 - k.x1;
}

// "ECMA A01.01.00.00": a tube open at both ends.
void OpenTube(doc::CVeltranoDoc& d) {
    const Tube k = MakeTube(d);
    const Pen pen(d);
    DrawBodyCreases(pen, k);
    BevelledGlueFlap(pen, k.GF, -k.h, k.h, k.b);
    pen.Line(kKnife, k.GF, k.h, k.x4, k.h);
    pen.Line(kKnife, k.GF, -k.h, k.x4, -k.h);
    pen.Line(kKnife, k.x4, k.h, k.x4, -k.h);
    DrawGlueMarksAndWidths(d, k);
    d.AddBottomOverallDimensions();
    WriteOpenTubeResults(d, 1, k, false);
}

// "ECMA A01.70.00.00": the panels run on into a gable roof, with a band of top flaps above.
void GableTube(doc::CVeltranoDoc& d) {
    const Tube k = MakeTube(d);
    doc::ModelParams p(d);
    const Pen pen(d);
    const double hw = k.W / 2.0;
    const double r = std::sqrt(hw * hw + p.H2 * p.H2);
    const double y1 = k.h + r;
    const double y2 = y1 + p.TFH;
    const double g = r * k.GF / hw;
    const double drop = (hw - k.T) * r / hw;
    const double h = k.h;

    for (double x : {k.GF, k.x1, k.x2, k.x3}) {
        pen.Line(kCrease, x, -h, x, h);
        pen.Line(kCrease, x, h, x, y1);
        pen.Line(kCrease, x, y1, x, y2);
    }
    pen.Line(kCrease, k.x1 + hw, y1, k.x1 + hw, y2);
    pen.Line(kCrease, k.x3 + hw, y1, k.x3 + hw, y2);

    pen.Line(kCrease, 0.0, h + g, k.GF, h);
    pen.Polyline(kCrease, {k.x1, h, k.x1 + hw, y1, k.x2, h});
    pen.Polyline(kCrease, {k.x3, h, k.x3 + hw, y1, k.x4, y1 - drop});

    const double atH[] = {0.0, k.GF, k.x1, k.x2, k.x3, k.x4};
    for (int i = 1; i < 6; ++i) pen.Line(kCrease, atH[i - 1], h, atH[i], h);
    const double atY1[] = {0.0, k.GF, k.x1, k.x1 + hw, k.x2, k.x3, k.x3 + hw, k.x4};
    for (int i = 1; i < 8; ++i) pen.Line(kCrease, atY1[i - 1], y1, atY1[i], y1);

    pen.Line(kKnife, k.GF, -h, 0.0, -h + k.b);
    pen.Line(kKnife, 0.0, -h + k.b, 0.0, y2);
    pen.Line(kKnife, 0.0, y2, k.x4, y2);
    pen.Line(kKnife, k.GF, -h, k.x4, -h);
    pen.Line(kKnife, k.x4, y2, k.x4, -h);

    DrawGlueMarksAndWidths(d, k);
    pen.DimensionChainY(k.x3 - k.L / 5.0, {-h, h, y1, y2});
    d.AddBottomOverallDimensions();
    WriteOpenTubeResults(d, 2, k, true);
}

// "ECMA A10.01.03.00": the bottom closed by four flaps, the top open.
void BottomClosedTube(doc::CVeltranoDoc& d) {
    const Tube k = MakeTube(d);
    const Closure c = MakeClosure(d, k);
    doc::ModelParams p(d);
    const Pen pen(d);
    DrawBodyCreases(pen, k);
    pen.Line(kKnife, 0.0, k.h - k.b, k.GF, k.h);
    pen.Line(kKnife, 0.0, -k.h + k.b, 0.0, k.h - k.b);
    pen.Line(kKnife, k.GF, k.h, k.x4, k.h);
    pen.Line(kKnife, k.x4, k.h, k.x4, -c.D);
    DrawClosedEnd(d, k, c, -1, MakeLocks(p.BottomLocksL, p.LLL, k.L, p.SL));
    DrawGlueMarksAndWidths(d, k);
    pen.DimensionChainY(k.x1 - k.L / 5.0, {-c.f, k.yT, k.h});
    d.AddBottomOverallDimensions();
    WriteClosedTubeResults(d, 3, k, c, false);
}

// "ECMA A10.10.03.03 SquareEndLoadFlapSkillet": the closure of A10.01.03.00 at both ends.
void SkilletTube(doc::CVeltranoDoc& d) {
    const Tube k = MakeTube(d);
    const Closure c = MakeClosure(d, k);
    doc::ModelParams p(d);
    const Pen pen(d);
    DrawBodyCreases(pen, k);
    pen.Line(kKnife, 0.0, -k.h + k.b, 0.0, k.h - k.b);
    pen.Line(kKnife, k.x4, c.D, k.x4, -c.D);
    DrawClosedEnd(d, k, c, -1, MakeLocks(p.BottomLocksL, p.LLL, k.L, p.SL));
    DrawClosedEnd(d, k, c, +1, MakeLocks(p.LidLocksL, p.LidLLL, k.L, p.SL));
    DrawGlueMarksAndWidths(d, k);
    pen.DimensionChainY(k.x1 - k.L / 5.0, {-c.f, k.yT, c.s, c.f});
    d.AddBottomOverallDimensions();
    WriteClosedTubeResults(d, 4, k, c, true);
}

}  // namespace

void RegisterOpenTubeStyles(StyleRegistry& r) {
    r.Add(1, {"ECMA A01.01.00.00", kContained}, &OpenTube);
    r.Add(2, {"ECMA A01.70.00.00", kContained}, &GableTube);
    r.Add(3, {"ECMA A10.01.03.00", kContained}, &BottomClosedTube);
    r.Add(4, {"ECMA A10.10.03.03 SquareEndLoadFlapSkillet", kContained}, &SkilletTube);
}

}  // namespace models::ecma
