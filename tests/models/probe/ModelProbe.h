#pragma once
#include <functional>
#include <string>
#include <vector>

#include "doc/DieCheck.h"
#include "doc/DocEnvironment.h"
#include "doc/DocTypes.h"
#include "doc/Document.h"
#include "doc/ModelData.h"

// The test toolkit of the model generators: a snapshot of a layer with geometric queries, the
// closed-outline and finite checks, and the dispatcher's resets.
namespace model_probe {

inline constexpr double kTol = 1e-6;

using Seg = doc::DieLine;
using ArcRec = doc::DieArc;
using Box = doc::DieBounds;

// A copy of one layer's records, taken after a generation: lines, dimensions, arcs and the die
// box as the adders widened it, and the texts.
class LayerProbe : public doc::DieShape {
  public:
    LayerProbe(const doc::CVeltranoDoc& d, int layerCode = 0);

    std::vector<std::string> texts;

    // A line of that kind between the two points, in either direction.
    bool hasSegment(int kind, double x1, double y1, double x2, double y2, double tol = kTol) const;
    bool hasDimension(double x1, double y1, double x2, double y2, double tol = kTol) const;
    // An arc of that kind; angles compared modulo 360.
    bool hasArc(int kind, double cx, double cy, double r, double start, double end,
                double tol = kTol) const;
    int countByKind(int kind) const;  // lines
    int arcCountByKind(int kind) const;
    // Lines of a kind lying on y (horizontal) or on x (vertical).
    int countHorizontal(int kind, double y, double tol = kTol) const;
    int countVertical(int kind, double x, double tol = kTol) const;

    // The die box recorded by the document, and the box of the die elements themselves
    // (kinds 1 to 5, arcs by their true sweep).
    Box dieBox() const;
    Box dieElementBox() const;
    // Every coordinate of every record and the die box finite.
    bool allFinite() const;

    // The first line or arc whose mirror image under x -> -x (mirrorX) and/or y -> -y (mirrorY)
    // is missing, described; empty when the layer's die elements map onto themselves.
    std::string asymmetryUnder(bool mirrorX, bool mirrorY, double tol = kTol) const;

    // Closed-outline check: knife lines and arcs, split where an end point lies on another knife
    // element, with vertices of degree 1 pruned until none is left (slits and spurs go). The
    // rest must be non-empty and span the die box. Empty text when it holds, else the reason.
    // boxTolerance: how far the closed outline's box may lie from the die box, which the
    // document bounds from single-precision arc angles.
    std::string outlineProblem(double boxTolerance = doc::kDieTolerance) const;

    // What a die maker could not cut as drawn, described (empty when none): a coordinate that
    // is not finite, a line or arc of zero length (any kind but construction lines), two knife
    // pieces that cross at a point inside both (meeting at an end, or an end on the other's
    // run, is a joint, not a crossing), and two knife pieces that run over each other on one
    // carrier line or circle for more than tol. Together with outlineProblem and an area above
    // 0 this is what a sound die is.
    std::string soundnessProblem(double tol = doc::kDieTolerance) const;

    // The first knife piece of this layer that crosses a knife piece of other's layer moved by
    // (dx, dy), at a point inside both, described; empty when none does. Two copies on a sheet
    // may share an edge, meet at a joint or touch (an arc resting on the next one's edge or
    // arc); crossing, they would cut into each other.
    std::string crossingWith(const LayerProbe& other, double dx, double dy,
                             double tol = doc::kDieTolerance) const;
};

// The same lines, dimensions and arcs in the same order, each value exactly equal (the kind of
// an arc not compared).
bool SameRecords(const LayerProbe& a, const LayerProbe& b);

// The resets the model dispatcher makes of the drawing before a generation
// (doc::ResetModelDrawing). The layout results stay as they are, so that a table can plant
// values and see which ones a generator leaves unwritten; a new document holds "not given".
void PrepareForGeneration(doc::CVeltranoDoc& d);

// A document whose environment has no database folder, so no symbol file is found.
struct TestDoc {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc d{env};
};

// The results and nesting data of the document finite.
bool ResultsFinite(doc::CVeltranoDoc& d);

// A named setup of hostile parameters for the sweeps over every style.
struct HostilePreset {
    const char* name;
    std::function<void(doc::ModelParams&)> set;
};
// The presets that give every value through allTo one of zero, -50, 1e9, 1.7e308 and NaN,
// followed by the suite's own.
std::vector<HostilePreset> AllToPresets(void (*allTo)(doc::ModelParams&, double),
                                        std::vector<HostilePreset> more);
// Every lock and cell count set from v: its integer part while it is finite and below a
// million in size, a million otherwise.
void CountsTo(doc::ModelParams& p, double v);

// The board: caliper, flute OT and the effective thickness they leave (caliper less OT).
void SetBoard(doc::ModelParams& p, float thickness, float ot);
// The plain case the tables start from: first wall 0, slot type 0, no flap, flute, height or
// fit allowances, no rounding to 1 mm and no fitting of the flaps to the sheet.
void NoAllowances(doc::ModelParams& p);

// A result or nesting field of the document and its expected value: FieldRow{FIELD(n.PitchX),
// 55} reads n.PitchX of the generated document (p names its ModelParams, n its NestingData).
struct FieldRow {
    const char* name;
    std::function<double(doc::CVeltranoDoc&)> get;
    double value;
};
#define FIELD(expr) \
#expr, [](doc::CVeltranoDoc& d) {         \
        doc::ModelParams p(d);                \
        doc::NestingData n(d);                \
        (void)p;                              \
        (void)n;                              \
        return static_cast<double>(expr);     \
    }

