#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/Slotted.h"
#include "models/fefco/Styles.h"

namespace models::fefco {

namespace {

double Thick(const doc::ModelParams& p) {
    return static_cast<double>(p.Thickness);
}
double Eff(const doc::ModelParams& p) {
    return static_cast<double>(p.EffectiveThickness);
}
double Ot(const doc::ModelParams& p) {
    return static_cast<double>(p.OT);
}

// Knife rectangle between two corners.
void KnifeRectangle(const Pen& pen, double x0, double y0, double x1, double y1) {
    pen.Line(kKnife, x0, y0, x1, y0);
    pen.Line(kKnife, x0, y1, x1, y1);
    pen.Line(kKnife, x0, y0, x0, y1);
    pen.Line(kKnife, x1, y0, x1, y1);
}

// Results of a blank centred on the origin that is laid out by turning every other copy: the
// centred pads and wraps.
void WriteCentredResults(doc::CVeltranoDoc& d, double foldedLength, double foldedWidth) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutTurnedInColumn(doc::NestingOf(d, doc::layer::Bottom), DieOf(d, 0));
    n.GapMode = 0;
    Put(p.FoldedLength, foldedLength);
    Put(p.FoldedWidth, foldedWidth);
    Put(p.FoldedThickness, Thick(p));
    p.GluingPoints = 0;
}

// Results of a flat strip or folder from the origin, laid out in plain rows (optimal set 2).
void WriteStripResults(doc::CVeltranoDoc& d, double offsetX, double offsetY) {
    doc::NestingData n(d);
    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutNest(n.AltV1OffsetX, offsetX);
    PutNest(n.AltV1StepX, 0.0);
    PutNest(n.AltV1OffsetY, offsetY);
    PutNest(n.AltV1StepY, 0.0);
    PutNest(n.AltV2OffsetX, offsetX);
    PutNest(n.AltV2StepX, 0.0);
    PutNest(n.AltV2OffsetY, offsetY);
    PutNest(n.AltV2StepY, 0.0);
    n.AlternateAlongY = 1;
    n.GapMode = 0;
    n.OptimalSet = 2;
}

// --- pads -------------------------------------------------------------------------------------

void DrawPad(doc::CVeltranoDoc& d, double A, double B) {
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    KnifeRectangle(pen, -A / 2.0, -B / 2.0, A / 2.0, B / 2.0);
    d.AddOverallDimensions();
    WriteCentredResults(d, A, B);
}

void Fefco0901(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawPad(d, p.L, p.W);
}
void Fefco0902(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawPad(d, p.W, p.H);
}
void Fefco0903(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawPad(d, p.L, p.H);
}

// --- four-panel sleeves -------------------------------------------------------------------------

// Panels A, B, A, B of height D; with a glue flap the first panel starts at its crease.
void DrawFourPanelSleeve(doc::CVeltranoDoc& d, double A, double B, double D, bool glueFlap) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    d.m_nCurrentLayer = 0;
    const double E = Eff(p), T = Thick(p);
    const double x1 = glueFlap ? p.GF + A + 2.0 * E : A + E;
    const double x2 = x1 + B + 2.0 * E;
    const double x3 = x2 + A + 2.0 * E;
    const double x4 = x3 + B + E;

    const Pen pen(d);
    KnifeRectangle(pen, 0.0, 0.0, x4, D);
    std::vector<double> chain{0.0};
    if (glueFlap) {
        pen.Line(kCrease, p.GF, 0.0, p.GF, D);
        chain.push_back(p.GF);
    }
    for (double x : {x1, x2, x3}) pen.Line(kCrease, x, 0.0, x, D);
    chain.insert(chain.end(), {x1, x2, x3, x4});
    pen.DimensionChainX(D / 5.0, chain);
    d.AddOverallDimensions();
    DirectionSymbol(d, (x2 + x3) / 2.0, D / 2.0, false);

    PutNest(n.PitchX, DiePitchX(d, 0));
    PutNest(n.PitchY, DiePitchY(d, 0));
    PutTurnedOverStrip(doc::NestingOf(d, doc::layer::Bottom), DieOf(d, 0));
    n.GapMode = 0;
    n.OptimalSet = 1;
    Put(p.FoldedLength, x3 - x1 + 2.0 * Ot(p));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, (glueFlap ? 3.0 : 2.0) * T);
    p.GluingPoints = glueFlap ? 1 : 0;
}

