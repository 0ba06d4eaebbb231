/*
 * Draws the toolbar pictures from short text programs and hands them out by command id or as one
 * strip for a whole bar. The first request builds the lot: Render runs the two program parts of a
 * table entry through a Painter on a fresh canvas, and AllIcons then walks the frame's toolbars,
 * noting which English id stands for which Polish one and copying the finished pictures side by
 * side into strips. Later requests are lookups in the maps built then. An id without a picture
 * gives a shared empty image, so callers get a valid reference either way.
 */
#include "app/ToolbarIcons.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandNames.h"
#include "app/Toolbars.h"
#include "platform/gfx/ImageCanvas.h"

namespace veltrano {

namespace gfx = platform::gfx;
namespace res = platform::res;

namespace {

// ---- the palette ---------------------------------------------------------------------------

struct Swatch {
    // Matched against the second character of a colour command: for "=r" the r is looked up here.
    char letter;
    platform::Color color;
};

// One palette for every bar. No colour is the mask colour, so nothing drawn turns transparent.
constexpr Swatch kPalette[] = {
    {'k', platform::Rgb(0x2A, 0x34, 0x42)},  // outlines and ink
    {'s', platform::Rgb(0x7C, 0x88, 0x94)},  // secondary lines, bodies of machines
    {'l', platform::Rgb(0xDC, 0xE1, 0xE6)},  // light fills
    {'w', platform::Rgb(0xFF, 0xFF, 0xFF)},  // paper
    {'b', platform::Rgb(0x1E, 0x64, 0xC8)},  // what the user draws
    {'c', platform::Rgb(0xB4, 0xD2, 0xF5)},  // light blue fills
    {'r', platform::Rgb(0xD2, 0x28, 0x28)},  // markers, knives, removal
    {'g', platform::Rgb(0x2E, 0x9E, 0x4F)},  // coming in, joining
    {'y', platform::Rgb(0xF0, 0xB4, 0x28)},  // folders, pencils
    {'h', platform::Rgb(0xFA, 0xD8, 0x78)},  // light yellow
    {'o', platform::Rgb(0xC8, 0x9B, 0x5E)},  // kraft board
    {'q', platform::Rgb(0xE6, 0xC8, 0x96)},  // light kraft
    {'u', platform::Rgb(0xA0, 0x73, 0x3C)},  // dark kraft
    {'n', platform::Rgb(0x6E, 0x4A, 0x1E)},  // board edges, wood
    {'m', platform::Rgb(0x8C, 0x3C, 0xB4)},  // measuring
    {'e', platform::Rgb(0xEB, 0x78, 0x14)},  // dimensions, going out
};

platform::Color PaletteColor(char letter) {
    for (const Swatch& s : kPalette)
        if (s.letter == letter) return s.color;
    // A letter missing from the table draws in the first entry's colour, so the dark ink has to
    // stay at the head of the list. Painter takes the same entry as its starting pen.
    return kPalette[0].color;
}

// ---- a small pixel font for the few letters the pictures carry ---------------------------

struct Glyph {
    char c;
    // The columns have the values 4, 2 and 1 from left to right. The L is {4, 4, 4, 4, 7}: four
    // rows with just the left pixel set, then a full bottom row.
    unsigned char rows[5];  // three columns each, the left one the highest bit
};

// A new text in kIcons needs its characters in this table. Lower case letters are not mapped to
// the capitals, so they would come out as gaps.
constexpr Glyph kGlyphs[] = {
    {'0', {7, 5, 5, 5, 7}}, {'1', {2, 6, 2, 2, 7}}, {'2', {7, 1, 7, 4, 7}}, {'3', {7, 1, 3, 1, 7}},
    {'4', {5, 5, 7, 1, 1}}, {'5', {7, 4, 7, 1, 7}}, {'6', {7, 4, 7, 5, 7}}, {'7', {7, 1, 1, 2, 2}},
    {'8', {7, 5, 7, 5, 7}}, {'9', {7, 5, 7, 1, 7}}, {'A', {2, 5, 7, 5, 5}}, {'B', {6, 5, 6, 5, 6}},
    {'C', {3, 4, 4, 4, 3}}, {'D', {6, 5, 5, 5, 6}}, {'E', {7, 4, 6, 4, 7}}, {'F', {7, 4, 6, 4, 4}},
    {'L', {4, 4, 4, 4, 7}}, {'N', {6, 5, 5, 5, 5}}, {'P', {6, 5, 6, 4, 4}}, {'R', {6, 5, 6, 5, 5}},
    {'S', {3, 4, 2, 1, 6}}, {'T', {7, 2, 2, 2, 2}}, {'V', {5, 5, 5, 5, 2}}, {'X', {5, 5, 2, 5, 5}},
    {'Y', {5, 5, 2, 2, 2}}, {':', {0, 2, 0, 2, 0}}, {'-', {0, 0, 7, 0, 0}}, {'+', {0, 2, 7, 2, 0}},
};

// Null tells Text to leave a gap one character wide.
const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.c == c) return &g;
    return nullptr;
}

// ---- the pictures' description ---------------------------------------------------------------
//
// A picture is a list of commands on the 16 x 16 grid, coordinates inclusive:
//   =c  pen colour c of the palette (=- no pen)       #c  fill colour (#- no fill)
//   L x y x y ...  lines through the points            D x y x y ...  the same dotted
//   R x0 y0 x1 y1  rectangle, filled, then framed      F x0 y0 x1 y1  filled area only
//   P x y x y ...  polygon, filled, then outlined      C cx cy r  circle, filled, then outlined
//   A cx cy r start sweep  arc, degrees counter-clockwise
//   H x0 x1 y on off  horizontal line of dashes       T x y TEXT  text in the pixel font
//   X x y ...  single pixels

class Painter {
  public:
    // The painter keeps a reference, so the canvas has to outlive it.
    explicit Painter(gfx::Canvas& canvas) : canvas_(canvas) {}

