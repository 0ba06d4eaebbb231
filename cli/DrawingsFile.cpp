#include "cli/DrawingsFile.h"

#include <iostream>
#include <iterator>
#include <sstream>

#include "platform/io/TextFile.h"

namespace cli {

// The words of a line of a drawings file, split at blanks outside quotes.
std::vector<std::string> WordsOf(const std::string& line, bool& unclosed) {
    std::vector<std::string> words;
    std::string word;
    bool inWord = false;
    char quote = 0;
    for (char ch : line) {
        if (quote != 0) {
            if (ch == quote)
                quote = 0;
            else
                word += ch;
        } else if (ch == '"' || ch == '\'') {
            quote = ch;
            inWord = true;
        } else if (ch == ' ' || ch == '\t' || ch == '\r') {
            if (inWord) words.push_back(word);
            word.clear();
            inWord = false;
        } else {
            word += ch;
            inWord = true;
        }
    }
    if (inWord) words.push_back(word);
    unclosed = quote != 0;
    return words;
}
bool ParseDrawings(std::string_view text, const std::string& name, std::vector<DrawArgs>& all,
                   std::string& error) {
    std::istringstream in{std::string(text)};
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        bool unclosed = false;
        const std::vector<std::string> words = WordsOf(line, unclosed);
        const std::string where = name + ":" + std::to_string(number);
        if (unclosed) {
            error = where + ": " + line;
            return false;
        }
        if (words.empty() || words.front().rfind('#', 0) == 0) continue;
        DrawArgs a;
        a.where = where;
        CLI::App command("draw");
        command.set_help_flag();
        DrawOptions options(command, a);
        std::vector<std::string> reversed(words.rbegin(), words.rend());
        try {
            command.parse(reversed);
        } catch (const CLI::ParseError& problem) {
            error = where + ": " + problem.what();
            return false;
        }
        options.Finish();
        all.push_back(std::move(a));
    }
    return true;
}

bool ReadDrawings(const std::string& path, std::vector<DrawArgs>& all, std::string& error,
                  bool& unreadable) {
    std::optional<std::string> text;
    if (path == "-") {
        text.emplace(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
    } else {
        try {
            text = platform::io::ReadRegularNativeFile(path, kMostDrawingsFileBytes);
        } catch (const std::exception&) {
            text.reset();
        }
    }
    if (!text) {
        unreadable = true;
        return false;
    }
    return ParseDrawings(*text, path, all, error);
}

}  // namespace cli
