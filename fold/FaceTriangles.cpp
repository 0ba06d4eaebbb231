/*
 * Splits a panel's inside face into flat triangles and measures how much two triangles overlap by
 * clipping one against the other's sides. Winding ties the functions together: the clip takes the
 * left of each directed side as inside, so both makers of triangles swap two corners when the
 * signed area comes out negative.
 */
#include "fold/FaceTriangles.h"

#include <cstddef>
#include <utility>

namespace fold {

std::vector<FaceTriangle> FaceTriangles(const Panel& panel, double thickness) {
    const PanelSolid solid = BuildPanelSolid(panel, thickness);
    std::vector<FaceTriangle> out;
    for (std::size_t k = 0; k + 2 < solid.inside.size(); k += 3) {
        FaceTriangle t;
        for (std::size_t c = 0; c < 3; ++c) {
            const Vec3 p = solid.positions[solid.inside[k + c]];
            t[c] = {p.x, p.y};
        }
        // Twice the signed area: corners (0,0), (0,1), (1,0) give -1, so the last two are swapped;
        // exactly zero is dropped.
        const double turn =
            (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
        if (turn < 0) std::swap(t[1], t[2]);
        if (turn != 0) out.push_back(t);
    }
    return out;
}

double SharedArea(const FaceTriangle& s, const FaceTriangle& c, Vec2* moments) {
    // A triangle clipped by the three sides of another keeps at most six corners; each clip at
    // most doubles them, however rounding classes them, so 24 always hold them.
    std::array<Vec2, 24> poly{s[0], s[1], s[2]}, next{};
    std::size_t count = 3;
    for (std::size_t e = 0; e < 3 && count > 0; ++e) {
        const Vec2 a = c[e], b = c[(e + 1) % 3];
        auto inside = [&](Vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
        std::size_t kept = 0;
        for (std::size_t i = 0; i < count && kept + 2 <= next.size(); ++i) {
            const Vec2 p = poly[i], q = poly[(i + 1) % count];
            const double dp = inside(p), dq = inside(q);
            if (dp >= 0) next[kept++] = p;
            if ((dp >= 0) != (dq >= 0)) {
                // The ends lie on opposite sides here, so the divisor is never zero; dp = 2, dq =
                // -1 cuts two thirds along.
                const double f = dp / (dp - dq);
                next[kept++] = {p.x + f * (q.x - p.x), p.y + f * (q.y - p.y)};
            }
        }
        std::swap(poly, next);
        count = kept;
    }
    double area = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 p = poly[i], q = poly[(i + 1) % count];
        // Each edge forms a signed triangle with the origin, of area k / 2 and centroid (p + q) /
        // 3, hence the sixths below.
        const double k = p.x * q.y - q.x * p.y;
        area += k / 2;
        if (moments) {
            moments->x += (p.x + q.x) * k / 6;
            moments->y += (p.y + q.y) * k / 6;
        }
    }
    return area;
}

FaceTriangle MovedFlatInto(const FaceTriangle& t, const Pose& into) {
    FaceTriangle m;
    for (std::size_t k = 0; k < 3; ++k) {
        const Vec3 w = into.Apply({t[k].x, t[k].y, 0});
        m[k] = {w.x, w.y};
    }
    if ((m[1].x - m[0].x) * (m[2].y - m[0].y) - (m[1].y - m[0].y) * (m[2].x - m[0].x) < 0)
        std::swap(m[1], m[2]);
    return m;
}

}  // namespace fold
