// Telescope boxes: a tray-shaped bottom on layer 0 and a larger tray-shaped lid on layer 1, and
// tubes or slotted containers on layer 0 closed by tray lids on layer 1. The tray constructions
// are centred on the origin; a reflected construction draws every point (x, y) at (y, x) so that
// a tray built with length and width exchanged still has its length along x.
#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Records.h"
#include "doc/TextBox.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

// ---------------------------------------------------------------------------------------------
// Drawing

// A pen over the current layer that mirrors by sx, sy and then, when reflected, swaps x and y.
// Arcs follow: mirroring as the shared Pen does it, the reflection in y = x maps (a, b) about
// (cx, cy) to (90 - b, 90 - a) about (cy, cx).
class TrayPen {
  public:
    TrayPen(doc::CVeltranoDoc& d, bool reflected, double sx = 1.0, double sy = 1.0)
        : m_pen(d), m_reflected(reflected), m_sx(sx), m_sy(sy) {}

    TrayPen Mirrored(double fx, double fy) const {
        return TrayPen(m_pen.Doc(), m_reflected, m_sx * fx, m_sy * fy);
    }

    void Line(int kind, double x1, double y1, double x2, double y2) const {
        x1 *= m_sx;
        x2 *= m_sx;
        y1 *= m_sy;
        y2 *= m_sy;
        if (m_reflected)
            m_pen.Line(kind, y1, x1, y2, x2);
        else
            m_pen.Line(kind, x1, y1, x2, y2);
    }

    void Polyline(int kind, std::initializer_list<double> xy) const {
        const double* v = xy.begin();
        const std::size_t n = xy.size() / 2;
        for (std::size_t i = 1; i < n; ++i)
            Line(kind, v[2 * i - 2], v[2 * i - 1], v[2 * i], v[2 * i + 1]);
    }

    void Arc(int kind, double cx, double cy, double r, double start, double end) const {
        MirrorArcAngles(m_sx, m_sy, start, end);
        cx *= m_sx;
        cy *= m_sy;
        if (m_reflected)
            m_pen.Arc(kind, cy, cx, r, 90.0 - end, 90.0 - start);
        else
            m_pen.Arc(kind, cx, cy, r, start, end);
    }

    // A knife edge between two points that, once drawn, lie on one horizontal line, centred on
    // x = 0: with a thumb cut of radius tc > 0 it is broken by a semicircle about its midpoint
    // that bites into the blank (0 to 180 degrees on a lower edge, 180 to 360 on an upper one).
    void Edge(double x1, double y1, double x2, double y2, bool thumb, double tc) const {
        if (!thumb || !(tc > 0.0)) {
            Line(kKnife, x1, y1, x2, y2);
            return;
        }
        x1 *= m_sx;
        x2 *= m_sx;
        y1 *= m_sy;
        y2 *= m_sy;
        if (m_reflected) {
            std::swap(x1, y1);
            std::swap(x2, y2);
        }
        const double yt = y1;
        const double xa = std::min(x1, x2), xb = std::max(x1, x2);
        m_pen.Line(kKnife, xa, yt, -tc, yt);
        if (yt < 0)
            m_pen.Arc(kKnife, 0.0, yt, tc, 0.0, 180.0);
        else
            m_pen.Arc(kKnife, 0.0, yt, tc, 180.0, 360.0);
        m_pen.Line(kKnife, tc, yt, xb, yt);
    }

  private:
    Pen m_pen;
    bool m_reflected;
    double m_sx, m_sy;
};

// Dimension lines of a tray as drawn: horizontal at y over -x[1], -x[0], x[0], x[1] and vertical
// at x over -y[1], -y[0], y[0], y[1] (x and y are the drawn half sizes: creases, outer edges).
void TrayDimensions(doc::CVeltranoDoc& d, double yLine, double xc, double xo, double xLine,
                    double yc, double yo) {
    const Pen pen(d);
    pen.DimensionChainX(yLine, {-xo, -xc, xc, xo});
    pen.DimensionChainY(xLine, {-yo, -yc, yc, yo});
}

// Lid overall dimensions, the lid's direction symbol at the origin.
void LidFinish(doc::CVeltranoDoc& d, bool flutesAlongY) {
    d.AddLidOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, flutesAlongY);
}

// The "2 pcs." note of the lid layer: kind 20 at (0, W/4 - th/2), centred, th = ceil(W/5) but at
// most 10, the count being PieceCount2 as a whole number.
void PieceCountText(doc::CVeltranoDoc& d, double W, double pieceCount) {
    double th = std::ceil(W / 5.0);
    if (th > 10.0) th = 10.0;
    double count = Trunc(Finite(pieceCount, 0.0));
    count = std::clamp(count, -2147483648.0, 2147483647.0);
    const std::string text = std::to_string(static_cast<long long>(count)) + " pcs.";
    if (!d.AddText(kDescription, 0.0, W / 4.0 - th / 2.0, 0.0, th, 0, 1, text)) return;
    if (doc::CNapis* t = d.GetText(d.GetTextCount() - 1)) doc::UpdateTextBox(*t, &d);
}

double Te(const doc::ModelParams& p) {
    return static_cast<double>(p.EffectiveThickness);
}
double T(const doc::ModelParams& p) {
    return static_cast<double>(p.Thickness);
}
double OT2(const doc::ModelParams& p) {
    return 2.0 * static_cast<double>(p.OT);
}
// A negative thumb cut radius is read as none: a straight edge keeps the outline closed.
double ThumbRadius(const doc::ModelParams& p) {
    return p.TC > 0.0 ? p.TC : 0.0;
}

