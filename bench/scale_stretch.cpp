// The scale, stretch and zero-point clicks on a drawing of 100,000 records (90,000 lines and
// 10,000 arcs): each whole click with its undo step and the repaint of a 1920 x 1080 view. The
// changes are undone by hand outside the timing where they would pile up, so every click works
// on the same drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/testing/ScriptedHost.h"
#include "tools/DrawingTools.h"
#include "tools/ToolCodes.h"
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

struct Drawing {
    platform::testing::ScriptedHost host;
    NoFiles env;
    doc::CVeltranoDoc document{env};
    view::CVeltranoView view;
    tools::CDrawingTools* tools = nullptr;
    std::vector<doc::CLinia> lines;
    std::vector<doc::CLuk> arcs;

    Drawing(int lineCount, int arcCount) {
        platform::ui::SetCurrentHost(&host);
        Walk walk;
        for (int i = 0; i < lineCount; ++i)
            document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                             walk.Next(600));
        for (int i = 0; i < arcCount; ++i)
            document.AddArc(1, walk.Next(1000), walk.Next(600), 1 + walk.Next(20), walk.Next(180),
                            180 + walk.Next(180));
        for (int i = 0; i < lineCount; ++i) document.GetLine(i)->selected = 1;
        for (int i = 0; i < arcCount; ++i) document.GetArc(i)->selected = 1;
        for (int i = 0; i < lineCount; ++i) lines.push_back(*document.GetLine(i));
        for (int i = 0; i < arcCount; ++i) arcs.push_back(*document.GetArc(i));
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
