/*
 * Checks the dialog texts of each class in English (language 0) and Polish (language 1): how many
 * there are, what they say and where they come from. Most tests take one path: LoadViewTexts fills
 * a table for a language, DialogTextSet::Fill copies the texts out per dialog class, and Find
 * hands back one class's caption, labels and messages. The expected values are tables of rows
 * written out here, so a changed text or count must be changed here too. The last test goes
 * through a view's activation instead, where the language comes from the frame's settings and one
 * set is refilled again and again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/view/ViewFixture.h"
#include "view/DialogTexts.h"

using view::DialogStrings;
using view::DialogTextSet;
using view::ViewTextTable;
using viewtest::ViewRig;

namespace {

// The dialog texts as an activation in the language leaves them.
DialogTextSet Filled(int language) {
    ViewTextTable table;
    // The table has to be loaded before Fill reads it, and with the same language number, since
    // Fill takes both.
    view::LoadViewTexts(table, language);
    DialogTextSet set;
    set.Fill(language, table);
    // The table ends with this call, so the set handed back must not depend on it any more.
    return set;
}

// The reference returned points into the set, so the caller must keep the set in a named variable
// for as long as it reads the strings.
const DialogStrings& Of(const DialogTextSet& set, const char* className) {
    const DialogStrings* s = set.Find(className);
    // A function that returns a value cannot use ASSERT_NE, so a missing class is recorded as a
    // failure and the test goes on with the empty strings below.
    EXPECT_NE(s, nullptr) << className;
    // Static because a reference to it leaves the function.
    static const DialogStrings kNone;
    return s ? *s : kNone;
}

}  // namespace

// The size check and the lookups work together: the 36 names differ, so if the sizes match and
// every name is found, no bundle is left without a row. A new dialog class needs a row here or the
// size check fails.
TEST(DialogTexts, EveryClassFillsItsNumberOfMembers) {
    struct Row {
        const char* cls;
        int members;
    };
    // clang-format off
    const Row rows[] = {
        {"CBoxmakerDlg", 31},       {"CSheetFormDlg", 46},      {"CCustomCorrugatedDlg", 52},
        {"CCustomFoldingDlg", 50},  {"CLayoutDlg", 49},         {"CSheetLayoutDlg", 16},
        {"CBottomLidLayoutDlg", 43}, {"CDieboardDlg", 28},      {"CRotaryDieboardDlg", 25},
        {"CTextDlg", 35},           {"CSymbolListDlg", 5},      {"CDiePriceDlg", 38},
        {"CCostingDlg", 144},       {"CArcDirectionDlg", 4},    {"CRadiusDlg", 3},
        {"CRectangleDlg", 4},       {"CDistanceDlg", 3},        {"CAngleDlg", 2},
        {"CSegmentDlg", 9},         {"CDiagonalLineDlg", 6},    {"CPointCoordsDlg", 3},
        {"CExtendDlg", 2},          {"CChamferDlg", 3},         {"CMirrorDlg", 5},
        {"CScaleDlg", 1},           {"CStretchDlg", 3},         {"CMoveVectorDlg", 5},
        {"CShiftCountDlg", 5},      {"CObjectParamsDlg", 47},   {"CPictureParamsDlg", 7},
        {"CBridgeParamsDlg", 7},    {"CPerforationDlg", 7},     {"CAreaTypeDlg", 4},
        {"CTextResultDlg", 0},      {"CProjectDataDlg", 27},    {"CLayerPropsDlg", 12},
    };
    // clang-format on
    EXPECT_EQ(view::DialogTextBundles().size(), std::size(rows));
    const DialogTextSet set = Filled(0);
    for (const Row& r : rows) {
        const view::DialogTextBundle* b = view::FindDialogTexts(r.cls);
        // Stops the test here, because the next lines read through b.
        ASSERT_NE(b, nullptr) << r.cls;
        // The same number is checked at three stages: the count the bundle declares, the count of
        // texts it really lists, and the count the filled set holds. For CAngleDlg all three must
        // be 2. CTextResultDlg has 0, yet it must still be found.
        EXPECT_EQ(b->memberCount, r.members) << r.cls;
        EXPECT_EQ(b->TextCount(), static_cast<std::size_t>(r.members)) << r.cls;
        EXPECT_EQ(Of(set, r.cls).MemberCount(), static_cast<std::size_t>(r.members)) << r.cls;
    }
    EXPECT_EQ(view::FindDialogTexts("CNoSuchDlg"), nullptr);
}

// Runs over whatever the set holds, not over a list of names, so a newly added class is covered
// without a change here.
TEST(DialogTexts, NoTextIsEmptyAndSlottedTextsAreTheTables) {
    for (int language : {0, 1}) {
        ViewTextTable table;
        view::LoadViewTexts(table, language);
        DialogTextSet set;
        set.Fill(language, table);
        for (const DialogStrings& s : set.All()) {
            const std::string cls = s.bundle->className;
            // A bundle may have no caption, and then an empty one is no error.
            if (s.bundle->HasCaption()) {
                EXPECT_FALSE(s.caption.empty()) << cls;
            }
            for (std::size_t i = 0; i < s.labels.size(); ++i)
                EXPECT_FALSE(s.labels[i].empty()) << cls << " label " << i << " lang " << language;
            // messages and messageSlots run side by side: messages[i] is the text of slot
            // messageSlots[i], which is why the failure output can name the slot by the same
            // index.
            for (std::size_t i = 0; i < s.messages.size(); ++i)
                EXPECT_FALSE(s.messages[i].empty())
                    << cls << " slot " << s.bundle->messageSlots[i] << " lang " << language;
            // A text named by slot reads the same in the bundle and in the table.
            auto same = [&](const view::DialogText& t) {
                // A negative slot marks a text that has no place in the table, so there is nothing
                // to compare it with. It would also turn into a huge index in the cast below.
                if (t.slot < 0) return;
                EXPECT_EQ(table[static_cast<std::size_t>(t.slot)], language == 0 ? t.en : t.pl)
                    << cls << " slot " << t.slot;
            };
            if (s.bundle->HasCaption()) same(s.bundle->caption);
            for (const view::DialogText& t : s.bundle->labels) same(t);
        }
    }
    // The Polish set is a translation, not the English copied.
    const DialogTextSet en = Filled(0), pl = Filled(1);
    // Whole label lists are compared, and they count as different as soon as one label differs.
    // Labels that happen to read alike in both languages therefore do no harm.
    EXPECT_NE(Of(en, "CCostingDlg").labels, Of(pl, "CCostingDlg").labels);
    EXPECT_NE(Of(en, "CTextDlg").labels, Of(pl, "CTextDlg").labels);
}

// Samples captions and labels by position, so a label inserted or moved within a bundle shows up
// here even when the number of members stays right. The comparison is exact: the two spaces ending
// "Form of circles  " and the \r\n inside the longer texts count.
TEST(DialogTexts, TextsOfEachClassInBothLanguages) {
    struct Row {
        const char* cls;
        int label;  // -1 the caption
        const char* en;
        const char* pl;
    };
    // clang-format off
    const Row rows[] = {
        {"CBoxmakerDlg", -1, "Box parameters - FEFCO standard (Boxmaker)", "Parametry pudełka - standard FEFCO (Boxmaker)"},
        {"CBoxmakerDlg", 11, "Step crease (SC):", "Stopniowanie bigów (SC):"},
        {"CSheetFormDlg", -1, "A form parameters", "Parametry formatki"},
        {"CSheetFormDlg", 3, "Form of circles  ", "Formatka z kołami  "},
        {"CSheetFormDlg", 23, "Quantity of items by width:", "Liczba elementów wzdłuż szerokości:"},
        {"CCustomCorrugatedDlg", 0, "Corrugated board sample parameters", "Parametry nietypowego wzoru z tektury falistej"},
        {"CCustomCorrugatedDlg", 32, "Lock type:", "Zamykanie pudełka:"},
        {"CCustomFoldingDlg", 0, "Folding carton sample parameters", "Parametry nietypowego wzoru z tektury litej"},
        {"CLayoutDlg", -1, "Layout", "Rozłożenie użytków (Layout)"},
        {"CLayoutDlg", 13, "Without sheet", "Bez obrysu arkusza"},
        {"CLayoutDlg", 19, "Layout of the current layer (\"bottom\" only).\r\nThis option is dedicated to the boxes \"FEFCO\" 04xx serie.",
         "Zostaną rozłożone użytki z aktulanej warstwy (tylko\"dno\").\r\nTa opcja jest przeznaczona jest dla wzorów \"FEFCO\" serii 04xx."},
        {"CLayoutDlg", 21, "Gripper margin (front margin):", "Marka czołowa:"},
        {"CLayoutDlg", 28, "Minimum front margin:", "Minimalny margines dolny:"},
        {"CLayoutDlg", 39, "Sheet:", "Dopasowanie arkusza:"},
        {"CSheetLayoutDlg", -1, "Layout", "Rozłożenie użytków na arkuszu (Layout)"},
        {"CSheetLayoutDlg", 10, "Back margin:", "Margines tylny (górny):"},
        {"CBottomLidLayoutDlg", -1, "Layout - Bottom and lid in common sheet", "Rozłożenie użytków dna i wieka na 1 arkuszu (Layout)"},
        {"CBottomLidLayoutDlg", 16, "Bottoms and lids will arranged on the same layer.\r\nThis solution is dedicated to symetric samples \"FEFCO\" 03xx serie.\r\nQuantity of items means set (bottom+lid)",
         "Zostaną rozłożone użytki dna i wieka na jednej warstwie.\r\nTen typ rozłożenia użytków przeznaczony jest dla symetrycznych wzorów \"FEFCO\" serii 03xx."},
        {"CLayerPropsDlg", -1, "Current layer parameters", "Właściwości aktualnej warstwy"},
        {"CLayerPropsDlg", 0, "Layer:", "Warstwa:"},
        {"CProjectDataDlg", -1, "Project properties", "Dane projektu"},
        {"CProjectDataDlg", 5, "Filename:", "Nazwa pliku:"},
        {"CProjectDataDlg", 15, "User:", "Użytkownik:"},
        {"CCostingDlg", -1, "Calculations", "Kalkulacje"},
        {"CCostingDlg", 5, "pieces", "szt."},
        {"CDiePriceDlg", -1, "Calculate die cut price and sheet price", "Oblicz cenę wykrojnika i arkusza"},
        {"CDiePriceDlg", 36, "The cost of sheet (any samples):", "Koszt arkusza materiału (layout dowolne użytki) [zł]:"},
        {"CDieboardDlg", 0, "Die cut board parameters (Dieboard)", "Parametry deski wykrojnika (Dieboard)"},
        {"CDieboardDlg", 22, "Corner radius:", "Promień narożnika:"},
        {"CRotaryDieboardDlg", 2, "2 half-cylinders plywood", "Sklejka z 2 skorup (połówek)"},
        {"CRotaryDieboardDlg", 17, "Front margin:", "Margines przedni (dolny):"},
        {"CAngleDlg", -1, "Enter angle", "Podaj kąt"},
        {"CRadiusDlg", 1, "Diameter of circle/arc:", "Średnica okręgu/łuku:"},
        {"CDistanceDlg", -1, "Enter the distance", "Podaj odległość"},
        {"CSegmentDlg", 5, "Snap point:", "Punkt zaczepienia linii:"},
        {"CDiagonalLineDlg", 2, "Angle of line tilt:", "Kąt nachylenia linii:"},
        {"CArcDirectionDlg", 0, "Anticlockwise", "Przeciwnie do ruchu wskazówek zegara"},
        {"CMirrorDlg", -1, "Choose mirror method", "Podaj sposób odbijania"},
        {"CMirrorDlg", 2, "line", "linii"},
        {"CRectangleDlg", 0, "Rectangle width:", "Szeokość prostokąta:"},
        {"CScaleDlg", -1, "Enter scale", "Podaj skalę"},
        {"CStretchDlg", 1, "Stretch by Y axis:", "Przeciągnij w osi Y:"},
        {"CChamferDlg", 0, "Line no1 shorten", "Skrócenie linii nr1"},
        {"CExtendDlg", 0, "Length (positive or negative):", "Długość (wartość dodatnia lub ujemna):"},
        {"CMoveVectorDlg", -1, "Copy/move by a vector", "Kopiuj/przesuń o wektor"},
        {"CShiftCountDlg", 2, "Along the X axis:", "Ilość w osi X:"},
        {"CPointCoordsDlg", 0, "Relative to previous point", "Odniesienie do poprzedniego punktu"},
        {"CObjectParamsDlg", -1, "Objects parameters", "Parametry obiektów"},
        {"CObjectParamsDlg", 37, "Angles (start, end):", "Kąty (początkowy, końcowy):"},
        {"CBridgeParamsDlg", 3, "Bridge parameters:", "Parametry mostków:"},
        {"CPictureParamsDlg", 5, "Path to the bitmap file:", "Ścieżka do pliku bitmapy:"},
        {"CPerforationDlg", 2, "Knife length:", "Długość noża:"},
        {"CAreaTypeDlg", 0, "Choose drawing area type", "Wybierz typ obszaru rysunku"},
        {"CTextDlg", 0, "Enter text", "Wprowadź tekst"},
        {"CTextDlg", 22, "Knives surface", "Pole obsz. noży"},
        {"CSymbolListDlg", 1, "Add custom symbol", "Dodaj niestandardowy symbol"},
    };
    // clang-format on
    const DialogTextSet en = Filled(0), pl = Filled(1);
    for (const Row& r : rows) {
        const DialogStrings& e = Of(en, r.cls);
        const DialogStrings& p = Of(pl, r.cls);
        // The caption is handled first and the row is done, because -1 converted to std::size_t
        // would be the largest possible index.
        if (r.label < 0) {
            EXPECT_EQ(e.caption, r.en) << r.cls;
            EXPECT_EQ(p.caption, r.pl) << r.cls;
            continue;
        }
        const auto i = static_cast<std::size_t>(r.label);
        // Ends the test rather than reading past the labels. Only the English list is measured, so
        // the Polish reads below rely on both languages filling the same number of labels.
        ASSERT_LT(i, e.labels.size()) << r.cls;
        EXPECT_EQ(e.labels[i], r.en) << r.cls << " " << r.label;
        EXPECT_EQ(p.labels[i], r.pl) << r.cls << " " << r.label;
    }
}

// Message takes the slot number and not a position in the list: 448 asks CSegmentDlg for the text
// of slot 448. Line breaks at the start or end, as in slots 605 and 607, are part of the text.
TEST(DialogTexts, MessagesComeFromTheirSlots) {
    struct Row {
        const char* cls;
        int slot;
        const char* en;
        const char* pl;
    };
    // clang-format off
    const Row rows[] = {
        {"CBoxmakerDlg", 590, "Overlap is wider than width!", "Zakładka dna większa od szerokości!"},
        {"CSheetFormDlg", 173, "Quantity of items by height must be larger than 0 !", "Ilość elementów po wysokości musi być większa od 0 !"},
        {"CCustomCorrugatedDlg", 345, "Angle (A) must include the range 10-90", "Kąt (A) musi mieścić się w zakresie 10-90"},
        {"CCustomFoldingDlg", 476, "Max. height for Pillowbox template = width/2", "Max. wysokość dla wzoru Pillowbox = szerokość/2"},
        {"CLayoutDlg", 493, "With optimal layout the sheet must be set", "Przy rozłożeniu optymalnym musi być ustalony arkusz"},
        {"CSheetLayoutDlg", 498, "Sheet width and height must be larger than 0!", "Szerokość i wysokość arkusza muszą być większe od 0!"},
        {"CBottomLidLayoutDlg", 605, "number of bottom samples doesn't match with number of top samples\r\n\r\n",
         "ilość użytków dna nie pasuje do ilości użytków wieka\r\n\r\n"},
        {"CCostingDlg", 607, "\r\nContinue?", "\r\nKontynuować?"},
        {"CCostingDlg", 532, "Incorrect file or no file", "Niewłaściwy plik lub brak pliku"},
        {"CSegmentDlg", 448, "Line length must be greater than 0!", "Długość odcinka musi być większa od 0!"},
        {"CDiagonalLineDlg", 121, "Incorrect data!", "Niewłaściwe dane!"},
    };
    // clang-format on
    const DialogTextSet en = Filled(0), pl = Filled(1);
    for (const Row& r : rows) {
        EXPECT_EQ(Of(en, r.cls).Message(r.slot), r.en) << r.cls << " " << r.slot;
        EXPECT_EQ(Of(pl, r.cls).Message(r.slot), r.pl) << r.cls << " " << r.slot;
    }
    // Slot 590 does hold a text, the one CBoxmakerDlg is asked for above. The empty answer shows
    // that a class gives out only its own slots, and that asking for another is not an error.
    EXPECT_EQ(Of(en, "CSegmentDlg").Message(590), "");  // a slot it does not receive
}

// A text shown by several members is listed once for each of them, so the repeats must not be
// merged: doing so would lower the member count and shift the labels after it.
TEST(DialogTexts, CostingRowLabelsGoToFourMembers) {
    const DialogTextSet en = Filled(0);
    const DialogStrings& c = Of(en, "CCostingDlg");
    for (const char* text : {"Colour of print:", "Material:", "Foil:", "Varnish:",
                             "lamination top:", "laminat. bottom:", "Die cutting:"})
        EXPECT_EQ(std::count(c.labels.begin(), c.labels.end(), text), 4) << text;
    // std::count compares whole strings, so a longer label that merely contains "of sheet" is not
    // counted.
    EXPECT_EQ(std::count(c.labels.begin(), c.labels.end(), "of sheet"), 2);
}

// The steps build on each other and cannot be reordered: one rig goes through English, Polish, an
// unknown language and English again. Each step sets the language before calling OnActivateView,
// which is what brings the texts up to date.
TEST(DialogTexts, ActivationSwitchesTheLanguageAndKeepsItForAnUnknownOne) {
    ViewRig rig;
    // Nothing is copied before the first activation.
    EXPECT_EQ(rig.view.m_dialogTexts.Find("CAngleDlg")->caption, "");

    rig.frame.settings.language = 0;
    rig.view.OnActivateView(true, &rig.view, nullptr);
    // Fetched once and read after every later switch, so refilling must change the entries in
    // place. If the set rebuilt its storage, this pointer would dangle.
    const DialogStrings* seg = rig.view.m_dialogTexts.Find("CSegmentDlg");
    EXPECT_EQ(seg->caption, "Enter line parameters");
    EXPECT_EQ(seg->Message(448), "Line length must be greater than 0!");
    // The view's own dialog objects get their texts in the same call, apart from the copies in
    // m_dialogTexts, so both are checked.
    EXPECT_EQ(rig.view.m_layerPropsDlg.m_labels[7], "Gripper margin (front margin):");

    // Deactivation loads the new language just the same.
    rig.frame.settings.language = 1;
    rig.view.OnActivateView(false, nullptr, &rig.view);
    EXPECT_EQ(seg->caption, "Podaj parametry odcinka");
    EXPECT_EQ(rig.view.m_dialogTexts.Find("CCostingDlg")->caption, "Kalkulacje");
    EXPECT_EQ(rig.view.m_projectDataDlg.m_cancelText, "Anuluj");
    EXPECT_EQ(rig.view.m_projectDataDlg.m_lidSizeLabels[2], "Wysokość/Grubość:");
    EXPECT_EQ(rig.view.m_layerPropsDlg.m_labels[8], "Margines tylny (górny):");
    // The real dialogs' composed labels and their bundle copies agree.
    const DialogStrings* project = rig.view.m_dialogTexts.Find("CProjectDataDlg");
    // Compared while Polish is loaded: by the rows above, label 5 is "Nazwa pliku:" and label 15
    // "Użytkownik:". A label built in one place and changed in only one of them fails here.
    EXPECT_EQ(project->labels[5], rig.view.m_fileNameLabel);
    EXPECT_EQ(project->labels[15], rig.view.m_userLabel);
    EXPECT_EQ(rig.view.m_dialogTexts.Find("CLayerPropsDlg")->labels[0], rig.view.m_layerLabel);

    // An unknown language leaves the table, and so every dialog copy, in Polish.
    rig.frame.settings.language = 5;
    // Polish is expected because language 1 was the last one loaded, so this step has to follow
    // that one.
    rig.view.OnActivateView(true, &rig.view, nullptr);
    EXPECT_EQ(seg->caption, "Podaj parametry odcinka");
    EXPECT_EQ(rig.view.m_dialogTexts.Find("CLayoutDlg")->labels[0], "Optymalne");
    // Together with the caption and label above, this covers all three kinds of text a class
    // holds.
    EXPECT_EQ(seg->Message(121), "Niewłaściwe dane!");

    // Going back to a known language shows that the unknown one did not block later switches.
    rig.frame.settings.language = 0;
    rig.view.OnActivateView(true, &rig.view, nullptr);
    EXPECT_EQ(rig.view.m_dialogTexts.Find("CLayoutDlg")->labels[0], "Optimal");
}
