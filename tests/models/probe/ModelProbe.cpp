/*
 * Lets model tests ask what a generator drew on one layer, and gives them parameter sets to draw
 * from. A LayerProbe reads the layer's records once, in its constructor, so it has to be built
 * after the drawing has run. Its queries compare those records with expected ones within a
 * tolerance, while boxes, outline faults and crossings are worked out by functions of the doc
 * namespace. The Expect functions turn the queries into test failures that name the calling test
 * line. The preset functions fill ModelParams before a run, and some build on one another.
 */
#include "tests/models/probe/ModelProbe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <tuple>
#include <utility>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "platform/text/Format.h"

namespace model_probe {

namespace {

// Folds an angle into one turn. fmod keeps the sign of its first argument, so -90 stays -90 and
// needs the extra 360 to become 270.
double Mod360(double a) {
    double m = std::fmod(a, 360.0);
    if (m < 0) m += 360.0;
    return m;
}

// Measures the shorter way round the circle, so 359.9 and 0.1 differ by 0.2 and not by 359.8. An
// angle that is not a number equals nothing, because the last comparison is then false.
bool SameAngle(double a, double b, double tol) {
    double d = std::fabs(Mod360(a) - Mod360(b));
    d = std::min(d, 360.0 - d);
    return d <= tol;
}

double Sweep(double start, double end) {
    return doc::ArcSweep(start, end);
}

}  // namespace

Box ArcBox(double cx, double cy, double r, double start, double end) {
    return doc::ArcBounds(cx, cy, r, start, end);
}

// The base class takes in the geometry and only the texts are gathered here, in the layer's own
// order. If the document returns no group for the code, texts stays empty.
LayerProbe::LayerProbe(const doc::CVeltranoDoc& d, int layerCode)
    : doc::DieShape(doc::ReadDieShape(d, layerCode)) {
    if (const doc::LayerGroup* g = d.Layer(layerCode))
        for (const auto& t : g->m_aTexts) texts.push_back(t->text);
}

// A segment has no direction here: the ends may match as given or swapped. The tolerance holds for
// each coordinate by itself, not for the distance between points, and a difference equal to it
// still matches.
static bool SameSeg(const Seg& s, double x1, double y1, double x2, double y2, double tol) {
    auto eq = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
    return (eq(s.x1, x1) && eq(s.y1, y1) && eq(s.x2, x2) && eq(s.y2, y2)) ||
           (eq(s.x1, x2) && eq(s.y1, y2) && eq(s.x2, x1) && eq(s.y2, y1));
}

// One record has to span the whole segment. A line drawn as two pieces end to end is not found by
// its outer end points, and a line drawn twice looks the same as one drawn once.
bool LayerProbe::hasSegment(int kind, double x1, double y1, double x2, double y2,
                            double tol) const {
    for (const Seg& s : lines)
        if (s.kind == kind && SameSeg(s, x1, y1, x2, y2, tol)) return true;
    return false;
}

bool LayerProbe::hasDimension(double x1, double y1, double x2, double y2, double tol) const {
    for (const Seg& s : dimensions)
        if (SameSeg(s, x1, y1, x2, y2, tol)) return true;
    return false;
}

bool LayerProbe::hasArc(int kind, double cx, double cy, double r, double start, double end,
                        double tol) const {
    for (const ArcRec& a : arcs) {
        if (a.kind != kind || std::fabs(a.cx - cx) > tol || std::fabs(a.cy - cy) > tol ||
            std::fabs(a.r - r) > tol)
            continue;
        // Angles are compared modulo 360, so 0..360 and 0..0 have equal ends. The sweep is
        // compared as well because the ends alone can't tell such arcs apart. Unlike a segment's
        // ends, start and end may not be swapped: 0..90 and 90..0 are different arcs.
        if (SameAngle(a.start, start, tol) && SameAngle(a.end, end, tol) &&
            std::fabs(Sweep(a.start, a.end) - Sweep(start, end)) <= tol)
            return true;
    }
    return false;
}

int LayerProbe::countByKind(int kind) const {
    return static_cast<int>(
        std::count_if(lines.begin(), lines.end(), [kind](const Seg& s) { return s.kind == kind; }));
}

int LayerProbe::arcCountByKind(int kind) const {
    return static_cast<int>(std::count_if(arcs.begin(), arcs.end(),
                                          [kind](const ArcRec& a) { return a.kind == kind; }));
}

// Both ends must lie on y, so a slanted line that only touches it is left out. Pieces count one by
// one: a fold interrupted in the middle gives 2.
int LayerProbe::countHorizontal(int kind, double y, double tol) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Seg& s) {
        return s.kind == kind && std::fabs(s.y1 - y) <= tol && std::fabs(s.y2 - y) <= tol;
    }));
}

