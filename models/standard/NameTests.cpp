/*
 * Compares model names with fixed texts, byte by byte. The list forms apply the single tests to
 * each text in turn and stop at the first match, so an empty list gives false.
 */
#include "models/standard/NameTests.h"

namespace models::standard {

bool NameIs(std::string_view name, std::string_view text) {
    return name == text;
}

bool NameBeginsWith(std::string_view name, std::string_view text) {
    // An empty text is found at 0, so every name begins with it.
    return name.find(text) == 0;
}

bool NameContains(std::string_view name, std::string_view text) {
    return name.find(text) != std::string_view::npos;
}

bool NameContainsAfterStart(std::string_view name, std::string_view text) {
    const std::size_t at = name.find(text);
    return at != std::string_view::npos && at > 0;
}

bool NameIsAny(std::string_view name, NameList texts) {
    for (std::string_view t : texts)
        if (NameIs(name, t)) return true;
    return false;
}

bool NameBeginsWithAny(std::string_view name, NameList texts) {
    for (std::string_view t : texts)
        if (NameBeginsWith(name, t)) return true;
    return false;
}

bool NameContainsAny(std::string_view name, NameList texts) {
    for (std::string_view t : texts)
        if (NameContains(name, t)) return true;
    return false;
}

std::string MidFrom(std::string_view name, std::size_t pos) {
    // Without this test substr would throw for a position past the end.
    if (pos >= name.size()) return {};
    return std::string(name.substr(pos));
}

}  // namespace models::standard
