/*
 * Composes a BMP image in memory as a byte string: a 54-byte header appended field by field, then
 * the pixels, each coloured by its distance to a list of line segments. The append order is the
 * file layout, so the header fields and the rows must stay in this sequence.
 */
#include "cards/DefaultLogo.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace cards {

namespace {

void Put32(std::string& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v & 0xFF);
    b += static_cast<char>(v >> 8);
}

// The distance from (x, y) to the segment (ax, ay)-(bx, by).
double Distance(double x, double y, double ax, double ay, double bx, double by) {
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    // The projection onto the segment, clamped to its ends; a segment of no length gives t = 0,
    // the distance to its start.
    double t = len2 > 0 ? ((x - ax) * dx + (y - ay) * dy) / len2 : 0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(x - (ax + t * dx), y - (ay + t * dy));
}

}  // namespace

std::string NeutralLogoBmp() {
    constexpr int w = 300, h = 100, stride = w * 3;  // 900 is a multiple of 4
    // An isometric box: its front, side and top edges (y down).
    const double edges[][4] = {{110, 40, 150, 55}, {150, 55, 190, 40}, {190, 40, 150, 25},
                               {150, 25, 110, 40}, {110, 40, 110, 75}, {150, 55, 150, 90},
                               {190, 40, 190, 75}, {110, 75, 150, 90}, {150, 90, 190, 75}};
    std::string b = "BM";
    Put32(b, 54 + stride * h);
    Put32(b, 0);
    Put32(b, 54);
    Put32(b, 40);
    Put32(b, w);
    // A positive height declares the rows bottom-up, which is why the pixel loop starts at the
    // last one.
    Put32(b, h);
    Put16(b, 1);
    Put16(b, 24);
    Put32(b, 0);
    Put32(b, stride * h);
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
    for (int row = h - 1; row >= 0; --row)  // bottom-up
        for (int x = 0; x < w; ++x) {
            bool ink = x < 2 || x >= w - 2 || row < 2 || row >= h - 2;
            // Measured from the pixel's centre, so a stroke comes out about 3.2 pixels wide.
            for (const auto& e : edges)
                if (Distance(x + 0.5, row + 0.5, e[0], e[1], e[2], e[3]) < 1.6) ink = true;
            const char v = ink ? '\x60' : '\xFF';
            b += v;
            b += v;
            b += v;
        }
    return b;
}

}  // namespace cards
