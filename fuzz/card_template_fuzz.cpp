// The pallet card template reader on any document file: it keeps what layers 0 and 1 hold,
// never more records than the file has room for, and refuses or fails cleanly.
#include <string>

#include "doc/Document.h"
#include "fuzz/CardTemplateSeeds.h"
#include "fuzz/FuzzSupport.h"
#include "pallet/CardTemplate.h"
#include "pallet/PalletSettings.h"
#include "platform/io/Archive.h"
#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "tests/doc/FakeEnv.h"

using namespace corvesta;
using platform::io::Archive;
using platform::io::File;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string input = fuzz::ScratchFolder() + "card.veltra";
    fuzz::WriteFile(input, fuzz::AsBytes(data, size));
    static SettingsEnvironment env = [] {
        SettingsEnvironment e;
        e.programFolder = fuzz::ScratchFolder();
        return e;
    }();
    PalletSettings s(env);
    try {
        File f;
        f.OpenOrThrow(input, File::OpenRead);
        Archive ar(f, Archive::Mode::Load);
        ReadCardTemplate(ar, s);
    } catch (const platform::io::ArchiveException&) {
    }
    std::size_t records = 0;
    for (int page : {0, 1}) {
        s.CardPage = page;
        records += static_cast<std::size_t>(s.GetCardLineCount() + s.GetCardArcCount() +
                                            s.GetCardTextCount() + s.GetCardAreaCount());
    }
    if (records * 36 > size) fuzz::Fail("more card records than the file holds");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    WriteCardTemplateSeeds(folder, [](doc::CVeltranoDoc&) {});
}
