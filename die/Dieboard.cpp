/*
 * Works out the geometry of flat and rotary dieboards round the current layout and draws them into
 * the document. The layout's box and the settings give the board's rectangle, from which the
 * outline, notches or marks, extra knives and symbols follow. What the document accepts is
 * recorded in the caller's undo step right after it is added, as an entry refers to its element by
 * index. In the modes where margins fix a side, the resulting plywood size is written back into
 * the settings.
 */
#include "die/Dieboard.h"

#include <climits>
#include <cmath>

#include "die/KnifeStops.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Points.h"
#include "doc/Undo.h"

namespace die {

namespace {

constexpr double kPi = 3.141592653589793;

// Adders that record every element the document accepts.
void Line(doc::CVeltranoDoc& d, doc::CUndoStep& undo, int kind, double x1, double y1, double x2,
          double y2) {
    // Anything but 1 means the line was not added, and then no undo entry may be made. The new
    // line is the last one, so its index is the count less one, valid just until the next line is
    // added.
    if (d.AddLineWithBridges(kind, x1, y1, x2, y2, 0.0, 0) != 1) return;
    undo.AddEntry(doc::kUndoLineAdded, d.GetLineCount() - 1, kind, doc::LineValues(x1, y1, x2, y2),
                  0, 0.0, 0);
}
void Arc(doc::CVeltranoDoc& d, doc::CUndoStep& undo, int kind, double cx, double cy, double r,
         double start, double end) {
    // Works as Line does. The angles are in degrees: a lower left corner runs from 180 to 270.
    if (d.AddArc(kind, cx, cy, r, start, end) != 1) return;
    undo.AddEntry(doc::kUndoArcAdded, d.GetArcCount() - 1, kind,
                  doc::ArcValues(cx, cy, r, start, end), 0, 0.0, 0);
}

bool ReadBox(const doc::CVeltranoDoc& d, LayoutBox& box) {
    // Starts from an inverted box, so a layer without extents leaves the minimum above the maximum
    // and gives false.
    box.xmin = 1e9, box.xmax = -1e9, box.ymin = 1e9, box.ymax = -1e9;
    d.GetLayerExtents(box.xmin, box.xmax, box.ymin, box.ymax);
    return box.xmin <= box.xmax && box.ymin <= box.ymax;
}

void Merge(doc::CVeltranoDoc& d, const std::string& path, double x, double y,
           doc::CUndoStep& undo) {
    // An empty path is what the symbol lookup returns for an unknown name; the board is then drawn
    // without that symbol.
    if (!path.empty()) d.MergeDrawingFile(path, x, y, 1.0, undo);
}

constexpr int kWood = doc::kind::Wood;

}  // namespace

// ------------------------------------------------------------------ flat board

double GripperReserve(double gripper) {
    // The part of the gripper margin beyond 13: a margin of 20 gives 7, one of 13 or less gives 0.
    // With the bottom edge at ymin - 20, that edge plus 7 is ymin - 13, the height where the
    // straight sides of the centring notches begin.
    return gripper > 13 ? gripper - 13 : 0.0;
}

// The board's left and right edges, the same on both machines: the plywood's width centred on
// the layout, or the layout with its side margins (which then sets the width).
static BoardRect BoardAcross(const LayoutBox& b, doc::DieboardParams& p) {
    // For a layout from 100 to 500, a given width of 600 puts the edges at 0 and 600. With margins
    // of 30 and 50 they are at 70 and 550, and plywoodWidth becomes 480.
    BoardRect r;
    if (p.plywoodFitX == 1) {
        r.xL = b.cx() - p.plywoodWidth / 2;
        r.xR = b.cx() + p.plywoodWidth / 2;
    } else {
        r.xL = b.xmin - p.leftMargin;
        r.xR = b.xmax + p.rightMargin;
        p.plywoodWidth = r.xR - r.xL;
    }
    return r;
}

BoardRect FlatBoardRect(const LayoutBox& b, doc::DieboardParams& p) {
    // Fit 1 centres the height and ignores both margins, fit 2 ignores the back margin. With ymin
    // 50, a front margin of 20 and a height of 400, fit 2 gives 30 to 430. Any other value uses
    // both margins and overwrites plywoodHeight.
    BoardRect r = BoardAcross(b, p);
    if (p.plywoodFitY == 1) {
        r.yB = b.cy() - p.plywoodHeight / 2;
        r.yT = b.cy() + p.plywoodHeight / 2;
    } else if (p.plywoodFitY == 2) {
        r.yB = b.ymin - p.frontMargin;
        r.yT = r.yB + p.plywoodHeight;
    } else {
        r.yB = b.ymin - p.frontMargin;
        r.yT = b.ymax + p.backMargin;
        p.plywoodHeight = r.yT - r.yB;
    }
    return r;
}

int NotchRange(const LowerOutline& o) {
    // Sorts boards by how the half width hw meets the outer notches, centred 455 from the middle
    // with a radius of 4.6. Range 1 holds them whole with the corners, 2 and 3 cut them, 4 leaves
    // them out, and 0 means no notches.
    if (!o.centringNotches) return 0;
    // Outer notch edge (455 + 4.6), its chamfer and the corner radius together. With g 7 and
    // radius 10 this is 476.6: a half width of 480 is range 1, 460 is range 2, 452 is range 3 and
    // 450 is range 4.
    const double T = 459.6 + o.g + o.radius;
    if (o.hw >= T) return 1;
    if (o.hw >= 455) return 2;
    if (o.hw > 450.4) return 3;
    return 4;
}

// Draws the sides, the bottom edge and its notches; the top edge is left to the caller. The same
// range steers all four steps, so that the pieces meet.
void DrawLowerOutline(doc::CVeltranoDoc& d, const LowerOutline& o, doc::CUndoStep& undo) {
    const BoardRect& b = o.board;
    const double r = o.radius, bx = b.bx(), g = o.g, ymin = o.ymin;
    const int range = NotchRange(o);
    // 1. Sides and lower corners.
    if (range == 0 || range == 1 || range == 4) {
        Arc(d, undo, kWood, b.xL + r, b.yB + r, r, 180, 270);
        Line(d, undo, kWood, b.xL, b.yB + r, b.xL, b.yT - r);
        Line(d, undo, kWood, b.xR, b.yT - r, b.xR, b.yB + r);
        Arc(d, undo, kWood, b.xR - r, b.yB + r, r, 270, 360);
    } else if (range == 2) {
        // There is no room for a corner here, so the sides end at the top of the notch arc, 11.5 -
        // 4.6 = 6.9 below the layout.
        Line(d, undo, kWood, b.xL, ymin - 6.9, b.xL, b.yT - r);
        Line(d, undo, kWood, b.xR, b.yT - r, b.xR, ymin - 6.9);
    } else {
        // The side cuts through the arc, and k is the arc's height at that point; 21.16 is 4.6
        // squared. For hw 453, dd is 2 and k about 4.14, so the side ends near ymin - 7.36. Range
        // 3 keeps dd between 0 and 4.6, so the root is real.
        const double dd = 455 - o.hw;
        const double k = std::sqrt(21.16 - dd * dd);
        Line(d, undo, kWood, b.xL, ymin - 11.5 + k, b.xL, b.yT - r);
        Line(d, undo, kWood, b.xR, b.yT - r, b.xR, ymin - 11.5 + k);
    }
    // 2. The bottom edge's runs, left to right; `middle` is the run through the centre.
    std::vector<std::pair<double, double>> runs;
    std::size_t middle = 0;
    // Reaches between the inner notches, centred 195 from the middle: 195 - 4.6 = 190.4, less the
    // chamfer g at both ends.
    const std::pair<double, double> centre{bx - 190.4 + g, bx + 190.4 - g};
    switch (range) {
        case 0:
            runs = {{b.xL + r, b.xR - r}};
            break;
        case 1:
            // The gaps between the five runs are the mouths of the four notches, each 9.2 wide
            // plus a chamfer g on both sides.
            runs = {{b.xL + r, bx - 459.6 - g},
                    {bx - 450.4 + g, bx - 199.6 - g},
                    centre,
                    {bx + 199.6 + g, bx + 450.4 - g},
                    {bx + 459.6 + g, b.xR - r}};
            middle = 2;
            break;
        case 2:
        case 3:
            // The outer runs stop at the inner flank of the outer notches, as no bottom edge is
            // left beyond them.
            runs = {{bx - 450.4 + g, bx - 199.6 - g}, centre, {bx + 199.6 + g, bx + 450.4 - g}};
            middle = 1;
            break;
        default:
            runs = {{b.xL + r, bx - 199.6 - g}, centre, {bx + 199.6 + g, b.xR - r}};
            middle = 1;
            break;
    }
    for (std::size_t i = 0; i < runs.size(); ++i) {
        const auto [x1, x2] = runs[i];
        if (i != middle || !o.centreNotch) {
            Line(d, undo, kWood, x1, b.yB, x2, b.yB);
            continue;
        }
        // With bx 300, shift 10 and width 40 the notch runs from 290 to 330. It is not clipped to
        // the run, so shift and width have to keep it between x1 and x2.
        const double xa = bx + o.notchShift - o.notchWidth / 2;
        const double xb = bx + o.notchShift + o.notchWidth / 2;
        const double top = b.yB + o.notchHeight;
        Line(d, undo, kWood, x1, b.yB, xa, b.yB);
        Line(d, undo, kWood, xa, b.yB, xa, top);
        Line(d, undo, kWood, xa, top, xb, top);
        Line(d, undo, kWood, xb, b.yB, xb, top);
        Line(d, undo, kWood, xb, b.yB, x2, b.yB);
    }
    if (range == 0) return;
    // 3. The centring notches.
    auto full = [&](double x) {
        Line(d, undo, kWood, x - 4.6, b.yB + g, x - 4.6 - g, b.yB);
        Line(d, undo, kWood, x - 4.6, ymin - 11.5, x - 4.6, ymin - 13);
        Arc(d, undo, kWood, x, ymin - 11.5, 4.6, 0, 180);
        Line(d, undo, kWood, x + 4.6, ymin - 11.5, x + 4.6, ymin - 13);
        Line(d, undo, kWood, x + 4.6, b.yB + g, x + 4.6 + g, b.yB);
    };
    // The angle by which the board's side shortens the quarter arc in range 3. For hw 453 it is
    // asin(2 / 4.6), about 25.8 degrees, so the right arc starts at 115.8 and meets the side; in
    // range 2 it is 0 and the full quarter is drawn.
    const double alpha = range == 3 ? std::asin((455 - o.hw) / 4.6) * 180 / kPi : 0.0;
    // Draws the inner half of an outer notch; s is -1 for the left one and +1 for the right, which
    // mirrors the x values and selects the arc's angles.
    auto half = [&](double s) {
        Line(d, undo, kWood, bx + 450.4 * s, b.yB + g, bx + (450.4 - g) * s, b.yB);
        Line(d, undo, kWood, bx + 450.4 * s, ymin - 11.5, bx + 450.4 * s, ymin - 13);
        const double start = s < 0 ? 0.0 : 90.0 + alpha;
        const double end = s < 0 ? 90.0 - alpha : 180.0;
        Arc(d, undo, kWood, bx + 455 * s, ymin - 11.5, 4.6, start, end);
    };
    if (range == 1) {
        for (double x : {bx - 455, bx - 195, bx + 195, bx + 455}) full(x);
    } else if (range == 4) {
        full(bx - 195);
        full(bx + 195);
    } else {
        full(bx - 195);
        half(-1);
        full(bx + 195);
        half(+1);
    }
    // 4. The ledges from the outer half notches to the shortened sides.
    if (range == 2) {
        // Joins the top of each cut notch to the side: with hw 460 each ledge is 5 long.
        Line(d, undo, kWood, bx - 455, ymin - 6.9, b.xL, ymin - 6.9);
        Line(d, undo, kWood, bx + 455, ymin - 6.9, b.xR, ymin - 6.9);
    }
}

double CuttingLength(const doc::CVeltranoDoc& d) {
    // Cutting knives count in full, perforations and cut-creases by half, other kinds not at all.
    // 1000 of knife and 400 of perforation give 1200. Wood has no weight, so a board outline
    // already drawn does not raise the sum.
    auto weight = [](int kind) {
        return kind == doc::kind::Knife                                           ? 1.0
               : (kind == doc::kind::Perforation || kind == doc::kind::CutCrease) ? 0.5
                                                                                  : 0.0;
    };
    double L = 0;
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia* l = d.GetLine(i);
        if (const double w = weight(l->kind); w > 0) L += w * doc::LineLength(*l);
    }
    for (int i = 0; i < d.GetArcCount(); ++i) {
        const doc::CLuk* a = d.GetArc(i);
        if (const double w = weight(a->kind); w > 0) L += w * doc::ArcLength(*a);
    }
    return L;
}

