#pragma once
// A net of tuck-lidded trays side by side, for the dust flaps a tuck's shoulders push back
// (fold/TuckGive.h: GiveDustFlapsToShoulders): a long strip with each tray's floor hinged flat
// along it, each tray's back wall carrying a lid (a board short, so that its tuck lies inside)
// and the tuck, each side wall (a board short of the lid) a dust flap whose end lies half a
// board past the tuck's inside face. Shared by the fold's tests and bench/fold_shoulders.
#include <span>
#include <utility>
#include <vector>

#include "fold/Fold.h"
#include "fold/Order.h"

namespace foldtest {

inline fold::Net TuckedTrays(int trays) {
    constexpr double t = 0.5, a = 80, b = 50, h = 30, tuck = 15, flap = 20, gap = 4;
    constexpr double side = h - t, pitch = a + 2 * (side + flap) + gap;
    auto rect = [](double x0, double y0, double x1, double y1) {
        return fold::MakePanel({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
    };
    fold::Net net;
    net.thickness = t;
    auto add = [&](fold::Panel p) {
        net.panels.push_back(std::move(p));
        return static_cast<int>(net.panels.size()) - 1;
    };
    auto hinge = [&](int p, int q, fold::Vec2 from, fold::Vec2 to, double angle) {
        fold::Hinge g;
        g.a = p, g.b = q, g.p = from, g.q = to, g.angle = angle;
        net.hinges.push_back(g);
    };
    net.base = add(rect(0, -2 * b, trays * pitch, 0));
    for (int k = 0; k < trays; ++k) {
        const double x0 = k * pitch + side + flap + gap / 2, x1 = x0 + a;
        const int floor = add(rect(x0, 0, x1, b));
        hinge(net.base, floor, {x0, 0}, {x1, 0}, 0);
        const int back = add(rect(x0, b, x1, b + h));
        hinge(floor, back, {x0, b}, {x1, b}, 90);
        const double lidEnd = b + h + b - t;
        const int lid = add(rect(x0, b + h, x1, lidEnd));
        hinge(back, lid, {x0, b + h}, {x1, b + h}, 90);
        const int tucked = add(rect(x0, lidEnd, x1, lidEnd + tuck));
        hinge(lid, tucked, {x0, lidEnd}, {x1, lidEnd}, 90);
        const int left = add(rect(x0 - side, 0, x0, b));
        hinge(floor, left, {x0, 0}, {x0, b}, 90);
        const int leftFlap = add(rect(x0 - side - flap, t / 2, x0 - side, b));
        hinge(left, leftFlap, {x0 - side, t / 2}, {x0 - side, b}, 90);
        const int right = add(rect(x1, 0, x1 + side, b));
        hinge(floor, right, {x1, 0}, {x1, b}, 90);
        const int rightFlap = add(rect(x1 + side, t / 2, x1 + side + flap, b));
        hinge(right, rightFlap, {x1 + side, t / 2}, {x1 + side, b}, 90);
    }
    return net;
}

// The order turning every hinge in one step.
inline fold::FoldOrder AllAtOnce(const fold::Net& net) {
    fold::FoldOrder order;
    fold::FoldStep all;
    for (std::size_t h = 0; h < net.hinges.size(); ++h)
        all.turns.push_back({static_cast<int>(h), 1});
    all.share = 1;
    order.steps.push_back(all);
    return order;
}

// A judge that finds nothing crossing.
inline fold::CrossingJudge NothingCrosses() {
    return [](std::span<const fold::Pose>, std::span<const char>) {
        return std::vector<fold::OrderCrossing>{};
    };
}

}  // namespace foldtest
