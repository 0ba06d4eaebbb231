// Laminated boxes: each piece a cross-shaped board core scored up around its base and a liner
// laminated round it. One procedure draws a piece's core and liner from its four values.
#include <algorithm>
#include <cmath>
#include <string>

#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/folding/Samples.h"

namespace models::folding {

namespace {

using doc::layer::Bottom;
using doc::layer::BottomLiner;
using doc::layer::Lid;
using doc::layer::LidLiner;

enum class Kind {
    BottomAndLid,     // tests 1 and 17
    HalvikBottomLid,  // test 35: square-ended cores, the core marked on the liners
    WrapperBottom2,   // test 2: holes 30 mm above the crease
    WrapperBottom18,  // test 18: holes at half the wall height
    DrawerAndPocket,  // test 20
};

struct Piece {
    double l, w, h, b;  // base length and width, wall height, liner turn-in
};

struct Labels {
    const char* core;
    const char* liner;
};

struct Common {
    Kind kind;
    double t, ht, c, tau, k;
};

void CoreLayout(doc::CVeltranoDoc& d, int layer, const Piece& pc, double t) {
    const double a = pc.l / 2, e = pc.w / 2, xs = a + pc.h, ys = e + pc.h;
    const bool tall = pc.l + t <= 2 * pc.h + 0.0001;
    if (layer == Bottom) PlainStep(d, layer, 2 * xs, 2 * ys);
    if (tall)
        PairSet(d, layer, 1, pc.l, 2 * xs, ys + e + t, ys + e + t);
    else
        PairSet(d, layer, 1, xs + a, xs + a, pc.w + 2 * t, std::max(2 * ys, 2 * pc.w + 4 * t));
    PairDirection(d, layer, tall ? 1 : 0);
    GapRule(d, layer, 0);
    CopyPairSet1To2(d, layer);
}

void LinerLayout(doc::CVeltranoDoc& d, int layer, const Piece& pc, double t) {
    const double a = pc.l / 2, e = pc.w / 2, b = pc.b;
    const double xl = a + pc.h + b + 2.5 * t, yl = e + pc.h + b + 2.5 * t;
    const bool columns = 2 * a + 2 * b + 2 * t <= xl;
    if (columns) {
        PairSet(d, layer, 1, 2 * (a + b + t), 2 * xl, yl + e - t / 2, yl + e - t / 2);
    } else if (layer == BottomLiner) {
        PairSet(d, layer, 1, xl + a + b + t, xl + a + b + t, pc.w - t,
                std::max(2 * yl, 2 * pc.w - 2 * t));
    } else {
        double p1 = xl + a + b + t, p3 = pc.w - t;
        if (yl < pc.w - t) {
            p1 = 2 * xl;
            p3 = 0;
        }
        PairSet(d, layer, 1, p1, p1, p3, 2 * yl);
    }
    if (layer == BottomLiner) PlainStep(d, layer, 2 * xl, 2 * yl);
    PairDirection(d, layer, columns ? 1 : 0);
    GapRule(d, layer, 0);
    CopyPairSet1To2(d, layer);
}

// The radius of a wrapped bottom's holes, halfway up a wall H high: 5, but on a wall no higher
// than the holes (10) they would touch its edge and its score with no board between; they are
// then made smaller, a board's thickness t clear of both (none fits where that leaves nothing).
double HoleRadius(double H, double t) {
    return H / 2 - 5 > doc::kDieTolerance ? 5.0 : H / 2 - t;
}

void Core(doc::CVeltranoDoc& d, const Common& k, const Piece& pc, int layer, const char* label,
          int holes) {
    d.m_nCurrentLayer = layer;
    const Sketch s(d);
    const double t = k.t, a = pc.l / 2, e = pc.w / 2, xs = a + pc.h, ys = e + pc.h;
    const bool halvik = k.kind == Kind::HalvikBottomLid;
    for (double u : {-1.0, 1.0}) {
        if (halvik) {
            s.Line(kKnife, u * xs, -e, u * xs, e);
            for (double v : {-1.0, 1.0}) {
                s.Line(kKnife, u * a, v * e, u * xs, v * e);
                s.Line(kKnife, u * a, v * e, u * a, v * ys);
            }
        } else {
            s.Line(kScore, u * a, -e, u * a, e);
            s.Line(kKnife, u * xs, -e - t, u * xs, e + t);
            for (double v : {-1.0, 1.0}) {
                s.Line(kKnife, u * a, v * (e + t), u * xs, v * (e + t));
                s.Line(kKnife, u * a, v * e, u * a, v * ys);
            }
        }
    }
    for (double v : {-1.0, 1.0}) {
        s.Line(kScore, -a, v * e, a, v * e);
        s.Line(kKnife, -a, v * ys, a, v * ys);
    }
    if (!halvik) DrawerHole(d, -(e + ys) / 2);
    s.Label(label, 0, -k.ht / 2, k.ht);
    s.Dimension(-a, -0.3 * pc.w, a, -0.3 * pc.w);
    s.Dimension(a, -0.3 * pc.w, xs, -0.3 * pc.w);
    s.Dimension(0.3 * pc.l, -ys, 0.3 * pc.l, -e);
    s.Dimension(0.3 * pc.l, -e, 0.3 * pc.l, e);
    // The holes of the wrapped bottoms, in the wall at positive y; a count below 1 gives none
    // (and a count the wall cannot hold is limited, so that no loop runs away).
    const int n = std::min(holes, 10000);
    if (n >= 1 && layer == Bottom) {
        const Inputs in(d);
        if (k.kind == Kind::WrapperBottom2) {
            // A wall no higher than 35 would have the holes (radius 5) 30 up it cut across its
            // edge: they sit halfway up it.
            const double up = in.H <= 35 ? in.H / 2 : 30;
            const double r = HoleRadius(in.H, t);
            if (r <= doc::kDieTolerance) {
            } else if (n == 1) {
                s.Circle(kKnife, 0, in.W / 2 + up, r);
            } else {
                for (int i = 0; i < n; ++i)
                    s.Circle(kKnife, -(in.L - 60) / 2 + i * (in.L - 60) / (n - 1), in.W / 2 + up,
                             r);
            }
        } else if (k.kind == Kind::WrapperBottom18) {
            const double r = HoleRadius(in.H, t);
            for (int i = 0; i < n && r > doc::kDieTolerance; ++i)
                s.Circle(kKnife, -in.L / 2 + in.L / (2 * n) + i * in.L / n, in.W / 2 + in.H / 2, r);
        }
    }
    d.RecalcLayerExtents();
    OverallDimensions(d, layer);
    CoreLayout(d, layer, pc, t);
}

void Liner(doc::CVeltranoDoc& d, const Common& k, const Piece& pc, int layer, const char* label) {
    d.m_nCurrentLayer = layer;
    const Sketch s(d);
    const double t = k.t, a = pc.l / 2, e = pc.w / 2, b = pc.b, xs = a + pc.h, ys = e + pc.h;
    const double xl = xs + b + 2.5 * t, yl = ys + b + 2.5 * t, c = k.c;
    if (k.kind == Kind::HalvikBottomLid) {
        const double ye = e - 3.75 + 1.5 * t, xt = a + b + 2.5 * t;
        for (double u : {-1.0, 1.0}) {
            s.Line(kKnife, u * xl, -ye, u * xl, ye);
            for (double v : {-1.0, 1.0}) {
                s.Line(kKnife, u * xl, v * ye, u * (a + 3.2), v * (e - 0.5));
                s.Line(kKnife, u * (a - 0.3), v * (e + 0.5), u * (a + 2.2), v * (e + 0.5));
                s.Line(kKnife, u * (a + 3.2), v * (e - 0.5), u * (a + 2.2), v * (e + 0.5));
                s.Line(kKnife, u * (a + 2.2), v * (e + 0.5), u * xt, v * (e + b + 2.5 * t - 1.7));
                s.Line(kKnife, u * xt, v * (e + b + 2.5 * t - 1.7), u * xt, v * (ys + 5 * t));
                s.Line(kKnife, u * xt, v * (ys + 5 * t), u * (a + t), v * (ys + 5 * t));
                s.Line(kKnife, u * (a + t), v * (ys + 5 * t), u * (a + t), v * yl);
            }
        }
        for (double v : {-1.0, 1.0}) s.Line(kKnife, -a - t, v * yl, a + t, v * yl);
        // The core's outline on its liner: creases as kind 21, cut edges as kind 22.
        for (double u : {-1.0, 1.0}) {
            s.Line(doc::kind::Description01, u * a, -e, u * a, e);
            s.Line(doc::kind::Description02, u * xs, -e, u * xs, e);
            for (double v : {-1.0, 1.0}) {
                s.Line(doc::kind::Description02, u * a, v * e, u * xs, v * e);
                s.Line(doc::kind::Description02, u * a, v * e, u * a, v * ys);
            }
        }
        for (double v : {-1.0, 1.0}) {
            s.Line(doc::kind::Description01, -a, v * e, a, v * e);
            s.Line(doc::kind::Description02, -a, v * ys, a, v * ys);
        }
    } else {
        const double ye = e - t / 2, yk = ys + k.k * t;
        for (double u : {-1.0, 1.0}) {
            s.Line(kKnife, u * xl, -ye, u * xl, ye);
            for (double v : {-1.0, 1.0}) {
                s.Line(kKnife, u * xl, v * ye, u * (a + 2.5 * t), v * ye);
                s.Line(kKnife, u * (a + 2.5 * t), v * ye, u * (a + t), v * (e + t));
                s.Line(kKnife, u * (a + t), v * (e + t), u * (a + t + c), v * (e + t + k.tau * c));
                s.Line(kKnife, u * (a + t + c), v * (e + t + k.tau * c), u * (a + t + c), v * yk);
                s.Line(kKnife, u * (a + t + c), v * yk, u * a, v * yk);
                s.Line(kKnife, u * a, v * (ys + 2 * t), u * a, v * yl);
            }
        }
        for (double v : {-1.0, 1.0}) s.Line(kKnife, -a, v * yl, a, v * yl);
    }
    s.Label(label, 0, -k.ht / 2, k.ht);
    d.RecalcLayerExtents();
    OverallDimensions(d, layer);
    LinerLayout(d, layer, pc, t);
}

// k: the height of the liners' corner tabs in thicknesses.
void Draw(doc::CVeltranoDoc& d, Kind kind, double tabHeight) {
    const Inputs in(d);
    const double L = in.L, W = in.W, H = in.H, t = in.t;
    const double A = in.P('A'), B = in.P('B'), C = in.P('C'), M = in.P('M'), N = in.P('N');
    Common k{kind,
             t,
             std::min(std::max({5.0, L / 50, W / 50}), L / 20),
             std::min(15.0, W / 2),
             static_cast<double>(static_cast<float>(std::tan(30.0 * d.m_dPi / 180.0))),
             tabHeight};
    const bool drawer = kind == Kind::DrawerAndPocket;
    const bool halvik = kind == Kind::HalvikBottomLid;
    const bool wrapped = kind == Kind::WrapperBottom2 || kind == Kind::WrapperBottom18;

    const Piece first{L, W, H, B};
    const Labels firstLabels = drawer   ? Labels{"DRAWER-CARDBOARD", "DRAWER-LINER"}
                               : halvik ? Labels{"DNO-SZKIELET", "DNO-OKLEJKA"}
                                        : Labels{"BOTTOM-CARDBOARD", "BOTTOM-LINER"};
    Core(d, k, first, Bottom, firstLabels.core, wrapped ? in.N('A') : 0);
    Liner(d, k, first, BottomLiner, firstLabels.liner);
    if (!wrapped) {
        const Piece second =
            drawer ? Piece{L + 2 * M, H + N, W + 3 * t, C} : Piece{L + 2 * M, W + 2 * N, A, C};
        const Labels secondLabels = drawer   ? Labels{"POCKET-CARDBOARD", "POCKET-LINER"}
                                    : halvik ? Labels{"WIEKO-SZKIELET", "WIEKO-OKLEJKA"}
                                             : Labels{"LID-CARDBOARD", "LID-LINER"};
        Core(d, k, second, Lid, secondLabels.core, 0);
        Liner(d, k, second, LidLiner, secondLabels.liner);
    }

    for (int layer : {Bottom, Lid, BottomLiner, LidLiner}) Arrangement(d, layer, 1);
    doc::ModelParams p(d);
    if (wrapped) {
        p.FoldedLength = L + 2 * t;
        p.FoldedWidth = W + 2 * t;
        p.FoldedThickness = H + t;
        p.GluingPoints = 9;
        p.LidFoldedLength = L + 2 * M;
        p.LidFoldedWidth = W + 4 * t + 2;
        p.LidFoldedThickness = H + 3 * t + 2;
        p.LidGluingPoints = 8;
    } else if (drawer) {
        p.FoldedLength = L + 2 * M + 2 * t;
        p.FoldedWidth = W + 4 * t;
        p.FoldedThickness = H + N + 2 * t;
        p.GluingPoints = 18;
    } else {
        p.FoldedLength = L + 2 * M + 2 * t;
        p.FoldedWidth = W + 2 * N + 2 * t;
        p.FoldedThickness = std::max(H + 2 * t, A + t);
        p.GluingPoints = 18;
    }
}

void TirsoBottomAndLid(doc::CVeltranoDoc& d) {
    Draw(d, Kind::BottomAndLid, 4);
}
void BottomAndLid(doc::CVeltranoDoc& d) {
    Draw(d, Kind::BottomAndLid, 3);
}
void HalvikBottomAndLid(doc::CVeltranoDoc& d) {
    Draw(d, Kind::HalvikBottomLid, 3);
}
void TirsoWrapperBottom(doc::CVeltranoDoc& d) {
    Draw(d, Kind::WrapperBottom2, 4);
}
void WrapperBottom(doc::CVeltranoDoc& d) {
    Draw(d, Kind::WrapperBottom18, 3);
}
void DrawerAndPocket(doc::CVeltranoDoc& d) {
    Draw(d, Kind::DrawerAndPocket, 3);
}

}  // namespace

void RegisterLaminatedSamples(SampleRegistry& r) {
    r.Add(1, {"FOLDING TIRSO LaminatedBox_Bottom+Lid_01", kContains}, TirsoBottomAndLid);
    r.Add(2, {"FOLDING TIRSO LaminatedBox_Bottom+Wrapper_01_Bottom", kContains},
          TirsoWrapperBottom);
    r.Add(17, {"FOLDING LaminatedBox_Bottom+Lid_01", kContains}, BottomAndLid);
    r.Add(18, {"FOLDING LaminatedBox_Bottom+Wrapper_01_Bottom", kContains}, WrapperBottom);
    r.Add(20, {"Fenwald LaminatedBox_Drawer+Pocket_01", kContains}, DrawerAndPocket);
    r.Add(35, {"FOLDING Halvik LaminatedBox_Bottom+Lid_01", kContains}, HalvikBottomAndLid);
}

}  // namespace models::folding
