// The main of every test program. ctest starts each test case as a process of its own and runs
// many side by side, and several build folders may run their suites at once: every process gets
// a temporary folder of its own (TMPDIR, which std::filesystem::temp_directory_path() and
// mkdtemp callers read) with a home and XDG folders in it, so no two processes ever write the
// same temporary path or settings file, and none writes the user's. The folder goes when the
// process ends; a child the tests start (a death test, a tool) inherits it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

namespace {

constexpr const char* kOwnFolder = "VELTRANO_TEST_TMPDIR";

// The process's own folder under the temporary folder it was given; empty when none could be
// made (the tests then run with the one they were given).
std::string MakeOwnFolder() {
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    std::string pattern = ((ec ? std::filesystem::path("/tmp") : base) /
                           ("veltrano-test-" + std::to_string(::getpid()) + "-XXXXXX"))
                              .string();
    if (!::mkdtemp(pattern.data())) {
        std::perror("veltrano tests: no temporary folder of their own");
        return {};
    }
    return pattern;
}

// GoogleTest has taken its shard of the tests (GTEST_TOTAL_SHARDS, GTEST_SHARD_INDEX; the
// sanitized build's ctest runs a program in shards) before the environments' SetUp: from there
// on the variables go, so that a test program a test starts (with a filter of its own) runs
// its test whole and not a shard of it.
class LeaveTheShardToThisProcess : public testing::Environment {
  public:
    void SetUp() override {
        ::unsetenv("GTEST_TOTAL_SHARDS");
        ::unsetenv("GTEST_SHARD_INDEX");
    }
};

}  // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new LeaveTheShardToThisProcess);
    // A child started by a test keeps its parent's folder.
    const char* inherited = std::getenv(kOwnFolder);
    const char* tmpdir = std::getenv("TMPDIR");
    const bool child = inherited && tmpdir && std::string(inherited) == tmpdir;
    const std::string own = child ? std::string() : MakeOwnFolder();
    if (!own.empty()) {
        ::setenv("TMPDIR", own.c_str(), 1);
        ::setenv(kOwnFolder, own.c_str(), 1);
        for (const auto& [var, name] : {std::pair{"HOME", "home"},
                                        {"XDG_CONFIG_HOME", "config"},
                                        {"XDG_CACHE_HOME", "cache"},
                                        {"XDG_DATA_HOME", "data"}}) {
            const std::string folder = own + "/" + name;
            std::error_code ec;
            std::filesystem::create_directory(folder, ec);
            ::setenv(var, folder.c_str(), 1);
        }
    }
    const int status = RUN_ALL_TESTS();
    if (!own.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(own, ec);
    }
    return status;
}
