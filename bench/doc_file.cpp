// Saving and loading document files, each figure beside the limit measured in the same run:
// - save through the program's own path (temporary file, flush to disk, atomic replace) beside
//   a plain synchronous write of the same size; the ratio should be at least 0.8;
// - load of a document of about 113 MB beside a plain read of the same file; at least 300 MB/s;
// - a fresh process loading a file of a million lines beside a fresh process reading it;
//   under 0.2 s;
// - the memory a loaded line takes; at most 64 bytes (48 on disk).
// Run as `doc_file_bench --load FILE` or `--read FILE`, it loads or reads one file and exits:
// that is the fresh process. `--make FILE` saves the file of a million lines there, for timing
// those two from outside.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <malloc.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "doc/RecordPool.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"

extern char** environ;

namespace {

class NoFiles : public doc::DocEnvironment {
  public:
    std::string ProgramFolder() const override { return {}; }
    std::string DatabaseFolder() const override { return {}; }
    std::optional<std::string> ReadFile(const std::string&) const override { return std::nullopt; }
};
const NoFiles kEnv;

using Clock = std::chrono::steady_clock;
double Seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

std::string TempPath(const std::string& name) {
    return (std::filesystem::temp_directory_path() /
            ("veltrano_bench_" + std::to_string(::getpid()) + "_" + name))
        .string();
}

// Half lines, half arcs over the two sample layers; lines only when asked.
std::unique_ptr<doc::CVeltranoDoc> MakeDocument(int records, bool linesOnly = false) {
    auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
    for (int i = 0; i < records; ++i) {
        const double x = i % 1000, y = i / 1000;
        if (linesOnly || i % 2 == 0)
            d->AddLineToBottomWithBridges(1 + i % 5, x, y, x + 0.5, y + 0.5, 2.0, 1);
        else
            d->AddArcToLidWithBridges(1, x, y, 0.25, 0, 90 + i % 180, 0.0, 0);
    }
    return d;
}

// About 113 MB on disk.
constexpr int kBigDocument = 2170000;

std::uint64_t FileSize(const std::string& path) {
    return std::filesystem::file_size(path);
}

// The file made once for the whole run.
const std::string& SavedFile(int records, bool linesOnly) {
    static std::string paths[2];
    std::string& path = paths[linesOnly ? 1 : 0];
    if (path.empty()) {
        path = TempPath(linesOnly ? "lines.veltra" : "mixed.veltra");
        MakeDocument(records, linesOnly)->OnSaveDocument(path);
    }
    return path;
}

// A plain read of the whole file in 1 MiB pieces; the byte count.
std::uint64_t PlainRead(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) return 0;
    static std::vector<char> buffer(1 << 20);
    std::uint64_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        if (n <= 0) break;
        total += static_cast<std::uint64_t>(n);
    }
    ::close(fd);
    return total;
}

// A plain synchronous write: the bytes in 1 MiB pieces, then flushed to disk.
void PlainWrite(const std::string& path, std::uint64_t size) {
    static std::vector<char> buffer(1 << 20, 'v');
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    while (size > 0) {
        const std::size_t n = std::min<std::uint64_t>(size, buffer.size());
        if (::write(fd, buffer.data(), n) != static_cast<ssize_t>(n)) break;
        size -= n;
    }
    ::fsync(fd);
    ::close(fd);
}

void BM_SaveDocument(benchmark::State& state) {
    auto d = MakeDocument(kBigDocument);
    const std::string path = TempPath("save.veltra"), plain = TempPath("plain.bin");
    double save = 0, write = 0;
    std::uint64_t size = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        d->OnSaveDocument(path);
        const double s = Seconds(t0);
        size = FileSize(path);
        t0 = Clock::now();
        PlainWrite(plain, size);
        const double w = Seconds(t0);
        save += s;
        write += w;
        state.SetIterationTime(s);
    }
    const double mb = static_cast<double>(size) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["save_MBps"] = mb / save;
    state.counters["plain_write_MBps"] = mb / write;
    state.counters["ratio"] = write / save;
    state.counters["limit_ratio"] = 0.8;
    std::filesystem::remove(path);
    std::filesystem::remove(plain);
}
BENCHMARK(BM_SaveDocument)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_LoadDocument(benchmark::State& state) {
    const std::string& path = SavedFile(kBigDocument, false);
    const std::uint64_t size = FileSize(path);
    double load = 0, read = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        benchmark::DoNotOptimize(PlainRead(path));
        read += Seconds(t0);
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        t0 = Clock::now();
        d->OnOpenDocument(path);
        const double l = Seconds(t0);
        benchmark::DoNotOptimize(d->m_aLayers[0].m_aLines.GetSize());
        load += l;
        state.SetIterationTime(l);
    }
    const double mb = static_cast<double>(size) * static_cast<double>(state.iterations()) / 1e6;
    state.counters["file_MB"] = static_cast<double>(size) / 1e6;
    state.counters["load_MBps"] = mb / load;
    state.counters["plain_read_MBps"] = mb / read;
    state.counters["limit_MBps"] = 300;
}
BENCHMARK(BM_LoadDocument)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

