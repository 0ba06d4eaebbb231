#pragma once
#include <functional>
#include <optional>
#include <string>

#include "cards/PageMap.h"

namespace platform::gfx {
class Canvas;
struct DeviceCaps;
struct DrawnBox;
}  // namespace platform::gfx
namespace view {
class CVeltranoView;
}

namespace cards {

// The kinds of card areas.
namespace area {
inline constexpr int Drawing = 0, Picture3D = 10, Footer = 20;
}

// The card on the printable page less one millimetre each way: the template box scaled to
// fit it, its aspect kept, centred. Both axes use their own resolution, so the card keeps its
// proportions on printers with unequal resolutions. A box of no height is fitted by its width
// alone and one of no width by its height; an empty box (a template of texts only) prints at
// true scale with the template's origin at the page's centre.
PageMap CardMap(const platform::gfx::DeviceCaps& caps, const Box& templateBox);

// A card area's rectangle on the page in device units (top < bottom), not truncated.
struct DeviceRect {
    double left = 0, top = 0, right = 0, bottom = 0;
    double Width() const { return right - left; }
    double Height() const { return bottom - top; }
    double CentreX() const { return (left + right) / 2; }
    double CentreY() const { return (top + bottom) / 2; }
};
DeviceRect AreaRect(const PageMap& map, double x1, double y1, double x2, double y2);

// The mapping that centres a drawing box in a rectangle of the page, as large as fits without
// distortion; nothing (nullopt) for an empty box.
std::optional<PageMap> FitInRect(const PageMap& page, const DeviceRect& r, const Box& box);

// What a drawing prints under a mapping, as a box on the page in device units.
using PrintedBox = std::function<platform::gfx::DrawnBox(const PageMap&)>;

// The drawing box fitted as FitInRect fits it, unless what is printed beside its lines (the
// dimension values and texts, which keep their size on paper) would stand outside the
// rectangle: then the drawing is made as large as fits with all of that, centred as a whole.
// Texts larger than the rectangle by themselves leave the fit to the lines.
std::optional<PageMap> FitDrawingInRect(const PageMap& page, const DeviceRect& r, const Box& box,
                                        const PrintedBox& printed);

// The 3-D picture of a model below the database folder ("Pictures\<model>_3D.bmp", with
// "_lock" or "_thumbcut" by the lock type of the custom FLUTE and FOLDING models); none for a
// sheet form, an unknown lock type, or a name that would lead out of the folder (a separator
// or "..").
std::optional<std::string> ModelPicturePath(const std::string& modelName, int lockType);

// A picture of bw x bh kept in proportion inside the rectangle, centred on it.
DeviceRect FitPicture(const DeviceRect& r, int bw, int bh);

// The footer text without a logo: its lines (split at CR LF, the text trimmed of white space at
// both ends first) centred on (xc, yc) with a pitch of 5 mm, in blue, in the 4 mm footer font.
void PrintFooterText(platform::gfx::Canvas& dc, const std::string& footer, double xc, double yc,
                     double perMmY);

struct SummaryValues;

// What the card shows besides the document.
struct CardInputs {
    std::string databaseFolder;  // ends with a backslash
    std::string footerText;
    int projectLayer = 0;
    // For a costing summary: its values fill the texts after the general placeholders, and
    // drawing areas stay empty.
    const SummaryValues* summary = nullptr;
};

// Prints the template of the document's working layer on the canvas under the card map: its
// lines, arcs and texts (placeholders filled with the project layer's values), then each card
// area: the project layer's drawing, the model's 3-D picture or the logo (the footer text when
// there is none). The document's current layer is the project layer afterwards.
void PrintProjectCard(view::CVeltranoView& view, platform::gfx::Canvas& dc,
                      const platform::gfx::DeviceCaps& caps, const CardInputs& in);

}  // namespace cards
