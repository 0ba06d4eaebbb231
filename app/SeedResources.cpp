#include "app/SeedResources.h"

#include "platform/res/Keys.h"
#include "platform/ui/App.h"

namespace veltrano {

namespace res = platform::res;
using platform::ui::kCmdAppExit;
using platform::ui::kCmdFileNew;
using platform::ui::kCmdFileOpen;

namespace {

res::Menu MakeMenu(bool polish) {
    res::Menu menu;
    menu.id = polish ? kFrameMenuPolish : kFrameMenuEnglish;
    if (polish) {
        menu.popups.push_back(res::MenuItem::Popup(
            "&Plik",
            {res::MenuItem::Command("&Nowy\tCtrl+N", kCmdFileNew),
             res::MenuItem::Command("&Otwórz...\tCtrl+O", kCmdFileOpen), res::MenuItem::Separator(),
             res::MenuItem::RecentFiles(), res::MenuItem::Separator(),
             res::MenuItem::Command("&Zakończ", kCmdAppExit)}));
    } else {
        menu.popups.push_back(res::MenuItem::Popup(
            "&File", {res::MenuItem::Command("&New\tCtrl+N", kCmdFileNew),
                      res::MenuItem::Command("&Open...\tCtrl+O", kCmdFileOpen),
                      res::MenuItem::Separator(), res::MenuItem::RecentFiles(),
                      res::MenuItem::Separator(), res::MenuItem::Command("E&xit", kCmdAppExit)}));
    }
    return menu;
}

res::AcceleratorTable MakeAccelerators(bool polish) {
    res::AcceleratorTable table;
    table.id = polish ? kFrameMenuPolish : kFrameMenuEnglish;
    table.entries.push_back(
        {res::Accelerator::Kind::VirtKey, 'N', true, false, false, kCmdFileNew});
    table.entries.push_back(
        {res::Accelerator::Kind::VirtKey, 'O', true, false, false, kCmdFileOpen});
    return table;
}

res::StringTable MakeStrings(bool polish) {
    res::StringTable t;
    if (polish) {
        t.entries[kCmdFileNew] = "Tworzy nowy dokument\nNowy";
        t.entries[kCmdFileOpen] = "Otwiera istniejący dokument\nOtwórz";
        t.entries[kCmdAppExit] = "Kończy pracę programu\nZakończ";
        t.entries[kStandardToolbar] = "Standardowy";
    } else {
        t.entries[kCmdFileNew] = "Creates a new document\nNew";
        t.entries[kCmdFileOpen] = "Opens an existing document\nOpen";
        t.entries[kCmdAppExit] = "Ends the program\nExit";
        t.entries[kStandardToolbar] = "Standard";
    }
    return t;
}

}  // namespace

const res::Menu& SeedMenu(bool polish) {
    static const res::Menu english = MakeMenu(false), polishMenu = MakeMenu(true);
    return polish ? polishMenu : english;
}

const res::AcceleratorTable& SeedAccelerators(bool polish) {
    static const res::AcceleratorTable english = MakeAccelerators(false),
                                       polishTable = MakeAccelerators(true);
    return polish ? polishTable : english;
}

const res::ToolbarRes& SeedToolbar() {
    static const res::ToolbarRes bar{kStandardToolbar, {kCmdFileNew, kCmdFileOpen}, 0, 20, 20};
    return bar;
}

const res::StringTable& SeedStrings(bool polish) {
    static const res::StringTable english = MakeStrings(false), polishTable = MakeStrings(true);
    return polish ? polishTable : english;
}

}  // namespace veltrano