    // Splits the program at white space and walks the tokens with one index. A colour command
    // changes the state for what follows; a drawing command takes the run of numbers behind it.
    // "=k L 1 2 6 2" sets the pen, then calls Draw with 'L' and {1, 2, 6, 2}. Later commands paint
    // over earlier ones, so their order decides what covers what.
    void Run(const std::string& program) {
        std::istringstream in(program);
        std::vector<std::string> tokens;
        for (std::string t; in >> t;) tokens.push_back(t);
        for (std::size_t i = 0; i < tokens.size();) {
            // Stepping past the command here guarantees that the loop moves on, even when no
            // number follows.
            const std::string op = tokens[i++];
            if (op[0] == '=' || op[0] == '#') {
                // A lone = or # counts as none, just like =- and #-. Switching off clears the flag
                // and leaves the stored colour as it was.
                const bool none = op.size() < 2 || op[1] == '-';
                (op[0] == '=' ? hasPen_ : hasFill_) = !none;
                if (!none) (op[0] == '=' ? pen_ : fill_) = PaletteColor(op[1]);
                continue;
            }
            if (op == "T") {
                // Two numbers, then the text, which may start with a digit.
                const std::vector<int> at = Numbers(tokens, i, 2);
                if (at.size() == 2 && i < tokens.size()) Text(at[0], at[1], tokens[i++]);
                continue;
            }
            const std::vector<int> n = Numbers(tokens, i);
            // The first letter alone selects the command. The list may be empty or too short for
            // it; Draw and its helpers check the count before they use it.
            Draw(op[0], n);
        }
    }

  private:
    // Looks no further than the first character after an optional minus, so "-65" passes, a lone
    // "-" does not, and "1:1" passes too, which is another reason for the limit before a text.
    // Tokens read with >> are not empty, so t[0] exists.
    static bool IsNumber(const std::string& t) {
        const std::size_t first = t[0] == '-' ? 1 : 0;
        return t.size() > first && std::isdigit(static_cast<unsigned char>(t[first]));
    }

    // Leaves i on the first token it did not take, which Run then reads as the next command or as
    // the text.
    static std::vector<int> Numbers(const std::vector<std::string>& tokens, std::size_t& i,
                                    std::size_t most = std::numeric_limits<std::size_t>::max()) {
        std::vector<int> n;
        while (n.size() < most && i < tokens.size() && IsNumber(tokens[i]))
            n.push_back(std::atoi(tokens[i++].c_str()));
        return n;
    }

    void Draw(char op, const std::vector<int>& n) {
        switch (op) {
            case 'L':
            case 'D':
                // Both commands share one path and differ in the pen style and in how the end
                // point is treated.
                Lines(n, op == 'D');
                break;
            case 'R':
                if (n.size() < 4) break;
                // The program names the last pixel inside and the canvas rectangle the first one
                // outside, hence the + 1: "R 2 2 13 13" fills {2, 2, 14, 14}, 12 pixels each way.
                // The frame comes second so that it lies on top of the fill.
                if (hasFill_) canvas_.FillSolidRect({n[0], n[1], n[2] + 1, n[3] + 1}, fill_);
                if (hasPen_) canvas_.FrameRect({n[0], n[1], n[2] + 1, n[3] + 1}, pen_);
                break;
            case 'F':
                if (n.size() >= 4 && hasFill_)
                    canvas_.FillSolidRect({n[0], n[1], n[2] + 1, n[3] + 1}, fill_);
                break;
            case 'P':
                Polygon(n);
                break;
            case 'C':
                if (n.size() >= 3) Circle(n[0], n[1], n[2]);
                break;
            case 'A':
                if (n.size() >= 5) Arc(n[0], n[1], n[2], n[3], n[4]);
                break;
            case 'H':
                // The numbers are x0, x1, y, on and off. "H 1 14 7 3 2" has a period of 5 and sets
                // x = 1 to 3, 6 to 8 and 11 to 13 in row 7. Two such commands can interleave: with
                // 3 on and 4 off from x = 1, the gaps hold another colour at 5 and 6 and at 12 and
                // 13. The checks on both lengths keep the divisor above zero.
                if (n.size() >= 5 && hasPen_ && n[3] > 0 && n[4] >= 0)
                    for (int x = n[0]; x <= n[1]; ++x)
                        if ((x - n[0]) % (n[3] + n[4]) < n[3]) canvas_.SetPixel(x, n[2], pen_);
                break;
            case 'X':
                // The numbers are taken in pairs; an odd one at the end is ignored.
                if (hasPen_)
                    for (std::size_t k = 0; k + 1 < n.size(); k += 2)
                        canvas_.SetPixel(n[k], n[k + 1], pen_);
                break;
            default:
                break;
        }
    }

    // Without a pen the style is Null, which lets Polygon run its outline call unconditionally.
    // Lines and Arc return before they get here in that case.
    gfx::Pen PenOf(bool dotted) const {
        gfx::Pen pen;
        pen.style = !hasPen_ ? gfx::PenStyle::Null
                    : dotted ? gfx::PenStyle::Dot
                             : gfx::PenStyle::Solid;
        pen.color = pen_;
        return pen;
    }

    void Lines(const std::vector<int>& n, bool dotted) {
        // One point is enough: no line is drawn then, but the end pixel below still marks it. The
        // list has to hold whole x y pairs, since that pixel is taken from its last two numbers.
        if (!hasPen_ || n.size() < 2) return;
        const gfx::Pen old = canvas_.SelectPen(PenOf(dotted));
        canvas_.MoveTo(n[0], n[1]);
        // Starts at the second point; each LineTo goes on from where the one before it stopped, so
        // the points form one connected path.
        for (std::size_t k = 2; k + 1 < n.size(); k += 2) canvas_.LineTo(n[k], n[k + 1]);
        // Lines end on their last point, which the canvas leaves out; a dotted line keeps
        // its rhythm instead.
        if (!dotted) canvas_.SetPixel(n[n.size() - 2], n[n.size() - 1], pen_);
        // The earlier pen goes back, so the local one is no longer selected when it goes out of
        // scope.
        canvas_.SelectPen(old);
    }

