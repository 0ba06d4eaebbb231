/*
 * Checks the drawing of flat and rotary dieboards, from the arithmetic of the board rectangle,
 * knife counts and mark positions up to the whole command with its dialog and presets. The drawing
 * functions take a document, a DieboardParams and an undo step; they add lines and arcs, record
 * them in the step, and write the computed board size back into the parameters. Tests of single
 * functions build these by hand, while command tests arm a dialog handler on the rig before
 * calling OnCommand. Most expected coordinates follow from the layout rectangle plus margins, so
 * changing a default margin moves many of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "die/DieCommands.h"
#include "die/DieTexts.h"
#include "die/Dieboard.h"
#include "doc/Undo.h"
#include "edit/EditCommands.h"
#include "tests/die/DieRig.h"

using namespace die;
using dietest::Rig;
using platform::testing::DialogDriver;
using platform::ui::kCancel;
using platform::ui::kOk;

namespace {

// The comparison adds 1 or 0 for each line, so the result is the number of lines of that kind on
// the whole document, the layout's own lines included.
int CountKind(const doc::CVeltranoDoc& d, int kind) {
    int n = 0;
    for (int i = 0; i < d.GetLineCount(); ++i) n += d.GetLine(i)->kind == kind;
    return n;
}

// The direction counts: a line drawn from the other end does not match. Expected values must
// therefore give the end points in the order in which the drawing code adds them.
bool HasLine(const doc::CVeltranoDoc& d, int kind, double x1, double y1, double x2, double y2) {
    for (int i = 0; i < d.GetLineCount(); ++i) {
        const doc::CLinia* l = d.GetLine(i);
        if (l->kind == kind && std::abs(l->x1 - x1) < 1e-9 && std::abs(l->y1 - y1) < 1e-9 &&
            std::abs(l->x2 - x2) < 1e-9 && std::abs(l->y2 - y2) < 1e-9)
            return true;
    }
    return false;
}

void Ok(Rig& rig, int templateId, std::function<void(DialogDriver&)> f = {}) {
    rig.host.OnceDialog(templateId, [f](DialogDriver& d) {
        // Fields are filled in by f before OK is clicked; the default f is empty and must not be
        // called.
        if (f) f(d);
        d.Click(kOk);
    });
}

}  // namespace

TEST(FlatBoard, RectanglePerFitMode) {
    const LayoutBox box{0, 800, 0, 400};
    struct Case {
        int fitX, fitY;
        BoardRect want;
        double width, height;  // the plywood slots afterwards
    };
    // Fit 0 puts the margins round the layout: 0 - 30 to 800 + 30 gives a width of 860, and 0 - 13
    // to 400 + 50 a height of 463. Fit 1 centres the given size: (1040 - 800) / 2 = 120 on either
    // side. Fit 2 in y keeps the lower edge at -13 and measures the height up from there, so the
    // top is -13 + 725 = 712.
    const Case cases[] = {
        {0, 0, {-30, 830, -13, 450}, 860, 463},
        {1, 1, {-120, 920, -162.5, 562.5}, 1040, 725},
        {1, 2, {-120, 920, -13, 712}, 1040, 725},
    };
    for (const Case& c : cases) {
        doc::DieboardParams p;
        p.plywoodFitX = c.fitX;
        p.plywoodFitY = c.fitY;
        // The call also writes to p: under fit 0 the computed size replaces the stored plywood
        // size, under the other fits the stored size stays. Hence a fresh p for each case.
        const BoardRect r = FlatBoardRect(box, p);
        EXPECT_EQ(r.xL, c.want.xL);
        EXPECT_EQ(r.xR, c.want.xR);
        EXPECT_EQ(r.yB, c.want.yB);
        EXPECT_EQ(r.yT, c.want.yT);
        EXPECT_EQ(p.plywoodWidth, c.width);
        EXPECT_EQ(p.plywoodHeight, c.height);
    }
}

TEST(FlatBoard, CommandDrawsOneUndoStepAndRemembersTheComputedWidth) {
    Rig rig;
    rig.Rect(0, 0, 800, 400);
    edit::CEditCommands edits{rig.view};
    Ok(rig, CDieboardDlg::kTemplateId);
    rig.view.OnCommand(diecmd::DrawDieboard.en);
    EXPECT_EQ(rig.document.m_dieboard.plywoodWidth, 860);
    // The top edge, sides and bottom run, the holder at (bx, yT - 40), the description.
    EXPECT_TRUE(HasLine(rig.document, 10, -25, 450, 825, 450));
    // The straight runs stop short of the corners by the radius of 5: the board's lower left
    // corner is (-30, -13), so the side starts at y = -8 and the bottom at x = -25.
    EXPECT_TRUE(HasLine(rig.document, 10, -30, -8, -30, 445));
    EXPECT_TRUE(HasLine(rig.document, 10, -25, -13, 825, -13));
    // The holder fixture is a line of length 10, so it shows where the symbol was inserted: the
    // middle of the board, (-30 + 830) / 2 = 400, and 450 - 40 = 410.
    EXPECT_TRUE(HasLine(rig.document, 20, 400, 410, 410, 410));
    EXPECT_EQ(rig.Arcs(), 5);  // four corners and the description's circle
    EXPECT_EQ(rig.document.GetArc(4)->cx, 170);
    EXPECT_EQ(rig.document.GetArc(4)->cy, 390);
    ASSERT_EQ(rig.Undo().GetSize(), 1);
    EXPECT_EQ(rig.view.m_tool, view::kSelectTool);
    // The next opening shows the width the board took.
    rig.document.m_dieboard.machineName.clear();
    rig.host.OnceDialog(CDieboardDlg::kTemplateId, [](DialogDriver& d) {
        // Under fit 0 the field is disabled and only reports the width that the last drawing
        // stored. The flat dialog shows one decimal.
        EXPECT_EQ(d.Text(CDieboardDlg::kWidth), "860,0");
        EXPECT_FALSE(d.IsEnabled(CDieboardDlg::kWidth));
        d.Click(kCancel);
    });
    rig.view.OnCommand(diecmd::DrawDieboard.pl);
    // One Undo takes the whole board back.
    edits.OnEditUndo();
    // What remains are the four lines of the layout, which were added directly to the document and
    // so belong to no undo step.
    EXPECT_EQ(rig.Lines(), 4);
    EXPECT_EQ(rig.Arcs(), 0);
    EXPECT_EQ(rig.document.GetTextCount(), 0);
}

TEST(FlatBoard, MissingFileEmptyLayerAndTheMachineQuestion) {
    Rig rig;
    rig.view.OnCommand(diecmd::DrawDieboard.en);
    // The user's preset file is made even for an unused layer; nothing else happens.
    EXPECT_EQ(std::filesystem::file_size(rig.db.File(kFlatUserFile)), 0u);
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    rig.Rect(0, 0, 100, 100);
    // A stored machine name makes the command ask before it opens the dialog. The other command
    // tests here leave or make the name empty, so their dialog handler is reached directly.
    rig.document.m_dieboard.machineName = "Platen";
    rig.view.OnCommand(diecmd::DrawDieboard.en);  // the question is answered Cancel
    EXPECT_EQ(rig.host.Messages().back().caption.text, "Generate Dieboard?");
    EXPECT_TRUE(rig.host.ShownDialogs().empty());
    EXPECT_EQ(rig.Lines(), 4);
    // A missing database folder is said in the user's language.
    rig.view.m_language = 1;
    // The folder is changed on symbolFrame, since that is the frame the rig gave to the view. The
    // command below is the English one, yet the message is Polish: the view's language decides the
    // text, not the command's id.
    rig.symbolFrame.settings.databaseFolder = rig.db.Folder() + "none/";
    rig.view.OnCommand(diecmd::DrawDieboard.en);
    EXPECT_EQ(rig.host.LastMessageText().rfind("Brak folderu bazy danych.", 0), 0u);
}

TEST(LowerOutline, WidthRangesOfTheCentringNotches) {
    // hw = T, 455, between 450.4 and 455, 450.4 with r = 5 and g = 0.
    struct Case {
        double hw;
        int range, lines, arcs;
    };
    // With g = 0 every flare has zero length and is refused, and so are the ledges at 455.
    const Case cases[] = {
        // At hw = T the outer runs have zero length too.
        {459.6 + 0.0 + 5.0, 1, 2 + 3 + 8, 2 + 4},  // sides, three runs, four notches' flanks
        {455, 2, 2 + 3 + 4 + 2, 2 + 2},
        {452, 3, 2 + 3 + 4 + 2, 2 + 2},
        {450.4, 4, 2 + 3 + 4, 2 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hw);
        Rig rig;
        LowerOutline o;
        // The board is laid evenly about x = 1000, so the case's value is half of its width and
        // the notches fall at 1000 - 455 and 1000 + 455.
        o.board = {1000 - c.hw, 1000 + c.hw, 0, 700};
        o.hw = c.hw;
        o.radius = 5;
        o.ymin = 13;
        o.centringNotches = true;
        EXPECT_EQ(NotchRange(o), c.range);
        doc::CUndoStep step;
        DrawLowerOutline(rig.document, o, step);
        EXPECT_EQ(rig.Lines(), c.lines);
        EXPECT_EQ(rig.Arcs(), c.arcs);
        // The document started empty, so this holds only if each line and arc drawn was also
        // recorded for Undo.
        EXPECT_EQ(step.GetEntryCount(), rig.Lines() + rig.Arcs());
        if (c.range == 3) {
            // The side ends on the outer notch's circle, where the notch arc starts.
            const doc::CLinia* side = rig.document.GetLine(0);
            // The notch centre is (545, 1.5). For the 452 case the board edge lies at x = 548, 3
            // away from the centre, so the side has to end sqrt(4.6 * 4.6 - 3 * 3), about 3.49,
            // from the centre's height. Any other end would leave an opening between side and arc.
            EXPECT_NEAR(std::hypot(side->x1 - (1000 - 455), side->y1 - (13 - 11.5)), 4.6, 1e-9);
        }
    }
}

TEST(LowerOutline, CentreNotchSplitsTheMiddleRun) {
    Rig rig;
    LowerOutline o;
    o.board = {0, 800, 0, 500};
    o.hw = 400;
    o.radius = 5;
    o.centreNotch = true;
    o.notchWidth = 20;
    o.notchHeight = 8;
    // The notch is centred on the middle of the board plus this shift: 400 + 10 = 410, and a width
    // of 20 puts it from 400 to 420.
    o.notchShift = 10;
    doc::CUndoStep step;
    DrawLowerOutline(rig.document, o, step);
    // Two sides, then five pieces along the bottom: a run, a flank, the notch's inner edge, a
    // flank and a run. The two arcs are the lower corners.
    EXPECT_EQ(rig.Lines(), 2 + 5);
    EXPECT_EQ(rig.Arcs(), 2);
    EXPECT_TRUE(HasLine(rig.document, 10, 5, 0, 400, 0));
    EXPECT_TRUE(HasLine(rig.document, 10, 400, 8, 420, 8));
    EXPECT_TRUE(HasLine(rig.document, 10, 420, 0, 795, 0));
}

TEST(BalancingKnives, CountTable) {
    const LayoutBox box{0, 100, 0, 100};
    // The cases fit the first value times the second, divided by the box width times the last
    // value, and cut to a whole number: 400 * 75 / (100 * 100) = 3. A free height of 0 or more
    // still gives at least one knife, a negative one gives none. A box without width or a negative
    // last value gives 0, which also keeps the division from being used on them.
    EXPECT_EQ(BalancingKnifeCount(400, -0.1, box, 100), 0);
    EXPECT_EQ(BalancingKnifeCount(400, 0, box, 100), 1);
    EXPECT_EQ(BalancingKnifeCount(400, 4.9, box, 100), 1);
    EXPECT_EQ(BalancingKnifeCount(400, 75, box, 100), 3);
    EXPECT_EQ(BalancingKnifeCount(400, 10, box, 100), 1);  // 0.4 truncates to 0: one
    EXPECT_EQ(BalancingKnifeCount(400, 75, LayoutBox{0, 0, 0, 100}, 100), 0);
    EXPECT_EQ(BalancingKnifeCount(400, 75, box, -100), 0);
}

TEST(BalancingKnives, ThreeKnivesAndTheSplitGap) {
    Rig rig;
    rig.Rect(0, 0, 100, 100);
    doc::DieboardParams p;
    p.plywoodFitX = 1;
    p.plywoodFitY = 2;
    // Fit 2 puts the board from -13 to -13 + 268 = 255, which leaves 155 above the layout. The
    // lowest knife lies 50 above the layout and the highest 30 below the top edge, so 155 - 80 =
    // 75 is left to share out.
    p.plywoodHeight = 268;  // free height 75
    p.balancingKnives = 1;
    p.holders = p.engravedDescription = 0;
    doc::CUndoStep step;
    ASSERT_TRUE(DrawFlatDieboard(rig.document, p, {}, step));
    // Three knives, 75 / 2 = 37.5 apart, make four lines, because the highest one is drawn in two
    // pieces.
    EXPECT_EQ(CountKind(rig.document, 11), 4);
    EXPECT_TRUE(HasLine(rig.document, 11, 0, 150, 100, 150));
    EXPECT_TRUE(HasLine(rig.document, 11, 0, 187.5, 100, 187.5));
    EXPECT_TRUE(HasLine(rig.document, 11, 0, 225, -10, 225));
    EXPECT_TRUE(HasLine(rig.document, 11, 110, 225, 100, 225));
}

TEST(Easyset, SPNamesSitOnTheBoardEdgeOthersOnTheLayout) {
    for (const char* name : {"Easyset SP-60", "Easyset 2"}) {
        SCOPED_TRACE(name);
        Rig rig;
        dietest::WriteSymbol(rig.db.File("Symbols/es.veltra"));
        rig.library.Add("Easyset SP-60", "Symbols\\none.veltra", -1, false);
        // On the first pass both entries have the same name and only the later one leads to a
        // symbol file that was written, so the symbol appears only if the later entry wins.
        rig.library.Add(name, "Symbols\\es.veltra", -1, false);  // the last entry counts
        rig.Rect(0, 20, 100, 120);
        Ok(rig, CDieboardDlg::kTemplateId, [name](DialogDriver& d) {
            d.Click(CDieboardDlg::kSymbolCheck);
            const auto items = d.Items(CDieboardDlg::kSymbol);
            EXPECT_EQ(items.size(), 2u);
            // The loop runs to the end without stopping at a match, so with two equal names the
            // second item is the one selected.
            for (int i = 0; i < 2; ++i)
                if (items[static_cast<std::size_t>(i)] == name) d.Select(CDieboardDlg::kSymbol, i);
            d.SetText(CDieboardDlg::kEasysetShift, "5");
            // Moving the focus makes the dialog take in the typed shift.
            d.Focus(CDieboardDlg::kRadius);
        });
        rig.view.OnCommand(diecmd::DrawDieboard.en);
        const bool sp = std::string(name).find("SP-") != std::string::npos;
        // The shift of 5 is added to the chosen base. An SP name starts from the board's lower
        // edge, 20 - 13 = 7, which gives 12; the other name starts from the layout's lower edge at
        // 20, which gives 25. In x the symbol sits at the layout's middle, 50.
        const double y = (sp ? 20 - 13 : 20) + 5.0;
        EXPECT_TRUE(HasLine(rig.document, 20, 50, y, 60, y));
    }
}

// ------------------------------------------------------------------ rotary

TEST(RotaryBoard, PosilockCentresAndHolderSpacing) {
    const BoardRect board{0, 1000, 0, 500};
    // Ten centres 100 apart cover 900, and that row is centred on the board of 1000, leaving 50 at
    // either end. Distances too large for the board, zero, or below 1 give an empty list rather
    // than a single mark.
    const std::vector<double> ten = PosilockCentres(board, 100);
    ASSERT_EQ(ten.size(), 10u);
    EXPECT_EQ(ten.front(), 50);
    EXPECT_EQ(ten.back(), 950);
    EXPECT_TRUE(PosilockCentres(board, 960).empty());
    EXPECT_TRUE(PosilockCentres(board, 0).empty());
    EXPECT_TRUE(PosilockCentres(board, 0.5).empty());
    const std::pair<double, double> spacing[] = {{1500, 1100}, {1499, 1099}, {900, 500}, {899, 0}};
    // In these cases the spacing is the width less 400, and below a width of 900 it drops to 0,
    // which stands for a single column of holders.
    for (auto [width, s] : spacing) EXPECT_EQ(HolderSpacing(width), s) << width;
    EXPECT_EQ(RotaryHolderPoints({0, 899, 0, 400}, true).size(), 2u);
    const auto four = RotaryHolderPoints({0, 1500, 0, 400}, true);
    ASSERT_EQ(four.size(), 4u);
    // With a spacing of 1100 on a width of 1500 the columns start at (1500 - 1100) / 2 = 200. The
    // heights 100 and 300 are the middles of the two halves of a board 400 high.
    EXPECT_EQ(four[0], (std::pair<double, double>{200, 100}));
    EXPECT_EQ(four[1], (std::pair<double, double>{200, 300}));
}

TEST(RotaryBoard, HalfCylindersSplitTheBoardAndTheMarks) {
    Rig rig;
    rig.Rect(100, 100, 900, 400);
    doc::DieboardParams p;
    p.leftMargin = p.rightMargin = 100;  // board 0 to 1000
    p.frontMargin = p.backMargin = 100;
    // The rotary board reads the notch fields in its own sense: centreNotch switches the Posilock
    // marks on, centreNotchWidth is their distance, and centringNotches splits the board into half
    // cylinders.
    p.centreNotch = 1;
    p.centreNotchWidth = 100;
    p.centringNotches = 1;
    p.holders = p.engravedDescription = 0;
    doc::CUndoStep step;
    ASSERT_TRUE(DrawRotaryDieboard(rig.document, p, {}, step));
    // Four sides and the dividing line at half of the height of 500.
    EXPECT_EQ(CountKind(rig.document, 10), 5);
    EXPECT_TRUE(HasLine(rig.document, 10, 0, 250, 1000, 250));

    // Ten centres, two halves and four lines for each mark make 80. Each mark keeps 20 clear of
    // the board's edge and of the dividing line, so the lower half runs from 20 to 230 and the
    // upper from 270 to 480.
    EXPECT_EQ(CountKind(rig.document, 22), 80);
    EXPECT_TRUE(HasLine(rig.document, 22, 36, 20, 36, 230));
    EXPECT_TRUE(HasLine(rig.document, 22, 36, 270, 36, 480));
    EXPECT_EQ(p.plywoodWidth, 1000);
    // The layer's box for non-layout lines has to grow with the board as well.
    EXPECT_EQ(rig.document.OtherBox(0)->maxX, 1000);
}

TEST(RotaryBoard, WasteKnivesStopAtTheFirstLineTheyMeet) {
    Rig rig;
    // The rectangle starts at y = 20 while the extra line lies at y = 0, so the box is lower than
    // the rectangle. This makes the difference visible between stopping at the box and stopping at
    // the first line met.
    rig.Rect(0, 20, 200, 100);
    rig.document.AddLine(1, 150, 0, 200, 0);  // the layout's lowest die line
    doc::DieboardParams p;
    p.balancingKnives = 1;
    p.balancingTopMargin = 30;     // extension
    p.balancingBottomMargin = 80;  // waste width
    p.balancingAmount = 80;        // waste height
    p.holders = p.engravedDescription = 0;
    doc::CUndoStep step;
    ASSERT_TRUE(DrawRotaryDieboard(rig.document, p, {}, step));
    // With a spacing of 80, two knives are centred on each side: 100 - 40 = 60 and 100 + 40 = 140
    // in x, 10 and 90 in y. At x = 60 the line at y = 0 is not in the way, since it begins at x =
    // 150, so the knife runs on to y = 20.
    EXPECT_TRUE(HasLine(rig.document, 1, 60, -30, 60, 20));
    EXPECT_TRUE(HasLine(rig.document, 1, 60, 100, 60, 130));
    EXPECT_TRUE(HasLine(rig.document, 1, 140, -30, 140, 20));
    // A knife that meets nothing keeps its stub outside the box.
    EXPECT_TRUE(HasLine(rig.document, 1, -30, 10, 0, 10));
    EXPECT_TRUE(HasLine(rig.document, 1, 200, 10, 230, 10));
    EXPECT_TRUE(HasLine(rig.document, 1, -30, 90, 0, 90));
    EXPECT_TRUE(HasLine(rig.document, 1, 200, 90, 230, 90));
    // Five layout lines and eight knives, two per side, all share kind 1.
    EXPECT_EQ(CountKind(rig.document, 1), 5 + 8);
}

TEST(RotaryBoard, ZeroSpacingsAreRefusedWithoutLooping) {
    Rig rig;
    rig.Rect(0, 0, 300, 200);
    doc::DieboardParams p;
    p.balancingKnives = 1;
    p.balancingBottomMargin = 0;
    p.centreNotch = 1;
    p.centreNotchWidth = 0;
    p.holders = p.engravedDescription = 0;
    doc::CUndoStep step;
    // Spacings of 0 are no failure: the call returns true and draws the four sides of the board,
    // leaving out the knives and marks that would need a step.
    ASSERT_TRUE(DrawRotaryDieboard(rig.document, p, {}, step));
    EXPECT_EQ(rig.Lines(), 4 + 4);
    // The dialog does not close on them.
    rig.host.OnceDialog(CRotaryDieboardDlg::kTemplateId, [](DialogDriver& d) {
        d.Click(CRotaryDieboardDlg::kWaste);
        // Here the limit is enforced in the dialog: a value of 0,5 brings a message, keeps the
        // dialog open and puts the focus on the field concerned.
        d.SetText(CRotaryDieboardDlg::kWasteWidth, "0,5");
        d.Click(kOk);
        EXPECT_FALSE(d.IsEnded());
        EXPECT_EQ(d.FocusId(), CRotaryDieboardDlg::kWasteWidth);
        d.Click(kCancel);
    });
    rig.view.OnCommand(diecmd::DrawRotaryDieboard.en);
    EXPECT_EQ(rig.host.LastMessageText().rfind("Posilock distances, waste width", 0), 0u);
    EXPECT_EQ(rig.Lines(), 8);
}

TEST(RotaryBoard, WasteKnivesWithoutExtensionAddNoLineOfNoLength) {
    Rig rig;
    rig.Rect(0, 20, 200, 100);
    rig.document.AddLine(1, 150, 0, 200, 0);
    doc::DieboardParams p;
    p.balancingKnives = 1;
    p.balancingTopMargin = 0;  // no extension: a knife that meets nothing has no length
    p.balancingBottomMargin = p.balancingAmount = 80;
    p.holders = p.engravedDescription = 0;
    doc::CUndoStep step;
    ASSERT_TRUE(DrawRotaryDieboard(rig.document, p, {}, step));
    for (int i = 0; i < rig.Lines(); ++i) {
        const doc::CLinia* l = rig.document.GetLine(i);
        // Both end points must not coincide; a horizontal or vertical line, equal in one
        // coordinate only, is fine.
        EXPECT_FALSE(l->x1 == l->x2 && l->y1 == l->y2) << i;
    }
    // Of the eight knives only the two from below that reach the layout's lowest line stay.
    EXPECT_EQ(CountKind(rig.document, 1), 5 + 2);
    EXPECT_TRUE(HasLine(rig.document, 1, 60, 0, 60, 20));
    EXPECT_TRUE(HasLine(rig.document, 1, 140, 0, 140, 20));
    // The four sides of the board and the two remaining knives: a refused line leaves no undo
    // entry either.
    EXPECT_EQ(step.GetEntryCount(), 4 + 2);
}

TEST(RotaryBoard, BoardsNoDrawingHoldsAreRefusedBeforeAnythingIsDrawn) {
    const BoardRect board{0, 1000, 0, 500};
    // The bound may lie slightly above the true number of marks, ten here, but must not lie below
    // it, since it decides whether the board is drawn.
    EXPECT_GE(PosilockMarkBound(board, 100), 10);
    EXPECT_LE(PosilockMarkBound(board, 100), 11);
    EXPECT_EQ(PosilockMarkBound(board, 0.5), 0);
    EXPECT_EQ(PosilockMarkBound({0, 30, 0, 500}, 1), 0);

    const LayoutBox box{0, 800, 0, 400};
    struct Case {
        const char* what;
        int fitX, fitY;
        double width, height, distance;
        RotaryBoardFault want;
    };
    // Marks take up the width less 40, so at a distance of 1 a width just under 10040 is the last
    // one accepted. The 3999000 case is within the permitted width and fails on its marks alone.
    // The 1e9 case uses a distance of 100000 to keep the marks few, so that the width is what
    // fails.
    const Case cases[] = {
        {"margins round the layout", 0, 0, 0, 0, 15, RotaryBoardFault::None},
        {"the most marks", 1, 1, 10040 - 1e-6, 725, 1, RotaryBoardFault::None},
        {"one mark more", 1, 1, 10041, 725, 1, RotaryBoardFault::TooManyMarks},
        {"a 3,999,000 mm board at 1 mm", 1, 1, 3999000, 725, 1, RotaryBoardFault::TooManyMarks},
        {"wider than the drawing", 1, 1, 1e9, 725, 100000, RotaryBoardFault::WidthOutOfRange},
        {"higher than the drawing", 1, 1, 1040, 4e6, 15, RotaryBoardFault::HeightOutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        doc::DieboardParams p;
        p.plywoodFitX = c.fitX, p.plywoodFitY = c.fitY;
        p.plywoodWidth = c.width, p.plywoodHeight = c.height;
        p.centreNotch = 1;
        p.centreNotchWidth = c.distance;
        EXPECT_EQ(CheckRotaryBoard(box, p), c.want);
        if (c.want == RotaryBoardFault::None) {
            // The rectangle is computed on a copy, so that a size written back does not alter the
            // case's parameters.
            doc::DieboardParams q = p;
            EXPECT_LE(
                static_cast<long long>(PosilockCentres(RotaryBoardRect(box, q), c.distance).size()),
                kMaxPosilockMarks);
            continue;
        }
        Rig rig;
        rig.Rect(0, 0, 800, 400);
        p.holders = p.engravedDescription = 0;
        doc::CUndoStep step;
        // The check comes before the first line is added, so a refusal leaves both the document
        // and the undo step as they were.
        EXPECT_FALSE(DrawRotaryDieboard(rig.document, p, {}, step));
        EXPECT_EQ(rig.Lines(), 4);
        EXPECT_EQ(step.GetEntryCount(), 0);
    }

    // The dialog says so and stays open on the field to mend; Cancel leaves the drawing as it
    // was.
    for (int language : {0, 1}) {
        Rig rig;
        rig.view.m_language = language;
        rig.Rect(0, 0, 800, 400);
        std::vector<int> focus;
        // The focus list is captured by reference, which holds because the dialog runs within
        // OnCommand, while the list is still alive. It is compared only after the command returns.
        rig.host.OnceDialog(CRotaryDieboardDlg::kTemplateId, [&focus](DialogDriver& d) {
            using D = CRotaryDieboardDlg;
            d.Click(D::kPosilock);
            d.SetText(D::kPosilockDistance, "1");
            d.Select(D::kFitX, 1);
            d.SetText(D::kWidth, "3999000");
            d.Click(kOk);
            EXPECT_FALSE(d.IsEnded());
            focus.push_back(d.FocusId());
            // The larger distance removes the first fault, so the second OK can reach the check on
            // the width.
            d.SetText(D::kPosilockDistance, "100000");
            d.SetText(D::kWidth, "1000000000");
            d.Click(kOk);
            EXPECT_FALSE(d.IsEnded());
            focus.push_back(d.FocusId());
            d.Click(kCancel);
        });
        rig.view.OnCommand(diecmd::DrawRotaryDieboard.en);
        EXPECT_EQ(focus, (std::vector<int>{CRotaryDieboardDlg::kPosilockDistance,
                                           CRotaryDieboardDlg::kWidth}));
        const auto& shown = rig.host.Messages();
        // The two refusals are the last messages shown, in the order of the two OK clicks, and the
        // texts are compared in each language.
        ASSERT_GE(shown.size(), 2u);
        EXPECT_EQ(shown[shown.size() - 2].text, TextsFor(language).tooManyMarks);
        EXPECT_EQ(shown.back().text, TextsFor(language).boardOutOfRange);
        EXPECT_EQ(rig.Lines(), 4);
    }
}

// Every preset the program ships draws its knives clear of the layout and inside the board:
// the flat boards' balancing knives above the layout and below the top edge, the rotary
// boards' waste knives and Posilock marks within the board.
TEST(BuiltInPresets, EveryPresetDrawsItsKnivesClearOfTheLayoutAndTheEdge) {
    const std::string db = std::string(VELTRANO_BIN_DIR) + "/Database/";
    for (BoardKind kind : {BoardKind::Flat, BoardKind::Rotary}) {
        PresetList list;
        list.Load(db, kind);
        // An empty list would let the loop below pass without checking a single preset.
        ASSERT_FALSE(list.Listed().empty());
        for (const PresetList::Entry& e : list.Listed()) {
            SCOPED_TRACE(e.shownName);
            Rig rig;
            const LayoutBox box{0, 400, 0, 250};
            rig.Rect(box.xmin, box.ymin, box.xmax, box.ymax);
            // Seven upright lines divide the layout, so knives coming from the sides or from above
            // and below have inner lines to meet as well as the outline.
            for (int i = 1; i < 8; ++i) rig.document.AddLine(1, 50 * i, 0, 50 * i, 250);
            const int before = rig.Lines();
            CDieboardDlg flat;
            CRotaryDieboardDlg rotary;
            DieboardDialogBase& dlg = kind == BoardKind::Flat
                                          ? static_cast<DieboardDialogBase&>(flat)
                                          : static_cast<DieboardDialogBase&>(rotary);
            dlg.m_v = e.preset;
            // The preset goes through the same conversion that the dialog uses, so the test covers
            // the mapping of its fields as well as the drawing.
            doc::DieboardParams p;
            DialogToSettings(dlg, p, kind);
            // Holders, description and Easyset symbols are switched off, because they need symbol
            // files and would add lines that are no knives.
            p.holders = p.engravedDescription = p.easyset = 0;
            doc::DieboardParams q = p;
            const BoardRect b =
                kind == BoardKind::Flat ? FlatBoardRect(box, q) : RotaryBoardRect(box, q);
            doc::CUndoStep step;
            ASSERT_TRUE(kind == BoardKind::Flat ? DrawFlatDieboard(rig.document, p, {}, step)
                                                : DrawRotaryDieboard(rig.document, p, {}, step));
            int knives = 0;
            // Starting at the old count skips the layout's own lines, which may share the kind of
            // the waste knives and would otherwise be taken for them.
            for (int i = before; i < rig.Lines(); ++i) {
                const doc::CLinia* l = rig.document.GetLine(i);
                const double x0 = std::min(l->x1, l->x2), x1 = std::max(l->x1, l->x2);
                const double y0 = std::min(l->y1, l->y2), y1 = std::max(l->y1, l->y2);
                if (l->kind == doc::kind::BalancingKnife) {
                    ++knives;
                    // The comparisons are strict: a knife that touches the layout or the edge of
                    // the board fails too.
                    EXPECT_GT(y0, box.ymax) << i;
                    EXPECT_LT(y1, b.yT) << i;
                    EXPECT_GT(x0, b.xL) << i;
                    EXPECT_LT(x1, b.xR) << i;
                }
                if (l->kind == doc::kind::Knife || l->kind == 22) {
                    ++knives;
                    EXPECT_GT(x0, b.xL) << i;
                    EXPECT_LT(x1, b.xR) << i;
                    EXPECT_GT(y0, b.yB) << i;
                    EXPECT_LT(y1, b.yT) << i;
                }
            }
            if (p.balancingKnives || (kind == BoardKind::Rotary && p.centreNotch)) {
                // Without this a preset that asks for knives and draws none would pass, as the
                // checks above run only on lines that exist.
                EXPECT_GT(knives, 0);
            }
        }
    }
}

TEST(RotaryDialog, NumberFormatsAndTheDefaultFile) {
    Rig rig;
    rig.Rect(0, 0, 300, 200);
    CDieboardPreset p;
    p.machineName = "Cylinder";
    p.plywoodHeight = 1640.7;
    // The preset is written before the command, since the dialog reads the user's file when it is
    // opened.
    dietest::WriteBytes(rig.db.File(kRotaryUserFile), EncodePreset(BoardKind::Rotary, p));
    rig.library.Add("NetRotary 1", "Symbols\\n.veltra", -1, false);
    rig.library.Add("netrotary 2", "Symbols\\n.veltra", -1, false);
    rig.library.Add("Siatka Rotacja 3", "Symbols\\n.veltra", -1, false);
    rig.host.OnceDialog(CRotaryDieboardDlg::kTemplateId, [](DialogDriver& d) {
        using D = CRotaryDieboardDlg;
        // The name must contain the marker in its exact case: netrotary 2 is left out, while both
        // the English and the Polish form are accepted.
        EXPECT_EQ(d.Items(D::kSymbol),
                  (std::vector<std::string>{"NetRotary 1", "Siatka Rotacja 3"}));
        d.Focus(D::kLeft);
        d.SetText(D::kLeft, "12.5");
        d.Select(D::kFitX, 1);
        // The width field becomes usable once fit 1 is chosen. It shows two decimals, whereas the
        // margins and the height show one.
        d.Focus(D::kWidth);
        d.SetText(D::kWidth, "2900");
        d.Focus(D::kBack);
        EXPECT_EQ(d.Text(D::kWidth), "2900,00");
        EXPECT_EQ(d.Text(D::kLeft), "12,5");
        d.Select(D::kMachine, 0);
        // Selecting the machine loads its preset into the fields, so the height is the 1640.7
        // written above.
        EXPECT_EQ(d.Text(D::kHeight), "1640,7");
        d.Select(D::kFitY, 1);
        EXPECT_TRUE(d.IsEnabled(D::kHeight));
        EXPECT_FALSE(d.IsEnabled(D::kFront));
        d.Click(kCancel);
    });
    rig.view.OnCommand(diecmd::DrawRotaryDieboard.en);
    // Opening the dialog also creates the missing default file, left empty, so the only machine
    // offered was the one from the user's file.
    EXPECT_EQ(std::filesystem::file_size(rig.db.File(kRotaryDefaultFile)), 0u);
}

TEST(FlatDialog, EntryParsingAndFitPictures) {
    Rig rig;
    rig.Rect(0, 0, 300, 200);
    rig.host.OnceDialog(CDieboardDlg::kTemplateId, [](DialogDriver& d) {
        using D = CDieboardDlg;
        // The last separator, dot or comma, is the decimal one and earlier ones are dropped: 1.2.3
        // becomes 12,3. The sign is ignored, and empty text or letters give 0.
        const std::pair<const char*, const char*> cases[] = {
            {"12,5", "12,5"}, {"12.5", "12,5"},  {"-7", "7,0"}, {"abc", "0,0"},
            {"", "0,0"},      {"1.2.3", "12,3"}, {",5", "0,5"}, {"1.234,5", "1234,5"}};
        for (auto [typed, shown] : cases) {
            d.SetText(D::kRadius, typed);
            d.Focus(D::kBack);
            EXPECT_EQ(d.Text(D::kRadius), shown) << typed;
            d.Focus(D::kRadius);
        }
        d.Select(D::kFitX, 1);
        // Fit 2 in y uses the height together with the front margin, so both fields stay enabled
        // and only the back margin is switched off. Fit 1 in x needs no side margin, so the left
        // one is disabled.
        d.Select(D::kFitY, 2);
        EXPECT_TRUE(d.IsEnabled(D::kWidth));
        EXPECT_TRUE(d.IsEnabled(D::kHeight));
        EXPECT_TRUE(d.IsEnabled(D::kFront));
        EXPECT_FALSE(d.IsEnabled(D::kLeft));
        EXPECT_FALSE(d.IsEnabled(D::kBack));
        // The picture depends on the two fits together, so it is checked after both have been
        // selected.
        EXPECT_EQ(d.State(D::kPicture)->imageId, DiePictureImageId(644));
        EXPECT_FALSE(d.IsEnabled(D::kNotchWidth));
        // The notch's width can be entered only while the notch itself is switched on.
        d.Click(D::kCentreNotch);
        EXPECT_TRUE(d.IsEnabled(D::kNotchWidth));
        d.Click(kCancel);
    });
    rig.view.OnCommand(diecmd::DrawDieboard.en);
}
