#pragma once
// The catalogue dialogs' last check before OK: the model they hold is drawn into a document
// aside and its die checked (doc/DieCheck.h); a size whose die could not be cut as drawn is
// refused with a message saying what is wrong and where.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "doc/DieCheck.h"
#include "doc/Merge.h"
#include "models/catalogue/OutlineKinds.h"
#include "models/standard/SizeAdvice.h"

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
// values into it, and checks its die. The document itself is not touched. A search among
// sizes, judging only whether each is sound, has the check stop at the first fault it meets
// (judging; doc::CheckDie).
doc::DieFault CheckDieAside(const doc::CVeltranoDoc& d,
                            const std::function<void(doc::CVeltranoDoc&)>& fill, bool area = true,
                            bool judging = false);

// The values of a dialog, kept: what puts them back, and whether the dialog holds them again.
struct Kept {
    std::function<void()> putBack;
    std::function<bool()> same;
    void operator()() const { putBack(); }
};

// How a catalogue dialog takes a size the search tries, as a designer typing it would:
// type(field, value) puts the value into the text of L, W or H (field 0, 1, 2) and runs that
// edit's focus handlers on the dialog's own values (the window shows nothing of it), so every
// field that follows the size is derived again by the dialog's own rules. passes() tells
// whether the dialog's own checks on OK take the values it holds (no message, no warning);
// keep() copies those values and gives what puts them back. fresh() gives what puts back the
// values the dialog held before the first of its sizes was typed since it opened (empty where
// none was typed yet): the sizes typed there again, one after another, are what a designer
// typing them into the dialog afresh gets where the fields' rules follow the order they are
// typed in.
struct SizeTyping {
    std::function<void(int field, double value)> type;
    // Whether the style uses the field (L 0, W 1, H 2): one it does not use is no advice.
    std::function<bool(int field)> used;
    std::function<bool()> passes;
    std::function<Kept()> keep;
    std::function<std::function<void()>()> fresh;
    // The board's thickness the dialog holds, and typing another into its field as the
    // sizes are typed (empty where the dialog has none the designer types).
    std::function<double()> thickness;
    std::function<void(double value)> typeThickness;
    // The thickness the board chosen gives, as choosing it again would set it (NaN where the
    // board gives none).
    std::function<double()> boardThickness;
    // The fields past L, W and H that the designer types and typing the sizes leaves as they
    // are (a cup's two diameters), as the style uses them now: each with its label as the
    // dialog shows it, its value and what types another into it as the sizes are typed. Empty
    // where the dialog has none.
    struct Field {
        std::string label;
        std::function<double()> value;
        std::function<void(double value)> type;
        int id = 0;  // the field's control
    };
    std::function<std::vector<Field>()> others;
};

// What puts the members back as they are now, and tells whether they hold it.
template <class... T>
Kept KeepMembers(T&... members) {
    auto kept = std::make_shared<std::tuple<T...>>(members...);
    std::tuple<T&...> refs(members...);
    return {[refs, kept]() mutable { refs = *kept; }, [refs, kept] { return refs == *kept; }};
}
// The values fields had when they got the focus, kept and put back but not compared: each
// field typed takes its own again.
template <class... T>
Kept KeepFocusValues(T&... members) {
    return {KeepMembers(members...).putBack, [] { return true; }};
}
// Several kept at once, put back in their order.
Kept KeepAll(std::vector<Kept> parts);

// Judges sizes as the designer gets them typed: those that differ from `typed` (the sizes
// the dialog holds, NaN for one not searched) typed into the dialog as it stands, and, where
// the dialog keeps its values from before its first size and typing `typed` afresh there gives
// what it holds, the sizes typed afresh there too, L, W, H in that order. sound() judges each
// of the dialog's values that differ; the sizes are sound where every one is (never where none
// differs from `typed`). The dialog is put back after each.
class TypedSizes {
  public:
    TypedSizes(const SizeTyping& typing, const Sizes& typed);
    ~TypedSizes();
    TypedSizes(const TypedSizes&) = delete;
    TypedSizes& operator=(const TypedSizes&) = delete;
    bool operator()(const Sizes& s, const std::function<bool()>& sound);

  private:
    void TypeAfresh(const Sizes& s);
    // Every die the search draws merges the same symbol files: read once for the search.
    doc::DrawingFilesHeld files_;
    const SizeTyping& typing_;
    Sizes typed_;
    Kept held_;
    std::function<void()> fresh_;
};

// The message that refuses such a size, in the language (0 English, 1 Polish): the fault in a
// few words, and what to change ("Width (W) must be at least 48,5 mm for these sizes.", "...
// must be 71,0 mm ..." for a value alone, "Length (L) must be 389,8 mm and Width (W) 25,0 mm
// ..." for two sizes together, "Length (L) must be 23,8 mm, Width (W) 21,8 mm and Height (H)
// 17,8 mm ..." for three, "Material thickness must be at least 2,60 mm ..." for the board's
// thickness, with one size or two after it where they are moved with it) or,
// without advice, "Change the sizes."; the kind of fault a message of either language tells
// (None for any other text).
// Fields from kOtherField on are the dialog's other fields (SizeTyping::others), named by
// otherLabels in their order.
std::string DieFaultMessage(const doc::DieFault& fault, int language, const SizeAdvice& advice = {},
                            const std::vector<std::string>& otherLabels = {});
doc::DieFaultKind DieFaultKindOfMessage(std::string_view message);

// What a catalogue dialog asks before it ends with OK: the message refusing the values it
// holds, or empty. The command that opens the dialog sets it.
using DieRefusal = std::function<std::string()>;
// Asks it; a refusal is told in a message box over the dialog under that caption (true).
bool RefusedForItsDie(const platform::ui::Window* dialog, const DieRefusal& refusal,
                      const std::string& caption);

}  // namespace models::standard
