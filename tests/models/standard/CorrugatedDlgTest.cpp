#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "models/standard/CatalogueDialogs.h"
#include "models/standard/CorrugatedDlgIds.h"
#include "models/standard/ModelPictures.h"
#include "platform/testing/ScriptedHost.h"

namespace ms = models::standard;
using namespace ms::corrugateddlg;
using platform::testing::DialogDriver;

namespace {

struct Rig {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    ms::CCustomCorrugatedDlg dlg;
    explicit Rig(int language = 0) {
        dlg.ApplyTexts(nullptr, language);
        dlg.FluteOT = {0.5, 1.0, 1.5, 2.0, 2.5, 3.0};
        dlg.FirstShow = true;
    }
    int Run(std::function<void(DialogDriver&)> script) {
        host.OnceDialog(ms::CCustomCorrugatedDlg::kTemplateId, std::move(script));
        return dlg.DoModal();
    }
};

int IndexOf(DialogDriver& d, int id, const std::string& text) {
    const std::vector<std::string> items = d.Items(id);
    auto it = std::find(items.begin(), items.end(), text);
    EXPECT_NE(it, items.end()) << text;
    return static_cast<int>(it - items.begin());
}

void Choose(DialogDriver& d, const std::string& sample, const std::string& flute = "") {
    d.Select(kModel, IndexOf(d, kModel, sample));
    if (!flute.empty()) d.Select(kFlute, IndexOf(d, kFlute, flute));
}

void Flute(DialogDriver& d, const std::string& flute) {
    d.Select(kFlute, IndexOf(d, kFlute, flute));
}

// Types into a field and leaves it for the flute list (which has no rules of its own).
void Leave(DialogDriver& d, int id, const std::string& text) {
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(kFlute);
}

int Param(char letter) {
    return kParamIds[static_cast<std::size_t>(letter - 'A')];
}

}  // namespace

TEST(CorrugatedDlg, OpeningSelectsByTheHeldName) {
    for (const auto& [held, shown] : std::vector<std::pair<std::string, std::string>>{
             {"", "0427"}, {"Stand_02", "Stand_02"}, {"Dostan Frendal NORLO_01", ""}}) {
        Rig rig;
        rig.dlg.SampleName = held;
        rig.Run([&](DialogDriver& d) {
            EXPECT_EQ(d.Items(kModel).size(), 59u);
            EXPECT_EQ(d.Text(kModel), shown);
            d.Click(kCancel);
        });
    }
}

// The samples in the order the list receives them, and as the list shows them (sorted): names
// at their places, which users and the window checks go by.
TEST(CorrugatedDlg, ListOrderStaysAsItWas) {
    const auto& names = ms::CCustomCorrugatedDlg::SampleNames();
    ASSERT_EQ(names.size(), 59u);
    const std::pair<std::size_t, const char*> received[] = {
        {0, "0914 Outside"},
        {2, "Box+Insert_01"},
        {4, "BoardSupport_01"},
        {10, "NORLO_Bottom+Lid_01"},
        {11, "NORLO_Bottom+Lid_03"},
        {12, "NORLO_Bottom+Lid_02"},
        {15, "NORLO_SpareParts_05"},
        {26, "Tray_01"},
        {27, "Dostan Frendal NORLO_02"},
        {37, "Tolmar Bartube_01"},
        {50, "0427"},
        {52, "BrevikBookWrapper_01"},
        {58, "Quistal 0914 Outside Closed 1"},
    };
    for (const auto& [at, name] : received) EXPECT_EQ(names[at], name) << at;
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        std::vector<std::string> sorted = names;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(d.Items(kModel), sorted);
        d.Click(kCancel);
    });
}

