// The pieces every ECMA style shares: the pen's arc rule, the glue-perforation marks and the
// results.
#include <algorithm>
#include <cmath>

#include "doc/Document.h"
#include "doc/ModelData.h"
#include "doc/Points.h"
#include "models/ecma/Styles.h"

namespace models::ecma {

// An empty list counts as finite.
bool AllFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Rounds towards zero, so 2.7 gives 2 and -2.7 gives -2; a floor would differ below zero.
double Trunc(double x) {
    return std::trunc(x);
}

// ---------------------------------------------------------------------------------------------
// The pen's arc rule

void MirroredArcAngles(double sx, double sy, double& start, double& end) {
    // Arcs run counter-clockwise, and one mirror reverses that sense, so start and end trade
    // places: with sx < 0 the arc 0..90 becomes 90..180. Two mirrors make a half turn, which keeps
    // the order: 0..90 becomes 180..270. The copies are needed because start is overwritten before
    // end is worked out from it.
    const double s0 = start, e0 = end;
    if (sx < 0 && sy < 0) {
        start = s0 + 180.0;
        end = e0 + 180.0;
    } else if (sy < 0) {
        start = -e0;
        end = -s0;
    } else if (sx < 0) {
        start = 180.0 - e0;
        end = 180.0 - s0;
    }
}

// ---------------------------------------------------------------------------------------------
// Postal locks

LockSeries LockSeries::Over(int n, double P, double S) {
    LockSeries s;
    s.n = n;
    s.P = P;
    // Guards the division: a count below 1 leaves the default pitch, and Usable turns such a
    // series down by its count anyway. A span S of 300 with 3 locks gives a pitch of 100.
    if (n >= 1) s.pitch = S / n;
    return s;
}

bool LockSeries::Usable() const {
    // Callers ask this before looping over the locks. The pitch test turns down a span S that is
    // zero or negative, as when the side allowances use up the whole panel; P is checked only for
    // being finite.
    return n >= 1 && n <= kMaxLocks && std::isfinite(pitch) && pitch > 0.0 && std::isfinite(P);
}

// ---------------------------------------------------------------------------------------------
// Rounded corners

RoundedCorner CornerOf(double rise, double radius) {
    RoundedCorner c;
    // Returns the default corner when the rise exceeds the radius, since asin has no value there.
    // A negative rise within the radius passes and gives a negative angle.
    if (!AllFinite({rise, radius}) || !(radius > 0.0) || !(std::fabs(rise) <= radius)) return c;
    // Radius 5 and rise 3 give an angle of about 36.87 degrees and an inset of 5 - 4 = 1, the
    // sideways distance the arc covers while climbing 3.
    c.angle = std::asin(rise / radius) * 180.0 / doc::kPi;
    c.inset = radius - std::sqrt(std::max(0.0, radius * radius - rise * rise));
    c.drawable = AllFinite({c.angle, c.inset});
    return c;
}

RoundedCorner RaisedCornerOf(double rise, double radius) {
    // Stricter than CornerOf, which accepts a rise of zero or less. A low tuck flap gets here: TFH
    // 3 and thickness 0.5 make the A10 tab's rise 3 - 3 - 0.5 - 0.5 = -1, and the flap keeps its
    // plain edge.
    if (!(rise > 0.0)) return RoundedCorner{};
    return CornerOf(rise, radius);
}

// ---------------------------------------------------------------------------------------------
// Carrier handles

bool HandleRounded(double yM, double yc, double L2, double rc) {
    return yc >= yM && L2 >= 2.0 * rc;
}

bool HandHoleFits(double yM, double yc) {
    // Its lower edge must stand clear of the fold: on it, a knife would lie on the crease.
    return yc - 10.0 > yM + 0.01;
}

// The path is left open: no knife runs along yM between x and x + L2.
void SquareHandle(const Pen& pen, double x, double yM, double L2, double yN) {
    pen.Polyline(kKnife, {x, yM, x, yN, x + L2, yN, x + L2, yM});
}

// ---------------------------------------------------------------------------------------------
// Glue-perforation marks

GlueMarks GlueMarkSettings(const doc::CVeltranoDoc& d) {
    GlueMarks g;
    g.on = d.m_bGlueZoneOn != 0;
    g.cut = d.m_dGlueZoneWidth;
    g.gap = d.m_dGlueZoneInset;
    // A kind of 0 in the document means that none was chosen, so the default line kind stands in.
    g.kind = d.m_nGlueZoneKind != 0 ? d.m_nGlueZoneKind : kGlueMarkDefault;
    return g;
}

// Returns the sum of what the pen reports for its four lines, or 0 when marks are off or do not
// fit. With GF 20 and gap 2 the mark lines stand at x = 2 and x = 18, and the lower bevel passes
// them at about yLow + 6.82 and yLow + 2.54. The left side is the shorter one, so here the flap
// must be taller than about 13.65 to carry a mark.
int GlueFlapMarks(doc::CVeltranoDoc& d, double GF, double yLow, double yHigh) {
    const GlueMarks g = GlueMarkSettings(d);
    if (!g.on) return 0;
    const double gap = g.gap;
    // The mark lines: x = gap (beside the free edge), x = GF - gap (beside the crease), and the
    // bevels moved towards the flap's middle by the gap. The lower bevel runs from
    // (GF, yLow + gap) with the slope of 15 degrees towards the free edge, so at x it lies at
    // yLow + gap + tan15 x (GF - x); the upper one is its mirror image.
    const double left = gap;
    const double right = GF - gap;
    auto lower = [&](double x) { return yLow + gap + kTan15 * (GF - x); };
    auto upper = [&](double x) { return yHigh - gap - kTan15 * (GF - x); };
    const double lowLeft = lower(left), lowRight = lower(right);
    const double upLeft = upper(left), upRight = upper(right);
    if (!AllFinite({left, right, lowLeft, lowRight, upLeft, upRight})) return 0;
    // No closed quadrilateral fits: the flap is not wider than both gaps, or too short for the
    // two bevels moved in. Then the flap carries no mark.
    if (!(right > left) || !(upLeft > lowLeft) || !(upRight > lowRight)) return 0;
    Pen pen(d);
    int added = 0;
    added += pen.Line(g.kind, left, lowLeft, left, upLeft);
    added += pen.Line(g.kind, left, lowLeft, right, lowRight);
    added += pen.Line(g.kind, right, lowRight, right, upRight);
    added += pen.Line(g.kind, left, upLeft, right, upRight);
    return added;
}

int GlueRectangle(doc::CVeltranoDoc& d, double x1, double y1, double x2, double y2) {
    const GlueMarks g = GlueMarkSettings(d);
    if (!g.on) return 0;
    // Corners must come in rising order; an area shrunk to nothing is skipped, not drawn inside
    // out. In the A10 dust flaps, h 50, D 70 and cut 10 give 60 for both y values, so no mark
    // appears.
    if (!AllFinite({x1, y1, x2, y2}) || !(x1 < x2) || !(y1 < y2)) return 0;
    Pen pen(d);
    return pen.Polyline(g.kind, {x1, y1, x2, y1, x2, y2, x1, y2, x1, y1});
}

// ---------------------------------------------------------------------------------------------
// The model table

namespace {

// A run of style numbers, both ends included, that share one value.
struct Span {
    int from, to, value;
};

// Tells WriteTableResults to leave OptimalSet as it is; it must stay distinct from the real set
// numbers.
constexpr int kLeaves = -1;

// This table and the next four cover 1 to 94 without gap or overlap, so their fallbacks in
// ResultTable do not come into play. When splitting a span, keep it so: a number left out would
// silently take the fallback.
const Span kPairInColumn[] = {{1, 71, 1},  {72, 77, 0}, {78, 79, 1}, {80, 80, 0},
                              {81, 85, 1}, {86, 89, 0}, {90, 94, 1}};
const Span kPairGapMode[] = {{1, 20, 0},  {21, 21, 3}, {22, 34, 0}, {35, 35, 5}, {36, 37, 0},
                             {38, 38, 3}, {39, 39, 0}, {40, 40, 3}, {41, 52, 0}, {53, 53, 5},
                             {54, 55, 0}, {56, 56, 3}, {57, 57, 0}, {58, 58, 3}, {59, 79, 0},
                             {80, 80, 3}, {81, 81, 0}, {82, 83, 1}, {84, 85, 0}, {86, 89, 1},
                             {90, 91, 0}, {92, 92, 1}, {93, 94, 0}};
const Span kOptimalSet[] = {
    {1, 2, 1},         {3, 21, 3},  {22, 34, kLeaves}, {35, 35, 3}, {36, 39, kLeaves}, {40, 40, 3},
    {41, 44, kLeaves}, {45, 52, 3}, {53, 53, kLeaves}, {54, 61, 3}, {62, 62, 2},       {63, 66, 3},
    {67, 73, 1},       {74, 75, 3}, {76, 77, 1},       {78, 79, 2}, {80, 80, 3},       {81, 81, 1},
    {82, 84, 3},       {85, 85, 1}, {86, 89, 2},       {90, 90, 1}, {91, 91, 3},       {92, 92, 2},
    {93, 93, 3},       {94, 94, 1}};
const Span kFlatHeight[] = {{1, 47, 3},  {48, 65, 5}, {66, 66, 3}, {67, 70, 1},
                            {71, 71, 2}, {72, 75, 1}, {76, 77, 5}, {78, 78, 7},
                            {79, 79, 5}, {80, 80, 6}, {81, 81, 1}, {82, 87, 3},
                            {88, 89, 5}, {90, 90, 1}, {91, 93, 3}, {94, 94, 1}};
const Span kGluingPoints[] = {{1, 47, 1},  {48, 65, 3}, {66, 66, 1}, {67, 70, 0},
                              {71, 71, 2}, {72, 75, 0}, {76, 77, 4}, {78, 78, 6},
                              {79, 80, 4}, {81, 81, 0}, {82, 87, 1}, {88, 89, 3},
                              {90, 90, 0}, {91, 92, 2}, {93, 93, 1}, {94, 94, 0}};
// Lists only the styles that have the flag; the others fall back to 0 and become false.
const Span kWritesNextDX[] = {{21, 21, 1}, {35, 35, 1}, {38, 38, 1}, {40, 40, 1},
                              {53, 53, 1}, {56, 56, 1}, {58, 58, 1}, {72, 77, 1},
                              {80, 80, 1}, {82, 83, 1}, {86, 89, 1}, {91, 92, 1}};

template <std::size_t N>
int Lookup(const Span (&spans)[N], int number, int fallback) {
    // The first span that holds the number wins, so overlapping spans would make the order matter.
    for (const Span& s : spans)
        if (number >= s.from && number <= s.to) return s.value;
    return fallback;
}

struct ResultTable {
    StyleResultRow rows[94];
    ResultTable() {
        for (int i = 0; i < 94; ++i) {
            const int n = i + 1;
            // The values are matched to StyleResultRow's fields by position, so this order must
            // follow the struct's.
            rows[i] = StyleResultRow{n,
                                     Lookup(kPairInColumn, n, 1),
                                     Lookup(kPairGapMode, n, 0),
                                     Lookup(kOptimalSet, n, kLeaves),
                                     Lookup(kFlatHeight, n, 3),
                                     Lookup(kGluingPoints, n, 1),
                                     Lookup(kWritesNextDX, n, 0) != 0};
        }
    }
};

const ResultTable& TheResultTable() {
    static const ResultTable table;
    return table;
}

}  // namespace

// The pointer leads into a static table that is never rebuilt, so callers may keep it; numbers
// outside 1 to 94 give null.
const StyleResultRow* ResultRow(int styleNumber) {
    if (styleNumber < 1 || styleNumber > 94) return nullptr;
    return &TheResultTable().rows[styleNumber - 1];
}

// Copies the extents as they stand at the call, so later drawing does not show in the result.
DieBox BottomDieBox(const doc::CVeltranoDoc& d) {
    const doc::LayerExtents* box = d.DieBox(0);
    return DieBox{box->minX, box->minY, box->maxX, box->maxY};
}

// Call it once the blank is drawn, since the pitches come from its die box. The styles then add
// what the table does not hold, such as FoldedLength and the pair offsets.
void WriteTableResults(doc::CVeltranoDoc& d, int styleNumber) {
    const StyleResultRow* row = ResultRow(styleNumber);
    if (!row) return;
    doc::ModelParams p(d);
    doc::NestingData n(d);
    const DieBox die = BottomDieBox(d);
    // A die box from -60 to 140 in y gives 200 for both PitchY and FoldedWidth.
    n.PitchX = die.maxX - die.minX;
    n.PitchY = die.maxY - die.minY;
    p.FoldedWidth = die.maxY - die.minY;
    n.AlternateAlongY = static_cast<unsigned char>(row->pairInColumn);
    n.GapMode = row->pairGapMode;
    if (row->optimalLayoutSet != kLeaves) n.OptimalSet = row->optimalLayoutSet;
    // Style 1 has the factor 3, so board 0.5 thick folds to 1.5.
    p.FoldedThickness = row->flatHeightFactor * static_cast<double>(p.Thickness);
    p.GluingPoints = row->gluingPoints;
}

// Runs after each matching style, so the next one starts from finite values in these fields. Steps
// and offsets that are infinite or not a number become 1e9, a huge distance, while folded measures
// become 0. Finite values pass unchanged, negative ones included.
void SanitizeResults(doc::CVeltranoDoc& d) {
    doc::NestingData n(d);
    for (double* v : {&n.PitchX, &n.PitchY})
        if (!std::isfinite(*v)) *v = 1e9;
    for (int sample : {doc::layer::Bottom, doc::layer::Lid}) {
        // The fields are references into the results, which is why a const r, like s below, still
        // lets them be written.
        const doc::PieceResults r = doc::ResultsOf(d, sample);
        for (double* v : {&r.FoldedLength, &r.FoldedWidth, &r.FoldedThickness})
            if (!std::isfinite(*v)) *v = 0.0;
        const doc::SampleNesting s = doc::NestingOf(d, sample);
        for (double* v : {&s.AltV1OffsetX, &s.AltV1StepX, &s.AltV1OffsetY, &s.AltV1StepY,
                          &s.AltV2OffsetX, &s.AltV2StepX, &s.AltV2OffsetY, &s.AltV2StepY})
            if (!std::isfinite(*v)) *v = 1e9;
    }
}

}  // namespace models::ecma
