// The adders: every element enters a layer here, is checked, widens the layer's boxes and marks
// the layer as used, or is refused without a trace.
#include <cmath>
#include <initializer_list>
#include <memory>

#include "doc/Angles.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Points.h"

namespace doc {

namespace {

// An exclusive limit for line coordinates on either side of zero and for an arc's radius. Arc
// centres, text positions and picture positions are only checked for being finite.
constexpr double kRange = 2000000.0;

bool AllFinite(std::initializer_list<double> values) {
    // One NaN or infinity fails the whole set. The adders that call this do so before they touch a
    // box, because a single bad value there would spoil the extents for every later element.
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

// Strictly inside the open range; NaN fails.
bool InRange(double v) {
    return v > -kRange && v < kRange;
}

bool PassesLineChecks(double x1, double y1, double x2, double y2) {
    // Only an exact match of both ends counts as zero length, so a line however short passes if
    // one coordinate differs. Card areas use the same test on their corners: an area with no width
    // but some height gets through.
    if (x1 == x2 && y1 == y2) return false;
    return InRange(x1) && InRange(y1) && InRange(x2) && InRange(y2);
}

// A card area widens by the smaller and the larger of its corners, however it was drawn.
void WidenByArea(LayerExtents& box, double x1, double y1, double x2, double y2) {
    // WidenBounds takes min x, max x, min y, max y, whereas the LayerExtents braces in
    // AddSamplePlacement run min x, min y, max x, max y. Swapping the two orders compiles without
    // complaint.
    box.WidenBounds(std::fmin(x1, x2), std::fmax(x1, x2), std::fmin(y1, y2), std::fmax(y1, y2));
}

}  // namespace

// ---------------------------------------------------------------- lines and dimension lines

int CVeltranoDoc::AddLineTo(int l, int kind, double x1, double y1, double x2, double y2, double bw,
                            int bc) {
    if (!AllFinite({x1, y1, x2, y2, bw})) return 0;
    // The work layer takes any finite line: zero length and out-of-range coordinates are not
    // refused, every kind widens its single box, and no used flag is set.
    if (l == layer::Work) {
        m_workBox.Widen(x1, y1);
        m_workBox.Widen(x2, y2);
        m_workLayer.m_aLines.Add(std::make_unique<CLinia>(kind, x1, y1, x2, y2, bw, bc));
        return 1;
    }
    // Both refusals come before the first change to a box, so a return of 0 leaves the document as
    // it was. A negative slot means the layer number has no storage and must not index the arrays
    // below.
    const int s = StorageSlot(l);
    if (s < 0 || !PassesLineChecks(x1, y1, x2, y2)) return 0;
    // A construction line is stored and marks the layer as used, but no box grows, so it has no
    // influence on the layer's extents. Auxiliary kinds grow a box of their own and leave the
    // die's box to the remaining kinds.
    if (kind != kind::Construction) {
        LayerExtents& box = IsAuxiliaryKind(kind) ? m_aOtherBox[s] : m_aDieBox[s];
        box.Widen(x1, y1);
        box.Widen(x2, y2);
    }
    m_aLayers[s].m_aLines.Add(std::make_unique<CLinia>(kind, x1, y1, x2, y2, bw, bc));
    // GetLayerNetArea measures a layer only when its used flag is not 0. The adders set the flag
    // and never clear it.
    m_aLayerUsed[s] = 1;
    return 1;
}

// Follows AddLineTo, except that the kind has no say in the box: on a stored layer every dimension
// line widens the dimension box, which keeps it from enlarging the die. On the work layer it
// shares the one box with everything else.
int CVeltranoDoc::AddDimensionTo(int l, int kind, double x1, double y1, double x2, double y2) {
    if (!AllFinite({x1, y1, x2, y2})) return 0;
    if (l == layer::Work) {
        m_workBox.Widen(x1, y1);
        m_workBox.Widen(x2, y2);
        m_workLayer.m_aDimensions.Add(std::make_unique<CLinia>(kind, x1, y1, x2, y2));
        return 1;
    }
    const int s = StorageSlot(l);
    if (s < 0 || !PassesLineChecks(x1, y1, x2, y2)) return 0;
    m_aDimensionBox[s].Widen(x1, y1);
    m_aDimensionBox[s].Widen(x2, y2);
    m_aLayers[s].m_aDimensions.Add(std::make_unique<CLinia>(kind, x1, y1, x2, y2));
    m_aLayerUsed[s] = 1;
    return 1;
}

// The target is whatever m_nCurrentLayer holds at the time of the call. ComputeKnifeOutlineArea
// relies on this: it sets the member to the layer it measures, so chords and split pieces land
// there, and restores it afterwards.
int CVeltranoDoc::AddLine(int k, double x1, double y1, double x2, double y2) {
    return AddLineWithBridges(k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineWithBridges(int k, double x1, double y1, double x2, double y2, double bw,
                                     int bc) {
    return AddLineTo(m_nCurrentLayer, k, x1, y1, x2, y2, bw, bc);
}
// The values are passed on by value before anything is added, so l may itself belong to the
// current layer. The copy goes through the target's checks again: a line the work layer accepted
// can be refused here with 0.
int CVeltranoDoc::AddLineCopy(const CLinia& l) {
    return AddLineWithBridges(l.kind, l.x1, l.y1, l.x2, l.y2, l.bridgeWidth, l.bridgeCount);
}
// From here on the adders with a named target pass a fixed layer number and ignore
// m_nCurrentLayer: 0 bottom, 1 lid, 2 layout of bottoms, 3 layout of lids, 4 layout of both, 5
// free layout.
int CVeltranoDoc::AddLineToBottom(int k, double x1, double y1, double x2, double y2) {
    return AddLineTo(0, k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineToBottomWithBridges(int k, double x1, double y1, double x2, double y2,
                                             double bw, int bc) {
    return AddLineTo(0, k, x1, y1, x2, y2, bw, bc);
}
int CVeltranoDoc::AddLineToLid(int k, double x1, double y1, double x2, double y2) {
    return AddLineTo(1, k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineToLidWithBridges(int k, double x1, double y1, double x2, double y2,
                                          double bw, int bc) {
    return AddLineTo(1, k, x1, y1, x2, y2, bw, bc);
}
int CVeltranoDoc::AddLineToLayoutBottom(int k, double x1, double y1, double x2, double y2) {
    return AddLineTo(2, k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineToLayoutBottomWithBridges(int k, double x1, double y1, double x2,
                                                   double y2, double bw, int bc) {
    return AddLineTo(2, k, x1, y1, x2, y2, bw, bc);
}
int CVeltranoDoc::AddLineToLayoutLid(int k, double x1, double y1, double x2, double y2) {
    return AddLineTo(3, k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineToLayoutLidWithBridges(int k, double x1, double y1, double x2, double y2,
                                                double bw, int bc) {
    return AddLineTo(3, k, x1, y1, x2, y2, bw, bc);
}
int CVeltranoDoc::AddLineToLayoutBottomLid(int k, double x1, double y1, double x2, double y2) {
    return AddLineTo(4, k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineToLayoutBottomLidWithBridges(int k, double x1, double y1, double x2,
                                                      double y2, double bw, int bc) {
    return AddLineTo(4, k, x1, y1, x2, y2, bw, bc);
}
int CVeltranoDoc::AddLineToFreeLayout(int k, double x1, double y1, double x2, double y2) {
    return AddLineTo(5, k, x1, y1, x2, y2, 0.0, 0);
}
int CVeltranoDoc::AddLineToFreeLayoutWithBridges(int k, double x1, double y1, double x2, double y2,
                                                 double bw, int bc) {
    return AddLineTo(5, k, x1, y1, x2, y2, bw, bc);
}

int CVeltranoDoc::AddDimension(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(m_nCurrentLayer, k, x1, y1, x2, y2);
}
int CVeltranoDoc::AddDimensionToBottom(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(0, k, x1, y1, x2, y2);
}
int CVeltranoDoc::AddDimensionToLid(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(1, k, x1, y1, x2, y2);
}
int CVeltranoDoc::AddDimensionToLayoutBottom(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(2, k, x1, y1, x2, y2);
}
int CVeltranoDoc::AddDimensionToLayoutLid(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(3, k, x1, y1, x2, y2);
}
int CVeltranoDoc::AddDimensionToLayoutBottomLid(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(4, k, x1, y1, x2, y2);
}
int CVeltranoDoc::AddDimensionToFreeLayout(int k, double x1, double y1, double x2, double y2) {
    return AddDimensionTo(5, k, x1, y1, x2, y2);
}

// ---------------------------------------------------------------- arcs

int CVeltranoDoc::AddArcTo(int l, int kind, double cx, double cy, double r, double start,
                           double end, double bw, int bc) {
    if (!AllFinite({cx, cy, r, start, end, bw})) return 0;
    // On the work layer the arc keeps its angles as given, and neither its radius nor equal angles
    // are checked.
    if (l == layer::Work) {
        auto arc = std::make_unique<CLuk>(kind, cx, cy, r, start, end, bw, bc);
        // The bounds must be read before the move below, which leaves arc empty.
        m_workBox.WidenBounds(arc->minX, arc->maxX, arc->minY, arc->maxY);
        m_workLayer.m_aArcs.Add(std::move(arc));
        return 1;
    }
    const int s = StorageSlot(l);
    // The angles are compared before they are normalised: 0 to 0 is refused, while 0 to 360 passes
    // and becomes a full circle. A radius of 0, a negative one or one of 2000000 and more is
    // refused too.
    if (s < 0 || start == end || !(r > 0.0 && r < kRange)) return 0;
    auto arc = std::make_unique<CLuk>(kind, cx, cy, r, start, end, bw, bc);
    NormalizeArcAngles(*arc);
    // An arc one turn long is now the full circle: its bounds must be the circle's.
    UpdateArcBounds(*arc);
    // Differs from AddLineTo: an auxiliary arc widens no box at all, not even m_aOtherBox.
    if (!IsAuxiliaryKind(kind) && kind != kind::Construction)
        m_aDieBox[s].WidenBounds(arc->minX, arc->maxX, arc->minY, arc->maxY);
    m_aLayers[s].m_aArcs.Add(std::move(arc));
    m_aLayerUsed[s] = 1;
    return 1;
}

int CVeltranoDoc::AddArc(int k, double cx, double cy, double r, double s, double e) {
    return AddArcWithBridges(k, cx, cy, r, s, e, 0.0, 0);
}
int CVeltranoDoc::AddArcWithBridges(int k, double cx, double cy, double r, double s, double e,
                                    double bw, int bc) {
    return AddArcTo(m_nCurrentLayer, k, cx, cy, r, s, e, bw, bc);
}
// The source's bounds are not handed over; the new arc gets its own. On a stored layer its angles
// are normalised again as well.
int CVeltranoDoc::AddArcCopy(const CLuk& a) {
    return AddArcWithBridges(a.kind, a.cx, a.cy, a.radius, a.startAngle, a.endAngle, a.bridgeWidth,
                             a.bridgeCount);
}
int CVeltranoDoc::AddArcToBottom(int k, double cx, double cy, double r, double s, double e) {
    return AddArcTo(0, k, cx, cy, r, s, e, 0.0, 0);
}
int CVeltranoDoc::AddArcToBottomWithBridges(int k, double cx, double cy, double r, double s,
                                            double e, double bw, int bc) {
    return AddArcTo(0, k, cx, cy, r, s, e, bw, bc);
}
int CVeltranoDoc::AddArcToLid(int k, double cx, double cy, double r, double s, double e) {
    return AddArcTo(1, k, cx, cy, r, s, e, 0.0, 0);
}
int CVeltranoDoc::AddArcToLidWithBridges(int k, double cx, double cy, double r, double s, double e,
                                         double bw, int bc) {
    return AddArcTo(1, k, cx, cy, r, s, e, bw, bc);
}
int CVeltranoDoc::AddArcToLayoutBottomWithBridges(int k, double cx, double cy, double r, double s,
                                                  double e, double bw, int bc) {
    return AddArcTo(2, k, cx, cy, r, s, e, bw, bc);
}
int CVeltranoDoc::AddArcToLayoutLidWithBridges(int k, double cx, double cy, double r, double s,
                                               double e, double bw, int bc) {
    return AddArcTo(3, k, cx, cy, r, s, e, bw, bc);
}
int CVeltranoDoc::AddArcToLayoutBottomLidWithBridges(int k, double cx, double cy, double r,
                                                     double s, double e, double bw, int bc) {
    return AddArcTo(4, k, cx, cy, r, s, e, bw, bc);
}

int CVeltranoDoc::AddArcThrough3Points(int k, CPunkt p1, CPunkt p2, CPunkt p3) {
    return AddArcThrough3PointsWithBridges(k, p1, p2, p3, 0.0, 0);
}

// The centre is where the perpendicular bisectors of p1-p2 and p2-p3 cross. For (1, 0), (0, 1),
// (-1, 0) the midpoints are (0.5, 0.5) and (-0.5, 0.5), the slopes 1 and -1, both offsets 0, which
// gives centre (0, 0) and radius 1. The arc ends at p1 and p3 and passes through p2.
int CVeltranoDoc::AddArcThrough3PointsWithBridges(int k, CPunkt p1, CPunkt p2, CPunkt p3, double bw,
                                                  int bc) {
    if (p3 == p1 || p3 == p2) return 0;
    const CPunkt m1 = MidPoint(p1, p2), m2 = MidPoint(p2, p3);
    // Half the chord, turned a quarter clockwise and set on the midpoint, gives a second point of
    // the bisector.
    const CPunkt q1(m1.x + (p2.y - m1.y), m1.y - (p2.x - m1.x));
    const CPunkt q2(m2.x + (p3.y - m2.y), m2.y - (p3.x - m2.x));
    // A horizontal chord has a vertical bisector, which has no slope; it is kept apart so that the
    // divisions below never have a zero divisor.
    const bool v1 = q1.x == m1.x, v2 = q2.x == m2.x;
    double s1 = 0, c1 = 0, s2 = 0, c2 = 0;
    if (!v1) {
        s1 = (q1.y - m1.y) / (q1.x - m1.x);
        c1 = m1.y - s1 * m1.x;
    }
    if (!v2) {
        s2 = (q2.y - m2.y) / (q2.x - m2.x);
        c2 = m2.y - s2 * m2.x;
    }
    // Parallel bisectors mean the points lie on one line, as with (0, 0), (1, 1), (2, 2), where
    // both slopes are -1. Leaving here also protects the division by s1 - s2. The comparison is
    // exact, so nearly straight points can still yield a huge circle, which a stored layer refuses
    // by its radius.
    if ((v1 && v2) || (!v1 && !v2 && s1 == s2)) return 0;
    double cx, cy;
    if (!v1 && !v2) {
        cx = (c2 - c1) / (s1 - s2);
        cy = s2 * cx + c2;
    } else if (v1) {
        // A vertical bisector fixes x at its midpoint, and the other bisector's equation then
        // supplies y.
        cx = m1.x;
        cy = s2 * cx + c2;
    } else {
        cx = m2.x;
        cy = s1 * cx + c1;
    }
    const double r = PointDistance({cx, cy}, p1);
    auto angleOf = [&](CPunkt p) { return AngleOnCircle(p, {cx, cy}, r); };
    const double a1 = angleOf(p1), a2 = angleOf(p2), a3 = angleOf(p3);
    // Arcs run with rising angle, so the question is whether p1, p2, p3 follow one another that
    // way, allowing for the wrap at a full turn. Angles 350, 10, 30 satisfy the third test and
    // give an arc from 350 to 30. In the order 30, 10, 350 no test holds, and swapping the ends
    // gives the same arc, still through p2.
    const bool forward = (a1 < a2 && a2 < a3) || (a3 < a1 && a1 < a2) || (a2 < a3 && a3 < a1);
    return forward ? AddArcWithBridges(k, cx, cy, r, a1, a3, bw, bc)
                   : AddArcWithBridges(k, cx, cy, r, a3, a1, bw, bc);
}

// ---------------------------------------------------------------- texts, pictures, areas

int CVeltranoDoc::AddText(int k, double x, double y, double angle, double height, int fontType,
                          int alignment, const std::string& text) {
    // An empty text is refused. A text widens no box, so its position does not affect the layer's
    // extents.
    if (text.empty() || !AllFinite({x, y, angle, height})) return 0;
    LayerGroup* g = Layer(m_nCurrentLayer);
    if (!g) return 0;
    g->m_aTexts.Add(std::make_unique<CNapis>(k, x, y, angle, height, fontType, alignment, text));
    // A layer without a used flag yields null here; the text is stored all the same.
    if (int* used = LayerUsed(m_nCurrentLayer)) *used = 1;
    return 1;
}

int CVeltranoDoc::AddPicture(double x, double y, double w, double h, double rotation,
                             const std::string& path) {
    // Like texts, pictures widen no box. The sizes only have to be finite; zero and negative ones
    // are accepted.
    if (path.empty() || !AllFinite({x, y, w, h, rotation})) return 0;
    const int s = StorageSlot(m_nCurrentLayer);
    if (s < 0) return 0;
    m_aLayers[s].m_aPictures.Add(
        std::make_unique<CPicture>(x, y, w, h, rotation, path, m_env->Bitmaps()));
    m_aLayerUsed[s] = 1;
    return 1;
}

int CVeltranoDoc::AddCardArea(int areaKind, double x1, double y1, double x2, double y2) {
    const int l = m_nCurrentLayer;
    if (!AllFinite({x1, y1, x2, y2})) return 0;
    if (l == layer::Work) {
        // Only the box gets the sorted corners; the stored area keeps them in the order they were
        // drawn.
        WidenByArea(m_workBox, x1, y1, x2, y2);
        m_workLayer.m_aCardAreas.Add(std::make_unique<CRamka>(areaKind, x1, y1, x2, y2));
        return 1;
    }
    // Apart from the work layer, only the two samples, bottom and lid, hold card areas.
    if (l != 0 && l != 1) return 0;
    if (!PassesLineChecks(x1, y1, x2, y2)) return 0;
    const int s = StorageSlot(l);
    WidenByArea(m_aDieBox[s], x1, y1, x2, y2);
    m_aLayers[s].m_aCardAreas.Add(std::make_unique<CRamka>(areaKind, x1, y1, x2, y2));
    m_aLayerUsed[s] = 1;
    return 1;
}

// Marker lines belong to no layer: they go into one list of the document without any check, box or
// used flag, so the result is always 1.
int CVeltranoDoc::AddMarkerLine(int k, double x1, double y1, double x2, double y2) {
    m_aMarkerLines.Add(std::make_unique<CLinia>(k, x1, y1, x2, y2));
    return 1;
}

// ---------------------------------------------------------------- placements and blocks

void CVeltranoDoc::AddSamplePlacement(int layoutLayer, int sampleLayer, int index, double x,
                                      double y, int r) {
    // The sample's box is read at the moment of placing, so the sample should be drawn first:
    // lines added to it later do not widen the layout through this placement. Both layers need a
    // die box, as the pointers are dereferenced directly.
    LayerExtents& target = *DieBox(layoutLayer);
    // Only these exact values count; 360 or -90 is stored with the placement but leaves the box
    // alone.
    const bool quarterTurn = r == 0 || r == 90 || r == 180 || r == 270;
    if (sampleLayer >= 0 && quarterTurn && std::isfinite(x) && std::isfinite(y)) {
        const LayerExtents& s = *DieBox(sampleLayer);
        LayerExtents t;
        // The sample turns counter-clockwise about its own origin and is then moved by (x, y). At
        // 90 degrees a point (px, py) goes to (-py, px), so the old y range, negated, becomes the
        // x range. A sample 0 to 100 by 0 to 50 placed at (200, 0) covers x 150 to 200 and y 0 to
        // 100.
        switch (r) {
            case 0:
                t = {x + s.minX, y + s.minY, x + s.maxX, y + s.maxY};
                break;
            case 90:
                t = {x - s.maxY, y + s.minX, x - s.minY, y + s.maxX};
                break;
            case 180:
                t = {x - s.maxX, y - s.maxY, x - s.minX, y - s.minY};
                break;
            default:
                t = {x + s.minY, y - s.maxX, x + s.maxY, y - s.minX};
                break;
        }
        target.Widen(t);
    }
    // Stored even when the box could not be worked out, for instance for an odd angle or an
    // unknown sample.
    Layer(layoutLayer)->m_aPlacements.Add(std::make_unique<CSamplePlacement>(index, x, y, r));
}

namespace {
// One turn is added or taken off, which suffices from -360 to 719: -90 becomes 270 and 450 becomes
// 90, but 720 only comes down to 360.
int FoldRotationOnce(int r) {
    if (r < 0) r += 360;
    if (r >= 360) r -= 360;
    return r;
}
}  // namespace

// The rotation is passed on unfolded here and in the next three adders, so the caller has to give
// 0, 90, 180 or 270 for the layout's box to grow.
void CVeltranoDoc::AddLayoutBottomPlacement(double x, double y, int r) {
    AddSamplePlacement(2, 0, 0, x, y, r);
}
void CVeltranoDoc::AddLayoutLidPlacement(double x, double y, int r) {
    AddSamplePlacement(3, 1, 0, x, y, r);
}
// Layouts 8 and 9 repeat samples 6 and 7, the same pairing GetLayerNetArea uses when it multiplies
// a sample's area by the grid.
void CVeltranoDoc::AddLayoutBottomLinerPlacement(double x, double y, int r) {
    AddSamplePlacement(8, 6, 0, x, y, r);
}
void CVeltranoDoc::AddLayoutLidLinerPlacement(double x, double y, int r) {
    AddSamplePlacement(9, 7, 0, x, y, r);
}
// The sample number is both stored as the placement's index and used to choose the box: 0 bottom,
// 1 lid. Any other number becomes layer -1, which stores the placement without widening anything.
void CVeltranoDoc::AddLayoutBottomLidPlacement(int sample, double x, double y, int r) {
    const int sampleLayer = sample == 0 ? 0 : (sample == 1 ? 1 : -1);
    AddSamplePlacement(4, sampleLayer, sample, x, y, FoldRotationOnce(r));
}
void CVeltranoDoc::AddLayoutBottomLidLinerPlacement(int sample, double x, double y, int r) {
    const int sampleLayer = sample == 0 ? 6 : (sample == 1 ? 7 : -1);
    AddSamplePlacement(10, sampleLayer, sample, x, y, FoldRotationOnce(r));
}
// The index refers to a block, not a sample layer, so there is no die box to turn and the layout's
// box stays as it is. Neither the index nor the rotation is checked or folded.
void CVeltranoDoc::AddFreeLayoutPlacement(int blockIndex, double x, double y, int r,
                                          unsigned char selected) {
    Layer(5)->m_aPlacements.Add(std::make_unique<CSamplePlacement>(blockIndex, x, y, r, selected));
}

// Returns what the list's Add reports, not the 1 or 0 of the element adders.
int CVeltranoDoc::AddBlock() {
    return m_aBlocks.Add(std::make_unique<CBlock>());
}

}  // namespace doc
