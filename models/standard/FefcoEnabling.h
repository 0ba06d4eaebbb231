#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "models/standard/ModelEnabling.h"
#include "models/standard/ModelPictures.h"

// Which fields of the FEFCO parameters dialog a style uses, and which picture it shows. The
// dialog applies the results to its controls; these functions only compute them.
namespace models::standard {

// The controls the enabling step governs, with their dialog control ids (FefcoControlId).
enum class FefcoControl : int {
    L,                    // 1005
    W,                    // 1006
    H,                    // 1007
    OuterL,               // 1017
    OuterW,               // 1038
    OuterH,               // 1039
    L2,                   // 1008
    W2,                   // 1009
    H2,                   // 1010
    GF,                   // 1011
    SC,                   // 1012
    DH,                   // 1014
    SW,                   // 1018
    SE,                   // 1019
    TFH,                  // 1020
    DLCB,                 // 1021
    BEA,                  // 1022
    MFA,                  // 1023
    BottomLLL,            // 1024
    BottomLLW,            // 1025
    BottomLocksL,         // 1026
    BottomLocksW,         // 1027
    CellsAlongL,          // 1028
    CellsAlongW,          // 1029
    O,                    // 1030
    TC,                   // 1031
    LidLocksL,            // 1032
    LidLocksW,            // 1033
    LidLLL,               // 1034
    LidLLW,               // 1035
    LidLengthCorrection,  // 1036
    LidWidthCorrection,   // 1037
    LidHeightCorrection,  // 1040
    ClosingType,          // 1013
    FirstWall,            // 1016
    SlotType,             // 1041
};
inline constexpr int kFefcoControlCount = 36;
int FefcoControlId(FefcoControl control);

// The alternative captions of the L2, W2 and H2 labels; the dialog maps each to its language
// text member of the same name (TopEdgeLength -> TopEdgeLengthText ...).
enum class FefcoCaption : int {
    TopEdgeLength,
    TopEdgeWidth,
    LidHeight,
    FrontWallHeight,
    CupDiameter,
    ObliqueWall,
    TopCupDiameter,
    BottomCupDiameter,
    OuterCellLength,
    OuterCellWidth,
};

// The outcome of the enabling step for one style.
struct FefcoControlStates : ModelControlStates<FefcoControl, kFefcoControlCount, FefcoCaption> {
    FefcoCaption H2Label = FefcoCaption::LidHeight;
};

// The enabling step for a style code (without "FEFCO "): starts from the defaults (only L, W,
// H and the three outer dimensions editable, lock modes 0, closing kinds 1 and 2, standard
// captions) and applies the style's row; an unknown code keeps the defaults. The captions
// that the picture step sets ("0752", "0931", "0931 v2") are not part of this result: apply
// FefcoModelPicture afterwards, as the dialog's picture step does.
FefcoControlStates FefcoControlStatesFor(std::string_view code);

// The picture step: the picture to show for a style and view mode (0 = none: an unknown code
// or a view mode other than 0 and 1), and the captions this step sets.
struct FefcoPicture {
    int Picture = 0;
    std::optional<FefcoCaption> L2Label, W2Label;
};
FefcoPicture FefcoModelPicture(std::string_view code, int viewMode);

// The data, for coverage checks and the picture tool. The captions are FefcoCaption values, the
// third the H2 label's.
using FefcoEnablingRow = ModelEnablingRow;
std::span<const FefcoEnablingRow> FefcoEnablingRows();  // 158 rows, one per code
std::span<const ModelPictureRow> FefcoPictureRows();    // 155 rows, one per listed code

// Whether the dialog takes the style's slot clearance from the flute's table when the flute
// changes (the slotted boxes: 0200 to 0209, 0230, 0231, 0320); false for any other code.
bool FefcoSlotClearanceFollowsFlute(std::string_view code);

}  // namespace models::standard
