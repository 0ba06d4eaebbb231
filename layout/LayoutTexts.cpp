/*
 * Holds the wording of the layout dialogs and their messages in English and Polish. One builder
 * per language fills a whole LayoutTexts, and TextsFor builds both sets on its first call and then
 * hands out references to them. The two builders must stay in step: a field forgotten in one of
 * them still compiles, and the entries of each list have to stand in the same order in both, since
 * a list entry is told apart by its position alone.
 */
#include "layout/LayoutTexts.h"

namespace layout {

namespace {

LayoutTexts English() {
    LayoutTexts t;
    t.layoutTitle = "Layout";
    // "Optimal" comes first, so a position in this list is not a kind number: "All samples
    // 0degrees" is entry 1, while the pictures draw that pattern for kind 0. The later entries do
    // not follow the kinds by a fixed step either, as the picture of kind 8 starts with an up at
    // 180 and that wording is entry 11. CLayoutDlg converts with ListPositionToKind and
    // KindToPosition.
    t.kindText = {"Optimal",
                  "All samples 0degrees",
                  "All samples 90degrees",
                  "All samples 180degrees",
                  "All samples 270degrees",
                  "Samples 0 and 180degrees",
                  "Samples 90 and 270degrees",
                  "Samples 0 and 180degrees v2",
                  "Samples 90 and 270degrees v2",
                  "Samples 0 and 180degrees v3",
                  "Samples 90 and 270degrees v3",
                  "Samples 180 and 0degrees",
                  "Samples 270 and 90degrees"};
    // Here the position is the fitting mode itself, 0 to 3, as the pictures draw it: no sheet,
    // margins around the layout, a sheet with centre marks, a sheet with the gripper margin.
    t.fitText = {"Without sheet", "Enter margins", "Enter sheet, central layout",
                 "Enter sheet and front margin"};
    // The sentence is shared by two descriptions, so a change here reaches both. infoBottomOnly
    // has a first sentence of its own and must be changed separately.
    const std::string oneLayer = "Layout of the current layer (\"bottom\" or \"lid\").";
    t.infoOneLayer = oneLayer;
    t.infoOverlap = oneLayer + "\r\nThis option is usefull, when the boxes \"overlap at each\".";
    t.infoBottomOnly =
        "Layout of the current layer (\"bottom\" only).\r\nThis option is dedicated to the boxes "
        "\"FEFCO\" 04xx serie.";
    // The prefix ends with a line break, so what is appended starts on a new line. The suffix
    // carries no leading space, so the code that joins them has to supply one after the count.
    t.setsPrefix = "Sheet contains parts for:\r\n";
    t.setsSuffix = "sets";
    // The order is gripper, back, left, right, the order of the last four sheet sizes in
    // SheetDialogBase, where the back margin is the top one. minMarginLabel keeps the same order,
    // so either list can label the same fields.
    t.marginLabel = {
        "Gripper margin (front margin):", "Back margin:", "Left margin:", "Right margin:"};
    t.minMarginLabel = {"Minimum front margin:", "Minimum Back margin:", "Minimum Left margin:",
                        "Minimum Right margin:"};
    t.msgOptimalSheet = "With optimal layout the sheet must be set";
    t.msgSheetSize = "Sheet width and height must be larger than 0!";
    t.msgCaption = "Incorrect data!";
    t.joinLines = "After arranging units, connect touching lines into 1";
    t.cancel = "Cancel";
    // These nine labels and the four margin labels make 13, the size of m_labelTexts in
    // CLayoutDlg. The last four, from "Sheet:" on, with the margins make the 8 of CSheetLayoutDlg.
    t.labels = {"Layout type:",
                "Horizontal samples:",
                "Vertical samples:",
                "Horizontal distance by sample:",
                "Vertical distance by sample:",
                "Sheet:",
                "Standard sheet format:",
                "Sheet width:",
                "Sheet height:"};
    t.bottomLidTitle = "Layout - Bottom and lid in common sheet";
    // The first four entries count through the turns with the bottom's changing slowest: entry 1
    // is 0 and 90, entry 2 is 90 and 0. Entries 8 to 11 repeat these turns as v2, which the
    // pictures show with the lids beside the bottoms instead of below them.
    t.bottomLidKindText = {"Bottom samples 0deg, Lid samples 0deg",
                           "Bottom samples 0deg, Lid samples 90deg",
                           "Bottom samples 90deg, Lid samples 0deg",
                           "Bottom samples 90deg, Lid samples 90deg",
                           "All samples 0 and 180deg",
                           "All samples 180 and 0deg",
                           "All samples 90 and 270deg",
                           "All samples 270 and 90deg",
                           "Bottom samples 0deg, Lid samples 0deg v2",
                           "Bottom samples 0deg, Lid samples 90deg v2",
                           "Bottom samples 90deg, Lid samples 0deg v2",
                           "Bottom samples 90deg, Lid samples 90deg v2"};
    t.setsOfBottom = "sets of bottom";
    t.setsOfLid = "sets of lid";
    // The two line breaks at the end leave a blank line before any text that is appended.
    t.setsMismatch = "number of bottom samples doesn't match with number of top samples\r\n\r\n";
    t.infoSymmetric =
        "Bottoms and lids will arranged on the same layer.\r\nThis solution is dedicated to "
        "symetric samples \"FEFCO\" 03xx serie.\r\nQuantity of items means set (bottom+lid)";
    t.infoByBottom =
        "Bottoms and lids will arranged on the same layer. Bottom connected to lid by "
        "bottom.\r\nThis solution is dedicated to samples (bottom+lid) based on \"FEFCO\" 02xx "
        "and 07xx series.\r\nQuantity of items means set (bottom+lid)";
    t.infoByFlatEdge =
        "Bottoms and lids will arranged on the same layer. Bottom connected to lid by flat "
        "edge.\r\nThis solution is dedicated to samples (bottom+lid) based on \"FEFCO\" 02xx "
        "and 07xx series.\r\nQuantity of items means set (bottom+lid)";
    // Eleven labels here, because bottoms and lids have their own pairs of counts; with the four
    // margin labels they make the 15 of m_labelTexts in CBottomLidLayoutDlg.
    t.bottomLidLabels = {"Layout type:",
                         "Horizontal bottom samples:",
                         "Vertical bottom samples:",
                         "Horizontal lid samples:",
                         "Vertical lid samples:",
                         "Horizontal distance:",
                         "Vertical distance:",
                         "Sheet:",
                         "Standard sheet format:",
                         "Sheet width:",
                         "Sheet height:"};
    t.sheetTitle = "Layout";
    // The menu path is spelled out in the text, so renaming one of those menu entries means
    // changing this message in both languages.
    t.missingFolder =
        "Missing database directory. Please set directory here: Menu/Settings/Database/Paths "
        "settings";
    t.noUps = "0 units arranged on the sheet";
    t.msgSizeTooLarge = "Sheet sizes and margins must not be larger than 65535.99!";
    // The first %s takes the number of ups and the second the number of elements, both as ready
    // text, not as integers. The limit is part of the wording, so a changed limit must be changed
    // here and in the Polish text too.
    t.tooManyElements =
        "The layout was not made: %s ups would put %s elements on the sheet, more than the "
        "limit of 2,000,000. Please choose a smaller sheet or fewer ups.";
    return t;
}

// The Polish letters stand in plain string literals, so their bytes depend on the encoding the
// compiler assumes for this source. Saving the file in another encoding would garble them without
// a compile error.
LayoutTexts Polish() {
    LayoutTexts t;
    t.layoutTitle = "Rozłożenie użytków (Layout)";
    // Keep the order of the English list, entry by entry, because a position chosen in one
    // language has to mean the same layout in the other.
    t.kindText = {"Optymalne",
                  "Wszystkie pod kątem 0stopni",
                  "Wszystkie pod kątem 90stopni",
                  "Wszystkie pod kątem 180stopni",
                  "Wszystkie pod kątem 270stopni",
                  "Na przemian pod kątem 0 i 180stopni",
                  "Na przemian pod kątem 90 i 270stopni",
                  "Na przemian pod kątem 0 i 180stopni v2",
                  "Na przemian pod kątem 90 i 270stopni v2",
                  "Na przemian pod kątem 0 i 180stopni v3",
                  "Na przemian pod kątem 90 i 270stopni v3",
                  "Na przemian pod kątem 180 i 0stopni",
                  "Na przemian pod kątem 270 i 90stopni"};
    t.fitText = {"Bez obrysu arkusza", "Ustalony margines", "Ustalony arkusz, użytki centralnie",
                 "Ustalony arkusz i marka czołowa"};
    const std::string oneLayer =
        "Zostaną rozłożone użytki z aktulanej warstwy (\"dno\" lub \"wieko\").";
    t.infoOneLayer = oneLayer;
    t.infoOverlap = oneLayer + "\r\nTa opcja jest przydatna, kiedy dna \"zachodzą na siebie\".";
    t.infoBottomOnly =
        "Zostaną rozłożone użytki z aktulanej warstwy (tylko\"dno\").\r\nTa opcja jest "
        "przeznaczona jest dla wzorów \"FEFCO\" serii 04xx.";
    t.setsPrefix = "Arkusz zawiera użytki dla:\r\n";
    t.setsSuffix = "egzemplarzy";
    t.marginLabel = {
        "Marka czołowa:", "Margines tylny (górny):", "Margines lewy:", "Margines prawy:"};
    // The added "(górny)" says that the back margin is the upper one, which matches the top margin
    // of the sheet sizes.
    t.minMarginLabel = {"Minimalny margines dolny:", "Minimalny margines tylny (górny):",
                        "Minimalny margines lewy:", "Minimalny margines prawy:"};
    t.msgOptimalSheet = "Przy rozłożeniu optymalnym musi być ustalony arkusz";
    t.msgSheetSize = "Szerokość i wysokość arkusza muszą być większe od 0!";
    t.msgCaption = "Niewłaściwe dane!";
    t.joinLines = "Po rozmieszczeniu użytków połącz stykające się linie w 1";
    t.cancel = "Anuluj";
    t.labels = {"Rozłożenie użytków:",
                "Ilość użytków w poziomie:",
                "Ilość użytków w pionie:",
                "Odległosć w poziomie wg 1 użytku:",
                "Odległość w pionie wg 1 użytku:",
                "Dopasowanie arkusza:",
                "Arkusz standardowy:",
                "Szerokość arkusza:",
                "Wysokość arkusza:"};
    t.bottomLidTitle = "Rozłożenie użytków dna i wieka na 1 arkuszu (Layout)";
    t.bottomLidKindText = {"Uzytki dna i wieka pod kątem 0 i 0 stopni",
                           "Uzytki dna i wieka pod kątem 0 i 90 stopni",
                           "Uzytki dna i wieka pod kątem 90 i 0 stopni",
                           "Uzytki dna i wieka pod kątem 90 i 90 stopni",
                           "Uzytki dna i wieka pod kątem 0 i 180 stopni",
                           "Uzytki dna i wieka pod kątem 180 i 0 stopni",
                           "Uzytki dna i wieka pod kątem 90 i 270 stopni",
                           "Uzytki dna i wieka pod kątem 270 i 90 stopni",
                           "Uzytki dna i wieka pod kątem 0 i 0 stopni v2",
                           "Uzytki dna i wieka pod kątem 0 i 90 stopni v2",
                           "Uzytki dna i wieka pod kątem 90 i 0 stopni v2",
                           "Uzytki dna i wieka pod kątem 90 i 90 stopni v2"};
    t.setsOfBottom = "egzemplarzy dna";
    t.setsOfLid = "egzemplarzy wieka";
    t.setsMismatch = "ilość użytków dna nie pasuje do ilości użytków wieka\r\n\r\n";
    // This description has two lines where the English one has three, so the room it takes in a
    // dialog differs between the languages.
    t.infoSymmetric =
        "Zostaną rozłożone użytki dna i wieka na jednej warstwie.\r\nTen typ rozłożenia "
        "użytków przeznaczony jest dla symetrycznych wzorów \"FEFCO\" serii 03xx.";
    t.infoByBottom =
        "Zostaną rozłożone użytki dna i wieka na jednej warstwie. Dno połączone z wiekiem "
        "spodem.\r\nTen typ rozłożenia użytków przeznaczony jest dla wzorów (dno+wieko) "
        "bazowanych na \"FEFCO\" serii 02xx i 07xx.";
    t.infoByFlatEdge =
        "Zostaną rozłożone użytki dna i wieka na jednej warstwie. Dno połączone z wiekiem "
        "prostą krawędzią.\r\nTen typ rozłożenia użytków przeznaczony jest dla wzorów "
        "(dno+wieko) bazowanych na \"FEFCO\" serii 02xx i 07xx.";
    t.bottomLidLabels = {"Rozłożenie użytków:",
                         "Ilość użytków dna w poziomie:",
                         "Ilość użytków dna w pionie:",
                         "Ilość użytków wieka w poziomie:",
                         "Ilość użytków wieka w pionie:",
                         "Odległosć w poziomie:",
                         "Odległość w pionie:",
                         "Dopasowanie arkusza:",
                         "Arkusz standardowy:",
                         "Szerokość arkusza:",
                         "Wysokość arkusza:"};
    t.sheetTitle = "Rozłożenie użytków na arkuszu (Layout)";
    t.missingFolder =
        "Brak folderu bazy danych. Proszę ustawić folder tu: Menu/Ustawienia/Ustawienia bazy "
        "danych/ścieżek";
    t.noUps = "Na arkuszu rozmieszczono 0 użytków";
    // Numbers inside the texts follow the language: a decimal comma here, and spaces between the
    // thousands in the next message, against the point and commas of the English wording.
    t.msgSizeTooLarge = "Wymiary arkusza i marginesy nie mogą być większe niż 65535,99!";
    // The placeholders come in the same order as in English, ups before elements. A rewording that
    // turned them round would put each number in the other's place, since %s does not say which
    // value it takes.
    t.tooManyElements =
        "Nie utworzono rozkładu: %s użytków dałoby na arkuszu %s elementów, więcej niż "
        "dopuszczalne 2 000 000. Proszę wybrać mniejszy arkusz lub mniej użytków.";
    return t;
}

}  // namespace

// Language 1 is Polish and any other value, negative ones included, gives English. The sets are
// local statics, so they are ready even when a dialog is constructed during start-up, and the
// references stay good while the program runs. SheetDialogBase depends on that, because it keeps a
// pointer to the result in m_texts. Changing the language only means pointing at the other set.
const LayoutTexts& TextsFor(int language) {
    static const LayoutTexts en = English(), pl = Polish();
    return language == 1 ? pl : en;
}

}  // namespace layout
