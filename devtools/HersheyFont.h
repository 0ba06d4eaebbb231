#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

// Conversion of a Hershey font in the JHF text form into our single-stroke font records.
namespace devtools {

// One glyph in Hershey units: x to the right, y down, the cap height from -12 to the
// baseline at +9. Each stroke is a polyline.
struct HersheyGlyph {
    int number = 0;
    double left = 0.0;
    double right = 0.0;
    std::vector<std::vector<std::array<double, 2>>> strokes;
};

// The glyphs of a JHF file in file order. A record is a 5-character glyph number, a
// 3-character vertex count (the bearings included) and the coordinate pairs, each character
// minus 'R'; " R" lifts the pen. A record may go on over further lines.
std::vector<HersheyGlyph> ParseJhf(std::string_view text);

// One record of the font file: its lines in units of the text height, from the glyph's
// origin on the baseline, y up.
struct FontGlyph {
    int code = 0;  // Windows-1250 byte
    double advance = 0.0;
    std::vector<std::array<double, 4>> lines;
};

// The Polish letters of Windows-1250 made from a base letter and an accent: the code, the
// base letter and the accent.
enum class Accent { Acute, DotAbove, Ogonek, Stroke };
struct ComposedLetter {
    int code;
    char base;
    Accent accent;
};
extern const std::array<ComposedLetter, 18> kPolishLetters;

// The font from a Roman JHF font whose glyphs run from ASCII 32 on: codes 32 to 126 and the
// 18 Polish letters, in code order.
std::vector<FontGlyph> BuildLaserFont(const std::vector<HersheyGlyph>& roman);

// The records as the font file holds them: int32 code, double advance, int32 line and arc
// counts, four doubles per line; little-endian, no header.
std::string EncodeFontRecords(const std::vector<FontGlyph>& glyphs);

// ParseJhf, BuildLaserFont and EncodeFontRecords in one.
std::string ConvertJhfToFont(std::string_view jhf);

}  // namespace devtools
