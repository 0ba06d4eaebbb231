#include "CliRun.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace clitest {

namespace {

std::string TempName(const char* what) {
    char name[] = "/tmp/veltrano-cli-test-XXXXXX";
    const int fd = ::mkstemp(name);
    if (fd >= 0) ::close(fd);
    return std::string(name) + what;
}

}  // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    return lines;
}

namespace {

struct Started {
    pid_t child = -1;
    std::string outPath, errPath, inPath;
};

Started Start(const std::vector<std::string>& args, const Env& env, const std::string& cwd,
              const std::string& input) {
    // The environment of the test less the display and the locale, then the run's own.
    std::vector<std::string> vars;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name == "LANG" || name == "LC_ALL" ||
            name == "LC_MESSAGES" || name == "LANGUAGE")
            continue;
        vars.push_back(v);
    }
    for (const auto& [name, value] : env) vars.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv = {VELTRANO_CLI_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> argp;
    for (std::string& a : argv) argp.push_back(a.data());
    argp.push_back(nullptr);

    Started s;
    s.outPath = TempName(".out");
    s.errPath = TempName(".err");
    s.inPath = TempName(".in");
    WriteFile(s.inPath, input);
    s.child = ::fork();
    if (s.child == 0) {
        const int out = ::open(s.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(s.errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = ::open(input.empty() ? "/dev/null" : s.inPath.c_str(), O_RDONLY);
        if (out < 0 || err < 0 || in < 0) ::_exit(126);
        ::dup2(in, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        if (!cwd.empty() && ::chdir(cwd.c_str()) != 0) ::_exit(126);
        ::alarm(60);  // kept across the exec
        ::execve(argp[0], argp.data(), envp.data());
        ::_exit(127);
    }
    return s;
}

Result Finish(const Started& s) {
    Result run;
    int status = 0;
    if (s.child > 0 && ::waitpid(s.child, &status, 0) == s.child)
        run.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(s.outPath);
    run.err = ReadFile(s.errPath);
    for (const std::string& p : {s.outPath, s.errPath, s.inPath}) {
        std::remove(p.c_str());
        std::remove(p.substr(0, p.rfind('.')).c_str());
    }
    return run;
}

}  // namespace

Result RunCli(const std::vector<std::string>& args, const Env& env, const std::string& cwd,
              const std::string& input) {
    return Finish(Start(args, env, cwd, input));
}

std::vector<Result> RunCliAtOnce(const std::vector<std::vector<std::string>>& runs,
                                 const Env& env) {
    std::vector<Started> started;
    for (const auto& args : runs) started.push_back(Start(args, env, {}, {}));
    std::vector<Result> results;
    for (const Started& s : started) results.push_back(Finish(s));
    return results;
}

}  // namespace clitest
