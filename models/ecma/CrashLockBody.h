#pragma once
// The constructions the crash-lock styles share (CrashLock.cpp and CrashLockTops.cpp): the body,
// the automatic bottom, the lid shapes, the postal locks and the common results.
#include "models/ecma/CartonParts.h"
#include "models/ecma/Styles.h"

namespace doc {
class CVeltranoDoc;
}

namespace models::ecma::crash {

inline constexpr double kSqrt2 = 1.4142135623730951;

// The shared body: glue flap 0..GF, panels L, W, L and a last W panel narrowed by T; the body
// from the lower crease Y0 (hinge of the crash-lock flaps) to the upper crease Y1.
struct Body {
    double GF, L, W, H, T;
    double X1, X2, X3, X4;
    double Y0, Y1;
    double bevel;  // glue-flap bevel GF x tan 15
    double d;      // slot inset
    double e;      // slot run
    double g;      // shoulder SL + 1
    double f;      // dust-flap run
    double h;      // depth of the L-panel bottom flaps
    double b;      // back-edge run
    double m;      // middle-flap run
    double O, DLCB;
};

// widthRule: narrow cartons (W up to 10) take the small slot inset whatever the board.
Body MakeBody(doc::CVeltranoDoc& doc, bool widthRule);

// Lower body crease in four pieces. Pattern A stops the L panels' pieces T short of their right
// crease; pattern B starts the W panel 2 and the L panel 3 T after their left crease instead.
void DrawLowerCrease(const Pen& pen, const Body& k, bool patternB = false);
void DrawFoldLines(const Pen& pen, const Body& k);
void DrawVerticalCreases(const Pen& pen, const Body& k);
void DrawStandardGlueFlap(const Pen& pen, const Body& k);
void DrawCrashLockBottom(const Pen& pen, const Body& k);
void DrawBottomGlueMarks(doc::CVeltranoDoc& doc, const Body& k);
void DrawGlueFlapMark(doc::CVeltranoDoc& doc, const Body& k);
void DrawWidthChain(const Pen& pen, const Body& k);

// The results every crash-lock style writes after its overall dimensions.
void WriteCommonResults(doc::CVeltranoDoc& doc, int style, const Body& k);
// FlatWidthBottom raised to the depth of the bottom below Y0 when that is larger.
void RaiseFlatWidthToBottom(doc::CVeltranoDoc& doc, const Body& k);
// PairNextDY2 of the styles whose square cartons nest closer.
void WriteSquareNextDY2(doc::CVeltranoDoc& doc, const Body& k);

// ---------------------------------------------------------------------------------------------
// Postal locks and the lid's lock edge.

// The tongue geometry: shoulders of radius TFH + 1, the tongue u above its base line.
struct Tongue {
    double R, u, k, a;
    bool drawable;  // the shoulders have an angle: a flap of at least 1.25 + T/2
    bool Drawable() const { return drawable; }
};
Tongue MakeTongue(double TFH, double T);

// The lock a lid actually draws. Values outside 0..2 read as 0 (no lock). The postal lock (1)
// needs a usable series, locks longer than their two slits SL in from the ends, and tongues
// whose shoulders have an angle; without them, and where the style has no postal lock
// (postalAllowed false), the plain edge is drawn.
int ResolveLock(int stored, const LockSeries& locks, double TFH, double T, double SL,
                bool postalAllowed = true);

// Trapezoid slots on a tuck crease or flap hinge at y between creases from `from` to `to`; the
// slots open towards +y (the pen's mirror turns them round).
void DrawLockSlots(const Pen& pen, double y, double xm, double from, double to,
                   const LockSeries& locks, double SL, double T);

// The receiving edge at y from xl to xr (xl < xr) by lock: 0 a plain knife, 2 a thumb cut of
// radius TC centred on xm (into the panel), 1 the locks' tongues centred on xm, reaching TFH down
// into the panel. The lock must come from ResolveLock.
void DrawLockedEdge(const Pen& pen, double y, double xl, double xr, double xm, int lock, double TC,
                    double SL, double TFH, const LockSeries& locks, double T);

// The slit lid's tuck flap between the lid's sides xa and xb: shoulders of radius TFH + 1 from
// (xa + T, yBase) and (xb - T, yBase) up to the top edge at Ytop. Too low a flap for rounded
// shoulders gets square corners on the same points.
void DrawSlitTuckFlap(const Pen& pen, double xa, double xb, double yBase, double Ytop, double TFH,
                      double T);
// The cosmetics lid's tuck flap: shoulders of radius TFH from (xa, ys) and (xb, ys); square
// corners when the shoulders have no angle.
void DrawCosmeticTuckFlap(const Pen& pen, double xa, double xb, double ys, double Ytop, double TFH,
                          double T);

// A slit lid's slit: knife from (x, yw) across to (xs, yw), then down to (xs, yEnd).
void DrawSlit(const Pen& pen, double x, double xs, double yw, double yEnd);

// The top of a lid side at x: the slit level, or the dust flaps' edge when that is higher and no
// slot opens between them.
double LidSideTop(double slitLevel, double YD, bool slot);

// A dust flap on the top crease Y1 beside a lid side at lidX, its outer side at outX rising
// g - d straight, stepping d inwards at 45 degrees and running at 15 degrees to YD; sigma is the
// direction from the outer side towards the lid (+1 or -1). With the slot the flap opens from
// the lid side by a 45-degree corner of size d; without it the flap's top starts on the lid side
// at YD, and on a free edge (freeEdge) the edge rises from Y1 to YD first.
void DrawDustFlap(const Pen& pen, const Body& k, double lidX, double outX, double sigma, bool slot,
                  bool freeEdge, double YD);

// A carrier handle on a flap from x = s + q to s + q + L2, rising from the handle crease YH to
// YHt with corners of radius rc and a hand hole of radius 10.
void DrawCarrierHandle(const Pen& pen, double s, double q, double L2, double YH, double YHt,
                       double rc);

// Corner radius of the carrier handles.
double CarrierCornerRadius(double W2);
// Width of the carrier's lid slot.
double CarrierSlotWidth(double T);

// A rectangle of four knives, drawn bottom, top, left side, right side.
void DrawKnifeRectangle(const Pen& pen, double x1, double y1, double x2, double y2);

// Corner radii of the display styles, each cut to its whole part: the header's (10, lowered for
// a low H or a narrow lid), the tab's (10, lowered for a short W2 or a narrow L2) and the window's
// (W1/2, lowered for a low H or a narrow front panel of width windowPanel).
struct DisplayRadii {
    double rr, rw, rv;
};
DisplayRadii MakeDisplayRadii(double H, double W, double T, double W1, double L2, double W2,
                              double windowPanel);

LockSeries LidLocks(doc::CVeltranoDoc& doc, const Body& k);

// The second source file of the family.
void RegisterCrashLockTopStyles(StyleRegistry& r);  // CrashLockTops.cpp: 56 to 66

}  // namespace models::ecma::crash