// The results of a tray whose corners are glued on its walls: crease to crease plus the outside
// thickness on each side, five thicknesses where it folds flat.
void PutGluedCornerResults(doc::CVeltranoDoc& d, int layerCode, const doc::ModelParams& p,
                           double creaseLength, double creaseWidth) {
    const doc::PieceResults r = doc::ResultsOf(d, layerCode);
    Put(r.FoldedLength, creaseLength + OT2(p));
    Put(r.FoldedWidth, creaseWidth + OT2(p));
    Put(r.FoldedThickness, 5.0 * T(p));
    r.GluingPoints = 4;
}

// ---------------------------------------------------------------------------------------------
// FlapTray: corner flaps on the end walls, slots with rounded ends at the corners.

struct FlapTrayGeom {
    double xc = 0, xo = 0, yc = 0, yo = 0, ye = 0, ys = 0;
};

FlapTrayGeom FlapTrayOf(const doc::ModelParams& p, double Lx, double Wx, double Hx, bool fit) {
    const double te = Te(p);
    FlapTrayGeom g;
    g.xc = Lx / 2.0 + te;
    g.xo = g.xc + Hx + te;
    g.yc = Wx / 2.0 + te + p.SC;
    g.yo = g.yc + Hx + te;
    if (fit) {
        g.yo = std::min(g.yo, g.yc - p.SC + Lx + te);
        g.ye = g.yo;
    } else {
        g.ye = te + Hx + p.SC > g.xc ? g.yc - p.SC + g.xc : g.yo;
    }
    g.ys = g.yc - p.SC - p.SE + p.SW / 2.0;
    return g;
}

// The tube lids: crease half sizes from the thickness, edges e beyond the walls.
FlapTrayGeom TubeLidOf(const doc::ModelParams& p, double Ll, double Wl, double Hl, double e) {
    const double t = T(p);
    FlapTrayGeom g;
    g.xc = (t + Ll) / 2.0;
    g.xo = g.xc + Hl + e;
    g.yc = (t + Wl) / 2.0 + p.SC;
    g.yo = g.yc + Hl + e;
    g.ye = t / 2.0 + Hl + p.SC > g.xc ? g.yc - p.SC + g.xc : g.yo;
    g.ys = g.yc - p.SC - p.SE + p.SW / 2.0;
    return g;
}

// thumbSides: the side edges (y = +-yo) carry the thumb cut; thumbEnds: the end edges.
void DrawFlapTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, const FlapTrayGeom& g,
                  bool reflected, bool thumbSides, bool thumbEnds) {
    const TrayPen pen(d, reflected);
    const double r = p.SW / 2.0;
    const double a = CreaseInset(p.SW, p.SE, 0);
    const double b = StepCreaseInset(p.SW, p.SE, p.SC, 0);
    const double tc = ThumbRadius(p);
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        side.Edge(g.xo, g.ye, g.xo, -g.ye, thumbEnds, tc);
        for (int j : {-1, 1}) {
            const TrayPen c = pen.Mirrored(i, j);
            c.Polyline(kKnife, {g.xo, g.ye, g.xc + r, g.ye, g.xc + r, g.ys});
            c.Arc(kKnife, g.xc, g.ys, r, 180.0, 360.0);
            c.Line(kKnife, g.xc - r, g.ys, g.xc - r, g.yo);
            c.Line(kCrease, g.xo, g.yc - p.SC, g.xc + a, g.yc - p.SC);
        }
        side.Line(kCrease, g.xc, -(g.ys - r), g.xc, g.ys - r);
    }
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Edge(-g.xc + r, g.yo, g.xc - r, g.yo, thumbSides, tc);
        row.Line(kCrease, -g.xc + b, g.yc, g.xc - b, g.yc);
    }
}

void FlapTrayDimensions(doc::CVeltranoDoc& d, const doc::ModelParams& p, const FlapTrayGeom& g,
                        bool reflected) {
    if (reflected)
        TrayDimensions(d, -0.3 * p.W, g.yc, g.yo, 0.3 * p.L, g.xc, g.xo);
    else
        TrayDimensions(d, -0.3 * p.W, g.xc, g.xo, 0.3 * p.L, g.yc, g.yo);
}

// The bottom of 0300 and 0301 with its results.
FlapTrayGeom FlapTrayBottom(doc::CVeltranoDoc& d, doc::ModelParams& p, doc::NestingData& n) {
    d.m_nCurrentLayer = 0;
    const FlapTrayGeom g = FlapTrayOf(p, p.L, p.W, p.H, p.FitFlapsToSheet != 0);
    DrawFlapTray(d, p, g, false, false, false);
    FlapTrayDimensions(d, p, g, false);
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    const Die d0 = DieOf(d, 0);
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Bottom), d0, p.L + 2.0 * Te(p), g.ye + d0.maxY,
                    false);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;
    PutDieResults(d, 0, T(p), 0);
    return g;
}

double FlapLidLength(const doc::ModelParams& p) {
    return p.L + 2.0 * T(p) + p.LidLengthCorrection;
}
double FlapLidWidth(const doc::ModelParams& p) {
    return p.W + 2.0 * (T(p) + p.SC) + p.LidWidthCorrection;
}

