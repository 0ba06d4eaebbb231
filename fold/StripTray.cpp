#include "fold/StripTray.h"

#include <cmath>

#include "fold/HingeLines.h"

namespace fold {
namespace {

// The panel across hinge h from panel p.
int OtherPanel(const Hinge& h, int p) {
    return h.a == p ? h.b : h.a;
}

}  // namespace

StripTray ReadStripTray(const Net& net, const std::vector<std::vector<std::size_t>>& on) {
    StripTray tray;
    tray.part.assign(net.hinges.size(), StripTray::kNone);
    const int base = net.base;
    if (base < 0 || static_cast<std::size_t>(base) >= net.panels.size()) return tray;
    auto& part = tray.part;
    // The walls on the base, each with its foot's crease.
    std::vector<std::pair<int, std::size_t>> walls;
    for (std::size_t h : on[static_cast<std::size_t>(base)]) {
        const int w = OtherPanel(net.hinges[h], base);
        if (w < 0 || w == base || LengthOf(net.hinges[h]) <= 0) continue;
        if (IsStrip(net, on, w)) {
            const std::size_t foot = OtherCrease(on, w, h);
            const int wall = OtherPanel(net.hinges[foot], w);
            if (wall == base) continue;
            part[h] = StripTray::kStripOnBase, part[foot] = StripTray::kWallFoot;
            walls.emplace_back(wall, foot);
            tray.onStrips = true;
        } else {
            part[h] = StripTray::kWallFoot;
            walls.emplace_back(w, h);
        }
    }
    std::vector<char> seen(net.panels.size(), 0);
    seen[static_cast<std::size_t>(base)] = 1;
    for (const auto& [wall, foot] : walls) {
        const Hinge& f = net.hinges[foot];
        const double high = Depth(net.panels[static_cast<std::size_t>(wall)], f);
        for (std::size_t h : on[static_cast<std::size_t>(wall)]) {
            if (h == foot || part[h]) continue;
            const Hinge& g = net.hinges[h];
            const int p = OtherPanel(g, wall);
            if (p < 0 || p == wall || LengthOf(g) <= 0) continue;
            const bool strip = IsStrip(net, on, p);
            if (Parallel(f, g, 1e-3)) {
                // The top edge: a rim strip over to the inner wall, or a lining doubled down.
                const Vec2 mid{(g.p.x + g.q.x) / 2, (g.p.y + g.q.y) / 2};
                if (std::abs(Across(f, mid)) < high / 2) continue;
                if (strip) {
                    part[h] = part[OtherCrease(on, p, h)] = StripTray::kRim;
                    continue;
                }
                part[h] = StripTray::kLining;
                for (std::size_t k : on[static_cast<std::size_t>(p)])
                    if (k != h && !part[k]) part[k] = StripTray::kLiningFlap;
                continue;
            }
            if (!strip) continue;
            // A side edge's strip to a corner flap; its lock: what is reached from the flap past
            // other than its strips, the wall and what hangs from the wall.
            const std::size_t far = OtherCrease(on, p, h);
            const int flap = OtherPanel(net.hinges[far], p);
            if (flap == wall || flap == base) continue;
            part[h] = StripTray::kCornerStrip, part[far] = StripTray::kCornerFlap;
            WalkFrom(net, on, flap, seen, [&](std::size_t k, int r) {
                if (part[k] || r == wall || r == base || HingedTo(net, on, r, wall)) return false;
                part[k] = StripTray::kLock, tray.locks = true;
                return true;
            });
        }
    }
    return tray;
}

}  // namespace fold
