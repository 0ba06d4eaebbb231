#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pallet/PalletLoad.h"
#include "strength/BoardGrades.h"
#include "strength/Stacking.h"

namespace corvesta {

// What the user gives for the strength of the stack, kept beside Corvesta's settings in the
// program folder ("SettingsStacking.db"): a calculation file has no room for it.
struct StackingSettings {
    bool enabled = false;    // set by the dialog's OK: the card then prints the check
    double boxMassKg = 0.0;  // the filled mass of one box
    std::string gradeName;   // empty: the grade of the flute's drawings
    double daysUnderLoad = 30.0;
    double relativeHumidity = 50.0;  // per cent
    strength::PalletPattern pattern = strength::PalletPattern::Columnar;
    double deckGapMm = 0.0;
    int palletsStacked = 1;
    double palletMassKg = 25.0;  // about a EUR pallet (1200 x 800 mm)
    double requiredSafetyFactor = 1.0;
    strength::FactorCase factorCase = strength::FactorCase::Worst;
    bool operator==(const StackingSettings&) const = default;
};

inline constexpr const char* kStackingSettingsFileName = "SettingsStacking.db";
// The ranges the reader and the dialog keep to.
inline constexpr double kMaxMassKg = 100000.0, kMaxDays = 3650.0, kMaxGapMm = 1000.0;
inline constexpr int kMaxPalletsStacked = 10;
inline constexpr double kMinSafetyFactor = 0.1, kMaxSafetyFactor = 100.0;
bool IsSound(const StackingSettings& s);

// "key=value" lines (Windows-1250, CR LF); a line that is no sound key and value is left out.
std::string StackingSettingsText(const StackingSettings& s);
StackingSettings ParseStackingSettings(std::string_view bytes, int* badLines = nullptr);
// programFolder + "SettingsStacking.db": written aside and renamed into place (throws
// platform::io::FileException); read when it is there (the defaults otherwise).
void WriteStackingSettingsFile(const std::string& programFolder, const StackingSettings& s);
StackingSettings ReadStackingSettingsFile(const std::string& programFolder,
                                          int* badLines = nullptr);

// The flute a board name of the pack dialog names ("B flute - 3mm", "Fala BC - 7mm").
std::string FluteOfBoardName(const std::string& boardName);

// The unit on the pallet and the check of its bottom box.
struct StackingCheck {
    bool pack = false;  // the unit is a collective pack
    std::string flute;  // of the pack's material; empty for a box
    std::optional<strength::BoardGrade> grade;
    double insideLengthMm = 0.0, insideWidthMm = 0.0, perimeterMm = 0.0;
    double unitMassKg = 0.0;
    double overhangMm = 0.0;  // the layer past the pallet's edge, the larger side
    strength::StackingInputs inputs;
    strength::StackingResult result;
    bool computed = false;  // a grade, a size and a stack to check
};

// The grades a unit may take: those of the pack material's flute, or every one for a box.
std::vector<const strength::BoardGrade*> GradesForUnit(const PalletCalculation& c,
                                                       const strength::StrengthTable& table);

// The check of the calculation's bottom unit: a box's inside sizes are its outside ones less
// two calipers, a pack's its inner sizes; a pack weighs its boxes.
StackingCheck CheckStacking(const PalletCalculation& c, const StackingSettings& s,
                            const strength::StrengthTable& table);

// The check as lines of text (the window's summary and the card's page), in the language given
// (0 English, 1 Polish); forces in N with kgf beside.
std::vector<std::string> StackingLines(const StackingCheck& k, const StackingSettings& s,
                                       int language);

// What the estimate does not do.
std::string StackingLimitsText(int language);

}  // namespace corvesta
