// The die check's cost as a drawing grows: the curve, not a point. A grid of closed 20 x 20 mm
// knife squares, 5 mm apart, each with a crease across its middle (five lines a square), from
// 10,000 to 1,000,000 lines, and copies of one knife line lying on top of each other, from 500
// to 1,000,000. Timed: the check of one blank's layer as the dialogs, an import and the fold make
// it (doc BlankFault), the whole drawing's check as Die cut > Check die (F9) and `veltrano-cli
// check` run it (die CheckDrawingDie, every fault found), and the fold's net behind it (fold
// BuildNet: the check, then the panels and hinges). The counter "lines" is the drawing's size.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "BenchDocument.h"
#include "die/DrawingDieCheck.h"
#include "doc/BlankRim.h"
#include "doc/DieCheck.h"
#include "doc/Document.h"
#include "doc/Records.h"
#include "fold/Fold.h"
#include "fold/Order.h"

namespace {

// The grid of about `lines` lines: squares of side 20 at a pitch of 25, as many columns as rows.
void Grid(doc::CVeltranoDoc& d, std::int64_t lines) {
    const std::int64_t squares = lines / 5;
    const auto columns = static_cast<std::int64_t>(std::ceil(std::sqrt(double(squares))));
    for (std::int64_t s = 0; s < squares; ++s) {
        const double x = double(s % columns) * 25, y = double(s / columns) * 25;
        d.AddLine(doc::kind::Knife, x, y, x + 20, y);
        d.AddLine(doc::kind::Knife, x + 20, y, x + 20, y + 20);
        d.AddLine(doc::kind::Knife, x + 20, y + 20, x, y + 20);
        d.AddLine(doc::kind::Knife, x, y + 20, x, y);
        d.AddLine(doc::kind::Crease, x, y + 10, x + 20, y + 10);
    }
    d.RecalcLayerExtents();
}

// `copies` knife lines, all the same.
void Copies(doc::CVeltranoDoc& d, std::int64_t copies) {
    for (std::int64_t i = 0; i < copies; ++i) d.AddLine(doc::kind::Knife, 0, 0, 100, 0);
    d.RecalcLayerExtents();
}

using Drawing = void (*)(doc::CVeltranoDoc&, std::int64_t);

void LayerCheck(benchmark::State& state, Drawing draw) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    draw(d, state.range(0));
    const doc::DieShape shape = doc::ReadDieShape(d, doc::layer::Bottom);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc::BlankFault(shape, doc::OutlineKind::KnifeLoop).kind);
    state.counters["lines"] = double(shape.lines.size());
}

// The drawing and its layer read as the checks read it, nothing checked: what a process that
// checks it holds before the check (its largest resident set beside the others').
void DrawingAlone(benchmark::State& state, Drawing draw) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    draw(d, state.range(0));
    const doc::DieShape shape = doc::ReadDieShape(d, doc::layer::Bottom);
    for (auto _ : state) benchmark::DoNotOptimize(shape.lines.data());
    state.counters["lines"] = double(shape.lines.size());
}

void DrawingCheck(benchmark::State& state, Drawing draw) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    draw(d, state.range(0));
    std::size_t faults = 0;
    for (auto _ : state)
        faults = die::CheckDrawingDie(d, doc::OutlineKind::KnifeLoop).faults.size();
    state.counters["lines"] = double(state.range(0));
    state.counters["faults"] = double(faults);
}

void Net(benchmark::State& state, Drawing draw) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    draw(d, state.range(0));
    std::size_t panels = 0;
    for (auto _ : state) panels = fold::BuildNet(d, doc::layer::Bottom).panels.size();
    state.counters["lines"] = double(state.range(0));
    state.counters["panels"] = double(panels);
}

// The fold's order on the net as View > 3-D asks it (the steps and what crosses along them), up
// to the largest layer the window folds.
void Order(benchmark::State& state, Drawing draw) {
    bench::NoFiles env;
    doc::CVeltranoDoc d{env};
    draw(d, state.range(0));
    const fold::Net net = fold::BuildNet(d, doc::layer::Bottom);
    const std::vector<double> angles = fold::AnglesOf(net);
    std::size_t steps = 0;
    for (auto _ : state) steps = fold::FoldOrderOf(net, angles, net.base).steps.size();
    state.counters["lines"] = double(state.range(0));
    state.counters["steps"] = double(steps);
}

const int registered = [] {
    benchmark::RegisterBenchmark("Fold order, grid", &Order, &Grid)
        ->Arg(2'500)
        ->Arg(5'000)
        ->Arg(10'000)
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
    for (auto [name, f] :
         {std::pair{"Layer check, grid", &LayerCheck}, std::pair{"Check die, grid", &DrawingCheck},
          std::pair{"Net, grid", &Net}, std::pair{"Drawing alone, grid", &DrawingAlone}})
        benchmark::RegisterBenchmark(name, f, &Grid)
            ->Arg(10'000)
            ->Arg(40'000)
            ->Arg(100'000)
            ->Arg(160'000)
            ->Arg(1'000'000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    for (auto [name, f] :
         {std::pair{"Layer check, copies", &LayerCheck},
          std::pair{"Check die, copies", &DrawingCheck}, std::pair{"Net, copies", &Net}})
        benchmark::RegisterBenchmark(name, f, &Copies)
            ->Arg(500)
            ->Arg(4'000)
            ->Arg(10'000)
            ->Arg(100'000)
            ->Arg(1'000'000)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    return 0;
}();

}  // namespace
