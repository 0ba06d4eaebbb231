#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "doc/Document.h"

namespace exporting {

// How a layer is written: 0 one sample, 2 a layout of one sample, 4 a layout of bottom and lid,
// 5 the free layout; -1 for a layer outside 0 to 10.
int ExportLayoutKind(int layer);
// The sample layer of a layout of one sample (2 -> 0, 3 -> 1, 8 -> 6, 9 -> 7), or -1.
int LayoutSampleLayer(int layer);
// The bottom and the lid sample of a bottom-and-lid layout (4 -> 0 and 1, 10 -> 6 and 7), or -1.
int LayoutBottomSampleLayer(int layer);
int LayoutLidSampleLayer(int layer);

// The lists of a layer; an empty group for a layer without lists.
const doc::LayerGroup& LayerLists(const doc::CVeltranoDoc& d, int layer);
bool HasLinesOrArcs(const doc::CVeltranoDoc& d, int layer);
// The kinds of the die's rules: knife, crease, perforation, cut-crease, score, graver, wood and
// balancing knife (not descriptions, nor construction lines).
bool IsRuleKind(int kind);
// The lines and arcs the free layout's placements bring: each placement's block (one the
// document has) turned and moved as placed, as an insert of the DXF writer puts it, in the
// order of the placements, each block's lines before its arcs. Nothing for another layer.
void ForEachPlacedLine(const doc::CVeltranoDoc& d, int layer,
                       const std::function<void(const doc::CLinia&)>& line);
void ForEachPlacedArc(const doc::CVeltranoDoc& d, int layer,
                      const std::function<void(const doc::CLuk&)>& arc);
// Whether the layer has a line or an arc of a kind `wanted` takes, its own or one the free
// layout's blocks bring; with `samples`, also one of the samples a layout places (which the
// DXF and CF2 writers write as blocks).
bool HasLinesOfKind(const doc::CVeltranoDoc& d, int layer, bool (*wanted)(int kind), bool samples);
// Whether the layer has a rule of any kind of the die, its own or one its placements bring
// (the samples of a layout, the blocks of the free layout).
bool HasDieLines(const doc::CVeltranoDoc& d, int layer);
bool LayerIsUsed(doc::CVeltranoDoc& d, int layer);
// The sheet fitting mode of a layout layer (0: no sheet) and its rectangle.
int SheetFitting(const doc::CVeltranoDoc& d, int layer);
doc::LayerExtents SheetRect(const doc::CVeltranoDoc& d, int layer);
doc::LayerExtents DieExtents(const doc::CVeltranoDoc& d, int layer);
// The extents DXF and CF2 write: the die lines' box; for a layer whose rules are all graver,
// wood or balancing knives (which that box leaves out), the box of those rules.
doc::LayerExtents ExportExtents(const doc::CVeltranoDoc& d, int layer);

// Room for a file of about bytesPerRecord per record of the layer (and of the free layout's
// blocks), so that the text grows without copying itself over and over.
std::size_t EstimatedSize(const doc::CVeltranoDoc& d, int layer, std::size_t bytesPerRecord);
// The same for files that write lines and arcs alone, an arc taking more than a line.
std::size_t EstimatedSize(const doc::CVeltranoDoc& d, int layer, std::size_t bytesPerLine,
                          std::size_t bytesPerArc);
std::size_t EstimatedSize(const doc::LayerGroup& g, std::size_t bytesPerLine,
                          std::size_t bytesPerArc);

// A kind's export colour as "%i" of 0xRRGGBB. A kind without an export colour of its own
// (the construction kind 2000, for example) takes the colour its undeclared layer would give a
// reader, white, so that no colour value is ever empty.
std::string ExportColourDec(int kind);
// The same as six hex digits; black for a kind without one, which shows on a white page.
std::string ExportColourHex(int kind);

// The export colours of the kinds of one file, each kind's looked up once: the colour tables
// do not change while a file is written, and a file writes millions of elements.
class ExportColours {
  public:
    std::string_view Dec(int kind) { return Of(kind).dec; }
    std::string_view Hex(int kind) { return Of(kind).hex; }

  private:
    struct Colour {
        bool known = false;
        std::string dec, hex;
    };
    const Colour& Of(int kind) {
        Colour& c = kind >= 0 && kind < kCommonKinds ? common_[static_cast<std::size_t>(kind)]
                                                     : others_[kind];
        if (!c.known) c = {true, ExportColourDec(kind), ExportColourHex(kind)};
        return c;
    }
    static constexpr int kCommonKinds = 256;
    std::array<Colour, kCommonKinds> common_;  // the colour numbers, by kind
    std::map<int, Colour> others_;             // the rest (construction, the sheet ...)
};

}  // namespace exporting
