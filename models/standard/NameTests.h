#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

namespace models::standard {

// The ways the model commands test a model name. Every test is case-sensitive and byte-wise
// on the UTF-8 text.
bool NameIs(std::string_view name, std::string_view text);
// The first occurrence of text is at the start.
bool NameBeginsWith(std::string_view name, std::string_view text);
bool NameContains(std::string_view name, std::string_view text);
// The first occurrence of text lies after the start (an occurrence at 0 makes this false even
// when the text occurs again later).
bool NameContainsAfterStart(std::string_view name, std::string_view text);
// The same tests against a list of texts: true when the name passes for one of them.
using NameList = std::initializer_list<std::string_view>;
bool NameIsAny(std::string_view name, NameList texts);
bool NameBeginsWithAny(std::string_view name, NameList texts);
bool NameContainsAny(std::string_view name, NameList texts);
// The rest of the name from byte position pos on; empty when the name is shorter.
std::string MidFrom(std::string_view name, std::size_t pos);

}  // namespace models::standard
