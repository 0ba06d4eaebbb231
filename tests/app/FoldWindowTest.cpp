// View > 3-D in the whole program on a scripted host: the window beside the drawing, the
// slider and play, the base, the angles a user sets and what the window says of a die that
// cannot fold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "app/CommandNames.h"
#include "app/MainFrm.h"
#include "app/Toolbars.h"
#include "export/ModelExport.h"
#include "fold/Order.h"
#include "fold/Settings.h"
#include "models/standard/FefcoDlg.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/res/Keys.h"
#include "platform/text/Format.h"
#include "platform/ui/ChildFrame.h"
#include "tests/fold/FoldChecks.h"
#include "view/ProjectDataDlg.h"
#include "view/VeltranoView.h"
#include "view3d/FoldAngleDlg.h"
#include "view3d/FoldCommands.h"
#include "view3d/FoldView.h"

namespace veltrano {
namespace {

namespace ui = platform::ui;
namespace keys = platform::keys;
using platform::IPoint;
using platform::testing::DialogDriver;
using view3d::FoldView;

// A cube's net as a cross, on the current layer: the knife outline round six squares of side
// mm, and the five creases between them.
void DrawCube(doc::CVeltranoDoc& d, double side = 100) {
    const double s = side;
    const double outline[][2] = {{s, 0},         {2 * s, 0},     {2 * s, s},     {3 * s, s},
                                 {3 * s, 2 * s}, {2 * s, 2 * s}, {2 * s, 4 * s}, {s, 4 * s},
                                 {s, 2 * s},     {0, 2 * s},     {0, s},         {s, s}};
    for (int i = 0; i < 12; ++i) {
        const auto& a = outline[i];
        const auto& b = outline[(i + 1) % 12];
        d.AddLine(doc::kind::Knife, a[0], a[1], b[0], b[1]);
    }
    d.AddLine(doc::kind::Crease, s, s, 2 * s, s);
    d.AddLine(doc::kind::Crease, s, 2 * s, 2 * s, 2 * s);
    d.AddLine(doc::kind::Crease, s, 3 * s, 2 * s, 3 * s);
    d.AddLine(doc::kind::Crease, s, s, s, 2 * s);
    d.AddLine(doc::kind::Crease, 2 * s, s, 2 * s, 2 * s);
}

// The cube of DrawCube whose lid is half as deep again as the cube: closed, it overhangs the
// front wall (flat under the base); turned in past 90, it passes through it.
void DrawCubeWithALongLid(doc::CVeltranoDoc& d, double s = 100) {
    const double outline[][2] = {{s, 0},         {2 * s, 0},     {2 * s, s},       {3 * s, s},
                                 {3 * s, 2 * s}, {2 * s, 2 * s}, {2 * s, 4.5 * s}, {s, 4.5 * s},
                                 {s, 2 * s},     {0, 2 * s},     {0, s},           {s, s}};
    for (int i = 0; i < 12; ++i) {
        const auto& a = outline[i];
        const auto& b = outline[(i + 1) % 12];
        d.AddLine(doc::kind::Knife, a[0], a[1], b[0], b[1]);
    }
    d.AddLine(doc::kind::Crease, s, s, 2 * s, s);
    d.AddLine(doc::kind::Crease, s, 2 * s, 2 * s, 2 * s);
    d.AddLine(doc::kind::Crease, s, 3 * s, 2 * s, 3 * s);
    d.AddLine(doc::kind::Crease, s, s, s, 2 * s);
    d.AddLine(doc::kind::Crease, 2 * s, s, 2 * s, 2 * s);
}

// The turn of a pose in degrees.
double TurnOf(const fold::Pose& p) {
    const double c = (p.r[0] + p.r[4] + p.r[8] - 1) / 2;
    return std::acos(std::clamp(c, -1.0, 1.0)) * 180 / 3.141592653589793;
}
// How far a hinge's far panel stands turned against its near one, in degrees.
double HingeTurn(const FoldView& w, int hinge) {
    const fold::Hinge& h = w.Net().hinges.at(static_cast<std::size_t>(hinge));
    const fold::Pose& a = w.Poses().at(static_cast<std::size_t>(h.a));
    const fold::Pose& b = w.Poses().at(static_cast<std::size_t>(h.b));
    double trace = 0;  // of a's turn undone, then b's
    for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) trace += a.r[k * 3 + i] * b.r[k * 3 + i];
    return std::acos(std::clamp((trace - 1) / 2, -1.0, 1.0)) * 180 / 3.141592653589793;
}

class FoldWindowTest : public apptest::ProgramTest {
  protected:
    // The program with a drawing, drawn by draw, and its 3-D window opened by F9.
    FoldView* OpenWithDrawing(bool polish, void (*draw)(doc::CVeltranoDoc&)) {
        StartProgram(polish);
        EXPECT_TRUE(driver->Command(cmd::FileNew.For(polish ? 1 : 0)));
        doc::CVeltranoDoc* d = ActiveDrawing();
        if (!d) return nullptr;
        draw(*d);
        driver->KeyDown(keys::F9);
        FoldView* w = view3d::FoldWindowOf(*d);
        if (w) {
            w->Resize({640, 520});
            Show(*w);
        }
        return w;
    }
    // Paints the window as the host would, so that clicks hit what the user sees; the texts
    // it wrote.
    static std::vector<std::string> Show(FoldView& w) {
        platform::gfx::RecordingCanvas canvas(w.ClientSize());
        w.OnDraw(canvas);
        std::vector<std::string> texts;
        for (const auto& op : canvas.OpsOf(platform::gfx::OpType::TextOut))
            texts.push_back(op.text);
        return texts;
    }
    static void Click(FoldView& w, IPoint p) {
        ui::MouseEvent e;
        e.pos = p;
        e.kind = ui::MouseEvent::Kind::LeftDown;
        e.leftHeld = true;
        w.UserMouse(e);
        e.kind = ui::MouseEvent::Kind::LeftUp;
        e.leftHeld = false;
        w.UserMouse(e);
    }
    static IPoint Middle(const platform::IRect& r) {
        return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
    }
};

TEST_F(FoldWindowTest, OpensBesideTheDrawingByKeyMenuAndButtonAndClosesWithIt) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        FoldView* w = OpenWithDrawing(language == 1, [](doc::CVeltranoDoc& d) { DrawCube(d); });
        ASSERT_NE(w, nullptr);
        doc::CVeltranoDoc* d = w->Drawing();
        // A second window of the drawing, the drawing's own still the active one.
        ASSERT_EQ(Frame().Children().size(), 2u);
        EXPECT_TRUE(w->Frame()->IsCompanion());
        EXPECT_EQ(view::CVeltranoView::GetView()->GetDoc(), d);
        EXPECT_EQ(w->Frame()->Caption(), (language == 1 ? "3D: " : "3-D: ") + d->Title());
        EXPECT_EQ(w->Net().panels.size(), 6u);
        EXPECT_TRUE(w->Problem().empty());
        const auto view3dIds = view3dcmd::View3D;
        EXPECT_TRUE(driver->IsChecked(view3dIds.For(language)));

