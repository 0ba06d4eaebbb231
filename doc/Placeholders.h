#pragma once
#include <array>
#include <string>

namespace platform {
class Clock;
}

namespace doc {

class CVeltranoDoc;

// The values a text's placeholders take from the active view: its layer names, its price
// precision and the die-cut inputs of its last price calculation, all indexed by layer code.
struct PlaceholderContext {
    std::array<std::string, 11> layerNames;
    int pricePrecision = 2;
    std::array<double, 11> knifeLength{};           // metres, kinds 1 to 5
    std::array<double, 11> balancingKnifeLength{};  // metres, kind 11
    std::array<double, 11> sheetSurface{};          // square metres
    std::array<double, 11> sampleSurface{};         // layers 0, 1, 6 and 7 only
    const platform::Clock* clock = nullptr;         // the document's clock when null
};

// Where a document finds the context for its texts: the view that shows it.
class PlaceholderSource {
  public:
    virtual ~PlaceholderSource() = default;
    virtual PlaceholderContext GetPlaceholderContext() const = 0;
};

// The text with the thirty placeholders replaced in their fixed order by values of the document's
// current layer and the context; a step never rescans what it inserted.
std::string ReplacePlaceholders(std::string text, const CVeltranoDoc& doc,
                                const PlaceholderContext& ctx);
// The same with the document's own context.
std::string ReplacePlaceholders(std::string text, const CVeltranoDoc& doc);

}  // namespace doc
