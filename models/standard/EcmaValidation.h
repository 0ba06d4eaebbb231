#pragma once
#include <string>
#include <vector>

namespace models::standard {

// What the OK checks of the ECMA dialog read: the numbers as parsed when their fields last
// lost the focus, the counts, and whether the edits that the tests name are enabled.
struct EcmaCheckInput {
    std::string ModelCode;
    double L = 0, W = 0, H = 0, L2 = 0, W2 = 0, H2 = 0, GF = 0, SC = 0, SL = 0, TFH = 0, BEA = 0,
           MFA = 0, BottomLLL = 0, BottomLLW = 0, LidLLL = 0, LidLLW = 0, O = 0, W1 = 0;
    float Thickness = 0;
    unsigned BottomLocksL = 0, BottomLocksW = 0, LidLocksL = 0, LidLocksW = 0, CellsAlongL = 0;
    bool WEdit = false, HEdit = false, H2Edit = false, GFEdit = false, TFHEdit = false,
         SCEdit = false, BEAEdit = false, MFAEdit = false, BottomLLLEdit = false, SLEdit = false,
         BottomLLWEdit = false, LidLLLEdit = false, LidLLWEdit = false, OEdit = false;
};

// The faults the checks report; each has its own message text in the dialog.
enum class EcmaFault {
    NoStyle,
    Length,
    Width,
    Height,
    LidHeight,
    NarrowGlueFlap,
    WideGlueFlap,
    HighTuckFlap,
    StepCrease,
    LengthBelowWidth,
    BackEdgeAngle,
    MiddleFlapAngle,
    BottomLengthLock,
    BottomWidthLock,
    LidLengthLock,
    LidWidthLock,
    OverlapOverHalfWidth,
    OverlapOverWidth,
    HeightOverLength,
    HeightOverHalfLength,
    HeightOverHalfWidth,
    Slit,
    CupTop,
    CupTopRow,
    CupBottomRow,
    TopperWideForLength,
    TopperHighForWidth,
    TopperNarrow,
    TopperLow,
    TopperWideForWidth,
    TopperHighForLength,
    HandleWideForWidth,
    HandleWideForLength,
    HandleNarrow,
};

// Makes every test in its fixed order and lists each failed one; a fault can appear more
// than once. Never changes a value.
std::vector<EcmaFault> CheckEcmaParameters(const EcmaCheckInput& in);

// The message box text: one line "- " + message + "\r\n" per fault, an empty line and the
// question.
std::string EcmaFaultListText(const std::vector<std::string>& messages,
                              const std::string& question);

}  // namespace models::standard
