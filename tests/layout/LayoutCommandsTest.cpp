#include <gtest/gtest.h>

#include <filesystem>

#include "doc/Document.h"
#include "layout/LayoutCommands.h"
#include "layout/SheetList.h"
#include "tests/layout/LayoutRig.h"
#include "tests/layout/TempFolder.h"

using namespace layout;
using layouttest::TempFolder;
using platform::testing::DialogDriver;
using platform::ui::kOk;

namespace {

// A view with its layout commands over a database folder of its own; a 100 x 50 bottom and an
// 80 x 40 lid are drawn.
struct CommandRig : layouttest::Rig {
    TempFolder db;
    LayoutCommands commands{view};
    explicit CommandRig(double bottomW = 100, double bottomH = 50) {
        frame.settings.databaseFolder = db.Folder();
        Rect(0, 0, 0, bottomW, bottomH);
        Rect(1, 0, 0, 80, 40);
        Layer(0);
    }
    bool Shown(int templateId) const {
        const auto& s = host.ShownDialogs();
        return std::find(s.begin(), s.end(), templateId) != s.end();
    }
};

}  // namespace

TEST(ArrangeSamples, DialogValuesBuildTheLayoutOfTheCurrentLayer) {
    CommandRig rig;
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kKind, 1);  // kind 0
        d.SetText(CLayoutDlg::kUpsAcross, "3");
        d.SetText(CLayoutDlg::kUpsDown, "2");
        d.SetText(CLayoutDlg::kGapAcross, "5");
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
    });
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(rig.view.m_layer, 2);
    EXPECT_EQ(rig.Grid(2).columns, 3);
    EXPECT_EQ(rig.Grid(2).gapX, 5);
    EXPECT_EQ(rig.document.Layer(2)->m_aPlacements.GetSize(), 6);
    EXPECT_EQ(rig.document.Layer(2)->m_aPlacements[1]->x, 0);
    EXPECT_EQ(rig.document.Layer(2)->m_aPlacements[2]->x, 105);
    // The missing user sheet file was created, empty.
    EXPECT_EQ(std::filesystem::file_size(rig.db.File(kUserSheetFile)), 0u);
}

TEST(ArrangeSamples, ZeroUpsTellTheUserOrTheBatchReport) {
    {
        CommandRig rig;
        rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
            d.SetText(CLayoutDlg::kUpsAcross, "0");
            d.Click(1);
        });
        rig.view.OnCommand(layoutcmd::ArrangeSamples.pl);
        EXPECT_EQ(rig.host.LastMessageText(), "0 units arranged on the sheet");
        EXPECT_EQ(rig.document.Layer(2)->m_aLines.GetSize(), 0);
        EXPECT_EQ(rig.view.m_layer, 2);
    }
    {
        CommandRig rig;
        std::vector<std::string> report;
        rig.commands.BatchReport = [&](const std::string& s) { report.push_back(s); };
        rig.view.m_batchMode = 1;
        rig.view.m_language = 1;
        rig.Grid(2).columns = 0;
        rig.view.OnCommand(layoutcmd::ArrangeSamples.pl);
        EXPECT_FALSE(rig.Shown(CLayoutDlg::kTemplateId));
        EXPECT_TRUE(rig.host.Messages().empty());
        EXPECT_EQ(report, std::vector<std::string>{"Na arkuszu rozmieszczono 0 użytków"});
    }
}

TEST(ArrangeSamples, LayersItDoesNotServe) {
    for (int layer : {4, 10, 1000, 5, 6}) {
        CommandRig rig;
        rig.Layer(layer);
        rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
        EXPECT_TRUE(rig.host.ShownDialogs().empty()) << layer;
    }
    // A missing database folder is reported, and the command goes on.
    CommandRig rig;
    rig.frame.settings.databaseFolder = rig.db.Folder() + "missing/";
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(rig.host.Messages().front().text,
              "Missing database directory. Please set directory here: "
              "Menu/Settings/Database/Paths settings");
    EXPECT_TRUE(rig.Shown(CLayoutDlg::kTemplateId));
}

