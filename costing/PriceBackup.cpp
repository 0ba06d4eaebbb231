#include "costing/PriceBackup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <stdio.h>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "platform/io/AtomicFile.h"
#include "platform/io/FileError.h"
#include "platform/io/FixedRecordFile.h"
#include "platform/io/Path.h"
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

namespace {

// A restore puts each list of the backup beside its list under this name, then writes the
// journal, then renames them over the lists and removes the journal. The journal is the point
// of no return: a restore cut short before it is rolled back, one cut short after it is
// finished.
constexpr const char* kRestoreJournal = "PriceListRestore.db";
constexpr const char* kStagedSuffix = ".restore";

std::string StagedName(const char* list) {
    return std::string(".") + list + kStagedSuffix;
}

bool Exists(const std::string& winPath) {
    struct stat st {};
    return ::lstat(platform::io::ToNativePath(winPath).c_str(), &st) == 0;
}

// A file, or an empty folder in its place.
void Remove(const std::string& winPath) {
    std::remove(platform::io::ToNativePath(winPath).c_str());
}

// What is still under one of the restore's names (a folder with files in it: no restore of
// ours made it) is renamed beside it, all it holds kept, under the first free name of
// "<name>.kept", "<name>.kept2" ... without the leading dot that hides a staged list. False
// when none is free or the rename fails.
bool SetAside(const std::string& dbFolder, const std::string& name, std::string& to) {
    const std::string from = platform::io::ToNativePath(dbFolder + name);
    const std::string visible = name.front() == '.' ? name.substr(1) : name;
    for (int n = 1; n <= kMostKeptNames; ++n) {
        to = dbFolder + visible + ".kept" + (n == 1 ? std::string() : std::to_string(n));
        const std::string target = platform::io::ToNativePath(to);
        int rc = ::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE);
        if (rc != 0 && (errno == EINVAL || errno == ENOSYS)) {
            // A file system without no-replace renames: check, then rename.
            struct stat st {};
            if (::lstat(target.c_str(), &st) == 0) {
                errno = EEXIST;
            } else {
                rc = ::rename(from.c_str(), target.c_str());
            }
        }
        if (rc == 0) return true;
        if (errno != EEXIST && errno != ENOTEMPTY) return false;
    }
    return false;
}

}  // namespace

bool NamedInJournal(std::string_view journal, std::string_view list) {
    for (std::size_t at = 0; at < journal.size();) {
        const std::size_t end = journal.find("\r\n", at);
        if (end == std::string_view::npos) break;  // a line without its end is no name
        if (journal.substr(at, end - at) == list) return true;
        at = end + 2;
    }
    return false;
}

