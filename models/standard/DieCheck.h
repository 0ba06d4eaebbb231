#pragma once
// The catalogue dialogs' last check before OK: the model they hold is drawn into a document
// aside and its die checked (doc/DieCheck.h); a size whose die could not be cut as drawn is
// refused with a message saying what is wrong and where.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "doc/DieCheck.h"

namespace doc {
class CVeltranoDoc;
}
namespace platform::ui {
class Window;
}

namespace models::standard {

// The styles whose knives bound their blank otherwise than a knife loop, on purpose, and why.
struct OutlineOfAnotherKind {
    const char* model;
    doc::OutlineKind kind;
    const char* reason;
};
const std::vector<OutlineOfAnotherKind>& OutlinesOfAnotherKind();
doc::OutlineKind OutlineKindOf(std::string_view model);

// Draws the model of a copy of the document's parameters, after fill has put the dialog's
// values into it, and checks its die. The document itself is not touched.
doc::DieFault CheckDieAside(const doc::CVeltranoDoc& d,
                            const std::function<void(doc::CVeltranoDoc&)>& fill);

// The message that refuses such a size, in the language (0 English, 1 Polish), and the kind of
// fault a message of either language tells (None for any other text).
std::string DieFaultMessage(const doc::DieFault& fault, int language);
doc::DieFaultKind DieFaultKindOfMessage(std::string_view message);

// What a catalogue dialog asks before it ends with OK: the message refusing the values it
// holds, or empty. The command that opens the dialog sets it.
using DieRefusal = std::function<std::string()>;
// Asks it; a refusal is told in a message box over the dialog under that caption (true).
bool RefusedForItsDie(const platform::ui::Window* dialog, const DieRefusal& refusal,
                      const std::string& caption);

}  // namespace models::standard
