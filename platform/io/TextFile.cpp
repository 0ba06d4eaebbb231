/*
 * Loads whole files into memory and converts Windows-1250 text to and from UTF-8. The bounded
 * readers work on a file descriptor, accept regular files only and report a refusal code. The
 * unbounded reader goes through File and reports a failed open as a FileException. The text and
 * one-line readers build on the unbounded one: they trim the raw bytes first and convert last.
 */
#include "platform/io/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/io/Path.h"
#include "platform/text/CodePage.h"

namespace platform::io {

namespace {

// A read error names the file as the caller gave it.
std::optional<std::string> ReadRegular(const std::string& native, const std::string& name,
                                       std::uint64_t maxBytes, FileRefusal* refusal) {
    auto refuse = [&](FileRefusal why) -> std::optional<std::string> {
        if (refusal) *refusal = why;
        return std::nullopt;
    };
    // Reset at once, so a value left from an earlier call cannot pass for the result of this one.
    if (refusal) *refusal = FileRefusal::None;
    const int fd = OpenRegularFile(native, O_RDONLY);
    // Reads errno from the failed open, so no other call may come between the two.
    if (fd < 0)
        return refuse(errno == EISDIR || errno == ENODEV ? FileRefusal::NotAFile
                                                         : FileRefusal::CannotOpen);
    // Closes the descriptor on every way out, including the throw from the read loop.
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) return refuse(FileRefusal::CannotOpen);
    // Refuses an oversized file before reading any of it; a file of exactly maxBytes passes.
    if (static_cast<std::uint64_t>(st.st_size) > maxBytes) return refuse(FileRefusal::TooLong);
    // Read to the real end, which may lie past the length a growing file had, but never past
    // the limit.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(st.st_size));
    char buf[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        // A signal arrived before any byte was read; nothing is lost, so the read is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileException(CauseFromErrno(errno), errno, name);
        if (n == 0) break;
        // Checked before the append, so the string never grows past the limit: with maxBytes 10
        // and 8 bytes held, a chunk of 2 is taken and a chunk of 3 is refused.
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes)
            return refuse(FileRefusal::TooLong);
        bytes.append(buf, static_cast<std::size_t>(n));
    }
    return bytes;
}

}  // namespace

std::optional<std::string> ReadRegularFile(const std::string& winPath, std::uint64_t maxBytes,
                                           FileRefusal* refusal) {
    return ReadRegular(ToNativePath(winPath), winPath, maxBytes, refusal);
}

std::optional<std::string> ReadRegularNativeFile(const std::string& nativePath,
                                                 std::uint64_t maxBytes, FileRefusal* refusal) {
    return ReadRegular(nativePath, nativePath, maxBytes, refusal);
}

std::optional<std::string> ReadWholeFile(const std::string& winPath, FileException* error) {
    File f;
    if (!f.Open(winPath, File::OpenRead, error)) return std::nullopt;
    std::string bytes;
    // Read to the real end rather than trusting the length, which may change under us.
    char buf[65536];
    for (;;) {
        const std::uint32_t n = f.Read(buf, sizeof buf);
        if (n == 0) break;
        bytes.append(buf, n);
    }
    f.Close();
    return bytes;
}

std::optional<std::string> ReadTextFile(const std::string& winPath, bool stopAtNul,
                                        FileException* error) {
    auto bytes = ReadWholeFile(winPath, error);
    if (!bytes) return std::nullopt;
    // The view points into bytes, which must live until the conversion is done.
    return text::Cp1250ToUtf8(stopAtNul ? CutAtNul(*bytes) : std::string_view(*bytes));
}

std::string_view CutAtNul(std::string_view bytes) {
    // Without a NUL, find gives npos and substr then takes everything.
    return bytes.substr(0, bytes.find('\0'));
}

std::optional<std::string> ReadOneLineFile(const std::string& winPath, FileException* error) {
    auto bytes = ReadWholeFile(winPath, error);
    if (!bytes) return std::nullopt;
    std::string_view line = *bytes;
    const std::size_t crlf = line.find("\r\n");
    // Only the pair CR LF ends the line: "a\nb\r\nc" gives "a\nb", and "name\r" gives "name".
    if (crlf != std::string_view::npos) {
        line = line.substr(0, crlf);
    } else if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return text::Cp1250ToUtf8(line);
}

void WriteOneLineFile(const std::string& winPath, std::string_view utf8) {
    // ReadOneLineFile stops at the first CR LF, so text with one inside would come back shortened.
    WriteFileAtomically(winPath, text::Utf8ToCp1250(utf8) + "\r\n");
}

}  // namespace platform::io
