/*
 * Turns a fixed table of sheet formats into one byte string, encoding the rows in table order.
 */
#include "layout/BuiltInSheets.h"

#include "layout/SheetList.h"

namespace layout {

std::string BuiltInSheetFile() {
    struct Row {
        const char* name;
        double width, height, gripper, top, left, right;
    };
    static const Row kRows[] = {
        {"B0", 1414, 1000, 12, 5, 5, 5},
        {"B1", 1000, 700, 12, 5, 5, 5},
        {"B2", 700, 500, 10, 5, 5, 5},
        {"A1", 841, 594, 10, 5, 5, 5},
        {"A2", 594, 420, 10, 5, 5, 5},
        {"SRA1", 900, 640, 10, 5, 5, 5},
        {"1200 x 800", 1200, 800, 15, 10, 10, 10},
        {"1600 x 1200", 1600, 1200, 15, 10, 10, 10},
        {"2000 x 1500", 2000, 1500, 20, 10, 10, 10},
    };
    std::string bytes;
    // The encoded records follow one another with nothing added between or before them, so the
    // order of kRows is the order in the result.
    for (const Row& r : kRows)
        bytes += EncodeSheetRecord(r.name, {r.width, r.height, r.gripper, r.top, r.left, r.right});
    return bytes;
}

}  // namespace layout
