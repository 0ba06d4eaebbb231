#include "app/StartupLanguage.h"

#include <cstdint>
#include <exception>

#include "app/LegacySettings.h"
#include "app/Settings.h"
#include "app/SettingsFile.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"

namespace veltrano {

namespace io = platform::io;

int ChooseStartLanguage(const std::string& programFolder, bool systemIsPolish) {
    std::int32_t language = systemIsPolish ? 1 : 0;
    // A file counts by the frame's rule (it opens for reading and writing), so that the start
    // language is the one of the settings the frame then takes.
    const std::string current = programFolder + kSettingsFileName;
    const std::string legacy = programFolder + kLegacySettingsFileName;
    io::File file;
    if (SettingsFilePresent(current)) {
        if (file.Open(current, io::File::OpenRead)) {
            // Only the version and the language are read here; the frame reads the rest.
            try {
                io::Archive ar(file, io::Archive::Mode::Load);
                const std::int32_t version = ar.ReadInt32();
                if (static_cast<std::uint32_t>(version) >= 5) language = ar.ReadInt32();
            } catch (const std::exception&) {
                // Too short for its fields: the system's language stays.
            }
        }
    } else if (SettingsFilePresent(legacy) && file.Open(legacy, io::File::OpenRead)) {
        std::int8_t first = 0;
        try {
            // An empty file has no language: the system's stays.
            if (file.Read(&first, 1) == 1) language = first;
        } catch (const std::exception&) {
        }
    }
    return NormalizeLanguage(language, systemIsPolish);
}

}  // namespace veltrano