// 0300 and 0301: the flap tray as bottom and, from the lid's sizes, as lid with the thumb cut in
// its sides; 0301 turns the lid a quarter turn (the thumb cut then in its end walls), its copies
// alternating along x.
void FlapTrayStyle(doc::CVeltranoDoc& d, bool reflectedLid) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    FlapTrayBottom(d, p, n);

    d.m_nCurrentLayer = 1;
    // The lid's corner flaps fold inside the lid's walls that close over the tray's walls across
    // them (its side walls; 0301's lid turned, its end walls): those stand a board farther
    // apart, so that the flaps' board lies beside the tray's walls, not half a board a side in
    // them.
    const double Ll = FlapLidLength(p) + (reflectedLid ? T(p) : 0.0);
    const double Wl = FlapLidWidth(p) + (reflectedLid ? 0.0 : T(p));
    const bool fit = p.FitFlapsToSheet != 0;
    const FlapTrayGeom g =
        reflectedLid ? FlapTrayOf(p, Wl, Ll, p.H2, fit) : FlapTrayOf(p, Ll, Wl, p.H2, fit);
    DrawFlapTray(d, p, g, reflectedLid, !reflectedLid, reflectedLid);
    FlapTrayDimensions(d, p, g, reflectedLid);
    LidFinish(d, !reflectedLid);

    const Die d1 = DieOf(d, 1);
    const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
    if (reflectedLid) {
        PutTurnedAlongX(lid, d1, g.ye + d1.maxX);
        PutNest(lid.AltV2OffsetY, Wl + 2.0 * Te(p));
        PutNest(lid.AltV2StepY, DiePitchY(d, 1));
    } else {
        PutTurnedAlongY(lid, d1, Ll + 2.0 * Te(p), g.ye + d1.maxY, true);
    }
    PutDieResults(d, 1, T(p), 0);
}

void Fefco0300(doc::CVeltranoDoc& d) {
    FlapTrayStyle(d, false);
}
void Fefco0301(doc::CVeltranoDoc& d) {
    FlapTrayStyle(d, true);
}

// ---------------------------------------------------------------------------------------------
// SquareTray: plain walls with square cut-out corners.

struct SquareTrayGeom {
    double xc = 0, xk = 0, xo = 0, yc = 0, yk = 0, yo = 0;
};

SquareTrayGeom DrawSquareTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, double Lx, double Wx,
                              double Hx, bool lid) {
    const double te = Te(p), t = T(p);
    SquareTrayGeom g;
    g.xc = Lx / 2.0 + te;
    g.xk = g.xc - t / 2.0;
    g.xo = g.xc + Hx + te;
    g.yc = Wx / 2.0 + te;
    g.yk = g.yc - t / 2.0;
    g.yo = g.yc + Hx + te;
    const TrayPen pen(d, false);
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        side.Line(kCrease, g.xc, -g.yk, g.xc, g.yk);
        side.Line(kKnife, g.xo, -g.yk, g.xo, g.yk);
        for (int j : {-1, 1})
            pen.Mirrored(i, j).Polyline(kKnife, {g.xk, g.yo, g.xk, g.yk, g.xo, g.yk});
    }
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Line(kCrease, -g.xk, g.yc, g.xk, g.yc);
        row.Edge(-g.xk, g.yo, g.xk, g.yo, lid, ThumbRadius(p));
    }
    TrayDimensions(d, -0.3 * Wx, g.xc, g.xo, 0.3 * Lx, g.yc, g.yo);
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, true);
    return g;
}

// The nesting values and results of a square tray of length Lx on its layer: copies turned on
// top, v2 shifted half a tray on with its corner cut-outs nested.
void SquareTrayResults(doc::CVeltranoDoc& d, int layerCode, const doc::ModelParams& p, double Lx,
                       const SquareTrayGeom& g) {
    const Die die = DieOf(d, layerCode);
    const doc::SampleNesting s = doc::NestingOf(d, layerCode);
    PutNest(s.AltV1OffsetX, 0.0);
    PutDie(s.AltV1StepX, die, 2.0 * die.maxX);
    PutDie(s.AltV1OffsetY, die, 2.0 * die.maxY);
    PutDie(s.AltV1StepY, die, 2.0 * die.maxY);
    PutNest(s.AltV2OffsetX, Lx + 2.0 * Te(p) - T(p));
    PutDie(s.AltV2StepX, die, 2.0 * g.xk > die.maxX ? 4.0 * g.xk : 2.0 * die.maxX);
    PutNest(s.AltV2OffsetY, g.yo + g.yk);
    PutNest(s.AltV2StepY, g.yo + g.yk);
    s.AlternateAlongY = 1;
    s.OptimalSet = 3;
    PutDieResults(d, layerCode, T(p), 0);
}

void Fefco0302(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double t = T(p);

    d.m_nCurrentLayer = 0;
    SquareTrayResults(d, 0, p, p.L, DrawSquareTray(d, p, p.L, p.W, p.H, false));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 1;

    d.m_nCurrentLayer = 1;
    const double Ll = p.L + 2.0 * t + p.LidLengthCorrection;
    const double Wl = p.W + 2.0 * t + p.LidWidthCorrection;
    SquareTrayResults(d, 1, p, Ll, DrawSquareTray(d, p, Ll, Wl, p.H2, true));
}

// ---------------------------------------------------------------------------------------------
// SideFlapTray: corner flaps on the side walls, horizontal slots, cut-creases across the flaps.

struct SideFlapGeom {
    double xk = 0, xo = 0, yk = 0, yo = 0, xe = 0;
};

SideFlapGeom SideFlapTrayOf(const doc::ModelParams& p, double Wx, double Hx, double creaseX) {
    const double te = Te(p);
    SideFlapGeom g;
    g.xk = creaseX;
    g.xo = g.xk + Hx + te;
    g.yk = Wx / 2.0 + te;
    g.yo = g.yk + Hx + te;
    g.xe = te + Hx > g.yk ? g.xk + g.yk : g.xo;
    return g;
}

