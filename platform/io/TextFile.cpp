#include "platform/io/TextFile.h"

#include "platform/io/AtomicFile.h"
#include "platform/io/File.h"
#include "platform/text/CodePage.h"

namespace platform::io {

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
    return text::Cp1250ToUtf8(stopAtNul ? CutAtNul(*bytes) : std::string_view(*bytes));
}

std::string_view CutAtNul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

std::optional<std::string> ReadOneLineFile(const std::string& winPath, FileException* error) {
    auto bytes = ReadWholeFile(winPath, error);
    if (!bytes) return std::nullopt;
    std::string_view line = *bytes;
    const std::size_t crlf = line.find("\r\n");
    if (crlf != std::string_view::npos) {
        line = line.substr(0, crlf);
    } else if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return text::Cp1250ToUtf8(line);
}

void WriteOneLineFile(const std::string& winPath, std::string_view utf8) {
    WriteFileAtomically(winPath, text::Utf8ToCp1250(utf8) + "\r\n");
}

}  // namespace platform::io
