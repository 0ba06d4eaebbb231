#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace models::catalogue {

// The rules of the Boxmaker FEFCO dialog apart from its controls: the box types and flutes it
// lists, the defaults a flute brings, the derived top flap height and bottom overlap, the
// fields each type uses, its pictures, the entry parsers and what OK refuses.

// The 20 box types ("QUORL_FEFCO 0200" ... "QUORL_FEFCO 0453") and the six flutes, in list
// order.
const std::vector<std::string>& BoxmakerTypes();
const std::vector<std::string>& BoxmakerFlutes();

// What choosing a flute sets (the slot width is 8 for every flute); the TFH and O starting
// values of the two derivations.
struct BoxmakerFluteDefaults {
    const char* thicknessText;  // written as it stands, with a decimal point
    float thickness;
    double GF, SC, SE, H2, TFH, O;
};
// The row of a flute compared exactly; null for any other text (none chosen).
const BoxmakerFluteDefaults* BoxmakerFluteDefaultsOf(std::string_view flute);
inline constexpr double kBoxmakerSlotWidth = 8.0;

// The ordinary flap boxes (0200 to 0206 and their halves), whose step crease is the flute's
// setting rather than the flute table's.
bool TakesSettingsStepCrease(std::string_view type);

// TFH: the flute's value (the current one with no flute); L / 20 truncated when that is more,
// and then H / 2 truncated when that is less.
double DefaultTopFlapHeight(std::string_view flute, double L, double H, double current);
// O: the flute's value (the current one with no flute); W / 4 truncated when that is less; then
// W / 10 truncated when that is more and O is above 0.
double DefaultOverlap(std::string_view flute, double W, double current);

// The fields a type uses besides L, H, the thickness and the two lists; W is enabled for all.
struct BoxmakerFields {
    bool W = true, SC = false, O = false, GF = false, TFH = false, H2 = false, SE = false;
    bool lidCorrections = false;
};
BoxmakerFields BoxmakerFieldsOf(std::string_view type);

// Cells along the length: 3 for "QUORL_FEFCO 0208", else 2.
int BoxmakerCellsAlongLength(std::string_view type);

// The picture number of a type in a view (0 flat, 1 folded); 0 for the empty type or another
// view.
int BoxmakerPicture(std::string_view type, int view);

// The lid corrections' reading, platform::text's strict parser: a leading '-' makes the value
// negative; any character after it other than a digit, '.' or ',' makes the whole entry 0;
// otherwise the digits with the last separator as the decimal point. A number beyond a double
// reads as 0.
double ParseSignedNumber(std::string_view text);

// What OK checks, in the order of the checks.
enum class BoxmakerMessage {
    NoBoxType,
    TooSmallSize,
    GlueFlapTooNarrow,
    GlueFlapTooWide,
    TopFlapTooHigh,
    NegativeStepCrease,
    LengthBelowWidth,
    OverlapTooWide,
};
inline bool UnderNoData(BoxmakerMessage m) {
    return m == BoxmakerMessage::NoBoxType;
}
struct BoxmakerEntries {
    std::string type;
    double L = 0, W = 0, H = 0, H2 = 0, GF = 0, TFH = 0, SC = 0, O = 0;
};
// Every failed check, one message each; a check of a field runs only while the type uses it.
std::vector<BoxmakerMessage> CheckBoxmaker(const BoxmakerEntries& e);

}  // namespace models::catalogue
