// The settings file "SettingsV5.db" of every version. What it reads must write, read and
// write again to the same bytes, and the program's own file must read without a warning.
#include <cstring>
#include <string>

#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace veltrano;

namespace {

std::string WriteAndRead(const std::string& folder, const AppSettings& s) {
    WriteSettingsFile(folder, s);
    return fuzz::ReadFile(folder + kSettingsFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("settings");
    fuzz::WriteFile(folder + kSettingsFileName, fuzz::AsBytes(data, size));

    (void)ReadSettingsLanguage(folder, true);
    AppSettings read = DefaultSettings(false);
    if (!ReadSettingsFile(folder, read, false)) fuzz::Fail("the settings file did not open");
    const std::string first = WriteAndRead(folder, read);

    AppSettings again = DefaultSettings(false);
    SettingsWarnings warnings;
    ReadSettingsFile(folder, again, false, &warnings);
    if (!warnings.empty()) fuzz::Fail("the program's own settings file reads as damaged");
    fuzz::CheckSameBytes("settings", first, WriteAndRead(folder, again));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    AppSettings s = DefaultSettings(false);
    const std::string defaults = WriteAndRead(fuzz::ScratchSubfolder("settings"), s);
    WriteFile(folder + "defaults.db", defaults);
    s = DefaultSettings(true);
    s.CncHeader = "%\r\nG21\r\n";
    s.FooterText = "Stopka \xC5\x82\xC3\xB3";
    s.CncTools[2].Name = "Rill";
    WriteFile(folder + "polish.db", WriteAndRead(fuzz::ScratchSubfolder("settings"), s));
    // The same fields under every version number the reader tells apart, and a few beyond.
    for (std::int32_t version : {-1, 0, 4, 5, 6, 7, 8, 9, 10, 12}) {
        std::string bytes = defaults;
        std::memcpy(bytes.data(), &version, sizeof version);
        WriteFile(folder + "version-" + std::to_string(version) + ".db", bytes);
    }
}
