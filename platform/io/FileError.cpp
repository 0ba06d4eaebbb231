/*
 * Turns errno values and failure kinds into causes, and causes into sentences for the user in one
 * of two languages. An errno goes through CauseFromErrno to a FileCause, FileCauseMessage picks
 * the sentence for it, and WithName puts the file's name where the sentence has %1. Both exception
 * constructors do this while building their std::runtime_error base, so what() keeps the wording
 * chosen at that moment.
 */
#include "platform/io/FileError.h"

#include <cerrno>

#include "platform/io/Path.h"
#include "platform/text/Language.h"
#include "platform/text/Strings.h"

namespace platform::io {

namespace {

// Every text in English and in Polish, as the program speaks.
const char* Say(const char* english, const char* polish) {
    // A bare pointer is handed on, so callers pass string literals, whose storage outlives every
    // use.
    return text::InFrameworkLanguage(english, polish);
}

// The program keeps its paths in Windows form; the user reads them as the system writes them.
std::string WithName(const char* text, const std::string& fileName) {
    // ToNativePath looks at the disk to match letter case, so building a message can change errno;
    // a caller that needs the number must save it first. With the drive root at /home/u,
    // "C:\a.txt" is shown as /home/u/a.txt.
    return text::ReplaceAll(
        text, "%1",
        fileName.empty() ? Say("an unnamed file", "(bez nazwy)") : ToNativePath(fileName));
}

// Returns the sentence with %1 still in it; the ArchiveException constructor passes it on to
// WithName.
const char* ArchiveText(ArchiveException::Kind kind) {
    switch (kind) {
        case ArchiveException::Kind::EndOfFile:
            return Say("Attempted to access %1 past its end.",
                       "Próba dostępu poza końcem pliku %1.");
        case ArchiveException::Kind::BadIndex:
            return Say("Invalid data was read from %1.",
                       "Odczytano nieprawidłowe dane z pliku %1.");
        case ArchiveException::Kind::ReadOnly:
            return Say("Attempted to write to %1 while it was being read.",
                       "Próba zapisu do pliku %1 w trakcie jego odczytu.");
        case ArchiveException::Kind::WriteOnly:
            return Say("Attempted to read from %1 while it was being written.",
                       "Próba odczytu z pliku %1 w trakcie jego zapisu.");
        case ArchiveException::Kind::BadFormat:
            return Say("%1 has an unexpected format.", "Plik %1 ma nieoczekiwany format.");
        // Generic ends here, and so would a value outside the enumeration, so the pointer is never
        // null.
        default:
            return Say("An unexpected error occurred while reading or writing %1.",
                       "Wystąpił nieoczekiwany błąd podczas odczytu lub zapisu pliku %1.");
    }
}

}  // namespace

std::string FileCauseMessage(FileCause cause, const std::string& fileName) {
    // Starting from the general sentence gives Generic its text and leaves a usable one for a
    // value that matches no case.
    const char* text = Say("An unexpected error occurred while accessing %1.",
                           "Wystąpił nieoczekiwany błąd podczas dostępu do pliku %1.");
    // There is no default, which lets the compiler warn when a new FileCause has no sentence here.
    switch (cause) {
        case FileCause::None:
            // This sentence has no %1, so the file name does not appear in it.
            text = Say("No error occurred.", "Nie wystąpił żaden błąd.");
            break;
        case FileCause::Generic:
            break;
        case FileCause::FileNotFound:
            text = Say("%1 was not found.", "Nie znaleziono pliku %1.");
            break;
        case FileCause::PathNotFound:
            text = Say("The folder of %1 does not exist.", "Folder pliku %1 nie istnieje.");
            break;
        case FileCause::TooManyOpenFiles:
            text = Say("%1 could not be opened: too many files are open.",
                       "Nie można otworzyć pliku %1: otwartych jest zbyt wiele plików.");
            break;
        case FileCause::AccessDenied:
            text = Say("Access to %1 was denied.", "Odmowa dostępu do pliku %1.");
            break;
        case FileCause::InvalidFile:
            text = Say("%1 is not an open file.", "Plik %1 nie jest otwarty.");
            break;
        case FileCause::DiskFull:
            text = Say("The disk is full while writing %1.",
                       "Brak miejsca na dysku podczas zapisu pliku %1.");
            break;
        case FileCause::SharingViolation:
            text =
                Say("%1 is in use by another program.", "Plik %1 jest używany przez inny program.");
            break;
        case FileCause::LockViolation:
            text = Say("A locked region of %1 was accessed.",
                       "Odwołanie do zablokowanego fragmentu pliku %1.");
            break;
        case FileCause::HardIO:
            text = Say("A hardware error occurred while accessing %1.",
                       "Błąd sprzętowy podczas dostępu do pliku %1.");
            break;
        case FileCause::BadSeek:
            text = Say("A seek in %1 failed.", "Nieudane przesunięcie pozycji w pliku %1.");
            break;
        case FileCause::EndOfFile:
            text =
                Say("Attempted to access %1 past its end.", "Próba dostępu poza końcem pliku %1.");
            break;
    }
    return WithName(text, fileName);
}

// Several numbers share one cause, so the exact number cannot be recovered from the result;
// FileException carries it separately in osError. EROFS and EACCES, for example, both become
// AccessDenied.
FileCause CauseFromErrno(int err) {
    switch (err) {
        case 0:
            return FileCause::None;
        case ENOENT:
            return FileCause::FileNotFound;
        // These three concern the way to the file: a component that is no folder, a name that is
        // too long, or too many symbolic links.
        case ENOTDIR:
        case ENAMETOOLONG:
        case ELOOP:
            return FileCause::PathNotFound;
        case EMFILE:
        case ENFILE:
            return FileCause::TooManyOpenFiles;
        case EACCES:
        case EPERM:
        case EROFS:
        // OpenRegularFile sets EISDIR for a folder, and this case makes it the AccessDenied that
        // File::Open promises.
        case EISDIR:
        case ETXTBSY:
            return FileCause::AccessDenied;
        case EBADF:
            return FileCause::InvalidFile;
        case ENOSPC:
        // A used-up quota or a file size limit also stops the writing, even when the disk itself
        // has room left.
        case EDQUOT:
        case EFBIG:
            return FileCause::DiskFull;
        // A non-blocking flock gives this when another open holds the lock. On Linux EAGAIN is the
        // same number, so a second case for it would not compile.
        case EWOULDBLOCK:
            return FileCause::SharingViolation;
        case EIO:
            return FileCause::HardIO;
        case ESPIPE:
            return FileCause::BadSeek;
        default:
            return FileCause::Generic;
    }
}

// The base is initialised before the members, so the message is made from fileName_ while it still
// holds the name; only then is it moved into the field.
FileException::FileException(FileCause cause_, int osError_, std::string fileName_)
    : std::runtime_error(FileCauseMessage(cause_, fileName_)),
      cause(cause_),
      osError(osError_),
      fileName(std::move(fileName_)) {}

// The base again comes first, before the move. With EndOfFile and no name, the English text reads
// "Attempted to access an unnamed file past its end."
ArchiveException::ArchiveException(Kind kind_, std::string fileName_)
    : std::runtime_error(WithName(ArchiveText(kind_), fileName_)),
      kind(kind_),
      fileName(std::move(fileName_)) {}

}  // namespace platform::io