// The box of the line records the flute-direction symbol adds to a layer: draw (which sets the
// parameters and generates) runs once on a document with the program's database folder
// (VELTRANO_SOURCE_DIR) and once on one without. The symbol is no die element, so the two die
// boxes must agree; the box is empty when the style inserts no symbol.
Box SymbolBox(const std::function<void(doc::CVeltranoDoc&)>& draw, int layer = 0);

// Bounds of an arc's true sweep.
Box ArcBox(double cx, double cy, double r, double start, double end);

// Rows of the drawing tables, by kind: knife, crease, cut-crease and dimension lines and knife
// arcs.
Seg K(double x1, double y1, double x2, double y2);
Seg C(double x1, double y1, double x2, double y2);
Seg CC(double x1, double y1, double x2, double y2);
Seg D(double x1, double y1, double x2, double y2);
ArcRec A(double cx, double cy, double r, double start, double end);
// An arc row of a table whose arcs are all of one kind.
struct ArcRow {
    double cx, cy, r, start, end;
};

// Where a check was called from, taken as a default argument at the call (the standard
// library's source location needs a builtin that clang 14 lacks).
struct CallSite {
    const char* file;
    int line;
    static CallSite Here(const char* file = __builtin_FILE(), int line = __builtin_LINE()) {
        return {file, line};
    }
};

// The table checks: each record missing (or, for ExpectNoLines, drawn) fails with its values,
// traced to the line that called the check.
void ExpectLines(const LayerProbe& probe, const std::vector<Seg>& lines, double tol = kTol,
                 CallSite where = CallSite::Here());
void ExpectNoLines(const LayerProbe& probe, const std::vector<Seg>& lines, double tol = kTol,
                   CallSite where = CallSite::Here());
void ExpectArcs(const LayerProbe& probe, const std::vector<ArcRec>& arcs, double tol = kTol,
                CallSite where = CallSite::Here());
void ExpectArcs(const LayerProbe& probe, int kind, const std::vector<ArcRow>& arcs,
                double tol = kTol, CallSite where = CallSite::Here());
// Dimensions by their end points (the kind of the rows is not read).
void ExpectDimensions(const LayerProbe& probe, const std::vector<Seg>& dimensions,
                      double tol = kTol, CallSite where = CallSite::Here());
// The layer's die elements map onto themselves under x -> -x and under y -> -y.
void ExpectDoublySymmetric(const LayerProbe& probe, CallSite where = CallSite::Here());
// Record counts of a layer: knife, crease and cut-crease lines, all lines and knife arcs; -1
// leaves a count unchecked.
struct Counts {
    int knives = -1, creases = -1, cutCreases = -1, lines = -1, arcs = -1;
};
void ExpectCounts(const LayerProbe& probe, const Counts& counts, CallSite where = CallSite::Here());
// The die box the document recorded for the layer.
void ExpectDieBox(const LayerProbe& probe, double minX, double minY, double maxX, double maxY,
                  double tol = kTol, CallSite where = CallSite::Here());
// The die box the document recorded is the box of the die elements.
void ExpectDieBoxOfElements(const LayerProbe& probe, double tol = kTol,
                            CallSite where = CallSite::Here());
// Each field of the generated document at its value.
void ExpectFields(doc::CVeltranoDoc& d, const std::vector<FieldRow>& fields, double tol = kTol,
                  CallSite where = CallSite::Here());

// A document with its parameter and nesting views, the parameters set by a baseline and then a
// tweak (either may be empty).
struct ModelDoc {
    using Setup = std::function<void(doc::ModelParams&)>;
    TestDoc t;
    doc::ModelParams p{t.d};
    doc::NestingData n{t.d};
    explicit ModelDoc(const Setup& base = {}, const Setup& tweak = {});
};

// Baselines several tables share.
// L 300, W 200, H 100, SC 2, board 4 mm with OT 0.5 (E 3.5) and two bottom locks of 30 across
// the width.
void Locked300(doc::ModelParams& p);
// Locked300 closed by a tuck flap: TFH 30, TC 15, Closing 0 and two lid locks of 40 over the
// length.
void Mailer300(doc::ModelParams& p);
// A tuck-lid box with distinct allowances so that a mixed-up allowance moves a line:
// L 300, W 200, H 150 (+ HA 10), GF 30, PA2..PA5 = 2, 3, 4, 5, FlapAllowance 6, FA 1, SW 6,
// SE 1, SC 2, DH 60, TFH 25, TC 10, T 4, E 3, OT 1, Closing 0, first wall 0, slot type 0, no
// rounding or fitting to the sheet; one lock of 40 at each end of both rows.
void TuckLid300(doc::ModelParams& p);
// L 400 x W 300 x H 250, GF 35, SC 2, SW 6, SE 1, no allowances, board 4 mm with OT 0.5.
void Slotted400(doc::ModelParams& p);
// L 400 x W 300 x H 100 with a lid of H2 60, GF 35, SW 6, SE 1, SC 2, TC 0, no allowances and
// no lid corrections, board 4 mm with OT 0.5.
void LiddedTray400(doc::ModelParams& p);

}  // namespace model_probe
