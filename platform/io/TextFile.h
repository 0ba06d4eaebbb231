#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/FileError.h"

namespace platform::io {

// The whole file as bytes; nothing when it does not open (the cause goes to error). A read
// error after the open throws FileException.
std::optional<std::string> ReadWholeFile(const std::string& winPath,
                                         FileException* error = nullptr);

// Why ReadRegularFile gave nothing.
enum class FileRefusal {
    None,
    CannotOpen,  // missing, no access
    NotAFile,    // a folder, a device, a pipe or a socket
    TooLong,     // longer than the limit
};

// The bytes of a regular file of at most maxBytes. Anything else is refused without being
// read: a device could give bytes without end, and a pipe without a writer does not even hold
// the open. A read error after the open throws FileException.
std::optional<std::string> ReadRegularFile(const std::string& winPath, std::uint64_t maxBytes,
                                           FileRefusal* refusal = nullptr);
// The same for a native path.
std::optional<std::string> ReadRegularNativeFile(const std::string& nativePath,
                                                 std::uint64_t maxBytes,
                                                 FileRefusal* refusal = nullptr);

// The text of a Windows-1250 file as UTF-8. With stopAtNul the text ends at the first NUL byte.
std::optional<std::string> ReadTextFile(const std::string& winPath, bool stopAtNul,
                                        FileException* error = nullptr);

// The bytes up to the first NUL (all of them when there is none).
std::string_view CutAtNul(std::string_view bytes);

// One-line files (saved folders and names): Windows-1250 text ended by CR LF. Reading takes
// the bytes before the first CR LF, or the whole file when it has none (a lone CR at the
// very end is dropped), converted to UTF-8.
std::optional<std::string> ReadOneLineFile(const std::string& winPath,
                                           FileException* error = nullptr);
// Writes the text in Windows-1250 followed by CR LF, atomically; throws FileException.
void WriteOneLineFile(const std::string& winPath, std::string_view utf8);

}  // namespace platform::io
