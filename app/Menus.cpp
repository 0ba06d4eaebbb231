#include "app/Menus.h"

#include "app/Commands.h"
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

struct Key {
    std::uint32_t key;
    bool isChar;
    bool ctrl, shift, alt;
    res::CommandId id;
};

// The Polish table, in its own order.
constexpr Key kPolishKeys[] = {
    {',', true, 0, 0, 0, 32862},           {'-', true, 0, 0, 0, 32784},
    {'.', true, 0, 0, 0, 32868},           {'/', true, 0, 0, 0, 32869},
    {'0', false, 0, 0, 0, 32867},          {'1', false, 0, 0, 0, 32904},
    {'2', false, 0, 0, 0, 32905},          {'3', false, 0, 0, 0, 32906},
    {'4', false, 0, 0, 0, 32909},          {'6', false, 0, 0, 0, 32915},
    {'7', false, 0, 0, 0, 32863},          {'7', false, 0, 0, 1, 33035},
    {'8', false, 0, 0, 0, 32866},          {'9', false, 0, 0, 0, 32864},
    {'=', true, 0, 0, 0, 32785},           {'A', false, 0, 0, 0, 32843},
    {'A', false, 1, 0, 0, 32840},          {'A', false, 1, 0, 1, 32808},
    {'A', false, 0, 1, 0, 32844},          {'A', false, 1, 1, 0, 32846},
    {'A', false, 0, 1, 1, 32813},          {'C', false, 0, 0, 0, 32834},
    {'C', false, 1, 0, 0, 57634},          {'C', false, 0, 0, 1, 32796},
    {'C', false, 0, 1, 0, 32811},          {'C', false, 1, 1, 0, 32815},
    {'D', false, 0, 0, 1, 32954},          {'D', false, 0, 1, 0, 32886},
    {'D', false, 0, 1, 1, 33032},          {'E', false, 0, 0, 0, 32831},
    {'E', false, 1, 0, 0, 32782},          {'E', false, 0, 0, 1, 32778},
    {'E', false, 1, 0, 1, 32972},          {'F', false, 0, 0, 1, 32777},
    {'F', false, 1, 0, 1, 32971},          {'G', false, 0, 0, 0, 33059},
    {'G', false, 0, 0, 0, 33060},          {'G', false, 0, 0, 1, 32847},
    {'H', false, 0, 0, 0, 32836},          {'H', false, 0, 1, 0, 32913},
    {'I', false, 0, 0, 0, 32879},          {'I', false, 1, 0, 0, 32928},
    {'J', false, 0, 0, 1, 32848},          {'K', false, 0, 0, 1, 32934},
    {'L', false, 0, 0, 0, 32803},          {'L', false, 1, 0, 0, 32771},
    {'L', false, 0, 0, 1, 32779},          {'L', false, 0, 1, 0, 32838},
    {'L', false, 0, 1, 1, 32855},          {'M', false, 0, 0, 0, 32833},
    {'M', false, 0, 1, 0, 32889},          {'N', false, 0, 0, 0, 32829},
    {'N', false, 1, 0, 0, 57600},          {'N', false, 1, 1, 0, 57648},
    {'O', false, 0, 0, 0, 32839},          {'O', false, 1, 0, 0, 57601},
    {'O', false, 0, 0, 1, 32779},          {'P', false, 0, 0, 0, 32884},
    {'P', false, 1, 0, 0, 57607},          {'P', false, 0, 0, 1, 32931},
    {'P', false, 0, 1, 0, 32885},          {'P', false, 1, 1, 0, 32857},
    {'P', false, 0, 1, 1, 32933},          {'Q', false, 0, 0, 0, 32837},
    {'R', false, 0, 0, 0, 32809},          {'R', false, 1, 0, 0, 32860},
    {'R', false, 0, 0, 1, 32835},          {'R', false, 0, 1, 0, 32887},
    {'R', false, 1, 1, 0, 32898},          {'S', false, 1, 0, 0, 57603},
    {'S', false, 0, 0, 1, 32960},          {'S', false, 1, 1, 0, 57604},
    {'S', false, 0, 1, 1, 32895},          {'T', false, 0, 0, 1, 32965},
    {'T', false, 0, 1, 0, 32902},          {'V', false, 0, 0, 0, 32841},
    {'V', false, 1, 0, 0, 57637},          {'V', false, 0, 1, 0, 32914},
    {keys::Add, false, 0, 0, 0, 32785},    {keys::Delete, false, 0, 0, 0, 32858},
    {keys::Delete, false, 0, 1, 0, 57635}, {keys::F4, false, 0, 0, 0, 33057},
    {keys::F5, false, 0, 0, 0, 32939},     {keys::F6, false, 0, 0, 0, 57680},
    {keys::F6, false, 0, 1, 0, 57681},     {keys::F7, false, 0, 0, 0, 32948},
    {keys::F8, false, 0, 0, 0, 32783},     {keys::Insert, false, 1, 0, 0, 57634},
    {keys::Insert, false, 0, 1, 0, 57637}, {keys::Subtract, false, 0, 0, 0, 32784},
    {'X', false, 0, 0, 0, 32899},          {'X', false, 1, 0, 0, 57635},
    {'Y', false, 0, 0, 0, 32900},          {'Z', false, 1, 0, 0, 32859},
    {'[', true, 0, 0, 0, 32911},           {'\\', true, 0, 0, 0, 32865},
    {']', true, 0, 0, 0, 32912},           {'_', true, 0, 0, 0, 32880},
    {'|', true, 0, 0, 0, 32881},
};

res::AcceleratorTable MakeAccelerators(int language) {
    const bool en = language == 0;
    res::AcceleratorTable table;
    table.id = en ? kFrameResourceEnglish : kFrameResourcePolish;
    for (const Key& k : kPolishKeys) {
        res::CommandId id = k.id;
        if (en && id == cmd::FileNewFromBatch.pl) id = cmd::FileNewFromBatch.en;
        if (en && id == 32931) id = 32988;  // Project properties
        if (en && id == 32933) id = 32990;
        table.entries.push_back(
            {k.isChar ? res::Accelerator::Kind::Char : res::Accelerator::Kind::VirtKey, k.key,
             k.ctrl, k.shift, k.alt, id});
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
