#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pallet/IsoRecords.h"
#include "pallet/PalletSettings.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/Image.h"

namespace corvesta {

// The card's drawing primitives on a printer page, in device units (y down). Coordinates are
// truncated toward zero; lines, arcs and face outlines use a solid pen 5 units wide, which the
// line, the arc and the face put back afterwards. The text leaves its font, alignment, colour
// and transparent background selected for what follows.
void DrawCardLine(platform::gfx::Canvas& dc, std::int32_t kind, double x1, double y1, double x2,
                  double y2);  // kind 2000 (construction) draws nothing
void DrawCardArc(platform::gfx::Canvas& dc, std::int32_t kind, double cx, double cy, double radius,
                 double startDeg, double endDeg);
// Font type 0 makes the window font (height x 1.569777, escapement angle x 10); any other type
// draws in the font the page holds. The two low bits of the flags align on the baseline: 0
// left, 1 centre, 2 right, 3 as the page stands.
void DrawCardText(platform::gfx::Canvas& dc, std::int32_t kind, double x, double y, double angle,
                  double height, std::int32_t fontType, std::int32_t alignment,
                  const std::string& text);
// Filled with the lightened fill colour, outlined in the line colour.
void DrawCardFace(platform::gfx::Canvas& dc, ColorRef fill, ColorRef line, double x1, double y1,
                  double x2, double y2, double x3, double y3, double x4, double y4);
// Each channel times 1.2, truncated and capped at 255; the top byte dropped.
ColorRef LightenedFill(ColorRef fill);

// The font of the footer text: 4 mm high on the page.
platform::gfx::FontSpec CardFont(const platform::gfx::DeviceCaps& caps);

// Where the card lands on the page: one scale for both pages and both axes in millimetres,
// fitted into (HORZSIZE - 1) x (VERTSIZE - 1) mm from the top-left of the printable area, the
// card's centre on the rectangle's centre and its y axis turned down. The pixels per
// millimetre are taken per axis, so a printer of unequal resolutions prints true proportions.
struct CardPlacement {
    double pxX = 0.0, pxY = 0.0;  // device pixels per millimetre
    double usableW = 0.0, usableH = 0.0;
    double scale = 0.0;  // card millimetres to page millimetres
    double offX = 0.0, offY = 0.0;

    double X(double x) const { return scale * pxX * x + offX; }
    double Y(double y) const { return usableH - scale * pxY * y - offY; }
};
CardPlacement PlaceCard(const platform::gfx::DeviceCaps& caps,
                        const PalletSettings::Extents& extents);

// What a page prints beside the template's records.
struct CardPageInputs {
    const FaceSet* faces = nullptr;              // the drawing of the kind-0 areas
    const platform::gfx::Image* logo = nullptr;  // the footer areas' picture, if it loaded
    std::string footerText;                      // else the footer, lines by CR LF
    platform::gfx::FontSpec footerFont;
    // The text as printed (placeholders filled); also where the trace hears of each text.
    std::function<std::string(const std::string&)> fillText;
};

// Prints the current card page of the settings: lines, arcs, texts, then the card areas (the
// drawing into kind 0, the logo or the footer into kind 20, nothing for the others).
void PrintCardPage(platform::gfx::Canvas& dc, const PalletSettings& card,
                   const CardPlacement& place, const CardPageInputs& inputs);

// A page of plain lines in the card's font from the top-left of the printable area, 10 mm in,
// a line wrapped at the page's width (the strength of the stack).
void PrintTextPage(platform::gfx::Canvas& dc, const platform::gfx::DeviceCaps& caps,
                   const std::vector<std::string>& lines);

}  // namespace corvesta
