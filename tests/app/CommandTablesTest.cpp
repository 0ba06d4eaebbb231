#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ProgramTest.h"
#include "app/Commands.h"
#include "app/DocumentMenus.h"
#include "app/Menus.h"
#include "app/Toolbars.h"
#include "platform/res/Keys.h"
#include "platform/res/Resources.h"
#include "view/VeltranoView.h"

namespace veltrano {
namespace {

namespace res = platform::res;
namespace ui = platform::ui;

// F6 and Shift+F6 stand for the panes of a split window, which no window of the program has.
const std::set<res::CommandId> kWithoutHandler = {cmd::NextPane, cmd::PreviousPane};

// Strings of ids from 0x8000 up are commands' prompts; the lower ones are the frame's own texts.
bool IsCommandId(unsigned id) {
    return id >= 0x8000;
}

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
        // The view's own table (the switches it reads at activation) and the frame's (every id
        // it gives a prompt or tooltip).
        std::vector<res::CommandId> switches;
        for (int id : view::CVeltranoView::SwitchButtonIds()) switches.push_back(id);
        ASSERT_FALSE(switches.empty());
        EXPECT_EQ(Unbound(switches), std::vector<res::CommandId>{}) << "the view's switches";
        std::vector<res::CommandId> prompted;
        ASSERT_NE(Frame().Strings(), nullptr);
        for (const auto& entry : Frame().Strings()->entries)
            if (IsCommandId(entry.first)) prompted.push_back(entry.first);
        ASSERT_FALSE(prompted.empty());
        EXPECT_EQ(Unbound(prompted), std::vector<res::CommandId>{}) << "the frame's prompts";
        app.reset();
    }
}

// A shortcut as the menus and tooltips write it ("Ctrl+Shift+P", "Alt+F", "F7"), as the
// accelerator that must carry it; kind Char with key 0 when the text is none of those.
res::Accelerator ParseShortcut(const std::string& text) {
    res::Accelerator a;
    std::string rest = text;
    for (;;) {
        const std::size_t plus = rest.find('+');
        if (plus == std::string::npos || plus + 1 == rest.size()) break;
        const std::string mod = rest.substr(0, plus);
        if (mod == "Ctrl")
            a.ctrl = true;
        else if (mod == "Shift")
            a.shift = true;
        else if (mod == "Alt")
            a.alt = true;
        else
            return {res::Accelerator::Kind::Char, 0};
        rest = rest.substr(plus + 1);
    }
    if (rest.size() == 1 && rest[0] >= 'A' && rest[0] <= 'Z') {
        a.key = static_cast<unsigned char>(rest[0]);
    } else if (rest.size() >= 2 && rest[0] == 'F' && std::stoi(rest.substr(1)) >= 1 &&
               std::stoi(rest.substr(1)) <= 12) {
        a.key = platform::keys::F1 + static_cast<std::uint32_t>(std::stoi(rest.substr(1)) - 1);
    } else {
        return {res::Accelerator::Kind::Char, 0};
    }
    return a;
}

// The shortcut a text names: after the tab of a menu label, or in the last brackets of a
// tooltip or prompt ("Print... [Ctrl+P]"); empty when it names none.
std::string ShortcutOfLabel(const std::string& label) {
    const std::size_t tab = label.find('\t');
    return tab == std::string::npos ? std::string() : label.substr(tab + 1);
}
std::vector<std::string> ShortcutsOfTip(const std::string& tip) {
    std::vector<std::string> found;
    for (std::size_t open = tip.find('['); open != std::string::npos;
         open = tip.find('[', open + 1)) {
        const std::size_t close = tip.find(']', open);
        if (close == std::string::npos) break;
        const std::string inside = tip.substr(open + 1, close - open - 1);
        if (ParseShortcut(inside).key != 0) found.push_back(inside);
    }
    return found;
}