int BalancingKnifeCount(double L, double f, const LayoutBox& b, double amount) {
    // f is the free height for the knives: a negative one leaves no room, and one under 5 holds a
    // single knife whatever the amount is.
    if (f < 0) return 0;
    if (f < 5) return 1;
    // Scales the cutting length per layout area to the free strip. L 12000, f 100, a box of 600 by
    // 400 and 50 percent give 2.5, cut down to 2 knives.
    const double v = L * f / ((b.xmax - b.xmin) * (b.ymax - b.ymin)) * amount / 100;
    // Keeps the cast below defined: a box without area can give infinity or NaN, and converting a
    // value outside the range of int is undefined.
    if (!std::isfinite(v) || v >= static_cast<double>(INT_MAX) + 1.0 ||
        v <= static_cast<double>(INT_MIN) - 1.0)
        return 0;
    const int n = static_cast<int>(v);
    // A result that rounds down to 0 still gives one knife; a negative one gives none.
    if (n == 0) return 1;
    return n < 1 ? 0 : n;
}

bool DrawFlatDieboard(doc::CVeltranoDoc& d, doc::DieboardParams& p, const SymbolFinder& symbols,
                      doc::CUndoStep& undo) {
    LayoutBox box;
    // With no layout to build round, it returns before anything is drawn.
    if (!ReadBox(d, box)) return false;
    const BoardRect b = FlatBoardRect(box, p);
    const double bx = b.bx(), g = GripperReserve(p.frontMargin), r = p.cornerRadius;
    // The top edge with its corners.
    Arc(d, undo, kWood, b.xL + r, b.yT - r, r, 90, 180);
    Line(d, undo, kWood, b.xL + r, b.yT, b.xR - r, b.yT);
    Arc(d, undo, kWood, b.xR - r, b.yT - r, r, 0, 90);
    LowerOutline o;
    o.board = b;
    o.hw = p.plywoodFitX == 1 ? p.plywoodWidth / 2 : (b.xR - b.xL) / 2;
    o.radius = r;
    o.ymin = box.ymin;
    o.g = g;
    o.centreNotch = p.centreNotch != 0;
    o.notchWidth = p.centreNotchWidth;
    o.notchHeight = p.centreNotchHeight;
    o.notchShift = p.centreNotchShift;
    o.centringNotches = p.centringNotches != 0;
    DrawLowerOutline(d, o, undo);
    if (p.easyset && symbols) {
        // Symbols with "SP-" in their name are placed from the board's bottom edge, others from
        // the layout's lower edge; the shift is added to either.
        const double y = p.easysetSymbol.find("SP-") != std::string::npos ? b.yB : box.ymin;
        Merge(d, symbols(p.easysetSymbol), bx, y + p.easysetShift, undo);
    }
    if (p.balancingKnives) {
        const double top = p.balancingTopMargin, bottom = p.balancingBottomMargin;
        // The height left above the layout once both margins are taken off: yT 500, ymax 380 and
        // margins of 10 each leave 100.
        const double f = b.yT - top - bottom - box.ymax;
        // A count so large that the knives would lie closer than any tool can set them is
        // taken as the most a board can carry.
        constexpr int kMostKnives = 100000;
        // The cutting length is measured before the first balancing knife is added.
        int n = BalancingKnifeCount(CuttingLength(d), f, box, p.balancingAmount);
        if (n > kMostKnives) n = kMostKnives;
        constexpr int kBalancing = doc::kind::BalancingKnife;
        if (n >= 2) {
            // For n 5 and f 100 the step is 25: the loop draws the knives at 0, 25, 50 and 75
            // above the lower margin, and the fifth follows below. Stopping 1 short of the top
            // keeps rounding from drawing that one twice.
            const double step = f / (n - 1);
            for (double y = box.ymax + bottom; y < b.yT - top - 1; y += step)
                Line(d, undo, kBalancing, box.xmin, y, box.xmax, y);
        }
        if (n >= 1) {
            const double ys = n == 1 ? b.yT - top : box.ymax + bottom + f;
            // The topmost knife is split in two, with a gap of 120 round the board's centre.
            Line(d, undo, kBalancing, box.xmin, ys, bx - 60, ys);
            Line(d, undo, kBalancing, bx + 60, ys, box.xmax, ys);
        }
    }
    if (p.holders) Merge(d, kFlatHolderSymbol, bx, b.yT - 40, undo);
    if (p.engravedDescription) Merge(d, kDescriptionSymbol, b.xL + 200, b.yT - 60, undo);
    return true;
}

