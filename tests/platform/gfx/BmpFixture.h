#pragma once
// Builds bitmap files byte by byte from the file format's tables, independently of the reader
// and writer under test.
#include <cstdint>
#include <vector>

namespace gfxtest {

struct BmpSpec {
    int width = 0;
    int height = 0;  // negative: rows stored top-down
    int bitCount = 24;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette;  // 0x00RRGGBB entries, stored B,G,R,0
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint8_t> pixels;  // the pixel data as stored (rows already padded)
    int headerSize = 40;
};

inline void Put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void Put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    Put16(b, v & 0xFFFF);
    Put16(b, v >> 16);
}

inline std::vector<std::uint8_t> BuildBmp(const BmpSpec& s) {
    const std::uint32_t paletteBytes = static_cast<std::uint32_t>(s.palette.size() * 4);
    const std::uint32_t offBits = 14 + static_cast<std::uint32_t>(s.headerSize) + paletteBytes;
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    Put32(b, offBits + static_cast<std::uint32_t>(s.pixels.size()));  // bfSize
    Put32(b, 0);                                                      // bfReserved1/2
    Put32(b, offBits);                                                // bfOffBits
    Put32(b, static_cast<std::uint32_t>(s.headerSize));               // biSize
    Put32(b, static_cast<std::uint32_t>(s.width));
    Put32(b, static_cast<std::uint32_t>(s.height));
    Put16(b, 1);  // biPlanes
    Put16(b, static_cast<std::uint32_t>(s.bitCount));
    Put32(b, s.compression);
    Put32(b, static_cast<std::uint32_t>(s.pixels.size()));  // biSizeImage
    Put32(b, 2835);                                         // 72 dpi
    Put32(b, 2835);
    Put32(b, s.colorsUsed);
    Put32(b, 0);  // biClrImportant
    while (b.size() < 14u + static_cast<std::size_t>(s.headerSize)) b.push_back(0);
    for (std::uint32_t c : s.palette) {
        b.push_back(static_cast<std::uint8_t>(c));
        b.push_back(static_cast<std::uint8_t>(c >> 8));
        b.push_back(static_cast<std::uint8_t>(c >> 16));
        b.push_back(0);
    }
    b.insert(b.end(), s.pixels.begin(), s.pixels.end());
    return b;
}

}  // namespace gfxtest
