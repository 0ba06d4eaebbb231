// Trays around a rectangular bottom whose corners fold in as flaps: glued cut-crease corners,
// corner flaps on the end or side walls behind rounded slots, double walls, hooked corner locks,
// a plain tray and end flaps with a bevelled corner. Every tray is centred on the origin with
// its length along x; a quadrant item is described for x >= 0, y >= 0 and drawn in all four
// quadrants, a per-side item for y >= 0 and mirrored in y, a per-end item for x >= 0 and
// mirrored in x.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/CrashLockBottom.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"
#include "models/fefco/TuckLid.h"

namespace models::fefco {

namespace {

// The common tail of every tray: the two dimension chains, the overall dimensions and the flute
// direction symbol at the centre.
void TrayDimensions(doc::CVeltranoDoc& d, const Pen& pen, double L, double W, double XB, double XW,
                    double YB, double YW, bool flutesAlongY) {
    pen.DimensionChainX(-0.3 * W, {-XW, -XB, XB, XW});
    pen.DimensionChainY(0.3 * L, {-YW, -YB, YB, YW});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, flutesAlongY);
}

// Folded sizes and the pitches every tray writes from its die box.
void PlainResults(doc::CVeltranoDoc& d, doc::NestingData& n, const DrawnBox& b) {
    PutDieResults(d, 0, Tf(doc::ModelParams(d).Thickness), 0);
    PutNest(n.PitchX, b.W());
    PutNest(n.PitchY, b.H());
}

// The glued trays fold to five layers at the corners and record the bottom's size.
void GluedResults(doc::ModelParams& p, doc::NestingData& n, const DrawnBox& b, double XB,
                  double YB) {
    const double OT = static_cast<double>(p.OT);
    Put(p.FoldedLength, 2.0 * XB + 2.0 * OT);
    Put(p.FoldedWidth, 2.0 * YB + 2.0 * OT);
    Put(p.FoldedThickness, 5.0 * static_cast<double>(p.Thickness));
    p.GluingPoints = 4;
    PutNest(n.PitchX, b.W());
    PutNest(n.PitchY, b.H());
}

// The copies stacked along y on the die box, turned copies 2·MaxY up, without gaps; stepsX:
// both vectors step along x too.
void StackedAlongY(doc::CVeltranoDoc& d, bool stepsX = false) {
    const Die die = DieOf(d, doc::layer::Bottom);
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Bottom), die, 0.0, 2.0 * die.maxY, stepsX);
    doc::NestingData(d).GapMode = 0;
}

// "FEFCO 0450": corners folded in with a cut-crease and glued to the end walls.
void Draw0450(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double SW = p.SW, SE = p.SE, r = SW / 2.0;
    const double XB = p.L / 2.0 + E + T / 2.0, XW = XB + p.H + E;
    const double YB = p.W / 2.0 + E, YW = YB + p.H + E;
    const double XC = E + p.H > YB ? XB + YB : XW;
    // The cut-crease starts on the slot's rounded end (the sine of its first form put the start
    // inside the slot).
    const double CD = CutCreaseStart(SW, SE);
    const double CI = SlotChord(SW, SE, 0.0);
    const double XA = XB + r - SE;  // centre of the slot's rounded end

    const Pen pen(d);
    Quadrants(pen, [&](const Pen& q) {
        q.Polyline(kKnife, {XC, YW, XC, YB + r, XA, YB + r});
        q.Arc(kKnife, XA, YB, r, 90.0, 270.0);
        q.Line(kKnife, XA, YB - r, XW, YB - r);
        q.Line(kCutCrease, XB - CD, YB + CD, XB - p.H - E, YW);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kKnife, -XC, YW, XC, YW);
        s.Line(kCrease, -(XB - SE), YB, XB - SE, YB);
    });
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kKnife, XW, -(YB - r), XW, YB - r);
        e.Line(kCrease, XB, -YW, XB, -(YB + CI));
        e.Line(kCrease, XB, -(YB - CI), XB, YB - CI);
        e.Line(kCrease, XB, YB + CI, XB, YW);
    });
    TrayDimensions(d, pen, p.L, p.W, XB, XW, YB, YW, false);

    const DrawnBox b(d);
    GluedResults(p, n, b, XB, YB);
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom),
                  {2.0 * b.maxX, 2.0 * b.maxX, 0.0, 2.0 * b.maxY},
                  {XC + b.maxX, XC + b.maxX, p.W + 2.0 * E, b.H()});
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