// ------------------------------------------------------------------ rotary board
//
// The rotary board keeps its values in the same settings block under other meanings: centre
// notch = Posilock marks, its width = Posilock distance, centring notches = two
// half-cylinders, Easyset = net symbol, balancing knives = waste knives, their top margin =
// knives extension, bottom margin = waste width, amount = waste height.

BoardRect RotaryBoardRect(const LayoutBox& b, doc::DieboardParams& p) {
    // Any vertical fit other than 1 is taken as fixed margins, including the flat board's mode 2.
    BoardRect r = BoardAcross(b, p);
    if (p.plywoodFitY == 1) {
        r.yB = b.cy() - p.plywoodHeight / 2;
        r.yT = b.cy() + p.plywoodHeight / 2;
    } else {
        r.yB = b.ymin - p.frontMargin;
        r.yT = b.ymax + p.backMargin;
        p.plywoodHeight = r.yT - r.yB;
    }
    return r;
}

long long PosilockMarkBound(const BoardRect& b, double dist) {
    // Counts without building the list, so a tiny distance can be refused cheaply. The negated
    // test also turns away NaN.
    if (!(dist >= kMinimumSpacing)) return 0;
    const double span = (b.xR - 20) - (b.xL + 20);
    if (!(span > 0)) return 0;
    // A width of 1000 leaves a span of 960; at a distance of 100 that is 9 + 1 = 10 marks at most.
    const double n = std::floor(span / dist) + 1;
    // The cast would be undefined beyond the range of long long, so larger values become its
    // maximum.
    return n < 9e18 ? static_cast<long long>(n) : LLONG_MAX;
}