void Fefco0904(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFourPanelSleeve(d, p.L, p.W, p.H, false);
}
void Fefco0904v2(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFourPanelSleeve(d, p.L, p.W, p.H, true);
}
void Fefco0905(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFourPanelSleeve(d, p.L, p.H, p.W, false);
}
void Fefco0905v2(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFourPanelSleeve(d, p.L, p.H, p.W, true);
}
void Fefco0906(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFourPanelSleeve(d, p.W, p.H, p.L, false);
}
void Fefco0906v2(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFourPanelSleeve(d, p.W, p.H, p.L, true);
}

// --- symmetric wraps ----------------------------------------------------------------------------

// Five panels symmetric about x = 0: a centre panel A + 2E wide, a B panel each side and an end
// panel A/2 + E wide at each end; the band runs from -D/2 to D/2.
void DrawFivePanelWrap(doc::CVeltranoDoc& d, double A, double B, double D) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double E = Eff(p);
    const double c = D / 2.0;
    const double xa = A / 2.0 + E;
    const double xb = xa + B + 2.0 * E;
    const double xc = 2.0 * xa + B + 2.0 * E;

    const Pen pen(d);
    for (double x : {-xb, -xa, xa, xb}) pen.Line(kCrease, x, -c, x, c);
    KnifeRectangle(pen, -xc, -c, xc, c);
    pen.DimensionChainX(-0.6 * c, {-xc, -xb, -xa, xa, xb, xc});
    pen.Dimension(0.6 * xa, -c, 0.6 * xa, c);
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, false);
    WriteCentredResults(d, DieWidth(d, 0), DieHeight(d, 0));
}

void Fefco0907(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFivePanelWrap(d, p.L, p.H, p.W);
}
void Fefco0908(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFivePanelWrap(d, p.L, p.W, p.H);
}
void Fefco0909(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFivePanelWrap(d, p.H, p.L, p.W);
}
void Fefco0910(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    DrawFivePanelWrap(d, p.W, p.H, p.L);
}

// "FEFCO 0913": the five-panel wrap with a creased flap along the top and bottom edges, TFH deep.
void Fefco0913(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double xa = (p.L + p.FlapAllowance) / 2.0;
    const double xb = xa + p.W + p.FlapAllowance;
    const double xc = xb + xa;
    const double c = p.H / 2.0;
    const double yt = c - p.TFH;  // negative when the flaps are deeper than half the height

    const Pen base(d);
    for (double s : {1.0, -1.0}) {
        // Drawn for the lower row; the mirrored pen makes the upper one.
        const Pen row = base.Mirrored(1.0, s);
        row.Line(kCrease, -xa, -yt, xa, -yt);
        row.Line(kCrease, -xa, -yt, -xb, -yt);
        row.Line(kCrease, -xb, -yt, -xc, -yt);
        row.Line(kCrease, xa, -yt, xb, -yt);
        row.Line(kCrease, xb, -yt, xc, -yt);
        row.Line(kKnife, -xc, -c, xc, -c);
    }
    base.Line(kCrease, -xa, -c, -xa, c);
    base.Line(kCrease, -xb, -c, -xb, c);
    base.Line(kKnife, -xc, -c, -xc, c);
    base.Line(kCrease, xa, -c, xa, c);
    base.Line(kCrease, xb, -c, xb, c);
    base.Line(kKnife, xc, -c, xc, c);
    base.DimensionChainX(-0.6 * yt, {-xc, -xb, -xa, xa, xb, xc});
    base.DimensionChainY(0.6 * xa, {-c, -yt, yt, c});
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, true);
    WriteCentredResults(d, DieWidth(d, 0), DieHeight(d, 0));
}

// "FEFCO 0914": an asymmetric wrap, H + E wide at the left end and H + E + T at the right.
void Fefco0914(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double E = Eff(p), T = Thick(p);
    const double s = (2.0 * p.W + 3.0 * p.H + 8.0 * E + 2.0 * T) / 2.0;
    const double x1 = p.H - s + E;
    const double x2 = x1 + p.W + 2.0 * E;
    const double x3 = x2 + p.H + 2.0 * E;
    const double x4 = x3 + p.W + 2.0 * E + T;
    const double c = p.L / 2.0;

    const Pen pen(d);
    for (double x : {x1, x2, x3, x4}) pen.Line(kCrease, x, -c, x, c);
    KnifeRectangle(pen, -s, -c, s, c);
    pen.DimensionChainX(-0.6 * c, {-s, x1, x2, x3, x4, s});
    pen.Dimension(x4 - 0.2 * p.W, -c, x4 - 0.2 * p.W, c);
    d.AddOverallDimensions();
    DirectionSymbol(d, (x2 + x3) / 2.0, 0.0, false);
    WriteCentredResults(d, DieWidth(d, 0), DieHeight(d, 0));
}

