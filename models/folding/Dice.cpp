// The dice cube: a cross of six faces with bevelled edges, pips scored on the faces, closed by
// glue flaps or (closing option 1) by locking tongues in slots.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// Draws a local figure placed at (ox, oy) and turned by theta about it.
struct Placed {
    // The sketch is held by reference, so a Placed has to be used while that Sketch is alive, as
    // the loops in Dice do by building one per edge.
    const Sketch& s;
    double ox, oy, theta;
    // Adds the origin first and then turns about that same origin, so callers can work as if their
    // edge lay flat with its midpoint at zero.
    void Line(int kind, double x1, double y1, double x2, double y2) const {
        doc::CLinia l(kind, ox + x1, oy + y1, ox + x2, oy + y2);
        doc::RotateLine(l, theta, ox, oy);
        s.Line(kind, l.x1, l.y1, l.x2, l.y2);
    }
    void Arc(double cx, double cy, double r, double start, double end) const {
        doc::CLuk a;
        a.kind = kKnife, a.cx = ox + cx, a.cy = oy + cy, a.radius = r;
        a.startAngle = start, a.endAngle = end;
        doc::RotateArc(a, theta, ox, oy);
        s.Arc(kKnife, a.cx, a.cy, a.radius, a.startAngle, a.endAngle);
    }
};

doc::CPunkt Cross(double ax1, double ay1, double ax2, double ay2, double bx1, double by1,
                  double bx2, double by2) {
    doc::Flag ok = 0;
    return doc::IntersectLines(doc::CLinia(kKnife, ax1, ay1, ax2, ay2),
                               doc::CLinia(kKnife, bx1, by1, bx2, by2), &ok);
}

