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

// A drop-down list's closed box shows its chosen entry only; the toolkit still measures every
// entry of its list at every size request (a thousand entries in each of a dialog's lists took
// it seconds when the dialog was first shown). The dialog gives the box its size: the box is
// made to measure the shown entry alone. No change for a combo with an edit field.
void MeasureShownEntryOnly(wxChoice* combo);

// The toolkit's height of the combo's closed box, which does not depend on its entries (the
// toolkit's own best size measures every entry's width too). 0 when it is not known.
int ClosedComboHeight(wxChoice* combo);

// Whether the combo's list pops up as a scrolled list (1) or a menu (0); -1 when not known.
int PopsUpAsList(wxChoice* combo);

}  // namespace wxhost