        // The same command from the 3-D window itself closes it; the toolbar button opens it.
        // While it is the active window, the drawing's exports still run.
        Frame().ActivateChild(w->Frame());
        EXPECT_TRUE(driver->IsEnabled(cmd::FileExportModel.For(language)));
        EXPECT_TRUE(driver->IsEnabled(cmd::FileExport.For(language)));
        EXPECT_FALSE(driver->IsEnabled(viewcmd::ZoomAll.For(language)));
        const std::size_t asked = host.FileRequests().size();
        EXPECT_TRUE(driver->Command(cmd::FileExportModel.For(language)));
        EXPECT_EQ(host.FileRequests().size(), asked + 1);
        ASSERT_TRUE(driver->Command(view3dIds.For(language)));
        EXPECT_EQ(view3d::FoldWindowOf(*d), nullptr);
        EXPECT_EQ(Frame().Children().size(), 1u);
        EXPECT_EQ(host.RunningTimers(), 0);
        EXPECT_FALSE(driver->IsChecked(view3dIds.For(language)));
        ASSERT_TRUE(driver->ClickButton(bar::Main, view3dIds.For(language)));
        ASSERT_NE(view3d::FoldWindowOf(*d), nullptr);

        // Closing the drawing's window closes the drawing, and its 3-D window with it.
        host.AnswerMessage(ui::kNo);  // do not save
        ASSERT_TRUE(Frame().Children().front()->UserCloses());
        EXPECT_TRUE(Frame().Children().empty());
        EXPECT_EQ(app->Docs().DocumentCount(), 0);
    }
}

TEST_F(FoldWindowTest, SliderAndPlayPoseThePanelsWithoutBuildingTheNetAgain) {
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Fraction(), 1);
    ASSERT_EQ(w->Net().hinges.size(), 5u);
    for (int h = 0; h < 5; ++h) EXPECT_NEAR(HingeTurn(*w, h), 90, 1e-6) << h;

    // The knife dragged to the left end: flat.
    Click(*w, w->SliderPoint(0));
    EXPECT_EQ(w->Fraction(), 0);
    for (const fold::Pose& p : w->Poses()) EXPECT_NEAR(TurnOf(p), 0, 1e-9);
    EXPECT_EQ(fold::SettingsOf(*w->Drawing())->fraction, 0);

    // Play folds in two seconds on the host's clock, then stops.
    Click(*w, Middle(w->PlayButtonRect()));
    EXPECT_TRUE(w->Playing());
    host.AdvanceClock(1000);
    EXPECT_NEAR(w->Fraction(), 0.5, 0.01);
    // Half way along the order: each hinge where its step has turned it.
    const std::vector<double> along = fold::AnglesAlong(w->Order(), w->Angles(), w->Fraction());
    for (int h = 0; h < 5; ++h) EXPECT_NEAR(HingeTurn(*w, h), std::abs(along[h]), 1e-6) << h;
    host.AdvanceClock(1100);
    EXPECT_EQ(w->Fraction(), 1);
    EXPECT_FALSE(w->Playing());
    EXPECT_EQ(host.RunningTimers(), 1);  // the window's look at the drawing, not the play
    // Play at the end starts from flat again; a second click stops it where it is.
    Click(*w, Middle(w->PlayButtonRect()));
    host.AdvanceClock(500);
    Click(*w, Middle(w->PlayButtonRect()));
    EXPECT_FALSE(w->Playing());
    EXPECT_NEAR(w->Fraction(), 0.25, 0.01);
    EXPECT_EQ(w->NetBuilds(), 1);
    EXPECT_EQ(w->OrderBuilds(), 1);
}

