/*
 * Turns the text of a JHF stroke font into binary font records. ParseJhf reads glyphs in Hershey
 * units, BuildLaserFont scales them to the text height and adds accented letters, and
 * EncodeFontRecords packs the result; ConvertJhfToFont chains the three. Glyphs stay in raw units,
 * y down, until ToFontGlyph, so accents are placed in the same units as their base letter.
 * Malformed input ends in a std::runtime_error that the caller has to catch.
 */
#include "devtools/HersheyFont.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <stdexcept>

namespace devtools {

namespace {

// Hershey units per text height: the cap height runs from -12 to +9.
constexpr double kUnitsPerHeight = 21.0;
// Subtracting y from this flips the axis: the baseline, y 9, becomes 0 and the cap top, y -12,
// becomes 21 / 21 = 1.
constexpr double kBaseline = 9.0;

// Skips blanks wherever they stand, so "  12 " reads as 12; a minus sign is rejected. The fields
// passed in are at most five characters, so the value cannot overflow.
int FieldNumber(std::string_view field) {
    int value = 0;
    bool any = false;
    for (char c : field) {
        if (c == ' ') continue;
        if (c < '0' || c > '9') throw std::runtime_error("bad number in JHF record");
        value = value * 10 + (c - '0');
        any = true;
    }
    if (!any) throw std::runtime_error("empty number in JHF record");
    return value;
}

// Needs at least the two bearing characters, which ParseJhf checks first. With 'M' and 'W' the
// bearings are -5 and 5.
HersheyGlyph DecodeRecord(int number, std::string_view pairs) {
    HersheyGlyph g;
    g.number = number;
    g.left = pairs[0] - 'R';
    g.right = pairs[1] - 'R';
    std::vector<std::array<double, 2>> stroke;
    for (std::size_t i = 2; i + 1 < pairs.size(); i += 2) {
        // Tested before decoding, since the pair would otherwise become the point (-50, 0). Empty
        // strokes are dropped, so a stored stroke has at least one point; the Stroke accent relies
        // on that.
        if (pairs[i] == ' ' && pairs[i + 1] == 'R') {
            if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
            // A moved-from vector has unspecified contents, so it is cleared before reuse.
            stroke.clear();
            continue;
        }
        stroke.push_back(
            {static_cast<double>(pairs[i] - 'R'), static_cast<double>(pairs[i + 1] - 'R')});
    }
    // No pen lift follows the last stroke, so it is stored here.
    if (!stroke.empty()) g.strokes.push_back(std::move(stroke));
    return g;
}

struct Bounds {
    double minX = std::numeric_limits<double>::max();
    double maxX = std::numeric_limits<double>::lowest();
};

// A glyph without points, such as a space, leaves minX above maxX.
Bounds XBounds(const HersheyGlyph& g) {
    Bounds b;
    for (const auto& s : g.strokes)
        for (const auto& p : s) {
            b.minX = std::min(b.minX, p[0]);
            b.maxX = std::max(b.maxX, p[0]);
        }
    return b;
}

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

// The accent's strokes in Hershey units, placed against the base glyph.
std::vector<std::vector<std::array<double, 2>>> AccentStrokes(const HersheyGlyph& base, char letter,
                                                              Accent accent) {
    const Bounds b = XBounds(base);
    const double cx = (b.minX + b.maxX) / 2;
    const bool upper = IsUpper(letter);
    switch (accent) {
        case Accent::Acute: {
            // Hershey y grows downwards, so a capital's accent starts at -14, just above the cap
            // top of -12, and rises to the right to -18.
            const double y = upper ? -14 : -7;
            return {{{cx - 1, y}, {cx + 2, y - 4}}};
        }
        case Accent::DotAbove: {
            const double y = upper ? -15 : -10;
            // A small diamond; the first point is repeated to close it.
            return {{{cx, y - 1}, {cx + 1, y}, {cx, y + 1}, {cx - 1, y}, {cx, y - 1}}};
        }
        case Accent::Ogonek: {
            // Hangs from the rightmost point near the baseline.
            double ax = cx;
            // The first point at y 8 or lower on the page is taken even if it lies left of the
            // centre; later ones must lie further right. Without such a point the hook hangs from
            // the centre.
            bool found = false;
            for (const auto& s : base.strokes)
                for (const auto& p : s)
                    if (p[1] >= kBaseline - 1 && (!found || p[0] > ax)) {
                        ax = p[0];
                        found = true;
                    }
            return {{{ax, kBaseline},
                     {ax - 2, kBaseline + 2},
                     {ax - 2, kBaseline + 4},
                     {ax - 1, kBaseline + 5},
                     {ax + 1, kBaseline + 5}}};
        }
        case Accent::Stroke: {
            // Crosses the stem, which is where the letter's first stroke starts.
            const double sx = base.strokes.empty() ? cx : base.strokes[0][0][0];
            // For a capital the slash runs from y 1 up to y -3, six units wide around the stem.
            const double m = upper ? -1 : -3;
            return {{{sx - 3, m + 2}, {sx + 3, m - 2}}};
        }
    }
    return {};
}

// Moves the left bearing to x 0: with bearings -5 and 5, a point at x 0 lands at 5 / 21 and the
// advance is 10 / 21. Accent strokes do not widen the advance.
FontGlyph ToFontGlyph(int code, const HersheyGlyph& g,
                      const std::vector<std::vector<std::array<double, 2>>>& extra = {}) {
    FontGlyph out;
    out.code = code;
    out.advance = (g.right - g.left) / kUnitsPerHeight;
    auto add = [&](const std::vector<std::array<double, 2>>& stroke) {
        // A polyline of n points gives n - 1 lines, so a single point draws nothing.
        for (std::size_t i = 1; i < stroke.size(); ++i) {
            const auto& a = stroke[i - 1];
            const auto& b = stroke[i];
            out.lines.push_back(
                {(a[0] - g.left) / kUnitsPerHeight, (kBaseline - a[1]) / kUnitsPerHeight,
                 (b[0] - g.left) / kUnitsPerHeight, (kBaseline - b[1]) / kUnitsPerHeight});
        }
    };
    for (const auto& s : g.strokes) add(s);
    for (const auto& s : extra) add(s);
    return out;
}

// Shifting out the lowest byte first keeps the file little-endian on any host.
void PutLe(std::string& out, std::uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

void PutDouble(std::string& out, double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    PutLe(out, u, 8);
}

}  // namespace

// Each base must lie in 32 to 126, as it indexes the Roman glyphs. The codes lie above 126, so no
// entry replaces an ASCII glyph.
const std::array<ComposedLetter, 18> kPolishLetters = {{
    {0x8C, 'S', Accent::Acute},
    {0x8F, 'Z', Accent::Acute},
    {0x9C, 's', Accent::Acute},
    {0x9F, 'z', Accent::Acute},
    {0xA3, 'L', Accent::Stroke},
    {0xA5, 'A', Accent::Ogonek},
    {0xAF, 'Z', Accent::DotAbove},
    {0xB3, 'l', Accent::Stroke},
    {0xB9, 'a', Accent::Ogonek},
    {0xBF, 'z', Accent::DotAbove},
    {0xC6, 'C', Accent::Acute},
    {0xCA, 'E', Accent::Ogonek},
    {0xD1, 'N', Accent::Acute},
    {0xD3, 'O', Accent::Acute},
    {0xE6, 'c', Accent::Acute},
    {0xEA, 'e', Accent::Ogonek},
    {0xF1, 'n', Accent::Acute},
    {0xF3, 'o', Accent::Acute},
}};

std::vector<HersheyGlyph> ParseJhf(std::string_view text) {
    std::vector<HersheyGlyph> glyphs;
    int number = 0;
    std::size_t want = 0;  // characters of pairs still to come
    std::string pairs;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        // A carriage return left in place would count as a coordinate character.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (want == 0) {
            // Blank lines are skipped only between records; inside one, spaces are data.
            if (line.find_first_not_of(' ') == std::string_view::npos) continue;
            if (line.size() < 8) throw std::runtime_error("short JHF record");
            number = FieldNumber(line.substr(0, 5));
            // The count is in pairs, so " 12" asks for 24 characters, bearings included.
            want = 2 * static_cast<std::size_t>(FieldNumber(line.substr(5, 3)));
            pairs.clear();
            line.remove_prefix(8);
        }
        // Takes no more than the record still needs; anything beyond that on the line is ignored.
        const std::size_t take = std::min(want, line.size());
        pairs.append(line.substr(0, take));
        want -= take;
        if (want == 0) {
            // A count of 0 or a lone pair's worth of text is told apart here: 0 throws, while 1
            // gives a glyph with bearings and no strokes.
            if (pairs.size() < 2) throw std::runtime_error("JHF record without bearings");
            glyphs.push_back(DecodeRecord(number, pairs));
        }
    }
    if (want != 0) throw std::runtime_error("JHF file ends inside a record");
    return glyphs;
}