std::vector<double> PosilockCentres(const BoardRect& b, double dist) {
    std::vector<double> out;
    if (!(dist >= kMinimumSpacing) || PosilockMarkBound(b, dist) > kMaxPosilockMarks) return out;
    const double bx = b.bx(), lo = b.xL + 20, hi = b.xR - 20;
    // Starts at least one position early, so rounding cannot lose the first mark; the test against
    // lo drops the surplus. For a board from 0 to 1000 and a distance of 100 the kept centres are
    // 50, 150 and so on to 950, with none at the middle.
    const double first = std::floor((lo - bx) / dist - 0.5) - 1;
    for (double j = first;; ++j) {
        const double x = bx + (j + 0.5) * dist;
        if (x >= hi) break;
        if (x > lo) out.push_back(x);
    }
    return out;
}

RotaryBoardFault CheckRotaryBoard(const LayoutBox& box, const doc::DieboardParams& settings) {
    // Works on a copy, because RotaryBoardRect writes the plywood size into the settings it is
    // given.
    doc::DieboardParams p = settings;
    const BoardRect b = RotaryBoardRect(box, p);
    // Written so that NaN fails the comparisons and counts as out of range.
    auto inside = [](double lo, double hi) {
        return lo > -kCoordinateRange && hi < kCoordinateRange && lo <= hi;
    };
    if (!inside(b.xL, b.xR)) return RotaryBoardFault::WidthOutOfRange;
    if (!inside(b.yB, b.yT)) return RotaryBoardFault::HeightOutOfRange;
    if (p.centreNotch && PosilockMarkBound(b, p.centreNotchWidth) > kMaxPosilockMarks)
        return RotaryBoardFault::TooManyMarks;
    return RotaryBoardFault::None;
}

