// Corvesta's "SettingsStacking.db". What it reads must be sound, write, read and write again to
// the same bytes.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "pallet/StackingCheck.h"

using namespace corvesta;

namespace {

std::string WriteAndRead(const std::string& folder, const StackingSettings& s) {
    WriteStackingSettingsFile(folder, s);
    return fuzz::ReadFile(folder + kStackingSettingsFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("stacking_settings");
    fuzz::WriteFile(folder + kStackingSettingsFileName, fuzz::AsBytes(data, size));
    const StackingSettings read = ReadStackingSettingsFile(folder);
    if (!IsSound(read)) fuzz::Fail("unsound settings read");
    const std::string first = WriteAndRead(folder, read);
    int bad = 0;
    const StackingSettings again = ReadStackingSettingsFile(folder, &bad);
    if (bad != 0) fuzz::Fail("the program's own file reads as damaged");
    if (!(again == read)) fuzz::Fail("the file read back differs");
    fuzz::CheckSameBytes("stacking settings", first, WriteAndRead(folder, again));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    StackingSettings s;
    WriteFile(folder + "defaults.db", StackingSettingsText(s));
    s.enabled = true;
    s.boxMassKg = 12.5;
    s.gradeName =
        "Tektura \xC5\x82\xC3\xB3\xC5\xBC"
        "kowa";
    s.pattern = strength::PalletPattern::Interlocked;
    s.palletsStacked = 2;
    s.factorCase = strength::FactorCase::Best;
    WriteFile(folder + "edited.db", StackingSettingsText(s));
}
