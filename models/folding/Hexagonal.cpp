// The hexagonal box: six walls of the hexagon's side L and a glue flap in a strip; a hexagon hinged
// on each end of the third wall (lid and bottom, mirror images) carries locking flaps on the
// two sides next to its far side; walls 2 and 4 carry triangular dust flaps, and wall 6 either
// dust flaps too or, with the postal lock, a panel closed by a rounded tuck flap.
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Rotate.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// End points only, so a flap line can be turned and mirrored as plain numbers before it is drawn
// on both hexagons.
struct Seg2 {
    double x1, y1, x2, y2;
};

// Works out the geometry for the upper half (y above 0), then draws it twice with y multiplied by
// s. The end arcs come last because their angles need separate mirroring.
void HexagonalBox(doc::CVeltranoDoc& d) {
    const Inputs in(d);
    const Sketch bottom = Sketch::ToBottom(d), current(d);
    const double L = in.L, H = in.H, W = in.W, t = in.t, A = in.P('A'), B = in.P('B'),
                 C = in.P('C'), pi = d.m_dPi;
    const bool lock = in.closing == 1;
    double X[7];
    // The first wall is a board thickness narrower than the rest: L = 50 and t = 0.5 put the folds
    // at 49.5, 99.5 and so on.
    for (int i = 0; i <= 6; ++i) X[i] = i * L - t;
    X[0] = 0;
    // Wall 3 reaches h, but the other walls fold at hi, a board thickness lower.
    const double XA = X[6] + A, h = H / 2, hi = H / 2 - t;
    const double Ys = std::sin(pi / 3) * L;
    const double Px = (X[2] + X[3]) / 2, Py = Ys + h;
    // The flap's corner arcs have radius R and are centred v in from the hexagon's corner; thicker
    // board moves them 0.25 further in.
    const double R = B + 0.5, v = t > 0.65 ? R + 0.25 : R;
    // The arc climbs B - t - 1 from the hexagon's side to the flap's outer edge. With B = 15 and t
    // = 0.5, R is 15.5, the climb 13.5 and beta about 60.6 degrees.
    const double beta = std::asin((B - t - 1) / R) * 180 / pi;
    // Inset of the outer edge's ends, so that they meet the arcs: 15.5 - sqrt(58), about 7.9, for
    // the same numbers.
    const double w = v - std::sqrt(R * R - (B - t - 1) * (B - t - 1));
    const double Wt = hi + W - t, WB = Wt + B, g = A * 0.2679492;

    // The locking flap on the far side, in absolute lid coordinates, before it is turned.
    const double yf = Py + Ys;
    const Seg2 crease{Px - L / 2 + C, yf - t - 1, Px + L / 2 - C, yf - t - 1};
    // Each slit along the side is followed by the crosswise slit at its inner end; the drawing
    // loop relies on this pairing.
    const Seg2 slits[4] = {{Px - L / 2, yf, Px - L / 2 + C, yf},
                           {Px - L / 2 + C, yf - 3 * t - 1, Px - L / 2 + C, yf},
                           {Px + L / 2, yf, Px + L / 2 - C, yf},
                           {Px + L / 2 - C, yf - 3 * t - 1, Px + L / 2 - C, yf}};
    const Seg2 edge{Px - L / 2 + w, yf - t - 1 + B, Px + L / 2 - w, yf - t - 1 + B};
    auto turned = [&](const Seg2& e, double angle) {
        doc::CLinia l(0, e.x1, e.y1, e.x2, e.y2);
        doc::RotateLine(l, angle, Px, Py);
        return Seg2{l.x1, l.y1, l.x2, l.y2};
    };
    auto mirrored = [&](const Seg2& e) { return Seg2{2 * Px - e.x1, e.y1, 2 * Px - e.x2, e.y2}; };

    for (double s : {-1.0, 1.0}) {
        // Flips only y, so arcs drawn in this loop must work out their angles from s themselves.
        auto line = [&](const Sketch& pen, int kind, double x1, double y1, double x2, double y2) {
            pen.Line(kind, x1, s * y1, x2, s * y2);
        };
        auto seg = [&](int kind, const Seg2& e) { line(bottom, kind, e.x1, e.y1, e.x2, e.y2); };
        line(bottom, kCrease, X[2], h, X[3], h);
        seg(kCrease, turned(crease, 60));
        seg(kCrease, turned(crease, -60));
        line(bottom, kCrease, X[1], hi, X[2], hi);
        line(bottom, kCrease, X[3], hi, X[4], hi);
        line(bottom, kCrease, X[5], hi, X[6], hi);
        line(bottom, kKnife, X[2], hi, X[2], h);
        line(bottom, kKnife, X[2], h, X[2] - L / 2, Py);
        line(bottom, kKnife, X[2], 2 * Ys + h, X[3], 2 * Ys + h);
        line(bottom, kKnife, X[3], hi, X[3], h);
        line(bottom, kKnife, X[3], h, X[3] + L / 2, Py);
        // The turned slits give one flap; mirroring them about x = Px gives the flap on the other
        // side.
        for (int pair : {0, 2}) {
            const Seg2 a = turned(slits[pair], 60), b = turned(slits[pair + 1], 60);
            seg(kKnife, a);
            seg(kKnife, b);
            seg(kKnife, mirrored(a));
            seg(kKnife, mirrored(b));
        }
        seg(kKnife, turned(edge, 60));
        seg(kKnife, mirrored(turned(edge, 60)));
        if (lock)
            line(bottom, kKnife, X[6], hi, X[6] - t, Wt);
        else
            line(bottom, kKnife, X[6], hi + C, X[6], hi);
        line(bottom, kKnife, 0, hi, X[1], hi);
        line(bottom, kKnife, X[1], hi, X[1], hi + C);
        line(bottom, kKnife, X[4], hi + C, X[4], hi);
        line(bottom, kKnife, X[4], hi, X[5], hi);
        if (lock)
            line(bottom, kKnife, X[5], hi, X[5] + t, Wt);
        else
            line(bottom, kKnife, X[5], hi, X[5], hi + C);
        // The flap's slanted edge ends at the hexagon's widest corner, so the hexagon's own cut
        // also serves as the flap's other edge.
        line(bottom, kKnife, X[2] - L / 2, Py, X[1], hi + C);
        line(bottom, kKnife, X[3] + L / 2, Py, X[4], hi + C);
        if (!lock) {
            line(bottom, kKnife, X[5], hi + C, X[5] + L / 2, Py);
            line(bottom, kKnife, X[6] - L / 2, Py, X[6], hi + C);
        } else {
            line(bottom, kCrease, X[5] + t, Wt, X[6] - t, Wt);
            double r = 10;
            // The radius must fit both the flap's depth and its width: B = 8 gives 6, and L = 15
            // then lowers it to 5.
            if (B <= 11) r = B - 2;
            if (2 * r >= L - 5) r = (L - 5) / 2;
            line(current, kKnife, X[5] + t, Wt, X[5] + t, WB - r);
            // For s = 1 this sweeps 90 to 180 degrees, for s = -1 180 to 270.
            current.Arc(kKnife, X[5] + t + r, s * (WB - r), r, 180 - 45 * s - 45,
                        180 - 45 * s + 45);
            line(current, kKnife, X[6] - t, Wt, X[6] - t, WB - r);
            current.Arc(kKnife, X[6] - t - r, s * (WB - r), r, 45 * s - 45, 45 * s + 45);
            line(current, kKnife, X[5] + t + r, WB, X[6] - t - r, WB);
        }
        // These folds span both halves, so they are drawn in one pass only; a second would double
        // them.
        if (s > 0)
            for (int k = 1; k <= 6; ++k) line(bottom, kCrease, X[k], -hi, X[k], hi);
        line(bottom, kKnife, XA, hi - g, X[6], hi);
        if (s > 0) {
            line(bottom, kKnife, XA, -hi + g, XA, hi - g);
            line(bottom, kKnife, 0, hi, 0, -hi);
        }
    }

    // The locking flaps' end arcs: on the lid hexagon turned by +60 and -60 degrees about P,
    // then their mirror images on the bottom hexagon.
    struct EndArc {
        double cx, cy, start, end;
    };
    EndArc arcs[4];
    // Centres relative to P, since RotatePoint is given no centre; P is added after turning.
    const doc::CPunkt c1(-L / 2 + v, Ys), c2(L / 2 - v, Ys);
    int n = 0;
    for (double turn : {60.0, -60.0}) {
        doc::CPunkt a = c1, b = c2;
        doc::RotatePoint(a, turn);
        doc::RotatePoint(b, turn);
        // Turning the flap shifts both angles by the same amount; the start lies at the outer
        // edge, the end on the hexagon's side.
        arcs[n++] = {Px + a.x, Py + a.y, 180 - beta + turn, 180 + turn};
        arcs[n++] = {Px + b.x, Py + b.y, turn, beta + turn};
    }
    for (const EndArc& a : arcs) bottom.Arc(kKnife, a.cx, a.cy, R, a.start, a.end);
    // Mirroring in y negates the angles and reverses their order, so start and end swap: 180 to
    // 240 becomes -240 to -180.
    for (const EndArc& a : arcs) bottom.Arc(kKnife, a.cx, -a.cy, R, -a.end, -a.start);

    const double yd = -hi + H / 5;
    bottom.DimensionsAcross(yd, {0, X[1], X[2], X[3], X[4], X[5], X[6], XA});
    const double xd = X[3] - L / 5;
    bottom.Dimension(xd, -h - 2 * Ys, xd, -h);
    bottom.Dimension(xd, -h, xd, h);
    bottom.Dimension(xd, h, xd, h + 2 * Ys);
    d.AddBottomOverallDimensions();

    const Die die = DieOf(d, 0);
    // E1 and E2 are the furthest right and left the flaps' arc circles reach, E3 the highest; the
    // centres lie L - v / 2 to either side of Px.
    const double E1 = Px + L - v / 2 + R, E2 = Px + v / 2 - L - R;
    const double E3 = Py + std::sin(pi / 3) * (L - v) + R;
    auto& st = d.m_aNestData;
    st[0] = XA;
    st[1] = die.Height();
    st[3] = XA;
    if (!lock) {
        st[2] = 2 * E1;
        st[4] = Py + die.maxY;
        st[10] = E1 + XA;
        st[11] = E1 - E2 + XA;
        st[12] = Py + hi;
        // Takes the larger part of the die's height on either side of st[12]: a height of 300 with
        // st[12] = 120 gives 180.
        st[13] = std::fmax(st[12], die.Height() - st[12]);
    } else {
        st[2] = XA;
        st[4] = 2 * E3;
        st[10] = 2 * X[5];
        st[11] = 2 * X[5] - 2 * E2;
        st[12] = WB + hi;
        st[13] = st[12];
    }
    st[5] = st[4];
    PairDirection(d, 0, 1);
    GapRule(d, 0, 1);
}

}  // namespace

void RegisterHexagonalSamples(SampleRegistry& r) {
    r.Add(61, {"FOLDING Kormat 6-Eck-Schachtel_01", kEquals}, HexagonalBox);
}

}  // namespace models::folding
