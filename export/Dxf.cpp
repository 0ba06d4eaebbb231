#include "export/Dxf.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "doc/Colours.h"
#include "doc/Intersect.h"
#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "export/Layers.h"
#include "platform/text/CodePage.h"

namespace exporting {

namespace {

constexpr double kPi = 3.141592653589793;

// Layer and colour number are the line kind. A kind outside the colour numbers a reader
// accepts (the construction kind 2000) takes the colour of its layer.
void EntityHead(DxfOut& o, std::string_view entity, int kind, const ExportSettings& s) {
    o << "0\r\n" << entity << "\r\n";
    o.Handle() << "8\r\n";
    o.Uint(kind) << "\r\n62\r\n";
    if (kind >= 1 && kind <= 255)
        o.Uint(kind) << "\r\n";
    else
        o << "256\r\n";
    if (s.dxfTrueColor) o << "420\r\n" << o.colours.Dec(kind) << "\r\n";
}

void LinePiece(DxfOut& o, int kind, double x1, double y1, double x2, double y2,
               const ExportSettings& s) {
    EntityHead(o, "LINE", kind, s);
    o.GroupFixed("10", x1, 10).GroupFixed("20", y1, 10).GroupFixed("11", x2, 10);
    o.GroupFixed("21", y2, 10);
}

void ArcPiece(DxfOut& o, const doc::CLuk& arc, double start, double end, const ExportSettings& s) {
    EntityHead(o, "ARC", arc.kind, s);
    o.GroupFixed("10", arc.cx, 10).GroupFixed("20", arc.cy, 10).GroupFixed("40", arc.radius, 10);
    o.GroupFixed("50", start, 10).GroupFixed("51", end, 10);
}

void BlockHead(DxfOut& o, std::string_view name) {
    o << "0\r\nBLOCK\r\n8\r\n0\r\n2\r\n" << name << "\r\n70\r\n64\r\n10\r\n0.00\r\n20\r\n0.00\r\n";
}

void Insert(DxfOut& o, std::string_view name, const doc::CSamplePlacement& p) {
    o << "0\r\nINSERT\r\n";
    o.Handle() << "8\r\n0\r\n2\r\n" << name << "\r\n";
    o.GroupFixed("10", p.x, 10).GroupFixed("20", p.y, 10);
    o << "41\r\n1.00\r\n42\r\n1.00\r\n50\r\n";
    o.Uint(p.rotation) << "\r\n";
}

std::string BlockName(int index) {
    TextOut n;
    n << "BLKNR";
    n.Int(index);
    return n.Take();
}

void Records(DxfOut& o, const platform::ObjArray<doc::CLinia>& lines,
             const platform::ObjArray<doc::CLuk>& arcs,
             const platform::ObjArray<doc::CNapis>& texts, const doc::CVeltranoDoc& d,
             const ExportSettings& s) {
    for (const auto& l : lines) WriteDxfLine(o, *l, s);
    for (const auto& a : arcs) WriteDxfArc(o, *a, s);
    for (const auto& t : texts) WriteDxfText(o, *t, d, s);
}

void LayerRecords(DxfOut& o, const doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    Records(o, g.m_aLines, g.m_aArcs, g.m_aTexts, d, s);
}

void DimensionPair(DxfOut& o, const doc::CLinia& dim, const ExportSettings& s) {
    const std::string_view c = o.colours.Dec(dim.kind);
    o << "0\r\nLINE\r\n";
    o.Handle() << "8\r\n";
    o.Uint(dim.kind) << "\r\n62\r\n20\r\n";
    if (s.dxfTrueColor) o << "420\r\n" << c << "\r\n";
    o.GroupFixed("10", dim.x1, 10).GroupFixed("20", dim.y1, 10).GroupFixed("11", dim.x2, 10);
    o.GroupFixed("21", dim.y2, 10);
    const double length = doc::LineLength(dim);
    const double angle = doc::VectorAngle(dim.x2 - dim.x1, dim.y2 - dim.y1);
    const double px = (dim.x1 + dim.x2) / 2 - std::sin(angle * kPi / 180);
    const double py = (dim.y1 + dim.y2) / 2 + std::cos(angle * kPi / 180);
    o << "0\r\nTEXT\r\n";
    o.Handle() << "8\r\n0\r\n";
    if (s.dxfTrueColor) o << "420\r\n" << c << "\r\n";
    o.GroupFixed("10", px, 10).GroupFixed("20", py, 10).GroupFixed("11", px, 10);
    o.GroupFixed("21", py, 10);
    o << "40\r\n3.048\r\n";
    o.GroupFixed("50", angle, 10);
    o.Group("1", doc::FormatNumber(length, s.dimensionPrecision));
    o << "72\r\n1\r\n73\r\n3\r\n";
}

void Dimensions(DxfOut& o, const doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    if (!s.dxfDimensions) return;
    for (const auto& dim : LayerLists(d, layer).m_aDimensions) DimensionPair(o, *dim, s);
}

void SheetOutline(DxfOut& o, const doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    if (SheetFitting(d, layer) <= 0) return;
    const doc::LayerExtents r = SheetRect(d, layer);
    const double edges[4][4] = {{r.minX, r.minY, r.minX, r.maxY},
                                {r.maxX, r.minY, r.maxX, r.maxY},
                                {r.minX, r.minY, r.maxX, r.minY},
                                {r.minX, r.maxY, r.maxX, r.maxY}};
    for (const auto& e : edges) {
        o << "0\r\nLINE\r\n";
        o.Handle() << "8\r\n20\r\n62\r\n20\r\n";
        if (s.dxfTrueColor) o << "420\r\n128\r\n";
        o.GroupFixed("10", e[0], 4).GroupFixed("20", e[1], 4).GroupFixed("11", e[2], 4);
        o.GroupFixed("21", e[3], 4);
    }
}

void SectionBegin(DxfOut& o, std::string_view name) {
    o << "0\r\nSECTION\r\n2\r\n" << name << "\r\n";
}

void SectionEnd(DxfOut& o) {
    o << "0\r\nENDSEC\r\n";
}

void SampleBlock(DxfOut& o, std::string_view name, const doc::CVeltranoDoc& d, int sample,
                 const ExportSettings& s) {
    BlockHead(o, name);
    LayerRecords(o, d, sample, s);
    o << "0\r\nENDBLK\r\n";
}

void Header(DxfOut& o, const doc::LayerExtents& box) {
    const std::string minX = FixedText(box.minX, 4), minY = FixedText(box.minY, 4);
    const std::string maxX = FixedText(box.maxX, 4), maxY = FixedText(box.maxY, 4);
    SectionBegin(o, "HEADER");
    o.Group("9", "$ACADVER").Group("1", "AC1006");
    o.Group("9", "$EXTMIN").Group("10", minX).Group("20", minY).Group("30", "0.0000");
    o.Group("9", "$EXTMAX").Group("10", maxX).Group("20", maxY).Group("30", "0.0000");
    o.Group("9", "$LIMMIN").Group("10", minX).Group("20", minY);
    o.Group("9", "$LIMMAX").Group("10", maxX).Group("20", maxY);
    o.Group("9", "$LTSCALE").Group("40", "1.0000");
    o.Group("9", "$MEASUREMENT").Group("70", "1");
    // Readers decode the texts by the code page.
    o.Group("9", "$DWGCODEPAGE").Group("3", "ANSI_1250");
    o.Group("9", "$HANDLING").Group("70", "1");
    o << "9\r\n$HANDSEED\r\n5\r\n";
}

// The pieces a line or an arc is written in at most: one more than its bridges, when shown.
std::uint64_t Pieces(int bridgeCount, const ExportSettings& s) {
    return s.showBridges && bridgeCount > 0 ? 1 + static_cast<std::uint64_t>(bridgeCount) : 1;
}

// The handles the lists of a layer can take at most: a handle per piece, a text per line
// (before its placeholders are replaced), two per dimension line, one per insert.
std::uint64_t HandlesOfLists(const doc::LayerGroup& g, const ExportSettings& s) {
    std::uint64_t n = 0;
    for (const auto& l : g.m_aLines) n += Pieces(l->bridgeCount, s);
    for (const auto& a : g.m_aArcs) n += Pieces(a->bridgeCount, s);
    for (const auto& t : g.m_aTexts) n += TextLines(t->text).size();
    n += 2 * static_cast<std::uint64_t>(g.m_aDimensions.GetSize());
    n += static_cast<std::uint64_t>(g.m_aPlacements.GetSize());
    return n;
}

// The most handles the export of a layer takes, but for texts whose placeholders bring line
// breaks: the seed's digits are known before the entities are written.
std::uint64_t MostHandles(const doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    std::uint64_t n = 4 + HandlesOfLists(LayerLists(d, layer), s);  // the sheet's outline
    const int kind = ExportLayoutKind(layer);
    if (kind == 2) n += HandlesOfLists(LayerLists(d, LayoutSampleLayer(layer)), s);
    if (kind == 4)
        n += HandlesOfLists(LayerLists(d, LayoutBottomSampleLayer(layer)), s) +
             HandlesOfLists(LayerLists(d, LayoutLidSampleLayer(layer)), s);
    if (kind == 5)
        for (const auto& b : d.m_aBlocks) {
            for (const auto& l : b->m_aLines) n += Pieces(l->bridgeCount, s);
            for (const auto& a : b->m_aArcs) n += Pieces(a->bridgeCount, s);
            for (const auto& t : b->m_aTexts) n += TextLines(t->text).size();
        }
    return n;
}

std::string Hex(std::uint64_t h) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    do {
        out.insert(out.begin(), kHex[h & 15]);
        h >>= 4;
    } while (h != 0);
    return out;
}

void HeaderEndAndTables(DxfOut& o) {
    SectionEnd(o);
    SectionBegin(o, "TABLES");
    o.Group("0", "TABLE").Group("2", "LTYPE").Group("0", "LTYPE").Group("70", "1");
    o.Group("2", "CONTINUOUS").Group("3", "Solid Line").Group("72", "65").Group("73", "0");
    o.Group("40", "0.0000").Group("0", "ENDTAB");
    o.Group("0", "TABLE").Group("2", "LAYER").Group("70", "339").Group("0", "LAYER");
    o.Group("2", "0").Group("70", "64").Group("62", "7").Group("6", "CONTINUOUS");
    o.Group("0", "ENDTAB");
    SectionEnd(o);
}

void FreeLayout(DxfOut& o, doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    const doc::LayerGroup& g = LayerLists(d, layer);
    const int blocks = d.m_aBlocks.GetSize();
    if (blocks > 0) {
        std::vector<bool> placed(static_cast<std::size_t>(blocks), false);
        for (const auto& p : g.m_aPlacements)
            if (p->index >= 0 && p->index < blocks)
                placed[static_cast<std::size_t>(p->index)] = true;
        SectionBegin(o, "BLOCKS");
        for (int i = 0; i < blocks; ++i) {
            if (!placed[static_cast<std::size_t>(i)]) continue;
            const doc::CBlock& b = *d.m_aBlocks[i];
            BlockHead(o, BlockName(i));
            Records(o, b.m_aLines, b.m_aArcs, b.m_aTexts, d, s);
            o << "0\r\nENDBLK\r\n";
        }
        SectionEnd(o);
    }
    SectionBegin(o, "ENTITIES");
    // A placement whose block is gone would insert a block the file never defines.
    for (const auto& p : g.m_aPlacements)
        if (d.FindBlock(p->index)) Insert(o, BlockName(p->index), *p);
    LayerRecords(o, d, layer, s);
    Dimensions(o, d, layer, s);
    SectionEnd(o);
}

void Flat(DxfOut& o, const doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    SectionBegin(o, "ENTITIES");
    LayerRecords(o, d, layer, s);
    Dimensions(o, d, layer, s);
    SectionEnd(o);
}

// The sample blocks are written whenever an insert names them, so a sample holding only texts
// still gives a file whose every insert has its block.
void OneSampleBlocks(DxfOut& o, doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    const int sample = LayoutSampleLayer(layer);
    const doc::LayerGroup& g = LayerLists(d, layer);
    const bool used = LayerIsUsed(d, layer);
    if (HasLinesOrArcs(d, sample) || (used && g.m_aPlacements.GetSize() > 0)) {
        SectionBegin(o, "BLOCKS");
        SampleBlock(o, "UZYTEK", d, sample, s);
        SectionEnd(o);
    }
    if (!used) return;
    SectionBegin(o, "ENTITIES");
    for (const auto& p : g.m_aPlacements) Insert(o, "UZYTEK", *p);
    SheetOutline(o, d, layer, s);
    Dimensions(o, d, layer, s);
    SectionEnd(o);
}

void BottomLidBlocks(DxfOut& o, doc::CVeltranoDoc& d, int layer, const ExportSettings& s) {
    const int bottom = LayoutBottomSampleLayer(layer), lid = LayoutLidSampleLayer(layer);
    const doc::LayerGroup& g = LayerLists(d, layer);
    const bool used = LayerIsUsed(d, layer);
    bool inserts = false;
    for (const auto& p : g.m_aPlacements) inserts = inserts || p->index == 0 || p->index == 1;
    if (HasLinesOrArcs(d, bottom) || (used && inserts)) {
        SectionBegin(o, "BLOCKS");
        SampleBlock(o, "DNO", d, bottom, s);
        SampleBlock(o, "WIEKO", d, lid, s);
        SectionEnd(o);
    }
    if (!used) return;
    SectionBegin(o, "ENTITIES");
    for (const auto& p : g.m_aPlacements) {
        if (p->index == 0) Insert(o, "DNO", *p);
        if (p->index == 1) Insert(o, "WIEKO", *p);
    }
    SheetOutline(o, d, layer, s);
    Dimensions(o, d, layer, s);
    SectionEnd(o);
}

}  // namespace

