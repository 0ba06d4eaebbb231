#pragma once
// What veltrano-cli itself says, in English and in Polish; the program's own messages (the
// dialogs' refusals, the export's notices) come from the program in the same language.
#include <string>

namespace cli {

struct CliTexts {
    std::string usage;  // the usage line, first line of every usage error
    std::string help;   // --help: the commands and options
    std::string helpDraw, helpList, helpCheck, helpConvert, helpBatch, helpVersion;
    // Usage errors ("%s": what was given).
    std::string badArguments, unknownCommand, noSuchCatalogue, noSuchStyle, noSuchField,
        noSuchChoice, noBoardList, badOutput, noOutput, badLayout, badDieboard, badFold, badSet,
        badLanguage, cannotRead, cannotWrite, notStarted, noDrawing, notTaken, layoutNotMade,
        dieboardNotMade, fieldNotUsed, notFolder, written, reportWritten, nothingToWrite;
    // convert's board: a flute that is none of the settings', a thickness that is no number.
    std::string noSuchFlute, badThickness;
    // Numbers taken as they stand ("%s": the option, the value, what the field would read).
    std::string badNumber, fieldRefuses, badCheck, adjusted;
    // The nearest size that draws: the field, the bound and the value.
    std::string advice, adviceBoth, adviceThree, atLeast, atMost, exactly;
    // Files: an output that is no regular file; a program folder without what a drawing
    // needs (the folder, then what it lacks), the font and the database folder by name.
    std::string notRegularOutput, programFolderLacks, laserFont, databaseFolder;
    // The argument library's errors in the run's language.
    std::string unexpectedArguments, needsValue, missingArgument;
    // --version: the program's version and the build.
    std::string version;
    // A layout or dieboard its command drew that the die check finds at fault.
    std::string notSound;
    std::string catalogues, styles, fields;
};

// 0 English, 1 Polish.
const CliTexts& TextsFor(int language);

}  // namespace cli
