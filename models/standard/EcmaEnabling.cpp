#include "models/standard/EcmaEnabling.h"

namespace models::standard {

namespace {

constexpr int kControlIds[kEcmaControlCount] = {
    1059, 1060, 1061, 1062, 1063, 1066, 1067, 1068, 1069, 1070, 1071, 1072, 1073, 1074, 1075, 1076,
    1077, 1078, 1079, 1080, 1081, 1082, 1225, 1226, 1227, 1228, 1229, 1691, 1692, 1057, 1715,
};

int LockDigit(const char* modes, int i) {
    return modes[i] - '0';
}

}  // namespace

int EcmaControlId(EcmaControl control) {
    return kControlIds[static_cast<int>(control)];
}

EcmaControlStates EcmaControlStatesFor(std::string_view text) {
    EcmaControlStates s;  // everything disabled, modes 0, kinds 1 and 2, standard captions
    s.Enabled[static_cast<int>(EcmaControl::W)] = true;
    s.Enabled[static_cast<int>(EcmaControl::H)] = true;

    for (const EcmaEnablingRow& row : EcmaEnablingRows()) {
        if (text != std::string_view(row.Code)) continue;
        for (int i = 0; i < kEcmaControlCount; ++i) {
            const std::uint64_t bit = std::uint64_t{1} << i;
            if (row.Enable & bit) s.Enabled[i] = true;
            if (row.Disable & bit) s.Enabled[i] = false;
        }
        s.BottomLockModeL = LockDigit(row.LockModes, 0);
        s.BottomLockModeW = LockDigit(row.LockModes, 1);
        s.LidLockModeL = LockDigit(row.LockModes, 2);
        s.LidLockModeW = LockDigit(row.LockModes, 3);
        if (row.ClosingKind1 >= 0) s.ClosingKind1 = row.ClosingKind1;
        if (row.ClosingKind2 >= 0) s.ClosingKind2 = row.ClosingKind2;
        if (row.L2Label >= 0) s.L2Label = static_cast<EcmaCaption>(row.L2Label);
        if (row.W2Label >= 0) s.W2Label = static_cast<EcmaCaption>(row.W2Label);
        if (row.W1Label >= 0) s.W1Label = static_cast<EcmaCaption>(row.W1Label);
        break;
    }
    return s;
}

EcmaPicture EcmaModelPicture(std::string_view text, int viewMode) {
    EcmaPicture p;
    for (const ModelPictureRow& row : EcmaPictureRows()) {
        if (text != std::string_view(row.Code)) continue;
        p.Picture = PictureForViewMode(row, viewMode);
        break;
    }
    p.EnableClosingType = text == "A10.01.03.00" ||
                          text == "A10.10.03.03 SquareEndLoadFlapSkillet" ||
                          text == "A55.10.01.03 SquareFlapSkilletSnapLockBase";
    return p;
}

}  // namespace models::standard
