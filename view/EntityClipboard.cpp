#include "view/EntityClipboard.h"

#include <memory>

namespace view {

void EntityClipboard::ClipboardAddLine(int kind, double x1, double y1, double x2, double y2,
                                       double bridgeWidth, int bridgeCount) {
    ClipboardLines.Add(
        std::make_unique<doc::CLinia>(kind, x1, y1, x2, y2, bridgeWidth, bridgeCount));
}

void EntityClipboard::ClipboardAddArc(int kind, double cx, double cy, double radius,
                                      double startAngle, double endAngle, double bridgeWidth,
                                      int bridgeCount) {
    ClipboardArcs.Add(std::make_unique<doc::CLuk>(kind, cx, cy, radius, startAngle, endAngle,
                                                  bridgeWidth, bridgeCount));
}

void EntityClipboard::ClipboardAddDimension(int kind, double x1, double y1, double x2, double y2) {
    ClipboardDimensions.Add(std::make_unique<doc::CLinia>(kind, x1, y1, x2, y2));
}

void EntityClipboard::ClipboardAddText(int kind, double x, double y, double angle, double height,
                                       int fontType, int alignment, std::string text) {
    ClipboardTexts.Add(std::make_unique<doc::CNapis>(kind, x, y, angle, height, fontType, alignment,
                                                     std::move(text)));
}

void EntityClipboard::ClipboardAddPicture(double x, double y, double width, double height,
                                          double rotation, std::string path) {
    ClipboardPictures.Add(
        std::make_unique<doc::CPicture>(x, y, width, height, rotation, std::move(path)));
}

void EntityClipboard::Clear() {
    ClipboardLines.RemoveAll();
    ClipboardArcs.RemoveAll();
    ClipboardDimensions.RemoveAll();
    ClipboardTexts.RemoveAll();
    ClipboardPictures.RemoveAll();
}

bool EntityClipboard::IsEmpty() const {
    return ClipboardLines.IsEmpty() && ClipboardArcs.IsEmpty() && ClipboardDimensions.IsEmpty() &&
           ClipboardTexts.IsEmpty() && ClipboardPictures.IsEmpty();
}

}  // namespace view
