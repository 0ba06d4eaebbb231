#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/DocumentMenus.h"
#include "models/standard/ModelCommands.h"
#include "tests/view/ViewFixture.h"

namespace {

namespace res = platform::res;

// The command of the item reached by the popup texts and the item's text, or 0.
res::CommandId Find(const std::vector<res::MenuItem>& items, std::vector<std::string> path) {
    for (const res::MenuItem& item : items) {
        if (item.text != path.front()) continue;
        if (path.size() == 1) return item.kind == res::MenuItem::Kind::Command ? item.id : 0;
        path.erase(path.begin());
        return Find(item.children, path);
    }
    return 0;
}

}  // namespace

// Every model command is in the document menu of both languages, and its item opens the
// command's dialog in a drawing view.
TEST(ModelMenus, EditStandardsAndBoxmakerOpenTheModelDialogs) {
    struct Case {
        std::vector<std::string> en, pl;
        int dialog;
    };
    const Case cases[] = {
        {{"&Edit", "Standards", "FEFCO\tAlt+F"}, {"&Edycja", "Standardy", "FEFCO\tAlt+F"}, 137},
        {{"&Edit", "Standards", "ECMA\tAlt+E"}, {"&Edycja", "Standardy", "ECMA\tAlt+E"}, 138},
        {{"&Edit", "Standards", "Other", "Forms\tAlt+G"},
         {"&Edycja", "Standardy", "Inne", "Formatki\tAlt+G"},
         266},
        {{"&Edit", "Standards", "Other", "Corrugated board samples\tAlt+J"},
         {"&Edycja", "Standardy", "Inne", "Wzory z tektury falistej\tAlt+J"},
         363},
        {{"&Edit", "Standards", "Other", "Folding carton samples\tAlt+K"},
         {"&Edycja", "Standardy", "Inne", "Wzory z tektury litej\tAlt+K"},
         497},
        {{"Boxmaker", "FEFCO\tCtrl+Alt+F"}, {"Boxmaker", "FEFCO\tCtrl+Alt+F"}, 687},
    };
    for (const Case& c : cases) {
        for (int language : {0, 1}) {
            const res::CommandId id =
                Find(veltrano::DocumentMenu(language).popups, language == 0 ? c.en : c.pl);
            ASSERT_NE(id, 0) << c.en.back() << " language " << language;
            viewtest::ViewRig rig;
            models::standard::ModelCommands commands(rig.view);
            EXPECT_TRUE(rig.view.OnCommand(id));
            EXPECT_EQ(rig.host.ShownDialogs(), std::vector<int>{c.dialog}) << c.en.back();
        }
    }
}

// View > Show/hide bridges in both languages: the item switches the drawing view's bridges and
// carries the check mark while they are shown.
TEST(ModelMenus, ViewShowHideBridgesSwitchesTheViewsBridges) {
    const std::vector<std::string> paths[] = {{"&View", "Show/hide bridges\tF7"},
                                              {"&Widok", "Pokaż/ukryj mostki\tF7"}};
    for (int language : {0, 1}) {
        const res::CommandId id = Find(veltrano::DocumentMenu(language).popups, paths[language]);
        ASSERT_EQ(id, language == 0 ? 33001 : 32948) << "language " << language;
        viewtest::ViewRig rig;
        ASSERT_EQ(rig.view.m_showBridges, 0);
        platform::ui::CmdUI ui;
        ui.id = id;
        ASSERT_TRUE(rig.view.CmdTarget::OnUpdate(ui));
        EXPECT_TRUE(ui.enabled);
        EXPECT_FALSE(ui.checked);
        EXPECT_TRUE(rig.view.OnCommand(id));
        EXPECT_EQ(rig.view.m_showBridges, 1);
        ui = {};
        ui.id = id;
        rig.view.CmdTarget::OnUpdate(ui);
        EXPECT_TRUE(ui.checked);
        EXPECT_TRUE(rig.view.OnCommand(id));
        EXPECT_EQ(rig.view.m_showBridges, 0);
    }
}