std::vector<FontGlyph> BuildLaserFont(const std::vector<HersheyGlyph>& roman) {
    if (roman.size() < 95) throw std::runtime_error("the Roman font has too few glyphs");
    // Keyed by code, so the output comes out in ascending order however the letter table is
    // sorted.
    std::map<int, FontGlyph> byCode;
    for (int code = 32; code <= 126; ++code)
        byCode[code] = ToFontGlyph(code, roman[static_cast<std::size_t>(code - 32)]);
    for (const ComposedLetter& letter : kPolishLetters) {
        const HersheyGlyph& base = roman[static_cast<std::size_t>(letter.base - 32)];
        byCode[letter.code] =
            ToFontGlyph(letter.code, base, AccentStrokes(base, letter.base, letter.accent));
    }
    std::vector<FontGlyph> out;
    for (auto& [code, glyph] : byCode) out.push_back(std::move(glyph));
    return out;
}

// A glyph without lines takes 4 + 8 + 4 + 4 = 20 bytes and each line adds 32, so two lines make
// 84.
std::string EncodeFontRecords(const std::vector<FontGlyph>& glyphs) {
    std::string out;
    for (const FontGlyph& g : glyphs) {
        PutLe(out, static_cast<std::uint32_t>(g.code), 4);
        PutDouble(out, g.advance);
        PutLe(out, static_cast<std::uint32_t>(g.lines.size()), 4);
        PutLe(out, 0, 4);  // no arcs: Hershey glyphs are polylines
        for (const auto& l : g.lines)
            for (double v : l) PutDouble(out, v);
    }
    return out;
}

std::string ConvertJhfToFont(std::string_view jhf) {
    return EncodeFontRecords(BuildLaserFont(ParseJhf(jhf)));
}

}  // namespace devtools
