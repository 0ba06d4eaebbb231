// The older settings files: "Settings.db" converted at the first start into "SettingsV5.db",
// and "SettingsCalc.db" converted into "SettingsDBPath.db". What the conversion writes must
// read and write again to the same bytes.
#include <string>

#include "app/FolderFiles.h"
#include "app/LegacySettings.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "fuzz/FuzzSupport.h"

using namespace veltrano;

namespace {

// Expects the converted file to be in the folder already. Its bytes are taken first, because the
// rewrite goes to the same name and would otherwise leave nothing to compare with.
void CheckSettingsRewrite(const std::string& folder) {
    const std::string first = fuzz::ReadFile(folder + kSettingsFileName);
    AppSettings again = DefaultSettings(false);
    SettingsWarnings warnings;
    ReadSettingsFile(folder, again, false, &warnings);
    if (!warnings.empty()) fuzz::Fail("the converted settings file reads as damaged");
    WriteSettingsFile(folder, again);
    fuzz::CheckSameBytes("converted settings", first, fuzz::ReadFile(folder + kSettingsFileName));
}

void CheckDbPathRewrite(const std::string& folder, const DatabaseFolders& converted) {
    const std::string first = fuzz::ReadFile(folder + kDbPathFileName);
    DatabaseFolders again = DefaultDatabaseFolders(folder);
    SettingsWarnings warnings;
    if (!ReadDbPathSettings(folder, again, &warnings) || !warnings.empty())
        fuzz::Fail("the converted database folders file does not read");
    // Equal bytes alone would not show a wrong folder that was written the same way twice, so the
    // folder read back is also held against the one the conversion left in memory.
    if (again.DatabaseFolder != converted.DatabaseFolder)
        fuzz::Fail("the converted database folder reads back otherwise");
    WriteDbPathSettings(folder, again);
    fuzz::CheckSameBytes("converted folders", first, fuzz::ReadFile(folder + kDbPathFileName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("legacy");
    const std::string_view bytes = fuzz::AsBytes(data, size);
    // The scratch folder is reused, so the previous input's converted files still lie in it. They
    // must go before the startup calls, which are expected to convert as at a first start.
    fuzz::RemoveFile(folder + kSettingsFileName);
    fuzz::RemoveFile(folder + kDbPathFileName);
    // Both older files get the whole input, with no byte set aside to choose between them, so one
    // input exercises both conversions.
    fuzz::WriteFile(folder + kLegacySettingsFileName, bytes);
    fuzz::WriteFile(folder + kLegacyCalcFileName, bytes);

    const FactorySettings factory;
    AppSettings settings = DefaultSettings(false, factory);
    // Both startup calls add to this list and nothing checks it, as older files of any bytes may
    // give warnings. The rewrite checks use fresh lists of their own, which must stay empty.
    SettingsWarnings warnings;
    const SettingsStartup settingsDone =
        LoadSettingsAtStartup(folder, settings, factory, false, warnings);
    // Holds for any content, even an empty file: the conversion must both take place and write the
    // current file, which the rewrite check then reads.
    if (!settingsDone.convertedLegacy || !settingsDone.wroteCurrent)
        fuzz::Fail("the settings conversion did not run through");
    CheckSettingsRewrite(folder);

    DatabaseFolders folders = DefaultDatabaseFolders(folder);
    // Needed for the call only; no check looks at the price.
    float price = 0.0f;
    const DbPathStartup pathDone = LoadDbPathAtStartup(folder, folders, price, warnings);
    if (!pathDone.convertedLegacy || !pathDone.wrote)
        fuzz::Fail("the database folder conversion did not run through");
    CheckDbPathRewrite(folder, folders);
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    // Files of every length at which the layout gains fields, zero-filled and with every
    // byte set, and a calculator file with its folder line and price.
    for (std::size_t length : {0, 1, 10, 34, 37, 91, 97, 104, 160, 170, 206, 232, 244, 259, 512}) {
        WriteFile(folder + "zero-" + std::to_string(length) + ".db", std::string(length, '\0'));
        std::string ramp(length, '\0');
        // The cast keeps the low byte, so the values wrap: index 36 gives 253 and index 37 gives
        // 260, stored as 4.
        for (std::size_t i = 0; i < length; ++i) ramp[i] = static_cast<char>(i * 7 + 1);
        WriteFile(folder + "ramp-" + std::to_string(length) + ".db", ramp);
    }
    std::string calc = "D:\\Baza\\\r\n";
    // Pads the 10 bytes of the folder line with spaces, so that the three bytes added next lie at
    // offsets 256 to 258.
    calc.resize(256, ' ');
    // The explicit length is needed because the first byte is zero, at which a plain C string
    // would end.
    calc += std::string("\x00\x01\xF4", 3);
    WriteFile(folder + "calc.db", calc);
}
