// One mouse move with a rubber band over a drawing of 100,000 lines in a 1920 x 1080 view:
// the scene is painted once and kept, so a move costs the copy back and the band, never the
// scene. The full first move (scene painted) is measured beside it for comparison.
#include <benchmark/benchmark.h>

#include "BenchDrawing.h"

namespace {

struct Drawing : bench::ToolDrawing {
    Drawing() : ToolDrawing(100000, 0, false) {
        // A polyline waiting for its next point: its band follows the cursor.
        view.m_tool = 10;
        view.m_toolStep = 1;
        tools->Last() = {500, 300};
    }
};

void BM_MoveWithRubberBand(benchmark::State& state) {
    Drawing d;
    d.tools->OnMouseMove(0, {900, 500});  // the first move paints the scene once
    int i = 0;
    for (auto _ : state) {
        d.tools->OnMouseMove(0, {900 + (i % 200), 500 + (i % 97)});
        ++i;
    }
    benchmark::DoNotOptimize(d.view.m_previewLines.GetSize());
}
BENCHMARK(BM_MoveWithRubberBand)->Unit(benchmark::kMillisecond);

void BM_MoveAfterTheSceneChanged(benchmark::State& state) {
    Drawing d;
    int i = 0;
    for (auto _ : state) {
        d.view.m_offsetX = 10 + (i % 2);  // a pan: the scene must be painted again
        d.tools->OnMouseMove(0, {900 + (i % 200), 500});
        ++i;
    }
}
BENCHMARK(BM_MoveAfterTheSceneChanged)->Unit(benchmark::kMillisecond);

}  // namespace
