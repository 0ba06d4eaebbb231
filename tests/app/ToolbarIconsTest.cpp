#include "app/ToolbarIcons.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>

#include "TestSupport.h"
#include "app/MainFrm.h"
#include "app/ProgramImages.h"
#include "app/Toolbars.h"
#include "app/VeltranoApp.h"
#include "platform/gfx/ImageList.h"
#include "platform/testing/ScriptedHost.h"
#include "platform/ui/ToolbarModel.h"

namespace veltrano {
namespace {

namespace gfx = platform::gfx;
namespace res = platform::res;

std::string Trace(const ToolbarDef& def, std::size_t i) {
    return std::to_string(def.resource.id) + "/" + std::to_string(def.resource.buttons[i]) + " " +
           def.tooltips[i];
}

int OpaquePixels(const gfx::Image& cell) {
    int opaque = 0;
    for (int y = 0; y < cell.Height(); ++y)
        for (int x = 0; x < cell.Width(); ++x)
            if (cell.GetPixel(x, y) != kToolbarIconMask) ++opaque;
    return opaque;
}

// Every button of every bar has a picture of its own, drawn and not a blank or filled square,
// and the bar's bitmap holds it in the cell the button's image index names.
TEST(ToolbarIcons, EveryButtonOfEveryBarHasADrawnPictureInItsCell) {
    for (const ToolbarDef& def : FrameToolbars()) {
        const gfx::Image* strip = ProgramImage(def.resource.bitmapId);
        ASSERT_NE(strip, nullptr) << def.resource.id;
        EXPECT_EQ(strip, &ToolbarBitmap(def.resource.id));
        const gfx::ImageList cells(*strip, kToolbarIconSize, kToolbarIconMask);
        EXPECT_EQ(strip->Height(), kToolbarIconSize);
        int image = 0;
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            const res::CommandId pl = def.resource.buttons[i];
            if (pl == 0) continue;
            SCOPED_TRACE(Trace(def, i));
            const gfx::Image& icon = ToolbarIcon(pl);
            ASSERT_EQ(icon.Width(), kToolbarIconSize);
            ASSERT_EQ(icon.Height(), kToolbarIconSize);
            // Enough ink to read, and room round it: not the filled square of a placeholder.
            const int opaque = OpaquePixels(icon);
            EXPECT_GE(opaque, 12);
            EXPECT_LE(opaque, kToolbarIconSize * kToolbarIconSize * 9 / 10);
            ASSERT_LT(image, cells.Count());
            const gfx::Image cell = cells.Cell(image++);
            for (int y = 0; y < kToolbarIconSize; ++y)
                for (int x = 0; x < kToolbarIconSize; ++x) {
                    const bool clear = icon.GetPixel(x, y) == kToolbarIconMask;
                    ASSERT_EQ(cell.GetAlpha(x, y) == 0, clear) << x << "," << y;
                    if (!clear) {
                        ASSERT_EQ(cell.GetPixel(x, y), icon.GetPixel(x, y));
                    }
                }
        }
        EXPECT_EQ(image, cells.Count()) << def.resource.id;
    }
}

// A command's picture is the same under its Polish and its English id and on every bar it is
// on; two different commands never look alike, even where their tooltips read the same
// (the main bar's FEFCO and the Boxmaker's).
TEST(ToolbarIcons, OnePictureForEachCommandAndDistinctCommandsDiffer) {
    std::map<res::CommandId, const gfx::Image*> byCommand;
    for (const ToolbarDef& def : FrameToolbars())
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            const res::CommandId pl = def.resource.buttons[i];
            if (pl == 0) continue;
            SCOPED_TRACE(Trace(def, i));
            EXPECT_EQ(&ToolbarIcon(def.english[i]), &ToolbarIcon(pl));
            auto [it, added] = byCommand.emplace(pl, &ToolbarIcon(pl));
            EXPECT_EQ(it->second, &ToolbarIcon(pl));
            (void)added;
        }
    EXPECT_GT(byCommand.size(), 100u);
    for (auto a = byCommand.begin(); a != byCommand.end(); ++a)
        for (auto b = std::next(a); b != byCommand.end(); ++b)
            EXPECT_FALSE(*a->second == *b->second) << a->first << " and " << b->first;
}

// Delete, Undo and Redo sit on the main bar and on the drawing tools: the two bitmaps show
// them alike.
TEST(ToolbarIcons, SharedButtonsLookAlikeOnBothBars) {
    const ToolbarDef& main = FrameToolbar(bar::Main);
    const ToolbarDef& drawing = FrameToolbar(bar::DrawingTools);
    auto cellOf = [](const ToolbarDef& def, res::CommandId id) {
        int image = 0;
        for (res::CommandId b : def.resource.buttons) {
            if (b == id) break;
            if (b != 0) ++image;
        }
        return gfx::ImageList(ToolbarBitmap(def.resource.id), kToolbarIconSize).Cell(image);
    };
    for (res::CommandId id : {32858u, 32859u, 32860u}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(cellOf(main, id), cellOf(drawing, id));
    }
}

// The running frame in either language, and again after its bars were reloaded: every button
// of a bar that shows the bar's bitmap (all but the line kinds' swatches) finds the picture of
// the command it sends in the cell its image index names.
TEST(ToolbarIcons, TheFramesButtonsShowTheirCommandsPictureInBothLanguages) {
    platform::testing::ScriptedHost host;
    platform::testing::ScopedHost scope{host};
    apptest::TempFolder dir;
    for (const bool polish : {false, true}) {
        SCOPED_TRACE(polish ? "Polish" : "English");
        host.SystemFake().polish = polish;
        std::remove(dir.NativeFile("SettingsV5.db").c_str());
        CVeltranoApp app(std::vector<std::string>{"/Embedding"}, dir.Win());
        ASSERT_TRUE(app.InitInstance());
        for (const bool reloaded : {false, true}) {
            if (reloaded) app.Frame()->ReloadToolBars();
            for (platform::ui::ToolbarModel* bar : app.Frame()->Toolbars()) {
                if (bar->ResourceId() == bar::LineKinds) continue;
                SCOPED_TRACE(bar->ResourceId());
                EXPECT_EQ(bar->images, nullptr);
                const gfx::Image* strip = ProgramImage(bar->ResourceId());
                ASSERT_NE(strip, nullptr);
                const gfx::ImageList cells(*strip, kToolbarIconSize, kToolbarIconMask);
                int sending = 0;
                for (const platform::ui::ToolbarButton& b : bar->Buttons()) {
                    using Style = platform::ui::ToolbarButton::Style;
                    if (b.style == Style::Separator || b.style == Style::Control) continue;
                    SCOPED_TRACE(b.id);
                    ++sending;
                    ASSERT_LT(b.image, cells.Count());
                    EXPECT_EQ(cells.Cell(b.image),
                              gfx::ImageList(ToolbarIcon(b.id), kToolbarIconSize).Cell(0));
                }
                EXPECT_EQ(sending, cells.Count());
            }
        }
    }
}

TEST(ToolbarIcons, UnknownIdsHaveNoPicture) {
    EXPECT_TRUE(ToolbarIcon(0).IsEmpty());
    EXPECT_TRUE(ToolbarIcon(12345).IsEmpty());
    EXPECT_TRUE(ToolbarBitmap(999).IsEmpty());
    EXPECT_EQ(ProgramImage(999), nullptr);
    // The program's other bitmaps are still there beside the bars'.
    EXPECT_NE(ProgramImage(178), nullptr);
}

}  // namespace
}  // namespace veltrano
