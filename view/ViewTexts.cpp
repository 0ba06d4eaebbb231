/*
 * Fills the view's table of user texts in English or Polish and finds the slot that holds a
 * layer's name. Two lists feed the table, the one here first and then kDialogMessageTexts, so a
 * slot named in both ends up with the dialog text. Callers load the table for a language and then
 * read it by slot number, which makes the numbers the contract between the lists and their
 * readers. Layer names take one unbroken run of slots, 294 to 304, in an order that differs from
 * the layer codes; LayerNameSlot translates between the two.
 */
#include "view/ViewTexts.h"

#include <initializer_list>

#include "view/ViewMessageTexts.h"

namespace view {

namespace {

// One text in both languages. The slot is written in the row, so rows may stand in any order and
// numbers may be skipped, as from 12 to 70; moving a row doesn't change which text a reader gets.
struct Entry {
    // Index into ViewTextTable, 0 to 1023. Nothing checks it at run time, so a higher number needs
    // a larger kViewTextSlots first.
    int slot;
    const char* en;
    // Copied as it stands for language 1, with its trailing blanks, as in "Promień łuku: ", and
    // its line breaks.
    const char* pl;
};

// clang-format off
const Entry kTexts[] = {
    {0, "Incorrect action", "Nieprawidłowa operacja"},
    {1, "Error! Lines are parallel.", "Błąd! Linie są równoległe."},
    {2, "Error! Can't find intersection point.", "Błąd! Linie nie przecinają się."},
    {3, "Error! Can't find intersection point.", "Błąd! Linia nie przecina wskazanego łuku."},
    {4, "Error! It's impossible to create an arc.", "Błąd! Niemożliwe jest utworzenie łuku."},
    {5, "Error! Can't find intersection point.", "Błąd! Łuk nie przecina wskazanej linii."},
    {6, "Lines are not parallel.", "Odcinki nie są równoległe"},
    {7, "Error!", "Błąd!"},
    {8, "Choose second line", "Wybierz drugi odcinek"},
    {9, "Arcs are not concentric", "Łuki nie są koncentryczne"},
    {10, "Choose second arc", "Wybierz drugi łuk"},
    {11, "Save error!", "Podczas zapisu pliku wystąpił błąd!"},
    {12, "Objects must be of the same type.\n(select only lines, only arcs, only texts or only pictures)",
         "Obiekty muszą być tego samego typu.\n(zaznacz same linie, same łuki, same napisy lub same obrazki)"},
    {70, "Scale by X axis:", "Skala w osi X:"},
    {71, "Scale by Y axis:", "Skala w osi Y:"},
    {72, "Scale:", "Skala:"},
    {73, "Enter scale", "Podaj skalę"},
    {120, "No data!", "Brak danych!"},
    {129, "Back edge angle must be in the range 0-30!", "Kąt końcowej zakładki dna musi zawierać się w przedziale 0-30!"},
    {139, "Topper is too low!", "Za niski toper!"},
    {178, "Form of rectangles", "Formatka z prostokątami"},
    {179, "Form of circles  ", "Formatka z kołami  "},
    {180, "Form of circles arrange by \"honeycomb\" 1", "Formatka z kołami ułożonymi w \"plaster miodu\" 1"},
    {181, "Form of circles arrange by \"honeycomb\" 2", "Formatka z kołami ułożonymi w \"plaster miodu\" 2"},
    {182, "Form of ellipses  ", "Formatka z elipsami  "},
    {183, "Form of ellipses arrange by \"honeycomb\" 1", "Formatka z elipsami ułożonymi w \"plaster miodu\" 1"},
    {184, "Form of ellipses arrange by \"honeycomb\" 2", "Formatka z elipsami ułożonymi w \"plaster miodu\" 2"},
    {185, "Form of rectangular triangle", "Formatka z trójkątami prostokątnymi"},
    {186, "Form of equilateral triangle", "Formatka z trójkątami foremnymi (równobocznymi)"},
    {187, "Form of different items (1-10 shapes)", "Formatka z różnymi elementami (1-10 kształtów)"},
    {188, "Form of", "Formatka"},
    {193, "Layer", "Warstwa"},
    {199, "Gripper margin (front margin):", "Marka czołowa:"},
    {200, "Back margin:", "Margines tylny (górny):"},
    {280, "Export to file", "Exportuj do pliku"},
    {281, "Open error!", "Podczas odczytu pliku wystąpił błąd!"},
    {294, "1 sample - bottom", "1 użytek (wzór) dno"},
    {295, "1 sample - lid", "1 użytek (wzór) wieko"},
    {296, "1 sample - bottom liner", "1 użytek (wzór) dno oklejka"},
    {297, "1 sample - lid liner", "1 użytek (wzór) wieko oklejka"},
    {298, "Layout (sheet) bottom", "Rozłożenie użytków (arkusz) dno"},
    {299, "Layout (sheet) lid", "Rozłożenie użytków (arkusz) wieko"},
    {300, "Layout (sheet) bottom+lid", "Rozłożenie użytków (arkusz) dno+wieko"},
    {301, "Layout (sheet) bottom liner", "Rozłożenie użytków (arkusz) dno oklejka"},
    {302, "Layout (sheet) lid liner", "Rozłożenie użytków (arkusz) wieko oklejka"},
    {303, "Layout (sheet) bottom+lid liner", "Rozłożenie użytków (arkusz) dno+wieko oklejka"},
    {304, "Layout (sheet) any samples", "Rozłożenie użytków (arkusz) dowolne użytki"},
    {347, "Missing database directory. Please set directory here: Menu/Settings/Database/Paths settings",
          "Brak folderu bazy danych. Proszę ustawić folder tu: Menu/Ustawienia/Ustawienia bazy danych/ścieżek"},
    {371, "Line length: ", "Długość linii: "},
    {372, "Length by X-axis: ", "Długość w osi X: "},
    {373, "Length by Y-axis: ", "Długość w osi Y: "},
    {374, "Arc length: ", "Długość łuku: "},
    {375, "Distance: ", "Odległość: "},
    {376, "Distance by X-axis: ", "Odległość w osi X: "},
    {377, "Distance by Y-axis: ", "Odległość w osi Y: "},
    {378, "Arc radius: ", "Promień łuku: "},
    {379, "Line inclination angle: ", "Kąt nachylenia linii: "},
    {380, "Angle between 2 lines: ", "Kąt między 2 liniami: "},
    {441, "Project card", "Karta projektu"},
    {463, "AutoCad Interchange File", "Plik AutoCad Interchange"},
    {464, "CFF2 File", "Plik CFF2"},
    {465, "HPGL File", "Plik HPGL"},
    {471, "Boxmaker File", "Plik Boxmaker"},
    {472, "Missing project name. Please set project name here: Menu/Project/Project properties",
          "Brak nazwy projektu. Proszę ustawić nazwę projektu tu: Menu/Projekt/Dane projektu"},
    {473, "No data for production. Please generate a drawing here: Menu/Boxmaker/FEFCO or press Ctrl+Alt+F",
          "Brak danych do produkcji. Proszę wygenerować siatkę opakowania tu: Menu/Boxmaker/FEFCO lub naciskając Ctrl+Alt+F"},
    {489, "Press F1 to show help", "Aby uzyskać pomoc, naciśnij F1"},
    {499, "0 units arranged on the sheet", "Na arkuszu rozmieszczono 0 użytków"},
    {521, "Filename", "Nazwa pliku"},
    {530, "Open file containing project card template", "Otwórz plik zawierający szablon karty projektu"},
    {531, "There was a trouble opening the card", "Wystąpił problem z otwarciem karty"},
    {532, "Incorrect file or no file", "Niewłaściwy plik lub brak pliku"},
    {533, "There was a trouble inserting symbol", "Wystąpił problem z wstawieniem symbolu"},
    {535, "User", "Użytkownik"},
    {536, "Scalable Vector Graphics File", "Plik Scalable Vector Graphics"},
    {572, "Circle diameter: ", "Średnica okręgu: "},
    {584, "CNC Machine Tool Path File", "Plik CNC (Machine Tool Path)"},
    {618, "Selected objects length: ", "Długość zaznaczonych obiektów: "},
    {623, "Generate Dieboard?", "Czy wygenerować deskę wykrojnika?"},
    {624, "Machine name field is not empty.\r\nCheck, whether delete of dieboard generated before is necessary (e.g. by Undo [Ctrl+Z] command).\r\nDo You want generate dieboard?\r\nIf You want delete previous plywood first, click \"Cancel\".",
          "Pole nazwy maszyny nie jest puste.\r\nSprawdź czy nie trzeba usunąć poprzednio wygenerowanej deski wykrojnika (np. poleceniem Cofnij [Ctrl+Z]).\r\nCzy mam wygenerować deskę?\r\nJeżeli najpierw chcesz usunąć poprzednią sklejkę kliknij \"Anuluj\"."},
    {642, "Open file containing symbol drawing", "Otwórz plik zawierający rysunek symbolu"},
    {649, "Bitmap file", "Plik bitmapy"},
    {650, "Open bimmap file", "Otwórz plik bimmapy"},
    {652, "Resolution (DPI):", "Rozdzielczość (DPI):"},
    {653, "Enter picture resolution", "Podaj rozdzielczość obrazka"},
    {654, "Missing file:", "Brak pliku:"},
};
// clang-format on

}  // namespace

// Assigns the slots that the two lists name and leaves the rest of the table as it was, so the
// same table can be loaded again to change the language. The strings are copied, so the table
// doesn't depend on the lists afterwards.
void LoadViewTexts(ViewTextTable& table, int language) {
    // An unknown language returns before the first assignment, so the table keeps its previous
    // texts whole. Without this, the choices below would take Polish for anything but 0.
    if (language != 0 && language != 1) return;
    for (const Entry& e : kTexts)
        table[static_cast<std::size_t>(e.slot)] = language == 0 ? e.en : e.pl;
    // Runs second: for a slot that both lists name, this text replaces the one just written. The
    // count comes with the list because its array is declared without a size.
    for (std::size_t i = 0; i < kDialogMessageTextCount; ++i) {
        const ViewTextEntry& e = kDialogMessageTexts[i];
        table[static_cast<std::size_t>(e.slot)] = language == 0 ? e.en : e.pl;
    }
}

// Finds the code's position in the order of the name slots and adds it to slot::LayerName0. Layer
// 6 stands at position 2, so its name is in slot 296, "1 sample - bottom liner"; layer 5 stands
// last, at position 10, which gives 304.
int LayerNameSlot(int layerCode) {
    // Position i belongs to slot 294 + i, so this order must match rows 294 to 304 of kTexts. A
    // layer added here needs its text in the slot of the same position, and the loop bound of 11
    // raised with it.
    static constexpr int kOrder[] = {0, 1, 6, 7, 2, 3, 4, 8, 9, 10, 5};
    for (int i = 0; i < 11; ++i)
        if (kOrder[i] == layerCode) return slot::LayerName0 + i;
    // A code outside 0 to 10 has no name slot; callers must test for -1 before using the result as
    // an index.
    return -1;
}

}  // namespace view