// --- slotted partition strips -------------------------------------------------------------------

// The most slots one strip gets; a larger cell count from a damaged file would only stall the
// program drawing slots nobody can cut.
constexpr int kMaxSlots = 10000;

// Height of a piece-count note: ceil(H/5), at most 10.
double NoteHeight(double H) {
    return std::min(std::ceil(H / 5.0), 10.0);
}

void PieceNote(doc::CVeltranoDoc& d, double x, double H, const std::string& text) {
    const double hp = NoteHeight(H);
    const double y = 0.75 * H - hp / 2.0;
    if (!AllFinite({x, y, hp})) return;
    d.AddText(kDescription, x, y, 0.0, hp, 0, 1, text);
}

// A slot of width s at x = c from the bottom edge to mid-height, with a mouth t deep.
void Slot(const Pen& pen, double c, double s, double t, double H) {
    const double l = c - s / 2.0, r = c + s / 2.0, top = H / 2.0 - s / 2.0;
    pen.Line(kKnife, l - t, 0.0, l, t);
    pen.Line(kKnife, r, t, r + t, 0.0);
    pen.Line(kKnife, l, t, l, top);
    pen.Line(kKnife, r, t, r, top);
    pen.Arc(kKnife, c, top, s / 2.0, 0.0, 180.0);
}

// "FEFCO 0930": one diagonal partition with a slot at its middle; two are needed.
void Fefco0930(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = Thick(p), L = p.L, W = p.W, H = p.H, Pi = d.m_dPi;
    const double phi = L >= W ? std::atan(W / L) : std::atan(L / W);
    const double psi = 2.0 * (Pi / 2.0 - phi - Pi / 4.0);
    const double a = T / std::cos(psi);
    const double b = std::sqrt(std::max(0.0, a * a - T * T));
    double s = a + b;
    if (!(s >= 3.0)) s = 3.0;  // also for a ratio that cannot be computed (L = W = 0)
    double t = std::ceil(1.5 * T);
    if (L / 6.0 < t) t = L / 6.0;
    if (W / 6.0 < t) t = W / 6.0;
    if (H / 4.0 < t) t = H / 4.0;
    const double D = std::sqrt(L * L + W * W);
    const double m = D / 2.0;

    const Pen pen(d);
    pen.Line(kKnife, 0.0, H, D, H);
    pen.Line(kKnife, 0.0, H, 0.0, 0.0);
    pen.Line(kKnife, D, H, D, 0.0);
    pen.Line(kKnife, 0.0, 0.0, m - s / 2.0 - t, 0.0);
    pen.Line(kKnife, m + s / 2.0 + t, 0.0, D, 0.0);
    Slot(pen, m, s, t, H);
    pen.DimensionChainX(H / 5.0, {0.0, m - s / 2.0, m + s / 2.0, D});
    PieceNote(d, m, H, "2 pcs.");
    d.RecalcBottomExtents();
    BottomOverallDimensions(d);

    WriteStripResults(d, D, 2.0 * H);
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, T);
    p.GluingPoints = 0;
}

