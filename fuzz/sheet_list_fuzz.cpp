// The standard-sheet files "SheetSet.db" and "SheetSetDefault.db", read from the same bytes.
// What they list must save and read back the same.
#include <string>

#include "fuzz/FuzzSupport.h"
#include "layout/SheetList.h"

using namespace layout;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string folder = fuzz::ScratchSubfolder("sheets");
    const std::string_view bytes = fuzz::AsBytes(data, size);
    fuzz::WriteFile(folder + kUserSheetFile, bytes);
    fuzz::WriteFile(folder + kDefaultSheetFile, bytes);
    SheetList list;
    list.Read(folder);
    if (list.Listed().size() != 2 * (size / kSheetRecordSize)) fuzz::Fail("records lost");

    // Each listed sheet, written again as a record, reads back as the same sheet.
    for (const CSheet& s : list.Listed()) {
        const std::string record = EncodeSheetRecord(s.name, s.sizes);
        const CSheet again =
            DecodeSheetRecord(reinterpret_cast<const unsigned char*>(record.data()), 0, 1);
        const std::string second = EncodeSheetRecord(again.name, again.sizes);
        fuzz::CheckSameBytes("sheet record", record, second);
    }
    // Deleting the first listed sheet shortens its file by one record.
    if (!list.Listed().empty()) {
        if (!list.Delete(folder, 0)) fuzz::Fail("the first sheet did not delete");
        const std::string left = fuzz::ReadFile(
            folder + (list.Listed()[0].userFlag ? kUserSheetFile : kDefaultSheetFile));
        if (left.size() != size - kSheetRecordSize) fuzz::Fail("the file did not shorten");
    }
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    fuzz::WriteFile(folder + "b1.db", EncodeSheetRecord("B1", {1000, 700.55, 12.5, 5, 5, 5}));
    fuzz::WriteFile(folder + "three.db", EncodeSheetRecord("A4", {210, 297, 5, 5, 5, 5}) +
                                             EncodeSheetRecord("Arkusz ł", {1, 2, 3, 4, 5, 6}) +
                                             EncodeSheetRecord("", {65535.99, 0, 0, 0, 0, 0}));
    fuzz::WriteFile(folder + "short.db",
                    EncodeSheetRecord("B2", {500, 700, 0, 0, 0, 0}) + std::string(44, 'x'));
}
