/*
 * Draws a slotted box blank that is symmetric about y = 0 and turns the same positions into the
 * text a box-making machine reads. In the drawing x runs from the glue flap's free edge at 0
 * through the panel creases to the right edge S, while the machine's creases are measured back
 * from S. Positions are worked out once in millimetres, drawn, and then cut to tenths for both the
 * text and the document's value array, so a changed position reaches all three.
 */
#include "models/fefco/Boxmaker.h"

#include <cmath>
#include <limits>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "platform/text/Format.h"

namespace models::fefco {

namespace {

// Where a flap crease d above the slot's base meets the rounded slot end beside it, measured
// from the panel crease: the half chord, s/2 once the crease clears the rounding.
double CreaseMeet(double s, double d) {
    // Half chord of a circle of radius r at height d above its lowest point. With s = 8 and d = 1,
    // r is 4, q is 16 - 9 = 7 and the result is about 2.65; from d = 4 upward it stays 4.
    const double r = s / 2.0;
    if (!(d < r)) return r;
    const double q = r * r - (r - d) * (r - d);
    return q > 0.0 ? std::sqrt(q) : 0.0;
}

}  // namespace

int MachineTenths(double mm) {
    const double t = std::trunc(mm * 10.0);
    // NaN has to go first: it fails both range tests below, and converting it to int is undefined,
    // as it is for a value outside int's range. In range, 12.39 gives 123 and -12.39 gives -123.
    if (std::isnan(t)) return 0;
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    if (t <= lo) return std::numeric_limits<int>::min();
    if (t >= hi) return std::numeric_limits<int>::max();
    return static_cast<int>(t);
}

std::string BoxmakerMachineText(const std::array<int, 11>& v, const std::array<int, 4>& creases,
                                int S, int minusV, int V) {
    using platform::text::Format;
    std::string t;
    auto line = [&t](const std::string& s) {
        t += s;
        t += "\r\n";
    };
    // The sign counts toward the padded width, so -1234 becomes -01234 with %06i and -1234 with
    // %05i. A wider number is not cut; it lengthens its line.
    line(Format("%05i", v[0]));
    line(Format("%05i", v[1]));
    line(Format("P01,%05i;", v[2]));
    line(Format("P02,%05i;", v[3]));
    line(Format("P03,%06i;", v[4]));
    line(Format("P04,%05i;", v[5]));
    line(Format("P05,%05i;", v[6]));
    line(Format("P06,%06i;", v[7]));
    line(Format("P07,%06i;", v[8]));
    line(Format("P08,%05i;", v[9]));
    line(Format("P09,%05i;", v[10]));
    for (int c : creases) line(Format("T01,%05i", c));
    const int fromLeft[] = {0, 0, 0, creases[3], creases[3], 0};
    const char* codes[] = {"T03", "T04", "T06", "T07", "T08", "T09"};
    for (int k = 0; k < 6; ++k) {
        line(Format("%s,%05i,1", codes[k], fromLeft[k]));
        line(Format("%s,%05i,0", codes[k], S));
    }
    line(Format("T10,%05i,%06i,1", S, minusV));
    line(Format("T10,%05i,%05i,0", S, V));
    return t;
}

void GenerateBoxmaker0201(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    if (p.ModelName != "QUORL_FEFCO 0201") return;
    d.m_nCurrentLayer = 0;

    const double s = p.SW, r = s / 2.0;
    const double GF = p.GF, SC = p.SC, SE = p.SE, FA = p.FA;
    const double P = GF + p.L + p.PA2;
    const double Q = P + p.W + p.PA3;
    const double R = Q + p.L + p.PA4;
    // The last panel ends half a slot width short, like the panels that border a slot.
    const double S = R + p.W + p.PA5 - r;
    const double Y1 = (p.H + p.HA) / 2.0;
    const double Y2 = Y1 + SC;
    const double Y3 = Y1 + FA;
    // Centre height of the rounded slot ends. Their lowest point is U - r = Y1 - SE, so the crease
    // at Y1 lies SE above the slot base and the one at Y2 lies SE + SC above it, which are the
    // heights given to CreaseMeet.
    const double U = r + Y1 - SE;
    const double PA3c = p.FlapAllowance;
    const double V = (p.H + p.HA + p.W + PA3c) / 2.0 + SC + FA;
    // The flaps on the two W panels are shortened when half of L is less than their full length.
    // With L = 200, W = 300 and no allowances the test is 100 < 150, so they reach only 100 past
    // Y1.
    const double Vw =
        (p.L + p.PA2) / 2.0 < (p.W + PA3c) / 2.0 + SC ? (p.H + p.HA + p.L + PA3c) / 2.0 + FA : V;
    const double d1 = CreaseMeet(s, SE);
    const double d2 = CreaseMeet(s, SE + SC);

    const Pen pen(d);
    // The glue flap.
    pen.Polyline(kKnife, {GF, r - U, 0.0, r - U, 0.0, U - r, GF, U - r});
    for (int sg : {-1, 1}) {
        const double g = sg;
        const double u = g * U;
        const double v = g * V, vw = g * Vw;
        // The lower half gets the arc from 0 to 180 degrees and the upper half the one from 180 to
        // 360, so the slots open away from the centre line on both sides.
        const double slotEnd0 = 90.0 * g + 90.0, slotEnd1 = 90.0 * g + 270.0;
        pen.Arc(kKnife, GF, u, r, 135.0 * g + 135.0, 135.0 * g + 225.0);
        pen.Line(kKnife, GF + r, u, GF + r, v);
        pen.Line(kKnife, GF + r, v, P - r, v);
        pen.Line(kKnife, P - r, v, P - r, u);
        pen.Arc(kKnife, P, u, r, slotEnd0, slotEnd1);
        pen.Line(kKnife, P + r, u, P + r, vw);
        pen.Line(kKnife, P + r, vw, Q - r, vw);
        pen.Line(kKnife, Q - r, vw, Q - r, u);
        pen.Arc(kKnife, Q, u, r, slotEnd0, slotEnd1);
        pen.Line(kKnife, Q + r, u, Q + r, v);
        pen.Line(kKnife, Q + r, v, R - r, v);
        pen.Line(kKnife, R - r, v, R - r, u);
        pen.Arc(kKnife, R, u, r, slotEnd0, slotEnd1);
        pen.Line(kKnife, R + r, u, R + r, vw);
        pen.Line(kKnife, R + r, vw, S, vw);
        pen.Line(kCrease, P + d1, g * Y1, Q - d1, g * Y1);
        pen.Line(kCrease, R + d1, g * Y1, S, g * Y1);
        pen.Line(kCrease, GF + d2, g * Y2, P - d2, g * Y2);
        pen.Line(kCrease, Q + d2, g * Y2, R - d2, g * Y2);
    }
    pen.Polyline(kKnife, {S, Vw, S, Y3, S, -Y3, S, -Vw});
    for (double x : {GF, P, Q, R}) pen.Line(kCrease, x, U - r, x, r - U);

    pen.DimensionChainX(-0.3 * p.H, {0.0, GF, P, Q, R, S});
    pen.DimensionChainY(S - p.W / 5.0, {-Vw, -Y1, Y1, Vw});
    BottomOverallDimensions(d);
    if (AllFinite({Q, R})) d.InsertSymbol("Symbols\\FluteDir_Y.veltra", (Q + R) / 2.0, 0.0);

    PutAlongYNesting(d, {S, 2.0 * V, 2.0 * V}, {2.0 * Q, V + Vw, V + Vw});

    const int top = MachineTenths(U - r);
    const std::array<int, 11> values = {MachineTenths(2.0 * V),
                                        MachineTenths(S),
                                        top,
                                        0,
                                        MachineTenths(-Y1),
                                        MachineTenths(Y1),
                                        0,
                                        MachineTenths(-V),
                                        MachineTenths(-(U - r)),
                                        top,
                                        MachineTenths(V)};
    // Nearest the right edge first, so the values rise and the last one, S - GF, is the one the
    // text builder reuses for T06 and T07.
    const std::array<int, 4> creases = {MachineTenths(S - R), MachineTenths(S - Q),
                                        MachineTenths(S - P), MachineTenths(S - GF)};
    // The document has room for the first five of them.
    for (std::size_t i = 0; i < d.m_aBoxmakerValues.size(); ++i) d.m_aBoxmakerValues[i] = values[i];
    d.m_strBoxmakerParams = BoxmakerMachineText(values, creases, values[1], values[7], values[10]);
}

}  // namespace models::fefco
