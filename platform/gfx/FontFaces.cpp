/*
 * Turns a face name into the family list pango is asked for, and measures a family's ascent,
 * descent and average width relative to its em size. The string from FamilyForFace can go straight
 * to MetricsForFamily, which measures each combination of family, weight and slant once and
 * afterwards answers from a map. That map is shared between threads under a mutex.
 */
#include "platform/gfx/FontFaces.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

namespace platform::gfx {
namespace {

bool SameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr const char* kFallback = "Liberation Sans";

}  // namespace

std::string FamilyForFace(std::string_view face) {
    // The whole name has to match, in any case: "ARIAL" becomes Liberation Sans, while "Arial
    // Black" becomes "Arial Black,Liberation Sans".
    for (std::string_view metricCompatible : {"Arial CE", "Arial", "Tahoma"})
        if (SameNoCase(face, metricCompatible)) return kFallback;
    if (face.empty() || SameNoCase(face, kFallback)) return kFallback;
    // Pango reads commas as a family list; a face name never holds one.
    std::string name(face);
    std::replace(name.begin(), name.end(), ',', ' ');
    return name + "," + kFallback;
}

FaceMetrics MetricsForFamily(const std::string& family, int weight, bool italic) {
    static std::mutex mutex;
    static std::map<std::tuple<std::string, int, bool>, FaceMetrics> cache;
    // Held through the measuring too, so two threads asking for the same key don't both do it.
    std::lock_guard lock(mutex);
    auto key = std::make_tuple(family, weight, italic);
    if (auto it = cache.find(key); it != cache.end()) return it->second;

    // Measured once at a large size without hinting, so the ratios scale to any size.
    constexpr int kReference = 1000;
    PangoFontMap* map = pango_cairo_font_map_get_default();
    PangoContext* context = pango_font_map_create_context(map);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, family.c_str());
    pango_font_description_set_weight(desc, static_cast<PangoWeight>(weight));
    pango_font_description_set_style(desc, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    // An absolute size is in device units, so no dpi enters the result. An ascent of 905 pixels
    // comes back as 905 * PANGO_SCALE and is scaled to 0.905.
    pango_font_description_set_absolute_size(desc, kReference * PANGO_SCALE);

    FaceMetrics result;
    if (PangoFontMetrics* m = pango_context_get_metrics(context, desc, nullptr)) {
        const double scale = 1.0 / (kReference * PANGO_SCALE);
        double ascent = pango_font_metrics_get_ascent(m) * scale;
        double descent = pango_font_metrics_get_descent(m) * scale;
        double width = pango_font_metrics_get_approximate_char_width(m) * scale;
        // Ascent and descent are replaced together or not at all, so CellPerEm never adds a
        // measured value to a default one.
        if (ascent > 0 && descent >= 0) result.ascent = ascent, result.descent = descent;
        if (width > 0) result.averageCharWidth = width;
        pango_font_metrics_unref(m);
    }
    pango_font_description_free(desc);
    g_object_unref(context);
    cache.emplace(key, result);
    return result;
}

}  // namespace platform::gfx
