// Paper bags with a block bottom, a turn-over at the top and handle holes: three whole blanks
// with the glue flap at either end (PaperBag_01, _02, _04) and half a bag (PaperBag_03).
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

struct Diagonal {
    double x1, y1, x2, y2;
};

// One blank: its columns X0 .. E (the last one the right edge), the span S1..S2 (column
// indexes) of the crease across the bottom's gusset tips, its diagonals, the middles of the
// panels that carry holes and the left crease of the last full face panel.
struct Bag {
    std::vector<double> x;
    int s1 = 0, s2 = 0;
    std::vector<Diagonal> diagonals;
    std::vector<double> holeCentres;
    double xd = 0;
};

struct Levels {
    double Y0, Y1, Y2, Y3, Y4, c;
};

Bag Bag01(double L, double W, double A, const Levels& v) {
    Bag b;
    const double X1 = A, X2 = A + W / 2, X3 = A + W, X4 = X3 + L, X5 = X4 + W / 2, X6 = X4 + W,
                 X7 = X6 + L;
    // X7 is the full back's edge: the back is 1 short of it, and no crease stands there.
    b.x = {0, X1, X2, X3, X4, X5, X6, X7 - 1};
    b.s1 = 2, b.s2 = 5;
    const double E = X7 - 1;
    b.diagonals = {
        {0, v.Y1 - A, X1, v.Y1},    {X1, v.Y1, X2, v.Y2},       {X2, v.Y2, X3, v.Y1},
        {X3, v.Y1, X3 + v.c, v.Y0}, {X4 - v.c, v.Y0, X4, v.Y1}, {X4, v.Y1, X5, v.Y2},
        {X5, v.Y2, X6, v.Y1},       {X6, v.Y1, X6 + v.c, v.Y0}, {X7 - v.c, v.Y0, E, v.Y1 - 1}};
    b.holeCentres = {(X3 + X4) / 2, (X6 + X7) / 2};
    b.xd = X6;
    return b;
}

Bag Bag02(double L, double W, double A, const Levels& v) {
    Bag b;
    const double X1 = W / 2 - 1, X2 = W - 1, X3 = X2 + L, X4 = X3 + W / 2, X5 = X3 + W, X6 = X5 + L,
                 E = X6 + A;
    b.x = {0, X1, X2, X3, X4, X5, X6, E};
    b.s1 = 1, b.s2 = 4;
    b.diagonals = {
        {0, v.Y1 + 1, X1, v.Y2},    {X1, v.Y2, X2, v.Y1},       {X2, v.Y1, X2 + v.c, v.Y0},
        {X3 - v.c, v.Y0, X3, v.Y1}, {X3, v.Y1, X4, v.Y2},       {X4, v.Y2, X5, v.Y1},
        {X5, v.Y1, X5 + v.c, v.Y0}, {X6 - v.c, v.Y0, X6, v.Y1}, {X6, v.Y1, E, v.Y1 + A}};
    b.holeCentres = {(X2 + X3) / 2, (X5 + X6) / 2};
    b.xd = X5;
    return b;
}

Bag Bag03(double L, double W, double A, const Levels& v) {
    Bag b;
    const double X1 = A, X2 = A + W / 2, X3 = A + W, X4 = X3 + L, E = X4 - 1;
    b.x = {0, X1, X2, X3, E};
    b.s1 = 0, b.s2 = 4;
    b.diagonals = {{0, v.Y1 - A, X1, v.Y1},
                   {X1, v.Y1, X2, v.Y2},
                   {X2, v.Y2, X3, v.Y1},
                   {X3, v.Y1, X3 + v.c, v.Y0},
                   {X4 - v.c, v.Y0, E, v.Y1 - 1}};
    b.holeCentres = {(X3 + X4) / 2};
    b.xd = X3;
    return b;
}

Bag Bag04(double L, double W, double A, const Levels& v) {
    Bag b;
    const double X1 = A, X2 = A + W / 2, X3 = X2 + L, X4 = X3 + W / 2, X5 = X3 + W, X6 = X5 + L,
                 E = X6 + W / 2 - 1;
    b.x = {0, X1, X2, X3, X4, X5, X6, E};
    b.s1 = 1, b.s2 = 4;
    b.diagonals = {
        {0, v.Y2 - A, X1, v.Y2},    {X1, v.Y2, X2, v.Y1},       {X2, v.Y1, X2 + v.c, v.Y0},
        {X3 - v.c, v.Y0, X3, v.Y1}, {X3, v.Y1, X4, v.Y2},       {X4, v.Y2, X5, v.Y1},
        {X5, v.Y1, X5 + v.c, v.Y0}, {X6 - v.c, v.Y0, X6, v.Y1}, {X6, v.Y1, E, v.Y1 + W / 2 - 1}};
    b.holeCentres = {(X2 + X3) / 2, (X5 + X6) / 2};
    b.xd = X5;
    return b;
}

using BagFn = Bag (*)(double, double, double, const Levels&);

