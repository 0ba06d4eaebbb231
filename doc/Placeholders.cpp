/*
 * Fills the $...$ keys of a text with values from the document and the current layer. RowOf first
 * gathers the layer's figures into one LayerRow, taking sizes and counts from the document and
 * lengths, surfaces and names from the context. ReplacePlaceholders then formats these and the
 * document's own fields and substitutes them key by key. The shorter overload obtains the context
 * from the document itself.
 */
#include "doc/Placeholders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "doc/Colours.h"
#include "doc/DocEnvironment.h"
#include "doc/Document.h"
#include "platform/core/Time.h"

namespace doc {

namespace {

std::string Num2(double v) {
    return FormatNumber(v, 2);
}

// Replaces every occurrence, left to right, never looking into what it inserted.
void ReplaceAll(std::string& text, const std::string& key, const std::string& value) {
    std::size_t pos = 0;
    while ((pos = text.find(key, pos)) != std::string::npos) {
        text.replace(pos, key.size(), value);
        pos += value.size();
    }
}

// Ignores case, so "Box.VELTRA" matches. The length test comes first because the index subtraction
// would wrap around on a shorter name, and the cast is needed because tolower is undefined for
// negative char values.
bool EndsWithVeltra(const std::string& s) {
    static const std::string ext = ".veltra";
    if (s.size() < ext.size()) return false;
    for (std::size_t i = 0; i < ext.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - ext.size() + i])) != ext[i])
            return false;
    return true;
}

// The defaults are what a layer without figures shows. For lidSamples, -1 means that there is no
// lid count at all, which differs from a count of 0.
struct LayerRow {
    std::string layerName;
    int samples = 0;
    int lidSamples = -1;  // the bottom-and-lid layouts show "bottom+lid"
    double sheetWidth = 0.0, sheetHeight = 0.0;
    double sampleSurface = 0.0;
    double knife = 0.0, balancing = 0.0, sheetSurface = 0.0;
    double knivesWidth = 0.0, knivesHeight = 0.0;
};

LayerRow RowOf(const CVeltranoDoc& doc, const PlaceholderContext& ctx) {
    LayerRow row;
    const int l = doc.m_nCurrentLayer;
    if (!IsDrawingLayer(l)) return row;  // the working layer has no row: zero values
    const auto at = [](const std::array<double, 11>& a, int i) {
        return a[static_cast<std::size_t>(i)];
    };
    row.layerName = ctx.layerNames[static_cast<std::size_t>(l)];
    row.knife = at(ctx.knifeLength, l);
    row.balancing = at(ctx.balancingKnifeLength, l);
    row.sheetSurface = at(ctx.sheetSurface, l);
    // A layer without a sheet box keeps a sheet size of 0 x 0.
    if (const LayerExtents* sb = doc.SheetBox(l)) {
        row.sheetWidth = sb->Width();
        row.sheetHeight = sb->Height();
    }
    const LayerExtents& die = *doc.DieBox(l);
    // An empty box (nothing drawn yet) measures 0 x 0.
    if (!die.IsEmpty()) {
        row.knivesWidth = die.Width();
        row.knivesHeight = die.Height();
    }
    const auto count = [&](int layout) {
        const LayoutGrid* g = doc.Grid(layout);
        return g->columns * g->rows;
    };
    const auto lidCount = [&](int layout) {
        const LayoutGrid* g = doc.Grid(layout);
        return g->lidColumns * g->lidRows;
    };
    switch (l) {
        case 0:
        case 1:
        case 6:
        case 7:
            // A sample layer counts as one sample and reports no sheet, so a size read from its
            // sheet box above is cleared again.
            row.samples = 1;
            row.sheetWidth = row.sheetHeight = 0.0;
            row.sampleSurface = at(ctx.sampleSurface, l);
            break;
        case 2:
        case 3:
        case 8:
        case 9: {
            // Maps a layout to the layer of the sample it repeats: 2 to 0, 3 to 1, 8 to 6 and 9 to
            // 7. The other entries are not read in this case. A grid of 3 columns and 4 rows
            // counts 12 samples and 12 times that sample's surface.
            static constexpr int kSample[11] = {0, 0, 0, 1, 0, 0, 0, 0, 6, 7, 0};
            const int n = count(l);
            row.samples = n;
            row.sampleSurface = n * at(ctx.sampleSurface, kSample[l]);
            break;
        }
        case 4:
        case 10: {
            // Bottoms and lids have separate grids and surfaces. With 2 x 3 bottoms and 2 x 2 lids
            // the surface is 6 times the bottom's plus 4 times the lid's, and the text shows
            // "6+4".
            const int nb = count(l), nl = lidCount(l);
            row.samples = nb;
            row.lidSamples = nl;
            const int b = l == 4 ? 0 : 6, d = l == 4 ? 1 : 7;
            row.sampleSurface = nb * at(ctx.sampleSurface, b) + nl * at(ctx.sampleSurface, d);
            break;
        }
        case 5: {
            // The free layout is counted by its placements, not by columns and rows.
            const LayerGroup* g = doc.Layer(5);
            row.samples = g->m_aPlacements.GetSize();
            // The free layout's costing values above 1000000 are not real results.
            if (row.knife > 1000000.0) row.knife = 0.0;
            if (row.balancing > 1000000.0) row.balancing = 0.0;
            if (row.sheetSurface > 1000000.0) row.sheetSurface = 0.0;
            break;
        }
        default:
            break;
    }
    return row;
}

}  // namespace

