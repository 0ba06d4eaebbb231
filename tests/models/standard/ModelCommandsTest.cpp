/*
 * Drives the model commands of a view and checks what reaches the dialogs, the document and the
 * generators. The usual path is a script queued with OnceDialog, a command sent through
 * view.OnCommand, then checks on rig.p, on the dialogs kept in rig.commands and on the names in
 * spies::Calls(). The script has to be queued first, because the dialog runs inside OnCommand. The
 * generators are spies that draw nothing here, so the values checked after OK come from the
 * commands and dialogs. Some tests call CopyModelToDialog or RegenerateModel directly instead of
 * going through a menu command.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <string>
#include <vector>

#include "doc/ModelData.h"
#include "models/standard/ModelCommands.h"
#include "tests/models/standard/GeneratorSpies.h"
#include "tests/platform/io/TempDir.h"
#include "tests/view/ViewFixture.h"

using namespace models::standard;
using platform::testing::DialogDriver;
using platform::ui::kOk;

namespace {

// A view with its model commands, spies for the generators and a frame whose flute rows all
// differ (row i: GF 10+i, PA2 20+i ... OT 0.25 (i+1)).
struct CommandRig : viewtest::ViewRig {
    // Members are built in this order after the ViewRig base, so view and document exist before
    // commands and p bind to them, and the spies are in place before the commands. Destruction
    // runs backwards, so the real generator table returns only after the commands are gone.
    spies::Installed installed;
    ModelCommands commands{view};
    doc::ModelParams p{document};

    CommandRig() {
        commands.CheckDiesOnOk(false);
        for (std::size_t i = 0; i < 6; ++i) {
            view::FluteSettings& f = frame.settings.flutes[i];
            const double n = static_cast<double>(i);
            f.GF = 10 + n;
            f.PA2 = 20 + n;
            f.PA3 = 30 + n;
            f.PA4 = 40 + n;
            f.PA5 = 50 + n;
            f.HA = 60 + n;
            f.FA = 70 + n;
            f.SC = 80 + n;
            f.THK = 90 + n;
            f.OT = 0.25 * (n + 1);
        }
        // Layer 3 and tool 5 differ from the layer 0 and tool 1 that an accepted model leaves
        // behind, so a test can tell whether the command reset them or left them alone.
        Layer(3);
        view.m_tool = 5;
    }
    // Closes the dialog by OK, generating anyway when its checks list faults.
    void Ok(DialogDriver& d) {
        // The answer is queued before the click because a message would appear during it. If the
        // dialog is still open afterwards, it is ended with kOk by hand, so the command goes on as
        // after an accepted dialog.
        host.AnswerMessage(kOk);
        d.Click(1);
        if (!d.IsEnded()) d.Dialog().EndDialog(kOk);
    }
    bool Shown(int templateId) const {
        const auto& s = host.ShownDialogs();
        return std::find(s.begin(), s.end(), templateId) != s.end();
    }
};

// Gives the position of the first item with exactly this text, or -1 when the list has none. The
// value goes straight to Select, so a wrong name shows up in the checks after the command.
int IndexOf(DialogDriver& d, int id, const std::string& text) {
    const std::vector<std::string> items = d.Items(id);
    auto it = std::find(items.begin(), items.end(), text);
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

TEST(ModelCommands, FefcoOkWritesTheModelAndRegenerates) {
    CommandRig rig;
    rig.frame.settings.fefcoRoundTo1mm = true;
    rig.host.OnceDialog(fefcodlg::kTemplateId, [&](DialogDriver& d) {
        d.Select(fefcodlg::kModel, IndexOf(d, fefcodlg::kModel, "0201"));
        d.Select(fefcodlg::kFlute, IndexOf(d, fefcodlg::kFlute, "EB"));
        d.SetText(fefcodlg::kL, "300");
        d.SetText(fefcodlg::kW, "200");
        d.SetText(fefcodlg::kH, "150");
        d.Focus(fefcodlg::kThickness);
        rig.Ok(d);
    });
    // The queued script runs inside this call; when it returns, the dialog is closed and the
    // document is written.
    rig.view.OnCommand(modelcmd::Fefco.en);

    EXPECT_EQ(rig.p.ModelName, "FEFCO 0201");
    EXPECT_EQ(rig.p.Flute, "EB");
    EXPECT_EQ(rig.p.L, 300);
    EXPECT_EQ(rig.p.W, 200);
    // The EB row (index 4) of the settings.
    EXPECT_EQ(rig.p.PA2, 24);
    EXPECT_EQ(rig.p.PA3, 34);
    EXPECT_EQ(rig.p.PA5, 54);
    EXPECT_EQ(rig.p.HA, 64);
    EXPECT_EQ(rig.p.FA, 74);
    // Row 4 has OT 0.25 * (4 + 1) = 1.25, which a float holds exactly, so plain equality works
    // here and in the thickness difference below.
    EXPECT_EQ(rig.p.OT, 1.25f);
    EXPECT_EQ(rig.p.EffectiveThickness, rig.p.Thickness - 1.25f);
    // The flap allowance is the row's PA3, 30 + 4.
    EXPECT_EQ(rig.p.FlapAllowance, 34);
    EXPECT_EQ(rig.p.BoardKind, 1);
    EXPECT_EQ(rig.p.RoundTo1mm, 1);
    // The dialog's flute arrays run B, BC, C, E, EB, F.
    EXPECT_EQ(rig.commands.m_fefcoDlg.FluteSC[0], 82);
    // The settings rows have another order than the dialog's arrays: B's 82 at index 0 comes from
    // row 2 (80 + 2), and F's 90 at index 5 comes from row 0 (90 + 0). The command has to map each
    // flute by name, not by index.
    EXPECT_EQ(rig.commands.m_fefcoDlg.FluteThickness[5], 90);
    EXPECT_FALSE(rig.commands.m_fefcoDlg.ParametersFromDocument);
    EXPECT_TRUE(rig.document.IsModified());
    EXPECT_EQ(rig.view.m_layer, 0);
    EXPECT_EQ(rig.document.m_nCurrentLayer, 0);
    EXPECT_EQ(spies::Calls(), std::vector<std::string>{"fefco"});
    // The spy saw the new name, so the name is written before the generator runs.
    EXPECT_EQ(spies::nameSeen, "FEFCO 0201");
    EXPECT_EQ(rig.view.m_tool, 1);
}

// Cancel shows the document's values again (texts with a decimal comma) and changes nothing
// in the document; a name that is not FEFCO hands the dialog no style.
TEST(ModelCommands, CancelResetsTheDialogsFromTheDocument) {
    CommandRig rig;
    rig.p.ModelName = "FEFCO 0427";
    rig.p.L = 12.5;
    rig.p.O = 33;
    rig.host.OnceDialog(fefcodlg::kTemplateId,
                        [](DialogDriver& d) { d.SetText(fefcodlg::kL, "99"); });
    rig.view.OnCommand(modelcmd::Fefco.pl);
    // The dialog object belongs to the commands and outlives its showing, so its fields can be
    // read after the command has returned. The script above ended without a click, which the
    // checks below treat as Cancel: the typed 99 is gone.
    CFefcoDlg& f = rig.commands.m_fefcoDlg;
    EXPECT_EQ(f.L, 12.5);
    EXPECT_EQ(f.LText, "12,50");
    EXPECT_EQ(f.ModelCode, "0427");
    EXPECT_EQ(rig.p.L, 12.5);
    EXPECT_FALSE(rig.document.IsModified());
    EXPECT_EQ(rig.view.m_layer, 3);
    EXPECT_TRUE(spies::Calls().empty());

    // The code was 0427 after the last showing, so an empty one proves that the command cleared it
    // and did not just leave it alone.
    rig.p.ModelName = "ECMA A20.20.01.01";
    rig.view.OnCommand(modelcmd::Fefco.pl);
    EXPECT_EQ(f.ModelCode, "");
    // A name that is only the prefix gives an empty code, not a crash.
    rig.p.ModelName = "FEFCO";
    rig.view.OnCommand(modelcmd::Fefco.pl);
    EXPECT_EQ(f.ModelCode, "");

    // The Boxmaker dialog's bottom overlap shows the document's O after Cancel.
    rig.p.ModelName = "QUORL_FEFCO 0201";
    rig.view.OnCommand(modelcmd::BoxmakerFefco.en);
    EXPECT_EQ(rig.commands.m_boxmakerDlg.OText, "33,00");
    EXPECT_EQ(rig.commands.m_boxmakerDlg.ModelName, "QUORL_FEFCO 0201");
}

TEST(ModelCommands, WhilePaintingOnlyTheRedrawRuns) {
    CommandRig rig;
    rig.p.ModelName = "ECMA A20.20.01.01";
    rig.p.SL = 7;
    rig.p.TC = 4;
    rig.frame.settings.fefcoFitFlapsToSheet = true;
    // A stale code that the command must replace: the document's name is an ECMA one, so the FEFCO
    // dialog should end with an empty code.
    rig.commands.m_fefcoDlg.ModelCode = "0201";
    // A nonzero flag sends the command down its redraw path, where no dialog opens. The redraw
    // sets it back to 0, so it has to be set again before the second command below.
    rig.view.m_modelLoadedPaint = 1;
    rig.view.OnCommand(modelcmd::Fefco.en);
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    EXPECT_EQ(rig.p.FitFlapsToSheet, 1);  // copied before the test
    EXPECT_EQ(rig.commands.m_fefcoDlg.ModelCode, "");
    EXPECT_EQ(rig.view.m_modelLoadedPaint, 0);  // the redraw cleared it

    rig.view.m_modelLoadedPaint = 1;
    rig.view.OnCommand(modelcmd::Ecma.en);
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    EXPECT_EQ(rig.commands.m_ecmaDlg.SL, 7);
    EXPECT_EQ(rig.commands.m_ecmaDlg.TC, 4);
    EXPECT_FALSE(rig.document.IsModified());
}

TEST(ModelCommands, EcmaOkSetsTheGlueArea) {
    struct Case {
        const char* thickness;
        double width;
    };
    // The two thicknesses fall on either side of the step in the glue area's width: 0.5 gives 4
    // and 0.75 gives 5. Each case gets its own rig, so no value carries over.
    for (Case c : {Case{"0,5", 4.0}, Case{"0,75", 5.0}}) {
        CommandRig rig;
        rig.frame.settings.ecmaGluePerforation = true;
        rig.host.OnceDialog(CEcmaDlg::kTemplateId, [&](DialogDriver& d) {
            d.Select(CEcmaDlg::kModel, 0);
            d.SetText(CEcmaDlg::kL, "60");
            d.SetText(CEcmaDlg::kW, "40");
            d.SetText(CEcmaDlg::kH, "100");
            d.SetText(CEcmaDlg::kThickness, c.thickness);
            d.Focus(CEcmaDlg::kL);
            rig.Ok(d);
        });
        rig.view.OnCommand(modelcmd::Ecma.pl);
        // The script picks the first model by position, so the expected name is built from the
        // code the dialog ended with; the next check makes sure that code is not empty.
        EXPECT_EQ(rig.p.ModelName, "ECMA " + rig.commands.m_ecmaDlg.ModelCode);
        EXPECT_FALSE(rig.commands.m_ecmaDlg.ModelCode.empty());
        EXPECT_DOUBLE_EQ(rig.document.m_dGlueZoneWidth, c.width) << c.thickness;
        EXPECT_EQ(rig.document.m_dGlueZoneInset, 3.0);
        EXPECT_EQ(rig.document.m_nGlueZoneKind, 21);
        EXPECT_EQ(rig.document.m_bGlueZoneOn, 1);
        EXPECT_EQ(rig.p.BoardKind, 0);
        EXPECT_EQ(rig.p.L, 60);
        EXPECT_EQ(spies::Calls(), std::vector<std::string>{"ecma"});
    }
}

TEST(ModelCommands, BoxmakerKeepsTheWholeName) {
    CommandRig rig;
    rig.host.OnceDialog(CBoxmakerDlg::kTemplateId, [&](DialogDriver& d) {
        d.Select(1002, IndexOf(d, 1002, "QUORL_FEFCO 0201"));
        d.Select(1003, IndexOf(d, 1003, "C"));
        // Each size is typed with the focus in its field, and the focus then moves to 1004, so the
        // dialog sees the field being left as it would with a user.
        for (auto [id, text] : {std::pair{1005, "400"}, {1006, "300"}, {1007, "200"}}) {
            d.Focus(id);
            d.SetText(id, text);
            d.Focus(1004);
        }
        // A plain click instead of rig.Ok: if a check refused these values, the dialog would not
        // be accepted and the expectations below would fail.
        d.Click(1);
    });
    rig.view.OnCommand(modelcmd::BoxmakerFefco.pl);
    EXPECT_EQ(rig.p.ModelName, "QUORL_FEFCO 0201");
    EXPECT_EQ(rig.p.L, 400);
    EXPECT_EQ(rig.p.SC, 83);   // flute C's setting
    EXPECT_EQ(rig.p.SW, 8);    // every flute's slot
    EXPECT_EQ(rig.p.PA4, 43);  // flute C, row 3
    EXPECT_EQ(rig.p.FlapAllowance, 33);
    EXPECT_EQ(rig.p.BoardKind, 1);
    EXPECT_EQ(rig.commands.m_boxmakerDlg.FluteSC[2], 83);  // C in the order B, BC, C, ...
    EXPECT_EQ(spies::Calls(), std::vector<std::string>{"boxmaker"});
    // The FEFCO command treats it as not FEFCO.
    rig.commands.m_fefcoDlg.ModelCode = "0201";
    rig.view.OnCommand(modelcmd::Fefco.pl);
    EXPECT_EQ(rig.commands.m_fefcoDlg.ModelCode, "");
}

TEST(ModelCommands, SheetFormsAcrossLanguages) {
    CommandRig rig;
    rig.view.m_language = 0;
    // The document holds the Polish name while the language is 0, and the dialog must show the
    // English one. The two trailing spaces belong to the name and survive the translation.
    rig.p.ModelName = "Formatka z kołami  ";
    rig.p.W2 = 4;
    rig.document.m_aFormSlots[1].shape = 2;
    rig.commands.m_sheetFormDlg.FormTypeName = "stale";
    rig.view.OnCommand(modelcmd::SheetForms.en);  // Cancel
    CSheetFormDlg& f = rig.commands.m_sheetFormDlg;
    EXPECT_EQ(f.FormTypeName, "Form of circles  ");
    EXPECT_EQ(f.GapAText, "4,00");
    EXPECT_EQ(f.MixedShapes[1].shape, 2);

    int reduced = 0;
    // The hook counts its calls and checks the order: one name in Calls() means that the generator
    // has already run when the lines are reduced.
    rig.commands.ReduceOverlappingLines = [&](view::CVeltranoView&) {
        ++reduced;
        EXPECT_EQ(spies::Calls().size(), 1u);  // after the regeneration
    };
    rig.host.OnceDialog(CSheetFormDlg::kTemplateId, [&](DialogDriver& d) {
        d.Select(1105, 1);  // "Set size"
        d.SetText(1107, "20");
        d.SetText(1140, "10");
        d.SetText(1122, "700");
        d.SetText(1121, "300");
        d.Click(1);
    });
    rig.view.OnCommand(modelcmd::SheetForms.pl);
    // No message is expected; if the dialog refuses a value, its text becomes the failure message
    // and explains the wrong results below.
    for (const auto& m : rig.host.Messages()) ADD_FAILURE() << m.text;
    EXPECT_EQ(rig.p.ModelName, "Form of circles  ");
    EXPECT_EQ(rig.p.LLW, 700);
    EXPECT_EQ(rig.p.W, 20);
    // The gap of 4 comes from W2, set before the first showing. 684 / 24 is 28.5, and only the
    // whole part counts, so a cell that fits halfway is dropped.
    EXPECT_EQ(rig.p.CellsW, 28);  // (700 - 20 + 4) / 24
    EXPECT_EQ(rig.document.m_aFormSlots[1].shape, 2);
    EXPECT_EQ(rig.p.BoardKind, 0);
    EXPECT_EQ(spies::Calls(), std::vector<std::string>{"form2"});
    EXPECT_EQ(reduced, 1);

    // Not a form at all: no form chosen.
    rig.p.ModelName = "FEFCO 0201";
    rig.view.OnCommand(modelcmd::SheetForms.en);
    EXPECT_EQ(f.FormTypeName, "FEFCO 0201");  // Cancel shows what the document holds
}

TEST(ModelCommands, SampleCatalogues) {
    CommandRig rig;
    rig.p.ModelName = "FEFCO 0201";
    rig.p.L = 12.5;
    rig.p.Flute = "B";
    // A leftover sample name that is not the document's; the showing has to replace it.
    rig.commands.m_corrugatedDlg.SampleName = "Tray";
    rig.view.OnCommand(modelcmd::CorrugatedSamples.en);  // Cancel
    CCustomCorrugatedDlg& c = rig.commands.m_corrugatedDlg;
    EXPECT_EQ(c.SampleName, "0427");  // the list's first sample, which the user left chosen
    EXPECT_EQ(c.LText, "12,50");
    EXPECT_EQ(c.FluteText, "B");
    EXPECT_FALSE(c.FirstShow);  // set by the command, taken by the showing

    rig.host.OnceDialog(CCustomCorrugatedDlg::kTemplateId, [&](DialogDriver& d) {
        // The driver hands out the base dialog, so the cast is needed to reach Params, which the
        // script writes directly instead of typing. Index 13 is N because A is 0.
        auto& s = static_cast<CCustomCorrugatedDlg&>(d.Dialog());
        const auto items = d.Items(1150);
        d.Select(1150, static_cast<int>(std::find(items.begin(), items.end(), "Separator_02") -
                                        items.begin()));
        d.Select(1157, 5);     // BC: thickness 7, crease allowance 8
        s.Params[13] = 21;     // parameter N is the bottom overlap
        d.SetText(1172, "5");  // element count A is the bottom locks along the length
        d.Click(1);
    });
    rig.view.OnCommand(modelcmd::CorrugatedSamples.pl);
    EXPECT_EQ(rig.p.ModelName, "FLUTE Separator_02");
    EXPECT_EQ(rig.p.Thickness, 7.0f);
    EXPECT_EQ(rig.p.OT, 1.5f);  // BC, row 5
    // 7 - 1.5: the thickness comes from the dialog's flute choice, OT from the settings row.
    EXPECT_EQ(rig.p.EffectiveThickness, 5.5f);
    // This is the dialog's own crease allowance for BC. The settings' PA3 for that row would be
    // 35, so the check tells the two sources apart.
    EXPECT_EQ(rig.p.FlapAllowance, 8);
    EXPECT_EQ(rig.p.O, 21);
    EXPECT_EQ(rig.p.BottomLocksL, 5);
    EXPECT_EQ(rig.p.BoardKind, 1);
    // One entry only: the cancelled showing before it ran no generator.
    EXPECT_EQ(spies::Calls(), std::vector<std::string>{"flute"});

    // Folding carton: flute, OT and PA3 of the corrugated model stay.
    rig.host.OnceDialog(CCustomFoldingDlg::kTemplateId, [&](DialogDriver& d) {
        const std::vector<std::string> items = d.Items(1361);
        const auto at = std::find(items.begin(), items.end(), "Solid_Cone");
        // A failed ASSERT leaves just this script, not the test, so the checks after the command
        // would still run and fail as well.
        ASSERT_NE(at, items.end());
        d.Select(1361, static_cast<int>(at - items.begin()));
        d.Click(1);
    });
    rig.view.OnCommand(modelcmd::FoldingSamples.en);
    EXPECT_EQ(rig.p.ModelName, "FOLDING Solid_Cone");
    EXPECT_EQ(rig.p.Flute, "BC");
    EXPECT_EQ(rig.p.OT, 1.5f);
    EXPECT_EQ(rig.p.FlapAllowance, 8);
    // The corrugated model before it had set 1, so 0 shows that the folding command writes the
    // board kind while it leaves the flute values alone.
    EXPECT_EQ(rig.p.BoardKind, 0);

    // The bare prefix names no sample, so the dialog must end with an empty name and not keep
    // Solid_Cone from the showing before.
    rig.p.ModelName = "FOLDING";
    rig.view.OnCommand(modelcmd::FoldingSamples.pl);  // Cancel: the safe strip
    EXPECT_EQ(rig.commands.m_foldingDlg.SampleName, "");
}

TEST(ModelCommands, CopyModelToDialogFillsTheFamilysDialog) {
    struct Case {
        const char* name;
        const char* filled;  // fefco, boxmaker, ecma, forms, flute, folding or none
        std::string text;
    };
    // The bare prefixes differ: "FEFCO" still counts as its family and gives an empty code, while
    // "FOLDING" fills no dialog. "QUORL_FEFCO 0201" must go to the Boxmaker dialog with its whole
    // name, though it contains FEFCO.
    const Case cases[] = {
        {"FEFCO 0201", "fefco", "0201"},
        {"QUORL_FEFCO 0201", "boxmaker", "QUORL_FEFCO 0201"},
        {"ECMA A20.20.01.01", "ecma", "A20.20.01.01"},
        {"Formatka z prostokątami", "forms", "Form of rectangles"},
        {"FLUTE Tray 2", "flute", "Tray 2"},
        {"FOLDING Sleeve", "folding", "Sleeve"},
        {"FEFCO", "fefco", ""},
        {"FOLDING", "none", ""},
        {"My drawing", "none", ""},
    };
    for (const Case& c : cases) {
        // A new rig for each name, because a flag or text set by one case would otherwise pass for
        // the result of the next.
        CommandRig rig;
        rig.p.ModelName = c.name;
        rig.p.L = 12.5;
        rig.p.Flute = "B";
        ModelCommands& m = rig.commands;
        // The sheet form dialog is checked by its name instead of a flag, so it starts with a text
        // that no case produces; any other text means that it was filled.
        m.m_sheetFormDlg.FormTypeName = "untouched";
        m.CopyModelToDialog(rig.view);
        const std::string f = c.filled;
        EXPECT_EQ(m.m_fefcoDlg.ParametersFromDocument, f == "fefco") << c.name;
        EXPECT_EQ(m.m_boxmakerDlg.ParametersFromDocument, f == "boxmaker") << c.name;
        EXPECT_EQ(m.m_ecmaDlg.ParametersFromDocument, f == "ecma") << c.name;
        EXPECT_EQ(m.m_corrugatedDlg.ParametersFromDocument, f == "flute") << c.name;
        EXPECT_EQ(m.m_foldingDlg.ParametersFromDocument, f == "folding") << c.name;
        EXPECT_EQ(m.m_sheetFormDlg.FormTypeName != "untouched", f == "forms") << c.name;
        if (f == "fefco") {
            EXPECT_EQ(m.m_fefcoDlg.ModelCode, c.text);
            EXPECT_EQ(m.m_fefcoDlg.LText, "12,50");
        }
        if (f == "boxmaker") {
            EXPECT_EQ(m.m_boxmakerDlg.ModelName, c.text);
        }
        if (f == "ecma") {
            EXPECT_EQ(m.m_ecmaDlg.ModelCode, c.text);
        }
        if (f == "forms") {
            EXPECT_EQ(m.m_sheetFormDlg.FormTypeName, c.text);
        }
        if (f == "flute") {
            EXPECT_EQ(m.m_corrugatedDlg.SampleName, c.text);
        }
        if (f == "folding") {
            EXPECT_EQ(m.m_foldingDlg.SampleName, c.text);
        }
        // Filling a dialog is no edit: the document stays unmodified and nothing is shown.
        EXPECT_FALSE(rig.document.IsModified());
        EXPECT_TRUE(rig.host.ShownDialogs().empty());
    }
}

// The two FEFCO families refresh PA2 to PA5 and PA3 from the current settings; OT stays.
TEST(ModelCommands, CopyModelToDialogRefreshesTheFlutePA) {
    CommandRig rig;
    rig.p.ModelName = "FEFCO 0201";
    rig.p.Flute = "B";
    // B's own OT would be 0.25 * (2 + 1) = 0.75, so a refresh that touched OT would be seen.
    rig.p.OT = 9.0f;
    rig.commands.CopyModelToDialog(rig.view);
    EXPECT_EQ(rig.p.PA2, 22);
    EXPECT_EQ(rig.p.PA5, 52);
    EXPECT_EQ(rig.p.FlapAllowance, 32);
    EXPECT_EQ(rig.p.OT, 9.0f);

    rig.p.Flute = "X";  // none of the six: the values stay
    // The settings rows run from 20 to 25 for PA2, so 5 can survive only if no row was copied.
    rig.p.PA2 = 5;
    rig.commands.CopyModelToDialog(rig.view);
    EXPECT_EQ(rig.p.PA2, 5);
}

TEST(ModelCommands, BoxmakerCsvExport) {
    CommandRig rig;
    platform::io::testing::TempDir dir;
    // Nothing to export: both messages, then nothing else.
    rig.view.OnCommand(modelcmd::BoxmakerExport.en);
    ASSERT_EQ(rig.host.Messages().size(), 2u);
    EXPECT_EQ(
        rig.host.Messages()[0].text,
        "Missing project name. Please set project name here: Menu/Project/Project properties");
    EXPECT_EQ(rig.host.Messages()[0].caption.text, "No data!");
    EXPECT_EQ(rig.host.Messages()[1].text,
              "No data for production. Please generate a drawing here: Menu/Boxmaker/FEFCO or "
              "press Ctrl+Alt+F");
    EXPECT_TRUE(rig.host.FileRequests().empty());

    rig.document.m_strProjectName = "Box A";
    rig.document.m_strBoxmakerParams = "03700\r\n";
    // With two dots in the title, the suggested name shows where it is cut: at the first dot,
    // giving "sample", and not at the last, which would give "sample.old".
    rig.document.SetTitle("sample.old.veltra");
    rig.host.AnswerFile(dir.Win("job.csv"));
    rig.view.OnCommand(modelcmd::BoxmakerExport.pl);
    ASSERT_EQ(rig.host.FileRequests().size(), 1u);
    const platform::ui::FileDialogRequest& q = rig.host.FileRequests()[0];
    EXPECT_FALSE(q.open);
    EXPECT_EQ(q.initialName, "sample");
    EXPECT_EQ(q.defaultExt, "csv");
    EXPECT_EQ(q.filter, "Boxmaker File (*.CSV)|*.csv||");
    EXPECT_EQ(q.title, "Export to file");
    EXPECT_TRUE(q.overwritePrompt);
    // The project name and a semicolon form the first line; the machine text follows unchanged
    // with its own line end.
    EXPECT_EQ(dir.Read("job.csv"), "Box A;\r\n03700\r\n");

    // A file that cannot be replaced: the error box, the earlier file whole.
    dir.Write("kept.csv", "earlier");
    ::chmod(dir.Native("kept.csv").c_str(), 0444);
    rig.host.AnswerFile(dir.Win("kept.csv"));
    rig.view.OnCommand(modelcmd::BoxmakerExport.en);
    // The host keeps its messages across commands: two from the empty export and now one for the
    // failed save.
    ASSERT_EQ(rig.host.Messages().size(), 3u);
    EXPECT_EQ(rig.host.Messages()[2].text, "Save error!");
    EXPECT_EQ(dir.Read("kept.csv"), "earlier");

    // Cancelling the file dialog writes nothing.
    rig.host.AnswerFile(platform::ui::FileDialogResult{});
    rig.view.OnCommand(modelcmd::BoxmakerExport.en);
    EXPECT_EQ(rig.host.Messages().size(), 3u);
}

TEST(ModelCommands, BoxmakerMachineTextGoesWithAnotherModel) {
    CommandRig rig;
    rig.document.m_strBoxmakerParams = "03700\r\n";
    // The number array is filled along with the text, because both have to go when the model is no
    // longer a Boxmaker one.
    rig.document.m_aBoxmakerValues[0] = 370;
    rig.p.ModelName = "QUORL_FEFCO 0201";
    rig.commands.RegenerateModel(rig.view);
    EXPECT_EQ(rig.document.m_strBoxmakerParams, "03700\r\n");  // the spy leaves it
    rig.p.ModelName = "FEFCO 0201";
    // The spies never touch the machine data, so the clearing seen below is done by
    // RegenerateModel itself, which goes by the model's name.
    rig.commands.RegenerateModel(rig.view);
    EXPECT_TRUE(rig.document.m_strBoxmakerParams.empty());
    EXPECT_EQ(rig.document.m_aBoxmakerValues[0], 0);
}