    // Filled on the pixel centres, as the outline runs, so the fill never leaks past it.
    void Polygon(const std::vector<int>& n) {
        // Fills row by row between the crossings of the edges, then draws the outline over the
        // fill. The points need not repeat the first one at the end, as the last edge closes the
        // shape.
        std::vector<platform::IPoint> points;
        for (std::size_t k = 0; k + 1 < n.size(); k += 2) points.push_back({n[k], n[k + 1]});
        // Two points enclose no area, so neither fill nor outline is drawn.
        if (points.size() < 3) return;
        if (hasFill_) {
            // The rows to visit run from the highest to the lowest point.
            int top = points[0].y, bottom = points[0].y;
            for (const platform::IPoint& p : points)
                top = std::min(top, p.y), bottom = std::max(bottom, p.y);
            for (int y = top; y <= bottom; ++y) {
                // The x positions where the edges cross this row, in edge order until they are
                // sorted.
                std::vector<double> xs;
                for (std::size_t k = 0; k < points.size(); ++k) {
                    const platform::IPoint a = points[k], b = points[(k + 1) % points.size()];
                    // An end point on the row counts as above it, so a corner shared by two edges
                    // is not counted twice as the shape passes through. Level edges drop out here,
                    // which also keeps the division below from dividing by zero. In the lowest row
                    // no edge crosses, and the outline alone covers it.
                    if ((a.y <= y) == (b.y <= y)) continue;  // the edge does not cross the row
                    // Linear interpolation along the edge, in double so that fractions survive.
                    // For "P 0 9 7 9 3 13" and row 11, the edge from (7, 9) to (3, 13) gives 7 + 2
                    // * -4 / 4 = 5, and the one from (3, 13) to (0, 9) gives 3 + -2 * -3 / -4 =
                    // 1.5.
                    xs.push_back(a.x + double(y - a.y) * (b.x - a.x) / (b.y - a.y));
                }
                std::sort(xs.begin(), xs.end());
                // A closed outline crosses a row an even number of times, so after sorting the
                // crossings pair up as entry and exit. A shape with a notch gives several pairs,
                // and the space between them stays unfilled.
                for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
                    // Rounding inwards keeps to pixels whose centres lie within the span:
                    // crossings at 1.5 and 5 fill x = 2 to 5.
                    const int x0 = static_cast<int>(std::ceil(xs[k]));
                    const int x1 = static_cast<int>(std::floor(xs[k + 1]));
                    // A span that falls between two centres, say 4.2 to 4.8, rounds to 5 and 4 and
                    // is skipped.
                    if (x1 >= x0) canvas_.FillSolidRect({x0, y, x1 + 1, y + 1}, fill_);
                }
            }
        }
        // The filling is done by now, or was not wanted. A null brush keeps the canvas's own
        // polygon call from filling the shape again by its own rules.
        gfx::Brush none;
        none.kind = gfx::Brush::Kind::Null;
        const gfx::Brush oldBrush = canvas_.SelectBrush(none);
        const gfx::Pen oldPen = canvas_.SelectPen(PenOf(false));
        canvas_.Polygon(points);
        // Both earlier objects are put back before the local brush and pen go out of scope.
        canvas_.SelectPen(oldPen);
        canvas_.SelectBrush(oldBrush);
    }

    void Circle(int cx, int cy, int r) {
        if (hasFill_) {
            for (int dy = -r; dy <= r; ++dy) {
                // Half the width of the row, by Pythagoras. The extra 0.3 rounds the circle out:
                // with r = 2 the rows dy = -2 to 2 get half widths 1, 2, 2, 2, 1, where a plain r
                // would leave a single pixel at top and bottom. It also keeps the root's argument
                // positive at dy = r.
                const int half = static_cast<int>(std::sqrt((r + 0.3) * (r + 0.3) - dy * dy));
                // The centre is a pixel of its own, so a row is 2 * half + 1 pixels wide.
                canvas_.FillSolidRect({cx - half, cy + dy, cx + half + 1, cy + dy + 1}, fill_);
            }
        }
        // The outline is a full turn and goes on last, over the fill; without a pen Arc does
        // nothing.
        Arc(cx, cy, r, 0, 360);
    }

    // A negative sweep runs clockwise: "A 9 10 7 165 -65" goes from 165 degrees back to 100.
    void Arc(int cx, int cy, int r, int start, int sweep) {
        if (!hasPen_) return;
        const double a = start * std::numbers::pi / 180.0;
        const gfx::Pen old = canvas_.SelectPen(PenOf(false));
        // Puts the position on the start of the arc, so that a line joining the old position to
        // the arc has no length. The sine is subtracted because y grows downwards while the angles
        // run counter-clockwise: "A 8 10 5 0 180" starts at (13, 10) and passes over the top.
        canvas_.MoveTo(static_cast<int>(std::lround(cx + r * std::cos(a))),
                       static_cast<int>(std::lround(cy - r * std::sin(a))));
        canvas_.AngleArc(cx, cy, r, start, sweep);
        // The end is read back from the canvas, not computed again, so the closing pixel sits
        // where the arc really stopped. As with Lines, the last point is set separately.
        const platform::IPoint end = canvas_.CurrentPosition();
        canvas_.SetPixel(end.x, end.y, pen_);
        canvas_.SelectPen(old);
    }

    // The point x, y is the top left pixel of the first character. Pixels that are not set keep
    // what lies below, so text can go over a filled area.
    void Text(int x, int y, const std::string& text) {
        if (!hasPen_) return;
        for (char c : text) {
            if (const Glyph* g = FindGlyph(c))
                for (int row = 0; row < 5; ++row)
                    for (int col = 0; col < 3; ++col)
                        if (g->rows[row] & (4 >> col)) canvas_.SetPixel(x + col, y + row, pen_);
            // Three columns and one blank. This also runs for a character without a glyph, so the
            // rest of the text keeps its place. "TXT" at x = 2 covers columns 2 to 4, 6 to 8 and
            // 10 to 12.
            x += 4;
        }
    }

    gfx::Canvas& canvas_;
    // The state a program starts with: the dark ink pen is on and the fill is off, its white
    // unused until a # command replaces it. Render makes a new Painter for each picture, so no
    // colour carries over from one to the next.
    platform::Color pen_ = kPalette[0].color, fill_ = platform::Rgb(0xFF, 0xFF, 0xFF);
    bool hasPen_ = true, hasFill_ = false;
};