// The flute's thickness, crease allowance and the sample's defaults by flute.
TEST(CorrugatedDlg, FluteAndModelDefaults) {
    struct Row {
        const char* sample;
        const char* flute;
        const char* thickness;
        double crease;
        std::vector<std::pair<char, const char*>> params;
    };
    const Row rows[] = {
        {"Box+Insert_01",
         "C",
         "4,00",
         5,
         {{'A', "30,00"},
          {'B', "3,00"},
          {'C', "35,00"},
          {'D', "12,00"},
          {'G', "2,00"},
          {'H', "30,00"},
          {'I', "20,00"},
          {'J', "5,00"},
          {'K', "20,00"},
          {'L', "50,00"},
          {'O', "12,50"}}},
        {"Tolmar Bartube_01", "E", "1,50", 2, {{'B', "1,00"}}},
        {"Tolmar Bartube_01", "B", "3,00", 3, {{'B', "2,00"}, {'I', "15,00"}}},
        {"NORLO_SpareParts_02", "F", "1,00", 1, {{'B', "1,00"}, {'I', "6,00"}}},
        {"Separator_01", "BC", "7,00", 8, {{'I', "35,00"}}},
        {"Quistal 0914 Outside Open", "EB", "5,00", 6, {{'A', "60,00"}, {'B', "4,00"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.sample) + " " + r.flute);
        Rig rig;
        rig.Run([&](DialogDriver& d) {
            Choose(d, r.sample, r.flute);
            EXPECT_EQ(d.Text(kThickness), r.thickness);
            EXPECT_EQ(rig.dlg.FluteValue, r.crease);
            for (const auto& [letter, text] : r.params)
                EXPECT_EQ(d.Text(Param(letter)), text) << letter;
            d.Click(kCancel);
        });
    }
}

TEST(CorrugatedDlg, FixedSettingsAndDerivedDefaults) {
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        // Box+Insert_02: the width follows the length on every flute change.
        Choose(d, "Box+Insert_02");
        Leave(d, kLength, "333");
        Flute(d, "B");
        EXPECT_EQ(d.Text(kWidth), "333,00");
        // 0914 Outside: H below 40 gives O = H/4; 40 or 0 keeps 12.5.
        for (const auto& [h, o] : std::vector<std::pair<const char*, const char*>>{
                 {"30", "7,50"}, {"40", "12,50"}, {"0", "12,50"}}) {
            Choose(d, "0914 Outside");
            Leave(d, kHeight, h);
            Flute(d, "E");
            EXPECT_EQ(d.Text(Param('O')), o) << h;
            EXPECT_EQ(d.Text(kCountIds[0]), "2");
        }
        // 0427: parameter H from the flute, limited by H/2 and W/2; M and count A by W/t.
        Choose(d, "0427");
        Leave(d, kHeight, "40");
        Leave(d, kWidth, "100");
        Flute(d, "C");
        EXPECT_EQ(d.Text(Param('H')), "20,00");
        Flute(d, "F");
        EXPECT_EQ(d.Text(kCountIds[0]), "2");
        EXPECT_EQ(d.Text(Param('M')), "20,00");
        Flute(d, "B");
        EXPECT_EQ(d.Text(kCountIds[0]), "1");
        EXPECT_EQ(d.Text(Param('M')), "40,00");
        // Stand_01 and Stand_03: parameter A from the others.
        Choose(d, "Stand_01", "B");
        Leave(d, kHeight, "100");
        Leave(d, Param('C'), "10");
        Leave(d, Param('E'), "2");
        Leave(d, kCountIds[0], "2");
        EXPECT_EQ(d.Text(Param('A')), "227,50");
        // (A sample chosen afresh starts with walls of its own: C and E typed again.)
        Choose(d, "Stand_03");
        Leave(d, kHeight, "100");
        Leave(d, kCountIds[0], "3");
        Leave(d, Param('C'), "10");
        Leave(d, Param('E'), "2");
        Leave(d, Param('D'), "5");
        EXPECT_EQ(d.Text(Param('A')), "322,00");
        // Wrap_01: C = 3.5t + 2W - 3t - 2B.
        Choose(d, "Elmsgard NORLO_Wrap_01", "F");
        Leave(d, kWidth, "200");
        EXPECT_EQ(d.Text(Param('C')), "399,50");
        d.Click(kCancel);
    });
}

