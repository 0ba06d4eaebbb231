#pragma once
// The styles whose knives bound their blank otherwise than a knife loop, on purpose, and why:
// the die check of the catalogue dialogs and the folded box read their blanks so.
#include <string_view>
#include <vector>

#include "doc/DieCheck.h"

namespace models::catalogue {

struct OutlineOfAnotherKind {
    const char* model;
    doc::OutlineKind kind;
    const char* reason;
};
const std::vector<OutlineOfAnotherKind>& OutlinesOfAnotherKind();
doc::OutlineKind OutlineKindOf(std::string_view model);

}  // namespace models::catalogue
