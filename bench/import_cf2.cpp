// Reading CF2 files: a 100,000-record drawing as our export writes it, in MB/s of file text,
// and a layout of 1,000 calls of a 1,000-element sub-drawing, in elements placed per second.
#include <benchmark/benchmark.h>

#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "export/Cf2.h"
#include "import/Cf2.h"

namespace {

const doc::PlainDocEnvironment kEnv;

// Lays the records on a grid 10 apart, 300 to a row, so i = 301 starts at (10, 10). Of every ten
// records one is a full circle, one an arc with bridges, one a text and seven are lines. Among the
// lines, those with i divisible by 4 carry bridge values 3 and 2, the others 0 and 0.
std::string ExportedDrawing() {
    doc::CVeltranoDoc d(kEnv);
    d.m_nCurrentLayer = 0;
    for (int i = 0; i < 100000; ++i) {
        const double x = (i % 300) * 10.0, y = (i / 300) * 10.0;
        const int kind = 1 + i % 6;
        if (i % 10 == 0)
            d.AddArc(kind, x + 5, y + 5, 4, 0, 360);
        else if (i % 10 == 1)
            d.AddArcWithBridges(kind, x, y, 5, 30, 200, 2, 1);
        else if (i % 10 == 2)
            d.AddText(20, x, y, 0, 3, 0, 9, "Pudełko 0201");
        else
            d.AddLineWithBridges(kind, x, y, x + 10, y + (i % 3), i % 4 ? 0 : 3, i % 4 ? 0 : 2);
    }
    return exporting::ExportCf2(d, 0, {});
}

// The calls stand 40 to a row at 300 spacing and turn by 90 degrees from one to the next: c = 41
// lands at 300,300 with angle 90. They name UP before its SUB block appears in the text.
std::string Layout() {
    std::string f = "SCALE,1,1\r\n";
    for (int c = 0; c < 1000; ++c)
        f += "C,UP," + std::to_string((c % 40) * 300) + "," + std::to_string((c / 40) * 300) + "," +
             std::to_string((c % 4) * 90) + ",1,1\r\n";
    f += "END\r\nSUB,UP\r\n";
    for (int i = 0; i < 900; ++i)
        f += "L,3,1,1," + std::to_string(i % 30 * 7) + ",0," + std::to_string(i % 30 * 7 + 5) +
             "," + std::to_string(i / 30 + 1) + "\r\n";
    for (int i = 0; i < 100; ++i) f += "A,3,2,1,10,0,0,10,0,0,1\r\n";
    return f + "END\r\n";
}

void ReadDrawing(benchmark::State& state) {
    // Built once ahead of the loop, so the export stays out of the timing.
    const std::string file = ExportedDrawing();
    for (auto _ : state) {
        // A fresh document each pass keeps records from piling up; its construction and
        // destruction are timed too.
        doc::CVeltranoDoc d(kEnv);
        importing::ImportReport r;
        importing::cf2::Read(file, d, r);
        benchmark::DoNotOptimize(r.lines);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
}
BENCHMARK(ReadDrawing)->Unit(benchmark::kMillisecond);

void ReadLayoutOfCalls(benchmark::State& state) {
    const std::string file = Layout();
    for (auto _ : state) {
        doc::CVeltranoDoc d(kEnv);
        importing::ImportReport r;
        importing::cf2::Read(file, d, r);
        benchmark::DoNotOptimize(r.lines);
    }
    // 1,000 calls times 900 lines plus 100 arcs; change it together with the loop bounds in
    // Layout.
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(ReadLayoutOfCalls)->Unit(benchmark::kMillisecond);

}  // namespace
