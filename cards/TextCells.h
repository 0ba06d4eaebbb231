#pragma once
#include <functional>
#include <string>

namespace doc {
class CVeltranoDoc;
}

namespace cards {

// The room of a card template's text along its baseline, in template millimetres: from the
// nearest obstacle on its left to the nearest on its right. Obstacles are the template's steep
// lines, its areas and the other texts whose rows the text's row meets, and the template box.
struct TextRoom {
    double left = 0, right = 0;
};
// Of the text `index` of the document's current layer (the card's template).
TextRoom RoomOfText(const doc::CVeltranoDoc& d, int index);

// How much of its room a text of the alignment (the low two bits: 0 and 3 left, 1 centre,
// 2 right) may take from its anchor at x, in template millimetres, a margin from each side.
double AvailableWidth(const TextRoom& room, double x, int alignment);

// A text as it is printed in its room.
struct FittedText {
    std::string text;
    double height = 0;
};
// The text as it fits `room` (device units): as it stands when it fits; else set smaller, down
// to `smallest`; else, at that size, cut at a character and ended by an ellipsis. `width` tells
// the width of a text at a height, both in device units.
FittedText FitText(const std::string& text, double height, double room, double smallest,
                   const std::function<double(const std::string&, double)>& width);

}  // namespace cards
