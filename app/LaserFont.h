#pragma once
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "app/SettingsWarnings.h"
#include "doc/Records.h"
#include "export/ExportSettings.h"
#include "platform/core/ObjArray.h"

namespace veltrano {

inline constexpr const char* kLaserFontFile = "Fonts\\laser.font";
inline constexpr int kGlyphCodes = 256;
// The advance of a code no record has given.
inline constexpr double kDefaultGlyphAdvance = 0.6;

// The single-stroke glyphs by Windows-1250 byte: strokes in units of the text height from the
// glyph's origin on the baseline (lines first, then arcs, in file order) and the advance.
struct GlyphTable {
    std::array<platform::ObjArray<doc::CPathSegment>, kGlyphCodes> GlyphStrokes;
    std::array<double, kGlyphCodes> GlyphAdvance;

    GlyphTable() { GlyphAdvance.fill(kDefaultGlyphAdvance); }
    // Unchecked, as the painters index it: code 0..255, j below the code's stroke count.
    doc::CPathSegment* GetGlyphStroke(int code, int j) const {
        return GlyphStrokes[static_cast<std::size_t>(code)].GetAt(j);
    }
    int StrokeCount(int code) const {
        return GlyphStrokes[static_cast<std::size_t>(code)].GetSize();
    }
    // Back to the state of construction.
    void Clear();
};

// A table as the PDF die's texts read it; the table must outlive it.
class GlyphTableStrokes : public exporting::StrokeGlyphs {
  public:
    explicit GlyphTableStrokes(const GlyphTable& table) : table_(table) {}
    int GlyphStrokeCount(int code) const override {
        return code >= 0 && code < kGlyphCodes ? table_.StrokeCount(code) : 0;
    }
    const doc::CPathSegment* GetGlyphStroke(int code, int j) const override {
        return table_.GetGlyphStroke(code, j);
    }
    double GlyphAdvance(int code) const override {
        return code >= 0 && code < kGlyphCodes ? table_.GlyphAdvance[static_cast<std::size_t>(code)]
                                               : kDefaultGlyphAdvance;
    }

  private:
    const GlyphTable& table_;
};

struct FontReadResult {
    bool opened = false;    // the file opened (always true for bytes)
    bool complete = false;  // every byte belonged to a valid record
    int records = 0;        // records taken
};

// Adds the records of a font file to the table. A duplicate code adds its strokes and takes
// the last advance. The read ends, keeping what it has, at the first record whose code is
// outside 0..255, whose counts are negative or which does not fit in the bytes left.
FontReadResult ReadFontRecords(std::string_view bytes, GlyphTable& table);

// Reads programFolder + "Fonts\laser.font" into the table; a damaged file, and one that is
// there but cannot be read (reported as opened, since it is not missing), go into warnings.
FontReadResult LoadLaserFont(const std::string& programFolder, GlyphTable& table,
                             SettingsWarnings* warnings = nullptr);

// The text of the box shown when the font does not open: TextNoFile: "<folder>Fonts\laser.font",
// the path in the system's own form.
std::string MissingFontMessage(std::string_view textNoFile, std::string_view programFolder);
// Shows that text in a box with an OK button captioned textFileNotExist.
void ShowMissingFontMessage(std::string_view textNoFile, std::string_view textFileNotExist,
                            std::string_view programFolder);

// The strokes of a text set in the single-stroke font, in drawing units: each character's
// Windows-1250 byte gives its glyph, scaled by height from the pen position, which starts at
// (x, y) and moves by height × advance. Alignment 0 left, 1 centre, 2 right of that width.
std::vector<doc::CPathSegment> LaserTextStrokes(const GlyphTable& table, std::string_view utf8,
                                                double x, double y, double height,
                                                int alignment = 0);
// height × the sum of the advances.
double LaserTextWidth(const GlyphTable& table, std::string_view utf8, double height);

}  // namespace veltrano