double HolderSpacing(double bw) {
    // The order of the tests matters, as a width under 900 passes both. 1600 gives 1100, 1200
    // gives 800, and 800 gives 0, which stands for a single holder across.
    double s = 1100;
    if (bw < 1500) s = bw - 400;
    if (bw < 900) s = 0;
    return s;
}

std::vector<std::pair<double, double>> RotaryHolderPoints(const BoardRect& b, bool halves) {
    const double bw = b.xR - b.xL, bh = b.yT - b.yB, s = HolderSpacing(bw);
    const double bx = b.bx(), by = b.by();
    if (!halves) {
        if (s > 0) return {{bx - s / 2, by}, {bx + s / 2, by}};
        return {{bx, by}};
    }
    // The middle of each half-cylinder: a height of 400 centred on 200 gives 100 and 300.
    const double lower = by - bh / 4, upper = by + bh / 4;
    if (s > 0)
        return {{bx - s / 2, lower}, {bx - s / 2, upper}, {bx + s / 2, lower}, {bx + s / 2, upper}};
    return {{bx, lower}, {bx, upper}};
}

bool DrawRotaryDieboard(doc::CVeltranoDoc& d, doc::DieboardParams& p, const SymbolFinder& symbols,
                        doc::CUndoStep& undo) {
    // Counted before the board adds anything, so that the numbers mark where the earlier elements
    // end.
    const int earlierLines = d.GetLineCount(), earlierArcs = d.GetArcCount();
    LayoutBox box;
    // All refusals come before the first line, so false means an unchanged drawing; Draw relies on
    // that.
    if (!ReadBox(d, box) || CheckRotaryBoard(box, p) != RotaryBoardFault::None) return false;
    const BoardRect b = RotaryBoardRect(box, p);
    const bool halves = p.centringNotches != 0;
    const double bx = b.bx(), by = b.by();
    Line(d, undo, kWood, b.xL, b.yT, b.xR, b.yT);
    Line(d, undo, kWood, b.xL, b.yT, b.xL, b.yB);
    Line(d, undo, kWood, b.xR, b.yT, b.xR, b.yB);
    Line(d, undo, kWood, b.xL, b.yB, b.xR, b.yB);
    if (halves) Line(d, undo, kWood, b.xL, by, b.xR, by);
    // Replaces the box with the board's rectangle instead of widening it.
    if (doc::LayerExtents* other = d.OtherBox(d.m_nCurrentLayer)) {
        other->minX = b.xL;
        other->minY = b.yB;
        other->maxX = b.xR;
        other->maxY = b.yT;
    }
    if (p.centreNotch) {
        constexpr int kMark = 22;
        // A rectangle 28 wide round x. The centres lie more than 20 inside the board's sides, so
        // more than 6 is left beside a mark.
        auto mark = [&](double x, double y1, double y2) {
            Line(d, undo, kMark, x - 14, y1, x - 14, y2);
            Line(d, undo, kMark, x + 14, y1, x + 14, y2);
            Line(d, undo, kMark, x - 14, y1, x + 14, y1);
            Line(d, undo, kMark, x - 14, y2, x + 14, y2);
        };
        for (double x : PosilockCentres(b, p.centreNotchWidth)) {
            // On a split board each mark is divided, ending 20 short of the joint on either side.
            if (halves) {
                mark(x, b.yB + 20, by - 20);
                mark(x, by + 20, b.yT - 20);
            } else {
                mark(x, b.yB + 20, b.yT - 20);
            }
        }
    }
    if (p.easyset && symbols) Merge(d, symbols(p.easysetSymbol), bx, b.yT, undo);
    const double e = p.balancingTopMargin, ww = p.balancingBottomMargin, wh = p.balancingAmount;
    // The spacings are divisors and loop steps below; one of zero would keep the position loops
    // from ever ending.
    if (p.balancingKnives && ww >= kMinimumSpacing && wh >= kMinimumSpacing) {
        // Two knives at every position, the positions a waste width or height apart.
        const double across = (box.xmax - box.xmin) / ww + (box.ymax - box.ymin) / wh;
        const KnifeStops stops(d, earlierLines, earlierArcs,
                               2 * across + 4 >= KnifeStops::kIndexedFrom);
        // Moves the knife's inner end to the crossing the rule picks; a knife left with no
        // length to speak of (no extension, and nothing met or a crossing on the layout's own
        // edge, which its box may hold a hair wider) is not drawn. One that is, is added at
        // full length, so that the layer's box holds it whole, and recorded as it ends.
        auto knife = [&](double x1, double y1, double x2, double y2, auto shorten) {
            // Shortening is tried on a copy first, so a knife that comes out too short never
            // reaches the document.
            doc::CLinia k(doc::kind::Knife, x1, y1, x2, y2);
            shorten(k);
            if (!(std::hypot(k.x2 - k.x1, k.y2 - k.y1) >= kShortestWasteKnife)) return;
            if (d.AddLine(doc::kind::Knife, x1, y1, x2, y2) != 1) return;
            const int index = d.GetLineCount() - 1;
            doc::CLinia* added = d.GetLine(index);
            added->x1 = k.x1, added->y1 = k.y1, added->x2 = k.x2, added->y2 = k.y2;
            undo.AddEntry(doc::kUndoLineAdded, index, added->kind,
                          doc::LineValues(k.x1, k.y1, k.x2, k.y2), 0, 0.0, 0);
        };
        auto vertical = [&](double x) {
            // The lower knife comes from outside and ends at its lowest crossing. With a box from
            // 0 to 400, e 15 and crossings at 30 and 120 it runs from -15 to 30; with none, y2 is
            // still ymax and the knife is cut back to the extension, -15 to 0.
            knife(x, box.ymin - e, x, box.ymax, [&](doc::CLinia& k) {
                double y2 = box.ymax;
                stops.Each(
                    k, [&](doc::CPunkt q) { y2 = q.y < y2 ? q.y : y2; },
                    [](doc::CPunkt a, doc::CPunkt b2) { return a.y <= b2.y; });
                k.y2 = y2 == box.ymax ? box.ymin : y2;
            });
            // The mirror of the lower knife: it keeps the highest crossing, so one at 370 gives a
            // knife from 370 to 415.
            knife(x, box.ymin, x, box.ymax + e, [&](doc::CLinia& k) {
                double y1 = box.ymin;
                stops.Each(
                    k, [&](doc::CPunkt q) { y1 = q.y > y1 ? q.y : y1; },
                    [](doc::CPunkt a, doc::CPunkt b2) { return a.y >= b2.y; });
                k.y1 = y1 == box.ymin ? box.ymax : y1;
            });
        };
        // The same pair turned sideways, entering from the left and the right edge.
        auto horizontal = [&](double y) {
            knife(box.xmin - e, y, box.xmax, y, [&](doc::CLinia& k) {
                double x2 = box.xmax;
                stops.Each(
                    k, [&](doc::CPunkt q) { x2 = q.x < x2 ? q.x : x2; },
                    [](doc::CPunkt a, doc::CPunkt b2) { return a.x <= b2.x; });
                k.x2 = x2 == box.xmax ? box.xmin : x2;
            });
            knife(box.xmin, y, box.xmax + e, y, [&](doc::CLinia& k) {
                double x1 = box.xmin;
                stops.Each(
                    k, [&](doc::CPunkt q) { x1 = q.x > x1 ? q.x : x1; },
                    [](doc::CPunkt a, doc::CPunkt b2) { return a.x >= b2.x; });
                k.x1 = x1 == box.xmin ? box.xmax : x1;
            });
        };
        const double cx = box.cx(), cy = box.cy();
        // Positions lie at odd halves of the spacing from the layout's centre. For a box from 0 to
        // 600 and a spacing of 100 this loop gives 250, 150 and 50, the next one 350, 450 and 550.
        // The negated test also stops the loop on NaN.
        for (int j = 0;; ++j) {
            const double x = cx - (2 * j + 1) * ww / 2;
            if (!(x >= box.xmin)) break;
            vertical(x);
        }
        for (int j = 0;; ++j) {
            const double x = cx + (2 * j + 1) * ww / 2;
            if (!(x <= box.xmax)) break;
            vertical(x);
        }
        for (int j = 0;; ++j) {
            const double y = cy - (2 * j + 1) * wh / 2;
            if (!(y >= box.ymin)) break;
            horizontal(y);
        }
        for (int j = 0;; ++j) {
            const double y = cy + (2 * j + 1) * wh / 2;
            if (!(y <= box.ymax)) break;
            horizontal(y);
        }
    }
    if (p.holders)
        for (const auto& [x, y] : RotaryHolderPoints(b, halves))
            Merge(d, kRotaryHolderSymbol, x, y, undo);
    if (p.engravedDescription) Merge(d, kDescriptionSymbol, b.xL + 200, b.yT - 60, undo);
    return true;
}

}  // namespace die
