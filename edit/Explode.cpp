#include "edit/Explode.h"

#include <cmath>

#include "doc/Rotate.h"
#include "platform/text/CodePage.h"
#include "view/ViewFrame.h"

namespace edit {

namespace {

// The number of whole periods between the two end pieces.
long long Periods(double length, double period) {
    return static_cast<long long>((length - period) / period);
}

}  // namespace

std::vector<Piece> PerforationPieces(double length, double knife, double gap) {
    const double p = knife + gap;
    if (!(p > 0) || !std::isfinite(length) || length < gap) return {};
    const long long n = Periods(length, p);
    const double e = (length - static_cast<double>(n) * p - gap) / 2;
    std::vector<Piece> out;
    out.push_back({1, 0, e, false});
    for (long long i = 0; i < n; ++i)
        out.push_back(
            {1, e + static_cast<double>(i) * p + gap, e + static_cast<double>(i + 1) * p, false});
    out.push_back({1, length, length - e, true});
    return out;
}

std::vector<Piece> CutCreasePieces(double length, double knife, double crease) {
    const double p = knife + crease;
    if (!(p > 0) || !std::isfinite(length) || length < knife) return {};
    const long long n = Periods(length, p);
    const double e = (length - static_cast<double>(n) * p - knife) / 2;
    std::vector<Piece> out;
    out.push_back({2, 0, e, false});
    for (long long i = 0; i < n; ++i) {
        const double at = e + static_cast<double>(i) * p;
        out.push_back({1, at, at + knife, false});
        out.push_back({2, at + knife, e + static_cast<double>(i + 1) * p, false});
    }
    out.push_back({1, length - e, length - e - knife, true});
    out.push_back({2, length, length - e, true});
    return out;
}

std::vector<Stroke> LayOutSingleStrokeText(const view::ViewFrame& frame, const std::string& text,
                                           double x, double y, double angle, double h,
                                           int alignment) {
    const std::string bytes = platform::text::Utf8ToCp1250(text);
    double width = 0;
    for (unsigned char c : bytes) width += frame.GlyphAdvance(c) * h;
    double x0 = x;
    if ((alignment & 3) == 1) x0 = x - width / 2;
    if ((alignment & 3) == 2) x0 = x - width;
    std::vector<Stroke> out;
    double s = 0;
    for (unsigned char c : bytes) {
        const int count = frame.GlyphStrokeCount(c);
        for (int j = 0; j < count; ++j) {
            const doc::CPathSegment* g = frame.GetGlyphStroke(c, j);
            if (!g) continue;
            Stroke k;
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

}  // namespace edit
