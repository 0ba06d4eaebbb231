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
    io::File file;
    if (file.Open(programFolder + kSettingsFileName, io::File::OpenRead)) {
        // Only the version and the language are read here; the frame reads the rest.
        try {
            io::Archive ar(file, io::Archive::Mode::Load);
            const std::int32_t version = ar.ReadInt32();
            if (static_cast<std::uint32_t>(version) >= 5) language = ar.ReadInt32();
        } catch (const std::exception&) {
            // Too short for its fields: the system's language stays.
        }
    } else if (file.Open(programFolder + kLegacySettingsFileName, io::File::OpenRead)) {
        std::int8_t first = 0;
        try {
            if (file.Read(&first, 1) == 1) language = first;
        } catch (const std::exception&) {
        }
    }
    return NormalizeLanguage(language, systemIsPolish);
}

}  // namespace veltrano
