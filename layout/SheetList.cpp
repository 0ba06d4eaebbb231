/*
 * Reads the user's and the built-in sheet files into one list sorted by shown name, and writes
 * single records back. Every sheet remembers its file and its place there, which is how Save and
 * Delete get from a list position to a record. Both change the files alone, so Read has to run
 * before them, and again afterwards for the list to match.
 */
#include "layout/SheetList.h"

#include <algorithm>

#include "platform/io/FixedRecordFile.h"
#include "platform/text/Strings.h"

namespace layout {

namespace io = platform::io;

namespace {
// Writing and reading share this table, so a size is found where it was put.
constexpr std::size_t kOffsets[6] = {50, 53, 56, 59, 62, 65};
}

std::string EncodeSheetRecord(const std::string& name, const std::array<double, 6>& sizes) {
    std::string record(kSheetRecordSize, '\0');
    // Bytes that no field fills stay zero.
    auto* bytes = reinterpret_cast<unsigned char*>(record.data());
    io::WriteTextField(bytes, kSheetNameWidth, name);
    for (std::size_t i = 0; i < 6; ++i) io::WriteDecimalBE3(bytes + kOffsets[i], sizes[i]);
    return record;
}

CSheet DecodeSheetRecord(const unsigned char* record, int index, int userFlag) {
    CSheet s;
    s.recordIndex = index;
    s.userFlag = userFlag;
    s.name = io::ReadTextField(record, kSheetNameWidth);
    for (std::size_t i = 0; i < 6; ++i) s.sizes[i] = io::ReadDecimalBE3(record + kOffsets[i]);
    s.shownName = s.name;
    return s;
}

void SheetList::Read(const std::string& folder) {
    std::vector<CSheet> all;
    // The user's sheets go in first, and the stable sort keeps them ahead where shown names
    // compare equal.
    for (int user : {1, 0}) {
        const std::optional<std::string> bytes =
            io::ReadRecordFile(folder + (user ? kUserSheetFile : kDefaultSheetFile));
        if (!bytes) continue;
        // Whole division leaves out an incomplete record at the end of the file.
        const std::size_t count = bytes->size() / kSheetRecordSize;
        for (std::size_t i = 0; i < count; ++i)
            all.push_back(DecodeSheetRecord(
                reinterpret_cast<const unsigned char*>(bytes->data()) + i * kSheetRecordSize,
                static_cast<int>(i), user));
    }
    for (CSheet& s : all) {
        if (s.userFlag != 0) continue;
        // With "A4" in both files, the built-in one is shown as "A4Default". Its stored name stays
        // "A4".
        for (const CSheet& u : all)
            if (u.userFlag == 1 && u.name == s.name) s.shownName += "Default";
    }
    std::stable_sort(all.begin(), all.end(), [](const CSheet& a, const CSheet& b) {
        return platform::text::CompareNoCase(a.shownName, b.shownName) < 0;
    });
    listed_ = std::move(all);
}

bool SheetList::Save(const std::string& folder, int listedIndex, const std::string& typedName,
                     const std::array<double, 6>& sizes) const {
    const std::string path = folder + kUserSheetFile;
    // An index outside the list, such as -1, means a new sheet.
    const bool known = listedIndex >= 0 && listedIndex < static_cast<int>(listed_.size());
    const CSheet* s = known ? &listed_[static_cast<std::size_t>(listedIndex)] : nullptr;
    std::string name = typedName;
    // A built-in sheet is never rewritten: saved, it becomes the user's sheet of its own name
    // (the list shows the built-in one beside it with "Default").
    if (s && s->userFlag == 0) {
        // If the shown name was left as it was, the added "Default" must not be stored:
        // "A4Default" goes back to "A4".
        if (typedName == s->shownName) name = s->name;
        s = nullptr;
        for (const CSheet& u : listed_)
            if (u.userFlag != 0 && u.name == name) s = &u;
    }
    if (!s) return Append(path, name, sizes);
    // Written at the old place under the typed name, so a user's sheet can be renamed too.
    return io::WriteRecordAt(path, kSheetRecordSize, static_cast<std::uint64_t>(s->recordIndex),
                             EncodeSheetRecord(name, sizes));
}

bool SheetList::Append(const std::string& userPath, const std::string& name,
                       const std::array<double, 6>& sizes) {
    const std::optional<std::uint64_t> count = io::CountRecords(userPath, kSheetRecordSize);
    if (!count) return false;
    // Places count from 0, so the record count is the first free one: after three records the new
    // one goes to 3.
    return io::WriteRecordAt(userPath, kSheetRecordSize, *count, EncodeSheetRecord(name, sizes));
}

bool SheetList::Delete(const std::string& folder, int listedIndex) const {
    if (listedIndex < 0 || listedIndex >= static_cast<int>(listed_.size())) return false;
    // The list is sorted, so its positions differ from places in the file; the record index is
    // what counts.
    const CSheet& s = listed_[static_cast<std::size_t>(listedIndex)];
    return io::DeleteRecordAt(folder + (s.userFlag ? kUserSheetFile : kDefaultSheetFile),
                              kSheetRecordSize, static_cast<std::uint64_t>(s.recordIndex));
}

}  // namespace layout
