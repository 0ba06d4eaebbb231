// The costing dialog's price-list entries added, edited and deleted, and the lists' backup.
#include "costing/CostingDlg.h"

#include <cmath>
#include <type_traits>

#include "costing/CostingDlgShared.h"
#include "costing/PriceBackup.h"
#include "platform/ui/Host.h"

namespace costing {

namespace ui = platform::ui;
using detail::ClampList;

// ---- adding, editing and deleting entries ----------------------------------------------------

namespace {

// The ToDialog and FromDialog overloads pair one item type with its entry dialog, and RunEntry
// picks the pair by argument type. The two halves of a pair have to cover the same fields. The
// dialogs are members reused between runs, so a field left out of ToDialog could still hold the
// previous entry's value, and one left out of FromDialog would lose what the user typed.
void ToDialog(const CPaperItem& e, CPaperEntryDlg& d) {
    d.m_strName = e.m_strName;
    // Types outside 0 to 6 open the dialog with -1, the value EmptyListDefaults also starts from;
    // a stored 9 therefore becomes -1. The choice comes back through m_nMaterialType, a different
    // member.
    d.m_nInitMaterialType =
        e.m_nMaterialType >= 0 && e.m_nMaterialType < 7 ? e.m_nMaterialType : -1;
    d.m_dGrammage = e.m_nGrammage;
    d.m_nCurrency = e.m_nCurrency;
    d.m_nUnit = e.m_nUnit;
    d.m_dRangeTo = {e.m_dRangeTo1, e.m_dRangeTo2, e.m_dRangeTo3, e.m_dRangeTo4, e.m_dRangeTo5};
    d.m_dPrice = {e.m_dPrice1, e.m_dPrice2, e.m_dPrice3, e.m_dPrice4, e.m_dPrice5};
}
// Writes just the dialog's fields. RunEntry passes a copy of the starting item, so other members
// of e keep their values.
void FromDialog(const CPaperEntryDlg& d, CPaperItem& e) {
    e.m_strName = d.m_strName;
    e.m_nMaterialType = d.m_nMaterialType;
    // The cast drops the fraction, so 300.7 becomes 300. Values from 2147483647 up are held at
    // that number, because casting a double too large for int is undefined in C++. NaN fails the
    // comparison and ends up there too.
    e.m_nGrammage = d.m_dGrammage < 2147483647.0 ? static_cast<int>(d.m_dGrammage) : 2147483647;
    e.m_nCurrency = d.m_nCurrency;
    e.m_nUnit = d.m_nUnit;
    e.m_dRangeTo1 = d.m_dRangeTo[0], e.m_dRangeTo2 = d.m_dRangeTo[1];
    e.m_dRangeTo3 = d.m_dRangeTo[2], e.m_dRangeTo4 = d.m_dRangeTo[3];
    e.m_dRangeTo5 = d.m_dRangeTo[4];
    e.m_dPrice1 = d.m_dPrice[0], e.m_dPrice2 = d.m_dPrice[1], e.m_dPrice3 = d.m_dPrice[2];
    e.m_dPrice4 = d.m_dPrice[3], e.m_dPrice5 = d.m_dPrice[4];
}
void ToDialog(const CPrintItem& e, CPrintEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nCurrency = e.m_nCurrency;
    // Index 0, 1 and 2 stand for B0, B1 and B2 in both arrays. FromDialog below reads them in the
    // same order; changing one side alone would swap prices between sheet sizes.
    d.m_dBasePrice = {e.m_dBasePriceB0, e.m_dBasePriceB1, e.m_dBasePriceB2};
    d.m_dSheetPrice = {e.m_dSheetPriceB0, e.m_dSheetPriceB1, e.m_dSheetPriceB2};
}
void FromDialog(const CPrintEntryDlg& d, CPrintItem& e) {
    e.m_strName = d.m_strName;
    e.m_nCurrency = d.m_nCurrency;
    e.m_dBasePriceB0 = d.m_dBasePrice[0], e.m_dBasePriceB1 = d.m_dBasePrice[1];
    e.m_dBasePriceB2 = d.m_dBasePrice[2];
    e.m_dSheetPriceB0 = d.m_dSheetPrice[0], e.m_dSheetPriceB1 = d.m_dSheetPrice[1];
    e.m_dSheetPriceB2 = d.m_dSheetPrice[2];
}
void ToDialog(const CFoilItem& e, CFoilEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nCurrency = e.m_nCurrency;
    d.m_dPrice = e.m_dPricePerM2;
}
void FromDialog(const CFoilEntryDlg& d, CFoilItem& e) {
    e.m_strName = d.m_strName;
    e.m_nCurrency = d.m_nCurrency;
    e.m_dPricePerM2 = d.m_dPrice;
}
void ToDialog(const CLacquerItem& e, CLacquerEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_nCurrency = e.m_nCurrency;
    d.m_nUnit = e.m_nUnit;
    d.m_dBasePrice = e.m_dBasePrice;
    d.m_dUnitPrice = e.m_dUnitPrice;
    d.m_dMinPrice = e.m_dMinPrice;
}
void FromDialog(const CLacquerEntryDlg& d, CLacquerItem& e) {
    e.m_strName = d.m_strName;
    e.m_nCurrency = d.m_nCurrency;
    e.m_nUnit = d.m_nUnit;
    e.m_dBasePrice = d.m_dBasePrice;
    e.m_dUnitPrice = d.m_dUnitPrice;
    e.m_dMinPrice = d.m_dMinPrice;
}
void ToDialog(const CReserveItem& e, CReserveEntryDlg& d) {
    d.m_nType = e.m_nType;
    d.m_nVolumeTo = e.m_nVolumeTo;
    d.m_nUnit = e.m_nUnit;
    d.m_dReserve = e.m_dReserve;
}
void FromDialog(const CReserveEntryDlg& d, CReserveItem& e) {
    e.m_nType = d.m_nType;
    e.m_nVolumeTo = d.m_nVolumeTo;
    e.m_nUnit = d.m_nUnit;
    // Unit 1 counts whole pieces, as RowTexts shows it, so the fraction is cut and not rounded:
    // 12.7 becomes 12. With another unit the fraction stays, so 2.5 percent remains 2.5.
    e.m_dReserve = d.m_nUnit == 1 ? std::trunc(d.m_dReserve) : d.m_dReserve;
}
void ToDialog(const CCollectBoxItem& e, CCollectBoxEntryDlg& d) {
    d.m_strName = e.m_strName;
    d.m_dThickness = e.m_dThickness;
    // Both arrays hold length, width and height in that order, and FromDialog relies on the same
    // indexes.
    d.m_nInner = {e.m_nInnerLength, e.m_nInnerWidth, e.m_nInnerHeight};
    d.m_nOuter = {e.m_nOuterLength, e.m_nOuterWidth, e.m_nOuterHeight};
    d.m_nCurrency = e.m_nCurrency;
    d.m_dPrice = e.m_dPricePerPiece;
}
void FromDialog(const CCollectBoxEntryDlg& d, CCollectBoxItem& e) {
    e.m_strName = d.m_strName;
    e.m_dThickness = d.m_dThickness;
    e.m_nInnerLength = d.m_nInner[0], e.m_nInnerWidth = d.m_nInner[1];
    e.m_nInnerHeight = d.m_nInner[2];
    e.m_nOuterLength = d.m_nOuter[0], e.m_nOuterWidth = d.m_nOuter[1];
    e.m_nOuterHeight = d.m_nOuter[2];
    e.m_nCurrency = d.m_nCurrency;
    e.m_dPricePerPiece = d.m_dPrice;
}

// The values an empty list starts the entry dialog with.
template <class Item>
Item EmptyListDefaults() {
    Item e;
    // Paper is the one type given explicit starting values; the other items are returned as their
    // default constructor leaves them. Type -1 lies outside the valid 0 to 6.
    if constexpr (std::is_same_v<Item, CPaperItem>) {
        e.m_nMaterialType = -1;
        e.m_nGrammage = 300;
        e.m_dRangeTo1 = e.m_dRangeTo2 = e.m_dRangeTo3 = e.m_dRangeTo4 = e.m_dRangeTo5 = 0.0;
    }
    return e;
}

// Decides whether the dialog's result is worth saving. A reserve is judged by its type, the other
// items by a name that isn't empty. RunEntry drops a rejected item without a message and leaves
// file and list alone. The test is "if constexpr" so that the m_strName branch isn't compiled for
// reserves.
template <class Item>
bool Confirmed(const Item& e) {
    if constexpr (std::is_same_v<Item, CReserveItem>)
        return e.m_nType >= 0;
    else
        return !e.m_strName.empty();
}

// The titles of one list's entry dialog, in English and Polish, for adding and for editing.
struct Captions {
    const char* addEn;
    const char* addPl;
    const char* editEn;
    const char* editPl;
};
// Indexed by list number, so the order has to match the switch in EditPriceListEntry: paper,
// print, foil, varnish, reserve, collective box.
constexpr Captions kCaptions[6] = {
    {"Add new material", "Dodaj nowy materia\xC5\x82", "Material parameters",
     "Parametry materia\xC5\x82u"},
    {"Add new print mode", "Dodaj nowy typ druku", "Print parameters", "Parametry druku"},
    {"Add new foil type", "Dodaj nowy typ folii", "Foil parameters", "Parametry folii"},
    {"Add new varnish type", "Dodaj nowy typ lakieru", "Varnish parameters", "Parametry lakieru"},
    {"Add new type of reserve", "Dodaj nowy rodzaj zapasu", "Reserve parameters",
     "Parametry zapasu"},
    {"Add new dimension of collective box", "Dodaj nowy wymiar kartonu zbiorczego",
     "Collective box parameters", "Parametry kartonu zbiorczego"}};

}  // namespace

namespace {
// Adds to or edits one list through its entry dialog. `position` < 0 adds.
template <class Item, class Dlg>
void RunEntry(CCostingDlg& owner, PriceList<Item>& list, Dlg& dlg, int listIndex, int position,
              int& selected) {
    // The steps run in a fixed order: fill the dialog, show it, read it back, check the result,
    // write the file, then change the list in memory. Leaving at any step before the last keeps
    // the list as it was.
    const bool adding = position < 0;
    const Captions& c = kCaptions[listIndex];
    dlg.m_strCaption = owner.Tr(adding ? c.addEn : c.editEn, adding ? c.addPl : c.editPl);
    // When adding, the selected row is the model for the new entry: with row 3 selected in a list
    // of five, the dialog opens with a copy of item 3. In an empty list the selection 0 fails the
    // size test, and the defaults are used.
    const int from = adding ? selected : position;
    const Item start = from >= 0 && from < static_cast<int>(list.Size())
                           ? list.Items()[static_cast<std::size_t>(from)]
                           : EmptyListDefaults<Item>();
    ToDialog(start, dlg);
    dlg.WriteDecimalTexts();
    if (dlg.DoModal() != ui::kOk) return;
    // Starts from the shown item and not from a blank one, so members the dialog doesn't carry
    // survive an edit.
    Item e = start;
    FromDialog(dlg, e);
    if (!Confirmed(e)) return;
    const std::string& db = owner.m_strDbFolder;
    // Shared by the append and rewrite branches. The Polish text is split before its last letters
    // because a hex escape takes in all hex digits that follow, and the "d" would otherwise become
    // part of \x85.
    auto fileError = [&] {
        ui::MessageBox(&owner,
                       owner.Tr("Error while saving file!",
                                "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                                "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    };
    if (adding) {
        // The limit applies to the print and collective-box lists; the other kinds skip the test.
        // It comes before AppendEntry, so a full list leaves the file untouched as well.
        constexpr bool capped = PriceList<Item>::kKind == PriceListKind::Print ||
                                PriceList<Item>::kKind == PriceListKind::CollectBox;
        if (capped && list.Size() >= static_cast<std::size_t>(kMaxListEntries)) {
            ui::MessageBox(
                &owner,
                owner.Tr("This price list holds 1000 entries: no more can be added.",
                         "Ten cennik ma 1000 wpis\xC3\xB3w: nie mo\xC5\xBCna doda\xC4\x87 "
                         "kolejnego."),
                ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
            return;
        }
        // The file is written first. If that fails, the list in memory is still unchanged and
        // keeps agreeing with what was loaded or saved before.
        if (!AppendEntry(db, e)) return fileError();
        list.Add(std::move(e));
    } else {
        if (!RewriteEntry(db, e)) return fileError();
        // Position must be a valid index here: the fallback to defaults above covers the dialog's
        // starting values, not this assignment. The double-click handler checks its row against
        // the list size before calling.
        list.Items()[static_cast<std::size_t>(position)] = std::move(e);
    }
    // Sorting can move the new or changed entry to another row, so position must not be used after
    // this.
    list.Sort();
}
}  // namespace

void CCostingDlg::AddPriceListEntry() {
    EditPriceListEntry(-1);
}

// A negative position adds, and 0 or more edits that row of the current list. The case number, the
// list, the dialog and the caption index in each call belong together.
void CCostingDlg::EditPriceListEntry(int position) {
    const int list = ClampList(m_nList);
    int& sel = m_table[static_cast<std::size_t>(list)].selected;
    switch (list) {
        case 0:
            RunEntry(*this, m_lists.paper, m_dlgPaperEntry, 0, position, sel);
            break;
        case 1:
            RunEntry(*this, m_lists.print, m_dlgPrintEntry, 1, position, sel);
            break;
        case 2:
            RunEntry(*this, m_lists.foil, m_dlgFoilEntry, 2, position, sel);
            break;
        case 3:
            RunEntry(*this, m_lists.lacquer, m_dlgLacquerEntry, 3, position, sel);
            break;
        case 4:
            RunEntry(*this, m_lists.reserve, m_dlgReserveEntry, 4, position, sel);
            // Called after a cancelled dialog too, and again after a deletion in OnDeleteEntry, so
            // a new path that changes the reserve list needs this call as well.
            m_lists.SplitReserves();
            break;
        default:
            RunEntry(*this, m_lists.collectBox, m_dlgCollectBoxEntry, 5, position, sel);
            break;
    }
    // The number of entries may have changed, so the scroll range is worked out again along with
    // the repaint.
    RedrawTable();
}

void CCostingDlg::OnDeleteEntry() {
    const int list = ClampList(m_nList);
    TableView& v = m_table[static_cast<std::size_t>(list)];
    const int n = ListSize(list);
    // The selection starts at 0 even for an empty list, so the size is tested as well as the
    // range. The Delete key relies on this check.
    if (n == 0 || v.selected < 0 || v.selected >= n) return;
    if (ui::MessageBox(this,
                       Tr("Do You really want to delete selected record?",
                          "Czy rzeczywi\xC5\x9B"
                          "cie chcesz usun\xC4\x85\xC4\x87 zaznaczony rekord?"),
                       ui::Caption::App(), ui::Buttons::OkCancel, ui::Icon::Question) != ui::kOk)
        return;
    // Taken before the calls below, which receive v.selected as a separate argument; the index to
    // delete stays fixed whatever happens to the selection.
    const auto pos = static_cast<std::size_t>(v.selected);
    bool done = false;
    switch (list) {
        case 0:
            done = DeleteEntry(m_strDbFolder, m_lists.paper, pos, v.selected);
            break;
        case 1:
            done = DeleteEntry(m_strDbFolder, m_lists.print, pos, v.selected);
            break;
        case 2:
            done = DeleteEntry(m_strDbFolder, m_lists.foil, pos, v.selected);
            break;
        case 3:
            done = DeleteEntry(m_strDbFolder, m_lists.lacquer, pos, v.selected);
            break;
        case 4:
            done = DeleteEntry(m_strDbFolder, m_lists.reserve, pos, v.selected);
            m_lists.SplitReserves();
            break;
        default:
            done = DeleteEntry(m_strDbFolder, m_lists.collectBox, pos, v.selected);
            break;
    }
    // The selection can come back negative, and it is returned to 0, the value OnPriceListButton
    // also starts with.
    if (v.selected < 0) v.selected = 0;
    // The message follows the selection fix, so any repaint while it is open already finds a
    // usable selection. The table is redrawn after success and failure alike.
    if (!done)
        ui::MessageBox(this,
                       Tr("Error while saving file!",
                          "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                          "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    RedrawTable();
}

void CCostingDlg::OnBackupPriceLists() {
    ui::FileDialogRequest rq;
    rq.open = false;
    rq.defaultExt = "dat";
    // The suggested name is built from the host's clock, so the time comes from the platform layer
    // and not from a direct system call.
    rq.initialName = DefaultBackupName(ui::CurrentHost().ClockNow().Now());
    rq.filter = Tr("Backup (*.dat)|*.dat||", "Kopia zapasowa (*.dat)|*.dat||");
    rq.title = Tr("Enter backup filename", "Podaj nazw\xC4\x99 pliku kopii zapasowej");
    rq.overwritePrompt = true;
    const ui::FileDialogResult r = ui::CurrentHost().ChooseFile(rq);
    if (!r.ok) return;
    // Any result other than Written gives the same message; a successful backup is silent.
    if (BackupPriceLists(m_strDbFolder, r.path) != BackupResult::Written)
        ui::MessageBox(this,
                       Tr("Error while saving file!",
                          "Podczas zapisu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                          "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
}

void CCostingDlg::OnRestorePriceLists() {
    ui::FileDialogRequest rq;
    rq.open = true;
    rq.defaultExt = "dat";
    rq.filter = Tr("Backup (*.dat)|*.dat||", "Kopia zapasowa (*.dat)|*.dat||");
    rq.title = Tr("Choose backup file", "Wybierz plik z kopi\xC4\x85 zapasow\xC4\x85");
    const ui::FileDialogResult r = ui::CurrentHost().ChooseFile(rq);
    if (!r.ok) return;
    // Asked once a file has been chosen and before anything is touched, so cancelling either
    // dialog leaves the price lists as they are.
    if (ui::MessageBox(this,
                       Tr("Restore data from the backup will delete the current price lists. "
                          "Continue?",
                          "Odtworzenie cennik\xC3\xB3w z kopii zapasowej skasuje aktualne "
                          "cenniki. Kontynuowa\xC4\x87?"),
                       ui::Caption::App(), ui::Buttons::OkCancel, ui::Icon::Question) != ui::kOk)
        return;
    RestoreSettlement settled;
    const RestoreResult result = RestorePriceLists(m_strDbFolder, r.path, nullptr, &settled);
    // Language 1 selects the second text and any other value falls back to 0, the same rule
    // RowTexts uses.
    const int language = m_data.language == 1 ? 1 : 0;
    // Items set aside and items blocked are each reported in a message of their own, whatever the
    // overall result, so one restore can show several boxes in a row.
    for (const RestoreSettlement::SetAside& aside : settled.setAside)
        ui::MessageBox(this, SetAsideText(aside, language), ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Warning);
    for (const std::string& blocked : settled.blocked)
        ui::MessageBox(this, BlockedText(blocked, language), ui::Caption::App(), ui::Buttons::Ok,
                       ui::Icon::Warning);
    // Blocked is left out because the loop above reports the blocked items; without that test the
    // user would get a general read error on top.
    if (result != RestoreResult::Restored && result != RestoreResult::Blocked)
        ui::MessageBox(this,
                       Tr("Error while reading file!",
                          "Podczas odczytu pliku wyst\xC4\x85pi\xC5\x82 b\xC5\x82\xC4\x85"
                          "d!"),
                       ui::Caption::App(), ui::Buttons::Ok, ui::Icon::Warning);
    // Reloads after failure as well as success, so the lists in memory follow whatever the folder
    // holds now.
    m_lists.LoadAll(m_strDbFolder);
    RedrawTable();
}

}  // namespace costing
