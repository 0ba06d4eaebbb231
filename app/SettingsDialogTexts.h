#pragma once
#include <array>
#include <string>

namespace veltrano {

// The text block every settings dialog holds: 100 slots, of which 0 to 83 are filled.
inline constexpr int kSettingsTextSlots = 100;
inline constexpr int kSettingsTextsFilled = 84;
using SettingsDialogTexts = std::array<std::string, kSettingsTextSlots>;

// Fills slots 0 to 83 for the language (0 English, 1 Polish); any other value leaves them.
void FillSettingsDialogTexts(SettingsDialogTexts& texts, int language);

}  // namespace veltrano
