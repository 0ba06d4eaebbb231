/*
 * Holds the wording of the bridge and dieboard dialogs and of the messages around them, in English
 * and Polish. Two builders each fill a complete set of texts, and TextsFor hands out a reference
 * to one of the two sets by language number.
 */
#include "die/DieTexts.h"

namespace die {

namespace {

// Each text is assigned by name, so a field forgotten here compiles and stays empty. A new field
// of DieTexts therefore needs a line in both builders.
DieTexts English() {
    DieTexts t;
    t.bridgeCaption = "Bridge parameters:";
    // The bridge labels and the two mode buttons are separate fields even where the words are
    // alike, because the label names a value and the button a way of inserting.
    t.bridgeWidth = "Bridges width:";
    t.bridgeMaxDistance = "Max. distance between bridges:";
    t.bridgeMaxLength = "Max. length without bridges:";
    t.bridgeCount = "Number of bridges:";
    t.bridgeModeDistance = "Max. distance";
    t.bridgeModeCount = "Fixed number";
    t.machine = "Machine:";
    t.fitX = "Plywood fit by X-axis:";
    t.fitY = "Plywood fit by Y-axis:";
    t.plywoodWidth = "Plywood width:";
    t.plywoodHeight = "Plywood height:";
    t.backMargin = "Back margin:";
    t.leftMargin = "Left margin:";
    t.rightMargin = "Right margin:";
    t.holders = "Holders";
    t.description = "Description (engravered)";
    t.cancel = "Cancel";
    // The order follows plywoodFitX: entry 0 is the mode where the side margins set the width,
    // entry 1 the one where the width is given.
    t.fitXText = {"Fixed margin L and R", "Fixed board width"};
    t.flatCaption = "Die cut board parameters (Dieboard)";
    // The flat board's label for the front margin; the rotary dialog has its own text,
    // frontMargin, for the same setting.
    t.gripperMargin = "Gripper margin (front margin):";
    t.cornerRadius = "Corner radius:";
    t.centreNotch = "Centre notch (width x height):";
    t.movementRight = "Movement (right):";
    t.centringNotches = "Centering notches (4pcs)";
    t.easyset = "Easyset (View at knives):";
    t.movementUp = "Movement (up):";
    t.balancingKnives = "Balancing knives:";
    t.topMargin = "Top margin:";
    t.bottomMargin = "Bottom margin:";
    t.amount = "Amount (%):";
    // The order follows plywoodFitY, where 1 centres the layout in the given height and 2 measures
    // the height from the gripper margin. Reordering the texts would describe the wrong mode.
    t.fitYText = {"Fixed margin T and B", "Fixed board height, samples placed centrally",
                  "Fixed board height and gripper margin"};
    t.rotaryCaption = "Die cut rotary board parameters (Dieboard Rotary)";
    t.frontMargin = "Front margin:";
    t.halfCylinders = "2 half-cylinders plywood";
    t.posilock = "Posilock system";
    t.distances = "Distances:";
    t.net = "Net (View at knives):";
    t.wasteKnives = "Waste knives:";
    t.wasteWidth = "Waste width:";
    t.wasteHeight = "Waste height:";
    t.knivesExtension = "Knives extension:";
    // Just two entries, as the rotary board has no gripper mode.
    t.rotaryFitYText = {"Fixed margin T and B", "Fixed board height, samples placed centrally"};
    t.missingFolder =
        "Missing database directory. Please set directory here: Menu/Settings/Database/Paths "
        "settings";
    t.generateCaption = "Generate Dieboard?";
    // Shown by the draw command when the document already holds a machine name. The button is
    // quoted by its caption, so the word in quotes has to match the text of the Cancel button.
    t.generateQuestion =
        "Machine name field is not empty.\r\nCheck, whether delete of dieboard generated before "
        "is necessary (e.g. by Undo [Ctrl+Z] command).\r\nDo You want generate dieboard?\r\nIf "
        "You want delete previous plywood first, click \"Cancel\".";
    t.badDataCaption = "Incorrect data!";
    // The limits in these messages are plain text. If a limit changes in the code, the figure has
    // to be changed here and in the Polish set too.
    t.valueTooLarge = "Sizes, margins and distances must not be larger than 65535.99!";
    t.widthTooSmall = "Posilock distances, waste width and waste height must be at least 1 mm!";
    t.tooManyMarks = "Too many Posilock marks on the board (at most 10000)!";
    t.boardOutOfRange = "The board does not fit in the drawing (coordinates up to 2000000 mm)!";
    return t;
}

// Accented letters stand directly in the literals, so the source has to be saved and compiled in
// the encoding that the code showing the texts expects.
DieTexts Polish() {
    DieTexts t;
    t.bridgeCaption = "Parametry mostków:";
    t.bridgeWidth = "Szerokość mostków:";
    t.bridgeMaxDistance = "Max. odległość między mostkami:";
    t.bridgeMaxLength = "Max. długość bez mostków:";
    t.bridgeCount = "Liczba mostków:";
    t.bridgeModeDistance = "Max. odległość";
    t.bridgeModeCount = "Ustalona liczba";
    t.machine = "Maszyna:";
    t.fitX = "Dopasowanie sklejki w osi X:";
    t.fitY = "Dopasowanie sklejki w osi Y:";
    t.plywoodWidth = "Szerokość sklejki:";
    t.plywoodHeight = "Wysokość sklejki:";
    // This margin text is shared by both dialogs and says in brackets that the back is the top
    // side.
    t.backMargin = "Margines tylny (górny):";
    t.leftMargin = "Margines lewy:";
    t.rightMargin = "Margines prawy:";
    t.holders = "Uchwyty";
    t.description = "Opis (grawerowany)";
    t.cancel = "Anuluj";
    t.fitXText = {"Ustalony margines L i P", "Ustalona szerokość sklejki"};
    t.flatCaption = "Parametry deski wykrojnika (Dieboard)";
    t.gripperMargin = "Marka czołowa:";
    t.cornerRadius = "Promień narożnika:";
    t.centreNotch = "Wycięcie centralne (szer. x wys.):";
    t.movementRight = "Przesunięcie (w prawo):";
    t.centringNotches = "Wycięcia centrujące (4szt.)";
    t.easyset = "Easyset (Widok na noże):";
    t.movementUp = "Przesunięcie (w górę):";
    t.balancingKnives = "Noże kompensacyjne:";
    t.topMargin = "Górny margines:";
    t.bottomMargin = "Dolny margines:";
    t.amount = "Ilość (%):";
    // Same order of modes as the English array; the positions, not the words, tie an entry to its
    // mode.
    t.fitYText = {"Ustalony margines G i D", "Ustalona wysokość sklejki, użytki centralnie",
                  "Ustalona wysokość sklejki i marka czołowa"};
    t.rotaryCaption = "Parametry deski wykrojnika rotacyjnego (Dieboard Rotary)";
    t.frontMargin = "Margines przedni (dolny):";
    t.halfCylinders = "Sklejka z 2 skorup (połówek)";
    t.posilock = "System posilocków";
    t.distances = "Odległości:";
    t.net = "Siatka (Widok na noże):";
    t.wasteKnives = "Noże odpadowe:";
    t.wasteWidth = "Szerokość odpadu:";
    t.wasteHeight = "Wysokość odpadu:";
    t.knivesExtension = "Przedłużenie noży:";
    t.rotaryFitYText = {"Ustalony margines G i D", "Ustalona wysokość sklejki, użytki centralnie"};
    t.missingFolder =
        "Brak folderu bazy danych. Proszę ustawić folder tu: Menu/Ustawienia/Ustawienia bazy "
        "danych/ścieżek";
    t.generateCaption = "Czy wygenerować deskę wykrojnika?";
    t.generateQuestion =
        "Pole nazwy maszyny nie jest puste.\r\nSprawdź czy nie trzeba usunąć poprzednio "
        "wygenerowanej deski wykrojnika (np. poleceniem Cofnij [Ctrl+Z]).\r\nCzy mam wygenerować "
        "deskę?\r\nJeżeli najpierw chcesz usunąć poprzednią sklejkę kliknij \"Anuluj\".";
    t.badDataCaption = "Niewłaściwe dane!";
    // The figure is the one in the English text, written with a decimal comma.
    t.valueTooLarge = "Wymiary, marginesy i odległości nie mogą być większe niż 65535,99!";
    t.widthTooSmall =
        "Odległości posilocków, szerokość i wysokość odpadu muszą wynosić co najmniej 1 mm!";
    t.tooManyMarks = "Zbyt wiele posilocków na desce (najwyżej 10000)!";
    t.boardOutOfRange = "Deska nie mieści się w rysunku (współrzędne do 2000000 mm)!";
    return t;
}

}  // namespace

const DieTexts& TextsFor(int language) {
    // Both sets are built together on the first call and live until the program ends, so callers
    // may keep the reference. A reference already taken does not follow a later change of
    // language.
    static const DieTexts english = English(), polish = Polish();
    // Language 1 gives Polish; any other number, known or not, falls back to English.
    return language == 1 ? polish : english;
}

}  // namespace die
