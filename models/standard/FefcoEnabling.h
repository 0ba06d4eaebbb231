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

// The values a flute change gives the slots and the lid, by flute (the dialog's flute order F,
// E, B, C, EB, BC): slot extension, slot clearance (the styles that do not follow the frame's
// table), slot width, and the lid height where it is 0.
struct FefcoFluteStart {
    std::string_view Flute;
    double SE, SC, SW, H2;
};
inline constexpr std::array<FefcoFluteStart, 6> kFefcoFluteStarts = {{{"F", 0, 0.5, 3, 20},
                                                                      {"E", 0, 1, 4, 25},
                                                                      {"B", 1, 2, 6, 30},
                                                                      {"C", 2, 3, 6, 40},
                                                                      {"EB", 3, 4, 6, 50},
                                                                      {"BC", 4, 5, 8, 60}}};
// The styles the dialog draws with no width (W set to 0 on choosing one: 0350, 0351, 0717,
// 0723), those of three cells by the length and two by the width (0207, 0208), and the lidded
// trays whose thumb cut the dialog offers (0300 to 0331); false for any other code.
bool FefcoStyleHasNoWidth(std::string_view code);
bool FefcoStyleHasThreeByTwoCells(std::string_view code);
bool FefcoStyleIsThumbCutTray(std::string_view code);
// The size the dialog gives the board's thickness: H for 0110 and 0901, L for 0902, W for
// 0903, none for any other code.
enum class FefcoThicknessSize { None, L, W, H };
FefcoThicknessSize FefcoThicknessAsSize(std::string_view code);

}  // namespace models::standard
