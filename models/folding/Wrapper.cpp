// The wrapper of a laminated box: a board folded round the bottom as front, top, back and
// bottom panels (layer 0), an inset lining its inside (layer 6) and a liner laminated on its
// outside and turned in round its edges (layer 7).
#include <algorithm>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

// Draw branches on this for the panel widths, the way panels are parted, the holes, the inset and
// the liner, so a new kind needs a case in the switch and a look at each comparison with Tirso or
// Milled.
enum class Board {
    Tirso,   // test 3: four boards with 4 mm gaps
    Scored,  // test 19: one board, scores and graver circles marking the holes
    Milled,  // test 6: one board, milled scores running past its edges, cut holes
};

// The layout values of a wrapper blank from its die extents: columns whose pitch is the plain
// step (pair set 2 carries no column pitch).
void LayoutFromDie(doc::CVeltranoDoc& d, int layer) {
    const Die die = DieOf(d, layer);
    PlainStep(d, layer, die.Width(), die.Height());
    const bool lid = layer == doc::layer::LidLiner;
    // Twice the maximum gives the full size because Draw centres each blank on the origin: a die
    // from -100 to 100 gives 200.
    PairSet(d, layer, 1, 0, 2 * die.maxX, 2 * die.maxY, 2 * die.maxY);
    PairSet(d, layer, 2, 0, lid ? 2 * die.maxX : 0, 2 * die.maxY, 2 * die.maxY);
    PairDirection(d, layer, 1);
    GapRule(d, layer, 0);
}

void Rectangle(const Sketch& s, double halfW, double halfL) {
    s.Line(kKnife, -halfW, -halfL, halfW, -halfL);
    s.Line(kKnife, -halfW, halfL, halfW, halfL);
    s.Line(kKnife, -halfW, -halfL, -halfW, halfL);
    s.Line(kKnife, halfW, -halfL, halfW, halfL);
}

