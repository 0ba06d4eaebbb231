// Saving and loading a document file with up to a million lines and arcs. Throughput shows as
// bytes_per_second and as the MB/s counter; the load's complexity fit must come out linear
// in the number of records (and so in the file size).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"

namespace {

class NoFiles : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return {}; }
    std::string DatabaseFolder() const override { return {}; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};
const NoFiles kEnv;

std::string TempPath(const char* name) {
    return (std::filesystem::temp_directory_path() /
            (std::string("veltrano_bench_") + std::to_string(::getpid()) + "_" + name))
        .string();
}

// Half lines, half arcs, spread over the two sample layers.
std::unique_ptr<doc::CVeltranoDoc> MakeDocument(int records) {
    auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
    for (int i = 0; i < records; ++i) {
        const double x = i % 1000, y = i / 1000;
        if (i % 2 == 0)
            d->AddLineToBottomWithBridges(1 + i % 5, x, y, x + 0.5, y + 0.5, 2.0, 1);
        else
            d->AddArcToLidWithBridges(1, x, y, 0.25, 0, 90 + i % 180, 0.0, 0);
    }
    return d;
}

std::uint64_t Save(doc::CVeltranoDoc& d, const std::string& path) {
    platform::io::File f;
    f.OpenOrThrow(path, platform::io::File::OpenWrite | platform::io::File::OpenCreate);
    platform::io::Archive ar(f, platform::io::Archive::Mode::Store);
    d.Serialize(ar);
    ar.Close();
    const std::uint64_t size = f.GetLength();
    f.Close();
    return size;
}

void Report(benchmark::State& state, std::uint64_t fileSize) {
    const auto bytes = static_cast<std::int64_t>(fileSize) * state.iterations();
    state.SetBytesProcessed(bytes);
    state.counters["MB/s"] =
        benchmark::Counter(static_cast<double>(bytes) / 1e6, benchmark::Counter::kIsRate);
    state.counters["file_MB"] = static_cast<double>(fileSize) / 1e6;
    state.SetComplexityN(state.range(0));
}

void BM_SaveDocument(benchmark::State& state) {
    auto d = MakeDocument(static_cast<int>(state.range(0)));
    const std::string path = TempPath("save.veltra");
    std::uint64_t size = 0;
    for (auto _ : state) size = Save(*d, path);
    Report(state, size);
    std::filesystem::remove(path);
}
BENCHMARK(BM_SaveDocument)
    ->RangeMultiplier(2)
    ->Range(1 << 17, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

void BM_LoadDocument(benchmark::State& state) {
    const std::string path = TempPath("load.veltra");
    std::uint64_t size = 0;
    {
        auto d = MakeDocument(static_cast<int>(state.range(0)));
        size = Save(*d, path);
    }
    for (auto _ : state) {
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        platform::io::File f;
        f.OpenOrThrow(path, platform::io::File::OpenRead);
        platform::io::Archive ar(f, platform::io::Archive::Mode::Load);
        d->Serialize(ar);
        benchmark::DoNotOptimize(d->m_aLayers[0].m_aLines.GetSize());
        state.PauseTiming();
        d.reset();  // freeing a million records is not loading
        state.ResumeTiming();
    }
    Report(state, size);
    std::filesystem::remove(path);
}
BENCHMARK(BM_LoadDocument)
    ->RangeMultiplier(2)
    ->Range(1 << 17, 1 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
