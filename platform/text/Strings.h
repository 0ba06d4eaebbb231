#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::text {

// String helpers over UTF-8 text. Lengths, indexes and cuts count characters (code points),
// never bytes, so a cut never splits a character.

std::size_t CharCount(std::string_view s);

// The first n characters (the whole text when it is shorter).
std::string LeftChars(std::string_view s, std::size_t n);
// count characters from character index first on; first beyond the end gives "".
std::string MidChars(std::string_view s, std::size_t first, std::size_t count = std::string::npos);
// The last n characters.
std::string RightChars(std::string_view s, std::size_t n);
// Cut to at most n characters.
inline std::string CutToChars(std::string_view s, std::size_t n) {
    return LeftChars(s, n);
}
// Pads with blanks on the right up to n characters; a longer text stays as it is.
std::string PadToChars(std::string_view s, std::size_t n);

// Removes trailing blanks, tabs, CRs and LFs.
std::string TrimRightWs(std::string_view s);

// Replaces every occurrence of from, exact case, left to right, without overlaps; the
// replacement text is not searched again. An empty pattern replaces nothing.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

// The folder part of a path: everything up to and including the last backslash (or slash,
// which a Windows path may hold as well); "" when there is none. The one rule of the program
// for the folder a chosen file lies in (export, pictures, settings files).
std::string FolderOf(std::string_view winPath);
// The text before the first '.' (the whole text when there is no dot).
std::string NameBeforeFirstDot(std::string_view name);
// The text after the last '.', in the case it has; "" when there is no dot.
std::string ExtAfterLastDot(std::string_view name);

bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);

// Simple lower-case mapping of one code point (Latin, Greek, Cyrillic); others unchanged.
char32_t FoldCase(char32_t cp);
std::string FoldCase(std::string_view s);

// Case-insensitive order for sorted lists: characters compare by their lower-case form,
// and a Latin letter with a diacritic sorts right after its base letter ("a" < "ą" < "b").
// Returns <0, 0 or >0.
int CompareNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::string_view a, std::string_view b);
// Case-insensitive prefix test: "e" starts both "E" and "EB".
bool StartsWithNoCase(std::string_view s, std::string_view prefix);

}  // namespace platform::text
