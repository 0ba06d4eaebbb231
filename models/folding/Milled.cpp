// Laminated boxes with milled board cores. Procedure M sets the folds out from the base by the
// board's thickness less 0.5 mm and runs them 5 mm past the blank; procedure F grows the whole
// piece by the thickness and cuts the liner closer to the core.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

using doc::layer::Bottom;
using doc::layer::BottomLiner;
using doc::layer::Lid;
using doc::layer::LidLiner;

// Selects procedure and parts: both Tirso models are milled, the wrapped one is a bottom without a
// lid, and Fenwald is the unmilled bottom with lid.
enum class Model { TirsoBottomLid, TirsoWrappedBottom, FenwaldBottomLid };

// One tray before allowances: base l by w, wall height h, and b, the liner's reach beyond the
// walls.
struct Piece {
    double l, w, h, b;
};

// Distances from the blank's centre, each used with both signs: folds at a and e, the core's edges
// at xs and ys, the liner's at xl and yl.
struct Values {
    double a, e, xs, ys, xl, yl;
};

// Milled, l = 200, h = 50, t = 2 and b = 15 give a = 101.5, xs = 153 and xl = 171. Unmilled, the
// caller has already grown the piece to l = 204 and h = 52, which gives a = 102, xs = 154 and the
// same xl = 171.
Values ValuesOf(const Piece& p, double t, bool milled) {
    Values v{};
    if (milled) {
        v.a = p.l / 2 + t - 0.5;
        v.e = p.w / 2 + t - 0.5;
        v.xs = v.a + p.h + t - 0.5;
        v.ys = v.e + p.h + t - 0.5;
        v.xl = p.l / 2 + p.h + 3 * t + p.b;
        v.yl = p.w / 2 + p.h + 3 * t + p.b;
    } else {
        v.a = p.l / 2;
        v.e = p.w / 2;
        v.xs = v.a + p.h;
        v.ys = v.e + p.h;
        v.xl = v.xs + p.b + t;
        v.yl = v.ys + p.b + t;
    }
    return v;
}

struct Common {
    bool milled;
    double t, ht, c, tau;
};

// Two cores side by side at 2 * xs leave a gap of 2 * h between their walls along y (a little more
// when milled with a thick board). If that gap takes a wall l wide plus t, the next core is
// shifted into it; otherwise the cores interlock along the other axis. The 0.0001 keeps an exact
// fit such as l = 100, t = 2, h = 51 from failing through rounding.
void CoreLayout(doc::CVeltranoDoc& d, int layer, const Piece& pc, const Values& v, double t) {
    const bool tall = pc.l + t <= 2 * pc.h + 0.0001;
    if (layer == Bottom) PlainStep(d, layer, 2 * v.xs, 2 * v.ys);
    if (tall)
        PairSet(d, layer, 1, pc.l, 2 * v.xs, v.ys + v.e, v.ys + v.e);
    else
        PairSet(d, layer, 1, v.xs + v.a, v.xs + v.a, pc.w, std::max(2 * v.ys, 2 * pc.w));
    PairDirection(d, layer, tall ? 1 : 0);
    GapRule(d, layer, 0);
    CopyPairSet1To2(d, layer);
}

void LinerLayout(doc::CVeltranoDoc& d, int layer, const Piece& pc, const Values& v, double t) {
    const double a = v.a, e = v.e, b = pc.b, xl = v.xl, yl = v.yl;
    // The liner's flaps are taken as 2 * (a + b) wide, and at a pitch of 2 * xl the gap between
    // them is 2 * xl less that width. A flap fits the gap exactly when this test holds, for
    // instance a = 50, b = 15, xl = 130.
    const bool columns = 2 * a + 2 * b <= xl;
    if (columns) {
        PairSet(d, layer, 1, 2 * (a + b), 2 * xl, yl + e - t, yl + e - t);
    } else if (layer == BottomLiner) {
        PairSet(d, layer, 1, xl + a + b, xl + a + b, 2 * (e - t),
                std::max(2 * yl, 2 * pc.w - 4 * t));
    } else {
        double p1 = xl + a + b, p3 = 2 * (e - t);
        // Two shifts of 2 * (e - t) would exceed the pair's height 2 * yl, so the lid's liner
        // falls back to a straight row without shift: yl = 100 and e - t = 60 give 120 against
        // 100.
        if (yl < 2 * (e - t)) {
            p1 = 2 * xl;
            p3 = 0;
        }
        PairSet(d, layer, 1, p1, p1, p3, 2 * yl);
    }
    if (layer == BottomLiner) PlainStep(d, layer, 2 * xl, 2 * yl);
    PairDirection(d, layer, columns ? 1 : 0);
    GapRule(d, layer, 0);
    // Set 1 has to be filled by one of the branches above before it is copied.
    CopyPairSet1To2(d, layer);
}

