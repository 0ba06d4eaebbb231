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
// the report of an error nobody named.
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
    const char* emptyRecentFile;  // the recent-file list's placeholder when it is empty
};

// The texts of the current framework language.
const FrameworkTexts& CurrentFrameworkTexts();
// "Save changes to <title>?" in the current framework language.
std::string SaveChangesPrompt(const std::string& title);

}  // namespace platform::ui