SideFlapGeom DrawSideFlapTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, double Lx, double Wx,
                              double Hx, bool lid) {
    const double te = Te(p), t = T(p);
    const SideFlapGeom g = SideFlapTrayOf(p, Wx, Hx, Lx / 2.0 + te + t / 2.0);
    const double r = p.SW / 2.0;
    // The cut-crease starts on the slot's rounded end.
    const double u = CutCreaseStart(p.SW, p.SE);
    const double a = CreaseInset(p.SW, p.SE, 0);
    const double xs = g.xk + r - p.SE;  // centres of the rounded slot ends
    const TrayPen pen(d, false);
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Edge(-g.xe, g.yo, g.xe, g.yo, lid, ThumbRadius(p));
        row.Line(kCrease, -g.xk + p.SE, g.yk, g.xk - p.SE, g.yk);
    }
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        for (int j : {-1, 1}) {
            const TrayPen c = pen.Mirrored(i, j);
            c.Polyline(kKnife, {g.xe, g.yo, g.xe, g.yk + r, xs, g.yk + r});
            c.Arc(kKnife, xs, g.yk, r, 90.0, 270.0);
            c.Line(kKnife, xs, g.yk - r, g.xo, g.yk - r);
            c.Line(kCutCrease, g.xk - u, g.yk + u, g.xk - Hx - te, g.yo);
        }
        side.Line(kKnife, g.xo, -(g.yk - r), g.xo, g.yk - r);
        side.Line(kCrease, g.xk, -g.yo, g.xk, -g.yk - a);
        side.Line(kCrease, g.xk, -g.yk + a, g.xk, g.yk - a);
        side.Line(kCrease, g.xk, g.yk + a, g.xk, g.yo);
    }
    TrayDimensions(d, -0.3 * p.W, g.xk, g.xo, 0.3 * p.L, g.yk, g.yo);
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, false);
    return g;
}

void Fefco0303(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double te = Te(p), t = T(p);

    d.m_nCurrentLayer = 0;
    const SideFlapGeom b = DrawSideFlapTray(d, p, p.L, p.W, p.H, false);
    d.m_nCurrentLayer = 1;
    const double Ll = p.L + 4.0 * t + p.LidLengthCorrection;
    const double Wl = p.W + 2.0 * t + p.LidWidthCorrection;
    const SideFlapGeom l = DrawSideFlapTray(d, p, Ll, Wl, p.H2, true);

    // The bottom's flap ends as if its end-wall creases lay a full thickness out.
    const SideFlapGeom bn = SideFlapTrayOf(p, p.W, p.H, p.L / 2.0 + te + t);
    const Die d0 = DieOf(d, 0), d1 = DieOf(d, 1);
    const doc::SampleNesting bottom = doc::NestingOf(d, doc::layer::Bottom);
    PutTurnedAlongX(bottom, d0, bn.xe + t / 2.0 + d0.maxX);
    PutNest(bottom.AltV2OffsetY, p.W + 2.0 * te);
    PutNest(bottom.AltV2StepY, DiePitchY(d, 0));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;
    const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
    PutTurnedAlongX(lid, d1, l.xe + d1.maxX);
    PutNest(lid.AltV2OffsetY, Wl + 2.0 * te);
    PutDie(lid.AltV2StepY, d1, 2.0 * d1.maxY);
    PutGluedCornerResults(d, 0, p, 2.0 * b.xk, 2.0 * b.yk);
    PutGluedCornerResults(d, 1, p, 2.0 * l.xk, 2.0 * l.yk);
}

// ---------------------------------------------------------------------------------------------
// DogLegTray: corner wings slanted by MFA on the end walls, dog-leg ends on the side walls.

struct DogLegGeom {
    double xc = 0, xo = 0, yc = 0, yo = 0;
};

DogLegGeom DrawDogLegTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, double Lx, double Wx,
                          double Hx, bool reflected, bool thumbSides, bool thumbEnds) {
    const double te = Te(p), t = T(p);
    const double rad = d.m_dPi / 180.0;
    const double m = p.MFA * rad;
    const double q45 = d.m_dPi / 4.0;
    DogLegGeom g;
    g.xc = Lx / 2.0 + te;
    g.xo = g.xc + Hx + te;
    g.yc = Wx / 2.0 + te + t / 2.0;
    g.yo = g.yc + Hx + te;
    const double xc = g.xc, xo = g.xo, yc = g.yc, yo = g.yo;
    const double yse = yc - p.SE;
    const double r = 0.75 * t;
    const double ycr = yse + r;
    const double hm = r * std::sin(m) + yo - ycr;
    const double dm = hm * std::tan(m);
    const double c45 = std::cos(q45);
    const double xd = xc - 2.0 * r * c45 - p.DLCB - p.SE + r;
    const double yd = yc + p.DLCB;
    const double kc = (2.0 * (te + Hx) - p.DLCB - xc + xd) / 2.0;
    // Where the wing's hinge line meets the corner notch (or the slanted edge beyond it).
    auto hingeInset = [&](double ang) {
        if (r * std::sin(ang) - ycr <= -yc)
            return std::sqrt(std::max(0.0, r * r - (ycr - yc) * (ycr - yc)));
        return r * std::cos(ang) + std::tan(ang) * (r * std::sin(ang) - ycr + yc);
    };
    const double sA = hingeInset(m);
    const double sB = hingeInset(q45);
    const double tc = ThumbRadius(p);
    // A dog-leg whose 45 degree edge would run past the side's free edge (a lid of H2 about
    // twice DLCB, as on BC board from H 175) ends on that edge, which stops there: the edge
    // crossed the dog-leg's foot.
    const double yFoot = yd - xd + xc - 1.5 * t;
    const bool footPast = yFoot > yo;
    const double xEdge = footPast ? xd + yo - yd : xc - 1.5 * t;

    const TrayPen pen(d, reflected);
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        side.Edge(xo, yo, xo, -yo, thumbEnds, tc);
        side.Line(kCrease, xc, yse, xc, -yse);
        for (int j : {-1, 1}) {
            const TrayPen c = pen.Mirrored(i, j);
            c.Polyline(kKnife,
                       {xc + r * std::cos(m), yo - hm, xc + r * std::cos(m) + dm, yo, xo, yo});
            if (footPast)
                c.Polyline(kKnife, {xc - r * c45, ycr - r * c45, xd, yd, xEdge, yo});
            else
                c.Polyline(kKnife, {xc - r * c45, ycr - r * c45, xd, yd, xc - 1.5 * t,
                                    yd - xd + xc - 1.5 * t, xc - 1.5 * t, yo});
            c.Line(kCutCrease, xc - Hx - te, yo, xc - Hx - te + kc, yo - kc);
            c.Line(kCrease, xo, yc, xc + sA, yc);
            c.Arc(kKnife, xc, ycr, r, 225.0, 360.0 - p.MFA);
        }
    }
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Edge(-xEdge, yo, xEdge, yo, thumbSides, tc);
        row.Line(kCrease, -(xc - sB), yc, xc - sB, yc);
    }
    if (reflected)
        TrayDimensions(d, -0.3 * p.W, yc, yo, 0.3 * p.L, xc, xo);
    else
        TrayDimensions(d, -0.3 * p.W, xc, xo, 0.3 * p.L, yc, yo);
    return g;
}

