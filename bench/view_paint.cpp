// One full repaint of a drawing view: a layer of 100,000 lines and 10,000 arcs into a
// 1920 x 1080 surface.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/gfx/ImageCanvas.h"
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

void PaintLayer(benchmark::State& state, int lines, int arcs) {
    NoFiles env;
    doc::CVeltranoDoc document(env);
    Walk walk;
    for (int i = 0; i < lines; ++i)
        document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                         walk.Next(600));
    for (int i = 0; i < arcs; ++i)
        document.AddArc(1, walk.Next(1000), walk.Next(600), 1 + walk.Next(50), walk.Next(360),
                        walk.Next(360));
    view::CVeltranoView view;
    view.AttachDocument(&document);
    view.Resize({1920, 1080});
    view.m_scale = 1.8;
    view.m_offsetX = 10;
    view.m_offsetY = 10;
    view.m_showGrid = 1;
    platform::gfx::ImageCanvas surface(1920, 1080, 0);
    for (auto _ : state) {
        view.PaintScene(surface);
        benchmark::DoNotOptimize(surface.Data());
    }
    // One iteration is one frame: the counter reads as seconds per frame.
    state.counters["frame_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_PaintLayer(benchmark::State& state) {
    PaintLayer(state, 100000, 10000);
}
BENCHMARK(BM_PaintLayer)->Unit(benchmark::kMillisecond);

}  // namespace