// Draws one board core as a cross: scored folds around the base, four walls and open corners, then
// its dimensions and layout. Pass holes as 0 for a piece without them.
void Core(doc::CVeltranoDoc& d, const Common& k, const Piece& pc, int layer, const char* label,
          int holes) {
    // Sketch is given the document but no layer, so the current layer has to be set before
    // anything is drawn.
    d.m_nCurrentLayer = layer;
    const Sketch s(d);
    const Values v = ValuesOf(pc, k.t, k.milled);
    const double a = v.a, e = v.e, xs = v.xs, ys = v.ys;
    for (double u : {-1.0, 1.0}) {
        if (k.milled)
            s.Line(kScore, u * a, -ys - 5, u * a, ys + 5);
        else
            s.Line(kScore, u * a, -e, u * a, e);
        s.Line(kKnife, u * xs, -e, u * xs, e);
        for (double w : {-1.0, 1.0}) {
            // These two cuts meet at the fold corner (a, e) and take out the square between
            // neighbouring walls.
            s.Line(kKnife, u * a, w * e, u * xs, w * e);
            s.Line(kKnife, u * a, w * e, u * a, w * ys);
        }
    }
    for (double w : {-1.0, 1.0}) {
        if (k.milled)
            s.Line(kScore, -xs - 5, w * e, xs + 5, w * e);
        else
            s.Line(kScore, -a, w * e, a, w * e);
        s.Line(kKnife, -a, w * ys, a, w * ys);
    }
    s.Label(label, 0, -k.ht / 2, k.ht);
    s.Dimension(-a, -0.3 * pc.w, a, -0.3 * pc.w);
    s.Dimension(a, -0.3 * pc.w, xs, -0.3 * pc.w);
    s.Dimension(0.3 * pc.l, -ys, 0.3 * pc.l, -e);
    s.Dimension(0.3 * pc.l, -e, 0.3 * pc.l, e);
    // A count below 1 gives no holes; no more are drawn than a die could hold.
    const int n = std::min(holes, 10000);
    if (n >= 1) {
        // The holes are placed from the document's inputs and not from pc, which agrees only for a
        // piece with the plain L, W and H, as the wrapped bottom has. L = 300 and n = 3 put them
        // at x = -100, 0 and 100, in the +y wall only, H / 2 in from its outer edge when milled.
        const Inputs in(d);
        for (int i = 0; i < n; ++i)
            s.Circle(kKnife, -in.L / 2 + in.L / (2.0 * n) + i * in.L / n,
                     in.W / 2 + 2 * k.t - 1 + in.H / 2, 5);
    }
    d.RecalcLayerExtents();
    OverallDimensions(d, layer);
    CoreLayout(d, layer, pc, v, k.t);
}

// Draws the liner's outline in quarters mirrored by u and w, then its label and layout. The flaps
// along y carry side ears that start on a slope of tau, so they clear the neighbouring flap at the
// fold corner.
void Liner(doc::CVeltranoDoc& d, const Common& k, const Piece& pc, int layer, const char* label) {
    d.m_nCurrentLayer = layer;
    const Sketch s(d);
    const double t = k.t, l2 = pc.l / 2, w2 = pc.w / 2, h = pc.h, c = k.c;
    const Values v = ValuesOf(pc, t, k.milled);
    const double a = v.a, e = v.e, ys = v.ys, xl = v.xl, yl = v.yl, b = pc.b;
    if (k.milled) {
        const double ye = w2 - 0.75, top = w2 + h + 3 * t;
        for (double u : {-1.0, 1.0}) {
            s.Line(kKnife, u * xl, -ye, u * xl, ye);
            for (double w : {-1.0, 1.0}) {
                s.Line(kKnife, u * xl, w * ye, u * (l2 + 2 * t + 0.75), w * ye);
                s.Line(kKnife, u * (l2 + 2 * t + 0.75), w * ye, u * (l2 + t), w * (w2 + t));
                // The ear's lower edge rises by tau * c over its width c: 15 wide gives about
                // 8.66, a slope of 30 degrees.
                s.Line(kKnife, u * (l2 + t), w * (w2 + t), u * (l2 + t + c),
                       w * (w2 + t + k.tau * c));
                s.Line(kKnife, u * (l2 + t + c), w * (w2 + t + k.tau * c), u * (l2 + t + c),
                       w * top);
                s.Line(kKnife, u * (l2 + t + c), w * top, u * l2, w * top);
                s.Line(kKnife, u * l2, w * (w2 + h + 2 * t), u * l2, w * yl);
            }
        }
        for (double w : {-1.0, 1.0}) s.Line(kKnife, -l2, w * yl, l2, w * yl);
    } else {
        for (double u : {-1.0, 1.0}) {
            s.Line(kKnife, u * xl, -(e - t), u * xl, e - t);
            for (double w : {-1.0, 1.0}) {
                s.Line(kKnife, u * xl, w * (e - t), u * (a + t), w * (e - t));
                s.Line(kKnife, u * (a + t), w * (e - t), u * a, w * e);
                // In this procedure the ear is b wide and not c, and its outer edge ends level
                // with the core's edge ys.
                s.Line(kKnife, u * a, w * e, u * (a + b), w * (e + k.tau * b));
                s.Line(kKnife, u * (a + b), w * (e + k.tau * b), u * (a + b), w * ys);
                s.Line(kKnife, u * (a + b), w * ys, u * a, w * ys);
                s.Line(kKnife, u * a, w * ys, u * (a - t), w * (ys + t));
                // Beyond the wall's edge the flap is t narrower on each side than the fold.
                s.Line(kKnife, u * (a - t), w * (ys + t), u * (a - t), w * yl);
            }
        }
        for (double w : {-1.0, 1.0}) s.Line(kKnife, -a + t, w * yl, a - t, w * yl);
    }
    s.Label(label, 0, -k.ht / 2, k.ht);
    d.RecalcLayerExtents();
    OverallDimensions(d, layer);
    LinerLayout(d, layer, pc, v, t);
}

