#include "app/DocumentMenus.h"

#include "app/Menus.h"
#include "app/ViewFrameAdapter.h"
#include "platform/ui/Document.h"

namespace veltrano {

namespace res = platform::res;
namespace ui = platform::ui;

namespace {

res::Menu MakeDocumentMenu(int language) {
    const bool en = language == 0;
    res::Menu menu = FrameMenu(language);
    menu.id = en ? kDocumentResourceEnglish : kDocumentResourcePolish;
    std::vector<res::MenuItem>& file = menu.popups.front().children;
    // Right after Open..., as every document program has them.
    const std::vector<res::MenuItem> added = {
        res::MenuItem::Command(en ? "&Close" : "&Zamknij", ui::kCmdFileClose),
        res::MenuItem::Command(en ? "&Save\tCtrl+S" : "&Zapisz\tCtrl+S", ui::kCmdFileSave),
        res::MenuItem::Command(en ? "Save &as...\tCtrl+Shift+S" : "Zapisz &jako...\tCtrl+Shift+S",
                               ui::kCmdFileSaveAs)};
    file.insert(file.begin() + 2, added.begin(), added.end());
    // The window menu, before Help: the toolbar layouts.
    menu.popups.insert(
        menu.popups.end() - 1,
        res::MenuItem::Popup(
            en ? "&Window" : "&Okno",
            {res::MenuItem::Command(
                 en ? "Save toolbars settings" : "Zapisz ustawienia pasków narzędzi",
                 kCmdSaveBarLayout),
             res::MenuItem::Command(
                 en ? "Restore toolbars settings" : "Przywróć ustawienia pasków narzędzi",
                 kCmdLoadBarLayout),
             res::MenuItem::Command(en ? "Restore default toolbars settings"
                                       : "Przywróć ustawienia standardowe pasków narzędzi",
                                    kCmdLoadDefaultBarLayout)}));
    return menu;
}

}  // namespace

const res::Menu& DocumentMenu(int language) {
    static const res::Menu english = MakeDocumentMenu(0), polish = MakeDocumentMenu(1);
    return language == 0 ? english : polish;
}

}  // namespace veltrano