// ---- the pieces several pictures share ---------------------------------------------------------

// A sheet of paper with its corner folded.
constexpr const char* kPage = "=k #w P 3 1 9 1 12 4 12 14 3 14 L 9 1 9 4 12 4 ";
// A magnifying glass, the lens at (6, 6).
constexpr const char* kLens = "=k #c C 6 6 4 L 9 10 13 14 L 10 9 14 13 L 10 10 14 14 ";
// A ruler along the bottom, under the measuring pictures.
constexpr const char* kRuler =
    "=n #q R 0 12 15 15 L 3 12 3 13 L 6 12 6 14 L 9 12 9 13 L 12 12 12 14 ";
// A printer with its paper.
constexpr const char* kPrinter = "=k #w R 4 1 11 5 #s R 1 5 14 11 #w R 4 9 11 14 =g X 12 7 ";
// A line with bridges: the knife broken in three places.
constexpr const char* kBridges =
    "=r L 0 5 3 5 L 6 5 9 5 L 12 5 15 5 L 0 6 3 6 L 6 6 9 6 L 12 6 15 6 ";
// A small mouse pointer at the bottom right.
constexpr const char* kPointer = "=k #w P 8 5 8 14 11 11 14 11 ";

struct IconDef {
    res::CommandId id;  // the Polish id
    // Run before own, in the same Painter, so own draws over it and inherits its last pen and
    // fill. After kLens the rectangle of "=b R 4 4 8 8" is filled light blue because the lens left
    // that fill on. It is "" where a picture shares nothing.
    const char* shared;
    const char* own;
};