TEST(CorrugatedDlg, ParameterNByWidth) {
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        Choose(d, "Cakebox_01", "F");
        for (const auto& [w, n] : std::vector<std::pair<const char*, const char*>>{
                 {"300", "30,00"}, {"60", "15,00"}, {"0", "0,00"}}) {
            Leave(d, kWidth, w);
            EXPECT_EQ(d.Text(Param('N')), n) << w;
        }
        // Typed N: above W/4 cut to W/4, below W/10 raised to W/10, 0 stays.
        Leave(d, kWidth, "300");
        for (const auto& [typed, n] : std::vector<std::pair<const char*, const char*>>{
                 {"100", "75,00"}, {"20", "30,00"}, {"0", "0,00"}}) {
            Leave(d, Param('N'), typed);
            EXPECT_EQ(d.Text(Param('N')), n) << typed;
        }
        d.Click(kCancel);
    });
}

// The entry rules: a table of (sample, fields typed in order, fields expected).
TEST(CorrugatedDlg, EntryRules) {
    struct Row {
        const char* sample;
        std::vector<std::pair<int, const char*>> typed;
        std::vector<std::pair<int, const char*>> expected;
    };
    const int nA = kCountIds[0], nB = kCountIds[1], nC = kCountIds[2];
    const Row rows[] = {
        {"0914 Outside", {{kLength, "149,99"}}, {{nA, "1"}}},
        {"0914 Outside", {{kLength, "150"}}, {{nA, "2"}}},
        {"0914 Outside", {{kLength, "399.99"}}, {{nA, "2"}}},
        {"0914 Outside", {{kLength, "400"}}, {{nA, "3"}}},
        {"NORLO_TuckLid_01", {{kLength, "200"}}, {{nA, "1"}}},
        {"NORLO_TuckLid_01", {{kLength, "200.01"}}, {{nA, "2"}}},
        {"NORLO_TuckLid_01", {{kLength, "900"}}, {{nA, "3"}}},
        {"NORLO_Bottom+Lid_02", {{kWidth, "150"}}, {{nB, "1"}}},
        {"NORLO_Bottom+Lid_02", {{kWidth, "600"}}, {{nB, "3"}}},
        {"0427", {{kLength, "100"}}, {{nB, "1"}, {Param('L'), "40,00"}}},
        {"0427", {{kLength, "125"}}, {{Param('L'), "50,00"}}},
        {"Display_02", {{kLength, "120"}}, {{Param('C'), "60,00"}, {Param('D'), "20,00"}}},
        {"Display_02", {{kLength, "130"}}, {{Param('C'), "65,00"}, {Param('D'), "25,00"}}},
        {"Display_02", {{kLength, "150"}}, {{Param('C'), "75,00"}, {Param('D'), "30,00"}}},
        {"Display_02",
         {{kLength, "120"}, {kLength, "250"}},
         {{Param('C'), "100,00"}, {Param('D'), "20,00"}}},
        {"Display_02",
         {{Param('B'), "45"}, {kHeight, "90"}},
         {{Param('E'), "30,00"}, {Param('B'), "40,00"}}},
        {"Display_02",
         {{Param('B'), "45"}, {kHeight, "70"}},
         {{Param('E'), "30,00"}, {Param('B'), "30,00"}}},
        {"Elmsgard NORLO_0403",
         {{kThickness, "2"}, {Param('A'), "15"}, {kWidth, "100"}},
         {{Param('A'), "10,00"}}},
        {"Elmsgard NORLO_0403",
         {{kThickness, "2"}, {Param('A'), "15"}, {kWidth, "60"}},
         {{Param('A'), "0,00"}}},
        {"NORLO_SpareParts_04", {{kThickness, "0.4"}}, {{Param('B'), "0,40"}}},
        {"NORLO_SpareParts_04", {{kThickness, "1"}}, {{Param('B'), "0,50"}}},
        {"NORLO_SpareParts_04", {{kThickness, "1.5"}}, {{Param('B'), "1,00"}}},
        {"NORLO_SpareParts_04", {{kThickness, "3"}}, {{Param('B'), "2,00"}}},
        {"NORLO_SpareParts_04", {{kThickness, "5.5"}}, {{Param('B'), "4,00"}}},
        {"NORLO_SpareParts_04", {{kThickness, "7"}}, {{Param('B'), "5,00"}}},
        // A thickness of 0 or a lone minus restores the previous one; -2 reads as 2.
        {"Separator_01", {{kThickness, "0"}}, {{kThickness, "2,00"}}},
        {"Separator_01", {{kThickness, "-"}}, {{kThickness, "2,00"}}},
        {"Separator_01", {{kThickness, "-2.5"}}, {{kThickness, "2,50"}}},
        {"Separator_01", {{kLength, "150,5"}}, {{kLength, "150,50"}}},
        {"Separator_01", {{kLength, "1.234,5"}}, {{kLength, "1234,50"}}},
        {"Separator_01", {{kLength, "1e3"}}, {{kLength, "13,00"}}},
        {"Merrowfield 0413_01", {{kLength, "500"}, {nA, "4"}}, {{Param('A'), "50,00"}}},
        {"Merrowfield 0413_01", {{kLength, "1000"}, {nA, "4"}}, {{Param('A'), "60,00"}}},
        {"NORLO_SpareParts_01", {{nC, "5"}}, {{nC, "2"}}},
        {"NORLO_SpareParts_01", {{nC, "0"}}, {{nC, "1"}}},
        {"Tray_01",
         {{kHeight, "100"}, {Param('B'), "45"}},
         {{Param('A'), "66,00"}, {Param('C'), "22,00"}}},
        // A count of 0 in a rule that divides by it is taken as 1.
        {"Display_01", {{nB, "0"}, {kLength, "300"}}, {{Param('B'), "120,00"}}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sample + std::string(" ") + r.typed.back().second);
        Rig rig;
        rig.Run([&](DialogDriver& d) {
            Choose(d, r.sample, "E");
            for (const auto& [id, text] : r.typed) Leave(d, id, text);
            for (const auto& [id, text] : r.expected) EXPECT_EQ(d.Text(id), text) << id;
            d.Click(kCancel);
        });
    }
}

