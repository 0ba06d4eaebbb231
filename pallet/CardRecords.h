#pragma once
#include <cstdint>
#include <string>

#include "pallet/IsoRecords.h"

namespace corvesta {

// The records of a card template's page, with the fields of the main program's drawing
// records of the same names. Texts are UTF-8 in memory.
struct CLinia {
    std::int32_t kind = 0;
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool selected = false;
    double bridgeWidth = 0.0;
    std::int32_t bridgeCount = 0;
};

struct CLuk {
    std::int32_t kind = 0;
    double cx = 0.0, cy = 0.0, radius = 0.0;
    double startAngle = 0.0, endAngle = 0.0;
    double minX = 0.0, maxX = 0.0, minY = 0.0, maxY = 0.0;
    bool selected = false;
    double bridgeWidth = 0.0;
    std::int32_t bridgeCount = 0;
};

struct CNapis {
    std::int32_t kind = 0;
    double x = 0.0, y = 0.0, angle = 0.0, height = 0.0;
    std::int32_t fontType = 0;
    std::int32_t alignment = 0;
    std::string text;
    CPunkt corners[4];
    bool selected = false;
};

struct CRamka {
    std::int32_t kind = 0;  // CardAreaKind: 0 drawing, 10 3-D picture, 20 footer / logo
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    bool selected = false;
};

// Normalises the arc's angles (equal ones become 0 and 360; start into [0, 360), end into
// (0, 360]) and fills its box from the end points (single-precision trigonometry) and the main
// directions it passes.
void UpdateArcBounds(CLuk& arc);

// The fixed print colour of a line kind on the card; a kind the table does not list (the
// construction line 2000 among them) is drawn black.
ColorRef GetLineKindCardColor(std::int32_t kind);

}  // namespace corvesta
