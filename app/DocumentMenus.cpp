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
        res::MenuItem::Command(en ? "&Close" : "&Zamknij", ui::FileClose.For(language)),
        res::MenuItem::Command(en ? "&Save\tCtrl+S" : "&Zapisz\tCtrl+S",
                               ui::FileSave.For(language)),
        res::MenuItem::Command(en ? "Save &as...\tCtrl+Shift+S" : "Zapisz &jako...\tCtrl+Shift+S",
                               ui::FileSaveAs.For(language))};
    file.insert(file.begin() + 2, added.begin(), added.end());
    // Export beside Import: the die's files (the toolbar's Export, Ctrl+E) and the folded box's.
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it->id != cmd::FileImport.For(language)) continue;
        file.insert(
            it + 1,
            res::MenuItem::Popup(
                en ? "&Export" : "&Eksportuj",
                {res::MenuItem::Command(en ? "&Die file...\tCtrl+E" : "Plik &wykrojnika...\tCtrl+E",
                                        cmd::FileExport.For(language)),
                 res::MenuItem::Command(en ? "&3-D model..." : "Model &3D...",
                                        cmd::FileExportModel.For(language))}));
        break;
    }
    // The print commands, before Print settings... .
    for (auto it = file.begin(); it != file.end(); ++it) {
        if (it->id != (en ? cmd::FilePrintSetup.en : cmd::FilePrintSetup.pl)) continue;
        const std::vector<res::MenuItem> print = {
            res::MenuItem::Command(en ? "Print...\tCtrl+P" : "Drukuj...\tCtrl+P",
                                   en ? printcmd::FilePrint.en : printcmd::FilePrint.pl),
            res::MenuItem::Command(
                en ? "Print preview" : "Podgląd wydruku",
                en ? printcmd::FilePrintPreview.en : printcmd::FilePrintPreview.pl),
            res::MenuItem::Command(
                en ? "Print 1:1 scale...\tCtrl+Shift+P" : "Drukuj w skali 1:1...\tCtrl+Shift+P",
                en ? printcmd::FilePrintTrueScale.en : printcmd::FilePrintTrueScale.pl)};
        file.insert(it, print.begin(), print.end());
        break;
    }
    // The model commands of the drawing view: Edit > Standards and Boxmaker, after File.
    using Item = res::MenuItem;
    auto id = [en](int pl, int english) { return en ? english : pl; };
    // The drawing view's switch of the bridges, under the status bar's (F7 is in the frame's
    // accelerators).
    // Then the folded box beside the drawing (F9) and the fold angle of a crease picked in it.
    for (res::MenuItem& popup : menu.popups)
        if (popup.text == (en ? "&View" : "&Widok")) {
            popup.children.push_back(
                Item::Command(en ? "Show/hide bridges\tF7" : "Pokaż/ukryj mostki\tF7",
                              id(viewcmd::Bridges.pl, viewcmd::Bridges.en)));
            popup.children.push_back(Item::Separator());
            popup.children.push_back(Item::Command(en ? "&3-D view\tF9" : "Widok &3D\tF9",
                                                   id(view3dcmd::View3D.pl, view3dcmd::View3D.en)));
            popup.children.push_back(Item::Command(
                en ? "Fold angle of the selected crease..." : "Kąt zagięcia zaznaczonego bigu...",
                id(view3dcmd::CreaseAngle.pl, view3dcmd::CreaseAngle.en)));
        }
    menu.popups.insert(
        menu.popups.begin() + 1,
        Item::Popup(
            en ? "&Edit" : "&Edycja",
            {Item::Popup(
                 en ? "Standards" : "Standardy",
                 {Item::Command("FEFCO\tAlt+F", id(modelcmd::Fefco.pl, modelcmd::Fefco.en)),
                  Item::Command("ECMA\tAlt+E", id(modelcmd::Ecma.pl, modelcmd::Ecma.en)),
                  Item::Popup(
                      en ? "Other" : "Inne",
                      {Item::Command(en ? "Forms\tAlt+G" : "Formatki\tAlt+G",
                                     id(modelcmd::SheetForms.pl, modelcmd::SheetForms.en)),
                       Item::Command(
                           en ? "Corrugated board samples\tAlt+J"
                              : "Wzory z tektury falistej\tAlt+J",
                           id(modelcmd::CorrugatedSamples.pl, modelcmd::CorrugatedSamples.en)),
                       Item::Command(
                           en ? "Folding carton samples\tAlt+K" : "Wzory z tektury litej\tAlt+K",
                           id(modelcmd::FoldingSamples.pl, modelcmd::FoldingSamples.en))})}),
             Item::Popup(
                 en ? "Die cut" : "Wykrojnik",
                 {Item::Command(en ? "Insert bridges automatically" : "Wstaw mostki automatycznie",
                                id(diecmd::InsertBridges.pl, diecmd::InsertBridges.en)),
                  Item::Command(en ? "Change bridges number" : "Zmień liczbę mostków",
                                id(diecmd::ChangeBridgesNumber.pl, diecmd::ChangeBridgesNumber.en)),
                  Item::Command(en ? "Change bridges width" : "Zmień szerokość mostków",
                                id(diecmd::ChangeBridgesWidth.pl, diecmd::ChangeBridgesWidth.en)),
                  Item::Command(en ? "Remove bridges" : "Usuń mostki",
                                id(diecmd::RemoveBridges.pl, diecmd::RemoveBridges.en)),
                  Item::Command(en ? "Draw dieboard\tAlt+D" : "Rysuj deskę wykrojnika\tAlt+D",
                                id(diecmd::DrawDieboard.pl, diecmd::DrawDieboard.en)),
                  Item::Command(en ? "Draw rotary dieboard\tAlt+Shift+D"
                                   : "Rysuj deskę wykrojnika rotacyjnego\tAlt+Shift+D",
                                id(diecmd::DrawRotaryDieboard.pl, diecmd::DrawRotaryDieboard.en)),
                  Item::Separator(),
                  Item::Command(en ? "Check die" : "Sprawdź wykrojnik",
                                id(diecmd::CheckDie.pl, diecmd::CheckDie.en))})}));
    menu.popups.insert(
        menu.popups.begin() + 2,
        Item::Popup(
            "Boxmaker",
            {Item::Command("FEFCO\tCtrl+Alt+F",
                           id(modelcmd::BoxmakerFefco.pl, modelcmd::BoxmakerFefco.en)),
             Item::Command(en ? "Export .csv file\tCtrl+Alt+E" : "Eksportuj plik .csv\tCtrl+Alt+E",
                           id(modelcmd::BoxmakerExport.pl, modelcmd::BoxmakerExport.en))}));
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
                           id(viewcmd::ProjectData.pl, viewcmd::ProjectData.en)),
             Item::Command(
                 en ? "Print project card\tAlt+Shift+P" : "Drukuj kartę projektu\tAlt+Shift+P",
                 id(cardcmd::ProjectPrintCard.pl, cardcmd::ProjectPrintCard.en)),
             Item::Command(en ? "Export project card" : "Exportuj kartę projektu",
                           id(cardcmd::ExportProjectCard.pl, cardcmd::ExportProjectCard.en)),
             Item::Separator(),
             Item::Command(en ? "Box compression (BCT)..." : "Wytrzymałość pudła (BCT)...",
                           id(cmd::BoxStrength.pl, cmd::BoxStrength.en))}));
    // The window menu, before Help: the toolbar layouts.
    menu.popups.insert(
        menu.popups.end() - 1,
        res::MenuItem::Popup(
            en ? "&Window" : "&Okno",
            {res::MenuItem::Command(
                 en ? "Save toolbars settings" : "Zapisz ustawienia pasków narzędzi",
                 cmd::SaveBarLayout),
             res::MenuItem::Command(
                 en ? "Restore toolbars settings" : "Przywróć ustawienia pasków narzędzi",
                 cmd::LoadBarLayout),
             res::MenuItem::Command(en ? "Restore default toolbars settings"
                                       : "Przywróć ustawienia standardowe pasków narzędzi",
                                    cmd::LoadDefaultBarLayout)}));
    return menu;
}

}  // namespace

const res::Menu& DocumentMenu(int language) {
    static const res::Menu english = MakeDocumentMenu(0), polish = MakeDocumentMenu(1);
    return language == 0 ? english : polish;
}

}  // namespace veltrano