double DogLegLidLength(const doc::ModelParams& p) {
    return p.L + 2.0 * T(p) + p.LidLengthCorrection;
}
double DogLegLidWidth(const doc::ModelParams& p) {
    return p.W + 4.0 * T(p) + p.LidWidthCorrection;
}

void DogLegStyle(doc::CVeltranoDoc& d, bool reflectedLid) {
    doc::ModelParams p(d);

    d.m_nCurrentLayer = 0;
    const DogLegGeom b = DrawDogLegTray(d, p, p.L, p.W, p.H, false, false, false);
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);
    PutGluedCornerResults(d, 0, p, 2.0 * b.xc, 2.0 * b.yc);

    d.m_nCurrentLayer = 1;
    const double Ll = DogLegLidLength(p), Wl = DogLegLidWidth(p);
    DogLegGeom l;
    if (reflectedLid)
        l = DrawDogLegTray(d, p, Wl, Ll, p.H2, true, false, true);
    else
        l = DrawDogLegTray(d, p, Ll, Wl, p.H2, false, true, false);
    LidFinish(d, !reflectedLid);

    PutStackedTrays(d);
    PutGluedCornerResults(d, 1, p, 2.0 * (reflectedLid ? l.yc : l.xc),
                          2.0 * (reflectedLid ? l.xc : l.yc));
}

void Fefco0304v1(doc::CVeltranoDoc& d) {
    DogLegStyle(d, false);
}
void Fefco0304v2(doc::CVeltranoDoc& d) {
    DogLegStyle(d, true);
}

// ---------------------------------------------------------------------------------------------
// HookTray: corner flaps with a locking hook on the end walls.

void DrawHookTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, double Lx, double Wx, double Hx,
                  bool reflected) {
    const double te = Te(p), t = T(p);
    const double xc = Lx / 2.0 + te;
    const double xo = xc + Hx + te;
    const double yc = Wx / 2.0 + te;
    const double yo = yc + Hx + te;
    const double ys = yc + p.SC;
    const double q = std::floor(Hx / 5.0) / 2.0;
    const double g = xo - xc - 3.5 * q;
    const double yn = yo - 6.5 * q;
    const double ym = yo - 3.0 * q;
    const double tc = ThumbRadius(p);
    // The hooks' slots in the side walls start H - SC + q in from the end walls; a tray higher
    // than about 0.45 L has the slots of the two ends meet at the middle rather than run over
    // each other.
    const double slot = std::max(xc - yo + ys - q, 0.0);

    const TrayPen pen(d, reflected);
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        side.Edge(xo, -yn, xo, yn, reflected, tc);
        for (int j : {-1, 1}) {
            const TrayPen c = pen.Mirrored(i, j);
            c.Polyline(kKnife, {xo, yn, xc + g, ym, xc + g, yo, xc + 3.0 * q, yo});
            c.Arc(kKnife, xc + 3.0 * q, yo - q, q, 90.0, 180.0);
            c.Line(kKnife, xc + 2.0 * q, yo - q, xc + 2.0 * q, ys + 4.0 * q);
            c.Line(kKnife, xc - t / 2.0, ys + 3.0 * q - t / 4.0, xc + 4.0 * q, ys + 5.0 * q);
            c.Polyline(kKnife, {xc, yc, xc - t / 2.0, ys, xc - t / 2.0, yo});
            c.Polyline(kKnife,
                       {slot, yc + g, xc - 3.0 * q - g / 2.0, yc + g, xc - 3.5 * q, yc + q});
            c.Line(kCrease, xc - t / 2.0, ys, xo, ys);
        }
        side.Line(kCrease, xc, -yc, xc, yc);
    }
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Line(kKnife, -(xc - t / 2.0), yo, xc - t / 2.0, yo);
        row.Line(kCrease, -xc, yc, xc, yc);
    }
    if (reflected)
        TrayDimensions(d, -0.3 * p.W, yc, yo, 0.3 * p.L, xc, xo);
    else
        TrayDimensions(d, -0.3 * p.W, xc, xo, 0.3 * p.L, yc, yo);
}

