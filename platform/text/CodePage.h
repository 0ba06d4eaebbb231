#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform::text {

// Windows-1250, the code page of every 8-bit text the programs store on disk. All 256 bytes
// round-trip: the five bytes the code page leaves unassigned (0x81, 0x83, 0x88, 0x90, 0x98)
// stand for U+0081, U+0083, U+0088, U+0090, U+0098.

// The code point of one byte.
char32_t CodePointOfCp1250(std::uint8_t byte);

// The byte of one code point, or nothing when Windows-1250 cannot hold it.
std::optional<std::uint8_t> TryCp1250ByteOf(char32_t cp);

// The byte of one code point; '?' when Windows-1250 cannot hold it (glyph lookup by 8-bit code).
std::uint8_t Cp1250ByteOf(char32_t cp);

std::string Cp1250ToUtf8(std::string_view bytes);

// A character the code page cannot hold, and every malformed UTF-8 sequence, becomes '?'.
std::string Utf8ToCp1250(std::string_view utf8);

// UTF-16 in memory. A non-BMP character is a surrogate pair; an unpaired surrogate decodes as
// U+FFFD, as does malformed UTF-8 on the way in.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view units);

// UTF-16LE as bytes (the add-on's wide files), no byte-order mark. An odd last byte is ignored.
std::string Utf8ToUtf16LeBytes(std::string_view utf8);
std::string Utf16LeBytesToUtf8(std::string_view bytes);

}  // namespace platform::text
