#include "cards/TextCells.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "doc/Document.h"
#include "platform/text/Utf8.h"

namespace cards {

namespace {

// A text's row: from its descent below the baseline to its ascent above it, as parts of its
// height (the window font's cell of 1.569777 heights, Arial's ascent and descent).
constexpr double kAscent = 1.2718, kDescent = 0.2979;
constexpr double kMargin = 1.0;  // template millimetres kept from an obstacle
constexpr double kTouch = 0.01;  // rows that only touch do not meet
constexpr const char* kEllipsis = "\u2026";

struct Row {
    double bottom, top;
};

Row RowOf(const doc::CNapis& t) {
    return {t.y - kDescent * t.height, t.y + kAscent * t.height};
}

bool Meets(const Row& row, double a, double b) {
    if (a > b) std::swap(a, b);
    return b > row.bottom + kTouch && a < row.top - kTouch;
}

}  // namespace

TextRoom RoomOfText(const doc::CVeltranoDoc& d, int index) {
    const doc::CNapis& t = *d.GetText(index);
    const Row row = RowOf(t);
    const doc::LayerExtents& box = d.m_workBox;
    TextRoom room{std::min(box.minX, t.x), std::max(box.maxX, t.x)};
    auto wall = [&](double x) {
        if (x > t.x)
            room.right = std::min(room.right, x);
        else if (x < t.x)
            room.left = std::max(room.left, x);
    };
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia& l = *d.GetLine(i);
        const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
        if (std::abs(dx) > std::abs(dy) || !Meets(row, l.y1, l.y2)) continue;
        // Where the steep line crosses the row, nearest to the text.
        for (double y : {std::clamp(row.bottom, std::min(l.y1, l.y2), std::max(l.y1, l.y2)),
                         std::clamp(row.top, std::min(l.y1, l.y2), std::max(l.y1, l.y2))})
            wall(dy == 0 ? l.x1 : l.x1 + dx * (y - l.y1) / dy);
    }
    for (int i = 0; i < d.GetCardAreaCount(); ++i) {
        const doc::CRamka& a = *d.GetCardArea(i);
        if (!Meets(row, a.y1, a.y2)) continue;
        wall(a.x1);
        wall(a.x2);
    }
    for (int i = 0; i < d.GetTextCount(); ++i) {
        if (i == index) continue;
        const doc::CNapis& o = *d.GetText(i);
        const Row other = RowOf(o);
        if (o.angle != 0 || !Meets(row, other.bottom, other.top)) continue;
        wall(o.x);
    }
    return room;
}

double AvailableWidth(const TextRoom& room, double x, int alignment) {
    const double left = x - room.left - kMargin, right = room.right - x - kMargin;
    switch (alignment & 3) {
        case 1:
            return 2 * std::min(left, right);
        case 2:
            return left;
        default:
            return right;
    }
}

FittedText FitText(const std::string& text, double height, double room, double smallest,
                   const std::function<double(const std::string&, double)>& width) {
    if (text.empty() || room <= 0 || width(text, height) <= room) return {text, height};
    smallest = std::min(smallest, height);
    // Smaller, as far as the width asks (text widths grow with the height), down to the
    // smallest legible size.
    double h = std::max(smallest, height * room / width(text, height));
    for (int step = 0; step < 8 && width(text, h) > room && h > smallest; ++step)
        h = std::max(smallest, h * 0.97);
    if (width(text, h) <= room) return {text, h};
    // Cut at a character boundary: the longest beginning that fits with the ellipsis.
    std::vector<std::size_t> ends;  // byte ends of the first 1, 2, ... characters
    for (std::size_t pos = 0; pos < text.size();) {
        platform::text::DecodeUtf8(text, pos);
        ends.push_back(pos);
    }
    auto shortened = [&](std::size_t n) {
        std::string s = text.substr(0, n == 0 ? 0 : ends[n - 1]);
        while (!s.empty() && s.back() == ' ') s.pop_back();
        return s + kEllipsis;
    };
    std::size_t lo = 0, hi = ends.size();  // shortened(lo) is taken when nothing longer fits
    while (lo < hi) {
        const std::size_t mid = (lo + hi + 1) / 2;
        if (width(shortened(mid), h) <= room)
            lo = mid;
        else
            hi = mid - 1;
    }
    return {shortened(lo), h};
}

}  // namespace cards
