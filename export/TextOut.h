#pragma once
#include <charconv>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Numbers.h"

namespace exporting {

// The text of an export file as it grows: every number goes through the one locale-free
// formatter, so a comma-decimal locale never reaches a file. A file of hundreds of megabytes
// is written piece by piece through a cursor into room made ahead, its pages resident at once,
// so neither the small pieces nor fresh pages cost a call each.
class TextOut {
  public:
    TextOut() = default;
    TextOut(const TextOut&) = delete;
    TextOut& operator=(const TextOut&) = delete;

    // Memory for bytes more of text, the writer's estimate of the whole file, so that the text
    // seldom moves; its pages are touched only as the text reaches them.
    void Reserve(std::size_t bytes);
    std::size_t Size() const { return static_cast<std::size_t>(cur_ - Begin()); }
    // The text so far; writing may go on after it.
    std::string& Text();
    // The whole text, handed over; the writer is empty after it.
    std::string Take();

    TextOut& operator<<(std::string_view s) {
        Room(s.size());
        std::memcpy(cur_, s.data(), s.size());
        cur_ += s.size();
        return *this;
    }
    TextOut& operator<<(char c) {
        Room(1);
        *cur_++ = c;
        return *this;
    }
    // n times the character c.
    TextOut& Fill(std::size_t n, char c) {
        Room(n);
        std::memset(cur_, c, n);
        cur_ += n;
        return *this;
    }
    // "%.Nf"
    TextOut& Fixed(double v, int decimals) {
        Room(platform::text::kFixedTextMax);
        cur_ = platform::text::WriteFixed(cur_, v, decimals);
        return *this;
    }
    // "%d" / "%i"
    TextOut& Int(std::int64_t v) {
        Room(24);
        cur_ = std::to_chars(cur_, cur_ + 24, v).ptr;
        return *this;
    }
    // "%u" of an int: the bits read as unsigned, as printf reads them.
    TextOut& Uint(int v) { return Unsigned(static_cast<std::uint32_t>(v)); }
    TextOut& Unsigned(std::uint64_t v) {
        Room(24);
        cur_ = std::to_chars(cur_, cur_ + 24, v).ptr;
        return *this;
    }
    // A DXF group: the code line, then the value line.
    TextOut& Group(std::string_view code, std::string_view value) {
        return *this << code << "\r\n" << value << "\r\n";
    }
    TextOut& GroupFixed(std::string_view code, double v, int decimals) {
        *this << code << "\r\n";
        return Fixed(v, decimals) << "\r\n";
    }

  private:
    char* Begin() const { return const_cast<char*>(buf_.data()); }
    // Room for bytes more at the cursor.
    void Room(std::size_t bytes) {
        if (static_cast<std::size_t>(end_ - cur_) < bytes) Grow(bytes);
    }
    void Grow(std::size_t bytes);

    // Filled up to cur_; from cur_ to end_ (its size) is room.
    std::string buf_;
    char* cur_ = Begin();
    char* end_ = Begin();
};

// Makes the whole pages of a block of memory resident at once, where the system can.
void PrefaultBytes(void* data, std::size_t bytes);
// Advises the whole huge pages inside a block for transparent huge pages, where the system can.
void AdviseHugePages(void* data, std::size_t bytes);

// The same number as a text of its own.
std::string FixedText(double v, int decimals);

// The lines of a drawing text, split at CR LF, LF or CR. A reader of a file takes a line end
// inside a record as the end of the record, so a text of several lines is written as one record
// per line, each the spacing below the one before.
std::vector<std::string_view> TextLines(std::string_view text);
// From one line's base point to the next, in text heights.
inline constexpr double kTextLineSpacing = 5.0 / 3.0;

}  // namespace exporting
