// veltrano-cli from a caller's side: one call of the built program from its start to its exit,
// and 1,000 drawings with their DXF and CF2 files in one draw --from call, against the same
// 1,000 drawn and exported in this process on the scripted host (the FEFCO dialog worked as
// the tests work it, OK with its die check, then the writers File > Export runs). Wall time is
// the benchmark's time; "cpu_s" is the processor time of the program (user and system).
// VELTRANO_CLI_BENCH_PROGRAM names another build of the program, for a figure before a change.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "app/Commands.h"
#include "app/ExportCommands.h"
#include "app/MainFrm.h"
#include "app/VeltranoApp.h"
#include "doc/Document.h"
#include "export/ExportCommand.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/io/AtomicFile.h"
#include "platform/io/Path.h"
#include "platform/testing/FrameDriver.h"
#include "platform/testing/ScriptedHost.h"
#include "view/VeltranoView.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
namespace fd = models::standard::fefcodlg;

constexpr int kDrawings = 1000;

std::string Program() {
    const char* other = std::getenv("VELTRANO_CLI_BENCH_PROGRAM");
    return other != nullptr && *other != '\0' ? other : VELTRANO_CLI_PROGRAM;
}

// A folder of its own, removed with everything in it.
struct Folder {
    std::string path;
    Folder() {
        std::string pattern = (fs::temp_directory_path() / "veltrano-cli-bench-XXXXXX").string();
        path = ::mkdtemp(pattern.data());
    }
    ~Folder() {
        std::error_code e;
        fs::remove_all(path, e);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
};

// A program folder as a user's: the database and fonts the build made, and the settings the
// first start writes.
struct ProgramFolder : Folder {
    ProgramFolder() {
        for (const char* f : {"Database", "Fonts"})
            fs::copy(std::string(VELTRANO_BIN_DIR) + "/" + f, File(f), fs::copy_options::recursive);
    }
};

// The size of the i-th drawing: a FEFCO 0201 on BC board, each of L, W and H over its own range.
struct Box {
    int L, W, H;
};
Box BoxOf(int i) {
    return {300 + i % 200, 200 + (i * 7) % 100, 150 + (i * 13) % 150};
}

struct Run {
    int status = -1;
    double wall = 0, cpu = 0;
};

// The program run to its exit, its output thrown away.
Run Start(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string program = Program();
    argv.push_back(program.data());
    std::vector<std::string> copies = args;
    for (std::string& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        rusage usage{};
        if (::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status))
            run.status = WEXITSTATUS(status);
        run.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                  static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    run.wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    posix_spawn_file_actions_destroy(&files);
    return run;
}

std::vector<std::string> DrawArgs(const ProgramFolder& settings, const Folder& out, int i) {
    const Box b = BoxOf(i);
    const std::string name = out.File(std::to_string(i));
    return {"--settings",
            settings.path,
            "draw",
            "fefco",
            "0201",
            "--L",
            std::to_string(b.L),
            "--W",
            std::to_string(b.W),
            "--H",
            std::to_string(b.H),
            "--board",
            "BC",
            "--out",
            name + ".dxf",
            "--out",
            name + ".cf2"};
}

void Report(benchmark::State& state, double cpu, int runs, int failed) {
    state.counters["cpu_s"] = cpu / runs;
    state.counters["failed"] = failed;
}

// One drawing with its DXF and CF2, from the program's start to its exit.
void BM_OneCall(benchmark::State& state) {
    ProgramFolder settings;
    Folder out;
    Start(DrawArgs(settings, out, 0));  // the first start writes the settings
    double cpu = 0;
    int runs = 0, failed = 0;
    for (auto _ : state) {
        const Run r = Start(DrawArgs(settings, out, 0));
        state.SetIterationTime(r.wall);
        cpu += r.cpu;
        ++runs;
        if (r.status != 0) ++failed;
    }
    Report(state, cpu, runs, failed);
}
BENCHMARK(BM_OneCall)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// The same program printing its help: what its start costs before any drawing.
void BM_StartOnly(benchmark::State& state) {
    double cpu = 0;
    int runs = 0, failed = 0;
    for (auto _ : state) {
        const Run r = Start({"--help"});
        state.SetIterationTime(r.wall);
        cpu += r.cpu;
        ++runs;
        if (r.status != 0) ++failed;
    }
    Report(state, cpu, runs, failed);
}
BENCHMARK(BM_StartOnly)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

// 1,000 drawings with their DXF and CF2 in one draw --from call.
void BM_Batch1000(benchmark::State& state) {
    ProgramFolder settings;
    Folder out;
    Start(DrawArgs(settings, out, 0));
    {
        std::ofstream lines(out.File("drawings.txt"));
        for (int i = 0; i < kDrawings; ++i) {
            const std::vector<std::string> a = DrawArgs(settings, out, i);
            // The words after "draw".
            for (std::size_t w = 3; w < a.size(); ++w) lines << (w > 3 ? " " : "") << a[w];
            lines << "\n";
        }
    }
    double cpu = 0;
    int runs = 0, failed = 0;
    for (auto _ : state) {
        const Run r =
            Start({"--settings", settings.path, "draw", "--from", out.File("drawings.txt")});
        state.SetIterationTime(r.wall);
        cpu += r.cpu;
        ++runs;
        if (r.status != 0) ++failed;
    }
    Report(state, cpu, runs, failed);
}
BENCHMARK(BM_Batch1000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

int PlaceOf(const std::vector<std::string>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i] == name || items[i].rfind(name + " ", 0) == 0) return static_cast<int>(i);
    return -1;
}

