#pragma once
#include <array>
#include <string>

#include "platform/core/Color.h"

namespace doc {

// The three user tables of line-kind colours (screen, print, export), each in the entry order
// of the kinds 1, 11, 2, 3, 4, 5, 6, 10, 20, 21, 22, 23. The frame keeps them in its settings.
struct LineKindColourTables {
    using Table = std::array<platform::Color, 12>;
    Table screen;
    Table print;
    Table exportTable;

    static LineKindColourTables Defaults();
};

// The tables the lookups read at every call; the frame installs its settings here. With none
// installed the defaults apply.
void SetLineKindColourSource(const LineKindColourTables* tables);
const LineKindColourTables& CurrentLineKindColours();

// Entry of a drawing kind in the tables, or -1.
int LineKindColourEntry(int kind);

// Screen colour; 0 for a code without one.
platform::Color GetLineKindColor(int kind);
// Print colour; 0 (black) for a code without one.
platform::Color GetLineKindPrintColor(int kind);
// Export colour, red in the third byte, as "%i" or "%06x"; empty for a code without one.
std::string GetLineKindColorDec(int kind);
std::string GetLineKindColorHex(int kind);

platform::Color GetLineKindColor(const LineKindColourTables& t, int kind);
platform::Color GetLineKindPrintColor(const LineKindColourTables& t, int kind);
std::string GetLineKindColorDec(const LineKindColourTables& t, int kind);
std::string GetLineKindColorHex(const LineKindColourTables& t, int kind);

unsigned SwapRedBlue(unsigned colour);

// Fixed point with `decimals` decimals (clamped to 0..8), printf rounding, decimal comma.
std::string FormatNumber(double value, int decimals);
// Fixed point with `decimals` decimals and a full stop, whatever the locale.
std::string FormatFixed(double value, int decimals);

}  // namespace doc
