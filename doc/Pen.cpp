/*
 * Turns calls in a style's own coordinates into mirrored elements stored in the document. Lines
 * and arcs pass through LineTo and ArcTo, which apply the factors and pick the adder from the
 * layer they are given; dimensions do the same on their own. Polylines and chains are built from
 * the single-element calls, so mirroring happens once, at the bottom of the path.
 */
#include "doc/Pen.h"

#include "doc/Document.h"

namespace doc {

Pen::Pen(CVeltranoDoc& d, PenLayer layer, ArcMirror mirror, double sx, double sy)
    : doc_(&d), layer_(layer), mirror_(mirror), sx_(sx), sy_(sy) {}

int Pen::LineTo(PenLayer layer, int kind, double x1, double y1, double x2, double y2) const {
    x1 *= sx_;
    x2 *= sx_;
    y1 *= sy_;
    y2 *= sy_;
    return layer == PenLayer::Bottom ? doc_->AddLineToBottom(kind, x1, y1, x2, y2)
                                     : doc_->AddLine(kind, x1, y1, x2, y2);
}

int Pen::ArcTo(PenLayer layer, int kind, double cx, double cy, double r, double start,
               double end) const {
    // The rule rewrites start and end in place, so it must run before they are handed to an adder.
    // The radius is left unscaled because factors of +1 or -1 do not change it.
    mirror_(sx_, sy_, start, end);
    cx *= sx_;
    cy *= sy_;
    return layer == PenLayer::Bottom ? doc_->AddArcToBottom(kind, cx, cy, r, start, end)
                                     : doc_->AddArc(kind, cx, cy, r, start, end);
}

int Pen::LayerCode() const {
    return layer_ == PenLayer::Bottom ? 0 : doc_->m_nCurrentLayer;
}

int Pen::Line(int kind, double x1, double y1, double x2, double y2) const {
    return LineTo(layer_, kind, x1, y1, x2, y2);
}

// Three points, six numbers, give two segments. Fewer than two points add nothing, and an odd last
// number is ignored. The result counts the segments stored, so a lower count than expected means
// some were refused.
int Pen::Polyline(int kind, std::initializer_list<double> xy) const {
    int added = 0;
    const double* v = xy.begin();
    const std::size_t n = xy.size() / 2;
    for (std::size_t i = 1; i < n; ++i)
        added += Line(kind, v[2 * i - 2], v[2 * i - 1], v[2 * i], v[2 * i + 1]);
    return added;
}

int Pen::Arc(int kind, double cx, double cy, double r, double start, double end) const {
    return ArcTo(layer_, kind, cx, cy, r, start, end);
}

// Dimensions are description lines (kind 20).
int Pen::Dimension(double x1, double y1, double x2, double y2) const {
    x1 *= sx_;
    x2 *= sx_;
    y1 *= sy_;
    y2 *= sy_;
    return layer_ == PenLayer::Bottom
               ? doc_->AddDimensionToBottom(kind::Description, x1, y1, x2, y2)
               : doc_->AddDimension(kind::Description, x1, y1, x2, y2);
}

int Pen::CurrentLine(int kind, double x1, double y1, double x2, double y2) const {
    return LineTo(PenLayer::Current, kind, x1, y1, x2, y2);
}

int Pen::CurrentArc(int kind, double cx, double cy, double r, double start, double end) const {
    return ArcTo(PenLayer::Current, kind, cx, cy, r, start, end);
}

CLinia* Pen::LineRecord(int kind, double x1, double y1, double x2, double y2) const {
    // Only after a successful add is the last entry the new line; after a refusal it would be an
    // earlier one.
    if (!Line(kind, x1, y1, x2, y2)) return nullptr;
    const LayerGroup* layer = doc_->Layer(LayerCode());
    return layer->m_aLines.GetAt(layer->m_aLines.GetSize() - 1);
}

CLuk* Pen::ArcRecord(int kind, double cx, double cy, double r, double start, double end) const {
    if (!Arc(kind, cx, cy, r, start, end)) return nullptr;
    const LayerGroup* layer = doc_->Layer(LayerCode());
    return layer->m_aArcs.GetAt(layer->m_aArcs.GetSize() - 1);
}

// The values {0, 50, 120} give two dimensions, 0 to 50 and 50 to 120. An empty or single-value
// list gives none.
void Pen::DimensionChainX(double y, std::initializer_list<double> xs) const {
    const double* v = xs.begin();
    for (std::size_t i = 1; i < xs.size(); ++i) Dimension(v[i - 1], y, v[i], y);
}

void Pen::DimensionChainX(double y, const std::vector<double>& xs) const {
    for (std::size_t i = 1; i < xs.size(); ++i) Dimension(xs[i - 1], y, xs[i], y);
}

void Pen::DimensionChainY(double x, std::initializer_list<double> ys) const {
    const double* v = ys.begin();
    for (std::size_t i = 1; i < ys.size(); ++i) Dimension(x, v[i - 1], x, v[i]);
}

}  // namespace doc
