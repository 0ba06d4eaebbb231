#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Geometry.h"
#include "platform/res/Resources.h"

namespace platform::ui {

// Scroll codes of a scroll-bar notification (the code given to Dialog::UserScrolls).
namespace scrollcode {
inline constexpr int LineUp = 0, LineDown = 1, PageUp = 2, PageDown = 3, ThumbPosition = 4,
                     ThumbTrack = 5, Top = 6, Bottom = 7, EndScroll = 8;
}

// The state of one control of a running dialog. The dialog model owns it; hosts read it to
// draw the native control and report the user's input through the Dialog's User* calls.
// Dialog code changes it through the Dialog's operations so that the host hears of changes.
struct ControlState {
    int id = -1;
    res::ControlKind kind = res::ControlKind::Static;
    std::string text;                // UTF-8; an edit's lines are separated by "\r\n"
    int check = 0;                   // check boxes and radio buttons: 0, 1 or 2 (indeterminate)
    int sel = -1;                    // selected item of a combo or list box, -1 = none
    std::vector<std::string> items;  // combo and list items, in display order
    bool enabled = true;
    bool visible = true;
    bool readOnly = false;
    IRect rect;          // client pixels of the dialog
    unsigned style = 0;  // res::style flags of the template
    int imageId = 0;     // bitmap of a picture static or bitmap button
    int limit = 0;       // maximum characters of an edit, 0 = none
    int selStart = 0;    // selected text of an edit, in characters; selEnd is exclusive
    int selEnd = 0;
    int scrollMin = 0, scrollMax = 0, scrollPos = 0;  // a scroll-bar control starts empty
    bool groupStart = false;  // first control of a group (radio groups, arrow-key groups)

    // The state a template describes: pixels from dialog units, hidden and disabled from
    // the style, items sorted when the control is sorted.
    static ControlState FromTemplate(const res::ControlTemplate& t);

    bool Has(unsigned styleFlag) const { return (style & styleFlag) != 0; }
    bool IsSorted() const;         // a combo or list box that keeps its items sorted
    bool IsEditableCombo() const;  // a combo with an edit part (not a drop-down list)
    bool IsPushButton() const;     // a Button, not a check box or radio
    // Kinds that can hold the keyboard focus; statics, group boxes and pictures cannot.
    bool CanTakeFocusKind() const;
    // Takes the focus now: a focusable kind, visible and enabled.
    bool CanTakeFocus() const { return CanTakeFocusKind() && visible && enabled; }
    int TextLength() const;  // characters (code points) of the text

    // Item operations with the control's own rules. AddItem inserts at the sorted place when
    // the control is sorted, else at the end; returns the index. InsertItem ignores sorting
    // (index < 0 or past the end appends). Both keep the selection on its item.
    int AddItem(std::string item);
    int InsertItem(int index, std::string item);
    // Removes an item; false when the index is out of range. A removed selection becomes -1.
    bool DeleteItem(int index);
    // First item after `after` (wrapping round, -1 = from the start) that begins with the
    // prefix, case-insensitively; -1 when none. An empty prefix matches nothing.
    int FindPrefix(std::string_view prefix, int after = -1) const;
    // First item equal to the text, case-insensitively; -1 when none.
    int FindExact(std::string_view text, int after = -1) const;
};

// The order of sorted combos and list boxes: one case-insensitive comparison on the Unicode
// form (text::CompareNoCase); < 0, 0, > 0.
int CompareItems(std::string_view a, std::string_view b);

}  // namespace platform::ui
