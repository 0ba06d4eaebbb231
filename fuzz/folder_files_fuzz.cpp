// The folder files: "SettingsDBPath.db" (an archive of folders) and the one-line files such
// as "SettingsPathSave.db", read from the same bytes. What they read must write, read and
// write again to the same bytes.
#include <string>

#include "app/FolderFiles.h"
#include "fuzz/FuzzSupport.h"

using namespace veltrano;

namespace {

// Replaces the folders file in the scratch folder with the program's own form of these folders and
// returns its raw bytes. The file stays there, so the next ReadDbPathSettings reads what was
// written here and no longer the fuzz input.
std::string WriteAndRead(const std::string& folder, const DatabaseFolders& folders) {
    WriteDbPathSettings(folder, folders);
    return fuzz::ReadFile(folder + kDbPathFileName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and shared by every input of the run, so each input must overwrite both files
    // before it reads either.
    static const std::string folder = fuzz::ScratchSubfolder("folders");
    const std::string_view bytes = fuzz::AsBytes(data, size);
    fuzz::WriteFile(folder + kDbPathFileName, bytes);
    fuzz::WriteFile(folder + kSaveFolderFileName, bytes);

    DatabaseFolders read = DefaultDatabaseFolders(folder);
    // No warnings are asked for here, since arbitrary bytes may well be damaged; only a file that
    // does not open is a failure.
    if (!ReadDbPathSettings(folder, read)) fuzz::Fail("the folders file did not open");
    const std::string first = WriteAndRead(folder, read);
    DatabaseFolders again = DefaultDatabaseFolders(folder);
    SettingsWarnings warnings;
    ReadDbPathSettings(folder, again, &warnings);
    // This read sees the file WriteAndRead has just written, so here even one warning is a
    // failure.
    if (!warnings.empty()) fuzz::Fail("the program's own folders file reads as damaged");
    // The second write goes over the same file; the comparison works because the first bytes are
    // held in a string.
    fuzz::CheckSameBytes("database folders", first, WriteAndRead(folder, again));

    const std::optional<std::string> line = ReadFolderFile(folder, kSaveFolderFileName);
    if (!line) fuzz::Fail("the one-line file did not read");
    WriteFolderFile(folder, kSaveFolderFileName, *line);
    if (ReadSaveFolder(folder) != *line) fuzz::Fail("the one-line file reads back otherwise");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const std::string scratch = fuzz::ScratchSubfolder("folders");
    WriteFile(folder + "defaults.db", WriteAndRead(scratch, DefaultDatabaseFolders("C:\\V\\")));
    DatabaseFolders polish{"D:\\Baza \xC5\x82\xC3\xB3\\", "E:\\Obrazy\\"};
    WriteFile(folder + "polish.db", WriteAndRead(scratch, polish));
    // The folder is 301 bytes long with its backslash, more than a single length byte could count.
    DatabaseFolders longer{std::string(300, 'x') + "\\", "F:\\"};
    WriteFile(folder + "long.db", WriteAndRead(scratch, longer));
    std::string five = fuzz::ReadFile(folder + "polish.db");
    // Only the first byte changes; the rest keeps the layout the current writer gave it.
    five[0] = 5;
    WriteFile(folder + "version-5.db", five);
    WriteFolderFile(scratch, kSaveFolderFileName, "C:\\Projekty\\");
    WriteFile(folder + "save-folder.db", ReadFile(scratch + kSaveFolderFileName));
}