int LayerProbe::countVertical(int kind, double x, double tol) const {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const Seg& s) {
        return s.kind == kind && std::fabs(s.x1 - x) <= tol && std::fabs(s.x2 - x) <= tol;
    }));
}

Box LayerProbe::dieBox() const {
    return doc::KeptDieBox(*this);
}

Box LayerProbe::dieElementBox() const {
    return doc::DieElementBox(*this);
}

bool LayerProbe::allFinite() const {
    return doc::AllFinite(*this);
}

// An empty text means that no fault was found, which is why tests compare the result with "" and
// get the fault's description in the failure message.
std::string LayerProbe::outlineProblem(double boxTolerance) const {
    return doc::OutlineFault(*this, boxTolerance).text;
}

std::string LayerProbe::soundnessProblem(double tol) const {
    return doc::SoundnessFault(*this, tol).text;
}

std::string LayerProbe::crossingWith(const LayerProbe& other, double dx, double dy,
                                     double tol) const {
    return doc::CrossingBetween(*this, other, dx, dy, tol);
}

// Looks up the mirror image of each line and arc in the same layer and describes the first one
// without a partner; an empty result means symmetric. An element lying across the axis may be its
// own partner. With both flags set the test is for a half turn about the origin, not for the two
// mirrorings separately.
std::string LayerProbe::asymmetryUnder(bool mirrorX, bool mirrorY, double tol) const {
    const double fx = mirrorX ? -1.0 : 1.0, fy = mirrorY ? -1.0 : 1.0;
    for (const Seg& s : lines)
        if (!hasSegment(s.kind, fx * s.x1, fy * s.y1, fx * s.x2, fy * s.y2, tol))
            return platform::text::Format("line of kind %d (%g, %g) - (%g, %g)", s.kind, s.x1, s.y1,
                                          s.x2, s.y2);
    for (const ArcRec& a : arcs) {
        double start = a.start, end = a.end;
        // A full circle is its own mirror image and keeps its angles (0 to 360).
        const bool full = Sweep(start, end) >= 360.0 - tol;
        // Mirroring left to right takes an angle a to 180 - a and reverses the sense of travel, so
        // the ends change places: 0..90 becomes 90..180. A full circle would turn from 0..360 into
        // -180..180, whose start no longer matches 0.
        if (mirrorX && !full) {
            const double s0 = start;
            start = 180.0 - end;
            end = 180.0 - s0;
        }
        // Top to bottom takes a to -a, again with the ends swapped: 0..90 becomes -90..0, which
        // hasArc treats as 270..0. It works on the angles already mirrored above, so both flags
        // combine.
        if (mirrorY && !full) {
            const double s0 = start;
            start = -end;
            end = -s0;
        }
        if (!hasArc(a.kind, fx * a.cx, fy * a.cy, a.r, start, end, tol))
            return platform::text::Format("arc of kind %d about (%g, %g) r %g, %g..%g", a.kind,
                                          a.cx, a.cy, a.r, a.start, a.end);
    }
    return {};
}

// Compares exactly and position by position, so the same lines drawn in another order count as
// different.
bool SameRecords(const LayerProbe& a, const LayerProbe& b) {
    auto same = [](const Seg& s, const Seg& t) {
        return s.kind == t.kind && s.x1 == t.x1 && s.y1 == t.y1 && s.x2 == t.x2 && s.y2 == t.y2;
    };
    // The sizes are compared first because the loops below index b by the length of a.
    if (a.lines.size() != b.lines.size() || a.arcs.size() != b.arcs.size() ||
        a.dimensions.size() != b.dimensions.size())
        return false;
    for (std::size_t i = 0; i < a.lines.size(); ++i)
        if (!same(a.lines[i], b.lines[i])) return false;
    for (std::size_t i = 0; i < a.dimensions.size(); ++i)
        if (!same(a.dimensions[i], b.dimensions[i])) return false;
    for (std::size_t i = 0; i < a.arcs.size(); ++i)
        if (a.arcs[i].cx != b.arcs[i].cx || a.arcs[i].cy != b.arcs[i].cy ||
            a.arcs[i].r != b.arcs[i].r || a.arcs[i].start != b.arcs[i].start ||
            a.arcs[i].end != b.arcs[i].end)
            return false;
    return true;
}

