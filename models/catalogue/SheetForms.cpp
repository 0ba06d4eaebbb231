/*
 * Fills a sheet with rows and columns of one repeated shape, drawn as knife lines, and adds the
 * sheet's outline. The generators here read the form values from the document, draw the items,
 * then the outline, and call WriteFormResults last. The rectangular grids are centred on the
 * origin and compute their outline from the counts and sizes. The honeycombs and triangles grow
 * from the origin and measure what is already drawn, so their items must come before the outline.
 * Install enters the generators in the table that doc::InstalledGenerators returns.
 */
#include "models/catalogue/SheetForms.h"

#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/catalogue/MixedForm.h"
#include "platform/ui/Host.h"

namespace models::catalogue {

namespace {

constexpr int kKnife = doc::kind::Knife;
// Height of an equilateral triangle with side 1: it sets the row spacing of the circle honeycomb
// as well as the triangles' height.
constexpr double kSin60 = 0.8660254037844386;

// Treats a negative count as none. Without it, two negative counts such as -3 and -4 would
// multiply to 12 items in DrawsItems.
int Count(int n) {
    return n < 0 ? 0 : n;
}

// Items are drawn only while the grid stays within the bound; the outline always is.
bool DrawsItems(const FormValues& v) {
    // The cast comes before the product, so 100000 rows by 100000 columns compare as 10000000000
    // instead of overflowing int.
    return static_cast<long long>(Count(v.rows)) * Count(v.columns) <= kMaxFormItems;
}

// Takes the centre and the full size: cx 0 with w 100 puts the sides at -50 and 50.
void Outline(doc::CVeltranoDoc& d, double cx, double cy, double w, double h) {
    const double x0 = cx - w / 2, x1 = cx + w / 2, y0 = cy - h / 2, y1 = cy + h / 2;
    d.AddLineToBottom(kKnife, x0, y0, x1, y0);
    d.AddLineToBottom(kKnife, x0, y1, x1, y1);
    d.AddLineToBottom(kKnife, x0, y0, x0, y1);
    d.AddLineToBottom(kKnife, x1, y0, x1, y1);
}

// The outline of the forms whose items start at the origin: centred on what was drawn.
void OutlineAroundItems(doc::CVeltranoDoc& d, const FormValues& v) {
    // Measured before the outline's own lines are added. Items from 0 to 200 with a margin C of 10
    // give a sheet 220 wide centred at 100, so it runs from -10 to 210.
    const doc::LayerExtents e = FormDieExtents(d);
    const double cx = (e.minX + e.maxX) / 2, cy = (e.minY + e.maxY) / 2;
    if (v.sizeMode == 0)
        Outline(d, cx, cy, (e.maxX - e.minX) + 2 * v.C, (e.maxY - e.minY) + 2 * v.D);
    else
        Outline(d, cx, cy, v.sheetWidth, v.sheetHeight);
}

enum class Cell { Rectangle, Circle, Ellipse };

// Rectangles, circles and ellipses: a grid centred on the origin, column by column from the
// bottom up, inside a centred outline.
void CentredGrid(doc::CVeltranoDoc& d, Cell cell) {
    const FormValues v = ReadFormValues(d);
    const int nw = Count(v.columns), nh = Count(v.rows);
    // A circle is sized by its diameter W alone; H plays no part in its row pitch.
    const double itemH = cell == Cell::Circle ? v.W : v.H;
    const double pitchX = v.W + v.A, pitchY = itemH + v.B;
    // n items have n - 1 gaps between them: 3 columns of 50 with gaps of 5 make 160, so the
    // columns start at -80, -25 and 30 and the last one ends at 80.
    const double gw = nw * v.W + (nw - 1) * v.A;
    const double gh = nh * itemH + (nh - 1) * v.B;
    if (DrawsItems(v)) {
        for (int k = 0; k < nw; ++k) {
            const double x = -gw / 2 + k * pitchX;
            for (int m = 0; m < nh; ++m) {
                const double y = -gh / 2 + m * pitchY;
                switch (cell) {
                    case Cell::Rectangle: {
                        const double R = v.R, W = v.W, H = v.H;
                        // The straight edges stop R short of the corners, where the quarter arcs
                        // take over; with R 0 they meet and no arcs are drawn.
                        d.AddLineToBottom(kKnife, x + R, y, x + W - R, y);
                        d.AddLineToBottom(kKnife, x + R, y + H, x + W - R, y + H);
                        d.AddLineToBottom(kKnife, x, y + R, x, y + H - R);
                        d.AddLineToBottom(kKnife, x + W, y + R, x + W, y + H - R);
                        if (R > 0) {
                            d.AddArcToBottom(kKnife, x + R, y + R, R, 180, 270);
                            d.AddArcToBottom(kKnife, x + W - R, y + R, R, 270, 0);
                            d.AddArcToBottom(kKnife, x + R, y + H - R, R, 90, 180);
                            d.AddArcToBottom(kKnife, x + W - R, y + H - R, R, 0, 90);
                        }
                        break;
                    }
                    case Cell::Circle:
                        d.AddArcToBottom(kKnife, x + v.W / 2, y + v.W / 2, v.W / 2, 0, 360);
                        break;
                    case Cell::Ellipse:
                        d.AddEllipse(kKnife, x, y, v.W, v.H, false);
                        break;
                }
            }
        }
    }
    // Uses the computed size, not the drawn extents, so the outline is the same when DrawsItems
    // has held the items back.
    if (v.sizeMode == 0)
        Outline(d, 0, 0, gw + 2 * v.C, gh + 2 * v.D);
    else
        Outline(d, 0, 0, v.sheetWidth, v.sheetHeight);
    WriteFormResults(d, v, true);
}

// The honeycombs: even rows first, then the odd rows shifted by half a pitch; the first kind
// has one item fewer in the odd rows.
void Honeycomb(doc::CVeltranoDoc& d, bool circles, bool fullOddRows) {
    const FormValues v = ReadFormValues(d);
    const int nw = Count(v.columns), nh = Count(v.rows);
    const double p = v.W + v.A;
    // Circles in neighbouring rows sit half a pitch apart sideways, so a rise of pitch times sin
    // 60 leaves the gap A in the slanting directions too: W 48 and A 2 give a pitch of 50 and rows
    // 43.3 apart. Ellipse rows are not nested; they clear each other by B.
    const double q = circles ? (v.W + v.A) * kSin60 : v.H + v.B;
    auto item = [&](double x, double y) {
        if (circles)
            d.AddArcToBottom(kKnife, x + v.W / 2, y + v.W / 2, v.W / 2, 0, 360);
        else
            d.AddEllipse(kKnife, x, y, v.W, v.H, false);
    };
    if (DrawsItems(v)) {
        for (int m = 0; m < nh; m += 2)
            for (int j = 0; j < nw; ++j) item(p * j, q * m);
        // With 5 columns the shorter odd rows hold 4 items and stay within the even rows' width,
        // while full ones reach half a pitch beyond it. No columns gives -1, and the loop then
        // draws nothing.
        const int odd = fullOddRows ? nw : nw - 1;
        for (int m = 1; m < nh; m += 2)
            for (int j = 0; j < odd; ++j) item(p * j + p / 2, q * m);
    }
    OutlineAroundItems(d, v);
    WriteFormResults(d, v, false);
}

}  // namespace

void GenerateFormRectangles(doc::CVeltranoDoc& d) {
    CentredGrid(d, Cell::Rectangle);
}
void GenerateFormCircles(doc::CVeltranoDoc& d) {
    CentredGrid(d, Cell::Circle);
}
void GenerateFormEllipses(doc::CVeltranoDoc& d) {
    CentredGrid(d, Cell::Ellipse);
}
void GenerateFormCirclesHoneycomb1(doc::CVeltranoDoc& d) {
    Honeycomb(d, true, false);
}
void GenerateFormCirclesHoneycomb2(doc::CVeltranoDoc& d) {
    Honeycomb(d, true, true);
}
void GenerateFormEllipsesHoneycomb1(doc::CVeltranoDoc& d) {
    Honeycomb(d, false, false);
}
void GenerateFormEllipsesHoneycomb2(doc::CVeltranoDoc& d) {
    Honeycomb(d, false, true);
}

void GenerateFormRightTriangles(doc::CVeltranoDoc& d) {
    const FormValues v = ReadFormValues(d);
    const int nw = Count(v.columns), nh = Count(v.rows);
    const double W = v.W, H = v.H, A = v.A;
    const double h = std::sqrt(W * W + H * H);
    const double q = H + A;
    // The pitch of a pair: the width W, the gap A before the next pair, and A * h / H, the
    // sideways shift that leaves a gap of A measured square to the slanted edges. W 40, H 30 and A
    // 3 give h 50, a shift of 5 and a pitch of 48.
    const double p = A + A * h / H + W;
    if (DrawsItems(v)) {
        for (int m = 0; m < nh; ++m) {
            const double y = m * q;
            // Columns count single triangles, not pairs: 5 columns give 3 upright and 2 turned
            // ones.
            for (int j = 0; j < (nw + 1) / 2; ++j) {
                const double x = p * j;
                d.AddLineToBottom(kKnife, x, y, x, y + H);
                d.AddLineToBottom(kKnife, x, y, x + W, y);
                d.AddLineToBottom(kKnife, x, y + H, x + W, y);
            }
            for (int j = 1; j <= nw / 2; ++j) {
                // The turned triangle's upright side, set back by A from where the next pair
                // starts. At pitch 48 with A 3 and W 40 it stands at 45, and the top edge runs
                // back to 5.
                const double x = p * j - A;
                d.AddLineToBottom(kKnife, x, y + H, x, y);
                d.AddLineToBottom(kKnife, x, y + H, x - W, y + H);
                d.AddLineToBottom(kKnife, x, y, x - W, y + H);
            }
        }
    }
    OutlineAroundItems(d, v);
    WriteFormResults(d, v, false);
}

void GenerateFormEquilateralTriangles(doc::CVeltranoDoc& d) {
    const FormValues v = ReadFormValues(d);
    const int nw = Count(v.columns), nh = Count(v.rows);
    const double W = v.W, A = v.A, k = kSin60;
    const double q = W * k + A;
    // Each pair has two slanted gaps, each A / k wide along the row to be A wide square to the
    // edges. W 100 and A 5 give a pitch of about 111.55.
    const double p = W + 2 * A / k;
    if (DrawsItems(v)) {
        for (int m = 0; m < nh; ++m) {
            const double y = m * q;
            for (int j = 0; j < (nw + 1) / 2; ++j) {
                const double x = p * j;
                d.AddLineToBottom(kKnife, x, y, x + W / 2, y + W * k);
                d.AddLineToBottom(kKnife, x, y, x + W, y);
                d.AddLineToBottom(kKnife, x + W / 2, y + W * k, x + W, y);
            }
            for (int j = 0; j < nw / 2; ++j) {
                // The point-down triangles start half a pitch on, which makes the slanted gaps on
                // both their sides equal.
                const double x = p * (j + 0.5);
                d.AddLineToBottom(kKnife, x, y + W * k, x + W / 2, y);
                d.AddLineToBottom(kKnife, x, y + W * k, x + W, y + W * k);
                d.AddLineToBottom(kKnife, x + W / 2, y, x + W, y + W * k);
            }
        }
    }
    OutlineAroundItems(d, v);
    WriteFormResults(d, v, false);
}

void Install() {
    using doc::FormGenerator;
    // The keys are made from bare numbers, so a wrong one still compiles and runs another form's
    // generator.
    auto& t = doc::InstalledGenerators();
    t[FormGenerator(0)] = GenerateFormRectangles;
    t[FormGenerator(1)] = GenerateFormCircles;
    t[FormGenerator(2)] = GenerateFormCirclesHoneycomb1;
    t[FormGenerator(3)] = GenerateFormCirclesHoneycomb2;
    t[FormGenerator(4)] = GenerateFormEllipses;
    t[FormGenerator(5)] = GenerateFormEllipsesHoneycomb1;
    t[FormGenerator(6)] = GenerateFormEllipsesHoneycomb2;
    t[FormGenerator(7)] = GenerateFormRightTriangles;
    t[FormGenerator(8)] = GenerateFormEquilateralTriangles;
    t[FormGenerator(9)] = GenerateFormMixedItems;
    // The same Polish texts under both interface languages.
    SetMixedFormWarning([] {
        // Says that some items did not fit on the sheet. The callback captures nothing, so it can
        // be called long after Install has returned.
        platform::ui::MessageBox(nullptr, "Niektóre obiekty nie zmieściły się na formatce!",
                                 platform::ui::Caption::Of("Za mało miejsca..."));
    });
}

}  // namespace models::catalogue
