#pragma once
#include <string>
#include <string_view>

namespace doc {
class CVeltranoDoc;
}

namespace models::catalogue {

// The job file of the box-making machine: the project name and ";", CR LF, then the machine
// parameter text of the last Boxmaker 0201 drawing, in Windows-1250 without a byte-order mark.

// What the export lacks; both are checked, so the user learns of both at once.
struct BoxmakerCsvCheck {
    bool noProjectName = false;
    bool noMachineText = false;
    bool Ok() const { return !noProjectName && !noMachineText; }
};
BoxmakerCsvCheck CheckBoxmakerCsv(const doc::CVeltranoDoc& d);

// The file name the save dialog proposes: the document's title up to its first '.'.
std::string BoxmakerCsvName(std::string_view title);

// The file's bytes.
std::string BoxmakerCsvBytes(std::string_view projectName, std::string_view machineText);

// Writes the file whole through a temporary file in its folder renamed over it, so a failed
// write leaves an earlier file as it was; throws platform::io::FileException.
void WriteBoxmakerCsv(const std::string& winPath, const doc::CVeltranoDoc& d);

}  // namespace models::catalogue