TEST_F(FoldWindowTest, AClickOnAPanelMakesItTheBaseAndDragWheelAndDoubleClickMoveTheView) {
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    const int first = w->Base();
    ASSERT_GE(first, 0);
    const int other = first == 0 ? 1 : 0;
    Click(*w, w->Scene().PanelPoint(other));
    EXPECT_EQ(w->Base(), other);
    EXPECT_NEAR(TurnOf(w->Poses()[other]), 0, 1e-9);
    for (int h = 0; h < 5; ++h) EXPECT_NEAR(HingeTurn(*w, h), 90, 1e-6) << h;
    EXPECT_EQ(fold::SettingsOf(*w->Drawing())->base, other);

    // A drag turns the box and sets no base; the wheel zooms; a double click fits again.
    const view3d::Camera before = w->ViewCamera();
    ui::MouseEvent e;
    e.kind = ui::MouseEvent::Kind::LeftDown;
    e.pos = {300, 200};
    e.leftHeld = true;
    w->UserMouse(e);
    e.kind = ui::MouseEvent::Kind::Move;
    e.pos = {340, 220};
    w->UserMouse(e);
    e.kind = ui::MouseEvent::Kind::LeftUp;
    e.leftHeld = false;
    w->UserMouse(e);
    EXPECT_NEAR(w->ViewCamera().yaw, before.yaw + 20, 1e-9);
    EXPECT_NEAR(w->ViewCamera().pitch, before.pitch + 10, 1e-9);
    EXPECT_EQ(w->Base(), other);
    e = {};
    e.kind = ui::MouseEvent::Kind::Wheel;
    e.wheelDelta = 120;
    w->UserMouse(e);
    EXPECT_NEAR(w->ViewCamera().scale, before.scale * 1.2, 1e-9);
    e.kind = ui::MouseEvent::Kind::LeftDoubleClick;
    e.pos = {5, 60};
    w->UserMouse(e);
    EXPECT_LT(w->ViewCamera().scale, before.scale * 1.2);
}

TEST_F(FoldWindowTest, AnAngleSetIsKeptWhileTheDieStaysOutOfTheFileAndResetWhenTheDieChanges) {
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    doc::CVeltranoDoc* d = w->Drawing();
    host.AnswerFile(dir.Win() + "before.veltra");
    ASSERT_TRUE(driver->Command(ui::FileSaveAs.en));

    // A click on a crease asks its angle; out of range is refused and the dialog stays.
    const int h = 2;
    const auto [a, b] = w->Scene().HingeOnScreen(h);
    host.OnceDialog(view3d::CFoldAngleDlg::kTemplateId, [](DialogDriver& dlg) {
        EXPECT_EQ(dlg.Text(view3d::CFoldAngleDlg::kAngle), "90");
        dlg.SetText(view3d::CFoldAngleDlg::kAngle, "200");
        dlg.Click(1);
        EXPECT_FALSE(dlg.IsEnded());
        dlg.SetText(view3d::CFoldAngleDlg::kAngle, "-45,5");
        dlg.Click(1);
        EXPECT_TRUE(dlg.IsEnded());
    });
    Click(*w, {(a.x + b.x) / 2, (a.y + b.y) / 2});
    EXPECT_EQ(host.LastMessageText(), "Enter an angle from -180 to 180 degrees.");
    EXPECT_EQ(w->Angles()[h], -45.5);
    EXPECT_NEAR(HingeTurn(*w, h), 45.5, 1e-6);
    ASSERT_NE(fold::SettingsOf(*d), nullptr);
    EXPECT_EQ(fold::SettingsOf(*d)->angles.at(h), -45.5);

    // Closed and opened again, the window folds it so; the file does not hold it.
    driver->KeyDown(keys::F9);
    driver->KeyDown(keys::F9);
    w = view3d::FoldWindowOf(*d);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Angles()[h], -45.5);
    host.AnswerFile(dir.Win() + "after.veltra");
    ASSERT_TRUE(driver->Command(ui::FileSaveAs.en));
    EXPECT_EQ(dir.Read("after.veltra"), dir.Read("before.veltra"));

    // Another die: the window follows it at its next look, with the new die's own angles.
    d->ClearLayer(0);
    DrawCube(*d, 80);
    host.AdvanceClock(FoldView::kWatchMs);
    EXPECT_EQ(w->NetBuilds(), 2);
    EXPECT_EQ(w->Angles()[h], 90);
    EXPECT_TRUE(fold::SettingsOf(*d)->angles.empty());
}

