#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ProgramTest.h"
#include "app/Commands.h"
#include "app/DocumentMenus.h"
#include "app/Menus.h"
#include "app/Toolbars.h"
#include "platform/res/Resources.h"

namespace veltrano {
namespace {

namespace res = platform::res;
namespace ui = platform::ui;

// F6 and Shift+F6 stand for the panes of a split window, which no window of the program has.
const std::set<res::CommandId> kWithoutHandler = {cmd::kNextPane, cmd::kPreviousPane};

void CollectMenu(const std::vector<res::MenuItem>& items, std::vector<res::CommandId>& ids) {
    for (const res::MenuItem& item : items) {
        if (item.kind == res::MenuItem::Kind::Command) ids.push_back(item.id);
        CollectMenu(item.children, ids);
    }
}

// Every command of every table the frame shows: some link of the command chain binds it.
class CommandTablesTest : public apptest::ProgramTest {
  protected:
    // The ids no link of the chain (view, document, child, frame, application) binds.
    std::vector<res::CommandId> Unbound(const std::vector<res::CommandId>& ids) {
        const std::vector<ui::CmdTarget*> chain = Frame().Router().Chain();
        std::vector<res::CommandId> unbound;
        for (res::CommandId id : ids) {
            if (kWithoutHandler.contains(id)) continue;
            bool bound = false;
            for (const ui::CmdTarget* link : chain) bound = bound || link->Binds(id);
            if (!bound) unbound.push_back(id);
        }
        return unbound;
    }
};

TEST_F(CommandTablesTest, EveryMenuToolbarAndAcceleratorIdHasAHandler) {
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        ASSERT_NO_FATAL_FAILURE(StartProgram(language == 1));
        // Without a drawing the frame's own menu stands.
        std::vector<res::CommandId> frameMenu;
        CollectMenu(FrameMenu(language).popups, frameMenu);
        ASSERT_FALSE(frameMenu.empty());
        EXPECT_EQ(Unbound(frameMenu), std::vector<res::CommandId>{}) << "the frame's menu";

        // With a drawing: its menu, the accelerators and every toolbar button in both ids.
        ASSERT_TRUE(driver->Command(cmd::FileNew.For(language)));
        driver->Idle();
        std::vector<res::CommandId> documentMenu;
        CollectMenu(DocumentMenu(language).popups, documentMenu);
        EXPECT_EQ(Unbound(documentMenu), std::vector<res::CommandId>{}) << "the drawing's menu";
        std::vector<res::CommandId> keys;
        for (const res::Accelerator& a : FrameAccelerators(language).entries)
            keys.push_back(a.command);
        ASSERT_EQ(keys.size(), static_cast<std::size_t>(kAcceleratorCount));
        EXPECT_EQ(Unbound(keys), std::vector<res::CommandId>{}) << "the accelerators";
        std::vector<res::CommandId> buttons;
        for (const ToolbarDef& def : FrameToolbars())
            for (std::size_t i = 0; i < def.resource.buttons.size(); ++i)
                if (def.resource.buttons[i] != 0) {
                    buttons.push_back(def.resource.buttons[i]);
                    buttons.push_back(def.english[i]);
                }
        EXPECT_EQ(Unbound(buttons), std::vector<res::CommandId>{}) << "the toolbars";
        app.reset();
    }
}

}  // namespace
}  // namespace veltrano
