// Premium rigid boxes: the covered board tray of the Luvenor24 box and a flat case that wraps
// round it on scored hinges (layer 1), with its cover (layer 7).
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// Draws either box: the tray first, then the flat case centred on the origin, then the case's
// cover, 16 larger on each side. With second set, the case has four hinges instead of three and
// carries marks where the first box has cut holes. Sketch draws into the current layer, so
// m_nCurrentLayer is set before each piece.
void Draw(doc::CVeltranoDoc& d, bool second) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, A = in.P('A');
    const double x0 = L / 2;
    // One hy places the holes of tray and case alike: in the case they lie H - hy + t past the
    // last hinge, on a panel A wide. With H 50 and A 40, hy is 27 and the distance 23 + t; with A
    // 20, 47 exceeds H - 10, so hy becomes 41 and the distance 9 + t, near the panel's middle.
    double hy = 15;
    if (A < H + 4) hy = 17 + H - A;
    if (hy > H - 10) hy = H - (A - 2) / 2;
    // The two holes (radius 5) 40 in from the tray's ends; where they would meet (L 70 to
    // 90) the tray has one hole in its middle.
    const bool oneHole = std::fabs(x0 - 40) <= 5;
    std::vector<doc::CPunkt> holes;
    if (!second && oneHole) holes = {{0, W / 2 + hy}};
    if (!second && !oneHole) holes = {{x0 - 40, W / 2 + hy}, {-(x0 - 40), W / 2 + hy}};
    d.m_nCurrentLayer = doc::layer::Bottom;
    LuvenorTray(d, L, W, H, t, holes);

    // The constants are the sums of the hinge allowances below, 8 + 6.5 + 9.5 = 24 and 2 + 5 + 4.5
    // + 7.5 = 19, so the panel after the last hinge is exactly A wide. Change them together.
    const double Wc = second ? 2 * W + 2 * H + A + 6 * t + 19 : 2 * W + H + A + 24;
    const double Lc = second ? L + 2 * t + 5 : L + 9;
    std::vector<double> hinges;
    if (second) {
        const double u1 = -Wc / 2 + H + t + 2, u2 = u1 + W + 2 * t + 5, u3 = u2 + H + t + 4.5;
        hinges = {u1, u2, u3, u3 + W + 2 * t + 7.5};
    } else {
        const double u1 = -Wc / 2 + W + 8, u2 = u1 + H + 6.5;
        hinges = {u1, u2, u2 + W + 9.5};
    }
    d.m_nCurrentLayer = doc::layer::Lid;
    const Sketch s(d);
    s.Line(kKnife, -Wc / 2, -Lc / 2, Wc / 2, -Lc / 2);
    s.Line(kKnife, -Wc / 2, Lc / 2, Wc / 2, Lc / 2);
    s.Line(kKnife, -Wc / 2, -Lc / 2, -Wc / 2, Lc / 2);
    s.Line(kKnife, Wc / 2, -Lc / 2, Wc / 2, Lc / 2);
    for (double u : hinges) {
        s.Line(kDescription, u - 2.5, -Lc / 2, u - 2.5, Lc / 2);
        s.Line(kScore, u, -Lc / 2, u, Lc / 2);
        s.Line(kDescription, u + 2.5, -Lc / 2, u + 2.5, Lc / 2);
    }
    if (!second) {
        // The case lies a quarter turn from the tray, so the holes' x offset there is their y
        // here.
        const double x = hinges[2] + H - hy + t;
        if (oneHole) {
            s.Circle(kKnife, x, 0, 5);
        } else {
            s.Circle(kKnife, x, x0 - 40, 5);
            s.Circle(kKnife, x, -(x0 - 40), 5);
        }
        d.RecalcLayerExtents();
    } else {
        d.RecalcLayerExtents();
        // Half of A keeps the marks on a narrow last panel: A 20 gives 10, A 40 the full 17.
        const double inset = A / 2 < 17 ? A / 2 : 17;
        const double under = Wc / 2 - inset, over = hinges[0] - 0.5 - inset;
        for (double x : {under, over}) {
            s.Circle(kDescription, x, x0 - 40, 5);
            s.Circle(kDescription, x, -(x0 - 40), 5);
        }
        s.Text(
            "wg\xC5\x82"
            "ebienia od spodu",
            under, 0, 90, 7.5, 5);
        s.Text(
            "wg\xC5\x82"
            "ebienia od g\xC3\xB3ry",
            over, 0, 90, 7.5, 5);
    }
    d.AddLidOverallDimensions();
    PairSet(d, doc::layer::Lid, 1, 0, Wc, Lc, Lc);
    PairSet(d, doc::layer::Lid, 2, 0, Wc, Lc, Lc);

    d.m_nCurrentLayer = doc::layer::LidLiner;
    const double X = (Wc + 32) / 2, Y = (Lc + 32) / 2;
    s.Line(kKnife, -X, -Y, X, -Y);
    s.Line(kKnife, -X, Y, X, Y);
    s.Line(kKnife, -X, -Y, -X, Y);
    s.Line(kKnife, X, -Y, X, Y);
    d.RecalcLayerExtents();
    d.AddLidLinerOverallDimensions();
    PairSet(d, doc::layer::LidLiner, 1, 0, Wc + 32, Lc + 32, Lc + 32);
    PairSet(d, doc::layer::LidLiner, 2, 0, Wc + 32, Lc + 32, Lc + 32);

    for (int layer :
         {doc::layer::Bottom, doc::layer::Lid, doc::layer::BottomLiner, doc::layer::LidLiner})
        Arrangement(d, layer, 1);
    doc::ModelParams p(d);
    p.FoldedLength = L + 2 * t;
    p.FoldedWidth = W + 2 * t;
    p.FoldedThickness = H + t;
    p.GluingPoints = 9;
    // Width and thickness repeat the spacing of the last hinges, the final W panel and the H panel
    // before it, and must follow any change there.
    p.LidFoldedLength = second ? L + 2 * t + 5 : L + 9;
    p.LidFoldedWidth = second ? W + 2 * t + 7.5 : W + 9.5;
    p.LidFoldedThickness = second ? H + t + 4.5 : H + 6.5;
    p.LidGluingPoints = 8;
}

void PremiumBox1(doc::CVeltranoDoc& d) {
    Draw(d, false);
}
void PremiumBox2(doc::CVeltranoDoc& d) {
    Draw(d, true);
}

}  // namespace

void RegisterPremiumBoxSamples(SampleRegistry& r) {
    r.Add(32, {"FOLDING Luvenor24 PremiumBox_01", kContains}, PremiumBox1);
    r.Add(33, {"FOLDING Luvenor24 PremiumBox_02", kContains}, PremiumBox2);
}

}  // namespace models::folding
