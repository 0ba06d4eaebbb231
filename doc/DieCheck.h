#pragma once
// Whether a layer's rules make a die a die maker can cut as drawn: every coordinate finite, no
// line or arc of zero length, no two knives crossing, no two rules lying on one line, a knife
// outline that closes round the whole blank and cuts an area, every crease and perforation
// inside that blank, and no knife end left open past a corner. The catalogue dialogs refuse a
// size whose drawing fails it; the tests hold every generator and every dieboard to it.
//
// One tolerance rules it all, kDieTolerance (0.01 mm): points closer than that are one point,
// a record shorter than that has no length, a rule ending that near another meets it (a
// junction, not a crossing), two rules cross only where each runs on more than that past the
// meeting point, one touching another by no more than that (a tangent) touches it, and two
// rules lie on one line where they share more than that of its length.
#include <string>
#include <vector>

#include "doc/DocTypes.h"

namespace doc {

class CVeltranoDoc;

inline constexpr double kDieTolerance = 0.01;  // mm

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

// Overlap: two rules on one line (two knives, a crease twice, a knife on a crease); RuleOutside: a
// crease, perforation or other rule outside the blank or crossing its knife outline; OpenEnd: a
// knife running on past a corner of the outline into the waste, its end left open; Touching: two
// knives touching at a point inside both (a hole tangent to the outline: no board between them);
// RuleThroughKnife: a crease, perforation or other rule running on through a knife inside the
// blank (a slot, a lock, a hole), where it may only end.
enum class DieFaultKind {
    None,
    NotFinite,
    ZeroLength,
    Crossing,
    Overlap,
    Open,
    NoArea,
    RuleOutside,
    OpenEnd,
    Touching,
    RuleThroughKnife
};

// What the checks call a fault kind, in a few words, in English or Polish: the die commands' list
// of faults, the 3-D view and the model files say it so.
std::string DieFaultKindWords(DieFaultKind kind, bool polish);

// The first thing wrong with a die: its kind, where (a crossing's point, a zero-length record's
// place, an overlap's start), an overlap's length, and every problem found, described.
struct DieFault {
    DieFaultKind kind = DieFaultKind::None;
    double x = 0, y = 0, length = 0;
    int layer = 0;
    std::string text;
    explicit operator bool() const { return kind != DieFaultKind::None; }
};

// A coordinate that is not finite, a record of zero length by its length in millimetres (any
// kind but construction lines; an arc by its radius and sweep), two knife pieces crossing at a
// point inside both (meeting at an end or an end on the other's run is a joint), two knife
// pieces touching at a point inside both (an arc resting on an edge or another arc: the cuts
// meet there with no joint and no board between them), two knife pieces running over each other
// on one carrier line or circle for more than tol. Up to four problems are described.
DieFault SoundnessFault(const DieShape& shape, double tol = kDieTolerance);

// The knife lines and arcs, split where an end point lies on another knife, with free ends
// pruned until none is left (slits and spurs go): the rest must be there and span the die box,
// within boxTolerance (the document bounds arcs from single-precision angles).
DieFault OutlineFault(const DieShape& shape, double boxTolerance = kDieTolerance);

// Boxes of a shape: the die box the document keeps, and that of the die elements themselves
// (kinds 1 to 5, arcs by their true sweep).
DieBounds KeptDieBox(const DieShape& shape);
DieBounds DieElementBox(const DieShape& shape);
bool AllFinite(const DieShape& shape);

// The first knife of a that crosses a knife of b moved by (dx, dy) at a point inside both, or
// runs inside b's blank, described; empty when none does. Copies on a sheet may share an edge,
// meet at a joint or touch.
std::string CrossingBetween(const DieShape& a, const DieShape& b, double dx, double dy,
                            double tol = kDieTolerance);

// The results a generator leaves besides its records finite: folded sizes, piece counts, the
// layout steps.
bool GeneratorResultsFinite(CVeltranoDoc& d);

// How a style's knives bound its blank.
enum class OutlineKind {
    KnifeLoop,        // a knife loop round the whole blank
    PerforatedEdges,  // pieces cut out along perforated edges: those count as cuts
    ScoresPastBlank,  // scores run past the blank and along its cut edges: the knives alone
                      // bound it
    NotFromSizes,     // drawn from the designer's own drawing: not checked
};

// The rules of a blank's layer besides its knives' soundness: no two rules of any die kind on
// one line, every other rule than a knife inside the blank the knife outline bounds and
// crossing none of its knives, and no knife end left open past a corner into the waste. The
// outline is bounded as kind says (perforated edges count as cuts; scores past the blank are
// let run past it); a shape whose knives bound nothing is left to OutlineFault.
DieFault RuleFault(const DieShape& shape, OutlineKind kind, double tol = kDieTolerance);

// A layout layer's die, the copies and the dieboard drawn round them (waste and balancing
// knives, kind 11, count as knives): every coordinate finite, no record of zero length, no
// knife crossing a blank's outline or touching it at a point inside both (the copies' knives
// meet at joints or share edges), no two rules on one line. Knives crossing each other in the
// waste, away from every outline, are the rotary board's waste knives breaking the waste up.
DieFault LayoutDieFault(const DieShape& shape, double tol = kDieTolerance);
// Each layout layer of the document that holds die rules (LayoutDieFault), the first fault.
DieFault CheckLayoutDies(const CVeltranoDoc& d);

// The whole drawing of a generated model: each of the bottom, lid and liner layers that has
// knives (the bottom must have some) sound, closed, cutting an area and with its other rules
// sound (RuleFault), and the generator's results finite. Works the area out on the document's
// work layer, unless area is false (the slowest step: a search among sizes leaves it to the
// size it settles on). Judging only whether the drawing is sound (judging), the passes may stop
// at the first fault they meet (BlankFault).
DieFault CheckDie(CVeltranoDoc& d, OutlineKind kind, bool area = true, bool judging = false);

}  // namespace doc
