/*
 * Answers which dialog controls a style uses and which picture it shows, by handing the FEFCO
 * tables to the shared lookups and adding the captions that belong to the picture step alone.
 */
#include "models/standard/FefcoEnabling.h"

namespace models::standard {

namespace {

// Indexed by the enumerator's value, so the ids must keep the order of FefcoControl: DH has value
// 11 and gives 1014, ClosingType has 33 and gives 1013.
constexpr int kControlIds[kFefcoControlCount] = {
    1005, 1006, 1007, 1017, 1038, 1039, 1008, 1009, 1010, 1011, 1012, 1014,
    1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029,
    1030, 1031, 1032, 1033, 1034, 1035, 1036, 1037, 1040, 1013, 1016, 1041,
};

}  // namespace

int FefcoControlId(FefcoControl control) {
    return kControlIds[static_cast<int>(control)];
}

FefcoControlStates FefcoControlStatesFor(std::string_view code) {
    using C = FefcoControl;
    return ControlStatesFor(FefcoEnablingRows(), code,
                            {C::L, C::W, C::H, C::OuterL, C::OuterW, C::OuterH},
                            &FefcoControlStates::H2Label);
}

FefcoPicture FefcoModelPicture(std::string_view code, int viewMode) {
    FefcoPicture p;
    p.Picture = PictureOf(FefcoPictureRows(), code, viewMode);
    if (code == "0752") {
        p.L2Label = FefcoCaption::TopCupDiameter;
        p.W2Label = FefcoCaption::BottomCupDiameter;
    } else if (code == "0931" || code == "0931 v2") {
        p.L2Label = FefcoCaption::OuterCellLength;
        p.W2Label = FefcoCaption::OuterCellWidth;
    }
    return p;
}

}  // namespace models::standard
