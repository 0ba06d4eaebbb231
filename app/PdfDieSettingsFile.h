#pragma once
#include <cstdint>
#include <string>

#include "app/SettingsWarnings.h"
#include "export/ExportSettings.h"

namespace platform::io {
class Archive;
}

namespace veltrano {

// The PDF die's settings live in a file of their own beside "SettingsV5.db", which stays as
// it was for every program that reads it.
inline constexpr const char* kPdfDieSettingsFileName = "SettingsPdfDie.db";
inline constexpr std::int32_t kPdfDieSettingsVersion = 1;

// Version, margin, the number of spots and each spot's name, C, M, Y, K and width.
void StorePdfDieSettings(platform::io::Archive& ar, const exporting::PdfDieSettings& s);
// What a read found: the fields of a known version, of a newer version (its added fields
// after ours left unread), or no version at all (below 1: nothing read).
enum class PdfDieSettingsRead { Read, Newer, NoVersion };
// Reads what the file holds; a later version's added fields after those are left unread, a
// spot beyond the known groups is skipped. A version below 1 gives nothing. Numbers outside
// their ranges (not finite, a negative margin or width, a part outside 0 to 100 per cent)
// keep the value they had. A file that ends early throws the archive's error, every field
// read so far already set.
PdfDieSettingsRead LoadPdfDieSettings(platform::io::Archive& ar, exporting::PdfDieSettings& s);

// Writes programFolder + "SettingsPdfDie.db" atomically; throws on failure.
void WritePdfDieSettingsFile(const std::string& programFolder, const exporting::PdfDieSettings& s);
// Reads programFolder + "SettingsPdfDie.db" when it is there; a damaged one (cut short, or
// without a version: the defaults stay) and a newer version's go into warnings. False when there is
// no such file (the defaults stay).
bool ReadPdfDieSettingsFile(const std::string& programFolder, exporting::PdfDieSettings& s,
                            SettingsWarnings* warnings = nullptr);

// The ranges the dialog and the reader keep to.
inline constexpr double kPdfMarginMax = 1000.0;  // millimetres
inline constexpr double kPdfWidthMin = 0.01, kPdfWidthMax = 10.0;

}  // namespace veltrano
