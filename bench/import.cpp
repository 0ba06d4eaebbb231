// The DXF import of a 14 MB drawing of 110,000 entities (bench/make_import_dxf.py): the whole
// import into layer 0 of a new document, in MB/s of file; and of one spline of many control
// points without knots.
//
//   import_bench [benchmark flags]   the Google Benchmark run
//   import_bench --once [FILE]       one import of FILE (the benchmark's drawing by default),
//                                    printing its time, speed and what it read
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "import/Import.h"

namespace {

const doc::PlainDocEnvironment kEnv;

std::string ReadBytes(const char* path) {
    std::ifstream f(path, std::ios::binary | std::ios::ate);
    std::string bytes(f ? static_cast<std::size_t>(f.tellg()) : 0, '\0');
    f.seekg(0);
    f.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bytes;
}

const std::string& Drawing() {
    static const std::string bytes = ReadBytes(IMPORT_BENCH_DXF);
    return bytes;
}

void BM_ImportDxf(benchmark::State& state) {
    const std::string& bytes = Drawing();
    if (bytes.empty()) {
        state.SkipWithError("the benchmark drawing is missing");
        return;
    }
    importing::ImportReport last;
    for (auto _ : state) {
        // The file's bytes in memory and a new document, as the import command has them.
        state.PauseTiming();
        std::string copy = bytes;
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        state.ResumeTiming();
        last = importing::ImportDrawing(std::move(copy), "dxf", *d);
        benchmark::DoNotOptimize(d->GetLineCount());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    state.counters["lines"] = last.lines;
    state.counters["arcs"] = last.arcs;
    state.counters["texts"] = last.texts;
}
BENCHMARK(BM_ImportDxf)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One SPLINE of n control points without knots, the rest of a file around it: reading its
// points must cost no more than the entity's length.
std::string KnotlessSpline(int n) {
    std::string s =
        "0\r\nSECTION\r\n2\r\nENTITIES\r\n0\r\nSPLINE\r\n62\r\n3\r\n70\r\n8\r\n71\r\n3\r\n"
        "73\r\n" +
        std::to_string(n) + "\r\n";
    for (int i = 0; i < n; ++i)
        s +=
            "10\r\n" + std::to_string(i) + "\r\n20\r\n" + std::to_string(i % 7) + "\r\n30\r\n0\r\n";
    return s + "0\r\nENDSEC\r\n0\r\nEOF\r\n";
}

void BM_ImportKnotlessSpline(benchmark::State& state) {
    const std::string bytes = KnotlessSpline(static_cast<int>(state.range(0)));
    importing::ImportReport last;
    for (auto _ : state) {
        state.PauseTiming();
        std::string copy = bytes;
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        state.ResumeTiming();
        last = importing::ImportDrawing(std::move(copy), "dxf", *d);
        benchmark::DoNotOptimize(d->GetArcCount());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    state.counters["arcs"] = last.arcs;
    state.counters["lines"] = last.lines;
}
BENCHMARK(BM_ImportKnotlessSpline)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int Once(const char* path) {
    using Clock = std::chrono::steady_clock;
    const auto t0 = Clock::now();
    std::string bytes = ReadBytes(path);
    const auto t1 = Clock::now();
    const std::size_t size = bytes.size();
    doc::CVeltranoDoc d(kEnv);
    const auto t2 = Clock::now();
    const importing::ImportReport r = importing::ImportDrawing(std::move(bytes), "dxf", d);
    const auto t3 = Clock::now();
    const double read = std::chrono::duration<double>(t1 - t0).count();
    const double import = std::chrono::duration<double>(t3 - t2).count();
    std::printf(
        "%s: %.1f MB read in %.3f s, imported in %.3f s (%.1f MB/s); %d lines, %d arcs, "
        "%d texts\n",
        path, size / 1e6, read, import, size / 1e6 / import, r.lines, r.arcs, r.texts);
    for (const std::string& line : r.skipped) std::printf("  %s\n", line.c_str());
    return size == 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--once") == 0)
        return Once(argc >= 3 ? argv[2] : IMPORT_BENCH_DXF);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
