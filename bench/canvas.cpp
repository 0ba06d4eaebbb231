// Drawing cost of a full-HD retained surface: a busy drawing of lines and labels.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gfx/ImageCanvas.h"

namespace {

using namespace platform;
using namespace platform::gfx;

constexpr int kWidth = 1920, kHeight = 1080;

// A repeatable spread of points over the surface.
struct Walk {
    // The fixed start gives each new Walk the same points, so every pass draws the same picture.
    unsigned state = 12345;
    int Next(int range) {
        state = state * 1103515245u + 12345u;
        // The low 8 bits are dropped because they repeat after few steps in such a generator. From
        // 12345 the state becomes 3554416254, the shift gives 13884438, and a range of 1920 yields
        // 918. The range must be above 0.
        return static_cast<int>((state >> 8) % static_cast<unsigned>(range));
    }
};

void DrawLines(ImageCanvas& canvas, int count, int penWidth) {
    Walk walk;
    canvas.SelectPen({PenStyle::Solid, penWidth, Rgb(0, 0, 128)});
    for (int i = 0; i < count; ++i) {
        canvas.MoveTo(walk.Next(kWidth), walk.Next(kHeight));
        canvas.LineTo(walk.Next(kWidth), walk.Next(kHeight));
    }
}

void DrawTexts(ImageCanvas& canvas, int count) {
    Walk walk;
    FontSpec font;
    font.height = 20;
    canvas.SelectFont(font);
    canvas.SetBkMode(BkMode::Transparent);
    // Each point is the middle of a label's baseline, so labels near an edge run partly off the
    // surface.
    canvas.SetTextAlign(align::Center | align::Baseline);
    for (int i = 0; i < count; ++i) {
        const std::string label = "Wymiar " + std::to_string(i);
        canvas.TextOut(walk.Next(kWidth), walk.Next(kHeight), label);
    }
}

void BM_TenThousandThinLines(benchmark::State& state) {
    // Made outside the loop, so only drawing is timed, and each pass paints over the last.
    ImageCanvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        DrawLines(canvas, 10000, 1);
        benchmark::DoNotOptimize(canvas.GetPixel(0, 0));
    }
}
BENCHMARK(BM_TenThousandThinLines)->Unit(benchmark::kMillisecond);

void BM_TenThousandWideLines(benchmark::State& state) {
    ImageCanvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        // The same lines as in the thin benchmark, so the difference between the two is the cost
        // of the pen width.
        DrawLines(canvas, 10000, 5);
        benchmark::DoNotOptimize(canvas.GetPixel(0, 0));
    }
}
BENCHMARK(BM_TenThousandWideLines)->Unit(benchmark::kMillisecond);

void BM_ThousandTexts(benchmark::State& state) {
    ImageCanvas canvas(kWidth, kHeight);
    for (auto _ : state) {
        DrawTexts(canvas, 1000);
        benchmark::DoNotOptimize(canvas.GetPixel(0, 0));
    }
}
BENCHMARK(BM_ThousandTexts)->Unit(benchmark::kMillisecond);

void BM_SceneOnAFreshSurface(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop, so each pass also pays for creating and releasing the surface.
        ImageCanvas canvas(kWidth, kHeight);
        DrawLines(canvas, 10000, 1);
        DrawTexts(canvas, 1000);
        benchmark::DoNotOptimize(canvas.Data());
    }
}
BENCHMARK(BM_SceneOnAFreshSurface)->Unit(benchmark::kMillisecond);

}  // namespace
