// The scale tool: scales the selected records of the current layer about the clicked point by
// one factor along X and one along Y. The left button scales in place, the middle button adds
// scaled copies that become the selection. Under unequal factors texts are left alone and each
// arc becomes a chain of three-point arcs through points of the scaled curve. A record whose
// scaled form the document would refuse (a zero length, a radius, height or size of zero or
// below, a coordinate out of range) is left as it is and gets no entry, so a factor of 0 or a
// negative one never stores a degenerate record.
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "doc/Document.h"
#include "doc/Points.h"
#include "platform/ui/Command.h"
#include "tools/DrawingTools.h"
#include "tools/Numbers.h"
#include "tools/StretchGeometry.h"
#include "tools/TransformFrame.h"

namespace tools {

using doc::CPunkt;
namespace ui = platform::ui;

namespace {

constexpr int kSlotScaleX = 70, kSlotScaleY = 71, kSlotScale = 72, kSlotEnterScale = 73;
constexpr double kRange = 2000000.0;

bool Finite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

bool InRange(double v) {
    return v > -kRange && v < kRange;
}

// The document's rules for a line (and a dimension line) of the current layer; the working
// layer takes every finite line.
bool LineAccepted(int layer, double x1, double y1, double x2, double y2) {
    if (!Finite({x1, y1, x2, y2})) return false;
    if (layer == doc::layer::Work) return true;
    if (x1 == x2 && y1 == y2) return false;
    return InRange(x1) && InRange(y1) && InRange(x2) && InRange(y2);
}

bool ArcAccepted(int layer, double cx, double cy, double r, double start, double end) {
    if (!Finite({cx, cy, r, start, end})) return false;
    if (layer == doc::layer::Work) return true;
    return start != end && r > 0 && r < kRange;
}

// Texts and pictures the adders take but which a scale by zero or a negative factor would
// turn into nothing or inside out.
bool TextAccepted(double x, double y, double height, const std::string& text) {
    return !text.empty() && Finite({x, y, height}) && height > 0;
}

bool PictureAccepted(double x, double y, double w, double h, const std::string& path) {
    return !path.empty() && Finite({x, y, w, h}) && w > 0 && h > 0;
}

struct Scaler {
    CPunkt base;
    double sx, sy;
    CPunkt operator()(double rx, double ry) const { return {base.x + sx * rx, base.y + sy * ry}; }
};

// The three scaled points of each piece of an arc under unequal factors: the sweep cut into
// pieces of at most 15 degrees (at least one).
std::vector<std::array<CPunkt, 3>> ArcPieces(const doc::CLuk& copy, const Scaler& s) {
    double sweep = copy.endAngle - copy.startAngle;
    if (sweep <= 0) sweep += 360;
    int n = static_cast<int>(sweep / 15);
    if (n < 1) n = 1;
    const double delta = sweep / n;
    auto at = [&](double angle) {
        return s(copy.cx + copy.radius * doc::CosDeg(angle),
                 copy.cy + copy.radius * doc::SinDeg(angle));
    };
    std::vector<std::array<CPunkt, 3>> pieces;
    double a = copy.startAngle;
    for (int k = 0; k < n; ++k) {
        pieces.push_back({at(a), at(a + delta / 2), at(a + delta)});
        a += delta;
    }
    return pieces;
}

}  // namespace

// ---------------------------------------------------------------- commands

void CDrawingTools::OnScaleSelected() {
    v_.SetSnapPickCount(0);
    CScaleDlg& dlg = m_scaleDlg;
    dlg.m_caption = v_.Texts()[kSlotEnterScale];
    dlg.m_xLabel = v_.Texts()[kSlotScale];
    dlg.m_yLabel.clear();
    dlg.m_bShowY = 0;
    dlg.m_x = v_.ScaleX();
    dlg.m_xText = DecimalCommaText(v_.ScaleX());
    if (dlg.DoModal() == ui::kOk) {
        v_.SetScaleX(dlg.m_x);
        v_.SetScaleY(dlg.m_x);
    }
    SelectTool(ToolScale);
}

void CDrawingTools::OnScaleSelectedAsymmetric() {
    v_.SetSnapPickCount(0);
    CScaleDlg& dlg = m_scaleDlg;
    dlg.m_caption = v_.Texts()[kSlotEnterScale];
    dlg.m_xLabel = v_.Texts()[kSlotScaleX];
    dlg.m_yLabel = v_.Texts()[kSlotScaleY];
    dlg.m_bShowY = 1;
    dlg.m_x = v_.ScaleX();
    dlg.m_y = v_.ScaleY();
    dlg.m_xText = DecimalCommaText(v_.ScaleX());
    dlg.m_yText = DecimalCommaText(v_.ScaleY());
    if (dlg.DoModal() == ui::kOk) {
        v_.SetScaleX(dlg.m_x);
        v_.SetScaleY(dlg.m_y);
    }
    SelectTool(ToolScale);
}

// ---------------------------------------------------------------- the click

void CDrawingTools::ScaleClick(CPunkt p, bool copy) {
    view::CVeltranoView& v = v_;
    TransformFrame frame(v);
    doc::CVeltranoDoc* d = frame.Doc();
    frame.Fill(p);
    // Placements take no part: a buffer of placements alone changes nothing.
    if (!d || (!frame.BufferHoldsLinesArcsOrDimensions() && v.BufTexts().IsEmpty() &&
               v.BufPictures().IsEmpty())) {
        frame.Abandon(false);
        return;
    }
    const int layer = d->m_nCurrentLayer;
    const double sx = v.ScaleX(), sy = v.ScaleY();
    const bool equal = sx == sy;
    const Scaler S{p, sx, sy};
    auto index = [](const std::vector<unsigned>& indices, int k) {
        return indices[static_cast<std::size_t>(k)];
    };

    // Lines and dimension lines, in ascending order.
    for (int k = 0; k < v.BufLines().GetSize(); ++k) {
        doc::CLinia g = *v.BufLines().GetAt(k);
        const CPunkt a = S(g.x1, g.y1), b = S(g.x2, g.y2);
        g.x1 = a.x, g.y1 = a.y, g.x2 = b.x, g.y2 = b.y;
        if (!LineAccepted(layer, g.x1, g.y1, g.x2, g.y2)) continue;
        const unsigned i = index(v.BufLineIndices(), k);
        copy ? frame.CopyLine(i, g) : frame.ChangeLine(i, g);
    }

    // Arcs from the highest source index down, so taking one out shifts none still to come.
    for (int k = v.BufArcs().GetSize() - 1; k >= 0; --k) {
        const doc::CLuk& r = *v.BufArcs().GetAt(k);
        const unsigned i = index(v.BufArcIndices(), k);
        if (i >= static_cast<unsigned>(d->GetArcCount())) continue;
        if (equal) {
            doc::CLuk g = r;
            const CPunkt c = S(r.cx, r.cy);
            g.cx = c.x, g.cy = c.y, g.radius = sx * r.radius;
            if (!ArcAccepted(layer, g.cx, g.cy, g.radius, g.startAngle, g.endAngle)) continue;
            copy ? frame.CopyArc(i, g) : frame.ChangeArc(i, g);
            continue;
        }
        // Unequal factors: a chain of three-point pieces, in place of the arc or beside it.
        // An arc the document would take no piece of is left as it is.
        const int kind = d->GetArc(static_cast<int>(i))->kind;
        const auto pieces = ArcPieces(r, S);
        bool any = false;
        for (const auto& piece : pieces) {
            doc::CLuk trial;
            any = any || ThreePointArc(*d, kind, piece[0], piece[1], piece[2], trial);
        }
        if (!any) continue;
        if (!(copy ? frame.DeselectArc(i) : frame.RemoveArc(i))) continue;
        for (const auto& piece : pieces)
            frame.AddArcThrough3Points(kind, piece[0], piece[1], piece[2]);
    }

    for (int k = 0; k < v.BufDimensions().GetSize(); ++k) {
        doc::CLinia g = *v.BufDimensions().GetAt(k);
        const CPunkt a = S(g.x1, g.y1), b = S(g.x2, g.y2);
        g.x1 = a.x, g.y1 = a.y, g.x2 = b.x, g.y2 = b.y;
        if (!LineAccepted(layer, g.x1, g.y1, g.x2, g.y2)) continue;
        const unsigned i = index(v.BufDimensionIndices(), k);
        copy ? frame.CopyDimension(i, g) : frame.ChangeDimension(i, g);
    }

    // Texts keep their shape only under one factor; from the highest index down.
    for (int k = equal ? v.BufTexts().GetSize() - 1 : -1; k >= 0; --k) {
        doc::CNapis g = *v.BufTexts().GetAt(k);
        const CPunkt at = S(g.x, g.y);
        g.x = at.x, g.y = at.y, g.height = sx * g.height;
        if (!TextAccepted(g.x, g.y, g.height, g.text)) continue;
        const unsigned i = index(v.BufTextIndices(), k);
        copy ? frame.CopyText(i, g) : frame.ChangeText(i, g);
    }

    // Pictures: a quarter-turned picture takes the factors the other way round.
    for (int k = 0; k < v.BufPictures().GetSize(); ++k) {
        const doc::CPicture& r = *v.BufPictures().GetAt(k);
        const bool turned = r.rotation == 90 || r.rotation == 270;
        doc::CPicture g;
        const CPunkt at = S(r.x, r.y);
        g.x = at.x, g.y = at.y, g.rotation = r.rotation, g.path = r.path;
        g.width = (turned ? sy : sx) * r.width;
        g.height = (turned ? sx : sy) * r.height;
        if (!PictureAccepted(g.x, g.y, g.width, g.height, g.path)) continue;
        const unsigned i = index(v.BufPictureIndices(), k);
        copy ? frame.CopyPicture(i, g) : frame.ChangePicture(i, g);
    }

    frame.FinishIfChanged();
}

}  // namespace tools
