#pragma once
// The catalogue dialogs' last check before OK: the model they hold is drawn into a document
// aside and its die checked (doc/DieCheck.h); a size whose die could not be cut as drawn is
// refused with a message saying what is wrong and where.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "doc/DieCheck.h"
#include "models/catalogue/OutlineKinds.h"

namespace doc {
class CVeltranoDoc;
}
namespace platform::ui {
class Window;
}

namespace models::standard {

// The styles whose knives bound their blank otherwise than a knife loop, on purpose, and why
// (the catalogue's table, which the folded box reads too).
using catalogue::OutlineKindOf;
using catalogue::OutlineOfAnotherKind;
using catalogue::OutlinesOfAnotherKind;

// Draws the model of a copy of the document's parameters, after fill has put the dialog's
// values into it, and checks its die. The document itself is not touched.
doc::DieFault CheckDieAside(const doc::CVeltranoDoc& d,
                            const std::function<void(doc::CVeltranoDoc&)>& fill, bool area = true);

// What a refused designer can do: set one of the sizes L, W, H (field 0, 1, 2) to value, up
// (at least) or down (at most), the other sizes as typed. No field: no size nearby draws.
struct SizeAdvice {
    int field = -1;
    double value = 0;
    bool up = true;
    // The value alone draws, not every value past it.
    bool exact = false;
    explicit operator bool() const { return field >= 0; }
};
using Sizes = std::array<double, 3>;
// The nearest value of one of the sizes at which sound says the die is sound, the others as
// given (sound may leave out the area, the slowest step, and the caller confirm the answer): each
// size tried outward both ways at 0.5, 1, 2, 4 ... mm from its own value, as far as twice that
// value (20 mm for a smaller one), never below 1 mm nor past 4 m, the first sound one narrowed
// down to a tenth of a millimetre. Of the sizes found sound at the same step, the one nearest its
// own value is told (L before W before H at a tie), as a range (at least, at most) where the
// five tenths past it draw too (sound sizes may lie in islands), else as the value alone. Each
// value is asked of sound once.
SizeAdvice NearestSoundSize(const Sizes& sizes, const std::function<bool(const Sizes&)>& sound);

// How a catalogue dialog takes a size the search tries, as a designer typing it would:
// type(field, value) puts the value into the text of L, W or H (field 0, 1, 2) and runs that
// edit's focus handlers on the dialog's own values (the window shows nothing of it), so every
// field that follows the size is derived again by the dialog's own rules. passes() tells
// whether the dialog's own checks on OK take the values it holds (no message, no warning);
// keep() copies those values and gives what puts them back.
struct SizeTyping {
    std::function<void(int field, double value)> type;
    std::function<bool()> passes;
    std::function<std::function<void()>()> keep;
};

// What puts the members back as they are now.
template <class... T>
std::function<void()> KeepMembers(T&... members) {
    return [refs = std::tuple<T&...>(members...), kept = std::tuple<T...>(members...)]() mutable {
        refs = kept;
    };
}

// The message that refuses such a size, in the language (0 English, 1 Polish): the fault in a
// few words, and what to change ("Width (W) must be at least 48,5 mm for these sizes.", "...
// must be 71,0 mm ..." for a value alone) or,
// without advice, "Change the sizes."; the kind of fault a message of either language tells
// (None for any other text).
std::string DieFaultMessage(const doc::DieFault& fault, int language,
                            const SizeAdvice& advice = {});
doc::DieFaultKind DieFaultKindOfMessage(std::string_view message);

// What a catalogue dialog asks before it ends with OK: the message refusing the values it
// holds, or empty. The command that opens the dialog sets it.
using DieRefusal = std::function<std::string()>;
// Asks it; a refusal is told in a message box over the dialog under that caption (true).
bool RefusedForItsDie(const platform::ui::Window* dialog, const DieRefusal& refusal,
                      const std::string& caption);

}  // namespace models::standard
