// Kind-20 dimension lines that give the overall size of a sample, a layout and its sheet.
#include <utility>

#include "doc/Document.h"
#include "doc/Rotate.h"

namespace doc {

namespace {

constexpr int kDim = kind::Description;

// The offset of the lines from the drawing: a twentieth of the larger side, in single precision.
double OffsetOf(double w, double h) {
    // The cast rounds to single precision, and callers then build their coordinates from the
    // rounded value. A drawing of 400 x 300 gives 400 / 20 = 20, one of 300 x 500 gives 25.
    return static_cast<float>(h > w ? h / 20.0 : w / 20.0);
}

}  // namespace

// Adds through the layer-bound adder, or through AddDimension when the layer is current.
CLinia* CVeltranoDoc::AddDimensionVia(int l, bool bound, double x1, double y1, double x2,
                                      double y2) {
    // When bound is false, l is ignored and the line goes to the current layer, so such a caller
    // needs l to be current already. AddOverallDimensions ensures this by choosing the method from
    // m_nCurrentLayer.
    const int target = bound ? l : m_nCurrentLayer;
    // A refused line has to end here: the last entry read below would then be an older dimension,
    // and the caller would move that one.
    if (!AddDimensionTo(target, kDim, x1, y1, x2, y2)) return nullptr;
    const auto& dims = Layer(target)->m_aDimensions;
    return dims.GetAt(dims.GetSize() - 1);
}

void CVeltranoDoc::AddOverallDimensions() {
    // Layers 0, 1, 6 and 7 hold single samples, 2, 3, 8 and 9 repeat one sample, 4 and 10 combine
    // bottoms and lids, and 5 is the free layout. Any other current layer gets no dimensions.
    switch (m_nCurrentLayer) {
        case 0:
            AddBottomOverallDimensions();
            break;
        case 1:
            AddLidOverallDimensions();
            break;
        case 6:
            AddBottomLinerOverallDimensions();
            break;
        case 7:
            AddLidLinerOverallDimensions();
            break;
        case 2:
            AddLayoutBottomOverallDimensions();
            break;
        case 3:
            AddLayoutLidOverallDimensions();
            break;
        case 8:
            AddLayoutBottomLinerOverallDimensions();
            break;
        case 9:
            AddLayoutLidLinerOverallDimensions();
            break;
        case 4:
            AddLayoutBottomLidOverallDimensions();
            break;
        case 10:
            AddLayoutBottomLidLinerOverallDimensions();
            break;
        case 5:
            AddFreeLayoutOverallDimensions();
            break;
        default:
            break;
    }
}

// Sets the width line one offset under the box and the height line one offset to its right. A box
// from (0, 0) to (400, 300) has d = 20, so the width line lies on y = -20 and the height line on x
// = 420.
void CVeltranoDoc::AddSampleOverallDimensions(int l, bool bound) {
    const LayerExtents e = *DieBox(l);
    const double d = OffsetOf(e.Width(), e.Height());
    AddDimensionVia(l, bound, e.minX, e.minY - d, e.maxX, e.minY - d);
    AddDimensionVia(l, bound, e.maxX + d, e.minY, e.maxX + d, e.maxY);
}

void CVeltranoDoc::AddBottomOverallDimensions() {
    AddSampleOverallDimensions(0, true);
}
void CVeltranoDoc::AddLidOverallDimensions() {
    AddSampleOverallDimensions(1, true);
}
void CVeltranoDoc::AddBottomLinerOverallDimensions() {
    AddSampleOverallDimensions(6, false);
}
void CVeltranoDoc::AddLidLinerOverallDimensions() {
    AddSampleOverallDimensions(7, false);
}

// Nests pairs of width and height lines: the sample's innermost, then the layout's, then the
// sheet's if there is one. The sample's box comes from its own layer, so its two lines carry that
// layer's coordinates until the first placement's rotation is applied at the end.
void CVeltranoDoc::AddOneSampleLayoutDimensions(int l, int sample, bool bound) {
    const LayerExtents p = *DieBox(sample);
    const LayerExtents lay = *DieBox(l);
    const LayerExtents s = *SheetBox(l);
    const double d = OffsetOf(lay.Width(), lay.Height());
    const bool hasSheet = Sheet(l)->choice != 0;
    LayerGroup& g = *Layer(l);

    // Only lines this call added are adjusted afterwards.
    CLinia* widthLine = nullptr;
    CLinia* heightLine = nullptr;
    auto add = [&](double x1, double y1, double x2, double y2) {
        return AddDimensionVia(l, bound, x1, y1, x2, y2);
    };
    if (hasSheet) {
        widthLine = add(p.minX, s.minY - d, p.maxX, s.minY - d);
        heightLine = add(s.maxX + d, p.minY, s.maxX + d, p.maxY);
        add(lay.minX, s.minY - 2 * d, lay.maxX, s.minY - 2 * d);
        add(s.maxX + 2 * d, lay.minY, s.maxX + 2 * d, lay.maxY);
        add(s.minX, s.minY - 3 * d, s.maxX, s.minY - 3 * d);
        add(s.maxX + 3 * d, s.minY, s.maxX + 3 * d, s.maxY);
        // Equals minX + 0.75 * (maxX - minX): a layout from 0 to 800 gives 600. The line there
        // measures the gap between the lower edges of sheet and layout.
        const double gx = lay.minX / 4 + lay.maxX * 0.75;
        add(gx, s.minY, gx, lay.minY);
    } else {
        widthLine = add(p.minX, lay.minY - d, p.maxX, lay.minY - d);
        heightLine = add(lay.maxX + d, p.minY, lay.maxX + d, p.maxY);
        add(lay.minX, lay.minY - 2 * d, lay.maxX, lay.minY - 2 * d);
        add(lay.maxX + 2 * d, lay.minY, lay.maxX + 2 * d, lay.maxY);
    }
    // Without a placement there is no rotation to follow; the lines stay as added, and the current
    // layer is not changed either.
    if (g.m_aPlacements.IsEmpty()) return;

    const int r = g.m_aPlacements.GetAt(0)->rotation;
    const LayerExtents& b = hasSheet ? s : lay;
    if (r == 180) {
        // Only the bottom layout moves its height line for a half turn.
        if (l == 2 && heightLine) {
            // A half turn about the origin negates y, and exchanging the ends keeps y1 the
            // smaller: a span of 0 to 300 becomes -300 to 0.
            heightLine->y1 = -p.maxY;
            heightLine->y2 = -p.minY;
        }
    } else if (r == 90 || r == 270) {
        // A quarter turn makes the width line vertical and the height line horizontal, so they
        // trade sides, width to the right and height underneath. The rotation supplies each line's
        // span; only its distance from the drawing is overwritten.
        if (widthLine) {
            RotateLine(*widthLine, r, 0.0, 0.0);
            // Giving both ends one value makes x1 and x2 exactly equal, as the vertical test in
            // NormalizeDimensionDirections compares without tolerance.
            widthLine->x1 = widthLine->x2 = b.maxX + d;
        }
        if (heightLine) {
            RotateLine(*heightLine, r, 0.0, 0.0);
            heightLine->y1 = heightLine->y2 = b.minY - d;
        }
    }
    // This outlasts the call: a caller that started on another layer finds l current afterwards.
    if (l == 2 || l == 3) m_nCurrentLayer = l;
    NormalizeDimensionDirections();
}

void CVeltranoDoc::AddLayoutBottomOverallDimensions() {
    AddOneSampleLayoutDimensions(2, 0, true);
}
void CVeltranoDoc::AddLayoutLidOverallDimensions() {
    AddOneSampleLayoutDimensions(3, 1, true);
}
void CVeltranoDoc::AddLayoutBottomLinerOverallDimensions() {
    AddOneSampleLayoutDimensions(8, 6, false);
}
void CVeltranoDoc::AddLayoutLidLinerOverallDimensions() {
    AddOneSampleLayoutDimensions(9, 7, false);
}

// The sample lines lie across one bottom and one lid here, not outside the drawing, so the
// layout's pair moves in to d and the sheet's to 2 * d.
void CVeltranoDoc::AddBottomLidLayoutDimensions(int l, int bottom, int lid, bool bound) {
    const LayerExtents p0 = *DieBox(bottom);
    const LayerExtents p1 = *DieBox(lid);
    const LayerExtents lay = *DieBox(l);
    const LayerExtents s = *SheetBox(l);
    const double d = OffsetOf(lay.Width(), lay.Height());
    LayerGroup& g = *Layer(l);
    auto add = [&](double x1, double y1, double x2, double y2) {
        return AddDimensionVia(l, bound, x1, y1, x2, y2);
    };
    // Sample lines across the samples at 30 % of their size, moved onto the first (bottom)
    // and the last (lid) placement.
    auto sampleLines = [&](const LayerExtents& p, const CSamplePlacement* at) {
        // y0 counts up from the lower edge, x0 back from the right one. A box of 0 to 400 by 0 to
        // 300 gives y0 = 90 and x0 = 280.
        const double y0 = p.minY + 0.3 * (p.maxY - p.minY);
        const double x0 = p.maxX - 0.3 * (p.maxX - p.minX);
        CLinia* w = add(p.minX, y0, p.maxX, y0);
        CLinia* h = add(x0, p.minY, x0, p.maxY);
        if (!at) return;
        for (CLinia* line : {w, h}) {
            if (!line) continue;
            // The rotation is about the origin, so it must precede the shift; otherwise the
            // placement's offset would be turned too and the line would miss its sample.
            if (at->rotation != 0) RotateLine(*line, at->rotation, 0.0, 0.0);
            line->x1 += at->x;
            line->x2 += at->x;
            line->y1 += at->y;
            line->y2 += at->y;
        }
    };
    const int n = g.m_aPlacements.GetSize();
    sampleLines(p0, n > 0 ? g.m_aPlacements.GetAt(0) : nullptr);
    sampleLines(p1, n > 0 ? g.m_aPlacements.GetAt(n - 1) : nullptr);
    if (Sheet(l)->choice != 0) {
        add(lay.minX, s.minY - d, lay.maxX, s.minY - d);
        add(s.maxX + d, lay.minY, s.maxX + d, lay.maxY);
        add(s.minX, s.minY - 2 * d, s.maxX, s.minY - 2 * d);
        add(s.maxX + 2 * d, s.minY, s.maxX + 2 * d, s.maxY);
        const double gx = lay.minX / 4 + lay.maxX * 0.75;
        add(gx, s.minY, gx, lay.minY);
    } else {
        add(lay.minX, lay.minY - d, lay.maxX, lay.minY - d);
        add(lay.maxX + d, lay.minY, lay.maxX + d, lay.maxY);
    }
    if (l == 4) m_nCurrentLayer = 4;
    NormalizeDimensionDirections();
}

void CVeltranoDoc::AddLayoutBottomLidOverallDimensions() {
    AddBottomLidLayoutDimensions(4, 0, 1, true);
}
void CVeltranoDoc::AddLayoutBottomLidLinerOverallDimensions() {
    AddBottomLidLayoutDimensions(10, 6, 7, false);
}

void CVeltranoDoc::AddFreeLayoutOverallDimensions() {
    const LayerExtents lay = *DieBox(5);
    const LayerExtents s = *SheetBox(5);
    const double d = OffsetOf(lay.Width(), lay.Height());
    if (Sheet(5)->choice != 0) {
        AddDimensionToFreeLayout(kDim, lay.minX, s.minY - d, lay.maxX, s.minY - d);
        AddDimensionToFreeLayout(kDim, s.maxX + d, lay.minY, s.maxX + d, lay.maxY);
        AddDimensionToFreeLayout(kDim, s.minX, s.minY - 2 * d, s.maxX, s.minY - 2 * d);
        AddDimensionToFreeLayout(kDim, s.maxX + 2 * d, s.minY, s.maxX + 2 * d, s.maxY);
    } else {
        AddDimensionToFreeLayout(kDim, lay.minX, lay.minY - d, lay.maxX, lay.minY - d);
        AddDimensionToFreeLayout(kDim, lay.maxX + d, lay.minY, lay.maxX + d, lay.maxY);
    }
}

// The extents come paired by axis, min X and max X before min Y and max Y, not corner by corner.
// The offset depends on the layout's size alone, even for the sheet's lines.
void CVeltranoDoc::AddLayoutAndSheetDimensions(double lMinX, double lMaxX, double lMinY,
                                               double lMaxY, double sMinX, double sMaxX,
                                               double sMinY, double sMaxY) {
    const double d = OffsetOf(lMaxX - lMinX, lMaxY - lMinY);
    AddDimension(kDim, lMinX, sMinY - d, lMaxX, sMinY - d);
    AddDimension(kDim, sMaxX + d, lMinY, sMaxX + d, lMaxY);
    AddDimension(kDim, sMinX, sMinY - 2 * d, sMaxX, sMinY - 2 * d);
    AddDimension(kDim, sMaxX + 2 * d, sMinY, sMaxX + 2 * d, sMaxY);
}

void CVeltranoDoc::NormalizeDimensionDirections() {
    platform::ObjArray<CLinia>* dims = GetDimensionArray();
    if (!dims) return;
    const int n = dims->GetSize();
    for (int i = 0; i < n; ++i) {
        CLinia& l = *dims->GetAt(i);
        // Lines end up running left to right, or upwards when vertical. Swapping both coordinates
        // keeps the line in place: (400, 50) to (0, 50) becomes (0, 50) to (400, 50). The loop
        // covers the whole array, older dimensions included.
        if (l.x1 > l.x2 || (l.x1 == l.x2 && l.y1 > l.y2)) {
            std::swap(l.x1, l.x2);
            std::swap(l.y1, l.y2);
        }
    }
}

}  // namespace doc