void Fefco0307(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double t = T(p);

    d.m_nCurrentLayer = 0;
    DrawHookTray(d, p, p.L, p.W, p.H, false);
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, true);

    d.m_nCurrentLayer = 1;
    const double Ll = p.L + 2.0 * t + p.LidLengthCorrection;
    const double Wl = p.W + 2.0 * (t + p.SC) + p.LidWidthCorrection;
    DrawHookTray(d, p, Wl, Ll, p.H2, true);
    LidFinish(d, false);

    PutStackedTrays(d);
    PutDieResults(d, 0, t, 0);
    PutDieResults(d, 1, t, 0);
}

// ---------------------------------------------------------------------------------------------
// CreaseTray: a plain rectangle whose corners fold in along 45-degree gusset creases.

struct CreaseTrayGeom {
    double xc = 0, yc = 0;
};

CreaseTrayGeom DrawCreaseTray(doc::CVeltranoDoc& d, const doc::ModelParams& p, double Lx, double Wx,
                              double Hx, bool lid) {
    const double te = Te(p), t = T(p);
    CreaseTrayGeom g;
    const double xc = Lx / 2.0 + te;
    const double xo = xc + Hx + te;
    const double yc = Wx / 2.0 + te + t / 2.0;
    const double yo = yc + Hx + te;
    g.xc = xc;
    g.yc = yc;
    const TrayPen pen(d, false);
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Edge(-xo, yo, xo, yo, lid, ThumbRadius(p));
        row.Line(kCrease, -xc, yc, xc, yc);
    }
    // Each corner's web: the end wall's half on the end wall's side crease SC below the side
    // wall's, and at least a board, the room the side wall's half takes doubled on its wall with
    // the end wall's half on it. The square of that step at the corner, between the two halves
    // and the bottom, is cut out: the side wall's half hangs from its wall alone (no foot of it
    // hinged along the bottom's edge) and the end wall's half ends where the diagonal begins (no
    // tip of it below the bottom's face once doubled over the diagonal).
    const double sc = std::max(p.SC, t);
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        side.Line(kKnife, xo, -yo, xo, yo);
        side.Line(kCrease, xc, -(yc - sc), xc, yc - sc);
        for (int j : {-1, 1}) {
            const TrayPen c = pen.Mirrored(i, j);
            c.Line(kCrease, xc, yc, xc, yo);
            if (sc > 0.0) {
                c.Line(kCrease, xo, yc - sc, xc + sc, yc - sc);
                c.Line(kCrease, xo, yo - sc, xc + sc, yc);
                c.Polyline(kKnife,
                           {xc, yc - sc, xc + sc, yc - sc, xc + sc, yc, xc, yc, xc, yc - sc});
            } else {
                c.Line(kCrease, xo, yc, xc, yc);
                c.Line(kCrease, xo, yo, xc, yc);
            }
        }
    }
    TrayDimensions(d, -0.3 * p.W, xc, xo, 0.3 * p.L, yc, yo);
    return g;
}

void Fefco0309(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);

    d.m_nCurrentLayer = 0;
    const CreaseTrayGeom b = DrawCreaseTray(d, p, p.L, p.W, p.H, false);
    BottomOverallDimensions(d);
    DirectionSymbol(d, 0.0, 0.0, false);
    PutGluedCornerResults(d, 0, p, 2.0 * b.xc, 2.0 * b.yc);

    d.m_nCurrentLayer = 1;
    const CreaseTrayGeom l =
        DrawCreaseTray(d, p, DogLegLidLength(p), DogLegLidWidth(p), p.H2, true);
    LidFinish(d, false);
    PutStackedTrays(d);
    PutGluedCornerResults(d, 1, p, 2.0 * l.xc, 2.0 * l.yc);
}

// ---------------------------------------------------------------------------------------------
// Tubes and slotted containers closed by tray lids.

struct SleeveGeom {
    double X1 = 0, X2 = 0, X3 = 0, XE = 0;
};

// Four panels on a glue flap, no flaps; the last panel one thickness short.
SleeveGeom DrawSleeve(doc::CVeltranoDoc& d, const doc::ModelParams& p) {
    d.m_nCurrentLayer = 0;
    SleeveGeom s;
    s.X1 = p.GF + p.L + p.PA2;
    s.X2 = s.X1 + p.W + p.PA3;
    s.X3 = s.X2 + p.L + p.PA4;
    s.XE = s.X3 + p.W + p.PA5 - T(p);
    const Pen pen(d);
    pen.Line(kKnife, 0.0, 0.0, s.XE, 0.0);
    pen.Line(kKnife, 0.0, p.H, s.XE, p.H);
    pen.Line(kKnife, 0.0, 0.0, 0.0, p.H);
    pen.Line(kKnife, s.XE, 0.0, s.XE, p.H);
    for (double x : {p.GF, s.X1, s.X2, s.X3}) pen.Line(kCrease, x, 0.0, x, p.H);
    pen.DimensionChainX(p.H / 5.0, {0.0, p.GF, s.X1, s.X2, s.X3, s.XE});
    BottomOverallDimensions(d);
    DirectionSymbol(d, (s.X2 + s.X3) / 2.0, p.H / 2.0, true);
    return s;
}

// The sleeve's nesting data and folded values.
void SleeveResults(doc::CVeltranoDoc& d, doc::ModelParams& p, doc::NestingData& n,
                   const SleeveGeom& s) {
    PutTurnedOverStrip(doc::NestingOf(d, doc::layer::Bottom), DieOf(d, 0));
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    n.GapMode = 0;
    Put(p.FoldedLength, s.X3 - s.X1 + OT2(p));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, 3.0 * T(p));
    p.GluingPoints = 1;
}

