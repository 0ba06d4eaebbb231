#pragma once
// The arguments of one drawing of veltrano-cli's draw, from its command line or from a line of
// a drawings file (draw --from FILE): a command line of draw's arguments a line, words split at
// blanks outside quotes, "#" beginning a comment line.
#include <CLI/CLI.hpp>

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cli {

struct DrawArgs {
    std::string catalogue, style;
    std::optional<std::string> L, W, H, board, thickness, layout, gap, dieboard, fold;
    std::vector<std::string> sets, outs;
    bool yes = false;
    std::string where;  // the file and line it came from, for a usage error
    int line = 0;       // the line of the drawings file, counted from 1
};

// The options of one drawing on a command of CLI11; Finish reads those given into args.
class DrawOptions {
  public:
    DrawOptions(CLI::App& command, DrawArgs& args) {
        command.add_option("catalogue", args.catalogue);
        command.add_option("style", args.style);
        Maybe(command, "-L,--L", args.L);
        Maybe(command, "-W,--W", args.W);
        Maybe(command, "-H,--H", args.H);
        // A thickness typed after the board's choice takes the place of the board's own.
        Maybe(command, "--board", args.board);
        Maybe(command, "--thickness", args.thickness);
        Maybe(command, "--layout", args.layout);
        Maybe(command, "--gap", args.gap);
        Maybe(command, "--dieboard", args.dieboard);
        Maybe(command, "--fold", args.fold);
        command.add_option("--set", args.sets);
        command.add_flag("--yes,-y", args.yes);
        command.add_option("--out,-o", args.outs);
    }
    void Finish() {
        for (auto& [option, into] : given_)
            if (option->count() > 0) *into = option->as<std::string>();
    }

  private:
    void Maybe(CLI::App& command, const char* names, std::optional<std::string>& into) {
        CLI::Option* o = command.add_option(names, texts_.emplace_back());
        given_.emplace_back(o, &into);
    }
    std::deque<std::string> texts_;
    std::vector<std::pair<CLI::Option*, std::optional<std::string>*>> given_;
};

// The largest drawings file read: a longer one is refused before it is read.
inline constexpr std::uint64_t kMostDrawingsFileBytes = std::uint64_t{16} << 20;

// The words of a line, split at blanks outside quotes; unclosed tells of a quote left open.
std::vector<std::string> WordsOf(const std::string& line, bool& unclosed);

// The drawings of a file's text (name: for the usage errors, "NAME:LINE: ..."): false with
// the usage error, and the line in badLine, when a line does not parse.
// language: of the usage errors (0 English, 1 Polish).
bool ParseDrawings(std::string_view text, const std::string& name, std::vector<DrawArgs>& all,
                   std::string& error, int* badLine = nullptr, int language = 0);

// The same from the file at a native path ("-": standard input); unreadable is set when it
// cannot be read (missing, no regular file, longer than kMostDrawingsFileBytes).
bool ReadDrawings(const std::string& path, std::vector<DrawArgs>& all, std::string& error,
                  bool& unreadable, int* badLine = nullptr, int language = 0);

// What the argument library found wrong, in the language (0 English, 1 Polish): the options
// and values it names, in the command line's own words.
std::string ParseErrorText(const CLI::ParseError& error, int language);

}  // namespace cli
