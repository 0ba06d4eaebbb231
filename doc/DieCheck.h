#pragma once
// Whether a layer's knives make a die a die maker can cut as drawn: every coordinate finite, no
// line or arc of zero length, no two knives crossing or running over each other, and a knife
// outline that closes round the whole blank and cuts an area. The catalogue dialogs refuse a
// size whose drawing fails it; the tests hold every generator to it.
#include <string>
#include <vector>

#include "doc/DocTypes.h"

namespace doc {

class CVeltranoDoc;

struct DieLine {
    int kind = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
struct DieArc {
    int kind = 0;
    double cx = 0, cy = 0, r = 0, start = 0, end = 0;  // angles in degrees, counter-clockwise
};
struct DieBounds {
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    bool Empty() const { return minX > maxX; }
    void Add(double x, double y);
};
// An arc's sweep in degrees, from its start counter-clockwise to its end: 360 for equal angles.
double ArcSweep(double start, double end);
// Bounds of an arc's true sweep.
DieBounds ArcBounds(double cx, double cy, double r, double start, double end);

// One layer's records as the checks read them.
struct DieShape {
    std::vector<DieLine> lines;
    std::vector<DieLine> dimensions;
    std::vector<DieArc> arcs;
    LayerExtents die;  // the die box the document keeps for the layer
};
DieShape ReadDieShape(const CVeltranoDoc& d, int layerCode);

enum class DieFaultKind { None, NotFinite, ZeroLength, Crossing, Overlap, Open, NoArea };

// The first thing wrong with a die: its kind, where (a crossing's point, a zero-length record's
// place, an overlap's start), an overlap's length, and every problem found, described.
struct DieFault {
    DieFaultKind kind = DieFaultKind::None;
    double x = 0, y = 0, length = 0;
    int layer = 0;
    std::string text;
    explicit operator bool() const { return kind != DieFaultKind::None; }
};

// A coordinate that is not finite, a record of zero length (any kind but construction lines),
// two knife pieces crossing at a point inside both (meeting at an end, or an end on the other's
// run, is a joint), two knife pieces running over each other on one carrier line or circle for
// more than tol. Up to four problems are described.
DieFault SoundnessFault(const DieShape& shape, double tol = 1e-5);

// The knife lines and arcs, split where an end point lies on another knife, with free ends
// pruned until none is left (slits and spurs go): the rest must be there and span the die box,
// within boxTolerance (the document bounds arcs from single-precision angles).
DieFault OutlineFault(const DieShape& shape, double boxTolerance = 1e-5);

// Boxes of a shape: the die box the document keeps, and that of the die elements themselves
// (kinds 1 to 5, arcs by their true sweep).
DieBounds KeptDieBox(const DieShape& shape);
DieBounds DieElementBox(const DieShape& shape);
bool AllFinite(const DieShape& shape);

// The first knife of a that crosses a knife of b moved by (dx, dy) at a point inside both, or
// runs inside b's blank, described; empty when none does. Copies on a sheet may share an edge,
// meet at a joint or touch.
std::string CrossingBetween(const DieShape& a, const DieShape& b, double dx, double dy,
                            double tol = 1e-5);

// The results a generator leaves besides its records finite: folded sizes, piece counts, the
// layout steps.
bool GeneratorResultsFinite(CVeltranoDoc& d);

// How a style's knives bound its blank.
enum class OutlineKind {
    KnifeLoop,        // a knife loop round the whole blank
    PerforatedEdges,  // pieces cut out along perforated edges: those count as cuts
    ScoresPastBlank,  // scores run past the blank: the knives alone bound it
    NotFromSizes,     // drawn from the designer's own drawing: not checked
};

// The whole drawing of a generated model: each of the bottom, lid and liner layers that has
// knives (the bottom must have some) sound, closed and cutting an area, and the generator's
// results finite. Works the area out on the document's work layer.
DieFault CheckDie(CVeltranoDoc& d, OutlineKind kind);

}  // namespace doc
