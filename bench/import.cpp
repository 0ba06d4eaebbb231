// The DXF import of a 14 MB drawing of 110,000 entities (bench/make_import_dxf.py): the whole
// import into layer 0 of a new document, in MB/s of file; of one spline of many control
// points without knots; and the whole File > Import command on a drawing of many lines: the
// import, then Select all, Cut, Paste and Select none through the view's commands, which
// leave the drawing as pasted records with their undo steps.
//
//   import_bench [benchmark flags]    the Google Benchmark run
//   import_bench --once [FILE]        one import of FILE (the benchmark's drawing by default),
//                                     printing its time, speed and what it read
//   import_bench --command FILE       one whole import command of FILE, printing the time of
//                                     the import and of the rest
//   import_bench --lines FILE N       writes an R12 DXF of N lines to FILE (for the two above)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>

#include "BenchDocument.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "edit/EditCommands.h"
#include "import/Import.h"
#include "platform/testing/ScriptedHost.h"
#include "view/EntityClipboard.h"
#include "view/VeltranoView.h"
#include "view/ViewFrame.h"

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

// Imports `bytes` as a DXF file into a new document a time; the report of the last.
importing::ImportReport TimeDxfImports(benchmark::State& state, const std::string& bytes) {
    importing::ImportReport last;
    for (auto _ : state) {
        // The file's bytes in memory and a new document, as the import command has them.
        state.PauseTiming();
        std::string copy = bytes;
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        state.ResumeTiming();
        last = importing::ImportDrawing(std::move(copy), "dxf", *d);
        benchmark::DoNotOptimize(d->GetLineCount() + d->GetArcCount());
        state.PauseTiming();
        d.reset();
        state.ResumeTiming();
    }
    return last;
}

void BM_ImportDxf(benchmark::State& state) {
    const std::string& bytes = Drawing();
    if (bytes.empty()) {
        state.SkipWithError("the benchmark drawing is missing");
        return;
    }
    const importing::ImportReport last = TimeDxfImports(state, bytes);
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
    const importing::ImportReport last = TimeDxfImports(state, bytes);
    state.counters["arcs"] = last.arcs;
    state.counters["lines"] = last.lines;
}
BENCHMARK(BM_ImportKnotlessSpline)
    ->Arg(20000)
    ->Arg(50000)
    ->Arg(200000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// N LINE entities of layer 0 in colours 1 to 7, as CAD programs write them (right-aligned
// group codes, eight decimals, CR LF).
std::string ManyLines(int n) {
    std::string s = "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n";
    bench::Walk w;
    char buf[256];
    for (int i = 0; i < n; ++i) {
        const double x = w.Next(10000) - 5000, y = w.Next(10000) - 5000;
        const int len = std::snprintf(buf, sizeof buf,
                                      "  0\r\nLINE\r\n  8\r\n0\r\n 62\r\n%d\r\n 10\r\n%.8f\r\n"
                                      " 20\r\n%.8f\r\n 11\r\n%.8f\r\n 21\r\n%.8f\r\n",
                                      1 + i % 7, x, y, x + w.Next(100) - 50, y + w.Next(100) - 50);
        s.append(buf, static_cast<std::size_t>(len));
    }
    return s + "  0\r\nENDSEC\r\n  0\r\nEOF\r\n";
}

// What the editing commands need of the main frame: its settings and the program's clipboard.
class CommandFrame : public view::ViewFrame {
  public:
    const view::ViewSettings& Settings() const override { return settings_; }
    void SelectLayerInCombo(int) override {}
    bool IsButtonChecked(int) const override { return false; }
    void SetLineThickness(int) override {}
    int GlyphStrokeCount(int) const override { return 0; }
    const doc::CPathSegment* GetGlyphStroke(int, int) const override { return nullptr; }
    double GlyphAdvance(int) const override { return 0.6; }
    view::EntityClipboard* Clipboard() override { return &clipboard_; }

  private:
    view::ViewSettings settings_;
    view::EntityClipboard clipboard_;
};

// File > Import into a new document: the import, then the drawing passed through the
// clipboard as the command passes it.
int Command(const char* path) {
    using Clock = std::chrono::steady_clock;
    std::string bytes = ReadBytes(path);
    if (bytes.empty()) return 1;
    platform::testing::ScriptedHost host;
    platform::ui::SetCurrentHost(&host);
    bench::NoFiles env;
    doc::CVeltranoDoc d(env);
    CommandFrame frame;
    view::CVeltranoView v;
    v.OwnCommandSet(std::make_unique<edit::CEditCommands>(v));
    v.AttachDocument(&d);
    v.SetFrame(&frame);
    v.Resize({800, 600});
    const auto t0 = Clock::now();
    d.m_nCurrentLayer = 0;
    v.m_layer = 0;
    const importing::ImportReport r = importing::ImportDrawing(std::move(bytes), "dxf", d);
    const auto t1 = Clock::now();
    d.m_nCurrentLayer = 0;
    double phase[4];
    const int ids[4] = {edit::cmd::SelectAll.en, edit::cmd::Cut.en, edit::cmd::Paste.en,
                        edit::cmd::SelectNone.en};
    for (int k = 0; k < 4; ++k) {
        const auto a = Clock::now();
        v.OnCommand(static_cast<platform::res::CommandId>(ids[k]));
        phase[k] = std::chrono::duration<double>(Clock::now() - a).count();
    }
    d.RecalcLayerExtents();
    const auto t2 = Clock::now();
    if (std::getenv("IMPORT_BENCH_PHASES"))
        std::printf("select all %.3f s, cut %.3f s, paste %.3f s, select none %.3f s\n", phase[0],
                    phase[1], phase[2], phase[3]);
    std::printf(
        "%s: imported in %.3f s, cut and pasted in %.3f s; %d lines, %d arcs, %d undo "
        "steps\n",
        path, std::chrono::duration<double>(t1 - t0).count(),
        std::chrono::duration<double>(t2 - t1).count(), d.GetLineCount(), d.GetArcCount(),
        v.UndoStack(0)->GetSize());
    platform::ui::SetCurrentHost(nullptr);
    return r.lines == d.GetLineCount() ? 0 : 1;
}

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
    if (argc >= 3 && std::strcmp(argv[1], "--command") == 0) return Command(argv[2]);
    if (argc >= 4 && std::strcmp(argv[1], "--lines") == 0) {
        std::ofstream f(argv[2], std::ios::binary);
        f << ManyLines(std::atoi(argv[3]));
        return f ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
