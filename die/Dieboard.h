#pragma once
#include <functional>
#include <string>
#include <vector>

#include "doc/DocTypes.h"

namespace doc {
class CVeltranoDoc;
class CUndoStep;
}  // namespace doc

namespace die {

// The die lines' box of the current layer (kinds 1 to 5).
struct LayoutBox {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    double cx() const { return (xmin + xmax) / 2; }
    double cy() const { return (ymin + ymax) / 2; }
};
// The plywood board: left, right, bottom and top.
struct BoardRect {
    double xL = 0, xR = 0, yB = 0, yT = 0;
    double bx() const { return (xL + xR) / 2; }
    double by() const { return (yB + yT) / 2; }
};

// The drawing path (below the database folder) of the symbol a name gives, empty for none.
using SymbolFinder = std::function<std::string(const std::string& name)>;

inline constexpr const char* kFlatHolderSymbol = "Symbols\\Holder_110x30.veltra";
inline constexpr const char* kRotaryHolderSymbol = "Symbols\\Holder_Rotary_80x80.veltra";
inline constexpr const char* kDescriptionSymbol = "Symbols\\Dieboard_text.veltra";
// The smallest Posilock distance, waste width and waste height the rotary board takes; smaller
// ones would make marks and knives without end.
inline constexpr double kMinimumSpacing = 1.0;
// The shortest waste knife the rotary board draws: one that the layout's outline leaves
// shorter (no extension, and a crossing at or a hair inside the layout's edge) is none.
inline constexpr double kShortestWasteKnife = 0.01;

// ---- the flat board

// The board around the layout by the fit modes; under fit mode 0 the plywood width (height)
// becomes the board's. An unknown fit mode counts as 0.
BoardRect FlatBoardRect(const LayoutBox& box, doc::DieboardParams& p);
// The gripper reserve: the gripper margin less 13 when it is larger, else 0.
double GripperReserve(double gripperMargin);

// What the lower outline of a flat board needs.
struct LowerOutline {
    BoardRect board;
    double hw = 0;      // half the plywood width
    double radius = 0;  // corner radius
    double ymin = 0;    // bottom of the layout box
    double g = 0;       // gripper reserve
    bool centreNotch = false;
    double notchWidth = 0, notchHeight = 0, notchShift = 0;
    bool centringNotches = false;
};
// The width range (1 to 4) of the centring notches; 0 when they are off.
int NotchRange(const LowerOutline& o);
// Adds the sides, lower corners and bottom edge (wood) to the current layer, each accepted
// element recorded in the step.
void DrawLowerOutline(doc::CVeltranoDoc& doc, const LowerOutline& o, doc::CUndoStep& undo);

// The balancing knives' count for a cutting length, a free height and the layout box; 0 when
// none are drawn (a count beyond an int, or not a number, included).
int BalancingKnifeCount(double cuttingLength, double freeHeight, const LayoutBox& box,
                        double amountPercent);
// The cutting length the balancing knives count: knives whole, perforations and cut-creases
// half, of the current layer's lines and arcs.
double CuttingLength(const doc::CVeltranoDoc& doc);

// Draws the flat dieboard (flat meanings of the settings) around the current layer's layout
// into the step. False, with nothing drawn, when the layer holds no die line.
bool DrawFlatDieboard(doc::CVeltranoDoc& doc, doc::DieboardParams& p, const SymbolFinder& symbols,
                      doc::CUndoStep& undo);

// ---- the rotary board

BoardRect RotaryBoardRect(const LayoutBox& box, doc::DieboardParams& p);
// The most Posilock marks one board takes (a real board holds some hundred); more would only
// fill the memory and freeze the window.
inline constexpr long long kMaxPosilockMarks = 10000;
// The document takes coordinates strictly inside +-2,000,000 mm.
inline constexpr double kCoordinateRange = 2000000.0;
// The centres of the Posilock marks: bx + (j + 1/2) d strictly inside xL + 20 and xR - 20,
// left to right; none for a distance below the minimum or more than kMaxPosilockMarks.
std::vector<double> PosilockCentres(const BoardRect& board, double distance);
// At least as many as PosilockCentres gives (at most one more), counted without making them.
long long PosilockMarkBound(const BoardRect& board, double distance);
// What keeps a rotary board from being drawn whole.
enum class RotaryBoardFault {
    None,
    TooManyMarks,     // more Posilock marks than kMaxPosilockMarks
    WidthOutOfRange,  // the board's sides beyond the document's coordinates
    HeightOutOfRange,
};
// Checks the board the settings make round the layout box before anything is drawn.
RotaryBoardFault CheckRotaryBoard(const LayoutBox& box, const doc::DieboardParams& p);
// The spacing of the holder columns for a board width (0: one column in the middle).
double HolderSpacing(double boardWidth);
// The holder points in order.
std::vector<std::pair<double, double>> RotaryHolderPoints(const BoardRect& board,
                                                          bool halfCylinders);

// Draws the rotary dieboard (rotary meanings of the settings) around the current layer's
// layout into the step. False, with nothing drawn, when the layer holds no die line or
// CheckRotaryBoard finds a fault. A waste knife that would keep no length is left out.
bool DrawRotaryDieboard(doc::CVeltranoDoc& doc, doc::DieboardParams& p, const SymbolFinder& symbols,
                        doc::CUndoStep& undo);

}  // namespace die
