// Rigid two-piece boxes of board skeletons with covers: a bottom and a lid, each a skeleton
// tray scored up round its base (layers 0 and 1) and a cover blank larger by the turn-ins
// (layers 6 and 7).
#include <algorithm>
#include <vector>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

using doc::layer::Bottom;
using doc::layer::BottomLiner;
using doc::layer::Lid;
using doc::layer::LidLiner;

// One half of the box as base length, base width and wall height. Draw builds one for the bottom
// and a larger one for the lid; Skeleton and Cover both take their outlines from it through
// SizesOf, which keeps a tray and its cover in step.
struct Piece {
    double Lp, Wp, Hp;
};

// Half extents from the base centre, which is the origin: 0 marks the score, 1 the wall's free
// edge and c the edge of the cover blank. g is the depth of the step at the wall's top.
struct Sizes {
    double x0, x1, y0, y1, xc, yc, g;
};

Sizes SizesOf(const Piece& p, double t, bool luvenor) {
    Sizes s{};
    s.x0 = p.Lp / 2;
    s.x1 = p.Lp / 2 + p.Hp;
    s.y0 = p.Wp / 2;
    s.y1 = p.Wp / 2 + p.Hp;
    // With Lp 200, Hp 30 and t 2, x0 is 100 and x1 is 130; xc becomes 149.1 for Luvenor and 148
    // otherwise.
    s.xc = luvenor ? s.x0 + p.Hp + 14.1 + 2.5 * t : s.x0 + p.Hp + 16 + t;
    s.yc = luvenor ? s.y0 + p.Hp + 13.6 + 2.5 * t : s.y0 + p.Hp + 16 + t;
    // Walls under 20 high step at half their height, so the step stays within the wall: Hp 12
    // gives 6.
    s.g = p.Hp < 20 ? p.Hp / 2 : 10;
    return s;
}

void Skeleton(doc::CVeltranoDoc& d, const Piece& p, double t, bool luvenor, int layer,
              const std::vector<doc::CPunkt>& holes = {}) {
    d.m_nCurrentLayer = layer;
    const Sketch k(d);
    const Sizes z = SizesOf(p, t, luvenor);
    const double x0 = z.x0, x1 = z.x1, y0 = z.y0, y1 = z.y1, g = z.g;
    for (double u : {-1.0, 1.0}) {
        k.Line(kScore, u * x0, -y0, u * x0, y0);
        k.Line(kKnife, u * x1, -y0, u * x1, y0);
        if (!luvenor) continue;
        for (double v : {-1.0, 1.0}) {
            // The wall across x reaches t past the base up to x1 - g and then steps back to y0;
            // the wall across y is flush up to y1 - g and then widens by t. Folded up, the wide
            // part of one fills the recess of the other, so both steps must use the same g.
            k.Line(kKnife, u * x0, v * (y0 + t / 2), u * (x0 + 5), v * (y0 + t));
            k.Line(kKnife, u * (x0 + 5), v * (y0 + t), u * (x1 - g), v * (y0 + t));
            k.Line(kKnife, u * (x1 - g), v * (y0 + t), u * (x1 - g), v * y0);
            k.Line(kKnife, u * (x1 - g), v * y0, u * x1, v * y0);
            k.Line(kKnife, u * x0, v * y0, u * x0, v * (y1 - g));
            k.Line(kKnife, u * x0, v * (y1 - g), u * (x0 + t), v * (y1 - g));
            k.Line(kKnife, u * (x0 + t), v * (y1 - g), u * (x0 + t), v * y1);
        }
    }
    for (double v : {-1.0, 1.0}) {
        k.Line(kScore, -x0, v * y0, x0, v * y0);
        k.Line(kKnife, -x0 - t, v * y1, x0 + t, v * y1);
    }
    if (!luvenor)
        for (double v : {-1.0, 1.0})
            for (double u : {-1.0, 1.0}) {
                k.Line(kKnife, u * (x0 + t), v * y0, u * (x0 + t), v * y1);
                k.Line(kKnife, u * x0, v * y0, u * x1, v * y0);
            }
    k.Dimension(-x0, -0.3 * p.Wp, x0, -0.3 * p.Wp);
    k.Dimension(x0, -0.3 * p.Wp, x1, -0.3 * p.Wp);
    k.Dimension(0.3 * p.Lp, -y1, 0.3 * p.Lp, -y0);
    k.Dimension(0.3 * p.Lp, -y0, 0.3 * p.Lp, y0);
    for (const doc::CPunkt& c : holes) k.Circle(kKnife, c.x, c.y, 5);
    d.RecalcLayerExtents();
    if (layer == Bottom)
        d.AddBottomOverallDimensions();
    else
        d.AddLidOverallDimensions();

    if (layer == Bottom) PlainStep(d, layer, 2 * x1, 2 * y1);
    // Blanks interlock in columns when the wall across y fits the gap of 2 Hp between two
    // neighbours' walls. Luvenor counts the widened end, Lp + 2t: 50 + 4 fits 60. The 0.0001 keeps
    // an exact fit from failing on rounding.
    const bool columns = luvenor ? p.Lp + 2 * t <= 2 * p.Hp + 0.0001 : 2 * p.Hp >= p.Lp;
    if (columns) {
        const double across = luvenor ? y1 + y0 + t / 2 : y1 + y0;
        PairSet(d, layer, 1, luvenor ? p.Lp + t : p.Lp, 2 * x1, across, across);
    } else {
        // For Luvenor the last value is at least twice the third: Wp 100, Hp 30 and t 2 give 102,
        // then the larger of 160 and 204.
        PairSet(d, layer, 1, x1 + x0 + t, x1 + x0 + t, luvenor ? p.Wp + t : p.Wp,
                luvenor ? std::max(2 * y1, 2 * p.Wp + 2 * t) : 2 * y1);
    }
    PairDirection(d, layer, columns ? 1 : 0);
    GapRule(d, layer, 0);
    CopyPairSet1To2(d, layer);
}

