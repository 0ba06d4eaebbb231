#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "die/Presets.h"

namespace die {

// The text form of built-in presets, from which the build writes the Default files: a block
// per machine, "[machine name]", then "key = value" lines ('#' starts a comment). Keys left
// out keep the preset's defaults. Numbers use a decimal point.
//
// Keys: fitX fitY width height front back left right; flat: radius centreNotch notchWidth
// notchHeight notchShift centringNotches easyset easysetShift balancing balancingTop
// balancingBottom balancingAmount; rotary: halfCylinders posilock posilockDistance net
// wasteKnives wasteWidth wasteHeight extension; both: symbol holders description.
//
// False, with the line and its fault in `error`, on an unknown key, a bad value or a line
// outside a block.
bool ParsePresetText(std::string_view text, std::vector<CDieboardPreset>& out, std::string& error);

// The Default file's bytes for the presets, in order.
std::string PresetFileBytes(BoardKind kind, const std::vector<CDieboardPreset>& presets);

}  // namespace die