// Leaving a size unchanged runs no rule and keeps the text as typed.
TEST(CorrugatedDlg, UnchangedSizeKeepsTheTypedText) {
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        Choose(d, "0914 Outside");
        Leave(d, kLength, "150");
        d.Focus(kLength);
        d.SetText(kLength, "0150");
        d.Focus(kFlute);
        EXPECT_EQ(d.Text(kLength), "0150");
        EXPECT_EQ(rig.dlg.LText, "150,00");
        d.Click(kCancel);
    });
}

TEST(CorrugatedDlg, FieldLayoutAndLockList) {
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        const int nA = kCountIds[0];
        // Separator_02: parameters B to L by count A; M, N, O and the height never.
        Choose(d, "Separator_02");
        for (const auto& [count, last] :
             std::vector<std::pair<const char*, char>>{{"0", 'A'}, {"5", 'E'}, {"20", 'L'}}) {
            Leave(d, nA, count);
            for (char c = 'A'; c <= 'O'; ++c)
                EXPECT_EQ(d.IsEnabled(Param(c)), c <= last) << count << " " << c;
            EXPECT_FALSE(d.IsEnabled(kHeight));
            EXPECT_TRUE(d.IsEnabled(kLength));
        }
        EXPECT_EQ(d.Text(nA), "12");
        // 0914 Outside's lock list reads No lock, Thumb cut, Thumb cut; others all three.
        Choose(d, "0914 Outside");
        d.Click(k2D);
        EXPECT_EQ(d.Items(kLock), (std::vector<std::string>{"No lock", "Thumb cut", "Thumb cut"}));
        Choose(d, "0427");
        EXPECT_EQ(d.Items(kLock),
                  (std::vector<std::string>{"No lock", "Postal lock", "Thumb cut"}));
        // The Quistal wraps take lock type 1 with the list disabled.
        Choose(d, "Quistal 0914 Outside Open");
        EXPECT_EQ(d.Selection(kLock), 1);
        EXPECT_FALSE(d.IsEnabled(kLock));
        EXPECT_TRUE(d.IsEnabled(kLength) && d.IsEnabled(kWidth) && d.IsEnabled(kHeight));
        EXPECT_FALSE(d.IsEnabled(Param('A')));
        Choose(d, "Box+Insert_02");
        EXPECT_TRUE(d.IsEnabled(kLength));
        EXPECT_FALSE(d.IsEnabled(kWidth));
        Choose(d, "BoardSupport_01");
        EXPECT_FALSE(d.IsEnabled(kLength));
        EXPECT_TRUE(d.IsEnabled(kWidth) && d.IsEnabled(kHeight));
        // 0427 by lock type: M and count A always, parameters H and L, count B and O with
        // the postal lock only.
        Choose(d, "0427");
        for (int lock : {0, 1, 2}) {
            d.Select(kLock, lock);
            EXPECT_TRUE(d.IsEnabled(Param('M')) && d.IsEnabled(nA));
            EXPECT_EQ(d.IsEnabled(Param('H')), lock == 1);
            EXPECT_EQ(d.IsEnabled(kCountIds[1]), lock == 1);
            EXPECT_EQ(d.IsEnabled(Param('O')), lock != 0);
        }
        d.Click(kCancel);
    });
    Rig polish(1);
    polish.Run([&](DialogDriver& d) {
        Choose(d, "0914 Outside v2");
        d.Click(k2D);
        EXPECT_EQ(d.Items(kLock), (std::vector<std::string>{"Bez zamka", "Wycięcie na kciuk",
                                                            "Wycięcie na kciuk"}));
        d.Click(kCancel);
    });
}

