/*
 * Builds the DXF text of a project card from the template in the working layer and the drawing in
 * layer L. One map fits the template to the page, and a second fits the drawing into each drawing
 * frame of the template. The output runs in order through header and tables, the blocks of a free
 * layout, and the entities. The document's getters follow its current layer, so the code switches
 * between the working layer, to read the template, and L, for the drawing and placeholder values;
 * L is current on return.
 */
#include "cards/CardDxf.h"

#include <cmath>
#include <set>
#include <vector>

#include "cards/CardTemplate.h"
#include "doc/Colours.h"
#include "doc/Document.h"
#include "doc/Intersect.h"
#include "doc/Placeholders.h"
#include "doc/Points.h"
#include "export/Dxf.h"

namespace cards {

namespace {

// An affine map of the card: (k x + dx, k y + dy).
struct Map {
    // One positive factor serves both axes, so angles need no change and only positions, radii and
    // text heights are mapped. The default is the identity.
    double k = 1, dx = 0, dy = 0;
    double X(double x) const { return k * x + dx; }
    double Y(double y) const { return k * y + dy; }
    doc::CLinia Line(const doc::CLinia& l) const {
        doc::CLinia c = l;
        c.x1 = X(l.x1);
        c.y1 = Y(l.y1);
        c.x2 = X(l.x2);
        c.y2 = Y(l.y2);
        return c;
    }
    doc::CLuk Arc(const doc::CLuk& a) const {
        doc::CLuk c = a;
        c.cx = X(a.cx);
        c.cy = Y(a.cy);
        c.radius = a.radius * k;
        return c;
    }
    doc::CNapis Text(const doc::CNapis& t) const {
        doc::CNapis c = t;
        c.x = X(t.x);
        c.y = Y(t.y);
        c.height = t.height * k;
        return c;
    }
};

// Also refuses a zero scale, which a frame without height can produce.
bool Finite(const Map& m) {
    return std::isfinite(m.k) && std::isfinite(m.dx) && std::isfinite(m.dy) && m.k > 0;
}

// Group codes and values alternate, each written on its own line, so entries must be added in
// pairs.
constexpr const char* kHead[] = {
    "0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1006", "9", "$LIMMAX", "10", "281.0000",
    "20", "199.0000", "9", "$LIMMIN", "10", "3.0000", "20", "43.0000", "9", "$LTSCALE", "40",
    "1.0000", "9", "$MEASUREMENT", "70", "1",
    // The texts are written in Windows-1250, as in the drawing's own export.
    "9", "$DWGCODEPAGE", "3", "ANSI_1250", "0", "ENDSEC", "0", "SECTION", "2", "TABLES", "0",
    "TABLE", "2", "LTYPE", "0", "LTYPE", "70", "1", "2", "CONTINUOUS", "3", "Solid Line", "72",
    "65", "73", "0", "40", "0.0000", "0", "ENDTAB", "0", "TABLE", "2", "LAYER", "70", "339", "0",
    "LAYER", "2", "0", "70", "64", "62", "7", "6", "CONTINUOUS", "0", "ENDTAB", "0", "ENDSEC"};

// A text of the card; one that its placeholders fill with nothing writes no entity.
void CardText(exporting::DxfOut& o, const doc::CNapis& t, const doc::CVeltranoDoc& d,
              const exporting::ExportSettings& s) {
    // The filled text serves only this test; the writer gets t with its placeholders still in it.
    // The layer whose values count must be current.
    if (doc::ReplacePlaceholders(t.text, d).empty()) return;
    exporting::WriteDxfText(o, t, d, s);
}

// Text of nothing but white space gives an empty string.
std::string Trimmed(const std::string& t) {
    const char* ws = " \t\r\n\v\f";
    const std::size_t a = t.find_first_not_of(ws);
    if (a == std::string::npos) return {};
    return t.substr(a, t.find_last_not_of(ws) - a + 1);
}

}  // namespace

// Cuts at the first dot, not the last: "box.v2.veltra" gives "box_ProjectCard". Without a dot the
// whole title is kept.
std::string ProjectCardName(const std::string& title) {
    return title.substr(0, title.find('.')) + "_ProjectCard";
}

std::string ProjectCardDxf(doc::CVeltranoDoc& d, int L, const CardDxfSettings& cs) {
    const exporting::ExportSettings& s = cs.exportSettings;
    exporting::DxfOut o;
    d.m_nCurrentLayer = L;
    // The page map: the template centred on the 287 x 200 mm page, as large as fits.
    const doc::LayerExtents& wb = d.m_workBox;
    Map page;
    double cx = 0, cy = 0;
    const double W = wb.maxX - wb.minX, H = wb.maxY - wb.minY;
    if (!wb.IsEmpty() && (W > 0 || H > 0)) {
        cx = (wb.maxX + wb.minX) / 2;
        cy = (wb.maxY + wb.minY) / 2;
        // A template with no width or no height is scaled by its other side alone, which avoids
        // dividing by zero. An empty one keeps scale 1.
        page.k = W <= 0 ? 200 / H : H <= 0 ? 287 / W : std::min(287 / W, 200 / H);
    }
    // For a template from (0, 0) to (100, 100), k is min(2.87, 2) = 2, dx is 43.5 and dy is 0, so
    // it spans 43.5 to 243.5 across and the full 200 up.
    page.dx = 143.5 - cx * page.k;
    page.dy = 100 - cy * page.k;
    for (const char* line : kHead) o << line << "\r\n";
    // The blocks the free layout places.
    if (L == doc::layer::FreeLayout && d.m_aBlocks.GetSize() > 0) {
        o.Group("0", "SECTION").Group("2", "BLOCKS");
        // Collects each placed index once, so a block placed many times is defined once and
        // unplaced ones are left out.
        std::set<int> used;
        for (int p = 0; p < d.GetPlacementCount(); ++p)
            used.insert(d.GetFreeLayoutPlacement(p)->index);
        for (int i = 0; i < d.m_aBlocks.GetSize(); ++i) {
            if (!used.count(i)) continue;
            const doc::CBlock* b = d.GetBlock(i);
            // The name must match the one the INSERT entities use below. The geometry stays
            // unscaled here because each INSERT carries the scale.
            o.Group("0", "BLOCK").Group("8", "0").Group("2", "BLKNR" + std::to_string(i));
            o.Group("70", "64").Group("10", "0.00").Group("20", "0.00");
            for (int j = 0; j < b->m_aLines.GetSize(); ++j)
                exporting::WriteDxfLine(o, *b->GetLine(j), s);
            for (int j = 0; j < b->GetArcCount(); ++j) exporting::WriteDxfArc(o, *b->GetArc(j), s);
            o.Group("0", "ENDBLK");
        }
        o.Group("0", "ENDSEC");
    }
    o.Group("0", "SECTION").Group("2", "ENTITIES");
    d.m_nCurrentLayer = kWorkLayer;
    // Counted while the working layer is current, since the loops below change the layer.
    const int lines = d.GetLineCount(), arcs = d.GetArcCount(), texts = d.GetTextCount(),
              areas = d.GetCardAreaCount();
    for (int i = 0; i < lines; ++i) exporting::WriteDxfLine(o, page.Line(*d.GetLine(i)), s);
    for (int i = 0; i < arcs; ++i) exporting::WriteDxfArc(o, page.Arc(*d.GetArc(i)), s);
    for (int i = 0; i < texts; ++i) {
        // Copied before the switch to L, because GetText reads the current layer.
        const doc::CNapis t = page.Text(*d.GetText(i));
        // The placeholders take the drawing layer's values.
        d.m_nCurrentLayer = L;
        CardText(o, t, d, s);
        d.m_nCurrentLayer = kWorkLayer;
    }
    for (int i = 0; i < areas; ++i) {
        // The previous area left L current, also when it ended in a continue.
        d.m_nCurrentLayer = kWorkLayer;
        const doc::CRamka a = *d.GetCardArea(i);
        const double X1 = page.X(a.x1), Y1 = page.Y(a.y1), X2 = page.X(a.x2), Y2 = page.Y(a.y2);
        const double w = X2 - X1, h = std::abs(Y2 - Y1);
        d.m_nCurrentLayer = L;
        if (a.kind == doc::cardarea::Drawing) {
            double minX = 0, maxX = 0, minY = 0, maxY = 0;
            d.GetLayerTotalExtents(minX, maxX, minY, maxY);
            const double W2 = maxX - minX, H2 = maxY - minY;
            // An empty layer or frame has nothing to fit.
            if (!(W2 > 0 || H2 > 0) || w <= 0) continue;
            Map f;
            // The smaller ratio makes both sides fit: a 200 x 100 drawing in a 50 x 40 frame gets
            // min(0.25, 0.4) = 0.25 and becomes 50 x 25, centred by dx and dy.
            f.k = W2 <= 0 ? h / H2 : H2 <= 0 ? w / W2 : std::min(w / W2, h / H2);
            f.dx = (X1 + X2) / 2 - (maxX + minX) / 2 * f.k;
            f.dy = (Y1 + Y2) / 2 - (maxY + minY) / 2 * f.k;
            if (!Finite(f)) continue;
            if (L == doc::layer::FreeLayout)
                for (int p = 0; p < d.GetPlacementCount(); ++p) {
                    const doc::CSamplePlacement& pl = *d.GetFreeLayoutPlacement(p);
                    o.Group("0", "INSERT").Group("8", "0");
                    o.Group("2", "BLKNR" + std::to_string(pl.index));
                    // Only the insertion point goes through the map; the scale and the rotation
                    // are passed as groups of their own.
                    o.GroupFixed("10", f.X(pl.x), 10).GroupFixed("20", f.Y(pl.y), 10);
                    o.GroupFixed("41", f.k, 10).GroupFixed("42", f.k, 10);
                    o << "50\r\n";
                    o.Uint(pl.rotation) << "\r\n";
                }
            for (int j = 0; j < d.GetLineCount(); ++j)
                exporting::WriteDxfLine(o, f.Line(*d.GetLine(j)), s);
            for (int j = 0; j < d.GetDimensionCount(); ++j) {
                const doc::CLinia& src = *d.GetDimension(j);
                doc::CLinia c = f.Line(src);
                c.bridgeWidth = 0;
                c.bridgeCount = 0;
                exporting::WriteDxfLine(o, c, s);
                const double ang = doc::VectorAngle(c.x2 - c.x1, c.y2 - c.y1);
                const double rad = ang * 3.141592653589793 / 180;
                const double mx = (c.x1 + c.x2) / 2, my = (c.y1 + c.y2) / 2;
                doc::CNapis value;
                value.kind = src.kind;
                // Moves the value off the middle of its line, at right angles to it. At angle 0
                // and page.k 2 it sits 1 unit above. Offset and height follow the page scale, not
                // the drawing's, so they stay the same however small the drawing becomes.
                value.x = mx - std::sin(rad) * 0.5 * page.k;
                value.y = my + std::cos(rad) * 0.5 * page.k;
                value.angle = ang;
                value.height = cs.dimensionTextSize * page.k;
                value.fontType = 0;
                value.alignment = 1;
                // Measured on the unmapped line: a length of 200 drawn at 0.25 is 50 long on the
                // card but still reads 200.
                value.text = doc::FormatNumber(doc::LineLength(src), cs.dimensionDecimals);
                exporting::WriteDxfText(o, value, d, s);
            }
            for (int j = 0; j < d.GetArcCount(); ++j)
                exporting::WriteDxfArc(o, f.Arc(*d.GetArc(j)), s);
            for (int j = 0; j < d.GetTextCount(); ++j) CardText(o, f.Text(*d.GetText(j)), d, s);
        } else if (a.kind == doc::cardarea::Footer) {
            // Trimming keeps line breaks at either end from adding empty lines; those in between
            // still do.
            const std::string t = Trimmed(cs.footerText);
            std::vector<std::string> parts;
            // Splits at CR LF pairs only. Text without one gives a single part, so parts is never
            // empty.
            for (std::size_t at = 0;;) {
                const std::size_t crlf = t.find("\r\n", at);
                parts.push_back(
                    t.substr(at, crlf == std::string::npos ? std::string::npos : crlf - at));
                if (crlf == std::string::npos) break;
                at = crlf + 2;
            }
            const double n = static_cast<double>(parts.size()), step = 5.0;
            for (std::size_t k = 0; k < parts.size(); ++k) {
                doc::CNapis line;
                line.kind = doc::kind::Score;
                line.x = (X1 + X2) / 2;
                // Lines run downwards around the frame's middle, lowered by half a step. With
                // three lines and a middle at 20 they land at 22.5, 17.5 and 12.5.
                line.y = (Y1 + Y2) / 2 + ((n - 1) / 2 - static_cast<double>(k)) * step - step / 2;
                line.height = 2.5 * page.k;
                line.alignment = 1;
                line.text = parts[k];
                exporting::WriteDxfText(o, line, d, s);
            }
        }
    }
    // With no areas in the template the working layer would still be current here.
    d.m_nCurrentLayer = L;
    o.Group("0", "ENDSEC").Group("0", "EOF");
    return o.Take();
}

}  // namespace cards
