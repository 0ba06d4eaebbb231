// The calculation file ".cvsta" of versions 120 to 142. What it reads must save, read and
// save again to the same bytes.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "pallet/CalculationFile.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/Path.h"

using namespace corvesta;

namespace {

std::string Folder() {
    return platform::io::FromNativePath(fuzz::ScratchSubfolder("cvsta"));
}

// The writer straight into a file: the program's save syncs a temporary file, which would
// slow every run down to the disk's pace.
std::string SaveAndRead(const std::string& folder, const PalletCalculation& c, const FaceSet& f) {
    {
        platform::io::File file;
        file.OpenOrThrow(folder + "saved.cvsta",
                         platform::io::File::OpenWrite | platform::io::File::OpenCreate);
        platform::io::Archive ar(file, platform::io::Archive::Mode::Store);
        WriteCalculation(ar, c, f);
        ar.Close();
    }
    return fuzz::ReadFile(platform::io::ToNativePath(folder + "saved.cvsta"));
}

// False when the file is refused or damaged.
bool Open(const std::string& path, PalletCalculation& c, FaceSet& f) {
    try {
        CalculationRead r;
        return OpenCalculationFile(path, c, f, r) && r == CalculationRead::Read;
    } catch (const platform::io::ArchiveException&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = Folder();
    const std::string input = folder + "input.cvsta";
    fuzz::WriteFile(platform::io::ToNativePath(input), fuzz::AsBytes(data, size));

    PalletCalculation c;
    FaceSet pack;
    if (!Open(input, c, pack)) return 0;
    const std::string first = SaveAndRead(folder, c, pack);
    PalletCalculation again;
    FaceSet againPack;
    if (!Open(folder + "saved.cvsta", again, againPack))
        fuzz::Fail("a saved calculation does not open");
    fuzz::CheckSameBytes("calculation", first, SaveAndRead(folder, again, againPack));
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const std::string scratch = Folder();
    PalletCalculation c;
    WriteFile(folder + "defaults.cvsta", SaveAndRead(scratch, c, FaceSet{}));
    c.m_strCustomer = "Klient \xC5\xBC";
    c.m_strUser = std::string(300, 'u');
    c.m_bPackingMode = 1;
    c.m_bPackArranged = 1;
    c.m_bUseSeparators = 1;
    c.m_strSeparatorMaterial = "Fala B - 3mm";
    FaceSet pack;
    pack.Add(0xC0C0C0, 0, 1, 2, 3, 4, 5, 6, 7, 8);
    pack.Add(0xFFFFFF, 0, -1, -2, -3, -4, -5, -6, -7, -8);
    const std::string rich = SaveAndRead(scratch, c, pack);
    WriteFile(folder + "pack-drawing.cvsta", rich);
    // The same bytes under the older version numbers the reader tells apart.
    for (std::int32_t version : {120, 139, 140, 141, 143}) {
        std::string bytes = rich;
        bytes.replace(0, 4, std::string(reinterpret_cast<const char*>(&version), 4));
        WriteFile(folder + "version-" + std::to_string(version) + ".cvsta", bytes);
    }
}
