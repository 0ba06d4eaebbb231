// Adding lines to a layer and recomputing its extents, the two passes every generator run and
// most edits make over a layer.
#include <benchmark/benchmark.h>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"

namespace {

const doc::PlainDocEnvironment kEnv;

void FillLayer(doc::CVeltranoDoc& d, int n) {
    for (int i = 0; i < n; ++i) {
        const double x = i % 1000, y = i / 1000;
        d.AddLine(1 + i % 5, x, y, x + 0.5, y + 0.5);
    }
}

// Adding must stay amortised constant time: the time per line is flat as n grows.
void BM_AddLines(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        state.ResumeTiming();
        FillLayer(*d, n);
        benchmark::DoNotOptimize(d->GetLineCount());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * n);
    state.counters["ns_per_line"] =
        benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate |
                                                       benchmark::Counter::kInvert);
}
BENCHMARK(BM_AddLines)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_RecalcLayerExtents(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    doc::CVeltranoDoc d(kEnv);
    FillLayer(d, n);
    for (auto _ : state) {
        d.RecalcLayerExtents();
        benchmark::DoNotOptimize(d.m_aDieBox[0]);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_RecalcLayerExtents)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