// "FEFCO 0451": glued corners with a dog-leg cut and a middle flap at angle MFA.
void Draw0451(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double SE = p.SE;
    const double XB = p.L / 2.0 + E, XW = XB + p.H + E;
    const double YB = p.W / 2.0 + E + T / 2.0, YW = YB + p.H + E;
    const double r = 0.75 * T;
    const double Yr = YB - SE + r;
    const double m = p.MFA * kDeg;
    const double c45 = std::cos(45.0 * kDeg);
    const double hv = std::sin(m) * r + YW - Yr;
    const double tv = std::tan(m) * hv;
    const double step = crashlock::CornerDogLegStep(p, T, r, c45);
    const double XQ = XB - 2.0 * c45 * r - step - SE + r;
    const double YQ = YB + step;
    const double K = (2.0 * (E + p.H) - step - XB + XQ) / 2.0;
    // Where the side crease stops on either side of the relief arc: on the arc itself when the
    // flap's edge leaves it below the crease, else where that edge crosses the crease.
    auto stop = [&](double a) {
        if (std::sin(a) * r - Yr <= -YB) {
            const double q = r * r - (Yr - YB) * (Yr - YB);
            return q > 0.0 ? std::sqrt(q) : 0.0;
        }
        return std::cos(a) * r + std::tan(a) * (std::sin(a) * r - Yr + YB);
    };
    const double Q1 = stop(m), Q2 = stop(45.0 * kDeg);
    const double X15 = XB - 1.5 * T;

    const Pen pen(d);
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kKnife, XW, -YW, XW, YW);
        e.Line(kCrease, XB, -(YB - SE), XB, YB - SE);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kKnife, -X15, YW, X15, YW);
        s.Line(kCrease, -XW, YB, -(XB + Q1), YB);
        s.Line(kCrease, -(XB - Q2), YB, XB - Q2, YB);
        s.Line(kCrease, XB + Q1, YB, XW, YB);
    });
    Quadrants(pen, [&](const Pen& q) {
        const double xm = XB + std::cos(m) * r;
        q.Arc(kKnife, XB, Yr, r, 225.0, 360.0 - p.MFA);
        q.Line(kKnife, xm, YW - hv, xm + tv, YW);
        q.Line(kKnife, xm + tv, YW, XW, YW);
        q.Polyline(kKnife, {XB - c45 * r, Yr - c45 * r, XQ, YQ, X15, YQ - XQ + X15, X15, YW});
        q.Line(kCutCrease, XB - p.H - E, YW, XB - p.H - E + K, YW - K);
    });
    TrayDimensions(d, pen, p.L, p.W, XB, XW, YB, YW, true);

    const DrawnBox b(d);
    GluedResults(p, n, b, XB, YB);
    StackedAlongY(d);
}

// "FEFCO 0452": flaps on the end walls behind slots along x = ±XB.
void Draw0452(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double E = static_cast<double>(p.EffectiveThickness);
    const double SW = p.SW, SE = p.SE, SC = p.SC, r = SW / 2.0;
    const double XB = p.L / 2.0 + E, XW = XB + p.H + E;
    const double YB = p.W / 2.0 + E + SC;
    double YW = YB + p.H + E;
    double YF = E + p.H + SC > XB ? YB - SC + XB : YW;
    if (p.FitFlapsToSheet != 0 && YB - SC + p.L + E < YW) YF = YW = YB - SC + p.L + E;
    const double YS = YB - SC - SE + r;
    const double CI = SlotChord(SW, SE, 0.0), CS = SlotChord(SW, SE, SC);

    const Pen pen(d);
    Quadrants(pen, [&](const Pen& q) {
        q.Polyline(kKnife, {XW, YF, XB + r, YF, XB + r, YS});
        q.Arc(kKnife, XB, YS, r, 180.0, 360.0);
        q.Line(kKnife, XB - r, YS, XB - r, YW);
        q.Line(kCrease, XW, YB - SC, XB + CI, YB - SC);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kKnife, -(XB - r), YW, XB - r, YW);
        s.Line(kCrease, -(XB - CS), YB, XB - CS, YB);
    });
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kKnife, XW, -YF, XW, YF);
        e.Line(kCrease, XB, -(YS - r), XB, YS - r);
    });
    TrayDimensions(d, pen, p.L, p.W, XB, XW, YB, YW, true);

    const DrawnBox b(d);
    PlainResults(d, n, b);
    StackedAlongY(d);
    PutNest(n.AltV2OffsetX, p.L + 2.0 * E);
    PutNest(n.AltV2OffsetY, YF + b.maxY);
    PutNest(n.AltV2StepY, YF + b.maxY);
}

