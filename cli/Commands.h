#pragma once
// veltrano-cli's commands: draw, list, check, convert, batch and help, on the program started
// headless. The exit status: 0 done, 2 a usage error, 3 refused (by a dialog, the die check or
// a writer with nothing to write, or a die that is not sound), 4 a file that cannot be read or
// written.
#include <iosfwd>
#include <string>
#include <utility>
#include <vector>

namespace cli {

inline constexpr int kExitDone = 0, kExitUsage = 2, kExitRefused = 3, kExitFile = 4;

// The whole command line after the program's name; what it prints goes to out and err. The
// language is --lang, else the user's locale (LC_ALL, LC_MESSAGES, LANG).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// The options the command line's parser takes, command by command ("" for those before the
// command), each by every name it answers to ("-L", "--L"); positional arguments left out.
std::vector<std::pair<std::string, std::vector<std::string>>> ParserOptions();

}  // namespace cli