DxfOut& DxfOut::Handle() {
    static constexpr char kHex[] = "0123456789ABCDEF";
    char buf[24] = {'5', '\r', '\n'};
    const std::uint64_t h = nextHandle++;
    const int digits = (std::bit_width(h | 1) + 3) / 4;
    char* p = buf + 3 + digits;
    p[0] = '\r';
    p[1] = '\n';
    for (std::uint64_t v = h; p > buf + 3; v >>= 4) *--p = kHex[v & 15];
    *this << std::string_view(buf, 5 + static_cast<std::size_t>(digits));
    return *this;
}

void WriteDxfLine(DxfOut& o, const doc::CLinia& line, const ExportSettings& s) {
    if (line.kind == doc::kind::Construction) return;
    const int n = line.bridgeCount;
    const double w = line.bridgeWidth;
    // The length only where bridges are cut: most lines are written whole.
    const bool cut = s.showBridges && n > 0 && w != 0.0;
    const double length = cut ? doc::LineLength(line) : 0.0;
    if (length == 0.0) {
        LinePiece(o, line.kind, line.x1, line.y1, line.x2, line.y2, s);
        return;
    }
    if (!(w < length / n)) {
        ++o.bridgesLeftOut;
        LinePiece(o, line.kind, line.x1, line.y1, line.x2, line.y2, s);
        return;
    }
    const double dx = line.x2 - line.x1, dy = line.y2 - line.y1;
    const double sx = dx / n, sy = dy / n;
    const double gx = dx * w / length, gy = dy * w / length;
    LinePiece(o, line.kind, line.x1, line.y1, line.x1 + sx / 2 - gx / 2, line.y1 + sy / 2 - gy / 2,
              s);
    for (int j = 1; j < n; ++j)
        LinePiece(o, line.kind, line.x1 + sx / 2 + (j - 1) * sx + gx / 2,
                  line.y1 + sy / 2 + (j - 1) * sy + gy / 2, line.x1 + sx / 2 + j * sx - gx / 2,
                  line.y1 + sy / 2 + j * sy - gy / 2, s);
    LinePiece(o, line.kind, line.x2 - sx / 2 + gx / 2, line.y2 - sy / 2 + gy / 2, line.x2, line.y2,
              s);
}

