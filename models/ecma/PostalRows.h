#pragma once
// The postal-lock tab and slot rows of the hinged-lid trays, the corner-glued boxes and the
// hexagonal carton: n locks of length Ll centred in n equal parts of a stretch centred on x = 0.
#include "models/ecma/Styles.h"

namespace models::ecma {

// Where the rows' elements go: straight onto a pen, or turned first (the hexagon's sides).
class RowSink {
  public:
    virtual ~RowSink() = default;
    virtual void Line(int kind, double x1, double y1, double x2, double y2) const = 0;
    virtual void Arc(int kind, double cx, double cy, double r, double start, double end) const = 0;
};

class PenSink : public RowSink {
  public:
    explicit PenSink(const Pen& pen) : m_pen(pen) {}
    void Line(int kind, double x1, double y1, double x2, double y2) const override {
        m_pen.Line(kind, x1, y1, x2, y2);
    }
    void Arc(int kind, double cx, double cy, double r, double start, double end) const override {
        m_pen.Arc(kind, cx, cy, r, start, end);
    }

  private:
    const Pen& m_pen;
};

struct PostalRow {
    double T = 0.0, SL = 0.0, TFH = 0.0;
    int n = 0;
    double Ll = 0.0;  // lock length
    double P = 0.0;   // pitch
    double K = 0.0;   // half spread
    double x0 = 0.0;  // left end of the first lock
    double Rc = 0.0;  // tab corner radius, TFH + 1
    double Ht = 0.0;  // how far a tab stands out beyond its edge
    double InL = 0.0, AL = 0.0;
    bool slots = false;  // a count of 1 or more and a pitch above 0
    bool tabs = false;   // slots, and a tab corner with an angle (a tuck flap high enough)

    // Over a stretch S (L - 2 SL) with n locks of length Ll.
    static PostalRow Over(double T, double SL, double TFH, int n, double Ll, double S);
    // The right end of the last lock, K + Ll/2.
    double End() const { return K + Ll / 2.0; }
};

// The tab row on an edge at level F from x = from to x = to, the locks centred on c, the tabs
// standing out towards u (+1 or -1). Without usable tabs the edge is one plain knife.
void TabRow(const RowSink& out, const PostalRow& r, double F, double u, double from, double to,
            double c = 0.0);
// The tab row raised by 3T above its edge at F (tabs standing out towards +y): the edge pieces
// stay at F, the tabs stand on a base at F + 3T.
void RaisedTabRow(const RowSink& out, const PostalRow& r, double F, double from, double to,
                  double c = 0.0);
// The slot row in a crease at level S from x = from to x = to, the locks centred on c, the
// slots opening towards u. Without a usable series the crease is whole.
void SlotRow(const RowSink& out, const PostalRow& r, double S, double u, double from, double to,
             double c = 0.0);

// ---------------------------------------------------------------------------------------------
// The slotted tuck creases of the tuck-end, snap-lock and crash-lock styles, over a LockSeries.

// One trapezoid slot of length len starting at s in the crease y: knives along the crease from
// 2T outside either end, slanting over 4T to the inner edge at yIn, which lies SL inside both
// ends.
void LockSlot(const RowSink& out, double s, double len, double y, double yIn, double SL, double T);
// The crease y from `from` to `to` broken by the series' slots (centred on xm): the two end
// pieces of the crease, the slots, then the pieces between them.
void SlottedCrease(const RowSink& out, const LockSeries& locks, double xm, double y, double yIn,
                   double from, double to, double SL, double T);
// The same crease drawn from left to right: each piece of it before the slot that ends it.
void SlottedCreaseLeftToRight(const RowSink& out, const LockSeries& locks, double xm, double y,
                              double yIn, double from, double to, double SL, double T);

}  // namespace models::ecma
