/*
 * Draws the records of the view's current layer onto a printer canvas and works out the page
 * mapping they are drawn under. A caller turns the printer's capabilities into a page with PageOf,
 * gets a PageMap for it from one of the two map functions, and hands that to PrintLayer. Positions
 * go through the map's X and Y, while lengths take the bare scales, since the offsets must not
 * enter them. The view supplies both the document and the painters.
 */
#include "cards/LayerPrint.h"

#include <cmath>

#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "platform/gfx/Canvas.h"
#include "view/VeltranoView.h"

namespace cards {

namespace {

constexpr int kPen = 7, kDimensionPen = 5;

Box LayerBox(const doc::CVeltranoDoc& d) {
    Box b;
    d.GetLayerTotalExtents(b.minX, b.maxX, b.minY, b.maxY);
    return b;
}

}  // namespace

void PrintLayer(view::CVeltranoView& v, platform::gfx::Canvas& dc, const PageMap& m) {
    doc::CVeltranoDoc* d = v.GetDoc();
    if (!d) return;
    const double s = m.sx, sh = m.sy;  // lengths along x; heights along y
    for (int i = 0; i < d->GetPictureCount(); ++i) {
        const doc::CPicture& p = *d->GetPicture(i);
        v.PrintPicture(dc, m.X(p.x), m.Y(p.y), p.width * s, p.height * sh, p.rotation,
                       p.bitmap.get(), p.path);
    }
    // Shared by the layer's own records and by the moved copies made for placed samples below.
    auto line = [&](const doc::CLinia& l) {
        v.PrintLine(dc, kPen, l.kind, m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2), l.bridgeWidth * s,
                    static_cast<unsigned>(l.bridgeCount));
    };
    auto arc = [&](const doc::CLuk& a) {
        v.PrintArc(dc, kPen, a.kind, m.X(a.cx), m.Y(a.cy), a.radius * s, a.startAngle, a.endAngle,
                   a.bridgeWidth * s, static_cast<unsigned>(a.bridgeCount));
    };
    auto text = [&](const doc::CNapis& t) {
        v.PrintText(dc, kPen, t.kind, m.X(t.x), m.Y(t.y), t.angle, t.height * sh, t.fontType,
                    t.alignment, doc::ReplacePlaceholders(t.text, *d));
    };
    for (int i = 0; i < d->GetLineCount(); ++i) line(*d->GetLine(i));
    // The dimension text keeps its size on paper: the pixels per millimetre of the page.
    for (int i = 0; i < d->GetDimensionCount(); ++i) {
        // The length is measured on the record in millimetres before mapping, so the printed
        // figure does not depend on the page scale.
        const doc::CLinia& l = *d->GetDimension(i);
        v.PrintDimension(dc, kDimensionPen, l.kind, m.X(l.x1), m.Y(l.y1), m.X(l.x2), m.Y(l.y2),
                         doc::LineLength(l), m.paperPerMm);
    }
    for (int i = 0; i < d->GetArcCount(); ++i) arc(*d->GetArc(i));
    for (int i = 0; i < d->GetTextCount(); ++i) text(*d->GetText(i));
    if (v.Layer() != doc::layer::FreeLayout) return;
    for (int p = 0; p < d->GetPlacementCount(); ++p) {
        const doc::CSamplePlacement& pl = *d->GetFreeLayoutPlacement(p);
        const doc::CBlock* block = d->FindBlock(pl.index);
        // A placement whose index finds no block prints nothing, and the others still print.
        if (!block) continue;
        for (int i = 0; i < block->m_aLines.GetSize(); ++i) {
            // A copy is moved and turned, so the block can serve further placements. The shift
            // comes first because the turn is about the placement point: with the placement at
            // (100, 50), a start at (10, 0) becomes (110, 50) and then turns about (100, 50).
            doc::CLinia l = *block->GetLine(i);
            l.x1 += pl.x;
            l.y1 += pl.y;
            l.x2 += pl.x;
            l.y2 += pl.y;
            doc::RotateLine(l, pl.rotation, pl.x, pl.y);
            line(l);
        }
        for (int i = 0; i < block->GetArcCount(); ++i) {
            doc::CLuk a = *block->GetArc(i);
            a.cx += pl.x;
            a.cy += pl.y;
            doc::RotateArc(a, pl.rotation, pl.x, pl.y);
            arc(a);
        }
        for (int i = 0; i < block->m_aTexts.GetSize(); ++i) {
            doc::CNapis t = *block->GetText(i);
            t.x += pl.x;
            t.y += pl.y;
            doc::RotateText(t, pl.rotation, pl.x, pl.y);
            text(t);
        }
    }
}

PrinterPage PageOf(const platform::gfx::DeviceCaps& caps) {
    PrinterPage page;
    page.resolution = Resolution::FromDpi(caps.logPixelsX, caps.logPixelsY);
    // The cast drops the fraction: 210 mm at 600 dpi is 4960.6 units, so 4960.
    page.width = static_cast<int>(caps.horzSizeMm * page.resolution.x);
    page.height = static_cast<int>(caps.vertSizeMm * page.resolution.y);
    return page;
}

PageMap PrintMapFor(const view::CVeltranoView& v, const PrinterPage& page) {
    if (IsSingleSampleLayer(v.Layer()))
        return WindowAsShownMap(page.width, page.height, page.resolution, v.ClientWidth(),
                                v.ClientHeight(), v.Scale(), v.OffsetX(), v.OffsetY());
    const doc::CVeltranoDoc* d = v.GetDoc();
    // Without a document the box has its minimum above its maximum, which counts as empty, and
    // FitToPageMap then falls back to true scale.
    return FitToPageMap(page.width, page.height, page.resolution,
                        d ? LayerBox(*d) : Box{1, 1, 0, 0});
}

PageMap TrueScaleMapFor(const view::CVeltranoView& v, const PrinterPage& page) {
    const doc::CVeltranoDoc* d = v.GetDoc();
    return TrueScaleMap(page.width, page.height, page.resolution,
                        d ? LayerBox(*d) : Box{1, 1, 0, 0});
}

}  // namespace cards
