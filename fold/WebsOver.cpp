// The search stage that turns a doubled web over onto the other panel of its corner.
#include "fold/WebsOver.h"

#include <cmath>
#include <vector>

#include "fold/Defaults.h"

namespace fold {
namespace {

// Within two boards: the lid's crease is drawn a board above the dust flap's.
bool Same(Vec2 a, Vec2 b, double within) {
    return std::hypot(a.x - b.x, a.y - b.y) <= within;
}

bool Meet(const Hinge& g, const Hinge& h, Vec2& corner, double within) {
    for (Vec2 e : {g.p, g.q})
        if (Same(e, h.p, within) || Same(e, h.q, within)) return corner = e, true;
    return false;
}

bool Doubled(double angle) {
    return std::abs(angle) >= 179;
}
bool Square(double angle) {
    return std::abs(std::abs(angle) - 90) <= 1;
}

// A web: the crease its halves lie doubled on, the one doubled onto its other panel and the
// one square to it.
struct Web {
    std::size_t diagonal = 0, onto = 0, square = 0;
};

std::vector<Web> WebsOf(const Net& net) {
    std::vector<std::vector<std::size_t>> hingesOf(net.panels.size());
    for (std::size_t h = 0; h < net.hinges.size(); ++h) {
        const Hinge& g = net.hinges[h];
        if (g.a < 0 || g.b < 0 || g.a == g.b) continue;
        hingesOf[static_cast<std::size_t>(g.a)].push_back(h);
        hingesOf[static_cast<std::size_t>(g.b)].push_back(h);
    }
    auto other = [&](int panel, std::size_t h) -> long {
        const auto& hs = hingesOf[static_cast<std::size_t>(panel)];
        if (hs.size() != 2) return -1;
        return static_cast<long>(hs[0] == h ? hs[1] : hs[0]);
    };
    std::vector<Web> webs;
    for (std::size_t d = 0; d < net.hinges.size(); ++d) {
        const Hinge& g = net.hinges[d];
        if (g.a < 0 || g.b < 0 || g.a == g.b || !Doubled(g.angle)) continue;
        const long x = other(g.a, d), y = other(g.b, d);
        if (x < 0 || y < 0) continue;
        const Hinge& hx = net.hinges[static_cast<std::size_t>(x)];
        const Hinge& hy = net.hinges[static_cast<std::size_t>(y)];
        // Its two other creases end where the diagonal does, on two other panels.
        Vec2 cx, cy;
        const double within = 2 * net.thickness + 0.01;
        if (!Meet(g, hx, cx, within) || !Meet(g, hy, cy, within) || !Same(cx, cy, 0.01)) continue;
        const int wx = hx.a == g.a ? hx.b : hx.a, wy = hy.a == g.b ? hy.b : hy.a;
        if (wx == wy || wx == g.b || wy == g.a) continue;
        if (Doubled(hx.angle) && Square(hy.angle))
            webs.push_back({d, static_cast<std::size_t>(x), static_cast<std::size_t>(y)});
        else if (Doubled(hy.angle) && Square(hx.angle))
            webs.push_back({d, static_cast<std::size_t>(y), static_cast<std::size_t>(x)});
    }
    return webs;
}

}  // namespace

bool TurnDoubledWebsOver(Net& best, const std::function<double(const Net&)>& past,
                         const std::function<double(const Net&)>& tear, double closed) {
    const double now = past(best);
    if (now <= 0) return false;
    const std::vector<Web> webs = WebsOf(best);
    if (webs.empty()) return false;
    Net trial = best;
    for (const Web& web : webs) {
        // Whichever of the three the tree turns, the web then lies doubled on the other panel:
        // the same rotation either way round, folded to the inside.
        trial.hinges[web.square].angle = 180;
        trial.hinges[web.onto].angle = 90;
    }
    CloseRings(trial);
    if (tear(trial) > closed || past(trial) >= now - 2 * best.thickness) return false;
    best = std::move(trial);
    return true;
}

}  // namespace fold
