/*
 * Converts box sizes between inner and outer dimensions, and looks up the table row that drives
 * the conversion. Both directions fetch the style's coefficients, work out the general linear
 * formula, then let the few styles with a rule of their own replace or extend the result. They
 * read and write the same FefcoDimensions in place, so a value stored early, such as W or L2, is
 * what the later statements see.
 */
#include "models/standard/FefcoModels.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Format.h"
#include "platform/text/Numbers.h"

namespace models::standard {

namespace {

bool IsCode(std::string_view code, const char* text) {
    return code == std::string_view(text);
}

// Sets a member only to a finite value, so nothing a degenerate input produces reaches an
// edit text or the document.
template <class T>
void SetFinite(T& member, double value) {
    if (std::isfinite(value)) member = static_cast<T>(value);
}

// Counts as the multi-cell formulas use them: signed, so n - 1 and n - 2 never wrap.
int Count(unsigned n) {
    // The limit comes before the cast, so a count of 3000000000 becomes 1000000 instead of a
    // negative int.
    return static_cast<int>(std::min(n, 1000000u));
}

}  // namespace

const FefcoModelRow& FindFefcoModelRow(std::string_view code) {
    const auto rows = FefcoModelTable();
    for (std::size_t i = rows.size() - 1; i > 0; --i)
        if (IsCode(code, rows[i].Code)) return rows[i];
    return rows[0];
}

bool IsFefcoModelCode(std::string_view code) {
    for (const FefcoModelRow& row : FefcoModelTable())
        if (IsCode(code, row.Code)) return true;
    return false;
}

std::vector<std::string> FefcoComboCodes() {
    std::vector<std::string> codes;
    for (const FefcoModelRow& row : FefcoModelTable()) codes.emplace_back(row.Code);
    std::stable_sort(codes.begin(), codes.end());
    return codes;
}

void ComputeOuterDimensions(std::string_view code, FefcoDimensions& d) {
    const double* c = FindFefcoModelRow(code).Coef;
    const float T = d.Thickness;
    const bool cells0872 = code == "0872";
    const bool cells0931 = code == "0931" || code == "0931 v2";
    // "0872" needs at least one cell along each side, "0931" at least two.
    const int nL = Count(d.CellsAlongL), nW = Count(d.CellsAlongW);
    const int nL0872 = std::max(nL, 1), nW0872 = std::max(nW, 1);

    // For "0201" with L 300 and T 3 this gives 300 + 2 * 3 = 306.
    double outerL = d.L * c[0] + T * c[2] + d.LidLengthCorrection * c[6] + d.TFH * c[9] +
                    d.OT * c[11] + d.ThicknessMinusOT * c[12];
    // Replaces the general result: three cells of L 100 at T 3 give 300 + 12 + 18 = 330.
    if (cells0872) outerL = nL0872 * d.L + 2 * (nL0872 - 1) * T + 6 * T;
    if (cells0931) outerL = nL >= 2 ? 2 * d.L2 + (nL - 2) * d.L + (nL - 1) * T : d.OuterL;
    SetFinite(d.OuterL, outerL);

    double outerW = T * c[3] + d.W + d.LidWidthCorrection * c[7];
    if (code == "0207" || code == "0208") outerW = outerW + d.W;
    if (code == "0752") {
        // The largest of the three; on a tie the earlier value stays.
        if (d.L2 > outerW) outerW = d.L2;
        if (d.W2 > outerW) outerW = d.W2;
    }
    if (cells0872) outerW = nW0872 * d.W + 2 * (nW0872 - 1) * T + 6 * T;
    if (cells0931) outerW = nW >= 2 ? 2 * d.W2 + (nW - 2) * d.W + (nW - 1) * T : d.OuterW;
    if (code == "0940") outerW = outerW + d.W;
    if (code == "0946" || code == "0947") outerW = 2 * d.W2 + outerW;
    SetFinite(d.OuterW, outerW);

    const double outerH = d.H * c[1] + T * c[4] + d.H2 * c[5] + d.TFH * c[10] + d.OT * c[13] +
                          d.ThicknessMinusOT * c[14] + d.LidHeightCorrection * c[8];
    SetFinite(d.OuterH, outerH);
}

InnerDimensionsSet ComputeInnerDimensions(std::string_view code, FefcoDimensions& d) {
    const double* c = FindFefcoModelRow(code).Coef;
    const float T = d.Thickness;
    const bool cells0872 = code == "0872";
    const bool cells0931 = code == "0931" || code == "0931 v2";
    const int nL = Count(d.CellsAlongL), nW = Count(d.CellsAlongW);
    const int nL0872 = std::max(nL, 1), nW0872 = std::max(nW, 1);
    InnerDimensionsSet set;

    if (c[0] > 0)
        SetFinite(d.L, (d.OuterL - (T * c[2] + d.LidLengthCorrection * c[6] + d.TFH * c[9] +
                                    d.OT * c[11] + d.ThicknessMinusOT * c[12])) /
                           c[0]);
    if (cells0872) SetFinite(d.L, (d.OuterL - 6 * T - 2 * (nL0872 - 1) * T) / nL0872);
    // The outer size alone cannot tell end cells from inner ones, so all become equal: OuterL 309
    // with four cells at T 3 gives (309 - 9) / 4 = 75 for both L and L2, and the forward formula
    // returns 309.
    if (cells0931 && nL >= 2) {
        SetFinite(d.L, (d.OuterL - (nL - 1) * T) / nL);
        d.L2 = d.L;
    }

    // "0752" has no width back; "0931" with fewer than two cells across keeps its width.
    if (code != "0752" && !(cells0931 && nW < 2))
        SetFinite(d.W, d.OuterW - T * c[3] - d.LidWidthCorrection * c[7]);
    // W still holds both cells here: OuterW 172 at T 3 leaves 172 - 12 = 160, and halving gives
    // 80.
    if (code == "0207" || code == "0208") d.W = d.W / 2;
    if (cells0872) SetFinite(d.W, (d.OuterW - 6 * T - 2 * (nW0872 - 1) * T) / nW0872);
    if (cells0931 && nW >= 2) {
        SetFinite(d.W, (d.OuterW - (nW - 1) * T) / nW);
        d.W2 = d.W;
    }
    if (code == "0940") d.W = d.W / 2;
    // Must follow the general width step, since it takes the two W2 parts off the W just stored
    // there.
    if (code == "0946" || code == "0947") SetFinite(d.W, d.W - 2 * d.W2);

    // "0446" has c1 = 0, as its outer height comes from H2 and OT, so H stays and Height remains
    // false.
    if (c[1] > 0) {
        SetFinite(d.H, (d.OuterH - (T * c[4] + d.LidHeightCorrection * c[8] + d.H2 * c[5] +
                                    d.TFH * c[10] + d.OT * c[13] + d.ThicknessMinusOT * c[14])) /
                           c[1]);
        set.Height = true;
    }
    return set;
}

std::string DimensionText(double value) {
    return platform::text::FormatDecimalComma(value, 2);
}

}  // namespace models::standard