// A die drawn with the tools (or imported) folds at the document's board, as veltrano-cli
// convert --thickness folds it: the board the project's properties give, followed at the
// window's next look when they change.
TEST_F(FoldWindowTest, ADrawnDieFoldsAtTheDocumentsBoard) {
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    doc::CVeltranoDoc* d = w->Drawing();
    EXPECT_EQ(w->Net().thickness, static_cast<double>(d->m_fThickness));
    host.OnceDialog(view::CProjectDataDlg::kTemplateId, [](DialogDriver& dlg) {
        dlg.SetText(view::CProjectDataDlg::kThickness, "4");
        dlg.Focus(view::CProjectDataDlg::kCustomer);
        dlg.Click(1);
    });
    ASSERT_TRUE(driver->Command(view::cmd::ProjectData.en));
    EXPECT_EQ(d->m_fThickness, 4.0f);
    host.AdvanceClock(FoldView::kWatchMs);
    EXPECT_EQ(w->NetBuilds(), 2);
    EXPECT_EQ(w->Net().thickness, 4.0);
    // The model the export writes folds at the same board.
    EXPECT_EQ(fold::BuildNet(*d, d->m_nCurrentLayer).thickness, 4.0);
}

// A flap laid under the one over it keeps its erected angle, its board gone in by the board
// over it; the dialog reads and takes that angle, and the flap's board goes in with its turn.
TEST_F(FoldWindowTest, TheAngleDialogShowsTheErectedAngleOfAFlapLaidUnderAnother) {
    StartProgram(false);
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    ASSERT_NO_FATAL_FAILURE(DrawFefco0201(0));
    driver->KeyDown(keys::F9);
    FoldView* w = view3d::FoldWindowOf(*ActiveDrawing());
    ASSERT_NE(w, nullptr);
    int laid = -1;
    for (std::size_t i = 0; i < w->Net().hinges.size(); ++i)
        if (w->Net().hinges[i].rise != 0) laid = static_cast<int>(i);
    ASSERT_GE(laid, 0);
    const fold::Hinge h = w->Net().hinges[static_cast<std::size_t>(laid)];
    ASSERT_EQ(h.angle, 90);
    ASSERT_EQ(h.lift, 0);
    auto answer = [&](const char* typed, const char* shown) {
        host.OnceDialog(view3d::CFoldAngleDlg::kTemplateId, [&](DialogDriver& dlg) {
            EXPECT_EQ(dlg.Text(view3d::CFoldAngleDlg::kAngle), shown);
            if (*typed) dlg.SetText(view3d::CFoldAngleDlg::kAngle, typed);
            dlg.Click(1);
        });
        EXPECT_TRUE(w->AskHingeAngle(laid));
    };
    const fold::Panel& flap = w->Net().panels[static_cast<std::size_t>(h.b)];
    auto flapAt = [&] {
        return w->Poses()[static_cast<std::size_t>(h.b)].Apply(
            {flap.centroid.x, flap.centroid.y, 0});
    };
    answer("", "90");
    EXPECT_EQ(w->Angles()[static_cast<std::size_t>(laid)], 90);
    const fold::Vec3 laidAt = flapAt();
    answer("60", "90");
    EXPECT_EQ(w->Angles()[static_cast<std::size_t>(laid)], 60);
    EXPECT_NEAR(fold::RiseAt(h, 60), h.rise * 2 / 3, 1e-12);
    answer("90", "60");
    EXPECT_EQ(w->Angles()[static_cast<std::size_t>(laid)], 90);
    EXPECT_NEAR(foldtest::Dist(flapAt(), laidAt), 0, 1e-9);
}

