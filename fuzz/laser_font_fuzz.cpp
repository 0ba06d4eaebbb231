// The single-stroke font "laser.font" and single glyph files (one record of the same format).
// The table read must encode back into records that read to the same table.
#include <cstring>
#include <string>

#include "app/LaserFont.h"
#include "devtools/HersheyFont.h"
#include "fuzz/FuzzSupport.h"

using namespace veltrano;

namespace {

void PutI32(std::string& out, std::int32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}
void PutF64(std::string& out, double v) {
    std::uint64_t u;
    std::memcpy(&u, &v, sizeof u);
    for (int i = 0; i < 8; ++i) out += static_cast<char>((u >> (8 * i)) & 0xFF);
}
bool Same(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The records of a table: per code, one record for each run of lines followed by arcs, so the
// strokes keep their order; a code without strokes whose advance was set gets an empty one.
std::string Encode(const GlyphTable& table) {
    std::string out;
    for (int code = 0; code < kGlyphCodes; ++code) {
        const int count = table.StrokeCount(code);
        const double advance = table.GlyphAdvance[static_cast<std::size_t>(code)];
        if (count == 0 && Same(advance, kDefaultGlyphAdvance)) continue;
        int j = 0;
        do {
            int lines = 0, arcs = 0;
            while (j + lines < count &&
                   !(table.GetGlyphStroke(code, j + lines)->flags & doc::CPathSegment::kArc))
                ++lines;
            while (j + lines + arcs < count &&
                   table.GetGlyphStroke(code, j + lines + arcs)->flags & doc::CPathSegment::kArc)
                ++arcs;
            PutI32(out, code);
            PutF64(out, advance);
            PutI32(out, lines);
            PutI32(out, arcs);
            for (int k = j; k < j + lines; ++k) {
                const doc::CPathSegment& s = *table.GetGlyphStroke(code, k);
                for (double v : {s.v1, s.v2, s.v3, s.v4}) PutF64(out, v);
            }
            for (int k = j + lines; k < j + lines + arcs; ++k) {
                const doc::CPathSegment& s = *table.GetGlyphStroke(code, k);
                for (double v : {s.v1, s.v2, s.v3, s.v4, s.v5}) PutF64(out, v);
            }
            j += lines + arcs;
        } while (j < count);
    }
    return out;
}

bool SameTables(const GlyphTable& a, const GlyphTable& b) {
    for (int code = 0; code < kGlyphCodes; ++code) {
        const auto c = static_cast<std::size_t>(code);
        if (!Same(a.GlyphAdvance[c], b.GlyphAdvance[c])) return false;
        if (a.StrokeCount(code) != b.StrokeCount(code)) return false;
        for (int j = 0; j < a.StrokeCount(code); ++j) {
            const doc::CPathSegment& s = *a.GetGlyphStroke(code, j);
            const doc::CPathSegment& t = *b.GetGlyphStroke(code, j);
            if (s.flags != t.flags || !Same(s.v1, t.v1) || !Same(s.v2, t.v2) || !Same(s.v3, t.v3) ||
                !Same(s.v4, t.v4) || !Same(s.v5, t.v5))
                return false;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GlyphTable table;
    const FontReadResult read = ReadFontRecords(fuzz::AsBytes(data, size), table);
    if (read.complete && read.records == 0) fuzz::Fail("a font without records reads as complete");

    const std::string encoded = Encode(table);
    GlyphTable again;
    const FontReadResult reread = ReadFontRecords(encoded, again);
    if (!encoded.empty() && !reread.complete) fuzz::Fail("encoded records read as damaged");
    if (!SameTables(table, again)) fuzz::Fail("the glyph table reads back otherwise");
    // Setting text with the table must stay inside it for any byte.
    std::string all;
    for (int c = 1; c < 256; ++c) all += static_cast<char>(c);
    (void)LaserTextStrokes(table, all, 0.0, 0.0, 2.5, 1);
    return 0;
}

void fuzz::WriteSeeds(const std::string& folder) {
    // Single glyph files as the font writer makes them, and one with arcs.
    devtools::FontGlyph a{'A', 0.8, {{0, 0, 0.4, 1}, {0.4, 1, 0.8, 0}, {0.2, 0.5, 0.6, 0.5}}};
    WriteFile(folder + "065.font", devtools::EncodeFontRecords({a}));
    devtools::FontGlyph l{0xB3, 0.5, {{0.1, 0, 0.1, 1}, {0, 0.4, 0.3, 0.6}}};
    WriteFile(folder + "179.font", devtools::EncodeFontRecords({l}));
    GlyphTable arcs;
    arcs.GlyphStrokes['o'].Add(
        std::make_unique<doc::CPathSegment>(doc::CPathSegment::kArc, 0.3, 0.3, 0.3, 0, 360));
    arcs.GlyphStrokes['o'].Add(std::make_unique<doc::CPathSegment>(0, 0, 0, 0.6, 0, 0.0));
    arcs.GlyphAdvance['o'] = 0.7;
    WriteFile(folder + "111.font", Encode(arcs));
    WriteFile(folder + "two.font", devtools::EncodeFontRecords({a, l}));
}
