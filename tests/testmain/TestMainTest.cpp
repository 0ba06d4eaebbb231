// The test programs' main: a temporary folder of each process's own, gone when it ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Prefix() {
    return "veltrano-test-" + std::to_string(::getpid()) + "-";
}

}  // namespace

TEST(TestMain, EachProcessWritesInATemporaryFolderOfItsOwn) {
    const fs::path own = fs::temp_directory_path();
    EXPECT_EQ(own.filename().string().rfind(Prefix(), 0), 0u) << own;
    EXPECT_TRUE(fs::is_directory(own));
    // A temporary name made the usual way lands in it.
    std::string made = (own / "XXXXXX").string();
    ASSERT_NE(::mkdtemp(made.data()), nullptr);
    EXPECT_EQ(fs::path(made).parent_path(), own);
    // The home and the settings, data and cache folders are in it too.
    for (const char* var : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(var);
        ASSERT_NE(value, nullptr) << var;
        EXPECT_EQ(fs::path(value).parent_path(), own) << var;
        EXPECT_TRUE(fs::is_directory(value)) << var;
    }
}

// Run by the next test in a process of its own: writes where its temporary folder is.
TEST(TestMain, ReportsItsFolder) {
    const char* report = std::getenv("VELTRANO_TEST_MAIN_REPORT");
    if (!report) GTEST_SKIP() << "only in the process the next test starts";
    const fs::path own = fs::temp_directory_path();
    std::ofstream(own / "left-behind") << "x";
    std::ofstream(report) << own.string();
}

TEST(TestMain, AnotherProcessGetsAnotherFolderAndItGoesWithIt) {
    const fs::path own = fs::temp_directory_path();
    const fs::path report = own / "report";
    const std::string cmd = "env -u VELTRANO_TEST_TMPDIR VELTRANO_TEST_MAIN_REPORT='" +
                            report.string() + "' /proc/" + std::to_string(::getpid()) +
                            "/exe --gtest_filter=TestMain.ReportsItsFolder >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(report);
    std::string theirs;
    std::getline(in, theirs);
    ASSERT_FALSE(theirs.empty());
    EXPECT_NE(fs::path(theirs), own);
    EXPECT_EQ(fs::path(theirs).filename().string().rfind("veltrano-test-", 0), 0u) << theirs;
    EXPECT_FALSE(fs::exists(theirs)) << "the other process left its folder behind";
}

// Run by the next test in a process of its own: writes the shard variables its tests see.
TEST(TestMain, ReportsTheShardItSees) {
    const char* report = std::getenv("VELTRANO_TEST_MAIN_SHARD_REPORT");
    if (!report) GTEST_SKIP() << "only in the process the next test starts";
    const char* total = std::getenv("GTEST_TOTAL_SHARDS");
    const char* index = std::getenv("GTEST_SHARD_INDEX");
    std::ofstream(report) << (total ? total : "-") << ' ' << (index ? index : "-");
}

// The sanitized build's ctest runs each program in shards: a shard is its process's own, and a
// test program that one of its tests starts (with a filter of its own) runs whole.
TEST(TestMain, AShardKeepsItsShardToItself) {
    const fs::path report = fs::temp_directory_path() / "shard-report";
    const std::string cmd = "VELTRANO_TEST_MAIN_SHARD_REPORT='" + report.string() +
                            "' GTEST_TOTAL_SHARDS=1 GTEST_SHARD_INDEX=0 /proc/" +
                            std::to_string(::getpid()) +
                            "/exe --gtest_filter=TestMain.ReportsTheShardItSees >/dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(report);
    std::string seen;
    std::getline(in, seen);
    EXPECT_EQ(seen, "- -");
}