// "FEFCO 0453": the turned twin of 0452, flaps on the side walls behind slots along y = ±YB.
void Draw0453(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double E = static_cast<double>(p.EffectiveThickness);
    const double SW = p.SW, SE = p.SE, SC = p.SC, r = SW / 2.0;
    const double YB = p.W / 2.0 + E, YW = YB + p.H + E;
    const double XB = p.L / 2.0 + E + SC;
    double XW = XB + p.H + E;
    double XF = E + p.H + SC > YB ? XB - SC + YB : XW;
    if (p.FitFlapsToSheet != 0 && XB - SC + p.W + E < XW) XF = XW = XB - SC + p.W + E;
    const double XS = XB - SC - SE + r;
    const double CI = SlotChord(SW, SE, 0.0), CS = SlotChord(SW, SE, SC);

    const Pen pen(d);
    Quadrants(pen, [&](const Pen& q) {
        q.Polyline(kKnife, {XF, YW, XF, YB + r, XS, YB + r});
        q.Arc(kKnife, XS, YB, r, 90.0, 270.0);
        q.Line(kKnife, XS, YB - r, XW, YB - r);
        q.Line(kCrease, XB - SC, YW, XB - SC, YB + CI);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kKnife, -XF, YW, XF, YW);
        s.Line(kCrease, -(XS - r), YB, XS - r, YB);
    });
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kKnife, XW, -(YB - r), XW, YB - r);
        e.Line(kCrease, XB, -(YB - CS), XB, YB - CS);
    });
    TrayDimensions(d, pen, p.L, p.W, XB, XW, YB, YW, false);

    const DrawnBox b(d);
    PlainResults(d, n, b);
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom),
                  {2.0 * b.maxX, 2.0 * b.maxX, 0.0, 2.0 * b.maxY},
                  {XF + b.maxX, XF + b.maxX, 2.0 * YB - SW, 2.0 * b.maxY});
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

// "FEFCO 0456": double walls on all four sides with corner flaps on the end walls.
void Draw0456(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double OT = static_cast<double>(p.OT);
    const double SW = p.SW, SE = p.SE, r = SW / 2.0;
    const double XB = p.L / 2.0 + E + T;
    const double XW1 = XB + p.H + E - OT, XW2 = XW1 + p.H - OT;
    const double YB = p.W / 2.0 + E + 2.0 * T;
    const double YW1 = YB + p.H + E - OT, YW2 = YW1 + p.H - OT;
    const double YS = YB - SE + r;
    const double CI = SlotChord(SW, SE, 0.0);
    // The end walls' corner flaps, folded back on themselves along the side walls, come back to
    // the end wall's lining: their halves end OT short of the side linings' ends, at the
    // lining's face (they start E short of the wall's inside, and the lining is a board thick).
    const double YC = YW2 - OT;
    // The side walls' linings end at the end linings' face where the board is thicker than the
    // slot leaves them short of the end walls (the end lining a board inside its wall).
    const double XL = XB - std::max(r, T);

    const Pen pen(d);
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kCrease, XB, -(YB - SE), XB, YB - SE);
        e.Line(kCrease, XW1, -YB, XW1, YB);
        e.Line(kKnife, XW2, -YC, XW2, YC);
    });
    Quadrants(pen, [&](const Pen& q) {
        if (XL < XB - r) {
            q.Line(kKnife, XL, YW2, XL, YW1);
            q.Line(kKnife, XL, YW1, XB - r, YW1);
        }
        q.Line(kKnife, XB - r, XL < XB - r ? YW1 : YW2, XB - r, YS);
        q.Arc(kKnife, XB, YS, r, 180.0, 360.0);
        q.Line(kKnife, XB + r, YC, XB + r, YS);
        q.Line(kKnife, XB + r, YC, XW2, YC);
        q.Polyline(kCrease, {XB + CI, YB, XW1, YB, XW2, YB});
        q.Polyline(kCrease, {XB + r, YW1, XW1, YW1, XW2, YW1});
        q.Polyline(kCrease, {XW1, YB, XW1, YW1, XW1, YC});
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kCrease, -(XB - CI), YB, XB - CI, YB);
        s.Line(kCrease, -XL, YW1, XL, YW1);
        s.Line(kKnife, -XL, YW2, XL, YW2);
    });
    pen.DimensionChainX(-0.3 * p.W, {-XW2, -XW1, -XB, XB, XW1, XW2});
    pen.DimensionChainY(0.3 * p.L, {-YW2, -YW1, -YB, YB, YW1, YW2});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    const DrawnBox b(d);
    PlainResults(d, n, b);
    StackedAlongY(d, true);
    n.GapMode = 1;
}

