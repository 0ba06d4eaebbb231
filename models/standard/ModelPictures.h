#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/gfx/Image.h"

namespace doc {
class CVeltranoDoc;
}

// The model pictures of the FEFCO and ECMA dialogs: 200 x 200 pixel files on a black ground in
// the program folder's "Pictures\" folder, named by their picture number ("Pictures\145.png").
// Flat (2D) pictures are drawn from the style's own generator at build time (a style without a
// generator yet is an empty frame); folded (3D) pictures are shaded sketches of the folded box
// of the style's family.
namespace models::standard {

inline constexpr int kModelPictureSize = 200;
// The black square the picture box shows until the first picture is set.
inline constexpr int kStartPicture = 139;

// One row of a picture table: a style and its flat and folded picture numbers.
struct ModelPictureRow {
    const char* Code;
    int Flat;    // ViewMode 0
    int Folded;  // ViewMode 1
};

// The number a picture step picks for a view mode: Flat for 0, Folded for 1, 0 (no picture)
// for any other mode.
int PictureForViewMode(const ModelPictureRow& row, int viewMode);
// The picture of the code's row in a picture table for a view mode; 0 for a code without one.
int PictureOf(std::span<const ModelPictureRow> rows, std::string_view code, int viewMode);

// The file of a picture, in Windows form relative to the program folder ("Pictures\145.png").
std::string ModelPictureFile(int number);

// Every picture number of both tables and the start picture, ascending, each once.
std::vector<int> ModelPictureNumbers();

// Reads the picture file from the given program folder (Windows form with a trailing
// backslash, as platform::io::ProgramFolder() gives it). Nothing when the file is missing or
// unreadable, with the reason in *error. The image is 24 bits per pixel.
std::optional<platform::gfx::Image> LoadModelPicture(const std::string& programFolder, int number,
                                                     std::string* error = nullptr);

// A black square picture (200 x 200 unless another size is given) with a thin grey frame: the
// picture of a style whose drawing does not exist yet.
platform::gfx::Image EmptyModelPicture(int size = kModelPictureSize);

// The flat picture of a generated sample: the die lines and arcs of layer 0 (and of layer 1,
// to its right, for styles of two pieces) fitted into the picture with a small margin, on
// black, in the view's line-kind colours, with the letters "L", "W" and "H" beside the first
// crease whose length is that dimension (inner values the sample was generated with).
// Nothing drawable in either layer gives the empty frame. The picture is a square of the size
// given (200 pixels unless another), its letters in proportion.
platform::gfx::Image RenderFlatModelPicture(const doc::CVeltranoDoc& doc, double L, double W,
                                            double H, int size = kModelPictureSize);
// The letters of that picture and the middle of each, in pixels; a letter stands clear of
// the ones before it where another crease of its length leaves room.
struct FlatPictureLetter {
    const char* letter;
    int x, y;
};
std::vector<FlatPictureLetter> FlatPictureLetters(const doc::CVeltranoDoc& doc, double L, double W,
                                                  double H, int size = kModelPictureSize);

// The folded boxes the 3D pictures sketch, one per family of styles.
enum class FoldedShape {
    ClosedBox,      // a closed case (folders, ready-glued cases)
    SlottedBox,     // a closed slotted case, its outer flaps meeting on the top
    TuckEndCarton,  // a tall folding carton with a tuck flap
    OpenTray,       // an open tray or a box without top flaps
    Telescope,      // a bottom with a lid over it
    HingedLid,      // a tray with its lid standing open
    Slide,          // a sleeve with the drawer pulled out
    Partitions,     // interlocked partitions forming cells
    Sheet,          // a flat sheet or pad
    Sleeve,         // a tube open at both ends
    Hexagonal,      // a six-sided carton
    Octagonal,      // an eight-sided carton
    Pillow,         // a pillow pack
    Display,        // a tray with a tall back panel
    Carrier,        // a closed carrier with a handle
};
// The family of a model name with its prefix ("FEFCO 0201", "ECMA A20.20.01.01 ...").
FoldedShape FoldedShapeOf(std::string_view modelName);
// The folded picture: the shape shaded in isometric view on black, in kraft for corrugated
// board, in white board for folding cartons.
platform::gfx::Image RenderFoldedModelPicture(FoldedShape shape, bool corrugated);
// How a folded picture is laid out: its size, its ground and the closure that the near side
// shows (1 a postal lock's tab, 2 a thumb cut; shapes without a near side show none).
struct FoldedPictureStyle {
    int width = kModelPictureSize, height = kModelPictureSize;
    platform::Color background = platform::Rgb(0, 0, 0);
    int lockType = 0;
};
platform::gfx::Image RenderFoldedModelPicture(FoldedShape shape, bool corrugated,
                                              const FoldedPictureStyle& style);
// The folded sketch nearest to a corrugated board sample's shape (the name without "FLUTE ").
FoldedShape CorrugatedSampleShape(std::string_view sample);

// The fixed legend pictures beside the picture boxes (FEFCO 142, ECMA 203): small sketches of
// blank details marking where the abbreviated parameters lie (TFH, SC, DH, GF ...).
inline constexpr int kFefcoLegendPicture = 142;
inline constexpr int kEcmaLegendPicture = 203;
inline constexpr int kLegendPictureWidth = 646;
inline constexpr int kLegendPictureHeight = 200;
// The abbreviations a legend shows, in its order; empty for another number.
std::vector<std::string> LegendAbbreviations(int number);
// The legend drawn on black in the view's die-line colours; the empty frame of the legend's
// size for a number that is not a legend.
platform::gfx::Image RenderLegendPicture(int number);
// The empty frame in the size of the picture with this number (646 x 200 for the legends,
// 200 x 200 otherwise).
platform::gfx::Image EmptyPictureFor(int number);

// Image ids for the dialogs' picture box (platform::ui::Dialog::SetControlImage): a model
// picture's id is kModelPictureImageBase + its number, so it never collides with the
// program's other bitmaps; 0 shows nothing.
inline constexpr int kModelPictureImageBase = 100000;
inline int ModelPictureImageId(int number) {
    return number > 0 ? kModelPictureImageBase + number : 0;
}
// The image behind such an id, read once from the program folder and kept for the life of the
// process (the picture box shows it by pointer). A missing file gives the empty frame in the
// picture's size (EmptyPictureFor), so the box keeps its size. nullptr for an id outside the
// model-picture range. UI thread only.
const platform::gfx::Image* ModelPictureImage(int imageId);
// Forgets the kept images (tests that change the program folder).
void ClearModelPictureCache();

}  // namespace models::standard