// Every toolbar command's picture, by its Polish id.
constexpr IconDef kIcons[] = {
    // ---- main tools -------------------------------------------------------------------------
    {cmd::FileNew.pl, kPage, "=g L 6 8 9 8 L 6 9 9 9 L 7 7 7 10 L 8 7 8 10"},                // New
    {cmd::FileOpen.pl, "", "=n #y P 1 3 5 3 6 4 12 4 12 13 1 13 #h P 4 7 15 7 12 13 1 13"},  // Open
    {platform::ui::FileSave.pl, "",
     "=k #b R 2 2 13 13 #l R 5 2 10 6 =k L 8 3 8 5 #w R 4 9 11 13 =s L 5 11 10 11"},
    {cmd::FileImport.pl, "",
     "=k #w P 6 1 11 1 14 4 14 14 6 14 L 11 1 11 4 14 4 =g #g F 0 7 6 9 "
     "P 6 4 10 8 6 12"},  // Import
    {cmd::FileExport.pl, "",
     "=k #w P 1 1 6 1 9 4 9 14 1 14 L 6 1 6 4 9 4 =e #e F 5 7 11 9 "
     "P 11 4 15 8 11 12"},  // Export
    {editcmd::Copy.pl, "",
     "=k #l R 1 1 9 10 #w R 5 5 13 14 =s L 7 8 11 8 L 7 10 11 10 L 7 12 10 12"},  // Copy
    {editcmd::Cut.pl, "",
     "=k L 5 9 10 1 L 10 9 5 1 L 6 9 10 2 L 9 9 5 2 =r C 4 12 2 C 11 12 2"},  // Cut
    {editcmd::Paste.pl, "",
     "=n #o R 2 2 11 14 =k #s R 4 1 9 3 =k #w R 6 5 14 15 =s L 8 8 12 8 L 8 10 12 10 "
     "L 8 12 11 12"},                                                  // Paste
    {printcmd::FilePrint.pl, kPrinter, "=s L 6 11 9 11 L 6 13 9 13"},  // Print
    {printcmd::FilePrintTrueScale.pl, "",
     "=k #w R 4 0 11 3 #s R 1 3 14 8 =g X 12 5 =b T 2 10 1:1"},                   // Print 1:1
    {cmd::AppAbout.pl, "", "=b #b C 8 8 6 =w X 8 4 L 7 7 8 7 8 11 L 7 11 9 11"},  // About
    {modelcmd::Fefco.pl, "",
     "=n #o P 1 6 10 6 10 14 1 14 #q P 1 6 5 2 14 2 10 6 #u P 10 6 14 2 14 10 10 14 "
     "=n L 3 4 12 4 =r L 3 10 8 10"},  // FEFCO
    {modelcmd::Ecma.pl, "",
     "=k #w P 3 5 9 5 9 14 3 14 #l P 3 5 6 2 12 2 9 5 #c P 9 5 12 2 12 11 9 14 "
     "=k L 5 2 6 1 10 1 =b #b F 4 9 8 11"},  // ECMA
    {modelcmd::SheetForms.pl, kPage,
     "=s L 5 5 6 5 L 5 8 6 8 L 5 11 6 11 =b #c R 8 4 10 6 R 8 7 10 9 R 8 10 10 12"},
    {modelcmd::CorrugatedSamples.pl, "",
     "=n #q F 1 3 14 12 =n L 1 2 14 2 L 1 3 14 3 L 1 12 14 12 L 1 13 14 13 "
     "=u L 1 11 3 4 5 11 7 4 9 11 11 4 13 11 14 8"},  // Corrugated board samples
    {modelcmd::FoldingSamples.pl, "",
     "=k #w P 5 1 10 1 10 5 14 5 14 10 10 10 10 14 5 14 5 10 1 10 1 5 5 5 "
     "=b D 5 5 10 5 D 5 10 10 10 D 5 5 5 10 D 10 5 10 10"},  // Folding carton samples
    {layoutcmd::ArrangeSamples.pl, "",
     "=k #w R 0 1 15 14 =n #o R 2 3 6 7 R 9 3 13 7 R 2 9 6 12 R 9 9 13 12"},  // Layout
    {layoutcmd::ArrangeBottomLid.pl, "",
     "=k #w R 0 1 15 14 =n #o R 2 3 6 7 =b #c R 9 3 13 7 R 2 9 6 12 "
     "=n #o R 9 9 13 12"},  // Layout of bottom and lid
    {layoutcmd::DrawSheet.pl, "",
     "=k #w R 0 2 11 13 =s L 2 4 9 4 L 2 11 9 11 =k #y P 12 1 15 4 8 10 6 8 "
     "#q P 6 8 8 10 4 12"},                                 // Draw sheet
    {viewcmd::ZoomOut.pl, kLens, "=k L 4 6 8 6"},           // Zoom out
    {viewcmd::ZoomIn.pl, kLens, "=k L 4 6 8 6 L 6 4 6 8"},  // Zoom in
    {viewcmd::ZoomWindow.pl, kLens, "=b R 4 4 8 8"},        // Zoom area
    {viewcmd::ZoomAll.pl, "",
     "=b L 0 3 0 0 3 0 L 12 0 15 0 15 3 L 0 12 0 15 3 15 L 12 15 15 15 15 12 "
     "=k #c C 7 7 3 L 9 10 11 12 L 10 9 12 11"},  // Zoom all
    {view3dcmd::View3D.pl, "",
     "=n #q P 8 1 15 4 8 7 1 4 #o P 1 4 8 7 8 15 1 12 #u P 8 7 15 4 15 12 8 15 "
     "=h L 3 5 8 3 13 5"},  // The folded box in 3-D
    {costcmd::CalculateDiePrice.pl, "",
     "=k #s R 3 1 12 14 #c R 5 3 10 5 =w X 5 7 7 7 9 7 10 7 5 9 7 9 9 9 10 9 "
     "5 11 7 11 9 11 10 11 5 12 7 12 =g L 9 12 10 12"},  // Costing
    {viewcmd::LayerProps.pl, "",
     "=o L 1 11 8 14 15 11 L 2 11 8 13 14 11 =b L 1 8 8 11 15 8 L 2 8 8 10 14 8 "
     "=k #c P 1 5 8 2 15 5 8 8"},  // Layer properties
    {editcmd::Delete.pl, "",
     "=r L 3 3 12 12 L 3 4 11 12 L 4 3 12 11 L 3 12 12 3 L 3 11 11 3 L 4 12 12 4"},
    {editcmd::Undo.pl, "", "=b A 8 10 5 0 180 A 8 10 4 0 180 #b P 0 9 7 9 3 13"},    // Undo
    {editcmd::Redo.pl, "", "=b A 7 10 5 0 180 A 7 10 4 0 180 #b P 8 9 15 9 12 13"},  // Redo

    // ---- measurement --------------------------------------------------------------------------
    {toolcmd::MeasureLength.pl, kRuler, "=b L 1 8 5 3 10 6 14 2 =m X 1 8 14 2"},
    {toolcmd::MeasureDistance.pl, kRuler,
     "=r L 1 3 3 3 L 2 2 2 4 L 12 3 14 3 L 13 2 13 4 =m L 3 8 12 8 L 5 6 3 8 5 10 "
     "L 10 6 12 8 10 10"},
    {toolcmd::MeasureParallelDistance.pl, kRuler,
     "=k L 2 0 2 10 L 13 0 13 10 =m L 3 5 12 5 L 5 3 3 5 5 7 L 10 3 12 5 10 7"},
    {toolcmd::MeasureRadius.pl, kRuler, "=k A 2 10 9 0 90 =m L 2 10 8 4 L 5 4 8 4 8 7"},
    {toolcmd::MeasureLineAngle.pl, kRuler, "=k L 1 10 14 10 =b L 1 10 11 1 =m A 1 10 7 0 40"},
    {toolcmd::MeasureAngleBetween.pl, kRuler, "=b L 1 10 14 7 L 1 10 9 0 =m A 1 10 7 13 38"},
    {editcmd::MeasureSelected.pl, kRuler, "=b D 1 9 4 2 8 8 14 1 =r R 0 8 2 10 R 13 0 15 2"},

    // ---- snapping -----------------------------------------------------------------------------
    {modecmd::SnapNone.pl, "", "=k L 8 2 8 14 L 2 8 14 8 =r C 8 8 6 L 4 4 12 12"},
    {modecmd::SnapEnd.pl, "", "=k L 1 14 11 4 =r R 9 2 13 6"},
    {modecmd::SnapMiddle.pl, "", "=k L 1 14 14 1 =r P 7 3 11 10 3 10"},
    {modecmd::SnapIntersection.pl, "", "=k L 0 11 15 5 L 5 0 11 15 =r L 5 5 11 11 L 5 11 11 5"},
    {modecmd::SnapNearest.pl, "", "=k A 8 18 13 40 100 =r P 5 2 11 2 5 8 11 8"},
    {modecmd::SnapArcCentre.pl, "", "=k A 8 8 6 30 240 =r C 8 8 2"},
    {modecmd::SnapQuadrant.pl, "", "=k C 8 9 6 =r #w P 8 0 11 3 8 6 5 3"},
    {modecmd::SnapGrid.pl, "",
     "=s X 2 2 6 2 10 2 14 2 2 6 6 6 14 6 2 10 6 10 10 10 14 10 2 14 6 14 10 14 14 14 "
     "=r L 8 6 12 6 L 10 4 10 8"},

    // ---- drawing tools ----------------------------------------------------------------------
    {toolcmd::Polyline.pl, "",
     "=b L 1 13 4 3 9 10 14 2 =k R 0 12 2 14 R 3 2 5 4 R 8 9 10 11 R 13 1 15 3"},
    {toolcmd::PolylineByCoords.pl, "", "=b L 1 8 4 2 8 6 14 1 =k T 4 10 XY"},
    {toolcmd::HorizontalLine.pl, "", "=b L 1 8 14 8 =k R 0 7 2 9 R 13 7 15 9"},
    {toolcmd::VerticalLine.pl, "", "=b L 8 1 8 14 =k R 7 0 9 2 R 7 13 9 15"},
    {toolcmd::DiagonalLine.pl, "", "=b L 2 13 13 2 =k R 1 12 3 14 R 12 1 14 3"},
    {toolcmd::Parallel.pl, "", "=k L 1 10 10 1 =b L 5 14 14 5 =s D 5 6 9 10"},
    {toolcmd::Perpendicular.pl, "", "=k L 1 13 14 13 =b L 7 1 7 13 =k L 7 10 10 10 10 13"},
    {toolcmd::ConstructionLine.pl, "",
     "=b D 0 12 15 3 =k L 3 10 5 10 L 4 9 4 11 L 10 5 12 5 L 11 4 11 6"},
    {toolcmd::Rectangle.pl, "", "=b R 2 3 13 12 =k R 1 2 3 4 R 12 11 14 13"},
    {toolcmd::RectangleByDims.pl, "", "=b R 2 6 13 14 =k L 2 3 13 3 L 2 1 2 5 L 13 1 13 5"},
    {toolcmd::CircleByRadius.pl, "", "=b C 8 8 6 =k L 8 8 13 5 X 8 8"},
    {toolcmd::Circle.pl, "", "=b C 8 8 6 =k L 7 8 9 8 L 8 7 8 9"},
    {toolcmd::ArcWithDirection.pl, "", "=b A 8 12 6 0 180 =k R 1 11 3 13 R 7 5 9 7 R 13 11 15 13"},
    {toolcmd::Arc.pl, "",
     "=b A 3 12 10 0 90 =s D 3 12 13 12 D 3 12 3 2 =k L 2 12 4 12 L 3 11 3 13"},
    {toolcmd::Text.pl, "", "=k L 2 14 7 1 L 3 14 8 1 L 7 1 12 14 L 8 1 13 14 L 5 9 10 9"},
    {toolcmd::Symbol.pl, kPage, "=b #c P 6 5 9 5 9 7 11 7 11 10 9 10 9 12 6 12 6 10 4 10 4 7 6 7"},
    {toolcmd::Picture, "", "=k #c R 1 2 14 13 =g #g P 2 12 6 6 9 10 11 8 13 12 =y #y C 10 5 2"},
    {toolcmd::PictureInFrame, "",
     "=b R 0 0 15 15 R 1 1 14 14 =k #c R 3 3 12 12 =g #g P 4 11 6 7 8 10 9 9 11 11"},
    {toolcmd::CardArea.pl, "",
     "=k #w R 0 2 15 13 =s L 2 4 13 4 =b D 2 6 10 6 10 11 2 11 2 6 =n #o R 4 7 8 10 "
     "=s L 12 7 13 7 L 12 9 13 9 L 12 11 13 11"},

    // ---- trim and extend --------------------------------------------------------------------
    {toolcmd::Break.pl, "", "=b L 1 8 5 8 L 10 8 14 8 =r L 6 4 9 8 6 8 9 12"},
    {toolcmd::Extend.pl, "", "=k L 13 1 13 14 =b L 1 8 7 8 D 8 8 12 8 L 10 6 12 8 10 10"},
    {toolcmd::Chamfer.pl, "", "=b L 2 14 2 7 L 7 2 14 2 =s D 2 6 2 2 6 2 =r L 2 7 7 2"},
    {toolcmd::Corner.pl, "", "=b L 2 14 2 8 L 8 2 14 2 =r L 2 7 2 2 7 2"},
    {toolcmd::Fillet.pl, "", "=b L 2 14 2 8 L 8 2 14 2 =r A 8 8 6 90 90 =s D 2 7 2 2 7 2"},
    {toolcmd::Slot.pl, "", "=b L 4 1 4 8 L 12 1 12 8 =s D 1 13 15 13 =r A 8 8 4 180 180"},
    {toolcmd::TrimToIntersection.pl, "",
     "=k L 11 1 7 14 =b L 1 8 9 8 L 7 6 9 8 7 10 =r D 10 8 14 8"},
    {toolcmd::CutPiece.pl, "",
     "=k L 4 1 4 14 L 11 1 11 14 =b L 0 8 4 8 L 11 8 15 8 =r D 5 8 10 8 L 6 3 9 6 "
     "L 6 6 9 3"},
    {editcmd::Reduce.pl, "",
     "=b L 1 4 11 4 =k L 5 6 14 6 =s L 8 7 8 9 L 7 8 9 8 =g L 1 12 14 12 L 1 13 14 13"},
    {editcmd::Connect.pl, "", "=b L 1 12 7 7 L 7 7 14 3 =g #g C 7 7 2"},

    // ---- transformation -----------------------------------------------------------------------
    {toolcmd::CopyMove.pl, "",
     "=b #c R 1 1 6 6 =b D 9 9 14 9 14 14 9 14 9 9 =k L 5 5 9 9 L 9 6 9 9 6 9"},
    {editcmd::CopyMoveByVector.pl, "",
     "=b #c R 1 10 5 14 =b D 10 1 14 1 14 5 10 5 10 1 =r L 3 12 12 3 L 9 3 12 3 12 6"},
    {toolcmd::Rotate.pl, "", "=b #c P 8 5 11 8 8 11 5 8 =k A 8 8 6 120 270 #k P 11 3 15 4 12 7"},
    {toolcmd::RotateCopy.pl, "",
     "=b #c R 1 9 5 13 =b D 11 2 14 5 11 8 8 5 11 2 =k A 9 10 7 165 -65 #k P 7 1 10 3 7 5"},
    {toolcmd::Mirror.pl, "", "=s D 8 0 8 15 =b #c P 6 3 6 13 1 13 =b #- P 10 3 10 13 15 13"},
    {toolcmd::Scale.pl, "",
     "=b D 1 2 13 2 13 14 1 14 1 2 =b #c R 1 9 5 14 =k L 5 9 11 3 L 8 3 11 3 11 6"},
    {toolcmd::ScaleAsymmetric.pl, "",
     "=b D 1 3 14 3 14 12 1 12 1 3 =b #c R 1 5 5 10 =k L 6 7 13 7 L 11 5 13 7 11 9"},
    {toolcmd::StretchArea.pl, "",
     "=s D 1 4 9 4 12 13 =b L 1 4 1 13 13 13 L 1 4 11 4 13 13 =r D 8 1 15 1 15 7 8 7 8 1"},
    {toolcmd::StretchCorner.pl, "",
     "=s D 1 5 9 5 9 14 =b L 1 14 1 5 13 2 9 14 1 14 =r R 12 1 14 3"},
    {editcmd::Arrange.pl, "",
     "=b #c R 1 2 4 5 R 6 2 9 5 R 11 2 14 5 R 1 10 4 13 R 6 10 9 13 R 11 10 14 13"},
    {editcmd::ChangeKind.pl, "",
     "=r L 1 3 14 3 L 1 4 14 4 =b H 1 14 12 3 2 H 1 14 13 3 2 =k L 7 6 7 9 "
     "L 5 7 7 9 9 7"},
    {toolcmd::ZeroPoint.pl, "",
     "=k L 3 1 3 13 14 13 L 1 3 3 1 5 3 L 12 11 14 13 12 15 =r C 3 13 2"},
    {editcmd::ChangeParameters.pl, "",
     "=s L 1 3 14 3 L 1 8 14 8 L 1 13 14 13 =b #c R 4 1 6 5 R 9 6 11 10 R 2 11 4 15"},
    {editcmd::Explode.pl, "",
     "=r H 0 15 13 2 1 H 0 15 14 2 1 =e L 8 0 8 2 L 8 10 8 12 L 2 6 4 6 L 12 6 14 6 "
     "L 4 2 5 3 L 12 2 11 3 L 4 10 5 9 L 12 10 11 9 =b #c R 6 4 10 8"},

    // ---- dimensioning -------------------------------------------------------------------------
    {toolcmd::Dimension.pl, "",
     "=k R 3 13 5 15 R 13 3 15 5 =s L 4 14 1 11 L 14 4 11 1 =e L 1 11 11 1 "
     "L 1 8 1 11 4 11 L 8 1 11 1 11 4"},
    {toolcmd::DimensionParallel.pl, "",
     "=k L 2 6 2 14 L 13 6 13 14 =e L 2 3 13 3 L 4 1 2 3 4 5 L 11 1 13 3 11 5 "
     "=s D 2 6 2 2 D 13 6 13 2"},
    {toolcmd::DimensionHorizontal.pl, "",
     "=k R 1 11 3 13 R 12 7 14 9 =s D 2 11 2 3 D 13 7 13 3 =e L 2 4 13 4 L 4 2 2 4 4 6 "
     "L 11 2 13 4 11 6"},
    {toolcmd::DimensionVertical.pl, "",
     "=k R 11 1 13 3 R 7 12 9 14 =s D 11 2 3 2 D 7 13 3 13 =e L 4 2 4 13 L 2 4 4 2 6 4 "
     "L 2 11 4 13 6 11"},
    {toolcmd::DimensionRadius.pl, "", "=k A 8 14 6 0 180 =e A 8 14 9 40 100 L 13 7 15 9 L 1 9 3 7"},

    // ---- line kinds (the colour swatches are drawn over these at start)
    // --------------------------
    {modecmd::KindKnife.pl, "", "=r L 1 7 14 7 L 1 8 14 8"},
    {modecmd::KindBalancingKnife.pl, "", "=r L 1 6 14 6 L 1 7 14 7 =k X 2 9 5 9 8 9 11 9 14 9"},
    {modecmd::KindCrease.pl, "", "=b H 1 14 7 3 2 H 1 14 8 3 2"},
    {modecmd::KindPerforation.pl, "", "=r H 1 14 7 2 2 H 1 14 8 2 2"},
    {modecmd::KindCutCrease.pl, "", "=r H 1 14 7 3 4 H 1 14 8 3 4 =b H 5 14 7 2 5 H 5 14 8 2 5"},
    {modecmd::KindScore.pl, "", "=g L 1 8 14 8 =k X 3 6 7 6 11 6"},
    {modecmd::KindGraver.pl, "", "=m L 1 9 3 6 5 9 7 6 9 9 11 6 13 9 14 8"},
    {modecmd::KindWood.pl, "", "=n #o R 1 4 14 11 =u L 3 6 12 6 L 2 9 7 9 L 9 8 13 8"},
    {modecmd::KindDescription.pl, "", "=k T 2 5 TXT"},
    {modecmd::KindDescription01.pl, "", "=k T 2 5 T =b T 8 5 1 =s L 2 12 13 12"},
    {modecmd::KindDescription02.pl, "", "=k T 2 5 T =b T 8 5 2 =s L 2 12 13 12"},
    {modecmd::KindDescription03.pl, "", "=k T 2 5 T =b T 8 5 3 =s L 2 12 13 12"},

    // ---- selection ----------------------------------------------------------------------------
    {editcmd::SelectAll.pl, "", "=s D 0 0 15 0 15 15 0 15 0 0 =b C 5 6 3 L 8 12 13 3 R 2 11 5 13"},
    {toolcmd::SelectArea.pl, kPointer, "=s D 1 1 11 1 11 9 1 9 1 1 =b L 3 6 7 3"},
    {toolcmd::SelectByKind.pl, "",
     "=k L 1 3 14 3 =b H 1 14 7 3 2 =r R 0 6 2 8 R 13 6 15 8 =k D 1 11 14 11"},
    {editcmd::SelectNone.pl, "", "=s D 1 1 14 1 14 14 1 14 1 1 =r L 2 13 13 2 L 3 13 13 3"},

    // ---- die cut ------------------------------------------------------------------------------
    {diecmd::InsertBridges.pl, "",
     "=r L 1 2 6 2 L 9 2 14 2 L 1 13 6 13 L 9 13 14 13 L 1 2 1 4 L 1 7 1 8 L 1 11 1 13 "
     "L 14 2 14 4 L 14 7 14 8 L 14 11 14 13 =k T 3 6 121"},
    {diecmd::ChangeBridgesNumber.pl, kBridges,
     "=k T 1 10 2 L 6 12 10 12 L 8 10 10 12 8 14 T 12 10 3"},
    {diecmd::ChangeBridgesWidth.pl, "",
     "=r L 0 10 5 10 L 10 10 15 10 L 0 11 5 11 L 10 11 15 11 =k L 5 6 10 6 L 5 4 5 8 "
     "L 10 4 10 8"},
    {diecmd::RemoveBridges.pl, kBridges, "=k L 4 8 11 15 L 4 15 11 8 L 5 8 12 15 L 5 15 12 8"},
    {diecmd::DrawDieboard.pl, "", "=n #o R 0 2 15 13 =r R 3 5 12 10 =b D 7 5 7 10"},
    {diecmd::DrawRotaryDieboard.pl, "",
     "=n #o F 3 3 12 12 =n L 3 3 12 3 L 3 12 12 12 #q P 3 3 1 5 1 10 3 12 5 10 5 5 "
     "L 12 3 14 5 14 10 12 12 =r L 7 4 7 11 L 10 4 10 11"},

    // ---- boxmaker -----------------------------------------------------------------------------
    {modelcmd::BoxmakerFefco.pl, "",
     "=n #o R 0 2 2 5 R 4 2 6 5 R 8 2 10 5 R 12 2 15 5 R 0 10 2 13 R 4 10 6 13 "
     "R 8 10 10 13 R 12 10 15 13 R 0 5 15 10 =b D 3 6 3 9 D 7 6 7 9 D 11 6 11 9"},
    {modelcmd::BoxmakerExport.pl, "",
     "=k #w P 2 0 10 0 14 4 14 15 2 15 L 10 0 10 4 14 4 =g #g F 0 7 12 13 "
     "=w T 1 8 CSV"},
};

