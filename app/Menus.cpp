#include "app/Menus.h"

#include "app/CommandNames.h"
#include "platform/res/Keys.h"

namespace veltrano {

namespace {

namespace res = platform::res;
namespace keys = platform::keys;
using Item = res::MenuItem;

res::Menu MakeMenu(int language) {
    const bool en = language == 0;
    auto id = [en](const platform::res::CommandIds& p) { return en ? p.en : p.pl; };
    res::Menu menu;
    menu.id = en ? kFrameResourceEnglish : kFrameResourcePolish;
    if (en) {
        menu.popups = {
            Item::Popup(
                "&File",
                {Item::Command("&New\tCtrl+N", id(cmd::FileNew)),
                 Item::Command("&Open...\tCtrl+O", id(cmd::FileOpen)),
                 Item::Command("&Import\tCtrl+I", id(cmd::FileImport)),
                 Item::Command("New based on file (batch processing)\tCtrl+Shift+N",
                               id(cmd::FileNewFromBatch)),
                 Item::Separator(), Item::Command("Print settings...", id(cmd::FilePrintSetup)),
                 Item::Separator(), Item::RecentFiles(), Item::Separator(),
                 Item::Command("E&xit", id(cmd::AppExit))}),
            Item::Popup("&View", {Item::Command("&Statusbar", id(cmd::ViewStatusBar))}),
            Item::Popup("Settings",
                        {Item::Command("Main settings", id(cmd::MainSettings)),
                         Item::Command("CNC settings", id(cmd::CncSettings)),
                         Item::Command("Database/Paths settings", id(cmd::DatabaseSettings)),
                         Item::Command("FEFCO settings", id(cmd::FefcoSettings)),
                         Item::Command("ECMA settings", id(cmd::EcmaSettings)),
                         Item::Command("Color settings", id(cmd::ColorSettings)),
                         Item::Command("Board grades", id(cmd::BoardGrades))}),
            Item::Popup("&Help", {Item::Command("About Veltrano...", id(cmd::AppAbout)),
                                  Item::Command("Help", id(cmd::Help))}),
        };
    } else {
        menu.popups = {
            Item::Popup("&Plik",
                        {Item::Command("&Nowy\tCtrl+N", id(cmd::FileNew)),
                         Item::Command("&Otwórz...\tCtrl+O", id(cmd::FileOpen)),
                         Item::Command("&Importuj\tCtrl+I", id(cmd::FileImport)),
                         Item::Command("Nowy na podstawie pliku (przetwarzanie "
                                       "wsadowe)\tCtrl+Shift+N",
                                       id(cmd::FileNewFromBatch)),
                         Item::Separator(),
                         Item::Command("&Ustawienia drukowania...", id(cmd::FilePrintSetup)),
                         Item::Separator(), Item::RecentFiles(), Item::Separator(),
                         Item::Command("Wyjście", id(cmd::AppExit))}),
            Item::Popup("&Widok", {Item::Command("Pasek &Stanu", id(cmd::ViewStatusBar))}),
            Item::Popup("Ustawienia",
                        {Item::Command("Ustawienia główne", id(cmd::MainSettings)),
                         Item::Command("Ustawienia CNC", id(cmd::CncSettings)),
                         Item::Command("Ustawienia bazy danych/ścieżek", id(cmd::DatabaseSettings)),
                         Item::Command("Ustawienia FEFCO", id(cmd::FefcoSettings)),
                         Item::Command("Ustawienia ECMA", id(cmd::EcmaSettings)),
                         Item::Command("Ustawienia kolorów", id(cmd::ColorSettings)),
                         Item::Command("Gatunki tektury", id(cmd::BoardGrades))}),
            Item::Popup("Po&moc", {Item::Command("&O programie Veltrano...", id(cmd::AppAbout)),
                                   Item::Command("Pomoc", id(cmd::Help))}),
        };
    }
    return menu;
}

struct Mods {
    bool ctrl = false, shift = false, alt = false;
};
constexpr Mods kCtrl{.ctrl = true}, kShift{.shift = true}, kAlt{.alt = true},
    kCtrlShift{.ctrl = true, .shift = true}, kCtrlAlt{.ctrl = true, .alt = true},
    kShiftAlt{.shift = true, .alt = true};

struct Key {
    std::uint32_t key;
    bool isChar;
    Mods mods;
    res::CommandId id;
};
// A character, as typed (no modifiers).
constexpr Key Char(char c, res::CommandId id) {
    return {static_cast<std::uint32_t>(c), true, {}, id};
}
// A key code (a letter or digit key, or one of platform/res/Keys.h) with its modifiers.
constexpr Key VirtKey(std::uint32_t key, res::CommandId id, Mods mods = {}) {
    return {key, false, mods, id};
}

// The Polish table, in its own order.
constexpr Key kPolishKeys[] = {
    Char(',', toolcmd::Break.pl),
    Char('-', viewcmd::ZoomOut.pl),
    Char('.', toolcmd::TrimToIntersection.pl),
    Char('/', toolcmd::CutPiece.pl),
    VirtKey('0', toolcmd::Slot.pl),
    VirtKey('1', toolcmd::MeasureLength.pl),
    VirtKey('2', toolcmd::MeasureDistance.pl),
    VirtKey('3', toolcmd::MeasureParallelDistance.pl),
    VirtKey('4', toolcmd::MeasureRadius.pl),
    VirtKey('6', toolcmd::DimensionRadius.pl),
    VirtKey('7', toolcmd::Chamfer.pl),
    VirtKey('7', editcmd::MeasureSelected.pl, kAlt),
    VirtKey('8', toolcmd::Fillet.pl),
    VirtKey('9', toolcmd::Corner.pl),
    Char('=', viewcmd::ZoomIn.pl),
    VirtKey('A', toolcmd::SelectArea.pl),
    VirtKey('A', editcmd::SelectAll.pl, kCtrl),
    VirtKey('A', toolcmd::Arc.pl, kCtrlAlt),
    VirtKey('A', toolcmd::SelectByKind.pl, kShift),
    VirtKey('A', editcmd::SelectNone.pl, kCtrlShift),
    VirtKey('A', toolcmd::ArcWithDirection.pl, kShiftAlt),
    VirtKey('C', modecmd::SnapArcCentre.pl),
    VirtKey('C', editcmd::Copy.pl, kCtrl),
    VirtKey('C', costcmd::CalculateDiePrice.pl, kAlt),
    VirtKey('C', toolcmd::Circle.pl, kShift),
    VirtKey('C', toolcmd::CircleByRadius.pl, kCtrlShift),
    VirtKey('D', diecmd::DrawDieboard.pl, kAlt),
    VirtKey('D', toolcmd::CopyMove.pl, kShift),
    VirtKey('D', diecmd::DrawRotaryDieboard.pl, kShiftAlt),
    VirtKey('E', modecmd::SnapEnd.pl),
    VirtKey('E', cmd::FileExport.pl, kCtrl),
    VirtKey('E', modelcmd::Ecma.pl, kAlt),
    VirtKey('E', modelcmd::BoxmakerExport.pl, kCtrlAlt),
    VirtKey('F', modelcmd::Fefco.pl, kAlt),
    VirtKey('F', modelcmd::BoxmakerFefco.pl, kCtrlAlt),
    VirtKey('G', modecmd::SnapGrid.pl),
    VirtKey('G', modecmd::SnapGrid.en),
    VirtKey('G', modelcmd::SheetForms.pl, kAlt),
    VirtKey('H', modecmd::LockX.pl),
    VirtKey('H', toolcmd::DimensionHorizontal.pl, kShift),
    VirtKey('I', modecmd::SnapIntersection.pl),
    VirtKey('I', cmd::FileImport.pl, kCtrl),
    VirtKey('J', modelcmd::CorrugatedSamples.pl, kAlt),
    VirtKey('K', modelcmd::FoldingSamples.pl, kAlt),
    VirtKey('L', toolcmd::Polyline.pl),
    VirtKey('L', viewcmd::LayerProps.pl, kCtrl),
    VirtKey('L', layoutcmd::ArrangeSamples.pl, kAlt),
    VirtKey('L', toolcmd::PolylineByCoords.pl, kShift),
    VirtKey('L', layoutcmd::ArrangeBottomLid.pl, kShiftAlt),
    VirtKey('M', modecmd::SnapMiddle.pl),
    VirtKey('M', toolcmd::Mirror.pl, kShift),
    VirtKey('N', modecmd::SnapNone.pl),
    VirtKey('N', cmd::FileNew.pl, kCtrl),
    VirtKey('N', cmd::FileNewFromBatch.pl, kCtrlShift),
    VirtKey('O', modecmd::SnapNearest.pl),
    VirtKey('O', cmd::FileOpen.pl, kCtrl),
    VirtKey('O', layoutcmd::ArrangeSamples.pl, kAlt),
    VirtKey('P', toolcmd::Parallel.pl),
    VirtKey('P', printcmd::FilePrint.pl, kCtrl),
    VirtKey('P', viewcmd::ProjectData.pl, kAlt),
    VirtKey('P', toolcmd::Perpendicular.pl, kShift),
    VirtKey('P', printcmd::FilePrintTrueScale.pl, kCtrlShift),
    VirtKey('P', cardcmd::ProjectPrintCard.pl, kShiftAlt),
    VirtKey('Q', modecmd::SnapQuadrant.pl),
    VirtKey('R', toolcmd::Rectangle.pl),
    VirtKey('R', editcmd::Redo.pl, kCtrl),
    VirtKey('R', toolcmd::RectangleByDims.pl, kAlt),
    VirtKey('R', toolcmd::Rotate.pl, kShift),
    VirtKey('R', toolcmd::RotateCopy.pl, kCtrlShift),
    VirtKey('S', platform::ui::FileSave.pl, kCtrl),
    VirtKey('S', toolcmd::Symbol.pl, kAlt),
    VirtKey('S', platform::ui::FileSaveAs.pl, kCtrlShift),
    VirtKey('S', toolcmd::StretchArea.pl, kShiftAlt),
    VirtKey('T', toolcmd::Text.pl, kAlt),
    VirtKey('T', editcmd::ChangeKind.pl, kShift),
    VirtKey('V', modecmd::LockY.pl),
    VirtKey('V', editcmd::Paste.pl, kCtrl),
    VirtKey('V', toolcmd::DimensionVertical.pl, kShift),
    VirtKey(keys::Add, viewcmd::ZoomIn.pl),
    VirtKey(keys::Delete, editcmd::Delete.pl),
    VirtKey(keys::Delete, editcmd::Cut.pl, kShift),
    VirtKey(keys::F4, viewcmd::Grid.pl),
    VirtKey(keys::F5, viewcmd::ZoomWindow.pl),
    VirtKey(keys::F6, cmd::NextPane),
    VirtKey(keys::F6, cmd::PreviousPane, kShift),
    VirtKey(keys::F7, viewcmd::Bridges.pl),
    VirtKey(keys::F8, viewcmd::ZoomAll.pl),
    VirtKey(keys::F9, view3dcmd::View3D.pl),
    VirtKey(keys::Insert, editcmd::Copy.pl, kCtrl),
    VirtKey(keys::Insert, editcmd::Paste.pl, kShift),
    VirtKey(keys::Subtract, viewcmd::ZoomOut.pl),
    VirtKey('X', toolcmd::Corner.en),
    VirtKey('X', editcmd::Cut.pl, kCtrl),
    VirtKey('Y', toolcmd::Extend.en),
    VirtKey('Z', editcmd::Undo.pl, kCtrl),
    Char('[', toolcmd::Dimension.pl),
    Char('\\', toolcmd::Extend.pl),
    Char(']', toolcmd::DimensionParallel.pl),
    Char('_', toolcmd::HorizontalLine.pl),
    Char('|', toolcmd::VerticalLine.pl),
};

res::AcceleratorTable MakeAccelerators(int language) {
    const bool en = language == 0;
    res::AcceleratorTable table;
    table.id = en ? kFrameResourceEnglish : kFrameResourcePolish;
    for (const Key& k : kPolishKeys) {
        res::CommandId id = k.id;
        if (en && id == cmd::FileNewFromBatch.pl) id = cmd::FileNewFromBatch.en;
        if (en && id == viewcmd::ProjectData.pl) id = viewcmd::ProjectData.en;
        if (en && id == cardcmd::ProjectPrintCard.pl) id = cardcmd::ProjectPrintCard.en;
        table.entries.push_back(
            {k.isChar ? res::Accelerator::Kind::Char : res::Accelerator::Kind::VirtKey, k.key,
             k.mods.ctrl, k.mods.shift, k.mods.alt, id});
    }
    return table;
}

}  // namespace

const res::Menu& FrameMenu(int language) {
    static const res::Menu english = MakeMenu(0), polish = MakeMenu(1);
    return language == 0 ? english : polish;
}

const res::AcceleratorTable& FrameAccelerators(int language) {
    static const res::AcceleratorTable english = MakeAccelerators(0), polish = MakeAccelerators(1);
    return language == 0 ? english : polish;
}

}  // namespace veltrano
