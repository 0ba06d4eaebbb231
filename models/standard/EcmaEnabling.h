#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "models/standard/ModelEnabling.h"
#include "models/standard/ModelPictures.h"

// Which fields of the ECMA parameters dialog a style uses, and which picture it shows. The
// dialog applies the results to its controls; these functions only compute them.
namespace models::standard {

inline constexpr int kEcmaModelCount = 94;
// The model list's 94 texts in their order ("A20.20.01.01 AeroplaneTuckEnd" ...), without the
// "ECMA " prefix.
std::span<const char* const> EcmaModelTexts();

// The controls the enabling step governs, with their dialog control ids (EcmaControlId). The
// length edit (1058) is always editable and not governed.
enum class EcmaControl : int {
    W,                    // 1059
    H,                    // 1060
    L2,                   // 1061
    W2,                   // 1062
    H2,                   // 1063
    GF,                   // 1066
    SC,                   // 1067
    SL,                   // 1068
    W1,                   // 1069
    TFH,                  // 1070
    DLCB,                 // 1071
    BEA,                  // 1072
    MFA,                  // 1073
    BottomLLL,            // 1074
    BottomLLW,            // 1075
    BottomLocksL,         // 1076
    BottomLocksW,         // 1077
    CellsAlongL,          // 1078
    CellsAlongW,          // 1079
    O,                    // 1080
    TC,                   // 1081
    SLH,                  // 1082
    LidLLL,               // 1225
    LidLLW,               // 1226
    LidLocksL,            // 1227
    LidLocksW,            // 1228
    DH,                   // 1229
    LidLengthCorrection,  // 1691
    LidWidthCorrection,   // 1692
    ClosingType,          // 1057
    InnerFlapSlot,        // 1715
};
inline constexpr int kEcmaControlCount = 31;
int EcmaControlId(EcmaControl control);

// The alternative captions of the L2, W2 and W1 labels; the dialog maps each to its language
// text member of the same name (TopEdgeLength -> TopEdgeLengthText ...).
enum class EcmaCaption : int {
    TopEdgeLength,
    TopEdgeWidth,
    WallWidth,
    TopperWidth,
    TopperHeight,
    HandleWidth,
    HandleHeight,
    NotchWall,
    TopCupDiameter,
    BottomCupDiameter,
    CornerRadius,
};

// The outcome of the enabling step for one style.
struct EcmaControlStates : ModelControlStates<EcmaControl, kEcmaControlCount, EcmaCaption> {
    EcmaCaption W1Label = EcmaCaption::WallWidth;
};

// The enabling step for a model text (without "ECMA "), compared whole: starts from the
// defaults (W and H editable, lock modes 0, closing kinds 1 and 2, standard captions) and
// applies the style's row; an unknown text keeps the defaults. The closing-type list of
// "A10.01.03.00", "A10.10.03.03 SquareEndLoadFlapSkillet" and "A55.10.01.03
// SquareFlapSkilletSnapLockBase" is enabled by the picture step, not here: apply
// EcmaModelPicture afterwards, as the dialog's picture step does.
EcmaControlStates EcmaControlStatesFor(std::string_view text);

// The picture step: the picture to show (0 = none: an unknown text or a view mode other than
// 0 and 1) and whether this step enables the closing-type list (whatever the view mode).
struct EcmaPicture {
    int Picture = 0;
    bool EnableClosingType = false;
};
EcmaPicture EcmaModelPicture(std::string_view text, int viewMode);

// The data, for coverage checks and the picture tool. The captions are EcmaCaption values, the
// third the W1 label's.
using EcmaEnablingRow = ModelEnablingRow;
std::span<const EcmaEnablingRow> EcmaEnablingRows();  // 94 rows, one per text
std::span<const ModelPictureRow> EcmaPictureRows();   // 94 rows, one per text

}  // namespace models::standard
