// Rotating and mirroring a selection of 100,000 records (90,000 lines and 10,000 arcs) in place
// with the left button, and rotating it into copies with the middle button: the whole click,
// with its undo step and the repaint of a 1920 x 1080 view, and the frame's own work (buffer,
// changes and entries) without the repaint. The undo history is emptied outside the timing, so
// every click records its step afresh.
#include <benchmark/benchmark.h>

#include "BenchDrawing.h"
#include "tools/ToolCodes.h"
#include "tools/TransformFrame.h"

namespace {

constexpr int kLines = 90000, kArcs = 10000;

struct Drawing : bench::ToolDrawing {
    Drawing() : ToolDrawing(kLines, kArcs, true) {}

    void Forget(benchmark::State& state) {
        state.PauseTiming();
        view.ClearUndoStack();
        state.ResumeTiming();
    }
};

void Report(benchmark::State& state, Drawing& d) {
    state.counters["records"] = kLines + kArcs;
    state.counters["lines now"] = d.document.GetLineCount();
    state.SetItemsProcessed(state.iterations() * (kLines + kArcs));
}

// One left click a time, its undo history emptied after each.
void LeftClicks(benchmark::State& state, Drawing& d) {
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Forget(state);
    }
    Report(state, d);
}

void BM_RotateClickInPlace(benchmark::State& state) {
    Drawing d;
    d.view.m_tool = tools::ToolRotate;
    d.view.m_angle = 30;
    LeftClicks(state, d);
}
BENCHMARK(BM_RotateClickInPlace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MirrorClickInPlace(benchmark::State& state) {
    Drawing d;
    d.view.m_tool = tools::ToolMirror;
    d.view.m_mirrorMode = 0;
    LeftClicks(state, d);
}
BENCHMARK(BM_MirrorClickInPlace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same click with nothing selected: the repaint of the view alone, for comparison.
void BM_ClickRepaintOnly(benchmark::State& state) {
    Drawing d;
    for (int i = 0; i < kLines; ++i) d.document.GetLine(i)->selected = 0;
    for (int i = 0; i < kArcs; ++i) d.document.GetArc(i)->selected = 0;
    d.view.m_tool = tools::ToolRotate;
    d.view.m_angle = 30;
    LeftClicks(state, d);
}
BENCHMARK(BM_ClickRepaintOnly)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The mirror without the repaint: its frame work.
void BM_MirrorFrameOnly(benchmark::State& state) {
    Drawing d;
    for (auto _ : state) {
        tools::TransformFrame frame(d.view);
        frame.Fill({500, 300});
        for (int k = 0; k < d.view.m_bufLines.GetSize(); ++k) {
            doc::CLinia g = *d.view.m_bufLines.GetAt(k);
            g.x1 = 500 - g.x1, g.y1 += 300, g.x2 = 500 - g.x2, g.y2 += 300;
            frame.ChangeLine(d.view.m_bufLineIndices[static_cast<std::size_t>(k)], g);
        }
        for (int k = 0; k < d.view.m_bufArcs.GetSize(); ++k) {
            doc::CLuk g = *d.view.m_bufArcs.GetAt(k);
            g.cx = 500 - g.cx, g.cy += 300;
            const double s = g.startAngle;
            g.startAngle = 180 - g.endAngle, g.endAngle = 180 - s;
            frame.ChangeArc(d.view.m_bufArcIndices[static_cast<std::size_t>(k)], g);
        }
        frame.Finish();
        d.Forget(state);
    }
    Report(state, d);
}
BENCHMARK(BM_MirrorFrameOnly)->Unit(benchmark::kMillisecond);

// The rotation without the repaint: buffer, the changes with their entries, the push and the
// extents.
void BM_RotateFrameOnly(benchmark::State& state) {
    Drawing d;
    d.view.m_angle = 30;
    for (auto _ : state) {
        tools::TransformFrame frame(d.view);
        frame.Fill({500, 300}, true);
        frame.PlaceBuffer({500, 300}, false);
        frame.Finish();
        d.Forget(state);
    }
    Report(state, d);
}
BENCHMARK(BM_RotateFrameOnly)->Unit(benchmark::kMillisecond);

// The middle button: 100,000 turned copies added and selected, the sources deselected; the
// copies are taken out again outside the timing.
void BM_RotateClickIntoCopies(benchmark::State& state) {
    Drawing d;
    d.view.m_tool = tools::ToolRotate;
    d.view.m_angle = 30;
    for (auto _ : state) {
        d.tools->OnMButtonDown(0, {900, 500});
        state.PauseTiming();
        d.view.ClearUndoStack();
        auto* lines = d.document.GetLineArray();
        auto* arcs = d.document.GetArcArray();
        while (lines->GetSize() > kLines) lines->RemoveAt(lines->GetSize() - 1);
        while (arcs->GetSize() > kArcs) arcs->RemoveAt(arcs->GetSize() - 1);
        for (int i = 0; i < kLines; ++i) d.document.GetLine(i)->selected = 1;
        for (int i = 0; i < kArcs; ++i) d.document.GetArc(i)->selected = 1;
        state.ResumeTiming();
    }
    Report(state, d);
}
BENCHMARK(BM_RotateClickIntoCopies)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
