#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace edit {

// One glyph of the single-stroke font as its file stores it (little-endian, no header): int32
// code, double advance, int32 line count, int32 arc count, the lines (x1, y1, x2, y2), the arcs
// (centre x, centre y, radius, start, end); values in units of the text height.
struct GlyphRecord {
    int code = 0;
    double advance = 0.0;
    std::vector<std::array<double, 4>> lines;
    std::vector<std::array<double, 5>> arcs;
};

inline constexpr int kGlyphRecordHeader = 20;

std::string EncodeGlyphRecord(const GlyphRecord& glyph);

struct GlyphReadResult {
    std::vector<GlyphRecord> records;
    // False when the bytes end in a damaged record: a code outside 0 to 255, a negative count
    // or a record longer than the bytes left. The records before it are kept.
    bool complete = true;
    std::size_t badOffset = 0;  // where the damaged record starts
};

GlyphReadResult ReadGlyphRecords(std::string_view bytes);

}  // namespace edit
