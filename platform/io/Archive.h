#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/File.h"

namespace platform::io {

// A buffered stream of little-endian values over an open File, either loading or storing.
// No tags, padding, header or trailer; a storing archive never seeks.
//
// Strings have two forms. The 8-bit form holds Windows-1250 text (UTF-8 in memory, converted
// on the way): a length below 255 in one byte; 255..65533 as 0xFF + uint16; from 65534 on as
// 0xFF, 0xFFFF + uint32 (and 0xFFFFFFFF + uint64 beyond that). The UTF-16 form starts with
// the marker FF FE FF, then the same length escapes counted in UTF-16 units, then the units.
// ReadString accepts both.
//
// Reading past the end throws ArchiveException(EndOfFile) and never yields a partial value;
// a stored length or count is checked against the bytes left before anything is allocated.
class Archive {
  public:
    enum class Mode { Load, Store };
    static constexpr std::size_t kDefaultBufferSize = 16384;

    Archive(File& file, Mode mode, std::size_t bufferSize = kDefaultBufferSize);
    // A storing archive not closed flushes here, unless an exception is unwinding; errors
    // are swallowed, so call Close to see them.
    ~Archive();
    Archive(const Archive&) = delete;
    Archive& operator=(const Archive&) = delete;

    bool IsLoading() const { return mode_ == Mode::Load; }
    bool IsStoring() const { return mode_ == Mode::Store; }
    File& GetFile() const { return file_; }

    // Writes what is buffered to the file (a write error surfaces here). Does not close the file.
    void Flush();
    // Flushes a storing archive; afterwards the archive takes no more values.
    void Close();

    void WriteInt8(std::int8_t v) { WriteLe(static_cast<std::uint8_t>(v), 1); }
    void WriteUInt8(std::uint8_t v) { WriteLe(v, 1); }
    void WriteInt16(std::int16_t v) { WriteLe(static_cast<std::uint16_t>(v), 2); }
    void WriteUInt16(std::uint16_t v) { WriteLe(v, 2); }
    void WriteInt32(std::int32_t v) { WriteLe(static_cast<std::uint32_t>(v), 4); }
    void WriteUInt32(std::uint32_t v) { WriteLe(v, 4); }
    void WriteInt64(std::int64_t v) { WriteLe(static_cast<std::uint64_t>(v), 8); }
    void WriteUInt64(std::uint64_t v) { WriteLe(v, 8); }
    void WriteFloat(float v) { WriteLe(std::bit_cast<std::uint32_t>(v), 4); }
    void WriteDouble(double v) { WriteLe(std::bit_cast<std::uint64_t>(v), 8); }
    // The 8-bit form; a character Windows-1250 cannot hold is written as '?'.
    void WriteString(std::string_view utf8);
    // The UTF-16 form.
    void WriteWideString(std::string_view utf8);
    void WriteRaw(const void* data, std::size_t size);

    std::int8_t ReadInt8() { return static_cast<std::int8_t>(ReadLe(1)); }
    std::uint8_t ReadUInt8() { return static_cast<std::uint8_t>(ReadLe(1)); }
    std::int16_t ReadInt16() { return static_cast<std::int16_t>(ReadLe(2)); }
    std::uint16_t ReadUInt16() { return static_cast<std::uint16_t>(ReadLe(2)); }
    std::int32_t ReadInt32() { return static_cast<std::int32_t>(ReadLe(4)); }
    std::uint32_t ReadUInt32() { return static_cast<std::uint32_t>(ReadLe(4)); }
    std::int64_t ReadInt64() { return static_cast<std::int64_t>(ReadLe(8)); }
    std::uint64_t ReadUInt64() { return ReadLe(8); }
    float ReadFloat() { return std::bit_cast<float>(static_cast<std::uint32_t>(ReadLe(4))); }
    double ReadDouble() { return std::bit_cast<double>(ReadLe(8)); }
    // Either form, as UTF-8.
    std::string ReadString();
    // Exactly size bytes, or EndOfFile with nothing consumed.
    void ReadRaw(void* data, std::size_t size);
    std::vector<std::uint8_t> ReadBytes(std::size_t size);

    // Bytes between the read position and the end of the file.
    std::uint64_t BytesLeft() const;
    // Throws EndOfFile unless at least size bytes are left.
    void RequireBytes(std::uint64_t size) const;
    // Reads a uint32 element count and checks that count elements of at least minElementSize
    // bytes each fit in what is left of the file.
    std::uint32_t ReadCount(std::size_t minElementSize);

