// Die making on a 100,000-line layout (goal: each well under 100 ms): inserting bridges into
// every line by the maximum distance (one undo entry per line, so the first run waits for
// fresh memory pages; the warm run reuses the heap), and drawing a flat dieboard with notches,
// a centre notch and balancing knives around it; and a rotary board with waste knives every
// 1 mm (goal: under 1 s) and every 80 mm round it, each knife ending at the first line it meets.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <memory>
#include <vector>

#include "die/Bridges.h"
#include "die/Dieboard.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/Undo.h"

namespace {

// 2,500 knife rectangles of 40 lines each (10 x 4 sides), selected: 100,000 lines.
void Layout(doc::CVeltranoDoc& d) {
    d.m_nCurrentLayer = 2;
    for (int i = 0; i < 50; ++i)
        for (int j = 0; j < 50; ++j) {
            const double x = i * 20.0, y = j * 14.0;
            for (int k = 0; k < 10; ++k) {
                d.AddLine(1, x + k, y, x + k + 1, y);
                d.AddLine(1, x + k + 1, y + 10, x + k, y + 10);
                d.AddLine(1, x, y + k, x, y + k + 1);
                d.AddLine(1, x + 15, y + k + 1, x + 15, y + k);
            }
        }
    for (int i = 0; i < d.GetLineCount(); ++i) d.GetLine(i)->selected = 1;
}

// A document holding the layout.
struct LaidOut {
    doc::PlainDocEnvironment env;
    doc::CVeltranoDoc document{env};
    LaidOut() { Layout(document); }
};

// Takes out what a board added after the layout's first `lines` lines and `arcs` arcs.
void DropAddedRecords(doc::CVeltranoDoc& d, int lines, int arcs) {
    while (d.GetLineCount() > lines) d.Layer(2)->m_aLines.RemoveAt(d.GetLineCount() - 1);
    while (d.GetArcCount() > arcs) d.Layer(2)->m_aArcs.RemoveAt(d.GetArcCount() - 1);
    d.RecalcLayerExtents();
}

void BM_InsertBridges100kLines(benchmark::State& state) {
    LaidOut laid;
    doc::CVeltranoDoc& d = laid.document;
    die::BridgeValues v;
    v.maxFreeLength = 0.5;
    v.width = 0.2;
    // The command hands its step to the undo stack, which keeps it; the steps are freed
    // outside the timing, as the stack frees them long after the command.
    std::vector<std::unique_ptr<doc::CUndoStep>> kept;
    for (auto _ : state) {
        kept.push_back(die::ApplyBridges(d, die::BridgeRule::InsertByDistance, v));
        if (kept.size() == 4) {
            state.PauseTiming();
            kept.clear();
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * d.GetLineCount());
}
BENCHMARK(BM_InsertBridges100kLines)->Unit(benchmark::kMillisecond);

// The same with the heap the program has after some work: the freed steps' memory stays in
// the process (no trim), so the entries do not wait for fresh pages from the system.
void BM_InsertBridges100kLinesWarmHeap(benchmark::State& state) {
    mallopt(M_TRIM_THRESHOLD, 1 << 30);
    mallopt(M_MMAP_THRESHOLD, 1 << 30);
    LaidOut laid;
    doc::CVeltranoDoc& d = laid.document;
    die::BridgeValues v;
    v.maxFreeLength = 0.5;
    v.width = 0.2;
    die::ApplyBridges(d, die::BridgeRule::InsertByDistance, v);
    for (auto _ : state) {
        std::unique_ptr<doc::CUndoStep> step =
            die::ApplyBridges(d, die::BridgeRule::InsertByDistance, v);
        benchmark::DoNotOptimize(step);
        state.PauseTiming();
        step.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * d.GetLineCount());
}
BENCHMARK(BM_InsertBridges100kLinesWarmHeap)->Unit(benchmark::kMillisecond);

void BM_FlatDieboard100kLines(benchmark::State& state) {
    LaidOut laid;
    doc::CVeltranoDoc& d = laid.document;
    const int lines = d.GetLineCount(), arcs = d.GetArcCount();
    doc::DieboardParams p;
    p.centreNotch = p.centringNotches = p.balancingKnives = 1;
    p.frontMargin = 20;
    p.holders = p.engravedDescription = 0;
    for (auto _ : state) {
        doc::CUndoStep step;
        doc::DieboardParams q = p;
        benchmark::DoNotOptimize(die::DrawFlatDieboard(d, q, {}, step));
        state.PauseTiming();
        DropAddedRecords(d, lines, arcs);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FlatDieboard100kLines)->Unit(benchmark::kMillisecond);

void BM_RotaryWasteKnives100kLines(benchmark::State& state) {
    LaidOut laid;
    doc::CVeltranoDoc& d = laid.document;
    const int lines = d.GetLineCount(), arcs = d.GetArcCount();
    doc::DieboardParams p;
    p.balancingKnives = 1;
    p.balancingTopMargin = 30;
    p.balancingBottomMargin = p.balancingAmount = static_cast<double>(state.range(0));
    p.holders = p.engravedDescription = 0;
    int knives = 0;
    for (auto _ : state) {
        doc::CUndoStep step;
        doc::DieboardParams q = p;
        benchmark::DoNotOptimize(die::DrawRotaryDieboard(d, q, {}, step));
        state.PauseTiming();
        knives = d.GetLineCount() - lines;
        DropAddedRecords(d, lines, arcs);
        state.ResumeTiming();
    }
    state.counters["lines added"] = knives;
}
BENCHMARK(BM_RotaryWasteKnives100kLines)->Arg(1)->Arg(80)->Unit(benchmark::kMillisecond);

}  // namespace
