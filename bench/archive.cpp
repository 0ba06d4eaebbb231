// Archive throughput: storing and loading a document-like mix of values.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/io/Archive.h"
#include "platform/io/Path.h"

namespace {

using platform::io::Archive;
using platform::io::File;

std::string TempFile() {
    // The process number keeps two runs at once from sharing a file; the static makes every call
    // in one run name the same one.
    static const std::string path = (std::filesystem::temp_directory_path() /
                                     ("veltrano-archive-bench-" + std::to_string(::getpid())))
                                        .string();
    return platform::io::FromNativePath(path);
}

// One record: a few numbers and a short Polish text, as a drawing element stores.
void StoreRecords(Archive& ar, int count) {
    // The order and types here, int32, double, float, int32, string, must match the reads in
    // BM_Load, or each later value is read from the wrong place.
    for (int i = 0; i < count; ++i) {
        ar << std::int32_t{i} << 1.5 * i << 0.25f << std::int32_t{1};
        ar.WriteString("Klapa górna, żłobienie");
    }
}

void BM_Store(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    std::int64_t bytes = 0;
    for (auto _ : state) {
        File f;
        f.OpenOrThrow(TempFile(), File::OpenWrite | File::OpenCreate);
        Archive ar(f, Archive::Mode::Store);
        StoreRecords(ar, count);
        // Closed before the length is taken, so that the length covers all the records.
        ar.Close();
        bytes = static_cast<std::int64_t>(f.GetLength());
        f.Close();
    }
    // One file's length stands for every pass, since each stores the same records.
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(BM_Store)->Arg(1000)->Arg(100000);

void BM_Load(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    {
        // Written once, outside the timed loop. Leaving the block destroys the archive and then
        // the file, before the loop opens the same path for reading.
        File f;
        f.OpenOrThrow(TempFile(), File::OpenWrite | File::OpenCreate);
        Archive ar(f, Archive::Mode::Store);
        StoreRecords(ar, count);
        ar.Close();
    }
    std::int64_t bytes = 0;
    for (auto _ : state) {
        File f;
        f.OpenOrThrow(TempFile(), File::OpenRead);
        bytes = static_cast<std::int64_t>(f.GetLength());
        Archive ar(f, Archive::Mode::Load);
        for (int i = 0; i < count; ++i) {
            benchmark::DoNotOptimize(ar.ReadInt32());
            benchmark::DoNotOptimize(ar.ReadDouble());
            benchmark::DoNotOptimize(ar.ReadFloat());
            benchmark::DoNotOptimize(ar.ReadInt32());
            benchmark::DoNotOptimize(ar.ReadString());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // Removed only after the last pass, as each one opens the file again.
    std::filesystem::remove(platform::io::ToNativePath(TempFile()));
}
BENCHMARK(BM_Load)->Arg(1000)->Arg(100000);

}  // namespace
