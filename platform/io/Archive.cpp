#include "platform/io/Archive.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/text/CodePage.h"

namespace platform::io {

namespace {

constexpr std::size_t kMinBuffer = 64;
// File::Read and Write take 32-bit counts.
constexpr std::size_t kMaxChunk = std::size_t{1} << 30;

// Pure ASCII reads the same in UTF-8 and in Windows-1250.
bool IsAscii(std::string_view s) {
    unsigned char any = 0;
    for (char c : s) any |= static_cast<unsigned char>(c);
    return any < 0x80;
}

[[noreturn]] void ThrowEof() {
    throw ArchiveException(ArchiveException::Kind::EndOfFile);
}

}  // namespace

Archive::Archive(File& file, Mode mode, std::size_t bufferSize)
    : file_(file),
      mode_(mode),
      uncaught_(std::uncaught_exceptions()),
      buffer_(std::max(bufferSize, kMinBuffer)) {
    if (mode_ == Mode::Load) {
        fileLength_ = file_.GetLength();
        consumed_ = file_.GetPosition();
    }
}

Archive::~Archive() {
    if (closed_ || mode_ != Mode::Store || std::uncaught_exceptions() != uncaught_) return;
    try {
        Flush();
    } catch (...) {
        // A destructor cannot report; Close is the place that does.
    }
}

void Archive::CheckStoring() const {
    if (closed_) throw ArchiveException(ArchiveException::Kind::Generic);
    if (mode_ != Mode::Store) throw ArchiveException(ArchiveException::Kind::ReadOnly);
}

void Archive::CheckLoading() const {
    if (closed_) throw ArchiveException(ArchiveException::Kind::Generic);
    if (mode_ != Mode::Load) throw ArchiveException(ArchiveException::Kind::WriteOnly);
}

void Archive::Flush() {
    if (mode_ != Mode::Store || end_ == 0) return;
    // Forget the buffered bytes before writing: after a failed write they must not be
    // written a second time by a later flush.
    const std::size_t size = std::exchange(end_, 0);
    file_.Write(buffer_.data(), static_cast<std::uint32_t>(size));
}

void Archive::Close() {
    if (closed_) return;
    if (mode_ == Mode::Store) {
        closed_ = true;
        const std::size_t size = std::exchange(end_, 0);
        if (size) file_.Write(buffer_.data(), static_cast<std::uint32_t>(size));
    } else {
        closed_ = true;
        // Leave the file where the values read so far end, not where the buffer got to.
        file_.Seek(static_cast<std::int64_t>(consumed_), File::SeekFrom::Begin);
    }
}

void Archive::WriteRaw(const void* data, std::size_t size) {
    CheckStoring();
    const auto* in = static_cast<const std::uint8_t*>(data);
    if (size <= buffer_.size() - end_) {
        std::memcpy(buffer_.data() + end_, in, size);
        end_ += size;
        return;
    }
    Flush();
    if (size < buffer_.size()) {
        std::memcpy(buffer_.data(), in, size);
        end_ = size;
        return;
    }
    while (size > 0) {
        const std::size_t chunk = std::min(size, kMaxChunk);
        file_.Write(in, static_cast<std::uint32_t>(chunk));
        in += chunk;
        size -= chunk;
    }
}

void Archive::WriteLeSlow(std::uint64_t v, int bytes) {
    std::uint8_t b[8];
    StoreLe(b, v, static_cast<std::size_t>(bytes));
    WriteRaw(b, static_cast<std::size_t>(bytes));
}

void Archive::WriteLength(std::uint64_t length) {
    if (length < 0xFF) {
        WriteUInt8(static_cast<std::uint8_t>(length));
        return;
    }
    WriteUInt8(0xFF);
    // 0xFFFE after 0xFF marks the UTF-16 form, so 16-bit lengths end at 0xFFFD.
    if (length < 0xFFFE) {
        WriteUInt16(static_cast<std::uint16_t>(length));
        return;
    }
    WriteUInt16(0xFFFF);
    if (length < 0xFFFFFFFF) {
        WriteUInt32(static_cast<std::uint32_t>(length));
        return;
    }
    WriteUInt32(0xFFFFFFFF);
    WriteUInt64(length);
}

void Archive::WriteString(std::string_view utf8) {
    if (IsAscii(utf8)) {  // the same bytes in either encoding
        WriteLength(utf8.size());
        WriteRaw(utf8.data(), utf8.size());
        return;
    }
    const std::string bytes = text::Utf8ToCp1250(utf8);
    WriteLength(bytes.size());
    WriteRaw(bytes.data(), bytes.size());
}

void Archive::WriteWideString(std::string_view utf8) {
    const std::string bytes = text::Utf8ToUtf16LeBytes(utf8);
    WriteUInt8(0xFF);
    WriteUInt16(0xFFFE);
    WriteLength(bytes.size() / 2);
    WriteRaw(bytes.data(), bytes.size());
}

void Archive::Fill(std::size_t want) {
    if (begin_ > 0) {
        std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    while (end_ < want) {
        const std::uint32_t n =
            file_.Read(buffer_.data() + end_, static_cast<std::uint32_t>(buffer_.size() - end_));
        if (n == 0) break;
        end_ += n;
    }
}

void Archive::ReadRaw(void* data, std::size_t size) {
    CheckLoading();
    RequireBytes(size);
    auto* out = static_cast<std::uint8_t*>(data);
    if (size <= end_ - begin_) {
        std::memcpy(out, buffer_.data() + begin_, size);
        begin_ += size;
        consumed_ += size;
        return;
    }
    if (size <= buffer_.size()) {
        Fill(size);
        if (end_ - begin_ < size) ThrowEof();  // the file shrank under us
        std::memcpy(out, buffer_.data() + begin_, size);
        begin_ += size;
        consumed_ += size;
        return;
    }
    // Large reads bypass the buffer. The length check above makes a short read unlikely;
    // if the file did shrink, the read fails before the caller sees anything.
    const std::size_t buffered = end_ - begin_;
    std::memcpy(out, buffer_.data() + begin_, buffered);
    std::size_t done = buffered;
    while (done < size) {
        const std::size_t chunk = std::min(size - done, kMaxChunk);
        const std::uint32_t n = file_.Read(out + done, static_cast<std::uint32_t>(chunk));
        if (n == 0) {
            // The bytes taken from the file are gone; the archive cannot go on.
            begin_ = end_ = 0;
            consumed_ += done;
            closed_ = true;
            ThrowEof();
        }
        done += n;
    }
    begin_ = end_ = 0;
    consumed_ += size;
}

std::uint64_t Archive::ReadLeSlow(int bytes) {
    std::uint8_t b[8];
    ReadRaw(b, static_cast<std::size_t>(bytes));
    return LoadLe(b, static_cast<std::size_t>(bytes));
}

std::uint64_t Archive::ReadLengthAfterEscape() {
    const std::uint32_t d = ReadUInt32();
    return d < 0xFFFFFFFF ? d : ReadUInt64();
}

std::string Archive::ReadString() {
    CheckLoading();
    bool wide = false;
    std::uint64_t length = ReadUInt8();
    if (length == 0xFF) {
        const std::uint16_t w = ReadUInt16();
        if (w == 0xFFFE) {
            wide = true;
            length = ReadUInt8();
            if (length == 0xFF) {
                const std::uint16_t w2 = ReadUInt16();
                if (w2 == 0xFFFE) throw ArchiveException(ArchiveException::Kind::BadFormat);
                length = w2 < 0xFFFF ? w2 : ReadLengthAfterEscape();
            }
        } else {
            length = w < 0xFFFF ? w : ReadLengthAfterEscape();
        }
    }
    if (wide && length > std::numeric_limits<std::uint64_t>::max() / 2) ThrowEof();
    const std::uint64_t size = wide ? length * 2 : length;
    RequireBytes(size);  // before allocating: a corrupt length must not cost memory

    std::string bytes(static_cast<std::size_t>(size), '\0');
    ReadRaw(bytes.data(), bytes.size());
    if (wide) return text::Utf16LeBytesToUtf8(bytes);
    return IsAscii(bytes) ? bytes : text::Cp1250ToUtf8(bytes);
}

std::vector<std::uint8_t> Archive::ReadBytes(std::size_t size) {
    CheckLoading();
    RequireBytes(size);
    std::vector<std::uint8_t> out(size);
    ReadRaw(out.data(), size);
    return out;
}

std::uint64_t Archive::BytesLeft() const {
    return fileLength_ > consumed_ ? fileLength_ - consumed_ : 0;
}

void Archive::RequireBytes(std::uint64_t size) const {
    if (size <= BytesLeft()) return;
    fileLength_ = file_.GetLength();  // the file may have grown since the archive began
    if (size > BytesLeft()) ThrowEof();
}

std::uint32_t Archive::ReadCount(std::size_t minElementSize) {
    const std::uint32_t count = ReadUInt32();
    if (count == 0 || minElementSize == 0) return count;
    if (minElementSize > std::numeric_limits<std::uint64_t>::max() / count) ThrowEof();
    RequireBytes(std::uint64_t{count} * minElementSize);
    return count;
}

}  // namespace platform::io
