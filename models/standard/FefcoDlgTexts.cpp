/*
 * Holds the English and Polish wording of the FEFCO dialog in two tables and copies one language
 * into the string members of a CFefcoDlg. Rows and members are matched by position alone: row i of
 * a table goes to the i-th pointer of a list built in ApplyFefcoDlgTexts, so a row and its pointer
 * have to move together. Two accessors hand out the same rows for reading. Only the dialog's
 * strings change here; no control is touched.
 */
#include "models/standard/FefcoDlgTexts.h"

#include <iterator>
#include <string>

#include "models/standard/FefcoDlg.h"

namespace models::standard {

namespace {

// clang-format off
const FefcoDlgText kLanguageTexts[] = {
    {145, "Box parameters - FEFCO standard", "Parametry pudełka - standard FEFCO"},
    {88, "Length of the upper edge (L2):", "Długość górnej krawędzi (L2):"},
    {89, "Width of the upper edge (W2):", "Szerokość górnej krawędzi (W2):"},
    {90, "Lid height (H2):", "Wysokość wieka (H2):"},
    {662, "Height of the front wall (H2):", "Wysokość przedniej ściany (H2):"},
    {96, "Wall width (W1):", "Szerokość ściany (W1):"},
    {115, "Topper width (L2):", "Szerokość topera (L2):"},
    {116, "Topper height (W2):", "Wysokość topera (W2):"},
    {117, "Wall next to the notch (W1):", "Ściana obok wycięcia (W1):"},
    {149, "Diameter of cup (L2):", "Średnica otworu na kubek (L2):"},
    {276, "Width of the oblique wall (L2):", "Szerokośc skośnej ściany (L2):"},
    {118, "Top cup diameter (L2):", "Górna średnica kubka (L2):"},
    {119, "Bottom cup diameter (W2):", "Dolna średnica kubka (W2):"},
    {587, "Outer cell length (L2):", "Długość zewnętrznych cel (L2):"},
    {588, "Outer cell width (W2):", "Szerokośc zewnętrznych cel (W2):"},
    {113, "2D view", "Widok 2D"},
    {114, "3D view", "Widok 3D"},
    // The messages of the checks on OK.
    {120, "No data!", "Brak danych!"},
    {121, "Incorrect data!", "Niewłaściwe dane!"},
    {597, "Do You want to generate the drawing anyway?", "Czy mimo to chcesz wygenerować rysunek?"},
    {122, "Choice of box type is necessary!", "Nie wybrano typu pudełka!"},
    {123, "Too small size!", "Zbyt małe wymiary!"},
    {594, "Too small length!", "Zbyt mała długość!"},
    {595, "Too small width!", "Zbyt mała szerokość!"},
    {596, "Too small height!", "Zbyt mała wysokość!"},
    {598, "Too small lid height!", "Zbyt mała wysokość wieka!"},
    {124, "Too narrow glue flap!", "Zbyt wąska zakładka klejowa!"},
    {125, "Glue flap wider than the box!", "Zakładka klejowa szersza od pudełka!"},
    {126, "Top flap higher than the box!", "Zakładka wieka wyższa od pudełka!"},
    {127, "Step crease must be positive!", "Stopień między bigami nie może być wartością ujemną!"},
    {150, "Slot must be wider or equal to 3!", "Slot musi mieć szerokość większą lub równą 3!"},
    {128, "Length must be longer or equal to width!", "Długość musi być wieksza lub równa szerokości!"},
    {564, "Height must be smaller than or equal to half the length!", "Wysokość musi być mniejsza lub równa połowie długości!"},
    {625, "Height must be smaller than or equal to 1/3 the length!", "Wysokość musi być mniejsza lub równa 1/3 długości!"},
    {569, "Height must be smaller than or equal to the length!", "Wysokość musi być mniejsza lub równa długości!"},
    {579, "Height must be smaller than or equal to the width!", "Wysokość musi być mniejsza lub równa szerokości!"},
    {565, "Height must be smaller than or equal to half the width!", "Wysokość musi być mniejsza lub równa połowie szerokości!"},
    {566, "Lid height must be smaller than or equal to half the length!", "Wysokość wieka musi być mniejsza lub równa połowie długości!"},
    {567, "Lid height must be smaller than or equal to half the width!", "Wysokość wieka musi być mniejsza lub równa połowie szerokości!"},
    {646, "Lid height must be smaller than or equal to height!", "Wysokość wieka musi być mniejsza lub równa wysokości!"},
    {129, "Back edge angle must be in the range 0-30!", "Kąt końcowej zakładki dna musi zawierać się w przedziale 0-30!"},
    {130, "Middle flap angle must be in the range 0-40!", "Kąt środkowej zakładki dna musi zawierać się w przedziale 0-40!"},
    {131, "Bottom length lock is too long!", "Zamek dna na długim boku jest zbyt długi!"},
    {132, "Bottom width lock is too long!", "Zamek dna na krótkim boku jest zbyt długi!"},
    {143, "Top length lock is too long!", "Zamek wieka na długim boku jest zbyt długi!"},
    {144, "Top width lock is too long!", "Zamek wieka na krótkim boku jest zbyt długi!"},
    {133, "Overlap is wider than half the width!", "Zakładka dna większa od połowy szerokości!"},
    {590, "Overlap is wider than width!", "Zakładka dna większa od szerokości!"},
    {135, "top diameter of cup must be larger than width of wrapper!", "Górna średnica kubka musi być większa od szerokości owijki!"},
    {466, "top diameter of cup x cup number must be smaller than length of wrapper!", "Górna średnica kubka x ilość kubków musi być mniejsza od długości owijki!"},
    {467, "bottom diameter of cup must be larger than width of wrapper!", "Dolna średnica kubka musi być większa od szerokości owijki!"},
    {468, "bottom diameter of cup x cup number must be smaller than length of wrapper!", "Dolna średnica kubka x ilość kubków musi być mniejsza od długości owijki!"},
    {136, "Topper is too wide relative to length of box!", "Za szeroki toper w stosunku do długości pudełka!"},
    {137, "Topper is too high relative to width of box!", "Za wysoki toper w stosunku do szerokości pudełka!"},
    {138, "Topper is too narrow!", "Za wąski toper!"},
    {139, "Topper is too low!", "Za niski toper!"},
    {140, "Topper is too wide relative to width of box!", "Za szeroki toper w stosunku do szerokości pudełka!"},
    {141, "Topper is too high relative to length of box!", "Za wysoki toper w stosunku do długości pudełka!"},
    {585, "Top edge width must be smaller than or equal to the height!", "Szerokość górnej krawędzi musi być mniejsza lub równa wysokości!"},
    {586, "Top edge width must be smaller than or equal to half the width!", "Szerokość górnej krawędzi musi być mniejsza lub równa połowie szerokości!"},
    // Closing kinds, first walls, slot types, Cancel.
    {247, "No lock", "Bez zamka"},
    {248, "Postal lock", "Zamek pocztowy"},
    {249, "Thumb cut", "Wycięcie na kciuk"},
    {283, "Length", "Długość"},
    {284, "Width", "Szerokość"},
    {630, "Round", "Okrągły"},
    {631, "Square", "Kwadratowy"},
    {142, "Cancel", "Anuluj"},
};

// The rows follow the order in which the label members are declared, which is also the order of
// the statics from kFirstLabel on: row 0 belongs to 1301, row 32 ("First wall:") to 1333 and row
// 34 to 1335. L2Label has no row because its text depends on the style. The W2 and H2 rows repeat
// wording of the first table, so a change of that wording has to be made in both.
const FefcoDlgText kLabelTexts[] = {
    {83, "Box type:", "Typ pudełka:"},
    {84, "Lock type:", "Zamykanie pudełka:"},
    {591, "Length (L) (inner, outer):", "Długość (L) (wewnętrzna, zewnętrzna):"},
    {592, "Width (W) (inner, outer):", "Szerokość (W) (wewnętrzna, zewnętrzna):"},
    {593, "Height (H) (inner, outer):", "Wysokość (H) (wewnętrzna, zewnętrzna):"},
    {89, "Width of the upper edge (W2):", "Szerokość górnej krawędzi (W2):"},
    {90, "Lid height (H2):", "Wysokość wieka (H2):"},
    {146, "Material (flute):", "Materiał (fala):"},
    {91, "Material thickness:", "Grubość materiału:"},
    {92, "Glue flap (GF):", "Zakładka klejowa (GF):"},
    {93, "Step crease (SC):", "Stopniowanie bigów (SC):"},
    {94, "Dust flap (DH):", "Klapka wewnętrzna (kurzowa) (DH):"},
    {147, "Slot width (SW):", "Szerokość slotu (SW):"},
    {148, "Slot extention (SE):", "Przedłużenie slotu (SE):"},
    {97, "Top flap height (TFH):", "Wysokość klapki zamykającej (TFH):"},
    {98, "Dog leg cut back (DLCB):", "Wycięcie w dnie (DLCB)"},
    {99, "Back edge angle (BEA):", "Kąt tylnej krawędzi dna (BEA):"},
    {100, "Middle flap angle (MFA):", "Kąt zakładki środkowej dna (MFA):"},
    {101, "Bottom lock length on the length (LLL):", "Długość zamka dna na długości (LLL):"},
    {102, "Bottom lock length on the width (LLW):", "Długość zamka dna na szerokości (LLW):"},
    {103, "Number of bottom locks on the length:", "Ilość zamków dna na długości:"},
    {104, "Number of bottom locks on the width:", "Ilość zamków dna na szerokości:"},
    {105, "Lid lock length on the length (LLL):", "Długość zamka wieka na długości (LLL):"},
    {106, "Lid lock length on the width (LLW):", "Długość zamka wieka na szerokości (LLW):"},
    {107, "Number of lid locks on the length:", "Ilość zamków wieka na długości:"},
    {108, "Number of lid locks on the width:", "Ilość zamków wieka na szerokości:"},
    {109, "Number of cells by the length:", "Liczba celi wzdłuż długości:"},
    {110, "Number of cells by the width:", "Liczba celi wzdłuż szerokości:"},
    {111, "Overlap (O):", "Zakładka dna (O):"},
    {112, "Thumb cut radius (TC):", "Promień wycięcia na kciuk (TC):"},
    {277, "Adjusts the length of the lid (+ or -):", "Korekcja długości wieka (+ lub -):"},
    {278, "Adjusts the width of the lid (+ or -):", "Korekcja szerokości wieka (+ lub -):"},
    {282, "First wall:", "Pierwsza ściana:"},
    {628, "Adjusts the height of the lid (+ or -):", "Korekcja wysokości wieka (+ or -):"},
    {629, "Slot type:", "Typ slotu:"},
};
// clang-format on

static_assert(std::size(kLanguageTexts) == 68);
// The two counts equal the lengths of the pointer arrays in ApplyFefcoDlgTexts, so a row added or
// removed stops the build until the arrays are looked at too. The order is not checked: two
// swapped rows compile and put each text into the other's member.
static_assert(std::size(kLabelTexts) == 35);

}  // namespace

// The span views the table itself, which lives as long as the program, so a caller may keep it.
// Row 17 + i is the text of MessageText[i].
std::span<const FefcoDlgText> FefcoLanguageTexts() {
    return kLanguageTexts;
}

// Also a view of the static table. Row i belongs to the static kFirstLabel + i, for example row
// 14, the top flap height, to 1315.
std::span<const FefcoDlgText> FefcoLabelTexts() {
    return kLabelTexts;
}

// Fills both groups of members from one language, 0 for English and 1 for Polish, overwriting what
// they held. It can be called again to switch the language. L2Label is left alone, so whoever sets
// it per style has to do so again after a switch.
void ApplyFefcoDlgTexts(CFefcoDlg& d, int language) {
    // Any other number leaves the dialog's texts as they were. Without this test every value but 0
    // would select Polish, since pick only asks whether language is zero.
    if (language != 0 && language != 1) return;
    // Builds a new string for each row, so the members own their text and can be changed later
    // without touching the table.
    auto pick = [language](const FefcoDlgText& t) { return std::string(language ? t.pl : t.en); };

    // Only the first 17 slots are named here, in the order of the first 17 rows. The others start
    // as null and are filled by the loops below, which have to run before the copying loop
    // dereferences them.
    std::string* texts[68] = {
        &d.CaptionText,
        &d.TopEdgeLengthText,
        &d.TopEdgeWidthText,
        &d.LidHeightText,
        &d.FrontWallHeightText,
        &d.WallWidthText,
        &d.TopperWidthText,
        &d.TopperHeightText,
        &d.NotchWallText,
        &d.CupDiameterText,
        &d.ObliqueWallText,
        &d.TopCupDiameterText,
        &d.BottomCupDiameterText,
        &d.OuterCellLengthText,
        &d.OuterCellWidthText,
        &d.View2DText,
        &d.View3DText,
    };
    // The next free slot, equal to the number of pointers named above. A smaller start would
    // overwrite the last of them; a larger one would leave a null slot that the copying loop then
    // dereferences.
    int n = 17;
    // The 43 messages take slots 17 to 59, so message number k comes from row 16 + k: number 1 is
    // "No data!" in row 17 and number 43 is row 59. A message put in the middle renumbers those
    // after it, and the checks on OK rely on the fixed numbers.
    for (std::string& m : d.MessageText) texts[n++] = &m;
    // The array comes from the dialog base. Its three kinds take slots 60 to 62; a different size
    // there would shift the first walls, slot types and Cancel against their rows.
    for (std::string& m : d.ClosingKindText) texts[n++] = &m;
    for (std::string& m : d.FirstWallText) texts[n++] = &m;
    for (std::string& m : d.SlotTypeText) texts[n++] = &m;
    // Cancel goes into slot 67, the last one, which brings n to 68, the number of rows.
    texts[n++] = &d.CancelText;
    // Runs to n, not to the array's length, so it visits just the slots filled above.
    for (int i = 0; i < n; ++i) *texts[i] = pick(kLanguageTexts[i]);

    // Each of the 35 slots is named, so no running index is needed. The lid height correction
    // stands after the first wall, apart from the length and width corrections, because its static
    // 1334 follows 1333; grouping the three here would mix up the labels.
    std::string* labels[35] = {
        &d.ModelLabel,
        &d.ClosingTypeLabel,
        &d.LLabel,
        &d.WLabel,
        &d.HLabel,
        &d.W2Label,
        &d.H2Label,
        &d.FluteLabel,
        &d.ThicknessLabel,
        &d.GFLabel,
        &d.SCLabel,
        &d.DHLabel,
        &d.SWLabel,
        &d.SELabel,
        &d.TFHLabel,
        &d.DLCBLabel,
        &d.BEALabel,
        &d.MFALabel,
        &d.BottomLLLLabel,
        &d.BottomLLWLabel,
        &d.BottomLocksLLabel,
        &d.BottomLocksWLabel,
        &d.LidLLLLabel,
        &d.LidLLWLabel,
        &d.LidLocksLLabel,
        &d.LidLocksWLabel,
        &d.CellsAlongLLabel,
        &d.CellsAlongWLabel,
        &d.OLabel,
        &d.TCLabel,
        &d.LidLengthCorrectionLabel,
        &d.LidWidthCorrectionLabel,
        &d.FirstWallLabel,
        &d.LidHeightCorrectionLabel,
        &d.SlotTypeLabel,
    };
    // The bound is the length that the assertion on kLabelTexts guards, so neither the table nor
    // the pointer list is read past its end.
    for (int i = 0; i < 35; ++i) *labels[i] = pick(kLabelTexts[i]);
}

}  // namespace models::standard
