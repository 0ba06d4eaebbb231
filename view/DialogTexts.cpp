/*
 * Keeps the English and Polish texts of the view's dialogs in constant tables and turns them into
 * ready strings for one language at a time. Each row of kBundles ties a dialog class name to a
 * caption, a run of labels and the slots of its messages in the view's text table. DialogTextSet
 * lays out empty strings for every row once; Fill then overwrites them in place, so it has to run
 * before the strings mean anything. Labels are told apart only by their position and messages by
 * their slot number, which makes the order of a label table part of its meaning. A text whose slot
 * lies inside the view's table comes from there, and the literals serve the others.
 */
#include "view/DialogTexts.h"

#include <array>
#include <iterator>
#include <utility>

namespace view {

namespace {

// The texts of the given tables one after the other, for dialogs that share runs of texts.
template <std::size_t... N>
constexpr std::array<DialogText, (N + ...)> Joined(const DialogText (&... parts)[N]) {
    // The size is the sum of the parts' lengths, worked out at compile time, so the loop below
    // fills it exactly. For kSheetLayoutLabels the parts have 4, 1 and 8 entries, which gives 13.
    std::array<DialogText, (N + ...)> all{};
    std::size_t i = 0;
    // Parts of different lengths are different array types; wrapping each in a span gives the
    // braced list one element type to loop over. The spans keep the order of the arguments, and
    // that order becomes the order of the labels.
    for (std::span<const DialogText> part : {std::span<const DialogText>(parts)...})
        for (const DialogText& t : part) all[i++] = t;
    return all;
}

// clang-format off

// ------------------------------------------------------------------ model parameter dialogs

constexpr DialogText kBoxmakerLabels[] = {
    {"2D view", "Widok 2D"},
    {"3D view", "Widok 3D"},
    {"Cancel", "Anuluj"},
    {"Box type:", "Typ pudełka:"},
    {"Length (L):", "Długość (L):"},
    {"Width (W):", "Szerokość (W):"},
    {"Height (H):", "Wysokość (H):"},
    {"Lid height (H2):", "Wysokość wieka (H2):"},
    {"Material (flute):", "Materiał (fala):"},
    {"Material thickness:", "Grubość materiału:"},
    {"Glue flap (GF):", "Zakładka klejowa (GF):"},
    {"Step crease (SC):", "Stopniowanie bigów (SC):"},
    {"Slot extention (SE):", "Przedłużenie slotu (SE):"},
    {"Top flap height (TFH):", "Wysokość klapki zamykającej (TFH):"},
    {"Number of cells by the length:", "Liczba celi wzdłuż długości:"},
    {"Number of cells by the width:", "Liczba celi wzdłuż szerokości:"},
    {"Overlap (O):", "Zakładka dna (O):"},
    {"Adjusts the length of the lid (+ or -):", "Korekcja długości wieka (+ lub -):"},
    {"Adjusts the width of the lid (+ or -):", "Korekcja szerokości wieka (+ lub -):"},
};
// Slots of the view's text table, not texts. DialogStrings::Message looks a message up by these
// numbers, so their order only decides where each string sits in `messages`. With the caption and
// the 19 labels above, these 11 slots make up the 31 of the CBoxmakerDlg row.
constexpr int kBoxmakerMessages[] = {120, 121, 122, 123, 124, 125, 126, 127, 128, 133, 590};

// The texts the two custom-sample dialogs share: the view and lock choices and the sizes, then
// the material thickness, the parameters and the lock type.
constexpr DialogText kCustomSampleSizes[] = {
    {"2D view", "Widok 2D"},
    {"3D view", "Widok 3D"},
    {"No lock", "Bez zamka"},
    {"Postal lock", "Zamek pocztowy"},
    {"Thumb cut", "Wycięcie na kciuk"},
    {"Cancel", "Anuluj"},
    {"Template type:", "Typ wzoru:"},
    {"Length (L):", "Długość (L):"},
    {"Width (W):", "Szerokość (W):"},
    {"Height (H):", "Wysokość (H):"},
};
// 21 entries that follow the sizes directly in the folding carton dialog but come one place later
// in the corrugated one, where the material label stands between. "Material thickness:" is
// therefore label 11 there and label 12 here in the corrugated set.
constexpr DialogText kCustomSampleParameters[] = {
    {"Material thickness:", "Grubość materiału:"},
    {"Parameter A:", "Parametr A:"},
    {"Parameter B:", "Parametr B:"},
    {"Parameter C:", "Parametr C:"},
    {"Parameter D:", "Parametr D:"},
    {"Parameter E:", "Parametr E:"},
    {"Parameter F:", "Parametr F:"},
    {"Parameter G:", "Parametr G:"},
    {"Parameter H:", "Parametr H:"},
    {"Parameter I:", "Parametr I:"},
    {"Parameter J:", "Parametr J:"},
    {"Parameter K:", "Parametr K:"},
    {"Parameter L:", "Parametr L:"},
    {"Parameter M:", "Parametr M:"},
    {"Parameter N:", "Parametr N:"},
    {"Parameter O:", "Parametr O:"},
    {"Number of elements A:", "Ilość elementów A:"},
    {"Number of elements B:", "Ilość elementów B:"},
    {"Number of elements C:", "Ilość elementów C:"},
    {"Number of elements D:", "Ilość elementów D:"},
    {"Lock type:", "Zamykanie pudełka:"},
};

// A table of one entry, so that Joined can put it in front of the shared runs. The dialog's row
// uses kNoCaption, so this title reaches the dialog as label 0 and DialogStrings::caption stays
// empty.
constexpr DialogText kCustomCorrugatedCaption[] = {
    {"Corrugated board sample parameters", "Parametry nietypowego wzoru z tektury falistej"},
};
// The one label the folding carton dialog does not have; it is a table of its own so that it can
// be slipped between the two shared runs.
constexpr DialogText kCustomCorrugatedMaterial[] = {
    {"Material (flute):", "Materiał (fala):"},
};
// Label positions: 0 the title, 1 to 10 the sizes, 11 the material, 12 to 32 the parameters. An
// entry added to a shared run moves the later labels of both custom-sample dialogs.
constexpr auto kCustomCorrugatedLabels = Joined(kCustomCorrugatedCaption, kCustomSampleSizes,
                                                kCustomCorrugatedMaterial, kCustomSampleParameters);
// 19 slots; with the 33 labels and no caption they give the 52 of the dialog's row. A slot asked
// for through Message but not listed here yields the empty string.
constexpr int kCustomCorrugatedMessages[] = {120, 121, 123, 128, 320, 345, 346, 474, 475, 487,
                                             488, 490, 491, 569, 594, 595, 596, 597, 598};

// Label 0 of its dialog, for the same reason as the corrugated title: the row has no caption of
// its own.
constexpr DialogText kCustomFoldingCaption[] = {
    {"Folding carton sample parameters", "Parametry nietypowego wzoru z tektury litej"},
};
// Without the material label the positions are 0 for the title, 1 to 10 for the sizes and 11 to 31
// for the parameters.
constexpr auto kCustomFoldingLabels = Joined(kCustomFoldingCaption, kCustomSampleSizes, kCustomSampleParameters);
// Shares part of its slots with the corrugated list, such as 120 and 594 to 598, but the same slot
// can sit at another index. Slot 594 is at index 13 here and at 14 there, so a lookup by number is
// the one that works for both.
constexpr int kCustomFoldingMessages[] = {120, 121, 123, 128, 320, 340, 341, 342, 343, 348, 354,
                                          469, 476, 594, 595, 596, 597, 598};

// Entries with a third and fourth value give the number of copies and a slot of the view's table.
// While that slot is inside the table, Fill uses the table's text and the two literals are not
// read. "Length (L):" and "Width (W):" occur twice because labels are found by position: the first
// pair is labels 18 and 19, the second 32 and 33. A repeat count could not replace them, as it
// only makes neighbouring copies.
constexpr DialogText kSheetFormLabels[] = {
    {"Set items quantity", "Ustalona ilość elementów"},
    {"Set size", "Ustalona wielkość"},
    {"Form of rectangles", "Formatka z prostokątami", 1, 178},
    {"Form of circles  ", "Formatka z kołami  ", 1, 179},
    {"Form of circles arrange by \"honeycomb\" 1", "Formatka z kołami ułożonymi w \"plaster miodu\" 1", 1, 180},
    {"Form of circles arrange by \"honeycomb\" 2", "Formatka z kołami ułożonymi w \"plaster miodu\" 2", 1, 181},
    {"Form of ellipses  ", "Formatka z elipsami  ", 1, 182},
    {"Form of ellipses arrange by \"honeycomb\" 1", "Formatka z elipsami ułożonymi w \"plaster miodu\" 1", 1, 183},
    {"Form of ellipses arrange by \"honeycomb\" 2", "Formatka z elipsami ułożonymi w \"plaster miodu\" 2", 1, 184},
    {"Form of rectangular triangle", "Formatka z trójkątami prostokątnymi", 1, 185},
    {"Form of equilateral triangle", "Formatka z trójkątami foremnymi (równobocznymi)", 1, 186},
    {"Form of different items (1-10 shapes)", "Formatka z różnymi elementami (1-10 kształtów)", 1, 187},
    {"Rectangle", "Prostokąt"},
    {"Circle", "Koło"},
    {"Ellipse", "Elipsa"},
    {"Cancel", "Anuluj"},
    {"Form type:", "Typ formatki:"},
    {"Form size:", "Wielkość formatki:"},
    {"Length (L):", "Długość (L):"},
    {"Width (W):", "Szerokość (W):"},
    {"Corner radius (R):", "Promień narożnika (R):"},
    {"Distance between items (A):", "Odległości między elementami (A):"},
    {"Distance between items (B):", "Odległości między elementami (B):"},
    {"Quantity of items by width:", "Liczba elementów wzdłuż szerokości:"},
    {"Quantity of items by height:", "Liczba elementów wzdłuż wysokości:"},
    {"Number of items:", "Liczba elementów:"},
    {"Left/right margin (C):", "Margines po bokach (C):"},
    {"Top/bottom margin (D):", "Margines u góry i u dołu (D):"},
    {"Form width:", "Szerokość formatki:"},
    {"Form height:", "Wysokość formatki:"},
    {"List of items placed on the form:", "Lista elementów umieszczonych na formatce:"},
    {"Shape:", "Kształt:"},
    {"Length (L):", "Długość (L):"},
    {"Width (W):", "Szerokość (W):"},
    {"Quantity:", "Ilość:"},
};
// Ten slots, which with one caption and 35 labels give the 46 of the CSheetFormDlg row.
constexpr int kSheetFormMessages[] = {120, 121, 123, 171, 172, 173, 174, 175, 176, 177};

// ------------------------------------------------------------ layout, layer and project dialogs

constexpr DialogText kLayoutLabels[] = {
    {"Optimal", "Optymalne"},
    {"All samples 0degrees", "Wszystkie pod kątem 0stopni"},
    {"All samples 90degrees", "Wszystkie pod kątem 90stopni"},
    {"All samples 180degrees", "Wszystkie pod kątem 180stopni"},
    {"All samples 270degrees", "Wszystkie pod kątem 270stopni"},
    {"Samples 0 and 180degrees", "Na przemian pod kątem 0 i 180stopni"},
    {"Samples 90 and 270degrees", "Na przemian pod kątem 90 i 270stopni"},
    {"Samples 0 and 180degrees v2", "Na przemian pod kątem 0 i 180stopni v2"},
    {"Samples 90 and 270degrees v2", "Na przemian pod kątem 90 i 270stopni v2"},
    {"Samples 180 and 0degrees", "Na przemian pod kątem 180 i 0stopni"},
    {"Samples 270 and 90degrees", "Na przemian pod kątem 270 i 90stopni"},
    {"Samples 0 and 180degrees v3", "Na przemian pod kątem 0 i 180stopni v3"},
    {"Samples 90 and 270degrees v3", "Na przemian pod kątem 90 i 270stopni v3"},
    {"Without sheet", "Bez obrysu arkusza"},
    {"Enter margins", "Ustalony margines"},
    {"Enter sheet, central layout", "Ustalony arkusz, użytki centralnie"},
    {"Enter sheet and front margin", "Ustalony arkusz i marka czołowa"},
    {"Layout of the current layer (\"bottom\" or \"lid\").",
     "Zostaną rozłożone użytki z aktulanej warstwy (\"dno\" lub \"wieko\").", 1, 218},
    {"Layout of the current layer (\"bottom\" or \"lid\").\r\nThis option is usefull, when the boxes \"overlap at each\".",
     "Zostaną rozłożone użytki z aktulanej warstwy (\"dno\" lub \"wieko\").\r\nTa opcja jest przydatna, kiedy dna \"zachodzą na siebie\".", 1, 219},
    {"Layout of the current layer (\"bottom\" only).\r\nThis option is dedicated to the boxes \"FEFCO\" 04xx serie.",
     "Zostaną rozłożone użytki z aktulanej warstwy (tylko\"dno\").\r\nTa opcja jest przeznaczona jest dla wzorów \"FEFCO\" serii 04xx.", 1, 621},
    {"Gripper margin (front margin):", "Marka czołowa:", 2, 213},
    {"Back margin:", "Margines tylny (górny):", 2, 214},
    {"Left margin:", "Margines lewy:", 2},
    {"Right margin:", "Margines prawy:", 2},
    {"Minimum front margin:", "Minimalny margines dolny:", 1, 494},
    {"Minimum Back margin:", "Minimalny margines tylny (górny):", 1, 495},
    {"Minimum Left margin:", "Minimalny margines lewy:"},
    {"Minimum Right margin:", "Minimalny margines prawy:"},
    {"After arranging units, connect touching lines into 1", "Po rozmieszczeniu użytków połącz stykające się linie w 1"},
    {"Cancel", "Anuluj"},
    {"Layout type:", "Rozłożenie użytków:"},
    {"Horizontal samples:", "Ilość użytków w poziomie:"},
    {"Vertical samples:", "Ilość użytków w pionie:"},
    {"Horizontal distance by sample:", "Odległosć w poziomie wg 1 użytku:"},
    {"Vertical distance by sample:", "Odległość w pionie wg 1 użytku:"},
    {"Sheet:", "Dopasowanie arkusza:", 1, 209},
    {"Standard sheet format:", "Arkusz standardowy:"},
    {"Sheet width:", "Szerokość arkusza:"},
    {"Sheet height:", "Wysokość arkusza:"},
};
// Five slots. The label table above has 39 entries but 43 strings, because its four margin labels
// with a count of 2 each fill two neighbouring places: 20 and 21 for the gripper margin, up to 26
// and 27 for the right one. The minimum margins start at 28.
constexpr int kLayoutMessages[] = {121, 493, 498, 603, 622};

// The sheet choices and the sheet fit both sheet layout dialogs show.
constexpr DialogText kSheetChoices[] = {
    {"Without sheet", "Bez obrysu arkusza"},
    {"Enter margins", "Ustalony margines"},
    {"Enter sheet, central layout", "Ustalony arkusz, użytki centralnie"},
    {"Enter sheet and front margin", "Ustalony arkusz i marka czołowa"},
};
// The margins stand here once each, while kLayoutLabels needs two copies of them and keeps them in
// another place. That is why the layout dialog spells these texts out in its own table, and a
// change of wording has to be made in both.
constexpr DialogText kSheetFit[] = {
    {"Sheet:", "Dopasowanie arkusza:", 1, 209},
    {"Standard sheet format:", "Arkusz standardowy:"},
    {"Sheet width:", "Szerokość arkusza:"},
    {"Sheet height:", "Wysokość arkusza:"},
    {"Gripper margin (front margin):", "Marka czołowa:", 1, 213},
    {"Back margin:", "Margines tylny (górny):", 1, 214},
    {"Left margin:", "Margines lewy:"},
    {"Right margin:", "Margines prawy:"},
};
// A run of its own because the plain sheet layout wants it between the choices and the fit. The
// bottom and lid layout has its "Cancel" inside kBottomLidCounts instead.
constexpr DialogText kCancel[] = {
    {"Cancel", "Anuluj"},
};

// Label positions: 0 to 3 the sheet choices, 4 "Cancel", 5 to 12 the sheet fit.
constexpr auto kSheetLayoutLabels = Joined(kSheetChoices, kCancel, kSheetFit);
// Two slots; together with the caption and the 13 labels they give the 16 of the dialog's row.
constexpr int kSheetLayoutMessages[] = {121, 498};

// The twelve arrangements come first in the joined table, so an arrangement's place here is also
// its label position. Adding one moves the sheet choices and all that follows them.
constexpr DialogText kBottomLidArrangements[] = {
    {"Bottom samples 0deg, Lid samples 0deg", "Uzytki dna i wieka pod kątem 0 i 0 stopni"},
    {"Bottom samples 0deg, Lid samples 90deg", "Uzytki dna i wieka pod kątem 0 i 90 stopni"},
    {"Bottom samples 90deg, Lid samples 0deg", "Uzytki dna i wieka pod kątem 90 i 0 stopni"},
    {"Bottom samples 90deg, Lid samples 90deg", "Uzytki dna i wieka pod kątem 90 i 90 stopni"},
    {"All samples 0 and 180deg", "Uzytki dna i wieka pod kątem 0 i 180 stopni"},
    {"All samples 180 and 0deg", "Uzytki dna i wieka pod kątem 180 i 0 stopni"},
    {"All samples 90 and 270deg", "Uzytki dna i wieka pod kątem 90 i 270 stopni"},
    {"All samples 270 and 90deg", "Uzytki dna i wieka pod kątem 270 i 90 stopni"},
    {"Bottom samples 0deg, Lid samples 0deg v2", "Uzytki dna i wieka pod kątem 0 i 0 stopni v2"},
    {"Bottom samples 0deg, Lid samples 90deg v2", "Uzytki dna i wieka pod kątem 0 i 90 stopni v2"},
    {"Bottom samples 90deg, Lid samples 0deg v2", "Uzytki dna i wieka pod kątem 90 i 0 stopni v2"},
    {"Bottom samples 90deg, Lid samples 90deg v2", "Uzytki dna i wieka pod kątem 90 i 90 stopni v2"},
};
// The three long texts have slots, so the view's table supplies them while those slots lie inside
// it. The line breaks in the literals are part of the text.
constexpr DialogText kBottomLidCounts[] = {
    {"Bottoms and lids will arranged on the same layer.\r\nThis solution is dedicated to symetric samples \"FEFCO\" 03xx serie.\r\nQuantity of items means set (bottom+lid)",
     "Zostaną rozłożone użytki dna i wieka na jednej warstwie.\r\nTen typ rozłożenia użytków przeznaczony jest dla symetrycznych wzorów \"FEFCO\" serii 03xx.", 1, 236},
    {"Bottoms and lids will arranged on the same layer. Bottom connected to lid by bottom.\r\nThis solution is dedicated to samples (bottom+lid) based on \"FEFCO\" 02xx and 07xx series.\r\nQuantity of items means set (bottom+lid)",
     "Zostaną rozłożone użytki dna i wieka na jednej warstwie. Dno połączone z wiekiem spodem.\r\nTen typ rozłożenia użytków przeznaczony jest dla wzorów (dno+wieko) bazowanych na \"FEFCO\" serii 02xx i 07xx.", 1, 237},
    {"Bottoms and lids will arranged on the same layer. Bottom connected to lid by flat edge.\r\nThis solution is dedicated to samples (bottom+lid) based on \"FEFCO\" 02xx and 07xx series.\r\nQuantity of items means set (bottom+lid)",
     "Zostaną rozłożone użytki dna i wieka na jednej warstwie. Dno połączone z wiekiem prostą krawędzią.\r\nTen typ rozłożenia użytków przeznaczony jest dla wzorów (dno+wieko) bazowanych na \"FEFCO\" serii 02xx i 07xx.", 1, 238},
    {"After arranging units, connect touching lines into 1", "Po rozmieszczeniu użytków połącz stykające się linie w 1"},
    {"Cancel", "Anuluj"},
    {"Layout type:", "Rozłożenie użytków:"},
    {"Horizontal bottom samples:", "Ilość użytków dna w poziomie:"},
    {"Vertical bottom samples:", "Ilość użytków dna w pionie:"},
    {"Horizontal lid samples:", "Ilość użytków wieka w poziomie:"},
    {"Vertical lid samples:", "Ilość użytków wieka w pionie:"},
    {"Horizontal distance:", "Odległosć w poziomie:"},
    {"Vertical distance:", "Odległość w pionie:"},
};
// Label positions: 0 to 11 the arrangements, 12 to 15 the sheet choices, 16 to 27 this dialog's
// own labels, 28 to 35 the sheet fit. The shared runs thus sit at other positions than in
// kSheetLayoutLabels, where the fit starts at 5.
constexpr auto kBottomLidLayoutLabels =
    Joined(kBottomLidArrangements, kSheetChoices, kBottomLidCounts, kSheetFit);
// Six slots, which with the caption and 36 labels give the 43 of the dialog's row.
constexpr int kBottomLidLayoutMessages[] = {121, 498, 603, 604, 605, 606};

// The layer dialog's first label is the table's "Layer" with ":" appended (the view's composed
// label); the margins are the layer dialog's own slots.
constexpr DialogText kLayerPropsLabels[] = {
    {"Layer:", "Warstwa:"},
    {"Box type:", "Typ pudełka:"},
    {"Material:", "Materiał:"},
    {"Number of samples:", "Ilość użytków:"},
    {"Sample/samples surface:", "Powierzchnia użytku/użytków:"},
    {"Knives area:", "Obszar noży:"},
    {"Sheet (with margin):", "Arkusz brutto (z marginesem):"},
    {"Gripper margin (front margin):", "Marka czołowa:", 1, 199},
    {"Back margin:", "Margines tylny (górny):", 1, 200},
    {"Left margin:", "Margines lewy:"},
    {"Right margin:", "Margines prawy:"},
};

// "Filename:" and "User:" are the table's texts with ":" appended (the view's composed labels).
constexpr DialogText kProjectDataLabels[] = {
    {"Cancel", "Anuluj"},
    {"Box folded to transport - Bottom", "Opakowanie złożone do transportu - Dno"},
    {"Box folded to transport - Lid", "Opakowanie złożone do transportu - Wieko"},
    {"Customer:", "Klient:"},
    {"Project name:", "Nazwa projektu:"},
    {"Filename:", "Nazwa pliku:"},
    {"Description:", "Opis:"},
    {"Box type:", "Typ pudełka:"},
    {"Material (flute):", "Materiał (fala):"},
    {"Corrugated cardboard", "Tektura falista"},
    {"Material thickness:", "Grubość materiału:"},
    {"Length (L):", "Długość (L):"},
    {"Width (W):", "Szerokość (W):"},
    {"Height (H):", "Wysokość (H):"},
    {"Machine:", "Maszyna:"},
    {"User:", "Użytkownik:"},
    {"Glued box", "Opakowanie klejone", 2},
    {"Gluing points:", "Punkty klejenia:", 2},
    {"Length:", "Długość:", 2},
    {"Width:", "Szerokość:", 2},
    {"Height/Thickness:", "Wysokość/Grubość:", 2},
};

// -------------------------------------------------------------------------- costing dialogs

// The price table shows "sh." as its per-sheet unit in both languages.
constexpr DialogText kCostingLabels[] = {
    {"sh.", "sh."},
    {"of sheet", "arkusza"},
    {"Whole sheet", "Cały arkusz"},
    {"of sheet", "arkusza"},
    {"Units", "Użytki"},
    {"pieces", "szt."},
    {"Bottom", "Dno"},
    {"Lid", "Wieko"},
    {"Bottom+lid", "Dno+wieko"},
    {"Any samples", "Dowolne użytki"},
    {"Bottom liner", "Dno oklejka"},
    {"Lid liner", "Wieko oklejka"},
    {"Bottom+Lid liner", "Dno+wieko oklejka"},
    {"Calculate die cut price and sheet price", "Oblicz cenę wykrojnika i arkusza"},
    {"Calculate the price and show summary:", "Oblicz cenę i pokaż podsumowanie:"},
    {"Show summary:", "Pokaż podsumowanie:"},
    {"Print summary:", "Drukuj podsumowanie:"},
    {"Knives length - (bottom 1 sample) [m]:", "Długość noży - (dno 1 użytek) [m]:", 2},
    {"Knives length - (lid 1 sample) [m]:", "Długość noży - (wieko 1 użytek) [m]:", 2},
    {"Real sample surface (bottom) [m2]:", "Rzeczywista powierzchnia użytku (bottom) [m2]:", 2},
    {"Real sample surface (lid) [m2]:", "Rzeczywista powierzchnia użytku (lid) [m2]:", 2},
    {"Sheet", "Arkusz"},
    {"Parameters", "Parametry"},
    {"Die cuts prices", "Ceny wykrojników"},
    {"Material price", "Koszt materiału"},
    {"Price-lists", "Cenniki"},
    {"Palletizing", "Paletyzacja"},
    {"Save price-lists backup", "Zapisz kopię zapasową cenników"},
    {"Restore of price-lists from backup", "Odtwórz cenniki z kopii zapasowej"},
    {"USD rate:", "kurs USD:"},
    {"EUR rate:", "kurs EUR:"},
    {"PLN rate:", "kurs PLN:"},
    {"Currency:", "Waluta:"},
    {"Cardboard/carton Sheet no 1 (choose layer):", "Tektura/karton Arkusz nr 1 (wybierz warstwę):"},
    {"Cardboard/carton Sheet no 2 (choose layer):", "Tektura/karton Arkusz nr 2 (wybierz warstwę):"},
    {"Liner Sheet no 1 (choose layer):", "Oklejka Arkusz nr 1 (wybierz warstwę):"},
    {"Liner Sheet no 2 (choose layer):", "Oklejka Arkusz nr 2 (wybierz warstwę):"},
    {"Die cutting:", "Sztancowanie:", 4},
    {"Colour of print:", "Kolory druku:", 4},
    {"Material:", "Materiał:", 4},
    {"lamination top:", "Kaszer. góra:", 4},
    {"laminat. bottom:", "Kaszer. spód:", 4},
    {"Foil:", "Folia:", 4},
    {"Varnish:", "Lakier:", 4},
    {"Collective box (choose dimension):", "Karton zbiorczy (wybierz wymiar):"},
    {"Knives length - (bottom layout) [m]:", "Długość noży - (dno layout) [m]:", 2},
    {"Die cut price (bottom 1 sample):", "Cena wykrojnika (dno 1 użytek) [zł]:", 2},
    {"Die cut price (bottom layout):", "Cena wykrojnika (dno layout) [zł]:", 2},
    {"Knives length - (lid layout) [m]:", "Długość noży - (wieko layout) [m]:", 2},
    {"Die cut price (lid 1 sample):", "Cena wykrojnika (wieko 1 użytek) [zł]:", 2},
    {"Die cut price (lid layout):", "Cena wykrojnika (wieko layout) [zł]:", 2},
    {"Knives length - (bottom+lid layout) [m]:", "Długość noży - (dno+wieko layout) [m]:", 2},
    {"Die cut price (bottom+lid layout):", "Cena wykrojnika (dno+wieko layout) [zł]:", 2},
    {"Knives length - (any samples) [m]:", "Długość noży - (layout dowolne wzory) [m]:"},
    {"Die cut price (any samples):", "Cena wykrojnika (layout dowolne wzory) [zł]:"},
    {"Knives area (bottom 1 sample) [m2]:", "Obszar noży (dno 1 użytek) [m2]:", 2},
    {"Cost of material (bottom 1 sample):", "Koszt materiału (dno 1 użytek) [zł]:", 2},
    {"Knives area (bottom layout) [m2]:", "Obszar noży (dno layout) [m2]:", 2},
    {"Sheet area (bottom layout) [m2]:", "Powierzchnia arkusza (dno layout) [m2]:", 2},
    {"The cost of sheet (bottom layout):", "Koszt arkusza materiału (dno layout) [zł]:", 2},
    {"Knives area (lid 1 sample) [m2]:", "Obszar noży (wieko 1 użytek) [m2]:", 2},
    {"Cost of material (lid 1 sample):", "Koszt materiału (wieko 1 użytek) [zł]:", 2},
    {"Knives area (lid layout) [m2]:", "Obszar noży (wieko layout) [m2]:", 2},
    {"Sheet area (lid layout) [m2]:", "Powierzchnia arkusza (wieko layout) [m2]:", 2},
    {"The cost of sheet (lid layout):", "Koszt arkusza materiału (wieko layout) [zł]:", 2},
    {"Knives area (bottom+lid layout) [m2]:", "Obszar noży (dno+wieko layout) [m2]:", 2},
    {"Sheet area (bottom+lid layout) [m2]:", "Powierzchnia arkusza (dno+wieko layout) [m2]:", 2},
    {"The cost of sheet (bottom+lid layout):", "Koszt arkusza materiału (dno+wieko layout) [zł]:", 2},
    {"Knives area (any samples) [m2]:", "Obszar noży (layout dowolne użytki) [m2]:"},
    {"Sheet area (any samples) [m2]:", "Powierzchnia arkusza (layout dowolne użytki) [m2]:"},
    {"The cost of sheet (any samples):", "Koszt arkusza materiału (layout dowolne użytki) [zł]:"},
    {"1m knife price:", "Cena 1mb noża:"},
    {"1m balancing knife price:", "Cena 1mb noża kompensac.:"},
    {"1m2 material price:", "Cena 1m2 materiału:"},
    {"Price of die cutting (1 stroke):", "cena sztancowania (1 uderz.):"},
    {"Add entry", "Dodaj wpis"},
    {"Delete entry", "Usuń wpis"},
    {"Volume:", "Nakład:"},
    {"+ reserve:", "+ zapas:"},
    {"Add to item:", "Doliczyć do szt.:"},
    {"Add to whole volume:", "Doliczyć do całego nakładu:"},
    {"Non standard elements:", "Niestandardowe elementy:"},
    {"Cancel", "Anuluj"},
};
// The 14 message slots of the costing dialog. Its labels make 129 strings: the seven entries from
// "Die cutting:" to "Varnish:" have a count of 4 and fill positions 41 to 68, and many of the
// bottom and lid entries have a count of 2. With the caption that comes to the 144 of its row.
constexpr int kCostingMessages[] = {281, 531, 532, 607, 608, 609, 610, 611, 612, 613, 614, 615,
                                    616, 617};

// Many texts are the costing dialog's, but with other counts and in another order, so the two
// tables cannot share a run. Here the four names after "of sheet" are doubled and fill positions 1
// to 8, while the costs are single. The 33 entries make 37 strings.
constexpr DialogText kDiePriceLabels[] = {
    {"of sheet", "arkusza"},
    {"Bottom", "Dno", 2},
    {"Lid", "Wieko", 2},
    {"Bottom+lid", "Dno+wieko", 2},
    {"Any samples", "Dowolne użytki", 2},
    {"1m knife price:", "Cena 1mb noża:"},
    {"Knives length - (bottom layout) [m]:", "Długość noży - (dno layout) [m]:"},
    {"Die cut price (bottom 1 sample):", "Cena wykrojnika (dno 1 użytek) [zł]:"},
    {"Die cut price (bottom layout):", "Cena wykrojnika (dno layout) [zł]:"},
    {"Knives length - (lid layout) [m]:", "Długość noży - (wieko layout) [m]:"},
    {"Die cut price (lid 1 sample):", "Cena wykrojnika (wieko 1 użytek) [zł]:"},
    {"Die cut price (lid layout):", "Cena wykrojnika (wieko layout) [zł]:"},
    {"Knives length - (bottom+lid layout) [m]:", "Długość noży - (dno+wieko layout) [m]:"},
    {"Die cut price (bottom+lid layout):", "Cena wykrojnika (dno+wieko layout) [zł]:"},
    {"Knives length - (any samples) [m]:", "Długość noży - (layout dowolne wzory) [m]:"},
    {"Die cut price (any samples):", "Cena wykrojnika (layout dowolne wzory) [zł]:"},
    {"1m2 material price:", "Cena 1m2 materiału:"},
    {"Knives area (bottom 1 sample) [m2]:", "Obszar noży (dno 1 użytek) [m2]:"},
    {"Cost of material (bottom 1 sample):", "Koszt materiału (dno 1 użytek) [zł]:"},
    {"Knives area (bottom layout) [m2]:", "Obszar noży (dno layout) [m2]:"},
    {"Sheet area (bottom layout) [m2]:", "Powierzchnia arkusza (dno layout) [m2]:"},
    {"The cost of sheet (bottom layout):", "Koszt arkusza materiału (dno layout) [zł]:"},
    {"Knives area (lid 1 sample) [m2]:", "Obszar noży (wieko 1 użytek) [m2]:"},
    {"Cost of material (lid 1 sample):", "Koszt materiału (wieko 1 użytek) [zł]:"},
    {"Knives area (lid layout) [m2]:", "Obszar noży (wieko layout) [m2]:"},
    {"Sheet area (lid layout) [m2]:", "Powierzchnia arkusza (wieko layout) [m2]:"},
    {"The cost of sheet (lid layout):", "Koszt arkusza materiału (wieko layout) [zł]:"},
    {"Knives area (bottom+lid layout) [m2]:", "Obszar noży (dno+wieko layout) [m2]:"},
    {"Sheet area (bottom+lid layout) [m2]:", "Powierzchnia arkusza (dno+wieko layout) [m2]:"},
    {"The cost of sheet (bottom+lid layout):", "Koszt arkusza materiału (dno+wieko layout) [zł]:"},
    {"Knives area (any samples) [m2]:", "Obszar noży (layout dowolne użytki) [m2]:"},
    {"Sheet area (any samples) [m2]:", "Powierzchnia arkusza (layout dowolne użytki) [m2]:"},
    {"The cost of sheet (any samples):", "Koszt arkusza materiału (layout dowolne użytki) [zł]:"},
};

// -------------------------------------------------------------------------- dieboard dialogs

// The board fit and the plate the flat and the rotary dieboard dialogs share.
constexpr DialogText kBoardFit[] = {
    {"Fixed margin L and R", "Ustalony margines L i P"},
    {"Fixed board width", "Ustalona szerokość sklejki"},
    {"Fixed margin T and B", "Ustalony margines G i D"},
    {"Fixed board height, samples placed centrally", "Ustalona wysokość sklejki, użytki centralnie"},
};
// This run starts at label 11 in the flat dieboard dialog and at label 10 in the rotary one, since
// only the flat one has kDieboardGripper in front of it.
constexpr DialogText kBoardPlate[] = {
    {"Holders", "Uchwyty"},
    {"Description (engravered)", "Opis (grawerowany)"},
    {"Machine:", "Maszyna:"},
    {"Plywood fit by X-axis:", "Dopasowanie sklejki w osi X:"},
    {"Plywood fit by Y-axis:", "Dopasowanie sklejki w osi Y:"},
    {"Plywood width:", "Szerokość sklejki:"},
    {"Plywood height:", "Wysokość sklejki:"},
};

// Begins with the dialog's title as label 0, because the CDieboardDlg row has no caption.
constexpr DialogText kDieboardHead[] = {
    {"Die cut board parameters (Dieboard)", "Parametry deski wykrojnika (Dieboard)"},
    {"Cancel", "Anuluj"},
    {"Centre notch (width x height):", "Wycięcie centralne (szer. x wys.):"},
    {"Centering notches (4pcs)", "Wycięcia centrujące (4szt.)"},
    {"Easyset (View at knives):", "Easyset (Widok na noże):"},
    {"Balancing knives:", "Noże kompensacyjne:"},
};
// A fifth choice that directly follows the four of kBoardFit in the joined table, at position 10.
// It is kept out of kBoardFit because the rotary dialog does not list it.
constexpr DialogText kDieboardGripper[] = {
    {"Fixed board height and gripper margin", "Ustalona wysokość sklejki i marka czołowa"},
};
// The margins with slots can change with the view's table, while the other labels keep their
// literals. Slot 389 also serves the back margin of the rotary dialog, so a change in that slot
// shows in both.
constexpr DialogText kDieboardMargins[] = {
    {"Gripper margin (front margin):", "Marka czołowa:", 1, 388},
    {"Back margin:", "Margines tylny (górny):", 1, 389},
    {"Left margin:", "Margines lewy:"},
    {"Right margin:", "Margines prawy:"},
    {"Corner radius:", "Promień narożnika:", 1, 392},
    {"Movement (right):", "Przesunięcie (w prawo):"},
    {"Movement (up):", "Przesunięcie (w górę):"},
    {"Top margin:", "Górny margines:"},
    {"Bottom margin:", "Dolny margines:"},
    {"Amount (%):", "Ilość (%):"},
};
// Label positions: 0 to 5 the head, 6 to 9 the board fit, 10 the gripper choice, 11 to 17 the
// plate, 18 to 27 the margins. That makes 28 strings, as the row says, with neither caption nor
// messages.
constexpr auto kDieboardLabels =
    Joined(kDieboardHead, kBoardFit, kDieboardGripper, kBoardPlate, kDieboardMargins);

// Has as many entries as kDieboardHead, so the shared board fit starts at label 6 in both dieboard
// dialogs. Adding an entry to one head alone would part them.
constexpr DialogText kRotaryDieboardHead[] = {
    {"Die cut rotary board parameters (Dieboard Rotary)", "Parametry deski wykrojnika rotacyjnego (Dieboard Rotary)"},
    {"Cancel", "Anuluj"},
    {"2 half-cylinders plywood", "Sklejka z 2 skorup (połówek)", 1, 542},
    {"Posilock system", "System posilocków"},
    {"Net (View at knives):", "Siatka (Widok na noże):"},
    {"Waste knives:", "Noże odpadowe:"},
};
// Not the same run as kDieboardMargins: the first margin has another text and slot, and what
// follows the side margins differs.
constexpr DialogText kRotaryDieboardMargins[] = {
    {"Front margin:", "Margines przedni (dolny):", 1, 541},
    {"Back margin:", "Margines tylny (górny):", 1, 389},
    {"Left margin:", "Margines lewy:"},
    {"Right margin:", "Margines prawy:"},
    {"Distances:", "Odległości:"},
    {"Waste width:", "Szerokość odpadu:"},
    {"Waste height:", "Wysokość odpadu:"},
    {"Knives extension:", "Przedłużenie noży:"},
};
// Label positions: 0 to 5 the head, 6 to 9 the board fit, 10 to 16 the plate, 17 to 24 the
// margins.
constexpr auto kRotaryDieboardLabels = Joined(kRotaryDieboardHead, kBoardFit, kBoardPlate, kRotaryDieboardMargins);

// ---------------------------------------------------------------- drawing-tool value dialogs

constexpr DialogText kAngleLabels[] = {
    {"Rotate angle", "Kąt obrotu"},
};

// The row has no caption, so the prompt "Enter radius of circle/arc" is label 2, behind the two
// labels that name the fields.
constexpr DialogText kRadiusLabels[] = {
    {"Radius of circle/arc:", "Promień okręgu/łuku:"},
    {"Diameter of circle/arc:", "Średnica okręgu/łuku:"},
    {"Enter radius of circle/arc", "Podaj promień okręgu/łuku:"},
};

// The caption "Enter the distance" stands in the dialog's row of kBundles, so the positions here
// start with the label of the field.
constexpr DialogText kDistanceLabels[] = {
    {"Distance from indicated object:", "Odległość od wskazanego obiektu:"},
    {"Construction line", "Linia konstrukcyjna"},
};

// The three snap points come first and the labels of the controls after them, so a fourth snap
// point would move "Construction line" and the two labels that follow it.
constexpr DialogText kSegmentLabels[] = {
    {"bottom/left", "dół/lewo"},
    {"middle", "środek"},
    {"top/right", "góra/prawo"},
    {"Construction line", "Linia konstrukcyjna"},
    {"Line length:", "Długość odcinka:"},
    {"Snap point:", "Punkt zaczepienia linii:"},
};
// The same two slots as for the diagonal line. Message(448) walks this list, finds the slot at
// index 1 and returns messages[1]; Message(120) finds nothing and returns the empty string.
constexpr int kSegmentMessages[] = {121, 448};

// The prompt "Enter line parameters" is the last label, position 3, as the row has no caption.
// CSegmentDlg has the same words as the caption of its row, so there they arrive in
// DialogStrings::caption.
constexpr DialogText kDiagonalLineLabels[] = {
    {"Construction line", "Linia konstrukcyjna"},
    {"Line length:", "Długość odcinka:"},
    {"Angle of line tilt:", "Kąt nachylenia linii:"},
    {"Enter line parameters", "Podaj parametry odcinka"},
};
constexpr int kDiagonalLineMessages[] = {121, 448};

// The direction texts stand in the order of kAnticlockwise and kClockwise in CArcDirectionDlg,
// with the label of the choice after them.
constexpr DialogText kArcDirectionLabels[] = {
    {"Anticlockwise", "Przeciwnie do ruchu wskazówek zegara"},
    {"Clockwise", "Zgodnie z ruchem wskazówek zegara"},
    {"Draw arc:", "Rysuj łuk:"},
};

// The first three stand in the order of kYAxis, kXAxis and kLine in CMirrorDlg, whose m_modeTexts
// has room for three. Swapping two of them would put an axis name at the other axis's position.
constexpr DialogText kMirrorLabels[] = {
    {"Y axis", "osi Y"},
    {"X axis", "osi X"},
    {"line", "linii"},
    {"Mirror objects by:", "Odbij obiekty względem:"},
};

// The Polish width label is spelt as the Polish interface has always shown it.
constexpr DialogText kRectangleLabels[] = {
    {"Rectangle width:", "Szeokość prostokąta:"},
    {"Rectangle height:", "Wysokość prostokąta:"},
    {"Rectangle snap point:", "Punkt zaczepienia prostokąta:"},
};

// The caption is in the row, so these are labels 0 and 1, X before Y.
constexpr DialogText kStretchLabels[] = {
    {"Stretch by X axis:", "Przeciągnij w osi X:"},
    {"Stretch by Y axis:", "Przeciągnij w osi Y:"},
};

// Position 0 belongs to the first line and position 1 to the second; nothing but the order tells
// the two apart.
constexpr DialogText kChamferLabels[] = {
    {"Line no1 shorten", "Skrócenie linii nr1"},
    {"Line no2 shorten", "Skrócenie linii nr2"},
};

constexpr DialogText kExtendLabels[] = {
    {"Length (positive or negative):", "Długość (wartość dodatnia lub ujemna):"},
};

// The two choices come before the axis labels, so X and Y are labels 2 and 3 here, but 0 and 1 in
// kShiftCountLabels, which uses the same words.
constexpr DialogText kMoveVectorLabels[] = {
    {"Move", "Przenieś"},
    {"Copy", "Kopiuj"},
    {"Move by X axis:", "Przesuń w osi X:"},
    {"Move by Y axis:", "Przesuń w osi Y:"},
};

// Offsets first, then the numbers of elements, X before Y in both pairs.
constexpr DialogText kShiftCountLabels[] = {
    {"Move by X axis:", "Przesuń w osi X:"},
    {"Move by Y axis:", "Przesuń w osi Y:"},
    {"Along the X axis:", "Ilość w osi X:"},
    {"Along the Y axis:", "Ilość w osi Y:"},
};

constexpr DialogText kPointCoordsLabels[] = {
    {"Relative to previous point", "Odniesienie do poprzedniego punktu"},
    {"Next point coordinates:", "Współrzędne kolejnego punktu:"},
};

// -------------------------------------------------------------------------- editing dialogs

// The fonts, alignments and special texts (project parameters) the objects and the text
// dialogs share.
constexpr DialogText kTextChoices[] = {
    {"System", "Systemowa"},
    {"Laser", "Do lasera"},
    {"Left", "Do lewej"},
    {"Center", "Do środka"},
    {"Right", "Do prawej"},
    {"Customer name", "Nazwa klienta"},
    {"Project name", "Nazwa projektu"},
    {"Filename", "Nazwa pliku"},
    {"Project description", "Opis projektu"},
    {"Box type", "Typ pudełka"},
    {"Box length", "Długość pudełka"},
    {"Box width", "Szerokość pudełka"},
    {"Box height", "Wysokość pudełka"},
    {"Material", "Materiał"},
    {"Machine", "Maszyna"},
    {"Layer", "Warstwa"},
    {"Real sample surface", "Rzeczywista powierzchnia użytku"},
    {"Number of samples", "Ilość użytków"},
    {"Knives area", "Obszar noży"},
    {"Sheet", "Arkusz"},
    {"Knives length", "Długość noży"},
    {"Knives surface", "Pole obsz. noży"},
    {"Sheet surface", "Pole arkusza"},
    {"Die cut price", "Cena wykrojnika"},
    {"Sheet price", "Koszt arkusza"},
    {"User", "Użytkownik"},
    {"Date", "Data"},
    {"Time", "Godzina"},
    {"Cancel", "Anuluj"},
};

// Follows the 29 entries of kTextChoices, so its first label is 29. "Length:" occurs twice on
// purpose: label 34 follows the end points of a line and label 38 the angles of an arc.
constexpr DialogText kObjectParamsFields[] = {
    {"Text:", "Tekst:"},
    {"Arc:", "Łuk:"},
    {"Line:", "Linia:"},
    {"Start point:", "Punkt początkowy:"},
    {"End point:", "Punkt końcowy:"},
    {"Length:", "Długość:"},
    {"Arc centre:", "Środek łuku:"},
    {"Radius:", "Promień:"},
    {"Angles (start, end):", "Kąty (początkowy, końcowy):"},
    {"Length:", "Długość:"},
    {"Font type:", "Typ czcionki:"},
    {"Font size [mm]:", "Rozmiar czcionki [mm]:"},
    {"Text angle:", "Kąt tekstu:"},
    {"Horizontal alignment:", "Wyrównanie w poziomie:"},
    {"Text to display:", "Tekst do wyświetlenia:"},
    {"Text position:", "Pozycja tekstu:"},
    {"Special text (project parameters):", "Napisy specjalne (parametry projektu):"},
};
// The shared choices come first here, so a choice has the same position as in kTextChoices:
// "Cancel" is label 28. The 23 texts from "Customer name" to "Time" are labels 5 to 27.
constexpr auto kObjectParamsLabels = Joined(kTextChoices, kObjectParamsFields);

// Seven labels and no caption, which is the whole count of the dialog's row.
constexpr DialogText kBridgeParamsLabels[] = {
    {"Bridges width:", "Szerokość mostków:"},
    {"Max. distance between bridges:", "Max. odległość między mostkami:"},
    {"Max. length without bridges:", "Max. długość bez mostków:"},
    {"Bridge parameters:", "Parametry mostków:"},
    {"Max. distance", "Max. odległość"},
    {"Fixed number", "Ustalona liczba"},
    {"Number of bridges:", "Liczba mostków:"},
};

// "Cancel" is label 0 here, while the text dialogs have it after their choices; its position has
// to be looked up for each dialog.
constexpr DialogText kPictureParamsLabels[] = {
    {"Cancel", "Anuluj"},
    {"Left bottom corner (source picture)", "Lewy dolny narożnik (źródłowego obrazka)"},
    {"Dimensions (width x height):", "Wymiary (szerokość x wysokość):"},
    {"Rotation angle:", "Kąt obrotu:"},
    {"Resolution (DPI):", "Rozdzielczość (DPI):"},
    {"Path to the bitmap file:", "Ścieżka do pliku bitmapy:"},
};

// "Knife length:" has a count of 2, so the five entries make six strings: 0 the first sentence, 1
// and 2 the knife length, 3 the gap length, 4 the second sentence, 5 the crease length.
constexpr DialogText kPerforationLabels[] = {
    {"If perforation lines was selected, divide it to sections with lengths:",
     "Jeżeli zaznaczone zostały linie perforacji, podziel je na odcinki o długościach:"},
    {"Knife length:", "Długość noża:", 2},
    {"Gap length:", "Długość przerwy:"},
    {"If cut-crease lines (combo) was selected, divide it to sections with lengths:",
     "Jeżeli zaznaczone zostały linie nożobigi (kombi), podziel je na odcinki o długościach:"},
    {"Crease length:", "Długość bigi:"},
};

// Label 0 is the prompt, as the row has no caption. Labels 1 to 3 stand in the order of
// kDrawingFrame, kPictureFrame and kFooter in CAreaTypeDlg, one for each of its three buttons.
constexpr DialogText kAreaTypeLabels[] = {
    {"Choose drawing area type", "Wybierz typ obszaru rysunku"},
    {"Drawing frame", "Ramka projektu"},
    {"3D Picture frame", "Ramka rysunku 3D"},
    {"Footer (description or logo)", "Stopka (podpis lub logo)"},
};

// The title as label 0, which moves the shared choices one place up from where the objects dialog
// has them.
constexpr DialogText kTextHead[] = {
    {"Enter text", "Wprowadź tekst"},
};
// The wording is that of kObjectParamsFields, but there the angle and position of the text stand
// in between, so the five are no unbroken run that both dialogs could share.
constexpr DialogText kTextFields[] = {
    {"Font type:", "Typ czcionki:"},
    {"Font size [mm]:", "Rozmiar czcionki [mm]:"},
    {"Horizontal alignment:", "Wyrównanie w poziomie:"},
    {"Text to display:", "Tekst do wyświetlenia:"},
    {"Special text (project parameters):", "Napisy specjalne (parametry projektu):"},
};
// Label positions: 0 the title, 1 to 29 the choices, 30 to 34 the fields. "Cancel" is label 29
// here and 28 in the objects dialog.
constexpr auto kTextLabels = Joined(kTextHead, kTextChoices, kTextFields);

// Four labels, with the caption in the dialog's row.
constexpr DialogText kSymbolListLabels[] = {
    {"Input symbol name:", "Podaj nazwę symbolu:"},
    {"Add custom symbol", "Dodaj niestandardowy symbol"},
    {"Rename selected symbol", "Zmień nazwę wybranego symbolu"},
    {"Cancel", "Anuluj"},
};

// For the rows whose dialog gets no caption from here. Such a row counts no caption, and Fill
// leaves its DialogStrings::caption empty; where the dialog has a title in these tables, it is one
// of the labels.
constexpr DialogText kNoCaption{};

// The member dialogs in the order the view declares them. The FEFCO and ECMA dialogs keep
// their texts with their own classes.
constexpr DialogTextBundle kBundles[] = {
    {"CBoxmakerDlg", 31, {"Box parameters - FEFCO standard (Boxmaker)", "Parametry pudełka - standard FEFCO (Boxmaker)"},
     kBoxmakerLabels, kBoxmakerMessages},
    {"CSheetFormDlg", 46, {"A form parameters", "Parametry formatki"}, kSheetFormLabels, kSheetFormMessages},
    {"CCustomCorrugatedDlg", 52, kNoCaption, kCustomCorrugatedLabels, kCustomCorrugatedMessages},
    {"CCustomFoldingDlg", 50, kNoCaption, kCustomFoldingLabels, kCustomFoldingMessages},
    {"CLayoutDlg", 49, {"Layout", "Rozłożenie użytków (Layout)", 1, 203}, kLayoutLabels, kLayoutMessages},
    {"CSheetLayoutDlg", 16, {"Layout", "Rozłożenie użytków na arkuszu (Layout)", 1, 234},
     kSheetLayoutLabels, kSheetLayoutMessages},
    {"CBottomLidLayoutDlg", 43, {"Layout - Bottom and lid in common sheet", "Rozłożenie użytków dna i wieka na 1 arkuszu (Layout)"},
     kBottomLidLayoutLabels, kBottomLidLayoutMessages},
    {"CDieboardDlg", 28, kNoCaption, kDieboardLabels, {}},
    {"CRotaryDieboardDlg", 25, kNoCaption, kRotaryDieboardLabels, {}},
    {"CTextDlg", 35, kNoCaption, kTextLabels, {}},
    {"CSymbolListDlg", 5, {"Choose symbol from list", "Wybierz symbol z listy"}, kSymbolListLabels, {}},
    {"CDiePriceDlg", 38, {"Calculate die cut price and sheet price", "Oblicz cenę wykrojnika i arkusza"},
     kDiePriceLabels, {}},
    {"CCostingDlg", 144, {"Calculations", "Kalkulacje"}, kCostingLabels, kCostingMessages},
    {"CArcDirectionDlg", 4, {"Choose arc direction", "Wybierz kierunek łuku"}, kArcDirectionLabels, {}},
    {"CRadiusDlg", 3, kNoCaption, kRadiusLabels, {}},
    {"CRectangleDlg", 4, {"Enter rectangle dimensions", "Podaj wymiary prostokąta"}, kRectangleLabels, {}},
    {"CDistanceDlg", 3, {"Enter the distance", "Podaj odległość"}, kDistanceLabels, {}},
    {"CAngleDlg", 2, {"Enter angle", "Podaj kąt"}, kAngleLabels, {}},
    {"CSegmentDlg", 9, {"Enter line parameters", "Podaj parametry odcinka"}, kSegmentLabels, kSegmentMessages},
    {"CDiagonalLineDlg", 6, kNoCaption, kDiagonalLineLabels, kDiagonalLineMessages},
    {"CPointCoordsDlg", 3, {"Enter line point coordinates", "Podaj współrzędne punktu linii"}, kPointCoordsLabels, {}},
    {"CExtendDlg", 2, {"Enter extension length", "Podaj długość przedłużenia"}, kExtendLabels, {}},
    {"CChamferDlg", 3, {"Enter chamfer size", "Podaj wielkość fazy"}, kChamferLabels, {}},
    {"CMirrorDlg", 5, {"Choose mirror method", "Podaj sposób odbijania"}, kMirrorLabels, {}},
    {"CScaleDlg", 1, {"Enter scale", "Podaj skalę", 1, 73}, {}, {}},
    {"CStretchDlg", 3, {"Enter stretch", "Podaj rozciągnięcie"}, kStretchLabels, {}},
    {"CMoveVectorDlg", 5, {"Copy/move by a vector", "Kopiuj/przesuń o wektor"}, kMoveVectorLabels, {}},
    {"CShiftCountDlg", 5, {"Offset and number of elements", "Przesunięcie i ilość elementów"}, kShiftCountLabels, {}},
    {"CObjectParamsDlg", 47, {"Objects parameters", "Parametry obiektów"}, kObjectParamsLabels, {}},
    {"CPictureParamsDlg", 7, {"Pictures parameters", "Parametry obrazków"}, kPictureParamsLabels, {}},
    {"CBridgeParamsDlg", 7, kNoCaption, kBridgeParamsLabels, {}},
    {"CPerforationDlg", 7, {"Perforation parameters", "Parametry perforacji"}, kPerforationLabels, {}},
    {"CAreaTypeDlg", 4, kNoCaption, kAreaTypeLabels, {}},
    {"CTextResultDlg", 0, kNoCaption, {}, {}},
    {"CProjectDataDlg", 27, {"Project properties", "Dane projektu"}, kProjectDataLabels, {}},
    {"CLayerPropsDlg", 12, {"Current layer parameters", "Właściwości aktualnej warstwy"}, kLayerPropsLabels, {}},
};

// clang-format on

const std::string kEmpty;

}  // namespace

// Number of strings a dialog gets from its row: one for a caption, the sum of the labels' counts,
// and one for each message slot. For CBoxmakerDlg that is 1 + 19 + 11 = 31, the number written
// after the class name in its row. The other rows follow the same sum, so a changed table needs
// its number changed too.
std::size_t DialogTextBundle::TextCount() const {
    std::size_t n = HasCaption() ? 1 : 0;
    // Adds the counts, not the entries: kPerforationLabels has five entries but adds 6.
    for (const DialogText& t : labels) n += static_cast<std::size_t>(t.count);
    return n + messageSlots.size();
}

// The rows have static storage, so the span and the pointers inside them hold for the whole run of
// the program.
std::span<const DialogTextBundle> DialogTextBundles() {
    return kBundles;
}

// Compares the whole name, case included, from the first row on. A class without a row, such as
// CTextInputDlg, gives null, while CTextResultDlg has a row with no texts and gives a valid
// pointer. The result is the constant row; strings in the current language come from
// DialogTextSet::Find.
const DialogTextBundle* FindDialogTexts(std::string_view className) {
    for (const DialogTextBundle& b : kBundles)
        if (className == b.className) return &b;
    return nullptr;
}

// Picks one text in the order: unknown language, slot of the view's table, literal. The table is
// not asked for its language, so the caller has to pass the table that belongs to `language`, or
// captions and labels with slots will mix with literals of the other one.
std::string DialogTextIn(const DialogText& text, int language, const ViewTextTable& table) {
    // Tested before the slot, so an unknown language gives an empty string even for a text the
    // table could supply.
    if (language != 0 && language != 1) return {};
    // The range is checked while the slot is still signed; a negative one cast to size_t would
    // become a huge index. Slots outside the table fall through to the literals.
    if (text.slot >= 0 && text.slot < kViewTextSlots)
        return table[static_cast<std::size_t>(text.slot)];
    // 0 is English and 1 Polish; the test above leaves no other value.
    const char* s = language == 0 ? text.en : text.pl;
    // Building a std::string from a null pointer is undefined, so a missing literal becomes an
    // empty text.
    return s ? s : "";
}

// Counts the strings held, while TextCount works from the tables. For an element built by
// DialogTextSet the two agree, because the constructor makes one label string for each copy and
// one message string for each slot.
std::size_t DialogStrings::MemberCount() const {
    // Without a bundle there is no caption to count; the short circuit keeps the null pointer from
    // being followed.
    const bool caption = bundle && bundle->HasCaption();
    // The parentheses matter: + binds tighter than ?:, so without them the sizes would be added
    // only when there is no caption.
    return (caption ? 1 : 0) + labels.size() + messages.size();
}

// Finds a message by its slot in the view's table. The result refers either to a string of this
// object or to the static kEmpty, so it is never dangling while the object lives, and a later Fill
// changes the text behind it.
const std::string& DialogStrings::Message(int slot) const {
    if (!bundle) return kEmpty;
    // messageSlots[i] and messages[i] belong together. The second bound covers an object whose
    // messages have not been laid out to the length of the slot list.
    for (std::size_t i = 0; i < bundle->messageSlots.size() && i < messages.size(); ++i)
        if (bundle->messageSlots[i] == slot) return messages[i];
    return kEmpty;
}

// Gives each row its strings in their final number, all still empty. Fill relies on these sizes
// and only assigns, so pointers and references to the strings stay good across a change of
// language.
DialogTextSet::DialogTextSet() {
    // One allocation for all rows, so no element has to move while the vector grows.
    m_dialogs.reserve(std::size(kBundles));
    for (const DialogTextBundle& b : kBundles) {
        DialogStrings s;
        // `b` is a reference into kBundles, so the address stays valid for good. With a loop
        // variable by value it would point to a copy that ends with the loop pass.
        s.bundle = &b;
        // Each entry gets as many strings as its count says, side by side. The count is cast to an
        // unsigned type, so it must not be negative.
        for (const DialogText& t : b.labels)
            s.labels.insert(s.labels.end(), static_cast<std::size_t>(t.count), std::string());
        // One string for each slot, at the same index, which is the pairing Message depends on.
        s.messages.resize(b.messageSlots.size());
        m_dialogs.push_back(std::move(s));
    }
}

// Puts all texts into one language and may be called again at any time with another one. Nothing
// of the earlier language remains, since each caption, label and message is assigned anew, if only
// with an empty string.
void DialogTextSet::Fill(int language, const ViewTextTable& table) {
    for (DialogStrings& s : m_dialogs) {
        // Followed without a test, as the constructor sets `bundle` in each element it adds.
        const DialogTextBundle& b = *s.bundle;
        s.caption = b.HasCaption() ? DialogTextIn(b.caption, language, table) : std::string();
        // Runs on through all entries of the row and counts strings, not entries, so it gets ahead
        // of the entry's own index after the first count above 1.
        std::size_t i = 0;
        for (const DialogText& t : b.labels) {
            // Looked up once for each entry and then copied, so all copies of a label read the
            // same.
            const std::string text = DialogTextIn(t, language, table);
            // Steps in the same counts as the constructor's layout, which keeps `i` within labels.
            // In the project data row the 16 single entries fill 0 to 15, then "Glued box" fills
            // 16 and 17 and "Gluing points:" 18 and 19.
            for (int k = 0; k < t.count; ++k) s.labels[i++] = text;
        }
        // Messages have no literals to fall back on. They come from the table whatever `language`
        // says, which is one more reason for the two arguments to match.
        for (std::size_t m = 0; m < b.messageSlots.size(); ++m) {
            const int slot = b.messageSlots[m];
            // A slot outside the table clears the string, so no text of an earlier Fill stays
            // behind.
            s.messages[m] = slot >= 0 && slot < kViewTextSlots
                                ? table[static_cast<std::size_t>(slot)]
                                : std::string();
        }
    }
}

// Like FindDialogTexts, but gives the strings as Fill last left them. The pointer leads into this
// set and must not outlive it; null means the class has no row in kBundles.
const DialogStrings* DialogTextSet::Find(std::string_view className) const {
    for (const DialogStrings& s : m_dialogs)
        if (className == s.bundle->className) return &s;
    return nullptr;
}

}  // namespace view