TEST(ArrangeSamples, OptimalSearchesAndStoresTheBestKind) {
    CommandRig rig;
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kKind, 0);  // Optimal: the sheet must be set
        d.Select(CLayoutDlg::kFit, 2);
        d.SetText(CLayoutDlg::kWidth, "1000");
        d.SetText(CLayoutDlg::kHeight, "700");
        d.Click(1);
    });
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(rig.Grid(2).pattern, 0);
    EXPECT_EQ(rig.Grid(2).columns * rig.Grid(2).rows, 140);
    EXPECT_EQ(rig.document.Layer(2)->m_aPlacements.GetSize(), 140);
}

TEST(LayoutDialog, Fields) {
    CommandRig rig;
    rig.host.AnswerMessage(kOk);
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kFit, 2);
        struct Case {
            int id;
            const char* typed;
            const char* shown;
        } cases[] = {
            {CLayoutDlg::kGapAcross, "-1.5", "-1,50"},
            {CLayoutDlg::kGapDown, "1a", "0,00"},
            {CLayoutDlg::kWidth, "1a2", "12,0"},
            {CLayoutDlg::kHeight, "1.2.3", "12,3"},
        };
        for (const Case& c : cases) {
            d.SetText(c.id, c.typed);
            d.Focus(CLayoutDlg::kKind);
            EXPECT_EQ(d.Text(c.id), c.shown) << c.typed;
        }
        d.SetText(CLayoutDlg::kUpsAcross, "4");
        d.SetText(CLayoutDlg::kUpsDown, "3");
        d.Focus(CLayoutDlg::kKind);
        EXPECT_EQ(d.Text(CLayoutDlg::kSets), "Sheet contains parts for:\r\n 6,0000 sets");
        // Optimal with no sheet: the mode becomes 2 and the margins are minimums.
        d.Select(CLayoutDlg::kFit, 0);
        d.Select(CLayoutDlg::kKind, 0);
        EXPECT_EQ(d.Selection(CLayoutDlg::kFit), 2);
        EXPECT_EQ(d.Text(1348), "Minimum front margin:");
        EXPECT_FALSE(d.IsVisible(CLayoutDlg::kUpsAcross));
        // A zero width in mode 2 keeps the dialog open.
        d.SetText(CLayoutDlg::kWidth, "0");
        d.Click(1);
        EXPECT_FALSE(d.IsEnded());
        d.Click(2);
    });
    rig.document.m_dBottomsPerSet = 2;
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(rig.host.Messages().front().text, "With optimal layout the sheet must be set");
    EXPECT_EQ(rig.host.Messages().back().text, "Sheet width and height must be larger than 0!");
    EXPECT_EQ(rig.view.m_layer, 0);  // cancelled
}

TEST(LayoutDialog, StandardSheetsFromTheList) {
    CommandRig rig;
    layouttest::WriteBytes(rig.db.File(kDefaultSheetFile),
                           EncodeSheetRecord("B1", {1000, 700, 12.5, 5, 5, 5}));
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kFit, 3);
        ASSERT_EQ(d.Items(CLayoutDlg::kSheet), std::vector<std::string>{"B1"});
        d.Select(CLayoutDlg::kSheet, 0);
        EXPECT_EQ(d.Text(CLayoutDlg::kWidth), "1000,0");
        EXPECT_EQ(d.Text(CLayoutDlg::kGripper), "12,5");
        // "+" under a new name appends a user sheet.
        d.SetText(CLayoutDlg::kSheet, "Mine");
        d.Click(1395);
        EXPECT_EQ(d.Items(CLayoutDlg::kSheet), (std::vector<std::string>{"B1", "Mine"}));
        // A size the file cannot hold is refused.
        d.SetText(CLayoutDlg::kWidth, "70000");
        d.Focus(CLayoutDlg::kHeight);
        d.Click(1395);
        d.Click(1);
    });
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(std::filesystem::file_size(rig.db.File(kUserSheetFile)), kSheetRecordSize);
    EXPECT_EQ(rig.host.Messages().back().text,
              "Sheet sizes and margins must not be larger than 65535.99!");
    EXPECT_EQ(rig.document.Sheet(2)->name, "Mine");
    EXPECT_EQ(rig.document.Sheet(2)->choice, 3);
}

