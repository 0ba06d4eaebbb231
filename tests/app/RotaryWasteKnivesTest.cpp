#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "models/standard/EcmaDlg.h"
#include "models/standard/ModelCommands.h"
#include "tests/models/probe/ModelProbe.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;
using E = models::standard::CEcmaDlg;

const sweep::Catalogue kEcma = {
    "ECMA", "ECMA ", E::kTemplateId, models::standard::modelcmd::EcmaEn, E::kModel, E::kL,
    E::kW,  E::kH,   E::kThickness};

// A style's sample laid out across x down on a sheet, its flat board drawn round it and then
// its rotary board with waste knives of the width and extension.
void RotaryBoardRound(sweep::Rig& rig, const std::string& style, const char* width,
                      const char* extension) {
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), style);
    ASSERT_NE(at, styles.end());
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), nullptr).taken);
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

// Waste knives without extension stop where they meet the layout's outline; one that meets it
// on the layout's own top or bottom edge has no length left and is not written.
TEST(RotaryWasteKnives, WithoutExtensionWriteNoKnifeOfNoLength) {
    sweep::Rig rig(kEcma);
    RotaryBoardRound(rig, "A20.20.03.01 ReversedTuckEnd", "20", "0");
    const model_probe::LayerProbe probe(*rig.drawing, doc::layer::LayoutBottom);
    int knives = 0;
    std::string zero;
    for (const model_probe::Seg& s : probe.lines) {
        if (s.kind != 1) continue;
        ++knives;
        if (std::hypot(s.x2 - s.x1, s.y2 - s.y1) <= 1e-5 && zero.size() < 400)
            zero += "(" + std::to_string(s.x1) + ", " + std::to_string(s.y1) + ") ";
    }
    EXPECT_GT(knives, 6 * 20);
    EXPECT_EQ(zero, "");
}

}  // namespace
}  // namespace veltrano
