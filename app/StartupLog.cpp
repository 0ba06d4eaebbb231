#include "app/StartupLog.h"

#include <exception>

#include "platform/io/File.h"
#include "platform/text/CodePage.h"

namespace veltrano {

namespace io = platform::io;

namespace {

// Opening with create empties the file, so the whole text goes in again from the start.
bool OpenLog(const std::string& path, io::File& file) {
    return file.Open(path, io::File::OpenCreate | io::File::OpenReadWrite);
}

void WriteText(io::File& file, const std::string& text) {
    try {
        const std::string bytes = platform::text::Utf8ToCp1250(text);
        file.Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        file.Close();
    } catch (const std::exception&) {
        // A log that cannot be written never stops the start.
    }
}

}  // namespace

StartupLog::StartupLog(std::string programFolder)
    : path_(std::move(programFolder) + kStartupLogFileName) {}

void StartupLog::Begin(std::string_view line) {
    text_.assign(line);
    io::File file;
    if (OpenLog(path_, file)) WriteText(file, text_);
}

void StartupLog::Append(std::string_view line) {
    io::File file;
    if (!OpenLog(path_, file)) return;
    text_.append(line);
    WriteText(file, text_);
}

}  // namespace veltrano