// A typed name that only begins like a listed sheet stays a new name: "+" appends it and
// leaves the listed sheet alone. A built-in sheet saved with "+" becomes the user's own sheet;
// the built-in file is never rewritten.
TEST(LayoutDialog, PlusNeverRewritesAnotherOrABuiltInSheet) {
    CommandRig rig;
    const std::string defaults = EncodeSheetRecord("2000 x 1500", {2000, 1500, 20, 10, 10, 10}) +
                                 EncodeSheetRecord("B1", {1000, 700, 12, 5, 5, 5});
    layouttest::WriteBytes(rig.db.File(kDefaultSheetFile), defaults);
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kFit, 3);
        d.SetText(CLayoutDlg::kSheet, "2000");
        d.SetText(CLayoutDlg::kWidth, "2000");
        d.SetText(CLayoutDlg::kHeight, "1000");
        d.Focus(CLayoutDlg::kGripper);  // leaving the fields writes the name back
        EXPECT_EQ(d.Text(CLayoutDlg::kSheet), "2000");
        EXPECT_EQ(d.Selection(CLayoutDlg::kSheet), -1);
        d.Click(1395);
        EXPECT_EQ(d.Items(CLayoutDlg::kSheet),
                  (std::vector<std::string>{"2000", "2000 x 1500", "B1"}));
        EXPECT_EQ(d.Selection(CLayoutDlg::kSheet), 0);
        // The built-in B1 with another width.
        d.Select(CLayoutDlg::kSheet, 2);
        d.SetText(CLayoutDlg::kWidth, "1020");
        d.Focus(CLayoutDlg::kHeight);
        EXPECT_EQ(d.Selection(CLayoutDlg::kSheet), 2);
        d.Click(1395);
        EXPECT_EQ(d.Items(CLayoutDlg::kSheet),
                  (std::vector<std::string>{"2000", "2000 x 1500", "B1", "B1Default"}));
        EXPECT_EQ(d.Text(CLayoutDlg::kSheet), "B1");
        // Again on the built-in one, shown as B1Default: the user's B1 takes the sizes.
        d.Select(CLayoutDlg::kSheet, 3);
        d.SetText(CLayoutDlg::kHeight, "720");
        d.Focus(CLayoutDlg::kWidth);
        d.Click(1395);
        d.Click(2);
    });
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(layouttest::ReadBytes(rig.db.File(kDefaultSheetFile)), defaults);
    EXPECT_EQ(layouttest::ReadBytes(rig.db.File(kUserSheetFile)),
              EncodeSheetRecord("2000", {2000, 1000, 0, 0, 0, 0}) +
                  EncodeSheetRecord("B1", {1000, 720, 12, 5, 5, 5}));
}

// The search may find more than 32 ups a side (40 x 30 on 1600 x 1200 gives 40 x 40): the
// dialog then takes its own result, and the hidden counts of Optimal are not checked at all.
TEST(LayoutDialog, OptimalResultsAboveThirtyTwoKeepTheDialogUsable) {
    CommandRig rig(40, 30);
    auto optimal = [](DialogDriver& d) {
        d.Select(CLayoutDlg::kFit, 2);
        d.SetText(CLayoutDlg::kWidth, "1600");
        d.SetText(CLayoutDlg::kHeight, "1200");
        d.Select(CLayoutDlg::kKind, 0);
        d.Click(1);
        EXPECT_TRUE(d.IsEnded());
    };
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, optimal);
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    ASSERT_EQ(rig.Grid(2).columns, 40);
    ASSERT_EQ(rig.Grid(2).rows, 40);
    // Optimal picked again: the hidden counts of 40 prompt nothing.
    rig.Layer(0);
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, optimal);
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_TRUE(rig.host.Messages().empty());
    EXPECT_EQ(rig.Grid(2).columns * rig.Grid(2).rows, 1600);
    // The found kind shown with its 40 x 40: OK keeps them.
    rig.Layer(0);
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        EXPECT_TRUE(d.IsVisible(CLayoutDlg::kUpsAcross));
        EXPECT_EQ(d.Text(CLayoutDlg::kUpsAcross), "40");
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
        EXPECT_TRUE(d.IsEnded());
    });
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_TRUE(rig.host.Messages().empty());
    EXPECT_EQ(rig.document.Layer(2)->m_aPlacements.GetSize(), 1600);
    // A count typed above both 32 and what the dialog was given is refused, once.
    rig.Layer(0);
    rig.host.AnswerMessage(kOk);
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.SetText(CLayoutDlg::kUpsAcross, "41");
        d.Focus(CLayoutDlg::kUpsDown);
        d.PressEscape();
    });
    rig.view.OnCommand(layoutcmd::ArrangeSamples.en);
    ASSERT_EQ(rig.host.Messages().size(), 1u);
    EXPECT_EQ(rig.host.Messages().front().text, "Please enter an integer between 0 and 40.");
}

