#pragma once
// What the double-walled FEFCO trays and folders share: the double wall's lock row, the turned
// pen, the ear tray and the results they write. The styles live by kind:
// DoubleWallOpenTrays.cpp (0330, 0331, 0422, 0423, 0425), DoubleWallLiddedTrays.cpp (0420,
// 0421, 0426) and DoubleWallFolders.cpp (0443, 0444, 0469).
#include <initializer_list>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco::doublewall {

// The four mirror images of a corner (x >= 0, y >= 0).
inline constexpr double kCorners[4][2] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

// A bottom lock row of a double wall, described along u (the row's direction) with v across it;
// alongY swaps the two so that one description serves rows on the sides and on the ends.
struct RowPen {
    const Pen& pen;
    bool alongY;
    void Line(int kind, double u1, double v1, double u2, double v2) const {
        if (alongY)
            pen.Line(kind, v1, u1, v2, u2);
        else
            pen.Line(kind, u1, v1, u2, v2);
    }
};

// Slots and tabs of a lock row on a double wall, creases and knives in its gaps.
void DrawDoubleWallRow(const RowPen& rp, const LockRowPlan& row, double len, double T, double vLow,
                       double vHigh, double vFold, double vEdge);
// Layer 0's die box, none while it is empty.
const doc::LayerExtents* DrawnBox(const doc::CVeltranoDoc& d);
// The results the three trays share: folded sizes, pitches, the stacked v1 and v2 along y.
void PutTrayResults(doc::CVeltranoDoc& d, doc::NestingData& nd, double T);

// A pen that can draw a description turned a quarter turn: (x, y) becomes (y, x) and an arc
// from a to b becomes the arc from 90 - b to 90 - a.
struct TurnPen {
    Pen pen;
    bool turned;
    TurnPen Mirrored(double fx, double fy) const {
        return turned ? TurnPen{pen.Mirrored(fy, fx), true} : TurnPen{pen.Mirrored(fx, fy), false};
    }
    void Line(int kind, double x1, double y1, double x2, double y2) const {
        if (turned)
            pen.Line(kind, y1, x1, y2, x2);
        else
            pen.Line(kind, x1, y1, x2, y2);
    }
    void Polyline(int kind, std::initializer_list<double> xy) const {
        const std::vector<double> v(xy);
        for (size_t i = 0; i + 3 < v.size(); i += 2) Line(kind, v[i], v[i + 1], v[i + 2], v[i + 3]);
    }
    void Arc(int kind, double cx, double cy, double r, double a, double b) const {
        if (turned)
            pen.Arc(kind, cy, cx, r, 90.0 - b, 90.0 - a);
        else
            pen.Arc(kind, cx, cy, r, a, b);
    }
};

// The tray with double long walls and single end walls with corner ears, origin at the centre
// of the bottom.
struct EarTray {
    double L = 0, W = 0, H = 0, T = 0, E = 0, OT = 0, SC = 0;
    double Le = 0, We = 0, Y1 = 0, Y2 = 0, Y3 = 0, XS = 0, YT = 0, YT0 = 0;
    bool shortEar = false;
    bool Limited() const { return YT != YT0; }
};

EarTray MakeEarTray(double L, double W, double H, double T, double E, double OT, double SC);
// The tray's die lines; thumb > 0: a half-circle thumb cut of that radius in the end walls.
void DrawEarTray(const TurnPen& pen, const EarTray& t, const LockRowPlan& row, double len,
                 double thumb);
// The v2 shift and step of ear trays nested end to end along the tray's length.
void PutEarShift(double& offset, double& step, const EarTray& t, const Die& die, double dieMax);
// The nesting values of an ear tray turned a quarter turn on its layer.
void PutTurnedEarTrayNesting(doc::CVeltranoDoc& d, int layerCode, const EarTray& t);

void RegisterDoubleWallOpenTrayStyles(StyleRegistry& r);    // DoubleWallOpenTrays.cpp
void RegisterDoubleWallLiddedTrayStyles(StyleRegistry& r);  // DoubleWallLiddedTrays.cpp
void RegisterDoubleWallFolderStyles(StyleRegistry& r);      // DoubleWallFolders.cpp

}  // namespace models::fefco::doublewall
