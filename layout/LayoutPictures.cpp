/*
 * Draws the dialogs' pictures on demand and hands out pointers to them. LayoutPicture turns an
 * image id back into a bitmap number, then returns the picture it kept earlier or searches for the
 * fitting mode, one-sample kind or bottom-and-lid kind with that number. The matching builder
 * draws on a white canvas, placing its boxes through Up, and the result goes into a static map.
 * The numbers come from FitBitmap, LayoutKindBitmap and BottomLidKindBitmap, so a new picture
 * needs both a number there and a place in the search loops.
 */
#include "layout/LayoutPictures.h"

#include <map>
#include <memory>
#include <vector>

#include "layout/LayoutDialogs.h"
#include "platform/gfx/ImageCanvas.h"

namespace layout {

namespace gfx = platform::gfx;
using platform::IPoint;
using platform::IRect;
using platform::Rgb;

namespace {

constexpr int kW = 200, kH = 127;
const platform::Color kBoard = Rgb(0xC8, 0xA1, 0x65), kLid = Rgb(0x9C, 0xC3, 0xE6),
                      kEdge = Rgb(0x40, 0x30, 0x20), kFlap = Rgb(0x70, 0x50, 0x28),
                      kSheet = Rgb(0xF4, 0xF4, 0xEE), kSheetEdge = Rgb(0x30, 0x30, 0x30);

// One up: a box of w x h pixels centred on (cx, cy) for an upright up (the box turns with the
// up), with a dark strip at the side its top faces, so the turn shows.
void Up(gfx::ImageCanvas& c, int cx, int cy, int w, int h, int turn, platform::Color fill,
        const char* label = nullptr) {
    // Callers pass the size of the upright box, and a quarter turn swaps its sides here: 46 x 34
    // at 90 degrees is drawn 34 wide and 46 high.
    const bool quarter = turn == 90 || turn == 270;
    const int bw = quarter ? h : w, bh = quarter ? w : h;
    const IRect r{cx - bw / 2, cy - bh / 2, cx - bw / 2 + bw, cy - bh / 2 + bh};
    c.FillSolidRect(r, fill);
    const int s = 4;
    IRect strip = r;
    // Turns run counter-clockwise: at 90 the top faces left, and the default branch takes 270,
    // where it faces right.
    switch (turn) {
        case 0:
            strip.bottom = r.top + s;
            break;
        case 180:
            strip.top = r.bottom - s;
            break;
        case 90:
            strip.right = r.left + s;
            break;
        default:
            strip.left = r.right - s;
            break;
    }
    c.FillSolidRect(strip, kFlap);
    c.FrameRect(r, kEdge);
    if (label) {
        gfx::FontSpec f;
        f.height = -9;
        c.SelectFont(f);
        c.SetBkMode(gfx::BkMode::Transparent);
        c.SetTextColor(kEdge);
        c.SetTextAlign(gfx::align::Center | gfx::align::Top);
        c.TextOut(cx, cy - 5, label);
    }
}

// A one-sample kind: 3 x 2 ups in its pattern.
gfx::Image OneSampleKind(int kind) {
    gfx::ImageCanvas c(kW, kH, 0xFFFFFF);
    const bool quarter =
        kind == 1 || kind == 3 || kind == 5 || kind == 7 || kind == 9 || kind == 11 || kind == 20;
    const int w = quarter ? 34 : 46, h = quarter ? 46 : 34;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            const int cx = 40 + i * 60, cy = 35 + j * 56;
            int t = 0;
            switch (kind) {
                case 0:
                case 1:
                case 2:
                case 3:
                    t = kind * 90;
                    break;
                case 4:
                case 6:
                case 10:
                    // Kinds 4 and 6 alternate like a chessboard. Kind 10 alternates by row, with
                    // the upper three ups at 0 and the lower three at 180.
                    t = ((kind == 10 ? j : i + j) % 2) * 180;
                    break;
                case 5:
                case 7:
                case 11:
                    // Kind 11 alternates by column instead: 90, 270, 90.
                    t = 90 + ((kind == 11 ? i : i + j) % 2) * 180;
                    break;
                case 8:
                    // The added 1 puts 180 at the upper left, where kind 4 starts with 0.
                    t = ((i + j + 1) % 2) * 180;
                    break;
                case 9:
                    t = 90 + ((i + j + 1) % 2) * 180;
                    break;
                default:  // Optimal: mixed
                    // Only the upper left (sum 0) and lower right (sum 3) ups stand at 0; the
                    // other four turn by 90.
                    t = (i + j) % 3 == 0 ? 0 : 90;
                    break;
            }
            const bool turnedQuarter = t == 90 || t == 270;
            // Up swaps the sides of a quarter turn, so the swap here cancels it and each box is
            // drawn w x h. Kind 20 relies on this: its ups at 0 and at 90 both come out 34 x 46
            // and keep to the grid.
            Up(c, cx, cy, turnedQuarter ? h : w, turnedQuarter ? w : h, t, kBoard);
        }
    // Kinds 6 and 7 turn their ups just as 4 and 5 do, so only this frame tells the pictures
    // apart.
    if (kind == 6 || kind == 7)  // the second nesting set: a shifted pair
        c.FrameRect({6, 6, kW - 6, kH - 6}, kEdge);
    if (kind == 10 || kind == 11) c.FrameRect({4, 4, kW - 4, kH - 4}, kFlap);
    if (kind == 20) {
        gfx::FontSpec f;
        f.height = -14;
        f.weight = 700;
        c.SelectFont(f);
        c.SetBkMode(gfx::BkMode::Transparent);
        c.SetTextColor(Rgb(0xB0, 0x20, 0x20));
        c.SetTextAlign(gfx::align::Center | gfx::align::Top);
        c.TextOut(kW / 2, kH / 2 - 9, "MAX");
    }
    return c.ToImage();
}

// A bottom-and-lid kind: two bottoms (DNO) and two lids (WIEKO).
gfx::Image BottomLidKind(int kind) {
    gfx::ImageCanvas c(kW, kH, 0xFFFFFF);
    // These turns serve kinds 0 to 3 and 8 to 11. Kind 9 gives 9 % 4 = 1 and 9 % 2 = 1, so its
    // bottoms stay at 0 and its lids turn by 90. Kinds 4 to 7 set their turns in their own branch.
    const int rb = (kind % 4 >= 2 && kind != 4 && kind != 5) ? 90 : 0;
    const int rl = (kind % 2 == 1 && kind != 5 && kind != 7) ? 90 : 0;
    if (kind >= 4 && kind <= 7) {
        const bool quarter = kind == 6 || kind == 7;
        for (int i = 0; i < 2; ++i) {
            if (!quarter) {
                Up(c, 55 + i * 90, 34, 70, 40, kind == 4 ? 0 : 180, kBoard, "DNO");
                Up(c, 55 + i * 90, 88, 70, 40, kind == 4 ? 180 : 0, kLid, "WIEKO");
            } else {
                Up(c, 35 + i * 44, 63, 100, 40, kind == 6 ? 270 : 90, kBoard, "DNO");
                Up(c, 120 + i * 44, 63, 100, 40, kind == 6 ? 90 : 270, kLid, "WIEKO");
            }
        }
        return c.ToImage();
    }
    const bool beside = kind >= 8;
    for (int i = 0; i < 2; ++i) {
        // These are the sizes as drawn, so the calls below swap them back for Up: at 90, 30 x 42
        // is passed as 42 x 30.
        const int wb = rb ? 30 : 42, hb = rb ? 42 : 30, wl = rl ? 30 : 42, hl = rl ? 42 : 30;
        if (!beside) {
            Up(c, 55 + i * 90, 32, rb ? hb : wb, rb ? wb : hb, rb, kBoard, "DNO");
            Up(c, 55 + i * 90, 94, rl ? hl : wl, rl ? wl : hl, rl, kLid, "WIEKO");
        } else {
            Up(c, 50, 32 + i * 62, rb ? hb : wb, rb ? wb : hb, rb, kBoard, "DNO");
            Up(c, 150, 32 + i * 62, rl ? hl : wl, rl ? wl : hl, rl, kLid, "WIEKO");
        }
    }
    return c.ToImage();
}

// A fitting mode: the layout (four ups) on its sheet with the margins marked.
gfx::Image Fitting(int mode) {
    gfx::ImageCanvas c(kW, kH, 0xFFFFFF);
    IRect layout{60, 38, 140, 98};
    // Moving the layout up by 8 widens the strip below it from 21 to 29 pixels, which makes room
    // for the gripper margin.
    if (mode == 3) layout = {60, 30, 140, 90};
    if (mode != 0) {
        IRect sheet{10, 8, 190, 119};
        if (mode == 1)
            sheet = {layout.left - 20, layout.top - 14, layout.right + 20, layout.bottom + 20};
        c.FillSolidRect(sheet, kSheet);
        c.FrameRect(sheet, kSheetEdge);
        gfx::Pen dot{gfx::PenStyle::Dot, 1, Rgb(0xB0, 0x20, 0x20)};
        c.SelectPen(dot);
        if (mode == 1 || mode == 3) {  // the gripper margin at the low edge
            c.MoveTo(sheet.left + 4, layout.bottom);
            c.LineTo(sheet.right - 4, layout.bottom);
        }
        if (mode == 1) {
            c.MoveTo(layout.left, sheet.top + 3);
            c.LineTo(layout.left, sheet.bottom - 3);
            c.MoveTo(layout.right, sheet.top + 3);
            c.LineTo(layout.right, sheet.bottom - 3);
            c.MoveTo(sheet.left + 3, layout.top);
            c.LineTo(sheet.right - 3, layout.top);
        }
        if (mode == 2) {  // centre marks
            // The marks are the middle of the fixed sheet, (10 + 190) / 2 and (8 + 119) / 2
            // rounded down, and must follow it if it changes.
            c.MoveTo(100, sheet.top);
            c.LineTo(100, sheet.bottom);
            c.MoveTo(sheet.left, 63);
            c.LineTo(sheet.right, 63);
        }
    }
    // Four cells of 40 x 30 fill the 80 x 60 layout; boxes of 36 x 26 leave 4 pixels between
    // neighbours.
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j)
            Up(c, layout.left + 20 + i * 40, layout.top + 15 + j * 30, 36, 26, 0, kBoard);
    return c.ToImage();
}

}  // namespace

const gfx::Image* LayoutPicture(int imageId) {
    static std::map<int, std::unique_ptr<gfx::Image>> kept;
    const int bitmap = imageId - kLayoutPictureImageBase;
    // LayoutPictureImageId gives 0 for no bitmap, which becomes -120000 and ends here. Refusing 0
    // also keeps the lookups' "none" value from matching a picture.
    if (bitmap <= 0 || bitmap > 2000) return nullptr;
    auto it = kept.find(bitmap);
    if (it != kept.end()) return it->second.get();
    std::unique_ptr<gfx::Image> made;
    for (int mode = 0; mode < 4 && !made; ++mode)
        if (FitBitmap(mode) == bitmap) made = std::make_unique<gfx::Image>(Fitting(mode));
    for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20}) {
        if (made) break;
        if (LayoutKindBitmap(kind) == bitmap)
            made = std::make_unique<gfx::Image>(OneSampleKind(kind));
    }
    for (int kind = 0; kind < 12 && !made; ++kind)
        if (BottomLidKindBitmap(kind) == bitmap)
            made = std::make_unique<gfx::Image>(BottomLidKind(kind));
    if (!made) return nullptr;
    return kept.emplace(bitmap, std::move(made)).first->second.get();
}

}  // namespace layout
