/*
 * Turns a style's text into control states and a picture by handing the ECMA rows to the shared
 * model helpers, and maps each control to its dialog id.
 */
#include "models/standard/EcmaEnabling.h"

namespace models::standard {

namespace {

// Indexed by EcmaControl, so the order must follow the enum: W, value 0, gives 1059 and
// InnerFlapSlot, value 30, gives 1715.
constexpr int kControlIds[kEcmaControlCount] = {
    1059, 1060, 1061, 1062, 1063, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076,
    1077, 1078, 1079, 1080, 1081, 1082, 1225, 1226, 1227, 1228, 1229, 1691, 1692, 1057, 1715,
};

}  // namespace

int EcmaControlId(EcmaControl control) {
    return kControlIds[static_cast<int>(control)];
}

EcmaControlStates EcmaControlStatesFor(std::string_view text) {
    return ControlStatesFor(EcmaEnablingRows(), text, {EcmaControl::W, EcmaControl::H},
                            &EcmaControlStates::W1Label);
}

EcmaPicture EcmaModelPicture(std::string_view text, int viewMode) {
    EcmaPicture p;
    p.Picture = PictureOf(EcmaPictureRows(), text, viewMode);
    p.EnableClosingType = text == "A10.01.03.00" ||
                          text == "A10.10.03.03 SquareEndLoadFlapSkillet" ||
                          text == "A55.10.01.03 SquareFlapSkilletSnapLockBase";
    return p;
}

}  // namespace models::standard