// The user types into a field and leaves it for another, so that its rules run.
void Type(platform::testing::DialogDriver& d, int id, int value) {
    d.Focus(id);
    d.SetText(id, std::to_string(value));
    d.Focus(fd::kThickness);
}

// The same 1,000 drawings and files in this process: the program started once in a program
// folder of its own, one drawing window, the FEFCO dialog worked for each drawing and its
// files written by the writers File > Export runs.
void BM_InProcess1000(benchmark::State& state) {
    ProgramFolder settings;
    Folder out;
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    auto app = std::make_unique<veltrano::CVeltranoApp>(
        std::vector<std::string>{"/Embedding"}, platform::io::FromNativePath(settings.path) + "\\");
    if (!app->InitInstance()) {
        state.SkipWithError("the program did not start");
        return;
    }
    platform::testing::FrameDriver driver(*app->Frame());
    driver.Command(veltrano::cmd::FileNew.en);
    double cpu = 0;
    int runs = 0, failed = 0;
    for (auto _ : state) {
        timespec c0{}, c1{};
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c0);
        const auto begin = std::chrono::steady_clock::now();
        for (int i = 0; i < kDrawings; ++i) {
            const Box b = BoxOf(i);
            bool taken = false;
            host.OnceDialog(fd::kTemplateId, [&](platform::testing::DialogDriver& d) {
                d.Select(fd::kModel, PlaceOf(d.Items(fd::kModel), "0201"));
                d.Select(fd::kFlute, PlaceOf(d.Items(fd::kFlute), "BC"));
                Type(d, fd::kL, b.L);
                Type(d, fd::kW, b.W);
                Type(d, fd::kH, b.H);
                d.Click(1);
                taken = d.IsEnded();
                if (!taken) d.Click(2);
            });
            driver.Command(models::standard::modelcmd::Fefco.en);
            auto* v = dynamic_cast<view::CVeltranoView*>(app->Frame()->ActiveView());
            auto* doc = dynamic_cast<doc::CVeltranoDoc*>(app->Frame()->ActiveDocument());
            if (!taken || v == nullptr || doc == nullptr) {
                ++failed;
                continue;
            }
            const exporting::ExportSettings s = veltrano::ExportSettingsOf(*v, app->Frame());
            for (const auto& [format, ext] : {std::pair{exporting::ExportFormat::Dxf, ".dxf"},
                                              std::pair{exporting::ExportFormat::Cf2, ".cf2"}}) {
                const exporting::WriterOutput w = exporting::RunWriter(
                    format, *doc, v->m_layer, s, exporting::DefaultExportName(doc->Title()),
                    exporting::ExportTextsFor(v->m_language));
                platform::io::WriteFileAtomically(
                    platform::io::FromNativePath(out.File(std::to_string(i) + ext)), w.text);
            }
        }
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &c1);
        cpu += static_cast<double>(c1.tv_sec - c0.tv_sec) +
               static_cast<double>(c1.tv_nsec - c0.tv_nsec) / 1e9;
        ++runs;
    }
    Report(state, cpu, runs, failed);
}
BENCHMARK(BM_InProcess1000)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