// Walks the English and the Polish menu side by side: the two ids of each command that stands at
// the same place in both (the Polish menu adds its service functions at the end of a popup), and
// each label of either with its id.
void PairMenus(const std::vector<res::MenuItem>& en, const std::vector<res::MenuItem>& pl,
               std::map<res::CommandId, res::CommandId>& twin) {
    for (std::size_t i = 0; i < std::min(en.size(), pl.size()); ++i) {
        if (en[i].kind == res::MenuItem::Kind::Command &&
            pl[i].kind == res::MenuItem::Kind::Command) {
            twin[en[i].id] = pl[i].id;
            twin[pl[i].id] = en[i].id;
        }
        PairMenus(en[i].children, pl[i].children, twin);
    }
}
void CollectLabels(const std::vector<res::MenuItem>& items,
                   std::vector<std::pair<std::string, res::CommandId>>& labels) {
    for (const res::MenuItem& item : items) {
        if (item.kind == res::MenuItem::Kind::Command) labels.emplace_back(item.text, item.id);
        CollectLabels(item.children, labels);
    }
}

// Every shortcut a menu label or a tooltip shows is the key that runs its command: the first
// accelerator row of that key in the language's table carries the command (either id of it).
TEST_F(CommandTablesTest, EveryShortcutShownIsTheAcceleratorOfItsCommand) {
    std::map<res::CommandId, res::CommandId> twin;
    std::vector<std::pair<std::string, res::CommandId>> labels[2];
    PairMenus(FrameMenu(0).popups, FrameMenu(1).popups, twin);
    PairMenus(DocumentMenu(0).popups, DocumentMenu(1).popups, twin);
    for (int language : {0, 1}) {
        CollectLabels(FrameMenu(language).popups, labels[language]);
        CollectLabels(DocumentMenu(language).popups, labels[language]);
    }
    std::vector<std::pair<std::string, res::CommandId>> tips[2];
    for (const ToolbarDef& def : FrameToolbars())
        for (std::size_t i = 0; i < def.resource.buttons.size(); ++i) {
            if (def.resource.buttons[i] == 0) continue;
            twin[def.english[i]] = def.resource.buttons[i];
            twin[def.resource.buttons[i]] = def.english[i];
            tips[0].emplace_back(def.tooltips[i], def.english[i]);
            tips[1].emplace_back(def.polishTooltips[i], def.resource.buttons[i]);
        }
    int shown = 0;
    for (int language : {0, 1}) {
        SCOPED_TRACE(language == 0 ? "English" : "Polish");
        // The frame's prompts and tooltips of each id, as the program's string table holds
        // them for the language.
        ASSERT_NO_FATAL_FAILURE(StartProgram(language == 1));
        ASSERT_NE(Frame().Strings(), nullptr);
        for (const auto& [id, text] : Frame().Strings()->entries)
            tips[language].emplace_back(text, id);
        app.reset();
        const res::AcceleratorTable& keys = FrameAccelerators(language);
        auto check = [&](const std::string& shortcut, res::CommandId id, const std::string& where) {
            const res::Accelerator want = ParseShortcut(shortcut);
            ASSERT_NE(want.key, 0u) << "\"" << shortcut << "\" in " << where;
            ++shown;
            const res::Accelerator* row = keys.FindKey(want.key, want.ctrl, want.shift, want.alt);
            const auto other = twin.find(id);
            const bool runs = row && (row->command == id ||
                                      (other != twin.end() && row->command == other->second));
            EXPECT_TRUE(runs) << shortcut << " shown in " << where << " for command " << id
                              << " runs " << (row ? static_cast<int>(row->command) : 0);
        };
        for (const auto& [label, id] : labels[language])
            if (const std::string k = ShortcutOfLabel(label); !k.empty())
                check(k, id, "the menu item \"" + label + "\"");
        for (const auto& [tip, id] : tips[language])
            for (const std::string& k : ShortcutsOfTip(tip)) check(k, id, "\"" + tip + "\"");
    }
    EXPECT_GE(shown, 28);
}

}  // namespace
}  // namespace veltrano
