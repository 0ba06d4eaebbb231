// Repainting clips and culls what lies off screen; the pixels must stay what the plain stepping
// of every element produced. The hashes below were taken from the painters and the canvas
// before they clipped anything.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/gfx/ImageCanvas.h"
#include "tests/view/ViewFixture.h"

using viewtest::ViewRig;

namespace {

struct Walk {
    unsigned state;
    double Next(double range) {
        state = state * 1103515245u + 12345u;
        return static_cast<double>((state >> 8) % 100000u) / 100000.0 * range;
    }
};

// Lines of every pen the view uses (solid, dotted grid kinds, construction, background),
// bridged lines and arcs, full circles, tiny radii.
void FillDrawing(doc::CVeltranoDoc& d, unsigned seed) {
    Walk w{seed};
    static const int kKinds[] = {1, 2, 3, 0, 1000, 1001, 1002, 2000, 1, 2};
    for (int i = 0; i < 120; ++i) {
        const int kind = kKinds[i % 10];
        const double x1 = w.Next(1000), y1 = w.Next(800);
        double x2 = w.Next(1000), y2 = w.Next(800);
        if (i % 7 == 0) y2 = y1;   // horizontal
        if (i % 11 == 0) x2 = x1;  // vertical
        if (i % 4 == 0)
            d.AddLineWithBridges(kind, x1, y1, x2, y2, 1 + w.Next(6), 1 + i % 3);
        else
            d.AddLine(kind, x1, y1, x2, y2);
    }
    for (int i = 0; i < 50; ++i) {
        const double r = i % 9 == 0 ? 0.002 * (1 + i % 4) : 1 + w.Next(300);
        const double start = w.Next(360), end = i % 5 == 0 ? start + 360 : w.Next(360);
        // One step of the walk at a time, in the order the references were taken in (a
        // function's arguments may be worked out in any order).
        if (i % 3 == 0) {
            const double bridge = 1 + w.Next(4), cy = w.Next(800), cx = w.Next(1000);
            d.AddArcWithBridges(1 + i % 2, cx, cy, r, start, end, bridge, 1 + i % 3);
        } else {
            const double cy = w.Next(800), cx = w.Next(1000);
            d.AddArc(1 + i % 2, cx, cy, r, start, end);
        }
    }
}

// A sheet of placed samples: one block, placed turned four ways.
void FillPlacedSamples(doc::CVeltranoDoc& d, unsigned seed) {
    Walk w{seed};
    doc::CBlock& block = *d.m_aBlocks[d.AddBlock()];
    for (int i = 0; i < 30; ++i) {
        const double y2 = w.Next(150), x2 = w.Next(200), y1 = w.Next(150), x1 = w.Next(200);
        block.AddLineEx(1 + i % 2, x1, y1, x2, y2, i % 3 == 0 ? 2.0 : 0.0, i % 3 == 0 ? 2 : 0);
    }
    for (int i = 0; i < 12; ++i) {
        const double end = w.Next(360), start = w.Next(360), r = 1 + w.Next(60), cy = w.Next(150),
                     cx = w.Next(200);
        block.AddArcEx(1, cx, cy, r, start, end, i % 4 == 0 ? 3.0 : 0.0, i % 4 == 0 ? 1 : 0);
    }
    for (int p = 0; p < 8; ++p)
        d.AddFreeLayoutPlacement(0, 50 + 230 * (p % 4), 60 + 330 * (p / 4), 90 * (p % 4), 0);
}

std::uint64_t Hash(const platform::gfx::ImageCanvas& c) {
    std::uint64_t h = 1469598103934665603ull;
    for (int y = 0; y < c.Height(); ++y) {
        const std::uint8_t* row = c.Data() + static_cast<std::ptrdiff_t>(y) * c.Stride();
        for (int x = 0; x < c.Width() * 4; ++x) h = (h ^ row[x]) * 1099511628211ull;
    }
    return h;
}

// The view over the point (px, py) of the drawing at the zoom factor, the drawing fitted to
// the window at factor 1.
std::uint64_t Paint(ViewRig& rig, double zoom, doc::CPunkt p) {
    const double s = 0.3 * zoom;
    rig.Viewport(s, 160 - p.x * s, 120 - p.y * s);
    platform::gfx::ImageCanvas canvas(320, 240, 0);
    rig.view.PaintScene(canvas);
    return Hash(canvas);
}

// The point a view centres on: a point along a line or on an arc of the drawing, so that
// something crosses the window at every zoom.
// On the sheet of samples a line is one of the block's, in the first placement (not turned).
doc::CPunkt Focus(const doc::CVeltranoDoc& d, char what, int index) {
    if (what == 's') {
        const doc::CLinia& l = *d.m_aBlocks[0]->GetLine(index);
        const doc::CSamplePlacement& p = *d.GetFreeLayoutPlacement(0);
        return {p.x + l.x1 + 0.37 * (l.x2 - l.x1), p.y + l.y1 + 0.37 * (l.y2 - l.y1)};
    }
    if (what == 'l') {
        const doc::CLinia& l = *d.GetLine(index);
        return {l.x1 + 0.37 * (l.x2 - l.x1), l.y1 + 0.37 * (l.y2 - l.y1)};
    }
    if (what == 'a') {
        const doc::CLuk& a = *d.GetArc(index);
        const double t = (a.startAngle + 10) * 3.141592653589793 / 180;
        return {a.cx + a.radius * std::cos(t), a.cy + a.radius * std::sin(t)};
    }
    return {500, 400};
}

struct Case {
    bool samples;
    int lineWidth;
    bool bridges;
    bool grid;
    double zoom;
    char what;  // 'l' a line, 'a' an arc, 's' a sample's line, else the middle of the drawing
    int index;
    std::uint64_t hash;
};

}  // namespace

