#pragma once
// The pieces the shelf stands share: the side panels, the back panel, the base tray, the shelf
// and the fillings, drawn from one set of derived sizes.
#include <vector>

#include "models/corrugated/Samples.h"

namespace models::corrugated::stand {

// A pen placed at a centre and mirrored: every x drawn as cx + sx X, every y as cy + sy Y.
struct Place {
    const Pen* pen;
    double cx = 0, cy = 0, sx = 1, sy = 1;
    void Line(int kind, double x1, double y1, double x2, double y2) const;
    void Circle(double x, double y, double r) const;
    Place Mirrored(double fx, double fy) const { return {pen, cx, cy, sx * fx, sy * fy}; }
};

// The base tray's sizes: the stands derive them from the shelf, the tower from its own board.
struct TraySizes {
    double t = 0, xh = 0, xi = 0, yf = 0, yg = 0, yh = 0, yi = 0, yj = 0, yk = 0, xj = 0, xk = 0;
    bool narrow = false;  // the front edge carries the long flap
};
// The base tray centred on the place, with its direction symbol.
void BaseTray(doc::CVeltranoDoc& d, const Place& c, const TraySizes& s);

struct Sizes {
    double t, L, W, H, A, B, C, D, E, F;
    int nA;
    double s, P, w0, ls, yo, xa, xb, ya, yb, yc, yd, q, xe, ye, u1, u2, u3, g, xf, xg, xh, xi, Xb;
    bool narrow;
    TraySizes tray;
    double X1, Y1, X2, Y2;
    std::vector<double> ys;  // the lower edges of the shelf slots
    double backSymbolY;      // the back panel's direction symbol
    double fillingSymbolY;   // a side filling's symbol above its lower edge
    // loose: every shelf level loose on a plinth (Stand_02) rather than under a top tray.
    Sizes(const FluteInputs& in, bool loose);
};

void SidePanels(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z);
void BackPanel(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z);
// Layer 1: the loose shelf with its label and piece text.
void Shelf(doc::CVeltranoDoc& d, const Sizes& z, double pieces);
// The two side fillings of layer 6 with their labels.
void SideFillings(doc::CVeltranoDoc& d, const Pen& pen, const Sizes& z);
// Layer 7: the shelf filling with its label and text.
void ShelfFilling(doc::CVeltranoDoc& d, const Sizes& z, double pieces);
// A centred note of height 10 with its box computed.
void Note(doc::CVeltranoDoc& d, double x, double y, const std::string& text);
// "5,00mm cardboard": the filling board's thickness with a decimal comma.
std::string Cardboard(double E);

}  // namespace models::corrugated::stand
