#pragma once
#include <array>
#include <string>

namespace layout {

// The texts of the three layout dialogs and the layout commands in one language.
struct LayoutTexts {
    // Layout dialog.
    std::string layoutTitle;
    std::array<std::string, 13> kindText;  // in list order
    std::array<std::string, 4> fitText;
    std::string infoOneLayer, infoOverlap, infoBottomOnly;
    std::string setsPrefix, setsSuffix;
    std::array<std::string, 4> marginLabel, minMarginLabel;  // 1348, 1338, 1339, 1340
    std::string msgOptimalSheet, msgSheetSize, msgCaption, joinLines, cancel;
    // Labels 1341, 1342, 1343, 1129, 1130, 1344, 1345, 1346, 1347.
    std::array<std::string, 9> labels;
    // Bottom-and-lid dialog.
    std::string bottomLidTitle;
    std::array<std::string, 12> bottomLidKindText;
    std::string setsOfBottom, setsOfLid, setsMismatch;
    std::string infoSymmetric, infoByBottom, infoByFlatEdge;
    // Labels 1341, 1342, 1343, 1349, 1350, 1129, 1130, 1344 to 1347.
    std::array<std::string, 11> bottomLidLabels;
    // Sheet dialog.
    std::string sheetTitle;
    // Commands.
    std::string missingFolder, noUps;
    // A size the sheet files cannot hold.
    std::string msgSizeTooLarge;
    // A layout refused for its size: the ups and the elements counted are put in for the two
    // "%s", the limit stands in the text.
    std::string tooManyElements;
};

// 0 English, 1 Polish.
const LayoutTexts& TextsFor(int language);

}  // namespace layout