TEST(CorrugatedDlg, Pictures) {
    using D = ms::CCustomCorrugatedDlg;
    EXPECT_EQ(D::PictureOf("0914 Outside", 0, 0), 857);
    EXPECT_EQ(D::PictureOf("0914 Outside", 0, 2), 864);
    EXPECT_EQ(D::PictureOf("Elmsgard KADU_TuckLid_01", 1, 2), 991);
    EXPECT_EQ(D::PictureOf("Separator_02", 1, 2), 874);
    EXPECT_EQ(D::PictureOf("0427", 2, 0), 0);
    EXPECT_EQ(D::PictureOf("0427", 0, -1), 0);
    EXPECT_EQ(D::PictureOf("Dostan Frendal NORLO_01", 0, 0), 0);
    // Our picture files share one folder with the FEFCO and ECMA dialogs' pictures.
    const std::vector<int> others = ms::ModelPictureNumbers();
    for (int n : D::PictureNumbers())
        EXPECT_FALSE(std::binary_search(others.begin(), others.end(), n)) << n;
    Rig rig;
    rig.Run([&](DialogDriver& d) {
        Choose(d, "0427");
        d.Select(kLock, 1);
        EXPECT_EQ(d.State(kPicture)->imageId, ms::ModelPictureImageId(905));
        d.Click(k3D);
        EXPECT_EQ(d.State(kPicture)->imageId, ms::ModelPictureImageId(906));
        d.Click(kCancel);
    });
}

