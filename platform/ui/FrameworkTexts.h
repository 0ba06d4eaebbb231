#pragma once
#include <string>

#include "platform/text/Language.h"

namespace platform::ui {

// The language is platform::text's, which the file errors follow too.
using text::CurrentFrameworkLanguage;
using text::FrameworkLanguage;
using text::SetFrameworkLanguage;

// The framework's own texts: the save prompt, the reports of a failed open or save, the file
// dialogs' last filter entry and default titles, the empty recent-file list's placeholder and
// the report of an error nobody named, the buttons of message boxes, the file dialogs'
// questions and the data exchange's messages.
struct FrameworkTexts {
    const char* saveChangesBefore;  // the prompt is saveChangesBefore + title + saveChangesAfter
    const char* saveChangesAfter;
    const char* unexpectedFormat;
    const char* openFailed;
    const char* saveFailed;
    const char* allFilesFilter;  // "name|pattern|", the last entry of every filter
    const char* unknownError;
    const char* openTitle;  // the file dialogs' titles when the caller names none
    const char* saveAsTitle;
    const char* emptyRecentFile;
    const char* pageSetupTitle;  // the print set-up's (the toolkit's page set-up dialog)  // the
                                 // recent-file list's placeholder when it is empty
    // The buttons of a message box.
    const char* okButton;
    const char* cancelButton;
    const char* yesButton;
    const char* noButton;
    // The file dialogs' questions, after the file's name and a line break.
    const char* fileNotFound;
    const char* replaceFile;
    // The data exchange's messages of the two programs (%1, %2: the range or the length).
    const char* enterInteger;
    const char* enterPositiveInteger;
    const char* enterIntegerShort;  // the pallet calculator's
    const char* enterPositiveIntegerShort;
    const char* enterIntegerBetween;
    const char* enterNoMoreCharacters;
};

// The texts of the current framework language.
const FrameworkTexts& CurrentFrameworkTexts();
// "Save changes to <title>?" in the current framework language.
std::string SaveChangesPrompt(const std::string& title);

}  // namespace platform::ui
