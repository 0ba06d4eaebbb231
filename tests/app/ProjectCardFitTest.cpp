/*
 * Draws a carton, lays it out and adds both die boards through the program's own commands, then
 * prints project cards and measures the drawing's texts on the recorded page. The limit they are
 * held to is worked out apart from the print: the same template file is read into a scratch
 * document, and its drawing area is mapped to the page with the same printer answer the command
 * gets. Order matters throughout, since each dialog, file or printer answer is set up before the
 * command that asks for it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "OutlineSweep.h"
#include "cards/CardCommands.h"
#include "cards/CardPrint.h"
#include "cards/CardTemplate.h"
#include "cards/TemplateText.h"
#include "die/DieCommands.h"
#include "die/DieboardDlg.h"
#include "doc/DocEnvironment.h"
#include "layout/LayoutCommands.h"
#include "layout/LayoutDialogs.h"
#include "models/standard/FefcoDlg.h"
#include "models/standard/ModelCommands.h"
#include "platform/gfx/CairoCanvas.h"
#include "platform/gfx/ImageCanvas.h"
#include "platform/gfx/RecordingCanvas.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

using platform::gfx::OpType;
using platform::gfx::RecordedOp;
using platform::testing::DialogDriver;
namespace fd = models::standard::fefcodlg;

// The values are positional and have to follow the member order of sweep::Catalogue.
const sweep::Catalogue kFefco = {
    "FEFCO",        "FEFCO ",   fd::kTemplateId, models::standard::modelcmd::Fefco.en,
    fd::kModel,     fd::kL,     fd::kW,          fd::kH,
    fd::kThickness, fd::kFlute, fd::kClosingType};

// Returns the whole file unchanged, or an empty string if it cannot be opened. Without
// VELTRANO_SOURCE_DIR the path starts at the current directory.
std::string Source(const std::string& name) {
    const char* root = std::getenv("VELTRANO_SOURCE_DIR");
    std::ifstream in(std::string(root ? root : ".") + "/cards/templates/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The recorded page drawn again on a picture at a tenth of its size, for a look.
void KeepPicture(const platform::gfx::RecordingCanvas& page, const std::string& name) {
    const char* keep = std::getenv("VELTRANO_TEST_ARTIFACTS");
    if (!keep) return;
    const platform::ISize size = page.Size();
    // The canvas takes the page's full size, so the recorded coordinates are replayed below
    // without scaling.
    platform::gfx::ImageCanvas image(size.cx, size.cy);
    for (const RecordedOp& op : page.Ops()) {
        // Each recorded operation carries its own drawing state, so all of it is set again and
        // nothing depends on the operation before.
        image.SelectPen(op.pen);
        image.SelectBrush(op.brush);
        image.SelectFont(op.font);
        image.SetTextAlign(op.textAlign);
        image.SetTextColor(op.textColor);
        image.SetBkMode(op.bkMode);
        // LineTo and AngleArc draw on from the current position, which has to be the recorded one
        // and not where the last replayed operation ended.
        image.MoveTo(op.from.x, op.from.y);
        switch (op.type) {
            case OpType::LineTo:
                image.LineTo(op.points[0].x, op.points[0].y);
                break;
            case OpType::AngleArc:
                image.AngleArc(op.points[0].x, op.points[0].y, op.radius, op.startDeg, op.sweepDeg);
                break;
            case OpType::TextOut:
                image.TextOut(op.points[0].x, op.points[0].y, op.text);
                break;
            case OpType::FillSolidRect:
                image.FillSolidRect(op.rect, op.color);
                break;
            case OpType::FrameRect:
                image.FrameRect(op.rect, op.color);
                break;
            // Other operations are left out of the picture; the test's checks read the recording,
            // not the PNG.
            default:
                break;
        }
    }
    image.WritePng(std::string(keep) + "/" + name);
}

// FEFCO 0201 of 300 x 200 x 200 laid out four times on a sheet, its flat board and its rotary
// board drawn round the layout: the card of that layout on A4 portrait (600 dpi, 200 x 287 mm
// printable) through the shipped template of each language. Its drawing is shrunk to the
// template's drawing area, while the dimension values keep their size on paper: the glue
// flap's "25,00" at the layout's left edge stood beyond the area's left frame, at the paper's
// edge. Every text of the drawing stands inside the area.
TEST(ProjectCardFit, TheDrawingsTextsStayInsideTheDrawingArea) {
    sweep::Rig rig(kFefco);
    const std::vector<std::string> styles = rig.Styles();
    // Draw takes a style by its place in the dialog's list, so the place is looked up by name.
    const auto at = std::find(styles.begin(), styles.end(), "0201");
    ASSERT_NE(at, styles.end());
    const sweep::Size box = {300, 200, 200, 0, 0, 0};
    ASSERT_TRUE(rig.Draw(static_cast<int>(at - styles.begin()), &box).taken)
        << rig.host.LastMessageText();
    using layout::CLayoutDlg;
    // The handler runs when the command below opens the dialog, so it is registered first. 2
    // across by 2 down gives the four cartons.
    rig.host.OnceDialog(CLayoutDlg::kTemplateId, [](DialogDriver& d) {
        d.Select(CLayoutDlg::kKind, 1);
        d.SetText(CLayoutDlg::kUpsAcross, "2");
        d.SetText(CLayoutDlg::kUpsDown, "2");
        d.SetText(CLayoutDlg::kWidth, "2400");
        d.SetText(CLayoutDlg::kHeight, "1800");
        d.Focus(CLayoutDlg::kUpsDown);
        d.Click(1);
        // A dialog that refused its values would still be open here. A fatal assertion leaves only
        // this lambda, not the test body.
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(rig.driver->Command(layout::layoutcmd::ArrangeSamples.en));
    // The boards' preset files are made in the database folder.
    std::filesystem::create_directories(rig.dir.NativeFile("Database"));
    // Pressing OK at once takes the board with the values the dialog starts with.
    rig.host.OnceDialog(die::CDieboardDlg::kTemplateId, [](DialogDriver& d) {
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(rig.driver->Command(die::diecmd::DrawDieboard.en));
    rig.host.OnceDialog(die::CRotaryDieboardDlg::kTemplateId, [](DialogDriver& d) {
        d.Click(1);
        ASSERT_TRUE(d.IsEnded());
    });
    ASSERT_TRUE(rig.driver->Command(die::diecmd::DrawRotaryDieboard.en));
    view::CVeltranoView* v = view::CVeltranoView::GetView();
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->m_layer, doc::layer::LayoutBottom);

    // The first pass prints the single carton, the second the layout with its boards.
    for (const int layer : {doc::layer::Bottom, doc::layer::LayoutBottom}) {
        for (const char* name : {"ProjectCard_01_EN.txt", "ProjectCard_01_PL.txt"}) {
            SCOPED_TRACE(testing::Message() << name << " of layer " << layer);
            // The view and the document each hold a current layer, so both are set to the same
            // one.
            v->m_layer = layer;
            rig.drawing->m_nCurrentLayer = layer;
            std::string error;
            const std::string bytes =
                cards::TemplateFileBytes(Source(name), rig.dir.NativeFile("card.tmp"), &error);
            ASSERT_FALSE(bytes.empty()) << error;
            // This file is read twice: into the scratch document below, and by the print command
            // through AnswerFile.
            rig.dir.Write("card.veltra", bytes);
            // The template's drawing area on the page.
            doc::PlainDocEnvironment env;
            // A separate document keeps the template's records out of the rig's drawing. It is
            // built on env, which is declared first and so outlives it.
            doc::CVeltranoDoc scratch{env};
            cards::PrepareWorkLayer(scratch);
            ASSERT_EQ(cards::LoadTemplateFile(rig.dir.Win() + "card.veltra", scratch),
                      cards::TemplateLoad::Read);
            scratch.m_nCurrentLayer = cards::kWorkLayer;
            const doc::LayerExtents& wb = scratch.m_workBox;
            // One printer answer serves both the expected area and the print job, so both are in
            // the same device dots: 200 mm at 600 dpi is 200 / 25.4 * 600, about 4724 dots.
            const platform::testing::PrinterAnswer printer;
            const cards::PageMap m =
                cards::CardMap(printer.caps, cards::Box{wb.minX, wb.minY, wb.maxX, wb.maxY});
            ASSERT_GE(scratch.GetCardAreaCount(), 1);
            ASSERT_EQ(scratch.GetCardArea(0)->kind, cards::area::Drawing);
            const doc::CRamka& a = *scratch.GetCardArea(0);
            const cards::DeviceRect area = cards::AreaRect(m, a.x1, a.y1, a.x2, a.y2);
            // Taken from the template alone, this count is the index of the first drawing text
            // among the page's texts.
            const int templateTexts = scratch.GetTextCount();

            rig.host.AnswerFile(rig.dir.Win() + "card.veltra");
            rig.host.AnswerPrinter(printer);
            ASSERT_TRUE(rig.driver->Command(cards::cardcmd::ProjectPrintCard.en));
            ASSERT_FALSE(rig.host.PrintJobs().empty());
            const platform::gfx::RecordingCanvas& page = *rig.host.PrintJobs().back()->pages.at(0);
            KeepPicture(page, "card-fit-" + std::to_string(layer) + "-" + name + ".png");
            EXPECT_EQ(v->m_layer, layer);

            // The drawing's texts follow the template's; the footer's text (blue) comes after them.
            const std::vector<RecordedOp> texts = page.OpsOf(OpType::TextOut);
            ASSERT_GT(texts.size(), static_cast<std::size_t>(templateTexts));
            int drawn = 0;
            for (std::size_t i = static_cast<std::size_t>(templateTexts); i < texts.size(); ++i) {
                const RecordedOp& t = texts[i];
                if (t.textColor == platform::Rgb(0, 0, 255) || t.text.empty()) continue;
                ++drawn;
                // The anchor point is not enough: a text anchored inside the area can still reach
                // over its frame, depending on alignment, length and angle. All four corners are
                // therefore checked, and a corner exactly on the frame passes.
                const platform::gfx::TextCorners c = platform::gfx::MeasureTextCorners(
                    t.font, t.textAlign, t.points[0].x, t.points[0].y, t.text);
                for (int k = 0; k < 4; ++k) {
                    EXPECT_GE(c.x[k], area.left) << t.text << " at " << t.points[0].x;
                    EXPECT_LE(c.x[k], area.right) << t.text << " at " << t.points[0].x;
                    EXPECT_GE(c.y[k], area.top) << t.text << " at " << t.points[0].y;
                    EXPECT_LE(c.y[k], area.bottom) << t.text << " at " << t.points[0].y;
                }
            }
            // Without this floor the test would pass with no text measured, had the loop skipped
            // them all.
            EXPECT_GE(drawn, 4);
        }
    }
}

}  // namespace
}  // namespace veltrano
