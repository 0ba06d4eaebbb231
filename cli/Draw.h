#pragma once
// One drawing of a catalogue style through its dialog, as a designer draws it: the style
// chosen in the list, the board and thickness, the lists, the sizes and the other fields typed
// (each field left for the next, so that the dialog's derivations run), OK pressed; the
// dialog's own checks and its die check decide, and its questions get the host's answers.
// Then, when asked, the layout of copies and the dieboard, each through its own dialog.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/Catalogues.h"

namespace view {
class CVeltranoView;
}

namespace cli {

class Program;

// The layers' names as Die cut > Check die tells them, by layer code.
std::array<std::string, 11> LayerNamesOf(const view::CVeltranoView& view);

struct DrawRequest {
    const Catalogue* catalogue = nullptr;
    std::string style;  // as the list names it, in any case
    std::optional<std::string> L, W, H, board, thickness;
    std::vector<std::pair<std::string, std::string>> sets;  // field name, value, in order
    // Copies across and down and the gap between them.
    std::optional<std::pair<unsigned, unsigned>> layout;
    std::optional<std::string> gap;
    // The dieboard with its default preset: "flat" or "rotary".
    std::optional<std::string> dieboard;
};

// A value the dialog's own rules changed as it was left (GF 0 becomes 15): the option that
// gave it, the field, what was typed and what the dialog used.
struct Adjusted {
    std::string option, field, typed, used;
};

// The nearest value of one of the sizes that draws, the others as given, for a refused
// drawing: the field ("L", "W", "H"), the value and whether it is the least ("at least"), the
// most ("at most") or the only one ("exactly") nearby; or two sizes that draw together.
struct Advice {
    std::string field;
    double value = 0;
    std::string bound;
    // Where no one size draws, a second size to set with it (both exactly): its field, or
    // empty.
    std::string field2;
    double value2 = 0;
    // Where a third value is told with them (all three sizes, or the thickness and two sizes):
    // its field, or empty.
    std::string field3;
    double value3 = 0;
};

struct DrawOutcome {
    // A request the dialog cannot take at all (no such style, board, field or choice): the
    // command line is wrong. In the language of the run.
    std::string usageError;
    bool drawn = false;
    std::string style;  // as the list names it
    // What the dialog showed at OK: each field in use (enabled and shown), by name.
    std::vector<std::pair<std::string, std::string>> shown;
    // Why the dialog, the layout or the dieboard did not take the values: its own messages,
    // one after another, and each as it was shown.
    std::string refusal;
    std::vector<std::string> refusals;
    // What else was told on the way (fields the style does not use, the program's notices).
    std::vector<std::string> notes;
    std::vector<Adjusted> adjusted;
    // For a refusal of the catalogue dialog: the nearest size that draws, when one does.
    std::optional<Advice> advice;
};

// Whether a text is a plain decimal number as a designer types one: digits with at most one
// point or comma among or before them, and a minus sign first.
bool IsPlainDecimal(std::string_view text);
// A number as the dialog shows it ("412,00"), or nothing.
std::optional<double> NumberIn(std::string text);

// Draws into the active drawing (File > New made it, or an earlier drawing of the run).
DrawOutcome Draw(Program& program, const DrawRequest& request);

// The place of a style in a catalogue's list: its name in any case, else the first style whose
// code (the name up to its first space) it is; -1 when none.
int StylePlace(const std::vector<std::string>& styles, const std::string& style);

// The style names of a catalogue's list, in its order.
std::vector<std::string> StylesOf(Program& program, const Catalogue& catalogue);

// One field of a style's dialog as it opens with the style chosen.
struct FieldState {
    std::string name, label, kind;  // kind: "number", "text", "list", "check"
    std::string value;
    bool enabled = true;
    int maxChars = 0;                  // 0: any length
    std::vector<std::string> choices;  // of a list
    // Of a number: the least and the most the dialog takes, as far as its own rules say (its
    // field's keystrokes and length; the dialog's checks for the sizes, the other fields as
    // the style starts).
    std::optional<double> minimum, maximum;
    // Of a size: what the dialog's checks ask of it against another number field, as far as
    // they hold it to a straight line of that field: size op times * other + plus, with the
    // fields it does not name as the style starts (where the rule moves the size's minimum or
    // maximum, those are the rule's at the other's value as the style starts).
    struct Rule {
        std::string op;  // ">=" or "<="
        std::string other;
        double times = 1, plus = 0;
    };
    std::vector<Rule> rules;
};
// The fields of a style, or nothing when the style is not in the list; withRules: the sizes'
// rules too (a few dialog checks more for each pair of fields).
std::optional<std::vector<FieldState>> FieldsOf(Program& program, const Catalogue& catalogue,
                                                const std::string& style, bool withRules = false);

}  // namespace cli
