#pragma once
// What veltrano-cli itself says, in English and in Polish; the program's own messages (the
// dialogs' refusals, the export's notices) come from the program in the same language.
#include <string>

namespace cli {

struct CliTexts {
    std::string usage;  // the usage line, first line of every usage error
    std::string help;   // --help: the commands and options
    std::string helpDraw, helpList, helpCheck, helpConvert, helpBatch;
    // Usage errors ("%s": what was given).
    std::string badArguments, unknownCommand, noSuchCatalogue, noSuchStyle, noSuchField,
        noSuchChoice, noBoardList, badOutput, noOutput, badLayout, badDieboard, badFold, badSet,
        badLanguage, cannotRead, cannotWrite, notStarted, noDrawing, notTaken, layoutNotMade,
        dieboardNotMade, fieldNotUsed, notFolder, written, reportWritten, nothingToWrite;
    // convert's board: a flute that is none of the settings', a thickness that is no number.
    std::string noSuchFlute, badThickness;
    std::string catalogues, styles, fields;
};

// 0 English, 1 Polish.
const CliTexts& TextsFor(int language);

}  // namespace cli
