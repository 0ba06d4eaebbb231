/*
 * Reads, lists and writes machine presets kept as fixed 512-byte records. One field table per
 * board kind drives both EncodePreset and DecodePreset, so the two directions cannot disagree on
 * an offset. PresetList::Load merges the user and Default files into one sorted list, while each
 * entry keeps its file and its record number there. Save and Delete use those two to find the
 * record again. They change the file but not the list, so Load has to run again before the list
 * shows the change.
 */
#include "die/Presets.h"

#include <algorithm>

#include "platform/io/File.h"
#include "platform/io/FileError.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/text/Strings.h"

namespace die {

namespace io = platform::io;

const char* UserFile(BoardKind k) {
    return k == BoardKind::Flat ? kFlatUserFile : kRotaryUserFile;
}
const char* DefaultFile(BoardKind k) {
    return k == BoardKind::Flat ? kFlatDefaultFile : kRotaryDefaultFile;
}

namespace {

// How a field lies in the record: Text takes kPresetNameWidth bytes, Number three, and the others
// one. Mode stores its value as it is, while Feature and Holder each have their own bytes for on
// and off.
enum class Enc { Text, Mode, Number, Feature, Holder };

// One field of a record: its offset, its encoding and where it lives in the preset.
struct Field {
    std::size_t offset;
    Enc enc;
    std::string CDieboardPreset::*text = nullptr;
    int CDieboardPreset::*flag = nullptr;
    double CDieboardPreset::*number = nullptr;
};

// Each of these helpers sets the one member pointer its encoding uses and leaves the other two
// null, so `enc` must decide which pointer is followed.
Field T(std::size_t o, std::string CDieboardPreset::*m) {
    return {o, Enc::Text, m, nullptr, nullptr};
}
Field M(std::size_t o, int CDieboardPreset::*m) {
    return {o, Enc::Mode, nullptr, m, nullptr};
}
Field N(std::size_t o, double CDieboardPreset::*m) {
    return {o, Enc::Number, nullptr, nullptr, m};
}
Field F(std::size_t o, int CDieboardPreset::*m) {
    return {o, Enc::Feature, nullptr, m, nullptr};
}
Field H(std::size_t o, int CDieboardPreset::*m) {
    return {o, Enc::Holder, nullptr, m, nullptr};
}

using P = CDieboardPreset;

// Offsets are in bytes from the start of the record, and each follows from the width before it:
// the name fills 0 to 49, the two modes 50 and 51, the first number 52 to 54. The last field is at
// 149. Changing an offset makes existing files unreadable.
const std::vector<Field>& FlatFields() {
    static const std::vector<Field> f = {T(0, &P::machineName),
                                         M(50, &P::fitX),
                                         M(51, &P::fitY),
                                         N(52, &P::plywoodWidth),
                                         N(55, &P::plywoodHeight),
                                         N(58, &P::frontMargin),
                                         N(61, &P::backMargin),
                                         N(64, &P::leftMargin),
                                         N(67, &P::rightMargin),
                                         N(70, &P::cornerRadius),
                                         F(73, &P::centreNotch),
                                         N(74, &P::centreNotchWidth),
                                         N(77, &P::centreNotchHeight),
                                         N(80, &P::centreNotchShift),
                                         F(83, &P::centringNotches),
                                         F(84, &P::symbolOn),
                                         T(85, &P::symbolName),
                                         N(135, &P::easysetShift),
                                         F(138, &P::balancingKnives),
                                         N(139, &P::balancingTopMargin),
                                         N(142, &P::balancingBottomMargin),
                                         N(145, &P::balancingAmount),
                                         H(148, &P::holders),
                                         H(149, &P::description)};
    return f;
}

// The same as the flat layout up to offset 69; from 70 on the bytes mean other fields, so a record
// must be decoded with the kind it was written for.
const std::vector<Field>& RotaryFields() {
    static const std::vector<Field> f = {
        T(0, &P::machineName),    M(50, &P::fitX),          M(51, &P::fitY),
        N(52, &P::plywoodWidth),  N(55, &P::plywoodHeight), N(58, &P::frontMargin),
        N(61, &P::backMargin),    N(64, &P::leftMargin),    N(67, &P::rightMargin),
        F(70, &P::halfCylinders), F(71, &P::posilock),      N(72, &P::posilockDistance),
        F(75, &P::symbolOn),      T(76, &P::symbolName),    F(126, &P::wasteKnives),
        N(127, &P::wasteWidth),   N(130, &P::wasteHeight),  N(133, &P::knivesExtension),
        H(136, &P::holders),      H(137, &P::description)};
    return f;
}

const std::vector<Field>& FieldsOf(BoardKind k) {
    return k == BoardKind::Flat ? FlatFields() : RotaryFields();
}

}  // namespace

// Follows the field table, so a number added to a layout is included here without further work.
std::vector<double> CDieboardPreset::StoredNumbers(BoardKind kind) const {
    std::vector<double> out;
    for (const Field& f : FieldsOf(kind))
        if (f.enc == Enc::Number) out.push_back(this->*f.number);
    return out;
}

std::string EncodePreset(BoardKind kind, const CDieboardPreset& p) {
    // Starts as all zero bytes, so whatever the fields do not cover, such as 150 to 511 of a flat
    // record, is written as zero.
    std::string record(kPresetRecordSize, '\0');
    auto* b = reinterpret_cast<unsigned char*>(record.data());
    for (const Field& f : FieldsOf(kind)) {
        unsigned char* at = b + f.offset;
        switch (f.enc) {
            case Enc::Text:
                io::WriteTextField(at, kPresetNameWidth, p.*f.text);
                break;
            case Enc::Mode:
                *at = static_cast<unsigned char>(p.*f.flag);
                break;
            case Enc::Number:
                io::WriteDecimalBE3(at, p.*f.number);
                break;
            case Enc::Feature:
                *at = p.*f.flag ? 32 : 0;
                break;
            case Enc::Holder:
                *at = p.*f.flag ? 32 : 8;
                break;
        }
    }
    return record;
}

CDieboardPreset DecodePreset(BoardKind kind, const unsigned char* record, int index,
                             int fromUserFile) {
    CDieboardPreset p;
    p.recordIndex = index;
    p.fromUserFile = fromUserFile;
    // For these records the Holder case below is skipped, and both flags keep the 1 that
    // CDieboardPreset starts with.
    const bool flatDefault = kind == BoardKind::Flat && fromUserFile == 0;
    for (const Field& f : FieldsOf(kind)) {
        const unsigned char* at = record + f.offset;
        switch (f.enc) {
            case Enc::Text:
                p.*f.text = io::ReadTextField(at, kPresetNameWidth);
                break;
            case Enc::Mode:
                p.*f.flag = *at;
                break;
            case Enc::Number:
                p.*f.number = io::ReadDecimalBE3(at);
                break;
            case Enc::Feature:
                // A byte other than 32 or 0 leaves the preset's default in place.
                if (*at == 32) p.*f.flag = 1;
                if (*at == 0) p.*f.flag = 0;
                break;
            case Enc::Holder:
                if (flatDefault) break;
                // Zero means on here, unlike in a Feature byte; off is 8. A flag read from 0 is
                // therefore written back as 32.
                if (*at == 32 || *at == 0) p.*f.flag = 1;
                if (*at == 8) p.*f.flag = 0;
                break;
        }
    }
    return p;
}

std::vector<CDieboardPreset> DecodePresetFile(BoardKind kind, std::string_view bytes,
                                              int fromUserFile) {
    std::vector<CDieboardPreset> out;
    // Whole division drops a trailing part: 1300 bytes give 2 records, and the last 276 are not
    // read.
    const std::size_t count = bytes.size() / kPresetRecordSize;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(DecodePreset(
            kind, reinterpret_cast<const unsigned char*>(bytes.data()) + i * kPresetRecordSize,
            static_cast<int>(i), fromUserFile));
    return out;
}

void PresetList::Load(const std::string& folder, BoardKind kind) {
    kind_ = kind;
    std::vector<Entry> all;
    // The user file comes first, and the stable sort below relies on it to put a user preset
    // before a Default one of an equal shown name.
    for (int user : {1, 0}) {
        const std::optional<std::string> bytes =
            io::ReadRecordFile(folder + (user ? UserFile(kind) : DefaultFile(kind)));
        if (!bytes) continue;
        for (CDieboardPreset& p : DecodePresetFile(kind, *bytes, user))
            all.push_back({p, p.machineName});
    }
    // The stored names are compared, not the shown ones, so an entry already renamed does not
    // affect the next. The match is exact in case, although the sort ignores case.
    for (Entry& e : all) {
        if (e.preset.fromUserFile) continue;
        for (const Entry& u : all)
            if (u.preset.fromUserFile && u.preset.machineName == e.preset.machineName) {
                e.shownName = "Default";
                break;
            }
    }
    std::stable_sort(all.begin(), all.end(), [](const Entry& a, const Entry& b) {
        return platform::text::CompareNoCase(a.shownName, b.shownName) < 0;
    });
    // The old list is replaced as a whole, so an index into it from before this call no longer
    // holds.
    listed_ = std::move(all);
}

// Tries to open the file for reading and lets the cause of a failure decide.
PresetFileState EnsurePresetFile(const std::string& path) {
    io::File file;
    io::FileException error;
    if (file.Open(path, io::File::OpenRead, &error)) {
        file.Abort();
        return PresetFileState::Exists;
    }
    if (error.cause == io::FileCause::PathNotFound) return PresetFileState::MissingFolder;
    if (error.cause == io::FileCause::AccessDenied) return PresetFileState::AccessDenied;
    // Only a file reported as not found is created; one that exists but did not open for another
    // reason never reaches the OpenCreate below.
    if (error.cause != io::FileCause::FileNotFound) return PresetFileState::Failed;
    if (!file.Open(path, io::File::OpenCreate | io::File::OpenWrite))
        return PresetFileState::Failed;
    file.Abort();
    return PresetFileState::Created;
}

bool PresetList::Save(const std::string& folder, int listedIndex, const std::string& typedName,
                      const CDieboardPreset& values) const {
    CDieboardPreset p = values;
    // An index past the end counts as new, just like -1.
    const bool known = listedIndex >= 0 && listedIndex < static_cast<int>(listed_.size());
    if (!known) {
        const std::string path = folder + UserFile(kind_);
        // The user's first preset must not vanish: a missing user file is made here.
        const PresetFileState state = EnsurePresetFile(path);
        // AccessDenied does not end the save here; counting the records or writing then decides
        // the result.
        if (state == PresetFileState::MissingFolder || state == PresetFileState::Failed)
            return false;
        // A length that cannot be learnt would put the preset over the first one.
        const std::optional<std::uint64_t> count = io::CountRecords(path, kPresetRecordSize);
        if (!count) return false;
        p.machineName = typedName;
        // Records are numbered from 0, so the count is the place after the last one: with 3
        // records the new preset becomes record 3.
        return io::WriteRecordAt(path, kPresetRecordSize, *count, EncodePreset(kind_, p));
    }
    const Entry& e = listed_[static_cast<std::size_t>(listedIndex)];
    // If "Alpha" is listed as "Default", saving under "Default" stores "Alpha" again, while typing
    // "Beta" renames it.
    p.machineName = typedName == e.shownName ? e.preset.machineName : typedName;
    const std::string path =
        folder + (e.preset.fromUserFile ? UserFile(kind_) : DefaultFile(kind_));
    // File and record number come from the listed entry, not from `values`, whose own recordIndex
    // and fromUserFile are ignored.
    return io::WriteRecordAt(path, kPresetRecordSize,
                             static_cast<std::uint64_t>(e.preset.recordIndex),
                             EncodePreset(kind_, p));
}

bool PresetList::Delete(const std::string& folder, int listedIndex) const {
    if (listedIndex < 0 || listedIndex >= static_cast<int>(listed_.size())) return false;
    const CDieboardPreset& p = listed_[static_cast<std::size_t>(listedIndex)].preset;
    // The record number dates from the last Load, so after a deletion the list must be loaded
    // again before its numbers are used.
    return io::DeleteRecordAt(folder + (p.fromUserFile ? UserFile(kind_) : DefaultFile(kind_)),
                              kPresetRecordSize, static_cast<std::uint64_t>(p.recordIndex));
}

}  // namespace die