void PrepareForGeneration(doc::CVeltranoDoc& d) {
    doc::ResetModelDrawing(d);
}

void SetBoard(doc::ModelParams& p, float thickness, float ot) {
    p.Thickness = thickness;
    p.OT = ot;
    p.EffectiveThickness = thickness - ot;
}

void NoAllowances(doc::ModelParams& p) {
    p.FirstWall = 0;
    p.SlotType = 0;
    p.FlapAllowance = p.PA2 = p.PA3 = p.PA4 = p.PA5 = 0;
    p.HA = 0;
    p.FA = 0;
    p.RoundTo1mm = 0;
    p.FitFlapsToSheet = 0;
}

// Runs draw on two documents, one given the database directory and one plain, and returns the box
// of the lines that only the first has. This holds only if draw adds the extra lines after those
// common to both.
Box SymbolBox(const std::function<void(doc::CVeltranoDoc&)>& draw, int layer) {
    const char* src = std::getenv("VELTRANO_SOURCE_DIR");
    if (!src) {
        // The database path is built from this variable, so without it the test fails here and
        // gets a default box back.
        ADD_FAILURE() << "VELTRANO_SOURCE_DIR not set";
        return Box{};
    }
    doc::PlainDocEnvironment env("", std::string(src) + "/resources/runtime/Database\\");
    doc::CVeltranoDoc withSymbols{env};
    TestDoc plain;
    draw(withSymbols);
    draw(plain.d);
    const LayerProbe with(withSymbols, layer), without(plain.d, layer);
    const Box a = with.dieBox(), b = without.dieBox();
    EXPECT_TRUE(a.minX == b.minX && a.minY == b.minY && a.maxX == b.maxX && a.maxY == b.maxY)
        << "the symbol leaves the die box alone";
    Box box;
    // Lines up to the plain count are taken as common to both drawings. If the first document has
    // no more lines than the plain one, nothing is added to the box.
    for (std::size_t i = without.lines.size(); i < with.lines.size(); ++i) {
        box.Add(with.lines[i].x1, with.lines[i].y1);
        box.Add(with.lines[i].x2, with.lines[i].y2);
    }
    return box;
}

// The leading number is the kind that ExpectLines matches: 1 for knife lines here, 2 for creases
// and 4 for cut-creases below, the same numbers that ExpectCounts tallies.
Seg K(double x1, double y1, double x2, double y2) {
    return {1, x1, y1, x2, y2};
}
Seg C(double x1, double y1, double x2, double y2) {
    return {2, x1, y1, x2, y2};
}
Seg CC(double x1, double y1, double x2, double y2) {
    return {4, x1, y1, x2, y2};
}
// ExpectDimensions ignores the kind, so the 20 plays no part in that check.
Seg D(double x1, double y1, double x2, double y2) {
    return {20, x1, y1, x2, y2};
}
ArcRec A(double cx, double cy, double r, double start, double end) {
    return {1, cx, cy, r, start, end};
}

namespace {

// Failures inside a check name the test line that called it.
struct CallerTrace {
    // The trace lasts as long as this object, so each check keeps it in a named local; an unnamed
    // temporary would end before the first expectation.
    explicit CallerTrace(const CallSite& where) : trace(where.file, where.line, "checked here") {}
    testing::ScopedTrace trace;
};

std::string Describe(const Seg& s) {
    return platform::text::Format("kind %d (%g, %g) - (%g, %g)", s.kind, s.x1, s.y1, s.x2, s.y2);
}

std::string Describe(const ArcRec& a) {
    return platform::text::Format("arc of kind %d (%g, %g) r %g %g..%g", a.kind, a.cx, a.cy, a.r,
                                  a.start, a.end);
}

}  // namespace

