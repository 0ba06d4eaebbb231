// A tray's ears found and squared in (fold/Ears.h) on a net made to be hard for the search: one
// long floor with walls standing along both its long sides and an end wall at each end, every
// side wall with an ear on each of its side creases. The number of walls grows by four at each
// size; the time should grow no faster than n log n in the panels.
#include <benchmark/benchmark.h>

#include <vector>

#include "fold/Ears.h"
#include "fold/Fold.h"
#include "fold/Order.h"

namespace {

fold::Panel Rect(double x0, double y0, double x1, double y1) {
    return fold::MakePanel({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}

// A floor of walls walls a side, each wall w wide and h high with ears e wide in the gaps.
fold::Net EaredFloor(int walls) {
    constexpr double w = 60, h = 40, e = 18, gap = 2;
    constexpr double pitch = w + 2 * e + gap, depth = 120;
    const double length = walls * pitch;
    fold::Net net;
    net.thickness = 3;
    auto add = [&](fold::Panel p) {
        net.panels.push_back(std::move(p));
        return static_cast<int>(net.panels.size()) - 1;
    };
    auto hinge = [&](int a, int b, fold::Vec2 p, fold::Vec2 q) {
        fold::Hinge g;
        g.a = a, g.b = b, g.p = p, g.q = q;
        net.hinges.push_back(g);
    };
    const int floor = add(Rect(0, 0, length, depth));
    net.base = floor;
    for (int side = 0; side < 2; ++side) {
        const double y = side == 0 ? 0 : depth, out = side == 0 ? -h : h;
        for (int k = 0; k < walls; ++k) {
            const double x0 = k * pitch + e + gap / 2, x1 = x0 + w;
            const int wall = add(Rect(x0, y, x1, y + out));
            hinge(floor, wall, {x0, y}, {x1, y});
            const int left = add(Rect(x0 - e, y, x0, y + out));
            hinge(wall, left, {x0, y}, {x0, y + out});
            const int right = add(Rect(x1, y, x1 + e, y + out));
            hinge(wall, right, {x1, y}, {x1, y + out});
        }
    }
    const int west = add(Rect(-h, 0, 0, depth)), east = add(Rect(length, 0, length + h, depth));
    hinge(floor, west, {0, 0}, {0, depth});
    hinge(floor, east, {length, 0}, {length, depth});
    return net;
}

void EarsOfOneFloor(benchmark::State& state) {
    const fold::Net net = EaredFloor(static_cast<int>(state.range(0)));
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    const std::vector<double> angles = fold::AnglesOf(net);
    fold::FoldOrder order;
    fold::FoldStep all;
    for (std::size_t h = 0; h < net.hinges.size(); ++h)
        all.turns.push_back({static_cast<int>(h), 1});
    order.steps.push_back(all);
    const std::vector<char> none(net.panels.size(), 0);
    std::size_t steps = 0;
    for (auto _ : state) {
        const fold::FoldOrder out = fold::SquareEarsInsideTheirWalls(
            net, tree, angles, order, fold::Ears::SquaredInOnTheirStandingWalls, none, none);
        steps = out.steps.size();
        benchmark::DoNotOptimize(out.steps.data());
    }
    state.counters["panels"] = static_cast<double>(net.panels.size());
    state.counters["steps"] = static_cast<double>(steps);
    state.SetComplexityN(static_cast<benchmark::IterationCount>(net.panels.size()));
}

BENCHMARK(EarsOfOneFloor)
    ->RangeMultiplier(4)
    ->Range(64, 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