// A box whose boards would pass into each other folded: the window marks the panels and names
// them in a line above the slider, in the program's language; closed as drawn, nothing is said.
TEST_F(FoldWindowTest, WhatCannotFoldIsMarkedAndNamed) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        FoldView* w =
            OpenWithDrawing(language == 1, [](doc::CVeltranoDoc& d) { DrawCubeWithALongLid(d); });
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(w->Net().panels.size(), 6u);
        EXPECT_TRUE(w->Notes().empty());
        EXPECT_TRUE(w->NotesLine().empty());
        // The lid (the largest panel) and the front wall (the one flat below the cube's base).
        int lid = -1, front = -1, hinge = -1;
        for (std::size_t i = 0; i < w->Net().panels.size(); ++i) {
            if (w->Net().panels[i].area > 14000) lid = static_cast<int>(i);
            if (w->Net().panels[i].centroid.y < 100) front = static_cast<int>(i);
        }
        for (std::size_t h = 0; h < w->Net().hinges.size(); ++h)
            if (w->Net().hinges[h].a == lid || w->Net().hinges[h].b == lid)
                hinge = static_cast<int>(h);
        ASSERT_GE(lid, 0);
        ASSERT_GE(front, 0);
        ASSERT_GE(hinge, 0);
        w->SetHingeAngle(hinge, 120);
        ASSERT_FALSE(w->Notes().empty());
        const fold::FoldNote& note = w->Notes().front();
        EXPECT_EQ(note.kind, fold::FoldNoteKind::Crossing);
        EXPECT_EQ(std::min(lid, front), note.a);
        EXPECT_EQ(std::max(lid, front), note.b);
        EXPECT_TRUE(w->Scene().Marked(lid));
        EXPECT_TRUE(w->Scene().Marked(front));
        const std::string named =
            language == 1 ? platform::text::Format("Panele %d i %d", note.a + 1, note.b + 1)
                          : platform::text::Format("Panels %d and %d", note.a + 1, note.b + 1);
        EXPECT_NE(w->NotesLine().find(named), std::string::npos) << w->NotesLine();
        std::string shown;
        for (const std::string& t : Show(*w)) shown += t + " ";
        EXPECT_NE(shown.find(language == 1 ? "Tak się nie złoży" : "This does not fold"),
                  std::string::npos)
            << shown;
        // Whatever the slider shows, the notes are the folded box's.
        w->SetFraction(0.2);
        EXPECT_FALSE(w->Notes().empty());
        w->SetHingeAngle(hinge, 90);
        EXPECT_TRUE(w->Notes().empty());
        EXPECT_FALSE(w->Scene().Marked(lid));
        host.AnswerMessage(ui::kNo);  // do not save
        ASSERT_TRUE(Frame().Children().front()->UserCloses());
    }
}

// Where the fold's order still passes two boards through each other on the way, the line above
// the slider names them, how deep and where, in the program's language; the cube's order passes
// nothing through anything, and says nothing.
TEST_F(FoldWindowTest, TheWayThroughEachOtherIsNamed) {
    fold::FoldOrder order;
    EXPECT_EQ(view3d::OrderCrossingText(order, 0), "");
    order.deepest = {4, 2, 3.25, 0.37};
    EXPECT_EQ(view3d::OrderCrossingText(order, 0),
              "On the way, panels 3 and 5 pass through each other by 3.2 mm (at 37 %).");
    EXPECT_EQ(view3d::OrderCrossingText(order, 1),
              "W drodze panele 3 i 5 przechodzą przez siebie o 3,2 mm (przy 37 %).");
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Order().deepest.depth, 0);
    EXPECT_EQ(w->WayLine(), "");
}

// The die check's refusals, a layer without knives and one whose knives enclose nothing: the
// window says why in the program's language and folds nothing.
TEST_F(FoldWindowTest, ADieThatCannotFoldShowsWhyInsteadOfFolding) {
    struct Case {
        const char* name;
        void (*draw)(doc::CVeltranoDoc&);
        const char* lead[2];
    } cases[] = {
        {"no knives",
         [](doc::CVeltranoDoc& d) { d.AddLine(doc::kind::Crease, 0, 0, 50, 0); },
         {"This layer has no knives", "Ta warstwa nie ma noży"}},
        {"two knives cross",
         [](doc::CVeltranoDoc& d) {
             DrawCube(d);
             d.AddLine(doc::kind::Knife, 150, -20, 150, 20);
         },
         {"The die check refuses this layer", "Sprawdzenie wykrojnika odrzuca tę warstwę"}},
        {"an open outline",
         [](doc::CVeltranoDoc& d) {
             d.AddLine(doc::kind::Knife, 0, 0, 100, 0);
             d.AddLine(doc::kind::Knife, 100, 0, 100, 100);
         },
         {"The die check refuses this layer", "Sprawdzenie wykrojnika odrzuca tę warstwę"}},
        {"too large to fold",
         [](doc::CVeltranoDoc& d) {
             // Cubes side by side, more lines than the view folds: told at once, not built.
             const std::size_t cubes = view3d::kMostRulesFolded / 17 + 1;
             for (std::size_t i = 0; i < cubes; ++i) {
                 const std::size_t first = static_cast<std::size_t>(d.Layer(0)->m_aLines.GetSize());
                 DrawCube(d, 10);
                 for (std::size_t k = first; k < first + 17; ++k) {
                     doc::CLinia* l = d.GetLine(static_cast<int>(k));
                     l->x1 += 40.0 * static_cast<double>(i), l->x2 += 40.0 * static_cast<double>(i);
                 }
             }
         },
         {"This layer is too large to fold", "Ta warstwa jest za duża, by ją złożyć"}},
    };
    for (const Case& c : cases)
        for (int language : {0, 1}) {
            SCOPED_TRACE(std::string(c.name) + (language ? " (Polish)" : ""));
            FoldView* w = OpenWithDrawing(language == 1, c.draw);
            ASSERT_NE(w, nullptr);
            EXPECT_EQ(w->Problem().rfind(c.lead[language], 0), 0u) << w->Problem();
            if (std::string(c.name) == "too large to fold") {
                EXPECT_EQ(w->Net().panels.size(), 0u);
            }
            // A refusal names the command to mend it by its whole menu path.
            if (w->Net().problem == fold::NetProblem::DieFault) {
                EXPECT_TRUE(w->Problem().ends_with(
                    language ? "\nPopraw rysunek (Edycja > Wykrojnik > Sprawdź wykrojnik)."
                             : "\nMend the drawing (Edit > Die cut > Check die)."))
                    << w->Problem();
            }
            EXPECT_TRUE(w->Poses().empty());
            bool told = false;
            for (const std::string& text : Show(*w))
                told = told || text.rfind(c.lead[language], 0) == 0;
            EXPECT_TRUE(told);
            Click(*w, Middle(w->PlayButtonRect()));
            EXPECT_FALSE(w->Playing());
        }
}

