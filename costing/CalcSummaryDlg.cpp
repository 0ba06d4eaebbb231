// The summary of the last calculation.
#include "costing/CostingDlg.h"

#include "platform/ui/DataExchange.h"

namespace costing {

namespace res = platform::res;
namespace ui = platform::ui;
namespace st = platform::res::style;
using K = res::ControlKind;

// ---- summary dialog --------------------------------------------------------------------------

namespace {
// Built on the first call and kept for the life of the program. The labels are left blank here
// because OnInitDialog fills them in the chosen language; the ids 2000, 2010 and 2020 upwards are
// the link between the two.
const res::DialogTemplate& SummaryTemplate() {
    static const res::DialogTemplate t = [] {
        res::DialogTemplate d;
        d.id = CCalcSummaryDlg::kTemplateId;
        d.caption = "Calculation summary";
        d.fontFace = "Tahoma";
        d.cx = 470;
        d.cy = 262;
        for (int r = 0; r < 9; ++r)
            d.controls.push_back(
                res::Control(2000 + r, K::Static, "", 4, 22 + 14 * r, 96, 8, st::AlignRight));
        for (int s = 0; s < 4; ++s) {
            d.controls.push_back(
                res::Control(2020 + s, K::Static, "", 104 + 90 * s, 8, 86, 8, st::AlignCenter));
            // Columns are 90 units apart and rows 14. Sheet 2, row 3 lands at x 104 + 180 = 284
            // and y 20 + 42 = 62; its row label sits at y 64, two units lower, to line up with the
            // text inside the taller edit box.
            for (int r = 0; r < 9; ++r)
                d.controls.push_back(res::Control(CCalcSummaryDlg::kSheetIds[s][r], K::Edit, "",
                                                  104 + 90 * s, 20 + 14 * r, 86, 12,
                                                  st::ReadOnly | st::AlignRight));
        }
        for (int i = 0; i < 6; ++i) {
            // Six totals share four rows: the first two stand alone, then each price has its price
            // per item to the right of it. For i = 3 the row is 2 and the column 1, so the label
            // is at 284, 188 and the value at 374, 186.
            static constexpr int kRows[6] = {0, 1, 2, 2, 3, 3};
            const int row = kRows[i];
            const int col = (i == 3 || i == 5) ? 1 : 0;
            if (col == 0)
                d.controls.push_back(res::Control(2010 + i, K::Static, "", 4 + 0, 160 + 14 * row,
                                                  186, 8, st::AlignRight));
            else
                d.controls.push_back(res::Control(2010 + i, K::Static, "", 284, 160 + 14 * row, 86,
                                                  8, st::AlignRight));
            d.controls.push_back(res::Control(CCalcSummaryDlg::kTotalIds[i], K::Edit, "",
                                              col == 0 ? 194 : 374, 158 + 14 * row, 86, 12,
                                              st::ReadOnly | st::AlignRight));
        }
        d.controls.push_back(
            res::Control(1, K::Button, "OK", 330, 242, 64, 13, st::TabStop | st::DefaultButton));
        d.controls.push_back(res::Control(2, K::Button, "Anuluj", 400, 242, 64, 13, st::TabStop));
        return d;
    }();
    return t;
}
}  // namespace

CCalcSummaryDlg::CCalcSummaryDlg() : Dialog(SummaryTemplate()) {}

bool CCalcSummaryDlg::OnInitDialog() {
    Dialog::OnInitDialog();
    const bool pl = m_language == 1;
    SetCaption(pl ? "Podsumowanie kalkulacji" : "Calculation summary");
    // The first index is the language flag pl, false for English and true for Polish. The order of
    // the texts must stay that of the fields in DoDataExchange, since both are matched to a row by
    // position alone.
    const char* rows[2][9] = {
        {"Material volume:", "Sheet number:", "Cost of die cut:", "Cost of die cutting:",
         "Material cost:", "Laminating cost:", "Printing cost:", "Foliation cost:",
         "Varnishing cost:"},
        {"Ilo\xC5\x9B\xC4\x87 materia\xC5\x82u:", "Ilo\xC5\x9B\xC4\x87 arkuszy:",
         "Koszt wykrojnika:", "Koszt sztancowania:", "Koszt materia\xC5\x82u:",
         "Koszt kaszerowania:", "Koszt druku:", "Koszt foliowania:", "Koszt lakierowania:"}};
    const char* sheets[2][4] = {{"Sheet 1", "Sheet 2", "Sheet 1 liner", "Sheet 2 liner"},
                                {"Arkusz 1", "Arkusz 2", "Arkusz 1 oklejka", "Arkusz 2 oklejka"}};
    const char* totals[2][6] = {
        {"Additional costs:", "Cost of 4 dies:", "Price without dies:", "Price per item:",
         "Total price:", "Price per item:"},
        {"Dodatkowe koszty:", "Koszt 4 wykrojnik\xC3\xB3w:", "Cena bez wykrojnik\xC3\xB3w:",
         "Cena za sztuk\xC4\x99:", "Cena ca\xC5\x82kowita:", "Cena za sztuk\xC4\x99:"}};
    for (int r = 0; r < 9; ++r) SetItemText(2000 + r, rows[pl][r]);
    for (int s = 0; s < 4; ++s) SetItemText(2020 + s, sheets[pl][s]);
    for (int i = 0; i < 6; ++i) SetItemText(2010 + i, totals[pl][i]);
    SetItemText(2, pl ? "Anuluj" : "Cancel");
    return true;
}

// Ties each edit box to its string in m_texts. The pointer arrays put the fields in the order of
// kSheetIds and kTotalIds; moving one entry without its label in OnInitDialog would show an amount
// under the wrong heading.
void CCalcSummaryDlg::DoDataExchange(ui::DataExchange& dx) {
    for (std::size_t s = 0; s < 4; ++s) {
        SheetSummary& t = m_texts.sheets[s];
        std::string* v[9] = {&t.materialVolume, &t.sheetNumber,  &t.dieCost,
                             &t.dieCuttingCost, &t.materialCost, &t.laminatingCost,
                             &t.printingCost,   &t.foilCost,     &t.lacquerCost};
        for (std::size_t r = 0; r < 9; ++r) dx.Text(kSheetIds[s][r], *v[r]);
    }
    std::string* totals[6] = {&m_texts.additionalCosts,  &m_texts.costOfDies,
                              &m_texts.priceWithoutDies, &m_texts.perItemWithoutDies,
                              &m_texts.totalPrice,       &m_texts.perItem};
    for (std::size_t i = 0; i < 6; ++i) dx.Text(kTotalIds[i], *totals[i]);
}

}  // namespace costing
