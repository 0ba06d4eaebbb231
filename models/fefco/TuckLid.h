#pragma once
// The closing details of the tuck-lid boxes: a lid panel with a tuck flap, dust flaps with a
// slanted end, and the closing edge that receives the tuck flap, with the postal lock's tabs,
// slots and dust-flap notches or a thumb cut. Every detail draws one flap row in positive
// heights measured from that row's body edge y0; a pen mirrored in y draws the lower row.
#include "models/fefco/Slotted.h"

namespace doc {
struct ModelParams;
}

namespace models::fefco::tuck {

enum Closing { kNoLock = 0, kPostalLock = 1, kThumbCut = 2 };

// A closing value the dialog never offers (a damaged file) is read as "No lock".
int NormalClosing(int closing);

// The lock pair of one row and the span the locks are spread over.
struct Locks {
    double n = 0.0;    // count
    double len = 0.0;  // length of one lock
    double S = 0.0;    // span
};

// The heights and sizes every closing detail of one row reads.
struct TuckRow {
    double T = 0.0;    // Thickness
    double E = 0.0;    // EffectiveThickness
    double y0 = 0.0;   // body edge (flap crease of the body panels)
    double SC = 0.0;   // the lid hinge lies SC beyond the body edge
    double TFH = 0.0;  // tuck flap height; the lock tabs stand TFH beyond the edge
    double TC = 0.0;   // thumb cut radius, radius of the lock slots' bite
    double DH = 0.0;   // dust flap depth
    double R = 0.0;    // TuckCornerRadius
    double lidTipY = 0.0;
    double dustTipY = 0.0;
    double dustSlant = 0.0;
    int closing = kNoLock;  // normalised
    Locks locks;

    double HingeY() const { return y0 + SC; }
    double TuckHingeY() const { return lidTipY - TFH; }
};

// R = 5 for tuck flaps lower than 20, 10 otherwise.
double TuckCornerRadius(double TFH);

// The row with its body edge at y0 and the lid depth from the lid hinge to the tuck hinge:
// LidTipY = y0 + SC + lidDepth + TFH, DustTipY = y0 + DH,
// DustSlant = (DH - 5T) x kTan15Rounded8 + T + E.
TuckRow MakeTuckRow(const doc::ModelParams& p, double y0, double lidDepth, int closing,
                    const Locks& locks);

// The postal lock's LockRow centred at c; empty for the other closings and for counts below 1
// or spans of 0 or less (plain edges are drawn then).
LockRowPlan PostalRow(const TuckRow& r, double c);
// LockOffset e: from the closing panel's creases to its nearest lock.
double LockOffset(const TuckRow& r, double closingWidth);

// LockSlot for a lock from a to a + len on the tuck hinge.
void DrawLockSlot(const Pen& pen, const TuckRow& r, double a, double len);
// TuckHinge from x1 to x2, split around the lock slots centred at K for a postal lock.
void DrawTuckHinge(const Pen& pen, const TuckRow& r, double x1, double x2, double K);
// TuckLid between the lid panel's creases xa and xb with LidHinge and TuckHinge (slots at K).
void DrawTuckLid(const Pen& pen, const TuckRow& r, double xa, double xb, double K);
// A tuck lid on the last panel whose far side is the free end xEnd: left side at xa, right
// corner arc on the free end, hinges to xEnd; the free end's knife is the caller's.
void DrawEndTuckLid(const Pen& pen, const TuckRow& r, double xa, double xEnd, double K);

// A dust-flap notch at x = X for a postal lock whose closing panel is closingWidth wide and
// centred at closingMiddle; off when the row has no lock or DH <= e.
struct Notch {
    bool on = false;
    double X = 0.0;
    double e = 0.0;
};
Notch MakeNotch(const TuckRow& r, double X, double closingWidth, double closingMiddle);

// SlantedDustFlap: straight end at xs, slanted end at the fold line xf, hinge crease from
// xOther to the slant's foot; notched when the notch is on.
void DrawSlantedDustFlap(const Pen& pen, const TuckRow& r, double xs, double xf, double xOther,
                         const Notch& notch = {});
// LockTab for a lock from a to a + len on the body edge.
void DrawLockTab(const Pen& pen, const TuckRow& r, double a, double len);
// ClosingEdge from xl to xr centred at M: plain knife, thumb cut, or the postal lock's tabs.
void DrawClosingEdge(const Pen& pen, const TuckRow& r, double xl, double xr, double M);

// The glue flap's slanted end run on to x = GF + T/2 from (0, yEdge - t), and the knife side
// edge of a dust flap on P1 that starts there.
void DrawGlueFlapRunOn(const Pen& pen, double GF, double t, double T, double yEdge);
void DrawFirstPanelDustSide(const Pen& pen, const TuckRow& r, double GF);

}  // namespace models::fefco::tuck