// "FEFCO 0457": side walls hooked into the end walls' corner flaps.
void Draw0457(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double XB = p.L / 2.0 + E, XW = XB + p.H + E;
    const double YB = p.W / 2.0 + E, YW = YB + p.H + E;
    const double YBS = YB + p.SC;
    const double q = std::floor(p.H / 5.0) / 2.0;
    const double Q = XW - XB - 3.5 * q;
    const double YK = YW - 6.5 * q, YM = YW - 3.0 * q;
    const double XT = XB - T / 2.0;
    // The hooks' slots start H - SC + q in from the end walls: at about H 0.45 L and higher the
    // slots of the two ends meet at the middle rather than run over each other.
    const double slot = std::max(XB - YW + YBS - q, 0.0);

    const Pen pen(d);
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kKnife, XW, -YK, XW, YK);
        e.Line(kCrease, XB, -YB, XB, YB);
    });
    Quadrants(pen, [&](const Pen& k) {
        k.Line(kKnife, XB + Q, YM, XW, YK);
        k.Line(kKnife, XB + Q, YM, XB + Q, YW);
        k.Line(kKnife, XB + 3.0 * q, YW, XB + Q, YW);
        k.Arc(kKnife, XB + 3.0 * q, YW - q, q, 90.0, 180.0);
        k.Line(kKnife, XB + 2.0 * q, YW - q, XB + 2.0 * q, YBS + 4.0 * q);
        k.Line(kKnife, XT, YBS + 3.0 * q - T / 4.0, XB + 4.0 * q, YBS + 5.0 * q);
        k.Line(kKnife, XT, YBS, XB, YB);
        k.Line(kKnife, XT, YBS, XT, YW);
        k.Line(kKnife, slot, YB + Q, XB - 3.0 * q - Q / 2.0, YB + Q);
        k.Line(kKnife, XB - 3.5 * q, YB + q, XB - 3.0 * q - Q / 2.0, YB + Q);
        k.Line(kCrease, XT, YBS, XW, YBS);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kKnife, -XT, YW, XT, YW);
        s.Line(kCrease, -XB, YB, XB, YB);
    });
    TrayDimensions(d, pen, p.L, p.W, XB, XW, YB, YW, true);

    const DrawnBox b(d);
    PlainResults(d, n, b);
    StackedAlongY(d);
}

// "FEFCO 0458": a plain tray with the corners cut away.
void Draw0458(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double XB = p.L / 2.0 + E, XB2 = XB - T / 2.0, XW = XB + p.H + E;
    const double YB = p.W / 2.0 + E, YB2 = YB - T / 2.0, YW = YB + p.H + E;

    const Pen pen(d);
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kCrease, XB, -YB2, XB, YB2);
        e.Line(kKnife, XW, -YB2, XW, YB2);
    });
    Quadrants(pen, [&](const Pen& q) {
        q.Line(kKnife, XB2, YW, XB2, YB2);
        q.Line(kKnife, XW, YB2, XB2, YB2);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kCrease, -XB2, YB, XB2, YB);
        s.Line(kKnife, -XB2, YW, XB2, YW);
    });
    TrayDimensions(d, pen, p.L, p.W, XB, XW, YB, YW, true);

    const DrawnBox b(d);
    PlainResults(d, n, b);
    PutAltVectors(
        doc::NestingOf(d, doc::layer::Bottom), {0.0, 2.0 * b.maxX, 2.0 * b.maxY, 2.0 * b.maxY},
        {p.L + 2.0 * E - T, 2.0 * XB2 > b.maxX ? 4.0 * XB2 : 2.0 * b.maxX, YW + YB2, YW + YB2});
    n.AlternateAlongY = 1;
    n.GapMode = 1;
    n.OptimalSet = 3;
}

