#pragma once
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace models::standard {

// The FEFCO model table: one row per style of the FEFCO dialog's model list. The 15
// coefficients say how the outer dimensions follow from the inner ones:
//   OuterL = L*c0 + T*c2 + LidLengthCorrection*c6 + TFH*c9 + OT*c11 + ThicknessMinusOT*c12
//   OuterW = W + T*c3 + LidWidthCorrection*c7
//   OuterH = H*c1 + T*c4 + H2*c5 + TFH*c10 + OT*c13 + ThicknessMinusOT*c14
//            + LidHeightCorrection*c8
// (T = Thickness); a few styles add formulas of their own (see the conversions below).
inline constexpr int kFefcoCoefCount = 15;
inline constexpr int kFefcoModelCount = 155;

struct FefcoModelRow {
    const char* Code;  // the style code as the model list shows it ("0201", "0701 bottom+lid")
    double Coef[kFefcoCoefCount];
};

// The rows in table order, row 0 ("0110") first; this is also the template order of the
// dialog's model list.
std::span<const FefcoModelRow> FefcoModelTable();
// The codes as the sorted model list shows them ("0701 bottom+lid" before "0701 v2").
std::vector<std::string> FefcoComboCodes();
// The row of a code: searched from the last row down to row 1, exact and case-sensitive;
// row 0 ("0110", outer = inner) when no row from 1 up carries the code.
const FefcoModelRow& FindFefcoModelRow(std::string_view code);
// Whether one of the 155 rows carries exactly this code.
bool IsFefcoModelCode(std::string_view code);

// The dialog values the conversions read and write (millimetres; counts are cells).
struct FefcoDimensions {
    double L = 0, W = 0, H = 0;
    double L2 = 0, W2 = 0, H2 = 0;
    double TFH = 0;
    double LidLengthCorrection = 0, LidWidthCorrection = 0, LidHeightCorrection = 0;
    float Thickness = 0, OT = 0, ThicknessMinusOT = 0;
    unsigned CellsAlongL = 0, CellsAlongW = 0;
    double OuterL = 0, OuterW = 0, OuterH = 0;
};

// Inner to outer for the style `code` (without the "FEFCO " prefix): sets OuterL, OuterW,
// OuterH. The multi-cell styles compute with signed cell counts; "0872" takes a count below
// 1 as 1, and "0931"/"0931 v2" leave an outer dimension as it was while its count is below 2.
// A result that is not finite leaves the member as it was.
void ComputeOuterDimensions(std::string_view code, FefcoDimensions& d);

// Which inner values ComputeInnerDimensions set (and whose edit texts the dialog refreshes).
// L, L2, W and W2 texts are always refreshed; the height only when the style has c1 > 0.
struct InnerDimensionsSet {
    bool Height = false;
};
// Outer to inner: sets L, W, H (for "0931"/"0931 v2" also L2 = L and W2 = W). "0752" keeps W
// (its outer width is a maximum), a row with c0 <= 0 keeps L and one with c1 <= 0 keeps H.
// Counts are guarded as in ComputeOuterDimensions, so nothing ever divides by zero ("0931"
// with fewer than two cells along a side keeps that side's inner values); a result that is
// not finite leaves the member as it was.
InnerDimensionsSet ComputeInnerDimensions(std::string_view code, FefcoDimensions& d);

// A dimension as the dialog's edits show it: "%.2f" with ',' for '.' (306 -> "306,00");
// a value that is not finite shows "0,00".
std::string DimensionText(double value);

}  // namespace models::standard
