// The editing core on big layers: Undo and Redo of one step of 100,000 records (a Delete of
// every line, a Change kind of every line), and line clean-up of 100,000 lines laid out like a
// sheet of many copies of one sample, where neighbouring copies share their edges.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "edit/EditRecords.h"
#include "edit/LineCleanup.h"
#include "edit/UndoReplay.h"

namespace {

constexpr int kRecords = 100000;

struct Layer {
    bench::NoFiles env;
    doc::CVeltranoDoc document{env};
    Layer() {
        for (int i = 0; i < kRecords; ++i)
            document.AddLineWithBridges(1, i % 1000, i / 1000, i % 1000 + 0.5, i / 1000, 2, 1);
    }
};

// The step Delete records for every line: last to first.
std::unique_ptr<doc::CUndoStep> DeleteAll(doc::CVeltranoDoc& d) {
    auto step = std::make_unique<doc::CUndoStep>();
    for (int i = d.GetLineCount() - 1; i >= 0; --i) {
        edit::AddRecordEntry(*step, doc::kUndoLineDeleted, i, edit::LineSnapshot(*d.GetLine(i)));
        d.GetLineArray()->RemoveAt(i);
    }
    return step;
}

void BM_UndoRedoDeleteStep(benchmark::State& state) {
    Layer layer;
    auto step = DeleteAll(layer.document);
    for (auto _ : state) {
        edit::ReplayUndo(layer.document, 0, *step);
        edit::ReplayRedo(layer.document, 0, *step);
    }
    state.counters["records"] = kRecords;
    state.counters["lines after"] = layer.document.GetLineCount();
}
BENCHMARK(BM_UndoRedoDeleteStep)->Unit(benchmark::kMillisecond);

void BM_UndoRedoModifyStep(benchmark::State& state) {
    Layer layer;
    doc::CVeltranoDoc& d = layer.document;
    auto step = std::make_unique<doc::CUndoStep>();
    for (int i = 0; i < d.GetLineCount(); ++i) {
        edit::AddChangeEntry(*step, doc::kUndoLineModified, i, edit::LineSnapshot(*d.GetLine(i)));
        d.GetLine(i)->kind = 2;
        edit::SetLastAfter(*step, edit::LineSnapshot(*d.GetLine(i)));
    }
    for (auto _ : state) {
        edit::ReplayUndo(d, 0, *step);
        edit::ReplayRedo(d, 0, *step);
    }
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_UndoRedoModifyStep)->Unit(benchmark::kMillisecond);

// 100,000 knife lines: a 50 x 50 sheet of a 40 x 40 mm square sample with a crease across
// it, each copy drawing all four of its sides, so every shared edge is drawn twice.
void BM_ReduceOverlapping100k(benchmark::State& state) {
    bench::NoFiles env;
    for (auto _ : state) {
        state.PauseTiming();
        doc::CVeltranoDoc d(env);
        for (int i = 0; i < 50; ++i)
            for (int j = 0; j < 50 && d.GetLineCount() < kRecords; ++j) {
                const double x = i * 40.0, y = j * 40.0;
                d.AddLine(1, x, y, x + 40, y);
                d.AddLine(1, x + 40, y, x + 40, y + 40);
                d.AddLine(1, x + 40, y + 40, x, y + 40);
                d.AddLine(1, x, y + 40, x, y);
                for (int k = 0; k < 36; ++k)  // short knife pieces along the crease
                    d.AddLine(1, x + k + 1, y + 20, x + k + 3, y + 20);
            }
        std::vector<doc::CLinia*> lines;
        for (int i = 0; i < d.GetLineCount(); ++i) lines.push_back(d.GetLine(i));
        doc::CUndoStep step;
        std::vector<char> removed;
        state.ResumeTiming();
        edit::CleanUpLines(lines, edit::CleanupRule::ReduceOverlapping, step, removed);
        benchmark::DoNotOptimize(step.GetEntryCount());
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["entries"] = step.GetEntryCount();
    }
}
BENCHMARK(BM_ReduceOverlapping100k)->Unit(benchmark::kMillisecond);

void BM_ConnectTouching100k(benchmark::State& state) {
    bench::NoFiles env;
    for (auto _ : state) {
        state.PauseTiming();
        doc::CVeltranoDoc d(env);
        // 1,000 rows of 100 pieces end to end (the shared edges of a row of copies), in
        // shuffled order within each row.
        for (int row = 0; row < 1000; ++row)
            for (int k = 0; k < 100; ++k) {
                const int piece = (k * 37) % 100;
                d.AddLine(1, piece * 2.0, row * 5.0, piece * 2.0 + 2, row * 5.0);
            }
        std::vector<doc::CLinia*> lines;
        for (int i = 0; i < d.GetLineCount(); ++i) lines.push_back(d.GetLine(i));
        doc::CUndoStep step;
        std::vector<char> removed;
        state.ResumeTiming();
        edit::CleanUpLines(lines, edit::CleanupRule::ConnectTouching, step, removed);
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["entries"] = step.GetEntryCount();
    }
}
BENCHMARK(BM_ConnectTouching100k)->Unit(benchmark::kMillisecond);

}  // namespace