// Every check that fails shows its message in order, and the dialog stays open; the exact
// bounds pass.
TEST(CorrugatedDlg, OkChecks) {
    struct Row {
        const char* sample;
        std::vector<std::pair<int, const char*>> typed;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"BoardSupport_01", {{Param('A'), "10"}}, {}},
        {"BoardSupport_01", {{Param('A'), "90"}}, {}},
        {"BoardSupport_02", {{Param('A'), "9.99"}}, {"Angle (A) must include the range 10-90"}},
        {"BoardSupport_01", {{Param('A'), "90.01"}}, {"Angle (A) must include the range 10-90"}},
        {"Tray_01",
         {{kHeight, "100"},
          {Param('A'), "100"},
          {Param('B'), "10"},
          {Param('C'), "20"},
          {Param('D'), "30"}},
         {"Height of the front wall (A) must be smaller than the total height",
          "Lock height (D) must be smaller than the lock length (C)",
          "Lock length (C) must be smaller than the wall width (B)"}},
        {"Stand_03", {{kWidth, "100"}, {kHeight, "140"}}, {}},
        {"Stand_03",
         {{kWidth, "100"}, {kHeight, "139.99"}},
         {"Height must be at least 40mm higher than the width"}},
        {"0427 v2", {{kLength, "200"}, {kHeight, "200"}}, {}},
        {"0427 v2",
         {{kLength, "199"}, {kHeight, "200"}},
         {"Height must be smaller than or equal to the length!"}},
        {"BrevikBookWrapper_01",
         {{kLength, "100"}, {kWidth, "101"}},
         {"Length must be longer or equal to width!"}},
        {"Pizzabox_01",
         {{kHeight, "50"}, {Param('A'), "50"}, {Param('B'), "99"}},
         {"Diameter of the holes (A) must be smaller than the height",
          "Length of the double wall (B) must be at least 2x larger than the height"}},
        {"Morvelli Box+Insert_04",
         {{kHeight, "100"}, {Param('E'), "100.5"}},
         {"Height of the insert (E) must be smaller than or equal the total height"}},
        // A size the sample uses at 0 (or below) draws no box.
        {"Tray_01", {{kLength, "0"}}, {"Too small size!"}},
        {"Elmsgard NORLO_Wrap_01", {{kWidth, "-5"}, {kHeight, "0"}}, {"Too small size!"}},
        {"BoardSupport_02", {{kHeight, "0"}}, {"Too small size!"}},
        {"Separator_02", {{kWidth, "0"}}, {"Too small size!"}},
        // A wrap's insert (C) with the hole across its edge must leave the hole inside the
        // length (holes of 4, 6, 8 by board, the first of "_03" 7, 9, 11).
        {"Elmsgard NORLO_Wrap_01",
         {{kThickness, "3"}, {kLength, "206"}, {Param('C'), "200"}},
         {"Too small size!"}},
        {"Elmsgard NORLO_Wrap_01",
         {{kThickness, "3"}, {kLength, "206.01"}, {Param('C'), "200"}},
         {}},
        {"Elmsgard NORLO_Wrap_03",
         {{kThickness, "3"}, {kLength, "209"}, {Param('C'), "200"}},
         {"Too small size!"}},
        {"Elmsgard NORLO_Wrap_03",
         {{kThickness, "3"}, {kLength, "209.01"}, {Param('C'), "200"}},
         {}},
        {"Elmsgard NORLO_Wrap_04",
         {{kThickness, "7"}, {kLength, "150"}, {Param('C'), "200"}},
         {"Too small size!"}},
        {"Elmsgard NORLO_Wrap_04",
         {{kThickness, "2"}, {kLength, "204"}, {Param('C'), "200"}},
         {"Too small size!"}},
        {"Elmsgard NORLO_Wrap_04",
         {{kThickness, "2"}, {kLength, "204.01"}, {Param('C'), "200"}},
         {}},
        // What it does not use may be 0.
        {"Separator_02", {{kHeight, "0"}}, {}},
        // The tube boxes with an insert row lock their long panels' inserts on the short ones:
        // a box wider than long is refused only where its long panel is too short for the
        // insert piece's reach (L - W/2 under 6 mm and the board).
        {"Box+Insert_01", {{kLength, "200"}, {kWidth, "200"}}, {}},
        {"Box+Insert_01", {{kLength, "200"}, {kWidth, "200.01"}}, {}},
        {"Box+Insert_01",
         {{kLength, "200"}, {kWidth, "390"}},
         {"Length must be longer or equal to width!"}},
        {"Dostan Frendal NORLO_02", {{kLength, "189"}, {kWidth, "362"}}, {}},
        {"Dostan Frendal NORLO_02",
         {{kLength, "189"}, {kWidth, "370"}},
         {"Length must be longer or equal to width!"}},
        {"Dostan Frendal NORLO_03",
         {{kLength, "250"}, {kWidth, "490"}},
         {"Length must be longer or equal to width!"}},
        {"Morvelli Box+Insert_01",
         {{kLength, "251"}, {kWidth, "298"}},
         {"Length must be longer or equal to width!"}},
        {"Morvelli Box+Insert_01", {{kLength, "298"}, {kWidth, "298"}}, {}},
        // The easel support cut out of the board reaches H sin A cos A past its spine (B/2):
        // at 75 degrees, B 100 and H 500, 125 of the board's half width.
        {"BoardSupport_02", {{kWidth, "351"}, {kHeight, "500"}}, {}},
        {"BoardSupport_02", {{kWidth, "349"}, {kHeight, "500"}}, {"Too small width!"}},
        // Tray_01's corner locks (B 50 on E flute) must leave the end wall's half (W / 2 and
        // the wall margin, 1 on E) something between them.
        {"Tray_01", {{kWidth, "98"}}, {"Too small width!"}},
        {"Tray_01", {{kWidth, "99"}}, {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.sample + std::string(" ") + r.typed.back().second);
        Rig rig;
        rig.Run([&](DialogDriver& d) {
            Choose(d, r.sample);
            for (const auto& [id, text] : r.typed) Leave(d, id, text);
            const std::size_t before = rig.host.Messages().size();
            d.Click(kOk);
            std::vector<std::string> shown;
            for (std::size_t i = before; i < rig.host.Messages().size(); ++i) {
                const auto& m = rig.host.Messages()[i];
                shown.push_back(m.text);
                EXPECT_EQ(m.caption.text, "Incorrect data!");
            }
            EXPECT_EQ(shown, r.messages);
            if (!d.IsEnded()) d.Click(kCancel);
        });
    }
}