void DrawBag(doc::CVeltranoDoc& d, BagFn shape) {
    d.m_nCurrentLayer = 0;
    const Inputs in(d);
    const Sketch s(d);
    const double L = in.L, W = in.W, H = in.H, B = in.P('B'), C = in.P('C'), D = in.P('D'),
                 N = in.P('N');
    Levels v;
    v.Y0 = 0;
    v.Y1 = N + W / 2;
    v.Y2 = v.Y1 + W / 2;
    v.Y3 = v.Y1 + H;
    v.Y4 = v.Y3 + B;
    v.c = W / 2 + N;
    const Bag b = shape(L, W, in.P('A'), v);
    const std::size_t last = b.x.size() - 1;
    const double E = b.x[last];

    s.Line(kKnife, 0, v.Y0, E, v.Y0);
    s.Line(kKnife, 0, v.Y4, E, v.Y4);
    s.Line(kKnife, 0, v.Y0, 0, v.Y4);
    s.Line(kKnife, E, v.Y0, E, v.Y4);
    auto inSpan = [&](std::size_t i) {
        return static_cast<int>(i) >= b.s1 && static_cast<int>(i) <= b.s2;
    };
    for (std::size_t i = 1; i < last; ++i) {
        const double x = b.x[i];
        s.Line(kCrease, x, v.Y0, x, v.Y1);
        if (inSpan(i)) {
            s.Line(kCrease, x, v.Y1, x, v.Y2);
            s.Line(kCrease, x, v.Y2, x, v.Y3);
        } else {
            s.Line(kCrease, x, v.Y1, x, v.Y3);
        }
        s.Line(kCrease, x, v.Y3, x, v.Y4);
    }
    for (std::size_t i = 0; i < last; ++i) s.Line(kCrease, b.x[i], v.Y1, b.x[i + 1], v.Y1);
    for (std::size_t i = 0; i < last; ++i)
        if (inSpan(i) && inSpan(i + 1)) s.Line(kCrease, b.x[i], v.Y2, b.x[i + 1], v.Y2);
    for (std::size_t i = 0; i < last; ++i) s.Line(kCrease, b.x[i], v.Y3, b.x[i + 1], v.Y3);
    for (Diagonal g : b.diagonals) {
        // On a last face narrower than the gusset's reach the diagonal from the face's left
        // fold would run past the blank's right edge: it ends on that edge's knife.
        if (g.x2 - E > 0.01 && g.x1 < E) {
            g.y2 = g.y1 + (g.y2 - g.y1) * (E - g.x1) / (g.x2 - g.x1);
            g.x2 = E;
        }
        s.Line(kCrease, g.x1, g.y1, g.x2, g.y2);
    }

    // The handle holes lie B/2 either side of the turn-over's fold, one over the other when it
    // is folded down. On a bag hardly higher than its gusset the lower ones would lie across the
    // crease over the gusset's tips, and on one lower than half its turn-over they would reach
    // the bottom edge or lie past it: the pair then closes in to halfway between the two, where
    // there is room for two holes.
    double hb = B / 2;
    const double yLow = v.Y3 - B / 2;
    const bool acrossTips = yLow - C / 2 < v.Y2 - 0.01 && yLow + C / 2 > v.Y2 + 0.01;
    const bool pastBottom = yLow - C / 2 < v.Y0 + 0.01;
    if ((acrossTips || pastBottom) && (v.Y3 - v.Y2) / 2 > C / 2 + 0.01) hb = (v.Y3 - v.Y2) / 2;
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            for (double xc : b.holeCentres)
                s.Circle(kKnife, xc - D / 2 + i * D, v.Y3 - hb + j * (2 * hb), C / 2);

    const double dy = v.Y2 + 0.1 * H, dx = b.xd + 0.7 * L;
    for (std::size_t i = 0; i < last; ++i) s.Dimension(b.x[i], dy, b.x[i + 1], dy);
    s.Dimension(dx, v.Y0, dx, v.Y1);
    s.Dimension(dx, v.Y1, dx, v.Y3);
    s.Dimension(dx, v.Y3, dx, v.Y4);

    d.RecalcLayerExtents();
    d.AddBottomOverallDimensions();
    const Die die = DieOf(d, 0);
    PlainStep(d, 0, die.Width(), die.Height());
    auto& st = d.m_aNestData;
    st[2] = die.maxX;
    st[4] = 2 * die.maxY;
    st[5] = 0;
    st[10] = die.maxX;
    st[12] = 2 * die.maxY;
    st[13] = 0;
    PairDirection(d, 0, 1);
    GapRule(d, 0, 0);
    Arrangement(d, 0, 1);
    doc::ModelParams p(d);
    p.FoldedLength = L;
    p.FoldedWidth = W / 2 + H;
    p.FoldedThickness = 10 * in.t;
    p.GluingPoints = 5;
}

void PaperBag01(doc::CVeltranoDoc& d) {
    DrawBag(d, Bag01);
}
void PaperBag02(doc::CVeltranoDoc& d) {
    DrawBag(d, Bag02);
}
void PaperBag03(doc::CVeltranoDoc& d) {
    // Two blanks make one bag.
    d.m_dBottomsPerSet = 2;
    DrawBag(d, Bag03);
}
void PaperBag04(doc::CVeltranoDoc& d) {
    DrawBag(d, Bag04);
}

}  // namespace

void RegisterPaperBagSamples(SampleRegistry& r) {
    r.Add(27, {"FOLDING PaperBag_01", kContains}, PaperBag01);
    r.Add(28, {"FOLDING PaperBag_02", kContains}, PaperBag02);
    r.Add(29, {"FOLDING PaperBag_03", kContains}, PaperBag03);
    r.Add(30, {"FOLDING PaperBag_04", kContains}, PaperBag04);
}

}  // namespace models::folding
