#include "models/catalogue/BoxmakerCsv.h"

#include "doc/Document.h"
#include "platform/io/AtomicFile.h"
#include "platform/text/CodePage.h"

namespace models::catalogue {

BoxmakerCsvCheck CheckBoxmakerCsv(const doc::CVeltranoDoc& d) {
    BoxmakerCsvCheck c;
    c.noProjectName = d.m_strProjectName.empty();
    c.noMachineText = d.m_strBoxmakerParams.empty();
    return c;
}

std::string BoxmakerCsvName(std::string_view title) {
    return std::string(title.substr(0, title.find('.')));
}

std::string BoxmakerCsvBytes(std::string_view projectName, std::string_view machineText) {
    std::string text(projectName);
    text += ";\r\n";
    text += machineText;
    return platform::text::Utf8ToCp1250(text);
}

void WriteBoxmakerCsv(const std::string& winPath, const doc::CVeltranoDoc& d) {
    platform::io::WriteFileAtomically(winPath,
                                      BoxmakerCsvBytes(d.m_strProjectName, d.m_strBoxmakerParams));
}

}  // namespace models::catalogue