void Cover(doc::CVeltranoDoc& d, const Piece& p, double t, bool luvenor, int layer) {
    d.m_nCurrentLayer = layer;
    const Sketch k(d);
    const Sizes z = SizesOf(p, t, luvenor);
    const double x0 = z.x0, y0 = z.y0, y1 = z.y1, xc = z.xc, yc = z.yc;
    if (luvenor) {
        for (double u : {-1.0, 1.0}) {
            k.Line(kKnife, u * xc, -(y0 - 0.5), u * xc, y0 - 0.5);
            for (double v : {-1.0, 1.0}) {
                // The notch between two turn-ins: in along y0 - 0.5, round the inner point (x0 +
                // 0.5 + t/2, y0 + t/2) and out along the tab. The lines share end points, so
                // moving one without its neighbour opens the outline.
                k.Line(kKnife, u * xc, v * (y0 - 0.5), u * (x0 + 1 + t), v * (y0 - 0.5));
                k.Line(kKnife, u * (x0 + 1 + t), v * (y0 - 0.5), u * (x0 + 0.5 + t / 2),
                       v * (y0 + t / 2));
                k.Line(kKnife, u * x0, v * yc, u * x0, v * (yc - 12));
                k.Line(kKnife, u * (x0 + 15.5 + t / 2), v * (yc - 12), u * (x0 + 10.5 + t / 4),
                       v * (yc - 12));
                k.Line(kKnife, u * (x0 + 10.5 + t / 4), v * (yc - 12), u * x0, v * (yc - 11));
                k.Line(kKnife, u * (x0 + 15.5 + t / 2), v * (yc - 12), u * (x0 + 15.5 + t / 2),
                       v * (y0 + t / 2 + 7.7));
                k.Line(kKnife, u * (x0 + 15.5 + t / 2), v * (y0 + t / 2 + 7.7),
                       u * (x0 + 0.5 + t / 2), v * (y0 + t / 2));
            }
        }
        for (double v : {-1.0, 1.0}) k.Line(kKnife, -x0, v * yc, x0, v * yc);
    } else {
        for (double u : {-1.0, 1.0}) {
            k.Line(kKnife, u * xc, -(y0 + t - 1.5), u * xc, y0 + t - 1.5);
            for (double v : {-1.0, 1.0}) {
                k.Line(kKnife, u * xc, v * (y0 + t - 1.5), u * (x0 + 4), v * (y0 + t - 1.5));
                k.Line(kKnife, u * (x0 + 4), v * (y0 + t - 1.5), u * (x0 + 2.5), v * (y0 + t));
                k.Line(kKnife, u * (x0 + t - 1), v * yc, u * (x0 + t - 1), v * (y1 + 1 + t));
                k.Line(kKnife, u * (x0 + t - 1), v * (y1 + 1 + t), u * (x0 + t + 2), v * (yc - 2));
                k.Line(kKnife, u * (x0 + t + 2), v * (yc - 2), u * (x0 + 13.5 + t), v * (yc - 2));
                k.Line(kKnife, u * (x0 + 13.5 + t), v * (yc - 2), u * (x0 + 13.5 + t),
                       v * (y0 + 4 * t));
                k.Line(kKnife, u * (x0 + 13.5 + t), v * (y0 + 4 * t), u * (x0 + 2.5), v * (y0 + t));
            }
        }
        for (double v : {-1.0, 1.0}) k.Line(kKnife, -(x0 + t - 1), v * yc, x0 + t - 1, v * yc);
    }
    d.RecalcLayerExtents();
    if (layer == BottomLiner)
        d.AddBottomLinerOverallDimensions();
    else
        d.AddLidLinerOverallDimensions();

    const double kk = luvenor ? 15.5 + t / 2 : 12 + 2 * t;
    if (layer == BottomLiner) PlainStep(d, layer, 2 * xc, 2 * yc);
    // 2 x0 + 31 + t is the blank's width across the Luvenor tabs. Columns are taken when two such
    // widths fit in the length 2 xc: Lp 40, Hp 60 and t 2 give 73 against 99.1.
    const bool columns = 2 * x0 + 31 + t <= xc;
    if (columns)
        PairSet(d, layer, 1, 2 * (x0 + kk), 2 * xc, yc + y0 - 0.5, yc + y0 - 0.5);
    else
        PairSet(d, layer, 1, xc + x0 + kk, xc + x0 + kk, 2 * (y0 - 0.5), 2 * yc);
    PairDirection(d, layer, columns ? 1 : 0);
    GapRule(d, layer, 0);
    CopyPairSet1To2(d, layer);
}

