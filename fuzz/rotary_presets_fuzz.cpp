// The rotary dieboard preset files "DieboardRotaryset.db" and "DieboardRotarysetDefault.db".
#include "fuzz/PresetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FuzzPresets(die::BoardKind::Rotary, "rotary_presets/", data, size);
}

void fuzz::WriteSeeds(const std::string& folder) {
    fuzz::PresetSeeds(die::BoardKind::Rotary, folder);
}