gfx::Image Render(const IconDef& def) {
    // The mask colour goes in as the background, so pixels that no command touches end up
    // transparent.
    gfx::ImageCanvas canvas(kToolbarIconSize, kToolbarIconSize, kToolbarIconMask);
    Painter painter(canvas);
    // The space keeps the last token of the first part apart from the first token of the second,
    // whatever the parts end or begin with.
    painter.Run(std::string(def.shared) + " " + def.own);
    return canvas.ToImage().ConvertedTo(24);
}

// What AllIcons builds once and the two public functions read. English ids are kept as references
// to Polish ones, so a picture is stored once under its Polish id.
struct Icons {
    std::map<res::CommandId, gfx::Image> byPolishId;
    std::map<res::CommandId, res::CommandId> polishOfEnglish;
    // The key is the bitmapId of the bar's resource, so that is the number ToolbarBitmap has to be
    // given.
    std::map<int, gfx::Image> bitmaps;
};

const Icons& AllIcons() {
    // A local static, so the pictures are drawn on first use and the language makes concurrent
    // first calls wait for one another. The references handed out stay valid until the program
    // ends.
    static const Icons icons = [] {
        Icons all;
        // This has to come before the bars, which look their cells up in this map. With two
        // entries for one id, emplace keeps the first.
        for (const IconDef& def : kIcons) all.byPolishId.emplace(def.id, Render(def));
        for (const ToolbarDef& bar : FrameToolbars()) {
            // Pointers into byPolishId. They hold because map nodes stay where they are and the
            // map is not changed in this loop.
            std::vector<const gfx::Image*> cells;
            for (std::size_t i = 0; i < bar.resource.buttons.size(); ++i) {
                const res::CommandId pl = bar.resource.buttons[i];
                // A zero id is a separator and takes no cell, so cell numbers can lag behind i:
                // with buttons {a, 0, b}, b has index 2 but is cell 1.
                if (pl == 0) continue;
                // english runs parallel to buttons, separators included, and is read with the same
                // index. Equal ids need no entry, since the lookup falls through to the Polish
                // map.
                if (bar.english[i] != pl) all.polishOfEnglish.emplace(bar.english[i], pl);
                auto it = all.byPolishId.find(pl);
                // A button without a picture still gets a cell, as null. Leaving it out would
                // shift the cells after it, and those buttons would show the wrong pictures.
                cells.push_back(it == all.byPolishId.end() ? nullptr : &it->second);
            }
            gfx::Image strip(kToolbarIconSize * static_cast<int>(cells.size()), kToolbarIconSize);
            // Null cells are skipped in the copying below, so this fill is what makes them
            // transparent.
            strip.Fill(kToolbarIconMask);
            for (std::size_t c = 0; c < cells.size(); ++c) {
                if (!cells[c]) continue;
                // The left edge of the cell: cell 2 starts at x = 32.
                const int x0 = kToolbarIconSize * static_cast<int>(c);
                for (int y = 0; y < kToolbarIconSize; ++y)
                    for (int x = 0; x < kToolbarIconSize; ++x)
                        strip.SetPixel(x0 + x, y, cells[c]->GetPixel(x, y));
            }
            all.bitmaps.emplace(bar.resource.bitmapId, std::move(strip));
        }
        return all;
    }();
    return icons;
}

// The lookups return references, so a miss needs an object that outlives the call; this one serves
// both functions.
const gfx::Image& Empty() {
    static const gfx::Image empty;
    return empty;
}

}  // namespace

const gfx::Image& ToolbarIcon(res::CommandId id) {
    const Icons& icons = AllIcons();
    // The id is tried as an English one first and replaced by its Polish partner. If it is not
    // found there, it goes on unchanged and is looked up as Polish, so an id known in both roles
    // is treated as English.
    if (auto en = icons.polishOfEnglish.find(id); en != icons.polishOfEnglish.end())
        id = en->second;
    auto it = icons.byPolishId.find(id);
    return it == icons.byPolishId.end() ? Empty() : it->second;
}

const gfx::Image& ToolbarBitmap(int toolbarId) {
    const Icons& icons = AllIcons();
    auto it = icons.bitmaps.find(toolbarId);
    return it == icons.bitmaps.end() ? Empty() : it->second;
}

}  // namespace veltrano