std::string ReplacePlaceholders(std::string text, const CVeltranoDoc& doc,
                                const PlaceholderContext& ctx) {
    // Plain text leaves early, before any figures are gathered or the clock is read.
    if (text.find('$') == std::string::npos) return text;
    const LayerRow row = RowOf(doc, ctx);
    // Converts square millimetres to square metres: 800 x 600 gives 0.48. Two keys show this
    // value, with 2 and with 4 decimals.
    const double surface = row.knivesWidth * row.knivesHeight / 1000000.0;
    const std::string thickness = FormatNumber(static_cast<double>(doc.m_fThickness), 3);

    ReplaceAll(text, "$CustName$", doc.m_strCustomer);
    ReplaceAll(text, "$ProjName$", doc.m_strProjectName);
    ReplaceAll(text, "$ProjDescript$", doc.m_strDescription);
    ReplaceAll(text, "$BoxType$", doc.m_strModelName);
    ReplaceAll(text, "$Length$", Num2(doc.m_dLength));
    ReplaceAll(text, "$Width$", Num2(doc.m_dWidth));
    ReplaceAll(text, "$Height$", Num2(doc.m_dHeight));
    // Board kind 0 shows the thickness alone; any other kind puts the flute first and the
    // thickness in brackets.
    ReplaceAll(
        text, "$Material$",
        doc.m_nBoardKind != 0 ? doc.m_strFlute + " (" + thickness + "mm)" : thickness + "mm");
    ReplaceAll(text, "$Machine$", doc.m_dieboard.machineName);
    ReplaceAll(text, "$LayerType$", row.layerName);
    ReplaceAll(text, "$RealSampleSurf$", Num2(row.sampleSurface));
    std::string samples = std::to_string(row.samples);
    // The test admits 0, so a layout with six bottoms and no lids shows "6+0", while -1 leaves the
    // plain count.
    if (row.lidSamples >= 0) {
        samples.push_back('+');
        samples += std::to_string(row.lidSamples);
    }
    ReplaceAll(text, "$Samples$", samples);
    ReplaceAll(text, "$KnivesArea$", Num2(row.knivesWidth) + "x" + Num2(row.knivesHeight) + "mm");
    // Unlike the die box, the sheet box is not tested for being empty, so a negative width or
    // height is raised to 0 here.
    ReplaceAll(
        text, "$Sheet$",
        Num2(std::max(0.0, row.sheetWidth)) + "x" + Num2(std::max(0.0, row.sheetHeight)) + "mm");
    ReplaceAll(text, "$KnivesLength$",
               row.balancing > 0.0 ? Num2(row.knife) + "+" + Num2(row.balancing) + "m"
                                   : Num2(row.knife) + "m");
    ReplaceAll(text, "$KnivesSurface$", Num2(surface) + "m2");
    ReplaceAll(text, "$KnivesSurface4dec$", FormatNumber(surface, 4) + "m2");
    ReplaceAll(text, "$SheetSurface$", Num2(row.sheetSurface) + "m2");
    // Both knife lengths have their own price per metre: 10 m at 3 plus 2 m at 5 makes 40.
    // Balancing knives count only above 0, the same condition under which $KnivesLength$ lists
    // them.
    double diePrice = row.knife * doc.m_dKnifePrice;
    if (row.balancing > 0.0) diePrice += row.balancing * doc.m_dBalancingKnifePrice;
    ReplaceAll(text, "$DiePrice$", FormatNumber(diePrice, ctx.pricePrecision));
    ReplaceAll(text, "$SheetPrice$",
               FormatNumber(row.sheetSurface * doc.m_dPaperPrice, ctx.pricePrecision));
    ReplaceAll(text, "$FlatLengthBottom$", Num2(doc.m_dPackLength));
    ReplaceAll(text, "$FlatWidthBottom$", Num2(doc.m_dPackWidth));
    ReplaceAll(text, "$FlatHeightBottom$", Num2(doc.m_dPackHeight));
    ReplaceAll(text, "$FlatLengthLid$", Num2(doc.m_dLidPackLength));
    ReplaceAll(text, "$FlatWidthLid$", Num2(doc.m_dLidPackWidth));
    ReplaceAll(text, "$FlatHeightLid$", Num2(doc.m_dLidPackHeight));
    ReplaceAll(text, "$User$", doc.m_strUser);

    // One clock reading for both the date and the time.
    const platform::Clock& clock = ctx.clock ? *ctx.clock : doc.Environment().Clock();
    const platform::LocalTime now = clock.Now();
    char date[64], time[64];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", now.year, now.month, now.day);
    std::snprintf(time, sizeof time, "%02d:%02d", now.hour, now.minute);
    ReplaceAll(text, "$Date$", date);
    ReplaceAll(text, "$Time$", time);

    // Only the document extension goes; "Box v1.2" keeps its full stop.
    std::string name = doc.Title();
    // Drops the 7 characters of ".veltra"; the number has to change together with the extension in
    // EndsWithVeltra.
    if (EndsWithVeltra(name)) name.resize(name.size() - 7);
    ReplaceAll(text, "$FileName$", name);
    return text;
}

std::string ReplacePlaceholders(std::string text, const CVeltranoDoc& doc) {
    // Tested here as well so that the context is not requested for text without any key.
    if (text.find('$') == std::string::npos) return text;
    return ReplacePlaceholders(std::move(text), doc, doc.GetPlaceholderContext());
}

}  // namespace doc
