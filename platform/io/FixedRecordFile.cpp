/*
 * Reads and rewrites files made of equal-sized records, and packs decimals and text into the
 * fields of a record. Changes go through EditRecordFile, which loads the whole file, lets a
 * callback alter the bytes and hands them to WriteFileAtomically; WriteRecordAt and DeleteRecordAt
 * only supply callbacks. A FileException raised on the way is caught and becomes false or an empty
 * optional.
 */
#include "platform/io/FixedRecordFile.h"

#include <cmath>
#include <cstring>

#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/text/CodePage.h"
#include "platform/text/Strings.h"

namespace platform::io {

double ReadDecimalBE3(const unsigned char* b) {
    return static_cast<double>(b[0] * 256 + b[1]) + b[2] / 100.0;
}

namespace {

// The value in hundredths, rounded; -1 for a value that is not finite.
long long Hundredths(double value) {
    // llround has no defined result for NaN or infinity. The -1 lies below the range, so
    // FitsDecimalBE3 refuses such a value and WriteDecimalBE3 stores 0.
    if (!std::isfinite(value)) return -1;
    return std::llround(value * 100.0);
}

bool OpenWithAttempts(File& file, const std::string& path, unsigned mode, int attempts) {
    // A count below 1 still gives one try, and no pause is added between tries.
    for (int i = 0; i < (attempts < 1 ? 1 : attempts); ++i)
        if (file.Open(path, mode)) return true;
    return false;
}

}  // namespace

bool FitsDecimalBE3(double value) {
    const long long h = Hundredths(value);
    // 6553599 is 65535 x 100 + 99. The test follows rounding, so 65535.994 fits while 65535.996
    // becomes 6553600 and does not.
    return h >= 0 && h <= 6553599;
}

void WriteDecimalBE3(unsigned char* b, double value) {
    long long h = Hundredths(value);
    if (h < 0) h = 0;
    if (h > 6553599) h = 6553599;
    // Splitting whole hundredths lets a carry reach the integer part by itself. 1234.56 gives h =
    // 123456 and whole = 1234, stored as 4, 210, 56, since 4 x 256 + 210 = 1234.
    const long long whole = h / 100;
    b[0] = static_cast<unsigned char>((whole >> 8) & 0xFF);
    b[1] = static_cast<unsigned char>(whole & 0xFF);
    b[2] = static_cast<unsigned char>(h % 100);
}

void WriteTextField(unsigned char* bytes, std::size_t width, std::string_view utf8) {
    // The cut counts characters and comes before the conversion, so no multi-byte UTF-8 sequence
    // is split.
    const std::string cut = text::Utf8ToCp1250(text::CutToChars(utf8, width));
    std::memset(bytes, ' ', width);
    // The smaller size keeps the copy inside the field. Text that fills the width leaves no
    // padding and no terminator.
    std::memcpy(bytes, cut.data(), cut.size() < width ? cut.size() : width);
}

std::string ReadTextField(const unsigned char* bytes, std::size_t width) {
    // The view is bounded by width because a full field has no NUL to stop at.
    std::string_view raw(reinterpret_cast<const char*>(bytes), width);
    const std::size_t nul = raw.find('\0');
    if (nul != std::string_view::npos) raw = raw.substr(0, nul);
    return text::Cp1250ToUtf8(text::TrimRightWs(raw));
}

std::optional<std::string> ReadRecordFile(const std::string& winPath) {
    File file;
    if (!file.Open(winPath, File::OpenRead)) return std::nullopt;
    try {
        const std::uint64_t length = file.GetLength();
        std::string bytes(static_cast<std::size_t>(length), '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const std::uint32_t n =
                file.Read(bytes.data() + got, static_cast<std::uint32_t>(bytes.size() - got));
            // Nothing more to read although the length promised it: the file has shrunk, and the
            // result is cut to the bytes received.
            if (n == 0) break;
            got += n;
        }
        bytes.resize(got);
        file.Close();
        return bytes;
    } catch (const FileException&) {
        return std::nullopt;
    }
}

std::optional<std::uint64_t> CountRecords(const std::string& winPath, std::size_t recordSize,
                                          int attempts) {
    File file;
    // A zero size is refused before the file is opened, which also keeps the division below from
    // dividing by zero.
    if (recordSize == 0 || !OpenWithAttempts(file, winPath, File::OpenRead, attempts))
        return std::nullopt;
    try {
        const std::uint64_t length = file.GetLength();
        file.Close();
        return length / recordSize;
    } catch (const FileException&) {
        return std::nullopt;
    }
}

bool EditRecordFile(const std::string& winPath, const std::function<bool(std::string&)>& edit,
                    bool exclusive, int attempts) {
    File file;
    // Write access is requested although the new contents do not pass through this handle: a file
    // that cannot be written is refused before edit runs.
    const unsigned mode = File::OpenReadWrite | (exclusive ? File::OpenExclusive : 0u);
    if (!OpenWithAttempts(file, winPath, mode, attempts)) return false;
    try {
        std::string bytes(static_cast<std::size_t>(file.GetLength()), '\0');
        std::size_t got = 0;
        while (got < bytes.size()) {
            const std::uint32_t n =
                file.Read(bytes.data() + got, static_cast<std::uint32_t>(bytes.size() - got));
            if (n == 0) break;
            got += n;
        }
        // A short read stops here without calling edit, because writing back a partial copy would
        // lose the records that were not read.
        if (got != bytes.size() || !edit(bytes)) {
            file.Abort();
            return false;
        }
        // The file stays open (and, when exclusive, held) until the new one is in its place.
        WriteFileAtomically(winPath, bytes);
        file.Abort();
        return true;
    } catch (const FileException&) {
        file.Abort();
        return false;
    }
}

bool WriteRecordAt(const std::string& winPath, std::size_t recordSize, std::uint64_t index,
                   std::string_view record, int attempts) {
    // A record of another length would make the replace below shift everything after it.
    if (record.size() != recordSize) return false;
    return EditRecordFile(
        winPath,
        [&](std::string& bytes) {
            // With size 100 and index 3, at is 300; a file of 250 bytes grows to 400, and bytes
            // 250 to 299 become zero.
            const std::size_t at = static_cast<std::size_t>(index * recordSize);
            // A record past the end leaves zero bytes before it, as a write beyond the end does.
            if (bytes.size() < at + recordSize) bytes.resize(at + recordSize, '\0');
            bytes.replace(at, recordSize, record);
            return true;
        },
        false, attempts);
}

bool DeleteRecordAt(const std::string& winPath, std::size_t recordSize, std::uint64_t index,
                    int attempts) {
    if (recordSize == 0) return false;
    return EditRecordFile(
        winPath,
        [&](std::string& bytes) {
            // The whole record must be present. With size 100 and index 1 in a file of 250 bytes,
            // end is 200, bytes 100 to 199 go, and the incomplete tail stays in the remaining 150.
            const std::uint64_t end = (index + 1) * recordSize;
            if (bytes.size() < end) return false;
            bytes.erase(static_cast<std::size_t>(index * recordSize), recordSize);
            return true;
        },
        false, attempts);
}

}  // namespace platform::io
