// Rubber bands: the temporary shapes a tool shows at the cursor before the click.
#include <cmath>

#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "doc/Rotate.h"
#include "platform/text/CodePage.h"
#include "tools/DrawingTools.h"
#include "tools/ToolGeometry.h"
#include "view/PixelMath.h"

namespace tools {

using doc::CPunkt;
using platform::IPoint;
namespace gfx = platform::gfx;

namespace {

// How far, in world units, a construction line is drawn beyond its two points; a finite length in
// place of an endless line.
constexpr double kFar = 1000000.0;

}  // namespace

// Takes world coordinates, paints in pixels and keeps a record of what was painted. The record
// holds screen coordinates, with the second point given first, so it must not be read as world
// geometry.
void CDrawingTools::PreviewLine(gfx::Canvas& dc, double x1, double y1, double x2, double y2) {
    const IPoint a = v_.WorldToScreen({x1, y1});
    const IPoint b = v_.WorldToScreen({x2, y2});
    v_.PaintLine(dc, kPreviewPaintKind, a.x, a.y, b.x, b.y, 0, 0, 0);
    v_.PreviewLines().Add(std::make_unique<doc::CLinia>(kPreviewRecordKind, b.x, b.y, a.x, a.y));
}

// The centre is rounded to a screen point by the view, while the radius is scaled as a double.
// Angles are in degrees and pass through unchanged.
void CDrawingTools::PreviewArc(gfx::Canvas& dc, double cx, double cy, double radius, double start,
                               double end) {
    const IPoint c = v_.WorldToScreen({cx, cy});
    const double r = radius * v_.Scale();
    v_.PaintArc(dc, kPreviewPaintKind, c.x, c.y, r, start, end, 0, 0, 0);
    v_.PreviewArcs().Add(std::make_unique<doc::CLuk>(kPreviewRecordKind, c.x, c.y, r, start, end));
}

// Font type 0 goes through the canvas font; other types are built from glyph strokes, which need
// the view's frame. Without a frame nothing is painted, but the record is still added. That record
// holds the text after placeholder replacement, with its position and height in pixels.
void CDrawingTools::PreviewText(gfx::Canvas& dc, double x, double y, double angle, double height,
                                int fontType, int alignment, const std::string& raw) {
    const doc::CVeltranoDoc* d = v_.GetDoc();
    const std::string text = d ? doc::ReplacePlaceholders(raw, *d) : raw;
    const IPoint o = v_.WorldToScreen({x, y});
    if (fontType == 0) {
        gfx::FontSpec font;
        font.height = view::TruncPixel(height * 1.569777 * v_.Scale());
        // The font takes its slope in tenths of a degree: an angle of 30 becomes 300.
        font.escapement = view::TruncPixel(angle * 10);
        font.orientation = 1;
        font.weight = 400;
        font.charset = 0;
        font.pitchAndFamily = 0x22;  // variable pitch, Swiss family
        font.face = "Arial CE";
        const gfx::FontSpec old = dc.SelectFont(font);
        // The low two bits of the alignment choose the horizontal side: 0 left, 1 centre, 2 right.
        // A value of 3 leaves the canvas's alignment as it was.
        const int low = alignment & 3;
        if (low != 3) {
            const unsigned horizontal = low == 1   ? gfx::align::Center
                                        : low == 2 ? gfx::align::Right
                                                   : gfx::align::Left;
            dc.SetTextAlign(horizontal | gfx::align::Baseline);
        }
        dc.SetTextColor(0xFFFFFF);
        dc.SetBkMode(gfx::BkMode::Transparent);
        dc.TextOut(o.x, o.y, text);
        dc.SelectFont(old);
    } else if (view::ViewFrame* frame = v_.Frame()) {
        // Glyphs by their Windows-1250 byte, laid out from the text's own start.
        const std::string bytes = platform::text::Utf8ToCp1250(text);
        const double h = height;
        double width = 0;
        for (unsigned char c : bytes) width += frame->GlyphAdvance(c) * h;
        const int low = alignment & 3;
        // Start of the unrotated text. With x = 100 and a total width of 10, centred text starts
        // at 95 and right-aligned text at 90. This is why the widths are summed before any stroke
        // is drawn.
        const double s = low == 1 ? x - width / 2 : low == 2 ? x - width : x;
        double advance = 0;
        for (unsigned char c : bytes) {
            const int count = frame->GlyphStrokeCount(c);
            for (int j = 0; j < count; ++j) {
                const doc::CPathSegment* g = frame->GetGlyphStroke(c, j);
                if (!g) continue;
                // Stroke values are in units of the text height. An arc holds its centre in v1 and
                // v2, radius in v3 and angles in v4 and v5; a line holds its two ends in v1 to v4.
                if (g->flags & doc::CPathSegment::kArc) {
                    // Coordinates are taken relative to the anchor (x, y), turned, and then moved
                    // back, so aligned text turns about its anchor and not about its left end. The
                    // arc's own angles need the same turn added.
                    CPunkt centre(s + advance + h * g->v1 - x, h * g->v2);
                    doc::RotatePoint(centre, angle);
                    PreviewArc(dc, centre.x + x, centre.y + y, h * g->v3, g->v4 + angle,
                               g->v5 + angle);
                } else {
                    CPunkt a(s + advance + h * g->v1 - x, h * g->v2);
                    CPunkt b(s + advance + h * g->v3 - x, h * g->v4);
                    doc::RotatePoint(a, angle);
                    doc::RotatePoint(b, angle);
                    PreviewLine(dc, a.x + x, a.y + y, b.x + x, b.y + y);
                }
            }
            // Stands outside the stroke loop, so a glyph without strokes still moves the next one
            // along.
            advance += frame->GlyphAdvance(c) * h;
        }
    }
    v_.PreviewTexts().Add(std::make_unique<doc::CNapis>(
        kPreviewRecordKind, o.x, o.y, angle, height * v_.Scale(), fontType, alignment, text));
}

// Turns the diagonal (w, h) by the angle and draws the axis-parallel box between (x, y) and the
// corner it reaches. For w = 20, h = 10 at 90 degrees that corner is (x - 10, y + 20), the outline
// of a picture given a quarter turn.
void CDrawingTools::PreviewFrame(gfx::Canvas& dc, double x, double y, double w, double h,
                                 double angle) {
    const double x1 = x + w * doc::CosDeg(angle) - h * doc::SinDeg(angle);
    const double y1 = y + w * doc::SinDeg(angle) + h * doc::CosDeg(angle);
    PreviewLine(dc, x, y, x1, y);
    PreviewLine(dc, x, y1, x1, y1);
    PreviewLine(dc, x, y, x, y1);
    PreviewLine(dc, x1, y, x1, y1);
}

// Adds a diagonal cross to the document itself, not to the preview lists, so DrawToolPreview does
// not clear it. Dividing by the scale keeps the arms 6 pixels from the centre along each axis: at
// scale 2 that is 3 world units.
void CDrawingTools::MarkPickedPoint(double x, double y) {
    doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    const double r = 6 / v_.Scale();
    d->AddMarkerLine(doc::kind::Marker, x - r, y - r, x + r, y + r);
    d->AddMarkerLine(doc::kind::Marker, x - r, y + r, x + r, y - r);
}

// Empties the three preview lists first, so they hold the shapes of the latest call alone, then
// draws by tool and step. The points a and b come from earlier clicks, p is the world position
// passed in, and q is worked out from the pixel and need not equal p. The pixel is also an output:
// the perpendicular tool moves it.
void CDrawingTools::DrawToolPreview(gfx::Canvas& dc, CPunkt p, IPoint& pixel) {
    view::CVeltranoView& v = v_;
    v.PreviewLines().RemoveAll();
    v.PreviewArcs().RemoveAll();
    v.PreviewTexts().RemoveAll();
    const int t = v.Tool(), step = v.ToolStep();
    const CPunkt a = Last(), b = Second();
    const CPunkt q = v.ScreenToWorld(pixel.x, pixel.y);
    auto rect = [&](CPunkt u, CPunkt w) {
        PreviewLine(dc, u.x, u.y, w.x, u.y);
        PreviewLine(dc, w.x, u.y, w.x, w.y);
        PreviewLine(dc, w.x, w.y, u.x, w.y);
        PreviewLine(dc, u.x, w.y, u.x, u.y);
    };
    if (t == ToolPolyline && step == 1) PreviewLine(dc, a.x, a.y, p.x, p.y);
    if (t == ToolHorizontalLine || t == ToolVerticalLine || t == ToolDiagonalLine)
        PreviewLine(dc, p.x + v.SegmentStart().x, p.y + v.SegmentStart().y, p.x + v.SegmentEnd().x,
                    p.y + v.SegmentEnd().y);
    if (t == ToolPerpendicular) {
        Perpendicular perp;
        if (FindPerpendicular(v, pixel, v.SegmentStart().x, v.SegmentEnd().x,
                              m_segmentDlg.m_construction != 0, perp)) {
            // Moves the caller's pixel to the foot of the perpendicular. AnnotationPreview below
            // receives the moved pixel, whereas q was taken before the move.
            pixel = v.WorldToScreen(perp.foot);
            PreviewLine(dc, perp.from.x, perp.from.y, perp.to.x, perp.to.y);
        }
    }
    if (t == ToolConstructionLine && step == 1) {
        const double d = doc::PointDistance(a, p);
        // Two equal points give no direction, and the division below would be by zero.
        if (d > 0) {
            const double ux = (p.x - a.x) / d, uy = (p.y - a.y) / d;
            PreviewLine(dc, a.x - ux * kFar, a.y - uy * kFar, p.x + ux * kFar, p.y + uy * kFar);
        }
    }
    if ((t == ToolRectangle || t == ToolCardArea || t == ToolPictureInFrame ||
         t == ToolSelectArea || t == ToolStretchArea || t == ToolZoomWindow) &&
        step == 1)
        rect(a, p);
    if (t == ToolRectangleByDims) rect(p, {p.x + v.RectWidth(), p.y + v.RectHeight()});
    if ((t == ToolArc || t == ToolArcWithDirection) && step == 1)
        PreviewLine(dc, a.x, a.y, p.x, p.y);
    if (t == ToolArc && step == 2) {
        CPunkt o;
        double r = 0, s = 0, e = 0;
        if (ArcThroughPoints(a, b, q, o, r, s, e)) PreviewArc(dc, o.x, o.y, r, s, e);
    }
    if (t == ToolArcWithDirection && step == 2) {
        double r = 0, s = 0, e = 0;
        if (ArcWithDirectionAngles(a, b, q, r, s, e)) {
            // An arc runs from its start angle to its end angle, so exchanging them gives the
            // other part of the circle: 30 to 120, a sweep of 90 degrees, becomes 120 to 30, a
            // sweep of 270.
            if (v.ArcDirection() == 1) std::swap(s, e);
            PreviewArc(dc, a.x, a.y, r, s, e);
        }
    }
    if (t == ToolCircle && step == 1) PreviewArc(dc, a.x, a.y, doc::PointDistance(a, p), 0, 360);
    if (t == ToolCircleByRadius) PreviewArc(dc, p.x, p.y, v.CircleRadius(), 0, 360);
    // Pixels become world units at 25.4 per inch: 600 pixels at 300 dpi are 50.8 wide. The test
    // for a positive dpi keeps the division valid.
    if (t == ToolPicture && v.PictureDpi() > 0)
        rect(p, {p.x + m_picturePixelWidth * 25.4 / v.PictureDpi(),
                 p.y + m_picturePixelHeight * 25.4 / v.PictureDpi()});
    if ((t == ToolCopyMove || t == ToolRotateCopy) && step == 1) PreviewSelectionAt(dc, p);
    if (t == ToolMirror) {
        const double s = v.Scale();
        // The axis crosses the whole window: its ends are the client edges turned into world
        // units. With a height of 600, an offset of 100 and a scale of 2 it runs from -50 to 250.
        if (v.MirrorMode() == 0)
            PreviewLine(dc, p.x, -v.OffsetY() / s, p.x, (v.ClientHeight() - v.OffsetY()) / s);
        if (v.MirrorMode() == 1)
            PreviewLine(dc, -v.OffsetX() / s, p.y, (v.ClientWidth() - v.OffsetX()) / s, p.y);
    }
    if (t == ToolStretchCorner && step == 1) PreviewStretchedCorner(dc, a, q);
    if (t == ToolZeroPoint) PreviewLine(dc, 0, 0, p.x, p.y);
    if ((t == ToolMeasureDistance || t == ToolDimension) && step == 1)
        PreviewLine(dc, a.x, a.y, p.x, p.y);
    // At step 1 the far end and the height follow the cursor. At step 2 both ends are fixed and
    // the height alone follows. At step 3 the height comes from the second point and the far end
    // follows again.
    if (t == ToolDimensionHorizontal) {
        if (step == 1) PreviewLine(dc, a.x, p.y, p.x, p.y);
        if (step == 2) PreviewLine(dc, a.x, p.y, b.x, p.y);
        if (step == 3) PreviewLine(dc, a.x, b.y, p.x, b.y);
    }
    if (t == ToolDimensionVertical) {
        if (step == 1) PreviewLine(dc, p.x, a.y, p.x, p.y);
        if (step == 2) PreviewLine(dc, p.x, a.y, p.x, b.y);
        if (step == 3) PreviewLine(dc, b.x, b.y, b.x, p.y);
    }
    AnnotationPreview(dc, p, pixel);
}

// Buffer coordinates are offsets from a base point, so adding p puts the whole selection at the
// cursor. Pictures are shown as frames, and placed samples are drawn out from their blocks.
void CDrawingTools::PreviewSelectionAt(gfx::Canvas& dc, CPunkt p) {
    view::CVeltranoView& v = v_;
    for (const auto& l : v.BufLines())
        PreviewLine(dc, p.x + l->x1, p.y + l->y1, p.x + l->x2, p.y + l->y2);
    for (const auto& l : v.BufDimensions())
        PreviewLine(dc, p.x + l->x1, p.y + l->y1, p.x + l->x2, p.y + l->y2);
    for (const auto& a : v.BufArcs())
        PreviewArc(dc, p.x + a->cx, p.y + a->cy, a->radius, a->startAngle, a->endAngle);
    for (const auto& t : v.BufTexts())
        PreviewText(dc, p.x + t->x, p.y + t->y, t->angle, t->height, t->fontType, t->alignment,
                    t->text);
    for (const auto& pic : v.BufPictures())
        PreviewFrame(dc, p.x + pic->x, p.y + pic->y, pic->width, pic->height, pic->rotation);
    const doc::CVeltranoDoc* d = v.GetDoc();
    // Placements are shown on layer 5 alone, and they need the document to look up their blocks.
    if (!d || v.Layer() != 5) return;
    for (const auto& pl : v.BufPlacements()) {
        const doc::CBlock* block = d->FindBlock(pl->index);
        if (!block) continue;
        for (const auto& line : block->m_aLines) {
            const doc::CLinia l = PlacedLine(*pl, *line);
            PreviewLine(dc, p.x + l.x1, p.y + l.y1, p.x + l.x2, p.y + l.y2);
        }
        for (const auto& arc : block->m_aArcs) {
            const doc::CLuk a = PlacedArc(*pl, *arc);
            PreviewArc(dc, p.x + a.cx, p.y + a.cy, a.radius, a.startAngle, a.endAngle);
        }
        for (const auto& text : block->m_aTexts) {
            // Works on a copy, because the block's own text must stay as it is. The text is moved
            // to the placement first and then turned about that same point; the other order would
            // put it elsewhere.
            doc::CNapis t = *text;
            t.x += pl->x;
            t.y += pl->y;
            doc::RotateText(t, pl->rotation, pl->x, pl->y);
            PreviewText(dc, p.x + t.x, p.y + t.y, t.angle, t.height, t.fontType, t.alignment,
                        t.text);
        }
    }
}

// Shows the lines and arcs ending at the corner as they would look with that end at q. It reads
// the document without changing it. An end belongs to the corner when it lies within 0.001 of it,
// which absorbs rounding differences between ends that meet.
void CDrawingTools::PreviewStretchedCorner(gfx::Canvas& dc, CPunkt corner, CPunkt q) {
    const doc::CVeltranoDoc* d = v_.GetDoc();
    if (!d) return;
    auto near = [&corner](double x, double y) {
        return std::hypot(x - corner.x, y - corner.y) <= 0.001;
    };
    for (int i = 0; i < d->GetLineCount(); ++i) {
        const doc::CLinia& l = *d->GetLine(i);
        // The second end is tested first, and a line is drawn once at most, even when both its
        // ends are near the corner.
        if (near(l.x2, l.y2))
            PreviewLine(dc, q.x, q.y, l.x1, l.y1);
        else if (near(l.x1, l.y1))
            PreviewLine(dc, q.x, q.y, l.x2, l.y2);
    }
    for (int i = 0; i < d->GetArcCount(); ++i) {
        const doc::CLuk& arc = *d->GetArc(i);
        const double s = arc.startAngle;
        double e = arc.endAngle;
        // Lets the middle angle fall on the arc when it crosses zero: 350 to 10 becomes 350 to 370
        // with its middle at 360, not at 180.
        if (e <= s) e += 360;
        const double m = (s + e) / 2;
        auto at = [&arc](double angle) {
            return CPunkt{arc.cx + arc.radius * doc::CosDeg(angle),
                          arc.cy + arc.radius * doc::SinDeg(angle)};
        };
        CPunkt S = at(s), E = at(e), M = at(m);
        if (near(E.x, E.y)) {
            // The middle point follows by half the movement of the end, while the other end stays.
            // If E moves by (4, 0), M moves by (2, 0), and the new arc is laid through the three
            // points.
            M = {M.x + (q.x - E.x) / 2, M.y + (q.y - E.y) / 2};
            E = q;
        } else if (near(S.x, S.y)) {
            M = {M.x + (q.x - S.x) / 2, M.y + (q.y - S.y) / 2};
            S = q;
        } else {
            continue;
        }
        CPunkt o;
        double r = 0, a1 = 0, a2 = 0;
        if (ArcThroughPoints(S, M, E, o, r, a1, a2)) PreviewArc(dc, o.x, o.y, r, a1, a2);
    }
}

}  // namespace tools
