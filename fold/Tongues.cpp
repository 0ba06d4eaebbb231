// The search stage that reads a die's tongues: board standing past the box by design.
#include "fold/Tongues.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace fold {
namespace {

// Signed distance of v from the line p -> q, positive on its left.
double Across(Vec2 p, Vec2 q, Vec2 v) {
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    return ((q.x - p.x) * (v.y - p.y) - (q.y - p.y) * (v.x - p.x)) / len;
}
// How far along the line p -> q the point v lies, from p.
double Along(Vec2 p, Vec2 q, Vec2 v) {
    const double len = std::hypot(q.x - p.x, q.y - p.y);
    return ((q.x - p.x) * (v.x - p.x) + (q.y - p.y) * (v.y - p.y)) / len;
}

}  // namespace

double TongueDepth(const Net& net) {
    constexpr double kOnLine = 0.05;  // mm a crease's end may lie off another's line
    const double slack = 8 * net.thickness;
    double deepest = 0;
    for (std::size_t i = 0; i < net.panels.size(); ++i) {
        const Panel& panel = net.panels[i];
        std::vector<const Hinge*> own;
        for (const Hinge& h : net.hinges)
            if ((h.a == static_cast<int>(i)) != (h.b == static_cast<int>(i))) own.push_back(&h);
        for (std::size_t k = 0; k < own.size(); ++k) {
            const Vec2 p = own[k]->p, q = own[k]->q;
            if (std::hypot(q.x - p.x, q.y - p.y) < kOnLine) continue;
            // The panel's creases on this one's line, and how far along it they run.
            int on = 0;
            double from = 1e300, to = -1e300;
            bool first = true;
            for (std::size_t m = 0; m < own.size(); ++m) {
                if (std::abs(Across(p, q, own[m]->p)) > kOnLine ||
                    std::abs(Across(p, q, own[m]->q)) > kOnLine)
                    continue;
                first = first && m >= k;  // each line read once, from its first crease
                ++on;
                for (Vec2 e : {own[m]->p, own[m]->q}) {
                    from = std::min(from, Along(p, q, e));
                    to = std::max(to, Along(p, q, e));
                }
            }
            if (!first || on < 2) continue;
            // The panel's board on the far side of the line from its body, between the
            // line's first and last crease.
            const double side = SideOf(panel, p, q);
            // A crease of the panel's own out there folds that board (an insert's foot strip
            // reaching up between the foot's creases to the tab it is creased to): no tongue.
            auto beyond = [&](Vec2 e) {
                const double along = Along(p, q, e);
                return -side * Across(p, q, e) > kOnLine && along > from - kOnLine &&
                       along < to + kOnLine;
            };
            if (std::any_of(own.begin(), own.end(),
                            [&](const Hinge* h) { return beyond(h->p) && beyond(h->q); }))
                continue;
            double reach = 0;
            for (const Vec2& v : panel.outline) {
                const double along = Along(p, q, v);
                if (along > from + kOnLine && along < to - kOnLine)
                    reach = std::max(reach, -side * Across(p, q, v));
            }
            if (reach > slack) deepest = std::max(deepest, reach);
        }
    }
    return deepest;
}

}  // namespace fold
