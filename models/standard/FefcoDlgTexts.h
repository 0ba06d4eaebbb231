#pragma once
#include <span>

namespace models::standard {

class CFefcoDlg;

// One text of the FEFCO dialog in both languages, with its entry of the view's text table.
struct FefcoDlgText {
    int slot;
    const char* en;
    const char* pl;
};

// The 68 language texts in the dialog's declaration order: the caption, the 14 alternative
// captions, the two view buttons, the 43 messages, the three closing kinds, the two first
// walls, the two slot types and the Cancel caption.
std::span<const FefcoDlgText> FefcoLanguageTexts();
// The 35 label texts of the statics 1301..1335, in control order.
std::span<const FefcoDlgText> FefcoLabelTexts();

// Fills the dialog's 103 language and label texts in the interface language (0 English,
// 1 Polish); any other value changes nothing.
void ApplyFefcoDlgTexts(CFefcoDlg& dialog, int language);

}  // namespace models::standard
