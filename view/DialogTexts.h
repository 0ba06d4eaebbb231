#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "view/ViewTexts.h"

namespace view {

// One text that a member dialog of the view receives at every activation, in both languages.
// `count` members of the dialog receive it. A text with a slot is the copy of that slot of the
// view's text table (the table is its source; `en` and `pl` repeat it for the reader).
struct DialogText {
    const char* en = nullptr;
    const char* pl = nullptr;
    int count = 1;
    int slot = -1;
};

// The texts of one dialog class: its caption (when the caption is one of its string members),
// its other texts in the order the class declares their members, and the table slots of the
// messages it shows when it checks its input.
struct DialogTextBundle {
    const char* className;
    int memberCount;     // string members the activation fills
    DialogText caption;  // en == nullptr: the caption is not among them
    std::span<const DialogText> labels;
    std::span<const int> messageSlots;

    bool HasCaption() const { return caption.en != nullptr; }
    // Caption, labels (each as often as it is received) and messages.
    std::size_t TextCount() const;
};

// Every bundle, in the order the view declares its member dialogs.
std::span<const DialogTextBundle> DialogTextBundles();
// The bundle of a dialog class by its name, or null.
const DialogTextBundle* FindDialogTexts(std::string_view className);

// The text of a bundle entry in a language (0 English, 1 Polish): the table's slot for a
// slotted text, otherwise the bundle's own; empty for any other language.
std::string DialogTextIn(const DialogText& text, int language, const ViewTextTable& table);

// The copies one dialog class holds after an activation.
struct DialogStrings {
    const DialogTextBundle* bundle = nullptr;
    std::string caption;
    std::vector<std::string> labels;    // declaration order, repeated texts expanded in place
    std::vector<std::string> messages;  // in the order of the bundle's message slots

    std::size_t MemberCount() const;
    // The message of a table slot the dialog receives; empty when it receives none of that slot.
    const std::string& Message(int slot) const;
};

// The dialog texts of one view: one entry per bundle, all empty until the first Fill.
class DialogTextSet {
  public:
    DialogTextSet();

    // Copies every text in `language` (the language the table was last loaded in; any other
    // value gives empty labels and captions) and every message from the table.
    void Fill(int language, const ViewTextTable& table);
    const DialogStrings* Find(std::string_view className) const;
    std::span<const DialogStrings> All() const { return m_dialogs; }

  private:
    std::vector<DialogStrings> m_dialogs;
};

}  // namespace view