// Every sample of the list passes OK at the values it starts with and is accepted without a
// message: the tower and the pizza boxes start at sizes their own checks take.
TEST(CorrugatedDlg, EverySampleIsAccepted) {
    for (const std::string& sample : ms::CCustomCorrugatedDlg::SampleNames()) {
        SCOPED_TRACE(sample);
        Rig rig;
        const int result = rig.Run([&](DialogDriver& d) {
            Choose(d, sample);
            d.Click(kOk);
            if (!d.IsEnded()) d.Click(kCancel);
        });
        EXPECT_EQ(result, platform::ui::kOk);
        EXPECT_TRUE(rig.dlg.Accepted);
        EXPECT_TRUE(rig.host.Messages().empty());
    }
}

TEST(CorrugatedDlg, EmptyNameIsRefusedInPolish) {
    Rig rig(1);
    rig.dlg.SampleName = "Dostan Frendal NORLO_01";  // no entry holds it: nothing selected
    rig.Run([&](DialogDriver& d) {
        d.Click(kOk);
        ASSERT_FALSE(rig.host.Messages().empty());
        EXPECT_EQ(rig.host.Messages()[0].text, "Nie wybrano typu wzoru!");
        EXPECT_EQ(rig.host.Messages()[0].caption.text, "Brak danych!");
        EXPECT_FALSE(d.IsEnded());
        d.Click(kCancel);
    });
}

// A sample chosen afresh starts with sizes it draws, whatever the sample before it left: after
// the easel supports (no length) and the separator (no height) every sample opens with each
// size it uses above 0 and passes OK; the width of the square-bottomed boxes is their length.
TEST(CorrugatedDlg, EverySampleOpensWithSizesOfItsOwn) {
    for (const std::string& sample : ms::CCustomCorrugatedDlg::SampleNames()) {
        SCOPED_TRACE(sample);
        Rig rig;
        rig.Run([&](DialogDriver& d) {
            Choose(d, "BoardSupport_01");
            Choose(d, "Separator_02");
            Choose(d, sample);
            for (int id : kSizeIds) {
                if (!d.IsEnabled(id)) continue;
                SCOPED_TRACE(id);
                EXPECT_NE(d.Text(id), "0,00");
                EXPECT_EQ(d.Text(id).find('-'), std::string::npos);
            }
            if (sample == "Morvelli Box+Insert_04" || sample == "Morvelli Box+Insert_05") {
                EXPECT_FALSE(d.IsEnabled(kWidth));
                EXPECT_EQ(d.Text(kWidth), d.Text(kLength));
            }
            d.Click(kOk);
            if (!d.IsEnded()) d.Click(kCancel);
        });
        EXPECT_TRUE(rig.dlg.Accepted);
        EXPECT_TRUE(rig.host.Messages().empty());
        if (sample == "Morvelli Box+Insert_04" || sample == "Morvelli Box+Insert_05") {
            EXPECT_EQ(rig.dlg.W, rig.dlg.L);
        }
    }
}