TEST(ArrangeBottomLid, BuildsLayer4FromTheDialog) {
    CommandRig rig;
    rig.Layer(2);
    rig.host.OnceDialog(CBottomLidLayoutDlg::kTemplateId, [](DialogDriver& d) {
        // The document's defaults: kind 0, two of each.
        EXPECT_EQ(d.Selection(CBottomLidLayoutDlg::kKind), 0);
        EXPECT_EQ(d.Text(CBottomLidLayoutDlg::kBottomsAcross), "2");
        d.SetText(CBottomLidLayoutDlg::kLidsDown, "1");
        d.Focus(CBottomLidLayoutDlg::kKind);
        EXPECT_EQ(d.Text(CBottomLidLayoutDlg::kSets),
                  "number of bottom samples doesn't match with number of top samples\r\n\r\n"
                  "Sheet contains parts for:\r\n 4,0000 sets of bottom\r\n2,0000 sets of lid");
        d.Select(CBottomLidLayoutDlg::kKind, 5);
        EXPECT_EQ(
            d.Text(CBottomLidLayoutDlg::kDescription)
                .find("Bottoms and lids will arranged on the same layer. Bottom connected to lid "
                      "by flat edge.\r\n"),
            0u);
        d.SetText(CBottomLidLayoutDlg::kBottomsAcross, "33");
        d.Focus(CBottomLidLayoutDlg::kKind);
        d.SetText(CBottomLidLayoutDlg::kBottomsAcross, "2");
        d.Select(CBottomLidLayoutDlg::kKind, 0);
        d.Click(1);
    });
    rig.view.OnCommand(layoutcmd::ArrangeBottomLid.en);
    EXPECT_EQ(rig.host.Messages().front().text, "Please enter an integer between 1 and 32.");
    EXPECT_EQ(rig.view.m_layer, 4);
    EXPECT_EQ(rig.document.Layer(4)->m_aPlacements.GetSize(), 4 + 2);
    // Layer 1 without a lid: no dialog.
    CommandRig empty;
    empty.document.Layer(1)->m_aLines.RemoveAll();
    *empty.document.LayerUsed(1) = 0;
    empty.view.OnCommand(layoutcmd::ArrangeBottomLid.en);
    EXPECT_TRUE(empty.host.ShownDialogs().empty());
}

