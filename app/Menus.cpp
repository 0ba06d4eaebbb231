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
    auto id = [en](const cmd::Pair& p) { return en ? p.en : p.pl; };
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
                         Item::Command("Color settings", id(cmd::ColorSettings))}),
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
                         Item::Command("Ustawienia kolorów", id(cmd::ColorSettings))}),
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
    Char(',', toolcmd::BreakPl),
    Char('-', viewcmd::ZoomOutPl),
    Char('.', toolcmd::TrimToIntersectionPl),
    Char('/', toolcmd::CutPiecePl),
    VirtKey('0', toolcmd::SlotPl),
    VirtKey('1', toolcmd::MeasureLengthPl),
    VirtKey('2', toolcmd::MeasureDistancePl),
    VirtKey('3', toolcmd::MeasureParallelDistancePl),
    VirtKey('4', toolcmd::MeasureRadiusPl),
    VirtKey('6', toolcmd::DimensionRadiusPl),
    VirtKey('7', toolcmd::ChamferPl),
    VirtKey('7', editcmd::MeasureSelectedPl, kAlt),
    VirtKey('8', toolcmd::FilletPl),
    VirtKey('9', toolcmd::CornerPl),
    Char('=', viewcmd::ZoomInPl),
    VirtKey('A', toolcmd::SelectAreaPl),
    VirtKey('A', editcmd::SelectAllPl, kCtrl),
    VirtKey('A', toolcmd::ArcPl, kCtrlAlt),
    VirtKey('A', toolcmd::SelectByKindPl, kShift),
    VirtKey('A', editcmd::SelectNonePl, kCtrlShift),
    VirtKey('A', toolcmd::ArcWithDirectionPl, kShiftAlt),
    VirtKey('C', toolcmd::SnapArcCentrePl),
    VirtKey('C', editcmd::CopyPl, kCtrl),
    VirtKey('C', costcmd::CalculateDiePricePl, kAlt),
    VirtKey('C', toolcmd::CirclePl, kShift),
    VirtKey('C', toolcmd::CircleByRadiusPl, kCtrlShift),
    VirtKey('D', diecmd::DrawDieboardPl, kAlt),
    VirtKey('D', toolcmd::CopyMovePl, kShift),
    VirtKey('D', diecmd::DrawRotaryDieboardPl, kShiftAlt),
    VirtKey('E', toolcmd::SnapEndPl),
    VirtKey('E', cmd::FileExport.pl, kCtrl),
    VirtKey('E', modelcmd::EcmaPl, kAlt),
    VirtKey('E', modelcmd::BoxmakerExportPl, kCtrlAlt),
    VirtKey('F', modelcmd::FefcoPl, kAlt),
    VirtKey('F', modelcmd::BoxmakerFefcoPl, kCtrlAlt),
    VirtKey('G', toolcmd::SnapGridPl),
    VirtKey('G', toolcmd::SnapGridEn),
    VirtKey('G', modelcmd::SheetFormsPl, kAlt),
    VirtKey('H', toolcmd::LockXPl),
    VirtKey('H', toolcmd::DimensionHorizontalPl, kShift),
    VirtKey('I', toolcmd::SnapIntersectionPl),
    VirtKey('I', cmd::FileImport.pl, kCtrl),
    VirtKey('J', modelcmd::CorrugatedSamplesPl, kAlt),
    VirtKey('K', modelcmd::FoldingSamplesPl, kAlt),
    VirtKey('L', toolcmd::PolylinePl),
    VirtKey('L', viewcmd::LayerPropsPl, kCtrl),
    VirtKey('L', layoutcmd::ArrangeSamplesPl, kAlt),
    VirtKey('L', toolcmd::PolylineByCoordsPl, kShift),
    VirtKey('L', layoutcmd::ArrangeBottomLidPl, kShiftAlt),
    VirtKey('M', toolcmd::SnapMiddlePl),
    VirtKey('M', toolcmd::MirrorPl, kShift),
    VirtKey('N', toolcmd::SnapNonePl),
    VirtKey('N', cmd::FileNew.pl, kCtrl),
    VirtKey('N', cmd::FileNewFromBatch.pl, kCtrlShift),
    VirtKey('O', toolcmd::SnapNearestPl),
    VirtKey('O', cmd::FileOpen.pl, kCtrl),
    VirtKey('O', layoutcmd::ArrangeSamplesPl, kAlt),
    VirtKey('P', toolcmd::ParallelPl),
    VirtKey('P', printcmd::FilePrintPl, kCtrl),
    VirtKey('P', viewcmd::ProjectDataPl, kAlt),
    VirtKey('P', toolcmd::PerpendicularPl, kShift),
    VirtKey('P', printcmd::FilePrintTrueScalePl, kCtrlShift),
    VirtKey('P', cardcmd::ProjectPrintCardPl, kShiftAlt),
    VirtKey('Q', toolcmd::SnapQuadrantPl),
    VirtKey('R', toolcmd::RectanglePl),
    VirtKey('R', editcmd::RedoPl, kCtrl),
    VirtKey('R', toolcmd::RectangleByDimsPl, kAlt),
    VirtKey('R', toolcmd::RotatePl, kShift),
    VirtKey('R', toolcmd::RotateCopyPl, kCtrlShift),
    VirtKey('S', platform::ui::kCmdFileSave, kCtrl),
    VirtKey('S', toolcmd::SymbolPl, kAlt),
    VirtKey('S', platform::ui::kCmdFileSaveAs, kCtrlShift),
    VirtKey('S', toolcmd::StretchAreaPl, kShiftAlt),
    VirtKey('T', toolcmd::TextPl, kAlt),
    VirtKey('T', editcmd::ChangeKindPl, kShift),
    VirtKey('V', toolcmd::LockYPl),
    VirtKey('V', editcmd::PastePl, kCtrl),
    VirtKey('V', toolcmd::DimensionVerticalPl, kShift),
    VirtKey(keys::Add, viewcmd::ZoomInPl),
    VirtKey(keys::Delete, editcmd::DeletePl),
    VirtKey(keys::Delete, editcmd::CutPl, kShift),
    VirtKey(keys::F4, viewcmd::GridPl),
    VirtKey(keys::F5, viewcmd::ZoomWindowPl),
    VirtKey(keys::F6, cmd::kNextPane),
    VirtKey(keys::F6, cmd::kPreviousPane, kShift),
    VirtKey(keys::F7, viewcmd::BridgesPl),
    VirtKey(keys::F8, viewcmd::ZoomAllPl),
    VirtKey(keys::Insert, editcmd::CopyPl, kCtrl),
    VirtKey(keys::Insert, editcmd::PastePl, kShift),
    VirtKey(keys::Subtract, viewcmd::ZoomOutPl),
    VirtKey('X', toolcmd::CornerEn),
    VirtKey('X', editcmd::CutPl, kCtrl),
    VirtKey('Y', toolcmd::ExtendEn),
    VirtKey('Z', editcmd::UndoPl, kCtrl),
    Char('[', toolcmd::DimensionPl),
    Char('\\', toolcmd::ExtendPl),
    Char(']', toolcmd::DimensionParallelPl),
    Char('_', toolcmd::HorizontalLinePl),
    Char('|', toolcmd::VerticalLinePl),
};

res::AcceleratorTable MakeAccelerators(int language) {
    const bool en = language == 0;
    res::AcceleratorTable table;
    table.id = en ? kFrameResourceEnglish : kFrameResourcePolish;
    for (const Key& k : kPolishKeys) {
        res::CommandId id = k.id;
        if (en && id == cmd::FileNewFromBatch.pl) id = cmd::FileNewFromBatch.en;
        if (en && id == viewcmd::ProjectDataPl) id = viewcmd::ProjectDataEn;
        if (en && id == cardcmd::ProjectPrintCardPl) id = cardcmd::ProjectPrintCardEn;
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