// "FEFCO 0460": end flaps of width W2 behind slots along y = ±YB, the side walls' corners
// bevelled at 15 degrees when the walls are high enough.
void Draw0460(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double SW = p.SW, SE = p.SE, r = SW / 2.0;
    const double YB = p.W / 2.0 + E, YW = YB + p.H + E;
    const double XB = p.L / 2.0 + T + E, XBS = XB - p.SC;
    const double XT = XB + p.W2;
    // On a wall much higher than its flap is wide the bevel starts higher up, where it ends on
    // the flap's crease at the top edge: run from the flap's foot it cut across the crease into
    // the side wall.
    const double reach = (XT - XBS - r * 0.76732698798) / doc::kTan15;
    const bool bevel = p.H - 15.0 >= p.W2 && reach > 0.0;
    const double hv = bevel ? std::min(YW - YB - p.W2, reach) : 0.0;
    const double bv = hv * doc::kTan15;
    const double XQ = bevel ? XT - bv - r * 0.76732698798 : XT;
    const double XP = XT - r * 0.96592582629, YP = YW - hv + r * 0.7411809548975;
    const double XS = XBS - SE + r;
    const int slot = p.SlotType;
    const double CI = slot == 1 ? r : SlotChord(SW, SE, 0.0);
    const double CS = slot == 1 ? r : SlotChord(SW, SE, p.SC);

    const Pen pen(d);
    Quadrants(pen, [&](const Pen& q) {
        if (slot == 0) {
            q.Line(kKnife, XS, YB - r, XT, YB - r);
            q.Arc(kKnife, XS, YB, r, 90.0, 270.0);
            q.Line(kKnife, XS, YB + r, XT, YB + r);
        } else if (slot == 1) {
            q.Polyline(kKnife, {XT, YB - r, XBS - SE, YB - r, XBS - SE, YB + r, XT, YB + r});
        } else {
            // No slot: the end edge runs on across the slot's width so the outline stays closed.
            q.Line(kKnife, XT, YB - r, XT, YB + r);
        }
        q.Line(kKnife, XT, YB + r, XT, YW - hv);
        if (bevel) {
            q.Arc(kKnife, XT, YW - hv + r, r, 195.0, 270.0);
            q.Line(kKnife, XP, YP, XQ, YW);
        }
        q.Line(kCrease, XBS, YB + CI, XBS, YW);
    });
    PerSide(pen, [&](const Pen& s) {
        s.Line(kKnife, -XQ, YW, XQ, YW);
        s.Line(kCrease, -(XBS - SE), YB, XBS - SE, YB);
    });
    PerEnd(pen, [&](const Pen& e) {
        e.Line(kKnife, XT, -(YB - r), XT, YB - r);
        e.Line(kCrease, XB, -(YB - CS), XB, YB - CS);
    });
    pen.DimensionChainX(-0.3 * p.W, {-XT, -XB, XB, XT});
    pen.DimensionChainX(YB + 0.2 * p.H, {-XT, -XBS, XBS, XT});
    pen.DimensionChainY(0.3 * p.L, {-YW, -YB, YB, YW});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    const DrawnBox b(d);
    PlainResults(d, n, b);
    const AltVector side{b.W(), b.W(), 0.0, b.H()};
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom), side, side);
    n.AlternateAlongY = 0;
    n.GapMode = 0;
    n.OptimalSet = 1;
}

// ---------------------------------------------------------------------------------------------
// Folders with locking end panels. The origin lies on the bottom edge of the blank in the middle
// of the length; the panels follow each other up along y. A per-side item is drawn for x >= 0
// and mirrored in x.

// A negative (or undefined) thumb-cut radius is taken as no thumb cut: the edges then meet in
// the middle instead of overlapping.
double ThumbCutRadius(double tc) {
    return tc > 0.0 ? tc : 0.0;
}

// The end panel's lock row about CW: slots of depth K below YS, tabs on the free edge Y6, a
// crease on YS and a knife on Y6 in every gap and out to the panel's hinge and free edge.
void DrawEndPanelRow(const Pen& pen, const doc::ModelParams& p, double T, double K, double CW,
                     double YS, double Y6, double xHinge, double xEdgeStart, double XB) {
    const double len = p.LLW;
    const LockRowPlan row = LockRow(CW, p.W, static_cast<double>(p.BottomLocksW), len);
    for (double a : row.lockStarts) {
        pen.Polyline(kKnife, {a, YS, a + len, YS, a + len, YS - K, a, YS - K, a, YS});
        pen.Polyline(kKnife, {a, Y6, a + T / 2.0, Y6 + T, a + len - T / 2.0, Y6 + T, a + len, Y6});
    }
    for (double g : row.gapStarts) {
        pen.Line(kCrease, g, YS, g + row.gapLength, YS);
        pen.Line(kKnife, g, Y6, g + row.gapLength, Y6);
    }
    const double RI = CW - row.outerHalf, RO = CW + row.outerHalf;
    pen.Line(kCrease, xHinge, YS, RI, YS);
    pen.Line(kCrease, RO, YS, XB, YS);
    pen.Line(kKnife, xEdgeStart, Y6, RI, Y6);
    pen.Line(kKnife, RO, Y6, XB, Y6);
}

