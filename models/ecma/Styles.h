#pragma once
#include <initializer_list>
#include <string_view>

#include "doc/Pen.h"
#include "doc/Points.h"

namespace doc {
class CVeltranoDoc;
struct CLinia;
struct CLuk;
}  // namespace doc

namespace models::ecma {

// One ECMA style's section: draws the blank into layer 0 from the document's model parameters
// and writes the style's results.
using StyleFn = void (*)(doc::CVeltranoDoc&);

// A style's test of the model name: an exact test matches the name that equals its text, the
// others every name that contains it.
struct StyleTest {
    const char* text;  // "ECMA A20.20.01.01 AeroplaneTuckEnd" ...
    bool exact;
};
inline constexpr bool kExact = true;
inline constexpr bool kContained = false;

// Styles are registered with their test under their place in the name-test chain (1 to 94):
// the registrations are the chain, which the generator runs in number order.
class StyleRegistry {
  public:
    virtual ~StyleRegistry() = default;
    virtual void Add(int styleNumber, StyleTest test, StyleFn fn) = 0;
};

// Each family's source file registers its styles; the generator calls every registration once.
void RegisterOpenTubeStyles(StyleRegistry& r);         // OpenTubes.cpp: 1 to 4
void RegisterTuckEndStyles(StyleRegistry& r);          // TuckEnds.cpp: 5 to 29
void RegisterReversedTuckEndStyles(StyleRegistry& r);  // ReversedTuckEnds.cpp: 9 to 16
void RegisterSamePanelTuckStyles(StyleRegistry& r);    // SamePanelTucks.cpp: 17 to 20, 22 to 29
void RegisterSnapLockStyles(StyleRegistry& r);         // SnapLock*.cpp: 30 to 47
void RegisterCrashLockStyles(StyleRegistry& r);        // CrashLock.cpp: 48 to 66
void RegisterTrayStyles(StyleRegistry& r);             // Trays.cpp: 67 to 72, 81
void RegisterGluedTrayStyles(StyleRegistry& r);        // TraysGlued.cpp: 73 to 80
void RegisterPolygonTubeStyles(StyleRegistry& r);      // PolygonTubes.cpp: 82 to 85
void RegisterTaperedTubeStyles(StyleRegistry& r);      // TaperedTubes.cpp: 86 to 89
void RegisterWrapAndCardStyles(StyleRegistry& r);      // WrapsAndCards.cpp: 90 to 94

// Line kinds the styles draw.
inline constexpr int kKnife = 1;
inline constexpr int kCrease = 2;
inline constexpr int kPerforation = 3;
inline constexpr int kCutCrease = 4;
inline constexpr int kDimension = 20;
inline constexpr int kGlueMarkDefault = 21;

// tan 15 degrees as the styles write it (glue-flap bevels).
inline constexpr double kTan15 = 0.2679492;

bool AllFinite(std::initializer_list<double> values);
// Truncation toward zero; safe for any value.
double Trunc(double x);
// Radians to degrees, and degrees to radians.
inline double Deg(double rad) {
    return rad * 180.0 / doc::kPi;
}
inline double Rad(double deg) {
    return deg * doc::kPi / 180.0;
}

// ---------------------------------------------------------------------------------------------
// The angles of an anticlockwise arc once mirrored by sx and sy (each +1 or -1): a mirror
// turns the sweep's direction round, its image runs from the image of the end to the image
// of the start; mirrored in both axes the arc turns by 180 degrees.
void MirroredArcAngles(double sx, double sy, double& start, double& end);

// Pen: the document's pen (doc/Pen.h) as the ECMA styles draw with it, into layer 0 through
// the document's to-bottom adders whatever layer is current, arcs mirrored by
// MirroredArcAngles.
class Pen : public doc::PenFor<Pen, doc::PenLayer::Bottom, MirroredArcAngles> {
  public:
    using PenFor::PenFor;
};

// ---------------------------------------------------------------------------------------------
// Postal locks: n locks of length P, each centred in one of n equal parts of a stretch S
// centred on its panel; the series is bounded by its count, never by coordinates.
struct LockSeries {
    // More locks than this on one flap are no real carton; such a count draws no locks.
    static constexpr int kMaxLocks = 1000;

    int n = 0;
    double P = 0.0;
    double pitch = 0.0;  // S / n

