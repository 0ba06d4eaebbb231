// The main program's settings files as the pallet add-on reads them: the first byte chooses
// "SettingsV5.db", "Settings.db", "SettingsCalc.db" or "SettingsDBPath.db", the rest is its
// content. Any content must give a settings object with a program and a database folder.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "pallet/PalletSettings.h"
#include "platform/io/Path.h"

using namespace corvesta;

namespace {

const char* const kFiles[4] = {"SettingsV5.db", "Settings.db", "SettingsCalc.db",
                               "SettingsDBPath.db"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    static const std::string folder = fuzz::ScratchSubfolder("pallet-settings");
    for (const char* name : kFiles) fuzz::RemoveFile(folder + name);
    fuzz::WriteFile(folder + kFiles[data[0] % 4], fuzz::AsBytes(data + 1, size - 1));

    SettingsEnvironment env;
    env.programFolder = platform::io::FromNativePath(folder);
    env.showMessage = [](const std::string&, bool) {};
    PalletSettings s(env);
    if (s.m_programFolder.empty() || s.m_programFolder.back() != '\\')
        fuzz::Fail("the program folder lost its backslash");
    if (s.m_footerText.size() > 4 * size) fuzz::Fail("a footer longer than its file");
    if (s.m_databaseFolder.size() > 4 * size + s.m_programFolder.size() + 9)
        fuzz::Fail("a database folder longer than its file");
    // No card template is under the folders bytes can name here: the path file's folder is the
    // default.
    if (data[0] % 4 == 3 && s.m_databaseFolder != s.m_programFolder + "Database\\")
        fuzz::Fail("the path file gave a folder without the database");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    auto le32 = [](std::uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    // SettingsV5.db: the head and the footer of version 12, and a version-5 start.
    WriteFile(folder + "v5-12.bin",
              std::string(1, '\0') + le32(12) + le32(1) + std::string(24, '\0') + "\x05Firma");
    WriteFile(folder + "v5-5.bin", std::string(1, '\0') + le32(5) + le32(0) +
                                       std::string(24, '\0') + std::string(480, '\0'));
    std::string old(512, '\0');
    old[0] = 1;
    old.replace(256, 9, "Firma\r\nul");
    WriteFile(folder + "settings-db.bin", std::string(1, '\1') + old);
    WriteFile(folder + "calc-db.bin", std::string(1, '\2') + "C:\\Baza\\\r\nrest");
    WriteFile(folder + "dbpath-6.bin",
              std::string(1, '\3') + le32(6) + "\x08" + "C:\\Baza\\" + "\x04" + "C:\\B");
}
