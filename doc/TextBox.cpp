/*
 * Measures a text by its character count, font and height, and stores the four corners of its box,
 * turned about the text's own point. The folded angle is written back to the record, but the text
 * keeps its placeholders, as only a copy is expanded.
 */
#include "doc/TextBox.h"

#include "doc/Angles.h"
#include "doc/Document.h"
#include "doc/Placeholders.h"
#include "doc/Rotate.h"
#include "platform/text/Utf8.h"

namespace doc {

namespace {
// Counts decoded characters, not bytes, so a two-byte letter counts once; the decoder moves pos
// forward.
std::size_t CountCharacters(std::string_view s) {
    std::size_t n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) platform::text::DecodeUtf8(s, pos);
    return n;
}
}  // namespace

void UpdateTextBox(CNapis& t, const CVeltranoDoc* owner) {
    t.angle = FoldStartAngle(t.angle);
    const std::string shown = owner ? ReplacePlaceholders(t.text, *owner) : t.text;
    const double n = static_cast<double>(CountCharacters(shown));
    // Another font type keeps the width at zero, so the corners coincide in pairs.
    double w = 0.0;
    if (t.fontType == 0) w = n * t.height * 0.4;
    if (t.fontType == 1) w = n * t.height * 0.8;
    double o1 = 0.0, o2 = 0.0;
    if (t.fontType == 0 || t.fontType == 1) {
        // Only the low two bits matter here: an alignment of 9 counts as 1. For a width of 20 the
        // offsets are 0 and 20, -10 and 10, or 0 and -20.
        switch (t.alignment & 3) {
            case 0:
                o2 = w;
                break;
            case 1:
                o1 = -w / 2, o2 = w / 2;
                break;
            case 2:
                o2 = -w;
                break;
            default:
                break;
        }
    }
    auto corner = [&](double ox, double oy) {
        CPunkt p(ox, oy);
        RotatePoint(p, t.angle);
        return CPunkt(t.x + p.x, t.y + p.y);
    };
    t.corner1 = corner(o1, 0.0);
    t.corner2 = corner(o2, 0.0);
    t.corner3 = corner(o1, t.height);
    t.corner4 = corner(o2, t.height);
}

void UpdateTextBox(CNapis& t) {
    UpdateTextBox(t, CVeltranoDoc::GetActiveDoc());
}

}  // namespace doc
