// Writing a 100,000-entity drawing in each export format, in MB/s of file text, and the
// cutting-path ordering of 100,000 segments.
#include <benchmark/benchmark.h>

#include <random>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "export/ExportCommand.h"
#include "export/PathOrder.h"

namespace {

const doc::PlainDocEnvironment kEnv;

// 100,000 records on layer 0: die lines of every kind in a grid, with some bridges, arcs and
// circles, dimension lines and texts.
std::unique_ptr<doc::CVeltranoDoc> Drawing() {
    auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
    d->m_nCurrentLayer = 0;
    int n = 0;
    for (int i = 0; n < 100000; ++i) {
        const double x = (i % 300) * 10.0, y = (i / 300) * 10.0;
        const int kind = 1 + i % 6;
        switch (i % 10) {
            case 0:
                n += d->AddArc(kind, x + 5, y + 5, 4, 0, 360);
                break;
            case 1:
                n += d->AddArc(kind, x, y, 5, 30, 200);
                break;
            case 2:
                n += d->AddDimension(20, x, y, x + 10, y);
                break;
            case 3:
                n += d->AddText(20, x, y, 0, 3, 0, 9, "Pudełko 0201");
                break;
            case 4:
                n += d->AddLineWithBridges(kind, x, y, x, y + 10, 3, 2);
                break;
            default:
                n += d->AddLine(kind, x, y, x + 10, y + (i % 3));
                break;
        }
    }
    return d;
}

void WriteFormat(benchmark::State& state, exporting::ExportFormat format) {
    auto d = Drawing();
    exporting::ExportSettings s;
    s.showBridges = true;
    std::size_t bytes = 0;
    for (auto _ : state) {
        auto out = exporting::RunWriter(format, *d, 0, s, "bench", exporting::ExportTextsFor(0));
        bytes = out.text.size();
        benchmark::DoNotOptimize(out.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_WriteDxf(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Dxf);
}
void BM_WriteCf2(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Cf2);
}
void BM_WriteIllustrator(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Illustrator);
}
void BM_WriteHpgl(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Hpgl);
}
void BM_WriteGcode(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Gcode);
}
void BM_WriteSvg(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Svg);
}
BENCHMARK(BM_WriteDxf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteCf2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteIllustrator)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteHpgl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteGcode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteSvg)->Unit(benchmark::kMillisecond);

// Segments of a die: connected chains (exact joins) spread over the sheet, and scattered ones.
void BM_OrderCuttingPaths(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(3);
    std::uniform_real_distribution<double> u(0, 3000);
    std::vector<doc::CPathSegment> segs;
    double x = 0, y = 0;
    for (int i = 0; i < n; ++i) {
        if (i % 20 == 0) {
            x = u(rng);
            y = u(rng);
        }
        const double nx = x + (i % 2 ? 7.5 : 0), ny = y + (i % 2 ? 0 : 7.5);
        if (i % 7 == 0)
            segs.emplace_back(doc::CPathSegment::kArc, x, y, 5, 0, 90, i);
        else
            segs.emplace_back(0, x, y, nx, ny, 0.0, i);
        x = nx;
        y = ny;
    }
    for (auto _ : state) {
        auto ordered = exporting::OrderSegments(segs, 0, 0);
        benchmark::DoNotOptimize(ordered.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OrderCuttingPaths)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
