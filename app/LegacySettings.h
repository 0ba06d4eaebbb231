#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "app/Settings.h"

namespace veltrano {

// The older raw-byte settings files. They are only ever read: at most this many bytes go
// into a zero-filled image, and bytes beyond the data read as 0.
inline constexpr std::size_t kLegacyImageSize = 512;
inline constexpr const char* kLegacySettingsFileName = "Settings.db";
inline constexpr const char* kLegacyCalcFileName = "SettingsCalc.db";

// Converts the bytes of a "Settings.db" into the block. Fields the file does not carry keep
// their values; factory gives the THK, OT and GF values of the older layout levels.
void ConvertLegacySettings(std::string_view bytes, AppSettings& settings,
                           const FactorySettings& factory);

// What a "SettingsCalc.db" holds.
struct LegacyCalcSettings {
    std::string DatabaseFolder;            // UTF-8, the text before the first CR LF or NUL
    std::optional<float> DieCuttingPrice;  // none when the file is too short to hold it
};
LegacyCalcSettings DecodeLegacyCalcSettings(std::string_view bytes);

// The first kLegacyImageSize bytes of a file, or nothing when it does not open.
std::optional<std::string> ReadLegacyImage(const std::string& winPath);

// Reads programFolder + "Settings.db" into the block; false when it does not open.
bool ReadOldSettings(const std::string& programFolder, AppSettings& settings,
                     const FactorySettings& factory);

// Reads programFolder + "SettingsCalc.db"; nothing when it does not open.
std::optional<LegacyCalcSettings> ReadOldCalcSettings(const std::string& programFolder);

}  // namespace veltrano
