#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace models::catalogue {

// The rules of the folding-carton sample dialog apart from its controls: the model list, the
// defaults of each model, the values derived from others, the rules that run when a field loses
// the focus (each only when the value differs from the one the field had when it got the
// focus), the fields each model uses and what OK refuses. The dialog reads its controls into
// FoldingEntries before a rule and writes them back after it.

// The entry fields with rules: the sizes, the thickness, parameters A to O, counts B and C.
enum class FoldingField {
    L,
    W,
    H,
    T,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    PH,
    I,
    J,
    K,
    PL,
    M,
    N,
    O,
    CountB,
    CountC,
};
// Parameter 'A' to 'O' as a field.
FoldingField ParamFieldOf(char name);

struct FoldingEntries {
    std::string model;  // the sample as listed, without "FOLDING "
    int lockType = 0;   // position in the lock type list
    float t = 0.5f;
    std::string tText = "0,500";
    double L = 0, W = 0, H = 0;
    std::string LText, WText, HText;
    std::array<double, 15> P{};  // parameters A to O
    std::array<std::string, 15> PText;
    std::array<unsigned, 4> N{};  // element counts A to D
    // The values the fields had when they last got the focus (parameters A to I only).
    float tAtFocus = 0;
    double LAtFocus = 0, WAtFocus = 0, HAtFocus = 0;
    std::array<double, 9> PAtFocus{};
    unsigned countBAtFocus = 0, countCAtFocus = 0;

    double& Par(char name) { return P[static_cast<std::size_t>(name - 'A')]; }
    double Par(char name) const { return P[static_cast<std::size_t>(name - 'A')]; }
    double& Value(FoldingField f);
    std::string& Text(FoldingField f);
    bool operator==(const FoldingEntries&) const = default;
};

// The 74 samples of the list, in its (case-insensitive alphabetical) order.
const std::vector<std::string>& FoldingSampleNames();

// The fields' reading, platform::text's lenient parser: digits, '.' and ',' of the text read
// as a number, the last '.' or ',' its decimal point; 0 for a text without digits, and for a
// number beyond a double. Never negative.
double ParseDecimal(std::string_view text);
// "%.2f" with a decimal comma.
std::string ShowDecimal(double v);

// Choosing a model: the lock type 0 and the model's row of defaults (unless the values are
// kept), every text rewritten from its value (parameter H too), the inner values
// derived, then (unless kept) the rules of the thickness and the height and, for some models,
// of parameter F or A.
void ModelTypeRefresh(FoldingEntries& e, bool keepValues);
// The model's row of defaults alone.
void ApplyModelDefaults(FoldingEntries& e);

// The sizes a sample starts with in the dialog, L, W and H: a box its checks let through and
// its drawing draws whole (0 for a size the sample does not use).
struct FoldingSizes {
    double L = 0, W = 0, H = 0;
};
FoldingSizes StartingSizes(std::string_view model);
// L, W and H take the model's starting sizes as if typed into their fields after the model was
// chosen: shown, and their rules run. A size the model does not use, or has none for (0),
// stays as it is.
void TakeStartingSizes(FoldingEntries& e);

// The derived values.
void RecalcInnerParams(FoldingEntries& e);
void RecalcParamN(FoldingEntries& e);
void RecalcParamI(FoldingEntries& e);
void RecalcCarrierParamA(FoldingEntries& e);
void RecalcTopFromBase(FoldingEntries& e);
void RecalcBaseFromTop(FoldingEntries& e);
void RecalcPillowboxParamC(FoldingEntries& e);

// A field gets the focus: its value is remembered.
void FocusIn(FoldingEntries& e, FoldingField f);
// A field loses the focus: its text is parsed, and when the value moved, its rules run; the
// field and every value a rule changed are shown again.
void FocusOut(FoldingEntries& e, FoldingField f);

// What OK refuses, in the order of the checks; every failure is shown.
enum class FoldingMessage {
    NoModelType,
    LengthBelowWidth,
    TooSmallSize,
    HoleTooLarge,
    DiameterTooSmall,
    DiameterTooLarge,
    GlueFlapTooNarrow,
    GlueFlapTooHigh,
    StraightPartTooHigh,
    HeightBelowWidth,
    PillowboxMaxHeight,
};
std::vector<FoldingMessage> CheckFolding(const FoldingEntries& e);
// The warnings that leave OK accepted (English in both languages), in order.
std::vector<std::string> FoldingWarnings(const FoldingEntries& e);

// The controls the layout governs, in this order: L, W, H, parameters A to O, counts A to D,
// the lock type list.
inline constexpr int kFoldingGoverned = 23;
inline constexpr int kLockTypeControl = 22;
struct FoldingLayout {
    std::array<bool, kFoldingGoverned> enabled{};
    int lockItem1 = 1, lockItem2 = 2;  // 0 no lock, 1 postal lock, 2 thumb cut
    int picture = 0;                   // the model's picture for the view and lock type
    bool known = false;                // the model has a row
};
// The layout of the model, after the lock type's own enabling for Dice_01, Stülp_01 and
// Hamburger_01.
FoldingLayout FoldingLayoutOf(std::string_view model, int lockType, int view);

}  // namespace models::catalogue