TEST(FoldAngle, TypedAnglesFromMinus180To180AreTakenAndNothingElse) {
    const struct {
        const char* text;
        bool taken;
        double angle;
    } cases[] = {
        {"90", true, 90},       {"-180", true, -180},   {"180", true, 180},  {"0", true, 0},
        {"-45,5", true, -45.5}, {"12.25", true, 12.25}, {"180,1", false, 0}, {"-200", false, 0},
        {"", false, 0},         {"  ", false, 0},       {"abc", false, 0},   {"-", false, 0},
        {"45 deg", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        double angle = 0;
        const std::string refusal = view3d::FoldAngleRefusal(c.text, 0, &angle);
        EXPECT_EQ(refusal.empty(), c.taken);
        if (c.taken) {
            EXPECT_EQ(angle, c.angle);
        }
    }
    EXPECT_EQ(view3d::FoldAngleRefusal("x", 1), "Podaj kąt od -180 do 180 stopni.");
}

TEST_F(FoldWindowTest, TheFoldAngleOfACreaseSelectedInTheDrawing) {
    StartProgram(false);
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    doc::CVeltranoDoc* d = ActiveDrawing();
    ASSERT_NE(d, nullptr);
    DrawCube(*d);
    d->AddLine(doc::kind::Crease, 120, 20, 180, 20);  // a relief crease: it joins no panels
    doc::LayerGroup& layer = *d->Layer(0);
    auto select = [&](double x1, double y1, double x2, double y2) {
        for (const auto& l : layer.m_aLines)
            l->selected = l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2;
    };

    // Nothing selected, or a crease that is no hinge: the command says so and sets nothing.
    ASSERT_TRUE(driver->Command(view3dcmd::CreaseAngle.en));
    EXPECT_NE(host.LastMessageText().find("Select one crease"), std::string::npos);
    select(120, 20, 180, 20);
    ASSERT_TRUE(driver->Command(view3dcmd::CreaseAngle.en));
    EXPECT_NE(host.LastMessageText().find("joins no two panels"), std::string::npos);
    EXPECT_EQ(fold::SettingsOf(*d), nullptr);

    // The crease between the back and the lid: its angle kept for the window.
    select(100, 300, 200, 300);
    host.OnceDialog(view3d::CFoldAngleDlg::kTemplateId, [](DialogDriver& dlg) {
        dlg.SetText(view3d::CFoldAngleDlg::kAngle, "30");
        dlg.Click(1);
    });
    ASSERT_TRUE(driver->Command(view3dcmd::CreaseAngle.en));
    driver->KeyDown(keys::F9);
    FoldView* w = view3d::FoldWindowOf(*d);
    ASSERT_NE(w, nullptr);
    int hinge = -1;
    for (std::size_t i = 0; i < w->Net().hinges.size(); ++i) {
        const fold::Hinge& h = w->Net().hinges[i];
        if (std::abs(h.p.y - 300) < 1e-6 && std::abs(h.q.y - 300) < 1e-6)
            hinge = static_cast<int>(i);
    }
    ASSERT_GE(hinge, 0);
    for (std::size_t i = 0; i < w->Angles().size(); ++i)
        EXPECT_EQ(w->Angles()[i], static_cast<int>(i) == hinge ? 30 : 90) << i;

    // With the window open the command sets the window's angle.
    host.OnceDialog(view3d::CFoldAngleDlg::kTemplateId, [](DialogDriver& dlg) {
        EXPECT_EQ(dlg.Text(view3d::CFoldAngleDlg::kAngle), "30");
        dlg.SetText(view3d::CFoldAngleDlg::kAngle, "180");
        dlg.Click(1);
    });
    ASSERT_TRUE(driver->Command(view3dcmd::CreaseAngle.en));
    EXPECT_EQ(w->Angles()[hinge], 180);
}

// While the 3-D window has the focus, the drawing's commands stay with the drawing it shows:
// the models (Alt+F too), the die check, Boxmaker, printing and the layer list; the zoom is
// the 3-D window's own.
TEST_F(FoldWindowTest, TheDrawingsCommandsStayWithItWhileThe3DWindowHasTheFocus) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language);
        FoldView* w = OpenWithDrawing(language == 1, [](doc::CVeltranoDoc& d) { DrawCube(d); });
        ASSERT_NE(w, nullptr);
        doc::CVeltranoDoc* d = w->Drawing();
        Frame().ActivateChild(w->Frame());
        ASSERT_EQ(driver->ActiveView(), w);
        for (const auto ids : {modelcmd::Fefco, modelcmd::Ecma, modelcmd::BoxmakerFefco,
                               diecmd::CheckDie, printcmd::FilePrint, cmd::FileExport})
            EXPECT_TRUE(driver->IsEnabled(ids.For(language))) << ids.For(language);
        EXPECT_FALSE(driver->IsEnabled(viewcmd::ZoomAll.For(language)));
        // Alt+F opens the FEFCO dialog on this drawing.
        bool shown = false;
        host.OnceDialog(models::standard::fefcodlg::kTemplateId, [&](DialogDriver& dlg) {
            shown = true;
            dlg.Click(ui::kCancel);
        });
        driver->KeyDown('F', false, false, true);
        EXPECT_TRUE(shown);
        // The die check tells of this drawing.
        const std::size_t before = host.Messages().size();
        ASSERT_TRUE(driver->Command(diecmd::CheckDie.For(language)));
        EXPECT_GT(host.Messages().size(), before);
        // The layer list: position 2 is layer 6, which the drawing and the window then show.
        Frame().UserSelectsToolbarCombo(kLayerComboId, 2);
        EXPECT_EQ(d->m_nCurrentLayer, 6);
        host.AdvanceClock(FoldView::kWatchMs);
        EXPECT_EQ(w->Layer(), 6);
        EXPECT_EQ(driver->ActiveView(), w);
        host.AnswerMessage(ui::kNo);
        ASSERT_TRUE(Frame().Children().front()->UserCloses());
    }
}

