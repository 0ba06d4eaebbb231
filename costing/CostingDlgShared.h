#pragma once
// What the files of the costing dialog share: its template, the texts of the material types
// and run-reserve kinds, and the bounds of the price-list kinds.
#include <algorithm>

#include "platform/res/Resources.h"

namespace costing::detail {

// The costing dialog's template (CostingDlgTemplate.cpp).
const platform::res::DialogTemplate& CostingTemplate();

inline constexpr const char* kMaterialTypes[2][7] = {
    {"corrugated cardboard", "folding cardboard", "coated paper", "chalk paper",
     "self adhesive paper", "self adhesive foil", "PP (polypropylene)"},
    {"tektura falista", "tektura lita", "karton", "kreda", "papier samoprzylepny",
     "folia samoprzylepna", "PP (polipropylen)"}};
inline constexpr const char* kReserveTypes[2][5] = {
    {"Package construction material", "Package liner material", "Laminating the top",
     "Laminating the bottom", "Foliation"},
    {"Materia\xC5\x82 szkieletu opakowania", "Materia\xC5\x82 oklejki opakowania",
     "Kaszerowanie od g\xC3\xB3ry", "Kaszerowanie od spodu", "Foliowanie"}};

inline constexpr int kListCount = 6;
inline int ClampList(int list) {
    return std::clamp(list, 0, kListCount - 1);
}

}  // namespace costing::detail
