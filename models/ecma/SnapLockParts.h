#pragma once
// The construction the snap-lock styles share (SnapLock.cpp and SnapLockTops.cpp): the body and
// the snap-lock bottom, and the tuck-end elements their tops are built from.
#include "models/ecma/Styles.h"

namespace doc {
class CVeltranoDoc;
}

namespace models::ecma::snaplock {

// The body and the bottom shared by every snap-lock style. Panels L, W, L, W - T follow the glue
// flap; the body runs from the bottom crease yB up to yT.
struct SnapBody {
    double GF, L, W, H, T, O;
    double x1, x2, x3, x4, xE;
    double yB, yT;
    double g;   // glue-flap taper GF x tan 15
    double D;   // depth of the tongue and of the recessed flap's ears
    double m;   // neck inset of the tongue and recess, hook height of the hook flaps
    double E;   // depth of the hook flaps
    double yK;  // edge level of the hook flaps
    double a;   // offset of the recessed flap's 15-degree edges
    double k;   // offset of the hooks' 15-degree edges
    double r;   // corner radius of the tongue
    double c2;  // middle of the first W panel
};

SnapBody MakeSnapBody(doc::CVeltranoDoc& d);

void DrawBottomCreases(const Pen& pen, const SnapBody& b);
void DrawVerticalCreases(const Pen& pen, const SnapBody& b);
// The glue flap's lower bevel and its free edge up to yTop.
void DrawGlueFlapLower(const Pen& pen, const SnapBody& b, double yTop);
void DrawGlueFlap(const Pen& pen, const SnapBody& b);
// The free edge of the last panel from yTop down to the bottom crease, continued along the last
// hook flap.
void DrawFreeEdge(const Pen& pen, const SnapBody& b, double yTop);
// The four bottom flaps; the last hook flap's straight side is the free edge's continuation.
void DrawBottomFlaps(const Pen& pen, const SnapBody& b);
// The panel row every snap-lock style dimensions first.
void DrawPanelRow(const Pen& pen, const SnapBody& b);
// The results every snap-lock style writes the same way, after the overall dimensions.
void WriteSnapLockResults(doc::CVeltranoDoc& d, int style, const SnapBody& b);
// The second pair's step below when it is replaced for flaps reaching past the panels.
double SecondPairStep(const SnapBody& b, const DieBox& die);

// ---------------------------------------------------------------------------------------------
// Tuck-end tops

// The quantities of a tuck top: the closure, its lock tabs and the dust flaps.
struct Top {
    double T, W, SC, DH, SL, TFH, TC;
    int lockType;  // 0, 1 or 2; any other stored value reads as 0
    bool dustSlot;
    double yT, yS, yD;
    double m1, m3, m4;
    double rT;           // radius of the tuck flap's and the lock tabs' corners
    RoundedCorner flap;  // the tuck flap's corner, rising TFH - T - 0.5
    double hL;           // lock tab height base
    RoundedCorner tab;   // the lock tab's corner, rising hL - T - 0.5
    double d;            // dust flap corner
    double e;            // dust flap slot taper
    double tan15;        // tan 15 degrees of the dust flaps' taper
};

Top MakeTop(doc::CVeltranoDoc& d, const SnapBody& b);

// The postal lock of a top: the series over a panel of length P and whether it is drawn. It is
// drawn for lock type 1 with a usable series of locks longer than their two slits and tabs
// whose corners can be cut; otherwise the closure has its plain crease and its receiving panel
// a plain edge.
struct TopLock {
    LockSeries series;
    bool on = false;
};
TopLock LockOf(const Top& t, int n, double lk, double P);
// How far the lock tabs stand out of the receiving edge.
double TabRise(const Top& t);

// The tuck crease at yK from `from` to `to`, or with the lock the slits in it around xm.
void TuckCrease(const Pen& pen, const Top& t, double from, double to, double yK, double xm,
                const TopLock* lock);
// One slit corner of a closure: from the side at xSide along yR to xInner, then down to
// yK - 2T.
void SlitCorner(const Pen& pen, const Top& t, double xSide, double xInner, double yR, double yK);
// The rounded tuck flap of a closure on xa..xb whose slit corners lie at yR and whose edge lies
// at yE; square corners where the round ones have no angle.
void TuckFlap(const Pen& pen, const Top& t, double xa, double xb, double yR, double yE);
// The free edge at ye from xl to xr of the panel below it that a closure shuts against: plain,
// the thumb cut or the lock tabs (lock type 1 with the lock drawn; a plain edge otherwise).
void ReceivingEdge(const Pen& pen, const Top& t, double ye, double xl, double xr, double xm,
                   const TopLock* lock);
// A dust flap hinged on the body's top edge, slot side xa, taper side xb; the straight part of
// its taper side belongs to the neighbouring edge (TaperSide).
void DustFlap(const Pen& pen, const Top& t, double xa, double xb);
// The straight part of a dust flap's taper side at x, from yT up to the flap's chamfer.
void TaperSide(const Pen& pen, const Top& t, double x);
// How high a closure's side cut beside a dust flap runs: to the closure's corner y, or to the
// dust flap's edge when the flap has no slot and its edge lies higher.
double SideCutTop(const Top& t, double y);

// A line or arc on the document's current layer, dropped when a value is not finite.
int CurrentLine(doc::CVeltranoDoc& d, int kind, double x1, double y1, double x2, double y2);
int CurrentArc(doc::CVeltranoDoc& d, int kind, double cx, double cy, double r, double a1,
               double a2);

// The styles of SnapLockTops.cpp (41 to 47).
void RegisterSnapLockTopStyles(StyleRegistry& r);

}  // namespace models::ecma::snaplock
