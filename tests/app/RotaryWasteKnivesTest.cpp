#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "app/MainFrm.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/gfx/RecordingCanvas.h"
#include "platform/ui/ChildFrame.h"
#include "tests/models/probe/ModelProbe.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
// A style's sample laid out across x down on a sheet, its flat board drawn round it and then
// its rotary board with waste knives of the width and extension.
void RotaryBoardRound(sweep::Rig& rig, const std::string& style, const char* width,
                      const char* extension) {
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), style);
    ASSERT_NE(at, styles.end());
    const sweep::Size carton = {120, 40, 160, 0, 0, 0.5};
    const sweep::Rig::Outcome drawn = rig.Draw(static_cast<int>(at - styles.begin()), &carton);
    ASSERT_TRUE(drawn.taken) << drawn.values << " " << rig.host.LastMessageText();
    using layout::CLayoutDlg;
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kKind, 1);
        d.SetText(CLayoutDlg::kUpsAcross, "3");
        d.SetText(CLayoutDlg::kUpsDown, "2");
        d.SetText(CLayoutDlg::kWidth, "1200");
        d.SetText(CLayoutDlg::kHeight, "800");
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(rig.driver->Command(layout::layoutcmd::ArrangeSamplesEn));
    rig.host.OnceDialog(die::CDieboardDlg::kTemplateId, [](DialogDriver& d) {
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(rig.driver->Command(die::diecmd::DrawDieboardEn));
    using R = die::CRotaryDieboardDlg;
    rig.host.OnceDialog(R::kTemplateId, [&](DialogDriver& d) {
        d.Check(R::kWaste, 1);
        for (const auto& [id, text] :
             {std::pair{+R::kWasteWidth, width}, std::pair{+R::kExtension, extension}}) {
            d.Focus(id);
            d.SetText(id, text);
        }
        d.Focus(R::kWasteHeight);
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(rig.driver->Command(die::diecmd::DrawRotaryDieboardEn));
}

// The knife records of a layer that have no length, listed (empty when none).
std::string ZeroLengthKnives(const doc::CVeltranoDoc& drawing, int layer) {
    const model_probe::LayerProbe probe(drawing, layer);
    std::string zero;
    for (const model_probe::Seg& s : probe.lines)
        if (s.kind == 1 && std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= 1e-5 && zero.size() < 400)
            zero += "(" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ") ";
    return zero;
}

// Waste knives without extension stop where they meet the layout's outline; one that meets it
// on the layout's own top or bottom edge has no length left and is not written, neither drawn
// nor saved.
TEST(RotaryWasteKnives, WithoutExtensionWriteNoKnifeOfNoLength) {
    sweep::Rig rig(sweep::EcmaCatalogue());
    RotaryBoardRound(rig, "A20.20.03.01 ReversedTuckEnd", "20", "0");
    const int layer = doc::layer::LayoutBottom;
    EXPECT_GT(model_probe::LayerProbe(*rig.drawing, layer).countByKind(1), 6 * 20);
    EXPECT_EQ(ZeroLengthKnives(*rig.drawing, layer), "");
    const std::string path = rig.dir.Win() + "rotary.veltra";
    rig.host.AnswerFile(path);
    ASSERT_TRUE(rig.driver->Command(platform::ui::kCmdFileSaveAs));
    ASSERT_TRUE(rig.driver->Command(platform::ui::kCmdFileClose));
    ASSERT_NE(rig.app->Docs().OpenDocumentFile(path), nullptr);
    auto* opened = dynamic_cast<doc::CVeltranoDoc*>(rig.app->Frame()->ActiveDocument());
    ASSERT_NE(opened, nullptr);
    view::CVeltranoView* v = view::CVeltranoView::GetView();
    ASSERT_NE(v, nullptr);
    platform::gfx::RecordingCanvas canvas;
    v->OnDraw(canvas);
    EXPECT_GT(model_probe::LayerProbe(*opened, layer).countByKind(1), 6 * 20);
    EXPECT_EQ(ZeroLengthKnives(*opened, layer), "");
}

}  // namespace
}  // namespace veltrano
