#pragma once
#include <string>

namespace platform::ui {

// The languages of the texts the framework shows on its own.
enum class FrameworkLanguage { English, Polish };

// The program sets its language at start, before any document exists; English until then.
void SetFrameworkLanguage(FrameworkLanguage language);
FrameworkLanguage CurrentFrameworkLanguage();

// The framework's own texts: the save prompt, the reports of a failed open or save, the file
// dialogs' last filter entry and the report of an error nobody named.
struct FrameworkTexts {
    const char* saveChangesBefore;  // the prompt is saveChangesBefore + title + saveChangesAfter
    const char* saveChangesAfter;
    const char* unexpectedFormat;
    const char* openFailed;
    const char* saveFailed;
    const char* allFilesFilter;  // "name|pattern|", the last entry of every filter
    const char* unknownError;
};

// The texts of the current framework language.
const FrameworkTexts& CurrentFrameworkTexts();
// "Save changes to <title>?" in the current framework language.
std::string SaveChangesPrompt(const std::string& title);

}  // namespace platform::ui
