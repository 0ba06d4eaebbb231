#pragma once
#include <array>
#include <cstdint>
#include <string>

namespace exporting {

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
    int svgUnit = 0;             // 0 mm, 1 pt, 2 px
    double hpglUnit = 0.025;     // millimetres per plotter unit
    std::string fefcoStyleCode;  // the Illustrator title ("0201"), empty for other models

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