// The results both folders write from the die box; the second vector's step is raised to twice
// its offset when the copies would overlap.
void FolderResults(doc::CVeltranoDoc& d, double T, double Y6, double offX, double stepYFactor,
                   int raisedGap) {
    doc::NestingData n(d);
    const DrawnBox b(d);
    PlainResults(d, n, b);
    double step = b.W();
    int gap = 1;
    if (2.0 * offX > step) {
        step = 2.0 * offX;
        gap = raisedGap;
    }
    PutAltVectors(doc::NestingOf(d, doc::layer::Bottom),
                  {0.0, 2.0 * b.maxX, 2.0 * b.maxY, -2.0 * b.minY},
                  {offX, step, T + Y6 + b.maxY, -stepYFactor * b.minY});
    n.AlternateAlongY = 1;
    n.GapMode = gap;
    n.OptimalSet = 3;
}

// "FEFCO 0470": a folder closed by a tuck flap.
void Draw0470(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double OT = static_cast<double>(p.OT);
    const double L = p.L, W = p.W, H = p.H, TFH = p.TFH;
    const double TC = ThumbCutRadius(p.TC);
    const int closing = tuck::NormalClosing(p.Closing);
    const double K = 2.0 * T + E;
    const double Y1 = E + H, Y2 = Y1 + W + T + 2.0 * E, Y3 = Y2 + H + T + 2.0 * E;
    const double Y4 = Y3 + W + 2.0 * E, Y5 = Y4 + TFH;
    const double XA = L / 2.0 + 2.0 * T + E, XB = XA + W + T + E;
    const double XC = XA - T, XD = XC + W + T + E;
    const double YH = Y1 - T - E, YS = Y2 + p.SC;
    const double YK = std::fmax(YS - XA + T / 2.0, Y1 + T + OT);
    const double YM = Y3 - T, YN = Y3 + 2.0 * E, Y6 = YN + H - OT;
    const double CW = XB - T / 2.0 - W / 2.0;
    const double R = TFH < 20.0 ? 5.0 : 10.0;
    const double XE = XA + T / 2.0;

    const Pen pen(d);
    pen.Line(kKnife, -L / 2.0 + R, Y5, L / 2.0 - R, Y5);
    for (double y : {Y1, Y2, Y3}) pen.Line(kCrease, -XE, y, XE, y);
    if (closing == 0) pen.Line(kKnife, -XD, 0.0, XD, 0.0);
    if (closing == 2) pen.Arc(kKnife, 0.0, 0.0, TC, 0.0, 180.0);
    if (closing != 1) pen.Line(kCrease, -L / 2.0, Y4, L / 2.0, Y4);
    double EL = 0.0;
    if (closing == 1) {
        const double len = p.LidLLL;
        const LockRowPlan row = LockRow(0.0, L, static_cast<double>(p.LidLocksL), len);
        EL = row.outerHalf;
        const double yt = Y4 + T + E, yb = T - E - TFH;
        for (double a : row.lockStarts) {
            pen.Line(kKnife, a, Y4, a, yt);
            pen.Line(kKnife, a, yt, a + len, yt);
            pen.Line(kKnife, a + len, Y4, a + len, yt);
            pen.Arc(kKnife, a + len / 2.0, yt, TC, 180.0, 360.0);
            pen.Line(kKnife, a, yb + R, a, TFH - E);
            pen.Arc(kKnife, a + R, yb + R, R, 180.0, 270.0);
            pen.Line(kKnife, a + R, yb, a + len - R, yb);
            pen.Arc(kKnife, a + len - R, yb + R, R, 270.0, 360.0);
            pen.Line(kKnife, a + len, yb + R, a + len, TFH - E);
            pen.Line(kCrease, a, -E, a + len, -E);
            pen.Line(kCrease, a, TFH - E, a + len, TFH - E);
        }
        for (double g : row.gapStarts) {
            pen.Line(kCrease, g, Y4, g + row.gapLength, Y4);
            pen.Line(kKnife, g, 0.0, g + row.gapLength, 0.0);
        }
    }
    PerEnd(pen, [&](const Pen& e) {
        // The bottom flap's crease starts where the bottom ends, half a board past the end
        // wall's hinge: running on to the hinge, its corner swung through the bottom's end
        // standing beside it as the flap turned up.
        DrawEndPanelRow(e, p, T, K, CW, YS, Y6, XE, XE, XB);
        e.Arc(kKnife, L / 2.0 - R, Y5 - R, R, 0.0, 90.0);
        e.Line(kKnife, L / 2.0, Y5 - R, L / 2.0, Y4);
        e.Line(kKnife, L / 2.0, Y4, XE, Y4);
        if (closing == 1) e.Line(kCrease, EL, Y4, L / 2.0, Y4);
        e.Line(kKnife, XE, std::fmax(Y4, Y6), XE, Y3);
        e.Line(kKnife, XE, Y3, XA, YM);
        e.Line(kCrease, XE, YN, XB, YN);
        e.Line(kCrease, XA, YM, XB, YM);
        e.Line(kCrease, XA, YS, XA, YM);
        e.Line(kKnife, XE, YK, XB, YK);
        e.Line(kKnife, XB, YK, XB, Y6);
        if (closing == 1) e.Line(kKnife, EL, 0.0, XD, 0.0);
        if (closing == 2) e.Line(kKnife, TC, 0.0, XD, 0.0);
        e.Polyline(kKnife, {XA, YS, XE, YS, XE, Y1, XC, YH});
        e.Line(kCrease, XC, YH, XC, 0.0);
        e.Polyline(kKnife, {XC, YH, XD, YH, XD, 0.0});
    });
    pen.DimensionChainX(Y2 + H / 5.0, {-XB, -XA, XA, XB});
    pen.DimensionChainY(0.3 * L, {0.0, Y1, Y2, Y3, Y4, Y5});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, (Y1 + Y2) / 2.0, true);

    FolderResults(d, T, Y6, 2.0 * XA + T, 1.0, 2);
}