// Turns the inputs into pieces, draws a core and a liner for each, and then sets the folded sizes.
// Liners are drawn from the same Piece as their core, which keeps the two in register.
void Draw(doc::CVeltranoDoc& d, Model model) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t;
    const double A = in.P('A'), B = in.P('B'), C = in.P('C'), M = in.P('M'), N = in.P('N');
    const bool milled = model != Model::FenwaldBottomLid;
    // The label height follows the larger side but stays at or below L / 20: L = 400 and W = 300
    // give 8, while L = 80 gives 4 in spite of the minimum of 5.
    const Common k{milled, t, std::min(std::max({5.0, L / 50, W / 50}), L / 20),
                   std::min(15.0, W / 2),
                   static_cast<double>(static_cast<float>(std::tan(30.0 * d.m_dPi / 180.0)))};
    const bool wrapped = model == Model::TirsoWrappedBottom;
    // The unmilled piece is grown here, once, so ValuesOf must not add the thickness to its folds
    // again.
    const Piece bottom = milled ? Piece{L, W, H, B} : Piece{L + 2 * t, W + 2 * t, H + t, B};
    Core(d, k, bottom, Bottom, "BOTTOM-CARDBOARD", wrapped ? in.N('A') : 0);
    Liner(d, k, bottom, BottomLiner, "BOTTOM-LINER");
    if (!wrapped) {
        // The lid's base is larger than the bottom's by M and N on each side; A is its wall height
        // and C its liner's reach.
        const Piece lid = milled ? Piece{L + 2 * M, W + 2 * N, A, C}
                                 : Piece{L + 2 * M + 2 * t, W + 2 * N + 2 * t, A + t, C};
        Core(d, k, lid, Lid, "LID-CARDBOARD", 0);
        Liner(d, k, lid, LidLiner, "LID-LINER");
    }
    for (int layer : {Bottom, Lid, BottomLiner, LidLiner}) Arrangement(d, layer, 1);
    doc::ModelParams p(d);
    // The wrapped bottom draws no lid but still fills the lid's folded sizes, and returns before
    // the values for a bottom with lid would overwrite its own.
    if (wrapped) {
        p.FoldedLength = L + 2 * t;
        p.FoldedWidth = W + 2 * t;
        p.FoldedThickness = H + t;
        p.GluingPoints = 9;
        p.LidFoldedLength = L + 2 * M;
        p.LidFoldedWidth = W + 4 * t + 2;
        p.LidFoldedThickness = H + 3 * t + 2;
        p.LidGluingPoints = 8;
        return;
    }
    p.FoldedLength = L + 2 * M + 2 * t;
    p.FoldedWidth = W + 2 * N + 2 * t;
    // The milled rule lets the lid's A + t count only once A + 0.5 exceeds H + 2 * t. With A = 39,
    // H = 34 and t = 3 it gives 40, where the plain maximum below gives 42.
    if (milled)
        p.FoldedThickness = A + 0.5 > H + 2 * t ? A + t : H + 2 * t;
    else
        p.FoldedThickness = std::max(H + 2 * t, A + t);
    p.GluingPoints = 18;
}

// The registry entries take a function of the document alone, so each model has a wrapper that
// fixes the Model argument.
void TirsoBottomLid(doc::CVeltranoDoc& d) {
    Draw(d, Model::TirsoBottomLid);
}
void TirsoWrappedBottom(doc::CVeltranoDoc& d) {
    Draw(d, Model::TirsoWrappedBottom);
}
void FenwaldBottomLid(doc::CVeltranoDoc& d) {
    Draw(d, Model::FenwaldBottomLid);
}

}  // namespace

void RegisterMilledSamples(SampleRegistry& r) {
    r.Add(4, {"FOLDING TIRSO MilledLaminatedBox_Bottom+Lid_01", kContains}, TirsoBottomLid);
    r.Add(5, {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Bottom", kContains},
          TirsoWrappedBottom);
    r.Add(26, {"FOLDING Fenwald MilledLaminatedBox_Bottom+Lid_01", kContains}, FenwaldBottomLid);
}

}  // namespace models::folding
