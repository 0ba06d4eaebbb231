#include "costing/PriceBackup.h"

#include <cstdint>
#include <memory>

#include "platform/io/AtomicFile.h"
#include "platform/io/FileError.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/text/Format.h"

namespace costing {
namespace {

constexpr unsigned char kRun = 0x02;
constexpr unsigned char kLiteral = 0x04;
constexpr unsigned char kEnd = 0x1C;

// A run token gives at most 256 bytes for 3, so no valid file unpacks to more than this many
// times its own length; a header that claims more is refused before anything is allocated.
constexpr std::uint64_t kMostGrowth = 86;

void Put32(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v >> 24);
    out += static_cast<char>(v >> 16);
    out += static_cast<char>(v >> 8);
    out += static_cast<char>(v);
}

std::uint32_t Get32(std::string_view s, std::size_t at) {
    const auto* b = reinterpret_cast<const unsigned char*>(s.data()) + at;
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
           std::uint32_t{b[3]};
}

}  // namespace

std::string PackImage(std::string_view image) {
    const std::size_t size = image.size();
    const auto* p = reinterpret_cast<const unsigned char*>(image.data());
    std::string out;
    out.reserve(size + size / 128 + 16);
    Put32(out, static_cast<std::uint32_t>(size));
    std::size_t i = 0;
    while (i + 1 < size) {
        std::size_t k = 0;
        while (k < 255 && i + k + 1 < size && p[i + k + 1] == p[i + k]) ++k;
        if (k > 0) {
            out += static_cast<char>(kRun);
            out += static_cast<char>(k);
            out += static_cast<char>(p[i]);
            i += k + 1;
            continue;
        }
        // A literal stops in front of a pair of equal bytes, so that the pair starts a run.
        std::size_t m = 0;
        while (m < 255 && i + m + 1 < size) {
            if (p[i + m + 1] == p[i + m]) break;
            if (i + m + 2 < size && p[i + m + 2] == p[i + m + 1]) break;
            ++m;
        }
        out += static_cast<char>(kLiteral);
        out += static_cast<char>(m);
        out.append(image.substr(i, m + 1));
        i += m + 1;
    }
    if (i + 1 == size) {
        out += static_cast<char>(kLiteral);
        out += '\0';
        out += static_cast<char>(p[i]);
    }
    out += static_cast<char>(kEnd);
    do out += '\0';
    while (out.size() % 4 != 0);
    return out;
}

std::optional<std::string> UnpackBackup(std::string_view packed) {
    if (packed.size() < 4) return std::nullopt;
    const std::uint64_t size = Get32(packed, 0);
    if (size > kMostGrowth * packed.size()) return std::nullopt;
    std::string image;
    image.reserve(static_cast<std::size_t>(size));
    const auto* f = reinterpret_cast<const unsigned char*>(packed.data());
    std::size_t at = 4;
    while (at < packed.size()) {
        const unsigned char token = f[at];
        if (token == kEnd) break;
        if (token == kRun) {
            if (at + 2 >= packed.size()) return std::nullopt;
            const std::size_t count = std::size_t{f[at + 1]} + 1;
            if (image.size() + count > size) return std::nullopt;
            image.append(count, static_cast<char>(f[at + 2]));
            at += 3;
        } else if (token == kLiteral) {
            if (at + 1 >= packed.size()) return std::nullopt;
            const std::size_t count = std::size_t{f[at + 1]} + 1;
            if (at + 2 + count > packed.size() || image.size() + count > size) return std::nullopt;
            image.append(packed.substr(at + 2, count));
            at += 2 + count;
        } else {
            ++at;  // not a token: passed over, as the format has always done
        }
    }
    if (image.size() != size) return std::nullopt;
    return image;
}

std::string BuildImage(const std::vector<std::string>& files) {
    std::string image;
    image += '\0';
    image += static_cast<char>(files.size());
    for (const std::string& f : files) Put32(image, static_cast<std::uint32_t>(f.size()));
    for (const std::string& f : files) image += f;
    return image;
}

std::optional<std::vector<std::string>> SplitImage(std::string_view image) {
    if (image.size() < 2) return std::nullopt;
    const unsigned count =
        (static_cast<unsigned char>(image[0]) << 8) | static_cast<unsigned char>(image[1]);
    if (count != 4 && count != 5) return std::nullopt;
    const std::size_t head = 2 + 4 * count;
    if (image.size() < head) return std::nullopt;
    std::uint64_t total = 0;
    for (unsigned i = 0; i < count; ++i) total += Get32(image, 2 + 4 * i);
    if (head + total != image.size()) return std::nullopt;
    std::vector<std::string> files;
    std::size_t at = head;
    for (unsigned i = 0; i < count; ++i) {
        const std::size_t length = Get32(image, 2 + 4 * i);
        files.emplace_back(image.substr(at, length));
        at += length;
    }
    return files;
}

std::string DefaultBackupName(const platform::LocalTime& now) {
    return platform::text::Format("veltrano_pricelist_%04i-%02i-%02i.dat", now.year, now.month,
                                  now.day);
}

BackupResult BackupPriceLists(const std::string& dbFolder, const std::string& backupPath) {
    std::vector<std::string> files;
    for (int i = 0; i < 4; ++i) {
        auto bytes = platform::io::ReadRecordFile(dbFolder + kBackupFiles[i]);
        if (!bytes) return BackupResult::ListMissing;
        files.push_back(std::move(*bytes));
    }
    if (auto reserve = platform::io::ReadRecordFile(dbFolder + kBackupFiles[4]))
        files.push_back(std::move(*reserve));
    try {
        platform::io::WriteFileAtomically(backupPath, PackImage(BuildImage(files)));
    } catch (const platform::io::FileException&) {
        return BackupResult::WriteFailed;
    }
    return BackupResult::Written;
}

RestoreResult RestorePriceLists(const std::string& dbFolder, const std::string& backupPath,
                                int* fileCount) {
    const auto packed = platform::io::ReadRecordFile(backupPath);
    if (!packed) return RestoreResult::Unreadable;
    const std::optional<std::string> image = UnpackBackup(*packed);
    if (!image) return RestoreResult::Damaged;
    const std::optional<std::vector<std::string>> files = SplitImage(*image);
    if (!files) return RestoreResult::Damaged;
    try {
        // Every list is written aside first; a failure on the way leaves all of them alone.
        std::vector<std::unique_ptr<platform::io::AtomicWriter>> writers;
        for (std::size_t i = 0; i < files->size(); ++i) {
            auto writer = std::make_unique<platform::io::AtomicWriter>(dbFolder + kBackupFiles[i]);
            const std::string& bytes = (*files)[i];
            if (!bytes.empty())
                writer->GetFile().Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
            writers.push_back(std::move(writer));
        }
        for (auto& writer : writers) writer->Commit();
    } catch (const platform::io::FileException&) {
        return RestoreResult::WriteFailed;
    }
    if (fileCount) *fileCount = static_cast<int>(files->size());
    return RestoreResult::Restored;
}

}  // namespace costing