// One strip of the slotted grid on the current layer: `cells` cells of `cell` between two end
// cells of `endCell`, a slot at each inner cell boundary; corners cut by tc (0: square).
// Returns the strip's length.
double DrawGridStrip(doc::CVeltranoDoc& d, double cell, double endCell, int cells, double H,
                     double T, double s, double t, double tc, const std::string& note) {
    const double Sx = (cells - 2.0) * cell + 2.0 * endCell + (cells - 1.0) * T;
    const int slots = cells < 2 ? 0 : std::min(cells - 1, kMaxSlots);
    std::vector<double> cs;
    cs.reserve(static_cast<size_t>(slots));
    for (int k = 0; k < slots; ++k) cs.push_back(T / 2.0 + endCell + k * (T + cell));

    const Pen pen(d);
    const double left = tc, right = Sx - tc;
    pen.Line(kKnife, tc, H, Sx - tc, H);
    pen.Line(kKnife, 0.0, H - tc, 0.0, tc);
    if (tc != 0.0) {
        pen.Line(kKnife, tc, H, 0.0, H - tc);
        pen.Line(kKnife, 0.0, tc, tc, 0.0);
        pen.Line(kKnife, Sx, tc, Sx - tc, 0.0);
        pen.Line(kKnife, Sx, H - tc, Sx - tc, H);
    }
    pen.Line(kKnife, Sx, tc, Sx, H - tc);
    if (cs.empty()) {
        pen.Line(kKnife, left, 0.0, right, 0.0);  // a single cell: a plain strip
    } else {
        pen.Line(kKnife, left, 0.0, cs.front() - s / 2.0 - t, 0.0);
        for (size_t k = 0; k < cs.size(); ++k) {
            if (k > 0) pen.Line(kKnife, cs[k - 1] + s / 2.0 + t, 0.0, cs[k] - s / 2.0 - t, 0.0);
            Slot(pen, cs[k], s, t, H);
        }
        pen.Line(kKnife, right, 0.0, cs.back() + s / 2.0 + t, 0.0);
    }
    PieceNote(d, Sx / 2.0, H, note);
    if (d.m_nCurrentLayer == 0)
        d.RecalcBottomExtents();
    else
        d.RecalcLidExtents();
    if (cells > 2) {
        std::vector<double> chain{0.0};
        for (double c : cs) chain.insert(chain.end(), {c - s / 2.0, c + s / 2.0});
        chain.push_back(Sx);
        pen.DimensionChainX(H / 5.0, chain);
    }
    return Sx;
}

// "FEFCO 0931" and "FEFCO 0931 v2": the length-wise strip of a CellsL x CellsW grid on layer 0,
// the cross strip on layer 1; v2 cuts the strips' corners at 45 degrees.
void DrawSlottedGrid(doc::CVeltranoDoc& d, bool cutCorners) {
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const double T = Thick(p), H = p.H;
    const double s = T < 3.0 ? 3.0 : T;
    double t = 1.5 * T;
    if (p.L2 / 4.0 < t) t = p.L2 / 4.0;
    if (p.W2 / 4.0 < t) t = p.W2 / 4.0;
    if (H / 4.0 < t) t = H / 4.0;
    // No cells (a damaged file) needs no strips, not four thousand million of them.
    const int countL = p.CellsW < 1 ? 0 : p.CellsW - 1;
    const int countW = p.CellsL < 1 ? 0 : p.CellsL - 1;
    p.PieceCount1 = countL;
    p.PieceCount2 = countW;
    // A negative cut would turn the corners outward.
    const double tc = cutCorners ? std::max(0.0, Finite(p.TC, 0.0)) : 0.0;

    d.m_nCurrentLayer = 0;
    const double Sx =
        DrawGridStrip(d, p.L, p.L2, p.CellsL, H, T, s, t, tc, std::to_string(countL) + " pcs.");
    BottomOverallDimensions(d);

    d.m_nCurrentLayer = 1;
    DrawGridStrip(d, p.W, p.W2, p.CellsW, H, T, s, t, tc, std::to_string(countW) + " pcs.");
    d.AddLidOverallDimensions();

    WriteStripResults(d, Sx, 2.0 * H);
    const doc::SampleNesting lid = doc::NestingOf(d, doc::layer::Lid);
    PutTurnedOverStrip(lid, DieOf(d, 1));
    PutNest(lid.AltV1StepX, DiePitchX(d, 1));
    PutNest(lid.AltV2StepX, DiePitchX(d, 1));
    lid.OptimalSet = 2;
    PutDieResults(d, 0, T, 0);
    PutDieResults(d, 1, T, 0);
}

void Fefco0931(doc::CVeltranoDoc& d) {
    DrawSlottedGrid(d, false);
}
void Fefco0931v2(doc::CVeltranoDoc& d) {
    DrawSlottedGrid(d, true);
}

// --- multi-panel wraps ------------------------------------------------------------------------

// Creases at +-x[i], ends at +-xe, band from -c to c; vertical dimension at dimX.
void DrawSymmetricWrap(doc::CVeltranoDoc& d, double c, const std::vector<double>& x, double xe,
                       double dimX) {
    d.m_nCurrentLayer = 0;
    const Pen pen(d);
    for (double side : {-1.0, 1.0}) {
        for (auto it = x.rbegin(); it != x.rend(); ++it)
            pen.Line(kCrease, side * *it, -c, side * *it, c);
        pen.Line(kKnife, side * xe, -c, side * xe, c);
    }
    pen.Line(kKnife, -xe, -c, xe, -c);
    pen.Line(kKnife, -xe, c, xe, c);
    std::vector<double> chain{-xe};
    for (auto it = x.rbegin(); it != x.rend(); ++it) chain.push_back(-*it);
    chain.insert(chain.end(), x.begin(), x.end());
    chain.push_back(xe);
    pen.DimensionChainX(-0.6 * c, chain);
    pen.Dimension(dimX, -c, dimX, c);
    d.AddOverallDimensions();
    DirectionSymbol(d, 0.0, 0.0, false);
    WriteCentredResults(d, DieWidth(d, 0), DieHeight(d, 0));
}

