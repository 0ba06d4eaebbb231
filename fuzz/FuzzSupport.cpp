#include "fuzz/FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace fuzz {

namespace {

// Removes the scratch folder when the process ends normally (a crash leaves it behind in the
// script's own temporary folder, which the script removes).
struct Scratch {
    std::string path;
    Scratch() {
        std::string base;
        if (const char* env = std::getenv("VELTRANO_FUZZ_TMP"); env && *env)
            base = env;
        else if (::access("/dev/shm", W_OK) == 0)
            base = "/dev/shm";
        else
            base = std::filesystem::temp_directory_path().string();
        path = base + "/veltrano-fuzz-" + std::to_string(::getpid()) + "/";
        std::filesystem::create_directories(path);
    }
    ~Scratch() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

const std::string& ScratchFolder() {
    static Scratch scratch;
    return scratch.path;
}

std::string ScratchSubfolder(const std::string& name) {
    const std::string folder = ScratchFolder() + name + "/";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string ReadFile(const std::string& nativePath) {
    std::ifstream in(nativePath, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& nativePath, std::string_view bytes) {
    std::ofstream out(nativePath, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) Fail("the scratch file could not be written");
}

void RemoveFile(const std::string& nativePath) {
    std::error_code ec;
    std::filesystem::remove(nativePath, ec);
}

void Fail(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::fflush(stderr);
    std::abort();
}

void CheckSameBytes(const char* what, std::string_view first, std::string_view second) {
    if (first == second) return;
    std::size_t at = 0;
    while (at < first.size() && at < second.size() && first[at] == second[at]) ++at;
    std::fprintf(stderr, "%s: saved forms differ at byte %zu (sizes %zu and %zu)\n", what, at,
                 first.size(), second.size());
    Fail("load, save, load and save again gave another file");
}

}  // namespace fuzz

// The seed mode; every other flag goes to libFuzzer.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    constexpr std::string_view kFlag = "-write_seeds=";
    for (int i = 1; i < *argc; ++i) {
        const std::string_view arg = (*argv)[i];
        if (arg.substr(0, kFlag.size()) != kFlag) continue;
        std::string folder(arg.substr(kFlag.size()));
        if (folder.empty()) folder = ".";
        if (folder.back() != '/') folder += '/';
        std::filesystem::create_directories(folder);
        fuzz::WriteSeeds(folder);
        std::exit(0);
    }
    return 0;
}