namespace {

// False when the staged list (if any) could not be put in place.
bool PutInPlace(const std::string& dbFolder, const char* list) {
    const std::string staged = platform::io::ToNativePath(dbFolder + StagedName(list));
    const std::string target = platform::io::ToNativePath(dbFolder + list);
    if (::rename(staged.c_str(), target.c_str()) == 0) return true;
    return errno == ENOENT;  // put in place already
}

void SyncFolder(const std::string& dbFolder) {
    const int fd =
        ::open(platform::io::ToNativePath(dbFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

RestoreSettlement FinishPriceListRestore(const std::string& dbFolder) {
    using Outcome = RestoreSettlement::Outcome;
    RestoreSettlement settled;
    const auto tell = [&](Outcome outcome, std::string file) {
        if (settled.outcome != Outcome::Settled) return;
        settled.outcome = outcome;
        settled.file = std::move(file);
    };
    const std::string journal = dbFolder + kRestoreJournal;
    struct stat st {};
    if (::lstat(platform::io::ToNativePath(journal).c_str(), &st) == 0) {
        const bool regular = S_ISREG(st.st_mode);
        const std::optional<std::string> names =
            regular ? platform::io::ReadRecordFile(journal) : std::nullopt;
        if (regular) {
            // Without its names, every list written aside is the journal's: the journal is
            // written whole, and only after all of them.
            for (const char* list : kBackupFiles)
                if ((!names || NamedInJournal(*names, list)) && !PutInPlace(dbFolder, list))
                    tell(Outcome::LeftAsTheyAre, dbFolder + list);
            if (!names && settled.outcome == Outcome::Settled)
                settled.reason = platform::io::WhyUnreadable(journal);
            if (!names) tell(Outcome::Finished, journal);
            SyncFolder(dbFolder);
        } else {
            settled.reason = platform::io::ReadProblemOfMode(st.st_mode);
            tell(Outcome::RolledBack, journal);
        }
        Remove(journal);
    }
    for (const char* list : kBackupFiles) Remove(dbFolder + StagedName(list));
    std::vector<std::string> names = {kRestoreJournal};
    for (const char* list : kBackupFiles) names.push_back(StagedName(list));
    for (const std::string& name : names) {
        if (!Exists(dbFolder + name)) continue;
        std::string to;
        if (SetAside(dbFolder, name, to))
            settled.setAside.push_back({dbFolder + name, to});
        else
            settled.blocked.push_back(dbFolder + name);
    }
    if (!settled.setAside.empty()) SyncFolder(dbFolder);
    settled.done = settled.blocked.empty();
    return settled;
}

std::string SetAsideText(const RestoreSettlement::SetAside& aside, int language) {
    const std::string from = "\"" + platform::io::ToNativePath(aside.from) + "\"";
    const std::string to = "\"" + platform::io::ToNativePath(aside.to) + "\"";
    return language == 1
               ? "Folder " + from +
                     " blokował odtwarzanie cenników z kopii zapasowej. Przeniesiono go wraz z "
                     "zawartością do " +
                     to + "."
               : "The folder " + from +
                     " stood in the way of restoring the price lists from a backup. It has been "
                     "moved with all it holds to " +
                     to + ".";
}

std::string BlockedText(const std::string& path, int language) {
    const std::string quoted = "\"" + platform::io::ToNativePath(path) + "\"";
    return language == 1
               ? "Odtwarzanie cenników z kopii zapasowej blokuje " + quoted +
                     ", którego nie można usunąć ani przenieść. Przenieś go lub usuń, aby "
                     "odtworzyć cenniki."
               : "The restore of the price lists from a backup is blocked by " + quoted +
                     ", which cannot be removed or moved aside. Move or remove it to restore "
                     "the price lists.";
}

RestoreResult RestorePriceLists(const std::string& dbFolder, const std::string& backupPath,
                                int* fileCount, RestoreSettlement* settledFirst) {
    const auto packed = platform::io::ReadRecordFile(backupPath);
    if (!packed) return RestoreResult::Unreadable;
    const std::optional<std::string> image = UnpackBackup(*packed);
    if (!image) return RestoreResult::Damaged;
    const std::optional<std::vector<std::string>> files = SplitImage(*image);
    if (!files) return RestoreResult::Damaged;
    // An earlier restore that was cut short is settled first (the start has told its outcome);
    // what stands in the way is set aside, or blocks the restore before anything is written.
    const RestoreSettlement first = FinishPriceListRestore(dbFolder);
    if (settledFirst) *settledFirst = first;
    if (!first.done) return RestoreResult::Blocked;
    std::string names;
    try {
        // Every list is written aside first; a failure on the way leaves all of them alone.
        for (std::size_t i = 0; i < files->size(); ++i) {
            const std::string target = dbFolder + kBackupFiles[i];
            const std::string native = platform::io::ToNativePath(target);
            struct stat st {};
            const bool existed = ::stat(native.c_str(), &st) == 0;
            // A list that is a folder or read-only is not replaced, as no write replaces it.
            if (existed && (S_ISDIR(st.st_mode) || (st.st_mode & 0222) == 0))
                throw platform::io::FileException(platform::io::FileCause::AccessDenied, EACCES,
                                                  target);
            const std::string staged = dbFolder + StagedName(kBackupFiles[i]);
            platform::io::WriteFileAtomically(staged, (*files)[i]);
            // The list keeps the permissions it had.
            if (existed) ::chmod(platform::io::ToNativePath(staged).c_str(), st.st_mode & 07777);
            names += std::string(kBackupFiles[i]) + "\r\n";
        }
        platform::io::WriteFileAtomically(dbFolder + kRestoreJournal, names);
    } catch (const platform::io::FileException&) {
        for (const char* list : kBackupFiles) Remove(dbFolder + StagedName(list));
        return RestoreResult::WriteFailed;
    }
    const RestoreSettlement settled = FinishPriceListRestore(dbFolder);
    if (!settled.done || settled.outcome != RestoreSettlement::Outcome::Settled)
        return RestoreResult::WriteFailed;
    if (fileCount) *fileCount = static_cast<int>(files->size());
    return RestoreResult::Restored;
}

}  // namespace costing