void Fefco0940(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double T = Thick(p), E = Eff(p), OT = Ot(p);
    const double x1 = 3.0 * T + p.W - OT;
    const double x2 = x1 + p.H + T + 2.0 * E;
    // Each tube's top and bottom take one crease's allowance, not two: the tube and its inner
    // wall's board stand within their half of the middle panel, back to back with the other's.
    const double x3 = x2 + p.W + T + E;
    const double x4 = x3 + p.H + 2.0 * E;
    const double x5 = x4 + p.W + E;
    DrawSymmetricWrap(d, p.L / 2.0, {x1, x2, x3, x4, x5}, x5 + p.H + E, x1 - 0.2 * p.W);
}

void Fefco0946(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double T = Thick(p), E = Eff(p), OT = Ot(p);
    const double x1 = p.W / 2.0 + p.W2 + 2.0 * T - OT;
    const double x2 = x1 + p.H + E - OT;
    const double x3 = x2 + p.W2 + 2.0 * E;
    const double x4 = x3 + p.H - 2.0 * OT;
    DrawSymmetricWrap(d, p.L / 2.0, {x1, x2, x3, x4}, x4 + p.W2 + E, x1 - 0.2 * p.W);
}

void Fefco0947(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double T = Thick(p), E = Eff(p), OT = Ot(p);
    const double x1 = p.W / 2.0 + E;
    const double x2 = x1 + p.H + E - OT;
    const double x3 = x2 + p.W2 + T + 2.0 * E;
    const double x4 = x3 + p.H + E - OT;
    const double x5 = x4 + p.W2 + 2.0 * E;
    const double x6 = x5 + p.H - 2.0 * OT;
    // The last panel lines the roll's top between the boards of its two walls.
    DrawSymmetricWrap(d, p.L / 2.0, {x1, x2, x3, x4, x5, x6}, x6 + p.W2 + E - OT, x1 - 0.2 * p.W);
}

void Fefco0951(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    const double E = Eff(p);
    const double x1 = p.L / 2.0 + E;
    DrawSymmetricWrap(d, p.W / 2.0, {x1}, x1 + p.H + E, 0.6 * x1);
}

// "FEFCO 0970": a two-panel folder, each panel as wide as the sloping side of the section.
void Fefco0970(doc::CVeltranoDoc& d) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double L = p.L;
    const double dd = std::hypot(p.W / 2.0, p.H - Ot(p));
    const Pen pen(d);
    KnifeRectangle(pen, 0.0, 0.0, 2.0 * dd, L);
    pen.Line(kCrease, dd, L, dd, 0.0);
    pen.Dimension(0.0, L / 5.0, dd, L / 5.0);
    pen.Dimension(1.8 * dd, 0.0, 1.8 * dd, L);
    d.RecalcBottomExtents();
    BottomOverallDimensions(d);
    DirectionSymbol(d, 1.5 * dd, L / 2.0, false);

    WriteStripResults(d, 2.0 * dd, 2.0 * L);
    Put(p.FoldedLength, DieWidth(d, 0));
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, Thick(p));
    p.GluingPoints = 0;
}

// --- triangular tubes -------------------------------------------------------------------------

// The panel widths of a tube of triangular section W wide at its base and H high to its apex,
// both outer: the two sloping walls s, the outer base wall b and the inner wall glued to it, g.
struct TriangleSection {
    double s = kNaN, b = kNaN, g = kNaN;
};

// The creases' triangle stands OT inside the outer section's width and its foot, as the walls of
// the house's square tubes do: its base corners at (OT, OT) and (W - OT, OT). Its apex lies
// T cos(the slope) below the outer apex, where a sloping wall's board, cut square at its crease,
// reaches up to it. A base corner turns over a strip 2E wide, its two walls reaching past it to
// where their lines meet: each wall at a base corner ends that much short of the creases' corner.
// The glued inner wall, a board inside the outer one, meets the sloping wall a board and its bend
// short of it. A section too small to hold its bends leaves the widths NaN, and nothing is drawn.
TriangleSection MakeTriangleSection(double W, double H, double T, double E, double OT) {
    TriangleSection sec;
    const double run = W / 2.0 - OT;
    const double rise = H - OT - T * std::cos(std::atan2(H - 2.0 * OT, run));
    if (!(run > 0) || !(rise > 0)) return sec;
    const double base = std::atan2(rise, run);  // the base corners' inner angle
    const double short_ = E / std::sin(base / 2.0);
    const double s = std::hypot(run, rise) - short_;
    const double b = 2.0 * run - short_;
    const double g = b - T - E;
    if (!(s > 0) || !(g > 0)) return sec;
    sec.s = s, sec.b = b, sec.g = g;
    return sec;
}

