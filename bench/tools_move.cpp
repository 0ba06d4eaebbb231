// One mouse move with a rubber band over a drawing of 100,000 lines in a 1920 x 1080 view:
// the scene is painted once and kept, so a move costs the copy back and the band, never the
// scene. The full first move (scene painted) is measured beside it for comparison.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/testing/ScriptedHost.h"
#include "tools/DrawingTools.h"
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

    Drawing() {
        platform::ui::SetCurrentHost(&host);
        Walk walk;
        for (int i = 0; i < 100000; ++i)
            document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                             walk.Next(600));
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
        // A polyline waiting for its next point: its band follows the cursor.
        view.m_tool = 10;
        view.m_toolStep = 1;
        tools->Last() = {500, 300};
    }
    ~Drawing() { platform::ui::SetCurrentHost(nullptr); }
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
