#pragma once
#include <array>
#include <string>

namespace die {

// The texts of the bridge and dieboard dialogs and commands in one language.
struct DieTexts {
    // Bridge dialog: caption, labels 1599, 1602, 1604, 1608, mode buttons 1605, 1606.
    std::string bridgeCaption, bridgeWidth, bridgeMaxDistance, bridgeMaxLength, bridgeCount;
    std::string bridgeModeDistance, bridgeModeCount;
    // Both dieboard dialogs.
    std::string machine, fitX, fitY, plywoodWidth, plywoodHeight, backMargin, leftMargin,
        rightMargin, holders, description, cancel;
    std::array<std::string, 2> fitXText;
    // Flat dialog.
    std::string flatCaption, gripperMargin, cornerRadius, centreNotch, movementRight,
        centringNotches, easyset, movementUp, balancingKnives, topMargin, bottomMargin, amount;
    std::array<std::string, 3> fitYText;
    // Rotary dialog.
    std::string rotaryCaption, frontMargin, halfCylinders, posilock, distances, net, wasteKnives,
        wasteWidth, wasteHeight, knivesExtension;
    std::array<std::string, 2> rotaryFitYText;
    // Commands.
    std::string missingFolder, generateCaption, generateQuestion;
    // Values the preset files or the drawing cannot take.
    std::string badDataCaption, valueTooLarge, widthTooSmall;
    // Rotary boards no drawing holds: too many Posilock marks, a board beyond the coordinates.
    std::string tooManyMarks, boardOutOfRange;
};

// 0 English, 1 Polish.
const DieTexts& TextsFor(int language);

}  // namespace die
