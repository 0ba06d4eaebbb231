// The dust flaps pushed back for a tuck's shoulders (fold/TuckGive.h: GiveDustFlapsToShoulders)
// on a net of many tuck-lidded trays side by side (tests/fold/TuckedTrays.h). The order closes
// everything in one step, and the judge finds nothing (what is timed is the reading of the box
// and the order it leans, not the judge). The number of trays grows by four at each size; the
// time should grow no faster than n log n in the panels.
#include <benchmark/benchmark.h>

#include <vector>

#include "fold/TuckGive.h"
#include "tests/fold/TuckedTrays.h"

namespace {

void DustFlapsOfManyTucks(benchmark::State& state) {
    const fold::Net net = foldtest::TuckedTrays(static_cast<int>(state.range(0)));
    const fold::HingeTree tree = fold::TreeOf(net, net.base);
    const std::vector<double> angles = fold::AnglesOf(net);
    const fold::FoldOrder order = foldtest::AllAtOnce(net);
    const fold::CrossingJudge nothing = foldtest::NothingCrosses();
    std::size_t leans = 0;
    for (auto _ : state) {
        const fold::FoldOrder out =
            fold::GiveDustFlapsToShoulders(net, tree, angles, order, nothing);
        leans = out.leans.size();
        benchmark::DoNotOptimize(out.steps.data());
    }
    state.counters["panels"] = static_cast<double>(net.panels.size());
    state.counters["leans"] = static_cast<double>(leans);
    state.SetComplexityN(static_cast<benchmark::IterationCount>(net.panels.size()));
}

BENCHMARK(DustFlapsOfManyTucks)
    ->RangeMultiplier(4)
    ->Range(16, 1024)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