// The centre column holds four faces between x = -h and h, from y = -2L up to 2L. The two side
// faces flank the one at y = 0 to L and reach x = 1.5L on either side.
void Dice(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s = Sketch::ToBottom(d);
    const double L = in.L, B = in.P('B'), C = in.P('C'), D = in.P('D'), E = in.P('E'), t = in.t;
    const bool locking = in.closing == 1;
    // At least one tongue; no more than an edge could hold.
    const int n = std::clamp(in.N('C'), 1, 1000);
    // e is what remains of a cube edge between its two bevels: L = 100 and B = 10 leave 80.
    const double h = L / 2, e = L - 2 * B;
    // These place the tip of an equilateral triangle built on a corner's bevel crease. For B = 10,
    // p is 3.66 and q is 13.66, so the tip (h + p, L + p) is 14.14 from both crease ends.
    const double p = std::sqrt(12.0) * B / 4 - B / 2, q = std::sqrt(12.0) * B / 4 + B / 2;
    // The slanted flap ends run in by g over the flap height D, about 5.36 for D = 20. dd is the
    // radius of the arcs that form the tongue sides.
    const double g = D * 0.2679492, dd = D + 2;
    // How far a tongue's side arc has moved inwards when it reaches the tongue's full height. With
    // D = 15 and t = 0.5 the height is 14 and the radius 17, giving 7.36; phid is the matching arc
    // angle, 55.4 degrees.
    const double dk = dd - std::sqrt(dd * dd - (D - t - 0.5) * (D - t - 0.5));
    const double phid = std::asin((D - t - 0.5) / dd) * 180 / 3.141592653589793;
    // The shoulder at each end of a tongue grows in steps with its width C, upper limits included:
    // 45 gives 6, 46 gives 7, anything over 125 gives 12. Slots and tongues share it, so they stay
    // matched.
    const double sb = C <= 45 ? 6 : C <= 65 ? 7 : C <= 95 ? 8 : C <= 125 ? 10 : 12;
    // Spreads n tongues evenly about the edge's midpoint, with a as the outermost centre. For e =
    // 80 and n = 2 the pitch is 40 and the centres are -20 and 20; for n = 1, a is 0.
    const double a = (n - 1) * e / n / 2, pitch = e / n;
    // Half the width taken by a whole row of slots, including the 2t by which each slot is longer
    // at either end. The locking creases stop here so that they do not run over the slot cuts.
    const double m = a + C / 2 + 2 * t;

    // Draws the right half and its mirror image; ln flips x only, so coordinates passed to it are
    // always those of the right half.
    for (double u : {-1.0, 1.0}) {
        auto ln = [&](int kind, double x1, double y1, double x2, double y2) {
            s.Line(kind, u * x1, y1, u * x2, y2);
        };
        ln(kCrease, h, B, h, L - B);
        // With locking, these fold lines are drawn further down in pieces, leaving room for the
        // slots.
        if (!locking) {
            ln(kCrease, 1.5 * L, B, 1.5 * L, L - B);
            ln(kCrease, h + B, 0, 1.5 * L - B, 0);
            ln(kCrease, h + B, L, 1.5 * L - B, L);
        }
        // The bevels: each crease cuts off a face corner by joining the points B away from it on
        // two edges.
        ln(kCrease, h - B, 2 * L, h, 2 * L - B);
        ln(kCrease, h - B, L, h, L + B);
        ln(kCrease, h - B, L, h, L - B);
        ln(kCrease, h - B, 0, h, B);
        ln(kCrease, h - B, 0, h, -B);
        ln(kCrease, h - B, -L, h, -L + B);
        ln(kCrease, h - B, -L, h, -L - B);
        ln(kCrease, h - B, -2 * L, h, -2 * L + B);
        ln(kCrease, h + B, L, h, L - B);
        ln(kCrease, h + B, 0, h, B);
        ln(kCrease, 1.5 * L - B, L, 1.5 * L, L - B);
        ln(kCrease, 1.5 * L - B, 0, 1.5 * L, B);
        // Straight free edges for the glued form. With locking, the tongue figures draw these
        // edges themselves.
        if (!locking) {
            ln(kKnife, h, L + B, h, 2 * L - B);
            ln(kKnife, h, -L + B, h, -B);
            ln(kKnife, h, -2 * L + B, h, -L - B);
        }
        ln(kKnife, 1.5 * L, L - B, 1.5 * L + D, L - B - g);
        ln(kKnife, 1.5 * L + D, L - B - g, 1.5 * L + D, B + g);
        ln(kKnife, 1.5 * L, B, 1.5 * L + D, B + g);
        ln(kKnife, h + B, L, h + B + g, L + D);
        ln(kKnife, h + B + g, L + D, 1.5 * L - B - g, L + D);
        ln(kKnife, 1.5 * L - B, L, 1.5 * L - B - g, L + D);
        ln(kKnife, h + B, 0, h + B + g, -D);
        ln(kKnife, h + B + g, -D, 1.5 * L - B - g, -D);
        ln(kKnife, 1.5 * L - B, 0, 1.5 * L - B - g, -D);
        ln(kKnife, h - B, 2 * L, h - B - g, 2 * L + D);

        // The corner notch at (h, L); the crossing in the drawn coordinates.
        ln(kKnife, e / 2, L, e / 2 + q, L + p);
        // The inputs already carry the sign of u, so P is a finished position and goes to s.Line,
        // not through ln, which would mirror it again.
        const doc::CPunkt P =
            Cross(u * h, L + B, u * (h - p), L + B - q, u * e / 2, L, u * (e / 2 + q), L + p);
        s.Line(kKnife, u * h, L + B, P.x, P.y);
        // Taking absolute values makes the offsets independent of the side, so ln can reuse them
        // at the other corners, swapped or negated by symmetry. For B = 10, v is 2.11 and w is
        // 7.89.
        const double v = std::fabs(P.x - u * h), w = std::fabs(P.y - L - B);
        ln(kKnife, h, L - B, e / 2 + q, L + p);
        ln(kKnife, h + B, L, h + B - w, L - v);
        ln(kKnife, e / 2, 0, e / 2 + q, -p);
        ln(kKnife, h, -B, h - v, -B + w);
        ln(kKnife, h, B, e / 2 + q, -p);
        ln(kKnife, h + B, 0, h + B - w, v);
        ln(kKnife, e / 2, -L, e / 2 + q, -L + p);
        ln(kKnife, h, -L + B, h - v, -L + B - w);
        ln(kKnife, h, -L - B, e / 2 + q, -L + p);
        ln(kKnife, e / 2, -2 * L, e / 2 + q, -2 * L - p);
        ln(kKnife, h, -2 * L + B, e / 2 + q, -2 * L - p);

        // At the outer end of the column there is no neighbouring face, so the notch side is cut
        // off at the line y = 2L. For B = 10 the crossing lies 2.68 inside x = h, and vt carries
        // that distance to the outer corners of the side faces.
        const doc::CPunkt T =
            Cross(u * h, 2 * L - B, u * (h - p), 2 * L - B + q, u * e / 2, 2 * L, u * h, 2 * L);
        s.Line(kKnife, u * e / 2, 2 * L, T.x, T.y);
        s.Line(kKnife, u * h, 2 * L - B, T.x, T.y);
        const double vt = std::fabs(T.x - u * h);
        ln(kKnife, 1.5 * L, L - B, 1.5 * L, L - vt);
        ln(kKnife, 1.5 * L - B, L, 1.5 * L, L - vt);
        ln(kKnife, 1.5 * L, B, 1.5 * L, vt);
        ln(kKnife, 1.5 * L - B, 0, 1.5 * L, vt);
    }

    s.Line(kCrease, -e / 2, -L, e / 2, -L);
    s.Line(kCrease, -e / 2, 0, e / 2, 0);
    s.Line(kCrease, -e / 2, L, e / 2, L);
    if (!locking) {
        s.Line(kCrease, -e / 2, 2 * L, e / 2, 2 * L);
        s.Line(kKnife, -e / 2, -2 * L, e / 2, -2 * L);
    }
    // Joins the two slanted ends of the top flap, which the mirrored loop drew.
    s.Line(kKnife, -e / 2 + g, 2 * L + D, e / 2 - g, 2 * L + D);

    if (locking) {
        for (double u : {-1.0, 1.0}) {
            s.Line(kCrease, u * m, 2 * L, u * (h - B), 2 * L);
            double y = 0;
            // Covers the side faces' edges at y = 0 and at L cut to a whole number. The row limit
            // ends the loop even where truncation would keep y at 0.
            for (int row = 0; row < 2 && y <= L; ++row, y = std::trunc(y + L)) {
                s.Line(kCrease, u * (h + B), y, u * (L - m), y);
                s.Line(kCrease, u * (L + m), y, u * (1.5 * L - B), y);
            }
            s.Line(kCrease, u * 1.5 * L, B, u * 1.5 * L, L / 2 - m);
            s.Line(kCrease, u * 1.5 * L, L / 2 + m, u * 1.5 * L, L - B);
        }
        // Each entry is an edge midpoint and a turn in degrees, chosen so that local +y points
        // outwards into the flap.
        const double slots[][3] = {{0, 2 * L, 0},        {-L, L, 0},  {L, L, 0},
                                   {-L, 0, 180},         {L, 0, 180}, {-1.5 * L, L / 2, 90},
                                   {1.5 * L, L / 2, 270}};
        for (const auto& o : slots) {
            const Placed f{s, o[0], o[1], o[2]};
            for (int i = 0; i < n; ++i) {
                const double z = -a - C / 2 + i * pitch;
                // The five lines form one continuous slot: flat ends on the fold line and a middle
                // part raised by t + 0.5. For C = 40, t = 0.5 and sb = 6 it runs from z - 1 to z +
                // 41, raised by 1 between z + 6 and z + 34.
                f.Line(kKnife, z - 2 * t, 0, z + sb - 4 * t, 0);
                f.Line(kKnife, z + sb, t + 0.5, z + sb - 4 * t, 0);
                f.Line(kKnife, z + sb, t + 0.5, z + C - sb, t + 0.5);
                f.Line(kKnife, z + C - sb, t + 0.5, z + C - sb + 4 * t, 0);
                f.Line(kKnife, z + C + 2 * t, 0, z + C - sb + 4 * t, 0);
            }
            // Creases the gaps between neighbouring slots; a single slot has none.
            for (int j = 0; j + 1 < n; ++j) {
                const double z = -a + C / 2 + j * pitch;
                f.Line(kCrease, z + 2 * t, 0, z + pitch - C - 2 * t, 0);
            }
        }
        // Here local +y points away from the panel, so the tongues stand outside its edge.
        const double tongues[][3] = {{-h, 1.5 * L, 90}, {h, 1.5 * L, 270},  {-h, -h, 90},
                                     {h, -h, 270},      {-h, -1.5 * L, 90}, {h, -1.5 * L, 270},
                                     {0, -2 * L, 180}};
        for (const auto& o : tongues) {
            const Placed f{s, o[0], o[1], o[2]};
            // The edge cut continues under the tongue by sb, which frees its shoulders from the
            // panel.
            f.Line(kKnife, -e / 2, 0, -a - C / 2 + sb, 0);
            f.Line(kKnife, a + C / 2 - sb, 0, e / 2, 0);
            for (int i = 0; i < n; ++i) {
                const double z = -a - C / 2 + i * pitch;
                f.Line(kKnife, z + dk, D - t - 0.5, z + C - dk, D - t - 0.5);
                // The arc starts at the tongue's base corner and ends where the top line begins,
                // at z + dk; the next arc mirrors it.
                f.Arc(z + dd, 0, D + 2, 180 - phid, 180);
                f.Arc(z + C - dd, 0, D + 2, 0, phid);
                // The hinge is set back into the panel by t + 0.5, and these two short cuts
                // connect it to the edge cut. Only the middle C - 2 sb of the tongue is hinged.
                f.Line(kKnife, z + sb, -t - 0.5, z + sb, 0);
                f.Line(kKnife, z + C - sb, -t - 0.5, z + C - sb, 0);
                f.Line(kCrease, z + sb, -t - 0.5, z + C - sb, -t - 0.5);
            }
            for (int j = 0; j + 1 < n; ++j) {
                const double z = -a + C / 2 + j * pitch;
                f.Line(kKnife, z - sb, 0, z + pitch - C + sb, 0);
            }
        }
    }

    // The pips, on whole-number positions; each row crosses at most three faces.
    auto pip = [&](double x, double y) { s.Circle(kScore, x, y, E / 2); };
    {
        // The cap on k is needed for very small L: below 1, truncation can return the same x for
        // ever. For L = 60 this loop puts pips at x = -75, -15 and 45 in the lower row and 30
        // further right in the upper one.
        int k = 0;
        for (double x = std::trunc(-1.5 * L + L / 4); x < 1.5 * L && k < 3;
             x = std::trunc(x + L), ++k) {
            pip(x, L / 4);
            pip(x + L / 2, 0.75 * L);
        }
        k = 0;
        for (double x = std::trunc(-h + L / 4); x < 1.5 * L && k < 3; x = std::trunc(x + L), ++k) {
            pip(x, 0.75 * L);
            pip(x + L / 2, L / 4);
        }
    }
    // The single pips complete the faces. Up the column they count 1, 4, 6 and 3, and the sides
    // have 2 and 5, so opposite faces add up to seven.
    pip(-L / 4, L / 2);
    pip(L / 4, L / 2);
    pip(L, L / 2);
    {
        int k = 0;
        for (double y = std::trunc(L / 4 - L); y < 2 * L && k < 2; y = std::trunc(y + 2 * L), ++k) {
            pip(-L / 4, y);
            pip(L / 4, y + L / 2);
        }
    }
    pip(-L / 4, -L / 4);
    pip(L / 4, L / 4 - L);
    pip(0, 1.5 * L);
    pip(0, -1.5 * L);

    d.RecalcLayerExtents();
    const double yd = 3 * L / 8;
    s.DimensionsAcross(yd, {-1.5 * L - D, -1.5 * L, -h, h, 1.5 * L, 1.5 * L + D});
    // Puts the dimension's ends on the pip's circle at 45 degrees, so it measures the diameter E.
    const double r45 = (E / 2) * std::sqrt(2.0) / 2;
    s.Dimension(-r45, -1.5 * L - r45, r45, -1.5 * L + r45);
    s.DimensionsDown(L / 8, {-2 * L, -L, 0, L, 2 * L, 2 * L + D});
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    // Height of the blank from bottom to top; locking adds the tongue below y = -2L, which is D -
    // t - 0.5 high.
    const double run = locking ? 4 * L + 2 * D - t - 0.5 : 4 * L + D;
    double step2 = 2 * L + p;
    if (locking) {
        // Keeps the larger of the two steps. With L = 60, B = 10, D = 15 and t = 0.5, 149 replaces
        // 123.66.
        if (2 * L + 2 * D - t - 0.5 > step2) step2 = 2 * L + 2 * D - t - 0.5;
    } else if (-p < 2 * D - B) {
        step2 = 2 * L + D + p;
    }
    PlainStep(d, 0, die.Width(), run);
    PairSet(d, 0, 1, step2, step2, -2 * D, run);
    CopyPairSet1To2(d, 0);
    PairDirection(d, 0, 0);
    GapRule(d, 0, 3);
    doc::ModelParams mp(d);
    mp.FoldedLength = die.Width();
    // Adds p and the larger of D and p to two cube edges, so a shallow flap does not reduce the
    // width below what the corner tips need.
    mp.FoldedWidth = D > p ? 2 * L + p + D : 2 * L + 2 * p;
    mp.FoldedThickness = 3 * t;
    mp.GluingPoints = 1;
}

}  // namespace

void RegisterDiceSamples(SampleRegistry& r) {
    r.Add(14, {"FOLDING Dice_01", kContains}, Dice);
}

}  // namespace models::folding
