// A flap's own flap reaching across its face, turned before the flap closes.
#include "fold/Slotted.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "fold/FaceTriangles.h"
#include "fold/HingeSteps.h"
#include "fold/Judge.h"

namespace fold {
namespace {

// Boards lie in one plane where every corner of one stands within so many boards of the other's.
constexpr double kBand = 2.5;

// Whether two triangles' boxes lie apart (by more than rounding): they share no area.
bool BoxesApart(const FaceTriangle& s, const FaceTriangle& c) {
    constexpr double e = 1e-9;
    for (auto get : {+[](Vec2 v) { return v.x; }, +[](Vec2 v) { return v.y; }}) {
        const double sLo = std::min({get(s[0]), get(s[1]), get(s[2])});
        const double sHi = std::max({get(s[0]), get(s[1]), get(s[2])});
        const double cLo = std::min({get(c[0]), get(c[1]), get(c[2])});
        const double cHi = std::max({get(c[0]), get(c[1]), get(c[2])});
        if (sHi < cLo - e || cHi < sLo - e) return true;
    }
    return false;
}

}  // namespace

FoldOrder TurnReachingFlapsFirst(const Net& net, const HingeTree& tree,
                                 std::span<const double> angles, const FoldOrder& order) {
    const std::size_t n = net.panels.size();
    if (tree.hinge.size() != n || tree.parent.size() != n || order.steps.empty()) return {};
    std::vector<double> full(net.hinges.size());
    for (std::size_t h = 0; h < full.size(); ++h)
        full[h] = h < angles.size() ? angles[h] : net.hinges[h].angle;
    auto moving = [&](int h) { return TurnsAt(full, h); };
    const std::vector<Pose> folded = FoldPoses(net, tree, full, 1.0);
    std::vector<char> carries(n, 0);
    for (std::size_t c = 0; c < n; ++c)
        if (tree.parent[c] >= 0) carries[static_cast<std::size_t>(tree.parent[c])] = 1;
    const double t = net.thickness, least = CrossingTolerance(net) * CrossingTolerance(net);
    std::vector<std::vector<FaceTriangle>> faces(n);
    auto facesOf = [&](std::size_t p) -> const std::vector<FaceTriangle>& {
        if (faces[p].empty() && net.panels[p].area > 0) faces[p] = FaceTriangles(net.panels[p], t);
        return faces[p];
    };
    // The boards of f's plane that panel c, left flat on its flap f in the folded box, lies over.
    auto reachesAcross = [&](std::size_t c, std::size_t f) {
        std::vector<int> over;
        const Pose back = folded[f].Inverse();
        const Vec3 up = folded[f].Turn({0, 0, 1});
        for (std::size_t q = 0; q < n; ++q) {
            if (q == c || q == f || tree.parent[q] == static_cast<int>(c) ||
                std::abs(Dot(folded[q].Turn({0, 0, 1}), up)) < 0.9998)
                continue;
            const Pose into = folded[q].Then(back);  // q's flat frame into f's
            bool inPlane = true;
            for (const Vec2& v : net.panels[q].outline)
                inPlane = inPlane && std::abs(into.Apply({v.x, v.y, 0}).z) <= kBand * t;
            if (!inPlane) continue;
            double shared = 0;
            for (const FaceTriangle& s : facesOf(q)) {
                const FaceTriangle m = MovedFlatInto(s, into);
                for (const FaceTriangle& o : facesOf(c))
                    if (!BoxesApart(m, o)) shared += SharedArea(m, o);
            }
            if (shared > least) over.push_back(static_cast<int>(q));
        }
        return over;
    };
    // Each flap's reaching panels and the boards they reach over.
    std::vector<std::vector<int>> reaching(n), over(n);
    for (std::size_t c = 0; c < n; ++c) {
        const int own = tree.hinge[c], up = tree.parent[c];
        if (!moving(own) || up < 0 || carries[c] || tree.parent[static_cast<std::size_t>(up)] < 0)
            continue;
        const int flapHinge = tree.hinge[static_cast<std::size_t>(up)];
        if (!moving(flapHinge)) continue;
        const int closes = LastStepTurning(order, flapHinge), turns = LastStepTurning(order, own);
        if (closes < 0 || turns < closes) continue;
        const std::vector<int> across = reachesAcross(c, static_cast<std::size_t>(up));
        if (across.empty()) continue;
        reaching[static_cast<std::size_t>(up)].push_back(own);
        std::vector<int>& o = over[static_cast<std::size_t>(up)];
        o.insert(o.end(), across.begin(), across.end());
    }
    // Flaps that meet: each one's strips reach over the other, and the other's back over it;
    // then those whose strips reach over a flap that meets another (a half flap's strip under
    // the long flaps meeting over it).
    auto reachesOver = [&](int f, int g) {
        const std::vector<int>& o = over[static_cast<std::size_t>(f)];
        return std::find(o.begin(), o.end(), g) != o.end();
    };
    std::vector<char> meets(n, 0);
    for (std::size_t f = 0; f < n; ++f)
        meets[f] = std::any_of(over[f].begin(), over[f].end(),
                               [&](int g) { return reachesOver(g, static_cast<int>(f)); });
    std::vector<int> flaps;
    for (std::size_t f = 0; f < n; ++f)
        if (meets[f] || std::any_of(over[f].begin(), over[f].end(),
                                    [&](int g) { return meets[static_cast<std::size_t>(g)]; }))
            flaps.push_back(static_cast<int>(f));
    if (flaps.empty()) return {};
    std::vector<char> taken(net.hinges.size(), 0);
    for (int f : flaps) {
        taken[static_cast<std::size_t>(tree.hinge[static_cast<std::size_t>(f)])] = 1;
        for (int h : reaching[static_cast<std::size_t>(f)]) taken[static_cast<std::size_t>(h)] = 1;
    }
    FoldOrder out;
    for (std::size_t k = 0; k < order.steps.size(); ++k) {
        FoldStep rest = order.steps[k];
        std::erase_if(rest.turns, [&](const Turn& turn) {
            return taken[static_cast<std::size_t>(turn.hinge)];
        });
        if (!rest.turns.empty() || rest.placed >= 0) out.steps.push_back(std::move(rest));
        // After what else closes in the flap's step (the boards under it), each flap in a step
        // of its own, its reaching panels turned on it first: on past their angles by as much as
        // the flap has to close, so that they keep as they will lie while the flap comes down,
        // and back to their angles with it.
        for (int f : flaps) {
            const int flapHinge = tree.hinge[static_cast<std::size_t>(f)];
            if (LastStepTurning(order, flapHinge) != static_cast<int>(k)) continue;
            const double flapAngle = std::abs(full[static_cast<std::size_t>(flapHinge)]);
            FoldStep level, closing{{{flapHinge, 1}}, 0};
            for (int h : reaching[static_cast<std::size_t>(f)]) {
                const double a = std::abs(full[static_cast<std::size_t>(h)]);
                level.turns.push_back({h, std::min(180.0, a + flapAngle) / a});
                closing.turns.push_back({h, 1});
            }
            out.steps.push_back(std::move(level));
            out.steps.push_back(std::move(closing));
        }
    }
    ShareByTurn(net, full, out);
    return out;
}

}  // namespace fold