double TubeLidLength(const doc::ModelParams& p) {
    return p.L + p.PA2 + T(p) + p.LidLengthCorrection;
}
double TubeLidWidth(const doc::ModelParams& p) {
    return p.W + p.FlapAllowance + T(p) + p.LidWidthCorrection;
}

// The slotted tray lid on layer 1 (current layer set to 1), with or without the count note; wider
// by more (a board) where it closes a sleeve's end.
FlapTrayGeom DrawTubeLid(doc::CVeltranoDoc& d, const doc::ModelParams& p, double Hl, double e,
                         bool note, double wider = 0.0) {
    d.m_nCurrentLayer = 1;
    const FlapTrayGeom g = TubeLidOf(p, TubeLidLength(p), TubeLidWidth(p) + wider, Hl, e);
    DrawFlapTray(d, p, g, false, true, false);
    if (note) PieceCountText(d, p.W, p.PieceCount2);
    FlapTrayDimensions(d, p, g, false);
    LidFinish(d, true);
    return g;
}

// The tube lid's nesting data and folded values.
void TubeLidResults(doc::CVeltranoDoc& d, const doc::ModelParams& p, const FlapTrayGeom& g) {
    const Die d1 = DieOf(d, 1);
    PutTurnedAlongY(doc::NestingOf(d, doc::layer::Lid), d1, T(p) + TubeLidLength(p), g.ye + d1.maxY,
                    true);
    PutDieResults(d, 1, T(p), 0);
}

void Fefco0310(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    p.PieceCount1 = 1;
    p.PieceCount2 = 2;
    const SleeveGeom s = DrawSleeve(d, p);
    // The sleeve stands in its lid: the lid's corner flaps, inside its long walls, take a board
    // of room beside the sleeve's walls.
    const FlapTrayGeom g = DrawTubeLid(d, p, p.H2, Te(p), true, T(p));
    SleeveResults(d, p, n, s);
    n.OptimalSet = 1;
    TubeLidResults(d, p, g);
}

// The block a style of another family registered under name.
StyleFn RegisteredStyle(void (*registerFamily)(StyleRegistry&), std::string_view name) {
    struct Finder : StyleRegistry {
        std::string_view wanted;
        StyleFn found = nullptr;
        void Add(std::string_view n, StyleFn fn) override {
            if (n == wanted) found = fn;
        }
    } finder;
    finder.wanted = name;
    registerFamily(finder);
    return finder.found;
}

// 0312 and 0313: a slotted container of the regular family on layer 0 and tube lids on layer 1.
void ContainerWithLids(doc::CVeltranoDoc& d, std::string_view container, bool fullHeightLids) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    if (fullHeightLids) {
        p.PieceCount1 = 1;
        p.PieceCount2 = 2;
    }
    if (StyleFn body = RegisteredStyle(&RegisterRegularSlottedStyles, container)) body(d);

    const double t = T(p);
    const double X1 = p.GF + p.L + p.PA2;
    const double X2 = X1 + p.W + p.PA3;
    const double X3 = X2 + p.L + p.PA4;
    const double Wf = p.W + p.FlapAllowance;
    const double dd =
        (p.L + p.PA2) / 2.0 < Wf / 2.0 + p.SC ? Wf / 2.0 + p.SC - (p.L + p.PA2) / 2.0 : 0.0;
    const double ddSquare = p.W == p.L ? dd : 0.0;

    const FlapTrayGeom g = fullHeightLids
                               ? DrawTubeLid(d, p, (p.H + p.HA + t) / 2.0 + t, t / 2.0, true)
                               : DrawTubeLid(d, p, p.H2, Te(p), false);

    const Die d0 = DieOf(d, 0);
    PutDie(n.AltV1OffsetX, d0, d0.maxX);
    PutDie(n.AltV1OffsetY, d0, 2.0 * d0.maxY);
    PutDie(n.AltV2OffsetY, d0, 2.0 * d0.maxY - (fullHeightLids ? ddSquare : 0.0));
    PutDie(n.AltV1StepY, d0, -d0.minY);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV2OffsetX, X3 + X2 - X1 + p.GF);
    PutDie(n.AltV2StepY, d0, -d0.minY - ddSquare);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = fullHeightLids ? 1 : 2;
    TubeLidResults(d, p, g);
}

void Fefco0312(doc::CVeltranoDoc& d) {
    ContainerWithLids(d, "FEFCO 0200", false);
}
void Fefco0313(doc::CVeltranoDoc& d) {
    ContainerWithLids(d, "FEFCO 0201", true);
}