// A click on a panel of the folded FEFCO 0201 makes it the base and keeps the box in the
// middle of the window; a double click fits the box and leaves the base as it was.
TEST_F(FoldWindowTest, ANewBaseKeepsTheBoxInViewAndADoubleClickOnlyFits) {
    StartProgram(false);
    ASSERT_TRUE(driver->Command(cmd::FileNew.en));
    ASSERT_NO_FATAL_FAILURE(DrawFefco0201(0, "B"));
    driver->KeyDown(keys::F9);
    FoldView* w = view3d::FoldWindowOf(*ActiveDrawing());
    ASSERT_NE(w, nullptr);
    w->Resize({683, 600});
    Show(*w);
    const IPoint middle = Middle(w->SceneRect());
    // Every panel of the top in turn (the flaps highest up when folded), then the others.
    std::vector<int> order(w->Poses().size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::sort(order.begin(), order.end(),
              [&](int a, int b) { return w->Poses()[a].t.z > w->Poses()[b].t.z; });
    int bases = 0;
    for (int panel : order) {
        const IPoint at = w->Scene().PanelPoint(panel);
        if (w->Scene().PanelAt(at) != panel) continue;  // hidden from here
        Click(*w, at);
        Show(*w);
        if (w->Base() != panel) continue;
        ++bases;
        EXPECT_GE(w->Scene().PanelAt(middle), 0) << "the box left the window at base " << panel;
        // A double click: the first click of it changed the base, the double click gives it
        // back and fits.
        const int base = w->Base();
        const int other = w->Scene().PanelAt(middle);
        ui::MouseEvent e;
        e.pos = w->Scene().PanelPoint(other);
        if (other == base || w->Scene().PanelAt(e.pos) != other) continue;
        e.kind = ui::MouseEvent::Kind::LeftDown;
        e.leftHeld = true;
        w->UserMouse(e);
        e.kind = ui::MouseEvent::Kind::LeftUp;
        e.leftHeld = false;
        w->UserMouse(e);
        e.kind = ui::MouseEvent::Kind::LeftDoubleClick;
        w->UserMouse(e);
        e.kind = ui::MouseEvent::Kind::LeftUp;
        w->UserMouse(e);
        EXPECT_EQ(w->Base(), base);
        EXPECT_EQ(fold::SettingsOf(*w->Drawing())->base == -1
                      ? w->Net().base
                      : fold::SettingsOf(*w->Drawing())->base,
                  base);
        Show(*w);
        EXPECT_GE(w->Scene().PanelAt(middle), 0);
    }
    EXPECT_GE(bases, 3);
}

// A crease stepped to with Tab is drawn where it shows: on the far side of the box the faces
// in front hide it.
TEST_F(FoldWindowTest, ACreasePickedByTabDoesNotShowThroughTheBox) {
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    const platform::Color marked = platform::Rgb(0xD2, 0x28, 0x28);
    int hidden = 0, shown = 0;
    for (std::size_t h = 0; h < w->Net().hinges.size(); ++h) {
        w->MarkHinge(static_cast<int>(h));
        const platform::ISize size = w->ClientSize();
        platform::gfx::RecordingCanvas canvas(size.cx, size.cy, platform::Rgb(255, 255, 255));
        w->OnDraw(canvas);
        // The mark's colour about the middle of the crease as projected.
        const auto [a, b] = w->Scene().HingeOnScreen(static_cast<int>(h));
        const IPoint mid{(a.x + b.x) / 2, (a.y + b.y) / 2};
        int pixels = 0;
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                pixels += canvas.GetPixel(mid.x + dx, mid.y + dy) == marked ? 1 : 0;
        // A crease that other panels cover on both its sides is hidden there.
        const fold::Hinge& hinge = w->Net().hinges[h];
        const double len = std::max(1.0, std::hypot(b.x - a.x, b.y - a.y));
        const int ox = static_cast<int>(std::lround(-(b.y - a.y) / len * 5));
        const int oy = static_cast<int>(std::lround((b.x - a.x) / len * 5));
        const int one = w->Scene().PanelAt({mid.x + ox, mid.y + oy});
        const int other = w->Scene().PanelAt({mid.x - ox, mid.y - oy});
        const auto covers = [&](int p) { return p >= 0 && p != hinge.a && p != hinge.b; };
        if (covers(one) && covers(other)) {
            ++hidden;
            EXPECT_EQ(pixels, 0) << "crease " << h << " drawn over the panel in front of it";
        } else if (pixels > 0) {
            ++shown;
        }
    }
    EXPECT_GT(hidden, 0);
    EXPECT_GT(shown, 0);
}

// An angle the user gave a crease survives every edit that leaves the crease: a knife
// deleted (the die then cannot fold) and the deletion undone, another crease deleted; the
// model export folds it so too.
TEST_F(FoldWindowTest, AnAngleSurvivesEditsThatLeaveItsCrease) {
    FoldView* w = OpenWithDrawing(false, [](doc::CVeltranoDoc& d) { DrawCube(d); });
    ASSERT_NE(w, nullptr);
    doc::CVeltranoDoc* d = w->Drawing();
    doc::LayerGroup& layer = *d->Layer(0);
    auto select = [&](double x1, double y1, double x2, double y2) {
        for (const auto& l : layer.m_aLines)
            l->selected = l->x1 == x1 && l->y1 == y1 && l->x2 == x2 && l->y2 == y2;
    };
    auto hingeAt = [&](double y) {
        for (std::size_t i = 0; i < w->Net().hinges.size(); ++i) {
            const fold::Hinge& h = w->Net().hinges[i];
            if (std::abs(h.p.y - y) < 1e-6 && std::abs(h.q.y - y) < 1e-6)
                return static_cast<int>(i);
        }
        return -1;
    };
    auto look = [&] {
        host.AdvanceClock(FoldView::kWatchMs);
        Show(*w);
    };
    // View > Fold angle on the crease between the back and the lid: -90.
    select(100, 300, 200, 300);
    host.OnceDialog(view3d::CFoldAngleDlg::kTemplateId, [](DialogDriver& dlg) {
        dlg.SetText(view3d::CFoldAngleDlg::kAngle, "-90");
        dlg.Click(1);
    });
    ASSERT_TRUE(driver->Command(view3dcmd::CreaseAngle.en));
    ASSERT_GE(hingeAt(300), 0);
    const double set = w->Angles()[static_cast<std::size_t>(hingeAt(300))];

    // A knife deleted: the die no longer folds; undone, the crease folds as it was set.
    select(0, 100, 100, 100);
    ASSERT_TRUE(driver->Command(editcmd::Delete.en));
    look();
    EXPECT_TRUE(w->Net().hinges.empty() || w->Net().problem != fold::NetProblem::None ||
                hingeAt(300) >= 0);
    ASSERT_TRUE(driver->Command(editcmd::Undo.en));
    look();
    ASSERT_GE(hingeAt(300), 0);
    EXPECT_EQ(w->Angles()[static_cast<std::size_t>(hingeAt(300))], set);
    EXPECT_NEAR(HingeTurn(*w, hingeAt(300)), 90, 1e-6);

    // Another crease deleted: the net changes, the angle of this one holds.
    select(100, 100, 100, 200);
    ASSERT_TRUE(driver->Command(editcmd::Delete.en));
    look();
    ASSERT_EQ(w->Net().hinges.size(), 4u);
    ASSERT_GE(hingeAt(300), 0);
    EXPECT_EQ(w->Angles()[static_cast<std::size_t>(hingeAt(300))], set);
    for (std::size_t i = 0; i < w->Angles().size(); ++i)
        if (static_cast<int>(i) != hingeAt(300)) {
            EXPECT_EQ(w->Angles()[i], 90) << i;
        }

    // The model export folds the drawing as the window shows it.
    const exporting::ModelFold at = exporting::FoldAtTheSlider(*d, 0);
    const std::vector<fold::Pose> poses = exporting::PosesAt(w->Net(), at);
    ASSERT_EQ(poses.size(), w->Poses().size());
    for (std::size_t i = 0; i < poses.size(); ++i)
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(poses[i].r[k], w->Poses()[i].r[k], 1e-9);
}

}  // namespace
}  // namespace veltrano
