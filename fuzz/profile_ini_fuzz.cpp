// The profile file "<key>.ini" (the toolbar layouts and the other entries the programs keep in
// the user's profile). What it reads must save, read and save again to the same bytes, and an
// entry written must read back as written.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "platform/svc/IniProfileStore.h"

using platform::svc::IniProfileStore;

namespace {

// A change makes the store read the file afresh and save all it holds; the probe entry goes
// again, so the saved file is what was read.
std::string Saved(const std::string& path) {
    IniProfileStore store(path);
    store.WriteString("Fuzz probe", "Entry", "value");
    if (store.LastSaveOk() && store.GetString("fuzz PROBE", "entry") != "value")
        fuzz::Fail("an entry written does not read back");
    store.Remove("Fuzz probe", "Entry");
    if (!store.LastSaveOk()) fuzz::Fail("the profile could not be saved");
    return fuzz::ReadFile(path);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("profile_ini");
    const std::string path = folder + "profile.ini";
    fuzz::WriteFile(path, fuzz::AsBytes(data, size));
    const std::string first = Saved(path);
    fuzz::CheckSameBytes("profile", first, Saved(path));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const std::string path = fuzz::ScratchSubfolder("profile_ini") + "seed.ini";
    fuzz::RemoveFile(path);
    {
        IniProfileStore store(path);
        store.WriteString("Veltrano-Bar0", "Visible", "1");
        store.WriteString("Veltrano-Bar0", "Docking", "59419");
        store.WriteString("Veltrano-Summary", "Bars", "11");
        store.WriteString("Odd [name]", "a=b;c#d", std::string("line\nnext\r\0end", 14));
    }
    WriteFile(folder + "profile.ini", fuzz::ReadFile(path));
    WriteFile(folder + "comments.ini", "; comment\n# another\n[S]\nkey=value\r\nnoequals\n[open\n");
}
