// The flat dieboard preset files "Dieboardset.db" and "DieboardsetDefault.db".
#include "fuzz/PresetFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::FuzzPresets(die::BoardKind::Flat, "flat_presets/", data, size);
}

void fuzz::WriteSeeds(const std::string& folder) {
    fuzz::PresetSeeds(die::BoardKind::Flat, folder);
}
