#include "app/ProgramImages.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/AboutDlg.h"
#include "app/EcmaSettingsDlg.h"
#include "app/FefcoSettingsDlg.h"
#include "app/SettingsDlg.h"
#include "app/SettingsPictures.h"
#include "app/ToolbarIcons.h"
#include "die/DiePictures.h"
#include "edit/EditPictures.h"
#include "layout/LayoutPictures.h"
#include "models/standard/FoldingPictures.h"
#include "models/standard/ModelPictures.h"
#include "platform/gfx/Image.h"
#include "tools/ToolPictures.h"

namespace veltrano {

namespace gfx = platform::gfx;

namespace {

constexpr int kFlagWidth = 30, kFlagHeight = 18;

void Fill(gfx::Image& img, int x0, int y0, int x1, int y1, platform::Color c) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) img.SetPixel(x, y, c);
}

void Frame(gfx::Image& img, platform::Color c) {
    const int w = img.Width(), h = img.Height();
    Fill(img, 0, 0, w, 1, c);
    Fill(img, 0, h - 1, w, h, c);
    Fill(img, 0, 0, 1, h, c);
    Fill(img, w - 1, 0, w, h, c);
}

gfx::Image PolishFlag() {
    gfx::Image img(kFlagWidth, kFlagHeight);
    Fill(img, 0, 0, kFlagWidth, kFlagHeight / 2, platform::Rgb(0xFF, 0xFF, 0xFF));
    Fill(img, 0, kFlagHeight / 2, kFlagWidth, kFlagHeight, platform::Rgb(0xDC, 0x14, 0x3C));
    Frame(img, platform::Rgb(0x80, 0x80, 0x80));
    return img;
}

// Blue field, white diagonals with red ones inside, the white cross with the red cross.
gfx::Image EnglishFlag() {
    const int w = kFlagWidth, h = kFlagHeight;
    gfx::Image img(w, h);
    Fill(img, 0, 0, w, h, platform::Rgb(0x01, 0x21, 0x69));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance to each diagonal, in pixels.
            const double d1 = std::abs(x * h - y * w) / std::hypot(w, h);
            const double d2 = std::abs(x * h - (h - 1 - y) * w) / std::hypot(w, h);
            const double d = std::min(d1, d2);
            if (d < 3.0)
                img.SetPixel(
                    x, y,
                    d < 1.2 ? platform::Rgb(0xC8, 0x10, 0x2E) : platform::Rgb(0xFF, 0xFF, 0xFF));
        }
    }
    Fill(img, w / 2 - 4, 0, w / 2 + 4, h, platform::Rgb(0xFF, 0xFF, 0xFF));
    Fill(img, 0, h / 2 - 4, w, h / 2 + 4, platform::Rgb(0xFF, 0xFF, 0xFF));
    Fill(img, w / 2 - 2, 0, w / 2 + 2, h, platform::Rgb(0xC8, 0x10, 0x2E));
    Fill(img, 0, h / 2 - 2, w, h / 2 + 2, platform::Rgb(0xC8, 0x10, 0x2E));
    return img;
}

// A box blank on kraft board: four panels with their flaps, creases dashed.
gfx::Image AboutPicture() {
    const int w = 124, h = 82;
    gfx::Image img(w, h);
    Fill(img, 0, 0, w, h, platform::Rgb(0xFF, 0xFF, 0xFF));
    const platform::Color board = platform::Rgb(0xC8, 0xA1, 0x65),
                          cut = platform::Rgb(0x5A, 0x3A, 0x10),
                          crease = platform::Rgb(0x8B, 0x6A, 0x3A);
    const int panels[] = {6, 34, 62, 90, 118};
    Fill(img, 6, 22, 118, 60, board);
    for (int i = 0; i < 4; ++i) {
        const int inset = i % 2 == 0 ? 0 : 3;
        Fill(img, panels[i] + inset, 8, panels[i + 1] - inset, 22, board);
        Fill(img, panels[i] + inset, 60, panels[i + 1] - inset, 74, board);
    }
    for (int x = 6; x < 118; ++x) {
        if ((x / 3) % 2 == 0) {
            img.SetPixel(x, 22, crease);
            img.SetPixel(x, 59, crease);
        }
        img.SetPixel(x, 8, cut);
        img.SetPixel(x, 73, cut);
    }
    for (int x : panels)
        for (int y = 8; y < 74; ++y)
            img.SetPixel(x, y, (y > 22 && y < 59) && (y / 3) % 2 == 1 ? board : cut);
    return img;
}

}  // namespace

const gfx::Image* ProgramImage(int imageId) {
    static const gfx::Image english = EnglishFlag(), polish = PolishFlag(), about = AboutPicture();
    switch (imageId) {
        case settingsdlg::kEnglishFlagImage:
            return &english;
        case settingsdlg::kPolishFlagImage:
            return &polish;
        case aboutdlg::kPictureImage:
            return &about;
        case fefcodlg::kPictureImage:
            return &FefcoAllowancesPicture();
        case ecmadlg::kPicture:
            return &EcmaOptionsPicture();
        default: {
            if (const gfx::Image* dial = tools::DialBitmap(imageId)) return dial;
            if (const gfx::Image* picture = layout::LayoutPicture(imageId)) return picture;
            if (const gfx::Image* picture = die::DiePicture(imageId)) return picture;
            if (const gfx::Image* perforation = edit::PerforationBitmap(imageId))
                return perforation;
            if (const gfx::Image* picture = models::standard::FoldingPictureImage(imageId))
                return picture;
            // The model dialogs' pictures have ids of their own range.
            if (imageId >= models::standard::kModelPictureImageBase)
                return models::standard::ModelPictureImage(imageId);
            // The toolbars' bitmaps go by the bars' resource ids.
            const gfx::Image& bar = ToolbarBitmap(imageId);
            return bar.IsEmpty() ? nullptr : &bar;
        }
    }
}

}  // namespace veltrano
