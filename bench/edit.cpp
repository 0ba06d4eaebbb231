// The editing core on big layers: Undo and Redo of one step of 100,000 records (a Delete of
// every line, a Change kind of every line), line clean-up of 100,000 lines laid out like a
// sheet of many copies of one sample, where neighbouring copies share their edges, clean-up
// inside one long collinear run, and Delete, Undo and Redo of every other line of a layer.
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "edit/EditCommands.h"
#include "edit/EditRecords.h"
#include "edit/LineCleanup.h"
#include "edit/UndoReplay.h"
#include "platform/testing/ScriptedHost.h"
#include "view/VeltranoView.h"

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

// One clean-up of every line of a fresh document a time, the document filled by `fill`
// outside the timing.
template <class Fill>
void TimeCleanUp(benchmark::State& state, edit::CleanupRule rule, Fill fill) {
    bench::NoFiles env;
    for (auto _ : state) {
        state.PauseTiming();
        doc::CVeltranoDoc d(env);
        fill(d);
        std::vector<doc::CLinia*> lines;
        for (int i = 0; i < d.GetLineCount(); ++i) lines.push_back(d.GetLine(i));
        doc::CUndoStep step;
        std::vector<char> removed;
        state.ResumeTiming();
        edit::CleanUpLines(lines, rule, step, removed);
        benchmark::DoNotOptimize(step.GetEntryCount());
        state.counters["lines"] = static_cast<double>(lines.size());
        state.counters["entries"] = step.GetEntryCount();
    }
}

// 100,000 knife lines: a 50 x 50 sheet of a 40 x 40 mm square sample with a crease across
// it, each copy drawing all four of its sides, so every shared edge is drawn twice.
void BM_ReduceOverlapping100k(benchmark::State& state) {
    TimeCleanUp(state, edit::CleanupRule::ReduceOverlapping, [](doc::CVeltranoDoc& d) {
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
    });
}
BENCHMARK(BM_ReduceOverlapping100k)->Unit(benchmark::kMillisecond);

void BM_ConnectTouching100k(benchmark::State& state) {
    TimeCleanUp(state, edit::CleanupRule::ConnectTouching, [](doc::CVeltranoDoc& d) {
        // 1,000 rows of 100 pieces end to end (the shared edges of a row of copies), in
        // shuffled order within each row.
        for (int row = 0; row < 1000; ++row)
            for (int k = 0; k < 100; ++k) {
                const int piece = (k * 37) % 100;
                d.AddLine(1, piece * 2.0, row * 5.0, piece * 2.0 + 2, row * 5.0);
            }
    });
}
BENCHMARK(BM_ConnectTouching100k)->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// Line clean-up inside one collinear run that does not merge: n knife lines on one y, each
// overlapping the next without an end meeting another.
void BM_ConnectOverlappingOnOneLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TimeCleanUp(state, edit::CleanupRule::ConnectTouching, [n](doc::CVeltranoDoc& d) {
        d.GetLineArray()->Reserve(n);
        for (int i = 0; i < n; ++i) d.AddLine(1, i * 0.01, 0, i * 0.01 + 1.005, 0);
    });
    state.counters["lines"] = n;
}
BENCHMARK(BM_ConnectOverlappingOnOneLine)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Knife and crease pieces in turn along one line: the knife pieces never meet each other.
void BM_ConnectAlternatingKinds(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    TimeCleanUp(state, edit::CleanupRule::ConnectTouching, [n](doc::CVeltranoDoc& d) {
        d.GetLineArray()->Reserve(n);
        for (int i = 0; i < n; ++i) d.AddLine(i % 2 == 0 ? 1 : 2, i * 2.0, 5, i * 2.0 + 2, 5);
    });
    state.counters["lines"] = n;
}
BENCHMARK(BM_ConnectAlternatingKinds)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond);

// Delete selected objects, Undo and Redo through the view's commands, every other line of n
// selected. Argument 1 picks the command timed: 0 Delete, 1 Undo, 2 Redo.
struct CommandLayer {
    platform::testing::ScriptedHost host;
    bench::NoFiles env;
    doc::CVeltranoDoc document{env};
    view::CVeltranoView view;
    edit::CEditCommands* edit = nullptr;
    explicit CommandLayer(int n) {
        platform::ui::SetCurrentHost(&host);
        document.GetLineArray()->Reserve(n);
        for (int i = 0; i < n; ++i) {
            document.AddLine(1 + i % 2, i % 1000, i / 1000, i % 1000 + 0.5, i / 1000 + 0.25);
            document.GetLastLine()->selected = i % 2 == 0;
        }
        auto commands = std::make_unique<edit::CEditCommands>(view);
        edit = commands.get();
        view.OwnCommandSet(std::move(commands));
        view.AttachDocument(&document);
        view.Resize({800, 600});
    }
    ~CommandLayer() { platform::ui::SetCurrentHost(nullptr); }
    CommandLayer(const CommandLayer&) = delete;
    CommandLayer& operator=(const CommandLayer&) = delete;
};

// Argument 1 is the command timed: 0 Delete, 1 Undo of the Delete, 2 Redo of it; the other
// commands run outside the timing and leave the layer as it began.
void BM_DeleteUndoRedoEveryOtherLine(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const int timed = static_cast<int>(state.range(1));
    CommandLayer layer(n);
    edit::CEditCommands& e = *layer.edit;
    for (auto _ : state) {
        if (timed == 0) {
            e.OnDeleteSelected();
            state.PauseTiming();
            e.OnEditUndo();
        } else if (timed == 1) {
            state.PauseTiming();
            e.OnDeleteSelected();
            state.ResumeTiming();
            e.OnEditUndo();
            state.PauseTiming();
        } else {
            state.PauseTiming();
            e.OnDeleteSelected();
            e.OnEditUndo();
            state.ResumeTiming();
            e.OnEditRedo();
            state.PauseTiming();
            e.OnEditUndo();
        }
        state.ResumeTiming();
    }
    state.counters["lines"] = n;
    state.counters["after"] = layer.document.GetLineCount();
}
BENCHMARK(BM_DeleteUndoRedoEveryOtherLine)
    ->ArgsProduct({{100000, 1000000}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

}  // namespace
