#include "platform/svc/IniProfileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <sstream>

#include "platform/io/FileError.h"
#include "platform/io/TextFile.h"

namespace platform::svc {
namespace {

namespace io = platform::io;

// A profile longer than this is no profile of ours and is not read.
constexpr std::uint64_t kMostProfileBytes = 64ull << 20;

// The position of the first c in s that is not escaped, or npos.
std::size_t FindUnescaped(const std::string& s, char c, std::size_t from = 0) {
    for (std::size_t i = from; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;
            continue;
        }
        if (s[i] == c) return i;
    }
    return std::string::npos;
}

bool WriteAll(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string IniProfileStore::Escape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            case '=':
                out += "\\=";
                break;
            case '[':
                out += "\\[";
                break;
            case ']':
                out += "\\]";
                break;
            case ';':
                out += "\\;";
                break;
            case '#':
                out += "\\#";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string IniProfileStore::Unescape(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char c = text[++i];
        switch (c) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '0':
                out += '\0';
                break;
            default:
                out += c;  // \\ \= \[ \] \; \# and anything unknown: the character itself
        }
    }
    return out;
}

IniProfileStore::IniProfileStore(std::string nativeFilePath) : path_(std::move(nativeFilePath)) {
    Reload();
}

void IniProfileStore::Reload() {
    // Only a regular file is read: a pipe of its name cannot hold the start.
    std::optional<std::string> bytes;
    try {
        bytes = io::ReadRegularNativeFile(path_, kMostProfileBytes);
    } catch (const io::FileException&) {
    }
    if (!bytes) return;  // no file yet, or none to read: keep what we have
    std::istringstream in(std::move(*bytes));
    MemoryProfileStore fresh;
    std::string line, section;
    bool inSection = false;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == ';' || line[0] == '#') continue;
        if (line[0] == '[') {
            const std::size_t close = FindUnescaped(line, ']', 1);
            if (close == std::string::npos) continue;
            section = Unescape(line.substr(1, close - 1));
            inSection = true;
            continue;
        }
        const std::size_t eq = FindUnescaped(line, '=');
        if (!inSection || eq == std::string::npos) continue;
        fresh.WriteString(section, Unescape(line.substr(0, eq)), Unescape(line.substr(eq + 1)));
    }
    data_ = std::move(fresh);
}

bool IniProfileStore::Save() {
    std::ostringstream text;
    for (const auto& [section, entries] : data_.All()) {
        text << '[' << Escape(section) << "]\n";
        for (const auto& [entry, value] : entries)
            text << Escape(entry) << '=' << Escape(value) << '\n';
        text << '\n';
    }

    const std::filesystem::path target(path_);
    std::error_code ec;
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path_ + ".XXXXXX";
    const int fd = ::mkstemp(temp.data());
    if (fd < 0) return false;
    const bool written = WriteAll(fd, text.str()) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || ::rename(temp.c_str(), path_.c_str()) != 0) {
        ::unlink(temp.c_str());
        return false;
    }
    return true;
}

std::optional<std::string> IniProfileStore::GetString(const std::string& section,
                                                      const std::string& entry) const {
    return data_.GetString(section, entry);
}

void IniProfileStore::WriteString(const std::string& section, const std::string& entry,
                                  const std::string& value) {
    Reload();  // another program may have written since we read
    data_.WriteString(section, entry, value);
    lastSaveOk_ = Save();
}

void IniProfileStore::Remove(const std::string& section, const std::string& entry) {
    Reload();
    data_.Remove(section, entry);
    lastSaveOk_ = Save();
}

}  // namespace platform::svc