void WriteDxfArc(DxfOut& o, const doc::CLuk& arc, const ExportSettings& s) {
    const double start = arc.startAngle, end = arc.endAngle;
    const int n = arc.bridgeCount;
    const double w = arc.bridgeWidth;
    if (s.showBridges && n > 0 && w != 0.0 && arc.radius > 0.0) {
        double span = end - start;
        if (span < 0) span += 360;
        const double gap = w * 360 / (2 * kPi * arc.radius);
        const double step = span / n;
        if (gap < step) {
            ArcPiece(o, arc, start, start + step / 2 - gap / 2, s);
            for (int j = 1; j < n; ++j)
                ArcPiece(o, arc, start + step / 2 + (j - 1) * step + gap / 2,
                         start + step / 2 + j * step - gap / 2, s);
            ArcPiece(o, arc, end - step / 2 + gap / 2, end, s);
            return;
        }
        ++o.bridgesLeftOut;
    }
    if (start == end || end - 360 >= start) {
        EntityHead(o, "CIRCLE", arc.kind, s);
        o.GroupFixed("10", arc.cx, 10).GroupFixed("20", arc.cy, 10);
        o.GroupFixed("40", arc.radius, 10);
        return;
    }
    ArcPiece(o, arc, start, end, s);
}

void WriteDxfText(DxfOut& o, const doc::CNapis& text, const doc::CVeltranoDoc& d,
                  const ExportSettings& s) {
    if (text.text.empty()) return;
    const std::string value = doc::ReplacePlaceholders(text.text, d);
    const std::vector<std::string_view> lines = TextLines(value);
    const double a = text.angle * kPi / 180;
    const double stepX = kTextLineSpacing * text.height * std::sin(a);
    const double stepY = -kTextLineSpacing * text.height * std::cos(a);
    for (std::size_t k = 0; k < lines.size(); ++k) {
        // An empty line only moves the next one down, and a text whose fields are all empty
        // writes nothing: no reader takes a text without characters.
        if (lines[k].empty()) continue;
        const double x = k == 0 ? text.x : text.x + static_cast<double>(k) * stepX;
        const double y = k == 0 ? text.y : text.y + static_cast<double>(k) * stepY;
        o << "0\r\nTEXT\r\n";
        o.Handle() << "8\r\n0\r\n";
        if (s.dxfTrueColor) o << "420\r\n" << o.colours.Dec(text.kind) << "\r\n";
        o.GroupFixed("10", x, 10).GroupFixed("20", y, 10).GroupFixed("11", x, 10);
        o.GroupFixed("21", y, 10).GroupFixed("40", text.height, 3);
        o.GroupFixed("50", text.angle, 10);
        o.Group("1", platform::text::Utf8ToCp1250(lines[k]));
        o << "72\r\n";
        o.Int(text.alignment & 3) << "\r\n73\r\n3\r\n";
    }
}

