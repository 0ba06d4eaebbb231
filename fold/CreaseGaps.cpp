/*
 * Finds the short stretches of board between a crease's loose end and the rule it stops just short
 * of. CreaseGaps indexes the pieces' boxes, then looks on from both ends of each fold piece and
 * keeps the nearest rule ahead, with MeetWay solving where the two lines cross. Knives can be met
 * but start no gap. The pieces stay unchanged; the result is pairs of points, loose end first.
 */
#include "fold/CreaseGaps.h"

#include <algorithm>
#include <cmath>

#include "doc/DieIndex.h"

namespace fold {

WayMeets MeetWay(Vec2 p, Vec2 d, Vec2 a, Vec2 b) {
    const Vec2 r{b.x - a.x, b.y - a.y};
    WayMeets m;
    m.length = std::hypot(r.x, r.y);
    const double across = d.x * r.y - d.y * r.x;
    // With d a unit vector this bounds the sine of the angle; a piece of no length passes too (0
    // <= 0), so the divisions below never see a zero.
    if (std::abs(across) <= 1e-9 * m.length) {
        m.along = true;
        return m;
    }
    // p + s d = a + v r
    const Vec2 w{a.x - p.x, a.y - p.y};
    // Crossing both sides with r leaves s, with d leaves v: p (10,0), d (1,0), knife (10.4,-5) to
    // (10.4,5) give across 10, s 0.4, v 0.5.
    m.s = (w.x * r.y - w.y * r.x) / across;
    m.v = (w.x * d.y - w.y * d.x) / across;
    return m;
}

std::vector<std::pair<Vec2, Vec2>> CreaseGaps(const std::vector<RulePiece>& pieces,
                                              double thickness, double tolerance) {
    std::vector<std::pair<Vec2, Vec2>> gaps;
    // A board: a crease rule's end kept off the knife, or run to where a tab's edge would have
    // been, and no relief or partial crease.
    const double reach = thickness + tolerance;
    std::vector<doc::DieBounds> boxes(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        boxes[i].Add(pieces[i].a.x, pieces[i].a.y);
        boxes[i].Add(pieces[i].b.x, pieces[i].b.y);
    }
    const doc::diecheck::BoxIndex index(boxes, 2 * tolerance);
    std::vector<std::size_t> near;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const RulePiece& piece = pieces[i];
        if (!piece.fold) continue;
        const double length = std::hypot(piece.b.x - piece.a.x, piece.b.y - piece.a.y);
        if (!(length > tolerance)) continue;
        for (const auto& [p, from] : {std::pair{piece.a, piece.b}, std::pair{piece.b, piece.a}}) {
            // The way on from the end, along the piece's line.
            const Vec2 d{(p.x - from.x) / length, (p.y - from.y) / length};
            doc::DieBounds way;
            way.Add(p.x, p.y);
            way.Add(p.x + d.x * reach, p.y + d.y * reach);
            index.Near(way, near);
            bool met = false;
            double best = reach;
            Vec2 to{};
            for (std::size_t j : near) {
                if (j == i) continue;
                const RulePiece& t = pieces[j];
                if (DistanceToSegment(p, t.a, t.b) <= 1.5 * tolerance) {
                    met = true;
                    break;
                }
                const WayMeets m = MeetWay(p, d, t.a, t.b);
                // Tested before along, which MeetWay also sets for a piece of no length.
                if (!(m.length > 0)) continue;
                if (m.along) {
                    // Along the line: its near end, where it lies on the line ahead.
                    const Vec2 w{t.a.x - p.x, t.a.y - p.y};
                    if (std::abs(w.x * d.y - w.y * d.x) > tolerance) continue;
                    for (Vec2 e : {t.a, t.b}) {
                        const double s = (e.x - p.x) * d.x + (e.y - p.y) * d.y;
                        if (s > 0 && s < best) best = s, to = e;
                    }
                    continue;
                }
                const double s = m.s;
                if (!m.OnPiece(tolerance) || !(s > 0) || s >= best) continue;
                best = s;
                to = {p.x + d.x * s, p.y + d.y * s};
            }
            // Two creases facing each other across a nick each report it, so the same gap can come
            // twice, its ends swapped.
            if (!met && best < reach) gaps.push_back({p, to});
        }
    }
    return gaps;
}

}  // namespace fold