TEST(DrawSheet, OnLayoutLayersOnly) {
    CommandRig rig;
    rig.view.OnCommand(layoutcmd::DrawSheet.en);  // layer 0: no dialog
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    rig.Set(2, 0, 2, 1);
    layout::BuildLayout(rig.document, 2);
    rig.Layer(2);
    rig.host.OnceDialog(CSheetLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CSheetLayoutDlg::kFit, 2);
        EXPECT_TRUE(d.IsVisible(CSheetLayoutDlg::kWidth));
        EXPECT_FALSE(d.IsVisible(CSheetLayoutDlg::kGripper));
        d.SetText(CSheetLayoutDlg::kWidth, "12x5");
        d.Focus(CSheetLayoutDlg::kHeight);
        EXPECT_EQ(d.Text(CSheetLayoutDlg::kWidth), "125,0");
        d.Click(1);  // height 0: refused
        EXPECT_FALSE(d.IsEnded());
        d.SetText(CSheetLayoutDlg::kWidth, "400");
        d.SetText(CSheetLayoutDlg::kHeight, "1,5");
        d.Focus(CSheetLayoutDlg::kWidth);
        EXPECT_EQ(d.Text(CSheetLayoutDlg::kHeight), "1,5");
        d.SetText(CSheetLayoutDlg::kHeight, "300");
        d.Click(1);
    });
    const int lines = rig.document.Layer(2)->m_aLines.GetSize();
    const int dims = rig.document.Layer(2)->m_aDimensions.GetSize();
    rig.view.OnCommand(layoutcmd::DrawSheet.en);
    EXPECT_EQ(rig.document.Layer(2)->m_aLines.GetSize(), lines + 4);
    EXPECT_EQ(rig.document.Layer(2)->m_aDimensions.GetSize(), dims + 4);
    EXPECT_EQ(rig.document.SheetBox(2)->maxX - rig.document.SheetBox(2)->minX, 400);
}

// A layout whose records would pass the limit is refused with a message (the report in a
// batch run) and leaves the document as it was: its layout layer and its settings.
TEST(ArrangeSamples, ALayoutPastTheRecordLimitIsRefused) {
    // A sample of 300 records: 7,200 ups on a 6,000 mm sheet would make 2,160,000.
    auto rig = std::make_unique<CommandRig>();
    rig->document.m_nCurrentLayer = 0;
    for (int k = 0; k < 296; ++k) rig->document.AddLine(1, 10, 1 + k * 0.1, 90, 1 + k * 0.1);
    rig->Set(2, 0, 2, 2);
    rig->view.m_batchMode = 1;
    rig->view.OnCommand(layoutcmd::ArrangeSamples.en);  // a small layout first
    rig->view.m_batchMode = 0;
    // The four edges the copies share are drawn once.
    ASSERT_EQ(rig->document.Layer(2)->m_aLines.GetSize(), 4 * 300 - 4);
    const doc::LayoutGrid grid = rig->Grid(2);
    rig->Layer(0);
    rig->host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kKind, 0);  // Optimal
        d.Select(CLayoutDlg::kFit, 2);
        d.SetText(CLayoutDlg::kWidth, "6000");
        d.SetText(CLayoutDlg::kHeight, "6000");
        d.Click(1);
    });
    rig->view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(rig->host.LastMessageText(),
              "The layout was not made: 7200 ups would put 2160000 elements on the sheet, more "
              "than the limit of 2,000,000. Please choose a smaller sheet or fewer ups.");
    EXPECT_EQ(rig->document.Layer(2)->m_aLines.GetSize(), 4 * 300 - 4);
    EXPECT_EQ(rig->document.Layer(2)->m_aPlacements.GetSize(), 4);
    EXPECT_EQ(rig->Grid(2), grid);
    EXPECT_EQ(rig->document.Sheet(2)->width, 0);
    EXPECT_EQ(rig->view.m_layer, 0);

    // In a batch run the note goes to the report, in the run's language.
    std::vector<std::string> report;
    rig->commands.BatchReport = [&](const std::string& s) { report.push_back(s); };
    rig->view.m_batchMode = 1;
    rig->view.m_language = 1;
    rig->Set(2, 0, 120, 60);
    rig->view.OnCommand(layoutcmd::ArrangeSamples.en);
    EXPECT_EQ(report, std::vector<std::string>{
                          "Nie utworzono rozkładu: 7200 użytków dałoby na arkuszu 2160000 "
                          "elementów, więcej niż dopuszczalne 2 000 000. Proszę wybrać mniejszy "
                          "arkusz lub mniej użytków."});
    EXPECT_EQ(rig->document.Layer(2)->m_aPlacements.GetSize(), 4);
    EXPECT_EQ(rig->Grid(2).columns, 120);  // the run's settings, as it wrote them
}