std::string SelfPath() {
    return std::filesystem::read_symlink("/proc/self/exe").string();
}

// Seconds from the start of a child running this program with the arguments to its end.
double RunChild(const std::string& flag, const std::string& path) {
    const std::string self = SelfPath();
    char* argv[] = {const_cast<char*>(self.c_str()), const_cast<char*>(flag.c_str()),
                    const_cast<char*>(path.c_str()), nullptr};
    const auto t0 = Clock::now();
    pid_t pid = 0;
    if (::posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv, environ) != 0) return 0;
    int status = 0;
    ::waitpid(pid, &status, 0);
    return Seconds(t0);
}

void BM_LoadInFreshProcess(benchmark::State& state) {
    const std::string& path = SavedFile(1000000, true);
    double load = 0, read = 0;
    for (auto _ : state) {
        read += RunChild("--read", path);
        const double l = RunChild("--load", path);
        load += l;
        state.SetIterationTime(l);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["lines"] = 1000000;
    state.counters["load_s"] = load / n;
    state.counters["plain_read_s"] = read / n;
    state.counters["limit_s"] = 0.2;
}
BENCHMARK(BM_LoadInFreshProcess)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The heap in use, and the resident pages of the record pools' slabs that hold records.
std::size_t MallocInUse() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}
std::size_t PoolsInUse() {
    return doc::LinePool().BytesInUse() + doc::ArcPool().BytesInUse();
}

// Beside the whole figure: the records' slabs, the rest of the heap (the pointer arrays, 8
// bytes a line), and what the document takes before it holds a line.
void BM_MemoryPerLine(benchmark::State& state) {
    const std::string& path = SavedFile(1000000, true);
    double perLine = 0, records = 0, heap = 0, empty = 0;
    for (auto _ : state) {
        const std::size_t malloc0 = MallocInUse(), pools0 = PoolsInUse();
        auto d = std::make_unique<doc::CVeltranoDoc>(kEnv);
        const std::size_t emptyDocument = MallocInUse() - malloc0;
        d->OnOpenDocument(path);
        const std::size_t mallocUsed = MallocInUse() - malloc0, poolsUsed = PoolsInUse() - pools0;
        const double n = d->m_aLayers[0].m_aLines.GetSize();
        perLine = static_cast<double>(mallocUsed + poolsUsed) / n;
        records = static_cast<double>(poolsUsed) / n;
        heap = static_cast<double>(mallocUsed - emptyDocument) / n;
        empty = static_cast<double>(emptyDocument);
    }
    state.counters["bytes_per_line"] = perLine;
    state.counters["record_slabs_per_line"] = records;
    state.counters["heap_per_line"] = heap;
    state.counters["empty_document_bytes"] = empty;
    state.counters["on_disk"] = 48;
    state.counters["limit"] = 64;
}
BENCHMARK(BM_MemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--make") == 0)
        return MakeDocument(1000000, true)->OnSaveDocument(argv[2]) ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--read") == 0) return PlainRead(argv[2]) > 0 ? 0 : 1;
    if (argc == 3 && std::strcmp(argv[1], "--load") == 0) {
        // As the program opens a file; the process ends without tearing the document down.
        auto* d = new doc::CVeltranoDoc(kEnv);
        const bool ok = d->OnOpenDocument(argv[2]);
        std::fflush(nullptr);
        ::_exit(ok && d->m_aLayers[0].m_aLines.GetSize() > 0 ? 0 : 1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (bool linesOnly : {false, true}) std::filesystem::remove(SavedFile(1, linesOnly));
    return 0;
}
