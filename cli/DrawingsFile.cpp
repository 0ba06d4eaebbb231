#include "cli/DrawingsFile.h"

#include <iostream>
#include <iterator>
#include <sstream>

#include "cli/CliTexts.h"
#include "platform/io/TextFile.h"
#include "platform/text/Format.h"

namespace cli {

std::string ParseErrorText(const CLI::ParseError& error, int language) {
    const CliTexts& t = TextsFor(language);
    const std::string what = error.what();
    // The library's sentence ends with what it names: "...: --colour red", "--L: 1 required
    // TEXT missing", "file is required".
    const std::size_t colon = what.find(": ");
    if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && colon != std::string::npos) {
        // The library was given the words last to first: they are put back in their order.
        bool unclosed = false;
        std::vector<std::string> words = WordsOf(what.substr(colon + 2), unclosed);
        std::string named;
        for (auto w = words.rbegin(); w != words.rend(); ++w)
            named += (named.empty() ? "" : " ") + *w;
        return platform::text::Format(t.unexpectedArguments, named);
    }
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
        std::string name = colon != std::string::npos ? what.substr(0, colon) : what;
        if (const std::size_t to = name.rfind(" to "); to != std::string::npos)
            name = name.substr(to + 4);
        return platform::text::Format(t.needsValue, name);
    }
    if (dynamic_cast<const CLI::RequiredError*>(&error) != nullptr) {
        // The arguments by the names the usage gives them.
        const std::size_t is = what.find(" is required");
        std::string name = is != std::string::npos ? what.substr(0, is) : what;
        const bool polish = language == 1;
        if (name == "A subcommand") name = polish ? "POLECENIE" : "COMMAND";
        if (name == "file") name = polish ? "PLIK" : "FILE";
        if (name == "files") name = polish ? "WEJŚCIE WYJŚCIE" : "IN OUT";
        if (name == "queryfile") name = polish ? "PLIK_ZAPYTAŃ" : "QUERYFILE";
        return platform::text::Format(t.missingArgument, name);
    }
    return platform::text::Format(t.badArguments, what);
}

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
                   std::string& error, int* badLine, int language) {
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
            if (badLine) *badLine = number;
            return false;
        }
        if (words.empty() || words.front().rfind('#', 0) == 0) continue;
        DrawArgs a;
        a.where = where;
        a.line = number;
        CLI::App command("draw");
        command.set_help_flag();
        DrawOptions options(command, a);
        std::vector<std::string> reversed(words.rbegin(), words.rend());
        try {
            command.parse(reversed);
        } catch (const CLI::ParseError& problem) {
            error = where + ": " + ParseErrorText(problem, language);
            if (badLine) *badLine = number;
            return false;
        }
        options.Finish();
        all.push_back(std::move(a));
    }
    return true;
}

bool ReadDrawings(const std::string& path, std::vector<DrawArgs>& all, std::string& error,
                  bool& unreadable, int* badLine, int language) {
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
    return ParseDrawings(*text, path, all, error, badLine, language);
}

}  // namespace cli
