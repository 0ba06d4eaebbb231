#pragma once
#include <optional>
#include <string>

#include "strength/BoardGrades.h"

// The compression strength of the box a drawing makes, as Veltrano shows it: McKee's estimate
// for the corrugated styles of the FEFCO and the custom corrugated catalogues, on the grade
// chosen for the drawing's flute, times the style's factor where it is no regular slotted box.
namespace strength {

// What is taken of the drawing: its model name ("FEFCO 0201", "FLUTE Cakebox_01", "ECMA ...",
// "FOLDING ..."), its board (1 corrugated, 0 folding carton), its flute and inside sizes (mm).
struct DrawnBox {
    std::string modelName;
    int boardKind = 1;
    std::string flute;
    double lengthMm = 0.0, widthMm = 0.0;
};

enum class BoxStrengthKind {
    NoBox,          // no style of the FEFCO or the custom corrugated catalogue drawn
    NotCorrugated,  // an ECMA or folding-carton style, or folding carton: the formula does not
                    // apply
    NoGrade,        // no grade of the drawing's flute in the table
    NoSize,         // no inside length and width
    Estimated,      // BCT estimated
};

struct BoxStrength {
    BoxStrengthKind kind = BoxStrengthKind::NoBox;
    bool regularSlotted = false;
    std::optional<BoardGrade> grade;
    double perimeterMm = 0.0;
    double slottedBctN = 0.0;      // McKee's, for the regular slotted box of the size
    double factorPercent = 100.0;  // the style's, of the slotted box's
    bool factorIsUsers = false;    // the table holds the style's factor
    double bctN = 0.0;             // slotted BCT x factor
};

// FEFCO 0201, the regular slotted container, whole or in two pieces.
bool IsRegularSlotted(const std::string& modelName);
// A style of the FEFCO or the custom corrugated catalogue.
bool IsCorrugatedCatalogueStyle(const std::string& modelName);

BoxStrength BoxStrengthOf(const DrawnBox& box, const StrengthTable& table);

// One line for where the drawing's results are shown: "BCT (McKee): 2500 N (255 kgf, 562 lbf),
// B 32 ECT" or why there is none, in the language given (0 English, 1 Polish).
std::string BoxStrengthLine(const BoxStrength& s, int language);

// What the estimate does not do, for the windows that show it.
std::string McKeeLimitsText(int language);

}  // namespace strength