// Checks only that the listed lines are present; further lines on the layer pass unnoticed. It
// goes on after a miss, so one run reports all the missing lines.
void ExpectLines(const LayerProbe& probe, const std::vector<Seg>& lines, double tol,
                 CallSite where) {
    const CallerTrace trace(where);
    for (const Seg& s : lines)
        EXPECT_TRUE(probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2, tol)) << Describe(s);
}

void ExpectNoLines(const LayerProbe& probe, const std::vector<Seg>& lines, double tol,
                   CallSite where) {
    const CallerTrace trace(where);
    for (const Seg& s : lines)
        EXPECT_FALSE(probe.hasSegment(s.kind, s.x1, s.y1, s.x2, s.y2, tol))
            << "unexpected " << Describe(s);
}

void ExpectArcs(const LayerProbe& probe, const std::vector<ArcRec>& arcs, double tol,
                CallSite where) {
    const CallerTrace trace(where);
    for (const ArcRec& a : arcs)
        EXPECT_TRUE(probe.hasArc(a.kind, a.cx, a.cy, a.r, a.start, a.end, tol)) << Describe(a);
}

// For rows that share one kind. The full record is put together only for the failure message.
void ExpectArcs(const LayerProbe& probe, int kind, const std::vector<ArcRow>& arcs, double tol,
                CallSite where) {
    const CallerTrace trace(where);
    for (const ArcRow& a : arcs)
        EXPECT_TRUE(probe.hasArc(kind, a.cx, a.cy, a.r, a.start, a.end, tol))
            << Describe(ArcRec{kind, a.cx, a.cy, a.r, a.start, a.end});
}

void ExpectDimensions(const LayerProbe& probe, const std::vector<Seg>& dimensions, double tol,
                      CallSite where) {
    const CallerTrace trace(where);
    for (const Seg& s : dimensions)
        EXPECT_TRUE(probe.hasDimension(s.x1, s.y1, s.x2, s.y2, tol))
            << platform::text::Format("dimension (%g, %g) - (%g, %g)", s.x1, s.y1, s.x2, s.y2);
}

void ExpectDoublySymmetric(const LayerProbe& probe, CallSite where) {
    const CallerTrace trace(where);
    EXPECT_EQ(probe.asymmetryUnder(true, false), "");
    EXPECT_EQ(probe.asymmetryUnder(false, true), "");
}

// A negative expected count means "not checked", while 0 demands that there be none. The entry for
// lines covers all kinds, but the one for arcs counts only kind 1.
void ExpectCounts(const LayerProbe& probe, const Counts& counts, CallSite where) {
    const CallerTrace trace(where);
    const std::pair<int, int> rows[] = {{counts.knives, probe.countByKind(1)},
                                        {counts.creases, probe.countByKind(2)},
                                        {counts.cutCreases, probe.countByKind(4)},
                                        {counts.lines, static_cast<int>(probe.lines.size())},
                                        {counts.arcs, probe.arcCountByKind(1)}};
    // Must stay in the order of rows, since both are read with the same index.
    const char* names[] = {"knife lines", "crease lines", "cut-crease lines", "lines",
                           "knife arcs"};
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        if (rows[i].first >= 0) {
            EXPECT_EQ(rows[i].second, rows[i].first) << names[i];
        }
    }
}

void ExpectDieBox(const LayerProbe& probe, double minX, double minY, double maxX, double maxY,
                  double tol, CallSite where) {
    const CallerTrace trace(where);
    EXPECT_NEAR(probe.die.minX, minX, tol);
    EXPECT_NEAR(probe.die.minY, minY, tol);
    EXPECT_NEAR(probe.die.maxX, maxX, tol);
    EXPECT_NEAR(probe.die.maxY, maxY, tol);
}

// Compares the layer's stored die box with the one computed from its elements. The caller's
// position is passed on so that a failure names the test and not this function.
void ExpectDieBoxOfElements(const LayerProbe& probe, double tol, CallSite where) {
    const Box elements = probe.dieElementBox();
    ExpectDieBox(probe, elements.minX, elements.minY, elements.maxX, elements.maxY, tol, where);
}

void ExpectFields(doc::CVeltranoDoc& d, const std::vector<FieldRow>& fields, double tol,
                  CallSite where) {
    const CallerTrace trace(where);
    for (const FieldRow& f : fields) EXPECT_NEAR(f.get(d), f.value, tol) << f.name;
}

