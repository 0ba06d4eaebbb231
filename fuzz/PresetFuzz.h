#pragma once
// The dieboard preset files of one kind, user and Default read from the same bytes: what
// they list must save and read back the same, and a delete must shorten its file by a record.
#include <filesystem>
#include <string>

#include "die/PresetText.h"
#include "die/Presets.h"
#include "fuzz/FuzzSupport.h"

namespace fuzz {

inline int FuzzPresets(die::BoardKind kind, const char* sub, const std::uint8_t* data,
                       std::size_t size) {
    using namespace die;
    static const std::string folder = [sub] {
        const std::string f = ScratchFolder() + sub;
        std::filesystem::create_directories(f);
        return f;
    }();
    const std::string_view bytes = AsBytes(data, size);
    WriteFile(folder + UserFile(kind), bytes);
    WriteFile(folder + DefaultFile(kind), bytes);
    PresetList list;
    list.Load(folder, kind);
    if (list.Listed().size() != 2 * (size / kPresetRecordSize)) Fail("records lost");
    for (const PresetList::Entry& e : list.Listed()) {
        const std::string record = EncodePreset(kind, e.preset);
        const CDieboardPreset again =
            DecodePreset(kind, reinterpret_cast<const unsigned char*>(record.data()), 0, 1);
        CheckSameBytes("preset record", record, EncodePreset(kind, again));
    }
    if (!list.Listed().empty()) {
        const CDieboardPreset& first = list.Listed()[0].preset;
        if (!list.Delete(folder, 0)) Fail("the first preset did not delete");
        const std::string left =
            ReadFile(folder + (first.fromUserFile ? UserFile(kind) : DefaultFile(kind)));
        if (left.size() != size - kPresetRecordSize) Fail("the file did not shorten");
    }
    return 0;
}

inline void PresetSeeds(die::BoardKind kind, const std::string& folder) {
    using namespace die;
    CDieboardPreset p;
    p.machineName = "Platen ł 1040";
    p.plywoodWidth = 1040.5;
    p.symbolName = "Easyset SP-1";
    p.centreNotch = p.posilock = 1;
    p.holders = 0;
    CDieboardPreset big;
    big.plywoodWidth = 65535.99;
    WriteFile(folder + "one.db", EncodePreset(kind, p));
    WriteFile(folder + "two.db", EncodePreset(kind, p) + EncodePreset(kind, big));
    WriteFile(folder + "short.db", EncodePreset(kind, big) + std::string(488, 'z'));
}

}  // namespace fuzz