// "FEFCO 0971" (glued twice) and "FEFCO 0972" (glued once): panels g, 2E, s, s, 2E, b, full
// height L.
void DrawTriangularTube(doc::CVeltranoDoc& d, bool style0971) {
    doc::ModelParams p(d);
    d.m_nCurrentLayer = 0;
    const double T = Thick(p), E = Eff(p), OT = Ot(p), L = p.L;
    const TriangleSection sec = MakeTriangleSection(p.W, p.H, T, E, OT);
    // The inner wall first, the two sloping walls, the outer base wall last.
    const double first = sec.g;
    const double wide = sec.s;
    const double last = sec.b;
    const double c1 = first;
    const double c2 = c1 + 2.0 * E;
    const double c3 = c2 + wide;
    const double c4 = c3 + wide;
    const double c5 = c4 + 2.0 * E;
    const double S = c5 + last;

    const Pen pen(d);
    KnifeRectangle(pen, 0.0, 0.0, S, L);
    for (double x : {c1, c2, c3, c4, c5}) pen.Line(kCrease, x, L, x, 0.0);
    pen.DimensionChainX(L / 5.0, {0.0, c1, c2, c3, c4, c5, S});
    pen.Dimension(S - 0.2 * last, 0.0, S - 0.2 * last, L);
    d.RecalcBottomExtents();
    BottomOverallDimensions(d);
    DirectionSymbol(d, 2.0 * E + first + wide / 2.0, L / 2.0, false);

    WriteStripResults(d, S, 2.0 * L);
    Put(p.FoldedWidth, DieHeight(d, 0));
    Put(p.FoldedThickness, 2.0 * T);
    if (style0971) {
        Put(p.FoldedLength, 2.0 * sec.s + 2.0 * OT);
        p.GluingPoints = 2;
    } else {
        Put(p.FoldedLength, OT + 2.0 * sec.s + 2.0 * E + sec.b);
        p.GluingPoints = 1;
    }
}

void Fefco0971(doc::CVeltranoDoc& d) {
    DrawTriangularTube(d, true);
}
void Fefco0972(doc::CVeltranoDoc& d) {
    DrawTriangularTube(d, false);
}

}  // namespace

void RegisterInteriorFittingStyles(StyleRegistry& r) {
    r.Add("FEFCO 0901", &Fefco0901);
    r.Add("FEFCO 0902", &Fefco0902);
    r.Add("FEFCO 0903", &Fefco0903);
    r.Add("FEFCO 0904", &Fefco0904);
    r.Add("FEFCO 0904 v2", &Fefco0904v2);
    r.Add("FEFCO 0905", &Fefco0905);
    r.Add("FEFCO 0905 v2", &Fefco0905v2);
    r.Add("FEFCO 0906", &Fefco0906);
    r.Add("FEFCO 0906 v2", &Fefco0906v2);
    r.Add("FEFCO 0907", &Fefco0907);
    r.Add("FEFCO 0908", &Fefco0908);
    r.Add("FEFCO 0909", &Fefco0909);
    r.Add("FEFCO 0910", &Fefco0910);
    r.Add("FEFCO 0913", &Fefco0913);
    r.Add("FEFCO 0914", &Fefco0914);
    r.Add("FEFCO 0930", &Fefco0930);
    r.Add("FEFCO 0931", &Fefco0931);
    r.Add("FEFCO 0931 v2", &Fefco0931v2);
    r.Add("FEFCO 0940", &Fefco0940);
    r.Add("FEFCO 0946", &Fefco0946);
    r.Add("FEFCO 0947", &Fefco0947);
    r.Add("FEFCO 0951", &Fefco0951);
    r.Add("FEFCO 0970", &Fefco0970);
    r.Add("FEFCO 0971", &Fefco0971);
    r.Add("FEFCO 0972", &Fefco0972);
}

}  // namespace models::fefco
