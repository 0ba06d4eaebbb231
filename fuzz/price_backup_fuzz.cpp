// The packed price-list backup (".dat"): the unpacker and the image split, and a restore from
// the same bytes into a scratch database folder. What unpacks must pack and unpack the same; a
// restore either puts back exactly the files of the image or leaves every list as it was. The
// same bytes as the journal of a restore cut short: settling it puts back exactly the lists it
// names and leaves nothing of the restore behind.
#include <string>

#include "costing/PriceBackup.h"
#include "fuzz/FuzzSupport.h"

using namespace costing;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("backup");
    const std::string_view bytes = fuzz::AsBytes(data, size);
    const auto image = UnpackBackup(bytes);
    if (image) {
        const std::string packed = PackImage(*image);
        if (packed.size() % 4 != 0) fuzz::Fail("packed length");
        const auto again = UnpackBackup(packed);
        if (!again) fuzz::Fail("our own packing did not unpack");
        fuzz::CheckSameBytes("image", *image, *again);
    }

    for (const char* name : kBackupFiles) fuzz::WriteFile(folder + name, "old");
    fuzz::WriteFile(folder + "in.dat", bytes);
    int count = 0;
    const RestoreResult result = RestorePriceLists(folder, folder + "in.dat", &count);
    const auto files = image ? SplitImage(*image) : std::nullopt;
    if ((result == RestoreResult::Restored) != files.has_value()) fuzz::Fail("restore result");
    for (int i = 0; i < 5; ++i) {
        const std::string now = fuzz::ReadFile(folder + kBackupFiles[i]);
        const bool restored = files && i < static_cast<int>(files->size());
        fuzz::CheckSameBytes("list", now, restored ? (*files)[static_cast<std::size_t>(i)] : "old");
    }

    for (const char* name : kBackupFiles) {
        fuzz::WriteFile(folder + name, "old");
        fuzz::WriteFile(folder + "." + name + ".restore", "staged");
    }
    fuzz::WriteFile(folder + "PriceListRestore.db", bytes);
    const RestoreSettlement settled = FinishPriceListRestore(folder);
    if (!settled.done || settled.outcome != RestoreSettlement::Outcome::Settled)
        fuzz::Fail("a readable journal was not settled");
    for (const char* name : kBackupFiles) {
        const bool named = NamedInJournal(bytes, name);
        fuzz::CheckSameBytes("settled list", fuzz::ReadFile(folder + name),
                             named ? "staged" : "old");
        if (fuzz::ReadFile(folder + "." + name + ".restore") != "")
            fuzz::Fail("a staged list was left");
    }
    if (fuzz::ReadFile(folder + "PriceListRestore.db") != "") fuzz::Fail("the journal was left");
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    const std::string paper = std::string(512, '\0') + std::string(512, 'P');
    fuzz::WriteFile(folder + "five.dat",
                    PackImage(BuildImage({paper, std::string(512, ' '), "", "abcabc", "R"})));
    fuzz::WriteFile(folder + "four.dat", PackImage(BuildImage({"", "", "", ""})));
    fuzz::WriteFile(folder + "journal.db", "Paper.db\r\nFoil.db\r\n");
    fuzz::WriteFile(folder + "example.dat",
                    PackImage(std::string("\x00\x04\x00\x00\x02\x00\x00\x00\x00\x00\x00\x00", 12)));
}
