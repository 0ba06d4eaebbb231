// The entry fields of the folding-carton sample dialog and the way their numbers are read
// and shown.
#include "models/catalogue/FoldingSampleRules.h"

#include <algorithm>
#include <cstdio>

#include "platform/text/Numbers.h"

namespace models::catalogue {

FoldingField ParamFieldOf(char name) {
    return static_cast<FoldingField>(static_cast<int>(FoldingField::A) + (name - 'A'));
}

double& FoldingEntries::Value(FoldingField f) {
    switch (f) {
        case FoldingField::L:
            return L;
        case FoldingField::W:
            return W;
        case FoldingField::H:
            return H;
        default:
            break;
    }
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    return P[static_cast<std::size_t>(std::clamp(i, 0, 14))];
}

std::string& FoldingEntries::Text(FoldingField f) {
    switch (f) {
        case FoldingField::L:
            return LText;
        case FoldingField::W:
            return WText;
        case FoldingField::H:
            return HText;
        case FoldingField::T:
            return tText;
        default:
            break;
    }
    const int i = static_cast<int>(f) - static_cast<int>(FoldingField::A);
    return PText[static_cast<std::size_t>(std::clamp(i, 0, 14))];
}

double ParseDecimal(std::string_view text) {
    return platform::text::ParseLenientNumber(text).value_or(0.0);
}

std::string ShowDecimal(double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", v);
    std::string s(buffer);
    std::replace(s.begin(), s.end(), '.', ',');
    return s;
}

}  // namespace models::catalogue
