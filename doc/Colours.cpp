#include "doc/Colours.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

#include "doc/Records.h"
#include "platform/text/Numbers.h"

namespace doc {

using platform::Color;
using platform::Rgb;

LineKindColourTables LineKindColourTables::Defaults() {
    LineKindColourTables t;
    t.screen = {Rgb(0, 255, 0),     Rgb(0, 128, 0),     Rgb(255, 0, 0),     Rgb(0, 255, 255),
                Rgb(255, 0, 255),   Rgb(0, 0, 255),     Rgb(128, 128, 128), Rgb(255, 255, 0),
                Rgb(255, 255, 255), Rgb(224, 224, 224), Rgb(192, 192, 192), Rgb(160, 160, 160)};
    t.print = {Rgb(0, 192, 0),   Rgb(0, 96, 0),      Rgb(255, 0, 0),     Rgb(0, 192, 192),
               Rgb(255, 0, 255), Rgb(0, 0, 255),     Rgb(128, 128, 128), Rgb(192, 192, 0),
               Rgb(0, 0, 0),     Rgb(224, 224, 224), Rgb(192, 192, 192), Rgb(160, 160, 160)};
    t.exportTable = t.print;
    return t;
}

namespace {
const LineKindColourTables* g_source = nullptr;

const LineKindColourTables& DefaultTables() {
    static const LineKindColourTables d = LineKindColourTables::Defaults();
    return d;
}
}  // namespace

void SetLineKindColourSource(const LineKindColourTables* tables) {
    g_source = tables;
}
const LineKindColourTables& CurrentLineKindColours() {
    return g_source ? *g_source : DefaultTables();
}

int LineKindColourEntry(int kind) {
    static constexpr int kKinds[12] = {
        kind::Knife,       kind::BalancingKnife, kind::Crease,        kind::Perforation,
        kind::CutCrease,   kind::Score,          kind::Graver,        kind::Wood,
        kind::Description, kind::Description01,  kind::Description02, kind::Description03};
    for (int i = 0; i < 12; ++i)
        if (kKinds[i] == kind) return i;
    return -1;
}

Color GetLineKindColor(const LineKindColourTables& t, int kind) {
    const int e = LineKindColourEntry(kind);
    if (e >= 0) return t.screen[static_cast<std::size_t>(e)];
    switch (kind) {
        case kind::Background:
            return Rgb(0, 0, 0);
        case kind::GridAxis:
            return Rgb(128, 128, 96);
        case kind::GridMajor:
            return Rgb(96, 96, 72);
        case kind::GridMinor:
            return Rgb(64, 64, 48);
        case kind::Construction:
            return Rgb(96, 0, 192);
        case kind::Marker:
            return Rgb(255, 160, 32);
        case kind::Selection:
            return Rgb(128, 64, 0);
        default:
            return 0;
    }
}

Color GetLineKindPrintColor(const LineKindColourTables& t, int kind) {
    const int e = LineKindColourEntry(kind);
    if (e >= 0) return t.print[static_cast<std::size_t>(e)];
    if (kind == kind::Background) return Rgb(255, 255, 255);
    return Rgb(0, 0, 0);
}

unsigned SwapRedBlue(unsigned c) {
    return ((c / 65536) & 0xFF) + (c & 0xFF00) + ((c & 0xFF) << 16);
}

namespace {
// The export value (red in the third byte), or -1 for a code without one.
long long ExportValue(const LineKindColourTables& t, int kind) {
    const int e = LineKindColourEntry(kind);
    if (e >= 0) return SwapRedBlue(t.exportTable[static_cast<std::size_t>(e)]);
    if (kind == kind::Background) return 0xFFFFFF;
    if (kind == kind::Selection) return 0;
    return -1;
}
}  // namespace

std::string GetLineKindColorDec(const LineKindColourTables& t, int kind) {
    const long long v = ExportValue(t, kind);
    return v < 0 ? std::string() : std::to_string(v);
}

std::string GetLineKindColorHex(const LineKindColourTables& t, int kind) {
    const long long v = ExportValue(t, kind);
    if (v < 0) return {};
    char buf[32];
    std::snprintf(buf, sizeof buf, "%06llx", v);
    return buf;
}

Color GetLineKindColor(int kind) {
    return GetLineKindColor(CurrentLineKindColours(), kind);
}
Color GetLineKindPrintColor(int kind) {
    return GetLineKindPrintColor(CurrentLineKindColours(), kind);
}
std::string GetLineKindColorDec(int kind) {
    return GetLineKindColorDec(CurrentLineKindColours(), kind);
}
std::string GetLineKindColorHex(int kind) {
    return GetLineKindColorHex(CurrentLineKindColours(), kind);
}

std::string FormatFixed(double value, int decimals) {
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                 std::clamp(decimals, 0, 8));
    if (r.ec != std::errc()) return {};
    return std::string(buf, r.ptr);
}

std::string FormatNumber(double value, int decimals) {
    return platform::text::FormatDecimalComma(value, std::clamp(decimals, 0, 8));
}

}  // namespace doc
