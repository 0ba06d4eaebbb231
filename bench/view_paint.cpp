// Repaint cost of a drawing view into a 1920 x 1080 surface, beside the 16 ms of one frame:
// - a layer of 100,000 lines and 10,000 arcs;
// - a laid-out sheet of generated samples (about 100,000 lines and arcs) at zoom-all and at
//   10x, 100x and 1000x about a point of the drawing;
// - 10,000 random lines at 1x and at 1000x, whose ratio should stay within 2.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "BenchDocument.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "models/fefco/FefcoGenerator.h"
#include "platform/gfx/ImageCanvas.h"
#include "view/VeltranoView.h"

namespace {

constexpr int kWidth = 1920, kHeight = 1080;
constexpr double kFrameMs = 16.0;

// The view over the drawing point (px, py) at the scale.
void Aim(view::CVeltranoView& view, double scale, double px, double py) {
    view.m_scale = scale;
    view.m_offsetX = kWidth / 2.0 - px * scale;
    view.m_offsetY = kHeight / 2.0 - py * scale;
}

double PaintMs(view::CVeltranoView& view, platform::gfx::ImageCanvas& surface) {
    const auto t0 = std::chrono::steady_clock::now();
    view.PaintScene(surface);
    benchmark::DoNotOptimize(surface.Data());
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

void FrameCounters(benchmark::State& state) {
    // One iteration is one frame: the counter reads as seconds per frame.
    state.counters["frame_time"] =
        benchmark::Counter(static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["limit_ms"] = kFrameMs;
}

void BM_PaintLayer(benchmark::State& state) {
    bench::NoFiles env;
    doc::CVeltranoDoc document(env);
    bench::Walk walk;
    for (int i = 0; i < 100000; ++i)
        document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                         walk.Next(600));
    for (int i = 0; i < 10000; ++i)
        document.AddArc(1, walk.Next(1000), walk.Next(600), 1 + walk.Next(50), walk.Next(360),
                        walk.Next(360));
    view::CVeltranoView view;
    view.AttachDocument(&document);
    view.Resize({kWidth, kHeight});
    view.m_scale = 1.8;
    view.m_offsetX = 10;
    view.m_offsetY = 10;
    view.m_showGrid = 1;
    platform::gfx::ImageCanvas surface(kWidth, kHeight, 0);
    for (auto _ : state) {
        view.PaintScene(surface);
        benchmark::DoNotOptimize(surface.Data());
    }
    FrameCounters(state);
}
BENCHMARK(BM_PaintLayer)->Unit(benchmark::kMillisecond);

// ---- a sheet of samples

struct Sheet {
    bench::NoFiles env;
    doc::CVeltranoDoc document{env};
    double minX = 1e300, minY = 1e300, maxX = -1e300, maxY = -1e300;
    int elements = 0;
    double focusX = 0, focusY = 0;  // a point on a line near the middle of the sheet
};

// Blocks of generated FEFCO styles placed row by row until the sheet holds about `target`
// lines and arcs.
Sheet& SampleSheet(int target) {
    static Sheet sheet;
    if (sheet.elements > 0) return sheet;
    doc::CVeltranoDoc& d = sheet.document;
    int made = 0;
    for (const std::string& name : models::fefco::AllStyleNames()) {
        if (made == 12) break;
        {
            doc::ModelParams p(d);
            bench::SetFefcoBox(p, 200 + 17 * (made % 5), 150 + 11 * (made % 3), 120, 180);
            p.ModelName = name;
        }
        doc::LayerGroup& layer = *d.Layer(0);
        layer.m_aLines.RemoveAll();
        layer.m_aArcs.RemoveAll();
        models::fefco::GenerateFefcoModel(d);
        if (layer.m_aLines.IsEmpty()) continue;
        doc::CBlock& block = *d.m_aBlocks[d.AddBlock()];
        for (const auto& l : layer.m_aLines)
            block.AddLineEx(l->kind, l->x1, l->y1, l->x2, l->y2, l->bridgeWidth, l->bridgeCount);
        for (const auto& a : layer.m_aArcs)
            block.AddArcEx(a->kind, a->cx, a->cy, a->radius, a->startAngle, a->endAngle,
                           a->bridgeWidth, a->bridgeCount);
        ++made;
    }
    d.Layer(0)->m_aLines.RemoveAll();
    d.Layer(0)->m_aArcs.RemoveAll();
    d.m_nCurrentLayer = 5;
    const int blocks = d.m_aBlocks.GetSize();
    // Rows as wide as a sheet of the screen's proportions holding them all.
    double area = 0, perBlock = 0;
    for (int b = 0; b < blocks; ++b) {
        const doc::CBlock& k = *d.m_aBlocks[b];
        area += (k.m_dMaxX - k.m_dMinX + 20) * (k.m_dMaxY - k.m_dMinY + 20);
        perBlock += k.m_aLines.GetSize() + k.GetArcCount();
    }
    const double rowWidth = std::sqrt(area / std::max(perBlock, 1.0) * target * 16 / 9);
    double x = 0, y = 0, rowHeight = 0;
    for (int p = 0; sheet.elements < target && blocks > 0; ++p) {
        const doc::CBlock& b = *d.m_aBlocks[p % blocks];
        const double w = b.m_dMaxX - b.m_dMinX, h = b.m_dMaxY - b.m_dMinY;
        if (x > 0 && x + w > rowWidth) {
            x = 0;
            y += rowHeight + 20;
            rowHeight = 0;
        }
        d.AddFreeLayoutPlacement(p % blocks, x - b.m_dMinX, y - b.m_dMinY, 0, 0);
        sheet.minX = std::min(sheet.minX, x);
        sheet.minY = std::min(sheet.minY, y);
        sheet.maxX = std::max(sheet.maxX, x + w);
        sheet.maxY = std::max(sheet.maxY, y + h);
        x += w + 20;
        rowHeight = std::max(rowHeight, h);
        sheet.elements += b.m_aLines.GetSize() + b.GetArcCount();
    }
    // The focus: the middle of the first line of the placement nearest the sheet's middle.
    const double mx = (sheet.minX + sheet.maxX) / 2, my = (sheet.minY + sheet.maxY) / 2;
    double best = 1e300;
    for (int p = 0; p < d.GetPlacementCount(); ++p) {
        const doc::CSamplePlacement& pl = *d.GetFreeLayoutPlacement(p);
        const doc::CLinia& l = *d.m_aBlocks[pl.index]->GetLine(0);
        const double fx = pl.x + (l.x1 + l.x2) / 2, fy = pl.y + (l.y1 + l.y2) / 2;
        const double dist = (fx - mx) * (fx - mx) + (fy - my) * (fy - my);
        if (dist < best) best = dist, sheet.focusX = fx, sheet.focusY = fy;
    }
    return sheet;
}

void BM_SampleSheet(benchmark::State& state) {
    Sheet& sheet = SampleSheet(100000);
    view::CVeltranoView view;
    view.AttachDocument(&sheet.document);
    view.Resize({kWidth, kHeight});
    view.m_layer = 5;
    const double fit = std::min((kWidth - 5) / (sheet.maxX - sheet.minX),
                                (kHeight - 5) / (sheet.maxY - sheet.minY));
    const double zoom = static_cast<double>(state.range(0));
    if (zoom == 1)
        Aim(view, fit, (sheet.minX + sheet.maxX) / 2, (sheet.minY + sheet.maxY) / 2);
    else
        Aim(view, fit * zoom, sheet.focusX, sheet.focusY);
    platform::gfx::ImageCanvas surface(kWidth, kHeight, 0);
    for (auto _ : state) {
        view.PaintScene(surface);
        benchmark::DoNotOptimize(surface.Data());
    }
    FrameCounters(state);
    state.counters["elements"] = sheet.elements;
}
BENCHMARK(BM_SampleSheet)->Arg(1)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// ---- random lines: the cost at 1000x beside the cost at 1x, both in every iteration

void BM_RandomLinesZoom(benchmark::State& state) {
    bench::NoFiles env;
    doc::CVeltranoDoc document(env);
    bench::Walk walk;
    for (int i = 0; i < 10000; ++i)
        document.AddLine(1 + i % 2, walk.Next(1000), walk.Next(600), walk.Next(1000),
                         walk.Next(600));
    view::CVeltranoView view;
    view.AttachDocument(&document);
    view.Resize({kWidth, kHeight});
    const doc::CLinia& l = *document.GetLine(0);
    const double fx = (l.x1 + l.x2) / 2, fy = (l.y1 + l.y2) / 2;
    platform::gfx::ImageCanvas surface(kWidth, kHeight, 0);
    double at1 = 0, at1000 = 0;
    for (auto _ : state) {
        Aim(view, 1.8, 500, 300);
        at1 += PaintMs(view, surface);
        Aim(view, 1800, fx, fy);
        at1000 += PaintMs(view, surface);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_1x"] = at1 / n;
    state.counters["ms_1000x"] = at1000 / n;
    state.counters["ratio"] = at1000 / at1;
    state.counters["limit_ratio"] = 2.0;
}
BENCHMARK(BM_RandomLinesZoom)->Unit(benchmark::kMillisecond);

}  // namespace