TEST(CorrugatedDlg, ZeroSizeIsRefusedInPolish) {
    Rig rig(1);
    rig.Run([&](DialogDriver& d) {
        Choose(d, "Tray_01");
        Leave(d, kWidth, "0");
        d.Click(kOk);
        ASSERT_EQ(rig.host.Messages().size(), 1u);
        EXPECT_EQ(rig.host.Messages()[0].text,
                  "Zbyt ma\xC5\x82"
                  "e wymiary!");
        EXPECT_EQ(rig.host.Messages()[0].caption.text,
                  "Niew\xC5\x82"
                  "a\xC5\x9B"
                  "ciwe dane!");
        EXPECT_FALSE(d.IsEnded());
        d.Click(kCancel);
    });
}

TEST(CorrugatedDlg, WidthOverLengthIsRefusedInPolish) {
    Rig rig(1);
    rig.Run([&](DialogDriver& d) {
        Choose(d, "Box+Insert_01");
        Leave(d, kLength, "189");
        Leave(d, kWidth, "370");
        d.Click(kOk);
        ASSERT_EQ(rig.host.Messages().size(), 1u);
        EXPECT_EQ(rig.host.Messages()[0].text,
                  "D\xC5\x82ugo\xC5\x9B\xC4\x87 musi by\xC4\x87 wieksza lub r\xC3\xB3wna "
                  "szeroko\xC5\x9B"
                  "ci!");
        EXPECT_FALSE(d.IsEnded());
        d.Click(kCancel);
    });
}

// The values of a drawing (as the copy from a document gives them) are shown and handed back
// as they are: no flute default, fixed setting or derived value is loaded over them, the
// typed thickness stays, and the crease allowance is the flute's.
TEST(CorrugatedDlg, ValuesOfADrawingComeBackUnchanged) {
    Rig rig;
    ms::CCustomCorrugatedDlg& g = rig.dlg;
    g.SampleName = "Elmsgard NORLO_Wrap_01";
    g.FluteText = "B";
    g.Thickness = 3.2f, g.ThicknessText = "3,20";
    g.L = 310, g.W = 120, g.H = 90;
    g.LText = "310,00", g.WText = "120,00", g.HText = "90,00";
    for (std::size_t i = 0; i < 15; ++i) g.Params[i] = 11.0 + static_cast<double>(i);
    for (std::size_t i = 0; i < 15; ++i) g.ParamTexts[i] = std::to_string(11 + i) + ",00";
    g.Counts = {3, 1, 2, 0};
    g.ParametersFromDocument = true;
    const auto params = g.Params;
    const auto counts = g.Counts;
    const int result = rig.Run([&](DialogDriver& d) {
        EXPECT_EQ(d.Text(kThickness), "3,20");
        EXPECT_EQ(d.Text(Param('C')), "13,00");
        d.Click(kOk);
    });
    EXPECT_EQ(result, platform::ui::kOk);
    EXPECT_EQ(g.Params, params);
    EXPECT_EQ(g.Counts, counts);
    EXPECT_EQ(g.Thickness, 3.2f);
    EXPECT_EQ(g.L, 310);
    EXPECT_EQ(g.W, 120);
    EXPECT_EQ(g.H, 90);
    EXPECT_EQ(g.FluteValue, 3);
}
