// The scale, stretch and zero-point clicks on a drawing of 100,000 records (90,000 lines and
// 10,000 arcs): each whole click with its undo step and the repaint of a 1920 x 1080 view. The
// changes are undone by hand outside the timing where they would pile up, so every click works
// on the same drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchDrawing.h"
#include "tools/ToolCodes.h"

namespace {

struct Drawing : bench::ToolDrawing {
    std::vector<doc::CLinia> lines;
    std::vector<doc::CLuk> arcs;

    Drawing(int lineCount, int arcCount) : ToolDrawing(lineCount, arcCount, true) {
        for (int i = 0; i < lineCount; ++i) lines.push_back(*document.GetLine(i));
        for (int i = 0; i < arcCount; ++i) arcs.push_back(*document.GetArc(i));
    }

    // The drawing as it was built, the history emptied, the view where it was.
    void Restore(benchmark::State& state) {
        state.PauseTiming();
        view.ClearUndoStack();
        auto* l = document.GetLineArray();
        auto* a = document.GetArcArray();
        l->RemoveAll();
        a->RemoveAll();
        for (const doc::CLinia& line : lines) l->Add(std::make_unique<doc::CLinia>(line));
        for (const doc::CLuk& arc : arcs) a->Add(std::make_unique<doc::CLuk>(arc));
        view.m_offsetX = 10;
        view.m_offsetY = 10;
        view.m_toolStep = 0;
        state.ResumeTiming();
    }
};

void Report(benchmark::State& state, Drawing& d) {
    const auto records = static_cast<int64_t>(d.lines.size() + d.arcs.size());
    state.counters["records"] = static_cast<double>(records);
    state.SetItemsProcessed(state.iterations() * records);
}

void BM_ScaleClickEqualFactors(benchmark::State& state) {
    Drawing d(90000, 10000);
    d.view.m_tool = tools::ToolScale;
    d.view.m_scaleX = d.view.m_scaleY = 0.5;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Restore(state);
    }
    Report(state, d);
}
BENCHMARK(BM_ScaleClickEqualFactors)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Unequal factors turn each arc into pieces of at most 15 degrees (about twelve each here),
// taking the arc out of its list first; the arg is the number of arcs, with as many lines.
void BM_ScaleClickUnequalFactors(benchmark::State& state) {
    const int arcs = static_cast<int>(state.range(0));
    Drawing d(arcs, arcs);
    d.view.m_tool = tools::ToolScale;
    d.view.m_scaleX = 2;
    d.view.m_scaleY = 0.5;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Restore(state);
    }
    Report(state, d);
}
BENCHMARK(BM_ScaleClickUnequalFactors)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Both clicks of a stretch over the whole drawing: every end moves.
void BM_StretchAreaClicks(benchmark::State& state) {
    Drawing d(90000, 10000);
    d.view.m_tool = tools::ToolStretchArea;
    d.view.m_stretchX = 5;
    d.view.m_stretchY = -3;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {2, 1078});
        d.tools->OnLButtonDown(0, {1918, 2});
        d.Restore(state);
    }
    Report(state, d);
}
BENCHMARK(BM_StretchAreaClicks)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ZeroPointClick(benchmark::State& state) {
    Drawing d(90000, 10000);
    d.view.m_tool = tools::ToolZeroPoint;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Restore(state);
    }
    Report(state, d);
}
BENCHMARK(BM_ZeroPointClick)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