std::string ExportDxf(doc::CVeltranoDoc& d, int layer, const ExportSettings& s,
                      int* bridgesLeftOut) {
    DxfOut o;
    // Room by the entities rather than the records: a line with bridges is several entities,
    // and a layout's blocks hold the samples' records.
    const std::uint64_t most = MostHandles(d, layer, s);
    o.Reserve(4096 + static_cast<std::size_t>(most) * (s.dxfTrueColor ? 146 : 130));
    Header(o, ExportExtents(d, layer));
    // The seed, the next free handle, is known once the entities are written: its room is
    // kept, as wide as the most handles the layer can take, and filled at the end.
    const std::size_t seedAt = o.Size();
    const std::size_t seedWidth = Hex(o.nextHandle + most).size();
    o.Fill(seedWidth, '0') << "\r\n";
    HeaderEndAndTables(o);
    const int kind = ExportLayoutKind(layer);
    if (kind == 5)
        FreeLayout(o, d, layer, s);
    else if (kind == 0 || (kind == 2 && !s.dxfBlocks) || (kind == 4 && !s.dxfBlocks))
        Flat(o, d, layer, s);
    else if (kind == 2)
        OneSampleBlocks(o, d, layer, s);
    else if (kind == 4)
        BottomLidBlocks(o, d, layer, s);
    o << "0\r\nEOF\r\n";
    if (bridgesLeftOut) *bridgesLeftOut = o.bridgesLeftOut;
    // The seed is the handle after the last one used, right-aligned in its room; one wider
    // than the room (placeholders that brought line breaks) moves the rest of the file.
    const std::string seed = Hex(o.nextHandle);
    std::string text = o.Take();
    if (seed.size() <= seedWidth)
        text.replace(seedAt + seedWidth - seed.size(), seed.size(), seed);
    else
        text.replace(seedAt, seedWidth, seed);
    return text;
}

}  // namespace exporting
