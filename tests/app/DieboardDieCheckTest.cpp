#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "OutlineSweep.h"
#include "app/MainFrm.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "doc/DieCheck.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"

namespace veltrano {
namespace {

using platform::testing::DialogDriver;

struct Case {
    const sweep::Catalogue& catalogue;
    const char* style;
    sweep::Size size;
    int fit;  // the layout's sheet: 0 without one, 2 a fixed sheet with the ups in its middle
    const char *sheetWidth, *sheetHeight;
};

// The style laid out 3 x 2 on the sheet.
void LaidOut(sweep::Rig& rig, const Case& c) {
    const std::vector<std::string> styles = rig.Styles();
    const auto at = std::find(styles.begin(), styles.end(), c.style);
    ASSERT_NE(at, styles.end());
    const sweep::Rig::Outcome drawn = rig.Draw(static_cast<int>(at - styles.begin()), &c.size);
    ASSERT_TRUE(drawn.taken) << drawn.values << " " << rig.host.LastMessageText();
    using layout::CLayoutDlg;
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [&](DialogDriver& d) {
        d.SetText(CLayoutDlg::kUpsAcross, "3");
        d.SetText(CLayoutDlg::kUpsDown, "2");
        d.Select(CLayoutDlg::kFit, c.fit);
        if (d.IsEnabled(CLayoutDlg::kWidth)) {
            d.SetText(CLayoutDlg::kWidth, c.sheetWidth);
            d.SetText(CLayoutDlg::kHeight, c.sheetHeight);
        }
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
        ASSERT_TRUE(d.IsEnded()) << rig.host.LastMessageText();
    });
    ASSERT_TRUE(rig.driver->Command(layout::layoutcmd::ArrangeSamples.en));
}

// The rules of a kind on the layout layer of the bottom.
int Rules(const doc::CVeltranoDoc& drawing, int kind) {
    const doc::DieShape shape = doc::ReadDieShape(drawing, doc::layer::LayoutBottom);
    return static_cast<int>(
        std::count_if(shape.lines.begin(), shape.lines.end(),
                      [kind](const doc::DieLine& l) { return l.kind == kind; }));
}

std::string LayoutFault(const doc::CVeltranoDoc& drawing) {
    const doc::DieFault fault = doc::CheckLayoutDies(drawing);
    return fault ? "layer " + std::to_string(fault.layer) + ": " + fault.text : std::string();
}

// The dies drawn on the layout layers are held to the die check too: the copies laid out and
// the dieboard round them, its balancing knives on the flat board and its waste knives on the
// rotary one (with and without extension), on a layout without a sheet and on a fixed sheet.
TEST(DieboardDieCheck, LayoutsAndTheirBoardsAreSoundDies) {
    const Case cases[] = {
        {sweep::EcmaCatalogue(),
         "A20.20.03.01 ReversedTuckEnd",
         {120, 40, 160, -1, -1, 0.5},
         0,
         "",
         ""},
        {sweep::EcmaCatalogue(),
         "A20.20.03.01 ReversedTuckEnd",
         {120, 40, 160, -1, -1, 0.5},
         2,
         "1200",
         "800"},
        {sweep::FefcoCatalogue(), "0201", {300, 200, 150, 1, -1, 0}, 0, "", ""},
        {sweep::FefcoCatalogue(), "0201", {300, 200, 150, 1, -1, 0}, 2, "4000", "2000"},
    };
    for (const Case& c : cases)
        for (const char* extension : {"5,0", "0,0"}) {
            SCOPED_TRACE(std::string(c.style) + " fit " + std::to_string(c.fit) + " extension " +
                         extension);
            sweep::Rig rig(c.catalogue);
            // The boards keep their settings in the database folder.
            std::filesystem::create_directories(rig.dir.NativeFile("Database"));
            LaidOut(rig, c);
            const int knives = Rules(*rig.drawing, doc::kind::Knife);
            EXPECT_GT(knives, 6 * 10);
            EXPECT_EQ(LayoutFault(*rig.drawing), "") << "the copies laid out";
            rig.host.OnceDialog(die::CDieboardDlg::kTemplateId, [](DialogDriver& d) {
                d.Check(die::CDieboardDlg::kBalancing, 1);
                d.Click(1);
                ASSERT_TRUE(d.IsEnded());
            });
            ASSERT_TRUE(rig.driver->Command(die::diecmd::DrawDieboard.en));
            EXPECT_EQ(LayoutFault(*rig.drawing), "") << "the flat board";
            using R = die::CRotaryDieboardDlg;
            rig.host.OnceDialog(R::kTemplateId, [&](DialogDriver& d) {
                d.Check(R::kWaste, 1);
                for (const auto& [id, text] :
                     {std::pair{+R::kWasteWidth, "20"}, std::pair{+R::kExtension, extension}}) {
                    d.Focus(id);
                    d.SetText(id, text);
                }
                d.Focus(R::kWasteHeight);
                d.Click(1);
                ASSERT_TRUE(d.IsEnded());
            });
            ASSERT_TRUE(rig.driver->Command(die::diecmd::DrawRotaryDieboard.en));
            // EXPECTS THE ROTARY WASTE KNIFE FIX of branch digest: at extension 0 the waste
            // knives meeting the layout's top and bottom edges are written with no length.
            EXPECT_GT(Rules(*rig.drawing, doc::kind::Knife), knives) << "waste knives drawn";
            EXPECT_EQ(LayoutFault(*rig.drawing), "") << "the rotary board";
        }
}

}  // namespace
}  // namespace veltrano