    Archive& operator<<(std::int8_t v) {
        WriteInt8(v);
        return *this;
    }
    Archive& operator<<(std::uint8_t v) {
        WriteUInt8(v);
        return *this;
    }
    Archive& operator<<(std::int16_t v) {
        WriteInt16(v);
        return *this;
    }
    Archive& operator<<(std::uint16_t v) {
        WriteUInt16(v);
        return *this;
    }
    Archive& operator<<(std::int32_t v) {
        WriteInt32(v);
        return *this;
    }
    Archive& operator<<(std::uint32_t v) {
        WriteUInt32(v);
        return *this;
    }
    Archive& operator<<(std::int64_t v) {
        WriteInt64(v);
        return *this;
    }
    Archive& operator<<(std::uint64_t v) {
        WriteUInt64(v);
        return *this;
    }
    Archive& operator<<(float v) {
        WriteFloat(v);
        return *this;
    }
    Archive& operator<<(double v) {
        WriteDouble(v);
        return *this;
    }
    Archive& operator<<(std::string_view s) {
        WriteString(s);
        return *this;
    }
    Archive& operator<<(const std::string& s) {
        WriteString(s);
        return *this;
    }
    Archive& operator<<(const char* s) {
        WriteString(s);
        return *this;
    }

    Archive& operator>>(std::int8_t& v) {
        v = ReadInt8();
        return *this;
    }
    Archive& operator>>(std::uint8_t& v) {
        v = ReadUInt8();
        return *this;
    }
    Archive& operator>>(std::int16_t& v) {
        v = ReadInt16();
        return *this;
    }
    Archive& operator>>(std::uint16_t& v) {
        v = ReadUInt16();
        return *this;
    }
    Archive& operator>>(std::int32_t& v) {
        v = ReadInt32();
        return *this;
    }
    Archive& operator>>(std::uint32_t& v) {
        v = ReadUInt32();
        return *this;
    }
    Archive& operator>>(std::int64_t& v) {
        v = ReadInt64();
        return *this;
    }
    Archive& operator>>(std::uint64_t& v) {
        v = ReadUInt64();
        return *this;
    }
    Archive& operator>>(float& v) {
        v = ReadFloat();
        return *this;
    }
    Archive& operator>>(double& v) {
        v = ReadDouble();
        return *this;
    }
    Archive& operator>>(std::string& s) {
        s = ReadString();
        return *this;
    }

  private:
    // Whole values go straight between the value and the buffer while it has room (the
    // common case, kept inline); the rest takes the checked path.
    void WriteLe(std::uint64_t v, int bytes) {
        const auto n = static_cast<std::size_t>(bytes);
        if (!closed_ && mode_ == Mode::Store && buffer_.size() - end_ >= n) {
            StoreLe(buffer_.data() + end_, v, n);
            end_ += n;
            return;
        }
        WriteLeSlow(v, bytes);
    }
    std::uint64_t ReadLe(int bytes) {
        const auto n = static_cast<std::size_t>(bytes);
        if (!closed_ && mode_ == Mode::Load && end_ - begin_ >= n) {
            const std::uint64_t v = LoadLe(buffer_.data() + begin_, n);
            begin_ += n;
            consumed_ += n;
            return v;
        }
        return ReadLeSlow(bytes);
    }
    static void StoreLe(std::uint8_t* out, std::uint64_t v, std::size_t n) {
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(out, &v, n);
        } else {
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<std::uint8_t>(v >> (8 * i));
        }
    }
    static std::uint64_t LoadLe(const std::uint8_t* in, std::size_t n) {
        std::uint64_t v = 0;
        if constexpr (std::endian::native == std::endian::little) {
            std::memcpy(&v, in, n);
        } else {
            for (std::size_t i = n; i-- > 0;) v = (v << 8) | in[i];
        }
        return v;
    }
    void WriteLeSlow(std::uint64_t v, int bytes);
    std::uint64_t ReadLeSlow(int bytes);
    void WriteLength(std::uint64_t length);
    std::uint64_t ReadLengthAfterEscape();
    void CheckStoring() const;
    void CheckLoading() const;
    // Refills the buffer so that at least want bytes are there, or as many as the file has.
    void Fill(std::size_t want);

    File& file_;
    Mode mode_;
    bool closed_ = false;
    int uncaught_ = 0;
    std::vector<std::uint8_t> buffer_;
    std::size_t begin_ = 0;                 // loading: next unread byte
    std::size_t end_ = 0;                   // loading: end of valid bytes; storing: bytes buffered
    mutable std::uint64_t fileLength_ = 0;  // refreshed when a check would fail
    std::uint64_t consumed_ = 0;            // loading: file offset of buffer_[begin_]
};

}  // namespace platform::io
