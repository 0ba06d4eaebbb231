#include "view/StrokeText.h"

#include "doc/Rotate.h"
#include "platform/text/CodePage.h"
#include "view/ViewFrame.h"

namespace view {

std::vector<TextStroke> LayOutStrokeText(const ViewFrame& frame, const std::string& text, double x,
                                         double y, double angle, double h, int alignment) {
    // Glyphs are looked up by the Windows-1250 byte; the width counts characters.
    const std::string bytes = platform::text::Utf8ToCp1250(text);
    double width = 0;
    for (unsigned char c : bytes) width += frame.GlyphAdvance(c) * h;
    double x0 = x;
    if ((alignment & 3) == 1) x0 = x - width / 2;
    if ((alignment & 3) == 2) x0 = x - width;
    std::vector<TextStroke> out;
    double s = 0;
    for (unsigned char c : bytes) {
        const int count = frame.GlyphStrokeCount(c);
        for (int j = 0; j < count; ++j) {
            const doc::CPathSegment* g = frame.GetGlyphStroke(c, j);
            if (!g) continue;
            TextStroke k;
            if (g->flags & doc::CPathSegment::kArc) {
                doc::CPunkt centre(x0 + s + h * g->v1 - x, h * g->v2);
                doc::RotatePoint(centre, angle);
                k.arc = true;
                k.v[0] = x + centre.x;
                k.v[1] = y + centre.y;
                k.v[2] = h * g->v3;
                k.v[3] = angle + g->v4;
                k.v[4] = angle + g->v5;
            } else {
                doc::CPunkt p(x0 + s + h * g->v1 - x, h * g->v2);
                doc::CPunkt q(x0 + s + h * g->v3 - x, h * g->v4);
                doc::RotatePoint(p, angle);
                doc::RotatePoint(q, angle);
                k.v[0] = x + p.x;
                k.v[1] = y + p.y;
                k.v[2] = x + q.x;
                k.v[3] = y + q.y;
            }
            out.push_back(k);
        }
        s += frame.GlyphAdvance(c) * h;
    }
    return out;
}

}  // namespace view
