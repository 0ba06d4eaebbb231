#pragma once
#include <string>
#include <vector>

class wxChoice;

namespace wxhost {

// Puts the items into a drop-down list or combo box of the toolkit in one pass over its list
// store. The toolkit's own insertion updates the open list's menu row by row and searches it
// for every row it sets, so that filling a thousand entries took a fifth of a second; here
// each row is inserted with its text. False, with the control unchanged, when its store is
// not of the kind expected (the caller then fills it the toolkit's way).
bool FillComboItems(wxChoice* combo, const std::vector<std::string>& items);

}  // namespace wxhost
