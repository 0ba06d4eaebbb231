#include "app/DocumentMenus.h"

#include "app/Menus.h"
#include "app/ViewFrameAdapter.h"
#include "doc/Document.h"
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
        res::MenuItem::Command(en ? "&Close" : "&Zamknij",
                               en ? doc::kCmdFileCloseEnglish : ui::kCmdFileClose),
        res::MenuItem::Command(en ? "&Save\tCtrl+S" : "&Zapisz\tCtrl+S",
                               en ? doc::kCmdFileSaveEnglish : ui::kCmdFileSave),
        res::MenuItem::Command(en ? "Save &as...\tCtrl+Shift+S" : "Zapisz &jako...\tCtrl+Shift+S",
                               en ? doc::kCmdFileSaveAsEnglish : ui::kCmdFileSaveAs)};
    file.insert(file.begin() + 2, added.begin(), added.end());
    // The print commands, before Print settings... .
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it->id != (en ? 57638 : 57606)) continue;
        const std::vector<res::MenuItem> print = {
            res::MenuItem::Command(en ? "Print...\tCtrl+P" : "Drukuj...\tCtrl+P",
                                   en ? 57639 : 57607),
            res::MenuItem::Command(en ? "Print preview" : "Podgląd wydruku", en ? 57645 : 57609),
            res::MenuItem::Command(
                en ? "Print 1:1 scale...\tCtrl+Shift+P" : "Drukuj w skali 1:1...\tCtrl+Shift+P",
                en ? 32883 : 32857)};
        file.insert(it, print.begin(), print.end());
        break;
    }
    // The model commands of the drawing view: Edit > Standards and Boxmaker, after File.
    using Item = res::MenuItem;
    auto id = [en](int pl, int english) { return en ? english : pl; };
    // The drawing view's switch of the bridges, under the status bar's (F7 is in the frame's
    // accelerators).
    for (res::MenuItem& popup : menu.popups)
        if (popup.text == (en ? "&View" : "&Widok"))
            popup.children.push_back(Item::Command(
                en ? "Show/hide bridges\tF7" : "Pokaż/ukryj mostki\tF7", id(32948, 33001)));
    menu.popups.insert(
        menu.popups.begin() + 1,
        Item::Popup(
            en ? "&Edit" : "&Edycja",
            {Item::Popup(en ? "Standards" : "Standardy",
                         {Item::Command("FEFCO\tAlt+F", id(32777, 32780)),
                          Item::Command("ECMA\tAlt+E", id(32778, 32781)),
                          Item::Popup(en ? "Other" : "Inne",
                                      {Item::Command(en ? "Forms\tAlt+G" : "Formatki\tAlt+G",
                                                     id(32847, 32877)),
                                       Item::Command(en ? "Corrugated board samples\tAlt+J"
                                                        : "Wzory z tektury falistej\tAlt+J",
                                                     id(32848, 32878)),
                                       Item::Command(en ? "Folding carton samples\tAlt+K"
                                                        : "Wzory z tektury litej\tAlt+K",
                                                     id(32934, 32991))})}),
             Item::Popup(
                 en ? "Die cut" : "Wykrojnik",
                 {Item::Command(en ? "Insert bridges automatically" : "Wstaw mostki automatycznie",
                                id(32942, 32997)),
                  Item::Command(en ? "Change bridges number" : "Zmień liczbę mostków",
                                id(32943, 32998)),
                  Item::Command(en ? "Change bridges width" : "Zmień szerokość mostków",
                                id(32944, 32999)),
                  Item::Command(en ? "Remove bridges" : "Usuń mostki", id(32945, 33000)),
                  Item::Command(en ? "Draw dieboard\tAlt+D" : "Rysuj deskę wykrojnika\tAlt+D",
                                id(32954, 33005)),
                  Item::Command(en ? "Draw rotary dieboard\tAlt+Shift+D"
                                   : "Rysuj deskę wykrojnika rotacyjnego\tAlt+Shift+D",
                                id(33032, 33037))})}));
    menu.popups.insert(
        menu.popups.begin() + 2,
        Item::Popup("Boxmaker", {Item::Command("FEFCO\tCtrl+Alt+F", id(32971, 33017)),
                                 Item::Command(en ? "Export .csv file\tCtrl+Alt+E"
                                                  : "Eksportuj plik .csv\tCtrl+Alt+E",
                                               id(32972, 33018))}));
    // The service commands of the single-stroke font, in the Polish menu only.
    if (!en)
        for (res::MenuItem& popup : menu.popups)
            if (popup.text == "Ustawienia")
                popup.children.push_back(Item::Popup(
                    "Funkcje serwisowe", {Item::Command("Zapisz wzór fontu", 32967),
                                          Item::Command("Odczytaj zestaw fontów", 32968)}));
    // The project menu, before Window.
    menu.popups.insert(
        menu.popups.end() - 1,
        Item::Popup(en ? "&Project" : "&Projekt",
                    {Item::Command(en ? "Project properties\tAlt+P" : "Dane projektu\tAlt+P",
                                   id(32931, 32988)),
                     Item::Command(en ? "Print project card\tAlt+Shift+P"
                                      : "Drukuj kartę projektu\tAlt+Shift+P",
                                   id(32933, 32990)),
                     Item::Command(en ? "Export project card" : "Exportuj kartę projektu",
                                   id(32932, 32989))}));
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