// LockLid: a tray lid held by tabs on its end walls through slots in its base.
void Fefco0314(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    p.PieceCount1 = 1;
    p.PieceCount2 = 2;
    const SleeveGeom s = DrawSleeve(d, p);
    SleeveResults(d, p, n, s);

    d.m_nCurrentLayer = 1;
    const double t = T(p), te = Te(p), ot = static_cast<double>(p.OT);
    const double Ll = p.L + 2.0 * t + p.LidLengthCorrection;
    const double Wl = p.W + 2.0 * t + p.LidWidthCorrection;
    // A lock count below one (a damaged file) is read as one lock per end.
    const double nl = std::max(1, p.LidLocksW);
    const double pitch = Wl / nl;
    const double LLW = p.LidLLW;
    const double tt = 2.0 * t + te;
    const double wi = Wl + 2.0 * te;
    const double li = Ll + 2.0 * tt;
    const double xc = li / 2.0 + p.H2 + te - ot;
    const double xk = xc + t + 2.0 * te;
    const double xo = xk + p.H2 - ot;
    const double yo = wi / 2.0 + p.H2 - ot;
    const double yt = (nl - 1.0) * pitch / 2.0 + LLW / 2.0;
    const double xtFull = xo + 1.5 * t;
    double xt = xtFull;
    bool cut = false;
    if (li / 2.0 - p.SC + Wl / 2.0 < xt) {
        xt = li / 2.0 - p.SC + Wl / 2.0;
        cut = 2.0 * t + xc > xt;
        if (li / 2.0 + p.H2 - 1.0 < xt && 2.0 * t + xc > xt) xt = li / 2.0 + p.H2 - 1.0;
    }

    // Lock positions, coordinate-bounded as the rows are laid out; capped and empty for a
    // pitch that does not advance.
    auto steps = [&](double from, double bound) {
        std::vector<double> ys;
        if (!(pitch > 0.0) || !AllFinite({from, bound, pitch})) return ys;
        for (double y = from; y < bound && ys.size() < static_cast<std::size_t>(kMaxLocks);
             y += pitch)
            ys.push_back(y);
        return ys;
    };
    const std::vector<double> locks = steps(-(nl - 1.0) * pitch / 2.0 - LLW / 2.0, yt);
    const std::vector<double> gaps =
        steps(-(nl - 1.0) * pitch / 2.0 + LLW / 2.0, (nl - 1.0) * pitch / 2.0 - LLW / 2.0);

    const TrayPen pen(d, false);
    const double hw = wi / 2.0 + t / 2.0;
    for (int i : {-1, 1}) {
        const TrayPen side = pen.Mirrored(i, 1);
        for (double y : locks) {
            side.Line(kKnife, li / 2.0, y, li / 2.0, y + LLW);
            side.Polyline(kKnife, {Ll / 2.0, y, Ll / 2.0, y + LLW, li / 2.0, y + LLW});
            side.Line(kKnife, Ll / 2.0, y, li / 2.0, y);
            side.Line(kKnife, xo, y, xo + 1.5 * t, y + t / 2.0);
            side.Polyline(
                kKnife, {xo, y + LLW, xo + 1.5 * t, y + LLW - t / 2.0, xo + 1.5 * t, y + t / 2.0});
        }
        for (double y : gaps) {
            side.Line(kCrease, li / 2.0, y, li / 2.0, y + pitch - LLW);
            side.Line(kKnife, xo, y, xo, y + pitch - LLW);
        }
        side.Line(kCrease, xc, -hw, xc, hw);
        side.Line(kCrease, xk, -Wl / 2.0, xk, Wl / 2.0);
        for (int j : {-1, 1}) {
            const TrayPen c = pen.Mirrored(i, j);
            c.Polyline(kKnife, {li / 2.0 - p.SC, wi / 2.0, li / 2.0, hw, xc, hw, xk, Wl / 2.0, xo,
                                Wl / 2.0});
            c.Line(kKnife, xo, Wl / 2.0, xo, yt);
            c.Line(kCrease, li / 2.0 - p.SC, wi / 2.0, li / 2.0 - p.SC, yo);
            c.Line(kCrease, li / 2.0, yt, li / 2.0, hw);
            if (cut)
                c.Line(kKnife, xt, yo, xt, hw);
            else
                c.Polyline(kKnife,
                           {xt, yo, xt, wi / 2.0 + 3.5 * t, xc, wi / 2.0 + 2.0 * t, xc, hw});
        }
    }
    for (int j : {-1, 1}) {
        const TrayPen row = pen.Mirrored(1, j);
        row.Line(kCrease, -(li / 2.0 - p.SC), wi / 2.0, li / 2.0 - p.SC, wi / 2.0);
        row.Edge(-xt, yo, xt, yo, true, ThumbRadius(p));
    }
    PieceCountText(d, p.W, p.PieceCount2);
    const Pen dim(d);
    dim.DimensionChainX(-0.3 * Wl, {-xo, -xk, -xc, -li / 2.0, li / 2.0, xc, xk, xo});
    dim.DimensionChainY(0.3 * Ll, {-yo, -wi / 2.0, wi / 2.0, yo});
    LidFinish(d, false);

    const Die d1 = DieOf(d, 1);
    const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
    PutTurnedAlongX(lid, d1, xt + d1.maxX);
    if (cut) {
        PutNest(lid.AltV2OffsetY, Wl / 2.0 + (t + wi) / 2.0);
        PutDie(lid.AltV2StepY, d1, std::max(2.0 * d1.maxY, Wl + wi + t));
    } else if (xt == xtFull) {
        PutNest(lid.AltV2OffsetY, 0.0);
        PutDie(lid.AltV2StepY, d1, 2.0 * d1.maxY);
    } else {
        PutNest(lid.AltV2OffsetY, Wl);
        PutDie(lid.AltV2StepY, d1, std::max(2.0 * d1.maxY, 2.0 * Wl));
    }
    n.OptimalSet = 1;
    PutDieResults(d, 1, t, 0);
}

}  // namespace

void RegisterTelescopeTrayStyles(StyleRegistry& r) {
    r.Add("FEFCO 0300", &Fefco0300);
    r.Add("FEFCO 0301", &Fefco0301);
    r.Add("FEFCO 0302", &Fefco0302);
    r.Add("FEFCO 0303", &Fefco0303);
    r.Add("FEFCO 0304 v1", &Fefco0304v1);
    r.Add("FEFCO 0304 v2", &Fefco0304v2);
    r.Add("FEFCO 0307", &Fefco0307);
    r.Add("FEFCO 0309", &Fefco0309);
    r.Add("FEFCO 0310", &Fefco0310);
    r.Add("FEFCO 0312", &Fefco0312);
    r.Add("FEFCO 0313", &Fefco0313);
    r.Add("FEFCO 0314", &Fefco0314);
}

}  // namespace models::fefco
