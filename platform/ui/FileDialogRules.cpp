#include "platform/ui/FileDialogRules.h"

#include <cctype>

#include "platform/io/FileSystem.h"
#include "platform/io/Path.h"
#include "platform/ui/FrameworkTexts.h"

namespace platform::ui {

namespace {

std::vector<std::string> SplitOn(std::string_view text, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(sep, start);
        if (end == std::string_view::npos) end = text.size();
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::size_t NameStart(std::string_view path) {
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string_view::npos ? 0 : slash + 1;
}

}  // namespace

std::vector<FilterEntry> ParseFilter(std::string_view filter) {
    std::vector<FilterEntry> entries;
    std::vector<std::string> parts = SplitOn(filter, '|');
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty() && parts[i + 1].empty()) break;  // the closing "||"
        entries.push_back({parts[i], parts[i + 1]});
    }
    return entries;
}

std::string NativeWildcard(std::string_view filter) {
    std::vector<FilterEntry> entries = ParseFilter(filter);
    if (entries.empty()) return "All files (*.*)|*";
    std::string out;
    for (const FilterEntry& e : entries) {
        std::vector<std::string> patterns;
        for (const std::string& p : SplitOn(e.pattern, ';')) {
            if (p.empty()) continue;
            // "*.*" means every file here, with or without a dot.
            patterns.push_back(p == "*.*" ? "*" : p);
            std::string up = Upper(p);
            if (up != p) patterns.push_back(up);
        }
        if (!out.empty()) out += '|';
        out += e.name;
        out += '|';
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            if (i) out += ';';
            out += patterns[i];
        }
    }
    return out;
}

std::string FilterExtension(const FilterEntry& entry) {
    std::string first = SplitOn(entry.pattern, ';').front();
    if (first.size() < 3 || first[0] != '*' || first[1] != '.') return {};
    std::string ext = first.substr(2);
    if (ext.find_first_of("*?[]") != std::string::npos) return {};
    return ext;
}

bool HasExtension(std::string_view name) {
    std::size_t dot = name.rfind('.');
    return dot != std::string_view::npos && dot != 0 && dot + 1 < name.size();
}

std::string WithDefaultExtension(const std::string& typed, std::string_view defaultExt,
                                 std::string_view filter, int filterIndex) {
    std::string_view name = std::string_view(typed).substr(NameStart(typed));
    if (defaultExt.empty() || name.empty() || HasExtension(name)) return typed;
    std::string ext;
    std::vector<FilterEntry> entries = ParseFilter(filter);
    if (filterIndex >= 0 && filterIndex < static_cast<int>(entries.size()))
        ext = FilterExtension(entries[filterIndex]);
    if (ext.empty()) ext = std::string(defaultExt);
    std::string out = typed;
    if (out.back() != '.') out += '.';
    return out + ext;
}

std::string WithChosenTypeExtension(const std::string& typed, std::string_view filter,
                                    int filterIndex, int initialIndex) {
    std::vector<FilterEntry> entries = ParseFilter(filter);
    if (filterIndex == initialIndex || filterIndex < 0 ||
        filterIndex >= static_cast<int>(entries.size()))
        return typed;
    const std::string chosen = FilterExtension(entries[static_cast<std::size_t>(filterIndex)]);
    const std::size_t start = NameStart(typed);
    const std::string_view name = std::string_view(typed).substr(start);
    if (chosen.empty() || !HasExtension(name)) return typed;
    const std::size_t dot = typed.rfind('.');
    const std::string ext = Upper(typed.substr(dot + 1));
    const auto holds = [&](const FilterEntry& e) {
        for (const std::string& p : SplitOn(e.pattern, ';'))
            if (p.size() > 2 && p[0] == '*' && p[1] == '.' && Upper(p.substr(2)) == ext)
                return true;
        return false;
    };
    // A name of the chosen type stays as it is; one of another type of the list takes the
    // chosen type's extension; any other extension is the user's own.
    if (holds(entries[static_cast<std::size_t>(filterIndex)])) return typed;
    for (const FilterEntry& e : entries)
        if (holds(e)) return typed.substr(0, dot + 1) + chosen;
    return typed;
}

PathParts SplitChosenPath(std::string_view path) {
    PathParts parts;
    parts.name = std::string(path.substr(NameStart(path)));
    std::size_t dot = parts.name.rfind('.');
    if (dot != std::string::npos) parts.ext = parts.name.substr(dot + 1);
    return parts;
}

std::string FileDialogTitle(const std::string& title, bool open) {
    if (!title.empty()) return title;
    const FrameworkTexts& t = CurrentFrameworkTexts();
    return open ? t.openTitle : t.saveAsTitle;
}

std::string FileNotFoundPrompt(const std::string& name) {
    return name + "\n" + CurrentFrameworkTexts().fileNotFound;
}

std::optional<std::string> NotAFileToOpen(const std::string& nativePath, const std::string& name) {
    using platform::io::ReadProblem;
    const ReadProblem problem =
        platform::io::WhyUnreadable(platform::io::FromNativePath(nativePath));
    switch (problem) {
        case ReadProblem::None:
        case ReadProblem::Denied:  // a file: opening it tells the rest
        case ReadProblem::Other:
            return std::nullopt;
        case ReadProblem::Missing:
            return FileNotFoundPrompt(name);
        default:
            break;
    }
    const bool pl = CurrentFrameworkLanguage() == FrameworkLanguage::Polish;
    std::string why = platform::io::ReadProblemText(problem, pl ? 1 : 0);
    why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
    return name + "\n" + why + (pl ? ".\nWybierz plik." : ".\nChoose a file.");
}

std::string ReplaceFilePrompt(const std::string& name) {
    return name + CurrentFrameworkTexts().replaceFile;
}

}  // namespace platform::ui
