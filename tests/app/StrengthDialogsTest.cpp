// Settings > Board grades and Project > Box compression (BCT), driven as a user drives them.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "TestSupport.h"
#include "app/BoardGradesDlg.h"
#include "app/BoxStrengthDlg.h"
#include "platform/testing/ScriptedHost.h"
#include "strength/Compression.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
using platform::testing::ScopedHost;
using platform::testing::ScriptedHost;

class StrengthDialogs : public ::testing::Test {
  protected:
    ScriptedHost host;
    ScopedHost scope{host};
    apptest::TempFolder dir;
};

// The grades as rows; a bad row is refused with its place, a sound table written to the file.
TEST_F(StrengthDialogs, BoardGradesEditsTheDatabaseFoldersTable) {
    using namespace gradesdlg;
    for (int language : {0, 1}) {
        CBoardGradesDlg dlg;
        host.AnswerMessage(platform::ui::kOk);
        host.AnswerMessage(platform::ui::kOk);
        host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
            EXPECT_EQ(d.Text(RowId(4, kRowName)), "B 32 ECT");
            EXPECT_EQ(d.Text(RowId(4, kRowCaliper)), "3,20");
            EXPECT_EQ(d.Text(kFluteHead), language == 1 ? "Fala" : "Flute");
            // A new grade in the first empty row, first with an ECT out of range.
            d.SetText(RowId(14, kRowFlute), "C");
            d.SetText(RowId(14, kRowWalls), "1");
            d.SetText(RowId(14, kRowCaliper), "4,1");
            d.SetText(RowId(14, kRowEct), "700");
            d.SetText(RowId(14, kRowName), "C own");
            d.Focus(kOk);
            d.Click(kOk);
            EXPECT_EQ(d.Dialog().FocusId(), RowId(14, kRowEct));
            d.SetText(RowId(14, kRowEct), "6,5");
            // Two grades of one name.
            d.SetText(RowId(15, kRowFlute), "C");
            d.SetText(RowId(15, kRowWalls), "1");
            d.SetText(RowId(15, kRowCaliper), "4");
            d.SetText(RowId(15, kRowEct), "6");
            d.SetText(RowId(15, kRowName), "C own");
            d.Focus(kOk);
            d.Click(kOk);
            EXPECT_EQ(d.Dialog().FocusId(), RowId(15, kRowName));
            for (int k = 0; k < kColumns; ++k) d.SetText(RowId(15, k), "");
            d.Focus(kOk);
            d.Click(kOk);
        });
        ASSERT_EQ(RunBoardGrades(dlg, language, dir.Win()), platform::ui::kOk);
        const std::optional<strength::StrengthTable> t = strength::ReadStrengthTableFile(dir.Win());
        ASSERT_TRUE(t);
        ASSERT_EQ(t->grades.size(), 15u);
        EXPECT_EQ(t->grades.back(), (strength::BoardGrade{"C", 1, 4.1, 6.5, "C own"}));
        std::filesystem::remove(dir.NativeFile(strength::kBoardGradesFileName));
    }
}

// The window shows McKee's inputs and figure; another grade chosen and a style's factor are
// kept in the table for the next drawing.
TEST_F(StrengthDialogs, BoxCompressionShowsItsInputsAndKeepsTheChoices) {
    using namespace bctdlg;
    CBoxStrengthDlg dlg;
    const strength::DrawnBox rsc{"FEFCO 0201", 1, "B", 400, 300};
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        EXPECT_EQ(d.Items(kGrade), (std::vector<std::string>{"B 32 ECT", "B 44 ECT"}));
        EXPECT_EQ(d.Text(kValueBase + kPerimeterRow), "1400,00 mm");
        EXPECT_EQ(d.Text(kValueBase + kEctRow), "5,60 kN/m");
        EXPECT_FALSE(d.IsEnabled(kFactor));  // the slotted box is the measure itself
        const double bct = strength::McKeeBctNewtons(5.60, 3.2, 1400);
        EXPECT_EQ(d.Text(kValueBase + kBctRow).substr(0, 6),
                  std::to_string(std::lround(bct)) + " N");
        d.Select(kGrade, 1);
        EXPECT_NE(d.Text(kValueBase + kEctRow).find("7,71"), std::string::npos);
        d.Focus(kOk);
        d.Click(kOk);
    });
    ASSERT_EQ(RunBoxStrength(dlg, 0, rsc, dir.Win()), platform::ui::kOk);
    strength::StrengthTable t = strength::LoadStrengthTable(dir.Win());
    EXPECT_EQ(t.GradeFor("B")->name, "B 44 ECT");

    const strength::DrawnBox tray{"FEFCO 0427", 1, "B", 400, 300};
    host.AnswerMessage(platform::ui::kOk);
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        EXPECT_TRUE(d.IsEnabled(kFactor));
        d.SetText(kFactor, "0");
        d.Focus(kOk);
        d.Click(kOk);
        EXPECT_EQ(d.Dialog().FocusId(), kFactor);
        d.SetText(kFactor, "55");
        EXPECT_NEAR(dlg.Current().bctN, 0.55 * strength::McKeeBctNewtons(7.71, 3.2, 1400), 1e-9);
        d.Focus(kOk);
        d.Click(kOk);
    });
    ASSERT_EQ(RunBoxStrength(dlg, 1, tray, dir.Win()), platform::ui::kOk);
    EXPECT_EQ(strength::LoadStrengthTable(dir.Win()).FactorOf("FEFCO 0427"), 55.0);

    // Folding carton: the formula does not apply and nothing is asked.
    host.OnceDialog(kTemplateId, [&](DialogDriver& d) {
        EXPECT_NE(d.Text(kValueBase + kBctRow).find("does not apply"), std::string::npos);
        EXPECT_FALSE(d.IsEnabled(kGrade));
        EXPECT_FALSE(d.IsEnabled(kFactor));
        d.PressEscape();
    });
    RunBoxStrength(dlg, 0, {"ECMA A20.20.03.01", 0, "E", 60, 30}, dir.Win());
}

}  // namespace
}  // namespace veltrano
