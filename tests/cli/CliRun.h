#pragma once
// Runs the built veltrano-cli as a caller does: a process of its own, its standard output and
// error and its exit status taken. Every run has no display at all (DISPLAY and
// WAYLAND_DISPLAY unset) and no locale, unless the run names them.
#include <string>
#include <utility>
#include <vector>

namespace clitest {

struct Result {
    int code = -1;
    std::string out, err;
};

using Env = std::vector<std::pair<std::string, std::string>>;

// The program's arguments; env sets variables for the run; the working folder is cwd (the
// test's own when empty); input is its standard input (else none). A run that has not ended
// after a minute is killed (code 128 + SIGALRM): a call that waits for ever fails its test.
Result RunCli(const std::vector<std::string>& args, const Env& env = {},
              const std::string& cwd = {}, const std::string& input = {});

// Several runs at once, each as RunCli runs it; their results in the order of the runs.
std::vector<Result> RunCliAtOnce(const std::vector<std::vector<std::string>>& runs,
                                 const Env& env = {});

// The lines of a text.
std::vector<std::string> LinesOf(const std::string& text);
std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace clitest
