#pragma once
#include <string>
#include <vector>

class wxChoice;
class wxWindow;

namespace wxhost {

// The list stores one dialog's drop-down lists show, kept so that lists of the same entries
// share one: a dialog often offers one price list in several lists side by side, and the
// toolkit's insertion of a thousand rows cost more than the making of the list that shows
// them. Each list keeps its own selection. A kept store is never changed: a list given other
// entries gets another store, and a store no list shows any more is let go.
class ComboStores {
  public:
    ComboStores() = default;
    ComboStores(const ComboStores&) = delete;
    ComboStores& operator=(const ComboStores&) = delete;
    ~ComboStores();

    // The kept store of exactly these entries (null: none).
    void* Find(const std::vector<std::string>& items);
    bool Holds(const void* store) const;
    void Keep(const std::vector<std::string>& items, void* store);

  private:
    struct Kept {
        std::vector<std::string> items;
        void* store;
    };
    std::vector<Kept> kept_;
};

// Puts the items into a drop-down list or combo box of the toolkit in one pass over a list
// store. The toolkit's own insertion updates the open list's menu row by row and searches it
// for every row it sets, so that filling a thousand entries took a fifth of a second; here
// each row is inserted with its text, into a store the combo is given once it is filled (with
// `shared`, a drop-down list takes the kept store of the same entries where there is one).
// False, with the control unchanged, when its store is not of the kind expected (the caller
// then fills it the toolkit's way).
bool FillComboItems(wxChoice* combo, const std::vector<std::string>& items,
                    ComboStores* shared = nullptr);

// A drop-down list's closed box shows its chosen entry only; the toolkit still measures every
// entry of its list at every size request (a thousand entries in each of a dialog's lists took
// it seconds when the dialog was first shown). The dialog gives the box its size: the box is
// made to measure the shown entry alone. No change for a combo with an edit field.
void MeasureShownEntryOnly(wxChoice* combo);

// A dialog's drop-down list or combo box drawn with the little padding the original platform's
// closed box has, so that it fits the row its template gives it (the toolkit's own theme makes
// it taller than a dialog row, more so in a dialog drawn smaller).
void CompactClosedBox(wxWindow* combo);

// A button that shows a picture drawn without the theme's padding and smallest size, so that
// the picture has the button's whole inside: the theme's padding keeps its size in a dialog
// drawn smaller, and the toolkit shows no picture in a button narrower than that padding
// leaves room for.
void CompactPictureButton(wxWindow* button);

// Whether the combo's list pops up as a scrolled list (1) or a menu (0); -1 when not known.
int PopsUpAsList(wxChoice* combo);

// The list store the combo shows (null: none).
void* NativeStore(wxChoice* combo);

// The font of the rows of the combo's scrolled list, as the toolkit describes it ("Liberation
// Sans 8"); empty when it pops up no scrolled list.
std::string PopupListFont(wxChoice* combo);

}  // namespace wxhost
