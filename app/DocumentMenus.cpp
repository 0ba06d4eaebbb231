#include "app/DocumentMenus.h"

#include "app/CommandNames.h"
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
        if (it->id != (en ? cmd::FilePrintSetup.en : cmd::FilePrintSetup.pl)) continue;
        const std::vector<res::MenuItem> print = {
            res::MenuItem::Command(en ? "Print...\tCtrl+P" : "Drukuj...\tCtrl+P",
                                   en ? printcmd::FilePrintEn : printcmd::FilePrintPl),
            res::MenuItem::Command(
                en ? "Print preview" : "Podgląd wydruku",
                en ? printcmd::FilePrintPreviewEn : printcmd::FilePrintPreviewPl),
            res::MenuItem::Command(
                en ? "Print 1:1 scale...\tCtrl+Shift+P" : "Drukuj w skali 1:1...\tCtrl+Shift+P",
                en ? printcmd::FilePrintTrueScaleEn : printcmd::FilePrintTrueScalePl)};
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
            popup.children.push_back(
                Item::Command(en ? "Show/hide bridges\tF7" : "Pokaż/ukryj mostki\tF7",
                              id(viewcmd::BridgesPl, viewcmd::BridgesEn)));
    menu.popups.insert(
        menu.popups.begin() + 1,
        Item::Popup(
            en ? "&Edit" : "&Edycja",
            {Item::Popup(
                 en ? "Standards" : "Standardy",
                 {Item::Command("FEFCO\tAlt+F", id(modelcmd::FefcoPl, modelcmd::FefcoEn)),
                  Item::Command("ECMA\tAlt+E", id(modelcmd::EcmaPl, modelcmd::EcmaEn)),
                  Item::Popup(
                      en ? "Other" : "Inne",
                      {Item::Command(en ? "Forms\tAlt+G" : "Formatki\tAlt+G",
                                     id(modelcmd::SheetFormsPl, modelcmd::SheetFormsEn)),
                       Item::Command(
                           en ? "Corrugated board samples\tAlt+J"
                              : "Wzory z tektury falistej\tAlt+J",
                           id(modelcmd::CorrugatedSamplesPl, modelcmd::CorrugatedSamplesEn)),
                       Item::Command(
                           en ? "Folding carton samples\tAlt+K" : "Wzory z tektury litej\tAlt+K",
                           id(modelcmd::FoldingSamplesPl, modelcmd::FoldingSamplesEn))})}),
             Item::Popup(
                 en ? "Die cut" : "Wykrojnik",
                 {Item::Command(en ? "Insert bridges automatically" : "Wstaw mostki automatycznie",
                                id(diecmd::InsertBridgesPl, diecmd::InsertBridgesEn)),
                  Item::Command(en ? "Change bridges number" : "Zmień liczbę mostków",
                                id(diecmd::ChangeBridgesNumberPl, diecmd::ChangeBridgesNumberEn)),
                  Item::Command(en ? "Change bridges width" : "Zmień szerokość mostków",
                                id(diecmd::ChangeBridgesWidthPl, diecmd::ChangeBridgesWidthEn)),
                  Item::Command(en ? "Remove bridges" : "Usuń mostki",
                                id(diecmd::RemoveBridgesPl, diecmd::RemoveBridgesEn)),
                  Item::Command(en ? "Draw dieboard\tAlt+D" : "Rysuj deskę wykrojnika\tAlt+D",
                                id(diecmd::DrawDieboardPl, diecmd::DrawDieboardEn)),
                  Item::Command(
                      en ? "Draw rotary dieboard\tAlt+Shift+D"
                         : "Rysuj deskę wykrojnika rotacyjnego\tAlt+Shift+D",
                      id(diecmd::DrawRotaryDieboardPl, diecmd::DrawRotaryDieboardEn))})}));
    menu.popups.insert(
        menu.popups.begin() + 2,
        Item::Popup(
            "Boxmaker",
            {Item::Command("FEFCO\tCtrl+Alt+F",
                           id(modelcmd::BoxmakerFefcoPl, modelcmd::BoxmakerFefcoEn)),
             Item::Command(en ? "Export .csv file\tCtrl+Alt+E" : "Eksportuj plik .csv\tCtrl+Alt+E",
                           id(modelcmd::BoxmakerExportPl, modelcmd::BoxmakerExportEn))}));
    // The service commands of the single-stroke font, in the Polish menu only.
    if (!en)
        for (res::MenuItem& popup : menu.popups)
            if (popup.text == "Ustawienia")
                popup.children.push_back(Item::Popup(
                    "Funkcje serwisowe",
                    {Item::Command("Zapisz wzór fontu", editcmd::SaveFontPattern),
                     Item::Command("Odczytaj zestaw fontów", editcmd::ReadFontPatterns)}));
    // The project menu, before Window.
    menu.popups.insert(
        menu.popups.end() - 1,
        Item::Popup(
            en ? "&Project" : "&Projekt",
            {Item::Command(en ? "Project properties\tAlt+P" : "Dane projektu\tAlt+P",
                           id(viewcmd::ProjectDataPl, viewcmd::ProjectDataEn)),
             Item::Command(
                 en ? "Print project card\tAlt+Shift+P" : "Drukuj kartę projektu\tAlt+Shift+P",
                 id(cardcmd::ProjectPrintCardPl, cardcmd::ProjectPrintCardEn)),
             Item::Command(en ? "Export project card" : "Exportuj kartę projektu",
                           id(cardcmd::ExportProjectCardPl, cardcmd::ExportProjectCardEn))}));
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
