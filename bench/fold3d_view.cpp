// One frame of the 3-D window: the panels posed at the slider's fraction, projected, sorted and
// painted on a window's retained surface. The net is built once, as the window keeps it; every
// frame moves the slider.
#include <benchmark/benchmark.h>

#include <vector>

#include "fold/Fold.h"
#include "platform/gfx/ImageCanvas.h"
#include "view3d/FoldScene.h"

namespace {

// A sheet of rows x columns square panels of side mm, each row joined to the next at its first
// panel and its panels one to the next: a spanning tree of creases, the angles alternating so
// that the sheet folds into a zigzag like a map.
fold::Net Sheet(int rows, int columns, double side, double thickness) {
    fold::Net n;
    n.thickness = thickness;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c) {
            fold::Panel p;
            const double x = c * side, y = r * side;
            p.outline = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
            p.area = side * side;
            p.centroid = {x + side / 2, y + side / 2};
            n.panels.push_back(p);
        }
    auto at = [columns](int r, int c) { return r * columns + c; };
    for (int r = 0; r < rows; ++r) {
        for (int c = 1; c < columns; ++c) {
            const double x = c * side, y = r * side;
            n.hinges.push_back(
                {at(r, c - 1), at(r, c), {x, y}, {x, y + side}, c % 2 ? 40.0 : -40.0});
        }
        if (r > 0) {
            const double y = r * side;
            n.hinges.push_back({at(r - 1, 0), at(r, 0), {side, y}, {0, y}, r % 2 ? 25.0 : -25.0});
        }
    }
    n.base = 0;
    return n;
}

void Frame(benchmark::State& state, double thickness) {
    const int rows = 40, columns = 50;  // 2,000 panels
    const fold::Net net = Sheet(rows, columns, 20, thickness);
    std::vector<double> angles;
    for (const fold::Hinge& h : net.hinges) angles.push_back(h.angle);
    // The window beside the drawing on a 1366 x 768 screen, as large as it gets there.
    platform::gfx::ImageCanvas canvas(960, 700);
    const platform::IRect area{0, 0, 960, 664};
    view3d::FoldScene scene;
    scene.SetNet(net);
    view3d::Camera camera;
    scene.SetPoses(fold::FoldPoses(net, angles, 1, net.base));
    scene.Fit(camera, area);
    int step = 0;
    for (auto _ : state) {
        const double fraction = (step++ % 100) / 99.0;
        scene.SetPoses(fold::FoldPoses(net, angles, fraction, net.base));
        canvas.FillSolidRect({0, 0, 960, 700}, 0xF8F6F4);
        scene.Project(camera, area);
        scene.Paint(canvas);
        benchmark::DoNotOptimize(canvas.GetPixel(480, 350));
    }
    state.counters["panels"] = static_cast<double>(net.panels.size());
    state.counters["faces"] = scene.PaintedFaces();
}

// Board thinner than a pixel at this zoom (its outline stands for its edge), and board thick
// enough that every panel's cut edge is painted.
void BM_FrameOf2000Panels(benchmark::State& state) {
    Frame(state, 0.5);
}
BENCHMARK(BM_FrameOf2000Panels)->Unit(benchmark::kMillisecond);

void BM_FrameOf2000PanelsThickBoard(benchmark::State& state) {
    Frame(state, 8);
}
BENCHMARK(BM_FrameOf2000PanelsThickBoard)->Unit(benchmark::kMillisecond);

}  // namespace
