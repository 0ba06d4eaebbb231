/*
 * Supplies the fixed wording of the main window in English (0) or Polish (1). The bulk is built in
 * one go as a struct that the frame then holds, while the help path, log line and idle status text
 * are looked up on each call. Both language branches fill the same members, so a new text needs a
 * line in each, or it stays empty in one language. The functions differ in how they treat an
 * unknown language.
 */
#include "app/FrameTexts.h"

namespace veltrano {

FrameTexts MakeFrameTexts(int language) {
    FrameTexts t;
    if (language == 0) {
        t.TextDbFolderMissing =
            "Missing database directory. Please set directory here: Menu/Settings/Database "
            "settings";
        // The "%1" has to appear in each translation, otherwise the message cannot name the
        // folder.
        t.TextDbFolderUnreadable =
            "The database directory \"%1\" cannot be read or is empty. Please set directory "
            "here: Menu/Settings/Database settings";
        t.TextBuiltInSymbol = "This is built-in symbol. It's not possible to rename.";
        t.TextSelectSymbolFirst = "Select symbol first";
        t.TextSymbolFolder = "Symbol must be placed in \"Symbols\" subdirectory";
        t.TextNoFile = "No file";
        t.TextFileNotExist = "file doesn't exist";
        t.TextImportTitle = "Import file";
        t.TextOpenError = "Open error!";
        // ImportFilter puts this name and the CF2 one into a '|' separated filter, so neither may
        // contain a '|'.
        t.TextDxfFilterName = "AutoCad Interchange File";
        t.TextCf2FilterName = "CFF2 File";
        t.TextBatchFilterName = "File containing template data";
        // The place in the list decides which layer a name belongs to: the third entry is layer 6,
        // the fifth layer 2 and the last layer 5. A missing entry would still compile and leave an
        // empty name at the end.
        t.TextLayerNames = {"1 sample - bottom",         "1 sample - lid",
                            "1 sample - bottom liner",   "1 sample - lid liner",
                            "Layout (sheet) bottom",     "Layout (sheet) lid",
                            "Layout (sheet) bottom+lid", "Layout (sheet) bottom liner",
                            "Layout (sheet) lid liner",  "Layout (sheet) bottom+lid liner",
                            "Layout (sheet) any samples"};
        t.TextToolbarCaptions = {"Main tools",    "Measurement",    "Snapping",     "Drawing tools",
                                 "Trim & extend", "Transformation", "Dimensioning", "Palettes",
                                 "Selection",     "Die cut",        "Boxmaker"};
    } else if (language == 1) {
        t.TextDbFolderMissing =
            "Brak folderu bazy danych. Proszę ustawić folder tu: Menu/Ustawienia/Ustawienia bazy "
            "danych";
        t.TextDbFolderUnreadable =
            "Nie można odczytać folderu bazy danych \"%1\" lub folder jest pusty. Proszę "
            "ustawić folder tu: Menu/Ustawienia/Ustawienia bazy danych";
        t.TextBuiltInSymbol = "To symbol wbudowany. Nie można zmienić jego nazwy.";
        t.TextSelectSymbolFirst = "Najpierw wybierz symbol";
        t.TextSymbolFolder = "Symbol musi znajdować się w podkatalogu \"Symbols\"";
        t.TextNoFile = "Brak pliku";
        t.TextFileNotExist = "Plik nie istnieje";
        t.TextImportTitle = "Importuj plik";
        t.TextOpenError = "Podczas odczytu pliku wystąpił błąd!";
        t.TextDxfFilterName = "Plik AutoCad Interchange";
        t.TextCf2FilterName = "Plik CFF2";
        t.TextBatchFilterName = "Plik zawierający dane szablonu";
        // Same positions as the English list; a translation moved to another place would label the
        // wrong layer.
        t.TextLayerNames = {"1 użytek (wzór) dno",           "1 użytek (wzór) wieko",
                            "1 użytek (wzór) dno oklejka",   "1 użytek (wzór) wieko oklejka",
                            "Layout (arkusz) dno",           "Layout (arkusz) wieko",
                            "Layout (arkusz) dno+wieko",     "Layout (arkusz) dno oklejka",
                            "Layout (arkusz) wieko oklejka", "Layout (arkusz) dno+wieko oklejka",
                            "Layout (arkusz) dowolne wzory"};
        // Matches the English captions entry by entry, from the main tools to Boxmaker.
        t.TextToolbarCaptions = {"Narzędzia główne",
                                 "Pomiary",
                                 "Przyciąganie",
                                 "Narzędzia rysujące",
                                 "Przycinanie i wydłużanie",
                                 "Transformacja",
                                 "Wymiarowanie",
                                 "Palety",
                                 "Zaznaczanie",
                                 "Wykrojnik",
                                 "Boxmaker"};
    }
    return t;
}

// The path is relative, to be joined to the program folder. An unknown language gives an empty
// string and not a null pointer, so the result can be appended without a test.
const char* HelpFileFor(int language) {
    if (language == 0) return "Manual\\EN\\index.htm";
    if (language == 1) return "Manual\\PL\\index.htm";
    return "";
}

// The line carries its own CR LF, so whoever writes it adds no line end.
const char* LanguageLogLine(int language) {
    if (language == 0) return "5.English\r\n";
    if (language == 1) return "5.Polish\r\n";
    return "";
}

const char* StatusIdleText(int language) {
    // Unlike the functions above, this one has no empty result: language 2 gives "Ready" here but
    // "" from HelpFileFor.
    return language == 1 ? "Gotowy" : "Ready";
}

}  // namespace veltrano
