// Rotating and mirroring a selection of 100,000 records (90,000 lines and 10,000 arcs) in place
// with the left button, and rotating it into copies with the middle button: the whole click,
// with its undo step and the repaint of a 1920 x 1080 view, and the frame's own work (buffer,
// changes and entries) without the repaint. The undo history is emptied outside the timing, so
// every click records its step afresh.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/testing/ScriptedHost.h"
#include "tools/DrawingTools.h"
#include "tools/ToolCodes.h"
#include "tools/TransformFrame.h"
#include "view/VeltranoView.h"

namespace {

class NoFiles : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return "C:\\Veltrano\\"; }
    std::string DatabaseFolder() const override { return "C:\\Veltrano\\Database\\"; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};

struct Walk {
    unsigned state = 12345;
    double Next(double range) {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) % 100000u) / 100000.0 * range;
    }
};

constexpr int kLines = 90000, kArcs = 10000;

struct Drawing {
    platform::testing::ScriptedHost host;
    NoFiles env;
    doc::CVeltranoDoc document{env};
    view::CVeltranoView view;
    tools::CDrawingTools* tools = nullptr;

    Drawing() {
        platform::ui::SetCurrentHost(&host);
        Walk walk;
        for (int i = 0; i < kLines; ++i)
            document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                             walk.Next(600));
        for (int i = 0; i < kArcs; ++i)
            document.AddArc(1, walk.Next(1000), walk.Next(600), 1 + walk.Next(20), walk.Next(180),
                            180 + walk.Next(180));
        for (int i = 0; i < kLines; ++i) document.GetLine(i)->selected = 1;
        for (int i = 0; i < kArcs; ++i) document.GetArc(i)->selected = 1;
        auto owned = std::make_unique<tools::CDrawingTools>(view);
        tools = owned.get();
        view.OwnTools(std::move(owned));
        view.AttachDocument(&document);
        view.Resize({1920, 1080});
        view.m_clientWidth = 1920;
        view.m_clientHeight = 1080;
        view.m_scale = 1.8;
        view.m_offsetX = 10;
        view.m_offsetY = 10;
    }
    ~Drawing() { platform::ui::SetCurrentHost(nullptr); }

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

void BM_RotateClickInPlace(benchmark::State& state) {
    Drawing d;
    d.view.m_tool = tools::ToolRotate;
    d.view.m_angle = 30;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Forget(state);
    }
    Report(state, d);
}
BENCHMARK(BM_RotateClickInPlace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_MirrorClickInPlace(benchmark::State& state) {
    Drawing d;
    d.view.m_tool = tools::ToolMirror;
    d.view.m_mirrorMode = 0;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Forget(state);
    }
    Report(state, d);
}
BENCHMARK(BM_MirrorClickInPlace)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// The same click with nothing selected: the repaint of the view alone, for comparison.
void BM_ClickRepaintOnly(benchmark::State& state) {
    Drawing d;
    for (int i = 0; i < kLines; ++i) d.document.GetLine(i)->selected = 0;
    for (int i = 0; i < kArcs; ++i) d.document.GetArc(i)->selected = 0;
    d.view.m_tool = tools::ToolRotate;
    d.view.m_angle = 30;
    for (auto _ : state) {
        d.tools->OnLButtonDown(0, {900, 500});
        d.Forget(state);
    }
    Report(state, d);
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
