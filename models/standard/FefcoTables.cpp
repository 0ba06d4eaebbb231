/*
 * Keeps the style data as one constant list and hands it out in narrower views. The first call of
 * each of the three row functions copies the columns it needs into a vector of its own, and later
 * calls return a span over that same vector. Because the views are built by walking the same list,
 * index i means the same style in all three; the enabling view alone continues past the list with
 * the codes found only in files. The remaining functions keep no state and answer questions about
 * one code, either by scanning the list or by comparing with codes written in place.
 */
#include "models/standard/FefcoEnabling.h"
#include "models/standard/FefcoModels.h"
#include "models/standard/NameTests.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <vector>

// The FEFCO dialog's row of each style of its model list, in the list's template order: the
// outer-size coefficients, the fields and captions, the pictures and whether the style takes
// the flute's slot clearance, written once a style (FefcoModelTable, FefcoEnablingRows,
// FefcoPictureRows and FefcoSlotClearanceFollowsFlute read them). The rules that a few styles
// share are named with their codes where the dialog applies them (FefcoDlg.cpp,
// FefcoDlgRules.cpp, FefcoValidation.cpp).

namespace models::standard {

namespace {

using C = FefcoControl;
using Caption = FefcoCaption;

// The dialog sets the style's slot clearance from the frame's per-flute table when the flute
// changes (the slotted boxes); the other styles take the dialog's own value of the flute.
constexpr bool kFluteSlotClearance = true;

// One style of the model list: its code, its outer-size coefficients (FefcoModels.h), its flat
// and folded pictures, then on the second line its fields, lock modes, closing kinds and
// captions (FefcoEnablingRow without the code), and last whether it takes kFluteSlotClearance.
struct StyleRow {
    // Codes are compared whole, so "0201" and "0201 2pcs" are separate styles with separate rows.
    // A code must stay unique in the list: FindFefcoModelRow searches from the end while
    // FefcoSlotClearanceFollowsFlute searches from the start, so a duplicate would give the two
    // functions different rows. "0110" must stay first, because FindFefcoModelRow returns row 0
    // for a code it does not find. The pointer refers to a string literal, which lives as long as
    // the program, so the derived rows can copy the pointer alone.
    const char* Code;
    // The position in the array decides the meaning. "0201" starts 1, 1, 2, 2, 4, so an inner 300
    // x 200 x 150 at thickness 3 becomes 306 x 206 x 162. There is no factor for W: styles that
    // count it twice, such as "0207" and "0940", get the second W in ComputeOuterDimensions and
    // must be handled there in both directions. A 0 in the first place ("0872", "0931", "0931 v2")
    // or in the second ("0446") tells ComputeInnerDimensions not to divide by it. A list shorter
    // than 15 still compiles and is filled with zeros.
    double Coef[kFefcoCoefCount];
    // The two numbers have the same type and stand side by side, so swapping them in a row
    // compiles and shows the wrong view. Neither can be worked out from the other: "0110" has 1010
    // and 1009, "0200" has 144 and 322. A number may serve several styles, as folded picture 334
    // does for "0216", "0701", "0701 v2" and "0711", so a picture does not identify a style. No
    // row uses 0, which FefcoPicture keeps for no picture.
    int Flat, Folded;
    // Both masks work against the defaults described at FefcoControlStatesFor, where L, W, H and
    // the three outer dimensions are editable. Enable therefore names only other controls, and
    // Disable names only some of those six: "0350" switches off W and OuterW and switches on GF,
    // SC, SW, H2 and LidLengthCorrection. Sixty-four bits are needed because FefcoControl has 36
    // values; SlotType is 35 and would not fit a 32-bit mask. The order of the names joined by |
    // has no effect.
    std::uint64_t Enable, Disable;
    // Four characters, each 0, 1 or 2, and the place of a character counts: "0426" has "2010"
    // where "0427" has "0210". It is kept as text because a number would lose the leading zeros,
    // and 0210 written as a C++ number would even be read as octal. A new row should also give
    // exactly four characters, as the rows here do.
    const char* LockModes;
    // Four rows, "0418", "0469", "0759" and "0761", give the pair 0 and 2; the others hold -1 in
    // both. Since 0 is a kind that rows really use, it cannot serve as the blank value, so a new
    // row without kinds of its own needs -1 and not 0. The type is spelled signed char because
    // plain char is unsigned on some platforms and would turn -1 into 255.
    signed char ClosingKind1, ClosingKind2;
    // Each holds a FefcoCaption value or -1, which lies outside the enumeration; 0 would mean
    // TopEdgeLength. The rows cast the enumerator by name, since an enum class does not convert by
    // itself, so reordering the enumeration carries the rows along. "0446" stores CupDiameter (4)
    // and "0771" ObliqueWall (5) for L2, while "0801", "0802" and "0803" store FrontWallHeight (3)
    // for H2. "0752", "0931" and "0931 v2" keep -1 here although their L2 and W2 labels change,
    // because FefcoModelPicture supplies those captions.
    signed char L2Label, W2Label, H2Label;
    // Stays the last member so that a row can simply end after H2Label and get false. A member
    // added behind it would force the rows that set the flag to be checked again, and one added
    // before it would shift the flag's position in them.
    bool FluteSlotClearance = false;
};

// clang-format off
const StyleRow kStyles[] = {
    {"0110", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1010, 1009,
     0, Bit(C::H) | Bit(C::OuterH), "0000", -1, -1, -1, -1, -1},
    {"0200", {1, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 144, 322,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0200 2pcs", {1, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 413, 322,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0201", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 145, 323,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0201 2pcs", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 143, 323,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0202", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 521, 522,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0202 2pcs", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 520, 522,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0203", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 365, 366,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0203 2pcs", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 414, 366,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0204", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 147, 324,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0204 2pcs", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 415, 324,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0206", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 669, 668,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0206 2pcs", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 670, 668,
     Bit(C::FirstWall) | Bit(C::SlotType) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0207", {3, 1, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 213, 325,
     Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0208", {3, 1, 4, 4, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 209, 326,
     Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0209", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 700, 701,
     Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0209 2pcs", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 699, 701,
     Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0210", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 210, 327,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH), 0, "1010", -1, -1, -1, -1, -1},
    {"0210 v2", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 278, 328,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH), 0, "0101", -1, -1, -1, -1, -1},
    {"0210 v3", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1164, 1163,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH), 0, "1010", -1, -1, -1, -1, -1},
    {"0211", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 211, 329,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH), 0, "1010", -1, -1, -1, -1, -1},
    {"0212", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 148, 330,
     Bit(C::ClosingType) | Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0010", -1, -1, -1, -1, -1},
    {"0212 v2", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 279, 331,
     Bit(C::ClosingType) | Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0001", -1, -1, -1, -1, -1},
    {"0215", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 149, 332,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::O), 0, "0010", -1, -1, -1, -1, -1},
    {"0215 v2", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 280, 321,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::O), 0, "0001", -1, -1, -1, -1, -1},
    {"0215 v3", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1166, 1165,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::O), 0, "0010", -1, -1, -1, -1, -1},
    {"0216", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 150, 334,
     Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1},
    {"0217", {1, 1, 2, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1}, 698, 697,
     Bit(C::GF) | Bit(C::O) | Bit(C::H2), 0, "0010", -1, -1, -1, -1, -1},
    {"0221", {1, 1, 2, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1114, 1113,
     Bit(C::GF) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1},
    {"0225", {1, 1, 4, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 212, 335,
     Bit(C::FirstWall) | Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0226", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 208, 336,
     Bit(C::FirstWall) | Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"0230", {1, 1, 2, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 704, 705,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0231", {1, 1, 3, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 706, 707,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0300", {1, 1, 4, 7, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 151, 337,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0301", {1, 1, 6, 6, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 152, 337,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0302", {1, 1, 4, 4, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 703, 702,
     Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0303", {1, 1, 7, 4, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 153, 338,
     Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0304 v1", {1, 1, 4, 8, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 154, 339,
     Bit(C::SE) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::MFA) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0304 v2", {1, 1, 6, 6, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 155, 340,
     Bit(C::SE) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::MFA) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0307", {1, 1, 6, 6, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 242, 341,
     Bit(C::SC) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0309", {1, 1, 4, 7, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 157, 342,
     Bit(C::SC) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0310", {1, 1, 4, 6, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 214, 343,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0312", {1, 1, 4, 6, 3, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 215, 367,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0313", {1, 1, 4, 6, 6, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 216, 417,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0314", {1, 1, 8, 4, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 217, 344,
     Bit(C::GF) | Bit(C::SC) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0002", -1, -1, -1, -1, -1},
    {"0320", {1, 1, 4, 4, 4, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 393, 396,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1, kFluteSlotClearance},
    {"0321", {1, 1, 4, 4, 4, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 394, 397,
     Bit(C::GF) | Bit(C::O) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0321 v2", {1, 1, 4, 4, 4, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 401, 400,
     Bit(C::GF) | Bit(C::SW) | Bit(C::O) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0323", {1, 1, 16, 8, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 896, 897,
     Bit(C::TFH) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0330", {1, 1, 8, 8, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 158, 346,
     Bit(C::SC) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "2002", -1, -1, -1, -1, -1},
    {"0331", {1, 1, 8, 8, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 526, 525,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0350", {1, 1, 6, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 206, 347,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::H2) | Bit(C::LidLengthCorrection), Bit(C::W) | Bit(C::OuterW), "0000", -1, -1, -1, -1, -1},
    {"0351", {1, 1, 4, 0, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 207, 348,
     Bit(C::GF) | Bit(C::SC) | Bit(C::H2) | Bit(C::BottomLLL) | Bit(C::LidLengthCorrection), Bit(C::W) | Bit(C::OuterW), "0020", -1, -1, -1, -1, -1},
    {"0401", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 608, 607,
     Bit(C::SC) | Bit(C::TFH), 0, "0000", -1, -1, -1, -1, -1},
    {"0402", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 610, 609,
     Bit(C::SC), 0, "0000", -1, -1, -1, -1, -1},
    {"0403", {1, 1, 0, 2, 2, 0, 0, 0, 0, 2, 0, 4, 0, 0, 0}, 612, 611,
     Bit(C::SC) | Bit(C::TFH), 0, "0000", -1, -1, -1, -1, -1},
    {"0404", {1, 1, 2, 2, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 709, 708,
     Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0406", {1, 1, 4, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 889, 888,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::BEA), 0, "0000", -1, -1, -1, -1, -1},
    {"0409", {1, 1, 6, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 368, 369,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::SW), 0, "1000", -1, -1, -1, -1, -1},
    {"0410", {1, 1, 6, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 370, 372,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::SW), 0, "1000", -1, -1, -1, -1, -1},
    {"0410 v2", {1, 1, 6, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1018, 1017,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::SW), 0, "1000", -1, -1, -1, -1, -1},
    {"0411", {1, 1, 6, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 373, 374,
     Bit(C::SC) | Bit(C::SW), 0, "0000", -1, -1, -1, -1, -1},
    {"0412", {1, 1, 2, 4, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 778, 777,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0413", {1, 1, 2, 5, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 866, 865,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0415", {1, 1, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 486, 485,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0416", {1, 1, 4, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 488, 487,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0418", {1, 1, 8, 5, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1032, 1031,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH), 0, "0220", 0, 2, -1, -1, -1},
    {"0420", {1, 1, 4, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 159, 349,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH), 0, "0010", -1, -1, -1, -1, -1},
    {"0421", {1, 1, 6, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 160, 350,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"0422", {1, 1, 6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 162, 345,
     Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0200", -1, -1, -1, -1, -1},
    {"0423", {1, 1, 2, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 163, 333,
     Bit(C::SC) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, -1, -1, -1},
    {"0425", {1, 1, 6, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 164, 352,
     Bit(C::SC) | Bit(C::BottomLLL) | Bit(C::BottomLocksL) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "2200", -1, -1, -1, -1, -1},
    {"0426", {1, 1, 4, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 165, 353,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2010", -1, -1, -1, -1, -1},
    {"0427", {1, 1, 10, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 166, 354,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"0427 v2", {1, 1, 10, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 867, 354,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"0429", {1, 1, 8, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 167, 355,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"0431", {1, 1, 4, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 503, 502,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::W2), 0, "0000", -1, -1, -1, -1, -1},
    {"0432", {1, 1, 6, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 505, 504,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::W2), 0, "0200", -1, -1, -1, -1, -1},
    {"0433", {1, 1, 8, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 506, 507,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::W2), 0, "0000", -1, -1, -1, -1, -1},
    {"0435", {1, 1, 6, 2, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, 509, 508,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0200", -1, -1, -1, -1, -1},
    {"0436", {1, 1, 4, 4, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1}, 1183, 1182,
     Bit(C::SC) | Bit(C::TFH) | Bit(C::W2), 0, "0200", -1, -1, -1, -1, -1},
    {"0443", {1, 1, 4, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 879, 880,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SW), 0, "0010", -1, -1, -1, -1, -1},
    {"0444", {1, 1, 4, 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 881, 878,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SW), 0, "0010", -1, -1, -1, -1, -1},
    {"0446", {1, 0, 2, 4, 0, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0}, 378, 379,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::H2) | Bit(C::L2) | Bit(C::W2), Bit(C::OuterH), "0000", -1, -1, int(Caption::CupDiameter), -1, -1},
    {"0450", {1, 1, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 381, 380,
     Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0451", {1, 1, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 383, 382,
     Bit(C::SE) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0452", {1, 1, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 482, 481,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0453", {1, 1, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 484, 483,
     Bit(C::SC) | Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0456", {1, 1, 4, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 558, 559,
     Bit(C::SW) | Bit(C::SE), 0, "0000", -1, -1, -1, -1, -1},
    {"0457", {1, 1, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 241, 356,
     Bit(C::SC), 0, "0000", -1, -1, -1, -1, -1},
    {"0458", {1, 1, 2, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 557, 556,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0460", {1, 1, 4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1101, 1100,
     Bit(C::SlotType) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::W2), 0, "0000", -1, -1, -1, -1, -1},
    {"0469", {1, 1, 7, 5, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0}, 1098, 1099,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::H2) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0220", 0, 2, -1, -1, -1},
    {"0470", {1, 1, 7, 3, 3, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0}, 168, 357,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"0471", {1, 1, 9, 3, 3, 0, 0, 0, 0, 0, 0, -2, 0, 0, 0}, 169, 351,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0210", -1, -1, -1, -1, -1},
    {"0501", {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1052, 1053,
     Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"0502", {1, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1054, 1055,
     Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"0503", {1, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1056, 1051,
     Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"0504", {1, 1, 4, 2, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 1046, 1047,
     Bit(C::GF) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0505", {1, 1, 2, 2, 4, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0}, 1048, 1049,
     Bit(C::GF) | Bit(C::LidLengthCorrection) | Bit(C::LidHeightCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0507", {1, 1, 2, 4, 2, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 1050, 1045,
     Bit(C::GF) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0700", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 170, 359,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0700 Display01", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1078, 1079,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0700 Display02", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1080, 1077,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0701", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 171, 334,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, -1, -1, -1},
    {"0701 v2", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1086, 334,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, -1, -1, -1},
    {"0701 bottom+lid", {1, 1, 4, 4, 6, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 399, 398,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "2020", -1, -1, -1, -1, -1},
    {"0703", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 172, 332,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2010", -1, -1, -1, -1, -1},
    {"0703 v2", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 281, 321,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2001", -1, -1, -1, -1, -1},
    {"0703 v3", {1, 1, 2, 2, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 696, 695,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, -1, -1, -1},
    {"0711", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 173, 334,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0712", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 174, 360,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0713", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 161, 332,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"0713 v2", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 282, 321,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0001", -1, -1, -1, -1, -1},
    {"0714", {1, 1, 4, 4, 6, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0}, 392, 395,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::LidLengthCorrection) | Bit(C::LidWidthCorrection), 0, "0000", -1, -1, -1, -1, -1},
    {"0715", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 653, 654,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0715 v2", {1, 1, 2, 2, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 655, 652,
     Bit(C::ClosingType) | Bit(C::GF) | Bit(C::SC) | Bit(C::DH) | Bit(C::TFH) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::MFA), 0, "0010", -1, -1, -1, -1, -1},
    {"0717", {3, 1, 4, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 562, 561,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), Bit(C::W) | Bit(C::OuterW), "0000", -1, -1, -1, -1, -1},
    {"0723", {2, 1, 3, 2, 3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1110, 1109,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), Bit(C::W) | Bit(C::OuterW), "0000", -1, -1, -1, -1, -1},
    {"0752", {1, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 671, 672,
     Bit(C::O) | Bit(C::L2) | Bit(C::W2) | Bit(C::CellsAlongL), Bit(C::OuterW), "2000", -1, -1, -1, -1, -1},
    {"0759", {1, 1, 8, 4, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1173, 1174,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SE) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", 0, 2, -1, -1, -1},
    {"0761", {1, 1, 8, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1176, 1175,
     Bit(C::ClosingType) | Bit(C::SC) | Bit(C::TFH) | Bit(C::SW) | Bit(C::SE) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", 0, 2, -1, -1, -1},
    {"0770", {1, 1, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 490, 489,
     Bit(C::SE) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0771", {1, 1, 2, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 491, 492,
     Bit(C::SE) | Bit(C::L2) | Bit(C::W2) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", -1, -1, int(Caption::ObliqueWall), -1, -1},
    {"0772", {1, 1, 6, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 511, 510,
     Bit(C::SW) | Bit(C::SE) | Bit(C::W2) | Bit(C::BEA), 0, "0200", -1, -1, -1, -1, -1},
    {"0773", {1, 1, 2, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1028, 1027,
     Bit(C::TFH) | Bit(C::SE) | Bit(C::DLCB) | Bit(C::MFA), 0, "0000", -1, -1, -1, -1, -1},
    {"0774", {1, 1, 2, 10, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1030, 1029,
     Bit(C::SE) | Bit(C::W2) | Bit(C::TC) | Bit(C::DLCB) | Bit(C::MFA), 0, "2000", -1, -1, -1, -1, -1},
    {"0801", {1, 1, 2, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1117, 1116,
     Bit(C::GF) | Bit(C::SE) | Bit(C::O) | Bit(C::H2) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA), 0, "0200", -1, -1, -1, -1, int(Caption::FrontWallHeight)},
    {"0802", {1, 1, 2, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1185, 1184,
     Bit(C::SC) | Bit(C::H2) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, -1, -1, int(Caption::FrontWallHeight)},
    {"0803", {1, 1, 6, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1204, 1203,
     Bit(C::SC) | Bit(C::H2) | Bit(C::BottomLLL) | Bit(C::BottomLocksL) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "2200", -1, -1, -1, -1, int(Caption::FrontWallHeight)},
    {"0872", {0, 1, 10, 8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1152, 1151,
     Bit(C::GF) | Bit(C::SC) | Bit(C::CellsAlongL) | Bit(C::CellsAlongW), 0, "0000", -1, -1, -1, -1, -1},
    {"0885", {1, 1, 8, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1119, 1118,
     Bit(C::SC) | Bit(C::BottomLLW) | Bit(C::BottomLocksW), 0, "0200", -1, -1, -1, -1, -1},
    {"0886", {1, 1, 2, 3, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1121, 1120,
     Bit(C::GF) | Bit(C::SC) | Bit(C::SW) | Bit(C::SE) | Bit(C::O) | Bit(C::DLCB) | Bit(C::BEA) | Bit(C::MFA) | Bit(C::BottomLLL) | Bit(C::BottomLocksL), 0, "2000", -1, -1, -1, -1, -1},
    {"0901", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 846, 847,
     0, Bit(C::H) | Bit(C::OuterH), "0000", -1, -1, -1, -1, -1},
    {"0902", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 848, 849,
     0, Bit(C::L) | Bit(C::OuterL), "0000", -1, -1, -1, -1, -1},
    {"0903", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 850, 845,
     0, Bit(C::W) | Bit(C::OuterW), "0000", -1, -1, -1, -1, -1},
    {"0904", {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1034, 1035,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0905", {1, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1038, 1039,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0906", {1, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1042, 1043,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0907", {1, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 711, 712,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0908", {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 715, 716,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0909", {1, 1, 2, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 717, 714,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0910", {1, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 713, 710,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0913", {1, 1, 2, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 806, 807,
     Bit(C::TFH), 0, "0000", -1, -1, -1, -1, -1},
    {"0914", {1, 1, 0, 3, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 808, 805,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0930", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 146, 291,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0931", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 980, 979,
     Bit(C::L2) | Bit(C::W2) | Bit(C::CellsAlongL) | Bit(C::CellsAlongW), Bit(C::OuterH), "0000", -1, -1, -1, -1, -1},
    {"0931 v2", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 956, 955,
     Bit(C::L2) | Bit(C::W2) | Bit(C::TC) | Bit(C::CellsAlongL) | Bit(C::CellsAlongW), Bit(C::OuterH), "0000", -1, -1, -1, -1, -1},
    {"0940", {1, 1, 0, 6, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1148, 1147,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0946", {1, 1, 0, 4, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1150, 1149,
     Bit(C::W2), 0, "0000", -1, -1, -1, -1, -1},
    {"0947", {1, 1, 0, 6, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1202, 1201,
     Bit(C::W2), 0, "0000", -1, -1, -1, -1, -1},
    {"0951", {1, 1, 2, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 940, 939,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0970", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1093, 1092,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0971", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1095, 1094,
     0, 0, "0000", -1, -1, -1, -1, -1},
    {"0972", {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 1097, 1096,
     0, 0, "0000", -1, -1, -1, -1, -1},
};

// The codes that only files carry (the model list does not show them): their fields only.
const FefcoEnablingRow kFileOnlyRows[] = {
    {"0904 v2", Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"0905 v2", Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
    {"0906 v2", Bit(C::GF), 0, "0000", -1, -1, -1, -1, -1},
};
// clang-format on

static_assert(std::size(kStyles) == kFefcoModelCount);

}  // namespace

// Gives the conversions their view of the list: the code and the 15 coefficients, in list order.
// FindFefcoModelRow and IsFefcoModelCode scan it and FefcoComboCodes copies the codes out of it
// before sorting, so the order here is the unsorted one. The static_assert above fixes the length
// at 155, which also means that row 0 exists whenever FindFefcoModelRow needs its fallback.
std::span<const FefcoModelRow> FefcoModelTable() {
    // Built once, on the first call; the language makes other threads wait while that happens. The
    // vector is const afterwards, so its elements never move, and the spans and row references
    // given to callers stay valid while the program runs.
    static const std::vector<FefcoModelRow> rows = [] {
        std::vector<FefcoModelRow> out;
        for (const StyleRow& s : kStyles) {
            // The empty braces set the coefficients to zero for the moment. A built-in array
            // cannot be initialised from another array, so the values follow in a separate copy.
            FefcoModelRow row{s.Code, {}};
            // Copies all 15 places, including the rarely used ones at the end. "0403" needs them:
            // its factors 2 at place 9 and 4 at place 11 make OuterL = L + 2 * TFH + 4 * OT, so L
            // 300, TFH 40 and OT 3 give 392. Source and target are both sized by kFefcoCoefCount,
            // which keeps the copy within bounds if that constant changes.
            std::copy(std::begin(s.Coef), std::end(s.Coef), row.Coef);
            out.push_back(row);
        }
        return out;
    }();
    // The span only borrows the rows and copies nothing. This is sound because the vector is
    // static; a span over a local vector would refer to destroyed rows. FindFefcoModelRow depends
    // on it as well, since it returns a reference to one of these elements after its own span is
    // gone.
    return rows;
}

// Gives the enabling step its view: masks, lock modes, closing kinds and captions, without sizes
// or pictures. It has 155 + 3 = 158 rows, so its length must not be used to index the model or
// picture view. FefcoControlStatesFor passes the whole span to the shared lookup together with the
// code.
std::span<const FefcoEnablingRow> FefcoEnablingRows() {
    static const std::vector<FefcoEnablingRow> rows = [] {
        std::vector<FefcoEnablingRow> out;
        // The values are matched by position, not by name. Enable and Disable share a type, as do
        // the two kinds and the three labels, so exchanging two neighbours here would compile and
        // change the behaviour of the whole list. The order must follow the members of
        // ModelEnablingRow, which is also the order used in kFileOnlyRows.
        for (const StyleRow& s : kStyles)
            out.push_back({s.Code, s.Enable, s.Disable, s.LockModes, s.ClosingKind1, s.ClosingKind2,
                           s.L2Label, s.W2Label, s.H2Label});
        // Added after the loop so that the first 155 indexes still agree with the other two views.
        // These codes exist for enabling only: for "0904 v2" this view has a row that switches on
        // GF, while IsFefcoModelCode returns false, FindFefcoModelRow falls back to the row of
        // "0110", and the picture view has no entry. A code that should appear in the model list
        // belongs in kStyles instead, with its coefficients and pictures.
        out.insert(out.end(), std::begin(kFileOnlyRows), std::end(kFileOnlyRows));
        return out;
    }();
    return rows;
}

// Gives the picture step its view: the code with its two picture numbers. The file-only codes are
// left out, so there are as many rows here as in the model table and FefcoModelPicture finds a
// picture only for codes of the model list. The captions which that function adds for "0752" and
// the "0931" styles are not data of this view.
std::span<const ModelPictureRow> FefcoPictureRows() {
    static const std::vector<ModelPictureRow> rows = [] {
        std::vector<ModelPictureRow> out;
        // The flat picture goes before the folded one. Both are plain numbers, so the compiler
        // would not notice an exchange, and each style would then show its views the wrong way
        // round.
        for (const StyleRow& s : kStyles) out.push_back({s.Code, s.Flat, s.Folded});
        return out;
    }();
    return rows;
}

// Reads the flag straight from the list, without a derived table, and returns at the first row
// with the code. The answer is set row by row and does not follow from the number: "0206" and
// "0209" carry the flag, "0207" and "0208" between them do not, and "0320" carries it while "0321"
// does not. The "2pcs" rows carry it in their own right, so a new variant of a slotted box must
// set it too.
bool FefcoSlotClearanceFollowsFlute(std::string_view code) {
    // The code is a string_view, so == compares the characters and not the addresses of the two
    // strings. The comparison is exact: "0200 2pcs" does not match the row "0200", and the scan
    // goes on to its own row.
    for (const StyleRow& s : kStyles)
        if (code == s.Code) return s.FluteSlotClearance;
    // Reached by an unknown code, an empty one, and the file-only codes, which are not in kStyles.
    // For the dialog, false means taking SC from kFefcoFluteStarts, for example 3 for flute C.
    return false;
}

// The same four styles name W and OuterW in their Disable mask, so the list here and the rows must
// be changed together. The mask alone would not be a sufficient test: "0903" disables W and OuterW
// as well, but its width is the board's thickness and not 0, which FefcoThicknessAsSize reports.
bool FefcoStyleHasNoWidth(std::string_view code) {
    return NameIsAny(code, {"0350", "0351", "0717", "0723"});
}
// These two styles also have a rule in both conversions. Their first coefficient is 3 and the code
// adds a second W, so L 100, W 80 and T 3 give OuterL 300 + 12 = 312 and OuterW 12 + 160 = 172.
// The factor 3 cannot replace this test, because "0717" has it too and has no width at all. A
// further style of this kind must be added here and at both width rules.
bool FefcoStyleHasThreeByTwoCells(std::string_view code) {
    return NameIsAny(code, {"0207", "0208"});
}
// Names each code that the list has from "0300" to "0331"; "0350" and "0351" follow them there but
// are not included. The choice cannot be read from the masks, since none of these rows names TC in
// Enable. The codes have to be written as the list has them: "0304" exists only as "0304 v1" and
// "0304 v2", and "0321 v2" needs its own entry beside "0321". A new tray in this range must be
// entered here as well as in kStyles.
bool FefcoStyleIsThumbCutTray(std::string_view code) {
    return NameIsAny(
        code, {"0300", "0301", "0302", "0303", "0304 v1", "0304 v2", "0307", "0309", "0310", "0312",
               "0313", "0314", "0320", "0321", "0321 v2", "0323", "0330", "0331"});
}
// Each code named here disables the matching inner and outer size in its row, so the user cannot
// edit the value the thickness supplies: H for "0110" and "0901", L for "0902", W for "0903".
// Their thickness coefficients are all 0, so the conversion adds nothing more: with a thickness of
// 3 as H, OuterH is 3 too. A style added here needs the same Disable bits. The codes do not
// overlap, so the order of the tests does not matter.
FefcoThicknessSize FefcoThicknessAsSize(std::string_view code) {
    if (NameIsAny(code, {"0110", "0901"})) return FefcoThicknessSize::H;
    if (code == "0902") return FefcoThicknessSize::L;
    if (code == "0903") return FefcoThicknessSize::W;
    // Outer sizes equal to the inner ones are not enough to get a thickness size: "0930" and
    // "0970" to "0972" have the same coefficients as "0901", yet they end here and keep all three
    // dimensions editable. Unknown codes also end here, including those that FindFefcoModelRow
    // would answer with the row of "0110".
    return FefcoThicknessSize::None;
}

}  // namespace models::standard
