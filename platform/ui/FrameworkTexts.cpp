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
    .pageSetupTitle = "Page Setup",
    .okButton = "OK",
    .cancelButton = "Cancel",
    .yesButton = "&Yes",
    .noButton = "&No",
    .fileNotFound = "File not found.\nCheck the file name and try again.",
    .replaceFile = " already exists.\nDo you want to replace it?",
    .enterInteger = "Please enter an integer.",
    .enterPositiveInteger = "Please enter a positive integer.",
    .enterIntegerShort = "Enter an integer.",
    .enterPositiveIntegerShort = "Enter a positive integer.",
    .enterIntegerBetween = "Please enter an integer between %1 and %2.",
    .enterNoMoreCharacters = "Please enter no more than %1 characters.",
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
    .pageSetupTitle = "Ustawienia strony",
    .okButton = "OK",
    .cancelButton = "Anuluj",
    .yesButton = "&Tak",
    .noButton = "&Nie",
    .fileNotFound = "Nie znaleziono pliku.\nSprawdź nazwę pliku i spróbuj ponownie.",
    .replaceFile = " już istnieje.\nCzy chcesz go zamienić?",
    .enterInteger = "Wprowadź liczbę całkowitą.",
    .enterPositiveInteger = "Wprowadź dodatnią liczbę całkowitą.",
    .enterIntegerShort = "Podaj liczbę całkowitą.",
    .enterPositiveIntegerShort = "Podaj dodatnią liczbę całkowitą.",
    .enterIntegerBetween = "Wprowadź liczbę całkowitą z przedziału od %1 do %2.",
    .enterNoMoreCharacters = "Wprowadź nie więcej niż %1 znaków.",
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
