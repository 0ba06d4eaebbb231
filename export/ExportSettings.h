#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace doc {
struct CPathSegment;
}

namespace exporting {

// The groups of a PDF die: each is one layer (optional content group) stroked in one spot
// colour. The order is the one of the settings file and of the reader's layer list.
enum class PdfGroup {
    Knife,
    Crease,
    Perforation,
    CutCrease,
    HalfCut,
    WasteKnife,  // the balancing knives (kind 11)
    Graver,
    Board,  // the plywood (kind 10)
    Bridges,
    Dimensions,  // dimension lines and the description lines (kinds 20 to 23)
    Texts,
};
inline constexpr int kPdfGroupCount = 11;

// A group's spot colour: the separation's name, its alternate CMYK in per cent (what a
// reader without the plate shows) and the stroke width in millimetres.
struct PdfSpot {
    std::string name;
    double cyan = 0.0, magenta = 0.0, yellow = 0.0, black = 100.0;
    double width = 0.25;
    bool operator==(const PdfSpot&) const = default;
};

// The PDF die's own settings: the margin round the drawing and a spot colour per group.
struct PdfDieSettings {
    double margin = 10.0;  // millimetres on every side
    std::array<PdfSpot, kPdfGroupCount> spots = DefaultSpots();
    bool operator==(const PdfDieSettings&) const = default;

    // The defaults in a language (0 English, 1 Polish): the separations named as the layers
    // are in Polish.
    static PdfDieSettings For(int language) {
        PdfDieSettings s;
        s.spots = DefaultSpots(language);
        return s;
    }
    static std::array<PdfSpot, kPdfGroupCount> DefaultSpots(int language = 0) {
        std::array<PdfSpot, kPdfGroupCount> spots = EnglishSpots();
        static constexpr const char* kPolish[kPdfGroupCount] = {
            "Nóż",      "Biga",    "Perforacja", "Nożobiga", "Nacięcie", "Nóż odpadowy",
            "Grawerka", "Sklejka", "Mostki",     "Wymiary",  "Teksty"};
        if (language == 1)
            for (std::size_t i = 0; i < spots.size(); ++i) spots[i].name = kPolish[i];
        return spots;
    }

  private:
    static std::array<PdfSpot, kPdfGroupCount> EnglishSpots() {
        return {{{"Knife", 0, 100, 100, 0, 0.25},
                 {"Crease", 100, 0, 0, 0, 0.25},
                 {"Perforation", 0, 100, 0, 0, 0.25},
                 {"Cut-crease", 100, 100, 0, 0, 0.25},
                 {"Half-cut", 0, 50, 100, 0, 0.25},
                 {"Waste knife", 0, 100, 100, 40, 0.25},
                 {"Graver", 0, 0, 0, 60, 0.25},
                 {"Dieboard", 60, 0, 20, 40, 0.25},
                 {"Bridges", 100, 0, 100, 0, 0.5},
                 {"Dimensions", 0, 0, 0, 100, 0.1},
                 {"Texts", 0, 0, 0, 100, 0.1}}};
    }
};

// The single-stroke glyphs texts are drawn with (the frame's font): strokes in units of the
// text height from the glyph's origin on the baseline, by Windows-1250 byte.
class StrokeGlyphs {
  public:
    virtual ~StrokeGlyphs() = default;
    virtual int GlyphStrokeCount(int code) const = 0;
    virtual const doc::CPathSegment* GetGlyphStroke(int code, int j) const = 0;
    virtual double GlyphAdvance(int code) const = 0;
};

// One CNC tool row: the tool change names the tool, the cut uses the depth and the rates.
struct CncToolRow {
    std::string name;  // written after "M6 "
    std::uint32_t spindleSpeed = 2000;
    double depth = 0.0;
    std::uint32_t feed = 3000;
    std::uint32_t plungeFeed = 4000;
};

// The line kinds the CNC rows serve, in the order of the rows and of the G-code program.
inline constexpr std::array<int, 7> kCncKinds = {6, 2, 4, 3, 5, 1, 10};

// What the writers read besides the document: the copies of the main settings a drawing view
// holds, the CNC settings of the frame, and the style code of the FEFCO model.
struct ExportSettings {
    bool showBridges = false;   // lines and arcs with bridges are cut into pieces (DXF)
    bool dxfTrueColor = false;  // group 420 on every entity
    bool dxfDimensions = true;  // dimension lines in DXF and CF2
    bool dxfBlocks = false;     // layouts as blocks and inserts (DXF) or sub-drawings (CF2)
    int dimensionPrecision = 2;
    int svgUnit = 0;                   // 0 mm, 1 pt, 2 px
    double hpglUnit = 0.025;           // millimetres per plotter unit
    std::string fefcoStyleCode;        // the Illustrator title ("0201"), empty for other models
    double dimensionTextHeight = 3.0;  // millimetres (the PDF die's dimension values)
    PdfDieSettings pdf;
    const StrokeGlyphs* glyphs = nullptr;  // the font of the PDF die's texts; none leaves them out

    std::string cncHeader = "%\r\nG21 G17 G40 G50 G80 G90 G49\r\nG49\r\n\r\n";
    double cncSafeHeight = 10.0;
    std::array<CncToolRow, 7> cncTools = DefaultCncTools();
    double cncHomeX = 0.0, cncHomeY = 0.0, cncHomeZ = 0.0;
    int cncZeroCorner = 0;  // 0 lower left, 1 lower right, 2 upper left, 3 upper right

    static std::array<CncToolRow, 7> DefaultCncTools() {
        return {{{"T01", 2000, 0.0, 20000, 4000},
                 {"T03", 2000, -0.5, 10000, 4000},
                 {"T05", 2000, -0.5, 4000, 4000},
                 {"T03", 2000, -1.0, 3000, 4000},
                 {"T02", 2000, -0.7, 4000, 4000},
                 {"T02", 2000, -1.0, 3000, 4000},
                 {"T20", 2000, -18.0, 5000, 4000}}};
    }
};

}  // namespace exporting