TEST(RepaintIdentity, ClippedPicturesMatchThePlainStepping) {
    const Case cases[] = {
        {false, 1, false, true, 1, 'm', 0, 0x6f7c0a42dffb19d9ull},
        {false, 1, true, true, 10, 'l', 3, 0x2207500b95bb1f68ull},
        {false, 1, true, false, 100, 'l', 8, 0xf1f622f802e8a9ffull},
        {false, 1, true, false, 1000, 'l', 13, 0xc073eb32caf6ee63ull},
        {false, 1, false, false, 1000, 'l', 20, 0xd049be5fe4dd9703ull},
        {false, 1, true, true, 100, 'a', 4, 0x57ac0533006c7c1bull},
        {false, 1, true, false, 1000, 'a', 7, 0x1391bdcabadf263bull},
        {false, 1, false, false, 10000, 'a', 10, 0xe449f4bfea2f9f43ull},
        {false, 3, true, false, 1, 'm', 0, 0xd25748f65600e8f5ull},
        {false, 3, true, false, 10, 'l', 3, 0xb368506c567dec02ull},
        {false, 3, false, false, 1000, 'a', 4, 0x33a8444569782c42ull},
        {true, 1, true, false, 1, 'm', 0, 0x5311d44e4550ea66ull},
        {true, 1, true, false, 10, 'm', 0, 0x3f7d4cdd752acf26ull},
        {true, 1, false, false, 1000, 's', 1, 0xeccfe825305caddfull},
        {true, 3, true, false, 100, 's', 2, 0x5a800b1ea82b6abbull},
    };
    for (const Case& c : cases) {
        ViewRig rig(320, 240);
        rig.Layer(c.samples ? 5 : 0);
        if (c.samples)
            FillPlacedSamples(rig.document, 7);
        else
            FillDrawing(rig.document, 12345);
        rig.view.m_lineWidth = c.lineWidth;
        rig.view.m_showBridges = c.bridges ? 1 : 0;
        rig.view.m_showGrid = c.grid ? 1 : 0;
        const std::uint64_t hash = Paint(rig, c.zoom, Focus(rig.document, c.what, c.index));
        EXPECT_EQ(hash, c.hash) << "zoom " << c.zoom << " at " << c.what << c.index
                                << (c.samples ? " samples" : " drawing") << " width "
                                << c.lineWidth;
    }
}
