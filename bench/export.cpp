// Writing a drawing of 1,000,000 lines and 100,000 arcs (bridges shown) in each export
// format, in MB/s of file text, beside a plain synchronous write of the same bytes (write and
// fsync of one file); the cutting-path ordering of that drawing's kinds as the plotter files
// run it (1.1 million segments), of 100,000 segments packed on one sheet and with one line
// 10 km away, and of a die's joined outlines (the ups of a FEFCO 0201 layout).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "BenchDocument.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/ModelData.h"
#include "export/ExportCommand.h"
#include "export/PathOrder.h"
#include "layout/Arrange.h"
#include "layout/Builders.h"
#include "models/fefco/FefcoGenerator.h"

namespace {

const doc::PlainDocEnvironment kEnv;

// 1,000,000 lines and 100,000 arcs and circles on layer 0: die lines of every kind in a grid,
// a quarter of the lines and half the arcs with bridges, and some dimension lines and texts.
std::unique_ptr<doc::CVeltranoDoc> Drawing() {
    auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
    d->m_nCurrentLayer = 0;
    int lines = 0, arcs = 0;
    for (int i = 0; lines < 1000000 || arcs < 100000; ++i) {
        const double x = (i % 1000) * 10.0, y = (i / 1000) * 10.0;
        const int kind = 1 + i % 6;
        if (i % 11 == 0 && arcs < 100000) {
            arcs += i % 2 ? d->AddArc(kind, x + 5, y + 5, 4, 0, 360)
                          : d->AddArcWithBridges(kind, x, y, 5, 30, 200, 1.5, 2);
        } else if (i % 1000 == 1) {
            d->AddDimension(20, x, y, x + 10, y);
            d->AddText(20, x, y, 0, 3, 0, 9, "Pudełko 0201");
        } else if (lines < 1000000) {
            lines += i % 4 ? d->AddLine(kind, x, y, x + 10, y + (i % 3))
                           : d->AddLineWithBridges(kind, x, y, x, y + 10, 3, 2);
        }
    }
    return d;
}

doc::CVeltranoDoc& SharedDrawing() {
    static const std::unique_ptr<doc::CVeltranoDoc> d = Drawing();
    return *d;
}

std::string FileText(exporting::ExportFormat format) {
    exporting::ExportSettings s;
    s.showBridges = true;
    return exporting::RunWriter(format, SharedDrawing(), 0, s, "bench",
                                exporting::ExportTextsFor(0))
        .text;
}

void WriteFormat(benchmark::State& state, exporting::ExportFormat format) {
    doc::CVeltranoDoc& d = SharedDrawing();
    exporting::ExportSettings s;
    s.showBridges = true;
    std::size_t bytes = 0, room = 0;
    for (auto _ : state) {
        auto out = exporting::RunWriter(format, d, 0, s, "bench", exporting::ExportTextsFor(0));
        bytes = out.text.size();
        room = out.text.capacity();
        benchmark::DoNotOptimize(out.text.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    state.counters["file_MB"] = static_cast<double>(bytes) / 1e6;
    // The room reserved for the text: only the part the text reaches is ever made resident.
    state.counters["room_MB"] = static_cast<double>(room) / 1e6;
}

// The yardstick: the same bytes written to a file and synced, as the export command saves.
void PlainWrite(benchmark::State& state, exporting::ExportFormat format) {
    const std::string text = FileText(format);
    const std::string path =
        (std::filesystem::temp_directory_path() / ("veltrano_bench_" + std::to_string(::getpid())))
            .string();
    for (auto _ : state) {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::size_t done = 0;
        while (fd >= 0 && done < text.size()) {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
    }
    std::filesystem::remove(path);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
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
void BM_WritePdfDie(benchmark::State& s) {
    WriteFormat(s, exporting::ExportFormat::Pdf);
}
void BM_PlainWriteDxf(benchmark::State& s) {
    PlainWrite(s, exporting::ExportFormat::Dxf);
}
void BM_PlainWriteCf2(benchmark::State& s) {
    PlainWrite(s, exporting::ExportFormat::Cf2);
}
void BM_PlainWriteIllustrator(benchmark::State& s) {
    PlainWrite(s, exporting::ExportFormat::Illustrator);
}
void BM_PlainWriteHpgl(benchmark::State& s) {
    PlainWrite(s, exporting::ExportFormat::Hpgl);
}
void BM_PlainWriteGcode(benchmark::State& s) {
    PlainWrite(s, exporting::ExportFormat::Gcode);
}
void BM_PlainWriteSvg(benchmark::State& s) {
    PlainWrite(s, exporting::ExportFormat::Svg);
}
BENCHMARK(BM_WriteDxf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteDxf)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteCf2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWriteCf2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriteIllustrator)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteIllustrator)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteHpgl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteHpgl)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteGcode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteGcode)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WriteSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlainWriteSvg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_WritePdfDie)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ordering the plotter files run on the drawing above: each of its six die-line kinds in
// turn, 1.1 million segments in all, with the working lists kept from kind to kind.
void BM_OrderDrawingKinds(benchmark::State& state) {
    const doc::CVeltranoDoc& d = SharedDrawing();
    std::size_t n = 0;
    for (auto _ : state) {
        exporting::PathOrderScratch scratch;
        n = 0;
        for (int kind = 1; kind <= 6; ++kind) {
            const auto& ordered = exporting::OrderCuttingPaths(d, 0, kind, 0, 0, scratch);
            n += ordered.size();
            benchmark::DoNotOptimize(ordered.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
}
BENCHMARK(BM_OrderDrawingKinds)->Unit(benchmark::kMillisecond)->UseRealTime();

// Segments of a die: connected chains (exact joins) spread over the sheet, and scattered ones;
// with a second argument of 1, one more knife line 10 km away.
void BM_OrderCuttingPaths(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const bool far = state.range(1) != 0;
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
    if (far) segs.emplace_back(0, 1e7, 0, 1e7 + 100, 0, 0.0, n);
    for (auto _ : state) {
        auto ordered = exporting::OrderSegments(segs, 0, 0);
        benchmark::DoNotOptimize(ordered.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OrderCuttingPaths)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({100000, 1})
    ->Unit(benchmark::kMillisecond);

// A die of joined outlines, where most steps of the path go on from the point it stands on:
// the layout of a FEFCO 0201 of 30 x 20 x 15 mm on a 4000 x 3000 mm sheet (about 92,000 lines),
// its kinds in turn as the plotter files run them.
void BM_OrderLayoutOutlines(benchmark::State& state) {
    doc::CVeltranoDoc d(kEnv);
    doc::ModelParams p(d);
    bench::SetFefco0201(p, 30, 20, 15, 10);
    models::fefco::GenerateFefcoModel(d);
    doc::SheetSpec& sheet = *d.Sheet(2);
    sheet.choice = 3;
    sheet.width = 4000;
    sheet.height = 3000;
    sheet.bottomMargin = 10;
    sheet.minTopMargin = sheet.minLeftMargin = sheet.minRightMargin = 5;
    d.Grid(2)->gapX = d.Grid(2)->gapY = 3;
    d.Grid(2)->pattern = 20;
    layout::SearchOptimalKind(d, 2);
    layout::BuildLayout(d, 2);
    std::size_t n = 0;
    for (auto _ : state) {
        exporting::PathOrderScratch scratch;
        n = 0;
        for (int kind = 1; kind <= 6; ++kind) {
            const auto& ordered = exporting::OrderCuttingPaths(d, 2, kind, 0, 0, scratch);
            n += ordered.size();
            benchmark::DoNotOptimize(ordered.data());
        }
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * n));
    state.counters["segments"] = static_cast<double>(n);
}
BENCHMARK(BM_OrderLayoutOutlines)->Unit(benchmark::kMillisecond);

}  // namespace