    static LockSeries Over(int n, double P, double S);
    // Without a usable count (1 to kMaxLocks) or a pitch above 0 the series draws no locks:
    // the style draws its plain edge or crease instead.
    bool Usable() const;
    // Where lock j (0 .. n - 1) begins, for a panel centred on centre.
    double Start(double centre, int j) const {
        return centre - pitch * (n - 1) / 2.0 - P / 2.0 + j * pitch;
    }
};

// ---------------------------------------------------------------------------------------------
// The rounded corner of a tuck flap or a lock tab: an arc of the given radius centred on the
// corner's lower level, rising by `rise` to the flap's edge. angle is its sweep (degrees) and
// inset how far in from the arc's outer end the edge starts. Without a defined angle (a radius
// not above 0, a rise beyond the radius, a value not finite) the corner cannot be cut: the
// styles then draw the plain edge, or square corners.
struct RoundedCorner {
    double angle = 0.0;
    double inset = 0.0;
    bool drawable = false;
};
RoundedCorner CornerOf(double rise, double radius);
// The same for a corner that has to stand out beyond its lower level (the tuck flaps above
// their shoulders, the lock tabs beyond their edge, the cosmetics flap above its sides): a rise
// of 0 or less would lay the edge on that level or turn the corner inside out, so it cannot
// be cut either.
RoundedCorner RaisedCornerOf(double rise, double radius);

// ---------------------------------------------------------------------------------------------
// Carrier handles: a handle W2 high and L2 wide rising from its fold crease, with top corners
// of radius rc and a hand hole whose round ends are concentric with them.

// Whether the handle rising from yM, whose corner arcs are centred on the level yc, is high
// enough for its corners and wide enough for both of them; a lower or narrower one would turn
// inside out (sides running down, the hand hole on the crease, its ends crossed).
bool HandleRounded(double yM, double yc, double L2, double rc);
// Whether the hand hole, 20 high about the level yc, lies wholly above the crease yM; a lower
// one would straddle the crease, so a rounded handle that low has no hand hole.
bool HandHoleFits(double yM, double yc);
// The guarded form of such a handle: square corners and no hand hole, from the crease yM at x
// up to yN.
void SquareHandle(const Pen& pen, double x, double yM, double L2, double yN);

// ---------------------------------------------------------------------------------------------
// Glue-perforation marks, drawn only when the document's glue-area setting is on.

// The settings as the ECMA command stored them.
struct GlueMarks {
    bool on = false;
    double cut = 0.0;  // inset of the rectangles (8 x T, at most 5)
    double gap = 0.0;  // inset of the glue flap's marks (3)
    int kind = kGlueMarkDefault;
};
GlueMarks GlueMarkSettings(const doc::CVeltranoDoc& d);

// The glue flap between x = 0 (free edge) and x = GF (crease), the crease running from yLow to
// yHigh, its corners bevelled at 15 degrees: four mark lines parallel to the flap's edges,
// moved in by the gap and meeting at their mutual crossings. The corners are computed first
// and only the four final segments are added; when the flap leaves no room for a closed
// quadrilateral (GF not above twice the gap, or too short a crease) no mark is drawn.
// Returns the number of lines added.
int GlueFlapMarks(doc::CVeltranoDoc& d, double GF, double yLow, double yHigh);

// A rectangle of four mark lines; nothing when it is empty or inverted (x1 >= x2, y1 >= y2).
int GlueRectangle(doc::CVeltranoDoc& d, double x1, double y1, double x2, double y2);

// ---------------------------------------------------------------------------------------------
// Results.

// What the frame's model table states for one style: the fields every style of that place writes
// with fixed values. The style section writes its geometry-dependent values itself.
struct StyleResultRow {
    int number;             // place in the name-test chain, 1 to 94
    int pairInColumn;       // PairInColumn
    int pairGapMode;        // PairGapMode
    int optimalLayoutSet;   // OptimalLayoutSet, -1 when the style leaves the entry value
    int flatHeightFactor;   // FlatHeightBottom = factor x T
    int gluingPoints;       // GluingPointsBottom
    bool writesPairNextDX;  // PairNextDX and PairNextDX2 written
};
// The row of a style number (1 to 94); null for any other number.
const StyleResultRow* ResultRow(int styleNumber);

// The die box of layer 0 as the adders widened it.
struct DieBox {
    double minX, minY, maxX, maxY;
};
DieBox BottomDieBox(const doc::CVeltranoDoc& d);

// Writes the table values of the style (PairInColumn, PairGapMode, OptimalLayoutSet when the
// style writes it, FlatHeightBottom, GluingPointsBottom) and the values common to the styles
// from the die box: GridCellW, GridCellH and FlatWidthBottom.
void WriteTableResults(doc::CVeltranoDoc& d, int styleNumber);

// After a section: a result that came out non-finite (parameters that make the construction
// meaningless) is replaced, a folded-flat size by 0 (unknown) and a nesting value by the 1e9
// marker for a value not given, so that no reader receives NaN or infinity.
void SanitizeResults(doc::CVeltranoDoc& d);

}  // namespace models::ecma
