#pragma once
// The packed backup of the price lists (".dat"): "Paper.db", "Print.db", "Foil.db",
// "Lacquer.db" and, when it opens, "Reserve.db", byte for byte, in one image packed with the
// program's own run-length tokens ("CollectBox.db" is never part of it).
//
// Image: a big-endian 16-bit count N (4 or 5), N big-endian 32-bit lengths, the files' bytes.
// File: the image's length S as a big-endian 32-bit number, tokens (0x02 k v: k + 1 bytes v;
// 0x04 k and k + 1 bytes as they are), 0x1C, then 1 to 4 zero bytes up to a multiple of 4.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Time.h"
#include "platform/io/FileSystem.h"

namespace costing {

// The files of a backup in their order.
inline constexpr const char* kBackupFiles[] = {"Paper.db", "Print.db", "Foil.db", "Lacquer.db",
                                               "Reserve.db"};

std::string PackImage(std::string_view image);

// The image of a packed file, or nothing when the file is damaged: shorter than its header,
// tokens that run past the image's length or past the end of the file, or that give fewer
// bytes than the header says. Bytes other than tokens between tokens are passed over.
std::optional<std::string> UnpackBackup(std::string_view packed);

// The image of four or five files.
std::string BuildImage(const std::vector<std::string>& files);
// The files of an image, or nothing unless the count is 4 or 5 and the lengths add up to
// exactly the rest of the image.
std::optional<std::vector<std::string>> SplitImage(std::string_view image);

// "veltrano_pricelist_%04i-%02i-%02i.dat" of the local date.
std::string DefaultBackupName(const platform::LocalTime& now);

enum class BackupResult {
    Written,
    ListMissing,  // one of the four required lists did not open; nothing was written
    WriteFailed,  // the backup file could not be written; an existing one is unchanged
};

// Packs the price lists of the database folder (Windows form, ending in a separator) into the
// file (Windows form), replacing it atomically.
BackupResult BackupPriceLists(const std::string& dbFolder, const std::string& backupPath);

enum class RestoreResult {
    Restored,     // every file of the backup was put back
    Unreadable,   // the backup file did not open
    Damaged,      // not a valid backup: no price list was touched
    WriteFailed,  // a price list could not be written: every list is as it was (or, in the
                  // rare case that a rename failed after the journal, as far as the renames
                  // got, and nothing of the restore is left to finish)
    Blocked,      // something under the journal's or a staged list's name could not be set
                  // aside: nothing was written
};

// Puts the price lists of a backup back into the database folder. The whole file is checked
// before anything is written; then each list goes to a file beside it, and only when all of
// them are written, and a journal naming them is, are they renamed over the lists. A kill at
// any moment leaves every list as it was or, once the journal is written, a restore that the
// next FinishPriceListRestore completes. "Reserve.db" is left alone by a backup of four files.
// `fileCount` gets the backup's N after a restore; `settledFirst` what settling the folder
// before it did (what it set aside, what blocks the restore).
struct RestoreSettlement;
RestoreResult RestorePriceLists(const std::string& dbFolder, const std::string& backupPath,
                                int* fileCount = nullptr,
                                RestoreSettlement* settledFirst = nullptr);

// What settling a restore that was cut short did.
struct RestoreSettlement {
    enum class Outcome {
        Settled,        // nothing to tell: no restore was pending, or its journal decided it
        Finished,       // the journal would not be read: the lists written for it were put in
                        // place (a journal is written only after all of them)
        RolledBack,     // the journal's name holds no file (a folder, a pipe): no restore got
                        // that far, and the lists are as they were
        LeftAsTheyAre,  // a list could not be replaced: the lists stay as far as the restore got
    };
    Outcome outcome = Outcome::Settled;
    std::string file;  // the journal or the list the outcome is about (Windows form)
    // Finished, RolledBack: why the journal would not be read.
    platform::io::ReadProblem reason = platform::io::ReadProblem::None;
    bool done = true;  // false: something of the restore is still in the folder
    // What stood under the journal's or a staged list's name and could not be removed (a
    // folder with files in it): renamed beside it with all it holds, never deleted.
    struct SetAside {
        std::string from, to;  // Windows form
    };
    std::vector<SetAside> setAside;
    // What still stands there, as no free name took it: each blocks every restore.
    std::vector<std::string> blocked;
};

// Settles a restore that was cut short in the database folder: finished when its journal was
// written, else rolled back (the lists are as they were); the journal and the lists written
// aside go either way, so that the next restore can start, and what is in their way and
// cannot be removed is set aside. Run at start, which tells the user of every outcome but
// Settled and of everything set aside or still in the way.
RestoreSettlement FinishPriceListRestore(const std::string& dbFolder);
// The longest run of names tried for one thing set aside: "<name>.kept", "<name>.kept2" ...
inline constexpr int kMostKeptNames = 99;

// The messages about what stood in a restore's way, in English (0) or Polish (1), the paths in
// the system's form: set aside under another name, or still blocking every restore.
std::string SetAsideText(const RestoreSettlement::SetAside& aside, int language);
std::string BlockedText(const std::string& path, int language);

// Whether a restore's journal names the list: one of its lines, each ended by CR LF.
bool NamedInJournal(std::string_view journal, std::string_view list);

}  // namespace costing
