#pragma once
#include <string>
#include <string_view>

namespace wxhost {

// The text a document's tab shows: its caption, or, for a caption longer than a tab has room
// for, its beginning and its end (where the extension and the modified mark are) about an
// ellipsis, so that one long file name does not take the whole tab strip.
std::string TabText(std::string_view caption);

}  // namespace wxhost