void Draw(doc::CVeltranoDoc& d, Board board) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t, M = in.P('M'), turnIn = in.P('C');
    // Lettering is at least 5 high and grows with the larger side, but the cap of L / 20 wins: L =
    // 300 and W = 200 give 6, while L = 60 gives 3.
    const double ht = std::min(std::max({5.0, L / 50, W / 50}), L / 20);
    const double Lw = L + 2 * M;
    double Ww = 0, g1 = 0, g2 = 0, g3 = 0, Wl = 0;
    // g1 and g2 are measured from the left edge and g3 from the right, so a change to Ww alone
    // ends up in the back panel. With W = 200, H = 50 and t = 2, Tirso gives Ww = 533 and folds at
    // -211.5, -3.5 and 56.5, which makes panels of 55, 208, 60 and 210.
    switch (board) {
        case Board::Tirso:
            Ww = 2 * W + 2 * H + 7 * t + 19;
            g1 = -Ww / 2 + H + t + 3, g2 = -Ww / 2 + H + W + 3 * t + 7, g3 = Ww / 2 - W - 3 * t - 4;
            Wl = Ww;
            break;
        case Board::Scored:
            Ww = 2 * W + 2 * H + 7 * t + 7;
            g1 = -Ww / 2 + H + t + 1, g2 = -Ww / 2 + H + W + 3 * t + 3, g3 = Ww / 2 - W - 3 * t - 2;
            Wl = Ww + 4.5 * t;
            break;
        case Board::Milled:
            Ww = 2 * W + 2 * H + 13 * t + 4;
            g1 = -Ww / 2 + H + 2 * t + 0.5, g2 = -Ww / 2 + H + W + 6 * t + 1.5;
            g3 = Ww / 2 - W - 4 * t - 1.5;
            Wl = Ww + 3;
            break;
    }
    const double x0 = -Ww / 2, yl = Lw / 2;

    d.m_nCurrentLayer = doc::layer::Bottom;
    const Sketch s(d);
    if (board == Board::Tirso) {
        s.Line(kKnife, x0, -yl, x0, yl);
        s.Line(kKnife, Ww / 2, -yl, Ww / 2, yl);
        // Both long edges are broken for 2 on either side of a fold, and the next loop closes the
        // breaks with cross cuts, so four separate rectangles result.
        for (double y : {-yl, yl}) {
            s.Line(kKnife, x0, y, g1 - 2, y);
            s.Line(kKnife, g1 + 2, y, g2 - 2, y);
            s.Line(kKnife, g2 + 2, y, g3 - 2, y);
            s.Line(kKnife, g3 + 2, y, Ww / 2, y);
        }
        for (double g : {g1, g2, g3}) {
            s.Line(kKnife, g - 2, -yl, g - 2, yl);
            s.Line(kKnife, g + 2, -yl, g + 2, yl);
        }
    } else {
        s.Line(kKnife, x0, -yl, Ww / 2, -yl);
        s.Line(kKnife, x0, yl, Ww / 2, yl);
        s.Line(kKnife, x0, -yl, x0, yl);
        s.Line(kKnife, Ww / 2, -yl, Ww / 2, yl);
        const double past = board == Board::Milled ? 5 : 0;
        for (double g : {g1, g2, g3}) s.Line(kScore, g, -yl - past, g, yl + past);
        // The holes of the bottom's front wall: a count below 1 gives none, and no more are
        // drawn than a die could hold.
        const int n = std::min(in.N('A'), 10000);
        // The holes sit at the centres of n equal parts of L: n = 4 and L = 200 give -75, -25, 25
        // and 75. With n at zero or below the loop body, and so the division by n, is not reached.
        for (int i = 0; i < n; ++i)
            s.Circle(board == Board::Milled ? kKnife : kGraver, x0 + t + H / 2,
                     -L / 2 + L / (2.0 * n) + i * L / n, 5);
    }
    d.RecalcLayerExtents();
    s.Label("WRAPPER-CARDBOARD", (g1 + g2) / 2, -ht / 2, ht);
    s.Label("FRONT", (x0 + g1) / 2, -2 * ht, 0.8 * ht);
    s.Label("TOP", (g1 + g2) / 2, -2 * ht, 0.8 * ht);
    s.Label("BACK", (g2 + g3) / 2, -2 * ht, 0.8 * ht);
    s.Label("BOTTOM", (g3 + Ww / 2) / 2, -2 * ht, 0.8 * ht);
    s.Dimension(x0, -0.3 * L, g1, -0.3 * L);
    s.Dimension(g1, -0.3 * L, g2, -0.3 * L);
    s.Dimension(g2, -0.3 * L, g3, -0.3 * L);
    s.Dimension(g3, -0.3 * L, Ww / 2, -0.3 * L);
    s.Dimension(Ww / 2 - W / 5, -yl, Ww / 2 - W / 5, yl);
    d.AddBottomOverallDimensions();
    LayoutFromDie(d, doc::layer::Bottom);

    d.m_nCurrentLayer = doc::layer::BottomLiner;
    // The inset is the total taken off each direction, so every edge draws back by half of it: t
    // for Tirso, 3 for the others.
    const double inset = board == Board::Tirso ? 2 * t : 6;
    Rectangle(s, (Ww - inset) / 2, (Lw - inset) / 2);
    d.RecalcLayerExtents();
    s.Label("WRAPPER-INSET", 0, -ht / 2, ht);
    d.AddBottomLinerOverallDimensions();
    LayoutFromDie(d, doc::layer::BottomLiner);

    d.m_nCurrentLayer = doc::layer::LidLiner;
    const double X = Wl / 2, Y = Lw / 2, c = turnIn;
    s.Line(kKnife, -X + c, -Y - t - c, X - c, -Y - t - c);
    s.Line(kKnife, -X + c, Y + t + c, X - c, Y + t + c);
    s.Line(kKnife, -X - t - c, -Y + c, -X - t - c, Y - c);
    s.Line(kKnife, X + t + c, -Y + c, X + t + c, Y - c);
    // The signs mirror one corner into all four. With X = 100, Y = 80, t = 2 and c = 15 it runs
    // (85, 97), (100, 82), (100, 80), (102, 80), (117, 65), and its ends must meet the straight
    // edges above for the outline to close.
    for (double u : {-1.0, 1.0})
        for (double v : {-1.0, 1.0}) {
            s.Line(kKnife, u * (X - c), v * (Y + t + c), u * X, v * (Y + t));
            s.Line(kKnife, u * X, v * (Y + t), u * X, v * Y);
            s.Line(kKnife, u * X, v * Y, u * (X + t), v * Y);
            s.Line(kKnife, u * (X + t), v * Y, u * (X + t + c), v * (Y - c));
        }
    d.RecalcLayerExtents();
    s.Label("WRAPPER-LINER", 0, -ht / 2, ht);
    d.AddLidLinerOverallDimensions();
    LayoutFromDie(d, doc::layer::LidLiner);

    for (int layer : {doc::layer::Bottom, doc::layer::BottomLiner, doc::layer::LidLiner})
        Arrangement(d, layer, 1);
    doc::ModelParams p(d);
    p.FoldedLength = L + 2 * t;
    p.FoldedWidth = W + 2 * t;
    p.FoldedThickness = H + t;
    p.GluingPoints = 9;
    p.LidFoldedLength = L + 2 * M;
    p.LidFoldedWidth = W + 4 * t + 2;
    p.LidFoldedThickness = H + 3 * t + 2;
    p.LidGluingPoints = 8;
}

void TirsoWrapper(doc::CVeltranoDoc& d) {
    Draw(d, Board::Tirso);
}
void ScoredWrapper(doc::CVeltranoDoc& d) {
    Draw(d, Board::Scored);
}
void MilledWrapper(doc::CVeltranoDoc& d) {
    Draw(d, Board::Milled);
}

}  // namespace

// None of the three names is a substring of another, so matching by containment keeps them apart;
// a shorter name could catch a neighbour's model.
void RegisterWrapperSamples(SampleRegistry& r) {
    r.Add(3, {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Wrapper", kContains}, TirsoWrapper);
    r.Add(19, {"FOLDING LaminatedBox_Bottom+Wrapper_01_Wrapper", kContains}, ScoredWrapper);
    r.Add(6, {"FOLDING TIRSO MilledLaminatedBox_Bottom+Wrapper_01_Wrapper", kContains},
          MilledWrapper);
}

}  // namespace models::folding
