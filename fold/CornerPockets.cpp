// A tray whose double walls' pockets take each other's flaps at the corners, folded wall by wall.
// Each corner holds two flaps crossing each other: the corner flap of one wall goes into the
// next wall's pocket, and that wall's inner half's end flap into the first wall's pocket. Turned
// as the first order turns them (the inner halves doubled while their walls lie flat, their end
// flaps squared last from the inner halves' planes), the end flaps stand out through the walls
// they go behind. A hand stands the walls that carry end flaps single, squares the corner flaps
// on the others and raises those inside them, squares the end flaps on the upright inner halves
// and then doubles the walls' tops in, one wall after the other.
#include "fold/CornerPockets.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include "fold/HingeLines.h"

namespace fold {
namespace {

int OtherPanel(const Hinge& h, int p) {
    return h.a == p ? h.b : h.a;
}

struct Wall {
    std::size_t foot = 0;
    std::vector<int> tops;     // each top strip's crease on the wall and its inner half's
    std::vector<int> corners;  // corner flaps' creases on the wall's side edges
    std::vector<int> ends;     // end flaps' creases on the inner halves
};

}  // namespace

FoldOrder CloseCornerPocketsWallByWall(const Net& net, std::span<const double> angles, int base) {
    const std::size_t n = net.panels.size();
    if (base < 0 || static_cast<std::size_t>(base) >= n) return {};
    const std::vector<double> full = FullAngles(net, angles);
    const auto on = HingesOfPanels(net);
    std::vector<char> read(net.hinges.size(), 0);
    auto leaf = [&](int p) { return on[static_cast<std::size_t>(p)].size() == 1; };
    std::vector<Wall> walls;
    for (std::size_t h : on[static_cast<std::size_t>(base)]) {
        const int wall = OtherPanel(net.hinges[h], base);
        if (wall < 0 || wall == base || LengthOf(net.hinges[h]) <= 0) return {};
        Wall w;
        w.foot = h;
        read[h] = 1;
        const Hinge& f = net.hinges[h];
        for (std::size_t g : on[static_cast<std::size_t>(wall)]) {
            if (g == h) continue;
            const int p = OtherPanel(net.hinges[g], wall);
            if (p < 0 || p == wall || p == base) return {};
            if (!Parallel(f, net.hinges[g], 1e-3)) {
                if (!leaf(p)) return {};
                w.corners.push_back(static_cast<int>(g));
                read[g] = 1;
                continue;
            }
            if (!IsStrip(net, on, p)) return {};
            const std::size_t far = OtherCrease(on, p, g);
            const int inner = OtherPanel(net.hinges[far], p);
            if (inner < 0 || inner == wall || inner == base) return {};
            w.tops.push_back(static_cast<int>(g));
            w.tops.push_back(static_cast<int>(far));
            read[g] = read[far] = 1;
            for (std::size_t k : on[static_cast<std::size_t>(inner)]) {
                if (k == far) continue;
                const int e = OtherPanel(net.hinges[k], inner);
                if (e < 0 || e == inner || Parallel(f, net.hinges[k], 1e-3) || !leaf(e)) return {};
                w.ends.push_back(static_cast<int>(k));
                read[k] = 1;
            }
        }
        // Of the two kinds alone: corner flaps on the wall, or end flaps on its inner halves.
        if (w.tops.empty() || w.corners.empty() == w.ends.empty()) return {};
        walls.push_back(std::move(w));
    }
    bool cornered = false, ended = false;
    for (const Wall& w : walls)
        cornered = cornered || !w.corners.empty(), ended = ended || !w.ends.empty();
    if (!cornered || !ended) return {};
    for (std::size_t h = 0; h < net.hinges.size(); ++h)
        if (!read[h] && std::abs(full[h]) > 1e-9) return {};

    FoldOrder out;
    auto step = [&](auto&& each) {
        FoldStep s;
        for (const Wall& w : walls) each(w, s.turns);
        if (!s.turns.empty()) out.steps.push_back(std::move(s));
    };
    auto turn = [](std::vector<Turn>& turns, int h) { turns.push_back({h, 1.0}); };
    // The walls whose inner halves carry end flaps, single, and the end flaps squared on the
    // upright inner halves, above where the corner flaps will stand.
    step([&](const Wall& w, std::vector<Turn>& t) {
        if (!w.ends.empty()) turn(t, static_cast<int>(w.foot));
    });
    step([&](const Wall& w, std::vector<Turn>& t) {
        for (int g : w.ends) turn(t, g);
    });
    // The corner flaps on the flat walls, then those walls up inside the first.
    step([&](const Wall& w, std::vector<Turn>& t) {
        for (int g : w.corners) turn(t, g);
    });
    step([&](const Wall& w, std::vector<Turn>& t) {
        if (!w.corners.empty()) turn(t, static_cast<int>(w.foot));
    });
    // Each first wall's top doubled in over the corner flaps, one wall after the other.
    for (const Wall& w : walls) {
        if (w.ends.empty()) continue;
        FoldStep s;
        for (int g : w.tops) turn(s.turns, g);
        out.steps.push_back(std::move(s));
    }
    // The other walls' tops last.
    step([&](const Wall& w, std::vector<Turn>& t) {
        if (w.corners.empty()) return;
        for (int g : w.tops) turn(t, g);
    });
    ShareByTurn(net, angles, out);
    return out;
}

}  // namespace fold
