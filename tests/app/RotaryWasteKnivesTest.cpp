#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "app/MainFrm.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "die/DrawingDieCheck.h"
#include "doc/DocTypes.h"
#include "edit/EditCommands.h"
#include "layout/LayoutDialogs.h"
#include "models/standard/EcmaDlg.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/ui/ChildFrame.h"
#include "tests/models/probe/ModelProbe.h"
#include "view/VeltranoView.h"
#include "view/ViewTexts.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;

// How the designer lays the carton out and sets the rotary board.
struct Steps {
    int fit;  // the layout's sheet: 0 without a sheet, 2 a sheet of 1200 x 800, samples central
    bool posilock;
};

void TypeText(DialogDriver& d, int id, const char* text, int away) {
    d.Focus(id);
    d.SetText(id, text);
    d.Focus(away);
}

// In the Polish program, by the keys: Alt+E, ReversedTuckEnd 120 x 40 x 160 on the carton the
// dialog shows; Alt+L, 3 x 2 on the sheet of the steps; Alt+D, OK; Alt+Shift+D with waste knives
// 20 mm wide and no extension, Posilock at 300 or off.
void TakeTheSteps(sweep::Rig& rig, const Steps& steps) {
    platform::testing::FrameDriver& f = *rig.driver;
    using E = models::standard::CEcmaDlg;
    rig.host.OnceDialog(E::kTemplateId, [](DialogDriver& d) {
        const std::vector<std::string> styles = d.Items(E::kModel);
        const auto at = std::find(styles.begin(), styles.end(), "A20.20.03.01 ReversedTuckEnd");
        ASSERT_NE(at, styles.end());
        d.Select(E::kModel, static_cast<int>(at - styles.begin()));
        TypeText(d, E::kL, "120", E::kW);
        TypeText(d, E::kW, "40", E::kH);
        TypeText(d, E::kH, "160", E::kL);
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(f.KeyDown('E', false, false, true));
    using layout::CLayoutDlg;
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [&](DialogDriver& d) {
        TypeText(d, CLayoutDlg::kUpsAcross, "3", CLayoutDlg::kUpsDown);
        TypeText(d, CLayoutDlg::kUpsDown, "2", CLayoutDlg::kUpsAcross);
        d.Select(CLayoutDlg::kFit, steps.fit);
        if (steps.fit == 2) {
            TypeText(d, CLayoutDlg::kWidth, "1200", CLayoutDlg::kHeight);
            TypeText(d, CLayoutDlg::kHeight, "800", CLayoutDlg::kWidth);
        }
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(f.KeyDown('L', false, false, true));
    rig.host.OnceDialog(die::CDieboardDlg::kTemplateId, [](DialogDriver& d) {
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(f.KeyDown('D', false, false, true));
    using R = die::CRotaryDieboardDlg;
    rig.host.OnceDialog(R::kTemplateId, [&](DialogDriver& d) {
        d.Check(R::kWaste, 1);
        TypeText(d, R::kWasteWidth, "20", R::kExtension);
        TypeText(d, R::kExtension, "0,0", R::kWasteWidth);
        d.Check(R::kPosilock, steps.posilock ? 1 : 0);
        if (steps.posilock) TypeText(d, R::kPosilockDistance, "300", R::kWasteWidth);
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(f.KeyDown('D', false, true, true));
    const std::vector<int>& shown = rig.host.ShownDialogs();
    ASSERT_EQ(std::count(shown.begin(), shown.end(), R::kTemplateId), 1)
        << "the rotary board's dialog was not shown";
}

// The knife records of a layer that have no length, listed (empty when none).
std::string ZeroLengthKnives(const doc::CVeltranoDoc& drawing, int layer) {
    const model_probe::LayerProbe probe(drawing, layer);
    std::string zero;
    for (const model_probe::Seg& s : probe.lines)
        if (s.kind == doc::kind::Knife && std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= 1e-5 &&
            zero.size() < 400)
            zero += "(" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ") ";
    return zero;
}

// The layer's knives, each from its lower end, sorted.
std::vector<model_probe::Seg> Knives(const doc::CVeltranoDoc& drawing, int layer) {
    std::vector<model_probe::Seg> knives;
    for (model_probe::Seg s : model_probe::LayerProbe(drawing, layer).lines) {
        if (s.kind != doc::kind::Knife) continue;
        if (std::make_pair(s.x2, s.y2) < std::make_pair(s.x1, s.y1)) {
            std::swap(s.x1, s.x2);
            std::swap(s.y1, s.y2);
        }
        knives.push_back(s);
    }
    std::sort(knives.begin(), knives.end(), [](const auto& a, const auto& b) {
        return std::tie(a.x1, a.y1, a.x2, a.y2) < std::tie(b.x1, b.y1, b.x2, b.y2);
    });
    return knives;
}

bool NoLength(const model_probe::Seg& s) {
    return std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= 1e-5;
}
int NoLengthCount(const std::vector<model_probe::Seg>& knives) {
    return static_cast<int>(std::count_if(knives.begin(), knives.end(), NoLength));
}

// Waste knives without extension stop where they meet the layout's outline; one that meets it
// on the layout's own top or bottom edge has no length left and is not written, neither drawn
// nor saved, whichever sheet the layout has and with Posilock marks or without.
TEST(RotaryWasteKnives, WithoutExtensionWriteNoKnifeOfNoLength) {
    const int layer = doc::layer::LayoutBottom;
    for (const Steps steps : {Steps{0, true}, Steps{0, false}, Steps{2, true}, Steps{2, false}}) {
        SCOPED_TRACE(::testing::Message()
                     << "sheet fit " << steps.fit << ", Posilock " << steps.posilock);
        sweep::Rig rig(sweep::EcmaCatalogue(), true);
        TakeTheSteps(rig, steps);
        if (HasFatalFailure()) return;
        const model_probe::LayerProbe drawn(*rig.drawing, layer);
        EXPECT_GT(drawn.countByKind(doc::kind::Wood), 0) << "no board drawn";
        EXPECT_GT(drawn.countByKind(doc::kind::Knife), 6 * 44);
        EXPECT_EQ(ZeroLengthKnives(*rig.drawing, layer), "");
        const std::string path = rig.dir.Win() + "rotary.veltra";
        rig.host.AnswerFile(path);
        ASSERT_TRUE(rig.driver->KeyDown('S', true));
        ASSERT_TRUE(rig.driver->Command(platform::ui::FileClose.pl));
        ASSERT_NE(rig.app->Docs().OpenDocumentFile(path), nullptr);
        auto* opened = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(ZeroLengthKnives(*opened, layer), "");
        EXPECT_EQ(model_probe::LayerProbe(*opened, layer).countByKind(doc::kind::Knife),
                  drawn.countByKind(doc::kind::Knife));
    }
}

// A file such a board saved before: its waste knives of no length at the layout's top and
// bottom edges (y = 355 and -137.5). The carton's die has since moved its dust flaps two boards
// off the walls, so the file holds the board as drawn now with those 28 knives of the old one.
const std::string kSavedWithZeroKnives =
    std::string(VELTRANO_APP_TEST_FILES) + "/ecma-layout-rotary-waste-knives.veltra";

// The board of the steps that saved that file (no sheet, no Posilock) is the file's without its
// knives of no length: every other record of the layer as it was.
TEST(RotaryWasteKnives, TheOtherKnivesStayAsTheySavedThem) {
    const int layer = doc::layer::LayoutBottom;
    sweep::Rig rig(sweep::EcmaCatalogue(), true);
    TakeTheSteps(rig, Steps{0, false});
    if (HasFatalFailure()) return;
    const model_probe::LayerProbe drawn(*rig.drawing, layer);
    std::vector<model_probe::Seg> drawnKnives = Knives(*rig.drawing, layer);
    ASSERT_NE(rig.app->Docs().OpenDocumentFile(kSavedWithZeroKnives), nullptr);
    auto* saved = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
    ASSERT_NE(saved, nullptr);
    ASSERT_NE(saved, rig.drawing);
    std::vector<model_probe::Seg> savedKnives = Knives(*saved, layer);
    const int zero = NoLengthCount(savedKnives);
    EXPECT_EQ(zero, 28);
    std::erase_if(savedKnives, NoLength);
    ASSERT_EQ(drawnKnives.size(), savedKnives.size());
    for (std::size_t i = 0; i < drawnKnives.size(); ++i) {
        const model_probe::Seg &a = drawnKnives[i], &b = savedKnives[i];
        EXPECT_TRUE(std::fabs(a.x1 - b.x1) < 1e-9 && std::fabs(a.y1 - b.y1) < 1e-9 &&
                    std::fabs(a.x2 - b.x2) < 1e-9 && std::fabs(a.y2 - b.y2) < 1e-9)
            << "knife " << i << ": drawn (" << a.x1 << ", " << a.y1 << ")-(" << a.x2 << ", " << a.y2
            << "), saved (" << b.x1 << ", " << b.y1 << ")-(" << b.x2 << ", " << b.y2 << ")";
    }
    const model_probe::LayerProbe kept(*saved, layer);
    EXPECT_EQ(kept.lines.size() - static_cast<std::size_t>(zero), drawn.lines.size());
    EXPECT_EQ(kept.arcs.size(), drawn.arcs.size());
}

// A file that holds such knives opens, shows and saves as it is: its records are the
// designer's, kept as they are.
TEST(RotaryWasteKnives, AFileHoldingKnivesOfNoLengthOpensAndSavesAsItIs) {
    const int layer = doc::layer::LayoutBottom;
    sweep::Rig rig(sweep::EcmaCatalogue());
    ASSERT_NE(rig.app->Docs().OpenDocumentFile(kSavedWithZeroKnives), nullptr);
    auto* opened = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
    ASSERT_NE(opened, nullptr);
    view::CVeltranoView* v = view::CVeltranoView::GetView();
    ASSERT_NE(v, nullptr);
    v->OnZoomAll();
    platform::gfx::RecordingCanvas canvas;
    v->OnDraw(canvas);
    const model_probe::LayerProbe was(*opened, layer);
    EXPECT_EQ(was.countByKind(doc::kind::Knife), 372);
    EXPECT_EQ(NoLengthCount(Knives(*opened, layer)), 28);
    const std::string path = rig.dir.Win() + "again.veltra";
    rig.host.AnswerFile(path);
    ASSERT_TRUE(rig.driver->Command(platform::ui::FileSaveAs.pl));
    ASSERT_TRUE(rig.driver->Command(platform::ui::FileClose.pl));
    ASSERT_NE(rig.app->Docs().OpenDocumentFile(path), nullptr);
    auto* again = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(model_probe::SameRecords(was, model_probe::LayerProbe(*again, layer)));
}

// Die cut > Check die on that file names each knife of no length with its layer and place,
// goes to the layout's layer and selects them (and nothing else); the clean-up takes them out
// in one step that Undo brings back, the check then finds nothing, and the file saved then
// holds none.
TEST(RotaryWasteKnives, TheDieCheckNamesTheKnivesOfNoLengthAndTheCleanUpTakesThemOut) {
    const int layer = doc::layer::LayoutBottom;
    sweep::Rig rig(sweep::EcmaCatalogue());
    ASSERT_NE(rig.app->Docs().OpenDocumentFile(kSavedWithZeroKnives), nullptr);
    auto* opened = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
    ASSERT_NE(opened, nullptr);
    view::CVeltranoView* v = view::CVeltranoView::GetView();
    ASSERT_NE(v, nullptr);
    v->m_layer = doc::layer::Bottom;
    const std::size_t before = rig.host.Messages().size();
    ASSERT_TRUE(rig.driver->Command(die::diecmd::CheckDie.pl));
    ASSERT_EQ(rig.host.Messages().size(), before + 1);
    const std::string told = rig.host.Messages().back().text;
    const int language = v->m_language;
    const std::string layerName = v->m_texts[static_cast<std::size_t>(view::LayerNameSlot(layer))];
    EXPECT_NE(told.find(":\n" + layerName + ":\n    "), std::string::npos) << told;
    const std::string kind =
        "\n    " + die::FaultKindText(doc::DieFaultKind::ZeroLength, language) + " ";
    int listed = 0;
    for (std::size_t at = told.find(kind); at != std::string::npos; at = told.find(kind, at + 1))
        ++listed;
    EXPECT_EQ(listed, 28) << told;
    EXPECT_NE(told.find(language == 1 ? "(28)" : "28 faults"), std::string::npos) << told;
    // Each at its place: the layout's top and bottom edges.
    int placed = 0;
    for (const char* y : {"355.00)", "-137.50)", "355,00)", "-137,50)"})
        for (std::size_t at = told.find(y); at != std::string::npos; at = told.find(y, at + 1))
            ++placed;
    EXPECT_EQ(placed, 28) << told;
    EXPECT_EQ(v->m_layer, layer);
    const doc::LayerGroup& g = *opened->Layer(layer);
    int selected = 0;
    for (const auto& l : g.m_aLines) {
        const bool none = std::hypot(l->x2 - l->x1, l->y2 - l->y1) <= doc::kDieTolerance;
        EXPECT_EQ(l->selected != 0, none);
        selected += l->selected != 0;
    }
    EXPECT_EQ(selected, 28);

    // The clean-up, with nothing selected: every record of no length goes, in one step.
    ASSERT_TRUE(rig.driver->Command(edit::cmd::SelectNone.pl));
    const model_probe::LayerProbe was(*opened, layer);
    ASSERT_TRUE(rig.driver->Command(edit::cmd::Reduce.pl));
    EXPECT_EQ(NoLengthCount(Knives(*opened, layer)), 0);
    EXPECT_EQ(model_probe::LayerProbe(*opened, layer).countByKind(doc::kind::Knife), 372 - 28);
    ASSERT_TRUE(rig.driver->Command(edit::cmd::Undo.pl));
    EXPECT_TRUE(model_probe::SameRecords(was, model_probe::LayerProbe(*opened, layer)));
    ASSERT_TRUE(rig.driver->Command(edit::cmd::Redo.pl));
    EXPECT_EQ(NoLengthCount(Knives(*opened, layer)), 0);
    ASSERT_TRUE(rig.driver->Command(die::diecmd::CheckDie.en));
    EXPECT_EQ(rig.host.Messages().back().text, language == 1
                                                   ? "Sprawdzenie wykrojnika nie znalazło błędów."
                                                   : "The die check found no faults.");

    const std::string path = rig.dir.Win() + "cleaned.veltra";
    rig.host.AnswerFile(path);
    ASSERT_TRUE(rig.driver->Command(platform::ui::FileSaveAs.pl));
    ASSERT_TRUE(rig.driver->Command(platform::ui::FileClose.pl));
    ASSERT_NE(rig.app->Docs().OpenDocumentFile(path), nullptr);
    auto* again = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(NoLengthCount(Knives(*again, layer)), 0);
    EXPECT_EQ(model_probe::LayerProbe(*again, layer).countByKind(doc::kind::Knife), 372 - 28);
}

}  // namespace
}  // namespace veltrano