// The tweak runs second, so it overrides what the base set. A tweak that alters the board has to
// go through SetBoard to keep the effective thickness in step.
ModelDoc::ModelDoc(const Setup& base, const Setup& tweak) {
    if (base) base(p);
    if (tweak) tweak(p);
}

void Locked300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 100;
    p.SC = 2;
    SetBoard(p, 4.0f, 0.5f);
    p.BottomLocksW = 2;
    p.LLW = 30;
}

// Starts from Locked300 and must call it first if a value set there is ever to be changed here.
void Mailer300(doc::ModelParams& p) {
    Locked300(p);
    p.TFH = 30;
    p.TC = 15;
    p.Closing = 0;
    p.LidLocksL = 2;
    p.LidLLL = 40;
}

// FlapAllowance and PA2 to PA5 all differ, so a formula that picks the wrong one gives a different
// measure. The effective thickness comes to 3.
void TuckLid300(doc::ModelParams& p) {
    p.L = 300;
    p.W = 200;
    p.H = 150;
    p.HA = 10;
    p.GF = 30;
    p.PA2 = 2;
    p.PA3 = 3;
    p.PA4 = 4;
    p.PA5 = 5;
    p.FlapAllowance = 6;
    p.FA = 1;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.DH = 60;
    p.TFH = 25;
    p.TC = 10;
    SetBoard(p, 4.0f, 1.0f);
    p.Closing = 0;
    p.FirstWall = 0;
    p.SlotType = 0;
    p.RoundTo1mm = 0;
    p.FitFlapsToSheet = 0;
    p.BottomLocksL = p.BottomLocksW = p.LidLocksL = p.LidLocksW = 1;
    p.LLL = p.LLW = p.LidLLL = p.LidLLW = 40;
}

void Slotted400(doc::ModelParams& p) {
    NoAllowances(p);
    p.L = 400;
    p.W = 300;
    p.H = 250;
    p.GF = 35;
    p.SC = 2;
    p.SW = 6;
    p.SE = 1;
    SetBoard(p, 4.0f, 0.5f);
}

void LiddedTray400(doc::ModelParams& p) {
    p.L = 400;
    p.W = 300;
    p.H = 100;
    p.H2 = 60;
    p.GF = 35;
    p.SW = 6;
    p.SE = 1;
    p.SC = 2;
    p.TC = 0;
    NoAllowances(p);
    p.LidLengthCorrection = p.LidWidthCorrection = 0;
    SetBoard(p, 4.0f, 0.5f);
}

// Each preset keeps its own copy of the function pointer, so the list can outlive this call.
// 1.7e308 is still finite, but doubling it overflows to infinity, which 1e9 does not do. The
// caller's own presets come last.
std::vector<HostilePreset> AllToPresets(void (*allTo)(doc::ModelParams&, double),
                                        std::vector<HostilePreset> more) {
    std::vector<HostilePreset> all = {
        {"zero", [allTo](doc::ModelParams& p) { allTo(p, 0.0); }},
        {"negative", [allTo](doc::ModelParams& p) { allTo(p, -50.0); }},
        {"huge", [allTo](doc::ModelParams& p) { allTo(p, 1e9); }},
        {"enormous", [allTo](doc::ModelParams& p) { allTo(p, 1.7e308); }},
        {"not a number",
         [allTo](doc::ModelParams& p) { allTo(p, std::numeric_limits<double>::quiet_NaN()); }},
    };
    all.insert(all.end(), more.begin(), more.end());
    return all;
}

// Converting NaN or a value outside int's range is undefined, so anything not finite or with a
// magnitude of 1e6 or more becomes 1000000, even when negative. Smaller values are cut towards
// zero: -50 stays -50.
void CountsTo(doc::ModelParams& p, double v) {
    const int n = std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(v) : 1000000;
    for (int* c :
         {&p.BottomLocksL, &p.BottomLocksW, &p.LidLocksL, &p.LidLocksW, &p.CellsL, &p.CellsW})
        *c = n;
}

bool ResultsFinite(doc::CVeltranoDoc& d) {
    return doc::GeneratorResultsFinite(d);
}

}  // namespace model_probe