// "FEFCO 0471": a folder closed by a front flap with rounded side ears.
void Draw0471(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = static_cast<double>(p.Thickness);
    const double E = static_cast<double>(p.EffectiveThickness);
    const double OT = static_cast<double>(p.OT);
    const double L = p.L, W = p.W, H = p.H, TFH = p.TFH;
    const double TC = ThumbCutRadius(p.TC);
    const int closing = tuck::NormalClosing(p.Closing);
    const double K = 3.0 * T + E;
    const double Y1 = E + H, Y2 = Y1 + W + 2.0 * E, Y3 = Y2 + H + T + 2.0 * E;
    const double Y4 = Y3 + W + T + 2.0 * E, Y5 = Y4 + H + E;
    const double XA1 = L / 2.0 + T + E, XA = XA1 + T, XA2 = XA + T;
    const double XB = XA2 + W + E, XD = XA1 + W + E;
    const double YH = Y1 - T - E, YS = Y2 + p.SC;
    const double YK = std::fmax(YS - XA2 + T / 2.0, Y1 + T + OT);
    const double YM = Y3 - T, YN = Y3 + T + 2.0 * E, Y6 = YN + H - OT;
    const double CW = XB - W / 2.0;
    const double F = Y5 - Y4;
    const double R = F >= 40.0 ? 10.0 : (F >= 15.0 ? 5.0 : 3.0);
    // The ear's fillet: undefined (NaN) for a front flap too low to hold it; those lines are
    // then dropped by the pen and the rest of the blank is drawn.
    const double ED = std::sqrt((F - R) * (F - R) - (R + T + E) * (R + T + E));
    const double EA = std::asin((R + T + E) / (F - R)) * 180.0 / d.m_dPi;
    // The notch's height; no notch for a lock count below 1.
    const double m = static_cast<double>(p.BottomLocksL);
    const double YQ =
        m >= 1.0 ? YS - XA2 + T / 2.0 + L * (m - 1.0) / (2.0 * m) + p.LLL / 2.0 : kNaN;
    const double XE = XA2 + T / 2.0;

    const Pen pen(d);
    pen.Line(kKnife, -XD, 0.0, XD, 0.0);
    if (closing == 0) pen.Line(kKnife, -XA, Y5, XA, Y5);
    if (closing == 2) pen.Arc(kKnife, 0.0, Y5, TC, 180.0, 360.0);
    if (closing != 1) pen.Line(kCrease, -XE, Y1, XE, Y1);
    for (double y : {Y2, Y3, Y4}) pen.Line(kCrease, -XE, y, XE, y);
    double EL = 0.0;
    if (closing == 1) {
        const double len = p.LidLLL;
        const LockRowPlan row = LockRow(0.0, L, static_cast<double>(p.LidLocksL), len);
        EL = row.outerHalf;
        const double yt = Y1 - T - E;
        const double YU = Y5 + E + TFH - T, YV = Y5 + E - TFH;
        for (double a : row.lockStarts) {
            pen.Line(kKnife, a, Y1, a, yt);
            pen.Line(kKnife, a, yt, a + len, yt);
            pen.Line(kKnife, a + len, Y1, a + len, yt);
            pen.Arc(kKnife, a + len / 2.0, yt, TC, 0.0, 180.0);
            pen.Line(kKnife, a, YU - R, a, YV);
            pen.Arc(kKnife, a + R, YU - R, R, 90.0, 180.0);
            pen.Line(kKnife, a + R, YU, a + len - R, YU);
            pen.Arc(kKnife, a + len - R, YU - R, R, 0.0, 90.0);
            pen.Line(kKnife, a + len, YU - R, a + len, YV);
            pen.Line(kCrease, a, Y5 + E, a + len, Y5 + E);
            pen.Line(kCrease, a, YV, a + len, YV);
        }
        for (double g : row.gapStarts) {
            pen.Line(kCrease, g, Y1, g + row.gapLength, Y1);
            pen.Line(kKnife, g, Y5, g + row.gapLength, Y5);
        }
    }
    PerEnd(pen, [&](const Pen& e) {
        // The top flap's crease starts where the lid ends, half a board past the end wall's
        // hinge (and the foot strip's where the bottom ends, below): running on to the hinge,
        // each flap's corner swung through the end of the board standing beside it as the flap
        // was squared.
        DrawEndPanelRow(e, p, T, K, CW, YS, Y6, XE, XE, XB);
        if (closing == 1) e.Line(kKnife, EL, Y5, XA, Y5);
        if (closing == 2) e.Line(kKnife, TC, Y5, XA, Y5);
        const double yh = Y4 + T + E;
        e.Arc(kKnife, XA, Y4, F, EA, 90.0);
        e.Arc(kKnife, XA + ED, yh + R, R, 270.0, EA);
        e.Line(kCrease, XA, yh, XA, Y5);
        e.Polyline(kKnife, {XA + ED, yh, XA, yh, XE, Y4, XE, Y3, XE, YM, XA2, YM});
        e.Line(kCrease, XE, YN, XB, YN);
        e.Line(kCrease, XE, YM, XB, YM);
        e.Line(kCrease, XA2, YS, XA2, YM);
        if (closing == 1 && YQ > YK) {
            e.Polyline(kKnife, {XE, YK, XB - TFH, YK, XB - TFH, YQ, XB, YQ, XB, Y6});
        } else {
            e.Line(kKnife, XE, YK, XB, YK);
            e.Line(kKnife, XB, YK, XB, Y6);
        }
        if (closing == 1) e.Line(kCrease, EL, Y1, XE, Y1);
        e.Polyline(kKnife, {XA2, YS, XE, YS, XE, Y1, XA1, YH});
        e.Line(kCrease, XA1, YH, XA1, 0.0);
        e.Polyline(kKnife, {XA1, YH, XD, YH, XD, 0.0});
    });
    pen.DimensionChainX(Y2 + H / 5.0, {-XB, -XA2, XA2, XB});
    pen.DimensionChainY(0.3 * L, {0.0, Y1, Y2, Y3, Y4, Y5});
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, (Y1 + Y2) / 2.0, true);

    FolderResults(d, T, Y6, T / 2.0 + XA2 + XA + ED + R, 2.0, 4);
}

}  // namespace

void RegisterCornerFlapTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0450", Draw0450);
    r.Add("FEFCO 0451", Draw0451);
    r.Add("FEFCO 0452", Draw0452);
    r.Add("FEFCO 0453", Draw0453);
    r.Add("FEFCO 0456", Draw0456);
    r.Add("FEFCO 0457", Draw0457);
    r.Add("FEFCO 0458", Draw0458);
    r.Add("FEFCO 0460", Draw0460);
    r.Add("FEFCO 0470", Draw0470);
    r.Add("FEFCO 0471", Draw0471);
}

}  // namespace models::fefco
