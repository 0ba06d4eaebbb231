#include "platform/ui/FrameworkTexts.h"

namespace platform::ui {

namespace {

constexpr FrameworkTexts kEnglish{
    .saveChangesBefore = "Save changes to ",
    .saveChangesAfter = "?",
    .unexpectedFormat = "Unexpected file format.",
    .openFailed = "Failed to open document.",
    .saveFailed = "Failed to save document.",
    .allFilesFilter = "All Files (*.*)|*.*|",
    .unknownError = "An unknown error occurred.",
    .openTitle = "Open",
    .saveAsTitle = "Save As",
    .emptyRecentFile = "Recent File",
};

constexpr FrameworkTexts kPolish{
    .saveChangesBefore = "Czy zapisać zmiany w ",
    .saveChangesAfter = "?",
    .unexpectedFormat = "Nieoczekiwany format pliku.",
    .openFailed = "Nie można otworzyć dokumentu.",
    .saveFailed = "Nie można zapisać dokumentu.",
    .allFilesFilter = "Wszystkie pliki (*.*)|*.*|",
    .unknownError = "Wystąpił nieznany błąd.",
    .openTitle = "Otwórz",
    .saveAsTitle = "Zapisz jako",
    .emptyRecentFile = "Ostatni plik",
};

}  // namespace

const FrameworkTexts& CurrentFrameworkTexts() {
    return CurrentFrameworkLanguage() == FrameworkLanguage::Polish ? kPolish : kEnglish;
}

std::string SaveChangesPrompt(const std::string& title) {
    const FrameworkTexts& t = CurrentFrameworkTexts();
    return t.saveChangesBefore + title + t.saveChangesAfter;
}

}  // namespace platform::ui