void Draw(doc::CVeltranoDoc& d, bool luvenor) {
    const Inputs in(d);
    const double t = in.t, e = luvenor ? 1.2 : 2;
    const Piece bottom{in.L, in.W, in.H};
    // The lid's base covers the bottom plus a wall thickness on each side, with e to spare in all:
    // L 200 and t 2 give 205.2 for Luvenor.
    const Piece lid{in.L + e + 2 * t, in.W + e + 2 * t, in.P('A')};
    Skeleton(d, bottom, t, luvenor, Bottom);
    Cover(d, bottom, t, luvenor, BottomLiner);
    Skeleton(d, lid, t, luvenor, Lid);
    Cover(d, lid, t, luvenor, LidLiner);
    for (int layer : {Bottom, Lid, BottomLiner, LidLiner}) Arrangement(d, layer, 1);
    doc::ModelParams p(d);
    p.FoldedLength = lid.Lp + 2 * t;
    p.FoldedWidth = lid.Wp + 2 * t;
    // The closed height is the taller of two stacks, the bottom's wall with both boards or the
    // lid's wall with its own: H 30, A 40 and t 2 give max(34, 42) = 42.
    p.FoldedThickness = std::max(2 * t + in.H, t + in.P('A'));
    p.GluingPoints = 18;
}

void Luvenor(doc::CVeltranoDoc& d) {
    Draw(d, true);
}
void Pastrel(doc::CVeltranoDoc& d) {
    Draw(d, false);
}

}  // namespace

// Draws the bottom half alone, from sizes passed in. Unlike Draw it calls no Arrangement and
// writes no folded sizes. The holes, centred from the base centre, are cut in the skeleton but not
// in the cover, and the current layer is left on BottomLiner.
void LuvenorTray(doc::CVeltranoDoc& d, double L, double W, double H, double t,
                 const std::vector<doc::CPunkt>& holes) {
    const Piece tray{L, W, H};
    Skeleton(d, tray, t, true, Bottom, holes);
    Cover(d, tray, t, true, BottomLiner);
}

void RegisterSkeletonSamples(SampleRegistry& r) {
    r.Add(31, {"FOLDING Luvenor24 Dno+Wieko Szkielet+Oklejka_01", kContains}, Luvenor);
    r.Add(68, {"FOLDING Pastrel Dno+Wieko Szkielet+Oklejka_01", kContains}, Pastrel);
}

}  // namespace models::folding
